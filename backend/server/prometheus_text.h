// A writer of Prometheus's text exposition format (version 0.0.4): each family's # HELP and
// # TYPE lines, then its samples with their labels; label values and help texts escaped as the
// format wants. Histograms are written as their cumulative _bucket series, _sum and _count.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/service/atomic_histogram.h"

namespace handhold::backend {

using MetricLabels = std::vector<std::pair<std::string_view, std::string>>;

class PrometheusText {
 public:
  static constexpr std::string_view kContentType = "text/plain; version=0.0.4; charset=utf-8";

  // `type`: counter, gauge or histogram.
  void Family(std::string_view name, std::string_view type, std::string_view help);
  void Sample(std::string_view name, const MetricLabels& labels, std::uint64_t value);
  void Sample(std::string_view name, const MetricLabels& labels, double value);
  void Histogram(std::string_view name, const MetricLabels& labels,
                 const AtomicHistogram& histogram);

  const std::string& Text() const { return text; }

 private:
  void Name(std::string_view name, const MetricLabels& labels);
  std::string text;
};

}  // namespace handhold::backend

/*
 * Builds a metrics page by appending to one string. Family writes a metric's heading, Sample one
 * line with its name, labels and value, and Histogram a whole set of lines through Sample. The
 * order on the page is the order of the calls, so a family's heading has to be written before its
 * samples.
 */
#include "backend/server/prometheus_text.h"

#include <fmt/format.h>

namespace handhold::backend {

namespace {

// Label values escape backslash, double quote and line feed; help texts backslash and line feed.
void AppendEscaped(std::string& out, std::string_view text, bool quotes) {
  for (const char c : text) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '"' && quotes) {
      out += "\\\"";
    } else {
      out += c;
    }
  }
}

std::string Number(double value) {
  // Gives the shortest decimal that reads back as the same double, so 0.25 stays 0.25.
  return fmt::format("{}", value);
}

}  // namespace

void PrometheusText::Family(std::string_view name, std::string_view type, std::string_view help) {
  text += "# HELP ";
  text += name;
  text += ' ';
  AppendEscaped(text, help, false);
  text += "\n# TYPE ";
  text += name;
  text += ' ';
  text += type;
  text += '\n';
}

// Without labels the name stands alone, with no braces; otherwise the result looks like
// name{a="x",b="y"}.
void PrometheusText::Name(std::string_view name, const MetricLabels& labels) {
  text += name;
  if (labels.empty()) return;
  text += '{';
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (i > 0) text += ',';
    text += labels[i].first;
    text += "=\"";
    AppendEscaped(text, labels[i].second, true);
    text += '"';
  }
  text += '}';
}

void PrometheusText::Sample(std::string_view name, const MetricLabels& labels,
                            std::uint64_t value) {
  Name(name, labels);
  text += fmt::format(" {}\n", value);
}

void PrometheusText::Sample(std::string_view name, const MetricLabels& labels, double value) {
  Name(name, labels);
  text += ' ';
  text += Number(value);
  text += '\n';
}

// Cumulative counts of 2 and 5 with a total of 6 give buckets 2, 5 and +Inf 6, and a _count of 6.
// Should the total read as 4, the last bucket's 5 is used instead.
void PrometheusText::Histogram(std::string_view name, const MetricLabels& labels,
                               const AtomicHistogram& histogram) {
  const std::string bucket = std::string(name) + "_bucket";
  const std::vector<std::uint64_t> counts = histogram.CumulativeCounts();
  // Count is read after the buckets, so +Inf is never below the last bucket.
  const std::uint64_t count = std::max(histogram.Count(), counts.empty() ? 0 : counts.back());
  // One copy of the labels serves all buckets, with its last entry rewritten for each bound; the
  // caller's labels stay without "le" for _sum and _count.
  MetricLabels withBound = labels;
  withBound.emplace_back("le", "");
  for (std::size_t i = 0; i < counts.size(); ++i) {
    withBound.back().second = Number(histogram.Bounds()[i]);
    Sample(bucket, withBound, counts[i]);
  }
  withBound.back().second = "+Inf";
  Sample(bucket, withBound, count);
  Sample(std::string(name) + "_sum", labels, histogram.Sum());
  Sample(std::string(name) + "_count", labels, count);
}

}  // namespace handhold::backend

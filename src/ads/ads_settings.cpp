/*
 * Translates region statuses and advert fills to names and back by scanning one table for each
 * enum, so both directions agree for every listed value. Names must match exactly, case included;
 * other text gives nullopt, which lets the caller tell a bad name from a real choice.
 */
#include "ads/ads_settings.h"

namespace handhold {

namespace {
constexpr struct {
  EeaRegionStatus status;
  std::string_view name;
} kRegions[] = {{EeaRegionStatus::InEea, "eea"},
                {EeaRegionStatus::NotInEea, "outside"},
                {EeaRegionStatus::Unknown, "unknown"}};

constexpr struct {
  AdvertFill fill;
  std::string_view name;
} kFills[] = {{AdvertFill::Ready, "ready"}, {AdvertFill::None, "none"}, {AdvertFill::Fail, "fail"}};
}  // namespace

std::string_view EeaRegionStatusName(EeaRegionStatus status) {
  for (const auto& r : kRegions) {
    if (r.status == status) return r.name;
  }
  // Reached only by a value outside the table, since Unknown has its own entry.
  return "unknown";
}

std::optional<EeaRegionStatus> EeaRegionStatusNamed(std::string_view name) {
  for (const auto& r : kRegions) {
    if (r.name == name) return r.status;
  }
  return std::nullopt;
}

std::string_view AdvertFillName(AdvertFill fill) {
  for (const auto& f : kFills) {
    if (f.fill == fill) return f.name;
  }
  return "ready";
}

std::optional<AdvertFill> AdvertFillNamed(std::string_view name) {
  for (const auto& f : kFills) {
    if (f.name == name) return f.fill;
  }
  return std::nullopt;
}

}  // namespace handhold

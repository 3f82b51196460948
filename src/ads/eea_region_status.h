// EeaRegionStatus: the region lookup's answer to "is the device in the European Economic Area?".
#pragma once

#include <optional>
#include <string_view>

namespace handhold {

enum class EeaRegionStatus { InEea, NotInEea, Unknown };

// "eea", "outside" and "unknown": the --region spellings, also used in the run summary.
std::string_view EeaRegionStatusName(EeaRegionStatus status);
std::optional<EeaRegionStatus> EeaRegionStatusNamed(std::string_view name);

}  // namespace handhold

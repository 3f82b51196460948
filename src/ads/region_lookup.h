// RegionLookup: asks whether the device is in the European Economic Area. The answer may come at
// once or later, always on the main thread. SettingRegionLookup is the desktop's: nothing on the
// device knows its region, so it answers what the launch was told (--region), unknown by default.
#pragma once

#include <functional>

#include "ads/eea_region_status.h"

namespace handhold {

class RegionLookup {
 public:
  virtual ~RegionLookup() = default;
  virtual void IsInEeaRegion(std::function<void(EeaRegionStatus)> answer) = 0;
};

class SettingRegionLookup : public RegionLookup {
 public:
  explicit SettingRegionLookup(EeaRegionStatus status) : status_(status) {}
  void IsInEeaRegion(std::function<void(EeaRegionStatus)> answer) override { answer(status_); }

 private:
  EeaRegionStatus status_;
};

}  // namespace handhold

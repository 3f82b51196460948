// AdsSettings: how this launch's advertising and consent services answer, set by the app from the
// command line (--region, --advert-fill) before the root object starts. One per engine; an engine
// nobody configured has the defaults below, which are those of a player's launch.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ads/eea_region_status.h"
#include "engine/core/engine_system.h"

namespace engine {
class Engine;
}

namespace handhold {

// What the local advertising provider's adverts do: load and play, never load, or load and then
// fail to play.
enum class AdvertFill { Ready, None, Fail };

std::string_view AdvertFillName(AdvertFill fill);
std::optional<AdvertFill> AdvertFillNamed(std::string_view name);

class AdsSettings : public engine::EngineSystem {
 public:
  // The game's own privacy page: what players open from the consent dialog's answer.
  static constexpr const char* kPrivacyPageAddress = "https://handhold.game/privacy";

  explicit AdsSettings(engine::Engine&) {}

  // The region lookup's answer. Nothing on the device knows the region, so a launch without
  // --region answers unknown, and unknown asks for consent.
  EeaRegionStatus region = EeaRegionStatus::Unknown;
  AdvertFill fill = AdvertFill::Ready;
  std::string privacyPageAddress = kPrivacyPageAddress;
  // Seconds of real time an advert takes to load after the provider starts and after each show.
  float loadSeconds = 3.0f;
};

}  // namespace handhold

// MountainTop: the summit picture of a timed climb, placed just above the mountain's height when a
// run starts. Which of the summit pictures shows is cosmetic, so it is not seeded.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/art/art_size.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec2.h"
#include "engine/render/texture_handle.h"

namespace engine {
class SpriteRenderer;
}

namespace handhold {

class MountainTop : public engine::Component {
 public:
  // Units above the summit height where the picture's centre stands, and its depth.
  static constexpr float kHeightAboveSummit = 5;
  static constexpr float kDepth = 10;

  // One texture per summit picture; an invalid handle for a picture not fetched yet.
  std::vector<engine::TextureHandle> mountainTopTexture;
  engine::Ref<engine::SpriteRenderer> myRenderer;
  // The summit pictures by name and their world size. They stand far above the start and show
  // only in a timed climb, so none is drawn while the scene loads: the one a run picks is fetched
  // on the art library's workers when the run places the top, and shows once it is there.
  std::vector<std::string> pictureNames;
  engine::Vec2 pictureSize{9, 10};

  void PlaceTop(float height);

 protected:
  void Update() override;

 private:
  // Takes the chosen picture's texture if it can be had without waiting (fetching it otherwise)
  // and shows it.
  void ShowChosen();

  std::optional<size_t> chosen_;
  engine::ArtSize fetchedSize_;  // the pixels the chosen texture was made at
};

}  // namespace handhold

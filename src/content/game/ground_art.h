// The ground at the foot of the face: a grassy strip over soil, drawn in the game's flat style
// with the common outline. It repeats across, so one picture covers any screen width.
#pragma once

namespace engine {
class ArtLibrary;
}

namespace handhold {

struct GroundArt {
  static constexpr const char* kName = "game/ground";
  // The picture's size in world units; the grass line lies this far below its top edge.
  static constexpr float kWidth = 9;
  static constexpr float kHeight = 3;
  static constexpr float kGrassLineDepth = 0.5f;
};

// Adds the picture to the library, once.
void AddGroundArt(engine::ArtLibrary& library);

}  // namespace handhold

// BackgroundPlane: one piece of the face behind the climber, 10 units tall, its picture repeated
// across so it covers the widest screen. The background manager moves it and tells it what to
// show; shown turned half a turn, a transition picture runs the other way (dirt-to-ice serves as
// ice-to-dirt).
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec3.h"
#include "scenery/background_picture.h"

namespace engine {
class TiledQuad;
}

namespace handhold {

class BackgroundPlane : public engine::Component {
 public:
  // The two ways round, as rotations in degrees about x, y and z: both face the viewer, and the
  // flipped one shows the picture turned by half a turn. The face is flat, so the turn is what
  // the renderer shows.
  static constexpr engine::Vec3 regualarRotation{90, 0, 180};
  static constexpr engine::Vec3 flippedRotation{270, 0, 0};

  engine::Ref<engine::TiledQuad> mesh;

  // Shows the picture, turned half a turn when flip.
  void SetAppearance(const BackgroundPicture& texture, bool flip);

  // What the piece shows now, for checks and the logs.
  const std::string& PictureName() const { return pictureName; }
  bool Flipped() const { return flipped; }
  engine::Vec3 Orientation() const { return flipped ? flippedRotation : regualarRotation; }

 protected:
  void Awake() override;

 private:
  std::string pictureName;
  bool flipped = false;
};

}  // namespace handhold

// TutorialSign: the lesson board of a tutorial section, bolted to the face behind the climber: a
// slate board, the lesson's picture on the left and its heading and instructions on the right.
// The pictures and text are drawn for the screen when the sign starts (after the camera has fitted
// the view), so they are crisp at any window size.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/vec2.h"
#include "engine/core/vec3.h"
#include "engine/render/color.h"

namespace handhold {

class TutorialSign : public engine::Component {
 public:
  struct Picture {
    std::string name;     // in the art library
    engine::Vec2 size;    // world units
    engine::Vec2 offset;  // from the picture slot's centre
    engine::Color tint = engine::Color::White();
  };

  std::string heading;
  std::string body;
  std::vector<Picture> pictures;

  // The board's size and the layout within it, in world units.
  static constexpr engine::Vec2 kBoardSize{8, 3.6f};
  static constexpr engine::Vec2 kPictureSlot{-2.45f, 0};
  static constexpr float kTextLeft = -0.95f;
  static constexpr float kTextWidth = 4.55f;
  static constexpr float kHeadingHeight = 0.46f;
  static constexpr float kBodyHeight = 0.27f;
  static constexpr int kSortingLayer = -6;

 protected:
  void Start() override;

 private:
  void AddText(const std::string& text, bool isHeading, float top);
};

}  // namespace handhold

// ClimbingWall: the rock face behind the climber, built from the background pictures stacked from
// the ground up: dirt, then ice from the run controller's ice layer height, snow from its snow
// layer height, and sky above a timed climb's summit. Pieces are mirrored copies side by side
// across the width, so a landscape screen sees rock to its edges. A piece asks for its picture
// only once the view comes near it, so a climb pays for the pictures it reaches.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class TiledQuad;
}

namespace handhold {

class GameManager;

class ClimbingWall : public engine::Component {
 public:
  // The size of one background picture.
  static constexpr float kPieceWidth = 9;
  static constexpr float kPieceHeight = 16;
  // Pieces across: the centre one and mirrored neighbours on each side.
  static constexpr int kColumns = 5;
  // Rows stacked for a climb with no summit (the endless climb and the tutorial).
  static constexpr int kEndlessRows = 40;

  engine::Ref<GameManager> gameManager;  // its layer heights and summit shape the stack
  float bottomY = 0;                     // the wall's lower edge

  // The picture of row `row` (0 at the bottom) for these layer heights and summit.
  static std::string PictureForRow(int row, float bottomY, float iceLayerHeight,
                                   float snowLayerHeight, float summit);
  int RowCount() const { return static_cast<int>(rows.size()); }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  struct Row {
    std::string picture;
    float centreY;
    std::vector<engine::Ref<engine::TiledQuad>> pieces;
    bool loaded;
  };
  void LoadRowsNearView();

  std::vector<Row> rows;
};

}  // namespace handhold

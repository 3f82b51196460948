// ClimbingWall: the rock face behind the climber, built from the background pictures stacked from
// the ground up: dirt, then ice from the run controller's ice layer height, snow from its snow
// layer height, and sky above a timed climb's summit. Pieces are mirrored copies side by side
// across the width, so a landscape screen sees rock to its edges. A row holds its picture only
// while the view is near it, and the pictures are drawn at half the screen's pixel density and
// doubled without filtering: the face lies behind the action and its flat shapes stay clean, a
// climb passes a dozen screen-sized pictures that would otherwise hold hundreds of megabytes,
// and the software renderer draws them in half the time.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/texture_handle.h"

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
  // Pixels of the wall's pictures per pixel of the screen.
  static constexpr float kResolution = 0.5f;

  engine::Ref<GameManager> gameManager;  // its layer heights and summit shape the stack
  float bottomY = 0;                     // the wall's lower edge

  // The picture of row `row` (0 at the bottom) for these layer heights and summit.
  static std::string PictureForRow(int row, float bottomY, float iceLayerHeight,
                                   float snowLayerHeight, float summit);
  int RowCount() const { return static_cast<int>(rows.size()); }
  // Rows whose picture is resident now.
  int LoadedRowCount() const;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  struct Row {
    std::string picture;
    float centreY;
    std::vector<engine::Ref<engine::TiledQuad>> pieces;
    engine::TextureHandle texture;
    bool loaded;
  };
  void UpdateRowsNearView();
  void Load(Row& row);
  void Unload(Row& row);

  std::vector<Row> rows;
};

}  // namespace handhold

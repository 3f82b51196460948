// The fitting maths of the game camera on its own: given the play area, the interface bands above
// and below it, the dock and the screen's aspect, the view's half-height and how far the view's
// centre sits above the play area's centre. Also names the branch it took, which the camera logs,
// so every window shape can be checked without a camera.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scenery/camera_dock_position.h"

namespace handhold {

struct CameraFitInput {
  float playAreaWidth = 9;
  float playAreaHeight = 16;
  float uiBottomOffset = 0;
  float uiTopOffset = 0;
  float aspect = 9.0f / 16.0f;  // screen width / screen height
  CameraDockPosition dockPosition = CameraDockPosition::Centre;
  bool allowVerticalOverflow = false;
  bool allowHorizontalOverflow = false;
  bool ensureMinPlayAreaBeforeOverflow = true;
};

struct CameraFitResult {
  float orthographicSize = 0;  // S: half of the visible height
  float yOffset = 0;           // Y: applied upwards for Centre and Bottom, downwards for Top
  // The branch lines ("Camera: Portrait, Wider, Bottom", ...), in the order they are written.
  std::vector<std::string> branchLines;
  // The offset as it stood in the portrait-narrower-bottom branch, which is always logged.
  std::optional<float> earlyYOffset;
};

CameraFitResult FitCamera(const CameraFitInput& input);

}  // namespace handhold

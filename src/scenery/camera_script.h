// CameraScript: fits the fixed play area (9 x 16 world units by default) and the interface bands
// above and below it into whatever shape the window has, docks it to the centre, top or bottom of
// the view, and sets the result on the live virtual camera (or on the main camera when there is
// none). It fits when it starts and again whenever the render target changes size (a resized or
// turned window); the half-height it chose is the base for zooming, and the zoom and size queries
// are what the scroll-and-zoom camera works from. The run summary's "camera" section gives the
// screen, the view and the play area in world units.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/vec3.h"
#include "scenery/camera_dock_position.h"
#include "scenery/camera_overflow.h"

namespace engine {
class VirtualCamera;
}

namespace handhold {

class CameraScript : public engine::Component {
 public:
  using CameraDockPosition = handhold::CameraDockPosition;
  using CameraOverflow = handhold::CameraOverflow;

  engine::Ref<engine::SceneObject> playAreaCentre;  // empty: the world origin
  float playAreaWidth = 9;
  float playAreaHeight = 16;
  float playAreaBottomY = 0;  // -playAreaHeight / 2, refreshed by every UpdateCamera
  float cameraDepth = -10;
  CameraDockPosition dockPosition = CameraDockPosition::Centre;
  bool showDebugMessages = true;
  float uiBottomOffset = 0;
  float uiTopOffset = 0;
  CameraOverflow cameraOverflow = CameraOverflow::None;
  bool allowVerticalOverflow = false;    // derived from cameraOverflow
  bool allowHorizontalOverflow = false;  // derived from cameraOverflow
  bool ensureMinPlayAreaBeforeOverflow = true;
  float baseOrthoSize = 0;  // the half-height of zoom 1

  engine::Ref<engine::VirtualCamera> cinemachineCamera;  // the live one when this started
  bool cmCameraUsingTransposer = false;                  // it has a follow stage
  engine::Vec3 cmBaseTransposeOffet{0, 0, 0};            // that stage's offset as authored

  // Fits the view. A non-zero argument replaces uiBottomOffset / uiTopOffset first.
  void UpdateCamera(float _uiBottomOffset = 0, float _uiTopOffset = 0);

  // View half-height = baseOrthoSize / zoomAmount.
  void SetZoom(float zoomAmount);
  float GetCurrentZoom() const;
  // Half-heights and half-widths of the view now and at zoom 1.
  float GetCurrentHeight() const;
  float GetBaseHeight() const { return baseOrthoSize; }
  float GetCurrentWidth() const;
  float GetBaseWidth() const;
  // How much of the base half-height the zoom has taken away.
  float GetZoomedYDif() const;

  // Screen width / screen height of the render target.
  float ScreenAspect() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  static constexpr const char* kSummarySection = "camera";

  void SetCurrentHeight(float halfHeight);
  nlohmann::json SummaryJson() const;
  // UpdateCamera for a new target size, leaving a following camera where it is.
  void Refit();

  bool refitting_ = false;
};

}  // namespace handhold

/*
 * Turns the result of FitCamera into camera state: half-height, position, follow offset and art
 * density. Start records the live virtual camera and its follow offset, then runs the first fit;
 * later target-size changes arrive through Refit, which raises a flag that UpdateCamera reads.
 * UpdateCamera keeps the fitted half-height in baseOrthoSize, and the zoom and size methods
 * compare that base with the lens of the virtual camera, or of the main camera when there is none.
 */
#include "scenery/camera_script.h"

#include <spdlog/spdlog.h>

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/diagnostics/run_summary.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/services/art_service.h"
#include "scenery/camera_fit.h"

namespace handhold {

void CameraScript::Start() {
  engine::VirtualCamera* live = engine::CameraBrain::LiveVirtualCamera(GetEngine());
  if (live) {
    cinemachineCamera = live;
    // The offset has to be saved before the first UpdateCamera, which may overwrite followOffset
    // with a scaled one; later fits scale from this saved value, so repeated resizes do not
    // compound.
    if (const engine::FollowStage* follow = live->GetFollowStage()) {
      cmCameraUsingTransposer = true;
      cmBaseTransposeOffet = follow->followOffset;
    }
  }
  UpdateCamera();
  // A resized or turned window refits the view at once, so the play area stays whole.
  GetEngine().System<engine::RenderSystem>().targetSizeChanged.Subscribe(
      *this, [this](int, int) { Refit(); });
  // The section holds a Ref instead of a bare this, so a summary asked for after the component is
  // gone yields a null value.
  GetEngine().System<engine::RunSummary>().SetSection(
      kSummarySection, [self = engine::Ref<CameraScript>(this)]() -> nlohmann::json {
        const CameraScript* script = self.Get();
        return script != nullptr ? script->SummaryJson() : nlohmann::json();
      });
}

void CameraScript::OnDestroy() {
  GetEngine().System<engine::RunSummary>().RemoveSection(kSummarySection);
}

nlohmann::json CameraScript::SummaryJson() const {
  const auto& render = GetEngine().System<engine::RenderSystem>();
  const float halfHeight = GetCurrentHeight();
  // Sizes are full extents, hence the doubling: half-height 8 on a 9:16 screen gives a view of 9 x
  // 16.
  return {{"screen", {render.TargetWidth(), render.TargetHeight()}},
          {"orthographicSize", halfHeight},
          {"view", {2 * ScreenAspect() * halfHeight, 2 * halfHeight}},
          {"playArea", {playAreaWidth, playAreaHeight}}};
}

void CameraScript::Refit() {
  refitting_ = true;
  UpdateCamera();
  refitting_ = false;
}

float CameraScript::ScreenAspect() const {
  const auto& render = GetEngine().System<engine::RenderSystem>();
  // Both sides are cast first, since an integer division would turn 1080 / 1920 into 0.
  return static_cast<float>(render.TargetWidth()) / static_cast<float>(render.TargetHeight());
}

void CameraScript::UpdateCamera(float _uiBottomOffset, float _uiTopOffset) {
  playAreaBottomY = -playAreaHeight / 2;
  // Zero means "keep the stored band", which is how Refit, passing no arguments, retains earlier
  // values. A band can therefore be cleared only through its field.
  if (_uiBottomOffset != 0) uiBottomOffset = _uiBottomOffset;
  if (_uiTopOffset != 0) uiTopOffset = _uiTopOffset;
  allowVerticalOverflow = cameraOverflow == CameraOverflow::Vertical;
  allowHorizontalOverflow = cameraOverflow == CameraOverflow::Horizontal;

  const float aspect = ScreenAspect();
  CameraFitInput input;
  input.playAreaWidth = playAreaWidth;
  input.playAreaHeight = playAreaHeight;
  input.uiBottomOffset = uiBottomOffset;
  input.uiTopOffset = uiTopOffset;
  input.aspect = aspect;
  input.dockPosition = dockPosition;
  input.allowVerticalOverflow = allowVerticalOverflow;
  input.allowHorizontalOverflow = allowHorizontalOverflow;
  input.ensureMinPlayAreaBeforeOverflow = ensureMinPlayAreaBeforeOverflow;
  const CameraFitResult fit = FitCamera(input);

  if (showDebugMessages) {
    for (const std::string& line : fit.branchLines) spdlog::info("{}", line);
  }
  if (fit.earlyYOffset) spdlog::info("Camera early y offset is: {}", *fit.earlyYOffset);

  const float size = fit.orthographicSize;
  const float y = fit.yOffset;
  const engine::Vec3 centre =
      playAreaCentre ? playAreaCentre->GetTransform().Position() : engine::Vec3{};
  // FitCamera measures the Top offset downwards, so it is subtracted. With half-height 10, play
  // area height 16 and a top band of 1, y is 10 - 8 - 1 = 1; the view then ends 9 above the
  // centre, leaving 1 unit over the play area's top at 8.
  const engine::Vec3 position{
      centre.x, dockPosition == CameraDockPosition::Top ? centre.y - y : centre.y + y, cameraDepth};

  if (engine::VirtualCamera* virtualCamera = cinemachineCamera.Get()) {
    virtualCamera->lens.orthographicSize = size;
    // Mid-run, a camera following the climber stays where the follow stage has it; moving it
    // back to the play area's start would sweep the view down the mountain.
    if (!refitting_ || !virtualCamera->follow) virtualCamera->GetTransform().SetPosition(position);
    const float playAreaAspect = playAreaWidth / playAreaHeight;
    engine::FollowStage* follow = virtualCamera->GetFollowStage();
    // Worked example for 9 x 16 on a 9:20 screen: size is 10 and the aspect ratio factor 1.25. An
    // authored y of 3 keeps the climber 8 - 3 = 5 above the bottom; scaled that is 6.25, so the
    // new offset is 10 - 6.25 = 3.75.
    if (cmCameraUsingTransposer && follow && playAreaAspect > aspect) {
      // Keeps the climber where it was authored above the bottom of the view, scaled with the
      // extra height the narrower screen shows.
      follow->followOffset = {
          0, size - (playAreaAspect / aspect) * (playAreaHeight / 2 - cmBaseTransposeOffet.y),
          cameraDepth};
    } else if (cmCameraUsingTransposer && follow) {
      // A refit from a narrower shape to a wider one goes back to the authored offset.
      follow->followOffset = cmBaseTransposeOffet;
    }
  } else if (engine::Camera* camera = engine::Camera::Main(GetEngine())) {
    camera->orthographicSize = size;
    GetTransform().SetPosition(position);
  } else {
    spdlog::error("CameraScript on {}: no virtual camera and no main camera to fit",
                  GetObject().Name());
  }

  // The lens now holds the fitted size too, so every fit, including one after a resize, returns
  // the view to zoom 1.
  baseOrthoSize = size;
  // Pictures are rasterised at the size they will be seen at.
  engine::ArtService::Of(GetEngine())
      .SetPixelsPerUnit(
          static_cast<float>(GetEngine().System<engine::RenderSystem>().TargetHeight()) /
          (2 * size));
  spdlog::info("Camera final y offset is: {}", y);
}

float CameraScript::GetCurrentHeight() const {
  // The order virtual camera, main camera, stored base matches where UpdateCamera writes the size,
  // so reads and writes meet on the same lens.
  if (const engine::VirtualCamera* virtualCamera = cinemachineCamera.Get()) {
    return virtualCamera->lens.orthographicSize;
  }
  if (const engine::Camera* camera = engine::Camera::Main(GetEngine())) {
    return camera->orthographicSize;
  }
  return baseOrthoSize;
}

void CameraScript::SetCurrentHeight(float halfHeight) {
  if (engine::VirtualCamera* virtualCamera = cinemachineCamera.Get()) {
    virtualCamera->lens.orthographicSize = halfHeight;
  } else if (engine::Camera* camera = engine::Camera::Main(GetEngine())) {
    camera->orthographicSize = halfHeight;
  }
}

// Always divides the base, not the current height, so calls do not accumulate: base 8 at zoom 2
// gives 4, and zoom 1 restores 8. The amount must not be zero.
void CameraScript::SetZoom(float zoomAmount) {
  SetCurrentHeight(baseOrthoSize / zoomAmount);
}

float CameraScript::GetCurrentZoom() const {
  return baseOrthoSize / GetCurrentHeight();
}

float CameraScript::GetCurrentWidth() const {
  return ScreenAspect() * GetCurrentHeight();
}

float CameraScript::GetBaseWidth() const {
  return ScreenAspect() * baseOrthoSize;
}

// Positive when zoomed in, negative when zoomed out: base 8 gives 4 at zoom 2 and -8 at zoom 0.5.
float CameraScript::GetZoomedYDif() const {
  return baseOrthoSize - GetCurrentHeight();
}

}  // namespace handhold

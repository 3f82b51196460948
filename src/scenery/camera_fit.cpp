#include "scenery/camera_fit.h"

#include <string_view>

namespace handhold {

namespace {

const char* DockName(CameraDockPosition dock) {
  switch (dock) {
    case CameraDockPosition::Top:
      return "Top";
    case CameraDockPosition::Bottom:
      return "Bottom";
    default:
      return "Centre";
  }
}

class Fitter {
 public:
  explicit Fitter(const CameraFitInput& in)
      : in(in),
        W(in.playAreaWidth),
        H(in.playAreaHeight),
        B(in.uiBottomOffset),
        T(in.uiTopOffset),
        A(in.aspect) {}

  CameraFitResult Run() {
    const float R = W / H;
    const bool portrait = W < H;
    const bool wider = portrait ? R < A : R <= A;
    const std::string shape =
        std::string(portrait ? "Portrait" : "Landscape") + (wider ? ", Wider" : ", Narrower");
    if (wider) {
      if (in.allowVerticalOverflow) {
        Log(shape + ", VOverflow");
        VerticalOverflow();
      } else if (portrait) {
        out.orthographicSize = (H + B + T) / 2;
        DockToBands(shape);
      } else {
        // The screen is wider than the landscape play area: the height decides, and the bands
        // only add to it when there are any.
        const bool raised = B + T > 0;
        out.orthographicSize = raised ? (H + B + T) / 2 : H / 2;
        DockLandscape(shape, raised);
      }
    } else if (in.allowHorizontalOverflow) {
      Log(shape + ", HOverflow");
      HorizontalOverflow();
    } else {
      // Fit the width; if the bands do not fit above and below, fit the height instead.
      out.orthographicSize = W / (2 * A);
      if (H + B + T > 2 * out.orthographicSize) out.orthographicSize = (H + B + T) / 2;
      DockToBands(shape);
      if (portrait && in.dockPosition == CameraDockPosition::Bottom) out.earlyYOffset = out.yOffset;
    }
    return out;
  }

 private:
  float Gap() const { return out.orthographicSize - H / 2; }

  void Log(const std::string& branch) { out.branchLines.push_back("Camera: " + branch); }

  // The spare height g beyond the play area holds the band on the docked side; centred, it holds
  // whichever band does not fit.
  void DockToBands(const std::string& shape) {
    const float g = Gap();
    switch (in.dockPosition) {
      case CameraDockPosition::Bottom:
        Log(shape + ", Bottom");
        out.yOffset = g - B;
        break;
      case CameraDockPosition::Top:
        Log(shape + ", Top");
        out.yOffset = g - T;
        break;
      default:
        if (T > g) {
          Log(shape + ", Centre1");
          out.yOffset = T - g;
        } else if (B > g) {
          Log(shape + ", Centre2");
          out.yOffset = g - B;
        }
        Log(shape + ", Centre3");
        break;
    }
  }

  void DockLandscape(const std::string& shape, bool raised) {
    const std::string suffix = raised ? "1" : "2";
    Log(shape + ", " + DockName(in.dockPosition) + suffix);
    switch (in.dockPosition) {
      case CameraDockPosition::Bottom:
        out.yOffset = raised ? (T - B) / 2 : -B;
        break;
      case CameraDockPosition::Top:
        out.yOffset = raised ? (B - T) / 2 : -T;
        break;
      default:
        out.yOffset = raised ? (T - B) / 2 : T - B;
        break;
    }
  }

  // Fit the width and let the screen cut the height.
  void VerticalOverflow() {
    out.orthographicSize = W / (2 * A);
    if (in.ensureMinPlayAreaBeforeOverflow && out.orthographicSize < H / 2) {
      out.orthographicSize = H / 2;
    }
    const float g = Gap();
    switch (in.dockPosition) {
      case CameraDockPosition::Bottom:
        out.yOffset = g - B;
        break;
      case CameraDockPosition::Top:
        out.yOffset = g - T;
        break;
      default:
        out.yOffset = 0;
        break;
    }
  }

  // Fit the height with its bands and let the screen cut the width.
  void HorizontalOverflow() {
    out.orthographicSize = (H + T + B) / 2;
    if (in.ensureMinPlayAreaBeforeOverflow && out.orthographicSize * A < W / 2) {
      out.orthographicSize = W / (2 * A);
    }
    const float g = Gap();
    if (T > g) {
      Log("HOverflow1");
      out.yOffset = T - g;
    } else if (g < B) {
      Log("HOverflow2");
      out.yOffset = g - B;
    }
    if (in.dockPosition == CameraDockPosition::Top) out.yOffset = -out.yOffset;
  }

  const CameraFitInput& in;
  const float W, H, B, T, A;
  CameraFitResult out;
};

}  // namespace

CameraFitResult FitCamera(const CameraFitInput& input) {
  return Fitter(input).Run();
}

}  // namespace handhold

// BackgroundFixture: the shared run fixture with the game's background. The climber rests with
// its hands down, so its climbed height is whatever a test sets; each ClimbTo runs one frame, in
// which the background moves at most one piece.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "scenery/background_plane.h"
#include "support/run_fixture.h"

namespace handhold::test {

class BackgroundFixture : public RunFixture {
 protected:
  // Builds the cast and runs the first frame, which starts the run and builds the background.
  void Begin(GameMode mode, float summit = 100) {
    RunFixture::Begin(mode, summit, {.background = true});
  }

  void ClimbTo(float height) {
    pc->climbedHeight = height;
    t.Step();
  }

  BackgroundPlane& Plane(int i) { return *background->backgroundPlaneList[static_cast<size_t>(i)]; }
  static float HeightOf(const BackgroundPlane& plane) {
    return plane.GetTransform().LocalPosition().y;
  }
  // What each piece shows, by the height it stands at.
  std::map<float, std::pair<std::string, bool>> Showing() {
    std::map<float, std::pair<std::string, bool>> out;
    for (const auto& ref : background->backgroundPlaneList) {
      out[HeightOf(*ref)] = {ref->PictureName(), ref->Flipped()};
    }
    return out;
  }
};

}  // namespace handhold::test

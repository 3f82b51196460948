// A headless engine with one canvas (1080 x 1920 reference, matching width) and short ways to
// hang rectangles, images and controls under it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_rect.h"
#include "support/test_engine.h"

namespace engine::testing {

struct RectSpec {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
};

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    SetScreen(1080, 1920);
    canvasObject = &t.Create("Canvas");
    canvas = &canvasObject->AddComponent<Canvas>();
    scaler = &canvasObject->AddComponent<CanvasScaler>();
  }

  void SetScreen(int width, int height) {
    t.GetEngine().System<RenderSystem>().SetTargetSize(width, height);
    t.GetInput().SetScreenSize(width, height);
  }

  LayoutRect& AddRect(const std::string& name, const RectSpec& placement,
                      SceneObject* parent = nullptr) {
    SceneObject& o = t.Create(name, parent ? parent : canvasObject);
    auto& rect = o.AddComponent<LayoutRect>();
    rect.anchorMin = placement.anchorMin;
    rect.anchorMax = placement.anchorMax;
    rect.pivot = placement.pivot;
    rect.anchoredPosition = placement.anchoredPosition;
    rect.sizeDelta = placement.sizeDelta;
    return rect;
  }

  // A tap: down on the next tick, up on the one after.
  void Tap(Vec2 p, int finger = 0) {
    t.TouchDown(finger, p);
    t.Step();
    t.TouchUp(finger, p);
    t.Step();
  }

  test::TestEngine t;
  SceneObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
  CanvasScaler* scaler = nullptr;
};

}  // namespace engine::testing

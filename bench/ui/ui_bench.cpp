// The interface's cost per frame: a HUD plus a menu of rows (about 120 graphics, five levels
// deep, with labels, sliced buttons, bars, a grid of badges and a layout group per list) laid
// out and turned into draw commands; the hit test a touch costs; and the whole frame drawn by
// the headless software renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"

namespace engine {
namespace {

// The engine owns the canvas object, so the raw canvas pointer is valid only while engine is. Each
// benchmark function builds its own scene before its timed loop, which keeps construction out of
// the measured time.
struct UiScene {
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<Engine> engine;
  Canvas* canvas = nullptr;

  UiScene() {
    renderer = Renderer::Create({.width = 540, .height = 960, .headless = true});
    engine = std::make_unique<Engine>();
    // The render system gets a plain pointer and UiScene keeps ownership, which is why the
    // destructor has to take the pointer back.
    engine->System<RenderSystem>().SetRenderer(renderer.get());
    SceneObject& root = engine->CreateObject("Canvas");
    canvas = &root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>();
    Build(root);
    // One tick after building lets the engine take in the new objects. No timed loop ticks again,
    // so per-frame updates are not part of the figures.
    engine->Tick();
  }
  ~UiScene() {
    // The order matters: the render system lets go of the renderer first, then the engine is
    // destroyed, and the renderer itself is freed after this body, when the members are.
    engine->System<RenderSystem>().SetRenderer(nullptr);
    engine.reset();
  }

  // Creates a child object and places it by anchors, which are fractions of the parent. The
  // returned reference belongs to the engine's object, and callers use it to add further
  // components or children.
  LayoutRect& Rect(SceneObject& parent, const char* name, Vec2 amin, Vec2 amax, Vec2 pos,
                   Vec2 size) {
    SceneObject& o = engine->CreateObject(name, &parent);
    auto& r = o.AddComponent<LayoutRect>();
    r.anchorMin = amin, r.anchorMax = amax, r.anchoredPosition = pos, r.sizeDelta = size;
    return r;
  }
  // Puts the text on the same object as the rectangle, so the label fills whatever area Rect was
  // given.
  UiText& Label(LayoutRect& r, std::string text) {
    auto& t = r.GetObject().AddComponent<UiText>();
    t.text = std::move(text);
    t.fontSize = 48;
    return t;
  }

  void Build(SceneObject& root) {
    // HUD: a top bar with readouts, three bars, a row of powerup badges.
    LayoutRect& top = Rect(root, "Top", {0, 1}, {1, 1}, {0, -100}, {0, 200});
    top.GetObject().AddComponent<UiImage>().color = Color::FromHex(0x2F3B4C, 0.8f);
    // Each readout spans a quarter of the bar: i = 3 runs from 0.75 to 1. The texts go from "100.5
    // m" to "103.5 m".
    for (int i = 0; i < 4; ++i) {
      Label(
          Rect(top.GetObject(), "Readout", {0.25f * i, 0}, {0.25f * i + 0.25f, 1}, {0, 0}, {0, 0}),
          std::to_string(100 + i) + ".5 m");
    }
    // The bars sit at -260, -340 and -420; with a height of 60 and a step of 80, a gap of 20 stays
    // between them.
    for (int i = 0; i < 3; ++i) {
      LayoutRect& track = Rect(root, "Bar", {0.5f, 1}, {0.5f, 1}, {0, -260.0f - 80 * i}, {700, 60});
      track.GetObject().AddComponent<UiImage>();
      LayoutRect& fill = Rect(track.GetObject(), "Fill", {0, 0}, {0.6f, 1}, {0, 0}, {0, 0});
      fill.GetObject().AddComponent<UiImage>().color = Color::FromHex(0xFFD71E);
      auto& slider = track.GetObject().AddComponent<UiSlider>();
      // The fill is linked before the value is set, so the slider already has its rectangle when
      // it receives 0.6, the same share the fill's anchors start with.
      slider.fillRect = Ref<LayoutRect>(&fill);
      slider.SetValue(0.6f);
    }
    LayoutRect& badges = Rect(root, "Badges", {0, 1}, {1, 1}, {0, -560}, {-40, 120});
    auto& row = badges.GetObject().AddComponent<HorizontalLayoutGroup>();
    row.spacing = 10;
    for (int i = 0; i < 8; ++i) {
      // Position and anchors stay zero because the layout group places the badges. Eight of 110
      // with seven gaps of 10 take 950 units.
      LayoutRect& badge = Rect(badges.GetObject(), "Badge", {0, 0}, {0, 0}, {0, 0}, {110, 110});
      badge.GetObject().AddComponent<UiImage>();
      Label(Rect(badge.GetObject(), "Letter", {0, 0}, {1, 1}, {0, 0}, {0, 0}), "S");
    }
    // A menu: a panel with a column of twelve rows, each a button with a name, a score and an
    // icon, and a grid of twelve options.
    LayoutRect& panel = Rect(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300}, {960, 1100});
    panel.GetObject().AddComponent<UiImage>().type = ImageType::Sliced;
    LayoutRect& list = Rect(panel.GetObject(), "List", {0, 1}, {1, 1}, {0, -40}, {-40, 700});
    auto& column = list.GetObject().AddComponent<VerticalLayoutGroup>();
    // The rows are created with a width of 0 and rely on the group for it; without this they would
    // have no width. Their heights are their own: 12 rows of 50 and 11 gaps of 8 make 688, within
    // the list's 700.
    column.childControlWidth = true;
    column.spacing = 8;
    for (int i = 0; i < 12; ++i) {
      LayoutRect& entry = Rect(list.GetObject(), "Row", {0, 0}, {0, 0}, {0, 0}, {0, 50});
      entry.GetObject().AddComponent<UiImage>();
      entry.GetObject().AddComponent<UiButton>();
      Label(Rect(entry.GetObject(), "Name", {0, 0}, {0.6f, 1}, {0, 0}, {0, 0}),
            "Player " + std::to_string(i + 1));
      // Scores fall by 37 a row, from "1000.0 m" to "593.0 m", so the labels differ in text and
      // length.
      Label(Rect(entry.GetObject(), "Score", {0.6f, 0}, {0.9f, 1}, {0, 0}, {0, 0}),
            std::to_string(1000 - 37 * i) + ".0 m");
      Rect(entry.GetObject(), "Icon", {1, 0.5f}, {1, 0.5f}, {-25, 0}, {40, 40})
          .GetObject()
          .AddComponent<UiImage>();
    }
    LayoutRect& options = Rect(panel.GetObject(), "Options", {0, 0}, {1, 0}, {0, 180}, {-40, 320});
    auto& grid = options.GetObject().AddComponent<GridLayoutGroup>();
    // The cells below are created with no size and take this one from the grid. Six cells and
    // their gaps need 890 units across, and two such rows need 290 of the 320 available in height.
    grid.cellSize = {140, 140};
    grid.spacing = {10, 10};
    for (int i = 0; i < 12; ++i) {
      LayoutRect& cell = Rect(options.GetObject(), "Option", {0, 0}, {0, 0}, {0, 0}, {0, 0});
      cell.GetObject().AddComponent<UiImage>();
      cell.GetObject().AddComponent<UiButton>();
    }
  }
};

void BM_UiLayoutAndDrawCommands(benchmark::State& state) {
  UiScene scene;
  DrawList list;
  OrthographicCamera camera;
  size_t commands = 0;
  for (auto _ : state) {
    // Starts the reused list over for each frame, so the command count describes one frame and
    // does not grow with the iterations.
    list.Reset(540, 960);
    scene.canvas->Draw(camera, list);
    commands = list.Commands().size();
    benchmark::DoNotOptimize(commands);
  }
  // Both counters are read after the loop: commands holds the last iteration's count, which shows
  // whether a change in time comes from a change in the amount drawn.
  state.counters["commands"] = static_cast<double>(commands);
  state.counters["graphics"] = static_cast<double>(scene.canvas->Graphics().size());
}
BENCHMARK(BM_UiLayoutAndDrawCommands)->Unit(benchmark::kMicrosecond);

void BM_UiRaycast(benchmark::State& state) {
  UiScene scene;
  UiEventSystem& events = UiEventSystem::Of(*scene.engine);
  // The steps 137 and 311 share no factor with 540 and 960, so the points scatter and the pair
  // repeats only after 8640 iterations. The first are (0, 0), (137, 311), (274, 622), (411, 933)
  // and then, wrapped, (8, 284).
  int i = 0;
  for (auto _ : state) {
    // A spread of points over the screen, on and off controls.
    const Vec2 p{static_cast<float>((i * 137) % 540), static_cast<float>((i * 311) % 960)};
    benchmark::DoNotOptimize(events.IsPointOverControl(p));
    ++i;
  }
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

void BM_UiFrameSoftware(benchmark::State& state) {
  UiScene scene;
  RenderSystem& render = scene.engine->System<RenderSystem>();
  for (auto _ : state) {
    // Renders with the same renderer that the scene registered.
    const RenderStats stats = render.Render(*scene.renderer);
    benchmark::DoNotOptimize(stats);
  }
}
BENCHMARK(BM_UiFrameSoftware)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine

// This expands to main, so it has to stand outside the namespaces.
BENCHMARK_MAIN();

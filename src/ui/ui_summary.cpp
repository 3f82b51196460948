/*
 * Gathers the state of the interface into one JSON object when the run summary asks for it. The
 * constructor registers a callback that runs Describe, which reads the live UiManager, the message
 * system, the pause manager and the engine, so nothing is cached between calls. Missing objects
 * are written as null or empty values instead of stopping the report. Parts added by other screens
 * are merged in last.
 */
#include "ui/ui_summary.h"

#include "core/main.h"
#include "core/pause_manager.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/diagnostics/run_summary.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_canvas_walk.h"
#include "engine/ui/ui_text.h"
#include "ui/pause_darkener.h"
#include "ui/simple_message_system.h"
#include "ui/ui_manager.h"
#include "ui/ui_widget.h"

namespace handhold {

namespace {

// Finds the type by comparing each slot's widget interface with the current one. A widget from
// another template matches no slot and goes by its object's name.
nlohmann::json WidgetName(const UiManager& manager) {
  IManagedUi* current = manager.CurrentUi();
  if (current == nullptr) return nullptr;
  for (int i = 0; i < kUiWidgetTypeCount; ++i) {
    const auto type = static_cast<UiWidgetType>(i);
    engine::SceneObject* widget = manager.GetUIRef(type);
    if (widget != nullptr && widget->GetComponent<IManagedUi>() == current) {
      return UiWidgetTypeName(type);
    }
  }
  // CurrentUi returned a widget, so currentActiveUI is known to refer to a live component here.
  return manager.currentActiveUI->GetObject().Name();
}

nlohmann::json ManagerPart(const UiManager* manager) {
  nlohmann::json out;
  // The same keys are written with empty values, except "idle", which is left out.
  if (manager == nullptr) {
    out["currentWidget"] = nullptr;
    out["history"] = nlohmann::json::array();
    out["widgetsShown"] = nlohmann::json::array();
    out["darkener"] = nullptr;
    return out;
  }
  out["currentWidget"] = WidgetName(*manager);
  out["idle"] = manager->UiInIdleState();
  nlohmann::json history = nlohmann::json::array();
  for (UiWidgetType type : manager->widgetHistory) history.push_back(UiWidgetTypeName(type));
  out["history"] = history;
  nlohmann::json shown = nlohmann::json::array();
  for (UiWidgetType type : manager->ShowingWidgets()) shown.push_back(UiWidgetTypeName(type));
  // Screens shown from a template outside the type table go by their template's name.
  for (const auto& ref : manager->spawnedNonEnumUiWidgets) {
    const engine::SceneObject* widget = ref.Get();
    const IManagedUi* ui = widget != nullptr ? widget->GetComponent<IManagedUi>() : nullptr;
    if (ui != nullptr && ui->isShowing()) shown.push_back(widget->Name());
  }
  out["widgetsShown"] = shown;
  const PauseDarkener* darkener = manager->pauseDarkener.Get();
  // A darkener whose own object is inactive draws nothing, so its opacity is reported as 0
  // whatever value it holds.
  out["darkener"] =
      darkener == nullptr
          ? nlohmann::json(nullptr)
          : nlohmann::json{
                {"showing", darkener->showing},
                {"opacity", darkener->GetObject().ActiveSelf() ? darkener->Opacity() : 0.0f}};
  return out;
}

}  // namespace

UiSummary::UiSummary(engine::Engine& engine) : engine_(engine) {
  // The callback captures this, so the object must live as long as the run summary may call it.
  engine.System<engine::RunSummary>().SetSection("ui", [this] { return Describe(); });
}

UiSummary& UiSummary::Of(engine::Engine& engine) {
  return engine.System<UiSummary>();
}

nlohmann::json VisibleLabels(const engine::Engine& engine) {
  nlohmann::json labels = nlohmann::json::array();
  for (engine::Canvas* canvas : engine::Canvas::AllInDrawOrder(engine)) {
    // Layout is brought up to date first, because the tests below rely on the frames' positions.
    canvas->UpdateLayout();
    const engine::Vec2 screen = canvas->ScreenSize();
    engine::WalkCanvas(*canvas, [&](engine::UiGraphic& graphic, const engine::UiFrame& frame) {
      const auto* text = dynamic_cast<const engine::UiText*>(&graphic);
      if (text == nullptr || text->text.empty() || text->DrawColor().a <= 0.01f) return;
      // A label is judged by its centre, not its whole box. On a screen 800 wide, one spanning 760
      // to 820 has its centre at 790 and is listed; one spanning 790 to 830 has it at 810 and is
      // not.
      const engine::Vec2 centre = frame.toScreen.Apply(
          {frame.local.x + frame.local.width / 2, frame.local.y + frame.local.height / 2});
      if (centre.x < 0 || centre.y < 0 || centre.x > screen.x || centre.y > screen.y) return;
      // Inside a clipping area the centre must also lie within the clip, so rows scrolled out of
      // view are left out.
      if (frame.clip && (centre.x < frame.clip->x || centre.x > frame.clip->XMax() ||
                         centre.y < frame.clip->y || centre.y > frame.clip->YMax())) {
        return;
      }
      labels.push_back(text->text);
    });
  }
  return labels;
}

nlohmann::json UiSummary::Describe() const {
  nlohmann::json out = ManagerPart(UiManager::instance.Get());
  out["scene"] = engine_.ActiveScene().Name();
  const auto* messages = dynamic_cast<const SimpleMessageSystem*>(Main::messageSystem.Get());
  out["popups"] = messages != nullptr ? messages->Describe() : nlohmann::json(nullptr);
  const PauseManager* pause = Main::pauseManager.Get();
  out["pause"] = pause == nullptr
                     ? nlohmann::json(nullptr)
                     : nlohmann::json{{"pauseCount", pause->pauseCount},
                                      {"criticalPauseCount", pause->criticalPauseCount}};
  out["timeScale"] = engine_.GetTime().TimeScale();
  out["labels"] = VisibleLabels(engine_);
  // Runs after the built-in keys are set, so a part with the same name as one of them replaces it.
  for (const auto& [name, provider] : parts_) out[name] = provider();
  return out;
}

}  // namespace handhold

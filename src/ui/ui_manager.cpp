/*
 * Opens, hides and steps back through the interface's screens, of which there are two kinds.
 * Screens opened by type are kept in one slot each, reused, and recorded in widgetHistory. Widgets
 * made from any other template go in spawnedNonEnumUiWidgets and never enter the history. A show
 * request passes the idle test, finds or creates the object, starts its transition through
 * IManagedUi and makes it currentActiveUI, whose animation state then decides whether the next
 * request is accepted. Hiding and going back edit the history first and then call ShowUI on its
 * last entry.
 */
#include "ui/ui_manager.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "core/main.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "ui/managed_ui.h"
#include "ui/pause_darkener.h"
#include "ui/ui_summary.h"

namespace handhold {

engine::Ref<UiManager> UiManager::instance;
// Copied by a widget in its Awake, so a change here does not reach widgets that have already
// woken.
UiTransitionType UiManager::defaultTransitionType = UiTransitionType::BottomEdgeSlide;
int UiManager::testCount = 0;

void UiManager::Awake() {
  // A duplicate leaves before it takes over instance or subscribes to ClearAllUI, so the first
  // manager stays in charge.
  if (instance && instance.Get() != this) {
    spdlog::warn("A second UiManager was created on {}; it removes itself", GetObject().Name());
    GetEngine().Destroy(GetObject());
    return;
  }
  instance = this;
  if (!managedCanvas) managedCanvas = GetObject().GetComponent<engine::Canvas>();
  const engine::TemplateRegistry& templates = GetEngine().Templates();
  for (int i = 0; i < kUiWidgetTypeCount; ++i) {
    // Templates already assigned to a slot are kept; the registry fills the gaps. ShowByType tests
    // Valid again, so a name that is not found is reported when the screen is requested.
    if (!uiWidgetPrefabs[i].Valid()) {
      uiWidgetPrefabs[i] = templates.Find(UiWidgetTemplateName(static_cast<UiWidgetType>(i)));
    }
  }
  Main::ClearAllUI().Subscribe(*this, [this] { ClearAllUI(); });
  // Runs with --summary report what the interface shows.
  UiSummary::Of(GetEngine());
}

void UiManager::OnDestroy() {
  // A duplicate removing itself also ends up here, and must not clear the reference to the manager
  // that stays.
  if (instance.Get() == this) instance = nullptr;
}

IManagedUi* UiManager::WidgetOf(engine::SceneObject* object) {
  // An object already marked for destruction counts as absent, so callers do not start a
  // transition on it.
  if (object == nullptr || object->IsDestroyRequested()) return nullptr;
  return object->GetComponent<IManagedUi>();
}

engine::Component* UiManager::ComponentOf(IManagedUi* widget) {
  // IManagedUi is not itself a component, so a cross-cast is needed to get a pointer that
  // currentActiveUI can hold.
  return dynamic_cast<engine::Component*>(widget);
}

IManagedUi* UiManager::CurrentUi() const {
  engine::Component* current = currentActiveUI.Get();
  if (current == nullptr || current->IsDestroyRequested()) return nullptr;
  return dynamic_cast<IManagedUi*>(current);
}

// A screen being hidden stays in currentActiveUI, so its hide transition blocks requests just as a
// show transition does.
bool UiManager::UiInIdleState() const {
  IManagedUi* current = CurrentUi();
  return current == nullptr || !current->isAnimating();
}

void UiManager::ShowUI(UiWidgetType widgetToShow, bool showInstantly, bool replacePreviousUI,
                       bool ignoreIdleState) {
  spdlog::info("Show ui: {}", UiWidgetTypeName(widgetToShow));
  spdlog::info("Test int: {}", testCount);
  // Counted before the idle test, so refused requests are included. The log above prints the value
  // before the increment: the first request logs 0.
  ++testCount;
  if (!UiInIdleState() && !ignoreIdleState) return;
  spdlog::info("Showing ui: {}", UiWidgetTypeName(widgetToShow));
  ShowByType(widgetToShow, showInstantly, replacePreviousUI);
}

void UiManager::ShowByType(UiWidgetType type, bool showInstantly, bool replacePreviousUI) {
  const auto slot = static_cast<size_t>(type);
  engine::SceneObject* widget = spawnedUiWidgets[slot].Get();
  if (widget != nullptr && widget->IsDestroyRequested()) widget = nullptr;
  // Checked before the history is touched, so a type that cannot be shown leaves no entry to go
  // back to.
  if (widget == nullptr && !uiWidgetPrefabs[slot].Valid()) {
    spdlog::error("UiManager has no template for {}; register one named \"{}\"",
                  UiWidgetTypeName(type), UiWidgetTemplateName(type));
    return;
  }
  // Showing the type that is already last adds no second entry. That lets the back and reshow
  // paths call ShowUI on the last entry without growing the history. Past the limit the oldest
  // entry goes: with maxHistoryLength at 50, the 51st push removes the first.
  if (widgetHistory.empty() || widgetHistory.back() != type) {
    widgetHistory.push_back(type);
    if (static_cast<int>(widgetHistory.size()) > maxHistoryLength) {
      widgetHistory.erase(widgetHistory.begin());
    }
  }
  if (widget != nullptr) {
    // A finished hide deactivates the object, so a reused screen must be switched on before its
    // transition can be seen.
    widget->SetActive(true);
  } else {
    widget = GetEngine().Instantiate(uiWidgetPrefabs[slot], &GetObject());
    spawnedUiWidgets[slot] = widget;
  }
  if (IManagedUi* ui = WidgetOf(widget)) {
    // Content is filled before the transition starts, so the screen does not come on with what it
    // showed last time.
    ui->Initialise();
    ui->Show(showInstantly);
    currentActiveUI = ComponentOf(ui);
  }
  if (replacePreviousUI && widgetHistory.size() > 1) {
    // The new type is now the last entry, so the screen it replaces is the one before it. With
    // three entries, index 1 is hidden.
    HideEntry(widgetHistory[widgetHistory.size() - 2], showInstantly);
  }
}

void UiManager::HideEntry(UiWidgetType type, bool hideInstantly) {
  // An empty slot or a dying object is skipped without a message, since a history entry may
  // outlive its screen.
  if (IManagedUi* ui = WidgetOf(spawnedUiWidgets[static_cast<size_t>(type)].Get())) {
    ui->Hide(hideInstantly, false);
  }
}

void UiManager::ShowUI(engine::TemplateHandle widgetToShow, engine::SceneObject*& createdWidget,
                       bool showInstantly, bool replacePreviousUI, bool ignoreIdleState) {
  createdWidget = nullptr;
  if (!UiInIdleState() && !ignoreIdleState) return;
  engine::SceneObject* widget = GetEngine().Instantiate(widgetToShow, &GetObject());
  if (widget == nullptr) return;
  createdWidget = widget;
  // Tracked here instead of in widgetHistory, so the last history entry remains the by-type screen
  // to return to.
  spawnedNonEnumUiWidgets.push_back(widget);
  if (IManagedUi* ui = WidgetOf(widget)) {
    currentActiveUI = ComponentOf(ui);
    ui->Show(showInstantly);
  }
  if (replacePreviousUI && widgetHistory.size() > 1) HideEntry(widgetHistory.back(), showInstantly);
}

void UiManager::SavePlayerData() {
  if (Main* main = Main::instance.Get()) {
    main->SavePlayerData();
  } else {
    spdlog::error("UiManager: no Main to save the options with");
  }
}

void UiManager::HideUI(UiWidgetType widgetToHide, bool hideInstantly, bool reshowLastWidget) {
  // A refused hide returns without a message; the screen and the history stay as they were.
  if (!UiInIdleState()) return;
  IManagedUi* ui = WidgetOf(spawnedUiWidgets[static_cast<size_t>(widgetToHide)].Get());
  if (ui == nullptr) {
    spdlog::error(
        "UiManager::HideUi is getting called for a UiWidgetType value that doen't have a valid "
        "refernece :(");
    return;
  }
  // Settings changed on the options screen must survive a restart.
  if (widgetToHide == UiWidgetType::Options) SavePlayerData();
  ui->Hide(hideInstantly, false);
  if (!reshowLastWidget) {
    widgetHistory.clear();
    return;
  }
  if (!widgetHistory.empty()) widgetHistory.pop_back();
  // ignoreIdleState is true because the Hide above may have left the current widget animating,
  // which would refuse this request. With two entries, the pop leaves one; ShowUI shows it again
  // and adds no duplicate.
  if (!widgetHistory.empty()) ShowUI(widgetHistory.back(), hideInstantly, true, true);
}

bool UiManager::IsNonEnumWidget(const engine::SceneObject& object) const {
  return std::ranges::any_of(spawnedNonEnumUiWidgets,
                             [&](const auto& ref) { return ref.Get() == &object; });
}

void UiManager::RemoveNonEnumWidget(const engine::SceneObject& object) {
  // Empty references are swept out in the same pass, so widgets destroyed elsewhere do not pile up
  // in the list.
  std::erase_if(spawnedNonEnumUiWidgets,
                [&](const auto& ref) { return ref.Get() == &object || !ref; });
}

void UiManager::HideUI(engine::SceneObject& widgetToHide, bool hideInstantly,
                       bool reshowLastWidget) {
  if (!UiInIdleState()) return;
  if (IsNonEnumWidget(widgetToHide)) {
    if (IManagedUi* ui = WidgetOf(&widgetToHide)) {
      // Passing true makes the widget destroy itself once hidden. An object without the widget
      // interface has no transition to wait for and is destroyed directly.
      ui->Hide(hideInstantly, true);
    } else {
      GetEngine().Destroy(widgetToHide);
    }
    RemoveNonEnumWidget(widgetToHide);
  }
  if (!reshowLastWidget) {
    widgetHistory.clear();
  } else if (!widgetHistory.empty()) {
    // Nothing is popped: the hidden widget had no history entry, so the last one is the screen to
    // bring back.
    ShowUI(widgetHistory.back(), hideInstantly, true, true);
  }
}

void UiManager::ReturnToPreviousWidget(engine::SceneObject& widgetCallingThis,
                                       bool& nothingToReturnTo, bool switchInstantly) {
  nothingToReturnTo = false;
  if (!UiInIdleState()) return;
  // The last entry stands for the screen now open, so at least two are needed for a step back. A
  // request refused for animation leaves nothingToReturnTo false, which keeps the two cases apart.
  if (widgetHistory.size() <= 1) {
    nothingToReturnTo = true;
    return;
  }
  if (IsNonEnumWidget(widgetCallingThis)) {
    if (IManagedUi* ui = WidgetOf(&widgetCallingThis)) ui->Hide(switchInstantly, true);
    RemoveNonEnumWidget(widgetCallingThis);
    ShowUI(widgetHistory.back(), switchInstantly, true, true);
    return;
  }
  // Must run before the pop, while the last entry still names the screen being left.
  if (widgetHistory.back() == UiWidgetType::Options) SavePlayerData();
  if (IManagedUi* ui = WidgetOf(&widgetCallingThis)) ui->Hide(switchInstantly, false);
  widgetHistory.pop_back();
  // With history [Options, X] and X calling, X is hidden and popped, then Options is shown from
  // the single entry left.
  ShowUI(widgetHistory.back(), switchInstantly, true, true);
}

engine::SceneObject* UiManager::GetUIRef(UiWidgetType widgetToGet) const {
  // The object may be inactive: a hidden screen keeps its slot.
  engine::SceneObject* widget = spawnedUiWidgets[static_cast<size_t>(widgetToGet)].Get();
  return widget != nullptr && !widget->IsDestroyRequested() ? widget : nullptr;
}

// Objects are destroyed outright, with no hide transition and no idle test. Slots, list, history
// and current widget are all reset together, so that no entry refers to a destroyed screen and the
// next request starts from an idle manager.
void UiManager::ClearAllUI() {
  for (auto& slot : spawnedUiWidgets) {
    if (engine::SceneObject* widget = slot.Get()) GetEngine().Destroy(*widget);
    slot = nullptr;
  }
  for (auto it = spawnedNonEnumUiWidgets.rbegin(); it != spawnedNonEnumUiWidgets.rend(); ++it) {
    if (engine::SceneObject* widget = it->Get()) GetEngine().Destroy(*widget);
  }
  spawnedNonEnumUiWidgets.clear();
  widgetHistory.clear();
  currentActiveUI = nullptr;
}

void UiManager::ShowPauseDarkener() {
  if (PauseDarkener* darkener = pauseDarkener.Get()) {
    darkener->Show();
  } else {
    spdlog::error("UI MANAGER LACKS A PAUSE DARKENER");
  }
}

void UiManager::HidePauseDarkener() {
  if (PauseDarkener* darkener = pauseDarkener.Get()) {
    darkener->Hide();
  } else {
    spdlog::error("UI MANAGER LACKS A PAUSE DARKENER");
  }
}

// The result follows the enum's order, not the order of opening. Widgets from other templates are
// not included.
std::vector<UiWidgetType> UiManager::ShowingWidgets() const {
  std::vector<UiWidgetType> out;
  for (int i = 0; i < kUiWidgetTypeCount; ++i) {
    IManagedUi* ui = WidgetOf(spawnedUiWidgets[static_cast<size_t>(i)].Get());
    if (ui != nullptr && ui->isShowing()) out.push_back(static_cast<UiWidgetType>(i));
  }
  return out;
}

}  // namespace handhold

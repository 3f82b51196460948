// UiManager: the one widget manager of a scene. It creates each managed screen from its template
// on first use (as a child of its own object, on the scene's interface canvas), shows and hides
// screens, keeps the order in which screens were opened so a back button can return to the
// previous one, and drops requests while the current screen is still animating (callers that
// must know test UiInIdleState first). Every screen it made is destroyed when the root object
// changes scene (Main::ClearAllUI).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/template_registry.h"
#include "ui/ui_transition_type.h"
#include "ui/ui_widget_type.h"

namespace engine {
class Canvas;
class SceneObject;
}  // namespace engine

namespace handhold {

class IManagedUi;
class PauseDarkener;

class UiManager : public engine::Component {
 public:
  static engine::Ref<UiManager> instance;
  // The transition of every widget that takes the default.
  static UiTransitionType defaultTransitionType;
  // Show-by-type requests so far (diagnostic).
  static int testCount;

  // The canvas the manager sits on; its own when left empty.
  engine::Ref<engine::Canvas> managedCanvas;
  // The template of each screen; a slot left empty takes the template registered under
  // UiWidgetTemplateName when the manager wakes.
  std::array<engine::TemplateHandle, kUiWidgetTypeCount> uiWidgetPrefabs{};
  std::array<engine::Ref<engine::SceneObject>, kUiWidgetTypeCount> spawnedUiWidgets{};
  std::vector<engine::Ref<engine::SceneObject>> spawnedNonEnumUiWidgets;
  // Screens opened by type, oldest first.
  std::vector<UiWidgetType> widgetHistory;
  int maxHistoryLength = 50;
  // The widget shown last (the component that implements IManagedUi).
  engine::Ref<engine::Component> currentActiveUI;
  engine::Ref<PauseDarkener> pauseDarkener;

  void ShowUI(UiWidgetType widgetToShow, bool showInstantly = false, bool replacePreviousUI = true,
              bool ignoreIdleState = false);
  // A widget from a template outside the type table; createdWidget is the new object, or null
  // when the request was refused.
  void ShowUI(engine::TemplateHandle widgetToShow, engine::SceneObject*& createdWidget,
              bool showInstantly = false, bool replacePreviousUI = true,
              bool ignoreIdleState = false);
  void HideUI(UiWidgetType widgetToHide, bool hideInstantly = false, bool reshowLastWidget = false);
  void HideUI(engine::SceneObject& widgetToHide, bool hideInstantly = false,
              bool reshowLastWidget = false);
  void ReturnToPreviousWidget(engine::SceneObject& widgetCallingThis, bool& nothingToReturnTo,
                              bool switchInstantly = false);
  // The instance in that slot, or null when it was never shown or has been cleared.
  engine::SceneObject* GetUIRef(UiWidgetType widgetToGet) const;
  // No current widget, or the current one is not animating.
  bool UiInIdleState() const;
  void ClearAllUI();
  void ShowPauseDarkener();
  void HidePauseDarkener();

  // The widget interface of the current widget, or null.
  IManagedUi* CurrentUi() const;
  // The types whose screen is up (showing or on its way in).
  std::vector<UiWidgetType> ShowingWidgets() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static IManagedUi* WidgetOf(engine::SceneObject* object);
  static engine::Component* ComponentOf(IManagedUi* widget);
  // The show-by-type steps after the idle test; false when the slot has no template.
  void ShowByType(UiWidgetType type, bool showInstantly, bool replacePreviousUI);
  void HideEntry(UiWidgetType type, bool hideInstantly);
  bool IsNonEnumWidget(const engine::SceneObject& object) const;
  void RemoveNonEnumWidget(const engine::SceneObject& object);
  void SavePlayerData();
};

}  // namespace handhold

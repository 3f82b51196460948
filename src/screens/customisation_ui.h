// CustomisationUI: the customise screen. Three grids of option buttons (accessories, hand styles,
// skin colours), each a single choice, built once on the first showing from the catalogue; locked
// items show their price and are bought by their unlocker. A choice is saved at once and shown on
// the preview figure, whose hands the switch opens or closes. With --dev, G adds 20 coins.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/template_registry.h"
#include "ui/ui_widget.h"

namespace engine {
class SceneObject;
}

namespace handhold {

class CustomisationPlayerCharacter;
class SingleSelectionGroup;
class ToggleSwitch;

class CustomisationUI : public UiWidget {
 public:
  static constexpr int kDevCoins = 20;

  bool contentLoaded = false;
  engine::TemplateHandle storeOptionPrefab{};
  // The art-manifest name of the picture tinted to show a skin colour.
  std::string colourSelectionIcon = "ui/skin_colour_swatch";
  engine::Ref<CustomisationPlayerCharacter> preview;
  engine::Ref<engine::SceneObject> accButtonGrid;
  engine::Ref<engine::SceneObject> handButtonGrid;
  engine::Ref<engine::SceneObject> skinButtonGrid;
  engine::Ref<SingleSelectionGroup> accSelectionGroup;
  engine::Ref<SingleSelectionGroup> handSelectionGroup;
  engine::Ref<SingleSelectionGroup> skinSelectionGroup;
  engine::Ref<ToggleSwitch> handsToggle;
  // Canvas units of the icon inside an option button.
  float iconSize = 120;

  void Initialise() override;
  void CreateButtons();
  void LoadOptions();
  void SetSkinColour(int id);
  void SetAccessory(int id);
  void SetHands(int id);
  void ToggleHandState(bool release);

 protected:
  void Update() override;
};

}  // namespace handhold

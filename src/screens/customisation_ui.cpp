/*
 * Builds three grids of option buttons and passes each choice on to the catalogue and the preview
 * figure. The first Initialise creates the buttons, then fills in their details and locks, and
 * subscribes to the groups last, so that marking the saved choices in LoadOptions cannot reach the
 * setters. Later calls just refresh the figure. The option's index ties it all together: it is the
 * item's id, its place in the catalogue's lists and the key for its cost and its unlock.
 */
#include "screens/customisation_ui.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>
#include <vector>

#include "climber/customisation_player_character.h"
#include "core/developer_aids.h"
#include "core/main.h"
#include "customisation/currency_and_unlocks.h"
#include "customisation/customisation_system.h"
#include "customisation/selectible_option.h"
#include "customisation/single_selection_group.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_art.h"
#include "ui/toggle_switch.h"

namespace handhold {

namespace {

// Makes grid hold exactly target options built from prefab, each in group.
void FillGrid(engine::Engine& engine, engine::SceneObject* grid, SingleSelectionGroup* group,
              engine::TemplateHandle prefab, size_t target) {
  if (grid == nullptr || group == nullptr) return;
  size_t count = grid->Children().size();
  // With 3 children and a target of 5 this makes two more; with 7 it makes none, and the children
  // at 5 and 6 are removed below. A failed Instantiate returns before the group is initialised.
  while (count < target) {
    engine::SceneObject* made = engine.Instantiate(prefab, grid);
    if (made == nullptr) return;
    // Set on new options alone; children that were already in the grid keep the group they have.
    if (auto* option = made->GetComponent<SelectibleOption>()) option->SelectionGroup = group;
    ++count;
  }
  // Surplus options go from the end.
  std::vector<engine::SceneObject*> surplus;
  // The pointers are gathered before anything is destroyed, so this loop never indexes a list that
  // Destroy may be shortening.
  for (size_t i = target; i < grid->Children().size(); ++i) {
    surplus.push_back(grid->Children()[i].get());
  }
  for (engine::SceneObject* extra : surplus) engine.Destroy(*extra);
  // Comes last, when the grid has been brought to its target.
  group->Initialise();
}

}  // namespace

void CustomisationUI::Initialise() {
  // Done before the early return, so the figure is refreshed on later calls too.
  if (CustomisationPlayerCharacter* figure = preview.Get()) figure->UpdateAppearance();
  // Guards the subscriptions as well as the buttons: a second pass would subscribe the setters
  // again.
  if (contentLoaded) return;
  CreateButtons();
  LoadOptions();
  if (SingleSelectionGroup* g = accSelectionGroup.Get()) {
    g->NewOptionSelected.Subscribe(this, &CustomisationUI::SetAccessory);
  }
  if (SingleSelectionGroup* g = handSelectionGroup.Get()) {
    g->NewOptionSelected.Subscribe(this, &CustomisationUI::SetHands);
  }
  if (SingleSelectionGroup* g = skinSelectionGroup.Get()) {
    g->NewOptionSelected.Subscribe(this, &CustomisationUI::SetSkinColour);
  }
  contentLoaded = true;
  if (ToggleSwitch* toggle = handsToggle.Get()) {
    toggle->Toggled.Subscribe(this, &CustomisationUI::ToggleHandState);
  }
}

void CustomisationUI::CreateButtons() {
  const CustomisationSystem* catalogue = CustomisationSystem::instance.Get();
  if (catalogue == nullptr) {
    spdlog::error("CustomisationUI: no customisation catalogue; the screen stays empty");
    return;
  }
  engine::Engine& engine = GetEngine();
  FillGrid(engine, accButtonGrid.Get(), accSelectionGroup.Get(), storeOptionPrefab,
           CustomisationSystem::kAccessoryCount);
  FillGrid(engine, handButtonGrid.Get(), handSelectionGroup.Get(), storeOptionPrefab,
           catalogue->openHands.size());
  FillGrid(engine, skinButtonGrid.Get(), skinSelectionGroup.Get(), storeOptionPrefab,
           catalogue->skinColours.size());
}

void CustomisationUI::LoadOptions() {
  const CustomisationSystem* catalogue = CustomisationSystem::instance.Get();
  Main* main = Main::instance.Get();
  if (catalogue == nullptr || main == nullptr) return;
  const PlayerData& data = main->getPlayerData();
  const engine::Canvas* canvas = GetObject().GetComponent<engine::LayoutRect>()->GetCanvas();
  if (canvas == nullptr) return;

  // One grid: each option gets its id, its icon and its lock; then the saved choice is shown.
  auto load = [&](SingleSelectionGroup* group, int category, int chosen, auto&& detail) {
    if (group == nullptr) return;
    // Options that no longer exist are skipped, though they still count in the range check on the
    // saved choice below.
    for (const auto& ref : group->options) {
      SelectibleOption* option = ref.Get();
      if (option == nullptr) continue;
      const int id = option->index;
      detail(*option, id);
      // Id 0 is open whatever the unlocks say, so the fallback choice below is one the player may
      // use.
      if (CurrencyAndUnlocks::IsUnlocked(id, category) || id == 0) {
        option->Unlock();
      } else {
        option->Lock(catalogue->GetCost(id, category));
      }
    }
    // A saved choice outside the grid shows option 0: with 8 options, both -1 and 8 become 0,
    // while 7 is kept.
    group->SetDefaultOption(chosen >= 0 && chosen < static_cast<int>(group->options.size()) ? chosen
                                                                                            : 0);
  };
  const engine::Vec2 iconBox{iconSize, iconSize};
  // A picture's icon keeps its shape inside the option's icon box.
  auto fitted = [&](const CataloguePicture& picture) {
    // Scales by the longer side: with iconSize 120, a 300 by 150 picture is multiplied by 0.4 and
    // becomes 120 by 60. A picture without a size gets the whole square box, which also avoids
    // dividing by zero.
    const float longer = std::max(picture.size.x, picture.size.y);
    const engine::Vec2 size = longer > 0 ? picture.size * (iconSize / longer) : iconBox;
    return engine::MakeUiSprite(*canvas, picture.name, size);
  };
  auto named = [](const std::vector<std::string>& names, int id) {
    // A names list may be shorter than its grid; an id past the end gives an empty name. The cast
    // is sound for ids from 0 up.
    return static_cast<size_t>(id) < names.size() ? names[static_cast<size_t>(id)] : std::string();
  };
  auto pictured = [&](SelectibleOption& option, int id, const CataloguePicture& picture,
                      const std::string& name, int category) {
    // A gap (None, or a picture the catalogue lacks) shows its name alone.
    if (picture.Empty()) {
      // The "?" keeps an option with neither picture nor name from showing blank.
      option.SetDetails(id, name.empty() ? "?" : name, category);
    } else {
      option.SetDetails(id, name, fitted(picture), category);
    }
  };
  load(accSelectionGroup.Get(), CurrencyAndUnlocks::kAccessoryCategory, data.selectedAccessory,
       [&](SelectibleOption& option, int id) {
         // Unlike the name lookup, this subscript is unchecked: it relies on the grid holding no
         // more options than the list has entries.
         pictured(option, id, catalogue->accessories[static_cast<size_t>(id)],
                  named(catalogue->accessoryNames, id), CurrencyAndUnlocks::kAccessoryCategory);
       });
  load(handSelectionGroup.Get(), CurrencyAndUnlocks::kHandCategory, data.selectedHand,
       [&](SelectibleOption& option, int id) {
         // The grid was sized from openHands but the icon comes from closedHands, so the two lists
         // must be kept equally long.
         pictured(option, id, catalogue->closedHands[static_cast<size_t>(id)],
                  named(catalogue->handNames, id), CurrencyAndUnlocks::kHandCategory);
       });
  // One sprite serves the whole skin grid; the colour passed with each option tells them apart.
  const engine::UiSprite swatch = engine::MakeUiSprite(*canvas, colourSelectionIcon, iconBox);
  load(skinSelectionGroup.Get(), CurrencyAndUnlocks::kSkinCategory, data.selectedSkinColour,
       [&](SelectibleOption& option, int id) {
         option.SetDetails(id, named(catalogue->skinColourNames, id), swatch,
                           catalogue->skinColours[static_cast<size_t>(id)],
                           CurrencyAndUnlocks::kSkinCategory);
       });
}

void CustomisationUI::SetSkinColour(int id) {
  spdlog::info("settiong skin colour id:{}", id);
  if (CustomisationSystem* catalogue = CustomisationSystem::instance.Get()) {
    // The choice is stored before the figure is refreshed, because UpdateAppearance takes no id
    // and has to find the choice for itself. The other two setters keep the same order.
    catalogue->SelectSkinColour(id);
  }
  if (CustomisationPlayerCharacter* figure = preview.Get()) figure->UpdateAppearance();
}

void CustomisationUI::SetAccessory(int id) {
  if (CustomisationSystem* catalogue = CustomisationSystem::instance.Get()) {
    catalogue->SelectAccessory(id);
  }
  if (CustomisationPlayerCharacter* figure = preview.Get()) figure->UpdateAppearance();
}

void CustomisationUI::SetHands(int id) {
  if (CustomisationSystem* catalogue = CustomisationSystem::instance.Get()) {
    catalogue->SelectHand(id);
  }
  if (CustomisationPlayerCharacter* figure = preview.Get()) figure->UpdateAppearance();
}

void CustomisationUI::ToggleHandState(bool release) {
  spdlog::info("TOGGLE: {}", release);
  // The switch's value is inverted here: release true calls SetHandState(false). This changes the
  // preview figure and stores nothing.
  if (CustomisationPlayerCharacter* figure = preview.Get()) figure->SetHandState(!release);
}

void CustomisationUI::Update() {
  if (!widgetIsShowing) return;
  DeveloperAids& aids = GetEngine().System<DeveloperAids>();
  if (!aids.Enabled()) return;
  // Use is asked last, so it is reached only in a frame where G went down.
  if (GetEngine().System<engine::Input>().GetKeyDown(engine::Key::G) && aids.Use("coin key")) {
    CurrencyAndUnlocks::AddCurrency(kDevCoins, true);
  }
}

}  // namespace handhold

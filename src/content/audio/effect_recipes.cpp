/*
 * Gathers the game's effect recipes into a new list on each call: twenty single sounds in a fixed
 * order, then the hurt voices. A new single effect has to be added to the list by hand.
 */
#include "content/audio/effect_recipes.h"

namespace handhold {

std::vector<engine::SoundRecipe> AllEffectRecipes() {
  std::vector<engine::SoundRecipe> all{
      ClimbSound(),
      FlingSound(),
      FlingReadySound(),
      DodgeSound(),
      SlipSound(),
      DeathSound(),
      RockImpactSound(),
      BirdImpactSound(),
      CoinSound(),
      HerbSound(),
      PowerupSound(),
      WindSound(),
      MountainClimbedSound(),
      ButtonClickSound(),
      UpgradeSound(),
      ConfirmSound(),
      PurchaseSound(),
      FailSound(),
      PopupMessageSound(),
      MenuOpenSound(),
  };
  // Bounded by the count, so the list grows with the table of voices; four of them make 24 recipes
  // in all.
  for (int i = 0; i < HurtSoundCount(); ++i) all.push_back(HurtSound(i));
  return all;
}

}  // namespace handhold

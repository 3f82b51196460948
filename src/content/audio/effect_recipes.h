// The recipes of every sound effect in the game, synthesised at start-up. Effects are short
// (under 0.4 s), punchy and dry. Names follow the clip fields that play them.
#pragma once

#include <vector>

#include "engine/audio/sound_recipe.h"

namespace handhold {

// Climber (hands, fling, dodge, slip, damage, death).
engine::SoundRecipe ClimbSound();       // a soft grip thud as a hand clasps
engine::SoundRecipe FlingSound();       // an upward whoosh
engine::SoundRecipe FlingReadySound();  // a rising two-note chime
engine::SoundRecipe DodgeSound();       // a short sideways swish
engine::SoundRecipe SlipSound();        // a gritty scrape
engine::SoundRecipe DeathSound();       // a heavy thump and a falling groan
// A body thump with one of several grunts; `variant` picks the voice (0..HurtSoundCount()-1).
engine::SoundRecipe HurtSound(int variant);
int HurtSoundCount();

// Things on the mountain.
engine::SoundRecipe RockImpactSound();       // a falling rock striking
engine::SoundRecipe BirdImpactSound();       // a bird's squawk and flap
engine::SoundRecipe CoinSound();             // a bright ping
engine::SoundRecipe HerbSound();             // a leafy rustle
engine::SoundRecipe PowerupSound();          // a sparkle
engine::SoundRecipe WindSound();             // a gust's airy noise
engine::SoundRecipe MountainClimbedSound();  // a quick bright flourish at the top

// Interface.
engine::SoundRecipe ButtonClickSound();
engine::SoundRecipe UpgradeSound();
engine::SoundRecipe ConfirmSound();
engine::SoundRecipe PurchaseSound();
engine::SoundRecipe FailSound();
engine::SoundRecipe PopupMessageSound();
engine::SoundRecipe MenuOpenSound();

// Every recipe above, hurt variants included, for building the sound bank and for checks.
std::vector<engine::SoundRecipe> AllEffectRecipes();

}  // namespace handhold

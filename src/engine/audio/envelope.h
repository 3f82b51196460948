// Evaluates an attack-decay-sustain-release envelope at a time within a layer of known length.
#pragma once

#include "engine/audio/sound_recipe.h"

namespace engine {

// Level 0..1 at `seconds` into a layer lasting `duration`; the release always ends the layer,
// and phases that do not fit are shortened in proportion so short layers never click.
float EnvelopeLevel(const Envelope& envelope, float seconds, float duration);

}  // namespace engine

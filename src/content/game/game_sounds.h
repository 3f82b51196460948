// GameSounds: the game's sound bank, synthesised on first use and kept for the process, so scenes
// entered again take their clips without making them twice.
#pragma once

namespace handhold {

class SoundBank;

const SoundBank& GameSounds();

}  // namespace handhold

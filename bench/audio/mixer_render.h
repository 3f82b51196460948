// Plays the game's music through the real output chain (SDL_mixer, FluidSynth, the soundfont,
// the mixer's Music group) into SDL's disk audio driver, faster than real time, and keeps the
// result as .wav files: what a player would hear, measurable without a sound card.
#pragma once

#include <filesystem>

namespace handhold {

// Writes DIR/<track>.mix.wav, `seconds` of each track looped, at the group level `decibels`.
int RenderMusicThroughMixer(const std::filesystem::path& dir, double seconds, float decibels);

}  // namespace handhold

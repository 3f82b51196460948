// Plays the game's music through the real output chain (SDL_mixer, FluidSynth, the soundfont,
// the mixer's Music group) into SDL's disk audio driver, faster than real time, and keeps the
// result as .wav files: what a player would hear, measurable without a sound card.
#pragma once

#include <filesystem>

namespace handhold {

// Writes DIR/<track>.mix.wav, `seconds` of each track looped, at the group level `decibels`.
// With `recordings` (a folder of handhold-prepare's <track>.ogg), plays those instead of the
// MIDI songs, as a build without FluidSynth does, so the two can be compared.
int RenderMusicThroughMixer(const std::filesystem::path& dir, double seconds, float decibels,
                            const std::filesystem::path& recordings = {});

}  // namespace handhold

/*
 * Keeps the level and its linear gain in step and notifies the attached players, which it does not
 * own.
 */
#include "engine/audio/mixer_group.h"

#include <algorithm>

#include "engine/audio/decibels.h"
#include "engine/audio/sound_player.h"

namespace engine {

MixerGroup::~MixerGroup() {
  for (SoundPlayer* player : players) player->group = nullptr;
}

void MixerGroup::SetDecibels(float value) {
  decibels = value < kSilenceDecibels ? kSilenceDecibels : value;
  // Stored before the players are called, so Gain() already gives them the new value.
  gain = DecibelsToGain(decibels);
  for (SoundPlayer* player : players) player->ApplyGain();
}

void MixerGroup::Attach(SoundPlayer* player) {
  players.push_back(player);
}

void MixerGroup::Detach(SoundPlayer* player) {
  std::erase(players, player);
}

}  // namespace engine

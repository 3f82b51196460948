/*
 * Tracks which caller owns each SDL_mixer channel and the music stream. Starting a sound records a
 * fresh ticket as the owner, and each later call first compares the voice's ticket with that
 * record, doing nothing or returning false when they differ. A stale voice therefore cannot touch
 * the sound that took its channel. The record is file-level state shared by all callers, and Reset
 * has to size it before a clip can start.
 */
#include "engine/audio/voice_table.h"

#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Indexed by channel, 0 for no owner. A clip that ends by itself leaves its ticket here until the
// channel is given out again.
std::vector<std::uint64_t> channelOwners;
std::uint64_t musicOwner = 0;
// Not rewound by Reset, so a voice from before a Reset cannot match a later one.
std::uint64_t nextTicket = 1;

// Gains outside 0..1 are clamped; 0.5 gives 64 of SDL_mixer's 128.
int MixVolume(float gain) {
  return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool Owns(const Voice& voice) {
  // Needed because unowned entries are 0 too: a default Voice would otherwise pass as the owner of
  // idle music.
  if (voice.ticket == 0) return false;
  if (voice.channel < 0) return musicOwner == voice.ticket;
  // The size test covers a voice kept across a Reset to fewer channels.
  return voice.channel < static_cast<int>(channelOwners.size()) &&
         channelOwners[voice.channel] == voice.ticket;
}

}  // namespace

void VoiceTable::Reset(int channels) {
  channelOwners.assign(std::max(channels, 0), 0);
  musicOwner = 0;
}

Voice VoiceTable::StartChunk(Mix_Chunk* chunk, bool loop, float gain) {
  if (!chunk) return {};
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0 || channel >= static_cast<int>(channelOwners.size())) {
    spdlog::debug("audio: every mixing channel is busy; a clip was dropped");
    return {};
  }
  // Volume first, so the clip's first buffer is already at its level.
  Mix_Volume(channel, MixVolume(gain));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return {};
  Voice voice{channel, nextTicket++};
  channelOwners[channel] = voice.ticket;
  return voice;
}

Voice VoiceTable::StartMusic(Mix_Music* music, bool loop, float gain) {
  if (!music) return {};
  Mix_VolumeMusic(MixVolume(gain));
  if (Mix_PlayMusic(music, loop ? -1 : 0) != 0) {
    spdlog::warn("audio: music did not start ({})", Mix_GetError());
    return {};
  }
  Voice voice{-1, nextTicket++};
  musicOwner = voice.ticket;
  return voice;
}

bool VoiceTable::IsPlaying(const Voice& voice) {
  if (!Owns(voice)) return false;
  // Owning is not enough, since the ticket outlasts the clip; the mixer knows whether it still
  // sounds.
  return voice.channel < 0 ? Mix_PlayingMusic() != 0 : Mix_Playing(voice.channel) != 0;
}

void VoiceTable::SetGain(const Voice& voice, float gain) {
  if (!Owns(voice)) return;
  if (voice.channel < 0) {
    Mix_VolumeMusic(MixVolume(gain));
  } else {
    Mix_Volume(voice.channel, MixVolume(gain));
  }
}

void VoiceTable::Stop(const Voice& voice) {
  if (!Owns(voice)) return;
  if (voice.channel < 0) {
    Mix_HaltMusic();
    // Makes other copies of this voice stale as well.
    musicOwner = 0;
  } else {
    Mix_HaltChannel(voice.channel);
    channelOwners[voice.channel] = 0;
  }
}

void VoiceTable::Pause(const Voice& voice) {
  if (!Owns(voice)) return;
  if (voice.channel < 0) {
    Mix_PauseMusic();
  } else {
    Mix_Pause(voice.channel);
  }
}

void VoiceTable::Resume(const Voice& voice) {
  if (!Owns(voice)) return;
  if (voice.channel < 0) {
    Mix_ResumeMusic();
  } else {
    Mix_Resume(voice.channel);
  }
}

bool VoiceTable::IsPaused(const Voice& voice) {
  if (!Owns(voice)) return false;
  return voice.channel < 0 ? Mix_PausedMusic() != 0 : Mix_Paused(voice.channel) != 0;
}

}  // namespace engine

#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "engine/audio/voice_table.h"

namespace engine {
namespace {

std::atomic<bool> failureLogged{false};
// Why a song kept as MIDI cannot play, told when the first one is loaded: a build whose songs are
// all recorded (the browser's) never needs the MIDI player, and must not be warned about it.
std::string midiProblem;
std::atomic<bool> midiProblemTold{false};

void LogFailureOnce(const char* what) {
  if (!failureLogged.exchange(true)) {
    spdlog::warn("audio: {} ({}); the game runs silent", what, SDL_GetError());
  }
}

}  // namespace

AudioDevice::AudioDevice(const AudioDeviceSettings& settings) {
  if (settings.silent) return;
  mixerStarted = true;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      LogFailureOnce("no audio subsystem");
      return;
    }
    ownsSubsystem = true;
  }
  // The soundfont must be set before any MIDI is loaded; FluidSynth reads it per song.
  midiProblem.clear();
  midiProblemTold = false;
  if (std::filesystem::exists(settings.soundFont)) {
    Mix_SetSoundFonts(settings.soundFont.c_str());
  } else {
    midiProblem = fmt::format("soundfont {} is missing; install timgm6mb-soundfont (scripts/setup)",
                              settings.soundFont);
  }
  if ((Mix_Init(MIX_INIT_MID) & MIX_INIT_MID) == 0) {
    midiProblem = fmt::format("no MIDI player in SDL_mixer ({})", Mix_GetError());
  }
  if (Mix_OpenAudio(settings.frequency, AUDIO_S16SYS, settings.outputChannels,
                    settings.chunkSize) != 0) {
    LogFailureOnce("no output device opened");
    return;
  }
  open = true;
  Mix_AllocateChannels(settings.mixingChannels);
  VoiceTable::Reset(settings.mixingChannels);
}

AudioDevice::~AudioDevice() {
  if (open) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    VoiceTable::Reset(0);
    Mix_CloseAudio();
  }
  if (mixerStarted) Mix_Quit();
  if (ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string AudioDevice::MidiProblemToTell() {
  return midiProblemTold.exchange(true) ? std::string() : midiProblem;
}

bool AudioDevice::Available() {
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  return Mix_QuerySpec(&frequency, &format, &channels) != 0;
}

}  // namespace engine

#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include <string>

#include "engine/audio/audio_device.h"
#include "engine/audio/wav_encoder.h"

namespace engine {
namespace {

// The one song whose SDL side is loaded. Each FluidSynth song carries its own copy of the
// soundfont (about 8.5 MB), and SDL_mixer plays one song at a time anyway, so loading a song
// frees the one before. Main thread only, like every audio call.
AudioClip* residentSong = nullptr;

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromPcm(std::string name, std::vector<std::int16_t> samples,
                                              int sampleRate, int channels) {
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name = std::move(name);
  clip->sampleRate = sampleRate;
  clip->channels = channels < 1 ? 1 : channels;
  clip->seconds =
      sampleRate > 0 ? static_cast<double>(samples.size()) / clip->channels / sampleRate : 0.0;
  clip->samples = std::move(samples);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromMidi(std::string name, std::vector<std::uint8_t> midi,
                                               double seconds) {
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name = std::move(name);
  clip->midi = std::move(midi);
  clip->seconds = seconds;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromRecording(std::string name, std::vector<std::uint8_t> ogg,
                                                    double seconds) {
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->name = std::move(name);
  clip->recording = std::move(ogg);
  clip->seconds = seconds;
  return clip;
}

AudioClip::~AudioClip() {
  if (chunk) Mix_FreeChunk(chunk);
  ReleaseMusic();
}

void AudioClip::ReleaseMusic() {
  if (music) Mix_FreeMusic(music);
  music = nullptr;
  if (residentSong == this) residentSong = nullptr;
}

Mix_Chunk* AudioClip::Chunk() {
  if (chunk || loadFailed || IsStream() || samples.empty() || !AudioDevice::Available())
    return chunk;
  // Going through a WAV image lets SDL_mixer convert to whatever format the device opened with.
  const std::vector<std::uint8_t> wav = EncodeWav(samples, sampleRate, channels);
  chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  if (!chunk) {
    loadFailed = true;
    spdlog::warn("audio: clip '{}' did not load ({})", name, Mix_GetError());
  }
  return chunk;
}

Mix_Music* AudioClip::Music() {
  if (music || loadFailed || !IsStream() || !AudioDevice::Available()) return music;
  if (residentSong) residentSong->ReleaseMusic();
  // The song's decoder may read from the stream while playing, so it reads our own bytes, which
  // live as long as the clip.
  const std::vector<std::uint8_t>& song = recording.empty() ? midi : recording;
  if (recording.empty()) {
    const std::string problem = AudioDevice::MidiProblemToTell();
    if (!problem.empty()) spdlog::warn("audio: {}; songs without a recording stay silent", problem);
  }
  music = Mix_LoadMUSType_RW(SDL_RWFromConstMem(song.data(), static_cast<int>(song.size())),
                             recording.empty() ? MUS_MID : MUS_OGG, 1);
  if (!music) {
    loadFailed = true;
    spdlog::warn("audio: song '{}' did not load ({})", name, Mix_GetError());
  } else {
    residentSong = this;
  }
  return music;
}

}  // namespace engine

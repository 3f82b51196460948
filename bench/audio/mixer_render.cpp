/*
 * Records the music by having SDL write its output to a raw file and wrapping a cut of that file
 * as a .wav. For each score, RenderTrack points SDL at the file through environment variables,
 * opens the device, loops the clip and polls the file's size until enough audio has arrived. The
 * file is read back, trimmed, encoded and deleted only after the device has closed. Tracks run one
 * after another, since those variables belong to the whole process.
 */
#include "mixer_render.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "content/audio/music_scores.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/score_clip.h"
#include "engine/audio/sound_player.h"
#include "engine/audio/wav_encoder.h"

namespace handhold {
namespace {

constexpr int kRate = 44100;
// 44100 x 2 x 2 = 176400, which turns seconds into a length in the raw file.
constexpr long kBytesPerSecond = kRate * 2 * 2;  // stereo, 16-bit

// A file that cannot be measured, such as one not created yet, counts as 0 bytes, so polling goes
// on without an exception.
long FileSize(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  return error ? 0 : static_cast<long>(size);
}

std::shared_ptr<engine::AudioClip> ClipFor(const MusicScore& score,
                                           const std::filesystem::path& recordings) {
  // Needed even for a recording, which takes its length in seconds from this clip. A missing or
  // empty .ogg gives null, and the caller then fails the track.
  auto clip = engine::ClipFromScore(score.name, score.text);
  if (recordings.empty() || !clip) return clip;
  std::ifstream in(recordings / (std::string(score.name) + ".ogg"), std::ios::binary);
  std::vector<std::uint8_t> ogg{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
  if (ogg.empty()) return nullptr;
  return engine::AudioClip::FromRecording(score.name, std::move(ogg), clip->Seconds());
}

bool RenderTrack(const MusicScore& score, const std::filesystem::path& dir, double seconds,
                 float decibels, const std::filesystem::path& recordings) {
  const std::filesystem::path raw = dir / (std::string(score.name) + ".mix.raw");
  std::filesystem::remove(raw);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);  // no waiting: the file fills as fast as FluidSynth renders
  long start = 0;
  {
    // Declared first so that it is destroyed last, after the player and the mixer; the block ends
    // before the raw file is read.
    engine::AudioDevice device({kRate, 2, 1024, 8});
    if (!device.IsOpen()) return false;
    engine::AudioMixer mixer;
    mixer.SetFloat("musicVolume", decibels);
    engine::SoundPlayer player(&mixer.Music());
    const auto clip = ClipFor(score, recordings);
    if (!clip) return false;
    player.SetClip(clip);
    player.SetLoop(true);
    // The device writes silence while the song loads inside Play; all of that is cut off.
    player.Play();
    start = FileSize(raw);
    const long end = start + static_cast<long>(seconds * kBytesPerSecond);
    // Gives up after 60000 waits of 1 ms, about a minute, and keeps whatever has arrived.
    for (int wait = 0; wait < 60000 && FileSize(raw) < end; ++wait) SDL_Delay(1);
    player.Stop();
  }
  std::ifstream in(raw, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Drops what the device wrote beyond the request: 10 seconds is 1764000 bytes after start, so
  // 882000 samples.
  const long end = std::min<long>(static_cast<long>(bytes.size()),
                                  start + static_cast<long>(seconds * kBytesPerSecond));
  std::vector<std::int16_t> samples((end - start) / 2);
  std::memcpy(samples.data(), bytes.data() + start, samples.size() * 2);
  const auto wav = engine::EncodeWav(samples, kRate, 2);
  std::ofstream(dir / (std::string(score.name) + ".mix.wav"), std::ios::binary)
      .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  std::filesystem::remove(raw);
  std::printf("%s: %.1f s through the mixer at %.1f dB\n", score.name, samples.size() / 2.0 / kRate,
              decibels);
  return true;
}

}  // namespace

int RenderMusicThroughMixer(const std::filesystem::path& dir, double seconds, float decibels,
                            const std::filesystem::path& recordings) {
  std::filesystem::create_directories(dir);
  for (const MusicScore& score : MusicScores()) {
    if (!RenderTrack(score, dir, seconds, decibels, recordings)) return 1;
  }
  return 0;
}

}  // namespace handhold

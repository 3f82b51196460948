// A sound the mixer can play: either PCM samples (effects, played on mixing channels, any number
// at once) or a song (music, played on SDL_mixer's single music stream): MIDI through FluidSynth,
// or the same score recorded ahead of time as Ogg Vorbis, for builds without FluidSynth.
// The SDL side is loaded on first use once a device is open, so clips can be built headless.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class AudioClip {
 public:
  // Interleaved signed 16-bit samples; 44.1 or 48 kHz expected, mono or stereo.
  static std::shared_ptr<AudioClip> FromPcm(std::string name, std::vector<std::int16_t> samples,
                                            int sampleRate, int channels = 1);
  // A Standard MIDI File in memory, and how long one pass of it lasts.
  static std::shared_ptr<AudioClip> FromMidi(std::string name, std::vector<std::uint8_t> midi,
                                             double seconds);
  // An Ogg Vorbis recording of a song in memory, and how long one pass of it lasts.
  static std::shared_ptr<AudioClip> FromRecording(std::string name, std::vector<std::uint8_t> ogg,
                                                  double seconds);

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return name; }
  // True for music, which streams on the one music channel.
  bool IsStream() const { return !midi.empty() || !recording.empty(); }
  bool IsRecording() const { return !recording.empty(); }
  double Seconds() const { return seconds; }
  int SampleRate() const { return sampleRate; }
  int Channels() const { return channels; }
  std::span<const std::int16_t> Samples() const { return samples; }
  std::span<const std::uint8_t> MidiBytes() const { return midi; }

  // The loaded SDL_mixer objects; null while no device is open or when loading failed (logged
  // once per clip). Loading a song frees the song loaded before, stopping it if it plays.
  Mix_Chunk* Chunk();
  Mix_Music* Music();
  // Frees the loaded song (it loads again on the next play).
  void ReleaseMusic();

 private:
  AudioClip() = default;

  std::string name;
  std::vector<std::int16_t> samples;
  std::vector<std::uint8_t> midi;
  std::vector<std::uint8_t> recording;
  int sampleRate = 0;
  int channels = 1;
  double seconds = 0.0;
  Mix_Chunk* chunk = nullptr;
  Mix_Music* music = nullptr;
  bool loadFailed = false;
};

}  // namespace engine

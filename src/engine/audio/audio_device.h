// Opens the audio output through SDL_mixer and points its MIDI player (FluidSynth) at the
// General MIDI soundfont. When no device can be opened the game carries on silently: the
// failure is logged once and every clip and source becomes a no-op.
#pragma once

#include <string>

namespace engine {

struct AudioDeviceSettings {
  int frequency = 44100;
  int outputChannels = 2;
  int chunkSize = 1024;     // samples per buffer: about 23 ms at 44.1 kHz
  int mixingChannels = 32;  // simultaneous clips
  std::string soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
  // Opens nothing and logs nothing: headless runs are heard by nobody, and loading a song
  // (FluidSynth reads the whole soundfont each time) would cost more than the ticks around it.
  bool silent = false;
};

class AudioDevice {
 public:
  explicit AudioDevice(const AudioDeviceSettings& settings = {});
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool IsOpen() const { return open; }

  // Whether any device is open right now (clips load and sources play only then).
  static bool Available();
  // Why songs kept as MIDI cannot play (no soundfont, no MIDI player), the first time it is
  // asked after the device opened; empty when they can, and on every later ask.
  static std::string MidiProblemToTell();

 private:
  bool open = false;
  bool ownsSubsystem = false;
  bool mixerStarted = false;
};

}  // namespace engine

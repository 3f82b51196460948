// AudioSystem: the engine's audio, made on first use through AudioSystem::Of(engine). It opens
// the output device (silent, with one log line, when there is none; silent without a word in a
// headless run) and owns the mixer with its "Music" and "Effects" groups. It outlives every object,
// so sources never see it go.
#pragma once

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/engine.h"
#include "engine/core/engine_system.h"

namespace engine {

class AudioSystem : public EngineSystem {
 public:
  explicit AudioSystem(Engine& engine);

  static AudioSystem& Of(Engine& engine) { return engine.System<AudioSystem>(); }

  AudioMixer& Mixer() { return mixer; }
  bool DeviceOpen() const { return device.IsOpen(); }

 private:
  AudioDevice device;  // declared first: closed last, after the mixer's groups are gone
  AudioMixer mixer;
};

}  // namespace engine

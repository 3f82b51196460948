/*
 * Builds the output device from default settings, silent only when the engine has a
 * PlatformServices system that is marked headless.
 */
#include "engine/audio/audio_system.h"

#include "engine/services/platform_services.h"

namespace engine {

namespace {

AudioDeviceSettings SettingsFor(const Engine& engine) {
  AudioDeviceSettings settings;
  const auto* services = engine.FindSystem<PlatformServices>();
  settings.silent = services != nullptr && services->headless;
  return settings;
}

}  // namespace

AudioSystem::AudioSystem(Engine& engine) : device(SettingsFor(engine)) {}

}  // namespace engine

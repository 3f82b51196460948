#include "engine/audio/audio_system.h"

namespace engine {

AudioSystem::AudioSystem(Engine&) {}

}  // namespace engine

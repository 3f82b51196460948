// Turns score text into a playable music clip: parse, write MIDI, wrap. Score errors are logged
// with their line numbers and give no clip.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine {

std::shared_ptr<AudioClip> ClipFromScore(std::string name, std::string_view scoreText);

}  // namespace engine

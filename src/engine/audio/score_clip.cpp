/*
 * Parses score text and, if no error was found, passes its MIDI bytes and its length in seconds to
 * a new clip; one error is enough for null.
 */
#include "engine/audio/score_clip.h"

#include <spdlog/spdlog.h>

#include "engine/audio/midi_writer.h"
#include "engine/audio/score_parser.h"

namespace engine {

std::shared_ptr<AudioClip> ClipFromScore(std::string name, std::string_view scoreText) {
  ScoreParseResult parsed = ParseScore(scoreText);
  if (!parsed.Ok()) {
    for (const ScoreError& error : parsed.errors) {
      spdlog::error("audio: score '{}' {}", name, FormatScoreError(error));
    }
    return nullptr;
  }
  return AudioClip::FromMidi(std::move(name), WriteMidi(parsed.score), parsed.score.Seconds());
}

}  // namespace engine

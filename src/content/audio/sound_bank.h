// Every sound of the game, ready to play: the effects synthesised from their recipes and the five
// scores turned into MIDI songs, or, where the content carries them (the web build, which has no
// FluidSynth), the recordings handhold-prepare made of those scores: music/<track>.ogg. Built once
// at start-up; the audio components take their clips from here by name.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace handhold {

class SoundBank {
 public:
  // `recordings` is the folder of prepared songs; by default the content's "music" folder.
  static SoundBank Build(int sampleRate = 44100,
                         std::optional<std::filesystem::path> recordings = std::nullopt);

  // An effect by recipe name ("climb", "coin", "buttonClick", ...); null and an error log line
  // for a name the bank does not hold.
  std::shared_ptr<engine::AudioClip> Effect(std::string_view name) const;
  // A music track by its player field name ("title", "tute", "regularClimb", "dramaticClimb",
  // "gameOver"); null and an error log line for any other.
  std::shared_ptr<engine::AudioClip> Music(std::string_view name) const;
  // The hit grunts, one of which is picked at random per hit.
  std::vector<std::shared_ptr<engine::AudioClip>> HurtSounds() const;

  std::vector<std::string> EffectNames() const;

 private:
  std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> effects;
  std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> music;
};

}  // namespace handhold

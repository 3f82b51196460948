#include "content/audio/sound_bank.h"

#include <spdlog/spdlog.h>

#include "content/audio/effect_recipes.h"
#include "content/audio/music_scores.h"
#include "engine/audio/score_clip.h"
#include "engine/audio/synth.h"

namespace handhold {

SoundBank SoundBank::Build(int sampleRate) {
  SoundBank bank;
  const engine::Synth synth(sampleRate);
  for (const engine::SoundRecipe& recipe : AllEffectRecipes()) {
    bank.effects[recipe.name] =
        engine::AudioClip::FromPcm(recipe.name, synth.Render(recipe), sampleRate);
  }
  for (const MusicScore& score : MusicScores()) {
    if (auto clip = engine::ClipFromScore(score.name, score.text)) bank.music[score.name] = clip;
  }
  return bank;
}

std::shared_ptr<engine::AudioClip> SoundBank::Effect(std::string_view name) const {
  if (auto found = effects.find(name); found != effects.end()) return found->second;
  spdlog::error("audio: no sound effect named '{}'", name);
  return nullptr;
}

std::shared_ptr<engine::AudioClip> SoundBank::Music(std::string_view name) const {
  if (auto found = music.find(name); found != music.end()) return found->second;
  spdlog::error("audio: no music track named '{}'", name);
  return nullptr;
}

std::vector<std::shared_ptr<engine::AudioClip>> SoundBank::HurtSounds() const {
  std::vector<std::shared_ptr<engine::AudioClip>> hurt;
  for (int i = 0; i < HurtSoundCount(); ++i) hurt.push_back(Effect(HurtSound(i).name));
  return hurt;
}

std::vector<std::string> SoundBank::EffectNames() const {
  std::vector<std::string> names;
  for (const auto& [name, clip] : effects) names.push_back(name);
  return names;
}

}  // namespace handhold

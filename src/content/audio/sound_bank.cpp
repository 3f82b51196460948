/*
 * Fills the bank once and afterwards answers look-ups by name. Build renders the effect recipes to
 * samples on several threads, wraps them as clips on the calling thread, then turns each score
 * into a clip and swaps in a recording where the folder has one. The look-up methods share the
 * clips held in the two maps and change nothing.
 */
#include "content/audio/sound_bank.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "content/audio/effect_recipes.h"
#include "content/audio/music_scores.h"
#include "engine/audio/score_clip.h"
#include "engine/audio/synth.h"
#include "engine/platform/content_directory.h"

namespace handhold {

namespace {
// A file that won't open and an empty one both give nullopt, so Build keeps the clip made from the
// score.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
  if (bytes.empty()) return std::nullopt;
  return bytes;
}
}  // namespace

SoundBank SoundBank::Build(int sampleRate, std::optional<std::filesystem::path> recordings) {
  SoundBank bank;
  const engine::Synth synth(sampleRate);
  // Each effect renders from its recipe alone, so they render side by side: start-up waits for
  // the longest one instead of all of them.
  const std::vector<engine::SoundRecipe> recipes = AllEffectRecipes();
  std::vector<std::vector<std::int16_t>> pcm(recipes.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    // fetch_add hands each index to one thread, and pcm already has its full size, so the threads
    // write separate elements without a lock.
    for (size_t i; (i = next.fetch_add(1)) < recipes.size();) pcm[i] = synth.Render(recipes[i]);
  };
  {
    // hardware_concurrency may report 0. The calling thread works too, so 4 cores start 3 workers
    // and 8 or more start 7. The jthreads join at the closing brace, before pcm is read.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::jthread> workers;
    for (unsigned t = 1; t < std::min<unsigned>(cores, 8); ++t) workers.emplace_back(work);
    work();
  }
  for (size_t i = 0; i < recipes.size(); ++i) {
    bank.effects[recipes[i].name] =
        engine::AudioClip::FromPcm(recipes[i].name, std::move(pcm[i]), sampleRate);
  }
  const std::filesystem::path folder =
      recordings.value_or(engine::ContentDirectory::Locate() / "music");
  for (const MusicScore& score : MusicScores()) {
    auto clip = engine::ClipFromScore(score.name, score.text);
    // A score that gives no clip leaves its track out even if a recording exists, because the loop
    // length comes from that clip.
    if (!clip) continue;
    // The recording plays the same score; its loop lasts what the score says.
    if (std::optional<std::vector<std::uint8_t>> ogg =
            ReadFile(folder / (std::string(score.name) + ".ogg"))) {
      clip = engine::AudioClip::FromRecording(score.name, std::move(*ogg), clip->Seconds());
    }
    bank.music[score.name] = clip;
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
  // A name the bank lacks adds a null entry, so the list still has HurtSoundCount() elements.
  for (int i = 0; i < HurtSoundCount(); ++i) hurt.push_back(Effect(HurtSound(i).name));
  return hurt;
}

std::vector<std::string> SoundBank::EffectNames() const {
  std::vector<std::string> names;
  for (const auto& [name, clip] : effects) names.push_back(name);
  return names;
}

}  // namespace handhold

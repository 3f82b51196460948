// How long start-up spends synthesising the effects and turning the scores into MIDI. Instead:
//   --render DIR            writes every effect as a .wav and every score as a .mid in DIR
//   --mix DIR SECONDS [DB]  plays each track through SDL_mixer and FluidSynth into DIR/*.mix.wav
//   --mix-recorded DIR SECONDS DB RECORDINGS
//                           the same with handhold-prepare's RECORDINGS/<track>.ogg instead of MIDI
// to listen to them or measure them with other tools.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "content/audio/effect_recipes.h"
#include "content/audio/music_scores.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/midi_writer.h"
#include "engine/audio/score_clip.h"
#include "engine/audio/score_parser.h"
#include "engine/audio/synth.h"
#include "engine/audio/wav_encoder.h"
#include "mixer_render.h"

namespace {

void BM_SynthesiseAllEffects(benchmark::State& state) {
  const auto recipes = handhold::AllEffectRecipes();
  engine::Synth synth;
  for (auto _ : state) {
    for (const auto& recipe : recipes) benchmark::DoNotOptimize(synth.Render(recipe));
  }
}
BENCHMARK(BM_SynthesiseAllEffects)->Unit(benchmark::kMillisecond);

void BM_ScoresToMidi(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& score : handhold::MusicScores()) {
      benchmark::DoNotOptimize(engine::WriteMidi(engine::ParseScore(score.text).score));
    }
  }
}
BENCHMARK(BM_ScoresToMidi)->Unit(benchmark::kMicrosecond);

// What starting a track costs the frame it starts on: FluidSynth reads the soundfont per song.
void BM_LoadSong(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::AudioDevice device;
  const auto score = handhold::MusicScores()[0];
  for (auto _ : state) {
    auto clip = engine::ClipFromScore(score.name, score.text);
    benchmark::DoNotOptimize(clip->Music());
  }
}
BENCHMARK(BM_LoadSong)->Unit(benchmark::kMillisecond);

template <typename Bytes>
void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

int Render(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  engine::Synth synth;
  for (const auto& recipe : handhold::AllEffectRecipes()) {
    const auto samples = synth.Render(recipe);
    WriteFile(dir / (recipe.name + ".wav"), engine::EncodeWav(samples, synth.SampleRate(), 1));
  }
  for (const auto& score : handhold::MusicScores()) {
    const auto parsed = engine::ParseScore(score.text);
    for (const auto& error : parsed.errors) {
      std::fprintf(stderr, "%s: %s\n", score.name, engine::FormatScoreError(error).c_str());
    }
    if (!parsed.Ok()) return 1;
    WriteFile(dir / (std::string(score.name) + ".mid"), engine::WriteMidi(parsed.score));
    std::printf("%s: %.1f s\n", score.name, parsed.score.Seconds());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--render") == 0) return Render(argv[2]);
  if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "--mix") == 0) {
    return handhold::RenderMusicThroughMixer(
        argv[2], std::atof(argv[3]), argc == 5 ? static_cast<float>(std::atof(argv[4])) : 0.0f);
  }
  if (argc == 6 && std::strcmp(argv[1], "--mix-recorded") == 0) {
    return handhold::RenderMusicThroughMixer(argv[2], std::atof(argv[3]),
                                             static_cast<float>(std::atof(argv[4])), argv[5]);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// handhold-prepare: draws the game's pictures and records its songs ahead of time, into the
// content folder of a build that has no SVG renderer and no MIDI synthesiser (the web build):
//   handhold-prepare --content src/content --out build/web-content
// writes OUT/art/pictures.pack and OUT/music/<track>.ogg, and prints what it wrote.
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "content/audio/music_scores.h"
#include "engine/audio/score_clip.h"
#include "prepare/art_preparer.h"
#include "prepare/song_recorder.h"

namespace {

constexpr const char* kUsage =
    "usage: handhold-prepare --content DIR --out DIR [--soundfont FILE] [--scale S]\n"
    "                        [--quality Q] [--threads N]\n";

// The two folders have no default and stay empty until given, which is how Parse notices that one
// is missing.
struct Options {
  std::filesystem::path content;
  std::filesystem::path out;
  std::filesystem::path soundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
  handhold::ArtPreparation art;
  float quality = 0.0f;
};

// Each flag takes exactly one value, so a lone last flag, an unknown flag or a number out of range
// fails the whole parse. A flag given twice keeps the later value.
bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 >= argc) return false;
    const char* value = argv[++i];
    char* end = nullptr;
    if (arg == "--content") {
      o.content = value;
    } else if (arg == "--out") {
      o.out = value;
    } else if (arg == "--soundfont") {
      o.soundfont = value;
    } else if (arg == "--scale") {
      o.art.largestScale = std::strtod(value, &end);
      // `end` must reach the end of the text, so "1.6x" is refused. The range is tested as "not
      // inside" because strtod accepts "nan", which fails every comparison and would slip through
      // a test for "outside". The quality below is checked the same way.
      if (*end != '\0' || !(o.art.largestScale > 0 && o.art.largestScale <= 8)) return false;
    } else if (arg == "--quality") {
      o.quality = std::strtof(value, &end);
      if (*end != '\0' || !(o.quality >= -0.1f && o.quality <= 1.0f)) return false;
    } else if (arg == "--threads") {
      o.art.threads = static_cast<int>(std::strtol(value, &end, 10));
      if (*end != '\0' || o.art.threads < 1 || o.art.threads > 64) return false;
    } else {
      return false;
    }
  }
  return !o.content.empty() && !o.out.empty();
}

// Writes beside the target and renames at the end, so a run stopped halfway through the writing
// leaves no cut-off file under the final name. A failure can leave the `.part` file behind; the
// next run truncates it.
bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::path temporary = path;
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  // The scope above has closed the stream, so the file is not renamed while still open here.
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  return !error;
}

}  // namespace

// Pictures come first, then the songs one by one, and the first failure ends the run: 2 for a bad
// command line, 1 when a later step fails. Files already written stay in place.
int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, o)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::error_code error;
  std::filesystem::create_directories(o.out / "art", error);
  std::filesystem::create_directories(o.out / "music", error);
  if (error) {
    spdlog::error("handhold-prepare: cannot make {}: {}", o.out.string(), error.message());
    return 1;
  }

  const auto start = std::chrono::steady_clock::now();
  std::string artError;
  const engine::PreparedArtPack pack =
      handhold::PreparePictures(o.content / "art", o.art, artError);
  // PreparePictures still returns the pictures that did draw, but one failure is enough to stop
  // here, so a pack with gaps is not written.
  if (!artError.empty() || pack.pictures.empty()) {
    spdlog::error("handhold-prepare: {}", artError.empty() ? "no pictures" : artError);
    return 1;
  }
  const std::filesystem::path packFile = o.out / "art" / "pictures.pack";
  if (std::string writeError; !pack.Write(packFile, writeError)) {
    spdlog::error("handhold-prepare: {}", writeError);
    return 1;
  }
  std::printf("%s: %zu pictures, %ju bytes\n", packFile.c_str(), pack.pictures.size(),
              static_cast<std::uintmax_t>(std::filesystem::file_size(packFile)));

  // Each song goes from score text to clip, to MIDI, to samples, to Ogg bytes before the next
  // begins, so only one recording is held in memory at a time.
  for (const handhold::MusicScore& score : handhold::MusicScores()) {
    const auto clip = engine::ClipFromScore(score.name, score.text);
    if (!clip) return 1;  // the score's errors are logged
    std::string recordError;
    const auto recording =
        handhold::RecordSong(clip->MidiBytes(), clip->Seconds(), o.soundfont, recordError);
    if (!recording) {
      spdlog::error("handhold-prepare: {}: {}", score.name, recordError);
      return 1;
    }
    const std::vector<std::uint8_t> ogg = handhold::EncodeOggVorbis(*recording, o.quality);
    const std::filesystem::path songFile = o.out / "music" / (std::string(score.name) + ".ogg");
    // The encoder returns no bytes when it refuses its settings, so this message covers that case
    // too.
    if (ogg.empty() || !WriteFile(songFile, ogg)) {
      spdlog::error("handhold-prepare: {} could not be written", songFile.string());
      return 1;
    }
    // Samples are widened to int, where -32768 has a positive counterpart. A peak of 32768 prints
    // 0.0 dBFS and 16384 prints -6.0; silence counts as a peak of 1 and prints -90.3, since the
    // logarithm of 0 is not finite.
    int peak = 0;
    for (const std::int16_t s : recording->samples) peak = std::max(peak, std::abs(int{s}));
    // A peak at full scale means FluidSynth clipped: the score is too loud for the desktop too.
    std::printf("%s: %.1f s, %zu bytes, peak %.1f dBFS\n", songFile.c_str(), clip->Seconds(),
                ogg.size(), 20 * std::log10(std::max(peak, 1) / 32768.0));
  }
  std::printf("prepared in %.1f s\n",
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  return 0;
}

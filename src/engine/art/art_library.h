// Every picture of the game by name. The game asks for "picture X at W x H"; the library answers
// from memory, else from the disk cache, else draws it (SVG through librsvg, or a procedural
// recipe, or scaled from the sizes prepared ahead of time) and caches it. `Prepare` warms many
// pictures at start-up on worker threads; `Prefetch` hands pictures wanted soon to workers of the
// library's own and returns at once. Main thread only, apart from the workers `Prepare` runs and
// waits for and the prefetch workers.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/art/art_cache.h"
#include "engine/art/art_cache_writer.h"
#include "engine/art/art_prefetcher.h"
#include "engine/art/art_size.h"
#include "engine/art/image.h"
#include "engine/art/prepared_art.h"
#include "engine/art/procedural_art.h"

namespace engine {

struct ArtRequest {
  std::string name;
  ArtSize size;
};

// How the pictures handed out so far were obtained.
struct ArtStats {
  int drawn = 0;       // rasterised or painted (disk cache miss)
  int loaded = 0;      // read from the disk cache
  int memoryHits = 0;  // already in memory
  int failed = 0;      // unknown name, or the picture could not be drawn
};

class ArtLibrary {
 public:
  // Pictures are cached under `cacheDirectory` (the data directory's "cache/art"); an empty path
  // keeps them in memory only.
  explicit ArtLibrary(std::filesystem::path cacheDirectory = {});
  ~ArtLibrary();
  ArtLibrary(const ArtLibrary&) = delete;
  ArtLibrary& operator=(const ArtLibrary&) = delete;

  void AddSvg(std::string name, std::string svg);
  // Every *.svg file under `directory`, named by its path inside it without the extension
  // ("hazards/rock_1"); returns how many were added.
  int AddSvgDirectory(const std::filesystem::path& directory);
  void AddProcedural(std::string name, ProceduralArt art);
  // A picture drawn ahead of time (see prepared_art.h). An SVG of the same name wins.
  void AddPrepared(PreparedPicture picture);
  // Every picture of a pack file; returns how many were added (0, logged, for a bad pack).
  int AddPreparedPack(const std::filesystem::path& file);
  bool Has(std::string_view name) const { return sources.find(name) != sources.end(); }

  // Never null; an empty image (logged) for an unknown name or a picture that failed to draw.
  std::shared_ptr<const Image> Get(std::string_view name, const ArtSize& size);
  // Fetches all requests, so `Get` finds them in memory afterwards: pictures to draw on up to
  // `threads` workers (0: one per core), cached ones on as few as their size warrants.
  void Prepare(const std::vector<ArtRequest>& requests, int threads = 0);
  // Starts fetching the requests on the prefetch workers, in order, and returns at once; a later
  // Get finds them in memory (or waits for one still under way). Pictures already in memory or
  // on the way are left alone.
  void Prefetch(const std::vector<ArtRequest>& requests);
  // Whether Get would answer without fetching: in memory, or fetched by a worker.
  bool IsReady(std::string_view name, const ArtSize& size);
  // Drops the in-memory pictures (for instance once they are textures); the disk cache stays.
  void ForgetImages() { images.clear(); }
  // Drops one picture from memory.
  void Forget(std::string_view name, const ArtSize& size);

  ArtStats Stats() const;
  // Pictures are written to the disk cache on a thread of their own; this waits until everything
  // drawn so far is on disk (the library also does so when it goes).
  void FlushCacheWrites() {
    if (cacheWriter) cacheWriter->Flush();
  }

 private:
  struct Source {
    std::string svg;                                  // for SVG pictures
    std::optional<ProceduralArt> procedural;          // for drawn ones
    std::shared_ptr<const PreparedPicture> prepared;  // for pictures drawn ahead of time
    std::uint64_t contentHash = 0;  // of "svg:" + the text, or "proc:" + the recipe
  };
  struct Slot {
    const Source* source = nullptr;
    ArtKey key;
  };

  struct Job {
    Slot slot;
    std::string_view name;
    ArtSize size;
    std::shared_ptr<const Image> result;
  };

  std::optional<Slot> Find(std::string_view name, const ArtSize& size);
  // Fetches every job, `threads` at a time; the calling thread is one of them.
  void RunJobs(std::vector<Job>& jobs, int threads) const;
  // Disk cache, else draw and store. Safe on worker threads: touches no member but the counters.
  std::shared_ptr<const Image> Fetch(const Source& source, const ArtKey& key,
                                     const ArtSize& size) const;
  Image Draw(const Source& source, const ArtSize& size) const;

  std::optional<ArtCache> cache;
  // Writes what is drawn to the cache; made with it, gone before it (it writes through it).
  std::unique_ptr<ArtCacheWriter> cacheWriter;
  std::map<std::string, Source, std::less<>> sources;
  std::unordered_map<std::uint64_t, std::shared_ptr<const Image>> images;  // by ArtKey hash
  mutable std::atomic<int> drawn{0}, loaded{0}, memoryHits{0}, failed{0};
  // Last: its workers read the members above and stop before they go.
  std::unique_ptr<ArtPrefetcher> prefetcher;
};

}  // namespace engine

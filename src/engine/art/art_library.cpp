/*
 * Resolves a name and size to a cache key and takes the image from the cheapest place that has it:
 * memory, a prefetch worker, the cache writer's pending pictures, the disk, and last a fresh
 * drawing. Get, Prepare and Prefetch all rely on Fetch, which leaves the sources and images maps
 * alone and can therefore run on several threads. Those maps are changed on the calling thread
 * only. A source must be added before it is requested, since Find counts an unknown name as a
 * failure.
 */
#include "engine/art/art_library.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>
#include <unordered_set>

#include "engine/art/hash64.h"
#include "engine/art/svg_rasterizer.h"

namespace engine {

namespace {

constexpr long long kPixelsPerLoadingThread = 2'000'000;

// One shared object stands for every failed picture, so callers test Empty() instead of checking
// for null.
const std::shared_ptr<const Image>& EmptyImage() {
  static const std::shared_ptr<const Image> empty = std::make_shared<const Image>();
  return empty;
}

}  // namespace

ArtLibrary::ArtLibrary(std::filesystem::path cacheDirectory) {
  if (!cacheDirectory.empty()) {
    cache.emplace(std::move(cacheDirectory));
    // Made together with the cache, so Fetch tests only `cache` before using either. The writer
    // keeps a reference to the object inside the optional, which must therefore not be replaced
    // while the writer lives.
    cacheWriter = std::make_unique<ArtCacheWriter>(*cache);
  }
}

ArtLibrary::~ArtLibrary() {
  prefetcher.reset();  // before the sources its fetches read
}

void ArtLibrary::AddSvg(std::string name, std::string svg) {
  Source source;
  // The prefix keeps an SVG text and a recipe with the same characters from sharing a key.
  source.contentHash = Hash64("svg:" + svg);
  SvgRasterizer::Prepare(svg);
  source.svg = std::move(svg);
  // Adding a name again with other text changes its hash, so the next Get misses the old image in
  // memory and fetches the new one.
  sources.insert_or_assign(std::move(name), std::move(source));
}

int ArtLibrary::AddSvgDirectory(const std::filesystem::path& directory) {
  std::error_code error;
  int added = 0;
  // With the error_code overloads a missing directory or a failed step ends the loop instead of
  // throwing; pictures added before that stay in the library.
  for (auto it = std::filesystem::recursive_directory_iterator(directory, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file() || it->path().extension() != ".svg") continue;
    std::ifstream in(it->path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
      spdlog::error("Art picture {} could not be read", it->path().string());
      continue;
    }
    // "hazards/rock_1" for hazards/rock_1.svg: the same on every system.
    std::filesystem::path name = std::filesystem::relative(it->path(), directory);
    name.replace_extension();
    AddSvg(name.generic_string(), std::move(text).str());
    ++added;
  }
  if (error) {
    spdlog::error("Art directory {} could not be read: {}", directory.string(), error.message());
  }
  return added;
}

void ArtLibrary::AddProcedural(std::string name, ProceduralArt art) {
  Source source;
  source.contentHash = Hash64("proc:" + art.recipe);
  source.procedural = std::move(art);
  sources.insert_or_assign(std::move(name), std::move(source));
}

// The SVG wins in either order: one already present makes this return early, and one added later
// replaces this entry in AddSvg.
void ArtLibrary::AddPrepared(PreparedPicture picture) {
  // An SVG of the same name is drawn from its text instead, which is sharper at any size.
  if (auto it = sources.find(picture.name); it != sources.end() && !it->second.svg.empty()) return;
  Source source;
  // Scaled from fixed sizes, the pixels differ a little from the SVG drawn directly: own keys.
  source.contentHash = Hash64(&picture.contentHash, sizeof picture.contentHash, Hash64("prepared"));
  // Copied first, because the next line moves the picture away, name included.
  std::string name = picture.name;
  // Shared, so the copy of a source that Prefetch makes for each request does not duplicate the
  // prepared picture.
  source.prepared = std::make_shared<const PreparedPicture>(std::move(picture));
  sources.insert_or_assign(std::move(name), std::move(source));
}

int ArtLibrary::AddPreparedPack(const std::filesystem::path& file) {
  PreparedArtPack pack;
  std::string error;
  if (!pack.Read(file, error)) {
    spdlog::error("Art pack not loaded: {}", error);
    return 0;
  }
  const int added = static_cast<int>(pack.pictures.size());
  for (PreparedPicture& picture : pack.pictures) AddPrepared(std::move(picture));
  return added;
}

std::optional<ArtLibrary::Slot> ArtLibrary::Find(std::string_view name, const ArtSize& size) {
  const auto it = sources.find(name);
  if (it == sources.end()) {
    spdlog::error("Art picture \"{}\" is not in the library; add it before asking for it", name);
    ++failed;
    return std::nullopt;
  }
  // The pointer stays valid while other names are added, because std::map does not move its nodes;
  // adding the same name again overwrites what it points to.
  return Slot{&it->second, ArtKey::ForHash(it->second.contentHash, size)};
}

std::shared_ptr<const Image> ArtLibrary::Get(std::string_view name, const ArtSize& size) {
  const std::optional<Slot> slot = Find(name, size);
  if (!slot) return EmptyImage();
  if (const auto it = images.find(slot->key.hash); it != images.end()) {
    ++memoryHits;
    return it->second;
  }
  // Wait does not return null here: a key known to the prefetcher leaves it only through
  // TakeIfDone or Wait, and both are called on this same thread.
  std::shared_ptr<const Image> image = prefetcher && prefetcher->Has(slot->key.hash)
                                           ? prefetcher->Wait(slot->key.hash)
                                           : Fetch(*slot->source, slot->key, size);
  // A failure is not kept in memory here, so the next Get tries again.
  if (image->Empty()) {
    spdlog::error("Art picture \"{}\" could not be drawn at {}", name, size.Key());
    return image;
  }
  images.emplace(slot->key.hash, image);
  return image;
}

void ArtLibrary::Prefetch(const std::vector<ArtRequest>& requests) {
  if (!prefetcher) {
    // Two workers: enough to stay ahead of a climber, leaving the other cores to the game.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // One core gives max(1, 0) = 1 worker, two cores give 1, and eight give 2.
    prefetcher = std::make_unique<ArtPrefetcher>(std::clamp(cores - 1, 1, 2));
  }
  for (const ArtRequest& request : requests) {
    const std::optional<Slot> slot = Find(request.name, request.size);
    // Only memory is checked here; ArtPrefetcher::Add itself ignores a key that is queued, running
    // or finished.
    if (!slot || images.contains(slot->key.hash)) continue;
    // The fetch keeps its own copy of the source: the game may add pictures meanwhile.
    prefetcher->Add(slot->key.hash, [this, source = *slot->source, key = slot->key,
                                     size = request.size] { return Fetch(source, key, size); });
  }
}

// Looks the name up without Find, so polling for an unknown picture neither logs nor raises the
// failure count. A finished prefetch is moved into images on the way, where the next Get finds it.
bool ArtLibrary::IsReady(std::string_view name, const ArtSize& size) {
  const auto it = sources.find(name);
  if (it == sources.end()) return false;
  const ArtKey key = ArtKey::ForHash(it->second.contentHash, size);
  if (images.contains(key.hash)) return true;
  if (!prefetcher) return false;
  std::shared_ptr<const Image> image = prefetcher->TakeIfDone(key.hash);
  if (!image) return false;
  // A picture that failed stays as the empty one, so nobody fetches it again and again.
  if (image->Empty())
    spdlog::error("Art picture \"{}\" could not be drawn at {}", name, size.Key());
  images.emplace(key.hash, std::move(image));
  return true;
}

void ArtLibrary::Forget(std::string_view name, const ArtSize& size) {
  if (const auto it = sources.find(name); it != sources.end()) {
    images.erase(ArtKey::ForHash(it->second.contentHash, size).hash);
  }
}

void ArtLibrary::Prepare(const std::vector<ArtRequest>& requests, int threads) {
  std::vector<Job> cached, drawn;
  std::unordered_set<std::uint64_t> seen;
  for (const ArtRequest& request : requests) {
    const std::optional<Slot> slot = Find(request.name, request.size);
    // `seen` drops repeated requests, so two jobs never fetch the same key.
    if (!slot || images.contains(slot->key.hash) || !seen.insert(slot->key.hash).second) continue;
    std::error_code ignored;
    // This only sorts the job into a batch. If the file turns out to be damaged, Fetch draws the
    // picture within the loading batch.
    const bool onDisk = cache && std::filesystem::exists(cache->PathFor(slot->key), ignored);
    (onDisk ? cached : drawn).push_back({*slot, request.name, request.size, nullptr});
  }
  // hardware_concurrency may return 0 when the count is unknown, hence the minimum of 1.
  if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  // Loading is cheap per pixel: a thread pays for itself only on megapixels (measured in
  // bench_art: forty sprites load faster on one thread than on sixteen).
  long long cachedPixels = 0;
  for (const Job& job : cached)
    cachedPixels += static_cast<long long>(job.size.width) * job.size.height;
  // Whole division, then at least 1 and at most `threads`: 900,000 pixels give 1 thread and
  // 5,000,000 give 2.
  RunJobs(cached, static_cast<int>(
                      std::clamp<long long>(cachedPixels / kPixelsPerLoadingThread, 1, threads)));
  RunJobs(drawn, threads);
  // The workers fill only Job::result. Both batches have been joined by now, so images can be
  // changed without a lock.
  for (std::vector<Job>* jobs : {&cached, &drawn}) {
    for (Job& job : *jobs) {
      if (job.result->Empty()) {
        spdlog::error("Art picture \"{}\" could not be drawn at {}", job.name, job.size.Key());
        continue;
      }
      images.emplace(job.slot.key.hash, std::move(job.result));
    }
  }
}

void ArtLibrary::RunJobs(std::vector<Job>& jobs, int threads) const {
  if (jobs.empty()) return;
  // Biggest first, so one full-screen picture left for last does not keep the others waiting.
  std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
    // Widened before multiplying, since the product of two large sides can overflow an int.
    return static_cast<long long>(a.size.width) * a.size.height >
           static_cast<long long>(b.size.width) * b.size.height;
  });
  // Never more threads than jobs; the early return for an empty list keeps the upper bound at 1 or
  // more.
  threads = std::clamp<int>(threads, 1, static_cast<int>(jobs.size()));
  std::atomic<size_t> next{0};
  auto work = [&] {
    // fetch_add hands each index to one thread only, so no two write the same result. With three
    // jobs and two threads, whichever finishes first takes index 2.
    for (size_t i; (i = next.fetch_add(1)) < jobs.size();) {
      jobs[i].result = Fetch(*jobs[i].slot.source, jobs[i].slot.key, jobs[i].size);
    }
  };
  // Declared after `next` and `work`, so it is destroyed first: the jthread destructors join
  // before the variables the threads use go away.
  std::vector<std::jthread> workers;
  for (int t = 1; t < threads; ++t) workers.emplace_back(work);
  work();
}

std::shared_ptr<const Image> ArtLibrary::Fetch(const Source& source, const ArtKey& key,
                                               const ArtSize& size) const {
  if (cache) {
    // Drawn a moment ago and still on its way to the disk: as good as loaded from it.
    if (std::shared_ptr<const Image> pending = cacheWriter->Pending(key)) {
      ++loaded;
      return pending;
    }
    // Asked after Pending on purpose: the writer drops a picture only once its Store has returned,
    // so a picture that has just left the writer is already on disk if the write succeeded.
    if (std::optional<Image> stored = cache->Load(key)) {
      ++loaded;
      return std::make_shared<const Image>(std::move(*stored));
    }
  }
  Image image = Draw(source, size);
  // A failed drawing never reaches the writer, so the disk cache holds no trace of it and a later
  // fetch tries again.
  if (image.Empty()) {
    ++failed;
    return EmptyImage();
  }
  ++drawn;
  auto drawnImage = std::make_shared<const Image>(std::move(image));
  if (cache) cacheWriter->Add(key, drawnImage);
  return drawnImage;
}

Image ArtLibrary::Draw(const Source& source, const ArtSize& size) const {
  if (source.prepared) return source.prepared->Draw(size);
  if (!source.procedural) return SvgRasterizer::Rasterize(source.svg, size);
  int width = 0, height = 0;
  size.Resolve(source.procedural->aspect, width, height);
  return source.procedural->draw(width, height);
}

ArtStats ArtLibrary::Stats() const {
  // The counters are read one after another, so while prefetch workers run the four values may
  // belong to slightly different moments.
  return ArtStats{drawn.load(), loaded.load(), memoryHits.load(), failed.load()};
}

}  // namespace engine

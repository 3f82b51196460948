/*
 * Collects the text of every SVG file under a folder into jobs, then rasterises each one at
 * falling sizes into packed levels. The walk and the reading run on the calling thread; the
 * drawing is shared between threads that take job numbers from one atomic counter, so no two of
 * them touch the same job. The results are gathered in name order once the threads have joined.
 */
#include "prepare/art_preparer.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/art/hash64.h"
#include "engine/art/svg_rasterizer.h"

namespace handhold {

namespace {

struct Job {
  std::string name;
  std::string svg;
  engine::PreparedPicture picture;
  bool ok = false;
};

// An early return leaves `ok` false, so a picture that fails partway is dropped whole, with the
// levels it already has.
void Prepare(Job& job, const ArtPreparation& how) {
  const engine::SvgRasterizer svg(job.svg);
  if (!svg.Ok() || svg.NaturalWidth() <= 0 || svg.NaturalHeight() <= 0) return;
  engine::PreparedPicture& p = job.picture;
  p.name = job.name;
  // The key the art library gives the SVG text itself.
  p.contentHash = engine::Hash64("svg:" + job.svg);
  p.naturalWidth = svg.NaturalWidth();
  p.naturalHeight = svg.NaturalHeight();
  double scale = how.largestScale;
  // A 100 x 200 picture at scale 1.6, step 4 and smallest side 32 gives 160 x 320, 40 x 80 and 10
  // x 20, then stops because 20 <= 32. The step must be above 1, or the sides would never shrink
  // to the limit.
  for (;;) {
    const int width = std::max(1, static_cast<int>(std::lround(p.naturalWidth * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(p.naturalHeight * scale)));
    // Each size drawn from the SVG itself, so small ones are as crisp as large ones.
    const engine::Image image = svg.Rasterize({width, height, engine::Fit::Stretch});
    if (image.Empty()) return;
    p.levels.push_back(engine::PreparedLevel::Pack(image));
    if (p.levels.back().packed.empty()) return;
    if (std::max(width, height) <= how.smallestSide) break;
    scale /= how.ladderStep;
  }
  job.ok = true;
}

}  // namespace

engine::PreparedArtPack PreparePictures(const std::filesystem::path& artDirectory,
                                        const ArtPreparation& how, std::string& error) {
  std::vector<Job> jobs;
  std::error_code walkError;
  for (auto it = std::filesystem::recursive_directory_iterator(artDirectory, walkError);
       !walkError && it != std::filesystem::recursive_directory_iterator();
       it.increment(walkError)) {
    if (!it->is_regular_file() || it->path().extension() != ".svg") continue;
    std::ifstream in(it->path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::filesystem::path name = std::filesystem::relative(it->path(), artDirectory);
    name.replace_extension();
    jobs.push_back({name.generic_string(), std::move(text).str(), {}, false});
  }
  if (walkError) error = artDirectory.string() + ": " + walkError.message();
  // The same pack for the same pictures, whatever order the folder lists them in.
  std::ranges::sort(jobs, {}, &Job::name);

  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next.fetch_add(1)) < jobs.size();) Prepare(jobs[i], how);
  };
  {
    // The calling thread works too, so `threads` of 4 starts three workers. They join when this
    // scope closes, which must happen before the jobs are read below.
    std::vector<std::jthread> workers;
    for (int t = 1; t < std::max(1, how.threads); ++t) workers.emplace_back(work);
    work();
  }

  engine::PreparedArtPack pack;
  for (Job& job : jobs) {
    if (!job.ok) {
      spdlog::error("handhold-prepare: picture {} did not draw", job.name);
      if (error.empty()) error = "picture " + job.name + " did not draw";
      continue;
    }
    pack.pictures.push_back(std::move(job.picture));
  }
  return pack;
}

}  // namespace handhold

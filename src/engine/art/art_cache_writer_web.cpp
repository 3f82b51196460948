// The browser's ArtCacheWriter keeps nothing: the page's cache folder is memory too, so a written
// picture would only be a second, compressed copy in memory, and the browser draws a picture
// again in about the time reading it back would take. The page has no thread to write on either.
#include "engine/art/art_cache_writer.h"

namespace engine {

ArtCacheWriter::~ArtCacheWriter() = default;

void ArtCacheWriter::Add(const ArtKey&, std::shared_ptr<const Image>) {}

std::shared_ptr<const Image> ArtCacheWriter::Pending(const ArtKey&) const {
  return nullptr;
}

void ArtCacheWriter::Flush() {}

void ArtCacheWriter::Work(std::stop_token) {}

}  // namespace engine

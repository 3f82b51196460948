// The art library's pictures as textures of one renderer: "picture X at W x H" is uploaded the
// first time it is asked for and found by its key afterwards, so game code can ask every frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/art/art_library.h"
#include "engine/render/texture_handle.h"

namespace engine {

class TextureStore;

class ArtTextures {
 public:
  ArtTextures(ArtLibrary& library, TextureStore& store) : library(library), store(store) {}

  // Invalid (the reason logged by the library) when the picture cannot be had.
  TextureHandle Get(std::string_view name, const ArtSize& size);
  // The texture when it is resident, or when the library holds its picture and an upload is
  // allowed (`mayUpload`): it is uploaded and the library's copy dropped. Invalid otherwise.
  TextureHandle GetIfReady(std::string_view name, const ArtSize& size, bool mayUpload);
  // Draws or loads every request on worker threads, then uploads them on this thread (textures
  // belong to the renderer's thread); the start-up path.
  void Prepare(const std::vector<ArtRequest>& requests, int threads = 0);
  // The texture store's key of a picture: "art:hazards/rock_1@156x156:inside".
  static std::string KeyOf(std::string_view name, const ArtSize& size);
  TextureStore& Store() { return store; }

 private:
  ArtLibrary& library;
  TextureStore& store;
};

}  // namespace engine

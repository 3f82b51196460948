// BackgroundPicture: one picture a background piece can show, by its art name; its texture is
// made the first time a piece shows it (none without a renderer).
#pragma once

#include <string>

#include "engine/render/texture_handle.h"

namespace handhold {

struct BackgroundPicture {
  std::string name;  // "backgrounds/background_dirt_1"
  engine::TextureHandle texture;
};

}  // namespace handhold

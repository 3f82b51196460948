// The gust's mote: one short horizontal streak of air centred in a square picture, since
// particles are drawn square and unturned. White with a faint blue edge, as the gust picture.
#pragma once

namespace engine {
class ArtLibrary;
}

namespace handhold {

struct GustArt {
  static constexpr const char* kName = "mountain/gust_mote";
};

// Adds the picture to the library, once.
void AddGustArt(engine::ArtLibrary& library);

}  // namespace handhold

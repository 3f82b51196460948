// Edge colour bleeding for straight-alpha pictures. Fully transparent pixels usually carry black
// (or any) colour; linear filtering mixes that colour into the visible edge and draws a dark
// fringe. Giving each transparent pixel next to a visible one the average colour of its visible
// neighbours (alpha stays 0) removes the fringe without premultiplying, which SDL's software
// renderer cannot blend.
#pragma once

#include "engine/art/image.h"

namespace engine {

void BleedTransparentEdges(Image& image);

}  // namespace engine

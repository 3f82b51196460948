// Edge colour bleeding for straight-alpha pictures. Fully transparent pixels usually carry black
// (or any) colour; linear filtering mixes that colour into the visible edge and draws a dark
// fringe. Giving each transparent pixel next to a visible one the average colour of its visible
// neighbours (alpha stays 0) removes the fringe without premultiplying, which SDL's software
// renderer cannot blend.
#pragma once

#include <cstdint>

#include "engine/art/image.h"

namespace engine {

// The smallest rectangle holding every pixel with some alpha, as [x0, x1) x [y0, y1); empty
// (all zero) for a picture with none.
struct VisibleArea {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

void BleedTransparentEdges(Image& image);

// The same bleeding written into `argb` (the picture's pixels as ARGB8888, same size, which the
// caller has already filled), reading the untouched `source`. Only pixels within one of
// `visible` can take a colour, so only those are looked at: sprites carry wide empty margins.
void BleedTransparentEdgesInto(const Image& source, const VisibleArea& visible,
                               std::uint32_t* argb);

}  // namespace engine

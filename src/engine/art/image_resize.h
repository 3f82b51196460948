// Scales a picture to an exact pixel size, for pictures drawn ahead of time at fixed sizes. Works
// on premultiplied colour, so transparent pixels never bleed their colour into an outline:
// shrinking averages the area each new pixel covers, growing interpolates linearly.
#pragma once

#include "engine/art/image.h"

namespace engine {

// `width` x `height` (each at least 1) from `source`; empty for an empty source.
Image ResizeImage(const Image& source, int width, int height);

}  // namespace engine

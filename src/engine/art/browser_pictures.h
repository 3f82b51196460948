// The browser build decodes SVG pictures in the background (svg_rasterizer_web.cpp); a picture
// asked for before its decoding ends could not be drawn, so the frame loop holds the ticks while
// any is under way.
#pragma once

namespace engine {

// Pictures added and still being decoded by the browser; only the web build has it.
int PendingBrowserPictures();

}  // namespace engine

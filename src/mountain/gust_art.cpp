/*
 * Registers the mote's vector picture under GustArt::kName, unless the library already has one by
 * that name.
 */
#include "mountain/gust_art.h"

#include "engine/art/art_library.h"

namespace handhold {

namespace {

// The wider blue line comes first, so the white one over it leaves a rim of 3 units.
constexpr const char* kGustMoteSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
<g fill="none" stroke-linecap="round">
<path d="M10 50H90" stroke="#7FC8E8" stroke-opacity=".55" stroke-width="13"/>
<path d="M10 50H90" stroke="#FFFFFF" stroke-width="7"/>
<path d="M30 36H62" stroke="#FFFFFF" stroke-opacity=".7" stroke-width="4"/>
</g>
</svg>)svg";

}  // namespace

void AddGustArt(engine::ArtLibrary& library) {
  if (!library.Has(GustArt::kName)) library.AddSvg(GustArt::kName, kGustMoteSvg);
}

}  // namespace handhold

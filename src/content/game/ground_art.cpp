/*
 * Holds the ground picture as SVG text and puts it in the art library under GroundArt::kName. The
 * drawing is 900 by 300 units, which at 100 to a world unit gives the 9 by 3 of kWidth and
 * kHeight, so the drawing and those constants must change together. Its contents are shifted down
 * by 18 to leave room for the grass blades, whose tips then lie at 20. The same shift carries the
 * soil down to 308, past the bottom edge, so no empty strip shows there.
 */
#include "content/game/ground_art.h"

#include "engine/art/art_library.h"

namespace handhold {

namespace {

// 100 picture units per world unit; the bumps repeat every 150 so the strip tiles at 900.
constexpr const char* kGroundSvg =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="900" height="300" viewBox="0 0 900 300">
<g transform="translate(0 18)">
<rect x="0" y="40" width="900" height="250" fill="#7A5234"/>
<path d="M0 175 Q 112.5 157 225 175 Q 337.5 157 450 175 Q 562.5 157 675 175 Q 787.5 157 900 175 L 900 290 L 0 290 Z" fill="#6A4529"/>
<path d="M0 250 Q 150.0 236 300 250 Q 450.0 236 600 250 Q 750.0 236 900 250 L 900 290 L 0 290 Z" fill="#573822"/>
<ellipse cx="90" cy="140" rx="26" ry="16" fill="#A57A52" stroke="#2B2B2B" stroke-width="4"/><ellipse cx="83.5" cy="134.4" rx="11.7" ry="4.8" fill="#FFFFFF" fill-opacity="0.25"/><path d="M 69.2 144.8 Q 90 157.6 110.8 144.8" fill="none" stroke="#000000" stroke-opacity="0.18" stroke-width="5"/><ellipse cx="300" cy="210" rx="34" ry="20" fill="#A57A52" stroke="#2B2B2B" stroke-width="4"/><ellipse cx="291.5" cy="203.0" rx="15.3" ry="6.0" fill="#FFFFFF" fill-opacity="0.25"/><path d="M 272.8 216.0 Q 300 232.0 327.2 216.0" fill="none" stroke="#000000" stroke-opacity="0.18" stroke-width="5"/><ellipse cx="520" cy="130" rx="20" ry="13" fill="#A57A52" stroke="#2B2B2B" stroke-width="4"/><ellipse cx="515.0" cy="125.5" rx="9.0" ry="3.9" fill="#FFFFFF" fill-opacity="0.25"/><path d="M 504.0 133.9 Q 520 144.3 536.0 133.9" fill="none" stroke="#000000" stroke-opacity="0.18" stroke-width="5"/><ellipse cx="700" cy="230" rx="30" ry="18" fill="#A57A52" stroke="#2B2B2B" stroke-width="4"/><ellipse cx="692.5" cy="223.7" rx="13.5" ry="5.4" fill="#FFFFFF" fill-opacity="0.25"/><path d="M 676.0 235.4 Q 700 249.8 724.0 235.4" fill="none" stroke="#000000" stroke-opacity="0.18" stroke-width="5"/><ellipse cx="830" cy="150" rx="18" ry="12" fill="#A57A52" stroke="#2B2B2B" stroke-width="4"/><ellipse cx="825.5" cy="145.8" rx="8.1" ry="3.6" fill="#FFFFFF" fill-opacity="0.25"/><path d="M 815.6 153.6 Q 830 163.2 844.4 153.6" fill="none" stroke="#000000" stroke-opacity="0.18" stroke-width="5"/><ellipse cx="420" cy="275" rx="24" ry="14" fill="#A57A52" stroke="#2B2B2B" stroke-width="4"/><ellipse cx="414.0" cy="270.1" rx="10.8" ry="4.2" fill="#FFFFFF" fill-opacity="0.25"/><path d="M 400.8 279.2 Q 420 290.4 439.2 279.2" fill="none" stroke="#000000" stroke-opacity="0.18" stroke-width="5"/><ellipse cx="180" cy="265" rx="20" ry="12" fill="#A57A52" stroke="#2B2B2B" stroke-width="4"/><ellipse cx="175.0" cy="260.8" rx="9.0" ry="3.6" fill="#FFFFFF" fill-opacity="0.25"/><path d="M 164.0 268.6 Q 180 278.2 196.0 268.6" fill="none" stroke="#000000" stroke-opacity="0.18" stroke-width="5"/><ellipse cx="620" cy="180" rx="14" ry="9" fill="#A57A52" stroke="#2B2B2B" stroke-width="4"/><ellipse cx="616.5" cy="176.8" rx="6.3" ry="2.7" fill="#FFFFFF" fill-opacity="0.25"/><path d="M 608.8 182.7 Q 620 189.9 631.2 182.7" fill="none" stroke="#000000" stroke-opacity="0.18" stroke-width="5"/>
<path d="M0 44 Q 75.0 10 150 44 Q 225.0 10 300 44 Q 375.0 10 450 44 Q 525.0 10 600 44 Q 675.0 10 750 44 Q 825.0 10 900 44 L 900 78 L 900 78 L 875 98 L 850 78 L 825 90 L 800 78 L 775 90 L 750 78 L 725 98 L 700 78 L 675 90 L 650 78 L 625 90 L 600 78 L 575 98 L 550 78 L 525 90 L 500 78 L 475 90 L 450 78 L 425 98 L 400 78 L 375 90 L 350 78 L 325 90 L 300 78 L 275 98 L 250 78 L 225 90 L 200 78 L 175 90 L 150 78 L 125 98 L 100 78 L 75 90 L 50 78 L 25 90 L 0 78 Z" fill="#6DBE45"/>
<path d="M0 44 Q 75.0 10 150 44 Q 225.0 10 300 44 Q 375.0 10 450 44 Q 525.0 10 600 44 Q 675.0 10 750 44 Q 825.0 10 900 44 " fill="none" stroke="#8ED45F" stroke-width="10" transform="translate(0 8)" stroke-linecap="butt"/>
<path d="M 900 78 L 900 78 L 875 98 L 850 78 L 825 90 L 800 78 L 775 90 L 750 78 L 725 98 L 700 78 L 675 90 L 650 78 L 625 90 L 600 78 L 575 98 L 550 78 L 525 90 L 500 78 L 475 90 L 450 78 L 425 98 L 400 78 L 375 90 L 350 78 L 325 90 L 300 78 L 275 98 L 250 78 L 225 90 L 200 78 L 175 90 L 150 78 L 125 98 L 100 78 L 75 90 L 50 78 L 25 90 L 0 78" fill="none" stroke="#2B2B2B" stroke-width="4" stroke-linejoin="round"/>
<path d="M0 44 Q 75.0 10 150 44 Q 225.0 10 300 44 Q 375.0 10 450 44 Q 525.0 10 600 44 Q 675.0 10 750 44 Q 825.0 10 900 44 " fill="none" stroke="#2B2B2B" stroke-width="4" stroke-linejoin="round"/>
<path d="M 46 36 L 52 8 L 58 32 L 64 2 L 69 32 L 76 12 L 80 36 Z" fill="#7CCB4F" stroke="#2B2B2B" stroke-width="3.5" stroke-linejoin="round"/><path d="M 246 36 L 252 8 L 258 32 L 264 2 L 269 32 L 276 12 L 280 36 Z" fill="#7CCB4F" stroke="#2B2B2B" stroke-width="3.5" stroke-linejoin="round"/><path d="M 396 36 L 402 8 L 408 32 L 414 2 L 419 32 L 426 12 L 430 36 Z" fill="#7CCB4F" stroke="#2B2B2B" stroke-width="3.5" stroke-linejoin="round"/><path d="M 596 36 L 602 8 L 608 32 L 614 2 L 619 32 L 626 12 L 630 36 Z" fill="#7CCB4F" stroke="#2B2B2B" stroke-width="3.5" stroke-linejoin="round"/><path d="M 776 36 L 782 8 L 788 32 L 794 2 L 799 32 L 806 12 L 810 36 Z" fill="#7CCB4F" stroke="#2B2B2B" stroke-width="3.5" stroke-linejoin="round"/>
</g>
</svg>)svg";

}  // namespace

// Pieces stand side by side, so whatever touches the drawing's left edge must meet the right edge
// at the same height. The soil bands start and end at 175 and 250, the grass at 44 and its fringe
// at 78, with repeats of 225, 300 and 150 units, which all divide 900. Stones and blades keep
// inside the edges, from about 44 to 850, so none is cut at a seam. The shifted grass edge swings
// between 62 and 45, so kGrassLineDepth, 50 of these units, falls within the wave.
void AddGroundArt(engine::ArtLibrary& library) {
  // The test by name makes repeat calls do nothing: StartContent adds the picture before the first
  // scene, and AddGround calls this again each time it lays the ground. A picture already held
  // under the name is kept, so changed SVG text is not taken up by a library that has the old one.
  if (!library.Has(GroundArt::kName)) library.AddSvg(GroundArt::kName, kGroundSvg);
}

}  // namespace handhold

// The look every screen shares: the palette of the art direction and the sizes of the common
// pieces, in reference pixels of the 1080 x 1920 canvas.
#pragma once

#include "engine/render/color.h"

namespace handhold::screen_style {

inline constexpr engine::Color kPanel = engine::Color::FromHex(0x2F3B4C);
inline constexpr engine::Color kText = engine::Color::FromHex(0xFFFFFF);
inline constexpr engine::Color kAccent = engine::Color::FromHex(0xFFD71E);
inline constexpr engine::Color kOutline = engine::Color::FromHex(0x2B2B2B);
inline constexpr engine::Color kMutedText = engine::Color::FromHex(0xB8C4D6);
inline constexpr engine::Color kGood = engine::Color::FromHex(0x5CC96B);
inline constexpr engine::Color kBad = engine::Color::FromHex(0xE8505B);

// Authored sizes of the nine-slice pictures and their corners.
inline constexpr float kButtonArtWidth = 480;
inline constexpr float kButtonArtHeight = 140;
inline constexpr float kButtonCorner = 48;
inline constexpr float kPanelArtWidth = 600;
inline constexpr float kPanelArtHeight = 800;
inline constexpr float kPanelCorner = 60;

inline constexpr float kHeadingSize = 68;
inline constexpr float kBodySize = 46;
inline constexpr float kButtonTextSize = 54;
inline constexpr float kTextOutline = 4;
// Pressed buttons push their label down by this much.
inline constexpr float kButtonDepression = -6;

// Canvas sorting: managed screens, then pop-ups (errors 100 above), then the loading cover.
inline constexpr int kScreensSortingOrder = 100;
inline constexpr int kPopupSortingOrder = 20000;

}  // namespace handhold::screen_style

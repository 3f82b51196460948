/*
 * Masks a picture to a pie slice by scaling each pixel's alpha. PrepareAngles stores, per pixel,
 * its angle from the start and the length of the circle through it, and Get compares the angles
 * with the amount, uploads the result and returns the handle. Angles are redone only for a new
 * source, origin or direction, the mask also for a new amount or a lost texture.
 */
#include "engine/ui/radial_fill_texture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture_store.h"

namespace engine {

namespace {
constexpr float kTurn = 6.28318530718f;

float StartAngle(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Bottom:
      return -kTurn / 4;
    case FillOrigin::Right:
      return 0;
    case FillOrigin::Left:
      return kTurn / 2;
    case FillOrigin::Top:
    default:
      return kTurn / 4;
  }
}
}  // namespace

void RadialFillTexture::PrepareAngles(const Image& source, FillOrigin origin, bool clockwise) {
  const size_t count = static_cast<size_t>(source.width) * source.height;
  turn_.resize(count);
  circle_.resize(count);
  const float start = StartAngle(origin);
  const float cx = source.width / 2.0f, cy = source.height / 2.0f;
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      // Rows run downwards in the image; angles are taken with y up.
      const float dx = x + 0.5f - cx, dy = cy - (y + 0.5f);
      float a = clockwise ? start - std::atan2(dy, dx) : std::atan2(dy, dx) - start;
      // The difference of two angles can fall outside one turn, so it is wrapped into it. From Top
      // clockwise, a pixel straight to the right gets a quarter turn, 0.25.
      a = std::fmod(a, kTurn);
      if (a < 0) a += kTurn;
      const size_t i = static_cast<size_t>(y) * source.width + x;
      turn_[i] = a / kTurn;
      circle_[i] = kTurn * std::sqrt(dx * dx + dy * dy);
    }
  }
}

TextureHandle RadialFillTexture::Get(TextureStore& store,
                                     const std::shared_ptr<const Image>& source, float amount,
                                     FillOrigin origin, bool clockwise) {
  if (!source || source->Empty()) return {};
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0) return {};
  // Images are compared by pointer, not by content; holding the shared_ptr in source_ keeps that
  // address from being reused by another image.
  const bool newShape = source != source_ || origin != origin_ || clockwise != clockwise_;
  if (newShape) {
    PrepareAngles(*source, origin, clockwise);
    source_ = source;
    origin_ = origin;
    clockwise_ = clockwise;
  }
  // The store is asked as well, since it may no longer hold the texture under this handle.
  if (!newShape && amount == amount_ && &store == store_ && store.Get(handle_)) return handle_;
  // Masking starts from a fresh copy because alpha is multiplied in place; reusing the last result
  // would compound the fades and could never bring pixels back.
  masked_ = *source;
  const size_t count = turn_.size();
  for (size_t i = 0; i < count; ++i) {
    // A pixel wide soft edge on both sides of the slice, measured along its circle.
    const float inside = std::clamp((amount - turn_[i]) * circle_[i] + 0.5f, 0.0f, 1.0f);
    const float pastStart = std::clamp(turn_[i] * circle_[i] + 0.5f, 0.0f, 1.0f);
    // On a circle of 100 pixels with amount 0.5, a pixel at turn 0.495 keeps all its alpha, at 0.5
    // half, at 0.505 none. A full amount bypasses both edges, which would otherwise leave a faint
    // seam at the start.
    const float keep = amount >= 1 ? 1.0f : inside * pastStart;
    std::uint8_t& alpha = masked_.rgba[i * 4 + 3];
    alpha = static_cast<std::uint8_t>(std::lround(alpha * keep));
  }
  handle_ = store.Create(masked_, key_);
  store_ = &store;
  amount_ = amount;
  return handle_;
}

void RadialFillTexture::Release(TextureStore& store) {
  if (&store != store_) return;
  store.Release(handle_);
  handle_ = {};
  store_ = nullptr;
  // Get clamps amounts to 0..1, so -1 matches none. The angles stay, so a later Get for the same
  // shape only rebuilds the mask.
  amount_ = -1;
}

}  // namespace engine

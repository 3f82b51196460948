// RadialFillTexture: a picture with only a pie slice of it visible, as a texture. A slice is not
// a rectangle, so it cannot be cut out by texture coordinates; instead the picture's pixels are
// masked once per change of the amount (the angle of every pixel is worked out once per picture)
// and uploaded in place under one key, so a countdown badge costs one small upload per frame it
// changes and no texture churn.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/art/image.h"
#include "engine/render/texture_handle.h"

namespace engine {

class TextureStore;

// Where a fill starts: the direction from the centre (radial) or the edge (linear fills).
enum class FillOrigin { Bottom, Right, Top, Left };

class RadialFillTexture {
 public:
  // Textures are stored under this key, replaced in place as the amount changes.
  explicit RadialFillTexture(std::string key) : key_(std::move(key)) {}

  // The texture of `source` showing `amount` (0..1) of a full turn from `origin`. Invalid when
  // nothing is visible.
  TextureHandle Get(TextureStore& store, const std::shared_ptr<const Image>& source, float amount,
                    FillOrigin origin, bool clockwise);

  // Releases the texture if it lives in that store (the one still attached).
  void Release(TextureStore& store);
  // The masked pixels, as uploaded (for tests).
  const Image& Masked() const { return masked_; }

 private:
  void PrepareAngles(const Image& source, FillOrigin origin, bool clockwise);

  std::string key_;
  std::shared_ptr<const Image> source_;
  FillOrigin origin_ = FillOrigin::Top;
  bool clockwise_ = true;
  float amount_ = -1;
  const TextureStore* store_ = nullptr;
  TextureHandle handle_;
  std::vector<float> turn_;    // per pixel: fraction of a turn from the origin direction
  std::vector<float> circle_;  // per pixel: the circumference through it, pixels
  Image masked_;
};

}  // namespace engine

// Seeded value noise on a lattice that wraps, so textures made from it tile in x and y. The same
// seed gives the same noise on every machine: integer hashing and plain float arithmetic only.
#pragma once

#include <cstdint>

namespace engine {

class ValueNoise {
 public:
  // Noise that repeats every `periodX` by `periodY` lattice cells (each at least 1).
  ValueNoise(std::uint32_t seed, int periodX, int periodY);

  // Smooth noise in [0, 1] at lattice coordinates (x, y).
  float At(float x, float y) const { return Octave(x, y, 0); }
  // `octaves` layers, each at twice the frequency and `persistence` times the weight of the one
  // before, normalised to [0, 1]. Still repeats every period: each octave's period divides it.
  float Fractal(float x, float y, int octaves, float persistence) const;

 private:
  float Octave(float x, float y, int octave) const;
  float Lattice(int ix, int iy, int octave) const;

  std::uint32_t seed;
  int periodX;
  int periodY;
};

}  // namespace engine

// Seeded value noise on a lattice that wraps, so textures made from it tile in x and y. The same
// seed gives the same noise on every machine: integer hashing and plain float arithmetic only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class ValueNoise {
 public:
  // Noise that repeats every `periodX` by `periodY` lattice cells (each at least 1). The lattices
  // of the first `tabledOctaves` octaves are computed up front, which makes sampling them several
  // times faster; deeper octaves hash on the fly and give the same values.
  ValueNoise(std::uint32_t seed, int periodX, int periodY, int tabledOctaves = 1);

  // Smooth noise in [0, 1] at lattice coordinates (x, y).
  float At(float x, float y) const { return Octave(x, y, 0); }
  // `octaves` layers, each at twice the frequency and `persistence` times the weight of the one
  // before, normalised to [0, 1]. Still repeats every period: each octave's period divides it.
  float Fractal(float x, float y, int octaves, float persistence) const;
  // Fractal() at the `count` points (x0 + i * dx, y), written to out[i]: the fast way to fill an
  // image row, equal to sampling point by point up to float rounding.
  void FractalRow(float x0, float dx, float y, int count, int octaves, float persistence,
                  float* out) const;

 private:
  float Octave(float x, float y, int octave) const;
  void AddOctaveRow(float x0, float dx, float y, int count, int octave, float weight,
                    float* out) const;
  float Lattice(int ix, int iy, int octave) const {
    if (octave < static_cast<int>(tables.size())) {
      return tables[octave][static_cast<size_t>(iy) * (periodX << octave) + ix];
    }
    return Hashed(ix, iy, octave);
  }
  float Hashed(int ix, int iy, int octave) const;

  std::uint32_t seed;
  int periodX;
  int periodY;
  std::vector<std::vector<float>> tables;  // per octave, row-major over its wrapped lattice
};

}  // namespace engine

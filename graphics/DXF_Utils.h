// Points in space and the 4 x 4 transformation matrices of drawing exchange geometry.
#pragma once

#include <array>

namespace korvalinjari {

struct Point3D {
  double x = 0;
  double y = 0;
  double z = 0;
};

// Row by row; a point transforms as a row vector with the translation in the last row.
using Matrix = std::array<std::array<double, 4>, 4>;
using pMatrix = const Matrix*;

}  // namespace korvalinjari

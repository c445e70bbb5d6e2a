// Whether a straight stroke of a drawing crosses a rectangle: what the tests of the graphs ask
// of a caption's box and a curve's segments.
#pragma once

#include <algorithm>
#include <cstdint>

#include "GraphicsTypes.h"

namespace korvalinjari::test {

// Whether a segment drawn with a pen `width` pixels wide runs through a rectangle.
inline bool SegmentMeets(TPoint a, TPoint b, int32_t width, const TRect& r) {
  const double half = width / 2.0;
  const double xlo = r.Left - half, xhi = r.Right + half, ylo = r.Top - half, yhi = r.Bottom + half;
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.X - xlo, xhi - a.X, a.Y - ylo, yhi - a.Y};
  double u0 = 0, u1 = 1;
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
    } else if (p[k] < 0) {
      u0 = std::max(u0, q[k] / p[k]);
    } else {
      u1 = std::min(u1, q[k] / p[k]);
    }
    if (u0 > u1) return false;
  }
  return true;
}

}  // namespace korvalinjari::test

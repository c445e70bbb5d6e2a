// The small value types of device drawing shared by the program and its drawing layer: colours
// as the program stores them, device points, sizes and rectangles, and MulDiv.
#pragma once

#include <cstdint>

#include "Checked.h"
#include "Exceptions.h"

namespace korvalinjari {

// A colour as 0x00BBGGRR: red in the low byte. A value with the high byte 0x80 names a system
// colour (its low byte the colour's number); ColorToRGB in the drawing layer resolves it.
using TColor = uint32_t;

constexpr TColor RgbColor(uint8_t red, uint8_t green, uint8_t blue) {
  return TColor{red} | (TColor{green} << 8) | (TColor{blue} << 16);
}
constexpr uint8_t GetRValue(TColor c) {
  return static_cast<uint8_t>(c & 0xFF);
}
constexpr uint8_t GetGValue(TColor c) {
  return static_cast<uint8_t>((c >> 8) & 0xFF);
}
constexpr uint8_t GetBValue(TColor c) {
  return static_cast<uint8_t>((c >> 16) & 0xFF);
}

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clGray = 0x808080;

// A device point in pixels.
struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
  int32_t cx = 0;
  int32_t cy = 0;
  friend constexpr bool operator==(const TSize&, const TSize&) = default;
};

// A rectangle of pixels; the right and bottom edges lie outside it.
struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

// Whether a point lies in a rectangle: the left and top edges inside, the right and bottom
// edges outside.
constexpr bool PtInRect(const TRect& r, const TPoint& p) {
  return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}

// a · b / c rounded to the nearest integer, halves away from zero, with a 64-bit
// intermediate. A zero divisor raises EZeroDivide and a result outside 32 bits ERangeError.
inline int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
  if (c == 0) throw EZeroDivide("Division by zero");
  const int64_t p = static_cast<int64_t>(a) * b;
  const int64_t d = c < 0 ? -static_cast<int64_t>(c) : c;
  const int64_t n = c < 0 ? -p : p;
  const int64_t q = n >= 0 ? (n + d / 2) / d : -((-n + d / 2) / d);
  return CheckedCast<int32_t>(q);
}

}  // namespace korvalinjari

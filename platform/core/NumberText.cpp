/*
 * Formats doubles through std::to_chars, which ignores the locale; the overload with a width pads
 * the other one's result.
 */
#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace korvalinjari {

std::string FloatToFixedText(int decimals, double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  decimals = std::clamp(decimals, 0, 18);
  // The largest double has 309 digits before the point; with sign, point and 18 decimals that
  // makes 329 characters, so the conversion always fits.
  char buffer[400];
  const auto r =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string text(buffer, r.ptr);
  // A value that rounds to zero is no negative number.
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::string FloatToFixedText(int width, int n, double x) {
  std::string text = FloatToFixedText(n, x);
  if (width > 0 && text.size() < static_cast<std::size_t>(width))
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

}  // namespace korvalinjari

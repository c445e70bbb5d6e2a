// Numbers as texts with a point as the decimal separator, whatever the locale.
#pragma once

#include <string>

namespace korvalinjari {

// The value in fixed-point notation with exactly `decimals` decimals (0 to 18; none and no
// point for 0), rounded, without blanks or thousands separators, "-" only for a value that is
// negative at those decimals. "NAN", "INF" and "-INF" for values that are no numbers.
std::string FloatToFixedText(int decimals, double value);
// The same padded with blanks on the left to at least `width` characters.
std::string FloatToFixedText(int width, int n, double x);

}  // namespace korvalinjari

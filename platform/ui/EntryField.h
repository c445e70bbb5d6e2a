// What the program's error handling needs to know of an entry field with a picture mask and a
// range (platform/ui/PictureField implements it).
#pragma once

#include <string>

namespace korvalinjari {

// Error codes that an entry field reports when it refuses its contents.
constexpr int oeRangeError = 256;     // value out of range
constexpr int oeInvalidNumber = 257;  // not a valid number
constexpr int oeRequiredField = 258;  // the field must be filled
constexpr int oeInvalidDate = 259;
constexpr int oeInvalidTime = 260;
constexpr int oeBlanksInField = 261;  // blanks are not allowed
constexpr int oePartialEntry = 262;   // a partly filled field

// The limits of an entry field's range, as the field shows them. Reading a limit may throw
// (a limit that does not convert in the field's data type).
class IEntryFieldRange {
 public:
  virtual ~IEntryFieldRange() = default;
  virtual std::string RangeLo() const = 0;
  virtual std::string RangeHi() const = 0;
};

}  // namespace korvalinjari

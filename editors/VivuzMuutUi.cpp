/*
 * Turns one set of input limits into the settings of a numeric entry field: its type, mask,
 * decimals and range, with the bounds passed as text. A null field is skipped.
 */
#include "VivuzMuutUi.h"

#include <charconv>
#include <string>

#include "PictureField.h"

namespace korvalinjari {

namespace {

// A bound as the shortest fixed-point text that reads back as it ("400", "0.5").
std::string BoundText(double value) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

}  // namespace

void ApplyInputLimits(TPictureField* Field, const TInputLimits& Limits) {
  if (Field == nullptr) return;
  const int decimals = Limits.Decimals > 0 ? Limits.Decimals : 0;
  // The decimal point takes one place of the width: width 5 with 2 decimals gives "##.##". At
  // least one whole digit stays, so width 2 with 2 decimals gives "#.##".
  const int whole = Limits.Width - (decimals > 0 ? decimals + 1 : 0);
  std::string mask(static_cast<std::size_t>(whole > 1 ? whole : 1), '#');
  if (decimals > 0) mask += "." + std::string(static_cast<std::size_t>(decimals), '#');
  Field->SetDataType(TPictureFieldType::Float);
  Field->SetPictureMask(mask);
  Field->SetDecimalPlaces(decimals);
  Field->SetRangeLo(BoundText(Limits.FieldLow()));
  Field->SetRangeHi(BoundText(Limits.High));
}

}  // namespace korvalinjari

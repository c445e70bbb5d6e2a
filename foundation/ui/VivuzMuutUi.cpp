/*
 * Turns the limits of a numeric input into the mask, decimal count and range of its field.
 */
#include "VivuzMuutUi.h"

#include <string>

#include "NumberText.h"
#include "PictureField.h"

namespace korvalinjari {

void ApplyInputLimits(TPictureField* Field, const TInputLimits& Limits) {
  if (Field == nullptr) return;
  const int decimals = Limits.Decimals > 0 ? Limits.Decimals : 0;
  // Width includes the decimal point: width 8 with 2 decimals leaves 5 whole digits, mask
  // #####.##. At least one whole digit stays.
  const int whole = Limits.Width - (decimals > 0 ? decimals + 1 : 0);
  std::string mask(static_cast<std::size_t>(whole > 1 ? whole : 1), '#');
  if (decimals > 0) mask += "." + std::string(static_cast<std::size_t>(decimals), '#');
  Field->SetDataType(TPictureFieldType::Float);
  Field->SetPictureMask(mask);
  Field->SetDecimalPlaces(decimals);
  Field->SetRangeLo(FloatToFixedText(decimals, Limits.Low));
  Field->SetRangeHi(FloatToFixedText(decimals, Limits.High));
}

}  // namespace korvalinjari

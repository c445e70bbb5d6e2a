#include "VivuzMuutUi.h"

#include <gtest/gtest.h>

#include "PictureField.h"

namespace korvalinjari {
namespace {

TEST(InputLimitsTest, AFieldTakesTheInputsWidthDecimalsAndRange) {
  TPictureField field;
  ApplyInputLimits(&field, WallLengthInput);
  EXPECT_EQ(field.PictureMask(), "####");
  EXPECT_EQ(field.DecimalPlaces(), 0);
  // Four characters shown, but any text taken whole and checked: a digit too many is out of
  // range, leading zeros lead the value, decimals round.
  EXPECT_GT(field.maxLength(), 4);
  const struct {
    const char* Text;
    bool Valid;
  } cases[] = {{"10", true},     {"9999", true},   {"9", false},    {"9.4", false},
               {"9.6", true},    {"x", false},     {"10000", false}, {"0012", true},
               {"9999.4", true}, {"9999.6", false}};
  for (const auto& c : cases) {
    field.setText(c.Text);
    EXPECT_EQ(field.IsValid(), c.Valid) << c.Text;
  }
  // A whole number: what is typed with decimals is shown rounded.
  field.SetAsFloat(1234.6);
  EXPECT_EQ(field.text(), "1235");
  ApplyInputLimits(&field, TInputLimits{0, 99.5, 1, 4, 0});
  EXPECT_EQ(field.PictureMask(), "##.#");
  field.setText("99.5");
  EXPECT_TRUE(field.IsValid());
  field.setText("99.6");
  EXPECT_FALSE(field.IsValid());
  ApplyInputLimits(nullptr, WallLengthInput);
}

}  // namespace
}  // namespace korvalinjari

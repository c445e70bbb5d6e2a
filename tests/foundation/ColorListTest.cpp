/*
 * Checks a list of named colours: how a colour is packed into one number, lookups outside the
 * list, renaming and loading from an INI section. An item is added with a display text, an INI
 * key, a value and a flag. ReadIniColors then looks up the key and replaces the value, which stays
 * as added when the entry is not a number.
 */
#include "ColorList.h"

#include <gtest/gtest.h>

#include "Exceptions.h"
#include "IniFile.h"
#include "TestSupport.h"

namespace korvalinjari {
namespace {

// The value is red + 256 * green + 65536 * blue, so (185, 122, 86) gives 185 + 31232 + 5636096 =
// 5667513.
TEST(ColorList, ColoursAreStoredRedInTheLowByte) {
  EXPECT_EQ(RgbColor(254, 254, 252), 16580350u);
  EXPECT_EQ(RgbColor(185, 122, 86), 5667513u);
  EXPECT_EQ(RgbColor(255, 0, 0), 255u);
}

// A 0 from GetColor does not tell a black item from a missing one; the text calls throw instead.
TEST(ColorList, OutOfRangeGivesBlackAndNoFlag) {
  TObjColors colors;
  colors.AddColor("Maan väri", "SoilColor", RgbColor(185, 122, 86), 1);
  EXPECT_EQ(colors.GetColor(0), 5667513u);
  EXPECT_EQ(colors.GetFlag(0), 1);
  for (int32_t index : {-1, 1, 15}) {
    EXPECT_EQ(colors.GetColor(index), 0u);
    EXPECT_EQ(colors.GetFlag(index), 0);
  }
  EXPECT_THROW(colors.Strings(1), ERangeError);
  EXPECT_THROW(colors.SetString(-1, "x"), ERangeError);
}

TEST(ColorList, RenamingKeepsTheColourObject) {
  TObjColors colors;
  colors.AddColor("Betonin väri", "ConcreteColor", RgbColor(192, 192, 192), 0);
  const TColorObject* object = &colors.Objects(0);
  colors.SetString(0, "Concrete colour");
  EXPECT_EQ(colors.Strings(0), "Concrete colour");
  EXPECT_EQ(&colors.Objects(0), object);
  EXPECT_EQ(object->IniStr, "ConcreteColor");
  EXPECT_EQ(object->ItemColor, 12632256u);
}

TEST(ColorList, IniKeyIsCutToTwentyCharactersAndReadUnderTheCutKey) {
  test::TempDir dir;
  const std::string path = dir.File("Korvalinjari.INI");
  // The full key has 21 characters and both spellings are in the file, so reading 123456 and not 1
  // shows which key is looked up.
  test::WriteFileBytes(path,
                       "[Colors]\r\nBackgroundkBeginColor=1\r\nBackgroundkBeginColo=123456\r\n"
                       "SoilColor=abc\r\n[Colours]\r\nSoilColor=77\r\n");
  TIniFile ini(path);

  TObjColors colors;
  colors.AddColor("Ikkunoiden taustan alkuväri", "BackgroundkBeginColor", 16580350, 0);
  colors.AddColor("Maan väri", "SoilColor", 5667513, 0);
  EXPECT_EQ(colors.Objects(0).IniStr, "BackgroundkBeginColo");

  colors.ReadIniColors(ini, "Colors");
  EXPECT_EQ(colors.GetColor(0), 123456u);
  EXPECT_EQ(colors.GetColor(1), 5667513u);  // not a number: the colour stays
  colors.ReadIniColors(ini, "");            // no section name: [Colours]
  EXPECT_EQ(colors.GetColor(1), 77u);
}

}  // namespace
}  // namespace korvalinjari

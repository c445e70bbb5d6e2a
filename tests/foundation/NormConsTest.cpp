/*
 * Pins down how norm codes are read from and written to text, compared, mapped to flag bitmap
 * names and recorded in material flag sets. Each test calls the unit directly on values it builds
 * itself, so the tests need no order among themselves. Within the material flag tests order does
 * matter, because later checks read bits set earlier on the same object.
 */
#include "NormCons.h"

#include <gtest/gtest.h>

namespace korvalinjari {
namespace {

// The unit's eight code tables exist with their types and start empty.
TEST(NormCons, CodeTablesStartEmpty) {
  // Compile-time checks: extra fields or padding in either record stop the build.
  static_assert(sizeof(TPerusNormiTieto) == 3 * sizeof(int32_t));
  static_assert(sizeof(TPerusNadTieto) == 4 * sizeof(int32_t));
  // Both table arrays are indexed from 1, so slot 0 is not checked.
  for (int i = 1; i <= 2; ++i)
    EXPECT_TRUE(NormiTables.Integers[i].empty()) << i;
  for (int i = 1; i <= 4; ++i)
    EXPECT_TRUE(NormiTables.EuroNormit[i].empty()) << i;
  EXPECT_TRUE(NormiTables.PerusNormiTiedot.empty());
  EXPECT_TRUE(NormiTables.PerusNadTiedot.empty());
}

TEST(NormCons, StrToNormiReadsPrefixAndCountry) {
  struct Case {
    const char* prefix;
    const char* country;
    int32_t before3;
    TNormi expected;
  };
  // Letter case is ignored. EN sets the third field to 2 and ENV sets it to 1, while ISO keeps the
  // caller's value, here 7. An unknown country such as XYZ falls back to 160.
  const Case cases[] = {
      {"en", "swe", 0, MakeNormi(162, 162, 2)},  {"ENV", "XYZ", 0, MakeNormi(160, 160, 1)},
      {"ISO", "FIN", 7, MakeNormi(160, 160, 7)}, {"EN", "POL", 0, MakeNormi(171, 171, 2)},
      {"Env", "Fin", 2, MakeNormi(161, 161, 1)},
  };
  for (const auto& c : cases) {
    TNormi n = MakeNormi(5, 6, c.before3);
    StrToNormi(c.prefix, c.country, n);
    EXPECT_EQ(n, c.expected) << c.prefix << " " << c.country;
  }
}

TEST(NormCons, NormiToStrWritesBackWhatItReads) {
  // The non-empty start value shows that code 160 clears the country, whereas code 51 below leaves
  // it untouched.
  std::string prefix, country = "old";
  NormiToStr(MakeNormi(160, 160, 2), prefix, country);
  EXPECT_EQ(prefix, "EN");
  EXPECT_EQ(country, "");
  NormiToStr(MakeNormi(169, 169, 1), prefix, country);
  EXPECT_EQ(prefix, "ENV");
  EXPECT_EQ(country, "LTU");
  country = "kept";
  NormiToStr(MakeNormi(51, 51, 0), prefix, country);
  EXPECT_EQ(country, "kept");
  for (int32_t code = 161; code <= 171; ++code) {
    NormiToStr(MakeNormi(code, code, 2), prefix, country);
    TNormi back;
    StrToNormi(prefix, country, back);
    EXPECT_EQ(back, MakeNormi(code, code, 2));
  }
  // 65536 is one more than an unsigned 16-bit value can hold.
  EXPECT_THROW(NormiToStr(MakeNormi(161, 161, 65536), prefix, country), ERangeError);
}

TEST(NormCons, ObsoleteAndCompare) {
  EXPECT_TRUE(IsObsoleteNormi(MakeNormi(161, 161, 1)));
  EXPECT_FALSE(IsObsoleteNormi(MakeNormi(161, 161, 2)));
  EXPECT_FALSE(IsObsoleteNormi(MakeNormi(161, 161, 0)));
  EXPECT_TRUE(IsObsoleteNormi(MakeNormi(12, 12, 0)));
  EXPECT_FALSE(IsObsoleteNormi(MakeNormi(51, 51, 0)));
  EXPECT_FALSE(IsObsoleteNormi(MakeNormi(500, 500, 1)));

  // The third field is ignored for 161 but orders code 1, so two norms can compare equal although
  // IsObsoleteNormi tells them apart.
  EXPECT_EQ(CompareNormi(MakeNormi(161, 161, 0), MakeNormi(161, 161, 1)), 0);
  EXPECT_EQ(CompareNormi(MakeNormi(1, 1, 0), MakeNormi(1, 1, 1)), -1);
  EXPECT_EQ(CompareNormi(MakeNormi(161, 161, 2), MakeNormi(161, 162, 2)), -1);
  EXPECT_EQ(NormiStatusKind(3), 2);
  EXPECT_EQ(NormiStatusKind(1), 1);
}

TEST(NormCons, FlagBitmapNames) {
  EXPECT_EQ(NormiFlagBitmapName(161, 29, 0), "ECFINFLAG29Bmp");
  EXPECT_EQ(NormiFlagBitmapName(170, 22, 0), "ECHOLFLAG22Bmp");
  // With code 0 the last argument becomes part of the name.
  EXPECT_EQ(NormiFlagBitmapName(0, 29, 1), "CUSTOM1FLAG29Bmp");
  EXPECT_EQ(NormiFlagBitmapName(0, 22, 0), "CUSTOM0FLAG22Bmp");
  EXPECT_EQ(NormiFlagBitmapName(3, 0, 0), "FINFLAGBmp");
  EXPECT_EQ(NormiFlagBitmapName(77, 29, 0), "");
}

TEST(NormCons, MaterialFlagsPresentForm) {
  TNormiMatFlags none;
  EXPECT_TRUE(NormiMatFlagValid(none, 162, false));
  EXPECT_FALSE(NormiMatFlagValid(none, 162, true));

  TNormiMatFlags f;
  f[1] = 0;
  f[2] = 2;
  EXPECT_TRUE(NormiMatFlagValid(f, 161, true));
  // A zero first word does not reject code 2, even in the strict check.
  EXPECT_TRUE(NormiMatFlagValid(f, 2, true));
  EXPECT_FALSE(NormiMatFlagValid(f, 162, true));

  // Bits are added to those present: 166 contributes 32 to the second word, and the earlier 2
  // survives, giving 34.
  SetNormiMatFlag(f, 41);
  SetNormiMatFlag(f, 166);
  EXPECT_EQ(f[1], 16);
  EXPECT_EQ(f[2], 2 | 32);
  EXPECT_TRUE(NormiMatFlagValid(f, 12, false));
  // 165 and 171 have no bit: nothing is set and nothing can be tested.
  SetNormiMatFlag(f, 171);
  EXPECT_EQ(f[1], 16);
  EXPECT_EQ(f[2], 34);
  EXPECT_TRUE(NormiMatFlagValid(f, 171, true));
  EXPECT_EQ(NormiMatFlagBit(165), std::make_pair(0, 0));
  EXPECT_EQ(NormiMatFlagBit(93), std::make_pair(1, 8192));
}

TEST(NormCons, MaterialFlagsPackedForm) {
  TNormiMatFlags f;
  // A second word of -1 selects the packed form, where the first word holds both halves.
  f[2] = -1;
  f[1] = 0;
  EXPECT_TRUE(NormiMatFlagValid(f, 21, false));
  EXPECT_FALSE(NormiMatFlagValid(f, 21, true));
  SetNormiMatFlag(f, 21);  // high half 2^2, low half 2^0
  EXPECT_EQ(f[1], (4 << 16) | 1);
  EXPECT_TRUE(NormiMatFlagValid(f, 21, true));
  // Both halves must match: code 1 shares the low bit of 21 but needs another high bit.
  EXPECT_TRUE(NormiMatFlagValid(f, 1, true) == false);  // high 2^0 not set
  EXPECT_FALSE(NormiMatFlagValid(f, 22, true));         // low 2^1 not set
  EXPECT_THROW(NormiMatFlagValid(f, 161, true), ERangeError);
  EXPECT_THROW(SetNormiMatFlag(f, 160), ERangeError);
  f[1] = -5;
  EXPECT_THROW(NormiMatFlagValid(f, 21, true), ERangeError);
}

}  // namespace
}  // namespace korvalinjari

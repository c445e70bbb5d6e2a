#include "NormConsUi.h"

#include <gtest/gtest.h>

#include <set>

namespace korvalinjari {
namespace {

QRgb Pixel(const QImage& image, int x, int y) {
  return image.pixel(x, y) & RGB_MASK;
}

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kFinnishBlue = 0x002F6C;
constexpr QRgb kMarkRed = 0xFF0000;

int ColourCount(const QImage& image) {
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      colours.insert(Pixel(image, x, y));
  return static_cast<int>(colours.size());
}

TEST(NormiFlagTest, EveryCodeHasAFlagOfEachSize) {
  const int32_t codes[] = {0,  1,  2,   3,   11,  12,  21,  22,  31,  32,  41,  51,  61,  71, 91,
                           92, 93, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171};
  struct TSizeCase {
    int32_t Size;
    QSize Pixels;
  };
  const TSizeCase sizes[] = {{22, {37, 22}}, {29, {51, 29}}, {-23, {51, 29}}, {-30, {51, 29}}};
  for (int32_t code : codes)
    for (const TSizeCase& s : sizes)
      for (int32_t custom : {0, 1}) {
        QImage picture;
        DrawCodeFlag(code, s.Size, picture, custom);
        EXPECT_EQ(picture.size(), s.Pixels) << code << " size " << s.Size;
        EXPECT_GE(ColourCount(picture), 2) << code << " size " << s.Size;
      }
}

TEST(NormiFlagTest, FinnishFlagHasItsCrossAtTheDesignedPlace) {
  // The blue cross spans 5/18 to 8/18 of the length and 4/11 to 7/11 of the height: pixels
  // 14 to 22 across and 11 to 17 down in the 51 x 29 flag.
  QImage flag;
  ASSERT_TRUE(LoadResBitmapPicture("FINFLAG29Bmp", 51, 29, flag));
  struct TProbe {
    int X, Y;
    QRgb Colour;
  };
  const TProbe probes[] = {{0, 0, kWhite},         {13, 5, kWhite},        {14, 5, kFinnishBlue},
                           {22, 5, kFinnishBlue},  {23, 5, kWhite},        {40, 10, kWhite},
                           {40, 11, kFinnishBlue}, {40, 17, kFinnishBlue}, {40, 18, kWhite},
                           {50, 28, kWhite},       {18, 28, kFinnishBlue}, {0, 14, kFinnishBlue}};
  for (const TProbe& p : probes)
    EXPECT_EQ(Pixel(flag, p.X, p.Y), p.Colour) << p.X << "," << p.Y;

  // The small flag is the same design on its own grid: pixels 10 to 15 and 8 to 13.
  ASSERT_TRUE(LoadResBitmapPicture("FINFLAG22Bmp", 37, 22, flag));
  EXPECT_EQ(Pixel(flag, 9, 3), kWhite);
  EXPECT_EQ(Pixel(flag, 10, 3), kFinnishBlue);
  EXPECT_EQ(Pixel(flag, 15, 3), kFinnishBlue);
  EXPECT_EQ(Pixel(flag, 16, 3), kWhite);
  EXPECT_EQ(Pixel(flag, 30, 7), kWhite);
  EXPECT_EQ(Pixel(flag, 30, 8), kFinnishBlue);
  EXPECT_EQ(Pixel(flag, 30, 13), kFinnishBlue);
  EXPECT_EQ(Pixel(flag, 30, 14), kWhite);
}

TEST(NormiFlagTest, ObsoleteCodeIsCrossedOut) {
  QImage plain, marked;
  ASSERT_TRUE(LoadResBitmapPicture("FINFLAG29Bmp", 51, 29, plain));
  DrawCodeFlag(1, 29, marked, 0);  // the old Finnish national code
  ASSERT_EQ(marked.size(), plain.size());
  // Both diagonals, from (1, 1) to (50, 27) and from (1, 27) to (50, 1).
  EXPECT_EQ(Pixel(marked, 25, 14), kMarkRed);
  EXPECT_EQ(Pixel(marked, 45, 24), kMarkRed);
  EXPECT_EQ(Pixel(marked, 45, 4), kMarkRed);
  EXPECT_EQ(Pixel(marked, 5, 24), kMarkRed);
  // Away from the cross the flag is untouched.
  EXPECT_EQ(Pixel(marked, 25, 2), Pixel(plain, 25, 2));
  EXPECT_EQ(Pixel(marked, 40, 14), Pixel(plain, 40, 14));

  // A Eurocode with a national annex is obsolete in its prestandard form only.
  QImage env, en, none;
  DrawNormiFlag(MakeNormi(161, 161, NormiStatusENV), env, 0);
  DrawNormiFlag(MakeNormi(161, 161, NormiStatusEN), en, 0);
  DrawNormiFlag(MakeNormi(161, 161, 0), none, 0);
  EXPECT_EQ(Pixel(env, 25, 14), kMarkRed);
  EXPECT_NE(Pixel(en, 25, 14), kMarkRed);
  EXPECT_EQ(en, none);
  EXPECT_EQ(en, TResBitMap("ECFINFLAG29Bmp").convertToFormat(en.format()));
}

TEST(NormiFlagTest, UnknownCodeOrSizeLoadsNothing) {
  QImage picture(5, 4, QImage::Format_RGB32);
  picture.fill(Qt::green);
  const QImage before = picture;
  DrawCodeFlag(99, 29, picture, 0);
  EXPECT_EQ(picture, before);
  DrawCodeFlag(161, 30, picture, 0);
  EXPECT_EQ(picture, before);
  DrawCodeFlag(1, 23, picture, 0);  // obsolete, but nothing was loaded to cross out
  EXPECT_EQ(picture, before);
}

TEST(NormiFlagTest, CustomIndexChoosesTheCustomFlag) {
  QImage first, second;
  DrawCodeFlag(0, 22, first, 0);
  DrawCodeFlag(0, 22, second, 1);
  EXPECT_NE(first, second);
  EXPECT_EQ(first, TResBitMap("CUSTOM0FLAG22Bmp").convertToFormat(first.format()));
  EXPECT_EQ(second, TResBitMap("CUSTOM1FLAG22Bmp").convertToFormat(second.format()));
}

}  // namespace
}  // namespace korvalinjari

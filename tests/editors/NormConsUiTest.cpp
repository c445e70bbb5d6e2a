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

TEST(LanguageFlagTest, EveryLanguageHasItsFrameOfTheStrip) {
  // Each language's frame, and a colour its flag shows at a point of the frame (x, y in a
  // frame of 30 x 20): the print options' table of frames.
  struct TFrameCase {
    TLanguageFlag Lanq;
    int32_t Frame;
    int X, Y;
    QRgb Colour;
  };
  const TFrameCase cases[] = {
      {LanqFinnish, 0, 10, 10, kFinnishBlue},     {LanqSwedish, 1, 2, 2, 0x006AA7},
      {LanqEnglish, 2, 15, 10, 0xC8102E},         {LanqGerman, 3, 15, 2, 0x000000},
      {LanqNorwegian, 4, 2, 2, 0xBA0C2F},         {LanqPolish, 5, 15, 17, 0xDC143C},
      {LanqCzech, 6, 2, 10, 0x11457E},            {LanqSlovak, 7, 28, 10, 0x0B4EA2},
      {LanqHungarian, 8, 15, 2, 0xCD2A3E},        {LanqSpanish, 9, 15, 10, 0xF1BF00},
      {LanqItalian, 10, 2, 10, 0x009246},         {LanqRussian, 13, 15, 10, 0x0039A6},
      {LanqDutch, 11, 15, 2, 0xAE1C28},           {LanqRomanian, 12, 15, 10, 0xFCD116},
      {LanqFrench, 14, 2, 10, 0x002395},          {LanqBulgarian, 15, 15, 10, 0x00966E},
      {LanqSlovenian, 16, 28, 17, 0xED1C24},
  };
  const QImage strip = LanguageFlagStrip(30, 20);
  ASSERT_EQ(strip.size(), QSize(30 * 17, 20));
  std::set<int32_t> frames;
  for (const TFrameCase& c : cases) {
    EXPECT_EQ(LanguageFlagFrame(c.Lanq), c.Frame) << c.Lanq;
    EXPECT_EQ(Pixel(strip, 30 * c.Frame + c.X, c.Y), c.Colour) << c.Lanq;
    frames.insert(c.Frame);
  }
  EXPECT_EQ(frames.size(), 17u);
  for (TLanguageFlag other : {0u, 3u, 131072u})
    EXPECT_EQ(LanguageFlagFrame(other), -1) << other;
}

}  // namespace
}  // namespace korvalinjari

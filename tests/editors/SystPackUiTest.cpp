/*
 * Checks three parts of the UI support code: bitmaps looked up by name, the transparency of drawn
 * pictures, and temporary cursors. The bitmap tests read a built-in flag of 51 x 29 pixels as the
 * reference and compare loaded pictures with it pixel by pixel. The cursor tests work on the
 * application-wide stack of override cursors, so they must leave it empty for the tests that
 * follow.
 */
#include "SystPackUi.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

namespace korvalinjari {
namespace {

// Pixels compared as RGB, ignoring the alpha byte of the formats.
QRgb Pixel(const QImage& image, int x, int y) {
  // QImage::pixel returns the alpha in the top byte, so the mask lets expected colours be written
  // as plain 0x0000FF or 0xFFFFFF.
  return image.pixel(x, y) & RGB_MASK;
}

TEST(BitmapResourceTest, NamesMatchWithoutRegardToCase) {
  const TResBitMap exact("FINFLAG29Bmp");
  ASSERT_FALSE(exact.isNull());
  EXPECT_EQ(exact.size(), QSize(51, 29));
  EXPECT_EQ(TResBitMap("finflag29bmp"), exact);
  EXPECT_EQ(TResBitMap("FinFlag29BMP"), exact);
  EXPECT_TRUE(TResBitMap("FINFLAG29").isNull());
  EXPECT_TRUE(TResBitMap("").isNull());

  QImage pattern(3, 2, QImage::Format_RGB32);
  pattern.fill(Qt::red);
  // The lambda holds its own copy of the image, so filling `pattern` with blue below does not
  // change the red one already registered.
  RegisterBitmapResource("TestPattern", [pattern] { return pattern; });
  EXPECT_EQ(TResBitMap("TESTPATTERN"), pattern);
  pattern.fill(Qt::blue);
  RegisterBitmapResource("testpattern", [pattern] { return pattern; });  // replaces
  EXPECT_EQ(Pixel(TResBitMap("TestPattern"), 0, 0), 0x0000FFu);
}

TEST(BitmapResourceTest, PictureIsCutOrWidenedNeverScaled) {
  const TResBitMap full("FINFLAG29Bmp");
  QImage picture;
  ASSERT_TRUE(LoadResBitmapPicture("FINFLAG29Bmp", 20, 10, picture));
  ASSERT_EQ(picture.size(), QSize(20, 10));
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x)
      ASSERT_EQ(Pixel(picture, x, y), Pixel(full, x, y)) << x << "," << y;

  ASSERT_TRUE(LoadResBitmapPicture("finflag29bmp", 60, 40, picture));
  ASSERT_EQ(picture.size(), QSize(60, 40));
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) {
      // The 60 x 40 picture keeps the flag's 51 x 29 pixels at the top left; the 9 columns and 11
      // rows beyond are white.
      const QRgb expected = x < 51 && y < 29 ? Pixel(full, x, y) : 0xFFFFFFu;
      ASSERT_EQ(Pixel(picture, x, y), expected) << x << "," << y;
    }

  // No such resource: the picture stays as it was.
  const QImage before = picture;
  EXPECT_FALSE(LoadResBitmapPicture("NOFLAG29Bmp", 51, 29, picture));
  EXPECT_EQ(picture, before);
}

TEST(BitmapResourceTest, TransparentColourIsTheBottomLeftPixelUnlessFixed) {
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(Qt::green);
  image.setPixel(0, 2, qRgb(10, 20, 30));
  // The same colour in the opposite corner shows that transparency goes by colour, not by
  // position: both pixels vanish once Transparent is set.
  image.setPixel(3, 0, qRgb(10, 20, 30));
  TBitmapPicture picture(image);
  EXPECT_EQ(qAlpha(picture.DrawnImage().pixel(0, 2)), 255);  // not transparent: all drawn
  picture.Transparent = true;
  const QImage drawn = picture.DrawnImage();
  EXPECT_EQ(qAlpha(drawn.pixel(0, 2)), 0);
  EXPECT_EQ(qAlpha(drawn.pixel(3, 0)), 0);
  EXPECT_EQ(qAlpha(drawn.pixel(1, 1)), 255);
  picture.TransparentMode = tmFixed;
  picture.TransparentColor = Qt::green;
  const QImage fixed = picture.DrawnImage();
  EXPECT_EQ(qAlpha(fixed.pixel(0, 2)), 255);
  EXPECT_EQ(qAlpha(fixed.pixel(1, 1)), 0);
}

Qt::CursorShape ScreenCursor() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor == nullptr ? Qt::ArrowCursor : cursor->shape();
}

TEST(TempCursorTest, PreviousCursorReturnsWhenTheLastReferenceGoes) {
  ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
  ITempCursor wait = TTempCursor::SetTempCursor(Qt::WaitCursor);
  EXPECT_EQ(ScreenCursor(), Qt::WaitCursor);
  ITempCursor cross = TTempCursor::SetTempCursor(Qt::CrossCursor);
  ITempCursor copy = cross;
  EXPECT_EQ(ScreenCursor(), Qt::CrossCursor);
  cross.reset();
  EXPECT_EQ(ScreenCursor(), Qt::CrossCursor);  // still held
  copy.reset();
  EXPECT_EQ(ScreenCursor(), Qt::WaitCursor);
  wait.reset();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(TempCursorTest, OlderCursorLetGoFirstLeavesTheNewerOne) {
  QGuiApplication::setOverrideCursor(Qt::IBeamCursor);
  ITempCursor wait = TTempCursor::SetTempCursor(Qt::WaitCursor);
  ITempCursor cross = TTempCursor::SetTempCursor(Qt::CrossCursor);
  // Letting the older cursor go must not pop the newer one off the stack, and the later release of
  // `cross` must lead to the I-beam, not back to the wait cursor.
  wait.reset();
  EXPECT_EQ(ScreenCursor(), Qt::CrossCursor);
  cross.reset();
  EXPECT_EQ(ScreenCursor(), Qt::IBeamCursor);
  // Takes off the I-beam that the test itself set; left there, it would fail the opening assertion
  // of the other cursor test.
  QGuiApplication::restoreOverrideCursor();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace korvalinjari

#include "ProductListsUi.h"

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "VivuzMuut.h"
#include "VivuzText.h"

namespace korvalinjari {
namespace {

// The product lists made and freed with the logo pictures installed. The test process has a
// private home already; the public documents folder is an empty temporary one, so there is no
// older data folder to copy from. (The home is left alone: the font configuration is read from
// it when the logos draw their names.)
class LogoPicturesTest : public ::testing::Test {
 protected:
  LogoPicturesTest() : FPublic("KORVALINJARI_PUBLIC_DOCUMENTS", Root.Dir()) {}
  void SetUp() override {
    InitLanguageTexts();
    FSavedHooks = InstallLogoPictures();
  }
  void TearDown() override {
    FreeVariables();
    SetLogoPictureHooks(FSavedHooks);
    FreeLanguageTexts();
    ClearDesignModel();
  }

  test::TempDir Root;
  test::ScopedEnv FPublic;
  TLogoPictureHooks FSavedHooks;
};

int OpaquePixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) == 255) ++count;
  return count;
}

TEST_F(LogoPicturesTest, LogosLiveFromCreateVariablesToFreeVariables) {
  EXPECT_EQ(LogoBitmaps[1], nullptr);
  TCreateVariablesResultData result;
  CreateVariables(result);
  ASSERT_NE(LogoBitmaps[1], nullptr);
  ASSERT_NE(LogoBitmaps[2], nullptr);

  const TBitmapPicture& selvik = *LogoBitmaps[1];
  EXPECT_EQ(selvik, TResBitMap("SELVIK"));
  EXPECT_TRUE(selvik.Transparent);
  EXPECT_EQ(selvik.TransparentMode, tmAuto);
  EXPECT_EQ(selvik.EffectiveTransparentColor(), selvik.pixelColor(0, selvik.height() - 1));

  const TBitmapPicture& tavo = *LogoBitmaps[2];
  EXPECT_EQ(tavo, TResBitMap("tavo"));
  EXPECT_TRUE(tavo.Transparent);
  EXPECT_EQ(tavo.TransparentMode, tmFixed);
  EXPECT_EQ(tavo.TransparentColor, QColor(255, 255, 255));

  // Each logo is its name on a shape: the ground around it is not drawn, the shape is.
  for (const TBitmapPicture* logo : {&selvik, &tavo}) {
    ASSERT_FALSE(logo->isNull());
    const QImage drawn = logo->DrawnImage();
    EXPECT_EQ(qAlpha(drawn.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(drawn.pixel(drawn.width() - 1, drawn.height() - 1)), 0);
    EXPECT_EQ(qAlpha(drawn.pixel(drawn.width() / 2, 5)), 255);
    EXPECT_GT(OpaquePixels(drawn), drawn.width() * drawn.height() / 2);
  }

  FreeVariables();
  EXPECT_EQ(LogoBitmaps[1], nullptr);
  EXPECT_EQ(LogoBitmaps[2], nullptr);
}

}  // namespace
}  // namespace korvalinjari

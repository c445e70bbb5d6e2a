#include "Ktmbevel.h"

#include <gtest/gtest.h>

namespace korvalinjari {
namespace {

TEST(KtMultiBevel, AFixedColourGivesItsOwnHighlightAndShadow) {
  TktMultiBevel bevel;
  EXPECT_EQ(bevel.ColorHighlight(), bevel.ButtonHighlight());
  EXPECT_EQ(bevel.ColorShadow(), bevel.ButtonShadow());
  bevel.SetColor(QColor(100, 220, 30));
  EXPECT_EQ(bevel.ColorHighlight(), QColor(164, 255, 94));
  EXPECT_EQ(bevel.ColorShadow(), QColor(36, 156, 0));
  bevel.SetColorShadow(Qt::red);  // no effect while the colour is fixed
  EXPECT_EQ(bevel.ColorShadow(), QColor(36, 156, 0));
  bevel.SetColorFixed(false);
  bevel.SetColorShadow(Qt::red);
  EXPECT_EQ(bevel.ColorShadow(), QColor(Qt::red));
  bevel.SetColorFixed(true);  // re-applies the colour
  EXPECT_EQ(bevel.ColorShadow(), QColor(36, 156, 0));
}

TEST(KtMultiBevel, PaintsLoweredAndRaisedBevels) {
  TktMultiBevel bevel;
  bevel.resize(20, 10);
  bevel.SetColorFixed(false);
  bevel.SetColorHighlight(Qt::white);
  bevel.SetColorShadow(Qt::black);
  bevel.SetColor(Qt::blue);
  bevel.SetBorderWidth(1);
  QImage image = bevel.grab().toImage();
  // Lowered: shadow at the top left, highlight at the bottom right, the border inside.
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(19, 9), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::blue));
  bevel.SetBevelOuter(bstRaised);
  image = bevel.grab().toImage();
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(19, 9), QColor(Qt::black));
  // A bottom line: the border along the bottom edge with a pair of bevel lines above it.
  bevel.SetShape(bspBottomLine);
  bevel.SetBevelOuter(bstLowered);
  image = bevel.grab().toImage();
  EXPECT_EQ(image.pixelColor(5, 9), QColor(Qt::blue));
  EXPECT_EQ(image.pixelColor(5, 7), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(5, 8), QColor(Qt::white));
}

}  // namespace
}  // namespace korvalinjari

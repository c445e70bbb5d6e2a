// The platform's font dialog starts on the font it is given: its family and its style, the
// upright face of normal weight for a font without a style, not a slanted or lighter face that
// the family happens to list first. A slanted style is asked of a family only where the font
// database lists a slanted face of it: a family without one starts on its upright face.
#include "FontDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QTimer>

namespace korvalinjari {
namespace {

// Italic or oblique: the database's own italic test knows only the italic faces.
bool HasSlantedFace(const QString& family) {
  for (const QString& style : QFontDatabase::styles(family))
    if (QFontDatabase::font(family, style, 10).style() != QFont::StyleNormal) return true;
  return false;
}

TEST(FontDialog, ItStartsOnTheStyleOfTheFontGiven) {
  for (const char* family : {"Courier", "DejaVu Sans", "DejaVu Serif"}) {
    for (const TFontStyles style : {TFontStyles{0}, TFontStyles{fsBold}, TFontStyles{fsItalic},
                                    TFontStyles{fsBold | fsItalic}}) {
      SCOPED_TRACE(std::string(family) + " style " + std::to_string(style));
      const std::string resolved = ResolvedFontFamily(family, fpDefault);
      const bool slanted =
          (style & fsItalic) != 0 && HasSlantedFace(QString::fromStdString(resolved));
      TFontDialogRequest request;
      request.Font.Name = family;
      request.Font.SetSize(10);
      request.Font.Style = style;
      bool seen = false;
      QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        const QFont shown = dialog->currentFont();
        EXPECT_EQ(shown.family().toStdString(), resolved);
        EXPECT_EQ(shown.italic(), slanted);
        EXPECT_EQ(shown.weight(), (style & fsBold) != 0 ? QFont::Bold : QFont::Normal);
        EXPECT_EQ(shown.pointSize(), 10);
        dialog->reject();
      });
      EXPECT_FALSE(ExecuteFontDialog(request).Accepted);
      EXPECT_TRUE(seen);
    }
  }
}

}  // namespace
}  // namespace korvalinjari

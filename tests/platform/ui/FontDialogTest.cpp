// The platform's font dialog starts on the font it is given: its family and its style, the
// upright face of normal weight for a font without a style, not a slanted or lighter face that
// the family happens to list first.
#include "FontDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDialog>
#include <QTimer>

namespace korvalinjari {
namespace {

TEST(FontDialog, ItStartsOnTheStyleOfTheFontGiven) {
  for (const char* family : {"Courier", "DejaVu Sans", "DejaVu Serif"}) {
    for (const TFontStyles style : {TFontStyles{0}, TFontStyles{fsBold}, TFontStyles{fsItalic},
                                    TFontStyles{fsBold | fsItalic}}) {
      SCOPED_TRACE(std::string(family) + " style " + std::to_string(style));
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
        EXPECT_EQ(shown.family().toStdString(), ResolvedFontFamily(family, fpDefault));
        EXPECT_EQ(shown.italic(), (style & fsItalic) != 0);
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

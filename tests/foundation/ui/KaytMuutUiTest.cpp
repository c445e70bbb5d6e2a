/*
 * Checks that SetHTMLLabelText replaces the label's text, switches a plain-text label to rich text
 * so that the tags take effect, and accepts a null label.
 */
#include "KaytMuutUi.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace korvalinjari {
namespace {

TEST(HtmlLabelTest, TextBecomesTheOnlyLineOfTheLabel) {
  QLabel label("old text");
  label.setTextFormat(Qt::PlainText);
  SetHTMLLabelText(&label, "<b>Kestävyys</b> 0,87");
  EXPECT_EQ(label.textFormat(), Qt::RichText);
  EXPECT_EQ(label.text(), QString::fromUtf8("<b>Kestävyys</b> 0,87"));
  SetHTMLLabelText(&label, "<i>OK</i>");
  EXPECT_EQ(label.text(), QString("<i>OK</i>"));
  SetHTMLLabelText(nullptr, "ignored");
}

}  // namespace
}  // namespace korvalinjari

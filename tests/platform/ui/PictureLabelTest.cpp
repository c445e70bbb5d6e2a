// The number label: its mask's decimals, the text of a value that does not apply, and a width
// that never cuts its digits.
#include "PictureLabel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QWidget>

namespace korvalinjari {
namespace {

TEST(PictureLabel, TheMaskGivesTheDecimals) {
  TPictureLabel label;
  const std::pair<const char*, const char*> cases[] = {
      {"XXXX.X", "-1234.6"}, {"XXXXX", "-1235"}, {"XXX.XXX", "-1234.567"}};
  for (const auto& [mask, shown] : cases) {
    label.SetPictureMask(mask);
    label.SetAsFloat(-1234.5671);
    EXPECT_EQ(label.text().toStdString(), shown) << mask;
  }
  label.SetNotApplicable();
  EXPECT_EQ(label.text().toStdString(), "-   ");
}

// A form may give a label a smaller minimum width than its text needs; in a window squeezed to
// its smallest the layout then cuts the text, and a right-aligned number loses its leading
// digits. A label fitted to its text is never given less than the text.
TEST(PictureLabel, AFittedLabelKeepsItsDigitsInASqueezedLayout) {
  struct Case {
    const char* Text;
    bool Number;  // a TPictureLabel shown through its mask, else a label fitted by hand
  } cases[] = {{"1676076 / 1676076", false}, {"-10161.6", true}, {"12", false}};
  for (const Case& c : cases) {
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* label = new TPictureLabel;
    label->setMinimumWidth(40);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(label);
    layout->addWidget(new QWidget, 1);
    if (c.Number) {
      label->SetAsFloat(std::stod(c.Text));
    } else {
      label->setText(QString::fromUtf8(c.Text));
      FitWidthToText(label);
    }
    window.resize(0, 0);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(label->text().toStdString(), c.Text);
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
              label->contentsRect().width())
        << c.Text;
    // The label never shrinks below the form's minimum; a shorter text gives back the room it
    // no longer needs, down to that minimum.
    const int width = label->minimumWidth();
    EXPECT_GE(width, 40) << c.Text;
    label->setText(QStringLiteral("1"));
    FitWidthToText(label);
    EXPECT_EQ(label->minimumWidth(), 40) << c.Text;
    label->setText(QString::fromUtf8(c.Text));
    FitWidthToText(label);
    EXPECT_EQ(label->minimumWidth(), width) << c.Text;
  }
}

}  // namespace
}  // namespace korvalinjari

#include "PictureLabel.h"

#include <QVariant>
#include <algorithm>

#include "NumberText.h"

namespace korvalinjari {

TPictureLabel::TPictureLabel(QWidget* parent) : QLabel(parent) {}

void TPictureLabel::SetPictureMask(const std::string& mask) {
  FPictureMask = mask;
  const auto point = mask.find('.');
  FDecimals = point == std::string::npos ? 0 : static_cast<int>(mask.size() - point - 1);
}

void TPictureLabel::SetAsFloat(double value) {
  setText(QString::fromStdString(FloatToFixedText(FDecimals, value)));
  FitWidthToText(this);
}

void TPictureLabel::SetNotApplicable() {
  setText(QString::fromLatin1(NotApplicableText));
}

void FitWidthToText(QLabel* label) {
  // The form's own minimum width, kept when the label is first fitted.
  static const char* const kFormMinimumWidth = "korvFormMinimumWidth";
  QVariant formMinimum = label->property(kFormMinimumWidth);
  if (!formMinimum.isValid()) {
    formMinimum = label->minimumWidth();
    label->setProperty(kFormMinimumWidth, formMinimum);
  }
  // The hint is the text's width with the frame and margins, but never less than the label's
  // minimum width, and kept until something of the label changes: it is asked anew at the form's
  // minimum.
  label->setMinimumWidth(formMinimum.toInt());
  label->setIndent(label->indent());
  label->setMinimumWidth(std::max(formMinimum.toInt(), label->minimumSizeHint().width()));
}

}  // namespace korvalinjari

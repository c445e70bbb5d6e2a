#include "PictureLabel.h"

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
  // The hint is the text's width with the frame and margins; a minimum width set by the form
  // would otherwise let the layout cut the text.
  const int needed = label->minimumSizeHint().width();
  if (needed > label->minimumWidth()) label->setMinimumWidth(needed);
}

}  // namespace korvalinjari

#include "PictureLabel.h"

#include "PictureField.h"

namespace korvalinjari {

TPictureLabel::TPictureLabel(QWidget* parent) : QLabel(parent) {}

void TPictureLabel::SetPictureMask(const std::string& mask) {
  FPictureMask = mask;
  const auto point = mask.find('.');
  FDecimals = point == std::string::npos ? 0 : static_cast<int>(mask.size() - point - 1);
}

void TPictureLabel::SetAsFloat(double value) {
  setText(QString::fromStdString(FixedPointText(value, FDecimals)));
}

void TPictureLabel::SetNotApplicable() {
  setText(QString::fromLatin1(NotApplicableText));
}

}  // namespace korvalinjari

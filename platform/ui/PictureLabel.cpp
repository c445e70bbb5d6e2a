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
}

void TPictureLabel::SetNotApplicable() {
  setText(QString::fromLatin1(NotApplicableText));
}

}  // namespace korvalinjari

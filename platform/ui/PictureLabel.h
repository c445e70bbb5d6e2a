// A label that shows a number through a picture mask: the characters after a "." in the mask
// are its decimals ("XXXX.X" one decimal, "XXXXX" none). A value that does not apply shows a
// hyphen and three blanks.
#pragma once

#include <QLabel>
#include <string>

namespace korvalinjari {

class TPictureLabel : public QLabel {
  Q_OBJECT

 public:
  explicit TPictureLabel(QWidget* parent = nullptr);

  void SetPictureMask(const std::string& mask);
  const std::string& PictureMask() const { return FPictureMask; }
  int DecimalPlaces() const { return FDecimals; }

  // The value with the mask's decimals and a point, whatever the locale.
  void SetAsFloat(double value);
  void SetNotApplicable();

  static constexpr const char* NotApplicableText = "-   ";

 private:
  std::string FPictureMask = "XXXX.X";
  int FDecimals = 1;
};

}  // namespace korvalinjari

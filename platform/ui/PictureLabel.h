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

  // The value with the mask's decimals and a point, whatever the locale; the label takes the
  // width its digits need (FitWidthToText).
  void SetAsFloat(double value);
  void SetNotApplicable();

  static constexpr const char* NotApplicableText = "-   ";

 private:
  std::string FPictureMask = "XXXX.X";
  int FDecimals = 1;
};

// Keeps the label as wide as the text it shows now, and never narrower than the form made it:
// a layout never gives it less than that, so a number is never shown without its leading
// digits, however narrow the window; a shorter text gives the room back.
void FitWidthToText(QLabel* label);

}  // namespace korvalinjari

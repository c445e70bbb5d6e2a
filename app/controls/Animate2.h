// A picture-strip control that shows one frame of a picture: the strip is drawn shifted left by
// the control's width times the frame. A transparent picture lets the parent show through where
// it has its see-through colour.
#pragma once

#include <string>

#include "Animate.h"
#include "SystPackUi.h"

namespace korvalinjari {

class TAnimated2 : public TAnimatedBase {
  Q_OBJECT

 public:
  explicit TAnimated2(QWidget* parent = nullptr);

  static std::string About() { return "v2.00"; }

  const TBitmapPicture& Picture() const { return FPicture; }
  // Copies the picture.
  void SetPicture(const QImage& picture);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);
  bool IncrementalDisplay() const { return FIncrementalDisplay; }
  void SetIncrementalDisplay(bool value) { FIncrementalDisplay = value; }

  // The control's picture as painted (transparent where nothing is drawn).
  QImage FrameImage() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TBitmapPicture FPicture;
  bool FTransparent = false;
  bool FIncrementalDisplay = false;
};

}  // namespace korvalinjari

/*
 * Renders the current frame into an off-screen image of the control's size and paints that image,
 * so FrameImage and the screen show the same picture.
 */
#include "Animate2.h"

#include <QPainter>

namespace korvalinjari {

TAnimated2::TAnimated2(QWidget* parent) : TAnimatedBase(parent) {
  SetInterval(1000);
}

void TAnimated2::SetPicture(const QImage& picture) {
  FPicture = TBitmapPicture(picture);
  FPicture.Transparent = FTransparent;
  update();
}

void TAnimated2::SetTransparent(bool value) {
  if (value == FTransparent) return;
  FTransparent = value;
  FPicture.Transparent = value;
  update();
}

QImage TAnimated2::FrameImage() const {
  QImage image(width(), height(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  // At width 48 and frame 2 the strip is drawn at x = -96, so its third frame fills the image.
  if (!FPicture.isNull()) QPainter(&image).drawImage(-width() * Frame(), 0, FPicture.DrawnImage());
  return image;
}

void TAnimated2::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, FrameImage());
}

}  // namespace korvalinjari

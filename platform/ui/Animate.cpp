/*
 * Frame changes, whether set directly or by a timer tick, run through SetFrame, which wraps the
 * number, emits ChangeFrame and schedules the repaint. The base class keeps the frame number, the
 * play state and the timer; TAnimated cuts the current frame out of its strip when it paints. The
 * timer is started only while FPlay is set and the interval is positive, so SetPlay and
 * SetInterval may be called in either order.
 */
#include "Animate.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

#include "GradientPanel.h"

namespace korvalinjari {

// ---- Frames and timer -----------------------------------------------------------------------

TAnimatedBase::TAnimatedBase(QWidget* parent) : QWidget(parent) {
  resize(30, 30);
}

void TAnimatedBase::SetFrame(int value) {
  // With 4 frames, 4 wraps to 0 and -1 gives 3, so TimerStep can step past either end without a
  // check of its own.
  const int f = value < 0 ? FFrameCount - 1 : value % FFrameCount;
  if (f == FFrame) return;
  // Both fields are stored before the signal, so a slot that asks for Frame or OnOff gets the new
  // state.
  FOnOff = f == 0;
  FFrame = f;
  emit ChangeFrame(this);
  update();
}

void TAnimatedBase::SetInterval(int ms) {
  if (ms == FInterval) return;
  FTimer.stop();
  if (FPlay && ms > 0) FTimer.start(ms, this);
  FInterval = ms;
}

void TAnimatedBase::SetPlay(bool value) {
  if (value == FPlay) return;
  FPlay = value;
  if (value && FInterval > 0)
    FTimer.start(FInterval, this);
  else if (!value)
    FTimer.stop();
}

void TAnimatedBase::Stop() {
  // FPlay has to be cleared along with the timer, or a later SetPlay(true) would return early and
  // never restart it. FInterval is kept for that restart.
  FPlay = false;
  FTimer.stop();
}

void TAnimatedBase::TimerStep() {
  if (!FReverse) {
    SetFrame(FFrame + 1);
    if (FFrameCount == FFrame + 1 && !FLoop) Stop();
  } else {
    SetFrame(FFrame - 1);
    if (FFrame == 0 && !FLoop) Stop();
  }
}

void TAnimatedBase::timerEvent(QTimerEvent* event) {
  if (event->timerId() == FTimer.timerId())
    TimerStep();
  else
    QWidget::timerEvent(event);
}

void TAnimatedBase::mousePressEvent(QMouseEvent* event) {
  FPressed = event->button() == Qt::LeftButton;
  event->accept();
}

void TAnimatedBase::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = FPressed && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
  FPressed = false;
  event->accept();
  if (click) emit Click(this);
}

// ---- TAnimated ------------------------------------------------------------------------------

TAnimated::TAnimated(QWidget* parent) : TAnimatedBase(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TAnimated::SetBitMap(const QImage& bitmap) {
  FBitMap = bitmap;
  setFixedHeight(bitmap.height() > 0 ? bitmap.height() : 30);
  update();
}

void TAnimated::SetTransparentColor(int64_t color) {
  if (color == FTransparentColor) return;
  FTransparentColor = color;
  update();
}

QImage TAnimated::FrameImage() const {
  QImage image(width(), height(), QImage::Format_RGB32);
  image.fill(Qt::white);
  if (FBitMap.height() < 1) return image;
  // A frame is as wide as the control: at width 30, frame 2 starts at column 60 of the strip.
  const QImage source = FBitMap.copy(width() * Frame(), 0, width(), height());
  if (FTransparentColor < 0) {
    QPainter(&image).drawImage(0, 0, source);
    return image;
  }
  // The strip's see-through colour takes the control's colour.
  image.fill(palette().color(QPalette::Window));
  QImage keyed = source.convertToFormat(QImage::Format_ARGB32);
  const QRgb key = ColorFromBgr(static_cast<uint32_t>(FTransparentColor)).rgb();
  for (int y = 0; y < keyed.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    // The alpha byte is left out of the comparison. A matching pixel becomes fully transparent, so
    // the window colour filled in above shows through.
    for (int x = 0; x < keyed.width(); ++x)
      if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF)) line[x] = 0;
  }
  QPainter(&image).drawImage(0, 0, keyed);
  return image;
}

void TAnimated::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, FrameImage());
}

}  // namespace korvalinjari

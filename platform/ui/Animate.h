// Picture-strip controls: a horizontal strip of equally wide pictures of which the control shows
// one frame, chosen directly or stepped by a timer. TAnimated shows a frame of a bitmap (with an
// optional colour that is not drawn); the frame logic is shared with TAnimated2 (Animate2.h).
// A click on the control is reported by Click.
#pragma once

#include <QBasicTimer>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <string>

namespace korvalinjari {

// The frame choice and the timer of both picture-strip controls.
class TAnimatedBase : public QWidget {
  Q_OBJECT

 public:
  explicit TAnimatedBase(QWidget* parent = nullptr);

  // At least 1: a smaller value counts as 1, so the frame arithmetic never divides by 0.
  int FrameCount() const { return FFrameCount; }
  void SetFrameCount(int count) { FFrameCount = count < 1 ? 1 : count; }
  int Frame() const { return FFrame; }
  // -1 (any negative value) the last frame, otherwise the value modulo the frame count; a
  // change sets OnOff to (frame = 0), reports ChangeFrame and repaints.
  void SetFrame(int value);
  bool OnOff() const { return FOnOff; }
  // True selects frame 0, false frame 1.
  void SetOnOff(bool value) { SetFrame(value ? 0 : 1); }
  int Interval() const { return FInterval; }
  void SetInterval(int ms);
  bool Play() const { return FPlay; }
  void SetPlay(bool value);
  bool Reverse() const { return FReverse; }
  void SetReverse(bool value) { FReverse = value; }
  bool Loop() const { return FLoop; }
  void SetLoop(bool value) { FLoop = value; }
  bool TimerRunning() const { return FTimer.isActive(); }

  // One step of the timer: the next frame (the previous with Reverse); without Loop the
  // animation stops on the last frame (on frame 0 with Reverse).
  void TimerStep();

 signals:
  void ChangeFrame(QObject* sender);
  // The left button was pressed and released over the control.
  void Click(QObject* sender);

 protected:
  void timerEvent(QTimerEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Stop();

  int FFrameCount = 1;
  int FFrame = 0;
  bool FOnOff = true;
  int FInterval = 0;
  bool FPlay = false;
  bool FReverse = false;
  bool FLoop = true;
  bool FPressed = false;
  QBasicTimer FTimer;
};

class TAnimated : public TAnimatedBase {
  Q_OBJECT

 public:
  explicit TAnimated(QWidget* parent = nullptr);

  static std::string About() { return "v1.00"; }

  const QImage& BitMap() const { return FBitMap; }
  // Copies the strip and takes its height (30 for an empty one).
  void SetBitMap(const QImage& bitmap);
  // The colour of the strip that is not drawn (the control's colour shows there); -1 none.
  int64_t TransparentColor() const { return FTransparentColor; }
  void SetTransparentColor(int64_t color);

  // The picture of the current frame as painted.
  QImage FrameImage() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage FBitMap;
  int64_t FTransparentColor = -1;
};

}  // namespace korvalinjari

#include "Animate.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>
#include <vector>

#include "Animate2.h"

namespace korvalinjari {
namespace {

// A strip of `frames` frames of 10 x 10 pixels, frame i filled with grey level 10 i.
QImage Strip(int frames) {
  QImage strip(10 * frames, 10, QImage::Format_RGB32);
  for (int i = 0; i < frames; ++i)
    QPainter(&strip).fillRect(QRect(10 * i, 0, 10, 10), QColor(10 * i, 10 * i, 10 * i));
  return strip;
}

TEST(Animated, FramesWrapAndReportTheirChange) {
  TAnimated a;
  a.SetFrameCount(4);
  std::vector<int> changes;
  QObject::connect(&a, &TAnimatedBase::ChangeFrame,
                   [&](QObject*) { changes.push_back(a.Frame()); });
  a.SetFrame(-1);
  EXPECT_EQ(a.Frame(), 3);
  EXPECT_FALSE(a.OnOff());
  a.SetFrame(4);
  EXPECT_EQ(a.Frame(), 0);
  EXPECT_TRUE(a.OnOff());
  a.SetFrame(0);  // the same frame: no change reported
  EXPECT_EQ(changes, (std::vector<int>{3, 0}));
  a.SetOnOff(false);
  EXPECT_EQ(a.Frame(), 1);
  EXPECT_FALSE(a.OnOff());

  TAnimated single;  // one frame: OnOff false changes nothing
  single.SetOnOff(false);
  EXPECT_EQ(single.Frame(), 0);
  EXPECT_TRUE(single.OnOff());
  single.SetFrameCount(0);  // never below one frame, so no division by zero
  EXPECT_EQ(single.FrameCount(), 1);
  single.SetFrame(7);
  single.TimerStep();
  EXPECT_EQ(single.Frame(), 0);
}

TEST(Animated, PlaysWithATimerAndStopsAtTheEndUnlessItLoops) {
  TAnimated a;
  a.SetFrameCount(3);
  a.SetPlay(true);
  EXPECT_FALSE(a.TimerRunning());  // interval 0: no timer
  a.SetInterval(100);
  EXPECT_TRUE(a.TimerRunning());
  a.SetLoop(false);
  a.TimerStep();
  EXPECT_EQ(a.Frame(), 1);
  EXPECT_TRUE(a.Play());
  a.TimerStep();
  EXPECT_EQ(a.Frame(), 2);
  EXPECT_FALSE(a.Play());  // the last frame without Loop
  EXPECT_FALSE(a.TimerRunning());
  a.SetReverse(true);
  a.SetPlay(true);
  a.TimerStep();
  a.TimerStep();
  EXPECT_EQ(a.Frame(), 0);
  EXPECT_FALSE(a.Play());
  a.SetLoop(true);
  a.SetPlay(true);
  a.TimerStep();  // from frame 0 backwards: the last frame
  EXPECT_EQ(a.Frame(), 2);
  EXPECT_TRUE(a.Play());
}

TEST(Animated, ShowsTheFrameOfItsStrip) {
  TAnimated a;
  a.SetBitMap(Strip(4));
  a.SetFrameCount(4);
  a.resize(10, 10);
  EXPECT_EQ(a.height(), 10);
  a.SetFrame(2);
  EXPECT_EQ(a.FrameImage().pixelColor(5, 5), QColor(20, 20, 20));
  // The strip's see-through colour shows the control's colour.
  a.SetTransparentColor(0x141414);
  EXPECT_EQ(a.FrameImage().pixelColor(5, 5), a.palette().color(QPalette::Window));
  TAnimated empty;
  EXPECT_EQ(empty.FrameImage().pixelColor(0, 0), QColor(Qt::white));
  empty.SetBitMap(QImage());
  EXPECT_EQ(empty.height(), 30);
}

TEST(Animated, ReportsAClickOfTheLeftButtonReleasedOverIt) {
  TAnimated a;
  a.resize(30, 30);
  int clicks = 0;
  QObject::connect(&a, &TAnimatedBase::Click, [&](QObject* sender) {
    EXPECT_EQ(sender, &a);
    ++clicks;
  });
  QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(clicks, 1);
  QTest::mouseClick(&a, Qt::RightButton, {}, QPoint(10, 10));
  EXPECT_EQ(clicks, 1);
  // Pressed over it, released outside: no click.
  QTest::mousePress(&a, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseRelease(&a, Qt::LeftButton, {}, QPoint(50, 50));
  EXPECT_EQ(clicks, 1);
}

TEST(Animated2, ShowsItsPictureShiftedByTheFrame) {
  TAnimated2 a;
  EXPECT_EQ(TAnimated2::About(), "v2.00");
  EXPECT_EQ(a.Interval(), 1000);
  a.resize(10, 10);
  a.SetPicture(Strip(3));
  a.SetFrameCount(3);
  a.SetFrame(1);
  EXPECT_EQ(a.FrameImage().pixelColor(5, 5), QColor(10, 10, 10));
  a.SetFrame(0);
  a.SetTransparent(true);  // the bottom-left colour (frame 0's black) is not drawn
  EXPECT_EQ(a.FrameImage().pixelColor(5, 5).alpha(), 0);
}

}  // namespace
}  // namespace korvalinjari

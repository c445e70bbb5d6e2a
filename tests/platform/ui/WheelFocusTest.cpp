#include "WheelFocus.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "WheelTurns.h"

namespace korvalinjari {
namespace {

// A page taller than its view, as the forms have them: a text field, a drop-down box, a spin
// box, a slider and a scroll bar that sets a number (as the colour page's red, green and blue)
// near its top, far enough down to stay in view when the page scrolls by a notch. The rule
// comes into force once the page and its controls exist, as the main window puts it in force
// after building itself; controls made later take it as well.
class WheelFocusTest : public ::testing::Test {
 protected:
  WheelFocusTest() {
    auto* contents = new QWidget;
    contents->setMinimumHeight(2000);
    auto* layout = new QVBoxLayout(contents);
    layout->addSpacing(80);
    Box->addItems({"VYs400/8", "VYs400/10", "VYs400/12.5"});
    for (QAbstractSlider* s : {static_cast<QAbstractSlider*>(Slider),
                               static_cast<QAbstractSlider*>(ValueBar)})
      s->setRange(0, 255);
    ValueBar->setFocusPolicy(Qt::StrongFocus);
    for (QWidget* w :
         {static_cast<QWidget*>(Field), static_cast<QWidget*>(Box), static_cast<QWidget*>(Spin),
          static_cast<QWidget*>(Slider), static_cast<QWidget*>(ValueBar)})
      layout->addWidget(w);
    layout->addStretch(1);
    Page.setWidget(contents);
    Page.resize(300, 300);
    Page.show();
    QApplication::setActiveWindow(&Page);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Page));
    Rule = std::make_unique<TWheelFocusRule>();
  }

  QScrollArea Page;
  QLineEdit* Field = new QLineEdit;
  QComboBox* Box = new QComboBox;
  QSpinBox* Spin = new QSpinBox;
  QSlider* Slider = new QSlider(Qt::Horizontal);
  QScrollBar* ValueBar = new QScrollBar(Qt::Horizontal);
  std::unique_ptr<TWheelFocusRule> Rule;
};

// Over a control without the focus the wheel scrolls the page; the control keeps its value
// and does not take the focus. Over the control with the focus the wheel steps its value, and
// the page stays where it was.
TEST_F(WheelFocusTest, ABoxTakesTheWheelOnlyWithTheFocus) {
  auto* later = new QComboBox;
  later->addItems({"S355", "S420", "S460"});
  auto* layout = static_cast<QVBoxLayout*>(Page.widget()->layout());
  layout->insertWidget(layout->count() - 1, later);
  later->show();
  QApplication::processEvents();
  const struct {
    const char* Name;
    QWidget* Box;
    std::function<int()> Choice;
  } cases[] = {{"drop-down box", Box, [this] { return Box->currentIndex(); }},
               {"spin box", Spin, [this] { return Spin->value(); }},
               {"box made later", later, [later] { return later->currentIndex(); }},
               {"slider", Slider, [this] { return Slider->value(); }},
               {"scroll bar of a number", ValueBar, [this] { return ValueBar->value(); }}};
  QScrollBar* bar = Page.verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Spin->setValue(5);
    Slider->setValue(128);
    ValueBar->setValue(128);
    Field->setFocus();
    bar->setValue(0);
    const int choice = c.Choice();
    ASSERT_TRUE(test::TurnWheelOver(c.Box, -120));
    EXPECT_EQ(c.Choice(), choice);
    EXPECT_GT(bar->value(), 0);
    EXPECT_EQ(QApplication::focusWidget(), Field);
    // Turned back up, the page returns and the box is still as it was.
    ASSERT_TRUE(test::TurnWheelOver(c.Box, 120));
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(c.Choice(), choice);

    c.Box->setFocus();
    ASSERT_TRUE(test::TurnWheelOver(c.Box, -120));
    EXPECT_NE(c.Choice(), choice);
    EXPECT_EQ(bar->value(), 0);
  }
  // The page's own scroll bar scrolls the page under the wheel, whatever has the focus.
  Field->setFocus();
  ASSERT_TRUE(test::TurnWheelOver(bar, -120));
  EXPECT_GT(bar->value(), 0);
  EXPECT_EQ(QApplication::focusWidget(), Field);
}

// The control of a value a widget is or lies in. The list a box opens is a window of its own and
// no part of the box: the wheel scrolls the list; a view's scroll bar sets no value.
TEST_F(WheelFocusTest, WheelBoxOfFindsTheBoxOfAWidget) {
  EXPECT_EQ(WheelBoxOf(Box), Box);
  EXPECT_EQ(WheelBoxOf(Spin->findChild<QLineEdit*>()), Spin);
  EXPECT_EQ(WheelBoxOf(Field), nullptr);
  EXPECT_EQ(WheelBoxOf(Box->view()->viewport()), nullptr);
  EXPECT_EQ(WheelBoxOf(Slider), Slider);
  EXPECT_EQ(WheelBoxOf(ValueBar), ValueBar);
  EXPECT_EQ(WheelBoxOf(Page.verticalScrollBar()), nullptr);
  EXPECT_EQ(WheelBoxOf(nullptr), nullptr);
}

}  // namespace
}  // namespace korvalinjari

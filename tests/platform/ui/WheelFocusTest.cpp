#include "WheelFocus.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "WheelTurns.h"

namespace korvalinjari {
namespace {

// A page taller than its view, as the forms have them: a text field, a drop-down box and a spin
// box near its top, far enough down to stay in view when the page scrolls by a notch. The rule
// comes into force once the page and its boxes exist, as the main window puts it in force after
// building itself; boxes made later take it as well.
class WheelFocusTest : public ::testing::Test {
 protected:
  WheelFocusTest() {
    auto* contents = new QWidget;
    contents->setMinimumHeight(2000);
    auto* layout = new QVBoxLayout(contents);
    layout->addSpacing(80);
    Box->addItems({"VYs400/8", "VYs400/10", "VYs400/12.5"});
    for (QWidget* w :
         {static_cast<QWidget*>(Field), static_cast<QWidget*>(Box), static_cast<QWidget*>(Spin)})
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
  std::unique_ptr<TWheelFocusRule> Rule;
};

// Over a box without the focus the wheel scrolls the page; the box keeps its choice and does
// not take the focus. Over the box with the focus the wheel steps its choice, and the page
// stays where it was.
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
               {"box made later", later, [later] { return later->currentIndex(); }}};
  QScrollBar* bar = Page.verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Spin->setValue(5);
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
}

// The box a widget is or lies in. The list a box opens is a window of its own and no part of
// the box: the wheel scrolls the list.
TEST_F(WheelFocusTest, WheelBoxOfFindsTheBoxOfAWidget) {
  EXPECT_EQ(WheelBoxOf(Box), Box);
  EXPECT_EQ(WheelBoxOf(Spin->findChild<QLineEdit*>()), Spin);
  EXPECT_EQ(WheelBoxOf(Field), nullptr);
  EXPECT_EQ(WheelBoxOf(Box->view()->viewport()), nullptr);
  EXPECT_EQ(WheelBoxOf(nullptr), nullptr);
}

}  // namespace
}  // namespace korvalinjari

/*
 * Clicks Return and Enter through two line edits and a button on one form, following the focus
 * with the helper on and then off.
 */
#include "TabEnter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace korvalinjari {
namespace {

TEST(EnterAsTab, EnterMovesTheFocusExceptOnAButton) {
  QWidget form;
  auto* layout = new QVBoxLayout(&form);
  auto* first = new QLineEdit;
  auto* second = new QLineEdit;
  auto* button = new QPushButton("OK");
  layout->addWidget(first);
  layout->addWidget(second);
  layout->addWidget(button);
  TEnterAsTab enterAsTab(&form);
  EXPECT_FALSE(enterAsTab.isVisible());
  EXPECT_FALSE(enterAsTab.isEnabled());
  form.show();
  // Qt gives keyboard focus only within the active window, so the focusWidget() checks depend on
  // this.
  QApplication::setActiveWindow(&form);
  first->setFocus();
  QTest::keyClick(first, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), second);
  // Key_Enter is the keypad's key, Key_Return the main one.
  QTest::keyClick(second, Qt::Key_Enter);
  EXPECT_EQ(QApplication::focusWidget(), button);
  int pressed = 0;
  QObject::connect(button, &QPushButton::clicked, [&] { ++pressed; });
  // Outside a QDialog autoDefault starts off, and QPushButton then ignores Return.
  button->setAutoDefault(true);
  QTest::keyClick(button, Qt::Key_Return);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(QApplication::focusWidget(), button);
  enterAsTab.SetEnterAsTab(false);
  first->setFocus();
  QTest::keyClick(first, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), first);
}

}  // namespace
}  // namespace korvalinjari

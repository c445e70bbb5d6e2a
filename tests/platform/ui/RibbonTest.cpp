/*
 * Clicks a ribbon's tabs and buttons and compares the signals it sends with the page it then
 * shows. The handlers write into one Events vector, so its order is the order of the signals, and
 * the changing handler answers from Allow. A click on another tab asks first and reports the click
 * after, while a page set from code is asked about but reports no click. The last tests check the
 * collapsed height and the place of a tool bar's caption.
 */
#include "Ribbon.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <string>
#include <vector>

namespace korvalinjari {
namespace {

// A ribbon of three pages that records what it reports, in order.
class RibbonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"CodePage", "ProjectPage", "PilePage"}) {
      auto* page = new QWidget;
      page->setObjectName(name);
      Ribbon.addTab(page, name);
    }
    QObject::connect(&Ribbon, &TRibbon::PageChanging, [this](int from, int to, bool* allow) {
      Events.push_back("changing " + std::to_string(from) + "->" + std::to_string(to));
      *allow = Allow;
    });
    QObject::connect(&Ribbon, &TRibbon::TabClick,
                     [this](int page) { Events.push_back("click " + std::to_string(page)); });
    QObject::connect(&Ribbon, &TRibbon::FileTabClick, [this] { Events.push_back("file"); });
    QObject::connect(&Ribbon, &TRibbon::HelpClick, [this] { Events.push_back("help"); });
    Ribbon.resize(800, 150);
    Ribbon.show();
  }

  void ClickTab(int index) {
    // tabRect is in the tab bar's coordinates, so the click goes to the bar and not to the ribbon.
    QTest::mouseClick(Ribbon.tabBar(), Qt::LeftButton, {},
                      Ribbon.tabBar()->tabRect(index).center());
  }

  TRibbon Ribbon;
  std::vector<std::string> Events;
  bool Allow = true;
};

TEST_F(RibbonTest, ReportsAPageChangeBeforeAndAfter) {
  ClickTab(2);
  ClickTab(1);
  EXPECT_EQ(Events, (std::vector<std::string>{"changing 0->2", "click 2", "changing 2->1",
                                              "click 1"}));
  EXPECT_EQ(Ribbon.ActivePage(), 1);
}

TEST_F(RibbonTest, ClickingTheChosenTabOpensItsPageAgain) {
  ClickTab(0);
  // Page 0 is already open, so there is no change to ask about.
  EXPECT_EQ(Events, (std::vector<std::string>{"click 0"}));
}

TEST_F(RibbonTest, ARefusedChangeKeepsThePage) {
  Allow = false;
  ClickTab(2);
  EXPECT_EQ(Ribbon.ActivePage(), 0);
  // The refusal ends it: no click follows the question.
  EXPECT_EQ(Events, (std::vector<std::string>{"changing 0->2"}));
}

TEST_F(RibbonTest, SettingThePageReportsTheChangeButOpensNothing) {
  Ribbon.SetActivePage(2);
  EXPECT_EQ(Ribbon.ActivePage(), 2);
  EXPECT_EQ(Events, (std::vector<std::string>{"changing 0->2"}));
}

TEST_F(RibbonTest, FileTabAndHelpButton) {
  ASSERT_NE(Ribbon.findChild<QToolButton*>("FileTabBtn"), nullptr);
  QTest::mouseClick(Ribbon.FileTabButton(), Qt::LeftButton);
  QTest::mouseClick(Ribbon.HelpButton(), Qt::LeftButton);
  EXPECT_EQ(Events, (std::vector<std::string>{"file", "help"}));
}

TEST_F(RibbonTest, CollapsesToItsTabRowAndExpandsToItsHeight) {
  Ribbon.SetTabHeight(30);
  Ribbon.SetExpandedHeight(140);
  EXPECT_EQ(Ribbon.height(), 140);
  Ribbon.Collapse();
  EXPECT_TRUE(Ribbon.IsCollapsed());
  // Collapsed, the height lies from the tab row's 30 to 59, far below the 140 that Expand must
  // bring back.
  EXPECT_LT(Ribbon.height(), 60);
  EXPECT_GE(Ribbon.height(), 30);
  EXPECT_FALSE(Ribbon.currentWidget()->isVisible());
  Ribbon.Expand();
  EXPECT_EQ(Ribbon.height(), 140);
  EXPECT_TRUE(Ribbon.currentWidget()->isVisible());
}

TEST(RibbonToolBar, KeepsItsCaptionBelowItsControlsAndWideEnough) {
  TRibbonToolBar bar;
  auto* layout = new QHBoxLayout(&bar);
  auto* button = new QToolButton;
  button->setText("X");
  layout->addWidget(button);
  bar.SetCaption("A caption wider than the one button");
  bar.resize(bar.sizeHint());
  bar.show();
  QLabel* caption = bar.CaptionLabel();
  EXPECT_EQ(caption->text(), "A caption wider than the one button");
  // The bar took its size from its own hint, so the hint has to allow for the caption and not just
  // for the button.
  EXPECT_GE(bar.width(), caption->fontMetrics().horizontalAdvance(caption->text()));
  EXPECT_GE(caption->geometry().top(), button->geometry().bottom());
  // The bar's last row is height() - 1, so one row stays free below the caption.
  EXPECT_EQ(caption->geometry().bottom(), bar.height() - 2);
}

}  // namespace
}  // namespace korvalinjari

// The main window on a screen of 1024 x 768 and on one of 1920 x 1080 (this test program's
// offscreen platform has both, side by side): it opens inside the screen's available area, in
// its middle, at its designed size where the screen holds it; every page shows each of its
// controls whole (inside the window, as large as the control asks, no label over another), the
// body pages scrolling where their content needs more room; at the designed size the first
// result page's table shows whole. A screenshot of every page at both sizes goes to the artifacts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <sstream>
#include <string>
#include <vector>

#include "../ResultPagesFixture.h"
#include "FrMainFrame.h"
#include "FrVivuzFrame.h"
#include "LayoutCheck.h"
#include "Ribbon.h"
#include "ui_FrVivuzFrame.h"

namespace korvalinjari {
namespace {

QScreen* ScreenOfSize(int width, int height) {
  for (QScreen* s : QGuiApplication::screens())
    if (s->geometry().size() == QSize(width, height)) return s;
  return nullptr;
}

class MainFormScreensTest : public test::ResultPagesFixture,
                            public ::testing::WithParamInterface<QSize> {
 protected:
  // The program's folders only: the window is started on the screen of the test. Stored
  // rectangles are kept to both screens, as the program keeps them.
  void SetUp() override {
    ProgramFixture::SetUp();
    FScreens = SetScreenRectsProvider([] {
      std::vector<TRect> areas;
      for (const QScreen* s : QGuiApplication::screens()) {
        const QRect a = s->availableGeometry();
        areas.push_back({a.left(), a.top(), a.left() + a.width(), a.top() + a.height()});
      }
      return areas;
    });
  }
  void TearDown() override {
    ResultPagesFixture::TearDown();
    SetScreenRectsProvider(std::move(FScreens));
  }
  TScreenRectsProvider FScreens;

  void StartOn(QScreen* screen) {
    InitialiseUnits();
    Form = std::make_unique<TMainForm>();
    // A window shown on a screen of the desktop, as the window system puts it.
    Form->setScreen(screen);
    Form->move(screen->geometry().topLeft());
    Form->show();
    QApplication::processEvents();
  }
  void Shot(const std::string& name) {
    QApplication::processEvents();
    const QSize s = GetParam();
    const std::string file = "Screen" + std::to_string(s.width()) + "x" +
                             std::to_string(s.height()) + "_" + name + ".png";
    EXPECT_TRUE(Form->grab().toImage().save(
        QString::fromStdString((test::ArtifactsDir() / file).string())));
  }
};

TEST_P(MainFormScreensTest, TheWindowOpensInsideTheScreenAndEveryPageShowsWhole) {
  QScreen* screen = ScreenOfSize(GetParam().width(), GetParam().height());
  if (screen == nullptr) {
    std::ostringstream screens;
    for (const QScreen* s : QGuiApplication::screens())
      screens << " " << s->geometry().width() << "x" << s->geometry().height();
    GTEST_SKIP() << "No screen of this size (there are" << screens.str()
                 << "): the test program runs with the offscreen platform's configuration "
                    "tests/app/screens/Screens.json (ctest gives it).";
  }
  StartOn(screen);
  ASSERT_EQ(Form->screen(), screen);

  // Inside the available area, in its middle, at the designed size where the screen holds it.
  const QRect area = screen->availableGeometry(), frame = Form->frameGeometry();
  EXPECT_TRUE(area.contains(frame));
  EXPECT_LE(std::abs((frame.left() - area.left()) - (area.right() - frame.right())), 1);
  EXPECT_LE(std::abs((frame.top() - area.top()) - (area.bottom() - frame.bottom())), 1);
  const bool large = area.width() >= 1300;
  if (large) {
    EXPECT_EQ(Form->size(), QSize(1184, 861));
  }
  EXPECT_LE(Form->minimumSizeHint().width(), 1024 - 8);

  Shot("PilePageAtStart");
  EXPECT_EQ(test::LayoutReport(Form.get()), "");
  for (const char* design : {"Type1Concrete", "Type3Concrete"}) {
    SCOPED_TRACE(design);
    Compute(design);
    for (int page = 0; page < 7; ++page) {
      SCOPED_TRACE(page);
      OpenPage(page);
      Shot(std::string(design) + "_Page" + std::to_string(page));
      EXPECT_EQ(test::LayoutReport(Form.get()), "");
    }
    // At the designed size the first result page's table, with the title of the wall's
    // resistances, shows whole without scrolling.
    if (large) {
      OpenPage(3);
      const QScrollArea* table = R1().TopPanel;
      EXPECT_LE(table->widget()->width(), table->viewport()->width());
      EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
      const QLabel* title = R1().SecCapHeaderLbl;
      EXPECT_EQ(title->text(), "Resistance of pile wall:");
      const QRect shown(title->mapTo(table->viewport(), QPoint(0, 0)),
                        QSize(title->sizeHint().width(), title->height()));
      EXPECT_TRUE(table->viewport()->rect().contains(shown));
    }
  }
  // The file menu's pages: recent files, printing, options, information.
  Form->FileTabBtnClick(Ui().ToolBarPager->FileTabButton());
  for (int page = 1; page <= 4; ++page) {
    SCOPED_TRACE(page);
    Form->TMSFrame1->ChangePage(page);
    Shot("FileMenu" + std::to_string(page));
    EXPECT_EQ(test::LayoutReport(Form.get()), "");
  }
}

// The pile page of the widest standard piles (the largest diameter with the thickest wall on
// both levels) shows whole without a horizontal scroll bar, for each wall type; the section
// picture's texts lie inside it and none over another.
TEST_P(MainFormScreensTest, ThePilePageOfTheWidestPilesFitsWithoutScrollingSideways) {
  QScreen* screen = ScreenOfSize(GetParam().width(), GetParam().height());
  if (screen == nullptr) GTEST_SKIP() << "No screen of this size";
  StartOn(screen);
  TVivuzFrame& frame = *Form->PileFrame;
  Ui::TVivuzFrame& p = *frame.ui;
  for (QAction* wallType : {Ui().ZavezErodAction, Ui().VYPileWallAction, Ui().ZigZagWallAction}) {
    SCOPED_TRACE(wallType->objectName().toStdString());
    wallType->trigger();
    ChooseWidestPile(p.StandPileLev1CboBox);
    ChooseWidestPile(p.StandPileLev2CboBox);
    // The layouts settle: a field fitted to a longer text widens its column, and the page.
    for (int i = 0; i < 3; ++i)
      QApplication::processEvents();
    Shot("PilePageWidestPiles_" + wallType->objectName().toStdString());
    EXPECT_EQ(test::Report(test::HorizontalScrollProblems(&frame)), "");
    EXPECT_EQ(test::LayoutReport(Form.get()), "");
    std::vector<std::pair<std::string, QRect>> texts;
    for (const TTextBox& t : frame.SectionTexts())
      texts.emplace_back(t.Text, QRect(t.Rect.Left, t.Rect.Top, t.Rect.Right - t.Rect.Left,
                                       t.Rect.Bottom - t.Rect.Top));
    EXPECT_GE(texts.size(), 3u);
    EXPECT_EQ(test::Report(test::PaintedTextProblems(p.PileBox, texts)), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, MainFormScreensTest,
                         ::testing::Values(QSize(1024, 768), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                           return std::to_string(info.param.width()) + "x" +
                                  std::to_string(info.param.height());
                         });

}  // namespace
}  // namespace korvalinjari

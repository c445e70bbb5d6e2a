// The main window on an X server under a window manager (tests/app/windowsystem/
// UnderWindowManager.sh gives both): the manager adds a title bar and borders that the offscreen
// platform does not have, and places the window by its frame or by its client area as the window
// asks. With nothing stored the window opens with its frame, title bar included, inside the
// screen's available area; closed and started again, it opens as it was. The pile page of the
// widest piles fits the framed window without a scroll bar sideways.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTest>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>

#include "../MainFormFixture.h"
#include "FrMainFrame.h"
#include "FrVivuzFrame.h"
#include "LayoutCheck.h"
#include "PolyList.h"
#include "ui_FrMainFrame.h"
#include "ui_FrVivuzFrame.h"

namespace korvalinjari {
namespace {

std::string Text(const QRect& r) {
  std::ostringstream s;
  s << r.left() << "," << r.top() << " " << r.width() << "x" << r.height();
  return s.str();
}

class MainFormWindowSystemTest : public test::ProgramFixture {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
      GTEST_SKIP() << "Runs on the X platform under a window manager: ctest runs it through "
                      "tests/app/windowsystem/UnderWindowManager.sh";
    ProgramFixture::SetUp();
    // Stored rectangles kept to the screen as the program keeps them.
    FScreens = SetScreenRectsProvider(WindowScreenAreas);
  }
  void TearDown() override {
    ProgramFixture::TearDown();
    if (FScreens) SetScreenRectsProvider(std::move(FScreens));
  }
  TScreenRectsProvider FScreens;

  // Starts the program and waits until the manager has framed and shown its window; gives the
  // window's frame on the screen.
  QRect StartFramed() {
    Start();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form->frameGeometry() != Form->geometry(); }, 5000))
        << "the window manager gave the window no frame";
    // The manager's last word on the place.
    QTest::qWait(300);
    return Form->frameGeometry();
  }
};

TEST_F(MainFormWindowSystemTest, TheTitleBarOpensOnTheScreenAndTheWindowReopensAsItWas) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(area.size(), QSize(1024, 768));

  // Nothing stored: the frame, title bar included, inside the available area.
  const QRect frame = StartFramed();
  const QRect client = Form->geometry();
  EXPECT_GT(client.top(), frame.top()) << "no title bar above the client area";
  EXPECT_TRUE(area.contains(frame)) << "frame " << Text(frame) << " on " << Text(area);

  // Closed (its place written to the settings file) and started again: inside the area, as wide
  // (the place written keeps a title bar's height of the style below the area's top, so a lower
  // bar of the manager's own may take that much of the height once); a third start opens
  // exactly where the second closed, not moved by the title bar's height from start to start.
  ASSERT_TRUE(CloseForm());
  const QRect second = StartFramed();
  EXPECT_EQ(Form->geometry().width(), client.width());
  EXPECT_TRUE(area.contains(second)) << "frame " << Text(second) << " on " << Text(area);
  const QRect secondClient = Form->geometry();
  ASSERT_TRUE(CloseForm());
  EXPECT_EQ(Text(StartFramed()), Text(second));
  EXPECT_EQ(Text(Form->geometry()), Text(secondClient));
}

// The pile page of the widest standard piles, in the window as the manager frames it on the
// screen of 1024 x 768: no scroll bar sideways, every control whole.
TEST_F(MainFormWindowSystemTest, ThePilePageOfTheWidestPilesFitsTheScreenWithoutScrollingSideways) {
  StartFramed();
  Ui::TVivuzFrame& p = *Form->PileFrame->ui;
  ChooseWidestPile(p.StandPileLev1CboBox);
  ChooseWidestPile(p.StandPileLev2CboBox);
  for (int i = 0; i < 3; ++i)
    QApplication::processEvents();
  EXPECT_LE(Form->frameGeometry().width(), 1024);
  EXPECT_EQ(test::Report(test::HorizontalScrollProblems(Form->PileFrame)), "");
  EXPECT_EQ(test::LayoutReport(Form.get()), "");
  EXPECT_TRUE(Form->grab().toImage().save(QString::fromStdString(
      (test::ArtifactsDir() / "WindowManager1024x768_PilePageWidestPiles.png").string())));
}

// A zig-zag wall with the UK annex (custom pile sizes) named on the command line: the framed
// window's pile page shows it as the same file opened from the recent-files list shows it, with
// no scroll bar sideways and every control whole, the accurate calculation's button among them.
TEST_F(MainFormWindowSystemTest, ADesignFromTheCommandLineLaysThePilePageOutAsFromTheRecentFiles) {
  namespace fs = std::filesystem;
  fs::create_directories(Root.Path() / "designs");
  const std::string file = Root.Dir() + "designs/zigzag-uk.Vuv";
  StartFramed();
  Ui().ZigZagWallAction->trigger();
  Ui().UKCodeAction->trigger();
  FileDialogs.Choose(file);
  Form->TMSFrame1->SaveAsMenuItemClick();
  ASSERT_TRUE(fs::exists(file));
  ASSERT_TRUE(CloseForm());

  SetCommandLine(std::vector<std::string>{file});
  StartFramed();
  for (int i = 0; i < 3; ++i)
    QApplication::processEvents();
  ASSERT_EQ(DesignModel.CurrentFileName, file);
  ASSERT_EQ(DesignModel.WallType, WallTypeZigZagWall);
  TVivuzFrame& page = *Form->PileFrame;
  EXPECT_EQ(test::Report(test::HorizontalScrollProblems(&page)), "");
  EXPECT_EQ(test::LayoutReport(Form.get()), "");
  EXPECT_GE(page.ui->AccCalcBtn->width(), page.ui->AccCalcBtn->sizeHint().width());
  EXPECT_TRUE(Form->grab().toImage().save(QString::fromStdString(
      (test::ArtifactsDir() / "WindowManager1024x768_PilePageFromTheCommandLine.png").string())));
  // Where the page's parts stand.
  const auto layout = [&page] {
    std::ostringstream s;
    for (const QWidget* w : std::initializer_list<const QWidget*>{
             page.ui->StandPileGrpBox, page.ui->CorrosionGrpBox, page.ui->PileBox,
             page.ui->AccCalcBtn, page.ui->FrameContents})
      s << w->objectName().toStdString() << " " << Text(w->geometry()) << "\n";
    return s.str();
  };
  const std::string fromCommandLine = layout();

  // The same file from the recent-files list.
  Form->FileTabBtnClick(nullptr);
  TPolyList* recent = Form->TMSFrame1->ui->ResentList;
  TPolyListItem* entry = nullptr;
  for (int i = 0; i < recent->Count(); ++i)
    if (recent->Item(i)->Description().toStdString() == file) entry = recent->Item(i);
  ASSERT_NE(entry, nullptr);
  entry->click();
  for (int i = 0; i < 3; ++i)
    QApplication::processEvents();
  EXPECT_EQ(layout(), fromCommandLine);
}

}  // namespace
}  // namespace korvalinjari

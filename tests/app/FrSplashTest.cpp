#include "FrSplash.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "ErrorUniUi.h"
#include "ExeInfo.h"
#include "LayoutCheck.h"
#include "TestSupport.h"
#include "ui_frVxSplash.h"

namespace korvalinjari {
namespace {

// A splash shown and, unless closed by the test, closed and freed at the end.
class SplashTest : public ::testing::Test {
 protected:
  void Show(const char* langId) {
    test::ScopedEnv env("KORVALINJARI_LANGID", langId);
    Splash = ShowSplash();
  }
  void TearDown() override {
    if (Splash) Splash->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RestoreFileVersionForTests();
    SplashShowing = 0;
  }
  bool Closed() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return Splash.isNull();
  }
  QPointer<TSplashForm> Splash;
};

TEST_F(SplashTest, ShowsTheVersionAndTheDisclaimerInTheUsersLanguage) {
  SetFileVersionForTests("3.1.4");
  Show("2057");
  EXPECT_EQ(SplashShowing, 1);
  EXPECT_EQ(Splash->ui->VerLbl->text(), "Ver 3.1.4");
  EXPECT_EQ(Splash->ui->SelLbl->text(), "- dimensioning for Tavo pile walls");
  EXPECT_EQ(Splash->ui->VarningLbl1->text(), "Please observe!");
  EXPECT_TRUE(Splash->ui->VarningLbl3->text().startsWith("Tavo AB and the authors"));
  // The start-up splash has no designer words.
  EXPECT_FALSE(Splash->ui->VarningLbl2->text().contains("structural designer"));
  EXPECT_TRUE(Splash->Timer.isActive());
  EXPECT_EQ(Splash->Timer.interval(), 8000);
  EXPECT_EQ(Splash->height(), 451);
}

TEST_F(SplashTest, AFinnishUserKeepsTheSubtitleAndAnUnreadableVersionShowsVerEr) {
  SetFileVersionForTests("");
  Show("1035");
  EXPECT_EQ(Splash->ui->SelLbl->text(), "- Tavo paaluseinien mitoitus");
  EXPECT_EQ(Splash->ui->VerLbl->text(), "VerEr");
  EXPECT_EQ(Splash->ui->VarningLbl1->text(), "Ota huomioon!");
}

TEST_F(SplashTest, LosingTheFocusClosesItOnlyAfterItsTimer) {
  Show("2057");
  Splash->FormDeactivate();
  QTest::mouseClick(Splash->ui->ProgNameLbl, Qt::LeftButton);
  EXPECT_FALSE(Closed());
  Splash->TimerTimer();  // the 8 seconds are over
  EXPECT_TRUE(Closed());
  EXPECT_EQ(SplashShowing, 0);
}

TEST_F(SplashTest, AKeyOrAClickOnThePictureClosesItAtOnce) {
  Show("2057");
  QTest::keyClick(Splash.data(), Qt::Key_Space);
  EXPECT_TRUE(Closed());
  Show("2057");
  QTest::mouseClick(Splash->ui->SplashImage, Qt::LeftButton);
  EXPECT_TRUE(Closed());
  Show("2057");
  QTest::mouseClick(Splash->ui->VarningLbl2, Qt::LeftButton);
  EXPECT_TRUE(Closed());
}

// A message of the start-up comes in front: the splash, which stays on top of every window,
// closes when a modal window is shown, so the message is seen and its button takes the key.
// A window that is not modal (the main window coming up) leaves it.
TEST_F(SplashTest, AMessageShownWhileItIsUpClosesItAndComesInFront) {
  Show("2057");
  QWidget plain;
  plain.show();
  QApplication::processEvents();
  EXPECT_TRUE(Splash->isVisible());

  const TAppMessageHandler saved = InstallAppMessageDialog();
  bool splashVisible = true;
  bool messageInFront = false;
  QTimer::singleShot(0, [&] {
    auto* form = qobject_cast<TMessageForm*>(QApplication::activeModalWidget());
    if (form == nullptr) {
      // Not the active modal window: ended all the same, so that the test cannot hang.
      for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* other = qobject_cast<TMessageForm*>(window)) other->done(-1);
      return;
    }
    splashVisible = Splash && Splash->isVisible();
    messageInFront = true;
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window != form && window != &plain && window->isVisible()) messageInFront = false;
    form->done(mrOk);
  });
  const int answer = ShowAppMessage("File Korvalinjari.PLF was not found in the folder: ",
                                    mtError, Btn(mbOK), 0);
  SetAppMessageHandler(saved);
  EXPECT_EQ(answer, mrOk);
  EXPECT_FALSE(splashVisible);
  EXPECT_TRUE(messageInFront);
  EXPECT_TRUE(Closed());
  EXPECT_EQ(SplashShowing, 0);
}

TEST_F(SplashTest, Picture) {
  Show("2057");
  const auto dir = std::filesystem::path(KORV_PROGRAM_DIR).parent_path() / "artifacts";
  std::filesystem::create_directories(dir);
  const QImage shot = Splash->grab().toImage();
  EXPECT_EQ(shot.size(), QSize(695, 451));
  ASSERT_TRUE(shot.save(QString::fromStdString((dir / "Splash.png").string())));
  // The window is lower than the picture behind it: the picture's foot is cut off by design.
  test::ExpectShowsWhole(*Splash, "Splash", {"SplashImage"});
}

}  // namespace
}  // namespace korvalinjari

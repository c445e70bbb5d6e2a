// The main window's start-up timer, its exception handler and the automation reactions.
#include <gtest/gtest.h>

#include <QAction>
#include <QSystemTrayIcon>

#include "Application.h"
#include "Exceptions.h"
#include "FrMainForm.h"
#include "KaytPara.h"
#include "MainFormFixture.h"

namespace korvalinjari {
namespace {

class MainFormServerTest : public test::ProgramFixture {};

// The update check runs on the second tick counted after the splash has closed.
TEST_F(MainFormServerTest, TheStartUpTimerCountsOnlyAfterTheSplash) {
  SplashShowing = 1;
  Start();
  ASSERT_TRUE(Form->TimerOn);
  EXPECT_EQ(Form->TimerTicks, 1);
  for (int second = 0; second < 3; ++second) {  // the splash is still open
    Form->WMTimer();
    EXPECT_EQ(Form->TimerTicks, 1);
  }
  SplashShowing = 0;
  Form->WMTimer();
  EXPECT_EQ(Form->TimerTicks, 2);
  EXPECT_TRUE(Form->TimerOn);
  Form->WMTimer();  // the check, and the timer stops
  EXPECT_EQ(Form->TimerTicks, 0);
  EXPECT_FALSE(Form->TimerOn);
  Form->WMTimer();
  EXPECT_EQ(Form->TimerTicks, 0);
}

TEST_F(MainFormServerTest, StartedForAutomationNoTimerRuns) {
  struct TAutomationStart : TNullAutomationHost {
    bool StartedForAutomation() const override { return true; }
  };
  SetAutomationHost(std::make_unique<TAutomationStart>());
  Start();
  EXPECT_EQ(StartMode, 1);
  EXPECT_FALSE(Form->TimerOn);
  EXPECT_EQ(Form->TimerTicks, 0);

  // The tray icon's hint and picture follow the calculation.
  ProgramVersion = "1.2.3";
  Form->ShowProgress(1, 40);
  EXPECT_EQ(Form->TrayIcon->toolTip(), "Korvalinjari 1.2.3\nCalculating (40). Wait!");
  EXPECT_EQ(Form->TrayIndex, 1);
  Form->ShowProgress(-1, 0);
  Form->ShowProgress(0, 0);
  EXPECT_EQ(Form->TrayIndex, 3);
  EXPECT_EQ(Form->TrayIcon->toolTip(), "Korvalinjari 1.2.3, idle");
  Form->ShowProgress(1, 41);
  EXPECT_EQ(Form->TrayIndex, 1);  // after 3 comes 1
  std::vector<int> done, closing;
  Form->FClientNotifyServerDone = [&](int code) { done.push_back(code); };
  Form->FClientNotifyServerClosing = [&](int code) { closing.push_back(code); };
  Form->WMServerDone();
  EXPECT_EQ(Form->TrayIndex, 0);
  EXPECT_EQ(Form->TrayIcon->toolTip(), "Korvalinjari 1.2.3\nCalculations done!");
  EXPECT_EQ(done, std::vector<int>{6});
  bool shutdown = true;
  Form->ComServerLastRelease(shutdown);
  EXPECT_EQ(closing, std::vector<int>{0});
  EXPECT_TRUE(shutdown);
  EXPECT_EQ(StartMode, 0);
  Form->ShowProgress(1, 1);  // no automation any more: the tray stays as it is
  EXPECT_EQ(Form->TrayIndex, 0);
}

TEST_F(MainFormServerTest, AFailedServerStartGivesExitCodeMinus40) {
  Start();
  std::vector<int> errors;
  Form->FClientNotifyServerError = [&](int code) { errors.push_back(code); };
  Form->WMRunAsServer();
  EXPECT_EQ(AutomationErrorCode, 0);
  ServerInitFailed = true;
  Form->WMRunAsServer();
  EXPECT_EQ(AutomationErrorCode, -40);
  EXPECT_EQ(errors, std::vector<int>{-40});
  ServerInitFailed = false;
  AutomationErrorCode = 0;
}

// An exception that escapes an event handler: logged, then the user goes on or ends.
TEST_F(MainFormServerTest, TheExceptionHandlerLogsAndAsks) {
  Start();
  Messages.Answer(mrYes);
  DeliverGuarded([]() -> bool {
    try {
      throw EConvertError("'x' is not a valid number");
    } catch (const Exception& inner) {
      throw EInOutError("Reading the design failed", inner);
    }
  });
  const std::string log = LogText();
  EXPECT_NE(log.find("(Warning): Poikkeus EInOutError: Reading the design failed"),
            std::string::npos);
  EXPECT_NE(log.find("(Warning):  Sisempi poikkeus EConvertError: 'x' is not a valid number"),
            std::string::npos);
  EXPECT_NE(log.find("(Warning):  Triggeröijä EConvertError: 'x' is not a valid number"),
            std::string::npos);
  EXPECT_EQ(Messages.Last().Text,
            "Error in program execution:\r\"Reading the design failed\"\rDo you want to continue?");
  EXPECT_EQ(Messages.Last().DlgType, mtError);
  EXPECT_EQ(Messages.Last().Buttons, Btn(mbYes) | Btn(mbNo));
  EXPECT_TRUE(Form->isVisible());  // Yes goes on

  // An inner exception with the same message: two lines, not three.
  Messages.Answer(mrYes);
  Form->AppException(ERangeError("Range check error", ERangeError("Range check error")));
  const std::string more = LogText().substr(log.size());
  EXPECT_NE(more.find("Poikkeus ERangeError: Range check error"), std::string::npos);
  EXPECT_NE(more.find("Sisempi poikkeus ERangeError"), std::string::npos);
  EXPECT_EQ(more.find("Triggeröijä"), std::string::npos);

  // No ends the program through the normal close, which may still ask about changes.
  Ui().FilledPile->trigger();
  Messages.Answer(mrNo).Answer(mrCancel);
  Form->AppException(std::runtime_error("boom"));
  EXPECT_TRUE(Form->isVisible());  // the user kept the changed design
  EXPECT_EQ(Messages.Last().Text, "Save the modified input values?");
  Messages.Answer(mrNo).Answer(mrNo);
  Form->AppException(std::runtime_error("boom"));
  EXPECT_FALSE(Form->isVisible());
}

}  // namespace
}  // namespace korvalinjari

/*
 * Checks the message function with and without an installed handler, and the filling of message
 * texts. A request goes to the handler set with SetAppMessageHandler, and the handler's answer is
 * the result. With no handler a default button is chosen from the button set and the text goes to
 * the log. The handler is shared state, so the tests that set one put the old one back before they
 * end.
 */
#include "ErrorUni.h"

#include <gtest/gtest.h>

#include "Logger.h"
#include "TestSupport.h"

namespace korvalinjari {
namespace {

// The choice follows a fixed order of rank: OK wins over Yes, and both Cancel and Abort win over
// Retry. An empty button set gives mrNone.
TEST(ErrorUni, HeadlessAnswerIsTheDefaultButton) {
  struct Case {
    TMsgDlgButtons buttons;
    int result;
  };
  const Case cases[] = {{Btn(mbOK), mrOk},
                        {Btn(mbYes) | Btn(mbNo) | Btn(mbCancel), mrYes},
                        {Btn(mbYes) | Btn(mbOK), mrOk},
                        {Btn(mbRetry) | Btn(mbCancel), mrCancel},
                        {Btn(mbAbort) | Btn(mbRetry), mrAbort},
                        {0, mrNone}};
  for (const auto& c : cases)
    EXPECT_EQ(ShowAppMessage("x", mtWarning, c.buttons, 0), c.result);
}

// A message shown while no dialog is installed (before the user interface is up) is not lost
// without a trace: the log keeps its text. One shown through a dialog is not logged here.
TEST(ErrorUni, AMessageWithNoDialogToShowItIsKeptInTheLog) {
  test::TempDir dir;
  ResetLogForTests();
  SetLogFileName(dir.File("korvalinjari.LOG"));
  const auto none = SetAppMessageHandler({});
  EXPECT_EQ(ShowAppMessage("Tiedostoa Korvalinjari.PLF ei löydy", mtError, Btn(mbOK), 0), mrOk);
  SetAppMessageHandler([](const TAppMessageRequest&) { return mrOk; });
  ShowAppMessage("Shown in a dialog", mtError, Btn(mbOK), 0);
  SetAppMessageHandler(none);
  // The log is closed before it is read, so the checks below see the finished file.
  CloseLog();
  const std::string log = test::ReadFileBytes(dir.File("korvalinjari.LOG"));
  ResetLogForTests();
  EXPECT_NE(log.find("(Warning): A message with no dialog to show it: Tiedostoa Korvalinjari.PLF "
                     "ei löydy\r\n"),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find("Shown in a dialog"), std::string::npos);
}

TEST(ErrorUni, FormatMessageTextFillsTheFieldsInOrder) {
  EXPECT_EQ(FormatMessageText("Tiedostoa %s ei löydy: %s", {"a.Bin", "/x/"}),
            "Tiedostoa a.Bin ei löydy: /x/");
  // "%%" gives one "%" and uses up no argument; a field with no argument left stays as written.
  EXPECT_EQ(FormatMessageText("%s%% %s", {"100"}), "100% %s");
  EXPECT_EQ(FormatMessageText("50%", {"a"}), "50%");
  // "%d" takes its argument as "%s" does (the page label of the preview); other fields stay.
  EXPECT_EQ(FormatMessageText("%d %s", {"a"}), "a %s");
  EXPECT_EQ(FormatMessageText("Sivu %d ( %d )", {"2", "7"}), "Sivu 2 ( 7 )");
  EXPECT_EQ(FormatMessageText("%.0f kN %x %n %d", {"1"}), "%.0f kN %x %n 1");
  EXPECT_EQ(FormatMessageText("%d%", {}), "%d%");
}

TEST(ErrorUni, InstalledHandlerSeesTheWholeRequest) {
  TAppMessageRequest seen;
  // The handler writes to the local `seen`, so it must be taken out again before this test
  // returns.
  auto old = SetAppMessageHandler([&](const TAppMessageRequest& r) {
    seen = r;
    return mrNo;
  });
  EXPECT_EQ(ShowAppMessagePos("Tallennetaanko?", mtConfirmation, Btn(mbYes) | Btn(mbNo), 12, 5, 6),
            mrNo);
  EXPECT_EQ(seen.Text, "Tallennetaanko?");
  EXPECT_EQ(seen.DlgType, mtConfirmation);
  EXPECT_EQ(seen.HelpCtx, 12);
  EXPECT_EQ(seen.X, 5);
  EXPECT_EQ(seen.Y, 6);
  EXPECT_TRUE(seen.Caption.empty());
  EXPECT_EQ(ShowAppMessage("x", mtError, Btn(mbOK), 0), mrNo);
  // ShowAppMessage takes no position, and the handler gets this marker for X in its place.
  EXPECT_EQ(seen.X, CentreMessagePos);
  SetAppMessageHandler(old);
  EXPECT_EQ(ShowAppMessage("x", mtError, Btn(mbOK), 0), mrOk);
}

}  // namespace
}  // namespace korvalinjari

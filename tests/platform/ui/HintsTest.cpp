// The small services of the platform's user interface: hints, status panels, help files,
// guarded event delivery, the executable's version and the date picker.
#include "Hints.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCalendarWidget>
#include <QLabel>
#include <QLocale>
#include <stdexcept>

#include "AppHelp.h"
#include "Application.h"
#include "DatePicker.h"
#include "Exceptions.h"
#include "ExeInfo.h"
#include "StatusBar.h"
#include "TestSupport.h"

namespace korvalinjari {
namespace {

// The text is split at the first bar only, so "a|b|c" gives "b|c" as its status text. Without a
// bar both halves are the whole text.
TEST(Hints, BeforeTheBarIsTheToolTipAfterItTheStatusText) {
  EXPECT_EQ(GetShortHint("Open file|Open a saved design"), "Open file");
  EXPECT_EQ(GetLongHint("Open file|Open a saved design"), "Open a saved design");
  EXPECT_EQ(GetShortHint("Only one"), "Only one");
  EXPECT_EQ(GetLongHint("Only one"), "Only one");
  EXPECT_EQ(GetLongHint("a|b|c"), "b|c");
  QLabel label;
  SetControlHint(&label, "Tip|Status");
  EXPECT_EQ(label.toolTip(), "Tip");
  EXPECT_EQ(label.statusTip(), "Status");
  QAction action(nullptr);
  SetActionHint(&action, "Tip|Status");
  EXPECT_EQ(action.statusTip(), "Status");
  SetControlHint(nullptr, "x");  // left alone
}

TEST(StatusBar, PanelsByIndex) {
  TStatusBar bar;
  EXPECT_EQ(bar.AddPanel(178, Qt::AlignLeft), 0);
  EXPECT_EQ(bar.AddPanel(751, Qt::AlignHCenter), 1);
  bar.SetPanelText(1, "hint");
  EXPECT_EQ(bar.PanelText(1), "hint");
  EXPECT_TRUE(bar.Panel(1)->alignment() & Qt::AlignHCenter);
  // Indexes count from 0 in the order of adding, so with two panels 2 is the first index out of
  // range.
  EXPECT_THROW(bar.SetPanelText(2, "x"), ERangeError);
}

TEST(AppHelp, OpensAnInstalledHelpFileAtItsContext) {
  test::TempDir dir;
  std::vector<std::string> opened;
  // The opener refers to the local list, so the saved one must be put back before this test
  // returns.
  auto saved = SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  // The file does not exist yet: the call fails without reaching the opener, which is why just one
  // address is recorded at the end.
  EXPECT_FALSE(OpenHelpFile(dir.File("Korvalinjari_ENG.CHM"), 400));
  test::WriteFileBytes(dir.File("Korvalinjari_ENG.CHM"), "help");
  EXPECT_TRUE(OpenHelpFile(dir.File("Korvalinjari_ENG.CHM"), 400));
  SetUrlOpener(std::move(saved));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "file://" + dir.File("Korvalinjari_ENG.CHM") + "#400");
}

TEST(Application, AnExceptionOfAHandlerGoesToTheExceptionHandler) {
  std::vector<std::string> seen;
  auto saved = SetApplicationExceptionHandler(
      [&](const std::exception& e) { seen.push_back(e.what()); });
  EXPECT_TRUE(DeliverGuarded([] { return true; }));
  EXPECT_FALSE(DeliverGuarded([]() -> bool { throw ERangeError("Range check error"); }));
  // An int is no std::exception, so the handler is given a substitute whose text is "Unknown
  // exception".
  EXPECT_FALSE(DeliverGuarded([]() -> bool { throw 42; }));
  // An exception of the handler itself ends there too.
  SetApplicationExceptionHandler([](const std::exception&) { throw std::logic_error("again"); });
  // The recording handler is no longer installed here, so "first" does not appear in the list
  // compared below.
  EXPECT_FALSE(DeliverGuarded([]() -> bool { throw std::runtime_error("first"); }));
  SetApplicationExceptionHandler(std::move(saved));
  EXPECT_EQ(seen, (std::vector<std::string>{"Range check error", "Unknown exception"}));
}

TEST(ExeInfo, TheVersionOfTheBuildOrAnError) {
  EXPECT_FALSE(TExeInfo().FileVersion().empty());
  // The override also holds for TExeInfo objects made later, so it has to be undone before the
  // test ends.
  SetFileVersionForTests("");
  EXPECT_THROW(TExeInfo().FileVersion(), EInOutError);
  SetFileVersionForTests("9.8.7");
  EXPECT_EQ(TExeInfo().FileVersion(), "9.8.7");
  RestoreFileVersionForTests();
}

TEST(DatePicker, WeeksStartAsTheLocaleSaysAndDatesRoundTrip) {
  const QLocale saved;
  for (const char* name : {"en_US", "fi_FI"}) {
    QLocale::setDefault(QLocale(name));
    // The picker is made after the default locale is set. The two locales begin their weeks on
    // different days, Sunday and Monday, so a fixed first day would fail one of them.
    TDatePicker picker;
    EXPECT_EQ(picker.calendarWidget()->firstDayOfWeek(), QLocale(name).firstDayOfWeek()) << name;
  }
  QLocale::setDefault(saved);
  EXPECT_EQ(QLocale("en_US").firstDayOfWeek(), Qt::Sunday);
  TDatePicker picker;
  // The fraction 0.75 is 18:00 on that day; the picker keeps the date alone, so the value read
  // back is the whole number.
  picker.SetDate(EncodeDate(2024, 2, 29) + 0.75);
  EXPECT_EQ(picker.date(), QDate(2024, 2, 29));
  EXPECT_EQ(picker.Date(), EncodeDate(2024, 2, 29));
}

}  // namespace
}  // namespace korvalinjari

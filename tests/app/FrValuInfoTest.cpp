#include "FrValuInfo.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "VivuzText.h"

namespace korvalinjari {
namespace {

// Shows the notice modally, as the input frame does, and closes it with its button, the
// suppress box ticked or not.
int ShowAndClose(TValuInfoDld& notice, bool tick) {
  QTimer::singleShot(0, &notice, [&notice, tick] {
    notice.NoShowChkBox->setChecked(tick);
    notice.CloseBtn->click();
  });
  return notice.exec();
}

TEST(ValuInfo, TheSuppressBoxIsKeptUntilTheProgramEnds) {
  const TLanguageFlag saved = InterfaceLanq;
  InitLanguageTexts();
  InterfaceLanq = LanqFinnish;
  TValuInfoDld notice;
  EXPECT_FALSE(notice.FNoShow);
  EXPECT_EQ(ShowAndClose(notice, false), TValuInfoDld::mrClose);
  EXPECT_FALSE(notice.FNoShow);
  EXPECT_EQ(ShowAndClose(notice, true), TValuInfoDld::mrClose);
  EXPECT_TRUE(notice.FNoShow);
  EXPECT_EQ(notice.windowTitle(), "Vedenalainen valu");
  // Shown in another language: the texts follow.
  InterfaceLanq = LanqEnglish;
  LoadLanguageTexts();
  ShowAndClose(notice, true);
  EXPECT_EQ(notice.windowTitle().toStdString(), (*UIStrings)[945]);
  EXPECT_EQ(notice.InfoLbl->text().toStdString(), (*UIStrings)[946]);
  EXPECT_EQ(notice.FFormLanq, LanqEnglish);
  FreeLanguageTexts();
  InterfaceLanq = saved;
}

}  // namespace
}  // namespace korvalinjari

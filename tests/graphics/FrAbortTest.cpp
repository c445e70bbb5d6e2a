/*
 * Checks the printing-progress dialog twice: once as constructed, with its built-in Finnish
 * wording, and once after English texts are loaded and handed to it, where each setter must put
 * its value behind the translated label.
 */
#include "FrAbort.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <filesystem>

#include "FrAbortTexts.h"
#include "LayoutCheck.h"
#include "VivuzText.h"

namespace korvalinjari {
namespace {

TEST(FrAbortTest, TheDialogNamesTheJobAndTakesTheInterfaceLanguage) {
  const TLanguageFlag saved = InterfaceLanq;
  TAbortDlg finnish;
  finnish.SetDevice("Laser");
  EXPECT_EQ(finnish.PrinterLbl->text(), "Kirjoittimella: Laser");
  EXPECT_EQ(finnish.windowTitle(), "Tulostus käynnissä  ODOTA");
  EXPECT_EQ(finnish.PageNo(), 1);

  InitLanguageTexts();
  // The language is set before loading, and the texts are loaded before SetFormStrings passes the
  // dialog a raw pointer that UIStrings still owns.
  InterfaceLanq = LanqEnglish;
  LoadLanguageTexts();
  TAbortDlg dialog;
  dialog.SetFormStrings(AbortDlgTextsStart, UIStrings.get());
  dialog.SetWorkNameTxt("Korvalinjari data");
  dialog.SetDevice("PDF");
  dialog.SetPort("/home/user/report.pdf");
  dialog.SetPageNo(3);
  dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(dialog.windowTitle(), "Printing in progress  PLEASE WAIT");
  EXPECT_EQ(dialog.PrinterLbl->text(), "On printer: PDF");
  EXPECT_EQ(dialog.LptLbl->text(), "To port/file: /home/user/report.pdf");
  EXPECT_EQ(dialog.PageLbl->text(), "Page: 3");
  EXPECT_EQ(dialog.CancelBtn->text(), "Abort");
  EXPECT_EQ(dialog.FAbortStr, "Do you want to abort printing");
  // Qt gives keyboard focus only within an active window, so a platform that never activates the
  // dialog passes through the second operand.
  EXPECT_TRUE(dialog.CancelBtn->hasFocus() || !dialog.isActiveWindow());
  // QPixmap::save creates no folders and would return false without this one.
  std::filesystem::create_directories(KORV_ARTIFACTS_DIR);
  ASSERT_TRUE(dialog.grab().save(QString(KORV_ARTIFACTS_DIR) + "/printing_dialog.png"));
  test::ExpectShowsWhole(dialog, "printing_dialog");
  dialog.hide();
  FreeLanguageTexts();
  InterfaceLanq = saved;
}

}  // namespace
}  // namespace korvalinjari

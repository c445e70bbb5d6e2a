#include "Margins.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "AnsweredMessages.h"
#include "LayoutCheck.h"
#include "MarginsTexts.h"
#include "ScriptedMessages.h"
#include "VivuzText.h"

namespace korvalinjari {
namespace {

std::string Artifact(const std::string& name) {
  std::filesystem::create_directories(KORV_ARTIFACTS_DIR);
  return std::string(KORV_ARTIFACTS_DIR) + "/" + name;
}

// Shows the dialog modally with the margins and runs `user` in it.
int ShowModal(TMarginDlg& dialog, const TMarginRec& margins, std::function<void()> user) {
  dialog.FMargRec = margins;
  QTimer::singleShot(0, &dialog, std::move(user));
  return dialog.exec();
}

void Type(TPictureField* field, const char* text) {
  field->setFocus();
  field->setText(QString::fromUtf8(text));
}

TEST(MarginsTest, TheDialogShowsTheMarginsAndOkStoresTheNewOnes) {
  test::TScriptedMessages messages;
  TMarginDlg dialog;
  int shown[4] = {};
  const int result = ShowModal(dialog, {5, 10, 20, 10}, [&] {
    shown[0] = dialog.YMargFld->AsInteger();
    shown[1] = dialog.AMargFld->AsInteger();
    shown[2] = dialog.VMargFld->AsInteger();
    shown[3] = dialog.OMargFld->AsInteger();
    Type(dialog.YMargFld, "0");
    Type(dialog.AMargFld, "50");
    dialog.OKBtn->click();
  });
  EXPECT_EQ(result, QDialog::Accepted);
  EXPECT_EQ((std::vector<int>{shown, shown + 4}), (std::vector<int>{5, 10, 20, 10}));
  EXPECT_EQ(dialog.FMargRec, (TMarginRec{0, 50, 20, 10}));
  EXPECT_EQ(messages.Count(), 0u);
  EXPECT_FALSE(dialog.HelpBtn->isEnabled()) << "no help context";
}

TEST(MarginsTest, CancelLeavesTheMarginsAsTheyWere) {
  TMarginDlg dialog;
  const int result = ShowModal(dialog, {5, 10, 20, 10}, [&] {
    Type(dialog.YMargFld, "33");
    dialog.CancelBtn->click();
  });
  EXPECT_EQ(result, QDialog::Rejected);
  EXPECT_EQ(dialog.FMargRec, (TMarginRec{5, 10, 20, 10}));
}

// A refused entry is reported when the field is left and keeps the focus; OK does not close
// with it; Cancel and Help can still be reached.
TEST(MarginsTest, ARefusedEntryKeepsTheFieldButCancelCloses) {
  struct TCase {
    const char* entry;
    const char* message;
  };
  for (const TCase& c :
       {TCase{"51", "Syötetty arvo ei ole hyväksyttävällä aluella\r(0 <= X <= 50)"},
        TCase{"x", "Syötetty arvo ei ole oikeaa tyyppiä"}}) {
    test::TScriptedMessages messages;
    TMarginDlg dialog;
    bool keptFocus = false;
    bool openAfterOk = false;
    const int result = ShowModal(dialog, {5, 10, 20, 10}, [&] {
      dialog.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
      Type(dialog.VMargFld, c.entry);
      dialog.OMargFld->setFocus();  // leaving the field
      QApplication::processEvents();
      keptFocus = dialog.VMargFld->hasFocus();
      dialog.OKBtn->click();
      openAfterOk = dialog.isVisible();
      dialog.CancelBtn->setFocus();
      dialog.CancelBtn->click();
    });
    EXPECT_EQ(result, QDialog::Rejected) << c.entry;
    EXPECT_TRUE(keptFocus) << c.entry;
    EXPECT_TRUE(openAfterOk) << c.entry;
    ASSERT_EQ(messages.Count(), 2u) << c.entry << ": once for leaving, once for OK";
    EXPECT_EQ(messages.Last().Text, c.message);
    EXPECT_EQ(messages.Last().DlgType, mtWarning);
    EXPECT_EQ(messages.Last().HelpCtx, 0);
    EXPECT_EQ(dialog.FMargRec, (TMarginRec{5, 10, 20, 10}));
  }
}

// The user types a margin the field refuses and leaves it with Tab: the message is a window of
// the dialog, standing in front of it (not a window of its own that the dialog may cover, which
// looks frozen), and once it is answered the focus is back in the field.
TEST(MarginsTest, TheMessageOfARefusedMarginStandsInFrontAndTheFocusComesBack) {
  test::TAnsweredMessages messages;
  TMarginDlg dialog;
  QWidget* focusAfter = nullptr;
  ShowModal(dialog, {5, 10, 20, 10}, [&] {
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.VMargFld->setFocus(Qt::TabFocusReason);
    dialog.VMargFld->selectAll();
    QTest::keyClicks(dialog.VMargFld, "51");
    QTest::keyClick(dialog.VMargFld, Qt::Key_Tab);
    QTest::qWait(50);
    focusAfter = QApplication::focusWidget();
    dialog.reject();
  });
  ASSERT_EQ(messages.Count(), 1u);
  EXPECT_EQ(messages.Texts()[0].rfind("Syötetty arvo ei ole hyväksyttävällä aluella", 0), 0u)
      << messages.Texts()[0];
  EXPECT_EQ(messages.Parents()[0].data(), &dialog);
  EXPECT_EQ(focusAfter, dialog.VMargFld);
}

TEST(MarginsTest, TheDialogTakesItsTextsInTheInterfaceLanguage) {
  const TLanguageFlag saved = InterfaceLanq;
  InitLanguageTexts();
  InterfaceLanq = LanqEnglish;
  LoadLanguageTexts();
  TMarginDlg dialog;
  dialog.SetFormStrings(MarginTextsStart, UIStrings.get());
  dialog.SetHelpContext(12);
  ShowModal(dialog, {5, 10, 20, 10}, [&] {
    EXPECT_TRUE(dialog.grab().save(QString::fromStdString(Artifact("margin_dialog.png"))));
    test::ExpectShowsWhole(dialog, "margin_dialog");
    dialog.reject();
  });
  EXPECT_EQ(dialog.windowTitle(), "Margins");
  EXPECT_EQ(dialog.TopMargLbl->text(), "Top margin");
  EXPECT_EQ(dialog.CancelBtn->text(), "Cancel");
  EXPECT_EQ(dialog.YMargFld->toolTip(), "Size of top margin");
  EXPECT_TRUE(dialog.HelpBtn->isEnabled());
  FreeLanguageTexts();
  InterfaceLanq = saved;
}

}  // namespace
}  // namespace korvalinjari

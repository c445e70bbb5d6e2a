/*
 * Checks a TEditFrame without the main form: the folder choice, the reset of its changed flags,
 * and its captions as the language changes. The captions depend on state outside the frame,
 * InterfaceLanq and the UIStrings table, so the test sets both up, calls ChangeLanguage after each
 * change, and puts the language back at the end.
 */
#include "FrEditFrame.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QRadioButton>

#include "VivuzText.h"

namespace korvalinjari {
namespace {

TEST(EditFrame, FolderChoiceFlagsAndLanguage) {
  TEditFrame frame;
  EXPECT_TRUE(frame.GetIsUserFolderActive());
  frame.ProgramFilesRdBtn->setChecked(true);
  EXPECT_FALSE(frame.GetIsUserFolderActive());
  // All seven flags start true here; otherwise the loop below could pass on a flag the reset had
  // missed.
  frame.IsPileListChanged = frame.IsBetLujListChanged = frame.AreSheetPileListsChanged = true;
  frame.IsHarTerKokoListChanged = frame.IsHarTerLujListChanged = true;
  frame.IsPileStrengthListChanged = frame.IsSheetStrenghtListChanged = true;
  frame.SetChangedFlagsToFalse();
  for (bool flag : {frame.IsPileListChanged, frame.IsPileStrengthListChanged,
                    frame.IsHarTerKokoListChanged, frame.IsHarTerLujListChanged,
                    frame.IsBetLujListChanged, frame.IsSheetStrenghtListChanged,
                    frame.AreSheetPileListsChanged})
    EXPECT_FALSE(flag);

  // The checks below are EXPECTs, which do not return on failure, so the restore at the end is
  // still reached.
  const TLanguageFlag saved = InterfaceLanq;
  frame.ChangeLanguage();  // no texts yet: nothing happens
  EXPECT_EQ(frame.FolderSelectionGrpBox->title(), "");
  InitLanguageTexts();
  // A Finnish start: the frame is built without a language, so Finnish gives every caption.
  InterfaceLanq = LanqFinnish;
  frame.ChangeLanguage();
  EXPECT_EQ(frame.FolderSelectionGrpBox->title(), "Vakioarvotiedostojen sijainti");
  EXPECT_EQ(frame.UserFolderRdBtn->text(), "Käyttäjän / julkiset tiedostot");
  EXPECT_EQ(frame.ProgramFilesRdBtn->text(), "Ohjelmatiedostot");
  EXPECT_EQ(frame.FFormLanq, LanqFinnish);
  InterfaceLanq = LanqEnglish;
  (*UIStrings)[1038] = "User / Public Documents";
  frame.ChangeLanguage();
  // Compared with the table entry itself, so rewording text 1040 does not break the test.
  EXPECT_EQ(frame.FolderSelectionGrpBox->title().toStdString(), (*UIStrings)[1040]);
  EXPECT_EQ(frame.UserFolderRdBtn->text(), "User / Public Documents");
  EXPECT_EQ(frame.FFormLanq, LanqEnglish);
  // Freed only after the last read of UIStrings above.
  FreeLanguageTexts();
  InterfaceLanq = saved;
}

}  // namespace
}  // namespace korvalinjari

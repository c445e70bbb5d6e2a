/*
 * Exercises the steel-grade editor: yields by wall thickness, material choice, copies, file ids,
 * the record mode and the interface language. Most tests build the list and an unshown dialog with
 * Open, set further options, show the dialog, work its widgets and compare the record in the list
 * after an accept. The interface language is global state shared by the tests, so the fixture puts
 * it back to Finnish after each one.
 */
#include "FrTerasUi.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "EditorTestSupport.h"
#include "PictureField.h"
#include "ScriptedMessages.h"
#include "ui_FrTerasUi.h"
#include "ui_MaterDatUi.h"

namespace korvalinjari {
namespace {

using test::Grade;

// A text list whose entries are their own numbers, "EN 0" ..., as a language file would give.
TTextList NumberedTexts(int count) {
  TTextList list;
  for (int i = 0; i < count; ++i)
    list.push_back("EN " + std::to_string(i));
  return list;
}

class TerasDlgTest : public ::testing::Test {
 protected:
  // Leaves the dialog hidden so that a test can still set options or the language before it calls
  // show(). With pileSteels the yield is picked from a combo box; without it a plain label stands
  // in its place.
  void Open(std::vector<TTerasRec> grades, bool pileSteels = true) {
    List = test::SteelFile(Dir.File("PileStrength.Bin"), true, grades);
    Dlg = std::make_unique<TTerasDlg>();
    Dlg->SetMateriaaliLista(List.get());
    Dlg->SetHelpContext(742);
    Dlg->SetTempPageVisible(false);
    if (pileSteels) Dlg->SetNaytaAMRajaPaksuudet(true);
  }
  Ui::TTerasLujuusSheet& T() const { return *Dlg->terasUi; }
  Ui::TBaseMatEditDlg& U() const { return *Dlg->ui; }
  // Runs even when an ASSERT ends the test early, so a switch to English cannot leak into the next
  // test.
  void TearDown() override { InterfaceLanq = LanqFinnish; }

  test::TempDir Dir;
  test::TScriptedMessages Messages;
  std::unique_ptr<TTerasLista> List;
  // Must stay below List: members are destroyed in reverse order, and the dialog holds a pointer
  // to the list.
  std::unique_ptr<TTerasDlg> Dlg;
};

TEST_F(TerasDlgTest, TheYieldOfThickerWallsIsChosenTypedAndStored) {
  Open({Grade("S355", 355, 510, 44002)});
  Dlg->show();
  ASSERT_TRUE(T().MyotRajaCboBox->isVisible());
  EXPECT_FALSE(T().AlempiMyotRajaLbl->isVisible());
  EXPECT_EQ(T().MyotRajaCboBox->currentIndex(), 0);
  EXPECT_EQ(T().MyotRajaCboBox->itemText(0).toStdString(), "Alempi myötöraja 1");
  EXPECT_EQ(T().MyotRajaFld->AsFloat(), 355);
  EXPECT_FALSE(T().MyotRajaPaksuusFld->isEnabled());
  test::SaveScreenshot(*Dlg, "TerasDlg.png");
  // Index 0 is the basic yield, AMRaja; index 1 is entry 1 of the thicker-wall arrays. The same
  // field now shows 345 instead of 355, and what is typed must go to entry 1 while AMRaja stays
  // 355.
  T().MyotRajaCboBox->setCurrentIndex(1);
  EXPECT_TRUE(T().MyotRajaPaksuusFld->isEnabled());
  EXPECT_EQ(T().MyotRajaFld->AsFloat(), 345);
  T().MyotRajaFld->setText("345.5");
  T().MyotRajaPaksuusFld->setText("25");
  U().HyvaksyBtn->click();
  const TTerasRec stored = List->TerasObj(0)->Lujuus();
  EXPECT_EQ(stored.AMRaja, 355);
  EXPECT_EQ(stored.PaksutAMRajaArvot[1], 345.5);
  EXPECT_EQ(stored.PaksutAMRajaPaksuudet[1], 25);
  EXPECT_EQ(stored.PaksutAMRajaArvot[2], 345);  // the second entries keep their values
  EXPECT_EQ(stored.PaksutAMRajaPaksuudet[2], 40);
  EXPECT_EQ(T().MyotRajaCboBox->currentIndex(), 0);  // shown again from the first choice
  // A yield outside its range is refused and nothing is accepted.
  T().MurtLujFld->setText("0");
  // The refused 0 must leave the stored tensile strength at 510.
  U().HyvaksyBtn->click();
  EXPECT_EQ(List->TerasObj(0)->Lujuus().MLujuus, 510);
}

TEST_F(TerasDlgTest, AluminiumHasNoRollingTypeAndIsStoredAsMaterial3) {
  Open({Grade("S355", 355, 510, 44002)}, false);
  // The material buttons are tested with this option on; the rolling-type panel is visible until
  // aluminium is chosen.
  Dlg->SetNaytaMateriaaliValinta(true);
  Dlg->show();
  EXPECT_TRUE(T().AlempiMyotRajaLbl->isVisible());
  EXPECT_FALSE(T().MyotRajaCboBox->isVisible());
  ASSERT_TRUE(T().AluRdBtn->isEnabled());
  EXPECT_TRUE(T().TyyppiPanel->isVisible());
  T().AluRdBtn->click();
  EXPECT_FALSE(T().TyyppiPanel->isVisible());
  U().HyvaksyBtn->click();
  EXPECT_EQ(List->TerasObj(0)->Lujuus().Materiaali, MaterialAluminium);
  EXPECT_TRUE(T().AluRdBtn->isChecked());
}

TEST_F(TerasDlgTest, ACopyFollowsItsGradeWithItsValuesAndAnIdOfItsOwn) {
  Open({Grade("S235", 235, 360, 44001), Grade("S355", 355, 510, 44002)});
  Dlg->show();
  U().MatListBox->setCurrentRow(1);
  U().KopioiBtn->click();
  ASSERT_EQ(U().MatListBox->count(), 3);
  EXPECT_EQ(U().MatListBox->item(2)->text().toStdString(), "S355(C)");
  const auto* copy = Dlg->Items()->ItemAt<TTerasMaterClass>(2);
  ASSERT_NE(copy, nullptr);
  TTerasRec values = copy->Lujuus();
  EXPECT_GT(values.FileId, 44002);
  // The id is the one field meant to differ. Setting it to the source's 44002 lets a single
  // comparison cover the rest of the record.
  values.FileId = 44002;
  EXPECT_EQ(values, List->TerasObj(1)->Lujuus());
  EXPECT_EQ(copy->RecMode(), 0);
}

TEST_F(TerasDlgTest, AGradeWithoutFileIdGetsTheTimeOfItsAccept) {
  // A FileId of -1 marks a grade without an id.
  Open({Grade("Custom", 400, 500, -1)});
  Dlg->show();
  // The clock is read before and after the accept, so the new id must lie between the two readings
  // without an exact time being known.
  const double before = Now();
  U().HyvaksyBtn->click();
  const double id = List->TerasObj(0)->GetFileId();
  EXPECT_GE(id, before);
  EXPECT_LE(id, Now());
  EXPECT_EQ(Dlg->FileIdValue(), id);
}

TEST_F(TerasDlgTest, WithoutTheTemperaturePageARecordModeNeverChanges) {
  // Built by hand instead of with Open, because the grade needs a record mode of 1 and a reduction
  // table of its own. SetTempPageVisible is not called either, so the page is hidden by default.
  List = std::make_unique<TTerasLista>(Dir.File("PileStrength.Bin"), "", true);
  TTerTempRedArray own;
  // Rows and columns of the table count from 1.
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= TempRedColumns; ++c)
      own[r][c] = 0.5;
  List->Lista().Add("S355", std::make_unique<TTerasMaterClass>(1, Grade("S355", 355, 510, 44002), own));
  Dlg = std::make_unique<TTerasDlg>();
  Dlg->SetMateriaaliLista(List.get());
  Dlg->show();
  EXPECT_FALSE(T().TempKerChkBox->isVisible());
  EXPECT_FALSE(Dlg->PageControl1->isTabVisible(Dlg->PageControl1->indexOf(Dlg->TempTabSheet)));
  EXPECT_FALSE(Dlg->PageControl1->isTabVisible(Dlg->PageControl1->indexOf(Dlg->NormiTab)));
  // An accept with the page hidden must carry over the mode and the table, neither of which the
  // user could see.
  U().HyvaksyBtn->click();
  EXPECT_EQ(List->TerasObj(0)->RecMode(), 1);
  EXPECT_EQ(List->TerasObj(0)->TempRedKer(), own);
}

TEST_F(TerasDlgTest, TextsComeFromTheListInEnglishAndAreBuiltInInFinnish) {
  const TTextList texts = NumberedTexts(200);
  Open({Grade("S355", 355, 510, 44002)});
  // Each number is where a block of texts starts in the list. The base form's block starts at 10,
  // so its copy button, two places on, shows "EN 12"; this form's starts at 100, so a label 18
  // places on shows "EN 118".
  Dlg->SetBaseFormStrings(&texts, 10);
  Dlg->SetFormStrings(&texts, 100);
  InterfaceLanq = LanqFinnish;
  Dlg->show();
  EXPECT_EQ(Dlg->windowTitle().toStdString(), "Teräslujuudet");
  EXPECT_EQ(U().KopioiBtn->text().toStdString(), "Kopioi");
  EXPECT_EQ(U().ListNameLbl->text().toStdString(), "Pile steels");
  Dlg->close();

  // The language is changed while the dialog is closed; the next show() must bring the new texts.
  InterfaceLanq = LanqEnglish;
  Dlg->show();
  EXPECT_EQ(Dlg->windowTitle().toStdString(), "EN 100");
  EXPECT_EQ(U().KopioiBtn->text().toStdString(), "EN 12");
  EXPECT_EQ(U().UpBtn->toolTip().toStdString(), "EN 10");
  EXPECT_EQ(U().TiedTunLbl->text().toStdString(), "EN 27");
  EXPECT_EQ(T().MurtLujLbl1->text().toStdString(), "EN 118");
  EXPECT_EQ(T().MyotRajaCboBox->itemText(1).toStdString(), "EN 116 2");
}

}  // namespace
}  // namespace korvalinjari

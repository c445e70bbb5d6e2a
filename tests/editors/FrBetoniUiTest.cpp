/*
 * Drives the concrete editor through its widgets and checks what ends up in the list and in the
 * file. Both tests start from two records written to a temporary file and read back, so the editor
 * works on data that has been through the file format. Values go from the list to the fields, back
 * to the list on accept, and from the list to disk on save.
 */
#include "FrBetoniUi.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "EditorTestSupport.h"
#include "PictureField.h"
#include "ScriptedMessages.h"
#include "ui_FrBetoniUi.h"
#include "ui_MaterDatUi.h"

namespace korvalinjari {
namespace {

TBetoniRec Concrete(const std::string& name, double cube, double cylinder, uint16_t flags,
                    double tensile, double fileId) {
  TBetoniRec r;
  r.BetLujTxt = name;
  r.FileId = fileId;
  r.BetIndex = BetoniCylinderEntered;
  r.Flags = flags;
  r.BetKuuLuj = cube;
  r.BetLieLuj = cylinder;
  r.BetVetLuj = tensile;
  return r;
}

class BetoniDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string path = Dir.File("BETONI.BIN");
    {
      // The writing list lives only in this block, so the list under test gets its records from
      // the file alone.
      TBetoniLista list(path, "Betonit", true);
      list.Lista().Add("C30/37", std::make_unique<TBetoniMaterClass>(Concrete("C30/37", 37, 30, 0, 0, 44001)));
      list.Lista().Add("C35/45 F", std::make_unique<TBetoniMaterClass>(Concrete("C35/45 F", 45, 35, 1, 3.5, 44002)));
      list.BlockWriteFile();
    }
    List = std::make_unique<TBetoniLista>(path, "Betonit", true);
    ASSERT_EQ(List->BlockReadFile(), 0);
    Dlg = std::make_unique<TBetoniDlg>();
    Dlg->SetMateriaaliLista(List.get());
    Dlg->SetFibreEnabled(true);
    Dlg->SetHelpContext(770);
    Dlg->show();
  }
  Ui::TBetoniLujuusSheet& B() const { return *Dlg->betoniUi; }
  Ui::TBaseMatEditDlg& U() const { return *Dlg->ui; }

  test::TempDir Dir;
  test::TScriptedMessages Messages;
  std::unique_ptr<TBetoniLista> List;
  // Declared after List and so destroyed before it: the dialog was given a raw pointer to that
  // list.
  std::unique_ptr<TBetoniDlg> Dlg;
};

TEST_F(BetoniDlgTest, UncheckingTheFibresClearsTheFlagAndTheTensileStrength) {
  // Row 1 is the fibre concrete, with flags 1 and tensile strength 3.5.
  U().MatListBox->setCurrentRow(1);
  EXPECT_TRUE(B().KuituChkBox->isEnabled());
  EXPECT_TRUE(B().KuituChkBox->isChecked());
  EXPECT_TRUE(B().VetLujFld->isVisible());
  EXPECT_EQ(B().VetLujFld->AsFloat(), 3.5);
  B().KuituChkBox->click();
  EXPECT_FALSE(B().VetLujFld->isVisible());
  // The record starts as BetoniCylinderEntered, so BetoniCubeEntered after the accept comes from
  // this click.
  B().KuutLujRdBtn->click();
  U().HyvaksyBtn->click();
  const TBetoniRec& rec = List->BetoniObjAt(1)->BetoniRec;
  EXPECT_EQ(rec.Flags, 0);
  EXPECT_EQ(rec.BetVetLuj, 0);
  EXPECT_EQ(rec.BetIndex, BetoniCubeEntered);
  test::SaveScreenshot(*Dlg, "BetoniDlg.png");
  // Saved and read back equal.
  U().TalletaBtn->click();
  TBetoniLista read(List->FileName(), "", true);
  ASSERT_EQ(read.BlockReadFile(), 0);
  ASSERT_EQ(read.Lista().Count(), 2);
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(read.BetoniObjAt(i)->BetoniRec, List->BetoniObjAt(i)->BetoniRec) << i;
}

TEST_F(BetoniDlgTest, ACopyIsListedUnderTheNameFieldAndKeepsItsRecordsName) {
  U().MatTunnusFld->setText("C30/37 own");
  U().KopioiBtn->click();
  ASSERT_EQ(U().MatListBox->count(), 3);
  // The copy lands right after its source, and "(C)" is added to the text typed in the field, not
  // to the record's name.
  EXPECT_EQ(U().MatListBox->item(1)->text().toStdString(), "C30/37 own(C)");
  const auto* copy = Dlg->Items()->ItemAt<TBetoniMaterClass>(1);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->BetoniRec.BetLujTxt, "C30/37");
  EXPECT_GT(copy->BetoniRec.FileId, 44001);
  // The fibre box follows the fibre option.
  Dlg->close();
  Dlg->SetFibreEnabled(false);
  Dlg->show();
  EXPECT_FALSE(B().KuituChkBox->isEnabled());
}

}  // namespace
}  // namespace korvalinjari

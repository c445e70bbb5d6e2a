/*
 * Checks how the bar-size editor treats spacing for two list types: type 1 hides it and stores
 * 1000, type 2 shows it and stores what was typed. Both tests call Open first, which shows the
 * editor on a one-item list built in memory, then edit a field, accept and read the record back
 * from the list.
 */
#include "FrHarTerUi.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "EditorTestSupport.h"
#include "PictureField.h"
#include "ScriptedMessages.h"
#include "SpinButtons.h"
#include "ui_FrHarTerUi.h"
#include "ui_MaterDatUi.h"

namespace korvalinjari {
namespace {

THarTerRec Size(const std::string& name, uint16_t type, double d, double area, double spacing) {
  THarTerRec r;
  r.TerKokoTxt = name;
  r.FileId = 44001;
  r.TyypInd = type;
  r.TerFii = d;
  r.TerAla = area;
  // The weight follows the area: 201.1 gives about 1.579.
  r.TerPaino = area * 0.00785;
  r.TerJako = spacing;
  return r;
}

class HarjaTerDlgTest : public ::testing::Test {
 protected:
  // The type goes to both the list and its record, so the two agree. Until this has run, List and
  // Dlg are null and H() and U() must not be used.
  void Open(uint16_t type) {
    List = std::make_unique<THarTerKokoLista>(Dir.File("IRTOTANK.BIN"), "Tangot", false);
    List->SetListaIndex(type);
    List->Lista().Add("T16", std::make_unique<THarTerKokoClass>(Size("T16", type, 16, 201.1, 150)));
    Dlg = std::make_unique<THarjaTerDlg>();
    Dlg->SetMateriaaliLista(List.get());
    Dlg->SetHelpContext(750);
    Dlg->show();
  }
  Ui::THarjaTerKokoSheet& H() const { return *Dlg->harTerUi; }
  Ui::TBaseMatEditDlg& U() const { return *Dlg->ui; }

  test::TempDir Dir;
  test::TScriptedMessages Messages;
  std::unique_ptr<THarTerKokoLista> List;
  std::unique_ptr<THarjaTerDlg> Dlg;
};

TEST_F(HarjaTerDlgTest, SingleBarsShowNoSpacingAndStore1000) {
  Open(1);
  EXPECT_TRUE(Dlg->SuojaaTyyppi());
  EXPECT_EQ(H().TyyppiFld->text().toStdString(), "1");
  EXPECT_FALSE(H().TyyppiFld->isEnabled());
  EXPECT_FALSE(H().TyyppiSpinner->isEnabled());
  EXPECT_FALSE(H().JakoFld->isVisible());
  EXPECT_EQ(H().AlaUnitLbl->text().toStdString(), "[mm2]");
  // Only the diameter is typed. The record was seeded with spacing 150, so the 1000 below comes
  // from the editor.
  H().FiiFld->setText("20");
  U().HyvaksyBtn->click();
  const THarTerRec& rec = List->HarTerObjAt(0)->HarjaTerRec;
  EXPECT_EQ(rec.TerJako, 1000);
  EXPECT_EQ(rec.TerFii, 20);
  EXPECT_EQ(rec.TyypInd, 1);  // never changed by the editor
  test::SaveScreenshot(*Dlg, "HarjaTerDlg.png");
}

TEST_F(HarjaTerDlgTest, StripsShowTheirSpacingPerMetre) {
  Open(2);
  EXPECT_TRUE(H().JakoFld->isVisible());
  EXPECT_EQ(H().AlaUnitLbl->text().toStdString(), "[mm2/m]");
  H().JakoFld->setText("125");
  U().HyvaksyBtn->click();
  EXPECT_EQ(List->HarTerObjAt(0)->HarjaTerRec.TerJako, 125);
}

}  // namespace
}  // namespace korvalinjari

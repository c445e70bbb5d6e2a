// The quantities page and the unit prices on its ribbon, as the engineer works with them in the
// main window: the inputs, the values of the designed wall and of the comparison structure with
// their decimals, the changed mark, the INI file and the help context.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <filesystem>
#include <string>

#include "../calculation/VivuzCalcReference.h"
#include "FrMainForm.h"
#include "FrMassFrame.h"
#include "FrVivuzFrame.h"
#include "LayoutCheck.h"
#include "IniFile.h"
#include "MainFormFixture.h"
#include "NumberText.h"
#include "PictureField.h"
#include "PictureLabel.h"
#include "ProductLists.h"
#include "SheetPileDat.h"
#include "StatusBar.h"
#include "VivuzCalc.h"
#include "VivuzMuut.h"
#include "ui_FrMassFrame.h"
#include "ui_FrVivuzFrame.h"

namespace korvalinjari {
namespace {

namespace fs = std::filesystem;

constexpr int kMassPage = 5;
constexpr const char* NA = TPictureLabel::NotApplicableText;

class MassFrameTest : public test::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    Start();
  }

  TMassFrame& F() const { return *Form->MassFrame; }
  Ui::TMassFrame& U() const { return *Form->MassFrame->ui; }
  Ui::TVivuzFrame& P() const { return *Form->PileFrame->ui; }

  // Opens a ribbon page as the user does.
  void OpenPage(int page) {
    Ui().ToolBarPager->setCurrentIndex(page);
    Form->ToolBarPagerTabClick(Ui().ToolBarPager, page);
    QApplication::processEvents();
  }
  // The comparison structure HZ 680M in system 12 with AZ 13-770, chosen on the pile page.
  void ChooseHzAzComparison() {
    Choose(P().UserWallTypeCboBox, 1);
    Choose(P().HzProfileCboBox, "HZ 680M");
    Choose(P().HzAzSystemCboBox, "12");
    Choose(P().HzAzIntermediaryPilesCboBox, "AZ 13-770");
    ASSERT_EQ(DesignModel.HzAzWallKey, "HZ 680M - 12 - AZ 13-770");
  }
  static std::string Shown(const QLabel* label) { return label->text().toStdString(); }
  static std::string Shown(const QLineEdit* field) { return field->text().toStdString(); }
  static std::string Fixed(int decimals, double value) { return FloatToFixedText(decimals, value); }
  std::string ChangedMark() const { return Ui().StatusBar->PanelText(0).toStdString(); }
};

// ---- What the page shows ------------------------------------------------------------------------

TEST_F(MassFrameTest, EveryLengthFieldTakesItsEntryOfTheInputTable) {
  test::ExpectFieldsTakeTheInputTable(F(), F().InputFields());
}

// Values typed on the quantities page and its ribbon as a user types them: a wall length one digit
// too long is refused with the range message (it was taken as 1,000 m) and the design keeps its
// length; a value of one decimal more is rounded alike at every length (119.6 was taken as 119
// but 99.6 as 100; 12.9 as 12 but 1.5 as 2); a lock price with leading zeros is its value (it
// was taken as 1).
TEST_F(MassFrameTest, ATypedValueIsTakenWholeAndRoundedAlikeAtEveryLength) {
  const test::TProgramEntryErrors errors;
  const TDesignModel& m = DesignModel;
  OpenPage(kMassPage);
  TypeKeysAndLeave(U().WallLengthFld, "10000");
  ASSERT_GE(Messages.Count(), 1u);
  EXPECT_NE(Messages.Last().Text.find("(10 <= X <=9999)"), std::string::npos);
  EXPECT_EQ(m.WallMassInputs.WallLength, 100);
  const struct {
    TPictureField* Field;
    const char* Typed;
    const char* Shown;
    const double& Taken;
  } values[] = {{U().WallLengthFld, "119.6", "120", m.WallMassInputs.WallLength},
                {U().WallLengthFld, "99.6", "100", m.WallMassInputs.WallLength},
                {U().PileLength1Fld, "12.9", "13", m.WallMassInputs.PileLength1},
                {U().PileLength1Fld, "1.5", "2", m.WallMassInputs.PileLength1},
                {Ui().LockCostFld2, "0012", "12", m.UnitPriceSet[UnitPriceLockMaterial][2]}};
  for (const auto& v : values) {
    SCOPED_TRACE(v.Typed);
    const std::size_t messages = Messages.Count();
    TypeKeysAndLeave(v.Field, v.Typed);
    EXPECT_EQ(Messages.Count(), messages);
    EXPECT_EQ(Shown(v.Field), v.Shown);
    EXPECT_EQ(v.Taken, std::stod(v.Shown));
  }
  // The comparison's locks cost what 12 a metre gives.
  OpenPage(kMassPage);
  EXPECT_GT(m.LockLengthTotal[2], 0);
  EXPECT_DOUBLE_EQ(m.LockCost[2], 12 * m.LockLengthTotal[2]);
}

TEST_F(MassFrameTest, TheDesignedWallWithTheDecimalsOfEachValue) {
  const TDesignModel& m = DesignModel;
  DesignModel.HelpContextId = 300;
  OpenPage(kMassPage);
  EXPECT_FALSE(U().MainPanel->isHidden());
  // The help context of the page opened before stays.
  EXPECT_EQ(m.HelpContextId, 300);
  ASSERT_TRUE(m.QuantitiesComputed[1]);
  // The new design: 100 m of wall, piles of 5 + 5 m.
  EXPECT_EQ(Shown(U().WallLengthFld), "100");
  EXPECT_EQ(Shown(U().PileLength2Fld), "5");
  EXPECT_EQ(U().PileCoatModeCboBox->currentText(), "One side");
  const struct {
    const QLabel* Label;
    int Decimals;
    double Value;
  } values[] = {
      {U().WallRealLengthFld1, 1, m.CoveredWallLength[1]},
      {U().PileCountFld1, 0, double(m.PileCount[1])},
      {U().SheetCountFld1, 0, double(m.SheetPileCount[1])},
      {U().PileTotLength1Fld, 1, m.PileLengthTotal[1][1]},
      {U().LockTotLengthFld, 1, m.LockLengthTotal[1]},
      {U().PileStandMWeight2Fld, 1, m.PileMassPerMetre[1][2]},
      {U().LockStandMWeightFld, 1, m.LockMassPerMetre[1]},
      {U().PileStandTotWeight1Fld, 0, m.PileMass[1][1]},
      {U().PileStandTotWeight3Fld, 0, m.PileMass[1][1] + m.PileMass[1][2]},
      {U().SheetStandTotWeightFld, 0, m.SheetPileMass[1]},
      {U().LockStandTotWeightFld, 1, m.LockMass[1]},
      {U().TotStandWeightFld, 0, m.TotalMass[1]},
      {U().TotStandMWeightFld, 1, m.WallMassPerMetre[1]},
      {U().TotStandM2WeightFld, 2, m.WallMassPerSquareMetre[1]},
      {U().PileMCoatArea1Fld, 1, m.PileCoatAreaPerMetre[1][1]},
      {U().SheetStandTotCoatAreaFld, 1, m.SheetCoatArea[1]},
      {U().PileStandMatPriceFld, 0, m.PileCost[1]},
      {U().TotalStandCostFld, 0, m.TotalCost[1]},
  };
  for (const auto& v : values)
    EXPECT_EQ(Shown(v.Label), Fixed(v.Decimals, v.Value)) << v.Label->objectName().toStdString();
  // Two connectors of 6.34 kg/m for every sheet pile; the masses add up.
  EXPECT_EQ(Shown(U().LockStandMWeightFld), "12.7");
  EXPECT_GT(m.PileCount[1], 1);
  EXPECT_EQ(m.SheetPileCount[1], m.PileCount[1] - 1);
  EXPECT_DOUBLE_EQ(m.TotalMass[1],
                   m.PileMass[1][1] + m.PileMass[1][2] + m.SheetPileMass[1] + m.LockMass[1]);
  // A comparison of tubes: no cost per kilogram, no information icons.
  EXPECT_TRUE(U().TotalUserCostPerKgFld->isHidden());
  EXPECT_TRUE(U().HzAzInfoIcon->isHidden());
  EXPECT_TRUE(U().PileUserWeight1Fld->isHidden());
  EXPECT_FALSE(U().PileUserWeight2Fld->isHidden());
}

// The HZ-M/AZ comparison of the reset inputs, worked by hand from the catalogue: 50 king piles,
// 99.944 m covered, 98 sheet piles, 211 779 kg, 145.5 and 453.25 m² coated, 241 716.5 in all,
// 1.1414 a kilogram.
TEST_F(MassFrameTest, AnHzAzComparisonBesideTheDesignedWall) {
  const TDesignModel& m = DesignModel;
  ChooseHzAzComparison();
  OpenPage(kMassPage);
  EXPECT_EQ(Shown(U().WallRealLengthFld2), "(99.9)");
  EXPECT_EQ(Shown(U().PileCountFld2), "(50)");
  EXPECT_EQ(Shown(U().SheetCountFld2), "(98)");
  EXPECT_EQ(Shown(U().PileUserWeight1Fld), "68625");
  EXPECT_EQ(Shown(U().PileUserWeight2Fld), "68625");
  EXPECT_EQ(Shown(U().SheetUserWeightFld), "74529");
  EXPECT_EQ(Shown(U().LockUserWeightFld), "0.0");
  EXPECT_EQ(Shown(U().TotUserWeightFld), "211779");
  EXPECT_EQ(Shown(U().TotUserMWeightFld), "2119.0");
  EXPECT_EQ(Shown(U().TotUserM2WeightFld), "211.90");
  EXPECT_EQ(Shown(U().PileUserTotCoatAreaFld), "145.5");
  EXPECT_EQ(Shown(U().SheetUserTotCoatAreaFld), Fixed(1, m.SheetCoatArea[2]));
  EXPECT_NEAR(m.SheetCoatArea[2], 453.25, 1e-9);
  EXPECT_EQ(Shown(U().PileUserMatPriceFld), "137250");
  EXPECT_EQ(Shown(U().LockUserMatPriceFld), "0");
  EXPECT_EQ(Shown(U().SheetUserCoatPriceFld), Fixed(0, 22662.5));
  EXPECT_EQ(Shown(U().TotalUserCostFld), Fixed(0, m.TotalCost[2]));
  EXPECT_NEAR(m.TotalCost[2], 241716.5, 1e-8);
  EXPECT_EQ(Shown(U().TotalUserCostPerKgFld), "1.14");
  EXPECT_FALSE(U().TotalUserCostPerKgFld->isHidden());
  EXPECT_EQ(U().TotalUserCostPerKgFld->toolTip().toStdString(), UIText(188));
  EXPECT_FALSE(U().PileUserWeight1Fld->isHidden());
  // Each information icon shows and hides its note.
  for (const auto& [icon, note] : {std::pair{U().HzAzInfoIcon, U().HzAzInfoLbl},
                                   std::pair{U().LockInfoIcon1, U().LockInfoLbl1},
                                   std::pair{U().LockInfoIcon2, U().LockInfoLbl2}}) {
    EXPECT_FALSE(icon->isHidden());
    EXPECT_TRUE(note->isHidden());
    icon->click();
    EXPECT_FALSE(note->isHidden());
    icon->click();
    EXPECT_TRUE(note->isHidden());
  }
  EXPECT_EQ(Shown(U().HzAzInfoLbl), UIText(986));
  // Back to a comparison of tubes: the icons and the cost per kilogram go.
  Choose(P().UserWallTypeCboBox, 0);
  OpenPage(kMassPage);
  EXPECT_TRUE(U().HzAzInfoIcon->isHidden());
  EXPECT_TRUE(U().TotalUserCostPerKgFld->isHidden());
}

TEST_F(MassFrameTest, ValuesThatDoNotApplyShowAHyphenAndNothingStale) {
  TDesignModel& m = DesignModel;
  ChooseHzAzComparison();
  OpenPage(kMassPage);
  ASSERT_EQ(Shown(U().TotUserWeightFld), "211779");
  // No pile length: nothing per square metre, on either side.
  TypeAndLeave(U().PileLength1Fld, "0");
  TypeAndLeave(U().PileLength2Fld, "0");
  TypeAndLeave(U().SheetLengthFld, "0");
  EXPECT_EQ(Shown(U().TotStandM2WeightFld), NA);
  EXPECT_EQ(Shown(U().TotUserM2WeightFld), NA);
  EXPECT_NE(Shown(U().TotStandMWeightFld), NA);
  // The comparison structure has no mass left: no cost per kilogram.
  EXPECT_EQ(Shown(U().TotUserWeightFld), "0");
  EXPECT_EQ(Shown(U().TotalUserCostPerKgFld), NA);
  EXPECT_EQ(m.CostPerKg, 0);
  // A selection that names no system: the whole comparison column.
  m.HzAzWallKey = "HZ 680M - 12";
  OpenPage(kMassPage);
  for (const TPictureLabel* l :
       {U().WallRealLengthFld2, U().PileCountFld2, U().PileUserWeight2Fld, U().TotUserWeightFld,
        U().PileUserTotCoatAreaFld, U().TotalUserCostFld, U().TotalUserCostPerKgFld})
    EXPECT_EQ(Shown(l), NA) << l->objectName().toStdString();
  EXPECT_NE(Shown(U().PileCountFld1), NA);
  // A designed wall without a system width.
  m.SystemWidthAlongWall[1] = 0;
  OpenPage(kMassPage);
  EXPECT_EQ(Shown(U().PileCountFld1), NA);
  EXPECT_EQ(Shown(U().TotalStandCostFld), NA);
  EXPECT_EQ(m.TotalCost[1], 0);
}

// ---- The inputs ---------------------------------------------------------------------------------

TEST_F(MassFrameTest, AnEditRecomputesAndMarksTheDesignOnlyWhenItChangesAValue) {
  TDesignModel& m = DesignModel;
  OpenPage(kMassPage);
  const int32_t piles = m.PileCount[1];
  // Leaving a field as it was recomputes the page and marks nothing.
  U().PileCountFld1->setText("x");
  TypeAndLeave(U().WallLengthFld, "100");
  EXPECT_EQ(Shown(U().PileCountFld1), std::to_string(piles));
  EXPECT_FALSE(m.ModelChanged);
  EXPECT_EQ(ChangedMark(), "");
  // A refused length keeps the model's value.
  TypeAndLeave(U().WallLengthFld, "9");
  EXPECT_EQ(m.WallMassInputs.WallLength, 100);
  EXPECT_FALSE(m.ModelChanged);
  // A new length does both; the accurate results stay current.
  m.ResultsCurrent = true;
  TypeAndLeave(U().WallLengthFld, "200");
  EXPECT_EQ(m.WallMassInputs.WallLength, 200);
  EXPECT_GT(m.PileCount[1], piles);
  EXPECT_EQ(Shown(U().PileCountFld1), std::to_string(m.PileCount[1]));
  EXPECT_TRUE(m.ModelChanged);
  EXPECT_EQ(ChangedMark(), "Modified");
  EXPECT_TRUE(m.ResultsCurrent);

  // A coating choice and a coated length.
  m.ModelChanged = false;
  Choose(U().SheetCoatModeCboBox, 2);
  EXPECT_EQ(m.WallMassInputs.SheetCoatMode, CoatModeBothSides);
  EXPECT_TRUE(m.ModelChanged);
  m.ModelChanged = false;
  TypeAndLeave(U().PileCoatLengthFld, "3");
  EXPECT_EQ(m.WallMassInputs.PileCoatLength, 3);
  EXPECT_EQ(Shown(U().PileStandTotCoatArea2Fld), "0.0");  // the upper level's 5 m take it all
  EXPECT_TRUE(m.ModelChanged);
  m.ModelChanged = false;
  Choose(U().SheetCoatModeCboBox, 2);  // the same mode again
  EXPECT_FALSE(m.ModelChanged);
}

TEST_F(MassFrameTest, AStoredValueTheFieldsRoundIsKeptUntilTheUserChangesIt) {
  TDesignModel& m = DesignModel;
  // A design whose pile is 12.5 m long and whose coating mode is unknown.
  m.WallMassInputs.PileLength1 = 12.5;
  m.WallMassInputs.PileCoatMode = 7;
  F().AsetaArvot();
  EXPECT_EQ(Shown(U().PileLength1Fld), "12");
  EXPECT_EQ(U().PileCoatModeCboBox->currentText().toStdString(), UIText(455));
  EXPECT_EQ(m.WallMassInputs.PileCoatMode, CoatModeNone);
  OpenPage(kMassPage);
  TypeAndLeave(U().LockLengthFld, "10");
  EXPECT_EQ(m.WallMassInputs.PileLength1, 12.5);
  EXPECT_FALSE(m.ModelChanged);
  TypeAndLeave(U().PileLength1Fld, "13");
  EXPECT_EQ(m.WallMassInputs.PileLength1, 13);
  EXPECT_TRUE(m.ModelChanged);
}

TEST_F(MassFrameTest, SheetPileInputsOnlyWhereTheWallsHaveSheetPiles) {
  Ui().VYPileWallAction->trigger();
  OpenPage(kMassPage);
  for (QWidget* w : std::initializer_list<QWidget*>{U().SheetLengthFld, U().SheetCoatModeCboBox,
                                                    U().SheetCoatLengthFld})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_EQ(Shown(U().SheetCountFld1), "0");
  ChooseHzAzComparison();
  OpenPage(kMassPage);
  for (QWidget* w : std::initializer_list<QWidget*>{U().SheetLengthFld, U().SheetCoatModeCboBox,
                                                    U().SheetCoatLengthFld})
    EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(MassFrameTest, TheTextsOfTheInterfaceLanguage) {
  // The tests run in English.
  EXPECT_EQ(U().WallGeometryGrpBox->title(), "Wall geometry");
  EXPECT_EQ(Shown(U().PileLength1Lbl1), "- upper part of wall");
  EXPECT_EQ(U().PileLength2Fld->toolTip(), "Pile length, lower part of wall");
  EXPECT_EQ(U().WallRealLengthFld2->toolTip(), "Length of pile wall (Original)");
  EXPECT_EQ(U().PileCountFld1->toolTip(), "Number of pile tubes (Tavo)");
  EXPECT_EQ(U().SheetCoatModeCboBox->itemText(2), "Both sides");
  EXPECT_EQ(U().LockInfoIcon1->toolTip().toStdString(), UIText(17));
  // Finnish, and back: the selections stay.
  Choose(U().PileCoatModeCboBox, 2);
  InterfaceLanq = LanqFinnish;
  Form->ChangeLanguage();
  EXPECT_EQ(U().WallGeometryGrpBox->title(), "Seinän geometriatiedot");
  EXPECT_EQ(U().PileCoatModeCboBox->currentText(), "Molemmat puolet");
  EXPECT_EQ(U().PileLength1Fld->toolTip(), "Paalun pituus, seinän yläosa");
  InterfaceLanq = LanqEnglish;
  Form->ChangeLanguage();
  EXPECT_EQ(U().PileCoatModeCboBox->currentText(), "Both sides");
}

// ---- Unit prices on the ribbon ------------------------------------------------------------------

TEST_F(MassFrameTest, UnitPricesRecomputeThePageAndGoToTheIniFile) {
  TDesignModel& m = DesignModel;
  OpenPage(kMassPage);
  EXPECT_EQ(Shown(Ui().PileCostFld1), "1000");
  EXPECT_EQ(Shown(Ui().SheetCoatFld2), "50");
  EXPECT_EQ(Ui().PileCostFld1->toolTip(), "Unit price of pile tube (Tavo)");
  EXPECT_EQ(Ui().LockCostFld2->toolTip(), "Unit price of lock (Original)");
  EXPECT_TRUE(Ui().SaveCostsAction->isEnabled());
  m.ResultsCurrent = true;
  TypeAndLeave(Ui().PileCostFld1, "1200");
  EXPECT_EQ(m.UnitPriceSet[UnitPricePileMaterial][1], 1200);
  EXPECT_EQ(Shown(U().PileStandMatPriceFld), Fixed(0, (m.PileMass[1][1] + m.PileMass[1][2]) * 1.2));
  EXPECT_TRUE(m.ModelChanged);
  EXPECT_TRUE(m.ResultsCurrent);
  // Ten prices, each in its field and then in the INI file.
  const char* const typed[] = {"1201", "1102", "1303", "1404", "101",
                               "102",  "201",  "202",  "301",  "302"};
  TPictureField* const fields[] = {Ui().PileCostFld1,  Ui().PileCostFld2, Ui().SheetCostFld1,
                                   Ui().SheetCostFld2, Ui().LockCostFld1, Ui().LockCostFld2,
                                   Ui().PileCoatFld1,  Ui().PileCoatFld2, Ui().SheetCoatFld1,
                                   Ui().SheetCoatFld2};
  for (int i = 0; i < 10; ++i)
    TypeAndLeave(fields[i], typed[i]);
  Ui().SaveIniGlowBtn->click();
  const TIniFile ini(IniPath());
  const char* const keys[] = {"TavoPileMaterial",  "USERPileMaterial", "TavoSheetMaterial",
                              "USERSheetMaterial", "TavoLockMaterial", "USERLockMaterial",
                              "TavoPileCoating",   "USERPileCoating",  "TavoSheetCoating",
                              "USERSheetCoating"};
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(ini.ReadString("UnitPrices", keys[i], ""), typed[i]) << keys[i];
  EXPECT_EQ(Messages.Count(), 0u);
  // The next start reads them: a new design has them.
  const char* const names[] = {"PileCostFld1",  "PileCostFld2", "SheetCostFld1", "SheetCostFld2",
                               "LockCostFld1",  "LockCostFld2", "PileCoatFld1",  "PileCoatFld2",
                               "SheetCoatFld1", "SheetCoatFld2"};
  for (int i = 0; i < 10; ++i)
    ASSERT_EQ(fields[i]->objectName().toStdString(), names[i]);
  Messages.Answer(mrNo);  // the changed design is not saved
  ASSERT_TRUE(CloseForm());
  Start();
  for (int i = 0; i < 10; ++i) {
    const auto* field = Form->findChild<TPictureField*>(QString::fromLatin1(names[i]));
    ASSERT_NE(field, nullptr) << names[i];
    EXPECT_EQ(Shown(field), typed[i]) << names[i];
  }
}

TEST_F(MassFrameTest, APriceWithDecimalsIsShownAndSavedAsAWholeNumber) {
  ASSERT_TRUE(CloseForm());
  test::WriteFileBytes(IniPath(), "[UnitPrices]\r\nTavoPileMaterial=1234.6\r\n");
  Start();
  TDesignModel& m = DesignModel;
  EXPECT_EQ(m.UnitPriceSet[UnitPricePileMaterial][1], 1234.6);
  EXPECT_EQ(Shown(Ui().PileCostFld1), "1235");
  // Leaving a price field as it was changes nothing.
  TypeAndLeave(Ui().SheetCostFld1, "1000");
  EXPECT_EQ(m.UnitPriceSet[UnitPricePileMaterial][1], 1234.6);
  EXPECT_FALSE(m.ModelChanged);
  Ui().SaveCostsAction->trigger();
  EXPECT_EQ(TIniFile(IniPath()).ReadString("UnitPrices", "TavoPileMaterial", ""), "1235");
  EXPECT_FALSE(m.ModelChanged);
}

TEST_F(MassFrameTest, AnIniFileThatRefusesThePricesIsReported) {
  fs::remove(IniPath());
  fs::create_directories(IniPath());  // a folder where the file should be
  TypeAndLeave(Ui().LockCostFld1, "60");
  Ui().SaveCostsAction->trigger();
  ASSERT_EQ(Messages.Count(), 1u);
  EXPECT_EQ(Messages.Last().Text,
            "The unit prices could not be saved to the INI file\r" + IniPath());
  EXPECT_EQ(Messages.Last().DlgType, mtError);
  EXPECT_NE(LogText().find("FMF:SCAE the INI file could not be written (" + IniPath() + ")"),
            std::string::npos);
  EXPECT_EQ(DesignModel.UnitPriceSet[UnitPriceLockMaterial][1], 60);  // kept in the model
}

// A refused entry, on the page or on its ribbon, shows the value the program goes on with.
TEST_F(MassFrameTest, ARefusedEntryShowsTheModelsValueAgain) {
  TDesignModel& m = DesignModel;
  OpenPage(kMassPage);
  struct TCase {
    const char* Name;
    TPictureField* Field;
    const char* Typed;
    const double* Value;
  } cases[] = {
      {"length below its range", U().WallLengthFld, "9", &m.WallMassInputs.WallLength},
      {"length not a number", U().PileLength1Fld, "x", &m.WallMassInputs.PileLength1},
      {"price not a number", Ui().PileCostFld1, "abc", &m.UnitPriceSet[UnitPricePileMaterial][1]},
      {"coating price not a number", Ui().SheetCoatFld2, "x",
       &m.UnitPriceSet[UnitPriceSheetCoating][2]},
  };
  for (const TCase& c : cases) {
    const double before = *c.Value;
    const std::string shown = Shown(c.Field);
    TypeAndLeave(c.Field, c.Typed);
    EXPECT_EQ(Shown(c.Field), shown) << c.Name;
    EXPECT_EQ(*c.Value, before) << c.Name;
  }
  EXPECT_FALSE(m.ModelChanged);
}

TEST_F(MassFrameTest, LeavingAfterAPriceChangeAsksToSaveTheDesign) {
  TypeAndLeave(Ui().SheetCoatFld2, "75");
  Messages.Answer(mrCancel);
  EXPECT_FALSE(Form->close());
  ASSERT_EQ(Messages.Count(), 1u);
  EXPECT_EQ(Messages.Last().Text, UIText(5));
  Messages.Answer(mrNo);
  EXPECT_TRUE(CloseForm());
}

// ---- Screenshots --------------------------------------------------------------------------------

// The reference design with a sheet pile of the maker's list and an HZ-M/AZ comparison, at the
// window's own size and on a 1024 x 768 screen, where the whole page is to be seen without
// scrolling in English and in Finnish.
TEST_F(MassFrameTest, Screenshots) {
  test::LoadReferenceDesign(test::ReferenceDesigns[0]);
  Form->SetCalcFrame(1, false);
  TSheetPileRec rec;
  rec.PileName = "AZ 18-700";
  rec.FileId = 45000;
  rec.SysWidth = 0.7;
  rec.Weight = 97.1;
  rec.CoatArea = 1.86;
  SheetPileLists[MakerArcelorMittal][1]->Lista().Add(rec.PileName,
                                                     std::make_unique<TSheetPileClass>(rec));
  Choose(P().StandFactorCboBox, "ArcelorMittal");
  ASSERT_EQ(DesignModel.SheetPileRecs[1].PileName, "AZ 18-700");
  ChooseHzAzComparison();
  OpenPage(kMassPage);
  for (const auto& [size, name] : {std::pair{QSize(1184, 861), "QuantitiesPage.png"},
                                   std::pair{QSize(1024, 768), "QuantitiesPage1024.png"}}) {
    Form->resize(size);
    QApplication::processEvents();
    const QImage shot = Form->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    ASSERT_TRUE(shot.save(QString::fromStdString((test::ArtifactsDir() / name).string())));
    EXPECT_FALSE(U().MainPanel->verticalScrollBar()->isVisible()) << name;
    EXPECT_EQ(test::LayoutReport(Form.get()), "") << name;
  }
  // The page needs no more than a 1024 x 768 screen gives it, in either language.
  for (const TLanguageFlag language : {LanqEnglish, LanqFinnish}) {
    InterfaceLanq = language;
    Form->ChangeLanguage();
    QApplication::processEvents();
    const QSize needed = U().ContentPanel->minimumSizeHint();
    EXPECT_LE(needed.width(), 1024) << language;
    EXPECT_LE(needed.height(), F().height()) << language;
  }
}

}  // namespace
}  // namespace korvalinjari

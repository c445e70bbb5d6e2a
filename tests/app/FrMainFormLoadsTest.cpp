// The design loads on the results page: typed into the ribbon, kept in the design model,
// coloured yellow where the wall cannot carry them, and checked on the interaction curves.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>
#include <cmath>
#include <limits>

#include "../calculation/VivuzCalcTrialWall.h"
#include "Canvas.h"
#include "CoordBox.h"
#include "ErrorUniUi.h"
#include "FrMainFrame.h"
#include "FrResFrame2.h"
#include "FrTulval.h"
#include "FrVivuzFrame.h"
#include "PictureField.h"
#include "PictureLabel.h"
#include "Printer.h"
#include "ResultPagesFixture.h"
#include "VivuzDraw.h"
#include "VivuzFile.h"
#include "ui_FrResFrame1.h"
#include "ui_FrResFrame2.h"
#include "ui_FrVivuzFrame.h"

namespace korvalinjari {
namespace {

const QColor kYellow(255, 255, 0);

class MainFormLoadsTest : public test::ResultPagesFixture {
 protected:
  // The results page with the interaction graph, as the engineer opens it.
  void OpenInteraction() {
    OpenPage(3);
    Ui().CapasityAction3->trigger();
  }
  static bool Yellow(const TPictureField* field) {
    return field->palette().color(QPalette::Base) == kYellow;
  }
  // The yellow fields of both levels as "V N M | V N M", 1 for yellow.
  std::string Colours() const {
    std::string s;
    for (const TPictureField* f : {Ui().VedLevel1Fld, Ui().NedLevel1Fld, Ui().MedLevel1Fld})
      s += Yellow(f) ? "1" : "0";
    s += "|";
    for (const TPictureField* f : {Ui().VedLevel2Fld, Ui().NedLevel2Fld, Ui().MedLevel2Fld})
      s += Yellow(f) ? "1" : "0";
    return s;
  }
  static void Type(TPictureField* field, double value) {
    field->SetAsFloat(value);
    field->setModified(true);
    field->DoExit();
  }
};

// Each load against its own limit, then against the curves reduced for the shear force.
TEST_F(MainFormLoadsTest, LoadsOutsideTheirLimitsAreMarked) {
  Compute("Type1Empty");
  OpenInteraction();
  ASSERT_TRUE(Ui().MNVToolBarLevel1->isVisible());
  TDesignModel& m = DesignModel;
  // The fields take whole numbers: resistances of whole kN/m and kNm/m, so that a load can
  // equal them.
  // The moment resistances are those of the curves at the smallest axial force the field
  // takes, 1 kN/m, rounded inward below the curves' 0.1 kNm/m.
  // The axial resistance is the largest axial force the check carries with some moment.
  double& NRd1 = m.LevelAxialResistance[1];
  double& MRd1 = m.MomentAtZeroAxial[1][1][1][1];
  double& MRd1Soil = m.MomentAtZeroAxial[1][1][1][2];
  double M = 0, My = 0;
  ASSERT_GE(InterpolateCapacityCurve(1, 1, 1, 1, 1.0, M, My), 0);
  MRd1 = std::floor(M - 0.1);
  ASSERT_GE(InterpolateCapacityCurve(1, 1, 1, 2, 1.0, M, My), 0);
  MRd1Soil = std::ceil(M + 0.1);
  NRd1 = std::floor(NRd1);
  ASSERT_EQ(PileAxialResistance(1, 1), NRd1);
  ASSERT_EQ(WallMRd(1, 2), MRd1Soil);
  const double VRd1 = GetLevelShearCapacity(1, FillNone), MRd2 = WallMRd(1, 3);
  struct TCase {
    const char* Name;
    double V1, N1, M1, M2;
    const char* Colours;
  } cases[] = {
      {"within", 10, 100, 100, 100, "000|000"},
      // An axial force equal to the resistance is outside, a moment equal to one is within. At
      // NRd the faces' curves meet in one point, the plane of the largest axial force with its
      // stronger face on its own limit, whose moment is not 100: the moment is outside too.
      {"N = NRd", 10, NRd1, 100, 100, "011|000"},
      {"M = MRd", 10, 1, MRd1, 100, "000|000"},
      {"M = soil MRd", 10, 1, MRd1Soil, 100, "000|000"},
      {"M below soil MRd", 10, 1, MRd1Soil - 1, 100, "001|000"},
      // Within the resistances at N = 0, beyond the curve at the axial force of the load.
      {"M beyond the curve at NEd", 10, std::round(0.5 * NRd1), MRd1, 100, "001|000"},
      {"M beyond the soil curve at NEd", 10, std::round(0.5 * NRd1), MRd1Soil, 100, "001|000"},
      // No curve is left to carry the axial force and the moment.
      {"V beyond VRd", std::ceil(VRd1) + 1, 100, 100, 100, "111|000"},
      // The shear force reduces the curves: an axial force the section carries is too large.
      {"N on the reduced curve", std::round(0.9 * VRd1), std::round(0.9 * NRd1), 100, 100,
       "010|000"},
      // Loads as large as the resistances of the lists' largest piles are taken and checked,
      // not refused by the fields.
      {"N as large as the lists' NRd", 10, 33812, 100, 100, "010|000"},
      {"M as large as the lists' MRd", 10, 1, 100, -22135, "000|001"},
      // "M is too large2" marks the moment of level 2 only.
      {"M of level 2", 10, 100, 100, std::round(3 * MRd2), "000|001"},
  };
  for (const TCase& c : cases) {
    Type(Ui().VedLevel1Fld, c.V1);
    Type(Ui().NedLevel1Fld, c.N1);
    Type(Ui().MedLevel1Fld, c.M1);
    Type(Ui().MedLevel2Fld, c.M2);
    EXPECT_EQ(Colours(), c.Colours) << c.Name;
    EXPECT_EQ(m.LevelLoads[1].V, c.V1) << c.Name;
    EXPECT_EQ(m.LevelLoads[1].N, c.N1) << c.Name;
    EXPECT_EQ(m.LevelLoads[2].M, c.M2) << c.Name;
  }
  // A typed load is a change of the design, and the interaction graph is redrawn with it.
  EXPECT_TRUE(m.ModelChanged);
  EXPECT_EQ(Res1().GraphMode(), 1);
  EXPECT_EQ(m.DesignPointsAtAxialForce[1][1].Yk, 100);
}

// A level whose loads leave its curves draws no design points, neither an earlier check's nor
// zeros, and the other level draws its own (a design reopened with such loads once showed
// "N: 0, M: 0" on the level that passes).
TEST_F(MainFormLoadsTest, AFailedLevelDrawsNoDesignPointsTheOtherItsOwn) {
  Compute("Type1Empty", [](TDesignModel& m) {
    m.LevelLoads[1] = {0, 19999, 100, true, true};
    m.LevelLoads[2] = {0, 300, 50, true, true};
    // What an earlier check left.
    m.DesignPointsAtAxialForce[1][1] = m.DesignPointsAtAxialForce[1][2] = {777, 777};
  });
  OpenInteraction();
  const TDesignModel& m = DesignModel;
  TRecordingCanvas recording(96, {600, 400});
  TCoordImage& image = *R1().WallBox->Axis;
  image.SetCanvas(&recording);
  Res1().WallBoxPaint(nullptr);
  image.SetCanvas(R1().WallBox->Canvas());
  std::vector<std::string> labels;
  for (const TCanvasOp* op : recording.OpsOf(TCanvasOpKind::Text))
    if (op->Text.rfind("N: ", 0) == 0 || op->Text.rfind("M: ", 0) == 0) labels.push_back(op->Text);
  const auto value = [](double v) { return FloatToStrFixed(v, 5, 0); };
  // Each face's curve writes its point at NEd; the point at MEd, which lies on both, is
  // written once.
  const std::string atM = "M: 50, N: " + value(m.DesignPointAtMoment[2].Yk);
  const std::vector<std::string> expected = {
      "N: 300, M: " + value(m.DesignPointsAtAxialForce[2][1].Xk), atM,
      "N: 300, M: " + value(m.DesignPointsAtAxialForce[2][2].Xk)};
  EXPECT_EQ(labels, expected);
  EXPECT_EQ(Colours(), "010|000");
  EXPECT_FALSE(m.DesignPointsCurrent[1]);
}

// A refused entry is reported and shows the value the program goes on with, on the results
// page, the section page and the code page alike.
TEST_F(MainFormLoadsTest, ARefusedEntryShowsTheModelsValueAgain) {
  // The entry fields report refused contents as the program has them report.
  const auto saved = SetEntryFieldErrorHandler(
      [](TPictureField* field, int code, const std::string& text) {
        ShowEntryFieldError(field, code, text, UIStrings.get(), field->window(), 0);
      });
  Compute("Type1Empty", [](TDesignModel& m) {
    m.LevelLoads[1] = {10, 500, 120, true, true};
    m.LevelLoads[2] = {20, 300, -80, true, true};
  });
  OpenInteraction();
  TDesignModel& m = DesignModel;
  TRes2Frame& res2 = Res2();
  res2.EpsTop = -2.5;
  res2.EpsBot = 1.25;
  struct TCase {
    const char* Name;
    TPictureField* Field;
    const char* Typed;
    std::function<double()> Value;
    const char* Shown;
  } cases[] = {
      {"axial force not a number", Ui().NedLevel1Fld, "abc", [&] { return m.LevelLoads[1].N; },
       "500"},
      {"moment below its range", Ui().MedLevel1Fld, "-100001", [&] { return m.LevelLoads[1].M; },
       "120"},
      {"shear force not a number", Ui().VedLevel2Fld, "x", [&] { return m.LevelLoads[2].V; }, "20"},
      {"strain not a number", R2().EpsTopFld, "x", [&] { return res2.EpsTop; }, "-2.50000"},
      {"strain beyond its range", R2().EpsBotFld, "99999", [&] { return res2.EpsBot; }, "1.25000"},
      {"partial factor not a number", Ui().PileSafety0Fld, "x",
       [&] { return m.PartialFactorSet.GammaM0; }, "1.00"},
      {"partial factor beyond its range", Ui().BetSafetyFld, "11",
       [&] { return m.PartialFactorSet.GammaC; }, "1.50"},
  };
  for (const TCase& c : cases) {
    const double before = c.Value();
    const size_t messages = Messages.Count();
    TypeAndLeave(c.Field, QString::fromUtf8(c.Typed));
    EXPECT_EQ(Messages.Count(), messages + 1) << c.Name;
    EXPECT_EQ(Messages.Last().DlgType, mtError) << c.Name;
    EXPECT_EQ(c.Field->text().toStdString(), c.Shown) << c.Name;
    EXPECT_EQ(c.Value(), before) << c.Name;
  }
  // The loads checked are those shown.
  EXPECT_EQ(m.DesignPointsAtAxialForce[1][1].Yk, 500);
  SetEntryFieldErrorHandler(saved);
}

// An undefined shear resistance carries nothing.
TEST_F(MainFormLoadsTest, AnUndefinedShearResistanceIsOutsideTheLimits) {
  Compute("Type1Empty");
  OpenInteraction();
  DesignModel.PlasticShearResistance[1] = std::numeric_limits<double>::quiet_NaN();
  DesignModel.Class4ShearResistance[1] = std::numeric_limits<double>::quiet_NaN();
  Type(Ui().VedLevel1Fld, 0);
  EXPECT_TRUE(Yellow(Ui().VedLevel1Fld));
}

TEST_F(MainFormLoadsTest, AnAxialForceNotGivenIsOne) {
  Compute("Type1Empty");
  OpenInteraction();
  TDesignModel& m = DesignModel;
  Type(Ui().NedLevel1Fld, 500);
  EXPECT_EQ(m.LevelLoads[1].N, 500);
  QTest::mouseClick(Ui().GiveNChkBoxLevel1, Qt::LeftButton);
  EXPECT_FALSE(m.LevelLoads[1].ShowN);
  EXPECT_FALSE(Ui().NedLevel1Fld->isEnabled());
  EXPECT_EQ(m.LevelLoads[1].N, 1);
  EXPECT_EQ(Ui().NedLevel1Fld->text(), "1");
  Ui().NedLevel1Fld->setText("700");
  Form->CheckLoadInput();
  EXPECT_EQ(m.LevelLoads[1].N, 1);
  QTest::mouseClick(Ui().GiveNChkBoxLevel1, Qt::LeftButton);
  EXPECT_TRUE(m.LevelLoads[1].ShowN);
  EXPECT_TRUE(Ui().NedLevel1Fld->isEnabled());
  EXPECT_EQ(m.LevelLoads[1].N, 1);
  EXPECT_EQ(Ui().NedLevel1Fld->text(), "1");
  // The moment likewise; setting the boxes from the model changes nothing.
  QTest::mouseClick(Ui().GiveMChkBoxLevel2, Qt::LeftButton);
  EXPECT_FALSE(m.LevelLoads[2].ShowM);
  m.LevelLoads[2].M = 123;
  Form->UpdateLoadToolBars(1);
  EXPECT_EQ(m.LevelLoads[2].M, 1);
  EXPECT_FALSE(Ui().MedLevel2Fld->isEnabled());
}

// A concrete-filled pile's shear force is the design's as an empty pile's is: typed on the
// interaction graph, it stays when the pile is filled on the pile page and emptied again, is
// saved so, is checked against the shear resistance the pile page shows (a shear force beyond
// it leaves the level's curves nothing to carry its axial force and moment) and is printed in
// the report.
TEST_F(MainFormLoadsTest, AFilledPilesShearForceIsKeptCheckedSavedAndPrinted) {
  // A wall of empty VYs700/12.5 piles, opened from its file.
  test::LoadReferenceDesign(Reference("Type2Empty"));
  const TPileClass& pile = test::FindVyPile("VYs700/12.5");
  for (int level = 1; level <= 2; ++level) {
    DesignModel.PileRecs[level] = pile.PileRec();
    DesignModel.SteelRecs[level] = pile.PileStrength();
  }
  DesignModel.LevelLoads[1] = {10, 600, 120, true, true};
  DesignModel.LevelLoads[2] = {40, 300, -80, false, true};  // the moment not given
  const std::string file = Root.File("filled.Vuv");
  ASSERT_EQ(SaveDesignFile(file), 0);
  ASSERT_EQ(Form->TMSFrame1->OpenFileByName(file), DesignFileRead);
  Form->SetCalcFrame(1, true);
  OpenInteraction();
  Type(Ui().VedLevel1Fld, 300);
  const TDesignModel& m = DesignModel;
  const Ui::TVivuzFrame& page = *Form->PileFrame->ui;
  // The pile filled with concrete on the pile page; the results page computes it.
  OpenPage(2);
  Ui().CompPileWithConcrete->trigger();
  OpenPage(3);
  ASSERT_EQ(m.FillType, FillConcrete);
  ASSERT_TRUE(m.ResultsCurrent);
  EXPECT_TRUE(Ui().VedLevel1Fld->isVisible());
  EXPECT_TRUE(Ui().VedLevel2Lbl1->isVisible());
  EXPECT_EQ(Ui().VedLevel1Fld->text(), "300");
  EXPECT_EQ(Ui().VedLevel2Fld->text(), "40");
  EXPECT_EQ(m.LevelLoads[1], (TLevelLoad{300, 600, 120, true, true}));
  EXPECT_EQ(m.LevelLoads[2].V, 40);
  EXPECT_EQ(m.LevelLoads[2].M, 1);  // not given
  // The shear resistance the page shows is the filled tube's, as large as its steel tube's own,
  // which the check takes.
  const double VRd1 = GetLevelShearCapacity(1, FillConcrete);
  ASSERT_EQ(VRd1, FilledSectionShearResistance(1));
  ASSERT_GE(VRd1, m.FilledShearResistance[1]);
  ASSERT_GT(VRd1, 300);
  EXPECT_EQ(page.VRdLvl1Air->text().toStdString(), FloatToStrFixed(VRd1, 5, 0));
  EXPECT_EQ(Colours(), "000|000");
  Type(Ui().VedLevel1Fld, std::ceil(VRd1) + 1);
  EXPECT_EQ(Colours(), "111|000");
  Type(Ui().VedLevel1Fld, 300);
  EXPECT_EQ(Colours(), "000|000");
  // Saved with the fill from the ribbon, it reads back.
  Ui().SaveAction->trigger();
  ASSERT_FALSE(m.ModelChanged);
  // The report prints the shear forces typed.
  TTulValFrame& print = *Form->TMSFrame1->PrintFrame();
  print.TarkistaTulostusOptiot();
  EXPECT_EQ(print.MNVValues->text().toStdString(), "300 / 40 kN/m");
  print.MNVCurveChkBox->setChecked(true);
  Printer().SelectTestDevice();
  print.SuoritaTulostus();
  std::vector<std::string> shear;
  for (const auto& page : Printer().TestPages())
    for (const TCanvasOp* op : page->OpsOf(TCanvasOpKind::Text))
      if (op->Text.rfind("VEd (", 0) == 0) shear.push_back(op->Text);
  EXPECT_EQ(shear, (std::vector<std::string>{"VEd (" + (*PrintStrings)[46] + ") = 300 kN/m",
                                             "VEd (" + (*PrintStrings)[47] + ") = 40 kN/m"}));
  // Emptied again, the pile keeps its shear forces.
  OpenPage(2);
  Ui().EmptyPile->trigger();
  OpenPage(3);
  EXPECT_EQ(Ui().VedLevel1Fld->text(), "300");
  EXPECT_EQ(m.LevelLoads[1].V, 300);
  EXPECT_EQ(m.LevelLoads[2].V, 40);
  ASSERT_EQ(OpenDesignFile(file), DesignFileRead);
  EXPECT_EQ(m.FillType, FillConcrete);
  EXPECT_EQ(m.LevelLoads[1].V, 300);
  EXPECT_EQ(m.LevelLoads[2].V, 40);
}

// New results while the interaction graph is shown: the loads are checked on the new curves.
TEST_F(MainFormLoadsTest, NewResultsCheckTheLoadsAgain) {
  Compute("Type1Empty");
  OpenInteraction();
  Type(Ui().NedLevel1Fld, 500);
  Compute("Type1EmptyUncorroded");
  const TCapacityCurve& curve = CapacityCurveLists[1][1][1][1];
  const TInteractionCurve& reduced = InteractionCurveLists[3][1][1];
  ASSERT_EQ(reduced.size(), curve.size());
  EXPECT_EQ(reduced.front().Yk, curve.front().N);
  EXPECT_EQ(DesignModel.DesignPointsAtAxialForce[1][1].Xk, InterpolateNOnCurve(1, 1, 500));
}

TEST_F(MainFormLoadsTest, TheToolBarsComeWithTheInteractionGraphOnly) {
  Compute("Type1Empty");
  OpenPage(3);
  EXPECT_FALSE(Ui().MNVToolBarLevel1->isVisible());
  Ui().CapasityAction3->trigger();
  EXPECT_TRUE(Ui().MNVToolBarLevel1->isVisible());
  EXPECT_TRUE(Ui().MNVToolBarLevel2->isVisible());
  EXPECT_TRUE(Ui().VedLevel1Fld->isVisible());
  Ui().ConcStressAction->trigger();
  EXPECT_FALSE(Ui().MNVToolBarLevel1->isVisible());
  EXPECT_EQ(Res1().GraphMode(), 2);
  // A check outside the interaction graph leaves the graph mode.
  Form->CheckLoadInput();
  EXPECT_EQ(Res1().GraphMode(), 2);
}

// The trial wall, opened from its design file as the engineer opens it: the pile page and the
// main window show the lower level's elastic moment resistances and its plastic shear
// resistance (the buckling check is off), and on the interaction graph a moment of 300 kNm/m
// is carried at every shear force up to 300 kN/m, one of 400 kNm/m at none.
TEST_F(MainFormLoadsTest, TheTrialWallShowsItsResistancesAndCarriesItsMoment) {
  test::LoadTrialWall();
  const std::string file = Root.File("trial.Vuv");
  ASSERT_EQ(SaveDesignFile(file), 0);
  ASSERT_EQ(Form->TMSFrame1->OpenFileByName(file), DesignFileRead);
  Form->SetCalcFrame(1, true);
  const TDesignModel& m = DesignModel;
  ASSERT_EQ(m.BucklingMode, 0);
  ASSERT_EQ(m.PlasticMode, 2);
  ASSERT_EQ(m.TubeClass[2][1], 4);
  const Ui::TVivuzFrame& page = *Form->PileFrame->ui;
  EXPECT_EQ(page.MRdLvl2Air->text().toStdString(), "363");
  EXPECT_EQ(page.MRdLvl2Soil->text().toStdString(), "-446");
  EXPECT_EQ(page.VRdLvl2Air->text().toStdString(), "1188");
  EXPECT_EQ(Ui().MRdLvl2Air->text().toStdString(), "362.6");
  EXPECT_EQ(Ui().MRdLvl2Soil->text().toStdString(), "-446.0");
  EXPECT_NEAR(GetLevelShearCapacity(2, m.FillType), test::TrialLowerVRd, 0.05);

  OpenInteraction();
  // The effective diameters D - 2c of the results page, as the report prints them.
  EXPECT_EQ(R1().DeffOutFld1->text().toStdString(), "401.4");
  EXPECT_EQ(R1().DeffInFld1->text().toStdString(), "404.0");
  EXPECT_EQ(R1().DeffOutFld2->text().toStdString(), "400.4");
  EXPECT_EQ(R1().DeffInFld2->text().toStdString(), "404.8");
  Type(Ui().NedLevel2Fld, 1);
  for (const double VEd : {0.0, 20.0, 160.0, 300.0}) {
    Type(Ui().VedLevel2Fld, VEd);
    Type(Ui().MedLevel2Fld, 300);
    EXPECT_EQ(Colours(), "000|000") << VEd;
    Type(Ui().MedLevel2Fld, 400);
    EXPECT_EQ(Colours(), "000|001") << VEd;
  }
  EXPECT_NEAR(m.DesignPointsAtAxialForce[2][1].Xk, test::TrialLowerMRdAir, 0.5);
  EXPECT_EQ(Messages.Count(), 0u);
}

// A zig-zag wall has no loads here: typing changes nothing.
TEST_F(MainFormLoadsTest, AZigZagWallTakesNoLoads) {
  Compute("Type3Empty");
  OpenPage(3);
  Ui().CapasityAction3->trigger();
  EXPECT_FALSE(Ui().MNVToolBarLevel1->isVisible());
  const auto loads = DesignModel.LevelLoads;
  Ui().MedLevel1Fld->setText("99999");
  Ui().VedLevel1Fld->setText("5");
  Form->CheckLoadInput();
  EXPECT_EQ(DesignModel.LevelLoads, loads);
  EXPECT_FALSE(Yellow(Ui().MedLevel1Fld));
}

// The loads of a zig-zag wall are not checked, so its load bars are hidden however the design
// became one: the wall type changed on the pile page, a design opened from its file, a new
// design then changed. Another wall type brings them back with the loads the design holds and
// verdicts computed for them.
TEST_F(MainFormLoadsTest, AZigZagWallHidesTheLoadBarsHoweverItBecameOne) {
  const TDesignModel& m = DesignModel;
  const auto bars = [this] {
    return std::string(Ui().MNVToolBarLevel1->isVisible() ? "1" : "0") +
           (Ui().MNVToolBarLevel2->isVisible() ? "1" : "0");
  };
  // A moment far beyond the wall's: yellow.
  Compute("Type1Empty", [](TDesignModel& d) {
    d.LevelLoads[1] = {10, 600, 19999, true, true};
    d.LevelLoads[2] = {40, 300, -80, true, true};
  });
  OpenInteraction();
  ASSERT_EQ(bars(), "11");
  ASSERT_EQ(Colours(), "001|000");
  const auto loads = m.LevelLoads;
  // On the pile page.
  OpenPage(2);
  Ui().ZigZagWallAction->trigger();
  OpenPage(3);
  EXPECT_EQ(bars(), "00");
  EXPECT_EQ(m.LevelLoads, loads);
  OpenPage(2);
  Ui().ZavezErodAction->trigger();
  OpenPage(3);
  EXPECT_EQ(bars(), "11");
  EXPECT_EQ(m.LevelLoads, loads);
  EXPECT_EQ(Colours(), "001|000");

  // Opened from its file, with loads the wall carries: the bars shown before go.
  const std::string file = Root.File("zigzag.Vuv");
  {
    TDesignModel window = std::move(DesignModel);
    test::LoadReferenceDesign(Reference("Type3Empty"));
    DesignModel.LevelLoads[1] = {20, 500, 100, true, true};
    DesignModel.LevelLoads[2] = {30, 400, 90, true, true};
    ASSERT_EQ(SaveDesignFile(file), 0);
    DesignModel = std::move(window);
  }
  ASSERT_EQ(Form->TMSFrame1->OpenFileByName(file), DesignFileRead);
  Form->SetCalcFrame(1, true);
  OpenPage(3);
  ASSERT_EQ(m.WallType, WallTypeZigZagWall);
  EXPECT_EQ(bars(), "00");
  // Back on a wall of type 1 the bars show the file's loads, each judged on the new wall, and
  // nothing of the design shown before.
  OpenPage(2);
  Ui().ZavezErodAction->trigger();
  OpenPage(3);
  EXPECT_EQ(bars(), "11");
  EXPECT_EQ(m.LevelLoads[1], (TLevelLoad{20, 500, 100, true, true}));
  EXPECT_EQ(m.LevelLoads[2], (TLevelLoad{30, 400, 90, true, true}));
  EXPECT_EQ(Ui().MedLevel1Fld->text(), "100");
  EXPECT_EQ(Colours(), "000|000");
  EXPECT_TRUE(m.DesignPointsCurrent[1]);
  EXPECT_EQ(m.DesignPointsAtAxialForce[1][1].Yk, 500);

  // A new design, then a zig-zag wall.
  Form->NewCalcModel();
  OpenPage(3);
  EXPECT_EQ(bars(), "11");
  OpenPage(2);
  Ui().ZigZagWallAction->trigger();
  OpenPage(3);
  EXPECT_EQ(bars(), "00");
}

}  // namespace
}  // namespace korvalinjari

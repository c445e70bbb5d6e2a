// The pile page as the engineer works on it: every input checked and the wall recalculated at
// once, the results shown beside the inputs, and the accurate calculation behind the waiting
// dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>

#include "AnsweredMessages.h"
#include "FrEditFrame.h"
#include "FrMainForm.h"
#include "FrMainFrame.h"
#include "FrValuInfo.h"
#include "FrVivuzFrame.h"
#include "LayoutCheck.h"
#include "MainFormFixture.h"
#include "PictureField.h"
#include "PictureLabel.h"
#include "PileDat.h"
#include "NumberText.h"
#include "PileInputRules.h"
#include "PolyList.h"
#include "ProductLists.h"
#include "ResultLists.h"
#include "SheetPileDat.h"
#include "StatusBar.h"
#include "VivuzCalc.h"
#include "VivuzHzAzWall.h"
#include "VivuzKapJayk.h"
#include "WaitingDialog.h"
#include "WheelTurns.h"
#include "ui_FrVivuzFrame.h"

namespace korvalinjari {
namespace {

namespace fs = std::filesystem;

class PileFrameTest : public test::ProgramFixture {
 public:
  void SetUp() override {
    ProgramFixture::SetUp();
    Start();
  }
  void TearDown() override {
    KapJaykInstance.SetProgressHook(nullptr);
    ProgramFixture::TearDown();
  }

  TVivuzFrame& F() const { return *Form->PileFrame; }
  Ui::TMainForm& M() const { return Ui(); }
  Ui::TVivuzFrame& U() const { return *Form->PileFrame->ui; }

  // The three custom size fields typed into, the last one left.
  void EnterCustomSize(const char* D, const char* upper, const char* lower) {
    U().UpperCustomDiameterFld->setText(D);
    U().UpperCustomWallSizeFld->setText(upper);
    U().LowerCustomWallSizeFld->setText(lower);
    emit U().LowerCustomWallSizeFld->textEdited(lower);
    TypeAndLeave(U().LowerCustomWallSizeFld, lower);
  }

  // The texts of the messages shown since the last call.
  std::vector<std::string> TakeMessages() {
    std::vector<std::string> texts;
    for (std::size_t i = FSeen; i < Messages.Count(); ++i)
      texts.push_back(Messages.Requests()[i].Text);
    FSeen = Messages.Count();
    return texts;
  }
  std::string StatusText() const { return Ui().StatusBar->PanelText(1).toStdString(); }
  std::string ChangedMark() const { return Ui().StatusBar->PanelText(0).toStdString(); }
  static std::string Shown(const QLabel* label) { return label->text().toStdString(); }
  // The resistance the label shows for the model's value.
  static std::string Whole(double value) { return FloatToFixedText(0, value); }
  int32_t PileId() const { return PileIdForWallType(DesignModel.WallType, 1); }

  // A trough-shaped profile 600 mm wide (or as wide as given, in m) in the maker's standard
  // list, as the sheet-pile editor would have stored it.
  static void AddSheetPile(int32_t maker, const std::string& name, double width = 0.6) {
    TSheetPileRec rec;
    rec.PileName = name;
    rec.FileId = 45000 + width;
    rec.Flags = 3;
    rec.NodeCount = 6;
    rec.SysWidth = width;
    rec.Weight = 95;
    rec.Area = 121;
    auto sheet = std::make_unique<TSheetPileClass>(rec);
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{
             {0, 0}, {60, 0}, {180, -150}, {420, -150}, {540, 0}, {600, 0}})
      sheet->AddTlNode({Double2Point{x, y}, 1});
    SheetPileLists[maker][1]->Lista().Add(name, std::move(sheet));
  }

  void Screenshot(const char* name) const {
    Form->resize(1184, 861);
    QApplication::processEvents();
    const QImage shot = Form->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    ASSERT_TRUE(shot.save(QString::fromStdString((test::ArtifactsDir() / name).string())));
    test::ExpectShowsWhole(*Form, name);
  }

 private:
  std::size_t FSeen = 0;
};

// ---- Model transfer ---------------------------------------------------------------------------

TEST_F(PileFrameTest, AsetaArvotCalculatesOnceAndLeavesTheDesignUnchanged) {
  TDesignModel& m = DesignModel;
  ASSERT_TRUE(F().FAlustettu);
  m.ModelChanged = false;
  const int64_t before = F().CalculationCount();
  F().AsetaArvot();
  EXPECT_EQ(F().CalculationCount(), before + 1);
  EXPECT_FALSE(F().FDataChanged);
  EXPECT_FALSE(m.ModelChanged);
  EXPECT_EQ(ChangedMark(), "");
  // A new design from the main window is also calculated once, unmarked.
  const int64_t start = F().CalculationCount();
  Form->NewCalcModel();
  EXPECT_EQ(F().CalculationCount(), start + 1);
  EXPECT_FALSE(m.ModelChanged);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(PileFrameTest, TheStartShowsTheFirstPileAndItsResistances) {
  const TDesignModel& m = DesignModel;
  EXPECT_EQ(U().StandPileLev1CboBox->currentText().toStdString(), m.PileRecs[1].PileName);
  EXPECT_EQ(m.PileRecs[1].PileName, "VYs400/8");
  const auto& mrd = m.MomentAtZeroAxial[1][1];
  EXPECT_GT(mrd[1][1], 0);
  EXPECT_EQ(Shown(U().MRdLvl1Air), Whole(mrd[1][1]));
  EXPECT_EQ(Shown(U().MRdLvl1Soil), Whole(mrd[1][2]));
  EXPECT_EQ(Shown(U().MRdLvl2Air), Whole(mrd[2][1]));
  EXPECT_EQ(Shown(U().NRdLvl1Air), Whole(m.LevelAxialResistance[1]));
  EXPECT_EQ(Shown(U().VRdLvl1Air), Whole(GetLevelShearCapacity(1, m.FillType)));
  // The main window's caption shows the same resistance with its decimal.
  EXPECT_EQ(Ui().MRdLvl1Air->text().toStdString(), FloatToFixedText(1, mrd[1][1]));
  EXPECT_EQ(Shown(U().BFordwardFld), FloatToFixedText(3, m.SystemWidthAlongWall[1]));
  EXPECT_EQ(Shown(U().ABrutPileFld), Whole(m.NominalArea[1]) + " / " + Whole(m.NominalArea[2]));
  EXPECT_EQ(Shown(U().AlfaCFld), "- ");
  EXPECT_TRUE(U().CompInfoLbl->isHidden());
  EXPECT_FALSE(Shown(U().Fossil3UpperLbl).empty());
  EXPECT_GT(m.MomentCapacity[3], 0);  // the comparison structure
  EXPECT_EQ(Shown(U().MrsUserFld), FloatToFixedText(3, m.MomentCapacity[3]));
}

TEST_F(PileFrameTest, TheFixedListsInTheirOrder) {
  QComboBox* makers = U().StandFactorCboBox;
  const std::vector<std::pair<std::string, int>> expected = {
      {"Anshan Zizhu", 5}, {"ArcelorMittal", 1}, {"Emirates Steel", 6},
      {"Hoesch Z", 2},     {"Hoesch U", 3},      {"Vitkovice", 4}};
  ASSERT_EQ(makers->count(), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(makers->itemText(i).toStdString(), expected[static_cast<std::size_t>(i)].first);
    EXPECT_EQ(makers->itemData(i).toInt(), expected[static_cast<std::size_t>(i)].second);
    EXPECT_EQ(U().UserFactorCboBox->itemText(i), makers->itemText(i));
  }
  // No item for 1 to 3 bars.
  QComboBox* bars = U().BarNumberCboBox;
  ASSERT_EQ(bars->count(), 28);
  EXPECT_EQ(bars->itemText(0).toStdString(), " 0 " + UIText(20));
  EXPECT_EQ(bars->itemData(0).toInt(), 0);
  EXPECT_EQ(bars->itemText(1).toStdString(), " 4 " + UIText(20));
  EXPECT_EQ(bars->itemData(27).toInt(), 30);
  EXPECT_EQ(U().BarBundleCboBox->count(), 3);
  EXPECT_EQ(U().BarBundleCboBox->itemData(2).toInt(), 3);
  EXPECT_EQ(U().UserWallTypeCboBox->itemText(1).toStdString(), UIText(957));
  EXPECT_EQ(U().UserWallTypeCboBox->itemData(1).toInt(), 2);
  EXPECT_EQ(U().HzProfileCboBox->count(), 12);
  EXPECT_EQ(U().HzAzSystemCboBox->count(), 6);
  EXPECT_EQ(U().HzAzIntermediaryPilesCboBox->count(), 16);
  EXPECT_EQ(U().HzAzSteelGradeCboBox->count(), 7);
  // The inner tubes are the VY piles after "no inner tube", whatever the series.
  Ui().SelectVXlPile->trigger();
  EXPECT_EQ(U().TubeComboBox->itemText(0).toStdString(), UIText(327));
  EXPECT_EQ(U().TubeComboBox->count(), VyPileLists[1]->ListCount() + 1);
  EXPECT_EQ(U().TubeComboBox->itemText(1).toStdString(), "VYs400/8");
  EXPECT_EQ(U().StandPileLev1CboBox->itemText(0).toStdString(), "VXs406/12.5");
  // Get_ListIndex: exactly the text, else item 0.
  EXPECT_EQ(TVivuzFrame::Get_ListIndex(makers, "Hoesch U"), 4);
  EXPECT_EQ(TVivuzFrame::Get_ListIndex(makers, "Hoesch"), 0);
  EXPECT_EQ(TVivuzFrame::Get_ListIndex(makers, "hoesch u"), 0);
}

TEST_F(PileFrameTest, ASeriesWithoutListsLeavesThePileBoxes) {
  const int count = U().StandPileLev1CboBox->count();
  DesignModel.PileSeries = 2;
  F().SetVxType();
  EXPECT_EQ(U().StandPileLev1CboBox->count(), count);
  EXPECT_EQ(U().StandPileLev1CboBox->itemText(0).toStdString(), "VYs400/8");
  EXPECT_EQ(U().TubeComboBox->itemText(0).toStdString(), UIText(327));
}

TEST_F(PileFrameTest, NoudaArvotTakesTheOnDemandValuesWithoutCalculating) {
  TDesignModel& m = DesignModel;
  Ui().CompPileWithBars->trigger();
  U().StandSheetAngleFld->setText("33.0");
  U().DedLoadFactorFld->setText("0.80");
  U().CreepFld->setText("2.5");
  U().ConcreteCoverFld->setText("55");
  const int64_t before = F().CalculationCount();
  F().NoudaArvot();
  EXPECT_EQ(m.SheetAngle[1], 33.0);
  EXPECT_EQ(m.DeadFactor, 0.8);
  EXPECT_EQ(m.CreepFactor, 2.5);
  EXPECT_EQ(m.ConcreteCover, 55);
  EXPECT_EQ(F().CalculationCount(), before);
  // Without the concrete and bar groups those two stay.
  Ui().EmptyPile->trigger();
  U().CreepFld->setText("3.5");
  U().ConcreteCoverFld->setText("60");
  F().NoudaArvot();
  EXPECT_EQ(m.CreepFactor, 2.5);
  EXPECT_EQ(m.ConcreteCover, 55);
}

// ---- The input changes ------------------------------------------------------------------------

// One change the user makes, what the model then holds, the message it gives (an interface text,
// 0 for none) and whether the wall is recalculated and the labels show the new result.
struct TInputChange {
  const char* Name;
  std::function<void(PileFrameTest&)> Prepare;
  std::function<void(PileFrameTest&)> Change;
  std::function<bool()> ModelHolds;
  int Message;
  bool Recalculates;
};

class PileFrameChangeTest : public PileFrameTest {
 public:
  void Run(const TInputChange& c) {
    SCOPED_TRACE(c.Name);
    Form->NewCalcModel();
    if (c.Prepare) c.Prepare(*this);
    TakeMessages();
    const int64_t before = F().CalculationCount();
    c.Change(*this);
    EXPECT_TRUE(c.ModelHolds());
    const std::vector<std::string> shown = TakeMessages();
    if (c.Message == 0) {
      EXPECT_TRUE(shown.empty()) << (shown.empty() ? "" : shown.front());
    } else {
      ASSERT_FALSE(shown.empty());
      EXPECT_EQ(shown.front().substr(0, 20), UIText(c.Message).substr(0, 20));
    }
    EXPECT_EQ(F().CalculationCount() > before, c.Recalculates);
    const auto& mrd = DesignModel.MomentAtZeroAxial[1][PileId()];
    EXPECT_EQ(Shown(U().MRdLvl1Air), Whole(mrd[1][1]));
    EXPECT_EQ(Shown(U().MRdLvl2Soil), Whole(mrd[2][2]));
  }
};

TEST_F(PileFrameChangeTest, EachInputIsCheckedStoredAndRecalculated) {
  const TDesignModel& m = DesignModel;
  const TInputChange changes[] = {
      {"upper pile", nullptr,
       [](PileFrameTest& t) { Choose(t.U().StandPileLev1CboBox, "VYs600/12.5"); },
       [&m] { return m.PileRecs[1].PileName == "VYs600/12.5" && m.PileRecs[2].Diameter == 610; }, 0,
       true},
      {"lower pile", nullptr,
       [](PileFrameTest& t) { Choose(t.U().StandPileLev2CboBox, "VYs400/16"); },
       [&m] { return m.PileRecs[2].PileName == "VYs400/16"; }, 0, true},
      {"upper steel", nullptr,
       [](PileFrameTest& t) { Choose(t.U().StandStrengthLev1CboBox, "S440J2H"); },
       [&m] { return m.SteelRecs[1].TerLujTxt == "S440J2H"; }, 0, true},
      {"outside corrosion", nullptr,
       [](PileFrameTest& t) { TypeAndLeave(t.U().CorOutAirFld1, "3.0"); },
       [&m] { return m.CorrosionAllowances.Air[1] == 3.0; }, 0, true},
      {"corrosion that leaves too thin a wall", nullptr,
       [](PileFrameTest& t) { TypeAndLeave(t.U().CorOutAirFld1, "7.0"); },
       [&m] { return m.CorrosionAllowances.Air[1] == 2.0; }, 23, true},
      {"concrete fill", nullptr, [](PileFrameTest& t) { t.M().CompPileWithConcrete->trigger(); },
       [&m] { return m.FillType == 2; }, 0, true},
      {"concrete grade", [](PileFrameTest& t) { t.M().CompPileWithConcrete->trigger(); },
       [](PileFrameTest& t) {
         Choose(t.U().ConcStrengthCbBox, t.U().ConcStrengthCbBox->count() - 1);
       },
       [&m] { return m.ConcreteRec.BetLujTxt != "C35/45"; }, 0, true},
      {"creep factor", [](PileFrameTest& t) { t.M().CompPileWithConcrete->trigger(); },
       [](PileFrameTest& t) { TypeAndLeave(t.U().CreepFld, "2.0"); },
       [&m] { return m.CreepFactor == 2.0; }, 0, true},
      {"permanent-load share", nullptr,
       [](PileFrameTest& t) { TypeAndLeave(t.U().DedLoadFactorFld, "0.70"); },
       [&m] { return m.DeadFactor == 0.7; }, 0, true},
      {"bars", [](PileFrameTest& t) { t.M().CompPileWithBars->trigger(); },
       [](PileFrameTest& t) { Choose(t.U().BarNumberCboBox, 2); },
       [&m] { return m.BarCount == 5 && BarList[1].size() == 5 && m.TotalBarArea > 0; }, 0, true},
      {"bars that do not fit",
       [](PileFrameTest& t) {
         t.M().CompPileWithBars->trigger();
         Choose(t.U().BarDiameterCboBox, t.U().BarDiameterCboBox->count() - 1);
       },
       [](PileFrameTest& t) { Choose(t.U().BarNumberCboBox, 27); },
       [&m] { return m.BarCount == 0 && BarList[1].empty(); }, 25, false},
      {"concrete cover below the minimum",
       [](PileFrameTest& t) { t.M().CompPileWithBars->trigger(); },
       [](PileFrameTest& t) { TypeAndLeave(t.U().ConcreteCoverFld, "20"); },
       [&m] { return m.ConcreteCover == 20; }, 21, true},
      {"inner tube too large", [](PileFrameTest& t) { t.M().CompPileWithTube->trigger(); },
       [](PileFrameTest& t) { Choose(t.U().TubeComboBox, "VYs400/10"); },
       [&m] { return m.TubeRec.FileId == -1; }, 24, true},
      {"inner tube",
       [](PileFrameTest& t) {
         t.M().CompPileWithTube->trigger();
         Choose(t.U().StandPileLev1CboBox, "VYs800/12.5");
       },
       [](PileFrameTest& t) { Choose(t.U().TubeComboBox, "VYs400/10"); },
       [&m] { return m.TubeRec.PileName == "VYs400/10" && m.SteelRecs[6].TerLujTxt == "S355J2H"; },
       0, true},
      {"sheet angle of a zig-zag wall", [](PileFrameTest& t) { t.M().ZigZagWallAction->trigger(); },
       [](PileFrameTest& t) { TypeAndLeave(t.U().StandSheetAngleFld, "30"); },
       [&m] { return m.SheetAngle[1] == 30; }, 0, true},
      {"sheet-pile maker", nullptr,
       [](PileFrameTest& t) { Choose(t.U().StandFactorCboBox, "ArcelorMittal"); },
       [&m] {
         return m.SheetPileMakers[1].Id == 1 && m.SheetPileMakers[1].Name == "ArcelorMittal";
       },
       0, true},
      {"comparison tube", nullptr,
       [](PileFrameTest& t) { TypeAndLeave(t.U().UserPileSizeFld, "800"); },
       [&m] { return m.PileRecs[3].Diameter == 800; }, 0, false},
  };
  for (const TInputChange& c : changes)
    Run(c);
}

// ---- The underwater-casting notice ---------------------------------------------------------

// The notice made for the main window as the program makes it. Each showing is counted, with
// what the page shows at that moment, and closed with its button (its box ticked or not).
class UnderwaterNoticeTest : public PileFrameTest {
 public:
  struct TSeen {
    int32_t BarCountShown = 0;   // the bar count box
    std::string MRdShown;        // the page's upper air-side resistance
    std::string RibbonMRdShown;  // the main window's
    int64_t Calculations = 0;    // the page's calculations so far
  };

  void SetUp() override {
    PileFrameTest::SetUp();
    ValuInfoDld = new TValuInfoDld(Form.get());
    ValuInfoDld->installEventFilter(&FWatch);
    FWatch.Test = this;
  }
  void TearDown() override {
    ValuInfoDld = nullptr;
    PileFrameTest::TearDown();
  }

  // The bars of the design made narrow: the first count of the box whose clear gap is below
  // the limit; none chosen yet.
  int NarrowBarsIndex() const {
    const TDesignModel& m = DesignModel;
    for (int i = 0; i < U().BarNumberCboBox->count(); ++i)
      if (CheckBarSpacing(U().BarNumberCboBox->itemData(i).toInt(), m.BarSizeRec, m.BarBundle,
                          m.ConcreteCover) == 1)
        return i;
    return -1;
  }

  std::vector<TSeen> Seen;
  // The box ticked when the notice is closed.
  bool Tick = false;

 private:
  class TWatch : public QObject {
   public:
    UnderwaterNoticeTest* Test = nullptr;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (watched == ValuInfoDld && event->type() == QEvent::Show) {
        const Ui::TVivuzFrame& u = Test->U();
        Test->Seen.push_back({u.BarNumberCboBox->currentData().toInt(),
                              u.MRdLvl1Air->text().toStdString(),
                              Test->M().MRdLvl1Air->text().toStdString(),
                              Test->F().CalculationCount()});
        const bool tick = Test->Tick;
        QTimer::singleShot(0, ValuInfoDld, [tick] {
          ValuInfoDld->NoShowChkBox->setChecked(tick);
          ValuInfoDld->CloseBtn->click();
        });
      }
      return false;
    }
  };
  TWatch FWatch;
};

// Whatever the user does that checks narrow bars (the count chosen, a corrosion typed, a design
// option, another code, the design opened from its file), the notice comes once, when the page
// shows the design with the results of it: no calculation after it, the bar count of the
// design, the resistances the page ends with. Ticked off, it stays away.
TEST_F(UnderwaterNoticeTest, ComesOnceOverThePageAsItEndsUp) {
  TDesignModel& m = DesignModel;
  M().CompPileWithBars->trigger();
  const int narrow = NarrowBarsIndex();
  ASSERT_GT(narrow, 0);
  const std::string file = Root.Dir() + "narrow bars.Vuv";
  const struct {
    const char* Name;
    std::function<void()> Act;
  } cases[] = {
      {"bar count chosen", [&] { Choose(U().BarNumberCboBox, narrow); }},
      {"corrosion typed", [&] { TypeAndLeave(U().CorOutAirFld1, "1.5"); }},
      {"buckling option", [&] { M().BucklingChkBox->click(); }},
      {"another design code", [&] { M().SweCodeAction->trigger(); }},
      {"design opened",
       [&] {
         FileDialogs.Choose(file);
         Form->SaveActionExecute(nullptr);
         ASSERT_TRUE(fs::exists(file));
         Form->NewCalcModel();
         ASSERT_EQ(m.BarCount, 0);
         ASSERT_TRUE(Seen.empty());
         FileDialogs.Choose(file);
         Form->OpenActionExecute(nullptr);
         ASSERT_EQ(m.CurrentFileName, file);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    if (m.BarCount == 0) {
      Choose(U().BarNumberCboBox, narrow);
      Seen.clear();
    }
    c.Act();
    ASSERT_EQ(Seen.size(), 1u);
    ASSERT_GT(m.BarCount, 0);
    EXPECT_EQ(Seen[0].BarCountShown, m.BarCount);
    EXPECT_EQ(Seen[0].Calculations, F().CalculationCount());
    EXPECT_EQ(Seen[0].MRdShown, Shown(U().MRdLvl1Air));
    EXPECT_EQ(Seen[0].RibbonMRdShown, M().MRdLvl1Air->text().toStdString());
    Seen.clear();
  }
  // Bars that leave room enough, or none, bring no notice.
  Choose(U().BarNumberCboBox, narrow - 1);
  EXPECT_TRUE(Seen.empty());
  Choose(U().BarNumberCboBox, narrow);
  ASSERT_EQ(Seen.size(), 1u);
  Seen.clear();
  // Closed with its box ticked, it stays away until the program starts again.
  Tick = true;
  M().BucklingChkBox->click();
  ASSERT_EQ(Seen.size(), 1u);
  M().BucklingChkBox->click();
  Choose(U().BarNumberCboBox, narrow - 1);
  Choose(U().BarNumberCboBox, narrow);
  EXPECT_EQ(Seen.size(), 1u);
  EXPECT_FALSE(m.ShowValuInfoNotice);
}

TEST_F(PileFrameTest, EveryNumericFieldTakesItsEntryOfTheInputTable) {
  test::ExpectFieldsTakeTheInputTable(F(), F().InputFields());
}

TEST_F(PileFrameTest, FieldsTakeTheirMasksAndRanges) {
  struct TFieldCase {
    TPictureField* Field;
    const char* Mask;
    const char* Lo;
    const char* Hi;
  };
  const TFieldCase cases[] = {
      {U().UpperCustomDiameterFld, "####.#", "400", "1220"},
      {U().UpperCustomWallSizeFld, "###.##", "8", "23"},
      {U().LowerCustomWallSizeFld, "###.##", "8", "23"},
      {U().StandSheetAngleFld, "##.#", "5", "50"},
      {U().CreepFld, "##.#", "0", "10"},
      {U().DedLoadFactorFld, "#.##", "0", "1"},
      {U().ConcreteCoverFld, "####", "10", "100"},  // lowered by the main window
      {U().CorInFld1, "##.#", "0", "15"},
      {U().CorOutSoilFld2, "##.#", "0", "15"},
      {U().UserPileSizeFld, "####.#", "100", "2000"},
      {U().UserPileWallFld, "##.#", "2", "50"},
      {U().UserSheetAngleFld, "##.#", "5", "50"}};
  for (const TFieldCase& c : cases) {
    SCOPED_TRACE(c.Field->objectName().toStdString());
    EXPECT_EQ(c.Field->PictureMask(), c.Mask);
    EXPECT_EQ(c.Field->RangeLo(), c.Lo);
    EXPECT_EQ(c.Field->RangeHi(), c.Hi);
  }
  EXPECT_EQ(U().MRdLvl1Air->PictureMask(), "XXXXX");
  EXPECT_EQ(U().MrsUserFld->PictureMask(), "XX.XXX");
  // A refused entry leaves the model and shows its value again; units follow the fields.
  TDesignModel& m = DesignModel;
  TypeAndLeave(U().CorOutSoilFld1, "16");
  EXPECT_EQ(m.CorrosionAllowances.Soil[1], 1.0);
  EXPECT_EQ(U().CorOutSoilFld1->text(), "1.0");
  TypeAndLeave(U().StandSheetAngleFld, "4");
  EXPECT_EQ(m.SheetAngle[1], 20);
  EXPECT_EQ(U().StandSheetAngleFld->text(), "20.0");
  TypeAndLeave(U().CreepFld, "x");
  EXPECT_EQ(m.CreepFactor, 1.5);
  TypeAndLeave(U().CorOutSoilFld1, "1,5");  // a comma is taken as the point
  EXPECT_EQ(m.CorrosionAllowances.Soil[1], 1.5);
  EXPECT_EQ(U().CorOutSoilFld1->text(), "1.5");
  EXPECT_EQ(U().ConcreteCoverLbl2->text(), "mm");
  EXPECT_EQ(U().MRdAirUnitLbl->text(), "kNm/m");
  EXPECT_EQ(U().NRdUnitLbl->text(), "kN/m");
}

// ---- Edge cases of the pages' inputs ----------------------------------------------------------

TEST_F(PileFrameTest, ReselectingTheSameUpperPileCalculatesButCopiesNothing) {
  TDesignModel& m = DesignModel;
  m.ResultsCurrent = true;
  m.ModelChanged = false;
  m.PileRecs[1].Rdl = 1234;  // a mark that a copy of the record would take away
  const int64_t before = F().CalculationCount();
  Choose(U().StandPileLev1CboBox, U().StandPileLev1CboBox->currentIndex());
  EXPECT_EQ(m.PileRecs[1].Rdl, 1234);
  EXPECT_TRUE(m.ModelChanged);
  EXPECT_GT(F().CalculationCount(), before);
  // A forced call copies the record again.
  F().ExecuteStandPileLev1CboBoxChange(nullptr, true, false, false);
  EXPECT_EQ(m.PileRecs[1].Rdl, VyPileLists[1]->PileObjAt(0)->PileRec().Rdl);
  EXPECT_FALSE(m.ResultsCurrent);
  // Without sender or force nothing happens.
  const int64_t count = F().CalculationCount();
  F().ExecuteStandPileLev1CboBoxChange(nullptr, false, false, false);
  EXPECT_EQ(F().CalculationCount(), count);
}

TEST_F(PileFrameTest, TheLowerLevelOffersThePilesOfTheUpperDiameter) {
  Choose(U().StandPileLev1CboBox, "VYs600/14.2");
  QComboBox* lower = U().StandPileLev2CboBox;
  ASSERT_EQ(lower->count(), 5);
  for (int i = 0; i < lower->count(); ++i)
    EXPECT_TRUE(lower->itemText(i).startsWith("VYs600/")) << lower->itemText(i).toStdString();
  // A user choice resets the lower pile to the first of the diameter.
  EXPECT_EQ(lower->currentIndex(), 0);
  EXPECT_EQ(DesignModel.PileRecs[2].PileName, "VYs600/10");
}

TEST_F(PileFrameTest, ProductsOutOfProductionAreGreyAndLast) {
  TPileClass* withdrawn = VyPileLists[1]->PileObjAt(1);
  TPileRec rec = withdrawn->PileRec();
  rec.Flags = 0;
  withdrawn->SetPileRec(rec);
  Ui().SelectVYlPile->trigger();
  for (QComboBox* box : {U().StandPileLev1CboBox, U().TubeComboBox}) {
    const int last = box->count() - 1;
    EXPECT_EQ(box->itemText(last).toStdString(), rec.PileName);
    EXPECT_EQ(box->itemData(last, Qt::ForegroundRole).value<QColor>(), QColor(128, 128, 128));
    EXPECT_FALSE(box->itemData(last - 1, Qt::ForegroundRole).isValid());
  }
  EXPECT_EQ(U().StandPileLev1CboBox->itemText(1).toStdString(), "VYs400/12.5");
  // Its choice tells that it is no longer made, and that it is no common size.
  TakeMessages();
  Choose(U().StandPileLev1CboBox, U().StandPileLev1CboBox->count() - 1);
  const std::vector<std::string> shown = TakeMessages();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], UIText(337));
  EXPECT_EQ(shown[1], UIText(328));
}

TEST_F(PileFrameTest, CustomSizesForTheAnnexesWithoutProductLists) {
  TDesignModel& m = DesignModel;
  EXPECT_FALSE(U().StandPileLev1CboBox->isHidden());
  EXPECT_TRUE(U().UpperCustomDiameterFld->isHidden());
  Ui().UKCodeAction->trigger();
  EXPECT_TRUE(m.UseCustomPileDiameterAndWall);
  EXPECT_TRUE(U().StandPileLev1CboBox->isHidden());
  EXPECT_FALSE(U().UpperCustomDiameterFld->isHidden());
  EXPECT_FALSE(U().StandardPileSizesShowBtn->isHidden());
  // The drilled-pile wall keeps the products.
  Ui().VYPileWallAction->trigger();
  EXPECT_FALSE(m.UseCustomPileDiameterAndWall);
  EXPECT_FALSE(U().StandPileLev1CboBox->isHidden());
  Ui().ZigZagWallAction->trigger();
  EXPECT_TRUE(m.UseCustomPileDiameterAndWall);

  // D = 711, t = 17: the custom record and its values.
  TakeMessages();
  EnterCustomSize("711", "17", "12");
  EXPECT_EQ(m.PileRecs[1].PileName, "711/17");
  EXPECT_NEAR(m.PileRecs[1].Area, 37064.51, 0.005);
  EXPECT_NEAR(m.PileRecs[1].Weight, 290.956, 0.0005);
  EXPECT_NEAR(m.PileRecs[1].Wel, 6280.70, 0.005);
  EXPECT_NEAR(m.PileRecs[1].EI, 468885.7, 0.05);
  EXPECT_EQ(m.PileRecs[1].Diameter, 711);
  EXPECT_EQ(Shown(U().MRdLvl1Air), Whole(m.MomentAtZeroAxial[1][3][1][1]));
  // A stored diameter out of the field's range is not put into the field.
  F().UpdateCustomDiameterAndWallInputValues(300, 30, 12);
  EXPECT_EQ(U().UpperCustomDiameterFld->text(), "711.0");
  EXPECT_EQ(U().UpperCustomWallSizeFld->text(), "17.00");
  EXPECT_EQ(U().LowerCustomWallSizeFld->text(), "12.00");
}

TEST_F(PileFrameTest, TheCustomSizeWarnsOfItsDiameterToWallAndLimitsS550J2H) {
  TDesignModel& m = DesignModel;
  Ui().UKCodeAction->trigger();
  TakeMessages();
  EnterCustomSize("700", "20", "20");
  std::vector<std::string> shown = TakeMessages();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().substr(0, 30), UIText(984).substr(0, 30));
  EnterCustomSize("700", "19.9", "19.9");
  EXPECT_TRUE(TakeMessages().empty());

  // 17 mm on 711 mm allows S550J2H; on 710 mm it is greyed and cannot be kept.
  EnterCustomSize("711", "17", "17");
  QComboBox* steel = U().StandStrengthLev1CboBox;
  const int s550 = steel->findText("S550J2H");
  ASSERT_GE(s550, 0);
  EXPECT_FALSE(steel->itemData(s550, Qt::ForegroundRole).isValid());
  Choose(steel, s550);
  EXPECT_EQ(m.SteelRecs[1].TerLujTxt, "S550J2H");
  TakeMessages();
  EnterCustomSize("710", "17", "17");
  shown = TakeMessages();
  ASSERT_FALSE(shown.empty());
  EXPECT_NE(shown.back().find(UIText(989)), std::string::npos);
  EXPECT_TRUE(F().IsUpperS550J2HDisabled);
  EXPECT_TRUE(steel->itemData(s550, Qt::ForegroundRole).isValid());
  EXPECT_NE(m.SteelRecs[1].TerLujTxt, "S550J2H");
  Choose(steel, s550);
  EXPECT_EQ(steel->currentIndex(), 0);
  EXPECT_EQ(m.SteelRecs[1].TerLujTxt, steel->itemText(0).toStdString());
  // Both messages together, joined by two line breaks.
  EnterCustomSize("711", "17", "17");
  Choose(steel, steel->findText("S550J2H"));
  TakeMessages();
  EnterCustomSize("600", "17.5", "17");
  shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], UIText(984) + "\r\n\r\n" + UIText(989));
}

TEST_F(PileFrameTest, CorrosionRefusedOnExitReplacedAfterAPileChange) {
  TDesignModel& m = DesignModel;
  Choose(U().StandPileLev1CboBox, "VYs600/12.5");
  TakeMessages();
  // 12.5 - 10 - 1 = 1.5 is kept; 12.5 - 10.1 - 1 is not.
  TypeAndLeave(U().CorOutAirFld1, "10.0");
  EXPECT_EQ(m.CorrosionAllowances.Air[1], 10);
  EXPECT_TRUE(TakeMessages().empty());
  TypeAndLeave(U().CorOutAirFld1, "10.1");
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{UIText(23)});
  EXPECT_EQ(m.CorrosionAllowances.Air[1], 10);
  EXPECT_EQ(U().CorOutAirFld1->text(), "10.0");
  // A thinner pile cannot carry the same allowances: they are replaced.
  Choose(U().StandPileLev1CboBox, "VYs600/10");
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{UIText(22)});
  EXPECT_EQ(m.CorrosionAllowances.Air[1], 7.0);
  EXPECT_EQ(m.CorrosionAllowances.Soil[1], 7.0);
  EXPECT_EQ(m.CorrosionAllowances.Inside[1][2], 0);
  EXPECT_EQ(U().CorOutAirFld1->text(), "7.0");
  EXPECT_EQ(U().CorInFld1->text(), "0.0");
}

// Allowances that the page replaces on its own when it is left (text 22) are a change of the
// design, marked as a change the user makes is.
TEST_F(PileFrameTest, CorrosionThePageReplacesWhenItIsLeftMarksTheDesignChanged) {
  TDesignModel& m = DesignModel;
  Choose(U().StandPileLev1CboBox, "VYs600/12.5");
  TakeMessages();
  m.ModelChanged = false;
  Ui().StatusBar->SetPanelText(0, QString());
  // An inside allowance in its field that leaves the empty pile too thin a wall, not yet left.
  U().CorInFld1->setText("11.0");
  Form->FileTabBtnClick(nullptr);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{UIText(22)});
  EXPECT_EQ(m.CorrosionAllowances.Air[1], RefusedCorrosionReplacement(12.5));
  EXPECT_EQ(m.CorrosionAllowances.Inside[1][2], 0);
  EXPECT_TRUE(m.ModelChanged);
  EXPECT_EQ(ChangedMark(), UIText(4));
}

// As the engineer met it: "abc" typed into a corrosion field, Tab, the message answered with
// OK, then a number typed. It lands in the refused field, which holds the focus with its value
// selected: no other allowance changes. So too after an allowance that the residual wall
// refuses, and in the cover's field.
TEST_F(PileFrameTest, ACorrectionAfterARefusedEntryLandsInTheRefusedField) {
  const test::TProgramEntryErrors errors;
  test::TAnsweredMessages messages;
  TDesignModel& m = DesignModel;
  ActivateWindow(Form.get());
  TCorrosionAllowances expected = m.CorrosionAllowances;
  U().CorOutAirFld1->setFocus(Qt::TabFocusReason);
  TypeKeys("abc");
  PressKey(Qt::Key_Tab);
  ASSERT_EQ(messages.Count(), 1u);
  EXPECT_EQ(QApplication::focusWidget(), U().CorOutAirFld1);
  EXPECT_EQ(U().CorOutAirFld1->selectedText(), U().CorOutAirFld1->text());
  EXPECT_EQ(m.CorrosionAllowances, expected);
  TypeKeys("2.5");
  PressKey(Qt::Key_Tab);
  expected.Air[1] = 2.5;
  EXPECT_EQ(m.CorrosionAllowances, expected);
  EXPECT_NE(QApplication::focusWidget(), U().CorOutAirFld1);
  EXPECT_EQ(messages.Count(), 1u);
  // 8 - 7 - 1 mm of the empty pile's wall left: too little.
  U().CorOutAirFld1->setFocus(Qt::TabFocusReason);
  TypeKeys("7.0");
  PressKey(Qt::Key_Tab);
  ASSERT_EQ(messages.Count(), 2u);
  std::string refused = UIText(23);
  std::replace(refused.begin(), refused.end(), '\r', '\n');  // the message's line break
  EXPECT_EQ(messages.Texts().back(), refused);
  EXPECT_EQ(QApplication::focusWidget(), U().CorOutAirFld1);
  EXPECT_EQ(U().CorOutAirFld1->selectedText(), "2.5");
  EXPECT_EQ(m.CorrosionAllowances, expected);

  Ui().CompPileWithBars->trigger();
  ASSERT_TRUE(U().ConcreteCoverFld->isVisible());
  const double cover = m.ConcreteCover;
  U().ConcreteCoverFld->setFocus(Qt::TabFocusReason);
  TypeKeys("x");
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(messages.Count(), 3u);
  EXPECT_EQ(QApplication::focusWidget(), U().ConcreteCoverFld);
  EXPECT_EQ(U().ConcreteCoverFld->selectedText(), U().ConcreteCoverFld->text());
  EXPECT_EQ(m.ConcreteCover, cover);
  TypeKeys("30");
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(m.ConcreteCover, 30);
  EXPECT_EQ(messages.Count(), 3u);
}

// After every message about the cover its field holds the focus, the text selected for the
// correction: a cover it refuses (no number, outside 10 to 100 mm, bars that no longer fit)
// shows the design's cover again; a cover below the 25 mm minimum is taken with its warning.
// Left again unchanged, the field lets the focus go without a second message. When the entry
// was left by a click on a drop-down box, the box's list does not open over the field.
TEST_F(PileFrameTest, TheCoverHoldsTheFocusAfterEveryMessageAboutIt) {
  const test::TProgramEntryErrors errors;
  test::TAnsweredMessages messages;
  TDesignModel& m = DesignModel;
  Ui().CompPileWithBars->trigger();
  // 20 bars of 20 mm fit the pile with a cover of 40 mm, not with one of 90 mm.
  Choose(U().BarNumberCboBox, U().BarNumberCboBox->findData(20));
  ASSERT_EQ(m.BarCount, 20);
  ASSERT_EQ(m.BarSizeRec.TerFii, 20);
  ActivateWindow(Form.get());
  TPictureField* field = U().ConcreteCoverFld;
  const std::string warning = FormatMessageText(UIText(21), {"prEN12699:2013", "25"});
  const struct {
    const char* Typed;
    std::string Message;  // empty: the field's own
    double Cover;
  } cases[] = {{"abc", "", 40}, {"5", "", 40}, {"20", warning, 20}, {"90", UIText(25), 20}};
  ASSERT_EQ(m.ConcreteCover, 40);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    field->setFocus(Qt::TabFocusReason);
    const std::size_t before = messages.Count();
    TypeKeys(c.Typed);
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(messages.Count(), before + 1);
    if (!c.Message.empty()) {
      EXPECT_EQ(messages.Texts().back(), c.Message);
    }
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(field->text(), QString::number(c.Cover));
    EXPECT_EQ(field->selectedText(), field->text());
    EXPECT_EQ(m.ConcreteCover, c.Cover);
    PressKey(Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), field);
    EXPECT_EQ(messages.Count(), before + 1);
    EXPECT_EQ(m.ConcreteCover, c.Cover);
  }

  QComboBox* sizes = U().BarDiameterCboBox;
  const int size = sizes->currentIndex();
  field->setFocus(Qt::TabFocusReason);
  TypeKeys("abc");
  messages.Click(sizes);
  EXPECT_EQ(messages.Count(), 5u);
  EXPECT_EQ(QApplication::focusWidget(), field);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  TypeKeys("30");
  PressKey(Qt::Key_Tab);
  EXPECT_EQ(m.ConcreteCover, 30);
  EXPECT_EQ(sizes->currentIndex(), size);
  EXPECT_EQ(messages.Count(), 5u);
}

// At 1024 x 768 the page scrolls. The mouse wheel over a box without the focus scrolls the page
// and changes no box and nothing of the design: not the piles, their steels, the makers, the
// bars. Over the box with the focus it steps the choice as before, and the page stays.
TEST_F(PileFrameTest, TheWheelOverABoxScrollsThePageUnlessTheBoxHasTheFocus) {
  TDesignModel& m = DesignModel;
  Ui().CompPileWithBars->trigger();
  Form->resize(1024, 768);
  ActivateWindow(Form.get());
  QApplication::processEvents();
  m.ModelChanged = false;
  QScrollArea* page = U().FrameScrollBox;
  QScrollBar* bar = page->verticalScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  QList<QComboBox*> boxes;
  for (QComboBox* box : F().findChildren<QComboBox*>())
    if (box->isVisible() && box->isEnabled()) boxes << box;
  ASSERT_GE(boxes.size(), 12);
  U().CorOutAirFld1->setFocus(Qt::TabFocusReason);
  for (QComboBox* box : boxes) {
    SCOPED_TRACE(box->objectName().toStdString());
    page->ensureWidgetVisible(box, 0, 80);
    const int at = bar->value();
    const int index = box->currentIndex();
    ASSERT_TRUE(test::TurnWheelOver(box, at < bar->maximum() ? -120 : 120));
    EXPECT_NE(bar->value(), at);
    EXPECT_EQ(box->currentIndex(), index);
    EXPECT_EQ(QApplication::focusWidget(), U().CorOutAirFld1);
  }
  EXPECT_FALSE(m.ModelChanged);

  QComboBox* pile = U().StandPileLev1CboBox;
  page->ensureWidgetVisible(pile, 0, 80);
  pile->setFocus(Qt::MouseFocusReason);
  const int at = bar->value();
  const int index = pile->currentIndex();
  ASSERT_LT(index + 1, pile->count());
  ASSERT_TRUE(test::TurnWheelOver(pile, -120));
  EXPECT_EQ(pile->currentIndex(), index + 1);
  EXPECT_EQ(m.PileRecs[1].PileName, pile->currentText().toStdString());
  EXPECT_EQ(bar->value(), at);
  EXPECT_TRUE(m.ModelChanged);
}

TEST_F(PileFrameTest, BarsSkipTheResidualWallCheck) {
  TDesignModel& m = DesignModel;
  Ui().CompPileWithBars->trigger();
  // With no bars the thin wall counts.
  TakeMessages();
  TypeAndLeave(U().CorOutAirFld1, "7.0");
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{UIText(23)});
  Choose(U().BarNumberCboBox, 1);  // 4 bars
  ASSERT_EQ(m.BarCount, 4);
  TakeMessages();
  TypeAndLeave(U().CorOutAirFld1, "7.0");
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_EQ(m.CorrosionAllowances.Air[1], 7.0);
  // Count 0 removes the bars.
  Choose(U().BarNumberCboBox, 0);
  EXPECT_EQ(m.BarCount, 0);
  EXPECT_TRUE(BarList[1].empty());
  EXPECT_EQ(Shown(U().As2Fld), "0");
}

TEST_F(PileFrameTest, TheInsideCorrosionCountsOnlyForTheEmptyPile) {
  TDesignModel& m = DesignModel;
  EXPECT_TRUE(U().CorInFld1->isEnabled());
  EXPECT_TRUE(U().ConcreteGrpBox->isHidden());
  TypeAndLeave(U().CorInFld1, "1.5");
  EXPECT_EQ(m.CorrosionAllowances.Inside[1][2], 1.5);
  Ui().FilledPile->trigger();
  EXPECT_FALSE(U().CorInFld1->isEnabled());
  EXPECT_FALSE(U().ConcreteGrpBox->isHidden());
  EXPECT_EQ(U().CorInFld1->text(), "0.0");
  EXPECT_EQ(m.CorrosionAllowances.Inside[1][2], 1.5);
  EXPECT_EQ(m.CorrosionAllowances.Inside[1][1], 0);  // not in effect
  Ui().EmptyPile->trigger();
  EXPECT_EQ(U().CorInFld1->text(), "1.5");
  // A corrosion field left in between leaves the inside allowance as it is.
  Ui().FilledPile->trigger();
  TypeAndLeave(U().CorOutAirFld1, "2.5");
  Ui().EmptyPile->trigger();
  EXPECT_EQ(U().CorInFld1->text(), "1.5");
}

// The inside allowances of a filled pile do not count, and an edit of another allowance keeps
// them: the saved design holds them, and the empty pile is designed with them again.
TEST_F(PileFrameTest, EditingAFilledPilesCorrosionKeepsItsInsideAllowances) {
  TDesignModel& m = DesignModel;
  TCorrosionAllowances& c = m.CorrosionAllowances;
  ASSERT_EQ(c.Inside[1][2], 1.0);
  ASSERT_EQ(c.Inside[2][2], 1.0);
  ASSERT_EQ(c.Air[1], 2.0);
  Ui().CompPileWithTube->trigger();
  EXPECT_FALSE(U().CorInFld1->isEnabled());
  EXPECT_EQ(U().CorInFld1->text(), "0.0");
  EXPECT_EQ(U().CorInFld2->text(), "0.0");
  TypeAndLeave(U().CorOutAirFld1, "2.5");
  EXPECT_EQ(c.Air[1], 2.5);
  EXPECT_EQ(c.Inside[1][2], 1.0);
  EXPECT_EQ(c.Inside[2][2], 1.0);
  EXPECT_TRUE(TakeMessages().empty());

  const std::string file = Root.File("filled.Vuv");
  FileDialogs.Choose(file);
  Form->FileTabBtnClick(nullptr);
  Form->TMSFrame1->SaveAsMenu->click();
  const std::string saved = test::ReadFileBytes(file);
  EXPECT_NE(saved.find("inside1=\"1.0\" inside2=\"1.0\" outsideair1=\"2.5\""), std::string::npos);

  Ui().EmptyPile->trigger();
  EXPECT_EQ(U().CorInFld1->text(), "1.0");
  EXPECT_EQ(U().CorInFld2->text(), "1.0");
  EXPECT_EQ(c.Inside[1][2], 1.0);
  EXPECT_EQ(c.Inside[2][2], 1.0);
  EXPECT_EQ(c.Inside[1][1], 1.0);  // the empty pile is designed with it
  EXPECT_EQ(c.Inside[2][1], 1.0);
}

TEST_F(PileFrameTest, AnInnerTubeMustLeaveItsGapAgainstThePileInEffect) {
  TDesignModel& m = DesignModel;
  Ui().CompPileWithTube->trigger();
  Choose(U().StandPileLev1CboBox, "VYs500/8");  // 508 mm
  TakeMessages();
  // 508 - 2 x 25 = 458: a tube of 406.4 mm fits.
  Choose(U().TubeComboBox, "VYs400/10");
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_GT(m.TubeRec.FileId, 0);
  EXPECT_TRUE(U().TubeStrengthCboBox->isEnabled());
  // A custom pile of 450 mm is the pile in effect: the same tube is refused.
  Ui().UKCodeAction->trigger();
  EnterCustomSize("450", "10", "10");
  TakeMessages();
  Choose(U().TubeComboBox, "VYs400/10");
  const std::vector<std::string> shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], FormatMessageText(UIText(24), {"25"}));
  EXPECT_EQ(m.TubeRec.FileId, -1);
  EXPECT_EQ(U().TubeComboBox->currentIndex(), 0);
  EXPECT_FALSE(U().TubeStrengthCboBox->isEnabled());
}

TEST_F(PileFrameTest, AnUpperPileTooSmallForItsBarsFinishesWithoutThem) {
  TDesignModel& m = DesignModel;
  Ui().CompPileWithBars->trigger();
  Choose(U().StandPileLev1CboBox, "VYs800/12.5");
  Choose(U().BarNumberCboBox, 27);  // 30 bars
  ASSERT_EQ(m.BarCount, 30);
  ASSERT_EQ(BarList[1].size(), 30u);
  TakeMessages();
  const int64_t before = F().CalculationCount();
  Choose(U().StandPileLev1CboBox, "VYs400/8");
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{UIText(25)});
  EXPECT_EQ(m.BarCount, 0);
  EXPECT_TRUE(BarList[1].empty());  // no bars the count no longer has
  EXPECT_EQ(U().BarNumberCboBox->currentIndex(), 0);
  // The rest of the handler ran: the lower pile follows and the wall is recalculated.
  EXPECT_EQ(m.PileRecs[2].Diameter, 406.4);
  EXPECT_GT(F().CalculationCount(), before);
  EXPECT_EQ(Shown(U().MRdLvl1Air), Whole(m.MomentAtZeroAxial[1][1][1][1]));
}

TEST_F(PileFrameTest, TheChosenSteelStaysWhenTheFrameRecalculatesTheSamePile) {
  TDesignModel& m = DesignModel;
  Choose(U().StandStrengthLev1CboBox, "S460MH");
  QTest::mouseClick(Ui().BucklingChkBox, Qt::LeftButton);
  Ui().LockType1Action->trigger();
  EXPECT_EQ(m.SteelRecs[1].TerLujTxt, "S460MH");
  EXPECT_EQ(U().StandStrengthLev1CboBox->currentText(), "S460MH");
  // Another pile proposes its own steel.
  Choose(U().StandPileLev1CboBox, "VYs600/12.5");
  EXPECT_EQ(m.SteelRecs[1].TerLujTxt, m.PileRecs[1].Strength.TerLujTxt);
}

TEST_F(PileFrameTest, AnHzAzComparisonWallIsNamedByItsParts) {
  TDesignModel& m = DesignModel;
  Choose(U().UserWallTypeCboBox, 1);
  EXPECT_EQ(m.UserStructureKind, 1);
  EXPECT_TRUE(U().TubularPanel->isHidden());
  EXPECT_FALSE(U().HzAzPanel->isHidden());
  const std::string hz = U().HzProfileCboBox->itemText(0).toStdString();
  const std::string az = U().HzAzIntermediaryPilesCboBox->itemText(2).toStdString();
  Choose(U().HzAzIntermediaryPilesCboBox, 2);
  EXPECT_EQ(m.HzAzWallKey, hz + " - 12 - " + az);
  EXPECT_EQ(U().HzAzCodeFld->text().toStdString(), m.HzAzWallKey);
  EXPECT_EQ(Shown(U().HzAzGWallFld), FloatToFixedText(1, THzAzWall::GetMassOfWall()));
  // King piles alone: no sheet piles in the key, their box shows "-" and keeps its choice.
  Choose(U().HzAzSystemCboBox, "C1");
  EXPECT_EQ(m.HzAzWallKey, hz + " - C1");
  EXPECT_FALSE(U().HzAzIntermediaryPilesCboBox->isEnabled());
  EXPECT_EQ(U().HzAzIntermediaryPilesCboBox->currentIndex(), -1);
  EXPECT_EQ(U().HzAzIntermediaryPilesCboBox->placeholderText(), "-");
  Choose(U().HzAzSystemCboBox, "24");
  EXPECT_EQ(m.HzAzWallKey, hz + " - 24 - " + az);
  EXPECT_TRUE(U().HzAzIntermediaryPilesCboBox->isEnabled());
  Choose(U().UserWallTypeCboBox, 0);
  EXPECT_EQ(m.UserStructureKind, 0);
  EXPECT_FALSE(U().TubularPanel->isHidden());
}

// ---- The quick calculation and its display ----------------------------------------------------

TEST_F(PileFrameTest, ALevelThatStopsTheCalculationLeavesNoResultsShown) {
  TDesignModel& m = DesignModel;
  // A wall without sheet piles: the status bar has nothing else to say.
  M().VYPileWallAction->trigger();
  // The lower level's pile is gone (a design whose product the lists lack).
  m.PileRecs[2].FileId = -1;
  m.ResultsCurrent = true;
  F().CalculateWallStrengthAndUpdateUI();
  EXPECT_EQ(F().LastOutcome().StoppedLevel, 2);
  for (const TPictureLabel* l : {U().MRdLvl1Air, U().MRdLvl2Soil, U().NRdLvl1Air, U().VRdLvl2Air})
    EXPECT_EQ(Shown(l), TPictureLabel::NotApplicableText);
  EXPECT_EQ(Ui().MRdLvl1Air->text().toStdString(), TPictureLabel::NotApplicableText);
  EXPECT_NE(StatusText().find("lower part of the wall"), std::string::npos) << StatusText();
  EXPECT_FALSE(m.ResultsCurrent);
  // A keystroke's calculation that fails on an error: no dialog either.
  KapJaykInstance.SetProgressHook([](int, int) -> bool { throw EAbort("no convergence"); });
  TypeAndLeave(U().CorOutAirFld1, "2.5");
  KapJaykInstance.SetProgressHook(nullptr);
  EXPECT_EQ(F().LastOutcome().Error, "no convergence");
  EXPECT_EQ(Shown(U().MRdLvl1Air), TPictureLabel::NotApplicableText);
  EXPECT_NE(StatusText().find("no convergence"), std::string::npos) << StatusText();
  EXPECT_TRUE(TakeMessages().empty());
  // The next complete calculation shows its results and takes the message away.
  F().ExecuteStandPileLev1CboBoxChange(nullptr, true, false, false);
  EXPECT_EQ(Shown(U().MRdLvl1Air), Whole(m.MomentAtZeroAxial[1][1][1][1]));
  EXPECT_EQ(StatusText(), "");
}

TEST_F(PileFrameTest, WithNoPileNothingIsCalculatedOrReported) {
  TDesignModel& m = DesignModel;
  // A wall without sheet piles: the status bar has nothing else to say.
  M().VYPileWallAction->trigger();
  const std::string shown = Shown(U().MRdLvl1Air);
  m.PileRecs[1].FileId = -1;
  const int64_t before = F().CalculationCount();
  F().CalculateWallStrengthAndUpdateUI();
  EXPECT_EQ(F().CalculationCount(), before);
  EXPECT_EQ(Shown(U().MRdLvl1Air), shown);  // refreshed from the stored results
  EXPECT_EQ(StatusText(), "");
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(PileFrameTest, ZigZagWallsShowTheCombinedCurveAndFillsTheirRatio) {
  TDesignModel& m = DesignModel;
  Ui().ZigZagWallAction->trigger();
  EXPECT_EQ(Shown(U().MRdLvl1Air), Whole(m.MomentAtZeroAxial[1][3][1][1]));
  EXPECT_NE(m.MomentAtZeroAxial[1][3][1][1], m.MomentAtZeroAxial[1][1][1][1]);
  EXPECT_FALSE(U().StandSheetAngleFld->isHidden());
  // The section picture keeps room for the faces' names above and below (a text height and
  // 1 mm each), over the room of the dimensions, which the zig-zag wall needs more of.
  const int nameRoom = U().PileBox->MarginBottom();
  EXPECT_GE(nameRoom, 4);
  EXPECT_EQ(U().PileBox->MarginTop(), 15 + nameRoom);
  EXPECT_EQ(U().PileBox->MarginLeft(), 10);
  Ui().ZavezErodAction->trigger();
  EXPECT_EQ(U().PileBox->MarginTop(), 10 + nameRoom);
  EXPECT_EQ(U().PileBox->MarginBottom(), nameRoom);
  EXPECT_EQ(U().PileBox->MarginLeft(), 5);
  EXPECT_TRUE(U().StandSheetAngleFld->isHidden());
  // A concrete fill shows its steel contribution ratio and whether it is a composite design.
  Ui().CompPileWithConcrete->trigger();
  EXPECT_FALSE(U().CompInfoLbl->isHidden());
  // Each level's ratio, upper / lower.
  const std::string ratios = FloatToFixedText(2, m.SteelContributionRatio[1]) + " / " +
                             FloatToFixedText(2, m.SteelContributionRatio[2]);
  EXPECT_EQ(Shown(U().AlfaCFld), ratios);
  const auto composite = [&m](int level) {
    return m.SteelContributionRatio[level] >= 0.2 && m.SteelContributionRatio[level] <= 0.9;
  };
  ASSERT_EQ(composite(1), composite(2));
  EXPECT_EQ(Shown(U().CompInfoLbl), UIText(composite(1) ? 335 : 336));
  // The limits and the ratios of the line are written alike, with a point.
  const QString line = U().AlfaCMinLbl->text() + " " + U().AlfaCLbl->text() + " " +
                       U().AlfaCFld->text() + " " + U().AlfaCMaxLbl->text();
  EXPECT_EQ(line.toStdString(), "0.2 <= δ = " + ratios + " <= 0.9");
  Ui().FilledPile->trigger();
  EXPECT_EQ(Shown(U().AlfaCFld), "- ");
  EXPECT_TRUE(U().CompInfoLbl->isHidden());
  EXPECT_TRUE(U().AlfaCFld->isHidden());
}

TEST_F(PileFrameTest, WallWeightsWithSheetPilesLocksAndTube) {
  const TDesignModel& m = DesignModel;
  AddSheetPile(MakerArcelorMittal, "AZ 18-700");
  Choose(U().StandFactorCboBox, "ArcelorMittal");
  ASSERT_EQ(m.SheetPileRecs[1].PileName, "AZ 18-700");
  const double b = m.SystemWidthAlongWall[1];
  ASSERT_NEAR(b, (406.4 + 600) / 1000 + 0.05, 1e-9);
  const double upper = (m.PileRecs[1].Weight + 2 * 6.34 + 95) / b;
  EXPECT_EQ(Shown(U().UpperPileWallWeightFld), Whole(upper));
  // With no projected width the weights keep their former text.
  const std::string former = Shown(U().UpperPileWallWeightFld);
  DesignModel.SystemWidthAlongWall[1] = 0;
  F().UpdateUIAfterWallStrengthCalculation();
  EXPECT_EQ(Shown(U().UpperPileWallWeightFld), former);
}

// The CO2 figures are per metre of wall: every change of the system width shows them anew, as a
// calculation of the new wall gives them.
TEST_F(PileFrameTest, TheCO2FiguresFollowEveryChangeOfTheSystemWidth) {
  const TDesignModel& m = DesignModel;
  AddSheetPile(MakerArcelorMittal, "AZ 18-700");
  AddSheetPile(MakerArcelorMittal, "AZ 26-700", 0.7);
  const std::array<QLabel*, 3> labels[] = {
      {U().Fossil1UpperLbl, U().Fossil2UpperLbl, U().Fossil3UpperLbl},
      {U().Fossil1LowerLbl, U().Fossil2LowerLbl, U().Fossil3LowerLbl}};
  // The figures of the wall the model now describes, from its own system width along the wall.
  const auto fresh = [&m] {
    const double w = CalcProjectedSystemWidth(2, m.WallType, m.LockType, m.SheetAngle[1],
                                              m.PileRecs[1], m.SheetPileRecs[1]);
    std::vector<std::string> texts;
    for (int level = 1; level <= 2; ++level)
      for (const double factor : CO2FactorsLargeTube)
        texts.push_back(Whole(m.PileRecs[level].Weight * factor / w));
    return texts;
  };
  const auto shown = [&labels] {
    std::vector<std::string> texts;
    for (const auto& level : labels)
      for (const QLabel* label : level)
        texts.push_back(Shown(label));
    return texts;
  };
  ASSERT_GE(m.PileRecs[1].Diameter, FabricationQualityDiameter);
  ASSERT_EQ(shown(), fresh());
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a sheet-pile maker", [&] { Choose(U().StandFactorCboBox, "ArcelorMittal"); }},
      {"a sheet-pile profile", [&] { Choose(U().StandSheetPileCboBox, "AZ 26-700"); }},
      {"a lock type",
       [&] {
         Form->LockTypeMenu->actions()[1]->trigger();
         EXPECT_EQ(m.LockType, 2);
       }},
      {"a wall type", [&] { M().ZigZagWallAction->trigger(); }},
      {"a sheet angle", [&] { TypeAndLeave(U().StandSheetAngleFld, "40"); }},
  };
  for (const auto& [name, change] : changes) {
    const std::vector<std::string> before = shown();
    change();
    EXPECT_NE(shown(), before) << name;
    EXPECT_EQ(shown(), fresh()) << name;
  }
  EXPECT_EQ(m.SheetPileRecs[1].PileName, "AZ 26-700");
  EXPECT_EQ(m.SheetAngle[1], 40);
  EXPECT_TRUE(TakeMessages().empty());
}

// The four files go beside the design, whatever folder the program was started from (the source
// folder, by ./run.sh), and a message names the folder: the work folder for a design without a
// file, where the design dialogs start, else the folder of the design's file.
TEST_F(PileFrameTest, BucklingValuesGoToTheDesignsFolderWhichTheMessageNames) {
  const fs::path started = Root.Path() / "started here";
  fs::create_directories(started);
  const fs::path previous = fs::current_path();
  fs::current_path(started);
  const fs::path designs = Root.Path() / "designs";
  fs::create_directories(designs);
  ASSERT_FALSE(WorkDir.empty());
  const struct {
    const char* Name;
    std::function<void()> Prepare;
    fs::path Folder;
  } cases[] = {{"a design without a file", [] {}, fs::path(WorkDir)},
               {"a saved design",
                [&] {
                  FileDialogs.Choose((designs / "quay.Vuv").string());
                  Form->SaveActionExecute(nullptr);
                  ASSERT_EQ(DesignModel.CurrentFileName, (designs / "quay.Vuv").string());
                },
                designs}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Prepare();
    TakeMessages();
    QTest::mouseClick(U().StoreBucklingValues, Qt::LeftButton);
    EXPECT_EQ(test::ReadFileBytes((c.Folder / "M1.txt").string()),
              "\xEF\xBB\xBF" + Whole(DesignModel.MomentAtZeroAxial[1][1][1][1]));
    EXPECT_EQ(test::ReadFileBytes((c.Folder / "V.txt").string()),
              "\xEF\xBB\xBF" + TrimText(Shown(U().VRdLvl1Air)));
    EXPECT_TRUE(fs::exists(c.Folder / "M2.txt"));
    EXPECT_TRUE(fs::exists(c.Folder / "N.txt"));
    const std::vector<std::string> shown = TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(Messages.Last().DlgType, mtInformation);
    EXPECT_EQ(shown[0], "The files M1.txt, M2.txt, N.txt and V.txt were saved in the folder\r" +
                            ExcludeTrailingSlash(c.Folder.string()));
  }
  EXPECT_TRUE(fs::is_empty(started));
  // A file that cannot be written is reported.
  fs::remove(designs / "N.txt");
  fs::create_directories(designs / "N.txt" / "in the way");
  QTest::mouseClick(U().StoreBucklingValues, Qt::LeftButton);
  fs::current_path(previous);
  const std::vector<std::string> shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(Messages.Last().DlgType, mtError);
  EXPECT_NE(shown[0].find("N.txt"), std::string::npos) << shown[0];
}

TEST_F(PileFrameTest, CalculationNoticesGoToTheStatusBar) {
  KapJaykInstance.Notice("a notice of the calculation");
  EXPECT_EQ(StatusText(), "a notice of the calculation");
  EXPECT_NE(LogText().find("a notice of the calculation"), std::string::npos);
  EXPECT_TRUE(TakeMessages().empty());
}

// A wall type with sheet piles between its piles and no profile chosen (every standard
// sheet-pile list ships empty) is calculated for the piles alone: the page says so beside the
// profile box, and the status bar with each new result.
TEST_F(PileFrameTest, AWallWithoutItsSheetPileProfileSaysSo) {
  const std::string notice = "No sheet-pile profile: the results are for the piles alone";
  Screenshot("PilePageWithoutSheetPileProfile.png");
  struct TCase {
    const char* Name;
    std::function<void()> Do;
    bool Missing;
  } cases[] = {
      {"the new design's wall", [] {}, true},
      {"a pile wall has no sheet piles", [&] { M().VYPileWallAction->trigger(); }, false},
      {"a zig-zag wall", [&] { M().ZigZagWallAction->trigger(); }, true},
      {"a profile chosen",
       [&] {
         AddSheetPile(MakerArcelorMittal, "AZ 18-700");
         Choose(U().StandFactorCboBox, "ArcelorMittal");
       },
       false},
      {"a wall with sheet piles again, its profile kept",
       [&] { M().ZavezErodAction->trigger(); }, false},
  };
  for (const TCase& c : cases) {
    c.Do();
    EXPECT_EQ(IsSheetPileProfileMissing(), c.Missing) << c.Name;
    EXPECT_EQ(!U().NoSheetPileLbl->isHidden(), c.Missing) << c.Name;
    EXPECT_EQ(U().NoSheetPileLbl->text().toStdString(), notice) << c.Name;
    EXPECT_EQ(StatusText() == notice, c.Missing) << c.Name;
  }
  EXPECT_TRUE(TakeMessages().empty());
}

// A filled pile with bars whose worn tube would leave it less than its reinforced concrete is
// computed as that concrete alone, and the page says so under the resistances for the level
// concerned: VYs700/12.5 with 12 bars of 25 mm, its upper tube worn through against air, shows
// the reinforced concrete's NRd (by hand 14248 kN/m); at 2 mm the tube counts again. Without
// bars the page takes no allowance that leaves the tube thinner than the thinnest wall.
TEST_F(PileFrameTest, AFilledPileWithBarsWhoseTubeIsWornThroughSaysSo) {
  TDesignModel& m = DesignModel;
  Ui().CompPileWithBars->trigger();
  Choose(U().StandPileLev1CboBox, "VYs700/12.5");
  Choose(U().BarNumberCboBox, 9);  // 12 bars
  QComboBox* sizes = U().BarDiameterCboBox;
  for (int i = 0; i < sizes->count(); ++i)
    if (sizes->itemText(i).startsWith(QStringLiteral("Ø25"))) Choose(sizes, i);
  ASSERT_EQ(m.BarCount, 12);
  ASSERT_EQ(m.BarSizeRec.TerFii, 25);
  // With 1.9 mm left of its air face the tube still governs and nothing is worn through; from
  // 10.9 mm the reinforced concrete alone governs the axial force (the filled tube's moment
  // against soil, its worn face against air in tension, is no longer held to that face's
  // buckling strength), and worn through is said only where the allowance reaches the wall.
  struct {
    const char* Air;
    const char* Notes;
  } cases[] = {
      {"10.6", ""},
      {"11.0", "Upper part: reinforced concrete alone governs NRd"},
      {"12.5",
       "Upper part: tube worn through against air\n"
       "Upper part: reinforced concrete alone governs NRd, MRd, VRd"},
      {"2.0", ""},
      {"15.0",
       "Upper part: tube worn through against air\n"
       "Upper part: reinforced concrete alone governs NRd, MRd, VRd"},
  };
  // Each level whose NRd needs a moment beside it (its faces worn unequally: the upper one up to
  // its worn-through face, the lower one by its default allowances) says so in a line of its
  // own, with NRd, the moments its check takes there and the axial force without a moment.
  const auto axialLine = [&](int level) {
    const auto n = [](double v) { return FloatToFixedText(1, v); };
    return std::string(level == 1 ? "Upper part: " : "Lower part: ") + "NRd " +
           n(m.LevelAxialResistance[level]) + " kN/m needs a moment of " +
           n(m.LevelAxialResistanceMinMoment[level]) + " to " +
           n(m.LevelAxialResistanceMaxMoment[level]) +
           " kNm/m beside it (the centroid is shifted by unequal corrosion); without a moment " +
           n(m.LevelAxialResistanceWithoutMoment[level]) + " kN/m";
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Air);
    TypeAndLeave(U().CorOutAirFld1, c.Air);
    std::string notes = c.Notes;
    for (int level = 1; level <= 2; ++level)
      if (m.LevelAxialResistanceWithoutMoment[level] < m.LevelAxialResistance[level]) {
        if (level == 1) {
          const std::size_t lower = notes.find("Lower part: ");
          notes.insert(lower == std::string::npos ? notes.size() : lower,
                       (notes.empty() ? "" : "\n") + axialLine(1));
        } else {
          notes += (notes.empty() ? "" : "\n") + axialLine(2);
        }
      }
    EXPECT_FALSE(U().SectionNotesLbl->isHidden());
    EXPECT_EQ(Shown(U().SectionNotesLbl), notes);
    EXPECT_EQ(Shown(U().NRdLvl1Air), Whole(m.LevelAxialResistance[1]));
  }
  EXPECT_NEAR(m.CurveMaxAxialForce[1][1][1][1], 12576, 1);
  // A concrete fill with an inner tube keeps the thinnest wall of a fill without bars: a tube
  // worn through is refused as the field refuses it.
  Ui().CompPileWithTube->trigger();
  TakeMessages();
  TypeAndLeave(U().CorOutAirFld1, "12.5");
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"Corrosion exceeds the minimum wall thickness "
                                                     "of the pile!\rThe value is not accepted!"});
  EXPECT_NE(m.CorrosionAllowances.Air[1], 12.5);
  // With 1.5 mm left the filled tube carries more than its steel alone: nothing to say of its
  // sections, only of the axial resistance of each level.
  TypeAndLeave(U().CorOutAirFld1, "11.0");
  EXPECT_EQ(m.CorrosionAllowances.Air[1], 11.0);
  EXPECT_EQ(Shown(U().SectionNotesLbl), axialLine(1) + "\n" + axialLine(2));
  EXPECT_TRUE(TakeMessages().empty());
}

// The largest standard piles without corrosion give the largest numbers: every number on the
// pile page, the result pages and the main window's bar shows all its digits at the smallest
// size the window takes and at larger ones (one inertia of 1676076 cm4 once lost its "1").
TEST_F(PileFrameTest, EveryNumberShowsAllItsDigits) {
  const QRegularExpression number(QStringLiteral("^[-+0-9., /]*[0-9][-+0-9., /]*$"));
  struct TCase {
    const char* Name;
    QAction* Series;
    const char* Pile;
    QAction* Wall;
    QAction* Fill;
  } cases[] = {
      {"VX wall of type 1, empty", M().SelectVXlPile, "VXs1220/25", M().ZavezErodAction,
       M().EmptyPile},
      {"VX wall of type 2, concrete and inner tube", M().SelectVXlPile, "VXs1220/25",
       M().VYPileWallAction, M().CompPileWithTube},
      {"VX zig-zag wall, concrete", M().SelectVXlPile, "VXs1220/25", M().ZigZagWallAction,
       M().CompPileWithConcrete},
      {"VY wall of type 2, concrete and bars", M().SelectVYlPile, "VYs1200/20",
       M().VYPileWallAction, M().CompPileWithBars},
  };
  const QSize sizes[] = {QSize(0, 0), QSize(1024, 768), QSize(1920, 1080)};
  const auto OpenPage = [this](int page) {
    M().ToolBarPager->setCurrentIndex(page);
    Form->ToolBarPagerTabClick(M().ToolBarPager, page);
    QApplication::processEvents();
  };
  int checked = 0;
  for (const TCase& c : cases) {
    OpenPage(2);
    c.Series->trigger();
    c.Wall->trigger();
    c.Fill->trigger();
    Choose(U().StandPileLev1CboBox, c.Pile);
    Choose(U().StandPileLev2CboBox, c.Pile);
    for (TPictureField* f : {U().CorOutAirFld1, U().CorOutAirFld2, U().CorOutSoilFld1,
                             U().CorOutSoilFld2, U().CorInFld1, U().CorInFld2})
      if (f->isEnabled()) TypeAndLeave(f, "0");
    if (c.Fill == M().CompPileWithTube) Choose(U().TubeComboBox, 1);
    for (int page : {2, 3, 4}) {
      OpenPage(page);
      for (const QSize size : sizes) {
        // The window takes no size below its smallest.
        Form->resize(size);
        QApplication::processEvents();
        if (&c == &cases[0] && page == 2 && size.isEmpty()) {
          ASSERT_TRUE(Form->grab().save(QString::fromStdString(
              (test::ArtifactsDir() / "PilePageLargestPileSmallestWindow.png").string())));
        }
        for (const QLabel* l : Form->findChildren<QLabel*>()) {
          if (!l->isVisible() || !number.match(l->text()).hasMatch()) continue;
          ++checked;
          EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()),
                    l->contentsRect().width() - 2 * l->margin() - l->indent())
              << c.Name << ", page " << page << ", " << Form->width() << " x " << Form->height()
              << ": " << l->objectName().toStdString() << " '" << l->text().toStdString() << "'";
        }
      }
    }
  }
  EXPECT_GT(checked, 500);
  EXPECT_TRUE(TakeMessages().empty());
}

// ---- The accurate calculation -----------------------------------------------------------------

// Counts the events of one kind that reach the object it watches.
class TEventCounter : public QObject {
 public:
  TEventCounter(QEvent::Type type, int& count) : FType(type), FCount(count) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == FType) ++FCount;
    return false;
  }

 private:
  QEvent::Type FType;
  int& FCount;
};

class AccurateCalculationTest : public PileFrameTest {
 protected:
  void SetUp() override {
    PileFrameTest::SetUp();
    FDialog = std::make_unique<TWaitingDlg>(Form.get());
    WaitingDlg = FDialog.get();
    QObject::connect(FDialog.get(), &QDialog::finished, [this] { ++FShowings; });
  }
  void TearDown() override {
    WaitingDlg = nullptr;
    FDialog.reset();
    PileFrameTest::TearDown();
  }
  std::unique_ptr<TWaitingDlg> FDialog;
  int FShowings = 0;
};

TEST_F(AccurateCalculationTest, TheButtonRunsTheWorkerBehindTheDialog) {
  TDesignModel& m = DesignModel;
  Choose(U().StandPileLev1CboBox, "VYs1000/12.5");
  const int64_t before = F().CalculationCount();
  QTest::mouseClick(U().AccCalcBtn, Qt::LeftButton);
  EXPECT_EQ(FShowings, 1);
  EXPECT_EQ(F().CalculationCount(), before + 1);
  EXPECT_FALSE(m.AccurateRun);
  EXPECT_TRUE(m.ResultsCurrent);
  EXPECT_EQ(Shown(U().MRdLvl1Air), Whole(m.MomentAtZeroAxial[1][1][1][1]));
  EXPECT_EQ(FDialog->WaitingInfoLbl->text().toStdString(), UIText(990));
  EXPECT_EQ(FDialog->size(), QSize(208, 116));
  EXPECT_EQ(FDialog->windowTitle(), "WaitingDlg");
  test::ExpectShowsWhole(*FDialog, "WaitingDlg");  // its text whole in that size
  // A result page now needs no calculation; after an input change it does.
  const int64_t count = F().CalculationCount();
  Ui().ToolBarPager->SetActivePage(3);
  Form->ToolBarPagerTabClick(Ui().ToolBarPager, 3);
  EXPECT_EQ(F().CalculationCount(), count);
  TypeAndLeave(U().CorOutAirFld2, "2.5");
  EXPECT_FALSE(m.ResultsCurrent);
  const int64_t changed = F().CalculationCount();
  Form->ToolBarPagerTabClick(Ui().ToolBarPager, 3);
  EXPECT_EQ(F().CalculationCount(), changed + 1);
  EXPECT_TRUE(m.ResultsCurrent);
  // Twice in a row: two complete runs, one dialog each.
  Form->ToolBarPagerTabClick(Ui().ToolBarPager, 2);
  QTest::mouseClick(U().AccCalcBtn, Qt::LeftButton);
  QTest::mouseClick(U().AccCalcBtn, Qt::LeftButton);
  EXPECT_EQ(FShowings, 3);
  EXPECT_EQ(F().CalculationCount(), changed + 3);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(AccurateCalculationTest, AZigZagWallIsCurrentAfterItsAccurateRun) {
  Ui().ZigZagWallAction->trigger();
  ASSERT_FALSE(DesignModel.ResultsCurrent);
  QTest::mouseClick(U().AccCalcBtn, Qt::LeftButton);
  // The accurate run of a zig-zag wall computes everything it ever will: its results are
  // current, and a result page does not calculate them again.
  EXPECT_TRUE(DesignModel.ResultsCurrent);
  const int64_t count = F().CalculationCount();
  Form->ToolBarPagerTabClick(Ui().ToolBarPager, 3);
  EXPECT_EQ(F().CalculationCount(), count);
}

TEST_F(AccurateCalculationTest, AFailureOnTheWorkerClosesTheDialogAndIsShown) {
  TDesignModel& m = DesignModel;
  m.ResultsCurrent = false;
  KapJaykInstance.SetProgressHook([](int, int) -> bool { throw EAbort("the section failed"); });
  QTest::mouseClick(U().AccCalcBtn, Qt::LeftButton);
  KapJaykInstance.SetProgressHook(nullptr);
  EXPECT_EQ(FShowings, 1);
  EXPECT_FALSE(m.AccurateRun);
  EXPECT_FALSE(m.ResultsCurrent);
  EXPECT_EQ(F().LastOutcome().Error, "the section failed");
  EXPECT_EQ(Shown(U().MRdLvl1Air), TPictureLabel::NotApplicableText);
  const std::vector<std::string> shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("the section failed"), std::string::npos);
  EXPECT_NE(StatusText().find("the section failed"), std::string::npos);
  // The program goes on: the next calculation is whole again.
  QTest::mouseClick(U().AccCalcBtn, Qt::LeftButton);
  EXPECT_TRUE(m.ResultsCurrent);
  EXPECT_EQ(Shown(U().MRdLvl1Air), Whole(m.MomentAtZeroAxial[1][1][1][1]));
}

// While the worker writes the design model no window paints from it: a repaint asked for then
// reaches no window but the waiting dialog; once the run is over the windows paint again.
TEST_F(AccurateCalculationTest, NoWindowPaintsFromTheModelWhileTheWorkerWritesIt) {
  Choose(U().StandPileLev1CboBox, "VYs1000/12.5");
  QApplication::processEvents();
  ASSERT_TRUE(U().PileBox->isVisible());
  int paints = 0;
  TEventCounter counter(QEvent::Paint, paints);
  U().PileBox->installEventFilter(&counter);

  // The worker stops in its first step until the user-interface thread has asked for paints.
  std::promise<void> entered, asked;
  const std::shared_future<void> enteredDone = entered.get_future().share();
  const std::shared_future<void> askedDone = asked.get_future().share();
  bool first = true;
  KapJaykInstance.SetProgressHook([&entered, &first, askedDone](int, int) {
    if (first) {
      first = false;
      entered.set_value();
      askedDone.wait_for(std::chrono::seconds(30));
    }
    return false;
  });
  bool working = false;
  int paintsWhileWorking = -1;
  QTimer::singleShot(0, Form.get(), [&] {
    // Inside the dialog's event loop: wait (bounded) until the worker is in its first step.
    for (int i = 0; i < 3000 && !working; ++i) {
      QCoreApplication::processEvents();
      working = enteredDone.wait_for(std::chrono::milliseconds(10)) == std::future_status::ready;
    }
    U().PileBox->repaint();
    Form->repaint();
    paintsWhileWorking = paints;
    asked.set_value();
  });
  QTest::mouseClick(U().AccCalcBtn, Qt::LeftButton);
  EXPECT_TRUE(working);
  EXPECT_EQ(paintsWhileWorking, 0);
  EXPECT_EQ(FShowings, 1);
  EXPECT_TRUE(DesignModel.ResultsCurrent);
  U().PileBox->repaint();
  EXPECT_GT(paints, 0);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(AccurateCalculationTest, TheDialogCannotBeClosedWhileBusyAndFollowsTheLanguage) {
  FDialog->SetBusy(true);
  FDialog->show();
  FDialog->reject();
  EXPECT_TRUE(FDialog->isVisible());
  FDialog->SetBusy(false);
  FDialog->reject();
  EXPECT_FALSE(FDialog->isVisible());
  InterfaceLanq = LanqFinnish;
  Form->ChangeLanguage();
  FDialog->show();
  EXPECT_EQ(FDialog->WaitingInfoLbl->text(), QStringLiteral("Laskentaa suoritetaan..."));
  FDialog->hide();
}

// The hint bar's text of each corrosion field names the face of the tube its label names, in
// Finnish and in English: the inside face for the inside field, the outside face for the fields
// against air and against soil.
TEST_F(PileFrameTest, EachCorrosionHintNamesTheFaceOfTheTubeItsFieldHolds) {
  const struct {
    TLanguageFlag Language;
    const char* Inside;
    const char* Outside;
  } languages[] = {{LanqFinnish, "putken sisäpinnassa", "putken ulkopinnassa"},
                   {LanqEnglish, "inside face of the tube", "outside face of the tube"}};
  for (const auto& l : languages) {
    SCOPED_TRACE(l.Inside);
    InterfaceLanq = l.Language;
    Form->ChangeLanguage();
    const struct {
      const TPictureField* Field;
      const char* Face;
    } fields[] = {{U().CorInFld1, l.Inside},      {U().CorInFld2, l.Inside},
                  {U().CorOutAirFld1, l.Outside}, {U().CorOutAirFld2, l.Outside},
                  {U().CorOutSoilFld1, l.Outside}, {U().CorOutSoilFld2, l.Outside}};
    for (const auto& f : fields) {
      const std::string hint = f.Field->statusTip().toStdString();
      EXPECT_NE(hint.find(f.Face), std::string::npos)
          << f.Field->objectName().toStdString() << ": " << hint;
    }
  }
}

// ---- Pictures to look at ----------------------------------------------------------------------

TEST_F(PileFrameTest, ScreenshotsOfAFilledPileWithBarsAndAZigZagWall) {
  const TDesignModel& m = DesignModel;
  AddSheetPile(MakerArcelorMittal, "AZ 18-700");
  Choose(U().StandFactorCboBox, "ArcelorMittal");
  Ui().CompPileWithBars->trigger();
  Choose(U().StandPileLev1CboBox, "VYs900/14.2");
  Choose(U().BarDiameterCboBox, 5);  // 20 mm
  Choose(U().BarNumberCboBox, 9);    // 12 bars
  ASSERT_EQ(m.BarCount, 12);
  ASSERT_EQ(BarList[1].size(), 12u);
  Screenshot("PilePageFilledWithBars.png");
  // The ribbon's group grows with the long caption of the fill type: nothing of it is cut.
  for (QWidget* w :
       {static_cast<QWidget*>(Ui().PileTypeBtn), static_cast<QWidget*>(Ui().BucklingChkBox)})
    EXPECT_GE(w->width(), w->sizeHint().width()) << w->objectName().toStdString();
  // The section picture of a larger window, where the bars are seen one by one.
  Form->resize(1800, 1100);
  QApplication::processEvents();
  ASSERT_TRUE(U().PileBox->grab().toImage().save(
      QString::fromStdString((test::ArtifactsDir() / "PileSectionWithBars.png").string())));

  Form->NewCalcModel();
  Ui().ZigZagWallAction->trigger();
  Choose(U().StandFactorCboBox, "ArcelorMittal");
  Choose(U().StandPileLev1CboBox, "VYs800/14.2");
  TypeAndLeave(U().StandSheetAngleFld, "25");
  ASSERT_EQ(m.WallType, 3);
  ASSERT_EQ(m.SheetPileRecs[1].PileName, "AZ 18-700");
  Screenshot("PilePageZigZagWall.png");
}

}  // namespace
}  // namespace korvalinjari

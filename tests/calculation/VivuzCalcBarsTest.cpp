/*
 * Checks bar layout, bar spacing, bar steel assignment and the residual wall check against values
 * worked out by hand. The functions tested work on global state: they take the pile and steel from
 * DesignModel, and LayoutBars leaves its bars in BarList[1] and their totals in DesignModel. The
 * fixture therefore empties both around each test and sets up one pile and one steel grade. Most
 * tests call LayoutBars first and then read the list. Its return value is 1 after a layout and 0
 * when it keeps the bars already there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "ResultLists.h"
#include "VivuzCalc.h"
#include "VivuzMuut.h"

namespace korvalinjari {
namespace {

constexpr double Pi = std::numbers::pi;

class VivuzCalcBarsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearDesignModel();
    CreateBarList();
    SetNormi(161, 161, NormiStatusEN, DesignModel.DesignCode);
    // The upper pile: 813 x 12.5.
    DesignModel.PileRecs[1].Diameter = 813;
    DesignModel.PileRecs[1].Wall = 12.5;
    TTerasRec steel;
    steel.TerLujTxt = "A500HW";
    steel.TerIndex = SteelHotRolled;
    steel.AMRaja = 500;
    steel.KimmoKer = 200000;
    FSteel = TTerasMaterClass::CreateParam(steel);
    // The model gets a plain pointer, and laid-out bars carry the same one, so FSteel has to
    // outlive both.
    DesignModel.BarSteelObj = FSteel.get();
  }
  // Runs before the fixture's members are destroyed, so FSteel still exists while the bars and the
  // model are cleared.
  void TearDown() override {
    FreeBarList();
    ClearDesignModel();
  }
  static THarTerRec Bar(double d, double area, double fileId) {
    THarTerRec r;
    r.TerFii = d;
    r.TerAla = area;
    r.FileId = fileId;
    return r;
  }
  static double Radius(const TBarRec& b) { return std::hypot(b.X, b.Y); }
  // atan2 gives negative angles below the X axis; adding 360 lets them compare with a rising
  // series, so -45 becomes 315.
  static double AngleDeg(const TBarRec& b) {
    double a = std::atan2(b.Y, b.X) * 180 / Pi;
    return a < 0 ? a + 360 : a;
  }
  static double Distance(const TBarRec& a, const TBarRec& b) {
    return std::hypot(a.X - b.X, a.Y - b.Y);
  }

  std::unique_ptr<TTerasMaterClass> FSteel;
};

TEST_F(VivuzCalcBarsTest, TwelveBarsLieOnTheHandComputedCircle) {
  // Ring radius: 813/2 - 12.5 - 50 - 25/2 = 331.5 mm; 12 bars at 30° steps from 75°.
  const THarTerRec size = Bar(25, 490.9, 1000.5);
  ASSERT_EQ(LayoutBars(true, 12, size, 50, 1), 1);
  const TBarRecList& bars = BarList[1];
  ASSERT_EQ(bars.size(), 12u);
  for (int k = 0; k < 12; ++k) {
    const TBarRec& b = bars[k];
    EXPECT_NEAR(Radius(b), 331.5, 1e-9) << k;
    const double a = (75 + 30 * k) * Pi / 180;
    EXPECT_NEAR(b.X, 331.5 * std::cos(a), 1e-9) << k;
    EXPECT_NEAR(b.Y, 331.5 * std::sin(a), 1e-9) << k;
    // The modulo closes the ring by pairing bar 11 with bar 0. The chord over 30° is 2 * 331.5 *
    // sin 15° = 171.6 mm.
    EXPECT_NEAR(Distance(b, bars[(k + 1) % 12]), 2 * 331.5 * std::sin(Pi / 12), 1e-9) << k;
    EXPECT_EQ(b.Diameter, 25);
    EXPECT_EQ(b.Area, 490.9);
    EXPECT_EQ(b.Steel, FSteel.get());
  }
  EXPECT_NEAR(DesignModel.TotalBarArea, 12 * 490.9, 1e-9);
  EXPECT_EQ(DesignModel.BarCount, 12);
  EXPECT_EQ(DesignModel.ConcreteCover, 50);
  EXPECT_EQ(DesignModel.BarSizeRec, size);
}

// The first bar stands half a step short of 90°: 90 - 45 = 45 here, and 90 - 15 = 75 with twelve
// bars.
TEST_F(VivuzCalcBarsTest, FourSingleBarsStartAtFortyFiveDegrees) {
  ASSERT_EQ(LayoutBars(true, 4, Bar(20, 314.2, 1), 40, 1), 1);
  const TBarRecList& bars = BarList[1];
  ASSERT_EQ(bars.size(), 4u);
  for (int k = 0; k < 4; ++k)
    EXPECT_NEAR(AngleDeg(bars[k]), 45 + 90 * k, 1e-9) << k;
}

TEST_F(VivuzCalcBarsTest, BundlesOfTwoAndThreeFormPairsAndTriangles) {
  const double d = 25;
  const double R = 331.5;
  for (int32_t bundle : {2, 3}) {
    ASSERT_EQ(LayoutBars(true, 6, Bar(d, 490.9, 1), 50, bundle), 1);
    const TBarRecList& bars = BarList[1];
    ASSERT_EQ(bars.size(), static_cast<std::size_t>(6 * bundle));
    EXPECT_NEAR(DesignModel.TotalBarArea, 6 * bundle * 490.9, 1e-9);
    for (int i = 0; i < 6; ++i) {
      // Six bundles start at 90 - 30 = 60° and follow every 60°. The bars of one bundle are
      // neighbours in the list, hence the index i * bundle.
      const double a = Pi / 2 - Pi / 6 + i * Pi / 3;
      const TBarRec& p = bars[i * bundle];
      const TBarRec& q = bars[i * bundle + 1];
      // The pair touches, across the radius: its mid-point is on the ring at the bundle's angle.
      EXPECT_NEAR(Distance(p, q), d, 1e-9);
      EXPECT_NEAR((p.X + q.X) / 2, R * std::cos(a), 1e-9);
      EXPECT_NEAR((p.Y + q.Y) / 2, R * std::sin(a), 1e-9);
      if (bundle == 3) {
        const TBarRec& r = bars[i * bundle + 2];
        EXPECT_NEAR(Distance(p, r), d, 1e-9);
        EXPECT_NEAR(Distance(q, r), d, 1e-9);
        // The third bar sits inward by the height of an equilateral triangle of side d: 331.5 -
        // 21.65 = 309.85 mm.
        EXPECT_NEAR(Radius(r), R - std::sqrt(3.0) * d / 2, 1e-9);
      }
    }
  }
}

TEST_F(VivuzCalcBarsTest, UnchangedInputsAreNotLaidOutAgain) {
  // Set by hand because LayoutBars compares with this value but does not update it, as the check
  // after the two-bar layout shows.
  DesignModel.LastBarBundle = 1;
  const THarTerRec size = Bar(25, 490.9, 1000.5);
  ASSERT_EQ(LayoutBars(false, 8, size, 50, 1), 1);
  BarList[1][0].X = 12345;  // a layout anew would overwrite it
  EXPECT_EQ(LayoutBars(false, 8, size, 50, 1), 0);
  EXPECT_EQ(BarList[1][0].X, 12345);
  // Another bar size with the same id is the same size.
  EXPECT_EQ(LayoutBars(false, 8, Bar(32, 804.2, 1000.5), 50, 1), 0);
  // The bundle is compared with the last laid-out bundle, which the caller keeps.
  EXPECT_EQ(LayoutBars(false, 8, size, 50, 2), 1);
  EXPECT_EQ(BarList[1].size(), 16u);
  EXPECT_EQ(DesignModel.LastBarBundle, 1);
  DesignModel.LastBarBundle = 2;
  EXPECT_EQ(LayoutBars(false, 8, size, 50, 2), 0);
  // A changed cover alone brings a new layout, and so does a changed FileId alone on the next
  // line.
  EXPECT_EQ(LayoutBars(false, 8, size, 45, 2), 1);
  EXPECT_EQ(LayoutBars(false, 8, Bar(25, 490.9, 2000.5), 45, 2), 1);
}

// A count of zero still counts as a layout and returns 1; the earlier eight bars and their area
// must not linger.
TEST_F(VivuzCalcBarsTest, NoBarsEmptyTheListAndItsArea) {
  ASSERT_EQ(LayoutBars(true, 8, Bar(25, 490.9, 1), 50, 1), 1);
  ASSERT_EQ(LayoutBars(true, 0, Bar(25, 490.9, 1), 50, 1), 1);
  EXPECT_TRUE(BarList[1].empty());
  EXPECT_EQ(DesignModel.TotalBarArea, 0);
  EXPECT_EQ(DesignModel.BarCount, 0);
}

TEST_F(VivuzCalcBarsTest, BarSpacingAgainstTheRing) {
  // Code 161: single 25 mm bars need 50 mm between centres; the ring of 331.5 mm radius is
  // 2082.9 mm long.
  const THarTerRec size = Bar(25, 490.9, 1);
  struct {
    int32_t count;
    // Ring length per bar: 130.2 mm at 16 gives 0, 122.5 mm at 17 gives 1, 50.8 mm at 41 still
    // gives 1, and 49.6 mm at 42 falls below the required 50 and gives -1.
    int32_t result;
  } cases[] = {{0, 0}, {-3, 0}, {12, 0}, {16, 0}, {17, 1}, {41, 1}, {42, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(CheckBarSpacing(c.count, size, 1, 50), c.result) << c.count;
  // Pairs of 25 mm bars count as one bar of 35.4 mm: they need 70.7 mm between centres.
  EXPECT_EQ(CheckBarSpacing(28, size, 2, 50), 1);
  // The limit fits a ring set in by half the equivalent diameter: 344 - 17.7 = 326.3 mm, so 2050.3
  // mm round. That leaves 73.2 mm for each of 28 pairs but 70.70 mm for each of 29, just under
  // 70.71.
  EXPECT_EQ(CheckBarSpacing(29, size, 2, 50), -1);
}

TEST_F(VivuzCalcBarsTest, BarSteelGoesToEveryBar) {
  // False because SetUp already chose this steel, yet the call still fills BarSteelRec.
  EXPECT_FALSE(SetBarSteel(FSteel.get()));
  EXPECT_EQ(DesignModel.BarSteelRec.TerLujTxt, "A500HW");
  // Without a chosen steel the next SetBarSteel is a change, so it returns true and must reach
  // bars that are already laid out.
  DesignModel.BarSteelObj = nullptr;
  ASSERT_EQ(LayoutBars(true, 3, Bar(25, 490.9, 1), 50, 1), 1);
  EXPECT_TRUE(SetBarSteel(FSteel.get()));
  for (const TBarRec& b : BarList[1])
    EXPECT_EQ(b.Steel, FSteel.get());
  EXPECT_EQ(DesignModel.BarSteelRec.AMRaja, 500);
}

TEST_F(VivuzCalcBarsTest, ResidualWallRoundsToATenthOfAMillimetre) {
  TPileRec pile;
  pile.Wall = 10;
  // The wall left is 10 - outside - inside, and 1.5 mm after rounding is enough. An outside loss
  // of 8.6 leaves 1.4 and fails, except with eight bars.
  struct {
    int32_t fill, bars;
    double outside, inside;
    int32_t result;
  } cases[] = {
      {FillNone, 0, 7.54, 1.0, 0},          // 1.46 mm rounds to 1.5
      {FillNone, 0, 7.56, 1.0, -1},         // 1.44 mm rounds to 1.4
      {FillFilled, 0, 8.6, 0, -1},          //
      {FillConcrete, 0, 8.6, 0, -1},        //
      {FillConcreteBars, 0, 8.6, 0, -1},    // no bars: the tube alone
      {FillConcreteBars, 8, 8.6, 0, 0},      // the bars carry
      {FillConcreteBarsTube, 0, 8.4, 0, 0},  //
      {FillConcreteBarsTube, 0, 8.6, 0, -1}  // an inner tube takes no place of the tube
  };
  for (const auto& c : cases)
    EXPECT_EQ(CheckResidualWallThickness(c.fill, c.bars, pile, c.outside, c.inside), c.result)
        << c.fill << " " << c.outside;
}

}  // namespace
}  // namespace korvalinjari

/*
 * Checks the rules that decide what a report says and how large its pictures are. The design
 * principle and the print options are worked out from shared state, so those tests write
 * DesignModel and InteractionCurveLists before they call. Text numbers, picture heights and axis
 * captions follow from the arguments alone. The fixture clears the shared state around each test,
 * so one test's settings do not reach the next.
 */
#include "ReportRules.h"

#include <gtest/gtest.h>

#include "ResultLists.h"
#include "VivuzMuut.h"

namespace korvalinjari {
namespace {

class ReportRulesTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearDesignModel(); }
  void TearDown() override {
    ClearReducedCurves();
    ClearDesignModel();
  }
  // The reduced curves are those under first index 3, with levels and faces counted from 1 to 2.
  // PrintOptionStates looks at these four, so clearing them gives a model with no shear-reduced
  // curve.
  static void ClearReducedCurves() {
    for (int32_t level = 1; level <= 2; ++level)
      for (int32_t face = 1; face <= 2; ++face)
        ClearInteractionCurve(3, level, face);
  }
};

// Classes 1 and 2 give rule 1 when PlasticMode is 1 and rule 2 otherwise. Class 3 gives rule 3 in
// either mode. Class 4 gives rule 4 when BucklingMode is exactly 1 and rule 5 for 2, 0 or -1. A
// class outside 1 to 4 gives 0.
TEST_F(ReportRulesTest, TheDesignPrincipleFollowsTheClassAndTheDesignModes) {
  struct TCase {
    int32_t Plastic, Buckling, Class, Rule;
  };
  const TCase cases[] = {
      {1, 1, 1, 1}, {1, 1, 2, 1}, {2, 1, 1, 2}, {0, 1, 2, 2}, {1, 1, 3, 3}, {2, 0, 3, 3},
      {1, 1, 4, 4}, {1, 2, 4, 5}, {1, 0, 4, 5}, {1, -1, 4, 5}, {1, 1, 0, 0}, {1, 1, 5, 0},
  };
  for (const TCase& c : cases) {
    DesignModel.PlasticMode = c.Plastic;
    DesignModel.BucklingMode = c.Buckling;
    EXPECT_EQ(DesignPrincipleRule(c.Class), c.Rule)
        << "plastic " << c.Plastic << " buckling " << c.Buckling << " class " << c.Class;
  }
}

// A code, wall type or lock type without a text of its own gives -1, also when it lies between
// known ones, as 164 does between 163 and 166.
TEST_F(ReportRulesTest, CodesWallsAndLocksNameTheirReportTexts) {
  const std::pair<int32_t, int32_t> codes[] = {{161, 15}, {162, 18}, {163, 19}, {166, 20},
                                               {167, 21}, {170, 22}, {171, 25}, {160, -1},
                                               {164, -1}, {0, -1}};
  for (const auto& [code, text] : codes)
    EXPECT_EQ(DesignCodeReportText(code), text) << code;
  EXPECT_EQ(WallTypeReportText(1), 40);
  EXPECT_EQ(WallTypeReportText(3), 42);
  EXPECT_EQ(WallTypeReportText(4), -1);
  EXPECT_EQ(LockTypeReportText(2), 44);
  EXPECT_EQ(LockTypeReportText(0), -1);
}

// The M-N-V graph is there to choose where any level has a shear-reduced curve of either face:
// a level whose shear force leaves it none leaves the other level's graph.
TEST_F(ReportRulesTest, TheGraphChoicesFollowTheWallTheFillAndTheReducedCurve) {
  struct TCase {
    int32_t Wall, Fill;
    int32_t CurveLevel, CurveFace;  // the one reduced curve with points (level 0: none)
    TPrintOptionStates States;  // M-V, N-V, M-N-V, VEd shown
  };
  const TCase cases[] = {
      {1, 0, 1, 1, {true, true, true, true}},     {1, 0, 0, 0, {true, true, false, true}},
      {2, 1, 1, 1, {true, true, true, true}},     {2, 2, 1, 1, {true, true, true, true}},
      {1, 3, 1, 1, {true, true, true, true}},     {1, 4, 0, 0, {true, true, false, true}},
      {1, 3, 2, 1, {true, true, true, true}},     {1, 3, 2, 2, {true, true, true, true}},
      {2, 0, 1, 2, {true, true, true, true}},     {3, 3, 2, 1, {false, false, false, false}},
      {3, 0, 1, 1, {false, false, false, false}}, {3, 2, 0, 0, {false, false, false, false}},
  };
  // Wall type 3 turns off the four options even when a reduced curve has points. For walls 1 and 2
  // the fill type changes nothing, and M-N-V alone depends on the curve.
  for (const TCase& c : cases) {
    DesignModel.WallType = c.Wall;
    DesignModel.FillType = c.Fill;
    // The lists outlive a pass of the loop. Without this the curve of the first case would still
    // be there in the second, which expects M-N-V to be off.
    ClearReducedCurves();
    if (c.CurveLevel > 0)
      InteractionCurveLists[3][c.CurveLevel][c.CurveFace] = {{0, 100}, {50, 0}};
    EXPECT_EQ(PrintOptionStates(), c.States)
        << "wall " << c.Wall << " fill " << c.Fill << " curve " << c.CurveLevel << "/"
        << c.CurveFace;
  }
}

TEST_F(ReportRulesTest, APictureTakesItsShareOfThePageButNeverLessThan70mm) {
  // A4 at 600 dpi (6960 pixels of 290 mm, 24 pixels a millimetre), lines of 100 pixels,
  // margins 5 and 10 mm: (6960 - 400) / 24 - 15 = 258.3 mm free.
  EXPECT_EQ(ReportPictureHeight(6960, 100, 24, 5, 10, 4), 70);  // 64.6 mm
  // Four text lines are taken off here too, whatever the share: 258.3 / 3 = 86.1, rounded to 86.
  EXPECT_EQ(ReportPictureHeight(6960, 100, 24, 5, 10, 3), 86);
  // A tall page: 1000 mm free gives 250 and 333.
  EXPECT_EQ(ReportPictureHeight(24 * 1015 + 400, 100, 24, 5, 10, 4), 250);
  EXPECT_EQ(ReportPictureHeight(24 * 1015 + 400, 100, 24, 5, 10, 3), 333);
  // Halves to even: 282 mm free / 4 = 70.5 -> 70; 290 / 4 = 72.5 -> 72.
  EXPECT_EQ(ReportPictureHeight(24 * 297 + 400, 100, 24, 5, 10, 4), 70);
  // Here (7720 - 400) / 24 - 15 = 290 mm are free. The result 72 lies above the 70 mm minimum, so
  // it shows the rounding by itself.
  EXPECT_EQ(ReportPictureHeight(24 * 305 + 400, 100, 24, 5, 10, 4), 72);
}

TEST_F(ReportRulesTest, AxisCaptionsNameKiloOrMegaNewtonsByTheDivisor) {
  struct TCase {
    int32_t Mode;
    bool Y;
    double Divisor;
    const char* Caption;
  };
  // A divisor of 1 gives kilo and 0.001 gives mega; 1.004 still counts as kilo, so the divisor
  // need not be exactly 1. The captions along y hold two spaces before the bracket, and the
  // comparison is exact.
  const TCase cases[] = {
      {1, false, 1, "MRd [kNm/m]"},      {1, true, 1, "NRd  [kN/m]"},
      {1, false, 0.001, "MRd [MNm/m]"},  {1, true, 0.001, "NRd  [MN/m]"},
      {2, false, 1.004, "VRd [kN/m]"},   {2, true, 0.001, "MRd  [MNm/m]"},
      {3, false, 0.001, "VRd [MN/m]"},   {3, true, 1, "NRd  [kN/m]"},
      {4, false, 1, "MN.V.Rd [kNm/m]"},  {4, false, 0.001, "MN.V.Rd [MNm/m]"},
      {4, true, 0.001, "NRd  [MN/m]"},
  };
  for (const TCase& c : cases) {
    std::string caption = "old";
    EXPECT_TRUE(ReportAxisCaption(c.Mode, c.Y, c.Divisor, caption));
    EXPECT_EQ(caption, c.Caption) << c.Mode << " " << c.Y << " " << c.Divisor;
  }
  // An unknown mode returns false and must leave the caller's caption untouched.
  for (int32_t mode : {0, 5, -1}) {
    std::string caption = "as it was";
    EXPECT_FALSE(ReportAxisCaption(mode, false, 0.001, caption));
    EXPECT_EQ(caption, "as it was");
  }
}

}  // namespace
}  // namespace korvalinjari

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "SheetPileDat.h"
#include "VivuzCalc.h"
#include "VivuzMuut.h"

namespace korvalinjari {
namespace {

using TOutline = std::vector<Double2Point>;

class VivuzCalcOutlineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearDesignModel();
    TDesignModel& m = DesignModel;
    for (auto& outline : m.SheetPileOutlines)
      outline.resize(1);
    // A sheet pile 500 mm wide with a 50 mm deep trough, between 813 mm piles at 1.5 m: the gap
    // between the piles is 687 mm.
    TSheetPileRec rec;
    rec.PileName = "Trough";
    rec.NodeCount = 4;
    FSheet = std::make_unique<TSheetPileClass>(rec);
    for (const Double2Point& p : Corners())
      FSheet->AddTlNode(TTallennusPiste{p, 0});
    m.SheetPileRecs[1] = rec;
    m.SelectedSheetPile[1] = FSheet.get();
    m.WallType = WallTypeZavezErod;
    m.SystemWidth[1] = 1.5;
    m.PileRecs[1].Diameter = 813;
  }
  void TearDown() override { ClearDesignModel(); }

  static TOutline Corners() { return {{0, 0}, {100, -50}, {400, -50}, {500, 0}}; }
  static void ExpectOutline(const TOutline& actual, const TOutline& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_NEAR(actual[i].Xk, expected[i].Xk, 1e-9) << i;
      EXPECT_NEAR(actual[i].Yk, expected[i].Yk, 1e-9) << i;
    }
  }

  std::unique_ptr<TSheetPileClass> FSheet;
};

TEST_F(VivuzCalcOutlineTest, CopyTakesTheCornersOfTheChosenSheetPile) {
  CopySheetPileOutline();
  const auto& outlines = DesignModel.SheetPileOutlines;
  ExpectOutline(outlines[1], Corners());
  EXPECT_EQ(outlines[2].size(), 4u);
  EXPECT_EQ(outlines[3].size(), 4u);
}

TEST_F(VivuzCalcOutlineTest, CopyWithoutCornersChangesNothing) {
  TDesignModel& m = DesignModel;
  m.SheetPileRecs[1].NodeCount = 0;
  CopySheetPileOutline();
  EXPECT_EQ(m.SheetPileOutlines[1].size(), 1u);
  m.SheetPileRecs[1].NodeCount = 4;
  m.SelectedSheetPile[1] = nullptr;
  CopySheetPileOutline();
  EXPECT_EQ(m.SheetPileOutlines[1].size(), 1u);
}

TEST_F(VivuzCalcOutlineTest, OutlineStretchedIntoTheGapAndCentred) {
  CopySheetPileOutline();
  BuildSheetPileOutlines();
  // The inner corners move by (687 - 500) / 2 = 93.5, the ends go to the pile faces, and the
  // whole is centred on 343.5.
  const TOutline expected = {{-343.5, 0}, {-150, -50}, {150, -50}, {343.5, 0}};
  ExpectOutline(DesignModel.SheetPileOutlines[2], expected);
  ExpectOutline(DesignModel.SheetPileOutlines[3], expected);
  ExpectOutline(DesignModel.SheetPileOutlines[1], Corners());
}

TEST_F(VivuzCalcOutlineTest, ZigZagWallTurnsTheOutlineBothWays) {
  TDesignModel& m = DesignModel;
  m.WallType = WallTypeZigZagWall;
  m.SheetAngle[1] = 30;
  CopySheetPileOutline();
  BuildSheetPileOutlines();
  const TOutline centred = {{-343.5, 0}, {-150, -50}, {150, -50}, {343.5, 0}};
  const double c = std::sqrt(3.0) / 2, s = 0.5;
  TOutline up, down;
  for (const Double2Point& p : centred) {
    up.push_back({p.Xk * c - p.Yk * s, p.Xk * s + p.Yk * c});
    down.push_back({p.Xk * c + p.Yk * s, -p.Xk * s + p.Yk * c});
  }
  ExpectOutline(m.SheetPileOutlines[2], up);
  ExpectOutline(m.SheetPileOutlines[3], down);
}

TEST_F(VivuzCalcOutlineTest, DrilledPileWallGetsThePlainGap) {
  TDesignModel& m = DesignModel;
  CopySheetPileOutline();
  m.WallType = WallTypeVYPileWall;
  m.SystemWidth[1] = 0.877;  // 813 mm piles with 64 mm connectors
  BuildSheetPileOutlines();
  const TOutline line = {{-32, 0}, {32, 0}};
  ExpectOutline(m.SheetPileOutlines[2], line);
  ExpectOutline(m.SheetPileOutlines[3], line);
  // The chosen sheet pile's own outline stays for the other wall types.
  ExpectOutline(m.SheetPileOutlines[1], Corners());
  // A sheet pile without corners gives the plain line too, also turned on a zig-zag wall.
  m.WallType = WallTypeZigZagWall;
  m.SheetAngle[1] = 90;
  m.SheetPileRecs[1].NodeCount = 0;
  BuildSheetPileOutlines();
  ExpectOutline(m.SheetPileOutlines[2], {{0, -32}, {0, 32}});
  ExpectOutline(m.SheetPileOutlines[3], {{0, 32}, {0, -32}});
}

// The walls with sheet piles between their piles (types 1 and 3) lack one while no profile is
// chosen, whatever record the design holds; a pile wall (type 2) never does.
TEST_F(VivuzCalcOutlineTest, AWallWithSheetPilesLacksItsProfileWhileNoneIsChosen) {
  TDesignModel& m = DesignModel;
  struct Case {
    int32_t WallType;
    bool Chosen, Missing;
  } cases[] = {{1, true, false}, {1, false, true},  {2, true, false},
               {2, false, false}, {3, true, false}, {3, false, true}};
  for (const Case& c : cases) {
    m.WallType = c.WallType;
    m.SelectedSheetPile[1] = c.Chosen ? FSheet.get() : nullptr;
    EXPECT_EQ(IsSheetPileProfileMissing(), c.Missing) << c.WallType << " " << c.Chosen;
  }
}

}  // namespace
}  // namespace korvalinjari

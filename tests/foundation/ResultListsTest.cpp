/*
 * Checks the global lists that hold bars, capacity curves and interaction curves. Points are
 * appended to a curve chosen by its indices, then a search finds the segment around an axial force
 * and the interpolation reads the moments there. The lists must be created before use and are
 * freed afterwards, which the fixture does for each test. Indices count from 1, and one out of
 * bounds raises ERangeError.
 */
#include "ResultLists.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Exceptions.h"

namespace korvalinjari {
namespace {

class ResultListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateBarList();
    CreateCurveLists();
  }
  void TearDown() override {
    FreeBarList();
    FreeCurveLists();
  }
  // A curve of calculation 1, pile 1, level 1, face 1 with these axial forces; Mx is N / 10
  // and My 2 N / 10.
  static void Curve(std::initializer_list<double> ns) {
    for (double n : ns)
      AddCapacityCurvePoint(1, 1, 1, 1, 0, n, n / 10, n / 5, 0, 0, 0, 0, 0);
  }
};

// Segment i joins points i and i + 1, counted from 0. Both ends of the curve belong to it, and a
// value on a shared point goes to the earlier segment: 0 gives 0, not 1. Outside the curve the
// result is -1.
TEST_F(ResultListsTest, SegmentSearchOnADescendingCurve) {
  Curve({500, 0, -300});
  struct {
    double value;
    int32_t segment;
  } cases[] = {{200, 0}, {-100, 1}, {0, 0}, {500, 0}, {-300, 1}, {600, -1}, {-400, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(FindCapacityCurveSegment(1, 1, 1, 1, c.value), c.segment) << c.value;
  // Every ordered comparison with NaN is false, so a search that merely ruled out values beyond
  // the ends would let it through.
  EXPECT_EQ(FindCapacityCurveSegment(1, 1, 1, 1, std::numeric_limits<double>::quiet_NaN()), -1);
}

TEST_F(ResultListsTest, OnePointAndClearedCurvesHaveNoSegment) {
  Curve({500});
  EXPECT_EQ(FindCapacityCurveSegment(1, 1, 1, 1, 500), -1);
  EXPECT_EQ(FindCapacityCurveSegment(2, 4, 2, 2, 0), -1);  // empty
  // These points join the 500 already stored, so the curve runs 500, 0, -300 and 100 falls in its
  // first segment.
  Curve({0, -300});
  EXPECT_EQ(FindCapacityCurveSegment(1, 1, 1, 1, 100), 0);
  ClearCapacityCurve(1, 1, 1, 1);
  EXPECT_EQ(FindCapacityCurveSegment(1, 1, 1, 1, 100), -1);
}

TEST_F(ResultListsTest, InterpolationAlongTheAxialForce) {
  AddCapacityCurvePoint(1, 1, 1, 1, 3, 500, 100, 7, 0, 0, 0, 0, 0);
  AddCapacityCurvePoint(1, 1, 1, 1, 0, 0, 300, 9, 0, 0, 0, 0, 0);
  double mx = -1, my = -1;
  EXPECT_EQ(InterpolateCapacityCurve(1, 1, 1, 1, 500, mx, my), 0);
  EXPECT_DOUBLE_EQ(mx, 100);  // the first point's own values
  EXPECT_DOUBLE_EQ(my, 7);
  // 125 lies (500 - 125) / 500 = 0.75 of the way along, so Mx = 100 + 0.75 * 200 = 250 and My = 7
  // + 0.75 * 2 = 8.5.
  EXPECT_EQ(InterpolateCapacityCurve(1, 1, 1, 1, 125, mx, my), 0);
  EXPECT_DOUBLE_EQ(mx, 250);
  EXPECT_DOUBLE_EQ(my, 8.5);
  mx = my = -1;
  EXPECT_EQ(InterpolateCapacityCurve(1, 1, 1, 1, 501, mx, my), -1);
  EXPECT_EQ(mx, -1);  // left unset
  EXPECT_EQ(my, -1);
}

// The values differ from one another, so two swapped arguments would show up in the wrong field.
TEST_F(ResultListsTest, StrainsAreStoredRightBeforeLeft) {
  AddCapacityCurvePoint(2, 4, 2, 2, 5, 1, 2, 3, /*EpsLefX*/ 4, /*EpsRigX*/ 5, 6, 7, 8);
  const TCapacityCurvePoint& p = CapacityCurveLists[2][4][2][2].front();
  EXPECT_EQ(p.PointMode, 5);
  EXPECT_EQ(p.EpsLefX, 4);
  EXPECT_EQ(p.EpsRigX, 5);
  EXPECT_EQ(p.EpsTopY, 6);
  EXPECT_EQ(p.EpsBotY, 7);
  EXPECT_EQ(p.Angle, 8);
}

TEST_F(ResultListsTest, IndicesOutsideTheirBoundsChangeNothing) {
  EXPECT_THROW(AddCapacityCurvePoint(1, 5, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0), ERangeError);
  EXPECT_THROW(AddCapacityCurvePoint(0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0), ERangeError);
  EXPECT_THROW(AddCapacityCurvePoint(1, 1, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0), ERangeError);
  EXPECT_THROW(FindCapacityCurveSegment(1, 1, 1, 3, 0), ERangeError);
  EXPECT_THROW(AddInteractionCurvePoint(4, 1, 1, {}), ERangeError);
  EXPECT_THROW(ClearInteractionCurve(1, 0, 1), ERangeError);

  AddBar(1, {1, 2}, nullptr, 20, 314);
  // The refused index must leave list 1 with its single bar, which the checks below confirm.
  EXPECT_THROW(AddBar(2, {3, 4}, nullptr, 20, 314), ERangeError);
  EXPECT_THROW(ClearBarList(0), ERangeError);
  ASSERT_EQ(BarList[1].size(), 1u);
  EXPECT_EQ(BarList[1][0].X, 1);
  EXPECT_EQ(BarList[1][0].Y, 2);
  EXPECT_EQ(BarList[1][0].Diameter, 20);
  EXPECT_EQ(BarList[1][0].Area, 314);
  ClearBarList(1);
  EXPECT_TRUE(BarList[1].empty());
}

TEST_F(ResultListsTest, InteractionCurvesKeepTheirOrderUntilCleared) {
  AddInteractionCurvePoint(3, 2, 1, {1, 2});
  AddInteractionCurvePoint(3, 2, 1, {3, 4});
  ASSERT_EQ(InteractionCurveLists[3][2][1].size(), 2u);
  EXPECT_EQ(InteractionCurveLists[3][2][1][1], (Double2Point{3, 4}));
  EXPECT_TRUE(InteractionCurveLists[3][2][2].empty());
  ClearInteractionCurve(3, 2, 1);
  EXPECT_TRUE(InteractionCurveLists[3][2][1].empty());
}

}  // namespace
}  // namespace korvalinjari

#include <gtest/gtest.h>

#include <vector>

#include "Exceptions.h"
#include "ResultLists.h"
#include "VivuzCalc.h"

namespace korvalinjari {
namespace {

TCapacityCurvePoint Point(double N, double M, int32_t Mode = 0) {
  TCapacityCurvePoint p;
  p.PointMode = Mode;
  p.N = N;
  p.Mx = M;
  p.EpsTopY = -N / 1000;
  p.EpsBotY = M / 1000;
  return p;
}

std::vector<Double2Point> NM(const TCapacityCurve& curve) {
  std::vector<Double2Point> v;
  for (const TCapacityCurvePoint& p : curve)
    v.push_back({p.N, p.Mx});
  return v;
}

// Two curves of a face, A reaching the higher axial force and B the larger moment lower down:
// the envelope runs on A down to where the curves cross (by hand at N = 600: A 100 + ... ), then
// on B; the crossing point lies on both, its values between the points around it.
TEST(VivuzCalcEnvelopeTest, TheCurveFartherOutGovernsAndTheyMeetWhereTheyCross) {
  // A: from (1000, 0) straight to (0, 200); B: from (800, 0) to (400, 300) to (0, 300).
  const TCapacityCurve A = {Point(1000, 0, 1), Point(0, 200, 2)};
  const TCapacityCurve B = {Point(800, 0, 1), Point(400, 300, 2), Point(0, 300, 3)};
  // A at N: 200 (1 - N / 1000); B between 800 and 400: 300 (800 - N) / 400. Equal where
  // 200 - 0.2 N = 600 - 0.75 N: N = 727.27, M = 54.55.
  const TCapacityCurve E = EnvelopeCapacityCurve(A, B, 1);
  const std::vector<Double2Point> expected = {
      {1000, 0}, {8000.0 / 11, 600.0 / 11}, {400, 300}, {0, 300}};
  ASSERT_EQ(E.size(), expected.size());
  for (std::size_t i = 0; i < E.size(); ++i) {
    EXPECT_NEAR(E[i].N, expected[i].Xk, 1e-9) << i;
    EXPECT_NEAR(E[i].Mx, expected[i].Yk, 1e-9) << i;
  }
  // Vertices keep their own state; the crossing is no point of a strain table, its strains on
  // the line between the governing curve's points.
  EXPECT_EQ(E[0].PointMode, 1);
  EXPECT_EQ(E[1].PointMode, 0);
  EXPECT_NEAR(E[1].EpsBotY, E[1].Mx / 1000, 1e-12);
  EXPECT_EQ(E[2].PointMode, 2);
  // The order of the two does not matter.
  EXPECT_EQ(NM(EnvelopeCapacityCurve(B, A, 1)), NM(E));
}

// Face 2 bends the other way: the smaller moment governs. A curve that begins lower down joins
// the envelope with a step along its axial force; one that ends higher up leaves it so.
TEST(VivuzCalcEnvelopeTest, TheOtherFaceAndCurvesOfDifferentReach) {
  const TCapacityCurve A = {Point(1000, 0), Point(500, -100), Point(0, -100)};
  const TCapacityCurve B = {Point(600, -200), Point(100, -200)};
  const TCapacityCurve E = EnvelopeCapacityCurve(A, B, 2);
  const std::vector<Double2Point> expected = {{1000, 0},   {600, -80},  {600, -200},
                                              {100, -200}, {100, -100}, {0, -100}};
  EXPECT_EQ(NM(E), expected);
  // An empty curve leaves the other as it is; a face other than 1 or 2 is refused.
  EXPECT_EQ(NM(EnvelopeCapacityCurve(A, {}, 2)), NM(A));
  EXPECT_EQ(NM(EnvelopeCapacityCurve({}, B, 1)), NM(B));
  EXPECT_THROW(EnvelopeCapacityCurve(A, B, 3), ERangeError);
  // The reduced curves of the load check, (M, N) points, the same way.
  const TInteractionCurve a = {{0, 1000}, {-100, 500}, {-100, 0}};
  const TInteractionCurve b = {{-200, 600}, {-200, 100}};
  const TInteractionCurve e = EnvelopeInteractionCurve(a, b, 2);
  ASSERT_EQ(e.size(), expected.size());
  for (std::size_t i = 0; i < e.size(); ++i)
    EXPECT_EQ(e[i], (Double2Point{expected[i].Yk, expected[i].Xk})) << i;
}

}  // namespace
}  // namespace korvalinjari

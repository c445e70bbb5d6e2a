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

// A curve's repeated points (rows of its strain table that give the same forces) stay in the
// envelope with their rows: all of them where the other curve lies inside, and where the other
// governs elsewhere.
TEST(VivuzCalcEnvelopeTest, ACurvesRepeatedPointsStay) {
  const TCapacityCurve A = {Point(1000, 0, 1), Point(1000, 0, 2), Point(1000, 0, 3),
                            Point(500, 150),   Point(0, 200, 4),  Point(0, 200, 5)};
  const auto rows = [](const TCapacityCurve& curve) {
    std::vector<int32_t> v;
    for (const TCapacityCurvePoint& p : curve)
      v.push_back(p.PointMode);
    return v;
  };
  // B inside A: the envelope is A, point for point.
  const TCapacityCurve inside = {Point(800, 0), Point(400, 100), Point(0, 190)};
  EXPECT_EQ(rows(EnvelopeCapacityCurve(A, inside, 1)), rows(A));
  EXPECT_EQ(rows(EnvelopeCapacityCurve(inside, A, 1)), rows(A));
  EXPECT_EQ(NM(EnvelopeCapacityCurve(inside, A, 1)), NM(A));
  // B outside A between 600 and 300 kN: A's repeated points at both ends stay.
  const TCapacityCurve B = {Point(600, 0), Point(450, 400), Point(300, 0)};
  const TCapacityCurve E = EnvelopeCapacityCurve(A, B, 1);
  const std::vector<int32_t> r = rows(E);
  ASSERT_GE(r.size(), 7u);
  EXPECT_EQ((std::vector<int32_t>(r.begin(), r.begin() + 3)), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ((std::vector<int32_t>(r.end() - 2, r.end())), (std::vector<int32_t>{4, 5}));
  EXPECT_EQ(NM(E)[4], (Double2Point{450, 400}));
}

// The curves end a little into tension where their strain tables end. Below the end of the
// curve farther out there, the other's tail adds nothing (no step back along the axial force to
// a smaller moment); where the other is farther out at that end, its tail goes on.
TEST(VivuzCalcEnvelopeTest, ATailInTensionCountsOnlyBeyondTheCurveThatGovernsThere) {
  const TCapacityCurve A = {Point(1000, 0), Point(0, 200), Point(-30, 210)};
  const TCapacityCurve inside = {Point(800, 0), Point(0, 100), Point(-60, 90)};
  EXPECT_EQ(NM(EnvelopeCapacityCurve(A, inside, 1)), NM(A));
  EXPECT_EQ(NM(EnvelopeCapacityCurve(inside, A, 1)), NM(A));
  const TCapacityCurve outside = {Point(800, 0), Point(0, 300), Point(-60, 290)};
  // A: 0.2 (1000 - N); B: 0.375 (800 - N); equal at N = 4000 / 7.
  const std::vector<Double2Point> expected = {
      {1000, 0}, {4000.0 / 7, 600.0 / 7}, {0, 300}, {-60, 290}};
  const std::vector<Double2Point> e = NM(EnvelopeCapacityCurve(A, outside, 1));
  ASSERT_EQ(e.size(), expected.size());
  for (std::size_t i = 0; i < e.size(); ++i) {
    EXPECT_NEAR(e[i].Xk, expected[i].Xk, 1e-9) << i;
    EXPECT_NEAR(e[i].Yk, expected[i].Yk, 1e-9) << i;
  }
}

// A weaker face's curve goes out from the uniform compression to the other side and back before
// its own way: its axial force falls, rises and falls. It is read on the first of its segments
// that brackets a force, as any curve; a force it reaches twice (1000) keeps both its points. Each
// envelope is that of the curves given, asked again or after one of them changed.
TEST(VivuzCalcEnvelopeTest, ACurveThatGoesOutAndBackIsReadOnItsFirstSegment) {
  const TCapacityCurve A = {Point(1000, 0, 1), Point(950, -50, 2), Point(1000, 0, 3),
                            Point(500, 150, 4), Point(0, 200, 5)};
  const TCapacityCurve B = {Point(800, 0), Point(400, 300), Point(0, 300)};
  // At 800 kN A is on its third segment, 0.4 of the way: 60 against B's 0; at 500 kN A 150,
  // B 225. They cross at t = 60 / 135 between the two: N = 666.67, on B 100.
  const std::vector<Double2Point> expected = {{1000, 0},         {1000, 0},  {950, -50},
                                              {2000.0 / 3, 100}, {400, 300}, {0, 300}};
  for (int again = 0; again < 2; ++again) {
    const TCapacityCurve E = EnvelopeCapacityCurve(A, B, 1);
    ASSERT_EQ(E.size(), expected.size());
    for (std::size_t i = 0; i < E.size(); ++i) {
      EXPECT_NEAR(E[i].N, expected[i].Xk, 1e-9) << i;
      EXPECT_NEAR(E[i].Mx, expected[i].Yk, 1e-9) << i;
    }
    EXPECT_EQ(E[0].PointMode, 1);
    EXPECT_EQ(E[1].PointMode, 3);
  }
  // B farther out where it begins (100 at 800 kN against A's 60): the envelope steps out to it
  // along the axial force there.
  TCapacityCurve wider = B;
  wider[0].Mx = 100;
  const std::vector<Double2Point> e = NM(EnvelopeCapacityCurve(A, wider, 1));
  const std::vector<Double2Point> stepped = {{1000, 0},  {1000, 0},  {950, -50}, {800, 60},
                                             {800, 100}, {400, 300}, {0, 300}};
  ASSERT_EQ(e.size(), stepped.size());
  for (std::size_t i = 0; i < e.size(); ++i) {
    EXPECT_NEAR(e[i].Xk, stepped[i].Xk, 1e-9) << i;
    EXPECT_NEAR(e[i].Yk, stepped[i].Yk, 1e-9) << i;
  }
}

}  // namespace
}  // namespace korvalinjari

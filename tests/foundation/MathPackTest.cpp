#include "MathPack.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <random>
#include <vector>

namespace korvalinjari {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

void ExpectPoint(const Double2Point& p, double x, double y, double tol = 1e-12) {
  EXPECT_NEAR(p.Xk, x, tol);
  EXPECT_NEAR(p.Yk, y, tol);
}

// ---------------------------------------------------------------------------------------------
// Angles

TEST(MathPack, DegreesAndTangent) {
  EXPECT_EQ(DegToRad(180.0), Pi);
  EXPECT_EQ(TanSafe(HalfPi), 1.7e38);
  EXPECT_NEAR(TanSafe(Pi / 4.0), 1.0, 1e-15);
  EXPECT_NEAR(RadToDeg(DegToRad(37.5)), 37.5, 1e-12);
  EXPECT_THROW(TanSafe(kNaN), EInvalidOp);
}

TEST(MathPack, FullArcTanCoversTheWholeTurn) {
  struct Case {
    double dx, dy, expected;
  };
  const Case cases[] = {
      {0.0, 0.0, HalfPi},
      {0.0, -1.0, 3 * HalfPi},
      {-1.0, 0.0, Pi},
      {1.0, 0.0, 0.0},
      {1.0, 1.0, Pi / 4},
      {-1.0, 1.0, 3 * Pi / 4},
      {-1.0, -1.0, 5 * Pi / 4},
      {1.0, -1.0, 7 * Pi / 4},
      {2.0, 2.0 * std::sqrt(3.0), Pi / 3},
      // dy/dx overflows: taken as vertical.
      {1e-300, 1e300, HalfPi},
      {-1e-300, -1e300, 3 * HalfPi},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(FullArcTan(c.dx, c.dy), c.expected, 1e-15) << c.dx << ", " << c.dy;
  EXPECT_THROW(FullArcTan(kNaN, 1.0), EInvalidOp);

  const Double2Point o{1.0, 1.0};
  EXPECT_NEAR(SegmentAngle(o, {1.0, 0.0}), 270.0, 1e-12);
  EXPECT_NEAR(SegmentAngle(o, {0.0, 1.0}), 180.0, 1e-12);
  EXPECT_NEAR(SegmentAngle(o, {2.0, 2.0}), 45.0, 1e-12);
}

TEST(MathPack, AngleQuadrant) {
  struct Case {
    double degrees;
    int quadrant;
  };
  const Case cases[] = {{0.0, 1},    {90.0, 1},  {90.01, 2}, {180.0, 2}, {180.01, 3}, {270.0, 3},
                        {270.01, 4}, {359.0, 4}, {400.0, 4}, {-1.0, 4},  {-90.0, 3},  {-360.0, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(AngleQuadrant(DegToRad(c.degrees)), c.quadrant) << c.degrees;
}

TEST(MathPack, NormalizeAngleTurnsOnce) {
  EXPECT_DOUBLE_EQ(NormalizeAngle(-1.0), TwoPi - 1.0);
  EXPECT_DOUBLE_EQ(NormalizeAngle(7.0), 7.0 - TwoPi);
  EXPECT_EQ(NormalizeAngle(TwoPi), TwoPi);
  EXPECT_DOUBLE_EQ(NormalizeAngle(13.0), 13.0 - TwoPi);  // one turn only
}

TEST(MathPack, LineAngle) {
  TSuora L;
  LineThroughPoints({0.0, 0.0}, {1.0, 1.0}, L);
  EXPECT_NEAR(LineAngle(L), 45.0, 1e-12);
  LineThroughPoints({0.0, 0.0}, {1.0, -std::sqrt(3.0)}, L);
  EXPECT_NEAR(LineAngle(L), -60.0, 1e-12);
  LineThroughPoints({2.0, 0.0}, {2.0, 5.0}, L);
  EXPECT_EQ(LineAngle(L), 90.0);
  EXPECT_EQ(LineAngle(TSuora{1.0, 1e-320, 0.0}), -90.0);
}

// ---------------------------------------------------------------------------------------------
// Powers and logarithms

TEST(MathPack, PowerXY) {
  struct Case {
    double x, y, expected;
  };
  const Case cases[] = {
      {-2.0, 3.0, -8.0},
      {-2.0, 2.0, 4.0},
      {0.0, 0.0, 1.0},
      {0.0, -1.0, 0.0},
      {10.0, 100.0, 1.7e38},
      {10.0, -100.0, 5.882352941176471e-39},
      {-10.0, 101.0, 1.7e38},  // the overflow guard comes before the sign
      {-10.0, 100.5, 1.7e38},  // and before the fractional power of a negative number
      {-10.0, -100.5, 5.882352941176471e-39},
      {2.0, 3.0, 8.0},
      {3.0, 4.0, 81.0},
      {10.0, 3.0, 1000.0},
      {0.3, 2.0, 0.09},
      {2.0, -2.0, 0.25},
      {-3.0, -1.0, -1.0 / 3.0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PowerXY(c.x, c.y), c.expected) << c.x << "^" << c.y;
  EXPECT_NEAR(PowerXY(2.0, 0.5), std::sqrt(2.0), 1e-15);
  EXPECT_THROW(PowerXY(-8.0, 1.0 / 3.0), EInvalidOp);
  EXPECT_EQ(PowerXY(-std::numeric_limits<double>::infinity(), 0.5), 1.7e38);
  EXPECT_THROW(PowerXY(0.001, -200.0), EOverflow);
  EXPECT_THROW(PowerXY(kNaN, 2.0), EInvalidOp);
  // The guard is the library's e^88 itself.
  EXPECT_EQ(ExpOfGuard, std::exp(ExpGuard));
  EXPECT_EQ(ExpOfGuardReciprocal, 1.0 / std::exp(ExpGuard));
}

TEST(MathPack, IntegerPower) {
  EXPECT_EQ(IntegerPower(2.0, 10), 1024.0);
  EXPECT_EQ(IntegerPower(-3.0, 3), -27.0);
  EXPECT_EQ(IntegerPower(2.0, -2), 0.25);
  EXPECT_EQ(IntegerPower(0.0, 0), 1.0);
  EXPECT_EQ(IntegerPower(10.0, 22), 1e22);
  EXPECT_EQ(IntegerPower(2.0, std::numeric_limits<int32_t>::min()), 0.0);
  EXPECT_THROW(IntegerPower(0.0, -1), EZeroDivide);
  EXPECT_THROW(IntegerPower(10.0, 400), EOverflow);
}

TEST(MathPack, Logarithms) {
  struct Case {
    double x;
    int32_t log10;
  };
  // Exact powers of ten must not fall to the integer below (ln 1000 / ln 10 in double
  // precision is 2.9999999999999996).
  const Case cases[] = {{1000.0, 3}, {999.0, 2}, {1e-3, -3}, {0.5, 0},    {1.0, 0},
                        {1e6, 6},    {1e15, 15}, {2e-7, -6}, {1e300, 300}};
  for (const auto& c : cases)
    EXPECT_EQ(IntLog10(c.x), c.log10) << c.x;
  EXPECT_EQ(Log10Real(1e5), 5.0);
  EXPECT_EQ(LogBase(8.0, 2.0), 3.0);
  EXPECT_THROW(IntLog10(0.0), EZeroDivide);
  EXPECT_THROW(Log10Real(-1.0), EInvalidOp);
  EXPECT_THROW(LogBase(5.0, 1.0), EZeroDivide);
}

TEST(MathPack, PolynomialValue) {
  const std::vector<double> c{2.0, -3.0, 1.0};  // 2x² − 3x + 1 = (2x − 1)(x − 1)
  EXPECT_EQ(PolynomialValue(c, 2, 3.0), 10.0);
  EXPECT_EQ(PolynomialValue(c, 2, 0.5), 0.0);
  EXPECT_EQ(PolynomialValue(c, 2, -2.0), 15.0);
  EXPECT_EQ(PolynomialValue(c, 1, 3.0), 3.0);  // 2x − 3: only the first n + 1 coefficients
  EXPECT_THROW(PolynomialValue(c, 3, 1.0), ERangeError);
  EXPECT_THROW(PolynomialValue({}, 0, 1.0), ERangeError);
}

TEST(MathPack, QuadraticRoots) {
  double r1 = 0.0, r2 = 0.0;
  EXPECT_EQ(QuadraticRoots(1.0, -3.0, 2.0, r1, r2), 0);
  EXPECT_EQ(r1, 2.0);
  EXPECT_EQ(r2, 1.0);
  EXPECT_EQ(QuadraticRoots(-2.0, 0.0, 8.0, r1, r2), 0);  // a < 0: r1 is the smaller root
  EXPECT_EQ(r1, -2.0);
  EXPECT_EQ(r2, 2.0);
  r1 = 7.0;
  r2 = 8.0;
  EXPECT_EQ(QuadraticRoots(1.0, 0.0, 1.0, r1, r2), -1);
  EXPECT_EQ(r1, 7.0);
  EXPECT_EQ(r2, 8.0);
  EXPECT_THROW(QuadraticRoots(0.0, -1.0, 1.0, r1, r2), EZeroDivide);
}

// ---------------------------------------------------------------------------------------------
// Minimum and maximum: ties go to the second argument, and to the later element in arrays.
// Signed zeros compare equal but can be told apart, which shows which one won.

TEST(MathPack, MinMaxTies) {
  EXPECT_TRUE(std::signbit(MaxReal(0.0, -0.0)));
  EXPECT_FALSE(std::signbit(MaxReal(-0.0, 0.0)));
  EXPECT_TRUE(std::signbit(MinReal(0.0, -0.0)));
  EXPECT_FALSE(std::signbit(MinReal(-0.0, 0.0)));
  EXPECT_EQ(MaxReal(1.0, 2.0), 2.0);
  EXPECT_EQ(MinReal(1.0, 2.0), 1.0);
  EXPECT_EQ(MinAbsReal(-2.0, 2.0), 2.0);
  EXPECT_EQ(MinAbsReal(2.0, -2.0), -2.0);
  EXPECT_EQ(MinAbsReal(1.0, -3.0), 1.0);
  EXPECT_EQ(MinAbsReal(-3.0, 1.0), 1.0);
  EXPECT_EQ(MaxInteger(-4, 3), 3);
  EXPECT_EQ(MinInteger(-4, 3), -4);
}

TEST(MathPack, ArrayFoldsTakeTheLaterOfEqualElements) {
  const std::vector<double> a{-1.0, 0.0, -3.0, -0.0};
  EXPECT_TRUE(std::signbit(MaxRealArray(a)));
  const std::vector<double> b{1.0, -0.0, 4.0, 0.0};
  EXPECT_FALSE(std::signbit(MinRealArray(b)));
  EXPECT_EQ(MinAbsRealArray(std::vector<double>{5.0, -2.0, 3.0, 2.0}), 2.0);
  EXPECT_EQ(MinAbsRealArray(std::vector<double>{5.0, 2.0, 3.0, -2.0}), -2.0);
  EXPECT_EQ(MaxRealArray(std::vector<double>{3.0, 9.0, -1.0}), 9.0);
  EXPECT_EQ(MinRealArray(std::vector<double>{3.0, 9.0, -1.0}), -1.0);
  // The angle steps of the section engine: the smallest of three candidates, later on ties.
  EXPECT_EQ(MinAbsRealArray(std::vector<double>{Pi, Pi - TwoPi, 3 * Pi}), -Pi);
}

TEST(MathPack, ArrayFoldLimits) {
  const std::vector<double> empty;
  EXPECT_THROW(MaxRealArray(empty), ERangeError);
  EXPECT_THROW(MinRealArray(empty), ERangeError);
  EXPECT_THROW(MinAbsRealArray(empty), ERangeError);
  std::vector<double> big(65536, 1.0);
  big[40000] = 2.0;
  EXPECT_EQ(MaxRealArray(big), 2.0);
  big.push_back(3.0);
  EXPECT_THROW(MaxRealArray(big), ERangeError);
  EXPECT_EQ(MinRealArray(big), 1.0);  // only the maximum and the table refuse long arrays
}

TEST(MathPack, SignExchangeCycle) {
  EXPECT_EQ(SignOf(0.0), 1);
  EXPECT_EQ(SignOf(-0.0), 1);
  EXPECT_EQ(SignOf(-1e-300), -1);
  EXPECT_EQ(CycleIndex(3, 1, 4), 4);
  EXPECT_EQ(CycleIndex(4, 1, 4), 1);
  EXPECT_THROW(CycleIndex(std::numeric_limits<int32_t>::max(), 0, 5), EIntOverflow);
  Double2Point p{1.0, 2.0}, q{3.0, 4.0};
  ExchangePoints(p, q);
  EXPECT_EQ(p, (Double2Point{3.0, 4.0}));
  EXPECT_EQ(q, (Double2Point{1.0, 2.0}));
}

// ---------------------------------------------------------------------------------------------
// Rounding

TEST(MathPack, RoundToDecimals) {
  struct Case {
    int32_t n;
    double x, expected;
  };
  const Case cases[] = {
      {0, 2.5, 2.0},
      {0, 3.5, 4.0},
      {0, -2.5, -2.0},
      {1, 0.25, 0.2},  // halves to even
      // Decided on the stored binary value: 0.35 lies a little below, 0.45 a little above the
      // half, though 0.35·10 and 0.45·10 in double precision are exactly 3.5 and 4.5.
      {1, 0.35, 0.3},
      {1, 0.45, 0.5},
      {2, 1.005, 1.0},
      {3, 2.71828, 2.718},
      {-1, 34.0, 30.0},
      {-2, 151.0, 200.0},
      {2, 1e300, 1e300},  // too large to round: unchanged
  };
  for (const auto& c : cases)
    EXPECT_EQ(RoundToDecimals(c.n, c.x), c.expected) << c.n << " " << c.x;
  EXPECT_FALSE(std::signbit(RoundToDecimals(0, -0.4)));
  EXPECT_TRUE(std::isnan(RoundToDecimals(2, kNaN)));
}

TEST(MathPack, TruncToDecimals) {
  EXPECT_EQ(TruncToDecimals(2, 1.239), 1.23);
  EXPECT_EQ(TruncToDecimals(2, -1.239), -1.23);
  EXPECT_EQ(TruncToDecimals(0, 7.99), 7.0);
  EXPECT_EQ(TruncToDecimals(0, 1e19), 1e19);
}

// Rounding and truncation to 0 to 4 decimals agree bit for bit with the same taken on the exact
// product in extended precision (which holds x·10ⁿ exactly there), over random numbers of every
// size and over the numbers next to every kind of half and whole: a fixed seed and a fresh one,
// printed.
TEST(MathPack, RoundingToFewDecimalsFollowsTheExactProduct) {
  const auto reference = [](int32_t n, double x, bool round) {
    const long double p = std::pow(10.0L, n);
    const long double v = static_cast<long double>(x) * p;
    const long double r = round ? std::nearbyint(v) : std::trunc(v);
    if (!(std::fabs(r) < 9.2e18L)) return x;
    return static_cast<double>(static_cast<int64_t>(r)) / static_cast<double>(p);
  };
  const std::uint64_t fresh = std::random_device{}();
  std::printf("rounding: fixed seed 7, fresh seed %llu\n", static_cast<unsigned long long>(fresh));
  for (const std::uint64_t seed : {std::uint64_t{7}, fresh}) {
    std::mt19937_64 g(seed);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-30, 60), decimals(0, 4);
    int checked = 0;
    for (int i = 0; i < 400000; ++i) {
      const int32_t n = decimals(g);
      double x = std::ldexp(mantissa(g), exponent(g));
      if (i % 2 == 1) {
        // Next to a half or a whole of the scaled value.
        const double p = std::pow(10.0, n);
        const double k = std::nearbyint(x * p) + (i % 4 == 1 ? 0.5 : 0.0);
        const int steps = static_cast<int>(g() % 5) - 2;
        x = k / p;
        for (int s = 0; s < std::abs(steps); ++s)
          x = std::nextafter(x, steps > 0 ? HUGE_VAL : -HUGE_VAL);
      }
      for (const bool round : {true, false}) {
        const double got = round ? RoundToDecimals(n, x) : TruncToDecimals(n, x);
        const double want = reference(n, x, round);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(want))
            << (round ? "round " : "trunc ") << n << " " << std::hexfloat << x << " seed " << seed;
        ++checked;
      }
    }
    EXPECT_EQ(checked, 800000);
  }
}

TEST(MathPack, CompareRounded) {
  EXPECT_EQ(CompareRounded(2, 1.004, 1.0), 0);
  EXPECT_EQ(CompareRounded(2, 1.006, 1.0), 1);
  EXPECT_EQ(CompareRounded(2, 1.0, 1.006), 2);
  EXPECT_EQ(CompareRounded(0, 1000.4, 1000.0), 0);
  EXPECT_THROW(CompareRounded(2, kNaN, 1.0), EInvalidOp);
}

// ---------------------------------------------------------------------------------------------
// Search steps, driven as the section engine drives them

struct ZeroSearchResult {
  double u;
  int passes;
};

ZeroSearchResult RunZeroSearch(const std::function<double(double)>& f, double target, double u,
                               double step, int32_t firstDir, int32_t mode, int32_t decimals,
                               double tolerance) {
  int32_t lastDir = 0, dir = firstDir;
  for (int pass = 1; pass <= 500; ++pass) {
    if (ZeroSearchStep(mode, decimals, lastDir, f(u), target, tolerance, dir, step) == 0)
      return {u, pass};
    u += step;
  }
  return {u, -1};
}

TEST(MathPack, ZeroSearchStepFindsRoots) {
  const auto cube = [](double u) { return u * u * u; };
  const double root = std::cbrt(10.0);
  // From below, first guess right.
  auto r = RunZeroSearch(cube, 10.0, 0.0, 1.0, 1, 1, 6, 0.0);
  ASSERT_GT(r.passes, 0);
  EXPECT_NEAR(r.u, root, 1e-7);
  // From above with the same guess: the first step turns round.
  r = RunZeroSearch(cube, 10.0, 5.0, 1.0, 1, 1, 6, 0.0);
  ASSERT_GT(r.passes, 0);
  EXPECT_NEAR(r.u, root, 1e-7);
  // A falling function, guessed as falling.
  r = RunZeroSearch([](double u) { return 5.0 - u; }, 2.0, 0.0, 0.7, -1, 1, 8, 0.0);
  ASSERT_GT(r.passes, 0);
  EXPECT_NEAR(r.u, 3.0, 1e-8);
  // Mode 0 stops only when the step has shrunk below the tolerance.
  r = RunZeroSearch(cube, 10.0, 0.0, 1.0, 1, 0, 12, 1e-9);
  ASSERT_GT(r.passes, 0);
  EXPECT_NEAR(r.u, root, 1e-8);
}

TEST(MathPack, ZeroSearchStepSingleCalls) {
  // Converged in mode 1: nothing changes.
  int32_t lastDir = 1, dir = -1;
  double step = 0.25;
  EXPECT_EQ(ZeroSearchStep(1, 2, lastDir, 3.001, 3.0, 0.0, dir, step), 0);
  EXPECT_EQ(lastDir, 1);
  EXPECT_EQ(dir, -1);
  EXPECT_EQ(step, 0.25);
  // The residual changed sign: back by a third.
  lastDir = 1;
  dir = 1;
  step = 0.9;
  EXPECT_EQ(ZeroSearchStep(1, 2, lastDir, 4.0, 3.0, 0.0, dir, step), -1);
  EXPECT_EQ(lastDir, 1);
  EXPECT_DOUBLE_EQ(step, -0.3);
  // First step, guess wrong: the step only turns.
  lastDir = 0;
  dir = 1;
  step = 0.9;
  EXPECT_EQ(ZeroSearchStep(1, 2, lastDir, 4.0, 3.0, 0.0, dir, step), -1);
  EXPECT_EQ(step, -0.9);
  // A step below the tolerance ends the search.
  lastDir = 1;
  dir = 1;
  step = 2.4e-6;
  EXPECT_EQ(ZeroSearchStep(1, 2, lastDir, 4.0, 3.0, 1e-6, dir, step), 0);
  EXPECT_EQ(dir, 0);
}

struct ExtremumResult {
  double xBest, best;
  int passes;
};

ExtremumResult RunExtremumSearch(const std::function<double(double)>& f, int32_t mode, double x,
                                 double step, double tolerance) {
  double xPrev = x, xBest = x, best = f(x);
  for (int pass = 1; pass <= 1000; ++pass) {
    x += step;
    const double v = f(x);
    const int32_t go = MaxMinSearchStep(mode, x, xPrev, v, best, tolerance, xBest, step);
    best = mode == 1 ? MaxReal(best, v) : MinReal(best, v);
    if (go == 0) return {xBest, best, pass};
  }
  return {xBest, best, -1};
}

TEST(MathPack, MaxMinSearchStepFindsExtrema) {
  auto r =
      RunExtremumSearch([](double u) { return 2.0 - (u - 1.3) * (u - 1.3); }, 1, 0.0, 0.5, 1e-9);
  ASSERT_GT(r.passes, 0);
  EXPECT_NEAR(r.xBest, 1.3, 1e-6);
  EXPECT_NEAR(r.best, 2.0, 1e-12);
  // Searching downhill from the start: the first step is worse and turns round.
  r = RunExtremumSearch([](double u) { return (u - 0.7) * (u - 0.7) + 1.0; }, -1, 2.0, 0.4, 1e-9);
  ASSERT_GT(r.passes, 0);
  EXPECT_NEAR(r.xBest, 0.7, 1e-6);
  EXPECT_NEAR(r.best, 1.0, 1e-12);
}

TEST(MathPack, MaxMinSearchStepSingleCalls) {
  double xPrev = 1.0, xBest = 1.0, step = 0.5;
  // Worse, right after the best point: back by a third.
  EXPECT_EQ(MaxMinSearchStep(1, 1.5, xPrev, 2.0, 3.0, 1e-3, xBest, step), 10);
  EXPECT_DOUBLE_EQ(step, -0.5 / 3.0);
  EXPECT_EQ(xPrev, 1.5);
  EXPECT_EQ(xBest, 1.0);
  // Worse again, on the same side of the best point: the step is kept.
  EXPECT_EQ(MaxMinSearchStep(1, 1.4, xPrev, 2.5, 3.0, 1e-3, xBest, step), 10);
  EXPECT_DOUBLE_EQ(step, -0.5 / 3.0);
  // An equal value counts as an improvement.
  EXPECT_EQ(MaxMinSearchStep(1, 1.2, xPrev, 3.0, 3.0, 1e-3, xBest, step), 10);
  EXPECT_EQ(xBest, 1.2);
  // In a minimum search a larger value is worse; a step below the tolerance ends it.
  xPrev = 0.0;
  xBest = 0.0;
  step = 1e-4;
  EXPECT_EQ(MaxMinSearchStep(-1, 1e-4, xPrev, 5.0, 4.0, 1e-4, xBest, step), 0);
  EXPECT_DOUBLE_EQ(step, -1e-4 / 3.0);
  EXPECT_EQ(xBest, 0.0);
}

// ---------------------------------------------------------------------------------------------
// Interpolation

TEST(MathPack, InterpolateClampedFlag) {
  struct Case {
    double x1, y1, x2, y2, x, expected;
    bool outside;
  };
  const Case cases[] = {
      {2.0, 5.0, 0.0, 1.0, 3.0, 5.0, true},  {2.0, 5.0, 0.0, 1.0, -1.0, 1.0, true},
      {2.0, 5.0, 0.0, 1.0, 1.0, 3.0, false}, {0.0, 0.0, 2.0, 4.0, 3.0, 4.0, true},
      {0.0, 0.0, 2.0, 4.0, -1.0, 0.0, true}, {0.0, 0.0, 2.0, 4.0, 0.5, 1.0, false},
      {0.0, 0.0, 2.0, 4.0, 2.0, 4.0, false}, {1.0, 7.0, 1.0, 9.0, 1.0, 7.0, false},
      {1.0, 7.0, 1.0, 9.0, 2.0, 7.0, true},  {1.0, 7.0, 1.0, 9.0, 0.0, 9.0, true},
  };
  for (const auto& c : cases) {
    bool outside = !c.outside;
    EXPECT_EQ(InterpolateClampedFlag(c.x1, c.y1, c.x2, c.y2, c.x, outside), c.expected) << c.x;
    EXPECT_EQ(outside, c.outside) << c.x;
    EXPECT_EQ(InterpolateClamped(c.x1, c.y1, c.x2, c.y2, c.x), c.expected);
  }
  EXPECT_THROW(InterpolateClamped(0.0, 0.0, 1.0, 1.0, kNaN), EInvalidOp);
  EXPECT_EQ(InterpolateLinear(0.0, 0.0, 2.0, 4.0, 1.5), 3.0);
  EXPECT_EQ(InterpolateLinear(3.0, 6.0, 3.0, 8.0, 3.0), 6.0);
}

TEST(MathPack, InterpolateTable) {
  const std::vector<double> xs{0.0, 1.0, 2.0}, ys{10.0, 20.0, 40.0};
  struct Case {
    double x, expected;
  };
  const Case cases[] = {{-1.0, 10.0}, {0.0, 10.0}, {0.25, 12.5}, {1.0, 20.0},
                        {1.5, 30.0},  {2.0, 40.0}, {3.0, 40.0},  {kNaN, 10.0}};
  for (const auto& c : cases)
    EXPECT_EQ(InterpolateTable(xs, ys, c.x), c.expected) << c.x;
  // A repeated abscissa is a jump: at the jump the later ordinate holds.
  const std::vector<double> jx{0.0, 1.0, 1.0, 2.0}, jy{0.0, 10.0, 20.0, 30.0};
  EXPECT_EQ(InterpolateTable(jx, jy, 1.0), 20.0);
  EXPECT_EQ(InterpolateTable(jx, jy, 0.5), 5.0);
  const std::vector<double> one{4.0}, oneY{7.0};
  EXPECT_EQ(InterpolateTable(one, oneY, 4.0), 7.0);
  EXPECT_EQ(InterpolateTable(one, oneY, 5.0), 7.0);
}

TEST(MathPack, InterpolateTableLimits) {
  const std::vector<double> empty;
  EXPECT_THROW(InterpolateTable(empty, empty, 1.0), ERangeError);
  const std::vector<double> two{0.0, 1.0}, three{0.0, 1.0, 2.0};
  EXPECT_THROW(InterpolateTable(two, three, 0.5), ERangeError);
  std::vector<double> xs(65536), ys(65536);
  for (std::size_t i = 0; i < xs.size(); ++i) {
    xs[i] = static_cast<double>(i);
    ys[i] = 2.0 * static_cast<double>(i);
  }
  EXPECT_EQ(InterpolateTable(xs, ys, 65000.5), 130001.0);
  xs.push_back(65536.0);
  ys.push_back(131072.0);
  EXPECT_THROW(InterpolateTable(xs, ys, 1.0), ERangeError);
}

// ---------------------------------------------------------------------------------------------
// Circles and annuli

// Centroid distance of an annular sector by the midpoint rule in polar coordinates: the
// sector is symmetric about its bisector, so the centroid lies on it.
double NumericSectorCentroid(double R, double r, double alpha) {
  const int nr = 2000, nt = 2000;
  const double dr = (R - r) / nr, dt = alpha / nt;
  std::vector<double> cosines(nt);
  for (int j = 0; j < nt; ++j)
    cosines[j] = std::cos((j + 0.5) * dt - alpha / 2.0);
  double moment = 0.0, area = 0.0;
  for (int i = 0; i < nr; ++i) {
    const double rho = r + (i + 0.5) * dr;
    const double dA = rho * dr * dt;
    for (int j = 0; j < nt; ++j) {
      area += dA;
      moment += rho * cosines[j] * dA;  // distance along the bisector
    }
  }
  return moment / area;
}

TEST(MathPack, AnnularSectorCentroidAgainstIntegration) {
  struct Case {
    double R, r, alpha;
  };
  const Case cases[] = {
      {2.0, 1.2, 1.1}, {0.4064, 0.3904, Pi / 24}, {1.0, 0.0, HalfPi}, {3.0, 0.5, 5.0}};
  for (const auto& c : cases)
    EXPECT_NEAR(AnnularSectorCentroid(c.R, c.r, c.alpha), NumericSectorCentroid(c.R, c.r, c.alpha),
                1e-6)
        << c.R << " " << c.r << " " << c.alpha;
  // A quarter disc: 4√2·R/(3π).
  EXPECT_NEAR(AnnularSectorCentroid(1.0, 0.0, HalfPi), 4.0 * std::sqrt(2.0) / (3.0 * Pi), 1e-15);
  // Radii equal to five decimals: no ring.
  EXPECT_EQ(AnnularSectorCentroid(1.000004, 1.0, 1.0), 0.0);
  EXPECT_THROW(AnnularSectorCentroid(2.0, 1.0, 0.0), EZeroDivide);
}

TEST(MathPack, AnnulusAreas) {
  EXPECT_DOUBLE_EQ(AnnulusArea(2.0, 1.0), 3.0 * Pi);
  EXPECT_DOUBLE_EQ(AnnularSectorArea(2.0, 1.0, TwoPi), AnnulusArea(2.0, 1.0));
  EXPECT_DOUBLE_EQ(AnnularSectorArea(2.0, 1.0, HalfPi) * 4.0, AnnulusArea(2.0, 1.0));
  EXPECT_DOUBLE_EQ(TwoPiTimes(0.5), Pi);
}

// ---------------------------------------------------------------------------------------------
// Points

TEST(MathPack, PointTowards) {
  const Double2Point a{1.0, 1.0}, b{4.0, 5.0};  // 5 apart
  struct Case {
    double d, x, y;
  };
  const Case cases[] = {{2.5, 2.5, 3.0}, {10.0, 7.0, 9.0},    {-10.0, 7.0, 9.0},
                        {5.0, 4.0, 5.0}, {0.00004, 1.0, 1.0}, {0.0005, 1.0003, 1.0004}};
  for (const auto& c : cases) {
    Double2Point p;
    PointTowards(a, b, p, c.d);
    ExpectPoint(p, c.x, c.y);
    PointTowardsXY(a.Xk, a.Yk, b.Xk, b.Yk, c.d, p);
    ExpectPoint(p, c.x, c.y);
  }
  Double2Point p;
  PointTowards(a, a, p, 0.0);
  EXPECT_EQ(p, a);
  EXPECT_THROW(PointTowards(a, a, p, 1.0), EInvalidOp);
}

TEST(MathPack, ExtendSegment) {
  const Double2Point p1{0.0, 0.0}, p2{3.0, 4.0};
  Double2Point p;
  ExtendSegment(p1, p2, p, 5.0);
  ExpectPoint(p, 6.0, 8.0);
  ExtendSegment(p1, p2, p, -2.5);
  ExpectPoint(p, 1.5, 2.0);
  ExtendSegment(p1, p2, p, 0.0);
  EXPECT_EQ(p, p2);
  // Shortened past P1 the distance counts by its size, still towards P2.
  ExtendSegment(p1, p2, p, -7.5);
  ExpectPoint(p, 1.5, 2.0);
}

TEST(MathPack, IsPointOnSegment) {
  const Double2Point p1{0.0, 0.0}, p2{4.0, 2.0};
  struct Case {
    Double2Point q;
    bool on;
  };
  const double n = 1.0 / std::sqrt(5.0);  // (-1, 2)·n is the unit normal
  const Case cases[] = {{p1, false},
                        {p2, false},
                        {{2.0, 1.0}, true},
                        {{2.0 - 0.05 * n, 1.0 + 0.1 * n}, true},  // 0.05 off the line
                        {{2.0 - 0.2 * n, 1.0 + 0.4 * n}, false},  // 0.2 off
                        {{6.0, 3.0}, false},
                        {{-1.0, -0.5}, false}};
  for (const auto& c : cases)
    EXPECT_EQ(IsPointOnSegment(c.q, p1, p2, 0.1), c.on) << c.q.Xk;
  EXPECT_FALSE(IsPointOnSegment(p1, p1, p1, 0.1));
}

TEST(MathPack, RotatePoint) {
  Double2Point q;
  RotatePoint({1.0, 0.0}, {0.0, 0.0}, q, HalfPi);
  ExpectPoint(q, 0.0, 1.0, 1e-15);
  RotatePoint({2.0, 1.0}, {1.0, 1.0}, q, Pi);
  ExpectPoint(q, 0.0, 1.0, 1e-15);
  RotatePoint({3.0, 1.0}, {1.0, 1.0}, q, -HalfPi);
  ExpectPoint(q, 1.0, -1.0, 1e-15);
  const Double2Point p{0.1, 0.7};
  RotatePoint(p, {5.0, 5.0}, q, 0.0);
  EXPECT_EQ(q, p);
  // The result may overwrite the point turned.
  Double2Point r{1.0, 0.0};
  RotatePoint(r, {0.0, 0.0}, r, Pi);
  ExpectPoint(r, -1.0, 0.0, 1e-15);
  MidPoint(r, {3.0, 4.0}, r);
  ExpectPoint(r, 1.0, 2.0, 1e-15);
}

// ---------------------------------------------------------------------------------------------
// Lines

TEST(MathPack, LineThroughPoints) {
  TSuora L;
  LineThroughPoints({0.0, 0.0}, {1.0, 0.0}, L);
  EXPECT_EQ(L, (TSuora{0.0, -1.0, 0.0}));
  // Both points satisfy the line.
  LineThroughPoints({1.0, 2.0}, {4.0, 6.0}, L);
  EXPECT_EQ(L.Ask * 1.0 + L.Bsk * 2.0 + L.Csk, 0.0);
  EXPECT_EQ(L.Ask * 4.0 + L.Bsk * 6.0 + L.Csk, 0.0);
  // A tiny difference is no difference: the line becomes exactly vertical.
  double a, b, c;
  LineThroughPointsXY(2.0, 0.0, 2.0 + 1e-11, 3.0, a, b, c);
  EXPECT_EQ(a, 3.0);
  EXPECT_EQ(b, 0.0);
  EXPECT_NEAR(-c / a, 2.0, 1e-10);
  TSuora S;
  SetLineThroughPoints(S, 1.0, 2.0, 4.0, 6.0);
  EXPECT_EQ(S, L);
}

TEST(MathPack, LineAtAngle) {
  double a, b, c;
  LineAtAngleXY(5.0, 0.0, 90.0, a, b, c);
  EXPECT_EQ(a, -1.0);
  EXPECT_EQ(b, 0.0);
  EXPECT_EQ(c, 5.0);
  TSuora L;
  LineAtAngle({0.0, 1.0}, L, 45.0);  // y = x + 1
  EXPECT_NEAR(PointLineDistance(L, {2.0, 3.0}, true), 0.0, 1e-15);
  EXPECT_NEAR(PointLineDistance(L, {0.0, 1.0}, true), 0.0, 1e-15);
  EXPECT_NEAR(LineAngle(L), 45.0, 1e-12);
  LineAtAngle({0.0, 0.0}, L, 270.0);
  EXPECT_EQ(L, (TSuora{-1.0, 0.0, 0.0}));
}

TEST(MathPack, DistancesPerpendicularsParallels) {
  const TSuora horizontal{0.0, -1.0, 0.0};  // y = 0
  EXPECT_EQ(PointLineDistance(horizontal, {3.0, 2.0}, false), -2.0);
  EXPECT_EQ(PointLineDistance(horizontal, {3.0, 2.0}, true), 2.0);
  EXPECT_THROW(PointLineDistance(TSuora{0.0, 0.0, 1.0}, {0.0, 0.0}, true), EZeroDivide);

  Double2Point f;
  ASSERT_TRUE(PerpendicularFoot(TSuora{1.0, -1.0, 0.0}, {3.0, 4.0}, f));  // onto y = x
  ExpectPoint(f, 3.5, 3.5);
  TSuora n;
  PerpendicularLine(TSuora{1.0, -1.0, 0.0}, {3.0, 4.0}, n);
  EXPECT_EQ(n.Ask * 3.0 + n.Bsk * 4.0 + n.Csk, 0.0);
  EXPECT_EQ(n.Ask * 1.0 + n.Bsk * -1.0, 0.0);  // the normals stand at right angles

  TSuora l1, l2;
  ParallelLines(TSuora{3.0, -4.0, 0.0}, l1, l2, 2.0);  // 3x − 4y = 0, |(3, −4)| = 5
  EXPECT_EQ(PointLineDistance(l1, {0.0, 0.0}, false), 2.0);
  EXPECT_EQ(PointLineDistance(l2, {0.0, 0.0}, false), -2.0);
  // Vertical: the offsets follow the sign of Ask.
  ParallelLines(TSuora{4.0, 0.0, 0.0}, l1, l2, 1.0);
  EXPECT_EQ(l1, (TSuora{4.0, 0.0, -4.0}));
  EXPECT_EQ(l2, (TSuora{4.0, 0.0, 4.0}));
}

TEST(MathPack, LineIntersection) {
  double x = 11.0, y = 12.0;
  EXPECT_FALSE(LineIntersection(-1.0, 0.0, 2.0, -1.0, 0.0, 3.0, x, y));  // two verticals
  EXPECT_FALSE(LineIntersection(1.0, -1.0, 0.0, 2.0, -2.0, 2.0, x, y));  // y = x, y = x + 1
  // Slopes whose quotients differ in the last bit while the determinant is exactly 0.
  EXPECT_FALSE(LineIntersection(3.2854151091820873, 1.2204234059901418, 0.0, 4.2105768643560015,
                                1.5640904991332838, 1.0, x, y));
  EXPECT_EQ(x, 11.0);
  EXPECT_EQ(y, 12.0);
  ASSERT_TRUE(LineIntersection(-1.0, 0.0, 2.0, 0.0, -1.0, 3.0, x, y));  // x = 2, y = 3
  EXPECT_EQ(x, 2.0);
  EXPECT_EQ(y, 3.0);
  ASSERT_TRUE(LineIntersection(0.0, -1.0, 3.0, -1.0, 0.0, 2.0, x, y));  // the same, swapped
  EXPECT_EQ(x, 2.0);
  EXPECT_EQ(y, 3.0);
  ASSERT_TRUE(LineIntersection(1.0, -1.0, 0.0, 1.0, 1.0, -4.0, x, y));  // y = x, y = 4 − x
  EXPECT_EQ(x, 2.0);
  EXPECT_EQ(y, 2.0);
}

TEST(MathPack, BandCorners) {
  TCornerPoints c;
  BandCorners({0.0, 0.0}, {4.0, 0.0}, c, 0.0);
  EXPECT_EQ(c, (TCornerPoints{{{0.0, 0.0}, {4.0, 0.0}, {4.0, 0.0}, {0.0, 0.0}}}));
  BandCorners({0.0, 0.0}, {4.0, 0.0}, c, 2.0);
  ExpectPoint(c[0], 0.0, 1.0);
  ExpectPoint(c[1], 4.0, 1.0);
  ExpectPoint(c[2], 4.0, -1.0);
  ExpectPoint(c[3], 0.0, -1.0);
  // A vertical segment: the first side is the other one.
  BandCorners({0.0, 0.0}, {0.0, 4.0}, c, 2.0);
  ExpectPoint(c[0], 1.0, 0.0);
  ExpectPoint(c[1], 1.0, 4.0);
  ExpectPoint(c[2], -1.0, 4.0);
  ExpectPoint(c[3], -1.0, 0.0);
  // An oblique one: a rectangle of the right size around the segment.
  const Double2Point p1{1.0, 1.0}, p2{4.0, 5.0};
  BandCorners(p1, p2, c, 1.0);
  EXPECT_NEAR(Double2PointDistance(c[0], c[1]), 5.0, 1e-12);
  EXPECT_NEAR(Double2PointDistance(c[1], c[2]), 1.0, 1e-12);
  EXPECT_NEAR(Double2PointDistance(c[0], p1), 0.5, 1e-12);
  EXPECT_NEAR(Double2PointDistance(c[3], p1), 0.5, 1e-12);
  EXPECT_NEAR(Double2PointDistance(c[2], p2), 0.5, 1e-12);
  EXPECT_THROW(BandCorners(p1, p1, c, 1.0), EInvalidOp);
}

// ---------------------------------------------------------------------------------------------
// Circles

TEST(MathPack, CircleLineIntersection2) {
  TYmpyra K;
  CircleFromCentre({1.0, 2.0}, K, 5.0);
  EXPECT_EQ(K, (TYmpyra{1.0, -2.0, -4.0, -20.0}));
  Double2Point p1, p2;
  // y = 2 through the centre: solved for x.
  ASSERT_TRUE(CircleLineIntersection2(K, TSuora{0.0, -1.0, 2.0}, p1, p2));
  ExpectPoint(p1, 6.0, 2.0);
  ExpectPoint(p2, -4.0, 2.0);
  // x = 4: solved for y; 3-4-5 triangles.
  ASSERT_TRUE(CircleLineIntersection2(K, TSuora{-1.0, 0.0, 4.0}, p1, p2));
  ExpectPoint(p1, 4.0, 6.0);
  ExpectPoint(p2, 4.0, -2.0);
  // −7x − y + 34 = 0 (steep) meets it at (4, 6) and (5, −1).
  ASSERT_TRUE(CircleLineIntersection2(K, TSuora{-7.0, -1.0, 34.0}, p1, p2));
  ExpectPoint(p1, 4.0, 6.0, 1e-12);
  ExpectPoint(p2, 5.0, -1.0, 1e-12);
  // Every intersection lies on the circle.
  TSuora L;
  LineThroughPoints({-3.0, 0.5}, {7.0, 3.1}, L);
  ASSERT_TRUE(CircleLineIntersection2(K, L, p1, p2));
  EXPECT_NEAR(Double2PointDistance(p1, {1.0, 2.0}), 5.0, 1e-12);
  EXPECT_NEAR(Double2PointDistance(p2, {1.0, 2.0}), 5.0, 1e-12);
  EXPECT_NEAR(PointLineDistance(L, p1, true), 0.0, 1e-12);
  // A line that misses.
  EXPECT_FALSE(CircleLineIntersection2(K, TSuora{0.0, -1.0, 7.5}, p1, p2));

  Double2Point q1, q2;
  CircleLineIntersections(TSuora{-1.0, 0.0, 4.0}, {1.0, 2.0}, q1, q2, 5.0);
  ExpectPoint(q1, 4.0, 6.0);
  ExpectPoint(q2, 4.0, -2.0);
}

TEST(MathPack, SegmentCircleIntersection) {
  const Double2Point o{0.0, 0.0};
  Double2Point p;
  ASSERT_TRUE(SegmentCircleIntersection({0.0, 0.0}, {10.0, 0.0}, o, p, 3.0));
  ExpectPoint(p, 3.0, 0.0);
  // Through the circle: the nearer crossing to P1.
  ASSERT_TRUE(SegmentCircleIntersection({10.0, 0.0}, {-10.0, 0.0}, o, p, 3.0));
  ExpectPoint(p, 3.0, 0.0);
  ASSERT_TRUE(SegmentCircleIntersection({-1.0, -10.0}, {-1.0, 10.0}, o, p, std::sqrt(2.0)));
  ExpectPoint(p, -1.0, -1.0);
  TYmpyra K;
  CircleFromCentre(o, K, 3.0);
  ASSERT_TRUE(SegmentCircleIntersection({0.0, 10.0}, {0.0, 1.0}, K, p));
  ExpectPoint(p, 0.0, 3.0);
  // Wholly inside, wholly outside, ending on the circle, no length.
  EXPECT_FALSE(SegmentCircleIntersection({0.0, 0.0}, {2.0, 0.0}, o, p, 3.0));
  EXPECT_FALSE(SegmentCircleIntersection({4.0, 4.0}, {9.0, 4.0}, o, p, 3.0));
  EXPECT_FALSE(SegmentCircleIntersection({0.0, 0.0}, {3.0, 0.0}, o, p, 3.0));
  EXPECT_FALSE(SegmentCircleIntersection({3.0, 0.0}, {3.0, 0.0}, o, p, 3.0));
}

}  // namespace
}  // namespace korvalinjari

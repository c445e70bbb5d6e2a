// Numeric routines and plane geometry shared by the section engine, the calculation drivers,
// the material models, the sheet-pile profile geometry and the drawing surface.
//
// Every routine is a pure function of its arguments: nothing allocates, logs, shows a message
// or keeps state between calls. Angles are radians unless the name or the comment says degrees.
// Geometric operations come in a form on the records and, where useful, on plain coordinates;
// both forms compute the same thing.
//
// Errors: a floating-point operation that goes wrong (division by zero, the logarithm of a
// negative number, an overflow) raises EZeroDivide, EInvalidOp or EOverflow; no routine hands
// back a NaN or an infinity that it made itself. Integer results are range-checked
// (ERangeError). Where a routine catches a failure itself (FullArcTan, the rounding routines)
// its comment says what it returns instead.
//
// The small routines the section engine calls in its iteration loops (min/max, rounding,
// interpolation, search steps) are inline here.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

#include "Checked.h"
#include "Exceptions.h"

namespace korvalinjari {

// ---------------------------------------------------------------------------------------------
// Records

// A point of the plane.
struct Double2Point {
  double Xk = 0.0;
  double Yk = 0.0;
  friend constexpr bool operator==(const Double2Point&, const Double2Point&) = default;
};

// The straight line Ask·x + Bsk·y + Csk = 0.
struct TSuora {
  double Ask = 0.0;
  double Bsk = 0.0;
  double Csk = 0.0;
  friend constexpr bool operator==(const TSuora&, const TSuora&) = default;
};

// The circle Ayk·(x² + y²) + Byk·x + Cyk·y + Dyk = 0.
struct TYmpyra {
  double Ayk = 0.0;
  double Byk = 0.0;
  double Cyk = 0.0;
  double Dyk = 0.0;
  friend constexpr bool operator==(const TYmpyra&, const TYmpyra&) = default;
};

// The four corners of a band around a segment, in the order they run round it.
using TCornerPoints = std::array<Double2Point, 4>;

// ---------------------------------------------------------------------------------------------
// Constants

inline constexpr double Pi = 3.14159265358979323846;
inline constexpr double TwoPi = 6.28318530717958647692;
inline constexpr double HalfPi = 1.57079632679489661923;
inline constexpr double ThreeHalfPi = 4.71238898038468985769;
// Stand-in for "too large to matter" (tangent of a right angle, power overflow) and its
// reciprocal.
inline constexpr double OverflowValue = 1.7e38;
inline constexpr double OverflowReciprocal = 5.882352941176471e-39;
// A power whose logarithm exceeds this gives OverflowValue (or its reciprocal).
inline constexpr double ExpGuard = 88.0;
// e^88 (std::exp(ExpGuard)), the largest power that PowerXY gives as it is, and its reciprocal.
inline constexpr double ExpOfGuard = 0x1.f1056dc7bf22dp+126;
inline constexpr double ExpOfGuardReciprocal = 1.0 / ExpOfGuard;
// Line coefficients smaller than this are taken as exactly 0.
inline constexpr double LineCoefficientTolerance = 1e-10;
// A direction whose cosine is smaller than this is vertical.
inline constexpr double VerticalTolerance = 1e-7;
// How far from a segment an intersection point may lie and still count as on it.
inline constexpr double PointOnSegmentTolerance = 0.1;
// Distances up to this are zero (a point moved by less stays where it is).
inline constexpr double ZeroDistance = 0.0001;
// Two radii equal to this many decimals are equal.
inline constexpr int EqualRadiusDecimals = 5;
// The largest table the array routines accept.
inline constexpr std::size_t MaxTableEntries = 65536;

// ---------------------------------------------------------------------------------------------
// Floating-point error helpers (inline fast paths; the raising parts live in MathPack.cpp)

namespace mathpack_detail {
[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseZeroDivide();
[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseInvalidOp(const char* message);
// Raises the error that a result that is no finite number stands for: EInvalidOp for a NaN,
// EOverflow for an infinity.
[[noreturn]] void RaiseNotFinite(long double v);
// The error of a division a / b whose quotient is no finite number.
[[noreturn]] void RaiseDivision(long double a, long double b);

inline double Finite(double v) {
  if (!std::isfinite(v)) [[unlikely]]
    RaiseNotFinite(v);
  return v;
}
// a / b, raising where a floating-point unit with unmasked exceptions would.
inline double Div(double a, double b) {
  if (b == 0.0) [[unlikely]]
    RaiseDivision(a, b);
  const double q = a / b;
  if (!std::isfinite(q)) [[unlikely]]
    RaiseDivision(a, b);
  return q;
}
// An extended-precision intermediate stored as a double: too large a value overflows.
inline double ToDouble(long double v) {
  if (!(std::fabs(v) <= static_cast<long double>(1.7976931348623157e308))) [[unlikely]] {
    if (std::isnan(v)) RaiseInvalidOp();
    RaiseOverflow();
  }
  return static_cast<double>(v);
}
}  // namespace mathpack_detail

// ---------------------------------------------------------------------------------------------
// Angles

inline double RadToDeg(double x) {
  return x * 180.0 / Pi;
}
// Exactly 180 gives exactly π.
inline double DegToRad(double x) {
  return x == 180.0 ? Pi : x * Pi / 180.0;
}
// sin x / cos x; the angle exactly π/2 gives OverflowValue.
double TanSafe(double x);
// Direction of the vector (dx, dy) in [0, 2π). A vertical vector (dx = 0, also the null
// vector) gives π/2 upwards and 3π/2 downwards; so does a vector too steep for dy/dx.
double FullArcTan(double dx, double dy);
// Quadrant 1 to 4 of an angle of 0 upwards (90° itself is quadrant 1, 90.01° quadrant 2).
// A negative angle gives the quadrant of the same direction.
int AngleQuadrant(double x);
// Brought into 0..2π by at most one turn.
inline double NormalizeAngle(double x) {
  if (x < 0.0) return x + TwoPi;
  if (x > TwoPi) return x - TwoPi;
  return x;
}
// Direction from P1 to P2 in degrees, [0, 360).
double SegmentAngle(const Double2Point& P1, const Double2Point& P2);
// Inclination of a line in degrees, (−90, 90); 90 for a vertical line (Bsk = 0). A line too
// steep for −Ask/Bsk gives ±90.
double LineAngle(const TSuora& L);

// ---------------------------------------------------------------------------------------------
// Powers, logarithms, polynomials

// xⁿ by repeated squaring; n = 0 gives 1, n < 0 gives 1/x^(−n).
double IntegerPower(double x, int32_t n);
// xʸ. y = 0 gives 1; x = 0 gives 0 otherwise. When ln|x|·|y| exceeds ExpGuard the result is
// OverflowValue for y > 0 and OverflowReciprocal for y < 0, whatever the sign of x. Below
// that guard a negative x needs an integer y (raises EInvalidOp otherwise).
namespace mathpack_detail {
double PowerXYGeneral(double x, double y);
}  // namespace mathpack_detail
// The concrete laws take a power for every element of every integration, so the usual case (a
// positive finite base and a finite exponent other than 0) is inline: the library's pow, which
// is exact for exact results and within half a unit in the last place otherwise, and the guard
// on ln x·|y| read off the power itself (x^|y| > e^88 exactly when ln x·|y| > 88).
inline double PowerXY(double x, double y) {
  if (x > 0.0 && x <= std::numeric_limits<double>::max() && y != 0.0 &&
      std::fabs(y) <= std::numeric_limits<double>::max()) {
    const double p = std::pow(x, y);
    if (y > 0.0 ? p > ExpOfGuard : p < ExpOfGuardReciprocal)
      return y > 0.0 ? OverflowValue : OverflowReciprocal;
    if (std::isinf(p)) mathpack_detail::RaiseOverflow();  // beyond the double range below the guard
    return p;
  }
  return mathpack_detail::PowerXYGeneral(x, y);
}
double LogBase(double x, double b);
double Log10Real(double x);
// Log10Real truncated towards zero (IntLog10(999) = 2, IntLog10(0.5) = 0).
int32_t IntLog10(double x);
// c[0]·xⁿ + c[1]·xⁿ⁻¹ + ... + c[n]: the coefficients run from the highest power down, powers
// by PowerXY. c must hold at least n + 1 coefficients.
double PolynomialValue(std::span<const double> c, int32_t n, double x);
// Roots of a·x² + b·x + c = 0: 0 with r1 = (√d − b)/(2a) and r2 = (−b − √d)/(2a); −1 when the
// discriminant is negative (r1 and r2 untouched).
int QuadraticRoots(double a, double b, double c, double& r1, double& r2);

// ---------------------------------------------------------------------------------------------
// Minimum, maximum, exchange, sign. On ties the second argument wins, and in the array folds
// an equal later element replaces the earlier one.

inline int32_t MaxInteger(int32_t a, int32_t b) {
  return a > b ? a : b;
}
inline int32_t MinInteger(int32_t a, int32_t b) {
  return a < b ? a : b;
}
inline double MaxReal(double a, double b) {
  return b >= a ? b : a;
}
inline double MinReal(double a, double b) {
  return b > a ? a : b;
}
inline double MinAbsReal(double a, double b) {
  return std::fabs(b) > std::fabs(a) ? a : b;
}
// The folds raise ERangeError for an empty array; MaxRealArray also for more than
// MaxTableEntries elements.
double MaxRealArray(std::span<const double> a);
double MinRealArray(std::span<const double> a);
double MinAbsRealArray(std::span<const double> a);

inline void ExchangeIntegers(int32_t& a, int32_t& b) {
  const int32_t t = a;
  a = b;
  b = t;
}
inline void ExchangeReals(double& a, double& b) {
  const double t = a;
  a = b;
  b = t;
}
inline void ExchangePoints(Double2Point& a, Double2Point& b) {
  const Double2Point t = a;
  a = b;
  b = t;
}
// 1 for x ≥ 0 (also for 0), else −1.
inline int32_t SignOf(double x) {
  return x >= 0.0 ? 1 : -1;
}
// The next index of a cycle first..last: i + 1, or first after last.
inline int32_t CycleIndex(int32_t i, int32_t first, int32_t last) {
  const int32_t next = CheckedAdd(i, int32_t{1});
  return next > last ? first : next;
}

// ---------------------------------------------------------------------------------------------
// Rounding and comparison

namespace mathpack_detail {
inline constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// 10ⁿ as IntegerPower gives it (the table holds the exactly representable ones).
inline double DecimalScale(int n) {
  if (n >= 0 && n <= 22) return kPow10[n];
  return IntegerPower(10.0, n);
}
inline constexpr long double kInt64Limit = 9223372036854775808.0L;  // 2^63
// r rounded already; false when it does not fit a 64-bit integer (or is no number).
inline bool FitsInt64(long double r) {
  return r >= -kInt64Limit && r < kInt64Limit;
}
// Whether the rounding of x·10ⁿ can be taken in doubles with the same result as in extended
// precision: 10ⁿ of 0 to 4 decimals, whose product with any double the extended precision holds
// exactly, and a product below 2⁵² (no number is).
inline bool ExactInDoubles(int32_t n, double x, double p) {
  return n >= 0 && n <= 4 && std::fabs(x * p) < 0x1p52;
}
}  // namespace mathpack_detail

// x rounded to n decimals, halves to the even neighbour: 2.5 → 2, 3.5 → 4 at 0 decimals. The
// scaling x·10ⁿ is held in extended precision, so the decision follows the binary value of x
// (0.35 → 0.3 at 1 decimal, as 0.35 is stored a little below). A negative n rounds to tens,
// hundreds ... When x·10ⁿ is too large for a 64-bit integer (or no number) x comes back
// unchanged.
inline double RoundToDecimals(int32_t n, double x) {
  const double p = mathpack_detail::DecimalScale(n);
  if (p == 0.0) [[unlikely]]
    return x;
  if (mathpack_detail::ExactInDoubles(n, x, p)) {
    // The product x·10ⁿ is q + e exactly. Only where q is a half does e decide, as the exact
    // product does: elsewhere no half lies between q and the product (it would be nearer).
    const double q = x * p, e = std::fma(x, p, -q);
    double r = std::nearbyint(q);
    if (std::fabs(q - std::trunc(q)) == 0.5 && e != 0.0) r = e > 0.0 ? q + 0.5 : q - 0.5;
    return static_cast<double>(static_cast<int64_t>(r)) / p;
  }
  const long double r = std::nearbyint(static_cast<long double>(x) * p);
  if (!mathpack_detail::FitsInt64(r)) [[unlikely]]
    return x;
  return static_cast<double>(static_cast<int64_t>(r)) / p;
}
// The same with truncation towards zero.
inline double TruncToDecimals(int32_t n, double x) {
  const double p = mathpack_detail::DecimalScale(n);
  if (p == 0.0) [[unlikely]]
    return x;
  if (mathpack_detail::ExactInDoubles(n, x, p)) {
    // Only a whole q can have a product just inside it, towards zero (see RoundToDecimals).
    const double q = x * p, e = std::fma(x, p, -q);
    double r = std::trunc(q);
    if (r == q && (q > 0.0 ? e < 0.0 : e > 0.0)) r = q > 0.0 ? q - 1.0 : q + 1.0;
    return static_cast<double>(static_cast<int64_t>(r)) / p;
  }
  const long double r = std::trunc(static_cast<long double>(x) * p);
  if (!mathpack_detail::FitsInt64(r)) [[unlikely]]
    return x;
  return static_cast<double>(static_cast<int64_t>(r)) / p;
}
// a − b rounded to n decimals: 0 when it is 0, 1 when positive, 2 when negative.
inline int CompareRounded(int32_t n, double a, double b) {
  const double d = RoundToDecimals(n, a - b);
  if (d == 0.0) return 0;
  if (d > 0.0) return 1;
  if (d < 0.0) return 2;
  mathpack_detail::RaiseInvalidOp();
}

// ---------------------------------------------------------------------------------------------
// Search steps and interpolation

// One step of the search for the argument at which a value reaches a target. The caller keeps
// lastDir (start 0), dir (start: its first guess of the direction, ±1) and step (start: its
// first step) between calls and moves its unknown by step after every call that does not
// return 0.
// - In mode 1 the search has converged, and 0 comes back with nothing changed, when
//   value − target is 0 at `decimals` decimals.
// - dir becomes −1 when value − target (at `decimals` decimals) is ≥ 0, else +1.
// - When the residual changed sign since the previous step the step turns back and shrinks to
//   a third; on the first step, when the first guess pointed the wrong way, it only turns.
// - When |step| < tolerance, dir becomes 0 (converged).
// Returns dir.
inline int32_t ZeroSearchStep(int32_t mode, int32_t decimals, int32_t& lastDir, double value,
                              double target, double tolerance, int32_t& dir, double& step) {
  const double residual = RoundToDecimals(decimals, value - target);
  if (std::isnan(residual)) [[unlikely]]
    mathpack_detail::RaiseInvalidOp();
  if (mode == 1 && residual == 0.0) return 0;
  const int32_t previous = (lastDir == 1 || lastDir == -1) ? dir : 0;
  lastDir = dir;
  dir = residual >= 0.0 ? -1 : 1;
  const bool turned = (previous > 0 && dir < 0) || (previous < 0 && dir > 0);
  if (turned) {
    step = -step / 3.0;
  } else if (previous == 0 && ((lastDir > 0 && dir < 0) || (lastDir < 0 && dir > 0))) {
    step = -step;
  }
  if (std::fabs(step) < tolerance) dir = 0;
  return dir;
}

// One step of the search for a maximum (mode 1) or a minimum (mode −1; any other mode searches
// a maximum). x is the argument just evaluated and value its function value, best the best
// value so far. An improvement (equal counts) makes x the best argument and keeps the step;
// a worse value after the step jumped over the best argument, or right after it, turns the
// step back and shrinks it to a third. xPrev becomes x. Returns 0 when |step| < tolerance
// (converged), else 10.
inline int32_t MaxMinSearchStep(int32_t mode, double x, double& xPrev, double value, double best,
                                double tolerance, double& xBest, double& step) {
  const double diff = value - best;
  if (std::isnan(diff)) [[unlikely]]
    mathpack_detail::RaiseInvalidOp();
  const bool worse = mode == -1 ? diff > 0.0 : diff < 0.0;
  if (!worse) {
    xBest = x;
  } else if ((x - xBest) * (xPrev - xBest) < 0.0 || xPrev == xBest) {
    step = -step / 3.0;
  }
  xPrev = x;
  return std::fabs(step) < tolerance ? 0 : 10;
}

// Linear interpolation between (x1, y1) and (x2, y2), clamped: inside the closed range of x1
// and x2 the straight line (y1 when x1 = x2), outside it the ordinate of the nearer end, with
// `outside` set.
inline double InterpolateClampedFlag(double x1, double y1, double x2, double y2, double x,
                                     bool& outside) {
  outside = false;
  if (MinReal(x1, x2) <= x && x <= MaxReal(x1, x2)) {
    if (x1 == x2) return y1;
    return mathpack_detail::Finite(y1 + (y2 - y1) / (x2 - x1) * (x - x1));
  }
  outside = true;
  if (x1 < x2) {
    if (x < x1) return y1;
    if (x > x2) return y2;
  } else {
    if (x < x2) return y2;
    if (x > x1) return y1;
  }
  mathpack_detail::RaiseInvalidOp();  // x is no number
}
inline double InterpolateClamped(double x1, double y1, double x2, double y2, double x) {
  bool outside;
  return InterpolateClampedFlag(x1, y1, x2, y2, x, outside);
}
// The straight line through (x1, y1) and (x2, y2) at x (y1 when x1 = x2). Meant for x within
// the range of x1 and x2; outside it the line is extended.
inline double InterpolateLinear(double x1, double y1, double x2, double y2, double x) {
  if (x1 == x2) return y1;
  return mathpack_detail::Finite(y1 + (y2 - y1) * (x - x1) / (x2 - x1));
}
// Piecewise linear interpolation over a table with ascending abscissae: below the first
// abscissa (or for an x that is no number) the first ordinate, above the last the last one.
// xs and ys must have the same length, 1 to MaxTableEntries entries (ERangeError otherwise).
double InterpolateTable(std::span<const double> xs, std::span<const double> ys, double x);

// ---------------------------------------------------------------------------------------------
// Circles and annuli (R the outer and r the inner radius, alpha the angle of a sector)

inline double TwoPiTimes(double x) {
  return TwoPi * x;
}
inline double AnnulusArea(double R, double r) {
  return Pi * (R * R - r * r);
}
inline double AnnularSectorArea(double R, double r, double alpha) {
  return (R * R - r * r) * alpha / 2.0;
}
// Distance of the centroid of an annular sector from the centre; 0 when R − r is 0 at
// EqualRadiusDecimals decimals.
double AnnularSectorCentroid(double R, double r, double alpha);

// ---------------------------------------------------------------------------------------------
// Points

inline void SetDouble2Point(Double2Point& P, double x, double y) {
  P.Xk = x;
  P.Yk = y;
}
double PointDistance(double x1, double y1, double x2, double y2);
double Double2PointDistance(const Double2Point& P1, const Double2Point& P2);
void MidPoint(const Double2Point& P1, const Double2Point& P2, Double2Point& M);
// The point at distance |d| from (x1, y1) on the line through (x2, y2), on (x2, y2)'s side
// (beyond it when |d| is longer than the segment). A distance of at most ZeroDistance/2 gives
// (x1, y1). Two points that do not fix a direction (closer than LineCoefficientTolerance in
// both coordinates) raise EInvalidOp for any other distance.
void PointTowardsXY(double x1, double y1, double x2, double y2, double d, Double2Point& P);
void PointTowards(const Double2Point& A, const Double2Point& B, Double2Point& P, double d);
// The segment P1-P2 lengthened beyond P2 by d (shortened for d < 0); P2 itself for d = 0.
void ExtendSegment(const Double2Point& P1, const Double2Point& P2, Double2Point& P, double d);
// True when Q lies within tol of the line through P1 and P2 and strictly closer than |P1P2|
// to both ends (so the end points themselves are not on the segment).
bool IsPointOnSegment(const Double2Point& Q, const Double2Point& P1, const Double2Point& P2,
                      double tol);
// P turned about C by alpha radians (counter-clockwise for alpha > 0, y upwards).
void RotatePoint(const Double2Point& P, const Double2Point& C, Double2Point& Q, double alpha);

// ---------------------------------------------------------------------------------------------
// Lines

// The line through two points: Ask = y2 − y1, Bsk = x1 − x2 (each exactly 0 when smaller than
// LineCoefficientTolerance), Csk = x1·(y1 − y2) − y1·(x1 − x2).
void LineThroughPointsXY(double x1, double y1, double x2, double y2, double& Ask, double& Bsk,
                         double& Csk);
void SetLineThroughPoints(TSuora& L, double x1, double y1, double x2, double y2);
void LineThroughPoints(const Double2Point& P1, const Double2Point& P2, TSuora& L);
// The line through (x0, y0) at phi degrees; vertical (−1, 0, x0) when |cos phi| is below
// VerticalTolerance, else (−tan phi, 1, tan phi·x0 − y0).
void LineAtAngleXY(double x0, double y0, double phi, double& Ask, double& Bsk, double& Csk);
void LineAtAngle(const Double2Point& P, TSuora& L, double phi);
// Signed distance of P from L (positive on the side Ask·x + Bsk·y + Csk > 0).
double PointLineDistance(const TSuora& L, const Double2Point& P, bool absolute);
// The line through P perpendicular to L: (−Bsk, Ask, Bsk·x − Ask·y).
void PerpendicularLine(const TSuora& L, const Double2Point& P, TSuora& L2);
// The two lines parallel to L at distance d on either side. For a vertical line (Bsk = 0) the
// sides follow the sign of Ask, so L1 lies on the other side than for the other directions.
void ParallelLines(const TSuora& L, TSuora& L1, TSuora& L2, double d);
// The intersection (x, y) of two lines; false, with x and y untouched, for parallel lines.
bool LineIntersection(double A1, double B1, double C1, double A2, double B2, double C2, double& x,
                      double& y);
// The foot of the perpendicular from P onto L; false when there is none.
bool PerpendicularFoot(const TSuora& L, const Double2Point& P, Double2Point& F);
// The rectangle of width w centred on the segment P1-P2, corners in the order: P1 on one side,
// P2 on that side, P2 on the other side, P1 on the other side. w = 0 gives P1, P2, P2, P1.
// A segment without length raises EInvalidOp for w ≠ 0.
void BandCorners(const Double2Point& P1, const Double2Point& P2, TCornerPoints& corners, double w);

// ---------------------------------------------------------------------------------------------
// Circles

void CircleFromCentre(const Double2Point& C, TYmpyra& K, double r);
// The two intersection points of a circle and a line; false when they do not meet (P1 and P2
// are then not to be used).
bool CircleLineIntersection2(const TYmpyra& K, const TSuora& L, Double2Point& P1, Double2Point& P2);
// The same for the circle of centre C and radius r, for a line known to meet it (P1 and P2 are
// left untouched when it does not).
void CircleLineIntersections(const TSuora& L, const Double2Point& C, Double2Point& P1,
                             Double2Point& P2, double r);
// The point where the segment P1-P2 meets the circle (within PointOnSegmentTolerance of the
// segment, end points excluded); the one nearer P1 when it meets it twice. False when it
// does not meet it.
bool SegmentCircleIntersection(const Double2Point& P1, const Double2Point& P2,
                               const Double2Point& C, Double2Point& P, double r);
bool SegmentCircleIntersection(const Double2Point& P1, const Double2Point& P2, const TYmpyra& K,
                               Double2Point& P);

}  // namespace korvalinjari

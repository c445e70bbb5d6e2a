#include "MathPack.h"

#include <cmath>

namespace korvalinjari {

namespace mathpack_detail {

void RaiseInvalidOp() {
  throw EInvalidOp("Invalid floating point operation");
}
void RaiseInvalidOp(const char* message) {
  throw EInvalidOp(message);
}
void RaiseZeroDivide() {
  throw EZeroDivide("Floating point division by zero");
}
void RaiseOverflow() {
  throw EOverflow("Floating point overflow");
}

// Call it only with a value already known not to be finite: whatever is not a NaN is reported as
// an overflow.
void RaiseNotFinite(long double v) {
  if (std::isnan(v)) RaiseInvalidOp();
  RaiseOverflow();
}

// The order of the tests decides the error: 0/0 is invalid, 5/0 a division by zero, ∞/∞ invalid,
// and what remains, such as 1e300/1e-300, an overflow. It raises for good operands too, so test
// the quotient first.
void RaiseDivision(long double a, long double b) {
  if (std::isnan(a) || std::isnan(b)) RaiseInvalidOp();
  if (b == 0.0L) {
    if (a == 0.0L) RaiseInvalidOp();
    RaiseZeroDivide();
  }
  if (std::isinf(a) && std::isinf(b)) RaiseInvalidOp();
  RaiseOverflow();
}

}  // namespace mathpack_detail

namespace {

using mathpack_detail::Div;
using mathpack_detail::Finite;
using mathpack_detail::RaiseInvalidOp;
using mathpack_detail::ToDouble;

// Natural logarithm in extended precision; 0 and negative numbers raise as the floating-point
// unit does.
long double Ln(double x) {
  // A negative zero is not below 0.0, so it passes this test and raises as a division by zero on
  // the next line.
  if (std::isnan(x) || x < 0.0) RaiseInvalidOp();
  if (x == 0.0) mathpack_detail::RaiseZeroDivide();
  return std::log(static_cast<long double>(x));
}

long double Quotient(long double a, long double b) {
  if (b == 0.0L) mathpack_detail::RaiseDivision(a, b);
  return a / b;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Angles

double TanSafe(double x) {
  // Only this one double is caught. Its cosine is not exactly 0 but about 6e-17, so the division
  // would otherwise give roughly 1.6e16.
  if (x == HalfPi) return OverflowValue;
  return Finite(std::sin(x) / std::cos(x));
}

double FullArcTan(double dx, double dy) {
  if (std::isnan(dx) || std::isnan(dy)) RaiseInvalidOp();
  const double vertical = dy >= 0.0 ? HalfPi : ThreeHalfPi;
  if (dx == 0.0) return vertical;
  const double q = std::fabs(dy / dx);
  // A quotient that overflows (or ∞/∞) is a vertical vector as well.
  if (!std::isfinite(q)) return vertical;
  // Only the acute angle comes from atan; the signs then place it. With |dy/dx| = 1, t is π/4, and
  // (1, 1) gives π/4, (-1, 1) 3π/4, (-1, -1) 5π/4 and (1, -1) 7π/4.
  const double t = std::atan(q);
  if (dx > 0.0) return dy >= 0.0 ? t : TwoPi - t;
  return dy >= 0.0 ? Pi - t : Pi + t;
}

int AngleQuadrant(double x) {
  // Hundredths of a degree, so that 90° itself stays in the first quadrant.
  int64_t v = RoundHalfEven(RadToDeg(x) * 100.0);
  if (v < 0) {
    // The remainder keeps the sign of v, hence the extra turn below: -90° is -9000, becomes 27000
    // and lands in quadrant 3.
    v %= 36000;
    if (v < 0) v += 36000;
  }
  if (v <= 9000) return 1;
  if (v <= 18000) return 2;
  if (v <= 27000) return 3;
  return 4;
}

double SegmentAngle(const Double2Point& P1, const Double2Point& P2) {
  // Coincident points give 90, the answer of FullArcTan for the null vector.
  return RadToDeg(FullArcTan(P2.Xk - P1.Xk, P2.Yk - P1.Yk));
}

double LineAngle(const TSuora& L) {
  if (L.Bsk == 0.0) return 90.0;
  const double q = -L.Ask / L.Bsk;  // ±∞ for a line too steep to tell from vertical: ±90°
  if (std::isnan(q)) RaiseInvalidOp();
  return RadToDeg(std::atan(q));
}

// ---------------------------------------------------------------------------------------------
// Powers, logarithms, polynomials

double IntegerPower(double x, int32_t n) {
  long double base = x;
  long double r = 1.0L;
  // Widened before negating, because the negative of the smallest int32_t, 2147483648, does not
  // fit in an int32_t.
  uint32_t m = n < 0 ? static_cast<uint32_t>(-static_cast<int64_t>(n)) : static_cast<uint32_t>(n);
  while (m != 0) {
    // Each set bit of the exponent multiplies in the matching square: 13 is binary 1101, so r
    // collects x, x⁴ and x⁸.
    if (m & 1u) r *= base;
    m >>= 1;
    if (m != 0) base *= base;
  }
  if (n < 0) {
    if (r == 0.0L) {
      // 0 to a negative power divides by zero; a power too small for the extended range
      // stands for a reciprocal too large for any range.
      if (x == 0.0) mathpack_detail::RaiseZeroDivide();
      mathpack_detail::RaiseOverflow();
    }
    // A power that grew to infinity ends as 0 here without raising. The rounding routines rely on
    // that: they test the scale from DecimalScale for 0 before dividing by it.
    r = 1.0L / r;
  }
  return ToDouble(r);
}

namespace mathpack_detail {

double PowerXYGeneral(double x, double y) {
  if (std::isnan(x) || std::isnan(y)) RaiseInvalidOp();
  // Tested before the zero base, so that 0 to the power 0 is 1. A zero base with a negative
  // exponent gives 0 on the next line, whereas IntegerPower raises for it.
  if (y == 0.0) return 1.0;
  if (x == 0.0) return 0.0;
  // The overflow guard comes first, also for a negative number: only below it does a negative
  // number to a fractional power raise.
  const bool negativeToFraction = x < 0.0 && Frac(y) != 0.0;
  if (std::isfinite(x) && std::isfinite(y)) {
    // The library's pow, with the guard read off the power itself as in PowerXY.
    const double p = std::pow(std::fabs(x), y);
    // ExpOfGuard is about 1.65e38, so (-10)^50.5 returns OverflowValue although its exponent is
    // fractional, while (-10)^0.5 gets past the guard and raises below.
    if (y > 0.0 ? p > ExpOfGuard : p < ExpOfGuardReciprocal)
      return y > 0.0 ? OverflowValue : OverflowReciprocal;
    if (negativeToFraction) RaiseInvalidOp();
    if (std::isinf(p)) mathpack_detail::RaiseOverflow();  // beyond the double range below the guard
    // The exponent is whole by now, so halving shows its parity: 3 leaves a fraction of 0.5 and is
    // odd, 4 leaves none.
    if (x < 0.0 && Frac(y / 2.0) != 0.0) return -p;       // odd power of a negative number
    return p;
  }
  // From here on at least one argument is infinite. An infinite base exceeds the guard for any
  // exponent that gets this far.
  const long double lnx = std::log(std::fabs(static_cast<long double>(x)));
  const long double t = lnx * std::fabs(static_cast<long double>(y));
  if (std::isnan(t)) RaiseInvalidOp();  // |x| = 1 with an infinite y
  if (t > ExpGuard) return y > 0.0 ? OverflowValue : OverflowReciprocal;
  if (negativeToFraction) RaiseInvalidOp();
  const long double e = std::exp(static_cast<long double>(y) * lnx);
  if (x < 0.0 && Frac(y / 2.0) != 0.0) return ToDouble(-e);  // odd power
  return ToDouble(e);
}

}  // namespace mathpack_detail

double LogBase(double x, double b) {
  return ToDouble(Quotient(Ln(x), Ln(b)));
}

double Log10Real(double x) {
  // The division runs in extended precision before rounding to double, which matters to IntLog10:
  // a quotient a hair below 3 for x = 1000 would be truncated to 2.
  return ToDouble(Quotient(Ln(x), std::log(10.0L)));
}

int32_t IntLog10(double x) {
  return TruncToInt(Log10Real(x));
}

double PolynomialValue(std::span<const double> c, int32_t n, double x) {
  // A negative n passes when c is not empty; the loop then does not run and the sum is 0.
  if (c.empty() || (n >= 0 && static_cast<std::size_t>(n) >= c.size())) RaiseRangeError();
  long double sum = 0.0L;
  // The power i pairs with c[n - i]: for c = {3, 2, 1}, n = 2 and x = 2 the sum is 3·4 + 2·2 + 1 =
  // 17. At x = 0 the constant term survives because PowerXY gives 1 for exponent 0.
  for (int32_t i = n; i >= 0; --i)
    sum += static_cast<long double>(PowerXY(x, i)) * c[static_cast<std::size_t>(n - i)];
  return ToDouble(sum);
}

int QuadraticRoots(double a, double b, double c, double& r1, double& r2) {
  const long double lb = b;
  const long double d = lb * lb - 4.0L * a * c;
  // A NaN would slip through the sign test below, since it compares false with everything.
  if (std::isnan(d)) RaiseInvalidOp();
  if (d < 0.0L) return -1;
  const long double s = std::sqrt(d);
  const long double twoA = 2.0L * a;
  // Both roots are finished before either is stored, so a raise (a = 0, for instance) leaves r1
  // and r2 alone. For x² - 3x + 2 they are 2 and 1; with a negative a the smaller root comes
  // first.
  const double x1 = ToDouble(Quotient(s - lb, twoA));
  const double x2 = ToDouble(Quotient(-lb - s, twoA));
  r1 = x1;
  r2 = x2;
  return 0;
}

// ---------------------------------------------------------------------------------------------
// Minimum and maximum of arrays

double MaxRealArray(std::span<const double> a) {
  if (a.empty() || a.size() > MaxTableEntries) RaiseRangeError();
  double r = a[0];
  for (const double v : a)
    r = MaxReal(r, v);
  return r;
}

double MinRealArray(std::span<const double> a) {
  if (a.empty()) RaiseRangeError();
  double r = a[0];
  for (const double v : a)
    r = MinReal(r, v);
  return r;
}

// Compares magnitudes but returns the element with its sign: {-3, 2, -1} gives -1.
double MinAbsRealArray(std::span<const double> a) {
  if (a.empty()) RaiseRangeError();
  double r = a[0];
  for (const double v : a)
    r = MinAbsReal(r, v);
  return r;
}

// ---------------------------------------------------------------------------------------------
// Interpolation

double InterpolateTable(std::span<const double> xs, std::span<const double> ys, double x) {
  if (xs.empty() || xs.size() > MaxTableEntries || ys.size() != xs.size()) RaiseRangeError();
  const std::size_t last = xs.size() - 1;
  // Written as a negation so that a NaN also takes this exit.
  if (!(x >= xs[0])) return ys[0];
  if (x > xs[last]) return ys[last];
  for (std::size_t i = 1; i <= last; ++i) {
    // The first abscissa strictly above x ends the interval. With a repeated abscissa, as in {0,
    // 1, 1, 2}, x = 1 therefore uses the interval from the second 1 and gets the ordinate after
    // the jump.
    if (xs[i] > x) return InterpolateClamped(xs[i - 1], ys[i - 1], xs[i], ys[i], x);
  }
  // Reached when x equals the last abscissa, as no entry is greater.
  return ys[last];
}

// ---------------------------------------------------------------------------------------------
// Circles and annuli

double AnnularSectorCentroid(double R, double r, double alpha) {
  // Keeps nearly equal radii away from the division by R² - r², which would be 0/0 for equal ones.
  if (RoundToDecimals(EqualRadiusDecimals, R - r) == 0.0) return 0.0;
  const double cubes = PowerXY(R, 3.0) - PowerXY(r, 3.0);
  // This is 4(R³ - r³)·sin(α/2) / (3α(R² - r²)), about 0.99 for R = 2, r = 1 and α = π. An alpha
  // of 0 raises through the inner Div.
  return Finite(Div(Div(cubes * 4.0, 3.0 * alpha), R * R - r * r) * std::sin(alpha / 2.0));
}

// ---------------------------------------------------------------------------------------------
// Points

double PointDistance(double x1, double y1, double x2, double y2) {
  const double dx = x1 - x2;
  const double dy = y1 - y2;
  return Finite(std::sqrt(dx * dx + dy * dy));
}

double Double2PointDistance(const Double2Point& P1, const Double2Point& P2) {
  return PointDistance(P1.Xk, P1.Yk, P2.Xk, P2.Yk);
}

void MidPoint(const Double2Point& P1, const Double2Point& P2, Double2Point& M) {
  const Double2Point m{(P1.Xk + P2.Xk) / 2.0, (P1.Yk + P2.Yk) / 2.0};
  M = m;
}

void PointTowardsXY(double x1, double y1, double x2, double y2, double d, Double2Point& P) {
  if (std::isnan(d)) RaiseInvalidOp();
  // A distance that is 0 to four decimals leaves the point where it is.
  if (std::fabs(static_cast<long double>(d) * 10000.0L) <= 0.5L) {
    P = Double2Point{x1, y1};
    return;
  }
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  if (std::fabs(dx) < LineCoefficientTolerance && std::fabs(dy) < LineCoefficientTolerance)
    RaiseInvalidOp("PointTowards: the two points give no direction");
  // Of the two points at distance |d| on the line, the one on the second point's side.
  const double s = std::fabs(d) / std::sqrt(dx * dx + dy * dy);
  // s is the distance as a multiple of the segment: from (0, 0) towards (3, 4) with d = 10 it is
  // 10/5 = 2, giving (6, 8).
  const Double2Point p{Finite(x1 + dx * s), Finite(y1 + dy * s)};
  P = p;
}

void PointTowards(const Double2Point& A, const Double2Point& B, Double2Point& P, double d) {
  PointTowardsXY(A.Xk, A.Yk, B.Xk, B.Yk, d, P);
}

void ExtendSegment(const Double2Point& P1, const Double2Point& P2, Double2Point& P, double d) {
  if (d == 0.0) {
    P = P2;
    return;
  }
  // PointTowards measures from P1, so it needs the whole new length: for (0, 0) to (3, 4) and d =
  // 5 that is 10.
  PointTowards(P1, P2, P, d + Double2PointDistance(P1, P2));
}

bool IsPointOnSegment(const Double2Point& Q, const Double2Point& P1, const Double2Point& P2,
                      double tol) {
  const double length = Double2PointDistance(P1, P2);
  // The two distances confine Q to the overlap of two discs around the end points, which is wide
  // in the middle; the offset from the line, taken below, narrows it to a strip.
  if (!(Double2PointDistance(Q, P1) < length && Double2PointDistance(Q, P2) < length)) return false;
  TSuora L;
  LineThroughPoints(P1, P2, L);
  const double norm = std::sqrt(L.Ask * L.Ask + L.Bsk * L.Bsk);
  // A segment too short to give its line coefficients: Q is as far from it as from P1.
  const double offset = norm == 0.0 ? Double2PointDistance(Q, P1)
                                    : std::fabs(L.Ask * Q.Xk + L.Bsk * Q.Yk + L.Csk) / norm;
  return offset <= tol;
}

void RotatePoint(const Double2Point& P, const Double2Point& C, Double2Point& Q, double alpha) {
  if (alpha == 0.0) {
    Q = P;
    return;
  }
  const double r = Double2PointDistance(P, C);
  // When P is C the direction is arbitrary, but r is 0 and the result is still C.
  const double theta = FullArcTan(P.Xk - C.Xk, P.Yk - C.Yk) + alpha;
  const Double2Point q{Finite(C.Xk + r * std::cos(theta)), Finite(C.Yk + r * std::sin(theta))};
  Q = q;
}

// ---------------------------------------------------------------------------------------------
// Lines

void LineThroughPointsXY(double x1, double y1, double x2, double y2, double& Ask, double& Bsk,
                         double& Csk) {
  const double a = y2 - y1;
  const double b = x1 - x2;
  const double c = Finite(x1 * (y1 - y2) - y1 * (x1 - x2));
  // Snapping to exact 0 is what lets LineAngle, ParallelLines and LineIntersection recognise a
  // vertical line with a plain comparison.
  Ask = std::fabs(a) < LineCoefficientTolerance ? 0.0 : a;
  Bsk = std::fabs(b) < LineCoefficientTolerance ? 0.0 : b;
  Csk = c;
}

void SetLineThroughPoints(TSuora& L, double x1, double y1, double x2, double y2) {
  LineThroughPointsXY(x1, y1, x2, y2, L.Ask, L.Bsk, L.Csk);
}

void LineThroughPoints(const Double2Point& P1, const Double2Point& P2, TSuora& L) {
  TSuora l;
  LineThroughPointsXY(P1.Xk, P1.Yk, P2.Xk, P2.Yk, l.Ask, l.Bsk, l.Csk);
  L = l;
}

void LineAtAngleXY(double x0, double y0, double phi, double& Ask, double& Bsk, double& Csk) {
  const double rad = DegToRad(phi);
  const double c = std::cos(rad);
  if (std::fabs(c) < VerticalTolerance) {
    Ask = -1.0;
    Bsk = 0.0;
    Csk = x0;
    return;
  }
  const double a = Finite(-(std::sin(rad) / c));
  Ask = a;
  Bsk = 1.0;
  Csk = Finite(-a * x0 - y0);
}

void LineAtAngle(const Double2Point& P, TSuora& L, double phi) {
  // LineAtAngleXY stores Ask and Bsk before its last overflow check; the local keeps L whole if
  // that check raises.
  TSuora l;
  LineAtAngleXY(P.Xk, P.Yk, phi, l.Ask, l.Bsk, l.Csk);
  L = l;
}

double PointLineDistance(const TSuora& L, const Double2Point& P, bool absolute) {
  // The sign depends on the direction of the line: through (0, 0) and (4, 0) the coefficients are
  // (0, -4, 0), so (1, 3) gives -3, and swapping the two points gives 3.
  const double v =
      Div(L.Ask * P.Xk + L.Bsk * P.Yk + L.Csk, std::sqrt(L.Ask * L.Ask + L.Bsk * L.Bsk));
  return absolute ? std::fabs(v) : v;
}

void PerpendicularLine(const TSuora& L, const Double2Point& P, TSuora& L2) {
  const TSuora l{-L.Bsk, L.Ask, L.Bsk * P.Xk - L.Ask * P.Yk};
  L2 = l;
}

void ParallelLines(const TSuora& L, TSuora& L1, TSuora& L2, double d) {
  // A copy, because L1 or L2 may be the same object as L and L1 is written before L2 is formed.
  const TSuora l = L;
  double c1, c2;
  if (l.Bsk == 0.0) {
    // Here L1 ends up at x = -Csk/Ask + d, to the right for a positive d whatever the sign of Ask.
    // In the other branch L1 lies on the negative side of L.
    c1 = l.Csk - l.Ask * d;
    c2 = l.Csk + l.Ask * d;
  } else {
    const double s = d * std::sqrt(l.Ask * l.Ask + l.Bsk * l.Bsk);
    c1 = l.Csk + s;
    c2 = l.Csk - s;
  }
  L1 = TSuora{l.Ask, l.Bsk, Finite(c1)};
  L2 = TSuora{l.Ask, l.Bsk, Finite(c2)};
}

bool LineIntersection(double A1, double B1, double C1, double A2, double B2, double C2, double& x,
                      double& y) {
  if (B1 == 0.0 && B2 == 0.0) return false;                        // two vertical lines
  if (B1 != 0.0 && B2 != 0.0 && A2 / B2 == A1 / B1) return false;  // equal slopes
  const double den = A1 * B2 - B1 * A2;
  // Slopes that differ only in the last bit of their quotient: parallel all the same.
  if (den == 0.0) return false;
  const double yy = Div(A2 * C1 - A1 * C2, den);
  // Substitutes y into a line that has an x term. If A1 is 0, A2 cannot be, or den would have been
  // 0. For x + y - 3 = 0 and x - y - 1 = 0, den is -2, y is 1 and x is 2.
  const double xx = A1 != 0.0 ? Div(-(C1 + B1 * yy), A1) : Div(-(C2 + B2 * yy), A2);
  x = xx;
  y = yy;
  return true;
}

bool PerpendicularFoot(const TSuora& L, const Double2Point& P, Double2Point& F) {
  TSuora n;
  PerpendicularLine(L, P, n);
  double x, y;
  // Coefficients Ask and Bsk that are both 0 make the perpendicular degenerate too, and that is
  // how BandCorners notices a segment without length.
  if (!LineIntersection(L.Ask, L.Bsk, L.Csk, n.Ask, n.Bsk, n.Csk, x, y)) return false;
  F = Double2Point{x, y};
  return true;
}

void BandCorners(const Double2Point& P1, const Double2Point& P2, TCornerPoints& corners, double w) {
  if (w == 0.0) {
    corners = TCornerPoints{P1, P2, P2, P1};
    return;
  }
  TSuora L, L1, L2;
  LineThroughPoints(P1, P2, L);
  ParallelLines(L, L1, L2, w / 2.0);
  TCornerPoints c;
  // P1 and P2 are dropped onto one edge line, then P2 and P1 onto the other, so the outline does
  // not cross itself. For (0, 0) to (4, 0) and w = 2: (0, 1), (4, 1), (4, -1), (0, -1).
  if (!PerpendicularFoot(L1, P1, c[0]) || !PerpendicularFoot(L1, P2, c[1]) ||
      !PerpendicularFoot(L2, P2, c[2]) || !PerpendicularFoot(L2, P1, c[3]))
    RaiseInvalidOp("BandCorners: the segment has no length");
  corners = c;
}

// ---------------------------------------------------------------------------------------------
// Circles

void CircleFromCentre(const Double2Point& C, TYmpyra& K, double r) {
  // The expanded form of (x - Xk)² + (y - Yk)² = r²: centre (1, 2) and r = 3 give (1, -2, -4, -4).
  const TYmpyra k{1.0, -2.0 * C.Xk, -2.0 * C.Yk, Finite(C.Xk * C.Xk + C.Yk * C.Yk - r * r)};
  K = k;
}

bool CircleLineIntersection2(const TYmpyra& K, const TSuora& L, Double2Point& P1,
                             Double2Point& P2) {
  const double A = K.Ayk, B = K.Byk, C = K.Cyk, D = K.Dyk;
  const double a = L.Ask, b = L.Bsk, c = L.Csk;
  double r1, r2;
  // Picks the unknown so that the later division is by the larger of the two line coefficients;
  // this also covers horizontal and vertical lines without dividing by 0.
  if (b != 0.0 && std::fabs(a / b) <= 1.0) {
    // Not steep: solve for x, y from the line.
    if (QuadraticRoots(A * (a * a + b * b), a * (2.0 * A * c - b * C) + b * b * B,
                       A * c * c - c * b * C + b * b * D, r1, r2) < 0)
      return false;
    // Both points are complete before P1 and P2 are written, since Div may raise. A tangent line
    // gives the same point twice.
    const Double2Point p1{r1, Div(-(c + a * r1), b)};
    const Double2Point p2{r2, Div(-(c + a * r2), b)};
    P1 = p1;
    P2 = p2;
  } else {
    // Steep: solve for y, x from the line.
    if (QuadraticRoots(A * (a * a + b * b), b * (2.0 * A * c - a * B) + a * a * C,
                       A * c * c - c * a * B + a * a * D, r1, r2) < 0)
      return false;
    const Double2Point p1{Div(-(c + b * r1), a), r1};
    const Double2Point p2{Div(-(c + b * r2), a), r2};
    P1 = p1;
    P2 = p2;
  }
  return true;
}

void CircleLineIntersections(const TSuora& L, const Double2Point& C, Double2Point& P1,
                             Double2Point& P2, double r) {
  TYmpyra K;
  CircleFromCentre(C, K, r);
  Double2Point q1, q2;
  if (!CircleLineIntersection2(K, L, q1, q2)) return;
  P1 = q1;
  P2 = q2;
}

bool SegmentCircleIntersection(const Double2Point& P1, const Double2Point& P2, const TYmpyra& K,
                               Double2Point& P) {
  TSuora L;
  LineThroughPoints(P1, P2, L);
  // A segment without length meets no circle along a line.
  if (L.Ask == 0.0 && L.Bsk == 0.0) return false;
  Double2Point i1, i2;
  if (!CircleLineIntersection2(K, L, i1, i2)) return false;
  const bool on1 = IsPointOnSegment(i1, P1, P2, PointOnSegmentTolerance);
  const bool on2 = IsPointOnSegment(i2, P1, P2, PointOnSegmentTolerance);
  if (on1 && on2) {
    // The roots come in coordinate order, not along the segment, so the distances must decide:
    // from (-2, 0) to (2, 0) through the unit circle, i1 is (1, 0) and i2 is (-1, 0), and i2 is
    // taken.
    P = Double2PointDistance(i1, P1) < Double2PointDistance(i2, P1) ? i1 : i2;
  } else if (on1) {
    P = i1;
  } else if (on2) {
    P = i2;
  } else {
    return false;
  }
  return true;
}

bool SegmentCircleIntersection(const Double2Point& P1, const Double2Point& P2,
                               const Double2Point& C, Double2Point& P, double r) {
  TYmpyra K;
  CircleFromCentre(C, K, r);
  return SegmentCircleIntersection(P1, P2, K, P);
}

}  // namespace korvalinjari

// The outer envelope of two N-M curves of one face: the curve of a section that carries what
// either of two sections carries, at every axial force the moment farther out on the face's
// side. A concrete fill with bars carries by its filled tube and by its reinforced concrete
// alone; its level's curves, and the curves its load check reads, are such envelopes.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "ResultLists.h"
#include "VivuzCalc.h"

namespace korvalinjari {

namespace {

// What the envelope reads of a point and how it forms one between two.
template <typename P>
struct TCurvePoints;

template <>
struct TCurvePoints<TCapacityCurvePoint> {
  static double N(const TCapacityCurvePoint& p) { return p.N; }
  static double M(const TCapacityCurvePoint& p) { return p.Mx; }
  // The point a share t of the way from a to b, every value on the straight line between; it
  // is no point of the strain table.
  static TCapacityCurvePoint Between(const TCapacityCurvePoint& a, const TCapacityCurvePoint& b,
                                     double t) {
    const auto at = [t](double x, double y) { return x + t * (y - x); };
    TCapacityCurvePoint p;
    p.PointMode = 0;
    p.N = at(a.N, b.N);
    p.Mx = at(a.Mx, b.Mx);
    p.My = at(a.My, b.My);
    p.EpsRigX = at(a.EpsRigX, b.EpsRigX);
    p.EpsLefX = at(a.EpsLefX, b.EpsLefX);
    p.EpsTopY = at(a.EpsTopY, b.EpsTopY);
    p.EpsBotY = at(a.EpsBotY, b.EpsBotY);
    p.Angle = at(a.Angle, b.Angle);
    return p;
  }
};

// An interaction curve's point is (M, N).
template <>
struct TCurvePoints<Double2Point> {
  static double N(const Double2Point& p) { return p.Yk; }
  static double M(const Double2Point& p) { return p.Xk; }
  static Double2Point Between(const Double2Point& a, const Double2Point& b, double t) {
    return Double2Point{a.Xk + t * (b.Xk - a.Xk), a.Yk + t * (b.Yk - a.Yk)};
  }
};

// A curve as a function of the axial force: its point at N on the first segment whose ends
// bracket N, in the list's order (as the interpolation of the curves reads them); a vertex
// itself where N is one; none outside the curve's axial forces.
template <typename P>
std::optional<P> PointAt(const std::vector<P>& curve, double N) {
  using C = TCurvePoints<P>;
  if (curve.size() == 1 && C::N(curve.front()) == N) return curve.front();
  for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
    const double n1 = C::N(curve[i]), n2 = C::N(curve[i + 1]);
    if (!(std::min(n1, n2) <= N && N <= std::max(n1, n2))) continue;
    if (N == n1) return curve[i];
    if (N == n2) return curve[i + 1];
    P p = C::Between(curve[i], curve[i + 1], (N - n1) / (n2 - n1));
    return p;
  }
  return std::nullopt;
}

template <typename P>
std::vector<P> OuterEnvelope(const std::vector<P>& A, const std::vector<P>& B, int32_t Face) {
  using C = TCurvePoints<P>;
  if (A.empty()) return B;
  if (B.empty()) return A;
  const double s = Face == 1 ? 1.0 : -1.0;
  // The curves end a little into tension where their strain tables end, not where their
  // sections' resistances end. Below the end of the curve that is farther out there, the other
  // curve's tail adds nothing to the envelope: it lies inside what the first section carries.
  // A curve that ends above zero axial force leaves the other's values down to it.
  const auto lowest = [](const std::vector<P>& X) {
    double n = C::N(X.front());
    for (const P& p : X)
      n = std::min(n, C::N(p));
    return n;
  };
  const auto endsFartherOut = [s](const std::vector<P>& X, const std::vector<P>& Y, double N) {
    const std::optional<P> x = PointAt(X, N), y = PointAt(Y, N);
    return x && y && s * C::M(*x) >= s * C::M(*y);
  };
  const double lowA = lowest(A), lowB = lowest(B);
  double floor = -std::numeric_limits<double>::infinity();
  if (lowB < lowA && lowA <= 0 && endsFartherOut(A, B, lowA))
    floor = lowA;
  else if (lowA < lowB && lowB <= 0 && endsFartherOut(B, A, lowB))
    floor = lowB;
  // A curve that the other nowhere passes is the envelope as it stands, point for point (its
  // repeated points and strain-table rows too). Both are straight between their points, so it
  // is enough to compare them at the points of both.
  const auto nowhereOutside = [s, floor](const std::vector<P>& Outer,
                                         const std::vector<P>& Inner) {
    for (const P& q : Inner) {
      if (C::N(q) < floor) continue;
      const std::optional<P> o = PointAt(Outer, C::N(q));
      if (!o || s * C::M(q) > s * C::M(*o)) return false;
    }
    for (const P& o : Outer) {
      const std::optional<P> q = PointAt(Inner, C::N(o));
      if (q && s * C::M(*q) > s * C::M(o)) return false;
    }
    return true;
  };
  if (nowhereOutside(A, B)) return A;
  if (nowhereOutside(B, A)) return B;
  // Every axial force where either curve has a point, from the largest down.
  std::vector<double> forces;
  forces.reserve(A.size() + B.size());
  for (const P& p : A)
    forces.push_back(C::N(p));
  for (const P& p : B)
    forces.push_back(C::N(p));
  std::sort(forces.begin(), forces.end(), std::greater<double>());
  forces.erase(std::unique(forces.begin(), forces.end()), forces.end());

  const std::vector<P>* curves[2] = {&A, &B};
  std::vector<P> out;
  const auto emit = [&out](const P& p) {
    if (!out.empty() && C::N(out.back()) == C::N(p) && C::M(out.back()) == C::M(p)) return;
    out.push_back(p);
  };
  // The vertices of a curve at exactly N, in its order: a curve may run across at one axial
  // force, or repeat a point (rows of its strain table with the same forces), which stays.
  const auto vertices = [&](int which, double N) {
    bool any = false;
    for (const P& p : *curves[which])
      if (C::N(p) == N) {
        if (any)
          out.push_back(p);
        else
          emit(p);
        any = true;
      }
    return any;
  };
  int previous = -1;
  double previousN = 0;
  std::optional<P> previousAt[2];
  for (const double N : forces) {
    if (N < floor) break;
    const std::optional<P> at[2] = {PointAt(A, N), PointAt(B, N)};
    if (!at[0] && !at[1]) {
      previous = -1;
      continue;
    }
    // The curve farther out governs; of two equal, the first.
    const int governing = !at[1] ? 0 : !at[0] ? 1 : s * C::M(*at[0]) >= s * C::M(*at[1]) ? 0 : 1;
    if (previous >= 0 && governing != previous) {
      if (previousAt[0] && previousAt[1] && at[0] && at[1]) {
        // The curves cross between the two axial forces: the envelope turns at the crossing.
        const double before = s * (C::M(*previousAt[0]) - C::M(*previousAt[1]));
        const double now = s * (C::M(*at[0]) - C::M(*at[1]));
        const double t = before != now ? before / (before - now) : 0.0;
        const std::optional<P> crossing =
            PointAt(*curves[governing], previousN + t * (N - previousN));
        if (crossing) emit(*crossing);
      } else if (!previousAt[governing]) {
        // The governing curve begins at this axial force: the envelope steps out to it along
        // the axial force, from the curve that governed above.
        if (at[previous]) emit(*at[previous]);
      } else {
        // The curve that governed above ended there: the envelope steps to the other there.
        emit(*previousAt[governing]);
      }
    }
    // Where only the other curve has a point, the governing one passes on a segment that its
    // own vertices span.
    vertices(governing, N);
    previous = governing;
    previousN = N;
    previousAt[0] = at[0];
    previousAt[1] = at[1];
  }
  return out;
}

}  // namespace

TCapacityCurve EnvelopeCapacityCurve(const TCapacityCurve& A, const TCapacityCurve& B,
                                     int32_t Face) {
  if (Face != 1 && Face != 2) RaiseRangeError();
  return OuterEnvelope(A, B, Face);
}

TInteractionCurve EnvelopeInteractionCurve(const TInteractionCurve& A, const TInteractionCurve& B,
                                           int32_t Face) {
  if (Face != 1 && Face != 2) RaiseRangeError();
  return OuterEnvelope(A, B, Face);
}

}  // namespace korvalinjari

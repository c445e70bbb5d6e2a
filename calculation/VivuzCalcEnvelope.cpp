// The outer envelope of two N-M curves of one face: the curve of a section that carries what
// either of two sections carries, at every axial force the moment farther out on the face's
// side. A concrete fill with bars carries by its filled tube and by its reinforced concrete
// alone; its level's curves, and the curves its load check reads, are such envelopes.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "ResultLists.h"
#include "VivuzCalc.h"
#include "VivuzMuut.h"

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
// itself where N is one; none outside the curve's axial forces. The envelope asks a curve for
// each axial force of both curves, so the curve is read as runs along which its axial force
// never rises or never falls (a strain table's curve has a few): the first run that spans N
// holds the first segment that brackets it, and the run finds it by halving.
template <typename P>
class TCurveByForce {
 public:
  explicit TCurveByForce(const std::vector<P>& Curve) : FCurve(Curve) {
    for (std::size_t i = 0; i < Curve.size(); ++i)
      if (std::isnan(N(i))) FOrdered = false;
    if (!FOrdered) return;
    std::size_t i = 0;
    while (i + 1 < Curve.size()) {
      TRun r{i, i, 0, N(i), N(i)};
      while (r.Last + 1 < Curve.size()) {
        const double a = N(r.Last), b = N(r.Last + 1);
        const int way = b < a ? -1 : b > a ? 1 : 0;
        if (way != 0 && r.Way != 0 && way != r.Way) break;
        if (r.Way == 0) r.Way = way;
        ++r.Last;
        r.Low = std::min(r.Low, b);
        r.High = std::max(r.High, b);
      }
      FRuns.push_back(r);
      i = r.Last;
    }
  }

  std::optional<P> At(double Force) const {
    using C = TCurvePoints<P>;
    const std::optional<std::size_t> i = SegmentAt(Force);
    if (!i) return std::nullopt;
    if (FCurve.size() == 1) return FCurve.front();
    const P& p1 = FCurve[*i];
    const P& p2 = FCurve[*i + 1];
    const double n1 = C::N(p1), n2 = C::N(p2);
    if (Force == n1) return p1;
    if (Force == n2) return p2;
    return C::Between(p1, p2, (Force - n1) / (n2 - n1));
  }

  // The moment of At(Force) alone, the same value.
  std::optional<double> MomentAt(double Force) const {
    using C = TCurvePoints<P>;
    const std::optional<std::size_t> i = SegmentAt(Force);
    if (!i) return std::nullopt;
    const P& p1 = FCurve[*i];
    if (FCurve.size() == 1) return C::M(p1);
    const P& p2 = FCurve[*i + 1];
    const double n1 = C::N(p1), n2 = C::N(p2);
    if (Force == n1) return C::M(p1);
    if (Force == n2) return C::M(p2);
    const double t = (Force - n1) / (n2 - n1);
    return C::M(p1) + t * (C::M(p2) - C::M(p1));
  }

  // Take(point, more) for each point at exactly the force, in the list's order.
  template <typename F>
  bool EachAt(double Force, F&& Take) const {
    bool any = false;
    if (!FOrdered || FRuns.empty()) {
      for (const P& p : FCurve)
        if (TCurvePoints<P>::N(p) == Force) {
          Take(p, any);
          any = true;
        }
      return any;
    }
    for (std::size_t k = 0; k < FRuns.size(); ++k) {
      const TRun& r = FRuns[k];
      // A run's last vertex is the next run's first.
      const std::size_t end = k + 1 < FRuns.size() ? r.Last : r.Last + 1;
      if (!(r.Low <= Force && Force <= r.High)) continue;
      for (std::size_t i = FirstReaching(r, r.First, end, Force); i < end && N(i) == Force; ++i) {
        Take(FCurve[i], any);
        any = true;
      }
    }
    return any;
  }

  const std::vector<P>& Points() const { return FCurve; }

 private:
  struct TRun {
    std::size_t First, Last;  // vertices
    int Way;                  // -1 the axial force falls along the run, 1 it rises, 0 it stays
    double Low, High;
  };

  double N(std::size_t i) const { return TCurvePoints<P>::N(FCurve[i]); }

  // The first segment that brackets the force (of a curve of one point, the point where it
  // stands at the force).
  std::optional<std::size_t> SegmentAt(double Force) const {
    if (FCurve.size() == 1 && N(0) == Force) return 0;
    if (FOrdered) {
      for (const TRun& r : FRuns)
        if (r.Low <= Force && Force <= r.High)
          // The first vertex past the first one that reaches the force closes the segment.
          return FirstReaching(r, r.First + 1, r.Last + 1, Force) - 1;
      return std::nullopt;
    }
    for (std::size_t i = 0; i + 1 < FCurve.size(); ++i) {
      const double n1 = N(i), n2 = N(i + 1);
      if (std::min(n1, n2) <= Force && Force <= std::max(n1, n2)) return i;
    }
    return std::nullopt;
  }

  // The first vertex of [From, To) of the run that reaches the force from the run's start side.
  std::size_t FirstReaching(const TRun& Run, std::size_t From, std::size_t To, double Force) const {
    std::size_t lo = From, hi = To;
    while (lo < hi) {
      const std::size_t mid = lo + (hi - lo) / 2;
      if (Run.Way > 0 ? N(mid) < Force : N(mid) > Force)
        lo = mid + 1;
      else
        hi = mid;
    }
    return lo;
  }

  const std::vector<P>& FCurve;
  bool FOrdered = true;
  std::vector<TRun> FRuns;
};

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
  const TCurveByForce<P> a(A), b(B);
  const auto endsFartherOut = [s](const TCurveByForce<P>& X, const TCurveByForce<P>& Y, double N) {
    const std::optional<double> x = X.MomentAt(N), y = Y.MomentAt(N);
    return x && y && s * *x >= s * *y;
  };
  const double lowA = lowest(A), lowB = lowest(B);
  double floor = -std::numeric_limits<double>::infinity();
  if (lowB < lowA && lowA <= 0 && endsFartherOut(a, b, lowA))
    floor = lowA;
  else if (lowA < lowB && lowB <= 0 && endsFartherOut(b, a, lowB))
    floor = lowB;
  // A curve that the other nowhere passes is the envelope as it stands, point for point (its
  // repeated points and strain-table rows too). Both are straight between their points, so it
  // is enough to compare them at the points of both.
  const auto nowhereOutside = [s, floor](const TCurveByForce<P>& Outer,
                                         const TCurveByForce<P>& Inner) {
    for (const P& q : Inner.Points()) {
      if (C::N(q) < floor) continue;
      const std::optional<double> o = Outer.MomentAt(C::N(q));
      if (!o || s * C::M(q) > s * *o) return false;
    }
    for (const P& o : Outer.Points()) {
      const std::optional<double> q = Inner.MomentAt(C::N(o));
      if (q && s * *q > s * C::M(o)) return false;
    }
    return true;
  };
  if (nowhereOutside(a, b)) return A;
  if (nowhereOutside(b, a)) return B;
  // Every axial force where either curve has a point, from the largest down.
  std::vector<double> forces;
  forces.reserve(A.size() + B.size());
  for (const P& p : A)
    forces.push_back(C::N(p));
  for (const P& p : B)
    forces.push_back(C::N(p));
  std::sort(forces.begin(), forces.end(), std::greater<double>());
  forces.erase(std::unique(forces.begin(), forces.end()), forces.end());

  const TCurveByForce<P>* curves[2] = {&a, &b};
  std::vector<P> out;
  const auto emit = [&out](const P& p) {
    if (!out.empty() && C::N(out.back()) == C::N(p) && C::M(out.back()) == C::M(p)) return;
    out.push_back(p);
  };
  // The vertices of a curve at exactly N, in its order: a curve may run across at one axial
  // force, or repeat a point (rows of its strain table with the same forces), which stays.
  const auto vertices = [&](int which, double N) {
    return curves[which]->EachAt(N, [&](const P& p, bool more) {
      if (more)
        out.push_back(p);
      else
        emit(p);
    });
  };
  int previous = -1;
  double previousN = 0;
  // The moments of both curves at the force, and at the force above; their points are taken
  // only where the envelope turns.
  std::optional<double> previousAt[2];
  for (const double N : forces) {
    if (N < floor) break;
    const std::optional<double> at[2] = {a.MomentAt(N), b.MomentAt(N)};
    if (!at[0] && !at[1]) {
      previous = -1;
      continue;
    }
    // The curve farther out governs; of two equal, the first.
    const int governing = !at[1] ? 0 : !at[0] ? 1 : s * *at[0] >= s * *at[1] ? 0 : 1;
    if (previous >= 0 && governing != previous) {
      if (previousAt[0] && previousAt[1] && at[0] && at[1]) {
        // The curves cross between the two axial forces: the envelope turns at the crossing.
        const double before = s * (*previousAt[0] - *previousAt[1]);
        const double now = s * (*at[0] - *at[1]);
        const double t = before != now ? before / (before - now) : 0.0;
        const std::optional<P> crossing = curves[governing]->At(previousN + t * (N - previousN));
        if (crossing) emit(*crossing);
      } else if (!previousAt[governing]) {
        // The governing curve begins at this axial force: the envelope steps out to it along
        // the axial force, from the curve that governed above.
        if (at[previous]) emit(*curves[previous]->At(N));
      } else {
        // The curve that governed above ended there: the envelope steps to the other there.
        emit(*curves[governing]->At(previousN));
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
  // The envelope ends where the last axial force it took leaves it, on the curve that governs
  // there, also where that curve has no point of its own at that force (the other's last point,
  // the floor) and passes it on a segment.
  if (previous >= 0 && (out.empty() || C::N(out.back()) != previousN))
    if (const std::optional<P> last = curves[previous]->At(previousN)) emit(*last);
  return out;
}

// Two curves of the same points, to the last bit of every value.
bool SameCurve(const TCapacityCurve& A, const TCapacityCurve& B) {
  const auto same = [](double x, double y) {
    return std::bit_cast<uint64_t>(x) == std::bit_cast<uint64_t>(y);
  };
  return A.size() == B.size() &&
         std::equal(A.begin(), A.end(), B.begin(),
                    [&](const TCapacityCurvePoint& p, const TCapacityCurvePoint& q) {
                      return p.PointMode == q.PointMode && same(p.N, q.N) && same(p.Mx, q.Mx) &&
                             same(p.My, q.My) && same(p.EpsRigX, q.EpsRigX) &&
                             same(p.EpsLefX, q.EpsLefX) && same(p.EpsTopY, q.EpsTopY) &&
                             same(p.EpsBotY, q.EpsBotY) && same(p.Angle, q.Angle);
                    });
}

// The envelopes of the last calculations: a calculation again with the same inputs (another
// load, a page shown again) envelops the same curves of every level and pile.
struct TKeptEnvelope {
  int32_t Face = 0;
  TCapacityCurve A, B, Envelope;
};
constexpr std::size_t KeptEnvelopes = 32;
std::array<TKeptEnvelope, KeptEnvelopes> KeptEnvelope;
std::size_t NextKeptEnvelope = 0;

}  // namespace

namespace {

// A curve that ends within the search tolerance of zero axial force on the compression side,
// as the moment resistance reads it (CurveMomentAtZeroAxialForce): carried on to N = 0 with the
// moment of its last point, so that the envelope reads it there as well.
const TCapacityCurve& ReachingZeroAxialForce(const TCapacityCurve& Curve, TCapacityCurve& Copy) {
  if (Curve.empty()) return Curve;
  double lowest = Curve.front().N;
  for (const TCapacityCurvePoint& p : Curve)
    lowest = std::min(lowest, p.N);
  const double width = DesignModel.SystemWidthAlongWall[1];
  if (!(width > 0) || !(lowest > 0) || !(lowest * width <= ZeroAxialForceTolerance) ||
      Curve.back().N != lowest)
    return Curve;
  Copy = Curve;
  TCapacityCurvePoint end = Curve.back();
  end.N = 0;
  Copy.push_back(end);
  return Copy;
}

}  // namespace

TCapacityCurve EnvelopeCapacityCurve(const TCapacityCurve& CurveA, const TCapacityCurve& CurveB,
                                     int32_t Face) {
  if (Face != 1 && Face != 2) RaiseRangeError();
  TCapacityCurve copyA, copyB;
  const TCapacityCurve& A = ReachingZeroAxialForce(CurveA, copyA);
  const TCapacityCurve& B = ReachingZeroAxialForce(CurveB, copyB);
  if (A.empty()) return B;
  if (B.empty()) return A;
  for (const TKeptEnvelope& kept : KeptEnvelope)
    if (kept.Face == Face && SameCurve(kept.A, A) && SameCurve(kept.B, B)) return kept.Envelope;
  TKeptEnvelope& kept = KeptEnvelope[NextKeptEnvelope];
  NextKeptEnvelope = (NextKeptEnvelope + 1) % KeptEnvelopes;
  kept.Face = Face;
  kept.A = A;
  kept.B = B;
  kept.Envelope = OuterEnvelope(A, B, Face);
  return kept.Envelope;
}

TCapacityCurve CapacityCurveUpToAxialForce(const TCapacityCurve& Curve, double N) {
  TCapacityCurve part;
  for (std::size_t i = 0; i < Curve.size(); ++i) {
    const TCapacityCurvePoint& p = Curve[i];
    if (!(p.N <= N)) continue;
    // Where the curve comes down through N, it begins there on its straight line.
    if (i > 0 && Curve[i - 1].N > N) {
      const TCapacityCurvePoint& q = Curve[i - 1];
      part.push_back(TCurvePoints<TCapacityCurvePoint>::Between(q, p, (N - q.N) / (p.N - q.N)));
    }
    part.push_back(p);
  }
  return part;
}

TInteractionCurve EnvelopeInteractionCurve(const TInteractionCurve& A, const TInteractionCurve& B,
                                           int32_t Face) {
  if (Face != 1 && Face != 2) RaiseRangeError();
  return OuterEnvelope(A, B, Face);
}

}  // namespace korvalinjari

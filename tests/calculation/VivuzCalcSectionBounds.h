// What a carrying section of a pile must carry at N = 0 and what all of a pile's material can
// carry at most, each computed by the test on its own:
//
// - the largest moment at N = 0 over the section's own strain planes (a brute force, which
//   takes the forces of a plane from the calculation's integration and material laws, and
//   chooses the planes and their limits itself, by the Eurocode's rules), and
// - the rigid-plastic moment at N = 0 and the squash load of all the material (a fibre model of
//   the test's own).
//
// Lengths in mm, strains plain numbers (negative in compression), stresses in MPa; the results
// per metre of wall (kN/m, kNm/m) like the results they are compared with. The section is seen
// in the frame of the compressed face: y' runs from the centre towards that face (y' = y for
// face 1, against air; y' = -y for face 2, against soil).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

namespace korvalinjari::test {

// One face of the pile tube (a half ring: face 1 the half above the centre, face 2 the half
// below), as it stands.
struct TTubeFaceMaterial {
  bool Steel = false;  // wall left on the face
  double Outer = 0;    // radius of the face's outer fibre: D/2 - c
  int32_t Class = 0;   // EN 1993-1-1 Table 5.2 of the face's own d/t
  double SigmaB = 0;   // local-buckling strength of the face (MPa; fy where it does not buckle)
};

// A whole tube of its own (the inner tube), with its own class.
struct TRingMaterial {
  bool Present = false;
  double Outer = 0, Inner = 0;  // radii
  double Fy = 0, E = 0;
  int32_t Class = 0;
  double SigmaB = 0;
};

struct TBarMaterial {
  double X = 0, Y = 0, Area = 0;
  double Fy = 0;  // characteristic yield strength
};

// The material of a carrying section and the rules of its limits.
struct TSectionMaterial {
  // The pile tube: faces [1] against air and [2] against soil, the inside of its wall, its steel.
  TTubeFaceMaterial Face[3];
  double TubeInner = 0;
  double Fy = 0, E = 0;
  TRingMaterial InnerTube;
  bool Concrete = false;  // the concrete carries
  double ConcreteRadius = 0;
  double EpsCu = 0;  // the concrete's ultimate strain (negative)
  double Fck = 0;
  std::vector<TBarMaterial> Bars;
  // The rules: plastic design (PlasticMode 1) or elastic (2), the buckling check, the factors.
  int32_t PlasticMode = 1;
  bool Buckling = true;
  // A quick run, whose table takes a plastic steel section's compressed edge no further than
  // twice the yield strain.
  bool Quick = false;
  // Only the planes that leave the face opposite the compressed one wholly in tension: where
  // that face buckles, these planes are those of a section of the compressed face's own class
  // (EN 1993-1-1 5.5.2(4): only the parts in compression count).
  bool OtherFaceInTension = false;
  // Where the +10 per mille of the tensioned edge is held, when below 0 (mm in the frame of the
  // compressed face); else at the section's own tensioned edge. The capacity tables hold it at
  // their own edge, the mirror of the compressed one: a limit of the tables, not a Eurocode
  // limit of steel, which the planes keep as the tables do.
  double TensionEdge = 0;
  double GammaM0 = 1, GammaS = 1.15, GammaC = 1.5;
};

// The compressive strain limit of a compressed part of class Class, by the Eurocode's rules:
// - classes 1 and 2 reach the plastic resistance (EN 1993-1-1 5.5.2(1)): in a plastic design the
//   part goes on to -10 per mille, the strain the capacity tables take as a steel's limit (a quick
//   run's table to twice the yield strain, -2 fy/E); in an elastic design it stops at first
//   yield, -fy/E;
// - class 3 stops at first yield in the extreme compression fibre, -fy/E (EN 1993-1-1 5.5.2(1));
// - class 4 stops where its stress reaches the local-buckling strength sigma_b, -sigma_b/E
//   (EN 1993-1-6 8.5), with the buckling check on and sigma_b below fy to the nearest MPa; without
//   it the part is designed elastically, -fy/E.
inline double OwnStrainLimit(int32_t Class, double Fy, double E, double SigmaB, int32_t PlasticMode,
                             bool Buckling, bool Quick = false) {
  if (!(E > 0)) return 0;
  if (Class <= 2) return PlasticMode == 1 ? (Quick ? -2 * Fy / E : -0.01) : -Fy / E;
  if (Class == 3) return -Fy / E;
  if (Buckling && std::nearbyint(Fy - SigmaB) > 0) return -SigmaB / E;
  return -Fy / E;
}

// The limit of a compressed face of the pile tube under a load that compresses parts of the
// section of classes up to SectionClass: a section is of the highest class of its compressed
// parts (EN 1993-1-1 5.5.2(6)); one of class 3 or 4 is designed elastically, each face that does
// not buckle stopping at first yield. The concrete of a filled tube holds its wall against local
// buckling up to the slenderness of class 3 (EN 1994-1-1 6.7.1(9), d/t at most 90 eps^2): there
// a face of class 1 to 3 reaches what one of class 1 does, and a slender face its own limit.
inline double FaceStrainLimit(const TSectionMaterial& s, int32_t Face, int32_t SectionClass) {
  const TTubeFaceMaterial& f = s.Face[Face];
  if (s.Concrete)
    return OwnStrainLimit(f.Class == 4 ? 4 : 1, s.Fy, s.E, f.SigmaB, s.PlasticMode, s.Buckling);
  if (SectionClass <= 2 || f.Class == 4)
    return OwnStrainLimit(f.Class, s.Fy, s.E, f.SigmaB, s.PlasticMode, s.Buckling, s.Quick);
  return -s.Fy / s.E;
}

// A strain plane in the frame of the compressed face: eps(y') = A + B y'.
struct TOwnPlane {
  double A = 0, B = 0;
  double At(double y) const { return A + B * y; }
};

// The section's own edges in the frame of the compressed face Face: its material from Bottom up
// to Top. A face of the tube reaches the centre, where the two faces meet.
struct TOwnEdges {
  double Top = 0, Bottom = 0;
};

inline TOwnEdges OwnEdges(const TSectionMaterial& s, int32_t Face) {
  const int32_t other = 3 - Face;
  double top = -1e300, bottom = 1e300;
  const auto span = [&](double lo, double hi) {
    top = std::max(top, hi);
    bottom = std::min(bottom, lo);
  };
  if (s.Face[Face].Steel) span(0, s.Face[Face].Outer);
  if (s.Face[other].Steel) span(-s.Face[other].Outer, 0);
  if (s.InnerTube.Present) span(-s.InnerTube.Outer, s.InnerTube.Outer);
  if (s.Concrete) span(-s.ConcreteRadius, s.ConcreteRadius);
  const double sign = Face == 1 ? 1.0 : -1.0;
  for (const TBarMaterial& b : s.Bars)
    span(sign * b.Y, sign * b.Y);
  if (top < bottom) return {};
  return {top, bottom};
}

// Whether a plane keeps every part of the section within its limits: each face of the tube
// where it is compressed (a face runs from the centre, where it meets the other face, to its
// outer fibre: its most compressed fibre is one of the two), the inner tube at its own outer
// fibres, the concrete at its edge (a filled tube's faces no further than the concrete either:
// the concrete's ultimate strain stands at the section's edge) and the tensioned edge at most
// +10 per mille. Limits are met to a billionth.
inline bool Admissible(const TSectionMaterial& s, int32_t Face, const TOwnEdges& edges,
                       const TOwnPlane& p) {
  constexpr double slack = 1e-9;
  if (p.At(edges.Bottom) > 0.01 + slack) return false;
  if (s.OtherFaceInTension && p.At(0) < -slack) return false;
  // Each face's most compressed strain (its fibre at the centre or its outer one).
  double most[3] = {0, 0, 0};
  int32_t cls = 0;
  for (int32_t f = 1; f <= 2; ++f) {
    if (!s.Face[f].Steel) continue;
    const double outer = f == Face ? s.Face[f].Outer : -s.Face[f].Outer;
    most[f] = std::min(p.At(0), p.At(outer));
    if (most[f] < 0) cls = std::max(cls, s.Face[f].Class);
  }
  for (int32_t f = 1; f <= 2; ++f) {
    if (!(most[f] < 0)) continue;
    double limit = FaceStrainLimit(s, f, cls);
    if (s.Concrete) limit = std::max(limit, s.EpsCu);
    if (most[f] < limit * (1 + slack)) return false;
  }
  // An inner tube cast in the concrete is held by it on both sides: only the concrete limits it.
  const TRingMaterial& r = s.InnerTube;
  const double inner = r.Present ? std::min(p.At(r.Outer), p.At(-r.Outer)) : 0.0;
  if (inner < 0 && !s.Concrete && inner < OwnStrainLimit(r.Class, r.Fy, r.E, r.SigmaB, s.PlasticMode, s.Buckling,
                                           s.Quick) *
                               (1 + slack))
    return false;
  if (s.Concrete &&
      std::min(p.At(s.ConcreteRadius), p.At(-s.ConcreteRadius)) < s.EpsCu * (1 + slack))
    return false;
  return true;
}

// The limit at the section's compressed edge under the face's own class (the other face in
// tension): where the brute force's planes set out from.
inline double EdgeStrainLimit(const TSectionMaterial& s, int32_t Face, const TOwnEdges& edges) {
  const int32_t other = 3 - Face;
  double limit = -0.01;
  if (s.Face[Face].Steel && s.Face[Face].Outer >= edges.Top)
    limit = FaceStrainLimit(s, Face, s.Face[Face].Class);
  else if (s.InnerTube.Present && s.InnerTube.Outer >= edges.Top)
    limit = OwnStrainLimit(s.InnerTube.Class, s.InnerTube.Fy, s.InnerTube.E, s.InnerTube.SigmaB,
                           s.PlasticMode, s.Buckling, s.Quick);
  else if (!s.Concrete && s.Face[other].Steel && edges.Top <= 0)
    limit = FaceStrainLimit(s, other, s.Face[other].Class);
  if (s.Concrete) limit = std::max(limit, s.EpsCu);
  return limit;
}

// The forces (N kN/m, M kNm/m with the sign of the face) of the plane with the strains EpsFirst
// at the compressed edge of the section as the calculation integrates it and EpsSecond at the
// opposite edge (plain strains), and where those two edges stand (mm from the centre, the
// compressed face's side positive).
struct TSectionIntegration {
  std::function<void(double EpsFirst, double EpsSecond, double& N, double& M)> Forces;
  double First = 0, Second = 0;
  // The edges of a section as tall as Height about its centre.
  void SetHeight(double Height) {
    First = Height / 2;
    Second = -Height / 2;
  }
};

struct TBruteForce {
  bool Found = false;
  double M = 0;                      // kNm/m, positive on the face's side
  double EpsTop = 0, EpsBottom = 0;  // the plane at the section's own edges
  int Integrations = 0;
};

// The largest moment at N = 0 over the section's own planes: the compressed edge from its
// limit towards 0 (a grid, then golden sections around the best where that is not the limit),
// each with the strain of the
// tensioned edge found where N = 0 by a bracketing search (regula falsi of the Illinois kind,
// which keeps the root bracketed as bisection does) between the uniform compression and
// +10 per mille; a plane counts where Admissible holds.
inline TBruteForce MaxMomentAtZeroAxial(const TSectionMaterial& s, int32_t Face,
                                        const TSectionIntegration& engine) {
  TBruteForce best;
  TOwnEdges edges = OwnEdges(s, Face);
  if (s.TensionEdge < 0) edges.Bottom = s.TensionEdge;
  const double depth = edges.Top - edges.Bottom;
  if (!(depth > 0) || !(engine.First > engine.Second)) return best;
  constexpr double tolN = 0.01;  // kN/m
  // The plane through the two own edges, its forces.
  const auto plane = [&](double top, double bottom) {
    TOwnPlane p;
    p.B = (top - bottom) / depth;
    p.A = top - p.B * edges.Top;
    return p;
  };
  const auto forces = [&](const TOwnPlane& p, double& N, double& M) {
    engine.Forces(p.At(engine.First), p.At(engine.Second), N, M);
    ++best.Integrations;
    if (Face == 2) M = -M;
  };
  // The moment of the N = 0 plane with the compressed edge at Top, or none.
  const auto atZero = [&](double top) -> std::optional<std::pair<double, double>> {
    double N = 0, M = 0;
    double lo = top, hi = 0.01;
    forces(plane(top, hi), N, M);
    double fHi = N;
    if (fHi > tolN) return std::nullopt;
    double bottom = hi, Mz = M;
    if (std::fabs(fHi) > tolN) {
      forces(plane(top, lo), N, M);
      double fLo = N;
      if (!(fLo > 0)) return std::nullopt;
      int side = 0;
      for (int i = 0; i < 60; ++i) {
        double x = (lo * fHi - hi * fLo) / (fHi - fLo);
        if (!(x > lo && x < hi)) x = (lo + hi) / 2;
        forces(plane(top, x), N, M);
        bottom = x;
        Mz = M;
        if (std::fabs(N) <= tolN) break;
        if (N > 0) {
          lo = x;
          fLo = N;
          if (side == 1) fHi /= 2;
          side = 1;
        } else {
          hi = x;
          fHi = N;
          if (side == -1) fLo /= 2;
          side = -1;
        }
      }
      if (std::fabs(N) > tolN) return std::nullopt;
    }
    if (!Admissible(s, Face, edges, plane(top, bottom))) return std::nullopt;
    return std::make_pair(Mz, bottom);
  };
  const auto consider = [&](double top) {
    const auto r = atZero(top);
    if (!r) return -1e300;
    if (!best.Found || r->first > best.M) {
      best.Found = true;
      best.M = r->first;
      best.EpsTop = top;
      best.EpsBottom = r->second;
    }
    return r->first;
  };
  const double limit = EdgeStrainLimit(s, Face, edges);
  if (!(limit < 0)) return best;
  constexpr int grid = 8;
  std::vector<double> tops, values;
  for (int i = 0; i < grid; ++i) {
    tops.push_back(limit * (1 - static_cast<double>(i) / grid));
    values.push_back(consider(tops.back()));
  }
  if (!best.Found) return best;
  const auto b =
      static_cast<std::size_t>(std::max_element(values.begin(), values.end()) - values.begin());
  // The moment grows with the compression of the edge as long as the section's limits let it:
  // the largest stands at the edge's limit, or where another limit stops the planes first, or
  // (a concrete past its peak) a little before; golden sections find the two last.
  if (b == 0) return best;
  double lo = tops[b - 1];
  double hi = b + 1 < tops.size() ? tops[b + 1] : 0.0;
  constexpr double g = 0.6180339887498949;
  double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
  double f1 = consider(x1), f2 = consider(x2);
  for (int i = 0; i < 12; ++i) {
    if (f1 >= f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - g * (hi - lo);
      f1 = consider(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + g * (hi - lo);
      f2 = consider(x2);
    }
  }
  return best;
}

// ---- The rigid-plastic bound ------------------------------------------------------------------

// Fibres of the steel of a section in the frame of the compressed face: position y' (mm), area
// (mm²) and design strength (MPa).
struct TFibre {
  double Y = 0, Area = 0, F = 0;
};

// The fibres of an annulus between the radii Outer and Inner over the angles [From, To) (radians
// from the x axis, counted as in the section), in n sectors at their centroids.
inline void AddRingFibres(std::vector<TFibre>& fibres, double Outer, double Inner, double From,
                          double To, int n, double F, double Sign) {
  if (!(Outer > Inner) || n <= 0) return;
  const double d = (To - From) / n;
  const double area = d / 2 * (Outer * Outer - Inner * Inner);
  const double rho = 2.0 / 3 * (std::pow(Outer, 3) - std::pow(Inner, 3)) /
                     (Outer * Outer - Inner * Inner) * std::sin(d / 2) / (d / 2);
  for (int k = 0; k < n; ++k)
    fibres.push_back({Sign * rho * std::sin(From + (k + 0.5) * d), area, F});
}

struct TPlasticBound {
  double M = 0;  // kNm/m, the rigid-plastic moment at N = 0 on the face's side
  double N = 0;  // kN/m, the squash load
};

// All the section's material at its design strength (the steel of the tubes fy / gamma_M0, the
// bars fyk / gamma_S, the concrete fck / gamma_C in compression, with alpha_cc 1, the largest
// any annex takes, EN 1994-1-1 6.7.3.2(1)), the plastic neutral axis found by bisection where the
// forces balance.
inline TPlasticBound RigidPlasticBound(const TSectionMaterial& s, int32_t Face, double Width) {
  constexpr double pi = std::numbers::pi;
  const double sign = Face == 1 ? 1.0 : -1.0;
  std::vector<TFibre> steel;
  std::vector<TFibre> holes;  // steel inside the concrete's circle
  constexpr int n = 720;
  for (int f = 1; f <= 2; ++f)
    if (s.Face[f].Steel)
      AddRingFibres(steel, s.Face[f].Outer, s.TubeInner, f == 1 ? 0 : pi, f == 1 ? pi : 2 * pi, n,
                    s.Fy / s.GammaM0, sign);
  if (s.InnerTube.Present) {
    AddRingFibres(steel, s.InnerTube.Outer, s.InnerTube.Inner, 0, 2 * pi, 2 * n,
                  s.InnerTube.Fy / s.GammaM0, sign);
    AddRingFibres(holes, s.InnerTube.Outer, s.InnerTube.Inner, 0, 2 * pi, 2 * n, 0, sign);
  }
  for (const TBarMaterial& b : s.Bars) {
    steel.push_back({sign * b.Y, b.Area, b.Fy / s.GammaS});
    holes.push_back({sign * b.Y, b.Area, 0});
  }
  const double fcd = s.Concrete ? s.Fck / s.GammaC : 0.0;
  const double r = s.ConcreteRadius;
  // The concrete above y0: the circular segment's area and first moment, less the holes there.
  const auto concrete = [&](double y0, double& C, double& S) {
    C = S = 0;
    if (!(fcd > 0) || !(r > 0)) return;
    const double y = std::clamp(y0, -r, r);
    const double h = std::sqrt(std::max(0.0, r * r - y * y));
    double area = r * r * std::acos(y / r) - y * h;
    double moment = 2.0 / 3 * h * h * h;
    for (const TFibre& hole : holes)
      if (hole.Y > y0) {
        area -= hole.Area;
        moment -= hole.Area * hole.Y;
      }
    C = fcd * area;
    S = fcd * moment;
  };
  const auto axial = [&](double y0, double& N, double& M) {
    double C = 0, S = 0;
    concrete(y0, C, S);
    N = C;
    M = S;
    for (const TFibre& f : steel) {
      const double force = (f.Y > y0 ? 1.0 : -1.0) * f.F * f.Area;
      N += force;
      M += force * f.Y;
    }
  };
  TPlasticBound bound;
  double squash = 0, unused = 0;
  concrete(-2 * r - 1, squash, unused);
  for (const TFibre& f : steel)
    squash += f.F * f.Area;
  bound.N = squash / 1000 / Width;
  double lo = -1e4, hi = 1e4, N = 0, M = 0;
  for (int i = 0; i < 200 && hi - lo > 1e-9; ++i) {
    const double mid = (lo + hi) / 2;
    axial(mid, N, M);
    (N > 0 ? lo : hi) = mid;
  }
  axial(lo, N, M);
  double N2 = 0, M2 = 0;
  axial(hi, N2, M2);
  bound.M = std::max(M, M2) / 1e6 / Width;
  return bound;
}

// The elastic section modulus of the pile tube as it stands to the outer fibre of its face Face,
// about its own centroid, over its plastic modulus at N = 0: the share of the plastic
// resistance that an elastic design leaves it (EN 1993-1-1 6.2.5(2)). Each face a half ring:
// area pi (Ro² - Ri²) / 2, first moment about the centre 2 (Ro³ - Ri³) / 3, second moment
// pi (Ro⁴ - Ri⁴) / 8. A face without steel leaves nothing (0).
inline double ElasticOverPlasticModulus(const TSectionMaterial& s, int32_t Face) {
  constexpr double pi = std::numbers::pi;
  if (!s.Face[Face].Steel) return 0;
  double A = 0, S = 0, I = 0;
  for (int32_t f = 1; f <= 2; ++f) {
    if (!s.Face[f].Steel) continue;
    const double Ro = s.Face[f].Outer, Ri = s.TubeInner;
    const double sign = f == Face ? 1.0 : -1.0;
    A += pi * (Ro * Ro - Ri * Ri) / 2;
    S += sign * 2 * (std::pow(Ro, 3) - std::pow(Ri, 3)) / 3;
    I += pi * (std::pow(Ro, 4) - std::pow(Ri, 4)) / 8;
  }
  const double centroid = S / A;
  const double Wel = (I - A * centroid * centroid) / (s.Face[Face].Outer - centroid);
  TSectionMaterial steel;
  steel.Face[1] = s.Face[1];
  steel.Face[2] = s.Face[2];
  steel.TubeInner = s.TubeInner;
  steel.Fy = 1;
  steel.GammaM0 = 1;
  // The rigid-plastic moment of unit strength per unit width is the plastic modulus (mm³).
  const double Wpl = RigidPlasticBound(steel, Face, 1e-6).M;
  return Wpl > 0 ? Wel / Wpl : 0;
}

}  // namespace korvalinjari::test

// Capacity points and the capacity curve: strain planes at the ultimate edge strains of the
// strain table, with the neutral axis turned until the section's moment acts in the direction
// of the force.
#include <algorithm>
#include <array>
#include <cmath>

#include "BaseKapa.h"
#include "Checked.h"

namespace korvalinjari {

namespace {

// Turns rows of edge strains into planes across the section and integrates each for its forces. A
// plane is built from two edge strains and an angle; S_Voima leaves the resulting moment error in
// FSisMom, from which AdjustCalcAngle picks the next FCalcAngle while LaskePiste remembers the
// best angle so far. BuildControlPoints has to fill the control points before the curve is walked,
// because each segment interpolates strains and angle between two neighbouring rows. The search
// state (ItKier, ItApu, KulMuut, Suunta) lives in members, so the trials depend on their order.
constexpr int kMaxAngleTrials = 20;      // angle trials per point
constexpr double kFirstAngleStep = 0.2;  // degrees
constexpr double kMaxAngleStep = 5;      // degrees

}  // namespace

const TMuodMuuPisteet& TBaseKapasiteetti::Row(int r) const {
  if (r < 0 || static_cast<std::size_t>(r) >= FMuodMuuMat.size()) RaiseRangeError();
  return FMuodMuuMat[static_cast<std::size_t>(r)];
}

// Hands out a writable row. BuildControlPoints writes one control point per strain-table row, so a
// shorter control-point matrix raises the range error here.
TOhjausPisteet& TBaseKapasiteetti::Ctrl(int r) {
  if (r < 0 || static_cast<std::size_t>(r) >= FOhjausPisteMat.size()) RaiseRangeError();
  return FOhjausPisteMat[static_cast<std::size_t>(r)];
}

// ---- Edge shifts ------------------------------------------------------------------------------

double TBaseKapasiteetti::EdgeShiftX(double Offset, double Angle, double Pur, double Vet) {
  // The shift is how far the strain at the middle of a side lies from the extreme strain. For type
  // 1 at 0 degrees f is 0 and so is the shift; towards 90 degrees it nears half of Vet - Pur,
  // which gives both sides the mean strain. With w = h = 300, 45 degrees, Pur = -3.5 and Vet = 10
  // it is 13.5 · 150 / 600 = 3.375.
  const double f = std::fabs(TanSafe(Angle));
  const double w = FBeX, h = FHeY;
  switch (FSectionType) {
    case 1:
      return (Vet - Pur) * f * (h / 2 + Offset) / (f * h + w);
    case 2:
      return (1 - std::fabs(std::cos(Angle))) * (Vet - Pur) / 2;
    default:
      return 0;
  }
}

double TBaseKapasiteetti::EdgeShiftY(double Offset, double Angle, double Pur, double Vet) {
  const double f = std::fabs(TanSafe(Angle));
  const double w = FBeX, h = FHeY;
  switch (FSectionType) {
    case 1:
      // The steep form divides by f and the flat one below multiplies by it, so f = 0 never
      // becomes a divisor. With Offset 0 both give (Vet - Pur) · (w/2) / (w + h) at f = 1, so the
      // shift does not jump there.
      if (f >= 1) return (Vet - Pur) * ((w / 2 + Offset) / f) / (w / f + h);
      // The straight line from (0, Pur) to (W/2 + f·H/2, (Pur + Vet)/2) at x = W/2, less Pur.
      return ((Vet - Pur) / 2) * (w / 2) / (w / 2 + f * h / 2);
    case 2:
      return (1 - std::fabs(std::sin(Angle))) * (Vet - Pur) / 2;
    default:
      return 0;
  }
}

TOhjausPisteet TBaseKapasiteetti::ControlPointStrains(double Angle, double Pur, double Vet) {
  const double dx = EdgeShiftX(0, Angle, Pur, Vet);
  const double dy = EdgeShiftY(0, Angle, Pur, Vet);
  double g = RadToDeg(Angle);
  // The side of the compressed edge follows the direction, whatever turn the angle is in.
  if (g < 0 || g > 360) {
    // fmod keeps the sign of its argument, hence the added turn: -30 becomes 330 and falls in the
    // g > 180 branch. Only the choice of side uses g; the point keeps the angle as passed in.
    g = std::fmod(g, 360.0);
    if (g < 0) g += 360;
  }
  TOhjausPisteet p;
  if (g > 90 && g < 270) {
    p.XmV = Pur + dx;
    p.XmO = Vet - dx;
  } else {
    p.XmV = Vet - dx;
    p.XmO = Pur + dx;
  }
  if (g > 180) {
    p.YmY = Vet - dy;
    p.YmA = Pur + dy;
  } else {
    p.YmY = Pur + dy;
    p.YmA = Vet - dy;
  }
  p.Angle = Angle;
  p.Quadrand = AngleQuadrant(Angle);
  return p;
}

// Reverses the edge shifts: a corner's strain is the strain at the middle of one side plus or
// minus half the difference across the other direction. Continuing the 45 degree example, sides of
// 6.625 and -0.125 give d = 3.375 and the corners -3.5 and 10 again.
void TBaseKapasiteetti::UpdateStrainExtremes(double LefX, double RigX, double TopY, double BotY) {
  const double d = (LefX - RigX) / 2;
  if (FSectionType == 1) {
    // Rounding to whole degrees leaves no gap between the ranges, such as between 90 and 91. An
    // angle outside 0 to 360 leaves both extremes as they were.
    const int64_t q = RoundHalfEven(FForceDegAngle);
    if (q >= 0 && q <= 90) {
      FEpsMin = TopY - d;
      FEpsMaks = BotY + d;
    } else if (q >= 91 && q <= 180) {
      FEpsMin = TopY + d;
      FEpsMaks = BotY - d;
    } else if (q >= 181 && q <= 270) {
      FEpsMin = BotY + d;
      FEpsMaks = TopY - d;
    } else if (q >= 271 && q <= 360) {
      FEpsMin = BotY - d;
      FEpsMaks = TopY + d;
    }
  } else if (FSectionType == 2) {
    // Strain at the centre plus the slopes in both directions projected on the angle; at t = 0 the
    // extremes are simply RigX and LefX.
    const double c = (LefX + RigX) / 2;
    const double e = (TopY - BotY) / 2;
    const double t = FCalcAngle;
    FEpsMin = c - d * std::cos(t) + e * std::sin(t);
    FEpsMaks = c + d * std::cos(t) - e * std::sin(t);
  }
}

// ---- Angle iteration --------------------------------------------------------------------------

bool TBaseKapasiteetti::AdjustCalcAngle() {
  if (!FCheckInternalForces) return false;
  // The first trial has no earlier moment to compare with, so it just takes one step in the
  // positive direction.
  if (ItKier == 1) {
    KulMuut = kFirstAngleStep;
    Suunta = EdSuunta = 1;
    EdSisMom = 0;
  }
  if (std::fabs(FSisMom) <= FDeltaItMom) return false;
  const double a0 = FCalcAngle;
  if (ItKier > 1) {
    if (std::fabs(FSisMom) > std::fabs(EdSisMom)) {
      // The internal moment grew: turn the other way.
      Suunta = Suunta + 2;
      // Suunta only toggles between 1 and -1: 1 + 2 exceeds 2 and becomes -1, while -1 + 2 is 1.
      if (Suunta > 2) Suunta = -1;
    }
    if (Suunta == EdSuunta) {
      ItApu = CheckedAdd(ItApu, 1);
      // Steps double once the direction has held for more than two counted trials, 0.2, 0.4, 0.8
      // and so on up to 5 degrees. A reversal cuts the step to a third, so the search closes in on
      // the angle it passed.
      if (ItApu > 2) KulMuut = std::min(2 * KulMuut, kMaxAngleStep);
    } else {
      ItApu = 0;
      KulMuut = KulMuut / 3;
    }
  }
  double a = FCalcAngle + Suunta * DegToRad(KulMuut);
  a = std::min(a, FForceAngle + Pi / 4);
  a = std::max(a, FForceAngle - Pi / 4);
  FCalcAngle = NormalizeAngle(a);
  EdSuunta = Suunta;
  EdSisMom = FSisMom;
  // An angle that did not move would repeat the same trial, so this also ends the loop in
  // LaskePiste.
  return FCalcAngle != a0;
}

TOhjausPisteet TBaseKapasiteetti::LaskePiste(bool BestValue, double Kulma, double ReunaPur,
                                             double ReunaVeto) {
  TSearchScope scope(*this);
  FCalcAngle = Kulma;
  // Without BestValue the given angle stands and the plane is integrated once.
  if (BestValue) {
    TOhjausPisteet p = ControlPointStrains(FCalcAngle, ReunaPur, ReunaVeto);
    double best = 1e20;
    double bestAngle = FCalcAngle;
    ItKier = 0;
    bool go = false;
    do {
      ItKier = ItKier + 1;
      AngleChanged(FCalcAngle);
      S_Voima(p);
      if (std::fabs(FSisMom) < best) {
        best = std::fabs(FSisMom);
        bestAngle = FCalcAngle;
      }
      go = AdjustCalcAngle();
      if (go) p = ControlPointStrains(FCalcAngle, ReunaPur, ReunaVeto);
    } while (go && ItKier < kMaxAngleTrials && !FAborted);
    FCalcAngle = bestAngle;
  }
  // The last trial need not be the best, so the plane is rebuilt at the best angle and integrated
  // again; the section forces then belong to the strains returned.
  const TOhjausPisteet result = ControlPointStrains(FCalcAngle, ReunaPur, ReunaVeto);
  S_Voima(result);
  return result;
}

// ---- Control points and the curve -------------------------------------------------------------

void TBaseKapasiteetti::BuildControlPoints() {
  TSearchScope scope(*this);
  const int rows = static_cast<int>(FMuodMuuMat.size());
  for (int r = 0; r < rows; ++r)
    Ctrl(r) = ControlPointStrains(FCalcAngle, Row(r).FPur, Row(r).FVet);
  if (!FCheckInternalForces) {
    NollaaMksMinArvot();
    return;
  }
  // The scan of neutral-axis angles around the force direction, in steps of about 2 degrees.
  double lo = NormalizeAngle(FForceAngle - FBoundaryAngle / 2);
  double hi = NormalizeAngle(FForceAngle + FBoundaryAngle / 2);
  // A boundary angle of 90 degrees gives 45 steps and 46 trial angles, both ends included.
  const int n = std::max(1, RoundToInt(FBoundaryAngle / DegToRad(2)));
  double step = FBoundaryAngle / n;
  // The range wraps through 0. With force angle 0 and a boundary of 90 degrees, lo = 315 and hi =
  // 45; after the swap the scan runs from 45 down through 0 to 315 instead of the long way round.
  if (hi < lo) {
    std::swap(lo, hi);
    step = -step;
  }
  for (int r = 1; r < rows && !FAborted; ++r) {
    const double pur = Row(r).FPur, vet = Row(r).FVet;
    Ctrl(r) = ControlPointStrains(FForceAngle, pur, vet);
    S_Voima(Ctrl(r));
    // The force direction itself is the first candidate, so a scanned angle replaces it only with
    // a strictly smaller moment.
    double best = std::fabs(FSisMom);
    double bestAngle = FForceAngle;
    // Starts one step early because the loop advances before each trial.
    double a = NormalizeAngle(lo - step);
    for (int k = 0; k <= n; ++k) {
      a = NormalizeAngle(a + step);
      Ctrl(r) = ControlPointStrains(a, pur, vet);
      S_Voima(Ctrl(r));
      if (std::fabs(FSisMom) < best) {
        best = std::fabs(FSisMom);
        bestAngle = a;
      }
    }
    // Ctrl(r) held scratch planes during the scan; the refined point from the best coarse angle
    // now replaces them.
    Ctrl(r) = LaskePiste(true, bestAngle, pur, vet);
  }
  // A uniform compression does not depend on the angle: row 0 keeps its strains and takes the
  // angle of row 1.
  if (rows >= 2) {
    Ctrl(0).Angle = Ctrl(1).Angle;
    FCalcAngle = Ctrl(0).Angle;
  }
  NollaaMksMinArvot();
}

TBaseKapasiteetti::TSegmentSteps TBaseKapasiteetti::SegmentIncrements(int RowNo, int Count) const {
  const TMuodMuuPisteet& r0 = Row(RowNo);
  const TMuodMuuPisteet& r1 = Row(CheckedAdd(RowNo, 1));
  // The control points are a separate matrix that may be shorter than the strain table. Row has
  // already refused a negative RowNo, so the cast cannot wrap.
  if (static_cast<std::size_t>(RowNo) + 1 >= FOhjausPisteMat.size()) RaiseRangeError();
  const double a0 = FOhjausPisteMat[static_cast<std::size_t>(RowNo)].Angle;
  const double a1 = FOhjausPisteMat[static_cast<std::size_t>(RowNo) + 1].Angle;
  // The shorter way round, through 0 when the two angles lie on both sides of it.
  const std::array<double, 3> ways = {a1 - a0, a1 + 2 * Pi - a0, a1 - 2 * Pi - a0};
  TSegmentSteps s;
  s.dPur = (r1.FPur - r0.FPur) / Count;
  s.dVet = (r1.FVet - r0.FVet) / Count;
  // From 350 to 10 degrees the ways are -340, 20 and -700; 20 wins, and a Count of 10 gives 2
  // degrees a step. Count must not be 0.
  s.dAngle = MinAbsRealArray(ways) / Count;
  return s;
}

void TBaseKapasiteetti::LaskeKapasiteettiKayra() {
  TSearchScope scope(*this);
  KulMuut = kFirstAngleStep;
  ItApu = 0;
  Kasvata = true;
  Korjattu = false;
  CurveInit();
  FCalcAngle = FForceAngle;
  FAborted = false;
  NollaaMksMinArvot();

  const int rows = static_cast<int>(FMuodMuuMat.size());
  int count = 0;
  // The last row opens no segment, so its FKpl is left out.
  for (int r = 0; r <= rows - 2; ++r)
    count = CheckedAdd(count, Row(r).FKpl);

  CurveStart();
  StartCalculation();
  CurveSetup(1);
  FCalcMode = 0;

  // The resultant of the compressed section at a small uniform strain: the plastic centre.
  S_Voima(-0.001, -0.001, -0.001, -0.001);
  FPpX = FXpPur;
  FPyY = FYpPur;

  BuildControlPoints();
  if (FAborted) {
    CurveEnd();
    return;
  }

  ItApu = 0;
  FPointMode = 1;
  // Integrated anew because the control-point search left the forces of another plane behind.
  S_Voima(Ctrl(0));
  CurvePointReady();
  FCalcMode = 1;
  SetMitMaks(FLaskeVeto ? count : RoundToInt(FNukMax));

  for (int r = 0; r <= rows - 2; ++r) {
    AktPur = Row(r).FPur;
    AktVeto = Row(r).FVet;
    AktKulma = Ctrl(r).Angle;
    FCalcAngle = AktKulma;
    const int n = Row(r).FKpl;
    // Such a row adds no points, not even the control point at its end, and the skip keeps a zero
    // Count out of SegmentIncrements.
    if (n <= 0) continue;
    const TSegmentSteps d = SegmentIncrements(r, n);
    for (int k = 0; k < n; ++k) {
      FCalcAngle = FCalcAngle + d.dAngle;
      AngleChanged(FCalcAngle);
      ItKier = 1;
      // A segment of n = 4 has three interpolated points and then the control point; n = 1 has the
      // control point alone.
      if (k < n - 1) {
        FPointMode = 0;
        AktPur += d.dPur;
        AktVeto += d.dVet;
        // AktKulma advances by itself, since the angle search in LaskePiste may turn FCalcAngle;
        // each start angle thus stays on the straight interpolation.
        AktKulma += d.dAngle;
        LaskePiste(FCheckForcesAtEveryPoint, AktKulma, AktPur, AktVeto);
      } else {
        // The exact control point closes the segment.
        FPointMode = r + 2;
        S_Voima(Ctrl(r + 1));
      }
      CurvePointReady();
      TutkiSanomat();
      UpdateStrainExtremes(FEpsLefX, FEpsRigX, FEpsTopY, FEpsBotY);
      PaivitaMinMaks();
      ProgressStep();
      // Tested after the point is handed on, so without the tension part the curve still includes
      // its first point with negative axial force.
      if (FAborted || (!FLaskeVeto && FNuK < 0)) {
        CurveEnd();
        return;
      }
    }
  }
  CurveEnd();
}

}  // namespace korvalinjari

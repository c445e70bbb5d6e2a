// The largest moment over strain planes (free, or at a given axial force) and the largest axial
// force. Every trial plane is a capacity point with the neutral-axis angle iteration.
#include <algorithm>
#include <cmath>

#include "BaseKapa.h"
#include "Checked.h"

namespace korvalinjari {

namespace {

constexpr double kFirstOuterStep = 0.001;  // first step of the tensioned-edge strain
constexpr double kMinOuterStep = 1e-5;     // the outer search ends below this step
constexpr double kMinInnerStep = 1e-8;     // the inner search ends below this step
constexpr int kMaxUnchanged = 15;          // passes without a change of the best moment
constexpr double kAxialStep = -0.00025;    // strain step of the axial-force searches
constexpr double kMinAxialStep = 1e-5;
constexpr int kMaxRowPasses = 51;  // passes of the strain-table row search
// Hard caps: no section can make a search run on. A settled search needs a few tens of passes.
constexpr int kMaxOuterPasses = 500;
constexpr int kMaxInnerPasses = 500;
constexpr int kMaxAxialPasses = 2000;
// A moment this small (kNm) is the rounding error of a section that does not bend; it counts as
// none, so that its sign cannot turn the search.
constexpr double kNoMoment = 1e-6;

}  // namespace

double TBaseKapasiteetti::SignedMoment(double M) const {
  const int mode = FMksMinMode == 0 ? 1 : FMksMinMode;
  if (mode != 1 && mode != -1) return M;
  bool positive = true;
  switch (FAngleIndex) {
    case 1:
      positive = FMuXk >= 0 && FMuYk >= 0;
      break;
    case 2:
      positive = FMuXk >= 0 && FMuYk <= 0;
      break;
    case 3:
      positive = mode == 1 ? (FMuXk <= 0 && FMuYk <= 0) : (FMuXk >= 0 && FMuYk >= 0);
      break;
    case 4:
      positive = FMuXk <= 0 && FMuYk >= 0;
      break;
    default:
      break;
  }
  return positive ? M : -M;
}

double TBaseKapasiteetti::AxialForceScale(double Nu) const {
  return Nu == 0 ? 1000 : IntegerPower(10, CheckedSub(6, IntLog10(Nu)));
}

double TBaseKapasiteetti::LaskeMomentti(int Mode, int aDigit, double aEpsTop, double aEpsBot) {
  TSearchScope scope(*this);
  LaskePiste(true, FCalcAngle, aEpsTop, aEpsBot);
  const double m = 1000 * std::sqrt(FMuXk * FMuXk + FMuYk * FMuYk);
  if (Mode == 0) {
    // The moment of an inner trial counts to whole kNm; the plane's own sums stay remembered.
    FMuXk = TruncToDecimals(aDigit, FMuXk);
    FMuYk = TruncToDecimals(aDigit, FMuYk);
  }
  return m;
}

double TBaseKapasiteetti::TrialMoment(double EpsA, double EpsB) {
  const double m = LaskeMomentti(0, 3, EpsA, EpsB);
  return m < kNoMoment ? 0 : m;
}

int TBaseKapasiteetti::StrainPairSearch(double& EpsA, double& EpsB, double& M, double Step) {
  Step = std::fabs(Step);
  M = SignedMoment(TrialMoment(EpsA, EpsB));
  const double s = FNuScale;
  int r = 0;
  int direction = 0;
  if (!FHasNu) {
    r = 1;
    direction = 1;
    Step = -Step;
  } else {
    r = CompareRounded(0, s * FNuK, s * FNu);
    if (r == 0) return 0;  // the axial force is already met
    if (FNu >= FNuK) {
      // More compression raises the force.
      direction = 1;
      Step = -Step;
    } else {
      direction = -1;
    }
  }
  double a = EpsA, b = EpsB;
  double x = EpsA, xPrev = EpsA - 0.2 * Step, xBest = EpsA - 0.1 * Step;
  // The starting best plane lies a tenth of a step on, within the strain limits.
  double bestB = std::min(FVetRaja, EpsB - 0.1 * Step);
  double bestA = std::max(FPurRaja, EpsA - 0.1 * Step);
  double bestM = M;
  double bestDeviation = std::fabs(1000 * FNuK);
  int unchanged = 0;
  bool first = true;
  int lastDir = 0;
  int passes = 0;
  // Both edges move together until one of them reaches its strain limit. From then on the
  // plane keeps to the limits: it turns about the edge on its limit until the other edge
  // reaches its own limit too, and then about that one. Along that path the axial force falls
  // steadily from the uniform compression at the one limit to the uniform tension at the
  // other. Moving the edge off its limit again when the step turns back would lose curvature
  // the plane had, and with it moment at the same axial force.
  bool onLimits = false;
  double along = 0;  // place on the path of the limits: 0 .. 2·(VetRaja − PurRaja)
  const double side = FVetRaja - FPurRaja;
  do {
    const double previousN = 1000 * FNuK;
    bestDeviation = std::min(1000 * std::fabs(FNuK - FNu), bestDeviation);
    x += Step;
    if (!FHasNu) {
      // The compressed edge stays within its limit and never passes the other edge.
      a = std::min(b, std::max(FPurRaja, a + Step));
    } else {
      if (!onLimits) {
        a += Step;
        b += Step;
        if (a <= FPurRaja) {
          onLimits = true;
          along = std::min(2 * side, std::max(0.0, b - FPurRaja));
        } else if (b >= FVetRaja) {
          onLimits = true;
          along = side + std::min(side, a - FPurRaja);
        }
      } else {
        along = std::min(2 * side, std::max(0.0, along + Step));
      }
      if (onLimits) {
        a = along <= side ? FPurRaja : FPurRaja + (along - side);
        b = along <= side ? FPurRaja + along : FVetRaja;
      }
    }
    M = TrialMoment(a, b);
    if (!FHasNu) {
      M = SignedMoment(M);
      direction = MaxMinSearchStep(FMksMinMode, x, xPrev, M, bestM, kMinInnerStep, xBest, Step);
      if (CompareRounded(1, M, bestM) == 0) {
        if (++unchanged > kMaxUnchanged) r = 0;
      } else {
        unchanged = 0;
      }
      if (Better(M, bestM)) {
        bestA = a;
        bestB = b;
      }
      bestM = FMksMinMode == -1 ? MinReal(M, bestM) : MaxReal(M, bestM);
    } else {
      if (first && direction == 1 && previousN > 1000 * FNuK) {
        // The force fell while it should rise.
        M = SignedMoment(M);
        return -1;
      }
      r = CompareRounded(0, s * FNuK, s * FNu);
      if (r == 1) first = false;
      direction = ZeroSearchStep(1, 0, lastDir, s * FNuK, s * FNu, kMinInnerStep, direction, Step);
      if (1000 * std::fabs(FNuK - FNu) < bestDeviation) {
        bestA = a;
        bestB = b;
      }
    }
  } while (direction != 0 && r != 0 && ++passes < kMaxInnerPasses && !FAborted);
  M = SignedMoment(TrialMoment(bestA, bestB));
  r = FHasNu ? CompareRounded(0, s * FNuK, s * FNu) : 0;
  if (r == 0) {
    EpsA = bestA;
    EpsB = bestB;
  }
  return r;
}

int TBaseKapasiteetti::EtsiMksMomentti(int MksMinMode, double StartEpsMin, double StartEpsMaks,
                                       double Nu, double PurRaja, double VetRaja) {
  TSearchScope scope(*this);
  FMksMinMode = MksMinMode;
  FHasNu = Nu >= 0;
  FNu = Nu;
  FNuScale = FHasNu ? AxialForceScale(Nu) : 1000;
  FPurRaja = PurRaja;
  FVetRaja = VetRaja;

  FPointMode = 1;
  FEpsMin = StartEpsMin;
  FEpsMaks = StartEpsMaks;
  StartCalculation();
  FCalcAngle = FForceAngle;
  NollaaMksMinArvot();
  double step = kFirstOuterStep;
  double M = 0;

  int r = StrainPairSearch(FEpsMin, FEpsMaks, M, step);
  if (FHasNu && r != 0) return -1;
  double bestMin = FEpsMin, bestMaks = FEpsMaks;
  if (FHasNu) FEpsMaks -= step;

  double x = FEpsMin, xPrev = FEpsMin - 0.2 * step, xBest = FEpsMin - 0.1 * step;
  double bestM = SignedMoment(1000 * std::sqrt(FMuXk * FMuXk + FMuYk * FMuYk));
  bool go = true;
  int unchanged = 0;
  int passes = 0;
  do {
    bestM = MksMinMode == -1 ? MinReal(M, bestM) : MaxReal(M, bestM);
    x += step;
    // The tensioned edge stays within its limit, as the compressed one does in the inner search,
    // and never passes the compressed edge.
    FEpsMaks = std::max(FEpsMin, std::min(FVetRaja, FEpsMaks + step));
    r = StrainPairSearch(FEpsMin, FEpsMaks, M, step);
    // A plane that misses its axial force counts a third of its moment.
    if (r != 0) M = M / 3;
    if (CompareRounded(1, M, bestM) == 0)
      ++unchanged;
    else
      unchanged = 0;
    if (r == -1) {
      x -= step;
      FEpsMaks -= step;
      step = step / 3;
    } else {
      go = MaxMinSearchStep(MksMinMode, x, xPrev, M, bestM, kMinOuterStep, xBest, step) != 0;
    }
    if (Better(M, bestM)) {
      bestMin = FEpsMin;
      bestMaks = FEpsMaks;
    }
    ++passes;
  } while (go && unchanged <= kMaxUnchanged && passes < kMaxOuterPasses && !FAborted);
  const bool settled = go == false || unchanged > kMaxUnchanged;

  FEpsMin = bestMin;
  FEpsMaks = bestMaks;
  LaskeMomentti(1, 3, FEpsMin, FEpsMaks);
  // A search stopped from outside or one that never settled has found no point.
  return settled && !FAborted ? 0 : -1;
}

int TBaseKapasiteetti::EtsiMksMomentti(double StartEpsMin, double StartEpsMaks, double Nu,
                                       double PurRaja, double VetRaja) {
  return EtsiMksMomentti(1, StartEpsMin, StartEpsMaks, Nu, PurRaja, VetRaja);
}

int TBaseKapasiteetti::EtsiMksMomentti(double StartEpsMin, double StartEpsMaks, double Nu) {
  return EtsiMksMomentti(StartEpsMin, StartEpsMaks, Nu, -0.1, 0.1);
}

int TBaseKapasiteetti::EtsiMksMomentti(double StartEps, double Nu) {
  return EtsiMksMomentti(StartEps, StartEps, Nu, -0.1, 0.1);
}

int TBaseKapasiteetti::EtsiMksMomentti(double StartEps) {
  return EtsiMksMomentti(StartEps, StartEps, -1.0);
}

double TBaseKapasiteetti::EtsiMksNormaalivoima(double StartEps, double StopEps) {
  TSearchScope scope(*this);
  NollaaMksMinArvot();
  StartCalculation();
  double eps = StartEps;
  S_Voima(eps, eps, eps, eps);
  double step = kAxialStep;
  double previous = eps, best = eps;
  int go = 0;
  int passes = 0;
  do {
    eps += step;
    S_Voima(eps, eps, eps, eps);
    go = MaxMinSearchStep(1, eps, previous, 1000 * FNuK, 1000 * FNukMax, kMinAxialStep, best, step);
  } while (go != 0 && !(eps < StopEps) && ++passes < kMaxAxialPasses && !FAborted);
  eps = best;
  S_Voima(eps, eps, eps, eps);
  return eps;
}

int TBaseKapasiteetti::EtsiMksNormaalivoima(int aDigit, double Kulma, double MinEpsKes,
                                            double MinEpsReuna, TMuodMuuPisteet& aMuodMuuPisteet) {
  TSearchScope scope(*this);
  int result = -1;
  NollaaMksMinArvot();
  StartCalculation();
  SetForceAngle(Kulma);
  S_Voima(MinEpsKes, MinEpsKes, MinEpsKes, MinEpsKes);
  const double n0 = FNuK;
  if (TruncToDecimals(aDigit, std::sqrt(FMuXk * FMuXk + FMuYk * FMuYk)) == 0) {
    // A section that bends nothing under the uniform strain: the uniform row stands.
    aMuodMuuPisteet = {MinEpsKes, MinEpsKes, Kulma, 0};
    return -1;
  }
  double a = MinEpsKes, b = MinEpsKes;
  double step = kAxialStep;
  const int direction = MinEpsReuna >= MinEpsKes ? -1 : 1;
  // The steered strain is b for direction -1 and a for +1.
  double steeredPrevious = MinEpsKes, steeredBest = MinEpsKes;
  for (int pass = 1; pass <= kMaxRowPasses && !FAborted; ++pass) {
    if (direction == -1) {
      a = std::max(MinEpsReuna, a - step);
      b = b + step;
    } else {
      a = std::max(MinEpsReuna, a + step);
      b = b - step;
    }
    S_Voima(ControlPointStrains(FForceAngle, a, b));
    double& steered = direction == -1 ? b : a;
    if (MaxMinSearchStep(1, steered, steeredPrevious, 1000 * FNuK, 1000 * FNukMax, kMinAxialStep,
                         steeredBest, step) == 0)
      break;
  }
  if (direction == -1)
    b = steeredBest;
  else
    a = steeredBest;
  S_Voima(ControlPointStrains(FForceAngle, a, b));
  aMuodMuuPisteet = {a, b, Kulma, 0};
  if (n0 < FNuK) result = 0;
  return result;
}

}  // namespace korvalinjari

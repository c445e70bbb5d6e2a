// Edge strains and secant stiffness for given loads: the strain plane at which the section
// carries an axial force and two bending moments, found by strain corrections computed with
// the current secant stiffness, and the stiffness about the elastic centre at that plane.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "BaseKapa.h"
#include "Checked.h"

namespace korvalinjari {

namespace {

constexpr int kLoadPasses = 100;              // passes of the searches for given loads
constexpr double kAxialFirstStep = -0.00025;  // first strain step of the axial search
constexpr double kZeroLoadStrain = -0.00001;  // start of the iteration without axial force
// However many passes a caller asks for, no search runs longer than this.
constexpr int kMaxPasses = 1000;

std::string TwoDecimals(double v) {
  // Room for the widest double written out in full: 309 digits, sign, point and two decimals.
  char buf[400];
  const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
  return std::string(buf, res.ptr);
}

}  // namespace

double TBaseKapasiteetti::PercentDifference(double Ref, double Val) {
  if (Ref == 0) return std::fabs(Val);
  return std::fabs((std::fabs(Val) - std::fabs(Ref)) / std::fabs(Ref)) * 100;
}

void TBaseKapasiteetti::ShowConvergenceError() {
  if (!FShowConvergError) return;
  Diagnose(TEngineMessage::ConvergenceError,
           "Jäykkyyden laskenta ei suppene!\rVirheprosentti: " + TwoDecimals(FErrorPercent));
}

// The uniform strain at which the section carries Nd, to the whole kN.
int TBaseKapasiteetti::SolveAxialStrain(int MaxPasses, double Nd) {
  MaxPasses = std::min(MaxPasses, kMaxPasses);
  FCalcType = 0;
  NollaaMksMinArvot();
  StartCalculation();
  double eps = 0;
  double step = kAxialFirstStep;
  double bestEps = 0;
  double bestDeviation = std::fabs(1000 * Nd);  // the unstrained start carries nothing
  int lastDir = 0, dir = 1, go = 0, k = 0;
  bool converged = false;
  do {
    k = CheckedAdd(k, 1);
    eps += step;
    S_Voima(eps, eps, eps, eps);
    const double d = std::fabs(FNuK - Nd) * 1000;
    if (d < bestDeviation) {
      bestDeviation = d;
      bestEps = eps;
    }
    go = ZeroSearchStep(1, 0, lastDir, 1000 * FNuK, 1000 * Nd, 0, dir, step);
    if (go == 0 && k <= MaxPasses) converged = true;
  } while (go != 0 && k <= MaxPasses && !FAborted);
  if (converged) return 0;
  if (FAborted) return -2;
  S_Voima(bestEps, bestEps, bestEps, bestEps);
  FErrorPercent = PercentDifference(RoundToDecimals(0, 1000 * Nd), RoundToDecimals(0, 1000 * FNuK));
  if (FErrorPercent > FForceDifferencePros) {
    ShowConvergenceError();
    return -1;
  }
  return 0;
}

void TBaseKapasiteetti::ApplyStrainCorrection(double dN, double dMx, double dMy, bool directed) {
  const double x0 = FNeutAksXY.Xk, y0 = FNeutAksXY.Yk;
  const double w = FBeX, h = FHeY;
  const double e0 = (directed && dN == 0) ? 0 : -dN / FEAea;
  const double right = (x0 * dN - dMy) * (w / 2 - x0) / FEIeya;
  const double left = (x0 * dN - dMy) * (-(w / 2 + x0)) / FEIeya;
  const double top = (y0 * dN - dMx) * (h / 2 - y0) / FEIexa;
  const double bottom = (y0 * dN - dMx) * (-(h / 2 + y0)) / FEIexa;
  if (directed) {
    // Each edge also takes the mean of the other direction's two terms.
    const double meanX = (right + left) / 2;
    const double meanY = (top + bottom) / 2;
    FEpsRigX += right + meanY + e0;
    FEpsLefX += left + meanY + e0;
    FEpsTopY += top + meanX + e0;
    FEpsBotY += bottom + meanX + e0;
  } else {
    FEpsRigX += right + e0;
    FEpsLefX += left + e0;
    FEpsTopY += top + e0;
    FEpsBotY += bottom + e0;
  }
}

int TBaseKapasiteetti::SecantIteration(int Mode, int MaxPasses, double Nd, double Mdx, double Mdy,
                                       TIterationStyle style) {
  FCalcType = 0;
  FCalcMode = 2;
  StartCalculation();
  ResetStiffness();
  FAborted = false;
  FNurjahtaa = false;

  const int r = SolveAxialStrain(MaxPasses, Nd);
  if (r < 0) return r;
  AfterStiffnessUpdate();
  if (Mdx == 0 && Mdy == 0) return r;
  if (Nd == 0) FEpsLefX = FEpsRigX = FEpsTopY = FEpsBotY = kZeroLoadStrain;

  double dN = Nd, dMx = Mdx, dMy = Mdy;
  double capN = 1e100, capMx = 1e100, capMy = 1e100;
  struct TBest {
    double Error = 1e100;
    double EAea = 0, EIeya = 0, EIexa = 0, EIsls = 0;
    Double2Point Centre;
    double L = 0, R = 0, T = 0, B = 0;
  } best;
  bool converged = false;
  // Beyond the axial state the direct form (Mode 0) has nothing to correct: it takes the
  // stiffness of that state about its elastic centre in one pass.
  const int passes = Mode == 1 ? std::min(MaxPasses, kMaxPasses) : 1;

  for (int i = 0;; ++i) {
    if (i > 0) {
      ApplyStrainCorrection(dN, dMx, dMy, style.Directed);
      AfterStrainCorrection();
    }
    if (Mode == 1) {
      S_Voima(FEpsLefX, FEpsRigX, FEpsTopY, FEpsBotY);
      const double pN = dN, pMx = dMx, pMy = dMy;
      dN = Nd - FNuK;
      dMx = Mdx - FMuXk;
      dMy = Mdy - FMuYk;
      FErrorPercent = std::max({PercentDifference(Nd, FNuK), PercentDifference(Mdx, FMuXk),
                                PercentDifference(Mdy, FMuYk)});
      if (FErrorPercent <= FForceDifferencePros) {
        converged = true;
        break;
      }
      if (!style.Directed) {
        if (i >= 1) {
          if (SignOf(dN) != SignOf(pN)) dN /= 3;
          if (SignOf(dMx) != SignOf(pMx)) dMx /= 3;
          if (SignOf(dMy) != SignOf(pMy)) dMy /= 3;
        }
      } else {
        if (style.DirMode == 1) dMy = 0;
        if (style.DirMode == 2) dMx = 0;
        if (i == 0) {
          dMx /= 10;
          dMy /= 10;
        } else {
          if (SignOf(dN) != SignOf(pN)) {
            dN /= 6;
            dN = SignOf(dN) * std::min(capN, std::fabs(dN));
            capN = std::min(std::fabs(dN), capN);
          }
          if (SignOf(dMx) != SignOf(pMx)) {
            dMx /= 3;
            dMx = SignOf(dMx) * std::min(capMx, std::fabs(dMx));
            capMx = std::min(std::fabs(dMx), capMx);
          }
          if (SignOf(dMy) != SignOf(pMy)) {
            dMy /= 3;
            dMy = SignOf(dMy) * std::min(capMy, std::fabs(dMy) / 3);
            capMy = std::min(std::fabs(dMy), capMy);
          }
        }
      }
    }
    if (FCalcType == 1) {
      // A section that computes forces only gets its stiffness from a pass of its own.
      FEAea = FSex = FSey = FEIeya = FEIexa = 0;
      EIexaForSLSSWE = 0;
      StiffnessPass();
    }
    if (FEAea > 0) {
      const double x0 = FSex / FEAea;
      const double y0 = FSey / FEAea;
      FNeutAksXY = Double2Point{x0, y0};
      FEIeya = FEIeya - x0 * x0 * FEAea;
      FEIexa = FEIexa - y0 * y0 * FEAea;
      AfterStiffnessUpdate();
      FNurjahtaa = !(FEIeya > 0 && FEIexa > 0);
      if (Mode == 1 && FErrorPercent < best.Error) {
        best.Error = FErrorPercent;
        best.EAea = FEAea;
        best.EIeya = FEIeya;
        best.EIexa = FEIexa;
        best.EIsls = EIexaForSLSSWE;
        best.Centre = FNeutAksXY;
        best.L = FEpsLefX;
        best.R = FEpsRigX;
        best.T = FEpsTopY;
        best.B = FEpsBotY;
      }
    } else {
      FNurjahtaa = true;
    }
    if (FNurjahtaa || i + 1 >= passes || FAborted) break;
  }

  if (!style.Directed) {
    FCalcAngle = NeutralAxisAngle(FEpsLefX, FEpsRigX, FEpsTopY, FEpsBotY);
    UpdateStrainExtremes(FEpsLefX, FEpsRigX, FEpsTopY, FEpsBotY);
  }
  bool shown = false;
  if (Mode == 1 && FErrorPercent > best.Error) {
    // The loads were not met: the pass with the smallest error stands.
    FErrorPercent = best.Error;
    if (style.Directed) {
      S_Voima(best.L, best.R, best.T, best.B);
      FPlane.Valid = false;  // the stiffness below is not this integration's
    }
    FEAea = best.EAea;
    FEIeya = best.EIeya;
    FEIexa = best.EIexa;
    EIexaForSLSSWE = best.EIsls;
    FNeutAksXY = best.Centre;
    AfterStrainCorrection();
    ShowConvergenceError();
    shown = true;
  }
  if (FNurjahtaa) return -1;
  if (FAborted) return -2;
  if (Mode == 1 && !converged) {
    if (!shown) ShowConvergenceError();
    return -1;
  }
  return r;
}

int TBaseKapasiteetti::LaskeReunaMuodonmuutokset(double Nd) {
  TSearchScope scope(*this);
  const int r = SolveAxialStrain(kLoadPasses, Nd);
  EdgeStrainsDone(r);
  return r;
}

int TBaseKapasiteetti::LaskeReunaMuodonmuutokset(double Nd, double Mdx, double Mdy) {
  TSearchScope scope(*this);
  const int r = SecantIteration(1, kLoadPasses, Nd, Mdx, Mdy, {});
  EdgeStrainsDone(r);
  return r;
}

int TBaseKapasiteetti::LaskeReunaMuodonmuutokset(int DirMode, double Nd, double Mdx, double Mdy) {
  TSearchScope scope(*this);
  const int r = SecantIteration(1, kLoadPasses, Nd, Mdx, Mdy, {true, DirMode});
  EdgeStrainsDone(r);
  return r;
}

int TBaseKapasiteetti::LaskeEIA(double Nd, double Mdx, double Mdy) {
  TSearchScope scope(*this);
  const int r = SecantIteration(1, kLoadPasses, Nd, Mdx, Mdy, {});
  StiffnessDone(r);
  return r;
}

int TBaseKapasiteetti::LaskeEIA(int ItKierLkm, double Nd, double Mdx, double Mdy) {
  TSearchScope scope(*this);
  const int r = SecantIteration(0, ItKierLkm, Nd, Mdx, Mdy, {});
  StiffnessDone(r);
  return r;
}

int TBaseKapasiteetti::LaskeEIA(double EpsLefXa, double EpsRigXa, double EpsTopYa,
                                double EpsBotYa) {
  TSearchScope scope(*this);
  StartCalculation();
  S_Voima(EpsLefXa, EpsRigXa, EpsTopYa, EpsBotYa);
  return 0;
}

double TBaseKapasiteetti::NeutralAxisAngle(double L, double R, double T, double B) {
  if (RoundToDecimals(10, L - R) == 0) return Pi / 2;
  if (RoundToDecimals(10, T - B) == 0) return 0;
  FEpsOrigoX = (L + R) / 2;
  FEpsOrigoY = (T + B) / 2;
  const double h = FBeX / 2;
  const double H = FHeY;
  const auto t = [&](double e, double f) { return (e - FEpsOrigoX) * H / (2 * (f - FEpsOrigoY)); };
  if (L > R && B > T) return std::atan(h / t(R, T));
  if (R > L && B > T) return Pi - std::atan(h / t(L, T));
  if (R > L && T > B) return std::atan(h / t(L, B)) + Pi;
  return 2 * Pi - std::atan(h / t(R, B));
}

}  // namespace korvalinjari

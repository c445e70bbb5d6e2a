/*
 * Answers questions that hang on the design code number in element 2 of a TNormi, and judges the
 * local buckling of a steel tube. Some functions take the code as an argument, while the partial
 * and extra factors, the option tag and the tube strength read the global DesignModel, so its code
 * must be set before they are called. For a tube, the section class decides whether the shell
 * buckling stress is needed at all, and that stress then caps the yield strength. Many functions
 * leave an output untouched for a case they do not know, so callers pass initialised values.
 */
#include "DesignCodeRules.h"

#include <algorithm>
#include <cmath>

#include "Betoni.h"
#include "Exceptions.h"
#include "KaytMuut.h"
#include "VivuzCalc.h"
#include "VivuzMuut.h"

namespace korvalinjari {

namespace {

// The code references of the Swedish and the Norwegian annex.
constexpr int32_t kSwedishAnnexText = 35;
constexpr int32_t kNorwegianAnnexText = 36;
// The lock types' captions: E21 and E22 of a combined or zig-zag wall, RM/RF of a pile wall.
constexpr int32_t kE21LockText = 61;
constexpr int32_t kE22LockText = 62;
constexpr int32_t kRmRfLockText = 63;

// Below this diameter a tube is made to the better fabrication quality class (a limit the
// shear buckling of the tube elements uses as well).
constexpr double QualityDiameterLimit = 350.0;

// Wider than the listed codes: 160 or 164 counts as a Eurocode here although IsListedDesignCode
// refuses it.
bool IsEurocode(int32_t code) {
  return code >= 160 && code <= 171;
}
bool HasENStatus(const TNormi& code) {
  return (code[3] & NormiStatusEN) != 0;
}

}  // namespace

void CodeFromActionTag(int32_t Tag, TNormi& Code) {
  // An unlisted tag falls back to 161, so a tag of 160 selects 161 rather than an unlisted code.
  const int32_t code = IsListedDesignCode(Tag) ? Tag : 161;
  SetNormi(code, code, NormiStatusEN, Code);
}

bool IsListedDesignCode(int32_t Code) {
  // The name table is the single list of codes: a number added to DesignCodeNameText is accepted
  // everywhere at once, but keeps the caller's partial factors until GetPartialFactors gets a case
  // for it.
  return DesignCodeNameText(Code) >= 0;
}

int32_t DesignCodeNameText(int32_t Code) {
  switch (Code) {
    case 161:
      return 34;
    case 162:
      return 35;
    case 163:
      return 36;
    case 166:
      return 37;
    case 167:
      return 38;
    case 170:
      return 39;
    case 171:
      return 53;
    default:
      return -1;
  }
}

int32_t GetCodeOptionCount() {
  return 1;
}

void GetCodeOptionCaption(int32_t Index, std::string& Text) {
  (void)Index;
  Text.clear();
}

int32_t GetCodeOptionTag(int32_t Index) {
  if (DesignModel.DesignCode[2] != 161) return 0;
  if (Index == 2) return 2;
  if (Index == 3) return 1;
  return 0;
}

void GetCodeReferenceText(const TNormi& Code, std::string& Text) {
  switch (Code[2]) {
    case 161:
      Text = "PO-2011 SFS-EN 1994-1-1:2005";
      break;
    case 162:
      Text = UIText(kSwedishAnnexText);
      break;
    case 163:
      Text = UIText(kNorwegianAnnexText);
      break;
    default:
      Text.clear();
      break;
  }
}

void GetPartialFactors(int32_t Option, double& GammaM0, double& GammaM1, double& Fifth,
                       double& GammaC, double& GammaS) {
  // Covers four of the factors. The fifth is assigned in each case, because codes 162 and 163 take
  // it from Option.
  auto set = [&](double m0, double m1, double c, double s) {
    GammaM0 = m0;
    GammaM1 = m1;
    GammaC = c;
    GammaS = s;
  };
  // Sweden and Norway choose the fifth factor by the option; other options keep it.
  auto fifthByOption = [&] {
    if (Option == 0)
      Fifth = 1.5;
    else if (Option == 1)
      Fifth = 1.55;
  };
  switch (DesignModel.DesignCode[2]) {
    case 161:
    case 167:
    case 170:
      set(1.0, 1.1, 1.5, 1.15);
      Fifth = 1.5;
      break;
    case 162:
      set(1.0, 1.0, 1.5, 1.15);
      fifthByOption();
      break;
    case 163:
      set(1.05, 1.1, 1.5, 1.15);
      fifthByOption();
      break;
    case 171:
      set(1.0, 1.1, 1.4, 1.15);
      Fifth = 1.5;
      break;
    default:
      break;
  }
}

void GetExtraCodeFactors(int32_t Option, int32_t PileSeries, double& F1, double& F2) {
  (void)Option;
  if (DesignModel.DesignCode[2] == 162) {
    // For code 162 a pile series outside 1 to 4 changes neither factor, so both need a value
    // before the call.
    if (PileSeries >= 1 && PileSeries <= 4) F1 = 1.0;
    return;
  }
  F1 = 1.0;
  F2 = 1.0;
}

void ApplyCodeDefaults(const TNormi& Code) {
  SetBetoniKertoimet(Code);
}

// The count, the caption and the tag of the lock types switch on the same wall types and must be
// changed together, or a menu would offer an index without a caption or tag.
int32_t GetLockTypeCount(int32_t WallType, int32_t Default) {
  switch (WallType) {
    case WallTypeZavezErod:
    case WallTypeZigZagWall:
      return 2;
    case WallTypeVYPileWall:
      return 1;
    default:
      return Default;
  }
}

void GetLockTypeCaption(int32_t WallType, int32_t Index, std::string& Text) {
  switch (WallType) {
    case WallTypeZavezErod:
    case WallTypeZigZagWall:
      if (Index == 1)
        Text = UIText(kE21LockText);
      else if (Index == 2)
        Text = UIText(kE22LockText);
      break;
    case WallTypeVYPileWall:
      Text = UIText(kRmRfLockText);
      break;
    default:
      break;
  }
}

int32_t GetLockTypeTag(int32_t WallType, int32_t Index, int32_t Default) {
  switch (WallType) {
    case WallTypeZavezErod:
    case WallTypeZigZagWall:
      if (Index == 1) return LockTypeE21;
      if (Index == 2) return LockTypeE22;
      return Default;
    case WallTypeVYPileWall:
      return LockTypeRMRF;
    default:
      return Default;
  }
}

int32_t TubeSectionClass(const TPileRec& Pile, double fy, double c) {
  const double D = Pile.Diameter;
  const double t = Pile.Wall;
  // A wall worn through by the allowance cannot hold its shape: class 4, and no ratio to form.
  if (!(t > 0) || !(t - c > 0)) return 4;
  // The negated comparison refuses NaN as well as zero and negative strengths, before fy becomes a
  // divisor.
  if (!(fy > 0) || !std::isfinite(fy)) return 4;
  // The limits shrink as the steel gets stronger: for fy = 355, eps2 is 0.662 and the limits are
  // 33.1, 46.3 and 59.6.
  const double eps2 = 235 / fy;
  // The allowance comes off both sides of the diameter but only once off the wall. A 711 x 12.5
  // tube of fy 355 has 56.9 and is class 3; with c = 1.2 it has 708.6 / 11.3 = 62.7 and is class
  // 4.
  const double r = (D - 2 * c) / (t - c);
  if (r <= 50 * eps2) return 1;
  if (r <= 70 * eps2) return 2;
  if (r <= 90 * eps2) return 3;
  return 4;
}

double TubeLocalBucklingStrength(const TPileRec& Pile, const TTerasRec& Steel, double fy,
                                 double c) {
  const double D = Pile.Diameter;
  const double t = Pile.Wall;
  if (ShellBucklingApplies(TubeSectionClass(Pile, fy, c)) &&
      IsEurocode(DesignModel.DesignCode[2])) {
    if (!(t - c > 0)) return 0;
    // A tube of exactly 350 mm already falls in class 2 (Q 25). The delivered diameter decides,
    // not the corroded one, so corrosion cannot move a tube into the better class.
    const int32_t quality = D < QualityDiameterLimit ? 1 : 2;
    const double sigma =
        ShellBucklingStress(3, quality, 10000, D - 2 * c, t - c, Steel.KimmoKer, fy);
    return std::min(sigma, fy);
  }
  return fy;
}

// Finds the elastic critical stress, then reduces the yield strength by a factor chi that depends
// on slenderness and on the imperfection of the quality class. Example with case 3, quality 2, L =
// 10000, D = 710, t = 10, E = 210000 and fyk = 355: r = 350, Cx = 0.6, sigmaCr = 2178, lambdaX =
// 0.404, chi = 0.986, and the result is about 350 MPa.
double ShellBucklingStress(int32_t BoundaryCase, int32_t QualityClass, double L, double D, double t,
                           double E, double fyk) {
  const double r = (D - t) / 2;
  if (!(t > 0) || !(r > 0) || !(L > 0) || !(E > 0) || !(fyk > 0)) return 0;

  const double omega = L / std::sqrt(r * t);
  double Cx = 1;
  // Long cylinders take the first branch and short ones the second; between them Cx stays 1. In
  // the example omega is 169 against a limit of 17.5, and the formula turns negative, so the floor
  // of 0.6 applies.
  if (omega > 0.5 * r / t) {
    double Cxb = 6;
    if (BoundaryCase == 2)
      Cxb = 3;
    else if (BoundaryCase == 3)
      Cxb = 1;
    Cx = std::max(0.6, 1 + (0.2 / Cxb) * (1 - 2 * omega * t / r));
  } else if (omega <= 1.7) {
    Cx = 1.36 - 1.83 / omega + 2.07 / (omega * omega);
  }
  const double sigmaCr = 0.605 * E * Cx * t / r;
  if (!(sigmaCr > 0)) return 0;
  const double lambdaX = std::sqrt(fyk / sigmaCr);

  double Q = 25;
  if (QualityClass == 1)
    Q = 40;
  else if (QualityClass == 3)
    Q = 16;
  // The imperfection amplitude grows with r/t and falls with Q. For r/t = 35 and Q = 25 it is
  // 0.237 of the wall.
  const double dwk = (1 / Q) * std::sqrt(r / t) * t;
  const double ratio = dwk / t;
  const double alphaX = 0.83 / (1 + 2.2 * std::pow(ratio, 0.88));
  const double beta = 1 - 0.95 / (1 + 1.2 * ratio);
  const double eta = 5.4 / (1 + 4.6 * ratio);
  // The slenderness where the plastic and elastic branches of chi meet: both give 1 - beta there,
  // so the curve has no jump. Changing alphaX or beta in one place only would break this.
  const double lambdaP = std::sqrt(alphaX / (1 - beta));
  const double lambda0 = 0.2;

  double chi = 1;
  if (lambdaX <= lambda0) {
    chi = 1;
  } else if (lambdaX < lambdaP) {
    chi = 1 - beta * std::pow((lambdaX - lambda0) / (lambdaP - lambda0), eta);
  } else {
    chi = alphaX / (lambdaX * lambdaX);
  }
  return chi * fyk;
}

double BundleEquivalentDiameter(const TNormi& Code, int32_t nb, double phi) {
  // Refused first, because the square root of a negative count would be NaN and pass on into the
  // bar spacing.
  if (nb < 0) RaiseRangeError();
  double phiN = std::sqrt(static_cast<double>(nb)) * phi;
  // Four bars of 32 mm give 64 and are cut to 55; two bars of 25 mm give 35.4 and stay.
  if (IsEurocode(Code[2]) && HasENStatus(Code)) phiN = std::min(phiN, 55.0);
  return phiN;
}

double MinBarCentreDistance(const TNormi& Code, int32_t nb, double phi, double dg) {
  const double phiN = BundleEquivalentDiameter(Code, nb, phi);
  const int32_t code = Code[2];
  if (IsEurocode(code) && HasENStatus(Code)) {
    double k1 = 1;
    double k2 = 5;
    if (code == 161) {
      k2 = 3;
    } else if (code == 163) {
      k1 = 1.5;
    }
    // The clear distance is the largest of three limits, and the (possibly capped) bundle diameter
    // turns it into a centre distance. One 25 mm bar with dg = 16 gives max(25, 19, 20) + 25 = 50
    // for code 161, and max(37.5, 21, 20) + 25 = 62.5 for code 163.
    return std::max({k1 * phiN, dg + k2, 20.0}) + phiN;
  }
  return std::max({phiN, 1.2 * dg, 25.0}) + phiN;
}

double CompositeRatio(double A, double B) {
  if (B == 0) throw EZeroDivide("Floating point division by zero");
  return A / B;
}

int32_t CheckSteelContributionRatio(double Delta) {
  return (Delta >= 0.2 && Delta <= 0.9) ? 0 : -1;
}

bool BucklesBelowYield(double Fy, double Sigma) {
  // The difference is rounded, not each strength: 355 against 354.6 leaves 0.4, which rounds to 0
  // and does not count as buckling, while 354.4 leaves 0.6 and does.
  return RoundToDecimals(0, Fy - Sigma) > 0;
}

}  // namespace korvalinjari

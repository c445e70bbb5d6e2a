// Concrete: one grade of the concrete database turned into the values the capacity calculation
// works with for the current design code (characteristic, mean and design strengths, moduli,
// strain limits, the exponent of the parabola), the stress at a strain and the tabulated
// stress-strain curve.
//
// Every routine that depends on the design code reads two elements of its TNormi: the code whose
// national values apply ([2]) and the status ([3]; EN when it holds the bit 2, ENV otherwise).
// Strengths and moduli in MPa, ages in days, temperatures in °C. KutC1 is a plain strain,
// KutCu1, KutC2 and KutCu2 are per mille. Stresses are positive in compression.
#pragma once

#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "Checked.h"
#include "MathPack.h"
#include "NormCons.h"

namespace korvalinjari {

inline constexpr std::size_t BetoniNameLength = 20;
inline constexpr int32_t BetoniRecSize = 73;
// Flags: a steel-fibre concrete, whose tensile strength BetVetLuj applies.
inline constexpr uint16_t BetoniFibreFlag = 1;
// BetIndex: which strength was entered.
inline constexpr uint16_t BetoniCubeEntered = 1;
inline constexpr uint16_t BetoniCylinderEntered = 2;
// Structure types of the computed values: the fill of a composite section, reinforced concrete.
inline constexpr uint16_t ConcreteStructureComposite = 1;
inline constexpr uint16_t ConcreteStructureReinforced = 2;
// alpha_cc of reinforced concrete on its compressive strength.
inline constexpr double ReinforcedConcreteAlphaCc = 0.85;

// One concrete grade as stored in the concrete database and in the design model.
struct TBetoniRec {
  std::string BetLujTxt;  // grade name, at most 20 characters, e.g. "C35/45"
  double FileId = -1;     // -1: none
  TNormiMatFlags NormiFlags;
  uint16_t BetIndex = 0;
  uint16_t Flags = 0;
  double BetKuuLuj = 0;  // cube strength
  double BetLieLuj = 0;  // cylinder strength
  double BetVetLuj = 0;  // tensile strength of a fibre concrete
  double Dummy2 = 0;

  friend bool operator==(const TBetoniRec&, const TBetoniRec&) = default;
};

// The values computed from one concrete for a design code (never stored in a file).
struct TBetoniLujuusRec {
  // Structure type: 1 the concrete fill of a composite section, 2 the reinforced concrete of a
  // fill with bars carrying without its tube.
  uint16_t RakenneTyyppi = 0;
  std::string BetLujTxt;
  double FileId = -1;
  double BetKuuLuj = 0;
  double BetLieLuj = 0;
  uint16_t Flags = 0;
  uint16_t RunkoAines = 0;  // aggregate kind
  double AlfCcKer0 = 0;
  double AlfCcKer1 = 0;
  double AlfCtKer = 0;
  double Fck = 0;
  double Fcm = 0;
  double Fctm = 0;
  double Fcd = 0;
  double Fctk = 0;
  double Fctd = 0;
  double Ec = 0;
  double Ecm = 0;
  double KutC1 = 0;
  double KutCu1 = 0;
  double KutC2 = 0;
  double KutCu2 = 0;
  double n = 0;
  double BetVarmKer = 0;  // gamma_c used for Fcd and Fctd
};

// The difference between the mean and the characteristic cylinder strength, 8 MPa.
extern double FcmIncrement;

void SetBetoniLujuusRec(const TNormi& normi, const TBetoniRec& rec, uint16_t structureType,
                        double gammaC, double age, uint16_t aggregate, TBetoniLujuusRec& out);
double GetAlfCcKer(int32_t kind, const TNormi& normi, const TBetoniLujuusRec& values);
// The values of a concrete as the reinforced concrete of structure type 2: its alpha_cc and its
// design strengths of that type, everything else as given.
TBetoniLujuusRec ReinforcedConcreteValues(const TNormi& normi, const TBetoniLujuusRec& values);
double GetAlfCtKer(const TNormi& normi);
double GetFck(const TNormi& normi, const TBetoniRec& rec);
double GetFcm(const TNormi& normi, const TBetoniRec& rec);
double GetFctm(const TNormi& normi, const TBetoniRec& rec);
double GetFctk(const TNormi& normi, const TBetoniRec& rec);
double GetBetoniN(const TNormi& normi, const TBetoniRec& rec);
double GetEc(const TNormi& normi, const TBetoniLujuusRec& values);
double GetKutC1(const TNormi& normi, const TBetoniLujuusRec& values);
double GetKutCu1(const TNormi& normi, const TBetoniLujuusRec& values);
double GetKutC2(const TNormi& normi, const TBetoniLujuusRec& values);
double GetKutCu2(const TNormi& normi, const TBetoniLujuusRec& values);
double GetEcm(const TNormi& normi, const TBetoniLujuusRec& values, double age);
double GetBetaCc(const TNormi& normi, const TBetoniLujuusRec& values, double age);

// ---- The stress-strain curve ------------------------------------------------------------------
// The section calculation evaluates the curve once per element and strain, so it is inline here,
// on the constants of a grade taken once.

// The constants of one concrete's stress-strain curve.
struct TBetoniCurve {
  bool Fibre = false;  // a steel-fibre concrete: the strain-based relation of both signs
  bool Plain = false;  // a plain concrete with strength and strain at peak stress
  double Fck = 0;
  double KutC1 = 0;
  double Exponent = 0;      // k of the rising branch
  double Decay = 0;         // b of the falling branches
  bool Tension = false;     // the plain curve has a tensile branch (a grade with Fck)
  double TensionRatio = 0;  // Fctk / Fck
  double FibreFc = 0, FibreE0c = 0, FibreFt = 0, FibreE0t = 0, FibreN = 0;
};

TBetoniCurve BetoniCurveOf(const TBetoniLujuusRec& values);

namespace betoni_detail {
// The falling branches' e^(−b·x), with the constant as the curve was fitted.
inline double Decay(double b, double x) {
  return PowerXY(2.71828, -b * x);
}
}  // namespace betoni_detail

// The smallest strain, in size, that the concrete curves give a stress for.
inline constexpr double ConcreteLeastStrain = 1e-7;
// The stress (positive in compression) at a strain; 0 for a strain below 1e-7 in size or below
// the lower limit. A plain concrete takes tension only with `takeTension`; a fibre concrete
// always does.
inline double BetoniCurveStress(const TBetoniCurve& c, double e, bool takeTension,
                                double lowerLimit) {
  if (std::fabs(e) < ConcreteLeastStrain || e < lowerLimit) return 0;
  if (c.Fibre) {
    const bool compression = e < 0;
    const double fmax = compression ? c.FibreFc : c.FibreFt;
    const double e0 = compression ? c.FibreE0c : c.FibreE0t;
    if (!(e0 > 0) || !std::isfinite(e0)) return 0;
    const double a = std::fabs(e);
    double s = 0;
    if (a <= e0)
      s = fmax * (1 - PowerXY(1 - a / e0, c.FibreN));
    else if (compression)
      s = fmax * (1 - PowerXY((a - e0) / (3 * e0), c.FibreN));
    if (s < 0) s = 0;
    return compression ? s : -s;
  }
  // Without strength or strain at peak stress the grade carries nothing.
  if (!c.Plain) return 0;
  // In tension the curve is scaled by Fctk / Fck.
  if (!(e <= 0) && (!takeTension || !c.Tension)) return 0;
  const double r = std::fabs(e / c.KutC1);
  if (e <= 0) {
    const double eta = r <= 1 ? 1 - PowerXY(1 - r, c.Exponent)
                              : betoni_detail::Decay(c.Decay, PowerXY(r - 1, 1.15));
    return eta * c.Fck;
  }
  const double q = c.TensionRatio;
  const double eta = r <= 0.1 ? (20 * r - 100 * r * r) * q
                              : q * betoni_detail::Decay(c.Decay, PowerXY(10 * r - 0.1, 2));
  return -eta * c.Fck;
}

// The stress at a strain (negative in compression); 0 for a strain below 1e-7 in size or below
// the lower limit. Curve kind 1 is the only kind the program uses; every kind gets its curves.
double GetBetoniJannitys(const TNormi& normi, int32_t kind, const TBetoniLujuusRec& values,
                         double strain, double temperature, bool takeTension, bool applyTemperature,
                         double lowerLimit);
// Tabulates the curve from the first to the last strain (per mille) in pointCount - 1 steps
// into every element of `points` (strain in per mille, stress in MPa), tension taken; the
// minimum and maximum stress start from 0. Returns the index of the last point written.
// Fewer than two points cannot make a step (EZeroDivide).
int32_t SetJannitysVenymaKayra(const TNormi& normi, int32_t kind, int32_t pointCount,
                               const TBetoniLujuusRec& values, double temperature,
                               double firstStrain, double lastStrain, double& minStress,
                               double& maxStress, std::span<Double2Point> points,
                               double lowerLimit);
void SetBetoniKertoimet(const TNormi& normi);

// The cube and the cylinder strength, the one not entered derived from the other.
double GetKuuLuj(const TBetoniRec& rec);
double GetLieLuj(const TBetoniRec& rec);
// Same grade: trimmed names equal without regard to case, the same BetIndex and Flags, and the
// four strengths exactly equal. File ids and code flags are not compared.
bool SameBetoniRec(const TBetoniRec& a, const TBetoniRec& b);

}  // namespace korvalinjari

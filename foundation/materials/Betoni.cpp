/*
 * Turns a concrete grade and a design code into strengths, moduli and strain limits, and these
 * into the stress at a strain. SetBetoniLujuusRec fills its output record in dependency order,
 * because the later getters read fields stored by the earlier ones. BetoniCurveOf reduces the
 * filled record to curve constants, from which GetBetoniJannitys gives one stress and
 * SetJannitysVenymaKayra a table. The EN status bit selects between the EN and ENV formulas. The
 * mean strength also depends on the shared FcmIncrement, so a change to it reaches a record only
 * when that record is filled again.
 */
#include "Betoni.h"

#include <cmath>

#include "BinData.h"
#include "MaterDat.h"

namespace korvalinjari {

double FcmIncrement = 8.0;

namespace {

bool IsEN(const TNormi& n) {
  return (n[3] & NormiStatusEN) != 0;
}
// Under the prestandard only the Finnish and German annexes give characteristic values.
bool EnvWithValues(const TNormi& n) {
  return n[2] == 161 || n[2] == 166;
}
bool IsFibre(uint16_t flags) {
  return (flags & BetoniFibreFlag) != 0;
}

// ENV strength development C(t) = a·ln t + b for cube strengths 20, 30, 40 and 50 (60 as 50).
struct TDevelopmentCurve {
  double A, B;
  double At(double lnT) const { return A * lnT + B; }
};
// The repeated last row keeps the interpolation between 50 and 60 flat and gives index i + 1 a
// valid row when i is 3.
constexpr TDevelopmentCurve DevelopmentCurves[] = {{0.24343562, 0.13022424},
                                                   {0.22717981, 0.20896145},
                                                   {0.21184387, 0.27080287},
                                                   {0.1980333, 0.32820425},
                                                   {0.1980333, 0.32820425}};

}  // namespace

void SetBetoniLujuusRec(const TNormi& normi, const TBetoniRec& rec, uint16_t structureType,
                        double gammaC, double age, uint16_t aggregate, TBetoniLujuusRec& out) {
  out = TBetoniLujuusRec{};
  out.RakenneTyyppi = structureType;
  out.BetLujTxt = CutToField(rec.BetLujTxt, BetoniNameLength);
  out.FileId = rec.FileId;
  out.BetKuuLuj = rec.BetKuuLuj;
  out.BetLieLuj = rec.BetLieLuj;
  out.Flags = rec.Flags;
  out.RunkoAines = aggregate;

  // GetAlfCcKer reads RakenneTyyppi from the output record, so the structure type has to be stored
  // before this call.
  out.AlfCcKer0 = GetAlfCcKer(0, normi, out);
  out.AlfCcKer1 = GetAlfCcKer(1, normi, out);
  out.AlfCtKer = GetAlfCtKer(normi);
  out.Fck = GetFck(normi, rec);
  out.Fcm = GetFcm(normi, rec);
  out.Fctm = GetFctm(normi, rec);
  out.Fctk = GetFctk(normi, rec);
  out.n = GetBetoniN(normi, rec);

  // A gamma of zero or less counts as 1.0, which keeps the divisions below defined. With Fck 35,
  // gamma 1.5 and structure type 2, Fcd is 0.85 · 35 / 1.5 = 19.8 MPa.
  const double gamma = gammaC > 0 ? gammaC : 1.0;
  out.BetVarmKer = gamma;
  out.Fcd = out.AlfCcKer0 * out.Fck / gamma;
  out.Fctd = out.AlfCtKer * out.Fctk / gamma;

  // From here on the getters take their input from the output record: the moduli and strain limits
  // need Fck, Fcm, Flags and BetKuuLuj already in place.
  out.Ec = GetEc(normi, out);
  out.Ecm = GetEcm(normi, out, age);
  out.KutC1 = GetKutC1(normi, out);
  out.KutCu1 = GetKutCu1(normi, out);
  out.KutC2 = GetKutC2(normi, out);
  out.KutCu2 = GetKutCu2(normi, out);
}

double GetAlfCcKer(int32_t kind, const TNormi& normi, const TBetoniLujuusRec& values) {
  (void)normi;
  // The concrete fill of a composite section (structure type 1) takes alpha_cc 1.0 under every
  // code of the program (EN 1994-1-1 6.7.3.2(1)). Reinforced concrete (structure type 2) takes
  // the 0.85 of EN 1992-1-1 3.1.6(1) on its compressive strength: the Finnish, UK and Norwegian
  // annexes choose 0.85, and no annex of the program less.
  if (values.RakenneTyyppi == ConcreteStructureReinforced && kind == 0)
    return ReinforcedConcreteAlphaCc;
  return 1.0;
}

// The type is changed before the factors are fetched, since GetAlfCcKer decides by it. Fctd is
// carried over because GetAlfCtKer does not depend on the structure type.
TBetoniLujuusRec ReinforcedConcreteValues(const TNormi& normi, const TBetoniLujuusRec& values) {
  TBetoniLujuusRec out = values;
  out.RakenneTyyppi = ConcreteStructureReinforced;
  out.AlfCcKer0 = GetAlfCcKer(0, normi, out);
  out.AlfCcKer1 = GetAlfCcKer(1, normi, out);
  const double gamma = out.BetVarmKer > 0 ? out.BetVarmKer : 1.0;
  out.Fcd = out.AlfCcKer0 * out.Fck / gamma;
  return out;
}

double GetAlfCtKer(const TNormi& normi) {
  if (IsEN(normi) && normi[2] == 163) return 0.85;
  return 1.0;
}

// An ENV annex without characteristic values gives 0, which makes Fcd zero and leaves the plain
// curve without a tensile branch.
double GetFck(const TNormi& normi, const TBetoniRec& rec) {
  if (IsEN(normi) || EnvWithValues(normi)) return rec.BetLieLuj;
  return 0;
}

double GetFcm(const TNormi& normi, const TBetoniRec& rec) {
  (void)normi;
  return rec.BetLieLuj + FcmIncrement;
}

double GetFctm(const TNormi& normi, const TBetoniRec& rec) {
  const double f = rec.BetLieLuj;
  // The logarithmic form starts above 50, with 50 itself still on the power law. For f = 60 and an
  // increment of 8 it gives 2.12 · ln(7.8) = 4.35 MPa.
  if (IsEN(normi) && f > 50) return 2.12 * std::log(1 + GetFcm(normi, rec) / 10);
  return 0.30 * PowerXY(f, 2.0 / 3.0);
}

double GetFctk(const TNormi& normi, const TBetoniRec& rec) {
  // The fibre flag is tested before the code, so the entered tensile strength applies under any
  // annex.
  if (IsFibre(rec.Flags)) return rec.BetVetLuj;
  if (IsEN(normi) || EnvWithValues(normi)) return 0.7 * GetFctm(normi, rec);
  return 0;
}

double GetBetoniN(const TNormi& normi, const TBetoniRec& rec) {
  if (!IsEN(normi)) return 0;
  const double fck = GetFck(normi, rec);
  if (fck < 50) return 2.0;
  // The exponent joins the constant branch closely: fck 50 gives 1.4 + 23.4 · 0.4^4 = 1.999, and
  // fck 90 gives 1.4.
  return 1.4 + 23.4 * PowerXY((90 - fck) / 100, 4);
}

double GetEc(const TNormi& normi, const TBetoniLujuusRec& values) {
  // At 28 days the EN development factor is exactly 1, while the ENV factor comes from the fitted
  // curves and can be slightly lower, about 0.98 for cube strength 45.
  return GetEcm(normi, values, 28);
}

double GetKutC1(const TNormi& normi, const TBetoniLujuusRec& values) {
  if (IsFibre(values.Flags)) return 0.00316;
  if (IsEN(normi)) {
    const double c = 0.7 * PowerXY(values.Fcm, 0.31);
    // The formula works in per mille and is capped at 2.8; the division makes it a plain strain.
    // Fcm 43 gives about 0.00225.
    return (c < 2.8 ? c : 2.8) / 1000;
  }
  return 1.3843e-5 * values.BetKuuLuj + 0.001648;
}

double GetKutCu1(const TNormi& normi, const TBetoniLujuusRec& values) {
  if (IsEN(normi)) {
    if (values.Fck < 50) return 3.5;
    return 2.8 + 27 * PowerXY((98 - values.Fcm) / 100, 4);
  }
  const double K = values.BetKuuLuj;
  if (K <= 60) return 3.5;
  // The reduction starts from zero at cube strength 60; at 80 it is 14 / 35 = 0.4, giving 3.1 per
  // mille.
  return 3.5 - (0.7 * K - 42) / 35;
}

double GetKutC2(const TNormi& normi, const TBetoniLujuusRec& values) {
  // GetKutC1 returns a plain strain, hence the factor 1000 to per mille; BetoniCurveOf divides it
  // out again.
  if (IsFibre(values.Flags)) return 1000 * GetKutC1(normi, values);
  if (IsEN(normi)) {
    if (values.Fck < 50) return 2.0;
    return 2.0 + 0.085 * PowerXY(values.Fck - 50, 0.53);
  }
  const double K = values.BetKuuLuj;
  if (K <= 60) return 2.0;
  return (0.7 * K - 42) / 70 + 2.1;
}

double GetKutCu2(const TNormi& normi, const TBetoniLujuusRec& values) {
  if (IsEN(normi)) {
    if (values.Fck < 50) return 3.5;
    return 2.6 + 35 * PowerXY((90 - values.Fck) / 100, 4);
  }
  return GetKutCu1(normi, values);
}

double GetEcm(const TNormi& normi, const TBetoniLujuusRec& values, double age) {
  const double beta = GetBetaCc(normi, values, age);
  if (IsEN(normi)) return 22000 * PowerXY(beta * values.Fcm / 10, 0.3);
  // The 8 is added after the age factor and is independent of FcmIncrement, so at age zero the
  // result is still 9500 · 2 = 19000 MPa.
  return 9500 * PowerXY(beta * values.Fck + 8, 1.0 / 3.0);
}

double GetBetaCc(const TNormi& normi, const TBetoniLujuusRec& values, double age) {
  // A concrete without age has gained no strength yet.
  if (!(age > 0)) return 0;
  // Seven days give 2.718^(-0.25) = 0.78. Unlike the ENV branch this one has no upper bound of 1,
  // so the factor keeps growing slowly after 28 days.
  if (IsEN(normi)) return PowerXY(2.718, 0.25 * (1 - std::sqrt(28 / age)));
  const double lnT = std::log(age);
  const double K = values.BetKuuLuj;
  double beta = 0;
  if (K <= 20) {
    beta = DevelopmentCurves[0].At(lnT);
  } else if (K > 60) {
    beta = DevelopmentCurves[4].At(lnT);
  } else {
    // Linear in the cube strength between the curves of the neighbouring tens.
    const int i = K <= 30 ? 0 : K <= 40 ? 1 : K <= 50 ? 2 : 3;
    // For K = 45 the index is 2 and k0 is 40, so beta lies halfway between rows 2 and 3; at 28
    // days that is (0.977 + 0.988) / 2 = 0.982.
    const double k0 = 20 + 10 * i;
    const double c0 = DevelopmentCurves[i].At(lnT);
    const double c1 = DevelopmentCurves[i + 1].At(lnT);
    beta = c0 + (c1 - c0) * (K - k0) / 10;
  }
  // The logarithmic lines go below 0 for very young concrete and above 1 for old concrete, so both
  // ends are clamped.
  if (beta < 0) beta = 0;
  if (beta > 1) beta = 1;
  return beta;
}

double GetBetoniJannitys(const TNormi& normi, int32_t kind, const TBetoniLujuusRec& values,
                         double strain, double temperature, bool takeTension, bool applyTemperature,
                         double lowerLimit) {
  (void)normi;
  (void)kind;
  (void)temperature;
  (void)applyTemperature;
  // The curve constants are rebuilt on each call; a loop over many strains can keep one
  // BetoniCurveOf result and call BetoniCurveStress directly.
  return BetoniCurveStress(BetoniCurveOf(values), strain, takeTension, lowerLimit);
}

TBetoniCurve BetoniCurveOf(const TBetoniLujuusRec& v) {
  TBetoniCurve c;
  c.Fck = v.Fck;
  c.KutC1 = v.KutC1;
  c.Fibre = IsFibre(v.Flags);
  if (c.Fibre) {
    c.FibreFc = v.Fck;
    c.FibreE0c = v.KutC2 / 1000;
    c.FibreFt = v.Fctk;
    // The tensile peak strain is strength over modulus; a zero modulus gives 0, for which
    // BetoniCurveStress returns no stress.
    c.FibreE0t = v.Ecm != 0 ? v.Fctk / v.Ecm : 0;
    c.FibreN = v.n;
    return c;
  }
  const double K = v.BetKuuLuj;
  // Both values are divisors, K here and KutC1 in BetoniCurveStress, so a grade lacking either is
  // marked as carrying nothing.
  c.Plain = K > 0 && v.KutC1 > 0;
  if (c.Plain) {
    c.Exponent = 1.428 * v.Ec * v.KutC1 / K;
    c.Decay = 20 * K * PowerXY(v.KutC1, 1.15);
  }
  // A grade without Fck has no tensile branch.
  c.Tension = v.Fck != 0;
  if (c.Tension) c.TensionRatio = v.Fctk / v.Fck;
  return c;
}

int32_t SetJannitysVenymaKayra(const TNormi& normi, int32_t kind, int32_t pointCount,
                               const TBetoniLujuusRec& values, double temperature,
                               double firstStrain, double lastStrain, double& minStress,
                               double& maxStress, std::span<Double2Point> points,
                               double lowerLimit) {
  if (pointCount < 2) throw EZeroDivide("Floating point division by zero");
  minStress = 0;
  maxStress = 0;
  const double step = (lastStrain - firstStrain) / (pointCount - 1);
  // Starting one step early lets the loop add the step first. The loop length comes from the span,
  // not from pointCount, so the two must agree for the table to end at lastStrain; an empty span
  // returns -1.
  double x = firstStrain - step;
  int32_t last = -1;
  for (std::size_t i = 0; i < points.size(); ++i) {
    x += step;
    const double stress = GetBetoniJannitys(normi, kind, values, x / 1000, temperature, true,
                                            temperature > 20, lowerLimit);
    minStress = MinReal(minStress, stress);
    maxStress = MaxReal(maxStress, stress);
    points[i] = Double2Point{x, stress};
    last = static_cast<int32_t>(i);
  }
  return last;
}

void SetBetoniKertoimet(const TNormi& normi) {
  const int32_t code = normi[2];
  if (code >= 160 && code <= 171) {
    // These early returns leave FcmIncrement as it was: EN codes 168 to 171, and ENV codes in the
    // range other than 161 and 166. Other codes restore 8.
    if (IsEN(normi) && code >= 168) return;
    if (!IsEN(normi) && !EnvWithValues(normi)) return;
  }
  FcmIncrement = 8.0;
}

double GetKuuLuj(const TBetoniRec& rec) {
  // Exact inverse of the conversion in GetLieLuj: cylinder 35 gives (35 + 2) · 1.172 = 43.4, and
  // 43.364 / 1.172 - 2 gives 35 back.
  if (rec.BetIndex == BetoniCylinderEntered) return (rec.BetLieLuj + 2) * 1.172;
  return rec.BetKuuLuj;
}

double GetLieLuj(const TBetoniRec& rec) {
  if (rec.BetIndex == BetoniCubeEntered) return rec.BetKuuLuj / 1.172 - 2;
  return rec.BetLieLuj;
}

bool SameBetoniRec(const TBetoniRec& a, const TBetoniRec& b) {
  return SameTrimmedText(a.BetLujTxt, b.BetLujTxt) && a.BetIndex == b.BetIndex &&
         a.Flags == b.Flags && a.BetKuuLuj == b.BetKuuLuj && a.BetLieLuj == b.BetLieLuj &&
         a.BetVetLuj == b.BetVetLuj && a.Dummy2 == b.Dummy2;
}

}  // namespace korvalinjari

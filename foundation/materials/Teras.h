// Steel grades as the program stores and computes them: the 129-byte record of the steel grade
// files, of the design model and of a pile's allowed steels; the database item; the readers of
// older record layouts; the yield strength for a wall thickness; and the stress-strain model of
// steel with the temperature reduction factors of EN 1993-1-2 and EN 1992-1-2 that the section
// engine uses for the pile tube and the bars. At room temperature the model is elastic,
// perfectly plastic.
//
// Stresses and moduli in N/mm², strains as plain numbers, temperatures in °C. A positive
// (elongating) strain gives a negative stress: stresses are positive in compression.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "BinData.h"
#include "Checked.h"
#include "MaterDat.h"
#include "MathPack.h"
#include "NormCons.h"

namespace korvalinjari {

inline constexpr std::size_t TerasNameLength = 20;
inline constexpr int32_t TerasRecSize = 129;

// Materials of TTerasRec::Materiaali (0 reads as 1 in comparisons).
inline constexpr uint16_t MaterialSteel = 1;
inline constexpr uint16_t MaterialStainless = 2;
inline constexpr uint16_t MaterialAluminium = 3;
// Steel types of TTerasRec::TerIndex; also the index of the global reduction table.
inline constexpr uint16_t SteelHotRolled = 1;
inline constexpr uint16_t SteelColdRolled = 2;

struct TTerasRec {
  std::string TerLujTxt;  // grade name, at most 20 characters
  double FileId = -1;     // -1: none
  TNormiMatFlags NormiFlags;
  uint16_t Materiaali = 0;
  uint16_t TerIndex = 0;
  double AMRaja = 0;                             // lower yield strength
  double MLujuus = 0;                            // tensile strength
  double KimmoKer = 0;                           // modulus of elasticity
  OneBased<double, 1, 2> Agt;                    // elongation at maximum force, per cent
  double RmRe = 0;                               // tensile strength / yield strength
  OneBased<double, 1, 2> PaksutAMRajaArvot;      // yield strengths of thicker walls
  OneBased<double, 1, 2> PaksutAMRajaPaksuudet;  // wall thickness limits, mm
  double Dummy1 = 0;

  friend bool operator==(const TTerasRec&, const TTerasRec&) = default;
};

// Rows 1 kE (Es,θ/Es), 2 kp (fsp,θ/fyk), 3 ky (fsy,θ/fyk); columns the temperatures 20, 100,
// 200 ... 1200 °C.
inline constexpr int TempRedColumns = 13;
using TTerTempRedRow = OneBased<double, 1, TempRedColumns>;
using TTerTempRedArray = OneBased<TTerTempRedRow, 1, 3>;
inline constexpr int32_t TempRedArraySize = 312;
extern const double TempRedTemperatures[TempRedColumns];

// The two global reduction tables, by steel type; filled at start-up for the code (1, 1, 0) and
// not changed afterwards.
extern OneBased<TTerTempRedArray, 1, 2> SteelTempRedTables;

class TTerasLujuusObj : public TObject {
 public:
  explicit TTerasLujuusObj(const TTerasRec& aTerasLujuusRec) : FTerasLujuusRec(aTerasLujuusRec) {}
  const TTerasRec& LujuusRec() const { return FTerasLujuusRec; }
  void SetLujuusRec(const TTerasRec& r) { FTerasLujuusRec = r; }
  double FileId() const { return FTerasLujuusRec.FileId; }
  void SetFileId(double v) { FTerasLujuusRec.FileId = v; }

 private:
  TTerasRec FTerasLujuusRec;
};

class TTempRedKerObj : public TObject {
 public:
  explicit TTempRedKerObj(const TTerTempRedArray& aTempRedKer) : FTempRedKer(aTempRedKer) {}
  const TTerTempRedArray& TempRedKer() const { return FTempRedKer; }
  void SetTempRedKer(const TTerTempRedArray& t) { FTempRedKer = t; }

 private:
  TTerTempRedArray FTempRedKer;
};

// A steel grade of a database list. RecMode 0: the grade uses the global reduction table of
// its steel type; 1: it has a table of its own.
class TTerasMaterClass : public TMateriaaliClass {
 public:
  TTerasMaterClass(int32_t aRecMode, const TTerasRec& aTerasRec,
                   const TTerTempRedArray& aTempRedKer);
  static std::unique_ptr<TTerasMaterClass> CreateParam(const TTerasRec& aTerasRec);
  // A new grade from its values, with the current date-time as its file id. The second
  // entries of the thicker-wall values repeat the first ones.
  static std::unique_ptr<TTerasMaterClass> CreateParam(
      const std::string& aTerLujTxt, uint16_t aTyyppi, uint16_t aMatId, int32_t NFlags1,
      int32_t NFlags2, double MRaja, double MurtLuj, double aKimmoKer, double aAgt1, double aAgt2,
      double aRmRe, double PaksuAMRajaArvo, double PaksuAMRajaPaksuus, double aDummy1);

  int32_t RecMode() const { return FRecMode; }
  TTerasLujuusObj* TerasLujuusObj() const { return FTerasLujuusObj.get(); }
  TTempRedKerObj* TempRedKerObj() const { return FTempRedKerObj.get(); }

  double GetFileId() const override;
  void SetFileId(double value) override;
  TTerasRec Lujuus() const;
  void GetLujuus(TTerasRec& rec) const { rec = Lujuus(); }
  void SetLujuus(const TTerasRec& rec);
  // The own reduction table; a grade in RecMode 0 has none (ERangeError).
  TTerTempRedArray TempRedKer() const;
  void SetTempRedKer(const TTerTempRedArray& table);
  // Gives the grade a table of its own (record mode 1), or replaces the one it has.
  void SetOwnTempRedKer(const TTerTempRedArray& table);

 private:
  int32_t FRecMode = 0;
  std::unique_ptr<TTerasLujuusObj> FTerasLujuusObj;
  std::unique_ptr<TTempRedKerObj> FTempRedKerObj;
};

// Empty name, file id -1, every other field 0.
void ClearTerasRec(TTerasRec& rec);
// The 129 bytes of a record; each returns 129 for the caller's closing count.
int32_t WriteTerasRec(TBinWriter& file, const TTerasRec& rec);
int32_t ReadTerasRec(TBinReader& file, TTerasRec& rec);
// One record in the layout of an older revision of the steel grade file (old ids 1 to 6);
// returns the bytes read, 0 for any other id (nothing read). Fields the old layout lacks get
// their defaults.
int32_t ReadOldTerasRec(int32_t oldId, TBinReader& file, TTerasRec& rec);
// The size of a record of an older revision (61, 73 or 97 bytes), 0 for any other id.
int32_t OldTerasRecSize(int32_t oldId);

// AMRaja when the nominal-yield flag is set or the wall is at most the first thickness limit;
// otherwise the first yield strength of thicker walls.
double YieldStrengthForThickness(const TTerasRec& rec, bool nominalYield, double thickness);

// The reduction factor of a row (1 kE, 2 kp, 3 ky) at a temperature, linear between the table
// temperatures and constant outside them.
double TempReductionAt(const TTerTempRedArray& table, int row, double temperature);
// Fills a reduction table for the code whose national values apply (n[2]); a code without
// tables, or an index other than 1 and 2, leaves the table unchanged.
void BuildTempRedTable(const TNormi& n, int32_t index, TTerTempRedArray& table);

double ElasticStrain(double stress, double E);
// Mode 0: stress / KimmoKer; mode 1: MLujuus / KimmoKer; other modes 0.
double TerasRecElasticStrain(int32_t mode, const TTerasRec& rec, double stress);

// ---- The steel law ----------------------------------------------------------------------------
// The section calculation evaluates the law at room temperature once per element and strain,
// so that case is inline here; the law with temperature factors builds on the same pieces.

// The largest ratio of strain to proportional-limit strain that is still on the elastic line:
// the ratio taken to three decimals (halves to even) is at most 1, that is ratio · 1000 ≤ 1000.5
// exactly. The double nearest 1.0005 lies just below 1.0005 itself, so it is that ratio.
inline constexpr double ElasticRatioLimit = 1.0005;

// Whether a strain at `ratio` times the proportional-limit strain still lies on the elastic
// line: the ratio taken to three decimals is at most 1.
inline bool OnElasticLine(double ratio) {
  return ratio <= ElasticRatioLimit;
}

// The strain at which a strength f is reached on the elastic line of modulus E; 0 without a
// modulus.
inline double StrainAtStrength(double f, double E) {
  return E != 0 ? f / E : 0;
}

// The constants of the law at room temperature for strength f reached at strain eps0, taken
// once where many strains are evaluated on one line (SteelLineOf, SteelLineStress).
struct TSteelLine {
  bool Carries = false;  // a grade with modulus and strength; otherwise every stress is 0
  double F = 0;          // the strength
  double EpsP = 0;       // the strain where the elastic line meets f (f / (f / eps0))
};

inline TSteelLine SteelLineOf(double eps0, double f) {
  TSteelLine line;
  line.F = f;
  // A grade without modulus or strength carries no stress.
  if (eps0 == 0 || !std::isfinite(eps0)) return line;
  const double Ea = f / eps0;
  if (Ea == 0 || !std::isfinite(Ea)) return line;
  line.Carries = true;
  line.EpsP = f / Ea;
  return line;
}

// The stress at a strain on a line that carries and reaches its strength f at the strain
// epsP > 0: elastic up to f and flat after it; 0 beyond |strain| 1.
inline double SteelElasticPlasticStress(double f, double epsP, double strain) {
  const double a = std::fabs(strain);
  if (a > 1) return 0;
  const double sign = SignOf(strain);
  const double r = a / epsP;
  if (OnElasticLine(r)) return -sign * f * r;  // −E·ε
  return -sign * f;                            // the plateau
}

// The stress of a line at a strain: elastic up to the strength and flat after it; 0 beyond
// |strain| 1.
inline double SteelLineStress(const TSteelLine& line, double strain) {
  if (!line.Carries) return 0;
  if (line.EpsP > 0) return SteelElasticPlasticStress(line.F, line.EpsP, strain);
  // A line without an elastic part: the plateau from the first strain on.
  const double a = std::fabs(strain);
  if (a > 1 || a == 0) return 0;
  return -SignOf(strain) * line.F;
}

// The stress at a strain for strength f reached at strain eps0, without temperature factors:
// elastic up to f and flat after it. 0 beyond |strain| 1 and for a zero modulus.
inline double SteelStressAtRoomTemperature(double strain, double eps0, double f) {
  return SteelLineStress(SteelLineOf(eps0, f), strain);
}

// The stress at a strain for strength f reached at strain eps0 (f / E), by the stress-strain
// relation of carbon steel at elevated temperature of EN 1993-1-2 without its descending
// branch; without temperature factors, elastic up to f and flat after it
// (SteelStressAtRoomTemperature). 0 beyond |strain| 1 and for a zero modulus.
double SteelStressAtStrain(bool applyTemperature, const TTerTempRedArray& table, double strain,
                           double eps0, double f, double temperature);
// With the global table of a steel type; an index other than 1 or 2 raises ERangeError.
double StressAtStrainGlobal(int32_t tableIndex, bool applyTemperature, double strain, double eps0,
                            double f, double temperature);
// f = AMRaja (mode 0) or MLujuus (mode 1), the global table of the grade's TerIndex; other
// modes give 0.
double TerasRecStressAtTemp(int32_t mode, const TTerasRec& rec, bool applyTemperature,
                            double strain, double temperature);
double TerasMaterStressAtTemp(int32_t mode, const TTerasMaterClass& steel, bool applyTemperature,
                              double strain, double temperature);
// |stress / strain| by the yield-based stress; KimmoKer at strain 0 (stress left unchanged).
double TerasRecSecantModulus(const TTerasRec& rec, bool applyTemperature, double& stress,
                             double strain, double temperature);
double TerasMaterSecantModulus(const TTerasMaterClass& steel, bool applyTemperature, double& stress,
                               double strain, double temperature);

// Samples the stress-strain curve from the first to the last strain (per mille) in
// pointCount - 1 steps into every element of `points` (strain in per mille, stress); the
// smallest and largest stress start from 0. Returns the index of the last point filled. Fewer
// than two points cannot make a step (EZeroDivide).
int32_t TerasRecStressStrainCurve(int32_t mode, int32_t pointCount, const TTerasRec& rec,
                                  double temperature, double firstStrain, double lastStrain,
                                  double& smallest, double& largest,
                                  std::span<Double2Point> points);
int32_t TerasMaterStressStrainCurve(int32_t pointCount, const TTerasMaterClass& steel,
                                    double temperature, double firstStrain, double lastStrain,
                                    double& smallest, double& largest,
                                    std::span<Double2Point> points);

}  // namespace korvalinjari

/*
 * Holds a steel grade's values and works out its stress at a given strain and temperature. A grade
 * takes its temperature reductions from one of two shared tables, picked by the record's TerIndex,
 * or from a table of its own when its mode is 1. The stress, secant modulus and curve functions
 * for records and grades choose strength and table, then meet in SteelStressAtStrain. The shared
 * tables are filled at start-up and stay writable, so a change to them affects later results. The
 * record readers accept older layouts and fill in the fields those lack.
 */
#include "Teras.h"

#include <cmath>

#include "DateTime.h"

namespace korvalinjari {

const double TempRedTemperatures[TempRedColumns] = {20,  100, 200, 300,  400,  500, 600,
                                                    700, 800, 900, 1000, 1100, 1200};

namespace {

using TRow = double[TempRedColumns];

// EN 1993-1-2, Table 3.1: carbon steel.
constexpr TRow En1993KE = {1.000, 1.000, 0.900,  0.800,  0.700,  0.600, 0.310,
                           0.130, 0.090, 0.0675, 0.0450, 0.0225, 0.0000};
constexpr TRow En1993KP = {1.000, 1.000, 0.807,  0.613,  0.420,  0.360, 0.180,
                           0.075, 0.050, 0.0375, 0.0250, 0.0125, 0.0000};
constexpr TRow En1993KY = {1.000, 1.000, 1.000, 1.000, 1.000, 0.780, 0.470,
                           0.230, 0.110, 0.060, 0.040, 0.020, 0.000};

// EN 1992-1-2, Table 3.2a, class N: hot rolled and cold worked reinforcing steel.
constexpr TRow En1992HotKE = {1.00, 1.00, 0.90, 0.80, 0.70, 0.60, 0.31,
                              0.13, 0.09, 0.07, 0.04, 0.02, 0.00};
constexpr TRow En1992HotKP = {1.00, 1.00, 0.81, 0.61, 0.42, 0.36, 0.18,
                              0.07, 0.05, 0.04, 0.02, 0.01, 0.00};
constexpr TRow En1992HotKY = {1.00, 1.00, 1.00, 1.00, 1.00, 0.78, 0.47,
                              0.23, 0.11, 0.06, 0.04, 0.02, 0.00};
constexpr TRow En1992ColdKE = {1.00, 1.00, 0.87, 0.72, 0.56, 0.40, 0.24,
                               0.08, 0.06, 0.05, 0.03, 0.02, 0.00};
constexpr TRow En1992ColdKP = {1.00, 0.96, 0.92, 0.81, 0.63, 0.44, 0.26,
                               0.08, 0.06, 0.05, 0.03, 0.02, 0.00};
constexpr TRow En1992ColdKY = {1.00, 1.00, 1.00, 1.00, 0.94, 0.67, 0.40,
                               0.12, 0.11, 0.08, 0.05, 0.03, 0.00};

// Turns three 0-based rows into the 1-based table. The row order is fixed: 1 is kE, 2 is kp and 3
// is ky, and SteelStressAtStrain reads the rows by these numbers.
void FillTable(TTerTempRedArray& t, const TRow& kE, const TRow& kp, const TRow& ky) {
  for (int c = 1; c <= TempRedColumns; ++c) {
    t[1][c] = kE[c - 1];
    t[2][c] = kp[c - 1];
    t[3][c] = ky[c - 1];
  }
}

OneBased<TTerTempRedArray, 1, 2> StartupTables() {
  OneBased<TTerTempRedArray, 1, 2> tables;
  const TNormi n = MakeNormi(1, 1, 0);
  BuildTempRedTable(n, 1, tables[1]);
  BuildTempRedTable(n, 2, tables[2]);
  return tables;
}

// Checks TerIndex for the callers that use the shared tables: a value other than 1 or 2 raises a
// range error. The result refers to the live global table and is not a copy.
const TTerTempRedArray& GlobalTable(int32_t index) {
  if (index != 1 && index != 2) RaiseRangeError();
  return SteelTempRedTables[index];
}

// Samples the curve at equal steps, with strains in per mille. From 0 to 20 with pointCount 5, h
// is 5 and the points lie at 0, 5, 10, 15 and 20. The size of the span decides how many points are
// written, while pointCount sets the step, so the last point falls on lastStrain when the two are
// equal. Returns the index of the last point, -1 for an empty span.
double SampleStressStrainCurve(int32_t pointCount, const TTerTempRedArray& table, double f,
                               double E, double temperature, double firstStrain, double lastStrain,
                               double& smallest, double& largest, std::span<Double2Point> points,
                               int32_t& last) {
  // The step divides by pointCount - 1, so one point would divide by zero.
  if (pointCount < 2) throw EZeroDivide("Floating point division by zero");
  // Both extremes start at 0, so the range they report includes zero stress even when the whole
  // curve lies on one side of it.
  smallest = 0;
  largest = 0;
  const double h = (lastStrain - firstStrain) / (pointCount - 1);
  const double eps0 = E != 0 ? f / E : 0;
  const bool apply = temperature > 20;
  last = -1;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double eps = firstStrain + static_cast<double>(i) * h;
    // The curve's strain is in per mille but the stress function takes a plain ratio, hence the
    // factor 0.001.
    const double stress = SteelStressAtStrain(apply, table, eps * 0.001, eps0, f, temperature);
    smallest = MinReal(smallest, stress);
    largest = MaxReal(largest, stress);
    points[i] = Double2Point{eps, stress};
    last = static_cast<int32_t>(i);
  }
  return last;
}

}  // namespace

OneBased<TTerTempRedArray, 1, 2> SteelTempRedTables = StartupTables();

// ---- TTerasMaterClass -----------------------------------------------------------------------

TTerasMaterClass::TTerasMaterClass(int32_t aRecMode, const TTerasRec& aTerasRec,
                                   const TTerTempRedArray& aTempRedKer)
    : FRecMode(aRecMode), FTerasLujuusObj(std::make_unique<TTerasLujuusObj>(aTerasRec)) {
  // Only mode 1 keeps the table passed in. In another mode it is ignored, and TempRedKer and
  // SetTempRedKer raise until SetOwnTempRedKer supplies one.
  if (aRecMode == 1) FTempRedKerObj = std::make_unique<TTempRedKerObj>(aTempRedKer);
}

std::unique_ptr<TTerasMaterClass> TTerasMaterClass::CreateParam(const TTerasRec& aTerasRec) {
  return std::make_unique<TTerasMaterClass>(0, aTerasRec, TTerTempRedArray{});
}

std::unique_ptr<TTerasMaterClass> TTerasMaterClass::CreateParam(
    const std::string& aTerLujTxt, uint16_t aTyyppi, uint16_t aMatId, int32_t NFlags1,
    int32_t NFlags2, double MRaja, double MurtLuj, double aKimmoKer, double aAgt1, double aAgt2,
    double aRmRe, double PaksuAMRajaArvo, double PaksuAMRajaPaksuus, double aDummy1) {
  TTerasRec r;
  r.TerLujTxt = CutToField(aTerLujTxt, TerasNameLength);
  // The creation time becomes the file id, which is how the grade is found again after a rename.
  r.FileId = Now();
  r.NormiFlags[1] = NFlags1;
  r.NormiFlags[2] = NFlags2;
  r.TerIndex = aTyyppi;
  r.Materiaali = aMatId;
  r.AMRaja = MRaja;
  r.MLujuus = MurtLuj;
  r.KimmoKer = aKimmoKer;
  r.Agt[1] = aAgt1;
  r.Agt[2] = aAgt2;
  r.RmRe = aRmRe;
  // The caller gives one strength and one thickness limit for thick walls; both slots get the same
  // pair.
  r.PaksutAMRajaArvot[1] = PaksuAMRajaArvo;
  r.PaksutAMRajaArvot[2] = PaksuAMRajaArvo;
  r.PaksutAMRajaPaksuudet[1] = PaksuAMRajaPaksuus;
  r.PaksutAMRajaPaksuudet[2] = PaksuAMRajaPaksuus;
  r.Dummy1 = aDummy1;
  return CreateParam(r);
}

double TTerasMaterClass::GetFileId() const {
  return FTerasLujuusObj ? FTerasLujuusObj->FileId() : -1;
}

void TTerasMaterClass::SetFileId(double value) {
  if (FTerasLujuusObj) FTerasLujuusObj->SetFileId(value);
}

// Returns a copy, so changing it does not change the grade; SetLujuus stores it back. Without a
// record the result is a cleared one with file id -1.
TTerasRec TTerasMaterClass::Lujuus() const {
  if (!FTerasLujuusObj) {
    TTerasRec r;
    ClearTerasRec(r);
    return r;
  }
  return FTerasLujuusObj->LujuusRec();
}

void TTerasMaterClass::SetLujuus(const TTerasRec& rec) {
  if (FTerasLujuusObj)
    FTerasLujuusObj->SetLujuusRec(rec);
  else
    FTerasLujuusObj = std::make_unique<TTerasLujuusObj>(rec);
}

TTerTempRedArray TTerasMaterClass::TempRedKer() const {
  if (!FTempRedKerObj) RaiseRangeError("The steel grade has no reduction table of its own");
  return FTempRedKerObj->TempRedKer();
}

void TTerasMaterClass::SetTempRedKer(const TTerTempRedArray& table) {
  if (!FTempRedKerObj) RaiseRangeError("The steel grade has no reduction table of its own");
  FTempRedKerObj->SetTempRedKer(table);
}

// Unlike SetTempRedKer, this also works for a grade that used a shared table: it switches the mode
// to 1, so that later stress calculations read the new table.
void TTerasMaterClass::SetOwnTempRedKer(const TTerTempRedArray& table) {
  FRecMode = 1;
  if (FTempRedKerObj)
    FTempRedKerObj->SetTempRedKer(table);
  else
    FTempRedKerObj = std::make_unique<TTempRedKerObj>(table);
}

// ---- Records --------------------------------------------------------------------------------

void ClearTerasRec(TTerasRec& rec) {
  rec = TTerasRec{};
  rec.FileId = -1;
}

// The field order is the file format and has to match ReadTerasRec; note that Materiaali comes
// before TerIndex. The head takes 65 bytes, followed by 24 for Agt and RmRe, 32 for the thick-wall
// pairs and 8 for Dummy1, 129 in all.
int32_t WriteTerasRec(TBinWriter& file, const TTerasRec& rec) {
  file.WriteShortString(rec.TerLujTxt, TerasNameLength);
  file.WriteF64(rec.FileId);
  file.WriteI32(rec.NormiFlags[1]);
  file.WriteI32(rec.NormiFlags[2]);
  file.WriteU16(rec.Materiaali);
  file.WriteU16(rec.TerIndex);
  file.WriteF64(rec.AMRaja);
  file.WriteF64(rec.MLujuus);
  file.WriteF64(rec.KimmoKer);
  file.WriteF64(rec.Agt[1]);
  file.WriteF64(rec.Agt[2]);
  file.WriteF64(rec.RmRe);
  file.WriteF64(rec.PaksutAMRajaArvot[1]);
  file.WriteF64(rec.PaksutAMRajaArvot[2]);
  file.WriteF64(rec.PaksutAMRajaPaksuudet[1]);
  file.WriteF64(rec.PaksutAMRajaPaksuudet[2]);
  file.WriteF64(rec.Dummy1);
  return TerasRecSize;
}

namespace {

// Name to KimmoKer, the 65 bytes that every layout from revision 3.00 on shares.
void ReadTerasRecHead(TBinReader& file, TTerasRec& rec) {
  rec.TerLujTxt = file.ReadShortString(TerasNameLength);
  rec.FileId = file.ReadF64();
  rec.NormiFlags[1] = file.ReadI32();
  rec.NormiFlags[2] = file.ReadI32();
  rec.Materiaali = file.ReadU16();
  rec.TerIndex = file.ReadU16();
  rec.AMRaja = file.ReadF64();
  rec.MLujuus = file.ReadF64();
  rec.KimmoKer = file.ReadF64();
}

void DefaultAgt(TTerasRec& rec) {
  rec.Agt[1] = 6.5;
  rec.Agt[2] = 5.0;
  rec.RmRe = 1.1;
}

void DefaultThickWalls(TTerasRec& rec) {
  rec.PaksutAMRajaArvot[1] = 265;
  rec.PaksutAMRajaArvot[2] = 265;
  rec.PaksutAMRajaPaksuudet[1] = 16;
  rec.PaksutAMRajaPaksuudet[2] = 40;
  rec.Dummy1 = 0;
}

}  // namespace

int32_t ReadTerasRec(TBinReader& file, TTerasRec& rec) {
  // The whole record is asked for before the first field of rec is assigned.
  file.Need(TerasRecSize);
  ReadTerasRecHead(file, rec);
  rec.Agt[1] = file.ReadF64();
  rec.Agt[2] = file.ReadF64();
  rec.RmRe = file.ReadF64();
  rec.PaksutAMRajaArvot[1] = file.ReadF64();
  rec.PaksutAMRajaArvot[2] = file.ReadF64();
  rec.PaksutAMRajaPaksuudet[1] = file.ReadF64();
  rec.PaksutAMRajaPaksuudet[2] = file.ReadF64();
  rec.Dummy1 = file.ReadF64();
  return TerasRecSize;
}

// Size in bytes of a record in an older layout, 0 for an unknown one. Layout 5 is the 65-byte head
// and 8 skipped bytes, 73; layout 6 has three more doubles, 65 + 24 + 8 = 97.
int32_t OldTerasRecSize(int32_t oldId) {
  if (oldId >= 1 && oldId <= 4) return 61;
  if (oldId == 5) return 73;
  if (oldId == 6) return 97;
  return 0;
}

// Reads an older record into the current form, replacing what its layout lacks with defaults. An
// unknown oldId returns 0 with nothing read and rec unchanged. The skipped bytes count towards the
// size, so the next record starts at the right place.
int32_t ReadOldTerasRec(int32_t oldId, TBinReader& file, TTerasRec& rec) {
  const int32_t size = OldTerasRecSize(oldId);
  if (size == 0) return 0;
  file.Need(static_cast<std::size_t>(size));
  if (oldId <= 4) {
    rec.TerLujTxt = file.ReadShortString(TerasNameLength);
    rec.Materiaali = file.ReadU16();
    file.Skip(4);
    rec.TerIndex = file.ReadU16();
    rec.AMRaja = file.ReadF64();
    rec.MLujuus = file.ReadF64();
    rec.KimmoKer = file.ReadF64();
    file.Skip(8);
    // Layouts 1 to 4 hold no file id, so the layout number is used. It is above 0, and records of
    // the same layout share it.
    rec.FileId = oldId;
    rec.NormiFlags[1] = 0;
    rec.NormiFlags[2] = 0;
    DefaultAgt(rec);
  } else {
    ReadTerasRecHead(file, rec);
    if (oldId == 5) {
      DefaultAgt(rec);
    } else {
      rec.Agt[1] = file.ReadF64();
      rec.Agt[2] = file.ReadF64();
      rec.RmRe = file.ReadF64();
    }
    file.Skip(8);
  }
  DefaultThickWalls(rec);
  return size;
}

// The limit itself still counts as thin: with the default limit of 16 and value of 265, a
// thickness of 16 gives AMRaja and 20 gives 265. A nominal yield ignores the thickness.
double YieldStrengthForThickness(const TTerasRec& rec, bool nominalYield, double thickness) {
  if (nominalYield || thickness <= rec.PaksutAMRajaPaksuudet[1]) return rec.AMRaja;
  return rec.PaksutAMRajaArvot[1];
}

// ---- Temperature reduction ------------------------------------------------------------------

double TempReductionAt(const TTerTempRedArray& table, int row, double temperature) {
  const TTerTempRedRow& r = table[row];
  return InterpolateTable(std::span<const double>(TempRedTemperatures, TempRedColumns),
                          std::span<const double>(r.data(), TempRedColumns), temperature);
}

// Index 2 gets the EN 1993 rows for each code accepted here; index 1 gets the cold worked rows for
// older codes and the hot rolled rows otherwise. For index 1, code 160 with the EN flag gives hot
// rolled, without it cold worked. Another index or code leaves the table as it was, so the
// caller's earlier contents remain.
void BuildTempRedTable(const TNormi& n, int32_t index, TTerTempRedArray& table) {
  if (index != 1 && index != 2) return;
  const int32_t code = n[2];
  const bool eurocode = code >= 160 && code <= 171;
  const bool en = (n[3] & NormiStatusEN) != 0;
  const bool older = code == 1 || code == 2 || code == 11 || code == 12 || code == 21 ||
                     code == 31 || (eurocode && !en);
  if (!older && !(eurocode && en)) return;
  if (index == 2) {
    FillTable(table, En1993KE, En1993KP, En1993KY);
  } else if (older) {
    FillTable(table, En1992ColdKE, En1992ColdKP, En1992ColdKY);
  } else {
    FillTable(table, En1992HotKE, En1992HotKP, En1992HotKY);
  }
}

// ---- Stress and strain ----------------------------------------------------------------------

double ElasticStrain(double stress, double E) {
  return stress / E;
}

// Mode 0 gives the elastic strain of the stress passed in. Mode 1 ignores that stress and gives
// the strain at MLujuus.
double TerasRecElasticStrain(int32_t mode, const TTerasRec& rec, double stress) {
  if (mode == 0) return stress / rec.KimmoKer;
  if (mode == 1) return rec.MLujuus / rec.KimmoKer;
  return 0;
}

// Heated steel follows a line up to the proportional limit, an ellipse up to strain 0.02, then a
// plateau. The stress has the opposite sign to the strain. With f 355, E 210000 and the EN 1993
// rows at 500 degrees, Ea is 126000, fp 127.8 and fy 276.9; a strain of 0.005 lies on the ellipse
// and gives about -215.5.
double SteelStressAtStrain(bool applyTemperature, const TTerTempRedArray& table, double strain,
                           double eps0, double f, double temperature) {
  if (!applyTemperature) return SteelStressAtRoomTemperature(strain, eps0, f);
  const double a = std::fabs(strain);
  if (a > 1) return 0;
  const double kE = TempReductionAt(table, 1, temperature);
  const double kp = TempReductionAt(table, 2, temperature);
  const double ky = TempReductionAt(table, 3, temperature);
  // Ea = kE·f/ε0, that is kE·E. A grade without modulus or strength carries no stress.
  if (eps0 == 0 || !std::isfinite(eps0)) return 0;
  const double Ea = kE * f / eps0;
  // At 1200 degrees kE is 0 in the built-in tables; leaving here avoids dividing by a zero Ea
  // below.
  if (Ea == 0 || !std::isfinite(Ea)) return 0;
  const double sign = SignOf(strain);
  const double fp = kp * f;
  const double epsP = fp / Ea;
  // With a kp of 0 there is no elastic branch, and the division by epsP has to be avoided.
  if (epsP > 0) {
    const double r = a / epsP;
    if (OnElasticLine(r)) return -sign * fp * r;  // the elastic branch, −Ea·ε
  } else if (a == 0) {
    return 0;
  }
  constexpr double epsY = 0.02;
  const double fy = ky * f;
  if (a >= epsY) return -sign * fy;  // the plateau
  // The elliptic branch between the proportional limit and the yield strain.
  const double d = epsY - epsP;
  // This c makes the ellipse meet both neighbours without a jump: fp at epsP and fy at epsY. When
  // fy equals fp, c is 0 and the stress stays at fp.
  const double c = (fy - fp) * (fy - fp) / (d * Ea - 2 * (fy - fp));
  const double ea = std::sqrt((d + c / Ea) * d);
  const double eb = std::sqrt(d * Ea * c + c * c);
  if (ea == 0 || !std::isfinite(ea) || !std::isfinite(eb)) return -sign * fp;
  const double g = ea * ea - (epsY - a) * (epsY - a);
  // Rounding must not hand the square root a negative number, so g is held at 0 or above.
  return -sign * (fp - c + (eb / ea) * std::sqrt(g > 0 ? g : 0));
}

double StressAtStrainGlobal(int32_t tableIndex, bool applyTemperature, double strain, double eps0,
                            double f, double temperature) {
  return SteelStressAtStrain(applyTemperature, GlobalTable(tableIndex), strain, eps0, f,
                             temperature);
}

namespace {

double StrengthOf(int32_t mode, const TTerasRec& rec) {
  return mode == 0 ? rec.AMRaja : rec.MLujuus;
}

}  // namespace

// Mode 0 works with AMRaja, mode 1 with MLujuus. Another mode returns 0 before TerIndex is looked
// at, so it raises no range error.
double TerasRecStressAtTemp(int32_t mode, const TTerasRec& rec, bool applyTemperature,
                            double strain, double temperature) {
  if (mode != 0 && mode != 1) return 0;
  const double f = StrengthOf(mode, rec);
  return StressAtStrainGlobal(rec.TerIndex, applyTemperature, strain,
                              StrainAtStrength(f, rec.KimmoKer), f, temperature);
}

// A grade in mode 1 uses its own table and its TerIndex is not checked. A mode other than 0 or 1,
// or mode 1 without a table, gives 0.
double TerasMaterStressAtTemp(int32_t mode, const TTerasMaterClass& steel, bool applyTemperature,
                              double strain, double temperature) {
  if (mode != 0 && mode != 1) return 0;
  const TTerasRec rec = steel.Lujuus();
  const double f = StrengthOf(mode, rec);
  if (steel.RecMode() == 0)
    return StressAtStrainGlobal(rec.TerIndex, applyTemperature, strain,
                                StrainAtStrength(f, rec.KimmoKer), f, temperature);
  if (steel.RecMode() == 1 && steel.TempRedKerObj() != nullptr)
    return SteelStressAtStrain(applyTemperature, steel.TempRedKerObj()->TempRedKer(), strain,
                               StrainAtStrength(f, rec.KimmoKer), f, temperature);
  return 0;
}

// The stress divided by the strain, without sign: -215.5 at 0.005 gives 43100. At zero strain that
// quotient does not exist, so KimmoKer is returned unreduced and stress keeps the caller's value.
double TerasRecSecantModulus(const TTerasRec& rec, bool applyTemperature, double& stress,
                             double strain, double temperature) {
  if (strain == 0) return rec.KimmoKer;
  stress = TerasRecStressAtTemp(0, rec, applyTemperature, strain, temperature);
  return std::fabs(stress / strain);
}

double TerasMaterSecantModulus(const TTerasMaterClass& steel, bool applyTemperature, double& stress,
                               double strain, double temperature) {
  if (strain == 0) return steel.Lujuus().KimmoKer;
  stress = TerasMaterStressAtTemp(0, steel, applyTemperature, strain, temperature);
  return std::fabs(stress / strain);
}

int32_t TerasRecStressStrainCurve(int32_t mode, int32_t pointCount, const TTerasRec& rec,
                                  double temperature, double firstStrain, double lastStrain,
                                  double& smallest, double& largest,
                                  std::span<Double2Point> points) {
  // An invalid mode returns 0 and leaves the extremes and points untouched; a valid call with a
  // single-element span also returns 0, the index of its only point.
  if (mode != 0 && mode != 1) return 0;
  int32_t last = -1;
  return SampleStressStrainCurve(pointCount, GlobalTable(rec.TerIndex), StrengthOf(mode, rec),
                                 rec.KimmoKer, temperature, firstStrain, lastStrain, smallest,
                                 largest, points, last);
}

int32_t TerasMaterStressStrainCurve(int32_t pointCount, const TTerasMaterClass& steel,
                                    double temperature, double firstStrain, double lastStrain,
                                    double& smallest, double& largest,
                                    std::span<Double2Point> points) {
  const TTerasRec rec = steel.Lujuus();
  // The shared table is looked up only when the grade has no table in use, so TerIndex matters
  // just then. Any mode other than 1 falls back to it here, whereas TerasMaterStressAtTemp gives 0
  // for modes other than 0 and 1.
  const TTerTempRedArray& table = steel.RecMode() == 1 && steel.TempRedKerObj() != nullptr
                                      ? steel.TempRedKerObj()->TempRedKer()
                                      : GlobalTable(rec.TerIndex);
  int32_t last = -1;
  return SampleStressStrainCurve(pointCount, table, rec.AMRaja, rec.KimmoKer, temperature,
                                 firstStrain, lastStrain, smallest, largest, points, last);
}

}  // namespace korvalinjari

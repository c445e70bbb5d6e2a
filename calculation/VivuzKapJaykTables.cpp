// The strain tables of the combined pile section: the compressive strain limit of the tube by
// its section class and local buckling, the fixed tables of steel and concrete sections, the
// table of a zig-zag unit, and the table built from searched points of the interaction curve.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Checked.h"
#include "DesignCodeRules.h"
#include "Exceptions.h"
#include "MathPack.h"
#include "VivuzKapJayk.h"

namespace korvalinjari {

namespace {

constexpr double kAccurateVetRaja = 0.01;  // tension limit of the accurate table's searches
// How near the tension limit a searched plane stands on it: far below the searches' smallest
// step (1e-8), far above the rounding of strains summed from steps of 1e-3.
constexpr double kTensionLimitTolerance = 1e-12;
constexpr int kTableRows = 6;              // the rows of a strain table

int ModelEntry(int32_t CalcId, int32_t Level) {
  return CheckedAdd(CheckedMul(2, CheckedSub(CalcId, 1)), Level);
}

// The yield strength of the tube for its nominal wall, the yield strain as a compression, and
// the strain of its elastic line at the yield strength (the section's EpsSyk).
struct TTubeYield {
  double Fy = 0;
  double EpsY = 0;
  double EpsSyk = 0;
};

// Whether the section is the steel alone of a level that has nothing left of its tube: its
// inner tube is all there is of it, and sets its strain limits.
bool InnerTubeAlone(int32_t CalcId, int32_t Level) {
  return KapJaykInstance.SteelAlone() && CalcId == 1 && SteelAloneIsInnerTube(Level);
}

TTubeYield TubeYield(int32_t CalcId, int32_t Level) {
  const TDesignModel& m = DesignModel;
  const bool inner = InnerTubeAlone(CalcId, Level);
  const TTerasRec& steel = inner ? m.SteelRecs[6] : m.SteelRecs[ModelEntry(CalcId, Level)];
  TTubeYield y;
  y.Fy = inner ? InnerTubeYieldStrength() : PileYieldStrength(CalcId, Level);
  y.EpsY = steel.KimmoKer != 0 ? -y.Fy / steel.KimmoKer : NoStrainLimit;
  y.EpsSyk = KapJaykInstance.GetEpsSyk(inner ? 3 : 2);
  return y;
}

// The strain at which the tube's stress reaches σ on its elastic line (0 at 0, EpsSyk at fy),
// kept to that range.
double StrainAtStress(const TTubeYield& Y, double Sigma) {
  return InterpolateClamped(0, 0, Y.Fy, Y.EpsSyk, Sigma);
}

// The local-buckling strength of a face of the tube as its strain limit reads it: a face worn
// through (or, in the steel alone, left out) has no steel to buckle, and the face left takes its
// place; a tube with steel on neither face buckles nowhere.
double FaceBucklingStrength(int32_t CalcId, int32_t Level, int32_t Face) {
  const TDesignModel& m = DesignModel;
  if (InnerTubeAlone(CalcId, Level))
    return TubeLocalBucklingStrength(m.TubeRec, m.SteelRecs[6], TubeYield(CalcId, Level).Fy, 0);
  const auto& s = m.LocalBucklingStrength[CalcId][Level];
  if (CalcId != 1) return s[Face];
  const int32_t other = 3 - Face;
  if (SectionHasFaceSteel(Level, Face)) return s[Face];
  return SectionHasFaceSteel(Level, other) ? s[other] : TubeYield(CalcId, Level).Fy;
}

// Whether the tube of the section (of calculation 1) has steel on one face only, the other worn
// through or left out of the steel alone.
bool SteelOnOneFaceOnly(int32_t CalcId, int32_t Level) {
  if (CalcId != 1 || InnerTubeAlone(CalcId, Level)) return false;
  return SectionHasFaceSteel(Level, 1) != SectionHasFaceSteel(Level, 2);
}

double SmallerBucklingStrength(int32_t CalcId, int32_t Level) {
  return std::min(FaceBucklingStrength(CalcId, Level, 1), FaceBucklingStrength(CalcId, Level, 2));
}

// Writes one row of the engine's table; its angle stays as it was.
void SetRow(int Row, double Pur, double Vet, int32_t Count) {
  TMuodMuuPisteet r = KapJaykInstance.GetMuodMuu(Row);
  r.FPur = Pur;
  r.FVet = Vet;
  r.FKpl = Count;
  KapJaykInstance.SetMuodMuu(Row, r);
}

// A table of four rows: the rows after them are emptied, so that nothing of an earlier table
// stands in the section's table (the curve ends at the fourth row, whose step count is 0).
void ClearRowsAfterFour() {
  for (int row = 4; row < kTableRows; ++row)
    KapJaykInstance.SetMuodMuu(row, TMuodMuuPisteet{0, 0, 0, 0});
}

}  // namespace

// ---- Strain limits -----------------------------------------------------------------------------

bool OtherFaceBuckles(int32_t CalcId, int32_t Level, int32_t Face, const TTubeClasses& Classes) {
  const int32_t other = 3 - Face;
  return Classes[other] == 4 && KapJaykInstance.NoteBuckling() == 1 &&
         DesignModel.BucklingMode == 1 &&
         BucklesBelowYield(TubeYield(CalcId, Level).Fy, FaceBucklingStrength(CalcId, Level, other));
}

namespace {

// The compressive strain limit of a tube of the larger class Class whose smaller local-buckling
// strength is Sigma, and whether local buckling governs it (Buckles).
double StrainLimitOfClass(int32_t Class, double Sigma, const TTubeYield& Y, int& Buckles) {
  double result = NoStrainLimit;
  switch (Class) {
    case 1:
    case 2:
      Buckles = 0;
      if (DesignModel.PlasticMode == 2) result = Y.EpsY;
      break;
    case 3:
      Buckles = 0;
      result = Y.EpsY;
      break;
    case 4: {
      Buckles = BucklesBelowYield(Y.Fy, Sigma) ? 1 : 0;
      // The tube's compression stops where its stress reaches the buckling strength. A slender
      // tube that does not buckle first (the buckling check off, or a buckling strength that is
      // its yield strength) is held to first yield as class 3 is: it is designed elastically.
      if (KapJaykInstance.NoteBuckling() == 1 && Buckles == 1)
        result = -StrainAtStress(Y, Sigma);
      else
        result = Y.EpsY;
      break;
    }
    default:
      break;
  }
  return result;
}

}  // namespace

double CompressionStrainLimit(int32_t CalcId, int32_t Level, const TTubeClasses& Classes) {
  TKapJayk& k = KapJaykInstance;
  // A tube left out of the section neither limits its strain nor buckles.
  if (k.TubeLeftOut()) {
    k.SetBuckles(0);
    return NoStrainLimit;
  }
  const int32_t cls = std::max(Classes[1], Classes[2]);
  int buckles = k.Buckles();
  const double result =
      StrainLimitOfClass(cls, SmallerBucklingStrength(CalcId, Level), TubeYield(CalcId, Level),
                         buckles);
  k.SetBuckles(buckles);
  return result;
}

double DeliveredCompressionStrainLimit(int32_t CalcId, int32_t Level) {
  if (KapJaykInstance.TubeLeftOut()) return NoStrainLimit;
  const int entry = ModelEntry(CalcId, Level);
  const TPileRec& pile = DesignModel.PileRecs[entry];
  const TTubeYield y = TubeYield(CalcId, Level);
  int buckles = 0;
  return StrainLimitOfClass(
      TubeSectionClass(pile, y.Fy, 0),
      TubeLocalBucklingStrength(pile, DesignModel.SteelRecs[entry], y.Fy, 0), y, buckles);
}

double FaceCompressionStrainLimit(int32_t CalcId, int32_t Level, int32_t Face,
                                  const TTubeClasses& Classes) {
  if (KapJaykInstance.TubeLeftOut()) return NoStrainLimit;
  const int32_t cls = Classes[Face];
  const TTubeYield y = TubeYield(CalcId, Level);
  switch (cls) {
    case 1:
    case 2:
      // A section whose other face buckles is a class-4 section (EN 1993-1-1 5.5.2(6)), designed
      // elastically: its stocky face stops at first yield as in an elastic design.
      return DesignModel.PlasticMode == 2 || OtherFaceBuckles(CalcId, Level, Face, Classes)
                 ? y.EpsY
                 : NoStrainLimit;
    case 3:
      return y.EpsY;
    case 4: {
      const double sigma = SmallerBucklingStrength(CalcId, Level);
      if (KapJaykInstance.NoteBuckling() == 1 && BucklesBelowYield(y.Fy, sigma))
        return -StrainAtStress(y, FaceBucklingStrength(CalcId, Level, Face));
      // A slender face that does not buckle first (the buckling check off) is held to first
      // yield as class 3 is: it is designed elastically.
      return y.EpsY;
    }
    default:
      return NoStrainLimit;
  }
}

// ---- Choice of the table -----------------------------------------------------------------------

bool SetCapacityStrainTable(bool UseAccurate, int32_t CalcId, int32_t Level, int32_t Face,
                            const TTubeClasses& Classes) {
  // Every table has six rows; the accurate one of a section with an apex takes more, which the
  // next table drops again (its rows 0 to 5 as they stand).
  if (KapJaykInstance.MuodArrayHi() != kTableRows - 1) KapJaykInstance.SetMuodArrayHi(kTableRows);
  SetSectionEdges(CalcId, Level, Face);
  const int32_t fill = SectionFill(CalcId);
  const double m = CompressionStrainLimit(CalcId, Level, Classes);
  if (fill == FillNone || fill == FillFilled) {
    const int32_t cls = std::max(Classes[1], Classes[2]);
    const int32_t plastic = DesignModel.PlasticMode;
    // A plastic design takes a stocky face (class 1 or 2) through the plastic table whatever
    // the other face's class, within the section's strain limit: its resistance does not rise
    // when the other face turns slender.
    // A face beside one that buckles is designed elastically: the section is of class 4.
    const int32_t own = Classes[Face];
    if ((own == 1 || own == 2) && (cls >= 1 && cls <= 4) && plastic == 1 &&
        !OtherFaceBuckles(CalcId, Level, Face, Classes))
      return SetPlasticSteelStrainTable(UseAccurate, CalcId, Level, Face, m, Classes);
    if ((cls >= 1 && cls <= 2 && plastic == 2) || cls == 3 || cls == 4)
      return SetElasticSteelStrainTable(UseAccurate, CalcId, Level, Face, m, Classes);
  } else if (fill >= FillConcrete && fill <= FillConcreteBarsTube) {
    // The concrete holds its tube against local buckling up to the slenderness of class 3
    // (EN 1994-1-1 6.7.1(9), d/t at most 90 eps^2): a tube of class 1 to 3 limits the filled
    // section as one of class 1 and 2 does.
    const bool slender = std::max(Classes[1], Classes[2]) > 3;
    const double limit = slender ? m : CompressionStrainLimit(CalcId, Level, TTubeClasses{1, 1});
    // A slender face limits the planes where it is compressed: the compressed edge of the
    // face's curve by the face's own limit, the uniform compression by the stricter of the two
    // faces. A face in tension does not buckle.
    int buckles = 0;
    const double stocky =
        slender ? StrainLimitOfClass(1, 0, TubeYield(CalcId, Level), buckles) : limit;
    const auto faceLimit = [&](int32_t f) {
      if (!slender) return limit;
      if (KapJaykInstance.TubeLeftOut()) return NoStrainLimit;
      return Classes[f] == 4 ? FaceCompressionStrainLimit(CalcId, Level, f, Classes) : stocky;
    };
    if (DesignModel.WallType == WallTypeZavezErod || DesignModel.WallType == WallTypeVYPileWall)
      SetConcreteStrainTable(faceLimit(Face), faceLimit(3 - Face));
    else if (DesignModel.WallType == WallTypeZigZagWall)
      SetZigZagConcreteStrainTable(CalcId, Level, faceLimit(Face), faceLimit(3 - Face));
  }
  return false;
}

// Whether a steel-only table is one of the accurate run (a zig-zag unit has none). The accurate
// calculation's driver sets ResultsCurrent once the whole calculation has succeeded; the tables
// do not.
static bool AccurateRunTable(bool UseAccurate) {
  return DesignModel.AccurateRun && DesignModel.WallType != WallTypeZigZagWall && UseAccurate;
}
// Whether the table is built from the searched points of the interaction curve. A tube with
// steel on one face only keeps the fixed rows, which pass through its plane of zero axial force:
// the searches of its curve, made for a tube round its centre, can stop far inside its largest
// moments (a half tube bends most under uniform compression, on a plateau of planes that carry
// alike, and its moment changes sign along the curve).
static bool AccurateTableWanted(bool UseAccurate, int32_t CalcId, int32_t Level) {
  return AccurateRunTable(UseAccurate) && !SteelOnOneFaceOnly(CalcId, Level);
}

// The compressive strain limit of the face opposite Face, kept to the tables' −10 ‰: the two
// faces meet on the line across the bending direction through the section's centre, so the
// tables' plane of the largest axial force holds the centre's strain to it.
static double OtherFaceStrainLimit(int32_t CalcId, int32_t Level, int32_t Face,
                                   const TTubeClasses& Classes) {
  return std::max(-0.01, FaceCompressionStrainLimit(CalcId, Level, 3 - Face, Classes));
}

// How far out the other face's outer fibre stands against the edges of Face's planes (the
// distances from the centre of the two faces' outer fibres, the one of Face over the other's):
// a strain of that fibre stands at the same place of the plane's edge scaled by this.
static double OtherEdgeScale(int32_t CalcId, int32_t Level, int32_t Face) {
  const double own = SectionEdge(CalcId, Level, Face), other = SectionEdge(CalcId, Level, 3 - Face);
  return other > 0 ? own / other : 1.0;
}

bool SetPlasticSteelStrainTable(bool UseAccurate, int32_t CalcId, int32_t Level, int32_t Face,
                                double MinStrain, const TTubeClasses& Classes) {
  const double e = std::max(TubeYield(CalcId, Level).EpsY, MinStrain);
  const double own = std::max(-0.01, FaceCompressionStrainLimit(CalcId, Level, Face, Classes));
  if (AccurateTableWanted(UseAccurate, CalcId, Level)) {
    const int32_t r = BuildAccurateStrainTable(e, own, KapJaykInstance.ForceAngle(),
                                               DesignModel.SystemWidthAlongWall[CalcId],
                                               OtherFaceStrainLimit(CalcId, Level, Face, Classes),
                                               OtherEdgeScale(CalcId, Level, Face));
    if (r >= 2) return true;
  }
  // The fixed rows take the compressed edge to twice the yield strain. A tube with steel on one
  // face only keeps them in an accurate run too (AccurateTableWanted): there they reach the
  // face's own limit, as the searched table's planes do.
  const double reach = AccurateRunTable(UseAccurate) ? std::min(2 * e, own) : 2 * e;
  SetRow(0, e, e, 40);
  SetRow(1, 1.5 * e, -e / 2, 15);
  SetRow(2, reach, 0.01, 30);
  SetRow(3, -e, 0.01, 0);
  ClearRowsAfterFour();
  return false;
}

bool SetElasticSteelStrainTable(bool UseAccurate, int32_t CalcId, int32_t Level, int32_t Face,
                                double MinStrain, const TTubeClasses& Classes) {
  const TTubeYield y = TubeYield(CalcId, Level);
  const double e1 = std::max(y.EpsY, MinStrain);
  double e2 = -0.01;
  switch (Classes[Face]) {
    case 1:
    case 2:
      // An elastic design, or a section whose other face buckles, holds a stocky face to first
      // yield as well: its compressed edge stops at the yield strain. A plastic design takes
      // such a face through the plastic table (SetCapacityStrainTable); here it would keep the
      // plastic limit.
      e2 = std::max(-0.01, FaceCompressionStrainLimit(CalcId, Level, Face, Classes));
      break;
    case 3:
      e2 = std::max(-0.01, y.EpsY);
      break;
    case 4:
      e2 = std::max(-0.01, FaceCompressionStrainLimit(CalcId, Level, Face, Classes));
      break;
    default:
      break;
  }
  const double other = OtherFaceStrainLimit(CalcId, Level, Face, Classes);
  if (AccurateTableWanted(UseAccurate, CalcId, Level)) {
    const int32_t r =
        BuildAccurateStrainTable(e1, e2, KapJaykInstance.ForceAngle(),
                                 DesignModel.SystemWidthAlongWall[CalcId], other,
                                 OtherEdgeScale(CalcId, Level, Face));
    if (r >= 2) return true;
  }
  // Faces of different limits, each within its own: the section carries most where the
  // stronger face's edge stands at its own limit and the centre, where the faces meet, at the
  // weaker face's. The stronger face's curve sets out from that plane; the weaker face's goes
  // out to it from the uniform compression and back, then its own way (as the accurate table's
  // curves do), so that both reach the section's largest axial force. The way back runs over the
  // points of the way out: one step takes it.
  // A zig-zag unit's planes run across both its piles, whose faces do not meet at the centre of
  // the plane: its table stays as it is.
  const bool faces = DesignModel.WallType != WallTypeZigZagWall;
  if (faces && e2 < other && other <= 0) {
    SetRow(0, e2, 2 * other - e2, 40);
    SetRow(1, e2, std::max(0.006, 2 * other - e2), 15);
    SetRow(2, e2, 0.01, 30);
    SetRow(3, 0.0025, 0.01, 0);
    ClearRowsAfterFour();
    return false;
  }
  if (faces && other < e2 && e2 <= 0 && other >= -0.01) {
    // The stronger face's outer fibre on its limit: at the edge of these planes, as far in or out
    // as that fibre stands against it.
    const double apex = e2 + (other - e2) * OtherEdgeScale(CalcId, Level, Face);
    SetRow(0, e1, e1, 10);
    SetRow(1, 2 * e2 - apex, apex, 1);
    SetRow(2, e1, e1, 40);
    SetRow(3, e2, 0.006, 15);
    SetRow(4, e2, 0.01, 30);
    SetRow(5, 0.0025, 0.01, 0);
    return false;
  }
  SetRow(0, e1, e1, 40);
  SetRow(1, e2, 0.006, 15);
  SetRow(2, e2, 0.01, 30);
  SetRow(3, 0.0025, 0.01, 0);
  ClearRowsAfterFour();
  return false;
}

void SetConcreteStrainTable(double MinStrain, double OtherMinStrain) {
  const double m = MinStrain;
  // The uniform compression holds both faces to their limits.
  const double u = std::max(m, OtherMinStrain);
  const TBetoniLujuusRec& b = KapJaykInstance.Betoni();
  const double c2 = -GetKutC2(DesignModel.DesignCode, b) / 1000;
  const double cu = -GetKutCu1(DesignModel.DesignCode, b) / 1000;
  std::array<TMuodMuuPisteet, 6> t = {{{std::max(u, -0.002), std::max(u, -0.002), 0, 5},
                                       {std::max(m, -0.00225), std::max(m, -0.001), 0, 17},
                                       {std::max(m, -0.0035), 0.00315, 0, 38},
                                       {std::max(m, -0.0035), 0.01, 0, 10},
                                       {0, 0.01, 0, 15},
                                       {0.0025, 0.01, 0, 0}}};
  // The uniform compression at the end of the parabola, the ultimate strain at the edge.
  t[0].FPur = t[0].FVet = std::max(u, c2);
  t[2].FPur = std::max(m, cu);
  t[3].FPur = std::max(m, cu);
  if (RoundToDecimals(6, t[2].FPur - t[0].FPur) == 0) t[1].FPur = t[0].FPur;
  // Row 1 turns about the section's centre from row 0.
  t[1].FVet = t[0].FVet - (t[1].FPur - t[0].FPur);
  for (int i = 0; i < 6; ++i) {
    const auto& r = t[static_cast<std::size_t>(i)];
    SetRow(i, r.FPur, r.FVet, r.FKpl);
  }
}

void SetZigZagConcreteStrainTable(int32_t CalcId, int32_t Level, double MinStrain,
                                  double OtherMinStrain) {
  const double m = MinStrain;
  const TDesignModel& model = DesignModel;
  const TBetoniLujuusRec& b = KapJaykInstance.Betoni();
  // The tension edge lies on the other pile: the plane turns about the far edge of the unit.
  const double r = model.WorkPileRecs[CalcId][Level].Diameter / 2;
  const double k = std::sin(DegToRad(model.SheetAngle[CalcId])) * 1000 * model.SystemWidth[CalcId];
  // The uniform compression, about which the planes turn, holds both faces to their limits.
  const double c2 = std::max({m, OtherMinStrain, -GetKutC2(model.DesignCode, b) / 1000});
  const double cu = std::max(m, -GetKutCu1(model.DesignCode, b) / 1000);
  const double tilt = r != 0 ? k / r : 0;
  const auto g = [&](double p) { return c2 - (p - c2) * tilt; };
  const double p1 = c2 + (cu - c2) * 2 / 3;
  SetRow(0, c2, c2, 5);
  SetRow(1, p1, g(p1), 17);
  SetRow(2, cu, g(cu), 38);
  SetRow(3, cu, 0.01, 10);
  SetRow(4, 0, 0.01, 15);
  SetRow(5, 0.0025, 0.01, 0);
}

// ---- Accurate table
// ------------------------------------------------------------------------------

namespace {

// A searched point of the interaction curve: its extreme strains, neutral-axis angle and the
// forces per metre.
struct TCurvePoint {
  double EpsMin = 0, EpsMaks = 0, Angle = 0, N = 0, M = 0;
};

class TAccurateTable {
 public:
  TAccurateTable(double PurRaja, double KesRaja, double ForceAngle, double Width,
                 double OtherEdgeScale)
      : FPurRaja(PurRaja),
        FKesRaja(KesRaja),
        FOtherEdgeScale(OtherEdgeScale),
        FForceAngle(ForceAngle),
        FWidth(Width),
        FDir(ForceAngle <= Pi ? 1 : -1) {
    if (Width == 0) throw EZeroDivide("Floating point division by zero");
  }

  // Whether the two faces' limits differ: the section's compression is then held at the
  // centre, where they meet, by the weaker one.
  bool LimitsDiffer() const { return FKesRaja != FPurRaja; }
  // Whether the other face's limit is the weaker: the plane of the largest axial force then
  // turns the compressed edge about the centre held on it.
  bool CentreHeld() const { return FKesRaja > FPurRaja; }
  // The plane of the largest axial force that the two faces' limits allow: the centre on the
  // weaker limit and the edge of the stronger face between it and its own limit, the plane
  // turned about the centre. Pressing either further only adds compression where a limit
  // forbids it, so the largest force lies on that turn; a section whose compressed side stays
  // elastic has it at the stronger face's limit. On the compressed face's curve it is the
  // compressed edge that turns, on the other face's curve the opposite edge.
  TCurvePoint LargestAxialForce() {
    const double weak = std::max(FPurRaja, FKesRaja), strong = std::min(FPurRaja, FKesRaja);
    const bool own = CentreHeld();
    // The stronger face's strain at its own outer fibre: on the other face's curve that fibre
    // stands OtherEdgeScale as far out as the edge of the curve's planes.
    const auto frame = [&](double edge) {
      return own ? edge : weak + (edge - weak) * FOtherEdgeScale;
    };
    const auto plane = [&](double edge) {
      const double e = frame(edge), other = 2 * weak - e;
      KapJaykInstance.LaskePiste(false, FForceAngle, own ? e : other, own ? other : e);
      return KapJaykInstance.NuK();
    };
    // Golden sections of the turn, the force being largest at one place along it.
    double lo = strong, hi = weak;
    double x1 = lo + kGoldenLow * (hi - lo), x2 = lo + kGoldenHigh * (hi - lo);
    double n1 = plane(x1), n2 = plane(x2);
    for (int i = 0; i < kLargestForcePasses; ++i) {
      if (n1 >= n2) {
        hi = x2;
        x2 = x1;
        n2 = n1;
        x1 = lo + kGoldenLow * (hi - lo);
        n1 = plane(x1);
      } else {
        lo = x1;
        x1 = x2;
        n1 = n2;
        x2 = lo + kGoldenHigh * (hi - lo);
        n2 = plane(x2);
      }
    }
    const double found = n1 >= n2 ? x1 : x2;
    const double edge = frame(plane(strong) >= std::max(n1, n2) ? strong : found);
    const double other = 2 * weak - edge;
    return own ? Plane(edge, other) : Plane(other, edge);
  }

  // The plane at the two strains without a search.
  TCurvePoint Plane(double Pur, double Vet) {
    TKapJayk& k = KapJaykInstance;
    k.LaskePiste(false, FForceAngle, Pur, Vet);
    return {Pur, Vet, k.CalcAngle(), N(), M()};
  }
  // The largest moment from the start strains, at the axial force Nu (MN; below 0 none).
  bool Search(double StartMin, double StartMaks, double Nu, TCurvePoint& p) {
    TKapJayk& k = KapJaykInstance;
    k.SetForceAngle(FForceAngle);
    if (k.EtsiMksMomentti(FDir, StartMin, StartMaks, Nu, FPurRaja, kAccurateVetRaja) != 0)
      return false;
    p = {k.EpsMin(), k.EpsMaks(), k.CalcAngle(), N(), M()};
    return true;
  }
  // The largest moment at the axial force of the plane halfway between a row and a point.
  bool Midpoint(const TCurvePoint& P, const TCurvePoint& Q, TCurvePoint& p) {
    const double pur = (P.EpsMin + Q.EpsMin) / 2;
    const double vet = (P.EpsMaks + Q.EpsMaks) / 2;
    Plane(pur, vet);
    return Search(pur, vet, KapJaykInstance.NuK(), p);
  }

 private:
  double N() const { return 1000 * KapJaykInstance.NuK() / FWidth; }
  double M() const { return 1000 * KapJaykInstance.MuXk() / FWidth; }
  static constexpr int kLargestForcePasses = 40;  // golden sections: 5e-9 of the turn
  static constexpr double kGoldenLow = 0.3819660112501051, kGoldenHigh = 0.6180339887498949;
  double FPurRaja, FKesRaja, FOtherEdgeScale, FForceAngle, FWidth;
  int FDir;
};

}  // namespace

int32_t AccurateStepCount(double NPrevious, double N, double N0) {
  // A section that carries no compression (a wall worn through) takes the fewest steps.
  const double steps = N0 != 0 ? RoundToDecimals(0, 85 * (NPrevious - N) / N0) : 0;
  return static_cast<int32_t>(std::min(45.0, std::max(5.0, steps)));
}

int32_t BuildAccurateStrainTable(double EpsPur, double PurRaja, double ForceAngle, double Width,
                                 double KesRaja, double OtherEdgeScale) {
  TAccurateTable s(PurRaja, KesRaja, ForceAngle, Width, OtherEdgeScale);
  std::vector<TCurvePoint> T;

  // The compressed section at its limit strain, the largest moment, and the moment at zero
  // axial force. Faces of different limits: the stronger face carries more than the uniform
  // compression, up to the plane of the largest axial force, the apex of the section's
  // interaction curve, which both faces' curves reach. The compressed face's curve sets out from
  // there to its largest moments, on its own limit; the other face's curve goes out to it from
  // the uniform compression and back (that line bounds the least moment the section takes with
  // those forces) and then its own way, so that its first point stays the uniform compression.
  TCurvePoint uniform = s.Plane(EpsPur, EpsPur);
  uniform.Angle = ForceAngle;
  T.push_back(uniform);
  if (s.LimitsDiffer()) {
    const TCurvePoint largest = s.LargestAxialForce();
    if (largest.N > uniform.N) {
      if (s.CentreHeld())
        T.back() = largest;
      else
        for (const TCurvePoint& p : {largest, uniform}) T.push_back(p);
    }
  }
  const TCurvePoint from = T.back();
  TCurvePoint A, B;
  if (!s.Search(from.EpsMin, from.EpsMaks, -1.0, A)) return -1;
  if (!s.Search(A.EpsMin, A.EpsMaks, 0.0, B)) return -1;

  if (B.N < A.N) {
    TCurvePoint mid1, mid2;
    if (!s.Midpoint(from, A, mid1)) return -1;
    if (!s.Midpoint(A, B, mid2)) return -1;
    for (const TCurvePoint& p : {mid1, A, mid2, B}) T.push_back(p);
  } else {
    const TCurvePoint start = s.Plane((from.EpsMin + B.EpsMin) / 2, (from.EpsMaks + B.EpsMaks) / 2);
    if (RoundToDecimals(5, from.EpsMin - B.EpsMin) == 0) {
      for (const TCurvePoint& p : {start, B}) T.push_back(p);
    } else {
      TCurvePoint mid;
      if (!s.Search(start.EpsMin, start.EpsMaks, KapJaykInstance.NuK(), mid)) return -1;
      if (mid.N > B.N) T.push_back(mid);
      T.push_back(B);
    }
  }
  const std::size_t last = T.size() - 1;

  std::vector<int32_t> steps(T.size() + 1, 0);
  for (std::size_t k = 1; k <= last; ++k)
    steps[k - 1] = AccurateStepCount(T[k - 1].N, T[k].N, T[0].N);
  // The zero-axial point is met to 0.5 kN per pile. Found on the compression side it would end
  // the curve short of N = 0, where the moment capacity is read: the curve then goes on, in
  // the finest steps, and stops at its first point in tension. It keeps the compressed edge
  // where the search left it, on its limit, and turns the plane to the tension limit, so that
  // the curve beyond the point still follows the largest moments; a plane already on the
  // tension limit goes on towards the fully tensioned plane.
  // The search leaves a plane on the tension limit to the last bits of its steps: one that
  // stands within them on the limit already turns on, as a plane that stands on it exactly.
  const TCurvePoint end = T[last];
  if (end.N > 0) {
    steps[last] = 45;
    const bool onTensionLimit = end.EpsMaks >= kAccurateVetRaja - kTensionLimitTolerance;
    T.push_back(onTensionLimit ? TCurvePoint{0.0025, kAccurateVetRaja, ForceAngle, 0, 0}
                               : TCurvePoint{end.EpsMin, kAccurateVetRaja, ForceAngle, 0, 0});
  }
  // Six rows at least, the rows after the last point empty; an apex takes more.
  TKapJayk& k = KapJaykInstance;
  const int rows = std::max(kTableRows, static_cast<int>(T.size()));
  k.SetMuodArrayHi(rows);
  for (int i = 0; i < rows; ++i) {
    const auto u = static_cast<std::size_t>(i);
    k.SetMuodMuu(i, u < T.size() ? TMuodMuuPisteet{T[u].EpsMin, T[u].EpsMaks, T[u].Angle, steps[u]}
                                 : TMuodMuuPisteet{0, 0, 0, 0});
  }
  return static_cast<int32_t>(last) + 1;
}

}  // namespace korvalinjari

// One table over the design space of the wall calculation: designs drawn from a seeded generator
// (piles of both series from the thinnest to the thickest wall, every fill, every wall type,
// the six annexes, quick and accurate, plastic and elastic, the buckling check on and off), each
// sweeping the corrosion allowances of its two levels in 0.1 mm steps as far as the pile page
// takes them, and every result an engineer reads checked against what the section must carry.
//
// A case is one sweep, drawn from the seed and its number alone. The sweeps named run alone and
// print every message:
//   KORV_DESIGN_SPACE_SWEEP=17 KORV_TEST_SHARDS=0
//     ctest --test-dir build/test -R VivuzCalcDesignSpaceTest --output-on-failure
// (or a list, KORV_DESIGN_SPACE_SWEEP=3,17); KORV_DESIGN_SPACE_SEED draws another table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <numbers>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DesignCodeRules.h"
#include "Exceptions.h"
#include "FrHarTer.h"
#include "PileInputRules.h"
#include "ProductLists.h"
#include "ResultLists.h"
#include "Teras.h"
#include "VivuzCalc.h"
#include "VivuzCalcDesignFixture.h"
#include "VivuzCalcReference.h"
#include "VivuzMuut.h"

namespace korvalinjari {
namespace {

constexpr double Pi = std::numbers::pi;

// The generator's seed, and how many sweeps the table runs (chosen to keep the test near half a
// minute under the sanitizers).
constexpr uint32_t DesignSpaceSeed = 56;
constexpr int DesignSpaceSweeps = 20;
// The empty tube, the fill without bars and the quick run beside a sweep are computed at every
// this many steps (and at the last).
constexpr int CompanionEvery = 4;

// Tolerances. A value may come back by the curves' search tolerance (0.5 kN a pile, about 1 kN/m).
constexpr double RiseShare = 0.002;    // NRd, MRd, VRd
constexpr double RiseShareEI = 0.005;  // EI
constexpr double RiseAbsolute = 1.0;   // kN/m, kNm/m
// A step down in one 0.1 mm step is sharp above 3 % and above three times the larger of the
// drops beside it along the sweep (the step before and the step after): a value that falls
// steeply and smoothly, as the buckling strength of a face worn thin falls with its wall and
// holds the whole section's strain, falls alike from step to step; a step stands out of its
// neighbours.
constexpr double SharpStepShare = 0.03;
constexpr double SharpStepNeighbours = 3.0;
// Comparisons of one design against another (fill against the empty tube, bars against none,
// the inner tube alone).
constexpr double CarryShare = 0.002;
// The drawn curves against the check: the check rounds moments to 0.1 kNm/m; the graphs are
// straight lines between their points.
constexpr double DrawnAbsolute = 0.1;
constexpr double DrawnShare = 0.002;
// The small axial force beside 0.99 VRd, a share of NRd.
constexpr double SmallAxialShare = 0.001;
// The accurate curve against the quick one.
constexpr double AccurateShare = 0.005;
// Messages printed per kind of failure.
constexpr std::size_t PrintedPerKind = 12;
constexpr std::size_t PrintedSteps = 60;

const int32_t Codes[] = {161, 162, 163, 167, 170, 171};
const char* const AllowanceNames[] = {"air", "soil", "inside"};
enum TAllowance { Air = 0, Soil = 1, Inside = 2 };
const char* const ValueNames[] = {"NRd", "MRd air", "MRd soil", "VRd", "EI"};

std::string Fmt(double x, int decimals = 1) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, x);
  return buffer;
}

// ---- The table --------------------------------------------------------------------------------

struct TSweep {
  int Index = 0;
  uint32_t Seed = 0;
  int32_t Series = PileSeriesVY;
  int32_t ClassTarget = 1;  // the drawn pile's class as delivered
  TPileRec Pile[3];         // [1], [2] the levels
  TTerasRec Steel[3];
  int32_t Fill = 0;
  int32_t WallType = 1;
  int32_t LockType = 1;
  double SheetWidth = 0;  // m; 0: no sheet pile
  int32_t Code = 161;
  bool Accurate = false;
  int32_t PlasticMode = 1;
  int32_t BucklingMode = 1;
  int Kind[3] = {0, Air, Soil};  // the allowance each level sweeps
  double Base[3] = {2, 1, 0};    // air, soil, inside where not swept
  int32_t BarCount = 0;
  double BarDiameter = 0;
  TPileRec InnerTube;
  TTerasRec InnerSteel;
};

const char* FillName(int32_t fill) {
  static const char* const names[] = {"empty", "filled", "concrete", "concrete + bars",
                                      "concrete + inner tube"};
  return fill >= 0 && fill <= 4 ? names[fill] : "?";
}

std::string Describe(const TSweep& s) {
  std::ostringstream o;
  o << "sweep " << s.Index << " (seed " << s.Seed << "): " << s.Pile[1].PileName << " / "
    << s.Pile[2].PileName << " " << s.Steel[1].TerLujTxt << " (class " << s.ClassTarget
    << " as delivered), fill " << s.Fill << " " << FillName(s.Fill);
  if (s.Fill == FillConcreteBars) o << " " << s.BarCount << " x " << Fmt(s.BarDiameter, 0) << " mm";
  if (s.Fill == FillConcreteBarsTube) o << " " << s.InnerTube.PileName;
  o << ", wall type " << s.WallType << " (lock " << s.LockType << ", sheet " << Fmt(s.SheetWidth, 2)
    << " m), code " << s.Code << ", " << (s.Accurate ? "accurate" : "quick") << ", "
    << (s.PlasticMode == 1 ? "plastic" : "elastic") << ", buckling "
    << (s.BucklingMode == 1 ? "on" : "off");
  return o.str();
}

// Values 0 .. n-1, each block of n a shuffled permutation: every value occurs in every block,
// and the dimensions are shuffled independently.
std::vector<int> Blocks(std::mt19937& rng, int n, int count) {
  std::vector<int> seq;
  while (static_cast<int>(seq.size()) < count) {
    std::vector<int> block(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
      block[static_cast<std::size_t>(i)] = i;
    for (int i = n - 1; i > 0; --i)
      std::swap(block[static_cast<std::size_t>(i)],
                block[static_cast<std::size_t>(rng() % static_cast<uint32_t>(i + 1))]);
    seq.insert(seq.end(), block.begin(), block.end());
  }
  seq.resize(static_cast<std::size_t>(count));
  return seq;
}

template <class T>
const T& Pick(std::mt19937& rng, const std::vector<T>& v) {
  return v[rng() % v.size()];
}

bool NominalYieldCode(int32_t code) {
  return code == 161 || code == 163 || code == 170 || code == 171;
}

int32_t DeliveredClass(const TPileRec& pile, const TTerasRec& steel, int32_t code) {
  return TubeSectionClass(pile, YieldStrengthForThickness(steel, NominalYieldCode(code), pile.Wall),
                          0);
}

std::vector<const TPileClass*> Products(int32_t series) {
  std::vector<const TPileClass*> v;
  const TPileList* list = (series == PileSeriesVX ? VxPileLists : VyPileLists)[1].get();
  for (int i = 0; list != nullptr && i < list->ListCount(); ++i)
    v.push_back(list->PileObjAt(i));
  return v;
}

// The inner tubes of the VY list that fit the pile and are not slender (class 1 to 3), so that
// their elastic resistance is theirs alone.
std::vector<const TPileClass*> InnerTubes(const TPileRec& pile, int32_t code) {
  std::vector<const TPileClass*> v;
  for (const TPileClass* tube : Products(PileSeriesVY))
    if (InnerTubeFits(pile.Diameter, tube->PileRec().Diameter) &&
        DeliveredClass(tube->PileRec(), tube->PileStrength(), code) <= 3)
      v.push_back(tube);
  return v;
}

// The table's sweeps 0 .. count-1 from the seed: the main dimensions in shuffled blocks, so that
// each value occurs, the rest drawn per sweep.
std::vector<TSweep> DrawTable(uint32_t seed, int count) {
  // Each dimension from a generator of its own, so that a sweep is the same whatever the count.
  uint32_t dimension = 0;
  const auto blocks = [&](int n) {
    std::mt19937 rng(seed + 1000003u * ++dimension);
    return Blocks(rng, n, count);
  };
  const std::vector<int> fills = blocks(5);
  const std::vector<int> codes = blocks(6);
  const std::vector<int> plastic = blocks(2);
  const std::vector<int> classes = blocks(4);
  const std::vector<int> series = blocks(2);
  const std::vector<int> orders = blocks(6);
  // The wall types, the two runs and the buckling check take turns within each fill, so that
  // every fill is met on every wall type, both ways with the buckling check on and off (the
  // accurate run searches the steel-only sections).
  int perFill[5] = {};
  std::vector<TSweep> table;
  for (int k = 0; k < count; ++k) {
    const std::size_t i = static_cast<std::size_t>(k);
    TSweep s;
    s.Index = k;
    s.Seed = seed;
    std::mt19937 own(seed * 7919u + static_cast<uint32_t>(k));
    s.Fill = fills[i];
    const int turn = perFill[s.Fill]++ + s.Fill;
    s.WallType = 1 + turn % 3;
    s.Accurate = turn % 2 == 1;
    s.BucklingMode = 1 - turn / 2 % 2;
    s.Code = Codes[codes[i]];
    s.PlasticMode = 1 + plastic[i];
    s.Series = series[i] == 0 ? PileSeriesVX : PileSeriesVY;
    s.ClassTarget = 1 + classes[i];
    // The allowances the levels sweep: the inside one counts only for an empty pile (the page
    // disables it for every fill).
    if (s.Fill == FillNone) {
      static const int pairs[3][2] = {{Air, Inside}, {Inside, Soil}, {Soil, Air}};
      s.Kind[1] = pairs[orders[i] % 3][0];
      s.Kind[2] = pairs[orders[i] % 3][1];
    } else {
      s.Kind[1] = orders[i] % 2 == 0 ? Air : Soil;
      s.Kind[2] = orders[i] % 2 == 0 ? Soil : Air;
    }
    s.Base[Air] = static_cast<double>(own() % 3);
    s.Base[Soil] = static_cast<double>(own() % 2);
    s.Base[Inside] = s.Fill == FillNone ? static_cast<double>(own() % 2) : 0.0;
    // The pile: of the drawn class as delivered (the nearest class there is), of a wall the page
    // takes (a custom size under the codes that take one), with room for an inner tube.
    const bool custom = UsesCustomPileSize(MakeNormi(s.Code, s.Code, NormiStatusEN), s.WallType);
    std::vector<const TPileClass*> candidates;
    for (int distance = 0; candidates.empty() && distance < 4; ++distance)
      for (const TPileClass* p : Products(s.Series)) {
        const TPileRec& r = p->PileRec();
        if (custom && !(CustomWallInput.Holds(r.Wall) && CustomDiameterInput.Holds(r.Diameter)))
          continue;
        if (s.Fill == FillConcreteBarsTube && InnerTubes(r, s.Code).empty()) continue;
        if (std::abs(DeliveredClass(r, p->PileStrength(), s.Code) - s.ClassTarget) == distance)
          candidates.push_back(p);
      }
    const TPileClass& upper = *Pick(own, candidates);
    std::vector<const TPileClass*> lower;
    for (const TPileClass* p : Products(s.Series))
      if (p->PileRec().Diameter == upper.PileRec().Diameter &&
          (!custom || CustomWallInput.Holds(p->PileRec().Wall)))
        lower.push_back(p);
    const TPileClass& second = *Pick(own, lower);
    s.ClassTarget = DeliveredClass(upper.PileRec(), upper.PileStrength(), s.Code);
    for (int level = 1; level <= 2; ++level) {
      const TPileClass& p = level == 1 ? upper : second;
      s.Pile[level] =
          custom ? CustomPileRec(p.PileRec(), p.PileRec().Diameter, p.PileRec().Wall) : p.PileRec();
      s.Steel[level] = p.PileStrength();
    }
    if (s.WallType == WallTypeVYPileWall) {
      s.LockType = LockTypeRMRF;
    } else {
      s.LockType = own() % 2 == 0 ? LockTypeE21 : LockTypeE22;
      s.SheetWidth = own() % 2 == 0 ? 0.0 : 0.6;
    }
    if (s.Fill == FillConcreteBars) {
      static const double sizes[] = {20, 25, 32};
      static const int32_t counts[] = {8, 12, 16};
      s.BarDiameter = sizes[own() % 3];
      s.BarCount = counts[own() % 3];
    }
    if (s.Fill == FillConcreteBarsTube) {
      const TPileClass& tube = *Pick(own, InnerTubes(s.Pile[1], s.Code));
      s.InnerTube = tube.PileRec();
      s.InnerSteel = tube.PileStrength();
    }
    table.push_back(s);
  }
  return table;
}

// ---- One design into the model, as the pages put it -------------------------------------------

// The allowances of a step: [level][air, soil, inside].
struct TAllowances {
  double A[3][3] = {};
};

void LoadDesign(const TSweep& s, int32_t fill, const TAllowances& a) {
  ResetDesignModel();
  TDesignModel& m = DesignModel;
  // The design code as the ribbon chooses it: the code, its concrete defaults, its factors.
  CodeFromActionTag(s.Code, m.DesignCode);
  ApplyCodeDefaults(m.DesignCode);
  TPartialFactorSet& f = m.PartialFactorSet;
  GetPartialFactors(m.DesignOptions, f.GammaM0, f.GammaM1, f.Fifth, f.GammaC, f.GammaS);
  m.PileSeries = s.Series;
  GetExtraCodeFactors(m.DesignOptions, m.PileSeries, m.ExtraCodeFactors[1], m.ExtraCodeFactors[2]);
  SetFillConcreteValues();
  m.UseCustomPileDiameterAndWall = UsesCustomPileSize(m.DesignCode, s.WallType);
  m.PlasticMode = s.PlasticMode;
  m.BucklingMode = s.BucklingMode;
  m.WallType = s.WallType;
  m.LockType = s.LockType;
  m.FillType = fill;
  for (int level = 1; level <= 2; ++level) {
    m.PileRecs[level] = s.Pile[level];
    m.SteelRecs[level] = s.Steel[level];
    m.CorrosionAllowances.Air[level] = a.A[level][Air];
    m.CorrosionAllowances.Soil[level] = a.A[level][Soil];
    m.CorrosionAllowances.Inside[level][1] = 0;
    m.CorrosionAllowances.Inside[level][2] = fill == FillNone ? a.A[level][Inside] : 0.0;
  }
  m.SteelRecs[3] = m.SteelRecs[1];
  for (int calc = 1; calc <= 2; ++calc) {
    m.SelectedSheetPile[calc] = nullptr;
    m.SheetPileRecs[calc] = TSheetPileRec{};
    m.SheetPileRecs[calc].SysWidth = s.SheetWidth;
  }
  ClearBarList(1);
  m.BarCount = 0;
  m.BarBundle = m.LastBarBundle = 1;
  if (fill == FillConcreteBars) {
    const THarTerRec size = test::FindBarSize(s.BarDiameter);
    int32_t count = s.BarCount;
    while (count > 4 && CheckBarSpacing(count, size, 1, m.ConcreteCover) == -1)
      --count;
    LayoutBars(true, count, size, m.ConcreteCover, 1);
    SetBarSteel(m.BarSteelObj);
  }
  if (fill == FillConcreteBarsTube) {
    m.TubeRec = s.InnerTube;
    m.SteelRecs[6] = s.InnerSteel;
  }
}

// Whether the pile page takes the allowances of a level: each within its field, and the wall
// left by the larger outside allowance and the inside one (which counts only for an empty pile)
// as the page's own check takes it. Where the page sets no thinnest wall (bars, an inner tube),
// the sweep goes on to just beyond the wall.
bool PageTakes(const TSweep& s, int32_t fill, int32_t barCount, int level, const double* a) {
  const double inside = fill == FillNone ? a[Inside] : 0.0;
  if (!AirCorrosionInput.Holds(a[Air]) || !SoilCorrosionInput.Holds(a[Soil]) ||
      !InsideCorrosionInput.Holds(inside))
    return false;
  const TPileRec& pile = s.Pile[level];
  if (CorrosionReplacement(fill, barCount, pile, std::max(a[Air], a[Soil]), inside)) return false;
  return std::max(a[Air], a[Soil]) + inside <= pile.Wall + 0.3 + 1e-9;
}

// ---- What a level shows -----------------------------------------------------------------------

struct TShownLevel {
  double V[5] = {};  // NRd, MRd air, MRd soil, VRd, EI as the pages show them
  TTubeClasses Classes{};
};

TShownLevel ShownLevel(int32_t level) {
  const TDesignModel& m = DesignModel;
  const int32_t id = PileIdForWallType(m.WallType, 1);
  TShownLevel s;
  s.V[0] = PileAxialResistance(id, level);
  s.V[1] = m.MomentAtZeroAxial[1][id][level][1];
  s.V[2] = m.MomentAtZeroAxial[1][id][level][2];
  s.V[3] = GetLevelShearCapacity(level, m.FillType);
  s.V[4] = LevelWallStiffnessPerMetre(level).EI;
  s.Classes = m.TubeClass[level];
  return s;
}

// A value as a resistance on its own side: the soil face's moment turned positive.
double Magnitude(const TShownLevel& s, int i) {
  return i == 2 ? -s.V[i] : s.V[i];
}

// ---- Failures, collected by kind --------------------------------------------------------------

// What a failure is counted under: the fill, the larger class of the level's faces, the run,
// the buckling check and the wall type.
struct TFailureTags {
  int32_t Fill = 0;
  int32_t Class = 0;
  bool Accurate = false;
  int32_t Buckling = 1;
  int32_t WallType = 1;
};

struct TFailures {
  std::map<std::string, std::vector<std::string>> ByKind;
  std::map<std::string, std::set<int>> Sweeps;
  std::map<std::string, std::map<std::string, int>> Counts;
  void Add(const std::string& kind, int sweep, const std::string& message,
           const TFailureTags& tags) {
    ByKind[kind].push_back(message);
    Sweeps[kind].insert(sweep);
    std::map<std::string, int>& c = Counts[kind];
    ++c["fill " + std::to_string(tags.Fill)];
    ++c["class " + std::to_string(tags.Class)];
    ++c[tags.Accurate ? "run accurate" : "run quick"];
    ++c[tags.Buckling == 1 ? "buckling on" : "buckling off"];
    ++c["wall type " + std::to_string(tags.WallType)];
  }
};

// ---- The curves -------------------------------------------------------------------------------

// What a graph draws at the shear force V (its points' |x|), on its straight lines.
std::optional<double> Drawn(const TInteractionCurve& c, double V) {
  for (std::size_t i = 1; i < c.size(); ++i) {
    const double a = std::fabs(c[i - 1].Xk), b = std::fabs(c[i].Xk);
    if (a <= V && V <= b && b > a)
      return std::fabs(c[i - 1].Yk + (V - a) / (b - a) * (c[i].Yk - c[i - 1].Yk));
  }
  return std::nullopt;
}

// What the check's reduced curve of a face leaves at the shear force V: the moment at N = 0
// (as a magnitude) and the largest axial force; nothing carried gives 0.
struct TReduced {
  double M = 0, N = 0;
};
TReduced CheckReduced(int32_t level, int32_t face, double V) {
  TInteractionCurve c;
  try {
    c = LevelShearReducedCurve(level, face, V);
  } catch (const ELoadCheckFailed&) {
    return {};
  }
  TReduced r;
  const Double2Point* above = nullptr;
  const Double2Point* below = nullptr;
  for (const Double2Point& p : c) {
    r.N = std::max(r.N, p.Yk);
    if (p.Yk >= 0) above = &p;
    if (below == nullptr && p.Yk <= 0) below = &p;
  }
  if (above != nullptr && below != nullptr) {
    r.M = below->Yk == above->Yk
              ? below->Xk
              : below->Xk + (0 - below->Yk) / (above->Yk - below->Yk) * (above->Xk - below->Xk);
    r.M = std::fabs(r.M);
  }
  return r;
}

// The moment of a capacity curve at the axial force N farthest out on the face's side over
// every segment that brackets N (a curve may turn back); none where no segment does.
std::optional<double> OuterMoment(const TCapacityCurve& c, double N, int32_t face) {
  std::optional<double> best;
  for (std::size_t i = 1; i < c.size(); ++i) {
    const double hi = std::max(c[i - 1].N, c[i].N), lo = std::min(c[i - 1].N, c[i].N);
    if (N > hi || N < lo) continue;
    const double M =
        hi == lo ? (face == 1 ? std::max(c[i - 1].Mx, c[i].Mx) : std::min(c[i - 1].Mx, c[i].Mx))
                 : c[i - 1].Mx + (N - c[i - 1].N) / (c[i].N - c[i - 1].N) * (c[i].Mx - c[i - 1].Mx);
    if (!best || (face == 1 ? M > *best : M < *best)) best = M;
  }
  return best;
}

double LargestN(const TCapacityCurve& c) {
  double n = 0;
  for (const TCapacityCurvePoint& p : c)
    n = std::max(n, p.N);
  return n;
}

// ---- The test ---------------------------------------------------------------------------------

std::string ClassesText(const TTubeClasses& c) {
  return "classes " + std::to_string(c[1]) + "/" + std::to_string(c[2]);
}

double LastShear(const TInteractionCurve& c) {
  double v = 0;
  for (const Double2Point& p : c)
    v = std::max(v, std::fabs(p.Xk));
  return v;
}

class VivuzCalcDesignSpaceTest : public test::TDesignFixture {
 protected:
  TFailures Failures;
  std::vector<std::string> Table;  // each sweep run and how far it went
  std::vector<std::string> ExplainedSteps;
  std::map<std::string, int> ExplainedByRule;
  long Designs = 0;
  long Calculations = 0;
  long Steps = 0;
  // What the table covered: fill, wall type, annex, run, plastic mode, buckling check, pile
  // class (as delivered 1..4, met on the way 11..14), allowance, series.
  std::set<int> Covered[9];

  void Fail(const std::string& kind, const TSweep& s, const TTubeClasses& classes,
            const std::string& message) {
    TFailureTags tags;
    tags.Fill = s.Fill;
    tags.Class = std::max(classes[1], classes[2]);
    tags.Accurate = s.Accurate;
    tags.Buckling = s.BucklingMode;
    tags.WallType = s.WallType;
    Failures.Add(kind, s.Index, message, tags);
  }

  // The whole wall of a design, as the page runs it (the inside allowance counts for an empty
  // pile only); false, with the failure recorded, when it fails.
  bool Calculate(const TSweep& s, int32_t fill, bool accurate, const TAllowances& a,
                 const std::string& where) {
    LoadDesign(s, fill, a);
    ++Calculations;
    try {
      const int32_t result = Run(accurate);
      if (result == 0) return true;
      Fail("calculation failed", s, TTubeClasses{},
           where + ": fill " + std::to_string(fill) + " returned " + std::to_string(result));
    } catch (const std::exception& e) {
      Fail("calculation failed", s, TTubeClasses{},
           where + ": fill " + std::to_string(fill) + " raised " + e.what());
    }
    DesignModel.AccurateRun = false;
    return false;
  }

  static std::string Where(const TSweep& s, int level, const TAllowances& a) {
    std::ostringstream o;
    o << Describe(s) << " | level " << level << ", " << AllowanceNames[s.Kind[level]] << " "
      << Fmt(a.A[level][s.Kind[level]]) << " mm (air " << Fmt(a.A[level][Air]) << ", soil "
      << Fmt(a.A[level][Soil]) << ", inside " << Fmt(a.A[level][Inside]) << ")";
    return o.str();
  }

  void CheckShown(const TSweep& s, const TShownLevel& now, const std::string& where) {
    bool bad = false;
    for (int i = 0; i < 5; ++i)
      bad = bad || !std::isfinite(now.V[i]);
    bad = bad || now.V[0] < 0 || now.V[1] < 0 || now.V[2] > 0 || now.V[3] < 0 || now.V[4] < 0;
    if (bad)
      Fail("NaN or negative resistance", s, now.Classes,
           where + ": NRd " + Fmt(now.V[0]) + ", MRd " + Fmt(now.V[1]) + " / " + Fmt(now.V[2]) +
               ", VRd " + Fmt(now.V[3]) + ", EI " + Fmt(now.V[4], 0));
  }

  // The rule of the Eurocode that makes a sharp step of value i, if a class change does: class
  // 2 -> 3 takes a plastic design to the elastic resistance (NRd, MRd), class 3 -> 4 with the
  // buckling check on brings the shell's buckling (NRd, MRd meridional, VRd shear).
  static std::optional<std::string> StepRule(const TSweep& s, int i, const TTubeClasses& before,
                                             const TTubeClasses& after) {
    for (int face = 1; face <= 2; ++face) {
      const std::string change = "class " + std::to_string(before[face]) + " -> " +
                                 std::to_string(after[face]) + " (" + (face == 1 ? "air" : "soil") +
                                 ")";
      if (i <= 2 && s.PlasticMode == 1 && before[face] <= 2 && after[face] >= 3)
        return "EN 1993-1-1 Table 5.2, " + change +
               ": the plastic resistance gives way to the elastic";
      if (i <= 3 && s.BucklingMode == 1 && before[face] <= 3 && after[face] == 4)
        return "EN 1993-1-6, " + change +
               (i == 3 ? ": the shear rule becomes the shell's shear buckling"
                       : ": the shell's meridional buckling strength caps the steel");
    }
    return std::nullopt;
  }

  // A step of a sweep at a level: each value's drop (its share of the value before, 0 where it
  // did not fall), how the step is told, and the classes before and after.
  struct TStepDrop {
    double Share[5] = {};
    std::string Text[5];
    TTubeClasses Before{}, After{};
  };

  void CompareSteps(const TSweep& s, const TShownLevel& last, const TShownLevel& now,
                    double lastAllowance, const std::string& where,
                    std::vector<TStepDrop>& drops) {
    const std::string classes = ClassesText(last.Classes) + " -> " +
                                std::to_string(now.Classes[1]) + "/" +
                                std::to_string(now.Classes[2]);
    TStepDrop drop;
    drop.Before = last.Classes;
    drop.After = now.Classes;
    for (int i = 0; i < 5; ++i) {
      const int decimals = i == 4 ? 0 : 1;
      const double before = Magnitude(last, i), after = Magnitude(now, i);
      const double tolerance = i == 4 ? RiseShareEI * std::fabs(before)
                                      : std::max(RiseShare * std::fabs(before), RiseAbsolute);
      const std::string values = where + ": " + ValueNames[i] + " " + Fmt(now.V[i], decimals) +
                                 " after " + Fmt(last.V[i], decimals) + " at " +
                                 Fmt(lastAllowance) + " mm (";
      if (after > before + tolerance) {
        Fail(std::string(ValueNames[i]) + " rises", s, now.Classes,
             values + "+" + Fmt(100 * (after - before) / std::fabs(before), 2) + " %), " + classes);
        continue;
      }
      if (!(before > 0) || !(after < before)) continue;
      drop.Share[i] = (before - after) / before;
      drop.Text[i] = values + "-" + Fmt(100 * drop.Share[i], 1) + " %), " + classes;
    }
    drops.push_back(std::move(drop));
  }

  // The sharp steps down of a level's sweep: a drop above SharpStepShare that stands out of the
  // drops beside it. A class change of the Eurocode's rules explains one; any other fails.
  void JudgeSteps(const TSweep& s, const std::vector<TStepDrop>& drops) {
    for (std::size_t k = 0; k < drops.size(); ++k) {
      const TStepDrop& d = drops[k];
      for (int i = 0; i < 5; ++i) {
        const double share = d.Share[i];
        if (share <= SharpStepShare) continue;
        const double before = k > 0 ? drops[k - 1].Share[i] : 0.0;
        const double after = k + 1 < drops.size() ? drops[k + 1].Share[i] : 0.0;
        if (share <= SharpStepNeighbours * std::max(before, after)) continue;
        if (i < 4) {
          if (const std::optional<std::string> rule = StepRule(s, i, d.Before, d.After)) {
            ExplainedSteps.push_back(d.Text[i] + ": " + *rule);
            ++ExplainedByRule[rule->substr(0, rule->find(',')) + (i == 3   ? " (shear)"
                                                                  : i == 0 ? " (NRd)"
                                                                           : " (MRd)")];
            continue;
          }
        }
        Fail(std::string(ValueNames[i]) + " steps down with no class change", s, d.After,
             d.Text[i]);
      }
    }
  }

  // A load of 0.99 VRd with a small axial force and no moment is carried; 1.01 VRd is not. At
  // 0.99 VRd the check keeps 4 % of each curve, axial forces too, so a load stands where 25
  // times it stands on the whole curves: 1 % of NRd would stand at a quarter of NRd, where a
  // tube worn thin on one face (its centroid shifted 150 mm in a 610 mm tube) needs more moment
  // than that face gives even for M = 0. Hence 0.1 % of NRd (2.5 % on the whole curves).
  void CheckShearLoads(const TSweep& s, int level, const TShownLevel& now,
                       const std::string& where) {
    TDesignModel& m = DesignModel;
    const double V = now.V[3], N = now.V[0];
    if (!(V > 0) || !(N > 0)) return;
    m.LevelLoads[3 - level] = TLevelLoad{0, 1, 1, false, false};
    const auto verdictText = [](const TLevelLoadVerdict& v) {
      static const char* const names[] = {"Carried", "BeyondResistance", "BeyondCurve",
                                          "OutsideCurve", "ShearBuckling"};
      return std::string("V ") + names[static_cast<int>(v.V)] + ", N " +
             names[static_cast<int>(v.N)] + ", M " + names[static_cast<int>(v.M)];
    };
    m.LevelLoads[level] = TLevelLoad{0.99 * V, SmallAxialShare * N, 0, true, true};
    const TLevelLoadVerdict carried = CheckLevelDesignLoads(level);
    if (!carried.Carried())
      Fail("0.99 VRd not carried", s, now.Classes,
           where + ": VRd " + Fmt(V) + ", VEd " + Fmt(0.99 * V) + ", NEd " +
               Fmt(SmallAxialShare * N) + ", MEd 0: " + verdictText(carried) + ", " +
               ClassesText(now.Classes));
    m.LevelLoads[level] = TLevelLoad{1.01 * V, SmallAxialShare * N, 0, true, true};
    const TLevelLoadVerdict beyond = CheckLevelDesignLoads(level);
    if (beyond.Carried())
      Fail("1.01 VRd carried", s, now.Classes,
           where + ": VRd " + Fmt(V) + ", VEd " + Fmt(1.01 * V) + " carried, " +
               ClassesText(now.Classes));
  }

  // The drawn M-V and N-V curves against the check's reduced curves at 0.4, 0.6, 0.9 VRd.
  void CheckCurves(const TSweep& s, int level, const TShownLevel& now, const std::string& where) {
    const TDesignModel& m = DesignModel;
    const double VRd = now.V[3];
    if (!(VRd > 0)) return;
    BuildWallShearMomentCurve(20, level, 1);
    BuildWallShearMomentCurve(20, level, 2);
    BuildSectionShearMomentCurve(20, level);
    const TInteractionCurve curves[3] = {InteractionCurveLists[2][level][1],
                                         InteractionCurveLists[1][level][1],
                                         InteractionCurveLists[1][level][2]};
    const char* const names[3] = {"N-V", "M-V air", "M-V soil"};
    bool ended[3] = {false, false, false};
    for (const double share : {0.4, 0.6, 0.9}) {
      const double V = share * VRd;
      const TReduced check[3] = {{}, CheckReduced(level, 1, V), CheckReduced(level, 2, V)};
      for (int c = 0; c < 3; ++c) {
        const double value = c == 0 ? check[1].N : check[c].M;
        const double full = c == 0 ? m.CurveMaxAxialForce[1][1][level][1] : std::fabs(now.V[c]);
        const std::optional<double> drawn = Drawn(curves[c], V);
        const std::string at = where + ", " + names[c] + ": at " + Fmt(share, 1) +
                               " VRd = " + Fmt(V) + " (VRd " + Fmt(VRd) + ") ";
        if (!drawn) {
          if (!ended[c])
            Fail("drawn curve ends short of VRd", s, now.Classes,
                 at + "the curve has ended (at V " + Fmt(LastShear(curves[c])) + "), the check " +
                     Fmt(value) + ", " + ClassesText(now.Classes));
          ended[c] = true;
          continue;
        }
        if (std::fabs(*drawn - value) > std::max(DrawnAbsolute, DrawnShare * full))
          Fail("drawn curve and check differ", s, now.Classes,
               at + "drawn " + Fmt(*drawn) + ", check " + Fmt(value) + " (at V 0: " + Fmt(full) +
                   "), " + ClassesText(now.Classes));
      }
    }
  }

  // The accurate curves of a level (kept from the accurate run) against the quick run's now in
  // the model, from N = 0 to the accurate NRd: nowhere inside by more than AccurateShare of the
  // quick curve's largest moment.
  void CompareAccurate(const TSweep& s, int level, const TCapacityCurve (&accurate)[3],
                       const TTubeClasses& classes, const std::string& where) {
    const TDesignModel& m = DesignModel;
    const int32_t id = PileIdForWallType(m.WallType, 1);
    for (int face = 1; face <= 2; ++face) {
      const TCapacityCurve& quick = CapacityCurveLists[1][id][level][face];
      const TCapacityCurve& acc = accurate[face];
      if (quick.empty()) continue;
      const std::string f = face == 1 ? "air" : "soil";
      const double Nq = LargestN(quick), Na = LargestN(acc);
      if (Na < Nq * (1 - AccurateShare) - RiseAbsolute) {
        Fail("accurate inside quick", s, classes,
             where + ", face " + f + ": accurate NRd " + Fmt(Na) + " below the quick " + Fmt(Nq) +
                 ", " + ClassesText(classes));
        continue;
      }
      double scale = 0;
      for (const TCapacityCurvePoint& p : quick)
        scale = std::max(scale, std::fabs(p.Mx));
      const double sign = face == 1 ? 1.0 : -1.0;
      for (const TCapacityCurvePoint& p : quick) {
        if (p.N > Na || p.N < 0) continue;
        const std::optional<double> Ma = OuterMoment(acc, p.N, face);
        if (!Ma || sign * (*Ma - p.Mx) < -(AccurateShare * scale)) {
          Fail("accurate inside quick", s, classes,
               where + ", face " + f + ": at N " + Fmt(p.N) + " the quick M " + Fmt(p.Mx) +
                   ", the accurate " + (Ma ? Fmt(*Ma) : std::string("none")) + " (largest |M| " +
                   Fmt(scale) + "), " + ClassesText(classes));
          break;
        }
      }
    }
  }

  void RunSweep(const TSweep& s);
  void Report(uint32_t seed, bool whole);
};

void VivuzCalcDesignSpaceTest::RunSweep(const TSweep& drawn) {
  TSweep s = drawn;
  ++Designs;
  Covered[0].insert(s.Fill);
  Covered[1].insert(s.WallType);
  Covered[2].insert(s.Code);
  Covered[3].insert(s.Accurate ? 1 : 0);
  Covered[4].insert(s.PlasticMode);
  Covered[5].insert(s.BucklingMode);
  Covered[6].insert(s.ClassTarget);
  Covered[7].insert(s.Kind[1]);
  Covered[7].insert(s.Kind[2]);
  Covered[8].insert(s.Series);
  // The loads of a zig-zag wall are not checked: nor its curves against the check.
  const bool checked = s.WallType != WallTypeZigZagWall;
  const int32_t id = PileIdForWallType(s.WallType, 1);
  // Each level sweeps its allowance from 0 with the others at their base values (0 where the
  // page would not take those).
  TAllowances a;
  for (int level = 1; level <= 2; ++level)
    for (int k = 0; k < 3; ++k)
      a.A[level][k] = k == s.Kind[level] ? 0.0 : s.Base[k];
  // As many of the drawn bars as fit.
  LoadDesign(s, s.Fill, a);
  const int32_t barCount = DesignModel.BarCount;
  if (s.Fill == FillConcreteBars) s.BarCount = barCount;
  for (int level = 1; level <= 2; ++level)
    if (!PageTakes(s, s.Fill, barCount, level, a.A[level]))
      for (int k = 0; k < 3; ++k)
        if (k != s.Kind[level]) a.A[level][k] = 0;
  const std::string design = Describe(s);
  bool going[3] = {false, true, true};
  std::optional<TShownLevel> last[3];
  double lastAllowance[3] = {};
  std::vector<TStepDrop> drops[3];
  for (int step = 0;; ++step) {
    // A level whose sweep ended holds its last allowances and is not compared any more.
    bool active[3] = {false, false, false};
    for (int level = 1; level <= 2; ++level) {
      if (!going[level]) continue;
      double next[3] = {a.A[level][0], a.A[level][1], a.A[level][2]};
      next[s.Kind[level]] = step / 10.0;
      going[level] = PageTakes(s, s.Fill, barCount, level, next);
      if (!going[level]) continue;
      std::copy(next, next + 3, a.A[level]);
      active[level] = true;
    }
    if (!active[1] && !active[2]) break;
    ++Steps;
    // The companions at every CompanionEvery-th step and at a sweep's last.
    bool more = false;
    for (int level = 1; level <= 2; ++level) {
      double next[3] = {a.A[level][0], a.A[level][1], a.A[level][2]};
      next[s.Kind[level]] = (step + 1) / 10.0;
      more = more || (active[level] && PageTakes(s, s.Fill, barCount, level, next));
    }
    const bool companions = step % CompanionEvery == 0 || !more;
    // A failed calculation ends the sweep; its failure is recorded.
    if (!Calculate(s, s.Fill, s.Accurate, a, design + " | step " + std::to_string(step))) break;
    TShownLevel now[3];
    std::string where[3];
    TCapacityCurve accurateCurves[3][3];
    for (int level = 1; level <= 2; ++level) {
      if (!active[level]) continue;
      now[level] = ShownLevel(level);
      where[level] = Where(s, level, a);
      for (int face = 1; face <= 2; ++face)
        Covered[6].insert(10 + now[level].Classes[face]);
      CheckShown(s, now[level], where[level]);
      if (last[level])
        CompareSteps(s, *last[level], now[level], lastAllowance[level], where[level],
                     drops[level]);
      if (checked) {
        CheckShearLoads(s, level, now[level], where[level]);
        CheckCurves(s, level, now[level], where[level]);
      }
      for (int face = 1; face <= 2; ++face)
        accurateCurves[level][face] = CapacityCurveLists[1][id][level][face];
    }
    // The inner tube of fill 4 alone by the closed formulas of EN 1993-1-1, per metre of wall:
    // A fy / gamma_M0, Wel fy / gamma_M0 and Vpl = (2A / pi) fy / sqrt 3 / gamma_M0.
    if (s.Fill == FillConcreteBarsTube) {
      const TDesignModel& m = DesignModel;
      const double D = s.InnerTube.Diameter, t = s.InnerTube.Wall, d = D - 2 * t;
      const double fy = YieldStrengthForThickness(s.InnerSteel, IsNominalYieldCode(), t);
      const double g = m.PartialFactorSet.GammaM0, w = m.SystemWidthAlongWall[1];
      const double A = Pi / 4 * (D * D - d * d);
      const double Wel = Pi / 32 * (std::pow(D, 4) - std::pow(d, 4)) / D;
      const double inner[4] = {A * fy / g / 1000 / w, Wel * fy / g / 1e6 / w,
                               Wel * fy / g / 1e6 / w,
                               2 * A / Pi * fy / std::sqrt(3.0) / g / 1000 / w};
      const char* const rule[4] = {"A fy / gamma_M0", "Wel fy / gamma_M0", "Wel fy / gamma_M0",
                                   "Vpl"};
      for (int level = 1; level <= 2; ++level) {
        if (!active[level]) continue;
        for (int i = 0; i < 4; ++i)
          if (Magnitude(now[level], i) < inner[i] * (1 - CarryShare))
            Fail("fill 4 below its inner tube alone", s, now[level].Classes,
                 where[level] + ": " + ValueNames[i] + " " + Fmt(now[level].V[i]) +
                     " below the inner tube's " + Fmt(inner[i]) + " (" + rule[i] + "), " +
                     ClassesText(now[level].Classes));
      }
    }
    if (companions) {
      // The quick run of the same design beside an accurate one (which searches the curves of
      // a steel-only section, empty or filled without concrete).
      if (s.Accurate && s.Fill <= FillFilled && Calculate(s, s.Fill, false, a, design + " quick")) {
        for (int level = 1; level <= 2; ++level)
          if (active[level])
            CompareAccurate(s, level, accurateCurves[level], now[level].Classes, where[level]);
      }
      // The empty tube of the same design (its inside allowance 0, as the filled pile has),
      // where the page takes it.
      if (s.Fill != FillNone) {
        TAllowances e = a;
        bool takes[3] = {false, false, false};
        for (int level = 1; level <= 2; ++level) {
          e.A[level][Inside] = 0;
          takes[level] = active[level] && PageTakes(s, FillNone, 0, level, e.A[level]);
        }
        if ((takes[1] || takes[2]) && Calculate(s, FillNone, s.Accurate, e, design + " empty")) {
          for (int level = 1; level <= 2; ++level) {
            if (!takes[level]) continue;
            const TShownLevel empty = ShownLevel(level);
            for (int i = 0; i < 4; ++i) {
              const double filled = Magnitude(now[level], i), tube = Magnitude(empty, i);
              if (filled < tube - std::max(CarryShare * tube, RiseAbsolute))
                Fail("filled level below its empty tube", s, now[level].Classes,
                     where[level] + ": " + ValueNames[i] + " " + Fmt(now[level].V[i]) +
                         " below the empty tube's " + Fmt(empty.V[i]) + " (" +
                         Fmt(100 * (filled - tube) / tube, 1) + " %), " +
                         ClassesText(now[level].Classes));
            }
          }
        }
      }
      // The same concrete without bars, where the page takes it.
      if (s.Fill == FillConcreteBars) {
        bool takes[3] = {false, false, false};
        for (int level = 1; level <= 2; ++level)
          takes[level] = active[level] && PageTakes(s, FillConcrete, 0, level, a.A[level]);
        if ((takes[1] || takes[2]) &&
            Calculate(s, FillConcrete, s.Accurate, a, design + " without bars")) {
          for (int level = 1; level <= 2; ++level) {
            if (!takes[level]) continue;
            const TShownLevel plain = ShownLevel(level);
            for (int i = 0; i < 5; ++i) {
              const double bars = Magnitude(now[level], i), none = Magnitude(plain, i);
              const double tolerance = i == 4 ? RiseShareEI * std::fabs(none)
                                              : std::max(CarryShare * none, RiseAbsolute);
              if (bars < none - tolerance)
                Fail("bars lower a value", s, now[level].Classes,
                     where[level] + ": " + ValueNames[i] + " with bars " +
                         Fmt(now[level].V[i], i == 4 ? 0 : 1) + ", without " +
                         Fmt(plain.V[i], i == 4 ? 0 : 1) + " (" +
                         Fmt(100 * (bars - none) / none, 1) + " %), " +
                         ClassesText(now[level].Classes));
            }
          }
        }
      }
    }
    for (int level = 1; level <= 2; ++level)
      if (active[level]) {
        last[level] = now[level];
        lastAllowance[level] = a.A[level][s.Kind[level]];
      }
  }
  for (int level = 1; level <= 2; ++level)
    JudgeSteps(s, drops[level]);
  std::string range;
  for (int level = 1; level <= 2; ++level)
    range += std::string(level == 1 ? "" : ", ") + "level " + std::to_string(level) + " " +
             AllowanceNames[s.Kind[level]] + " 0.0 to " + Fmt(lastAllowance[level]) + " mm";
  Table.push_back(design + " | " + range);
}

void VivuzCalcDesignSpaceTest::Report(uint32_t seed, bool whole) {
  // The whole table prints a few messages of each kind; sweeps run alone print them all.
  const std::size_t printed = whole ? PrintedPerKind : SIZE_MAX;
  std::ostringstream o;
  o << "Design space (seed " << seed << "): " << Designs << " designs, " << Steps << " steps, "
    << Calculations << " calculations.\n";
  for (const std::string& line : Table)
    o << "  " << line << "\n";
  o << "Steps a rule of the Eurocode makes (" << ExplainedSteps.size() << "):";
  for (const auto& [rule, count] : ExplainedByRule)
    o << " " << rule << " " << count << ";";
  o << "\n";
  for (std::size_t i = 0; i < ExplainedSteps.size() && i < PrintedSteps; ++i)
    o << "  " << ExplainedSteps[i] << "\n";
  if (ExplainedSteps.size() > PrintedSteps)
    o << "  ... and " << ExplainedSteps.size() - PrintedSteps << " more\n";
  std::cout << o.str() << std::flush;
  if (whole) {
    const char* const names[] = {"fill",     "wall type",  "annex",     "run",   "plastic mode",
                                 "buckling", "pile class", "allowance", "series"};
    const std::size_t sizes[] = {5, 3, 6, 2, 2, 2, 8, 3, 2};
    for (int d = 0; d < 9; ++d)
      EXPECT_EQ(Covered[d].size(), sizes[d]) << "the table does not cover every " << names[d];
  }
  if (Failures.ByKind.empty()) return;
  std::ostringstream f;
  f << "Failures by kind (seed " << seed << "; a sweep alone: KORV_DESIGN_SPACE_SWEEP=<n>):\n";
  for (const auto& [kind, messages] : Failures.ByKind) {
    std::string sweeps, counts;
    for (const int k : Failures.Sweeps[kind])
      sweeps += (sweeps.empty() ? "" : ",") + std::to_string(k);
    for (const auto& [tag, count] : Failures.Counts[kind])
      counts += (counts.empty() ? "" : "; ") + tag + ": " + std::to_string(count);
    f << "* " << kind << ": " << messages.size() << " cases in " << Failures.Sweeps[kind].size()
      << " sweeps (" << sweeps << ")\n    " << counts << "\n";
  }
  for (const auto& [kind, messages] : Failures.ByKind) {
    f << "\n" << kind << ":\n";
    for (std::size_t i = 0; i < messages.size() && i < printed; ++i)
      f << "  " << messages[i] << "\n";
    if (messages.size() > printed) f << "  ... and " << messages.size() - printed << " more\n";
  }
  ADD_FAILURE() << f.str();
}

// Over the design space, as the allowances rise step by step: no NRd, MRd of either face or VRd
// rises, nor EI; a sharp step down is one a class change of the Eurocode makes; a filled level
// carries at least its tube empty, bars never lower a value and an inner tube carries at least
// by itself; the VRd shown is what the check carries (0.99 VRd with small N and M is carried,
// 1.01 VRd not); the drawn M-V and N-V curves are the check's; the accurate curve is nowhere
// inside the quick one; no value is no number or negative.
TEST_F(VivuzCalcDesignSpaceTest, EveryResultHoldsAsTheAllowancesRise) {
  uint32_t seed = DesignSpaceSeed;
  if (const char* text = std::getenv("KORV_DESIGN_SPACE_SEED")) seed = std::stoul(text);
  std::set<int> only;
  if (const char* text = std::getenv("KORV_DESIGN_SPACE_SWEEP")) {
    std::stringstream list(text);
    std::string item;
    while (std::getline(list, item, ','))
      if (!item.empty()) only.insert(std::stoi(item));
  }
  int count = DesignSpaceSweeps;
  for (const int k : only)
    count = std::max(count, k + 1);
  const std::vector<TSweep> table = DrawTable(seed, count);
  for (const TSweep& s : table)
    if (only.empty() ? s.Index < DesignSpaceSweeps : only.count(s.Index) > 0) RunSweep(s);
  Report(seed, only.empty());
}

}  // namespace
}  // namespace korvalinjari

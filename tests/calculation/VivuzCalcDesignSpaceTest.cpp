// One table over the design space of the wall calculation: designs drawn from a seeded generator
// (piles of both series from the thinnest to the thickest wall, every fill, every wall type,
// the six annexes, quick and accurate, plastic and elastic, the buckling check on and off), each
// sweeping the corrosion allowances of its two levels in 0.1 mm steps as far as the pile page
// takes them, and every result an engineer reads checked against what the section must carry.
//
// A case is one sweep, drawn from its seed and its number alone: the table of the fixed seed,
// and that of a seed drawn afresh by every run of the program (printed at its start; each of
// CTest's processes draws its own), so that each run tries designs no run has tried. Every failure names its seed and sweep; one sweep runs
// alone, printing every message, with
//   KORV_DESIGN_SPACE_SEED=56 KORV_DESIGN_SPACE_SWEEP=7 KORV_TEST_SHARDS=0
//     ctest --test-dir build/test -R VivuzCalcDesignSpaceTest --output-on-failure
// (KORV_DESIGN_SPACE_SWEEP may list sweeps, 3,7; KORV_DESIGN_SPACE_SEED alone runs that seed's
// whole table in place of the drawn one, and the fixed seed's cases are skipped).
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
#include <tuple>
#include <vector>

#include "Betoni.h"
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
#include "VivuzCalcSectionBounds.h"
#include "VivuzKapJayk.h"
#include "VivuzMuut.h"

namespace korvalinjari {
namespace {

constexpr double Pi = std::numbers::pi;

// The fixed seed, and the sweeps of a seed's table: every case is a sweep of the fixed seed's
// table or of the drawn seed's, the two tables together kept near two minutes of processor time
// under the sanitizers (spread over CTest's processes).
constexpr uint32_t DesignSpaceSeed = 56;
constexpr int SweepsPerSeed = 12;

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
// A level's MRd against a carrying section's largest moment over its own planes: the level reads
// its curve on a straight line between two points either side of N = 0 (the curve between them
// is no straighter than an arc whose chord leaves it 0.3 % inside), and its searches meet N = 0 to
// 0.5 kN per pile (times a lever of at most the pile's radius, well under 0.5 kNm/m).
constexpr double BruteForceShare = 0.003;
constexpr double BruteForceAbsolute = 0.5;
// A step a class change explains is no larger than its rule's share beside the drop of its
// neighbours: the rule's share is that of the tube's steel, and each of the two values is read on
// its curve's chord (up to BruteForceShare inside), by a search that meets its points to the
// share a value may come back by.
constexpr double StepRuleSlack = 2 * BruteForceShare + RiseShare;
// Comparisons of one design against another (fill against the empty tube, bars against none,
// the inner tube alone).
constexpr double CarryShare = 0.002;
// The drawn curves against the test's own reduction: the check rounds moments to 0.1 kNm/m; the
// graphs are straight lines between their points.
constexpr double DrawnAbsolute = 0.2;
constexpr double DrawnShare = 0.002;
// The small axial force beside 0.99 VRd, a share of NRd.
constexpr double SmallAxialShare = 0.001;
// The accurate curve against the quick one.
constexpr double AccurateShare = 0.005;
// Against the rigid-plastic bound of all the material: its fibre model's sectors (0.1 %).
constexpr double BoundShare = 0.001;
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

// ---- The seeds --------------------------------------------------------------------------------

// The seed named by KORV_DESIGN_SPACE_SEED, if any.
std::optional<uint32_t> NamedSeed() {
  if (const char* text = std::getenv("KORV_DESIGN_SPACE_SEED"))
    return static_cast<uint32_t>(std::stoul(text));
  return std::nullopt;
}

// The seed drawn for this run of the program: the named one, else a fresh one.
uint32_t DrawnSeed() {
  static const uint32_t seed = [] {
    if (const std::optional<uint32_t> named = NamedSeed()) return *named;
    std::random_device device;
    return static_cast<uint32_t>(device());
  }();
  return seed;
}

// The sweeps named by KORV_DESIGN_SPACE_SWEEP (a list); none: every sweep.
std::set<int> NamedSweeps() {
  std::set<int> only;
  if (const char* text = std::getenv("KORV_DESIGN_SPACE_SWEEP")) {
    std::stringstream list(text);
    std::string item;
    while (std::getline(list, item, ','))
      if (!item.empty()) only.insert(std::stoi(item));
  }
  return only;
}

std::string Replay(uint32_t seed, int sweep) {
  return "KORV_DESIGN_SPACE_SEED=" + std::to_string(seed) +
         " KORV_DESIGN_SPACE_SWEEP=" + std::to_string(sweep);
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
    // disables it for every fill). The empty piles take the pairs in turn, so that any two of
    // them sweep every allowance.
    if (s.Fill == FillNone) {
      static const int pairs[3][2] = {{Air, Inside}, {Inside, Soil}, {Soil, Air}};
      const std::size_t pair = (static_cast<std::size_t>(turn) + seed) % 3;
      s.Kind[1] = pairs[pair][0];
      s.Kind[2] = pairs[pair][1];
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

// The yield strength of a level's tube as the pages take it: the grade's for the pile's
// nominal wall.
double TubeYield(int32_t level) {
  const TDesignModel& m = DesignModel;
  return YieldStrengthForThickness(m.SteelRecs[level], IsNominalYieldCode(),
                                   m.PileRecs[level].Wall);
}

// EN 1993-1-1 Table 5.2 for a tube of outer diameter D and wall t: d/t within 50, 70, 90 times
// 235 / fy gives classes 1, 2, 3; beyond, and a tube without wall, class 4.
int32_t TableClass(double D, double t, double fy) {
  if (!(t > 0) || !(fy > 0)) return 4;
  const double ratio = D / t, eps2 = 235 / fy;
  return ratio <= 50 * eps2 ? 1 : ratio <= 70 * eps2 ? 2 : ratio <= 90 * eps2 ? 3 : 4;
}

// The material of a level's section as the test sees it: the tube as it stands (each face worn
// by its own allowance), the fill's concrete (the core as cast), its bars, its inner tube; each
// with its own class (its faces' the given Classes where there are) and local-buckling strength,
// of a quick run or an accurate one. The concrete's values are those of the section last loaded.
test::TSectionMaterial LevelMaterial(int32_t level, bool tube, bool concrete, bool bars,
                                     bool inner, bool quick = false,
                                     const TTubeClasses* classes = nullptr) {
  const TDesignModel& m = DesignModel;
  test::TSectionMaterial s;
  const TPileRec& work = m.WorkPileRecs[1][level];
  const double R = work.Diameter / 2;
  s.Fy = TubeYield(level);
  s.E = m.SteelRecs[level].KimmoKer;
  s.TubeInner = R - work.Wall;
  s.PlasticMode = m.PlasticMode;
  s.Buckling = m.BucklingMode == 1;
  s.Quick = quick;
  s.GammaM0 = m.PartialFactorSet.GammaM0;
  s.GammaS = m.PartialFactorSet.GammaS;
  s.GammaC = m.PartialFactorSet.GammaC;
  if (tube)
    for (int face = 1; face <= 2; ++face) {
      const double c =
          face == 1 ? m.CorrosionAllowances.Air[level] : m.CorrosionAllowances.Soil[level];
      test::TTubeFaceMaterial& f = s.Face[face];
      f.Steel = work.Wall - c > 0;
      f.Outer = R - c;
      f.Class = classes != nullptr ? (*classes)[face]
                                   : TableClass(work.Diameter - 2 * c, work.Wall - c, s.Fy);
      f.SigmaB = TubeLocalBucklingStrength(work, m.SteelRecs[level], s.Fy, c);
    }
  if (concrete) {
    const TBetoniLujuusRec& b = KapJaykInstance.Betoni();
    s.Concrete = true;
    s.ConcreteRadius = m.PileRecs[level].Diameter / 2 - m.PileRecs[level].Wall;
    s.EpsCu = -GetKutCu1(m.DesignCode, b) / 1000;
    s.Fck = b.Fck;
  }
  if (bars)
    for (const TBarRec& bar : BarList[1]) {
      const TTerasLujuusObj* grade = bar.Steel != nullptr ? bar.Steel->TerasLujuusObj() : nullptr;
      s.Bars.push_back(
          {bar.X, bar.Y, bar.Area, grade != nullptr ? grade->LujuusRec().AMRaja : 0.0});
    }
  if (inner && m.TubeRec.FileId > 0) {
    test::TRingMaterial& r = s.InnerTube;
    const double ti = m.TubeRec.Wall;
    r.Present = true;
    r.Outer = m.TubeRec.Diameter / 2;
    r.Inner = r.Outer - ti;
    r.Fy = YieldStrengthForThickness(m.SteelRecs[6], IsNominalYieldCode(), ti);
    r.E = m.SteelRecs[6].KimmoKer;
    r.Class = TableClass(m.TubeRec.Diameter, ti, r.Fy);
    r.SigmaB = TubeLocalBucklingStrength(m.TubeRec, m.SteelRecs[6], r.Fy, 0);
  }
  return s;
}

struct TShownLevel {
  double V[5] = {};  // NRd, MRd air, MRd soil, VRd, EI as the pages show them
  TTubeClasses Classes{};
  // The section or rule that gives each value.
  std::string Rule[5];
  // Of each face's geometry as it stands, the ratios of the rules a class change of the face
  // brings: Wel / Wpl (class 2 -> 3 in a plastic design), sigma_b / fy x gamma_M0 / gamma_M1
  // (class 3 -> 4, the shell's meridional buckling) and the class-4 shear resistance over the
  // plastic one (EN 1993-1-6 against EN 1993-1-1 6.2.6).
  double ElasticOverPlastic[3] = {0, 1, 1};
  double BucklingOverYield[3] = {0, 1, 1};
  double ShellShearOverPlastic[3] = {0, 1, 1};
  // Whether each face has wall left.
  bool FaceSteel[3] = {false, true, true};
};

// Which of the named values a value is: the first equal to it.
std::string RuleOf(double value, std::initializer_list<std::pair<const char*, double>> rules) {
  for (const auto& [name, v] : rules)
    if (std::fabs(v - value) <= 1e-9 * std::max(1.0, std::fabs(value))) return name;
  return "another rule";
}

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
  // The sections that give NRd and MRd, the rule that gives VRd.
  const TGovernedValues& steel = m.SteelAloneGoverns[level];
  const TGovernedValues& concrete = m.ReinforcedConcreteGoverns[level];
  const auto section = [&](bool bySteel, bool byConcrete) {
    return bySteel                  ? "the steel alone"
           : byConcrete             ? "the reinforced concrete alone"
           : m.FillType == FillNone ? "the tube"
                                    : "the filled section";
  };
  s.Rule[0] = section(steel.N, concrete.N);
  s.Rule[1] = section(steel.M[1], concrete.M[1]);
  s.Rule[2] = section(steel.M[2], concrete.M[2]);
  if (m.FillType == FillNone) {
    s.Rule[3] = RuleOf(s.V[3], {{"the plastic shear", m.PlasticShearResistance[level]},
                                {"the shell's shear buckling", m.Class4ShearResistance[level]}});
  } else {
    const double tube = m.TubeShearResistance[level];
    s.Rule[3] = RuleOf(
        s.V[3], {{"the filled formula", m.FilledShearResistance[level]},
                 {"the tube's own + the core", tube + m.CoreShearResistance[level]},
                 {"the tube's own", tube},
                 {"the reinforced concrete alone", m.ReinforcedConcreteShearResistance[level]},
                 {"the steel alone", m.SteelAloneShearResistance[level]}});
  }
  // The rules' ratios of each face as it stands.
  const test::TSectionMaterial tube = LevelMaterial(level, true, false, false, false);
  const TPileRec& work = m.WorkPileRecs[1][level];
  const double D = work.Diameter, tw = work.Wall, fy = TubeYield(level);
  const double g0 = m.PartialFactorSet.GammaM0, g1 = m.PartialFactorSet.GammaM1;
  const double cMax = std::max(m.CorrosionAllowances.Air[level], m.CorrosionAllowances.Soil[level]);
  // Vpl of the thinner face's ring: the shear area 2A / pi (EN 1993-1-1 6.2.6(3)).
  const double Av = std::max(0.0, (std::pow(D - 2 * cMax, 2) - std::pow(D - 2 * tw, 2)) / 2);
  const double plasticShear = Av * fy / std::sqrt(3.0) / g0;
  for (int face = 1; face <= 2; ++face) {
    const double c =
        face == 1 ? m.CorrosionAllowances.Air[level] : m.CorrosionAllowances.Soil[level];
    const double te = tw - c;
    s.FaceSteel[face] = te > 0;
    if (!(te > 0)) {
      s.ElasticOverPlastic[face] = s.BucklingOverYield[face] = s.ShellShearOverPlastic[face] = 0;
      continue;
    }
    s.ElasticOverPlastic[face] = test::ElasticOverPlasticModulus(tube, face);
    const double sigma = TubeLocalBucklingStrength(work, m.SteelRecs[level], fy, c);
    s.BucklingOverYield[face] =
        m.BucklingMode == 1 && std::nearbyint(fy - sigma) > 0 ? sigma / fy * g0 / g1 : 1.0;
    const double r = D / 2 - c - te / 2;
    const double shell =
        Pi * r * te * m.ShearBucklingFactor[level][face] * fy / std::sqrt(3.0) / g1;
    s.ShellShearOverPlastic[face] = plasticShear > 0 ? std::min(1.0, shell / plasticShear) : 0.0;
  }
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
  std::map<std::string, std::map<std::string, int>> Counts;
  void Add(const std::string& kind, const std::string& message, const TFailureTags& tags) {
    ByKind[kind].push_back(message);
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

double LastShear(const TInteractionCurve& c) {
  double v = 0;
  for (const Double2Point& p : c)
    v = std::max(v, std::fabs(p.Xk));
  return v;
}

// A section whose N-M curves the load check reduces for the shear force: its curves, its
// shear resistance and whether EN 1993-1-1 6.2.8 reduces it (the reinforced concrete alone, a
// member without shear reinforcement, is not reduced: it carries up to its own resistance).
struct TShearSection {
  const char* Name;
  const OneBased<TCapacityCurve, 1, 2>* Curves;
  double VRd;
  bool Reduced;
};

// The level's sections as the load check carries them.
std::vector<TShearSection> ShearSections(int32_t level) {
  const TDesignModel& m = DesignModel;
  std::vector<TShearSection> sections;
  if (!HasFill()) {
    sections.push_back({"the tube", &CapacityCurveLists[1][1][level],
                        GetLevelShearCapacity(level, m.FillType), true});
    return sections;
  }
  if (!HasConcreteFill()) {
    sections.push_back({"the filled section", &CapacityCurveLists[1][1][level],
                        FilledSectionShearResistance(level), true});
    return sections;
  }
  sections.push_back({"the filled section", &CarryingSectionCurves[FilledSection][level],
                      FilledSectionShearResistance(level), true});
  sections.push_back({"the steel alone", &CarryingSectionCurves[SteelAloneSection][level],
                      m.SteelAloneShearResistance[level], true});
  if (!CarryingSectionCurves[InnerTubeAloneSection][level][1].empty())
    sections.push_back({"the inner tube alone",
                        &CarryingSectionCurves[InnerTubeAloneSection][level],
                        InnerTubeShearResistance(level), true});
  if (CarriesByReinforcedConcrete())
    sections.push_back({"the reinforced concrete alone",
                        &CarryingSectionCurves[ReinforcedConcreteSection][level],
                        m.ReinforcedConcreteShearResistance[level], false});
  return sections;
}

// The share 1 - rho of EN 1993-1-1 6.2.8 that a section of shear resistance VRd keeps at V.
double KeptShare(double V, double VRd) {
  if (!(V < VRd)) return 0;
  if (V <= VRd / 2) return 1;
  const double k = 2 * V / VRd - 1;
  return 1 - k * k;
}

// A carrying section of a level: how the calculation loads it (returning its classes) and
// what material it has.
struct TCarryingSection {
  const char* Name;
  std::function<TTubeClasses()> Load;
  bool Tube, Concrete, Bars, Inner;
};

// Whether a face of a level's tube is worn through.
bool WornThrough(int32_t level) {
  const TDesignModel& m = DesignModel;
  const double wall = m.WorkPileRecs[1][level].Wall;
  return !(wall - m.CorrosionAllowances.Air[level] > 0) ||
         !(wall - m.CorrosionAllowances.Soil[level] > 0);
}

// The level's carrying sections (see CarryingSectionCurves): the tube (empty) or the filled
// section as it stands, and of a concrete fill the steel alone, the reinforced concrete alone
// (with bars) and the inner tube alone (with an inner tube). A filled section is the tube round
// its concrete (EN 1994-1-1 6.7): where a face is worn through, there is none.
std::vector<TCarryingSection> CarryingSections(int32_t level) {
  const TDesignModel& m = DesignModel;
  const TTubeClasses classes = m.TubeClass[level];
  const bool concrete = HasConcreteFill();
  const bool bars = m.FillType == FillConcreteBars && !BarList[1].empty();
  const bool inner = m.FillType == FillConcreteBarsTube && m.TubeRec.FileId > 0;
  std::vector<TCarryingSection> sections;
  if (!concrete || !WornThrough(level))
    sections.push_back({m.FillType == FillNone ? "the tube" : "the filled section",
                        [=] {
                          LoadKapJaykFromModel(1, level, classes);
                          return classes;
                        },
                        true, concrete, bars, inner});
  if (concrete)
    sections.push_back({"the steel alone",
                        [=] {
                          const TTubeClasses c = SteelAloneClasses(level, 0);
                          LoadSteelAloneFromModel(level, 0, c);
                          return c;
                        },
                        true, false, false, inner});
  if (bars)
    sections.push_back({"the reinforced concrete alone",
                        [=] {
                          LoadReinforcedConcreteFromModel(level, classes);
                          return classes;
                        },
                        false, true, true, false});
  if (inner)
    sections.push_back({"the inner tube alone",
                        [=] {
                          const TTubeClasses c = SteelAloneClasses(level, 3);
                          LoadSteelAloneFromModel(level, 3, c);
                          return c;
                        },
                        false, false, false, true});
  return sections;
}

std::string ClassesText(const TTubeClasses& c) {
  return "classes " + std::to_string(c[1]) + "/" + std::to_string(c[2]);
}

const char* FaceName(int face) {
  return face == 1 ? "air" : "soil";
}

class VivuzCalcDesignSpaceTest : public test::TDesignFixture,
                                 public ::testing::WithParamInterface<std::tuple<bool, int>> {
 protected:
  static void SetUpTestSuite() {
    TDesignFixture::SetUpTestSuite();
    const uint32_t seed = DrawnSeed();
    std::cout << "Design space: fixed seed " << DesignSpaceSeed << ", fresh seed " << seed
              << ": replay with KORV_DESIGN_SPACE_SEED=" << seed
              << " KORV_DESIGN_SPACE_SWEEP=<sweep> KORV_TEST_SHARDS=0 ctest --test-dir build/test"
                 " -R VivuzCalcDesignSpaceTest --output-on-failure"
              << std::endl;
  }

  TFailures Failures;
  std::string Range;  // how far the sweep went
  std::vector<std::string> ExplainedSteps;
  long Steps = 0;
  long Calculations = 0;

  void Fail(const std::string& kind, const TSweep& s, const TTubeClasses& classes,
            const std::string& message) {
    TFailureTags tags;
    tags.Fill = s.Fill;
    tags.Class = std::max(classes[1], classes[2]);
    tags.Accurate = s.Accurate;
    tags.Buckling = s.BucklingMode;
    tags.WallType = s.WallType;
    Failures.Add(kind, message, tags);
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

  static std::string Where(const TSweep& s, int step, int level, const TAllowances& a) {
    std::ostringstream o;
    o << Describe(s) << " | step " << step << ", level " << level << ", "
      << AllowanceNames[s.Kind[level]] << " " << Fmt(a.A[level][s.Kind[level]]) << " mm (air "
      << Fmt(a.A[level][Air]) << ", soil " << Fmt(a.A[level][Soil]) << ", inside "
      << Fmt(a.A[level][Inside]) << ")";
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

  // A step of a sweep at a level: each value's drop (its share of the value before, 0 where it
  // did not fall), how the step is told, and the level before and after.
  struct TStepDrop {
    double Share[5] = {};
    std::string Text[5];
    TShownLevel Before, After;
    // Where the classes changed: how much the test's own largest moment at N = 0 of the level's
    // carrying sections (over their own planes) falls of each face from the classes before to
    // the classes after, on the section as it stands after the step.
    std::optional<double> MomentRule[3];
    // The same of the axial force of the level's first section under its uniform compression.
    std::optional<double> AxialRule;
  };

  void CompareSteps(const TSweep& s, const TShownLevel& last, const TShownLevel& now,
                    double lastAllowance, const std::string& where, std::vector<TStepDrop>& drops) {
    const std::string classes = ClassesText(last.Classes) + " -> " +
                                std::to_string(now.Classes[1]) + "/" +
                                std::to_string(now.Classes[2]);
    TStepDrop drop;
    drop.Before = last;
    drop.After = now;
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
      if (i < 4 && !last.Rule[i].empty())
        drop.Text[i] +=
            ", " + (last.Rule[i] == now.Rule[i] ? "by " + now.Rule[i]
                                                : "from " + last.Rule[i] + " to " + now.Rule[i]);
    }
    drops.push_back(std::move(drop));
  }

  // The share a class change of a face that value i compresses allows a step of that value to
  // drop by the Eurocode's rules, computed from the face as it stands after the step: class
  // 1-2 -> 3 in a plastic design takes MRd from the plastic to the elastic resistance (1 -
  // Wel / Wpl; NRd, which class 3 carries plastically, not at all); class -> 4 with the buckling
  // check on takes NRd and MRd to the shell's meridional buckling strength (1 - sigma_b / fy x
  // gamma_M0 / gamma_M1) and VRd to the shell's shear buckling (1 - Vc4 / Vpl). Where no rule
  // of a class change applies, none.
  static std::optional<std::pair<double, std::string>> ClassRule(const TSweep& s, int i, int face,
                                                                 const TStepDrop& d) {
    const int32_t before = d.Before.Classes[face], after = d.After.Classes[face];
    if (before == after) return std::nullopt;
    double kept = 1;
    std::string rule;
    if ((i == 1 || i == 2) && s.PlasticMode == 1 && before <= 2 && after >= 3) {
      kept *= d.After.ElasticOverPlastic[face];
      rule += "EN 1993-1-1 Table 5.2, the plastic resistance gives way to the elastic (Wel / Wpl " +
              Fmt(d.After.ElasticOverPlastic[face], 3) + ")";
    }
    if (i <= 2 && s.BucklingMode == 1 && before <= 3 && after == 4) {
      kept *= d.After.BucklingOverYield[face];
      rule += std::string(rule.empty() ? "" : " and ") +
              "EN 1993-1-6, the shell's meridional buckling (sigma_b / fy x gamma_M0 / gamma_M1 " +
              Fmt(d.After.BucklingOverYield[face], 3) + ")";
    }
    if (i == 3 && s.BucklingMode == 1 && before <= 3 && after == 4) {
      kept *= d.After.ShellShearOverPlastic[face];
      rule += "EN 1993-1-6, the shell's shear buckling (Vc4 / Vpl " +
              Fmt(d.After.ShellShearOverPlastic[face], 3) + ")";
    }
    const std::string change = "class " + std::to_string(before) + " -> " + std::to_string(after) +
                               " of the face against " + FaceName(face);
    if (rule.empty()) return std::make_pair(0.0, change + ", which no rule of the value takes");
    return std::make_pair(1 - kept, change + ": " + rule);
  }

  // The sharp steps down of a level's sweep: a drop above SharpStepShare that stands out of the
  // drops beside it. A class change of a face the value compresses explains one as far as its
  // rule's share goes (beside its neighbours' drop); a step where another rule or section
  // takes over is told by name; any other fails.
  void JudgeSteps(const TSweep& s, const std::vector<TStepDrop>& drops) {
    for (std::size_t k = 0; k < drops.size(); ++k) {
      const TStepDrop& d = drops[k];
      for (int i = 0; i < 5; ++i) {
        const double share = d.Share[i];
        if (share <= SharpStepShare) continue;
        const double before = k > 0 ? drops[k - 1].Share[i] : 0.0;
        const double after = k + 1 < drops.size() ? drops[k + 1].Share[i] : 0.0;
        const double neighbours = std::max(before, after);
        if (share <= SharpStepNeighbours * neighbours) continue;
        const std::string name = ValueNames[i];
        // A concrete fill whose tube wears through on a face loses its filled section: what is
        // left carries (each value at least the test's own of every section left, above).
        std::string worn;
        for (int face = 1; face <= 2; ++face)
          if (s.Fill >= FillConcrete && d.Before.FaceSteel[face] && !d.After.FaceSteel[face])
            worn = FaceName(face);
        if (!worn.empty()) {
          ExplainedSteps.push_back(d.Text[i] + ": the face against " + worn +
                                   " wears through, which ends the filled section (EN 1994-1-1 "
                                   "6.7: the tube round its concrete)");
          continue;
        }
        // An axial resistance on a class change of a concrete fill's face: as far as the
        // section's own uniform compression, at the strain its faces and concrete allow, falls.
        if (i == 0 && s.Fill >= FillConcrete && d.AxialRule) {
          const double rule = *d.AxialRule;
          const std::string text = d.Text[i] + ": the filled section's uniform compression at " +
                                   "its faces' and its concrete's strain limit falls by " +
                                   Fmt(100 * rule, 1) +
                                   " % from the classes before to the classes after";
          if (share <= rule + neighbours + StepRuleSlack) {
            ExplainedSteps.push_back(text + ", beside the neighbours' " +
                                     Fmt(100 * neighbours, 1) + " %");
            continue;
          }
          Fail(name + " steps down beyond the rule of its class change", s, d.After.Classes,
               text + ", beside the neighbours' " + Fmt(100 * neighbours, 1) + " %");
          continue;
        }
        // A moment resistance on a class change: as far as the sections' own largest moment at
        // N = 0 falls from the classes before to the classes after.
        if ((i == 1 || i == 2) && d.MomentRule[i]) {
          const double rule = *d.MomentRule[i];
          const std::string text = d.Text[i] + ": the sections' own largest moment at N = 0 " +
                                   "over their own planes falls by " + Fmt(100 * rule, 1) +
                                   " % from the classes before to the classes after";
          if (share <= rule + neighbours + StepRuleSlack) {
            ExplainedSteps.push_back(text + ", beside the neighbours' " +
                                     Fmt(100 * neighbours, 1) + " %");
            continue;
          }
          Fail(name + " steps down beyond the rule of its class change", s, d.After.Classes,
               text + ", beside the neighbours' " + Fmt(100 * neighbours, 1) + " %");
          continue;
        }
        // The faces the value compresses: both for NRd and VRd, the own face for MRd.
        std::vector<int> faces;
        if (i == 0 || i == 3) faces = {1, 2};
        if (i == 1) faces = {1};
        if (i == 2) faces = {2};
        std::string beyond;
        bool excused = false;
        for (const int face : faces)
          if (const auto rule = ClassRule(s, i, face, d)) {
            if (share <= rule->first + neighbours + StepRuleSlack) {
              ExplainedSteps.push_back(d.Text[i] + ": " + rule->second + ", at most " +
                                       Fmt(100 * rule->first, 1) + " % beside the neighbours' " +
                                       Fmt(100 * neighbours, 1) + " %");
              excused = true;
              break;
            }
            beyond += "; " + rule->second + " gives at most " + Fmt(100 * rule->first, 1) +
                      " % beside the neighbours' " + Fmt(100 * neighbours, 1) + " %";
          }
        if (excused) continue;
        const bool classChange =
            d.Before.Classes[1] != d.After.Classes[1] || d.Before.Classes[2] != d.After.Classes[2];
        if (!beyond.empty())
          Fail(name + " steps down beyond the rule of its class change", s, d.After.Classes,
               d.Text[i] + beyond);
        else if (classChange)
          Fail(name + " steps down on a class change of a face it does not compress", s,
               d.After.Classes, d.Text[i]);
        else if (i < 4 && d.Before.Rule[i] != d.After.Rule[i])
          Fail(name + " steps down where one rule takes over from another", s, d.After.Classes,
               d.Text[i]);
        else
          Fail(name + " steps down with no class change", s, d.After.Classes, d.Text[i]);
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

  // What the interaction of meridional compression and shear of EN 1993-1-6 leaves a class-4
  // tube's meridional stress resistance at the shear force V at least: u^(1 / k_x) with
  // u = 1 - (tau_Ed / tau_Rd)^k_tau, tau_Ed = V over the smaller shear area pi r t of the faces,
  // tau_Rd = chi_tau fy / sqrt 3 / gamma_M1 of the weaker face, k_tau = 1.75 + 0.25 chi_tau and
  // k_x = 1.25 + 0.75 chi_x each the smallest of the faces (chi_x, chi_tau the level's buckling
  // factors): the whole shear force on the tube, so that no section keeps less.
  static double ShellKeptShare(int32_t level, double V) {
    const TDesignModel& m = DesignModel;
    const TPileRec& work = m.WorkPileRecs[1][level];
    const double fy = TubeYield(level), gM1 = m.PartialFactorSet.GammaM1;
    double area = HUGE_VAL, tauRd = HUGE_VAL, kTau = HUGE_VAL, kX = HUGE_VAL;
    for (int face = 1; face <= 2; ++face) {
      const double c =
          face == 1 ? m.CorrosionAllowances.Air[level] : m.CorrosionAllowances.Soil[level];
      const double te = work.Wall - c, r = work.Diameter / 2 - c - te / 2;
      const double chiX = m.MeridionalBucklingFactor[level][face];
      const double chiTau = m.ShearBucklingFactor[level][face];
      area = std::min(area, te > 0 ? Pi * r * te : 0.0);
      tauRd = std::min(tauRd, chiTau * fy / std::sqrt(3.0) / gM1);
      kTau = std::min(kTau, 1.75 + 0.25 * chiTau);
      kX = std::min(kX, 1.25 + 0.75 * chiX);
    }
    if (!(area > 0) || !(tauRd > 0)) return 0;
    const double u = 1 - std::pow(V * m.SystemWidthAlongWall[1] * 1000 / area / tauRd, kTau);
    return u > 0 ? std::pow(u, 1 / kX) : 0.0;
  }

  // The drawn M-V and N-V curves at 0.4, 0.6 and 0.9 VRd against the test's own reduction of
  // the level's N-M curves: each carrying section's curve (its moment at N = 0, its largest
  // axial force) kept by 1 - rho of EN 1993-1-1 6.2.8 on the section's own shear resistance, up
  // to that resistance (the reinforced concrete alone not reduced), and the outermost of them.
  // Where the shell's interaction of EN 1993-1-6 reduces the tube's sections (a class-4 face
  // with the buckling check on), the drawn value lies between what the sections keep at least
  // (ShellKeptShare of the tube's, 6.2.8 of the others) and the sections' unreduced values.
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
    const std::vector<TShearSection> sections = ShearSections(level);
    const bool shell = (now.Classes[1] == 4 || now.Classes[2] == 4) && m.BucklingMode == 1;
    bool ended[3] = {false, false, false};
    for (const double share : {0.4, 0.6, 0.9}) {
      const double V = share * VRd;
      for (int c = 0; c < 3; ++c) {
        // The test's own: what each section keeps at V, the outermost; and what those keep that
        // the shell rule does not reduce, and the sections' values unreduced.
        double expected = 0, lower = 0, upper = 0;
        for (const TShearSection& section : sections) {
          if (!(V < section.VRd)) continue;
          const TCapacityCurve& curve = (*section.Curves)[c == 0 ? 1 : c];
          double value = 0;
          if (c == 0) {
            value = LargestN(curve);
          } else if (const std::optional<double> M = OuterMoment(curve, 0, c)) {
            value = std::fabs(*M);
          }
          const double kept = section.Reduced ? KeptShare(V, section.VRd) : 1.0;
          expected = std::max(expected, kept * value);
          upper = std::max(upper, value);
          // The shell rule reduces the tube's sections: the tube, the filled section, and the
          // steel alone no further than 6.2.8 does.
          const std::string name = section.Name;
          const bool byShell = shell && section.Reduced && name != "the inner tube alone";
          const double keptByShell = name == "the steel alone"
                                         ? std::min(kept, ShellKeptShare(level, V))
                                         : ShellKeptShare(level, V);
          lower = std::max(lower, (byShell ? keptByShell : kept) * value);
        }
        const double full = c == 0 ? now.V[0] : std::fabs(now.V[c]);
        const double tolerance = std::max(DrawnAbsolute, DrawnShare * full);
        const std::optional<double> drawn = Drawn(curves[c], V);
        const std::string at = where + ", " + names[c] + ": at " + Fmt(share, 1) +
                               " VRd = " + Fmt(V) + " (VRd " + Fmt(VRd) + ") ";
        if (!drawn) {
          if (!ended[c])
            Fail("drawn curve ends short of VRd", s, now.Classes,
                 at + "the curve has ended (at V " + Fmt(LastShear(curves[c])) +
                     "), the shear rule keeps " + Fmt(expected) + ", " + ClassesText(now.Classes));
          ended[c] = true;
          continue;
        }
        if (!shell && std::fabs(*drawn - expected) > tolerance)
          Fail("drawn curve and the shear rule differ", s, now.Classes,
               at + "drawn " + Fmt(*drawn) + ", EN 1993-1-1 6.2.8 on the sections' curves " +
                   Fmt(expected) + " (at V 0: " + Fmt(full) + "), " + ClassesText(now.Classes));
        if (shell && (*drawn > upper + tolerance || *drawn < lower - tolerance))
          Fail("drawn curve outside the shell rule's bounds", s, now.Classes,
               at + "drawn " + Fmt(*drawn) + ", not between " + Fmt(lower) + " and " + Fmt(upper) +
                   ", " + ClassesText(now.Classes));
      }
    }
  }

  // The test's own largest moment at N = 0 of a carrying section's face over the section's own
  // planes (MaxMomentAtZeroAxial): the calculation's integration of the section as the
  // calculation loads it with Classes, the planes and their limits the test's; the calculation's
  // edges in the face's frame (face 2 compresses the lower edge) left in Engine.
  static test::TBruteForce FaceBruteForce(int level, int face, const TTubeClasses& classes,
                                          const test::TSectionMaterial& material,
                                          test::TSectionIntegration& engine) {
    TKapJayk& k = KapJaykInstance;
    // The section's state for the face's curve (whether its tube buckles), as the curve sets it.
    SetCapacityStrainTable(false, 1, level, face, classes);
    engine.First = face == 1 ? 1000 * k.YMks() : -1000 * k.YMin();
    engine.Second = face == 1 ? 1000 * k.YMin() : -1000 * k.YMks();
    engine.Forces = [level, face](double first, double second, double& N, double& M) {
      CalcForcesAtEdgeStrains(1, level, face, 1000 * first, 1000 * second, N, M);
    };
    test::TSectionMaterial held = material;
    held.TensionEdge = engine.Second;
    test::TBruteForce best = test::MaxMomentAtZeroAxial(held, face, engine);
    // A tube whose other face buckles: over the planes that leave that face in tension the
    // section is of the face's own class, its laws those of a tube that does not buckle.
    const int other = 3 - face;
    const test::TTubeFaceMaterial& o = material.Face[other];
    if (DesignModel.WallType != WallTypeZigZagWall && material.Face[face].Steel && o.Steel &&
        o.Class == 4 &&
        material.Face[face].Class <= 3 && material.Buckling &&
        std::nearbyint(material.Fy - o.SigmaB) > 0) {
      const TTubeClasses own{classes[face], classes[face]};
      test::TSectionMaterial tension = held;
      tension.OtherFaceInTension = true;
      SetCapacityStrainTable(false, 1, level, face, own);
      test::TSectionIntegration ownEngine = engine;
      const test::TBruteForce b = test::MaxMomentAtZeroAxial(tension, face, ownEngine);
      if (b.Found && (!best.Found || b.M > best.M)) best = b;
      SetCapacityStrainTable(false, 1, level, face, classes);
    }
    return best;
  }

  // The largest of FaceBruteForce over the level's carrying sections, with the tube's faces of
  // the classes TubeClasses (the level's own classes are given back after).
  static double LargestSectionMoment(int level, int face, bool quick,
                                     const TTubeClasses& tubeClasses) {
    TDesignModel& m = DesignModel;
    TKapJayk& k = KapJaykInstance;
    const bool everyPoint = k.CheckForcesAtEveryPoint();
    const TTubeClasses own = m.TubeClass[level];
    m.TubeClass[level] = tubeClasses;
    double best = 0;
    if (m.WallType == WallTypeZigZagWall) {
      // The zig-zag unit, whose planes run across its two piles: its own plane of N = 0 with the
      // compressed edge on the test's limit of the face (the tensioned edge bisected).
      const std::vector<TCarryingSection> sections = CarryingSections(level);
      if (!sections.empty() && sections.front().Tube) {
        const TCarryingSection& section = sections.front();
        section.Load();
        const test::TSectionMaterial material = LevelMaterial(
            level, section.Tube, section.Concrete, section.Bars, section.Inner, quick, &tubeClasses);
        // The unit's other side is in tension at N = 0: the face's own class counts.
        double limit = test::FaceStrainLimit(material, face, tubeClasses[face]);
        if (material.Concrete) limit = std::max(limit, material.EpsCu);
        best = UnitMomentAtZeroAxial(level, face, limit);
      }
      m.TubeClass[level] = own;
      k.SetCheckForcesAtEveryPoint(everyPoint);
      return best;
    }
    for (const TCarryingSection& section : CarryingSections(level)) {
      const TTubeClasses classes = section.Load();
      const test::TSectionMaterial material =
          LevelMaterial(level, section.Tube, section.Concrete, section.Bars, section.Inner, quick,
                        section.Tube ? &tubeClasses : nullptr);
      test::TSectionIntegration engine;
      const test::TBruteForce b = FaceBruteForce(level, face, classes, material, engine);
      if (b.Found) best = std::max(best, b.M);
    }
    m.TubeClass[level] = own;
    k.SetCheckForcesAtEveryPoint(everyPoint);
    return best;
  }

  // The axial force (kN/m) of the level's filled section, its tube's faces of the classes
  // TubeClasses, under the uniform compression that each compressed face's limit and the
  // concrete's strain at its peak stress (EN 1992-1-1 Table 3.1, eps_c2) allow; 0 where the
  // level has no filled section.
  static double UniformAxialForce(int level, bool quick, const TTubeClasses& tubeClasses) {
    TDesignModel& m = DesignModel;
    TKapJayk& k = KapJaykInstance;
    const bool everyPoint = k.CheckForcesAtEveryPoint();
    const TTubeClasses own = m.TubeClass[level];
    m.TubeClass[level] = tubeClasses;
    const std::vector<TCarryingSection> sections = CarryingSections(level);
    if (sections.empty() || !sections.front().Tube || !sections.front().Concrete) {
      m.TubeClass[level] = own;
      return 0;
    }
    const TCarryingSection& section = sections.front();
    const TTubeClasses classes = section.Load();
    const test::TSectionMaterial material = LevelMaterial(
        level, section.Tube, section.Concrete, section.Bars, section.Inner, quick, &tubeClasses);
    double u = -GetKutC2(m.DesignCode, k.Betoni()) / 1000;
    const int32_t cls = std::max(tubeClasses[1], tubeClasses[2]);
    for (int f = 1; f <= 2; ++f)
      if (material.Face[f].Steel) u = std::max(u, test::FaceStrainLimit(material, f, cls));
    SetCapacityStrainTable(false, 1, level, 1, classes);
    double N = 0, M = 0;
    CalcForcesAtEdgeStrains(1, level, 1, 1000 * u, 1000 * u, N, M);
    m.TubeClass[level] = own;
    k.SetCheckForcesAtEveryPoint(everyPoint);
    return N;
  }

  // The zig-zag unit's moment (kNm/m) on its plane of N = 0 whose compressed edge stands at
  // Limit, the tensioned edge found by bisection up to +10 per mille; 0 where no such plane is.
  static double UnitMomentAtZeroAxial(int level, int face, double limit) {
    double N = 0, M = 0;
    const auto forces = [&](double tension) {
      CalcForcesAtEdgeStrains(3, level, face, 1000 * limit, 1000 * tension, N, M);
      return N;
    };
    if (!(forces(limit) > 0) || forces(0.01) > 0) return 0;
    double lo = limit, hi = 0.01;  // compression at lo, tension at hi
    for (int i = 0; i < 60; ++i) {
      const double mid = (lo + hi) / 2;
      (forces(mid) > 0 ? lo : hi) = mid;
    }
    forces((lo + hi) / 2);
    return std::fabs(M);
  }

  // The level's MRd of each face against each of its carrying sections' largest moment at N = 0
  // over the section's own planes (FaceBruteForce), and MRd and NRd against the rigid-plastic
  // bound of all the level's material. The section object is left loaded with other sections:
  // the next calculation loads its own.
  void CheckSections(const TSweep& s, int level, const TShownLevel& now, const std::string& where) {
    const TDesignModel& m = DesignModel;
    if (m.WallType == WallTypeZigZagWall) return;
    TKapJayk& k = KapJaykInstance;
    const bool everyPoint = k.CheckForcesAtEveryPoint();
    for (const TCarryingSection& section : CarryingSections(level)) {
      const TTubeClasses classes = section.Load();
      const test::TSectionMaterial material = LevelMaterial(
          level, section.Tube, section.Concrete, section.Bars, section.Inner, !s.Accurate);
      for (int face = 1; face <= 2; ++face) {
        test::TSectionIntegration engine;
        const test::TBruteForce best = FaceBruteForce(level, face, classes, material, engine);
        if (!best.Found) continue;
        const double MRd = Magnitude(now, face == 1 ? 1 : 2);
        const double tolerance = std::max(BruteForceShare * best.M, BruteForceAbsolute);
        const test::TOwnEdges edges = test::OwnEdges(material, face);
        if (MRd < best.M - tolerance)
          Fail(std::string("MRd below what ") + section.Name + " carries at N = 0", s, now.Classes,
               where + ", face " + FaceName(face) + ": MRd " + Fmt(MRd) + " below " + Fmt(best.M) +
                   " of " + section.Name + " (" + Fmt(100 * (MRd - best.M) / best.M, 1) +
                   " %) on its plane of " + Fmt(1000 * best.EpsTop, 2) + " / " +
                   Fmt(1000 * best.EpsBottom, 2) + " per mille at its own edges " + Fmt(edges.Top) +
                   " / " + Fmt(edges.Bottom) + " mm (the calculation's edges " +
                   Fmt(engine.First) + " / " + Fmt(engine.Second) + " mm), " +
                   ClassesText(now.Classes));
      }
    }
    k.SetCheckForcesAtEveryPoint(everyPoint);
    const bool concrete = HasConcreteFill();
    const test::TSectionMaterial all = LevelMaterial(
        level, true, concrete, m.FillType == FillConcreteBars, m.FillType == FillConcreteBarsTube);
    const double w = m.SystemWidthAlongWall[1];
    double squash = 0;
    for (int face = 1; face <= 2; ++face) {
      const test::TPlasticBound bound = test::RigidPlasticBound(all, face, w);
      squash = bound.N;
      const double MRd = Magnitude(now, face == 1 ? 1 : 2);
      if (MRd > bound.M * (1 + BoundShare) + DrawnAbsolute)
        Fail("MRd above the rigid-plastic bound of its material", s, now.Classes,
             where + ", face " + FaceName(face) + ": MRd " + Fmt(MRd) + " above " + Fmt(bound.M) +
                 ", " + ClassesText(now.Classes));
    }
    if (now.V[0] > squash * (1 + BoundShare) + DrawnAbsolute)
      Fail("NRd above the squash load of its material", s, now.Classes,
           where + ": NRd " + Fmt(now.V[0]) + " above " + Fmt(squash) + ", " +
               ClassesText(now.Classes));
  }

  // The inner tube of fill 4 alone by its own Eurocode values (EN 1993-1-1 6.2.4, 6.2.5, 6.2.6),
  // per metre of wall: A fy / gamma_M0 (class 4: the shell's sigma_b / gamma_M1), Wpl fy /
  // gamma_M0 for a class 1-2 tube in a plastic design, else Wel fy / gamma_M0 (class 4: Wel
  // sigma_b / gamma_M1), and Vpl = (2A / pi) fy / sqrt 3 / gamma_M0.
  void CheckInnerTube(const TSweep& s, const TShownLevel& now, const std::string& where) {
    const TDesignModel& m = DesignModel;
    const double D = s.InnerTube.Diameter, t = s.InnerTube.Wall, d = D - 2 * t;
    const double fy = YieldStrengthForThickness(s.InnerSteel, IsNominalYieldCode(), t);
    const double g0 = m.PartialFactorSet.GammaM0, g1 = m.PartialFactorSet.GammaM1;
    const double w = m.SystemWidthAlongWall[1];
    const int32_t cls = TableClass(D, t, fy);
    const double sigma = TubeLocalBucklingStrength(s.InnerTube, s.InnerSteel, fy, 0);
    const bool buckles = cls == 4 && m.BucklingMode == 1 && std::nearbyint(fy - sigma) > 0;
    const double f = buckles ? sigma / g1 : fy / g0;
    const double A = Pi / 4 * (D * D - d * d);
    const double Wel = Pi / 32 * (std::pow(D, 4) - std::pow(d, 4)) / D;
    const double Wpl = (std::pow(D, 3) - std::pow(d, 3)) / 6;
    const bool plastic = cls <= 2 && m.PlasticMode == 1;
    // A quick run takes a plastic section's compressed edge to twice the yield strain, no
    // further: the ring yields outside an elastic core of half its radius (a fibre model of
    // the ring in 4,000 strips, about 0.955 of Wpl). A zig-zag unit has no searched table: its
    // accurate run takes the quick run's planes.
    const bool quickPlanes = !s.Accurate || s.WallType == WallTypeZigZagWall;
    double reach = 1.0;
    if (plastic && quickPlanes) {
      const double R = D / 2, r = d / 2;
      double Mq = 0, Mp = 0;
      constexpr int strips = 4000;
      for (int i = 0; i < strips; ++i) {
        const double y = -R + (i + 0.5) * D / strips;
        const double b = 2 * std::sqrt(std::max(0.0, R * R - y * y)) -
                         2 * std::sqrt(std::max(0.0, r * r - y * y));
        Mq += std::clamp(2 * y / R, -1.0, 1.0) * y * b;
        Mp += std::fabs(y) * b;
      }
      reach = Mq / Mp;
    }
    const double M = (plastic ? Wpl * reach : Wel) * f / 1e6 / w;
    const double inner[4] = {A * f / 1000 / w, M, M,
                             2 * A / Pi * fy / std::sqrt(3.0) / g0 / 1000 / w};
    const std::string rule[4] = {buckles ? "A sigma_b / gamma_M1" : "A fy / gamma_M0",
                                 plastic && quickPlanes ? "Wpl fy / gamma_M0 to twice the yield strain"
                                 : plastic              ? "Wpl fy / gamma_M0"
                                 : buckles ? "Wel sigma_b / gamma_M1"
                                           : "Wel fy / gamma_M0",
                                 "", "Vpl"};
    for (int i = 0; i < 4; ++i)
      if (Magnitude(now, i) < inner[i] * (1 - CarryShare))
        Fail("fill 4 below its inner tube alone", s, now.Classes,
             where + ": " + ValueNames[i] + " " + Fmt(now.V[i]) + " below the inner tube's " +
                 Fmt(inner[i]) + " (" + (i == 2 ? rule[1] : rule[i]) + ", class " +
                 std::to_string(cls) + "), " + ClassesText(now.Classes));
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
      const std::string f = FaceName(face);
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
  void Report(const TSweep& s, bool alone);
};

void VivuzCalcDesignSpaceTest::RunSweep(const TSweep& drawn) {
  TSweep s = drawn;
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
    const std::string at = design + " | step " + std::to_string(step);
    // A failed calculation ends the sweep; its failure is recorded.
    if (!Calculate(s, s.Fill, s.Accurate, a, at)) break;
    TShownLevel now[3];
    std::string where[3];
    TCapacityCurve accurateCurves[3][3];
    for (int level = 1; level <= 2; ++level) {
      if (!active[level]) continue;
      now[level] = ShownLevel(level);
      where[level] = Where(s, step, level, a);
      CheckShown(s, now[level], where[level]);
      if (last[level])
        CompareSteps(s, *last[level], now[level], lastAllowance[level], where[level], drops[level]);
      if (checked) {
        CheckShearLoads(s, level, now[level], where[level]);
        CheckCurves(s, level, now[level], where[level]);
      }
      for (int face = 1; face <= 2; ++face)
        accurateCurves[level][face] = CapacityCurveLists[1][id][level][face];
    }
    for (int level = 1; level <= 2; ++level) {
      if (!active[level]) continue;
      CheckSections(s, level, now[level], where[level]);
      if (s.Fill == FillConcreteBarsTube) CheckInnerTube(s, now[level], where[level]);
      // A class change: the test's own measure of what it takes of the moment resistance.
      if (last[level] &&
          (last[level]->Classes[1] != now[level].Classes[1] ||
           last[level]->Classes[2] != now[level].Classes[2]))
        for (int face = 1; face <= 2; ++face) {
          const double before =
              LargestSectionMoment(level, face, !s.Accurate, last[level]->Classes);
          const double after = LargestSectionMoment(level, face, !s.Accurate, now[level].Classes);
          if (before > 0) drops[level].back().MomentRule[face] = std::max(0.0, 1 - after / before);
        }
      if (last[level] && s.Fill >= FillConcrete &&
          (last[level]->Classes[1] != now[level].Classes[1] ||
           last[level]->Classes[2] != now[level].Classes[2])) {
        const double before = UniformAxialForce(level, !s.Accurate, last[level]->Classes);
        const double after = UniformAxialForce(level, !s.Accurate, now[level].Classes);
        if (before > 0) drops[level].back().AxialRule = std::max(0.0, 1 - after / before);
      }
    }
    // The quick run of the same design beside an accurate one (which searches the curves of
    // its steel-only sections: the tube, or a fill's steel alone).
    if (s.Accurate && Calculate(s, s.Fill, false, a, at + " quick")) {
      for (int level = 1; level <= 2; ++level)
        if (active[level])
          CompareAccurate(s, level, accurateCurves[level], now[level].Classes, where[level]);
    }
    // The empty tube of the same design (its inside allowance 0, as the filled pile has), where
    // the page takes it.
    if (s.Fill != FillNone) {
      TAllowances e = a;
      bool takes[3] = {false, false, false};
      for (int level = 1; level <= 2; ++level) {
        e.A[level][Inside] = 0;
        takes[level] = active[level] && PageTakes(s, FillNone, 0, level, e.A[level]);
      }
      if ((takes[1] || takes[2]) && Calculate(s, FillNone, s.Accurate, e, at + " empty")) {
        for (int level = 1; level <= 2; ++level) {
          if (!takes[level]) continue;
          const TShownLevel empty = ShownLevel(level);
          CheckSections(s, level, empty, where[level] + " (its tube empty)");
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
          Calculate(s, FillConcrete, s.Accurate, a, at + " without bars")) {
        for (int level = 1; level <= 2; ++level) {
          if (!takes[level]) continue;
          const TShownLevel plain = ShownLevel(level);
          for (int i = 0; i < 5; ++i) {
            const double bars = Magnitude(now[level], i), none = Magnitude(plain, i);
            const double tolerance =
                i == 4 ? RiseShareEI * std::fabs(none) : std::max(CarryShare * none, RiseAbsolute);
            if (bars < none - tolerance)
              Fail("bars lower a value", s, now[level].Classes,
                   where[level] + ": " + ValueNames[i] + " with bars " +
                       Fmt(now[level].V[i], i == 4 ? 0 : 1) + ", without " +
                       Fmt(plain.V[i], i == 4 ? 0 : 1) + " (" + Fmt(100 * (bars - none) / none, 1) +
                       " %), " + ClassesText(now[level].Classes));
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
  for (int level = 1; level <= 2; ++level)
    Range += std::string(level == 1 ? "" : ", ") + "level " + std::to_string(level) + " " +
             AllowanceNames[s.Kind[level]] + " 0.0 to " + Fmt(lastAllowance[level]) + " mm";
}

void VivuzCalcDesignSpaceTest::Report(const TSweep& s, bool alone) {
  // A sweep of the whole table prints a few messages of each kind; a sweep named alone prints
  // them all.
  const std::size_t printed = alone ? SIZE_MAX : PrintedPerKind;
  std::ostringstream o;
  o << Describe(s) << " | " << Range << ": " << Steps << " steps, " << Calculations
    << " calculations.\n";
  o << "Steps a rule of the Eurocode makes (" << ExplainedSteps.size() << "):\n";
  for (std::size_t i = 0; i < ExplainedSteps.size() && i < PrintedSteps; ++i)
    o << "  " << ExplainedSteps[i] << "\n";
  if (ExplainedSteps.size() > PrintedSteps)
    o << "  ... and " << ExplainedSteps.size() - PrintedSteps << " more\n";
  std::cout << o.str() << std::flush;
  if (Failures.ByKind.empty()) return;
  std::ostringstream f;
  f << "Failures of sweep " << s.Index << " of seed " << s.Seed
    << " (alone: " << Replay(s.Seed, s.Index) << "):\n";
  for (const auto& [kind, messages] : Failures.ByKind) {
    std::string counts;
    for (const auto& [tag, count] : Failures.Counts[kind])
      counts += (counts.empty() ? "" : "; ") + tag + ": " + std::to_string(count);
    f << "* " << kind << ": " << messages.size() << " cases (" << counts << ")\n";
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
// rises, nor EI; a sharp step down is one a class change of a face the value compresses makes,
// within its rule's share; a filled level carries at least its tube empty, bars never lower a
// value, an inner tube carries at least by itself, and MRd is at least what each carrying
// section carries at N = 0 over its own planes and at most the rigid-plastic moment of all the
// material (NRd at most its squash load); the VRd shown is what the check carries (0.99 VRd with
// small N and M is carried, 1.01 VRd not); the drawn M-V and N-V curves are EN 1993-1-1 6.2.8
// on the sections' curves; the accurate curve is nowhere inside the quick one; no value is no
// number or negative.
TEST_P(VivuzCalcDesignSpaceTest, EveryResultHoldsAsTheAllowancesRise) {
  const auto [fresh, sweep] = GetParam();
  if (!fresh && NamedSeed()) GTEST_SKIP() << "KORV_DESIGN_SPACE_SEED names the seed to run";
  const std::set<int> only = NamedSweeps();
  if (!only.empty() && only.count(sweep) == 0) GTEST_SKIP() << "KORV_DESIGN_SPACE_SWEEP";
  const uint32_t seed = fresh ? DrawnSeed() : DesignSpaceSeed;
  const std::vector<TSweep> table = DrawTable(seed, SweepsPerSeed);
  const TSweep& s = table[static_cast<std::size_t>(sweep)];
  RunSweep(s);
  Report(s, !only.empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, VivuzCalcDesignSpaceTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Range(0, SweepsPerSeed)),
                         [](const ::testing::TestParamInfo<std::tuple<bool, int>>& info) {
                           return std::string(std::get<0>(info.param) ? "FreshSeed" : "FixedSeed") +
                                  "Sweep" + std::to_string(std::get<1>(info.param));
                         });

// What the table of a seed covers: every fill, wall type, annex, run, plastic mode, buckling
// check, pile class as delivered, allowance and series, in the fixed seed's table and in the
// drawn one. (Every sweep goes on until its wall is worn through, so each class from the
// delivered one to 4 is met on the way.)
class VivuzCalcDesignSpaceTableTest : public test::TDesignFixture {};

TEST_F(VivuzCalcDesignSpaceTableTest, EachSeedsTableCoversTheDesignSpace) {
  for (const uint32_t seed : {DesignSpaceSeed, DrawnSeed()}) {
    std::set<int> covered[9];
    for (const TSweep& s : DrawTable(seed, SweepsPerSeed)) {
      covered[0].insert(s.Fill);
      covered[1].insert(s.WallType);
      covered[2].insert(s.Code);
      covered[3].insert(s.Accurate ? 1 : 0);
      covered[4].insert(s.PlasticMode);
      covered[5].insert(s.BucklingMode);
      covered[6].insert(s.ClassTarget);
      covered[7].insert(s.Kind[1]);
      covered[7].insert(s.Kind[2]);
      covered[8].insert(s.Series);
    }
    const char* const names[] = {"fill",     "wall type",  "annex",     "run",   "plastic mode",
                                 "buckling", "pile class", "allowance", "series"};
    const std::size_t sizes[] = {5, 3, 6, 2, 2, 2, 4, 3, 2};
    for (int d = 0; d < 9; ++d)
      EXPECT_EQ(covered[d].size(), sizes[d])
          << "the table of seed " << seed << " does not cover every " << names[d];
  }
}

// The test's own measures of a section against hand values: the rigid-plastic bound of a tube
// is Wpl fy, its squash load A fy; the brute force finds the plastic moment of a class-2 tube
// in a plastic design (as the accurate search does) and the elastic one of a class-3 tube; the
// inner tube alone stands at its own edges; a face in tension limits nothing.
class VivuzCalcSectionBoundsTest : public test::TDesignFixture {
 protected:
  // The uncorroded tube of a level of the design in the model, as the test sees it.
  static test::TSectionMaterial LevelTube(int32_t level) {
    return LevelMaterial(level, true, false, false, false);
  }
  // The brute force of the level's tube (loaded as the calculation loads it) on a face.
  static test::TBruteForce BruteForce(int32_t level, int32_t face) {
    LoadKapJaykFromModel(1, level, DesignModel.TubeClass[level]);
    SetSectionEdges(1, level, face);
    const TKapJayk& k = KapJaykInstance;
    test::TSectionIntegration engine;
    engine.First = face == 1 ? 1000 * k.YMks() : -1000 * k.YMin();
    engine.Second = face == 1 ? 1000 * k.YMin() : -1000 * k.YMks();
    engine.Forces = [&](double first, double second, double& N, double& M) {
      CalcForcesAtEdgeStrains(1, level, face, 1000 * first, 1000 * second, N, M);
    };
    const test::TBruteForce best = test::MaxMomentAtZeroAxial(LevelTube(level), face, engine);
    KapJaykInstance.SetCheckForcesAtEveryPoint(false);
    return best;
  }
};

TEST_F(VivuzCalcSectionBoundsTest, TheBoundOfATubeIsItsPlasticModulusAndItsSquashLoad) {
  test::TSectionMaterial s;
  const double D = 610, t = 12.5, d = D - 2 * t;
  for (int face = 1; face <= 2; ++face) {
    s.Face[face].Steel = true;
    s.Face[face].Outer = D / 2;
  }
  s.TubeInner = d / 2;
  s.Fy = 355;
  s.E = 210000;
  const double w = 0.674;
  const double Wpl = (std::pow(D, 3) - std::pow(d, 3)) / 6;
  const double Wel = Pi / 32 * (std::pow(D, 4) - std::pow(d, 4)) / D;
  const double A = Pi / 4 * (D * D - d * d);
  for (int face = 1; face <= 2; ++face) {
    const test::TPlasticBound bound = test::RigidPlasticBound(s, face, w);
    EXPECT_NEAR(bound.M, Wpl * 355 / 1e6 / w, 1e-4 * bound.M);
    EXPECT_NEAR(bound.N, A * 355 / 1000 / w, 1e-9 * bound.N);
    EXPECT_NEAR(test::ElasticOverPlasticModulus(s, face), Wel / Wpl, 1e-4);
  }
  // A concrete core adds fck / gamma_C over its area to the squash load, none in tension.
  s.Concrete = true;
  s.ConcreteRadius = d / 2;
  s.Fck = 35;
  const test::TPlasticBound filled = test::RigidPlasticBound(s, 1, w);
  EXPECT_NEAR(filled.N, (A * 355 + Pi / 4 * d * d * 35 / 1.5) / 1000 / w, 1e-9 * filled.N);
  EXPECT_GT(filled.M, Wpl * 355 / 1e6 / w);
}

TEST_F(VivuzCalcSectionBoundsTest, TheBruteForceFindsThePlasticAndTheElasticMoment) {
  // VYs600/16 (class 2) above VYs600/12.5 (class 3), uncorroded, plastic design.
  test::LoadReferenceDesign(Design("Type1EmptyUncorroded"));
  ASSERT_EQ(Run(true), 0);
  const TDesignModel& m = DesignModel;
  ASSERT_EQ(m.TubeClass[1][1], 2);
  ASSERT_EQ(m.TubeClass[2][1], 3);
  const double w = m.SystemWidthAlongWall[1];
  for (int face = 1; face <= 2; ++face) {
    const double sign = face == 1 ? 1.0 : -1.0;
    // Class 2: the compressed edge at -10 per mille, as the accurate search finds it.
    const test::TBruteForce plastic = BruteForce(1, face);
    ASSERT_TRUE(plastic.Found);
    EXPECT_NEAR(plastic.EpsTop, -0.01, 1e-12);
    EXPECT_NEAR(plastic.M, sign * m.MomentAtZeroAxial[1][1][1][face], 5e-4 * plastic.M);
    const test::TPlasticBound bound = test::RigidPlasticBound(LevelTube(1), face, w);
    EXPECT_LT(plastic.M, bound.M);
    EXPECT_GT(plastic.M, 0.98 * bound.M);
    // Class 3: the compressed edge at first yield, the tube elastic: Wel fy.
    const test::TBruteForce elastic = BruteForce(2, face);
    ASSERT_TRUE(elastic.Found);
    const TPileRec& p = m.PileRecs[2];
    const double D = p.Diameter, d = D - 2 * p.Wall;
    const double fy = TubeYield(2);
    EXPECT_NEAR(elastic.EpsTop, -fy / 210000, 1e-9);
    EXPECT_NEAR(elastic.EpsBottom, fy / 210000, 1e-6);
    EXPECT_NEAR(elastic.M, Pi / 32 * (std::pow(D, 4) - std::pow(d, 4)) / D * fy / 1e6 / w,
                2e-3 * elastic.M);
  }
}

TEST_F(VivuzCalcSectionBoundsTest, TheInnerTubeAloneStandsAtItsOwnEdges) {
  test::TSectionMaterial inner;
  inner.InnerTube = {true, 203, 193, 355, 210000, 3, 355};
  for (int face = 1; face <= 2; ++face) {
    const test::TOwnEdges edges = test::OwnEdges(inner, face);
    EXPECT_EQ(edges.Top, 203);
    EXPECT_EQ(edges.Bottom, -203);
  }
  // Class 3 by its own d/t: its compressed fibre stops at first yield.
  EXPECT_DOUBLE_EQ(test::EdgeStrainLimit(inner, 1, test::OwnEdges(inner, 1)), -355.0 / 210000);
}

TEST_F(VivuzCalcSectionBoundsTest, AFaceInTensionLimitsNothing) {
  // A stocky face against air (class 1) and a slender face against soil that buckles at 100 MPa.
  test::TSectionMaterial s;
  s.Face[1] = {true, 305, 1, 355};
  s.Face[2] = {true, 300, 4, 100};
  s.TubeInner = 295;
  s.Fy = 355;
  s.E = 210000;
  const test::TOwnEdges edges = test::OwnEdges(s, 1);
  // The plane through the strains top and bottom at the section's own edges.
  const auto plane = [&](double top, double bottom) {
    const double slope = (top - bottom) / (edges.Top - edges.Bottom);
    return test::TOwnPlane{top - slope * edges.Top, slope};
  };
  // The face against air at -9 per mille, the centre in tension: the slender face is wholly in
  // tension and the section of class 1 for this load.
  const test::TOwnPlane tension = plane(-0.009, 0.01);
  ASSERT_GT(tension.At(0), 0);
  EXPECT_TRUE(test::Admissible(s, 1, edges, tension));
  // The centre compressed: the section is of class 4, its stocky face held to first yield and
  // the slender one to its buckling strength.
  const test::TOwnPlane compressed = plane(-0.009, 0.005);
  ASSERT_LT(compressed.At(0), 0);
  EXPECT_FALSE(test::Admissible(s, 1, edges, compressed));
  EXPECT_FALSE(test::Admissible(s, 1, edges, plane(-0.0002, -0.0006)));
  const test::TOwnPlane held = plane(-0.0016, 0.0008);
  ASSERT_LT(held.At(0), 0);
  EXPECT_TRUE(test::Admissible(s, 1, edges, held));
}

}  // namespace
}  // namespace korvalinjari

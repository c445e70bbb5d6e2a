// The whole calculation held to its recorded results, bit for bit: every capacity-curve point,
// section value, stiffness and resistance of every reference design (quick, the comparison
// structure, accurate), the shear resistance shown with its parts and each carrying section's
// resistances, the forces at a few edge-strain pairs after each run, the strain table the
// section keeps between runs and the notices, and the same for a few hundred walls drawn from a
// seeded generator. Each group of values is kept as a 64-bit hash of its bits in
// VivuzCalcChecksums.txt beside this file; a change of any result, even of its last bit, fails
// the group that holds it.
//
// After a deliberate change of the results the file is written anew with
//   KORV_TEST_SHARDS=0 KORV_WRITE_CHECKSUMS=<path of the file> ctest -R VivuzCalcChecksum
// and the difference reviewed like any other change.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Betoni.h"
#include "Exceptions.h"
#include "FrBetoni.h"
#include "ProductLists.h"
#include "ResultLists.h"
#include "VivuzCalc.h"
#include "VivuzCalcDesignFixture.h"
#include "VivuzKapJayk.h"
#include "VivuzMuut.h"

namespace korvalinjari {
namespace {

// FNV-1a over the bits of every value added, in order.
class TChecksum {
 public:
  void Add(uint64_t bits) {
    for (int i = 0; i < 8; ++i) {
      FHash ^= (bits >> (8 * i)) & 0xff;
      FHash *= 1099511628211ull;
    }
    ++FCount;
  }
  void Add(double v) { Add(std::bit_cast<uint64_t>(v)); }
  void Add(int32_t v) { Add(static_cast<uint64_t>(static_cast<uint32_t>(v))); }
  void Add(bool v) { Add(static_cast<uint64_t>(v)); }
  void Add(const std::string& s) {
    Add(static_cast<uint64_t>(s.size()));
    for (const char c : s)
      Add(static_cast<uint64_t>(static_cast<unsigned char>(c)));
  }
  void Add(const Double2Point& p) {
    Add(p.Xk);
    Add(p.Yk);
  }
  void Add(const TPileRec& p) {
    Add(p.Diameter);
    Add(p.Wall);
    Add(p.Area);
  }
  template <typename T, int Lo, int Hi>
  void Add(const OneBased<T, Lo, Hi>& a) {
    for (const T& v : a)
      Add(v);
  }
  // Several values in order.
  template <typename A, typename B, typename... T>
  void Add(const A& a, const B& b, const T&... rest) {
    Add(a);
    Add(b, rest...);
  }
  std::string Text() const {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%016llx %zu", static_cast<unsigned long long>(FHash),
                  FCount);
    return buffer;
  }

 private:
  uint64_t FHash = 14695981039346656037ull;
  std::size_t FCount = 0;
};

// The results the wall driver, the section runs and the element resistances write.
void AddResults(TChecksum& c) {
  const TDesignModel& m = DesignModel;
  c.Add(m.ResultsCurrent, m.WorkPileRecs, m.SystemWidth, m.SystemWidthAlongWall,
        m.SystemWidthAcrossWall, m.WallDepth, m.ResidualWallThickness, m.NominalTubeClass,
        m.TubeClass, m.NominalArea, m.NominalInertia, m.NominalModulus, m.LocalBucklingStrength);
  c.Add(m.SteelArea, m.SteelInertia, m.SteelModulus, m.SteelCentroidOffset, m.SteelEI, m.SteelEA,
        m.SteelInertiaPerMetre, m.SteelModulusPerMetre);
  c.Add(m.CompositeEccentricity, m.CompositeEI, m.CompositeEA, m.SteelContributionRatio[2],
        m.ZigZagCentroidOffset, m.ZigZagAreaPerMetre, m.ZigZagModulusPerMetre,
        m.ZigZagInertiaPerMetre, m.MomentAtZeroAxial, m.MomentCapacity);
  c.Add(m.CurveMaxAxialForce, m.CurveMaxMoment, m.CurveMinMoment, m.CompositeConcreteForce,
        m.CompositeSteelForce, m.CompositeBarForce, m.CompositeTubeForce, m.CompositeAxialForce,
        m.ZigZagAxisOffset);
  c.Add(m.MeridionalBucklingFactor, m.ShearBucklingFactor, m.PlasticShearResistance,
        m.Class4ShearResistance, m.FilledShearResistance, m.SteelAxialResistance,
        m.AxialBucklingResistance, m.ElasticMomentResistance, m.PlasticMomentResistance,
        m.BucklingMomentResistance);
}

// What a level carries and shows beside its curves: its shear resistance VRd as the check and
// the pages read it with each part it takes (the filled section, the reinforced concrete and
// the steel alone, the tube's own, the core's, the inner tube's), its axial resistance NRd as
// the check carries it (with the moments it takes there, and without a moment), and each
// carrying section's largest axial force and moment at zero axial force per face, with what
// the level says governs.
void AddResistances(TChecksum& c) {
  const TDesignModel& m = DesignModel;
  for (int32_t level = 1; level <= 2; ++level) {
    c.Add(GetLevelShearCapacity(level, m.FillType), FilledSectionShearResistance(level),
          m.ReinforcedConcreteShearResistance[level], m.SteelAloneShearResistance[level],
          m.TubeShearResistance[level], m.CoreShearResistance[level],
          InnerTubeShearResistance(level));
    c.Add(m.LevelAxialResistance[level], m.LevelAxialResistanceMinMoment[level],
          m.LevelAxialResistanceMaxMoment[level], m.LevelAxialResistanceWithoutMoment[level]);
    const TGovernedValues* governs[] = {&m.ReinforcedConcreteGoverns[level],
                                        &m.SteelAloneGoverns[level]};
    for (const TGovernedValues* g : governs)
      c.Add(g->N, g->M[1], g->M[2], g->V);
    for (int32_t section = FilledSection; section <= InnerTubeAloneSection; ++section)
      for (int32_t face = 1; face <= 2; ++face) {
        const TCapacityCurve& curve = CarryingSectionCurves[section][level][face];
        double N = 0, M = 0, My = 0;
        for (const TCapacityCurvePoint& p : curve)
          N = std::max(N, p.N);
        const int32_t found = InterpolateCurve(curve, 0.0, M, My);
        c.Add(static_cast<uint64_t>(curve.size()), N, found >= 0 ? M : 0.0, found >= 0);
      }
  }
}

// Every point of every capacity curve, in list order.
void AddCurves(TChecksum& c) {
  for (const auto& calc : CapacityCurveLists)
    for (const auto& pile : calc)
      for (const auto& level : pile)
        for (const TCapacityCurve& curve : level) {
          c.Add(static_cast<uint64_t>(curve.size()));
          for (const TCapacityCurvePoint& p : curve)
            c.Add(p.PointMode, p.N, p.Mx, p.My, p.EpsRigX, p.EpsLefX, p.EpsTopY, p.EpsBotY,
                  p.Angle);
        }
}

// What the section keeps for the next run: its strain table (the zig-zag reference axis comes
// from row 0, and rows a table does not write keep their values), the last integration and the
// search mode that CalcForcesAtEdgeStrains leaves set.
void AddSectionState(TChecksum& c) {
  TKapJayk& k = KapJaykInstance;
  for (int i = 0; i <= k.MuodArrayHi(); ++i) {
    const TMuodMuuPisteet r = k.GetMuodMuu(i);
    c.Add(r.FPur, r.FVet, r.FAngle, r.FKpl);
  }
  c.Add(k.CheckForcesAtEveryPoint(), k.Buckles(), k.NuK(), k.MuXk(), k.MuYk(), k.CalcAngle(),
        k.EpsLefX(), k.EpsRigX(), k.EpsTopY(), k.EpsBotY());
}

// N and M of the last loaded section at a few edge-strain pairs (per mille), as the result page
// asks for them: both levels, both faces, every single pile of the wall type.
void AddForces(TChecksum& c) {
  static const double pairs[][2] = {{-3.5, 10}, {-2, -2}, {-3.5, 0}, {-1, 2.5}, {0.5, 10}};
  const int piles = DesignModel.WallType == WallTypeZigZagWall ? 2 : 1;
  for (int pile = 1; pile <= piles; ++pile)
    for (int level = 1; level <= 2; ++level)
      for (int face = 1; face <= 2; ++face)
        for (const auto& p : pairs) {
          double N = 0, M = 0;
          CalcForcesAtEdgeStrains(pile, level, face, p[0], p[1], N, M);
          c.Add(N);
          c.Add(M);
        }
}

// The table of a run: group name to "hash count".
using TTable = std::map<std::string, std::string>;

class VivuzCalcChecksumTest : public test::TDesignFixture {
 protected:
  // One calculation and what it leaves, under the case's name.
  template <typename Run>
  void Record(const std::string& name, Run run) {
    Notices.clear();
    std::string failure;
    try {
      run();
    } catch (const std::exception& e) {
      failure = e.what();
    }
    TChecksum results, curves, state, resistances;
    results.Add(failure);
    for (const std::string& n : Notices)
      results.Add(n);
    AddResults(results);
    AddCurves(curves);
    AddSectionState(state);
    AddResistances(resistances);
    FTable[name + " results"] = results.Text();
    FTable[name + " resistances"] = resistances.Text();
    FTable[name + " curves"] = curves.Text();
    FTable[name + " state"] = state.Text();
  }
  void RecordForces(const std::string& name) {
    TChecksum forces;
    try {
      AddForces(forces);
    } catch (const std::exception& e) {
      forces.Add(std::string(e.what()));
    }
    FTable[name + " forces"] = forces.Text();
  }
  void Wall(const std::string& name, bool accurate) {
    Record(name, [&] {
      DesignModel.AccurateRun = accurate;
      const int32_t result = CalcWholeWallCapacity(test::ReferenceInsideCorrosion);
      DesignModel.AccurateRun = false;
      if (result != 0) throw std::runtime_error("result " + std::to_string(result));
    });
    RecordForces(name);
  }
  TTable FTable;
};

// A seeded generator of its own (splitmix64), the same on every platform.
class TRandom {
 public:
  explicit TRandom(uint64_t seed) : FState(seed) {}
  uint64_t Next() {
    uint64_t z = (FState += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  // One of the steps lo, lo + step, ... up to hi.
  double Step(double lo, double hi, double step) {
    return lo + step * Below(static_cast<int>((hi - lo) / step + 0.5) + 1);
  }

 private:
  uint64_t FState;
};

const TPileClass& RandomPile(TRandom& r) {
  const TPileList* list = (r.Below(3) == 0 ? VxPileLists[1] : VyPileLists[1]).get();
  if (list == nullptr || list->ListCount() == 0) throw std::runtime_error("no pile list");
  return *list->PileObjAt(r.Below(list->ListCount()));
}

// A new design with every input of the calculation drawn at random.
void LoadRandomWall(TRandom& r) {
  ResetDesignModel();
  TDesignModel& m = DesignModel;
  m.WallType = 1 + r.Below(3);
  m.LockType = 1 + r.Below(3);
  m.FillType = r.Below(5);
  m.PlasticMode = 1 + r.Below(2);
  static const double gammaM0[] = {1.0, 1.05, 1.1};
  static const double gammaM1[] = {1.1, 1.2, 1.25};
  static const double gammaC[] = {1.5, 1.35, 1.2};
  m.PartialFactorSet.GammaM0 = gammaM0[r.Below(3)];
  m.PartialFactorSet.GammaM1 = gammaM1[r.Below(3)];
  m.PartialFactorSet.GammaC = gammaC[r.Below(3)];
  m.PartialFactorSet.GammaS = r.Below(2) == 0 ? 1.15 : 1.0;
  const TPileClass& upper = RandomPile(r);
  // The lower level mostly keeps the upper level's pile, as walls usually do.
  const TPileClass& lower = r.Below(3) == 0 ? upper : RandomPile(r);
  m.PileRecs[1] = upper.PileRec();
  m.PileRecs[2] = lower.PileRec();
  m.SteelRecs[1] = upper.PileStrength();
  m.SteelRecs[2] = lower.PileStrength();
  m.SteelRecs[3] = m.SteelRecs[1];
  m.SheetAngle[1] = m.SheetAngle[2] = r.Step(0, 45, 5);
  for (int calc = 1; calc <= 2; ++calc) {
    m.SheetPileRecs[calc] = TSheetPileRec{};
    m.SheetPileRecs[calc].SysWidth = r.Step(0.4, 1.0, 0.1);
  }
  const bool corroded = r.Below(4) != 0;
  for (int level = 1; level <= 2; ++level) {
    m.CorrosionAllowances.Air[level] = corroded ? r.Step(0, 3, 0.5) : 0;
    m.CorrosionAllowances.Soil[level] = corroded ? r.Step(0, 3, 0.5) : 0;
    m.CorrosionAllowances.Inside[level][1] = 0;
    m.CorrosionAllowances.Inside[level][2] = corroded ? r.Step(0, 2, 0.5) : 0;
  }
  const TPileConcreteLista* concretes = ConcreteLists[1].get();
  if (concretes != nullptr && concretes->ListCount() > 0) {
    m.ConcreteRec = concretes->BetoniObjAt(r.Below(concretes->ListCount()))->BetoniRec;
    SetBetoniLujuusRec(m.DesignCode, m.ConcreteRec, 1,
                       GetMaterialPartialFactor(MaterialKindConcrete), 28, 1, m.FillConcreteValues);
  }
  m.CreepFactor = r.Step(0, 3, 0.5);
  m.DeadFactor = r.Step(0, 1, 0.25);
  ClearBarList(1);
  m.BarCount = 0;
  if (m.FillType == FillConcreteBars || m.FillType == FillConcreteBarsTube) {
    m.BarBundle = 1;
    m.LastBarBundle = 1;
    LayoutBars(true, 4 + 2 * r.Below(6), m.BarSizeRec, m.ConcreteCover, 1);
    SetBarSteel(m.BarSteelObj);
  }
  if (m.FillType == FillConcreteBarsTube && r.Below(4) != 0) {
    m.TubeRec = RandomPile(r).PileRec();
    m.SteelRecs[6] = m.SteelRecs[1];
  }
}

std::string ChecksumFile() {
  return std::string(KORV_SOURCE_DIR) + "/tests/calculation/VivuzCalcChecksums.txt";
}

TTable ReadTable(const std::string& path) {
  TTable table;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // "<case> <group> <hash> <count>": the case and group are the key.
    std::istringstream fields(line);
    std::string name, group, hash, count;
    fields >> name >> group >> hash >> count;
    table[name + " " + group] = hash + " " + count;
  }
  return table;
}

TEST_F(VivuzCalcChecksumTest, EveryResultAsRecorded) {
  // The state a section keeps between runs starts as the program starts it.
  TKapJayk& k = KapJaykInstance;
  for (int i = 0; i <= k.MuodArrayHi(); ++i)
    k.SetMuodMuu(i, k.GetDefMuodMuu(i));
  k.SetCheckForcesAtEveryPoint(false);

  for (const test::TReferenceDesign& d : test::ReferenceDesigns) {
    test::LoadReferenceDesign(d);
    const std::string name = d.Name;
    Wall(name + "/quick", false);
    Record(name + "/comparison", [] { CalcUserStructureCapacity(test::ReferenceInsideCorrosion); });
    Wall(name + "/accurate", true);
  }
  TRandom random(20240613);
  for (int i = 0; i < 240; ++i) {
    LoadRandomWall(random);
    // Every fourth wall also runs accurate, as a result page would after the quick run.
    const std::string name = "Random" + std::to_string(i);
    Wall(name + "/quick", false);
    if (i % 4 == 0) Wall(name + "/accurate", true);
  }

  if (const char* path = std::getenv("KORV_WRITE_CHECKSUMS")) {
    std::ofstream out(path);
    out << "# <case> <group> <FNV-1a hash of the bits> <values>, written by "
           "VivuzCalcChecksumTest\n";
    for (const auto& [key, value] : FTable)
      out << key << " " << value << "\n";
    GTEST_SKIP() << "written " << path;
  }
  const TTable expected = ReadTable(ChecksumFile());
  ASSERT_FALSE(expected.empty()) << ChecksumFile();
  int failed = 0;
  for (const auto& [key, value] : FTable) {
    const auto it = expected.find(key);
    if (it == expected.end()) {
      ADD_FAILURE() << key << ": not recorded";
      ++failed;
    } else if (it->second != value) {
      ADD_FAILURE() << key << ": " << value << ", recorded " << it->second;
      ++failed;
    }
    if (failed > 20) break;
  }
  EXPECT_EQ(FTable.size(), expected.size());
}

}  // namespace
}  // namespace korvalinjari

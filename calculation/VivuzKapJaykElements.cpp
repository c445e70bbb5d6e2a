// The combined pile section: the integration of its own materials, the bars, the pile tube and
// the inner tube in their rings, the concrete circle of the engine's base section with the
// concrete law inline, and the integrations it remembers.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "Checked.h"
#include "Exceptions.h"
#include "MathPack.h"
#include "ResultLists.h"
#include "VivuzKapJayk.h"

namespace korvalinjari {

namespace {

// SteelLineStress and SteelDesignStress over a run of elements of one face, with the line of
// fy and the line of the face's compressed elements taken once; with Plain both lines carry and
// have an elastic part. The branches follow the ring: its elements change between tension and
// compression, and between the elastic line and the plateau, only a few times in a turn.
template <bool Plain, bool WithModulus>
void SteelRunStresses(int first, int last, const TBaseKapasiteetti::TPlane& plane, const double* x,
                      const double* y, const TSteelLine& yield, double yieldCap,
                      const TSteelLine& comp, double compCap, double epsY, bool divide,
                      bool gammaOne, double gamma, double E, double* eps, double* stress,
                      double* modulus) {
  for (int k = first; k < last; ++k) {
    const double e = plane.At(x[k], y[k]);
    eps[k] = e;
    const bool compressed = e < 0;
    double s = 0;
    if constexpr (Plain)
      s = compressed ? SteelElasticPlasticStress(comp.F, comp.EpsP, e)
                     : SteelElasticPlasticStress(yield.F, yield.EpsP, e);
    else
      s = SteelLineStress(compressed ? comp : yield, e);
    if (std::fabs(e) > epsY || divide) {
      stress[k] = gammaOne ? s : s / gamma;
    } else {
      // The sign of s times the smaller of |s| and f / γ (a product with ±1, exact).
      const double m = std::min(std::fabs(s), compressed ? compCap : yieldCap);
      stress[k] = s >= 0.0 ? m : -m;
    }
    if constexpr (WithModulus) modulus[k] = e == 0 ? E : std::fabs(s / e);
  }
}

}  // namespace

template <bool Cap, bool WithModulus>
void TKapJayk::TubeStresses(const TTubeLaw& law, const TPlane& plane, TRing& ring) {
  TElementSet& set = ring.Set;
  const TSteelLaw& yield = law.Yield;
  const std::size_t runs = ring.FaceRuns.size() - 1;
  for (std::size_t i = 0; i < runs; ++i) {
    const int first = ring.FaceRuns[i], last = ring.FaceRuns[i + 1];
    // A compressed element of a tube that buckles follows the line of its face.
    const TSteelLaw& comp =
        Cap ? law.FaceLaw[static_cast<std::size_t>(ring.Face[static_cast<std::size_t>(first)] - 1)]
            : yield;
    const bool plain =
        yield.Line.Carries && yield.Line.EpsP > 0 && comp.Line.Carries && comp.Line.EpsP > 0;
    (plain ? SteelRunStresses<true, WithModulus>
           : SteelRunStresses<false, WithModulus>)(first, last, plane, set.X.data(), set.Y.data(),
                                                   yield.Line, yield.FOverGamma, comp.Line,
                                                   comp.FOverGamma, law.EpsY, law.AlwaysDivide,
                                                   law.GammaOne, law.Gamma, law.E, set.Eps.data(),
                                                   set.Stress.data(), set.Modulus.data());
  }
}

// ---- Integration ----------------------------------------------------------------------------

void TKapJayk::IntegrateBars() {
  FAsTanko = 0;
  FFuBars = 0;
  const TBarRecList& bars = BarList[1];
  if (bars.empty() || (FKapJaykMode == 0 && FJaykMode == 0)) return;
  TutkiSanomat();
  const TConcreteLaw& concrete = ConcreteLaw();
  const bool stiffness = SumsStiffness();
  TBarLaw law;
  bool haveLaw = false;
  for (const TBarRec& bar : bars) {
    const Double2Point P{bar.X / 1000, bar.Y / 1000};
    const double A = bar.Area / 1e6;
    if (!(A > 0)) continue;
    const double eps = EpsXYp(P);
    // The bar displaces the concrete it stands in.
    double sc = 0, ec = 0;
    if (stiffness)
      concrete.Eval<true>(eps, sc, ec);
    else
      concrete.Eval<false>(eps, sc, ec);
    SubtractCompressedArea(sc, A);
    SubtractElementForces(P, sc, A);
    if (stiffness) SubtractElementStiffness(P, ec, A);
    if (!haveLaw || law.Steel != bar.Steel) {
      law = MakeBarLaw(bar.Steel);
      haveLaw = true;
    }
    double ss = 0, es = 0;
    law.Eval<true>(eps, ss, es);
    switch (FKapJaykMode) {
      case 0:
        AddElementForces(P, ss, A);
        AddElementStiffness(P, es, A);
        break;
      case 1:
        AddElementForces(P, ss, A);
        break;
      case 2:
        AddElementStiffness(P, es, A);
        break;
      default:
        break;
    }
    FAsTanko += A;
    FFuBars += A * ss;
  }
}

void TKapJayk::IntegrateTube(int Section) {
  if (Section == 2) {
    FFuTubes = 0;
    if (FPile.Wall > 0 && !FTubeLeftOut)
      IntegrateRing(2, GetMatElemLkm(2), FPile);
    else
      FAsPile = 0;  // a tube without wall, or one left out, has no steel
  } else if (Section == 3) {
    // The inner tube adds to the pile tube's force.
    IntegrateRing(3, GetMatElemLkm(2), FTube);
  }
}

int TKapJayk::RingFace(double Theta) const {
  const int p = FPileId;
  const double lo = FCorrosionSector[CheckedSub(CheckedMul(2, p), 1)];
  const double hi = FCorrosionSector[CheckedMul(2, p)];
  // Pile 1's air arc may start below 0 and so also cover the end of the turn.
  if (p == 1 && Theta > ThreeHalfPi && lo < 0) return Theta >= lo + TwoPi ? 1 : 2;
  return lo < Theta && Theta < hi ? 1 : 2;
}

TKapJayk::TRing& TKapJayk::RingFor(int Section, int ElementCount, const TPileRec& Tube) {
  TRingKey key;
  key.Valid = true;
  key.Section = Section;
  key.Count = ElementCount;
  key.D = Tube.Diameter;
  key.t = Tube.Wall;
  if (Section == 2) {
    key.PileId = FPileId;
    key.CAir = FCorrosionOut[FLevel][1];
    key.CSoil = FCorrosionOut[FLevel][2];
    key.Lo = FCorrosionSector[CheckedSub(CheckedMul(2, FPileId), 1)];
    key.Hi = FCorrosionSector[CheckedMul(2, FPileId)];
  } else {
    key.Area = Tube.Area;
  }
  ++FRingUse;
  TRing* oldest = &FRings[0];
  for (TRing& r : FRings) {
    if (r.Key == key) {
      r.Used = FRingUse;
      return r;
    }
    if (r.Used < oldest->Used) oldest = &r;
  }
  TRing& ring = *oldest;
  ring.Key = {};

  // 4n annular sectors of the angle π/(2n), at the angles (k − ½)·Δθ from the x axis. The
  // outside corrosion of an element's face takes its outer radius back; the inside corrosion
  // is already in the wall. A face worn through carries no steel.
  const int count = CheckedMul(4, ElementCount);
  const double dTheta = Pi / (2 * ElementCount);
  const double D = Tube.Diameter, t = Tube.Wall;
  ring.Set.Clear();
  ring.Face.clear();
  ring.FaceRuns.clear();
  ring.Set.Reserve(count);
  ring.Face.reserve(static_cast<std::size_t>(count));
  ring.Set.StartGroup();
  double rho = 0, A = 0;
  if (Section == 3) {
    rho = AnnularSectorCentroid(D / 2, D / 2 - t, dTheta) / 1000;
    A = Tube.Area / 1e6 / count;
  }
  for (int k = 1; k <= count; ++k) {
    const double theta = (k - 0.5) * dTheta;
    int face = 1;
    if (Section == 2) {
      face = RingFace(theta);
      const double c = face == 1 ? key.CAir : key.CSoil;
      const double R = D / 2 - c;
      const double r = D / 2 - t;
      if (!(R > r)) continue;
      rho = AnnularSectorCentroid(R, r, dTheta) / 1000;
      A = AnnularSectorArea(R, r, dTheta) / 1e6;
    }
    if (!(A > 0)) continue;
    if (ring.Face.empty() || ring.Face.back() != face) ring.FaceRuns.push_back(ring.Set.Count());
    ring.Set.Add(rho * std::cos(theta), rho * std::sin(theta), A, k, 1);
    ring.Face.push_back(static_cast<int8_t>(face));
  }
  ring.FaceRuns.push_back(ring.Set.Count());
  ring.Set.Finish();
  ring.AreaSum = 0;
  for (const double a : ring.Set.Area)
    ring.AreaSum += a;
  // A ring with the same elements, or the same faces, as one already laid out shares its id.
  const auto same = []<class T>(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() &&
           std::memcmp(a.data(), b.data(), a.size() * sizeof(a.front())) == 0;
  };
  ring.Geometry = ++FRingIds;
  ring.Faces = ++FRingIds;
  for (const TRing& other : FRings) {
    if (&other == &ring || !other.Key.Valid) continue;
    if (same(other.Set.X, ring.Set.X) && same(other.Set.Y, ring.Set.Y) &&
        same(other.Set.Area, ring.Set.Area))
      ring.Geometry = other.Geometry;
    if (same(other.Face, ring.Face)) ring.Faces = other.Faces;
  }
  ring.Key = key;
  ring.Used = FRingUse;
  return ring;
}

void TKapJayk::IntegrateRing(int Section, int ElementCount, const TPileRec& Tube) {
  double& area = Section == 2 ? FAsPile : FAsTube;
  area = 0;
  if (FCalcId == 1 && Tube.FileId < 0) return;  // no product chosen
  if (ElementCount <= 0) return;
  TutkiSanomat();
  TRing& ring = RingFor(Section, ElementCount, Tube);
  TElementSet& set = ring.Set;
  const int n = set.Count();
  if (n == 0) return;
  // The law that the signature of this plane made, or made now.
  const TTubeLaw law = FUseSignatureLaws ? FSignatureLaws[Section - 2] : MakeTubeLaw(Section);
  double* stress = set.Stress.data();
  double* modulus = set.Modulus.data();
  unsigned parts = 0;
  switch (FKapJaykMode) {
    case 0:
      parts = spForces | spStiffness;
      break;
    case 1:
      parts = spForces;
      break;
    case 2:
      parts = spStiffness;
      break;
    default:
      break;
  }
  const bool withModulus = parts & spStiffness;
  if (!law.Unit && law.Steel) {
    const TPlane plane = CurrentPlane();
    if (law.BucklingCap)
      withModulus ? TubeStresses<true, true>(law, plane, ring)
                  : TubeStresses<true, false>(law, plane, ring);
    else
      withModulus ? TubeStresses<false, true>(law, plane, ring)
                  : TubeStresses<false, false>(law, plane, ring);
  } else {
    ElementStrains(set);
    const double* eps = set.Eps.data();
    const int8_t* face = ring.Face.data();
    for (int k = 0; k < n; ++k)
      if (withModulus)
        law.Eval<true>(face[k], eps[k], stress[k], modulus[k]);
      else
        law.Eval<false>(face[k], eps[k], stress[k], modulus[k]);
  }
  // The inner tube's steel displaces the concrete it stands in, as a bar does.
  if (Section == 3 && DisplacesConcrete()) {
    const TConcreteLaw& concrete = ConcreteLaw();
    const bool stiffness = SumsStiffness();
    const double* eps = set.Eps.data();
    const double* a = set.Area.data();
    for (int k = 0; k < n; ++k) {
      const Double2Point P{set.X[static_cast<std::size_t>(k)], set.Y[static_cast<std::size_t>(k)]};
      double sc = 0, ec = 0;
      if (stiffness)
        concrete.Eval<true>(eps[k], sc, ec);
      else
        concrete.Eval<false>(eps[k], sc, ec);
      SubtractCompressedArea(sc, a[k]);
      SubtractElementForces(P, sc, a[k]);
      if (stiffness) SubtractElementStiffness(P, ec, a[k]);
    }
  }
  // The tube's force goes into the sums and into the force of the tubes, element by element.
  if (parts & spForces) {
    SumElements(set, parts, false, &FFuTubes);
  } else {
    SumElements(set, parts);
    const double* a = set.Area.data();
    double fu = FFuTubes;
    for (int k = 0; k < n; ++k)
      fu += a[k] * stress[k];
    FFuTubes = fu;
  }
  area = ring.AreaSum;
}

void TKapJayk::IntegrateConcrete() {
  FEIyConcrete = FEIxConcrete = 0;
  if (GetMatElemLkm(0) <= 0) return;
  TElementSet& set = BaseElements();
  const int n = set.Count();
  if (n == 0) return;
  ElementStrains(set);
  const TConcreteLaw& law = ConcreteLaw();
  const bool stiffness = SumsStiffness();
  const double* eps = set.Eps.data();
  double* stress = set.Stress.data();
  double* modulus = set.Modulus.data();
  int32_t* active = set.Active.data();
  int count = 0;
  long reuses = 0;
  bool nonNegative = true, positive = true;
  ForEachGroup(set, [&](int first, int last) {
    for (int k = first; k < last; ++k) {
      const double e = eps[k];
      // An element and its mirror across the y axis come two apart in a ring; under a plane
      // with the same strain at both they have the same values (the law is a function of the
      // strain alone).
      if (k >= 2 && e == eps[k - 2]) {
        stress[k] = stress[k - 2];
        modulus[k] = modulus[k - 2];
        ++reuses;
      } else if (stiffness) {
        law.Eval<true>(e, stress[k], modulus[k]);
      } else {
        law.Eval<false>(e, stress[k], modulus[k]);
      }
      // Concrete without stress (in tension) and without modulus adds nothing to any sum.
      if (stress[k] != 0 || (stiffness && modulus[k] != 0)) {
        active[count++] = k;
        nonNegative = nonNegative && stress[k] >= 0;
        positive = positive && stress[k] > 0;
      }
    }
  });
  FConcreteReuses += reuses;
  set.ActiveCount = count;
  // No service-state stiffness: the section's service modulus is 0.
  SumElements(set, spActive | spCompressedArea | spForces | (stiffness ? spStiffness : 0u) |
                       (nonNegative ? spNonNegative : 0u) | (positive ? spPositive : 0u));
  FEIyConcrete = FEIeya;
  FEIxConcrete = FEIexa;
}

// ---- Remembered integrations --------------------------------------------------------------

namespace {

void Put(std::vector<uint64_t>& sig, double v) {
  sig.push_back(std::bit_cast<uint64_t>(v));
}
void Put(std::vector<uint64_t>& sig, int64_t v) {
  sig.push_back(static_cast<uint64_t>(v));
}
void Put(std::vector<uint64_t>& sig, bool v) {
  sig.push_back(v ? 1 : 0);
}
// Several values in order; every one must match one of the overloads above exactly.
template <typename A, typename B, typename... T>
void Put(std::vector<uint64_t>& sig, const A& a, const B& b, const T&... rest) {
  Put(sig, a);
  Put(sig, b, rest...);
}

}  // namespace

void TKapJayk::AppendLaw(std::vector<uint64_t>& Sig, const TConcreteLaw& Law) {
  const TBetoniCurve& c = Law.Curve;
  Put(Sig, Law.Unit, Law.Carries, Law.GammaC, Law.Cap, Law.KutC1, Law.Alfa, Law.CreepDivisor,
      Law.ModulusAtZero, c.Fibre, c.Plain, c.Fck, c.KutC1, c.Exponent, c.Decay, c.Tension,
      c.TensionRatio, c.FibreFc, c.FibreE0c, c.FibreFt, c.FibreE0t, c.FibreN, Law.CappedFrom,
      Law.CappedStrain, Law.AlfaCap, Law.ZeroUnlessCompressed);
}

void TKapJayk::AppendLaw(std::vector<uint64_t>& Sig, const TSteelLaw& Law) {
  Put(Sig, Law.Line.Carries, Law.Line.F, Law.Line.EpsP, Law.FOverGamma);
}

void TKapJayk::AppendLaw(std::vector<uint64_t>& Sig, const TTubeLaw& Law) {
  Put(Sig, Law.Unit, Law.Steel, Law.BucklingCap, Law.AlwaysDivide, Law.GammaOne, Law.E, Law.EpsY,
      Law.Gamma);
  AppendLaw(Sig, Law.Yield);
  AppendLaw(Sig, Law.FaceLaw[0]);
  AppendLaw(Sig, Law.FaceLaw[1]);
}

// Everything the integration of IntegrateBaseSection and IntegrateSection reads besides the
// plane, in the order of their branches: the engine's section and element counts, the modes,
// the concrete law, the bars with their laws, and each tube with its law and its ring (the ring
// by the ids of its elements and, where the law tells the faces apart, of their faces).
bool TKapJayk::IntegrationSignature(std::vector<uint64_t>& Sig) {
  Sig.clear();
  const int sections = FMatSecLkm;
  Put(Sig, int64_t{FCalcType}, int64_t{sections});
  for (int i = 0; i <= sections; ++i)
    Put(Sig, int64_t{GetMatElemLkm(i)});
  Put(Sig, int64_t{FSectionType}, int64_t{FAddConcreteForce}, int64_t{FKapJaykMode},
      int64_t{FJaykMode}, FCalcId == 1, FBeX, FHeY, FYMin, FSeinaVahvuus, FBasePointX, FBasePointY);
  if (FAddConcreteForce == 1) {
    // Another calculation type or section goes through the element hooks.
    if (!(FCalcType == 0 && FSectionType == 2)) return false;
    if (GetMatElemLkm(0) > 0) AppendLaw(Sig, ConcreteLaw());
  }
  for (int i = 1; i <= sections; ++i) {
    if (GetMatElemLkm(i) <= 0) continue;
    if (i == 1) {
      const TBarRecList& bars = BarList[1];
      Put(Sig, int64_t(bars.size()));
      if (bars.empty() || (FKapJaykMode == 0 && FJaykMode == 0)) continue;
      AppendLaw(Sig, ConcreteLaw());
      const TTerasMaterClass* steel = nullptr;
      for (std::size_t b = 0; b < bars.size(); ++b) {
        const TBarRec& bar = bars[b];
        Put(Sig, bar.X, bar.Y, bar.Area);
        if (b == 0 || bar.Steel != steel) {
          steel = bar.Steel;
          const TBarLaw law = MakeBarLaw(steel);
          Put(Sig, law.Unit, law.Carries, law.E, law.EpsY, law.GammaS);
          AppendLaw(Sig, law.Law);
        }
      }
    } else if (i == 2 || i == 3) {
      const TPileRec& tube = i == 2 ? FPile : FTube;
      const int count = GetMatElemLkm(2);
      if (i == 2) {
        const bool carries = tube.Wall > 0 && !FTubeLeftOut;
        Put(Sig, carries);
        if (!carries) continue;
      }
      Put(Sig, FCalcId == 1 && tube.FileId < 0);
      if (FCalcId == 1 && tube.FileId < 0) continue;
      if (count <= 0) continue;
      const TRing& ring = RingFor(i, count, tube);
      const TTubeLaw& law = FSignatureLaws[i - 2] = MakeTubeLaw(i);
      Put(Sig, int64_t{ring.Geometry});
      AppendLaw(Sig, law);
      // The faces matter only where the compressed elements of the faces follow two lines.
      const TSteelLaw& a = law.FaceLaw[0];
      const TSteelLaw& b = law.FaceLaw[1];
      const bool twoLines =
          law.BucklingCap &&
          !(std::bit_cast<uint64_t>(a.Line.F) == std::bit_cast<uint64_t>(b.Line.F) &&
            std::bit_cast<uint64_t>(a.Line.EpsP) == std::bit_cast<uint64_t>(b.Line.EpsP) &&
            std::bit_cast<uint64_t>(a.FOverGamma) == std::bit_cast<uint64_t>(b.FOverGamma) &&
            a.Line.Carries == b.Line.Carries);
      Put(Sig, twoLines ? int64_t{ring.Faces} : int64_t{0});
      if (i == 3 && DisplacesConcrete()) AppendLaw(Sig, ConcreteLaw());
    }
  }
  return true;
}

bool TKapJayk::RecallIntegration() {
  FKeep = nullptr;
  FSignatureLawsFresh = false;
  try {
    if (!IntegrationSignature(FSignature)) return false;
  } catch (const Exception&) {
    // The integration meets the same fault at the same place.
    return false;
  }
  // The signature's slot: the same values, or a new id in the slot used longest ago.
  ++FSignatureUse;
  // Slots hold different values, so the slot found last, when it matches, is the only one.
  TSignatureSlot* slot = nullptr;
  if (TSignatureSlot& last = FSignatures[FLastSlot]; last.Id != 0 && last.Values == FSignature) {
    slot = &last;
  } else {
    TSignatureSlot* oldest = &FSignatures[0];
    for (TSignatureSlot& s : FSignatures) {
      if (s.Id != 0 && s.Values == FSignature) {
        slot = &s;
        break;
      }
      if (s.Used < oldest->Used) oldest = &s;
    }
    if (slot == nullptr) {
      slot = oldest;
      slot->Id = ++FSignatureIds;
      slot->Values = FSignature;
    }
    FLastSlot = static_cast<std::size_t>(slot - FSignatures.data());
  }
  slot->Used = FSignatureUse;
  if (FRemembered.empty()) FRemembered.resize(RememberedPlanes);

  const uint64_t L = std::bit_cast<uint64_t>(FEpsLefX), R = std::bit_cast<uint64_t>(FEpsRigX);
  const uint64_t T = std::bit_cast<uint64_t>(FEpsTopY), B = std::bit_cast<uint64_t>(FEpsBotY);
  uint64_t h = static_cast<uint64_t>(slot->Id) * 0x9e3779b97f4a7c15ull;
  for (const uint64_t v : {L, R, T, B})
    h = (h ^ v) * 0xbf58476d1ce4e5b9ull;
  h ^= h >> 31;
  // Four places per plane: a run of a few hundred planes seldom finds all four taken.
  const std::size_t first = h & (RememberedPlanes - 1) & ~std::size_t{3};
  FWritesConcrete = FAddConcreteForce == 1;
  FWritesPile = FMatSecLkm >= 2 && GetMatElemLkm(2) > 0;
  FWritesTube = FMatSecLkm >= 3 && GetMatElemLkm(3) > 0;
  for (std::size_t i = first; i < first + 4; ++i) {
    const TRemembered& r = FRemembered[i];
    if (r.Signature == slot->Id && r.L == L && r.R == R && r.T == T && r.B == B) {
      TSums sums = r.Sums;
      if (!FWritesConcrete) {
        sums.EIyConcrete = FEIyConcrete;
        sums.EIxConcrete = FEIxConcrete;
      }
      RestoreSums(sums);
      FAsTanko = r.AsTanko;
      FFuBars = r.FuBars;
      if (FWritesPile) {
        FAsPile = r.AsPile;
        FFuTubes = r.FuTubes;
      }
      if (FWritesTube) FAsTube = r.AsTube;
      ++FRecalled;
      return true;
    }
  }
  // An empty place, else the places of the set in turn.
  std::size_t place = first + (static_cast<std::size_t>(FIntegrations) & 3);
  for (std::size_t i = first; i < first + 4; ++i)
    if (FRemembered[i].Signature == 0) {
      place = i;
      break;
    }
  TRemembered& keep = FRemembered[place];
  keep.Signature = 0;
  keep.L = L;
  keep.R = R;
  keep.T = T;
  keep.B = B;
  FKeep = &keep;
  FKeepId = slot->Id;
  // The integration that follows at once takes the tube laws of the signature.
  FSignatureLawsFresh = true;
  return false;
}

void TKapJayk::ForgetIntegrations() {
  for (TRemembered& r : FRemembered)
    r.Signature = 0;
  for (TSignatureSlot& s : FSignatures)
    s.Id = 0;
  // The memory starts again as at the program's start: the planes of the runs that follow
  // take the places they would take then, whatever ran before.
  FSignatureIds = 0;
  FKeep = nullptr;
}

void TKapJayk::KeepIntegration() {
  FUseSignatureLaws = false;
  if (FKeep == nullptr) return;
  TRemembered& r = *FKeep;
  FKeep = nullptr;
  r.Sums = SaveSums();
  r.AsTanko = FAsTanko;
  r.FuBars = FFuBars;
  r.AsPile = FAsPile;
  r.AsTube = FAsTube;
  r.FuTubes = FFuTubes;
  r.Signature = FKeepId;
}

}  // namespace korvalinjari

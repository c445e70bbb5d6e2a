// The combined pile section: one tubular pile of the wall as the section engine integrates it.
// The steel tube carries an outside corrosion that differs between the face against air and the
// face against soil; inside it lie the fill concrete, the reinforcing bars of BarList and the
// inner tube. The section supplies the stress and secant modulus of every element under the
// Eurocode material laws and partial factors, integrates its own material sections (bars, pile
// tube, inner tube) and writes every point of a capacity curve into the capacity-curve lists.
//
// The runs load the one instance, KapJaykInstance, from the design model for a calculation and
// level, and compute from it the section values of the corroded tube, the stiffness and the
// compression resistance of the filled section, the capacity curves of one pile, the combined
// curve of a zig-zag wall unit and the forces at given edge strains. The strain tables choose
// and fill the engine's table of ultimate strain planes, and during an accurate calculation of a
// steel-only section build it from searched points of the interaction curve.
//
// Units inside the object: pile records in mm and mm²; the engine's geometry in m and m²;
// strains plain numbers, negative in compression; stresses in MPa and forces in MN, both
// positive in compression; moments in MNm. Per-metre results are 1000 times the engine's values
// divided by SystemWidthAlongWall of the calculation (kN/m, kNm/m).
//
// Index conventions: level 1 upper, 2 lower; face 1 the outside against air, 2 against soil;
// calculation 1 the designed wall, 2 the comparison structure; pile id 1 the pile, 2 the second
// pile of a zig-zag unit, 3 the combined zig-zag curve. An index outside its range raises
// ERangeError.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "BaseKapa.h"
#include "Betoni.h"
#include "Checked.h"
#include "PileDat.h"
#include "ResultLists.h"
#include "Teras.h"
#include "VivuzMuut.h"

namespace korvalinjari {

class TKapJayk : public TBaseKapasiteetti {
 public:
  TKapJayk();

  // ---- Properties ----------------------------------------------------------------------------
  // The pile; also sizes the engine's circular base section (D and the wall in m, no chamfer).
  void SetPile(const TPileRec& Value);
  const TPileRec& Pile() const { return FPile; }
  void SetTube(const TPileRec& Value);
  const TPileRec& Tube() const { return FTube; }
  double WallAngle() const { return FWallAngle; }
  // Degrees. Sets the air-side arcs of both piles of a zig-zag unit.
  void SetWallAngle(double Value);
  const TBetoniLujuusRec& Betoni() const { return FBetoni; }
  void SetBetoni(const TBetoniLujuusRec& Value);

  int CalcId() const { return FCalcId; }
  void SetCalcId(int v) { Change(FCalcId, v); }
  int PileId() const { return FPileId; }
  void SetPileId(int v) { Change(FPileId, v); }
  int GraphId() const { return FGraphId; }
  void SetGraphId(int v) { FGraphId = v; }
  int Level() const { return FLevel; }
  void SetLevel(int v) { Change(FLevel, v); }
  int Buckles() const { return FBuckles; }
  void SetBuckles(int v) { Change(FBuckles, v); }
  int NoteBuckling() const { return FNoteBuckling; }
  void SetNoteBuckling(int v) { Change(FNoteBuckling, v); }
  int AddConcreteForce() const { return FAddConcreteForce; }
  void SetAddConcreteForce(int v) { Change(FAddConcreteForce, v); }
  // The pile tube left out of the section: it adds no elements (its sums are 0) and sets no
  // strain limit, so that a filled pile with bars works as the reinforced concrete alone.
  bool TubeLeftOut() const { return FTubeLeftOut; }
  void SetTubeLeftOut(bool v) { Change(FTubeLeftOut, v); }
  // The steel of a filled pile alone: its strain tables are those of a steel-only section, and a
  // face of the tube worn through limits nothing (there is no steel of it left to buckle).
  bool SteelAlone() const { return FSteelAlone; }
  void SetSteelAlone(bool v) { FSteelAlone = v; }
  // The faces of the tube that the steel alone leaves out as if they were worn through, a mask:
  // 1 the face against air, 2 the face against soil, 3 both; 0 none.
  int SteelAloneLeftOutFace() const { return FSteelAloneLeftOutFace; }
  void SetSteelAloneLeftOutFace(int v) { FSteelAloneLeftOutFace = v; }
  int KapJaykMode() const { return FKapJaykMode; }
  void SetKapJaykMode(int v) { Change(FKapJaykMode, v); }
  int JaykMode() const { return FJaykMode; }
  void SetJaykMode(int v) { Change(FJaykMode, v); }
  int SafetyMode() const { return FSafetyMode; }
  void SetSafetyMode(int v) { Change(FSafetyMode, v); }
  double VirumaLuku() const { return FVirumaLuku; }
  void SetVirumaLuku(double v) { Change(FVirumaLuku, v); }
  double KuorPitOs() const { return FKuorPitOs; }
  void SetKuorPitOs(double v) { Change(FKuorPitOs, v); }
  int WindowMode() const { return FWindowMode; }
  void SetWindowMode(int v) { FWindowMode = v; }
  double AsTanko() const { return FAsTanko; }
  double AsPile() const { return FAsPile; }
  double AsTube() const { return FAsTube; }
  // Forces of the bars, and of the pile tube and the inner tube together, in the last
  // integration (MN).
  double FuBars() const { return FFuBars; }
  double FuTubes() const { return FFuTubes; }
  // The current point of a zig-zag curve: edge strains, N (kN/m) and M (kNm/m).
  double AktPurZigZag() const { return FAktPur; }
  double AktVetoZigZag() const { return FAktVeto; }
  double NuZigZag() const { return FNuZigZag; }
  double MuZigZag() const { return FMuZigZag; }

  double GetCorrosionOut(int aLevel, int aPintaId) const;
  void SetCorrosionOut(int aLevel, int aPintaId, double Value);
  double GetBucklingTension(int PintaId) const;
  void SetBucklingTension(int PintaId, double Value);
  double GetEpsSyk(int Index) const;
  void SetEpsSyk(int Index, double Value);
  // 1.0 unless the partial factors apply (SafetyMode 1 with KapJaykMode 1): then [0] γc,
  // [1] γs, [2] γM0, [3] γM1, and 1.0 above 3.
  double GetVarmKer(int Index) const;
  void SetVarmKer(int Index, double Value);
  double GetCorrosionSector(int Index) const { return FCorrosionSector[Index]; }

  // ---- Element laws: stress (compression positive) and secant modulus at a strain ----------
  void GetConcreteValues(double Eps, double& Stress, double& Modulus);
  // The stress alone, as the element loops of a run that sums no stiffness take it.
  double GetConcreteStress(double Eps);
  // A bar without a steel grade carries nothing.
  void GetBarValues(const TTerasMaterClass* Steel, double Eps, double& Stress, double& Modulus);
  // Section 2 the pile tube, 3 the inner tube; Face 1 or 2 (the face's buckling strength).
  void GetTubeValues(int Section, int Face, double Eps, double& Stress, double& Modulus);
  // The partial factor of the pile tube: γM1 while local buckling governs, else γM0.
  double GetTubeSafetyFactor(double Eps) const;

  // ---- Integration of the section's own materials -------------------------------------------
  void IntegrateBars();
  void IntegrateTube(int Section);
  void IntegrateRing(int Section, int ElementCount, const TPileRec& Tube);
  // The face (1 air, 2 soil) of a ring element at angle θ of the current pile.
  int RingFace(double Theta) const;

  // ---- Overrides of the engine --------------------------------------------------------------
  void PaivitaKentat() override {}
  void PaivitaMinMaks() override {}
  using TBaseKapasiteetti::HaeElementtiSuureet;
  void HaeElementtiSuureet(int SecNo, int I, int J, double Eps, double& Stress,
                           double& Modulus) override;
  void HaeElementtiSuureet(int SecNo, double& Stress, double X, double Y, double Eps,
                           double& Modulus) override;
  void CurveStart() override;
  void CurvePointReady() override;
  void CurveEnd() override {}
  void IntegrateBaseSection(int CalcType) override;
  void IntegrateSection(int CalcType, int SecNo) override;
  void AlustaLaskenta() override;
  void TutkiSanomat() override;
  // The largest-moment search meets a given axial force to 0.5 kN per pile, as it meets zero
  // axial force: its strain steps cannot come closer for a pile section.
  double AxialForceScale(double /*Nu*/) const override { return 1000; }
  virtual void AsetaPuristuma(double /*Pur*/) {}

  // ---- Zig-zag unit (the runs) --------------------------------------------------------------
  // Edge strains of one pile (mode 1 pile 1, 2 pile 2) of a zig-zag unit whose plane is linear
  // across the unit: face 1 has εc at the top of pile 1 and εt at the bottom of pile 2, face 2
  // the other way round.
  TOhjausPisteet ZigZagPileStrains(int Face, int Mode, double EpsC, double EpsT) const;
  void SetZigZagGeometry(double y1, double y2, double y3, double y4);
  void SetZigZagOffsets(double d1, double d2) {
    FZigZagD1 = d1;
    FZigZagD2 = d2;
  }
  // The unit's reference axis, for the current calculation and level: the mean of the two
  // piles' resultants (m, pile 1 at +h and pile 2 at −h across the wall line) under the uniform
  // compression of the strain table's first row. Keeps the piles' offsets from it for the
  // points and returns it.
  double ZigZagReferenceAxis(double h);
  // ZigZagReferenceAxis, kept in ZigZagAxisOffset of the current calculation and level.
  void CalcZigZagCentroid(double h);
  // Integrates both piles of the unit for one plane: NuZigZag (kN/m) and MuZigZag (kNm/m) about
  // the reference axis, and the edge strains each pile took.
  void ZigZagUnitForces(int Face, double EpsC, double EpsT, TOhjausPisteet& Pile1,
                        TOhjausPisteet& Pile2);
  // ZigZagUnitForces, appended as a point to the curve of pile id 3; updates the extremes of
  // that curve.
  void CalcZigZagPoint(int Face, double EpsC, double EpsT);
  void SetAktZigZag(double Pur, double Veto) {
    FAktPur = Pur;
    FAktVeto = Veto;
  }

  // Running counts for the benchmarks: strain planes integrated, planes whose integration was
  // taken back from an equal one, and concrete elements that took their values from the
  // element mirrored across the plane's axis.
  long Integrations() const { return FIntegrations; }
  long RecalledIntegrations() const { return FRecalled; }
  long ConcreteReuses() const { return FConcreteReuses; }
  // Forgets every remembered integration (the next runs integrate every plane once more).
  void ForgetIntegrations();

 protected:
  // Integrations are remembered by their plane and everything else they read (the signature):
  // an integration whose plane and signature are those of one remembered gives its sums again,
  // bit for bit, without the elements being integrated. The levels of a wall with the same
  // pile, and the second pile of a zig-zag unit that is the first one's mirror, integrate the
  // same planes.
  bool RecallIntegration() override;
  void KeepIntegration() override;

 private:
  // A change of what the element laws give: the next plane of a search is integrated afresh,
  // and no element takes the values remembered under the old laws.
  void LawsChanged() {
    InvalidatePlane();
    FConcreteMemo[0].Valid = FConcreteMemo[1].Valid = false;
  }
  template <typename T>
  void Change(T& field, T v) {
    if (field != v) LawsChanged();
    field = v;
  }

  // The concrete law with the grade's and the section's constants, made again when one of its
  // inputs changes. The modulus is formed only where a sum reads it.
  struct TConcreteLaw {
    bool Unit = false;    // both modes 0: unit stress and modulus
    bool Carries = true;  // the fill concrete carries force
    double GammaC = 1;
    double Cap = 0;  // Fck / γc, the design strength below the strain of the peak stress
    double KutC1 = 0;
    double Alfa = 1;          // αcc of kind 0 × αcc of kind 1
    double CreepDivisor = 1;  // 1 + φψ
    // The secant modulus where the strain is 0: the curve's secant at the smallest compression
    // it gives a stress for, reduced for creep, so that the stiffness of a section whose strain
    // limit falls to nothing (a face worn through) is the limit of the secant, without a step.
    double ModulusAtZero = 0;
    // The grade's curve, taken without tension down to the strain −0.02.
    TBetoniCurve Curve;
    // Where the curve's rising branch surely lies above the design strength: from this
    // |ε| / KutC1 up to the peak the stress is the capped one, Alfa · Cap (1e300: nowhere);
    // CappedStrain is a compression |ε| from which that holds.
    double CappedFrom = 1e300;
    double CappedStrain = 1e300;
    double AlfaCap = 0;
    // A plain concrete without tension, with positive factors: every strain that is not a
    // compression beyond 1e-7 gives the stress +0.
    bool ZeroUnlessCompressed = false;
    template <bool WithModulus>
    void Eval(double Eps, double& Stress, double& Modulus) const;
  };
  // One line of the steel law with its design strength f / γ.
  struct TSteelLaw {
    TSteelLine Line;
    double FOverGamma = 0;
  };
  // The steel law of a tube section with its constants for the current state: the line of fy
  // and, while local buckling caps it, the line of each face's compressed elements.
  struct TTubeLaw {
    bool Unit = false;
    bool Steel = false;  // there is a steel record to evaluate
    bool BucklingCap = false;
    bool AlwaysDivide = false;
    bool GammaOne = true;  // γ is 1: the stress divides by nothing
    double E = 0;
    double EpsY = 0;
    double Gamma = 1;
    TSteelLaw Yield;
    std::array<TSteelLaw, 2> FaceLaw;  // faces 1 and 2
    template <bool WithModulus>
    void Eval(int Face, double Eps, double& Stress, double& Modulus) const;
  };
  struct TBarLaw {
    const TTerasMaterClass* Steel = nullptr;
    bool Unit = false;
    bool Carries = false;
    double E = 0;
    double EpsY = 0;
    double GammaS = 1;
    TSteelLaw Law;
    template <bool WithModulus>
    void Eval(double Eps, double& Stress, double& Modulus) const;
  };
  // A ring of tube elements laid out for one tube, element count and (pile tube) corrosion and
  // pile of the unit.
  struct TRingKey {
    bool Valid = false;
    int Section = 0, Count = 0, PileId = 0;
    double D = 0, t = 0, Area = 0, CAir = 0, CSoil = 0, Lo = 0, Hi = 0;
    bool operator==(const TRingKey&) const = default;
  };
  struct TRing {
    TRingKey Key;
    TElementSet Set;
    std::vector<int8_t> Face;
    // The elements in runs of one face: the first element of every run, then the count.
    std::vector<int32_t> FaceRuns;
    double AreaSum = 0;  // the areas of the elements added in their order
    long Used = 0;       // when the ring was last asked for
    // Rings of one geometry id hold the same elements (positions and areas) bit for bit, and
    // rings of one faces id the same faces of their elements.
    long Geometry = 0;
    long Faces = 0;
  };
  static constexpr int RingPoolSize = 8;

  // The line of strength f on the elastic line of modulus E, with its design strength f / γ.
  static TSteelLaw SteelLaw(double f, double E, double Gamma);
  // The design stress of a steel element at stress s: beyond the yield strain the stress over
  // γ, within it the stress capped at the design strength.
  static double SteelDesignStress(double s, double Eps, double EpsY, bool AlwaysDivide,
                                  bool GammaOne, double Gamma, double FOverGamma);
  TConcreteLaw MakeConcreteLaw() const;
  static void SetCappedFrom(TConcreteLaw& law);
  const TConcreteLaw& ConcreteLaw();
  TTubeLaw MakeTubeLaw(int Section) const;
  TBarLaw MakeBarLaw(const TTerasMaterClass* Steel) const;
  TRing& RingFor(int Section, int ElementCount, const TPileRec& Tube);
  // The concrete circle of the base section, with the law inline.
  void IntegrateConcrete();
  // The strains and the stresses (and moduli) of a ring's elements under the current plane for
  // a steel law: Eval element by element with the lines of each face chosen once.
  template <bool Cap, bool WithModulus>
  static void TubeStresses(const TTubeLaw& law, const TPlane& plane, TRing& ring);
  // Whether the section sums read the stiffness: not in a capacity run (KapJaykMode 1), whose
  // elements add forces only.
  bool SumsStiffness() const { return FKapJaykMode != 1; }
  // Whether the concrete circle is integrated, so that the steel standing in it (the inner
  // tube) takes its concrete out again.
  bool DisplacesConcrete() const { return FAddConcreteForce == 1 && GetMatElemLkm(0) > 0; }
  // The per-metre value of an engine force or moment.
  double PerMetre(double Value) const;

  int FWindowMode = 0;
  int FKapJaykMode = 0;
  int FJaykMode = 0;
  int FCalcId = 1;
  int FPileId = 1;
  int FGraphId = 1;
  int FLevel = 0;
  int FSafetyMode = 1;
  TBetoniLujuusRec FBetoni;
  int FAddConcreteForce = 1;
  bool FTubeLeftOut = false;
  bool FSteelAlone = false;
  int FSteelAloneLeftOutFace = 0;
  OneBased<double, 2, 3> FEpsSyk;
  OneBased<double, 0, 1> FAlfaCc;
  OneBased<OneBased<double, 1, 2>, 1, 2> FCorrosionOut;
  OneBased<double, 1, 4> FCorrosionSector;
  OneBased<double, 1, 2> FBucklingTension;
  double FAktPur = 0, FAktVeto = 0;
  double FNuZigZag = 0, FMuZigZag = 0;
  TPileRec FPile;
  TPileRec FTube;
  double FWallAngle = 0;
  double FAsTanko = 0, FAsPile = 0, FAsTube = 0;
  double FFuBars = 0, FFuTubes = 0;
  double FVirumaLuku = 0;
  double FKuorPitOs = 1.0;
  OneBased<double, 0, 3> FVarmKer;
  int FNoteBuckling = 1;
  int FBuckles = 0;

  // Zig-zag unit: edges of the two piles across the unit (m) and the offsets of their
  // resultants from the unit's reference axis.
  double FZigZagY1 = 0, FZigZagY2 = 0, FZigZagY3 = 0, FZigZagY4 = 0;
  double FZigZagD1 = 0, FZigZagD2 = 0;

  // Working state of the integration: the concrete law of the current inputs and the last two
  // element evaluations (an element and its mirror across the axis share their strain).
  bool FConcreteLawValid = false;
  TConcreteLaw FConcreteLaw;
  struct TConcreteMemo {
    double Eps = 0, Stress = 0, Modulus = 0;
    bool Valid = false;
  };
  TConcreteMemo FConcreteMemo[2];
  int FConcreteMemoNext = 0;
  long FConcreteReuses = 0;
  long FIntegrations = 0;
  // The rings last laid out (both levels, both piles of a zig-zag unit, the inner tube), so
  // that the runs of a wall lay out each ring once; the least recently used one makes room.
  std::array<TRing, RingPoolSize> FRings;
  long FRingUse = 0;
  long FRingIds = 0;

  // The inputs of the concrete law, bit for bit; the law is made again when one changes.
  using TConcreteInputs = std::array<uint64_t, 34>;
  TConcreteInputs ConcreteLawInputs() const;
  TConcreteInputs FConcreteInputs{};

  // ---- Remembered integrations ----
  // Appends what an integration reads besides its plane: false when the integration goes
  // through the engine's element hooks, which are not remembered.
  bool IntegrationSignature(std::vector<uint64_t>& Sig);
  static void AppendLaw(std::vector<uint64_t>& Sig, const TConcreteLaw& Law);
  static void AppendLaw(std::vector<uint64_t>& Sig, const TSteelLaw& Law);
  static void AppendLaw(std::vector<uint64_t>& Sig, const TTubeLaw& Law);
  struct TRemembered {
    long Signature = 0;  // 0: empty
    uint64_t L = 0, R = 0, T = 0, B = 0;
    TSums Sums{};
    double AsTanko = 0, FuBars = 0, AsPile = 0, AsTube = 0, FuTubes = 0;
  };
  static constexpr std::size_t RememberedPlanes = 4096;  // a power of 2
  std::vector<TRemembered> FRemembered;
  struct TSignatureSlot {
    long Id = 0;
    long Used = 0;
    std::vector<uint64_t> Values;
  };
  static constexpr int SignatureSlots = 32;
  std::array<TSignatureSlot, SignatureSlots> FSignatures;
  // The slot found last: the planes of a curve come one after another with one signature.
  std::size_t FLastSlot = 0;
  long FSignatureIds = 0, FSignatureUse = 0;
  std::vector<uint64_t> FSignature;
  // The tube laws (sections 2 and 3) that the last signature made: the integration right after
  // it takes them (FUseSignatureLaws) instead of making them again.
  std::array<TTubeLaw, 2> FSignatureLaws;
  bool FSignatureLawsFresh = false, FUseSignatureLaws = false;
  // The integration that RecallIntegration left to the engine: where it is kept and what it
  // writes besides the engine's sums (the concrete's share of the stiffness only when the
  // concrete is integrated, the tube areas and forces only of the sections integrated).
  TRemembered* FKeep = nullptr;
  long FKeepId = 0;
  bool FWritesConcrete = false, FWritesPile = false, FWritesTube = false;
  long FRecalled = 0;
};

// ---- The element laws, inline where the element loops call them ------------------------------

template <bool WithModulus>
inline void TKapJayk::TConcreteLaw::Eval(double Eps, double& Stress, double& Modulus) const {
  if (Unit) {
    Stress = 1;
    Modulus = 1;
    return;
  }
  if constexpr (!WithModulus) {
    // Where the stress is sure, the curve is not needed: no stress out of compression, and the
    // capped strength below the peak (in the law's branch of the cap and the curve's rising
    // branch, whose |ε| ≥ 1e-7 and ε ≥ −0.02 CappedStrain and the check below ensure).
    if (ZeroUnlessCompressed && !(Eps <= -1e-7)) {
      Stress = 0.0;
      return;
    }
    if (-Eps >= CappedStrain && -Eps < KutC1 && !(Eps < -0.02)) {
      Stress = AlfaCap;
      return;
    }
  }
  const double s = BetoniCurveStress(Curve, Eps, false, -0.02);
  if (!Carries) {
    Stress = 0;
  } else {
    // Below the strain of the peak stress the design strength caps the curve.
    if (Eps < 0 && -Eps < KutC1)
      Stress = std::min(s, Cap);
    else
      Stress = s / GammaC;
    Stress = Alfa * Stress;
  }
  // The secant modulus of the unfactored curve, reduced for creep.
  if constexpr (WithModulus)
    Modulus = std::fabs(Eps) > 1e-9 ? std::fabs(s / Eps) / CreepDivisor : ModulusAtZero;
}

// The design stress of a steel element: beyond the yield strain the stress over γ, within it
// the stress capped at the design strength.
inline double TKapJayk::SteelDesignStress(double s, double Eps, double EpsY, bool AlwaysDivide,
                                          bool GammaOne, double Gamma, double FOverGamma) {
  if (std::fabs(Eps) > EpsY || AlwaysDivide) return GammaOne ? s : s / Gamma;
  return SignOf(s) * std::min(std::fabs(s), FOverGamma);
}

template <bool WithModulus>
inline void TKapJayk::TTubeLaw::Eval(int Face, double Eps, double& Stress, double& Modulus) const {
  if (Unit) {
    Stress = 1;
    Modulus = 1;
    return;
  }
  // A compressed element of a tube that buckles follows the steel law scaled to the local
  // buckling strength of its face.
  const TSteelLaw& law =
      BucklingCap && Eps < 0 ? FaceLaw[static_cast<std::size_t>(Face - 1)] : Yield;
  const double s = Steel ? SteelLineStress(law.Line, Eps) : 0;
  Stress = SteelDesignStress(s, Eps, EpsY, AlwaysDivide, GammaOne, Gamma, law.FOverGamma);
  if constexpr (WithModulus) Modulus = Eps == 0 ? E : std::fabs(s / Eps);
}

template <bool WithModulus>
inline void TKapJayk::TBarLaw::Eval(double Eps, double& Stress, double& Modulus) const {
  if (Unit) {
    Stress = 1;
    Modulus = 1;
    return;
  }
  const double s = Carries ? SteelLineStress(Law.Line, Eps) : 0;
  Stress = SteelDesignStress(s, Eps, EpsY, false, false, GammaS, Law.FOverGamma);
  if constexpr (WithModulus) Modulus = Eps == 0 ? E : std::fabs(s / Eps);
}

// The one combined pile section of the program; lives for the whole run.
extern TKapJayk KapJaykInstance;

// ---- Runs on the combined section ------------------------------------------------------------

// The fill a calculation works with: calculation 1 FillType, calculation 2 at most 2 (no bars,
// no inner tube).
int32_t EffectiveFill(int32_t CalcId);
// The fill the section as loaded carries by: the calculation's, or none for the steel alone.
int32_t SectionFill(int32_t CalcId);

void LoadKapJaykFromModel(int32_t CalcId, int32_t Level, const TTubeClasses& Classes);
// LoadKapJaykFromModel for the reinforced concrete alone of a level of the designed wall: the
// pile as delivered with its tube left out (no tube elements, no strain limit of the tube), its
// concrete with the values of reinforced concrete (ReinforcedConcreteValues).
void LoadReinforcedConcreteFromModel(int32_t Level, const TTubeClasses& Classes);
// LoadKapJaykFromModel for the steel alone of a level of the designed wall: the tube as it
// stands (as an empty tube is integrated) and, for a concrete fill with an inner tube, the inner
// tube; no concrete, no bars; the strain tables of a steel-only section, in which a face worn
// through limits nothing. LeftOutFace (a mask: 1 the face against air, 2 against soil, 3 both;
// 0 none) leaves faces of the tube out as if they were worn through: the steel left carries
// then to its own limit, free of the buckling strength of a face much thinner. Classes are the
// steel alone's (SteelAloneClasses).
void LoadSteelAloneFromModel(int32_t Level, int32_t LeftOutFace, const TTubeClasses& Classes);
// Whether face 1 or 2 of a level's tube has steel left after its outside allowance.
bool FaceHasSteel(int32_t Level, int32_t Face);
// Whether the steel alone as loaded counts a face of its tube: one worn through, or left out,
// has no steel there.
bool SteelAloneHasFace(int32_t Level, int32_t Face);
// Whether face Face of the section as loaded has steel of its tube: in the steel alone, whether
// the face is part of it (SteelAloneHasFace), else whether it is left (FaceHasSteel).
bool SectionHasFaceSteel(int32_t Level, int32_t Face);
// Whether the steel alone as loaded is its inner tube alone (its tube worn through, or left out,
// on both faces).
bool SteelAloneIsInnerTube(int32_t Level);
// The distance (mm) from the pile's centre to the compressed edge of face Face of the section as
// loaded, where its strain limits stand: the outer fibre of that face of the tube as it stands
// (its outside allowance taken off), else the inner tube's outer fibre in the steel alone, the
// core's for the reinforced concrete alone and for a filled section whose face is worn through;
// 0 where the steel alone has nothing on that side (its other face's steel ends at the centre);
// half the pile for a zig-zag unit, whose planes run across its two piles from their edges as
// delivered.
double SectionEdge(int32_t CalcId, int32_t Level, int32_t Face);
// The edges of the planes of the face's curve: ±SectionEdge; where the section has nothing on
// the face's side, the compressed edge at the centre and the other at the other face's edge.
void SetSectionEdges(int32_t CalcId, int32_t Level, int32_t Face);
// The classes of a level's tube as its sections count them: a face worn through has no steel
// to buckle and takes the class of the face left (of a tube worn through on both faces, class
// 1: nothing of it limits the section).
TTubeClasses SectionClasses(int32_t Level);
// The classes of the steel alone of a level with the faces LeftOutFace left out (a mask): a face
// without steel takes the class of the face left, and an inner tube left alone its own class.
TTubeClasses SteelAloneClasses(int32_t Level, int32_t LeftOutFace);
// The corroded steel tube with unit stress: the shift of its centroid from the pile's centre
// (mm, towards the face against air positive), area (cm²), second moment about that centroid
// (cm⁴) and section modulus to the farther outer fibre (cm³), of the pile tube alone (the bars
// and an inner tube are left out of this run and are back after it). Returns 0.
int32_t CalcSteelSectionValues(int32_t CalcId, int32_t PileId, int32_t Level,
                               const TTubeClasses& Classes, double& Offset, double& Area,
                               double& Inertia, double& Modulus);
// Secant stiffness of the filled section at the uniform strain limit, characteristic values,
// creep-reduced concrete: eccentricity (mm), EA (MN), EI (kNm²). Returns 0.
int32_t CalcFilledSectionStiffness(int32_t CalcId, int32_t PileId, int32_t Level,
                                   const TTubeClasses& Classes, double& Eccentricity, double& EA,
                                   double& EI);
// The axial resistance of the filled section of calculation 1 (SafetyMode 0 characteristic,
// 1 design) into the Composite... results of the design model.
void CalcCompositeResistance(int32_t SafetyMode, int32_t Level, const TTubeClasses& Classes);
void CalcCapacityCurves(int32_t SafetyMode, int32_t CalcId, int32_t PileId, int32_t Level,
                        const TTubeClasses& Classes);
// Whether the curve of face Face of the section as loaded also takes the design of its own class
// where its other face stands wholly in tension: a section of single piles with its tube, whose
// face is of class 1 to 3 while the other face buckles. Under a load that leaves that face in
// tension the section is of the compressed face's class (EN 1993-1-1 5.5.2(4) counts only the
// parts in compression).
bool OtherFaceInTensionCurveApplies(int32_t CalcId, int32_t Level, int32_t Face,
                                    const TTubeClasses& Classes);
// The capacity curve of face Face of the section as loaded, designed by the face's own class
// (nothing buckles), over the planes that leave the other face without compression: from the
// plane whose centre line, where the faces meet, stands at strain 0 on. The section's curve
// list of the face is left empty; empty where no plane of the curve leaves the other face in
// tension, or when the run was stopped.
TCapacityCurve CalcOtherFaceInTensionCurve(int32_t SafetyMode, int32_t CalcId, int32_t PileId,
                                           int32_t Level, int32_t Face,
                                           const TTubeClasses& Classes);
void CalcZigZagCapacityCurves(int32_t SafetyMode, int32_t CalcId, int32_t Level,
                              const TTubeClasses& Classes);
// The section's strain table passed through the plane of zero axial force with the largest
// moment, AxialForce giving the axial force of a plane by its compressed and tensioned edge's
// strains: that plane, the compressed edge on the table's most compressed strain and the
// tensioned edge found by bisection (or, where the tension limit cannot balance that
// compression, the tensioned edge on its limit and the compressed edge found), becomes a row
// where the table's path comes down through zero axial force, the steps of that segment shared
// on both sides of it. A zig-zag unit's table takes it (its geometry and reference axis set):
// its fixed rows would otherwise cross zero axial force wherever their path happens to.
void PassTableThroughZeroAxialForce(const std::function<double(double, double)>& AxialForce);
// N (kN/m) and M (kNm/m) of pile PileId at the two edge strains (per mille): the compressed
// edge of the face first. Pile id 3 is the zig-zag unit, computed at the strains of its own
// edges as its capacity curve computes a point (without adding one to the curve or changing its
// extremes), on the geometry and reference axis of the level. Like the single piles it works on
// the section as last loaded (LoadKapJaykFromModel of the level first).
void CalcForcesAtEdgeStrains(int32_t PileId, int32_t Level, int32_t Face, double EpsFirst,
                             double EpsSecond, double& N, double& M);

// ---- Strain tables ---------------------------------------------------------------------------

// The compressive strain limit of the tube by its section class (the larger of the two faces)
// and local buckling: the yield strain for class 3, for classes 1 and 2 in the elastic mode and
// for a class-4 tube that does not buckle first; where a class-4 tube buckles, the strain at
// which its stress reaches the smaller local-buckling strength of its faces (in the steel alone
// a face worn through counts for nothing). −1e10 for none, also for a tube left out. Sets
// Buckles of KapJaykInstance (0 for a tube left out).
double CompressionStrainLimit(int32_t CalcId, int32_t Level, const TTubeClasses& Classes);
// The same for the tube as delivered (its class and local-buckling strength without any
// corrosion), without touching Buckles; none for a tube left out.
double DeliveredCompressionStrainLimit(int32_t CalcId, int32_t Level);
// The same for one face, without touching Buckles: the yield strain for class 3, for classes 1
// and 2 in the elastic mode, and for a class-4 face that does not buckle first; a buckling
// class-4 face stops where its stress reaches its buckling strength; none for a tube left out.
double FaceCompressionStrainLimit(int32_t CalcId, int32_t Level, int32_t Face,
                                  const TTubeClasses& Classes);
// Whether the face opposite Face buckles first (class 4, its local-buckling strength below the
// yield strength, the buckling check on): the section is then of class 4 and its other face is
// designed elastically, to first yield.
bool OtherFaceBuckles(int32_t CalcId, int32_t Level, int32_t Face, const TTubeClasses& Classes);
// Each gives whether the table was built from the searched points of the interaction curve
// (false: a table of fixed rows).
bool SetCapacityStrainTable(bool UseAccurate, int32_t CalcId, int32_t Level, int32_t Face,
                            const TTubeClasses& Classes);
bool SetPlasticSteelStrainTable(bool UseAccurate, int32_t CalcId, int32_t Level, int32_t Face,
                                double MinStrain, const TTubeClasses& Classes);
bool SetElasticSteelStrainTable(bool UseAccurate, int32_t CalcId, int32_t Level, int32_t Face,
                                double MinStrain, const TTubeClasses& Classes);
// The table of a filled section whose compressed edge stops at MinStrain and whose uniform
// compression stops at the larger of MinStrain and OtherMinStrain (the other face's limit).
void SetConcreteStrainTable(double MinStrain, double OtherMinStrain);
inline void SetConcreteStrainTable(double MinStrain) {
  SetConcreteStrainTable(MinStrain, MinStrain);
}
// The same of a zig-zag unit: its planes turn about the uniform compression of both faces'
// limits, the compressed edge of the unit stops at MinStrain.
void SetZigZagConcreteStrainTable(int32_t CalcId, int32_t Level, double MinStrain,
                                  double OtherMinStrain);
inline void SetZigZagConcreteStrainTable(int32_t CalcId, int32_t Level, double MinStrain) {
  SetZigZagConcreteStrainTable(CalcId, Level, MinStrain, MinStrain);
}
// The strain table from the searched points of the interaction curve; the number of points
// found (at least 2), or −1 when a search failed (the engine's table is then unchanged).
// EpsPur is the uniform compression of the first row, PurRaja the compressed edge's limit and
// KesRaja that of the other face, which begins at the section's centre: where the two limits
// differ, the table holds the plane of the largest axial force they allow (the centre on the
// weaker limit, the stronger face's edge within its own) beside the uniform compression (none:
// NoStrainLimit). The searches themselves keep the edges to their limits; the material laws hold
// a face's stress to its buckling strength however far it is compressed.
// OtherEdgeScale is how far out the other face's outer fibre stands against the edges of the
// table's planes (the distance of the compressed face's outer fibre from the centre over the
// other's): the other face's limit holds that fibre.
int32_t BuildAccurateStrainTable(double EpsPur, double PurRaja, double ForceAngle, double Width,
                                 double KesRaja = NoStrainLimit, double OtherEdgeScale = 1.0);
// The curve steps from one row of the accurate table to the next: 85 per the whole axial force
// of the first row (N0), by the drop from NPrevious to N, rounded (halves to even) and kept to
// 5 .. 45. A first row without axial force gives 5.
int32_t AccurateStepCount(double NPrevious, double N, double N0);

}  // namespace korvalinjari

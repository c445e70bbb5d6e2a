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

#include <cstdint>
#include <vector>

#include "BaseKapa.h"
#include "Betoni.h"
#include "Checked.h"
#include "PileDat.h"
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
  // compression of the strain table's first row. Keeps it in ZigZagAxisOffset and the piles'
  // offsets from it for the curve points.
  void CalcZigZagCentroid(double h);
  // Integrates both piles of the unit for one plane and appends the point to the curve of pile
  // id 3; updates the extremes of that curve.
  void CalcZigZagPoint(int Face, double EpsC, double EpsT);
  void SetAktZigZag(double Pur, double Veto) {
    FAktPur = Pur;
    FAktVeto = Veto;
  }

  // Running counts for the benchmarks: strain planes integrated, and concrete elements that
  // took their values from the element mirrored across the plane's axis.
  long Integrations() const { return FIntegrations; }
  long ConcreteReuses() const { return FConcreteReuses; }

 private:
  // A change of what the element laws give: the next plane is integrated afresh, and no
  // element takes the values remembered under the old laws.
  void LawsChanged() {
    InvalidatePlane();
    FConcreteLawValid = false;
    FConcreteMemo[0].Valid = FConcreteMemo[1].Valid = false;
  }
  template <typename T>
  void Change(T& field, T v) {
    if (field != v) LawsChanged();
    field = v;
  }

  // The concrete law with the grade's and the section's constants taken once per integration.
  struct TConcreteLaw {
    bool Unit = false;    // both modes 0: unit stress and modulus
    bool Carries = true;  // the fill concrete carries force
    double GammaC = 1;
    double Fck = 0;
    double KutC1 = 0;
    double Alfa = 1;          // αcc of kind 0 × αcc of kind 1
    double CreepDivisor = 1;  // 1 + φψ
    double Ec = 0;            // modulus at strain 0
    // The grade's curve, taken without tension down to the strain −0.02.
    TBetoniCurve Curve;
    void Eval(double Eps, double& Stress, double& Modulus) const;
  };
  // The steel law of a tube section with its constants for the current state.
  struct TTubeLaw {
    bool Unit = false;
    bool Steel = false;  // there is a steel record to evaluate
    bool BucklingCap = false;
    bool AlwaysDivide = false;
    double E = 0;
    double Fy = 0;
    OneBased<double, 1, 2> FaceFy;  // strength of a compressed element of the face
    double EpsY = 0;
    double Gamma = 1;
    void Eval(int Face, double Eps, double& Stress, double& Modulus) const;
  };
  struct TBarLaw {
    const TTerasMaterClass* Steel = nullptr;
    bool Unit = false;
    bool Carries = false;
    double E = 0;
    double Fy = 0;
    double EpsY = 0;
    double GammaS = 1;
    void Eval(double Eps, double& Stress, double& Modulus) const;
  };
  // A ring of tube elements laid out for one pile, corrosion and element count.
  struct TRingKey {
    bool Valid = false;
    int Section = 0, Count = 0;
    double D = 0, t = 0, Area = 0, CAir = 0, CSoil = 0, Lo = 0, Hi = 0;
    bool operator==(const TRingKey&) const = default;
  };
  struct TRing {
    TRingKey Key;
    TElementSet Set;
    std::vector<int8_t> Face;
  };

  TConcreteLaw MakeConcreteLaw() const;
  const TConcreteLaw& ConcreteLaw();
  TTubeLaw MakeTubeLaw(int Section) const;
  TBarLaw MakeBarLaw(const TTerasMaterClass* Steel) const;
  TRing& RingFor(int Section, int ElementCount, const TPileRec& Tube);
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

  // Working state of the integration: the concrete law of the current plane and the last two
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
  // The pile tube's ring of each pile of a zig-zag unit (their air arcs differ) and the inner
  // tube's ring.
  OneBased<TRing, 1, 2> FPileRings;
  TRing FInnerRing;
};

// The one combined pile section of the program; lives for the whole run.
extern TKapJayk KapJaykInstance;

// ---- Runs on the combined section ------------------------------------------------------------

// The fill a calculation works with: calculation 1 FillType, calculation 2 at most 2 (no bars,
// no inner tube).
int32_t EffectiveFill(int32_t CalcId);

void LoadKapJaykFromModel(int32_t CalcId, int32_t Level, const TTubeClasses& Classes);
// The corroded steel tube with unit stress: the shift of its centroid (mm), area (cm²), second
// moment about the pile's centre (cm⁴) and section modulus (cm³). Returns 0.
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
void CalcZigZagCapacityCurves(int32_t SafetyMode, int32_t CalcId, int32_t Level,
                              const TTubeClasses& Classes);
// N (kN/m) and M (kNm/m) of pile PileId at the two edge strains (per mille): the compressed
// edge of the face first.
void CalcForcesAtEdgeStrains(int32_t PileId, int32_t Level, int32_t Face, double EpsFirst,
                             double EpsSecond, double& N, double& M);

// ---- Strain tables ---------------------------------------------------------------------------

// The compressive strain limit of the tube by its section class (the larger of the two faces)
// and local buckling; −1e10 for none. Sets Buckles of KapJaykInstance.
double CompressionStrainLimit(int32_t CalcId, int32_t Level, const TTubeClasses& Classes);
double FaceCompressionStrainLimit(int32_t CalcId, int32_t Level, int32_t Face,
                                  const TTubeClasses& Classes);
void SetCapacityStrainTable(bool UseAccurate, int32_t CalcId, int32_t Level, int32_t Face,
                            const TTubeClasses& Classes);
void SetPlasticSteelStrainTable(bool UseAccurate, int32_t CalcId, int32_t Level, double MinStrain);
void SetElasticSteelStrainTable(bool UseAccurate, int32_t CalcId, int32_t Level, int32_t Face,
                                double MinStrain, const TTubeClasses& Classes);
void SetConcreteStrainTable(double MinStrain);
void SetZigZagConcreteStrainTable(int32_t CalcId, int32_t Level, double MinStrain);
// The strain table from the searched points of the interaction curve; the number of points
// found (at least 2), or −1 when a search failed (the engine's table is then unchanged).
int32_t BuildAccurateStrainTable(double EpsPur, double PurRaja, double ForceAngle, double Width);
// The curve steps from one row of the accurate table to the next: 85 per the whole axial force
// of the first row (N0), by the drop from NPrevious to N, rounded (halves to even) and kept to
// 5 .. 45. A first row without axial force gives 5.
int32_t AccurateStepCount(double NPrevious, double N, double N0);

}  // namespace korvalinjari

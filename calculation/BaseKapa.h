// The strain-plane section engine on which every resistance and stiffness of a pile section is
// computed.
//
// A section is a set of material sections made of elements. The engine owns the strain plane
// (four edge strains), integrates stresses and moduli of all elements over it into the axial
// force, the two bending moments, the resultants of the compressed and of the tensioned part,
// the internal moment about the force line and the stiffness sums, and keeps running extremes.
// It integrates one base section itself (a solid core: a chamfered rectangle cut into a square
// grid, or a circle cut into rings of annular sectors); every other material section, and the
// stress and modulus of every element, come from a derived class through the virtual slots.
// The searches built on the integration live here too: capacity points and the capacity curve,
// the edge strains and secant stiffness for given loads, and the largest moment and axial force.
//
// Signs and units: coordinates in m from the centre of the section, x to the right, y upwards;
// areas in m²; strains plain numbers, negative in compression; stresses and moduli in MPa with
// compression positive; forces in MN and moments in MNm; the internal moment in kNm; angles in
// radians.
//
// The engine has no user interface. Its messages, and the notices of the calculation that runs
// on it, go to a diagnostics callback installed on the object (without one, messages to the
// program's message dialog and notices into the log), and TutkiSanomat calls an installable
// progress hook that may ask the running search to stop.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "MathPack.h"

namespace korvalinjari {

// A compressive strain that is never reached: no limit.
inline constexpr double NoStrainLimit = -1e10;

// One row of the strain table: the compressed and the tensioned edge strain of a curve point,
// an angle (-1 in the default rows; the searches do not read it) and the number of curve steps
// from this row to the next.
struct TMuodMuuPisteet {
  double FPur = 0;
  double FVet = 0;
  double FAngle = 0;
  int32_t FKpl = 0;
};
using TMuodMuutMat = std::vector<TMuodMuuPisteet>;

// A control point: the four edge strains of a strain plane (left, right, top, bottom), the
// neutral-axis angle that produced them and its quadrant.
struct TOhjausPisteet {
  double XmV = 0;
  double XmO = 0;
  double YmY = 0;
  double YmA = 0;
  double Angle = 0;
  int32_t Quadrand = 0;
};
using TOhjausPisteMat = std::vector<TOhjausPisteet>;

// What the engine has to say. The text is the message as the user reads it.
enum class TEngineMessage {
  TableIndexRead,    // a strain-table read beyond the last row (the last row is returned)
  TableIndexWrite,   // a strain-table write beyond the last row (nothing is changed)
  MissingHook,       // an element hook that the derived class does not supply
  ConvergenceError,  // the stiffness iteration did not meet its loads
  // A notice of the calculation that runs on the section: a result it could not form (and
  // took as 0). Without diagnostics it goes into the log as a warning, never into a dialog.
  CalculationNotice,
};
using TEngineDiagnostics = std::function<void(TEngineMessage kind, const std::string& text)>;

// Called by TutkiSanomat once per grid column, ring or curve point with the progress count and
// its maximum; returning true asks the running search to stop (Aborted becomes true).
using TEngineProgress = std::function<bool(int done, int total)>;

// The elements of one material section, laid out field by field so that an integration streams
// through them. The geometry is built once per section; the per-element scratch values (strain,
// stress, moduli) are sized with it, so an integration allocates nothing.
struct TElementSet {
  std::vector<double> X;     // centroid, m
  std::vector<double> Y;     // centroid, m
  std::vector<double> Area;  // m²
  std::vector<int32_t> I;    // grid column or ring (counted from the outside), for index hooks
  std::vector<int32_t> J;    // grid row, or 1 in a ring
  std::vector<int32_t> GroupStart;  // first element of every column or ring

  std::vector<double> Eps;             // scratch: strain of the current plane
  std::vector<double> Stress;          // scratch: stress, MPa, compression positive
  std::vector<double> Modulus;         // scratch: secant modulus, MPa
  std::vector<double> ServiceModulus;  // scratch: service-state modulus, MPa
  // Scratch: the elements that add anything to the sums of the current plane, in set order
  // (the first ActiveCount entries), for the sums taken with spActive.
  std::vector<int32_t> Active;
  int ActiveCount = 0;

  int Count() const { return static_cast<int>(X.size()); }
  void Clear();
  void Reserve(int n);
  void StartGroup();
  void Add(double x, double y, double area, int32_t i, int32_t j);
  // Sizes the scratch arrays to the element count; call once after the last Add.
  void Finish();
};

// Which element sums SumElements adds.
enum TSumParts : unsigned {
  spCompressedArea = 1,
  spForces = 2,
  spStiffness = 4,
  spService = 8,
  // Only the elements listed in the set's Active: every other element adds nothing (a stress
  // and moduli of 0 add nothing to a sum, whatever its value).
  spActive = 16,
  // The caller knows that every stress summed is at least 0: no element goes to the tension
  // resultant.
  spNonNegative = 32,
  // The caller knows that every stress summed is above 0: every element is compressed area
  // (implies spNonNegative).
  spPositive = 64,
};

class TBaseKapasiteetti {
 public:
  TBaseKapasiteetti();
  virtual ~TBaseKapasiteetti();
  TBaseKapasiteetti(const TBaseKapasiteetti&) = delete;
  TBaseKapasiteetti& operator=(const TBaseKapasiteetti&) = delete;

  // ---- Integration -------------------------------------------------------------------------
  // A strain plane as element loops evaluate it: the expression of EpsXYp with its two
  // gradients taken once.
  struct TPlane {
    double B, Gx, Gy, YMin;
    double At(double x, double y) const { return B - Gx * x - Gy * (y - YMin); }
  };
  void S_Voima(double EpsLefXa, double EpsRigXa, double EpsTopYa, double EpsBotYa);
  void S_Voima(const TOhjausPisteet& EpsRec);
  // The strain of the current plane at a point.
  double EpsXYp(double Xa, double Ya) const {
    return FEpsBotY - (FEpsLefX - FEpsRigX) / FBeX * Xa -
           (FEpsBotY - FEpsTopY) / FHeY * (Ya - FYMin);
  }
  double EpsXYp(const Double2Point& XYa) const { return EpsXYp(XYa.Xk, XYa.Yk); }
  void NollaaMksMinArvot();

  // ---- Strain table ------------------------------------------------------------------------
  TMuodMuuPisteet GetDefMuodMuu(int Ind) const;
  TMuodMuuPisteet GetMuodMuu(int Ind);
  void SetMuodMuu(int Ind, const TMuodMuuPisteet& NewValue);
  double GetPurElement(int Ind);
  void SetPurElement(int Ind, double Value);
  double GetVetElement(int Ind);
  void SetVetElement(int Ind, double Value);
  int GetVKplElement(int Ind);
  int GetMatElemLkm(int Ind) const;
  void SetMatElemLkm(int Ind, int NewValue);

  // ---- Element sums, for a derived class's section integration ----------------------------
  void AddCompressedArea(double Stress, double A) {
    if (Stress > 0) {
      FAcPur += A;
      FNuAc += Stress * A;
    }
  }
  void SubtractCompressedArea(double Stress, double A) {
    if (Stress > 0) {
      FAcPur -= A;
      FNuAc -= Stress * A;
    }
  }
  void AddElementForces(const Double2Point& P, double Stress, double A);
  void SubtractElementForces(const Double2Point& P, double Stress, double A);
  void AddElementStiffness(const Double2Point& P, double E, double A);
  void SubtractElementStiffness(const Double2Point& P, double E, double A);
  void AddServiceStiffness(const Double2Point& P, double Esls, double A) {
    if (Esls > 0) {
      const double dy = P.Yk - FBasePointY;
      EIexaForSLSSWE += Esls * A * (dy * dy);
    }
  }

  // ---- Capacity points and curve -----------------------------------------------------------
  TOhjausPisteet LaskePiste(bool BestValue, double Kulma, double ReunaPur, double ReunaVeto);
  void LaskeKapasiteettiKayra();
  TOhjausPisteet ControlPointStrains(double Angle, double Pur, double Vet);
  bool AdjustCalcAngle();
  void BuildControlPoints();
  struct TSegmentSteps {
    double dPur = 0, dVet = 0, dAngle = 0;
  };
  TSegmentSteps SegmentIncrements(int Row, int Count) const;

  // ---- Edge strains and secant stiffness for given loads -----------------------------------
  // Result codes: 0 success; -1 no positive stiffness, the axial force or the loads not met;
  // -2 stopped from outside.
  int LaskeReunaMuodonmuutokset(double Nd);
  int LaskeReunaMuodonmuutokset(double Nd, double Mdx, double Mdy);
  int LaskeReunaMuodonmuutokset(int DirMode, double Nd, double Mdx, double Mdy);
  int LaskeEIA(double Nd, double Mdx, double Mdy);
  int LaskeEIA(int ItKierLkm, double Nd, double Mdx, double Mdy);
  // Note the overload: four doubles are edge strains, an int first is the pass count.
  int LaskeEIA(double EpsLefXa, double EpsRigXa, double EpsTopYa, double EpsBotYa);
  double NeutralAxisAngle(double L, double R, double T, double B);
  static double PercentDifference(double Ref, double Val);

  // ---- Largest moment and largest axial force ----------------------------------------------
  double LaskeMomentti(int Mode, int aDigit, double aEpsTop, double aEpsBot);
  int EtsiMksMomentti(int MksMinMode, double StartEpsMin, double StartEpsMaks, double Nu,
                      double PurRaja, double VetRaja);
  int EtsiMksMomentti(double StartEpsMin, double StartEpsMaks, double Nu, double PurRaja,
                      double VetRaja);
  int EtsiMksMomentti(double StartEpsMin, double StartEpsMaks, double Nu);
  int EtsiMksMomentti(double StartEps, double Nu);
  int EtsiMksMomentti(double StartEps);
  double EtsiMksNormaalivoima(double StartEps, double StopEps);
  int EtsiMksNormaalivoima(int aDigit, double Kulma, double MinEpsKes, double MinEpsReuna,
                           TMuodMuuPisteet& aMuodMuuPisteet);
  double SignedMoment(double M) const;

  // ---- Virtual slots, in slot order ---------------------------------------------------------
  virtual void PaivitaKentat() {}
  virtual void CurveSetup(int /*Value*/) {}
  virtual void AngleChanged(double /*Angle*/) {}
  virtual void CurveInit() {}
  virtual void SetMitMaks(int Value) {
    FMitLask = 0;
    FMitMaks = Value;
  }
  virtual void PaivitaMinMaks() {}
  virtual void ProgressStep();
  virtual double ExtraValue1() { return 0.0; }
  virtual double ExtraValue2() { return 0.0; }
  virtual double ExtraValue3() { return 0.0; }
  // Stress and modulus of a base-section element; the index form gets the grid indices, the
  // position form the element's coordinates. A derived class that overrides one overload should
  // bring the others into scope with a using-declaration.
  virtual void HaeElementtiSuureet(int SecNo, int I, int J, double Eps, double& Stress,
                                   double& Modulus);
  virtual void HaeElementtiSuureet(int SecNo, double& Stress, double X, double Y, double Eps,
                                   double& Modulus);
  virtual double GetServiceModulus(double /*Eps*/) { return 0; }
  virtual double HaeElementtinJannitys(int SecNo, int I, int J, double Eps);
  virtual double HaeElementtinJannitys(int SecNo, double X, double Y, double Eps);
  virtual double HaeElementtinKimmokerroin(int SecNo, int I, int J, double Eps);
  virtual double HaeElementtinKimmokerroin(int SecNo, double X, double Y, double Eps);
  virtual void CurveStart() {}
  virtual void CurvePointReady() {}
  virtual void CurveEnd() {}
  virtual void IntegrateBaseSection(int CalcType);
  virtual void IntegrateSection(int /*CalcType*/, int /*SecNo*/) {}
  virtual void UpdateStrainExtremes(double LefX, double RigX, double TopY, double BotY);
  virtual double EdgeShiftX(double Offset, double Angle, double Pur, double Vet);
  virtual double EdgeShiftY(double Offset, double Angle, double Pur, double Vet);
  virtual void AfterIntegration() {}
  virtual void AfterStrainCorrection() {}
  virtual void AfterStiffnessUpdate() {}
  virtual void StiffnessHook3() {}
  virtual void ShowConvergenceError();
  virtual void EdgeStrainsDone(int /*Result*/) {}
  virtual void StiffnessDone(int /*Result*/) {}
  virtual void GrossStiffness(double& EA, double& EIx, double& EIy);
  virtual void ResetStiffness();
  virtual void AlustaLaskenta() {}
  // The engine's version calls the progress hook, which may stop the running search.
  virtual void TutkiSanomat();
  // The factor by which the largest-moment search scales the axial forces (MN) it compares
  // with its target Nu ≥ 0: the target is met when the scaled difference rounds to 0. The
  // engine takes 1000 for Nu = 0, else 10^(6 − IntLog10(Nu)).
  virtual double AxialForceScale(double Nu) const;

  // ---- Diagnostics and progress ------------------------------------------------------------
  // The program's shell installs the diagnostics of the one section object at start-up (tests
  // install their own). They are called on the thread that runs the calculation. Returns the
  // diagnostics they replace.
  TEngineDiagnostics SetDiagnostics(TEngineDiagnostics handler) {
    return std::exchange(FDiagnostics, std::move(handler));
  }
  // A notice of the calculation for the user (TEngineMessage::CalculationNotice).
  void Notice(const std::string& text) { Diagnose(TEngineMessage::CalculationNotice, text); }
  void SetProgressHook(TEngineProgress hook) { FProgress = std::move(hook); }
  // A derived class whose element laws change with its own state (material, partial factors,
  // modes) while a search runs calls this so that the next plane is integrated afresh. The
  // engine itself forgets the last plane at the start of every search and after AlustaLaskenta.
  void InvalidatePlane() { FPlane.Valid = false; }

  // ---- Properties ----------------------------------------------------------------------------
  int MuodArrayHi();
  void SetMuodArrayHi(int Value);
  int MatSecLkm() const { return FMatSecLkm; }
  void SetMatSecLkm(int Value);
  double SecWidth() const { return FBeX; }
  void SetSecWidth(double w);
  double SecHeight() const { return FHeY; }
  void SetSecHeight(double h);
  double XMin() const { return FXMin; }
  void SetXMin(double v);
  double XMks() const { return FXMks; }
  void SetXMks(double v);
  double YMin() const { return FYMin; }
  void SetYMin(double v);
  double YMks() const { return FYMks; }
  void SetYMks(double v);
  double Chamfer() const { return FViiste; }
  void SetChamfer(double c);
  double ForceAngle() const { return FForceAngle; }
  void SetForceAngle(double x);
  int MitMaks() const { return FMitMaks; }
  int MitLask() const { return FMitLask; }
  bool CalcTensileForce() const { return FLaskeVeto; }
  void SetCalcTensileForce(bool v) { FLaskeVeto = v; }
  double ForceDegAngle() const { return FForceDegAngle; }
  double EpsTopY() const { return FEpsTopY; }
  double EpsBotY() const { return FEpsBotY; }
  double EpsLefX() const { return FEpsLefX; }
  double EpsRigX() const { return FEpsRigX; }
  double EpsMaks() const { return FEpsMaks; }
  double EpsMin() const { return FEpsMin; }
  double NuAc() const { return FNuAc; }
  double EIyConcrete() const { return FEIyConcrete; }
  double EIxConcrete() const { return FEIxConcrete; }
  double ErrorPercent() const { return FErrorPercent; }
  TMuodMuuPisteet DefMuodMuu(int i) const { return GetDefMuodMuu(i); }
  TMuodMuuPisteet MuodMuu(int i) { return GetMuodMuu(i); }
  int ValiLkm(int i) { return GetVKplElement(i); }
  const TOhjausPisteet& OhjausPiste(int i) const;

  // Properties that read and write their field directly.
  int SectionType() const { return FSectionType; }
  void SetSectionType(int v) { FSectionType = v; }
  double SeinaVahvuus() const { return FSeinaVahvuus; }
  void SetSeinaVahvuus(double v) { FSeinaVahvuus = v; }
  int CalcType() const { return FCalcType; }
  void SetCalcType(int v) { FCalcType = v; }
  int CalcMode() const { return FCalcMode; }
  void SetCalcMode(int v) { FCalcMode = v; }
  int PointMode() const { return FPointMode; }
  void SetPointMode(int v) { FPointMode = v; }
  double CalcAngle() const { return FCalcAngle; }
  void SetCalcAngle(double v) { FCalcAngle = v; }
  int AngleIndex() const { return FAngleIndex; }
  double BoundaryAngle() const { return FBoundaryAngle; }
  void SetBoundaryAngle(double v) { FBoundaryAngle = v; }
  double DeltaItMom() const { return FDeltaItMom; }
  void SetDeltaItMom(double v) { FDeltaItMom = v; }
  bool CheckInternalForces() const { return FCheckInternalForces; }
  void SetCheckInternalForces(bool v) { FCheckInternalForces = v; }
  bool CheckForcesAtEveryPoint() const { return FCheckForcesAtEveryPoint; }
  void SetCheckForcesAtEveryPoint(bool v) { FCheckForcesAtEveryPoint = v; }
  double ForceDifferencePros() const { return FForceDifferencePros; }
  void SetForceDifferencePros(double v) { FForceDifferencePros = v; }
  double MksKesNurPur() const { return FMksKesNurPur; }
  void SetMksKesNurPur(double v) { FMksKesNurPur = v; }
  double MksReuPur() const { return FMksReuPur; }
  void SetMksReuPur(double v) { FMksReuPur = v; }
  double MksReuVet() const { return FMksReuVet; }
  void SetMksReuVet(double v) { FMksReuVet = v; }
  bool Aborted() const { return FAborted; }
  void SetAborted(bool v) { FAborted = v; }
  bool Nurjahtaa() const { return FNurjahtaa; }
  bool ShowResults() const { return FShowResults; }
  void SetShowResults(bool v) { FShowResults = v; }
  bool ShowConvergError() const { return FShowConvergError; }
  void SetShowConvergError(bool v) { FShowConvergError = v; }
  double BasePointX() const { return FBasePointX; }
  void SetBasePointX(double v) { FBasePointX = v; }
  double BasePointY() const { return FBasePointY; }
  void SetBasePointY(double v) { FBasePointY = v; }
  double PpX() const { return FPpX; }
  double PyY() const { return FPyY; }
  double AcPur() const { return FAcPur; }
  double NuK() const { return FNuK; }
  double MuXk() const { return FMuXk; }
  double MuYk() const { return FMuYk; }
  double NuPur() const { return FNuPur; }
  double MxPur() const { return FMxPur; }
  double MyPur() const { return FMyPur; }
  double XpPur() const { return FXpPur; }
  double YpPur() const { return FYpPur; }
  double NuVeto() const { return FNuVeto; }
  double MxVeto() const { return FMxVeto; }
  double MyVeto() const { return FMyVeto; }
  double XpVeto() const { return FXpVeto; }
  double YpVeto() const { return FYpVeto; }
  double SisMom() const { return FSisMom; }
  double NukMax() const { return FNukMax; }
  double MuXkMax() const { return FMuXkMax; }
  double MuYkMax() const { return FMuYkMax; }
  double NukMin() const { return FNukMin; }
  double MuXkMin() const { return FMuXkMin; }
  double MuYkMin() const { return FMuYkMin; }
  double EAea() const { return FEAea; }
  double Sex() const { return FSex; }
  double Sey() const { return FSey; }
  double EIeya() const { return FEIeya; }
  double EIexa() const { return FEIexa; }
  Double2Point NeutAksXY() const { return FNeutAksXY; }
  double EpsOrigoX() const { return FEpsOrigoX; }
  double EpsOrigoY() const { return FEpsOrigoY; }
  const TSuora& SuuntaSuora() const { return FSuuntaSuora; }

  // Public working fields of the curve search.
  double KulMuut = 0;     // current angle step, degrees
  int ItKier = 0;         // trial count of the angle iteration
  int ItApu = 0;          // successive steps in one direction
  bool Korjattu = false;  // set at the start of a curve; not read by the engine
  bool Kasvata = false;   // set at the start of a curve; not read by the engine
  double AktPur = 0;      // edge strains and angle of the curve point being computed
  double AktVeto = 0;
  double AktKulma = 0;
  double EdSisMom = 0;  // internal moment at the previous angle trial, kNm
  int Suunta = 0;       // direction of the angle step, now and before
  int EdSuunta = 0;
  double EIexaForSLSSWE = 0;  // Σ Esls·A·(y − y0)² over elements with a positive service modulus

 protected:
  // Shows a message through the installed diagnostics, else through the message dialog (a
  // calculation notice into the log).
  void Diagnose(TEngineMessage kind, const std::string& text);

  // The current plane; a section without width or height cannot have one (EZeroDivide).
  TPlane CurrentPlane() const;
  // Strains of every element of a set for the current plane (into set.Eps).
  void ElementStrains(TElementSet& set) const;
  // Adds (or subtracts) the chosen sums of every element of a set from its scratch stress and
  // moduli, element by element in set order: the same sums as the Add... element routines.
  // With forceTotal, the forces pass also adds every element's σ·A to it, in the same order.
  void SumElements(const TElementSet& set, unsigned parts, bool subtract = false,
                   double* forceTotal = nullptr);
  // The base section's elements for the current size; rebuilt only when the size changes.
  TElementSet& BaseElements();
  // Calls f(first, last) for the elements [first, last) of every column or ring of a set in
  // order, each after TutkiSanomat.
  template <typename F>
  void ForEachGroup(const TElementSet& set, F&& f) {
    const int n = set.Count();
    const int groups = static_cast<int>(set.GroupStart.size());
    for (int g = 0; g < groups; ++g) {
      TutkiSanomat();
      const int first = set.GroupStart[static_cast<std::size_t>(g)];
      const int last = g + 1 < groups ? set.GroupStart[static_cast<std::size_t>(g) + 1] : n;
      f(first, last);
    }
  }

  // A derived class that remembers integrations restores the sums of the plane in place
  // (the edge strains are set, the sums reset) and returns true; the engine then integrates
  // nothing. KeepIntegration follows every integration that RecallIntegration left to the
  // engine. The engine remembers nothing here.
  virtual bool RecallIntegration() { return false; }
  virtual void KeepIntegration() {}

  // The sums one integration writes.
  struct TSums {
    double AcPur, NuAc, NuK, MuXk, MuYk, NuPur, MxPur, MyPur, NuVeto, MxVeto, MyVeto, EAea, Sex,
        Sey, EIeya, EIexa, EIsls, EIyConcrete, EIxConcrete;
  };
  TSums SaveSums() const;
  void RestoreSums(const TSums& s);

  // A search the caller started; the outermost one forgets the last integrated plane and
  // clears Aborted.
  class TSearchScope {
   public:
    explicit TSearchScope(TBaseKapasiteetti& engine);
    ~TSearchScope();
    TSearchScope(const TSearchScope&) = delete;
    TSearchScope& operator=(const TSearchScope&) = delete;

   private:
    TBaseKapasiteetti& FEngine;
  };
  // AlustaLaskenta as the searches call it: the derived class's reset, then the last plane is
  // forgotten, since the reset may change what an integration gives.
  void StartCalculation();

  // Fields, in declaration order.
  TMuodMuutMat FMuodMuuMat;
  TOhjausPisteMat FOhjausPisteMat;
  int FMuodArrayHi = 0;

 private:
  std::vector<int> FMatElemLkm;

 protected:
  double FBoundaryAngle = 0;
  double FErrorPercent = 0;
  int FPointMode = 0;
  TSuora FSuuntaSuora;
  double FForceDegAngle = 0, FForceAngle = 0, FCalcAngle = 0;
  uint16_t FAngleIndex = 0;
  double FDeltaItMom = 0;
  bool FCheckInternalForces = false, FCheckForcesAtEveryPoint = false;
  double FForceDifferencePros = 0;
  double FMksKesNurPur = 0, FMksReuPur = 0, FMksReuVet = 0;
  int FSectionType = 0;
  int FMatSecLkm = 0;
  int FCalcType = 0;
  int FCalcMode = 0;
  double FNukMax = 0, FMuXkMax = 0, FMuYkMax = 0, FNukMin = 0, FMuXkMin = 0, FMuYkMin = 0;
  double FAcViiste = 0, FEtViiste = 0;
  bool FLaskeVeto = false;
  bool FAborted = false;
  bool FNurjahtaa = false;
  bool FShowResults = false, FShowConvergError = false;
  int FMitLask = 0, FMitMaks = 0;
  double FBasePointX = 0, FBasePointY = 0;
  double FPpX = 0, FPyY = 0;
  double FBeX = 0, FHeY = 0;
  double FXMin = 0, FXMks = 0, FYMin = 0, FYMks = 0;
  double FSeinaVahvuus = 0;
  double FViiste = 0;
  double FAcPur = 0, FNuAc = 0;
  double FEpsMaks = 0, FEpsMin = 0;
  double FEpsLefX = 0, FEpsRigX = 0, FEpsTopY = 0, FEpsBotY = 0;
  double FEpsOrigoX = 0, FEpsOrigoY = 0;
  double FNuPur = 0, FMxPur = 0, FMyPur = 0, FXpPur = 0, FYpPur = 0;
  double FNuVeto = 0, FMxVeto = 0, FMyVeto = 0, FXpVeto = 0, FYpVeto = 0;
  double FSisMom = 0;
  double FNuK = 0, FMuXk = 0, FMuYk = 0;
  Double2Point FNeutAksXY;
  double FSex = 0, FSey = 0;
  double FEAea = 0, FEIeya = 0, FEIexa = 0;
  double FEIyConcrete = 0, FEIxConcrete = 0;

  // Search state of the largest-moment search, read by its inner search and SignedMoment.
  int FMksMinMode = 1;
  bool FHasNu = false;
  double FNu = -1, FNuScale = 1000, FPurRaja = -0.1, FVetRaja = 0.1;

 private:
  // The last integrated plane: within a search an identical plane is not integrated again, its
  // sums are taken back from here.
  struct TPlaneMemo {
    bool Valid = false;
    double L = 0, R = 0, T = 0, B = 0;
    int CalcType = 0, CalcMode = 0, MatSecLkm = 0;
    double BasePointX = 0, BasePointY = 0, BeX = 0, HeY = 0, YMin = 0;
    TSums Sums{};
  };
  struct TBaseKey {
    bool Valid = false;
    int SectionType = 0, Count = 0;
    double BeX = 0, HeY = 0, Wall = 0;
  };

  void ResetSums();
  bool SamePlane(double L, double R, double T, double B) const;
  void RememberPlane();
  double InternalMoment();
  void IntegrateElements(TElementSet& set, int CalcType);
  void IntegrateChamferCorners(int CalcType);
  void BuildBaseElements();
  void StiffnessPass();
  bool TableIndex(int Ind, bool write);
  // Checked access to a strain-table row and to its control point.
  const TMuodMuuPisteet& Row(int r) const;
  TOhjausPisteet& Ctrl(int r);

  // Steps of the edge-strain and secant-stiffness iteration for given loads.
  int SolveAxialStrain(int MaxPasses, double Nd);
  struct TIterationStyle {
    bool Directed = false;
    int DirMode = 0;
  };
  int SecantIteration(int Mode, int MaxPasses, double Nd, double Mdx, double Mdy,
                      TIterationStyle style);
  void ApplyStrainCorrection(double dN, double dMx, double dMy, bool directed);

  // Steps of the search for the largest moment over pairs of edge strains.
  int StrainPairSearch(double& EpsA, double& EpsB, double& M, double Step);
  double TrialMoment(double EpsA, double EpsB);
  bool Better(double M, double Best) const { return FMksMinMode == -1 ? M < Best : M > Best; }

  TEngineDiagnostics FDiagnostics;
  TEngineProgress FProgress;
  int FSearchDepth = 0;
  TPlaneMemo FPlane;
  TBaseKey FBaseKey;
  TElementSet FBase;
};

}  // namespace korvalinjari

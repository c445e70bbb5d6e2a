// The section engine: construction, the strain table, the integration of a strain plane and the
// element sums.
#include "BaseKapa.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "Checked.h"
#include "ErrorUni.h"
#include "Exceptions.h"
#include "Logger.h"

namespace korvalinjari {

namespace {

// Integrates the stresses and stiffness of a cross-section cut into small elements, for the strain
// plane set by four edge strains. S_Voima() stores the strains, clears the running sums, lets each
// section add its share, then derives the internal moment and widens the extremes. Elements sit in
// parallel arrays: geometry is cached under FBaseKey, strains come from the plane, and stresses
// and moduli come from the HaeElementti hooks before SumElements() adds them up. The sums are
// members shared by the passes, so they must be cleared before a fresh integration. FPlane
// remembers the last plane, but is reused only while a TSearchScope is open.
constexpr int kDefaultRows = 6;
constexpr char kIndexAbove[] = "Indeksi ylittää muodonmuutosmatriisin ylärajan!";

// Compares bit patterns, not values: +0 and −0 differ, and a NaN equals a NaN with the same bits.
// Reused results must match a fresh calculation bit for bit, which == would not guarantee.
bool SameBits(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

}  // namespace

// ---- TElementSet ------------------------------------------------------------------------------

void TElementSet::Clear() {
  // Clearing a vector keeps its capacity, so rebuilding a set of similar size needs no new
  // allocation.
  X.clear();
  Y.clear();
  Area.clear();
  I.clear();
  J.clear();
  GroupStart.clear();
  Eps.clear();
  Stress.clear();
  Modulus.clear();
  ServiceModulus.clear();
  Active.clear();
  ActiveCount = 0;
}

// Makes room for the five geometry arrays only; the result arrays get their size in Finish().
void TElementSet::Reserve(int n) {
  const auto count = static_cast<std::size_t>(CheckedCast<unsigned>(n));
  X.reserve(count);
  Y.reserve(count);
  Area.reserve(count);
  I.reserve(count);
  J.reserve(count);
}

void TElementSet::StartGroup() {
  // Must run before the group's first Add(), since it stores the index that element will get. With
  // six elements per group the starts are 0, 6, 12 and so on.
  GroupStart.push_back(Count());
}

// The five arrays grow in step, so one index means the same element in each of them.
void TElementSet::Add(double x, double y, double area, int32_t i, int32_t j) {
  X.push_back(x);
  Y.push_back(y);
  Area.push_back(area);
  I.push_back(i);
  J.push_back(j);
}

// Must follow the last Add(): ElementStrains() and SumSet() go through the result arrays by raw
// pointer and rely on them being as long as X. The zeros also make a quantity that no hook has
// filled add nothing.
void TElementSet::Finish() {
  const std::size_t n = X.size();
  Eps.assign(n, 0.0);
  Stress.assign(n, 0.0);
  Modulus.assign(n, 0.0);
  ServiceModulus.assign(n, 0.0);
  // Active has room for every element, but ActiveCount says how many entries count, here none.
  Active.assign(n, 0);
  ActiveCount = 0;
}

// ---- Construction -----------------------------------------------------------------------------

TBaseKapasiteetti::TBaseKapasiteetti() {
  NollaaMksMinArvot();
  FLaskeVeto = false;
  FAborted = false;
  FMuodMuuMat.resize(kDefaultRows);
  FOhjausPisteMat.resize(kDefaultRows);
  FMuodArrayHi = kDefaultRows - 1;
  FMksKesNurPur = 0.01;
  FMksReuPur = -0.0035;
  for (int i = 0; i < kDefaultRows; ++i)
    FMuodMuuMat[static_cast<std::size_t>(i)] = GetDefMuodMuu(i);
  FMatSecLkm = 0;
  // Slot 0 is the base section. Its count of 0 means nothing is integrated until SetMatElemLkm()
  // gives it elements.
  FMatElemLkm.assign(1, 0);
  FSectionType = 1;
  SetSecWidth(0.3);
  SetSecHeight(0.3);
  FSeinaVahvuus = 0;
  SetChamfer(0.015);
  FBasePointX = 0;
  FBasePointY = 0;
  FBoundaryAngle = Pi / 2 - DegToRad(10);
  // Comes after the base point is set, because the force line is drawn through that point.
  SetForceAngle(Pi / 2);
  FCheckInternalForces = true;
  FCheckForcesAtEveryPoint = false;
  FDeltaItMom = 0.2;
  FForceDifferencePros = 1.0;
  FCalcMode = 0;
  FShowResults = true;
  FShowConvergError = true;
}

TBaseKapasiteetti::~TBaseKapasiteetti() = default;

// ---- Diagnostics and progress -----------------------------------------------------------------

void TBaseKapasiteetti::Diagnose(TEngineMessage kind, const std::string& text) {
  // An installed handler takes over completely: neither the log nor the message box is used then.
  if (FDiagnostics) {
    FDiagnostics(kind, text);
    return;
  }
  if (kind == TEngineMessage::CalculationNotice) {
    LogWrite(text, LogLevel::Warning);
    return;
  }
  // A plain message box centred on the screen.
  ShowAppMessagePos(text, mtCustom, Btn(mbOK), 0, CentreMessagePos, CentreMessagePos);
}

void TBaseKapasiteetti::TutkiSanomat() {
  // The callback gets the step count and its maximum, and answers true to stop. A false answer
  // leaves an earlier abort in force.
  if (FProgress && FProgress(FMitLask, FMitMaks)) FAborted = true;
}

void TBaseKapasiteetti::ProgressStep() {
  FMitLask = CheckedAdd(FMitLask, 1);
}

// Only the outermost scope drops the remembered plane and the abort flag. A nested search, which
// takes the depth from 1 to 2, keeps both, so it can reuse the plane of the search around it and
// does not cancel an abort.
TBaseKapasiteetti::TSearchScope::TSearchScope(TBaseKapasiteetti& engine) : FEngine(engine) {
  if (FEngine.FSearchDepth == 0) {
    FEngine.FPlane.Valid = false;
    FEngine.FAborted = false;
  }
  ++FEngine.FSearchDepth;
}

// Being a destructor, this restores the depth also when an exception ends the search. The
// remembered plane may stay valid, but S_Voima() ignores it at depth 0 and the next outermost
// scope drops it.
TBaseKapasiteetti::TSearchScope::~TSearchScope() {
  --FEngine.FSearchDepth;
}

void TBaseKapasiteetti::StartCalculation() {
  AlustaLaskenta();
  // Cleared last, so that a plane remembered during AlustaLaskenta() is not reused either.
  FPlane.Valid = false;
}

// ---- Strain table -----------------------------------------------------------------------------

TMuodMuuPisteet TBaseKapasiteetti::GetDefMuodMuu(int Ind) const {
  switch (Ind) {
    case 0:
      return {-0.002, -0.002, -1, 10};
    case 1:
      return {-0.003, 0, -1, 17};
    case 2:
      return {-0.0035, 0.003, -1, 38};
    case 3:
      return {-0.0035, 0.01, -1, 10};
    case 4:
      return {0, 0.01, -1, 15};
    case 5:
      return {0.0025, 0.01, -1, 0};
    // An index outside 0 to 5, negative ones included, gives a value-initialised row instead of an
    // error.
    default:
      return {};
  }
}

// Checks a strain-table index: below 0 is a range error; above the last row shows the message
// of a read or of a write and returns false.
bool TBaseKapasiteetti::TableIndex(int Ind, bool write) {
  if (Ind < 0) RaiseRangeError();
  // MuodArrayHi() is −1 for an empty table, so even index 0 ends up in this branch.
  if (Ind > MuodArrayHi()) {
    if (write)
      Diagnose(TEngineMessage::TableIndexWrite,
               std::string(kIndexAbove) + "\rUutta arvoa ei aseteta!");
    else
      Diagnose(TEngineMessage::TableIndexRead,
               std::string(kIndexAbove) + "\rPalautetaan suurin arvo");
    // On false a reader falls back to the last row and a writer drops its value.
    return false;
  }
  return true;
}

TMuodMuuPisteet TBaseKapasiteetti::GetMuodMuu(int Ind) {
  // With six rows, index 9 shows the message and then reads row 5.
  if (!TableIndex(Ind, false)) Ind = MuodArrayHi();
  if (Ind < 0) RaiseRangeError();  // an empty table has no last row
  return FMuodMuuMat[static_cast<std::size_t>(Ind)];
}

void TBaseKapasiteetti::SetMuodMuu(int Ind, const TMuodMuuPisteet& NewValue) {
  // A write past the end is dropped after the message; the table does not grow.
  if (TableIndex(Ind, true)) FMuodMuuMat[static_cast<std::size_t>(Ind)] = NewValue;
}

double TBaseKapasiteetti::GetPurElement(int Ind) {
  return GetMuodMuu(Ind).FPur;
}
double TBaseKapasiteetti::GetVetElement(int Ind) {
  return GetMuodMuu(Ind).FVet;
}
int TBaseKapasiteetti::GetVKplElement(int Ind) {
  return GetMuodMuu(Ind).FKpl;
}

void TBaseKapasiteetti::SetPurElement(int Ind, double Value) {
  if (TableIndex(Ind, true)) FMuodMuuMat[static_cast<std::size_t>(Ind)].FPur = Value;
}

void TBaseKapasiteetti::SetVetElement(int Ind, double Value) {
  if (TableIndex(Ind, true)) FMuodMuuMat[static_cast<std::size_t>(Ind)].FVet = Value;
}

int TBaseKapasiteetti::MuodArrayHi() {
  // Taken from the table's real size at each call, so the stored bound cannot lag behind a resize.
  FMuodArrayHi = static_cast<int>(FMuodMuuMat.size()) - 1;
  return FMuodArrayHi;
}

void TBaseKapasiteetti::SetMuodArrayHi(int Value) {
  const auto rows = static_cast<std::size_t>(CheckedCast<unsigned>(Value));
  FMuodMuuMat.resize(rows);
  FOhjausPisteMat.resize(rows);
  FMuodArrayHi = Value;
}

// The reference points into FOhjausPisteMat, so it must not be kept across a call that resizes the
// table, such as SetMuodArrayHi().
const TOhjausPisteet& TBaseKapasiteetti::OhjausPiste(int i) const {
  if (i < 0 || static_cast<std::size_t>(i) >= FOhjausPisteMat.size()) RaiseRangeError();
  return FOhjausPisteMat[static_cast<std::size_t>(i)];
}

int TBaseKapasiteetti::GetMatElemLkm(int Ind) const {
  if (Ind < 0 || static_cast<std::size_t>(Ind) >= FMatElemLkm.size()) RaiseRangeError();
  return FMatElemLkm[static_cast<std::size_t>(Ind)];
}

void TBaseKapasiteetti::SetMatElemLkm(int Ind, int NewValue) {
  if (Ind < 0 || static_cast<std::size_t>(Ind) >= FMatElemLkm.size()) RaiseRangeError();
  FMatElemLkm[static_cast<std::size_t>(Ind)] = NewValue;
  // The remembered sums belong to the old division. The base grid needs no reset here, since its
  // key holds the element count.
  FPlane.Valid = false;
}

void TBaseKapasiteetti::SetMatSecLkm(int Value) {
  // One slot more than the number of sections, as slot 0 belongs to the base section: a Value of 2
  // gives slots 0, 1 and 2. Added slots start at 0 elements, and S_Voima() skips them until they
  // get a count.
  const auto length = static_cast<std::size_t>(CheckedCast<unsigned>(CheckedAdd(Value, 1)));
  FMatSecLkm = Value;
  if (FMatElemLkm.size() != length) FMatElemLkm.resize(length, 0);
  FPlane.Valid = false;
}

// ---- Section size -----------------------------------------------------------------------------

void TBaseKapasiteetti::SetSecWidth(double w) {
  FBeX = w;
  FXMin = -w / 2;
  FXMks = w / 2;
}

void TBaseKapasiteetti::SetSecHeight(double h) {
  FHeY = h;
  FYMin = -h / 2;
  FYMks = h / 2;
}

void TBaseKapasiteetti::SetXMin(double v) {
  FXMin = v;
  FBeX = FXMks - FXMin;
}

void TBaseKapasiteetti::SetXMks(double v) {
  FXMks = v;
  FBeX = FXMks - FXMin;
}

void TBaseKapasiteetti::SetYMin(double v) {
  FYMin = v;
  FHeY = FYMks - FYMin;
}

void TBaseKapasiteetti::SetYMks(double v) {
  FYMks = v;
  FHeY = FYMks - FYMin;
}

// Keeps the area of the cut corner triangle and the distance of its centroid from the two sides.
// As sin²(45°) is 0.5, that distance is c/3: a chamfer of 0.015 gives an area of 0.0001125 and a
// distance of 0.005.
void TBaseKapasiteetti::SetChamfer(double c) {
  FViiste = c;
  FAcViiste = c * c / 2;
  const double s = std::sin(Pi / 4);
  FEtViiste = 2.0 / 3.0 * (s * s) * c;
}

void TBaseKapasiteetti::SetForceAngle(double x) {
  // Takes radians. The degrees must be stored before LineAtAngle() uses them, and the line goes
  // through the base point as it is at this moment. InternalMoment() measures its lever arms from
  // this line.
  FForceAngle = x;
  FForceDegAngle = RadToDeg(x);
  FAngleIndex = CheckedCast<uint16_t>(AngleQuadrant(x));
  LineAtAngle(Double2Point{FBasePointX, FBasePointY}, FSuuntaSuora, FForceDegAngle);
}

void TBaseKapasiteetti::NollaaMksMinArvot() {
  // The extremes start from 0, not from the first result, so their range includes 0: if N is
  // positive in every integration, the minimum stays 0.
  FNukMax = FMuXkMax = FMuYkMax = 0;
  FNukMin = FMuXkMin = FMuYkMin = 0;
}

// ---- Element sums -----------------------------------------------------------------------------

void TBaseKapasiteetti::AddElementForces(const Double2Point& P, double Stress, double A) {
  // Moments are taken about the base point. Each force goes into the whole section's sums and into
  // one of the two halves by the sign of its stress, so FNuK equals FNuPur + FNuVeto apart from
  // rounding. A stress of 10 on an area of 0.01 at dx 0.1 adds 0.1 to FNuK and 0.01 to FMuYk.
  const double f = Stress * A;
  const double dx = P.Xk - FBasePointX;
  const double dy = P.Yk - FBasePointY;
  FNuK += f;
  FMuYk += f * dx;
  FMuXk += f * dy;
  if (Stress >= 0) {
    FNuPur += f;
    FMyPur += f * dx;
    FMxPur += f * dy;
  } else {
    FNuVeto += f;
    FMyVeto += f * dx;
    FMxVeto += f * dy;
  }
}

void TBaseKapasiteetti::SubtractElementForces(const Double2Point& P, double Stress, double A) {
  const double f = Stress * A;
  const double dx = P.Xk - FBasePointX;
  const double dy = P.Yk - FBasePointY;
  FNuK -= f;
  FMuYk -= f * dx;
  FMuXk -= f * dy;
  // The sign of the stress passed in picks the half to reduce, so taking back an earlier addition
  // needs the same stress as was added.
  if (Stress >= 0) {
    FNuPur -= f;
    FMyPur -= f * dx;
    FMxPur -= f * dy;
  } else {
    FNuVeto -= f;
    FMyVeto -= f * dx;
    FMxVeto -= f * dy;
  }
}

void TBaseKapasiteetti::AddElementStiffness(const Double2Point& P, double E, double A) {
  // Collects EA with its first and second moments about the base point; an element's inertia about
  // its own centroid is not included. SumSet() groups the factors in the same way, which keeps the
  // rounding equal.
  const double ea = E * A;
  const double dx = P.Xk - FBasePointX;
  const double dy = P.Yk - FBasePointY;
  FEAea += ea;
  FSex += ea * dx;
  FEIeya += ea * (dx * dx);
  FSey += ea * dy;
  FEIexa += ea * (dy * dy);
}

void TBaseKapasiteetti::SubtractElementStiffness(const Double2Point& P, double E, double A) {
  const double ea = E * A;
  const double dx = P.Xk - FBasePointX;
  const double dy = P.Yk - FBasePointY;
  FEAea -= ea;
  FSex -= ea * dx;
  FEIeya -= ea * (dx * dx);
  FSey -= ea * dy;
  FEIexa -= ea * (dy * dy);
}

TBaseKapasiteetti::TPlane TBaseKapasiteetti::CurrentPlane() const {
  // Checked explicitly, because a floating-point division by zero would quietly spread infinities
  // or NaNs to the element strains.
  if (FBeX == 0 || FHeY == 0) throw EZeroDivide("Floating point division by zero");
  // The plane is anchored to the bottom strain at FYMin and has one slope in each direction. A
  // bottom strain of 0.002 and a top strain of −0.001 over a height of 0.3 give a slope of 0.01.
  return {FEpsBotY, (FEpsLefX - FEpsRigX) / FBeX, (FEpsBotY - FEpsTopY) / FHeY, FYMin};
}

void TBaseKapasiteetti::ElementStrains(TElementSet& set) const {
  // The plane is worked out once for the whole set, from the edge strains stored at this moment,
  // so those must be set first.
  const TPlane plane = CurrentPlane();
  const int n = set.Count();
  const double* x = set.X.data();
  const double* y = set.Y.data();
  double* eps = set.Eps.data();
  for (int k = 0; k < n; ++k)
    eps[k] = plane.At(x[k], y[k]);
}

namespace {

// The running sums of a set, held in registers while the set is summed.
struct TSetSums {
  // The order of the fields matters: SumElements() and the end of SumSet() fill the struct by
  // position, so a field moved here without changing both would silently swap sums.
  double AcPur, NuAc, NuK, MuXk, MuYk, NuPur, MxPur, MyPur, NuVeto, MxVeto, MyVeto;
  double EAea, Sex, Sey, EIeya, EIexa, EIsls;
  double Total;
};

// One pass over the elements (all of them, or those listed in Active) for every chosen sum.
// Each sum takes its elements in set order, so the result is the one of adding element by
// element; the sums' chains run side by side.
//
// Shortcuts that give the same bits: with the base point at +0, x − 0 is x itself. With
// Merged (every stress at least 0, and the sums of the compression resultant equal to the whole
// section's when the pass starts), the compression resultant takes the same additions as the
// whole section, so that only the latter's chains run and the former's are copies; with
// MergedAc (every stress above 0, and the compressed force equal to N at the start) the same
// holds for the compressed force.
template <unsigned Parts, bool Subtract, bool WithTotal, bool ZeroBase, bool Merged,
          bool MergedAc = false>
void SumSet(const TElementSet& set, double bx, double by, TSetSums& t) {
  constexpr bool Compressed = Parts & spCompressedArea, Forces = Parts & spForces;
  constexpr bool Stiffness = Parts & spStiffness, Service = Parts & spService;
  constexpr bool ActiveOnly = Parts & spActive;
  constexpr bool Positive = Parts & spPositive;
  constexpr bool NonNegative = Positive || (Parts & spNonNegative);
  // Dropping the separate compressed-force chain is right only if no element could fail the s > 0
  // test and both chains are part of this pass.
  static_assert(!MergedAc || (Positive && Compressed && Forces && Merged));
  const int n = ActiveOnly ? set.ActiveCount : set.Count();
  const int32_t* active = set.Active.data();
  const double* x = set.X.data();
  const double* y = set.Y.data();
  const double* area = set.Area.data();
  const double* stress = set.Stress.data();
  const double* modulus = set.Modulus.data();
  const double* service = set.ServiceModulus.data();
  // The sums in locals, so that they stay in registers through the loop.
  double acPur = t.AcPur, nuAc = t.NuAc, nuK = t.NuK, muXk = t.MuXk, muYk = t.MuYk;
  double nuPur = t.NuPur, mxPur = t.MxPur, myPur = t.MyPur;
  double nuVeto = t.NuVeto, mxVeto = t.MxVeto, myVeto = t.MyVeto;
  double eAea = t.EAea, sex = t.Sex, sey = t.Sey, eIeya = t.EIeya, eIexa = t.EIexa;
  double eIsls = t.EIsls, total = t.Total;
  for (int i = 0; i < n; ++i) {
    // With an active list, i walks the list and k is the element's index in the set.
    const int k = ActiveOnly ? active[i] : i;
    const double a = area[k];
    const double dx = ZeroBase ? x[k] : x[k] - bx;
    const double dy = ZeroBase ? y[k] : y[k] - by;
    if constexpr (Compressed || Forces) {
      const double s = stress[k];
      if constexpr (Compressed) {
        // Positive is the caller's promise about the stresses, and it removes the test. Otherwise
        // an element with zero stress counts as not compressed and adds no area.
        if (Positive || s > 0) {
          if constexpr (Subtract) {
            acPur -= a;
            if constexpr (!MergedAc) nuAc -= s * a;
          } else {
            acPur += a;
            if constexpr (!MergedAc) nuAc += s * a;
          }
        }
      }
      if constexpr (Forces) {
        // Negating f makes a subtraction exactly a − f, as the Subtract routines compute it.
        const double f = Subtract ? -(s * a) : s * a;
        const double fx = f * dx;
        const double fy = f * dy;
        nuK += f;
        muYk += fx;
        muXk += fy;
        // Without negative stresses the sign test goes away and the tension sums keep their
        // starting values.
        if constexpr (NonNegative) {
          if constexpr (!Merged) {
            nuPur += f;
            myPur += fx;
            mxPur += fy;
          }
        } else if (s >= 0) {
          nuPur += f;
          myPur += fx;
          mxPur += fy;
        } else {
          nuVeto += f;
          myVeto += fx;
          mxVeto += fy;
        }
        // Total has its own starting value, given by the caller, so it can follow a different
        // range of elements than N does.
        if constexpr (WithTotal) total += f;
      }
    }
    if constexpr (Stiffness) {
      const double ea = Subtract ? -(modulus[k] * a) : modulus[k] * a;
      eAea += ea;
      sex += ea * dx;
      eIeya += ea * (dx * dx);
      sey += ea * dy;
      eIexa += ea * (dy * dy);
    }
    if constexpr (Service) {
      const double es = service[k];
      // Elements without a positive service modulus are left out. The term is added whatever
      // Subtract says, which works because SumElements() removes spService from subtractions.
      if (es > 0) eIsls += es * a * (dy * dy);
    }
  }
  if constexpr (Merged) {
    // Both chains began with equal bits and would have taken the same additions, so copying gives
    // exactly what adding would have given.
    nuPur = nuK;
    myPur = muYk;
    mxPur = muXk;
  }
  // nuAc − s·a and nuK + (−(s·a)) round alike.
  if constexpr (MergedAc) nuAc = nuK;
  t = {acPur,  nuAc,   nuK,  muXk, muYk, nuPur, mxPur, myPur, nuVeto,
       mxVeto, myVeto, eAea, sex,  sey,  eIeya, eIexa, eIsls, total};
}

// The passes of a choice of sums: forces with the compressed area in one pass and the
// stiffness sums in another, since together they would hold more running sums than the
// processor has registers.
template <bool Subtract, bool WithTotal, bool ZeroBase, unsigned Flags>
void SumSetParts(const TElementSet& set, unsigned parts, double bx, double by, TSetSums& t) {
  const bool compressed = parts & spCompressedArea, forces = parts & spForces;
  const bool stiffness = parts & spStiffness, service = parts & spService;
  constexpr bool Positive = Flags & spPositive;
  constexpr bool NonNegative = Positive || (Flags & spNonNegative);
  if (forces) {
    // Right after ResetSums() the sums are all 0, so the shortcut applies to the first set. Once
    // tension has come in it no longer does: +5 and then −2 leave N at 3 but the compression sum
    // at 5.
    const bool merged = NonNegative && SameBits(t.NuPur, t.NuK) && SameBits(t.MyPur, t.MuYk) &&
                        SameBits(t.MxPur, t.MuXk);
    if (compressed && merged && Positive && SameBits(t.NuAc, t.NuK)) {
      // The test above already includes Positive, but it is a run-time branch. Without if
      // constexpr, this call would be instantiated for the other Flags too and stop at the
      // static_assert in SumSet().
      if constexpr (Positive)
        SumSet<spCompressedArea | spForces | Flags, Subtract, WithTotal, ZeroBase, true, true>(
            set, bx, by, t);
    } else if (compressed) {
      merged ? SumSet<spCompressedArea | spForces | Flags, Subtract, WithTotal, ZeroBase, true>(
                   set, bx, by, t)
             : SumSet<spCompressedArea | spForces | Flags, Subtract, WithTotal, ZeroBase, false>(
                   set, bx, by, t);
    } else
      merged ? SumSet<spForces | Flags, Subtract, WithTotal, ZeroBase, true>(set, bx, by, t)
             : SumSet<spForces | Flags, Subtract, WithTotal, ZeroBase, false>(set, bx, by, t);
  } else if (compressed) {
    // Without forces there is nothing to add to the total, so it is switched off here, as in the
    // stiffness passes below.
    SumSet<spCompressedArea | Flags, Subtract, false, ZeroBase, false>(set, bx, by, t);
  }
  // The sign hints describe stresses and mean nothing for moduli, so only the choice of elements
  // is passed on.
  constexpr unsigned Active = Flags & spActive;
  if (stiffness && service)
    SumSet<spStiffness | spService | Active, Subtract, false, ZeroBase, false>(set, bx, by, t);
  else if (stiffness)
    SumSet<spStiffness | Active, Subtract, false, ZeroBase, false>(set, bx, by, t);
  else if (service)
    SumSet<spService | Active, Subtract, false, ZeroBase, false>(set, bx, by, t);
}

template <bool Subtract, bool WithTotal, bool ZeroBase>
void SumSetChosen(const TElementSet& set, unsigned parts, double bx, double by, TSetSums& t) {
  // Every positive stress is also non-negative; adding the bit here spares the switch the cases
  // with spPositive alone.
  if (parts & spPositive) parts |= spNonNegative;
  // Turns run-time bits into template arguments, so that the element loop itself holds no tests of
  // these choices.
  switch (parts & (spActive | spNonNegative | spPositive)) {
    case spActive:
      SumSetParts<Subtract, WithTotal, ZeroBase, spActive>(set, parts, bx, by, t);
      break;
    case spActive | spNonNegative | spPositive:
      SumSetParts<Subtract, WithTotal, ZeroBase, spActive | spPositive>(set, parts, bx, by, t);
      break;
    case spNonNegative:
      SumSetParts<Subtract, WithTotal, ZeroBase, spNonNegative>(set, parts, bx, by, t);
      break;
    case spActive | spNonNegative:
      SumSetParts<Subtract, WithTotal, ZeroBase, spActive | spNonNegative>(set, parts, bx, by, t);
      break;
    // Besides sets without hints, this takes a whole set marked all positive. The general pass
    // tests each sign itself, so the sums are right without the hint.
    default:
      SumSetParts<Subtract, WithTotal, ZeroBase, 0>(set, parts, bx, by, t);
      break;
  }
}

template <bool Subtract, bool WithTotal>
void SumSetAt(const TElementSet& set, unsigned parts, double bx, double by, TSetSums& t) {
  // x − (+0) is x for every x, −0 included.
  if (SameBits(bx, 0.0) && SameBits(by, 0.0))
    SumSetChosen<Subtract, WithTotal, true>(set, parts, bx, by, t);
  else
    SumSetChosen<Subtract, WithTotal, false>(set, parts, bx, by, t);
}

}  // namespace

void TBaseKapasiteetti::SumElements(const TElementSet& set, unsigned parts, bool subtract,
                                    double* forceTotal) {
  // A subtraction takes out no service-state stiffness.
  if (subtract) parts &= ~static_cast<unsigned>(spService);
  // The members are copied in and written back after the pass, so repeated calls build on each
  // other. The stresses and moduli of the set must be filled in for the parts asked for; a sum
  // that was not chosen comes back unchanged.
  TSetSums t{FAcPur,  FNuAc,   FNuK,  FMuXk, FMuYk, FNuPur, FMxPur, FMyPur,         FNuVeto,
             FMxVeto, FMyVeto, FEAea, FSex,  FSey,  FEIeya, FEIexa, EIexaForSLSSWE, 0.0};
  // The caller's total is both input and output, which lets one total run through several sets.
  if (forceTotal != nullptr) t.Total = *forceTotal;
  const double bx = FBasePointX, by = FBasePointY;
  if (subtract) {
    if (forceTotal != nullptr)
      SumSetAt<true, true>(set, parts, bx, by, t);
    else
      SumSetAt<true, false>(set, parts, bx, by, t);
  } else {
    if (forceTotal != nullptr)
      SumSetAt<false, true>(set, parts, bx, by, t);
    else
      SumSetAt<false, false>(set, parts, bx, by, t);
  }
  FAcPur = t.AcPur;
  FNuAc = t.NuAc;
  FNuK = t.NuK;
  FMuXk = t.MuXk;
  FMuYk = t.MuYk;
  FNuPur = t.NuPur;
  FMxPur = t.MxPur;
  FMyPur = t.MyPur;
  FNuVeto = t.NuVeto;
  FMxVeto = t.MxVeto;
  FMyVeto = t.MyVeto;
  FEAea = t.EAea;
  FSex = t.Sex;
  FSey = t.Sey;
  FEIeya = t.EIeya;
  FEIexa = t.EIexa;
  EIexaForSLSSWE = t.EIsls;
  if (forceTotal != nullptr) *forceTotal = t.Total;
}

// ---- Integration ------------------------------------------------------------------------------

void TBaseKapasiteetti::ResetSums() {
  // Leaves FEIyConcrete and FEIxConcrete alone; IntegrateBaseSection() clears those itself. The
  // extremes also stay, as they gather over many planes.
  FAcPur = FNuAc = 0;
  FNuK = FMuXk = FMuYk = 0;
  FNuPur = FMxPur = FMyPur = 0;
  FNuVeto = FMxVeto = FMyVeto = 0;
  FEAea = FSex = FSey = FEIeya = FEIexa = 0;
  EIexaForSLSSWE = 0;
}

TBaseKapasiteetti::TSums TBaseKapasiteetti::SaveSums() const {
  // Includes the two concrete stiffnesses, because restoring a plane skips IntegrateBaseSection(),
  // which would otherwise set them.
  return {FAcPur, FNuAc,   FNuK,           FMuXk,        FMuYk,       FNuPur, FMxPur,
          FMyPur, FNuVeto, FMxVeto,        FMyVeto,      FEAea,       FSex,   FSey,
          FEIeya, FEIexa,  EIexaForSLSSWE, FEIyConcrete, FEIxConcrete};
}

void TBaseKapasiteetti::RestoreSums(const TSums& s) {
  FAcPur = s.AcPur;
  FNuAc = s.NuAc;
  FNuK = s.NuK;
  FMuXk = s.MuXk;
  FMuYk = s.MuYk;
  FNuPur = s.NuPur;
  FMxPur = s.MxPur;
  FMyPur = s.MyPur;
  FNuVeto = s.NuVeto;
  FMxVeto = s.MxVeto;
  FMyVeto = s.MyVeto;
  FEAea = s.EAea;
  FSex = s.Sex;
  FSey = s.Sey;
  FEIeya = s.EIeya;
  FEIexa = s.EIexa;
  EIexaForSLSSWE = s.EIsls;
  FEIyConcrete = s.EIyConcrete;
  FEIxConcrete = s.EIxConcrete;
}

// The strains must match to the bit, along with the calculation type and mode, the number of
// sections, the base point and the size. Chamfer, wall thickness and section type are not
// compared, so they must stay fixed while a search is open. The force angle needs no comparison,
// since S_Voima() works out the moment anew each time.
bool TBaseKapasiteetti::SamePlane(double L, double R, double T, double B) const {
  const TPlaneMemo& p = FPlane;
  return p.Valid && SameBits(p.L, L) && SameBits(p.R, R) && SameBits(p.T, T) && SameBits(p.B, B) &&
         p.CalcType == FCalcType && p.CalcMode == FCalcMode && p.MatSecLkm == FMatSecLkm &&
         SameBits(p.BasePointX, FBasePointX) && SameBits(p.BasePointY, FBasePointY) &&
         SameBits(p.BeX, FBeX) && SameBits(p.HeY, FHeY) && SameBits(p.YMin, FYMin);
}

// Holds one plane, the latest. It must run while the sums still belong to the edge strains in the
// members, as the two are stored as a pair.
void TBaseKapasiteetti::RememberPlane() {
  FPlane.L = FEpsLefX;
  FPlane.R = FEpsRigX;
  FPlane.T = FEpsTopY;
  FPlane.B = FEpsBotY;
  FPlane.CalcType = FCalcType;
  FPlane.CalcMode = FCalcMode;
  FPlane.MatSecLkm = FMatSecLkm;
  FPlane.BasePointX = FBasePointX;
  FPlane.BasePointY = FBasePointY;
  FPlane.BeX = FBeX;
  FPlane.HeY = FHeY;
  FPlane.YMin = FYMin;
  FPlane.Sums = SaveSums();
  FPlane.Valid = true;
}

void TBaseKapasiteetti::S_Voima(double EpsLefXa, double EpsRigXa, double EpsTopYa,
                                double EpsBotYa) {
  // Outside a search the plane is integrated even when the strains repeat, because the section may
  // have changed between the calls.
  if (FSearchDepth > 0 && SamePlane(EpsLefXa, EpsRigXa, EpsTopYa, EpsBotYa)) {
    // Inside a search the section has not changed since this plane was integrated.
    FEpsLefX = EpsLefXa;
    FEpsRigX = EpsRigXa;
    FEpsTopY = EpsTopYa;
    FEpsBotY = EpsBotYa;
    RestoreSums(FPlane.Sums);
  } else {
    ResetSums();
    // Stored before integrating, since CurrentPlane() reads the edge strains from the members and
    // not from the arguments.
    FEpsLefX = EpsLefXa;
    FEpsRigX = EpsRigXa;
    FEpsTopY = EpsTopYa;
    FEpsBotY = EpsBotYa;
    // A true answer means that no element is visited and the sums stand as RecallIntegration()
    // left them. Otherwise the finished sums are offered to KeepIntegration().
    if (!RecallIntegration()) {
      IntegrateBaseSection(FCalcType);
      for (int i = 1; i <= FMatSecLkm; ++i)
        if (GetMatElemLkm(i) > 0) IntegrateSection(FCalcType, i);
      KeepIntegration();
    }
    // Remembered before AfterIntegration(), so that step runs on fresh and restored sums alike and
    // its effects are not stored twice.
    RememberPlane();
  }
  // Worked out on both paths, because the force line may have turned since the plane was
  // remembered.
  FSisMom = InternalMoment();
  AfterIntegration();
  FNukMax = MaxReal(FNukMax, FNuK);
  FNukMin = MinReal(FNukMin, FNuK);
  FMuXkMax = MaxReal(FMuXkMax, FMuXk);
  FMuXkMin = MinReal(FMuXkMin, FMuXk);
  FMuYkMax = MaxReal(FMuYkMax, FMuYk);
  FMuYkMin = MinReal(FMuYkMin, FMuYk);
  if (FShowResults) PaivitaKentat();
}

// The record's fields go in the order left, right, top, bottom.
void TBaseKapasiteetti::S_Voima(const TOhjausPisteet& EpsRec) {
  S_Voima(EpsRec.XmV, EpsRec.XmO, EpsRec.YmY, EpsRec.YmA);
}

double TBaseKapasiteetti::InternalMoment() {
  // Moment divided by force gives the point where each half's resultant acts: a force of 0.5 with
  // a moment of 0.05 acts at 0.1. A half without force has no such point; its position is set to
  // 0, and its zero force removes it from the result.
  if (FNuPur != 0) {
    FXpPur = FMyPur / FNuPur;
    FYpPur = FMxPur / FNuPur;
  } else {
    FXpPur = FYpPur = 0;
  }
  if (FNuVeto != 0) {
    FXpVeto = FMyVeto / FNuVeto;
    FYpVeto = FMxVeto / FNuVeto;
  } else {
    FXpVeto = FYpVeto = 0;
  }
  const double dP = PointLineDistance(FSuuntaSuora, Double2Point{FXpPur, FYpPur}, false);
  const double dV = PointLineDistance(FSuuntaSuora, Double2Point{FXpVeto, FYpVeto}, false);
  return 1000 * FNuVeto * dV + 1000 * FNuPur * dP;
}

// ---- Base section -----------------------------------------------------------------------------

TElementSet& TBaseKapasiteetti::BaseElements() {
  // A change of strains alone keeps the elements; a new section type, count, size or wall
  // thickness rebuilds them. Callers get the shared set itself, so each integration overwrites the
  // strains and results of the one before.
  const int n = GetMatElemLkm(0);
  const TBaseKey& k = FBaseKey;
  if (!(k.Valid && k.SectionType == FSectionType && k.Count == n && SameBits(k.BeX, FBeX) &&
        SameBits(k.HeY, FHeY) && SameBits(k.Wall, FSeinaVahvuus)))
    BuildBaseElements();
  return FBase;
}

void TBaseKapasiteetti::BuildBaseElements() {
  const int n = GetMatElemLkm(0);
  // The set stays empty if the count is not positive, the section type is neither 1 nor 2, or the
  // wall leaves no core. It is still finished and its key stored, so the same failed case is not
  // built again at every call.
  FBase.Clear();
  if (n > 0 && FSectionType == 1) {
    // A square grid of n × n cells over the core inside the wall.
    const double w = FBeX - 2 * FSeinaVahvuus;
    const double h = FHeY - 2 * FSeinaVahvuus;
    if (w > 0 && h > 0) {
      const double a = (h / n) * (w / n);
      FBase.Reserve(CheckedMul(n, n));
      for (int i = 1; i <= n; ++i) {
        FBase.StartGroup();
        // Cell centres, symmetric about the origin. For a core 0.3 wide and n = 3 they lie at
        // −0.1, 0 and 0.1, and each cell of a square core has an area of 0.01. One group is one
        // column of cells with the same x.
        const double x = (i - 0.5) * w / n - w / 2;
        for (int j = 1; j <= n; ++j) {
          const double y = (j - 0.5) * h / n - h / 2;
          FBase.Add(x, y, a, i, j);
        }
      }
    }
  } else if (n > 0 && FSectionType == 2) {
    // n rings of equal width from the outside in; ring c has 4c annular sectors of equal area,
    // each taken at its centroid.
    const double r = FBeX / 2 - FSeinaVahvuus;
    if (r > 0) {
      // The rings hold 4 + 8 + … + 4n sectors, which is 2n(n + 1): 24 for n = 3.
      FBase.Reserve(CheckedMul(CheckedMul(2, n), CheckedAdd(n, 1)));
      const double dr = r / n;
      double ro = r;
      for (int c = n; c >= 1; --c) {
        FBase.StartGroup();
        // A quarter turn split into c parts, as the ring has 4c sectors. In the innermost ring,
        // where c is 1, the inner radius is 0 and the sectors are plain quarters of a disc.
        const double dphi = Pi / (2 * c);
        const double ri = std::max(0.0, (c - 1) * dr);
        const double a = (ro * ro - ri * ri) * Pi / (4 * c);
        const double rc = AnnularSectorCentroid(ro, ri, dphi);
        // Counts from the outside: the outermost ring, c = n, is 1 and the innermost is n. The
        // hooks receive this number as the element's first index, with the second fixed at 1.
        const int ring = n - c + 1;
        double phi = 0;
        // Walks through the first quadrant only. Each centroid, taken at the middle angle of its
        // sector, is mirrored over both axes, which makes the four quadrants exactly symmetric.
        for (int k = 1; k <= c; ++k) {
          phi = phi + dphi;
          const double x = rc * std::cos(phi - dphi / 2);
          const double y = rc * std::sin(phi - dphi / 2);
          for (const double sx : {1.0, -1.0})
            for (const double sy : {1.0, -1.0})
              FBase.Add(sx * x, sy * y, a, ring, 1);
        }
        // The next ring starts from exactly the radius where this one ended, so rounding leaves no
        // gap or overlap.
        ro = ri;
      }
    }
  }
  FBase.Finish();
  FBaseKey = {true, FSectionType, n, FBeX, FHeY, FSeinaVahvuus};
}

void TBaseKapasiteetti::IntegrateElements(TElementSet& set, int CalcType) {
  // Three steps in a fixed order: strains from the plane, then stresses and moduli from the hooks,
  // then the sums. Type 0 does both forces and stiffness, 1 forces only and 2 stiffness only.
  ElementStrains(set);
  ForEachGroup(set, [&](int first, int last) {
    for (int k = first; k < last; ++k) {
      const auto e = static_cast<std::size_t>(k);
      const double eps = set.Eps[e];
      switch (CalcType) {
        case 0: {
          double stress = 0, modulus = 0;
          HaeElementtiSuureet(0, set.I[e], set.J[e], eps, stress, modulus);
          set.Stress[e] = stress;
          set.Modulus[e] = modulus;
          set.ServiceModulus[e] = GetServiceModulus(eps);
          break;
        }
        case 1:
          set.Stress[e] = HaeElementtinJannitys(0, set.I[e], set.J[e], eps);
          break;
        case 2:
          set.Modulus[e] = HaeElementtinKimmokerroin(0, set.I[e], set.J[e], eps);
          set.ServiceModulus[e] = GetServiceModulus(eps);
          break;
        default:
          break;
      }
    }
  });
  // Adds just what the loop above has filled in. After a type 1 pass the moduli may still be those
  // of an earlier pass, so they must stay out of the sums.
  switch (CalcType) {
    case 0:
      SumElements(set, spCompressedArea | spForces | spStiffness | spService);
      break;
    case 1:
      SumElements(set, spCompressedArea | spForces);
      break;
    case 2:
      SumElements(set, spStiffness | spService);
      break;
    default:
      break;
  }
}

// The four chamfer triangles of the rectangle come out of the grid, each as one element at its
// centroid, placed by the full width and height.
void TBaseKapasiteetti::IntegrateChamferCorners(int CalcType) {
  // Written as a negated comparison so that a NaN area also ends here, along with zero.
  if (!(FAcViiste > 0)) return;
  const double e = FEtViiste;
  // For a 0.3 × 0.3 section with a chamfer of 0.015, the first corner lies at (−0.145, 0.145).
  const Double2Point corners[4] = {{-FBeX / 2 + e, FHeY / 2 - e},
                                   {FBeX / 2 - e, FHeY / 2 - e},
                                   {FBeX / 2 - e, -FHeY / 2 + e},
                                   {-FBeX / 2 + e, -FHeY / 2 + e}};
  for (const Double2Point& p : corners) {
    const double eps = EpsXYp(p);
    switch (CalcType) {
      case 0: {
        double stress = 0, modulus = 0;
        // A corner has no grid indices, so the overload with coordinates is used. Its argument
        // order differs: the stress comes second and the modulus last.
        HaeElementtiSuureet(0, stress, p.Xk, p.Yk, eps, modulus);
        // The three subtractions use the same area, and the first two also the same stress, so
        // compressed area and forces are reduced consistently.
        SubtractCompressedArea(stress, FAcViiste);
        SubtractElementForces(p, stress, FAcViiste);
        SubtractElementStiffness(p, modulus, FAcViiste);
        break;
      }
      case 1: {
        const double stress = HaeElementtinJannitys(0, p.Xk, p.Yk, eps);
        SubtractCompressedArea(stress, FAcViiste);
        SubtractElementForces(p, stress, FAcViiste);
        break;
      }
      case 2:
        SubtractElementStiffness(p, HaeElementtinKimmokerroin(0, p.Xk, p.Yk, eps), FAcViiste);
        break;
      default:
        break;
    }
  }
}

void TBaseKapasiteetti::IntegrateBaseSection(int CalcType) {
  // ResetSums() does not clear these, so without this line a section with no base elements would
  // keep the values of an earlier plane.
  FEIyConcrete = FEIxConcrete = 0;
  if (GetMatElemLkm(0) > 0 && (FSectionType == 1 || FSectionType == 2)) {
    IntegrateElements(BaseElements(), CalcType);
    // Only the rectangular grid covers the corners, so only it has triangles to take out.
    if (FSectionType == 1) IntegrateChamferCorners(CalcType);
    // Copied before the other sections add their stiffness; later the base section's share could
    // no longer be told apart. This relies on the stiffness sums having been zero at the start.
    FEIyConcrete = FEIeya;
    FEIxConcrete = FEIexa;
  }
}

// ---- Missing element hooks --------------------------------------------------------------------

void TBaseKapasiteetti::HaeElementtiSuureet(int, int, int, double, double&, double&) {
  Diagnose(TEngineMessage::MissingHook, "Proceduuria HaeElementtiSuureet ei ole periytetty!");
}

void TBaseKapasiteetti::HaeElementtiSuureet(int, double&, double, double, double, double&) {
  Diagnose(TEngineMessage::MissingHook, "Proceduuria HaeElementtiSuureet ei ole periytetty!");
}

double TBaseKapasiteetti::HaeElementtinJannitys(int, int, int, double) {
  Diagnose(TEngineMessage::MissingHook, "Proceduuria HaeElementtinJannitys ei ole periytetty!");
  // Zero stress keeps the sums at their values, so the pass runs to its end after the message.
  return 0;
}

double TBaseKapasiteetti::HaeElementtinJannitys(int, double, double, double) {
  Diagnose(TEngineMessage::MissingHook, "Proceduuria HaeElementtinJannitys ei ole periytetty!");
  return 0;
}

double TBaseKapasiteetti::HaeElementtinKimmokerroin(int, int, int, double) {
  Diagnose(TEngineMessage::MissingHook, "Proceduuria HaeElementtinKimmokerroin ei ole periytetty!");
  return 0;
}

double TBaseKapasiteetti::HaeElementtinKimmokerroin(int, double, double, double) {
  Diagnose(TEngineMessage::MissingHook, "Proceduuria HaeElementtinKimmokerroin ei ole periytetty!");
  return 0;
}

// ---- Gross stiffness --------------------------------------------------------------------------

// A pass that integrates the stiffness sums only, at the edge strains in place.
void TBaseKapasiteetti::StiffnessPass() {
  // Type 2 is also set in the member, for code that reads FCalcType during the pass. The pass adds
  // to the sums in place, so the caller must clear them first, as GrossStiffness() does.
  const int calcType = FCalcType;
  FCalcType = 2;
  IntegrateBaseSection(2);
  for (int i = 1; i <= FMatSecLkm; ++i)
    IntegrateSection(2, i);
  AfterIntegration();
  // The pass leaves the section's own calculation type as it found it.
  FCalcType = calcType;
  // Makes the next S_Voima() integrate afresh instead of restoring remembered sums.
  FPlane.Valid = false;
}

void TBaseKapasiteetti::GrossStiffness(double& EA, double& EIx, double& EIy) {
  ResetSums();
  // Equal strains on all four edges give zero slopes, so every element is evaluated at the same
  // strain. The section's previous edge strains and sums are lost.
  FEpsLefX = FEpsRigX = FEpsTopY = FEpsBotY = -0.001;
  StiffnessPass();
  // Without a positive EA the three results are left untouched, so the caller must give them
  // values beforehand.
  if (FEAea > 0) {
    EA = FEAea;
    // Moves the second moment from the base point to the stiffness centroid. With EA 1000, a first
    // moment of 100 and a second moment of 30, the centroid lies at 0.1, the shift takes off 10
    // and EIx becomes 20.
    EIx = FEIexa - (FSey / FEAea) * (FSey / FEAea) * FEAea;
    EIy = FEIeya - (FSex / FEAea) * (FSex / FEAea) * FEAea;
  }
}

void TBaseKapasiteetti::ResetStiffness() {
  // Unlike ResetSums(), this leaves positive values, so dividing by them before the first
  // integration is possible. The first moments FSex and FSey are not touched.
  FEAea = 1000;
  FEIeya = 10;
  FEIexa = 10;
  EIexaForSLSSWE = 10;
  FNeutAksXY = Double2Point{0, 0};
}

}  // namespace korvalinjari

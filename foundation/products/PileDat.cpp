/*
 * Reads, writes and edits pile products and their steel grades, and supplies built-in products
 * when a list file cannot be read. A product is one fixed-size record, holding dimensions, section
 * values and its own steel, followed in the file by a counted list of further grades. TPileList
 * walks the file body and hands each record to the read and write functions here, choosing the
 * older layout by the file's revision; saving uses the current layout. Grade numbers count from 1,
 * and several TPileClass methods move the current grade, FAktNode, as a side effect. The remaining
 * functions compute tube section values and find products or grades in selection boxes.
 */
#include "PileDat.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "Checked.h"
#include "MathPack.h"
#include "SystPack.h"

namespace korvalinjari {

const char* const PileFileRevision = "Paaluvalikoimatiedosto       Rev 1.10   ";
const char* const PileOldFileRevision = "Paaluvalikoimatiedosto       Rev 1.00   ";

namespace {

// The record without its steel grade: name to Dummy2, 123 bytes.
constexpr int32_t PileHeadSize = 123;
// The two default products of a standard list are created this far apart, so that their
// file ids differ.
constexpr uint32_t DefaultIdGapMs = 2000;

// One timing shared by the pile lists. Being local to the function, it is built on first use, so a
// list filled during static initialisation still finds it ready.
TPileDefaultsTiming& DefaultsTiming() {
  static TPileDefaultsTiming timing;
  return timing;
}

// The field order is the file format and must stay the same as in ReadPileHead. The eight-byte
// file id, three four-byte integers and nine eight-byte numbers take 92 of the 123 bytes, which
// leaves 31 for the name field.
void WritePileHead(TBinWriter& f, const TPileRec& r) {
  f.WriteShortString(r.PileName, PileNameLength);
  f.WriteF64(r.FileId);
  f.WriteI32(r.PileType);
  f.WriteI32(r.PileIndex);
  f.WriteI32(r.Flags);
  for (double v : {r.Diameter, r.Wall, r.Area, r.Weight, r.Wel, r.EI, r.Rdl, r.Dummy1, r.Dummy2})
    f.WriteF64(v);
}

void ReadPileHead(TBinReader& f, TPileRec& r) {
  f.Need(PileHeadSize);
  r.PileName = f.ReadShortString(PileNameLength);
  r.FileId = f.ReadF64();
  r.PileType = f.ReadI32();
  r.PileIndex = f.ReadI32();
  r.Flags = f.ReadI32();
  for (double* v :
       {&r.Diameter, &r.Wall, &r.Area, &r.Weight, &r.Wel, &r.EI, &r.Rdl, &r.Dummy1, &r.Dummy2})
    *v = f.ReadF64();
}

// The 97-byte steel layout of the older revision: the current layout up to RmRe and 8 bytes not
// used; the thicker-wall values get the defaults of the steel grade files.
int32_t ReadOldSteel(TBinReader& f, TTerasRec& r) {
  // Clearing comes first because the record may be in use again: ReadBody reads product after
  // product into the same FPileRecBuf, and values of the previous steel must not remain.
  ClearTerasRec(r);
  return ReadOldTerasRec(6, f, r);
}

// Both thickness steps, 16 and 40, get the same reduced yield strength: S355J2H has 355, and 345
// at each step. The file id -1 marks a grade that came from no list, so
// SelectStrengthInComboByName does not search for it by name.
TTerasRec MakeDefaultSteel(const char* name, double yield, double thickYield) {
  TTerasRec r;
  ClearTerasRec(r);
  r.TerLujTxt = name;
  r.FileId = -1;
  r.Materiaali = MaterialSteel;
  r.TerIndex = SteelHotRolled;
  r.AMRaja = yield;
  r.MLujuus = 500;
  r.KimmoKer = 210000;
  r.Agt[1] = 6.5;
  r.Agt[2] = 0;
  r.RmRe = 0;
  r.PaksutAMRajaArvot[1] = thickYield;
  r.PaksutAMRajaArvot[2] = thickYield;
  r.PaksutAMRajaPaksuudet[1] = 16;
  r.PaksutAMRajaPaksuudet[2] = 40;
  r.Dummy1 = 0;
  return r;
}

// The section values are given ready-made, not computed from D and t. The file id -1 is only a
// placeholder here: AddDefaultItems gives the listed product a fresh one.
TPileRec MakeDefaultProduct(const char* name, int32_t type, double D, double t, double area,
                            double weight, double wel, double ei, double rdl,
                            const TTerasRec& steel) {
  TPileRec r;
  r.PileName = name;
  r.FileId = -1;
  r.PileType = type;
  r.Diameter = D;
  r.Wall = t;
  r.Area = area;
  r.Weight = weight;
  r.Wel = wel;
  r.EI = ei;
  r.Rdl = rdl;
  r.Strength = steel;
  return r;
}

}  // namespace

// ---- Records --------------------------------------------------------------------------------

int32_t WritePileRec(TBinWriter& file, const TPileRec& rec) {
  WritePileHead(file, rec);
  WriteTerasRec(file, rec.Strength);
  return PileRecSize;
}

int32_t ReadPileRec(TBinReader& file, TPileRec& rec) {
  file.Need(PileRecSize);
  ReadPileHead(file, rec);
  ReadTerasRec(file, rec.Strength);
  return PileRecSize;
}

int32_t ReadOldPileRec(TBinReader& file, TPileRec& rec) {
  file.Need(PileOldRecSize);
  ReadPileHead(file, rec);
  ReadOldSteel(file, rec.Strength);
  return PileOldRecSize;
}

// ---- Tube formulas --------------------------------------------------------------------------

double TubeSectionModulus(double D, double d) {
  // D is a divisor at the end, so it must not be zero. The arithmetic stays in long double until
  // the return, which rounds to double once.
  constexpr long double k = std::numbers::pi_v<long double> / 32.0L;
  const long double diff =
      static_cast<long double>(PowerXY(D, 4)) - static_cast<long double>(PowerXY(d, 4));
  return static_cast<double>(k * diff / static_cast<long double>(D));
}

double TubeSecondMoment(double D, double d) {
  constexpr long double k = std::numbers::pi_v<long double> / 64.0L;
  const long double diff =
      static_cast<long double>(PowerXY(D, 4)) - static_cast<long double>(PowerXY(d, 4));
  return static_cast<double>(k * diff);
}

// For D 323.9 and t 10 the inner diameter is 303.9, the area about 9861 and the weight 77.4. The
// second moment, about 121.58 million, times 0.00021 gives an EI of about 25533, the same as in
// the default product VX320/10. The wall is not checked here; TubeWallFits tells whether the pair
// makes a tube.
TTubeSectionValues CalcTubeSectionValues(double D, double t) {
  const double R = D / 2;
  const double d = D - 2 * t;
  TTubeSectionValues v;
  v.Area = std::numbers::pi * (R * R - (R - t) * (R - t));
  v.Weight = v.Area * 0.00785;
  v.Wel = TubeSectionModulus(D, d) * 0.001;
  v.EI = TubeSecondMoment(D, d) * 0.00021;
  return v;
}

// A wall of exactly half the diameter is accepted and means a solid bar. A NaN in either value
// gives false, because comparisons with NaN fail.
bool TubeWallFits(double D, double t) {
  return D > 0 && t > 0 && t <= D / 2;
}

// The standard flag counts only together with the in-range flag: a product with the standard flag
// alone gives 2. Writing that 2 back with SetProductionStatus clears the flag.
int32_t ProductionStatusIndex(int32_t Flags) {
  const bool standard = (Flags & PileFlagStandard) != 0;
  const bool inRange = (Flags & PileFlagInRange) != 0;
  if (standard && inRange) return 0;
  if (inRange) return 1;
  return 2;
}

bool SetProductionStatus(int32_t Index, int32_t& Flags) {
  // Only the two status bits are replaced; the other flags pass through. An unknown index returns
  // false and leaves Flags as it was.
  const int32_t others = Flags & ~(PileFlagStandard | PileFlagInRange);
  switch (Index) {
    case 0:
      Flags = others | PileFlagStandard | PileFlagInRange;
      return true;
    case 1:
      Flags = others | PileFlagInRange;
      return true;
    case 2:
      Flags = others;
      return true;
    default:
      return false;
  }
}

TTerasRec PileDefaultSteelS440J2H() {
  return MakeDefaultSteel("S440J2H", 440, 420);
}

TTerasRec PileDefaultSteelS355J2H() {
  return MakeDefaultSteel("S355J2H", 355, 345);
}

// A type outside 1 to 4 gives an empty list. Type 1 must keep at least one product, and its small
// pile must stay first, since AddDefaultItems takes front() of it for the user's placeholder.
std::vector<TPileRec> PileDefaultProducts(int32_t pileType) {
  const TTerasRec s440 = PileDefaultSteelS440J2H();
  const TTerasRec s355 = PileDefaultSteelS355J2H();
  switch (pileType) {
    case 1:
      return {MakeDefaultProduct("VX75/6.3", 1, 76.1, 6.3, 1381, 10.8, 22.3, 178, 0, s440),
              MakeDefaultProduct("VX320/10", 1, 323.9, 10.0, 9861, 77.4, 751, 25533, 0, s440)};
    case 2:
      return {MakeDefaultProduct("VY90/6.3", 2, 88.9, 6.3, 1635, 12.8, 31.6, 295, 0, s440),
              MakeDefaultProduct("VY320/10", 2, 323.9, 10.0, 9861, 77.4, 751, 25533, 0, s440)};
    case 3:
      return {
          MakeDefaultProduct("VXs406/12.5", 3, 406.0, 12.5, 15453, 121.4, 1474.8, 62873, 0, s355),
          MakeDefaultProduct("VXs813/12.5", 3, 813.0, 12.5, 31436, 246.8, 6195.8, 528907, 0, s355)};
    case 4:
      return {
          MakeDefaultProduct("VYs400/10", 4, 406.4, 10.0, 12453, 97.8, 1204.5, 51399, 4900, s355),
          MakeDefaultProduct("VYs800/12.5", 4, 813.0, 12.5, 31436, 246.8, 6195.8, 528907, 12530,
                             s355)};
    default:
      return {};
  }
}

// ---- TPileClass -----------------------------------------------------------------------------

TPileClass::TPileClass(const TPileRec& APileRec) : FPileRec(APileRec) {}

std::unique_ptr<TPileClass> TPileClass::CreateParam(const std::string& aPileName, double aFileId,
                                                    int32_t aPileType, int32_t aPileIndex,
                                                    int32_t aFlags, double aDiameter, double aWall,
                                                    double aArea, double aWeight, double aWel,
                                                    double aEI, double aRdl,
                                                    const TTerasRec& aStrength) {
  TPileRec r;
  // The name is cut to the length of its field in the file record, so the name in memory is the
  // one a saved file can hold.
  r.PileName = CutToField(aPileName, PileNameLength);
  r.FileId = aFileId;
  r.PileType = aPileType;
  r.PileIndex = aPileIndex;
  r.Flags = aFlags;
  r.Diameter = aDiameter;
  r.Wall = aWall;
  r.Area = aArea;
  r.Weight = aWeight;
  r.Wel = aWel;
  r.EI = aEI;
  r.Rdl = aRdl;
  r.Dummy1 = 0;
  r.Dummy2 = 0;
  // This steel belongs to the record only. The list of further grades starts empty and is filled
  // through AddStrength.
  r.Strength = aStrength;
  return std::make_unique<TPileClass>(r);
}

// Returns a copy, so changes to it reach the list only through SetListStrength. A valid number
// also becomes the current grade; an invalid one gives a cleared record and leaves FAktNode alone.
TTerasRec TPileClass::GetListStrength(int32_t PNo) {
  if (!InRange(PNo)) {
    TTerasRec cleared;
    ClearTerasRec(cleared);
    return cleared;
  }
  FAktNode = PNo;
  return FStrengthList[static_cast<std::size_t>(PNo - 1)];
}

void TPileClass::SetListStrength(int32_t PNo, const TTerasRec& aStrength) {
  if (!InRange(PNo)) return;
  FAktNode = PNo;
  FStrengthList[static_cast<std::size_t>(PNo - 1)] = aStrength;
}

void TPileClass::AddStrength(const TTerasRec& aStrength) {
  FStrengthList.push_back(aStrength);
}

// Grade 3 is at index 2, so the new grade goes in there and the old one moves to number 4. A
// number out of range puts the new grade first.
void TPileClass::PlaceBeforeStrength(int32_t TNo, const TTerasRec& aStrength) {
  const std::size_t at = InRange(TNo) ? static_cast<std::size_t>(TNo - 1) : 0;
  FStrengthList.insert(FStrengthList.begin() + static_cast<std::ptrdiff_t>(at), aStrength);
}

// The 1-based number is already the index after that grade, so the last number inserts at the end.
// Out of range means the front here too, not the end.
void TPileClass::PlaceAfterStrength(int32_t TNo, const TTerasRec& aStrength) {
  const std::size_t at = InRange(TNo) ? static_cast<std::size_t>(TNo) : 0;
  FStrengthList.insert(FStrengthList.begin() + static_cast<std::ptrdiff_t>(at), aStrength);
}

void TPileClass::DelStrength(int32_t TNo) {
  if (!InRange(TNo)) return;
  FStrengthList.erase(FStrengthList.begin() + (TNo - 1));
  // Keeps the current grade inside the shortened list: with three grades and the third current,
  // deleting one makes it 2. Deleting the only grade leaves 0, meaning none.
  if (FAktNode > StrengthCount()) FAktNode = StrengthCount();
}

void TPileClass::AddBaseStrength(int32_t TNo, int32_t AddMode) {
  TTerasRec cleared;
  ClearTerasRec(cleared);
  // An empty list has no grade to stand before or after, so modes 0, 1 and 2 all append there. Any
  // other mode adds nothing.
  if (StrengthCount() == 0 || AddMode == 0 || (AddMode == 2 && TNo == StrengthCount())) {
    if (AddMode >= 0 && AddMode <= 2) AddStrength(cleared);
  } else if (AddMode == 1) {
    PlaceBeforeStrength(TNo, cleared);
  } else if (AddMode == 2) {
    PlaceAfterStrength(TNo, cleared);
  }
}

int32_t TPileClass::CompareStrengths(const TTerasRec& a, const TTerasRec& b) {
  // Yield strengths are compared in hundredths: 355 against 345 gives 1000, while a difference of
  // 0.004 gives 0.4 and rounds to equal.
  const double d = (a.AMRaja - b.AMRaja) * 100;
  if (std::isnan(d)) return 0;
  // The limits are tested before the cast because converting a double outside the range of int32_t
  // is undefined. NaN is caught earlier, as it would pass both tests.
  if (d >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (d <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(RoundHalfEven(d));
}

void TPileClass::SortStrengths() {
  // Insertion sort: stable, and sound even though "equal" is not transitive here (355 and
  // 355.004 compare equal, as do 355.004 and 355.008, but 355 and 355.008 do not).
  for (std::size_t i = 1; i < FStrengthList.size(); ++i) {
    TTerasRec item = FStrengthList[i];
    std::size_t j = i;
    // Only a strictly greater grade moves up, which keeps equal ones in their order. The test of j
    // must come first: j is unsigned, and j - 1 would wrap at zero.
    while (j > 0 && CompareStrengths(FStrengthList[j - 1], item) > 0) {
      FStrengthList[j] = FStrengthList[j - 1];
      --j;
    }
    FStrengthList[j] = std::move(item);
  }
}

// ---- TPileList ------------------------------------------------------------------------------

TPileList::TPileList(int32_t APileType, const std::string& AFileName, const std::string& AListName,
                     bool AUseCustomFileList)
    : TPileListBase(AFileName, PileFileRevision, 0, AUseCustomFileList) {
  SetListName(AListName);
  // The list index carries the pile type; AddDefaultItems reads it back to choose the products and
  // to set their type.
  SetListaIndex(CheckedCast<uint16_t>(APileType));
  SetOldRevisionStrings({PileOldFileRevision});
}

void TPileList::ReadFailed() {
  // The defaults serve in memory only: the file stays as it is (missing, damaged or of another
  // kind), so its message comes again at the next start and nothing written here can later
  // pass for the shipped list. Only the editor's save writes a list.
  ClearItems();
  AddDefaultItems(Lista());
}

// Set this before a list falls back on its defaults. A member left empty keeps the real clock or
// the real wait.
void SetPileDefaultsTimingForTests(TPileDefaultsTiming timing) {
  DefaultsTiming() = std::move(timing);
}

void TPileList::AddDefaultItems(TItemList& Items) {
  const int32_t type = ListaIndex();
  if (UseCustomFileList()) {
    // The user's placeholder has the values of the small driven pile VX75/6.3.
    const TPileRec vx75 = PileDefaultProducts(1).front();
    auto custom = TPileClass::CreateParam("Custom", -1, type, 0, 0, vx75.Diameter, vx75.Wall,
                                          vx75.Area, vx75.Weight, vx75.Wel, vx75.EI, vx75.Rdl,
                                          PileDefaultSteelS440J2H());
    // The pointer is taken before the move, which empties the unique_ptr. The item list owns the
    // product from then on, and FPileObj only refers to it.
    FPileObj = custom.get();
    Items.Add("Custom", std::move(custom));
    return;
  }
  const auto& timing = DefaultsTiming();
  bool first = true;
  for (const TPileRec& p : PileDefaultProducts(type)) {
    // The wait stands between products, not before the first or after the last, so two defaults
    // cost one gap of 2000 ms.
    if (!first) {
      if (timing.Wait)
        timing.Wait(DefaultIdGapMs);
      else
        WaitPumping(DefaultIdGapMs);
    }
    first = false;
    const double fileId = timing.Now ? timing.Now() : Now();
    auto pile = TPileClass::CreateParam(p.PileName, fileId, type, 0, 0, p.Diameter, p.Wall, p.Area,
                                        p.Weight, p.Wel, p.EI, p.Rdl, p.Strength);
    FPileObj = pile.get();
    Items.Add(p.PileName, std::move(pile));
  }
}

void TPileList::ReadBody(TBinReader& body) {
  ClearItems();
  const bool old = IsOldRevisionFile();
  // The size must belong to the same revision as the reader chosen in the loop below, because the
  // grade count is checked against it.
  const std::size_t steelSize = old ? PileOldSteelRecSize : TerasRecSize;
  SetRevPvm(body.ReadI32());
  ReadItems(body, 0, [&](int32_t) {
    if (old)
      ReadOldPileRec(body, FPileRecBuf);
    else
      ReadPileRec(body, FPileRecBuf);
    auto pile = std::make_unique<TPileClass>(FPileRecBuf);
    const int32_t grades = body.ReadI32();
    // The count comes from the file, so it is checked before the loop relies on it.
    body.NeedItems(grades, steelSize);
    for (int32_t g = 0; g < grades; ++g) {
      TTerasRec steel;
      if (old)
        ReadOldSteel(body, steel);
      else
        ReadTerasRec(body, steel);
      pile->AddStrength(steel);
    }
    AddReadItem(FPileRecBuf.PileName, std::move(pile));
  });
}

void TPileList::WriteBody(TBinWriter& body) {
  body.WriteI32(RevPvm());
  WriteItems(body, [&](int32_t i) {
    TPileClass& pile = ItemToSave<TPileClass>(i, "Pile product");
    FPileObj = &pile;
    WritePileRec(body, pile.PileRec());
    const int32_t grades = pile.StrengthCount();
    body.WriteI32(grades);
    // Going through GetListStrength moves FAktNode, so after a save the last grade of each product
    // that has grades is the current one.
    for (int32_t g = 1; g <= grades; ++g)
      WriteTerasRec(body, pile.GetListStrength(g));
  });
}

// ---- Selection boxes ------------------------------------------------------------------------

void FilterPilesByDiameter(const TItemList& Source, TItemList& Dest, double Diameter) {
  // Source and Dest must be different lists, as this would empty the source before it is read.
  Dest.Clear();
  for (int i = 0; i < Source.Count(); ++i) {
    TPileClass* pile = ItemObjectAt<TPileClass>(Source, i);
    // The comparison is exact, so Diameter should be a value taken from a product, not one
    // computed or rounded.
    if (pile != nullptr && pile->PileRec().Diameter == Diameter)
      Dest.AddRef(Source.Strings(i), pile);
  }
}

int SelectPileInComboByFileId(const TItemList& items, const TPileRec& Rec) {
  return SelectItemInComboByFileId<TPileClass>(items, Rec.FileId);
}

bool GetComboPileObj(const TItemList& items, int itemIndex, TPileClass*& Obj) {
  return TakeComboItemObj(items, itemIndex, Obj);
}

// Matches by file id, not by address, so a copy of the product in another list is found too. The
// first match wins, and products sharing the id -1 cannot be told apart. The result 0 also stands
// for a null or missing product.
int IndexOfPileInCombo(const TItemList& items, const TPileClass* Obj) {
  if (Obj == nullptr) return 0;
  for (int i = 0; i < items.Count(); ++i) {
    const TPileClass* pile = ItemObjectAt<TPileClass>(items, i);
    if (pile != nullptr && pile->FileId() == Obj->FileId()) return i;
  }
  return 0;
}

// Only an empty box gives -1. The name is searched for only when the record has a positive file
// id; otherwise, or when no name matches, the first grade is selected.
int SelectStrengthInComboByName(const TItemList& items, const TTerasRec& Rec) {
  if (items.Empty()) return -1;
  if (Rec.FileId > 0)
    for (int i = 0; i < items.Count(); ++i)
      if (items.Strings(i) == Rec.TerLujTxt) return i;
  return 0;
}

}  // namespace korvalinjari

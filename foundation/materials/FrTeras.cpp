/*
 * Keeps a file of steel grades, each with an optional temperature reduction table of its own, and
 * finds a grade again in a list or a selection box. Reading accepts the current layout and six
 * older ones: the revision id decides the record size and whether a mode number precedes each
 * record, and the mode tells whether a table follows. The lookups go from the surest sign to the
 * weakest: file id, then equal values, then the nearest strength or modulus. The selection-box
 * functions share one matching test and keep no state, so what was selected before is passed in by
 * the caller.
 */
#include "FrTeras.h"

#include <charconv>
#include <cmath>

namespace korvalinjari {

const char* const TerasFileRevision = "Teräsmateriaalitiedosto     Rev 3.20    ";
// The position in this array fixes the old id, the first string being id 1. ReadBody chooses the
// layout by that id, so a string inserted in the middle would shift the later revisions to the
// wrong layouts.
const char* const TerasOldFileRevisions[6] = {
    "Teräsmateriaalitiedosto     Rev 1.00    ", "Teräsmateriaalitiedosto     Rev 1.01    ",
    "Teräsmateriaalitiedosto     Rev 1.02    ", "Teräsmateriaalitiedosto     Rev 2.00    ",
    "Teräsmateriaalitiedosto     Rev 3.00    ", "Teräsmateriaalitiedosto     Rev 3.10    "};

namespace {

constexpr auto SteelAt = ItemObjectAt<TTerasMaterClass>;

// Applied at each comparison, so the stored 0 itself is left as it is.
uint16_t MaterialOf(const TTerasRec& r) {
  return r.Materiaali == 0 ? 1 : r.Materiaali;
}

// Rounds the difference: 355.0 and 355.04 are equal, 355.0 and 355.1 are not.
bool EqualTo1Decimal(double a, double b) {
  return RoundToDecimals(1, a - b) == 0;
}

// Three rows, stored row by row with indexes from 1. The table is not part of the record size that
// ReadBody announces per item, so it asks for its own bytes here.
void ReadTempRedArray(TBinReader& file, TTerTempRedArray& t) {
  file.Need(TempRedArraySize);
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= TempRedColumns; ++c)
      t[r][c] = file.ReadF64();
}

// Must keep the same row-by-row order as ReadTempRedArray.
void WriteTempRedArray(TBinWriter& file, const TTerTempRedArray& t) {
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= TempRedColumns; ++c)
      file.WriteF64(t[r][c]);
}

// A clear record with file id -1, the answer of a lookup that finds nothing.
TTerasRec NoTerasRec() {
  TTerasRec r;
  ClearTerasRec(r);
  return r;
}

}  // namespace

TTerasLista::TTerasLista(const std::string& AFileName, const std::string& AListName,
                         bool AUseCustomFileList)
    : TMaterLista(AFileName, TerasFileRevision, 0, AUseCustomFileList) {
  SetListName(AListName);
  // The older revisions are handed to the base class as a list of strings, where the bar list
  // overrides CheckOldRevision instead.
  SetOldRevisionStrings(
      std::vector<std::string>(std::begin(TerasOldFileRevisions), std::end(TerasOldFileRevisions)));
}

// Clearing first removes grades that a failed read may already have added, so they do not mix with
// the defaults.
void TTerasLista::ReadFailed() {
  ClearList();
  AddDefaultItems(Lista());
}

void TTerasLista::AddDefaultItems(TItemList& Items) {
  auto grade = [](const char* name, double yield, double tensile, double thickYield) {
    return TTerasMaterClass::CreateParam(name, SteelHotRolled, MaterialSteel, 0, 0, yield, tensile,
                                         210000, 6.5, 5.0, 1.1, thickYield, 16, 0);
  };
  if (UseCustomFileList()) {
    auto custom = grade("Custom", 400, 500, 380);
    // Replaces the id given at creation by -1, the value of a cleared record, so the template
    // grade carries no id of its own.
    custom->SetFileId(-1);
    FTerasObj = custom.get();
    Items.Add("Custom", std::move(custom));
  } else {
    auto a400 = grade("A400HW", 400, 500, 380);
    FTerasObj = a400.get();
    Items.Add("A400HW", std::move(a400));
    auto a500 = grade("A500HW", 500, 550, 480);
    FTerasObj = a500.get();
    Items.Add("A500HW", std::move(a500));
  }
}

void TTerasLista::FreeItem(uint16_t index) {
  // FTerasObj does not own its grade, so it is passed along to be dropped if it points at the one
  // being freed.
  FreeItemAndForget(index, FTerasObj);
}

TItemList& TTerasLista::GetAcceptedCustomValues() {
  return AcceptItems<TTerasMaterClass>(
      [](const TTerasMaterClass& steel) { return FileIdIsSet(steel.GetFileId()); });
}

// Reads every revision, since ReadOldBody leads here too. The member record and table are only
// working storage, refilled for each item and copied into the new grade.
void TTerasLista::ReadBody(TBinReader& body) {
  ClearList();
  FTerasObj = nullptr;
  SetRevPvm(body.ReadI32());
  const int32_t oldId = IsOldRevisionFile() ? RevisioId() : 0;
  // The mode number is present in the current revision and from old id 5 (Rev 3.00) on. A Rev 2.00
  // file has id 4, so its records start directly with the grade and count as mode 0.
  const bool hasMode = oldId == 0 || oldId >= 5;
  const std::size_t recSize =
      static_cast<std::size_t>(oldId == 0 ? TerasRecSize : OldTerasRecSize(oldId));
  // A revision without a known record size is a damaged file.
  if (recSize == 0) {
    // The list has already been cleared, so it stays empty and only the error flag tells the
    // caller what happened.
    SetErrorFlag(BinErrFormat);
    return;
  }
  // The size given for each item covers the record and, where present, its 4-byte mode, but not
  // the table that mode 1 adds.
  ReadItems(body, recSize + (hasMode ? 4 : 0), [&](int32_t) {
    FRecMode = hasMode ? body.ReadI32() : 0;
    // Another mode would leave unknown what follows the record, and every later item would be read
    // from the wrong place.
    if (FRecMode != 0 && FRecMode != 1)
      throw EBinFormatError("Record mode " + std::to_string(FRecMode));
    // FTerLujRec still holds the previous grade; clearing it keeps old values out of fields that
    // an older layout does not fill.
    ClearTerasRec(FTerLujRec);
    if (oldId == 0)
      ReadTerasRec(body, FTerLujRec);
    else
      ReadOldTerasRec(oldId, body, FTerLujRec);
    std::unique_ptr<TTerasMaterClass> item;
    if (FRecMode == 0) {
      item = TTerasMaterClass::CreateParam(FTerLujRec);
    } else {
      ReadTempRedArray(body, FTempRedKer);
      item = std::make_unique<TTerasMaterClass>(1, FTerLujRec, FTempRedKer);
    }
    FTerasObj = item.get();
    AddItem(FTerLujRec.TerLujTxt, std::move(item));
  });
}

void TTerasLista::WriteBody(TBinWriter& body) {
  body.WriteI32(RevPvm());
  WriteItems(body, [&](int32_t i) {
    const TTerasMaterClass& steel = ItemToSave<TTerasMaterClass>(i, "Steel grade");
    // Mode 1 promises the reader a table right after the record, so it is written only when the
    // grade really has one. A grade of mode 1 without a table object is stored as mode 0.
    const bool ownTable = steel.RecMode() == 1 && steel.TempRedKerObj() != nullptr;
    body.WriteI32(ownTable ? 1 : 0);
    WriteTerasRec(body, steel.Lujuus());
    if (ownTable) WriteTempRedArray(body, steel.TempRedKerObj()->TempRedKer());
  });
}

TTerasMaterClass* TTerasLista::TerasObj(int index) const {
  return SteelAt(Lista(), index);
}

std::string TTerasLista::GetLujuusStr(int index) const {
  const TTerasMaterClass* steel = SteelAt(Lista(), index);
  if (steel == nullptr) return "Error in Index";
  char buf[64];
  // to_chars uses a decimal point whatever the locale and adds no closing zero, so the text ends
  // at res.ptr. A yield of 380 gives "380.0".
  const auto res =
      std::to_chars(buf, buf + sizeof buf, steel->Lujuus().AMRaja, std::chars_format::fixed, 1);
  return std::string(buf, res.ptr);
}

TTerasRec TTerasLista::GetLujuusNoSuureet(int number) const {
  // Number 1 is item 0. Number 0 becomes index -1, for which there is no grade.
  const TTerasMaterClass* steel = SteelAt(Lista(), number - 1);
  return steel != nullptr ? steel->Lujuus() : NoTerasRec();
}

TTerasRec TTerasLista::GetLujuusIdSuureet(double fileId) const {
  for (int i = 0; i < Lista().Count(); ++i) {
    const TTerasMaterClass* steel = SteelAt(Lista(), i);
    if (steel != nullptr && SameFileId(steel->GetFileId(), fileId)) return steel->Lujuus();
  }
  return NoTerasRec();
}

// One pass accepts either sign, so an earlier grade with the same id wins over a later one with
// the same name. The names must be identical here, with case and blanks counted, unlike in
// SameTerasRec.
TTerasRec TTerasLista::GetTerasRecFromListByOtherRec(const TTerasRec& aSourceTerasRec) const {
  for (int i = 0; i < Lista().Count(); ++i) {
    const TTerasMaterClass* steel = SteelAt(Lista(), i);
    if (steel == nullptr) continue;
    const TTerasRec r = steel->Lujuus();
    if (r.TerLujTxt == aSourceTerasRec.TerLujTxt || r.FileId == aSourceTerasRec.FileId) return r;
  }
  const TTerasMaterClass* first = SteelAt(Lista(), 0);
  return first != nullptr ? first->Lujuus() : aSourceTerasRec;
}

// ---- Lookups --------------------------------------------------------------------------------

bool SameTerasRec(const TTerasRec& a, const TTerasRec& b) {
  if (!SameTrimmedText(a.TerLujTxt, b.TerLujTxt)) return false;
  if (MaterialOf(a) != MaterialOf(b)) return false;
  if (a.KimmoKer != 0 && b.KimmoKer != 0 && !EqualTo1Decimal(a.KimmoKer, b.KimmoKer)) return false;
  return a.TerIndex == b.TerIndex && EqualTo1Decimal(a.AMRaja, b.AMRaja) &&
         EqualTo1Decimal(a.MLujuus, b.MLujuus);
}

void FindMatchingTerasRecIndex(int32_t mode, const TTerasRec& rec, int32_t& index,
                               const TItemList& list, TTerasRec& found) {
  // Set before any search, so that an empty list, or one whose first entry has no grade, returns
  // the given record with index -1.
  found = rec;
  index = -1;
  if (FileIdIsSet(rec.FileId)) {
    for (int i = 0; i < list.Count(); ++i) {
      const TTerasMaterClass* steel = SteelAt(list, i);
      if (steel != nullptr && SameFileId(steel->GetFileId(), rec.FileId)) {
        found = steel->Lujuus();
        index = i + 1;
        return;
      }
    }
  }
  const TTerasMaterClass* first = SteelAt(list, 0);
  if (first == nullptr) return;
  // From here on the first grade is the answer if none has the right material and type; index
  // stays -1 to tell the caller so.
  found = first->Lujuus();
  double best = 1000000;
  for (int i = 0; i < list.Count(); ++i) {
    const TTerasMaterClass* steel = SteelAt(list, i);
    if (steel == nullptr) continue;
    const TTerasRec r = steel->Lujuus();
    if (MaterialOf(r) != MaterialOf(rec) || r.TerIndex != rec.TerIndex) continue;
    const double dYield = r.AMRaja - rec.AMRaja;
    const double dTensile = r.MLujuus - rec.MLujuus;
    // A modulus of 0 gets no special treatment here, unlike in SameTerasRec: against 210000 the
    // difference is 210000, the values are not equal, and the grade can only be found as the
    // nearest.
    const double dModulus = r.KimmoKer - rec.KimmoKer;
    if (RoundToDecimals(1, dYield) == 0 && RoundToDecimals(1, dTensile) == 0 &&
        RoundToDecimals(1, dModulus) == 0) {
      found = r;
      index = i + 1;
      return;
    }
    // Modes other than 1 and 2 compare the yield strength. A yield of 450 between grades of 400
    // and 500 gives 50 for both, and the strict comparison below keeps the earlier one. The search
    // still goes on, since a later grade with equal values ends it at once.
    const double diff = std::fabs(mode == 1 ? dTensile : mode == 2 ? dModulus : dYield);
    if (diff < best) {
      best = diff;
      found = r;
      index = i + 1;
    }
  }
}

TTerasRec FindMatchingTerasRec(int32_t mode, const TTerasRec& rec, const TItemList& list) {
  int32_t index = -1;
  TTerasRec found;
  FindMatchingTerasRecIndex(mode, rec, index, list, found);
  return found;
}

TTerasMaterClass* FindMatchingTerasObj(int32_t mode, const TTerasRec& rec, const TItemList& list) {
  int32_t index = -1;
  TTerasRec found;
  FindMatchingTerasRecIndex(mode, rec, index, list, found);
  // The index counts from 1, so it is lowered by one; -1 leads to item 0.
  return SteelAt(list, index > 0 ? index - 1 : 0);
}

// ---- Selection boxes ------------------------------------------------------------------------

bool TerasComboItemMatches(int itemIndex, const TItemList& items, const TTerasRec& rec) {
  if (itemIndex < 0 || itemIndex >= items.Count()) return false;
  // An id below 100000 is a real date-time (before the year 2173); a larger number is no id of
  // this program's and the grade is recognised by its values.
  if (FileIdIsSet(rec.FileId) && !(rec.FileId >= 100000)) {
    // The cast is to the general material class, so this branch needs only an id and not a steel
    // grade. The id alone decides, and a changed name or strength does not matter.
    const auto* item = dynamic_cast<const TMateriaaliClass*>(items.Objects(itemIndex));
    return item != nullptr && SameFileId(item->GetFileId(), rec.FileId);
  }
  const TTerasMaterClass* steel = SteelAt(items, itemIndex);
  // Two names must agree with the record: the text shown in the box here, and the grade's own name
  // inside SameTerasRec.
  return steel != nullptr && SameTrimmedText(items.Strings(itemIndex), rec.TerLujTxt) &&
         SameTerasRec(steel->Lujuus(), rec);
}

int SelectTerasRecInCombo(const TItemList& items, const TTerasRec& rec) {
  if (items.Empty()) return -1;
  for (int i = 0; i < items.Count(); ++i)
    if (TerasComboItemMatches(i, items, rec)) return i;
  return 0;
}

int SelectTerasRecInComboWithFallback(const TItemList& items, const TTerasRec& fallback,
                                      const TTerasRec& preferred) {
  if (items.Empty()) return -1;
  // The preferred record is the last parameter but is searched first, through the whole box,
  // before the fallback gets its turn.
  for (int i = 0; i < items.Count(); ++i)
    if (TerasComboItemMatches(i, items, preferred)) return i;
  for (int i = 0; i < items.Count(); ++i)
    if (TerasComboItemMatches(i, items, fallback)) return i;
  return 0;
}

int SelectTerasObjInCombo(const TItemList& items, const TTerasMaterClass* steel) {
  if (steel == nullptr) return items.Empty() ? -1 : 0;
  return SelectTerasRecInCombo(items, steel->Lujuus());
}

int32_t GetComboTerasRec(const TItemList& items, int& itemIndex, TTerasRec& rec) {
  if (items.Empty()) return 0;
  // The caller's index is corrected as well: 7 in a box of three items comes back as 0.
  if (itemIndex < 0 || itemIndex >= items.Count()) itemIndex = 0;
  const TTerasMaterClass* steel = SteelAt(items, itemIndex);
  if (steel == nullptr) return 0;
  // Has to be settled before rec is overwritten, because rec still holds the former grade the item
  // is compared with.
  const int32_t result = TerasComboItemMatches(itemIndex, items, rec) ? 0 : 1;
  rec = steel->Lujuus();
  rec.TerLujTxt = CutToField(items.Strings(itemIndex), TerasNameLength);
  return result;
}

bool GetComboTerasObj(const TItemList& items, int itemIndex, TTerasMaterClass*& steel) {
  if (itemIndex < 0 || itemIndex >= items.Count()) return false;
  TTerasMaterClass* selected = SteelAt(items, itemIndex);
  if (selected == nullptr) return false;
  // With no former object, item 0 counts as the former choice, so picking item 0 first gives false
  // and picking a different grade gives true.
  const TTerasMaterClass* former = steel != nullptr ? steel : SteelAt(items, 0);
  // Grades are compared by their record, so another object that stands for the same grade is no
  // change, though steel is still moved to it.
  const TTerasRec formerRec = former != nullptr ? former->Lujuus() : NoTerasRec();
  const bool changed = !TerasComboItemMatches(itemIndex, items, formerRec);
  steel = selected;
  return changed;
}

}  // namespace korvalinjari

/*
 * Keeps concrete grades in a binary database and finds a design's concrete again in a loaded list.
 * TBetoniLista picks a record layout by file revision, decodes each record into its BetoniRec
 * member and wraps a copy in a new list item; saving uses the current layout alone. When reading
 * fails, built-in default grades take the place of the file's items. The lookups go by file id if
 * the record has one and otherwise compare values, and the selection-box routines rely on
 * SameBetoniItem for that decision.
 */
#include "FrBetoni.h"

#include <cmath>

#include "DateTime.h"

namespace korvalinjari {

const char* const BetoniFileRevision = "Betonimateriaalitiedosto     Rev 3.00   ";
const char* const BetoniOldFileRevisions[2] = {"Betonimateriaalitiedosto     Rev 1.00   ",
                                               "Betonimateriaalitiedosto     Rev 2.00   "};

namespace {

// Record sizes in bytes by old id, with the current layout at index 0. The name takes 21 bytes
// (length byte plus 20 characters), so revision 1.00 is 21 + 2 + 2 + 4 + 3 · 8 = 53 and revision
// 2.00, with file id and two code flags but no skipped bytes, is 65.
constexpr std::size_t OldBetoniRecSize[3] = {BetoniRecSize, 53, 65};

constexpr auto ConcreteAt = ItemObjectAt<TBetoniMaterClass>;

// One item of revision 1.00 (old id 1) or 2.00 (old id 2): the entered strength is stored, the
// other one is derived from it.
void ReadOldBetoniRec(int32_t oldId, int32_t itemNumber, TBinReader& file, TBetoniRec& rec) {
  file.Need(OldBetoniRecSize[oldId]);
  // The caller passes the same record for each item, so it is reset here; otherwise fields absent
  // from the old layout would keep the previous item's values.
  rec = TBetoniRec{};
  rec.BetLujTxt = file.ReadShortString(BetoniNameLength);
  if (oldId == 1) {
    rec.BetIndex = file.ReadU16();
    rec.Flags = file.ReadU16();
    file.Skip(4);
    // Revision 1.00 stores no file id, so the 1-based item number serves as one. Such ids
    // distinguish items within one file but can repeat between files.
    rec.FileId = itemNumber;
  } else {
    rec.FileId = file.ReadF64();
    rec.NormiFlags[1] = file.ReadI32();
    rec.NormiFlags[2] = file.ReadI32();
    rec.BetIndex = file.ReadU16();
    rec.Flags = file.ReadU16();
  }
  const double entered = file.ReadF64();
  rec.BetVetLuj = file.ReadF64();
  rec.Dummy2 = file.ReadF64();
  // BetIndex must be set before the conversion, because GetLieLuj and GetKuuLuj derive a value
  // only for the matching index. An entered cube strength of 45 gives a cylinder strength of 45 /
  // 1.172 - 2 = 36.4. With any other index both strengths stay 0.
  if (rec.BetIndex == BetoniCubeEntered) {
    rec.BetKuuLuj = entered;
    rec.BetLieLuj = GetLieLuj(rec);
  } else if (rec.BetIndex == BetoniCylinderEntered) {
    rec.BetLieLuj = entered;
    rec.BetKuuLuj = GetKuuLuj(rec);
  }
}

}  // namespace

// The order and width of these writes are the file format and must mirror ReadBetoniRec. A changed
// field also changes BetoniRecSize and calls for a new revision, or existing files would be
// misread.
int32_t WriteBetoniRec(TBinWriter& file, const TBetoniRec& rec) {
  file.WriteShortString(rec.BetLujTxt, BetoniNameLength);
  file.WriteF64(rec.FileId);
  file.WriteI32(rec.NormiFlags[1]);
  file.WriteI32(rec.NormiFlags[2]);
  file.WriteU16(rec.BetIndex);
  file.WriteU16(rec.Flags);
  file.WriteF64(rec.BetKuuLuj);
  file.WriteF64(rec.BetLieLuj);
  file.WriteF64(rec.BetVetLuj);
  file.WriteF64(rec.Dummy2);
  return BetoniRecSize;
}

int32_t ReadBetoniRec(TBinReader& file, TBetoniRec& rec) {
  file.Need(BetoniRecSize);
  rec.BetLujTxt = file.ReadShortString(BetoniNameLength);
  rec.FileId = file.ReadF64();
  rec.NormiFlags[1] = file.ReadI32();
  rec.NormiFlags[2] = file.ReadI32();
  rec.BetIndex = file.ReadU16();
  rec.Flags = file.ReadU16();
  rec.BetKuuLuj = file.ReadF64();
  rec.BetLieLuj = file.ReadF64();
  rec.BetVetLuj = file.ReadF64();
  rec.Dummy2 = file.ReadF64();
  return BetoniRecSize;
}

std::unique_ptr<TBetoniMaterClass> TBetoniMaterClass::CreateParam(
    const std::string& ABetLujTxt, uint16_t ATyyppi, uint16_t AFlags, int32_t NFlags1,
    int32_t NFlags2, double AKuuLujuus, double ALieLujuus, double ABetVetLuj, double ADummy2) {
  TBetoniRec r;
  r.BetLujTxt = CutToField(ABetLujTxt, BetoniNameLength);
  // Items created at the same clock reading share an id, and a lookup by id then returns the first
  // of them. Both strengths are stored as given, without deriving one from the other.
  r.FileId = Now();
  r.BetIndex = ATyyppi;
  r.Flags = AFlags;
  r.NormiFlags[1] = NFlags1;
  r.NormiFlags[2] = NFlags2;
  r.BetKuuLuj = AKuuLujuus;
  r.BetLieLuj = ALieLujuus;
  r.BetVetLuj = ABetVetLuj;
  r.Dummy2 = ADummy2;
  return std::make_unique<TBetoniMaterClass>(r);
}

// ---- TBetoniLista ---------------------------------------------------------------------------

TBetoniLista::TBetoniLista(const std::string& AFileName, const std::string& AListName,
                           bool AUseCustomFileList)
    : TMaterLista(AFileName, BetoniFileRevision, 0, AUseCustomFileList) {
  SetListName(AListName);
  SetOldRevisionStrings(std::vector<std::string>(std::begin(BetoniOldFileRevisions),
                                                 std::end(BetoniOldFileRevisions)));
}

void TBetoniLista::ReadFailed() {
  // Items read before the failure are dropped first, so that they do not mix with the defaults.
  ClearList();
  AddDefaultItems(Lista());
}

void TBetoniLista::AddDefaultItems(TItemList& Items) {
  if (UseCustomFileList()) {
    auto custom =
        TBetoniMaterClass::CreateParam("Custom", BetoniCubeEntered, 0, 0, 0, 1.0, 1.0, 0, 0);
    // Replaces the date-time id with the "none" value, so GetAcceptedCustomValues leaves this
    // placeholder out.
    custom->SetFileId(-1);
    // The raw pointer has to be taken before the move, which leaves the unique_ptr empty.
    BetoniObj = custom.get();
    Items.Add("Custom", std::move(custom));
  } else {
    auto k25 = TBetoniMaterClass::CreateParam("K25", BetoniCubeEntered, 0, 0, 0, 25, 20, 0, 0);
    BetoniObj = k25.get();
    Items.Add("K25", std::move(k25));
    auto k30 = TBetoniMaterClass::CreateParam("K30", BetoniCubeEntered, 0, 0, 0, 30, 25, 0, 0);
    BetoniObj = k30.get();
    Items.Add("K30", std::move(k30));
  }
}

void TBetoniLista::FreeItem(uint16_t index) {
  FreeItemAndForget(index, BetoniObj);
}

TItemList& TBetoniLista::GetAcceptedCustomValues() {
  // Strictly above 0: unlike the lookups, the concrete list does not offer an item whose file id
  // is no number.
  return AcceptItems<TBetoniMaterClass>(
      [](const TBetoniMaterClass& item) { return item.GetFileId() > 0; });
}

TBetoniMaterClass* TBetoniLista::BetoniObjAt(int index) const {
  return ConcreteAt(Lista(), index);
}

void TBetoniLista::ReadBody(TBinReader& body) {
  ClearList();
  // The pointer may refer to an item of the list just cleared, so it must not outlive it.
  BetoniObj = nullptr;
  SetRevPvm(body.ReadI32());
  const int32_t oldId = IsOldRevisionFile() ? RevisioId() : 0;
  // The id indexes OldBetoniRecSize below, so a value outside 0 to 2 is rejected as a format error
  // before any item is read.
  if (oldId < 0 || oldId > 2) {
    SetErrorFlag(BinErrFormat);
    return;
  }
  ReadItems(body, OldBetoniRecSize[oldId], [&](int32_t i) {
    if (oldId == 0)
      ReadBetoniRec(body, BetoniRec);
    else
      ReadOldBetoniRec(oldId, i + 1, body, BetoniRec);
    auto item = std::make_unique<TBetoniMaterClass>(BetoniRec);
    BetoniObj = item.get();
    AddItem(BetoniRec.BetLujTxt, std::move(item));
  });
}

void TBetoniLista::WriteBody(TBinWriter& body) {
  // The date comes ahead of the items because ReadBody reads it first. Records are written in the
  // current layout even when the list was loaded from an older revision.
  body.WriteI32(RevPvm());
  WriteItems(body, [&](int32_t i) {
    WriteBetoniRec(body, ItemToSave<TBetoniMaterClass>(i, "Concrete").BetoniRec);
  });
}

void TPileConcreteLista::SuodataLista(const TNormi& Normi, TItemList& DestList,
                                      bool NeedsFiltering) {
  (void)Normi;
  (void)NeedsFiltering;
  // Without this return, Clear would empty the source before anything was copied.
  if (&DestList == &Lista()) return;  // the list is its own unfiltered view already
  DestList.Clear();
  for (int i = 0; i < Lista().Count(); ++i)
    DestList.AddRef(Lista().Strings(i), Lista().Objects(i));
}

// ---- Lookups --------------------------------------------------------------------------------

TBetoniRec EtsiBetoniRec(const TBetoniRec& rec, const TItemList& list, int32_t* position) {
  int32_t pos = -1;
  TBetoniRec result = rec;
  // An id that no item carries is not an error: the search goes on by strength.
  if (FileIdIsSet(rec.FileId)) {
    for (int i = 0; i < list.Count(); ++i) {
      const TBetoniMaterClass* item = ConcreteAt(list, i);
      if (item != nullptr && SameFileId(item->GetFileId(), rec.FileId)) {
        if (position != nullptr) *position = i + 1;
        return item->BetoniRec;
      }
    }
  }
  // If the first position holds no concrete, the search by strength is skipped and the given
  // record comes back with position -1.
  const TBetoniMaterClass* first = ConcreteAt(list, 0);
  if (first != nullptr) {
    result = first->BetoniRec;
    // Also an upper limit: if no item is closer than this, the first item's record is returned
    // with position -1.
    double best = 1000000;
    for (int i = 0; i < list.Count(); ++i) {
      const TBetoniMaterClass* item = ConcreteAt(list, i);
      if (item == nullptr) continue;
      const TBetoniRec& r = item->BetoniRec;
      const double dCube = rec.BetKuuLuj - r.BetKuuLuj;
      const double dCylinder = rec.BetLieLuj - r.BetLieLuj;
      // Differences that round to 0.00 count as equal, and such a match ends the search even if a
      // nearest candidate was already noted.
      if (r.BetIndex == rec.BetIndex && r.Flags == rec.Flags && RoundToDecimals(2, dCube) == 0 &&
          RoundToDecimals(2, dCylinder) == 0) {
        if (position != nullptr) *position = i + 1;
        return r;
      }
      // The nearest candidate is judged by the entered strength alone, whatever its BetIndex and
      // Flags. Cube 27 against K25 and K30 has distances 2 and 3 and takes K25; on a tie the
      // earlier item stays.
      const double distance = std::fabs(rec.BetIndex == BetoniCylinderEntered ? dCylinder : dCube);
      if (distance < best) {
        best = distance;
        result = r;
        pos = i + 1;
      }
    }
  }
  if (position != nullptr) *position = pos;
  return result;
}

bool SameBetoniItem(int index, const TItemList& list, const TBetoniRec& rec) {
  const TBetoniMaterClass* item = ConcreteAt(list, index);
  if (item == nullptr) return false;
  // A file id decides alone: an item with the same id matches even if its name or strengths have
  // since changed.
  if (FileIdIsSet(rec.FileId)) return SameFileId(item->GetFileId(), rec.FileId);
  return SameTrimmedText(list.Strings(index), rec.BetLujTxt) && SameBetoniRec(item->BetoniRec, rec);
}

int SetBetoniComboIndex(const TItemList& items, const TBetoniRec& rec) {
  if (items.Empty()) return -1;
  for (int i = 0; i < items.Count(); ++i)
    if (SameBetoniItem(i, items, rec)) return i;
  // Index 0 can mean a match or this fallback; a caller that needs to know can ask SameBetoniItem.
  return 0;
}

int32_t GetBetoniComboRec(const TItemList& items, int itemIndex, TBetoniRec& rec) {
  const TBetoniMaterClass* item = ConcreteAt(items, itemIndex);
  if (item == nullptr) return 0;
  // The former record is saved before it is overwritten, since the result compares it with the
  // selected item. With equal file ids the result is 0 even when the copied values differ.
  const TBetoniRec kept = rec;
  rec = item->BetoniRec;
  rec.BetLujTxt = CutToField(items.Strings(itemIndex), BetoniNameLength);
  return SameBetoniItem(itemIndex, items, kept) ? 0 : 1;
}

}  // namespace korvalinjari

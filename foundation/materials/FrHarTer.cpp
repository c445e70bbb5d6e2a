/*
 * Stores reinforcing-bar sizes in a binary file, supplies default sizes when that file cannot be
 * read, and finds a given bar again in a list by id, by values or by nearest area. Reading turns
 * each file record into a list item, and writing makes each item active in turn and stores the
 * active record. Both directions therefore work through the same two members, the active item and
 * its record copy, and writing moves the active selection. The lookups at the end are free
 * functions that need only a list of items and a record.
 */
#include "FrHarTer.h"

#include <cmath>

#include "DateTime.h"
#include "MathPack.h"

namespace korvalinjari {

const char* const HarTerFileRevision = "Teräskokovalintatiedosto    Rev 2.00    ";
const char* const HarTerOldFileRevision = "Teräskokovalintatiedosto    Rev 1.00    ";

namespace {

// The size breaks down as 21 bytes of name field (a length byte and 20 characters), 2 + 2 for type
// and flags, 4 skipped and 6 * 8 for the doubles, which makes 77. The current record has an 8-byte
// file id and two 4-byte norm flags instead of the skipped 4 bytes, hence 89.
constexpr std::size_t OldHarTerRecSize = 77;

constexpr auto BarAt = ItemObjectAt<THarTerKokoClass>;

// The values that end a bar size record of either revision: diameter, area, mass, spacing and
// the two spare values.
void ReadBarValues(TBinReader& file, THarTerRec& rec) {
  for (double* v :
       {&rec.TerFii, &rec.TerAla, &rec.TerPaino, &rec.TerJako, &rec.Dummy1, &rec.Dummy2})
    *v = file.ReadF64();
}

// Revision 1.00 stores neither file id nor norm flags, so the caller's running number becomes the
// id.
void ReadOldHarTerRec(int32_t itemNumber, TBinReader& file, THarTerRec& rec) {
  file.Need(OldHarTerRecSize);
  // The caller passes the same record for item after item, so the reset keeps values that this
  // revision does not store from carrying over.
  rec = THarTerRec{};
  rec.TerKokoTxt = file.ReadShortString(HarTerNameLength);
  rec.TyypInd = file.ReadU16();
  rec.Flags = file.ReadU16();
  file.Skip(4);
  ReadBarValues(file, rec);
  rec.FileId = itemNumber;
}

// The difference is rounded, not the two values: at two decimals 1.004 and 1.006 are equal,
// because 0.002 rounds to 0, although each rounds to a different number.
bool EqualToDecimals(int32_t n, double a, double b) {
  return RoundToDecimals(n, a - b) == 0;
}

}  // namespace

// The field order is the file format and must stay in step with ReadHarTerRec. The result is the
// fixed record size, not a count of the bytes written.
int32_t WriteHarTerRec(TBinWriter& file, const THarTerRec& rec) {
  file.WriteShortString(rec.TerKokoTxt, HarTerNameLength);
  file.WriteF64(rec.FileId);
  file.WriteI32(rec.NormiFlags[1]);
  file.WriteI32(rec.NormiFlags[2]);
  file.WriteU16(rec.TyypInd);
  file.WriteU16(rec.Flags);
  file.WriteF64(rec.TerFii);
  file.WriteF64(rec.TerAla);
  file.WriteF64(rec.TerPaino);
  file.WriteF64(rec.TerJako);
  file.WriteF64(rec.Dummy1);
  file.WriteF64(rec.Dummy2);
  return HarTerRecSize;
}

int32_t ReadHarTerRec(TBinReader& file, THarTerRec& rec) {
  // The whole record is asked for before the first field is assigned.
  file.Need(HarTerRecSize);
  rec.TerKokoTxt = file.ReadShortString(HarTerNameLength);
  rec.FileId = file.ReadF64();
  rec.NormiFlags[1] = file.ReadI32();
  rec.NormiFlags[2] = file.ReadI32();
  rec.TyypInd = file.ReadU16();
  rec.Flags = file.ReadU16();
  ReadBarValues(file, rec);
  return HarTerRecSize;
}

// The name is cut to the 20 characters the file field can hold, so that the item carries the same
// name before and after a save.
std::unique_ptr<THarTerKokoClass> THarTerKokoClass::CreateParam(const std::string& AKokoTxt,
                                                                uint16_t ATyyppi, uint16_t AFlags,
                                                                int32_t NFlags1, int32_t NFlags2,
                                                                double AFii, double AAla,
                                                                double APaino, double AJako,
                                                                double ADummy1, double ADummy2) {
  THarTerRec r;
  r.TerKokoTxt = CutToField(AKokoTxt, HarTerNameLength);
  r.FileId = Now();
  r.TyypInd = ATyyppi;
  r.Flags = AFlags;
  r.NormiFlags[1] = NFlags1;
  r.NormiFlags[2] = NFlags2;
  r.TerFii = AFii;
  r.TerAla = AAla;
  r.TerPaino = APaino;
  r.TerJako = AJako;
  r.Dummy1 = ADummy1;
  r.Dummy2 = ADummy2;
  return std::make_unique<THarTerKokoClass>(r);
}

// ---- THarTerKokoLista -----------------------------------------------------------------------

THarTerKokoLista::THarTerKokoLista(const std::string& AFileName, const std::string& AListName,
                                   bool AUseCustomFileList)
    : TMaterLista(AFileName, HarTerFileRevision, 0, AUseCustomFileList) {
  SetListName(AListName);
}

// Whatever a broken read has already added is dropped first, so the list ends up with the default
// sizes alone.
void THarTerKokoLista::ReadFailed() {
  ClearList();
  if (ListaIndex() == 0) SetListaIndex(1);
  AddDefaultItems(Lista());
}

void THarTerKokoLista::AddDefaultItems(TItemList& Items) {
  // The sizes made here are single bars with spacing 1000. The area follows from the diameter: 8
  // mm gives pi * 8 * 8 / 4 = 50.27, entered as 50.3.
  auto size = [](const char* name, double fii, double ala, double paino) {
    return THarTerKokoClass::CreateParam(name, HarTerSingleBar, 0, 0, 0, fii, ala, paino, 1000, 0,
                                         0);
  };
  if (UseCustomFileList()) {
    auto custom = size("Custom", 8, 50.3, 0.379);
    // CreateParam has stamped the item with the current time; -1 puts back the value of a record
    // without an id.
    custom->HarjaTerRec.FileId = -1;
    Items.Add("Custom", std::move(custom));
  } else {
    Items.Add("Ø8       50.3", size("Ø8       50.3", 8, 50.3, 0.379));
    Items.Add("Ø10      78.5", size("Ø10      78.5", 10, 78.5, 0.592));
  }
}

bool THarTerKokoLista::CheckOldRevision(const TBinTiedRev& header) {
  // The index found is kept as the revision id as well as tested. With one string to compare, a
  // match gives 1, and a result not above 0 means the header is no known older revision.
  SetRevisioId(FindRevisionIndex(header, {HarTerOldFileRevision}));
  return RevisioId() > 0;
}

void THarTerKokoLista::FreeItem(uint16_t index) {
  FreeItemAndForget(index, FHarTerKokoObj);
}

// The record is a copy, and its name comes from the list text, which can differ from the name
// inside the item. When the index has no item, the pointer becomes null but the record keeps its
// former values, so the pointer must be checked before the record is relied on.
void THarTerKokoLista::AktMaterChanged() {
  FHarTerKokoObj = BarAt(Lista(), AktMater());
  if (FHarTerKokoObj != nullptr) {
    FHarTerKokoRec = FHarTerKokoObj->HarjaTerRec;
    FHarTerKokoRec.TerKokoTxt = CutToField(Lista().Strings(AktMater()), HarTerNameLength);
  }
}

TItemList& THarTerKokoLista::GetAcceptedCustomValues() {
  return AcceptItems<THarTerKokoClass>(
      [](const THarTerKokoClass& item) { return FileIdIsSet(item.HarjaTerRec.FileId); });
}

THarTerKokoClass* THarTerKokoLista::HarTerObjAt(int index) const {
  return BarAt(Lista(), index);
}

// Serves both revisions, since ReadOldBody calls it too; the revision decides only the record size
// and the record reader. Afterwards the item read last is the active one.
void THarTerKokoLista::ReadBody(TBinReader& body) {
  ClearList();
  FHarTerKokoObj = nullptr;
  SetRevPvm(body.ReadI32());
  const bool old = IsOldRevisionFile();
  ReadItems(body, old ? OldHarTerRecSize : static_cast<std::size_t>(HarTerRecSize), [&](int32_t i) {
    if (old)
      ReadOldHarTerRec(i + 1, body, FHarTerKokoRec);
    else
      ReadHarTerRec(body, FHarTerKokoRec);
    auto item = std::make_unique<THarTerKokoClass>(FHarTerKokoRec);
    // The plain pointer has to be taken before the item is moved into the list, which becomes its
    // owner.
    FHarTerKokoObj = item.get();
    AddItem(FHarTerKokoRec.TerKokoTxt, std::move(item));
  });
}

void THarTerKokoLista::WriteBody(TBinWriter& body) {
  body.WriteI32(RevPvm());
  WriteItems(body, [&](int32_t i) {
    // Called for its check alone, as the result is not used. An entry without an item would leave
    // FHarTerKokoRec unchanged in the next step, and the previous bar would be written twice.
    ItemToSave<THarTerKokoClass>(i, "Bar size");
    // Runs AktMaterChanged, which fills FHarTerKokoRec with this item's values and list text for
    // the write below.
    SetAktMater(i);
    WriteHarTerRec(body, FHarTerKokoRec);
  });
}

// ---- Lookups --------------------------------------------------------------------------------

bool SameHarTerRec(const THarTerRec& a, const THarTerRec& b) {
  if (a.TyypInd != b.TyypInd || a.Flags != b.Flags || a.TerFii != b.TerFii ||
      !EqualToDecimals(2, a.TerAla, b.TerAla))
    return false;
  // For single bars the comparison ends here, so two bars that differ only in mass, spacing or the
  // spare values count as the same size.
  if (a.TyypInd == HarTerSingleBar) return true;
  return EqualToDecimals(4, a.TerPaino, b.TerPaino) && EqualToDecimals(2, a.TerJako, b.TerJako) &&
         a.Dummy1 == b.Dummy1 && a.Dummy2 == b.Dummy2;
}

// The name compared is the list text, not the name in the item's own record.
bool SameHarTerItem(int index, const TItemList& list, const THarTerRec& rec, bool namesMustMatch) {
  const THarTerKokoClass* item = BarAt(list, index);
  if (item == nullptr) return false;
  if (namesMustMatch && !SameTrimmedText(list.Strings(index), rec.TerKokoTxt)) return false;
  return SameHarTerRec(item->HarjaTerRec, rec);
}

THarTerRec EtsiHarTerRec(const THarTerRec& rec, const TItemList& list, int32_t* position) {
  int32_t pos = -1;
  THarTerRec result = rec;
  if (FileIdIsSet(rec.FileId)) {
    for (int i = 0; i < list.Count(); ++i) {
      const THarTerKokoClass* item = BarAt(list, i);
      if (item != nullptr && SameFileId(item->HarjaTerRec.FileId, rec.FileId)) {
        if (position != nullptr) *position = i + 1;
        return item->HarjaTerRec;
      }
    }
  }
  const THarTerKokoClass* first = BarAt(list, 0);
  if (first != nullptr) {
    // Stands as the answer if no area lies within the starting limit of 1000000; the position then
    // remains -1.
    result = first->HarjaTerRec;
    double best = 1000000;
    for (int i = 0; i < list.Count(); ++i) {
      const THarTerKokoClass* item = BarAt(list, i);
      if (item == nullptr) continue;
      const THarTerRec& r = item->HarjaTerRec;
      if (EqualToDecimals(2, r.TerFii, rec.TerFii) && EqualToDecimals(2, r.TerAla, rec.TerAla)) {
        if (position != nullptr) *position = i + 1;
        return r;
      }
      // Only the area counts here, not the diameter. With 50.3 and 78.5 in the list, an area of 60
      // gives distances 9.7 and 18.5, so the first is chosen and the position is 1. On a tie the
      // earlier item stays.
      const double distance = std::fabs(rec.TerAla - r.TerAla);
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

int SetHarTerComboIndex(const TItemList& items, const THarTerRec& rec) {
  if (items.Empty()) return -1;
  // The whole list is searched by name before names are ignored, so an unnamed match near the top
  // cannot win over a named one further down. A result of 0 can mean either a match at item 0 or
  // no match.
  for (int i = 0; i < items.Count(); ++i)
    if (SameHarTerItem(i, items, rec, true)) return i;
  for (int i = 0; i < items.Count(); ++i)
    if (SameHarTerItem(i, items, rec, false)) return i;
  return 0;
}

}  // namespace korvalinjari

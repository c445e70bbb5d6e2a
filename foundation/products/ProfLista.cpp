/*
 * Keeps a catalogue of profile products with the factories that make them and the user groups that
 * may see them, and reads and writes it as a database file. A read fills the factory, group and
 * entry lists in file order, with the option word deciding which of the first two blocks are
 * present. Membership is held as bits: a group's position in its list is its bit, and each entry
 * carries a word of such bits, so adding or deleting groups must keep positions, flags and entry
 * words in step. Entries are numbered from 1, groups and factories from 0.
 */
#include "ProfLista.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "Checked.h"
#include "ErrorUni.h"
#include "KaytMuut.h"
#include "KnownFolders.h"

namespace korvalinjari {

// CheckOldRevision compares a file's header with the older of these two texts, so changing a
// character in either makes files already written under it unrecognisable.
const char* const ProfListFileRevision = "Profiililistatietokantatiedosto Rev 3.00";
const char* const ProfListOldFileRevision = "Profiililistatietokantatiedosto Rev 1.00";

namespace {

// Equals GroupFlagOf(0), because the super-user group is the first in the list.
constexpr int32_t SuperUserFlag = 1;
// A reserved bit of the user-group word, never a group's.
constexpr int32_t ReservedGroupBit = 1 << 28;

// The shift is done unsigned so that bit 31 does not overflow a signed integer; index0 must lie in
// 0..31. Index 3 gives 8.
int32_t GroupFlagOf(int32_t index0) {
  return static_cast<int32_t>(uint32_t{1} << index0);
}

}  // namespace

// ---- Records --------------------------------------------------------------------------------

int32_t WriteValmistusPaikkaRec(TBinWriter& f, const TValmistusPaikkaRec& r) {
  f.WriteI32(r.PaikkaFlag);
  f.WriteI32(r.InfoFlag);
  f.WriteShortString(r.TehdasNimi, FactoryNameLength);
  f.WriteShortString(r.PaikkaKoodi, FactoryCodeLength);
  // The result is the constant record size, not a count of what was written, so a change to the
  // fields needs a matching change of the constant.
  return FactoryRecSize;
}

int32_t ReadValmistusPaikkaRec(TBinReader& f, TValmistusPaikkaRec& r) {
  // The whole record is asked for up front, so a truncated body is noticed before the first field
  // is assigned.
  f.Need(FactoryRecSize);
  r.PaikkaFlag = f.ReadI32();
  r.InfoFlag = f.ReadI32();
  r.TehdasNimi = f.ReadShortString(FactoryNameLength);
  r.PaikkaKoodi = f.ReadShortString(FactoryCodeLength);
  return FactoryRecSize;
}

int32_t WriteProfiiliListaRec(TBinWriter& f, const TProfiiliListaRec& r) {
  f.WriteI32(r.RyhmaFlags);
  f.WriteI32(r.OptionFlags);
  f.WriteShortString(r.ProfiiliSelite, ProfDescriptionLength);
  f.WriteShortString(r.ProfiiliMenuText, ProfMenuTextLength);
  f.WriteShortString(r.ProfiiliFileName, ProfFileNameLength);
  f.WriteF64(r.TuoteFileId);
  for (int32_t v : r.FGroupOptions)
    f.WriteI32(v);
  return ProfEntryRecSize;
}

int32_t ReadProfiiliListaRec(TBinReader& f, TProfiiliListaRec& r, int32_t revIndex) {
  // Revision index 1 is the older layout, which ends after the file id and has no option words per
  // group.
  const bool old = revIndex == 1;
  f.Need(old ? ProfEntryOldRecSize : ProfEntryRecSize);
  r.RyhmaFlags = f.ReadI32();
  r.OptionFlags = f.ReadI32();
  r.ProfiiliSelite = f.ReadShortString(ProfDescriptionLength);
  r.ProfiiliMenuText = f.ReadShortString(ProfMenuTextLength);
  r.ProfiiliFileName = f.ReadShortString(ProfFileNameLength);
  r.TuoteFileId = f.ReadF64();
  if (old) {
    // An option value of 1 has none of the bits 2, 4 and 8, so entries from old files get status 1
    // for each group.
    r.FGroupOptions.fill(1);
    return ProfEntryOldRecSize;
  }
  for (int32_t& v : r.FGroupOptions)
    v = f.ReadI32();
  return ProfEntryRecSize;
}

// ---- Items ----------------------------------------------------------------------------------

std::unique_ptr<TValmistusPaikkaClass> TValmistusPaikkaClass::CreateParam(const std::string& Name,
                                                                          int32_t InfoFlag,
                                                                          int32_t PaikkaFlag,
                                                                          const std::string& Code) {
  TValmistusPaikkaRec r;
  r.PaikkaFlag = PaikkaFlag;
  r.InfoFlag = InfoFlag;
  // Texts are cut to their file width here already, so the object holds the same text before a
  // save as after the next read.
  r.TehdasNimi = CutToField(Name, FactoryNameLength);
  r.PaikkaKoodi = CutToField(Code, FactoryCodeLength);
  return std::make_unique<TValmistusPaikkaClass>(r);
}

TRyhmaListaClass::TRyhmaListaClass(const std::string& Name, int32_t Flag)
    : FRyhmaNimi(CutToField(Name, GroupNameLength)), FRyhmaFlag(Flag) {}

std::unique_ptr<TProfiiliListaRecClass> TProfiiliListaRecClass::CreateParam(
    int32_t RyhmaFlags, double FileId, const std::string& MenuText, const std::string& FileName,
    int32_t OptionFlags) {
  // The description is not among the parameters and keeps the record's default; it is the text
  // ReadBodyOf uses as the list key.
  TProfiiliListaRec r;
  r.RyhmaFlags = RyhmaFlags;
  r.OptionFlags = OptionFlags;
  r.ProfiiliMenuText = CutToField(MenuText, ProfMenuTextLength);
  r.ProfiiliFileName = CutToField(FileName, ProfFileNameLength);
  r.TuoteFileId = FileId;
  return std::make_unique<TProfiiliListaRecClass>(r);
}

void TProfiiliListaRecClass::SetTiedostoNimi(const std::string& name) {
  FProfiiliListaRec.ProfiiliFileName = CutToField(name, ProfFileNameLength);
}

// Stores the entry's status for one user group, taken from that group's option word. The lowest of
// the bits 2, 4 and 8 wins, and without any of them the status is 1: options 12 give 4, options 3
// give 2.
void TProfiiliListaRecClass::SetProfileStatus(int32_t UserId) {
  if (UserId < 0 || UserId >= GroupOptionCount)
    throw ERangeError("User group " + std::to_string(UserId) + " outside 0..28");
  const int32_t options = FProfiiliListaRec.FGroupOptions[static_cast<std::size_t>(UserId)];
  FProfileStatus = 1;
  for (int32_t bit : {2, 4, 8})
    if ((options & bit) != 0) {
      FProfileStatus = bit;
      break;
    }
}

// ---- TBaseProfiiliLista ---------------------------------------------------------------------

TBaseProfiiliLista::TBaseProfiiliLista(const std::string& AFileName, int32_t aBinTiedMode,
                                       const std::string& AListName)
    : TMaterLista(AFileName, ProfListFileRevision, aBinTiedMode, false),
      FProfileDataDir(ExtractFilePath(AFileName)) {
  // A new catalogue starts with the group block enabled and the factory block disabled. A later
  // read replaces both settings with the option word of the file.
  SetListName(AListName);
  FProfListOptions.FLastVxGroup = 1;
  FProfListOptions.FOptions = 0;
  SetFactoryListEnabled(false);
  SetGroupListEnabled(true);
  FShowFactorySym = 1;
  FListModeOptions = 0;
}

TBaseProfiiliLista::~TBaseProfiiliLista() = default;

void TBaseProfiiliLista::SetFactoryListEnabled(bool b) {
  if (b)
    FProfListOptions.FOptions |= ProfListHasFactories;
  else
    FProfListOptions.FOptions &= ~ProfListHasFactories;
}

void TBaseProfiiliLista::SetGroupListEnabled(bool b) {
  if (b)
    FProfListOptions.FOptions |= ProfListHasGroups;
  else
    FProfListOptions.FOptions &= ~ProfListHasGroups;
}

// Flag of the group number in FLastVxGroup, which counts from 1. The clamp keeps the shift valid
// when the file holds a number out of range: 3 gives 4, while 0 is treated as 1 and gives 1.
int32_t TBaseProfiiliLista::VxUpLimitFlag() const {
  const int32_t group = std::clamp(FProfListOptions.FLastVxGroup, 1, MaxUserGroups);
  return GroupFlagOf(group - 1);
}

// The list key is the fixed text "SuperUser", while the name shown comes from SuperRyhmaNimi().
void TBaseProfiiliLista::AddSuperUserGroup() {
  RyhmaLista.Add("SuperUser", TRyhmaListaClass::CreateParam(SuperRyhmaNimi(), SuperUserFlag));
}

// Leaves a usable empty catalogue with just the super-user group. FAktRyhma is reset because it
// may point to an object owned by the list cleared before it.
void TBaseProfiiliLista::ReadFailed() {
  RyhmaLista.Clear();
  FAktRyhma = nullptr;
  ClearList();
  AddSuperUserGroup();
}

// Remembers which older revision the header matched, 0 for none. ReadOldBody later passes this
// number on as the record layout, so the check has to come before the body is read.
bool TBaseProfiiliLista::CheckOldRevision(const TBinTiedRev& header) {
  const int32_t id = FindRevisionIndex(header, {ProfListOldFileRevision});
  SetRevisioId(id > 0 ? id : 0);
  return id > 0;
}

int32_t TBaseProfiiliLista::GetTiedMode() {
  return RevisioId() > 2 ? TMaterLista::GetTiedMode() : 0;
}

void TBaseProfiiliLista::FreeItem(uint16_t index) {
  FreeItemAndForget(index, FAktProfiili);
}

// AktMater counts from 0 and EntryAt from 1, hence the added one. Besides the pointer, the entry's
// record is copied into FAktProfiiliListaRec, the buffer through which the flag setters edit.
// Without an entry at that position the previous current entry stays.
void TBaseProfiiliLista::AktMaterChanged() {
  TProfiiliListaRecClass* e = EntryAt(AktMater() + 1);
  if (e == nullptr) return;
  FAktProfiili = e;
  FAktProfiiliListaRec = e->FProfiiliListaRec;
  FAktProfiiliOk = e->FProfiiliOk;
}

// Refuses every file. With this answer PoistaVanhatTiedostot deletes nothing and returns 0 even
// when the user confirms.
bool TBaseProfiiliLista::MayDeleteOldFile(int32_t Mode, const std::string& FileName) {
  (void)Mode;
  (void)FileName;
  return false;
}

std::string TBaseProfiiliLista::GetProfiiliMenuText(int32_t LIndex, int32_t Mode) const {
  (void)Mode;
  return Entry(LIndex).FProfiiliListaRec.ProfiiliMenuText;
}

std::string TBaseProfiiliLista::GetProfiilinValmistusPaikat(int32_t LIndex) const {
  (void)LIndex;
  return NotInheritedText;
}

std::string TBaseProfiiliLista::GetProfiiliTunnus(int32_t LIndex, int32_t Mode1,
                                                  int32_t Mode2) const {
  (void)Mode1;
  (void)Mode2;
  const TProfiiliListaRecClass& e = Entry(LIndex);
  // An entry whose product information has not been attached has no designation and gives an empty
  // text; an index without an entry raises ERangeError above.
  if (!e.FProfiiliInfoClass) return {};
  return CutToField(e.FProfiiliInfoClass->GetProfiiliTunnus(), ProfFileNameLength);
}

// The first entry with a matching file id supplies the designation. An unknown id and an entry
// without product information both give an empty text, so the caller cannot tell them apart.
std::string TBaseProfiiliLista::GetProfiiliTunnusByProdId(int32_t Mode1, int32_t Mode2,
                                                          double ProdId) const {
  for (int32_t i = 1; i <= Lista().Count(); ++i) {
    const TProfiiliListaRecClass* e = EntryAt(i);
    if (e != nullptr && SameFileId(e->TuoteFileId(), ProdId))
      return GetProfiiliTunnus(i, Mode1, Mode2);
  }
  return {};
}

// Returns the bits of UserGroupFlags that no group of this catalogue uses, without the reserved
// bit. With groups 1, 2 and 4, the word 26 (16 + 8 + 2) gives 24.
int32_t TBaseProfiiliLista::GetUserGroupFlags(int32_t UserCountry, int32_t UserGroupFlags) const {
  (void)UserCountry;
  int32_t flags = UserGroupFlags;
  for (int i = 0; i < RyhmaLista.Count(); ++i)
    flags &= ~Group(i).FRyhmaFlag;
  return flags & ~ReservedGroupBit;
}

// Accepts every entry for every group, so the group test in EtsiProfiili filters nothing with this
// implementation.
bool TBaseProfiiliLista::SamaRyhma(int32_t Mode, int32_t ProfInd, int32_t Flags) const {
  (void)Mode;
  (void)ProfInd;
  (void)Flags;
  return true;
}

void TBaseProfiiliLista::TaydennaLista(int32_t Mode, int32_t UserGroup, int32_t CheckCodes) {
  (void)Mode;
  (void)UserGroup;
  (void)CheckCodes;
}

// ---- Body -----------------------------------------------------------------------------------

void TBaseProfiiliLista::ReadOldBody(TBinReader& body) {
  FFileRevIndex = RevisioId();
  ReadBodyOf(body);
}

void TBaseProfiiliLista::ReadBody(TBinReader& body) {
  // Any index other than 1 selects the full entry record in ReadProfiiliListaRec.
  FFileRevIndex = 3;
  ReadBodyOf(body);
}

// Shared by both revisions; FFileRevIndex must be set before the call, since it selects the entry
// layout. The lists are emptied and the pointers into them reset before anything is read, so an
// exception midway leaves no pointer to an object of the former contents.
void TBaseProfiiliLista::ReadBodyOf(TBinReader& body) {
  RyhmaLista.Clear();
  FTehdasLista.Clear();
  FAktRyhma = nullptr;
  FAktTehdas = nullptr;
  ClearList();
  FAktProfiili = nullptr;

  // These five words come in the order WriteBody writes them. The option word has to be in place
  // before the tests below, which use it to decide whether a factory or group block follows.
  SetRevPvm(body.ReadI32());
  FProfListOptions.FOptions = body.ReadI32();
  FProfListOptions.FLastVxGroup = body.ReadI32();
  FProfListOptions.FDummy1 = body.ReadI32();
  FProfListOptions.FDummy2 = body.ReadI32();

  // A factory or group block that cannot be read leaves the rest of the file out of step: the
  // whole file is then a damaged file (the exception ends the read with a format error).
  if (FactoryListEnabled()) {
    const int32_t count = body.ReadI32();
    if (count > 0) {
      body.NeedItems(count, FactoryRecSize);
      for (int32_t i = 0; i < count; ++i) {
        TValmistusPaikkaRec r;
        ReadValmistusPaikkaRec(body, r);
        auto factory = std::make_unique<TValmistusPaikkaClass>(r);
        FAktTehdas = factory.get();
        FTehdasLista.Add(r.TehdasNimi, std::move(factory));
      }
    } else {
      // An enabled but empty factory block is filled with two starting factories. The first has
      // flag 0 and stands for no real factory; the second gets the first usable bit.
      FTehdasLista.Add("Undefined", TValmistusPaikkaClass::CreateParam("Undefined", 1, 0, "---"));
      FTehdasLista.Add("NewFactory", TValmistusPaikkaClass::CreateParam("NewFactory", 1, 1, "Nef"));
    }
  }
  if (GroupListEnabled()) {
    const int32_t count = body.ReadI32();
    if (count < 1) {
      AddSuperUserGroup();
    } else {
      // Each group needs a bit of its own in a 32-bit word, so a larger count can only come from a
      // damaged file and is refused before any shift is made.
      if (count > MaxUserGroups)
        throw EBinFormatError("Group count " + std::to_string(count) + " beyond the flag word");
      body.NeedItems(count, GroupPairSize);
      for (int32_t i = 0; i < count; ++i) {
        const std::string listName = body.ReadShortString(GroupNameLength);
        std::string name = body.ReadShortString(GroupNameLength);
        // The stored name of the first group is read to stay in step with the file but replaced by
        // the current super-user name, so renaming that group does not survive a save and a new
        // read.
        if (i == 0) name = SuperRyhmaNimi();
        // The flag is not in the file; it follows from the position, so the third group gets 4.
        auto group = TRyhmaListaClass::CreateParam(name, GroupFlagOf(i));
        FAktRyhma = group.get();
        RyhmaLista.Add(listName, std::move(group));
      }
    }
  }

  // The record is read into the current-entry buffer and copied into a new object. After the read,
  // the buffer and FAktProfiili therefore refer to the last entry.
  ReadItems(body, 0, [&](int32_t) {
    ReadProfiiliListaRec(body, FAktProfiiliListaRec, FFileRevIndex);
    auto entry = std::make_unique<TProfiiliListaRecClass>(FAktProfiiliListaRec);
    FAktProfiili = entry.get();
    AddItem(FAktProfiiliListaRec.ProfiiliSelite, std::move(entry));
  });
}

// Mirrors ReadBodyOf field by field; a change of order or content here needs the same change
// there.
void TBaseProfiiliLista::WriteBody(TBinWriter& body) {
  body.WriteI32(RevPvm());
  body.WriteI32(FProfListOptions.FOptions);
  body.WriteI32(FProfListOptions.FLastVxGroup);
  body.WriteI32(FProfListOptions.FDummy1);
  body.WriteI32(FProfListOptions.FDummy2);
  if (FactoryListEnabled()) {
    body.WriteI32(FTehdasLista.Count());
    for (int i = 0; i < FTehdasLista.Count(); ++i)
      WriteValmistusPaikkaRec(body, Factory(i).FValmistusPaikka);
  }
  if (GroupListEnabled()) {
    // The limit is the one the reader enforces, so a list that could not be read back is not
    // written.
    if (RyhmaLista.Count() > MaxUserGroups)
      throw EInOutError("More than " + std::to_string(MaxUserGroups) + " user groups");
    body.WriteI32(RyhmaLista.Count());
    // A key and a name are written for each group, but no flag. The order of the list thus carries
    // the meaning of the membership bits in the entries.
    for (int i = 0; i < RyhmaLista.Count(); ++i) {
      body.WriteShortString(RyhmaLista.Strings(i), GroupNameLength);
      body.WriteShortString(Group(i).FRyhmaNimi, GroupNameLength);
    }
  }
  WriteItems(body, [&](int32_t i) { WriteProfiiliListaRec(body, Entry(i + 1).FProfiiliListaRec); });
}

// ---- Accessors ------------------------------------------------------------------------------

TProfiiliListaRecClass* TBaseProfiiliLista::EntryAt(int32_t LIndex) const {
  // Gives null for an index below 1, and callers that scan the list skip null results. Entry is
  // the strict form, which raises ERangeError instead.
  return LIndex < 1 ? nullptr : ItemObjectAt<TProfiiliListaRecClass>(Lista(), LIndex - 1);
}

TProfiiliListaRecClass& TBaseProfiiliLista::Entry(int32_t LIndex) const {
  TProfiiliListaRecClass* e = EntryAt(LIndex);
  if (e == nullptr) throw ERangeError("Catalogue entry " + std::to_string(LIndex) + " not found");
  return *e;
}

TValmistusPaikkaClass& TBaseProfiiliLista::Factory(int32_t TIndex) const {
  // The cast yields null for a missing object as well as for one of another class, so both end in
  // the same range error as a bad index.
  auto* f = TIndex >= 0 && TIndex < FTehdasLista.Count()
                ? dynamic_cast<TValmistusPaikkaClass*>(FTehdasLista.Objects(TIndex))
                : nullptr;
  if (f == nullptr) throw ERangeError("Factory " + std::to_string(TIndex) + " not found");
  return *f;
}

TRyhmaListaClass& TBaseProfiiliLista::Group(int32_t RIndex) const {
  auto* g = RIndex >= 0 && RIndex < RyhmaLista.Count()
                ? dynamic_cast<TRyhmaListaClass*>(RyhmaLista.Objects(RIndex))
                : nullptr;
  if (g == nullptr) throw ERangeError("User group " + std::to_string(RIndex) + " not found");
  return *g;
}

// Entry comes first so that a bad index raises its error before the current entry moves.
// SetAktMater then makes the entry current, and the buffer must hold its record when the bits are
// added, because the whole buffer is written back over the entry.
void TBaseProfiiliLista::SetRyhmaFlag(int32_t ProfInd, int32_t Flags) {
  TProfiiliListaRecClass& e = Entry(ProfInd);
  SetAktMater(ProfInd - 1);
  FAktProfiiliListaRec.RyhmaFlags |= Flags;
  e.FProfiiliListaRec = FAktProfiiliListaRec;
}

void TBaseProfiiliLista::ClearRyhmaFlag(int32_t ProfInd, int32_t Flags) {
  TProfiiliListaRecClass& e = Entry(ProfInd);
  SetAktMater(ProfInd - 1);
  FAktProfiiliListaRec.RyhmaFlags &= ~Flags;
  e.FProfiiliListaRec = FAktProfiiliListaRec;
}

// All bits of Flags must be set, not just one of them: entry flags 5 pass for 4 but not for 6.
// Flags 0 always passes.
bool TBaseProfiiliLista::RyhmaFlagIsSet(int32_t ProfInd, int32_t Flags) const {
  return (Entry(ProfInd).FProfiiliListaRec.RyhmaFlags & Flags) == Flags;
}

int32_t TBaseProfiiliLista::GetTehdasIndTila(int32_t TIndex) const {
  return (Factory(TIndex).FValmistusPaikka.InfoFlag & 1) != 0 ? 1 : 0;
}

void TBaseProfiiliLista::SetTehdasIndTila(int32_t TIndex, int32_t Value) {
  int32_t& info = Factory(TIndex).FValmistusPaikka.InfoFlag;
  // Only bit 0 of the information word is the state; the remaining bits are kept.
  info = Value != 0 ? (info | 1) : (info & ~1);
}

std::string TBaseProfiiliLista::GetTehdasIndNimi(int32_t TIndex) const {
  return Factory(TIndex).FValmistusPaikka.TehdasNimi;
}

void TBaseProfiiliLista::SetTehdasIndNimi(int32_t TIndex, const std::string& Value) {
  TValmistusPaikkaClass& f = Factory(TIndex);
  f.FValmistusPaikka.TehdasNimi = CutToField(Value, FactoryNameLength);
  // The list text is changed together with the record, since ReadBodyOf uses the factory name as
  // the key as well.
  FTehdasLista.SetStrings(TIndex, f.FValmistusPaikka.TehdasNimi);
}

std::string TBaseProfiiliLista::GetTehdasIndKode(int32_t TIndex) const {
  return Factory(TIndex).FValmistusPaikka.PaikkaKoodi;
}

void TBaseProfiiliLista::SetTehdasIndKode(int32_t TIndex, const std::string& Value) {
  Factory(TIndex).FValmistusPaikka.PaikkaKoodi = CutToField(Value, FactoryCodeLength);
}

int32_t TBaseProfiiliLista::GetTehdasIndFlag(int32_t TIndex) const {
  return Factory(TIndex).FValmistusPaikka.PaikkaFlag;
}

void TBaseProfiiliLista::SetTehdasIndFlag(int32_t TIndex, int32_t Value) {
  Factory(TIndex).FValmistusPaikka.PaikkaFlag = Value;
}

std::string TBaseProfiiliLista::GetRyhmaIndNimi(int32_t RIndex) const {
  return Group(RIndex).FRyhmaNimi;
}

void TBaseProfiiliLista::SetRyhmaIndNimi(int32_t RIndex, const std::string& Value) {
  // Changes the name shown and leaves the list key alone; the two are stored as separate texts in
  // the file.
  Group(RIndex).FRyhmaNimi = CutToField(Value, GroupNameLength);
}

int32_t TBaseProfiiliLista::GetRyhmaIndFlag(int32_t RIndex) const {
  return Group(RIndex).FRyhmaFlag;
}

void TBaseProfiiliLista::SetRyhmaIndFlag(int32_t RIndex, int32_t Value) {
  Group(RIndex).FRyhmaFlag = Value;
}

// Turns a single group bit into its position: 8 gives 3. The unsigned conversion keeps bit 31
// positive for the logarithm, and 0, which has no logarithm, gives -1. For combined bits the
// result is just the rounded logarithm, so 6 gives 3.
int32_t TBaseProfiiliLista::GroupNumberOfFlag(int32_t Flag) {
  const auto bits = static_cast<uint32_t>(Flag);
  if (bits == 0) return -1;
  return static_cast<int32_t>(std::lround(std::log2(static_cast<double>(bits))));
}

std::string TBaseProfiiliLista::GetRyhmaFlagNimi(int32_t Flag) const {
  // Flag 0 leads to group -1 and therefore to ERangeError, as does a bit beyond the last group.
  return Group(GroupNumberOfFlag(Flag)).FRyhmaNimi;
}

std::string TBaseProfiiliLista::GetAboutRyhma(int32_t Flag) const {
  int32_t number = GroupNumberOfFlag(Flag);
  std::string name;
  if (number >= 0 && number < RyhmaLista.Count()) {
    name = Group(number).FRyhmaNimi;
  } else {
    // When the number is outside the list, the first group whose flag is contained in Flag is
    // used. With three groups, flag 17 first gives number 4, then matches group 0 and is shown as
    // "(0/17)". A zero group flag is skipped because it would match any word.
    for (int i = 0; i < RyhmaLista.Count(); ++i) {
      const int32_t f = Group(i).FRyhmaFlag;
      if (f != 0 && (Flag & f) == f) {
        number = i;
        name = Group(i).FRyhmaNimi;
        break;
      }
    }
  }
  const std::string text = name + "  (" + std::to_string(number) + "/" + std::to_string(Flag) + ")";
  return CutToField(text, 255);
}

std::string TBaseProfiiliLista::GetFileNameByFileId(double Id) const {
  // Written as a negation so that a NaN id is turned away too, along with zero and negative ids.
  if (!(Id > 0)) return {};
  for (int32_t i = 1; i <= Lista().Count(); ++i) {
    const TProfiiliListaRecClass* e = EntryAt(i);
    if (e != nullptr && SameFileId(e->TuoteFileId(), Id)) return e->TiedostoNimi();
  }
  return {};
}

std::string TBaseProfiiliLista::GetFileNameByListIndex(int32_t LIndex) const {
  return Entry(LIndex).TiedostoNimi();
}

std::string TBaseProfiiliLista::GetFilePathNameByListIndex(int32_t LIndex) const {
  return IncludeTrailingSlash(FProfileDataDir) + GetFileNameByListIndex(LIndex);
}

std::string TBaseProfiiliLista::GetFilePathNameByFileId(double Id) const {
  // An id that is not found gives the data folder alone, with its trailing slash, and not an empty
  // text.
  return IncludeTrailingSlash(FProfileDataDir) + GetFileNameByFileId(Id);
}

TProfiiliInfoClass* TBaseProfiiliLista::GetProfiiliInfo(int32_t LIndex) const {
  return Entry(LIndex).FProfiiliInfoClass.get();
}

const TProfiiliListaRec& TBaseProfiiliLista::GetProfiiliListaRec(int32_t LIndex) const {
  return Entry(LIndex).FProfiiliListaRec;
}

double TBaseProfiiliLista::GetProductId(int32_t LIndex) const {
  return Entry(LIndex).TuoteFileId();
}

bool TBaseProfiiliLista::GetProfiiliOk(int32_t LIndex) const {
  // FProfiiliOk is a fault code in effect: 0 means the entry is usable, anything else that it is
  // not.
  return Entry(LIndex).FProfiiliOk == 0;
}

int32_t TBaseProfiiliLista::GetProfiiliStatus(int32_t LIndex) const {
  const int32_t status = Entry(LIndex).FProfileStatus;
  // Gives the lowest of the four status bits, so 12 is reported as 4; a status with none of them
  // counts as 1.
  for (int32_t bit : {1, 2, 4, 8})
    if ((status & bit) != 0) return bit;
  return 1;
}

int32_t TBaseProfiiliLista::GetGroupOptions(int32_t LIndex, int32_t GIndex) const {
  if (GIndex < 0 || GIndex >= GroupOptionCount) RaiseRangeError();
  return Entry(LIndex).FProfiiliListaRec.FGroupOptions[static_cast<std::size_t>(GIndex)];
}

void TBaseProfiiliLista::SetGroupOptions(int32_t LIndex, int32_t GIndex, int32_t Value) {
  if (GIndex < 0 || GIndex >= GroupOptionCount) RaiseRangeError();
  Entry(LIndex).FProfiiliListaRec.FGroupOptions[static_cast<std::size_t>(GIndex)] = Value;
}

// Applies the same choice of bits as SetProfileStatus, but for any group and without changing the
// status stored in the entry.
int32_t TBaseProfiiliLista::GetGroupProfiiliStatus(int32_t LIndex, int32_t GIndex) const {
  const int32_t options = GetGroupOptions(LIndex, GIndex);
  for (int32_t bit : {2, 4, 8})
    if ((options & bit) != 0) return bit;
  return 1;
}

// Returns the number of the first entry with this file name, counted from 1, or -1 when there is
// none.
int32_t TBaseProfiiliLista::GetProfFileExits(const std::string& FileName) const {
  for (int32_t i = 1; i <= Lista().Count(); ++i) {
    const TProfiiliListaRecClass* e = EntryAt(i);
    if (e != nullptr && SameTrimmedText(e->TiedostoNimi(), FileName)) return i;
  }
  return -1;
}

// True when one factory's flag is contained in both words: flag 2 matches profile flags 6 and
// factory flags 3. The scan starts at 1 because the first factory normally has flag 0, which would
// be contained in every word.
bool TBaseProfiiliLista::ProfiiliTehtyTehtaassa(int32_t ProfFlags, int32_t TehdasFlags) const {
  for (int i = 1; i < FTehdasLista.Count(); ++i) {
    const int32_t f = Factory(i).FValmistusPaikka.PaikkaFlag;
    if ((f & TehdasFlags) == f && (f & ProfFlags) == f) return true;
  }
  return false;
}

// Mode 0 compares the file id of the attached product information, mode 1 the id stored in the
// catalogue. In both modes entries marked as faulty or without product information are passed
// over, which also makes the pointer valid for mode 0.
int32_t TBaseProfiiliLista::EtsiProfiili(int32_t Mode, int32_t UserId, double ProdId) const {
  if (Mode != 0 && Mode != 1) return -1;
  for (int32_t i = 1; i <= Lista().Count(); ++i) {
    const TProfiiliListaRecClass* e = EntryAt(i);
    if (e == nullptr || e->FProfiiliOk != 0 || !e->FProfiiliInfoClass) continue;
    if (!SamaRyhma(0, i, UserId)) continue;
    const double id = Mode == 0 ? e->FProfiiliInfoClass->GetFileId() : e->TuoteFileId();
    if (SameFileId(id, ProdId)) return i;
  }
  return -1;
}

// ---- Clean-up of old profile files ----------------------------------------------------------

int32_t TBaseProfiiliLista::FindOldFiles(int32_t Mode, const std::string& FileMask,
                                         std::vector<std::string>& FileList) {
  // Found files are appended to FileList, so the caller hands in an empty one. FileFind is a
  // member reused between searches, which is why every handler is set or cleared here.
  FileFind.SetRootFolder(ProgramFolder);
  FileFind.SetMask(FileMask);
  FileFind.SetDeepLimit(0);
  FileFind.OnFindFile = [&FileList](const std::string& path, const std::string& name,
                                    const TDWFindData*) { FileList.push_back(path + name); };
  FileFind.OnFindFolder = nullptr;
  FileFind.OnFindError = nullptr;
  FileFind.OnGoPrevFolder = nullptr;
  FileFind.DoFind();
  // The handler holds a reference to the caller's list and must not outlive this call.
  FileFind.OnFindFile = nullptr;

  // The groups of the catalogue other than the super-user group.
  int32_t otherGroups = 0;
  for (int i = 1; i < RyhmaLista.Count() && i < MaxUserGroups; ++i)
    otherGroups |= GroupFlagOf(i);
  for (int32_t e = 1; e <= Lista().Count(); ++e) {
    const TProfiiliListaRecClass* entry = EntryAt(e);
    if (entry == nullptr) continue;
    // In mode 0 an entry protects its file only if a group other than the super-user group has it.
    // With three groups the mask is 6, so an entry with flags 1 leaves its file among the old
    // ones. In other modes each entry protects its file.
    if (Mode == 0 && (entry->FProfiiliListaRec.RyhmaFlags & otherGroups) == 0) continue;
    // Runs from the back, so that erasing an element does not shift those still to be compared.
    for (std::size_t k = FileList.size(); k-- > 0;)
      if (SameTrimmedText(ExtractFileName(FileList[k]), entry->TiedostoNimi()))
        FileList.erase(FileList.begin() + static_cast<std::ptrdiff_t>(k));
  }
  return static_cast<int32_t>(FileList.size());
}

// Returns the number of files actually removed, 0 when none were found and -1 when the user
// declined. Only a successful unlink is counted, and the list of found files stays in FOldFileList
// afterwards.
int32_t TBaseProfiiliLista::PoistaVanhatTiedostot(int32_t Mode, const std::string& FileMask,
                                                  const std::string& ConfirmationStr) {
  FFilesDeleted = 0;
  FOldFileList.clear();
  if (FindOldFiles(Mode, FileMask, FOldFileList) > 0) {
    if (ShowAppMessage(ConfirmationStr, mtConfirmation, Btn(mbYes) | Btn(mbNo), 0) == mrYes) {
      for (std::size_t k = FOldFileList.size(); k-- > 0;)
        if (MayDeleteOldFile(Mode, FOldFileList[k]) && ::unlink(FOldFileList[k].c_str()) == 0)
          ++FFilesDeleted;
    } else {
      FFilesDeleted = -1;
    }
  }
  return FFilesDeleted;
}

// ---- Editing the catalogue --------------------------------------------------------------------

bool CanAddUserGroup(int32_t GroupCount, bool CanEdit) {
  // This is the limit for editing; AddUserGroup itself checks against MaxUserGroups, the limit set
  // by the flag word.
  return CanEdit && GroupCount < MaxEditedUserGroups;
}

bool CanDeleteUserGroup(int32_t GroupCount, bool CanEdit) {
  // At least two groups remain: the super-user group and one other.
  return CanEdit && GroupCount > 2;
}

bool CanAddFactory(int32_t FactoryCount, bool CanEdit) {
  return CanEdit && FactoryCount < MaxEditedFactories;
}

bool CanDeleteFactory(int32_t FactoryCount, bool CanEdit) {
  // Matches DeleteFactory, which does not remove the first two rows.
  return CanEdit && FactoryCount > 2;
}

void AddUserGroup(TBaseProfiiliLista& List, const std::string& Name) {
  const int32_t count = List.Ryhmat().Count();
  if (count >= MaxUserGroups) RaiseRangeError("No flag is left for another user group");
  // The new group goes to the end and takes the bit of its position, so with three groups present
  // it gets 8.
  List.Ryhmat().Add(CutToField(Name, GroupNameLength),
                    TRyhmaListaClass::CreateParam(Name, GroupFlagOf(count)));
}

// Removes a group and closes the gap in the bits of every entry. With four groups and RIndex 1, an
// entry with flags 13 (groups 0, 2 and 3) keeps bit 1, moves 12 down to 6 and ends with 7, meaning
// the same groups under their new numbers 0, 1 and 2.
void DeleteUserGroup(TBaseProfiiliLista& List, int32_t RIndex) {
  TItemList& groups = List.Ryhmat();
  if (RIndex < 0 || RIndex >= groups.Count()) RaiseRangeError();
  const uint32_t below = (uint32_t{1} << RIndex) - 1;  // the bits of the groups before it
  for (int32_t i = 1; i <= List.ProfileListCount(); ++i) {
    TProfiiliListaRec& rec = List.Entry(i).FProfiiliListaRec;
    const auto flags = static_cast<uint32_t>(rec.RyhmaFlags);
    // The groups from RIndex + 1 on, up to the last group there is, move down one bit.
    uint32_t later = 0;
    for (int32_t k = RIndex + 1; k < groups.Count(); ++k)
      later |= flags & (uint32_t{1} << k);
    // Bits above the last group belong to no group in the list and stay where they are.
    const uint32_t others = flags & ~below & ~(uint32_t{1} << RIndex) & ~later;
    rec.RyhmaFlags = static_cast<int32_t>((flags & below) | (later >> 1) | others);
  }
  // Deleted only after the entries are converted, because the loop above uses the old count to
  // find the last group.
  groups.Delete(RIndex);
  // Restores the rule that a group's flag is the bit of its position, on which the file format
  // depends.
  for (int32_t n = RIndex; n < groups.Count(); ++n)
    List.Group(n).FRyhmaFlag = GroupFlagOf(n);
}

void AddFactory(TBaseProfiiliLista& List) {
  const int32_t count = List.Tehtaa().Count();
  // Factory flags lag one behind the position, as the first factory has none: the first gets 0,
  // the second 1 and the fourth 4.
  const int32_t flag = count >= 1 ? GroupFlagOf(count - 1) : 0;
  List.Tehtaa().Add("New factory", TValmistusPaikkaClass::CreateParam("New factory", 1, flag, "---"));
}

// Removes a row only when it is the last and not one of the first two; then the result is true.
// Any other row is overwritten with a deleted name and code but keeps its place and flag, so the
// factories after it keep theirs, and the result is false.
bool DeleteFactory(TBaseProfiiliLista& List, int32_t TIndex) {
  TItemList& factories = List.Tehtaa();
  if (TIndex < 0 || TIndex >= factories.Count()) RaiseRangeError();
  if (TIndex == factories.Count() - 1 && TIndex >= 2) {
    factories.Delete(TIndex);
    return true;
  }
  List.SetTehdasIndNimi(TIndex, "Factory deleted");
  List.SetTehdasIndKode(TIndex, "---");
  return false;
}

// Makes new objects for every row, so the two catalogues share none. From and To must be different
// lists, since To is emptied before From is read. Entries are built from their records alone:
// attached product information and the status worked out for a user are not carried over.
void CopyCatalogue(const TBaseProfiiliLista& From, TBaseProfiiliLista& To) {
  To.SetProfListOptions(From.ProfListOptions());
  To.SetRevPvm(From.RevPvm());
  To.Tehtaa().Clear();
  for (int i = 0; i < From.Tehtaa().Count(); ++i)
    To.Tehtaa().Add(From.Tehtaa().Strings(i),
                    std::make_unique<TValmistusPaikkaClass>(From.Factory(i).FValmistusPaikka));
  To.Ryhmat().Clear();
  for (int i = 0; i < From.Ryhmat().Count(); ++i)
    To.Ryhmat().Add(From.Ryhmat().Strings(i),
                    TRyhmaListaClass::CreateParam(From.Group(i).FRyhmaNimi, From.Group(i).FRyhmaFlag));
  To.ClearList();
  for (int32_t i = 1; i <= From.ProfileListCount(); ++i)
    To.Lista().Add(From.Lista().Strings(i - 1),
                   std::make_unique<TProfiiliListaRecClass>(From.Entry(i).FProfiiliListaRec));
}

}  // namespace korvalinjari

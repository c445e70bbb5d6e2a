/*
 * Owns the global product lists and answers questions that span a standard list and its user copy.
 * CreateVariables copies older database files, then builds every list over a path in the standard
 * or the user folder; ForEachProductFile is the common route by which callers reach the lists that
 * are read from files. The look-ups try the standard list before the user list, while the
 * custom-value checks and most name lists draw on the values the user list has accepted.
 * FreeVariables first drops the design model's pointers into the lists and then releases them.
 */
#include "ProductLists.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>
#include <vector>

#include "ErrorUni.h"
#include "FrBetoni.h"
#include "FrHarTer.h"
#include "FrTeras.h"
#include "KnownFolders.h"
#include "Logger.h"
#include "PileDat.h"
#include "SheetPileDat.h"
#include "SystPack.h"
#include "UserLista.h"
#include "VivuzMuut.h"

namespace korvalinjari {

// Index 1 is the list of the standard folder and index 2 the one of the user folder; the bar and
// sheet-pile steels and the bar sizes follow the same rule.
OneBased<std::unique_ptr<TPileList>, 1, 2> VxPileLists;
OneBased<std::unique_ptr<TPileList>, 1, 2> VyPileLists;
// Slot 1 is the standard list and slot 4 the user list. Slots 2, 3, 5 and 6 are created too, but
// ForEachProductFile does not visit them.
OneBased<std::unique_ptr<TTerasLista>, 1, 6> PileSteelLists;
// The first index is the maker, the second 1 for the standard and 2 for the user list.
OneBased<OneBased<std::unique_ptr<TSheetPileList>, 1, 2>, 1, 6> SheetPileLists;
OneBased<std::unique_ptr<TTerasLista>, 1, 2> SheetPileSteelLists;
// Slot 1 is the standard list and slot 3 the user list; slot 2 is a second list over the standard
// path that does not delete its objects.
OneBased<std::unique_ptr<TPileConcreteLista>, 1, 3> ConcreteLists;
OneBased<std::unique_ptr<TTerasLista>, 1, 2> BarSteelLists;
OneBased<std::unique_ptr<THarTerKokoLista>, 1, 2> BarSizeLists;
std::unique_ptr<TUserLista> UserGroupList;
int32_t UserGroupFlags = 0xFFFF;

namespace {

// Either hook may be empty and is then skipped. Create runs in CreateVariables before the lists
// are built, Free at the start of FreeVariables.
TLogoPictureHooks LogoHooks;

// The name lists, created on first use.
std::unique_ptr<TItemList> PileSteelNames;
std::unique_ptr<TItemList> BarSteelNames;
std::unique_ptr<TItemList> BarSizeNames;
std::unique_ptr<TItemList> ConcreteNames;
std::unique_ptr<TItemList> SheetPileSteelNames;
std::unique_ptr<TTextList> TubeSteelGradeNames;

// Interface texts of the list names and of the folder messages.
constexpr int32_t TextFilesMoved = 11;
constexpr int32_t TextFolderNotCreated = 12;
constexpr int32_t TextVxPiles = 40;
constexpr int32_t TextVyPiles = 41;
constexpr int32_t TextPileSteels = 42;
constexpr int32_t TextConcretes = 43;
constexpr int32_t TextBarSteels = 44;
constexpr int32_t TextBarSizes = 45;
constexpr int32_t TextSheetPileSteels = 50;

// One maker's file: Maker is also the first index into SheetPileLists, FileName is used in both
// folders, and NameText is the number of the interface text that names the list.
struct TSheetPileMakerRow {
  int32_t Maker;
  const char* FileName;
  int32_t NameText;
};
// In the order of creation.
constexpr TSheetPileMakerRow SheetPileMakerRows[6] = {
    {MakerZizhu, "Zizhu.Bin", 51},
    {MakerArcelorMittal, "ArcelorMittal.Bin", 46},
    {MakerEmiratesSteel, "EmiratesSteel.Bin", 52},
    {MakerHoeschU, "HoeschU.Bin", 47},
    {MakerHoeschZ, "HoeschZ.Bin", 48},
    {MakerVitkovice, "Vitkovice.Bin", 49},
};

// Copies a file unless the target exists. The copy is written beside the target under a
// temporary name and then linked to the target's name, which fails when a file of that name
// exists: an existing file is never overwritten, and a half-written copy never appears under
// the target's name.
bool CopyFileIfAbsent(const std::string& source, const std::string& target) {
  // An early way out that saves reading the source; the guarantee against overwriting comes from
  // the link below, since the target may appear in between.
  if (FileExists(target)) return false;
  std::string bytes;
  if (ReadAllBytes(source, bytes, kDataFileReadLimit) != 0) return false;

  // The temporary file lies in the target's own folder, so that link and rename stay within one
  // file system. mkstemp replaces the X characters in place, and temp then holds the real name.
  std::string temp = target + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  // The user's own copy gets the usual permissions of a new file (mkstemp makes it private).
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // With a mask of 022, for example, 0666 & ~022 gives 0644. The mask can only be read by setting
  // it, hence the pair of umask calls above.
  bool ok = ::fchmod(fd, 0666 & ~mask) == 0;
  ok = ok && WriteAllBytes(fd, bytes) == 0;
  // The bytes are forced to disk before the target name exists, so that the name does not come to
  // stand for contents that were never written.
  if (ok && ::fsync(fd) != 0) ok = false;
  // The descriptor is closed even after an earlier failure, and an error reported on closing
  // counts as a failed copy.
  if (::close(fd) != 0) ok = false;
  if (ok && ::link(temp.c_str(), target.c_str()) != 0) {
    // A file system without hard links: take the name only when nobody holds it.
    if (errno == EPERM || errno == EOPNOTSUPP || errno == EXDEV || errno == EMLINK) {
      // rename would replace an existing target, so its absence is tested again first. After a
      // rename the temporary name is gone and the unlink below finds nothing; after a link it
      // removes only the spare name, and after a failure the unused copy.
      ok = !FileExists(target) && ::rename(temp.c_str(), target.c_str()) == 0;
    } else {
      ok = false;
    }
  }
  ::unlink(temp.c_str());
  // True only when this call created the target; a target that was already there gives false, just
  // as a failed copy does.
  return ok;
}

// The position in a list of the first item of class TItem whose file id (as fileIdOf gives it)
// is the same; -1 for none.
template <typename TItem, typename FileIdOf>
int IndexOfFileId(const TItemList& items, double fileId, FileIdOf fileIdOf) {
  for (int i = 0; i < items.Count(); ++i) {
    // A null object or one of another class is passed over, so the index returned always refers to
    // a TItem.
    const auto* item = dynamic_cast<const TItem*>(items.Objects(i));
    if (item != nullptr && SameFileId(fileIdOf(*item), fileId)) return i;
  }
  return -1;
}

template <typename TItem, typename FileIdOf>
bool HoldsFileId(const TItemList& items, double fileId, FileIdOf fileIdOf) {
  return IndexOfFileId<TItem>(items, fileId, fileIdOf) >= 0;
}

// The name under which the user list's accepted custom values hold the file id; empty for none.
template <typename TItem, typename TList, typename FileIdOf>
std::string AcceptedNameOf(TList* UserList, double FileId, FileIdOf fileIdOf) {
  // Without a user list there are no accepted values, which reads the same as an id that is not
  // found.
  if (UserList == nullptr) return {};
  const TItemList& accepted = UserList->GetAcceptedCustomValues();
  const int i = IndexOfFileId<TItem>(accepted, FileId, fileIdOf);
  return i >= 0 ? accepted.Strings(i) : std::string();
}

// A value is custom when the user list has accepted it (IsCustom), or when the standard list
// does not hold it; nothing is custom without both lists.
template <typename TItem, typename TList, typename FileIdOf>
bool IsCustomValue(TList* StandardList, TList* UserList, bool& IsCustom, double FileId,
                   FileIdOf fileIdOf) {
  // There are three outcomes with both lists present. An accepted id returns true with IsCustom
  // true, even if the standard list holds it as well; an id in neither place returns true with
  // IsCustom false; an id found only in the standard list returns false with IsCustom false.
  IsCustom = false;
  if (StandardList == nullptr || UserList == nullptr) return false;
  if (HoldsFileId<TItem>(UserList->GetAcceptedCustomValues(), FileId, fileIdOf)) {
    IsCustom = true;
    return true;
  }
  return !HoldsFileId<TItem>(StandardList->Lista(), FileId, fileIdOf);
}

double MaterialFileId(const TMateriaaliClass& item) {
  return item.GetFileId();
}

// Bar sizes carry their file id in their record.
double BarSizeFileId(const THarTerKokoClass& size) {
  // THarTerKokoClass needs its own accessor because the shared templates take the file id through
  // a function, and MaterialFileId accepts only a TMateriaaliClass.
  return size.HarjaTerRec.FileId;
}

// Refills a name list: every item of the first list, then every entry of the second.
TItemList& FillNameList(std::unique_ptr<TItemList>& names, const TItemList* first,
                        const TItemList* second) {
  // The same list object is reused by each call, so a reference obtained earlier stays valid until
  // FreeVariables but shows the refilled contents.
  if (!names) names = std::make_unique<TItemList>();
  names->Clear();
  for (const TItemList* list : {first, second}) {
    // A null source stands for a list that has not been created and simply adds nothing.
    if (list == nullptr) continue;
    for (int i = 0; i < list->Count(); ++i)
      names->AddRef(list->Strings(i), list->Objects(i));
  }
  return *names;
}

// Gives a pointer into the product list itself, not a copy, and null when the list does not exist;
// AcceptedOf does the same for the accepted values.
template <typename TList>
const TItemList* ItemsOf(const std::unique_ptr<TList>& list) {
  return list ? &list->Lista() : nullptr;
}
template <typename TList>
const TItemList* AcceptedOf(const std::unique_ptr<TList>& list) {
  return list ? &list->GetAcceptedCustomValues() : nullptr;
}

}  // namespace

// Hands back the hooks that were in force, so that a caller can put them back later.
TLogoPictureHooks SetLogoPictureHooks(TLogoPictureHooks hooks) {
  TLogoPictureHooks previous = std::move(LogoHooks);
  LogoHooks = std::move(hooks);
  return previous;
}

std::string OldBinFilesMovedText(const TCreateVariablesResultData& Result) {
  return FormatMessageText(UIText(TextFilesMoved),
                           {Result.OldBinFolderPath, Result.NewBinFolderPath});
}

// Folder kind 2 is the current place of the user copies; MoveOldBinFiles asks for kind 1 with the
// same names to find the older one.
std::string UserListFolder() {
  return GetUserDataDir(2, MakerFolderName, ProgramName);
}

// The slash at the end matters because callers append a bare file name to the result.
std::string StandardListFolder() {
  return IncludeTrailingSlash(ProgramFolder);
}

void MoveOldBinFiles(const std::string& NewFolder, TCreateVariablesResultData& Result) {
  const std::string oldFolder = GetUserDataDir(1, MakerFolderName, ProgramName);
  Result.OldBinFolderPath = oldFolder;
  Result.NewBinFolderPath = NewFolder;
  // Without an old folder there is nothing to copy: both paths are already filled in, and
  // WereOldBinFilesMoved keeps the value the caller passed.
  if (!DirectoryExists(oldFolder)) return;
  Result.WereOldBinFilesMoved = false;
  if (!DirectoryExists(NewFolder)) ForceDirectories(NewFolder);
  // The folder is looked for again instead of relying on a result from ForceDirectories, so
  // whatever prevented its creation ends up here.
  if (!DirectoryExists(NewFolder)) {
    // Without the user folder the program still runs on the standard lists; the user copies
    // read as missing files.
    LogWrite("Vakioarvotiedostojen kohdekansion (" + NewFolder + ") luonti epäonnistui",
             LogLevel::Info);
    ShowAppMessage(FormatMessageText(UIText(TextFolderNotCreated), {NewFolder}), mtError, Btn(mbOK),
                   0);
    return;
  }
  std::vector<std::string> names;
  ListFilesByExtension(oldFolder, names, "bin");
  // Files are copied and the old ones stay where they are. A name already present in the new
  // folder is left alone, so a later start with all files in place copies nothing and the flag
  // stays false.
  const std::string target = IncludeTrailingSlash(NewFolder);
  for (const std::string& name : names)
    if (CopyFileIfAbsent(IncludeTrailingSlash(oldFolder) + name, target + name))
      Result.WereOldBinFilesMoved = true;
}

void CreateVariables(TCreateVariablesResultData& Result) {
  DesignModel.ShowValuInfoNotice = true;
  const std::string userFolder = UserListFolder();
  // The copy precedes any reading of the user lists, which would otherwise miss the files brought
  // over from the older folder.
  MoveOldBinFiles(userFolder, Result);
  if (LogoHooks.Create) LogoHooks.Create();

  const std::string standardFolder = StandardListFolder();
  // The user flag selects the folder and is also passed on to the list, so the two cannot
  // disagree.
  auto pileList = [&](int32_t type, const char* file, int32_t text, bool user) {
    return std::make_unique<TPileList>(type, (user ? userFolder : standardFolder) + file,
                                       UIText(text), user);
  };
  VxPileLists[1] = pileList(PileSeriesVX, "VxlWPiles.Bin", TextVxPiles, false);
  VxPileLists[2] = pileList(PileSeriesVX, "VxlWPiles.Bin", TextVxPiles, true);
  VyPileLists[1] = pileList(PileSeriesVY, "VylWPiles.Bin", TextVyPiles, false);
  VyPileLists[2] = pileList(PileSeriesVY, "VylWPiles.Bin", TextVyPiles, true);

  const std::string pileSteels = UIText(TextPileSteels);
  PileSteelLists[1] =
      std::make_unique<TTerasLista>(standardFolder + "PileStrength.Bin", pileSteels, false);
  PileSteelLists[2] = std::make_unique<TTerasLista>("", pileSteels, false);
  PileSteelLists[3] = std::make_unique<TTerasLista>("", pileSteels, false);
  PileSteelLists[4] =
      std::make_unique<TTerasLista>(userFolder + "PileStrength.Bin", pileSteels, true);
  PileSteelLists[5] = std::make_unique<TTerasLista>("", pileSteels, false);
  PileSteelLists[6] = std::make_unique<TTerasLista>("", pileSteels, false);

  // Every maker gets a standard and a user list with the same file name and display name, only the
  // folder and the flag differing.
  for (const TSheetPileMakerRow& row : SheetPileMakerRows) {
    const std::string name = UIText(row.NameText);
    SheetPileLists[row.Maker][1] =
        std::make_unique<TSheetPileList>(row.Maker, standardFolder + row.FileName, name, false);
    SheetPileLists[row.Maker][2] =
        std::make_unique<TSheetPileList>(row.Maker, userFolder + row.FileName, name, true);
  }

  const std::string sheetSteels = UIText(TextSheetPileSteels);
  SheetPileSteelLists[1] =
      std::make_unique<TTerasLista>(standardFolder + "SheetPileStrength.Bin", sheetSteels, false);
  SheetPileSteelLists[2] =
      std::make_unique<TTerasLista>(userFolder + "SheetPileStrength.Bin", sheetSteels, true);

  // Each outline starts with a single zero point, so it is not empty before a sheet pile is
  // chosen.
  for (auto& outline : DesignModel.SheetPileOutlines)
    outline.assign(1, Double2Point{});

  const std::string concretes = UIText(TextConcretes);
  ConcreteLists[1] =
      std::make_unique<TPileConcreteLista>(standardFolder + "BETONI.BIN", concretes, false);
  ConcreteLists[1]->SetDeleteObject(true);
  ConcreteLists[3] =
      std::make_unique<TPileConcreteLista>(userFolder + "BETONI.BIN", concretes, true);
  ConcreteLists[3]->SetDeleteObject(true);
  // Built over the same path as slot 1, but ForEachProductFile leaves it out. The false flag below
  // keeps it from deleting objects it refers to.
  ConcreteLists[2] =
      std::make_unique<TPileConcreteLista>(standardFolder + "BETONI.BIN", concretes, false);
  ConcreteLists[2]->SetDeleteObject(false);

  const std::string barSteels = UIText(TextBarSteels);
  BarSteelLists[1] =
      std::make_unique<TTerasLista>(standardFolder + "TANKOLUJ.BIN", barSteels, false);
  BarSteelLists[2] = std::make_unique<TTerasLista>(userFolder + "TANKOLUJ.BIN", barSteels, true);
  const std::string barSizes = UIText(TextBarSizes);
  BarSizeLists[1] =
      std::make_unique<THarTerKokoLista>(standardFolder + "IRTOTANK.BIN", barSizes, false);
  BarSizeLists[2] = std::make_unique<THarTerKokoLista>(userFolder + "IRTOTANK.BIN", barSizes, true);

  // The concrete, steel and bar curves all get the same number of points, set to zero, so that
  // code filling them can write by index.
  const auto points = static_cast<std::size_t>(DesignCurvePointCount);
  DesignModel.ConcreteDesignCurve.assign(points, Double2Point{});
  for (auto& curve : DesignModel.SteelDesignCurves)
    curve.assign(points, Double2Point{});
  DesignModel.BarDesignCurve.assign(points, Double2Point{});
}

// Kept apart from CreateVariables because the start-up needs this list earlier; FreeVariables
// nevertheless releases it together with the others.
void CreateUserGroupList() {
  UserGroupList = std::make_unique<TUserLista>(StandardListFolder() + "Korvalinjari.PLF", "");
}

// The order of the visits is the order in which ReadProductLists reads the files. Lists not yet
// created are skipped, and so are the pile steel slots 2, 3, 5 and 6 and the concrete slot 2.
void ForEachProductFile(const std::function<void(TMaterLista&)>& Visit) {
  const auto visit = [&](const auto& list) {
    if (list) Visit(*list);
  };
  visit(PileSteelLists[1]);
  visit(PileSteelLists[4]);
  for (const auto& list : VxPileLists)
    visit(list);
  for (const auto& list : VyPileLists)
    visit(list);
  for (const auto& list : SheetPileSteelLists)
    visit(list);
  for (const auto& maker : SheetPileLists)
    for (const auto& list : maker)
      visit(list);
  visit(ConcreteLists[1]);
  visit(ConcreteLists[3]);
  for (const auto& list : BarSteelLists)
    visit(list);
  for (const auto& list : BarSizeLists)
    visit(list);
}

void SetDataFileMessages() {
  // The four messages in the interface texts, in SetErrorStrings' order, and the message of a
  // file that cannot be read with its three reasons.
  constexpr int32_t kDataFileMessages = 1041;
  constexpr int32_t kCannotReadMessages = 808;
  // Without the interface texts the lists keep the messages they have. Only lists that exist at
  // the time of the call are given the texts, so it has to follow their creation.
  if (!UIStrings) return;
  const auto set = [](TMaterLista& list) {
    list.SetErrorStrings(kDataFileMessages, *UIStrings);
    list.SetCannotReadStrings(kCannotReadMessages, *UIStrings);
  };
  ForEachProductFile(set);
  if (UserGroupList) set(*UserGroupList);
}

void FreeVariables() {
  // The hook runs while the product lists still exist.
  if (LogoHooks.Free) LogoHooks.Free();
  // The design's chosen products are items of the lists: none of them outlives its list.
  TDesignModel& m = DesignModel;
  for (auto& pile : m.SelectedPile)
    pile = nullptr;
  for (auto& sheet : m.SelectedSheetPile)
    sheet = nullptr;
  m.SelectedTube = nullptr;
  // The fallback bar steel belongs to the design model and not to a list, so a pointer to it stays
  // valid and is kept.
  if (m.BarSteelObj != m.BarSteelFallback.get()) m.BarSteelObj = nullptr;
  for (auto& list : VxPileLists)
    list.reset();
  for (auto& list : VyPileLists)
    list.reset();
  for (auto& list : PileSteelLists)
    list.reset();
  for (auto& list : SheetPileSteelLists)
    list.reset();
  for (const TSheetPileMakerRow& row : SheetPileMakerRows)
    for (auto& list : SheetPileLists[row.Maker])
      list.reset();
  // Swapping with an empty temporary gives the memory back, whereas clear would keep the capacity;
  // the design curves below are emptied the same way.
  for (auto& outline : DesignModel.SheetPileOutlines)
    std::vector<Double2Point>().swap(outline);
  // The view [2] frees nothing of the items it refers to.
  for (auto& list : ConcreteLists)
    list.reset();
  for (auto& list : BarSteelLists)
    list.reset();
  for (auto& list : BarSizeLists)
    list.reset();
  TConcretePictureArray().swap(DesignModel.ConcreteDesignCurve);
  for (auto& curve : DesignModel.SteelDesignCurves)
    TConcretePictureArray().swap(curve);
  TConcretePictureArray().swap(DesignModel.BarDesignCurve);
  UserGroupList.reset();
  // The name lists are filled from the product lists, so they go as well. Each is made anew the
  // next time its getter is called.
  PileSteelNames.reset();
  BarSteelNames.reset();
  BarSizeNames.reset();
  ConcreteNames.reset();
  SheetPileSteelNames.reset();
  TubeSteelGradeNames.reset();
}

// A maker id that is not in the table gives an empty name.
std::string SheetPileMakerName(int32_t Maker) {
  for (const TSheetPileMakerItem& item : SheetPileMakerItems)
    if (item.Id == Maker) return item.Name;
  return {};
}

// FromUserList becomes false only when the standard list holds the pile. It is therefore also true
// when nothing is found or the series is unknown, and the caller must test the pointer before
// using it.
TPileClass* FindPileByProdId(int32_t Series, bool& FromUserList, double ProdId) {
  FromUserList = true;
  OneBased<std::unique_ptr<TPileList>, 1, 2>* lists = nullptr;
  if (Series == PileSeriesVX)
    lists = &VxPileLists;
  else if (Series == PileSeriesVY)
    lists = &VyPileLists;
  if (lists == nullptr) return nullptr;
  if ((*lists)[1]) {
    if (TPileClass* pile = (*lists)[1]->GetPileObjByProdId(ProdId)) {
      FromUserList = false;
      return pile;
    }
  }
  return (*lists)[2] ? (*lists)[2]->GetPileObjByProdId(ProdId) : nullptr;
}

TSheetPileClass* FindSheetPileByProdId(int32_t Maker, bool& FromUserList, double ProdId) {
  FromUserList = true;
  // The array is indexed from 1 to 6, so any other maker is turned away before the indexing.
  // FromUserList is already true by then, as it is for a product that is not found.
  if (Maker < 1 || Maker > 6) return nullptr;
  auto& lists = SheetPileLists[Maker];
  if (lists[1]) {
    if (TSheetPileClass* sheet = lists[1]->GetPileObjByProdId(ProdId)) {
      FromUserList = false;
      return sheet;
    }
  }
  return lists[2] ? lists[2]->GetPileObjByProdId(ProdId) : nullptr;
}

// Steel grades and concretes are both compared through the TMateriaaliClass base, so one accessor
// serves the two; bar sizes use their own class and accessor.
bool IsCustomTerasValue(TTerasLista* StandardList, TTerasLista* UserList, bool& IsCustom,
                        double FileId) {
  return IsCustomValue<TMateriaaliClass>(StandardList, UserList, IsCustom, FileId, MaterialFileId);
}

bool IsCustomConcreteValue(TPileConcreteLista* StandardList, TPileConcreteLista* UserList,
                           bool& IsCustom, double FileId) {
  return IsCustomValue<TMateriaaliClass>(StandardList, UserList, IsCustom, FileId, MaterialFileId);
}

bool IsCustomBarSizeValue(THarTerKokoLista* StandardList, THarTerKokoLista* UserList,
                          bool& IsCustom, double FileId) {
  return IsCustomValue<THarTerKokoClass>(StandardList, UserList, IsCustom, FileId, BarSizeFileId);
}

std::string AcceptedCustomValueName(TTerasLista* UserList, double FileId) {
  return AcceptedNameOf<TMateriaaliClass>(UserList, FileId, MaterialFileId);
}

std::string AcceptedCustomValueName(TPileConcreteLista* UserList, double FileId) {
  return AcceptedNameOf<TMateriaaliClass>(UserList, FileId, MaterialFileId);
}

std::string AcceptedCustomValueName(THarTerKokoLista* UserList, double FileId) {
  return AcceptedNameOf<THarTerKokoClass>(UserList, FileId, BarSizeFileId);
}

// The user part comes from slot 4, the user list of the pile steels, and only with the values it
// has accepted.
TItemList& GetPileSteelNameList() {
  return FillNameList(PileSteelNames, ItemsOf(PileSteelLists[1]), AcceptedOf(PileSteelLists[4]));
}

TItemList& GetBarSteelNameList() {
  return FillNameList(BarSteelNames, ItemsOf(BarSteelLists[1]), AcceptedOf(BarSteelLists[2]));
}

TItemList& GetBarSizeNameList() {
  return FillNameList(BarSizeNames, ItemsOf(BarSizeLists[1]), AcceptedOf(BarSizeLists[2]));
}

TItemList& GetConcreteNameList() {
  return FillNameList(ConcreteNames, ItemsOf(ConcreteLists[1]), AcceptedOf(ConcreteLists[3]));
}

// Unlike the other name lists, this one takes every item of the user list and not just its
// accepted values.
TItemList& GetSheetPileSteelNameList() {
  return FillNameList(SheetPileSteelNames, ItemsOf(SheetPileSteelLists[1]),
                      ItemsOf(SheetPileSteelLists[2]));
}

// The fixed grade names are made once and never refilled; the reference is valid until
// FreeVariables releases the list.
const TTextList& GetTubeSteelGradeNames() {
  if (!TubeSteelGradeNames)
    TubeSteelGradeNames = std::make_unique<TTextList>(TTextList{"S355J2H", "S440J2H", "S550J2H"});
  return *TubeSteelGradeNames;
}

}  // namespace korvalinjari

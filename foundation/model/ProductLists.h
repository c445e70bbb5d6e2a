// The product lists of the running program: every product database twice, a standard copy
// read from the program folder and a user copy read from the user's own data folder (where the
// editors store the user's additions), created once at start-up and freed at exit; the copy
// of an older installation's database files into the user folder; the user-group list of the
// profile catalogue; and the lookups that the design-file reader and the input frame use across
// the two copies: a product by its product id, whether a stored material is a user's custom
// value, and the combined name lists of the selection boxes.
//
// In every pair index 1 is the standard copy and index 2 the user copy. Creating a list does not
// read its file; the start-up reads them afterwards.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Checked.h"
#include "KaytMuut.h"
#include "MaterDat.h"

namespace korvalinjari {

class TPileList;
class TPileClass;
class TSheetPileList;
class TSheetPileClass;
class TTerasLista;
class TPileConcreteLista;
class THarTerKokoLista;
class TUserLista;

// Maker numbers of the sheet-pile lists (TSheetPileFactory::Id).
inline constexpr int32_t MakerArcelorMittal = 1;
inline constexpr int32_t MakerHoeschZ = 2;
inline constexpr int32_t MakerHoeschU = 3;
inline constexpr int32_t MakerVitkovice = 4;
inline constexpr int32_t MakerZizhu = 5;
inline constexpr int32_t MakerEmiratesSteel = 6;
// The sheet-pile makers as their boxes on the pile page offer them, in that order.
struct TSheetPileMakerItem {
  const char* Name;
  int32_t Id;
};
inline constexpr TSheetPileMakerItem SheetPileMakerItems[] = {
    {"Anshan Zizhu", MakerZizhu},         {"ArcelorMittal", MakerArcelorMittal},
    {"Emirates Steel", MakerEmiratesSteel}, {"Hoesch Z", MakerHoeschZ},
    {"Hoesch U", MakerHoeschU},           {"Vitkovice", MakerVitkovice}};
// The name of the maker of that number as the boxes show it; empty for another number.
std::string SheetPileMakerName(int32_t Maker);

// The lists, each owned here. A list that has not been created is none.
extern OneBased<std::unique_ptr<TPileList>, 1, 2> VxPileLists;
extern OneBased<std::unique_ptr<TPileList>, 1, 2> VyPileLists;
// [1] the standard copy, [4] the user copy; [2], [3], [5], [6] working lists without file.
extern OneBased<std::unique_ptr<TTerasLista>, 1, 6> PileSteelLists;
// [maker 1..6][1 standard, 2 user]
extern OneBased<OneBased<std::unique_ptr<TSheetPileList>, 1, 2>, 1, 6> SheetPileLists;
extern OneBased<std::unique_ptr<TTerasLista>, 1, 2> SheetPileSteelLists;
// [1] the standard copy, [3] the user copy, [2] a view on items of [1] (the concrete filter
// fills it) that frees nothing.
extern OneBased<std::unique_ptr<TPileConcreteLista>, 1, 3> ConcreteLists;
extern OneBased<std::unique_ptr<TTerasLista>, 1, 2> BarSteelLists;
extern OneBased<std::unique_ptr<THarTerKokoLista>, 1, 2> BarSizeLists;
// The user groups of the profile catalogue.
extern std::unique_ptr<TUserLista> UserGroupList;
// The flag word of the current user group (16 significant bits, one per group): every bit is
// set at start; only the file menu's change of user group replaces it.
extern int32_t UserGroupFlags;

// What CreateVariables tells its caller about the copy of older database files.
struct TCreateVariablesResultData {
  bool WereOldBinFilesMoved = false;
  std::string OldBinFolderPath;
  std::string NewBinFolderPath;
};

// The two logo pictures are pictures of the user interface, created and freed with the lists.
// The user interface installs the routines that do it; without them there are no pictures.
struct TLogoPictureHooks {
  std::function<void()> Create;
  std::function<void()> Free;
};
// Returns the hooks it replaces.
TLogoPictureHooks SetLogoPictureHooks(TLogoPictureHooks hooks);

// Creates every list (except the user-group list), the logo pictures and the outline and
// curve arrays of the design model, after copying the database files of the older data folder
// that the user folder lacks. The text lists must exist (the list names are interface texts).
void CreateVariables(TCreateVariablesResultData& Result);
// The information text the caller shows when old database files were copied: interface text
// 11 with the old and the new folder.
std::string OldBinFilesMovedText(const TCreateVariablesResultData& Result);
// Copies every "*.bin" file of the older data folder (the public documents folder's
// Tavo/<program> folder) into NewFolder unless a file of that name is there already; nothing is
// overwritten and the old files stay. A NewFolder that cannot be created is logged and shown,
// and nothing is copied.
void MoveOldBinFiles(const std::string& NewFolder, TCreateVariablesResultData& Result);
// The user-group list of the file "Korvalinjari.PLF" in the program folder (not read here).
void CreateUserGroupList();
// Visits the list of every product database file, standard and user copy, in the order the
// start-up reads them; the working lists without a file and the lists not created are left out.
void ForEachProductFile(const std::function<void(TMaterLista&)>& Visit);
// Every database file of the lists, both copies and the user-group list, takes its messages (a
// file not found, not a data file, a damaged file, a folder not created) from the interface texts
// in force; nothing before the texts are built.
void SetDataFileMessages();
// Frees everything CreateVariables and CreateUserGroupList made, and the name lists.
void FreeVariables();

// The user folder: the per-user data folder of the documents folder, with a trailing "/".
std::string UserListFolder();
// The program folder with a trailing "/".
std::string StandardListFolder();

// The pile of a series (3 VX, 4 VY) with that product id: from the standard copy when it holds
// it (FromUserList False), else from the user copy (FromUserList True; none when the user copy
// lacks it too). Any other series gives none with FromUserList True.
TPileClass* FindPileByProdId(int32_t Series, bool& FromUserList, double ProdId);
// The same over the two sheet-pile lists of a maker (1 to 6).
TSheetPileClass* FindSheetPileByProdId(int32_t Maker, bool& FromUserList, double ProdId);

// Whether a stored material's file id is a user's custom value: IsCustom True when the user
// list's accepted custom values hold it (searched first); False with IsCustom False when the
// standard list holds it; True with IsCustom False when neither does. False when a list is
// missing.
bool IsCustomTerasValue(TTerasLista* StandardList, TTerasLista* UserList, bool& IsCustom,
                        double FileId);
bool IsCustomConcreteValue(TPileConcreteLista* StandardList, TPileConcreteLista* UserList,
                           bool& IsCustom, double FileId);
bool IsCustomBarSizeValue(THarTerKokoLista* StandardList, THarTerKokoLista* UserList,
                          bool& IsCustom, double FileId);
// The name under which the user list's accepted custom values hold a material of that file id
// (the name the user gave it last); empty when they do not hold it.
std::string AcceptedCustomValueName(TTerasLista* UserList, double FileId);
std::string AcceptedCustomValueName(TPileConcreteLista* UserList, double FileId);
std::string AcceptedCustomValueName(THarTerKokoLista* UserList, double FileId);

// The selection-box name lists: the standard copy's items followed by the user copy's accepted
// custom values (every user item for the sheet-pile steels). Each list is owned here, refers to
// the lists' items, and is refilled by every call of its routine.
TItemList& GetPileSteelNameList();
TItemList& GetBarSteelNameList();
TItemList& GetBarSizeNameList();
TItemList& GetConcreteNameList();
TItemList& GetSheetPileSteelNameList();
// "S355J2H", "S440J2H", "S550J2H": the steel grades of the inner tube; the same list at every
// call.
const TTextList& GetTubeSteelGradeNames();

}  // namespace korvalinjari

// The profile catalogue: a database file that lists, for a family of design programs, the
// product profiles a program may use, the factories that make them and the user groups that
// may see each profile. This program uses its user groups (names and flags), edits the whole
// file in the catalogue editor and keeps the profiles and factories as stored.
//
// Group i (1-based, in file order) has the flag 2^(i-1); group 1 is the super-user group with
// flag 1. A group's number as the user sees it is its 0-based index, the base-2 logarithm of
// its flag.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MaterDat.h"
#include "dwFileFind.h"

namespace korvalinjari {

// "Profiililistatietokantatiedosto Rev 3.00" and the older "... Rev 1.00".
extern const char* const ProfListFileRevision;
extern const char* const ProfListOldFileRevision;

inline constexpr std::size_t FactoryNameLength = 60;
inline constexpr std::size_t FactoryCodeLength = 3;
inline constexpr std::size_t GroupNameLength = 60;
inline constexpr std::size_t ProfDescriptionLength = 69;
inline constexpr std::size_t ProfMenuTextLength = 40;
inline constexpr std::size_t ProfFileNameLength = 35;
inline constexpr int32_t FactoryRecSize = 73;
inline constexpr int32_t ProfEntryRecSize = 279;
inline constexpr int32_t ProfEntryOldRecSize = 163;
inline constexpr int32_t ProfListOptionsSize = 16;
inline constexpr int32_t GroupPairSize = 122;
inline constexpr int GroupOptionCount = 29;  // FGroupOptions[0..28]
// The most groups a flag word of 32 bits can tell apart with positive flags.
inline constexpr int32_t MaxUserGroups = 31;

// Flags of TProfListOptions::FOptions.
inline constexpr int32_t ProfListHasFactories = 1;
inline constexpr int32_t ProfListHasGroups = 2;

// The text of operations a family member has to supply.
inline constexpr const char* NotInheritedText = "Funktiota ei ole periytetty!";

// A factory (73 bytes in the file).
struct TValmistusPaikkaRec {
  int32_t PaikkaFlag = 0;   // the factory's flag bit
  int32_t InfoFlag = 0;     // flag value 1: the factory is in use
  std::string TehdasNimi;   // at most 60 characters
  std::string PaikkaKoodi;  // at most 3 characters

  friend bool operator==(const TValmistusPaikkaRec&, const TValmistusPaikkaRec&) = default;
};

// A catalogue entry (279 bytes in the file; 163 without the group options in revision 1.00).
struct TProfiiliListaRec {
  int32_t RyhmaFlags = 0;        // the user groups that may use the entry
  int32_t OptionFlags = 0;       // kept as stored
  std::string ProfiiliSelite;    // description, at most 69 characters; the entry's list text
  std::string ProfiiliMenuText;  // at most 40 characters
  std::string ProfiiliFileName;  // at most 35 characters, in the catalogue's folder
  double TuoteFileId = 0;        // product id, a date-time stamp
  std::array<int32_t, GroupOptionCount> FGroupOptions{};  // per user group; status bits 2, 4, 8

  friend bool operator==(const TProfiiliListaRec&, const TProfiiliListaRec&) = default;
};

struct TProfListOptions {
  int32_t FOptions = 0;
  int32_t FLastVxGroup = 1;  // the last of the maker's own VX groups, at least 1
  int32_t FDummy1 = 0;
  int32_t FDummy2 = 0;

  friend bool operator==(const TProfListOptions&, const TProfListOptions&) = default;
};

int32_t WriteValmistusPaikkaRec(TBinWriter& f, const TValmistusPaikkaRec& r);
int32_t ReadValmistusPaikkaRec(TBinReader& f, TValmistusPaikkaRec& r);
int32_t WriteProfiiliListaRec(TBinWriter& f, const TProfiiliListaRec& r);
// revIndex 1 reads the older 163-byte entry (every group option 1); 2 and 3 the 279 bytes.
int32_t ReadProfiiliListaRec(TBinReader& f, TProfiiliListaRec& r, int32_t revIndex);

class TValmistusPaikkaClass : public TObject {
 public:
  explicit TValmistusPaikkaClass(const TValmistusPaikkaRec& rec) : FValmistusPaikka(rec) {}
  // The name cut to 60 characters, the code to 3.
  static std::unique_ptr<TValmistusPaikkaClass> CreateParam(const std::string& Name,
                                                            int32_t InfoFlag, int32_t PaikkaFlag,
                                                            const std::string& Code);
  TValmistusPaikkaRec FValmistusPaikka;
};

class TRyhmaListaClass : public TObject {
 public:
  TRyhmaListaClass(const std::string& Name, int32_t Flag);
  static std::unique_ptr<TRyhmaListaClass> CreateParam(const std::string& Name, int32_t Flag) {
    return std::make_unique<TRyhmaListaClass>(Name, Flag);
  }
  std::string FRyhmaNimi;  // the group's name, at most 60 characters
  int32_t FRyhmaFlag = 0;  // the group's flag bit
};

// What a family member stores about a profile. This program creates none; every operation
// that reaches an entry's info object does nothing for an entry without one.
class TProfiiliInfoClass : public TObject {
 public:
  virtual double GetFileId() const { return -1; }
  virtual void SetFileId(double value) { (void)value; }
  virtual std::string GetProfiiliTunnus() const { return NotInheritedText; }
  virtual void SetProfiiliTunnus(const std::string& value) { (void)value; }
};

class TProfiiliListaRecClass : public TObject {
 public:
  explicit TProfiiliListaRecClass(const TProfiiliListaRec& rec) : FProfiiliListaRec(rec) {}
  // A new entry: the menu text cut to 40 characters and the file name to 35.
  static std::unique_ptr<TProfiiliListaRecClass> CreateParam(int32_t RyhmaFlags, double FileId,
                                                             const std::string& MenuText,
                                                             const std::string& FileName,
                                                             int32_t OptionFlags);

  double TuoteFileId() const { return FProfiiliListaRec.TuoteFileId; }
  void SetTuoteFileId(double v) { FProfiiliListaRec.TuoteFileId = v; }
  const std::string& TiedostoNimi() const { return FProfiiliListaRec.ProfiiliFileName; }
  void SetTiedostoNimi(const std::string& name);
  // Status := 1, then 2, 4 or 8 by the first of those bits set in the group's options
  // (UserId 0 to 28; beyond that a range error).
  void SetProfileStatus(int32_t UserId);

  TProfiiliListaRec FProfiiliListaRec;
  std::unique_ptr<TProfiiliInfoClass> FProfiiliInfoClass;  // none in this program
  int32_t FProfileStatus = 0;
  int32_t FProfiiliOk = -1;
  int32_t FCheckId = 0;
};

class TBaseProfiiliLista : public TMaterLista {
 public:
  TBaseProfiiliLista(const std::string& AFileName, int32_t aBinTiedMode,
                     const std::string& AListName);
  ~TBaseProfiiliLista() override;

  // After a failed read only the super-user group is left, so there is always one group.
  void ReadFailed() override;
  bool CheckOldRevision(const TBinTiedRev& header) override;
  int32_t GetTiedMode() override;
  int32_t GetFileFormatIndex() override { return 3; }
  void FreeItem(uint16_t index) override;
  void AktMaterChanged() override;

  // Whether the clean-up may delete an old profile file; a derived catalogue decides.
  virtual bool MayDeleteOldFile(int32_t Mode, const std::string& FileName);
  virtual std::string SuperRyhmaNimi() const { return "Tavo SuperUser Group"; }
  virtual std::string GetProfiiliMenuText(int32_t LIndex, int32_t Mode) const;
  virtual std::string GetProfiilinValmistusPaikat(int32_t LIndex) const;
  // The entry's profile identity from its info object (cut to 35 characters); empty without.
  virtual std::string GetProfiiliTunnus(int32_t LIndex, int32_t Mode1, int32_t Mode2) const;
  virtual std::string GetProfiiliTunnusByProdId(int32_t Mode1, int32_t Mode2, double ProdId) const;
  // The word without the flag of any group and without the bit of value 2^28.
  virtual int32_t GetUserGroupFlags(int32_t UserCountry, int32_t UserGroupFlags) const;
  virtual bool SamaRyhma(int32_t Mode, int32_t ProfInd, int32_t Flags) const;
  virtual void TaydennaLista(int32_t Mode, int32_t UserGroup, int32_t CheckCodes);

  // Properties.
  const std::string& ProfileDataDir() const { return FProfileDataDir; }
  void SetProfileDataDir(const std::string& dir) { FProfileDataDir = dir; }
  const TProfListOptions& ProfListOptions() const { return FProfListOptions; }
  void SetProfListOptions(const TProfListOptions& o) { FProfListOptions = o; }
  int32_t ListModeOptions() const { return FListModeOptions; }
  void SetListModeOptions(int32_t v) { FListModeOptions = v; }
  // The flag of the last VX group, 2^(FLastVxGroup − 1) (counted from 1, at most the 31st).
  int32_t VxUpLimitFlag() const;
  bool FactoryListEnabled() const {
    return (FProfListOptions.FOptions & ProfListHasFactories) != 0;
  }
  void SetFactoryListEnabled(bool b);
  bool GroupListEnabled() const { return (FProfListOptions.FOptions & ProfListHasGroups) != 0; }
  void SetGroupListEnabled(bool b);
  TItemList& Tehtaa() { return FTehdasLista; }
  const TItemList& Tehtaa() const { return FTehdasLista; }
  TItemList& Ryhmat() { return RyhmaLista; }
  const TItemList& Ryhmat() const { return RyhmaLista; }
  int32_t ShowFactorySym() const { return FShowFactorySym; }
  void SetShowFactorySym(int32_t v) { FShowFactorySym = v; }
  int32_t ProfileListCount() const { return Lista().Count(); }
  int32_t ProfileValidCount() const { return FProfileValidCount; }
  // The body layout last read: 1 the older revision, 3 the current one.
  int32_t FileRevIndex() const { return FFileRevIndex; }
  const TProfiiliListaRec& AktProfiiliListaRec() const { return FAktProfiiliListaRec; }
  int32_t AktProfiiliOk() const { return FAktProfiiliOk; }

  // Entries are addressed from 1 (ProfInd, LIndex), factories (TIndex) and groups (RIndex)
  // from 0. An index outside its list raises ERangeError.
  TProfiiliListaRecClass& Entry(int32_t LIndex) const;
  TValmistusPaikkaClass& Factory(int32_t TIndex) const;
  TRyhmaListaClass& Group(int32_t RIndex) const;

  // Set or clear bits of the entry's group flags; the entry becomes the active one.
  void SetRyhmaFlag(int32_t ProfInd, int32_t Flags);
  void ClearRyhmaFlag(int32_t ProfInd, int32_t Flags);
  bool RyhmaFlagIsSet(int32_t ProfInd, int32_t Flags) const;

  int32_t GetTehdasIndTila(int32_t TIndex) const;
  void SetTehdasIndTila(int32_t TIndex, int32_t Value);
  std::string GetTehdasIndNimi(int32_t TIndex) const;
  void SetTehdasIndNimi(int32_t TIndex, const std::string& Value);
  std::string GetTehdasIndKode(int32_t TIndex) const;
  void SetTehdasIndKode(int32_t TIndex, const std::string& Value);
  int32_t GetTehdasIndFlag(int32_t TIndex) const;
  void SetTehdasIndFlag(int32_t TIndex, int32_t Value);

  std::string GetRyhmaIndNimi(int32_t RIndex) const;
  void SetRyhmaIndNimi(int32_t RIndex, const std::string& Value);
  int32_t GetRyhmaIndFlag(int32_t RIndex) const;
  void SetRyhmaIndFlag(int32_t RIndex, int32_t Value);
  // The group number of a flag: the rounded base-2 logarithm (-1 for a flag word without any
  // bit).
  static int32_t GroupNumberOfFlag(int32_t Flag);
  // The name of the group whose index is the group number of Flag (ERangeError when there is
  // no such group).
  std::string GetRyhmaFlagNimi(int32_t Flag) const;
  // Group name, two blanks and "(number/flag)", cut to 255 characters. A flag word that names
  // no group of the list (several bits, say) shows the group of its lowest bit that is a group
  // here, with that group's number; a word without any such bit shows no name. Never raises.
  std::string GetAboutRyhma(int32_t Flag) const;

  // The file name of the first entry with this product id; empty when the id is not above 0 or
  // no entry has it.
  std::string GetFileNameByFileId(double Id) const;
  std::string GetFileNameByProdId(double Id) const { return GetFileNameByFileId(Id); }
  std::string GetFileNameByListIndex(int32_t LIndex) const;
  // The catalogue's folder with its separator and the file name.
  std::string GetFilePathNameByListIndex(int32_t LIndex) const;
  std::string GetFilePathNameByFileId(double Id) const;
  TProfiiliInfoClass* GetProfiiliInfo(int32_t LIndex) const;
  const TProfiiliListaRec& GetProfiiliListaRec(int32_t LIndex) const;
  double GetProductId(int32_t LIndex) const;
  bool GetProfiiliOk(int32_t LIndex) const;
  int32_t GetProfiiliStatus(int32_t LIndex) const;
  int32_t GetGroupOptions(int32_t LIndex, int32_t GIndex) const;
  void SetGroupOptions(int32_t LIndex, int32_t GIndex, int32_t Value);
  int32_t GetGroupProfiiliStatus(int32_t LIndex, int32_t GIndex) const;
  // 1-based index of the first entry with this file name ignoring case; -1 when none.
  int32_t GetProfFileExits(const std::string& FileName) const;
  bool ProfiiliTehtyTehtaassa(int32_t ProfFlags, int32_t TehdasFlags) const;
  int32_t EtsiProfiili(int32_t UserId, double ProdId) const {
    return EtsiProfiili(0, UserId, ProdId);
  }
  int32_t EtsiProfiili(int32_t Mode, int32_t UserId, double ProdId) const;

  // The old profile files in the program folder (no subfolders) that match the mask and that
  // no entry names any more; in Mode 0 an entry counts only when it belongs to a group other
  // than the super-user group. Returns the number of files left in FileList (full paths).
  int32_t FindOldFiles(int32_t Mode, const std::string& FileMask,
                       std::vector<std::string>& FileList);
  // Asks ConfirmationStr; on Yes deletes, from the last to the first, each old file that
  // MayDeleteOldFile allows and returns their number; on No -1.
  int32_t PoistaVanhatTiedostot(int32_t Mode, const std::string& FileMask,
                                const std::string& ConfirmationStr);
  int32_t FilesDeleted() const { return FFilesDeleted; }

 protected:
  void ReadOldBody(TBinReader& body) override;
  void ReadBody(TBinReader& body) override;
  void WriteBody(TBinWriter& body) override;
  // The super-user group alone.
  void AddSuperUserGroup();

 private:
  void ReadBodyOf(TBinReader& body);
  TProfiiliListaRecClass* EntryAt(int32_t LIndex) const;

  TItemList FTehdasLista;
  TItemList RyhmaLista;
  TProfListOptions FProfListOptions;
  std::string FProfileDataDir;
  int32_t FFileRevIndex = 3;
  TValmistusPaikkaClass* FAktTehdas = nullptr;
  TRyhmaListaClass* FAktRyhma = nullptr;
  TProfiiliListaRecClass* FAktProfiili = nullptr;
  TProfiiliListaRec FAktProfiiliListaRec;
  int32_t FAktProfiiliOk = -1;
  int32_t FListModeOptions = 0;
  int32_t FShowFactorySym = 1;
  int32_t FProfileValidCount = 0;
  TDWFileFind FileFind;
  std::vector<std::string> FOldFileList;
  int32_t FFilesDeleted = 0;
};

// ---- Editing the catalogue (the profile catalogue editor) -------------------------------------

// The most user groups and factories the editor lets a catalogue have.
inline constexpr int32_t MaxEditedUserGroups = 28;
inline constexpr int32_t MaxEditedFactories = 24;
// The rules of the editor's buttons: a group may be added up to 28 groups and deleted while more
// than 2 are left; a factory added up to 24 factories and deleted while more than 2 are left;
// all only when the catalogue may be edited.
bool CanAddUserGroup(int32_t GroupCount, bool CanEdit);
bool CanDeleteUserGroup(int32_t GroupCount, bool CanEdit);
bool CanAddFactory(int32_t FactoryCount, bool CanEdit);
bool CanDeleteFactory(int32_t FactoryCount, bool CanEdit);

// Appends a group with that name as its list name and its name, and the flag of its position.
void AddUserGroup(TBaseProfiiliLista& List, const std::string& Name);
// Deletes group RIndex (from 0): every entry loses the group's flag and the flags of the groups
// after it move down one bit; the groups after it take the flags of their new positions.
void DeleteUserGroup(TBaseProfiiliLista& List, int32_t RIndex);
// Appends {"New factory", in use, code "---", flag round(2^(count - 1))}.
void AddFactory(TBaseProfiiliLista& List);
// Removes factory TIndex (from 0) when it is the last one and not one of the first two (true);
// any other factory stays and is named "Factory deleted" with the code "---" (false).
bool DeleteFactory(TBaseProfiiliLista& List, int32_t TIndex);

// Copies everything the editor edits: the options, the revision date, the factories, the
// groups and the entries (without their info objects, which this program has none of).
void CopyCatalogue(const TBaseProfiiliLista& From, TBaseProfiiliLista& To);

}  // namespace korvalinjari

// The binary database files and the profile catalogue: the input is the whole file. A read
// either reports an error flag, with a message, and leaves the list's defaults, or gives a list
// whose every item has its object; a list that read cleanly is written and read back the same.
#include <memory>
#include <string>
#include <vector>

#include "FrBetoni.h"
#include "FrHarTer.h"
#include "FrTeras.h"
#include "FuzzTargets.h"
#include "NormCons.h"
#include "PileDat.h"
#include "SheetPileDat.h"
#include "UserLista.h"
#include "VivuzMuut.h"

namespace korvalinjari::fuzz {

namespace {

std::vector<std::string> NamesOf(const TItemList& list) {
  std::vector<std::string> names;
  for (int i = 0; i < list.Count(); ++i)
    names.push_back(list.Strings(i));
  return names;
}

// The design codes the input frame filters the lists by.
const TNormi FilterCodes[] = {MakeNormi(161, 161, NormiStatusEN),
                              MakeNormi(161, 162, NormiStatusEN), MakeNormi(0, 0, 0)};

// Reads the input as the database file `fileName` through a list that `make` creates for a
// path, checks the outcome with `itemOk` for each item of a clean read, and writes a clean
// list back and reads it again.
template <class TList, class Make, class ItemOk>
void FuzzDatabase(const char* fileName, const uint8_t* data, std::size_t size, Make make,
                  ItemOk itemOk) {
  const std::string path = WriteFuzzFile(fileName, data, size);
  TMessageCounter messages;
  std::unique_ptr<TList> list = make(path);
  const int32_t flags = list->BlockReadFile();
  const std::string kind = fileName;

  if (flags != 0) {
    FuzzCheck(!list->FileOk(), kind + ": error flags but FileOk");
    FuzzCheck(messages.Count() > 0, kind + ": a damaged file was read without a message");
    // What is left are the list's defaults, as after any failed read.
    std::unique_ptr<TList> defaults = make(FuzzTempFile("none"));
    defaults->ReadFailed();
    FuzzCheck(NamesOf(list->Lista()) == NamesOf(defaults->Lista()),
              kind + ": a failed read left other items than the defaults");
    return;
  }

  FuzzCheck(list->FileOk(), kind + ": no error flag but not FileOk");
  FuzzCheck(messages.Count() == 0,
            kind + ": a clean read showed the message " + messages.LastText());
  for (int i = 0; i < list->Lista().Count(); ++i)
    FuzzCheck(itemOk(*list, i), kind + ": item " + std::to_string(i) + " is not whole");

  // What the input frame and the design-file reader do with a list.
  (void)list->GetAcceptedCustomValues();
  for (const TNormi& code : FilterCodes) {
    TItemList filtered;
    list->SuodataLista(code, filtered, true);
    FuzzCheck(filtered.Count() <= list->Lista().Count(), kind + ": the filter added items");
  }

  // A list read cleanly is saved by the editors as it stands: it must read back the same.
  const std::string copy = FuzzTempFile(std::string("copy_") + fileName);
  list->SetFileName(copy);
  try {
    list->BlockWriteFile();
  } catch (const Exception&) {
    return;  // refused with its message: the old file stays
  }
  std::unique_ptr<TList> again = make(copy);
  FuzzCheck(again->BlockReadFile() == 0, kind + ": a saved list does not read back");
  FuzzCheck(NamesOf(again->Lista()) == NamesOf(list->Lista()),
            kind + ": a saved list reads back with other items");
}

}  // namespace

void FuzzSteelGrades(const uint8_t* data, std::size_t size) {
  FuzzDatabase<TTerasLista>(
      "PileStrength.Bin", data, size,
      [](const std::string& path) {
        return std::make_unique<TTerasLista>(path, "Pile steels", false);
      },
      [](const TTerasLista& list, int i) { return list.TerasObj(i) != nullptr; });
}

void FuzzPiles(const uint8_t* data, std::size_t size) {
  // The user's list: a failed read of the standard list waits between its two default
  // products, which would slow every damaged input down; the body is read the same.
  FuzzDatabase<TPileList>(
      "VylWPiles.Bin", data, size,
      [](const std::string& path) {
        return std::make_unique<TPileList>(PileSeriesVY, path, "VY", true);
      },
      [](const TPileList& list, int i) {
        const TPileClass* pile = list.PileObjAt(i);
        if (pile == nullptr) return false;
        // The product is found again by its own id when it has one that names a moment (an
        // id beyond every date is never the same as anything).
        const double id = pile->FileId();
        return !(id > 0) || FileIdToStampText(id).empty() ||
               list.GetPileObjByProdId(id) != nullptr;
      });
}

void FuzzSheetPiles(const uint8_t* data, std::size_t size) {
  FuzzDatabase<TSheetPileList>(
      "ArcelorMittal.Bin", data, size,
      [](const std::string& path) {
        return std::make_unique<TSheetPileList>(1, path, "ArcelorMittal", false);
      },
      [](const TSheetPileList& list, int i) {
        const TSheetPileClass* p = list.PileObjAt(i);
        if (p == nullptr) return false;
        const int32_t nodes = p->PileRec().NodeCount;
        return nodes <= 0 || nodes == p->CornerCount();
      });
}

void FuzzConcretes(const uint8_t* data, std::size_t size) {
  FuzzDatabase<TPileConcreteLista>(
      "BETONI.BIN", data, size,
      [](const std::string& path) {
        return std::make_unique<TPileConcreteLista>(path, "Concretes", false);
      },
      [](const TPileConcreteLista& list, int i) { return list.BetoniObjAt(i) != nullptr; });
}

void FuzzBarSizes(const uint8_t* data, std::size_t size) {
  FuzzDatabase<THarTerKokoLista>(
      "IRTOTANK.BIN", data, size,
      [](const std::string& path) {
        auto list = std::make_unique<THarTerKokoLista>(path, "Bar sizes", false);
        list->SetListaIndex(1);  // as the start-up reads the standard list
        return list;
      },
      [](const THarTerKokoLista& list, int i) { return list.HarTerObjAt(i) != nullptr; });
}

void FuzzProfileCatalogue(const uint8_t* data, std::size_t size) {
  const std::string path = WriteFuzzFile("Korvalinjari.PLF", data, size);
  TMessageCounter messages;
  TUserLista list(path, "");
  const int32_t flags = list.BlockReadFile();
  if (flags != 0) {
    FuzzCheck(messages.Count() > 0, "catalogue: a damaged file was read without a message");
    FuzzCheck(list.Ryhmat().Count() == 1 && list.ProfileListCount() == 0 &&
                  list.GetRyhmaIndFlag(0) == 1,
              "catalogue: a failed read left more than the super-user group");
    return;
  }
  FuzzCheck(messages.Count() == 0,
            "catalogue: a clean read showed the message " + messages.LastText());
  // Group i has the flag 2^i, and every lookup the program makes answers. A catalogue whose
  // options hold no group block has no group at all.
  FuzzCheck(list.Ryhmat().Count() <= MaxUserGroups &&
                (list.Ryhmat().Count() >= 1 || !list.GroupListEnabled()),
            "catalogue: " + std::to_string(list.Ryhmat().Count()) + " groups");
  for (int i = 0; i < list.Ryhmat().Count(); ++i) {
    FuzzCheck(list.GetRyhmaIndFlag(i) == (1 << i),
              "catalogue: group " + std::to_string(i) + " has another flag");
    (void)list.GetAboutRyhma(list.GetRyhmaIndFlag(i));
  }
  for (int32_t flag : {-1, 0, 16, 1 << 28, 0x7FFFFFFF})
    (void)list.GetAboutRyhma(flag);
  (void)list.GetUserGroupFlags(358, -1);
  for (int i = 1; i <= list.ProfileListCount(); ++i) {
    const TProfiiliListaRec& rec = list.GetProfiiliListaRec(i);
    (void)list.GetProfiiliMenuText(i, 0);
    (void)list.GetProfiilinValmistusPaikat(i);
    (void)list.GetFileNameByFileId(rec.TuoteFileId);
    (void)list.EtsiProfiili(0, rec.TuoteFileId);
  }

  // The catalogue editor saves the catalogue as it stands: it must read back the same.
  const std::string copy = FuzzTempFile("copy_Korvalinjari.PLF");
  list.SetFileName(copy);
  try {
    list.BlockWriteFile();
  } catch (const Exception&) {
    return;
  }
  TUserLista again(copy, "");
  FuzzCheck(again.BlockReadFile() == 0, "catalogue: a saved catalogue does not read back");
  FuzzCheck(NamesOf(again.Ryhmat()) == NamesOf(list.Ryhmat()) &&
                NamesOf(again.Tehtaa()) == NamesOf(list.Tehtaa()) &&
                again.ProfileListCount() == list.ProfileListCount(),
            "catalogue: a saved catalogue reads back with other groups, factories or entries");
  // Compared as stored, so that an id that is no number compares too.
  for (int i = 1; i <= list.ProfileListCount(); ++i) {
    TBinWriter before, after;
    WriteProfiiliListaRec(before, list.GetProfiiliListaRec(i));
    WriteProfiiliListaRec(after, again.GetProfiiliListaRec(i));
    FuzzCheck(before.Data() == after.Data(),
              "catalogue: entry " + std::to_string(i) + " reads back changed");
  }
}

}  // namespace korvalinjari::fuzz

// The concrete database "BETONI.BIN": the concrete item, the list that reads and writes the file
// (with its two older revisions), the pile-concrete list the program creates, the lookups that
// find a design's concrete again in a list and the selection-box routines.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Betoni.h"
#include "MaterDat.h"

namespace korvalinjari {

// "Betonimateriaalitiedosto     Rev 3.00   "
extern const char* const BetoniFileRevision;
// Revisions 1.00 and 2.00: old ids 1 and 2.
extern const char* const BetoniOldFileRevisions[2];

int32_t WriteBetoniRec(TBinWriter& file, const TBetoniRec& rec);
int32_t ReadBetoniRec(TBinReader& file, TBetoniRec& rec);

class TBetoniMaterClass : public TMateriaaliClass {
 public:
  explicit TBetoniMaterClass(const TBetoniRec& ABetoniRec) : BetoniRec(ABetoniRec) {}
  // A new concrete from its values, with the current date-time as its file id.
  static std::unique_ptr<TBetoniMaterClass> CreateParam(const std::string& ABetLujTxt,
                                                        uint16_t ATyyppi, uint16_t AFlags,
                                                        int32_t NFlags1, int32_t NFlags2,
                                                        double AKuuLujuus, double ALieLujuus,
                                                        double ABetVetLuj, double ADummy2);
  double GetFileId() const override { return BetoniRec.FileId; }
  void SetFileId(double value) override { BetoniRec.FileId = value; }

  TBetoniRec BetoniRec;
};

class TBetoniLista : public TMaterLista {
 public:
  TBetoniLista(const std::string& AFileName, const std::string& AListName, bool AUseCustomFileList);

  void ReadFailed() override;
  void AddDefaultItems(TItemList& Items) override;
  void FreeItem(uint16_t index) override;
  TItemList& GetAcceptedCustomValues() override;

  TBetoniMaterClass* BetoniObjAt(int index) const;

 protected:
  void ReadOldBody(TBinReader& body) override { ReadBody(body); }
  void ReadBody(TBinReader& body) override;
  void WriteBody(TBinWriter& body) override;

  TBetoniMaterClass* BetoniObj = nullptr;  // the item last read or created
  TBetoniRec BetoniRec;                    // the record being read
};

// The concrete list the program creates: its filter copies every concrete (as references) into
// the destination, whatever the design code.
class TPileConcreteLista : public TBetoniLista {
 public:
  using TBetoniLista::TBetoniLista;
  void SuodataLista(const TNormi& Normi, TItemList& DestList, bool NeedsFiltering) override;
};

// Finds the concrete of a record in a list of concrete items: by file id when it has one; else
// the first with the same BetIndex and Flags whose cube and cylinder strengths are equal to two
// decimals; else the one nearest in the entered strength. `position` (1-based) is -1 when no
// item was found that way (the first item's record is returned then; the record itself for
// an empty list).
TBetoniRec EtsiBetoniRec(const TBetoniRec& rec, const TItemList& list, int32_t* position = nullptr);
// Whether the item at a position stands for the record: by file id when the record has one,
// else by trimmed name and SameBetoniRec.
bool SameBetoniItem(int index, const TItemList& list, const TBetoniRec& rec);
// The index to select: the first matching item, else 0 (-1 for a box without items).
int SetBetoniComboIndex(const TItemList& items, const TBetoniRec& rec);
// Takes the selected concrete into `rec` (its name from the item text); 1 when it differs from
// the former record, else 0. Nothing selected, or an item without object: 0, record unchanged.
int32_t GetBetoniComboRec(const TItemList& items, int itemIndex, TBetoniRec& rec);

}  // namespace korvalinjari

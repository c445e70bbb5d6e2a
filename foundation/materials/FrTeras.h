// The steel grade lists: one database file of steel grades ("PileStrength.Bin",
// "SheetPileStrength.Bin", "TANKOLUJ.BIN"), with the routines that find a stored grade again
// in a list (by file id, by equal values, by the nearest strength) and that tie a grade to the
// items of a selection box.
//
// The selection-box routines work on the box's items (names with item objects) and its
// selected index, so that any box of the user interface can use them.
#pragma once

#include <cstdint>
#include <string>

#include "MaterDat.h"
#include "Teras.h"

namespace korvalinjari {

// "Teräsmateriaalitiedosto     Rev 3.20    "
extern const char* const TerasFileRevision;
// Revisions 1.00, 1.01, 1.02, 2.00, 3.00 and 3.10: old ids 1 to 6.
extern const char* const TerasOldFileRevisions[6];

class TTerasLista : public TMaterLista {
 public:
  TTerasLista(const std::string& AFileName, const std::string& AListName, bool AUseCustomFileList);

  void ReadFailed() override;
  void AddDefaultItems(TItemList& Items) override;
  void FreeItem(uint16_t index) override;
  TItemList& GetAcceptedCustomValues() override;

  // The grade's item object, or none for an index outside the list or an entry without one.
  TTerasMaterClass* TerasObj(int index) const;

  // AMRaja of the grade at a 0-based index with one decimal ("355.0"); "Error in Index"
  // outside the list.
  std::string GetLujuusStr(int index) const;
  // The record of the grade numbered from 1; outside the list a cleared record (file id -1).
  TTerasRec GetLujuusNoSuureet(int number) const;
  // The first grade with the same file id; a cleared record (file id -1) when none has it.
  TTerasRec GetLujuusIdSuureet(double fileId) const;
  // The first grade whose name is the same text or whose file id is exactly equal; else the
  // first grade (the given record for an empty list).
  TTerasRec GetTerasRecFromListByOtherRec(const TTerasRec& aSourceTerasRec) const;

 protected:
  void ReadOldBody(TBinReader& body) override { ReadBody(body); }
  void ReadBody(TBinReader& body) override;
  void WriteBody(TBinWriter& body) override;

 private:
  TTerasMaterClass* FTerasObj = nullptr;  // the item last read or created
  int32_t FRecMode = 0;
  TTerasRec FTerLujRec;
  TTerTempRedArray FTempRedKer;
};

// Same grade: trimmed names equal without regard to case, the same material (0 reads as 1)
// and type, the same lower yield and tensile strength to one decimal, and the same modulus to
// one decimal when both are given (a zero modulus matches any). File ids are not compared.
bool SameTerasRec(const TTerasRec& a, const TTerasRec& b);

// Finds a stored grade for a record: by file id when it has one; else the first grade of the
// same material and type whose yield, tensile strength and modulus are equal to one decimal;
// else the grade of that material and type nearest in yield strength (mode 0), tensile strength
// (mode 1) or modulus (mode 2). `index` is 1-based, -1 when nothing of the kind was found; then
// `found` is the first grade (the given record for an empty list).
void FindMatchingTerasRecIndex(int32_t mode, const TTerasRec& rec, int32_t& index,
                               const TItemList& list, TTerasRec& found);
TTerasRec FindMatchingTerasRec(int32_t mode, const TTerasRec& rec, const TItemList& list);
// The item object of that grade; the first grade's when no index was found; none for an empty
// list.
TTerasMaterClass* FindMatchingTerasObj(int32_t mode, const TTerasRec& rec, const TItemList& list);

// Selection boxes: `items` are the box's items (grade names with TTerasMaterClass objects).

// Whether the item stands for the record: by file id when the record has one below 100000,
// else by trimmed name and SameTerasRec.
bool TerasComboItemMatches(int itemIndex, const TItemList& items, const TTerasRec& rec);
// The index to select: the first matching item, else 0 (-1 for a box without items).
int SelectTerasRecInCombo(const TItemList& items, const TTerasRec& rec);
// The first item matching the preferred record, else the first matching the fallback, else 0.
int SelectTerasRecInComboWithFallback(const TItemList& items, const TTerasRec& fallback,
                                      const TTerasRec& preferred);
int SelectTerasObjInCombo(const TItemList& items, const TTerasMaterClass* steel);
// Takes the selected grade into `rec` (its name from the item text): a selection outside the
// items first moves to item 0. Returns 1 when the item does not match the former record, else
// 0; an item without object leaves the record and gives 0.
int32_t GetComboTerasRec(const TItemList& items, int& itemIndex, TTerasRec& rec);
// Takes the selected item's object into `steel`; true when it does not match the former
// object's grade (item 0's when there was none). False when nothing is selected or the item
// has no object.
bool GetComboTerasObj(const TItemList& items, int itemIndex, TTerasMaterClass*& steel);

}  // namespace korvalinjari

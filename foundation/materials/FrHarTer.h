// Reinforcing-bar sizes: the record of the bar-size file "IRTOTANK.BIN", the item, the list
// that reads and writes the file (with its older revision), the lookups that find a design's
// bar size again in a list and the selection-box routine.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "MaterDat.h"
#include "NormCons.h"

namespace korvalinjari {

inline constexpr std::size_t HarTerNameLength = 20;
inline constexpr int32_t HarTerRecSize = 89;
// TyypInd: a single bar, or strip reinforcement given per metre.
inline constexpr uint16_t HarTerSingleBar = 1;
inline constexpr uint16_t HarTerStrip = 2;

// "Teräskokovalintatiedosto    Rev 2.00    "
extern const char* const HarTerFileRevision;
// Revision 1.00: old id 1.
extern const char* const HarTerOldFileRevision;

struct THarTerRec {
  std::string TerKokoTxt;  // size name, at most 20 characters, e.g. "Ø8       50.3"
  double FileId = -1;
  TNormiMatFlags NormiFlags;
  uint16_t TyypInd = 0;
  uint16_t Flags = 0;
  double TerFii = 0;    // bar diameter, mm
  double TerAla = 0;    // area, mm² (single bar) or mm² per metre (strip)
  double TerPaino = 0;  // mass, kg/m
  double TerJako = 0;   // spacing, mm (strip); 1000 for single bars
  double Dummy1 = 0;
  double Dummy2 = 0;

  friend bool operator==(const THarTerRec&, const THarTerRec&) = default;
};

int32_t WriteHarTerRec(TBinWriter& file, const THarTerRec& rec);
int32_t ReadHarTerRec(TBinReader& file, THarTerRec& rec);

class THarTerKokoClass : public TObject {
 public:
  explicit THarTerKokoClass(const THarTerRec& AHarjaTerRec) : HarjaTerRec(AHarjaTerRec) {}
  // A new bar size from its values, with the current date-time as its file id.
  static std::unique_ptr<THarTerKokoClass> CreateParam(const std::string& AKokoTxt,
                                                       uint16_t ATyyppi, uint16_t AFlags,
                                                       int32_t NFlags1, int32_t NFlags2,
                                                       double AFii, double AAla, double APaino,
                                                       double AJako, double ADummy1,
                                                       double ADummy2);
  double FileId() const { return HarjaTerRec.FileId; }
  THarTerRec HarjaTerRec;
};

class THarTerKokoLista : public TMaterLista {
 public:
  THarTerKokoLista(const std::string& AFileName, const std::string& AListName,
                   bool AUseCustomFileList);

  void ReadFailed() override;
  void AddDefaultItems(TItemList& Items) override;
  bool CheckOldRevision(const TBinTiedRev& header) override;
  void FreeItem(uint16_t index) override;
  // The active item and its record, the name being the item's list text.
  void AktMaterChanged() override;
  TItemList& GetAcceptedCustomValues() override;

  THarTerKokoClass* HarTerKokoObj() const { return FHarTerKokoObj; }
  const THarTerRec& HarTerKokoRec() const { return FHarTerKokoRec; }
  THarTerKokoClass* HarTerObjAt(int index) const;

 protected:
  void ReadOldBody(TBinReader& body) override { ReadBody(body); }
  void ReadBody(TBinReader& body) override;
  // Each item is stored under its list text; afterwards the last item is the active one.
  void WriteBody(TBinWriter& body) override;

 private:
  THarTerKokoClass* FHarTerKokoObj = nullptr;
  THarTerRec FHarTerKokoRec;
};

// Same size: the same type, flags and diameter and the area to two decimals; for strip
// reinforcement also the mass to four decimals, the spacing to two and the reserves exactly.
bool SameHarTerRec(const THarTerRec& a, const THarTerRec& b);
bool SameHarTerItem(int index, const TItemList& list, const THarTerRec& rec, bool namesMustMatch);
// The bar size of a record in a list of bar-size items: by file id when it has one; else the
// first with diameter and area equal to two decimals; else the one nearest in area. `position`
// (1-based) is -1 when no item was found that way (the first item's record is returned then;
// the record itself for an empty list).
THarTerRec EtsiHarTerRec(const THarTerRec& rec, const TItemList& list, int32_t* position = nullptr);
// The index to select: the first item matching by name and values, else by values, else 0
// (-1 for a box without items).
int SetHarTerComboIndex(const TItemList& items, const THarTerRec& rec);

}  // namespace korvalinjari

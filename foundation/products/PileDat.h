// foundation/products: the product databases, on foundation/materials. Tubular piles (PileDat),
// sheet piles (SheetPileDat) with the centre-line model of a plate profile (RautaLanka), the
// profile catalogue and its user groups (ProfLista, UserLista) and the folder walk that finds old
// profile files (dwFileFind). The lists the running program holds of them live with the design
// model (foundation/model/ProductLists), which writes the model's arrays as it loads them.
//
// Tubular pile products: the 252-byte pile record kept in the pile database files and in the
// design model, the pile item with its own list of allowed steel grades, the pile database list
// of one pile type with its file body, default products and lookups, the closed formulas of a
// circular tube, and the small routines through which a selection box shows and picks piles.
//
// Pile types: 1 small driven (VX), 2 small drilled (VY), 3 large driven (VX), 4 large drilled
// (VY). The type is a property of the whole list and is copied into every record it creates.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MaterDat.h"
#include "Teras.h"

namespace korvalinjari {

inline constexpr std::size_t PileNameLength = 30;
inline constexpr int32_t PileRecSize = 252;
// The record of the older file revision, whose embedded steel grade has the 97-byte layout.
inline constexpr int32_t PileOldRecSize = 220;
inline constexpr int32_t PileOldSteelRecSize = 97;

// Production status bits of TPileRec::Flags: both set, in standard production; only
// PileFlagInRange, not in standard production; neither, withdrawn from the range.
inline constexpr int32_t PileFlagStandard = 1;
inline constexpr int32_t PileFlagInRange = 2;

// "Paaluvalikoimatiedosto       Rev 1.10   " and the older "... Rev 1.00   ".
extern const char* const PileFileRevision;
extern const char* const PileOldFileRevision;

struct TPileRec {
  std::string PileName;  // product name, at most 30 characters; the list key
  double FileId = -1;    // date-time of creation or renewal; -1 for the "Custom" placeholder
  int32_t PileType = 0;  // 1 to 4
  int32_t PileIndex = 0;
  int32_t Flags = 0;    // production status bits
  double Diameter = 0;  // outer diameter D, mm
  double Wall = 0;      // wall thickness t, mm
  double Area = 0;      // steel area, mm²
  double Weight = 0;    // kg/m
  double Wel = 0;       // elastic section modulus, cm³
  double EI = 0;        // bending stiffness, kNm²
  double Rdl = 0;       // design resistance of the rock shoe, kN; 0 without one
  double Dummy1 = 0;
  double Dummy2 = 0;
  TTerasRec Strength;  // the pile's default steel grade

  friend bool operator==(const TPileRec&, const TPileRec&) = default;
};

// The 252 bytes of a record; each returns the bytes for the caller's closing count.
int32_t WritePileRec(TBinWriter& file, const TPileRec& rec);
int32_t ReadPileRec(TBinReader& file, TPileRec& rec);
// A record of the older revision (220 bytes, its steel grade in the 97-byte layout).
int32_t ReadOldPileRec(TBinReader& file, TPileRec& rec);

// Section modulus W = π/32 · (D⁴ − d⁴) / D and second moment I = π/64 · (D⁴ − d⁴) of a circular
// tube of outer diameter D and inner diameter d, in the length unit of D and d cubed and to
// the fourth.
double TubeSectionModulus(double D, double d);
double TubeSecondMoment(double D, double d);

// The section values of a steel tube of outer diameter D and wall t (mm), as the pile editor
// computes them: area in mm², mass in kg/m (7850 kg/m³), Wel in cm³ and EI in kNm²
// (E = 210000 N/mm²). Unrounded.
struct TTubeSectionValues {
  double Area = 0;
  double Weight = 0;
  double Wel = 0;
  double EI = 0;
};
TTubeSectionValues CalcTubeSectionValues(double D, double t);
// Whether a wall t fits a tube of outer diameter D, so that its section values can be computed:
// both above 0 and t at most D / 2 (a wall beyond the axis gives no tube).
bool TubeWallFits(double D, double t);

// The production status of a pile as the pile editor's status box lists it: 0 in standard
// production (both bits), 1 in the range but not in standard production, 2 withdrawn.
int32_t ProductionStatusIndex(int32_t Flags);
// The flags with the status bits of an item of that box (the other bits kept); false, with the
// flags left, for an index other than 0, 1 and 2.
bool SetProductionStatus(int32_t Index, int32_t& Flags);

// The default steel grades of the default products: S440J2H (small piles) and S355J2H (large
// piles), without file id.
TTerasRec PileDefaultSteelS440J2H();
TTerasRec PileDefaultSteelS355J2H();

// A pile product: its record and the steel grades allowed for it, in the user's order. The
// record's default grade is independent of the allowed grades.
class TPileClass : public TObject {
 public:
  explicit TPileClass(const TPileRec& APileRec);
  // A record from its values (the name cut to 30 characters, the spare fields 0).
  static std::unique_ptr<TPileClass> CreateParam(const std::string& aPileName, double aFileId,
                                                 int32_t aPileType, int32_t aPileIndex,
                                                 int32_t aFlags, double aDiameter, double aWall,
                                                 double aArea, double aWeight, double aWel,
                                                 double aEI, double aRdl,
                                                 const TTerasRec& aStrength);

  const TPileRec& PileRec() const { return FPileRec; }
  // The editor replaces the product's values as a whole.
  void SetPileRec(const TPileRec& rec) { FPileRec = rec; }
  double FileId() const { return FPileRec.FileId; }
  const TTerasRec& PileStrength() const { return FPileRec.Strength; }
  void SetPileStrength(const TTerasRec& s) { FPileRec.Strength = s; }

  int32_t StrengthCount() const { return static_cast<int32_t>(FStrengthList.size()); }
  // The PNo-th allowed grade (from 1), which becomes the node touched last; a cleared record
  // (empty name, file id -1) for any PNo outside 1..StrengthCount.
  TTerasRec GetListStrength(int32_t PNo);
  // Overwrites the PNo-th grade; outside 1..StrengthCount nothing happens.
  void SetListStrength(int32_t PNo, const TTerasRec& aStrength);
  void AddStrength(const TTerasRec& aStrength);
  // Insert before or after the TNo-th grade; a TNo outside 1..StrengthCount inserts at the
  // front.
  void PlaceBeforeStrength(int32_t TNo, const TTerasRec& aStrength);
  void PlaceAfterStrength(int32_t TNo, const TTerasRec& aStrength);
  // Removes the TNo-th grade; outside 1..StrengthCount nothing changes.
  void DelStrength(int32_t TNo);
  // Adds a cleared grade: AddMode 0 appends, 1 places it before the TNo-th, 2 after it; an empty
  // list, or mode 2 after the last grade, appends; other modes add nothing.
  void AddBaseStrength(int32_t TNo, int32_t AddMode);
  // Sorts the grades by lower yield strength, ascending; grades whose yields differ by less
  // than 0.005 N/mm² compare equal and keep their order.
  void SortStrengths();
  // The node touched last by GetListStrength or SetListStrength (from 1; 0 for none).
  int32_t AktNode() const { return FAktNode; }

  // The sort order of two grades: Round((a.AMRaja − b.AMRaja) · 100).
  static int32_t CompareStrengths(const TTerasRec& a, const TTerasRec& b);

 private:
  bool InRange(int32_t no) const { return no >= 1 && no <= StrengthCount(); }

  TPileRec FPileRec;
  std::vector<TTerasRec> FStrengthList;
  int32_t FAktNode = 0;
};

// The pile products of one pile type. A standard list lives in the program folder; a user list
// (UseCustomFileList) in the documents folder starts with the placeholder "Custom".
class TPileList : public TPileListBase<TPileClass> {
 public:
  // A pile type above 65535 (or below 0) is a range error.
  TPileList(int32_t APileType, const std::string& AFileName, const std::string& AListName,
            bool AUseCustomFileList);

  // After a failed read: the default products, in memory only. The file is left as the read
  // found it (missing, damaged, of another kind): a list is written only by the editor's save.
  void ReadFailed() override;
  // A user list: "Custom". A standard list: the two default products of its type, their file
  // ids at least two seconds apart.
  void AddDefaultItems(TItemList& Items) override;

 protected:
  void ReadOldBody(TBinReader& body) override { ReadBody(body); }
  void ReadBody(TBinReader& body) override;
  // Always the current revision. A product without its object cannot be saved: the save
  // raises EInOutError and the file on disk stays as it was.
  void WriteBody(TBinWriter& body) override;

 private:
  TPileRec FPileRecBuf;  // the record being read
};

// The two default products of a pile type, as the standard lists create them (file ids left
// at -1 here). An empty list for a type outside 1..4.
std::vector<TPileRec> PileDefaultProducts(int32_t pileType);

// For tests: how a standard list waits between its default products and reads the clock for
// their file ids. Empty members restore WaitPumping and Now.
struct TPileDefaultsTiming {
  std::function<void(uint32_t ms)> Wait;
  std::function<double()> Now;
};
void SetPileDefaultsTimingForTests(TPileDefaultsTiming timing);

// Selection boxes: `items` are the box's items (pile names with TPileClass objects) and an
// index is the box's selected item (-1 none).

// Empties Dest and adds, in order, every pile of Source whose diameter equals the given one
// exactly; Dest refers to Source's objects.
void FilterPilesByDiameter(const TItemList& Source, TItemList& Dest, double Diameter);
// The item to select for a record: item 0 when its file id is not above 0, else the first
// pile with the same file id (SameFileId), item 0 when none (-1 for a box without items).
int SelectPileInComboByFileId(const TItemList& items, const TPileRec& Rec);
// The selected pile into Obj. False, Obj left, with no selection or an item without object;
// else True unless Obj was set and has the same file id as the selected pile.
bool GetComboPileObj(const TItemList& items, int itemIndex, TPileClass*& Obj);
// Index of the first item whose pile has exactly Obj's file id; 0 when none or Obj is none.
int IndexOfPileInCombo(const TItemList& items, const TPileClass* Obj);
// Item of a steel-grade box: with a file id above 0 the first item whose text equals the
// grade's name; in every other case item 0 (-1 for a box without items).
int SelectStrengthInComboByName(const TItemList& items, const TTerasRec& Rec);

}  // namespace korvalinjari

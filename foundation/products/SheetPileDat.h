// Sheet piles that stand between the tubular piles of a combined or zig-zag wall: the 151-byte
// record kept in the sheet-pile database files and in the design model, the corners of a
// profile outline as they are stored, the item with its corner list, the database list of one
// maker with its file body, default item and lookups, and the selection-box routines.
//
// Makers and their files: 1 "ArcelorMittal.Bin", 2 "HoeschZ.Bin", 3 "HoeschU.Bin",
// 4 "Vitkovice.Bin", 5 "Zizhu.Bin", 6 "EmiratesSteel.Bin".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Checked.h"
#include "MaterDat.h"
#include "MathPack.h"

namespace korvalinjari {

inline constexpr std::size_t SheetPileNameLength = 30;
inline constexpr int32_t SheetPileRecSize = 151;
inline constexpr int32_t TallennusPisteSize = 20;
// The most corners an outline keeps.
inline constexpr int32_t SheetPileMaxNodes = 100;
inline constexpr int SheetPileMakerCount = 6;

// "Ponttiseinäpaalujen tietokanta  Rev 1.00"
extern const char* const SheetPileFileRevision;
// The database file of a maker (1 to 6); empty for any other number.
std::string SheetPileMakerFileName(int32_t maker);

struct TSheetPileRec {
  std::string PileName;  // profile name, at most 30 characters; the list key
  double FileId = -1;    // -1 for the "Custom" placeholder
  int32_t PileIndex = 0;
  int32_t Flags = 0;
  int32_t NodeCount = 0;  // corners stored with the item, 0 to 100
  int32_t WaveCount = 0;  // sheet piles in the unit (pieces)
  double BackWall = 0;    // flange thickness tb, mm
  double WebWall = 0;     // web thickness tw, mm
  double Area = 0;        // cm²
  double Weight = 0;      // kg/m
  double IBrut = 0;       // second moment of area, cm⁴
  double Wel = 0;         // elastic section modulus, cm³
  double JSade = 0;       // radius of gyration, cm
  double SysWidth = 0;    // system width b along the wall, m
  double OverWidth = 0;   // overall width, m
  double CoatArea = 0;    // outer surface, m² per m
  double Dummy1 = 0;
  double Dummy2 = 0;

  friend bool operator==(const TSheetPileRec&, const TSheetPileRec&) = default;
};

// A corner of an outline as stored: the point (in the profile's own length unit) and its
// corner code 0 to 5.
struct TTallennusPiste {
  Double2Point XYk;
  int32_t NCode = 0;

  friend bool operator==(const TTallennusPiste&, const TTallennusPiste&) = default;
};

// A corner of the centre-line model: the point and three corner codes, 1 the stored code, 2
// the working code of the part search, 3 a spare code.
struct TKeskiLinjaPiste {
  Double2Point XYk;
  OneBased<int32_t, 1, 3> NCode;

  friend bool operator==(const TKeskiLinjaPiste&, const TKeskiLinjaPiste&) = default;
};

int32_t WriteSheetPileRec(TBinWriter& file, const TSheetPileRec& rec);
int32_t ReadSheetPileRec(TBinReader& file, TSheetPileRec& rec);
int32_t WriteTallennusPiste(TBinWriter& file, const TTallennusPiste& p);
int32_t ReadTallennusPiste(TBinReader& file, TTallennusPiste& p);

// A sheet-pile profile and its outline corners. When NodeCount is above 0 it equals the number
// of corners.
class TSheetPileClass : public TObject {
 public:
  explicit TSheetPileClass(const TSheetPileRec& APileRec) : FPileRec(APileRec) {}
  // A record from its values (the name cut to 30 characters, the spare fields 0); no corners.
  static std::unique_ptr<TSheetPileClass> CreateParam(const std::string& aPileName, double aFileId,
                                                      int32_t aPileIndex, int32_t aFlags,
                                                      int32_t aNodeCount, int32_t aWaveCount,
                                                      double aBackWall, double aWebWall,
                                                      double aArea, double aWeight, double aIBrut,
                                                      double aWel, double aJSade, double aSysWidth,
                                                      double aOverWidth, double aCoatArea);

  const TSheetPileRec& PileRec() const { return FPileRec; }
  // The editor replaces the profile's values as a whole.
  void SetPileRec(const TSheetPileRec& rec) { FPileRec = rec; }
  double FileId() const { return FPileRec.FileId; }

  const std::vector<TKeskiLinjaPiste>& KlPisteet() const { return FKlPisteet; }
  std::vector<TKeskiLinjaPiste>& KlPisteet() { return FKlPisteet; }
  int32_t CornerCount() const { return static_cast<int32_t>(FKlPisteet.size()); }
  // The NodeNo-th corner (from 1) in its stored form: the point and code 1. A number outside
  // the corners raises ERangeError.
  TTallennusPiste GetTlNode(int32_t NodeNo) const;
  TTallennusPiste TlNode(int32_t NodeNo) const { return GetTlNode(NodeNo); }
  // Appends a corner with codes 1 and 2 = NCode and code 3 = 0.
  void AddTlNode(const TTallennusPiste& Piste);
  // A working corner (from 1; 0 for none).
  int32_t AktNode = 0;

 private:
  TSheetPileRec FPileRec;
  std::vector<TKeskiLinjaPiste> FKlPisteet;
};

// The values of the user's placeholder "Custom".
TSheetPileRec SheetPileCustomRec();

// The sheet-pile profiles of one maker.
class TSheetPileList : public TPileListBase<TSheetPileClass> {
 public:
  // A maker number above 65535 (or below 0) is a range error.
  TSheetPileList(int32_t APileType, const std::string& AFileName, const std::string& AListName,
                 bool AUseCustomFileList);

  void ReadFailed() override;
  // A user list: "Custom"; a standard list: nothing (and no file is written).
  void AddDefaultItems(TItemList& Items) override;

 protected:
  void ReadBody(TBinReader& body) override;
  // A profile whose NodeCount is above 0 is stored with the corners it holds and NodeCount
  // equal to their number, so that the file always reads back. A profile without its object
  // cannot be saved: the save raises EInOutError and the file on disk stays as it was.
  void WriteBody(TBinWriter& body) override;

 private:
  TSheetPileRec FPileRecBuf;
};

// Selection boxes (items: profile names with TSheetPileClass objects, or maker names with
// their objects; an index is the selected item, -1 none).

// The first item whose object is Obj; item 0 when none (-1 for a box without items).
int SelectComboItemByObject(const TItemList& items, const TObject* Obj);
// Item 0 when the file id is not above 0; else the first profile with the same file id, item 0
// when none (-1 for a box without items).
int SelectSheetPileInComboByFileId(const TItemList& items, const TSheetPileRec& Rec);
// A record with neither a file id above 0 nor a name: a design without a sheet-pile profile.
bool NamesNoSheetPile(const TSheetPileRec& Rec);
// The item that shows a design's own sheet pile when the page is filled from the design: none
// (-1) for a design without a profile, which keeps none whatever the maker now offers; else
// as SelectSheetPileInComboByFileId.
int SelectDesignSheetPileInCombo(const TItemList& items, const TSheetPileRec& Rec);
// First forces the selection into range (none, or past the last item, selects item 0); then
// with a profile selected: Obj := it, True unless Obj was set and has the same file id. An item
// without object gives False and leaves Obj.
bool GetComboSheetPileObj(const TItemList& items, int& itemIndex, TSheetPileClass*& Obj);

}  // namespace korvalinjari

// The catalogue of HZ-M/AZ wall systems: walls of HZ-M king piles of an outside maker, alone or
// with AZ sheet piles between them, that the user may take as the comparison structure. One
// entry per HZ-M section, system and AZ section (768 combined systems, keyed
// "HZ - system - AZ") and per HZ-M section in the systems of king piles alone, "C1" and "C23"
// (24 entries, keyed "HZ - system"): 792 in all, built in code by BuildHzAzWallTable and never
// changed until FreeHzAzWallTable.
//
// The static queries of THzAzWall read the entry stored under DesignModel.HzAzWallKey, looked up
// anew at every call. A key that is not in the table (nothing selected yet, an incomplete
// selection, the table not built) is no error: the numeric queries answer 0, IsUsingCSystem
// false, ShouldIncreasePileCount and CanHaveSheetPiles true and GetLockWeightFactor 2.
//
// Section moduli. The moduli of the king-pile systems are all in the catalogue, but of the
// combined systems only ten are: the wall's modulus is published data of the maker that this
// program does not have. Every other combined system's modulus is unknown, and an unknown
// modulus is an empty std::optional, never a number: SectionModulus, GetSectionModulusValue and
// GetMaximumBendingMoment (which depends on it) answer std::nullopt for it, and a caller shows
// that the value is not available. The masses, widths and coating areas of every entry are
// complete.
//
// Units: section modulus cm³ per metre of wall; masses kg per metre of pile length (the wall
// mass kg/m²); widths m; coating areas m² per metre of length; bending moments MNm per metre of
// wall. Widths and areas are the decimal values of the catalogue, held as the nearest doubles.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "BinData.h"
#include "KaytMuut.h"

namespace korvalinjari {

class THzAzWall : public TObject {
 public:
  THzAzWall(std::optional<double> aSectionModulus, double aMassOfHz, double aMassOfAz,
            double aWidthOfSingleSystem, double aWidthOfPile, double aALWPile, double aALSPile,
            double aALSheet, std::string aSystem);

  // Empty when the modulus of this combined system is not in the catalogue.
  std::optional<double> SectionModulus() const { return FSectionModulus; }
  // The king pile or piles of one system, kg/m.
  double MassOfHz() const { return FMassOfHz; }
  // The sheet piles of one system, kg/m; 0 without sheet piles.
  double MassOfAz() const { return FMassOfAz; }
  double WidthOfSingleSystem() const { return FWidthOfSingleSystem; }
  double WidthOfPile() const { return FWidthOfPile; }
  // Coating area of the king piles on the face coated when only one face is coated.
  double ALWPile() const { return FALWPile; }
  // Coating area of the king piles on the other face.
  double ALSPile() const { return FALSPile; }
  // Coating area of one face of the sheet piles of one system; 0 without sheet piles.
  double ALSheet() const { return FALSheet; }
  // "12", "14", "24", "26", "C1" or "C23".
  const std::string& System() const { return FSystem; }

  // ---- The selected system: the entry under DesignModel.HzAzWallKey ----------------------
  // 0 for a missing key; empty when the selected system's modulus is unknown.
  static std::optional<double> GetSectionModulusValue();
  // (MassOfHz + MassOfAz) / WidthOfSingleSystem, kg/m².
  static double GetMassOfWall();
  static double GetMassOfHz();
  static double GetMassOfAz();
  static double GetWidthOfSingleSystem();
  static double GetWidthOfPile();
  static double GetALWPile();
  static double GetALSPile();
  static double GetALSheet();
  // The system is "C1" or "C23"; false for a missing key.
  static bool IsUsingCSystem();
  // Not IsUsingCSystem; true for a missing key.
  static bool ShouldIncreasePileCount();
  static bool CanHaveSheetPiles();
  // "12" 2, "14" 4, "24" 4, "26" 6, "C1" 1, "C23" 3; 2 for a missing key.
  static int32_t GetLockWeightFactor();
  // SectionModulus x 1000 x fy / 1e9, MNm/m, fy the yield strength of a grade of
  // GetHzAzSteelGradeNames ("S240GP" 240 ... "S460AP" 460). 0 for any other grade text and for a
  // missing key; empty when the selected system's modulus is unknown.
  static std::optional<double> GetMaximumBendingMoment(const std::string& aSelectedSteelGrade);

 private:
  // The field of the selected entry; 0 for a missing key.
  static double Selected(double THzAzWall::*field);

  std::optional<double> FSectionModulus;
  double FMassOfHz;
  double FMassOfAz;
  double FWidthOfSingleSystem;
  double FWidthOfPile;
  double FALWPile;
  double FALSPile;
  double FALSheet;
  std::string FSystem;
};

// Keys compare exactly (case-sensitive); the table owns its entries.
using THzAzWallTable = std::map<std::string, THzAzWall, std::less<>>;
// Built by BuildHzAzWallTable, nothing before it and after FreeHzAzWallTable.
extern std::unique_ptr<THzAzWallTable> HzAzWallTable;

// Creates HzAzWallTable with all 792 entries (a table already built is replaced).
void BuildHzAzWallTable();
// Frees the table and the four name lists; a later name-list query makes its list anew.
void FreeHzAzWallTable();

// True exactly for "C1" and "C23", the systems whose key has no AZ part.
bool IsCSystemName(const std::string& aSystemName);
// The key of a system of the table: HZ section, " - ", system, and, but for "C1" and "C23",
// " - " and the AZ section.
std::string HzAzWallKeyOf(const std::string& Hz, const std::string& System, const std::string& Az);
// The parts of a key of the table (an empty AZ section for "C1" and "C23"); false for a text that
// is no key of the table (a part that is not in its name list, or an AZ part too many or too few).
bool SplitHzAzWallKey(const std::string& Key, std::string& Hz, std::string& System,
                      std::string& Az);

// The name lists, in catalogue order; each made by its first call and the same list at every
// later call until FreeHzAzWallTable.
// The 12 HZ-M sections "HZ 680M" ... "HZ 1180M D".
const TTextList& GetHzProfileNames();
// "12", "14", "24", "26", "C1", "C23".
const TTextList& GetHzAzSystemNames();
// The 16 AZ sections "AZ 13-770" ... "AZ 25-800".
const TTextList& GetAzProfileNames();
// "S240GP", "S270GP", "S320GP", "S355GP", "S390GP", "S430GP", "S460AP".
const TTextList& GetHzAzSteelGradeNames();

}  // namespace korvalinjari

// The design file ".Vuv": reading a design into the design model (OpenDesignFile) and writing
// the design model into a file (SaveDesignFile), through the document binding of VivuzXmlObj.
//
// Reading never half-applies a file: what the file holds is read over a new design, and when
// the file turns out to be unreadable the model becomes that new design, unnamed, as a new
// design would be made. Every value is checked against the range its input field allows. The
// products and grades that a file names are looked up again in the product lists by their file
// ids; those that the standard lists do not hold are listed in the custom value notice.
//
// Writing a design that has a file of its own updates that file, so that everything the program
// does not know survives; every other design is written as a new document. A file is always
// replaced whole through a temporary file, so a failed save leaves the last good file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "DateTime.h"
#include "Exceptions.h"
#include "VivuzMuut.h"

namespace korvalinjari {

// The kinds of the comparison structure (UserStructureKind) as the file writes them: 0 a wall of
// tubes, 1 an HZ-M/AZ wall system.
inline constexpr const char* ComparisonKindTexts[2] = {"tube", "hz_az"};

// Results of OpenDesignFile.
inline constexpr int32_t DesignFileRead = 0;
inline constexpr int32_t DesignFileNotFound = -1;
inline constexpr int32_t DesignFileBadVersion = -2;  // not a data file of the program
inline constexpr int32_t DesignFileBadFormat = -3;   // cannot be read

// A design of a file whose own file cannot be updated (it no longer reads as a design
// document); the file was left as it was. The design can still be saved under another name.
KORV_DECLARE_EXCEPTION(EDesignFileNotUpdated, EInOutError);

// One entry of the notice of an opened design file. A custom product or grade that the file
// refers to: the kind of value (an interface text), its name in the file, and whether this
// computer's user lists hold it; `changed` when they hold it under another name (the user
// renamed it since), and then the name is the file's name, " -> " and the name it has now.
// A value of the file that the design does not take as it stands (`replaced`): `valueType`
// names its field as the window does, `name` is the file's text and `used` the value that the
// design takes in its place.
struct TCustomValueInfo {
  std::string valueType;
  std::string name;
  bool canBeFound = false;
  bool changed = false;
  bool replaced = false;
  std::string used = {};
  friend bool operator==(const TCustomValueInfo&, const TCustomValueInfo&) = default;
};
using TCustomValueInfoList = std::vector<TCustomValueInfo>;
// The entry of a replaced value.
TCustomValueInfo ReplacedValue(const std::string& Field, const std::string& FileText,
                               const std::string& Used);
// Whether the notice tells of a change of the design: a replaced value, or a value found under
// another name. The design then opens changed.
bool ChangesTheDesign(const TCustomValueInfoList& list);

// The input fields of a design, to name them in the notice as the window names them: the
// field's tool tip, or its caption, in the interface language, with the wall level (1 upper,
// 2 lower) of a field that each level has; a unit price takes its kind (UnitPricePileMaterial
// ...) and its owner (1 the maker's, 2 the user's).
enum class TDesignField {
  DesignCode,
  CodeOption,
  PlasticMode,
  BucklingMode,
  TargetDate,
  GammaM0,
  GammaM1,
  GammaC,
  GammaS,
  WallType,
  LockType,
  PileSeries,
  FillType,
  Pile,
  PileSteel,
  CustomDiameter,
  CustomWall,
  SheetMaker,
  SheetPile,
  SheetSteel,
  SheetAngle,
  Tube,
  TubeSteel,
  Concrete,
  CreepFactor,
  DeadFactor,
  BarSteel,
  BarCount,
  BarBundle,
  BarSize,
  ConcreteCover,
  InsideCorrosion,
  AirCorrosion,
  SoilCorrosion,
  ComparisonKind,
  ComparisonHzAzSystem,
  ComparisonHzAzGrade,
  ComparisonDiameter,
  ComparisonWall,
  ComparisonSteel,
  ComparisonMaker,
  ComparisonSheetPile,
  ComparisonAngle,
  WallLength,
  PileLength,
  SheetLength,
  LockLength,
  PileCoatMode,
  PileCoatLength,
  SheetCoatMode,
  SheetCoatLength,
  UnitPrice,
  ShearLoad,
  AxialLoad,
  Moment,
  GiveAxialLoad,
  GiveMoment,
};
std::string DesignFieldName(TDesignField Field, int32_t Level = 0, int32_t Owner = 0);
// The ribbon's choices as the ribbon names them: the design code by its name in the code menu
// (the number of a code the menu does not list), the plastic (1) or elastic (2) design, the
// buckling check on (1: "yes") or off.
std::string DesignCodeName(const TNormi& Code);
std::string PlasticModeName(int32_t Mode);
std::string BucklingModeName(int32_t Mode);
// The wall types, lock types, pile series and fills as the ribbon names them, and the kinds of
// the comparison structure (0 tubes, 1 an HZ-M/AZ system) as the pile page does; the number of
// a value they do not name.
std::string WallTypeName(int32_t WallType);
std::string LockTypeName(int32_t LockType);
std::string PileSeriesName(int32_t Series);
std::string FillTypeName(int32_t FillType);
std::string ComparisonKindName(int32_t Kind);
// The name of a product or grade as the notice shows it: "-" for none.
std::string ShownName(const std::string& Name);
// "Yes" or "no" in the interface language (texts 19 and 18).
std::string YesNoName(bool Value);
// A number as a field of the input shows it: with the input's decimals.
std::string FieldText(const TInputLimits& Input, double Value);

// One input of the design in the model, as the notice tells of it: its field, the value as the
// field shows it, and what tells the value from another (the text, or the product's file id).
struct TDesignInputText {
  std::string Field;
  std::string Text;
  std::string Key;
};
// The inputs that the design in the model uses (the fields that its wall, fill and design code
// show), in the order of the pages.
std::vector<TDesignInputText> DesignInputTexts();
// Adds a replaced entry to the list for every input of `after` whose value differs from the one
// of the same field in `before` (the design as it was read, and as the window took it); true
// when there was one.
bool AddChangedInputs(const std::vector<TDesignInputText>& before,
                      const std::vector<TDesignInputText>& after, TCustomValueInfoList& list);

// The fixed date and time format of the design file: "dd.mm.yyyy" and "h:nn:ss".
struct TFormatSettings {
  std::string ShortDateFormat;
  char DateSeparator = '.';
  std::string LongTimeFormat;
  char TimeSeparator = ':';
};
extern TFormatSettings DesignFileFormat;
// The start-up step that makes DesignFileFormat (it holds the fixed format from the start).
void InitDesignFileFormat();
// The day of a date in DesignFileFormat ("05.03.2024").
std::string FormatDesignFileDate(TDateTime value);
// The time of day in DesignFileFormat: the hour without a leading zero ("9:05:07").
std::string FormatDesignFileTime(TDateTime value);
// A date written as day, month and year separated by `separator` (the order of
// DesignFileFormat): one or two digits for the day and the month; a year of one or two digits
// is taken in the hundred years that end 50 years from now; without a year the current one.
// Blanks around the fields are allowed. False for anything else and for a day that does not
// exist.
bool TryParseDesignFileDate(std::string_view text, char separator, TDateTime& date);

// Replaces the design model by the design of the file: DesignFileRead (the model holds the
// file's design and FileNamed is set, DiskFileName and DiskFileDigest tell what was read;
// ModelChanged is set when the design takes a product or grade that the user has renamed since
// the file was saved, or a value in place of one of the file), DesignFileNotFound (no such file:
// the model is as it was), DesignFileBadVersion or DesignFileBadFormat (the model is a new
// design, unnamed). Every failure is logged and shown (ShowDesignFileError; a file above the
// size limit, a bad format, with ShowDesignFileTooLarge). Never raises.
//
// Each value is taken as its input field takes it: a number outside the field's range, or no
// number, is the new design's value, a bar count whose bars do not fit is no bars, and the
// corrosion allowances of a level that would leave the pile too thin a wall are the new design's
// (when these leave it too thin too, the allowances that the pile page puts in their place).
// Every value replaced so is listed, with the custom products and grades of the file: in the
// custom value notice, or, given `Notice`, into it for the caller to show.
int32_t OpenDesignFile(const std::string& FileName, TCustomValueInfoList* Notice = nullptr);
// Shows the message of a failure (1 not found, 2 bad version, 3 bad format; interface texts 6,
// 7 and 8 with the file name) as an error with the button OK, and returns -code.
int32_t ShowDesignFileError(int32_t code, const std::string& FileName);
// Shows that the file is too large to open (interface text 806, with the file name and the
// largest size of a design file) as an error with the button OK, and returns
// DesignFileBadFormat.
int32_t ShowDesignFileTooLarge(const std::string& FileName);
// The message of a save refused because the file would be too large (interface text 807, with
// the file name, the size it would have had and the largest size of a design file).
std::string DesignFileTooLargeToSaveText(const std::string& FileName, std::size_t Size);

// Writes the design model into the file and sets FileNamed (and the model's DiskFileName and
// DiskFileDigest); 0. With FileNamed set, the design's own file (FileName) is updated:
// everything in it that the program does not know stays; when that file is gone a new document
// is written. Without FileNamed a new document is written. Raises EDesignFileNotUpdated when the
// design's own file can no longer be read as a design document (it is left as it was), and
// EInOutError when the file cannot be written (the old file stays); FileNamed is then unchanged.
int32_t SaveDesignFile(const std::string& FileName);

// A digest of the bytes of a design file (SHA-512, in hexadecimal digits). OpenDesignFile and
// SaveDesignFile keep the one of the bytes they read or wrote, with the file's name, in the
// model (DiskFileName, DiskFileDigest).
std::string DesignFileDigest(std::string_view bytes);
// Whether another program has written the file since this program last read or wrote it: the
// file holds a design document of other bytes than those. False for a file that is gone, cannot
// be read or no longer holds a design document (a save then writes it anew, or leaves it and
// says why), and for a file this program has not read or written.
bool DesignFileChangedOnDisk(const std::string& FileName);

// The custom value notice: the program's notice form installs itself here. Without a handler
// (headless runs) a notice shows nothing. Returns the handler it replaces.
using TCustomValueNoticeHandler =
    std::function<void(const TCustomValueInfoList& list, int32_t notificationTextIndex,
                       int32_t noTextIndex, int32_t yesTextIndex, int32_t changedTextIndex)>;
TCustomValueNoticeHandler SetCustomValueNoticeHandler(TCustomValueNoticeHandler handler);
// Shows the list in the notice, with its explanations from interface text 926 on and the
// words of texts 18 ("no"), 19 ("yes") and 1037 ("changed"); nothing for an empty list.
void ShowCustomValueNotice(const TCustomValueInfoList& list);

// Every input of the design model that reading a design file writes, as one value: what the
// reader takes back when a file turns out to be unreadable, and what tests compare.
struct TDesignInputs {
  OneBased<std::string, 1, 5> ProjectTexts;
  TNormi DesignCode;
  int32_t DesignOptions = 0;
  TPartialFactorSet PartialFactorSet;
  OneBased<std::string, 1, 3> TargetTexts;
  TDateTime TargetDate = 0;
  int32_t PlasticMode = 0;
  int32_t BucklingMode = 0;
  int32_t WallType = 0;
  int32_t LockType = 0;
  OneBased<double, 1, 2> SheetAngle;
  int32_t PileSeries = 0;
  int32_t FillType = 0;
  OneBased<TPileRec, 1, 3> PileRecs;
  OneBased<TPileClass*, 1, 2> SelectedPile{};
  OneBased<double, 1, 3> CustomPileSize;
  OneBased<TSheetPileFactory, 1, 2> SheetPileMakers;
  OneBased<TSheetPileRec, 1, 2> SheetPileRecs;
  OneBased<TSheetPileClass*, 1, 2> SelectedSheetPile{};
  TPileRec TubeRec;
  TPileClass* SelectedTube = nullptr;
  OneBased<TTerasRec, 1, 6> SteelRecs;
  TTerasRec BarSteelRec;
  TTerasMaterClass* BarSteelObj = nullptr;
  THarTerRec BarSizeRec;
  int32_t BarCount = 0;
  int32_t BarBundle = 0;
  double ConcreteCover = 0;
  TBetoniRec ConcreteRec;
  double CreepFactor = 0;
  double DeadFactor = 0;
  TCorrosionAllowances CorrosionAllowances;
  TUnitPriceSet UnitPriceSet;
  TWallMassInputs WallMassInputs;
  uint8_t UserStructureKind = 0;
  std::string HzAzWallKey;
  std::string HzAzSteelGrade;
  TByLevel<TLevelLoad> LevelLoads;
  bool FileNamed = false;
  friend bool operator==(const TDesignInputs&, const TDesignInputs&) = default;
};
TDesignInputs CaptureDesignInputs();
void RestoreDesignInputs(const TDesignInputs& inputs);

}  // namespace korvalinjari

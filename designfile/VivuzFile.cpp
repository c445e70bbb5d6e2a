// The parts of the design file that the reader and the writer share: the date and time format,
// the error messages, the custom value notice and the inputs of the model as one value.
#include "VivuzFile.h"

#include <cstdio>
#include <utility>

#include "ErrorUni.h"
#include "KaytMuut.h"
#include "KnownFolders.h"
#include "Sha512.h"
#include "VivuzXmlObj.h"

namespace korvalinjari {

TFormatSettings DesignFileFormat{"dd.mm.yyyy", '.', "h:nn:ss", ':'};

namespace {

TCustomValueNoticeHandler& NoticeHandler() {
  static TCustomValueNoticeHandler handler;
  return handler;
}

// Interface texts of the notice.
constexpr int32_t TextNotification = 926;
constexpr int32_t TextNo = 18;
constexpr int32_t TextYes = 19;
constexpr int32_t TextChanged = 1037;
// Interface texts of the messages of OpenDesignFile, by code 1 to 3.
constexpr int32_t TextFileNotFound = 6;
// A file too large to open, a design too large to save.
constexpr int32_t TextTooLargeToOpen = 806;
constexpr int32_t TextTooLargeToSave = 807;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// A field of digits with blanks around it: its value and the number of digits.
bool ParseDateField(std::string_view field, int& value, std::size_t& digits) {
  while (!field.empty() && IsBlank(field.front()))
    field.remove_prefix(1);
  while (!field.empty() && IsBlank(field.back()))
    field.remove_suffix(1);
  if (field.empty() || field.size() > 4) return false;
  value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  digits = field.size();
  return true;
}

// Copies every input that reading a design file writes, from one side to the other (the design
// model and TDesignInputs have the same names).
template <class TTo, class TFrom>
void CopyInputs(TTo& to, const TFrom& from) {
  to.ProjectTexts = from.ProjectTexts;
  to.DesignCode = from.DesignCode;
  to.DesignOptions = from.DesignOptions;
  to.PartialFactorSet = from.PartialFactorSet;
  to.TargetTexts = from.TargetTexts;
  to.TargetDate = from.TargetDate;
  to.PlasticMode = from.PlasticMode;
  to.BucklingMode = from.BucklingMode;
  to.WallType = from.WallType;
  to.LockType = from.LockType;
  to.SheetAngle = from.SheetAngle;
  to.PileSeries = from.PileSeries;
  to.FillType = from.FillType;
  to.PileRecs = from.PileRecs;
  to.SelectedPile = from.SelectedPile;
  to.CustomPileSize = from.CustomPileSize;
  to.SheetPileMakers = from.SheetPileMakers;
  to.SheetPileRecs = from.SheetPileRecs;
  to.SelectedSheetPile = from.SelectedSheetPile;
  to.TubeRec = from.TubeRec;
  to.SelectedTube = from.SelectedTube;
  to.SteelRecs = from.SteelRecs;
  to.BarSteelRec = from.BarSteelRec;
  to.BarSteelObj = from.BarSteelObj;
  to.BarSizeRec = from.BarSizeRec;
  to.BarCount = from.BarCount;
  to.BarBundle = from.BarBundle;
  to.ConcreteCover = from.ConcreteCover;
  to.ConcreteRec = from.ConcreteRec;
  to.CreepFactor = from.CreepFactor;
  to.DeadFactor = from.DeadFactor;
  to.CorrosionAllowances = from.CorrosionAllowances;
  to.UnitPriceSet = from.UnitPriceSet;
  to.WallMassInputs = from.WallMassInputs;
  to.UserStructureKind = from.UserStructureKind;
  to.HzAzWallKey = from.HzAzWallKey;
  to.HzAzSteelGrade = from.HzAzSteelGrade;
  to.LevelLoads = from.LevelLoads;
  to.FileNamed = from.FileNamed;
}

}  // namespace

void InitDesignFileFormat() {
  DesignFileFormat = TFormatSettings{"dd.mm.yyyy", '.', "h:nn:ss", ':'};
}

std::string FormatDesignFileDate(TDateTime value) {
  int year, month, day;
  DecodeDate(value, year, month, day);
  char text[32];
  std::snprintf(text, sizeof text, "%02d%c%02d%c%04d", day, DesignFileFormat.DateSeparator, month,
                DesignFileFormat.DateSeparator, year);
  return text;
}

std::string FormatDesignFileTime(TDateTime value) {
  int hour, minute, second, msec;
  DecodeTime(value, hour, minute, second, msec);
  char text[32];
  std::snprintf(text, sizeof text, "%d%c%02d%c%02d", hour, DesignFileFormat.TimeSeparator, minute,
                DesignFileFormat.TimeSeparator, second);
  return text;
}

bool TryParseDesignFileDate(std::string_view text, char separator, TDateTime& date) {
  int fields[3] = {0, 0, 0};
  std::size_t digits[3] = {0, 0, 0};
  int count = 0;
  for (;;) {
    const std::size_t at = text.find(separator);
    if (count == 3 || !ParseDateField(text.substr(0, at), fields[count], digits[count]))
      return false;
    ++count;
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + 1);
  }
  if (count < 2) return false;
  int currentYear, month, day;
  DecodeDate(Now(), currentYear, month, day);
  int year = currentYear;
  if (count == 3) {
    year = fields[2];
    if (digits[2] <= 2) {
      // The hundred years that end 50 years from now.
      const int start = currentYear - 50;
      year += start / 100 * 100;
      if (year < start) year += 100;
    }
  }
  return TryEncodeDate(year, fields[1], fields[0], date);
}

int32_t ShowDesignFileError(int32_t code, const std::string& FileName) {
  const int32_t text = TextFileNotFound + code - 1;
  ShowAppMessage(FormatMessageText(UIText(text), {FileName}), mtError, Btn(mbOK), 0);
  return -code;
}

int32_t ShowDesignFileTooLarge(const std::string& FileName) {
  ShowAppMessage(
      FormatMessageText(UIText(TextTooLargeToOpen),
                        {FileName, std::to_string(TSelvikMemberXMLDocument::MaxFileSize)}),
      mtError, Btn(mbOK), 0);
  return DesignFileBadFormat;
}

std::string DesignFileTooLargeToSaveText(const std::string& FileName, std::size_t Size) {
  return FormatMessageText(UIText(TextTooLargeToSave),
                           {FileName, std::to_string(Size),
                            std::to_string(TSelvikMemberXMLDocument::MaxFileSize)});
}

std::string DesignFileDigest(std::string_view bytes) {
  return Sha512Hex(bytes);
}

bool DesignFileChangedOnDisk(const std::string& FileName) {
  const TDesignModel& m = DesignModel;
  if (m.DiskFileDigest.empty() || m.DiskFileName != FileName || !FileExists(FileName))
    return false;
  try {
    const std::string bytes = ReadDocumentFile(FileName);
    if (DesignFileDigest(bytes) == m.DiskFileDigest) return false;
    // Only a design document can be replaced by a save: another content is left by the save,
    // which says so.
    LoadSelvikMemberXMLText(bytes, FileName);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

TCustomValueNoticeHandler SetCustomValueNoticeHandler(TCustomValueNoticeHandler handler) {
  return std::exchange(NoticeHandler(), std::move(handler));
}

void ShowCustomValueNotice(const TCustomValueInfoList& list) {
  if (list.empty()) return;
  if (const auto& handler = NoticeHandler())
    handler(list, TextNotification, TextNo, TextYes, TextChanged);
}

TDesignInputs CaptureDesignInputs() {
  TDesignInputs inputs;
  CopyInputs(inputs, DesignModel);
  return inputs;
}

void RestoreDesignInputs(const TDesignInputs& inputs) {
  CopyInputs(DesignModel, inputs);
}

}  // namespace korvalinjari

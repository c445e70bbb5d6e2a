/*
 * Builds the interface and report text lists from built-in Finnish blocks, overlays them with
 * language files, and keeps the drawing colours' shown names in step. Texts are addressed by
 * position, so the blocks must be appended in a fixed order, and each start is checked as it is
 * added. The starts are kept in the base variables, which the colour functions use to find their
 * names. The defaults have to exist before a language file is read, because their count is passed
 * to the reader, and they are rebuilt when reading fails.
 */
#include "VivuzText.h"

#include <string>
#include <string_view>
#include <vector>

#include "Checked.h"
#include "ErrorUniTexts.h"
#include "Exceptions.h"
#include "FrAbortTexts.h"
#include "FrBetoniTexts.h"
#include "FrHarTerTexts.h"
#include "FrMatEd1Texts.h"
#include "FrPrintFrameTexts.h"
#include "FrRegistTavoTexts.h"
#include "FrTerasTexts.h"
#include "MarginsTexts.h"
#include "PileListDlgTexts.h"
#include "PonttiEditDlgTexts.h"
#include "PrintPreTexts.h"
#include "ProfLuetteloDlgTexts.h"
#include "UPrintTexts.h"
#include "VivuzTextData.h"

namespace korvalinjari {

// The counts and bases outlive FreeLanguageTexts; a count of 0 or a base of -1 means that the list
// has not been completely built yet.
int32_t UIStringsCount = 0;
int32_t PrintStringsCount = 0;
int32_t ColorTextBase = -1;
int32_t PrinterTextBase = -1;
int32_t ProfileEditorTextBase = -1;
int32_t PileEditorTextBase = -1;
int32_t SheetPileEditorTextBase = -1;
int32_t ConcreteEditorTextBase = -1;
int32_t SteelEditorTextBase = -1;
int32_t BarEditorTextBase = -1;
std::unique_ptr<TObjColors> DrawingColors;

namespace {

// The list sizes that every translation relies on.
constexpr int32_t kUIStringsTotal = 1065;
constexpr int32_t kPrintStringsTotal = 131;

// A block that does not start where the numbering expects it would shift every later text.
int32_t ExpectStart(int32_t start, int32_t expected, std::string_view block) {
  // A block of the wrong size is noticed at the block after it: with 91 profile editor texts from
  // 520, the update check would start at 611 instead of 610 and be the one named in the error.
  if (start != expected)
    throw EAssertionFailed("Text block \"" + std::string(block) + "\" starts at " +
                           std::to_string(start) + " instead of " + std::to_string(expected));
  return start;
}

// Adds the names in the order of DefaultDrawingColors, so a colour's text number is ColorTextBase
// plus its position there.
int32_t AppendColorNames(TTextList& list) {
  const auto start = CheckedCast<int32_t>(list.size());
  for (const TDrawingColorDef& color : DefaultDrawingColors())
    list.emplace_back(color.Name);
  return start;
}

// The two report texts that state for which piles the design holds, in the report language.
struct TDisclaimer {
  const char* First;
  const char* Second;
};

// Any language other than Finnish and Swedish gets the English wording.
TDisclaimer DisclaimerFor(TLanguageFlag lanq) {
  switch (lanq) {
    case LanqFinnish:
      return {"Mitoitus pätee ainoastaan", "Tavo:n CE-merkityille teräspaaluille"};
    case LanqSwedish:
      return {"Beräkningar är endast giltiga", "för Tavos CE-märkta stålrörspålar"};
    default:
      return {"Calculations are only valid for", "Tavo CE-marked steel piles"};
  }
}

}  // namespace

// The texts come before the colours because SetDefaultColors takes the shown names from the list
// at ColorTextBase.
void InitLanguageTexts() {
  ScanLanguageFiles(ProgramFolder, LanguageFileBase, true);
  UIStrings = std::make_unique<TTextList>();
  SetDefaultTexts();
  PrintStrings = std::make_unique<TTextList>();
  SetDefaultPrintTexts();
  DrawingColors = std::make_unique<TObjColors>();
  SetDefaultColors();
}

// Serves both the first build and the fallback after a failed read, so it clears the list and
// starts again from 0. If a block is misplaced, the exception leaves the list partly filled.
void SetDefaultTexts() {
  if (!UIStrings) UIStrings = std::make_unique<TTextList>();
  TTextList& list = *UIStrings;
  list.clear();
  list.reserve(kUIStringsTotal);

  AppendTextRowsAt(list, BuiltInUITexts0());
  ExpectStart(AddCommonButtonTexts(list), 80, "common buttons");
  AppendTextRowsAt(list, BuiltInUITexts100());
  ExpectStart(AddPrintFrameTexts(list), 460, "print frame");  // the margin dialog's follow
  // The margin texts are appended within the print frame call, so their start is checked through
  // the variable that AddMarginTexts sets.
  ExpectStart(MarginTextsStart, 483, "margin dialog");
  AppendTextRowsAt(list, BuiltInUITexts500());
  ProfileEditorTextBase = ExpectStart(AddProfileEditorTexts(list), 520, "profile editor");
  ExpectStart(AddUpdateTexts(list), 610, "update check");
  PileEditorTextBase = ExpectStart(AddPileListDlgTexts(list), 660, "pile editor");
  SheetPileEditorTextBase = ExpectStart(AddPonttiEditDlgTexts(list), 715, "sheet-pile editor");
  // The common editor texts (775) come first, then the design-code filter page's (802).
  ExpectStart(AddNormMatEditTexts(list), 775, "material editor");
  ConcreteEditorTextBase = ExpectStart(AddBetoniDlgTexts(list), 822, "concrete editor");
  SteelEditorTextBase = ExpectStart(AddTerasDlgTexts(list), 835, "steel editor");
  BarEditorTextBase = ExpectStart(AddHarjaTerDlgTexts(list), 859, "bar editor");
  ExpectStart(AddAbortDlgTexts(list), 880, "abort dialog");
  ExpectStart(AddPreviewTexts(list), 889, "preview");
  ExpectStart(AddEntryErrorTexts(list), 901, "entry-field errors");
  ColorTextBase = ExpectStart(AppendColorNames(list), 909, "colour names");
  AppendTextRowsAt(list, BuiltInUITexts924());

  // The end is checked like a block start, which also catches a wrong size in the last block.
  UIStringsCount = ExpectStart(CheckedCast<int32_t>(list.size()), kUIStringsTotal, "end");
}

// Fills the report list in the same way: the built-in texts take 0 to 127 and the printer's three
// words 128 to 130.
void SetDefaultPrintTexts() {
  if (!PrintStrings) PrintStrings = std::make_unique<TTextList>();
  TTextList& list = *PrintStrings;
  list.clear();
  list.reserve(kPrintStringsTotal);

  AppendTextRowsAt(list, BuiltInPrintTexts());
  PrinterTextBase = ExpectStart(AddPrinterTexts(list), 128, "report printer");

  PrintStringsCount = ExpectStart(CheckedCast<int32_t>(list.size()), kPrintStringsTotal, "end");
}

void SetDefaultColors() {
  if (!DrawingColors) DrawingColors = std::make_unique<TObjColors>();
  DrawingColors->Clear();
  int32_t position = 0;
  for (const TDrawingColorDef& color : DefaultDrawingColors()) {
    // The shown name is the list's text when the list is built, so that a loaded language
    // keeps its names; before that the built-in name.
    const int32_t index = ColorTextBase + position;
    // ColorTextBase is tested before the index is used, since a base of -1 would turn the first
    // index into a huge unsigned number.
    const bool fromList =
        UIStrings && ColorTextBase >= 0 && static_cast<std::size_t>(index) < UIStrings->size();
    DrawingColors->AddColor(
        fromList ? (*UIStrings)[static_cast<std::size_t>(index)] : std::string(color.Name),
        std::string(color.IniKey), RgbColor(color.Red, color.Green, color.Blue), 0);
    ++position;
  }
}

TColor DrawingColor(int32_t index) {
  return DrawingColors ? DrawingColors->GetColor(index) : clBlack;
}

// Renames the colours from the current list and leaves their values alone. With a base of 909 and
// 15 colours, say, the list must hold at least 924 texts, else ERangeError is thrown before any
// name changes.
void UpdateColorCaptions() {
  if (!DrawingColors) return;
  if (!UIStrings || ColorTextBase < 0 ||
      static_cast<std::size_t>(ColorTextBase) + static_cast<std::size_t>(DrawingColors->Count()) >
          UIStrings->size())
    throw ERangeError("The text list holds no colour names");
  for (int32_t i = 0; i < DrawingColors->Count(); ++i)
    DrawingColors->SetString(i, (*UIStrings)[static_cast<std::size_t>(ColorTextBase + i)]);
}

// Returns the names in the asked language without touching the running lists. The built-in Finnish
// names are the starting point and remain the answer when the language file can't be read.
std::vector<std::string> ColorNamesOf(TLanguageFlag Lanq) {
  std::vector<std::string> names;
  for (const TDrawingColorDef& color : DefaultDrawingColors())
    names.emplace_back(color.Name);
  // Replaces the names together or not at all: a list too short to hold the whole colour block is
  // ignored.
  const auto take = [&](const TTextList& list) {
    if (ColorTextBase < 0 || list.size() < static_cast<std::size_t>(ColorTextBase) + names.size())
      return;
    for (std::size_t i = 0; i < names.size(); ++i)
      names[i] = list[static_cast<std::size_t>(ColorTextBase) + i];
  };
  if (Lanq == LanqFinnish) return names;
  // The running list is used only when its size is exactly the expected count; otherwise the names
  // are read from the file.
  if (Lanq == InterfaceLanq && UIStrings &&
      UIStrings->size() == static_cast<std::size_t>(UIStringsCount)) {
    take(*UIStrings);
    return names;
  }
  TTextList file;
  const std::string name = std::string(LanguageFileBase) + ".T" + LanguageFileCode(Lanq);
  if (ReadLanguageFile(file, name, LanguageFileRevision, UIStringsCount, true, false) == 0)
    take(file);
  return names;
}

// The reader works directly on UIStrings, so a failed read is answered by rebuilding the whole
// list in Finnish. The colour captions are refreshed last, to follow whichever texts won.
void LoadLanguageTexts(bool ShowMessage) {
  if (!UIStrings || UIStringsCount == 0) SetDefaultTexts();
  const int result = ReadUILanguageFile(*UIStrings, LanguageFileBase, LanguageFileRevision,
                                        UIStringsCount, ShowMessage);
  if (result != 0) SetDefaultTexts();
  UpdateColorCaptions();
}

void LoadPrintTexts() {
  if (!PrintStrings || PrintStringsCount == 0) SetDefaultPrintTexts();
  const int result = ReadPrintLanguageFile(*PrintStrings, LanguageFileBase, LanguageFileRevision,
                                           PrintStringsCount, true);
  if (result != 0) SetDefaultPrintTexts();
  // Set after the fallback too, so texts 5 and 6 follow the printer language even when the rest of
  // the list is the built-in Finnish.
  const TDisclaimer disclaimer = DisclaimerFor(PrinterLanq);
  (*PrintStrings)[5] = disclaimer.First;
  (*PrintStrings)[6] = disclaimer.Second;
}

// A later LoadLanguageTexts or LoadPrintTexts builds its list anew because it finds the pointer
// empty; the colours are not recreated by either.
void FreeLanguageTexts() {
  UIStrings.reset();
  PrintStrings.reset();
  DrawingColors.reset();
}

}  // namespace korvalinjari

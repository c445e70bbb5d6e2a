// foundation/texts: the program's texts, on foundation/core only. The text table of a unit's
// block (TextTable), the numbered text lists of the interface and of the report with their
// language files (VivuzText, its built-in Finnish texts VivuzTextData), and every unit's block of
// texts (the *Texts units, one per form or printed part that shows them). The forms and the
// report that show these texts sit in the rooms and folders above.
//
// The numbered text lists of the program: UIStrings for the user interface and PrintStrings for
// the printed report, built at start-up from the built-in Finnish texts by appending every
// unit's block in a fixed order, so that a text's number is its position. A language file with
// exactly as many lines replaces a list as a whole; anything else leaves the Finnish texts in
// force. The same unit keeps the named drawing colours, whose shown names are list texts too.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ColorList.h"
#include "KaytMuut.h"

namespace korvalinjari {

// Number of texts once the built-in texts are built: the line count a language file must have
// (1,065 for the user interface, 131 for the report); 0 before.
extern int32_t UIStringsCount;
extern int32_t PrintStringsCount;

// Start indexes of blocks, stored as the blocks are appended; -1 before.
extern int32_t ColorTextBase;            // colour names in UIStrings (909)
extern int32_t PrinterTextBase;          // the report printer's words in PrintStrings (128)
extern int32_t ProfileEditorTextBase;    // profile catalogue editor (520)
extern int32_t PileEditorTextBase;       // pile list editor (660)
extern int32_t SheetPileEditorTextBase;  // sheet-pile editor (715)
extern int32_t ConcreteEditorTextBase;   // concrete editor (822)
extern int32_t SteelEditorTextBase;      // steel-grade editor (835)
extern int32_t BarEditorTextBase;        // bar size editor (859)

// The named drawing colours; none until InitLanguageTexts.
extern std::unique_ptr<TObjColors> DrawingColors;

// Positions in DrawingColors of the colours the drawings of the results read.
inline constexpr int32_t PileTubeColor = 2;
inline constexpr int32_t SteelBarColor = 3;
inline constexpr int32_t TieOutlineeColor = 4;
inline constexpr int32_t ConcreteColor = 5;
inline constexpr int32_t WallCapasity1Color = 8;
inline constexpr int32_t WallCapasity2Color = 9;
inline constexpr int32_t SoilColor = 14;

// The drawing colour at a position of DrawingColors; black outside the list and while the list
// does not exist.
TColor DrawingColor(int32_t index);

// Base name of the language files and the revision text of their first line.
inline constexpr const char* LanguageFileBase = "Korvalinjari";
inline constexpr const char* LanguageFileRevision = "Kielitiedosto Korvalinjari Rev";

// At start-up: scans the language files of the program folder, creates both text lists with
// their built-in texts and the drawing colours with their defaults.
void InitLanguageTexts();
// Rebuilds UIStrings from the built-in texts and every unit's block, stores the block starts
// and sets UIStringsCount. A block of the wrong size raises EAssertionFailed, since every
// later number would shift.
void SetDefaultTexts();
// Rebuilds PrintStrings: the report texts, then the report printer's block.
void SetDefaultPrintTexts();
// Refills DrawingColors with the fifteen default colours.
void SetDefaultColors();
// Names every colour after its text in UIStrings (ColorTextBase + position).
void UpdateColorCaptions();
// The shown names of the drawing colours, in list order, in an interface language: those of the
// list in force when it is that language's, else of the language's file; the built-in names
// for Finnish and for a language whose file is missing or of the wrong length.
std::vector<std::string> ColorNamesOf(TLanguageFlag Lanq);
// Reads the interface language file of InterfaceLanq; on any failure (and for Finnish) the
// built-in texts are rebuilt. The colour names follow the list in force. A file of the wrong
// length is reported unless ShowMessage is false.
void LoadLanguageTexts(bool ShowMessage = true);
// Reads the report language file of PrinterLanq, rebuilding the built-in texts on any failure,
// then sets the disclaimer (report texts 5 and 6) in the report language.
void LoadPrintTexts();
// Frees both text lists and the drawing colours.
void FreeLanguageTexts();

}  // namespace korvalinjari

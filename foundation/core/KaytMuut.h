// The program's folder globals (with the work folder and the placement of the design files'
// dialogs), its language settings and everything that depends on them (language flags,
// character sets, language text files, help-file names, the common button texts), the small
// types of the report printer, and the conversions between numbers, truth values and rectangles
// and their texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "NumberText.h"

#include "GraphicsTypes.h"

namespace korvalinjari {

class TIniFile;

// ---- Folders --------------------------------------------------------------------------------
// Set when the program starts, before any form exists.

// Folder of the executable, with a trailing "/".
extern std::string ProgramFolder;
// The executable's file name without extension.
extern std::string ProgramName;
// The maker's folder inside the documents folder: empty until start-up sets "Tavo".
extern std::string MakerFolderName;
// Kind of base folder of the data folder (GetBaseFolder): 0 until start-up sets 2.
extern int32_t DataFolderKind;
// The program's file version ("1.0.0"), or "VerEr" when it cannot be read; empty until the
// start-up reads it.
extern std::string ProgramVersion;

// ---- The design files' dialogs --------------------------------------------------------------
// Read from the INI file with the main window's settings and written back at exit.

// The work folder where the open and save dialogs of design files start.
extern std::string WorkDir;
// The placement of the open and save dialogs of design files.
extern TRect DirectoryFormRect;
extern int32_t DirSplitterPos;

// ---- Languages ------------------------------------------------------------------------------

// One bit per language; a set of languages is a mask of these bits.
using TLanguageFlag = uint32_t;
inline constexpr TLanguageFlag LanqFinnish = 1;
inline constexpr TLanguageFlag LanqSwedish = 2;
inline constexpr TLanguageFlag LanqEnglish = 4;
inline constexpr TLanguageFlag LanqGerman = 8;
inline constexpr TLanguageFlag LanqNorwegian = 16;
inline constexpr TLanguageFlag LanqPolish = 32;
inline constexpr TLanguageFlag LanqCzech = 64;
inline constexpr TLanguageFlag LanqSlovak = 128;
inline constexpr TLanguageFlag LanqHungarian = 256;
inline constexpr TLanguageFlag LanqSpanish = 512;
inline constexpr TLanguageFlag LanqItalian = 1024;
inline constexpr TLanguageFlag LanqRussian = 2048;
inline constexpr TLanguageFlag LanqDutch = 4096;
inline constexpr TLanguageFlag LanqRomanian = 8192;
inline constexpr TLanguageFlag LanqFrench = 16384;
inline constexpr TLanguageFlag LanqBulgarian = 32768;
inline constexpr TLanguageFlag LanqSlovenian = 65536;
inline constexpr int LanguageCount = 17;
inline constexpr uint32_t AllLanguagesMask = 0x1FFFF;

// Font character sets.
using TFontCharset = uint8_t;
inline constexpr TFontCharset CharSetAnsi = 0;
inline constexpr TFontCharset CharSetDefault = 1;
inline constexpr TFontCharset CharSetRussian = 204;

// Language of the user interface and of the printed report (the settings set them).
extern TLanguageFlag InterfaceLanq;
extern TLanguageFlag PrinterLanq;
// 0: character set by language; 1: the default character set; other: keep the font's own.
extern uint16_t InterfaceCharSet;
extern uint16_t PrinterCharSet;
// Beeps of the message dialog (True by default).
extern bool SoundOn;
// Hints are echoed on the main window's hint panel (True by default).
extern bool ShowHintBar;
// The automatic update check: the magnitude is the period (1 daily, 2 weekly, 3 monthly), a
// value above 0 switches it on. 0 until the settings are read.
extern int32_t UpdateMode;
// Font size of the settings dialog, 8 or 10 (10 by default).
extern int32_t InterfaceFontSize;
// The user's language as a Windows language id (1035 Finnish ...), read at start.
extern uint16_t UserLanguage;
// Font of the program's own dialogs.
extern std::string DialogFontName;
extern int32_t DialogFontSize;
// Languages for which a user-interface or a report language file exists (Finnish always).
extern uint32_t UILanguageMask;
extern uint32_t PrintLanguageMask;

// A numbered text list: a text's number is its position.
using TTextList = std::vector<std::string>;
// The text lists of the user interface and of the report: none until built at start-up.
extern std::unique_ptr<TTextList> UIStrings;
extern std::unique_ptr<TTextList> PrintStrings;
// The interface text of a number in the current language; an empty text while the list is not
// built and for a number outside it.
std::string UIText(int32_t number);
// Index of the common button texts in their list, -1 until they are appended.
extern int32_t CommonTextStart;

// Two-letter code of a language's files ("FI", "SW", "EN" ...); empty for other values.
std::string LanguageFileCode(TLanguageFlag lanq);
// Suffix of a language's help file ("_FIN", "_SWE" ...); empty for other values.
std::string LanguageHelpSuffix(TLanguageFlag lanq);
// The flag of a file code (exact case), 0 when none.
TLanguageFlag LanguageFromFileCode(std::string_view code);
// Windows code page of a language's files: 1250 Central European, 1251 Cyrillic, else 1252.
int LanguageCodePage(TLanguageFlag lanq);
// Font character set of a language: 204 for Russian, 0 for the other 16, 1 for other values.
TFontCharset GetLanguageCharset(TLanguageFlag lanq);
// The character set a font should use under InterfaceCharSet / PrinterCharSet.
TFontCharset GetUICharset(TLanguageFlag lanq, TFontCharset fontCharset);
TFontCharset GetPrintCharset(TLanguageFlag lanq, TFontCharset fontCharset);

// Reads the language file ProgramFolder + fileName into `list`: line 1 becomes text 0, every
// further line the next text. Everything from a BEL character up to and including the next one
// is skipped (the whole rest of the file without a second BEL). Line ends may be CR LF or LF; a
// last line without a line break counts as a line, a tail of only an end-of-file mark (Ctrl-Z)
// and blanks after the last line break does not. The file is decoded from the code page of the
// language named by the last two letters of its extension (".TRU": Russian, 1251), or as UTF-8
// when it begins with a byte-order mark and is valid UTF-8.
// Result 0 when the list then has exactly `expectedLines` texts, -3 when not (with
// `showMessage` an error box with OK and the asterisk beep names the file, in the user's
// language), -1 when the file cannot be opened (the list untouched): without a word when it is
// not there; when it is there (a folder, a file larger than kLanguageFileReadLimit, a pipe, one
// the user may not read, one still held by another process) a Warning log line and, with
// `showMessage`, the same error box say why. A file held by another process is tried 51 times,
// a second apart, while the user interface keeps running. `revision` is not compared.
int ReadLanguageFile(TTextList& list, const std::string& fileName, const std::string& revision,
                     int32_t expectedLines, bool interfaceFile, bool showMessage);
// Reads base + ".T" + code of InterfaceLanq (".P" + code of PrinterLanq); 1 for Finnish,
// without reading anything.
int ReadUILanguageFile(TTextList& list, const std::string& base, const std::string& revision,
                       int32_t expectedLines, bool showMessage);
int ReadPrintLanguageFile(TTextList& list, const std::string& base, const std::string& revision,
                          int32_t expectedLines, bool showMessage);
// Sets UILanguageMask and PrintLanguageMask from the files present in `folder` (starting from all
// languages when `startFromAll`); Finnish is never cleared.
void ScanLanguageFiles(const std::string& folder, const std::string& base, bool startFromAll);
// The help file of InterfaceLanq in the program folder: base + suffix + ".HLP" (kind 0) or ".CHM"
// (kind 1), result 0; else the English one with -1; else the Finnish path with -2.
std::string GetHelpFileName(const std::string& base, int kind, int& result);

// Appends the twenty common button texts (caption, then "short hint|long hint") and returns the
// index of the first, which CommonTextStart keeps.
int32_t AddCommonButtonTexts(TTextList& list);
// Gives a button its caption list[CommonTextStart + offset] and its hint from the next entry;
// nothing when the texts have not been appended or there is no list.
using TButtonTextSetter = std::function<void(const std::string& caption, const std::string& hint)>;
void SetCommonButtonTexts(const TButtonTextSetter& setButton, const TTextList* list,
                          int32_t offset);

// The language state of a form or frame that takes its texts from a text list. The form calls
// SetFormStrings with its block, and in its VaihdaKieli runs ChangeLanguage with a routine that
// sets the font's character set and the captions and hints from Text(offset).
class TFormTexts {
 public:
  // A negative start is ignored.
  void SetFormStrings(int32_t strBegin, const TTextList* strings);
  // -1 without a list or start (nothing changes), 0 when the texts already are in
  // InterfaceLanq, 1 after `apply` has run and FFormLanq has become InterfaceLanq.
  int ChangeLanguage(const std::function<void(const TFormTexts&)>& apply);
  // list[start + offset]; ERangeError outside the list.
  const std::string& Text(int32_t offset) const;
  // The character set for the form's font: GetUICharset of InterfaceLanq.
  TFontCharset CharSet(TFontCharset fontCharset) const;

  TLanguageFlag FFormLanq = LanqFinnish;  // the language the texts were last set to
  const TTextList* FFormStrings = nullptr;
  int32_t FFormStrBegin = -1;
};

// For tests: how a language file is read (0 and its bytes, or an errno value) and how the
// program waits between attempts while another process holds the file. Empty members restore
// the real file system and WaitPumping.
struct TLanguageFileAccess {
  std::function<int(const std::string& path, std::string& bytes)> Read;
  std::function<void(uint32_t ms)> Wait;
};
void SetLanguageFileAccessForTests(TLanguageFileAccess access);

// ---- Report printer types -------------------------------------------------------------------

// Page margins in whole millimetres.
struct TMarginRec {
  uint16_t FTopMargin = 0;
  uint16_t FBottomMargin = 0;
  uint16_t FLeftMargin = 0;
  uint16_t FRightMargin = 0;
  friend bool operator==(const TMarginRec&, const TMarginRec&) = default;
};

// Unit of lengths shown on the drawing surface.
enum TLengthUnit { lu_Mm, lu_Cm, lu_Dm, lu_M };

// ---- Conversions ----------------------------------------------------------------------------
// Texts of numbers use the point as decimal separator whatever the locale. None of these shows
// a message; bad input falls back to a default.

// The value in the fixed format with `digits` decimals after rounding it to `precision`
// significant digits; a value that then needs more than `precision` digits before the point is
// written in exponent notation with precision - 1 decimals ("1.2346E+05"). No leading blank.
std::string FloatToStrFixed(double x, int precision, int digits);
// The value in exponent notation: a blank (or "-"), one digit, a point, n decimals (at least
// one), "E", the exponent's sign and its digits: four with keepLong ("1.23E+0003"), else the
// last two ("1.23E+03"; three for an exponent of 100 or more, so that the value stays right).
std::string FloatToExpText(int n, bool keepLong, double x);
// The k-th field (from 1) of a text split at `delimiter`, as an integer, or the default when the
// field is no integer.
int32_t GetDelimitedInt(std::string_view text, char delimiter, int32_t defaultValue, int k);
// The same text but for the case of the ASCII letters (other characters must be equal).
bool SameAsciiText(std::string_view a, std::string_view b);
// True for "true" and "yes" in any case.
bool TextToBool(std::string_view text);
std::string BoolToText(bool value);
// The number the whole text spells (blanks around it allowed, exponent allowed).
bool TryTextToFloat(std::string_view text, double& value);
double TextToFloatOr0(std::string_view text);
// The 32-bit integer the whole text spells (decimal, or hexadecimal after "$" or "0x").
bool TryTextToInt(std::string_view text, int32_t& value);
int32_t TextToIntOr(std::string_view text, int32_t defaultValue);

// The screens: for each monitor the area a window may take (without panels and docks), the
// primary screen first. The user interface installs the real ones; until then there is one
// screen 0, 0, 1920, 1080. Returns the provider it replaces; an empty one restores the default.
using TScreenRectsProvider = std::function<std::vector<TRect>()>;
TScreenRectsProvider SetScreenRectsProvider(TScreenRectsProvider provider);
std::vector<TRect> ScreenRects();  // never empty; screens without area are left out
// The desktop of all monitors: the rectangle around every screen.
TRect DesktopRect();

// Keeps a stored window rectangle usable: one that lies (nearly) off the desktop first goes to a
// tenth of the desktop's size from the origin; then it is made no larger than the screen it
// lands on (the one it overlaps most, else the nearest) and moved inside that screen's area.
TRect ClampRectToDesktop(const TRect& r);
// "left,top,right,bottom" (defaults 1, 1, 500, 300), kept visible.
TRect TextToRect(std::string_view text);
// A stored window rectangle, "left,top,right,bottom", kept to the screens as TextToRect keeps
// it. False, with `why` for the log, when the window cannot use it: it is not four whole
// numbers (an entry cut short), it has no area, or what is kept of it on the screen is smaller
// than the window's least size (minWidth x minHeight, or the screen where that is smaller).
bool StoredWindowRect(std::string_view text, int32_t minWidth, int32_t minHeight, TRect& rect,
                      std::string& why);
// "left,top,right,bottom"; with `pull` the edges are first pulled onto the desktop.
std::string RectToText(const TRect& r, bool pull);

// Writes the value with n decimals; false when the INI file could not be written.
bool IniWriteFloat(TIniFile& ini, const std::string& section, const std::string& key, int n,
                   double value);
// The value read back, or the default when the key is missing or holds no number.
double IniReadFloat(const TIniFile& ini, const std::string& section, const std::string& key, int n,
                    double defaultValue);

// Stored settings read within their limits. A missing key gives the default without a word; a
// value that does not read, or lies outside lo to hi, gives the default and one Warning line in
// the log: "[Section] Key=text is not a value from lo to hi; default is used" (the numbers of a
// float with n decimals).
int32_t IniReadIntegerWithin(const TIniFile& ini, const std::string& section,
                             const std::string& key, int32_t defaultValue, int32_t lo, int32_t hi);
double IniReadFloatWithin(const TIniFile& ini, const std::string& section, const std::string& key,
                          int n, double defaultValue, double lo, double hi);
// A text as a log line shows it: whole up to maxBytes bytes, else cut there (before a
// character, never inside one) and followed by "... (<size> bytes)".
inline constexpr std::size_t kLogTextBytes = 80;
std::string CutForLog(const std::string& text, std::size_t maxBytes = kLogTextBytes);
// The Warning line of a stored setting replaced by its default: "[Section] Key=text is
// <what>; <default> is used", each of section, key and text cut as CutForLog cuts them.
void LogSettingReplaced(const std::string& section, const std::string& key, const std::string& text,
                        const std::string& what, const std::string& defaultText);
// A language flag that names one language whose files are installed (a bit of `installedMask`,
// UILanguageMask or PrintLanguageMask).
bool IsInstalledLanguage(TLanguageFlag lanq, uint32_t installedMask);
// The largest colour that the settings keep: they take plain RGB values, 0x00BBGGRR, from 0.
inline constexpr int32_t MaxRgbColor = 0xFFFFFF;

// Where a window opens that has no stored bounds: its frame (the client plus the frame's
// margins, each side's width in FrameMargins) in the middle of the available area, the client
// at its designed size where the area holds it, else as large as the area allows but never
// below the minimum. A window larger than the area keeps its left and top edges (and so its
// title bar) inside it.
struct TWindowPlacement {
  TRect Frame;
  int32_t ClientWidth = 0;
  int32_t ClientHeight = 0;
};
TWindowPlacement CentredWindowPlacement(const TRect& Available, int32_t DesignWidth,
                                        int32_t DesignHeight, int32_t MinWidth,
                                        int32_t MinHeight, const TRect& FrameMargins);

// The first character of the text that is one of `chars`.
bool FindCharOfSet(std::string_view text, std::u32string_view chars, char32_t& found);

}  // namespace korvalinjari

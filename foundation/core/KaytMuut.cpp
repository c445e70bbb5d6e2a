/*
 * Holds the program-wide settings and the helpers that turn stored text into usable values:
 * language texts, numbers, flags and window rectangles. A language flag is looked up in one table,
 * which gives the file code, help suffix, code page and charset; the language file reader builds
 * the file name from the code and decodes the lines with the code page. Rectangles are read as
 * text, fitted to the current screens and written back as text. The settings are plain globals
 * shared by these functions without locking. AddCommonButtonTexts has to run before
 * SetCommonButtonTexts has any effect, and a form needs SetFormStrings before ChangeLanguage or
 * Text can use its texts.
 */
#include "KaytMuut.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "Cp1252.h"
#include "ErrorUni.h"
#include "Exceptions.h"
#include "IniFile.h"
#include "KnownFolders.h"
#include "Logger.h"
#include "MathPack.h"
#include "MessageBeepKinds.h"
#include "SystPack.h"
#include "UserLocale.h"

namespace korvalinjari {

// ---- Folders --------------------------------------------------------------------------------

namespace {

// The executable's path, read directly so that the globals below can be set while the program
// starts, before anything else is initialised.
std::string StartExecutablePath() {
  // readlink writes no terminating zero, so the string is built from the returned length. On
  // failure the empty result makes FolderOf give "/" and BaseNameOf an empty name.
  char buffer[PATH_MAX + 1];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, PATH_MAX);
  return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

// Keeps the closing slash, so a file name can be appended directly: "/opt/app/prog" gives
// "/opt/app/".
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string("/") : path.substr(0, slash + 1);
}

// Cuts at the last dot only: "/opt/app/prog.bin" gives "prog", but "a.b.c" gives "a.b".
std::string BaseNameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const auto dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

}  // namespace

// Set during the dynamic initialisation of this source file. An initialiser of a global in another
// source file cannot count on finding these filled in, as the language fixes no order between
// source files.
std::string ProgramFolder = FolderOf(StartExecutablePath());
std::string ProgramName = BaseNameOf(StartExecutablePath());
std::string MakerFolderName;
int32_t DataFolderKind = 0;
std::string ProgramVersion;
std::string WorkDir;
TRect DirectoryFormRect;
int32_t DirSplitterPos = 50;

// ---- Languages ------------------------------------------------------------------------------

TLanguageFlag InterfaceLanq = LanqFinnish;
TLanguageFlag PrinterLanq = LanqFinnish;
uint16_t InterfaceCharSet = 0;
uint16_t PrinterCharSet = 0;
bool SoundOn = true;
bool ShowHintBar = true;
int32_t UpdateMode = 0;
int32_t InterfaceFontSize = 10;
// Picks the wording of the language file messages, separately from InterfaceLanq, whose own texts
// may be just what failed to load.
uint16_t UserLanguage = static_cast<uint16_t>(UserDefaultLangId());
std::string DialogFontName = "MS Sans Serif";
int32_t DialogFontSize = 10;
// One bit per installed language. ScanLanguageFiles clears bits but sets them only when told to
// start from all languages, so from this initial value a plain scan leaves Finnish alone.
uint32_t UILanguageMask = LanqFinnish;
uint32_t PrintLanguageMask = LanqFinnish;
std::unique_ptr<TTextList> UIStrings;
std::unique_ptr<TTextList> PrintStrings;
// Index of the first common button text in the text list; negative until AddCommonButtonTexts has
// run, which SetCommonButtonTexts takes as "not ready".
int32_t CommonTextStart = -1;

// An absent list or a number outside it gives an empty text, unlike ListText below, which throws
// for a bad index.
std::string UIText(int32_t number) {
  if (!UIStrings || number < 0 || static_cast<std::size_t>(number) >= UIStrings->size()) return {};
  return (*UIStrings)[static_cast<std::size_t>(number)];
}

namespace {

struct TLanguageInfo {
  TLanguageFlag Flag;
  const char* FileCode;
  const char* HelpSuffix;
  int CodePage;
  TFontCharset Charset;
};

// The array size comes from LanguageCount, so raising that count without adding a row compiles and
// leaves a zeroed row at the end. Its null FileCode would then be read by the comparison in
// LanguageFromFileCode. The order of the rows has no effect on the lookups, since each flag and
// code stands here once.
constexpr TLanguageInfo kLanguages[LanguageCount] = {
    {LanqFinnish, "FI", "_FIN", 1252, 0},   {LanqSwedish, "SW", "_SWE", 1252, 0},
    {LanqEnglish, "EN", "_ENG", 1252, 0},   {LanqGerman, "GR", "_GER", 1252, 0},
    {LanqNorwegian, "NR", "_NOR", 1252, 0}, {LanqPolish, "PO", "_POL", 1250, 0},
    {LanqCzech, "CZ", "_CZE", 1250, 0},     {LanqSlovak, "SK", "_SLO", 1250, 0},
    {LanqHungarian, "HU", "_HUN", 1250, 0}, {LanqSpanish, "SP", "_SPA", 1252, 0},
    {LanqItalian, "IT", "_ITA", 1252, 0},   {LanqRussian, "RU", "_RUS", 1251, CharSetRussian},
    {LanqDutch, "NL", "_HOL", 1252, 0},     {LanqRomanian, "RO", "_ROM", 1250, 0},
    {LanqFrench, "FR", "_FRA", 1252, 0},    {LanqBulgarian, "BU", "_BUL", 1251, 0},
    {LanqSlovenian, "SI", "_SLV", 1250, 0}};

// Matches one exact flag; 0 or a mask of several languages finds no row. The callers each supply
// their own fallback for nullptr.
const TLanguageInfo* FindLanguage(TLanguageFlag lanq) {
  for (const auto& info : kLanguages)
    if (info.Flag == lanq) return &info;
  return nullptr;
}

// A setting of 0 takes the charset of the language, 1 the default charset, and any other value
// keeps the charset the caller's font already has.
TFontCharset CharsetBySetting(uint16_t setting, TLanguageFlag lanq, TFontCharset fontCharset) {
  if (setting == 0) return GetLanguageCharset(lanq);
  if (setting == 1) return CharSetDefault;
  return fontCharset;
}

}  // namespace

std::string LanguageFileCode(TLanguageFlag lanq) {
  const auto* info = FindLanguage(lanq);
  return info ? info->FileCode : "";
}

std::string LanguageHelpSuffix(TLanguageFlag lanq) {
  const auto* info = FindLanguage(lanq);
  return info ? info->HelpSuffix : "";
}

// The comparison is exact, so "sw" is not "SW". A result of 0 means no such language, and
// CodePageOfFile relies on that to fall back to 1252.
TLanguageFlag LanguageFromFileCode(std::string_view code) {
  for (const auto& info : kLanguages)
    if (code == info.FileCode) return info.Flag;
  return 0;
}

int LanguageCodePage(TLanguageFlag lanq) {
  const auto* info = FindLanguage(lanq);
  return info ? info->CodePage : 1252;
}

TFontCharset GetLanguageCharset(TLanguageFlag lanq) {
  const auto* info = FindLanguage(lanq);
  return info ? info->Charset : CharSetDefault;
}

TFontCharset GetUICharset(TLanguageFlag lanq, TFontCharset fontCharset) {
  return CharsetBySetting(InterfaceCharSet, lanq, fontCharset);
}

TFontCharset GetPrintCharset(TLanguageFlag lanq, TFontCharset fontCharset) {
  return CharsetBySetting(PrinterCharSet, lanq, fontCharset);
}

// ---- Language files -------------------------------------------------------------------------

namespace {

constexpr int kLanguageFileAttempts = 51;
constexpr uint32_t kLanguageFileRetryMs = 1000;
constexpr char kBell = '\a';

// A static inside the function is built on first use, so it is ready even for a caller that runs
// while globals are still being initialised. Both members start empty, which selects the real
// reading and waiting.
TLanguageFileAccess& FileAccess() {
  static TLanguageFileAccess access;
  return access;
}

// Another process holding the file: try again after a while.
bool IsFileHeld(int err) {
  return err == EBUSY || err == ETXTBSY || err == EAGAIN;
}

// The code page of a language file, from the language code at the end of its extension.
int CodePageOfFile(const std::string& fileName) {
  const std::string ext = ExtractFileExt(fileName);
  // Only the last two characters count, so "Texts.TPO" gives "PO" and code page 1250, whatever
  // letter comes before the code. The length test keeps the start of the substring from wrapping
  // below zero.
  if (ext.size() < 2) return 1252;
  const TLanguageFlag lanq = LanguageFromFileCode(std::string_view(ext).substr(ext.size() - 2));
  return lanq ? LanguageCodePage(lanq) : 1252;
}

std::string LineCountMessage(const std::string& fileName, bool interfaceFile) {
  // The low byte carries the language without its regional variant: 0x041D and 0x081D both give
  // 29.
  switch (UserLanguage & 0xFF) {
    case 11:  // Finnish
      return std::string(interfaceFile ? "Käyttöliittymä" : "Tulostus") + "kielitiedoston " +
             fileName + " rivilukumäärä väärä!\rKäytetään oletuskieltä";
    case 29:  // Swedish
      return std::string("Fel i ") + (interfaceFile ? "programmets " : "utskrivning ") +
             "språkfil " + fileName + "!\rFel i mängd av rader!\rUtgångsspråk används";
    default:
      return std::string("Error in ") + (interfaceFile ? "user interface " : "printing ") +
             "language file " + fileName + "!\rError in line count!\rDefault language will be used";
  }
}

// Why a language file that is there could not be read, in the user's language (the language
// numbers of LineCountMessage); a reason the system gives stays in its words.
std::string UnreadableReason(int err) {
  // Three kinds of error have wording of their own; the rest fall through to the system's text,
  // which is copied into the returned string at once because strerror's buffer may be reused.
  const int language = UserLanguage & 0xFF;
  const std::string limit = std::to_string(kLanguageFileReadLimit);
  if (err == EISDIR)
    return language == 11 ? "se on kansio" : language == 29 ? "den är en mapp" : "it is a folder";
  if (err == EFBIG)
    return language == 11   ? "se on suurempi kuin " + limit + " tavua"
           : language == 29 ? "den är större än " + limit + " byte"
                            : "it is larger than " + limit + " bytes";
  if (err == ENOTREGULAR)
    return language == 11   ? "se ei ole tavallinen tiedosto"
           : language == 29 ? "den är ingen vanlig fil"
                            : "it is not a regular file";
  return std::strerror(err);
}

std::string UnreadableMessage(const std::string& fileName, bool interfaceFile, int err) {
  const std::string reason = UnreadableReason(err);
  switch (UserLanguage & 0xFF) {
    case 11:  // Finnish
      return std::string(interfaceFile ? "Käyttöliittymä" : "Tulostus") + "kielitiedostoa " +
             fileName + " ei voi lukea: " + reason + "!\rKäytetään oletuskieltä";
    case 29:  // Swedish
      return std::string("Fel i ") + (interfaceFile ? "programmets " : "utskrivning ") +
             "språkfil " + fileName + "!\rFilen kan inte läsas: " + reason +
             "\rUtgångsspråk används";
    default:
      return std::string("Error in ") + (interfaceFile ? "user interface " : "printing ") +
             "language file " + fileName + "!\rThe file cannot be read: " + reason +
             "\rDefault language will be used";
  }
}

// The message of a language file: an error box with its OK button, centred, and the asterisk
// beep.
void ShowLanguageFileMessage(const std::string& text) {
  TAppMessageRequest request;
  request.Text = text;
  request.DlgType = mtError;
  request.Buttons = Btn(mbOK);
  request.Beep = MB_ICONASTERISK;
  ShowAppMessageRequest(request);
}

// Finnish is not read from a file: the result is 1 and the list is left as it was. For other
// languages the name is built from the parts, so base "Prog", letter "T" and Swedish give
// "Prog.TSW". The letter "T" also selects the interface wording of the error messages, any other
// letter the printing one.
int ReadLanguageFileOf(TTextList& list, TLanguageFlag lanq, const std::string& base,
                       const std::string& kindLetter, const std::string& revision,
                       int32_t expectedLines, bool showMessage) {
  if (lanq == LanqFinnish) return 1;
  return ReadLanguageFile(list, base + "." + kindLetter + LanguageFileCode(lanq), revision,
                          expectedLines, kindLetter == "T", showMessage);
}

}  // namespace

// Replaces both functions together. One left empty makes ReadLanguageFile use the real operation
// in its place.
void SetLanguageFileAccessForTests(TLanguageFileAccess access) {
  FileAccess() = std::move(access);
}

// Returns 0 when the file was read with the expected number of lines, -1 when it could not be read
// and -3 when the count differs. After -1 the list is untouched, but after -3 it already holds the
// lines that were found, so a caller must look at the result before using it. The file name is
// taken relative to ProgramFolder.
int ReadLanguageFile(TTextList& list, const std::string& fileName, const std::string& revision,
                     int32_t expectedLines, bool interfaceFile, bool showMessage) {
  (void)revision;  // the file's revision line is taken as it stands
  const std::string path = ProgramFolder + fileName;
  const auto& access = FileAccess();

  std::string bytes;
  int err = 0;
  // Only an error that says the file is held is worth repeating. The last attempt leaves the loop
  // before waiting, so 51 attempts mean at most 50 waits of 1000 ms, or about 50 seconds before
  // the file is given up.
  for (int attempt = 1;; ++attempt) {
    err =
        access.Read ? access.Read(path, bytes) : ReadAllBytes(path, bytes, kLanguageFileReadLimit);
    if (err == 0 || !IsFileHeld(err) || attempt >= kLanguageFileAttempts) break;
    if (access.Wait)
      access.Wait(kLanguageFileRetryMs);
    else
      WaitPumping(kLanguageFileRetryMs);
  }
  if (err != 0) {
    // A file that is not there is passed over without a word; one that is there but cannot be
    // read says why, as a file of the wrong length does. The log line goes with the message:
    // the start reads a file once in silence and once to say what is wrong with it.
    if (err != ENOENT && err != ENOTDIR && showMessage) {
      LogWrite("Language file " + path + " not read: " + ReadErrorText(err, kLanguageFileReadLimit),
               LogLevel::Warning);
      ShowLanguageFileMessage(UnreadableMessage(fileName, interfaceFile, err));
    }
    return -1;
  }

  // A file saved as UTF-8 with its byte-order mark is read as UTF-8; anything else in the code
  // page of its language.
  std::size_t pos = 0;
  bool utf8 = false;
  // The mark alone does not decide. If the bytes after it are not valid UTF-8, pos stays at 0 and
  // the three mark bytes are decoded with the code page as the beginning of the header.
  if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 && IsValidUtf8(std::string_view(bytes).substr(3))) {
    utf8 = true;
    pos = 3;
  }
  const int codePage = CodePageOfFile(fileName);
  auto decode = [&](std::string& line) {
    // Takes off the carriage return of a CR LF line end, so files with either kind of line break
    // give the same texts. The caller's line is changed in place, which is harmless because it is
    // cleared or no longer used afterwards.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return utf8 ? line : CodePageToUtf8(line, codePage);
  };

  // Line 1, the header, is taken whole.
  const auto firstEnd = bytes.find('\n', pos);
  std::string line =
      bytes.substr(pos, firstEnd == std::string::npos ? std::string::npos : firstEnd - pos);
  // Without any line break the whole file is the header, and this position keeps the loop below
  // from running.
  pos = firstEnd == std::string::npos ? bytes.size() : firstEnd + 1;
  list.clear();
  list.push_back(decode(line));

  // The texts: a BEL starts a skip up to and including the next BEL (line feeds included).
  line.clear();
  while (pos < bytes.size()) {
    const char c = bytes[pos];
    // The skipped part leaves no trace, and the text goes on in the same line: "Ok", BEL, "note",
    // line feed, "more", BEL, "ay" becomes the single line "Okay". A BEL that is never closed
    // drops the rest of the file. The bytes are gathered raw and decoded only when the line is
    // complete, so a character of several bytes is not split.
    if (c == kBell) {
      const auto close = bytes.find(kBell, pos + 1);
      pos = close == std::string::npos ? bytes.size() : close + 1;
    } else if (c == '\n') {
      list.push_back(decode(line));
      line.clear();
      ++pos;
    } else {
      line += c;
      ++pos;
    }
  }
  // A last line without a line break is a line all the same; what editors leave after the last
  // line break (an end-of-file mark Ctrl-Z, blanks, or nothing) is not.
  if (line.find_first_not_of(" \t\r\x1A") != std::string::npos) list.push_back(decode(line));

  // The header counts as a line, so a file with a header and three texts needs expectedLines to be
  // 4. Extra lines fail just as too few do, because texts are fetched by index and a shift would
  // put wrong words on the controls.
  const int result = static_cast<int64_t>(list.size()) == expectedLines ? 0 : -3;
  if (result != 0 && showMessage) {
    LogWrite("Language file " + path + " not read: " + std::to_string(list.size()) +
                 " lines, not " + std::to_string(expectedLines),
             LogLevel::Warning);
    ShowLanguageFileMessage(LineCountMessage(fileName, interfaceFile));
  }
  return result;
}

int ReadUILanguageFile(TTextList& list, const std::string& base, const std::string& revision,
                       int32_t expectedLines, bool showMessage) {
  return ReadLanguageFileOf(list, InterfaceLanq, base, "T", revision, expectedLines, showMessage);
}

int ReadPrintLanguageFile(TTextList& list, const std::string& base, const std::string& revision,
                          int32_t expectedLines, bool showMessage) {
  return ReadLanguageFileOf(list, PrinterLanq, base, "P", revision, expectedLines, showMessage);
}

// Tests only that the files exist, not that they can be read. Without startFromAll the masks are
// narrowed further, so scanning several base names in turn leaves the languages that have a file
// for each of them.
void ScanLanguageFiles(const std::string& folder, const std::string& base, bool startFromAll) {
  if (startFromAll) {
    UILanguageMask = AllLanguagesMask;
    PrintLanguageMask = AllLanguagesMask;
  }
  const std::string stem = IncludeTrailingSlash(folder) + base;
  for (const auto& info : kLanguages) {
    // Finnish needs no file, so its bit is kept whatever the folder holds.
    if (info.Flag == LanqFinnish) continue;
    if (!FileExists(stem + ".T" + info.FileCode)) UILanguageMask &= ~info.Flag;
    if (!FileExists(stem + ".P" + info.FileCode)) PrintLanguageMask &= ~info.Flag;
  }
}

// Sets result to 0 for help in the interface language, -1 for the English file used in its place
// and -2 when neither exists. In the last case the Finnish name is returned without a check, so a
// caller must not take the path as proof that the file is there.
std::string GetHelpFileName(const std::string& base, int kind, int& result) {
  const std::string ext = kind == 0 ? ".HLP" : ".CHM";
  std::string path = ProgramFolder + base + LanguageHelpSuffix(InterfaceLanq) + ext;
  if (FileExists(path)) {
    result = 0;
    return path;
  }
  path = ProgramFolder + base + "_ENG" + ext;
  if (FileExists(path)) {
    result = -1;
    return path;
  }
  result = -2;
  return ProgramFolder + base + "_FIN" + ext;
}

// ---- Common button texts --------------------------------------------------------------------

int32_t AddCommonButtonTexts(TTextList& list) {
  // The first eighteen texts are nine pairs of caption and hint, the hint holding a short and a
  // long form parted by "|". SetCommonButtonTexts finds a pair by its offset, so "Ohje" is at 4
  // and its hint at 5, and a text inserted in between would move all later offsets. The two notice
  // texts stand last, at 18 and 19. Neighbouring literals without a comma are one text.
  static const char* const kTexts[] = {
      "Ok", "Hyväksytään muutokset|Hyväksytään tehdyt muutokset", "Peruuta",
      "Hylätään muutokset|Hylätään tehdyt muutokset", "Ohje",
      "Avataan ohjetiedosto|Avataan ohjetiedosto", "Peruuta",
      "Palautetaan alkuperäinen arvo|Palautetaan aktiivisen kentän alkuperäinen arvo", "Talleta",
      "Talleta projektihakemistoon|Hyväksytään ja talletetaan tehdyt muutokset "
      "projektihakemistoon",
      "Talleta",
      "Talleta INI-tiedostoon|Hyväksytään ja talletetaan tehdyt muutokset ohjelman "
      "INI-tiedostoon",
      "&Sulje", "Suljetaan ikkuna|Suljetaan ikkuna", "Kopioi",
      "Kopioidaan kuva leikepöydälle|Kopioidaan kuva leikepöydälle", "Käytä",
      "Käytetään muutettuja arvoja|Käytetään hyväksi muutettuja arvoja",
      // The notice of an opened design file: the values of the file that the design takes
      // others in place of.
      "Kaikkia tiedoston arvoja ei voida käyttää sellaisinaan: kenttä ei hyväksy niitä, tai "
      "niiden tilalle on valittava toinen tuote.",
      "Niiden tilalla käytetään seuraavia arvoja:"};
  // Taken before the insertion, so it points at the first added text: with 100 texts in the list,
  // "Ohje" lands at 104. A second call appends another copy and moves the start there. The start
  // is one global number, so any list later given to SetCommonButtonTexts must have these texts at
  // the same index.
  CommonTextStart = static_cast<int32_t>(list.size());
  list.insert(list.end(), std::begin(kTexts), std::end(kTexts));
  return CommonTextStart;
}

namespace {
// The 64-bit index lets callers add a start and an offset without overflow before the range is
// checked. The returned reference points into the list and is valid only while that element stays
// in place.
const std::string& ListText(const TTextList& list, int64_t index) {
  if (index < 0 || index >= static_cast<int64_t>(list.size()))
    throw ERangeError("Text index " + std::to_string(index) + " out of range");
  return list[static_cast<std::size_t>(index)];
}
}  // namespace

void SetCommonButtonTexts(const TButtonTextSetter& setButton, const TTextList* list,
                          int32_t offset) {
  // A call before the texts exist is passed over quietly, but an offset outside the list throws
  // ERangeError.
  if (CommonTextStart < 0 || !list) return;
  const int64_t at = int64_t{CommonTextStart} + offset;
  setButton(ListText(*list, at), ListText(*list, at + 1));
}

// ---- Form texts -----------------------------------------------------------------------------

void TFormTexts::SetFormStrings(int32_t strBegin, const TTextList* strings) {
  // A negative start leaves the earlier start and list in force. The list is kept as a bare
  // pointer, so it has to outlive its use by this object.
  if (strBegin < 0) return;
  FFormStrBegin = strBegin;
  FFormStrings = strings;
}

// Returns 0 when the form already shows the interface language, -1 when it has no texts to show
// and 1 after a change. The language is recorded only after apply has returned, so if apply
// throws, the next call tries again.
int TFormTexts::ChangeLanguage(const std::function<void(const TFormTexts&)>& apply) {
  if (FFormLanq == InterfaceLanq) return 0;
  if (!FFormStrings || FFormStrBegin < 0) return -1;
  apply(*this);
  FFormLanq = InterfaceLanq;
  return 1;
}

const std::string& TFormTexts::Text(int32_t offset) const {
  if (!FFormStrings) throw ERangeError("No text list");
  return ListText(*FFormStrings, int64_t{FFormStrBegin} + offset);
}

TFontCharset TFormTexts::CharSet(TFontCharset fontCharset) const {
  return GetUICharset(InterfaceLanq, fontCharset);
}

// ---- Conversions ----------------------------------------------------------------------------

namespace {

// Line breaks are not blanks here, so a number followed by one is refused by the conversions
// below.
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

// " d.ddddE+dddd": sign place, mantissa with `decimals` decimals, four exponent digits.
std::string ExpForm(double x, int decimals, int& exponent) {
  if (std::isnan(x)) {
    exponent = 0;
    return " NAN";
  }
  if (std::isinf(x)) {
    exponent = 0;
    return x < 0 ? "-INF" : " INF";
  }
  char buffer[400];
  // to_chars ignores the locale, so the point is always ".". The sign is taken off first because
  // it has its own place in the result.
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x),
                               std::chars_format::scientific, decimals);
  const std::string text(buffer, r.ptr);
  const auto e = text.find('e');
  // The exponent is read from the rounded text, not computed from x: 9.99 with one decimal is
  // written 1.0e+01 and reports 1. FloatToStrFixed depends on this when it chooses a form.
  exponent = std::stoi(text.substr(e + 1));
  std::string digits = std::to_string(std::abs(exponent));
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return std::string(x < 0 ? "-" : " ") + text.substr(0, e) + "E" + (exponent < 0 ? "-" : "+") +
         digits;
}

// The first `length` characters of a number's text, unless the shorter text would read back as
// a different number: then the whole text, so that a stored value is never changed by the cut.
std::string CutKeepingValue(const std::string& text, std::size_t length) {
  // For a length of 5, "2.50000" becomes "2.500" because both read as the same number, while
  // "1234567" stays whole since "12345" would be another value.
  if (text.size() <= length) return text;
  const std::string cut = text.substr(0, length);
  double a, b;
  if (TryTextToFloat(cut, a) && TryTextToFloat(text, b) && a == b) return cut;
  return text;
}

int32_t Saturate(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Decodes one character of UTF-8 at `pos`; a byte that starts no valid sequence stands for
// itself.
char32_t NextChar(std::string_view text, std::size_t& pos) {
  const auto b0 = static_cast<unsigned char>(text[pos]);
  int length = 0;
  char32_t c = 0;
  if (b0 < 0x80) {
    ++pos;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    length = 2;
    c = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    length = 3;
    c = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    length = 4;
    c = b0 & 0x07;
  }
  // A malformed or cut-off sequence moves on by one byte, so a loop over the text always makes
  // progress. A lone byte 0xE9 is returned as U+00E9.
  if (length == 0 || pos + length > text.size() ||
      !IsValidUtf8(text.substr(pos, static_cast<std::size_t>(length)))) {
    ++pos;
    return b0;
  }
  // Each following byte adds six bits: 0xC3 0xA4 gives 3 shifted left by six, plus 0x24, which is
  // 0xE4.
  for (int i = 1; i < length; ++i)
    c = (c << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
  pos += static_cast<std::size_t>(length);
  return c;
}

TScreenRectsProvider& ScreensProvider() {
  static TScreenRectsProvider provider;
  return provider;
}

// Computed in 64 bits, since the distance between two 32-bit edges may not fit in 32. The result
// is negative when the edges are swapped, and callers test for that.
int64_t Width(const TRect& r) {
  return int64_t{r.Right} - r.Left;
}
int64_t Height(const TRect& r) {
  return int64_t{r.Bottom} - r.Top;
}

// How far apart two ranges lie (0 when they meet), and how much of them they share.
int64_t Gap(int64_t lo1, int64_t hi1, int64_t lo2, int64_t hi2) {
  // Ranges 0 to 10 and 15 to 20 are 5 apart in either order. With 0 to 10 and 6 to 20 the gap is 0
  // and Shared gives 4.
  return std::max<int64_t>({0, lo2 - hi1, lo1 - hi2});
}
int64_t Shared(int64_t lo1, int64_t hi1, int64_t lo2, int64_t hi2) {
  return std::max<int64_t>(0, std::min(hi1, hi2) - std::max(lo1, lo2));
}

}  // namespace

// Rounds to `precision` significant digits, then prints with `digits` decimals, or in exponent
// form when the whole part has more digits than the precision. With precision 3, 1234.5 has
// exponent 3 and gives "1.23E+03"; 0.012345 has exponent -2, so it is rounded to 3 - 1 + 2 = 4
// decimals, 0.0123, before printing.
std::string FloatToStrFixed(double x, int precision, int digits) {
  precision = std::clamp(precision, 1, 18);
  if (!std::isfinite(x) || x == 0.0) return FloatToFixedText(digits, x);
  // The value to `precision` significant digits, as the exponent form writes it.
  int exponent = 0;
  // Called for the exponent alone. Because it is the exponent after rounding, 999.6 with precision
  // 3 counts as 1.00E+3 and takes the exponent form.
  ExpForm(x, precision - 1, exponent);
  if (exponent >= precision) {
    std::string text = FloatToExpText(precision - 1, false, x);
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    return text;
  }
  const double rounded = RoundToDecimals(precision - 1 - exponent, x);
  return FloatToFixedText(digits, rounded);
}

std::string FloatToExpText(int n, bool keepLong, double x) {
  const int decimals = std::clamp(n, 1, 30);
  int e = 0;
  std::string text = ExpForm(x, decimals, e);
  // For a small value the mantissa is rounded once more from the value scaled by the power
  // of ten (PowerXY, as the program's other powers). Below 1e-38 that power no longer
  // holds the value, and the first text stands.
  if (e < 0 && e >= -38 && std::isfinite(x)) {
    // For 0.0012345 and n = 2, e is -3, the mantissa 1.2345 is rounded to 1.23 and the text is
    // built again from 0.00123. ExpForm sets e anew, because the rounding can carry the mantissa
    // up to 10. With n = 0 the mantissa becomes a whole number but is still printed with one
    // decimal.
    const double p = PowerXY(10.0, e);
    const double m = RoundToDecimals(std::clamp(n, 0, 30), x / p);
    text = ExpForm(m * p, decimals, e);
  }
  if (keepLong || !std::isfinite(x)) return text;
  // The short exponent keeps the last two digits, or three when they are needed.
  const auto sign = text.find('E') + 1;
  // ExpForm writes at least four exponent digits, so the tail can be cut by length: "E+0003"
  // becomes "E+03" and "E-0123" becomes "E-123".
  const std::size_t keep = std::abs(e) >= 100 ? 3 : 2;
  return text.substr(0, sign + 1) + text.substr(text.size() - keep);
}

// Fields are numbered from 1. The added delimiter closes the last field, so "10,20" with k = 2
// finds "20", while k = 3 is left with an empty rest and gives the default. A blank after the
// number, as in "10 ,20", also gives the default, since TryTextToInt drops blanks only in front.
int32_t GetDelimitedInt(std::string_view text, char delimiter, int32_t defaultValue, int k) {
  std::string rest(text);
  rest += delimiter;
  for (int i = 1; i < k; ++i) {
    const auto at = rest.find(delimiter);
    if (at == std::string::npos) break;
    rest.erase(0, at + 1);
  }
  const auto at = rest.find(delimiter);
  return TextToIntOr(std::string_view(rest).substr(0, at), defaultValue);
}

// Only a to z are folded, byte by byte, so "å" and "Å" count as different.
bool SameAsciiText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

// Anything else is false, including "1" and a "true" with blanks around it.
bool TextToBool(std::string_view text) {
  return SameAsciiText(text, "true") || SameAsciiText(text, "yes");
}

std::string BoolToText(bool value) {
  return value ? "true" : "false";
}

bool TryTextToFloat(std::string_view text, double& value) {
  text = Trimmed(text);
  // from_chars does not accept a leading plus, so it is taken off here. The second test is needed
  // because "+-5" would otherwise be read as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) return false;
  }
  if (text.empty()) return false;
  // Digits, point, sign and exponent only: no "inf", "nan" or hexadecimal forms.
  for (char c : text)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return false;
  double v = 0;
  const auto r =
      std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
  // The whole text has to be used up, which refuses "1.5-2" after its first number, and a value
  // out of range such as "1e999" is refused as well. `value` is written only after this test, so
  // it keeps its old content on failure.
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
  value = v;
  return true;
}

double TextToFloatOr0(std::string_view text) {
  double v = 0;
  return TryTextToFloat(text, v) ? v : 0.0;
}

bool TryTextToInt(std::string_view text, int32_t& value) {
  while (!text.empty() && IsBlank(text.front()))
    text.remove_prefix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Both "$FF" and "0xFF" read as 255. The digits are parsed into an unsigned number, for which
  // from_chars takes no sign, so a second sign as in "--5" fails.
  int base = 10;
  if (!text.empty() && text.front() == '$') {
    base = 16;
    text.remove_prefix(1);
  } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) return false;
  uint64_t magnitude = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
  if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
  int64_t v;
  if (base == 16) {
    // Hexadecimal spells the 32 bits of the value.
    if (magnitude > 0xFFFFFFFFu) return false;
    // "$FFFFFFFF" is -1 and "$80000000" the smallest int32_t. A minus before the latter gives
    // 2147483648, which the range test below refuses; the 64-bit v makes that negation possible
    // without overflow.
    v = static_cast<int32_t>(static_cast<uint32_t>(magnitude));
    if (negative) v = -v;
  } else {
    // The negative range reaches one further: 2147483648 is accepted only after a minus.
    if (magnitude > uint64_t{INT32_MAX} + (negative ? 1 : 0)) return false;
    v = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
  }
  if (v < INT32_MIN || v > INT32_MAX) return false;
  value = static_cast<int32_t>(v);
  return true;
}

int32_t TextToIntOr(std::string_view text, int32_t defaultValue) {
  int32_t v = 0;
  return TryTextToInt(text, v) ? v : defaultValue;
}

// Hands back the former provider, so a caller can put it back later.
TScreenRectsProvider SetScreenRectsProvider(TScreenRectsProvider provider) {
  return std::exchange(ScreensProvider(), std::move(provider));
}

std::vector<TRect> ScreenRects() {
  std::vector<TRect> screens;
  if (const auto& provider = ScreensProvider()) screens = provider();
  // Screens without area are dropped and a 1920 x 1080 one stands in when none is left. The result
  // therefore has at least one screen, which DesktopRect and LandingScreen need, and each has a
  // positive size.
  std::erase_if(screens, [](const TRect& s) { return Width(s) <= 0 || Height(s) <= 0; });
  if (screens.empty()) screens.push_back(TRect{0, 0, 1920, 1080});
  return screens;
}

// The smallest rectangle around all screens. With screens of unequal size it also covers places
// that no screen shows, which is why ClampRectToDesktop goes on to fit the window to a single
// screen.
TRect DesktopRect() {
  const std::vector<TRect> screens = ScreenRects();
  TRect d = screens.front();
  for (const TRect& s : screens) {
    d.Left = std::min(d.Left, s.Left);
    d.Top = std::min(d.Top, s.Top);
    d.Right = std::max(d.Right, s.Right);
    d.Bottom = std::max(d.Bottom, s.Bottom);
  }
  return d;
}

namespace {

// The screen a rectangle lands on: the one it overlaps most; without any overlap the nearest
// one; the first (primary) one of equals.
const TRect& LandingScreen(const std::vector<TRect>& screens, int64_t left, int64_t top,
                           int64_t right, int64_t bottom) {
  const TRect* best = nullptr;
  double bestShare = -1, bestGap = 0;
  for (const TRect& s : screens) {
    // Multiplied as doubles, because the product of two 64-bit lengths could overflow.
    const double share = static_cast<double>(Shared(left, right, s.Left, s.Right)) *
                         static_cast<double>(Shared(top, bottom, s.Top, s.Bottom));
    const double gx = static_cast<double>(Gap(left, right, s.Left, s.Right));
    const double gy = static_cast<double>(Gap(top, bottom, s.Top, s.Bottom));
    const double gap = gx * gx + gy * gy;
    // The comparisons are strict, so an earlier screen wins a tie. The gap counts only while
    // neither candidate overlaps the rectangle; any overlap beats the nearest screen.
    if (best == nullptr || share > bestShare || (share == 0 && bestShare == 0 && gap < bestGap)) {
      best = &s;
      bestShare = share;
      bestGap = gap;
    }
  }
  return *best;
}

}  // namespace

TRect ClampRectToDesktop(const TRect& r) {
  const std::vector<TRect> screens = ScreenRects();
  const TRect d = DesktopRect();
  int64_t left = r.Left, top = r.Top, right = r.Right, bottom = r.Bottom;
  // A rectangle (nearly) off the desktop comes back near the desktop's origin.
  int64_t width = right - left;
  int64_t height = bottom - top;
  // At least a fifth of the width must reach into the desktop from either side. On a desktop from
  // 0 to 1920, a window from 1900 to 2400 fails because 1900 + 100 is beyond 1920, so it moves to
  // 192 to 692 with its width kept.
  if (!(left + width / 5 < d.Right && d.Left < right - width / 5)) {
    left = (int64_t{d.Right} - d.Left) / 10;
    right = left + width;
  }
  if (!(top + height / 5 < d.Bottom && d.Top < bottom - height / 5)) {
    top = (int64_t{d.Bottom} - d.Top) / 10;
    bottom = top + height;
  }
  // A window larger than the screen it lands on would be of no use and costs memory in
  // proportion to its area, so it is made to fit in size and place.
  const TRect& s = LandingScreen(screens, left, top, right, bottom);
  // The size is limited before the place. That keeps s.Right - width from falling below s.Left, as
  // std::clamp requires its lower bound not to exceed the upper one. A rectangle with swapped
  // edges ends with size 0.
  width = std::clamp<int64_t>(width, 0, Width(s));
  height = std::clamp<int64_t>(height, 0, Height(s));
  left = std::clamp<int64_t>(left, s.Left, s.Right - width);
  top = std::clamp<int64_t>(top, s.Top, s.Bottom - height);
  return TRect{Saturate(left), Saturate(top), Saturate(left + width), Saturate(top + height)};
}

// Each field that is absent or unreadable gets its own default, so an empty text starts as
// 1,1,500,300 before it is fitted to the screens. StoredWindowRect is the strict counterpart that
// refuses such texts.
TRect TextToRect(std::string_view text) {
  const TRect r{GetDelimitedInt(text, ',', 1, 1), GetDelimitedInt(text, ',', 1, 2),
                GetDelimitedInt(text, ',', 500, 3), GetDelimitedInt(text, ',', 300, 4)};
  return ClampRectToDesktop(r);
}

// `why` is set only on failure. `rect` is already overwritten when the least-size test fails, so
// it may be used only after a result of true.
bool StoredWindowRect(std::string_view text, int32_t minWidth, int32_t minHeight, TRect& rect,
                      std::string& why) {
  // Four whole numbers, nothing left out: an entry cut short would stand for a window nobody
  // made.
  int32_t v[4] = {};
  std::size_t pos = 0;
  for (int i = 0; i < 4; ++i) {
    const std::size_t comma = text.find(',', pos);
    const bool last = i == 3;
    // One test covers both faults: the first three fields must be followed by a comma and the
    // fourth must not. "1,2,3" and "1,2,3,4,5" are both refused.
    if (last != (comma == std::string_view::npos)) {
      why = "not four numbers";
      return false;
    }
    std::string_view field = text.substr(pos, last ? std::string_view::npos : comma - pos);
    while (!field.empty() && IsBlank(field.back()))
      field.remove_suffix(1);
    if (!TryTextToInt(field, v[i])) {
      why = "not four numbers";
      return false;
    }
    // After the last field comma is npos and this wraps to 0, but the loop ends there and pos is
    // not used again.
    pos = comma + 1;
  }
  const TRect stored{v[0], v[1], v[2], v[3]};
  if (Width(stored) <= 0 || Height(stored) <= 0) {
    why = "a window without area";
    return false;
  }
  // Kept to the screens as every stored rectangle is; then it must leave the window its least
  // size, or the whole screen where the screen is smaller than that.
  rect = ClampRectToDesktop(stored);
  const std::vector<TRect> screens = ScreenRects();
  const TRect& screen = LandingScreen(screens, rect.Left, rect.Top, rect.Right, rect.Bottom);
  // The demand is lowered to the screen's size: with a least width of 1000 on a screen 800 wide, a
  // width of 800 is enough. Otherwise no stored window could pass there.
  if (Width(rect) < std::min<int64_t>(minWidth, Width(screen)) ||
      Height(rect) < std::min<int64_t>(minHeight, Height(screen))) {
    why = "smaller than the window's least size " + std::to_string(minWidth) + " x " +
          std::to_string(minHeight);
    return false;
  }
  return true;
}

std::string RectToText(const TRect& r, bool pull) {
  int64_t left = r.Left, top = r.Top, right = r.Right, bottom = r.Bottom;
  if (pull) {
    const TRect d = DesktopRect();
    if (left > d.Right)
      left = int64_t{d.Right} - 40;
    else if (left < d.Left)
      left = d.Left;
    if (top > d.Bottom)
      top = int64_t{d.Bottom} - 40;
    else if (top < d.Top)
      top = d.Top;
    // Compared with the left edge as already pulled in, so left has to be settled first. On a
    // desktop from 0 to 1920, edges 3000 and 3200 become 1880 and 1920.
    if (right > d.Right)
      right = d.Right;
    else if (right < left)
      right = left + 20;
    if (bottom > d.Bottom)
      bottom = d.Bottom;
    else if (bottom < top)
      bottom = top + 20;
  }
  // The stored form keeps the last three values to five characters; a value that needs more
  // is written whole, so that it reads back unchanged.
  return std::to_string(Saturate(left)) + "," + CutKeepingValue(std::to_string(Saturate(top)), 5) +
         "," + CutKeepingValue(std::to_string(Saturate(right)), 5) + "," +
         CutKeepingValue(std::to_string(Saturate(bottom)), 5);
}

bool IniWriteFloat(TIniFile& ini, const std::string& section, const std::string& key, int n,
                   double value) {
  // Twelve characters, unless the cut would change the value.
  return ini.WriteString(section, key, CutKeepingValue(FloatToFixedText(n, value), 12));
}

double IniReadFloat(const TIniFile& ini, const std::string& section, const std::string& key, int n,
                    double defaultValue) {
  // An absent key and an unreadable value both give the default without a log entry. Only "." is
  // accepted as the decimal point, so a stored "1,5" counts as unreadable.
  if (!ini.ValueExists(section, key)) return defaultValue;
  double v = 0;
  return TryTextToFloat(ini.ReadString(section, key, FloatToFixedText(n, defaultValue)), v) ? v
                                                                                     : defaultValue;
}

std::string CutForLog(const std::string& text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  // Cut before a character, never inside one.
  std::size_t cut = maxBytes;
  // Bytes of the form 10xxxxxx continue a character, so the cut moves back to the byte that starts
  // it. With a limit of 5 and "ä" in bytes 4 and 5, the cut falls at 4. Reading text[cut] is
  // within bounds because the text is longer than maxBytes. The note added after the cut comes on
  // top of the limit.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
    --cut;
  return text.substr(0, cut) + "... (" + std::to_string(text.size()) + " bytes)";
}

void LogSettingReplaced(const std::string& section, const std::string& key, const std::string& text,
                        const std::string& what, const std::string& defaultText) {
  LogWrite("[" + CutForLog(section) + "] " + CutForLog(key) + "=" + CutForLog(text) + " is " +
               what + "; " + defaultText + " is used",
           LogLevel::Warning);
}

// A value outside lo to hi is not moved to the nearer limit: the default replaces it and the log
// says so. An absent key is normal and gives the default silently. The default itself is not
// checked against the limits.
int32_t IniReadIntegerWithin(const TIniFile& ini, const std::string& section,
                             const std::string& key, int32_t defaultValue, int32_t lo, int32_t hi) {
  if (!ini.ValueExists(section, key)) return defaultValue;
  const std::string text = ini.ReadString(section, key, "");
  int32_t value = 0;
  if (TryTextToInt(text, value) && value >= lo && value <= hi) return value;
  LogSettingReplaced(section, key, text,
                     "not a value from " + std::to_string(lo) + " to " + std::to_string(hi),
                     std::to_string(defaultValue));
  return defaultValue;
}

// Follows the same rules as IniReadIntegerWithin. `n` sets only the decimals of the numbers in the
// log line, not the precision of the value returned.
double IniReadFloatWithin(const TIniFile& ini, const std::string& section, const std::string& key,
                          int n, double defaultValue, double lo, double hi) {
  if (!ini.ValueExists(section, key)) return defaultValue;
  const std::string text = ini.ReadString(section, key, "");
  double value = 0;
  if (TryTextToFloat(text, value) && value >= lo && value <= hi) return value;
  LogSettingReplaced(
      section, key, text,
      "not a value from " + FloatToFixedText(n, lo) + " to " + FloatToFixedText(n, hi),
      FloatToFixedText(n, defaultValue));
  return defaultValue;
}

// Clearing the lowest bit must leave nothing, which holds for a single flag (4 & 3 is 0) but not
// for a mix (6 & 5 is 4). Zero would pass that test too, so it is refused first.
bool IsInstalledLanguage(TLanguageFlag lanq, uint32_t installedMask) {
  return lanq != 0 && (lanq & (lanq - 1)) == 0 && (lanq & installedMask) == lanq;
}

TWindowPlacement CentredWindowPlacement(const TRect& Available, int32_t DesignWidth,
                                        int32_t DesignHeight, int32_t MinWidth,
                                        int32_t MinHeight, const TRect& FrameMargins) {
  // One direction: the client's length and the frame's start.
  const auto fit = [](int64_t start, int64_t end, int64_t design, int64_t minimum, int64_t before,
                      int64_t after, int32_t& client) {
    // The design length is cut to the room inside the margins, but the minimum is applied last and
    // wins even when it does not fit. For 0 to 1920, a design of 800 and margins of 8 on each
    // side, the room is 1904 and the length stays 800.
    const int64_t room = std::max<int64_t>(end - start - before - after, 0);
    const int64_t length = std::max(std::min(design, room), minimum);
    client = Saturate(length);
    const int64_t frame = length + before + after;
    // Centres the whole frame, margins included: with the numbers above it is 816 long and starts
    // at 552. A frame longer than the space starts at its beginning and runs over the far end, so
    // the window's top left corner stays within reach.
    return std::max(start, start + (end - start - frame) / 2);
  };
  TWindowPlacement p;
  const int64_t left = fit(Available.Left, Available.Right, DesignWidth, MinWidth,
                           FrameMargins.Left, FrameMargins.Right, p.ClientWidth);
  const int64_t top = fit(Available.Top, Available.Bottom, DesignHeight, MinHeight,
                          FrameMargins.Top, FrameMargins.Bottom, p.ClientHeight);
  // Uses the client sizes that the two calls of fit have stored in p, so it has to come after
  // them.
  p.Frame = {Saturate(left), Saturate(top),
             Saturate(left + FrameMargins.Left + p.ClientWidth + FrameMargins.Right),
             Saturate(top + FrameMargins.Top + p.ClientHeight + FrameMargins.Bottom)};
  return p;
}

// Reports the character that comes first in the text, not first in the set, and leaves `found`
// alone when there is none. A byte that is not valid UTF-8 is compared by its own value, so a lone
// 0xE4 matches U+00E4.
bool FindCharOfSet(std::string_view text, std::u32string_view chars, char32_t& found) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char32_t c = NextChar(text, pos);
    for (char32_t candidate : chars)
      if (candidate == c) {
        found = c;
        return true;
      }
  }
  return false;
}

}  // namespace korvalinjari

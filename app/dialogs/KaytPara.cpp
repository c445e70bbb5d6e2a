/*
 * Keeps the user settings in global variables and in the shared hint settings. KaytParaInit sets
 * start values, ReadUserSettings lays the INI section over them, and a snapshot of the result goes
 * into StoredUserSettings. KaytParaInit has to run first, because a missing key generally leaves
 * the current value standing. The disclaimer part is separate: a table row is chosen by language,
 * DisclaimerTexts assembles the strings from it, and SetDisclaimerTexts moves them to the labels.
 */
#include "KaytPara.h"

#include <QLabel>

#include "AppHints.h"
#include "IniFile.h"
#include "KaytMuut.h"
#include "UserLocale.h"

namespace korvalinjari {

namespace {

// The language of the user's locale: Finnish for a user whose language id is exactly 1035, else
// English.
TLanguageFlag LocaleLanguage() {
  // The whole id is compared here, whereas the disclaimer lookup uses the low byte alone. 1035 is
  // 0x40B; an id of 0x80B shares the low byte 11 but still gives English.
  return UserDefaultLangId() == 1035 ? LanqFinnish : LanqEnglish;
}

}  // namespace

// The settings in force after the last ReadUserSettings, in INI form; empty from KaytParaInit
// until then.
TIniStoredValues StoredUserSettings;

void KaytParaInit() {
  StoredUserSettings.clear();
  SoundOn = true;
  ShowHintBar = true;
  ApplicationHints().ShowHint = true;
  const TLanguageFlag lanq = LocaleLanguage();
  InterfaceLanq = lanq;
  PrinterLanq = lanq;
  InterfaceCharSet = 0;
  PrinterCharSet = 0;
}

namespace {

// A language of the interface or of the report, kept only when it names one language whose
// files are installed; any other stored value gives the locale's language, with a log line.
TLanguageFlag ReadLanguage(const TIniFile& ini, const std::string& section, const char* key,
                           TLanguageFlag current, uint32_t installedMask) {
  // Absence is tested first, because a missing key keeps the current language while an unusable
  // value is replaced and logged. Without this test a missing key would read as empty text and be
  // treated as unusable.
  if (!ini.ValueExists(section, key)) return current;
  const std::string text = ini.ReadString(section, key, "");
  int32_t value = 0;
  // The conversion runs first, so the mask test sees only a number that was really read. The text
  // "4" is accepted when English is in the mask; "abc" fails the conversion and falls through to
  // the locale's language.
  if (TryTextToInt(text, value) &&
      IsInstalledLanguage(static_cast<TLanguageFlag>(value), installedMask))
    return static_cast<TLanguageFlag>(value);
  const TLanguageFlag locale = LocaleLanguage();
  LogSettingReplaced(section, key, text, "not an installed language", std::to_string(locale));
  return locale;
}

}  // namespace

// Turns the settings in force into section, key and text entries, in the order ReadUserSettings
// reads them. It takes them from the globals and not from a file, so the result depends on when it
// is called. A new setting needs an entry here as well as a read there.
std::vector<TIniValue> UserSettingIniValues(const std::string& section, int32_t options) {
  const auto integer = [&section](const char* key, int64_t value) {
    return TIniValue{section, key, std::to_string(value)};
  };
  const auto flag = [&section](const char* key, bool value) {
    return TIniValue{section, key, value ? "1" : "0"};
  };
  const TApplicationHints& hints = ApplicationHints();
  std::vector<TIniValue> values = {integer("UpdateMode", UpdateMode),
                                   flag("SoundOn", SoundOn),
                                   flag("ShowHintBar", ShowHintBar),
                                   flag("ShowHintWin", hints.ShowHint),
                                   integer("HintPause", hints.HintPause),
                                   integer("HintHidePause", hints.HintHidePause),
                                   integer("HintColour", static_cast<int32_t>(hints.HintColor)),
                                   integer("InterfaceLanq", static_cast<int32_t>(InterfaceLanq)),
                                   integer("InterfaceCharSet", InterfaceCharSet),
                                   integer("PrinterLanq", static_cast<int32_t>(PrinterLanq)),
                                   integer("PrinterCharSet", PrinterCharSet)};
  // The same option decides in ReadUserSettings, so the font size is listed only for a caller that
  // asked for it, even if the file had no such key.
  if ((options & ReadFontSizeOption) != 0)
    values.push_back(integer("InterfaceFontSize", InterfaceFontSize));
  return values;
}

void ReadUserSettings(const TIniFile& iniFile, const std::string& section, int32_t options) {
  // The fallback is the constant 3 and not the value in force, so reading a section without this
  // key sets UpdateMode back to 3. KaytParaInit does not touch this setting.
  UpdateMode = IniReadIntegerWithin(iniFile, section, "UpdateMode", 3, -3, 3);
  SoundOn = iniFile.ReadBool(section, "SoundOn", SoundOn);
  ShowHintBar = iniFile.ReadBool(section, "ShowHintBar", ShowHintBar);
  // A reference to the shared settings: the assignments below change them directly, ahead of the
  // ApplyApplicationHints call.
  TApplicationHints& hints = ApplicationHints();
  hints.ShowHint = iniFile.ReadBool(section, "ShowHintWin", hints.ShowHint);
  hints.HintPause = IniReadIntegerWithin(iniFile, section, "HintPause", hints.HintPause,
                                         kHintDelayMin, kHintDelayMax);
  hints.HintHidePause = IniReadIntegerWithin(iniFile, section, "HintHidePause", hints.HintHidePause,
                                             kHintPauseMin, kHintPauseMax);
  // The colour is held unsigned but read as a signed number; the lower bound 0 keeps an accepted
  // value non-negative, so the cast back does not alter it.
  hints.HintColor = static_cast<uint32_t>(IniReadIntegerWithin(
      iniFile, section, "HintColour", static_cast<int32_t>(hints.HintColor), 0, MaxRgbColor));
  // The interface and the report are tested against different masks, so one language can be
  // accepted for the first and replaced for the second.
  InterfaceLanq = ReadLanguage(iniFile, section, "InterfaceLanq", InterfaceLanq, UILanguageMask);
  // The bound 0xFFFF is the largest uint16_t. Without it a stored 65536 would be cut to 0 by the
  // cast.
  InterfaceCharSet = static_cast<uint16_t>(
      IniReadIntegerWithin(iniFile, section, "InterfaceCharSet", InterfaceCharSet, 0, 0xFFFF));
  PrinterLanq = ReadLanguage(iniFile, section, "PrinterLanq", PrinterLanq, PrintLanguageMask);
  PrinterCharSet = static_cast<uint16_t>(
      IniReadIntegerWithin(iniFile, section, "PrinterCharSet", PrinterCharSet, 0, 0xFFFF));
  // The key's existence is tested here so that a missing font size is not logged as a replaced
  // one.
  if ((options & ReadFontSizeOption) != 0 && iniFile.ValueExists(section, "InterfaceFontSize")) {
    const std::string text = iniFile.ReadString(section, "InterfaceFontSize", "");
    int32_t size = 0;
    // Just two sizes are accepted. A stored 9, or text that is no number, leaves InterfaceFontSize
    // as it was and is logged.
    if (TryTextToInt(text, size) && (size == 8 || size == 10))
      InterfaceFontSize = size;
    else
      LogSettingReplaced(section, "InterfaceFontSize", text, "neither 8 nor 10",
                         std::to_string(InterfaceFontSize));
  }
  ApplyApplicationHints();
  // Taken last, from the values in force rather than the file's text: a rejected font size of 9 is
  // recorded as the size that was kept.
  StoredUserSettings = UserSettingIniValues(section, options);
}

// ---- Disclaimer -----------------------------------------------------------------------------

namespace {

// One language's texts. They must be UTF-8, because SetDisclaimerTexts converts them with
// QString::fromStdString.
struct TDisclaimerLanguage {
  int Primary;  // primary language number; 0 for the English texts of every other language
  const char* Title;
  // Has no full stop of its own where DesignerSuffix is set, since DisclaimerTexts adds the suffix
  // and the stop after it.
  const char* Expertise;
  const char* DesignerSuffix;  // null: no suffix and no full stop
  // Joined to the company name without separators, so the pieces carry the spaces between them,
  // including the one in front of the first.
  const char* Pieces[3];
};

// The row with Primary 0 must stay last: DisclaimerLanguage falls back to the last element when no
// number matches.
constexpr TDisclaimerLanguage kLanguages[] = {
    {5, "Pozor!", "Pro správné využívání programu je nutno mít dobré znalosti v olasti statiky",
     " (projektant-statik)",
     {" a autoři programu nepřebírají žádnou odpovědnost ", "za přímé nebo nepřímé škody způsobené ",
      "nesprávným používáním programu"}},
    {7, "Achtung!",
     "Zur Benutzung des Programms sind umfangreiche Programmkenntnisse zwingend erforderlich",
     nullptr,
     {" und der Autor übernehmen keine Haftung ", "für direkt oder indirekt durch das Programm oder ",
      "seine Anwendung entandene Schäden"}},
    {10, "¡Precaución!",
     "Para usar el programa y sus resultados se necesita conocimientos de experto en el campo del "
     "programa",
     nullptr,
     {" y los autores no se harán cargo de las responsabilidades ",
      "por costes directos o indirectos debido a errores en el ", "programa o en sus aplicaciones"}},
    {11, "Ota huomioon!",
     "Ohjelman käyttö ja sen tulosten tulkinta edellyttää käyttäjältä riittävää asiantuntemusta",
     " (rakennesuunnittelija)",
     {" ja ohjelman tekijä eivät vastaa mahdollisista virheistä ",
      "tai ohjelman tulosten väärästä soveltamisesta ",
      "aiheutuneista välittömistä tai välillisistä vahingoista."}},
    {14, "Figyelmeztetés",
     "A program használata és az eredmények kiértékelése megfelelő szakmai tudást igényel",
     " (statikus mérnök)",
     {" és a szerzők nem vállalnak felelősséget ",
      "a program hibájából vagy annak alkalmazásából származó ",
      "közvetlen vagy közvetett költségek megtérítésére."}},
    {16, "Attenzione!",
     "L´utilizzo del programma e dei risultati richiedono buona conoscenza nel campo di "
     "applicazione del programma",
     nullptr,
     {" e gli autori non assumono alcuna responsabilità ",
      "per costi diretti o indiretti derivanti da errori nel ",
      "programma o da errate applicazioni dello stesso"}},
    {21, "Uwaga!",
     "Użycie tego programu oraz interpretacja wyników obliczeń wymaga od użytkownika "
     "dostatecznej wiedzy.",
     nullptr,
     {" oraz autorzy programu nie biorą odpowiedzialności ",
      "za bezpośrednie oraz pośrednie straty wynikłe z błędów ",
      "w programie lub jego niewłaściwego użycia"}},
    {27, "Pozor!", "Pre správne používanie programu je nutné mať dobré znalosti v oblasti statiky",
     " (projektant-statik)",
     {" a autori programu nepreberajú žiadnu zodpovednosť ", "za priame alebo nepriame škody zpôsobené ",
      "nesprávnym používaním programu"}},
    {29, "Viktigt meddelande!",
     "Användning av programmet och tolkning av beräkningsdata kräver tillräcklig sakkunskap av "
     "användaren",
     " (konstruktör)",
     {" och tillverkare av programmet är inte ansvariga ",
      "för eventuella fel i programmet eller direkta och indirekta ",
      "skador som uppkommit av felaktig tillämpning av beräkningsdata."}},
    {0, "Please observe!",
     "The use of the program and results requires good expert knowledge in the field of the "
     "program",
     " (structural designer)",
     {" and the authors take no responsibilities ",
      "for direct or indirect costs incurred by faults in the ", "program or in its applications"}},
};

const TDisclaimerLanguage& DisclaimerLanguage(int languageId) {
  // 1035 is 0x40B and gives 11, the Finnish row. 1033 is 0x409 and gives 9, which has no row, so
  // the English texts are used.
  const int primary = languageId & 0xFF;
  for (const auto& language : kLanguages)
    if (language.Primary == primary) return language;
  return kLanguages[std::size(kLanguages) - 1];
}

}  // namespace

TDisclaimerTexts DisclaimerTexts(int16_t splashMode, int16_t designerMode, int languageId,
                                 const std::string& companyName, const std::string& currentNotice) {
  const TDisclaimerLanguage& language = DisclaimerLanguage(languageId);
  TDisclaimerTexts texts;
  texts.Title = language.Title;
  if (splashMode == 0) {
    texts.Notice = language.Expertise;
    // The null test also keeps a null pointer from being appended to the string. In Finnish,
    // designer mode 1 ends the sentence with " (rakennesuunnittelija)." and another mode with the
    // full stop alone.
    if (language.DesignerSuffix != nullptr) {
      if (designerMode == 1) texts.Notice += language.DesignerSuffix;
      texts.Notice += ".";
    }
  } else if (splashMode == 1) {
    // This sentence exists in Finnish and English only, so a Swedish user, row 29, gets the
    // English one under a Swedish title.
    texts.Notice = language.Primary == 11
                       ? "Ohjelma on tarkoitettu tuotteen ja rakennejärjestelmän alustavaan valintaan"
                       : "The program can only be used for pre-selection of the product and the "
                         "applied structural system";
  } else {
    texts.Notice = currentNotice;
  }
  texts.Responsibility = companyName;
  for (const char* piece : language.Pieces)
    texts.Responsibility += piece;
  return texts;
}

void SetDisclaimerTexts(int16_t splashMode, int16_t designerMode, int languageId,
                        QLabel* responsibilityLabel, QLabel* noticeLabel, QLabel* titleLabel,
                        const std::string& companyName) {
  // Read before any label is changed, because a splash mode other than 0 or 1 puts this same text
  // back as the notice. Without a notice label it is empty.
  const std::string current = noticeLabel != nullptr ? noticeLabel->text().toStdString() : "";
  const TDisclaimerTexts texts =
      DisclaimerTexts(splashMode, designerMode, languageId, companyName, current);
  // Each label may be null on its own; its text is then built but not shown.
  if (titleLabel != nullptr) titleLabel->setText(QString::fromStdString(texts.Title));
  if (noticeLabel != nullptr) noticeLabel->setText(QString::fromStdString(texts.Notice));
  if (responsibilityLabel != nullptr)
    responsibilityLabel->setText(QString::fromStdString(texts.Responsibility));
}

}  // namespace korvalinjari

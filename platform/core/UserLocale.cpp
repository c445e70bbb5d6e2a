/*
 * Turns the POSIX locale variables of the environment into a Windows language id, language names,
 * a country code and a dialling code. The locale name is split into language and territory; the
 * language table is searched by both, the dialling table by territory alone. Nothing is cached, so
 * a change to the environment shows in the next call. The language id override does not touch the
 * country, which still follows the locale.
 */
#include "UserLocale.h"

#include <cstdlib>
#include <string_view>

namespace korvalinjari {

namespace {

struct Language {
  std::string_view Code;       // ISO 639 language of the POSIX locale name
  std::string_view Territory;  // ISO 3166 territory, empty for the language's default
  int LangId;                  // Windows language id
  std::string_view EnglishName;
  std::string_view NativeName;
};

// The language's default comes first; the territory rows after it pick another sublanguage.
constexpr Language kLanguages[] = {
    {"fi", "", 1035, "Finnish", "suomi"},
    {"sv", "", 1053, "Swedish", "svenska"},
    {"sv", "FI", 2077, "Swedish", "svenska"},
    {"en", "", 1033, "English", "English"},
    {"en", "GB", 2057, "English", "English"},
    {"de", "", 1031, "German", "Deutsch"},
    {"nb", "", 1044, "Norwegian (Bokmål)", "norsk (bokmål)"},
    {"no", "", 1044, "Norwegian (Bokmål)", "norsk (bokmål)"},
    {"nn", "", 2068, "Norwegian (Nynorsk)", "norsk (nynorsk)"},
    {"pl", "", 1045, "Polish", "polski"},
    {"cs", "", 1029, "Czech", "čeština"},
    {"sk", "", 1051, "Slovak", "slovenčina"},
    {"hu", "", 1038, "Hungarian", "magyar"},
    {"es", "", 3082, "Spanish", "español"},
    {"it", "", 1040, "Italian", "italiano"},
    {"ru", "", 1049, "Russian", "русский"},
    {"nl", "", 1043, "Dutch", "Nederlands"},
    {"ro", "", 1048, "Romanian", "română"},
    {"fr", "", 1036, "French", "français"},
    {"bg", "", 1026, "Bulgarian", "български"},
    {"sl", "", 1060, "Slovenian", "slovenščina"},
    {"et", "", 1061, "Estonian", "eesti"},
    {"da", "", 1030, "Danish", "dansk"},
    {"lv", "", 1062, "Latvian", "latviešu"},
    {"lt", "", 1063, "Lithuanian", "lietuvių"},
};

constexpr int kEnglishUs = 1033;

struct DialCode {
  std::string_view Country;  // ISO 3166
  int Code;
};

// Codes repeat (US and CA share 1, RU and KZ share 7), so a code does not lead back to one
// country.
constexpr DialCode kDialCodes[] = {
    {"AD", 376}, {"AL", 355}, {"AM", 374}, {"AT", 43},  {"AU", 61},  {"AZ", 994}, {"BA", 387},
    {"BE", 32},  {"BG", 359}, {"BR", 55},  {"BY", 375}, {"CA", 1},   {"CH", 41},  {"CN", 86},
    {"CY", 357}, {"CZ", 420}, {"DE", 49},  {"DK", 45},  {"EE", 372}, {"ES", 34},  {"FI", 358},
    {"FO", 298}, {"FR", 33},  {"GB", 44},  {"GE", 995}, {"GL", 299}, {"GR", 30},  {"HR", 385},
    {"HU", 36},  {"IE", 353}, {"IN", 91},  {"IS", 354}, {"IT", 39},  {"JP", 81},  {"KR", 82},
    {"KZ", 7},   {"LI", 423}, {"LT", 370}, {"LU", 352}, {"LV", 371}, {"MC", 377}, {"MD", 373},
    {"ME", 382}, {"MK", 389}, {"MT", 356}, {"NL", 31},  {"NO", 47},  {"NZ", 64},  {"PL", 48},
    {"PT", 351}, {"RO", 40},  {"RS", 381}, {"RU", 7},   {"SE", 46},  {"SI", 386}, {"SK", 421},
    {"SM", 378}, {"TR", 90},  {"UA", 380}, {"US", 1},   {"VA", 379}, {"XK", 383}, {"ZA", 27},
};

struct LocaleParts {
  std::string Language;   // lower case
  std::string Territory;  // upper case
};

// "fi_FI.UTF-8@euro" -> {"fi", "FI"}.
LocaleParts SplitLocaleName(std::string_view name) {
  LocaleParts parts;
  std::size_t i = 0;
  // Case is folded for ASCII letters only, which keeps the result independent of the C library's
  // current locale.
  for (; i < name.size() && name[i] != '_' && name[i] != '.' && name[i] != '@'; ++i) {
    const char c = name[i];
    parts.Language += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  // Without an underscore the territory stays empty: "sv.UTF-8" gives {"sv", ""}.
  if (i < name.size() && name[i] == '_') {
    for (++i; i < name.size() && name[i] != '.' && name[i] != '@'; ++i) {
      const char c = name[i];
      parts.Territory += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
  }
  return parts;
}

// The locale the user's messages follow: the first of LC_ALL, LC_MESSAGES and LANG that is set.
std::string UserLocaleName() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // A variable set to empty text counts as unset, and the next one is tried.
    const char* v = std::getenv(name);
    if (v && *v) return v;
  }
  return {};
}

// An exact id wins, so 2077 finds its own row. Otherwise the first row with the same low 10 bits
// is taken: 3081 & 0x3FF is 9, as is 1033 & 0x3FF, which gives the English default. That is why
// the default row must stand first. Null when neither search matches.
const Language* FindById(int langId) {
  for (const Language& l : kLanguages)
    if (l.LangId == langId) return &l;
  // Another sublanguage of a known language.
  for (const Language& l : kLanguages)
    if (PrimaryLangId(l.LangId) == PrimaryLangId(langId)) return &l;
  return nullptr;
}

}  // namespace

int LangIdFromLocaleName(const std::string& localeName) {
  const LocaleParts parts = SplitLocaleName(localeName);
  int id = 0;
  for (const Language& l : kLanguages) {
    if (l.Code != parts.Language) continue;
    // The default is only remembered, since a later row may fit the territory: "sv_FI" notes 1053
    // and then returns 2077, while "sv_SE" has no row of its own and keeps 1053.
    if (l.Territory.empty() && id == 0) id = l.LangId;
    if (!l.Territory.empty() && l.Territory == parts.Territory) return l.LangId;
  }
  return id != 0 ? id : kEnglishUs;  // C, POSIX and every language not in the table
}

int UserDefaultLangId() {
  if (const char* v = std::getenv("KORVALINJARI_LANGID"); v && *v) {
    char* end = nullptr;
    const long id = std::strtol(v, &end, 10);
    // The whole text must be a number within 16 bits; "1035x" or "70000" is ignored and the locale
    // decides. The id need not be in the table.
    if (*end == '\0' && id > 0 && id <= 0xFFFF) return static_cast<int>(id);
  }
  return LangIdFromLocaleName(UserLocaleName());
}

int SystemDefaultLangId() {
  return UserDefaultLangId();
}

std::string LanguageEnglishName(int langId) {
  const Language* l = FindById(langId);
  return l ? std::string(l->EnglishName) : "Unknown";
}

std::string LanguageNativeName(int langId) {
  const Language* l = FindById(langId);
  return l ? std::string(l->NativeName) : "Unknown";
}

std::string UserCountryCode() {
  const std::string territory = SplitLocaleName(UserLocaleName()).Territory;
  // Only a two-letter territory is a country code.
  if (territory.size() != 2) return {};
  // SplitLocaleName has already raised the letters, so "fi_fi" passes as "FI".
  for (const char c : territory)
    if (c < 'A' || c > 'Z') return {};
  return territory;
}

// The match is exact, so the country must come in upper case: "fi" yields 0.
int CountryDialCode(const std::string& country) {
  for (const DialCode& d : kDialCodes)
    if (d.Country == country) return d.Code;
  return 0;
}

int UserCountryDialCode() {
  return CountryDialCode(UserCountryCode());
}

}  // namespace korvalinjari

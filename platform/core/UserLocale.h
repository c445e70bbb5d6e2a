// The user's language as a Windows language id (1035 Finnish, 1053 Swedish, 1033 English
// (US), 2057 English (UK) ...), from LC_ALL, LC_MESSAGES or LANG in that order.
// KORVALINJARI_LANGID, a decimal id, overrides it (tests).
#pragma once

#include <string>

namespace korvalinjari {

int UserDefaultLangId();
// The machine's default; on Linux the same source as the user's.
int SystemDefaultLangId();
// The primary language of an id: the low 10 bits (1035 & 0x3FF = 11 for Finnish).
inline int PrimaryLangId(int langId) {
  return langId & 0x3FF;
}
// Language id for a POSIX locale name ("fi_FI.UTF-8" -> 1035); 1033 for C, POSIX or unknown.
int LangIdFromLocaleName(const std::string& localeName);
// "Finnish", "Swedish", "English" ...; "Unknown" for an id not in the table.
std::string LanguageEnglishName(int langId);
// The language's own name ("suomi", "svenska", "English" ...), as the system locale names it.
std::string LanguageNativeName(int langId);
// The ISO 3166 country of the user's locale ("FI"), empty when the locale names none.
std::string UserCountryCode();
// The international dialling code of an ISO 3166 country ("FI" -> 358, "CZ" -> 420), 0 for a
// country not in the table (every European country and a few others).
int CountryDialCode(const std::string& country);
// The country number of the user's locale: the dialling code of its country, 0 when the locale
// names no country or one not in the table.
int UserCountryDialCode();

}  // namespace korvalinjari

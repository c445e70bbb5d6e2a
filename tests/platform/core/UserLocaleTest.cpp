/*
 * Checks how a locale name such as "fi_FI.UTF-8" becomes a language id, a country code, a dialling
 * code and language names. LangIdFromLocaleName gets the name as an argument, while the functions
 * for the user's own locale take none and read the environment, so those tests set the variables
 * before each call. The tests are tables of cases, and SCOPED_TRACE names the row that failed.
 */
#include "UserLocale.h"

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace korvalinjari {
namespace {

using test::ScopedEnv;

// What follows the dot or the "@" does not count, nor does the case of the letters. The country
// matters only for some languages: sv_FI gives 2077 and sv_SE 1053, but de_AT gives the same 1031
// as de_DE.
TEST(UserLocale, LanguageIdOfALocaleName) {
  struct Case {
    const char* Locale;
    int LangId;
  };
  const Case cases[] = {
      {"fi_FI.UTF-8", 1035},
      {"fi", 1035},
      {"sv_SE.UTF-8", 1053},
      {"sv_FI", 2077},
      {"sv_FI.UTF-8@euro", 2077},
      {"en_US.UTF-8", 1033},
      {"en_GB.UTF-8", 2057},
      {"en_AU", 1033},
      {"de_DE.UTF-8", 1031},
      {"de_AT", 1031},
      {"nb_NO.UTF-8", 1044},
      {"no_NO", 1044},
      {"nn_NO", 2068},
      {"pl_PL", 1045},
      {"cs_CZ", 1029},
      {"sk_SK", 1051},
      {"hu_HU", 1038},
      {"es_ES", 3082},
      {"it_IT", 1040},
      {"ru_RU.UTF-8", 1049},
      {"nl_NL", 1043},
      {"ro_RO", 1048},
      {"fr_FR", 1036},
      {"fr_CA", 1036},
      {"bg_BG", 1026},
      {"sl_SI", 1060},
      {"et_EE", 1061},
      {"da_DK", 1030},
      {"lv_LV", 1062},
      {"lt_LT", 1063},
      {"FI_fi", 1035},
      {"C", 1033},
      {"C.UTF-8", 1033},
      {"POSIX", 1033},
      {"", 1033},
      {"ja_JP.UTF-8", 1033},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Locale);
    EXPECT_EQ(LangIdFromLocaleName(c.Locale), c.LangId);
  }
}

// The first variable that is not empty decides, even when it names no language: LC_ALL "C.UTF-8"
// gives 1033 and no country although the other two say fi_FI.
TEST(UserLocale, UserLanguageFromTheEnvironmentInItsOrder) {
  struct Case {
    const char* LcAll;
    const char* LcMessages;
    const char* Lang;
    const char* LangIdOverride;
    int LangId;
    const char* Country;
  };
  const Case cases[] = {
      {"fi_FI.UTF-8", "sv_SE", "de_DE", "", 1035, "FI"},
      {"", "sv_FI.UTF-8", "de_DE", "", 2077, "FI"},
      {"", "", "en_GB.UTF-8", "", 2057, "GB"},
      {"", "", "", "", 1033, ""},
      {"C.UTF-8", "fi_FI", "fi_FI", "", 1033, ""},
      {"de", "", "", "", 1031, ""},
      {"fi_FI.UTF-8", "", "", "1053", 1053, "FI"},  // the override names the language only
      {"fi_FI.UTF-8", "", "", "abc", 1035, "FI"},   // not a number: ignored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.LcAll << "|" << c.LcMessages << "|" << c.Lang << "|" << c.LangIdOverride);
    // All four are set in every round, the empty ones too, so that nothing from the machine's own
    // environment decides a case.
    ScopedEnv all("LC_ALL", c.LcAll);
    ScopedEnv messages("LC_MESSAGES", c.LcMessages);
    ScopedEnv lang("LANG", c.Lang);
    ScopedEnv id("KORVALINJARI_LANGID", c.LangIdOverride);
    EXPECT_EQ(UserDefaultLangId(), c.LangId);
    EXPECT_EQ(SystemDefaultLangId(), c.LangId);
    EXPECT_EQ(UserCountryCode(), c.Country);
  }
}

TEST(UserLocale, CountryNumberIsTheDiallingCodeOfTheLocalesCountry) {
  struct Case {
    const char* LcAll;
    int Code;
  };
  const Case cases[] = {
      {"fi_FI.UTF-8", 358}, {"sv_SE", 46},
      {"cs_CZ.UTF-8", 420}, {"en_GB", 44},
      {"ru_RU", 7},         {"en_US.UTF-8", 1},
      {"C.UTF-8", 0},       {"de", 0},
      {"xx_QQ", 0},         {"", 0},
  };
  // Cleared so that the row with an empty LC_ALL finds no locale at all and gives 0.
  ScopedEnv messages("LC_MESSAGES", "");
  ScopedEnv lang("LANG", "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.LcAll);
    ScopedEnv all("LC_ALL", c.LcAll);
    EXPECT_EQ(UserCountryDialCode(), c.Code);
  }
  EXPECT_EQ(CountryDialCode("SK"), 421);
  EXPECT_EQ(CountryDialCode("sk"), 0);  // the locale's country comes in upper case
}

TEST(UserLocale, NamesOfTheLanguages) {
  struct Case {
    int LangId;
    const char* English;
    const char* Native;
  };
  // The names go by the language and mostly not by the country: 1053 and 2077 are both Swedish.
  // Nynorsk, 2068, has a name of its own, and an id not known gives "Unknown" in both forms.
  const Case cases[] = {
      {1035, "Finnish", "suomi"},
      {1053, "Swedish", "svenska"},
      {2077, "Swedish", "svenska"},
      {1033, "English", "English"},
      {2057, "English", "English"},
      {1031, "German", "Deutsch"},
      {3079, "German", "Deutsch"},
      {1049, "Russian", "русский"},
      {1045, "Polish", "polski"},
      {1029, "Czech", "čeština"},
      {3082, "Spanish", "español"},
      {1060, "Slovenian", "slovenščina"},
      {2068, "Norwegian (Nynorsk)", "norsk (nynorsk)"},
      {1041, "Unknown", "Unknown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.LangId);
    EXPECT_EQ(LanguageEnglishName(c.LangId), c.English);
    EXPECT_EQ(LanguageNativeName(c.LangId), c.Native);
  }
  // The primary language is the low ten bits of the id: 1035 - 1024 = 11 and 2077 - 2048 = 29.
  EXPECT_EQ(PrimaryLangId(1035), 11);
  EXPECT_EQ(PrimaryLangId(2077), 29);
}

}  // namespace
}  // namespace korvalinjari

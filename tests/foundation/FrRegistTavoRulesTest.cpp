// What the update check decides without the network: the version entries of the product page,
// the stored date of the last check and the periods since.
#include "FrRegistTavoRules.h"

#include <gtest/gtest.h>

#include <string>

#include "DateTime.h"
#include "Exceptions.h"
#include "TestSupport.h"

namespace korvalinjari {
namespace {

TEST(FrRegistTavoRulesTest, TheFirstEntryOfTheProgramWithAnotherVersionMeansANewVersion) {
  const struct {
    const char* Page;
    bool Newer;
    const char* Why;
  } cases[] = {
      {"<p hidden>Korvalinjari 2023 1.0.0</p>", false, "the running version"},
      {"<p hidden>Korvalinjari 2024 1.1.0</p>", true, "another version"},
      {"<p hidden>korvalinjari 2024 1.1.0</p>", true, "the name in lower case"},
      {"<p hidden>KORVALINJARI x 1.0.0</p>", false, "the name in upper case, same version"},
      {"<p hidden>Korvalinjari 1.1.0</p>", false, "two words only: skipped"},
      {"<p hidden>Korvalinjari  1.0.0 9.9</p>", false, "two blanks make an empty second word"},
      {"<p>Korvalinjari x 2.0</p>", false, "a paragraph that is not hidden"},
      {"<html><body>No entries</body></html>", false, "no entry: up to date"},
      {"", false, "an empty page"},
      {"<p hidden>Tenholib x 9.9</p>\n<p hidden>Korvalinjari x 1.0.0</p>\n"
       "<p hidden>Korvalinjari y 2.0</p>",
       true, "several entries: the same version goes on to the next"},
      {"<p hidden>Korvalinjari x 1.0.0</p><p hidden>Tenholib x 9.9</p>", false,
       "several entries, the program's own the same"},
      {"<p hidden>Korvalinjari x 1.0.0\n</p><p hidden>Korvalinjari x 3.0</p>", true,
       "an entry broken over lines is no entry"},
      {"<p hidden>x <p hidden>Korvalinjari x 3.0</p>", false,
       "a paragraph runs to the first closing tag: the second opening is part of its text"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PageListsNewVersion(c.Page, "Korvalinjari", "1.0.0"), c.Newer) << c.Why;
  EXPECT_FALSE(PageListsNewVersion("<p hidden>Korvalinjari x 1.0.0-RC</p>", "Korvalinjari",
                                   "1.0.0-rc"));
}

// Pages made to hold the reader: each is read to its answer (a hang would be stopped by the
// watchdog of the child that reads them).
TEST(FrRegistTavoRulesTest, HostilePagesInsideTheSizeLimitAreReadToTheirAnswer) {
  std::string markers;  // paragraphs that open and never close, on one line
  while (markers.size() + 10 <= (1u << 20) - 64)
    markers += "<p hidden>";
  std::string entries;  // well-formed paragraphs of one word
  while (entries.size() + 15 <= 1000u * 1024)
    entries += "<p hidden>x</p>";
  std::string lines;  // paragraphs that close only lines later
  while (lines.size() + 11 <= (1u << 20) - 64)
    lines += "<p hidden>\n";
  test::RunInChild([&] {
    EXPECT_FALSE(PageListsNewVersion(markers, "Korvalinjari", "1.0.0"));
    EXPECT_TRUE(PageListsNewVersion(markers + "\n<p hidden>Korvalinjari x 2.0</p>", "Korvalinjari",
                                    "1.0.0"));
    EXPECT_FALSE(PageListsNewVersion(entries, "Korvalinjari", "1.0.0"));
    EXPECT_TRUE(
        PageListsNewVersion(entries + "<p hidden>Korvalinjari x 2.0</p>", "Korvalinjari", "1.0.0"));
    EXPECT_FALSE(PageListsNewVersion(lines + "</p>", "Korvalinjari", "1.0.0"));
  });
}

TEST(FrRegistTavoRulesTest, NamesAndVersionsCompareWithoutLetterCaseBeyondAscii) {
  EXPECT_FALSE(PageListsNewVersion("<p hidden>PÄÄLUT x 1.0Ä</p>", "päälut", "1.0ä"));
  EXPECT_TRUE(PageListsNewVersion("<p hidden>PÄÄLUT x 1.1</p>", "päälut", "1.0"));
  EXPECT_FALSE(PageListsNewVersion("<p hidden>PAALUT x 1.1</p>", "päälut", "1.0"));
}

TEST(FrRegistTavoRulesTest, APageThatIsNotUtf8IsRefused) {
  EXPECT_THROW(PageListsNewVersion("<p hidden>Korvalinjari x \xFF\xFE</p>", "Korvalinjari", "1"),
               EConvertError);
  EXPECT_THROW(PageListsNewVersion("ok\xC3", "Korvalinjari", "1"), EConvertError);
}

TEST(FrRegistTavoRulesTest, ACheckDateReadsWithAPointOrACommaUnderEitherSeparator) {
  for (const char separator : {'.', ','})
    for (const char* stored : {"45123.75", "45123,75"}) {
      TDateTime value = 0;
      ASSERT_TRUE(ReadCheckDate(stored, separator, value)) << stored << " " << separator;
      EXPECT_DOUBLE_EQ(value, 45123.75) << stored << " " << separator;
    }
  TDateTime value = 0;
  EXPECT_FALSE(ReadCheckDate("eilen", '.', value));
  EXPECT_FALSE(ReadCheckDate("1.234,5", ',', value));
  // Written with the user's separator, and read back the same.
  const TDateTime moment = EncodeDate(2024, 3, 5) + EncodeTime(13, 45, 30, 250);
  for (const char separator : {'.', ','}) {
    const std::string text = CheckDateText(moment, separator);
    EXPECT_NE(text.find(separator), std::string::npos) << text;
    ASSERT_TRUE(ReadCheckDate(text, separator, value));
    EXPECT_NEAR(value, moment, 1e-9);
  }
}

TEST(FrRegistTavoRulesTest, WholePeriodsBetweenTwoMoments) {
  const TDateTime now = EncodeDate(2024, 3, 5) + EncodeTime(10, 0, 0, 0);
  const TDateTime yesterdayLater = EncodeDate(2024, 3, 4) + EncodeTime(11, 0, 0, 0);
  const struct {
    TDateTime Last;
    int32_t Mode;
    int32_t Periods;
  } cases[] = {
      {yesterdayLater, 1, 0},  // 23 hours: not a whole day
      {now - 1, 1, 1},
      {now - 13.99, 2, 1},
      {now - 14, 2, 2},
      {now - 30.4, 3, 0},
      {now - 30.4375, 3, 1},
      {now - 60.8, 3, 1},
      {now - 60.875, 3, 2},
      {now - 400, 4, 0},  // no such period
      {now - 400, 0, 0},
      {now + 3, 1, 3},  // a date ahead of the clock counts the other way round
  };
  for (const auto& c : cases)
    EXPECT_EQ(WholePeriodsBetween(c.Last, now, c.Mode), c.Periods)
        << "mode " << c.Mode << ", days " << now - c.Last;
}

}  // namespace
}  // namespace korvalinjari

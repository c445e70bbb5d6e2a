// The messages of the database files read at start speak the user's interface language, not
// the Finnish the files' reader has built in: a missing standard copy and one that is not a data
// file of the program, with the program started in Finnish and in English.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "MainFormFixture.h"

namespace korvalinjari {
namespace {

class DataFileMessagesTest : public test::ProgramFixture,
                             public ::testing::WithParamInterface<TLanguageFlag> {
 protected:
  DataFileMessagesTest()
      : FStartLanguage("KORVALINJARI_LANGID", GetParam() == LanqFinnish ? "1035" : "2057") {}
  test::ScopedEnv FStartLanguage;
};

TEST_P(DataFileMessagesTest, TheDatabaseMessagesAtStartSpeakTheLanguage) {
  const bool finnish = GetParam() == LanqFinnish;
  std::filesystem::remove(ProgDir() + "BETONI.BIN");
  test::WriteFileBytes(ProgDir() + "IRTOTANK.BIN", std::string(200, 'x'));
  Start();
  ASSERT_EQ(InterfaceLanq, GetParam());
  std::vector<std::string> texts;
  for (const TAppMessageRequest& r : Messages.Requests())
    texts.push_back(r.Text);
  const std::string notFound = (finnish ? "Tiedostoa BETONI.BIN ei löydy hakemistosta: "
                                        : "File BETONI.BIN was not found in the folder: ") +
                               std::string("\n") + ProgDir();
  const std::string notData = finnish
                                  ? "Tiedosto IRTOTANK.BIN ei ole ohjelman käyttämä datatiedosto!"
                                  : "File IRTOTANK.BIN is not a data file of this program!";
  EXPECT_NE(std::find(texts.begin(), texts.end(), notFound), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), notData), texts.end());
}

INSTANTIATE_TEST_SUITE_P(StartedIn, DataFileMessagesTest,
                         ::testing::Values(LanqFinnish, LanqEnglish),
                         [](const ::testing::TestParamInfo<TLanguageFlag>& info) {
                           return std::string(info.param == LanqFinnish ? "Finnish" : "English");
                         });

}  // namespace
}  // namespace korvalinjari

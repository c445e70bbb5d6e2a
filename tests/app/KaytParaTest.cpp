/*
 * Checks how the program's global settings get their values: first from the user's language id,
 * then from a section of an INI file, where a value outside its limits falls back to a default and
 * is logged. It also covers the drawing colours and the disclaimer texts, which depend on a
 * language id or an INI key as well. The tests write to process-wide globals, so the fixture saves
 * these before a test body runs and puts them back afterwards. A typical test presets the globals
 * to values that differ from the expected ones, writes a small INI file, calls the reader and
 * compares the globals.
 */
#include "KaytPara.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <functional>

#include "AppHints.h"
#include "ColorList.h"
#include "IniFile.h"
#include "KaytMuut.h"
#include "Logger.h"
#include "TestSupport.h"
#include "VivuzText.h"

namespace korvalinjari {
namespace {

// The settings globals are put back after each test.
class KaytParaTest : public ::testing::Test {
 protected:
  // Positions in the arrays carry the meaning: index 0 is the interface or sound value, index 1
  // the printer or hint bar value. TearDown must read them in the same order, and a global that a
  // new test changes has to be added to both methods.
  void SetUp() override {
    FLanq = {InterfaceLanq, PrinterLanq};
    FCharSets = {InterfaceCharSet, PrinterCharSet};
    FFlags = {SoundOn, ShowHintBar};
    FUpdate = UpdateMode;
    FFont = InterfaceFontSize;
    FHints = ApplicationHints();
    FMasks = {UILanguageMask, PrintLanguageMask};
  }
  void TearDown() override {
    InterfaceLanq = FLanq[0];
    PrinterLanq = FLanq[1];
    InterfaceCharSet = FCharSets[0];
    PrinterCharSet = FCharSets[1];
    SoundOn = FFlags[0];
    ShowHintBar = FFlags[1];
    UpdateMode = FUpdate;
    InterfaceFontSize = FFont;
    ApplicationHints() = FHints;
    UILanguageMask = FMasks[0];
    PrintLanguageMask = FMasks[1];
  }
  // Calls share one file name, so a test that needs several texts hands each to its reader before
  // it asks for the next.
  TIniFile IniWith(const std::string& text) {
    test::WriteFileBytes(Dir.File("k.ini"), text);
    return TIniFile(Dir.File("k.ini"));
  }
  // GoogleTest builds a new fixture object for each test, so INI and log files are not carried
  // over from one test to another.
  test::TempDir Dir;

 private:
  std::array<TLanguageFlag, 2> FLanq{};
  std::array<uint16_t, 2> FCharSets{};
  std::array<bool, 2> FFlags{};
  int32_t FUpdate = 0, FFont = 0;
  TApplicationHints FHints;
  std::array<uint32_t, 2> FMasks{};
};

// Only the exact Finnish language id starts the program in Finnish.
TEST_F(KaytParaTest, StartValuesByTheUsersLanguage) {
  // 1034 is one away from the Finnish 1035, so a comparison that is off by one or takes a range
  // would show up here.
  const std::pair<const char*, TLanguageFlag> cases[] = {
      {"1035", LanqFinnish}, {"1034", LanqEnglish}, {"2057", LanqEnglish}, {"1053", LanqEnglish}};
  for (const auto& [id, lanq] : cases) {
    // Declared inside the loop so that each id is gone before the next one is set.
    test::ScopedEnv env("KORVALINJARI_LANGID", id);
    // Presets are the opposite of what is expected, and 5 is not 0, so the checks pass only if
    // KaytParaInit really writes these globals.
    SoundOn = ShowHintBar = false;
    InterfaceCharSet = PrinterCharSet = 5;
    KaytParaInit();
    EXPECT_EQ(InterfaceLanq, lanq) << id;
    EXPECT_EQ(PrinterLanq, lanq) << id;
    EXPECT_TRUE(SoundOn && ShowHintBar && ApplicationHints().ShowHint);
    EXPECT_EQ(InterfaceCharSet, 0);
    EXPECT_EQ(PrinterCharSet, 0);
  }
}

TEST_F(KaytParaTest, AnIniFileWithoutSettingsKeepsTheStartValuesButTurnsTheUpdateCheckOn) {
  InterfaceLanq = PrinterLanq = LanqFinnish;
  SoundOn = ShowHintBar = true;
  // Starts at 0 so that the 3 can only come from the read, although the file has no such key and
  // not even the section.
  UpdateMode = 0;
  ReadUserSettings(IniWith("[Colors]\r\nSoilColor=1\r\n"), "Settings", 0);
  EXPECT_EQ(UpdateMode, 3);
  EXPECT_TRUE(SoundOn);
  EXPECT_TRUE(ShowHintBar);
  EXPECT_EQ(InterfaceLanq, LanqFinnish);
  EXPECT_EQ(PrinterLanq, LanqFinnish);
}

TEST_F(KaytParaTest, ReadsEverySettingOfItsSection) {
  const TIniFile ini = IniWith(
      "[Settings]\r\nUpdateMode=-2\r\nSoundOn=0\r\nShowHintBar=0\r\nShowHintWin=0\r\n"
      "HintPause=900\r\nHintHidePause=4000\r\nHintColour=65535\r\nInterfaceLanq=2\r\n"
      "InterfaceCharSet=238\r\nPrinterLanq=16\r\nPrinterCharSet=70000\r\nInterfaceFontSize=8\r\n");
  // The languages are installed: Swedish for the interface, Norwegian for the report.
  UILanguageMask = LanqFinnish | LanqSwedish;
  // The masks have to be set before the read, because a language is accepted only if its bit is in
  // the mask: 2 for the interface and 16 for the report here. The next test refuses the same 16
  // when the mask lacks it.
  PrintLanguageMask = LanqFinnish | LanqNorwegian;
  ReadUserSettings(ini, "Settings", 0);
  EXPECT_EQ(UpdateMode, -2);
  EXPECT_FALSE(SoundOn);
  EXPECT_FALSE(ShowHintBar);
  EXPECT_FALSE(ApplicationHints().ShowHint);
  EXPECT_EQ(ApplicationHints().HintPause, 900);
  EXPECT_EQ(ApplicationHints().HintHidePause, 4000);
  EXPECT_EQ(ApplicationHints().HintColor, 65535u);
  EXPECT_EQ(InterfaceLanq, LanqSwedish);
  EXPECT_EQ(InterfaceCharSet, 238);
  EXPECT_EQ(PrinterLanq, LanqNorwegian);
  // Plain truncation of 70000 to 16 bits would give 4464, so 0 shows that the value was refused as
  // a whole.
  EXPECT_EQ(PrinterCharSet, 0);     // out of 16 bits: kept
  EXPECT_EQ(InterfaceFontSize, 10);  // read only when asked for
  ReadUserSettings(ini, "Settings", ReadFontSizeOption);
  EXPECT_EQ(InterfaceFontSize, 8);
}

// A stored value outside its limits gives the default (for a language the locale's, English
// here), with one Warning line in the log that names the key, the value and the default.
TEST_F(KaytParaTest, AValueOutsideItsLimitsGivesTheDefaultWithOneLogLine) {
  // The fallback language follows this id; 2057 leads to LanqEnglish, which the log shows as 4.
  test::ScopedEnv locale("KORVALINJARI_LANGID", "2057");
  UILanguageMask = PrintLanguageMask = LanqFinnish | LanqEnglish | LanqSwedish;
  ResetLogForTests();
  SetLogFileName(Dir.File("k.LOG"));
  // The getters read the globals when called, that is after ReadUserSettings, and widen them to
  // int64_t so that enum, signed and unsigned settings fit one table.
  const auto interfaceLanq = [] { return static_cast<int64_t>(InterfaceLanq); };
  const auto printerLanq = [] { return static_cast<int64_t>(PrinterLanq); };
  const auto hintPause = [] { return int64_t{ApplicationHints().HintPause}; };
  const auto hintHidePause = [] { return int64_t{ApplicationHints().HintHidePause}; };
  const auto hintColour = [] { return int64_t{ApplicationHints().HintColor}; };
  const auto updateMode = [] { return int64_t{UpdateMode}; };
  const auto charSet = [] { return int64_t{InterfaceCharSet}; };
  const auto fontSize = [] { return int64_t{InterfaceFontSize}; };
  // Many rows sit just past a limit, and the accepted neighbours are checked at the end of the
  // test: 99 is refused and 100 taken for HintPause, 100000 refused and 99999 taken for
  // HintHidePause, 16777216 refused and 16777215 taken for HintColour, -4 refused and -3 taken for
  // UpdateMode.
  const struct {
    const char* Key;
    const char* Stored;
    std::function<int64_t()> Value;
    int64_t Expected;
  } cases[] = {
      {"InterfaceLanq", "0", interfaceLanq, LanqEnglish},
      {"InterfaceLanq", "3", interfaceLanq, LanqEnglish},   // two languages at once
      {"InterfaceLanq", "16", interfaceLanq, LanqEnglish},  // Norwegian, not installed
      {"InterfaceLanq", "65536", interfaceLanq, LanqEnglish},
      {"InterfaceLanq", "-4", interfaceLanq, LanqEnglish},
      {"PrinterLanq", "16", printerLanq, LanqEnglish},
      {"PrinterLanq", "Suomi", printerLanq, LanqEnglish},
      {"HintPause", "-1", hintPause, 500},
      {"HintPause", "99", hintPause, 500},
      {"HintPause", "10000", hintPause, 500},
      {"HintHidePause", "999", hintHidePause, 2500},
      {"HintHidePause", "100000", hintHidePause, 2500},
      {"HintColour", "-1", hintColour, 0x123456},
      {"HintColour", "16777216", hintColour, 0x123456},
      {"UpdateMode", "4", updateMode, 3},
      {"UpdateMode", "-4", updateMode, 3},
      {"InterfaceCharSet", "65536", charSet, 0},
      {"InterfaceFontSize", "9", fontSize, 10},
  };
  for (const auto& c : cases) {
    // The closing " is " marks the end of the value, so a search for 99 cannot match a longer
    // number that begins with it. The log grows from case to case, so each key and value pair in
    // the table must be unique.
    const std::string line = std::string("[Settings] ") + c.Key + "=" + c.Stored + " is ";
    SCOPED_TRACE(line);
    // Swedish is installed but is not the default, so English afterwards proves the fallback. In
    // the same way -1 is a mode other than the expected 3.
    InterfaceLanq = PrinterLanq = LanqSwedish;
    ApplicationHints() = TApplicationHints{};
    // For the colour the expected result is whatever was set before the read, hence a value that
    // is easy to recognise.
    ApplicationHints().HintColor = 0x123456;
    UpdateMode = -1;
    InterfaceCharSet = 0;
    InterfaceFontSize = 10;
    ReadUserSettings(IniWith(std::string("[Settings]\r\n") + c.Key + "=" + c.Stored + "\r\n"),
                     "Settings", ReadFontSizeOption);
    EXPECT_EQ(c.Value(), c.Expected);
    const std::string log = test::ReadFileBytes(Dir.File("k.LOG"));
    const std::size_t at = log.find(line);
    // Must stop the test here: with npos the "at + 1" below would wrap round to 0 and search from
    // the start.
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.find(line, at + 1), std::string::npos) << log;
    // The level stands before the message, so it is searched backwards from the match, while the
    // default is searched forwards.
    EXPECT_NE(log.rfind("(Warning): ", at), std::string::npos);
    EXPECT_NE(log.find("; " + std::to_string(c.Expected) + " is used", at), std::string::npos);
  }
  // A stored value of a megabyte is logged cut to a readable length, with its size.
  {
    // The log still holds the lines of the cases above, so only the bytes added after this size
    // are examined.
    const std::size_t before = test::ReadFileBytes(Dir.File("k.LOG")).size();
    ReadUserSettings(IniWith("[Settings]\r\nInterfaceLanq=" + std::string(1 << 20, '7') + "\r\n"),
                     "Settings", 0);
    EXPECT_EQ(InterfaceLanq, LanqEnglish);
    const std::string added = test::ReadFileBytes(Dir.File("k.LOG")).substr(before);
    EXPECT_NE(added.find("[Settings] InterfaceLanq=" + std::string(80, '7') +
                         "... (1048576 bytes) is not an installed language; 4 is used\r\n"),
              std::string::npos)
        << added.substr(0, 300);
    // Bounds the whole entry, so the full megabyte cannot also appear elsewhere in it.
    EXPECT_LT(added.size(), 300u);
  }
  // Values inside their limits are taken without a word.
  const std::size_t lines = test::ReadFileBytes(Dir.File("k.LOG")).size();
  ReadUserSettings(IniWith("[Settings]\r\nInterfaceLanq=2\r\nPrinterLanq=1\r\nHintPause=100\r\n"
                           "HintHidePause=99999\r\nHintColour=16777215\r\nUpdateMode=-3\r\n"),
                   "Settings", 0);
  EXPECT_EQ(InterfaceLanq, LanqSwedish);
  EXPECT_EQ(PrinterLanq, LanqFinnish);
  EXPECT_EQ(ApplicationHints().HintPause, 100);
  EXPECT_EQ(ApplicationHints().HintHidePause, 99999);
  EXPECT_EQ(ApplicationHints().HintColor, 0xFFFFFFu);
  EXPECT_EQ(UpdateMode, -3);
  // Compares sizes in bytes, not line counts, so even one added character would fail the check.
  EXPECT_EQ(test::ReadFileBytes(Dir.File("k.LOG")).size(), lines);
  // The log lies in Dir, which lives only as long as the fixture, so it is closed before the test
  // ends.
  CloseLog();
  ResetLogForTests();
}

// The fifteen drawing colours: their INI keys (cut to 20 characters) and default values.
TEST_F(KaytParaTest, TheDrawingColoursKeysAndDefaults) {
  // Only the first name is longer than the limit: its 21 letters lose the final "r". The order
  // matters too, since the loop compares by index.
  const std::pair<const char*, TColor> colours[] = {
      {"BackgroundkBeginColo", 16580350}, {"BackgroundkEndColor", 7327945},
      {"PileTubeColor", 8421504},         {"SteelBarColor", 8421504},
      {"TieOutlineeColor", 0},            {"ConcreteColor", 12632256},
      {"CoordinateAxisColor", 8388608},   {"CoordinateGridColor", 12632256},
      {"WallCapasity1Color", 255},        {"WallCapasity2Color", 9514440},
      {"InsidePileCap1Color", 65280},     {"InsidePileCap2Color", 2666240},
      {"OutsidePileCap1Color", 14803200}, {"OutsidePileCap2Color", 13158400},
      {"SoilColor", 5667513}};
  InitLanguageTexts();
  // Stops before the loop would index entries that are not there.
  ASSERT_EQ(DrawingColors->Count(), 15);
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(DrawingColors->Objects(i).IniStr, colours[i].first) << i;
    EXPECT_EQ(DrawingColors->GetColor(i), colours[i].second) << i;
    EXPECT_EQ(DrawingColors->GetFlag(i), 0);
    // The captions are consecutive interface strings, so colour 0 pairs with string 909 and colour
    // 14 with 923.
    EXPECT_EQ(DrawingColors->Strings(i), (*UIStrings)[static_cast<std::size_t>(909 + i)]);
  }
  // An index just past either end gives 0 instead of reading outside the list.
  EXPECT_EQ(DrawingColors->GetColor(15), 0u);
  EXPECT_EQ(DrawingColors->GetColor(-1), 0u);
  // Only the cut key is read.
  DrawingColors->ReadIniColors(
      IniWith("[Colors]\r\nBackgroundkBeginColor=1\r\nSoilColor=2\r\n"), "Colors");
  // The default survives because the full 21-letter key does not match, while SoilColor from the
  // same file is taken, which shows that the section was read.
  EXPECT_EQ(DrawingColors->GetColor(0), 16580350u);
  EXPECT_EQ(DrawingColors->GetColor(14), 2u);
  DrawingColors->ReadIniColors(IniWith("[Colors]\r\nBackgroundkBeginColo=3\r\n"), "Colors");
  EXPECT_EQ(DrawingColors->GetColor(0), 3u);
  // Pairs with InitLanguageTexts above; DrawingColors and UIStrings are used only between the two
  // calls.
  FreeLanguageTexts();
}

TEST_F(KaytParaTest, TheDisclaimerInTheUsersLanguage) {
  // With a first argument of 0 the second one chooses the ending: 1 adds the designer in brackets
  // here, while 0 leaves it out in the Finnish case below.
  const auto swedish = DisclaimerTexts(0, 1, 1053, "Tavo AB", "");
  EXPECT_EQ(swedish.Title, "Viktigt meddelande!");
  EXPECT_EQ(swedish.Notice,
            "Användning av programmet och tolkning av beräkningsdata kräver tillräcklig "
            "sakkunskap av användaren (konstruktör).");
  EXPECT_EQ(swedish.Responsibility,
            "Tavo AB och tillverkare av programmet är inte ansvariga för eventuella fel i "
            "programmet eller direkta och indirekta skador som uppkommit av felaktig tillämpning "
            "av beräkningsdata.");
  // There is no French text, so id 1036 gets the English one.
  const auto french = DisclaimerTexts(0, 1, 1036, "Tavo AB", "");
  EXPECT_EQ(french.Title, "Please observe!");
  EXPECT_EQ(french.Notice,
            "The use of the program and results requires good expert knowledge in the field of "
            "the program (structural designer).");
  EXPECT_EQ(french.Responsibility,
            "Tavo AB and the authors take no responsibilities for direct or indirect costs "
            "incurred by faults in the program or in its applications");
  const auto finnish = DisclaimerTexts(0, 0, 1035, "Tavo Zuzera Oy", "");
  EXPECT_EQ(finnish.Notice,
            "Ohjelman käyttö ja sen tulosten tulkinta edellyttää käyttäjältä riittävää "
            "asiantuntemusta.");
  const auto german = DisclaimerTexts(0, 1, 1031, "X", "");  // no suffix, no full stop
  EXPECT_EQ(german.Notice,
            "Zur Benutzung des Programms sind umfangreiche Programmkenntnisse zwingend "
            "erforderlich");
  // A first argument of 1 swaps the notice for the one about preliminary selection.
  EXPECT_EQ(DisclaimerTexts(1, 0, 1035, "X", "").Notice,
            "Ohjelma on tarkoitettu tuotteen ja rakennejärjestelmän alustavaan valintaan");
  EXPECT_EQ(DisclaimerTexts(1, 0, 2057, "X", "").Notice,
            "The program can only be used for pre-selection of the product and the applied "
            "structural system");
  // With 2 the last argument comes back unchanged as the notice, whatever the language.
  EXPECT_EQ(DisclaimerTexts(2, 1, 1053, "X", "as it was").Notice, "as it was");

  // Qt widgets need an existing QApplication, so this test cannot run without one.
  QLabel responsibility, notice("as it was"), title;
  // The labels go in as responsibility, notice, title. In this mode the notice label keeps its
  // text while the other two are filled in Swedish.
  SetDisclaimerTexts(2, 1, 1053, &responsibility, &notice, &title, "Tavo AB");
  EXPECT_EQ(notice.text(), "as it was");
  EXPECT_EQ(title.text(), "Viktigt meddelande!");
  EXPECT_TRUE(responsibility.text().startsWith("Tavo AB och"));
}

}  // namespace
}  // namespace korvalinjari

#include "KaytMuut.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

#include "ErrorUni.h"
#include "Exceptions.h"
#include "IniFile.h"
#include "KnownFolders.h"
#include "Logger.h"
#include "MessageBeepKinds.h"
#include "SystPack.h"
#include "TestSupport.h"

namespace korvalinjari {
namespace {

using test::ReadFileBytes;
using test::TempDir;
using test::WriteFileBytes;

// ---- Language flags -------------------------------------------------------------------------

TEST(KaytMuut, LanguageTable) {
  struct Row {
    TLanguageFlag flag;
    const char* code;
    const char* help;
    int codePage;
    TFontCharset charset;
  };
  const Row rows[] = {{1, "FI", "_FIN", 1252, 0},     {2, "SW", "_SWE", 1252, 0},
                      {4, "EN", "_ENG", 1252, 0},     {8, "GR", "_GER", 1252, 0},
                      {16, "NR", "_NOR", 1252, 0},    {32, "PO", "_POL", 1250, 0},
                      {64, "CZ", "_CZE", 1250, 0},    {128, "SK", "_SLO", 1250, 0},
                      {256, "HU", "_HUN", 1250, 0},   {512, "SP", "_SPA", 1252, 0},
                      {1024, "IT", "_ITA", 1252, 0},  {2048, "RU", "_RUS", 1251, 204},
                      {4096, "NL", "_HOL", 1252, 0},  {8192, "RO", "_ROM", 1250, 0},
                      {16384, "FR", "_FRA", 1252, 0}, {32768, "BU", "_BUL", 1251, 0},
                      {65536, "SI", "_SLV", 1250, 0}};
  uint32_t all = 0;
  for (const Row& r : rows) {
    EXPECT_EQ(LanguageFileCode(r.flag), r.code);
    EXPECT_EQ(LanguageHelpSuffix(r.flag), r.help);
    EXPECT_EQ(LanguageCodePage(r.flag), r.codePage) << r.code;
    EXPECT_EQ(GetLanguageCharset(r.flag), r.charset) << r.code;
    EXPECT_EQ(LanguageFromFileCode(r.code), r.flag);
    all |= r.flag;
  }
  EXPECT_EQ(all, AllLanguagesMask);
  for (TLanguageFlag other : {0u, 3u, 131072u}) {
    EXPECT_EQ(LanguageFileCode(other), "");
    EXPECT_EQ(LanguageHelpSuffix(other), "");
    EXPECT_EQ(GetLanguageCharset(other), CharSetDefault);
  }
  EXPECT_EQ(LanguageFromFileCode("en"), 0u);
}

TEST(KaytMuut, CharsetBySetting) {
  const uint16_t oldUi = InterfaceCharSet, oldPrint = PrinterCharSet;
  InterfaceCharSet = 0;
  EXPECT_EQ(GetUICharset(LanqRussian, 77), 204);
  EXPECT_EQ(GetUICharset(LanqBulgarian, 77), 0);
  InterfaceCharSet = 1;
  EXPECT_EQ(GetUICharset(LanqRussian, 77), 1);
  InterfaceCharSet = 2;
  EXPECT_EQ(GetUICharset(LanqRussian, 77), 77);
  PrinterCharSet = 0;
  EXPECT_EQ(GetPrintCharset(LanqRussian, 77), 204);
  PrinterCharSet = 1;
  EXPECT_EQ(GetPrintCharset(LanqFinnish, 77), 1);
  InterfaceCharSet = oldUi;
  PrinterCharSet = oldPrint;
}

// ---- Language files -------------------------------------------------------------------------

// Language files in a private program folder; messages captured.
class LanguageFileTest : public ::testing::Test {
 protected:
  LanguageFileTest()
      : FOldFolder(ProgramFolder),
        FOldUser(UserLanguage),
        FOldUi(InterfaceLanq),
        FOldPrint(PrinterLanq) {
    ProgramFolder = Tmp.Dir();
    UserLanguage = 1033;
    FOldHandler = SetAppMessageHandler([this](const TAppMessageRequest& r) {
      Messages.push_back(r);
      return mrOk;
    });
  }
  ~LanguageFileTest() override {
    ProgramFolder = FOldFolder;
    UserLanguage = FOldUser;
    InterfaceLanq = FOldUi;
    PrinterLanq = FOldPrint;
    SetAppMessageHandler(FOldHandler);
    SetLanguageFileAccessForTests({});
  }

  void Write(const std::string& name, const std::string& bytes) {
    WriteFileBytes(Tmp.File(name), bytes);
  }

  TempDir Tmp;
  std::vector<TAppMessageRequest> Messages;

 private:
  std::string FOldFolder;
  uint16_t FOldUser;
  TLanguageFlag FOldUi, FOldPrint;
  TAppMessageHandler FOldHandler;
};

const std::string kHeader = "Kielitiedosto Korvalinjari Rev 1.0";

TEST_F(LanguageFileTest, LineEndsAndLastLineWithoutBreak) {
  const TTextList expected{kHeader, "Yksi", "", "Kolme"};
  // After the last line break an end-of-file mark (Ctrl-Z), blanks or nothing is no line.
  for (const std::string body :
       {"\r\nYksi\r\n\r\nKolme\r\n", "\nYksi\n\nKolme\n", "\nYksi\n\nKolme",
        "\r\nYksi\r\n\r\nKolme", "\r\nYksi\r\n\r\nKolme\r\n\x1A", "\nYksi\n\nKolme\n  \t ",
        "\r\nYksi\r\n\r\nKolme\r\n \x1A\r", "\nYksi\n\nKolme\n\a skipped \a"}) {
    Write("Korvalinjari.TEN", kHeader + body);
    TTextList list{"old"};
    EXPECT_EQ(
        ReadLanguageFile(list, "Korvalinjari.TEN", "Kielitiedosto Korvalinjari Rev", 4, true, true),
        0);
    EXPECT_EQ(list, expected);
  }
  EXPECT_TRUE(Messages.empty());
}

TEST_F(LanguageFileTest, BellSkipsUpToTheNextBell) {
  Write("Korvalinjari.TEN", kHeader +
                                "\nWord\a12\a\n"
                                "A\a1\n2\aB\n"  // the skip runs over a line feed
                                "Carriage\rinside\n"
                                "Last\a3");  // no second bell: the rest of the file goes
  TTextList list;
  EXPECT_EQ(ReadLanguageFile(list, "Korvalinjari.TEN", "", 5, true, true), 0);
  EXPECT_EQ(list, (TTextList{kHeader, "Word", "AB", "Carriage\rinside", "Last"}));
}

TEST_F(LanguageFileTest, WrongLineCountGivesMessageInTheUsersLanguage) {
  Write("Korvalinjari.TEN", kHeader + "\nYksi\n");
  Write("Korvalinjari.PEN", kHeader + "\nYksi\n");
  struct Case {
    uint16_t user;
    bool interfaceFile;
    std::string text;
  };
  const Case cases[] = {
      {1035, true,
       "Käyttöliittymäkielitiedoston Korvalinjari.TEN rivilukumäärä väärä!\r"
       "Käytetään oletuskieltä"},
      {1035, false,
       "Tulostuskielitiedoston Korvalinjari.PEN rivilukumäärä väärä!\rKäytetään oletuskieltä"},
      {1053, true,
       "Fel i programmets språkfil Korvalinjari.TEN!\rFel i mängd av rader!\r"
       "Utgångsspråk används"},
      {2077, false,  // Swedish (Finland)
       "Fel i utskrivning språkfil Korvalinjari.PEN!\rFel i mängd av rader!\r"
       "Utgångsspråk används"},
      {1033, true,
       "Error in user interface language file Korvalinjari.TEN!\rError in line count!\r"
       "Default language will be used"},
      {2057, false,
       "Error in printing language file Korvalinjari.PEN!\rError in line count!\r"
       "Default language will be used"},
  };
  for (const Case& c : cases) {
    UserLanguage = c.user;
    Messages.clear();
    TTextList list;
    EXPECT_EQ(ReadLanguageFile(list, c.interfaceFile ? "Korvalinjari.TEN" : "Korvalinjari.PEN", "",
                               3, c.interfaceFile, true),
              -3);
    EXPECT_EQ(list, (TTextList{kHeader, "Yksi"}));
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Text, c.text);
    EXPECT_EQ(Messages[0].DlgType, mtError);
    EXPECT_EQ(Messages[0].Buttons, Btn(mbOK));
    EXPECT_EQ(Messages[0].Beep, MB_ICONASTERISK);
    EXPECT_EQ(Messages[0].X, CentreMessagePos);
    EXPECT_EQ(Messages[0].Y, CentreMessagePos);
  }
  Messages.clear();
  TTextList list;
  EXPECT_EQ(ReadLanguageFile(list, "Korvalinjari.TEN", "", 3, true, false), -3);
  EXPECT_TRUE(Messages.empty());
}

// A language file of the wrong length leaves one Warning line, with the file's full path, with
// its message (at the log's default threshold); the silent read that the start makes before
// the one that gives the message leaves none, so the line is there once.
TEST_F(LanguageFileTest, WrongLineCountLeavesOneLogLineWithItsMessage) {
  Write("Korvalinjari.TEN", kHeader + "\nYksi\n");
  ResetLogForTests();
  SetLogFileName(Tmp.File("k.LOG"));
  SetCommandLine(std::vector<std::string>{});
  TTextList list;
  EXPECT_EQ(ReadLanguageFile(list, "Korvalinjari.TEN", "", 3, true, false), -3);
  EXPECT_EQ(ReadLanguageFile(list, "Korvalinjari.TEN", "", 3, true, true), -3);
  EXPECT_EQ(Messages.size(), 1u);
  CloseLog();
  const std::string log = ReadFileBytes(Tmp.File("k.LOG"));
  const std::string line =
      "(Warning): Language file " + Tmp.File("Korvalinjari.TEN") + " not read: 2 lines, not 3\r\n";
  const std::size_t at = log.find(line);
  EXPECT_NE(at, std::string::npos) << log;
  EXPECT_EQ(log.find(line, at + 1), std::string::npos) << log;
  EXPECT_EQ(log.find("Language file", log.find("Language file") + 1), std::string::npos) << log;
  ResetLogForTests();
}

TEST_F(LanguageFileTest, MissingFileLeavesTheListAndSaysNothing) {
  TTextList list{"a", "b"};
  EXPECT_EQ(ReadLanguageFile(list, "Korvalinjari.TSW", "", 2, true, true), -1);
  EXPECT_EQ(list, (TTextList{"a", "b"}));
  EXPECT_TRUE(Messages.empty());
  std::filesystem::create_directories(Tmp.Path() / "Korvalinjari.TGR");
  EXPECT_EQ(ReadLanguageFile(list, "Korvalinjari.TGR", "", 2, true, true), -1);
  EXPECT_EQ(list, (TTextList{"a", "b"}));
}

// A language file that is there but cannot be read (a folder, a file larger than any language
// file, a pipe, a link to a device) is passed over at once, without a wait: the built-in texts
// serve, and a Warning log line and the language file's error box, in the user's language, say
// which file and why. Without the message flag neither is written: the line goes with the
// message, so a file read twice at start is logged once.
TEST_F(LanguageFileTest, AFileThatIsThereButCannotBeReadIsPassedOverWithItsReason) {
  namespace fs = std::filesystem;
  fs::create_directories(Tmp.Path() / "Korvalinjari.TEN");
  Write("Korvalinjari.PEN", kHeader + "\n");
  fs::resize_file(Tmp.File("Korvalinjari.PEN"), 9 << 20);
  ASSERT_EQ(::mkfifo(Tmp.File("Korvalinjari.TSW").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", Tmp.File("Korvalinjari.TGR"));
  const std::string limit = std::to_string(kLanguageFileReadLimit);
  struct Case {
    const char* File;
    uint16_t User;
    std::string Text;
  };
  const Case cases[] = {
      {"Korvalinjari.TEN", 2057,
       "Error in user interface language file Korvalinjari.TEN!\rThe file cannot be read: it is "
       "a folder\rDefault language will be used"},
      {"Korvalinjari.TEN", 1035,
       "Käyttöliittymäkielitiedostoa Korvalinjari.TEN ei voi lukea: se on kansio!\r"
       "Käytetään oletuskieltä"},
      {"Korvalinjari.PEN", 1033,
       "Error in printing language file Korvalinjari.PEN!\rThe file cannot be read: it is larger "
       "than " + limit + " bytes\rDefault language will be used"},
      {"Korvalinjari.PEN", 1053,
       "Fel i utskrivning språkfil Korvalinjari.PEN!\rFilen kan inte läsas: den är större än " +
           limit + " byte\rUtgångsspråk används"},
      {"Korvalinjari.TSW", 1035,
       "Käyttöliittymäkielitiedostoa Korvalinjari.TSW ei voi lukea: se ei ole tavallinen "
       "tiedosto!\rKäytetään oletuskieltä"},
      {"Korvalinjari.TGR", 2057,
       "Error in user interface language file Korvalinjari.TGR!\rThe file cannot be read: it is "
       "not a regular file\rDefault language will be used"},
  };
  ResetLogForTests();
  SetLogFileName(Tmp.File("k.LOG"));
  int waits = 0;
  SetLanguageFileAccessForTests({{}, [&](uint32_t) { ++waits; }});
  test::RunInChild([&] {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.File) + " " + std::to_string(c.User));
      UserLanguage = c.User;
      Messages.clear();
      TTextList list{"a", "b"};
      const bool interfaceFile = std::string(c.File).find(".T") != std::string::npos;
      EXPECT_EQ(ReadLanguageFile(list, c.File, "", 2, interfaceFile, true), -1);
      EXPECT_EQ(list, (TTextList{"a", "b"}));
      ASSERT_EQ(Messages.size(), 1u);
      EXPECT_EQ(Messages[0].Text, c.Text);
      EXPECT_EQ(Messages[0].DlgType, mtError);
      EXPECT_EQ(Messages[0].Beep, MB_ICONASTERISK);
    }
    Messages.clear();
    TTextList list;
    EXPECT_EQ(ReadLanguageFile(list, "Korvalinjari.TEN", "", 2, true, false), -1);
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(waits, 0);
    CloseLog();
    const std::string log = ReadFileBytes(Tmp.File("k.LOG"));
    EXPECT_NE(log.find("(Warning): Language file " + Tmp.File("Korvalinjari.TEN") +
                       " not read: Is a directory\r\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("(Warning): Language file " + Tmp.File("Korvalinjari.PEN") +
                       " not read: larger than " + limit + " bytes\r\n"),
              std::string::npos)
        << log;
  });
  ResetLogForTests();
}

// A text for a log line: whole up to its length, else cut before a character and followed by
// its size.
TEST(KaytMuut, CutForLogKeepsAReadableLength) {
  EXPECT_EQ(CutForLog("4"), "4");
  EXPECT_EQ(CutForLog(std::string(80, 'x')), std::string(80, 'x'));
  EXPECT_EQ(CutForLog(std::string(81, 'x')), std::string(80, 'x') + "... (81 bytes)");
  // "ä" takes two bytes: the cut falls before it, not inside it.
  EXPECT_EQ(CutForLog("abcä", 4), "abc... (5 bytes)");
  EXPECT_EQ(CutForLog("abcä", 5), "abcä");
}

TEST_F(LanguageFileTest, FilesAreDecodedFromTheirLanguagesCodePage) {
  // "Привет" in Windows-1251, "Łódź" in Windows-1250, "Größe" in Windows-1252.
  Write("Korvalinjari.TRU", "H\n\xCF\xF0\xE8\xE2\xE5\xF2\n");
  Write("Korvalinjari.TPO", "H\n\xA3\xF3\x64\x9F\n");
  Write("Korvalinjari.TGR", "H\nGr\xF6\xDF\x65\n");
  // UTF-8 with its byte-order mark; and a file with the mark that is no UTF-8 after all.
  Write("Korvalinjari.TBU",
        "\xEF\xBB\xBFH\n\xD0\x97\xD0\xB4\xD1\x80\xD0\xB0\xD0\xB2\xD0\xB5\xD0\xB9\n");
  Write("Korvalinjari.TSP", "\xEF\xBB\xBFH\nA\xF1o\n");
  struct Case {
    const char* file;
    std::string first, text;
  };
  const Case cases[] = {{"Korvalinjari.TRU", "H", "Привет"},
                        {"Korvalinjari.TPO", "H", "Łódź"},
                        {"Korvalinjari.TGR", "H", "Größe"},
                        {"Korvalinjari.TBU", "H", "Здравей"},
                        {"Korvalinjari.TSP", "ï»¿H", "Año"}};
  for (const Case& c : cases) {
    TTextList list;
    EXPECT_EQ(ReadLanguageFile(list, c.file, "", 2, true, true), 0) << c.file;
    EXPECT_EQ(list, (TTextList{c.first, c.text})) << c.file;
  }
}

TEST_F(LanguageFileTest, FileHeldByAnotherProcessIsTriedAgain) {
  Write("Korvalinjari.TEN", kHeader + "\nYksi\n");
  int reads = 0;
  std::vector<uint32_t> waits;
  int heldFor = 0;
  int error = EBUSY;
  TLanguageFileAccess access;
  access.Read = [&](const std::string& path, std::string& bytes) {
    ++reads;
    if (reads <= heldFor) return error;
    bytes = ReadFileBytes(path);
    return 0;
  };
  access.Wait = [&](uint32_t ms) { waits.push_back(ms); };
  SetLanguageFileAccessForTests(access);

  TTextList list;
  heldFor = 3;
  EXPECT_EQ(ReadLanguageFile(list, "Korvalinjari.TEN", "", 2, true, true), 0);
  EXPECT_EQ(reads, 4);
  EXPECT_EQ(waits, std::vector<uint32_t>(3, 1000));

  EXPECT_TRUE(Messages.empty());

  // Held for good: 51 attempts, a second apart, then given up, saying why.
  reads = 0;
  waits.clear();
  heldFor = 1000;
  list = {"kept"};
  EXPECT_EQ(ReadLanguageFile(list, "Korvalinjari.TEN", "", 2, true, true), -1);
  EXPECT_EQ(reads, 51);
  EXPECT_EQ(waits.size(), 50u);
  EXPECT_EQ(list, TTextList{"kept"});
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Text,
            "Error in user interface language file Korvalinjari.TEN!\rThe file cannot be read: " +
                std::string(std::strerror(EBUSY)) + "\rDefault language will be used");

  // Any other failure is not retried.
  reads = 0;
  waits.clear();
  error = EACCES;
  EXPECT_EQ(ReadLanguageFile(list, "Korvalinjari.TEN", "", 2, true, true), -1);
  EXPECT_EQ(reads, 1);
  EXPECT_TRUE(waits.empty());
  ASSERT_EQ(Messages.size(), 2u);
  EXPECT_NE(Messages[1].Text.find(std::strerror(EACCES)), std::string::npos) << Messages[1].Text;
}

TEST_F(LanguageFileTest, InterfaceAndReportFilesOfTheLanguagesInForce) {
  Write("Korvalinjari.TEN", kHeader + "\nUser interface\n");
  Write("Korvalinjari.PEN", kHeader + "\nReport\n");
  Write("Korvalinjari.TFI", kHeader + "\nEi luettava\n");
  TTextList list{"built-in"};
  InterfaceLanq = LanqFinnish;
  PrinterLanq = LanqFinnish;
  EXPECT_EQ(ReadUILanguageFile(list, "Korvalinjari", "", 2, true), 1);
  EXPECT_EQ(ReadPrintLanguageFile(list, "Korvalinjari", "", 2, true), 1);
  EXPECT_EQ(list, TTextList{"built-in"});

  InterfaceLanq = LanqEnglish;
  EXPECT_EQ(ReadUILanguageFile(list, "Korvalinjari", "", 2, true), 0);
  EXPECT_EQ(list, (TTextList{kHeader, "User interface"}));
  PrinterLanq = LanqEnglish;
  EXPECT_EQ(ReadPrintLanguageFile(list, "Korvalinjari", "", 2, true), 0);
  EXPECT_EQ(list, (TTextList{kHeader, "Report"}));

  // A report file of the wrong length names the printing file.
  EXPECT_EQ(ReadPrintLanguageFile(list, "Korvalinjari", "", 5, true), -3);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Text.rfind("Error in printing language file Korvalinjari.PEN!", 0), 0u);
  PrinterLanq = LanqSwedish;
  EXPECT_EQ(ReadPrintLanguageFile(list, "Korvalinjari", "", 2, true), -1);
}

TEST_F(LanguageFileTest, ScanMarksTheLanguagesWithFiles) {
  Write("Korvalinjari.TEN", "x");
  ScanLanguageFiles(Tmp.Dir(), "Korvalinjari", true);
  EXPECT_EQ(UILanguageMask, LanqFinnish | LanqEnglish);
  EXPECT_EQ(PrintLanguageMask, LanqFinnish);

  Write("Korvalinjari.PRU", "x");
  Write("Korvalinjari.PSW", "x");
  // Without starting from all, a language only ever loses its bit.
  ScanLanguageFiles(Tmp.Dir(), "Korvalinjari", false);
  EXPECT_EQ(PrintLanguageMask, LanqFinnish);
  ScanLanguageFiles(Tmp.Path().string(), "Korvalinjari", true);
  EXPECT_EQ(PrintLanguageMask, LanqFinnish | LanqRussian | LanqSwedish);
  EXPECT_EQ(UILanguageMask, LanqFinnish | LanqEnglish);
}

TEST_F(LanguageFileTest, HelpFileFallsBackToEnglishThenFinnish) {
  InterfaceLanq = LanqPolish;
  int code = 99;
  EXPECT_EQ(GetHelpFileName("Korvalinjari", 1, code), Tmp.Dir() + "Korvalinjari_FIN.CHM");
  EXPECT_EQ(code, -2);
  Write("Korvalinjari_ENG.CHM", "x");
  EXPECT_EQ(GetHelpFileName("Korvalinjari", 1, code), Tmp.Dir() + "Korvalinjari_ENG.CHM");
  EXPECT_EQ(code, -1);
  Write("Korvalinjari_POL.CHM", "x");
  EXPECT_EQ(GetHelpFileName("Korvalinjari", 1, code), Tmp.Dir() + "Korvalinjari_POL.CHM");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(GetHelpFileName("Korvalinjari", 0, code), Tmp.Dir() + "Korvalinjari_FIN.HLP");
  EXPECT_EQ(code, -2);
}

// ---- Common button texts and form texts -----------------------------------------------------

TEST(KaytMuut, CommonButtonTexts) {
  const int32_t oldStart = CommonTextStart;
  TTextList list(80, "x");
  std::vector<std::pair<std::string, std::string>> set;
  auto setter = [&](const std::string& caption, const std::string& hint) {
    set.emplace_back(caption, hint);
  };
  CommonTextStart = -1;
  SetCommonButtonTexts(setter, &list, 0);
  EXPECT_TRUE(set.empty());

  EXPECT_EQ(AddCommonButtonTexts(list), 80);
  EXPECT_EQ(CommonTextStart, 80);
  ASSERT_EQ(list.size(), 100u);
  EXPECT_EQ(list[80], "Ok");
  EXPECT_EQ(list[89],
            "Talleta projektihakemistoon|Hyväksytään ja talletetaan tehdyt muutokset "
            "projektihakemistoon");
  EXPECT_EQ(list[99], "Niiden tilalla käytetään seuraavia arvoja:");

  SetCommonButtonTexts(setter, &list, 12);
  SetCommonButtonTexts(setter, nullptr, 0);
  ASSERT_EQ(set.size(), 1u);
  EXPECT_EQ(set[0].first, "&Sulje");
  EXPECT_EQ(set[0].second, "Suljetaan ikkuna|Suljetaan ikkuna");
  EXPECT_THROW(SetCommonButtonTexts(setter, &list, 19), ERangeError);
  CommonTextStart = oldStart;
}

TEST(KaytMuut, FormTextsFollowTheInterfaceLanguage) {
  const TLanguageFlag old = InterfaceLanq;
  TTextList list{"a", "b", "Otsikko", "Vihje|Pitkä vihje"};
  TFormTexts form;
  std::vector<std::string> applied;
  auto apply = [&](const TFormTexts& t) { applied = {t.Text(0), t.Text(1)}; };
  InterfaceLanq = LanqEnglish;
  EXPECT_EQ(form.ChangeLanguage(apply), -1);  // no texts yet
  form.SetFormStrings(-5, &list);             // ignored
  EXPECT_EQ(form.ChangeLanguage(apply), -1);
  form.SetFormStrings(2, &list);
  EXPECT_EQ(form.ChangeLanguage(apply), 1);
  EXPECT_EQ(applied, (std::vector<std::string>{"Otsikko", "Vihje|Pitkä vihje"}));
  EXPECT_EQ(form.FFormLanq, LanqEnglish);
  applied.clear();
  EXPECT_EQ(form.ChangeLanguage(apply), 0);
  EXPECT_TRUE(applied.empty());
  EXPECT_THROW(form.Text(2), ERangeError);
  InterfaceLanq = LanqRussian;
  EXPECT_EQ(form.CharSet(0), 204);
  InterfaceLanq = old;
}

// ---- Conversions ----------------------------------------------------------------------------

TEST(KaytMuut, FloatToExpText) {
  struct Case {
    int n;
    bool keepLong;
    double x;
    const char* text;
  };
  const Case cases[] = {
      {2, false, 0.000123, " 1.23E-04"},
      {2, true, 0.000123, " 1.23E-0004"},
      {2, false, -5, "-5.00E+00"},
      {2, true, -5, "-5.00E+0000"},
      {2, true, 1234.5, " 1.23E+0003"},
      {2, false, 1234.5, " 1.23E+03"},
      {0, true, 1234.5, " 1.2E+0003"},
      {3, false, 0, " 0.000E+00"},
      {2, false, 9.996e-5, " 1.00E-04"},
      {4, false, -0.0123456, "-1.2346E-02"},
      // Exponents of 100 or more keep the digits that carry the value.
      {2, false, 1e-300, " 1.00E-300"},
      {2, true, 1e-300, " 1.00E-0300"},
      {2, false, 1.5e200, " 1.50E+200"},
      {2, false, 1.234e-40, " 1.23E-40"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FloatToExpText(c.n, c.keepLong, c.x), c.text) << c.x << " n=" << c.n;
}

TEST(KaytMuut, FloatToFixedText) {
  struct Case {
    int decimals;
    double value;
    const char* text;
  };
  const Case cases[] = {
      {1, 610, "610.0"},
      {2, 14.2, "14.20"},
      {0, 1234.4, "1234"},
      {0, 1234.6, "1235"},
      {15, -1, "-1.000000000000000"},
      {15, 45810.3333333333, "45810.333333333299379"},
      {1, -0.04, "0.0"},  // rounds to zero: no sign
      {1, -0.06, "-0.1"},
      {2, 1e7, "10000000.00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FloatToFixedText(c.decimals, c.value), c.text) << c.value;
  // Fifteen decimals give a file id back exactly: ids are stamps of at least day 10.
  for (double id : {45810.123456789012, 10.0 / 3.0 + 10, 73050.99999999})
    EXPECT_EQ(TextToFloatOr0(FloatToFixedText(15, id)), id) << id;
}

TEST(KaytMuut, FloatToFixedTextPadded) {
  EXPECT_EQ(FloatToFixedText(0, 1, 25.0), "25.0");
  EXPECT_EQ(FloatToFixedText(0, 3, 2.5), "2.500");
  EXPECT_EQ(FloatToFixedText(0, 0, 2.5), "2");  // halves to even
  EXPECT_EQ(FloatToFixedText(7, 2, -3.14159), "  -3.14");
  EXPECT_EQ(FloatToFixedText(2, 1, 1234.5), "1234.5");
}

TEST(KaytMuut, FloatToStrFixed) {
  EXPECT_EQ(FloatToStrFixed(850.4, 5, 0), "850");
  EXPECT_EQ(FloatToStrFixed(-1234.56, 5, 0), "-1235");
  EXPECT_EQ(FloatToStrFixed(99999.4, 5, 0), "99999");
  EXPECT_EQ(FloatToStrFixed(123456, 5, 0), "1.2346E+05");
  EXPECT_EQ(FloatToStrFixed(99999.7, 5, 0), "1.0000E+05");  // rounds to six digits
  EXPECT_EQ(FloatToStrFixed(0, 5, 0), "0");
  EXPECT_EQ(FloatToStrFixed(0.123456, 5, 2), "0.12");
}

TEST(KaytMuut, GetDelimitedInt) {
  EXPECT_EQ(GetDelimitedInt("10,20", ',', 7, 3), 7);
  EXPECT_EQ(GetDelimitedInt("10,x,30", ',', 7, 2), 7);
  EXPECT_EQ(GetDelimitedInt("10,20", ',', 7, 1), 10);
  EXPECT_EQ(GetDelimitedInt("10,x,30", ',', 7, 3), 30);
  EXPECT_EQ(GetDelimitedInt("10,,30", ',', 7, 2), 7);
  EXPECT_EQ(GetDelimitedInt("", ',', 7, 1), 7);
  EXPECT_EQ(GetDelimitedInt("1;-2", ';', 7, 2), -2);
}

TEST(KaytMuut, TruthValuesAndNumbersFromText) {
  EXPECT_TRUE(TextToBool("YES"));
  EXPECT_TRUE(TextToBool("True"));
  EXPECT_FALSE(TextToBool("1"));
  EXPECT_FALSE(TextToBool(" yes"));
  EXPECT_EQ(BoolToText(true), "true");
  EXPECT_EQ(BoolToText(false), "false");

  struct FloatCase {
    const char* text;
    double value;
  };
  for (const FloatCase& c :
       {FloatCase{"1,5", 0}, FloatCase{"2.5e3", 2500}, FloatCase{" 7.25 ", 7.25},
        FloatCase{"-0.5", -0.5}, FloatCase{"+3", 3}, FloatCase{"abc", 0}, FloatCase{"inf", 0},
        FloatCase{"nan", 0}, FloatCase{"1e999", 0}, FloatCase{"", 0}, FloatCase{"1.5x", 0},
        FloatCase{"+-1", 0}})
    EXPECT_EQ(TextToFloatOr0(c.text), c.value) << c.text;

  struct IntCase {
    const char* text;
    int32_t value;
  };
  for (const IntCase& c :
       {IntCase{"12", 12}, IntCase{"-12", -12}, IntCase{" 5", 5}, IntCase{"5 ", 99},
        IntCase{"x", 99}, IntCase{"", 99}, IntCase{"2147483647", INT32_MAX},
        IntCase{"2147483648", 99}, IntCase{"-2147483648", INT32_MIN}, IntCase{"$FF", 255},
        IntCase{"0x10", 16}, IntCase{"1.0", 99}})
    EXPECT_EQ(TextToIntOr(c.text, 99), c.value) << c.text;
}

TEST(KaytMuut, RectanglesKeptOnTheDesktop) {
  EXPECT_EQ(DesktopRect(), (TRect{0, 0, 1920, 1080}));
  EXPECT_EQ(TextToRect(""), (TRect{1, 1, 500, 300}));
  EXPECT_EQ(TextToRect("10,20,300,400"), (TRect{10, 20, 300, 400}));
  // A window left on a second monitor that is gone comes back at a tenth of the desktop.
  EXPECT_EQ(ClampRectToDesktop({2500, 100, 3300, 700}), (TRect{192, 100, 992, 700}));
  EXPECT_EQ(ClampRectToDesktop({100, 1500, 500, 1800}), (TRect{100, 108, 500, 408}));
  // Nearly off the left edge: less than a fifth of the width visible.
  EXPECT_EQ(ClampRectToDesktop({-400, 10, 100, 310}), (TRect{192, 10, 692, 310}));
  // Partly off the screen: moved inside it.
  EXPECT_EQ(ClampRectToDesktop({-300, 10, 200, 310}), (TRect{0, 10, 500, 310}));
  // Sizes beyond any screen do not overflow.
  EXPECT_EQ(ClampRectToDesktop({0, 0, INT32_MAX, 100}), (TRect{0, 0, 1920, 100}));

  auto old = SetScreenRectsProvider([] {
    return std::vector<TRect>{{0, 0, 1920, 1200}, {-1920, 0, 0, 1200}};
  });
  EXPECT_EQ(DesktopRect(), (TRect{-1920, 0, 1920, 1200}));
  EXPECT_EQ(ClampRectToDesktop({-1800, 10, -1000, 610}), (TRect{-1800, 10, -1000, 610}));
  EXPECT_EQ(ClampRectToDesktop({2000, 10, 2400, 610}), (TRect{384, 10, 784, 610}));
  SetScreenRectsProvider(old);
  EXPECT_EQ(DesktopRect(), (TRect{0, 0, 1920, 1080}));
}

// Every stored window rectangle ends inside the area of the screen it lands on, no larger than
// that screen: a huge stored size no longer makes a huge window, and a window on the second
// monitor stays there.
TEST(KaytMuut, StoredRectanglesAreClampedToTheScreenTheyLandOn) {
  // A primary screen 1024 x 768 whose panel takes the top 30 pixels, and a 1920 x 1080 one
  // standing to its right 100 pixels lower.
  auto old = SetScreenRectsProvider([] {
    return std::vector<TRect>{{0, 30, 1024, 768}, {1024, 100, 2944, 1180}};
  });
  struct Case {
    TRect Stored, Expected;
  };
  const Case cases[] = {
      // Fits: unchanged.
      {{100, 120, 900, 700}, {100, 120, 900, 700}},
      {{1100, 200, 2500, 1000}, {1100, 200, 2500, 1000}},
      // Larger than its screen: no larger than the screen's area.
      {{-500, 40, 1500, 700}, {0, 40, 1024, 700}},
      {{1200, 150, 5000, 4000}, {1024, 100, 2944, 1180}},
      // Far off and huge: back near the origin, where it covers most of the larger screen.
      {{0, 0, 20000, 20000}, {1024, 100, 2944, 1180}},
      {{-100000, -100000, 99999999, 99999999}, {1024, 100, 2944, 1180}},
      // Its title bar under the panel, or its bottom below the screen: moved in, same size.
      {{50, 0, 850, 600}, {50, 30, 850, 630}},
      {{50, 500, 850, 1000}, {50, 268, 850, 768}},
      // Across the two screens: onto the one it overlaps most.
      {{700, 200, 1300, 600}, {424, 200, 1024, 600}},
      {{900, 200, 1700, 600}, {1024, 200, 1824, 600}},
      // Below the smaller screen, beside none: onto the nearest.
      {{100, 800, 500, 1100}, {100, 468, 500, 768}},
      // No size at all: none.
      {{500, 500, 400, 400}, {500, 500, 500, 500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(RectToText(c.Stored, false));
    EXPECT_EQ(ClampRectToDesktop(c.Stored), c.Expected);
    EXPECT_EQ(TextToRect(RectToText(c.Stored, false)), c.Expected);
  }
  SetScreenRectsProvider(old);
}

// A stored window rectangle the window can use, and one it cannot: an entry cut short or not
// of numbers, one without area, and one whose size on the screen is below the window's least
// (983 x 600 here), or below the whole screen where the screen is smaller than that.
TEST(KaytMuut, StoredWindowRectanglesTheWindowCannotUse) {
  auto old = SetScreenRectsProvider([] {
    return std::vector<TRect>{{0, 30, 1024, 768}, {1024, 0, 2944, 1080}};
  });
  struct Case {
    const char* Stored;
    TRect Expected;  // the rectangle used; {} when it cannot be
    const char* Why;
  };
  const Case cases[] = {
      {"10,40,1000,700", {10, 40, 1000, 700}, ""},
      {" 10, 40 ,1000 ,700 ", {10, 40, 1000, 700}, ""},
      {"1100,100,2500,900", {1100, 100, 2500, 900}, ""},
      // Larger than its screen: kept to the screen, and usable there.
      {"0,0,20000,20000", {1024, 0, 2944, 1080}, ""},
      // The small screen taken whole: below the least height, but all the screen has.
      {"0,0,1024,800", {0, 30, 1024, 768}, ""},
      {"45", {}, "not four numbers"},
      {"45,60", {}, "not four numbers"},
      {"45,60,1200,", {}, "not four numbers"},
      {"45,60,1200,900,5", {}, "not four numbers"},
      {"", {}, "not four numbers"},
      {"a,b,c,d", {}, "not four numbers"},
      {"45,60,1200,99999999999", {}, "not four numbers"},
      {"500,500,400,900", {}, "a window without area"},
      {"500,500,900,500", {}, "a window without area"},
      {"45,1,500,300", {}, "smaller than the window's least size 983 x 600"},
      {"1100,100,2000,1000", {}, "smaller than the window's least size 983 x 600"},
      {"1100,100,2500,600", {}, "smaller than the window's least size 983 x 600"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Stored);
    TRect r;
    std::string why;
    const bool usable = StoredWindowRect(c.Stored, 983, 600, r, why);
    EXPECT_EQ(usable, *c.Why == '\0');
    EXPECT_EQ(why, c.Why);
    if (usable) {
      EXPECT_EQ(r, c.Expected);
    }
  }
  SetScreenRectsProvider(old);
}

TEST(KaytMuut, RectanglesToText) {
  EXPECT_EQ(RectToText({10, 20, 300, 400}, false), "10,20,300,400");
  EXPECT_EQ(RectToText({2000, -50, 2500, 30}, true), "1880,0,1920,30");
  EXPECT_EQ(RectToText({100, 1100, 50, 900}, true), "100,1040,120,1060");
  EXPECT_EQ(RectToText({-10, 5, 3000, 5000}, true), "0,5,1920,1080");
  // Values longer than five characters are written whole, so they read back unchanged.
  const TRect far{-20000, -10000, 123456, -99999};
  EXPECT_EQ(RectToText(far, false), "-20000,-10000,123456,-99999");
  for (const TRect& r : {TRect{10, 20, 300, 400}, TRect{0, 0, 1920, 1080}}) {
    EXPECT_EQ(TextToRect(RectToText(r, false)), r);
  }
}

TEST(KaytMuut, FloatsInTheIniFile) {
  TempDir tmp;
  TIniFile ini(tmp.File("test.INI"));
  struct Case {
    const char* key;
    int n;
    double value;
    const char* stored;
    double readBack;
  };
  const Case cases[] = {
      {"Pi", 3, 3.14159, "3.142", 3.142},
      {"Whole", 0, 2.4, "2", 2},
      {"Neg", 2, -12.345678, "-12.35", -12.35},
      // Longer than twelve characters: the cut would change the value, so it is written whole.
      {"Large", 3, 123456789.125, "123456789.125", 123456789.125},
      {"Huge", 2, 1e15, "1000000000000000.00", 1e15},
      // Only zeros fall off: the cut keeps the value.
      {"Zeros", 2, 1234567890.0, "1234567890.0", 1234567890.0},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(IniWriteFloat(ini, "Floats", c.key, c.n, c.value));
    TIniFile again(tmp.File("test.INI"));
    EXPECT_EQ(again.ReadString("Floats", c.key, ""), c.stored) << c.key;
    EXPECT_EQ(IniReadFloat(again, "Floats", c.key, c.n, 42.0), c.readBack) << c.key;
  }
  ini.WriteString("Floats", "Text", "abc");
  ini.WriteString("Floats", "Comma", "1,5");
  EXPECT_EQ(IniReadFloat(ini, "Floats", "Missing", 2, 1.2345), 1.2345);
  EXPECT_EQ(IniReadFloat(ini, "Floats", "Text", 2, 7.5), 7.5);
  EXPECT_EQ(IniReadFloat(ini, "Floats", "Comma", 2, 7.5), 7.5);
}

// A window without stored bounds: its frame in the middle of the available area, the client
// at its designed size where it fits, else as large as the area allows, never below its
// minimum; a frame larger than the area keeps its title bar in it.
TEST(KaytMuut, CentredWindowPlacement) {
  struct TCase {
    const char* Name;
    TRect Available;
    TRect Frame;
    int32_t Width, Height;
  };
  const TRect margins{2, 30, 2, 2};  // a title bar 30 high, borders of 2
  const TCase cases[] = {
      {"large screen", {0, 0, 1920, 1080}, {366, 93, 1554, 986}, 1184, 861},
      {"1024 x 768", {0, 0, 1024, 768}, {0, 0, 1024, 768}, 1020, 736},
      {"second monitor with a panel below", {1024, 0, 2944, 1040}, {1390, 73, 2578, 966}, 1184, 861},
      {"panel above", {0, 27, 1366, 768}, {89, 27, 1277, 768}, 1184, 709},
      {"smaller than the minimum", {0, 0, 800, 600}, {0, 0, 989, 600}, 985, 568},
      {"far left of the origin", {-1920, -200, 0, 880}, {-1554, -107, -366, 786}, 1184, 861},
  };
  for (const TCase& c : cases) {
    const TWindowPlacement p = CentredWindowPlacement(c.Available, 1184, 861, 985, 460, margins);
    EXPECT_EQ(p.Frame, c.Frame) << c.Name;
    EXPECT_EQ(p.ClientWidth, c.Width) << c.Name;
    EXPECT_EQ(p.ClientHeight, c.Height) << c.Name;
  }
}

TEST(KaytMuut, FindCharOfSet) {
  char32_t c = 0;
  EXPECT_TRUE(FindCharOfSet("12/03-2024", U"-/.", c));
  EXPECT_EQ(c, U'/');
  EXPECT_FALSE(FindCharOfSet("12032024", U"-/.", c));
  EXPECT_TRUE(FindCharOfSet("päivä.", U".ä", c));
  EXPECT_EQ(c, U'ä');
  EXPECT_FALSE(FindCharOfSet("", U"-", c));
}

TEST(KaytMuut, FolderGlobalsAtStart) {
  EXPECT_FALSE(ProgramFolder.empty());
  EXPECT_EQ(ProgramFolder.back(), '/');
  EXPECT_EQ(ProgramName, "korv_foundation_tests");
  EXPECT_EQ(DialogFontName, "MS Sans Serif");
  EXPECT_EQ(DialogFontSize, 10);
}

}  // namespace
}  // namespace korvalinjari

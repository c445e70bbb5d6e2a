/*
 * Checks two numbered text lists, UIStrings for the interface and PrintStrings for the report, and
 * the colour list DrawingColors, whose visible names are taken from UIStrings. A typical test
 * writes a language file into the temporary program folder, sets InterfaceLanq or PrinterLanq,
 * calls LoadLanguageTexts or LoadPrintTexts, and then reads the global lists by number. Messages
 * requested along the way are caught by a handler and collected in FMessages. Lists, languages,
 * folder and handler are global state, so the fixture saves what it replaces and puts it back
 * after each test. The last test leaves the temporary folder and loads the English files from the
 * program's own folder.
 */
#include "VivuzText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "Cp1252.h"
#include "ErrorUni.h"
#include "ErrorUniTexts.h"
#include "FrAbortTexts.h"
#include "FrPrintFrameTexts.h"
#include "FrRegistTavoTexts.h"
#include "MarginsTexts.h"
#include "MaterDatTexts.h"
#include "PrintPreTexts.h"
#include "TestSupport.h"

namespace korvalinjari {
namespace {

// Every test starts from the built-in Finnish lists with the program folder in a temporary
// folder, and sees the messages that would have been shown.
class VivuzTextTest : public ::testing::Test {
 protected:
  // The old values are saved before anything is overwritten, and InitLanguageTexts comes last,
  // when folder, languages and message handler are already those of the test.
  void SetUp() override {
    FOldFolder = ProgramFolder;
    FOldInterface = InterfaceLanq;
    FOldPrinter = PrinterLanq;
    ProgramFolder = FDir.Dir();
    InterfaceLanq = LanqFinnish;
    PrinterLanq = LanqFinnish;
    // SetAppMessageHandler hands back the previous handler, which TearDown needs. The lambda
    // answers from the requested buttons, so no one has to close a dialog. It captures this and
    // must therefore be replaced before the fixture is destroyed.
    FOldHandler = SetAppMessageHandler([this](const TAppMessageRequest& request) {
      FMessages.push_back(request.Text);
      return DefaultMessageResult(request.Buttons);
    });
    InitLanguageTexts();
  }
  // Undoes SetUp whether the test passed or failed. An empty access object removes the reader and
  // wait functions a test may have installed; those hold references to local variables of the test
  // body, which no longer exist here.
  void TearDown() override {
    FreeLanguageTexts();
    SetLanguageFileAccessForTests({});
    SetAppMessageHandler(FOldHandler);
    ProgramFolder = FOldFolder;
    InterfaceLanq = FOldInterface;
    PrinterLanq = FOldPrinter;
  }

  // A language file as a user's editor saves it: Windows-1252, CR LF after every line.
  void WriteLanguageFile(const std::string& name, const std::vector<std::string>& lines) {
    // The sources hold UTF-8, so each line is converted first: an ä is two bytes in the source and
    // one in the file. The last line gets its CR LF too, so the number of line ends equals the
    // number of lines.
    std::string bytes;
    for (const auto& line : lines)
      bytes += Utf8ToCp1252(line) + "\r\n";
    test::WriteFileBytes(FDir.File(name), bytes);
  }
  // A file of `count` lines: the header, then "<prefix> <number>".
  static std::vector<std::string> NumberedLines(const std::string& prefix, int count) {
    std::vector<std::string> lines = {"Kielitiedosto Korvalinjari Rev 7"};
    for (int i = 1; i < count; ++i)
      lines.push_back(prefix + " " + std::to_string(i));
    return lines;
  }
  static std::vector<std::string> FinnishUITexts() {
    SetDefaultTexts();
    return *UIStrings;
  }

  test::TempDir FDir;
  // Message texts in the order they were requested. gtest builds a new fixture for each test, so a
  // count here never includes messages of another test.
  std::vector<std::string> FMessages;

 private:
  std::string FOldFolder;
  TLanguageFlag FOldInterface = LanqFinnish, FOldPrinter = LanqFinnish;
  TAppMessageHandler FOldHandler;
};

// Texts are addressed by number both from code and from the lines of a language file, so a block
// that moves by one gives wrong texts without any build error. The list sizes are compared with
// literals as well as with the count variables, so the two cannot drift together unnoticed.
TEST_F(VivuzTextTest, EveryBlockStartsAtItsNumber) {
  // Both lists are reached through pointers that are dereferenced below, hence ASSERT and not
  // EXPECT.
  ASSERT_TRUE(UIStrings && PrintStrings);
  EXPECT_EQ(UIStrings->size(), 1065u);
  EXPECT_EQ(UIStringsCount, 1065);
  EXPECT_EQ(PrintStrings->size(), 131u);
  EXPECT_EQ(PrintStringsCount, 131);

  // start is the constant the program uses, expected the same number written out by hand, and
  // first the text that must stand there.
  struct Block {
    const char* name;
    int32_t start;
    int32_t expected;
    const char* first;
  };
  const Block blocks[] = {
      {"common buttons", CommonTextStart, 80, "Ok"},
      {"print frame", PrintFrameTextsStart, 460, "Laskentatietojen tulostus"},
      {"margin dialog", MarginTextsStart, 483, "Marginaalit"},
      {"profile editor", ProfileEditorTextBase, 520, "Profiiliryhmät ja -luettelo"},
      {"update check", UpdateTextBase, 610, "Vapaa/Free"},
      {"pile editor", PileEditorTextBase, 660, "Paalulista"},
      {"sheet-pile editor", SheetPileEditorTextBase, 715, "Ponttilista"},
      {"common editor texts", MatEditTextsBegin, 775,
       "Siirrä ylöspäin|Muuttaa aktiivisen tuotteen sijaintia listassa ylöspäin"},
      {"concrete editor", ConcreteEditorTextBase, 822, "Betonilujuudet"},
      {"steel editor", SteelEditorTextBase, 835, "Teräslujuudet"},
      {"bar editor", BarEditorTextBase, 859, "Harjateräkset"},
      {"abort dialog", AbortDlgTextsStart, 880, "Tulostus käynnissä  ODOTA"},
      {"preview", PreviewTextsStart, 889, "Esikatselu"},
      {"entry-field errors", EntryErrorTextsBegin, 901, "Virheellinen syöte"},
      {"colour names", ColorTextBase, 909, "Ikkunoiden taustan alkuväri"},
  };
  // The text is looked up by the literal and not by the constant. A wrong constant then fails the
  // first check alone, while a text added or dropped earlier in the list fails the second.
  for (const Block& b : blocks) {
    EXPECT_EQ(b.start, b.expected) << b.name;
    EXPECT_EQ(UIStrings->at(static_cast<std::size_t>(b.expected)), b.first) << b.name;
  }
  // The end is exclusive: the entry-field errors take 901 to 908, and 909 is already the first
  // colour name.
  EXPECT_EQ(EntryErrorTextsEnd, 909);
  // This base counts within PrintStrings, not UIStrings. With 131 entries in the list, 128 to 130
  // are its last three.
  EXPECT_EQ(PrinterTextBase, 128);
  EXPECT_EQ(PrintStrings->at(128), "TulostusPVM");
}

// Samples from inside the blocks, where the test of the starting numbers would not see two texts
// exchanged. Each number is an index into one list: 5 in the report has nothing to do with 5 in
// the interface.
TEST_F(VivuzTextTest, KnownEntriesOfEveryBlock) {
  struct Entry {
    std::size_t number;
    const char* text;
  };
  // Entries reading "Vapaa/Free" and empty ones are listed too, because they occupy a number: if
  // one disappeared, the texts after it would all move down by one. The bar, \r and %s are part of
  // the stored text and are compared with it.
  const Entry ui[] = {
      {0, "Kielitiedosto Korvalinjari Rev"},
      {3, "Virhe ohjelman suorituksessa:\r\"%s\"\rHaluatko jatkaa?"},
      {13, "putki syöpynyt puhki %s"},
      {79, "Paalun sisällä lisäputki ja betonitäyttö|Paalun sisällä lisäputki ja betonitäyttö"},
      {92, "&Sulje"},
      {99, "Niiden tilalla käytetään seuraavia arvoja:"},
      {100, "Avataan tiedosto|Avataan aiemmin talletettu laskentatiedosto"},
      {162,
       "N-M yhteisvaikutus – M-V yhteisvaikutus|Näytetään kestävyyskuvaajat N-M sekä M-V "
       "yhteisvaikutuksille"},
      {338,
       "GWP fossil A1…A3 - D = Total|Paaluputkien GWP-fossil päästöarvot EPD:n moduleista "
       "A1…A3 – D = Total"},
      {383, "Kapasiteettitiedostot|*.%s|Näytä kaikki|*.*"},
      {384, "Kapasiteettitaulukko on tallennettu\rtiedostoon:"},
      {459, "Vapaa/Free"},
      {482, "Virhe tulostuksessa!\rTulostus keskeytetään..."},
      {499, "Lomakkeen ohje|Avataan ohjetiedosto"},
      {500, "Tulostusvalinta"},
      {513, "Kestävyyskuvaaja M-N-V yhteisvaikutukselle"},
      {578, "Lisätty %s profiilia listaa!,\rProfiilien lukumäärä yhteensä: %s"},
      {581, "Käytettävissä olevat profiilitiedostot "},
      {609, "NRd %s kN/m vaatii rinnalleen momentin %s ... %s kNm/m (painopiste on siirtynyt "
             "epätasaisen syöpymisen vuoksi); ilman momenttia %s kN/m"},
      {629, "Päivitysten tarkistus epäonnistui.\rTarkista päivitykset"},
      {640, "Päivitys saatavilla. Haluatko siirtyä lataussivustolle?"},
      {652, "kriittinen"},
      {713, "Vakiotuotannossa,Ei ole vakiotuotannossa,Poistunut valikoimasta"},
      {714, "Paalun tuotannon tila|Onko paalu vielä saatavissa ja onko se vakiotuotannossa"},
      {772, "Apua"},
      {774, "Vapaa/Free"},
      {794, "Haluatko vaihtaa aktiivisen tuotteen tunnisteindeksin?"},
      {795, "Siksak-seinälle ei lasketa leikkausvoiman yhteisvaikutuskuvaajia (M-V, N-V, M-N-V)"},
      {796, "Vapaa/Free"},
      {802, "&Kansallinen liite"},
      {805, "Suodatetaan"},
      {821, "Vapaa/Free"},
      {834, "Sisältää kuituja"},
      {842, ""},
      {851, "Alempi myötöraja"},
      {858, ""},
      {876, "- kaistaraudoite"},
      {879, "Vapaa/Free"},
      {888, "Haluatko keskeyttää tulostuksen"},
      {900, "Sivu %d ( %d )"},
      {908, "Osittain täytettyjä kenttiä ei sallita"},
      {923, "Maan väri"},
      {926,
       "Avattavan tiedoston laskennassa on käytetty käyttäjän määrittämiä materiaaleja "
       "ja/tai poikkileikkauksia, joita ei löydy ohjelman perusasennuksen mukana tulevista "
       "materiaalitietokannoista."},
      {984,
       "Annettu halkaisijan ja ainevahvuuden suhde (d/t) saattaa olla kriittinen "
       "valmistettavuuden kannalta.\rTarkista annetun paalukoon valmistusmahdollisuus "
       "Tavo:n Infratuotteiden myynnistä"},
      {1052, "Luokka"},
      {1053, "Ei ponttiprofiilia: tulokset ovat vain paaluille"},
      {1054, "Kapasiteetti"},
      {1055, "Yhteisvaikutus"},
      {1056, "Materiaalit"},
      {1064, "Tallenna raportti PDF-tiedostoon"},
      {381, "Seinän alaosa"},
      {514, "Käyttöjärjestelmä:"},
      {515, "Ilmoitus"},
  };
  // EXPECT lets the loop run on, so one run reports each entry that differs, with its list and
  // number.
  for (const Entry& e : ui)
    EXPECT_EQ(UIStrings->at(e.number), e.text) << "UIStrings " << e.number;

  const Entry report[] = {
      {1, "K o r v a l i n j a r i    Paaluseinien mitoitus"},
      {5, "Mitoitus pätee ainoastaan"},
      {6, "Tavo:n CE-merkityille teräspaaluille"},
      {34, "Seinä ei kestä mitoituskuormia: %s"},
      // The Finnish wall and lock types, the tube's design strength as the pile page names it,
      // the principle and the emission values spelt right.
      {41, "VY-paaluseinä"},
      {43, "E21 (ZavezErod)"},
      {45, "RM/RF (VY-paaluseinä)"},
      {85, "mitoituspuristuslujuus"},
      {112, "1) Poikkileikkausluokka 1 tai 2 => putkipaalujen kestävyydet lasketaan "
            "plastisuusteorian mukaan"},
      {124, "Paaluputkien päästöt (GWP-fossiilinen)|valmistus A1-A3|kierrätyshyöty D|yhteensä"},
      // The report in Finnish: the zig-zag wall, the word of the version.
      {42, "Siksak-ZavezErod"},
      {17, "Versio"},
      {72, "ei ponttiprofiilia: tulokset ovat vain paaluille"},
      {127, "leikkauslujuuden mitoitusarvo"},
      {129, "Klo"},
      {130, "Sivu"},
  };
  for (const Entry& e : report)
    EXPECT_EQ(PrintStrings->at(e.number), e.text) << "PrintStrings " << e.number;
}

// Ties three things to the same position: the INI key, the default colour and the visible name.
// The keys are compared letter for letter, unusual spellings included, so correcting one in the
// colour list fails here.
TEST_F(VivuzTextTest, DefaultColoursAndTheirNames) {
  ASSERT_TRUE(DrawingColors);
  struct Colour {
    const char* key;
    TColor stored;  // as the INI file keeps it
  };
  const Colour colours[] = {
      {"BackgroundkBeginColo", 16580350},
      {"BackgroundkEndColor", 7327945},
      {"PileTubeColor", 8421504},
      {"SteelBarColor", 8421504},
      {"TieOutlineeColor", 0},
      {"ConcreteColor", 12632256},
      {"CoordinateAxisColor", 8388608},
      {"CoordinateGridColor", 12632256},
      {"WallCapasity1Color", 255},
      {"WallCapasity2Color", 9514440},
      {"InsidePileCap1Color", 65280},
      {"InsidePileCap2Color", 2666240},
      {"OutsidePileCap1Color", 14803200},
      {"OutsidePileCap2Color", 13158400},
      {"SoilColor", 5667513},
  };
  // ASSERT, since the loop below indexes both the list and the table up to 14.
  ASSERT_EQ(DrawingColors->Count(), 15);
  for (int32_t i = 0; i < 15; ++i) {
    EXPECT_EQ(DrawingColors->Objects(i).IniStr, colours[i].key);
    EXPECT_EQ(DrawingColors->GetColor(i), colours[i].stored) << colours[i].key;
    EXPECT_EQ(DrawingColors->GetFlag(i), 0);
    // Colour i is named by UIStrings entry 909 + i, so the last one, 14, takes entry 923, "Maan
    // väri".
    EXPECT_EQ(DrawingColors->Strings(i), UIStrings->at(909 + static_cast<std::size_t>(i)));
  }
  // An index one past the end gives 0 and no failure. The value alone does not tell the cases
  // apart, as the colour at index 4 is also 0.
  EXPECT_EQ(DrawingColors->GetColor(15), 0u);
}

// Calling the default builders a second time must replace the lists, not append to them; appending
// would leave 2130 interface texts instead of 1065. The lists are copied first because the calls
// rebuild them.
TEST_F(VivuzTextTest, RebuildingGivesTheSameNumbers) {
  const std::vector<std::string> first = *UIStrings;
  const std::vector<std::string> report = *PrintStrings;
  SetDefaultTexts();
  SetDefaultPrintTexts();
  EXPECT_EQ(*UIStrings, first);
  EXPECT_EQ(*PrintStrings, report);
  EXPECT_EQ(UIStringsCount, 1065);
  EXPECT_EQ(PrintStringsCount, 131);
}

// A file with the exact number of lines replaces the whole interface list, including entry 0,
// which becomes the file's header line.
TEST_F(VivuzTextTest, FullLanguageFileReplacesEveryTextAndRenamesTheColours) {
  WriteLanguageFile("Korvalinjari.TEN", NumberedLines("Text", 1065));
  InterfaceLanq = LanqEnglish;
  // Kept from before loading, to show below that a new language changes the name of a colour but
  // not its value.
  const TColor soil = DrawingColors->GetColor(14);
  LoadLanguageTexts();

  EXPECT_TRUE(FMessages.empty());
  ASSERT_EQ(UIStrings->size(), 1065u);
  EXPECT_EQ(UIStrings->at(0), "Kielitiedosto Korvalinjari Rev 7");
  EXPECT_EQ(UIStrings->at(80), "Text 80");
  EXPECT_EQ(UIStrings->at(1064), "Text 1064");
  // The names must be refreshed by the load itself: colour 0 becomes "Text 909" and colour 14
  // "Text 923".
  for (int32_t i = 0; i < 15; ++i)
    EXPECT_EQ(DrawingColors->Strings(i), "Text " + std::to_string(909 + i));
  EXPECT_EQ(DrawingColors->Objects(14).IniStr, "SoilColor");
  EXPECT_EQ(DrawingColors->GetColor(14), soil);
}

// Loading is all or nothing. With 1064 lines the file could fill entries 0 to 1063, yet none of
// them may be used, since a dropped line would shift the texts after it.
TEST_F(VivuzTextTest, FileOneLineShortGivesTheMessageAndKeepsTheFinnishTexts) {
  const std::vector<std::string> finnish = *UIStrings;
  InterfaceLanq = LanqEnglish;
  // First a good file, so that the Finnish texts have to come back.
  WriteLanguageFile("Korvalinjari.TEN", NumberedLines("Text", 1065));
  LoadLanguageTexts();
  ASSERT_EQ(DrawingColors->Strings(0), "Text 909");

  WriteLanguageFile("Korvalinjari.TEN", NumberedLines("Text", 1064));
  LoadLanguageTexts();
  // The count covers both loads, so it also shows that the good file gave no message.
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_NE(FMessages[0].find("Korvalinjari.TEN"), std::string::npos);
  EXPECT_EQ(*UIStrings, finnish);
  EXPECT_EQ(UIStringsCount, 1065);
  // The colour names have to return as well; after the good file they were "Text 909" to "Text
  // 923".
  EXPECT_EQ(DrawingColors->Strings(0), "Ikkunoiden taustan alkuväri");
  EXPECT_EQ(DrawingColors->Strings(14), "Maan väri");
}

// A file held by another program for good, or gone, leaves the Finnish texts; the held one
// says why (it is there but could not be read), the missing one is passed over silently.
TEST_F(VivuzTextTest, AMissingFileLeavesTheFinnishTextsSilentlyAndAHeldOneSaysWhy) {
  const std::vector<std::string> finnish = *UIStrings;
  InterfaceLanq = LanqEnglish;
  WriteLanguageFile("Korvalinjari.TEN", NumberedLines("Text", 1065));
  LoadLanguageTexts();
  ASSERT_EQ(UIStrings->at(5), "Text 5");

  // Held by another process for good: every attempt waits, then the built-in texts serve.
  int waits = 0;
  // The first function stands in for reading the file and returns an errno value, 0 meaning
  // success; the second stands in for the pause between attempts. Counting the pauses without
  // sleeping keeps the test quick.
  SetLanguageFileAccessForTests(
      {[](const std::string&, std::string&) { return EBUSY; }, [&waits](uint32_t) { ++waits; }});
  LoadLanguageTexts();
  // Asks for at least one pause and leaves the number of attempts open.
  EXPECT_GT(waits, 0);
  EXPECT_EQ(*UIStrings, finnish);
  EXPECT_EQ(DrawingColors->Strings(0), "Ikkunoiden taustan alkuväri");
  // ASSERT guards the indexing of FMessages[0] below.
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_NE(FMessages[0].find("Korvalinjari.TEN"), std::string::npos) << FMessages[0];
  EXPECT_NE(FMessages[0].find(std::strerror(EBUSY)), std::string::npos) << FMessages[0];

  // Gone.
  SetLanguageFileAccessForTests({});
  // The access functions were reset just before this; with the EBUSY reader still in place the
  // load would report a held file again, whether or not it exists on disk.
  std::filesystem::remove(FDir.File("Korvalinjari.TEN"));
  LoadLanguageTexts();
  EXPECT_EQ(*UIStrings, finnish);
  // Still the one message from the held file, so the missing file added none.
  EXPECT_EQ(FMessages.size(), 1u);
}

TEST_F(VivuzTextTest, FileHeldForAWhileIsReadOnceReleased) {
  InterfaceLanq = LanqEnglish;
  WriteLanguageFile("Korvalinjari.TEN", NumberedLines("Text", 1065));
  int attempts = 0;
  // Attempts 1 and 2 report EBUSY, and the third fills bytes and returns 0. The pause does
  // nothing, so the retries follow at once.
  SetLanguageFileAccessForTests({[&attempts](const std::string& path, std::string& bytes) {
                                   if (++attempts < 3) return EBUSY;
                                   bytes = test::ReadFileBytes(path);
                                   return 0;
                                 },
                                 [](uint32_t) {}});
  LoadLanguageTexts();
  // Exactly three: the loader goes on after two failures and stops at the first success.
  EXPECT_EQ(attempts, 3);
  EXPECT_EQ(UIStrings->at(909), "Text 909");
}

// Both files have the right length and would be accepted if they were opened, so unchanged texts
// show that Finnish comes from the built-in lists even when such files exist.
TEST_F(VivuzTextTest, FinnishInterfaceReadsNoFile) {
  const std::vector<std::string> finnish = *UIStrings;
  WriteLanguageFile("Korvalinjari.TFI", NumberedLines("Text", 1065));
  WriteLanguageFile("Korvalinjari.PFI", NumberedLines("Text", 131));
  LoadLanguageTexts();
  LoadPrintTexts();
  EXPECT_EQ(*UIStrings, finnish);
  EXPECT_EQ(PrintStrings->at(1), "K o r v a l i n j a r i    Paaluseinien mitoitus");
  EXPECT_TRUE(FMessages.empty());
}

// Entries 5 and 6 are set by report language after or apart from the file: the Swedish file has
// "Rapport 5" on that line, yet the Swedish disclaimer is expected. Entry 8 is an ordinary text
// and shows whether the file or the built-in list was used.
TEST_F(VivuzTextTest, ReportDisclaimerFollowsTheReportLanguage) {
  WriteLanguageFile("Korvalinjari.PSW", NumberedLines("Rapport", 131));
  WriteLanguageFile("Korvalinjari.PEN", NumberedLines("Report", 131));
  struct Case {
    TLanguageFlag lanq;
    const char* first;
    const char* second;
    const char* text8;  // a report text the file (or the built-in list) gives
  };
  const Case cases[] = {
      {LanqSwedish, "Beräkningar är endast giltiga", "för Tavos CE-märkta stålrörspålar",
       "Rapport 8"},
      {LanqEnglish, "Calculations are only valid for", "Tavo CE-marked steel piles",
       "Report 8"},
      {LanqFinnish, "Mitoitus pätee ainoastaan", "Tavo:n CE-merkityille teräspaaluille",
       "Laskennan yleistiedot"},
      // No German report file: the Finnish texts with the disclaimer of other languages.
      {LanqGerman, "Calculations are only valid for", "Tavo CE-marked steel piles",
       "Laskennan yleistiedot"},
  };
  // The cases run on the same global list without a reset, so each load must clear what the
  // previous one left. Finnish after English shows this: "Report 8" has to give way to the
  // built-in text.
  for (const Case& c : cases) {
    PrinterLanq = c.lanq;
    LoadPrintTexts();
    EXPECT_EQ(PrintStrings->at(5), c.first) << c.lanq;
    EXPECT_EQ(PrintStrings->at(6), c.second) << c.lanq;
    EXPECT_EQ(PrintStrings->at(8), c.text8) << c.lanq;
    EXPECT_EQ(PrintStrings->size(), 131u);
  }
  // The German case had no file to read, and that too passes without a message.
  EXPECT_TRUE(FMessages.empty());

  // A report file of the wrong length: message, built-in texts, disclaimer still by language.
  WriteLanguageFile("Korvalinjari.PSW", NumberedLines("Rapport", 130));
  PrinterLanq = LanqSwedish;
  LoadPrintTexts();
  // The 130 lines are one short of 131, which gives the first message of the test. Before this
  // load entry 5 held the English disclaimer from the German case, so the Swedish one below was
  // set anew.
  EXPECT_EQ(FMessages.size(), 1u);
  EXPECT_EQ(PrintStrings->at(8), "Laskennan yleistiedot");
  EXPECT_EQ(PrintStrings->at(5), "Beräkningar är endast giltiga");
}

// The structure a translation must keep: the caption-hint bars, the format fields in order and
// the line breaks.
std::string Shape(const std::string& text) {
  // Reduces a text to its marks in order of appearance, so that two languages can be compared
  // without their words. "Sivu %d ( %d )" gives "%d%d", and a text with \r, a quoted %s and
  // another \r gives "CR%sCR".
  std::string shape;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '|')
      shape += '|';
    else if (text[i] == '\r')
      shape += "CR";
    else if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == 's' || text[i + 1] == 'd'))
      shape += text.substr(i++, 2);
  }
  return shape;
}

// First checks the raw bytes of the files, then loads them as the program would and compares the
// result with the Finnish lists.
TEST_F(VivuzTextTest, ShippedEnglishFilesMatchTheFinnishTextsLineByLine) {
  const std::string folder = std::string(KORV_PROGRAM_DIR) + "/";
  for (const char* name : {"Korvalinjari.TEN", "Korvalinjari.PEN"}) {
    // As a user's file: Windows-1252 and CR LF after every line.
    const std::string bytes = test::ReadFileBytes(folder + name);
    // Stops on an empty file, for which bytes.size() - 2 further down would wrap around.
    ASSERT_FALSE(bytes.empty()) << name;
    std::size_t lines = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
      if (bytes[i] == '\n') {
        // A line feed without a carriage return before it stops the test and names the byte.
        ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << name << " byte " << i;
        ++lines;
      }
    // Since the last line is terminated too, counting line feeds counts lines.
    EXPECT_EQ(lines, std::string(name) == "Korvalinjari.TEN" ? 1065u : 131u) << name;
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // rfind with position 0 looks at the start alone, which makes it a prefix test.
    EXPECT_EQ(bytes.rfind("Kielitiedosto Korvalinjari Rev ", 0), 0u) << name;
  }

  // Copies, because the two loads below overwrite the global lists.
  const std::vector<std::string> finnishUI = *UIStrings;
  const std::vector<std::string> finnishReport = *PrintStrings;
  ProgramFolder = folder;
  InterfaceLanq = LanqEnglish;
  PrinterLanq = LanqEnglish;
  LoadLanguageTexts();
  LoadPrintTexts();
  EXPECT_TRUE(FMessages.empty());

  // ASSERT inside the lambda leaves just the lambda, so a wrong size in one list does not keep the
  // other from being compared.
  auto compare = [](const std::vector<std::string>& finnish,
                    const std::vector<std::string>& english, const char* list) {
    ASSERT_EQ(english.size(), finnish.size()) << list;
    // Begins at 1, as entry 0 is the header with the revision and may differ between languages.
    for (std::size_t i = 1; i < finnish.size(); ++i) {
      // Unused and empty numbers must be identical in both languages. Leaving the loop step here
      // also keeps back() below from being called on an empty Finnish text.
      if (finnish[i] == "Vapaa/Free" || finnish[i].empty()) {
        EXPECT_EQ(english[i], finnish[i]) << list << " " << i;
        continue;
      }
      EXPECT_FALSE(english[i].empty()) << list << " " << i;
      EXPECT_EQ(Shape(english[i]), Shape(finnish[i])) << list << " " << i << ": " << english[i];
      // A trailing space belongs to the text, as in entry 581, "Käytettävissä olevat
      // profiilitiedostot ", and is easily lost in an editor. Shape does not see it.
      EXPECT_EQ(english[i].back() == ' ', finnish[i].back() == ' ') << list << " " << i;
    }
  };
  compare(finnishUI, *UIStrings, "UIStrings");
  compare(finnishReport, *PrintStrings, "PrintStrings");

  EXPECT_EQ(UIStrings->at(0), "Kielitiedosto Korvalinjari Rev 1.0.0");
  EXPECT_EQ(UIStrings->at(92), "&Close");
  EXPECT_EQ(UIStrings->at(338),
            "GWP fossil A1…A3 - D = Total|GWP-fossil emission values of the pile tubes from EPD "
            "modules A1…A3 – D = Total");
  // Three choices separated by commas. Shape ignores commas, so the wording is fixed here.
  EXPECT_EQ(UIStrings->at(713),
            "In standard production,Not in standard production,Withdrawn from the range");
  EXPECT_EQ(UIStrings->at(900), "Page %d ( %d )");
  // The graph buttons of the first result page.
  EXPECT_EQ(UIStrings->at(1054), "Capacity");
  EXPECT_EQ(UIStrings->at(1055), "Interaction");
  EXPECT_EQ(UIStrings->at(1056), "Materials");
  // The check box sets the file index from the product index, whatever the wording.
  EXPECT_EQ(UIStrings->at(592),
            "Copy product index to file index|Copy the product index to the file index as well");
  EXPECT_EQ(UIStrings->at(981), "Custom tube diameter|Enter a freely chosen tube diameter");
  EXPECT_EQ(UIStrings->at(1017), "Enter N");
  // Shows that the names of the first and last colour, entries 909 and 923, followed the loaded
  // file.
  EXPECT_EQ(DrawingColors->Strings(0), "Window background start colour");
  EXPECT_EQ(DrawingColors->Strings(14), "Soil colour");
  EXPECT_EQ(PrintStrings->at(5), "Calculations are only valid for");
  EXPECT_EQ(PrintStrings->at(130), "Page");
  EXPECT_EQ(PrintStrings->at(17), "Ver");
  EXPECT_EQ(PrintStrings->at(124),
            "Emissions of the pile tubes (GWP-fossil)|production A1-A3|reuse credit D|total");
  EXPECT_EQ(UIStrings->at(795),
            "The shear interaction graphs (M-V, N-V, M-N-V) are not computed for a zig-zag wall");
}

}  // namespace
}  // namespace korvalinjari

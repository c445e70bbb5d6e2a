#include "VivuzFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

#include "DesignFileFixture.h"
#include "DesignFileOfSize.h"
#include "ErrorUni.h"
#include "PileInputRules.h"
#include "VivuzCalc.h"
#include "VivuzXmlObj.h"

namespace korvalinjari::test {
namespace {

using VivuzFileTest = TDesignFileTest;

// Whether the text has the shape of the pattern: "9" a decimal digit, "X" an upper-case
// hexadecimal digit, any other character itself.
bool HasShape(const std::string& text, const std::string& pattern) {
  if (text.size() != pattern.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool digit = c >= '0' && c <= '9';
    if (pattern[i] == '9' ? !digit
        : pattern[i] == 'X' ? !(digit || (c >= 'A' && c <= 'F'))
                            : c != pattern[i])
      return false;
  }
  return true;
}
bool IsGuid(const std::string& text) {
  return HasShape(text, "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}");
}

// Every occurrence of `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}
// Every piece of the text from `start` up to and including the next `end` removed.
std::string WithoutPieces(std::string text, const std::string& start, char end) {
  for (std::size_t at = text.find(start); at != std::string::npos; at = text.find(start, at))
    text.erase(at, text.find(end, at + start.size()) + 1 - at);
  return text;
}

// The elements and attributes of a document as a tree of texts, comments and processing
// instructions included, without the layout between elements.
std::string Tree(const std::string& bytes, bool withSaveStamps = true) {
  pugi::xml_document doc;
  const std::string text = bytes.find("ISO-8859-1") != std::string::npos ? Latin1ToUtf8(bytes)
                                                                          : bytes;
  EXPECT_TRUE(doc.load_string(text.c_str(), pugi::parse_full & ~pugi::parse_wconv_attribute));
  std::function<void(pugi::xml_node, int, std::string&)> walk = [&](pugi::xml_node node,
                                                                     int depth, std::string& out) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      out += std::string(2 * depth, ' ');
      switch (child.type()) {
        case pugi::node_element:
        {
          // The order of attributes carries no meaning.
          std::vector<std::string> attributes;
          for (pugi::xml_attribute a = child.first_attribute(); a; a = a.next_attribute()) {
            const std::string name = a.name();
            const bool stamp = name == "date" && std::string(child.name()) == "Header";
            const bool stampTime = name == "time" || name == "id" || name == "clsid";
            if (!withSaveStamps && (stamp || stampTime)) continue;
            attributes.push_back(" " + name + "=[" + a.value() + "]");
          }
          std::sort(attributes.begin(), attributes.end());
          out += std::string("<") + child.name();
          for (const std::string& a : attributes)
            out += a;
          out += ">\n";
        }
          walk(child, depth + 1, out);
          break;
        case pugi::node_pcdata:
          if (std::string(child.value()).find_first_not_of(" \t\r\n") != std::string::npos)
            out += std::string("text[") + child.value() + "]\n";
          else
            out.resize(out.size() - 2 * static_cast<std::size_t>(depth));
          break;
        default:
          out += std::string("node") + std::to_string(child.type()) + "[" + child.name() + "|" +
                 child.value() + "]\n";
          break;
      }
    }
  };
  std::string out;
  walk(doc, 0, out);
  return out;
}

// ---- Reading --------------------------------------------------------------------------------

TEST_F(VivuzFileTest, ReadsEveryValueOfTheNormalFixture) {
  ASSERT_EQ(OpenText(NormalFixture), DesignFileRead);
  const TDesignModel& m = DesignModel;
  EXPECT_TRUE(m.FileNamed);
  EXPECT_EQ(Messages.Count(), 0u);
  EXPECT_TRUE(Notices.empty());  // every product and grade is a standard one

  EXPECT_EQ(m.ProjectTexts[1], "Eero Äijälä");
  EXPECT_EQ(m.ProjectTexts[2], "Pori");
  EXPECT_EQ(m.ProjectTexts[3], "Laituri 3");
  EXPECT_EQ(m.ProjectTexts[4], "Satama-allas");
  EXPECT_EQ(m.ProjectTexts[5], "P-2025-17");
  EXPECT_EQ(m.DesignCode, MakeNormi(161, 161, NormiStatusEN));
  EXPECT_EQ(m.TargetTexts[2], "Seinä A");
  EXPECT_EQ(m.TargetDate, EncodeDate(2024, 3, 5));
  EXPECT_EQ(m.PartialFactorSet.GammaM0, 1.05);
  EXPECT_EQ(m.PartialFactorSet.GammaM1, 1.20);
  EXPECT_EQ(m.PartialFactorSet.GammaC, 1.40);
  EXPECT_EQ(m.PartialFactorSet.GammaS, 1.10);
  EXPECT_EQ(m.PlasticMode, 2);
  EXPECT_EQ(m.BucklingMode, 0);
  EXPECT_EQ(m.WallType, WallTypeZigZagWall);
  EXPECT_EQ(m.LockType, LockTypeE22);

  // Products and grades come whole from the lists.
  EXPECT_EQ(m.PileSeries, PileSeriesVY);
  ASSERT_NE(m.SelectedPile[1], nullptr);
  ASSERT_NE(m.SelectedPile[2], nullptr);
  EXPECT_EQ(m.PileRecs[1], m.SelectedPile[1]->PileRec());
  EXPECT_EQ(m.PileRecs[1].Diameter, 1016.0);
  EXPECT_EQ(m.PileRecs[2].Wall, 14.2);
  // The pile steels keep the file's name and file id.
  EXPECT_EQ(m.SteelRecs[1].TerLujTxt, "S440J2H");
  EXPECT_EQ(m.SteelRecs[1].FileId, IdOf("S440J2H"));
  EXPECT_EQ(m.FillType, FillConcreteBarsTube);
  EXPECT_EQ(m.CustomPileSize[1], 610.0);
  EXPECT_EQ(m.CustomPileSize[2], 14.2);
  EXPECT_EQ(m.CustomPileSize[3], 12.5);
  EXPECT_EQ(m.SheetPileMakers[1], (TSheetPileFactory{"ArcelorMittal", 1}));
  ASSERT_NE(m.SelectedSheetPile[1], nullptr);
  EXPECT_EQ(m.SheetPileRecs[1].Weight, 128.8);
  EXPECT_EQ(m.SteelRecs[5].TerLujTxt, "S390GP");
  EXPECT_EQ(m.SteelRecs[5].AMRaja, 390);
  EXPECT_EQ(m.SheetAngle[1], 35.5);
  ASSERT_NE(m.SelectedTube, nullptr);
  EXPECT_EQ(m.TubeRec.Diameter, 610.0);
  EXPECT_EQ(m.SteelRecs[6].TerLujTxt, "S420MH");
  EXPECT_EQ(m.SteelRecs[6].AMRaja, 420);
  EXPECT_EQ(m.BarSteelRec.TerLujTxt, "B500B");
  ASSERT_NE(m.BarSteelObj, nullptr);
  EXPECT_EQ(m.BarSteelObj->Lujuus(), m.BarSteelRec);
  EXPECT_EQ(m.BarCount, 8);
  EXPECT_EQ(m.BarSizeRec.TerFii, 25);
  EXPECT_EQ(m.ConcreteCover, 50.0);
  EXPECT_EQ(m.BarBundle, 2);
  EXPECT_EQ(m.ConcreteRec.BetLujTxt, "C40/50");
  EXPECT_EQ(m.FillConcreteValues.Fck, 40);
  EXPECT_NEAR(m.FillConcreteValues.Fcd, 40 / 1.40, 1.0);
  EXPECT_EQ(m.CreepFactor, 2.0);
  EXPECT_EQ(m.DeadFactor, 0.6);
  // inside1 and inside2 are the given allowances; the ones in effect stay 0.
  EXPECT_EQ(m.CorrosionAllowances.Inside[1][2], 0.5);
  EXPECT_EQ(m.CorrosionAllowances.Inside[2][2], 1.5);
  EXPECT_EQ(m.CorrosionAllowances.Inside[1][1], 0);
  EXPECT_EQ(m.CorrosionAllowances.Air[2], 3.0);
  EXPECT_EQ(m.CorrosionAllowances.Soil[1], 1.2);
  EXPECT_EQ(m.UnitPriceSet[UnitPricePileMaterial][1], 1200);
  EXPECT_EQ(m.UnitPriceSet[UnitPriceSheetCoating][2], 47);
  EXPECT_EQ(m.WallMassInputs, (TWallMassInputs{250, 12, 8, 15, 14, 2, 6, 0, 3}));
  EXPECT_EQ(m.PileRecs[3].Diameter, 813.0);
  EXPECT_EQ(m.PileRecs[3].Wall, 12.5);
  EXPECT_EQ(m.SteelRecs[3].FileId, IdOf("S355J2H"));
  EXPECT_NE(m.SelectedSheetPile[2], nullptr);
  EXPECT_EQ(m.SheetAngle[2], 27.5);
  EXPECT_EQ(m.UserStructureKind, 1);
  EXPECT_EQ(m.HzAzWallKey, "HZ 880M A - 24 - AZ 18-700");
  EXPECT_EQ(m.HzAzSteelGrade, "S390GP");
  EXPECT_EQ(m.LevelLoads[1], (TLevelLoad{150, 300, 850, true, true}));
  EXPECT_EQ(m.LevelLoads[2], (TLevelLoad{90, 1, 1, false, false}));
}

TEST_F(VivuzFileTest, AFileWithOnlyTheRequiredPartsReadsAsANewDesign) {
  // A design of this program from before every optional part; a comparison structure without
  // attributes is not read (else its maker would be missing).
  const char* minimal = R"(<?xml version="1.0" encoding="ISO-8859-1"?>
<SelvikMemberXML><Instance version="1"><Contents><ZavezErod_Model>
<Sheet manufacturer_id="3"/><Bars number="0"/><OriginalStructure><Muu/></OriginalStructure>
</ZavezErod_Model></Contents></Instance></SelvikMemberXML>)";
  // The previous design had other values everywhere the file is silent.
  DesignModel.LevelLoads[1] = TLevelLoad{5, 6, 7, false, true};
  DesignModel.ProjectTexts[3] = "vanha";
  ASSERT_EQ(OpenText(minimal), DesignFileRead);
  const TDesignModel& m = DesignModel;
  EXPECT_EQ(m.DesignCode, DesignModel.DefaultDesignCode);
  EXPECT_EQ(m.ProjectTexts[3], "");
  EXPECT_EQ(m.PartialFactorSet.GammaM0, 1.00);
  EXPECT_EQ(m.PartialFactorSet.GammaM1, 1.10);
  EXPECT_EQ(m.PartialFactorSet.GammaC, 1.50);
  EXPECT_EQ(m.PartialFactorSet.GammaS, 1.15);
  EXPECT_EQ(m.PlasticMode, 1);
  EXPECT_EQ(m.BucklingMode, 1);
  EXPECT_EQ(m.WallMassInputs, (TWallMassInputs{100, 5, 5, 10, 10, 1, 5, 1, 5}));
  EXPECT_EQ(m.UnitPriceSet, m.DefaultUnitPriceSet);
  // What a new design holds, where the file's own reader gave 0 or the previous design's value.
  const TDesignInputs& n = NewDesign();
  EXPECT_EQ(m.PileSeries, PileSeriesVY);
  EXPECT_EQ(m.CorrosionAllowances, n.CorrosionAllowances);
  EXPECT_EQ(m.CreepFactor, n.CreepFactor);
  EXPECT_EQ(m.DeadFactor, n.DeadFactor);
  EXPECT_EQ(m.ConcreteCover, n.ConcreteCover);
  EXPECT_EQ(m.SheetAngle[1], 20.0);
  EXPECT_EQ(m.TargetTexts[1], "-");
  EXPECT_EQ(m.BarBundle, 1);
  EXPECT_EQ(m.LevelLoads[1], TLevelLoad{});
  EXPECT_EQ(m.PileRecs[3], n.PileRecs[3]);
  EXPECT_EQ(m.PileRecs[1].Diameter, 0);  // no pile named: nothing of the previous design
  EXPECT_EQ(m.SheetPileMakers[2], n.SheetPileMakers[2]);
}

TEST_F(VivuzFileTest, ReturnCodesWithTheirLogLinesAndMessages) {
  struct Case {
    const char* what;
    std::function<std::string(const std::string&)> file;  // the file to open, from its path
    int32_t result;
    const char* logLine;
    const char* message;  // the start of the message
  };
  const Case cases[] = {
      {"missing", [](const std::string& path) { return path; }, DesignFileNotFound,
       "Tiedostoa ei löydy (", "Tiedostoa "},
      {"version -2",
       [this](const std::string& path) {
         WriteFileBytes(path, Fill(WithAttribute(NormalFixture, "Instance", "version", "-2")));
         return path;
       },
       DesignFileBadVersion, "Virheellinen versio (", "Tiedosto "},
      {"version -3",
       [this](const std::string& path) {
         WriteFileBytes(path, Fill(WithAttribute(NormalFixture, "Instance", "version", "-3")));
         return path;
       },
       DesignFileBadVersion, "Virheellinen versio (", "Tiedosto "},
      {"not XML",
       [](const std::string& path) {
         WriteFileBytes(path, "<SelvikMemberXML><Instance version=\"1\">");
         return path;
       },
       DesignFileBadFormat, "Virheellinen tiedostomuoto (", "Lähtöarvotiedoston "},
      {"bad integer",
       [this](const std::string& path) {
         WriteFileBytes(path, Fill(WithAttribute(NormalFixture, "Factors", "plastic_mode", "x")));
         return path;
       },
       DesignFileBadFormat, "Virheellinen tiedostomuoto (", "Lähtöarvotiedoston "},
      {"other document",
       [](const std::string& path) {
         WriteFileBytes(path, "<?xml version=\"1.0\"?><Selvik/>");
         return path;
       },
       DesignFileBadFormat, "Virheellinen tiedostomuoto (", "Lähtöarvotiedoston "},
      {"a lone < after the document",
       [this](const std::string& path) {
         WriteFileBytes(path, Fill(NormalFixture) + "\r\n<");
         return path;
       },
       DesignFileBadFormat, "Virheellinen tiedostomuoto (", "Lähtöarvotiedoston "},
      {"a pipe",
       [](const std::string& path) {
         std::filesystem::remove(path);
         EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
         return path;
       },
       DesignFileBadFormat, "Virheellinen tiedostomuoto (", "Lähtöarvotiedoston "},
      {"a link to a device",
       [](const std::string& path) {
         std::filesystem::remove(path);
         std::filesystem::create_symlink("/dev/zero", path);
         return path;
       },
       DesignFileBadFormat, "Virheellinen tiedostomuoto (", "Lähtöarvotiedoston "},
      {"larger than any design",
       [this](const std::string& path) {
         std::filesystem::remove(path);
         WriteFileBytes(path, Fill(NormalFixture));
         std::filesystem::resize_file(path, TSelvikMemberXMLDocument::MaxFileSize + 1);
         return path;
       },
       DesignFileBadFormat, "Virheellinen tiedostomuoto (", "Lähtöarvotiedostoa "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartOver();
    // A named design with its own texts and loads is in the window.
    ASSERT_EQ(OpenText(NormalFixture, "before.Vuv"), DesignFileRead);
    DesignModel.CurrentFileName = "before.Vuv";
    DesignModel.ProjectTexts[3] = "muutettu";
    const TDesignInputs before = CaptureDesignInputs();
    ResetDesignModel();
    const TDesignInputs newDesign = CaptureDesignInputs();
    RestoreDesignInputs(before);
    DesignModel.CurrentFileName = "before.Vuv";

    const std::string path = c.file(Dir.File("test.Vuv"));
    const std::size_t messages = Messages.Count();
    EXPECT_EQ(OpenDesignFile(path), c.result);
    ASSERT_EQ(Messages.Count(), messages + 1);
    const TAppMessageRequest& message = Messages.Last();
    EXPECT_EQ(message.DlgType, mtError);
    EXPECT_EQ(message.Buttons, Btn(mbOK));
    EXPECT_EQ(message.Text.rfind(c.message, 0), 0u) << message.Text;
    EXPECT_NE(message.Text.find(path), std::string::npos);
    EXPECT_TRUE(Logged(c.logLine + path + ")"));
    if (c.result == DesignFileNotFound) {
      // Nothing changes.
      EXPECT_TRUE(CaptureDesignInputs() == before);
      EXPECT_EQ(DesignModel.CurrentFileName, "before.Vuv");
    } else {
      // A clean new design, unnamed: what a new design made from the one before would be.
      ExpectSameInputs(CaptureDesignInputs(), newDesign);
      EXPECT_EQ(DesignModel.CurrentFileName, "-");
      EXPECT_EQ(DesignModel.CurrentFileTitle, "NoNameVuv");
      EXPECT_FALSE(DesignModel.FileNamed);
      EXPECT_FALSE(DesignModel.ModelChanged);
    }
    EXPECT_TRUE(Notices.empty());
  }
  // Message 7 says on a line of its own that defaults are used.
  EXPECT_NE(Messages.Requests()[1].Text.find("\rKäytetään oletusarvoja!"), std::string::npos);
}

// The writer never writes what the reader refuses, and the reader says why it refuses a file.
// A design of exactly the largest size whose line breaks are line feeds but for one CR LF (the
// line feeds about 104,800, in a comment) opens, saves with line feeds and opens again. One of
// that size whose line breaks are CR LF but for ten line feeds in its comment would grow by a
// byte for each when saved: the save is refused with the size it would have had, and the file
// and what the model knows of it stay. A file one byte larger than the limit does not open: the
// message says that it is too large, and how large a design file may be.
TEST_F(VivuzFileTest, TheWriterNeverWritesWhatTheReaderRefuses) {
  constexpr std::size_t limit = TSelvikMemberXMLDocument::MaxFileSize;
  const std::string path = Dir.File("limit.Vuv");
  DesignModel.FileNamed = false;
  ASSERT_EQ(SaveDesignFile(path), 0);
  const std::string saved = ReadFileBytes(path);

  WriteFileBytes(path, DesignFileOfSize(saved, limit, 104800, true));
  ASSERT_EQ(OpenDesignFile(path), DesignFileRead);
  ASSERT_EQ(SaveDesignFile(path), 0);
  const std::string lineFeeds = ReadFileBytes(path);
  EXPECT_LE(lineFeeds.size(), limit);
  EXPECT_EQ(std::count(lineFeeds.begin(), lineFeeds.end(), '\r'), 0);
  EXPECT_EQ(OpenDesignFile(path), DesignFileRead);

  const std::string crLf = DesignFileOfSize(saved, limit, 10, false);
  WriteFileBytes(path, crLf);
  ASSERT_EQ(OpenDesignFile(path), DesignFileRead);
  const std::string digest = DesignModel.DiskFileDigest;
  try {
    SaveDesignFile(path);
    ADD_FAILURE() << "saved";
  } catch (const EDesignFileTooLarge& e) {
    // Ten bytes more, less what a save time shorter than "23:59:59" saves.
    EXPECT_GE(e.Size(), limit + 9);
    EXPECT_LE(e.Size(), limit + 10);
  }
  EXPECT_EQ(ReadFileBytes(path), crLf);
  EXPECT_TRUE(DesignModel.FileNamed);
  EXPECT_EQ(DesignModel.DiskFileDigest, digest);
  EXPECT_EQ(OpenDesignFile(path), DesignFileRead);

  WriteFileBytes(path, crLf + "\r\n");
  const std::size_t shown = Messages.Count();
  EXPECT_EQ(OpenDesignFile(path), DesignFileBadFormat);
  ASSERT_EQ(Messages.Count(), shown + 1);
  EXPECT_EQ(Messages.Last().Text, "Lähtöarvotiedostoa " + path +
                                      " ei avattu, koska se on liian suuri: lähtöarvotiedosto "
                                      "saa olla enintään 4194304 tavua.");
}

TEST_F(VivuzFileTest, OtherFileVersionsAreRead) {
  for (const char* version : {"0", "2", "5", "-1", "-4", "7", "+3"}) {
    SCOPED_TRACE(version);
    EXPECT_EQ(OpenText(WithAttribute(NormalFixture, "Instance", "version", version)),
              DesignFileRead);
  }
  for (const char* version : {"", "1.0", "abc"}) {
    SCOPED_TRACE(version);
    EXPECT_EQ(OpenText(WithAttribute(NormalFixture, "Instance", "version", version)),
              DesignFileBadFormat);
  }
  EXPECT_EQ(OpenText(WithAttribute(NormalFixture, "Instance", "version", nullptr)),
            DesignFileBadFormat);
}

TEST_F(VivuzFileTest, IntegersThatMustConvertMakeTheFileUnreadable) {
  struct Case {
    const char* element;
    const char* attribute;
    const char* value;  // null: absent
    int32_t result;
  };
  const Case cases[] = {
      {"Design", "options", "x", DesignFileBadFormat},
      {"Design", "options", nullptr, DesignFileRead},
      {"ZavezErod_Model", "version", "1x", DesignFileBadFormat},
      {"ZavezErod_Model", "version", nullptr, DesignFileRead},
      {"Factors", "buckling_mode", "yes", DesignFileBadFormat},
      {"Wallmasses", "sheetcoatmode", "1.5", DesignFileBadFormat},
      {"Wallmasses", "pilecoatmode", "", DesignFileRead},
      {"Sheet", "manufacturer_id", nullptr, DesignFileBadFormat},
      {"Sheet", "manufacturer_id", "", DesignFileBadFormat},
      {"Sheet", "manufacturer_id", "9", DesignFileRead},  // finds no product
      {"Bars", "number", nullptr, DesignFileBadFormat},
      {"Bars", "number", "four", DesignFileBadFormat},
      // The bar count box offers 0 and 4 to 30 bars.
      {"Bars", "number", "3", DesignFileBadFormat},
      {"Bars", "number", "31", DesignFileBadFormat},
      {"Bars", "number", "4", DesignFileRead},
      {"Bars", "number", "30", DesignFileRead},
      {"OriginalStructure", "manufacturer_id", "Hoesch", DesignFileBadFormat},
      // A comparison structure without a maker takes the new design's maker.
      {"OriginalStructure", "manufacturer_id", nullptr, DesignFileRead},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.element) + "." + c.attribute + "=" + (c.value ? c.value : "-"));
    EXPECT_EQ(OpenText(WithAttribute(NormalFixture, c.element, c.attribute, c.value)), c.result);
  }
  EXPECT_EQ(DesignModel.SheetPileMakers[2].Id, NewDesign().SheetPileMakers[2].Id);
}

TEST_F(VivuzFileTest, AFileWithoutTheBarCountLeavesNothingOfWhatWasReadBeforeIt) {
  DesignModel.ProjectTexts[1] = "ennen";
  ResetDesignModel();
  const TDesignInputs newDesign = CaptureDesignInputs();
  EXPECT_EQ(OpenText(WithAttribute(NormalFixture, "Bars", "number", nullptr)),
            DesignFileBadFormat);
  // The sections before "Bars" (texts, factors, wall, piles, sheet piles) are not in the model.
  ExpectSameInputs(CaptureDesignInputs(), newDesign);
  EXPECT_EQ(DesignModel.ProjectTexts[1], "ennen");
  EXPECT_EQ(DesignModel.WallType, WallTypeZavezErod);
  EXPECT_EQ(DesignModel.SelectedPile[1], nullptr);
}

TEST_F(VivuzFileTest, ValueMapsFlagsAndCodes) {
  struct Case {
    const char* element;
    const char* attribute;
    const char* value;
    std::function<bool()> holds;
  };
  const TDesignModel& m = DesignModel;
  const Case cases[] = {
      {"Wall", "wall_type", "zigzagwall", [&] { return m.WallType == 3; }},
      {"Wall", "wall_type", "VYPILEWALL", [&] { return m.WallType == 2; }},
      {"Wall", "wall_type", "ZavezErod", [&] { return m.WallType == 1; }},
      {"Wall", "wall_type", "", [&] { return m.WallType == 1; }},
      {"Wall", "wall_type", "abc", [&] { return m.WallType == 1; }},
      {"Wall", "wall_type", nullptr, [&] { return m.WallType == 1; }},
      {"Wall", "lock_type", "e22LOCK", [&] { return m.LockType == 2; }},
      {"Wall", "lock_type", "x", [&] { return m.LockType == 1; }},
      {"Pile", "profile_type", "VYLPILE", [&] { return m.PileSeries == 4; }},
      {"Pile", "profile_type", "VxlPile", [&] { return m.PileSeries == 3; }},
      {"Pile", "profile_type", "abc", [&] { return m.PileSeries == 3; }},
      // Without a series the new design's series stands (the file's own reader gave 0).
      {"Pile", "profile_type", nullptr, [&] { return m.PileSeries == 4; }},
      {"Pile", "structure_type", "FILLED", [&] { return m.FillType == 1; }},
      {"Pile", "structure_type", "concrete_fill", [&] { return m.FillType == 2; }},
      {"Pile", "structure_type", "other", [&] { return m.FillType == 0; }},
      {"MNV", "Show_M_Level1", "Yes", [&] { return m.LevelLoads[1].ShowM; }},
      {"MNV", "Show_M_Level1", "1",
       [&] { return !m.LevelLoads[1].ShowM && m.LevelLoads[1].M == 1.0; }},
      {"MNV", "Show_M_Level1", nullptr,
       [&] { return m.LevelLoads[1].ShowM && m.LevelLoads[1].M == 850; }},
      {"MNV", "Show_N_Level2", "TRUE",
       [&] { return m.LevelLoads[2].ShowN && m.LevelLoads[2].N == 1.0; }},
      {"MNV", "V_Level2", nullptr, [&] { return m.LevelLoads[2].V == 1.0; }},
      {"Design", "code1", "ENV",
       [&] { return m.DesignCode == MakeNormi(161, 161, NormiStatusENV); }},
      {"Design", "code2", "gbr", [&] { return m.DesignCode == MakeNormi(167, 167, 2); }},
      // The Eurocode without an annex, and a status neither EN nor ENV, are no code the
      // program calculates with: the new design's code.
      {"Design", "code2", "", [&] { return m.DesignCode == NewDesign().DesignCode; }},
      {"Design", "code2", "DEU", [&] { return m.DesignCode == MakeNormi(166, 166, 2); }},
      {"Design", "code1", "EC", [&] { return m.DesignCode == NewDesign().DesignCode; }},
      {"Pile", "custom_pile_diameter", "399.9", [&] { return m.CustomPileSize[1] == 400; }},
      {"Pile", "custom_pile_diameter", "1220.1", [&] { return m.CustomPileSize[1] == 400; }},
      {"Pile", "custom_pile_diameter", "1220", [&] { return m.CustomPileSize[1] == 1220; }},
      {"Pile", "custom_upper_wall", "23.0", [&] { return m.CustomPileSize[2] == 23; }},
      {"Pile", "custom_lower_wall", "7.99", [&] { return m.CustomPileSize[3] == 8; }},
      // A product or grade found in the lists by its file id has the list's name.
      {"Pile", "strength1", "ABCDEFGHIJKLMNOPQRÅÄÖ123456",
       [&] { return m.SteelRecs[1].TerLujTxt == "S440J2H"; }},
      {"Pile", "product_id1", "-1", [&] { return m.PileRecs[1].PileName == "VYs1000/16"; }},
      {"Target", "date", "05/03/2024", [&] { return m.TargetDate == EncodeDate(2024, 3, 5); }},
      {"Target", "date", "5.3.2024", [&] { return m.TargetDate == EncodeDate(2024, 3, 5); }},
      {"Target", "date", "5-3-24", [&] { return m.TargetDate == EncodeDate(2024, 3, 5); }},
      {"Target", "date", "", [&] { return std::fabs(m.TargetDate - Now()) < 0.01; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.element) + "." + c.attribute + "=" + (c.value ? c.value : "-"));
    ASSERT_EQ(OpenText(WithAttribute(NormalFixture, c.element, c.attribute, c.value)),
              DesignFileRead);
    EXPECT_TRUE(c.holds());
  }
  // Names of 20 and 30 characters at most, where no list holds the product or grade.
  std::string text = WithAttribute(NormalFixture, "Pile", "product_id1", "-1");
  text = WithAttribute(text, "Pile", "profile_name1", "ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ123456");
  text = WithAttribute(text, "Pile", "strength_id1", "-1");
  text = WithAttribute(text, "Pile", "strength1", "ABCDEFGHIJKLMNOPQRÅÄÖ123456");
  ASSERT_EQ(OpenText(text), DesignFileRead);
  EXPECT_EQ(DesignModel.PileRecs[1].PileName, "ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ1");
  EXPECT_EQ(DesignModel.SteelRecs[1].TerLujTxt, "ABCDEFGHIJKLMNOPQRÅÄ");
  // The partial factors of an ENV code come from the file like those of any other code.
  EXPECT_EQ(OpenText(WithAttribute(NormalFixture, "Design", "code1", "ENV")), DesignFileRead);
  EXPECT_EQ(DesignModel.PartialFactorSet.GammaM0, 1.05);
}

TEST_F(VivuzFileTest, DatesThatDoNotConvertLogWhyAndTakeToday) {
  const std::pair<const char*, const char*> cases[] = {
      {"March 5", "Tuntematon päivämääräerotin (March 5)"},
      {"5.13.2024", "Tuntematon päivämääräformaatti (5.13.2024)"},
      {"5/3/2024/1", "Tuntematon päivämääräformaatti (5/3/2024/1)"},
  };
  for (const auto& [date, line] : cases) {
    SCOPED_TRACE(date);
    ASSERT_EQ(OpenText(WithAttribute(NormalFixture, "Target", "date", date)), DesignFileRead);
    EXPECT_NEAR(DesignModel.TargetDate, Now(), 0.01);
    EXPECT_TRUE(Logged(line));
  }
}

TEST_F(VivuzFileTest, ValuesOutsideTheirFieldsTakeTheNewDesignsValueWithAWarning) {
  struct Case {
    const char* element;
    const char* attribute;
    const char* value;
    std::function<double()> read;
    double expected;
  };
  const TDesignModel& m = DesignModel;
  const TDesignInputs& n = NewDesign();
  const Case cases[] = {
      {"Factors", "steel_factor", "0", [&] { return m.PartialFactorSet.GammaM0; }, 1.00},
      {"Factors", "concrete_factor", "10.01", [&] { return m.PartialFactorSet.GammaC; }, 1.50},
      {"Factors", "bar_factor", "abc", [&] { return m.PartialFactorSet.GammaS; }, 1.15},
      {"Factors", "steel_factor1", "10", [&] { return m.PartialFactorSet.GammaM1; }, 10},
      {"Sheet", "angle", "4.9", [&] { return m.SheetAngle[1]; }, n.SheetAngle[1]},
      {"Sheet", "angle", "50", [&] { return m.SheetAngle[1]; }, 50},
      {"Concrete", "creep_factor", "10.5", [&] { return m.CreepFactor; }, n.CreepFactor},
      {"Concrete", "dead_factor", "-0.1", [&] { return m.DeadFactor; }, n.DeadFactor},
      {"Bars", "concrete_cover", "9", [&] { return m.ConcreteCover; }, n.ConcreteCover},
      {"Bars", "concrete_cover", "100", [&] { return m.ConcreteCover; }, 100},
      {"Bars", "bundle", "4", [&] { return m.BarBundle; }, 1},
      {"Bars", "bundle", "x", [&] { return m.BarBundle; }, 1},
      {"Corrosion", "inside2", "15.1", [&] { return m.CorrosionAllowances.Inside[2][2]; },
       n.CorrosionAllowances.Inside[2][2]},
      {"Corrosion", "outsidesoil1", "-1", [&] { return m.CorrosionAllowances.Soil[1]; },
       n.CorrosionAllowances.Soil[1]},
      {"OriginalStructure", "diameter", "99", [&] { return m.PileRecs[3].Diameter; },
       n.PileRecs[3].Diameter},
      {"OriginalStructure", "wallthickness", "50.5", [&] { return m.PileRecs[3].Wall; },
       n.PileRecs[3].Wall},
      {"OriginalStructure", "angle", "60", [&] { return m.SheetAngle[2]; }, n.SheetAngle[2]},
      {"Wallmasses", "walllength", "5", [&] { return m.WallMassInputs.WallLength; }, 100},
      {"Wallmasses", "pilelength2", "1000", [&] { return m.WallMassInputs.PileLength2; }, 5},
      {"TavoUnitcosts", "pilematerial", "10000",
       [&] { return m.UnitPriceSet[UnitPricePileMaterial][1]; },
       n.UnitPriceSet[UnitPricePileMaterial][1]},
      {"UserUnitcosts", "lockmaterial", "1000",
       [&] { return m.UnitPriceSet[UnitPriceLockMaterial][2]; },
       n.UnitPriceSet[UnitPriceLockMaterial][2]},
      {"MNV", "M_Level1", "100001", [&] { return m.LevelLoads[1].M; }, 1.0},
      {"MNV", "N_Level1", "0.5", [&] { return m.LevelLoads[1].N; }, 1.0},
      {"MNV", "V_Level1", "-1", [&] { return m.LevelLoads[1].V; }, 1.0},
      {"MNV", "M_Level1", "-20000", [&] { return m.LevelLoads[1].M; }, -20000},
      // An id that is no number names no product: the pile is found by its name.
      {"Pile", "product_id1", "x", [&] { return m.PileRecs[1].FileId; }, IdOf("VYs1000/16")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.element) + "." + c.attribute + "=" + c.value);
    StartOver();
    ASSERT_EQ(OpenText(WithAttribute(NormalFixture, c.element, c.attribute, c.value)),
              DesignFileRead);
    EXPECT_EQ(c.read(), c.expected);
    const bool inRange = std::string(c.value) == "10" || std::string(c.value) == "50" ||
                         std::string(c.value) == "100" || std::string(c.value) == "-20000";
    EXPECT_EQ(LoggedStart(std::string("Virheellinen arvo ") + c.element + "." + c.attribute +
                          " \"" + c.value + "\""),
              !inRange);
  }
  // The angle of a wall that is no zig-zag wall is read as its field takes it too: the field
  // shows it once the wall becomes one.
  StartOver();
  ASSERT_EQ(OpenText(WithAttribute(WithAttribute(NormalFixture, "Sheet", "angle", "0"), "Wall",
                                   "wall_type", "ZavezErod")),
            DesignFileRead);
  EXPECT_EQ(DesignModel.SheetAngle[1], n.SheetAngle[1]);
  EXPECT_TRUE(LoggedStart("Virheellinen arvo Sheet.angle \"0\""));
}

// A table of bad files: each value that its field does not take is listed in the notice, with
// its field as the window names it, the file's text and the value the design takes, and the
// design opens changed; a value that its field takes is neither listed nor a change.
TEST_F(VivuzFileTest, EveryValueReplacedIsListedAndTheDesignOpensChanged) {
  struct Case {
    const char* element;
    const char* attribute;
    const char* value;
    std::string field;  // empty: the value is taken
    std::string used;
  };
  using F = TDesignField;
  const Case cases[] = {
      {"Corrosion", "outsideair1", "15.5", DesignFieldName(F::AirCorrosion, 1), "2.0"},
      {"Corrosion", "outsideair1", "1000", DesignFieldName(F::AirCorrosion, 1), "2.0"},
      {"Corrosion", "outsideair1", "abc", DesignFieldName(F::AirCorrosion, 1), "2.0"},
      {"Corrosion", "inside2", "15.1", DesignFieldName(F::InsideCorrosion, 2), "1.0"},
      {"Corrosion", "outsidesoil2", "-1", DesignFieldName(F::SoilCorrosion, 2), "1.0"},
      // The fixture's wall is a zig-zag wall, whose angles the fields take from 5 to 50.
      {"Sheet", "angle", "0", DesignFieldName(F::SheetAngle), "20.0"},
      {"Sheet", "angle", "90", DesignFieldName(F::SheetAngle), "20.0"},
      {"Sheet", "angle", "-30", DesignFieldName(F::SheetAngle), "20.0"},
      {"OriginalStructure", "angle", "4.9", DesignFieldName(F::ComparisonAngle), "20.0"},
      {"Factors", "steel_factor", "0", DesignFieldName(F::GammaM0), "1.00"},
      {"Factors", "steel_factor1", "0", DesignFieldName(F::GammaM1), "1.10"},
      {"Factors", "concrete_factor", "0", DesignFieldName(F::GammaC), "1.50"},
      {"Factors", "bar_factor", "-1.15", DesignFieldName(F::GammaS), "1.15"},
      {"MNV", "V_Level1", "1e300", DesignFieldName(F::ShearLoad, 1), "1"},
      {"MNV", "N_Level1", "nan", DesignFieldName(F::AxialLoad, 1), "1"},
      {"MNV", "M_Level1", "-100001", DesignFieldName(F::Moment, 1), "1"},
      {"Bars", "concrete_cover", "9", DesignFieldName(F::ConcreteCover), "40"},
      {"Bars", "bundle", "4", DesignFieldName(F::BarBundle), "1"},
      {"Concrete", "creep_factor", "10.5", DesignFieldName(F::CreepFactor), "1.5"},
      {"Concrete", "dead_factor", "x", DesignFieldName(F::DeadFactor), "0.50"},
      {"Pile", "custom_pile_diameter", "399.9", DesignFieldName(F::CustomDiameter), "400.0"},
      {"Pile", "custom_lower_wall", "23.01", DesignFieldName(F::CustomWall, 2), "8.00"},
      {"Wallmasses", "walllength", "5", DesignFieldName(F::WallLength), "100"},
      {"Wallmasses", "pilelength2", "1000", DesignFieldName(F::PileLength, 2), "5"},
      {"Wallmasses", "sheetcoatmode", "7", DesignFieldName(F::SheetCoatMode), "1"},
      {"TavoUnitcosts", "pilematerial", "10000",
       DesignFieldName(F::UnitPrice, UnitPricePileMaterial, 1), "1000"},
      {"UserUnitcosts", "lockmaterial", "1000",
       DesignFieldName(F::UnitPrice, UnitPriceLockMaterial, 2), "50"},
      {"OriginalStructure", "wallthickness", "50.5", DesignFieldName(F::ComparisonWall),
       FieldText(ComparisonWallInput, NewDesign().PileRecs[3].Wall)},
      // Loads as large as the resistances of the lists' piles are taken (NRd reaches 33,812
      // kN/m), as the fields take them.
      {"MNV", "V_Level1", "33812", "", ""},
      {"MNV", "N_Level1", "33812", "", ""},
      {"MNV", "M_Level1", "-25000", "", ""},
      {"Corrosion", "outsideair1", "15", "", ""},
      {"Sheet", "angle", "50", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.element) + "." + c.attribute + "=" + c.value);
    StartOver();
    ASSERT_EQ(OpenText(WithAttribute(DeepCorrosionFixture(c.element), c.element, c.attribute,
                                     c.value)),
              DesignFileRead);
    EXPECT_TRUE(DesignModel.FileNamed);
    if (c.field.empty()) {
      EXPECT_TRUE(Notices.empty());
      EXPECT_FALSE(DesignModel.ModelChanged);
      continue;
    }
    ASSERT_EQ(Notices.size(), 1u);
    EXPECT_EQ(Notices[0], (TCustomValueInfoList{ReplacedValue(c.field, c.value, c.used)}));
    EXPECT_TRUE(DesignModel.ModelChanged);
  }
  // A load whose field takes it is the design's load.
  ASSERT_EQ(OpenText(WithAttribute(WithAttribute(NormalFixture, "MNV", "N_Level2", "30000"), "MNV",
                                   "Show_N_Level2", "true")),
            DesignFileRead);
  EXPECT_EQ(DesignModel.LevelLoads[2].N, 30000);
}

// A corrosion allowance that leaves the pile less wall than the corrosion fields allow is refused
// as the fields refuse it (the same rule): the file's allowances of the level are given to the
// fields of a new design one by one, and each that leaves too thin a wall keeps the new design's
// value, listed in the notice; the design opens changed. A pile too thin for the new design's
// allowances too takes what the pile page puts in their place.
TEST_F(VivuzFileTest, ACorrosionDeeperThanTheWallIsRefusedAsTheFieldRefusesIt) {
  // Empty piles: VYs1000/16 over VYs1000/14.2, inside 0.5 / 1.5, air 2.5 / 3.0, soil 1.2 / 0.8.
  const std::string empty = WithAttribute(NormalFixture, "Pile", "structure_type", "no_fill");
  const TPileRec& upper = VyPileLists[1]->GetPileObjByProdId(IdOf("VYs1000/16"))->PileRec();
  // The field's rule: 14.0 mm against air leaves the upper pile wall enough, 14.5 mm does not.
  ASSERT_FALSE(CorrosionReplacement(FillNone, 0, upper, 14.0, 0.5));
  ASSERT_TRUE(CorrosionReplacement(FillNone, 0, upper, 14.5, 0.5));
  // Bars carry where the tube wears through; an inner tube takes no place of the tube.
  ASSERT_FALSE(CorrosionReplacement(FillConcreteBars, 8, upper, 14.5, 0.5));
  ASSERT_TRUE(CorrosionReplacement(FillConcreteBarsTube, 0, upper, 14.5, 0.5));

  using F = TDesignField;
  const TCorrosionAllowances& c = DesignModel.CorrosionAllowances;
  struct Case {
    std::string text;
    TCustomValueInfoList notice;
    std::array<double, 6> allowances;  // air, soil and inside of level 1, then of level 2
  };
  const Case cases[] = {
      // 14.5 mm on the 16 mm pile, which opened with MRd 79 and VRd 2.
      {WithAttribute(empty, "Corrosion", "outsideair1", "14.5"),
       {ReplacedValue(DesignFieldName(F::AirCorrosion, 1), "14.5", "2.0")},
       {2.0, 1.2, 0.5, 3.0, 0.8, 1.5}},
      {WithAttribute(empty, "Corrosion", "outsideair1", "14.0"),
       {},
       {14.0, 1.2, 0.5, 3.0, 0.8, 1.5}},
      // The inside allowance is given first, to the new design's 2.0 mm against air.
      {WithAttribute(empty, "Corrosion", "inside1", "14"),
       {ReplacedValue(DesignFieldName(F::InsideCorrosion, 1), "14", "1.0")},
       {2.5, 1.2, 1.0, 3.0, 0.8, 1.5}},
      {WithAttribute(empty, "Corrosion", "outsidesoil2", "13"),
       {ReplacedValue(DesignFieldName(F::SoilCorrosion, 2), "13", "1.0")},
       {2.5, 1.2, 0.5, 3.0, 1.0, 1.5}},
      // A filled pile has no inside corrosion: 14 mm inside leaves the wall whole.
      {WithAttribute(WithAttribute(empty, "Pile", "structure_type", "concrete_fill"), "Corrosion",
                     "inside1", "14"),
       {},
       {2.5, 1.2, 14.0, 3.0, 0.8, 1.5}},
      // Concrete with bars is not checked, as on the pile page.
      {WithAttribute(NormalFixture, "Corrosion", "outsideair1", "14.5"),
       {},
       {14.5, 1.2, 0.5, 3.0, 0.8, 1.5}},
      // A pile of 3.5 mm: the new design's allowances leave 0.5 mm, so both outside allowances
      // are the wall less 3 mm and the inside one is 0, as the pile page makes them.
      {WithAttribute(WithAttribute(empty, "Pile", "product_id1",
                                   FloatToFixedText(15, ThinUserPileId).c_str()),
                     "Pile", "profile_name1", "VYs-ohut/3.5"),
       {ReplacedValue(DesignFieldName(F::AirCorrosion, 1), "2.5", "0.5"),
        ReplacedValue(DesignFieldName(F::SoilCorrosion, 1), "1.2", "0.5"),
        ReplacedValue(DesignFieldName(F::InsideCorrosion, 1), "0.5", "0.0")},
       {0.5, 0.5, 0.0, 3.0, 0.8, 1.5}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    StartOver();
    ASSERT_EQ(OpenText(k.text), DesignFileRead);
    const std::array<double, 6> read = {c.Air[1], c.Soil[1], c.Inside[1][2],
                                        c.Air[2], c.Soil[2], c.Inside[2][2]};
    EXPECT_EQ(read, k.allowances);
    TCustomValueInfoList replaced;
    for (const TCustomValueInfoList& notice : Notices)
      for (const TCustomValueInfo& info : notice)
        if (info.replaced) replaced.push_back(info);
    EXPECT_EQ(replaced, k.notice);
    EXPECT_EQ(DesignModel.ModelChanged, !k.notice.empty());
    EXPECT_EQ(LoggedStart("Korroosio ylittää paalun minimi seinämävahvuuden"), !k.notice.empty());
  }
}

// Bars that do not fit the upper pile are refused as the count box refuses them: the design has
// no bars, listed.
TEST_F(VivuzFileTest, BarsThatDoNotFitThePileAreRefused) {
  std::string text =
      WithAttribute(NormalFixture, "Pile", "structure_type", "concrete_fill+steel_bars");
  text =
      WithAttribute(text, "Pile", "product_id1", FloatToFixedText(15, IdOf("VYs400/16")).c_str());
  text = WithAttribute(text, "Pile", "profile_name1", "VYs400/16");
  text = WithAttribute(text, "Bars", "number", "30");
  ASSERT_EQ(OpenText(text), DesignFileRead);
  const TDesignModel& m = DesignModel;
  EXPECT_EQ(m.BarCount, 0);
  // The count box's rule: thirty bars of the file do not fit, eight do.
  EXPECT_EQ(CheckBarSpacing(30, m.BarSizeRec, m.BarBundle, m.ConcreteCover), -1);
  EXPECT_NE(CheckBarSpacing(8, m.BarSizeRec, m.BarBundle, m.ConcreteCover), -1);
  ASSERT_EQ(Notices.size(), 1u);
  EXPECT_EQ(
      Notices[0],
      (TCustomValueInfoList{ReplacedValue(DesignFieldName(TDesignField::BarCount), "30", "0")}));
  EXPECT_TRUE(m.ModelChanged);

  StartOver();
  ASSERT_EQ(OpenText(WithAttribute(text, "Bars", "number", "8")), DesignFileRead);
  EXPECT_EQ(DesignModel.BarCount, 8);
  EXPECT_TRUE(Notices.empty());
}

TEST_F(VivuzFileTest, EveryInputIsReadWithinItsEntryOfTheInputTable) {
  struct Case {
    const char* element;
    const char* attribute;
    const TInputLimits& limits;
    std::function<double()> read;
  };
  const TDesignModel& m = DesignModel;
  const Case cases[] = {
      {"Pile", "custom_pile_diameter", CustomDiameterInput, [&] { return m.CustomPileSize[1]; }},
      {"Pile", "custom_upper_wall", CustomWallInput, [&] { return m.CustomPileSize[2]; }},
      {"Pile", "custom_lower_wall", CustomWallInput, [&] { return m.CustomPileSize[3]; }},
      {"Sheet", "angle", SheetAngleInput, [&] { return m.SheetAngle[1]; }},  // a zig-zag wall
      {"Concrete", "creep_factor", CreepFactorInput, [&] { return m.CreepFactor; }},
      {"Concrete", "dead_factor", DeadFactorInput, [&] { return m.DeadFactor; }},
      {"Bars", "concrete_cover", ConcreteCoverInput, [&] { return m.ConcreteCover; }},
      {"Corrosion", "inside1", InsideCorrosionInput,
       [&] { return m.CorrosionAllowances.Inside[1][2]; }},
      {"Corrosion", "inside2", InsideCorrosionInput,
       [&] { return m.CorrosionAllowances.Inside[2][2]; }},
      {"Corrosion", "outsideair1", AirCorrosionInput, [&] { return m.CorrosionAllowances.Air[1]; }},
      {"Corrosion", "outsideair2", AirCorrosionInput, [&] { return m.CorrosionAllowances.Air[2]; }},
      {"Corrosion", "outsidesoil1", SoilCorrosionInput,
       [&] { return m.CorrosionAllowances.Soil[1]; }},
      {"Corrosion", "outsidesoil2", SoilCorrosionInput,
       [&] { return m.CorrosionAllowances.Soil[2]; }},
      {"OriginalStructure", "diameter", ComparisonDiameterInput,
       [&] { return m.PileRecs[3].Diameter; }},
      {"OriginalStructure", "wallthickness", ComparisonWallInput,
       [&] { return m.PileRecs[3].Wall; }},
      {"OriginalStructure", "angle", SheetAngleInput, [&] { return m.SheetAngle[2]; }},
      {"Wallmasses", "walllength", WallLengthInput, [&] { return m.WallMassInputs.WallLength; }},
      {"Wallmasses", "pilelength1", PileLengthInput, [&] { return m.WallMassInputs.PileLength1; }},
      {"Wallmasses", "sheetlength", SheetLengthInput, [&] { return m.WallMassInputs.SheetLength; }},
      {"Wallmasses", "locklength", LockLengthInput, [&] { return m.WallMassInputs.LockLength; }},
      {"Wallmasses", "sheetcoatlength", CoatLengthInput,
       [&] { return m.WallMassInputs.SheetCoatLength; }},
      {"Factors", "steel_factor", GammaM0Input, [&] { return m.PartialFactorSet.GammaM0; }},
      {"Factors", "steel_factor1", GammaM1Input, [&] { return m.PartialFactorSet.GammaM1; }},
      {"Factors", "concrete_factor", GammaCInput, [&] { return m.PartialFactorSet.GammaC; }},
      {"Factors", "bar_factor", GammaSInput, [&] { return m.PartialFactorSet.GammaS; }},
      // Level 1 gives its moment and axial force, level 2 neither.
      {"MNV", "V_Level1", ShearLoadInput, [&] { return m.LevelLoads[1].V; }},
      {"MNV", "N_Level1", AxialLoadInput, [&] { return m.LevelLoads[1].N; }},
      {"MNV", "M_Level1", MomentLoadInput, [&] { return m.LevelLoads[1].M; }},
      {"MNV", "V_Level2", ShearLoadInput, [&] { return m.LevelLoads[2].V; }},
  };
  for (const Case& c : cases) {
    // Both ends of the range are taken (the least value a field takes when the lower end is
    // excluded); a value a unit of the field's last decimal beyond either end, or the excluded
    // end, is refused and the new design's value, the table's default, stands.
    const double low = c.limits.FieldLow();
    const double unit = std::pow(10.0, -c.limits.Decimals);
    const double refusedLow = c.limits.LowOpen ? c.limits.Low : c.limits.Low - unit;
    const std::pair<double, double> values[] = {{low, low},
                                                {c.limits.High, c.limits.High},
                                                {refusedLow, c.limits.Default},
                                                {c.limits.High + unit, c.limits.Default}};
    for (const auto& [value, expected] : values) {
      const std::string text = FieldText(c.limits, value);
      SCOPED_TRACE(std::string(c.element) + "." + c.attribute + "=" + text);
      StartOver();
      ASSERT_EQ(OpenText(WithAttribute(DeepCorrosionFixture(c.element), c.element, c.attribute,
                                       text.c_str())),
                DesignFileRead);
      EXPECT_EQ(c.read(), expected);
    }
  }
}

// The walk over every numeric field of the file: each value is taken exactly as its field holds
// it. At its limits it is taken; a unit of its last decimal beyond either limit, a text that is
// no number, is refused for the new design's value; one decimal more is rounded to the field's
// decimals. Each value taken otherwise than the file writes it is listed, with the value the
// design takes, and the design opens changed; an empty value is the new design's, listed as the
// notice shows an empty text ("").
TEST_F(VivuzFileTest, EveryNumericFieldOfTheFileIsTakenExactlyAsItsFieldHoldsIt) {
  using F = TDesignField;
  using TValue = std::function<double(const TDesignInputs&)>;
  struct Field {
    const char* element;
    const char* attribute;
    const TInputLimits& limits;
    std::string name;
    TValue value;
  };
  std::vector<Field> fields = {
      {"Factors", "steel_factor", GammaM0Input, DesignFieldName(F::GammaM0),
       [](const TDesignInputs& i) { return i.PartialFactorSet.GammaM0; }},
      {"Factors", "steel_factor1", GammaM1Input, DesignFieldName(F::GammaM1),
       [](const TDesignInputs& i) { return i.PartialFactorSet.GammaM1; }},
      {"Factors", "concrete_factor", GammaCInput, DesignFieldName(F::GammaC),
       [](const TDesignInputs& i) { return i.PartialFactorSet.GammaC; }},
      {"Factors", "bar_factor", GammaSInput, DesignFieldName(F::GammaS),
       [](const TDesignInputs& i) { return i.PartialFactorSet.GammaS; }},
      {"Pile", "custom_pile_diameter", CustomDiameterInput, DesignFieldName(F::CustomDiameter),
       [](const TDesignInputs& i) { return i.CustomPileSize[1]; }},
      {"Pile", "custom_upper_wall", CustomWallInput, DesignFieldName(F::CustomWall, 1),
       [](const TDesignInputs& i) { return i.CustomPileSize[2]; }},
      {"Pile", "custom_lower_wall", CustomWallInput, DesignFieldName(F::CustomWall, 2),
       [](const TDesignInputs& i) { return i.CustomPileSize[3]; }},
      {"Sheet", "angle", SheetAngleInput, DesignFieldName(F::SheetAngle),
       [](const TDesignInputs& i) { return i.SheetAngle[1]; }},
      {"Bars", "concrete_cover", ConcreteCoverInput, DesignFieldName(F::ConcreteCover),
       [](const TDesignInputs& i) { return i.ConcreteCover; }},
      {"Concrete", "creep_factor", CreepFactorInput, DesignFieldName(F::CreepFactor),
       [](const TDesignInputs& i) { return i.CreepFactor; }},
      {"Concrete", "dead_factor", DeadFactorInput, DesignFieldName(F::DeadFactor),
       [](const TDesignInputs& i) { return i.DeadFactor; }},
      {"OriginalStructure", "diameter", ComparisonDiameterInput,
       DesignFieldName(F::ComparisonDiameter),
       [](const TDesignInputs& i) { return i.PileRecs[3].Diameter; }},
      {"OriginalStructure", "wallthickness", ComparisonWallInput,
       DesignFieldName(F::ComparisonWall),
       [](const TDesignInputs& i) { return i.PileRecs[3].Wall; }},
      {"OriginalStructure", "angle", SheetAngleInput, DesignFieldName(F::ComparisonAngle),
       [](const TDesignInputs& i) { return i.SheetAngle[2]; }},
      {"Wallmasses", "walllength", WallLengthInput, DesignFieldName(F::WallLength),
       [](const TDesignInputs& i) { return i.WallMassInputs.WallLength; }},
      {"Wallmasses", "pilelength1", PileLengthInput, DesignFieldName(F::PileLength, 1),
       [](const TDesignInputs& i) { return i.WallMassInputs.PileLength1; }},
      {"Wallmasses", "pilelength2", PileLengthInput, DesignFieldName(F::PileLength, 2),
       [](const TDesignInputs& i) { return i.WallMassInputs.PileLength2; }},
      {"Wallmasses", "sheetlength", SheetLengthInput, DesignFieldName(F::SheetLength),
       [](const TDesignInputs& i) { return i.WallMassInputs.SheetLength; }},
      {"Wallmasses", "locklength", LockLengthInput, DesignFieldName(F::LockLength),
       [](const TDesignInputs& i) { return i.WallMassInputs.LockLength; }},
      {"Wallmasses", "pilecoatlength", CoatLengthInput, DesignFieldName(F::PileCoatLength),
       [](const TDesignInputs& i) { return i.WallMassInputs.PileCoatLength; }},
      {"Wallmasses", "sheetcoatlength", CoatLengthInput, DesignFieldName(F::SheetCoatLength),
       [](const TDesignInputs& i) { return i.WallMassInputs.SheetCoatLength; }},
  };
  const char* corrosions[2][3] = {{"outsideair1", "outsidesoil1", "inside1"},
                                  {"outsideair2", "outsidesoil2", "inside2"}};
  for (int32_t level = 1; level <= 2; ++level) {
    const auto at = static_cast<std::size_t>(level - 1);
    fields.push_back({"Corrosion", corrosions[at][0], AirCorrosionInput,
                      DesignFieldName(F::AirCorrosion, level),
                      [level](const TDesignInputs& i) { return i.CorrosionAllowances.Air[level]; }});
    fields.push_back({"Corrosion", corrosions[at][1], SoilCorrosionInput,
                      DesignFieldName(F::SoilCorrosion, level),
                      [level](const TDesignInputs& i) { return i.CorrosionAllowances.Soil[level]; }});
    fields.push_back({"Corrosion", corrosions[at][2], InsideCorrosionInput,
                      DesignFieldName(F::InsideCorrosion, level), [level](const TDesignInputs& i) {
                        return i.CorrosionAllowances.Inside[level][2];
                      }});
  }
  const char* prices[] = {"pilematerial", "sheetmaterial", "lockmaterial", "pilecoating",
                          "sheetcoating"};
  for (int32_t owner = 1; owner <= 2; ++owner)
    for (int32_t kind = UnitPricePileMaterial; kind <= UnitPriceSheetCoating; ++kind)
      fields.push_back({owner == 1 ? "TavoUnitcosts" : "UserUnitcosts",
                        prices[static_cast<std::size_t>(kind - 1)], UnitPriceInput(kind),
                        DesignFieldName(F::UnitPrice, kind, owner),
                        [kind, owner](const TDesignInputs& i) { return i.UnitPriceSet[kind][owner]; }});
  const char* loads[2][3] = {{"V_Level1", "N_Level1", "M_Level1"},
                             {"V_Level2", "N_Level2", "M_Level2"}};
  for (int32_t level = 1; level <= 2; ++level) {
    const auto at = static_cast<std::size_t>(level - 1);
    fields.push_back({"MNV", loads[at][0], ShearLoadInput, DesignFieldName(F::ShearLoad, level),
                      [level](const TDesignInputs& i) { return i.LevelLoads[level].V; }});
    fields.push_back({"MNV", loads[at][1], AxialLoadInput, DesignFieldName(F::AxialLoad, level),
                      [level](const TDesignInputs& i) { return i.LevelLoads[level].N; }});
    fields.push_back({"MNV", loads[at][2], MomentLoadInput, DesignFieldName(F::Moment, level),
                      [level](const TDesignInputs& i) { return i.LevelLoads[level].M; }});
  }
  // Both levels give their loads, so that every load field is read.
  const std::string base = WithAttribute(WithAttribute(NormalFixture, "MNV", "Show_M_Level2", "true"),
                                         "MNV", "Show_N_Level2", "true");
  ASSERT_EQ(OpenText(base), DesignFileRead);
  ASSERT_TRUE(Notices.empty());

  for (const Field& f : fields) {
    const TInputLimits& in = f.limits;
    const double unit = std::pow(10.0, -in.Decimals);
    const auto shown = [&](double v) { return FieldText(in, v); };
    const auto more = [&](double v) { return FloatToFixedText(in.Decimals + 1, v); };
    const std::string fresh = shown(f.value(NewDesign()));
    struct Case {
      std::string text;
      std::string used;  // as the field shows the value taken
      bool listed;
    };
    const Case cases[] = {
        {shown(in.FieldLow()), shown(in.FieldLow()), false},
        {shown(in.High), shown(in.High), false},
        {shown(in.FieldLow() - unit), fresh, true},
        {shown(in.High + unit), fresh, true},
        {more(in.FieldLow() + 0.6 * unit), shown(in.FieldLow() + unit), true},
        {more(in.High - 0.6 * unit), shown(in.High - unit), true},
        {"abc", fresh, true},
        {"", fresh, true},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(f.element) + "." + f.attribute + "=\"" + c.text + "\"");
      StartOver();
      const std::string design = std::string(f.element) == "Corrosion" ? WithBars(base) : base;
      ASSERT_EQ(OpenText(WithAttribute(design, f.element, f.attribute, c.text.c_str())),
                DesignFileRead);
      const double value = f.value(CaptureDesignInputs());
      EXPECT_EQ(value, std::stod(c.used));
      EXPECT_EQ(shown(value), c.used);
      if (c.listed) {
        ASSERT_EQ(Notices.size(), 1u);
        const std::string fileText = c.text.empty() ? "\"\"" : c.text;
        EXPECT_EQ(Notices[0], (TCustomValueInfoList{ReplacedValue(f.name, fileText, c.used)}));
      } else {
        EXPECT_TRUE(Notices.empty());
      }
      EXPECT_EQ(DesignModel.ModelChanged, c.listed);
    }
  }
}

// Files edited by hand: a partial factor below the least its field takes (the field shows "0.00"
// for it), an allowance and a factor of one decimal more than their fields show. Each is taken
// as its field holds it, listed, and the design opens changed.
TEST_F(VivuzFileTest, AFactorBelowItsFieldAndValuesOfOneDecimalMoreOpenAsTheFieldsHoldThem) {
  using F = TDesignField;
  const TDesignModel& m = DesignModel;
  struct Case {
    const char* element;
    const char* attribute;
    const char* text;
    std::function<double()> read;
    double taken;
    TCustomValueInfo listed;
  };
  const Case cases[] = {
      {"Factors", "steel_factor", "0.004", [&] { return m.PartialFactorSet.GammaM0; }, 1.00,
       ReplacedValue(DesignFieldName(F::GammaM0), "0.004", "1.00")},
      {"Corrosion", "outsideair1", "2.04", [&] { return m.CorrosionAllowances.Air[1]; }, 2.0,
       ReplacedValue(DesignFieldName(F::AirCorrosion, 1), "2.04", "2.0")},
      {"Factors", "steel_factor", "1.055", [&] { return m.PartialFactorSet.GammaM0; }, 1.05,
       ReplacedValue(DesignFieldName(F::GammaM0), "1.055", "1.05")},
      {"Factors", "steel_factor", "0.009", [&] { return m.PartialFactorSet.GammaM0; }, 0.01,
       ReplacedValue(DesignFieldName(F::GammaM0), "0.009", "0.01")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.attribute) + "=" + c.text);
    StartOver();
    ASSERT_EQ(OpenText(WithAttribute(NormalFixture, c.element, c.attribute, c.text)),
              DesignFileRead);
    EXPECT_EQ(c.read(), c.taken);
    ASSERT_EQ(Notices.size(), 1u);
    EXPECT_EQ(Notices[0], TCustomValueInfoList{c.listed});
    EXPECT_TRUE(DesignModel.ModelChanged);
  }
}

// Values of no number that the design takes another in place of: a wall type, lock type, pile
// series, fill or comparison structure that the file names otherwise than any the program has,
// and a date that is none, and an empty text that the design fills with the new design's
// value. Each is listed with the value used; the same texts in other letter cases are taken
// without a word, and a long project text is kept whole.
TEST_F(VivuzFileTest, ValuesThatNameNoChoiceAreListedWithTheChoiceUsed) {
  using F = TDesignField;
  const TDesignModel& m = DesignModel;
  const std::string longText(112, 'x');
  const std::string today = FormatDesignFileDate(Now());
  struct Case {
    const char* element;
    const char* attribute;
    std::string text;
    std::function<bool()> holds;
    std::optional<TCustomValueInfo> listed;
  };
  const Case cases[] = {
      {"Wall", "wall_type", "ZigzagWall2", [&] { return m.WallType == WallTypeZavezErod; },
       ReplacedValue(DesignFieldName(F::WallType), "ZigzagWall2", UIText(55))},
      {"Pile", "structure_type", "concrete_fill+bars", [&] { return m.FillType == FillNone; },
       ReplacedValue(DesignFieldName(F::FillType), "concrete_fill+bars", UIText(70))},
      {"Target", "date", "2026-31-31", [&] { return std::fabs(m.TargetDate - Now()) < 0.01; },
       ReplacedValue(DesignFieldName(F::TargetDate), "2026-31-31", today)},
      {"Target", "project_identifier", longText, [&] { return m.TargetTexts[1] == longText; },
       std::nullopt},
      {"Wall", "lock_type", "E23Lock", [&] { return m.LockType == LockTypeE21; },
       ReplacedValue(DesignFieldName(F::LockType), "E23Lock", UIText(61))},
      {"Pile", "profile_type", "VzlPile", [&] { return m.PileSeries == PileSeriesVX; },
       ReplacedValue(DesignFieldName(F::PileSeries), "VzlPile", UIText(64))},
      {"Target", "date", "March 5", [&] { return std::fabs(m.TargetDate - Now()) < 0.01; },
       ReplacedValue(DesignFieldName(F::TargetDate), "March 5", today)},
      {"OriginalStructure", "kind", "pipe", [&] { return m.UserStructureKind == 0; },
       ReplacedValue(DesignFieldName(F::ComparisonKind), "pipe", UIText(956))},
      // A system or grade not in the table: the new design has none, so the table's first.
      {"OriginalStructure", "hzaz_code", "HZ 880M A - 24",
       [&] { return m.HzAzWallKey == "HZ 680M - 12 - AZ 13-770"; },
       ReplacedValue(DesignFieldName(F::ComparisonHzAzSystem), "HZ 880M A - 24",
                     "HZ 680M - 12 - AZ 13-770")},
      {"OriginalStructure", "hzaz_grade", "S355", [&] { return m.HzAzSteelGrade == "S240GP"; },
       ReplacedValue(DesignFieldName(F::ComparisonHzAzGrade), "S355", "S240GP")},
      // Taken as they stand.
      {"Wall", "wall_type", "zigzagwall", [&] { return m.WallType == WallTypeZigZagWall; },
       std::nullopt},
      {"Wall", "wall_type", "", [&] { return m.WallType == WallTypeZavezErod; },
       ReplacedValue(DesignFieldName(F::WallType), "\"\"", UIText(55))},
      {"Pile", "structure_type", "FILLED", [&] { return m.FillType == FillFilled; },
       std::nullopt},
      {"Target", "date", "5.3.2024", [&] { return m.TargetDate == EncodeDate(2024, 3, 5); },
       std::nullopt},
      {"OriginalStructure", "kind", "TUBE", [&] { return m.UserStructureKind == 0; },
       std::nullopt},
      {"OriginalStructure", "hzaz_code", "HZ 1180M D - C23",
       [&] { return m.HzAzWallKey == "HZ 1180M D - C23"; }, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.element) + "." + c.attribute + "=" + c.text);
    StartOver();
    ASSERT_EQ(OpenText(WithAttribute(NormalFixture, c.element, c.attribute, c.text.c_str())),
              DesignFileRead);
    EXPECT_TRUE(c.holds());
    TCustomValueInfoList replaced;
    for (const TCustomValueInfoList& notice : Notices)
      for (const TCustomValueInfo& info : notice)
        if (info.replaced) replaced.push_back(info);
    EXPECT_EQ(replaced, c.listed ? TCustomValueInfoList{*c.listed} : TCustomValueInfoList{});
    EXPECT_EQ(DesignModel.ModelChanged, c.listed.has_value());
  }
}

// What the comparison structure is, of tubes or an HZ-M/AZ system, with the system and the grade
// shown for it, is saved with the design and read back; a file of an older program, without it,
// is of tubes, without a word, and keeps the system the new design has.
TEST_F(VivuzFileTest, TheComparisonStructureIsSavedWithTheDesignOlderFilesReadAsTubes) {
  TDesignModel& m = DesignModel;
  ASSERT_EQ(OpenText(WithAttribute(NormalFixture, "OriginalStructure", "kind", nullptr)),
            DesignFileRead);
  ASSERT_EQ(m.UserStructureKind, 0);
  m.FileNamed = false;
  m.UserStructureKind = 1;
  m.HzAzWallKey = "HZ 1080M B - 14 - AZ 26-700N";
  m.HzAzSteelGrade = "S430GP";
  const std::string path = Dir.File("hzaz.Vuv");
  ASSERT_EQ(SaveDesignFile(path), 0);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(Latin1ToUtf8(ReadFileBytes(path)).c_str()));
  const pugi::xml_node original = doc.child("SelvikMemberXML")
                                      .child("Instance")
                                      .child("Contents")
                                      .child("ZavezErod_Model")
                                      .child("OriginalStructure");
  EXPECT_STREQ(original.attribute("kind").value(), "hz_az");
  EXPECT_STREQ(original.attribute("hzaz_code").value(), "HZ 1080M B - 14 - AZ 26-700N");
  EXPECT_STREQ(original.attribute("hzaz_grade").value(), "S430GP");
  const TDesignInputs saved = CaptureDesignInputs();
  StartOver();
  EXPECT_EQ(m.UserStructureKind, 0);
  ASSERT_EQ(OpenDesignFile(path), DesignFileRead);
  EXPECT_EQ(m.UserStructureKind, 1);
  EXPECT_EQ(m.HzAzWallKey, "HZ 1080M B - 14 - AZ 26-700N");
  EXPECT_EQ(m.HzAzSteelGrade, "S430GP");
  EXPECT_TRUE(Notices.empty());
  EXPECT_FALSE(m.ModelChanged);
  // The same design, but for the time of day of its date, which the file does not keep.
  TDesignInputs read = CaptureDesignInputs();
  EXPECT_EQ(std::floor(read.TargetDate), std::floor(saved.TargetDate));
  read.TargetDate = saved.TargetDate;
  EXPECT_TRUE(read == saved);

  // An older file: the new design's system stays, the structure is of tubes.
  std::string older = WithAttribute(NormalFixture, "OriginalStructure", "kind", nullptr);
  older = WithAttribute(older, "OriginalStructure", "hzaz_code", nullptr);
  older = WithAttribute(older, "OriginalStructure", "hzaz_grade", nullptr);
  StartOver();
  m.UserStructureKind = 1;
  m.HzAzWallKey = "HZ 680M - C1";
  ASSERT_EQ(OpenText(older), DesignFileRead);
  EXPECT_EQ(m.UserStructureKind, 0);
  EXPECT_EQ(m.HzAzWallKey, "HZ 680M - C1");
  EXPECT_TRUE(Notices.empty());
  EXPECT_FALSE(m.ModelChanged);
  EXPECT_FALSE(LoggedStart("Virheellinen arvo OriginalStructure"));
}

TEST_F(VivuzFileTest, CustomValuesAreListedInTheOrderOfReading) {
  std::string text = NormalFixture;
  const std::string user = FloatToFixedText(15, UserPileId);
  const std::string unknown = FloatToFixedText(15, UnknownId);
  text = WithAttribute(text, "Pile", "product_id1", user.c_str());
  text = WithAttribute(text, "Pile", "profile_name1", "VYs-oma/9");
  text = WithAttribute(text, "Pile", "product_id2", unknown.c_str());
  text = WithAttribute(text, "Pile", "profile_name2", "Tuntematon");
  text = WithAttribute(text, "Pile", "strength_id1", FloatToFixedText(15, UserSteelId).c_str());
  text = WithAttribute(text, "Pile", "strength1", "S690QL");
  text = WithAttribute(text, "Sheet", "product_id", unknown.c_str());
  text = WithAttribute(text, "Sheet", "profile_name", "PU 32");
  text = WithAttribute(text, "Tube", "strength_id", unknown.c_str());
  text = WithAttribute(text, "Tube", "strength", "X");
  text = WithAttribute(text, "Bars", "strength_id", FloatToFixedText(15, UserBarSteelId).c_str());
  text = WithAttribute(text, "Bars", "strength_name", "B700");
  text = WithAttribute(text, "Bars", "diameter_id", FloatToFixedText(15, UserBarSizeId).c_str());
  text = WithAttribute(text, "Bars", "diameter", "Ø50 1963");
  text = WithAttribute(text, "Concrete", "strength_id", FloatToFixedText(15, UserConcreteId).c_str());
  text = WithAttribute(text, "Concrete", "strength_name", "C90/105");
  text = WithAttribute(text, "OriginalStructure", "product_id",
                       FloatToFixedText(15, UserSheetPileId).c_str());
  text = WithAttribute(text, "OriginalStructure", "profile_name", "AZ-oma");
  ASSERT_EQ(OpenText(text), DesignFileRead);
  ASSERT_EQ(Notices.size(), 1u);
  const TDesignModel& m = DesignModel;
  // The tube's steel, which no list holds, is listed with the grade taken in its place.
  const TCustomValueInfoList expected = {
      {"Paalun koko", "VYs-oma/9", true},
      {"Paalun koko", "Tuntematon", false},
      {"Paalun teräslaji", "S690QL", true},
      {"Ponttipaalu", "PU 32", false},
      {"Sisäputken teräslaji", "X", false},
      ReplacedValue(DesignFieldName(TDesignField::TubeSteel), "X", m.SteelRecs[6].TerLujTxt),
      {"Betoni", "C90/105", true},
      {"Ponttipaalu", "AZ-oma", true},
  };
  EXPECT_EQ(Notices[0], expected);
  EXPECT_TRUE(m.ModelChanged);
  // A user's product is taken whole; one that no list holds keeps its name with file id -1 and
  // nothing of the previous design.
  EXPECT_EQ(m.PileRecs[1].FileId, UserPileId);
  EXPECT_EQ(m.PileRecs[2].PileName, "Tuntematon");
  EXPECT_EQ(m.PileRecs[2].FileId, -1);
  EXPECT_EQ(m.PileRecs[2].Diameter, 0);
  EXPECT_EQ(m.SelectedPile[2], nullptr);
  EXPECT_EQ(m.SheetPileRecs[1].PileName, "PU 32");
  EXPECT_EQ(m.SheetPileRecs[1].FileId, -1);
  // Grades that are looked up further become the nearest database grade.
  EXPECT_EQ(m.BarSteelRec.FileId, UserBarSteelId);
  EXPECT_EQ(m.BarSteelObj->Lujuus().TerLujTxt, "B700");
  EXPECT_EQ(m.ConcreteRec.BetLujTxt, "C90/105");
  EXPECT_EQ(m.FillConcreteValues.Fck, 90);
  EXPECT_NE(m.SteelRecs[6].FileId, UnknownId);

  // The bars, which a pile with an inner tube does not use, are listed where the pile has bars.
  StartOver();
  ASSERT_EQ(OpenText(WithBars(text)), DesignFileRead);
  ASSERT_EQ(Notices.size(), 1u);
  const TCustomValueInfoList bars = {{"Betoniteräslujuus", "B700", true},
                                     {"Betoniteräs", "Ø50 1963", true}};
  EXPECT_NE(std::search(Notices[0].begin(), Notices[0].end(), bars.begin(), bars.end()),
            Notices[0].end())
      << ::testing::PrintToString(Notices[0]);
}

// Values of the user's that were renamed since the file was saved are found by their file ids:
// each kind lists the file's name and the name it has now, marked changed, and the design,
// which takes the values as they are now, opens changed.
TEST_F(VivuzFileTest, RenamedValuesShowBothNamesAndTheDesignOpensChanged) {
  const struct {
    const char* element;
    const char* idAttribute;
    double id;
    const char* nameAttribute;
    const char* name;
  } renamed[] = {
      {"Pile", "product_id1", UserPileId, "profile_name1", "VYs-vanha/9"},
      {"Pile", "strength_id1", UserSteelId, "strength1", "S620-vanha"},
      {"Sheet", "product_id", UserSheetPileId, "profile_name", "AZ-vanha"},
      {"Sheet", "strength_id", UserSheetSteelId, "strength", "S430GP-vanha"},
      {"Tube", "product_id", UserPileId, "profile_name", "Putki-vanha"},
      {"Tube", "strength_id", UserSteelId, "strength", "S620-vanha"},
      {"Bars", "strength_id", UserBarSteelId, "strength_name", "B600"},
      {"Bars", "diameter_id", UserBarSizeId, "diameter", "Ø45 1590"},
      {"Concrete", "strength_id", UserConcreteId, "strength_name", "C80/95"},
      {"OriginalStructure", "strength_id", UserSteelId, "strength", "S620-vanha"},
      {"OriginalStructure", "product_id", UserSheetPileId, "profile_name", "AZ-vanha"},
  };
  std::string text = NormalFixture;
  for (const auto& r : renamed) {
    text = WithAttribute(text, r.element, r.idAttribute, FloatToFixedText(15, r.id).c_str());
    text = WithAttribute(text, r.element, r.nameAttribute, r.name);
  }
  ASSERT_EQ(OpenText(text), DesignFileRead);
  ASSERT_EQ(Notices.size(), 1u);
  const TCustomValueInfoList expected = {
      {"Paalun koko", "VYs-vanha/9 -> VYs-oma/9", true, true},
      {"Paalun teräslaji", "S620-vanha -> S690QL", true, true},
      {"Ponttipaalu", "AZ-vanha -> AZ-oma", true, true},
      {"Teräslujuus", "S430GP-vanha -> S460GP-oma", true, true},
      {"Sisäputken koko", "Putki-vanha -> VYs-oma/9", true, true},
      {"Sisäputken teräslaji", "S620-vanha -> S690QL", true, true},
      {"Betoni", "C80/95 -> C90/105", true, true},
      {"Paalun teräslaji", "S620-vanha -> S690QL", true, true},
      {"Ponttipaalu", "AZ-vanha -> AZ-oma", true, true},
  };
  EXPECT_EQ(Notices[0], expected);
  const TDesignModel& m = DesignModel;
  EXPECT_TRUE(m.ModelChanged);
  EXPECT_TRUE(m.FileNamed);
  EXPECT_EQ(m.PileRecs[1].PileName, "VYs-oma/9");
  EXPECT_EQ(m.SheetPileRecs[1].PileName, "AZ-oma");
  EXPECT_EQ(m.SteelRecs[5].TerLujTxt, "S460GP-oma");
  EXPECT_EQ(m.BarSteelRec.TerLujTxt, "B700");
  EXPECT_EQ(m.BarSizeRec.TerFii, 50);
  EXPECT_EQ(m.ConcreteRec.BetLujTxt, "C90/105");

  // The bars, which a pile with an inner tube does not use, are listed where the pile has bars.
  StartOver();
  ASSERT_EQ(OpenText(WithBars(text)), DesignFileRead);
  ASSERT_EQ(Notices.size(), 1u);
  const TCustomValueInfoList bars = {{"Betoniteräslujuus", "B600 -> B700", true, true},
                                     {"Betoniteräs", "Ø45 1590 -> Ø50 1963", true, true}};
  EXPECT_NE(std::search(Notices[0].begin(), Notices[0].end(), bars.begin(), bars.end()),
            Notices[0].end())
      << ::testing::PrintToString(Notices[0]);
}

TEST_F(VivuzFileTest, ProductsAreLookedUpOnlyWhereTheDesignUsesThem) {
  const std::string unknown = FloatToFixedText(15, UnknownId);
  // A wall without sheet piles raises no notice for them, whatever the file holds; the names
  // and ids stay for the time the wall gets sheet piles again.
  std::string text = WithAttribute(NormalFixture, "Wall", "wall_type", "VYPileWall");
  text = WithAttribute(text, "Wall", "lock_type", "RMRFLock");
  text = WithAttribute(text, "Sheet", "product_id", unknown.c_str());
  text = WithAttribute(text, "Sheet", "strength_id", unknown.c_str());
  text = WithAttribute(text, "OriginalStructure", "product_id", unknown.c_str());
  ASSERT_EQ(OpenText(text), DesignFileRead);
  EXPECT_TRUE(Notices.empty());
  EXPECT_EQ(DesignModel.SheetPileRecs[1].FileId, UnknownId);
  EXPECT_EQ(DesignModel.SelectedSheetPile[1], nullptr);

  // A sheet pile the file does not name is not looked up.
  ASSERT_EQ(OpenText(WithAttribute(NormalFixture, "Sheet", "product_id", "-1.000000000000000")),
            DesignFileRead);
  EXPECT_TRUE(Notices.empty());

  // Fill type 3 never reads the tube, whatever it holds.
  text = WithAttribute(NormalFixture, "Pile", "structure_type", "concrete_fill+steel_bars");
  text = WithAttribute(text, "Tube", "product_id", unknown.c_str());
  ASSERT_EQ(OpenText(text), DesignFileRead);
  EXPECT_TRUE(Notices.empty());
  EXPECT_EQ(DesignModel.TubeRec.FileId, -1);
  EXPECT_EQ(DesignModel.SelectedTube, nullptr);

  // A tube with product id 0 is not looked up; its steel grade is still checked, and taken by
  // its name, listed.
  text = WithAttribute(NormalFixture, "Tube", "product_id", "0");
  text = WithAttribute(text, "Tube", "strength_id", unknown.c_str());
  ASSERT_EQ(OpenText(text), DesignFileRead);
  ASSERT_EQ(Notices.size(), 1u);
  EXPECT_EQ(Notices[0],
            (TCustomValueInfoList{{"Sisäputken teräslaji", "S420MH", false},
                                  ReplacedValue(DesignFieldName(TDesignField::TubeSteel),
                                                "S420MH", "S420MH")}));
  EXPECT_EQ(DesignModel.SelectedTube, nullptr);

  // The inner tube comes from the VY piles also in a design of VX piles.
  text = WithAttribute(NormalFixture, "Pile", "profile_type", "VxlPile");
  text = WithAttribute(text, "Pile", "product_id1", FloatToFixedText(15, IdOf("VXs406/10")).c_str());
  text = WithAttribute(text, "Pile", "profile_name1", "VXs406/10");
  text = WithAttribute(text, "Pile", "product_id2", FloatToFixedText(15, IdOf("VXs406/10")).c_str());
  text = WithAttribute(text, "Pile", "profile_name2", "VXs406/10");
  Notices.clear();
  ASSERT_EQ(OpenText(text), DesignFileRead);
  EXPECT_TRUE(Notices.empty());
  ASSERT_NE(DesignModel.SelectedTube, nullptr);
  EXPECT_EQ(DesignModel.TubeRec.PileName, "VYs600/12.5");
}

TEST_F(VivuzFileTest, FileIdsMatchByTheirDayAndMillisecond) {
  // An id written with fewer decimals still names the same product.
  const double id = IdOf("VYs1000/16");
  char shorter[64];
  std::snprintf(shorter, sizeof shorter, "%.9f", id);
  ASSERT_EQ(OpenText(WithAttribute(NormalFixture, "Pile", "product_id1", shorter)),
            DesignFileRead);
  EXPECT_EQ(DesignModel.PileRecs[1].FileId, id);
  EXPECT_TRUE(Notices.empty());
}

// ---- Writing -------------------------------------------------------------------------------

TEST_F(VivuzFileTest, ANewDocumentHoldsTheModelInTheFormatOfTheFile) {
  TDesignModel& m = DesignModel;
  m.CustomPileSize[1] = 610;
  m.CustomPileSize[2] = 14.2;
  m.UnitPriceSet[UnitPricePileMaterial][1] = 1234.4;
  m.LevelLoads[1] = TLevelLoad{12.34, 56, 789.95, false, true};
  m.CorrosionAllowances.Inside[1][1] = 0;
  m.CorrosionAllowances.Inside[1][2] = 1.5;
  m.PileRecs[1].FileId = -1;
  m.ProjectTexts[3] = "Łódź \"satama\" <A&B>";
  m.ProjectTexts[4] = "rivi 1\nrivi 2";
  const std::string path = Dir.File("new.Vuv");
  EXPECT_EQ(SaveDesignFile(path), 0);
  EXPECT_TRUE(m.FileNamed);
  const std::string bytes = ReadFileBytes(path);

  EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"no\"?>\r\n"
                        "<SelvikMemberXML>\r\n  <Instance version=\"1\" id=\"{",
                        0),
            0u)
      << bytes;
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(Latin1ToUtf8(bytes).c_str()));
  const pugi::xml_node instance = doc.child("SelvikMemberXML").child("Instance");
  EXPECT_TRUE(IsGuid(instance.attribute("id").value()));
  const pugi::xml_node header = instance.child("Header");
  EXPECT_TRUE(IsGuid(header.attribute("clsid").value()));
  EXPECT_STRNE(header.attribute("clsid").value(), instance.attribute("id").value());
  EXPECT_STREQ(header.attribute("notes").value(), "Testi");
  EXPECT_EQ(header.attribute("date").value(), FormatDesignFileDate(Now()));
  EXPECT_TRUE(HasShape(header.attribute("date").value(), "99.99.9999"));
  const std::string time = header.attribute("time").value();
  EXPECT_TRUE(HasShape(time, "9:99:99") || (HasShape(time, "99:99:99") && time[0] != '0'));

  // The elements in the order of the format, the attributes in the order they are set.
  std::vector<std::string> order;
  for (pugi::xml_node e : instance.child("Contents").child("ZavezErod_Model").children())
    order.push_back(e.name());
  EXPECT_EQ(order, (std::vector<std::string>{"Target", "Factors", "Wall", "Pile", "Sheet", "Tube",
                                             "Bars", "Concrete", "Corrosion", "TavoUnitcosts",
                                             "UserUnitcosts", "Wallmasses", "OriginalStructure",
                                             "MNV"}));
  const pugi::xml_node model = instance.child("Contents").child("ZavezErod_Model");
  const pugi::xml_node pile = model.child("Pile");
  EXPECT_STREQ(pile.first_attribute().name(), "profile_type");
  EXPECT_STREQ(pile.attribute("product_id1").value(), "-1.000000000000000");
  EXPECT_STREQ(pile.attribute("custom_pile_diameter").value(), "610.0");
  EXPECT_STREQ(pile.attribute("custom_upper_wall").value(), "14.20");
  EXPECT_STREQ(model.child("TavoUnitcosts").attribute("pilematerial").value(), "1234");
  EXPECT_STREQ(model.child("Corrosion").attribute("inside1").value(), "1.5");
  const pugi::xml_node mnv = model.child("MNV");
  EXPECT_STREQ(mnv.first_attribute().name(), "Show_M_Level1");
  EXPECT_STREQ(mnv.attribute("M_Level1").value(), "1");  // not given
  EXPECT_STREQ(mnv.attribute("N_Level1").value(), "56.0");
  EXPECT_STREQ(mnv.attribute("V_Level1").value(), "12.3");
  EXPECT_STREQ(mnv.attribute("Show_M_Level1").value(), "false");
  EXPECT_STREQ(model.child("Wall").attribute("wall_type").value(), "ZavezErod");
  EXPECT_STREQ(model.child("Factors").attribute("steel_factor1").value(), "1.10");
  EXPECT_STREQ(header.child("Design").attribute("code2").value(), "FIN");

  // Characters that ISO-8859-1 lacks are character references, a line break is "&#10;".
  EXPECT_NE(bytes.find("name=\"&#321;\xF3" "d&#378; &quot;satama&quot; &lt;A&amp;B>\""),
            std::string::npos);
  EXPECT_NE(bytes.find("description=\"rivi 1&#10;rivi 2\""), std::string::npos);
  EXPECT_EQ(bytes.find('?', 60), std::string::npos);

  // And everything reads back.
  const TDesignInputs saved = CaptureDesignInputs();
  m.FileNamed = false;
  ASSERT_EQ(OpenDesignFile(path), DesignFileRead);
  TDesignInputs read = CaptureDesignInputs();
  EXPECT_EQ(read.ProjectTexts[3], "Łódź \"satama\" <A&B>");
  EXPECT_EQ(read.ProjectTexts[4], "rivi 1\nrivi 2");
  EXPECT_EQ(read.UnitPriceSet[UnitPricePileMaterial][1], 1234);
  // The shear force written "12.3" is read as its field holds it, without decimals.
  EXPECT_EQ(read.LevelLoads[1], (TLevelLoad{12, 56, 1, false, true}));
}

TEST_F(VivuzFileTest, DesignCodesAreWrittenAsTheirTextsAndReadBack) {
  struct Case {
    TNormi code;
    const char* code1;
    const char* code2;
    bool calculated;  // a code the program calculates with, read back as it is
  };
  const Case cases[] = {
      {MakeNormi(160, 160, NormiStatusEN), "EN", "", false},
      {MakeNormi(167, 167, NormiStatusENV), "ENV", "GBR", true},
      {MakeNormi(171, 171, NormiStatusEN), "EN", "POL", true},
      {MakeNormi(166, 166, NormiStatusEN), "EN", "DEU", true},
  };
  const std::string path = Dir.File("code.Vuv");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code[1]);
    StartOver();
    DesignModel.DesignCode = c.code;
    DesignModel.FileNamed = false;
    ASSERT_EQ(SaveDesignFile(path), 0);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(Latin1ToUtf8(ReadFileBytes(path)).c_str()));
    const pugi::xml_node design =
        doc.child("SelvikMemberXML").child("Instance").child("Header").child("Design");
    EXPECT_STREQ(design.attribute("code1").value(), c.code1);
    EXPECT_STREQ(design.attribute("code2").value(), c.code2);
    DesignModel.DesignCode = MakeNormi(161, 161, NormiStatusEN);
    ASSERT_EQ(OpenDesignFile(path), DesignFileRead);
    // The Eurocode without an annex is none the code menu lists: the new design's code, listed.
    EXPECT_EQ(DesignModel.DesignCode, c.calculated ? c.code : NewDesign().DesignCode);
    EXPECT_EQ(DesignModel.ModelChanged, !c.calculated);
    std::size_t replaced = 0;
    for (const TCustomValueInfoList& notice : Notices)
      replaced += static_cast<std::size_t>(
          std::count_if(notice.begin(), notice.end(), [](const TCustomValueInfo& i) { return i.replaced; }));
    EXPECT_EQ(replaced, c.calculated ? 0u : 1u) << ::testing::PrintToString(Notices);
  }
}

// The comparison structure's wall angle has an attribute of its own in "OriginalStructure",
// beside the wall's angle in "Sheet"; a file of an older program, without it, reads as a new
// design's angle, without a warning.
// The products and grades of parts a design does not use (the sheet piles of a wall of VY
// piles, its comparison structure's too, the inner tube of a pile without one, the bars and the
// concrete of an empty pile) are written back as the file holds them, also into a new document
// (Save As): nothing is looked up for them, nothing replaced, the design opens unchanged.
TEST_F(VivuzFileTest, PartsTheDesignDoesNotUseAreWrittenBackAsTheFileHoldsThem) {
  const std::string unknown = FloatToFixedText(15, UnknownId);
  std::string text = WithAttribute(NormalFixture, "Wall", "wall_type", "VYPileWall");
  text = WithAttribute(text, "Wall", "lock_type", "RMRFLock");
  text = WithAttribute(text, "Pile", "structure_type", "no_fill");
  const std::pair<const char*, const char*> unused[] = {
      {"Sheet", "manufacturer"},      {"Sheet", "manufacturer_id"},
      {"Sheet", "profile_name"},      {"Sheet", "product_id"},
      {"Sheet", "strength"},          {"Sheet", "strength_id"},
      {"Tube", "profile_name"},       {"Tube", "product_id"},
      {"Tube", "strength"},           {"Tube", "strength_id"},
      {"Bars", "strength_name"},      {"Bars", "strength_id"},
      {"Bars", "diameter"},           {"Bars", "diameter_id"},
      {"Concrete", "strength_name"},  {"Concrete", "strength_id"},
      {"OriginalStructure", "manufacturer"}, {"OriginalStructure", "manufacturer_id"},
      {"OriginalStructure", "profile_name"}, {"OriginalStructure", "product_id"}};
  text = WithAttribute(text, "Sheet", "manufacturer", "Joku");
  text = WithAttribute(text, "Sheet", "manufacturer_id", "9");
  text = WithAttribute(text, "Sheet", "profile_name", "AZ18");
  text = WithAttribute(text, "Sheet", "product_id", unknown.c_str());
  text = WithAttribute(text, "Sheet", "strength", "S999");
  text = WithAttribute(text, "Sheet", "strength_id", "");
  text = WithAttribute(text, "Tube", "profile_name", "Putki");
  text = WithAttribute(text, "Tube", "strength_id", unknown.c_str());
  text = WithAttribute(text, "Bars", "strength_name", "B999");
  text = WithAttribute(text, "Bars", "diameter_id", unknown.c_str());
  text = WithAttribute(text, "Concrete", "strength_id", "x");
  text = WithAttribute(text, "OriginalStructure", "profile_name", "AZ19");
  text = WithAttribute(text, "OriginalStructure", "manufacturer_id", "0");
  ASSERT_EQ(OpenText(text), DesignFileRead);
  for (const TCustomValueInfoList& notice : Notices)
    for (const TCustomValueInfo& info : notice)
      EXPECT_FALSE(info.replaced || info.changed) << ::testing::PrintToString(info);
  EXPECT_FALSE(DesignModel.ModelChanged);

  const std::string path = Dir.File("saved as.Vuv");
  DesignModel.FileNamed = false;
  ASSERT_EQ(SaveDesignFile(path), 0);
  pugi::xml_document file, saved;
  ASSERT_TRUE(file.load_string(Latin1ToUtf8(Fill(text)).c_str()));
  ASSERT_TRUE(saved.load_string(Latin1ToUtf8(ReadFileBytes(path)).c_str()));
  const auto value = [](const pugi::xml_document& doc, const char* element,
                        const char* attribute) {
    const pugi::xml_node node =
        doc.find_node([&](pugi::xml_node n) { return std::string(n.name()) == element; });
    return std::string(node.attribute(attribute).value());
  };
  for (const auto& [element, attribute] : unused) {
    SCOPED_TRACE(std::string(element) + "." + attribute);
    EXPECT_EQ(value(saved, element, attribute), value(file, element, attribute));
  }
  EXPECT_EQ(value(saved, "Sheet", "profile_name"), "AZ18");

  // Used again, the parts are the lists' once more: the sheet piles of a combined wall.
  DesignModel.WallType = WallTypeZavezErod;
  DesignModel.FileNamed = false;
  ASSERT_EQ(SaveDesignFile(path), 0);
  ASSERT_TRUE(saved.load_string(Latin1ToUtf8(ReadFileBytes(path)).c_str()));
  EXPECT_EQ(value(saved, "Sheet", "strength"), DesignModel.SteelRecs[5].TerLujTxt);
}

TEST_F(VivuzFileTest, TheComparisonStructuresAngleIsKeptOlderFilesReadWithoutIt) {
  TDesignModel& m = DesignModel;
  m.WallType = WallTypeZigZagWall;
  m.SheetAngle[1] = 25;
  m.SheetAngle[2] = 33.3;
  const std::string path = Dir.File("angle.Vuv");
  ASSERT_EQ(SaveDesignFile(path), 0);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(Latin1ToUtf8(ReadFileBytes(path)).c_str()));
  const pugi::xml_node model =
      doc.child("SelvikMemberXML").child("Instance").child("Contents").child("ZavezErod_Model");
  EXPECT_STREQ(model.child("OriginalStructure").attribute("angle").value(), "33.3");
  // Written after the attributes of older files, as the comparison structure's kind and system.
  EXPECT_STREQ(model.child("OriginalStructure").last_attribute().previous_attribute()
                   .previous_attribute().previous_attribute().name(),
               "angle");
  EXPECT_STREQ(model.child("Sheet").attribute("angle").value(), "25.0");
  m.SheetAngle[2] = 20;
  ASSERT_EQ(OpenDesignFile(path), DesignFileRead);
  EXPECT_EQ(m.SheetAngle[2], 33.3);
  EXPECT_EQ(m.SheetAngle[1], 25);

  StartOver();
  ASSERT_EQ(OpenText(WithAttribute(NormalFixture, "OriginalStructure", "angle", nullptr)),
            DesignFileRead);
  EXPECT_EQ(m.SheetAngle[2], NewDesign().SheetAngle[2]);
  EXPECT_EQ(m.SheetAngle[2], 20);
  EXPECT_FALSE(LoggedStart("Virheellinen arvo OriginalStructure.angle"));
}

TEST_F(VivuzFileTest, AReadDesignWritesBackTheSameTreeAndTheSameDesign) {
  const std::string fixture = Fill(NormalFixture);
  const std::string path = WriteFile("normal.Vuv", fixture);
  ASSERT_EQ(OpenDesignFile(path), DesignFileRead);
  const TDesignInputs read = CaptureDesignInputs();

  // Saved as a new document: the same elements and attributes with the same values, but for
  // the stamps of the save.
  DesignModel.FileNamed = false;
  const std::string copy = Dir.File("copy.Vuv");
  ASSERT_EQ(SaveDesignFile(copy), 0);
  EXPECT_EQ(Tree(ReadFileBytes(copy), false), Tree(fixture, false));

  // Saved over its own file: the same tree, the identifiers kept.
  ASSERT_EQ(SaveDesignFile(path), 0);
  EXPECT_EQ(Tree(ReadFileBytes(path), false), Tree(fixture, false));
  EXPECT_NE(ReadFileBytes(path).find("{0C5B2F7E-1D3A-4B6C-9E8F-0A1B2C3D4E5F}"),
            std::string::npos);

  ASSERT_EQ(OpenDesignFile(copy), DesignFileRead);
  EXPECT_TRUE(CaptureDesignInputs() == read);
}

TEST_F(VivuzFileTest, SavingAFileKeepsWhatTheProgramDoesNotKnow) {
  // A file of a later version: comments, processing instructions, a doctype, elements and
  // attributes of its own, a second "Factors" (only the first is the program's), and no
  // "Tube" yet.
  std::string text = WithoutElement(NormalFixture, "Tube");
  text = WithAttribute(text, "Bars", "spacing", "150");
  text = WithAttribute(text, "Header", "author", "Ohjelma 9");
  const std::string extra =
      "<!-- oma kommentti -->\n"
      "<?tavo asetus=\"1\"?>\n"
      "<Geotekniikka malli=\"2\"><Kerros nimi=\"savi\" paksuus=\"4.5\">teksti</Kerros>"
      "</Geotekniikka>\n<Factors steel_factor=\"9.99\"/>\n";
  const std::size_t at = text.find("</ZavezErod_Model>");
  text.insert(at, extra);
  text.insert(text.find("<SelvikMemberXML>"), "<!DOCTYPE SelvikMemberXML>\n");
  const std::string path = WriteFile("later.Vuv", Fill(text));
  const std::string before = Tree(ReadFileBytes(path));
  ASSERT_EQ(OpenDesignFile(path), DesignFileRead);
  EXPECT_EQ(DesignModel.PartialFactorSet.GammaM0, 1.05);

  DesignModel.ProjectTexts[3] = "Laituri 4";
  ASSERT_EQ(SaveDesignFile(path), 0);
  const std::string after = Tree(ReadFileBytes(path));
  // Everything but the changed name, the stamps of the save and the new "Tube" is as it was.
  auto withoutChanges = [](std::string tree) {
    tree = WithoutPieces(WithoutPieces(tree, " date=[", ']'), " time=[", ']');
    tree = Replaced(Replaced(tree, "Laituri 3", "Laituri"), "Laituri 4", "Laituri");
    std::istringstream lines(tree);
    std::string line, kept;
    while (std::getline(lines, line))
      if (line.find("<Tube ") == std::string::npos) kept += line + "\n";
    return kept;
  };
  EXPECT_EQ(withoutChanges(after), withoutChanges(before));
  EXPECT_NE(after.find("<Tube "), std::string::npos);
  EXPECT_NE(after.find("node8[|SelvikMemberXML]"), std::string::npos);  // the doctype
  EXPECT_NE(after.find("node5[| oma kommentti ]"), std::string::npos);
  EXPECT_NE(after.find("text[teksti]"), std::string::npos);
  EXPECT_NE(after.find("spacing=[150]"), std::string::npos);
}

TEST_F(VivuzFileTest, SavingTwiceKeepsTheIdentifiersAndSaveAsMakesNewOnes) {
  const std::string path = Dir.File("twice.Vuv");
  ASSERT_EQ(SaveDesignFile(path), 0);
  pugi::xml_document first;
  ASSERT_TRUE(first.load_string(ReadFileBytes(path).c_str()));
  auto header = [](const pugi::xml_document& doc) {
    return doc.child("SelvikMemberXML").child("Instance").child("Header");
  };
  auto id = [](const pugi::xml_document& doc) {
    return std::string(doc.child("SelvikMemberXML").child("Instance").attribute("id").value());
  };
  // The second save updates the file: the document's identifiers and notes stay.
  std::string bytes = ReadFileBytes(path);
  const std::size_t time = bytes.find(" time=\"") + 7;
  bytes.replace(time, bytes.find('"', time) - time, "0:00:00");
  WriteFileBytes(path, bytes);
  ASSERT_EQ(SaveDesignFile(path), 0);
  pugi::xml_document second;
  ASSERT_TRUE(second.load_string(ReadFileBytes(path).c_str()));
  EXPECT_EQ(id(second), id(first));
  EXPECT_STREQ(header(second).attribute("clsid").value(), header(first).attribute("clsid").value());
  EXPECT_STREQ(header(second).attribute("notes").value(), "Testi");
  EXPECT_STRNE(header(second).attribute("time").value(), "0:00:00");

  // Save As writes a new document, not an update of either file.
  DesignModel.FileNamed = false;
  const std::string other = Dir.File("other.Vuv");
  ASSERT_EQ(SaveDesignFile(other), 0);
  pugi::xml_document third;
  ASSERT_TRUE(third.load_string(ReadFileBytes(other).c_str()));
  EXPECT_NE(id(third), id(first));
  EXPECT_STRNE(header(third).attribute("clsid").value(), header(first).attribute("clsid").value());
}

// A design file the user may not write is not replaced by a save: the error names the file and
// the reason, and the file stays as it was.
TEST_F(VivuzFileTest, AWriteProtectedFileIsNotReplaced) {
  const std::string path = Dir.File("protected.Vuv");
  DesignModel.FileNamed = false;
  ASSERT_EQ(SaveDesignFile(path), 0);
  const std::string bytes = ReadFileBytes(path);
  ::chmod(path.c_str(), 0444);
  DesignModel.ProjectTexts[3] = "uusi";
  for (const bool named : {true, false}) {
    SCOPED_TRACE(named ? "save" : "save as a new document");
    DesignModel.FileNamed = named;
    try {
      SaveDesignFile(path);
      ADD_FAILURE() << "saved over a write-protected file";
    } catch (const EInOutError& e) {
      EXPECT_EQ(std::string(e.what()),
                "Cannot save file " + path + ": the file is write-protected (Permission denied)");
    }
    EXPECT_EQ(DesignModel.FileNamed, named);
    EXPECT_EQ(ReadFileBytes(path), bytes);
  }
}

TEST_F(VivuzFileTest, SaveNeverDestroysAGoodFileOrOverwritesAnUnreadableOne) {
  // The design's own file is gone: a new document is written.
  const std::string gone = Dir.File("gone.Vuv");
  DesignModel.FileNamed = true;
  ASSERT_EQ(SaveDesignFile(gone), 0);
  EXPECT_NE(ReadFileBytes(gone).find("notes=\"Testi\""), std::string::npos);

  // A file that no longer reads as a design document is left as it is.
  for (const char* bytes : {"<SelvikMemberXML><Instance>", "<?xml version=\"1.0\"?><Muu/>"}) {
    SCOPED_TRACE(bytes);
    const std::string path = WriteFile("broken.Vuv", bytes);
    DesignModel.FileNamed = true;
    EXPECT_THROW(SaveDesignFile(path), EDesignFileNotUpdated);
    EXPECT_EQ(ReadFileBytes(path), bytes);
    EXPECT_TRUE(DesignModel.FileNamed);
  }

  // A failed write keeps the last good file and FileNamed.
  DesignModel.FileNamed = false;
  EXPECT_THROW(SaveDesignFile(Dir.File("no folder/x.Vuv")), EInOutError);
  EXPECT_FALSE(DesignModel.FileNamed);
  const std::string good = Dir.File("good.Vuv");
  ASSERT_EQ(SaveDesignFile(good), 0);
  const std::string goodBytes = ReadFileBytes(good);
  DesignModel.ProjectTexts[3] = "uusi";
  OpenTreeToOthers(Dir.Path());
  ::chmod(Dir.Dir().c_str(), 0555);  // the folder takes no new file
  RunAsOrdinaryUser([&] { EXPECT_THROW(SaveDesignFile(good), EInOutError); });
  ::chmod(Dir.Dir().c_str(), 0755);
  EXPECT_EQ(ReadFileBytes(good), goodBytes);
  for (const auto& entry : std::filesystem::directory_iterator(Dir.Path()))
    EXPECT_EQ(entry.path().filename().string().rfind(".good.Vuv", 0), std::string::npos);
}

// Whether another program has written a design file since this program last read or wrote it:
// the bytes on disk against those this program read or wrote there. A file that is gone, another
// file, or a design without a file has nothing of another program's to lose.
TEST_F(VivuzFileTest, AFileThatAnotherProgramWroteSinceItWasReadOrSavedIsTold) {
  const std::string path = Dir.File("shared.Vuv");
  // Another program's save of the file: the upper level's allowance against air made 2.8.
  auto theirs = [](std::string bytes) {
    const std::size_t at = bytes.find("outsideair1=\"") + 13;
    bytes.replace(at, bytes.find('"', at) - at, "2.8");
    return bytes;
  };
  EXPECT_FALSE(DesignFileChangedOnDisk(path));
  DesignModel.FileNamed = false;
  ASSERT_EQ(SaveDesignFile(path), 0);
  const std::string ours = ReadFileBytes(path);
  EXPECT_EQ(DesignModel.DiskFileName, path);
  EXPECT_FALSE(DesignFileChangedOnDisk(path));
  WriteFileBytes(path, theirs(ours));
  EXPECT_TRUE(DesignFileChangedOnDisk(path));
  EXPECT_FALSE(DesignFileChangedOnDisk(Dir.File("other.Vuv")));
  // Reading the file takes its bytes as they are now; saving, the bytes written.
  ASSERT_EQ(OpenDesignFile(path), DesignFileRead);
  EXPECT_EQ(DesignModel.CorrosionAllowances.Air[1], 2.8);
  EXPECT_FALSE(DesignFileChangedOnDisk(path));
  WriteFileBytes(path, ours);
  EXPECT_TRUE(DesignFileChangedOnDisk(path));
  ASSERT_EQ(SaveDesignFile(path), 0);
  EXPECT_FALSE(DesignFileChangedOnDisk(path));
  // The same bytes written anew (a later time, the same content), a file that no longer holds a
  // design (which a save leaves as it is), and a file that is gone.
  WriteFileBytes(path, ReadFileBytes(path));
  EXPECT_FALSE(DesignFileChangedOnDisk(path));
  WriteFileBytes(path, "not a design");
  EXPECT_FALSE(DesignFileChangedOnDisk(path));
  std::filesystem::remove(path);
  EXPECT_FALSE(DesignFileChangedOnDisk(path));
  // A new design has no file.
  WriteFileBytes(path, theirs(ours));
  ASSERT_EQ(OpenDesignFile(path), DesignFileRead);
  WriteFileBytes(path, ours);
  ResetDesignModel();
  EXPECT_TRUE(DesignModel.DiskFileDigest.empty());
  EXPECT_FALSE(DesignFileChangedOnDisk(path));
}

}  // namespace
}  // namespace korvalinjari::test

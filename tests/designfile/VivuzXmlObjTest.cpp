#include "VivuzXmlObj.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "VivuzMuut.h"

namespace korvalinjari {
namespace {

std::unique_ptr<TSelvikMemberXMLDocument> Load(const std::string& bytes) {
  return LoadSelvikMemberXMLText(bytes, "test.Vuv");
}

TXMLZavezErod_ModelType Model(TSelvikMemberXMLDocument& doc) {
  return doc.DocumentElement().Instance().Contents().ZavezErod_Model();
}

const char* const kSmall =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
    "<SelvikMemberXML>\n"
    "  <Instance version=\"1\">\n"
    "    <Contents>\n"
    "      <ZavezErod_Model>\n"
    "        <Factors steel_factor=\"\" concrete_factor=\"1.05\"/>\n"
    "        <Wallmasses pilecoatmode=\"2\" sheetcoatmode=\"x\"/>\n"
    "        <Pile profile_type=\"VYLPILE\"/>\n"
    "      </ZavezErod_Model>\n"
    "    </Contents>\n"
    "  </Instance>\n"
    "</SelvikMemberXML>\n";

TEST(VivuzXmlObj, AccessorsOfEachKind) {
  auto doc = Load(kSmall);
  TXMLZavezErod_ModelType model = Model(*doc);
  const TXMLFactorsType factors = model.Factors();
  EXPECT_EQ(factors.Steel_factor(), "1.00");  // empty
  EXPECT_EQ(factors.Steel_factor1(), "1.10");  // absent
  EXPECT_EQ(factors.Concrete_factor(), "1.05");
  EXPECT_EQ(factors.Buckling_mode(), "1");
  const TXMLWallmassesType masses = model.Wallmasses();
  EXPECT_EQ(masses.Pilecoatmode(), 2);
  EXPECT_THROW(masses.Sheetcoatmode(), EConvertError);
  EXPECT_EQ(masses.Walllength(), "100");
  EXPECT_EQ(model.Version(), -1);
  EXPECT_EQ(doc->DocumentElement().Instance().Version(), 1);
  EXPECT_EQ(model.Pile().Profile_type(), PileSeriesVY);
  EXPECT_EQ(model.Bars().Strength_name(), "");  // no "Bars" element: read as absent

  // The prices of an absent element are the default prices without decimals.
  DesignModel.DefaultUnitPriceSet[UnitPriceLockMaterial][1] = 55.5;
  DesignModel.DefaultUnitPriceSet[UnitPriceLockMaterial][2] = 44;
  EXPECT_EQ(model.TavoUnitcosts().Lockmaterial(), "56");
  EXPECT_EQ(model.UserUnitcosts().Lockmaterial(), "44");
  DesignModel.DefaultUnitPriceSet = StandardUnitPriceSet();

  // An integer that is absent or empty raises where it has no default.
  auto noVersion = Load("<SelvikMemberXML><Instance version=\"\"/></SelvikMemberXML>");
  EXPECT_THROW(noVersion->DocumentElement().Instance().Version(), EConvertError);
  EXPECT_THROW(Model(*noVersion).Bars().Number(), EConvertError);
}

TEST(VivuzXmlObj, ProfileTypeReadsAndWritesOnlyTheTwoSeries) {
  auto doc = NewSelvikMemberXML();
  TXMLPileType pile = Model(*doc).Pile();
  EXPECT_EQ(pile.Profile_type(), 0);
  pile.SetProfile_type(PileSeriesVX);
  EXPECT_EQ(pile.Profile_type(), PileSeriesVX);
  pile.SetProfile_type(0);
  EXPECT_EQ(pile.Profile_type(), PileSeriesVX);  // left as it was
  pile.SetProfile_type(PileSeriesVY);
  EXPECT_EQ(pile.Profile_type(), PileSeriesVY);
}

TEST(VivuzXmlObj, ReadingCreatesNothingAndWritingCreatesIndentedElements) {
  auto doc = Load(kSmall);
  const TXMLMNVType absent = Model(*doc).MNV();
  EXPECT_FALSE(absent.Exists());
  EXPECT_EQ(absent.M_Level1(), "");
  EXPECT_EQ(doc->SaveToText(), kSmall);

  doc->SetCreatesMissingNodes(true);
  TXMLMNVType mnv = Model(*doc).MNV();
  EXPECT_TRUE(mnv.Exists());
  EXPECT_FALSE(mnv.HasAttributes());
  mnv.SetV_Level1("1.5");
  Model(*doc).Wall().SetWall_type("ZavezErod");
  TXMLTargetType target = Model(*doc).Target();
  target.SetDate("01.02.2025");
  target.SetDesigner("E. K.");
  // The new elements stand after the others, each on a line of its own, indented.
  std::string expected = kSmall;
  expected.insert(expected.find("      </ZavezErod_Model>"),
                  "        <MNV V_Level1=\"1.5\"/>\n"
                  "        <Wall wall_type=\"ZavezErod\"/>\n"
                  "        <Target date=\"01.02.2025\" designer=\"E. K.\"/>\n");
  EXPECT_EQ(doc->SaveToText(), expected);

  // A new document: the declaration, then elements one step deeper per level, CR LF between.
  auto fresh = NewSelvikMemberXML();
  fresh->DocumentElement().Instance().Header().Project().SetName("A");
  EXPECT_EQ(fresh->SaveToText(),
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"no\"?>\r\n"
            "<SelvikMemberXML>\r\n"
            "  <Instance>\r\n"
            "    <Header>\r\n"
            "      <Project name=\"A\"/>\r\n"
            "    </Header>\r\n"
            "  </Instance>\r\n"
            "</SelvikMemberXML>\r\n");
}

TEST(VivuzXmlObj, EverythingADocumentHoldsSurvivesAsItStands) {
  const std::string text =
      "<?xml version=\"1.0\" encoding=\"windows-1252\" standalone=\"yes\"?>\r\n"
      "<!DOCTYPE SelvikMemberXML [<!ENTITY oma \"x\">]>\r\n"
      "<!-- ennen -->\r\n"
      "<SelvikMemberXML xmlns:t=\"urn:tavo\">\r\n"
      "\t<Instance version=\"1\" t:muu=\"2\" id='{A}'>\r\n"
      "\t\t<?tavo ohje?>\r\n"
      "\t\t<Vieras>teksti &lt;1&gt; \x80<![CDATA[<raaka>]]></Vieras>\r\n"
      "\t\t<Contents><ZavezErod_Model/></Contents>\r\n"
      "\t</Instance>\r\n"
      "</SelvikMemberXML>\r\n"
      "<!-- jälkeen -->\r\n";
  auto doc = Load(text);
  EXPECT_EQ(doc->Encoding(), TXMLEncoding::Windows1252);
  // Read through the code page: 0x80 is the euro sign.
  const std::string child =
      doc->DocumentElement().Instance().Node().child("Vieras").first_child().value();
  EXPECT_EQ(child, "teksti <1> €");
  // Saved unchanged, the only difference is the quoting of an attribute value.
  std::string expected = text;
  expected.replace(expected.find("id='{A}'"), 8, "id=\"{A}\"");
  EXPECT_EQ(doc->SaveToText(), expected);
}

TEST(VivuzXmlObj, EncodingsAndCharacterReferences) {
  // ISO-8859-1: the Finnish letters are bytes, a character the encoding lacks a reference.
  auto latin = Load(
      "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><SelvikMemberXML><Instance>"
      "<Header><Project name=\"P\xE4\xE4 &#321;\"/></Header></Instance></SelvikMemberXML>");
  TXMLProjectType project = latin->DocumentElement().Instance().Header().Project();
  EXPECT_EQ(project.Name(), "Pää Ł");
  project.SetDescription("Łódź €\nrivi 2\t\"x\"");
  const std::string saved = latin->SaveToText();
  EXPECT_NE(saved.find("name=\"P\xE4\xE4 &#321;\""), std::string::npos);
  EXPECT_NE(saved.find("description=\"&#321;\xF3" "d&#378; &#8364;&#10;rivi 2&#09;&quot;x&quot;\""),
            std::string::npos);
  auto again = Load(saved);
  EXPECT_EQ(again->DocumentElement().Instance().Header().Project().Description(),
            "Łódź €\nrivi 2\t\"x\"");

  // windows-1252 keeps the euro sign as its byte.
  auto cp = Load("<?xml version=\"1.0\" encoding=\"Windows-1252\"?><SelvikMemberXML/>");
  cp->SetCreatesMissingNodes(true);
  cp->DocumentElement().Instance().SetId("€ Ł");
  EXPECT_NE(cp->SaveToText().find("id=\"\x80 &#321;\""), std::string::npos);

  // UTF-8, with its byte-order mark kept, or without a declaration at all.
  auto utf8 = Load("\xEF\xBB\xBF<SelvikMemberXML><Instance id=\"Ł\"/></SelvikMemberXML>");
  EXPECT_EQ(utf8->DocumentElement().Instance().Id(), "Ł");
  EXPECT_EQ(utf8->SaveToText(), "\xEF\xBB\xBF<SelvikMemberXML><Instance id=\"Ł\"/></SelvikMemberXML>");
  EXPECT_EQ(Load("<?xml version='1.0' encoding='UTF-8'?><SelvikMemberXML/>")->Encoding(),
            TXMLEncoding::Utf8);
}

TEST(VivuzXmlObj, WhatIsNoDesignDocumentIsRefused) {
  const std::string cases[] = {
      "",
      "<SelvikMemberXML><Instance></SelvikMemberXML>",
      "<SelvikMemberXML><Instance version=\"1\"/>",
      "<Selvik/>",
      "<SelvikMemberXML/><SelvikMemberXML/>",
      "tekstiä <SelvikMemberXML/>",
      "<SelvikMemberXML/><?xml version=\"1.0\"?>",
      "<?xml version=\"1.0\" encoding=\"UTF-16\"?><SelvikMemberXML/>",
      "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><SelvikMemberXML/>",
      "<SelvikMemberXML name=\"\xE4\"/>",  // no declaration: UTF-8, and this is none
      std::string("\xFF\xFE<\0S\0", 6),
      "<SelvikMemberXML>" + std::string(TSelvikMemberXMLDocument::MaxFileSize, ' ') +
          "</SelvikMemberXML>",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, 60));
    EXPECT_THROW(Load(text), EXMLDocError);
  }
  // Nothing outside the document is read: an external entity stays an unexpanded reference.
  auto doc = Load(
      "<!DOCTYPE SelvikMemberXML [<!ENTITY ulko SYSTEM \"file:///etc/passwd\">]>"
      "<SelvikMemberXML><Instance id=\"&ulko;\"/></SelvikMemberXML>");
  EXPECT_EQ(doc->DocumentElement().Instance().Id(), "&ulko;");

  EXPECT_THROW(LoadSelvikMemberXML("/nonexistent/folder/x.Vuv"), EInOutError);
}

// After the document element only white space, comments and processing instructions may stand;
// anything else, also a lone "<" the parser would pass over, makes the text no design document.
TEST(VivuzXmlObj, OnlyBlanksCommentsAndInstructionsMayFollowTheDocumentElement) {
  const std::string document =
      "<?xml version=\"1.0\"?>\r\n<SelvikMemberXML><Instance/></SelvikMemberXML>";
  struct Case {
    std::string Tail;
    bool Read;
  };
  const Case cases[] = {
      {"", true},
      {"\r\n", true},
      {" \t\r\n\n", true},
      {"\n<!-- muistiinpano -->\n", true},
      {"\n<?ohjelma versio=\"2\"?>", true},
      {"\r\n<", false},
      {"<", false},
      {"  \n <", false},
      {"\n< ", false},
      {"\n<a", false},
      {"\n<b>", false},
      {"\n<!DOCTYPE SelvikMemberXML>", false},
      {"\n>", false},
      {"\n]]>", false},
      {"\n&lt;", false},
      {"\nx", false},
      {std::string("\n<\0", 3), false},
      {std::string("\n\0roskaa", 8), false},
      {std::string("\0", 1), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.Tail));
    if (c.Read)
      EXPECT_NO_THROW(Load(document + c.Tail));
    else
      EXPECT_THROW(Load(document + c.Tail), EXMLDocError);
  }
}

// A design file that is a pipe or a link to a device is refused at once, never waited on or
// read without end.
TEST(VivuzXmlObj, APipeOrADeviceIsNoDesignFile) {
  test::TempDir dir;
  ASSERT_EQ(::mkfifo(dir.File("pipe.Vuv").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir.File("zero.Vuv"));
  test::RunInChild([&] {
    for (const char* name : {"pipe.Vuv", "zero.Vuv"}) {
      SCOPED_TRACE(name);
      try {
        LoadSelvikMemberXML(dir.File(name));
        ADD_FAILURE() << "read";
      } catch (const EXMLDocError& e) {
        EXPECT_EQ(std::string(e.what()),
                  dir.File(name) + " is no design file: it is not a regular file");
      }
    }
  });
}

TEST(VivuzXmlObj, SaveReplacesTheFileWhole) {
  test::TempDir dir;
  const std::string path = dir.File("a.Vuv");
  test::WriteFileBytes(path, kSmall);
  auto doc = LoadSelvikMemberXML(path);
  EXPECT_EQ(doc->FileName(), path);
  doc->SetCreatesMissingNodes(true);
  Model(*doc).Wall().SetLock_type("E21Lock");
  doc->Save();
  EXPECT_NE(test::ReadFileBytes(path).find("<Wall lock_type=\"E21Lock\"/>"), std::string::npos);
  doc->SetFileName(dir.File("missing folder/a.Vuv"));
  EXPECT_THROW(doc->Save(), EInOutError);
}

// A document saves its line breaks as most of them were in its file: CR LF when at least as
// many are CR LF as line feeds alone, else line feeds; so a file of line feeds with one stray
// CR LF does not grow by a byte a line.
TEST(VivuzXmlObj, TheLineBreaksComeBackAsMostOfThemWere) {
  const std::string body = "<SelvikMemberXML>%<Instance/>%<!--a%b%c-->%</SelvikMemberXML>%";
  const auto with = [&](const std::vector<const char*>& breaks) {
    std::string text;
    std::size_t next = 0;
    for (char c : body) {
      if (c == '%')
        text += breaks[next++ % breaks.size()];
      else
        text += c;
    }
    return text;
  };
  struct Case {
    std::vector<const char*> In;
    const char* Out;
  };
  const Case cases[] = {
      {{"\r\n"}, "\r\n"},
      {{"\n"}, "\n"},
      {{"\r\n", "\n", "\n", "\n", "\n", "\n"}, "\n"},  // one CR LF, five line feeds
      {{"\n", "\r\n", "\r\n", "\n", "\r\n", "\n"}, "\r\n"},  // as many of each
      {{"\n", "\r\n", "\r\n", "\r\n", "\r\n", "\r\n"}, "\r\n"},
  };
  for (const Case& c : cases) {
    const std::string text = with(c.In);
    SCOPED_TRACE(::testing::PrintToString(text));
    EXPECT_EQ(Load(text)->SaveToText(), with({c.Out}));
  }
}

// A document whose bytes would be more than the reader takes is not written: the save raises
// EDesignFileTooLarge with the size it would have had, and the file stays as it was.
TEST(VivuzXmlObj, ADocumentLargerThanTheReaderTakesIsNotWritten) {
  test::TempDir dir;
  const std::string path = dir.File("a.Vuv");
  constexpr std::size_t limit = TSelvikMemberXMLDocument::MaxFileSize;
  const std::string start = "<SelvikMemberXML><!--";
  const std::string end = "--></SelvikMemberXML>";
  const std::string atLimit = start + std::string(limit - start.size() - end.size(), 'x') + end;
  test::WriteFileBytes(path, atLimit);
  auto doc = LoadSelvikMemberXML(path);
  EXPECT_EQ(doc->Save(), atLimit);
  doc->SetCreatesMissingNodes(true);
  doc->DocumentElement().Instance().SetVersion(1);
  const std::size_t size = doc->SaveToText().size();
  EXPECT_GT(size, limit);
  try {
    doc->Save();
    ADD_FAILURE() << "saved";
  } catch (const EDesignFileTooLarge& e) {
    EXPECT_EQ(e.Size(), size);
    EXPECT_NE(std::string(e.what()).find(std::to_string(limit)), std::string::npos) << e.what();
  }
  EXPECT_EQ(test::ReadFileBytes(path), atLimit);
  EXPECT_EQ(std::filesystem::directory_iterator(dir.Path())->path().filename(), "a.Vuv");
}

}  // namespace
}  // namespace korvalinjari

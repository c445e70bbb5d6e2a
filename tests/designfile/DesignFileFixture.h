// A test fixture for the design file: the program's foundation stood up once per test suite on
// the standard database files of the build (in a private home), with a few products and grades
// of the user's own added to the user lists and one sheet pile to a standard list; every test
// starts from the same new design, answers messages through ScriptedMessages, records the
// custom value notices, and can read what the log says.
//
// Fixture texts name products and grades by placeholders that the lists fill in: "${NAME}" is
// the file id (with 15 decimals) of the product or grade of that name, "${bar:D}" and
// "${barname:D}" the file id and the name of the bar size of diameter D.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Cp1252.h"
#include "FrBetoni.h"
#include "FrHarTer.h"
#include "FrTeras.h"
#include "HeadlessProgram.h"
#include "KaytMuut.h"
#include "Logger.h"
#include "PileDat.h"
#include "ProductLists.h"
#include "ScriptedMessages.h"
#include "SheetPileDat.h"
#include "SystPack.h"
#include "TestSupport.h"
#include "VivuzFile.h"
#include "VivuzMuut.h"

namespace korvalinjari {

// A notice's entry as a failing test shows it.
inline void PrintTo(const TCustomValueInfo& info, std::ostream* out) {
  *out << "{" << info.valueType << " | " << info.name << " | "
       << (info.replaced ? "used " + info.used
                         : std::string(info.changed      ? "changed"
                                       : info.canBeFound ? "found"
                                                         : "not found"))
       << "}";
}

}  // namespace korvalinjari

namespace korvalinjari::test {

// File ids of the products and grades the fixture adds, and of ones that no list holds.
inline constexpr double UserPileId = 46000.25;        // "VYs-oma/9", user VY list
inline constexpr double UserSteelId = 46000.5;        // "S690QL", user pile steels
inline constexpr double UserSheetPileId = 46001.25;   // "AZ-oma", user list of maker 1
inline constexpr double StandardSheetPileId = 46001.5;  // "AZ 26-700", standard list of maker 1
inline constexpr double UserConcreteId = 46002.25;    // "C90/105", user concretes
inline constexpr double UserBarSteelId = 46002.5;     // "B700", user bar steels
inline constexpr double UserBarSizeId = 46003.25;     // "Ø50 1963", user bar sizes
inline constexpr double UserSheetSteelId = 46003.5;   // "S460GP-oma", user sheet-pile steels
inline constexpr double ThinUserPileId = 46004.25;    // "VYs-ohut/3.5", user VY list
inline constexpr double UnknownId = 47000.75;         // in no list

// The normal design: every product and grade from the standard lists, every section given.
// Written here in UTF-8; Fill gives the bytes of the file (ISO-8859-1).
inline const char* const NormalFixture = R"(<?xml version="1.0" encoding="ISO-8859-1" standalone="no"?>
<SelvikMemberXML>
  <Instance version="1" id="{0C5B2F7E-1D3A-4B6C-9E8F-0A1B2C3D4E5F}">
    <Header clsid="{11111111-2222-3333-4444-555555555555}" notes="Testi" date="01.06.2025" time="9:05:07">
      <Project doneby="Eero Äijälä" location="Pori" name="Laituri 3" description="Satama-allas" number="P-2025-17"/>
      <Design code1="EN" code2="FIN" options="0"/>
    </Header>
    <Contents>
      <ZavezErod_Model version="1">
        <Target project_identifier="Satama" pile_identifier="Seinä A" designer="E. K." date="05.03.2024"/>
        <Factors steel_factor="1.05" steel_factor1="1.20" concrete_factor="1.40" bar_factor="1.10" plastic_mode="2" buckling_mode="0"/>
        <Wall wall_type="ZigZagWall" lock_type="E22Lock"/>
        <Pile profile_type="VylPile" profile_name1="VYs1000/16" product_id1="${VYs1000/16}" strength1="S440J2H" strength_id1="${S440J2H}" profile_name2="VYs1000/14.2" product_id2="${VYs1000/14.2}" strength2="S355J2H" strength_id2="${S355J2H}" structure_type="concrete_fill+steel_bars+internal_tube" custom_pile_diameter="610.0" custom_upper_wall="14.20" custom_lower_wall="12.50"/>
        <Sheet manufacturer="ArcelorMittal" manufacturer_id="1" profile_name="AZ 26-700" product_id="${AZ 26-700}" strength="S390GP" strength_id="${S390GP}" angle="35.5"/>
        <Tube profile_name="VYs600/12.5" product_id="${VYs600/12.5}" strength="S420MH" strength_id="${S420MH}"/>
        <Bars strength_name="B500B" strength_id="${B500B}" number="8" diameter="${barname:25}" diameter_id="${bar:25}" concrete_cover="50.0" bundle="2"/>
        <Concrete strength_name="C40/50" strength_id="${C40/50}" creep_factor="2.0" dead_factor="0.60"/>
        <Corrosion inside1="0.5" inside2="1.5" outsideair1="2.5" outsideair2="3.0" outsidesoil1="1.2" outsidesoil2="0.8"/>
        <TavoUnitcosts pilematerial="1200" sheetmaterial="1100" lockmaterial="60" pilecoating="40" sheetcoating="45"/>
        <UserUnitcosts pilematerial="1300" sheetmaterial="1150" lockmaterial="65" pilecoating="42" sheetcoating="47"/>
        <Wallmasses walllength="250" pilelength1="12" pilelength2="8" sheetlength="15" locklength="14" pilecoatmode="2" pilecoatlength="6" sheetcoatmode="0" sheetcoatlength="3"/>
        <OriginalStructure diameter="813.0" wallthickness="12.5" strength="S355J2H" strength_id="${S355J2H}" manufacturer="ArcelorMittal" manufacturer_id="1" profile_name="AZ 26-700" product_id="${AZ 26-700}" angle="27.5" kind="hz_az" hzaz_code="HZ 880M A - 24 - AZ 18-700" hzaz_grade="S390GP"/>
        <MNV M_Level1="850.0" N_Level1="300.0" V_Level1="150.0" Show_M_Level1="true" Show_N_Level1="true" M_Level2="1" N_Level2="1" V_Level2="90.0" Show_M_Level2="false" Show_N_Level2="false"/>
      </ZavezErod_Model>
    </Contents>
  </Instance>
</SelvikMemberXML>
)";

class TDesignFileTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    FProgram = std::make_unique<THeadlessProgram>();
    AddOwnProducts();
    ResetDesignModel();
    FNewDesign = CaptureDesignInputs();
  }
  static void TearDownTestSuite() { FProgram.reset(); }
  void SetUp() override {
    FSavedNotice =
        SetCustomValueNoticeHandler([this](const TCustomValueInfoList& list, int32_t, int32_t,
                                           int32_t, int32_t) { Notices.push_back(list); });
    StartOver();
  }
  // The new design, no notices yet, and a new log from level Info on.
  void StartOver() {
    RestoreDesignInputs(FNewDesign);
    ResetDesignModel();
    DesignModel.FileNamed = false;
    Notices.clear();
    FLogPath = Dir.File("test.LOG");
    ResetLogForTests();
    std::filesystem::remove(FLogPath);
    SetLogFileName(FLogPath);
    SetCommandLine(std::vector<std::string>{"-loglevel:Info"});
    ApplyLogLevelParam();
  }
  void TearDown() override {
    SetCustomValueNoticeHandler(std::move(FSavedNotice));
    ResetLogForTests();
    SetCommandLine(std::vector<std::string>{});
  }

  // The fixture text (UTF-8) with its placeholders filled in, as the bytes of an ISO-8859-1
  // file.
  static std::string Fill(const std::string& text) {
    std::string out;
    std::size_t at = 0;
    for (;;) {
      const std::size_t open = text.find("${", at);
      if (open == std::string::npos) break;
      const std::size_t close = text.find('}', open);
      out += text.substr(at, open - at);
      const std::string key = text.substr(open + 2, close - open - 2);
      if (key.rfind("barname:", 0) == 0)
        out += BarSize(std::stod(key.substr(8))).TerKokoTxt;
      else
        out += FloatToFixedText(15, IdOf(key));
      at = close + 1;
    }
    out += text.substr(at);
    return Utf8ToLatin1(out);
  }
  std::string WriteFile(const std::string& name, const std::string& bytes) const {
    const std::string path = Dir.File(name);
    WriteFileBytes(path, bytes);
    return path;
  }
  // The fixture with one attribute of the first element of a name set, or removed when
  // `value` is null; an element that is absent is added under "ZavezErod_Model".
  // The design of a file with the fixture's concrete and bars but no inner tube: its bars carry
  // where a tube wears through, so the corrosion fields take every allowance up to their top.
  static std::string WithBars(const std::string& text) {
    return WithAttribute(text, "Pile", "structure_type", "concrete_fill+steel_bars");
  }
  // The fixture a walk over the fields of an element opens: with bars for the corrosion
  // allowances, which the fixture's inner tube would stop at the thinnest wall; else as it is.
  static std::string DeepCorrosionFixture(const char* element) {
    return std::string(element) == "Corrosion" ? WithBars(NormalFixture) : NormalFixture;
  }
  static std::string WithAttribute(const std::string& text, const char* element,
                                   const char* attribute, const char* value) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(text.c_str(), pugi::parse_default | pugi::parse_declaration));
    pugi::xml_node node = doc.find_node([&](pugi::xml_node n) {
      return std::string(n.name()) == element;
    });
    if (!node)
      node = doc.document_element()
                 .child("Instance")
                 .child("Contents")
                 .child("ZavezErod_Model")
                 .append_child(element);
    if (value == nullptr) {
      node.remove_attribute(attribute);
    } else {
      if (!node.attribute(attribute)) node.append_attribute(attribute);
      node.attribute(attribute).set_value(value);
    }
    return Save(doc);
  }
  static std::string WithoutElement(const std::string& text, const char* element) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(text.c_str(), pugi::parse_default | pugi::parse_declaration));
    pugi::xml_node node = doc.find_node([&](pugi::xml_node n) {
      return std::string(n.name()) == element;
    });
    node.parent().remove_child(node);
    return Save(doc);
  }
  // Opens the filled fixture text as a file of the test's folder.
  int32_t OpenText(const std::string& text, const std::string& name = "design.Vuv") {
    return OpenDesignFile(WriteFile(name, Fill(text)));
  }
  // The texts of the log lines written since the test began.
  std::vector<std::string> LogLines() const {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(ReadFileBytes(FLogPath));
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const std::size_t at = line.find("): ");
      if (at != std::string::npos) lines.push_back(line.substr(at + 3));
    }
    return lines;
  }
  bool Logged(const std::string& text) const {
    for (const std::string& line : LogLines())
      if (line == text) return true;
    return false;
  }
  bool LoggedStart(const std::string& start) const {
    for (const std::string& line : LogLines())
      if (line.rfind(start, 0) == 0) return true;
    return false;
  }
  // Every input the same but the date of the target, which is the time of a reset.
  static void ExpectSameInputs(TDesignInputs a, TDesignInputs b) {
    EXPECT_NEAR(a.TargetDate, b.TargetDate, 1.0 / 24);
    a.TargetDate = b.TargetDate = 0;
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.ProjectTexts[3], b.ProjectTexts[3]);
    EXPECT_EQ(a.PileRecs[1].PileName, b.PileRecs[1].PileName);
    EXPECT_EQ(a.SteelRecs[5].TerLujTxt, b.SteelRecs[5].TerLujTxt);
  }
  // The new design every test starts from.
  static const TDesignInputs& NewDesign() { return FNewDesign; }

  // The file id of a product or grade by its name ("bar:D": the bar size of diameter D).
  static double IdOf(const std::string& name) {
    if (name.rfind("bar:", 0) == 0) return BarSize(std::stod(name.substr(4))).FileId;
    const TItemList* lists[] = {&VyPileLists[1]->Lista(),         &VyPileLists[2]->Lista(),
                                &VxPileLists[1]->Lista(),         &PileSteelLists[1]->Lista(),
                                &PileSteelLists[4]->Lista(),      &SheetPileSteelLists[1]->Lista(),
                                &BarSteelLists[1]->Lista(),       &BarSteelLists[2]->Lista(),
                                &ConcreteLists[1]->Lista(),       &ConcreteLists[3]->Lista(),
                                &SheetPileLists[1][1]->Lista(),   &SheetPileLists[1][2]->Lista()};
    for (const TItemList* list : lists) {
      const int i = list->IndexOf(name);
      if (i < 0) continue;
      TObject* item = list->Objects(i);
      if (auto* m = dynamic_cast<TMateriaaliClass*>(item)) return m->FileId();
      if (auto* p = dynamic_cast<TPileClass*>(item)) return p->FileId();
      if (auto* sp = dynamic_cast<TSheetPileClass*>(item)) return sp->FileId();
    }
    ADD_FAILURE() << "no product or grade " << name;
    return -1;
  }
  static THarTerRec BarSize(double diameter) {
    const TItemList& sizes = BarSizeLists[1]->Lista();
    for (int i = 0; i < sizes.Count(); ++i)
      if (auto* size = dynamic_cast<THarTerKokoClass*>(sizes.Objects(i)))
        if (size->HarjaTerRec.TerFii == diameter) return size->HarjaTerRec;
    ADD_FAILURE() << "no bar size " << diameter;
    return THarTerRec{};
  }

  TempDir Dir;
  TScriptedMessages Messages;
  std::vector<TCustomValueInfoList> Notices;

 private:
  static std::string Save(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
  }

  // Products and grades of the user's own, and one standard sheet pile (the standard sheet-pile
  // lists ship empty).
  static void AddOwnProducts() {
    TPileRec pile = VyPileLists[1]->PileObjAt(0)->PileRec();
    pile.PileName = "VYs-oma/9";
    pile.FileId = UserPileId;
    VyPileLists[2]->Lista().Add(pile.PileName, std::make_unique<TPileClass>(pile));
    TPileRec thin = VyPileLists[1]->GetPileObjByProdId(IdOf("VYs1000/16"))->PileRec();
    thin.PileName = "VYs-ohut/3.5";
    thin.FileId = ThinUserPileId;
    thin.Wall = 3.5;
    VyPileLists[2]->Lista().Add(thin.PileName, std::make_unique<TPileClass>(thin));

    TTerasRec steel = PileSteelLists[1]->TerasObj(0)->Lujuus();
    steel.TerLujTxt = "S690QL";
    steel.FileId = UserSteelId;
    steel.AMRaja = 690;
    steel.MLujuus = 770;
    PileSteelLists[4]->Lista().Add(steel.TerLujTxt, TTerasMaterClass::CreateParam(steel));

    TSheetPileRec sheet;
    sheet.PileName = "AZ 26-700";
    sheet.FileId = StandardSheetPileId;
    sheet.Weight = 128.8;
    SheetPileLists[1][1]->Lista().Add(sheet.PileName, std::make_unique<TSheetPileClass>(sheet));
    sheet.PileName = "AZ-oma";
    sheet.FileId = UserSheetPileId;
    SheetPileLists[1][2]->Lista().Add(sheet.PileName, std::make_unique<TSheetPileClass>(sheet));

    TBetoniRec concrete = ConcreteLists[1]->BetoniObjAt(0)->BetoniRec;
    concrete.BetLujTxt = "C90/105";
    concrete.FileId = UserConcreteId;
    concrete.BetKuuLuj = 105;
    concrete.BetLieLuj = 90;
    ConcreteLists[3]->Lista().Add(concrete.BetLujTxt,
                                  std::make_unique<TBetoniMaterClass>(concrete));

    TTerasRec barSteel = BarSteelLists[1]->TerasObj(0)->Lujuus();
    barSteel.TerLujTxt = "B700";
    barSteel.FileId = UserBarSteelId;
    barSteel.AMRaja = 700;
    BarSteelLists[2]->Lista().Add(barSteel.TerLujTxt, TTerasMaterClass::CreateParam(barSteel));

    TTerasRec sheetSteel = SheetPileSteelLists[1]->TerasObj(0)->Lujuus();
    sheetSteel.TerLujTxt = "S460GP-oma";
    sheetSteel.FileId = UserSheetSteelId;
    sheetSteel.AMRaja = 460;
    SheetPileSteelLists[2]->Lista().Add(sheetSteel.TerLujTxt,
                                        TTerasMaterClass::CreateParam(sheetSteel));

    THarTerRec barSize = BarSize(40);
    barSize.TerKokoTxt = "Ø50 1963";
    barSize.FileId = UserBarSizeId;
    barSize.TerFii = 50;
    barSize.TerAla = 1963;
    BarSizeLists[2]->Lista().Add(barSize.TerKokoTxt, std::make_unique<THarTerKokoClass>(barSize));
  }

  static inline std::unique_ptr<THeadlessProgram> FProgram;
  static inline TDesignInputs FNewDesign;
  TCustomValueNoticeHandler FSavedNotice;
  std::string FLogPath;
};

}  // namespace korvalinjari::test

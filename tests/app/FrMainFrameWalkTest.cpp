// The walk over every attribute of a design the program saved, opened through the file menu as
// a user opens a file edited by hand or written by another program: each attribute in turn below
// its least value, above its greatest, with one decimal more, as a text, empty, with an unknown
// file id, a name no list holds, a value that names no choice and a long text. After each read
// every input of the window shows the value the calculation uses; the next Save writes it; every
// value the saved file holds otherwise than the opened one is listed in the notice with the value
// used, and the design opens changed; a design the program wrote opens unchanged without one.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QToolButton>
#include <QLabel>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <cmath>
#include <filesystem>
#include <functional>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "BinData.h"
#include "KaytMuut.h"
#include "NumberText.h"
#include "Cp1252.h"
#include "DateTime.h"
#include "DatePicker.h"
#include "FrMainFrame.h"
#include "FrMassFrame.h"
#include "FrVivuzFrame.h"
#include "MainFormFixture.h"
#include "NoticeRecorder.h"
#include "MaterDat.h"
#include "PileInputRules.h"
#include "ProductLists.h"
#include "SheetPileDat.h"
#include "StatusBar.h"
#include "FrHarTer.h"
#include "VivuzFile.h"
#include "ui_FrMainFrame.h"
#include "ui_FrMassFrame.h"
#include "ui_FrVivuzFrame.h"

namespace korvalinjari {
namespace {

// A notice's entries as a failing test shows them.
std::string Describe(const TCustomValueInfoList& notice) {
  std::string out;
  for (const TCustomValueInfo& info : notice)
    out += "{" + info.valueType + " | " + info.name + " | " +
           (info.replaced ? "used " + info.used
                          : std::string(info.changed      ? "changed"
                                        : info.canBeFound ? "found"
                                                          : "not found")) +
           "} ";
  return out;
}

namespace fs = std::filesystem;

// How a file holds an attribute, and so how its texts compare and which texts the walk gives it.
enum class TKind {
  Text,      // a text of the user's
  Code,      // "code1" or "code2" of the design code
  Choice,    // an integer that names one of a few choices
  Required,  // an integer that must be given
  Number,    // a number its field holds
  Id,        // the file id of a product or grade
  Name,      // the name of a product or grade
  Map,       // a text of a value map (wall type, fill ...)
  Flag,      // "true" or "false"
  Date,
};

struct TAttribute {
  const char* Element;
  const char* Attribute;
  TKind Kind;
  const TInputLimits* Limits = nullptr;  // of a number
  int32_t Least = 0;                      // of a choice
  int32_t Greatest = 0;
  const char* NameAttribute = nullptr;  // of an id: the attribute that names its product
};

// The designs the walk starts from, each saved by the program: the attributes of each are walked
// where the design uses them; those of the parts a design does not use on the third.
enum TBase { FinZigZagBars, UkCombinedTube, FinPileWallEmpty };

// A long text, longer than any field.
std::string LongText(char first) {
  std::string text;
  for (int i = 0; i < 321; ++i)
    text += static_cast<char>(i == 0 ? first : '0' + i % 10);
  return text;
}

// The texts the walk gives an attribute that holds `now`.
std::vector<std::string> Variants(const TAttribute& a, const std::string& now) {
  switch (a.Kind) {
    case TKind::Number: {
      const TInputLimits& in = *a.Limits;
      const double unit = std::pow(10.0, -in.Decimals);
      double value = 0;
      if (!TryTextToFloat(now, value)) value = in.Default;
      const double more = value + 0.6 * unit <= in.High ? value + 0.6 * unit : value - 0.6 * unit;
      return {FieldText(in, in.FieldLow() - unit), FieldText(in, in.High + unit),
              FloatToFixedText(in.Decimals + 1, more), "abc", "", LongText('9')};
    }
    case TKind::Choice:
    case TKind::Required:
      return {std::to_string(a.Least - 1), std::to_string(a.Greatest + 1), "abc", "",
              LongText('9')};
    case TKind::Id:
      return {FloatToFixedText(15, 47000.75), "abc", ""};
    case TKind::Name:
      return {"Tuntematon", "", LongText('N')};
    case TKind::Map:
      return {"Tuntematon", "", LongText('M')};
    case TKind::Flag:
      return {"Yes", "1", "", LongText('F')};
    case TKind::Date:
      return {"2026-31-31", "", LongText('D')};
    case TKind::Code:
      return {"XXX", "", "DNK", LongText('C')};
    case TKind::Text:
      return {"", LongText('T')};
  }
  return {};
}

// Whether a variant is one the file is refused for (a required integer that is none, a choice
// that is no integer, a bar count the box does not offer): the reader says so, nothing is read.
bool Refused(const TAttribute& a, const std::string& text) {
  if (a.Kind != TKind::Choice && a.Kind != TKind::Required) return false;
  int32_t value = 0;
  const bool integer = TryTextToInt(text, value);
  // A bundle that is no integer reads as one bar.
  if (a.Kind == TKind::Choice) return !text.empty() && !integer && std::string(a.Attribute) != "bundle";
  if (std::string(a.Attribute) == "number")
    return !integer || (value != 0 && (value < 4 || value > 30));
  // The wall's maker must be given; the comparison structure's may be left out.
  return !integer && (std::string(a.Element) == "Sheet" || !text.empty());
}

// The attributes of a document, as "Element/attribute" and text.
using TAttributes = std::vector<std::pair<std::string, std::string>>;
TAttributes AttributesOf(const std::string& bytes) {
  pugi::xml_document doc;
  const std::string text = Latin1ToUtf8(bytes);
  EXPECT_TRUE(doc.load_string(text.c_str()));
  TAttributes out;
  for (pugi::xpath_node n : doc.select_nodes("//*")) {
    const pugi::xml_node e = n.node();
    for (pugi::xml_attribute a = e.first_attribute(); a; a = a.next_attribute())
      out.emplace_back(std::string(e.name()) + "/" + a.name(), a.value());
  }
  return out;
}
std::string ValueOf(const TAttributes& attributes, const std::string& key) {
  for (const auto& [name, text] : attributes)
    if (name == key) return text;
  return "<absent>";
}

// The document's text with one attribute's value replaced.
std::string WithValue(const std::string& bytes, const TAttribute& a, const std::string& value) {
  pugi::xml_document doc;
  const std::string text = Latin1ToUtf8(bytes);
  EXPECT_TRUE(doc.load_string(text.c_str()));
  pugi::xml_node node =
      doc.find_node([&](pugi::xml_node n) { return std::string(n.name()) == a.Element; });
  EXPECT_TRUE(node) << a.Element;
  node.attribute(a.Attribute).set_value(value.c_str());
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
  return Utf8ToLatin1("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"no\"?>\n" +
                      out.str());
}

bool SameNumber(const std::string& a, const std::string& b) {
  double x = 0, y = 0;
  return TryTextToFloat(a, x) && TryTextToFloat(b, y) && x == y;
}

// Whether the saved text holds the file's text as the attribute's kind reads it.
bool SameValue(TKind kind, const std::string& file, const std::string& saved) {
  if (file == saved) return true;
  switch (kind) {
    case TKind::Number:
    case TKind::Choice:
    case TKind::Required:
      return SameNumber(file, saved);
    case TKind::Id: {
      double x = 0, y = 0;
      return TryTextToFloat(file, x) && TryTextToFloat(saved, y) && SameFileId(x, y);
    }
    case TKind::Map:
    case TKind::Code:
      return SameAsciiText(file, saved);
    case TKind::Flag:
      return TextToBool(file) == TextToBool(saved);
    case TKind::Date: {
      TDateTime x = 0, y = 0;
      return TryParseDesignFileDate(file, '.', x) && TryParseDesignFileDate(saved, '.', y) &&
             x == y;
    }
    default:
      return false;
  }
}

// A moment or axial force that its level does not give is read as 1 whatever the file holds.
bool NotGivenLoad(const TAttributes& saved, const std::string& key) {
  if (key.rfind("MNV/M_Level", 0) != 0 && key.rfind("MNV/N_Level", 0) != 0) return false;
  const std::string flag = "MNV/Show_" + key.substr(4, 1) + key.substr(5);
  return !TextToBool(ValueOf(saved, flag));
}

// Every attribute of a design that the program reads, with its kind.
const std::vector<TAttribute>& DesignAttributes() {
  static const std::vector<TAttribute> attributes = [] {
    using K = TKind;
    std::vector<TAttribute> a = {
        {"Project", "name", K::Text},
        {"Project", "number", K::Text},
        {"Project", "location", K::Text},
        {"Project", "description", K::Text},
        {"Project", "doneby", K::Text},
        {"Design", "code1", K::Code},
        {"Design", "code2", K::Code},
        {"Design", "options", K::Choice, nullptr, 0, 0},
        {"Target", "project_identifier", K::Text},
        {"Target", "pile_identifier", K::Text},
        {"Target", "designer", K::Text},
        {"Target", "date", K::Date},
        {"Factors", "steel_factor", K::Number, &GammaM0Input},
        {"Factors", "steel_factor1", K::Number, &GammaM1Input},
        {"Factors", "concrete_factor", K::Number, &GammaCInput},
        {"Factors", "bar_factor", K::Number, &GammaSInput},
        {"Factors", "plastic_mode", K::Choice, nullptr, 1, 2},
        {"Factors", "buckling_mode", K::Choice, nullptr, 0, 1},
        {"Wall", "wall_type", K::Map},
        {"Wall", "lock_type", K::Map},
        {"Pile", "profile_type", K::Map},
        {"Pile", "profile_name1", K::Name},
        {"Pile", "product_id1", K::Id, nullptr, 0, 0, "profile_name1"},
        {"Pile", "strength1", K::Name},
        {"Pile", "strength_id1", K::Id, nullptr, 0, 0, "strength1"},
        {"Pile", "profile_name2", K::Name},
        {"Pile", "product_id2", K::Id, nullptr, 0, 0, "profile_name2"},
        {"Pile", "strength2", K::Name},
        {"Pile", "strength_id2", K::Id, nullptr, 0, 0, "strength2"},
        {"Pile", "structure_type", K::Map},
        {"Pile", "custom_pile_diameter", K::Number, &CustomDiameterInput},
        {"Pile", "custom_upper_wall", K::Number, &CustomWallInput},
        {"Pile", "custom_lower_wall", K::Number, &CustomWallInput},
        {"Sheet", "manufacturer", K::Name},
        {"Sheet", "manufacturer_id", K::Required, nullptr, 1, 6},
        {"Sheet", "profile_name", K::Name},
        {"Sheet", "product_id", K::Id, nullptr, 0, 0, "profile_name"},
        {"Sheet", "strength", K::Name},
        {"Sheet", "strength_id", K::Id, nullptr, 0, 0, "strength"},
        {"Sheet", "angle", K::Number, &SheetAngleInput},
        {"Tube", "profile_name", K::Name},
        {"Tube", "product_id", K::Id, nullptr, 0, 0, "profile_name"},
        {"Tube", "strength", K::Name},
        {"Tube", "strength_id", K::Id, nullptr, 0, 0, "strength"},
        {"Bars", "strength_name", K::Name},
        {"Bars", "strength_id", K::Id, nullptr, 0, 0, "strength_name"},
        {"Bars", "number", K::Required, nullptr, 4, 30},
        {"Bars", "diameter", K::Name},
        {"Bars", "diameter_id", K::Id, nullptr, 0, 0, "diameter"},
        {"Bars", "concrete_cover", K::Number, &ConcreteCoverInput},
        {"Bars", "bundle", K::Choice, nullptr, 1, 3},
        {"Concrete", "strength_name", K::Name},
        {"Concrete", "strength_id", K::Id, nullptr, 0, 0, "strength_name"},
        {"Concrete", "creep_factor", K::Number, &CreepFactorInput},
        {"Concrete", "dead_factor", K::Number, &DeadFactorInput},
        {"Corrosion", "inside1", K::Number, &InsideCorrosionInput},
        {"Corrosion", "inside2", K::Number, &InsideCorrosionInput},
        {"Corrosion", "outsideair1", K::Number, &AirCorrosionInput},
        {"Corrosion", "outsideair2", K::Number, &AirCorrosionInput},
        {"Corrosion", "outsidesoil1", K::Number, &SoilCorrosionInput},
        {"Corrosion", "outsidesoil2", K::Number, &SoilCorrosionInput},
        {"Wallmasses", "walllength", K::Number, &WallLengthInput},
        {"Wallmasses", "pilelength1", K::Number, &PileLengthInput},
        {"Wallmasses", "pilelength2", K::Number, &PileLengthInput},
        {"Wallmasses", "sheetlength", K::Number, &SheetLengthInput},
        {"Wallmasses", "locklength", K::Number, &LockLengthInput},
        {"Wallmasses", "pilecoatmode", K::Choice, nullptr, 0, 2},
        {"Wallmasses", "pilecoatlength", K::Number, &CoatLengthInput},
        {"Wallmasses", "sheetcoatmode", K::Choice, nullptr, 0, 2},
        {"Wallmasses", "sheetcoatlength", K::Number, &CoatLengthInput},
        {"OriginalStructure", "diameter", K::Number, &ComparisonDiameterInput},
        {"OriginalStructure", "wallthickness", K::Number, &ComparisonWallInput},
        {"OriginalStructure", "strength", K::Name},
        {"OriginalStructure", "strength_id", K::Id, nullptr, 0, 0, "strength"},
        {"OriginalStructure", "manufacturer", K::Name},
        {"OriginalStructure", "manufacturer_id", K::Required, nullptr, 1, 6},
        {"OriginalStructure", "profile_name", K::Name},
        {"OriginalStructure", "product_id", K::Id, nullptr, 0, 0, "profile_name"},
        {"OriginalStructure", "angle", K::Number, &SheetAngleInput},
        {"OriginalStructure", "kind", K::Map},
        {"OriginalStructure", "hzaz_code", K::Name},
        {"OriginalStructure", "hzaz_grade", K::Name},
    };
    const char* prices[] = {"pilematerial", "sheetmaterial", "lockmaterial", "pilecoating",
                            "sheetcoating"};
    for (const char* element : {"TavoUnitcosts", "UserUnitcosts"})
      for (int32_t kind = UnitPricePileMaterial; kind <= UnitPriceSheetCoating; ++kind)
        a.push_back({element, prices[kind - 1], K::Number, &UnitPriceInput(kind)});
    return a;
  }();
  return attributes;
}

// The design loads' attributes of both levels.
std::vector<TAttribute> LoadAttributes() {
  static const char* const names[] = {"V_Level1", "N_Level1", "M_Level1", "Show_N_Level1",
                                      "Show_M_Level1", "V_Level2", "N_Level2", "M_Level2",
                                      "Show_N_Level2", "Show_M_Level2"};
  const TInputLimits* limits[] = {&ShearLoadInput, &AxialLoadInput, &MomentLoadInput};
  std::vector<TAttribute> out;
  for (int i = 0; i < 10; ++i)
    out.push_back(i % 5 < 3 ? TAttribute{"MNV", names[i], TKind::Number, limits[i % 5]}
                            : TAttribute{"MNV", names[i], TKind::Flag});
  return out;
}

// Whether a base design uses the attribute's part; the walk of the parts a design does not use
// runs on the pile wall without fill.
bool WalkedOn(const TAttribute& a, TBase base) {
  const std::string e = a.Element;
  const std::string at = a.Attribute;
  // The custom sizes on both walls of piles (the zig-zag wall's code gives its piles by product,
  // and keeps the sizes for a code that takes them); the inner tube and the loads on the wall
  // with a tube; the rest on the zig-zag wall with bars.
  const bool custom = at.rfind("custom_", 0) == 0;
  const bool secondBase = custom || e == "Tube" || e == "MNV";
  const bool tube = e == "Tube";
  const bool comparisonSheet = e == "OriginalStructure" &&
                               (at == "manufacturer" || at == "manufacturer_id" ||
                                at == "profile_name" || at == "product_id");
  const bool grade = at == "strength_name" || at == "strength_id" || at == "diameter" ||
                     at == "diameter_id";
  const bool unusedPart = e == "Sheet" || tube || comparisonSheet ||
                          ((e == "Bars" || e == "Concrete") && grade);
  switch (base) {
    case FinZigZagBars:
      return !secondBase || custom;
    case UkCombinedTube:
      return secondBase;
    case FinPileWallEmpty:
      return unusedPart && at != "angle";
  }
  return false;
}

class FileReadTest : public test::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    fs::create_directories(Root.Path() / "designs");
  }

  std::string Design(const std::string& name) const { return Root.Dir() + "designs/" + name; }
  TTMSFrame& Menu() const { return *Form->TMSFrame1; }
  Ui::TVivuzFrame& Page() const { return *Form->PileFrame->ui; }
  Ui::TMassFrame& Masses() const { return *Form->MassFrame->ui; }
  void OpenFileMenu() { Form->FileTabBtnClick(nullptr); }
  void OpenThroughMenu(const std::string& file) {
    if (DesignModel.ModelChanged) Messages.Answer(mrNo);
    FileDialogs.Choose(file);
    OpenFileMenu();
    Menu().OpenMenu->click();
  }
  void SaveAs(const std::string& file) {
    FileDialogs.Choose(file);
    OpenFileMenu();
    Menu().SaveAsMenu->click();
    ASSERT_TRUE(fs::exists(file));
  }
  void Save() {
    OpenFileMenu();
    Menu().SaveMenu->click();
  }

  // The base design, made in the window and saved; its file's bytes.
  std::string MakeBase(TBase base) {
    TDesignModel& m = DesignModel;
    Ui::TMainForm& u = Ui();
    Ui::TVivuzFrame& page = Page();
    // A sheet pile in the standard list of the first maker (the lists ship empty).
    TSheetPileRec sheet;
    sheet.PileName = "AZ 26-700";
    sheet.FileId = 46001.5;
    sheet.Weight = 128.8;
    SheetPileLists[MakerArcelorMittal][1]->Lista().Add(sheet.PileName,
                                                       std::make_unique<TSheetPileClass>(sheet));
    switch (base) {
      case FinZigZagBars:
        u.ZigZagWallAction->trigger();
        u.LockType1Action->trigger();
        u.CompPileWithBars->trigger();
        Choose(page.StandFactorCboBox, "ArcelorMittal");
        Choose(page.StandSheetPileCboBox, "AZ 26-700");
        Choose(page.ConcStrengthCbBox, "C40/50");
        Choose(page.BarNumberCboBox, page.BarNumberCboBox->findData(8));
        Choose(page.UserFactorCboBox, "ArcelorMittal");
        EXPECT_EQ(m.SheetPileRecs[1].PileName, "AZ 26-700");
        EXPECT_EQ(m.ConcreteRec.BetLujTxt, "C40/50");
        EXPECT_EQ(m.BarCount, 8);
        break;
      case UkCombinedTube:
        u.UKCodeAction->trigger();
        u.CompPileWithTube->trigger();
        TypeKeysAndLeave(page.UpperCustomDiameterFld, "1000.0");
        TypeKeysAndLeave(page.UpperCustomWallSizeFld, "16.00");
        TypeKeysAndLeave(page.LowerCustomWallSizeFld, "14.20");
        EXPECT_EQ(m.PileRecs[1].Diameter, 1000);
        Choose(page.TubeComboBox, "VYs600/12.5");
        EXPECT_EQ(m.CustomPileSize[1], 1000);
        EXPECT_EQ(m.TubeRec.PileName, "VYs600/12.5");
        EXPECT_GT(m.TubeRec.FileId, 0);
        break;
      case FinPileWallEmpty:
        u.VYPileWallAction->trigger();
        Choose(page.UserWallTypeCboBox, 1);
        EXPECT_EQ(m.UserStructureKind, 1);
        break;
    }
    // Loads given on the upper level, not on the lower one (a zig-zag wall has none).
    if (base != FinZigZagBars) {
      TypeAndLeave(u.VedLevel1Fld, "150.0");
      TypeAndLeave(u.NedLevel1Fld, "300.0");
      TypeAndLeave(u.MedLevel1Fld, "850.0");
      for (QCheckBox* give : {u.GiveNChkBoxLevel2, u.GiveMChkBoxLevel2})
        if (give->isChecked()) give->click();
      EXPECT_EQ(m.LevelLoads[1].M, 850);
    }
    const std::string file = Design("base.Vuv");
    SaveAs(file);
    return test::ReadFileBytes(file);
  }

  // The inputs of the window that do not show what the design in the model holds, named.
  std::vector<std::string> Mismatches() const {
    const TDesignModel& m = DesignModel;
    const Ui::TMainForm& u = *Form->ui;
    const Ui::TVivuzFrame& page = *Form->PileFrame->ui;
    const Ui::TMassFrame& masses = *Form->MassFrame->ui;
    std::vector<std::string> out;
    const auto text = [&](const char* name, const QString& shown, const std::string& used) {
      if (shown.toStdString() != used)
        out.push_back(std::string(name) + " shows " + shown.toStdString() + ", uses " + used);
    };
    const auto number = [&](const char* name, const TPictureField* field, double used) {
      if (!(field->IsValid() && field->AsFloat() == used))
        out.push_back(std::string(name) + " shows " + field->text().toStdString() +
                      ", uses " + FloatToFixedText(3, used));
    };
    const auto flag = [&](const char* name, bool shown, bool used) {
      if (shown != used) out.push_back(std::string(name) + (used ? " not checked" : " checked"));
    };
    // The ribbon.
    text("code", u.CodeMenuBtn->text(), DesignCodeName(m.DesignCode));
    flag("plastic", u.PlastCalcRdBtn->isChecked(), m.PlasticMode == 1);
    flag("elastic", u.ElastCalcRdBtn->isChecked(), m.PlasticMode == 2);
    flag("buckling", u.BucklingChkBox->isChecked(), m.BucklingMode == 1);
    const TPartialFactorSet& f = m.PartialFactorSet;
    number("gamma M0", u.PileSafety0Fld, f.GammaM0);
    number("gamma M1", u.PileSafety1Fld, f.GammaM1);
    number("gamma c", u.BetSafetyFld, f.GammaC);
    number("gamma s", u.BarSafetyFld, f.GammaS);
    text("wall", u.WallTypeBtn->text(), WallTypeName(m.WallType));
    text("lock", u.LockTypeBtn->text(), LockTypeName(m.LockType));
    flag("VY series", u.VYlGlowBtn->isChecked(), m.PileSeries == PileSeriesVY);
    text("fill", u.PileTypeBtn->text(), FillTypeName(m.FillType));
    for (int i = 1; i <= 3; ++i) {
      const TPictureField* field =
          i == 1 ? u.ProjectFld : i == 2 ? u.PileIdentifierFld : u.DesignerNameFld;
      // A text longer than its field is shown whole, as the design holds it.
      text("target text", field->text(), m.TargetTexts[i]);
    }
    if (u.DatePicker->Date() != std::floor(m.TargetDate)) out.push_back("date");
    for (int level = 1; level <= 2; ++level) {
      // The loads of a wall that has load fields (a zig-zag wall has none).
      if ((level == 1 ? u.MNVToolBarLevel1 : u.MNVToolBarLevel2)->isHidden()) continue;
      const TLevelLoad& load = m.LevelLoads[level];
      const bool upper = level == 1;
      number("V", upper ? u.VedLevel1Fld : u.VedLevel2Fld, load.V);
      flag("give N", (upper ? u.GiveNChkBoxLevel1 : u.GiveNChkBoxLevel2)->isChecked(), load.ShowN);
      flag("give M", (upper ? u.GiveMChkBoxLevel1 : u.GiveMChkBoxLevel2)->isChecked(), load.ShowM);
      if (load.ShowN) number("N", upper ? u.NedLevel1Fld : u.NedLevel2Fld, load.N);
      if (load.ShowM) number("M", upper ? u.MedLevel1Fld : u.MedLevel2Fld, load.M);
    }
    const TPictureField* prices[5][2] = {{u.PileCostFld1, u.PileCostFld2},
                                         {u.SheetCostFld1, u.SheetCostFld2},
                                         {u.LockCostFld1, u.LockCostFld2},
                                         {u.PileCoatFld1, u.PileCoatFld2},
                                         {u.SheetCoatFld1, u.SheetCoatFld2}};
    for (int32_t kind = 1; kind <= 5; ++kind)
      for (int32_t owner = 1; owner <= 2; ++owner)
        number("price", prices[kind - 1][owner - 1], m.UnitPriceSet[kind][owner]);

    // The pile page: piles and steels, or custom sizes.
    if (UsesCustomPileSize(m.DesignCode, m.WallType)) {
      number("custom diameter", page.UpperCustomDiameterFld, m.CustomPileSize[1]);
      number("custom upper wall", page.UpperCustomWallSizeFld, m.CustomPileSize[2]);
      number("custom lower wall", page.LowerCustomWallSizeFld, m.CustomPileSize[3]);
    } else {
      text("upper pile", page.StandPileLev1CboBox->currentText(), m.PileRecs[1].PileName);
      text("lower pile", page.StandPileLev2CboBox->currentText(), m.PileRecs[2].PileName);
    }
    text("upper steel", page.StandStrengthLev1CboBox->currentText(), m.SteelRecs[1].TerLujTxt);
    text("lower steel", page.StandStrengthLev2CboBox->currentText(), m.SteelRecs[2].TerLujTxt);
    if (DesignUsesSheetPiles()) {
      text("maker", page.StandFactorCboBox->currentText(), m.SheetPileMakers[1].Name);
      text("sheet pile", page.StandSheetPileCboBox->currentText(), m.SheetPileRecs[1].PileName);
      text("sheet steel", page.StandSheetPileStrCboBox->currentText(), m.SteelRecs[5].TerLujTxt);
      text("comparison maker", page.UserFactorCboBox->currentText(), m.SheetPileMakers[2].Name);
      text("comparison sheet pile", page.UserSheetPileCboBox->currentText(),
           m.SheetPileRecs[2].PileName);
    }
    if (m.WallType == WallTypeZigZagWall) {
      number("angle", page.StandSheetAngleFld, m.SheetAngle[1]);
      number("comparison angle", page.UserSheetAngleFld, m.SheetAngle[2]);
    }
    if (DesignUsesConcrete()) {
      text("concrete", page.ConcStrengthCbBox->currentText(), m.ConcreteRec.BetLujTxt);
      number("creep", page.CreepFld, m.CreepFactor);
    }
    number("dead load share", page.DedLoadFactorFld, m.DeadFactor);
    if (DesignUsesBars()) {
      text("bar steel", page.BarStrengthCboBox->currentText(), m.BarSteelRec.TerLujTxt);
      if (page.BarNumberCboBox->currentData().toInt() != m.BarCount) out.push_back("bar count");
      if (page.BarBundleCboBox->currentData().toInt() != m.BarBundle) out.push_back("bundle");
      text("bar size", page.BarDiameterCboBox->currentText(), m.BarSizeRec.TerKokoTxt);
      number("cover", page.ConcreteCoverFld, m.ConcreteCover);
    }
    if (DesignUsesInnerTube()) {
      const bool tube = m.TubeRec.FileId > 0;
      if ((page.TubeComboBox->currentIndex() > 0) != tube) out.push_back("inner tube chosen");
      if (tube) {
        text("inner tube", page.TubeComboBox->currentText(), m.TubeRec.PileName);
        text("tube steel", page.TubeStrengthCboBox->currentText(), m.SteelRecs[6].TerLujTxt);
      }
    }
    const TCorrosionAllowances& c = m.CorrosionAllowances;
    number("air 1", page.CorOutAirFld1, c.Air[1]);
    number("air 2", page.CorOutAirFld2, c.Air[2]);
    number("soil 1", page.CorOutSoilFld1, c.Soil[1]);
    number("soil 2", page.CorOutSoilFld2, c.Soil[2]);
    if (page.CorInFld1->isEnabled()) {
      number("inside 1", page.CorInFld1, c.Inside[1][2]);
      number("inside 2", page.CorInFld2, c.Inside[2][2]);
    }
    if (page.UserWallTypeCboBox->currentIndex() != m.UserStructureKind)
      out.push_back("comparison kind");
    if (m.UserStructureKind == 1) {
      text("HZ-AZ system", page.HzAzCodeFld->text(), m.HzAzWallKey);
      text("HZ-AZ grade", page.HzAzSteelGradeCboBox->currentText(), m.HzAzSteelGrade);
    }
    number("comparison diameter", page.UserPileSizeFld, m.PileRecs[3].Diameter);
    number("comparison wall", page.UserPileWallFld, m.PileRecs[3].Wall);
    text("comparison steel", page.UserPileStrengthCboBox->currentText(), m.SteelRecs[3].TerLujTxt);
    // The quantities page.
    const TWallMassInputs& w = m.WallMassInputs;
    number("wall length", masses.WallLengthFld, w.WallLength);
    number("pile length 1", masses.PileLength1Fld, w.PileLength1);
    number("pile length 2", masses.PileLength2Fld, w.PileLength2);
    number("sheet length", masses.SheetLengthFld, w.SheetLength);
    number("lock length", masses.LockLengthFld, w.LockLength);
    number("pile coat length", masses.PileCoatLengthFld, w.PileCoatLength);
    number("sheet coat length", masses.SheetCoatLengthFld, w.SheetCoatLength);
    if (masses.PileCoatModeCboBox->currentData().toInt() != w.PileCoatMode)
      out.push_back("pile coat mode");
    if (masses.SheetCoatModeCboBox->currentData().toInt() != w.SheetCoatMode)
      out.push_back("sheet coat mode");
    return out;
  }

  using TNoticeRecorder = test::TNoticeRecorder;

  // The inputs of the design as their fields show them, "field=text".
  static std::vector<std::string> InputTexts() {
    std::vector<std::string> out;
    for (const TDesignInputText& input : DesignInputTexts())
      out.push_back(input.Field + "=" + input.Text);
    // The texts of the project and the target, and the date, which no field of the list names.
    const TDesignModel& m = DesignModel;
    for (const std::string& text : m.ProjectTexts)
      out.push_back("project=" + text);
    for (const std::string& text : m.TargetTexts)
      out.push_back("target=" + text);
    out.push_back("date=" + FormatDesignFileDate(m.TargetDate));
    return out;
  }

  // The resistances the pile page shows: MRd of both faces and NRd, upper and lower level.
  std::vector<std::string> Results() const {
    const Ui::TVivuzFrame& page = *Form->PileFrame->ui;
    std::vector<std::string> shown;
    for (const QLabel* label :
         {static_cast<const QLabel*>(page.MRdLvl1Air), static_cast<const QLabel*>(page.MRdLvl1Soil),
          static_cast<const QLabel*>(page.MRdLvl2Air), static_cast<const QLabel*>(page.MRdLvl2Soil),
          static_cast<const QLabel*>(page.NRdLvl1Air), static_cast<const QLabel*>(page.NRdLvl2Air)})
      shown.push_back(label->text().trimmed().toStdString());
    return shown;
  }
  // The pile of a name at both levels.
  void ChoosePiles(const char* name) {
    Choose(Page().StandPileLev1CboBox, name);
    Choose(Page().StandPileLev2CboBox, name);
  }
  // The file's bytes with attributes of elements set ({element, attribute, value}).
  static std::string Edited(std::string bytes,
                            std::initializer_list<std::array<const char*, 3>> values) {
    for (const auto& [element, attribute, value] : values)
      bytes = WithValue(bytes, TAttribute{element, attribute, TKind::Text}, value);
    return bytes;
  }
  // Writes the edited file and opens it; the notice it showed.
  TCustomValueInfoList OpenEdited(const std::string& name, const std::string& bytes) {
    const std::string file = Design(name);
    test::WriteFileBytes(file, bytes);
    TNoticeRecorder recorder;
    OpenThroughMenu(file);
    EXPECT_EQ(DesignModel.CurrentFileName, file);
    TCustomValueInfoList notice;
    for (const TCustomValueInfoList& list : recorder.Notices)
      notice.insert(notice.end(), list.begin(), list.end());
    return notice;
  }
  // The design is marked changed, and closing the window asks whether to save it.
  void ExpectModified() {
    ASSERT_TRUE(DesignModel.ModelChanged);
    EXPECT_EQ(Ui().StatusBar->PanelText(0).toStdString(), UIText(4));
    Messages.Answer(mrCancel);
    EXPECT_FALSE(Form->close());
    EXPECT_EQ(Messages.Last().Text, UIText(5));
  }
};

class FileWalkTest : public FileReadTest, public ::testing::WithParamInterface<TBase> {};

bool Holds(const TCustomValueInfoList& notice, const TCustomValueInfo& entry) {
  return std::find(notice.begin(), notice.end(), entry) != notice.end();
}

// A design of VYs700/12.5 at both levels, concrete with 8 bars of 25 mm B500B, C40/50: a file
// that names its grades by ids no list holds is calculated with the grades of the names it gives,
// each listed with the grade used; a grade whose name no list holds either is listed with the
// one taken in its place (the new design's concrete, C35/45), and the design is calculated with
// that. The design opens changed.
TEST_F(FileReadTest, GradesNotFoundByTheirIdsAreTakenByTheirNamesElseListedWithTheGradeUsed) {
  Start();
  Ui::TVivuzFrame& page = Page();
  Ui().CompPileWithBars->trigger();
  ChoosePiles("VYs700/12.5");
  Choose(page.ConcStrengthCbBox, "C40/50");
  Choose(page.BarStrengthCboBox, "B500B");
  for (int i = 0; i < page.BarDiameterCboBox->count(); ++i)
    if (const auto* size = dynamic_cast<const THarTerKokoClass*>(ComboObject(page.BarDiameterCboBox, i)))
      if (size->HarjaTerRec.TerFii == 25) Choose(page.BarDiameterCboBox, i);
  Choose(page.BarNumberCboBox, page.BarNumberCboBox->findData(8));
  const TDesignModel& m = DesignModel;
  ASSERT_EQ(m.BarCount, 8);
  ASSERT_EQ(m.BarSizeRec.TerFii, 25);
  const std::string steel = m.SteelRecs[1].TerLujTxt;
  const std::string size = m.BarSizeRec.TerKokoTxt;
  const std::vector<std::string> written = Results();
  Choose(page.ConcStrengthCbBox, "C35/45");
  const std::vector<std::string> withC35 = Results();
  ASSERT_NE(withC35, written);
  Choose(page.ConcStrengthCbBox, "C40/50");
  const std::string file = Design("grades.Vuv");
  SaveAs(file);
  const std::string bytes = test::ReadFileBytes(file);
  using F = TDesignField;

  // The concrete's id alone unknown.
  TCustomValueInfoList notice =
      OpenEdited("concrete.Vuv", Edited(bytes, {{"Concrete", "strength_id", "-5"}}));
  EXPECT_EQ(page.ConcStrengthCbBox->currentText().toStdString(), "C40/50");
  EXPECT_EQ(Results(), written);
  EXPECT_TRUE(Holds(notice, ReplacedValue(DesignFieldName(F::Concrete), "C40/50", "C40/50")))
      << Describe(notice);
  ExpectModified();

  // The ids of the concrete, the bar size, the bar steel and the upper pile's steel unknown.
  const std::string unknown = "47000.750000000000000";
  notice = OpenEdited("ids.Vuv", Edited(bytes, {{"Concrete", "strength_id", unknown.c_str()},
                                               {"Bars", "diameter_id", unknown.c_str()},
                                               {"Bars", "strength_id", unknown.c_str()},
                                               {"Pile", "strength_id1", unknown.c_str()}}));
  EXPECT_EQ(Results(), written);
  EXPECT_EQ(m.BarSizeRec.TerFii, 25);
  for (const TCustomValueInfo& used :
       {ReplacedValue(DesignFieldName(F::Concrete), "C40/50", "C40/50"),
        ReplacedValue(DesignFieldName(F::BarSize), size, size),
        ReplacedValue(DesignFieldName(F::BarSteel), "B500B", "B500B"),
        ReplacedValue(DesignFieldName(F::PileSteel, 1), steel, steel)})
    EXPECT_TRUE(Holds(notice, used)) << used.valueType << " " << Describe(notice);
  ExpectModified();

  // A concrete neither of whose id nor of whose name the lists hold: the new design's, listed.
  notice = OpenEdited("none.Vuv", Edited(bytes, {{"Concrete", "strength_id", "-5"},
                                                {"Concrete", "strength_name", "C41/51"}}));
  EXPECT_EQ(page.ConcStrengthCbBox->currentText().toStdString(), "C35/45");
  EXPECT_EQ(Results(), withC35);
  EXPECT_TRUE(Holds(notice, {UIText(936), "C41/51", false}));
  EXPECT_TRUE(Holds(notice, ReplacedValue(DesignFieldName(F::Concrete), "C41/51", "C35/45")));
  ExpectModified();
}

// A design of VYs400/16 at both levels, an empty pile, designed plastically: a design mode, a
// buckling check or a code option that names no choice is the new design's choice, which the
// ribbon shows and the calculation takes, listed; the design opens changed.
TEST_F(FileReadTest, ChoicesThatNameNoneAreTheNewDesignsListedAndShown) {
  Start();
  ChoosePiles("VYs400/16");
  const std::vector<std::string> plastic = Results();
  Ui().ElastCalcRdBtn->click();
  const std::vector<std::string> elastic = Results();
  ASSERT_NE(elastic, plastic);
  Ui().PlastCalcRdBtn->click();
  const std::string file = Design("plastic.Vuv");
  SaveAs(file);
  const std::string bytes = test::ReadFileBytes(file);
  using F = TDesignField;
  const struct {
    const char* Element;
    const char* Attribute;
    const char* Text;
    TCustomValueInfo Listed;
  } cases[] = {
      {"Factors", "plastic_mode", "0",
       ReplacedValue(DesignFieldName(F::PlasticMode), "0", UIText(146))},
      {"Factors", "plastic_mode", "3",
       ReplacedValue(DesignFieldName(F::PlasticMode), "3", UIText(146))},
      {"Factors", "buckling_mode", "2",
       ReplacedValue(DesignFieldName(F::BucklingMode), "2", UIText(19))},
      {"Factors", "buckling_mode", "-1",
       ReplacedValue(DesignFieldName(F::BucklingMode), "-1", UIText(19))},
      {"Design", "options", "2", ReplacedValue(DesignFieldName(F::CodeOption), "2", "0")},
      {"Design", "options", "-1", ReplacedValue(DesignFieldName(F::CodeOption), "-1", "0")},
      {"Design", "options", "-5", ReplacedValue(DesignFieldName(F::CodeOption), "-5", "0")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Attribute) + "=" + c.Text);
    const TCustomValueInfoList notice = OpenEdited(
        std::string(c.Attribute) + c.Text + ".Vuv",
        Edited(bytes, {{c.Element, c.Attribute, c.Text}}));
    EXPECT_EQ(notice, TCustomValueInfoList{c.Listed});
    EXPECT_TRUE(Ui().PlastCalcRdBtn->isChecked());
    EXPECT_FALSE(Ui().ElastCalcRdBtn->isChecked());
    EXPECT_TRUE(Ui().BucklingChkBox->isChecked());
    EXPECT_EQ(DesignModel.PlasticMode, 1);
    EXPECT_EQ(DesignModel.BucklingMode, 1);
    EXPECT_EQ(DesignModel.DesignOptions, 0);
    EXPECT_EQ(Results(), plastic);
    ExpectModified();
  }
}

// A design code the program does not calculate with (an annex it does not list, the Eurocode
// without an annex, a status neither EN nor ENV) is the new design's code: the ribbon names it,
// the design's piles stay as the file names them, and it is listed; where the code used takes
// custom sizes in place of products, the piles are listed with the sizes used.
TEST_F(FileReadTest, AnUnknownCodeIsTheNewDesignsCodeShownListedAndCalculated) {
  Start();
  ChoosePiles("VYs400/16");
  const std::vector<std::string> written = Results();
  const std::string file = Design("code.Vuv");
  SaveAs(file);
  const std::string bytes = test::ReadFileBytes(file);
  const TDesignModel& m = DesignModel;
  const std::string field = DesignFieldName(TDesignField::DesignCode);
  const struct {
    const char* Code1;
    const char* Code2;
    const char* Listed;
  } cases[] = {{"EN", "XXX", "EN / XXX"},
               {"EN", "", "EN / \"\""},
               {"EC", "FIN", "EC / FIN"},
               {"EN", "DNK", "EN / DNK"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Listed);
    const TCustomValueInfoList notice =
        OpenEdited("edited.Vuv", Edited(bytes, {{"Design", "code1", c.Code1},
                                              {"Design", "code2", c.Code2}}));
    EXPECT_EQ(notice, (TCustomValueInfoList{ReplacedValue(field, c.Listed, UIText(34))}));
    EXPECT_EQ(m.DesignCode, MakeNormi(161, 161, NormiStatusEN));
    EXPECT_EQ(Ui().CodeMenuBtn->text().toStdString(), UIText(34));
    EXPECT_TRUE(Ui().FinCodeAction->isChecked());
    EXPECT_EQ(Page().StandPileLev1CboBox->currentText().toStdString(), "VYs400/16");
    EXPECT_EQ(m.PileRecs[1].PileName, "VYs400/16");
    EXPECT_EQ(Results(), written);
    ExpectModified();
  }

  // The UK annex for new designs: the wall takes custom sizes, the file's ones.
  Ui().UKCodeAction->trigger();
  Ui().DefaultCodeChkBox->click();
  ASSERT_EQ(m.DefaultDesignCode[1], 167);
  const TCustomValueInfoList notice =
      OpenEdited("uk.Vuv", Edited(bytes, {{"Design", "code2", "XXX"}}));
  EXPECT_EQ(m.DesignCode[1], 167);
  EXPECT_EQ(Ui().CodeMenuBtn->text().toStdString(), UIText(38));
  const std::string custom = m.PileRecs[1].PileName;
  EXPECT_NE(custom, "VYs400/16");
  EXPECT_TRUE(Holds(notice, ReplacedValue(field, "EN / XXX", UIText(38))));
  EXPECT_TRUE(Holds(notice, ReplacedValue(DesignFieldName(TDesignField::Pile, 1), "VYs400/16",
                                          custom)))
      << Describe(notice);
  ExpectModified();
}

// The walk: for every attribute the base design uses (or, on the pile wall without fill, every
// product and grade of a part it does not use), every text the walk gives it.
TEST_P(FileWalkTest, EveryValueIsShownUsedSavedAndListedAsTheFileHoldsItOrNot) {
  Start();
  const TBase base = GetParam();
  const std::string bytes = MakeBase(base);
  const TAttributes baseAttributes = AttributesOf(bytes);

  // The design as the program wrote it opens unchanged, without a notice.
  TNoticeRecorder recorder;
  OpenThroughMenu(Design("base.Vuv"));
  EXPECT_TRUE(recorder.Notices.empty());
  EXPECT_FALSE(DesignModel.ModelChanged);

  std::vector<TAttribute> attributes = DesignAttributes();
  const std::vector<TAttribute> loads = LoadAttributes();
  attributes.insert(attributes.end(), loads.begin(), loads.end());
  int n = 0;
  for (const TAttribute& a : attributes) {
    if (!WalkedOn(a, base)) continue;
    const std::string key = std::string(a.Element) + "/" + a.Attribute;
    const std::string now = ValueOf(baseAttributes, key);
    ASSERT_NE(now, "<absent>") << key;
    for (const std::string& text : Variants(a, now)) {
      SCOPED_TRACE(key + "=\"" + text.substr(0, 40) + "\"");
      const std::string file = Design("walk" + std::to_string(++n) + ".Vuv");
      const std::string opened = WithValue(bytes, a, text);
      test::WriteFileBytes(file, opened);
      recorder.Notices.clear();
      OpenThroughMenu(file);
      if (Refused(a, text)) {
        EXPECT_NE(DesignModel.CurrentFileName, file);
        continue;
      }
      ASSERT_EQ(DesignModel.CurrentFileName, file);
      // Each input shows what the calculation uses.
      EXPECT_EQ(Mismatches(), std::vector<std::string>{});
      TCustomValueInfoList notice;
      for (const TCustomValueInfoList& list : recorder.Notices)
        notice.insert(notice.end(), list.begin(), list.end());
      const bool changed = DesignModel.ModelChanged;
      EXPECT_EQ(changed, std::any_of(notice.begin(), notice.end(), [](const TCustomValueInfo& i) {
                  return i.replaced || i.changed;
                }));
      const std::vector<std::string> usedTexts = InputTexts();
      const std::vector<std::string> results = Results();

      // The next Save writes what is used: every value saved otherwise than the file held it is
      // a change the notice lists.
      Save();
      const TAttributes openedAttributes = AttributesOf(opened);
      const TAttributes saved = AttributesOf(test::ReadFileBytes(file));
      std::vector<std::string> differing;
      for (const TAttribute& other : attributes) {
        const std::string k = std::string(other.Element) + "/" + other.Attribute;
        if (NotGivenLoad(saved, k)) continue;
        if (!SameValue(other.Kind, ValueOf(openedAttributes, k), ValueOf(saved, k)))
          differing.push_back(k + ": " + ValueOf(openedAttributes, k).substr(0, 40) + " -> " +
                              ValueOf(saved, k).substr(0, 40));
      }
      EXPECT_EQ(changed, !differing.empty()) << ::testing::PrintToString(differing);
      const bool variedDiffers =
          !SameValue(a.Kind, text, ValueOf(saved, key)) && !NotGivenLoad(saved, key);
      if (variedDiffers) {
        // Listed by its text, or, for a file id, by the product's name; an empty text as "".
        const std::string named =
            a.Kind == TKind::Id ? ValueOf(openedAttributes, std::string(a.Element) + "/" +
                                                                a.NameAttribute)
                                : text;
        const std::string shown = named.empty() ? "\"\"" : named;
        const auto listed =
            std::find_if(notice.begin(), notice.end(), [&](const TCustomValueInfo& i) {
              return i.replaced && i.name.find(Utf8Left(shown, 30)) != std::string::npos;
            });
        EXPECT_NE(listed, notice.end()) << Describe(notice);
        // A number is listed with the value the save writes.
        if (listed != notice.end() && a.Kind == TKind::Number) {
          EXPECT_TRUE(SameNumber(listed->used, ValueOf(saved, key)))
              << listed->used << " listed, " << ValueOf(saved, key) << " saved";
        }
      }

      // Opened again, the saved design is the one used, unchanged and without a notice.
      recorder.Notices.clear();
      OpenThroughMenu(file);
      EXPECT_TRUE(recorder.Notices.empty())
          << (recorder.Notices.empty() ? "" : Describe(recorder.Notices[0]));
      EXPECT_FALSE(DesignModel.ModelChanged);
      EXPECT_EQ(InputTexts(), usedTexts);
      EXPECT_EQ(Results(), results);
    }
  }
  EXPECT_GT(n, 20);
}

std::string BaseName(const ::testing::TestParamInfo<TBase>& info) {
  static const char* const names[] = {"FinZigZagBars", "UkCombinedTube", "FinPileWallEmpty"};
  return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Bases, FileWalkTest,
                         ::testing::Values(FinZigZagBars, UkCombinedTube, FinPileWallEmpty),
                         BaseName);

}  // namespace
}  // namespace korvalinjari

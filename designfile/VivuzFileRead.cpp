// Reading a design file into the design model.
#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>
#include <optional>

#include "Cp1252.h"
#include "DesignCodeRules.h"
#include "FrBetoni.h"
#include "FrHarTer.h"
#include "FrTeras.h"
#include "KaytMuut.h"
#include "KnownFolders.h"
#include "Logger.h"
#include "PileInputRules.h"
#include "ProductLists.h"
#include "VivuzCalc.h"
#include "VivuzFile.h"
#include "VivuzHzAzWall.h"
#include "VivuzXmlObj.h"

namespace korvalinjari {

namespace {

// Interface texts of the kinds of custom values.
constexpr int32_t TextPileSize = 932;
constexpr int32_t TextPileSteel = 933;
constexpr int32_t TextTubeSize = 934;
constexpr int32_t TextTubeSteel = 935;
constexpr int32_t TextConcrete = 936;
constexpr int32_t TextBarSteel = 937;
constexpr int32_t TextBarSize = 938;
constexpr int32_t TextSheetPile = 939;
constexpr int32_t TextSheetPileSteel = 940;
// The names the ribbon gives the first wall type, lock type, pile series and fill.
constexpr int32_t kWallTypeNameText = 55;
constexpr int32_t kLockTypeNameText = 61;
constexpr int32_t kPileSeriesNameText = 64;
constexpr int32_t kFillTypeNameText = 70;
// The comparison structure of tubes.
constexpr int32_t kTubeComparisonText = 956;

// One reading of a file: where the values come from (for the log) and the custom values found.
class TDesignReader {
 public:
  TDesignReader(const std::string& fileName, TCustomValueInfoList& list)
      : FFileName(fileName), FList(list) {}

  void ReadProjectAndDesign(TXMLHeaderType header);
  void ReadTargetSection(TXMLTargetType target);
  void ReadFactorsSection(TXMLFactorsType factors);
  void ReadWallSection(TXMLWallType wall);
  void ReadPileSection(TXMLPileType pile);
  void ReadSheetSection(TXMLSheetType sheet);
  void ReadTubeSection(TXMLTubeType tube);
  void ReadBarsSection(TXMLBarsType bars);
  void ReadConcreteSection(TXMLConcreteType concrete);
  void ReadCorrosionSection(TXMLCorrosionType corrosion);
  void ReadTavoUnitcostsSection(TXMLTavoUnitcostsType costs);
  void ReadUserUnitcostsSection(TXMLUserUnitcostsType costs);
  void ReadWallmassesSection(TXMLWallmassesType masses);
  void ReadOriginalStructureSection(TXMLOriginalStructureType original);
  void ReadMNVSection(TXMLMNVType mnv);

 private:
  // A number of the file exactly as the input's field holds it (TInputLimits::Held): rounded to
  // the field's decimals, and `current` (the new design's value) in place of a text that the
  // field refuses, with a Warning line. Every value taken otherwise than the file writes it is
  // listed under the field's name, with the value the design takes; an empty text is
  // `current`, unlisted.
  double FieldNumber(const std::string& text, double current, const char* element,
                     const char* attribute, const TInputLimits& input, const std::string& field);
  // A text of a value map of the file (a wall type, a fill ...): the value of the first of the
  // map's texts (`texts`, valued from `first` on) that it equals without regard to case. Empty,
  // it is `current` (the new design's value, or the map's own value for an absent text);
  // another text is `fallback`, with a Warning line, and listed with the fallback's name.
  int32_t MappedValue(const std::string& text, std::initializer_list<const char*> texts,
                      int32_t first, int32_t current, int32_t fallback, const char* element,
                      const char* attribute, const std::string& field,
                      const std::string& fallbackName);
  // Lists a value of the file that the design takes in another's place; a field listed before
  // keeps its entry, with the value now used.
  void ListReplaced(const std::string& field, const std::string& fileText, const std::string& used);
  // Refuses corrosion allowances of a level that leave its pile too thin a wall, as the
  // corrosion fields refuse them: each of the file's allowances (texts: air, soil, inside) is
  // given to the fields of the new design (`start`) in turn and kept where it leaves wall enough;
  // where the new design's own allowances leave too thin a wall, the level takes what the pile
  // page puts in their place. The values replaced are listed.
  void CheckResidualWall(int32_t level, const TCorrosionAllowances& start,
                         const std::string (&texts)[3]);
  // Refuses a bar count whose bars do not fit the upper level's pile, as the count box does: the
  // design has no bars.
  void CheckBarsFit(const std::string& countText);
  // A file id: -1 (none) when the text is empty or no number (with a Warning line that names the
  // element, the attribute and the text).
  double FileId(const std::string& text, const char* element, const char* attribute) const;
  void Warn(const char* element, const char* attribute, const std::string& text,
            const std::string& used) const;
  void AddCustomValue(int32_t valueTypeText, const std::string& name, bool canBeFound);
  // Lists a value of the user's lists: found under the name `current`, or not found (none).
  // One that the user has renamed since the file was saved (`stored`, the file's name as the
  // model keeps it) shows both names and is marked changed: the design takes it as it is now.
  void AddUserValue(int32_t valueTypeText, const std::string& name, const std::string& stored,
                    const std::string* current);
  // Lists a steel grade when it is a custom value of the two lists.
  void CheckSteelGrade(TTerasLista* standard, TTerasLista* user, const TTerasRec& steel,
                       int32_t valueTypeText, const std::string& name);
  // Sets a sheet pile's record and product from the file: looked up by its maker and file id
  // only where the wall has sheet piles and the file names one.
  void ReadSheetPile(int32_t index, const std::string& name, double fileId);
  void ReadUnitPrices(const TXMLUnitcostsType& costs, int32_t owner, const char* element);
  // The HZ-M/AZ system of the comparison structure (its key) and the grade shown for it.
  void ReadHzAzSystem(const std::string& code, const std::string& grade);

  const std::string& FFileName;
  TCustomValueInfoList& FList;
};

bool WallHasSheetPiles(int32_t wallType) {
  return wallType == WallTypeZavezErod || wallType == WallTypeZigZagWall;
}

std::string Name30(const std::string& text) {
  return Utf8Left(text, 30);
}
std::string Name20(const std::string& text) {
  return Utf8Left(text, 20);
}

std::string NumberText(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

double TDesignReader::FieldNumber(const std::string& text, double current, const char* element,
                                  const char* attribute, const TInputLimits& input,
                                  const std::string& field) {
  if (text.empty()) return current;
  double read = 0;
  const std::optional<double> held =
      TryTextToFloat(text, read) ? input.Held(read) : std::optional<double>();
  if (!held) {
    Warn(element, attribute, text, NumberText(current));
    ListReplaced(field, text, FieldText(input, current));
    return current;
  }
  // Rounded to the field's decimals: the design takes what the field shows.
  if (*held != read) ListReplaced(field, text, FieldText(input, *held));
  return *held;
}

int32_t TDesignReader::MappedValue(const std::string& text,
                                   std::initializer_list<const char*> texts, int32_t first,
                                   int32_t current, int32_t fallback, const char* element,
                                   const char* attribute, const std::string& field,
                                   const std::string& fallbackName) {
  if (text.empty()) return current;
  int32_t value = first;
  for (const char* known : texts) {
    if (SameAsciiText(text, known)) return value;
    ++value;
  }
  Warn(element, attribute, text, std::to_string(fallback));
  ListReplaced(field, text, fallbackName);
  return fallback;
}

void TDesignReader::ListReplaced(const std::string& field, const std::string& fileText,
                                 const std::string& used) {
  for (TCustomValueInfo& info : FList)
    if (info.replaced && info.valueType == field) {
      info.used = used;
      return;
    }
  FList.push_back(ReplacedValue(field, fileText, used));
}

double TDesignReader::FileId(const std::string& text, const char* element,
                             const char* attribute) const {
  double value = -1;
  if (text.empty() || TryTextToFloat(text, value)) return value;
  Warn(element, attribute, text, "-1");
  return -1;
}

void TDesignReader::Warn(const char* element, const char* attribute, const std::string& text,
                         const std::string& used) const {
  LogWrite("Virheellinen arvo " + std::string(element) + "." + attribute + " \"" + text +
               "\" tiedostossa " + FFileName + ", käytetään arvoa " + used,
           LogLevel::Warning);
}

void TDesignReader::AddCustomValue(int32_t valueTypeText, const std::string& name,
                                   bool canBeFound) {
  FList.push_back(TCustomValueInfo{UIText(valueTypeText), name, canBeFound});
}

void TDesignReader::CheckSteelGrade(TTerasLista* standard, TTerasLista* user,
                                    const TTerasRec& steel, int32_t valueTypeText,
                                    const std::string& name) {
  bool accepted = false;
  if (!IsCustomTerasValue(standard, user, accepted, steel.FileId)) return;
  const std::string current = AcceptedCustomValueName(user, steel.FileId);
  AddUserValue(valueTypeText, name, steel.TerLujTxt, accepted ? &current : nullptr);
}

void TDesignReader::AddUserValue(int32_t valueTypeText, const std::string& name,
                                 const std::string& stored, const std::string* current) {
  if (current == nullptr || *current == stored) {
    AddCustomValue(valueTypeText, name, current != nullptr);
    return;
  }
  FList.push_back(TCustomValueInfo{UIText(valueTypeText), name + " -> " + *current, true, true});
}

void TDesignReader::ReadProjectAndDesign(TXMLHeaderType header) {
  TDesignModel& m = DesignModel;
  const TXMLProjectType project = header.Project();
  m.ProjectTexts[1] = project.Doneby();
  m.ProjectTexts[2] = project.Location();
  m.ProjectTexts[3] = project.Name();
  m.ProjectTexts[4] = project.Description();
  m.ProjectTexts[5] = project.Number();
  const TXMLDesignType design = header.Design();
  // A file without a code keeps the new design's code.
  if (!design.Code1().empty()) {
    TNormi code{};
    StrToNormi(design.Code1(), design.Code2(), code);
    m.DesignCode = code;
  }
  m.DesignOptions = design.Options();
  TPartialFactorSet& f = m.PartialFactorSet;
  GetPartialFactors(m.DesignOptions, f.GammaM0, f.GammaM1, f.Fifth, f.GammaC, f.GammaS);
}

void TDesignReader::ReadTargetSection(TXMLTargetType target) {
  TDesignModel& m = DesignModel;
  const std::string texts[3] = {target.Project_identifier(), target.Pile_identifier(),
                                target.Designer()};
  for (int i = 1; i <= 3; ++i)
    if (!texts[i - 1].empty()) m.TargetTexts[i] = texts[i - 1];

  const std::string date = target.Date();
  if (date.empty()) return;  // the new design's date
  TDateTime value = 0;
  if (TryParseDesignFileDate(date, DesignFileFormat.DateSeparator, value)) {
    m.TargetDate = value;
    return;
  }
  char32_t separator = 0;
  if (!FindCharOfSet(date, U"/-.", separator)) {
    LogWrite("Tuntematon päivämääräerotin (" + date + ")", LogLevel::Warning);
  } else if (TryParseDesignFileDate(date, static_cast<char>(separator), value)) {
    m.TargetDate = value;
    return;
  } else {
    LogWrite("Tuntematon päivämääräformaatti (" + date + ")", LogLevel::Warning);
  }
  // A text that gives no date: the design is dated today.
  m.TargetDate = Now();
  ListReplaced(DesignFieldName(TDesignField::TargetDate), date,
               FormatDesignFileDate(m.TargetDate));
}

void TDesignReader::ReadFactorsSection(TXMLFactorsType factors) {
  TPartialFactorSet& f = DesignModel.PartialFactorSet;
  // A factor the file lacks or holds outside its range is the new design's factor.
  const auto factor = [this](const std::string& text, const char* attribute,
                             const TInputLimits& input, TDesignField field) {
    return FieldNumber(text, input.Default, "Factors", attribute, input, DesignFieldName(field));
  };
  f.GammaM0 = factor(factors.Steel_factor(), "steel_factor", GammaM0Input, TDesignField::GammaM0);
  f.GammaM1 = factor(factors.Steel_factor1(), "steel_factor1", GammaM1Input, TDesignField::GammaM1);
  f.GammaC =
      factor(factors.Concrete_factor(), "concrete_factor", GammaCInput, TDesignField::GammaC);
  f.GammaS = factor(factors.Bar_factor(), "bar_factor", GammaSInput, TDesignField::GammaS);
  DesignModel.PlasticMode = XMLTextToInteger(factors.Plastic_mode());
  DesignModel.BucklingMode = XMLTextToInteger(factors.Buckling_mode());
}

void TDesignReader::ReadWallSection(TXMLWallType wall) {
  TDesignModel& m = DesignModel;
  // A text that names no wall or lock type is the first, a combined wall with the E21 lock.
  m.WallType = MappedValue(wall.Wall_type(), {"ZavezErod", "VYPileWall", "ZigZagWall"},
                           WallTypeZavezErod, WallTypeZavezErod, WallTypeZavezErod, "Wall",
                           "wall_type", DesignFieldName(TDesignField::WallType),
                           UIText(kWallTypeNameText));
  m.LockType = MappedValue(wall.Lock_type(), {"E21Lock", "E22Lock", "RMRFLock"}, LockTypeE21,
                           LockTypeE21, LockTypeE21, "Wall", "lock_type",
                           DesignFieldName(TDesignField::LockType), UIText(kLockTypeNameText));
}

void TDesignReader::ReadPileSection(TXMLPileType pile) {
  TDesignModel& m = DesignModel;
  // Without a series the new design's series stands; a text that names none is the VX piles.
  m.PileSeries = MappedValue(pile.Profile_typeText(), {"VxlPile", "VylPile"}, PileSeriesVX,
                             m.PileSeries, PileSeriesVX, "Pile", "profile_type",
                             DesignFieldName(TDesignField::PileSeries),
                             UIText(kPileSeriesNameText));

  const std::string names[2] = {pile.Profile_name1(), pile.Profile_name2()};
  m.PileRecs[1].PileName = Name30(names[0]);
  m.PileRecs[1].FileId = FileId(pile.Product_id1(), "Pile", "product_id1");
  m.PileRecs[2].PileName = Name30(names[1]);
  m.PileRecs[2].FileId = FileId(pile.Product_id2(), "Pile", "product_id2");
  for (int level = 1; level <= 2; ++level) {
    bool fromUserList = false;
    TPileClass* found = FindPileByProdId(m.PileSeries, fromUserList, m.PileRecs[level].FileId);
    m.SelectedPile[level] = found;
    if (fromUserList)
      AddUserValue(TextPileSize, names[level - 1], m.PileRecs[level].PileName,
                   found != nullptr ? &found->PileRec().PileName : nullptr);
  }
  for (int level = 1; level <= 2; ++level) {
    if (m.SelectedPile[level] != nullptr)
      m.PileRecs[level] = m.SelectedPile[level]->PileRec();
    else
      m.PileRecs[level].FileId = -1;
  }

  const std::string strengths[2] = {pile.Strength1(), pile.Strength2()};
  const std::string ids[2] = {pile.Strength_id1(), pile.Strength_id2()};
  const char* idNames[2] = {"strength_id1", "strength_id2"};
  for (int level = 1; level <= 2; ++level) {
    TTerasRec& steel = m.SteelRecs[level];
    steel.TerLujTxt = Name20(strengths[level - 1]);
    steel.FileId = FileId(ids[level - 1], "Pile", idNames[level - 1]);
    CheckSteelGrade(PileSteelLists[1].get(), PileSteelLists[4].get(), steel, TextPileSteel,
                    strengths[level - 1]);
  }

  // A text that names no fill is an empty pile.
  m.FillType = MappedValue(pile.Structure_type(),
                           {"no_fill", "filled", "concrete_fill", "concrete_fill+steel_bars",
                            "concrete_fill+steel_bars+internal_tube"},
                           FillNone, FillNone, FillNone, "Pile", "structure_type",
                           DesignFieldName(TDesignField::FillType), UIText(kFillTypeNameText));

  m.CustomPileSize[1] =
      FieldNumber(pile.Custom_pile_diameter(), m.CustomPileSize[1], "Pile", "custom_pile_diameter",
                  CustomDiameterInput, DesignFieldName(TDesignField::CustomDiameter));
  m.CustomPileSize[2] =
      FieldNumber(pile.Custom_upper_wall(), m.CustomPileSize[2], "Pile", "custom_upper_wall",
                  CustomWallInput, DesignFieldName(TDesignField::CustomWall, 1));
  m.CustomPileSize[3] =
      FieldNumber(pile.Custom_lower_wall(), m.CustomPileSize[3], "Pile", "custom_lower_wall",
                  CustomWallInput, DesignFieldName(TDesignField::CustomWall, 2));
}

void TDesignReader::ReadSheetPile(int32_t index, const std::string& name, double fileId) {
  TDesignModel& m = DesignModel;
  TSheetPileRec& rec = m.SheetPileRecs[index];
  rec.PileName = Name30(name);
  rec.FileId = fileId;
  m.SelectedSheetPile[index] = nullptr;
  // A wall without sheet piles, or a file that names none, looks nothing up and lists nothing;
  // the name and file id stay for the time the wall gets sheet piles again.
  if (!WallHasSheetPiles(m.WallType) || !(fileId > 0)) return;
  bool fromUserList = false;
  TSheetPileClass* found =
      FindSheetPileByProdId(m.SheetPileMakers[index].Id, fromUserList, fileId);
  m.SelectedSheetPile[index] = found;
  if (fromUserList)
    AddUserValue(TextSheetPile, name, rec.PileName,
                 found != nullptr ? &found->PileRec().PileName : nullptr);
  if (found != nullptr)
    rec = found->PileRec();
  else
    rec.FileId = -1;
}

void TDesignReader::ReadSheetSection(TXMLSheetType sheet) {
  TDesignModel& m = DesignModel;
  m.SheetPileMakers[1].Name = sheet.Manufacturer();
  m.SheetPileMakers[1].Id = XMLTextToInteger(sheet.Manufacturer_id());
  ReadSheetPile(1, sheet.Profile_name(), FileId(sheet.Product_id(), "Sheet", "product_id"));

  TTerasRec& steel = m.SteelRecs[5];
  steel.TerLujTxt = Name20(sheet.Strength());
  steel.FileId = FileId(sheet.Strength_id(), "Sheet", "strength_id");
  if (WallHasSheetPiles(m.WallType))
    CheckSteelGrade(SheetPileSteelLists[1].get(), SheetPileSteelLists[2].get(), steel,
                    TextSheetPileSteel, steel.TerLujTxt);
  steel = FindMatchingTerasRec(0, steel, GetSheetPileSteelNameList());

  // The angle of a zig-zag wall, as its field takes it whatever the wall: the field shows it once
  // the wall becomes one.
  m.SheetAngle[1] = FieldNumber(sheet.Angle(), m.SheetAngle[1], "Sheet", "angle", SheetAngleInput,
                                DesignFieldName(TDesignField::SheetAngle));
}

void TDesignReader::ReadTubeSection(TXMLTubeType tube) {
  TDesignModel& m = DesignModel;
  const std::string name = tube.Profile_name();
  m.TubeRec.PileName = Name30(name);
  m.TubeRec.FileId = FileId(tube.Product_id(), "Tube", "product_id");
  if (m.TubeRec.FileId > 0) {
    // The inner tube is chosen from the VY piles whatever the series of the wall.
    bool fromUserList = false;
    TPileClass* found = FindPileByProdId(PileSeriesVY, fromUserList, m.TubeRec.FileId);
    m.SelectedTube = found;
    if (fromUserList)
      AddUserValue(TextTubeSize, name, m.TubeRec.PileName,
                   found != nullptr ? &found->PileRec().PileName : nullptr);
    if (found != nullptr)
      m.TubeRec = found->PileRec();
    else
      m.TubeRec.FileId = -1;
  }

  const std::string strength = tube.Strength();
  TTerasRec& steel = m.SteelRecs[6];
  steel.TerLujTxt = Name20(strength);
  steel.FileId = FileId(tube.Strength_id(), "Tube", "strength_id");
  CheckSteelGrade(PileSteelLists[1].get(), PileSteelLists[4].get(), steel, TextTubeSteel, strength);
  steel = FindMatchingTerasRec(0, steel, GetPileSteelNameList());
}

void TDesignReader::ReadBarsSection(TXMLBarsType bars) {
  TDesignModel& m = DesignModel;
  m.BarSteelRec.TerLujTxt = Name20(bars.Strength_name());
  m.BarSteelRec.FileId = FileId(bars.Strength_id(), "Bars", "strength_id");
  m.BarCount = bars.Number();
  // The bar count box offers no bars or 4 to 30 bars.
  if (m.BarCount != 0 && (m.BarCount < 4 || m.BarCount > 30))
    throw ERangeError("Bar count " + std::to_string(m.BarCount) + " is not 0 or 4 to 30");
  m.BarSizeRec.TerKokoTxt = Name20(bars.Diameter());
  m.BarSizeRec.FileId = FileId(bars.Diameter_id(), "Bars", "diameter_id");
  m.ConcreteCover = FieldNumber(bars.Concrete_cover(), m.ConcreteCover, "Bars", "concrete_cover",
                                ConcreteCoverInput, DesignFieldName(TDesignField::ConcreteCover));
  const std::string bundle = bars.Bundle();
  m.BarBundle = 1;
  if (!bundle.empty()) {
    const int32_t value = TextToIntOr(bundle, 0);
    if (value >= 1 && value <= 3) {
      m.BarBundle = value;
    } else {
      Warn("Bars", "bundle", bundle, "1");
      ListReplaced(DesignFieldName(TDesignField::BarBundle), bundle, "1");
    }
  }

  CheckSteelGrade(BarSteelLists[1].get(), BarSteelLists[2].get(), m.BarSteelRec, TextBarSteel,
                  m.BarSteelRec.TerLujTxt);
  bool accepted = false;
  if (IsCustomBarSizeValue(BarSizeLists[1].get(), BarSizeLists[2].get(), accepted,
                           m.BarSizeRec.FileId)) {
    const std::string current = AcceptedCustomValueName(BarSizeLists[2].get(), m.BarSizeRec.FileId);
    AddUserValue(TextBarSize, m.BarSizeRec.TerKokoTxt, m.BarSizeRec.TerKokoTxt,
                 accepted ? &current : nullptr);
  }

  const TItemList& barSteels = GetBarSteelNameList();
  m.BarSteelRec = FindMatchingTerasRec(0, m.BarSteelRec, barSteels);
  // Without any bar steel in the lists the bars keep the new design's steel.
  if (TTerasMaterClass* steel = FindMatchingTerasObj(0, m.BarSteelRec, barSteels))
    m.BarSteelObj = steel;
  m.BarSizeRec = EtsiHarTerRec(m.BarSizeRec, GetBarSizeNameList());
  CheckBarsFit(std::to_string(m.BarCount));
}

void TDesignReader::CheckBarsFit(const std::string& countText) {
  TDesignModel& m = DesignModel;
  // Only a pile of bars has them, and only a pile of the lists has a wall to lay them in.
  if (m.FillType != FillConcreteBars || m.BarCount <= 0 || m.SelectedPile[1] == nullptr) return;
  if (CheckBarSpacing(m.BarCount, m.BarSizeRec, m.BarBundle, m.ConcreteCover) != -1) return;
  Warn("Bars", "number", countText, "0");
  m.BarCount = 0;
  ListReplaced(DesignFieldName(TDesignField::BarCount), countText, "0");
}

void TDesignReader::ReadConcreteSection(TXMLConcreteType concrete) {
  TDesignModel& m = DesignModel;
  m.ConcreteRec.BetLujTxt = Name20(concrete.Strength_name());
  m.ConcreteRec.FileId = FileId(concrete.Strength_id(), "Concrete", "strength_id");
  m.CreepFactor = FieldNumber(concrete.Creep_factor(), m.CreepFactor, "Concrete", "creep_factor",
                              CreepFactorInput, DesignFieldName(TDesignField::CreepFactor));
  m.DeadFactor = FieldNumber(concrete.Dead_factor(), m.DeadFactor, "Concrete", "dead_factor",
                             DeadFactorInput, DesignFieldName(TDesignField::DeadFactor));
  bool accepted = false;
  if (IsCustomConcreteValue(ConcreteLists[1].get(), ConcreteLists[3].get(), accepted,
                            m.ConcreteRec.FileId)) {
    const std::string current =
        AcceptedCustomValueName(ConcreteLists[3].get(), m.ConcreteRec.FileId);
    AddUserValue(TextConcrete, m.ConcreteRec.BetLujTxt, m.ConcreteRec.BetLujTxt,
                 accepted ? &current : nullptr);
  }
  m.ConcreteRec = EtsiBetoniRec(m.ConcreteRec, GetConcreteNameList());
  SetFillConcreteValues();
}

void TDesignReader::ReadCorrosionSection(TXMLCorrosionType corrosion) {
  TCorrosionAllowances& c = DesignModel.CorrosionAllowances;
  const TCorrosionAllowances start = c;
  // The inside allowances given by the user (the second of each pair).
  const auto allowance = [&](const std::string& text, double current, const char* attribute,
                             const TInputLimits& input, TDesignField field, int32_t level) {
    return FieldNumber(text, current, "Corrosion", attribute, input, DesignFieldName(field, level));
  };
  const std::string texts[2][3] = {
      {corrosion.Outsideair1(), corrosion.Outsidesoil1(), corrosion.Inside1()},
      {corrosion.Outsideair2(), corrosion.Outsidesoil2(), corrosion.Inside2()}};
  c.Inside[1][2] = allowance(texts[0][2], c.Inside[1][2], "inside1", InsideCorrosionInput,
                             TDesignField::InsideCorrosion, 1);
  c.Inside[2][2] = allowance(texts[1][2], c.Inside[2][2], "inside2", InsideCorrosionInput,
                             TDesignField::InsideCorrosion, 2);
  c.Air[1] = allowance(texts[0][0], c.Air[1], "outsideair1", AirCorrosionInput,
                       TDesignField::AirCorrosion, 1);
  c.Air[2] = allowance(texts[1][0], c.Air[2], "outsideair2", AirCorrosionInput,
                       TDesignField::AirCorrosion, 2);
  c.Soil[1] = allowance(texts[0][1], c.Soil[1], "outsidesoil1", SoilCorrosionInput,
                        TDesignField::SoilCorrosion, 1);
  c.Soil[2] = allowance(texts[1][1], c.Soil[2], "outsidesoil2", SoilCorrosionInput,
                        TDesignField::SoilCorrosion, 2);
  for (int32_t level = 1; level <= 2; ++level)
    CheckResidualWall(level, start, texts[level - 1]);
}

void TDesignReader::CheckResidualWall(int32_t level, const TCorrosionAllowances& start,
                                      const std::string (&texts)[3]) {
  TDesignModel& m = DesignModel;
  TCorrosionAllowances& c = m.CorrosionAllowances;
  // The pile the level is designed with: a custom size's, else the product's; a pile that no
  // list holds has no wall to check yet (the pile page chooses one in its place).
  const bool custom = UsesCustomPileSize(m.DesignCode, m.WallType);
  if (!custom && m.SelectedPile[level] == nullptr) return;
  const TPileRec pile =
      custom ? CustomPileRec(m.PileRecs[level], m.CustomPileSize[1], m.CustomPileSize[level + 1])
             : m.PileRecs[level];
  // The level's allowances in the order of the file: outside against air, against soil, and
  // inside, which counts where the pile page takes it, in an empty pile.
  const bool insideCounts = m.FillType == FillNone;
  std::array<double*, 3> values = {&c.Air[level], &c.Soil[level], &c.Inside[level][2]};
  const auto replacement = [&] {
    return CorrosionReplacement(m.FillType, m.BarCount, pile, std::max(*values[0], *values[1]),
                                insideCounts ? *values[2] : 0);
  };
  if (!replacement()) return;
  // Too thin a wall: the file's values are given to the new design's fields one by one, as a
  // user types them, and each that leaves too thin a wall is refused.
  const std::array<double, 3> read = {*values[0], *values[1], *values[2]};
  const std::array<double, 3> before = {start.Air[level], start.Soil[level],
                                        start.Inside[level][2]};
  for (int i = 0; i < 3; ++i)
    *values[static_cast<std::size_t>(i)] = before[static_cast<std::size_t>(i)];
  for (const int i : {2, 0, 1}) {
    const auto at = static_cast<std::size_t>(i);
    *values[at] = read[at];
    if (replacement()) *values[at] = before[at];
  }
  // What a pile too thin for the new design's allowances takes in their place.
  if (const std::optional<double> wall = replacement()) {
    *values[0] = *wall;
    *values[1] = *wall;
    if (insideCounts) *values[2] = 0;
  }
  LogWrite("Korroosio ylittää paalun minimi seinämävahvuuden (taso " + std::to_string(level) +
               ", " + FFileName + ")",
           LogLevel::Warning);
  const TInputLimits* inputs[3] = {&AirCorrosionInput, &SoilCorrosionInput, &InsideCorrosionInput};
  const TDesignField fields[3] = {TDesignField::AirCorrosion, TDesignField::SoilCorrosion,
                                  TDesignField::InsideCorrosion};
  for (std::size_t i = 0; i < 3; ++i) {
    if (*values[i] == read[i]) continue;
    const std::string text = texts[i].empty() ? FieldText(*inputs[i], read[i]) : texts[i];
    ListReplaced(DesignFieldName(fields[i], level), text, FieldText(*inputs[i], *values[i]));
  }
}

void TDesignReader::ReadUnitPrices(const TXMLUnitcostsType& costs, int32_t owner,
                                   const char* element) {
  TUnitPriceSet& prices = DesignModel.UnitPriceSet;
  // The default of a price is the default price as the file would hold it, without decimals.
  auto price = [&](const std::string& text, int32_t kind, const char* attribute) {
    const double fallback =
        TextToFloatOr0(FloatToFixedText(0, DesignModel.DefaultUnitPriceSet[kind][owner]));
    prices[kind][owner] = FieldNumber(text, fallback, element, attribute, UnitPriceInput(kind),
                                      DesignFieldName(TDesignField::UnitPrice, kind, owner));
  };
  price(costs.Pilematerial(), UnitPricePileMaterial, "pilematerial");
  price(costs.Sheetmaterial(), UnitPriceSheetMaterial, "sheetmaterial");
  price(costs.Lockmaterial(), UnitPriceLockMaterial, "lockmaterial");
  price(costs.Pilecoating(), UnitPricePileCoating, "pilecoating");
  price(costs.Sheetcoating(), UnitPriceSheetCoating, "sheetcoating");
}

void TDesignReader::ReadTavoUnitcostsSection(TXMLTavoUnitcostsType costs) {
  ReadUnitPrices(costs, 1, "TavoUnitcosts");
}

void TDesignReader::ReadUserUnitcostsSection(TXMLUserUnitcostsType costs) {
  ReadUnitPrices(costs, 2, "UserUnitcosts");
}

void TDesignReader::ReadWallmassesSection(TXMLWallmassesType masses) {
  TWallMassInputs& w = DesignModel.WallMassInputs;
  auto length = [&](const std::string& text, const TInputLimits& input, const char* attribute,
                    TDesignField field, int32_t level) {
    return FieldNumber(text, input.Default, "Wallmasses", attribute, input,
                       DesignFieldName(field, level));
  };
  // A coating mode that the box does not offer is the new design's.
  auto mode = [&](int32_t value, const char* attribute, TDesignField field) {
    if (value >= CoatModeNone && value <= CoatModeBothSides) return value;
    const std::string text = std::to_string(value);
    Warn("Wallmasses", attribute, text, std::to_string(CoatModeDefault));
    ListReplaced(DesignFieldName(field), text, std::to_string(CoatModeDefault));
    return CoatModeDefault;
  };
  w.WallLength =
      length(masses.Walllength(), WallLengthInput, "walllength", TDesignField::WallLength, 0);
  w.PileLength1 =
      length(masses.Pilelength1(), PileLengthInput, "pilelength1", TDesignField::PileLength, 1);
  w.PileLength2 =
      length(masses.Pilelength2(), PileLengthInput, "pilelength2", TDesignField::PileLength, 2);
  w.SheetLength =
      length(masses.Sheetlength(), SheetLengthInput, "sheetlength", TDesignField::SheetLength, 0);
  w.LockLength =
      length(masses.Locklength(), LockLengthInput, "locklength", TDesignField::LockLength, 0);
  w.PileCoatMode = mode(masses.Pilecoatmode(), "pilecoatmode", TDesignField::PileCoatMode);
  w.PileCoatLength = length(masses.Pilecoatlength(), CoatLengthInput, "pilecoatlength",
                            TDesignField::PileCoatLength, 0);
  w.SheetCoatMode = mode(masses.Sheetcoatmode(), "sheetcoatmode", TDesignField::SheetCoatMode);
  w.SheetCoatLength = length(masses.Sheetcoatlength(), CoatLengthInput, "sheetcoatlength",
                             TDesignField::SheetCoatLength, 0);
}

void TDesignReader::ReadOriginalStructureSection(TXMLOriginalStructureType original) {
  if (!original.HasAttributes()) return;
  TDesignModel& m = DesignModel;
  TPileRec& tube = m.PileRecs[3];
  tube.Diameter =
      FieldNumber(original.Diameter(), tube.Diameter, "OriginalStructure", "diameter",
                  ComparisonDiameterInput, DesignFieldName(TDesignField::ComparisonDiameter));
  tube.Wall = FieldNumber(original.Wallthickness(), tube.Wall, "OriginalStructure", "wallthickness",
                          ComparisonWallInput, DesignFieldName(TDesignField::ComparisonWall));
  TTerasRec& steel = m.SteelRecs[3];
  steel.TerLujTxt = Name20(original.Strength());
  steel.FileId = FileId(original.Strength_id(), "OriginalStructure", "strength_id");
  CheckSteelGrade(PileSteelLists[1].get(), PileSteelLists[4].get(), steel, TextPileSteel,
                  steel.TerLujTxt);

  m.SheetPileMakers[2].Name = original.Manufacturer();
  // A comparison structure without a maker keeps the new design's maker.
  if (const std::string maker = original.Manufacturer_id(); !maker.empty())
    m.SheetPileMakers[2].Id = XMLTextToInteger(maker);
  ReadSheetPile(2, original.Profile_name(),
                FileId(original.Product_id(), "OriginalStructure", "product_id"));
  // The angle of the comparison structure, as the field of the wall's own angle takes it; a
  // file without it keeps the new design's angle.
  m.SheetAngle[2] = FieldNumber(original.Angle(), m.SheetAngle[2], "OriginalStructure", "angle",
                                SheetAngleInput, DesignFieldName(TDesignField::ComparisonAngle));
  // What the comparison structure is: a file that does not say is of tubes.
  m.UserStructureKind = static_cast<uint8_t>(
      MappedValue(original.Kind(), {ComparisonKindTexts[0], ComparisonKindTexts[1]}, 0, 0, 0,
                  "OriginalStructure", "kind", DesignFieldName(TDesignField::ComparisonKind),
                  UIText(kTubeComparisonText)));
  ReadHzAzSystem(original.Hzaz_code(), original.Hzaz_grade());
}

void TDesignReader::ReadHzAzSystem(const std::string& code, const std::string& grade) {
  TDesignModel& m = DesignModel;
  // A system or grade the file does not give is the one the new design shows; one that is not
  // in the table is that one too, or, where the new design has none yet, the table's first.
  std::string hz, system, az;
  if (!code.empty() && !SplitHzAzWallKey(code, hz, system, az)) {
    if (!SplitHzAzWallKey(m.HzAzWallKey, hz, system, az))
      m.HzAzWallKey = HzAzWallKeyOf(GetHzProfileNames().front(), GetHzAzSystemNames().front(),
                                    GetAzProfileNames().front());
    Warn("OriginalStructure", "hzaz_code", code, m.HzAzWallKey);
    ListReplaced(DesignFieldName(TDesignField::ComparisonHzAzSystem), code, m.HzAzWallKey);
  } else if (!code.empty()) {
    m.HzAzWallKey = code;
  }
  const TTextList& grades = GetHzAzSteelGradeNames();
  const auto known = [&](const std::string& name) {
    return std::find(grades.begin(), grades.end(), name) != grades.end();
  };
  if (!grade.empty() && !known(grade)) {
    if (!known(m.HzAzSteelGrade)) m.HzAzSteelGrade = grades.front();
    Warn("OriginalStructure", "hzaz_grade", grade, m.HzAzSteelGrade);
    ListReplaced(DesignFieldName(TDesignField::ComparisonHzAzGrade), grade, m.HzAzSteelGrade);
  } else if (!grade.empty()) {
    m.HzAzSteelGrade = grade;
  }
}

void TDesignReader::ReadMNVSection(TXMLMNVType mnv) {
  struct TLevelTexts {
    std::string M, N, V, ShowM, ShowN;
  };
  const TLevelTexts levels[2] = {
      {mnv.M_Level1(), mnv.N_Level1(), mnv.V_Level1(), mnv.Show_M_Level1(), mnv.Show_N_Level1()},
      {mnv.M_Level2(), mnv.N_Level2(), mnv.V_Level2(), mnv.Show_M_Level2(), mnv.Show_N_Level2()},
  };
  const char* names[2][3] = {{"M_Level1", "N_Level1", "V_Level1"},
                             {"M_Level2", "N_Level2", "V_Level2"}};
  for (int level = 1; level <= 2; ++level) {
    const TLevelTexts& t = levels[level - 1];
    const char* const* name = names[level - 1];
    TLevelLoad& load = DesignModel.LevelLoads[level];
    load.V = FieldNumber(t.V, load.V, "MNV", name[2], ShearLoadInput,
                         DesignFieldName(TDesignField::ShearLoad, level));
    // A flag the file lacks keeps the new design's flag (given).
    if (!t.ShowM.empty()) load.ShowM = TextToBool(t.ShowM);
    SetLevelMValue(level, load.ShowM,
                   load.ShowM ? FieldNumber(t.M, load.M, "MNV", name[0], MomentLoadInput,
                                            DesignFieldName(TDesignField::Moment, level))
                              : NotGivenLoad);
    if (!t.ShowN.empty()) load.ShowN = TextToBool(t.ShowN);
    SetLevelNValue(level, load.ShowN,
                   load.ShowN ? FieldNumber(t.N, load.N, "MNV", name[1], AxialLoadInput,
                                            DesignFieldName(TDesignField::AxialLoad, level))
                              : NotGivenLoad);
  }
}

// What a reset keeps of the previous design but a file must not inherit: the reading starts
// from these values of a new design.
void StartFromNewDesign() {
  TDesignModel& m = DesignModel;
  for (std::string& text : m.ProjectTexts)
    text.clear();
  m.DesignOptions = 0;
  m.LevelLoads = TByLevel<TLevelLoad>{};
  for (int level = 1; level <= 2; ++level) {
    m.PileRecs[level] = TPileRec{};
    m.SelectedPile[level] = nullptr;
    m.SheetPileRecs[level] = TSheetPileRec{};
    m.SelectedSheetPile[level] = nullptr;
  }
  m.TubeRec = TPileRec{};
  m.SelectedTube = nullptr;
  m.UserStructureKind = 0;
}

// Reads the document into the model; DesignFileBadVersion for a refused file version.
int32_t ReadDocument(const std::string& fileName, TCustomValueInfoList& list,
                     std::string& digest) {
  const std::string bytes = ReadDocumentFile(fileName);
  digest = DesignFileDigest(bytes);
  std::unique_ptr<TSelvikMemberXMLDocument> document = LoadSelvikMemberXMLText(bytes, fileName);
  TXMLInstanceType instance = document->DocumentElement().Instance();
  TXMLHeaderType header = instance.Header();
  TXMLZavezErod_ModelType model = instance.Contents().ZavezErod_Model();
  const int32_t version = instance.Version();
  if (version == -2 || version == -3) {
    LogWrite("Virheellinen versio (" + fileName + ")", LogLevel::Info);
    return DesignFileBadVersion;
  }
  (void)model.Version();  // not used, but it must be an integer when present

  TDesignReader reader(fileName, list);
  reader.ReadProjectAndDesign(header);
  reader.ReadTargetSection(model.Target());
  reader.ReadFactorsSection(model.Factors());
  reader.ReadWallSection(model.Wall());
  reader.ReadPileSection(model.Pile());
  reader.ReadSheetSection(model.Sheet());
  if (DesignModel.FillType == FillConcreteBarsTube) reader.ReadTubeSection(model.Tube());
  reader.ReadBarsSection(model.Bars());
  reader.ReadConcreteSection(model.Concrete());
  reader.ReadCorrosionSection(model.Corrosion());
  reader.ReadTavoUnitcostsSection(model.TavoUnitcosts());
  reader.ReadUserUnitcostsSection(model.UserUnitcosts());
  reader.ReadWallmassesSection(model.Wallmasses());
  reader.ReadOriginalStructureSection(model.OriginalStructure());
  reader.ReadMNVSection(model.MNV());
  return DesignFileRead;
}

}  // namespace

int32_t OpenDesignFile(const std::string& FileName, TCustomValueInfoList* Notice) {
  if (!FileExists(FileName)) {
    LogWrite("Tiedostoa ei löydy (" + FileName + ")", LogLevel::Info);
    return ShowDesignFileError(1, FileName);
  }
  // The file is read over a new design; when it fails, the model becomes the new design that
  // a reset of the model as it was gives, so that nothing of a half-read file stays.
  const TDesignInputs before = CaptureDesignInputs();
  ResetDesignModel();
  StartFromNewDesign();
  TCustomValueInfoList list;
  std::string digest;
  int32_t result = DesignFileBadFormat;
  bool tooLarge = false;
  try {
    result = ReadDocument(FileName, list, digest);
  } catch (const std::exception& e) {
    LogWrite("Virheellinen tiedostomuoto (" + FileName + ")", LogLevel::Info);
    LogWrite(e.what(), LogLevel::Info);
    tooLarge = dynamic_cast<const EDesignFileTooLarge*>(&e) != nullptr;
  }
  if (result != DesignFileRead) {
    RestoreDesignInputs(before);
    ResetDesignModel();
    return tooLarge ? ShowDesignFileTooLarge(FileName) : ShowDesignFileError(-result, FileName);
  }
  DesignModel.FileNamed = true;
  DesignModel.DiskFileName = FileName;
  DesignModel.DiskFileDigest = digest;
  // A design that takes a renamed value, or a value in place of one of the file, is no longer
  // the design of its file.
  DesignModel.ModelChanged = ChangesTheDesign(list);
  if (Notice != nullptr)
    *Notice = std::move(list);
  else
    ShowCustomValueNotice(list);
  return DesignFileRead;
}

}  // namespace korvalinjari

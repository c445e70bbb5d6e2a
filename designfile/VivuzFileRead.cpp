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

// An empty text of the file as the notice shows it.
constexpr const char* kEmptyFileText = "\"\"";
std::string FileText(const std::string& text) {
  return text.empty() ? kEmptyFileText : text;
}

// The inner tube box's item of no tube.
constexpr int32_t kNoInnerTubeText = 327;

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
  // listed under the field's name, with the value the design takes; so is an empty attribute,
  // which takes `current` or the attribute's default (`text`); an absent one is `current`,
  // unlisted.
  double FieldNumber(const TXMLElementWrapper& from, const std::string& text, double current,
                     const char* element, const char* attribute, const TInputLimits& input,
                     const std::string& field);
  // A text of a value map of the file (a wall type, a fill ...): the value of the first of the
  // map's texts (`texts`, valued from `first` on, named by `name`) that it
  // equals without regard to case. Absent, it is `current` (the new design's value, or the map's
  // own value for an absent text); empty, `current` too, listed; another text is `fallback`,
  // with a Warning line, listed.
  int32_t MappedValue(const TXMLElementWrapper& from, const std::string& text,
                      std::initializer_list<const char*> texts,
                      std::string (*name)(int32_t), int32_t first, int32_t current,
                      int32_t fallback, const char* element, const char* attribute,
                      const std::string& field);
  // A choice that the file gives as an integer (the design mode, the buckling check, the code's
  // option): `value` when `valid` takes it; else `current` (the new design's choice), with a
  // Warning line, listed with the name of the choice used. An empty attribute reads as its
  // default (`value`), listed too.
  int32_t ChoiceValue(const TXMLElementWrapper& from, int32_t value, bool valid, int32_t current,
                      const char* element, const char* attribute, const std::string& field,
                      const std::string& usedName);
  // Lists an empty attribute that the design fills with `used`.
  void ListEmpty(const TXMLElementWrapper& from, const char* attribute, const std::string& field,
                 const std::string& used);
  // Lists a value of the file that the design takes in another's place; a field listed before
  // keeps its entry, with the value now used.
  void ListReplaced(const std::string& field, const std::string& fileText, const std::string& used);
  // Lists an item of the lists that the design takes where the file names one (`fileName` the
  // file's text of its name, `fileId` its file id): unless it is the file's own item (by the
  // id) under the file's name, or under another where `otherName` (the user's own item, whose
  // new name the notice tells as a change; a pile of a wall of custom sizes, named by them).
  void ListItemTaken(const std::string& field, const std::string& fileName, double fileId,
                     const std::string& usedName, double usedId, bool otherName);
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
  // Lists a steel grade when it is a custom value of the two lists; true when it is one of the
  // user list's accepted custom values.
  bool CheckSteelGrade(TTerasLista* standard, TTerasLista* user, const TTerasRec& steel,
                       int32_t valueTypeText, const std::string& name);
  // Takes the steel grade that the file names (the record holds its file id; `fileName` the
  // file's text of its name) from the items the page offers for it: by its file id, else by its
  // name, listed where that is another grade or another name. Without either, with `replace`
  // the grade FindMatchingTerasRec finds in its place (the new design's, or the nearest),
  // listed; without `replace` the record stays as the file names it, for the pile page to
  // choose (and list) one. True when the file's grade was found.
  bool TakeSteelGrade(TTerasRec& steel, const std::string& fileName, bool userItem,
                      const TItemList& items, bool replace, const std::string& field);
  // Sets a sheet pile's record and product from the file: looked up by its maker and file id,
  // else by its name, only where the wall has sheet piles and the file names one.
  void ReadSheetPile(int32_t index, const std::string& name, double fileId);
  // The maker of a wall's sheet piles (1 the wall's, 2 the comparison structure's) as the box of
  // makers shows it: the name of the file's maker number, listed where the file names it
  // otherwise; a number of no maker is the new design's maker, listed.
  void ReadSheetPileMaker(int32_t index, const TXMLElementWrapper& from, const std::string& name,
                          const std::string& idText, const char* element);
  // Keeps an attribute's text of a part the design does not use, for the writer to write back.
  void KeepUnused(const TXMLElementWrapper& from, const char* element, const char* attribute,
                  const std::string& text);
  void ReadUnitPrices(const TXMLUnitcostsType& costs, int32_t owner, const char* element);
  // The HZ-M/AZ system of the comparison structure (its key) and the grade shown for it.
  void ReadHzAzSystem(const TXMLOriginalStructureType& original);

  const std::string& FFileName;
  TCustomValueInfoList& FList;
  // The file names a design code the program does not calculate with: the design takes the new
  // design's code.
  bool FCodeReplaced = false;
};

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

double TDesignReader::FieldNumber(const TXMLElementWrapper& from, const std::string& text,
                                  double current, const char* element, const char* attribute,
                                  const TInputLimits& input, const std::string& field) {
  const bool empty = from.EmptyAttribute(attribute);
  if (text.empty()) {
    if (empty) ListReplaced(field, kEmptyFileText, FieldText(input, current));
    return current;
  }
  double read = 0;
  const std::optional<double> held =
      TryTextToFloat(text, read) ? input.Held(read) : std::optional<double>();
  if (!held) {
    Warn(element, attribute, text, NumberText(current));
    ListReplaced(field, empty ? kEmptyFileText : text, FieldText(input, current));
    return current;
  }
  // Rounded to the field's decimals: the design takes what the field shows.
  if (empty || *held != read) ListReplaced(field, empty ? kEmptyFileText : text, FieldText(input, *held));
  return *held;
}

int32_t TDesignReader::MappedValue(const TXMLElementWrapper& from, const std::string& text,
                                   std::initializer_list<const char*> texts,
                                   std::string (*name)(int32_t), int32_t first,
                                   int32_t current, int32_t fallback, const char* element,
                                   const char* attribute, const std::string& field) {
  if (text.empty()) {
    ListEmpty(from, attribute, field, name(current));
    return current;
  }
  int32_t value = first;
  for (const char* known : texts) {
    if (SameAsciiText(text, known)) return value;
    ++value;
  }
  Warn(element, attribute, text, std::to_string(fallback));
  ListReplaced(field, text, name(fallback));
  return fallback;
}

int32_t TDesignReader::ChoiceValue(const TXMLElementWrapper& from, int32_t value, bool valid,
                                   int32_t current, const char* element, const char* attribute,
                                   const std::string& field, const std::string& usedName) {
  if (from.EmptyAttribute(attribute)) {
    ListReplaced(field, kEmptyFileText, usedName);
    return value;
  }
  if (valid) return value;
  Warn(element, attribute, std::to_string(value), std::to_string(current));
  ListReplaced(field, std::to_string(value), usedName);
  return current;
}

void TDesignReader::ListEmpty(const TXMLElementWrapper& from, const char* attribute,
                              const std::string& field, const std::string& used) {
  if (from.EmptyAttribute(attribute)) ListReplaced(field, kEmptyFileText, used);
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

void TDesignReader::ListItemTaken(const std::string& field, const std::string& fileName,
                                  double fileId, const std::string& usedName, double usedId,
                                  bool otherName) {
  const bool ownItem = FileIdIsSet(fileId) && SameFileId(fileId, usedId);
  if (ownItem && (otherName || fileName == usedName)) return;
  ListReplaced(field, FileText(fileName), ShownName(usedName));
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

bool TDesignReader::CheckSteelGrade(TTerasLista* standard, TTerasLista* user,
                                    const TTerasRec& steel, int32_t valueTypeText,
                                    const std::string& name) {
  bool accepted = false;
  if (!IsCustomTerasValue(standard, user, accepted, steel.FileId)) return false;
  const std::string current = AcceptedCustomValueName(user, steel.FileId);
  AddUserValue(valueTypeText, name, steel.TerLujTxt, accepted ? &current : nullptr);
  return accepted;
}

bool TDesignReader::TakeSteelGrade(TTerasRec& steel, const std::string& fileName, bool userItem,
                                   const TItemList& items, bool replace,
                                   const std::string& field) {
  const double fileId = steel.FileId;
  const int at = FindItemByFileIdOrName<TTerasMaterClass>(items, fileId, fileName);
  if (at >= 0) {
    steel = ItemObjectAt<TTerasMaterClass>(items, at)->Lujuus();
    steel.TerLujTxt = items.Strings(at);
    ListItemTaken(field, fileName, fileId, steel.TerLujTxt, steel.FileId, userItem);
    return true;
  }
  if (!replace) return false;
  steel = FindMatchingTerasRec(0, steel, items);
  ListReplaced(field, FileText(fileName), ShownName(steel.TerLujTxt));
  return false;
}

void TDesignReader::AddUserValue(int32_t valueTypeText, const std::string& name,
                                 const std::string& stored, const std::string* current) {
  if (current == nullptr || *current == stored) {
    AddCustomValue(valueTypeText, name, current != nullptr);
    return;
  }
  FList.push_back(TCustomValueInfo{UIText(valueTypeText), name + " -> " + *current, true, true});
}

void TDesignReader::KeepUnused(const TXMLElementWrapper& from, const char* element,
                               const char* attribute, const std::string& text) {
  if (text.empty() && !from.EmptyAttribute(attribute)) return;
  DesignModel.UnusedFileTexts.emplace_back(std::string(element) + "/" + attribute, text);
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
  // A file without a code keeps the new design's code; so does a file that names a code the
  // program does not calculate with (the Eurocode without an annex, an annex the code menu does
  // not list, a status neither EN nor ENV), which is listed.
  const std::string code1 = design.Code1();
  const std::string code2 = design.Code2();
  if (!code1.empty() || design.EmptyAttribute("code1")) {
    TNormi code = m.DesignCode;
    StrToNormi(code1, code2, code);
    if (IsListedDesignCode(code[1])) {
      m.DesignCode = code;
    } else {
      const std::string text = FileText(code1) + " / " + FileText(code2);
      Warn("Design", "code1", text, std::to_string(m.DesignCode[1]));
      ListReplaced(DesignFieldName(TDesignField::DesignCode), text, DesignCodeName(m.DesignCode));
      FCodeReplaced = true;
    }
  }
  // Every code has one option.
  const int32_t option = design.Options();
  m.DesignOptions =
      ChoiceValue(design, option, option >= 0 && option < GetCodeOptionCount(), m.DesignOptions,
                  "Design", "options", DesignFieldName(TDesignField::CodeOption), "0");
  TPartialFactorSet& f = m.PartialFactorSet;
  GetPartialFactors(m.DesignOptions, f.GammaM0, f.GammaM1, f.Fifth, f.GammaC, f.GammaS);
}

void TDesignReader::ReadTargetSection(TXMLTargetType target) {
  TDesignModel& m = DesignModel;
  const std::string texts[3] = {target.Project_identifier(), target.Pile_identifier(),
                                target.Designer()};
  const char* attributes[3] = {"project_identifier", "pile_identifier", "designer"};
  // An empty text is taken as it stands, as its field takes one; an absent one keeps the new
  // design's.
  for (int i = 1; i <= 3; ++i)
    if (!texts[i - 1].empty() || target.EmptyAttribute(attributes[i - 1]))
      m.TargetTexts[i] = texts[i - 1];

  const std::string date = target.Date();
  if (date.empty()) {
    // The new design's date.
    ListEmpty(target, "date", DesignFieldName(TDesignField::TargetDate),
              FormatDesignFileDate(m.TargetDate));
    return;
  }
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
  TDesignModel& m = DesignModel;
  TPartialFactorSet& f = m.PartialFactorSet;
  // A factor the file lacks or holds outside its range is the new design's factor.
  const auto factor = [&](const std::string& text, const char* attribute,
                          const TInputLimits& input, TDesignField field) {
    return FieldNumber(factors, text, input.Default, "Factors", attribute, input,
                       DesignFieldName(field));
  };
  f.GammaM0 = factor(factors.Steel_factor(), "steel_factor", GammaM0Input, TDesignField::GammaM0);
  f.GammaM1 = factor(factors.Steel_factor1(), "steel_factor1", GammaM1Input, TDesignField::GammaM1);
  f.GammaC =
      factor(factors.Concrete_factor(), "concrete_factor", GammaCInput, TDesignField::GammaC);
  f.GammaS = factor(factors.Bar_factor(), "bar_factor", GammaSInput, TDesignField::GammaS);
  // The plastic (1) or the elastic (2) design, the buckling check on (1) or off (0); another
  // number is the new design's choice.
  const int32_t plastic = XMLTextToInteger(factors.Plastic_mode());
  const bool plasticValid = plastic == 1 || plastic == 2;
  m.PlasticMode = ChoiceValue(factors, plastic, plasticValid, m.PlasticMode, "Factors",
                              "plastic_mode", DesignFieldName(TDesignField::PlasticMode),
                              PlasticModeName(plasticValid ? plastic : m.PlasticMode));
  const int32_t buckling = XMLTextToInteger(factors.Buckling_mode());
  const bool bucklingValid = buckling == 0 || buckling == 1;
  m.BucklingMode = ChoiceValue(factors, buckling, bucklingValid, m.BucklingMode, "Factors",
                               "buckling_mode", DesignFieldName(TDesignField::BucklingMode),
                               BucklingModeName(bucklingValid ? buckling : m.BucklingMode));
}

void TDesignReader::ReadWallSection(TXMLWallType wall) {
  TDesignModel& m = DesignModel;
  // A text that names no wall or lock type is the first, a combined wall with the E21 lock.
  m.WallType = MappedValue(wall, wall.Wall_type(), {"ZavezErod", "VYPileWall", "ZigZagWall"},
                           WallTypeName, WallTypeZavezErod, WallTypeZavezErod,
                           WallTypeZavezErod, "Wall", "wall_type",
                           DesignFieldName(TDesignField::WallType));
  m.LockType = MappedValue(wall, wall.Lock_type(), {"E21Lock", "E22Lock", "RMRFLock"},
                           LockTypeName, LockTypeE21, LockTypeE21, LockTypeE21, "Wall",
                           "lock_type", DesignFieldName(TDesignField::LockType));
  // A lock the wall type does not offer: the wall's first, as its lock menu takes it.
  const int32_t locks = GetLockTypeCount(m.WallType, 0);
  for (int32_t i = 1; i <= locks; ++i)
    if (GetLockTypeTag(m.WallType, i, 0) == m.LockType) return;
  const int32_t first = GetLockTypeTag(m.WallType, 1, LockTypeE21);
  Warn("Wall", "lock_type", wall.Lock_type(), std::to_string(first));
  ListReplaced(DesignFieldName(TDesignField::LockType), FileText(wall.Lock_type()),
               LockTypeName(first));
  m.LockType = first;
}

void TDesignReader::ReadPileSection(TXMLPileType pile) {
  TDesignModel& m = DesignModel;
  // Without a series the new design's series stands; a text that names none is the VX piles.
  m.PileSeries = MappedValue(pile, pile.Profile_typeText(), {"VxlPile", "VylPile"},
                             PileSeriesName, PileSeriesVX, m.PileSeries, PileSeriesVX,
                             "Pile", "profile_type", DesignFieldName(TDesignField::PileSeries));

  const std::string names[2] = {pile.Profile_name1(), pile.Profile_name2()};
  m.PileRecs[1].PileName = Name30(names[0]);
  m.PileRecs[1].FileId = FileId(pile.Product_id1(), "Pile", "product_id1");
  m.PileRecs[2].PileName = Name30(names[1]);
  m.PileRecs[2].FileId = FileId(pile.Product_id2(), "Pile", "product_id2");
  // A wall of custom sizes names its piles by the sizes, the products by their ids.
  const bool customSizes = UsesCustomPileSize(m.DesignCode, m.WallType);
  for (int level = 1; level <= 2; ++level) {
    const double fileId = m.PileRecs[level].FileId;
    bool fromUserList = false;
    TPileClass* found = FindPileByProdId(m.PileSeries, fromUserList, fileId);
    if (fromUserList)
      AddUserValue(TextPileSize, names[level - 1], m.PileRecs[level].PileName,
                   found != nullptr ? &found->PileRec().PileName : nullptr);
    // A pile the lists do not hold by its id may be there by its name.
    const bool userItem = fromUserList && found != nullptr;
    if (found == nullptr) found = FindOfferedPile(m.PileSeries, -1, names[level - 1]);
    m.SelectedPile[level] = found;
    if (found != nullptr)
      ListItemTaken(DesignFieldName(TDesignField::Pile, level), names[level - 1], fileId,
                    found->PileRec().PileName, found->FileId(), userItem || customSizes);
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
    const bool userItem = CheckSteelGrade(PileSteelLists[1].get(), PileSteelLists[4].get(), steel,
                                          TextPileSteel, strengths[level - 1]);
    // A grade the lists do not hold stays as the file names it: the pile page chooses one.
    TakeSteelGrade(steel, strengths[level - 1], userItem, GetPileSteelNameList(), false,
                   DesignFieldName(TDesignField::PileSteel, level));
  }

  // A text that names no fill is an empty pile.
  m.FillType = MappedValue(pile, pile.Structure_type(),
                           {"no_fill", "filled", "concrete_fill", "concrete_fill+steel_bars",
                            "concrete_fill+steel_bars+internal_tube"},
                           FillTypeName, FillNone, FillNone, FillNone, "Pile",
                           "structure_type", DesignFieldName(TDesignField::FillType));

  m.CustomPileSize[1] = FieldNumber(pile, pile.Custom_pile_diameter(), m.CustomPileSize[1], "Pile",
                                    "custom_pile_diameter", CustomDiameterInput,
                                    DesignFieldName(TDesignField::CustomDiameter));
  m.CustomPileSize[2] =
      FieldNumber(pile, pile.Custom_upper_wall(), m.CustomPileSize[2], "Pile", "custom_upper_wall",
                  CustomWallInput, DesignFieldName(TDesignField::CustomWall, 1));
  m.CustomPileSize[3] =
      FieldNumber(pile, pile.Custom_lower_wall(), m.CustomPileSize[3], "Pile", "custom_lower_wall",
                  CustomWallInput, DesignFieldName(TDesignField::CustomWall, 2));

  // The code taken in place of the file's gives the wall custom sizes in place of its piles.
  if (FCodeReplaced && UsesCustomPileSize(m.DesignCode, m.WallType))
    for (int level = 1; level <= 2; ++level)
      ListReplaced(DesignFieldName(TDesignField::Pile, level), FileText(names[level - 1]),
                   CustomPileRec(m.PileRecs[level], m.CustomPileSize[1],
                                 m.CustomPileSize[level + 1])
                       .PileName);
}

void TDesignReader::ReadSheetPile(int32_t index, const std::string& name, double fileId) {
  TDesignModel& m = DesignModel;
  TSheetPileRec& rec = m.SheetPileRecs[index];
  rec.PileName = Name30(name);
  rec.FileId = fileId;
  m.SelectedSheetPile[index] = nullptr;
  // A wall without sheet piles, or a file that names none, looks nothing up and lists nothing;
  // the name and file id stay for the time the wall gets sheet piles again.
  if (!DesignUsesSheetPiles() || !(fileId > 0)) return;
  bool fromUserList = false;
  TSheetPileClass* found =
      FindSheetPileByProdId(m.SheetPileMakers[index].Id, fromUserList, fileId);
  if (fromUserList)
    AddUserValue(TextSheetPile, name, rec.PileName,
                 found != nullptr ? &found->PileRec().PileName : nullptr);
  const bool userItem = fromUserList && found != nullptr;
  if (found == nullptr) found = FindOfferedSheetPile(m.SheetPileMakers[index].Id, -1, name);
  m.SelectedSheetPile[index] = found;
  if (found != nullptr) {
    ListItemTaken(DesignFieldName(index == 1 ? TDesignField::SheetPile
                                             : TDesignField::ComparisonSheetPile),
                  name, fileId, found->PileRec().PileName, found->FileId(), userItem);
    rec = found->PileRec();
  } else {
    rec.FileId = -1;
  }
}

void TDesignReader::ReadSheetPileMaker(int32_t index, const TXMLElementWrapper& from,
                                       const std::string& name, const std::string& idText,
                                       const char* element) {
  TDesignModel& m = DesignModel;
  TSheetPileFactory& maker = m.SheetPileMakers[index];
  const int32_t fresh = maker.Id;  // the new design's maker
  const std::string field = DesignFieldName(index == 1 ? TDesignField::SheetMaker
                                                       : TDesignField::ComparisonMaker);
  maker.Name = name;
  // The wall's maker must be given; a comparison structure without one keeps the new design's.
  if (index == 1 || !idText.empty()) maker.Id = XMLTextToInteger(idText);
  // A wall without sheet piles keeps the maker as the file names it.
  if (!DesignUsesSheetPiles()) return;
  if (idText.empty()) {
    ListEmpty(from, "manufacturer_id", field, SheetPileMakerName(maker.Id));
  } else if (SheetPileMakerName(maker.Id).empty()) {
    // A number of no maker: the new design's maker.
    Warn(element, "manufacturer_id", idText, std::to_string(fresh));
    ListReplaced(field, idText, SheetPileMakerName(fresh));
    maker.Id = fresh;
  } else if (maker.Name != SheetPileMakerName(maker.Id)) {
    ListReplaced(field, FileText(maker.Name), SheetPileMakerName(maker.Id));
  }
  maker.Name = SheetPileMakerName(maker.Id);
}

void TDesignReader::ReadSheetSection(TXMLSheetType sheet) {
  TDesignModel& m = DesignModel;
  const bool used = DesignUsesSheetPiles();
  ReadSheetPileMaker(1, sheet, sheet.Manufacturer(), sheet.Manufacturer_id(), "Sheet");
  ReadSheetPile(1, sheet.Profile_name(), FileId(sheet.Product_id(), "Sheet", "product_id"));

  const std::string strength = sheet.Strength();
  TTerasRec& steel = m.SteelRecs[5];
  steel.TerLujTxt = Name20(strength);
  steel.FileId = FileId(sheet.Strength_id(), "Sheet", "strength_id");
  if (used) {
    const bool userItem =
        CheckSteelGrade(SheetPileSteelLists[1].get(), SheetPileSteelLists[2].get(), steel,
                        TextSheetPileSteel, steel.TerLujTxt);
    TakeSteelGrade(steel, strength, userItem, GetSheetPileSteelNameList(), true,
                   DesignFieldName(TDesignField::SheetSteel));
  } else {
    // The sheet piles of a wall without them: written back as the file names them.
    KeepUnused(sheet, "Sheet", "manufacturer", sheet.Manufacturer());
    KeepUnused(sheet, "Sheet", "manufacturer_id", sheet.Manufacturer_id());
    KeepUnused(sheet, "Sheet", "profile_name", sheet.Profile_name());
    KeepUnused(sheet, "Sheet", "product_id", sheet.Product_id());
    KeepUnused(sheet, "Sheet", "strength", strength);
    KeepUnused(sheet, "Sheet", "strength_id", sheet.Strength_id());
    steel = FindMatchingTerasRec(0, steel, GetSheetPileSteelNameList());
  }

  // The angle of a zig-zag wall, as its field takes it whatever the wall: the field shows it once
  // the wall becomes one.
  m.SheetAngle[1] = FieldNumber(sheet, sheet.Angle(), m.SheetAngle[1], "Sheet", "angle",
                                SheetAngleInput, DesignFieldName(TDesignField::SheetAngle));
}

void TDesignReader::ReadTubeSection(TXMLTubeType tube) {
  TDesignModel& m = DesignModel;
  const std::string name = tube.Profile_name();
  const std::string idText = tube.Product_id();
  if (!DesignUsesInnerTube()) {
    // The inner tube of a fill without one is not read: it is written back as the file names it.
    KeepUnused(tube, "Tube", "profile_name", name);
    KeepUnused(tube, "Tube", "product_id", idText);
    KeepUnused(tube, "Tube", "strength", tube.Strength());
    KeepUnused(tube, "Tube", "strength_id", tube.Strength_id());
    return;
  }
  m.TubeRec.PileName = Name30(name);
  m.TubeRec.FileId = FileId(idText, "Tube", "product_id");
  // A file id of 0 or less names no tube; one that is no number, or none, is looked for by the
  // tube's name.
  double id = 0;
  const bool namesNone = TryTextToFloat(idText, id) && !(id > 0);
  if (!namesNone) {
    // The inner tube is chosen from the VY piles whatever the series of the wall.
    bool fromUserList = false;
    TPileClass* found = FindPileByProdId(PileSeriesVY, fromUserList, m.TubeRec.FileId);
    if (fromUserList)
      AddUserValue(TextTubeSize, name, m.TubeRec.PileName,
                   found != nullptr ? &found->PileRec().PileName : nullptr);
    const bool userItem = fromUserList && found != nullptr;
    if (found == nullptr) found = FindOfferedPile(PileSeriesVY, -1, name);
    m.SelectedTube = found;
    if (found != nullptr) {
      ListItemTaken(DesignFieldName(TDesignField::Tube), name, m.TubeRec.FileId,
                    found->PileRec().PileName, found->FileId(), userItem);
      m.TubeRec = found->PileRec();
    } else {
      // A tube that no list holds: the pile has none.
      ListReplaced(DesignFieldName(TDesignField::Tube), FileText(name.empty() ? idText : name),
                   UIText(kNoInnerTubeText));
      m.TubeRec.FileId = -1;
    }
  }

  const std::string strength = tube.Strength();
  TTerasRec& steel = m.SteelRecs[6];
  steel.TerLujTxt = Name20(strength);
  steel.FileId = FileId(tube.Strength_id(), "Tube", "strength_id");
  const bool userItem = CheckSteelGrade(PileSteelLists[1].get(), PileSteelLists[4].get(), steel,
                                        TextTubeSteel, strength);
  TakeSteelGrade(steel, strength, userItem, GetPileSteelNameList(), true,
                 DesignFieldName(TDesignField::TubeSteel));
}

void TDesignReader::ReadBarsSection(TXMLBarsType bars) {
  TDesignModel& m = DesignModel;
  const bool used = DesignUsesBars();
  const std::string steelName = bars.Strength_name();
  const std::string sizeName = bars.Diameter();
  m.BarSteelRec.TerLujTxt = Name20(steelName);
  m.BarSteelRec.FileId = FileId(bars.Strength_id(), "Bars", "strength_id");
  m.BarCount = bars.Number();
  // The bar count box offers no bars or 4 to 30 bars.
  if (m.BarCount != 0 && (m.BarCount < 4 || m.BarCount > 30))
    throw ERangeError("Bar count " + std::to_string(m.BarCount) + " is not 0 or 4 to 30");
  m.BarSizeRec.TerKokoTxt = Name20(sizeName);
  m.BarSizeRec.FileId = FileId(bars.Diameter_id(), "Bars", "diameter_id");
  m.ConcreteCover =
      FieldNumber(bars, bars.Concrete_cover(), m.ConcreteCover, "Bars", "concrete_cover",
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
  } else {
    ListEmpty(bars, "bundle", DesignFieldName(TDesignField::BarBundle), "1");
  }

  const TItemList& barSteels = GetBarSteelNameList();
  const TItemList& barSizes = GetBarSizeNameList();
  if (used) {
    // The bars of a fill with them are looked up and listed where they are custom values.
    const bool userSteel = CheckSteelGrade(BarSteelLists[1].get(), BarSteelLists[2].get(),
                                           m.BarSteelRec, TextBarSteel, m.BarSteelRec.TerLujTxt);
    bool accepted = false;
    if (IsCustomBarSizeValue(BarSizeLists[1].get(), BarSizeLists[2].get(), accepted,
                             m.BarSizeRec.FileId)) {
      const std::string current =
          AcceptedCustomValueName(BarSizeLists[2].get(), m.BarSizeRec.FileId);
      AddUserValue(TextBarSize, m.BarSizeRec.TerKokoTxt, m.BarSizeRec.TerKokoTxt,
                   accepted ? &current : nullptr);
    }
    TakeSteelGrade(m.BarSteelRec, steelName, userSteel, barSteels, true,
                   DesignFieldName(TDesignField::BarSteel));
    const double sizeId = m.BarSizeRec.FileId;
    const int at = FindItemByFileIdOrName<THarTerKokoClass>(barSizes, sizeId, sizeName);
    m.BarSizeRec = at >= 0 ? ItemObjectAt<THarTerKokoClass>(barSizes, at)->HarjaTerRec
                           : EtsiHarTerRec(m.BarSizeRec, barSizes);
    if (at >= 0)
      ListItemTaken(DesignFieldName(TDesignField::BarSize), sizeName, sizeId,
                    m.BarSizeRec.TerKokoTxt, m.BarSizeRec.FileId, accepted);
    else
      ListReplaced(DesignFieldName(TDesignField::BarSize), FileText(sizeName),
                   ShownName(m.BarSizeRec.TerKokoTxt));
  } else {
    // The bars of a fill without them: written back as the file names them.
    KeepUnused(bars, "Bars", "strength_name", steelName);
    KeepUnused(bars, "Bars", "strength_id", bars.Strength_id());
    KeepUnused(bars, "Bars", "diameter", sizeName);
    KeepUnused(bars, "Bars", "diameter_id", bars.Diameter_id());
    m.BarSteelRec = FindMatchingTerasRec(0, m.BarSteelRec, barSteels);
    m.BarSizeRec = EtsiHarTerRec(m.BarSizeRec, barSizes);
  }
  // Without any bar steel in the lists the bars keep the new design's steel.
  if (TTerasMaterClass* steel = FindMatchingTerasObj(0, m.BarSteelRec, barSteels))
    m.BarSteelObj = steel;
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
  const std::string name = concrete.Strength_name();
  m.ConcreteRec.BetLujTxt = Name20(name);
  m.ConcreteRec.FileId = FileId(concrete.Strength_id(), "Concrete", "strength_id");
  m.CreepFactor =
      FieldNumber(concrete, concrete.Creep_factor(), m.CreepFactor, "Concrete", "creep_factor",
                  CreepFactorInput, DesignFieldName(TDesignField::CreepFactor));
  m.DeadFactor =
      FieldNumber(concrete, concrete.Dead_factor(), m.DeadFactor, "Concrete", "dead_factor",
                  DeadFactorInput, DesignFieldName(TDesignField::DeadFactor));
  const TItemList& items = GetConcreteNameList();
  bool accepted = false;
  if (DesignUsesConcrete() && IsCustomConcreteValue(ConcreteLists[1].get(),
                                                    ConcreteLists[3].get(), accepted,
                                                    m.ConcreteRec.FileId)) {
    const std::string current =
        AcceptedCustomValueName(ConcreteLists[3].get(), m.ConcreteRec.FileId);
    AddUserValue(TextConcrete, m.ConcreteRec.BetLujTxt, m.ConcreteRec.BetLujTxt,
                 accepted ? &current : nullptr);
  }
  if (!DesignUsesConcrete()) {
    // The concrete of an empty pile: written back as the file names it.
    KeepUnused(concrete, "Concrete", "strength_name", name);
    KeepUnused(concrete, "Concrete", "strength_id", concrete.Strength_id());
    m.ConcreteRec = EtsiBetoniRec(m.ConcreteRec, items);
  } else {
    // The concrete of its file id, else of its name; else the new design's, listed.
    const double fileId = m.ConcreteRec.FileId;
    const int at = FindItemByFileIdOrName<TBetoniMaterClass>(items, fileId, name);
    if (at >= 0) {
      m.ConcreteRec = ItemObjectAt<TBetoniMaterClass>(items, at)->BetoniRec;
      m.ConcreteRec.BetLujTxt = items.Strings(at);
      ListItemTaken(DesignFieldName(TDesignField::Concrete), name, fileId,
                    m.ConcreteRec.BetLujTxt, m.ConcreteRec.FileId, accepted);
    } else {
      m.ConcreteRec = EtsiBetoniRec(m.ConcreteRec, items);
      ListReplaced(DesignFieldName(TDesignField::Concrete), FileText(name),
                   ShownName(m.ConcreteRec.BetLujTxt));
    }
  }
  SetFillConcreteValues();
}

void TDesignReader::ReadCorrosionSection(TXMLCorrosionType corrosion) {
  TCorrosionAllowances& c = DesignModel.CorrosionAllowances;
  const TCorrosionAllowances start = c;
  // The inside allowances given by the user (the second of each pair).
  const auto allowance = [&](const std::string& text, double current, const char* attribute,
                             const TInputLimits& input, TDesignField field, int32_t level) {
    return FieldNumber(corrosion, text, current, "Corrosion", attribute, input,
                       DesignFieldName(field, level));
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
    prices[kind][owner] =
        FieldNumber(costs, text, fallback, element, attribute, UnitPriceInput(kind),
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
    return FieldNumber(masses, text, input.Default, "Wallmasses", attribute, input,
                       DesignFieldName(field, level));
  };
  // A coating mode that the box does not offer is the new design's.
  auto mode = [&](int32_t value, const char* attribute, TDesignField field) {
    const bool valid = value >= CoatModeNone && value <= CoatModeBothSides;
    return ChoiceValue(masses, value, valid, CoatModeDefault, "Wallmasses", attribute,
                       DesignFieldName(field), std::to_string(valid ? value : CoatModeDefault));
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
  tube.Diameter = FieldNumber(original, original.Diameter(), tube.Diameter, "OriginalStructure",
                              "diameter", ComparisonDiameterInput,
                              DesignFieldName(TDesignField::ComparisonDiameter));
  tube.Wall = FieldNumber(original, original.Wallthickness(), tube.Wall, "OriginalStructure",
                          "wallthickness", ComparisonWallInput,
                          DesignFieldName(TDesignField::ComparisonWall));
  const std::string strength = original.Strength();
  TTerasRec& steel = m.SteelRecs[3];
  steel.TerLujTxt = Name20(strength);
  steel.FileId = FileId(original.Strength_id(), "OriginalStructure", "strength_id");
  const bool userItem = CheckSteelGrade(PileSteelLists[1].get(), PileSteelLists[4].get(), steel,
                                        TextPileSteel, steel.TerLujTxt);
  // A grade the lists do not hold stays as the file names it: the pile page chooses one.
  TakeSteelGrade(steel, strength, userItem, GetPileSteelNameList(), false,
                 DesignFieldName(TDesignField::ComparisonSteel));

  if (!DesignUsesSheetPiles()) {
    // The sheet piles of a wall without them: written back as the file names them.
    KeepUnused(original, "OriginalStructure", "manufacturer", original.Manufacturer());
    KeepUnused(original, "OriginalStructure", "manufacturer_id", original.Manufacturer_id());
    KeepUnused(original, "OriginalStructure", "profile_name", original.Profile_name());
    KeepUnused(original, "OriginalStructure", "product_id", original.Product_id());
  }
  ReadSheetPileMaker(2, original, original.Manufacturer(), original.Manufacturer_id(),
                     "OriginalStructure");
  ReadSheetPile(2, original.Profile_name(),
                FileId(original.Product_id(), "OriginalStructure", "product_id"));
  // The angle of the comparison structure, as the field of the wall's own angle takes it; a
  // file without it keeps the new design's angle.
  m.SheetAngle[2] =
      FieldNumber(original, original.Angle(), m.SheetAngle[2], "OriginalStructure", "angle",
                  SheetAngleInput, DesignFieldName(TDesignField::ComparisonAngle));
  // What the comparison structure is: a file that does not say is of tubes.
  m.UserStructureKind = static_cast<uint8_t>(
      MappedValue(original, original.Kind(), {ComparisonKindTexts[0], ComparisonKindTexts[1]},
                  ComparisonKindName, 0, 0, 0, "OriginalStructure", "kind",
                  DesignFieldName(TDesignField::ComparisonKind)));
  ReadHzAzSystem(original);
}

void TDesignReader::ReadHzAzSystem(const TXMLOriginalStructureType& original) {
  TDesignModel& m = DesignModel;
  const std::string code = original.Hzaz_code();
  const std::string grade = original.Hzaz_grade();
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
  } else if (!m.HzAzWallKey.empty()) {
    ListEmpty(original, "hzaz_code", DesignFieldName(TDesignField::ComparisonHzAzSystem),
              m.HzAzWallKey);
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
  } else if (!m.HzAzSteelGrade.empty()) {
    ListEmpty(original, "hzaz_grade", DesignFieldName(TDesignField::ComparisonHzAzGrade),
              m.HzAzSteelGrade);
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
  const char* names[2][5] = {{"M_Level1", "N_Level1", "V_Level1", "Show_M_Level1", "Show_N_Level1"},
                             {"M_Level2", "N_Level2", "V_Level2", "Show_M_Level2", "Show_N_Level2"}};
  for (int level = 1; level <= 2; ++level) {
    const TLevelTexts& t = levels[level - 1];
    const char* const* name = names[level - 1];
    TLevelLoad& load = DesignModel.LevelLoads[level];
    load.V = FieldNumber(mnv, t.V, load.V, "MNV", name[2], ShearLoadInput,
                         DesignFieldName(TDesignField::ShearLoad, level));
    // A flag the file lacks keeps the new design's flag (given); an empty one too, listed.
    if (!t.ShowM.empty()) load.ShowM = TextToBool(t.ShowM);
    ListEmpty(mnv, name[3], DesignFieldName(TDesignField::GiveMoment, level),
              YesNoName(load.ShowM));
    SetLevelMValue(level, load.ShowM,
                   load.ShowM ? FieldNumber(mnv, t.M, load.M, "MNV", name[0], MomentLoadInput,
                                            DesignFieldName(TDesignField::Moment, level))
                              : NotGivenLoad);
    if (!t.ShowN.empty()) load.ShowN = TextToBool(t.ShowN);
    ListEmpty(mnv, name[4], DesignFieldName(TDesignField::GiveAxialLoad, level),
              YesNoName(load.ShowN));
    SetLevelNValue(level, load.ShowN,
                   load.ShowN ? FieldNumber(mnv, t.N, load.N, "MNV", name[1], AxialLoadInput,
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
  reader.ReadTubeSection(model.Tube());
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

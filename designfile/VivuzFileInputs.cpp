// The inputs of a design as the notice of an opened design file tells of them: the names of
// their fields, as the window names them, and their values, as the fields show them. The reader
// lists what it takes in place of a value of the file; the window lists what its pages took in
// place of a value of the design as it was read.
#include <algorithm>

#include "BinData.h"
#include "DesignCodeRules.h"
#include "ErrorUni.h"
#include "KaytMuut.h"
#include "MaterDat.h"
#include "NumberText.h"
#include "VivuzFile.h"

namespace korvalinjari {

namespace {

// The words of the wall levels in the fields' names, and of the comparison structure.
constexpr int32_t kUpperWallText = 26;
constexpr int32_t kLowerWallText = 27;
constexpr int32_t kOriginalText = 33;
constexpr int32_t kComparisonText = 310;
// The item of the inner-tube box that chooses no tube.
constexpr int32_t kNoInnerTubeText = 327;
// The kinds of the comparison structure.
constexpr int32_t kTubeText = 956;
constexpr int32_t kHzAzText = 957;
// Yes and no.
constexpr int32_t kNoText = 18;
constexpr int32_t kYesText = 19;
// The ribbon's design code, its option, the plastic and the elastic design and the buckling
// check.
constexpr int32_t kNationalAnnexText = 115;
constexpr int32_t kCodeOptionText = 117;
constexpr int32_t kPlasticDesignText = 146;
constexpr int32_t kElasticDesignText = 148;
constexpr int32_t kBucklingText = 150;

// The names of the wall types, lock types, pile series, fills and kinds of the comparison
// structure, from the first on.
constexpr int32_t kWallTypeTexts[] = {55, 57, 59};
// The tables are read by position: a value's text sits at the value minus the first value that the
// matching name function passes to ChoiceName. An entry put in the middle shifts the names of all
// the values after it.
constexpr int32_t kLockTypeTexts[] = {61, 62, 63};
constexpr int32_t kPileSeriesTexts[] = {64, 66};
constexpr int32_t kFillTypeTexts[] = {70, 72, 74, 76, 78};
// Unlike the tables above, this one starts at value 0, the value of UserStructureKind for a wall
// of tubes.
constexpr int32_t kComparisonKindTexts[] = {kTubeText, kHzAzText};

// The name of the value `value` of choices valued from `first` on; its number for another.
template <std::size_t N>
std::string ChoiceName(const int32_t (&texts)[N], int32_t first, int32_t value) {
  // For the comparison kinds (first 0, two texts) value 1 gives n = 1 and text 957, while value 2
  // gives n = 2, which is past the table, and comes back as "2". An unknown value thus still shows
  // something the user can recognise.
  const int32_t n = value - first;
  return n >= 0 && static_cast<std::size_t>(n) < N ? UIText(texts[n]) : std::to_string(value);
}

// The tool tip of a hint ("tip|status line"), or a caption.
std::string Tip(int32_t text) {
  const std::string hint = UIText(text);
  // Without a '|' the search gives npos and substr keeps the whole text, so plain captions can be
  // passed here as well as hints.
  return hint.substr(0, hint.find('|'));
}
std::string LevelWord(int32_t level) {
  // Every level but 2 reads as the upper wall, also the default 0 of DesignFieldName, so a field
  // without levels must not be named through here.
  return UIText(level == 2 ? kLowerWallText : kUpperWallText);
}
// A hint whose tip names the level ("..., %s").
std::string TipOfLevel(int32_t text, int32_t level) {
  const std::string word = LevelWord(level);
  // The level word goes into the tip's "%s" where there is one, otherwise after a comma. Either
  // way the two levels get different names, which AddChangedInputs needs to keep them apart.
  return Tip(text).find("%s") == std::string::npos ? Tip(text) + ", " + word
                                                   : FormatMessageText(Tip(text), {word});
}
// The comparison structure shares some tips with the wall itself (273, 275 and 279, for instance).
// This prefix keeps the names apart, so that a comparison value is not matched with the wall's
// own.
std::string OfComparison(const std::string& field) {
  return UIText(kComparisonText) + ": " + field;
}


// What tells a product or grade from another: its file id, else its name.
std::string ProductKey(double fileId, const std::string& name) {
  // The prefixes "id:" and "name:" keep a name that looks like a stamp from equalling a real file
  // id. With an id set, the name plays no part, so a renamed product still has the same key;
  // without one, blanks around the name are ignored.
  const std::string stamp = FileIdIsSet(fileId) ? FileIdToStampText(fileId) : std::string();
  return stamp.empty() ? "name:" + TrimText(name) : "id:" + stamp;
}

// Collects the entries of DesignInputTexts in the order of the calls. Each helper makes both the
// text to show and the key to compare from one value, so the two cannot drift apart.
class TInputTexts {
 public:
  // The key is the text as shown, so a difference smaller than the field's decimals is no change:
  // with two decimals 1.001 and 1.004 both read 1.00 and count as equal.
  void Number(TDesignField field, int32_t level, const TInputLimits& input, double value) {
    const std::string text = FieldText(input, value);
    Add(DesignFieldName(field, level), text, text);
  }
  void Integer(TDesignField field, int32_t level, int32_t value) {
    Add(DesignFieldName(field, level), std::to_string(value), std::to_string(value));
  }
  // The key is "1" or "0" and not the translated word, so it does not depend on the interface
  // texts.
  void Flag(TDesignField field, int32_t level, bool value) {
    Add(DesignFieldName(field, level), YesNoName(value), value ? "1" : "0");
  }
  void Steel(TDesignField field, int32_t level, const TTerasRec& steel) {
    Add(DesignFieldName(field, level), ShownName(steel.TerLujTxt),
        ProductKey(steel.FileId, steel.TerLujTxt));
  }
  void Add(std::string field, std::string text, std::string key) {
    FTexts.push_back({std::move(field), std::move(text), std::move(key)});
  }
  // Moves the entries out, so it is called once, when the collector is finished with.
  std::vector<TDesignInputText> Take() { return std::move(FTexts); }

 private:
  std::vector<TDesignInputText> FTexts;
};

}  // namespace

// canBeFound and changed stay false: the entry tells of a value swapped for another, not of a
// search in the user lists.
TCustomValueInfo ReplacedValue(const std::string& Field, const std::string& FileText,
                               const std::string& Used) {
  TCustomValueInfo info;
  info.valueType = Field;
  info.name = FileText;
  info.replaced = true;
  info.used = Used;
  return info;
}

bool ChangesTheDesign(const TCustomValueInfoList& list) {
  // A custom product that was merely not found does not count, since neither flag is set for it.
  // An empty list gives false.
  return std::any_of(list.begin(), list.end(),
                     [](const TCustomValueInfo& info) { return info.changed || info.replaced; });
}

std::string FieldText(const TInputLimits& Input, double Value) {
  return FloatToFixedText(Input.Decimals, Value);
}

// The names are more than labels: AddChangedInputs pairs the entries of two lists by them, so
// fields listed together need different names. For a unit price, Level carries the kind of price
// instead of a wall level. The switch has no default, and a value outside the enumeration falls
// through to the empty name at the end.
std::string DesignFieldName(TDesignField Field, int32_t Level, int32_t Owner) {
  switch (Field) {
    case TDesignField::DesignCode:
      return UIText(kNationalAnnexText);
    case TDesignField::CodeOption:
      return Tip(kCodeOptionText);
    case TDesignField::PlasticMode:
      return UIText(kPlasticDesignText) + " / " + UIText(kElasticDesignText);
    case TDesignField::BucklingMode:
      return UIText(kBucklingText);
    case TDesignField::TargetDate:
      return UIText(137);
    case TDesignField::GammaM0:
      return Tip(122);
    case TDesignField::GammaM1:
      return Tip(123);
    case TDesignField::GammaC:
      return Tip(127);
    case TDesignField::GammaS:
      return Tip(125);
    case TDesignField::WallType:
      return Tip(141);
    case TDesignField::LockType:
      return Tip(142);
    case TDesignField::PileSeries:
      return UIText(143);
    case TDesignField::FillType:
      return UIText(144);
    case TDesignField::Pile:
      return TipOfLevel(269, Level);
    case TDesignField::PileSteel:
      return TipOfLevel(270, Level);
    case TDesignField::CustomDiameter:
      return Tip(981);
    case TDesignField::CustomWall:
      return TipOfLevel(982, Level);
    case TDesignField::SheetMaker:
      return Tip(273);
    case TDesignField::SheetPile:
      return Tip(275);
    case TDesignField::SheetSteel:
      return UIText(271) + ": " + UIText(276);
    case TDesignField::SheetAngle:
      return Tip(279);
    case TDesignField::Tube:
      return Tip(296);
    case TDesignField::TubeSteel:
      return Tip(298);
    case TDesignField::Concrete:
      return UIText(281);
    case TDesignField::CreepFactor:
      return UIText(283);
    case TDesignField::DeadFactor:
      return UIText(308);
    case TDesignField::BarSteel:
      return Tip(287);
    case TDesignField::BarCount:
      return Tip(289);
    case TDesignField::BarBundle:
      return Tip(329);
    case TDesignField::BarSize:
      return Tip(290);
    case TDesignField::ConcreteCover:
      return UIText(292);
    case TDesignField::InsideCorrosion:
      return TipOfLevel(301, Level);
    case TDesignField::AirCorrosion:
      return TipOfLevel(304, Level);
    case TDesignField::SoilCorrosion:
      return TipOfLevel(306, Level);
    case TDesignField::ComparisonKind:
      return OfComparison(UIText(955));
    case TDesignField::ComparisonHzAzSystem:
      return OfComparison(UIText(957) + " " + UIText(966));
    case TDesignField::ComparisonHzAzGrade:
      return OfComparison(UIText(957) + " " + UIText(964));
    case TDesignField::ComparisonDiameter:
      return OfComparison(Tip(312));
    case TDesignField::ComparisonWall:
      return OfComparison(Tip(314));
    case TDesignField::ComparisonSteel:
      return OfComparison(UIText(315));
    case TDesignField::ComparisonMaker:
      return OfComparison(Tip(273));
    case TDesignField::ComparisonSheetPile:
      return OfComparison(Tip(275));
    case TDesignField::ComparisonAngle:
      return OfComparison(Tip(279));
    case TDesignField::WallLength:
      return Tip(392);
    case TDesignField::PileLength:
      return TipOfLevel(396, Level);
    case TDesignField::SheetLength:
      return Tip(398);
    case TDesignField::LockLength:
      return Tip(400);
    case TDesignField::PileCoatMode:
      return UIText(425);
    case TDesignField::PileCoatLength:
      return UIText(427);
    case TDesignField::SheetCoatMode:
      return UIText(429);
    case TDesignField::SheetCoatLength:
      return UIText(431);
    case TDesignField::UnitPrice:
      // Each kind of price has its own tip, two text numbers apart: kind 1 takes text 177, kind 2
      // text 179. The owner's word is then put into the tip; owner 1 has a fixed word, any other
      // owner interface text 33.
      return FormatMessageText(Tip(175 + 2 * Level), {Owner == 1 ? "Tavo" : UIText(kOriginalText)});
    case TDesignField::ShearLoad:
      // The symbols of the load effects are written the same in every interface language; only the
      // level word is translated.
      return "VEd, " + LevelWord(Level);
    case TDesignField::AxialLoad:
      return "NEd, " + LevelWord(Level);
    case TDesignField::Moment:
      return "MEd, " + LevelWord(Level);
    case TDesignField::GiveAxialLoad:
      return UIText(1017) + ", " + LevelWord(Level);
    case TDesignField::GiveMoment:
      return UIText(1018) + ", " + LevelWord(Level);
  }
  return {};
}

std::string ShownName(const std::string& Name) {
  // Blanks are trimmed only for the test; a name that has other characters is returned as it
  // stands, with its blanks.
  return TrimText(Name).empty() ? "-" : Name;
}

std::string DesignCodeName(const TNormi& Code) {
  // A negative text number means that the menu has no name for the code, and its number is shown
  // instead.
  const int32_t text = DesignCodeNameText(Code[1]);
  return text >= 0 ? UIText(text) : std::to_string(Code[1]);
}

std::string PlasticModeName(int32_t Mode) {
  // Only 2 reads as elastic; any other mode, also one outside 1 and 2, reads as plastic. The raw
  // number is kept in the key of DesignInputTexts, so such a mode still differs from 1 there.
  return Mode == 2 ? UIText(kElasticDesignText) : UIText(kPlasticDesignText);
}

std::string WallTypeName(int32_t WallType) {
  return ChoiceName(kWallTypeTexts, WallTypeZavezErod, WallType);
}

std::string LockTypeName(int32_t LockType) {
  return ChoiceName(kLockTypeTexts, LockTypeE21, LockType);
}

std::string PileSeriesName(int32_t Series) {
  return ChoiceName(kPileSeriesTexts, PileSeriesVX, Series);
}

std::string FillTypeName(int32_t FillType) {
  return ChoiceName(kFillTypeTexts, FillNone, FillType);
}

std::string ComparisonKindName(int32_t Kind) {
  return ChoiceName(kComparisonKindTexts, 0, Kind);
}

std::string YesNoName(bool Value) {
  return UIText(Value ? kYesText : kNoText);
}

std::string BucklingModeName(int32_t Mode) {
  // Only mode 1 is "yes"; every other number reads as "no".
  return YesNoName(Mode == 1);
}

// Takes a picture of the global design model at the moment of the call. To find what the window
// changed, one list is made before its pages take the design and one after, and AddChangedInputs
// compares them. Which fields are listed depends on the wall, fill and code in the model at that
// moment, so the two lists may differ in length.
std::vector<TDesignInputText> DesignInputTexts() {
  const TDesignModel& m = DesignModel;
  TInputTexts t;
  // The ribbon: the code with its status and option, the design mode and the buckling check.
  t.Add(DesignFieldName(TDesignField::DesignCode), DesignCodeName(m.DesignCode),
        std::to_string(m.DesignCode[1]) + "/" + std::to_string(m.DesignCode[3]));
  // The option is shown as its bare number, for there is no name function for it here.
  t.Integer(TDesignField::CodeOption, 0, m.DesignOptions);
  t.Add(DesignFieldName(TDesignField::PlasticMode), PlasticModeName(m.PlasticMode),
        std::to_string(m.PlasticMode));
  t.Add(DesignFieldName(TDesignField::BucklingMode), BucklingModeName(m.BucklingMode),
        std::to_string(m.BucklingMode));
  const TPartialFactorSet& f = m.PartialFactorSet;
  // The wall, its lock, the pile series and the fill as the ribbon names them.
  t.Add(DesignFieldName(TDesignField::WallType), WallTypeName(m.WallType),
        std::to_string(m.WallType));
  t.Add(DesignFieldName(TDesignField::LockType), LockTypeName(m.LockType),
        std::to_string(m.LockType));
  t.Add(DesignFieldName(TDesignField::PileSeries), PileSeriesName(m.PileSeries),
        std::to_string(m.PileSeries));
  t.Add(DesignFieldName(TDesignField::FillType), FillTypeName(m.FillType),
        std::to_string(m.FillType));
  t.Number(TDesignField::GammaM0, 0, GammaM0Input, f.GammaM0);
  t.Number(TDesignField::GammaM1, 0, GammaM1Input, f.GammaM1);
  t.Number(TDesignField::GammaC, 0, GammaCInput, f.GammaC);
  t.Number(TDesignField::GammaS, 0, GammaSInput, f.GammaS);

  // The piles as products: a custom size replaces the record but keeps the product chosen.
  for (int32_t level = 1; level <= 2; ++level) {
    // The name comes from the chosen product when there is one, so a custom size does not look
    // like another pile; the size is compared in fields of its own below. With no product chosen
    // the model's record gives the name, and the key is then that name alone, without the record's
    // file id.
    const TPileClass* pile = m.SelectedPile[level];
    const TPileRec& rec = pile != nullptr ? pile->PileRec() : m.PileRecs[level];
    t.Add(DesignFieldName(TDesignField::Pile, level), ShownName(rec.PileName),
          pile != nullptr ? ProductKey(rec.FileId, rec.PileName) : "name:" + rec.PileName);
    // The slots of SteelRecs used in this function are 1 and 2 for the piles by level, 3 for the
    // comparison structure, 5 for the sheet piles and 6 for the inner tube.
    t.Steel(TDesignField::PileSteel, level, m.SteelRecs[level]);
  }
  if (UsesCustomPileSize(m.DesignCode, m.WallType)) {
    // One diameter serves both levels, while each level has its own wall thickness. The thickness
    // therefore sits one slot beyond its level: level 1 in slot 2, level 2 in slot 3.
    t.Number(TDesignField::CustomDiameter, 0, CustomDiameterInput, m.CustomPileSize[1]);
    t.Number(TDesignField::CustomWall, 1, CustomWallInput, m.CustomPileSize[2]);
    t.Number(TDesignField::CustomWall, 2, CustomWallInput, m.CustomPileSize[3]);
  }

  // Both conditions are used again further down for the comparison structure, so its sheet pile
  // and angle are listed under the same terms as the wall's.
  const bool sheets = DesignUsesSheetPiles();
  const bool zigZag = m.WallType == WallTypeZigZagWall;
  if (sheets) {
    t.Add(DesignFieldName(TDesignField::SheetMaker), ShownName(m.SheetPileMakers[1].Name),
          std::to_string(m.SheetPileMakers[1].Id));
    const TSheetPileRec& sheet = m.SheetPileRecs[1];
    t.Add(DesignFieldName(TDesignField::SheetPile), ShownName(sheet.PileName),
          ProductKey(sheet.FileId, sheet.PileName));
    t.Steel(TDesignField::SheetSteel, 0, m.SteelRecs[5]);
  }
  if (zigZag) t.Number(TDesignField::SheetAngle, 0, SheetAngleInput, m.SheetAngle[1]);

  if (DesignUsesInnerTube()) {
    // A file id above zero stands for a chosen tube. The key "none" cannot equal an "id:" or
    // "name:" key, so choosing or dropping the tube always shows as a change.
    const bool tube = m.TubeRec.FileId > 0;
    t.Add(DesignFieldName(TDesignField::Tube),
          tube ? ShownName(m.TubeRec.PileName) : UIText(kNoInnerTubeText),
          tube ? ProductKey(m.TubeRec.FileId, m.TubeRec.PileName) : "none");
    // Without a tube its steel is left out. When a tube appears or goes between two lists, only
    // the tube is reported, as the steel then has no counterpart.
    if (tube) t.Steel(TDesignField::TubeSteel, 0, m.SteelRecs[6]);
  }
  if (DesignUsesConcrete()) {
    t.Add(DesignFieldName(TDesignField::Concrete), ShownName(m.ConcreteRec.BetLujTxt),
          ProductKey(m.ConcreteRec.FileId, m.ConcreteRec.BetLujTxt));
    t.Number(TDesignField::CreepFactor, 0, CreepFactorInput, m.CreepFactor);
  }
  t.Number(TDesignField::DeadFactor, 0, DeadFactorInput, m.DeadFactor);
  if (DesignUsesBars()) {
    t.Steel(TDesignField::BarSteel, 0, m.BarSteelRec);
    t.Integer(TDesignField::BarCount, 0, m.BarCount);
    t.Integer(TDesignField::BarBundle, 0, m.BarBundle);
    t.Add(DesignFieldName(TDesignField::BarSize), ShownName(m.BarSizeRec.TerKokoTxt),
          ProductKey(m.BarSizeRec.FileId, m.BarSizeRec.TerKokoTxt));
    t.Number(TDesignField::ConcreteCover, 0, ConcreteCoverInput, m.ConcreteCover);
  }

  const TCorrosionAllowances& c = m.CorrosionAllowances;
  for (int32_t level = 1; level <= 2; ++level) {
    // Of the inside allowances of a level only element 2 is listed; a change in another element
    // does not show in the notice.
    t.Number(TDesignField::InsideCorrosion, level, InsideCorrosionInput, c.Inside[level][2]);
    t.Number(TDesignField::AirCorrosion, level, AirCorrosionInput, c.Air[level]);
    t.Number(TDesignField::SoilCorrosion, level, SoilCorrosionInput, c.Soil[level]);
  }

  // Any kind other than 1 is treated as tubes, in the name and in the key alike.
  const bool hzAz = m.UserStructureKind == 1;
  t.Add(DesignFieldName(TDesignField::ComparisonKind), ComparisonKindName(hzAz ? 1 : 0),
        hzAz ? "1" : "0");
  // The system and the grade have no file id here; their whole text is the key, so even a blank
  // more or less counts as a change.
  if (hzAz) {
    t.Add(DesignFieldName(TDesignField::ComparisonHzAzSystem), ShownName(m.HzAzWallKey),
          m.HzAzWallKey);
    t.Add(DesignFieldName(TDesignField::ComparisonHzAzGrade), ShownName(m.HzAzSteelGrade),
          m.HzAzSteelGrade);
  }
  // The comparison tube is listed by its dimensions, not as a product, and whichever kind of
  // comparison is chosen.
  t.Number(TDesignField::ComparisonDiameter, 0, ComparisonDiameterInput, m.PileRecs[3].Diameter);
  t.Number(TDesignField::ComparisonWall, 0, ComparisonWallInput, m.PileRecs[3].Wall);
  t.Steel(TDesignField::ComparisonSteel, 0, m.SteelRecs[3]);
  if (sheets) {
    t.Add(DesignFieldName(TDesignField::ComparisonMaker), ShownName(m.SheetPileMakers[2].Name),
          std::to_string(m.SheetPileMakers[2].Id));
    const TSheetPileRec& sheet = m.SheetPileRecs[2];
    t.Add(DesignFieldName(TDesignField::ComparisonSheetPile), ShownName(sheet.PileName),
          ProductKey(sheet.FileId, sheet.PileName));
  }
  if (zigZag) t.Number(TDesignField::ComparisonAngle, 0, SheetAngleInput, m.SheetAngle[2]);

  const TWallMassInputs& w = m.WallMassInputs;
  // The lengths and coatings are listed for every design, also the sheet ones when the wall has no
  // sheet piles.
  t.Number(TDesignField::WallLength, 0, WallLengthInput, w.WallLength);
  t.Number(TDesignField::PileLength, 1, PileLengthInput, w.PileLength1);
  t.Number(TDesignField::PileLength, 2, PileLengthInput, w.PileLength2);
  t.Number(TDesignField::SheetLength, 0, SheetLengthInput, w.SheetLength);
  t.Number(TDesignField::LockLength, 0, LockLengthInput, w.LockLength);
  t.Integer(TDesignField::PileCoatMode, 0, w.PileCoatMode);
  t.Number(TDesignField::PileCoatLength, 0, CoatLengthInput, w.PileCoatLength);
  t.Integer(TDesignField::SheetCoatMode, 0, w.SheetCoatMode);
  t.Number(TDesignField::SheetCoatLength, 0, CoatLengthInput, w.SheetCoatLength);
  // The loop relies on the kinds being consecutive numbers from the first constant to the last; a
  // kind numbered outside them would be missing from the notice. The kind goes to DesignFieldName
  // in the place of the level.
  for (int32_t kind = UnitPricePileMaterial; kind <= UnitPriceSheetCoating; ++kind)
    for (int32_t owner = 1; owner <= 2; ++owner) {
      const std::string text = FieldText(UnitPriceInput(kind), m.UnitPriceSet[kind][owner]);
      t.Add(DesignFieldName(TDesignField::UnitPrice, kind, owner), text, text);
    }

  for (int32_t level = 1; level <= 2; ++level) {
    const TLevelLoad& load = m.LevelLoads[level];
    // The axial load and the moment are listed even when their flags are off, so a flag and its
    // number are reported independently of each other.
    t.Number(TDesignField::ShearLoad, level, ShearLoadInput, load.V);
    t.Flag(TDesignField::GiveAxialLoad, level, load.ShowN);
    t.Number(TDesignField::AxialLoad, level, AxialLoadInput, load.N);
    t.Flag(TDesignField::GiveMoment, level, load.ShowM);
    t.Number(TDesignField::Moment, level, MomentLoadInput, load.M);
  }
  return t.Take();
}

// New entries go after those already in the list, in the order of `after`. Both lists must be made
// in the same interface language: the field names are interface texts, and in another language
// they would not match, so the changes would go unnoticed.
bool AddChangedInputs(const std::vector<TDesignInputText>& before,
                      const std::vector<TDesignInputText>& after, TCustomValueInfoList& list) {
  bool added = false;
  for (const TDesignInputText& now : after) {
    const auto was = std::find_if(before.begin(), before.end(),
                                  [&](const TDesignInputText& b) { return b.Field == now.Field; });
    // A field that `before` lacks is skipped, as there is no earlier value to tell of; one that
    // only `before` has is never looked at. The keys decide, not the texts: a product with the
    // same file id under a new name adds nothing, while two products that share a name but not an
    // id do.
    if (was == before.end() || was->Key == now.Key) continue;
    list.push_back(ReplacedValue(now.Field, was->Text, now.Text));
    added = true;
  }
  // Tells of this call only: a list that already held entries still gives false when nothing was
  // added.
  return added;
}

}  // namespace korvalinjari

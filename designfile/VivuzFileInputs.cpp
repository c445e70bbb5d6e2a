// The inputs of a design as the notice of an opened design file tells of them: the names of
// their fields, as the window names them, and their values, as the fields show them. The reader
// lists what it takes in place of a value of the file; the window lists what its pages took in
// place of a value of the design as it was read.
#include <algorithm>

#include "BinData.h"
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

// The tool tip of a hint ("tip|status line"), or a caption.
std::string Tip(int32_t text) {
  const std::string hint = UIText(text);
  return hint.substr(0, hint.find('|'));
}
std::string LevelWord(int32_t level) {
  return UIText(level == 2 ? kLowerWallText : kUpperWallText);
}
// A hint whose tip names the level ("..., %s").
std::string TipOfLevel(int32_t text, int32_t level) {
  const std::string word = LevelWord(level);
  return Tip(text).find("%s") == std::string::npos ? Tip(text) + ", " + word
                                                   : FormatMessageText(Tip(text), {word});
}
std::string OfComparison(const std::string& field) {
  return UIText(kComparisonText) + ": " + field;
}

std::string YesNo(bool value) {
  return UIText(value ? kYesText : kNoText);
}

// What tells a product or grade from another: its file id, else its name.
std::string ProductKey(double fileId, const std::string& name) {
  const std::string stamp = FileIdIsSet(fileId) ? FileIdToStampText(fileId) : std::string();
  return stamp.empty() ? "name:" + TrimText(name) : "id:" + stamp;
}
std::string ShownName(const std::string& name) {
  return TrimText(name).empty() ? "-" : name;
}

class TInputTexts {
 public:
  void Number(TDesignField field, int32_t level, const TInputLimits& input, double value) {
    const std::string text = FieldText(input, value);
    Add(DesignFieldName(field, level), text, text);
  }
  void Integer(TDesignField field, int32_t level, int32_t value) {
    Add(DesignFieldName(field, level), std::to_string(value), std::to_string(value));
  }
  void Flag(TDesignField field, int32_t level, bool value) {
    Add(DesignFieldName(field, level), YesNo(value), value ? "1" : "0");
  }
  void Steel(TDesignField field, int32_t level, const TTerasRec& steel) {
    Add(DesignFieldName(field, level), ShownName(steel.TerLujTxt),
        ProductKey(steel.FileId, steel.TerLujTxt));
  }
  void Add(std::string field, std::string text, std::string key) {
    FTexts.push_back({std::move(field), std::move(text), std::move(key)});
  }
  std::vector<TDesignInputText> Take() { return std::move(FTexts); }

 private:
  std::vector<TDesignInputText> FTexts;
};

bool WallHasSheetPiles(int32_t wallType) {
  return wallType == WallTypeZavezErod || wallType == WallTypeZigZagWall;
}

}  // namespace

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
  return std::any_of(list.begin(), list.end(),
                     [](const TCustomValueInfo& info) { return info.changed || info.replaced; });
}

std::string FieldText(const TInputLimits& Input, double Value) {
  return FloatToFixedText(Input.Decimals, Value);
}

std::string DesignFieldName(TDesignField Field, int32_t Level, int32_t Owner) {
  switch (Field) {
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
      return FormatMessageText(Tip(175 + 2 * Level), {Owner == 1 ? "Tavo" : UIText(kOriginalText)});
    case TDesignField::ShearLoad:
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

std::vector<TDesignInputText> DesignInputTexts() {
  const TDesignModel& m = DesignModel;
  TInputTexts t;
  const TPartialFactorSet& f = m.PartialFactorSet;
  t.Number(TDesignField::GammaM0, 0, GammaM0Input, f.GammaM0);
  t.Number(TDesignField::GammaM1, 0, GammaM1Input, f.GammaM1);
  t.Number(TDesignField::GammaC, 0, GammaCInput, f.GammaC);
  t.Number(TDesignField::GammaS, 0, GammaSInput, f.GammaS);

  // The piles as products: a custom size replaces the record but keeps the product chosen.
  for (int32_t level = 1; level <= 2; ++level) {
    const TPileClass* pile = m.SelectedPile[level];
    const TPileRec& rec = pile != nullptr ? pile->PileRec() : m.PileRecs[level];
    t.Add(DesignFieldName(TDesignField::Pile, level), ShownName(rec.PileName),
          pile != nullptr ? ProductKey(rec.FileId, rec.PileName) : "name:" + rec.PileName);
    t.Steel(TDesignField::PileSteel, level, m.SteelRecs[level]);
  }
  if (UsesCustomPileSize(m.DesignCode, m.WallType)) {
    t.Number(TDesignField::CustomDiameter, 0, CustomDiameterInput, m.CustomPileSize[1]);
    t.Number(TDesignField::CustomWall, 1, CustomWallInput, m.CustomPileSize[2]);
    t.Number(TDesignField::CustomWall, 2, CustomWallInput, m.CustomPileSize[3]);
  }

  const bool sheets = WallHasSheetPiles(m.WallType);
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

  if (m.FillType == FillConcreteBarsTube) {
    const bool tube = m.TubeRec.FileId > 0;
    t.Add(DesignFieldName(TDesignField::Tube),
          tube ? ShownName(m.TubeRec.PileName) : UIText(kNoInnerTubeText),
          tube ? ProductKey(m.TubeRec.FileId, m.TubeRec.PileName) : "none");
    if (tube) t.Steel(TDesignField::TubeSteel, 0, m.SteelRecs[6]);
  }
  if (m.FillType != FillNone) {
    t.Add(DesignFieldName(TDesignField::Concrete), ShownName(m.ConcreteRec.BetLujTxt),
          ProductKey(m.ConcreteRec.FileId, m.ConcreteRec.BetLujTxt));
    t.Number(TDesignField::CreepFactor, 0, CreepFactorInput, m.CreepFactor);
  }
  t.Number(TDesignField::DeadFactor, 0, DeadFactorInput, m.DeadFactor);
  if (m.FillType == FillConcreteBars) {
    t.Steel(TDesignField::BarSteel, 0, m.BarSteelRec);
    t.Integer(TDesignField::BarCount, 0, m.BarCount);
    t.Integer(TDesignField::BarBundle, 0, m.BarBundle);
    t.Add(DesignFieldName(TDesignField::BarSize), ShownName(m.BarSizeRec.TerKokoTxt),
          ProductKey(m.BarSizeRec.FileId, m.BarSizeRec.TerKokoTxt));
    t.Number(TDesignField::ConcreteCover, 0, ConcreteCoverInput, m.ConcreteCover);
  }

  const TCorrosionAllowances& c = m.CorrosionAllowances;
  for (int32_t level = 1; level <= 2; ++level) {
    t.Number(TDesignField::InsideCorrosion, level, InsideCorrosionInput, c.Inside[level][2]);
    t.Number(TDesignField::AirCorrosion, level, AirCorrosionInput, c.Air[level]);
    t.Number(TDesignField::SoilCorrosion, level, SoilCorrosionInput, c.Soil[level]);
  }

  const bool hzAz = m.UserStructureKind == 1;
  t.Add(DesignFieldName(TDesignField::ComparisonKind), UIText(hzAz ? kHzAzText : kTubeText),
        hzAz ? "1" : "0");
  if (hzAz) {
    t.Add(DesignFieldName(TDesignField::ComparisonHzAzSystem), ShownName(m.HzAzWallKey),
          m.HzAzWallKey);
    t.Add(DesignFieldName(TDesignField::ComparisonHzAzGrade), ShownName(m.HzAzSteelGrade),
          m.HzAzSteelGrade);
  }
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
  t.Number(TDesignField::WallLength, 0, WallLengthInput, w.WallLength);
  t.Number(TDesignField::PileLength, 1, PileLengthInput, w.PileLength1);
  t.Number(TDesignField::PileLength, 2, PileLengthInput, w.PileLength2);
  t.Number(TDesignField::SheetLength, 0, SheetLengthInput, w.SheetLength);
  t.Number(TDesignField::LockLength, 0, LockLengthInput, w.LockLength);
  t.Integer(TDesignField::PileCoatMode, 0, w.PileCoatMode);
  t.Number(TDesignField::PileCoatLength, 0, CoatLengthInput, w.PileCoatLength);
  t.Integer(TDesignField::SheetCoatMode, 0, w.SheetCoatMode);
  t.Number(TDesignField::SheetCoatLength, 0, CoatLengthInput, w.SheetCoatLength);
  for (int32_t kind = UnitPricePileMaterial; kind <= UnitPriceSheetCoating; ++kind)
    for (int32_t owner = 1; owner <= 2; ++owner) {
      const std::string text = FieldText(UnitPriceInput(kind), m.UnitPriceSet[kind][owner]);
      t.Add(DesignFieldName(TDesignField::UnitPrice, kind, owner), text, text);
    }

  for (int32_t level = 1; level <= 2; ++level) {
    const TLevelLoad& load = m.LevelLoads[level];
    t.Number(TDesignField::ShearLoad, level, ShearLoadInput, load.V);
    t.Flag(TDesignField::GiveAxialLoad, level, load.ShowN);
    t.Number(TDesignField::AxialLoad, level, AxialLoadInput, load.N);
    t.Flag(TDesignField::GiveMoment, level, load.ShowM);
    t.Number(TDesignField::Moment, level, MomentLoadInput, load.M);
  }
  return t.Take();
}

bool AddChangedInputs(const std::vector<TDesignInputText>& before,
                      const std::vector<TDesignInputText>& after, TCustomValueInfoList& list) {
  bool added = false;
  for (const TDesignInputText& now : after) {
    const auto was = std::find_if(before.begin(), before.end(),
                                  [&](const TDesignInputText& b) { return b.Field == now.Field; });
    if (was == before.end() || was->Key == now.Key) continue;
    list.push_back(ReplacedValue(now.Field, was->Text, now.Text));
    added = true;
  }
  return added;
}

}  // namespace korvalinjari

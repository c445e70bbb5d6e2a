/*
 * Holds the program's single design model and the small rules that other code asks of it. Static
 * initialisation and ClearDesignModel both build the model through InitialModel, so a cleared
 * model equals a freshly started one. Most functions take no model argument and read or write the
 * global DesignModel, so their answers follow its present codes, wall type, fill type and records.
 * One table, PriceKeys, ties each price kind to its INI keys and field limits, and the price
 * functions for defaults, reading, writing and limits all go through it.
 */
#include "VivuzMuut.h"

#include <cmath>
#include <utility>

#include "IniFile.h"
#include "KaytMuut.h"
#include "KnownFolders.h"

namespace korvalinjari {

namespace {

TDesignModel InitialModel() {
  TDesignModel m;
  m.DefaultUnitPriceSet = StandardUnitPriceSet();
  return m;
}

// The INI keys of the prices of each kind and their field limits.
struct TPriceKey {
  const char* Maker;
  const char* User;
  TInputLimits Input;
};
// The rows stand in the order of the price kinds 1 to 5, because every user indexes the table with
// kind - 1. Reordering them would silently swap prices between kinds.
constexpr TPriceKey PriceKeys[5] = {
    {"TavoPileMaterial", "USERPileMaterial", {0, 9999, 0, 4, 1000}},
    {"TavoSheetMaterial", "USERSheetMaterial", {0, 9999, 0, 4, 1000}},
    {"TavoLockMaterial", "USERLockMaterial", {0, 999, 0, 3, 50}},
    {"TavoPileCoating", "USERPileCoating", {0, 999, 0, 3, 50}},
    {"TavoSheetCoating", "USERSheetCoating", {0, 999, 0, 3, 50}},
};

}  // namespace

TDesignModel DesignModel = InitialModel();

int32_t SteelCurveIndex(int32_t steel, int32_t level) {
  if (steel < 0 || steel > 1 || level < 1 || level > 2) RaiseRangeError();
  // The pile takes entries 1 and 2 and the inner tube 3 and 4; steel 1 at level 2 gives 2 * 1 + 2
  // = 4.
  return 2 * steel + level;
}

std::string DesignDialogFolder() {
  // A folder that is gone (a removed stick or network folder) would open the dialog in the
  // program's working folder, where Enter would save into the program's own files.
  for (const std::string& folder : {DesignModel.CurrentFolder, WorkDir})
    if (!folder.empty() && DirectoryExists(folder)) return folder;
  return HomeFolder();
}

std::string DesignFolder() {
  const TDesignModel& m = DesignModel;
  if (!m.CurrentFileName.empty() && m.CurrentFileName != "-") {
    const std::string folder = ExtractFilePath(m.CurrentFileName);
    if (DirectoryExists(folder)) return folder;
  }
  return DesignDialogFolder();
}

void ClearDesignModel() {
  // The assignment also destroys the object BarSteelFallback owns, so a bar record kept elsewhere
  // that points to it must not be used afterwards.
  DesignModel = InitialModel();
}

TWallMassInputs DefaultWallMassInputs() {
  return {WallLengthInput.Default,  PileLengthInput.Default, PileLengthInput.Default,
          SheetLengthInput.Default, LockLengthInput.Default, CoatModeDefault,
          CoatLengthInput.Default,  CoatModeDefault,         CoatLengthInput.Default};
}

const TInputLimits& UnitPriceInput(int32_t Kind) {
  if (Kind < UnitPricePileMaterial || Kind > UnitPriceSheetCoating) RaiseRangeError();
  return PriceKeys[Kind - 1].Input;
}

double TInputLimits::FieldLow() const {
  if (!LowOpen) return Low;
  double unit = 1;
  for (int32_t i = 0; i < Decimals; ++i)
    unit /= 10;
  // Repeated division by 10 leaves a binary error, so the sum is rounded to the field's decimals.
  // For GammaM0Input (Low 0 excluded, 2 decimals) the result is 0.01.
  return RoundToDecimals(Decimals, Low + unit);
}

std::optional<double> TInputLimits::Held(double value) const {
  if (!std::isfinite(value)) return std::nullopt;
  double shown = 0;
  if (!TryTextToFloat(FloatToFixedText(Decimals, value), shown)) return std::nullopt;
  // The range is tested on the rounded value, not the raw one: for GammaM0Input 0.004 becomes 0.00
  // and is refused, while 0.006 becomes 0.01 and is taken.
  if (shown < FieldLow() || shown > High) return std::nullopt;
  return shown;
}

bool IsInputChanged(const TInputLimits& Limits, double FieldValue, double ModelValue) {
  // With one decimal, a model value of 610.04 is shown as 610.0; reading 610.0 back counts as
  // unchanged, so the model keeps its hidden 0.04.
  return FieldValue != RoundToDecimals(Limits.Decimals, ModelValue);
}

TUnitPriceSet StandardUnitPriceSet() {
  TUnitPriceSet prices;
  for (int kind = 1; kind <= 5; ++kind)
    prices[kind][1] = prices[kind][2] = PriceKeys[kind - 1].Input.Default;
  return prices;
}

// Fills only the defaults; the current design's own UnitPriceSet is left as it is.
void ReadDefaultUnitPriceSet(const TIniFile& ini) {
  for (int kind = 1; kind <= 5; ++kind) {
    const TPriceKey& key = PriceKeys[kind - 1];
    const TInputLimits& in = key.Input;
    for (const auto& [index, name] : {std::pair{1, key.Maker}, std::pair{2, key.User}})
      DesignModel.DefaultUnitPriceSet[kind][index] =
          IniReadFloatWithin(ini, "UnitPrices", name, in.Decimals, in.Default, in.Low, in.High);
  }
}

bool WriteUnitPriceSet(TIniFile& ini, const TUnitPriceSet& prices) {
  bool written = true;
  for (int kind = 1; kind <= 5; ++kind) {
    const TPriceKey& key = PriceKeys[kind - 1];
    // The write stands left of && so that it still runs after an earlier one has failed.
    written = IniWriteFloat(ini, "UnitPrices", key.Maker, 0, prices[kind][1]) && written;
    written = IniWriteFloat(ini, "UnitPrices", key.User, 0, prices[kind][2]) && written;
  }
  return written;
}

void SetLevelMValue(int32_t Level, bool Show, double Value) {
  if (Level < 1 || Level > 2) return;
  // Only the load value is stored; the ShowM flag of the level is not touched here.
  DesignModel.LevelLoads[Level].M = HeldLoad(Show, Value);
}

void SetLevelNValue(int32_t Level, bool Show, double Value) {
  if (Level < 1 || Level > 2) return;
  DesignModel.LevelLoads[Level].N = HeldLoad(Show, Value);
}

bool IsNominalYieldCode() {
  const int32_t code = DesignModel.DesignCode[2];
  return code == 161 || code == 163 || code == 170 || code == 171;
}

double PileYieldStrength(int32_t Calc, int32_t Level) {
  // Calculation 1 gives entries 1 and 2, and calculation 2 with level 1 gives 3. Calculation 2
  // with level 2 gives 4, which SteelRecs has but PileRecs does not, so it ends in a range error.
  const int entry = CheckedAdd(CheckedMul(2, CheckedSub(Calc, 1)), Level);
  const TDesignModel& m = DesignModel;
  return YieldStrengthForThickness(m.SteelRecs[entry], IsNominalYieldCode(),
                                   m.PileRecs[entry].Wall);
}

double InnerTubeYieldStrength() {
  const TDesignModel& m = DesignModel;
  return YieldStrengthForThickness(m.SteelRecs[6], IsNominalYieldCode(), m.TubeRec.Wall);
}

bool HasInnerTube() {
  const TDesignModel& m = DesignModel;
  return m.FillType == FillConcreteBarsTube && m.TubeRec.FileId > 0;
}

bool HasConcreteFill() {
  const int32_t fill = DesignModel.FillType;
  return fill == FillConcrete || fill == FillConcreteBars || fill == FillConcreteBarsTube;
}

bool HasFill() {
  const int32_t fill = DesignModel.FillType;
  return fill >= FillFilled && fill <= FillConcreteBarsTube;
}

bool UsesCustomPileSize(const TNormi& Code, int32_t WallType) {
  // This rule reads the first number of the code, whereas IsNominalYieldCode reads the second, and
  // the two lists of codes differ.
  const int32_t code = Code[1];
  const bool productCode = code == 161 || code == 162 || code == 163;
  return !productCode && (WallType == WallTypeZavezErod || WallType == WallTypeZigZagWall);
}

bool WallHasSheetPiles(int32_t WallType) {
  return WallType == WallTypeZavezErod || WallType == WallTypeZigZagWall;
}

bool DesignUsesSheetPiles() {
  return WallHasSheetPiles(DesignModel.WallType);
}

// Goes by the fill type alone, so it is true even before a tube is chosen; HasInnerTube also asks
// for a file id.
bool DesignUsesInnerTube() {
  return DesignModel.FillType == FillConcreteBarsTube;
}

bool DesignUsesBars() {
  return DesignModel.FillType == FillConcreteBars;
}

bool DesignUsesConcrete() {
  // Unlike HasConcreteFill, this also counts FillFilled.
  return DesignModel.FillType != FillNone;
}

int32_t PileIdForWallType(int32_t WallType, int32_t Default) {
  switch (WallType) {
    case WallTypeZavezErod:
    case WallTypeVYPileWall:
      return 1;
    case WallTypeZigZagWall:
      return 3;
    default:
      return Default;
  }
}

double GetMaterialPartialFactor(int32_t Kind) {
  const TPartialFactorSet& f = DesignModel.PartialFactorSet;
  switch (Kind) {
    case MaterialKindConcrete:
      return f.GammaC;
    case MaterialKindBars:
      return f.GammaS;
    case MaterialKindSteel:
      return f.GammaM0;
    case MaterialKindBuckling:
      return f.GammaM1;
    default:
      return 1.0;
  }
}

void SetFillConcreteValues() {
  TDesignModel& m = DesignModel;
  // The result is a snapshot: after a change of the concrete, the design code or GammaC this has
  // to run again.
  SetBetoniLujuusRec(m.DesignCode, m.ConcreteRec, 1, GetMaterialPartialFactor(MaterialKindConcrete),
                     28, 1, m.FillConcreteValues);
}

void TubeRingIndex(const TPileRec& Pile, double X, double Y, int32_t& Index1, int32_t& Index2) {
  // The inner radius is split into 21 rings, hence 42 across the diameter. Diameter 440 and wall
  // 10 give a width of 10 mm; the point (30, 40) lies 50 mm out, which is 5 rings and index 16.
  const double width = (Pile.Diameter - 2 * Pile.Wall) / 42;
  // On the axis of a tube with zero width this is 0 / 0, a NaN; the negated comparison below
  // catches it as well as infinity, before the cast to an integer.
  const double rings = std::sqrt(X * X + Y * Y) / width;
  // A tube without inside room divides by zero; the ring number then fits no integer.
  if (!(std::fabs(rings) < 2147483648.0)) RaiseRangeError();
  Index1 = CheckedSub<int32_t>(21, static_cast<int32_t>(std::trunc(rings)));
  Index2 = Index1;
}

}  // namespace korvalinjari

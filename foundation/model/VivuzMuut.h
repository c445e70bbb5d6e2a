// foundation/model: the highest room of the foundation, on foundation/products and
// foundation/texts. The design model (VivuzMuut, with its product choices VivuzMuutProducts and
// its reset VivuzMuutReset), the product lists of the running program (ProductLists), the result
// lists (ResultLists), the report's rules on the model (ReportRules) and the start-up of the
// program without windows (HeadlessStartup). The calculation, the user interface and the design
// file stand on this room.
//
// The design model: the one current design of the running program, its inputs, the flags of
// its file, the working records of the calculation and the results of the last calculation,
// held in one global object, DesignModel. The design-file reader and the input frame write
// the inputs, the calculation writes the working records and the results, and the report, the
// result pages and the design-file writer read them. The model is never copied or saved as a
// whole.
//
// Index conventions of every array here: level 1 is the upper and 2 the lower part of the wall;
// face 1 the outside against air and 2 the outside against soil; calculation 1 the designed
// wall and 2 the user's comparison structure; pile id 1 the pile, 2 the second pile of a
// zig-zag unit, 3 the combined zig-zag curve. Arrays are indexed as these numbers, and an index
// outside its bounds raises ERangeError.
//
// Units: pile, bar and corrosion lengths in mm, angles in degrees, strengths in MPa; system
// widths and wall depth in m; forces per metre of wall in kN/m and moments in kNm/m.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Betoni.h"
#include "Checked.h"
#include "DateTime.h"
#include "FrHarTer.h"
#include "GraphicsTypes.h"
#include "MathPack.h"
#include "NormCons.h"
#include "PileDat.h"
#include "SheetPileDat.h"
#include "Teras.h"

namespace korvalinjari {

class TIniFile;

// Wall types.
inline constexpr int32_t WallTypeZavezErod = 1;
inline constexpr int32_t WallTypeVYPileWall = 2;
inline constexpr int32_t WallTypeZigZagWall = 3;
// Lock (connector) types.
inline constexpr int32_t LockTypeE21 = 1;
inline constexpr int32_t LockTypeE22 = 2;
inline constexpr int32_t LockTypeRMRF = 3;
// Pile series.
inline constexpr int32_t PileSeriesVX = 3;
inline constexpr int32_t PileSeriesVY = 4;
// Fill types: empty, filled, concrete fill, concrete with bars, concrete with bars and an
// inner tube.
inline constexpr int32_t FillNone = 0;
inline constexpr int32_t FillFilled = 1;
inline constexpr int32_t FillConcrete = 2;
inline constexpr int32_t FillConcreteBars = 3;
inline constexpr int32_t FillConcreteBarsTube = 4;

// Material kinds of GetMaterialPartialFactor.
inline constexpr int32_t MaterialKindConcrete = 1;
inline constexpr int32_t MaterialKindBars = 2;
inline constexpr int32_t MaterialKindSteel = 4;
inline constexpr int32_t MaterialKindBuckling = 6;

// Number of points of every design stress-strain curve.
inline constexpr int32_t DesignCurvePointCount = 430;

// The partial factors of a design.
struct TPartialFactorSet {
  double GammaM0 = 0;  // steel section
  double GammaM1 = 0;  // buckling of the wall
  double GammaC = 0;   // concrete
  double GammaS = 0;   // reinforcing bars
  double Fifth = 0;    // set by the code rules; no calculation reads it
  friend bool operator==(const TPartialFactorSet&, const TPartialFactorSet&) = default;
};

// The maker of a sheet pile: Id 1 ArcelorMittal, 2 Hoesch Z, 3 Hoesch U, 4 Vitkovice, 5 Zizhu,
// 6 Emirates Steel (the maker lists of the product lists).
struct TSheetPileFactory {
  std::string Name;
  int32_t Id = 0;
  friend bool operator==(const TSheetPileFactory&, const TSheetPileFactory&) = default;
};

// Corrosion allowances of both levels, mm.
struct TCorrosionAllowances {
  OneBased<double, 1, 2> Air;   // outside face against air, by level
  OneBased<double, 1, 2> Soil;  // outside face against soil, by level
  // [level][2] the entered inside allowance; [level][1] the one the current calculation
  // applies (0 or [level][2]).
  OneBased<OneBased<double, 1, 2>, 1, 2> Inside;
  friend bool operator==(const TCorrosionAllowances&, const TCorrosionAllowances&) = default;
};

// Unit prices: [kind][1] the maker's price, [kind][2] the user's.
inline constexpr int32_t UnitPricePileMaterial = 1;   // per tonne
inline constexpr int32_t UnitPriceSheetMaterial = 2;  // per tonne
inline constexpr int32_t UnitPriceLockMaterial = 3;   // per metre
inline constexpr int32_t UnitPricePileCoating = 4;    // per m²
inline constexpr int32_t UnitPriceSheetCoating = 5;   // per m²
using TUnitPriceSet = OneBased<OneBased<double, 1, 2>, 1, 5>;

// Coating modes of piles and sheet piles.
inline constexpr int32_t CoatModeNone = 0;
inline constexpr int32_t CoatModeOneSide = 1;
inline constexpr int32_t CoatModeBothSides = 2;

// Inputs of the quantities (lengths in m; coating modes 0 none, 1 one side, 2 both sides).
struct TWallMassInputs {
  double WallLength = 0;
  double PileLength1 = 0;
  double PileLength2 = 0;
  double SheetLength = 0;
  double LockLength = 0;
  int32_t PileCoatMode = 0;
  double PileCoatLength = 0;
  int32_t SheetCoatMode = 0;
  double SheetCoatLength = 0;
  friend bool operator==(const TWallMassInputs&, const TWallMassInputs&) = default;
};

// What an input field takes: its range (High included, Low included unless LowOpen), its
// decimals, its width in characters (the room it shows), and the value a new design gets. Every numeric input of
// the pile page, of the quantities page, of the main window's ribbon, of the section page and of
// the print margins has its entry below, and only there: the fields, the reset of a new design,
// the design-file reader and the settings' reader take their limits from it.
struct TInputLimits {
  double Low = 0;
  double High = 0;
  int32_t Decimals = 0;
  int32_t Width = 0;
  double Default = 0;
  bool LowOpen = false;
  constexpr bool Holds(double value) const {
    return (LowOpen ? value > Low : value >= Low) && value <= High;
  }
  // The least value a field with the input's decimals takes: Low, or one unit of the last
  // decimal above it when Low itself is excluded.
  double FieldLow() const;
  // The value as the input's field holds it: rounded to the field's decimals as the field shows
  // it; none when the field refuses it (no finite number, or, so rounded, below FieldLow or
  // above High). The design-file reader takes a value of the file by this rule.
  std::optional<double> Held(double value) const;
};

// The inputs of the pile page. The custom pile (mm): its diameter, and its wall at either level.
inline constexpr TInputLimits CustomDiameterInput{400, 1220, 1, 6, 400};
inline constexpr TInputLimits CustomWallInput{8, 23, 2, 6, 8};
// The angle of the sheet piles of a zig-zag wall, the designed one and the comparison
// structure (degrees).
inline constexpr TInputLimits SheetAngleInput{5, 50, 1, 4, 20};
// The creep factor and the share of the permanent load of the fill concrete.
inline constexpr TInputLimits CreepFactorInput{0, 10, 1, 4, 1.5};
inline constexpr TInputLimits DeadFactorInput{0, 1, 2, 4, 0.5};
// The concrete cover of the bars (mm); a cover below 25 mm is taken with a warning.
inline constexpr TInputLimits ConcreteCoverInput{10, 100, 0, 4, 40};
// The corrosion allowances of either level (mm): outside against air, against soil, inside.
inline constexpr TInputLimits AirCorrosionInput{0, 15, 1, 4, 2};
inline constexpr TInputLimits SoilCorrosionInput{0, 15, 1, 4, 1};
inline constexpr TInputLimits InsideCorrosionInput{0, 15, 1, 4, 1};
// The tube of the comparison structure (mm): its diameter and its wall.
inline constexpr TInputLimits ComparisonDiameterInput{100, 2000, 1, 6, 610};
inline constexpr TInputLimits ComparisonWallInput{2, 50, 1, 4, 14.2};

// The inputs of the quantities page (m).
inline constexpr TInputLimits WallLengthInput{10, 9999, 0, 4, 100};
inline constexpr TInputLimits PileLengthInput{0, 999, 0, 3, 5};  // either level
inline constexpr TInputLimits SheetLengthInput{0, 999, 0, 3, 10};
inline constexpr TInputLimits LockLengthInput{0, 999, 0, 3, 10};
inline constexpr TInputLimits CoatLengthInput{0, 999, 0, 3, 5};  // piles and sheet piles
inline constexpr int32_t CoatModeDefault = CoatModeOneSide;

// The inputs of the main window's ribbon. The partial factors γM0, γM1, γc, γs: a factor
// divides a strength, so 0 is refused.
inline constexpr TInputLimits GammaM0Input{0, 10, 2, 4, 1.0, true};
inline constexpr TInputLimits GammaM1Input{0, 10, 2, 4, 1.1, true};
inline constexpr TInputLimits GammaCInput{0, 10, 2, 4, 1.5, true};
inline constexpr TInputLimits GammaSInput{0, 10, 2, 4, 1.15, true};
// The design loads of either level: shear (kN/m), axial force (kN/m), moment (kNm/m). Each
// field takes a load beyond the largest resistance that a wall of the standard piles can give
// (the thickest piles of the largest diameter, filled, of the strongest grades), so that the
// check of the loads, not the field, tells the user that the wall does not carry it.
inline constexpr double LargestDesignLoad = 100000;
inline constexpr TInputLimits ShearLoadInput{0, LargestDesignLoad, 0, 14, 1.0};
inline constexpr TInputLimits AxialLoadInput{1, LargestDesignLoad, 0, 14, 1.0};
inline constexpr TInputLimits MomentLoadInput{-LargestDesignLoad, LargestDesignLoad, 0, 14, 1.0};
// The strains of the section's top and bottom edge that the section page computes the forces
// at (‰).
inline constexpr TInputLimits EdgeStrainInput{-9999, 9999, 5, 9, 0};
// The report's print margins (mm, whole), each with the value of a first start.
inline constexpr TInputLimits TopMarginInput{0, 50, 0, 3, 5};
inline constexpr TInputLimits BottomMarginInput{0, 50, 0, 3, 10};
inline constexpr TInputLimits LeftMarginInput{0, 50, 0, 3, 20};
inline constexpr TInputLimits RightMarginInput{0, 50, 0, 3, 10};
// The quantities inputs of a new design.
TWallMassInputs DefaultWallMassInputs();

// The unit price of a kind (UnitPricePileMaterial ... UnitPriceSheetCoating), the maker's and
// the user's alike: per tonne of piles and of sheet piles up to 9999, per metre of lock and per
// m² of coating up to 999, whole numbers. Another kind raises ERangeError.
const TInputLimits& UnitPriceInput(int32_t Kind);

// Whether a value read from a field changes the model's value: a field shows the model's value
// rounded to its decimals, and a field left as it was shown keeps the model's own value.
bool IsInputChanged(const TInputLimits& Limits, double FieldValue, double ModelValue);

// The design loads of one level and whether its moment and axial force are given; a value that
// is not given is held at 1.0 (HeldLoad).
struct TLevelLoad {
  double V = ShearLoadInput.Default;   // shear, kN/m
  double N = AxialLoadInput.Default;   // axial force, kN/m
  double M = MomentLoadInput.Default;  // moment, kNm/m
  bool ShowM = true;
  bool ShowN = true;
  friend bool operator==(const TLevelLoad&, const TLevelLoad&) = default;
};

// The value of a moment or axial force that is not given.
inline constexpr double NotGivenLoad = 1.0;
// A moment or axial force as the design takes it: the value given, else NotGivenLoad.
constexpr double HeldLoad(bool Given, double Value) {
  return Given ? Value : NotGivenLoad;
}

// One text annotation of a graph: the text at a world point of the graph, in a colour.
struct GraphInfoText {
  double X = 0;
  double Y = 0;
  std::string Description;
  TColor Color = clBlack;
};
using TDynamicGraphInfoText = std::vector<GraphInfoText>;

// A design stress-strain curve: (strain per mille, stress MPa) points.
using TConcretePictureArray = std::vector<Double2Point>;

// The section classes of one level's corroded tube: [1] the face against air, [2] against soil.
using TTubeClasses = OneBased<int32_t, 1, 2>;
// The resistances of a level that one of its carrying sections gives above the others: the axial
// resistance, the moment resistance of each face (1 against air, 2 against soil) and the shear
// resistance.
struct TGovernedValues {
  bool N = false;
  OneBased<bool, 1, 2> M{};
  bool V = false;
  bool Any() const { return N || M[1] || M[2] || V; }
};

template <typename T>
using TByLevel = OneBased<T, 1, 2>;
template <typename T>
using TByLevelFace = OneBased<OneBased<T, 1, 2>, 1, 2>;
template <typename T>
using TByCalc = OneBased<T, 1, 2>;

struct TDesignModel {
  // ---- File and run state ------------------------------------------------------------------
  std::string CurrentFileName;   // "-" for a design without a file
  std::string CurrentFileTitle;  // "NoNameVuv" for a new design
  // The folder of the design file last opened or saved, where the file dialogs start (empty
  // until then); a new design keeps it.
  std::string CurrentFolder;
  // The design's file as this program last read or wrote it: its name and a digest of its
  // bytes (both empty while the design has none). A save compares the file on disk with it to
  // learn whether another program has written the file since.
  std::string DiskFileName;
  std::string DiskFileDigest;
  // The texts of the design file's attributes that name products and grades of parts the design
  // does not use (the sheet piles of a wall without them, the inner tube of a fill without one,
  // the bars and concrete of a fill without them), as "Element/attribute" and text: while the
  // design does not use the part, the writer writes them back as the file held them. None for
  // a new design.
  std::vector<std::pair<std::string, std::string>> UnusedFileTexts;
  bool FileNamed = false;        // saving updates the design's own file
  bool ModelChanged = false;     // unsaved changes
  bool AccurateRun = false;      // an accurate calculation is running
  bool ResultsCurrent = false;   // the accurate results belong to the current inputs
  bool UseCustomPileDiameterAndWall = false;
  bool ShowValuInfoNotice = false;  // the bar-spacing notice is shown; True once lists exist
  int32_t SectionPageLevel = 0;     // 1, 2
  int32_t SectionPageFace = 0;      // 1, 2
  int32_t HelpContextId = 0;        // help context of what the main window shows

  // ---- Design code and factors -------------------------------------------------------------
  TNormi DesignCode;         // [2] the code id 160 to 171
  TNormi DefaultDesignCode;  // the code a new design gets
  int32_t DesignOptions = 0;
  TPartialFactorSet PartialFactorSet;
  // [1] multiplies the design yield strengths of a level.
  OneBased<double, 1, 2> ExtraCodeFactors;
  int32_t PlasticMode = 0;
  int32_t BucklingMode = 0;
  double SteelE = 0;  // modulus of the pile steel, MPa

  // ---- Project -----------------------------------------------------------------------------
  OneBased<std::string, 1, 5> ProjectTexts;  // done by, location, name, description, number
  OneBased<std::string, 1, 3> TargetTexts;   // project identifier, pile identifier, designer
  TDateTime TargetDate = 0;

  // ---- Wall, piles and sheet piles ---------------------------------------------------------
  int32_t WallType = 0;
  int32_t LockType = 0;
  OneBased<double, 1, 2> SheetAngle;  // [1] the designed wall, [2] the comparison structure
  int32_t PileSeries = 0;
  int32_t FillType = 0;
  // [1] upper-level pile, [2] lower-level pile, [3] tube of the comparison structure.
  OneBased<TPileRec, 1, 3> PileRecs;
  // The chosen piles in their product lists (not owned): [1] the upper level's pile, [2] the
  // lower level's pile (the one the pile page's lower-level box selects). None for a pile that
  // is not in the lists.
  OneBased<TPileClass*, 1, 2> SelectedPile{};
  // Custom pile diameter, custom wall thickness of the upper and of the lower level (mm).
  OneBased<double, 1, 3> CustomPileSize;
  // [1] the designed wall, [2] the comparison structure.
  OneBased<TSheetPileFactory, 1, 2> SheetPileMakers;
  OneBased<TSheetPileRec, 1, 2> SheetPileRecs;
  OneBased<TSheetPileClass*, 1, 2> SelectedSheetPile{};  // not owned
  TPileRec TubeRec;                                      // inner tube of fill type 4
  TPileClass* SelectedTube = nullptr;                    // not owned

  // ---- Steels, bars and concrete -----------------------------------------------------------
  // [1] upper-level pile, [2] lower-level pile, [3] comparison tube, [4] unused, [5] sheet
  // piles, [6] inner tube.
  OneBased<TTerasRec, 1, 6> SteelRecs;
  TTerasRec BarSteelRec;
  TTerasMaterClass* BarSteelObj = nullptr;  // in the bar-steel list, or BarSteelFallback
  // The bar steel of a new design when the standard bar-steel list holds no grade of its values;
  // once made it lives as long as the model, since bar records may point to it.
  std::unique_ptr<TTerasMaterClass> BarSteelFallback;
  THarTerRec BarSizeRec;
  int32_t BarCount = 0;
  int32_t BarBundle = 0;      // bars per bundle
  int32_t LastBarBundle = 0;  // the bundle for which the bars were last laid out
  double ConcreteCover = 0;   // mm
  double TotalBarArea = 0;    // mm², the bars of BarList
  TBetoniRec ConcreteRec;
  TBetoniLujuusRec FillConcreteValues;
  double CreepFactor = 0;
  double DeadFactor = 0;

  // ---- Corrosion, costs and quantities -----------------------------------------------------
  TCorrosionAllowances CorrosionAllowances;
  TUnitPriceSet UnitPriceSet;
  TUnitPriceSet DefaultUnitPriceSet;  // read at start-up from [UnitPrices]
  TWallMassInputs WallMassInputs;
  // The comparison structure: 0 a wall of tubes, 1 an HZ-M/AZ wall system. A new design keeps
  // the last design's; a design file that does not say is of tubes.
  uint8_t UserStructureKind = 0;
  // The chosen HZ-M/AZ system: HZ + " - " + system [+ " - " + AZ], and the steel grade its
  // largest bending moment is shown for (one of GetHzAzSteelGradeNames); empty until chosen.
  std::string HzAzWallKey;
  std::string HzAzSteelGrade;

  // ---- Design loads (kept by a reset) ------------------------------------------------------
  TByLevel<TLevelLoad> LevelLoads;

  // ---- Working records of the calculation ---------------------------------------------------
  // [calculation][level]: the pile with the inside corrosion taken off.
  TByCalc<TByLevel<TPileRec>> WorkPileRecs;
  // [1] the chosen sheet pile's outline, [2] placed between two piles, [3] turned the other way.
  OneBased<std::vector<Double2Point>, 1, 3> SheetPileOutlines;

  // ---- Results: system widths and the tube (written by the wall driver) -------------------
  TByCalc<double> SystemWidth;                 // m
  TByCalc<double> SystemWidthAlongWall;        // m; the divisor of every per-metre value
  TByCalc<double> SystemWidthAcrossWall;       // m
  TByCalc<double> WallDepth;                   // m
  // The largest width of the designed wall over the outer faces of its tubes (m): the larger
  // pile diameter of the two levels, and for a zig-zag wall the offset of the two pile rows.
  double WallWidth = 0;
  TByLevelFace<double> ResidualWallThickness;  // mm
  TByLevel<int32_t> NominalTubeClass;
  TByLevel<TTubeClasses> TubeClass;
  TByLevel<double> NominalArea;                         // cm²
  TByLevel<double> NominalInertia;                      // cm⁴
  TByLevel<double> NominalModulus;                      // cm³
  TByCalc<TByLevelFace<double>> LocalBucklingStrength;  // MPa
  // [calculation][pile id 1..2][level]
  TByCalc<OneBased<TByLevel<double>, 1, 2>> SteelArea;            // cm²
  TByCalc<OneBased<TByLevel<double>, 1, 2>> SteelInertia;         // cm⁴
  TByCalc<OneBased<TByLevel<double>, 1, 2>> SteelModulus;         // cm³
  TByCalc<OneBased<TByLevel<double>, 1, 2>> SteelCentroidOffset;  // mm
  TByCalc<OneBased<TByLevel<double>, 1, 2>> SteelEI;              // kNm²
  TByCalc<OneBased<TByLevel<double>, 1, 2>> SteelEA;              // MN
  TByLevel<double> SteelInertiaPerMetre;                          // cm⁴/m
  TByLevel<double> SteelModulusPerMetre;                          // cm³/m
  // [pile id 1..2][level]
  OneBased<TByLevel<double>, 1, 2> CompositeEccentricity;  // mm
  OneBased<TByLevel<double>, 1, 2> CompositeEI;            // kNm²
  OneBased<TByLevel<double>, 1, 2> CompositeEA;            // MN
  // The steel's share of the filled section's axial resistance (design values) of each level.
  TByLevel<double> SteelContributionRatio{};
  // What the reinforced concrete alone of a concrete fill with bars, and the steel alone of a
  // concrete fill, govern at a level: the level carries what any of its sections carries (the
  // filled tube, its steel alone, its reinforced concrete alone), and each value that one of the
  // latter two gives above the others is marked here.
  TByLevel<TGovernedValues> ReinforcedConcreteGoverns{};
  TByLevel<TGovernedValues> SteelAloneGoverns{};
  TByLevel<double> ZigZagCentroidOffset;   // mm
  TByLevel<double> ZigZagAreaPerMetre;     // mm²/m
  TByLevel<double> ZigZagModulusPerMetre;  // cm³/m
  TByLevel<double> ZigZagInertiaPerMetre;  // cm⁴/m
  // [calculation][pile id 1..3][level][face], kNm/m
  TByCalc<OneBased<TByLevelFace<double>, 1, 3>> MomentAtZeroAxial;
  // [1], [2] the levels of the designed wall, [3] the comparison structure; MNm/m.
  OneBased<double, 1, 3> MomentCapacity;
  // The axial resistance NRd of each level of the designed wall as its load check carries it:
  // the largest axial force the check takes with some moment (kN/m), and the least and the
  // greatest moment it takes with it there (kNm/m). Where unequal corrosion shifts the
  // centroid, the largest axial force needs a moment beside it.
  TByLevel<double> LevelAxialResistance{};
  TByLevel<double> LevelAxialResistanceMinMoment{};
  TByLevel<double> LevelAxialResistanceMaxMoment{};
  // The largest axial force the check takes without a moment (kN/m).
  TByLevel<double> LevelAxialResistanceWithoutMoment{};

  // ---- Results of the section runs ----------------------------------------------------------
  // [calculation][pile id 1..3][level][face]
  TByCalc<OneBased<TByLevelFace<double>, 1, 3>> CurveMaxAxialForce;  // kN/m
  TByCalc<OneBased<TByLevelFace<double>, 1, 3>> CurveMaxMoment;      // kNm/m
  TByCalc<OneBased<TByLevelFace<double>, 1, 3>> CurveMinMoment;      // kNm/m
  OneBased<double, 0, 1> CompositeConcreteForce;                     // [safety mode], kN per pile
  double CompositeSteelForce = 0;                                    // kN per pile
  double CompositeBarForce = 0;
  double CompositeTubeForce = 0;
  double CompositeAxialForce = 0;
  TByCalc<TByLevel<double>> ZigZagAxisOffset;  // m

  // ---- Results of the element resistances ---------------------------------------------------
  TByLevelFace<double> MeridionalBucklingFactor;  // chi_x
  TByLevelFace<double> ShearBucklingFactor;       // chi_tau
  TByLevel<double> PlasticShearResistance;        // kN/m
  TByLevel<double> Class4ShearResistance;         // kN/m
  TByLevel<double> FilledShearResistance;         // kN/m
  // The steel tube's own shear resistance, as if it were empty (plastic or class 4), kN/m.
  TByLevel<double> TubeShearResistance;
  // The shear resistance of the concrete core of a filled tube as a member without shear
  // reinforcement (EN 1992-1-1 6.2.2(1)), with the bars of a concrete fill with bars; 0 for an
  // empty tube. kN/m.
  TByLevel<double> CoreShearResistance;
  // The shear resistance of the reinforced concrete alone of a concrete fill with bars (the
  // core's); 0 for a level without it. kN/m.
  TByLevel<double> ReinforcedConcreteShearResistance;
  // The shear resistance of the steel alone of a concrete fill: the tube's own, and the inner
  // tube's plastic one where there is one; 0 for a level without that section. kN/m.
  TByLevel<double> SteelAloneShearResistance;
  TByLevel<double> SteelAxialResistance;          // kN/m
  TByLevel<double> AxialBucklingResistance;       // kN/m
  TByLevelFace<double> ElasticMomentResistance;   // kNm/m, face 2 negative
  TByLevelFace<double> PlasticMomentResistance;   // kNm/m, face 2 negative
  TByLevelFace<double> BucklingMomentResistance;  // kNm/m, face 2 negative

  // ---- Results of the load check -------------------------------------------------------------
  TByLevelFace<Double2Point> DesignPointsAtAxialForce;  // (M, N) at NEd
  TByLevel<Double2Point> DesignPointAtMoment;           // (M, N) at MEd
  // The design points of the level were computed by the last check, from its loads and curves.
  TByLevel<bool> DesignPointsCurrent{};

  // ---- Results of the quantities ([calculation], [calculation][level]) ---------------------
  // The calculation had a system width, so its quantities were computed.
  TByCalc<bool> QuantitiesComputed{};
  TByCalc<int32_t> PileCount;
  TByCalc<int32_t> SheetPileCount;
  TByCalc<double> CoveredWallLength;  // m
  TByCalc<TByLevel<double>> PileLengthTotal;
  TByCalc<double> SheetLengthTotal;
  TByCalc<double> LockLengthTotal;
  TByCalc<TByLevel<double>> PileMass;  // kg
  TByCalc<double> SheetPileMass;
  TByCalc<double> LockMass;
  TByCalc<double> TotalMass;
  TByCalc<TByLevel<double>> PileMassPerMetre;  // kg per m of pile
  TByCalc<double> SheetPileMassPerMetre;
  TByCalc<double> LockMassPerMetre;
  TByCalc<double> WallMassPerMetre;        // kg per m of wall
  TByCalc<double> WallMassPerSquareMetre;  // kg/m²
  TByCalc<TByLevel<double>> PileCoatArea;  // m²
  TByCalc<TByLevel<double>> PileCoatAreaPerMetre;
  TByCalc<double> SheetCoatArea;
  TByCalc<double> SheetCoatAreaPerMetre;
  TByCalc<double> PileCost;
  TByCalc<double> SheetPileCost;
  TByCalc<double> LockCost;
  TByCalc<double> PileCoatCost;
  TByCalc<double> SheetCoatCost;
  TByCalc<double> TotalCost;
  double CostPerKg = 0;

  // ---- Design stress-strain curves -----------------------------------------------------------
  // [1] pile steel of level 1, [2] of level 2, [3] inner tube at level 1, [4] at level 2.
  OneBased<TConcretePictureArray, 1, 4> SteelDesignCurves;
  OneBased<int32_t, 1, 4> SteelCurveLast;  // index of the last point filled
  OneBased<double, 1, 4> SteelCurveMin;
  OneBased<double, 1, 4> SteelCurveMax;
  // [steel 0 the pile, 1 the inner tube][level]
  OneBased<TByLevel<double>, 0, 1> SteelYieldStrain;
  OneBased<TByLevel<double>, 0, 1> SteelDesignStrain;
  TConcretePictureArray BarDesignCurve;
  int32_t BarCurveLast = 0;
  double BarCurveMin = 0;
  double BarCurveMax = 0;
  double BarYieldStrain = 0;
  double BarDesignStrain = 0;
  TConcretePictureArray ConcreteDesignCurve;
  int32_t ConcreteCurveLast = 0;
  double ConcreteCurveMin = 0;
  double ConcreteCurveMax = 0;
  double ConcreteDesignStrain = 0;
};

// The one design model of the program.
extern TDesignModel DesignModel;

// The folder the design files' open and save dialogs start in: the one a design was last opened
// from or saved in while it exists, else the work folder (WorkDir), else the home folder; never
// the program's working folder.
std::string DesignDialogFolder();
// The folder of the current design, where the files made from it go: the folder of its file
// while it exists; for a design without a file, or whose folder is gone, the folder the design
// dialogs start in.
std::string DesignFolder();

// The index of SteelDesignCurves for a steel (0 the pile, 1 the inner tube) and a level.
int32_t SteelCurveIndex(int32_t steel, int32_t level);

// Puts the whole model back into the state the program starts with: everything zero or empty
// except the design loads (all values 1.0, all flags True) and the default unit prices. For
// tests and for a start-up that runs more than once in one process.
void ClearDesignModel();

// The maker's and the user's default prices of the five kinds as the program starts with them.
TUnitPriceSet StandardUnitPriceSet();
// DefaultUnitPriceSet from the section [UnitPrices]; a key that is missing gives the standard
// price of its kind, and so does one that holds no number or one outside the limits of its
// kind's field (UnitPriceInput), with a Warning line in the log.
void ReadDefaultUnitPriceSet(const TIniFile& ini);
// The ten prices into the section [UnitPrices] as whole numbers, under the keys that
// ReadDefaultUnitPriceSet reads. False when the INI file refused a write (every key is tried).
bool WriteUnitPriceSet(TIniFile& ini, const TUnitPriceSet& prices);

// The moment (axial force) of a level becomes Value when Show is set, else 1.0. A level other
// than 1 or 2 changes nothing.
void SetLevelMValue(int32_t Level, bool Show, double Value);
void SetLevelNValue(int32_t Level, bool Show, double Value);
// True when the design code is one whose steels use the nominal yield strength without its
// reduction for thicker walls: 161, 163, 170 and 171.
bool IsNominalYieldCode();
// The yield strength (MPa) with which the pile tube of a calculation (1 the designed wall, 2 the
// comparison structure, whose one level takes the entries [3]) and level is designed: its
// steel's (SteelRecs) for the tube's nominal wall (PileRecs), the nominal one under the codes of
// IsNominalYieldCode. The capacity curves, the shear resistances and the design shear strength
// of the level all take it. An entry outside the model's records raises ERangeError.
double PileYieldStrength(int32_t Calc, int32_t Level);
// The yield strength (MPa) of the inner tube: its steel's (SteelRecs[6]) for its wall
// (TubeRec), the nominal one under the codes of IsNominalYieldCode.
double InnerTubeYieldStrength();
// FillType 2, 3 or 4.
bool HasConcreteFill();
// FillType 4 with an inner tube chosen (a tube product: TubeRec's file id above 0). Only then
// does the pile hold one: its steel in the section, its weight in the masses and CO2 figures.
bool HasInnerTube();
// FillType 1 to 4: the pile holds a fill, whose section's shear resistance is the level's.
bool HasFill();
// Whether the piles of the design take the custom diameter and walls in place of a product's:
// a design code other than 161, 162 and 163 (the first number of Code) with a wall of type 1 or
// 3 (UseCustomPileDiameterAndWall is this of the design).
bool UsesCustomPileSize(const TNormi& Code, int32_t WallType);
// Whether a wall of the type has sheet piles between its piles: types 1 and 3.
bool WallHasSheetPiles(int32_t WallType);
// The parts of a design whose products and grades the design uses: the sheet piles of a wall
// that has them (also those of the comparison structure), the inner tube of fill type 4, the
// bars of fill type 3 and the concrete of any fill.
bool DesignUsesSheetPiles();
bool DesignUsesInnerTube();
bool DesignUsesBars();
bool DesignUsesConcrete();
// 1 for wall types 1 and 2, 3 for wall type 3, Default for any other value.
int32_t PileIdForWallType(int32_t WallType, int32_t Default);
// 1 γc, 2 γs, 4 γM0, 6 γM1 of PartialFactorSet; any other kind 1.0.
double GetMaterialPartialFactor(int32_t Kind);
// The design values of the fill concrete (FillConcreteValues) from the model's concrete, design
// code and γc: the fill of a composite section, at 28 days, of ordinary aggregate.
void SetFillConcreteValues();
// The concrete ring (21 at the axis down to 0 at the inner face) of a point (X, Y, mm, from the
// tube axis): the ring width is (Diameter - 2 Wall) / 42. A ring number that does not fit a
// 32-bit integer (a tube without inside room) raises ERangeError.
void TubeRingIndex(const TPileRec& Pile, double X, double Y, int32_t& Index1, int32_t& Index2);

// Gives the model the state of a new design: fixed defaults, the default design code with its
// code defaults, and default materials looked up in the standard product lists (a list that
// does not exist counts as empty). Results, design loads, project texts, design options, the
// fifth partial factor, the sheet-pile records and the selected products keep their values.
void ResetDesignModel();

// After an editor changed the product lists: every product the model has chosen is found again
// in the lists the pile page offers it from (the standard copy, then the user copy's accepted
// custom values), by its record's file id, else by its record's name; a product that is no
// longer there is none. The bar steel not found any more becomes BarSteelFallback with the
// model's bar-steel values, and every bar takes the bar steel found. Only the choices change:
// the records keep their values until the pile page takes the choices again.
void FindModelProductsAgain();
// A product of the design in the items a box of the pile page offers for it (the standard
// list's items, then the user list's accepted custom values): by its file id, else by its name;
// none when neither. The piles of a series (3 VX, 4 VY; none for another), the sheet piles of a
// maker (1 to 6; none for another).
TPileClass* FindOfferedPile(int32_t Series, double FileId, const std::string& Name);
TSheetPileClass* FindOfferedSheetPile(int32_t Maker, double FileId, const std::string& Name);

// The design is calculated with values the user accepted into a product list and did not save:
// a product it uses (found as FindModelProductsAgain finds it) is an item its list marks unsaved
// (TMaterLista::IsUnsaved). The products it uses: the piles of both levels (unless it gives its
// own pile size) and their steels; the inner tube and its steel with fill type 4; the sheet pile
// and its steel with wall types 1 and 3; the fill concrete with fill types 2 to 4; the bar steel
// and the bar size with fill type 3.
bool DesignUsesUnsavedValues();

}  // namespace korvalinjari

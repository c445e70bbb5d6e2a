// The calculation drivers over the design model: what the input frame, the result pages, the
// load check and the report call to turn the inputs of the design model into results. Every
// routine here is a plain routine over the global DesignModel and the result lists; none keeps
// state of its own.
//
// Index conventions as in the design model: level 1 the upper and 2 the lower part of the wall;
// face 1 the outside against air and 2 the outside against soil. A level or face outside 1..2
// raises ERangeError before anything is written.
//
// Units: pile, bar, corrosion and outline lengths in mm; strengths and moduli in MPa; system
// widths in m; forces per metre of wall in kN/m, moments in kNm/m.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Checked.h"
#include "Exceptions.h"
#include "FrHarTer.h"
#include "MathPack.h"
#include "PileDat.h"
#include "ResultLists.h"
#include "SheetPileDat.h"
#include "Teras.h"
#include "VivuzMuut.h"

namespace korvalinjari {

// ---------------------------------------------------------------------------------------------
// Reinforcing bars of the filled pile and the input checks of the bars and of the tube wall.
// The bars always sit in the tube of level 1 (PileRecs[1]).

// The smallest clear gap between bars (mm) below which CheckBarSpacing answers 1.
inline constexpr double PlainBarGap = 100.0;
// The thinnest wall (mm, to 0.1 mm) that may be left of an empty or plainly filled tube after
// corrosion.
inline constexpr double MinResidualWallThickness = 1.5;

// Lays the bars out anew in BarList[1]: Count bundles of Bundle bars of the bar size Size on a
// ring at Cover from the inside face of the tube, the first bundle at the angle
// pi/2 - pi/Count and the rest at equal steps counter-clockwise. A pair of bars sits side by
// side across the radius, a third bar of a bundle inward of the pair. Every bar gets the
// model's BarSteelObj, and TotalBarArea becomes the sum of the bar areas. A Count of 0 (or
// less) empties the list. Afterwards BarCount, ConcreteCover and BarSizeRec hold the values
// laid out; LastBarBundle is the caller's to keep.
// Returns 1 when the bars were laid out, 0 when Force is false and the count, cover, bar size
// (by file id) and bundle (against LastBarBundle) are those of the last layout.
int32_t LayoutBars(bool Force, int32_t Count, const THarTerRec& Size, double Cover, int32_t Bundle);

// Whether Count bundles of Bundle bars of Size fit on their ring in the tube of level 1 at
// Cover: -1 when the ring is shorter than Count times the code's minimum centre distance,
// 1 when they fit but the clear gap between bundles is below PlainBarGap, 0 otherwise and for
// no bars.
int32_t CheckBarSpacing(int32_t Count, const THarTerRec& Size, int32_t Bundle, double Cover);

// Gives every bar of BarList[1] the steel and keeps the steel's values in BarSteelRec (a
// missing steel leaves BarSteelRec as it is). True when the list held bars.
bool SetBarSteel(TTerasMaterClass* Steel);

// -1 when the wall of the pile less both corrosion allowances, rounded to 0.1 mm, is below
// MinResidualWallThickness for an empty tube, a filled tube, a concrete fill, a concrete fill
// with an inner tube or a concrete fill with bars but no bars; 0 otherwise.
int32_t CheckResidualWallThickness(int32_t FillType, int32_t BarCount, const TPileRec& Pile,
                                   double OutsideCorrosion, double InsideCorrosion);

// ---------------------------------------------------------------------------------------------
// Element resistances of the corroded steel tube of a wall level, per metre of wall: closed
// formulas of EN 1993-1-1 (plastic shear, axial and moment resistances of a circular hollow
// section) and of EN 1993-1-6 (shell buckling of the tube under meridional compression and
// under shear).
//
// The tube of level L is PileRecs[L] uncorroded (D, t), of the yield strength of the level's
// curves (PileYieldStrength: the grade's yield for the pile's nominal wall); a face with the
// outside allowance c has the working wall te = t - c - ci (ci the effective inside allowance
// CorrosionAllowances.Inside[L][1]) and the mid-surface radius r = (D/2 - c) - te/2. Every
// resistance is divided by the system width along the wall, SystemWidthAlongWall[1]. A face worn
// through (te <= 0) has a buckling factor and resistances of 0, and so has a tube without system
// width or partial factor: no result is ever infinite or no number.

// Shell buckling under meridional compression (EN 1993-1-6 Annex D).
inline constexpr double MeridionalBucklingCx = 0.6;
inline constexpr double MeridionalLambda0 = 0.2;
// Shell buckling under shear (EN 1993-1-6 Annex D).
inline constexpr double ShearBucklingCTau = 1.0;
inline constexpr double ShearLambda0 = 0.4;
inline constexpr double ShearBucklingBeta = 0.6;
inline constexpr double ShearBucklingEta = 1.0;
inline constexpr double ShearBucklingChiH = 1.0;
// Tubes from this diameter (mm) up are of fabrication quality class B (Q = 25,
// alpha_tau = 0.65), thinner ones of class A (Q = 40, alpha_tau = 0.75).
inline constexpr double FabricationQualityDiameter = 350.0;
inline constexpr double FabricationQualityQSmall = 40.0;
inline constexpr double FabricationQualityQLarge = 25.0;
inline constexpr double ShearAlphaSmall = 0.75;
inline constexpr double ShearAlphaLarge = 0.65;
// In a tube filled with concrete the steel is taken only up to the concrete's crushing strain:
// its yield strength is limited to this strain times E.
inline constexpr double FilledTubeStrainLimit = 0.002;

// chi_x of a level and face into MeridionalBucklingFactor[Level][Face]. Above 1 for a very
// stocky tube (gamma_M1 at a slenderness of 0).
void CalcMeridionalBucklingFactor(int32_t Level, int32_t Face, double E);
// FilledShearResistance, Class4ShearResistance (only when a face of the level is class 4; the
// value stays otherwise), PlasticShearResistance and ShearBucklingFactor of the level; the
// tube's own shear resistance TubeShearResistance (Class4ShearResistance where the
// shell-buckling rules hold for the level, else the plastic one on the unlimited yield); for a
// fill the core's (CoreShearResistance), which is the reinforced concrete alone's of a concrete
// fill with bars (ReinforcedConcreteShearResistance); for a concrete fill its steel alone's
// (SteelAloneShearResistance); and whether the reinforced concrete or the steel alone gives the
// level's VRd (ReinforcedConcreteGoverns[Level].V, SteelAloneGoverns[Level].V).
void CalcLevelShearResistances(int32_t Level, double E);
// The shear resistance of the concrete core of a filled tube of the level, a member without
// shear reinforcement by EN 1992-1-1 6.2.2(1) without axial force (kN/m): the width b_w the
// core's diameter (the pile as delivered), the effective depth to the centroid of the bars of
// the half in tension (a concrete fill with bars; none otherwise, rho_l 0, and d half the core);
// the smaller of the two bending directions.
double CalcCoreShearResistance(int32_t Level);
// The plastic shear resistance of the inner tube of a concrete fill with an inner tube,
// Av fy / sqrt 3 / gamma_M0 with Av = 2A/pi (kN/m); 0 without one.
double InnerTubeShearResistance(int32_t Level);
// The shear resistance of the filled section of a level (kN/m), on which its curves are
// reduced for the shear force: the filled tube's formula (FilledShearResistance), at most its
// tube's own and its core's together (EN 1994-1-1 6.7.3.2), and never below its tube's own
// (TubeShearResistance: the steel may take the shear force alone).
double FilledSectionShearResistance(int32_t Level);
// SteelAxialResistance and AxialBucklingResistance of the level; reads the level's chi_x.
void CalcLevelAxialResistances(int32_t Level, double E);
// ElasticMomentResistance, PlasticMomentResistance and BucklingMomentResistance of both faces
// of the level, face 2 negative; reads the level's chi_x.
void CalcLevelMomentResistances(int32_t Level);

// The shear buckling resistance pi r te chi_tau fy / sqrt 3 / gamma_M1 of a face (kN/m); keeps
// chi_tau in ShearBucklingFactor[Level][Face].
double CalcShearBucklingResistance(int32_t Level, int32_t Face, double D, double t, double fy,
                                   double E, double c);
// The plastic shear resistance Av fy / sqrt 3 / gamma_M0 (kN/m), Av = 2A/pi of the ring worn
// by the larger outside allowance and the level's inside allowance. E is not used.
double CalcPlasticShearResistance(int32_t Level, double D, double t, double fy, double E,
                                  double cAir, double cSoil);
// The shear resistance of a tube filled with concrete (kN/m), by the share of the concrete core
// (its area divided by the modular ratio 2 E / Ecm of the fill) in the shear area.
double CalcFilledShearResistance(double D, double t, double E, double cAir, double cSoil);
// The steel area (mm²) of a ring whose one half is worn by cAir and the other by cSoil from
// outside, and by ci inside; a half worn through counts as nothing.
double CalcCorrodedRingArea(double D, double t, double cAir, double cSoil, double ci);
// A fy / gamma per metre of wall (kN/m).
double CalcAxialResistancePerMetre(double A, double fy, double gamma, double w);
// Wel fy / gamma and Wpl fy / gamma per metre of wall (kNm/m) of the ring worn by c outside
// and ci inside.
double CalcElasticMomentResistance(double D, double t, double c, double ci, double fy,
                                   double gammaM0, double w);
double CalcPlasticMomentResistance(double D, double t, double c, double ci, double fy,
                                   double gammaM0, double w);
// Second moment (cm4), plastic modulus (cm3) of the worn ring, and the elastic modulus (cm3) of
// a second moment I (cm4) about the outer face of a tube of diameter D worn by c.
double CalcCorrodedRingInertia(double D, double t, double c, double ci);
double CalcCorrodedRingPlasticModulus(double D, double t, double c, double ci);
double CalcElasticModulusFromInertia(double I, double D, double c);

// Whether the shell-buckling rules of EN 1993-1-6 hold for a tube face of the section class:
// only for class 4, and only while the buckling check is on (BucklingMode 1; a design file may
// carry any other number, which counts as off). A class-4 face they do not hold for is designed
// and checked as class 3: elastically, with the plastic shear resistance and gamma_M0.
bool ShellBucklingApplies(int32_t SectionClass);
// The same for either face of a level of the designed wall (TubeClass[Level]).
bool ShellBucklingAppliesToLevel(int32_t Level);

// The shear resistance VRd (kN/m) of a level with the fill Fill (callers pass FillType): the
// largest shear force its load check carries. For fills 1 to 4 the largest of its sections':
// the filled section's (FilledSectionShearResistance), the reinforced concrete's alone and the
// steel's alone; for an empty tube Class4ShearResistance when the shell-buckling rules hold for
// the level, else PlasticShearResistance. The load check, the pages, the graphs and the report
// take VRd from here.
double GetLevelShearCapacity(int32_t Level, int32_t Fill);

// ---------------------------------------------------------------------------------------------
// Result values of a level beside the capacity results, and the design stress-strain curves of
// the materials.

// CO2 per kg of steel (kg CO2 / kg): GWP-fossil of modules A1 to A3, module D and the total, for
// tubes below FabricationQualityDiameter and for larger ones.
inline constexpr double CO2FactorsSmallTube[3] = {2.38, 1.49, 0.89};
inline constexpr double CO2FactorsLargeTube[3] = {2.47, 1.49, 0.98};
// The design curves run from the first to the last strain (per mille) at room temperature.
inline constexpr double SteelCurveFirstStrain = 0.25;
inline constexpr double ConcreteCurveFirstStrain = 2.0;
inline constexpr double DesignCurveLastStrain = -8.5;
inline constexpr double DesignCurveTemperature = 20.0;

// The three CO2 figures of a level (kg CO2 per square metre of wall): A1 to A3, D and the total,
// of the level's pile and, when the pile holds one (HasInnerTube), the inner tube.
void CalcLevelCO2(int32_t Level, OneBased<double, 0, 2>& Values);
// The design yield strengths (MPa) of the level's faces: the local-buckling strength divided by
// gamma_M1 for a class-4 face, by gamma_M0 otherwise, times ExtraCodeFactors[1].
void CalcLevelDesignStrengths(int32_t Level, OneBased<double, 1, 2>& Fyd);
// The design shear strength tau_d (MPa) of the level's tube steel.
double CalcLevelShearStrength(int32_t Level);
// The design curve of a level's pile steel (InnerTube false) or of the inner tube (true; only
// for fill type 4 with an inner tube chosen) into SteelDesignCurves, with its last point, its
// stress range, the yield strain and the strain where it first exceeds fy / gamma_M0.
void UpdateSteelDesignCurve(bool InnerTube, int32_t Level);
// The same for the bar steel BarSteelObj (limit fy / gamma_s) and the fill concrete (limit
// alpha_cc fck / gamma_c). A limit the curve never exceeds leaves the design strain as it was.
void UpdateBarDesignCurve();
void UpdateConcreteDesignCurve();

// ---------------------------------------------------------------------------------------------
// Sheet-pile outlines of the wall section (SheetPileOutlines, mm).

// True while the wall type has sheet piles between its piles (1 and 3) and no sheet-pile
// profile is chosen for the designed wall: its results are then those of the piles alone.
bool IsSheetPileProfileMissing();

// The chosen sheet pile's corners into outline 1, and all three outlines to its corner count;
// nothing when the design's sheet pile has no corners or none is chosen.
void CopySheetPileOutline();
// Outline 2: the sheet pile between two piles, centred on the origin and turned by the
// zig-zag angle; outline 3: the same turned the other way. A drilled-pile wall, or a sheet pile
// without corners, gets the straight line of the gap. Outline 1 stays as it is, so the sheet
// pile's own outline is at hand again when the wall type changes back.
void BuildSheetPileOutlines();

// ---------------------------------------------------------------------------------------------
// The wall capacity driver: for a level of the designed wall (calculation 1) the system widths,
// the corroded working pile, the section classes, the uncorroded and corroded section values,
// the stiffness of the filled section, the capacity curves with their moment at zero axial
// force, and the element resistances of both levels; the same for the user's comparison
// structure (calculation 2, level 1 only).

// Connector widths (m) of the lock types.
inline constexpr double LockWidthE21 = 0.05;
inline constexpr double LockWidthE22 = 0.065;
inline constexpr double LockWidthRMRF = 0.064;
// The modulus (MPa) with which the element resistances of the tube are computed.
inline constexpr double ElementResistanceModulus = 210000.0;
// How near zero axial force a capacity curve that ends there reaches it (kN per pile): the
// tolerance of the searches that find the point of zero axial force.
inline constexpr double ZeroAxialForceTolerance = 0.5;

// The connector width (m) of a lock type; 0 for an unknown type.
double GetLockWidth(int32_t LockType);
// The pile centre distance (m): D / 1000, plus the sheet pile's system width for wall types 1
// and 3, plus the connector width. Angle is not used.
double CalcSystemWidth(int32_t WallType, int32_t LockType, const TPileRec& Pile, double Angle,
                       const TSheetPileRec& Sheet);
// The system width projected for a zig-zag wall (wall type 3) of angle Angle (degrees): across
// the wall line (Mode 1, times sin) or along it (Mode 2, times cos). Other wall types and modes
// give the system width itself.
double CalcProjectedSystemWidth(int32_t Mode, int32_t WallType, int32_t LockType, double Angle,
                                const TPileRec& Pile, const TSheetPileRec& Sheet);
// The overall depth of the wall (m): D / 1000 for wall types 1 and 2, plus the system width
// times sin(Angle) for a zig-zag wall; 0 for any other wall type.
double CalcWallDepth(int32_t WallType, int32_t LockType, const TPileRec& Pile, double Angle,
                     const TSheetPileRec& Sheet);
// The system width, its projections along and across the wall line and the wall depth of
// calculation Calc (1 the design, 2 the comparison structure) into the design model, for the
// pile given with the calculation's sheet pile and angle; for calculation 1 also the width of
// the wall over the outer faces of the tubes of both levels (WallWidth).
void SetSystemWidths(int32_t Calc, const TPileRec& Pile);
// Dst := Src with the wall thinned by the inside corrosion and the ring area (mm²) to match.
void ReducePileForInsideCorrosion(const TPileRec& Src, TPileRec& Dst, double InsideCorrosion);

// Everything of one level of the designed wall (see above); the element resistances of both
// levels. UseInsideCorrosion 0 computes without inside corrosion, 1 with the entered one (any
// other value keeps the effective allowance as it is). Returns 0, or -1 without writing
// anything when the level has no pile chosen (FileId < 0). What the design does not compute
// holds nothing of an earlier design: an empty tube clears the filled section of both piles, a
// wall of single piles every entry of the second pile. The section is the tube as it stands
// (it counts as long as any of it is left) with its fill. A concrete fill with bars carries by
// that filled tube and by its reinforced concrete alone (the pile as delivered with its tube
// left out, its concrete as reinforced concrete): every curve of the level is the outer
// envelope of the two (CarryingSectionCurves keeps both first-pile curves), and
// ReinforcedConcreteGoverns marks the values shown that the reinforced concrete gives. Its
// curves do not change with the tube and are kept for their inputs (KeptReinforcedConcreteCurves).
int32_t CalcWallCapacity(int32_t Level, int32_t UseInsideCorrosion);
// The outer envelope of two N-M curves of a face (points in descending N): at every axial force
// the moment farther out on the face's side (face 1 the larger, face 2 the smaller), the
// vertices of the curve that governs there and the points where the other takes over. An empty
// curve leaves the other.
TCapacityCurve EnvelopeCapacityCurve(const TCapacityCurve& A, const TCapacityCurve& B,
                                     int32_t Face);
TInteractionCurve EnvelopeInteractionCurve(const TInteractionCurve& A, const TInteractionCurve& B,
                                           int32_t Face);
// The part of a capacity curve at axial forces up to N, beginning where it comes down through N
// on its straight line (a point of no strain table there).
TCapacityCurve CapacityCurveUpToAxialForce(const TCapacityCurve& Curve, double N);
// The corroded steel section of a pile (calculation, pile id 1..2, level) by integration:
// area, second moment, modulus, the shift of the centroid and the stiffnesses, of the steel
// left on both faces (a face worn through by its outside allowance has none); all 0 for a tube
// worn through on both. Calculation 1, pile 1 also gets the values per metre.
void CalcCorrodedSteelSection(int32_t Calc, int32_t PileId, int32_t Level,
                              const TTubeClasses& Classes);
// The combined steel section of a zig-zag unit of the level: its centroid offset (mm), area
// (mm²/m), second moment (cm⁴/m) and section modulus (cm³/m) per metre of wall.
void CalcZigZagSection(int32_t Level);
// The curve of pile id 4 of both faces: point by point the mean of the curves of pile ids 1
// and 2 (as many points as the shorter has).
void BuildMeanCapacityCurve(int32_t Calc, int32_t Level);
// MomentAtZeroAxial[Calc][PileId][Level][Face] := the moment of that capacity curve at axial
// force 0. A curve that ends at a point within the search tolerance of zero axial force (0.5 kN
// per pile) takes that point's moment. A curve that reaches no zero axial force, or one whose
// moment there has turned against its face (face 1 below 0, face 2 above 0: the compressed
// face came out in tension), gives 0 and a notice of the calculation (the diagnostics of
// KapJaykInstance); the result is then false.
bool CalcMomentAtZeroAxial(int32_t Calc, int32_t PileId, int32_t Level, int32_t Face);
// The moment of a capacity curve at axial force 0 as the moment resistance reads it, the
// width being the system width along the wall (m): interpolated where the curve reaches 0, or
// the moment of its last point where that stands within the search tolerance of 0 (0.5 kN per
// pile) on the compression side. False where the curve reaches no zero axial force.
bool CurveMomentAtZeroAxialForce(const TCapacityCurve& Curve, double Width, double& M);

// The whole wall calculation of the designed wall, both levels, as the input frame runs it after
// every input change (quick) or with AccurateRun set (accurate): system widths and wall depth,
// the sheet-pile outlines, CalcWallCapacity of level 1 and level 2, then the force shares of the
// composite section are cleared. Returns 0 when both levels were computed; -1 without writing
// anything when no pile is chosen for level 1; else the nonzero result of the level that
// stopped it (the later steps are then skipped). An accurate run sets ResultsCurrent when both
// levels have been computed and clears it otherwise (also when an exception leaves it).
int32_t CalcWholeWallCapacity(int32_t UseInsideCorrosion);

// The capacity of the comparison structure (PileRecs[3], SteelRecs[3], SheetPileRecs[2],
// SheetAngle[2], the allowances of level 1) as calculation 2: its system widths, working pile,
// steel section, capacity curves and MomentCapacity[3]. Returns 0.
int32_t CalcUserStructureCapacity(int32_t UseInsideCorrosion);

// ---------------------------------------------------------------------------------------------
// Quantities of the wall: counts, lengths, masses, coated areas and costs of the designed wall
// (calculation 1) and of the comparison structure (calculation 2: a wall of tubes,
// UserStructureKind 0, or the HZ-M/AZ system under HzAzWallKey, UserStructureKind 1), from
// WallMassInputs, the products and UnitPriceSet ([kind][calculation]). Lengths in m, masses in
// kg, areas in m², costs in the prices' currency.

// The mass of a connector (kg per metre of lock) of lock type 1, 2 or 3; 0 for any other type.
inline constexpr double LockMassE21 = 6.34;
inline constexpr double LockMassE22 = 10.22;
inline constexpr double LockMassRMRF = 7.025;
double GetLockMassPerMetre(int32_t LockType);

// A count of systems is a quotient of decimal lengths that binary doubles hold only nearly: a
// quotient within this relative distance of a whole number counts as that whole number.
inline constexpr double WholeCountTolerance = 1e-9;
// x itself, or the whole number it lies within WholeCountTolerance (relative) of.
double SnapToWhole(double x);
// Whether x has a fractional part beyond WholeCountTolerance.
bool HasFractionalPart(double x);
// The piles of a tube wall of length WallLength with pile diameter Diameter (mm) and system
// width Width (above 0) along the wall: x = (WallLength - Diameter / 1000) / Width, taken as a
// whole number when it lies that near one; trunc(x) + 1, and one more when x has a fractional
// part. A count beyond 32 bits raises ERangeError.
int32_t TubeWallPileCount(double WallLength, double Diameter, double Width);

// Every quantity result of calculation Calc (1 or 2, else ERangeError) anew; the results of the
// calculation are cleared first (for calculation 2 also CostPerKg). A calculation without a
// system width (no pile, no HZ-M/AZ system under the key, a comparison structure not computed)
// keeps them all 0 and QuantitiesComputed[Calc] false. A divisor of 0 later on (the covered
// wall length, the sum of the pile lengths, the total mass of calculation 2) leaves only the
// values divided by it at 0. Never an infinity or no number. A count beyond 32 bits raises
// ERangeError with the calculation's results cleared.
void CalcWallQuantities(int32_t Calc);

// What a quantity is divided by, and so whether it applies.
enum class TQuantityDivisor {
  None,           // a count, length, mass, area or cost: applies when computed
  CoveredLength,  // per metre of wall
  PileLengths,    // per square metre of wall: per metre of wall and per pile length
  TotalMass,      // per kilogram (CostPerKg, calculation 2)
};
// Whether the last CalcWallQuantities of Calc gave a value of that kind (a value that does not
// apply is 0 and is shown as not applicable).
bool WallQuantityApplies(int32_t Calc, TQuantityDivisor Divisor);

// ---------------------------------------------------------------------------------------------
// The check of the design loads on the interaction curves: the N-M capacity curves of a level
// reduced for the shear force (InteractionCurveLists[3]), and the resistances at the design
// point. A load the curves do not cover raises ELoadCheckFailed in the routines below; the
// check of a level (CheckLevelDesignLoads) turns that into its verdicts.

// The load that the reduced curves of a level cannot carry.
enum class TDesignLoad { AxialForce, Moment, Shear };

// "N is too large", "M is too large" or "V is too large" followed directly by the level number.
class ELoadCheckFailed : public EAssertionFailed {
 public:
  ELoadCheckFailed(TDesignLoad Load, int32_t Level);
  const char* ClassName() const noexcept override { return "EAssertionFailed"; }
  TDesignLoad Load() const noexcept { return FLoad; }
  int32_t Level() const noexcept { return FLevel; }

 private:
  TDesignLoad FLoad;
  int32_t FLevel;
};

// A capacity curve reduced for VEd by EN 1993-1-1 6.2.8 on the shear resistance VRd: every
// point (M rounded to 0.1 kNm/m, N) times 1 - rho, rho = (2 |VEd| / VRd - 1)² when |VEd| is at
// least VRd / 2; a shear force of VRd or more leaves no resistance (rho 1). A point in tension
// (N below 0) takes the curve's moment where it crosses N = 0 (rounded as the others; 0 for a
// curve that never crosses) and N = 0. The load check's rule for a tube of classes 1 to 3.
TInteractionCurve ReduceCurveForShear(const TCapacityCurve& Curve, double VEd, double VRd);
// The moment of an interaction curve (M, N points in descending N) where it meets N = 0: between
// the last point at or above it and the first at or below it; 0 where it does not reach N = 0.
double InteractionMomentAtZero(const TInteractionCurve& Curve);
// The compressive stress limits (MPa, negative) of the air and the soil face of a class-4 tube
// under the shear force VEd by the interaction of meridional compression and shear of
// EN 1993-1-6 (of the fabrication quality of the tube's shell-buckling resistances, by its
// diameter), on the yield strength of the level's shear resistance (PileYieldStrength). Calc,
// PileId and OtherFace are not used, and the modulus is always ElementResistanceModulus. A shear
// stress the tube cannot carry raises ELoadCheckFailed (shear).
void CalcClass4StressLimits(int32_t Calc, int32_t PileId, int32_t Level, double VEd, double E,
                            double GammaM1, int32_t OtherFace, double& LimitAir, double& LimitSoil);
// The capacity curve of a face (Face) of a level of a class-4 tube reduced for the shear force
// VEd its tube takes (Other the curve of the other face): every point scaled by the share of
// its faces' stresses that the stress limits leave, each face's at its most compressed fibre
// (its edge, or the centre line where the faces meet; the edge strains of the first point of
// the class-4 face's curve when this face is not the class-4 one), its moment then rounded to
// 0.1 kNm/m. A point in tension (N below 0) stands where the curve crosses N = 0, with the
// moment and edge strains interpolated there (moment 0 for a curve that never crosses), and
// N = 0. A zero shear force leaves every other point as it is. The load check's rule where the
// shell-buckling rules hold for the level; ELoadCheckFailed (shear) from the stress limits.
TInteractionCurve ReduceCurveForShearClass4(int32_t FaceClass, const TCapacityCurve& Curve,
                                            const TCapacityCurve& Other, double VEd, int32_t Level,
                                            int32_t Face);
// Whether the designed wall is a concrete fill with bars, whose levels carry by their filled
// tube, their steel alone and their reinforced concrete alone.
bool CarriesByReinforcedConcrete();
// Whether the designed wall is a concrete fill, whose levels carry by their filled tube and by
// their steel alone (the tube as it stands, with the inner tube where there is one).
bool CarriesBySteelAlone();
// The N-M curve of a face of a level of the designed wall (pile id 1) reduced for the shear
// force VEd as the load check reads it, (M, N) points in descending N; none where VEd leaves
// nothing. An empty tube: its curve by its rule (ReduceCurveForShearClass4 where the
// shell-buckling rules hold for the level, else ReduceCurveForShear) on the level's VRd. A fill:
// the outer envelope of its sections' curves, each reduced by its own rule on its own shear
// resistance: the filled section by the tube's rule on FilledSectionShearResistance, the tube
// taking its share of VEd in proportion to its own resistance (the core the rest); the steel
// alone by the tube's rule on SteelAloneShearResistance (with an inner tube, point by point the
// smaller of the tube's rule at the tube's share and EN 1993-1-1 6.2.8 on the whole, each
// part's own reduction being no smaller); the reinforced concrete alone
// unreduced below its own shear resistance and nothing from there. ELoadCheckFailed (shear)
// where the shell's interaction leaves a section nothing and nothing else carries.
TInteractionCurve LevelShearReducedCurve(int32_t Level, int32_t Face, double VEd);
// The moment of a face's interaction curve (M, N points) at the axial force N: the farthest out on
// the face's side (face 1 the largest, face 2 the smallest) over the curve's segments that
// reach N, so that a curve that goes out and back through the same axial forces (the weaker
// face's, out to the section's largest axial force) is read on its outer line; none where no
// segment reaches N.
std::optional<double> FaceMomentAtAxialForce(const TInteractionCurve& Curve, int32_t Face,
                                             double N);
// The moment of the face's reduced curve at NEd (FaceMomentAtAxialForce); ELoadCheckFailed
// (axial force) when NEd lies outside the curve's axial forces.
double InterpolateNOnCurve(int32_t Level, int32_t Face, double NEd);
// The axial force of the level's reduced curves at MEd (face 1, else face 2); ELoadCheckFailed
// (moment) when MEd lies outside the moments of both.
double InterpolateMOnCurve(int32_t Level, double MEd);
// DesignPointsAtAxialForce[Level][1..2] and DesignPointAtMoment[Level].
void CalcDesignPointCapacities(int32_t Level, double NEd, double MEd);

// Whether a design load of a level is carried, and if not, why.
enum class TLoadVerdict {
  Carried,           // within every limit; also a load that is not judged
  BeyondResistance,  // N below 0 or at NRd (the level's largest axial force on its air face)
                     // or above; M above the air face's or below the soil face's MRd; V below 0
                     // or above VRd. An undefined resistance carries nothing.
  BeyondCurve,       // N outside the axial forces of a face's shear-reduced curve, or no
                     // reduced curve left (VEd at or beyond VRd, or beyond the shell's shear
                     // interaction): the level has no design points
  OutsideCurve,      // M above the face-1 or below the face-2 reduced curve at NEd, whatever its
                     // sign, or outside the moments of both reduced curves, or no reduced curve
                     // left
  ShearBuckling,     // V leaves the class-4 tube no meridional resistance (EN 1993-1-6)
};

// The verdicts of the three design loads of a level.
struct TLevelLoadVerdict {
  TLoadVerdict V = TLoadVerdict::Carried;
  TLoadVerdict N = TLoadVerdict::Carried;
  TLoadVerdict M = TLoadVerdict::Carried;
  bool Carried() const {
    return V == TLoadVerdict::Carried && N == TLoadVerdict::Carried && M == TLoadVerdict::Carried;
  }
  friend bool operator==(const TLevelLoadVerdict&, const TLevelLoadVerdict&) = default;
};
using TDesignLoadVerdicts = TByLevel<TLevelLoadVerdict>;

// The check of the design loads LevelLoads[Level] of the designed wall (pile id 1), on its own:
// the loads against the level's resistances, the level's two capacity curves reduced for VEd
// (the class-4 rule when the shell-buckling rules hold for the level), the design points on
// them (CalcDesignPointCapacities), and the moment against the reduced curves at NEd. A load
// that is not given counts as 1, and a moment not given is not judged. When VEd leaves no
// reduced curve, N and M are outside too; when NEd lies outside a curve that is left, M is not
// judged. Both reduced curves of the level are rebuilt or left empty, and
// DesignPointsCurrent[Level] is set exactly when the design points were computed; nothing of
// the other level is touched. A zig-zag wall (wall type 3) is not checked: its reduced curves
// are emptied and every verdict is Carried. Loads outside what the wall carries are answered by
// the verdict, never by an exception.
TLevelLoadVerdict CheckLevelDesignLoads(int32_t Level);
// The largest axial force a level's check carries with some moment, from its two faces' reduced
// curves (face 1 and face 2, points (M, N)) and the moment resistances the loads are held to
// (MRdAir at least 0, MRdSoil at most 0): an axial force is carried where both curves reach
// it, as InterpolateNOnCurve reads them, and a moment lies between the face-2 and the face-1
// moment there and between MRdSoil and MRdAir; with Moment given, with that moment alone. N is
// that force (0 where the check carries none), MinM and MaxM the moments it is carried with
// there.
struct TAxialResistance {
  double N = 0;
  double MinM = 0, MaxM = 0;
};
TAxialResistance AxialResistanceOfCurves(const TInteractionCurve& Face1,
                                         const TInteractionCurve& Face2, double MRdAir,
                                         double MRdSoil, std::optional<double> Moment);
// Which carrying section gives a value of a level, from what the filled section, the reinforced
// concrete alone and the steel alone give of it: the filled section's first, then the reinforced
// concrete's; a section governs only above the others.
void GovernedBy(double Filled, double Concrete, double Steel, bool& ByConcrete, bool& BySteel);
// LevelAxialResistance and its moments of a level, from the curves its check reads without a
// shear force (a zig-zag wall, which has no load check, from its unit's curves); the level's
// curves and moment resistances computed. A curve that the check cannot build leaves 0.
void CalcLevelAxialResistance(int32_t Level);
// The axial resistance NRd shown for a pile id of the designed wall at a level (kN/m): for the
// pile whose values the wall shows (PileIdForWallType) the one its check carries
// (LevelAxialResistance); for another curve of a zig-zag unit the larger of its faces' largest
// axial forces.
double PileAxialResistance(int32_t PileId, int32_t Level);
// CheckLevelDesignLoads of level 1 and level 2: what the main window colours and the design
// report prints.
TDesignLoadVerdicts CheckDesignLoads();

// ---------------------------------------------------------------------------------------------
// Shear interaction curves: how the wall's bending resistance (family 1, per level and face) and
// the section's axial resistance (family 2, per level) fall as the shear force grows, in
// InteractionCurveLists as (shear force kN/m, moment kNm/m or axial force kN/m) points.

// The shear fractions of the shell-buckling curve: 0, 0.05, ... 0.5, 0.6, ... 0.9, 0.95, 0.97,
// 0.98, 0.99, 1.0 for the indices 0 to 20; any other index 0.
double ShearFraction(int32_t Index);
// The wall's M-V curve of a level and face (family 1) and the section's N-V curve of a level
// (family 2, face 1). An empty tube: Steps + 1 points of its rule. A filled pile (fill types 1
// to 4): the moment at N = 0 (M-V) or the largest axial force (N-V) of the curves the load
// check reduces for each shear force (LevelShearReducedCurve), at Steps equal steps up to the
// level's shear resistance (GetLevelShearCapacity) and where a section's reduction begins or it
// stops carrying; the curve ends with the drop to 0 at that shear resistance.
void BuildWallShearMomentCurve(int32_t Steps, int32_t Level, int32_t Face);
void BuildSectionShearMomentCurve(int32_t Steps, int32_t Level);

}  // namespace korvalinjari

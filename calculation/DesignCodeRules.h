// The rules that depend on the design code: the code a ribbon action selects, the options and
// the reference text of a code, the partial factors and the two further factors of each
// national annex, the code defaults of the concrete, the lock types of each wall type, the
// cross-section class of a tube (EN 1993-1-1 Table 5.2), the local-buckling strength of a
// class-4 tube by the meridional shell buckling of EN 1993-1-6 Annex D, the bundle diameter
// and the minimum bar spacing of EN 1992-1-1, and the steel contribution ratio test of
// EN 1994-1-1.
//
// The code of a TNormi here is its second number, the code whose national values apply; EN
// status means its third number holds the flag 2. Lengths in mm, strengths and moduli in MPa.
#pragma once

#include <cstdint>
#include <string>

#include "NormCons.h"
#include "PileDat.h"
#include "Teras.h"

namespace korvalinjari {

// Code := (x, x, 2), x the tag for 162, 163, 166, 167, 170 and 171, else 161.
void CodeFromActionTag(int32_t Tag, TNormi& Code);
// Whether the code is one of those the code menu lists and the program calculates with: 161,
// 162, 163, 166, 167, 170 and 171. A design file may name others (160, 164, 165 ...).
bool IsListedDesignCode(int32_t Code);
// The interface text that names a listed code in the code menu ("Finnish NAs" 34, 35, 36, 37,
// 38, 39, "Polish NAs" 53); -1 for any other code.
int32_t DesignCodeNameText(int32_t Code);

// Every code has one option, without caption.
int32_t GetCodeOptionCount();
void GetCodeOptionCaption(int32_t Index, std::string& Text);
// For code 161 (of DesignCode): index 2 gives 2, index 3 gives 1; everything else 0.
int32_t GetCodeOptionTag(int32_t Index);

// 161 "PO-2011 SFS-EN 1994-1-1:2005", 162 and 163 the interface texts 35 and 36, any other code
// an empty text.
void GetCodeReferenceText(const TNormi& Code, std::string& Text);

// The partial factors of the code of DesignCode; a factor the code does not set keeps the
// caller's value (every factor for a code without an annex of its own, 166 among them).
void GetPartialFactors(int32_t Option, double& GammaM0, double& GammaM1, double& Fifth,
                       double& GammaC, double& GammaS);
// Code 162: F1 := 1.0 for pile series 1 to 4, F2 unchanged; any other code both 1.0.
void GetExtraCodeFactors(int32_t Option, int32_t PileSeries, double& F1, double& F2);
// Selects the concrete coefficients of the code; for a new design and at every code change.
void ApplyCodeDefaults(const TNormi& Code);

// Lock types by wall type: 1 and 3 offer lock types 1 and 2 (texts 61, 62), 2 offers lock type
// 3 (text 63) at any index. A wall type outside 1 to 3, or an index other than 1 and 2 of wall
// type 1 or 3, gives Default or leaves the text.
int32_t GetLockTypeCount(int32_t WallType, int32_t Default);
void GetLockTypeCaption(int32_t WallType, int32_t Index, std::string& Text);
int32_t GetLockTypeTag(int32_t WallType, int32_t Index, int32_t Default);

// The cross-section class 1 to 4 of a circular tube with the corrosion allowance c taken off
// its diameter and wall, for the yield strength fy of the pile as delivered (PileYieldStrength:
// a grade's yield follows its nominal wall; corrosion never raises it). A wall worn through by
// the allowance, or a steel without yield strength, is class 4.
int32_t TubeSectionClass(const TPileRec& Pile, double fy, double c);
// The yield strength fy of the tube's wall, capped for a class-4 tube by its meridional shell
// buckling stress when the shell-buckling rules hold (ShellBucklingApplies: the buckling check
// is on) and the code is a Eurocode (160 to 171). A wall worn through by the allowance carries
// nothing (0). Steel gives the modulus.
double TubeLocalBucklingStrength(const TPileRec& Pile, const TTerasRec& Steel, double fy, double c);
// Whether a tube wall of yield strength Fy buckles locally before it yields: its local-buckling
// strength Sigma lies below Fy by at least half an MPa (the strengths compared to the nearest
// MPa). Every rule that asks whether a face buckles asks this.
bool BucklesBelowYield(double Fy, double Sigma);
// The meridional buckling stress χ·fyk of a cylinder of length L, diameter D (outer) and wall
// t. Boundary cases 1, 2, 3 take Cxb 6, 3, 1 (another value 6); quality classes 1, 2, 3 take Q
// 40, 25, 16 (another value 25). A cylinder without size, stiffness or strength gives 0.
double ShellBucklingStress(int32_t BoundaryCase, int32_t QualityClass, double L, double D, double t,
                           double E, double fyk);

// sqrt(nb)·φ, at most 55 mm under a Eurocode with EN status. A negative bar count raises
// ERangeError.
double BundleEquivalentDiameter(const TNormi& Code, int32_t nb, double phi);
// The minimum centre distance of bars (bundles of nb bars of φ, aggregate size dg): the
// minimum clear distance plus the bundle's equivalent diameter.
double MinBarCentreDistance(const TNormi& Code, int32_t nb, double phi, double dg);

// A / B; B = 0 raises EZeroDivide.
double CompositeRatio(double A, double B);
// 0 when 0.2 ≤ δ ≤ 0.9, else −1 (also for a value that is no number).
int32_t CheckSteelContributionRatio(double Delta);

}  // namespace korvalinjari

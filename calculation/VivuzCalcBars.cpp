// Reinforcing bars of the filled pile: their layout on a ring inside the tube, the check that
// they fit, their steel, and the residual wall check of the tube.
#include <cmath>
#include <numbers>

#include "BinData.h"
#include "DesignCodeRules.h"
#include "MathPack.h"
#include "ResultLists.h"
#include "VivuzCalc.h"
#include "VivuzMuut.h"

namespace korvalinjari {

namespace {

// The two bars of a pair sit half a bar diameter either side of the ring, across the radius.
constexpr double PairOffsets[2] = {0.5, -0.5};

// The centre of bar j (1-based) of a bundle of `bundle` bars of diameter d whose ring point is
// at angle a on the ring of radius R.
Double2Point BarPosition(int32_t bundle, int32_t j, double a, double R, double d) {
  const double c = std::cos(a);
  const double s = std::sin(a);
  if (bundle == 2 || (bundle == 3 && (j == 1 || j == 2))) {
    // Offsets along the tangent, turned so that the pair reads the same way round the ring.
    const double sx = s < 0 ? -1.0 : 1.0;
    const double sy = s > 0 ? -1.0 : 1.0;
    const double k = PairOffsets[j - 1];
    return Double2Point{c * R + sx * s * d * k, s * R + sy * c * d * k};
  }
  if (bundle == 3 && j == 3) {
    // The third bar closes an equilateral triangle with the pair, inward of it.
    const double r3 = R - std::sqrt(3.0) * d / 2;
    return Double2Point{c * r3, s * r3};
  }
  return Double2Point{c * R, s * R};
}

}  // namespace

int32_t LayoutBars(bool Force, int32_t Count, const THarTerRec& Size, double Cover,
                   int32_t Bundle) {
  TDesignModel& m = DesignModel;
  if (!Force && Count == m.BarCount && Cover == m.ConcreteCover &&
      SameFileId(Size.FileId, m.BarSizeRec.FileId) && Bundle == m.LastBarBundle)
    return 0;

  ClearBarList(1);
  // An empty list carries no bar area either.
  m.TotalBarArea = 0;
  if (Count > 0) {
    const TPileRec& pile = m.PileRecs[1];
    const double d = Size.TerFii;
    const double step = 2 * std::numbers::pi / Count;
    const double R = pile.Diameter / 2 - pile.Wall - Cover - d / 2;
    double a = std::numbers::pi / 2 - step / 2;
    for (int32_t i = 1; i <= Count; ++i) {
      for (int32_t j = 1; j <= Bundle; ++j) {
        AddBar(1, BarPosition(Bundle, j, a, R, d), m.BarSteelObj, d, Size.TerAla);
        m.TotalBarArea += Size.TerAla;
      }
      a += step;
    }
  }
  m.BarCount = Count;
  m.ConcreteCover = Cover;
  m.BarSizeRec = Size;
  return 1;
}

int32_t CheckBarSpacing(int32_t Count, const THarTerRec& Size, int32_t Bundle, double Cover) {
  if (Count <= 0) return 0;
  const TDesignModel& m = DesignModel;
  const TPileRec& pile = m.PileRecs[1];
  const double d = Size.TerFii;
  // The aggregate size is not an input of the program; the code's rule is taken without it.
  const double sMin = MinBarCentreDistance(m.DesignCode, Bundle, d, 0);
  const double dn = BundleEquivalentDiameter(m.DesignCode, Bundle, d);
  const double r = pile.Diameter / 2 - pile.Wall - Cover - dn / 2;
  const double C = 2 * std::numbers::pi * r;
  if (C < Count * sMin) return -1;
  const double gap = C / Count - dn;
  return gap < PlainBarGap ? 1 : 0;
}

bool SetBarSteel(TTerasMaterClass* Steel) {
  TBarRecList& bars = BarList[1];
  for (TBarRec& bar : bars)
    bar.Steel = Steel;
  if (Steel != nullptr) Steel->GetLujuus(DesignModel.BarSteelRec);
  return !bars.empty();
}

int32_t CheckResidualWallThickness(int32_t FillType, int32_t BarCount, const TPileRec& Pile,
                                   double OutsideCorrosion, double InsideCorrosion) {
  const double v = RoundToDecimals(1, Pile.Wall - OutsideCorrosion - InsideCorrosion);
  // Only the bars of a concrete fill with bars carry where the tube is worn through; every
  // other section needs its tube (an inner tube takes no place of it).
  const bool checked = FillType == FillNone || FillType == FillFilled || FillType == FillConcrete ||
                       FillType == FillConcreteBarsTube ||
                       (FillType == FillConcreteBars && BarCount == 0);
  if (checked && v < MinResidualWallThickness) return -1;
  return 0;
}

}  // namespace korvalinjari

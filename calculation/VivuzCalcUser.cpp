// The capacity of the user's comparison structure: an existing or alternative tube wall of the
// same wall type, computed as calculation 2 of the design model with the routines of the wall
// driver, for one level, so that its bending resistance can be compared with the design's.
#include "DesignCodeRules.h"
#include "VivuzCalc.h"
#include "VivuzKapJayk.h"
#include "VivuzMuut.h"

namespace korvalinjari {

int32_t CalcUserStructureCapacity(int32_t UseInsideCorrosion) {
  TDesignModel& m = DesignModel;
  const TPileRec& pile = m.PileRecs[3];
  SetSystemWidths(2, pile);

  // The corrosion of the upper level of the designed wall, inside as the design counts it.
  OneBased<double, 1, 2>& inside = m.CorrosionAllowances.Inside[1];
  if (UseInsideCorrosion == 0)
    inside[1] = 0;
  else if (UseInsideCorrosion == 1)
    inside[1] = inside[2];
  ReducePileForInsideCorrosion(pile, m.WorkPileRecs[2][1], inside[1]);
  const TPileRec& work = m.WorkPileRecs[2][1];
  const TTerasRec& steel = m.SteelRecs[3];
  const double air = m.CorrosionAllowances.Air[1];
  const double soil = m.CorrosionAllowances.Soil[1];

  TTubeClasses classes;
  const double fy = PileYieldStrength(2, 1);
  classes[1] = TubeSectionClass(work, fy, air);
  classes[2] = TubeSectionClass(work, fy, soil);
  m.LocalBucklingStrength[2][1][1] = TubeLocalBucklingStrength(work, steel, fy, air);
  m.LocalBucklingStrength[2][1][2] = TubeLocalBucklingStrength(work, steel, fy, soil);

  LoadKapJaykFromModel(2, 1, classes);
  CalcCorrodedSteelSection(2, 1, 1, classes);
  CalcCapacityCurves(1, 2, 1, 1, classes);
  CalcMomentAtZeroAxial(2, 1, 1, 1);
  if (m.WallType == WallTypeZavezErod || m.WallType == WallTypeVYPileWall) {
    m.MomentCapacity[3] = 0.001 * m.MomentAtZeroAxial[2][1][1][1];
  } else if (m.WallType == WallTypeZigZagWall) {
    CalcCapacityCurves(1, 2, 2, 1, classes);
    CalcMomentAtZeroAxial(2, 2, 1, 1);
    CalcZigZagCapacityCurves(1, 2, 1, classes);
    CalcMomentAtZeroAxial(2, 3, 1, 1);
    m.MomentCapacity[3] = 0.001 * m.MomentAtZeroAxial[2][3][1][1];
  }
  return 0;
}

}  // namespace korvalinjari

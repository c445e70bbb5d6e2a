// The reset of the design model to a new design.
#include <cmath>

#include "FrBetoni.h"
#include "FrHarTer.h"
#include "FrTeras.h"
#include "ProductLists.h"
#include "VivuzMuut.h"

namespace korvalinjari {

namespace {

// The values every default steel grade shares; the fields not named keep their values.
void SetSteelDefaults(TTerasRec& r, const char* name, double yield, double tensile, double modulus,
                      double agt2, double rmRe) {
  r.TerLujTxt = name;
  r.FileId = -1;
  r.NormiFlags[1] = 0;
  r.NormiFlags[2] = 0;
  r.Materiaali = MaterialSteel;
  r.TerIndex = SteelHotRolled;
  r.AMRaja = yield;
  r.MLujuus = tensile;
  r.KimmoKer = modulus;
  r.Agt[1] = 6.5;
  r.Agt[2] = agt2;
  r.RmRe = rmRe;
  r.Dummy1 = 0;
}

TTerasRec PileSteelDefault() {
  TTerasRec r;
  SetSteelDefaults(r, "S355 (355/510)", 355, 510, 210000, 0, 0);
  r.PaksutAMRajaArvot[1] = 345;
  r.PaksutAMRajaArvot[2] = 345;
  r.PaksutAMRajaPaksuudet[1] = 16;
  r.PaksutAMRajaPaksuudet[2] = 40;
  return r;
}

void SetConcreteDefaults(TBetoniRec& r) {
  r.BetLujTxt = "C35/45";
  r.FileId = -1;
  r.NormiFlags[1] = 0;
  r.NormiFlags[2] = 0;
  r.BetIndex = BetoniCylinderEntered;
  r.Flags = 0;
  r.BetKuuLuj = 45;
  r.BetLieLuj = 35;
  r.BetVetLuj = 0;
  r.Dummy2 = 0;
}

void SetBarSizeDefaults(THarTerRec& r) {
  r.TerKokoTxt =
      "\xC3\x98"
      "20     314";  // the diameter sign, "20", five blanks, "314"
  r.FileId = -1;
  r.NormiFlags[1] = 0;
  r.NormiFlags[2] = 0;
  r.TyypInd = HarTerSingleBar;
  r.Flags = 0;
  r.TerFii = 20;
  r.TerAla = 314;
  r.TerPaino = 2.37;
  r.TerJako = 0;
  r.Dummy1 = 0;
  r.Dummy2 = 0;
}

// Whether a steel list has grades a default steel may be looked up among. A list whose file
// could not be read holds the stand-in grades of the steel files, which are bar steels: a pile
// or sheet-pile steel is never taken from those.
bool HoldsGrades(const TTerasLista* list, bool barSteels) {
  return list != nullptr && !list->Lista().Empty() && (barSteels || list->FileOk());
}

// The record of the list's grade that stands for a default steel: the grade of its file id, of
// its values, else the nearest in yield strength of the same material and type, else the first
// grade (FindMatchingTerasRec); the default itself when the list holds no grades.
TTerasRec MatchSteel(const TTerasRec& defaults, const TTerasLista* list, bool barSteels = false) {
  return HoldsGrades(list, barSteels) ? FindMatchingTerasRec(0, defaults, list->Lista()) : defaults;
}

}  // namespace

void ResetDesignModel() {
  TDesignModel& m = DesignModel;
  m.CurrentFileName = "-";
  m.CurrentFileTitle = "NoNameVuv";
  m.DiskFileName.clear();
  m.DiskFileDigest.clear();
  m.UnusedFileTexts.clear();
  m.FileNamed = false;
  m.ModelChanged = false;
  m.UseCustomPileDiameterAndWall = false;
  m.AccurateRun = false;
  m.ResultsCurrent = false;
  m.SectionPageLevel = 1;
  m.SectionPageFace = 1;

  // The code defaults of the design code: the concrete coefficients of its annex.
  m.DesignCode = m.DefaultDesignCode;
  SetBetoniKertoimet(m.DesignCode);

  for (int i = 1; i <= 3; ++i)
    m.TargetTexts[i] = "-";
  m.TargetDate = Now();
  m.PlasticMode = 1;
  m.BucklingMode = 1;
  m.WallType = WallTypeZavezErod;
  m.LockType = LockTypeE21;
  for (int i = 1; i <= 2; ++i)
    m.SheetPileMakers[i] = TSheetPileFactory{SheetPileMakerName(MakerHoeschU), MakerHoeschU};
  m.PileSeries = PileSeriesVY;
  m.FillType = FillNone;

  m.PileRecs[1].FileId = -1;
  m.PileRecs[2].FileId = -1;
  for (auto& calc : m.WorkPileRecs)
    for (auto& pile : calc)
      pile.FileId = -1;
  m.TubeRec.FileId = -1;

  m.SteelE = 210000;
  m.PartialFactorSet.GammaM0 = GammaM0Input.Default;
  m.PartialFactorSet.GammaM1 = GammaM1Input.Default;
  m.PartialFactorSet.GammaC = GammaCInput.Default;
  m.PartialFactorSet.GammaS = GammaSInput.Default;

  for (int level = 1; level <= 2; ++level) {
    m.CorrosionAllowances.Air[level] = AirCorrosionInput.Default;
    m.CorrosionAllowances.Soil[level] = SoilCorrosionInput.Default;
    m.CorrosionAllowances.Inside[level][1] = 0;
    m.CorrosionAllowances.Inside[level][2] = InsideCorrosionInput.Default;
  }
  m.CreepFactor = CreepFactorInput.Default;
  m.DeadFactor = DeadFactorInput.Default;
  m.ConcreteCover = ConcreteCoverInput.Default;
  m.SheetAngle[1] = SheetAngleInput.Default;
  m.SheetAngle[2] = SheetAngleInput.Default;
  m.CustomPileSize[1] = CustomDiameterInput.Default;
  m.CustomPileSize[2] = CustomWallInput.Default;
  m.CustomPileSize[3] = CustomWallInput.Default;

  const TTerasRec pileSteel = PileSteelDefault();
  m.SteelRecs[1] = MatchSteel(pileSteel, PileSteelLists[1].get());
  m.SteelRecs[2] = MatchSteel(pileSteel, PileSteelLists[1].get());
  TTerasRec sheetSteel = m.SteelRecs[5];
  SetSteelDefaults(sheetSteel, "S355GP", 355, 510, 210000, 0, 0);
  m.SteelRecs[5] = MatchSteel(sheetSteel, SheetPileSteelLists[1].get());
  m.SteelRecs[3] = m.SteelRecs[1];

  TPileRec& original = m.PileRecs[3];
  original.PileName.clear();
  original.FileId = -1;
  original.PileIndex = 0;
  original.Flags = 0;
  original.Diameter = ComparisonDiameterInput.Default;
  original.Wall = ComparisonWallInput.Default;
  original.Area = original.Weight = original.Wel = original.EI = original.Rdl = 0;
  original.Dummy1 = original.Dummy2 = 0;
  original.Strength = m.SteelRecs[3];

  m.SteelRecs[6] = MatchSteel(pileSteel, PileSteelLists[1].get());

  SetConcreteDefaults(m.ConcreteRec);
  if (ConcreteLists[1]) m.ConcreteRec = EtsiBetoniRec(m.ConcreteRec, ConcreteLists[1]->Lista());
  SetFillConcreteValues();

  m.BarCount = 0;
  m.BarBundle = 1;
  m.LastBarBundle = 0;
  m.ExtraCodeFactors[1] = 1.0;
  m.ExtraCodeFactors[2] = 1.0;

  SetBarSizeDefaults(m.BarSizeRec);
  if (BarSizeLists[1]) m.BarSizeRec = EtsiHarTerRec(m.BarSizeRec, BarSizeLists[1]->Lista());

  TTerasRec barSteel = m.BarSteelRec;
  SetSteelDefaults(barSteel, "A500HW", 500, 550, 200000, 5.0, 1.1);
  const TTerasLista* barSteels = BarSteelLists[1].get();
  // The record and the object of one lookup: grades whose file ids coincide (the stand-in
  // grades of an unread file are made in one instant) cannot part them.
  TTerasMaterClass* found = HoldsGrades(barSteels, true)
                                ? FindMatchingTerasObj(0, barSteel, barSteels->Lista())
                                : nullptr;
  if (found != nullptr) {
    m.BarSteelObj = found;
    m.BarSteelRec = found->Lujuus();
  } else {
    m.BarSteelRec = barSteel;
    // No list of bar steels: the bars compute with the default grade itself.
    if (m.BarSteelFallback)
      m.BarSteelFallback->SetLujuus(barSteel);
    else
      m.BarSteelFallback = TTerasMaterClass::CreateParam(barSteel);
    m.BarSteelObj = m.BarSteelFallback.get();
  }
  m.TotalBarArea = 0;

  m.UnitPriceSet = m.DefaultUnitPriceSet;
  m.WallMassInputs = DefaultWallMassInputs();
}

}  // namespace korvalinjari

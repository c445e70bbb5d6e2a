// Writing the design model into a design file.
#include <memory>

#include "KaytMuut.h"
#include "KnownFolders.h"
#include "NormCons.h"
#include "SystPack.h"
#include "VivuzFile.h"
#include "VivuzXmlObj.h"

namespace korvalinjari {

namespace {

// The number of decimals the caller picks is all the precision that survives a save: with 0
// decimals a length of 12.4 reaches the file as 12.
std::string Fixed(int decimals, double value) {
  return FloatToFixedText(decimals, value);
}

// The text of an attribute ("Element/attribute") that names a product or grade of a part: the
// model's while the design uses the part; else the text the design's file held, where it held
// one (UnusedFileTexts).
std::string PartText(bool used, const char* key, const std::string& modelText) {
  if (used) return modelText;
  // The names are compared as whole texts and the first match wins, so a key has to be spelled
  // exactly as in UnusedFileTexts, element name included.
  for (const auto& [name, text] : DesignModel.UnusedFileTexts)
    if (name == key) return text;
  // Nothing was held for this attribute, as in a design that never had it in a file, so the
  // model's text is written although the part is unused.
  return modelText;
}

void WriteHeaderAttributes(TXMLHeaderType header, bool newDocument) {
  // An updated file keeps the class id and the notes it came with; they are set just once, when
  // the document is made.
  if (newDocument) {
    header.SetClsid(GuidToString(NewGuid()));
    header.SetNotes("Testi");
  }
  // The clock is read once for both attributes. Two readings around midnight could pair the old
  // date with a time of the new day.
  const TDateTime now = Now();
  header.SetDate(FormatDesignFileDate(now));
  header.SetTime(FormatDesignFileTime(now));
}

void WriteProjectAndDesign(TXMLHeaderType header) {
  const TDesignModel& m = DesignModel;
  TXMLProjectType project = header.Project();
  project.SetDoneby(m.ProjectTexts[1]);
  project.SetLocation(m.ProjectTexts[2]);
  project.SetName(m.ProjectTexts[3]);
  project.SetDescription(m.ProjectTexts[4]);
  project.SetNumber(m.ProjectTexts[5]);
  TXMLDesignType design = header.Design();
  std::string code1, code2;
  // The one design code of the model is stored as two attributes, and both texts are filled in by
  // this call.
  NormiToStr(m.DesignCode, code1, code2);
  design.SetCode1(code1);
  design.SetCode2(code2);
  design.SetOptions(m.DesignOptions);
}

void WriteTargetSection(TXMLTargetType target) {
  const TDesignModel& m = DesignModel;
  target.SetProject_identifier(m.TargetTexts[1]);
  target.SetPile_identifier(m.TargetTexts[2]);
  target.SetDesigner(m.TargetTexts[3]);
  // This is the date kept in the model, so unlike the header's date it does not move with each
  // save.
  target.SetDate(FormatDesignFileDate(m.TargetDate));
}

void WriteFactorsSection(TXMLFactorsType factors) {
  const TPartialFactorSet& f = DesignModel.PartialFactorSet;
  factors.SetSteel_factor(Fixed(2, f.GammaM0));
  factors.SetSteel_factor1(Fixed(2, f.GammaM1));
  factors.SetConcrete_factor(Fixed(2, f.GammaC));
  factors.SetBar_factor(Fixed(2, f.GammaS));
  factors.SetPlastic_mode(std::to_string(DesignModel.PlasticMode));
  factors.SetBuckling_mode(std::to_string(DesignModel.BucklingMode));
}

// The text of a value in a value map; a value outside the map sets nothing.
template <std::size_t N>
void SetMapped(TXMLWallType& wall, void (TXMLWallType::*set)(const std::string&), int32_t value,
               const char* const (&texts)[N]) {
  // Values count from 1 and the table from 0: wall type 2 gives texts[1], "VYPileWall". The lower
  // bound keeps 0 from indexing before the table, and N follows the table's length. For a value
  // outside, an updated file keeps the attribute it had and a new one gets none.
  if (value >= 1 && static_cast<std::size_t>(value) <= N) (wall.*set)(texts[value - 1]);
}

void WriteWallSection(TXMLWallType wall) {
  static const char* const wallTypes[] = {"ZavezErod", "VYPileWall", "ZigZagWall"};
  static const char* const lockTypes[] = {"E21Lock", "E22Lock", "RMRFLock"};
  SetMapped(wall, &TXMLWallType::SetWall_type, DesignModel.WallType, wallTypes);
  SetMapped(wall, &TXMLWallType::SetLock_type, DesignModel.LockType, lockTypes);
}

void WritePileSection(TXMLPileType pile) {
  const TDesignModel& m = DesignModel;
  // Just the two known pile series have a text; with another series the setter leaves the
  // attribute untouched.
  pile.SetProfile_type(m.PileSeries);
  pile.SetProfile_name1(m.PileRecs[1].PileName);
  pile.SetProduct_id1(Fixed(15, m.PileRecs[1].FileId));
  // SteelRecs is shared by several sections through fixed slots: 1 and 2 are the piles here, 3 the
  // original structure, 5 the sheet pile and 6 the inner tube.
  pile.SetStrength1(m.SteelRecs[1].TerLujTxt);
  pile.SetStrength_id1(Fixed(15, m.SteelRecs[1].FileId));
  pile.SetProfile_name2(m.PileRecs[2].PileName);
  pile.SetProduct_id2(Fixed(15, m.PileRecs[2].FileId));
  pile.SetStrength2(m.SteelRecs[2].TerLujTxt);
  pile.SetStrength_id2(Fixed(15, m.SteelRecs[2].FileId));
  // The fill type itself is the index, without the offset of SetMapped, so the texts must stand in
  // the order of the fill constants.
  static const char* const fills[] = {"no_fill", "filled", "concrete_fill",
                                      "concrete_fill+steel_bars",
                                      "concrete_fill+steel_bars+internal_tube"};
  if (m.FillType >= FillNone && m.FillType <= FillConcreteBarsTube)
    pile.SetStructure_type(fills[m.FillType]);
  pile.SetCustom_pile_diameter(Fixed(1, m.CustomPileSize[1]));
  pile.SetCustom_upper_wall(Fixed(2, m.CustomPileSize[2]));
  pile.SetCustom_lower_wall(Fixed(2, m.CustomPileSize[3]));
}

void WriteSheetSection(TXMLSheetType sheet) {
  const TDesignModel& m = DesignModel;
  // One answer decides for the maker, profile and grade alike, so the names and their ids come
  // from the same side. The angle is no product text and is written from the model either way.
  const bool used = DesignUsesSheetPiles();
  sheet.SetManufacturer(PartText(used, "Sheet/manufacturer", m.SheetPileMakers[1].Name));
  sheet.SetManufacturer_id(
      PartText(used, "Sheet/manufacturer_id", std::to_string(m.SheetPileMakers[1].Id)));
  sheet.SetProfile_name(PartText(used, "Sheet/profile_name", m.SheetPileRecs[1].PileName));
  sheet.SetProduct_id(PartText(used, "Sheet/product_id", Fixed(15, m.SheetPileRecs[1].FileId)));
  sheet.SetStrength(PartText(used, "Sheet/strength", m.SteelRecs[5].TerLujTxt));
  sheet.SetStrength_id(PartText(used, "Sheet/strength_id", Fixed(15, m.SteelRecs[5].FileId)));
  sheet.SetAngle(Fixed(1, m.SheetAngle[1]));
}

void WriteTubeSection(TXMLTubeType tube) {
  const TDesignModel& m = DesignModel;
  const bool used = DesignUsesInnerTube();
  tube.SetProfile_name(PartText(used, "Tube/profile_name", m.TubeRec.PileName));
  tube.SetProduct_id(PartText(used, "Tube/product_id", Fixed(15, m.TubeRec.FileId)));
  tube.SetStrength(PartText(used, "Tube/strength", m.SteelRecs[6].TerLujTxt));
  tube.SetStrength_id(PartText(used, "Tube/strength_id", Fixed(15, m.SteelRecs[6].FileId)));
}

void WriteBarsSection(TXMLBarsType bars) {
  const TDesignModel& m = DesignModel;
  const bool used = DesignUsesBars();
  bars.SetStrength_name(PartText(used, "Bars/strength_name", m.BarSteelRec.TerLujTxt));
  bars.SetStrength_id(PartText(used, "Bars/strength_id", Fixed(15, m.BarSteelRec.FileId)));
  // The number of bars, the cover and the bundle are written from the model even when the design
  // has no bars; just the grade and the diameter can fall back on the file's texts.
  bars.SetNumber(m.BarCount);
  bars.SetDiameter(PartText(used, "Bars/diameter", m.BarSizeRec.TerKokoTxt));
  bars.SetDiameter_id(PartText(used, "Bars/diameter_id", Fixed(15, m.BarSizeRec.FileId)));
  bars.SetConcrete_cover(Fixed(1, m.ConcreteCover));
  bars.SetBundle(std::to_string(m.BarBundle));
}

void WriteConcreteSection(TXMLConcreteType concrete) {
  const TDesignModel& m = DesignModel;
  const bool used = DesignUsesConcrete();
  concrete.SetStrength_name(PartText(used, "Concrete/strength_name", m.ConcreteRec.BetLujTxt));
  concrete.SetStrength_id(
      PartText(used, "Concrete/strength_id", Fixed(15, m.ConcreteRec.FileId)));
  concrete.SetCreep_factor(Fixed(1, m.CreepFactor));
  concrete.SetDead_factor(Fixed(2, m.DeadFactor));
}

void WriteCorrosionSection(TXMLCorrosionType corrosion) {
  const TCorrosionAllowances& c = DesignModel.CorrosionAllowances;
  // The inside allowances given by the user, not the ones in effect.
  corrosion.SetInside1(Fixed(1, c.Inside[1][2]));
  corrosion.SetInside2(Fixed(1, c.Inside[2][2]));
  corrosion.SetOutsideair1(Fixed(1, c.Air[1]));
  corrosion.SetOutsideair2(Fixed(1, c.Air[2]));
  corrosion.SetOutsidesoil1(Fixed(1, c.Soil[1]));
  corrosion.SetOutsidesoil2(Fixed(1, c.Soil[2]));
}

// The maker's (owner 1) or the user's (owner 2) prices.
void WriteUnitPrices(TXMLUnitcostsType costs, int32_t owner) {
  const TUnitPriceSet& prices = DesignModel.UnitPriceSet;
  // Prices are stored in whole units. The owner is the second index, so the same five kinds serve
  // both price elements.
  costs.SetPilematerial(Fixed(0, prices[UnitPricePileMaterial][owner]));
  costs.SetSheetmaterial(Fixed(0, prices[UnitPriceSheetMaterial][owner]));
  costs.SetLockmaterial(Fixed(0, prices[UnitPriceLockMaterial][owner]));
  costs.SetPilecoating(Fixed(0, prices[UnitPricePileCoating][owner]));
  costs.SetSheetcoating(Fixed(0, prices[UnitPriceSheetCoating][owner]));
}

void WriteTavoUnitcostsSection(TXMLTavoUnitcostsType costs) {
  WriteUnitPrices(costs, 1);
}

void WriteUserUnitcostsSection(TXMLUserUnitcostsType costs) {
  WriteUnitPrices(costs, 2);
}

void WriteWallmassesSection(TXMLWallmassesType masses) {
  const TWallMassInputs& w = DesignModel.WallMassInputs;
  masses.SetWalllength(Fixed(0, w.WallLength));
  masses.SetPilelength1(Fixed(0, w.PileLength1));
  masses.SetPilelength2(Fixed(0, w.PileLength2));
  masses.SetSheetlength(Fixed(0, w.SheetLength));
  masses.SetLocklength(Fixed(0, w.LockLength));
  masses.SetPilecoatmode(w.PileCoatMode);
  masses.SetPilecoatlength(Fixed(0, w.PileCoatLength));
  masses.SetSheetcoatmode(w.SheetCoatMode);
  masses.SetSheetcoatlength(Fixed(0, w.SheetCoatLength));
}

void WriteOriginalStructureSection(TXMLOriginalStructureType original) {
  const TDesignModel& m = DesignModel;
  original.SetDiameter(Fixed(1, m.PileRecs[3].Diameter));
  original.SetWallthickness(Fixed(1, m.PileRecs[3].Wall));
  original.SetStrength(m.SteelRecs[3].TerLujTxt);
  original.SetStrength_id(Fixed(15, m.SteelRecs[3].FileId));
  // The compared structure has no switch of its own: whether the design uses sheet piles also
  // decides for these texts, which come from slot 2 of the sheet pile arrays.
  const bool sheets = DesignUsesSheetPiles();
  original.SetManufacturer(
      PartText(sheets, "OriginalStructure/manufacturer", m.SheetPileMakers[2].Name));
  original.SetManufacturer_id(PartText(sheets, "OriginalStructure/manufacturer_id",
                                       std::to_string(m.SheetPileMakers[2].Id)));
  original.SetProfile_name(
      PartText(sheets, "OriginalStructure/profile_name", m.SheetPileRecs[2].PileName));
  original.SetProduct_id(PartText(sheets, "OriginalStructure/product_id",
                                  Fixed(15, m.SheetPileRecs[2].FileId)));
  original.SetAngle(Fixed(1, m.SheetAngle[2]));
  // Kind 1 takes the second text; every other value takes the first.
  original.SetKind(ComparisonKindTexts[m.UserStructureKind == 1 ? 1 : 0]);
  original.SetHzaz_code(m.HzAzWallKey);
  original.SetHzaz_grade(m.HzAzSteelGrade);
}

void WriteMNVSection(TXMLMNVType mnv) {
  const TByLevel<TLevelLoad>& loads = DesignModel.LevelLoads;
  // A value that is not given is written as "1".
  auto value = [](bool given, double v) { return given ? Fixed(1, v) : std::string("1"); };
  // With ShowM false and M at 250.0 the file gets the flag and "1", so the 250.0 is not stored. V
  // has no flag and is written as it is.
  mnv.SetShow_M_Level1(BoolToText(loads[1].ShowM));
  mnv.SetShow_N_Level1(BoolToText(loads[1].ShowN));
  mnv.SetM_Level1(value(loads[1].ShowM, loads[1].M));
  mnv.SetN_Level1(value(loads[1].ShowN, loads[1].N));
  mnv.SetV_Level1(Fixed(1, loads[1].V));
  mnv.SetShow_M_Level2(BoolToText(loads[2].ShowM));
  mnv.SetShow_N_Level2(BoolToText(loads[2].ShowN));
  mnv.SetM_Level2(value(loads[2].ShowM, loads[2].M));
  mnv.SetN_Level2(value(loads[2].ShowN, loads[2].N));
  mnv.SetV_Level2(Fixed(1, loads[2].V));
}

// The design's own file, to be updated; none when it is gone. A file that is there but no
// longer reads as a design document is never overwritten.
std::unique_ptr<TSelvikMemberXMLDocument> OwnDocument(const std::string& fileName) {
  // A null result makes the caller start a new document, with new ids.
  if (!FileExists(fileName)) return nullptr;
  try {
    return LoadSelvikMemberXML(fileName);
  } catch (const Exception& e) {
    // Nothing has been written at this point, and the cause travels along in the new exception.
    throw EDesignFileNotUpdated("The design was not saved: its file " + fileName +
                                    " can no longer be read as a design file and was left as "
                                    "it is. Save the design under another name.",
                                e);
  }
}

}  // namespace

// Fills a document from DesignModel, section by section, and writes it in one go at the end. An
// existing document is updated in place, so elements and comments that no section touches stay in
// the file. Failures leave as exceptions; the return value is 0 whenever the function returns.
int32_t SaveDesignFile(const std::string& FileName) {
  std::unique_ptr<TSelvikMemberXMLDocument> document;
  // For a design not yet named, a file already at FileName is not read: the document starts empty
  // and replaces it.
  if (DesignModel.FileNamed) document = OwnDocument(FileName);
  const bool newDocument = document == nullptr;
  if (newDocument) {
    document = NewSelvikMemberXML();
    // Save writes to the name held by the document. A loaded document has it from the loader, a
    // new one does not.
    document->SetFileName(FileName);
  }
  // Must come before the first element is fetched. A loaded document does not add missing elements
  // by default, and pugixml silently ignores attributes set on a null node, so a section absent
  // from an older file would be lost.
  document->SetCreatesMissingNodes(true);
  TXMLInstanceType instance = document->DocumentElement().Instance();
  TXMLHeaderType header = instance.Header();
  TXMLZavezErod_ModelType model = instance.Contents().ZavezErod_Model();
  instance.SetVersion(1);
  model.SetVersion(1);
  // An updated file keeps its instance id, so the design stays the same one from save to save.
  if (newDocument) instance.SetId(GuidToString(NewGuid()));

  // A missing element is added after its existing siblings, so the order of these calls becomes
  // the order of the sections in a new file.
  WriteHeaderAttributes(header, newDocument);
  WriteProjectAndDesign(header);
  WriteTargetSection(model.Target());
  WriteFactorsSection(model.Factors());
  WriteWallSection(model.Wall());
  WritePileSection(model.Pile());
  WriteSheetSection(model.Sheet());
  WriteTubeSection(model.Tube());
  WriteBarsSection(model.Bars());
  WriteConcreteSection(model.Concrete());
  WriteCorrosionSection(model.Corrosion());
  WriteTavoUnitcostsSection(model.TavoUnitcosts());
  WriteUserUnitcostsSection(model.UserUnitcosts());
  WriteWallmassesSection(model.Wallmasses());
  WriteOriginalStructureSection(model.OriginalStructure());
  WriteMNVSection(model.MNV());

  // Throws when the text exceeds MaxFileSize or cannot be written. The model's file fields are set
  // after it, so a failed save leaves them as they were.
  const std::string bytes = document->Save();
  // From now on a save to an existing file goes through OwnDocument and updates it.
  DesignModel.FileNamed = true;
  DesignModel.DiskFileName = FileName;
  // The digest is taken from the very bytes written, after encoding and line break conversion,
  // without reading the file back.
  DesignModel.DiskFileDigest = DesignFileDigest(bytes);
  return 0;
}

}  // namespace korvalinjari

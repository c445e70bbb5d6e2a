/*
 * Stores the sheet-pile profiles of a maker as fixed-size binary records, each followed by its
 * outline corners, and finds profiles again for selection boxes. The list reads and writes its
 * body through the record and corner routines, whose field order must agree between reader and
 * writer. On reading, corners pass through AddTlNode into the item; on saving they come back
 * through GetTlNode, so only the point and code 1 survive a round trip. The record's NodeCount
 * decides whether corners are stored at all. The selection routines work on item indexes, with -1
 * for no selection.
 */
#include "SheetPileDat.h"

namespace korvalinjari {

const char* const SheetPileFileRevision = "Ponttiseinäpaalujen tietokanta  Rev 1.00";

std::string SheetPileMakerFileName(int32_t maker) {
  switch (maker) {
    case 1:
      return "ArcelorMittal.Bin";
    case 2:
      return "HoeschZ.Bin";
    case 3:
      return "HoeschU.Bin";
    case 4:
      return "Vitkovice.Bin";
    case 5:
      return "Zizhu.Bin";
    case 6:
      return "EmiratesSteel.Bin";
    default:
      return {};
  }
}

// ---- Records --------------------------------------------------------------------------------

int32_t WriteSheetPileRec(TBinWriter& f, const TSheetPileRec& r) {
  // The name takes 31 bytes (a length byte and 30 characters), the file id 8, the four integers 16
  // and the twelve doubles 96, together the 151 of SheetPileRecSize. A field added here changes
  // that constant and the reader too.
  f.WriteShortString(r.PileName, SheetPileNameLength);
  f.WriteF64(r.FileId);
  f.WriteI32(r.PileIndex);
  f.WriteI32(r.Flags);
  f.WriteI32(r.NodeCount);
  f.WriteI32(r.WaveCount);
  for (double v : {r.BackWall, r.WebWall, r.Area, r.Weight, r.IBrut, r.Wel, r.JSade, r.SysWidth,
                   r.OverWidth, r.CoatArea, r.Dummy1, r.Dummy2})
    f.WriteF64(v);
  return SheetPileRecSize;
}

int32_t ReadSheetPileRec(TBinReader& f, TSheetPileRec& r) {
  // Asks for the whole record before any field of r is overwritten.
  f.Need(SheetPileRecSize);
  r.PileName = f.ReadShortString(SheetPileNameLength);
  r.FileId = f.ReadF64();
  r.PileIndex = f.ReadI32();
  r.Flags = f.ReadI32();
  r.NodeCount = f.ReadI32();
  r.WaveCount = f.ReadI32();
  // The pointers stand in the order in which the writer puts out the values; swapping two would
  // exchange them silently, since all are doubles.
  for (double* v : {&r.BackWall, &r.WebWall, &r.Area, &r.Weight, &r.IBrut, &r.Wel, &r.JSade,
                    &r.SysWidth, &r.OverWidth, &r.CoatArea, &r.Dummy1, &r.Dummy2})
    *v = f.ReadF64();
  return SheetPileRecSize;
}

int32_t WriteTallennusPiste(TBinWriter& f, const TTallennusPiste& p) {
  // Two doubles and one integer: 8 + 8 + 4 = 20 bytes, which ReadBody also uses to size the corner
  // block.
  f.WriteF64(p.XYk.Xk);
  f.WriteF64(p.XYk.Yk);
  f.WriteI32(p.NCode);
  return TallennusPisteSize;
}

int32_t ReadTallennusPiste(TBinReader& f, TTallennusPiste& p) {
  f.Need(TallennusPisteSize);
  p.XYk.Xk = f.ReadF64();
  p.XYk.Yk = f.ReadF64();
  p.NCode = f.ReadI32();
  return TallennusPisteSize;
}

// ---- TSheetPileClass ------------------------------------------------------------------------

std::unique_ptr<TSheetPileClass> TSheetPileClass::CreateParam(
    const std::string& aPileName, double aFileId, int32_t aPileIndex, int32_t aFlags,
    int32_t aNodeCount, int32_t aWaveCount, double aBackWall, double aWebWall, double aArea,
    double aWeight, double aIBrut, double aWel, double aJSade, double aSysWidth, double aOverWidth,
    double aCoatArea) {
  TSheetPileRec r;
  r.PileName = CutToField(aPileName, SheetPileNameLength);
  r.FileId = aFileId;
  r.PileIndex = aPileIndex;
  r.Flags = aFlags;
  // Kept as given although no corners exist yet. Saved in that state, a count of 5 is written as
  // 0, because WriteBody puts the real corner count in its place.
  r.NodeCount = aNodeCount;
  r.WaveCount = aWaveCount;
  r.BackWall = aBackWall;
  r.WebWall = aWebWall;
  r.Area = aArea;
  r.Weight = aWeight;
  r.IBrut = aIBrut;
  r.Wel = aWel;
  r.JSade = aJSade;
  r.SysWidth = aSysWidth;
  r.OverWidth = aOverWidth;
  r.CoatArea = aCoatArea;
  r.Dummy1 = 0;
  r.Dummy2 = 0;
  return std::make_unique<TSheetPileClass>(r);
}

TTallennusPiste TSheetPileClass::GetTlNode(int32_t NodeNo) const {
  if (NodeNo < 1 || NodeNo > CornerCount())
    throw ERangeError("Corner " + std::to_string(NodeNo) + " outside the outline");
  const TKeskiLinjaPiste& k = FKlPisteet[static_cast<std::size_t>(NodeNo - 1)];
  return TTallennusPiste{k.XYk, k.NCode[1]};
}

// Leaves the record's NodeCount alone, so the caller must set it above 0 for the corners to be
// saved. A corner with codes 2, 5, 3 comes back from a file as 2, 2, 0.
void TSheetPileClass::AddTlNode(const TTallennusPiste& Piste) {
  TKeskiLinjaPiste k;
  k.XYk = Piste.XYk;
  k.NCode[1] = Piste.NCode;
  k.NCode[2] = Piste.NCode;
  k.NCode[3] = 0;
  FKlPisteet.push_back(k);
}

TSheetPileRec SheetPileCustomRec() {
  TSheetPileRec r;
  r.PileName = "Custom";
  // Not above 0, so NamesNoSheetPile has to go by the name: "Custom" still counts as a profile.
  // NodeCount stays 0, without an outline.
  r.FileId = -1;
  r.BackWall = 0;
  r.WebWall = 1.0;
  r.Area = 74.7;
  r.Weight = 58.7;
  r.IBrut = 3752.25;
  r.Wel = 324;
  r.JSade = 7.1;
  r.SysWidth = 0.5;
  r.OverWidth = 0.536;
  r.CoatArea = 1.425;
  return r;
}

// ---- TSheetPileList -------------------------------------------------------------------------

TSheetPileList::TSheetPileList(int32_t APileType, const std::string& AFileName,
                               const std::string& AListName, bool AUseCustomFileList)
    : TPileListBase(AFileName, SheetPileFileRevision, 0, AUseCustomFileList) {
  SetListName(AListName);
  SetListaIndex(CheckedCast<uint16_t>(APileType));
}

void TSheetPileList::ReadFailed() {
  // A read can break off after some items were added; they must go before the default is put in.
  ClearItems();
  AddDefaultItems(Lista());
}

void TSheetPileList::AddDefaultItems(TItemList& Items) {
  if (!UseCustomFileList()) return;
  auto custom = std::make_unique<TSheetPileClass>(SheetPileCustomRec());
  // The plain pointer is taken before the move, which leaves custom empty; the object itself stays
  // where it is, owned by Items.
  FPileObj = custom.get();
  Items.Add("Custom", std::move(custom));
}

void TSheetPileList::ReadBody(TBinReader& body) {
  ClearItems();
  SetRevPvm(body.ReadI32());
  ReadItems(body, 0, [&](int32_t) {
    ReadSheetPileRec(body, FPileRecBuf);
    // The outline arrays of the calculation hold at most 100 corners; a count beyond that, or
    // beyond what the rest of the file holds, is a damaged file.
    if (FPileRecBuf.NodeCount > SheetPileMaxNodes)
      throw EBinFormatError("Corner count " + std::to_string(FPileRecBuf.NodeCount));
    // The item copies the record, so the one buffer can serve the next item.
    auto item = std::make_unique<TSheetPileClass>(FPileRecBuf);
    if (FPileRecBuf.NodeCount > 0) {
      body.NeedItems(FPileRecBuf.NodeCount, TallennusPisteSize);
      for (int32_t n = 0; n < FPileRecBuf.NodeCount; ++n) {
        TTallennusPiste p;
        ReadTallennusPiste(body, p);
        item->AddTlNode(p);
      }
    }
    AddReadItem(FPileRecBuf.PileName, std::move(item));
  });
}

void TSheetPileList::WriteBody(TBinWriter& body) {
  body.WriteI32(RevPvm());
  WriteItems(body, [&](int32_t i) {
    TSheetPileClass& p = ItemToSave<TSheetPileClass>(i, "Sheet pile");
    // The reader refuses more than 100 corners, so 101 stop the save here. With NodeCount 0 no
    // corners are written and their number does not matter.
    if (p.PileRec().NodeCount > 0 && p.CornerCount() > SheetPileMaxNodes)
      throw EInOutError("Sheet pile " + Lista().Strings(i) + " has more than " +
                        std::to_string(SheetPileMaxNodes) + " corners");
    FPileObj = &p;
    // A copy, so that correcting the count for the file leaves the item's own record unchanged.
    TSheetPileRec rec = p.PileRec();
    // A count of 8 with 6 corners held is written as 6; with none held it becomes 0 and the corner
    // loop is skipped.
    if (rec.NodeCount > 0) rec.NodeCount = p.CornerCount();
    WriteSheetPileRec(body, rec);
    if (rec.NodeCount > 0)
      for (int32_t n = 1; n <= rec.NodeCount; ++n)
        WriteTallennusPiste(body, p.GetTlNode(n));
  });
}

// ---- Selection boxes ------------------------------------------------------------------------

int SelectComboItemByObject(const TItemList& items, const TObject* Obj) {
  if (items.Empty()) return -1;
  for (int i = 0; i < items.Count(); ++i)
    if (items.Objects(i) == Obj) return i;
  return 0;
}

int SelectSheetPileInComboByFileId(const TItemList& items, const TSheetPileRec& Rec) {
  return SelectItemInComboByFileId<TSheetPileClass>(items, Rec.FileId);
}

bool NamesNoSheetPile(const TSheetPileRec& Rec) {
  // Written as a negation so that a file id that is not a number also counts as no id.
  return !(Rec.FileId > 0) && Rec.PileName.empty();
}

int SelectDesignSheetPileInCombo(const TItemList& items, const TSheetPileRec& Rec) {
  // The test comes first because the lookup falls back to item 0, which would show a profile the
  // design does not have.
  return NamesNoSheetPile(Rec) ? -1 : SelectSheetPileInComboByFileId(items, Rec);
}

bool GetComboSheetPileObj(const TItemList& items, int& itemIndex, TSheetPileClass*& Obj) {
  // Changes the caller's index too: with 5 items, 7 or -1 becomes 0; with no items it becomes -1.
  if (itemIndex < 0 || itemIndex >= items.Count()) itemIndex = items.Empty() ? -1 : 0;
  return TakeComboItemObj(items, itemIndex, Obj);
}

}  // namespace korvalinjari

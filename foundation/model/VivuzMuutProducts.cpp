// The model's chosen products found again after an editor changed the product lists.
#include "FrBetoni.h"
#include "FrHarTer.h"
#include "FrTeras.h"
#include "PileDat.h"
#include "ProductLists.h"
#include "ResultLists.h"
#include "SheetPileDat.h"
#include "VivuzMuut.h"

#include <array>

namespace korvalinjari {

namespace {

// The items a selection box of the pile page offers from a pair of lists: the standard copy's
// items, then the user copy's accepted custom values.
void OfferedItems(TMaterLista* standard, TMaterLista* user, TItemList& items) {
  if (standard != nullptr)
    for (int i = 0; i < standard->Lista().Count(); ++i)
      items.AddRef(standard->Lista().Strings(i), standard->Lista().Objects(i));
  if (user != nullptr) {
    const TItemList& accepted = user->GetAcceptedCustomValues();
    for (int i = 0; i < accepted.Count(); ++i)
      items.AddRef(accepted.Strings(i), accepted.Objects(i));
  }
}

template <class TItem>
TItem* FindAgain(TMaterLista* standard, TMaterLista* user, double fileId,
                 const std::string& name) {
  TItemList items;
  OfferedItems(standard, user, items);
  const int at = FindItemByFileIdOrName<TItem>(items, fileId, name);
  return at < 0 ? nullptr : ItemObjectAt<TItem>(items, at);
}

// The item of a pair of lists that a record of the design names holds values its list has not
// saved.
template <class TItem>
bool UnsavedItem(TMaterLista* standard, TMaterLista* user, double fileId, const std::string& name) {
  const TItem* item = FindAgain<TItem>(standard, user, fileId, name);
  return item != nullptr && ((standard != nullptr && standard->IsUnsaved(item)) ||
                             (user != nullptr && user->IsUnsaved(item)));
}

// The standard and the user copy of the pile series chosen; none for another series.
std::array<TPileList*, 2> SeriesPileLists(int32_t series) {
  if (series == PileSeriesVX) return {VxPileLists[1].get(), VxPileLists[2].get()};
  if (series == PileSeriesVY) return {VyPileLists[1].get(), VyPileLists[2].get()};
  return {nullptr, nullptr};
}

}  // namespace

bool DesignUsesUnsavedValues() {
  const TDesignModel& m = DesignModel;
  // The piles of both levels and their steels.
  const std::array<TPileList*, 2> piles = SeriesPileLists(m.PileSeries);
  for (int32_t level = 1; level <= 2; ++level) {
    if (!m.UseCustomPileDiameterAndWall &&
        UnsavedItem<TPileClass>(piles[0], piles[1], m.PileRecs[level].FileId,
                                m.PileRecs[level].PileName))
      return true;
    if (UnsavedItem<TTerasMaterClass>(PileSteelLists[1].get(), PileSteelLists[4].get(),
                                      m.SteelRecs[level].FileId, m.SteelRecs[level].TerLujTxt))
      return true;
  }
  // The inner tube and its steel.
  if (m.FillType == FillConcreteBarsTube && m.TubeRec.FileId > 0 &&
      (UnsavedItem<TPileClass>(VyPileLists[1].get(), VyPileLists[2].get(), m.TubeRec.FileId,
                               m.TubeRec.PileName) ||
       UnsavedItem<TTerasMaterClass>(PileSteelLists[1].get(), PileSteelLists[4].get(),
                                     m.SteelRecs[6].FileId, m.SteelRecs[6].TerLujTxt)))
    return true;
  // The sheet piles between the piles, and their steel.
  const int32_t maker = m.SheetPileMakers[1].Id;
  if ((m.WallType == WallTypeZavezErod || m.WallType == WallTypeZigZagWall) &&
      ((maker >= 1 && maker <= SheetPileMakerCount &&
        UnsavedItem<TSheetPileClass>(SheetPileLists[maker][1].get(), SheetPileLists[maker][2].get(),
                                     m.SheetPileRecs[1].FileId, m.SheetPileRecs[1].PileName)) ||
       UnsavedItem<TTerasMaterClass>(SheetPileSteelLists[1].get(), SheetPileSteelLists[2].get(),
                                     m.SteelRecs[5].FileId, m.SteelRecs[5].TerLujTxt)))
    return true;
  // The fill concrete and the bars.
  if (HasConcreteFill() &&
      UnsavedItem<TBetoniMaterClass>(ConcreteLists[1].get(), ConcreteLists[3].get(),
                                     m.ConcreteRec.FileId, m.ConcreteRec.BetLujTxt))
    return true;
  return m.FillType == FillConcreteBars &&
         (UnsavedItem<TTerasMaterClass>(BarSteelLists[1].get(), BarSteelLists[2].get(),
                                        m.BarSteelRec.FileId, m.BarSteelRec.TerLujTxt) ||
          UnsavedItem<THarTerKokoClass>(BarSizeLists[1].get(), BarSizeLists[2].get(),
                                        m.BarSizeRec.FileId, m.BarSizeRec.TerKokoTxt));
}

TPileClass* FindOfferedPile(int32_t Series, double FileId, const std::string& Name) {
  const std::array<TPileList*, 2> piles = SeriesPileLists(Series);
  return FindAgain<TPileClass>(piles[0], piles[1], FileId, Name);
}

TSheetPileClass* FindOfferedSheetPile(int32_t Maker, double FileId, const std::string& Name) {
  if (Maker < 1 || Maker > SheetPileMakerCount) return nullptr;
  return FindAgain<TSheetPileClass>(SheetPileLists[Maker][1].get(), SheetPileLists[Maker][2].get(),
                                    FileId, Name);
}

void FindModelProductsAgain() {
  TDesignModel& m = DesignModel;
  for (int32_t level = 1; level <= 2; ++level)
    m.SelectedPile[level] =
        FindOfferedPile(m.PileSeries, m.PileRecs[level].FileId, m.PileRecs[level].PileName);
  m.SelectedTube = FindOfferedPile(PileSeriesVY, m.TubeRec.FileId, m.TubeRec.PileName);
  for (int32_t k = 1; k <= 2; ++k)
    m.SelectedSheetPile[k] = FindOfferedSheetPile(m.SheetPileMakers[k].Id,
                                                  m.SheetPileRecs[k].FileId,
                                                  m.SheetPileRecs[k].PileName);
  if (m.BarSteelObj == nullptr || m.BarSteelObj != m.BarSteelFallback.get()) {
    TTerasMaterClass* steel =
        FindAgain<TTerasMaterClass>(BarSteelLists[1].get(), BarSteelLists[2].get(),
                                    m.BarSteelRec.FileId, m.BarSteelRec.TerLujTxt);
    if (steel == nullptr) {
      // The bars keep computing with the values the design has.
      if (m.BarSteelFallback)
        m.BarSteelFallback->SetLujuus(m.BarSteelRec);
      else
        m.BarSteelFallback = TTerasMaterClass::CreateParam(m.BarSteelRec);
      steel = m.BarSteelFallback.get();
    }
    m.BarSteelObj = steel;
  }
  for (TBarRec& bar : BarList[1])
    bar.Steel = m.BarSteelObj;
}

}  // namespace korvalinjari

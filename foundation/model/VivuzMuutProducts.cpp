// The model's chosen products found again after an editor changed the product lists.
#include "FrTeras.h"
#include "PileDat.h"
#include "ProductLists.h"
#include "ResultLists.h"
#include "SheetPileDat.h"
#include "VivuzMuut.h"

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

}  // namespace

void FindModelProductsAgain() {
  TDesignModel& m = DesignModel;
  TPileList* piles[2] = {nullptr, nullptr};
  if (m.PileSeries == PileSeriesVX) {
    piles[0] = VxPileLists[1].get();
    piles[1] = VxPileLists[2].get();
  } else if (m.PileSeries == PileSeriesVY) {
    piles[0] = VyPileLists[1].get();
    piles[1] = VyPileLists[2].get();
  }
  for (int32_t level = 1; level <= 2; ++level)
    m.SelectedPile[level] = FindAgain<TPileClass>(piles[0], piles[1], m.PileRecs[level].FileId,
                                                  m.PileRecs[level].PileName);
  m.SelectedTube = FindAgain<TPileClass>(VyPileLists[1].get(), VyPileLists[2].get(),
                                         m.TubeRec.FileId, m.TubeRec.PileName);
  for (int32_t k = 1; k <= 2; ++k) {
    const int32_t maker = m.SheetPileMakers[k].Id;
    m.SelectedSheetPile[k] =
        maker >= 1 && maker <= SheetPileMakerCount
            ? FindAgain<TSheetPileClass>(SheetPileLists[maker][1].get(),
                                         SheetPileLists[maker][2].get(),
                                         m.SheetPileRecs[k].FileId, m.SheetPileRecs[k].PileName)
            : nullptr;
  }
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

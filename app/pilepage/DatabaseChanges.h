// Which databases an editor has written since the editors page was last opened: one flag per
// database. The editors page keeps them (the main window sets a flag when an editor reports its
// list changed), and the pile page fills the lists of the changed databases again.
#pragma once

namespace korvalinjari {

struct TDatabaseChanges {
  bool IsPileListChanged = false;
  bool IsPileStrengthListChanged = false;
  bool IsHarTerKokoListChanged = false;  // bar sizes
  bool IsHarTerLujListChanged = false;   // bar steels
  bool IsBetLujListChanged = false;      // concretes
  bool IsSheetStrenghtListChanged = false;
  bool AreSheetPileListsChanged = false;

  void SetChangedFlagsToFalse() { *this = TDatabaseChanges(); }
};

}  // namespace korvalinjari

// The body frame of the database editors page: the choice of the folder whose copy of a database
// the editors open (the user's copy or the program's standard copy), and one flag per database
// that tells the input frame which databases an editor has written.
#pragma once

#include <QWidget>

#include "KaytMuut.h"

class QGroupBox;
class QRadioButton;

namespace korvalinjari {

class TEditFrame : public QWidget {
  Q_OBJECT

 public:
  explicit TEditFrame(QWidget* parent = nullptr);

  // The user's copies are chosen.
  bool GetIsUserFolderActive() const;
  void SetChangedFlagsToFalse();
  // The group box caption (interface text 1040), when the texts exist and the frame is not yet
  // in the interface language.
  void ChangeLanguage();

  QGroupBox* FolderSelectionGrpBox;
  QRadioButton* UserFolderRdBtn;
  QRadioButton* ProgramFilesRdBtn;

  TLanguageFlag FFormLanq = LanqFinnish;
  bool IsPileListChanged = false;
  bool IsPileStrengthListChanged = false;
  bool IsHarTerKokoListChanged = false;  // bar sizes
  bool IsHarTerLujListChanged = false;   // bar steels
  bool IsBetLujListChanged = false;      // concretes
  bool IsSheetStrenghtListChanged = false;
  bool AreSheetPileListsChanged = false;
};

}  // namespace korvalinjari

// The body frame of the database editors page: the choice of the folder whose copy of a database
// the editors open (the user's copy or the program's standard copy), and one flag per database
// that tells the input frame which databases an editor has written (TDatabaseChanges).
#pragma once

#include <QWidget>

#include "DatabaseChanges.h"
#include "KaytMuut.h"

class QGroupBox;
class QRadioButton;

namespace korvalinjari {

class TEditFrame : public QWidget, public TDatabaseChanges {
  Q_OBJECT

 public:
  explicit TEditFrame(QWidget* parent = nullptr);

  // The user's copies are chosen.
  bool GetIsUserFolderActive() const;
  // The group box caption (interface text 1040), when the texts exist and the frame is not yet
  // in the interface language.
  void ChangeLanguage();

  QGroupBox* FolderSelectionGrpBox;
  QRadioButton* UserFolderRdBtn;
  QRadioButton* ProgramFilesRdBtn;

  TLanguageFlag FFormLanq = LanqFinnish;
};

}  // namespace korvalinjari

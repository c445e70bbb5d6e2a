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
  // The group box's and the radio buttons' captions (interface texts 1040, 1038 and 1039), when
  // the texts exist and the frame is not yet in the interface language.
  void ChangeLanguage();

  QGroupBox* FolderSelectionGrpBox;
  QRadioButton* UserFolderRdBtn;
  QRadioButton* ProgramFilesRdBtn;

  // No language yet: the first language applied, Finnish too, sets every caption from the
  // texts.
  TLanguageFlag FFormLanq = 0;
};

}  // namespace korvalinjari

// The user-group chooser TBaseKayttajaDlg (caption "Käyttäjäryhmä"): the groups of the profile
// catalogue in a box, the current group selected; OK puts the chosen group's flag in place of
// the old one in the flag word.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>

namespace Ui {
class TBaseKayttajaDlg;
}

namespace korvalinjari {

class TBaseProfiiliLista;

class TBaseKayttajaDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TBaseKayttajaDlg(QWidget* parent = nullptr);
  ~TBaseKayttajaDlg() override;

  std::unique_ptr<Ui::TBaseKayttajaDlg> ui;

  // The group flag word, in and out.
  int32_t ProgOptGrp3() const { return FProgOptGrp3; }
  void SetProgOptGrp3(int32_t flags) { FProgOptGrp3 = flags; }
  // Set by the caller; the dialog does not read it.
  bool fl_SuperUser() const { return Ffl_SuperUser != 0; }
  void Setfl_SuperUser(bool on) { Ffl_SuperUser = on ? 1 : 0; }
  // The catalogue whose groups are offered: UserGroupList unless set.
  void SetCatalogue(const TBaseProfiiliLista* catalogue) { FCatalogue = catalogue; }

  void FormShow();
  void OkBtnClick();

  bool FDataChanged = false;
  int32_t OldFlag = 0;
  int32_t OldGroupId = -1;
  int32_t Flag = 0;
  int32_t FExcludeGroups = 0;
  int32_t FProgOptGrp3 = 0;
  int16_t Ffl_SuperUser = 0;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const TBaseProfiiliLista* FCatalogue = nullptr;
};

}  // namespace korvalinjari

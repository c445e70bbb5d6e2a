// The base of the editors whose items can be limited to design codes (steel grades, concretes,
// bar sizes), TNormMatEditDlg: the editor base form with a page control in the item group, on
// which the page "Normi" limits the active item to design codes. No editor of the program sets
// CodeFiltering, so the page stays hidden and the code flags of the items pass through as they
// are.
#pragma once

#include <QObject>
#include <memory>
#include <utility>
#include <vector>

#include "MaterDatUi.h"

class QCheckBox;
class QLabel;
class QTabWidget;

namespace Ui {
class TNormMatEditPage;
}

namespace korvalinjari {

class TNormMatEditDlg : public TBaseMatEditDlg {
  Q_OBJECT

 public:
  explicit TNormMatEditDlg(QWidget* parent = nullptr);
  ~TNormMatEditDlg() override;

  std::unique_ptr<Ui::TNormMatEditPage> normUi;
  QTabWidget* PageControl1;
  QWidget* NormiTab;

  bool CodeFiltering() const { return FCodeFiltering; }
  void SetCodeFiltering(bool on) { FCodeFiltering = on; }

  void FormShow() override;
  void AsetaArvot() override;
  bool NoudaArvot(QObject* Sender) override;
  bool VaihdaKieli() override;
  // Both choices: the code panel is shown for the choice of tag 2.
  void EiSuodRdBtnClick(QObject* Sender);

  // The check boxes with their design codes.
  std::vector<std::pair<QCheckBox*, int32_t>> CodeBoxes() const;

 protected:
  // The text of the base block's part of this form (tab, heading, two choices) at an offset.
  std::string NormText(int32_t offset) const;

 private:
  bool FCodeFiltering = false;
};

}  // namespace korvalinjari

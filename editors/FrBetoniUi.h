// The concrete editor TBetoniDlg (caption "Betonilujuudet"): the active concrete's name, file id,
// which strength was entered, the cube and cylinder strengths, and whether it is a steel-fibre
// concrete with its tensile strength.
#pragma once

#include <QObject>
#include <memory>

#include "FrBetoni.h"
#include "FrMatEd1.h"

namespace Ui {
class TBetoniLujuusSheet;
}

namespace korvalinjari {

class TBetoniDlg : public TNormMatEditDlg {
  Q_OBJECT

 public:
  explicit TBetoniDlg(QWidget* parent = nullptr);
  ~TBetoniDlg() override;

  std::unique_ptr<Ui::TBetoniLujuusSheet> betoniUi;
  QWidget* LujuusSheet;

  bool FibreEnabled() const { return FFibreEnabled; }
  void SetFibreEnabled(bool on) { FFibreEnabled = on; }

  void FormShow() override;
  void KopioiArvot() override;
  void AsetaArvot() override;
  bool NoudaArvot(QObject* Sender) override;
  bool VaihdaKieli() override;
  void EnsureFileId() override;
  void TakeActiveItem() override;
  void KuituChkBoxClick();

  TBetoniMaterClass* EditBetoni = nullptr;

 private:
  std::string Own(int32_t offset) const;
  bool FFibreEnabled = false;
};

}  // namespace korvalinjari

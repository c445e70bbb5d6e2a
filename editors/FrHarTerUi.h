// The bar size editor THarjaTerDlg (caption "Harjateräkset"): the active size's name, file id,
// diameter, area, mass and, for strip reinforcement, the spacing. The bar type of a list is
// fixed: the editor shows the list's type and never lets it change.
#pragma once

#include <QObject>
#include <memory>

#include "FrHarTer.h"
#include "FrMatEd1.h"

namespace Ui {
class THarjaTerKokoSheet;
}

namespace korvalinjari {

class THarjaTerDlg : public TNormMatEditDlg {
  Q_OBJECT

 public:
  explicit THarjaTerDlg(QWidget* parent = nullptr);
  ~THarjaTerDlg() override;

  std::unique_ptr<Ui::THarjaTerKokoSheet> harTerUi;
  QWidget* KokoSheet;

  bool SuojaaTyyppi() const { return FSuojaaTyyppi; }

  void FormShow() override;
  void KopioiArvot() override;
  void AsetaArvot() override;
  bool NoudaArvot(QObject* Sender) override;
  bool VaihdaKieli() override;
  void EnsureFileId() override;
  void TakeActiveItem() override;
  void TyyppiFldChange();

  THarTerKokoClass* EditKoko = nullptr;

 private:
  // The units and the spacing for a bar type: 2 strips, 1 or 0 single bars; any other type
  // changes nothing.
  void ShowBarType(int32_t type);
  std::string Own(int32_t offset) const;
  bool FSuojaaTyyppi = false;
};

}  // namespace korvalinjari

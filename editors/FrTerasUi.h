// The steel grade editor TTerasDlg (caption "Teräslujuudet"): the active grade's name, file id,
// lower yield strength (optionally with the yield of thicker walls and its thickness limit),
// tensile strength, modulus, material and rolling type, and its own temperature reduction
// table, written back into the grade on accept. The main window opens it for the pile steels,
// the sheet-pile steels and the bar steels; everything else is the base form's.
#pragma once

#include <QObject>
#include <memory>

#include "FrMatEd1.h"
#include "Teras.h"

class QTableWidget;

namespace Ui {
class TTerasLujuusSheet;
}

namespace korvalinjari {

class TTerasDlg : public TNormMatEditDlg {
  Q_OBJECT

 public:
  explicit TTerasDlg(QWidget* parent = nullptr);
  ~TTerasDlg() override;

  std::unique_ptr<Ui::TTerasLujuusSheet> terasUi;
  QWidget* LujuusSheet;
  QWidget* TempTabSheet;
  // Column 1 the temperatures (read only), columns 2 to 4 the rows kE, kp, ky (tags 1 to 3).
  QTableWidget* TempArrayEditor1;
  QTableWidget* TempArrayEditor2;
  QTableWidget* TempArrayEditor3;
  QTableWidget* TempArrayEditor4;

  bool TempPageVisible() const { return FTempPageVisible; }
  void SetTempPageVisible(bool v) { FTempPageVisible = v; }
  bool NaytaAMRajaPaksuudet() const { return FNaytaAMRajaPaksuudet; }
  void SetNaytaAMRajaPaksuudet(bool v);
  bool NaytaMateriaaliValinta() const { return FMatValOn; }
  void SetNaytaMateriaaliValinta(bool v) { FMatValOn = v; }
  bool NaytaAgRmArvot() const { return FAgRmOn; }
  void SetNaytaAgRmArvot(bool v) { FAgRmOn = v; }

  void FormShow() override;
  void KopioiArvot() override;
  void AsetaArvot() override;
  bool NoudaArvot(QObject* Sender) override;
  bool VaihdaKieli() override;
  void EnsureFileId() override;
  void TakeActiveItem() override;

  void TerRdBtnClick(QObject* Sender);
  void TempKerChkBoxClick();
  void MyotRajaCboBoxChange();
  void MyotRajaFldChange();
  void MyotRajaPaksuusFldChange();
  // Choosing a row in one column selects it in the others.
  void TempArrayEditor1Select(int Row);

  // ---- State ---------------------------------------------------------------------------------
  TTerasMaterClass* EditTeras = nullptr;
  int32_t EditRecMode = 0;
  TTerasRec EditLujRec;
  TTerTempRedArray EditTempRedKer;
  OneBased<double, 1, 2> AMRajaArvot;
  OneBased<double, 1, 2> AMRajaPaksuudet;
  uint16_t LampoTila = 0;

 private:
  void RebuildYieldChoices();
  void ShowTempTable();
  std::string Own(int32_t offset) const;

  bool FTempPageVisible = false;
  bool FNaytaAMRajaPaksuudet = false;
  bool FMatValOn = false;
  bool FAgRmOn = false;
  bool FSettingYield = false;
};

}  // namespace korvalinjari

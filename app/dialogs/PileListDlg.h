// The pile list editor TPileListDlg (caption "Paalulista"): the products of one pile list (the
// standard or the user copy of one pile series), their section values, production status and
// file id, their default steel grade and their allowed steel grades; it computes the section
// values of a tube from its diameter and wall and writes the list's file. The list takes the
// box's products on Save (a close without it drops them, as in every editor); a product's fields
// change on Accept, its grades at once.
//
// The dialog lies with the application shell because it shows the pile type in the shell's
// picture strip control.
#pragma once

#include <QObject>
#include <memory>

#include "PileDat.h"
#include "ProductListDlg.h"

class QTableWidget;

namespace Ui {
class TPileListDlg;
}

namespace korvalinjari {

class TTerasLista;

class TPileListDlg : public TProductListDlg {
  Q_OBJECT

 public:
  explicit TPileListDlg(QWidget* parent = nullptr);
  ~TPileListDlg() override;

  std::unique_ptr<Ui::TPileListDlg> ui;

  TPileList* PileList() const { return FPileList; }
  void SetPileList(TPileList* list);
  TTerasLista* SteelStrengthList() const { return FSteelStrengthList; }
  void SetSteelStrengthList(TTerasLista* list) { FSteelStrengthList = list; }
  // The steel grades to choose from (names with grade objects that outlive the dialog).
  void FillSteelBox(const TItemList& grades);

  void CalcBtnClick();
  void AddStrengthBtnClick();
  void DelStrengthBtnClick();
  void SetDefStrengthBtnClick();
  void UpBtn2Click();
  void DownBtn2Click();
  void SortBtnClick();
  void StrengthIdArraySelect(int Row);
  bool VaihdaKieli();

  TPileClass* EditPaaluObj = nullptr;
  int AktStrengthId = 0;

 protected:
  void FormShow() override;
  void LoadProduct() override;
  bool StoreProduct() override;
  std::unique_ptr<TObject> CopyProduct(int index) override;
  double ProductFileId(const TObject* product) const override;
  void EnableEditing(bool enable) override;
  void TakeSelectedProduct() override;

 private:
  // The grade columns refilled from the product, their height for up to eight rows, and the
  // row selected.
  void ShowStrengths(int Row);
  std::string T(int32_t offset) const;

  TPileList* FPileList = nullptr;
  TTerasLista* FSteelStrengthList = nullptr;
};

}  // namespace korvalinjari

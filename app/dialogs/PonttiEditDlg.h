// The sheet-pile editor TPonttiEditDlg (caption "Ponttilista"): the profiles of one sheet-pile
// list (the standard or the user copy of one maker), their section values and file id on the
// first page, and their outline corners on the second page with the picture of the centre line.
// The list's profiles change only on Save; a profile's values and corners change on Accept;
// deleted profiles are freed on Save, unsaved copies on Close.
//
// The dialog lies with the application shell because its picture is the drawing surface's
// coordinate box.
#pragma once

#include <QObject>
#include <memory>

#include "ProductListDlg.h"
#include "RautaLanka.h"
#include "SheetPileDat.h"

class QTableWidget;

namespace Ui {
class TPonttiEditDlg;
}

namespace korvalinjari {

class TPonttiEditDlg : public TProductListDlg {
  Q_OBJECT

 public:
  explicit TPonttiEditDlg(QWidget* parent = nullptr);
  ~TPonttiEditDlg() override;

  std::unique_ptr<Ui::TPonttiEditDlg> ui;

  TSheetPileList* PileList() const { return FPileList; }
  void SetPileList(TSheetPileList* list);
  const TRautalankaMalli& LankaMalli() const { return *FLankaMalli; }

  // FieldChanged: the corner count field itself changed (its value becomes FPistLkm).
  void PistLkmFldChange(bool FieldChanged);
  void NurkkaNoArEdSelect(int Row);
  void DrawtBtnClick();
  void ProfBoxPaint();
  bool VaihdaKieli();

  TSheetPileClass* EditPaaluObj = nullptr;
  int32_t FPistLkm = 0;
  int32_t FAktNurkka = 1;
  int32_t FNurkkaId = 1;

 protected:
  void FormShow() override;
  void LoadProduct() override;
  bool StoreProduct() override;
  std::unique_ptr<TObject> CopyProduct(int index) override;
  double ProductFileId(const TObject* product) const override;
  void EnableEditing(bool enable) override;
  void TakeSelectedProduct() override;
  // Without a default profile in the list (a maker's standard list), a blank one.
  std::unique_ptr<TObject> NewProduct() override;

 private:
  // The picture's extents around the model's corners.
  void SetPictureExtents();
  // The four corner columns from the model.
  void ShowCorners();
  void CornerCellChanged(QTableWidget* Column, int Row);
  std::string T(int32_t offset) const;

  TSheetPileList* FPileList = nullptr;
  std::unique_ptr<TRautalankaMalli> FLankaMalli;
  bool FShowingCorners = false;
};

}  // namespace korvalinjari

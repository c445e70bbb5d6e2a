// What the pile list editor (TPileListDlg) and the sheet-pile editor (TPonttiEditDlg) share: the
// products of one list in a list box, moving one up or down, its name and file id, copying,
// deleting and accepting a product, the revision date, saving the list into its file, help, and
// the texts of the dialog's block. Each dialog brings its own form (with the controls named
// below) and the fields of its product.
//
// The dialog works on the list's own product objects: accepting changes them in place. A
// deleted product stays in the list (valid for everyone who refers to it) until the list takes
// the box's products on Save (TEditorItems); a copy belongs to the dialog until then. The dialog
// keeps or drops its work by the rule of every editor (TEditorWork): the close keeps nothing but
// what was accepted into the list's products or saved.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "KaytMuut.h"
#include "MaterDat.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace korvalinjari {

class TPictureField;
class TEditorWork;
class TTypedChanges;

class TProductListDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TProductListDlg(QWidget* parent = nullptr);
  ~TProductListDlg() override;

  bool CanEdit() const { return FCanEdit; }
  void SetCanEdit(bool canEdit) { FCanEdit = canEdit; }
  int HelpContext() const { return FHelpContext; }
  void SetHelpContext(int helpCtx) { FHelpContext = helpCtx; }
  // True once anything was accepted, deleted or saved.
  bool FileIsChanged() const { return FFileIsChanged; }
  double FileIdValue() const { return FFileIdValue; }
  // Shows the id with 15 decimals; its hint is the id as date and time (for an id above 0 with
  // editing allowed).
  void SetFileIdValue(double value);
  // The dialog's block of texts; a negative start is ignored.
  void SetFormStrings(const TTextList* strings, int32_t begin);
  // The products of the box (none before the dialog is shown with a list).
  TEditorItems* Items() const { return FItems.get(); }

  // ---- Handlers ------------------------------------------------------------------------------
  void PileListBoxClick();
  // The user chose the product at the row of the box: values typed for the product shown and
  // not accepted are asked about first (TEditorWork::MayLeaveItem); Cancel keeps it shown.
  void ChooseProduct(int row);
  void UpBtn1Click();
  void DownBtn1Click();
  void KopioiBtnClick();
  void PoistaBtnClick();
  void HyvaksyBtnClick();
  void TalletaBtnClick();
  // Drops the dialog's unsaved work, reads the list's file again and shows it.
  void ReloadList();
  void FileIdBtnClick();
  void HelpBtnClick();
  void UpdateTalletaBtnEnabledStatus();
  void UpdatePoistaBtnEnabledStatus();
  // What closing would drop or leave unsaved (TEditorWork).
  bool HasUnsavedWork() const;
  TTypedChanges& TypedChanges() const;

  // ---- State ---------------------------------------------------------------------------------
  int PaaluListIndex = -1;
  std::string PaaluTunnus;
  TLanguageFlag FFormLanq = LanqFinnish;
  const TTextList* FFormStrings = nullptr;
  int32_t FFormStrBegin = -1;

  // The controls the two forms share, found by their names.
  QLabel* ProfListLbl = nullptr;
  QListWidget* PileListBox = nullptr;
  QPushButton* UpBtn1 = nullptr;
  QPushButton* DownBtn1 = nullptr;
  TPictureField* PileNameFld = nullptr;
  QLabel* TiedTunFld = nullptr;
  QPushButton* FileIdBtn = nullptr;
  QPushButton* KopioiBtn = nullptr;
  QPushButton* PoistaBtn = nullptr;
  QPushButton* HyvaksyBtn = nullptr;
  QLabel* InfoLbl = nullptr;
  TPictureField* PaivaysFld = nullptr;
  QPushButton* TalletaBtn = nullptr;
  QPushButton* CloseBtn = nullptr;
  QPushButton* HelpBtn = nullptr;

 protected:
  // After the form is set up: the shared controls and their handlers.
  void BindControls();
  void SetProductList(TMaterLista* list) { FList = list; }
  TMaterLista* ProductList() const { return FList; }
  // The selected product's values changed at once (not through its fields): its list holds
  // values its file does not.
  void ProductChanged();
  // The text of the block at an offset (`builtIn` without a text list).
  std::string Text(int32_t offset, std::string_view builtIn) const;
  bool LanguageDue() const;
  // The box shows the products again and selects one, which is loaded.
  void ShowItems();
  void SelectProduct(int index);
  // What the show does for both: the language, the date, the products (the first selected and
  // loaded), the editing controls, the buttons, the help button.
  void ShowCommon();

  // ---- What each dialog brings ---------------------------------------------------------------
  // The show (with ShowCommon).
  virtual void FormShow() = 0;
  // The selected product (PaaluListIndex) into the fields.
  virtual void LoadProduct() = 0;
  // The product at PaaluListIndex becomes the one the fields are written into (none outside the
  // box), the fields untouched. LoadProduct begins with it.
  virtual void TakeSelectedProduct() = 0;
  // A product for values typed into an empty list: the list's first default product
  // (TEditorItems::NewItem); none when the list has none.
  virtual std::unique_ptr<TObject> NewProduct();
  // The fields into the selected product; false (nothing stored) when a field refuses its
  // contents.
  virtual bool StoreProduct() = 0;
  // A copy of the product at the index, with its name + "(C)" and a new file id.
  virtual std::unique_ptr<TObject> CopyProduct(int index) = 0;
  // The file id of a product; -1 for none.
  virtual double ProductFileId(const TObject* product) const = 0;
  // The controls that editing enables.
  virtual void EnableEditing(bool enable) = 0;

  void showEvent(QShowEvent* event) override;
  void done(int result) override;
  // Closing (the close button, Escape, the window's close box) asks first when work is not
  // saved (TEditorWork::MayClose).
  void reject() override;
  // The Save: true when the list was written.
  bool SaveList();
  // Values typed into the fields of an empty list become its first product (NewProduct), with
  // a file id of its own; false when there is none to take them or a field refused its contents
  // (it says so).
  bool TakeTypedAsNewProduct();
  // The close (once, however the dialog closes): the list keeps its products, and the values
  // accepted into them; the box is emptied.
  void HandleClose();

  std::unique_ptr<TEditorItems> FItems;
  bool FFileIsChanged = false;

 private:
  TMaterLista* FList = nullptr;
  TEditorWork* FWork;
  bool FCanEdit = true;
  int FHelpContext = 0;
  double FFileIdValue = -1;
};

}  // namespace korvalinjari

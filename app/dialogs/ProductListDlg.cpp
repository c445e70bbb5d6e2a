/*
 * Runs the shared half of an editor that shows a list's products in a box and edits the selected
 * one through its fields. BindControls has to run once the form is set up; showing the dialog then
 * builds FItems from FList and selects the first row. PaaluListIndex ties the steps together:
 * LoadProduct and StoreProduct work on the product at that index, so it is set before either runs.
 * Code that changes the box blocks its signals, while a row change by the user goes through
 * ChooseProduct. FWork is asked before typed or unsaved work is left behind.
 */
#include "ProductListDlg.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>

#include "AppHelp.h"
#include "BinData.h"
#include "MaterDatUi.h"
#include "MessageBeep.h"
#include "PictureField.h"

namespace korvalinjari {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// Product names are at most 30 characters.
constexpr std::size_t kNameLength = 30;

}  // namespace

TProductListDlg::TProductListDlg(QWidget* parent) : QDialog(parent) {
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  // Addresses of the members are handed over, not their values: the list, the items and the date
  // field are still null here and get their values later, in SetProductList, ShowCommon and
  // BindControls.
  FWork = NewListEditorWork(this, {.List = &FList,
                                   .Items = &FItems,
                                   .DateField = &PaivaysFld,
                                   .CanEdit = &FCanEdit,
                                   .FileIsChanged = &FFileIsChanged,
                                   .Accept = [this] { HyvaksyBtnClick(); },
                                   .SaveList = [this] { return SaveList(); },
                                   // No product is shown any more.
                                   .Dropped =
                                       [this] {
                                         // The index goes to -1 first, because TakeSelectedProduct
                                         // reads it and must find no product to write the fields
                                         // into.
                                         PaaluListIndex = -1;
                                         TakeSelectedProduct();
                                         const QSignalBlocker quiet(PileListBox);
                                         PileListBox->clear();
                                       }});
}

TProductListDlg::~TProductListDlg() = default;

bool TProductListDlg::HasUnsavedWork() const {
  return FWork->HasUnsavedWork();
}

TTypedChanges& TProductListDlg::TypedChanges() const {
  return FWork->Typed();
}

void TProductListDlg::BindControls() {
  // The control's type comes from the member pointer passed in, so the form's object must match
  // both the name and that type. The pointers are used right below, which is why the form has to
  // be set up before this runs.
  const auto find = [this](auto*& control, const char* name) {
    control = findChild<std::remove_reference_t<decltype(*control)>*>(QString::fromLatin1(name));
    Q_ASSERT(control != nullptr);
  };
  find(ProfListLbl, "ProfListLbl");
  find(PileListBox, "PileListBox");
  find(UpBtn1, "UpBtn1");
  find(DownBtn1, "DownBtn1");
  find(PileNameFld, "PileNameFld");
  find(TiedTunFld, "TiedTunFld");
  find(FileIdBtn, "FileIdBtn");
  find(KopioiBtn, "KopioiBtn");
  find(PoistaBtn, "PoistaBtn");
  find(HyvaksyBtn, "HyvaksyBtn");
  find(InfoLbl, "InfoLbl");
  find(PaivaysFld, "PaivaysFld");
  find(TalletaBtn, "TalletaBtn");
  find(CloseBtn, "CloseBtn");
  find(HelpBtn, "HelpBtn");
  QStyle* s = style();
  UpBtn1->setIcon(s->standardIcon(QStyle::SP_ArrowUp));
  DownBtn1->setIcon(s->standardIcon(QStyle::SP_ArrowDown));
  FileIdBtn->setIcon(s->standardIcon(QStyle::SP_BrowserReload));
  KopioiBtn->setIcon(s->standardIcon(QStyle::SP_FileIcon));
  PoistaBtn->setIcon(s->standardIcon(QStyle::SP_TrashIcon));
  HyvaksyBtn->setIcon(s->standardIcon(QStyle::SP_DialogApplyButton));
  TalletaBtn->setIcon(s->standardIcon(QStyle::SP_DialogSaveButton));
  CloseBtn->setIcon(s->standardIcon(QStyle::SP_DialogCloseButton));
  HelpBtn->setIcon(s->standardIcon(QStyle::SP_DialogHelpButton));
  PileNameFld->SetDataType(TPictureFieldType::String);
  PileNameFld->setMaxLength(static_cast<int>(kNameLength));
  PaivaysFld->SetDataType(TPictureFieldType::String);
  // The revision date reaches the list only when it is saved: it is compared with the list's.
  TTypedChanges::LeaveOut(PaivaysFld);
  PaivaysFld->SetPictureMask("XX/XX/XXXX");
  PaivaysFld->setAlignment(Qt::AlignRight);
  TalletaBtn->setDefault(true);

  // Row -1, which an emptied box reports, and the row already shown are ignored, so only a move to
  // another product asks about typed values.
  connect(PileListBox, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && row != PaaluListIndex) ChooseProduct(row);
  });
  connect(UpBtn1, &QPushButton::clicked, this, [this] { UpBtn1Click(); });
  connect(DownBtn1, &QPushButton::clicked, this, [this] { DownBtn1Click(); });
  connect(KopioiBtn, &QPushButton::clicked, this, [this] { KopioiBtnClick(); });
  connect(PoistaBtn, &QPushButton::clicked, this, [this] { PoistaBtnClick(); });
  connect(HyvaksyBtn, &QPushButton::clicked, this, [this] { HyvaksyBtnClick(); });
  connect(TalletaBtn, &QPushButton::clicked, this, [this] { TalletaBtnClick(); });
  connect(FileIdBtn, &QPushButton::clicked, this, [this] { FileIdBtnClick(); });
  connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
  connect(CloseBtn, &QPushButton::clicked, this, [this] { reject(); });
  // Closing and asking for help are possible while a field holds a refused value.
  LetTakeFocusFromRefusedField(CloseBtn);
  LetTakeFocusFromRefusedField(HelpBtn);
}

void TProductListDlg::SetFileIdValue(double value) {
  FFileIdValue = value;
  TiedTunFld->setText(Q(FloatToFixedText(15, value)));
  TiedTunFld->setToolTip(value > 0 && FCanEdit ? Q(FileIdToDateText(value)) : QString());
}

void TProductListDlg::SetFormStrings(const TTextList* strings, int32_t begin) {
  // A negative start leaves an earlier block in force.
  if (begin < 0) return;
  FFormStrings = strings;
  FFormStrBegin = begin;
}

std::string TProductListDlg::Text(int32_t offset, std::string_view builtIn) const {
  if (FFormStrings != nullptr && FFormStrBegin >= 0) {
    // With the block starting at 100, offset 5 reads entry 105. An index past the end falls back
    // to the built-in text, and so does a negative sum, which becomes a huge unsigned number.
    const auto at = static_cast<std::size_t>(FFormStrBegin + offset);
    if (at < FFormStrings->size()) return (*FFormStrings)[at];
  }
  return std::string(builtIn);
}

bool TProductListDlg::LanguageDue() const {
  // Only reports the difference: FFormLanq is not updated here, so the answer stays true until the
  // caller sets it.
  return FFormStrings != nullptr && FFormStrBegin >= 0 && FFormLanq != InterfaceLanq;
}

// ---- Showing ----------------------------------------------------------------------------------

void TProductListDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for instance when a minimized window is
  // restored. Running FormShow for them would build the items again and lose the work in progress.
  if (event->spontaneous()) return;
  FormShow();
  if (FList != nullptr) TellDamagedFile(this, *FList);
}

void TProductListDlg::ShowCommon() {
  if (FList != nullptr) {
    ProfListLbl->setText(Q(FList->ListName()));
    ShowRevisionDate(PaivaysFld, FList->RevPvm());
  }
  FItems = std::make_unique<TEditorItems>(FList);
  // The old index belonged to the previous items; at -1, ShowItems selects no row until
  // SelectProduct picks one.
  PaaluListIndex = -1;
  ShowItems();
  SelectProduct(FItems->Empty() ? -1 : 0);
  EnableEditing(FCanEdit);
  InfoLbl->setVisible(!FCanEdit);
  UpdatePoistaBtnEnabledStatus();
  UpdateTalletaBtnEnabledStatus();
  FFileIsChanged = false;
  PaivaysFld->setReadOnly(!FCanEdit);
  HelpBtn->setEnabled(FHelpContext != 0);
  FWork->Start();
}

void TProductListDlg::ShowItems() {
  // Clearing and filling the box can change its current row, which the connected handler would
  // take for the user's choice.
  const QSignalBlocker quiet(PileListBox);
  PileListBox->clear();
  if (FItems != nullptr)
    for (int i = 0; i < FItems->Count(); ++i)
      PileListBox->addItem(Q(FItems->Name(i)));
  if (PaaluListIndex >= 0 && PaaluListIndex < PileListBox->count())
    PileListBox->setCurrentRow(PaaluListIndex);
}

// Loads without asking about typed values, so a caller that could lose them asks FWork first. An
// index of -1 clears the selection, and LoadProduct must cope with it. The typed mark is cleared
// after loading, so that filling the fields does not count as typing.
void TProductListDlg::SelectProduct(int index) {
  {
    const QSignalBlocker quiet(PileListBox);
    PileListBox->setCurrentRow(index);
  }
  PaaluListIndex = index;
  LoadProduct();
  FWork->Typed().Clear();
}

void TProductListDlg::UpdateTalletaBtnEnabledStatus() {
  TalletaBtn->setEnabled(FList != nullptr && FItems != nullptr && !FItems->Empty() && FCanEdit);
}

void TProductListDlg::UpdatePoistaBtnEnabledStatus() {
  const int count = FItems != nullptr ? FItems->Count() : 0;
  const bool userList = FList != nullptr && FList->UseCustomFileList();
  // A user list may be emptied, but another list keeps at least one product: with one product
  // left, deleting is enabled only for the user list; with two, for both.
  PoistaBtn->setEnabled(FCanEdit && ((userList && count >= 1) || count >= 2));
}

// ---- Selecting and moving ---------------------------------------------------------------------

void TProductListDlg::PileListBoxClick() {
  const int row = PileListBox->currentRow();
  if (FItems == nullptr || row < 0 || row >= FItems->Count()) return;
  PaaluListIndex = row;
  LoadProduct();
  FWork->Typed().Clear();
  // Copying was switched off when a copy was made; choosing a product allows it again.
  KopioiBtn->setEnabled(FCanEdit);
}

void TProductListDlg::ChooseProduct(int row) {
  if (!FWork->MayLeaveItem(PaaluTunnus)) {
    // The product stays shown, with what was typed for it.
    ShowRowAgain(PileListBox, [this] { return PaaluListIndex; });
    return;
  }
  // Accepting showed the box again with the product shown selected.
  {
    const QSignalBlocker quiet(PileListBox);
    // The row is set again because PileListBoxClick takes its row from the box.
    PileListBox->setCurrentRow(row);
  }
  PileListBoxClick();
}

void TProductListDlg::UpBtn1Click() {
  if (FItems == nullptr || PaaluListIndex <= 0 || PaaluListIndex >= FItems->Count()) {
    MessageBeep(0);
    return;
  }
  // The index follows the product to its new row: the product at row 2 moves to row 1 and stays
  // selected. Nothing is loaded, so values typed but not accepted stay in the fields.
  FItems->Exchange(PaaluListIndex, PaaluListIndex - 1);
  --PaaluListIndex;
  ShowItems();
}

void TProductListDlg::DownBtn1Click() {
  // The last row cannot move down: with three products, index 2 reaches the limit of 2 and only
  // beeps. An empty box beeps too.
  if (FItems == nullptr || PaaluListIndex < 0 || PaaluListIndex >= FItems->Count() - 1) {
    MessageBeep(0);
    return;
  }
  FItems->Exchange(PaaluListIndex, PaaluListIndex + 1);
  ++PaaluListIndex;
  ShowItems();
}

// ---- Copy, delete, accept, save ---------------------------------------------------------------

void TProductListDlg::KopioiBtnClick() {
  if (FItems == nullptr || PaaluListIndex < 0 || PaaluListIndex >= FItems->Count()) return;
  // The copy is shown next: what was typed for the product is asked about first.
  if (!FWork->MayLeaveItem(PaaluTunnus)) return;
  // Copied only after the question above, so values accepted there are in the copy as well.
  std::unique_ptr<TObject> copy = CopyProduct(PaaluListIndex);
  const int at = PaaluListIndex + 1;
  // The suffix counts toward the length limit: a name of 28 characters grows to 31 and is cut to
  // 30.
  FItems->Insert(at, CutToField(PaaluTunnus + "(C)", kNameLength), std::move(copy));
  ShowItems();
  SelectProduct(at);
  KopioiBtn->setEnabled(false);
  UpdatePoistaBtnEnabledStatus();
  UpdateTalletaBtnEnabledStatus();
}

void TProductListDlg::PoistaBtnClick() {
  if (FItems == nullptr || PaaluListIndex < 0 || PaaluListIndex >= FItems->Count()) return;
  FItems->Delete(PaaluListIndex);
  // The next product moves into the freed row and is selected; after deleting the last one, the
  // new last is. Deleting row 2 of three leaves two, and min(2, 1) selects row 1.
  const int index = std::max(0, std::min(PaaluListIndex, FItems->Count() - 1));
  PaaluListIndex = -1;
  ShowItems();
  SelectProduct(FItems->Empty() ? -1 : index);
  UpdatePoistaBtnEnabledStatus();
  UpdateTalletaBtnEnabledStatus();
  KopioiBtn->setEnabled(FCanEdit && !FItems->Empty());
  FFileIsChanged = true;
}

// Accepting has three cases: typed values in an empty list become its first product, an empty list
// with nothing typed gets the default products, and otherwise the fields are stored into the
// selected product. When storing fails, the method returns before the change flag is set.
void TProductListDlg::HyvaksyBtnClick() {
  if (FList == nullptr || FItems == nullptr) return;
  if (FItems->Empty() && FWork->Typed().Typed()) {
    if (!TakeTypedAsNewProduct()) return;
  } else if (FItems->Empty()) {
    FItems->AddDefaultItems();
    ShowItems();
    SelectProduct(FItems->Empty() ? -1 : 0);
    UpdatePoistaBtnEnabledStatus();
    UpdateTalletaBtnEnabledStatus();
  } else {
    if (PaaluListIndex < 0 || PaaluListIndex >= FItems->Count() || !StoreProduct()) return;
    ProductChanged();
    FWork->Typed().Clear();
    // The name is passed on after storing, so the box shows PaaluTunnus as it stands after
    // StoreProduct.
    FItems->SetName(PaaluListIndex, PaaluTunnus);
    ShowItems();
    KopioiBtn->setEnabled(FCanEdit);
  }
  FFileIsChanged = true;
}

bool TProductListDlg::TakeTypedAsNewProduct() {
  std::unique_ptr<TObject> product = NewProduct();
  if (product == nullptr) return false;
  // The product goes into the box before its values are stored, because StoreProduct writes to the
  // selected product. TakeSelectedProduct is used instead of LoadProduct, which would overwrite
  // what was typed.
  FItems->Insert(0, PaaluTunnus, std::move(product));
  PaaluListIndex = 0;
  TakeSelectedProduct();
  // A new product takes a file id of its own.
  const double shownId = FileIdValue();
  const QString shownText = TiedTunFld->text();
  SetFileIdValue(Now());
  if (!StoreProduct()) {
    // A refused field undoes the insertion: the box is empty again, no product is selected, and
    // the typed values stay for correction.
    FItems->Delete(0);
    PaaluListIndex = -1;
    TakeSelectedProduct();
    SetFileIdValue(shownId);
    // SetFileIdValue has just rewritten the label from the number, so the text shown before is put
    // back after it.
    TiedTunFld->setText(shownText);
    return false;
  }
  FItems->SetName(0, PaaluTunnus);
  ShowItems();
  SelectProduct(0);
  UpdatePoistaBtnEnabledStatus();
  UpdateTalletaBtnEnabledStatus();
  KopioiBtn->setEnabled(FCanEdit);
  return true;
}

std::unique_ptr<TObject> TProductListDlg::NewProduct() {
  return FItems != nullptr ? FItems->NewItem() : nullptr;
}

void TProductListDlg::ProductChanged() {
  // A new product is the dialog's own until the list takes it.
  if (FList != nullptr && FItems != nullptr && PaaluListIndex >= 0 &&
      PaaluListIndex < FItems->Count() && !FItems->IsNew(PaaluListIndex)) {
    // Only a product the list already holds is marked; a copy or a new product sets just the
    // change flag below.
    FList->MarkUnsaved(FItems->Object(PaaluListIndex));
    FWork->Keep();
  }
  FFileIsChanged = true;
}

void TProductListDlg::TalletaBtnClick() {
  SaveList();
}

bool TProductListDlg::SaveList() {
  if (FList == nullptr || FItems == nullptr) return false;
  // A failed save returns here, leaving the change flag and the kept state as they were. The
  // callback lets the save helper have the list read again.
  if (!SaveEditedList(this, PaivaysFld, *FList, *FItems, [this] { ReloadList(); })) return false;
  FFileIsChanged = true;
  FWork->Keep();
  return true;
}

void TProductListDlg::ReloadList() {
  if (FList == nullptr) return;
  if (FItems != nullptr) FItems->Discard();
  FList->BlockReadFile();
  // Has to come before the flag is set below, since ShowCommon clears it.
  FormShow();
  TellDamagedFile(this, *FList);
  // The list's products are new objects: whoever chose one finds it again.
  FFileIsChanged = true;
  FWork->Keep();
}

void TProductListDlg::FileIdBtnClick() {
  SetFileIdValue(Now());
  // The product takes the id when it is accepted.
  FWork->Typed().Mark();
}

void TProductListDlg::HelpBtnClick() {
  ApplicationHelpContext(FHelpContext);
}

void TProductListDlg::reject() {
  // When the user stays, nothing is closed. Otherwise QDialog::reject calls done, which runs
  // HandleClose.
  if (FWork->MayClose()) QDialog::reject();
}

void TProductListDlg::done(int result) {
  // Runs before the base class hides the dialog and reports the result, so the work is settled by
  // the time the caller continues.
  HandleClose();
  QDialog::done(result);
}

void TProductListDlg::HandleClose() {
  FWork->Close();
}

}  // namespace korvalinjari

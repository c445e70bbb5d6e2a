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

TProductListDlg::TProductListDlg(QWidget* parent)
    : QDialog(parent), FTyped(new TTypedChanges(this)) {
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

TProductListDlg::~TProductListDlg() = default;

void TProductListDlg::BindControls() {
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

  connect(PileListBox, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && row != PaaluListIndex) PileListBoxClick();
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
  if (begin < 0) return;
  FFormStrings = strings;
  FFormStrBegin = begin;
}

std::string TProductListDlg::Text(int32_t offset, std::string_view builtIn) const {
  if (FFormStrings != nullptr && FFormStrBegin >= 0) {
    const auto at = static_cast<std::size_t>(FFormStrBegin + offset);
    if (at < FFormStrings->size()) return (*FFormStrings)[at];
  }
  return std::string(builtIn);
}

bool TProductListDlg::LanguageDue() const {
  return FFormStrings != nullptr && FFormStrBegin >= 0 && FFormLanq != InterfaceLanq;
}

// ---- Showing ----------------------------------------------------------------------------------

void TProductListDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  FormShow();
  if (FList != nullptr) TellDamagedFile(this, *FList);
}

void TProductListDlg::ShowCommon() {
  FClosed = false;
  if (FList != nullptr) {
    ProfListLbl->setText(Q(FList->ListName()));
    ShowRevisionDate(PaivaysFld, FList->RevPvm());
  }
  FItems = std::make_unique<TEditorItems>(FList);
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
  // From here on, what the user types into the fields is watched.
  FTyped->WatchControls();
  FTyped->Clear();
}

void TProductListDlg::ShowItems() {
  const QSignalBlocker quiet(PileListBox);
  PileListBox->clear();
  if (FItems != nullptr)
    for (int i = 0; i < FItems->Count(); ++i)
      PileListBox->addItem(Q(FItems->Name(i)));
  if (PaaluListIndex >= 0 && PaaluListIndex < PileListBox->count())
    PileListBox->setCurrentRow(PaaluListIndex);
}

void TProductListDlg::SelectProduct(int index) {
  {
    const QSignalBlocker quiet(PileListBox);
    PileListBox->setCurrentRow(index);
  }
  PaaluListIndex = index;
  LoadProduct();
  FTyped->Clear();
}

void TProductListDlg::UpdateTalletaBtnEnabledStatus() {
  TalletaBtn->setEnabled(FList != nullptr && FItems != nullptr && !FItems->Empty() && FCanEdit);
}

void TProductListDlg::UpdatePoistaBtnEnabledStatus() {
  const int count = FItems != nullptr ? FItems->Count() : 0;
  const bool userList = FList != nullptr && FList->UseCustomFileList();
  PoistaBtn->setEnabled(FCanEdit && ((userList && count >= 1) || count >= 2));
}

// ---- Selecting and moving ---------------------------------------------------------------------

void TProductListDlg::PileListBoxClick() {
  const int row = PileListBox->currentRow();
  if (FItems == nullptr || row < 0 || row >= FItems->Count()) return;
  PaaluListIndex = row;
  LoadProduct();
  FTyped->Clear();
  KopioiBtn->setEnabled(FCanEdit);
}

void TProductListDlg::UpBtn1Click() {
  if (FItems == nullptr || PaaluListIndex <= 0 || PaaluListIndex >= FItems->Count()) {
    MessageBeep(0);
    return;
  }
  FItems->Exchange(PaaluListIndex, PaaluListIndex - 1);
  --PaaluListIndex;
  ShowItems();
}

void TProductListDlg::DownBtn1Click() {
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
  std::unique_ptr<TObject> copy = CopyProduct(PaaluListIndex);
  const int at = PaaluListIndex + 1;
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
  const int index = std::max(0, std::min(PaaluListIndex, FItems->Count() - 1));
  PaaluListIndex = -1;
  ShowItems();
  SelectProduct(FItems->Empty() ? -1 : index);
  UpdatePoistaBtnEnabledStatus();
  UpdateTalletaBtnEnabledStatus();
  KopioiBtn->setEnabled(FCanEdit && !FItems->Empty());
  FFileIsChanged = true;
}

void TProductListDlg::HyvaksyBtnClick() {
  if (FList == nullptr || FItems == nullptr) return;
  if (FItems->Empty()) {
    FItems->AddDefaultItems();
    ShowItems();
    SelectProduct(FItems->Empty() ? -1 : 0);
    UpdatePoistaBtnEnabledStatus();
    UpdateTalletaBtnEnabledStatus();
  } else {
    if (PaaluListIndex < 0 || PaaluListIndex >= FItems->Count() || !StoreProduct()) return;
    ProductChanged();
    FTyped->Clear();
    FItems->SetName(PaaluListIndex, PaaluTunnus);
    ShowItems();
    KopioiBtn->setEnabled(FCanEdit);
  }
  FFileIsChanged = true;
}

void TProductListDlg::ProductChanged() {
  // A new product is the dialog's own until the list takes it.
  if (FList != nullptr && FItems != nullptr && PaaluListIndex >= 0 &&
      PaaluListIndex < FItems->Count() && !FItems->IsNew(PaaluListIndex))
    FList->MarkUnsaved(FItems->Object(PaaluListIndex));
  FFileIsChanged = true;
}

void TProductListDlg::TalletaBtnClick() {
  SaveList();
}

bool TProductListDlg::SaveList() {
  if (FList == nullptr || FItems == nullptr) return false;
  if (!SaveEditedList(this, PaivaysFld, *FList, *FItems, [this] { ReloadList(); })) return false;
  FFileIsChanged = true;
  return true;
}

bool TProductListDlg::HasUnsavedWork() const {
  if (FList == nullptr || FItems == nullptr || !FCanEdit || FClosed) return false;
  return FTyped->Typed() || FItems->Differs() || FList->HasUnsavedChanges() ||
         PaivaysFld->AsString() != RevisionDateText(FList->RevPvm());
}

bool TProductListDlg::SaveWork() {
  if (FTyped->Typed() && FItems != nullptr && !FItems->Empty()) {
    HyvaksyBtnClick();
    // A field refused its contents: it says so, and the dialog stays.
    if (FTyped->Typed()) return false;
  }
  return SaveList();
}

void TProductListDlg::ReloadList() {
  if (FList == nullptr) return;
  if (FItems != nullptr) FItems->Discard();
  FList->BlockReadFile();
  FormShow();
  TellDamagedFile(this, *FList);
  // The list's products are new objects: whoever chose one finds it again.
  FFileIsChanged = true;
}

void TProductListDlg::FileIdBtnClick() {
  SetFileIdValue(Now());
  // The product takes the id when it is accepted.
  FTyped->Mark();
}

void TProductListDlg::HelpBtnClick() {
  ApplicationHelpContext(FHelpContext);
}

void TProductListDlg::reject() {
  if (!MayCloseEditor(this, HasUnsavedWork(), [this] { return SaveWork(); })) return;
  QDialog::reject();
}

void TProductListDlg::done(int result) {
  if (!FClosed) {
    FClosed = true;
    HandleClose();
  }
  QDialog::done(result);
}

}  // namespace korvalinjari

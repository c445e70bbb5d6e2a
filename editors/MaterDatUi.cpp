/*
 * Carries the shared work of the list editors and their base dialog. FormShow makes a TEditorItems
 * from the list, choosing a row fills the fields through AsetaArvot, accepting writes them to the
 * item through NoudaArvot, and SaveList writes the list to its file. TTypedChanges marks what the
 * user types and TEditorWork uses that mark to ask before an item or the form is left; a
 * successful accept clears it. FormShow has to run before editing, as it creates the items and
 * starts the watch, and closing discards what was not saved.
 */
#include "MaterDatUi.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

#include "AppHelp.h"
#include "BinData.h"
#include "ErrorUni.h"
#include "ErrorUniUi.h"
#include "FrRegistTavoTexts.h"
#include "Hints.h"
#include "KnownFolders.h"
#include "Logger.h"
#include "MaterDatTexts.h"
#include "MessageBeep.h"
#include "PictureField.h"
#include "VivuzTextData.h"
#include "ui_MaterDatUi.h"

namespace korvalinjari {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

// ---- Auto-repeat ------------------------------------------------------------------------------

TAutoRepeat::TAutoRepeat(QObject* parent, std::string logPrefix)
    : QObject(parent), FLogPrefix(std::move(logPrefix)), FTimer(new QTimer(this)) {
  FTimer->setObjectName(QStringLiteral("Timer1"));
  connect(FTimer, &QTimer::timeout, this, [this] { Tick(); });
}

void TAutoRepeat::AddButton(QAbstractButton* button) {
  button->installEventFilter(this);
}

// Returns false throughout, so the button still handles the events itself and makes its normal
// click on release. The filter just starts, pauses and ends the timer.
bool TAutoRepeat::eventFilter(QObject* watched, QEvent* event) {
  auto* button = qobject_cast<QAbstractButton*>(watched);
  if (button == nullptr) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (RepeatOn && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
          button->isEnabled()) {
        FCtrl = button;
        FTimer->setInterval(static_cast<int>(InitRepeatPause));
        FTimer->start();
      }
      break;
    case QEvent::MouseButtonRelease:
      FTimer->stop();
      FCtrl = nullptr;
      break;
    case QEvent::MouseMove:
      // Dragging off the held button pauses the repeat and FCtrl is kept, so coming back onto it
      // goes on repeating; the release ends it.
      if (button == FCtrl && (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) {
        const bool inside = button->rect().contains(static_cast<QMouseEvent*>(event)->pos());
        if (inside && !FTimer->isActive())
          FTimer->start();
        else if (!inside)
          FTimer->stop();
      }
      break;
    default:
      break;
  }
  return false;
}

// The interval itself tells the phase. The first tick comes after InitRepeatPause and only
// switches to RepeatPause; with pauses of 400 and 100 ms the clicks would come at 500, 600 and so
// on.
void TAutoRepeat::Tick() {
  try {
    if (FCtrl == nullptr) {
      FTimer->stop();
      return;
    }
    if (FTimer->interval() == static_cast<int>(RepeatPause)) {
      if (ClickButton)
        ClickButton(FCtrl);
      else
        FCtrl->click();
      // The mouse still holds the button: its release clicks once more.
      if (FCtrl != nullptr && FCtrl->isEnabled()) FCtrl->setDown(true);
    }
    // A click can disable its own button, as moving an item to the top does, and the repeat ends
    // there. Setting the interval of a stopped timer does not start it.
    if (FCtrl == nullptr || !FCtrl->isEnabled()) FTimer->stop();
    FTimer->setInterval(static_cast<int>(RepeatPause));
  } catch (const std::exception& e) {
    LogExceptionLines(FLogPrefix, e, " Sisempi poikkeus ", " Triggeröijä ", LogLevel::Critical);
    // Stopped before the exception goes on, or the next tick would run the failing click again.
    FTimer->stop();
    throw;
  }
}

// ---- Shared routines of the editors -----------------------------------------------------------

void ShowRowAgain(QListWidget* box, std::function<int()> shownRow) {
  // The row is set now and once more from the event loop, because the list box may still be
  // handling the mouse press that changed it. The second pass asks shownRow again, so it uses the
  // row valid then, and the QPointer covers a box deleted in between. Signals are blocked to keep
  // the correction from being taken as a new choice.
  const auto show = [box = QPointer<QListWidget>(box), shownRow = std::move(shownRow)] {
    if (box.isNull()) return;
    const QSignalBlocker quiet(box);
    box->setCurrentRow(shownRow());
  };
  show();
  QTimer::singleShot(0, box, show);
}

void ShowRevisionDate(TPictureField* field, TStDate date) {
  field->SetAsString(RevisionDateText(date));
}

// On a text that is no date the error is shown at the field and false returned; SaveEditedList
// calls this before it touches the list or the file.
bool TakeRevisionDate(TPictureField* field, TStDate& date) {
  if (TryRevisionDateFromText(field->AsString(), date)) return true;
  ShowEntryFieldError(field, oeInvalidDate, "DD/MM/yyyy", UIStrings.get(), field->window(), 0);
  return false;
}

namespace {

// A text of the interface list, the built-in Finnish one before the list exists.
// The block of the update check, whose spare rows hold texts of the editors.
constexpr int32_t kUpdateTextsStart = 610;

// Tries the loaded texts first, then the two built-in lists, and last the block of the update
// check, where numbers count from 610: text 622 is its row 12.
std::string InterfaceText(int32_t number) {
  std::string text = UIText(number);
  if (text.empty()) text = std::string(RowsText(BuiltInUITexts924(), number));
  if (text.empty()) text = std::string(RowsText(BuiltInUITexts100(), number));
  if (text.empty()) text = std::string(UpdateBuiltInText(number - kUpdateTextsStart));
  return text;
}

// The question of an editor closed with work not saved.
constexpr int32_t kSaveEditorChangesText = 225;
// The question of an editor leaving an item with values typed and not accepted.
constexpr int32_t kAcceptTypedValuesText = 622;

// A control left out of the watch, and one watched already.
constexpr char kLeftOut[] = "korvNotTyped";
// Both marks are dynamic properties of the widget, so they last as long as the widget and need no
// list of their own.
constexpr char kWatched[] = "korvWatched";

}  // namespace

// ---- What the user typed ----------------------------------------------------------------------

TTypedChanges::TTypedChanges(QWidget* form) : QObject(form), FForm(form) {}

// Has to be called before the control is first watched: the mark is read when the signals are
// connected, and a connected control stays connected.
void TTypedChanges::LeaveOut(QWidget* control) {
  control->setProperty(kLeftOut, true);
}

// The signals chosen here come from the user's actions and not from values set by code, so filling
// the fields for another item does not count as typing. The method may run at each showing: the
// watched mark prevents double connections, and controls added since are picked up.
void TTypedChanges::WatchControls() {
  const auto typed = [this] { FTyped = true; };
  for (QWidget* w : FForm->findChildren<QWidget*>()) {
    if (w->property(kLeftOut).toBool() || w->property(kWatched).toBool()) continue;
    // A view without an editor of its cells is looked at again the next time.
    auto* view = qobject_cast<QAbstractItemView*>(w);
    if (view != nullptr && view->itemDelegate() == nullptr) continue;
    w->setProperty(kWatched, true);
    if (auto* box = qobject_cast<QComboBox*>(w)) {
      connect(box, &QComboBox::activated, this, typed);
    } else if (auto* field = qobject_cast<QLineEdit*>(w)) {
      // The text field of a box that is left out is left out with it.
      auto* box = qobject_cast<QComboBox*>(field->parentWidget());
      if (box == nullptr || !box->property(kLeftOut).toBool())
        connect(field, &QLineEdit::textEdited, this, typed);
    } else if (qobject_cast<QCheckBox*>(w) != nullptr ||
               qobject_cast<QRadioButton*>(w) != nullptr) {
      connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this, typed);
    } else if (view != nullptr) {
      // A cell the user edited, as its editor hands the value over.
      connect(view->itemDelegate(), &QAbstractItemDelegate::commitData, this, typed);
    }
  }
}

// ---- The editor's work ------------------------------------------------------------------------

TEditorWork::TEditorWork(QDialog* form, TActions actions)
    : QObject(form), FForm(form), FTyped(new TTypedChanges(form)), FActions(std::move(actions)) {}

// Runs at each showing of the form, so a dialog that was closed and is opened again starts a new
// session. The mark is cleared last, after the fields have been filled.
void TEditorWork::Start() {
  FClosed = false;
  FKept = false;
  // From here on, what the user types into the fields is watched.
  FTyped->WatchControls();
  FTyped->Clear();
}

// Two kinds of work count: values typed but not accepted, and accepted changes not yet in the
// file.
bool TEditorWork::HasUnsavedWork() const {
  if (FClosed || !FActions.Editing()) return false;
  return FTyped->Typed() || FActions.Unsaved();
}

bool TEditorWork::MayClose() {
  if (!HasUnsavedWork()) return true;
  // Yes closes only if the saving succeeds, No closes and leaves the dropping to Close. Cancel, or
  // a message box closed without an answer, keeps the form open.
  switch (ShowAppMessageOver(FForm, InterfaceText(kSaveEditorChangesText), "", mtConfirmation,
                             Btn(mbYes) | Btn(mbNo) | Btn(mbCancel), 0, 0)) {
    case mrYes:
      return SaveWork();
    case mrNo:
      return true;
    default:
      return false;
  }
}

bool TEditorWork::MayLeaveItem(const std::string& name) {
  // Accepted changes do not matter here, since they stay in the items when another row is chosen;
  // just the typed values would be lost.
  if (FClosed || !FTyped->Typed() || !FActions.Editing()) return true;
  switch (ShowAppMessageOver(FForm,
                             FormatMessageText(InterfaceText(kAcceptTypedValuesText), {name}), "",
                             mtConfirmation, Btn(mbYes) | Btn(mbNo) | Btn(mbCancel), 0, 0)) {
    case mrYes:
      // Accept returns nothing, so its success is read from the typed mark, which the accepting
      // code clears once the fields were taken.
      FActions.Accept();
      // A field refused its contents: it says so, and the item stays.
      return !FTyped->Typed();
    case mrNo:
      // The fields still hold the rejected values; the caller replaces them by showing the next
      // item.
      FTyped->Clear();
      return true;
    default:
      return false;
  }
}

bool TEditorWork::SaveWork() {
  // Saving writes the items and not the fields, so typed values have to be accepted into their
  // item first.
  if (FTyped->Typed()) {
    FActions.Accept();
    // A field refused its contents: it says so, and the editor stays.
    if (FTyped->Typed()) return false;
  }
  return FActions.Save();
}

// Reached both from done() and from the form's destructor; the flag makes the items be dropped
// once per session.
void TEditorWork::Close() {
  if (FClosed) return;
  FClosed = true;
  FActions.Drop(FKept);
}

bool ListWorkUnsaved(const TMaterLista& list, const TEditorItems& items,
                     const TPictureField& dateField) {
  // The date is compared as text, so a half-typed date counts as unsaved work as well.
  return items.Differs() || list.HasUnsavedChanges() ||
         dateField.AsString() != RevisionDateText(list.RevPvm());
}

// The parts are addresses of the form's members and are followed at each call, because the list
// and the items are not there yet when the form is built. The form owns the returned object as its
// child, so the members must live until the form has closed the work.
TEditorWork* NewListEditorWork(QDialog* form, const TListEditorParts& p) {
  return new TEditorWork(
      form, {.Editing = [p] { return *p.List != nullptr && *p.Items != nullptr && *p.CanEdit; },
             .Unsaved = [p] { return ListWorkUnsaved(**p.List, **p.Items, **p.DateField); },
             .Accept = p.Accept,
             .Save =
                 [p] {
                   // An empty list is saved with its default items, as accepting gives them.
                   if ((*p.Items)->Empty()) p.Accept();
                   return p.SaveList();
                 },
             .Drop =
                 [p](bool kept) {
                   if (*p.Items != nullptr) (*p.Items)->Discard();
                   // Nothing is left of the session but what the list keeps.
                   *p.FileIsChanged = kept;
                   if (p.Dropped) p.Dropped();
                 }});
}

// ---- Saving -----------------------------------------------------------------------------------

bool WriteListOver(QWidget* form, TMaterLista& list, const std::function<void()>& write,
                   const std::function<void()>& reload) {
  // The file on disk is checked before anything is written. An exception from the write ends as a
  // message and false, so callers need no handler of their own.
  if (!MayWriteOverFile(form, list, reload)) return false;
  try {
    write();
  } catch (const std::exception& e) {
    ShowDatabaseSaveError(form, list.FileName(), e);
    return false;
  }
  return true;
}

bool SaveEditedList(QWidget* form, TPictureField* dateField, TMaterLista& list, TEditorItems& items,
                    const std::function<void()>& reload) {
  TStDate date = 0;
  if (!TakeRevisionDate(dateField, date)) return false;
  // The date goes into the list just before the write and back to the old one if the write fails.
  // Otherwise the list would carry the typed date without the file having it, and ListWorkUnsaved
  // would see no difference.
  const TStDate before = list.RevPvm();
  return WriteListOver(
      form, list,
      [&] {
        try {
          items.Save([&] {
            list.SetRevPvm(date);
            list.BlockWriteFile();
          });
        } catch (...) {
          list.SetRevPvm(before);
          throw;
        }
      },
      reload);
}

void ShowDatabaseSaveError(QWidget* form, const std::string& fileName, const std::exception& e) {
  LogWrite(e.what(), LogLevel::Info);
  ShowAppMessageOver(form, FormatMessageText(InterfaceText(1032), {fileName, e.what()}), "",
                     mtError, Btn(mbOK), 0, 0);
}

// True only when the file is as it was last read or saved. After a reload the answer is still
// false, because what was to be written has been replaced by the contents of the file. The reload
// function may be empty; then Yes has no further effect.
bool MayWriteOverFile(QWidget* form, const TBinDataFile& file,
                      const std::function<void()>& reload) {
  if (!file.FileChangedOnDisk()) return true;
  LogWrite("Database file changed since it was read or saved, not written over (" +
               file.FileName() + ")",
           LogLevel::Info);
  // Enter cancels: reloading drops the editor's work.
  if (ShowAppMessageOver(form, FormatMessageText(InterfaceText(1034), {file.FileName()}), "",
                         mtWarning, Btn(mbYes) | Btn(mbCancel), 1, 0) == mrYes &&
      reload)
    reload();
  return false;
}

// Does nothing unless the last reading met a damaged file. The kept copy is named without its
// folder, the file itself with its full name.
void TellDamagedFile(QWidget* form, const TBinDataFile& file) {
  if (!file.ReadDamagedFile()) return;
  ShowAppMessageOver(
      form,
      FormatMessageText(InterfaceText(1035),
                        {file.FileName(), ExtractFileName(file.DamagedFileKeepName())}),
      "", mtWarning, Btn(mbOK), 0, 0);
}

// The digits are those before the point: 4 and 1 give the mask "####.#" and a float field, 6 and 0
// give "######" and an integer field. The limits are passed on as texts.
void FormatNumberField(TPictureField* field, int digits, int decimals, const std::string& lo,
                       const std::string& hi) {
  field->SetDataType(decimals > 0 ? TPictureFieldType::Float : TPictureFieldType::Integer);
  std::string mask(static_cast<std::size_t>(digits), '#');
  if (decimals > 0) mask += "." + std::string(static_cast<std::size_t>(decimals), '#');
  field->SetPictureMask(mask);
  field->SetRangeLo(lo);
  field->SetRangeHi(hi);
  field->setAlignment(Qt::AlignRight);
}

// Stops at the first refused field, so the user gets one error at a time and the fields after it
// are not examined.
bool FieldsValid(std::initializer_list<TPictureField*> fields) {
  for (TPictureField* f : fields)
    if (!f->IsValid()) {
      f->DoExit();
      // The field that refuses its contents takes the focus for the correction, its page shown
      // first when it stands on a page of a tab control that is not.
      for (QWidget* page = f; page != nullptr; page = page->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget())) {
          // A tab widget keeps its pages in a stacked widget, hence the test two levels up.
          // Climbing on to the form also turns the outer tabs when tab controls are nested.
          if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentWidget(page);
        }
      // A hidden or disabled field cannot take the focus.
      if (f->isVisible() && f->isEnabled()) {
        f->setFocus(Qt::OtherFocusReason);
        f->selectAll();
      }
      return false;
    }
  return true;
}

// "S355" becomes "S355(C)", held to the length the name field allows.
std::string CopyName(const std::string& name, std::size_t length) {
  return CutToField(name + "(C)", length);
}

// ---- The base form ----------------------------------------------------------------------------

TBaseMatEditDlg::TBaseMatEditDlg(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TBaseMatEditDlg>()) {
  ui->setupUi(this);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  FRepeat = new TAutoRepeat(this, "MD:T1T Poikkeus ");
  FWork = NewListEditorWork(this, {.List = &FMateriaaliLista,
                                   .Items = &FItems,
                                   .DateField = &ui->PaivaysFld,
                                   .CanEdit = &FCanEdit,
                                   .FileIsChanged = &FFileIsChanged,
                                   .Accept = [this] { HyvaksyBtnClick(); },
                                   .SaveList = [this] { return SaveList(); },
                                   .Dropped = {}});
  // The revision date reaches the list only when it is saved: it is compared with the list's.
  TTypedChanges::LeaveOut(ui->PaivaysFld);
  Timer1 = FRepeat->Timer();
  FRepeat->AddButton(ui->UpBtn);
  FRepeat->AddButton(ui->DownBtn);
  QStyle* s = style();
  ui->UpBtn->setIcon(s->standardIcon(QStyle::SP_ArrowUp));
  ui->DownBtn->setIcon(s->standardIcon(QStyle::SP_ArrowDown));
  ui->FileIdBtn->setIcon(s->standardIcon(QStyle::SP_BrowserReload));
  ui->KopioiBtn->setIcon(s->standardIcon(QStyle::SP_FileIcon));
  ui->PoistaBtn->setIcon(s->standardIcon(QStyle::SP_TrashIcon));
  ui->HyvaksyBtn->setIcon(s->standardIcon(QStyle::SP_DialogApplyButton));
  ui->TalletaBtn->setIcon(s->standardIcon(QStyle::SP_DialogSaveButton));
  ui->CloseBtn->setIcon(s->standardIcon(QStyle::SP_DialogCloseButton));
  ui->HelpBtn->setIcon(s->standardIcon(QStyle::SP_DialogHelpButton));
  ui->MatTunnusFld->SetDataType(TPictureFieldType::String);
  ui->PaivaysFld->SetDataType(TPictureFieldType::String);
  ui->PaivaysFld->SetPictureMask("XX/XX/XXXX");
  ui->PaivaysFld->setAlignment(Qt::AlignRight);
  SetTunnusPituus(20);

  // Row -1, an emptied box, is passed over, and so is the row already shown. Rows set by the
  // form's own code come with blocked signals and do not get here.
  connect(ui->MatListBox, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && row != AktMatIndex) ChooseItem(row);
  });
  connect(ui->UpBtn, &QPushButton::clicked, this, [this] { UpBtnClick(); });
  connect(ui->DownBtn, &QPushButton::clicked, this, [this] { DownBtnClick(); });
  connect(ui->KopioiBtn, &QPushButton::clicked, this, [this] { KopioiBtnClick(); });
  connect(ui->PoistaBtn, &QPushButton::clicked, this, [this] { PoistaBtnClick(); });
  connect(ui->HyvaksyBtn, &QPushButton::clicked, this, [this] { HyvaksyBtnClick(); });
  connect(ui->TalletaBtn, &QPushButton::clicked, this, [this] { TalletaBtnClick(); });
  connect(ui->FileIdBtn, &QPushButton::clicked, this, [this] { FileIdBtnClick(); });
  connect(ui->HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
  // Goes through reject(), like the Esc key, so the question about unsaved work is asked on both
  // ways.
  connect(ui->CloseBtn, &QPushButton::clicked, this, [this] { reject(); });
  // Closing and asking for help are possible while a field holds a refused value.
  LetTakeFocusFromRefusedField(ui->CloseBtn);
  LetTakeFocusFromRefusedField(ui->HelpBtn);

  // The state of a new form.
  SetFileIdVisible(false);
  // A negative value stands for no file id yet.
  SetFileIdValue(-1);
}

// Covers a form deleted without being closed. The members are still alive while this body runs, so
// the items can be discarded here; after done() the call has no effect.
TBaseMatEditDlg::~TBaseMatEditDlg() {
  HandleClose();
}

// ---- Properties -------------------------------------------------------------------------------

void TBaseMatEditDlg::SetFileIdValue(double value) {
  // The number is the value kept; the field is just its display, as a stamp text in mode 1 and
  // otherwise with 15 decimals.
  FFileIdValue = value;
  ui->TiedTunFld->setText(Q(FFileIdMode == 1 ? FileIdToStampText(value)
                                             : FloatToFixedText(15, value)));
}

void TBaseMatEditDlg::SetFileIdMode(int32_t mode) {
  FFileIdMode = mode;
  SetFileIdValue(FFileIdValue);
}

void TBaseMatEditDlg::SetTunnusPituus(int32_t length) {
  FTunnusPituus = length;
  ui->MatTunnusFld->setMaxLength(length);
}

TFontStyles TBaseMatEditDlg::FontStyles() const {
  return FontStylesOf(font());
}

void TBaseMatEditDlg::SetFontStyles(TFontStyles styles) {
  QFont f = font();
  ApplyFontStyles(f, styles);
  setFont(f);
}

void TBaseMatEditDlg::SetFileIdVisible(bool visible) {
  FFileIdVisible = visible;
  ui->TiedTunLbl->setVisible(visible);
  ui->TiedTunFld->setVisible(visible);
  ui->FileIdBtn->setVisible(visible);
  ui->FileIdBtn->setEnabled(FCanEdit);
}

// A negative begin is ignored and the former strings stay. The list is not copied, so it must live
// as long as the form uses it.
void TBaseMatEditDlg::SetBaseFormStrings(const TTextList* strings, int32_t begin) {
  if (begin < 0) return;
  FBaseStrings = strings;
  FBaseStrBegin = begin;
  FBaseStrEnd = begin + MatEditTextCount;
}

void TBaseMatEditDlg::SetFormStrings(const TTextList* strings, int32_t begin) {
  if (begin < 0) return;
  FFormStrings = strings;
  FFormStrBegin = begin;
}

// Falls back to the built-in text when no list is set or the list is too short. With the block
// beginning at 100, offset 17 reads row 117.
std::string TBaseMatEditDlg::BaseText(int32_t offset) const {
  if (FBaseStrings != nullptr && FBaseStrBegin >= 0) {
    const auto at = static_cast<std::size_t>(FBaseStrBegin + offset);
    if (at < FBaseStrings->size()) return (*FBaseStrings)[at];
  }
  return std::string(MatEditBuiltInText(offset));
}

std::string TBaseMatEditDlg::OwnText(int32_t offset, std::string_view builtIn) const {
  if (HasOwnTexts()) {
    const auto at = static_cast<std::size_t>(FFormStrBegin + offset);
    if (at < FFormStrings->size()) return (*FFormStrings)[at];
  }
  return std::string(builtIn);
}

// ---- Virtual operations -----------------------------------------------------------------------

void TBaseMatEditDlg::CheckUpDownButton() {
  if (FMateriaaliLista == nullptr || !FCanEdit || FItems == nullptr) {
    ui->UpBtn->setEnabled(false);
    ui->DownBtn->setEnabled(false);
    return;
  }
  // With three items the first row can only go down, the last one only up and the middle one both
  // ways.
  ui->UpBtn->setEnabled(AktMatIndex > 0);
  ui->DownBtn->setEnabled(AktMatIndex >= 0 && AktMatIndex < FItems->Count() - 1);
}

// The search covers the whole form, so it also reaches the pages added by derived editors and the
// date and name fields. Tables are not disabled but lose their edit triggers, so their rows can
// still be chosen and read.
void TBaseMatEditDlg::AktivoiSyottoKentat(bool enable) {
  for (QRadioButton* b : findChildren<QRadioButton*>())
    b->setEnabled(enable);
  for (QCheckBox* b : findChildren<QCheckBox*>())
    b->setEnabled(enable);
  for (TPictureField* f : findChildren<TPictureField*>())
    f->setEnabled(enable);
  for (QTableWidget* t : findChildren<QTableWidget*>())
    t->setEditTriggers(enable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                    QAbstractItemView::AnyKeyPressed
                              : QAbstractItemView::NoEditTriggers);
}

std::string TBaseMatEditDlg::NoudaTunnus() {
  if (FItems == nullptr || AktMatIndex < 0 || AktMatIndex >= FItems->Count()) return {};
  return FItems->Name(AktMatIndex);
}

void TBaseMatEditDlg::AsetaArvot() {
  AktMatTunnus = NoudaTunnus();
  ui->MatTunnusFld->SetAsString(AktMatTunnus);
}

std::string TBaseMatEditDlg::TeeListaNimi() {
  return AktMatTunnus;
}

bool TBaseMatEditDlg::NoudaArvot(QObject* Sender) {
  AktMatTunnus = ui->MatTunnusFld->AsString();
  // The name reaches the items just when the accept button is the sender; another caller gets
  // AktMatTunnus refreshed and nothing more. AktMatTunnus is set first because TeeListaNimi builds
  // the list name from it.
  if (Sender == ui->HyvaksyBtn && FItems != nullptr && AktMatIndex >= 0 &&
      AktMatIndex < FItems->Count()) {
    FItems->SetName(AktMatIndex, TeeListaNimi());
    ShowItems();
  }
  return true;
}

bool TBaseMatEditDlg::VaihdaKieli() {
  if (FMateriaaliLista != nullptr) ui->ListNameLbl->setText(Q(FMateriaaliLista->ListName()));
  // False tells the derived editors that no texts were set, and they leave their own alone too.
  if (FBaseStrBegin < 0 || FBaseStrings == nullptr || FFormLanq == InterfaceLanq) return false;
  // Fonts here hold every script: there is no character set to choose.
  const auto hint = [this](QWidget* w, int32_t offset) { SetControlHint(w, BaseText(offset)); };
  const auto caption = [this](QAbstractButton* b, int32_t offset) { b->setText(Q(BaseText(offset))); };
  hint(ui->UpBtn, 0);
  hint(ui->DownBtn, 1);
  caption(ui->KopioiBtn, 2);
  hint(ui->KopioiBtn, 3);
  caption(ui->PoistaBtn, 4);
  hint(ui->PoistaBtn, 5);
  caption(ui->HyvaksyBtn, 6);
  hint(ui->HyvaksyBtn, 7);
  ui->InfoLbl->setText(Q(BaseText(8)));
  ui->PaivaysLbl->setText(Q(BaseText(9)));
  hint(ui->PaivaysFld, 10);
  caption(ui->TalletaBtn, 11);
  hint(ui->TalletaBtn, 12);
  caption(ui->CloseBtn, 13);
  hint(ui->CloseBtn, 14);
  caption(ui->HelpBtn, 15);
  hint(ui->HelpBtn, 16);
  ui->TiedTunLbl->setText(Q(BaseText(17)));
  hint(ui->FileIdBtn, 18);
  return true;
}

// ---- Showing ----------------------------------------------------------------------------------

void TBaseMatEditDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous event comes from the window system, for instance when a minimized window is
  // restored. Running FormShow then would build the items anew and lose the work in progress.
  if (event->spontaneous()) return;
  FormShow();
  if (FMateriaaliLista != nullptr) TellDamagedFile(this, *FMateriaaliLista);
}

void TBaseMatEditDlg::FormShow() {
  // The texts of the interface language.
  VaihdaKieli();
  // The list's items with its revision date, the first one selected.
  const bool hasList = FMateriaaliLista != nullptr;
  FItems = std::make_unique<TEditorItems>(FMateriaaliLista);
  if (hasList) {
    ShowRevisionDate(ui->PaivaysFld, FMateriaaliLista->RevPvm());
    // No row is marked until SelectItem sets the first one and fills the fields.
    AktMatIndex = -1;
    ShowItems();
    if (!FItems->Empty()) SelectItem(0);
  }
  // The fields editable only for a user who may edit.
  ui->MatTunnusFld->setEnabled(FCanEdit);
  ui->InfoLbl->setVisible(!FCanEdit);
  // This has also switched the date field, which is why its state is set again further down.
  AktivoiSyottoKentat(FCanEdit);
  CheckUpDownButton();
  // The buttons that change the list.
  const bool editable = hasList && FCanEdit;
  ui->FileIdBtn->setEnabled(editable);
  ui->KopioiBtn->setEnabled(editable && !FItems->Empty());
  ui->HyvaksyBtn->setEnabled(editable);
  UpdatePoistaBtn();
  UpdateTalletaBtn();
  ui->PaivaysFld->setAlignment(Qt::AlignRight);
  // Without editing rights the date is read-only but not disabled, so it can still be selected and
  // copied.
  ui->PaivaysFld->setReadOnly(!FCanEdit);
  ui->PaivaysFld->setEnabled(true);
  SetFileIdVisible(FFileIdVisible);
  // SetFileIdVisible looks at the editing right alone; here a list is required as well.
  ui->FileIdBtn->setEnabled(editable);
  ui->HelpBtn->setEnabled(FHelpContext != 0);
  // The list is as on the disk.
  FFileIsChanged = false;
  FFileSaved = false;
  // Comes last, so that what was set above is not taken for the user's work.
  FWork->Start();
}

void TBaseMatEditDlg::ShowItems() {
  QListWidget* box = ui->MatListBox;
  // Clearing and filling the box changes its current row, and the signal would lead to ChooseItem
  // with its question.
  const QSignalBlocker quiet(box);
  box->clear();
  if (FItems != nullptr)
    for (int i = 0; i < FItems->Count(); ++i)
      box->addItem(Q(FItems->Name(i)));
  if (AktMatIndex >= 0 && AktMatIndex < box->count()) box->setCurrentRow(AktMatIndex);
}

// The row is set quietly and the handler called directly, so the fields are filled again even when
// the row does not change, and no question is asked.
void TBaseMatEditDlg::SelectItem(int index) {
  {
    const QSignalBlocker quiet(ui->MatListBox);
    ui->MatListBox->setCurrentRow(index);
  }
  MatListBoxClick();
}

void TBaseMatEditDlg::UpdatePoistaBtn() {
  const int count = FItems != nullptr ? FItems->Count() : 0;
  // A list of the user's own may be emptied; another one keeps at least one item, so its delete
  // button needs two.
  const bool userList = FMateriaaliLista != nullptr && FMateriaaliLista->UseCustomFileList();
  ui->PoistaBtn->setEnabled(FMateriaaliLista != nullptr && FCanEdit &&
                            ((userList && count >= 1) || count >= 2));
}

void TBaseMatEditDlg::UpdateTalletaBtn() {
  const int count = FItems != nullptr ? FItems->Count() : 0;
  ui->TalletaBtn->setEnabled(FMateriaaliLista != nullptr && count > 0 && FCanEdit);
}

// ---- Selecting and moving ---------------------------------------------------------------------

void TBaseMatEditDlg::MatListBoxClick() {
  const int row = ui->MatListBox->currentRow();
  if (FMateriaaliLista == nullptr || FItems == nullptr || row < 0 || row >= FItems->Count())
    return;
  // The active index follows the row here, and the fields are then filled from that item. The
  // typed mark goes last, as the fields now show what the item holds.
  AktMatIndex = row;
  CheckUpDownButton();
  AsetaArvot();
  FWork->Typed().Clear();
  ui->KopioiBtn->setEnabled(FCanEdit);
}

void TBaseMatEditDlg::ChooseItem(int row) {
  if (!FWork->MayLeaveItem(AktMatTunnus)) {
    // The item stays shown, with what was typed for it.
    ShowRowAgain(ui->MatListBox, [this] { return AktMatIndex; });
    return;
  }
  // If the values were accepted on the way, the accepting has put the former row back, so the
  // requested row is set here once more.
  SelectItem(row);
}

// A move keeps the item shown in the fields, with what was typed for it.
void TBaseMatEditDlg::UpBtnClick() {
  if (FItems != nullptr && AktMatIndex > 0 && AktMatIndex < FItems->Count()) {
    // The index moves along with the item, so it stays the active one. SelectItem is not called,
    // because it would refill the fields and drop what was typed.
    FItems->Exchange(AktMatIndex, AktMatIndex - 1);
    --AktMatIndex;
    ShowItems();
    if (AktMatIndex == 0) MessageBeep(0);
  }
  // At the end of the list this disables the button, which also ends the repeat of a button held
  // down.
  CheckUpDownButton();
}

void TBaseMatEditDlg::DownBtnClick() {
  if (FItems != nullptr && AktMatIndex >= 0 && AktMatIndex < FItems->Count() - 1) {
    FItems->Exchange(AktMatIndex, AktMatIndex + 1);
    ++AktMatIndex;
    ShowItems();
    if (AktMatIndex == FItems->Count() - 1) MessageBeep(0);
  }
  CheckUpDownButton();
}

// ---- Copy, delete, accept, save ---------------------------------------------------------------

void TBaseMatEditDlg::KopioiBtnClick() {
  if (FItems == nullptr || FItems->Empty()) return;
  // The copy is shown next: what was typed for the item is asked about first.
  if (!FWork->MayLeaveItem(AktMatTunnus)) return;
  // KopioiArvot inserts at AktMatIndex, so the index is raised first: copying row 2 puts the copy
  // on row 3 and moves the former row 3 to 4.
  AktMatIndex += 1;
  const int before = FItems->Count();
  KopioiArvot();
  if (FItems->Count() == before) --AktMatIndex;  // nothing was copied
  ShowItems();
  SelectItem(AktMatIndex);
  // SelectItem has just enabled the button. It stays off until the copy is accepted or a row is
  // chosen.
  ui->KopioiBtn->setEnabled(false);
  UpdatePoistaBtn();
  UpdateTalletaBtn();
}

void TBaseMatEditDlg::PoistaBtnClick() {
  if (FItems == nullptr || AktMatIndex < 0 || AktMatIndex >= FItems->Count()) return;
  FItems->Delete(AktMatIndex);
  // Deleting row 2 of three leaves two items and makes row 1 active. After the last item the count
  // gives -1, which becomes 0.
  if (AktMatIndex > FItems->Count() - 1) AktMatIndex = FItems->Count() - 1;
  if (AktMatIndex < 0) AktMatIndex = 0;
  ShowItems();
  if (!FItems->Empty()) SelectItem(AktMatIndex);
  // What was typed for the item went with it.
  FWork->Typed().Clear();
  // With no items left SelectItem is not run, so the derived editor must be told here to let go of
  // the deleted object.
  TakeActiveItem();
  UpdatePoistaBtn();
  UpdateTalletaBtn();
  CheckUpDownButton();
  if (FItems->Empty()) ui->KopioiBtn->setEnabled(false);
  FFileIsChanged = true;
}

// Three cases: with items the fields go into the active one, without items typed values become a
// new item, and without typed values the default items are added.
void TBaseMatEditDlg::HyvaksyBtnClick() {
  if (FMateriaaliLista == nullptr || FItems == nullptr) return;
  if (!FItems->Empty()) {
    // Before NoudaArvot, since that stores the file id shown by the form in the item.
    EnsureFileId();
    // If a field refuses its contents the typed mark stays set, and that is how MayLeaveItem and
    // SaveWork learn of it.
    if (NoudaArvot(ui->HyvaksyBtn)) {
      // An item of the list holds values its file does not (a new item is the editor's own).
      if (AktMatIndex >= 0 && AktMatIndex < FItems->Count() && !FItems->IsNew(AktMatIndex)) {
        FMateriaaliLista->MarkUnsaved(FItems->Object(AktMatIndex));
        FWork->Keep();
      }
      // Shows the item again from what it took over, for instance a name cut to its length.
      SelectItem(AktMatIndex);
      FWork->Typed().Clear();
      ui->KopioiBtn->setEnabled(true);
    }
  } else if (FWork->Typed().Typed()) {
    if (!TakeTypedAsNewItem()) return;
  } else {
    AktMatIndex = 0;
    FItems->AddDefaultItems();
    ShowItems();
    if (!FItems->Empty()) SelectItem(0);
    UpdatePoistaBtn();
    UpdateTalletaBtn();
    CheckUpDownButton();
  }
  FFileIsChanged = true;
}

bool TBaseMatEditDlg::TakeTypedAsNewItem() {
  // NoudaArvot writes into the active item, so a new one is put into the items before the fields
  // are read. If the fields are refused it is taken out again and the index, active object and
  // file id go back, while the typed values stay in the fields.
  std::unique_ptr<TObject> item = FItems->NewItem();
  if (item == nullptr) return false;
  FItems->Insert(0, AktMatTunnus, std::move(item));
  AktMatIndex = 0;
  TakeActiveItem();
  // A new item takes a file id of its own.
  const double shownId = FileIdValue();
  const QString shownText = ui->TiedTunFld->text();
  SetFileIdValue(Now());
  if (!NoudaArvot(ui->HyvaksyBtn)) {
    FItems->Delete(0);
    AktMatIndex = -1;
    TakeActiveItem();
    SetFileIdValue(shownId);
    ui->TiedTunFld->setText(shownText);
    return false;
  }
  ShowItems();
  SelectItem(0);
  FWork->Typed().Clear();
  UpdatePoistaBtn();
  UpdateTalletaBtn();
  CheckUpDownButton();
  ui->KopioiBtn->setEnabled(FCanEdit);
  return true;
}

void TBaseMatEditDlg::TalletaBtnClick() {
  SaveList();
}

// Reached from the save button and from the question at closing. False means that the file was not
// written, and the form then stays open.
bool TBaseMatEditDlg::SaveList() {
  if (FMateriaaliLista == nullptr || FItems == nullptr) return false;
  if (!SaveEditedList(this, ui->PaivaysFld, *FMateriaaliLista, *FItems, [this] { ReloadList(); }))
    return false;
  FFileSaved = true;
  FFileIsChanged = true;
  FWork->Keep();
  return true;
}

void TBaseMatEditDlg::ReloadList() {
  if (FMateriaaliLista == nullptr) return;
  // The items refer to objects of the list, which the reading replaces, so they are discarded
  // first.
  if (FItems != nullptr) FItems->Discard();
  FMateriaaliLista->BlockReadFile();
  // FormShow resets the saved and changed flags and starts the work anew, so they are put back
  // after it. The damaged file is told about here because only showEvent does it otherwise.
  const bool saved = FFileSaved;
  FormShow();
  TellDamagedFile(this, *FMateriaaliLista);
  // The list's items are new objects: whoever chose one finds it again.
  FFileSaved = saved;
  FFileIsChanged = true;
  FWork->Keep();
}

// The new id is set by code, which the watch of the fields does not see, so the mark for typed
// values is set by hand.
void TBaseMatEditDlg::FileIdBtnClick() {
  if (ShowAppMessageOver(this, BaseText(19), "", mtConfirmation, Btn(mbYes) | Btn(mbNo), 0, 0) ==
      mrYes) {
    SetFileIdValue(Now());
    // The item takes the id when it is accepted.
    FWork->Typed().Mark();
  }
}

void TBaseMatEditDlg::HelpBtnClick() {
  ApplicationHelpContext(FHelpContext);
}

// ---- Closing ----------------------------------------------------------------------------------

void TBaseMatEditDlg::reject() {
  // Closing the window from its title bar also arrives here, through QDialog. If the user cancels,
  // the form simply stays open.
  if (FWork->MayClose()) QDialog::reject();
}

void TBaseMatEditDlg::done(int result) {
  // A button still held down must not go on clicking in a closed form. The work is closed before
  // QDialog::done, so the changed flag has its final value when the caller of the dialog goes on.
  FRepeat->Timer()->stop();
  HandleClose();
  QDialog::done(result);
}

void TBaseMatEditDlg::HandleClose() {
  FWork->Close();
}

}  // namespace korvalinjari

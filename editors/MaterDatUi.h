// The base form of every database editor, TBaseMatEditDlg: the items of one list in a list box,
// moving an item up or down (with auto-repeat while a button is held), copying, deleting and
// accepting an item, a new file id, the revision date and the save of the whole list into its
// database file. A derived editor adds the fields of its item kind (in MatFieldsArea) and fills
// a few virtual operations.
//
// The editor works on the list's own item objects: accepting changes them in place. The list
// itself changes only when it is saved; copies, deletions and moves that were not saved are
// dropped when the editor closes, and a deleted item is freed only after the list's file was
// written (TEditorItems).
//
// Every editor keeps or drops its work by one rule (TEditorWork): closing it with work not saved
// asks first, leaving an item whose typed values were not accepted asks first, and the close
// keeps nothing but what was accepted into the list's items or saved.
//
// The same unit holds the auto-repeat of held buttons (TAutoRepeat), which the profile
// catalogue editor shares, and the revision-date field routines the editors share.
#pragma once

#include <QDialog>
#include <QObject>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "Canvas.h"
#include "KaytMuut.h"
#include "MaterDat.h"
#include "NormCons.h"

class QAbstractButton;
class QListWidget;
class QTimer;

namespace Ui {
class TBaseMatEditDlg;
}

namespace korvalinjari {

class TPictureField;

// Repeats the click of a button while the left mouse button holds it down: the first tick of
// the timer, InitRepeatPause after the press, only switches the timer to RepeatPause; every
// later tick clicks the button, as long as it stays enabled and the pointer stays on it.
// Releasing the mouse stops the timer (the button's own click on release follows as usual). The
// pauses are properties, so that a test drives the ticks itself (Tick) without waiting.
class TAutoRepeat : public QObject {
  Q_OBJECT

 public:
  // logPrefix: the origin written to the log before an exception raised in a tick.
  TAutoRepeat(QObject* parent, std::string logPrefix);

  void AddButton(QAbstractButton* button);
  QTimer* Timer() const { return FTimer; }
  // The button being repeated; none while no button is held.
  QAbstractButton* Ctrl() const { return FCtrl; }

  uint32_t InitRepeatPause = 400;
  uint32_t RepeatPause = 200;
  bool RepeatOn = true;
  // How a tick clicks the button (its click, unless a test puts another action here).
  std::function<void(QAbstractButton*)> ClickButton;

  // One tick of the timer. An exception is logged at level Critical, the timer stops and the
  // exception goes on.
  void Tick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::string FLogPrefix;
  QTimer* FTimer;
  QAbstractButton* FCtrl = nullptr;
};

// What the user has typed or chosen in an editor's fields since they last showed an item or the
// item was accepted: a field typed into, a box or button chosen, a cell edited. What a program
// puts into the controls is not. Controls that only choose what is shown, and fields kept by a
// rule of their own, are left out (LeaveOut).
class TTypedChanges : public QObject {
  Q_OBJECT

 public:
  explicit TTypedChanges(QWidget* form);

  // Watches the form's controls that are not watched yet (made since the last call too).
  void WatchControls();
  static void LeaveOut(QWidget* control);
  bool Typed() const { return FTyped; }
  // A change the user made through a button (a new file id).
  void Mark() { FTyped = true; }
  // The fields show what their item holds.
  void Clear() { FTyped = false; }

 private:
  QWidget* FForm;
  bool FTyped = false;
};

// The work of a database editor that its database does not hold, and the one rule by which
// every editor keeps or drops it. The work: what the user typed or chose into the fields and did
// not accept (Typed), and what the editor itself holds and the database does not (the editor's
// `Unsaved`: items copied, deleted, moved or renamed, a revision date typed, values accepted into
// the list's items and not saved, whichever editor accepted them).
// - Closing the editor (its close button, Escape, the window's close box) with work asks
//   (interface text 225; Enter saves, Escape cancels): Yes accepts what was typed, as the accept
//   button does, then saves, and the editor closes only when both were done (a field that
//   refuses its contents says so, and the editor stays); No closes; Cancel keeps it open.
// - Leaving an item whose fields hold values typed and not accepted (choosing another item,
//   copying one) asks (text 622, naming the item): Yes accepts them first, No drops them, Cancel
//   stays on the item.
// - However the editor closes, it drops (`Drop`) every change that was neither accepted into the
//   database's items nor saved.
class TEditorWork : public QObject {
  Q_OBJECT

 public:
  // What the editor does for the rule.
  struct TActions {
    // The editor shows a database that the user may change.
    std::function<bool()> Editing;
    // The editor holds work that its database does not, besides the typed values.
    std::function<bool()> Unsaved;
    // The accept button: what was typed goes into the item (or, in an empty list, into a new
    // one); a field that refuses its contents says so, and the values stay typed.
    std::function<void()> Accept;
    // The save; true when the database was written.
    std::function<bool()> Save;
    // The close: what the database does not hold is dropped. `kept`: the database keeps
    // something of this session (Keep).
    std::function<void(bool kept)> Drop;
  };

  TEditorWork(QDialog* form, TActions actions);

  TTypedChanges& Typed() const { return *FTyped; }
  // The editor shows its database (again): nothing is typed, and nothing has been kept yet.
  void Start();
  // Something of this session that the database keeps after the close: values accepted into
  // its items, the database saved or read again.
  void Keep() { FKept = true; }
  bool Kept() const { return FKept; }
  bool HasUnsavedWork() const;
  // The question of the close; true when the editor may close.
  bool MayClose();
  // The question before the fields show another item than `name`; true when they may.
  bool MayLeaveItem(const std::string& name);
  // Yes to the close's question: what was typed is accepted, then the database saved; false
  // when a field refused its contents or nothing was written.
  bool SaveWork();
  // The close (once, however the editor closes): the work is dropped.
  void Close();
  bool Closed() const { return FClosed; }

 private:
  QDialog* FForm;
  TTypedChanges* FTyped;
  TActions FActions;
  bool FKept = false;
  bool FClosed = false;
};

// The work of a list editor that the list does not hold: items copied, deleted, moved or renamed
// (`items` differ from the list), a revision date typed into `dateField`, values accepted into
// the list's items and not saved.
bool ListWorkUnsaved(const TMaterLista& list, const TEditorItems& items,
                     const TPictureField& dateField);

// An editor of one list whose items its list box shows, in the rule of TEditorWork: it edits
// while it has the list and the items and may edit; its work besides what was typed is
// ListWorkUnsaved; the save of the close's question saves an empty list with its default items,
// as accepting gives them; the close drops what the list does not hold (TEditorItems::Discard),
// and the editor's changed flag then says whether the list keeps anything of the session. The
// editor's own members, by their addresses (the controls are found after the work is made).
struct TListEditorParts {
  TMaterLista* const* List = nullptr;
  const std::unique_ptr<TEditorItems>* Items = nullptr;
  TPictureField* const* DateField = nullptr;
  const bool* CanEdit = nullptr;
  bool* FileIsChanged = nullptr;
  // The accept button.
  std::function<void()> Accept;
  // The save button; true when the list was written.
  std::function<bool()> SaveList;
  // What the editor does besides when the close has dropped its work; may be empty.
  std::function<void()> Dropped;
};
// The work of such an editor, owned by its form.
TEditorWork* NewListEditorWork(QDialog* form, const TListEditorParts& parts);

// The list box of an editor that stays on its item after the user chose another row (Cancel to
// the question of TEditorWork::MayLeaveItem) shows the item's row (`shownRow`) again, current and
// highlighted: at once, and once more when the mouse press or the key that chose the other row
// is done with, since the box highlights the row clicked after it has told of it.
void ShowRowAgain(QListWidget* box, std::function<int()> shownRow);

// The revision date in a date field ("DD/MM/yyyy").
void ShowRevisionDate(TPictureField* field, TStDate date);
// The date typed into the field; an unreadable date is reported as the field's error and gives
// false.
bool TakeRevisionDate(TPictureField* field, TStDate& date);
// Reports a save of a database file that failed, naming the file and the reason (interface text
// 1032), and logs it.
void ShowDatabaseSaveError(QWidget* form, const std::string& fileName, const std::exception& e);
// Before an editor writes a list over its file: true when the file on the disk is still what
// the list last read or wrote. Otherwise the user is told that the file has changed since
// (interface text 1034) and may reload it, losing the editor's unsaved changes (`reload` runs
// then), or cancel; either way nothing is written and the answer is false.
bool MayWriteOverFile(QWidget* form, const TBinDataFile& file, const std::function<void()>& reload);
// As an editor opens: when its list's file was there but could not be read, tells so and where
// the damaged file is kept when the list is saved (interface text 1035); nothing for a file
// that was read or is missing.
void TellDamagedFile(QWidget* form, const TBinDataFile& file);
// Writes a list over its file through `write`, unless the file changed on the disk since
// (MayWriteOverFile, with `reload`); a failed write is reported. True when it was written.
bool WriteListOver(QWidget* form, TMaterLista& list, const std::function<void()>& write,
                   const std::function<void()>& reload);
// An editor's Save: writes the list with the revision date typed into `dateField`. Nothing is
// written when the date is refused or the file may not be written over (`MayWriteOverFile`);
// a failed write is reported and leaves the list's date as it was. True when the list was
// written.
bool SaveEditedList(QWidget* form, TPictureField* dateField, TMaterLista& list,
                    TEditorItems& items, const std::function<void()>& reload);
// A number field of the editors: `digits` places before the point and `decimals` after it, the
// range from lo to hi (an empty text: no limit).
void FormatNumberField(TPictureField* field, int digits, int decimals, const std::string& lo,
                       const std::string& hi);
// Whether every field holds acceptable contents; the first that does not reports its error as
// when it is left and takes the focus, its text selected, and the answer is false.
bool FieldsValid(std::initializer_list<TPictureField*> fields);
// The list text of a copy: the name with "(C)" appended, cut to the field's length.
std::string CopyName(const std::string& name, std::size_t length);

class TBaseMatEditDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TBaseMatEditDlg(QWidget* parent = nullptr);
  ~TBaseMatEditDlg() override;

  std::unique_ptr<Ui::TBaseMatEditDlg> ui;
  QTimer* Timer1;

  // ---- Properties ----------------------------------------------------------------------------
  TMaterLista* MateriaaliLista() const { return FMateriaaliLista; }
  void SetMateriaaliLista(TMaterLista* list) { FMateriaaliLista = list; }
  double FileIdValue() const { return FFileIdValue; }
  // Shows the value (by FileIdMode).
  void SetFileIdValue(double value);
  int32_t FileIdMode() const { return FFileIdMode; }
  void SetFileIdMode(int32_t mode);
  int32_t TunnusPituus() const { return FTunnusPituus; }
  void SetTunnusPituus(int32_t length);
  TFontStyles FontStyles() const;
  void SetFontStyles(TFontStyles styles);
  bool FileIdVisible() const { return FFileIdVisible; }
  void SetFileIdVisible(bool visible);
  bool CanEdit() const { return FCanEdit; }
  void SetCanEdit(bool canEdit) { FCanEdit = canEdit; }
  TLanguageFlag FormLanq() const { return FFormLanq; }
  int32_t BaseStrBegin() const { return FBaseStrBegin; }
  int32_t BaseStrEnd() const { return FBaseStrEnd; }
  int32_t FormStrBegin() const { return FFormStrBegin; }
  uint32_t InitRepeatPause() const { return FRepeat->InitRepeatPause; }
  void SetInitRepeatPause(uint32_t ms) { FRepeat->InitRepeatPause = ms; }
  uint32_t RepeatPause() const { return FRepeat->RepeatPause; }
  void SetRepeatPause(uint32_t ms) { FRepeat->RepeatPause = ms; }
  bool RepeatOn() const { return FRepeat->RepeatOn; }
  void SetRepeatOn(bool on) { FRepeat->RepeatOn = on; }
  TAutoRepeat& AutoRepeat() const { return *FRepeat; }
  bool FileIsChanged() const { return FFileIsChanged; }
  bool FileSaved() const { return FFileSaved; }
  int HelpContext() const { return FHelpContext; }
  void SetHelpContext(int helpCtx) { FHelpContext = helpCtx; }

  // The common editor texts (MatEditTextsBegin) and the editor's own block; a negative index
  // is ignored.
  void SetBaseFormStrings(const TTextList* strings, int32_t begin);
  void SetFormStrings(const TTextList* strings, int32_t begin);

  // The items of the list box (none before the form is shown with a list).
  TEditorItems* Items() const { return FItems.get(); }

  // ---- Virtual operations --------------------------------------------------------------------
  virtual void CheckUpDownButton();
  virtual void AktivoiSyottoKentat(bool enable);
  virtual void KopioiArvot() {}
  virtual std::string NoudaTunnus();
  virtual void AsetaArvot();
  virtual std::string TeeListaNimi();
  virtual bool NoudaArvot(QObject* Sender);
  virtual bool VaihdaKieli();
  virtual void EnsureFileId() {}
  // The item at AktMatIndex becomes the one the fields are written into (none outside the list),
  // the fields untouched. AsetaArvot begins with it.
  virtual void TakeActiveItem() {}

  // ---- Handlers ------------------------------------------------------------------------------
  virtual void FormShow();
  void MatListBoxClick();
  // The user chose the item at the row of the list box: values typed for the item shown and not
  // accepted are asked about first (TEditorWork::MayLeaveItem); Cancel keeps the item shown.
  void ChooseItem(int row);
  void UpBtnClick();
  void DownBtnClick();
  void KopioiBtnClick();
  void PoistaBtnClick();
  void HyvaksyBtnClick();
  void TalletaBtnClick();
  void FileIdBtnClick();
  void HelpBtnClick();
  // Drops the editor's unsaved work, reads the list's file again and shows it.
  void ReloadList();
  // What closing would drop or leave unsaved (TEditorWork).
  bool HasUnsavedWork() const { return FWork->HasUnsavedWork(); }
  TTypedChanges& TypedChanges() const { return FWork->Typed(); }
  // Frees the copies never saved and forgets the deletions (run once, however the form closes);
  // the list keeps its items, and the values accepted into them.
  void HandleClose();
  void UpdatePoistaBtn();
  void UpdateTalletaBtn();

  // ---- State ---------------------------------------------------------------------------------
  const TTextList* FFormStrings = nullptr;
  int32_t AktMatIndex = -1;
  std::string AktMatTunnus;
  TNormiMatFlags NormiFlags;

 protected:
  // The common text at an offset (the built-in Finnish one without a text list), and the
  // editor's own text at an offset (`builtIn` without a text list).
  std::string BaseText(int32_t offset) const;
  std::string OwnText(int32_t offset, std::string_view builtIn) const;
  bool HasOwnTexts() const { return FFormStrings != nullptr && FFormStrBegin >= 0; }
  // The list box shows the items again and selects the active one.
  void ShowItems();
  void SelectItem(int index);

  void showEvent(QShowEvent* event) override;
  void done(int result) override;
  // Closing (the close button, Escape, the window's close box) asks first when work is not
  // saved (TEditorWork::MayClose).
  void reject() override;
  // The Save: true when the list was written.
  bool SaveList();
  // Values typed into the fields of an empty list become its first item (TEditorItems::NewItem),
  // with a file id of its own; false when a field refused its contents (it says so).
  bool TakeTypedAsNewItem();

  TMaterLista* FMateriaaliLista = nullptr;
  std::unique_ptr<TEditorItems> FItems;
  bool FFileIsChanged = false;
  bool FFileSaved = false;

 private:
  TAutoRepeat* FRepeat;
  TEditorWork* FWork;
  TLanguageFlag FFormLanq = LanqFinnish;
  const TTextList* FBaseStrings = nullptr;
  int32_t FBaseStrBegin = -1;
  int32_t FBaseStrEnd = -1;
  int32_t FFormStrBegin = -1;
  int32_t FTunnusPituus = 20;
  double FFileIdValue = -1;
  int32_t FFileIdMode = 0;
  bool FFileIdVisible = false;
  bool FCanEdit = true;
  int FHelpContext = 0;
};

}  // namespace korvalinjari

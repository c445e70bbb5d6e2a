// The profile catalogue editor TBaseProfLuetteloDlg (and its form TProfLuetteloDlg): the
// catalogue's list options, its factories, its user groups, its profile entries and the check of
// the entries' file ids.
//
// The editor works on a copy of the catalogue: the grids and the entry list change the copy at
// once, and the catalogue (UserGroupList) takes the copy, and its file is written, only with the
// Save button. Closing with work not saved asks first, as every editor does (TEditorWork): No
// leaves groups, factories, entries and flags as they were; so does choosing another entry with
// values typed for the one shown.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>

#include "Canvas.h"
#include "KaytMuut.h"
#include "ProfLista.h"

class QTableWidget;
class QTimer;
class QTreeWidgetItem;

namespace Ui {
class TBaseProfLuetteloDlg;
}

namespace korvalinjari {

class TAutoRepeat;
class TEditorWork;
class TUserLista;

class TBaseProfLuetteloDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TBaseProfLuetteloDlg(QWidget* parent = nullptr);
  ~TBaseProfLuetteloDlg() override;

  std::unique_ptr<Ui::TBaseProfLuetteloDlg> ui;
  QTimer* Timer1;

  // The editor's block of texts; a negative start is ignored.
  void SetFormStrings(int32_t AStrBegin, const TTextList* AStrings);
  // The catalogue edited: UserGroupList unless set.
  void SetCatalogue(TBaseProfiiliLista* catalogue) { FCatalogue = catalogue; }
  TBaseProfiiliLista* Catalogue() const;
  // The copy being edited (once shown).
  TBaseProfiiliLista* Work() const;
  int HelpContext() const { return FHelpContext; }
  void SetHelpContext(int helpCtx) { FHelpContext = helpCtx; }
  TAutoRepeat& AutoRepeat() const { return *FRepeat; }
  // The file of the catalogue was written.
  bool Saved() const { return FSaved; }
  // What closing would drop: the copy changed since it was taken or saved, or an entry's fields
  // typed into and not accepted.
  bool HasUnsavedWork() const;
  TEditorWork& EditorWork() const { return *FEditorWork; }

  // ---- Virtual operations --------------------------------------------------------------------
  // Mode 0 groups, 1 entries, 2 the check, 3 factories.
  virtual void UpdateButtons(int Mode);
  // The info object of a new entry: none here.
  virtual void CreateProfileInfo(TProfiiliListaRecClass& Entry) { (void)Entry; }
  // A new file id for an entry's file (Id: the id to take, -1 to choose one); here a message
  // that a family member must supply it, and -1.
  virtual double ChangeFileId(double Id);
  virtual void ShowEntry();
  virtual bool StoreEntry();
  virtual void VaihdaKieli();

  // ---- Handlers ------------------------------------------------------------------------------
  void FormShow();
  void FactoryChkBoxClick();
  void GroupChkBoxClick();
  void AddFactoryBtnClick();
  void DelFactoryBtnClick();
  void FactoryGridDblClick(int ARow, int ACol);
  void LisaaRyhmaBtnClick();
  void PoistaRyhmaBtnClick();
  void VXGroupSpinnerClick(int Delta);
  void SeliteListBoxClick();
  void UpBtnClick();
  void DownBtnClick();
  void HyvaksyBtnClick();
  void LisaaFileBtnClick();
  void KopioiFileBtnClick();
  void PoistaFileBtnClick();
  void ClearListBtnClick();
  void IndeksiBtnClick();
  void FileBtnClick(QObject* Sender);
  void FileOkBtnClick();
  void FileCancelBtnClick();
  void CheckSheetShow();
  void CheckBtnClick(bool ByButton);
  void CheckTreeViewClick(QTreeWidgetItem* Item);
  void MuutaFileIdBtnClick();
  void TalletaBtnClick();
  // Drops the editor's unsaved work, reads the catalogue's file again and shows it.
  void ReloadCatalogue();
  void HelpBtnClick();

  // ---- State ---------------------------------------------------------------------------------
  TLanguageFlag FFormLanq = LanqFinnish;
  const TTextList* FFormStrings = nullptr;
  int32_t FFormStrBegin = -1;
  bool FCanEdit = false;
  TColor FGridColor = 0xFFFFF0;
  int Column = 0;
  int Row = 0;
  QTreeWidgetItem* FListItem = nullptr;
  std::string FProfFileName;
  std::string FFileFilter;
  std::string FProfFileExt = "ppf";
  TProfListOptions ListOptions;
  TProfiiliListaRecClass* EditListaRecObj = nullptr;
  TProfiiliListaRec EditListaRec;
  int FileReadMode = 0;
  int ListIndex = -1;
  bool TyhjaLista = true;
  bool FShowRevFld = false;

 protected:
  // The text at block index i (the built-in Finnish one without a text list).
  std::string Txt(int32_t i) const;
  void ShowFactories();
  void ShowGroups();
  void ShowEntries();
  void ChooseEntry(int Index);
  // The edit record of a new entry.
  static TProfiiliListaRec NewEntryDefaults();
  void showEvent(QShowEvent* event) override;
  // Closing (the close button, Escape, the window's close box) asks first when work is not
  // saved; Yes accepts the entry typed and saves.
  void reject() override;
  void done(int result) override;
  // Before another entry is shown: values typed for the one shown are asked about.
  bool MayLeaveEntry();
  // The copy changed (not through the entry's fields).
  void WorkChanged() { FWorkChanged = true; }

  // The VX group field's range (the value shown, 0-based).
  int32_t FVxGroupMin = 0;
  int32_t FVxGroupMax = MaxUserGroups - 1;

 private:
  void ColourGrid(QTableWidget* Grid, int FixedCols, bool Groups);
  void FactoryCellChanged(int ARow, int ACol);
  void GroupCellChanged(int ARow, int ACol);
  void ShowFileList();

  TBaseProfiiliLista* FCatalogue = nullptr;
  std::unique_ptr<TUserLista> FWork;
  TAutoRepeat* FRepeat;
  TEditorWork* FEditorWork;
  int FHelpContext = 0;
  bool FFilling = false;
  bool FSaved = false;
  bool FWorkChanged = false;
};

// The editor as the file menu opens it: its own form, whose VX group field accepts 1 to 1000.
class TProfLuetteloDlg : public TBaseProfLuetteloDlg {
  Q_OBJECT

 public:
  explicit TProfLuetteloDlg(QWidget* parent = nullptr);
};

}  // namespace korvalinjari

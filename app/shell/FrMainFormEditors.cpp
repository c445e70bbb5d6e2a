// The main window's database editors: the actions of the editors page, each opening the editor
// of one database on the user's or the standard copy, as the page's folder choice says.
#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "ErrorUni.h"
#include "ErrorUniUi.h"
#include "FrBetoni.h"
#include "FrBetoniUi.h"
#include "FrEditFrame.h"
#include "FrHarTer.h"
#include "FrHarTerUi.h"
#include "FrMainForm.h"
#include "FrTeras.h"
#include "FrTerasUi.h"
#include "FrVivuzFrame.h"
#include "MaterDatTexts.h"
#include "MaterDatUi.h"
#include "ObjectTag.h"
#include "PileListDlg.h"
#include "PonttiEditDlg.h"
#include "ProductLists.h"
#include "VivuzText.h"
#include "ui_FrMainForm.h"

namespace korvalinjari {

namespace {

// The question of the program's close about database values not saved.
constexpr int32_t kSaveDatabaseChangesText = 226;

// The help contexts of the editors.
constexpr int kPileListHelp = 741;
constexpr int kPileSteelHelp = 742;
constexpr int kSheetPileHelp = 745;
constexpr int kSheetSteelHelp = 746;
constexpr int kBarSizeHelp = 750;
constexpr int kBarSteelHelp = 760;
constexpr int kConcreteHelp = 770;

// The copy of a database of two copies that the editors page chooses.
template <class TList>
TList* ChosenCopy(const OneBased<std::unique_ptr<TList>, 1, 2>& lists, bool user) {
  return lists[user ? 2 : 1].get();
}

// A base-form editor given the texts, the list and its help, shown modally.
template <class TEditor>
bool RunMaterialEditor(TEditor& editor, TMaterLista* list, int helpCtx, int32_t ownTexts) {
  editor.SetMateriaaliLista(list);
  editor.SetCanEdit(true);
  editor.SetHelpContext(helpCtx);
  editor.SetBaseFormStrings(UIStrings.get(), MatEditTextsBegin);
  editor.SetFormStrings(UIStrings.get(), ownTexts);
  editor.exec();
  return editor.FileIsChanged();
}

// The steel-grade editor of one of the three steel databases.
bool RunSteelEditor(QWidget* owner, TTerasLista* list, int helpCtx, bool thickerWalls) {
  TTerasDlg editor(owner);
  editor.SetTempPageVisible(false);
  if (thickerWalls) editor.SetNaytaAMRajaPaksuudet(true);
  return RunMaterialEditor(editor, list, helpCtx, SteelEditorTextBase);
}

}  // namespace

void TMainForm::EditorClosed(bool Changed, bool& ChangedFlag) {
  if (Changed) ChangedFlag = true;
  PileFrame->FindProductsAgain();
  // Saved or not: the pile page says whether the design uses values not saved.
  PileFrame->ShowUnsavedValues();
}

bool TMainForm::QuerySaveDatabaseChanges() {
  std::vector<TMaterLista*> unsaved;
  ForEachProductFile([&](TMaterLista& list) {
    if (list.HasUnsavedChanges()) unsaved.push_back(&list);
  });
  if (unsaved.empty()) return true;
  // One line for each list: its name and its file, which tells the user's copy from the
  // program's.
  std::string lines;
  for (const TMaterLista* list : unsaved)
    lines += (lines.empty() ? "" : "\r") + list->ListName() + " (" + list->FileName() + ")";
  const int answer =
      ShowAppMessageOver(this, FormatMessageText(UIText(kSaveDatabaseChangesText), {lines}), "",
                         mtConfirmation, Btn(mbYes) | Btn(mbNo) | Btn(mbCancel), 0, 0);
  if (answer == mrNo) return true;
  if (answer != mrYes) return false;
  bool reloaded = false;
  for (TMaterLista* list : unsaved) {
    const bool written = WriteListOver(
        this, *list, [list] { list->BlockWriteFile(); },
        [list, &reloaded] {
          list->BlockReadFile();
          reloaded = true;
        });
    if (written) continue;
    // The window stays; a list read again may have dropped products the design had chosen.
    if (reloaded) {
      PileFrame->FindProductsAgain();
      PileFrame->ShowUnsavedValues();
    }
    return false;
  }
  return true;
}

void TMainForm::EditVXPilesExecute(QObject* Sender) {
  const bool user = EditFrame->GetIsUserFolderActive();
  TPileList* list =
      ChosenCopy(Tag(Sender) == PileSeriesVX ? VxPileLists : VyPileLists, user);
  if (list == nullptr) return;
  bool changed = false;
  {
    TPileListDlg editor(this);
    editor.SetPileList(list);
    editor.SetSteelStrengthList(PileSteelLists[1].get());
    editor.SetCanEdit(true);
    editor.SetHelpContext(kPileListHelp);
    editor.SetFormStrings(UIStrings.get(), PileEditorTextBase);
    editor.FillSteelBox(GetPileSteelNameList());
    editor.exec();
    changed = editor.FileIsChanged();
  }
  EditorClosed(changed, EditFrame->IsPileListChanged);
}

void TMainForm::EditPileStrengthsExecute(QObject* Sender) {
  (void)Sender;
  TTerasLista* list = PileSteelLists[EditFrame->GetIsUserFolderActive() ? 4 : 1].get();
  if (list == nullptr) return;
  const bool changed = RunSteelEditor(this, list, kPileSteelHelp, true);
  EditorClosed(changed, EditFrame->IsPileStrengthListChanged);
}

void TMainForm::EditHoeschUExecute(QObject* Sender) {
  const int maker = Tag(Sender);
  // The menu shows the maker chosen, and the button takes its caption, hint and action.
  QAction* chosen = nullptr;
  for (QAction* a : EditSheetPilesMenu->actions()) {
    a->setChecked(Tag(a) == maker);
    if (a->isChecked()) chosen = a;
  }
  if (chosen != nullptr) ui->SheetPilesEditBtn->setDefaultAction(chosen);
  if (maker < 1 || maker > SheetPileMakerCount) return;
  TSheetPileList* list = ChosenCopy(SheetPileLists[maker], EditFrame->GetIsUserFolderActive());
  if (list == nullptr) return;
  bool changed = false;
  {
    TPonttiEditDlg editor(this);
    editor.SetPileList(list);
    editor.SetCanEdit(true);
    editor.SetHelpContext(kSheetPileHelp);
    editor.SetFormStrings(UIStrings.get(), SheetPileEditorTextBase);
    editor.exec();
    changed = editor.FileIsChanged();
  }
  EditorClosed(changed, EditFrame->AreSheetPileListsChanged);
}

void TMainForm::EditSheetStrengthsExecute(QObject* Sender) {
  (void)Sender;
  TTerasLista* list = ChosenCopy(SheetPileSteelLists, EditFrame->GetIsUserFolderActive());
  if (list == nullptr) return;
  const bool changed = RunSteelEditor(this, list, kSheetSteelHelp, false);
  EditorClosed(changed, EditFrame->IsSheetStrenghtListChanged);
}

void TMainForm::EditBarSizeExecute(QObject* Sender) {
  (void)Sender;
  THarTerKokoLista* list = ChosenCopy(BarSizeLists, EditFrame->GetIsUserFolderActive());
  if (list == nullptr) return;
  bool changed = false;
  {
    THarjaTerDlg editor(this);
    changed = RunMaterialEditor(editor, list, kBarSizeHelp, BarEditorTextBase);
  }
  EditorClosed(changed, EditFrame->IsHarTerKokoListChanged);
}

void TMainForm::EditBarStrengthExecute(QObject* Sender) {
  (void)Sender;
  TTerasLista* list = ChosenCopy(BarSteelLists, EditFrame->GetIsUserFolderActive());
  if (list == nullptr) return;
  const bool changed = RunSteelEditor(this, list, kBarSteelHelp, false);
  EditorClosed(changed, EditFrame->IsHarTerLujListChanged);
}

void TMainForm::EditConcreteExecute(QObject* Sender) {
  (void)Sender;
  TPileConcreteLista* list = ConcreteLists[EditFrame->GetIsUserFolderActive() ? 3 : 1].get();
  if (list == nullptr) return;
  bool changed = false;
  {
    TBetoniDlg editor(this);
    editor.SetFibreEnabled(true);
    changed = RunMaterialEditor(editor, list, kConcreteHelp, ConcreteEditorTextBase);
  }
  // The concrete box is built anew from the lists as they are now.
  if (changed) UserChanged();
  EditorClosed(changed, EditFrame->IsBetLujListChanged);
}

}  // namespace korvalinjari

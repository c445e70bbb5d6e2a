/*
 * Runs the editor of a profile catalogue. Showing the dialog copies the catalogue into FWork, and
 * the grids, the entry fields and the buttons work on that copy. ChooseEntry takes an entry
 * through EditListaRec into the fields, StoreEntry carries it back, and moving to another entry
 * asks MayLeaveEntry first. TalletaBtnClick copies the work into the catalogue and writes the
 * file. FFilling marks the program's own refills, so that their change signals are not taken for
 * edits. List rows count from 0, while Entry counts from 1.
 */
#include "ProfLuetteloDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <cmath>

#include "AppHelp.h"
#include "ErrorUni.h"
#include "ErrorUniUi.h"
#include "GradientPanel.h"
#include "Hints.h"
#include "KnownFolders.h"
#include "MaterDatUi.h"
#include "MessageBeep.h"
#include "ProductLists.h"
#include "ProfLuetteloDlgTexts.h"
#include "SpinButtons.h"
#include "SystPack.h"
#include "UserLista.h"
#include "ui_ProfLuetteloDlg.h"

namespace korvalinjari {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// The light green of the maker's own VX groups.
const QColor kVxGroupColor(0xC0, 0xDC, 0xC0);

// A number as a 7-digit decimal with leading zeros.
QString Flag7(int32_t flag) {
  // The width is a minimum: 42 becomes 0000042, while a number of eight digits is shown whole.
  return QStringLiteral("%1").arg(static_cast<qlonglong>(flag), 7, 10, QLatin1Char('0'));
}

// Pairs of "description|pattern" of a file filter.
std::vector<std::pair<std::string, std::string>> FilterPairs(const std::string& filter) {
  // Splits at each bar first and pairs the parts afterwards. An empty filter still gives one empty
  // part, which makes no pair.
  std::vector<std::string> parts;
  std::size_t from = 0;
  while (true) {
    const std::size_t bar = filter.find('|', from);
    parts.push_back(filter.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
    if (bar == std::string::npos) break;
    from = bar + 1;
  }
  std::vector<std::pair<std::string, std::string>> pairs;
  // Steps by two and needs a partner for each description: "A|*.a|B|*.b" gives (A, *.a) and (B,
  // *.b), and a last part without a pattern is dropped.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
    pairs.emplace_back(parts[i], parts[i + 1]);
  return pairs;
}

}  // namespace

TBaseProfLuetteloDlg::TBaseProfLuetteloDlg(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TBaseProfLuetteloDlg>()) {
  ui->setupUi(this);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  Ui::TBaseProfLuetteloDlg& u = *ui;
  FRepeat = new TAutoRepeat(this, "FRPL:T1T poikkeus ");
  // The entry's fields are watched for what is typed into them; the grids, the boxes and the
  // buttons change the copy at once (WorkChanged), and the file page's choices change nothing.
  FEditorWork = new TEditorWork(
      this, {.Editing = [this] { return FWork != nullptr && Catalogue() != nullptr; },
             .Unsaved = [this] { return FWorkChanged; },
             .Accept =
                 [this] {
                   // Without an entry, what was typed has nowhere to go.
                   if (EditListaRecObj == nullptr)
                     FEditorWork->Typed().Clear();
                   else
                     HyvaksyBtnClick();
                 },
             .Save =
                 [this] {
                   // TalletaBtnClick returns nothing, so its success is read from FWorkChanged.
                   // The flag is cleared only after the file is written, and it stays set when the
                   // user declines or the write fails.
                   TalletaBtnClick();
                   return !FWorkChanged;
                 },
             // The catalogue is as it was: the copy is taken anew at the next show.
             .Drop = [](bool) {}});
  for (QWidget* w : std::initializer_list<QWidget*>{u.FactoryGrid, u.RyhmaStrGrid, u.FactoryChkBox,
                                                    u.GroupChkBox, u.FilterComboBox1,
                                                    u.CopyIndexChkBox, u.RevisioFld})
    TTypedChanges::LeaveOut(w);
  Timer1 = FRepeat->Timer();
  FRepeat->AddButton(u.UpBtn);
  FRepeat->AddButton(u.DownBtn);
  QStyle* s = style();
  u.UpBtn->setIcon(s->standardIcon(QStyle::SP_ArrowUp));
  u.DownBtn->setIcon(s->standardIcon(QStyle::SP_ArrowDown));
  u.TalletaBtn->setIcon(s->standardIcon(QStyle::SP_DialogSaveButton));
  u.CloseBtn->setIcon(s->standardIcon(QStyle::SP_DialogCloseButton));
  u.HelpBtn->setIcon(s->standardIcon(QStyle::SP_DialogHelpButton));
  // The tag is what FileBtnClick stores in FileReadMode, so one handler serves the three buttons
  // and still knows which of them opened the file page.
  u.File1Btn->setProperty("Tag", 1);
  u.File2Btn->setProperty("Tag", 2);
  u.AddAllBtn->setProperty("Tag", 3);
  for (QTableWidget* grid : {u.FactoryGrid, u.RyhmaStrGrid}) {
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
  }
  u.RevisioLbl->hide();
  u.RevisioFld->hide();

  connect(u.FactoryChkBox, &QCheckBox::clicked, this, [this] {
    FactoryChkBoxClick();
    WorkChanged();
  });
  connect(u.GroupChkBox, &QCheckBox::clicked, this, [this] {
    GroupChkBoxClick();
    WorkChanged();
  });
  connect(u.AddFactoryBtn, &QPushButton::clicked, this, [this] { AddFactoryBtnClick(); });
  connect(u.DelFactoryBtn, &QPushButton::clicked, this, [this] { DelFactoryBtnClick(); });
  connect(u.FactoryGrid, &QTableWidget::cellDoubleClicked, this,
          [this](int r, int c) { FactoryGridDblClick(r, c); });
  connect(u.FactoryGrid, &QTableWidget::cellChanged, this,
          [this](int r, int c) { FactoryCellChanged(r, c); });
  connect(u.RyhmaStrGrid, &QTableWidget::cellChanged, this,
          [this](int r, int c) { GroupCellChanged(r, c); });
  connect(u.LisaaRyhmaBtn, &QPushButton::clicked, this, [this] { LisaaRyhmaBtnClick(); });
  connect(u.PoistaRyhmaBtn, &QPushButton::clicked, this, [this] { PoistaRyhmaBtnClick(); });
  connect(u.VXGroupSpinner, &TSpinButtons::UpRightClick, this, [this] { VXGroupSpinnerClick(1); });
  connect(u.VXGroupSpinner, &TSpinButtons::DownLeftClick, this,
          [this] { VXGroupSpinnerClick(-1); });
  // Two guards are at work here. FFilling keeps out selections made by the code, and the
  // comparison with ListIndex ignores a return to the entry that is already shown. Clearing the
  // list gives row -1, which is ignored too.
  connect(u.SeliteListBox, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!FFilling && row >= 0 && row != ListIndex) SeliteListBoxClick();
  });
  connect(u.UpBtn, &QPushButton::clicked, this, [this] { UpBtnClick(); });
  connect(u.DownBtn, &QPushButton::clicked, this, [this] { DownBtnClick(); });
  connect(u.HyvaksyBtn, &QPushButton::clicked, this, [this] { HyvaksyBtnClick(); });
  connect(u.LisaaFileBtn, &QPushButton::clicked, this, [this] { LisaaFileBtnClick(); });
  connect(u.KopioiFileBtn, &QPushButton::clicked, this, [this] { KopioiFileBtnClick(); });
  connect(u.PoistaFileBtn, &QPushButton::clicked, this, [this] { PoistaFileBtnClick(); });
  connect(u.ClearListBtn, &QPushButton::clicked, this, [this] { ClearListBtnClick(); });
  connect(u.IndeksiBtn, &QPushButton::clicked, this, [this] { IndeksiBtnClick(); });
  for (QPushButton* b : {u.File1Btn, u.File2Btn, u.AddAllBtn})
    connect(b, &QPushButton::clicked, this, [this, b] { FileBtnClick(b); });
  connect(u.FileOkBtn, &QPushButton::clicked, this, [this] { FileOkBtnClick(); });
  connect(u.FileCancelBtn, &QPushButton::clicked, this, [this] { FileCancelBtnClick(); });
  connect(u.FilterComboBox1, &QComboBox::currentIndexChanged, this, [this] { ShowFileList(); });
  connect(u.FileListBox1, &QListWidget::itemSelectionChanged, this, [this] {
    ui->FileOkBtn->setEnabled(!ui->FileListBox1->selectedItems().isEmpty());
  });
  // Coming to the check page empties it, so results from before an edit on another page are not
  // left standing. The comparison is by widget because the index of a tab is no fixed name for it.
  connect(u.PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
    if (ui->PageControl1->widget(index) == ui->CheckSheet) CheckSheetShow();
  });
  connect(u.CheckBtn, &QPushButton::clicked, this, [this] { CheckBtnClick(true); });
  connect(u.CheckTreeView, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* item) { CheckTreeViewClick(item); });
  connect(u.MuutaFileIdBtn, &QPushButton::clicked, this, [this] { MuutaFileIdBtnClick(); });
  connect(u.TalletaBtn, &QPushButton::clicked, this, [this] { TalletaBtnClick(); });
  connect(u.CloseBtn, &QPushButton::clicked, this, [this] { reject(); });
  connect(u.HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });

  // Creation.
  FFormLanq = LanqFinnish;
  FShowRevFld = false;
  FCanEdit = false;
  // Both %s places take the file extension in FormShow. With "ppf" the first pair becomes
  // "Profiilitiedostot (*.ppf)" and "*.ppf".
  FFileFilter = "Profiilitiedostot (*.%s)|*.%s|All files (*.*)|*.*";
  FProfFileExt = "ppf";
  FGridColor = 0xFFFFF0;
  resize(900, 600);
}

// Defined here, where the generated form class is complete, because the unique_ptr needs the whole
// type to delete it.
TBaseProfLuetteloDlg::~TBaseProfLuetteloDlg() = default;

void TBaseProfLuetteloDlg::SetFormStrings(int32_t AStrBegin, const TTextList* AStrings) {
  // A negative start is ignored and leaves an earlier setting in force. Only the pointer to the
  // list is kept, so the list must live as long as the dialog uses it.
  if (AStrBegin < 0) return;
  FFormStrBegin = AStrBegin;
  FFormStrings = AStrings;
}

TBaseProfiiliLista* TBaseProfLuetteloDlg::Catalogue() const {
  // Looked up afresh at each call: without a catalogue of its own the dialog edits the shared
  // UserGroupList. The result can be null when neither is there, so callers test it.
  return FCatalogue != nullptr ? FCatalogue : UserGroupList.get();
}

TBaseProfiiliLista* TBaseProfLuetteloDlg::Work() const {
  return FWork.get();
}

std::string TBaseProfLuetteloDlg::Txt(int32_t i) const {
  // Text i stands at FFormStrBegin + i in the given list. With a start of 200, text 83 is element
  // 283; if the list has only 250 elements, the built-in text 83 is used instead. A short list
  // therefore costs the translation of some texts but never an access past its end.
  if (FFormStrings != nullptr && FFormStrBegin >= 0) {
    const auto at = static_cast<std::size_t>(FFormStrBegin + i);
    if (at < FFormStrings->size()) return (*FFormStrings)[at];
  }
  return std::string(ProfileEditorBuiltInText(i));
}

// The starting values of a new entry, also put into EditListaRec before any entry is chosen. The
// file id is 0 until one is given, for instance by IndeksiBtnClick.
TProfiiliListaRec TBaseProfLuetteloDlg::NewEntryDefaults() {
  TProfiiliListaRec r;
  r.RyhmaFlags = 0;
  r.ProfiiliMenuText = "NEWPROF";
  r.ProfiiliFileName = "NEWPROF.PPF";
  r.ProfiiliSelite = "Uusi levy, Normi B6";
  r.TuoteFileId = 0;
  return r;
}

// ---- Showing ----------------------------------------------------------------------------------

void TBaseProfLuetteloDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous event comes from the window system, as when a minimised window is restored.
  // Running FormShow then would replace FWork and lose the unsaved changes.
  if (event->spontaneous()) return;
  FormShow();
  if (Catalogue() != nullptr) TellDamagedFile(this, *Catalogue());
}

void TBaseProfLuetteloDlg::FormShow() {
  Ui::TBaseProfLuetteloDlg& u = *ui;
  FSaved = false;
  // Replacing the copy destroys the entries of the old one, so EditListaRecObj points at nothing
  // valid from here until it is set to null below. Code put in between must not use it. Without a
  // catalogue the copy stays empty, and the rest of the form can still be filled.
  FWork = std::make_unique<TUserLista>("", "");
  if (Catalogue() != nullptr) CopyCatalogue(*Catalogue(), *FWork);
  // The check boxes from the copy, and the file-type filters.
  u.HelpBtn->setVisible(FHelpContext != 0);
  // setChecked does not send the clicked signal, so the two handlers are called by hand below to
  // show or hide the pages. They are called without WorkChanged, since nothing has been edited.
  u.FactoryChkBox->setChecked(FWork->FactoryListEnabled());
  u.GroupChkBox->setChecked(FWork->GroupListEnabled());
  FactoryChkBoxClick();
  GroupChkBoxClick();
  const std::string ext = FProfFileExt;
  FProfFileName.clear();
  // The file-type filter in the interface language.
  if (FFormStrings != nullptr && FFormStrBegin >= 0) FFileFilter = Txt(83);
  {
    // Clearing and filling the box would otherwise change its index and make ShowFileList read the
    // folder for a page that is not open.
    const QSignalBlocker quiet(u.FilterComboBox1);
    u.FilterComboBox1->clear();
    for (const auto& [description, pattern] :
         FilterPairs(FormatMessageText(FFileFilter, {ext, ext})))
      u.FilterComboBox1->addItem(Q(description), Q(pattern));
  }
  VaihdaKieli();
  ListIndex = -1;
  u.PageControl1->setCurrentWidget(u.ProfileSheet);
  u.ProfilePages->setCurrentWidget(u.DataSheet);
  EditListaRec = NewEntryDefaults();
  EditListaRecObj = nullptr;
  ShowFactories();
  ShowGroups();
  ShowEntries();
  // An empty catalogue gives -1, which hides the entry's group box and leaves no record to edit.
  ChooseEntry(FWork->ProfileListCount() > 0 ? 0 : -1);
  ListOptions = FWork->ProfListOptions();
  // FLastVxGroup is kept one above the number shown: a stored 6 is shown as 5. The spinner and the
  // save add the one back.
  u.VXGroupFld->setText(QString::number(ListOptions.FLastVxGroup - 1));
  for (int mode = 0; mode <= 3; ++mode)
    UpdateButtons(mode);
  // The copy is the catalogue's.
  FEditorWork->Start();
  FWorkChanged = false;
}

void TBaseProfLuetteloDlg::VaihdaKieli() {
  // FFormLanq is the language the captions are in now. It starts as Finnish, so with a Finnish
  // interface the form keeps the captions it was built with. FormShow is the caller, so a language
  // changed while the dialog is open takes effect at the next show or reload.
  if (FFormStrings == nullptr || FFormStrBegin < 0 || FFormLanq == InterfaceLanq) return;
  Ui::TBaseProfLuetteloDlg& u = *ui;
  const auto caption = [this](QWidget* w, int32_t i) {
    // One text serves two purposes: the caption takes its short part through GetShortHint, while
    // the hint function passes the whole text on.
    const QString text = Q(GetShortHint(Txt(i)));
    if (auto* b = qobject_cast<QAbstractButton*>(w))
      b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(w))
      l->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
      g->setTitle(text);
  };
  const auto hint = [this](QWidget* w, int32_t i) { SetControlHint(w, Txt(i)); };
  setWindowTitle(Q(Txt(0)));
  QWidget* pages[] = {u.ListSheet, u.FactorySheet, u.GroupSheet, u.ProfileSheet, u.CheckSheet};
  for (int i = 0; i < 5; ++i)
    u.PageControl1->setTabText(u.PageControl1->indexOf(pages[i]), Q(Txt(1 + i)));
  caption(u.OptionsGrpBox, 8);
  caption(u.FactoryChkBox, 9);
  caption(u.GroupChkBox, 10);
  caption(u.RevisioLbl, 11);
  hint(u.RevisioFld, 12);
  caption(u.FactoryLbl, 13);
  // In these pairs the number is that of the caption and the next number is that of the hint:
  // AddFactoryBtn has caption 16 and hint 17. A control whose numbers do not follow this order is
  // set separately.
  const std::pair<QWidget*, int32_t> withHints[] = {
      {u.AddFactoryBtn, 16}, {u.DelFactoryBtn, 18}, {u.LisaaRyhmaBtn, 23}, {u.PoistaRyhmaBtn, 25},
      {u.IndeksiBtn, 37},    {u.HyvaksyBtn, 45},    {u.LisaaFileBtn, 48},  {u.KopioiFileBtn, 50},
      {u.PoistaFileBtn, 52}, {u.AddAllBtn, 54},     {u.ClearListBtn, 56},  {u.FileOkBtn, 62},
      {u.FileCancelBtn, 64}, {u.MuutaFileIdBtn, 69}, {u.CopyIndexChkBox, 71}, {u.TalletaBtn, 73},
      {u.CloseBtn, 75},      {u.HelpBtn, 77}};
  for (const auto& [w, i] : withHints) {
    caption(w, i);
    hint(w, i + 1);
  }
  caption(u.RyhmaLbl, 20);
  caption(u.VXGroupLbl, 27);
  caption(u.SeliteLbl, 28);
  hint(u.SeliteListBox, 28);
  hint(u.UpBtn, 29);
  hint(u.DownBtn, 30);
  caption(u.FileGrpBox, 31);
  u.ProfilePages->setTabText(u.ProfilePages->indexOf(u.DataSheet), Q(Txt(31)));
  caption(u.ProfMenuNameLbl, 32);
  hint(u.ProfMenuNameFld, 33);
  caption(u.FileNameLbl, 34);
  hint(u.FileNameFld, 35);
  caption(u.TuoteIdLbl, 36);
  caption(u.ProfEditNameLbl, 39);
  hint(u.ProfEditNameFld, 40);
  caption(u.FileSelLbl, 41);
  hint(u.FileSelFld1, 42);
  hint(u.File1Btn, 43);
  hint(u.File2Btn, 44);
  caption(u.FileExtLbl, 47);
  u.ProfilePages->setTabText(u.ProfilePages->indexOf(u.FileSheet), Q(Txt(60)));
  caption(u.FileListLbl, 61);
  caption(u.CheckBtn, 66);
  caption(u.ProfInfoGrpBox, 67);
  caption(u.TuoteId2Lbl, 36);
  caption(u.FileIdLbl, 68);
  // Set last, so that the next call returns early until the interface language changes again.
  FFormLanq = InterfaceLanq;
}

// ---- Enable rules -----------------------------------------------------------------------------

void TBaseProfLuetteloDlg::UpdateButtons(int Mode) {
  // Each mode covers one part of the form: 0 the groups, 1 the entries, 2 the check page and 3 the
  // factories. A handler that changes a count or the chosen row must call the modes that depend on
  // it; adding a group, for example, touches both 0 and 2.
  Ui::TBaseProfLuetteloDlg& u = *ui;
  if (FWork == nullptr) return;
  switch (Mode) {
    case 0:
      u.LisaaRyhmaBtn->setEnabled(CanAddUserGroup(FWork->Ryhmat().Count(), FCanEdit));
      u.PoistaRyhmaBtn->setEnabled(CanDeleteUserGroup(FWork->Ryhmat().Count(), FCanEdit));
      break;
    case 1: {
      const int entries = FWork->ProfileListCount();
      u.UpBtn->setEnabled(ListIndex > 0);
      // The last entry cannot move down: with 4 entries the button works for rows 0 to 2. In an
      // empty list ListIndex is -1 and both arrows are off.
      u.DownBtn->setEnabled(ListIndex >= 0 && ListIndex < entries - 1);
      u.KopioiFileBtn->setEnabled(ListIndex >= 0);
      u.PoistaFileBtn->setEnabled(entries >= 1);
      break;
    }
    case 2:
      u.CheckBtn->setEnabled(FWork->Ryhmat().Count() > 1);
      // Changing a file id needs a chosen node, so the button stays off until CheckTreeViewClick
      // finds the file of one.
      u.MuutaFileIdBtn->setEnabled(false);
      u.CopyIndexChkBox->hide();
      break;
    case 3:
      u.AddFactoryBtn->setEnabled(CanAddFactory(FWork->Tehtaa().Count(), FCanEdit));
      u.DelFactoryBtn->setEnabled(CanDeleteFactory(FWork->Tehtaa().Count(), FCanEdit));
      break;
    default:
      break;
  }
}

// ---- List settings ----------------------------------------------------------------------------

void TBaseProfLuetteloDlg::FactoryChkBoxClick() {
  ui->PageControl1->setTabVisible(ui->PageControl1->indexOf(ui->FactorySheet),
                                  ui->FactoryChkBox->isChecked());
}

void TBaseProfLuetteloDlg::GroupChkBoxClick() {
  ui->PageControl1->setTabVisible(ui->PageControl1->indexOf(ui->GroupSheet),
                                  ui->GroupChkBox->isChecked());
}

// ---- Grids ------------------------------------------------------------------------------------

void TBaseProfLuetteloDlg::ColourGrid(QTableWidget* Grid, int FixedCols, bool Groups) {
  // Sets both the colour and the editing rights of each cell, so it must run again whenever the
  // rows are rebuilt. New items are editable by default, and without this pass the number and flag
  // columns could be typed over.
  const QColor even = ColorFromBgr(FGridColor);
  for (int r = 0; r < Grid->rowCount(); ++r) {
    // The data rows are counted from 1 under the header row.
    const bool evenRow = (r + 1) % 2 == 0;
    for (int c = 0; c < Grid->columnCount(); ++c) {
      QTableWidgetItem* item = Grid->item(r, c);
      if (item == nullptr) continue;
      const bool fixed = c < FixedCols;
      // Row 0 is left out, and the upper limit is the stored value. With FLastVxGroup at 4, grid
      // rows 1 to 3 turn green, which are the groups numbered 1 to 3 in the first column. The
      // green goes before the colour of fixed cells, and that goes before the striping.
      const bool vx = Groups && c < 2 && r + 1 >= 2 && r + 1 <= ListOptions.FLastVxGroup;
      item->setBackground(vx ? kVxGroupColor : fixed ? palette().color(QPalette::Button)
                                     : evenRow       ? even
                                                     : QColor(Qt::white));
      Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
      if (!fixed) flags |= Qt::ItemIsEditable;
      item->setFlags(flags);
    }
  }
}

void TBaseProfLuetteloDlg::ShowFactories() {
  QTableWidget* grid = ui->FactoryGrid;
  // Filling the cells sends cellChanged for each of them. With the flag set, FactoryCellChanged
  // does not write the texts back or mark the copy as changed.
  FFilling = true;
  grid->setHorizontalHeaderLabels({Q(Txt(6)), Q(Txt(7)), Q(Txt(14)), Q(Txt(15)), QString()});
  grid->setRowCount(FWork->Tehtaa().Count());
  for (int i = 0; i < FWork->Tehtaa().Count(); ++i) {
    const TValmistusPaikkaRec& f = FWork->Factory(i).FValmistusPaikka;
    grid->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
    grid->setItem(i, 1, new QTableWidgetItem(Flag7(f.PaikkaFlag)));
    grid->setItem(i, 2, new QTableWidgetItem(Q(f.TehdasNimi)));
    grid->setItem(i, 3, new QTableWidgetItem(Q(f.PaikkaKoodi)));
    // Bit 0 of InfoFlag is the factory's state. The first factory shows none, and
    // FactoryGridDblClick refuses to switch it.
    auto* state = new QTableWidgetItem(i == 0 ? QString() : (f.InfoFlag & 1) ? QStringLiteral("Ok")
                                                                           : QStringLiteral("-"));
    state->setForeground((f.InfoFlag & 1) ? QColor(Qt::darkGreen) : QColor(Qt::red));
    grid->setItem(i, 4, state);
  }
  // Without editing the names are fixed too; the codes stay editable.
  ColourGrid(grid, FCanEdit ? 2 : 3, false);
  // The state column is switched by a double click, which would also open a text editor in the
  // cell if it were editable. This has to follow ColourGrid, which makes the column editable.
  for (int i = 0; i < grid->rowCount(); ++i)
    if (QTableWidgetItem* state = grid->item(i, 4))
      state->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  FFilling = false;
}

void TBaseProfLuetteloDlg::ShowGroups() {
  QTableWidget* grid = ui->RyhmaStrGrid;
  FFilling = true;
  grid->setHorizontalHeaderLabels({Q(Txt(6)), Q(Txt(7)), Q(Txt(21)), Q(Txt(22))});
  grid->setRowCount(FWork->Ryhmat().Count());
  for (int i = 0; i < FWork->Ryhmat().Count(); ++i) {
    grid->setItem(i, 0, new QTableWidgetItem(QString::number(i)));
    grid->setItem(i, 1, new QTableWidgetItem(Flag7(FWork->Group(i).FRyhmaFlag)));
    grid->setItem(i, 2, new QTableWidgetItem(Q(FWork->Ryhmat().Strings(i))));
    grid->setItem(i, 3, new QTableWidgetItem(Q(FWork->Group(i).FRyhmaNimi)));
  }
  ColourGrid(grid, FCanEdit ? 2 : 3, true);
  FFilling = false;
}

void TBaseProfLuetteloDlg::FactoryCellChanged(int ARow, int ACol) {
  // The row is tested against the copy and not the grid, since it is used as an index into the
  // copy. Columns other than the name and the code store nothing.
  if (FFilling || ARow < 0 || ARow >= FWork->Tehtaa().Count()) return;
  const std::string text = ui->FactoryGrid->item(ARow, ACol)->text().toStdString();
  Row = ARow;
  Column = ACol;
  if (ACol == 2) FWork->SetTehdasIndNimi(ARow, text);
  if (ACol == 3) FWork->SetTehdasIndKode(ARow, text);
  WorkChanged();
}

void TBaseProfLuetteloDlg::GroupCellChanged(int ARow, int ACol) {
  if (FFilling || ARow < 0 || ARow >= FWork->Ryhmat().Count()) return;
  const std::string text = ui->RyhmaStrGrid->item(ARow, ACol)->text().toStdString();
  Row = ARow;
  Column = ACol;
  // Column 2 is the text of the list itself, cut here to its field length; column 3 is a separate
  // name kept in the group's record.
  if (ACol == 2) FWork->Ryhmat().SetStrings(ARow, CutToField(text, GroupNameLength));
  if (ACol == 3) FWork->SetRyhmaIndNimi(ARow, text);
  WorkChanged();
}

void TBaseProfLuetteloDlg::AddFactoryBtnClick() {
  // Tested again although the button follows the same rule, so the limit holds even if the
  // button's state is behind.
  if (!CanAddFactory(FWork->Tehtaa().Count(), FCanEdit)) return;
  AddFactory(*FWork);
  WorkChanged();
  ShowFactories();
  UpdateButtons(3);
}

void TBaseProfLuetteloDlg::DelFactoryBtnClick() {
  const int row = ui->FactoryGrid->currentRow();
  if (row < 0 || row >= FWork->Tehtaa().Count()) return;
  // The name is put into the question before anything is deleted, because the row holds another
  // factory afterwards or none at all.
  const std::string question = Txt(82) + "\r(" + FWork->GetTehdasIndNimi(row) + ")";
  if (ShowAppMessageOver(this, question, "", mtConfirmation, Btn(mbYes) | Btn(mbNo), 0, 0) !=
      mrYes)
    return;
  DeleteFactory(*FWork, row);
  WorkChanged();
  ShowFactories();
  UpdateButtons(3);
}

void TBaseProfLuetteloDlg::FactoryGridDblClick(int ARow, int ACol) {
  if (ACol != 4 || ARow < 1 || ARow >= FWork->Tehtaa().Count()) return;
  // The exclusive or turns bit 0 over and leaves the other bits alone: 2 becomes 3 and 3 becomes
  // 2. The grid is then rebuilt, which brings the text and the colour up to date.
  FWork->SetTehdasIndTila(ARow, FWork->GetTehdasIndTila(ARow) ^ 1);
  WorkChanged();
  ShowFactories();
}

void TBaseProfLuetteloDlg::LisaaRyhmaBtnClick() {
  if (!CanAddUserGroup(FWork->Ryhmat().Count(), FCanEdit)) return;
  AddUserGroup(*FWork, Txt(81));
  WorkChanged();
  ShowGroups();
  // The number of groups decides the buttons of two pages, so both modes are needed.
  UpdateButtons(0);
  UpdateButtons(2);
}

void TBaseProfLuetteloDlg::PoistaRyhmaBtnClick() {
  const int row = ui->RyhmaStrGrid->currentRow();
  if (row < 0 || row >= FWork->Ryhmat().Count() ||
      !CanDeleteUserGroup(FWork->Ryhmat().Count(), FCanEdit))
    return;
  const std::string question = Txt(82) + "\r(" + FWork->Ryhmat().Strings(row) + ")";
  if (ShowAppMessageOver(this, question, "", mtConfirmation, Btn(mbYes) | Btn(mbNo), 0, 0) !=
      mrYes)
    return;
  DeleteUserGroup(*FWork, row);
  WorkChanged();
  ShowGroups();
  UpdateButtons(0);
  UpdateButtons(2);
}

void TBaseProfLuetteloDlg::VXGroupSpinnerClick(int Delta) {
  // The limits apply to the number shown, not to the stored one. With limits of 1 and 1000, a
  // shown 1000 stays at 1000 on a step up and 1001 is stored. The lower limit must not exceed the
  // upper one, as std::clamp requires.
  const int32_t shown = std::clamp(ListOptions.FLastVxGroup - 1 + Delta, FVxGroupMin, FVxGroupMax);
  ui->VXGroupFld->setText(QString::number(shown));
  ListOptions.FLastVxGroup = shown + 1;
  WorkChanged();
  ColourGrid(ui->RyhmaStrGrid, FCanEdit ? 2 : 3, true);
}

// ---- Profile list -----------------------------------------------------------------------------

void TBaseProfLuetteloDlg::ShowEntries() {
  // Clearing the list and adding rows can move the current row. The flag keeps that from choosing
  // an entry halfway through the refill. ListIndex itself is not changed here, so a caller that
  // moves an entry calls ChooseEntry afterwards.
  FFilling = true;
  ui->SeliteListBox->clear();
  for (int i = 0; i < FWork->Lista().Count(); ++i)
    ui->SeliteListBox->addItem(Q(FWork->Lista().Strings(i)));
  if (ListIndex >= 0 && ListIndex < ui->SeliteListBox->count())
    ui->SeliteListBox->setCurrentRow(ListIndex);
  FFilling = false;
}

void TBaseProfLuetteloDlg::ChooseEntry(int Index) {
  // Makes Index the current entry without asking about typed text, so callers that leave an entry
  // the user may have edited go through MayLeaveEntry first. An index of -1 means that no entry is
  // chosen.
  ListIndex = Index;
  TyhjaLista = FWork->ProfileListCount() == 0;
  ui->FileGrpBox->setVisible(!TyhjaLista);
  if (Index >= 0) {
    FFilling = true;
    ui->SeliteListBox->setCurrentRow(Index);
    FFilling = false;
    // EditListaRecObj points into FWork, which owns the entry, while EditListaRec is a separate
    // copy for editing. The pointer must be cleared before the entry is freed. Row 0 is Entry(1).
    EditListaRecObj = &FWork->Entry(Index + 1);
    EditListaRec = EditListaRecObj->FProfiiliListaRec;
    ShowEntry();
  } else {
    EditListaRecObj = nullptr;
  }
  // Cleared after ShowEntry, so that filling the fields does not count as typing.
  FEditorWork->Typed().Clear();
  UpdateButtons(1);
}

void TBaseProfLuetteloDlg::ShowEntry() {
  Ui::TBaseProfLuetteloDlg& u = *ui;
  u.FileGrpBox->setTitle(Q(Txt(31) + "  " + std::to_string(ListIndex + 1)));
  u.ProfEditNameFld->setText(ListIndex >= 0 ? Q(FWork->GetProfiiliTunnus(ListIndex + 1, 0, 0))
                                            : QString());
  u.ProfMenuNameFld->setText(Q(EditListaRec.ProfiiliMenuText));
  u.FileNameFld->setText(Q(EditListaRec.ProfiiliFileName));
  u.FileSelFld1->setText(Q(EditListaRec.ProfiiliSelite));
  const std::string moment = FileIdToDateText(EditListaRec.TuoteFileId);
  u.TuoteIdFld1->setText(Q(moment));
  u.TuoteIdFld1->setToolTip(Q(Txt(80) + "  " + moment));
}

// Returns false and changes nothing when no entry is chosen. The fields are read into EditListaRec
// first and the whole record is then stored, so a file id set by IndeksiBtnClick goes along with
// the texts.
bool TBaseProfLuetteloDlg::StoreEntry() {
  if (EditListaRecObj == nullptr || ListIndex < 0) return false;
  Ui::TBaseProfLuetteloDlg& u = *ui;
  EditListaRec.ProfiiliMenuText = CutToField(u.ProfMenuNameFld->text().toStdString(), ProfMenuTextLength);
  EditListaRec.ProfiiliFileName = CutToField(u.FileNameFld->text().toStdString(), ProfFileNameLength);
  EditListaRec.ProfiiliSelite = CutToField(u.FileSelFld1->text().toStdString(), ProfDescriptionLength);
  EditListaRecObj->FProfiiliListaRec = EditListaRec;
  // The description is held twice, in the record and as the list's own text. Both are set from the
  // same cut string, so the list box and the entry agree.
  FWork->Lista().SetStrings(ListIndex, EditListaRec.ProfiiliSelite);
  return true;
}

bool TBaseProfLuetteloDlg::MayLeaveEntry() {
  if (FEditorWork->MayLeaveItem(EditListaRec.ProfiiliSelite)) return true;
  // The entry stays shown, with what was typed for it.
  FFilling = true;
  // The click has already moved the selection, so it is put back on the entry that is still being
  // edited. FFilling keeps this from counting as a new choice.
  ui->SeliteListBox->setCurrentRow(ListIndex);
  FFilling = false;
  return false;
}

void TBaseProfLuetteloDlg::SeliteListBoxClick() {
  // The row is read before the question. Accepting the typed text runs HyvaksyBtnClick, and its
  // ShowEntries puts the selection back on the old entry, so a later reading would give the wrong
  // row.
  const int row = ui->SeliteListBox->currentRow();
  if (!MayLeaveEntry()) return;
  ChooseEntry(row);
}

void TBaseProfLuetteloDlg::UpBtnClick() {
  if (ListIndex <= 0) {
    MessageBeep(0);
    return;
  }
  // Asked before the exchange, because accepting the text stores it at ListIndex. After the
  // exchange that row would hold the neighbouring entry.
  if (!MayLeaveEntry()) return;
  FWork->Lista().Exchange(ListIndex, ListIndex - 1);
  WorkChanged();
  ShowEntries();
  // ListIndex still names the old row here, so the choice follows the moved entry: from row 3 to
  // row 2. The beep after it tells that the top has been reached.
  ChooseEntry(ListIndex - 1);
  if (ListIndex == 0) MessageBeep(0);
}

void TBaseProfLuetteloDlg::DownBtnClick() {
  const int entries = FWork->ProfileListCount();
  if (ListIndex < 0 || ListIndex >= entries - 1) {
    MessageBeep(0);
    return;
  }
  if (!MayLeaveEntry()) return;
  FWork->Lista().Exchange(ListIndex, ListIndex + 1);
  WorkChanged();
  ShowEntries();
  ChooseEntry(ListIndex + 1);
  // The entry count is not changed by an exchange, so the value read at the start still marks the
  // last row.
  if (ListIndex == entries - 1) MessageBeep(0);
}

void TBaseProfLuetteloDlg::HyvaksyBtnClick() {
  if (!StoreEntry()) return;
  // The mark is cleared before the list is redrawn: the typed text is now in the copy, though not
  // yet in the file.
  FEditorWork->Typed().Clear();
  WorkChanged();
  ShowEntries();
}

void TBaseProfLuetteloDlg::LisaaFileBtnClick() {
  if (!MayLeaveEntry()) return;
  const TProfiiliListaRec r = NewEntryDefaults();
  auto entry = std::make_unique<TProfiiliListaRecClass>(r);
  // The entry is completed before the list takes ownership of it; after the move the local pointer
  // is null.
  CreateProfileInfo(*entry);
  FWork->Lista().Add(r.ProfiiliSelite, std::move(entry));
  WorkChanged();
  ShowEntries();
  ChooseEntry(FWork->ProfileListCount() - 1);
}

void TBaseProfLuetteloDlg::KopioiFileBtnClick() {
  if (ListIndex < 0 || !MayLeaveEntry()) return;
  // Taken after MayLeaveEntry, so text accepted there is part of the copy. The record is copied by
  // value, as the insertion below may move the list's contents.
  TProfiiliListaRec r = FWork->Entry(ListIndex + 1).FProfiiliListaRec;
  r.RyhmaFlags = 0;
  // The mark is added before cutting, so a description that already fills its field loses some or
  // all of " (C)".
  r.ProfiiliSelite = CutToField(r.ProfiiliSelite + " (C)", ProfDescriptionLength);
  FWork->Lista().Insert(ListIndex + 1, r.ProfiiliSelite,
                        std::make_unique<TProfiiliListaRecClass>(r));
  WorkChanged();
  ShowEntries();
  ChooseEntry(ListIndex + 1);
}

void TBaseProfLuetteloDlg::PoistaFileBtnClick() {
  if (ListIndex < 0 || ListIndex >= FWork->ProfileListCount()) return;
  // The pointer is cleared before the entry is freed, as it would otherwise point at a destroyed
  // record until ChooseEntry sets it.
  EditListaRecObj = nullptr;
  FWork->FreeItem(static_cast<uint16_t>(ListIndex));
  FWork->Lista().Delete(ListIndex);
  WorkChanged();
  // The choice stays on the same row, now the following entry, or goes to the new last one.
  // Deleting row 4 of 5 gives min(4, 3) = 3, and deleting the only entry gives -1.
  const int next = std::min(ListIndex, FWork->ProfileListCount() - 1);
  // Keeps ShowEntries from selecting by the old index; ChooseEntry makes the selection afterwards.
  ListIndex = -1;
  ShowEntries();
  ChooseEntry(next);
}

void TBaseProfLuetteloDlg::ClearListBtnClick() {
  if (ShowAppMessageOver(this, Txt(59), "", mtConfirmation, Btn(mbYes) | Btn(mbNo), 0, 0) != mrYes)
    return;
  EditListaRecObj = nullptr;
  FWork->ClearList();
  WorkChanged();
  ListIndex = -1;
  ShowEntries();
  ChooseEntry(-1);
}

void TBaseProfLuetteloDlg::IndeksiBtnClick() {
  if (ShowAppMessageOver(this, Txt(79), "", mtConfirmation, Btn(mbYes) | Btn(mbNo), 0, 0) != mrYes)
    return;
  // Only the editing copy gets the new id. Marking the entry as typed makes the dialog ask about
  // it like any typed text, and choosing another entry without accepting drops it.
  EditListaRec.TuoteFileId = Now();
  ShowEntry();
  // The entry takes the id when it is accepted.
  FEditorWork->Typed().Mark();
}

void TBaseProfLuetteloDlg::FileBtnClick(QObject* Sender) {
  Ui::TBaseProfLuetteloDlg& u = *ui;
  FileReadMode = Sender->property("Tag").toInt();
  u.FileListBox1->setSelectionMode(Sender == u.AddAllBtn ? QAbstractItemView::MultiSelection
                                                          : QAbstractItemView::SingleSelection);
  u.FilterComboBox1->setCurrentIndex(0);
  // Called directly because setting the filter's index to 0 sends no signal when it is 0 already.
  // The folder is thus read at each opening of the page.
  ShowFileList();
  u.ProfilePages->setCurrentWidget(u.FileSheet);
}

void TBaseProfLuetteloDlg::ShowFileList() {
  Ui::TBaseProfLuetteloDlg& u = *ui;
  u.FileListBox1->clear();
  const QString pattern = u.FilterComboBox1->currentData().toString();
  const QDir folder(Q(ProgramFolder));
  // One filter can hold several patterns parted by semicolons: "*.a;*.b" lists files of both
  // kinds, sorted by name.
  for (const QString& name : folder.entryList(pattern.split(QLatin1Char(';')), QDir::Files, QDir::Name))
    u.FileListBox1->addItem(name);
  u.FileOkBtn->setEnabled(false);
}

void TBaseProfLuetteloDlg::FileOkBtnClick() {
  ShowAppMessageOver(this, "Tiedoston luku aina periytettävä", "", mtInformation, Btn(mbOK), 0, 0);
  ui->ProfilePages->setCurrentWidget(ui->DataSheet);
}

void TBaseProfLuetteloDlg::FileCancelBtnClick() {
  ui->ProfilePages->setCurrentWidget(ui->DataSheet);
}

// ---- File-id check ----------------------------------------------------------------------------

void TBaseProfLuetteloDlg::CheckSheetShow() {
  Ui::TBaseProfLuetteloDlg& u = *ui;
  u.CheckTreeView->clear();
  u.CheckLbl->clear();
  // The tree owned the item, so the pointer must not outlive the clearing. The same holds at the
  // start of CheckBtnClick.
  FListItem = nullptr;
  for (QLineEdit* f : {u.ProfNameFld, u.FileSelFld2, u.TuoteIdFld2, u.FileIdFld})
    f->clear();
  u.FileNameLbl2->clear();
  UpdateButtons(2);
}

// Looks for entries that share a file id but name different files. Each group becomes a node with
// the entry found first, and the later ones are its leaves. Three files with one id give one node,
// two leaves and a count of 2.
void TBaseProfLuetteloDlg::CheckBtnClick(bool ByButton) {
  Ui::TBaseProfLuetteloDlg& u = *ui;
  u.CheckTreeView->clear();
  FListItem = nullptr;
  const int32_t n = FWork->ProfileListCount();
  for (int32_t i = 1; i <= n; ++i)
    FWork->Entry(i).FCheckId = 0;
  int duplicates = 0;
  for (int32_t i = 1; i <= n; ++i) {
    TProfiiliListaRecClass& e = FWork->Entry(i);
    // Entries already placed under an earlier node are not taken as the start of a group of their
    // own, and entries without file information have no id to compare.
    if (e.FCheckId != 0 || !e.FProfiiliInfoClass) continue;
    e.FCheckId = 1;
    const double id = e.FProfiiliInfoClass->GetFileId();
    QTreeWidgetItem* node = nullptr;
    for (int32_t j = i + 1; j <= n; ++j) {
      TProfiiliListaRecClass& other = FWork->Entry(j);
      // Two entries may name the same file, for instance after copying, and then they share its id
      // rightly. Only a different file name makes the id a duplicate.
      if (!other.FProfiiliInfoClass || !SameFileId(other.FProfiiliInfoClass->GetFileId(), id) ||
          other.TiedostoNimi() == e.TiedostoNimi())
        continue;
      other.FCheckId = 1;
      // The node is made only at the first match, so an id used once leaves nothing in the tree.
      if (node == nullptr) {
        node = new QTreeWidgetItem(u.CheckTreeView, {Q(e.TiedostoNimi())});
        // The item keeps the entry's number counted from 1. An item without data reads as 0, which
        // the click handler takes as no entry.
        node->setData(0, Qt::UserRole, i);
      }
      auto* leaf = new QTreeWidgetItem(node, {Q(other.TiedostoNimi())});
      leaf->setData(0, Qt::UserRole, j);
      ++duplicates;
    }
  }
  if (duplicates == 0) {
    u.CheckLbl->setStyleSheet(QStringLiteral("color: black;"));
    u.CheckLbl->setText(Q(Txt(85)));
  } else {
    u.CheckLbl->setStyleSheet(QStringLiteral("color: red;"));
    u.CheckLbl->setText(Q(FormatMessageText(Txt(84), {std::to_string(duplicates)})));
    if (ByButton) MessageBeep(0);
  }
  u.CheckTreeView->expandAll();
}

void TBaseProfLuetteloDlg::CheckTreeViewClick(QTreeWidgetItem* Item) {
  Ui::TBaseProfLuetteloDlg& u = *ui;
  FListItem = Item;
  const int32_t index = Item != nullptr ? Item->data(0, Qt::UserRole).toInt() : 0;
  if (index < 1 || index > FWork->ProfileListCount()) return;
  const TProfiiliListaRecClass& e = FWork->Entry(index);
  // An entry without file information gets -1 in place of a file id.
  const double fileId = e.FProfiiliInfoClass ? e.FProfiiliInfoClass->GetFileId() : -1;
  u.ProfNameFld->setText(Q(e.FProfiiliListaRec.ProfiiliMenuText));
  u.FileSelFld2->setText(Q(e.FProfiiliListaRec.ProfiiliSelite));
  u.TuoteIdFld2->setText(Q(FileIdToStampText(e.TuoteFileId())));
  u.FileIdFld->setText(Q(FileIdToStampText(fileId)));
  u.FileNameLbl2->setText(Q(e.TiedostoNimi()));
  u.MuutaFileIdBtn->setEnabled(FileExists(FWork->GetFilePathNameByListIndex(index)));
  // The box offers to copy the catalogue's id into the file, which has a meaning only when the two
  // ids differ.
  u.CopyIndexChkBox->setVisible(!SameFileId(fileId, e.TuoteFileId()));
}

void TBaseProfLuetteloDlg::MuutaFileIdBtnClick() {
  const int32_t index = FListItem != nullptr ? FListItem->data(0, Qt::UserRole).toInt() : 0;
  if (index < 1 || index > FWork->ProfileListCount()) return;
  TProfiiliListaRecClass& e = FWork->Entry(index);
  if (!e.FProfiiliInfoClass) return;
  if (ShowAppMessageOver(this, FormatMessageText(Txt(86), {e.TiedostoNimi()}), "", mtConfirmation,
                         Btn(mbYes) | Btn(mbNo), 0, 0) != mrYes)
    return;
  const double old = e.FProfiiliInfoClass->GetFileId();
  // With the box ticked the entry's catalogue id is passed on; otherwise -1 asks for no particular
  // id.
  const double id = ChangeFileId(ui->CopyIndexChkBox->isChecked() ? e.TuoteFileId() : -1);
  // Written as a negated comparison so that a value that is not a number stops here as well as 0
  // and -1.
  if (!(id > 0)) return;
  e.FProfiiliInfoClass->SetFileId(id);
  // The catalogue's id follows the file's only if the two agreed before the change; an id that
  // already differed is kept.
  if (SameFileId(e.TuoteFileId(), old)) e.SetTuoteFileId(id);
  ShowAppMessageOver(this,
                     FormatMessageText(Txt(87), {e.TiedostoNimi()}) + FileIdToStampText(id), "",
                     mtInformation, Btn(mbOK), 0, 0);
  // The search is run again without the beep, since the user did not ask for it. It clears
  // FListItem, so a node must be clicked before another id is changed.
  CheckBtnClick(false);
  // The save takes the whole working copy, so other pending changes are written along with the new
  // id.
  TalletaBtnClick();
}

double TBaseProfLuetteloDlg::ChangeFileId(double Id) {
  (void)Id;
  ShowAppMessageOver(this, "Tiedostoindeksin muutosfunktio aina periytettävä", "", mtInformation,
                     Btn(mbOK), 0, 0);
  // The result -1 tells MuutaFileIdBtnClick that no id was changed, and it leaves the entry as it
  // is.
  return -1;
}

// ---- Save and help ----------------------------------------------------------------------------

void TBaseProfLuetteloDlg::TalletaBtnClick() {
  TBaseProfiiliLista* catalogue = Catalogue();
  if (catalogue == nullptr || FWork == nullptr) return;
  bool ok = false;
  const int32_t shown = ui->VXGroupFld->text().toInt(&ok);
  // A field that holds no number leaves the earlier value in force. A shown 5 is stored as 6.
  if (ok) ListOptions.FLastVxGroup = shown + 1;
  FWork->SetProfListOptions(ListOptions);
  FWork->SetFactoryListEnabled(ui->FactoryChkBox->isChecked());
  FWork->SetGroupListEnabled(ui->GroupChkBox->isChecked());
  // The user's answer may reload the catalogue through ReloadCatalogue, which also replaces FWork.
  // Nothing has been copied into the catalogue at this point, so stopping here leaves it
  // untouched.
  if (!MayWriteOverFile(this, *catalogue, [this] { ReloadCatalogue(); })) return;
  // The catalogue takes the copy; a write that fails gives it back what it held.
  TUserLista before("", "");
  CopyCatalogue(*catalogue, before);
  CopyCatalogue(*FWork, *catalogue);
  try {
    catalogue->BlockWriteFile();
  } catch (const std::exception& e) {
    // FWork is not rolled back, and FWorkChanged keeps its value, so the user's changes remain in
    // the dialog and the save can be tried again.
    CopyCatalogue(before, *catalogue);
    ShowDatabaseSaveError(this, catalogue->FileName(), e);
    return;
  }
  FSaved = true;
  FWorkChanged = false;
}

bool TBaseProfLuetteloDlg::HasUnsavedWork() const {
  return FEditorWork->HasUnsavedWork();
}

void TBaseProfLuetteloDlg::reject() {
  // Qt sends both the Escape key and the window's close button through reject, so the question
  // about unsaved work covers them as well as CloseBtn.
  if (FEditorWork->MayClose()) QDialog::reject();
}

void TBaseProfLuetteloDlg::done(int result) {
  // Each way of ending a QDialog passes through done, so the watching of the fields is closed here
  // once and not in each button's handler.
  FEditorWork->Close();
  QDialog::done(result);
}

void TBaseProfLuetteloDlg::ReloadCatalogue() {
  TBaseProfiiliLista* catalogue = Catalogue();
  if (catalogue == nullptr) return;
  catalogue->BlockReadFile();
  // FormShow clears FSaved, so the value is carried over the refill. An earlier successful save
  // would otherwise be forgotten.
  const bool saved = FSaved;
  FormShow();
  TellDamagedFile(this, *catalogue);
  FSaved = saved;
}

void TBaseProfLuetteloDlg::HelpBtnClick() {
  ApplicationHelpContext(FHelpContext);
}

// ---- The file menu's form ---------------------------------------------------------------------

TProfLuetteloDlg::TProfLuetteloDlg(QWidget* parent) : TBaseProfLuetteloDlg(parent) {
  setObjectName(QStringLiteral("TProfLuetteloDlg"));
  // The limits for the number of VX groups shown by the spinner, so FLastVxGroup itself runs from
  // 2 to 1001 when set there.
  FVxGroupMin = 1;
  FVxGroupMax = 1000;
}

}  // namespace korvalinjari

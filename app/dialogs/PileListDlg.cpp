/*
 * Edits the piles of one TPileList through the steps of the base dialog. TakeSelectedProduct
 * points EditPaaluObj at the chosen pile, LoadProduct spreads its record over the fields, and
 * StoreProduct checks the fields and puts them back into the record. The grade buttons bypass that
 * path: they alter EditPaaluObj directly, call ProductChanged and redraw through ShowStrengths,
 * which ends in StrengthIdArraySelect. AktStrengthId, the row these handlers share, counts from 0
 * while the pile's grade methods count from 1, so calls between them add or subtract one.
 */
#include "PileListDlg.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <cmath>

#include "Animate2.h"
#include "BinDataUi.h"
#include "ErrorUni.h"
#include "ErrorUniUi.h"
#include "FrTeras.h"
#include "Hints.h"
#include "Logger.h"
#include "MaterDatUi.h"
#include "MessageBeep.h"
#include "PictureField.h"
#include "PileListDlgTexts.h"
#include "PileTypeStrip.h"
#include "VivuzTextData.h"
#include "ui_PileListDlg.h"

namespace korvalinjari {

namespace {

// The note of a wall thicker than half the diameter.
constexpr int32_t kNoSectionValuesText = 1033;

// The text must be UTF-8, which is what fromStdString decodes.
QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// Rows of the grade columns shown without scrolling.
constexpr int kStrengthRowsShown = 8;

// A text of the main interface list, the built-in one before the lists are read.
std::string MainText(int32_t number) {
  std::string text = UIText(number);
  // An empty answer counts as a list that is not read yet, so a caption set early still has words.
  if (text.empty()) text = std::string(RowsText(BuiltInUITexts924(), number));
  return text;
}

}  // namespace

TPileListDlg::TPileListDlg(QWidget* parent)
    : TProductListDlg(parent), ui(std::make_unique<Ui::TPileListDlg>()) {
  // setupUi creates the widgets, so it has to run before anything that reaches them through ui.
  ui->setupUi(this);
  BindControls();
  Ui::TPileListDlg& u = *ui;
  u.InfoLbl->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  u.Animated1->SetFrameCount(4);
  u.Animated1->SetPicture(DrawPileTypeStrip());
  QStyle* s = style();
  u.UpBtn2->setIcon(s->standardIcon(QStyle::SP_ArrowUp));
  u.DownBtn2->setIcon(s->standardIcon(QStyle::SP_ArrowDown));
  u.SortBtn->setIcon(s->standardIcon(QStyle::SP_FileDialogListView));
  FormatNumberField(u.DiameterFld, 4, 1, "1", "9999");
  FormatNumberField(u.WallFld, 4, 1, "1", "9999");
  FormatNumberField(u.AreaFld, 6, 0, "1", "999999");
  FormatNumberField(u.WeightFld, 4, 1, "1", "9999");
  FormatNumberField(u.WelFld, 5, 1, "1", "99999");
  FormatNumberField(u.EIFld, 7, 0, "1", "9999999");
  FormatNumberField(u.RdlFld, 7, 0, "0", "9999999");

  // The four grade columns scroll and select together; the last one carries the scroll bar.
  QTableWidget* columns[] = {u.StrengthIdArray, u.NameArray, u.FyArray, u.FuArray};
  for (QTableWidget* t : columns) {
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    t->setStyleSheet(QStringLiteral(
        "QTableWidget::item:selected { background: aqua; color: black; }"));
    if (t != u.FuArray) t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Whichever column the user clicks or moves in, the same handler gets the row and brings the
    // other three columns to it.
    connect(t, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { StrengthIdArraySelect(row); });
    // The lambda keeps its own vector of the columns because the local array is gone once the
    // constructor returns. The bars drive one another without looping, since a scroll bar emits
    // valueChanged only when its value really changes.
    connect(t->verticalScrollBar(), &QScrollBar::valueChanged, this, [columns = std::vector<QTableWidget*>(std::begin(columns), std::end(columns))](int value) {
      for (QTableWidget* other : columns)
        other->verticalScrollBar()->setValue(value);
    });
  }
  // The id column takes the button colour as its background, which sets it apart from the name and
  // strength columns.
  QPalette face = u.StrengthIdArray->palette();
  face.setColor(QPalette::Base, face.color(QPalette::Button));
  u.StrengthIdArray->setPalette(face);

  // The grade box only chooses the grade a button acts on.
  TTypedChanges::LeaveOut(u.TerLujCbBox);
  connect(u.CalcBtn, &QPushButton::clicked, this, [this] { CalcBtnClick(); });
  connect(u.AddStrengthBtn, &QPushButton::clicked, this, [this] { AddStrengthBtnClick(); });
  connect(u.DelStrengthBtn, &QPushButton::clicked, this, [this] { DelStrengthBtnClick(); });
  connect(u.SetDefStrengthBtn, &QPushButton::clicked, this, [this] { SetDefStrengthBtnClick(); });
  connect(u.UpBtn2, &QPushButton::clicked, this, [this] { UpBtn2Click(); });
  connect(u.DownBtn2, &QPushButton::clicked, this, [this] { DownBtn2Click(); });
  connect(u.SortBtn, &QPushButton::clicked, this, [this] { SortBtnClick(); });
  // FormCreate.
  SetCanEdit(true);
  // VaihdaKieli replaces this starting language with InterfaceLanq after it has filled in the
  // captions.
  FFormLanq = LanqFinnish;
  FFormStrBegin = -1;
}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
TPileListDlg::~TPileListDlg() = default;

// The typed pointer and the base's product list must name the same list: titles and the pile type
// are read from FPileList, the products through Items().
void TPileListDlg::SetPileList(TPileList* list) {
  FPileList = list;
  SetProductList(list);
}

// With no grades the index is -1, so nothing is selected; the grade buttons return early when the
// box yields no grade object.
void TPileListDlg::FillSteelBox(const TItemList& grades) {
  ItemsToCombo(ui->TerLujCbBox, grades);
  ui->TerLujCbBox->setCurrentIndex(grades.Empty() ? -1 : 0);
}

// Texts are addressed by their offset within this dialog's block, and the built-in text of the
// same offset goes along as the substitute.
std::string TPileListDlg::T(int32_t offset) const {
  return Text(offset, PileListDlgBuiltInText(offset));
}

// ---- Showing ----------------------------------------------------------------------------------

void TPileListDlg::FormShow() {
  VaihdaKieli();
  ShowCommon();
  // ListaIndex counts from 1 and the strip's frames from 0, so list type 3 shows frame 2 of the
  // four.
  if (FPileList != nullptr) ui->Animated1->SetFrame(static_cast<int>(FPileList->ListaIndex()) - 1);
}

bool TPileListDlg::VaihdaKieli() {
  // The list's name follows the list and not the language, so it is set even when the captions
  // below are left as they are.
  if (FPileList != nullptr) ProfListLbl->setText(Q(FPileList->ListName()));
  if (!LanguageDue()) return false;
  Ui::TPileListDlg& u = *ui;
  setWindowTitle(Q(T(0)));
  u.PaaluGrpBox->setTitle(Q(T(1)));
  u.PileNameLbl->setText(Q(T(2)));
  SetControlHint(u.PileNameFld, T(3));
  u.TiedTunLbl->setText(Q(T(4)));
  SetControlHint(u.FileIdBtn, T(5));
  u.ProductionLbl->setText(Q(T(6)));
  SetControlHint(u.ProductionLbl, T(7));
  // Caption and hint alternate in the text block: the diameter takes 8 and 9, the wall 10 and 11.
  // Reordering these rows would give the fields each other's texts.
  const std::pair<QLabel*, QWidget*> rows[] = {{u.DiameterLbl, u.DiameterFld}, {u.WallLbl, u.WallFld}};
  for (int i = 0; i < 2; ++i) {
    rows[i].first->setText(Q(T(8 + 2 * i)));
    SetControlHint(rows[i].second, T(9 + 2 * i));
  }
  u.CalcBtn->setText(Q(MainText(1059)));
  SetControlHint(u.CalcBtn, T(12));
  const std::pair<QLabel*, QWidget*> values[] = {{u.AreaLbl, u.AreaFld},
                                                 {u.WeightLbl, u.WeightFld},
                                                 {u.WelLbl, u.WelFld},
                                                 {u.EILbl, u.EIFld},
                                                 {u.RdlLbl1, u.RdlFld},
                                                 {u.DefStrengthLbl, u.DefStrengthFld}};
  // The pairs run on from 13, so the last one, i = 5, takes 23 for the caption and 24 for the
  // hint, just before the group title at 25.
  for (int i = 0; i < 6; ++i) {
    values[i].first->setText(Q(T(13 + 2 * i)));
    SetControlHint(values[i].second, T(14 + 2 * i));
  }
  u.StrengthGrpBox->setTitle(Q(T(25)));
  SetControlHint(u.UpBtn2, T(26));
  SetControlHint(u.DownBtn2, T(27));
  SetControlHint(u.SortBtn, T(28));
  SetControlHint(u.TerLujCbBox, T(29));
  const std::pair<QPushButton*, int32_t> buttons[] = {
      {u.SetDefStrengthBtn, 30}, {u.AddStrengthBtn, 32}, {u.DelStrengthBtn, 34},
      {u.KopioiBtn, 38},         {u.PoistaBtn, 40},      {u.HyvaksyBtn, 42},
      {u.TalletaBtn, 47},        {u.CloseBtn, 49},       {u.HelpBtn, 51}};
  // A button's hint is the text right after its caption, for example 30 and 31 for
  // SetDefStrengthBtn.
  for (const auto& [b, offset] : buttons) {
    b->setText(Q(T(offset)));
    SetControlHint(b, T(offset + 1));
  }
  SetControlHint(u.UpBtn1, T(36));
  SetControlHint(u.DownBtn1, T(37));
  u.InfoLbl->setText(Q(T(44)));
  u.PaivaysLbl->setText(Q(T(45)));
  SetControlHint(u.PaivaysFld, T(46));
  SetControlHint(u.ProductionComboBox, T(54));
  FFormLanq = InterfaceLanq;
  return true;
}

// The grade columns are not in this set, so their rows can still be selected and scrolled while
// editing is off. UpBtn2 and DownBtn2 are set again by StrengthIdArraySelect, which also looks at
// the row and the grade count.
void TPileListDlg::EnableEditing(bool enable) {
  Ui::TPileListDlg& u = *ui;
  for (QWidget* w : std::initializer_list<QWidget*>{
           u.UpBtn1, u.DownBtn1, u.ProductionComboBox, u.DefStrengthFld, u.FileIdBtn,
           u.PileNameFld, u.DiameterFld, u.WallFld, u.AreaFld, u.WeightFld, u.WelFld, u.EIFld,
           u.RdlFld, u.CalcBtn, u.TerLujCbBox, u.SetDefStrengthBtn, u.AddStrengthBtn,
           u.DelStrengthBtn, u.UpBtn2, u.DownBtn2, u.SortBtn, u.KopioiBtn, u.HyvaksyBtn})
    w->setEnabled(enable);
}

// ---- The selected product ---------------------------------------------------------------------

double TPileListDlg::ProductFileId(const TObject* product) const {
  // A null product or one of another class fails the cast and gives -1, the negative range
  // StoreProduct reads as having no file id.
  const auto* pile = dynamic_cast<const TPileClass*>(product);
  return pile != nullptr ? pile->FileId() : -1;
}

void TPileListDlg::TakeSelectedProduct() {
  // EditPaaluObj is a borrowed pointer into the item list. It has to be taken again when the
  // selection or the list changes, and is null when there is no list.
  EditPaaluObj = Items() != nullptr ? Items()->ItemAt<TPileClass>(PaaluListIndex) : nullptr;
}

void TPileListDlg::LoadProduct() {
  Ui::TPileListDlg& u = *ui;
  TakeSelectedProduct();
  // The production states, the pile's own selected; without a pile (an empty list) the states
  // stay offered for what is typed.
  if (EditPaaluObj == nullptr && u.ProductionComboBox->count() > 0) {
    // Row -1 empties the grade columns; the box keeps its states and the fields keep their
    // contents.
    ShowStrengths(-1);
    return;
  }
  {
    // Clearing and refilling the box would otherwise send index changes as if the user had picked
    // a state.
    const QSignalBlocker quiet(u.ProductionComboBox);
    u.ProductionComboBox->clear();
    // The states come as one comma-separated text. Their order matters, because the index is
    // turned from the flags here and back into flags in StoreProduct; a translation has to keep
    // the same sequence.
    u.ProductionComboBox->addItems(Q(T(53)).split(QLatin1Char(',')));
    u.ProductionComboBox->setCurrentIndex(
        ProductionStatusIndex(EditPaaluObj != nullptr ? EditPaaluObj->PileRec().Flags : 0));
  }
  if (EditPaaluObj == nullptr) {
    ShowStrengths(-1);
    return;
  }
  const TPileRec& rec = EditPaaluObj->PileRec();
  // The pile's name and file id.
  PaaluTunnus = CutToField(Items()->Name(PaaluListIndex), PileNameLength);
  u.PileNameFld->SetAsString(PaaluTunnus);
  SetFileIdValue(rec.FileId);
  // Its dimensions and steel.
  u.DiameterFld->SetAsFloat(rec.Diameter);
  u.WallFld->SetAsFloat(rec.Wall);
  u.AreaFld->SetAsFloat(rec.Area);
  u.WeightFld->SetAsFloat(rec.Weight);
  u.WelFld->SetAsFloat(rec.Wel);
  u.EIFld->SetAsFloat(rec.EI);
  u.RdlFld->SetAsFloat(rec.Rdl);
  u.DefStrengthFld->setText(Q(rec.Strength.TerLujTxt));
  {
    // The box's entries are read back as an item list so that the pile's default grade can be
    // looked up among them and preselected.
    TItemList grades;
    ComboToItems(u.TerLujCbBox, grades);
    u.TerLujCbBox->setCurrentIndex(SelectTerasRecInCombo(grades, rec.Strength));
  }
  // The rock-shoe resistance only for the lists of rock-shoe piles.
  const int32_t type = FPileList != nullptr ? FPileList->ListaIndex() : 0;
  // List types 1 and 3 show the resistance field and its labels. StoreProduct relies on this
  // visibility instead of testing the type again.
  const bool rockShoe = type == 1 || type == 3;
  for (QWidget* w : std::initializer_list<QWidget*>{u.RdlLbl1, u.RdlLbl2, u.RdlLbl3, u.RdlFld})
    w->setVisible(rockShoe);
  ShowStrengths(0);
}

bool TPileListDlg::StoreProduct() {
  Ui::TPileListDlg& u = *ui;
  if (EditPaaluObj == nullptr) return false;
  // isHidden reports the field's own setting from LoadProduct, whereas isVisible would also be
  // false whenever a parent is not on screen.
  const bool rockShoe = !u.RdlFld->isHidden();
  // The resistance field is checked only while it is shown, so a leftover value in the hidden
  // field cannot block storing.
  if (!FieldsValid({u.DiameterFld, u.WallFld, u.AreaFld, u.WeightFld, u.WelFld, u.EIFld}) ||
      (rockShoe && !FieldsValid({u.RdlFld})))
    return false;
  // The name; a new pile takes its file id from the current time.
  PaaluTunnus = CutToField(u.PileNameFld->AsString(), PileNameLength);
  // Working on a copy of the record keeps the members that have no field here, such as the default
  // grade in Strength.
  TPileRec rec = EditPaaluObj->PileRec();
  // A negative id marks a pile that has not been stored before. The time goes through the file id
  // field first, so the field and the record end up with the same value.
  if (rec.FileId < 0) SetFileIdValue(Now());
  rec.FileId = FileIdValue();
  EditPaaluObj->SetPileRec(rec);
  // The production state into the flags.
  const int status = u.ProductionComboBox->currentIndex();
  // The box index is translated into rec.Flags. An index with no matching state, such as -1 for no
  // selection, has no flags to stand for it and is logged and thrown when the translation refuses
  // it.
  if (!SetProductionStatus(status, rec.Flags)) {
    LogWrite("Epäkelpo arvo PCB:ssa (" + std::to_string(status) + ")", LogLevel::Warning);
    throw ERangeError("ProductionComboBox value not supported");
  }
  // The dimensions from the fields.
  rec.PileName = PaaluTunnus;
  rec.Diameter = u.DiameterFld->AsFloat();
  rec.Wall = u.WallFld->AsFloat();
  rec.Area = u.AreaFld->AsFloat();
  rec.Weight = u.WeightFld->AsFloat();
  rec.Wel = u.WelFld->AsFloat();
  rec.EI = u.EIFld->AsFloat();
  // The other list types get 0, so whatever the hidden field still holds never reaches the record.
  rec.Rdl = rockShoe ? u.RdlFld->AsFloat() : 0;
  EditPaaluObj->SetPileRec(rec);
  return true;
}

std::unique_ptr<TObject> TPileListDlg::CopyProduct(int index) {
  TPileClass* source = Items()->ItemAt<TPileClass>(index);
  TPileRec rec = source->PileRec();
  // The suffix is added before the cut, so a name that already fills the field loses part or all
  // of "(C)".
  rec.PileName = CutToField(rec.PileName + "(C)", PileNameLength);
  // The copy gets an id of its own from the current time instead of sharing the source's, which
  // would make the two look like one pile.
  rec.FileId = Now();
  // The constructor receives just the record, so the allowed grades are carried over one by one,
  // in the source's order.
  auto copy = std::make_unique<TPileClass>(rec);
  for (int32_t i = 1; i <= source->StrengthCount(); ++i)
    copy->AddStrength(source->GetListStrength(i));
  return copy;
}

void TPileListDlg::CalcBtnClick() {
  Ui::TPileListDlg& u = *ui;
  // The area, weight and other results may be empty or out of range at this point; only the two
  // inputs of the calculation are checked.
  if (!FieldsValid({u.DiameterFld, u.WallFld})) return;
  const double D = u.DiameterFld->AsFloat();
  const double t = u.WallFld->AsFloat();
  if (!TubeWallFits(D, t)) {
    std::string text = UIText(kNoSectionValuesText);
    if (text.empty()) text = std::string(RowsText(BuiltInUITexts924(), 1033));
    ShowAppMessageOver(this, text, "", mtWarning, Btn(mbOK), 0, 0);
    return;
  }
  // The results go into the fields alone. The pile's record takes them when StoreProduct runs, and
  // until then they can still be overtyped.
  const TTubeSectionValues v = CalcTubeSectionValues(D, t);
  u.AreaFld->SetAsFloat(v.Area);
  u.WeightFld->SetAsFloat(v.Weight);
  u.WelFld->SetAsFloat(v.Wel);
  u.EIFld->SetAsFloat(v.EI);
}

// ---- Grades -----------------------------------------------------------------------------------

void TPileListDlg::ShowStrengths(int Row) {
  Ui::TPileListDlg& u = *ui;
  const int count = EditPaaluObj != nullptr ? EditPaaluObj->StrengthCount() : 0;
  QTableWidget* columns[] = {u.StrengthIdArray, u.NameArray, u.FyArray, u.FuArray};
  const int rowHeight = u.NameArray->verticalHeader()->defaultSectionSize();
  // With rows of 20 pixels, 3 grades give 65 and 12 grades give 8 * 20 + 5 = 165. No grades would
  // give 5, which the maximum below raises to one row, 25.
  const int height = static_cast<int>(
      std::nearbyint(std::min(kStrengthRowsShown, count) * static_cast<double>(rowHeight) + 5));
  for (QTableWidget* t : columns) {
    // Changing the row count can move the current cell; blocked, it does not call
    // StrengthIdArraySelect while the columns still differ in length.
    const QSignalBlocker quiet(t);
    t->setRowCount(count);
    t->setFixedHeight(std::max(height, rowHeight + 5));
  }
  for (int i = 0; i < count; ++i) {
    const TTerasRec g = EditPaaluObj->GetListStrength(i + 1);
    const std::string cells[] = {FileIdToStampText(g.FileId), g.TerLujTxt,
                                 FloatToFixedText(2, g.AMRaja), FloatToFixedText(2, g.MLujuus)};
    for (int c = 0; c < 4; ++c) {
      const QSignalBlocker quiet(columns[c]);
      columns[c]->setItem(i, 0, new QTableWidgetItem(Q(cells[c])));
    }
  }
  // The wanted row is clamped to what exists: after deleting the last of three grades, row 2
  // becomes row 1. An empty list selects -1 whatever was asked for.
  StrengthIdArraySelect(count == 0 ? -1 : std::clamp(Row, 0, count - 1));
}

void TPileListDlg::StrengthIdArraySelect(int Row) {
  Ui::TPileListDlg& u = *ui;
  const int count = EditPaaluObj != nullptr ? EditPaaluObj->StrengthCount() : 0;
  // No selection is kept as 0, so AktStrengthId alone does not prove that a grade exists; the
  // handlers compare it with StrengthCount.
  AktStrengthId = Row < 0 ? 0 : Row;
  // Columns already on the row are skipped and the others are moved with signals blocked, so the
  // selection does not come back here once per column.
  if (Row >= 0)
    for (QTableWidget* t : {u.StrengthIdArray, u.NameArray, u.FyArray, u.FuArray})
      if (t->currentRow() != Row) {
        const QSignalBlocker quiet(t);
        t->setCurrentCell(Row, 0);
      }
  // Reordering needs at least two grades. With three, row 0 can only go down, row 2 only up and
  // row 1 both ways.
  const bool several = CanEdit() && count >= 2;
  u.UpBtn2->setEnabled(several && Row > 0);
  u.DownBtn2->setEnabled(several && Row >= 0 && Row < count - 1);
  u.SortBtn->setVisible(several);
}

void TPileListDlg::AddStrengthBtnClick() {
  const auto* grade = dynamic_cast<const TTerasMaterClass*>(ComboSelectedObject(ui->TerLujCbBox));
  if (EditPaaluObj == nullptr || grade == nullptr) return;
  const TTerasRec rec = grade->Lujuus();
  // A grade is recognised by its file id, not its name. If the pile already has it, its row is
  // selected and nothing is added or marked as changed.
  for (int32_t i = 1; i <= EditPaaluObj->StrengthCount(); ++i)
    if (SameFileId(EditPaaluObj->GetListStrength(i).FileId, rec.FileId)) {
      ShowStrengths(i - 1);
      return;
    }
  EditPaaluObj->AddStrength(rec);
  ProductChanged();
  ShowStrengths(EditPaaluObj->StrengthCount() - 1);
}

void TPileListDlg::DelStrengthBtnClick() {
  if (EditPaaluObj == nullptr || EditPaaluObj->StrengthCount() == 0) return;
  EditPaaluObj->DelStrength(AktStrengthId + 1);
  ProductChanged();
  // The same row number now holds the grade that followed the deleted one, so the selection stays
  // in place.
  ShowStrengths(AktStrengthId);
}

void TPileListDlg::SetDefStrengthBtnClick() {
  const auto* grade = dynamic_cast<const TTerasMaterClass*>(ComboSelectedObject(ui->TerLujCbBox));
  if (EditPaaluObj == nullptr || grade == nullptr) return;
  // This sets the pile's default grade and leaves its list of allowed grades as it is.
  EditPaaluObj->SetPileStrength(grade->Lujuus());
  ProductChanged();
  ui->DefStrengthFld->setText(Q(grade->Lujuus().TerLujTxt));
}

void TPileListDlg::UpBtn2Click() {
  if (EditPaaluObj == nullptr || AktStrengthId <= 0 ||
      AktStrengthId >= EditPaaluObj->StrengthCount()) {
    MessageBeep(0);
    return;
  }
  // Both grades are copied before either place is written. From row 2, grades 3 and 2 change
  // places and row 1 is selected, so the selection follows the moved grade.
  const TTerasRec a = EditPaaluObj->GetListStrength(AktStrengthId + 1);
  const TTerasRec b = EditPaaluObj->GetListStrength(AktStrengthId);
  EditPaaluObj->SetListStrength(AktStrengthId, a);
  EditPaaluObj->SetListStrength(AktStrengthId + 1, b);
  ProductChanged();
  ShowStrengths(AktStrengthId - 1);
}

void TPileListDlg::DownBtn2Click() {
  if (EditPaaluObj == nullptr || AktStrengthId + 1 >= EditPaaluObj->StrengthCount()) {
    MessageBeep(0);
    return;
  }
  // The mirror of UpBtn2Click: from row 0, grades 1 and 2 change places and the selection moves to
  // row 1.
  const TTerasRec a = EditPaaluObj->GetListStrength(AktStrengthId + 1);
  const TTerasRec b = EditPaaluObj->GetListStrength(AktStrengthId + 2);
  EditPaaluObj->SetListStrength(AktStrengthId + 2, a);
  EditPaaluObj->SetListStrength(AktStrengthId + 1, b);
  ProductChanged();
  ShowStrengths(AktStrengthId + 1);
}

void TPileListDlg::SortBtnClick() {
  if (EditPaaluObj == nullptr || EditPaaluObj->StrengthCount() <= 1) return;
  EditPaaluObj->SortStrengths();
  ProductChanged();
  // After sorting, the old row number may belong to another grade, so the selection starts again
  // at the top.
  ShowStrengths(0);
}

}  // namespace korvalinjari

/*
 * Edits the sheet pile profiles of one TSheetPileList, both their dimensions and the corners of
 * their outline. LoadProduct copies the record into the fields and the nodes into FLankaMalli, a
 * working model that the corner columns edit and the picture draws. The corner count in FPistLkm
 * decides how many nodes that model has, and PistLkmFldChange brings it to that number and refills
 * the columns. StoreProduct writes fields and model back to EditPaaluObj, so corner edits reach
 * the profile no earlier than that. Corners count from 1 and table rows from 0.
 */
#include "PonttiEditDlg.h"

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <cmath>

#include "CoordBox.h"
#include "Hints.h"
#include "KaytMuut.h"
#include "MaterDatUi.h"
#include "PictureField.h"
#include "PonttiEditDlgTexts.h"
#include "RautaLankaDraw.h"
#include "ui_PonttiEditDlg.h"

namespace korvalinjari {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

// Rows of the corner columns shown without scrolling.
constexpr int kCornerRowsShown = 6;

}  // namespace

TPonttiEditDlg::TPonttiEditDlg(QWidget* parent)
    : TProductListDlg(parent),
      ui(std::make_unique<Ui::TPonttiEditDlg>()),
      FLankaMalli(std::make_unique<TRautalankaMalli>()) {
  // The widgets exist only after setupUi, and the lines below take their pointers from ui.
  ui->setupUi(this);
  BindControls();
  Ui::TPonttiEditDlg& u = *ui;
  u.InfoLbl->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
  FormatNumberField(u.WaveCountFld, 1, 0, "1", "9");
  FormatNumberField(u.BackWallFld, 4, 1, "1", "9999");
  FormatNumberField(u.WebWallFld, 4, 1, "1", "9999");
  FormatNumberField(u.AreaFld, 4, 1, "1", "9999");
  FormatNumberField(u.WeightFld, 4, 1, "1", "9999");
  FormatNumberField(u.IFld, 7, 0, "1", "9999999");
  FormatNumberField(u.WelFld, 5, 1, "1", "99999");
  FormatNumberField(u.InertFld, 4, 2, "1", "9999");
  FormatNumberField(u.SysWidthFld, 2, 3, "0.01", "99");
  FormatNumberField(u.OverWidthFld, 2, 3, "0.01", "99");
  FormatNumberField(u.CoatAreaFld, 3, 2, "0.01", "999");
  FormatNumberField(u.PistLkmFld, 3, 0, "0", "100");

  // The corner columns scroll and select together; the code column carries the scroll bar.
  const std::vector<QTableWidget*> columns = {u.NurkkaNoArEd, u.NurkkaXArEd, u.NurkkaYArEd,
                                              u.NurTyypArEd};
  for (QTableWidget* t : columns) {
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    t->setMaximumWidth(90);
    t->setStyleSheet(QStringLiteral(
        "QTableWidget::item:selected { background: aqua; color: black; }"));
    if (t != u.NurTyypArEd) t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A move in one column passes its row to the shared handler, which lines up the other three.
    connect(t, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { NurkkaNoArEdSelect(row); });
    // The table is captured along with the row, because CornerCellChanged has to know whether an
    // x, a y or a code was typed.
    connect(t, &QTableWidget::cellChanged, this,
            [this, t](int row, int) { CornerCellChanged(t, row); });
    // The vector is captured by value since the handler outlives the constructor. Setting a bar to
    // the value it already has emits nothing, which ends the round of mutual updates.
    connect(t->verticalScrollBar(), &QScrollBar::valueChanged, this, [columns](int value) {
      for (QTableWidget* other : columns)
        other->verticalScrollBar()->setValue(value);
    });
  }
  // The corner number is the position in the outline and not data, so this column is kept out of
  // editing for good; EnableEditing leaves it alone too.
  u.NurkkaNoArEd->setEnabled(false);
  u.NurkkaNoArEd->setEditTriggers(QAbstractItemView::NoEditTriggers);

  // The outline picture: no axes, frame and grid, the same scale both ways, millimetres.
  TCoordBox* box = u.ProfBox;
  box->SetAxisOn(false);
  box->SetFrameOn(true);
  box->SetGridOn(true);
  box->SetScaleType(stSameXY);
  box->SetScaleFactor(lu_Mm);
  box->SetMarginTop(2);
  box->SetMarginBottom(5);
  box->SetMarginLeft(3);
  box->SetMarginRight(3);
  box->SetBeginColor(clWhite);
  box->SetEndColor(clWhite);
  // The order is maximum before minimum, x before y: x runs from -1.2 to 100 and y from -1.2 to 50
  // until a profile sets its own extents.
  box->Axis->SetMaxMinValues(100, -1.2, 50, -1.2);
  box->OnPaint = [this](QObject*) { ProfBoxPaint(); };

  // textEdited fires for typing and not for values set by the program, so LoadProduct has to call
  // PistLkmFldChange itself.
  connect(u.PistLkmFld, &QLineEdit::textEdited, this, [this] { PistLkmFldChange(true); });
  connect(u.DrawtBtn, &QPushButton::clicked, this, [this] { DrawtBtnClick(); });
  // FormCreate.
  SetCanEdit(true);
  FFormLanq = LanqFinnish;
  FFormStrBegin = -1;
}

// The Ui class is complete in this file through its generated header, which unique_ptr needs in
// order to delete it.
TPonttiEditDlg::~TPonttiEditDlg() = default;

// FPileList and the base's product list have to be set together: the name is read from the first,
// the profiles through Items().
void TPonttiEditDlg::SetPileList(TSheetPileList* list) {
  FPileList = list;
  SetProductList(list);
}

// The offset counts within this dialog's own texts, and the built-in text with the same offset is
// handed over as the fallback.
std::string TPonttiEditDlg::T(int32_t offset) const {
  return Text(offset, PonttiEditDlgBuiltInText(offset));
}

// ---- Showing ----------------------------------------------------------------------------------

void TPonttiEditDlg::FormShow() {
  VaihdaKieli();
  // The dialog opens on the first tab whichever one was showing when it was last used.
  ui->PageControl->setCurrentIndex(0);
  ShowCommon();
}

bool TPonttiEditDlg::VaihdaKieli() {
  // The name belongs to the list and may change without a change of language, so it is set before
  // the early return.
  if (FPileList != nullptr) ProfListLbl->setText(Q(FPileList->ListName()));
  if (!LanguageDue()) return false;
  Ui::TPonttiEditDlg& u = *ui;
  setWindowTitle(Q(T(0)));
  u.ProfiiliGrpBox->setTitle(Q(T(1)));
  u.PileNameLbl->setText(Q(T(2)));
  SetControlHint(u.PileNameFld, T(3));
  u.TiedTunLbl->setText(Q(T(4)));
  SetControlHint(u.FileIdBtn, T(5));
  u.PageControl->setTabText(0, Q(T(6)));
  u.PageControl->setTabText(1, Q(T(7)));
  const std::pair<QLabel*, QWidget*> rows[] = {
      {u.WaveCountLbl, u.WaveCountFld}, {u.BackWallLbl, u.BackWallFld},
      {u.WebWallLbl, u.WebWallFld},     {u.AreaLbl, u.AreaFld},
      {u.WeightLbl, u.WeightFld},       {u.ILbl, u.IFld},
      {u.WelLbl, u.WelFld},             {u.InertLbl, u.InertFld},
      {u.SysWidthLbl, u.SysWidthFld},   {u.OverWidthLbl, u.OverWidthFld},
      {u.CoatAreaLbl, u.CoatAreaFld}};
  // Each row uses two texts, caption then hint. Eleven rows starting at 8 end at 28 and 29, so a
  // row added or moved here shifts the texts of those after it.
  int32_t offset = 8;
  for (const auto& [label, field] : rows) {
    label->setText(Q(T(offset)));
    SetControlHint(field, T(offset + 1));
    offset += 2;
  }
  // The sheet piles are counted in pieces.
  u.WaveCountUnitLbl->setText(Q("[" + UIText(20) + "]"));
  u.PistLkmLbl->setText(Q(T(32)));
  SetControlHint(u.PistLkmFld, T(33));
  u.NurkkaLbl->setText(Q(T(34)));
  SetControlHint(u.NurkkaXArEd, T(35));
  SetControlHint(u.NurkkaYArEd, T(36));
  SetControlHint(u.NurTyypArEd, T(37));
  u.DrawtBtn->setText(Q(T(38)));
  SetControlHint(u.DrawtBtn, T(39));
  SetControlHint(u.UpBtn1, T(42));
  SetControlHint(u.DownBtn1, T(43));
  const std::pair<QPushButton*, int32_t> buttons[] = {{u.KopioiBtn, 44}, {u.PoistaBtn, 46},
                                                      {u.HyvaksyBtn, 48}, {u.TalletaBtn, 53},
                                                      {u.CloseBtn, 55},  {u.HelpBtn, 57}};
  // The number is the caption's offset and the next one is the hint, such as 44 and 45 for
  // KopioiBtn.
  for (const auto& [b, at] : buttons) {
    b->setText(Q(T(at)));
    SetControlHint(b, T(at + 1));
  }
  u.InfoLbl->setText(Q(T(50)));
  u.PaivaysLbl->setText(Q(T(51)));
  SetControlHint(u.PaivaysFld, T(52));
  FFormLanq = InterfaceLanq;
  return true;
}

// NurkkaNoArEd is missing on purpose of its fixed state: the constructor disables it and enabling
// must not undo that.
void TPonttiEditDlg::EnableEditing(bool enable) {
  Ui::TPonttiEditDlg& u = *ui;
  for (QWidget* w : std::initializer_list<QWidget*>{
           u.UpBtn1, u.DownBtn1, u.FileIdBtn, u.PileNameFld, u.WaveCountFld, u.BackWallFld,
           u.WebWallFld, u.AreaFld, u.WeightFld, u.IFld, u.WelFld, u.InertFld, u.SysWidthFld,
           u.OverWidthFld, u.CoatAreaFld, u.PistLkmFld, u.DrawtBtn, u.NurkkaXArEd, u.NurkkaYArEd,
           u.NurTyypArEd, u.KopioiBtn, u.HyvaksyBtn})
    w->setEnabled(enable);
}

// ---- The selected profile ---------------------------------------------------------------------

double TPonttiEditDlg::ProductFileId(const TObject* product) const {
  // The cast gives null for a null product as well as for another class, and both yield -1, which
  // StoreProduct treats as no id yet.
  const auto* pile = dynamic_cast<const TSheetPileClass*>(product);
  return pile != nullptr ? pile->FileId() : -1;
}

// The extremes are read from the model as they stand, so EtsiAariarvot has to run first after
// corners have changed; both callers do that.
void TPonttiEditDlg::SetPictureExtents() {
  const TProfileViewExtents e = ProfileViewExtents(FLankaMalli->MinX(), FLankaMalli->MksX(),
                                                   FLankaMalli->MinY(), FLankaMalli->MksY());
  ui->ProfBox->Axis->SetMaxMinValues(e.MaxX, e.MinX, e.MaxY, e.MinY);
}

// The pointer is borrowed from the item list, not owned, and has to be refreshed when the
// selection or the list changes.
void TPonttiEditDlg::TakeSelectedProduct() {
  EditPaaluObj = Items() != nullptr ? Items()->ItemAt<TSheetPileClass>(PaaluListIndex) : nullptr;
}

// The base is asked first. When it returns nothing, a profile built from SheetPileCustomRec is
// used, so the caller still gets an object it owns.
std::unique_ptr<TObject> TPonttiEditDlg::NewProduct() {
  std::unique_ptr<TObject> profile = TProductListDlg::NewProduct();
  if (profile == nullptr) profile = std::make_unique<TSheetPileClass>(SheetPileCustomRec());
  return profile;
}

void TPonttiEditDlg::LoadProduct() {
  Ui::TPonttiEditDlg& u = *ui;
  TakeSelectedProduct();
  // The model is emptied before the null check, so the corners of the previous profile do not
  // linger when none is selected.
  FLankaMalli->ClearModel();
  if (EditPaaluObj == nullptr) {
    // No profile, no corners.
    FPistLkm = 0;
    // Setting the number does not trigger the edit handler, so the call after it is what hides the
    // corner panel and repaints the picture.
    u.PistLkmFld->SetAsInteger(0);
    PistLkmFldChange(false);
    return;
  }
  // The sheet pile's name and file id.
  PaaluTunnus = CutToField(Items()->Name(PaaluListIndex), SheetPileNameLength);
  u.PileNameFld->SetAsString(PaaluTunnus);
  SetFileIdValue(EditPaaluObj->FileId());
  // Its dimensions.
  const TSheetPileRec& rec = EditPaaluObj->PileRec();
  u.WaveCountFld->SetAsInteger(rec.WaveCount);
  u.BackWallFld->SetAsFloat(rec.BackWall);
  u.WebWallFld->SetAsFloat(rec.WebWall);
  u.AreaFld->SetAsFloat(rec.Area);
  u.WeightFld->SetAsFloat(rec.Weight);
  u.IFld->SetAsFloat(rec.IBrut);
  u.WelFld->SetAsFloat(rec.Wel);
  u.InertFld->SetAsFloat(rec.JSade);
  u.SysWidthFld->SetAsFloat(rec.SysWidth);
  u.OverWidthFld->SetAsFloat(rec.OverWidth);
  u.CoatAreaFld->SetAsFloat(rec.CoatArea);
  // FPistLkm comes from the record, not from the stored nodes. If the record says 5 and only 3
  // nodes exist, PistLkmFldChange adds the missing two at the end.
  FPistLkm = rec.NodeCount;
  u.PistLkmFld->SetAsInteger(FPistLkm);
  // The outline of its nodes, scaled to the picture.
  if (FPistLkm > 0) {
    for (int32_t i = 1; i <= EditPaaluObj->CornerCount(); ++i)
      FLankaMalli->AddCorner(EditPaaluObj->GetTlNode(i));
    FLankaMalli->EtsiAariarvot();
    SetPictureExtents();
  }
  // The node fields for the node count.
  PistLkmFldChange(false);
}

// With FieldChanged true the count is read from the field; with false FPistLkm is already set and
// only the model and the display have to follow it.
void TPonttiEditDlg::PistLkmFldChange(bool FieldChanged) {
  Ui::TPonttiEditDlg& u = *ui;
  if (FieldChanged) {
    int32_t count = 0;
    // While the typed text is not a valid count, the model keeps its corners and the last good
    // count stays in force.
    if (!u.PistLkmFld->IsValid() || !TryTextToInt(u.PistLkmFld->AsString(), count)) return;
    FPistLkm = count;
  }
  // At 0 the panel is hidden and the model is left as it is, so typing a count again can bring its
  // corners back. StoreProduct checks the count itself and stores no nodes for 0.
  const bool shown = FPistLkm > 0;
  u.NurkkaPanel->setVisible(shown);
  if (shown) {
    // Surplus corners are dropped from the end, so the lower-numbered ones keep their places and
    // values.
    while (FLankaMalli->NodeCount() > FPistLkm)
      FLankaMalli->DeleteCorner(FLankaMalli->NodeCount());
    while (FLankaMalli->NodeCount() < FPistLkm) {
      // New corners are spaced 10 apart so that they do not coincide: growing from 3 to 5 gives k
      // = 4 and 5, with 30 and 40.
      const int32_t k = FLankaMalli->NodeCount() + 1;
      FLankaMalli->AddCorner(0, 10.0 * (k - 1), 1.0);
    }
    FLankaMalli->EtsiAariarvot();
    ShowCorners();
  }
  u.ProfBox->Invalidate();
}

void TPonttiEditDlg::ShowCorners() {
  Ui::TPonttiEditDlg& u = *ui;
  const int n = FLankaMalli->NodeCount();
  QTableWidget* columns[] = {u.NurkkaNoArEd, u.NurkkaXArEd, u.NurkkaYArEd, u.NurTyypArEd};
  const int rowHeight = u.NurkkaXArEd->verticalHeader()->defaultSectionSize();
  // With rows of 20 pixels, 4 corners give 84 and 10 corners stop at 6 * 20 + 4 = 124, after which
  // the columns scroll.
  const int height = static_cast<int>(
      std::nearbyint(std::min(kCornerRowsShown, n) * static_cast<double>(rowHeight) + 4));
  // Filling the cells emits cellChanged just as typing does. The flag makes CornerCellChanged
  // ignore it; otherwise the two-decimal texts would be written back and round the model's
  // coordinates.
  FShowingCorners = true;
  for (QTableWidget* t : columns) {
    t->setRowCount(n);
    t->setFixedHeight(height);
  }
  for (int i = 1; i <= n; ++i) {
    const TKeskiLinjaPiste p = FLankaMalli->KlNode(i);
    const std::string cells[] = {std::to_string(i), FloatToFixedText(2, p.XYk.Xk),
                                 FloatToFixedText(2, p.XYk.Yk), std::to_string(p.NCode[1])};
    for (int c = 0; c < 4; ++c)
      columns[c]->setItem(i - 1, 0, new QTableWidgetItem(Q(cells[c])));
  }
  FShowingCorners = false;
  // Refilling starts the selection at the first corner again, or passes -1 when there is none.
  NurkkaNoArEdSelect(n > 0 ? 0 : -1);
}

void TPonttiEditDlg::CornerCellChanged(QTableWidget* Column, int Row) {
  // Rows outside the model are refused along with the dialog's own filling, because the node calls
  // below expect a corner that exists.
  if (FShowingCorners || Row < 0 || Row >= FLankaMalli->NodeCount()) return;
  Ui::TPonttiEditDlg& u = *ui;
  const int32_t node = Row + 1;
  const std::string text = Column->item(Row, 0)->text().toStdString();
  bool stored = false;
  if (Column == u.NurTyypArEd) {
    int32_t code = 0;
    // Codes 0 to 5 are accepted. Typing 7 or a word leaves the node unchanged, and the old code is
    // put back at the end.
    if (TryTextToInt(text, code) && code >= 0 && code <= 5) {
      // The single code column stands for both codes of a node, so they are kept equal; the
      // display reads the first.
      FLankaMalli->SetKlNodeCode(node, 1, code);
      FLankaMalli->SetKlNodeCode(node, 2, code);
      stored = true;
    }
  } else {
    double value = 0;
    // The size limit also refuses a not-a-number value, since any comparison with it is false.
    if (TryTextToFloat(text, value) && std::fabs(value) < 1e7) {
      // The whole point is read first so that writing one coordinate leaves the other as it was.
      Double2Point p = FLankaMalli->KlNodeXY(node);
      (Column == u.NurkkaXArEd ? p.Xk : p.Yk) = value;
      FLankaMalli->SetKlNodeXY(node, p);
      stored = true;
    }
  }
  // What a column refuses shows the corner's value again.
  const TKeskiLinjaPiste p = FLankaMalli->KlNode(node);
  const std::string shown = Column == u.NurTyypArEd ? std::to_string(p.NCode[1])
                            : Column == u.NurkkaXArEd ? FloatToFixedText(2, p.XYk.Xk)
                                                      : FloatToFixedText(2, p.XYk.Yk);
  // An accepted value is also rewritten when its display form differs: 1.234 stays in the model
  // while the cell shows two decimals. Signals are blocked because a second pass would parse the
  // shortened text and store 1.23.
  if (!stored || shown != text) {
    const QSignalBlocker quiet(Column);
    Column->item(Row, 0)->setText(Q(shown));
  }
}

void TPonttiEditDlg::NurkkaNoArEdSelect(int Row) {
  Ui::TPonttiEditDlg& u = *ui;
  // Without a row the previous corner number is kept, and the columns are not touched.
  if (Row < 0) return;
  FAktNurkka = Row + 1;
  FNurkkaId = Row + 1;
  // Blocking the signals keeps the columns from calling back here while they are being aligned,
  // and those already on the row are skipped.
  for (QTableWidget* t : {u.NurkkaNoArEd, u.NurkkaXArEd, u.NurkkaYArEd, u.NurTyypArEd})
    if (t->currentRow() != Row) {
      const QSignalBlocker quiet(t);
      t->setCurrentCell(Row, 0);
    }
  if (FLankaMalli->NodeCount() >= 12)
    for (QTableWidget* t : {u.NurkkaNoArEd, u.NurkkaXArEd, u.NurkkaYArEd, u.NurTyypArEd})
      t->viewport()->update();
}

// Typing a coordinate changes the model without rescaling the picture. This recomputes the
// extremes first, then the view limits from them, then asks for a repaint.
void TPonttiEditDlg::DrawtBtnClick() {
  FLankaMalli->EtsiAariarvot();
  SetPictureExtents();
  ui->ProfBox->Invalidate();
}

// The box calls this through OnPaint. An empty model draws nothing, and the view limits are those
// last set on the same Axis object.
void TPonttiEditDlg::ProfBoxPaint() {
  if (FLankaMalli->NodeCount() == 0) return;
  TRealImage& surface = *ui->ProfBox->Axis;
  // The outline is drawn first so that the corner numbers lie on top of its lines.
  PiirraKeskiViivaMalli(*FLankaMalli, surface);
  PiirraNurkkaNumerot(*FLankaMalli, surface);
}

bool TPonttiEditDlg::StoreProduct() {
  Ui::TPonttiEditDlg& u = *ui;
  // Storing needs both a selected profile and a list; false tells the caller that nothing was
  // written.
  if (EditPaaluObj == nullptr || FPileList == nullptr) return false;
  if (!FieldsValid({u.WaveCountFld, u.BackWallFld, u.WebWallFld, u.AreaFld, u.WeightFld, u.IFld,
                    u.WelFld, u.InertFld, u.SysWidthFld, u.OverWidthFld, u.CoatAreaFld,
                    u.PistLkmFld}))
    return false;
  // The record is copied and then overwritten member by member, so anything without a field in
  // this dialog keeps its stored value.
  TSheetPileRec rec = EditPaaluObj->PileRec();
  // A new sheet pile takes its file id from the current time.
  if (rec.FileId < 0) {
    // The time is set in the file id field and read back from there, so the id shown and the id
    // stored agree. Profiles that already have one keep it.
    SetFileIdValue(Now());
    rec.FileId = FileIdValue();
    EditPaaluObj->SetPileRec(rec);
  }
  // The name and dimensions from the fields.
  PaaluTunnus = CutToField(u.PileNameFld->AsString(), SheetPileNameLength);
  rec.PileName = PaaluTunnus;
  rec.FileId = FileIdValue();
  rec.WaveCount = u.WaveCountFld->AsInteger();
  rec.BackWall = u.BackWallFld->AsFloat();
  rec.WebWall = u.WebWallFld->AsFloat();
  rec.Area = u.AreaFld->AsFloat();
  rec.Weight = u.WeightFld->AsFloat();
  rec.IBrut = u.IFld->AsFloat();
  rec.Wel = u.WelFld->AsFloat();
  rec.JSade = u.InertFld->AsFloat();
  rec.SysWidth = u.SysWidthFld->AsFloat();
  rec.OverWidth = u.OverWidthFld->AsFloat();
  rec.CoatArea = u.CoatAreaFld->AsFloat();
  // The count is stored beside the nodes, and LoadProduct later sizes the outline by this number.
  rec.NodeCount = u.PistLkmFld->AsInteger();
  EditPaaluObj->SetPileRec(rec);
  // The nodes of the outline replace the stored ones.
  EditPaaluObj->KlPisteet().clear();
  // The old nodes are gone by now, so these do not pile up behind them. With a count of 0 the
  // profile is left without nodes even if the model still holds some.
  if (rec.NodeCount > 0)
    for (int32_t i = 1; i <= FLankaMalli->NodeCount(); ++i)
      EditPaaluObj->AddTlNode(FLankaMalli->TlNode(i));
  return true;
}

std::unique_ptr<TObject> TPonttiEditDlg::CopyProduct(int index) {
  TSheetPileClass* source = Items()->ItemAt<TSheetPileClass>(index);
  TSheetPileRec rec = source->PileRec();
  // The name is cut after the suffix is added, so a name at full length may show no sign of being
  // a copy.
  rec.PileName = CutToField(rec.PileName + "(C)", SheetPileNameLength);
  // A fresh id from the current time keeps the copy distinct from its source.
  rec.FileId = Now();
  auto copy = std::make_unique<TSheetPileClass>(rec);
  // Nodes are not part of the record and are copied separately, in order. A source whose count is
  // 0 passes on none, even if it has stored corners.
  if (rec.NodeCount >= 1)
    for (int32_t i = 1; i <= source->CornerCount(); ++i)
      copy->AddTlNode(source->GetTlNode(i));
  return copy;
}

}  // namespace korvalinjari

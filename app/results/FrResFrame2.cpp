#include "FrResFrame2.h"

#include <QLabel>
#include <charconv>
#include <cmath>

#include "CoordBox.h"
#include "ErrorUni.h"
#include "FileDialogs.h"
#include "FrResFrame1.h"
#include "KnownFolders.h"
#include "NumberText.h"
#include "ObjectTag.h"
#include "PictureField.h"
#include "ProductLists.h"
#include "SpinButtons.h"
#include "VivuzDraw.h"
#include "VivuzKapJayk.h"
#include "VivuzMuut.h"
#include "VivuzMuutUi.h"
#include "XlsWorkbook.h"
#include "ui_FrResFrame2.h"

namespace korvalinjari {

namespace {

// The saving of the capacity table: the dialog's title, its filter ("%s" the extension) and
// the message of the file saved.
constexpr int32_t kSaveTableTitleText = 382;
constexpr int32_t kSaveTableFilterText = 383;
constexpr int32_t kTableSavedText = 384;
// The zig-zag wall's outer and inner tube, and the button that computes the custom point.
constexpr int32_t kOuterTubeText = 371;
constexpr int32_t kInnerTubeText = 372;
constexpr int32_t kCalcButtonText = 385;

constexpr int kColumns = 5;
constexpr int kHeaderRows = 3;
constexpr int kFixedColWidth = 40;
constexpr int kColWidth = 70;
constexpr double kStrainStep = 0.1;

// Marks of the selected curve point and of the custom point.
constexpr TColor SelectedPointColor = 0x000080;
constexpr TColor UserPointColor = 0xFF0000;
// Backgrounds of the data rows: plain points on odd and even rows, points of the strain table.
constexpr TColor OddRowColor = 0xFFFFFF;
constexpr TColor EvenRowColor = 0xFFFFF0;
constexpr TColor TablePointColor = 0xC0DCC0;

const char* const kHeaders[kColumns] = {" ", "EpsTop", "EpsBottom", "Nd", "Md"};
const char* const kUnits[kColumns] = {" ", "o/oo", "o/oo", "kN/m", "kNm/m"};

bool IsStrainTablePoint(const TCapacityCurvePoint& p) {
  return p.PointMode >= 1 && p.PointMode <= 10;
}

// A name within a text as a caption before its value: a capital first letter and a colon.
QString CaptionOf(const std::string& name) {
  QString caption = QString::fromStdString(name);
  if (!caption.isEmpty()) caption[0] = caption[0].toUpper();
  return caption + QLatin1Char(':');
}

std::string WriteFailedText(const std::string& file, const std::string& reason) {
  return InterfaceLanq == LanqFinnish
             ? "Kapasiteettitaulukkoa ei voitu tallentaa tiedostoon " + file + ":\r" + reason
             : "The capacity table could not be saved to the file " + file + ":\r" + reason;
}

}  // namespace

TRes2Frame::TRes2Frame(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TRes2Frame>()) {
  ui->setupUi(this);
  SetUpResultGraph(*ui->CapasityBox);
  ui->CapasityBox->OnPaint = [this](QObject* sender) { CapasityBoxPaint(sender); };
  ui->CapasityBox->SetOnGetXLabel(
      [this](QObject* s, double d, std::string& l) { CapasityBoxGetXLabel(s, d, l); });
  ui->CapasityBox->SetOnGetYLabel(
      [this](QObject* s, double d, std::string& l) { CapasityBoxGetYLabel(s, d, l); });

  TColumnGrid& grid = *ui->ExcelGrid;
  grid.SetColCount(kColumns);
  grid.SetRowCount(kHeaderRows + 1);
  grid.SetFixedRows(kHeaderRows);
  grid.SetFixedCols(1);
  grid.SetDefaultRowHeight(20);
  grid.SetColWidth(0, kFixedColWidth);
  for (int col = 0; col < kColumns; ++col) {
    if (col >= 1) grid.SetColWidth(col, kColWidth);
    grid.SetColAlignment(col, TA_CENTER);
  }
  grid.MergeCells(1, 0, grid.ColCount() - 1);
  grid.OnDrawCell = [this](QObject* s, int col, int row, const TRect& r, TGridDrawState state) {
    ExcelGridDrawCell(s, col, row, r, state);
  };
  grid.OnRowChanging = [this](QObject* s, int oldRow, int newRow, bool& allow) {
    ExcelGridRowChanging(s, oldRow, newRow, allow);
  };
  ui->LeftPanel->setFixedWidth(grid.ColWidth(0) + 4 * grid.ColWidth(1) + 40);

  for (TPictureField* field : {ui->EpsTopFld, ui->EpsBotFld}) {
    ApplyInputLimits(field, EdgeStrainInput);
    connect(field, &TPictureField::AfterExit, this, [this, field] {
      // The field has told the user what it refuses; it shows the strain it holds again.
      if (!field->IsValid()) field->SetAsFloat(field == ui->EpsTopFld ? EpsTop : EpsBot);
    });
  }
  SetTag(ui->RzTBSpinBtn, 0);
  SetTag(ui->RzTSpinBtn, 1);
  SetTag(ui->RzBSpinBtn, 2);
  SetTag(ui->CalcBtn1, 1);
  for (TSpinButtons* spin : {ui->RzTBSpinBtn, ui->RzTSpinBtn, ui->RzBSpinBtn}) {
    connect(spin, &TSpinButtons::DownLeftClick, this,
            [this](QObject* sender) { RzTSpinBtnDownLeftClick(sender); });
    connect(spin, &TSpinButtons::UpRightClick, this,
            [this](QObject* sender) { RzTSpinBtnUpRightClick(sender); });
  }
  connect(ui->CalcBtn1, &QPushButton::clicked, this, [this] { CalcBtn1Click(ui->CalcBtn1); });
  ShowStrainFields();
}

TRes2Frame::~TRes2Frame() = default;

void TRes2Frame::ChangeLanguage() {
  if (!UIStrings || FFormLanq == InterfaceLanq) return;
  ui->Label1->setText(CaptionOf(UIText(kOuterTubeText)));
  ui->Label2->setText(CaptionOf(UIText(kInnerTubeText)));
  ui->CalcBtn1->setText(QString::fromStdString(UIText(kCalcButtonText)));
  FFormLanq = InterfaceLanq;
}

const TCapacityCurve& TRes2Frame::CurrentCurve() const {
  const TDesignModel& m = DesignModel;
  return CapacityCurveLists[1][FPileId][m.SectionPageLevel][m.SectionPageFace];
}

// ---- The table ----------------------------------------------------------------------------------

void TRes2Frame::UpdateValues() {
  const TDesignModel& m = DesignModel;
  // The curve the page shows is that of the wall type's pile id; the bottom panel is the
  // zig-zag wall's alone.
  FRowIndex = -1;
  if (m.WallType == WallTypeZavezErod || m.WallType == WallTypeVYPileWall)
    FPileId = 1;
  else if (m.WallType == WallTypeZigZagWall)
    FPileId = 3;
  ui->BottomPanel->setVisible(m.WallType == WallTypeZigZagWall);
  // A row for each point of the curve, one for an empty curve.
  const TCapacityCurve& curve = CurrentCurve();
  TColumnGrid& grid = *ui->ExcelGrid;
  grid.SetRowCount(kHeaderRows + (curve.empty() ? 1 : static_cast<int>(curve.size())));
  SetTableTitle();
  SetTableHeaders();
  FillTableRows();
  ScalePictures();
  // The last point becomes the selected one.
  const int last = grid.RowCount() - 1;
  grid.SelectCell(3, last);
  bool allow = true;
  ExcelGridRowChanging(&grid, grid.Row(), last, allow);
}

void TRes2Frame::UpdateTable() {
  ClearUserPoint();
  UpdateValues();
  bool allow = true;
  ExcelGridRowChanging(nullptr, ui->ExcelGrid->Row(), ui->ExcelGrid->Row(), allow);
}

void TRes2Frame::SetTableTitle() {
  TColumnGrid& grid = *ui->ExcelGrid;
  grid.SetCell(0, 0, " ");
  grid.SetCell(1, 0, UIText(DesignModel.SectionPageLevel == 1 ? 380 : 381));
}

void TRes2Frame::SetTableHeaders() {
  for (int col = 0; col < kColumns; ++col) {
    ui->ExcelGrid->SetCell(col, 1, kHeaders[col]);
    ui->ExcelGrid->SetCell(col, 2, kUnits[col]);
  }
}

void TRes2Frame::FillTableRows() {
  TColumnGrid& grid = *ui->ExcelGrid;
  const TCapacityCurve& curve = CurrentCurve();
  for (int row = kHeaderRows; row < grid.RowCount(); ++row) {
    grid.SetCell(0, row, std::to_string(row - 2));
    if (curve.empty()) {
      for (int col = 1; col < kColumns; ++col)
        grid.SetCell(col, row, "");
      continue;
    }
    const TCapacityCurvePoint& p = curve.at(static_cast<std::size_t>(row - kHeaderRows));
    grid.SetCell(1, row, FloatToFixedText(1, 5, p.EpsTopY));
    grid.SetCell(2, row, FloatToFixedText(1, 5, p.EpsBotY));
    grid.SetCell(3, row, FloatToFixedText(1, 2, p.N));
    grid.SetCell(4, row, FloatToFixedText(1, 2, p.Mx));
  }
}

void TRes2Frame::ExcelGridRowChanging(QObject* Sender, int OldRow, int NewRow, bool& Allow) {
  (void)OldRow;
  Allow = true;
  const TCapacityCurve& curve = CurrentCurve();
  if (curve.empty()) return;
  if (Sender != nullptr) FRowIndex = NewRow - kHeaderRows;
  if (FRowIndex < 0 || static_cast<std::size_t>(FRowIndex) >= curve.size())
    RaiseRangeError("Capacity curve point");
  const TCapacityCurvePoint& p = curve[static_cast<std::size_t>(FRowIndex)];
  FNuk = p.N;
  FMuXk = p.Mx;
  FMuYk = p.My;
  // The strains of the section's edges about its middle.
  const double mid = (p.EpsLefX + p.EpsRigX) / 2;
  const double half = (p.EpsBotY - p.EpsTopY) / 2;
  EpsTop = mid - half;
  EpsBot = mid + half;
  ShowStrainFields();
  if (DesignModel.WallType == WallTypeZigZagWall) {
    const auto strain = [](double v) { return FloatToFixedText(1, 5, v); };
    ui->EpsTopPileFld->setText(
        QString::fromStdString(strain(p.EpsTopY) + "/" + strain(p.EpsLefX) + " \u2030"));
    ui->EpsBotPileFld->setText(
        QString::fromStdString(strain(p.EpsRigX) + "/" + strain(p.EpsBotY) + " \u2030"));
  }
  ui->CapasityBox->Invalidate();
}

void TRes2Frame::ExcelGridDrawCell(QObject* Sender, int ACol, int ARow, const TRect& Rect,
                                   TGridDrawState State) {
  (void)Sender;
  TColumnGrid& grid = *ui->ExcelGrid;
  TCanvas& c = grid.Canvas();
  const TColor brush = c.Brush.Color;
  const TCapacityCurvePoint* point = RowPoint(ARow);
  // The background.
  if (point != nullptr && ACol >= 1 && (State & gdSelected) == 0)
    c.Brush.Color = IsStrainTablePoint(*point) ? TablePointColor
                    : ARow % 2 == 1            ? OddRowColor
                                               : EvenRowColor;
  c.FillRect(Rect);
  // The text, centred one pixel below the top.
  std::string text;
  if (ARow == 0)
    text = ACol == 1 ? grid.Cell(1, 0) : "";
  else if (ARow == 1)
    text = kHeaders[ACol];
  else if (ARow == 2)
    text = kUnits[ACol];
  else if (ACol == 0)
    text = RowLabel(ARow);
  else
    text = grid.Cell(ACol, ARow);
  TTextStateKeeper keep(c);
  c.SetBkMode(TRANSPARENT);
  c.SetTextAlign(TA_CENTER | TA_TOP);
  c.TextOut((Rect.Left + Rect.Right) / 2, Rect.Top + 1, text);
  // The brush of the grid as it was.
  c.Brush.Color = brush;
}

const TCapacityCurvePoint* TRes2Frame::RowPoint(int ARow) const {
  const TCapacityCurve& curve = CurrentCurve();
  if (ARow < kHeaderRows || static_cast<std::size_t>(ARow - kHeaderRows) >= curve.size())
    return nullptr;
  return &curve[static_cast<std::size_t>(ARow - kHeaderRows)];
}

std::string TRes2Frame::RowLabel(int ARow) const {
  // A point of the strain table carries the table's row after its number.
  const TCapacityCurvePoint* point = RowPoint(ARow);
  return std::to_string(ARow - 2) + (point != nullptr && IsStrainTablePoint(*point)
                                         ? "/" + std::to_string(point->PointMode - 1)
                                         : "");
}

void TRes2Frame::ExcelGridGetFloatFormat(QObject* Sender, int ACol, int ARow, bool& IsFloat,
                                         std::string& FloatFormat) const {
  (void)Sender, (void)FloatFormat;
  IsFloat = ACol >= 1 && ARow >= kHeaderRows;
}

void TRes2Frame::GridExcelIOCellFormat(QObject* Sender, int GridCol, int GridRow,
                                       std::string& Format) const {
  (void)Sender;
  if (GridRow < 2) return;
  if (GridCol == 1 || GridCol == 2) Format = "0.00000";
  if (GridCol == 3 || GridCol == 4) Format = "0.00";
}

// ---- The graph ----------------------------------------------------------------------------------

void TRes2Frame::ScalePictures() {
  const TDesignModel& m = DesignModel;
  const int32_t L = m.SectionPageLevel, F = m.SectionPageFace;
  // Every design code is scaled by its curves, also one the ribbon does not offer (a design
  // file may carry one), as on the first result page.
  const int32_t column = 2 * (L - 1) + F;
  ui->CapasityBox->Axis->SetMaxMinValues(1.05 * m.CurveMaxMoment[1][FPileId][L][F],
                                         1.05 * m.CurveMinMoment[1][FPileId][L][F],
                                         1.05 * WallNRd(FPileId, column), 0);
}

void TRes2Frame::CapasityBoxPaint(QObject* Sender) {
  (void)Sender;
  const TDesignModel& m = DesignModel;
  TCoordImage& image = *ui->CapasityBox->Axis;
  DrawSectionCapacityCurve(image, 1, m.SectionPageLevel, m.SectionPageFace);
  if (FRowIndex >= 0) DrawCapacityPointMark(image, SelectedPointColor, FNuk, FMuXk);
  if (DrawUserPoint) DrawCapacityPointMark(image, UserPointColor, UserNuK, UserMuXk);
}

void TRes2Frame::CapasityBoxGetXLabel(QObject* Sender, double Divisor, std::string& LblStr) {
  (void)Sender, (void)Divisor;
  const int32_t code = DesignModel.DesignCode[1];
  if (IsSelectableAnnexCode(code)) LblStr = "Mu  [kNm/m]";
}

void TRes2Frame::CapasityBoxGetYLabel(QObject* Sender, double Divisor, std::string& LblStr) {
  (void)Sender;
  LblStr = RoundToDecimals(2, Divisor - 1) != 0 ? "Nu  [MN/m]" : "Nu  [kN/m]";
}

void TRes2Frame::ChangePictureColors() {
  ApplyResultGraphColors(*ui->CapasityBox);
  if (isVisible()) ui->CapasityBox->Invalidate();
}

void TRes2Frame::UpdateCustomCapPointVisibility() {
  ui->CustomCapPointPnl->setVisible((UserGroupFlags & 3) != 0);
}

// ---- The custom strain point --------------------------------------------------------------------

void TRes2Frame::ReadStrainFields() {
  // A field whose contents it refuses keeps its strain and shows it again.
  if (ui->EpsTopFld->IsValid())
    EpsTop = ui->EpsTopFld->AsFloat();
  else
    ui->EpsTopFld->SetAsFloat(EpsTop);
  if (ui->EpsBotFld->IsValid())
    EpsBot = ui->EpsBotFld->AsFloat();
  else
    ui->EpsBotFld->SetAsFloat(EpsBot);
}

void TRes2Frame::ShowStrainFields() {
  ui->EpsTopFld->SetAsFloat(EpsTop);
  ui->EpsBotFld->SetAsFloat(EpsBot);
}

void TRes2Frame::ClearUserPoint() {
  ui->NukFld->clear();
  ui->MuXkFld->clear();
  DrawUserPoint = false;
  ui->CapasityBox->Invalidate();
}

void TRes2Frame::CalcBtn1Click(QObject* Sender) {
  (void)Sender;
  const TDesignModel& m = DesignModel;
  // The previous point's forces cleared while the new one is worked out.
  ui->NukFld->setText(QStringLiteral("- "));
  ui->MuXkFld->setText(QStringLiteral("- "));
  ui->CustomCapPointPnl->repaint();
  ReadStrainFields();
  // The compressed edge of the face first, on the section of the page's level: the section
  // object holds whatever the last calculation loaded into it (the lower level after a run of
  // the whole wall).
  const int32_t level = m.SectionPageLevel, face = m.SectionPageFace;
  if (face == 1 || face == 2) LoadKapJaykFromModel(1, level, m.TubeClass[level]);
  if (face == 1)
    CalcForcesAtEdgeStrains(FPileId, level, face, EpsTop, EpsBot, UserNuK, UserMuXk);
  else if (face == 2)
    CalcForcesAtEdgeStrains(FPileId, level, face, EpsBot, EpsTop, UserNuK, UserMuXk);
  ui->NukFld->setText(QString::fromStdString(FloatToFixedText(1, 2, UserNuK)));
  ui->MuXkFld->setText(QString::fromStdString(FloatToFixedText(1, 2, UserMuXk)));
  DrawUserPoint = true;
  ui->CapasityBox->Invalidate();
}

void TRes2Frame::StepStrains(QObject* Sender, double Step) {
  ReadStrainFields();
  const int tag = Tag(Sender);
  if (tag == 0 || tag == 1) EpsTop += Step;
  if (tag == 0 || tag == 2) EpsBot += Step;
  ShowStrainFields();
  DrawUserPoint = false;
  ui->CapasityBox->Invalidate();
}

void TRes2Frame::RzTSpinBtnDownLeftClick(QObject* Sender) {
  StepStrains(Sender, -kStrainStep);
}

void TRes2Frame::RzTSpinBtnUpRightClick(QObject* Sender) {
  StepStrains(Sender, kStrainStep);
}

// ---- The Excel file -----------------------------------------------------------------------------

TXlsWorkbook TRes2Frame::ExcelWorkbook() const {
  const TColumnGrid& grid = *ui->ExcelGrid;
  TXlsWorkbook book;
  for (int row = 0; row < grid.RowCount(); ++row)
    for (int col = 0; col < grid.ColCount(); ++col) {
      const int span = grid.MergedSpan(col, row);
      if (span > 1) book.Merge(row, col, row, col + span - 1);
      // The row numbers as the table on the screen shows them.
      const std::string text = col == 0 && row >= kHeaderRows ? RowLabel(row) : grid.Cell(col, row);
      if (text.empty()) continue;
      bool isFloat = false;
      std::string floatFormat, format;
      ExcelGridGetFloatFormat(ui->ExcelGrid, col, row, isFloat, floatFormat);
      GridExcelIOCellFormat(ui->ExcelGrid, col, row, format);
      double value = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      if (isFloat && error == std::errc() && end == text.data() + text.size())
        book.SetNumber(row, col, value, format);
      else
        book.SetText(row, col, text);
    }
  return book;
}

void TRes2Frame::SaveExcelFile() {
  const TDesignModel& m = DesignModel;
  // The name proposed: the design's own with the workbook extension, else a new one.
  const std::string proposed =
      m.CurrentFileName == "-" ? "Noname.xls" : ChangeFileExt(m.CurrentFileName, ".xls");
  // The save dialog asks before it replaces a file.
  TFileDialogRequest request;
  request.Kind = TFileDialogKind::Save;
  request.Parent = this;
  request.Title = UIText(kSaveTableTitleText);
  request.Filter = FormatMessageText(UIText(kSaveTableFilterText), {"xls"});
  request.DefaultExt = "xls";
  // In the design's folder; for a design without a file, where the design's own dialogs start.
  request.InitialDir = DesignFolder();
  request.FileName = ExtractFileName(proposed);
  const TFileDialogResult chosen = ExecuteFileDialog(request);
  if (!chosen.Accepted) return;
  try {
    ExcelWorkbook().SaveToFile(chosen.FileName);
  } catch (const EInOutError& e) {
    ShowAppMessage(WriteFailedText(chosen.FileName, e.what()), mtError, Btn(mbOK), 0);
    return;
  }
  ShowAppMessage(UIText(kTableSavedText) + "\r" + chosen.FileName, mtInformation, Btn(mbOK), 0);
}

}  // namespace korvalinjari

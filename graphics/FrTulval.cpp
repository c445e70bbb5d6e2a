#include "FrTulval.h"

#include <QCheckBox>
#include <QLabel>
#include <algorithm>
#include <exception>

#include "CoordIma.h"
#include "ErrorUni.h"
#include "Hints.h"
#include "KaytMuutUi.h"
#include "Logger.h"
#include "ProductListsUi.h"
#include "ReportRules.h"
#include "UPrint.h"
#include "VivuzCalc.h"
#include "VivuzMuut.h"
#include "ui_FrPrintFrame.h"
#include "ui_FrTulval.h"

namespace korvalinjari {

namespace {

// The report's document and the nominal line it lays its millimetre columns out on: 1976
// pixels at 300 pixels per inch.
constexpr const char* kReportDocName = "Korvalinjari data";
constexpr uint16_t kNominalLine = 1976;
constexpr uint16_t kNominalPixelsPerInch = 300;
// Rules and frame of the report's pages, device pixels.
constexpr int32_t kReportRuleWidth = 3;
constexpr int32_t kReportFrameWidth = 3;
// The page header.
constexpr const char* kCompanyName = "Tavo Zuzera Oy";
constexpr std::size_t kTitleLength = 255;
constexpr int32_t kHeaderFontSize = 10;
// The header's first line starts 2 mm from the top of the page, or, under a larger top margin,
// 3 mm above the margin, so that it stays inside the page frame (1 mm above the margin); the
// logo stands 5 mm lower than the header's start.
constexpr int32_t kHeaderTopMm = 2;
constexpr int32_t kHeaderAboveMarginMm = 3;
constexpr int32_t kLogoBelowHeaderMm = 5;
constexpr int32_t kLogoHeightMm = 8;
constexpr int32_t kLogoAlign = 8;  // the logo's bottom left corner at the point
// The word before the program's version ("Versio", "Ver").
constexpr int32_t kVersionText = 17;
constexpr int32_t kWatermarkAngle = 45;
constexpr int32_t kWatermarkFontSize = 36;

// The interface texts of the section choices: caption, hint (-1 an empty hint).
struct TChoiceText {
  QCheckBox* Box;
  int32_t Caption;
  int32_t Hint;
};

// Clears the page-header routine (which refers to the frame) and the drawing surface's page
// when the report ends, on every path.
class TReportScope {
 public:
  explicit TReportScope(TCoordImage& surface) : FSurface(surface) {}
  ~TReportScope() {
    MyPrinter.SetPrintHeaderProc(nullptr);
    FSurface.SetCanvas(nullptr);
  }
  TReportScope(const TReportScope&) = delete;
  TReportScope& operator=(const TReportScope&) = delete;

 private:
  TCoordImage& FSurface;
};

}  // namespace

TTulValFrame::TTulValFrame(QWidget* parent)
    : TBaseTulValFrame(parent), tui(std::make_unique<Ui::TTulValFrame>()) {
  auto* panel = new QWidget(ui->MainPanel);
  tui->setupUi(panel);
  ui->MainPanelLayout->addWidget(panel);
  PrintSelLbl = tui->PrintSelLbl;
  SectionChkBox = tui->SectionChkBox;
  CalcValuesChkBox = tui->CalcValuesChkBox;
  MNCurveChkBox = tui->MNCurveChkBox;
  MVCurveChkBox = tui->MVCurveChkBox;
  NVCurveChkBox = tui->NVCurveChkBox;
  MNVCurveChkBox = tui->MNVCurveChkBox;
  MNVValuesLbl = tui->MNVValuesLbl;
  MNVValues = tui->MNVValues;
  QFont caption = PrintSelLbl->font();
  caption.setFamily(QStringLiteral("Tahoma"));
  caption.setPixelSize(16);
  PrintSelLbl->setFont(caption);
  SetControlHint(SectionChkBox, "Tulostetaan poikkileikkaus|Tulostetaan paaluseinän poikkileikkauskuva");
  SetControlHint(CalcValuesChkBox,
                 "Tulostetaan laskennan välituloksia|Tulostetaan laskennan välituloksia");
  // A choice changed: printing needs at least one.
  for (QCheckBox* box : {SectionChkBox, CalcValuesChkBox, MNCurveChkBox, MVCurveChkBox,
                         NVCurveChkBox, MNVCurveChkBox})
    connect(box, &QCheckBox::toggled, this, [this] { CheckButtons(); });
  // The keyboard goes through the page as it reads, from the top: the printer, the page
  // settings, the sections, the numbering, then print and preview.
  QWidget* previous = nullptr;
  for (QWidget* next : std::initializer_list<QWidget*>{
           ui->PrinterCboBox, ui->PrinterSettingsBtn, ui->MarginsBtn, ui->PrinterFontBtn,
           SectionChkBox, CalcValuesChkBox, MNCurveChkBox, MVCurveChkBox, NVCurveChkBox,
           MNVCurveChkBox, ui->SivuNoChkBox, ui->SivuNoFld, ui->TulostaBtn, ui->PrintPrevBtn}) {
    if (previous != nullptr) setTabOrder(previous, next);
    previous = next;
  }

  // The drawing surface of the report's pictures: it draws on the printer's page.
  FPrnIkku = std::make_unique<TCoordImage>(nullptr);
  TCoordImage& s = *FPrnIkku;
  s.OnGetXLabel = nullptr;
  s.OnGetYLabel = nullptr;
  s.SetScaleType(stSameXY);
  s.SetAxisOn(false);
  s.SetCenterImage(ctNoCenter);
  s.OnDrawYGaugeEvent = [this](QObject*) { DrawYGaugeEvent(); };
  s.OnGetXLabel = [this](QObject*, double divisor, std::string& label) {
    GetAxisLabel(false, divisor, label);
  };
  s.OnGetYLabel = [this](QObject*, double divisor, std::string& label) {
    GetAxisLabel(true, divisor, label);
  };
}

TTulValFrame::~TTulValFrame() = default;

const std::string& TTulValFrame::P(int32_t Number) {
  static const std::string none;
  if (!PrintStrings) return none;
  if (Number < 0 || static_cast<std::size_t>(Number) >= PrintStrings->size()) RaiseRangeError();
  return (*PrintStrings)[static_cast<std::size_t>(Number)];
}

// ---- Options and texts ------------------------------------------------------------------------

void TTulValFrame::TarkistaTulostusOptiot() {
  // The shear-reduced curves of the M-N-V graph belong to the results and the design loads of
  // the design, whichever pages were shown before: they are built here for them, as the print
  // builds them; a level whose loads leave its curves shows no design point, and the report
  // names every level whose loads are not carried.
  FLoadVerdicts = CheckDesignLoads();
  const TPrintOptionStates states = PrintOptionStates();
  const std::pair<QCheckBox*, bool> boxes[] = {
      {MVCurveChkBox, states.MVCurve}, {NVCurveChkBox, states.NVCurve},
      {MNVCurveChkBox, states.MNVCurve}};
  for (const auto& [box, enabled] : boxes) {
    if (!enabled) box->setChecked(false);
    box->setEnabled(enabled);
  }
  if (states.ShowVEd) {
    const TDesignModel& m = DesignModel;
    MNVValues->setText(QString::fromStdString(FloatToStr(m.LevelLoads[1].V) + " / " +
                                              FloatToStr(m.LevelLoads[2].V) + " kN/m"));
    MNVValuesLbl->show();
  } else {
    MNVValues->clear();
    MNVValuesLbl->hide();
  }
  CheckButtons();
}

int TTulValFrame::VaihdaKieli() {
  const int result = TBaseTulValFrame::VaihdaKieli();
  if (result <= 0) return result;
  PrintSelLbl->setText(QString::fromStdString(UIText(500)));
  const TChoiceText choices[] = {{SectionChkBox, 501, 502}, {CalcValuesChkBox, 503, 504},
                                 {MNCurveChkBox, 510, -1},  {MVCurveChkBox, 511, -1},
                                 {NVCurveChkBox, 512, -1},  {MNVCurveChkBox, 513, -1}};
  for (const TChoiceText& c : choices) {
    c.Box->setText(QString::fromStdString(UIText(c.Caption)));
    SetControlHint(c.Box, c.Hint < 0 ? std::string() : UIText(c.Hint));
  }
  // The piles keep their names: a custom size is named so on the pile page, in the design and
  // in its file, never by the report's language.
  return result;
}

// ---- The run ----------------------------------------------------------------------------------

void TTulValFrame::SuoritaTulostus() {
  TDesignModel& m = DesignModel;
  try {
    if (!m.ResultsCurrent && FCalculationFrame != nullptr)
      FCalculationFrame->StartAccurateCalculation();
  } catch (const std::exception& e) {
    LogExceptionLines("FTV:SUT poikkeus ", e, " Sisempi poikkeus ", " Triggeröijä ");
    ReportPrintFailure(e.what());
    return;
  }
  if (!m.ResultsCurrent) {
    // Nothing is printed from results that do not belong to the design.
    SetLastRunSucceeded(false);
    ShowAppMessage(UIText(ResultsNotCurrentText), mtWarning, Btn(mbOK), 0);
    return;
  }
  // The curves and verdicts of these results.
  TarkistaTulostusOptiot();
  TBaseTulValFrame::SuoritaTulostus();
}

int TTulValFrame::TulostaTiedot() {
  const TDesignModel& m = DesignModel;
  FPileId = PileIdForWallType(m.WallType, FPileId);
  TReportScope reportScope(*FPrnIkku);
  MyPrinter.SetPrintHeaderProc([this](int32_t pageNo) { PrintPageHeader(pageNo); });
  MyPrinter.SetShowAbortDlg(false);
  MyPrinter.SetLineHeaderWidth(kReportRuleWidth);
  MyPrinter.SetPageFrameOn(true);
  MyPrinter.SetFrameWidth(kReportFrameWidth);
  MyPrinter.SetDocName(kReportDocName);
  TPrintDocumentScope documentScope(MyPrinter);
  if (!MyPrinter.PrnBeginDoc(kNominalLine, kNominalPixelsPerInch)) return 1;

  OldFontSize = MyPrinter.Canvas().Font.Size();
  MyPrinter.Canvas().SetTextAlign(TA_LEFT | TA_TOP);
  PrintGeneralData();
  if (SectionChkBox->isChecked()) PrintSectionPicture();
  PrintResults();
  if (CalcValuesChkBox->isChecked()) PrintIntermediateValues();
  if (MNCurveChkBox->isChecked()) PrintNMGraph();
  if (MVCurveChkBox->isChecked()) PrintMVGraph();
  if (NVCurveChkBox->isChecked()) PrintNVGraph();
  if (MNVCurveChkBox->isChecked()) PrintMNVGraph();
  MyPrinter.Canvas().SetTextAlign(TA_LEFT | TA_TOP);
  MyPrinter.SetFontStyle(0);
  return MyPrinter.PrnEndDoc() ? 0 : 1;
}

// ---- The page header --------------------------------------------------------------------------

void TTulValFrame::PrintPageHeader(int32_t PageNo) {
  TMyPrinter& p = MyPrinter;
  const int32_t fontSize = p.FontSize();
  p.SetFontStyle(fsBold);
  p.SetFontSize(kHeaderFontSize);
  p.SetLineHeight(-1);

  // The maker's logo at the left margin, standing on the second line.
  const int32_t top = std::max<int32_t>(kHeaderTopMm, p.TopMargin() - kHeaderAboveMarginMm);
  if (LogoBitmaps[2] && LogoBitmaps[1]) {
    const int32_t y =
        p.Pix_MmY(2.0 * p.LineHeight() - LogoBitmaps[1]->height()) + top + kLogoBelowHeaderMm;
    p.PrnBitMap(LogoBitmaps[2]->DrawnImage(), kLogoAlign, p.LeftMargin(), y, kLogoHeightMm);
  }

  // The program's title centred, its version and the page at the right end; a title that would
  // come nearer the version than two blanks moves left, as far as the line's start.
  p.SetCurrentHeight(p.Mm_PixY(top));
  p.SetPrnHorizontalAlign(PrnAlignLeft);
  const std::string title = LeftChars(P(1), kTitleLength);
  const std::string version = "(" + P(kVersionText) + " " + ProgramVersion + ")";
  p.NewLine();
  const int32_t titleWidth = p.Canvas().TextWidth(title);
  p.SetFontStyle(0);
  const int32_t versionStart =
      p.LineWidth() - p.Canvas().TextWidth(version) - p.Canvas().TextWidth("  ");
  p.SetFontStyle(fsBold);
  const int32_t titleStart = std::min((p.LineWidth() - titleWidth) / 2, versionStart - titleWidth);
  p.PrnPixTxt(title, std::max(0, titleStart));
  p.SetFontStyle(0);
  p.SetPrnHorizontalAlign(PrnAlignRight);
  p.PrnPixTxt(version, p.LineWidth());
  p.NewLine();
  p.PrnPixTxt(p.StrPage() + " " + std::to_string(PageNo), p.LineWidth());

  // The date and the time of printing at the right, the company at the left; the words stand
  // 5 mm before the wider of the two values, whatever the locale writes the longer.
  p.SetPrnHorizontalAlign(PrnAlignLeft);
  const TDateTime now = FPrintTime ? *FPrintTime : Now();
  const QLocale locale = ReportLocale(PrinterLanq);
  const std::string date = DateToStr(now, locale);
  const std::string time = TimeToStr(now, locale);
  const int32_t x2 = p.LineWidth() -
                     std::max(p.Canvas().TextWidth(date), p.Canvas().TextWidth(time)) -
                     p.Mm_PixX(5);
  p.NewLine();
  p.SetPrnHorizontalAlign(PrnAlignRight);
  p.PrnPixTxt(p.StrPvm(), x2);
  p.PrnPixTxt(date, p.LineWidth());
  p.NewLine();
  p.SetPrnHorizontalAlign(PrnAlignLeft);
  p.PrnPixTxt(kCompanyName, 0);
  p.SetPrnHorizontalAlign(PrnAlignRight);
  p.PrnPixTxt(p.StrKlo(), x2);
  p.PrnPixTxt(time, p.LineWidth());

  // The rule under the header.
  {
    const int32_t penWidth = p.Canvas().Pen.Width;
    p.Canvas().Pen.Width = p.LineHeaderWidth();
    p.PrnLine(0);
    p.Canvas().Pen.Width = penWidth;
  }

  // The report's lines in its own font: their pitch follows the font's size.
  p.SetFontSize(fontSize);
  p.SetLineHeight(-1);

  // The watermark of the piles the design holds for, across the page at three sevenths of its
  // height.
  p.SetFontStyle(fsItalic);
  const int32_t pageMm = p.Pix_MmY(p.PageHeight());
  const int32_t y = (pageMm - p.TopMargin() - p.BottomMargin()) * 3 / 7 + p.TopMargin();
  p.PrnWaterMark(P(5), P(6), y, kWatermarkAngle, kWatermarkFontSize, RgbColor(250, 215, 220));

  p.SetFontStyle(0);
  p.SetPrnHorizontalAlign(PrnAlignLeft);
  p.Canvas().SetBkMode(TRANSPARENT);
}

}  // namespace korvalinjari

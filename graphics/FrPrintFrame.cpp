/*
 * Turns a click on print or preview into a run of the report and keeps the printer choice, page
 * setup, font, margins and page numbering that the run uses. Both buttons go through
 * RunFromButton, which disables them, settles the output and the first page number, and calls
 * SuoritaTulostus directly or through SuoritaEsikatselu. The preview run is the same report with a
 * store attached to MyPrinter, so a derived report need not know which of the two it serves.
 * FLastRunSucceeded carries the outcome back, and the preview window opens only when it is true.
 * MyPrinter, Printer() and DesignModel are shared program state, so settings made here outlive the
 * frame's handlers.
 */
#include "FrPrintFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <exception>

#include "ErrorUni.h"
#include "ErrorUniUi.h"
#include "FileDialogs.h"
#include "FontDialog.h"
#include "FrAbortTexts.h"
#include "FrPrintFrameTexts.h"
#include "Hints.h"
#include "IniFile.h"
#include "KnownFolders.h"
#include "Logger.h"
#include "Margins.h"
#include "MarginsTexts.h"
#include "NormConsUi.h"
#include "PrintPre.h"
#include "PrintPreTexts.h"
#include "Printer.h"
#include "UPrint.h"
#include "VivuzMuut.h"
#include "ui_FrPrintFrame.h"

namespace korvalinjari {

namespace {

// The message of a failed print until the frame has its texts.
constexpr const char* kDefaultPrintErrorMsg = "Virhe tulostuksessa!\rTulostus keskeytetään...";
// The page numbers the start field takes.
constexpr int32_t kFirstPageMin = 1;
constexpr int32_t kFirstPageMax = 32767;
// The pictures of the printer list: a printer on the network, a printer of this machine.
constexpr int kNetworkPrinterImage = 0;
constexpr int kLocalPrinterImage = 1;
// One frame of the language flag.
constexpr int kFlagWidth = 45;
constexpr int kFlagHeight = 30;

// The rfind with position 0 tests only the start of the name: a share such as \\server\laser gets
// the network picture, while "Laser" and the PDF entry get the local one.
int PrinterImageIndex(const std::string& name) {
  return name.rfind("\\\\", 0) == 0 ? kNetworkPrinterImage : kLocalPrinterImage;
}

QIcon PrinterImage(const QStyle* style, int index) {
  return style->standardIcon(index == kNetworkPrinterImage ? QStyle::SP_DriveNetIcon
                                                           : QStyle::SP_ComputerIcon);
}

// The size is fixed in pixels, so the captions do not follow the interface font size that
// FrameShow applies to the frame.
QFont CaptionFont(const QFont& base) {
  QFont font = base;
  font.setFamily(QStringLiteral("Tahoma"));
  font.setPixelSize(16);
  return font;
}

// The bounds of a widget as a rectangle (left, top, right, bottom).
TRect BoundsOf(const QWidget& w) {
  // geometry() leaves out the window's frame, as setGeometry does, so bounds saved from a window
  // put it back in the same place. The right edge is left plus width: 100 and 800 give 900, where
  // QRect::right() would give 899.
  const QRect g = w.geometry();
  return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

// Puts the buttons back on every path out of a run.
class TButtonsBack {
 public:
  explicit TButtonsBack(TBaseTulValFrame& frame) : FFrame(frame) { FFrame.AktivoiNappaimet(false); }
  ~TButtonsBack() {
    // The order matters: this enables both buttons whatever is chosen, and CheckButtons then
    // disables again those that the section choices do not allow.
    FFrame.AktivoiNappaimet(true);
    FFrame.CheckButtons();
  }
  // A copy would run the destructor a second time and enable the buttons while the run is still
  // going.
  TButtonsBack(const TButtonsBack&) = delete;
  TButtonsBack& operator=(const TButtonsBack&) = delete;

 private:
  TBaseTulValFrame& FFrame;
};

// Takes the preview store out of the report printer on every path out of a preview run.
class TPreviewerBack {
 public:
  TPreviewerBack() = default;
  ~TPreviewerBack() {
    // Preview mode goes off before the store is taken away, so the printer is not left in preview
    // mode without a store.
    MyPrinter.SetPrintPreview(false);
    MyPrinter.SetPrintPreviewer(nullptr);
  }
  TPreviewerBack(const TPreviewerBack&) = delete;
  TPreviewerBack& operator=(const TPreviewerBack&) = delete;
};

}  // namespace

TBaseTulValFrame::TBaseTulValFrame(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TBaseTulValFrame>()) {
  // Creates the widgets that the rest of the constructor uses, so it has to come first.
  ui->setupUi(this);
  ui->PrinterLbl->setFont(CaptionFont(font()));
  ui->PageSettingsLbl->setFont(CaptionFont(font()));
  ui->SivuNoFld->SetDataType(TPictureFieldType::Integer);
  ui->SivuNoFld->SetPictureMask("######");
  ui->SivuNoFld->SetRangeLo(std::to_string(kFirstPageMin));
  ui->SivuNoFld->SetRangeHi(std::to_string(kFirstPageMax));
  ui->FlagAnimated->SetFrameCount(LanguageFlagFrames);
  ui->FlagAnimated->SetBitMap(LanguageFlagStrip(kFlagWidth, kFlagHeight));

  // Selecting an entry in code does not emit activated, the signal connected below, so filling the
  // list never runs PrinterCboBoxChange; FillPrinterList tells Printer() itself when it falls back
  // to PDF.
  FillPrinterList();
  // An empty rectangle means that no place is known yet; SuoritaEsikatselu then centres the
  // window.
  FPreviewBoundsRect = {};
  FTexts.FFormLanq = LanqFinnish;
  Fhc_PrinterFont = Fhc_Marginaalit = 0;
  FPrintErrorMsg = kDefaultPrintErrorMsg;
  FPrintingEnabled = true;

  connect(ui->PrinterCboBox, &QComboBox::activated, this, [this] { PrinterCboBoxChange(); });
  connect(ui->PrinterSettingsBtn, &QPushButton::clicked, this, [this] { PrinterSettingsBtnClick(); });
  connect(ui->PrinterFontBtn, &QPushButton::clicked, this, [this] { PrinterFontBtnClick(); });
  connect(ui->MarginsBtn, &QPushButton::clicked, this, [this] { MarginsBtnClick(); });
  connect(ui->SivuNoChkBox, &QCheckBox::clicked, this, [this] { SivuNoChkBoxClick(); });
  connect(ui->TulostaBtn, &QPushButton::clicked, this, [this] { TulostaBtnClick(); });
  connect(ui->PrintPrevBtn, &QPushButton::clicked, this, [this] { PrintPrevBtnClick(); });
  connect(ui->FlagAnimated, &TAnimatedBase::Click, this,
          [this](QObject*) { emit FlagClicked(ui->FlagAnimated); });
}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
TBaseTulValFrame::~TBaseTulValFrame() = default;

void TBaseTulValFrame::FillPrinterList() {
  QComboBox* box = ui->PrinterCboBox;
  box->clear();
  const std::vector<std::string> printers = TPrinter::SystemPrinters();
  for (const std::string& name : printers)
    box->addItem(PrinterImage(style(), PrinterImageIndex(name)), QString::fromStdString(name));
  // The PDF entry must stay last: PdfChosen recognises it by its position, not by its text.
  box->addItem(PrinterImage(style(), PrinterImageIndex(PdfPrinterEntry)),
               QString::fromLatin1(PdfPrinterEntry));
  // The printer in use: the chosen system printer (the default one while none is chosen), or
  // the PDF entry when the program prints into a file or the machine has no printer.
  int index = -1;
  if (Printer().Device() == TPrinterDevice::System && !printers.empty()) {
    index = Printer().PrinterIndex();
    // A negative index stands for the default printer. It is looked up by name, and findText gives
    // -1 when the list does not hold it, which leads to the first entry.
    if (index < 0)
      index = box->findText(QPrinterInfo::defaultPrinterName(), Qt::MatchExactly);
    if (index < 0) index = 0;
  }
  if (index < 0) {
    index = box->count() - 1;
    // The empty file name only switches the device to PDF; ChoosePdfFile supplies the real name
    // when something is printed.
    if (Printer().Device() == TPrinterDevice::System) Printer().SelectPdf(std::string());
  }
  box->setCurrentIndex(index);
  ui->PrinterSettingsBtn->setEnabled(!PdfChosen());
}

bool TBaseTulValFrame::PdfChosen() const {
  // Compares positions: with two system printers the count is 3 and index 2 is the PDF entry.
  return ui->PrinterCboBox->currentIndex() == ui->PrinterCboBox->count() - 1;
}

// ---- Texts and the INI file -------------------------------------------------------------------

void TBaseTulValFrame::SetFormStrings(int32_t AStrBegin, const TTextList* AStrings) {
  FTexts.SetFormStrings(AStrBegin, AStrings);
}

void TBaseTulValFrame::ReadIniFile(const TIniFile& IniFile, const std::string& FIniSection) {
  // The current bounds serve as the default, so a missing key does not reset them to an empty
  // rectangle.
  const std::string text =
      IniFile.ReadString(FIniSection, PreviewBoundsKey, RectToText(FPreviewBoundsRect, true));
  FPreviewBoundsRect = TextToRect(std::string_view(text).substr(0, PreviewBoundsKeyLength));
}

bool TBaseTulValFrame::WriteIniFile(TIniFile& IniFile, const std::string& FIniSection) const {
  return IniFile.WriteString(FIniSection, PreviewBoundsKey, RectToText(FPreviewBoundsRect, true));
}

int TBaseTulValFrame::VaihdaKieli() {
  // The offsets in the callback count from the start of the frame's text block, so their order
  // must match the block. The result is passed on because an override translates its own widgets
  // only when it is above 0.
  return FTexts.ChangeLanguage([this](const TFormTexts& t) {
    const auto text = [&t](int32_t offset) { return QString::fromStdString(t.Text(offset)); };
    setWindowTitle(text(0));
    ui->PrinterLbl->setText(text(1));
    SetControlHint(ui->PrinterCboBox, t.Text(2));
    ui->PrinterSettingsBtn->setText(text(3));
    SetControlHint(ui->PrinterSettingsBtn, t.Text(4));
    ui->PageSettingsLbl->setText(text(5));
    ui->MarginsBtn->setText(text(6));
    SetControlHint(ui->MarginsBtn, t.Text(7));
    ui->PrinterFontBtn->setText(text(8));
    SetControlHint(ui->PrinterFontBtn, t.Text(9));
    ui->SivuNoChkBox->setText(text(10));
    ui->SivuNoLbl->setText(text(11));
    SetControlHint(ui->SivuNoFld, t.Text(12));
    ui->LanqLbl->setText(text(13));
    ui->TulostaBtn->setText(text(14));
    SetControlHint(ui->TulostaBtn, t.Text(15));
    ui->PrintPrevBtn->setText(text(16));
    SetControlHint(ui->PrintPrevBtn, t.Text(17));
    // The last text of the block replaces the built-in Finnish message.
    FPrintErrorMsg = t.Text(PrintFrameTextCount - 1);
  });
}

void TBaseTulValFrame::FrameShow(QObject* Sender) {
  (void)Sender;
  // A size outside 6 to 24 points leaves the frame's font as it is.
  if (InterfaceFontSize >= 6 && InterfaceFontSize <= 24) {
    QFont f = font();
    f.setPointSize(InterfaceFontSize);
    setFont(f);
  }
  VaihdaKieli();
  const int32_t flag = LanguageFlagFrame(PrinterLanq);
  // A negative frame number means there is no picture for the language; the flag then stays as it
  // was.
  if (flag >= 0) ui->FlagAnimated->SetFrame(flag);
  ui->SivuNoChkBox->setChecked(MyPrinter.ContinousNumbering());
  // setChecked does not emit clicked, so the handler is called by hand to bring the start field in
  // line with the check box.
  SivuNoChkBoxClick();
  CheckButtons();
}

// ---- Buttons ----------------------------------------------------------------------------------

void TBaseTulValFrame::AktivoiNappaimet(bool Aktivoi) {
  ui->TulostaBtn->setEnabled(Aktivoi);
  ui->PrintPrevBtn->setEnabled(Aktivoi);
}

bool TBaseTulValFrame::CanPrint() const {
  // The search goes through all levels of children, so it finds boxes that a derived frame places
  // on a panel of its own. A box without the Tag property gives 0 and does not count.
  const QList<QCheckBox*> boxes = findChildren<QCheckBox*>();
  return std::any_of(boxes.begin(), boxes.end(), [](const QCheckBox* box) {
    return box->property("Tag").toInt() == 1 && box->isChecked();
  });
}

void TBaseTulValFrame::CheckButtons() {
  // Preview needs only a section choice; FPrintingEnabled holds back the print button alone.
  const bool can = CanPrint();
  ui->PrintPrevBtn->setEnabled(can);
  // The list always holds the PDF entry, so a machine without printers prints into a file.
  ui->TulostaBtn->setEnabled(can && ui->PrinterCboBox->count() > 0 && FPrintingEnabled);
}

void TBaseTulValFrame::TutkiCheckBoxSuojaus(QCheckBox* CheckBox) {
  // CanPrint looks at the checked state and not at the enabled one, so a disabled box left checked
  // would still allow printing.
  if (CheckBox != nullptr && !CheckBox->isEnabled()) CheckBox->setChecked(false);
}

// ---- The run ----------------------------------------------------------------------------------

void TBaseTulValFrame::AlustaTulostus(const std::string& AppName, const std::string& YlaTun1,
                                      const std::string& YlaTun3, const std::string& YlaTun4) {
  (void)AppName;
  MyPrinter.SetShowAbortDlg(true);
  MyPrinter.SetLineHeaderWidth(3);
  MyPrinter.SetHeaders(YlaTun1, YlaTun3, std::string(), 6, 6);
  MyPrinter.SetHeaderNo(YlaTun4, 4, 6);
  MyPrinter.SetLineHeaderOn(true);
  MyPrinter.SetDocName(MyPrinter.FileName().empty()
                           ? MyPrinter.AppName()
                           : MyPrinter.AppName() + ": " + MyPrinter.FileName());
}

void TBaseTulValFrame::LopetaTulostus() {
  MyPrinter.PrnEndDoc();
}

int TBaseTulValFrame::TulostaTiedot() {
  return 0;
}

void TBaseTulValFrame::ReportPrintFailure(const std::string& Reason, bool Quiet) {
  // Set before the quiet return, so that a run aborted by the user also counts as failed and opens
  // no preview.
  FLastRunSucceeded = false;
  if (Quiet) return;
  ShowAppMessage(Reason.empty() ? FPrintErrorMsg : FPrintErrorMsg + "\r\r" + Reason, mtError,
                 Btn(mbOK), 0);
}

void TBaseTulValFrame::SuoritaTulostus() {
  // Cleared first: only reaching the end of the method sets it to true.
  FLastRunSucceeded = false;
  int result = 0;
  try {
    result = TulostaTiedot();
  } catch (const std::exception& e) {
    // A report that raises leaves no document open, on paper or in the preview.
    MyPrinter.PrnAbortDoc();
    LogExceptionLines("FPF:SUT poikkeus ", e, " Sisempi poikkeus ", " Triggeröijä ");
    ReportPrintFailure(e.what());
    return;
  }
  if (result != 0) {
    MyPrinter.PrnAbortDoc();
    // An abort by the user needs no message; a printer that gave a reason has it shown.
    const bool aborted = MyPrinter.Aborted() && MyPrinter.PrintError().empty();
    // Quiet only when the user aborted and the printer gave no reason; an abort with a reason is
    // still reported.
    ReportPrintFailure(MyPrinter.PrintError(), aborted);
    return;
  }
  FLastRunSucceeded = true;
}

void TBaseTulValFrame::SuoritaEsikatselu() {
  // Declared outside the block below so that it outlives TPreviewerBack: the printer lets go of
  // the store before it is freed, on the early return and on exceptions too. The window comes from
  // the store, so it must not be used after the store is gone.
  auto store = std::make_unique<TPrintOut>();
  TPrintPrevForm* window = store->Print_Preview();
  {
    TPreviewerBack previewerBack;
    MyPrinter.SetPrintPreviewer(store.get());
    // The preview prints where the print button does, asking for the PDF file as it does.
    window->SetPrintingEnabled(FPrintingEnabled);
    window->OnChooseOutput = [this](QWidget* Parent) { return ChooseOutput(Parent); };
    if (UIStrings) {
      window->SetFormStrings(PreviewTextsStart, UIStrings.get());
      store->SetAbortStrings(AbortDlgTextsStart, UIStrings.get());
    }
    // Where the window was last, or centred on the monitor of the active window; in view
    // either way.
    TRect bounds = FPreviewBoundsRect;
    // Left not smaller than right marks bounds that were never set, as the constructor leaves
    // them.
    if (bounds.Left >= bounds.Right) {
      const QWidget* active = QApplication::activeWindow();
      const QScreen* screen = active != nullptr ? active->screen() : QGuiApplication::primaryScreen();
      const QSize size = window->size();
      const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
      // On an area 1920 wide a window of 800 starts 560 from its left edge; a window wider than
      // the area starts at the edge instead of left of it.
      const int left = area.left() + std::max(0, (area.width() - size.width()) / 2);
      const int top = area.top() + std::max(0, (area.height() - size.height()) / 2);
      bounds = {left, top, left + size.width(), top + size.height()};
    }
    bounds = ClampRectToDesktop(bounds);
    window->setGeometry(bounds.Left, bounds.Top, bounds.Right - bounds.Left,
                        bounds.Bottom - bounds.Top);
    MyPrinter.SetPrintPreview(true);
    // A virtual call: an override's own checks run for the preview as well, and must leave
    // LastRunSucceeded false when they stop the run.
    SuoritaTulostus();
  }
  if (!FLastRunSucceeded) return;
  store->Preview();
  // Read after the window has closed but while the store still exists; WriteIniFile saves these
  // bounds.
  FPreviewBoundsRect = BoundsOf(*window);
}

void TBaseTulValFrame::RunFromButton(bool Preview) {
  TButtonsBack buttonsBack(*this);
  // Only printing asks for the output here; the preview asks through OnChooseOutput when the user
  // prints from its window. A cancel leaves before the page number is touched.
  if (!Preview && !ChooseOutput(window())) return;
  if (ui->SivuNoChkBox->isChecked()) {
    int32_t first = MyPrinter.PageNo();
    try {
      // The field may hold a number outside its range, so it is limited here too: 0 becomes 1 and
      // 40000 becomes 32767.
      first = std::clamp(ui->SivuNoFld->AsInteger(), kFirstPageMin, kFirstPageMax);
    } catch (const std::exception&) {
      // A start field that holds no number leaves the numbering where it is.
    }
    MyPrinter.SetPageNo(first);
  }
  if (Preview)
    SuoritaEsikatselu();
  else
    SuoritaTulostus();
  // Offers the page after the one the printer stands at: after page 12 the field shows 13.
  if (ui->SivuNoChkBox->isChecked()) ui->SivuNoFld->SetAsInteger(MyPrinter.PageNo() + 1);
}

void TBaseTulValFrame::TulostaBtnClick() {
  RunFromButton(false);
}

void TBaseTulValFrame::PrintPrevBtnClick() {
  RunFromButton(true);
}

bool TBaseTulValFrame::ChooseOutput(QWidget* Parent) {
  // With a system printer chosen the answer is true at once, and no dialog is shown.
  return !PdfChosen() || ChoosePdfFile(Parent);
}

bool TBaseTulValFrame::ChoosePdfFile(QWidget* Parent) {
  TFileDialogRequest request;
  request.Kind = TFileDialogKind::Save;
  request.Parent = Parent;
  request.Filter = "PDF (*.pdf)|*.pdf";
  request.DefaultExt = "pdf";
  if (UIStrings) request.Title = UIText(PdfDialogTitleText);
  const TDesignModel& m = DesignModel;
  // The folder of the design's last PDF while it exists, else the design's own.
  const bool pdfFolderKept =
      !FPdfFolder.empty() && FPdfDesign == m.CurrentFileName && DirectoryExists(FPdfFolder);
  // The kept folder applies only while the design's file name is the one it was recorded with, so
  // saving the design under another name also returns the dialog to the design's folder.
  request.InitialDir = pdfFolderKept ? FPdfFolder : DesignFolder();
  // The design's name with the extension of the file.
  std::string name = m.CurrentFileTitle.empty() ? std::string("Korvalinjari") : m.CurrentFileTitle;
  // Only the last extension goes: "wall.v2.dat" is proposed as "wall.v2.pdf". A dot at the very
  // start is not taken as an extension, as that would leave an empty name.
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  request.FileName = name + ".pdf";
  const TFileDialogResult result = ExecuteFileDialog(request);
  // On a cancel the printer's output and the remembered folder stay unchanged.
  if (!result.Accepted || result.FileName.empty()) return false;
  FPdfFolder = ExtractFilePath(result.FileName);
  FPdfDesign = m.CurrentFileName;
  Printer().SelectPdf(result.FileName);
  return true;
}

// ---- Printer, font and margins ----------------------------------------------------------------

void TBaseTulValFrame::PrinterCboBoxChange() {
  if (PdfChosen()) {
    Printer().SelectPdf(std::string());
  } else {
    // The list is read again and the printer found by name, since printers may have come or gone
    // after the box was filled and a position in the box could then mean another one. A name no
    // longer found gives -1, the default printer.
    const std::vector<std::string> printers = TPrinter::SystemPrinters();
    const std::string name = ui->PrinterCboBox->currentText().toStdString();
    const auto found = std::find(printers.begin(), printers.end(), name);
    Printer().SelectSystemPrinter(
        found == printers.end() ? -1 : static_cast<int32_t>(found - printers.begin()));
  }
  ui->PrinterSettingsBtn->setEnabled(!PdfChosen());
}

void TBaseTulValFrame::PrinterSettingsBtnClick() {
  // A PDF file has its fixed page; a system printer's page is set in the platform's dialog.
  if (PdfChosen()) return;
  const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
  const int32_t index = Printer().PrinterIndex();
  // This QPrinter lives only for the dialog: the orientation is put in before it opens and read
  // back after it is accepted. An index outside the list falls back to the default printer.
  QPrinter printer(index >= 0 && index < printers.size() ? printers[index]
                                                         : QPrinterInfo::defaultPrinter());
  printer.setPageOrientation(Printer().Orientation() == poLandscape ? QPageLayout::Landscape
                                                                     : QPageLayout::Portrait);
  QPageSetupDialog dialog(&printer, window());
  if (dialog.exec() != QDialog::Accepted) return;
  Printer().SetOrientation(printer.pageLayout().orientation() == QPageLayout::Landscape
                               ? poLandscape
                               : poPortrait);
}

void TBaseTulValFrame::PrinterFontBtnClick() {
  // The sizes the report is laid out for, and the message of another size typed.
  constexpr int kLeastSize = 8;
  constexpr int kLargestSize = 12;
  constexpr int32_t kSizeRefusedText = 624;
  TFontDialogRequest request;
  request.Parent = window();
  // The report's font in its own colour: a colour the user accepted stays the report's.
  request.Font = MyPrinter.Font();
  request.Font.Style = 0;
  request.MinSize = kLeastSize;
  request.MaxSize = kLargestSize;
  request.SizeRefused = [](QWidget* dialog) {
    ShowAppMessageOver(dialog,
                       FormatMessageText(UIText(kSizeRefusedText), {std::to_string(kLeastSize),
                                                                    std::to_string(kLargestSize)}),
                       "", mtWarning, Btn(mbOK), 0, 0);
  };
  request.Effects = true;
  const TFontDialogResult result = ExecuteFontDialog(request);
  if (!result.Accepted) return;
  TFont chosen = result.Font;
  // The report sets its own styles: the chosen one is not kept.
  chosen.Style = 0;
  // The font is set first, and SaveFont is then called to keep it; a cancelled dialog reaches
  // neither.
  MyPrinter.SetFont(chosen);
  MyPrinter.SaveFont();
}

void TBaseTulValFrame::MarginsBtnClick() {
  TMarginDlg dialog(this);
  dialog.SetFormStrings(MarginTextsStart, FTexts.FFormStrings);
  // The dialog starts from the margins in use, and they are replaced only after it is accepted.
  dialog.FMargRec = MyPrinter.PrnMargins();
  dialog.SetHelpContext(Fhc_Marginaalit);
  if (dialog.exec() != QDialog::Accepted) return;
  MyPrinter.SetPrnMargins(dialog.FMargRec);
  MyPrinter.SaveMargin();
}

// ---- Page numbering ---------------------------------------------------------------------------

void TBaseTulValFrame::SivuNoChkBoxClick() {
  const bool on = ui->SivuNoChkBox->isChecked();
  MyPrinter.SetContinousNumbering(on);
  ui->SivuNoFld->setEnabled(on);
  // Switching numbering on proposes the page after the printer's current one; switching it off
  // shows 1 in a disabled field, which RunFromButton then does not read.
  ui->SivuNoFld->SetAsInteger(on ? MyPrinter.PageNo() + 1 : 1);
}

}  // namespace korvalinjari

/*
 * Runs one print job at a time on a system printer, a PDF built in memory or a test device, and
 * holds back user input while a guard lives. Selecting a device only notes the choice and drops
 * the cached geometry, which ReadGeometry fills again when next asked. BeginDoc builds the job's
 * devices in FQt, Canvas hands out the current page, and EndDoc or Abort frees the devices through
 * EndJob. FPrinting gates all this: choices are ignored while it is set, page turns and endings
 * while it is not.
 */
#include "Printer.h"

#include <QApplication>
#include <QBuffer>
#include <QEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <algorithm>
#include <filesystem>

#include "AtomicFile.h"
#include "Exceptions.h"

namespace korvalinjari {

namespace {

// A canvas that measures as the device and draws nothing: the printer's canvas while no job
// runs.
class TMeasuringCanvas : public TCanvas {
 public:
  TMeasuringCanvas(int32_t pixelsPerInch, TSize pageSize, TTextMeasure measure)
      : TCanvas(pixelsPerInch), FPageSize(pageSize) {
    SetTextMeasure(measure);
  }
  TSize PageSizePixels() const override { return FPageSize; }

 protected:
  void Execute(const TCanvasOp&) override {}

 private:
  TSize FPageSize;
};

constexpr int32_t kPdfPixelsPerInch = 600;
constexpr double kA4WidthMm = 210.0, kA4HeightMm = 297.0;

// Shared by ReadGeometry and BeginDoc, so the page size a caller lays out for is the one the job
// draws on.
void SetUpPdf(QPdfWriter& pdf, TPrinterOrientation orientation) {
  pdf.setResolution(kPdfPixelsPerInch);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setPageOrientation(orientation == poLandscape ? QPageLayout::Landscape
                                                    : QPageLayout::Portrait);
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// The list is read afresh at each call. An index outside it, -1 included, gives the default
// printer: with two printers, 0 and 1 pick one and 2 falls back.
QPrinterInfo SystemPrinterInfo(int32_t index) {
  const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
  if (index >= 0 && index < printers.size()) return printers[index];
  return QPrinterInfo::defaultPrinter();
}

void SetUpSystemPrinter(QPrinter& printer, TPrinterOrientation orientation) {
  // Without full page mode, width and height are those of the printable area, which ReadGeometry
  // stores as the page size.
  printer.setFullPage(false);
  printer.setPageOrientation(orientation == poLandscape ? QPageLayout::Landscape
                                                        : QPageLayout::Portrait);
}

}  // namespace

// The Qt objects of the running job; a test job uses none. Page draws on Pdf or System, and Pdf
// writes into PdfBytes. Members are destroyed in reverse order, so each goes before the one it
// uses.
struct TPrinter::TQtDevices {
  std::unique_ptr<QPrinter> System;
  std::unique_ptr<QBuffer> PdfBytes;
  std::unique_ptr<QPdfWriter> Pdf;
  std::unique_ptr<TPrinterCanvas> Page;
};

TPrinter::TPrinter() : FQt(std::make_unique<TQtDevices>()) {
  FDevice = TPrinterDevice::System;
}

TPrinter::~TPrinter() = default;

std::vector<std::string> TPrinter::SystemPrinters() {
  std::vector<std::string> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames())
    names.push_back(name.toStdString());
  return names;
}

void TPrinter::SelectSystemPrinter(int32_t index) {
  if (FPrinting) return;
  FDevice = TPrinterDevice::System;
  // Anything below -1 becomes -1, the default printer; an index that is too large is kept and
  // resolved when the device is opened.
  FPrinterIndex = std::max(-1, index);
  FGeometryRead = false;
}

void TPrinter::SelectPdf(const std::string& fileName) {
  if (FPrinting) return;
  FDevice = TPrinterDevice::Pdf;
  FPdfFileName = fileName;
  FGeometryRead = false;
}

void TPrinter::SelectTestDevice(const TTestDeviceSpec& device) {
  if (FPrinting) return;
  FDevice = TPrinterDevice::Test;
  FTestSpec = device;
  FGeometryRead = false;
}

void TPrinter::Refresh() {
  if (FPrinting) return;
  // With index 2 and two printers left, 2 >= 2 resets the choice to the default.
  if (FDevice == TPrinterDevice::System &&
      FPrinterIndex >= static_cast<int32_t>(QPrinterInfo::availablePrinterNames().size()))
    FPrinterIndex = -1;
  FGeometryRead = false;
}

void TPrinter::SetOrientation(TPrinterOrientation orientation) {
  if (FPrinting || (orientation != poPortrait && orientation != poLandscape)) return;
  FOrientation = orientation;
  FGeometryRead = false;
}

void TPrinter::ReadGeometry() const {
  if (FGeometryRead) return;
  switch (FDevice) {
    case TPrinterDevice::Test: {
      const TTestDeviceSpec& s = FTestSpec;
      const bool turn = FOrientation == poLandscape;
      // Landscape swaps the sides of all three sizes: the default page of 4800 x 6960 pixels
      // becomes 6960 x 4800.
      const auto turned = [turn](TSize size) { return turn ? TSize{size.cy, size.cx} : size; };
      FPixelsPerInch = s.PixelsPerInch;
      FPageSize = turned(s.PageSizePixels);
      FPrintableMm = turned(s.PrintableSizeMm);
      FPhysicalSize = turned(s.PhysicalPageSize);
      FDeviceName = s.Name;
      break;
    }
    case TPrinterDevice::Pdf: {
      QBuffer none;
      QPdfWriter pdf(&none);
      SetUpPdf(pdf, FOrientation);
      FPixelsPerInch = pdf.logicalDpiY();
      FPageSize = {pdf.width(), pdf.height()};
      FPrintableMm = {pdf.widthMM(), pdf.heightMM()};
      FPhysicalSize = FPageSize;
      FDeviceName = "PDF";
      break;
    }
    case TPrinterDevice::System: {
      const QPrinterInfo info = SystemPrinterInfo(FPrinterIndex);
      QPrinter printer(info, QPrinter::HighResolution);
      SetUpSystemPrinter(printer, FOrientation);
      FPixelsPerInch = printer.logicalDpiY();
      FPageSize = {printer.width(), printer.height()};
      FPrintableMm = {printer.widthMM(), printer.heightMM()};
      const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
      FPhysicalSize = {RoundToInt(paper.width()), RoundToInt(paper.height())};
      FDeviceName = info.printerName().toStdString();
      FPort = info.location().toStdString();
      break;
    }
  }
  // A device that states no positive resolution is given 600, so callers may divide by it.
  if (FPixelsPerInch <= 0) FPixelsPerInch = kPdfPixelsPerInch;
  FGeometryRead = true;
}

int32_t TPrinter::PageWidth() const {
  ReadGeometry();
  return FPageSize.cx;
}

int32_t TPrinter::PageHeight() const {
  ReadGeometry();
  return FPageSize.cy;
}

TSize TPrinter::PrintableSizeMm() const {
  ReadGeometry();
  return FPrintableMm;
}

TSize TPrinter::PhysicalPageSize() const {
  ReadGeometry();
  return FPhysicalSize;
}

int32_t TPrinter::LogPixelsX() const {
  ReadGeometry();
  return FPixelsPerInch;
}

int32_t TPrinter::LogPixelsY() const {
  ReadGeometry();
  return FPixelsPerInch;
}

std::string TPrinter::DeviceName() const {
  ReadGeometry();
  return FDeviceName;
}

std::string TPrinter::Port() const {
  ReadGeometry();
  switch (FDevice) {
    case TPrinterDevice::Pdf:
      return FPdfFileName;
    case TPrinterDevice::System:
      return FPort;
    case TPrinterDevice::Test:
      break;
  }
  return {};
}

bool TPrinter::BeginDoc() {
  if (FPrinting) {
    FLastError = "A print job is already running";
    return false;
  }
  FAborted = false;
  FJobFailed = false;
  FLastError.clear();
  FPageNumber = 0;
  FTestPages.clear();
  // Forces a fresh reading, so the job starts with the device's geometry as it is now.
  FGeometryRead = false;
  ReadGeometry();
  // Whatever is thrown in here ends in the handler below: the message goes to FLastError, EndJob
  // frees what was already built, and FPrinting is still false, so BeginDoc can be called again.
  try {
    switch (FDevice) {
      case TPrinterDevice::Test:
        FTestPages.push_back(NewRecording());
        break;
      case TPrinterDevice::Pdf: {
        if (FPdfFileName.empty()) throw EInOutError("No file is named for the PDF");
        // Checked at the start because the file is written only in EndDoc, after all the drawing.
        // A bare name such as out.pdf resolves against the current directory.
        const std::filesystem::path folder = std::filesystem::absolute(FPdfFileName).parent_path();
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec))
          throw EInOutError("The folder " + folder.string() + " does not exist");
        FQt->PdfBytes = std::make_unique<QBuffer>();
        FQt->PdfBytes->open(QIODevice::WriteOnly);
        FQt->Pdf = std::make_unique<QPdfWriter>(FQt->PdfBytes.get());
        SetUpPdf(*FQt->Pdf, FOrientation);
        FQt->Pdf->setTitle(QString::fromStdString(FTitle));
        FQt->Pdf->setCreator(QCoreApplication::applicationName());
        FQt->Page = std::make_unique<TPrinterCanvas>(*FQt->Pdf);
        break;
      }
      case TPrinterDevice::System: {
        if (QPrinterInfo::availablePrinterNames().isEmpty())
          throw EInOutError("No printer is installed");
        FQt->System =
            std::make_unique<QPrinter>(SystemPrinterInfo(FPrinterIndex), QPrinter::HighResolution);
        SetUpSystemPrinter(*FQt->System, FOrientation);
        FQt->System->setDocName(QString::fromStdString(FTitle));
        FQt->Page = std::make_unique<TPrinterCanvas>(*FQt->System);
        break;
      }
    }
  } catch (const std::exception& e) {
    FLastError = e.what();
    EndJob();
    return false;
  }
  FPageNumber = 1;
  FPrinting = true;
  return true;
}

void TPrinter::NewPage() {
  if (!FPrinting) return;
  if (FDevice == TPrinterDevice::Test) {
    // The device's canvas goes on with its pen, brush and font, as a printer's does.
    std::unique_ptr<TRecordingCanvas> next = NewRecording();
    CopyDrawState(*FTestPages.back(), *next);
    FTestPages.push_back(std::move(next));
  } else if (!FQt->Page->NewPage() && !FJobFailed) {
    // Only the first failure is kept, and EndDoc reports it. The page number still advances
    // afterwards, so with FPageNumber at 1 the message names page 2.
    FJobFailed = true;
    FLastError = "The printer did not start page " + std::to_string(FPageNumber + 1);
  }
  FPageNumber = CheckedAdd(FPageNumber, 1);
}

bool TPrinter::EndDoc() {
  if (!FPrinting) return false;
  FPrinting = false;
  bool ok = !FJobFailed;
  if (FDevice != TPrinterDevice::Test) {
    if (!FQt->Page->EndDoc()) ok = false;
    if (!ok && FLastError.empty()) FLastError = "The printer could not complete the document";
    if (ok && FDevice == TPrinterDevice::Pdf) {
      // Page draws on the writer and so goes first. The buffer has to stay until the file is
      // written, because the view passed below points into it.
      FQt->Page.reset();
      FQt->Pdf.reset();  // writes the end of the file
      const QByteArray& bytes = FQt->PdfBytes->data();
      try {
        if (bytes.isEmpty()) throw EInOutError("The PDF came out empty");
        WriteFileAtomically(FPdfFileName,
                            std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
      } catch (const std::exception& e) {
        FLastError = e.what();
        ok = false;
      }
    }
  }
  EndJob();
  return ok;
}

void TPrinter::Abort() {
  if (!FPrinting) return;
  FAborted = true;
  FPrinting = false;
  // The print system must hear of the abort while the printer object still exists; EndJob destroys
  // it.
  if (FQt->System) FQt->System->abort();
  // The job's output goes with the devices; the test device keeps what was drawn.
  EndJob();
}

// Frees users before what they use. Resetting an empty pointer does nothing, so this also suits a
// job that BeginDoc built only in part.
void TPrinter::EndJob() {
  FQt->Page.reset();
  FQt->Pdf.reset();
  FQt->PdfBytes.reset();
  FQt->System.reset();
}

// On the test device a reference taken before NewPage still means the previous page, so ask again
// after each turn. Outside a job the measuring canvas is reused until resolution, page size or
// text measuring differs; replacing it ends the life of references handed out earlier.
TCanvas& TPrinter::Canvas() {
  if (FPrinting) {
    if (FDevice == TPrinterDevice::Test) return *FTestPages.back();
    if (FQt->Page) return *FQt->Page;
  }
  ReadGeometry();
  const TTextMeasure measure =
      FDevice == TPrinterDevice::Test ? TTextMeasure::Fixed : TTextMeasure::Fonts;
  if (!FInfoCanvas || FInfoCanvas->LogPixelsY() != FPixelsPerInch ||
      FInfoCanvas->PageSizePixels() != FPageSize || FInfoCanvas->TextMeasure() != measure)
    FInfoCanvas = std::make_unique<TMeasuringCanvas>(FPixelsPerInch, FPageSize, measure);
  return *FInfoCanvas;
}

std::unique_ptr<TRecordingCanvas> TPrinter::NewRecording() const {
  ReadGeometry();
  return std::make_unique<TRecordingCanvas>(
      FPixelsPerInch, FPageSize, false,
      FDevice == TPrinterDevice::Test ? TTextMeasure::Fixed : TTextMeasure::Fonts);
}

TPrinter& Printer() {
  static TPrinter printer;
  return printer;
}

// ---- TJobInputGuard -----------------------------------------------------------------------------

TJobInputGuard::TJobInputGuard() {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
  // Holds the windows that exist now, hidden ones too; later ones are not listed and stay usable.
  // A QPointer turns null when its window is deleted, so a new window at the same address is not
  // mistaken for a held one.
  for (QWidget* w : QApplication::topLevelWidgets())
    FHeld.emplace_back(w);
  QCoreApplication::instance()->installEventFilter(this);
}

TJobInputGuard::~TJobInputGuard() {
  if (QCoreApplication::instance() != nullptr)
    QCoreApplication::instance()->removeEventFilter(this);
}

void TJobInputGuard::Allow(QWidget* window) {
  // Matters for a dialog created before the guard, which is among the held windows. A second call
  // replaces the first.
  FAllowed = window;
}

bool TJobInputGuard::Allowed(const QWidget* widget) const {
  const QWidget* window = widget->window();
  if (FAllowed && window == FAllowed.data()) return true;
  return std::none_of(FHeld.begin(), FHeld.end(),
                      [window](const QPointer<QWidget>& held) { return held.data() == window; });
}

bool TJobInputGuard::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      // Returning true swallows the event. Objects that are not widgets pass, as no window can be
      // looked up for them here.
      if (const auto* widget = qobject_cast<const QWidget*>(watched)) return !Allowed(widget);
      return false;
    case QEvent::Shortcut: {
      // A shortcut goes to an action, not to a window: it counts for the active window.
      const QWidget* active = QApplication::activeWindow();
      // With no active window there is nothing to judge by, so the shortcut is held back.
      return active == nullptr || !Allowed(active);
    }
    case QEvent::Close:
      if (const auto* widget = qobject_cast<const QWidget*>(watched);
          widget != nullptr && widget->isWindow() && !Allowed(widget)) {
        // Swallowing alone is not enough: a close event starts out accepted, and Qt would go on to
        // close the window.
        event->ignore();
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace korvalinjari

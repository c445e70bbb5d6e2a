// The printer of the program: the one output device that reports print to, chosen among the
// system's printers, a PDF file, or a test device, and the job that runs on it. Whoever prints
// (the report printer, the print preview's print buttons) starts a job with BeginDoc, draws on
// Canvas, turns pages with NewPage and ends with EndDoc, or Abort.
//
// Geometry, in the terms the reports lay their pages out in:
//   PageWidth x PageHeight    the printable area in device pixels (the page of the drawings);
//   PrintableSizeMm           the printable area in whole millimetres, as the device states it;
//   PhysicalPageSize          the whole sheet in device pixels;
//   LogPixelsX / LogPixelsY   the resolution.
//
// Devices:
//   a system printer   through the platform's print system; its printable area is what the
//                      printer driver reports;
//   PDF                A4 pages at 600 dpi without device margins (the printable area is the
//                      sheet); the file is written only when the job ends well, in one go and
//                      under a temporary name renamed over the target, so an aborted or failed
//                      job leaves no file and an older file of that name as it was;
//   test device        a device of fixed metrics (TTestDeviceSpec) whose pages are recordings
//                      kept for the test to read, with text measured by the fixed rules of
//                      TTextMeasure, so that layouts can be checked by hand.
#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Canvas.h"

class QWidget;

namespace korvalinjari {

enum TPrinterOrientation : uint8_t { poPortrait = 0, poLandscape = 1 };

enum class TPrinterDevice : uint8_t { System, Pdf, Test };

// A test device: resolution, printable area in pixels and in millimetres, and the sheet. The
// default: 600 dpi, a printable area of 4800 x 6960 pixels stated as 200 x 290 mm (24 pixels a
// millimetre both ways), on a sheet of 5040 x 7200 pixels.
struct TTestDeviceSpec {
  int32_t PixelsPerInch = 600;
  TSize PageSizePixels{4800, 6960};
  TSize PrintableSizeMm{200, 290};
  TSize PhysicalPageSize{5040, 7200};
  std::string Name = "Test device";
};

class TPrinter {
 public:
  TPrinter();
  ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  // ---- Choosing the device (not while a job runs: such a choice is ignored) ----
  // The names of the system's printers.
  static std::vector<std::string> SystemPrinters();
  // A system printer by its index in SystemPrinters; -1 the system's default printer.
  void SelectSystemPrinter(int32_t index);
  // A PDF file of that name.
  void SelectPdf(const std::string& fileName);
  void SelectTestDevice(const TTestDeviceSpec& device = {});
  TPrinterDevice Device() const { return FDevice; }
  // The chosen system printer's index (-1: the default); -1 for the other devices.
  int32_t PrinterIndex() const { return FDevice == TPrinterDevice::System ? FPrinterIndex : -1; }
  const std::string& PdfFileName() const { return FPdfFileName; }
  // Chooses the printer again: the default printer when the index is -1, else the same index
  // (the system's list may have changed).
  void Refresh();

  // ---- The device ----
  int32_t PageWidth() const;
  int32_t PageHeight() const;
  TSize PrintableSizeMm() const;
  TSize PhysicalPageSize() const;
  int32_t LogPixelsX() const;
  int32_t LogPixelsY() const;
  // The device's name and its port (for a file: its path).
  std::string DeviceName() const;
  std::string Port() const;
  TPrinterOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TPrinterOrientation orientation);
  // The job's title.
  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& title) { FTitle = title; }

  // ---- The job ----
  // Starts a job; false (with LastError) when it does not start. A job already running is not
  // started again (false).
  bool BeginDoc();
  // The next page; nothing while no job runs.
  void NewPage();
  // Ends the job; false (with LastError) when its output could not be completed, and when no
  // job runs (after an abort, too).
  bool EndDoc();
  // Stops and ends the job: nothing more is drawn, and nothing of it comes out.
  void Abort();
  // A job is running: from BeginDoc to EndDoc or Abort.
  bool Printing() const { return FPrinting; }
  // The last job was aborted (until the next BeginDoc).
  bool Aborted() const { return FAborted; }
  // The page number of the running job, from 1.
  int32_t PageNumber() const { return FPageNumber; }
  const std::string& LastError() const { return FLastError; }
  // The page being drawn while a job runs; otherwise a canvas that measures as the device and
  // draws nothing.
  TCanvas& Canvas();
  // A new empty page recording of the device's printable size and resolution, measuring text
  // as the device does.
  std::unique_ptr<TRecordingCanvas> NewRecording() const;
  // The pages of the test device's last job.
  const std::vector<std::unique_ptr<TRecordingCanvas>>& TestPages() const { return FTestPages; }

 private:
  struct TQtDevices;
  // Reads the chosen device's geometry once after each choice.
  void ReadGeometry() const;
  void EndJob();

  TPrinterDevice FDevice = TPrinterDevice::System;
  int32_t FPrinterIndex = -1;
  std::string FPdfFileName;
  TTestDeviceSpec FTestSpec;
  TPrinterOrientation FOrientation = poPortrait;
  std::string FTitle;
  // The geometry of the chosen device.
  mutable bool FGeometryRead = false;
  mutable std::string FDeviceName, FPort;
  mutable int32_t FPixelsPerInch = 600;
  mutable TSize FPageSize, FPrintableMm, FPhysicalSize;

  bool FPrinting = false;
  bool FAborted = false;
  bool FJobFailed = false;
  int32_t FPageNumber = 0;
  std::string FLastError;
  std::unique_ptr<TQtDevices> FQt;
  std::unique_ptr<TCanvas> FInfoCanvas;
  std::vector<std::unique_ptr<TRecordingCanvas>> FTestPages;
};

// The one printer of the program: the system's default printer until something else is
// chosen.
TPrinter& Printer();

// While it lives, a print job holds the user's input: no window takes mouse, keys, wheel or
// shortcuts, and no window closes, but the dialog that the job shows (Allow) and every window
// opened after the job started (such as a question that dialog asks).
class TJobInputGuard : public QObject {
 public:
  TJobInputGuard();
  ~TJobInputGuard() override;
  TJobInputGuard(const TJobInputGuard&) = delete;
  TJobInputGuard& operator=(const TJobInputGuard&) = delete;
  void Allow(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Allowed(const QWidget* widget) const;
  std::vector<QPointer<QWidget>> FHeld;
  QPointer<QWidget> FAllowed;
};

}  // namespace korvalinjari

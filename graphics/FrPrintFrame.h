// The base of the program's print page: the printer choice (the system's printers and a PDF
// file), the printer settings, the report font and margins, continuous page numbering with a
// start number, the report language shown as a flag, and the print and preview buttons. The
// frame owns the start of every print run: it disables its buttons, gives the report printer
// the chosen first page number, runs the report (SuoritaTulostus, which the design report
// overrides) on paper, into a PDF file or into the preview, shows the preview where it was
// last placed, and offers the next page number afterwards. It keeps the preview's bounds in
// the program's INI file ("PreViewForm").
//
// The central panel MainPanel is empty here; the derived frame puts its section choices there.
// A check box with the dynamic property Tag 1 is a section choice: printing needs one checked.
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>

#include "KaytMuut.h"

class QCheckBox;

namespace Ui {
class TBaseTulValFrame;
}

namespace korvalinjari {

class TIniFile;

// The entry of the printer list that prints into a PDF file.
inline constexpr const char* PdfPrinterEntry = "PDF";
// The interface text of the PDF file's save dialog.
inline constexpr int32_t PdfDialogTitleText = 1064;
// The key of the preview's bounds in the INI file, and how much of its value is read.
inline constexpr const char* PreviewBoundsKey = "PreViewForm";
inline constexpr std::size_t PreviewBoundsKeyLength = 30;

class TBaseTulValFrame : public QWidget {
  Q_OBJECT

 public:
  explicit TBaseTulValFrame(QWidget* parent = nullptr);
  ~TBaseTulValFrame() override;

  std::unique_ptr<Ui::TBaseTulValFrame> ui;

  // The frame's texts: the interface list and the start of the frame's block in it (a negative
  // start is ignored).
  void SetFormStrings(int32_t AStrBegin, const TTextList* AStrings);
  // The preview's bounds under "PreViewForm" of the section (the first 30 characters are read).
  void ReadIniFile(const TIniFile& IniFile, const std::string& FIniSection);
  // False when the INI file could not be written.
  bool WriteIniFile(TIniFile& IniFile, const std::string& FIniSection) const;

  // ---- The run ---------------------------------------------------------------------------------
  // Prepares the report printer with the built-in headers (not used by the design report).
  virtual void AlustaTulostus(const std::string& AppName, const std::string& YlaTun1,
                              const std::string& YlaTun3, const std::string& YlaTun4);
  virtual void LopetaTulostus();
  // Prints the data; 0 for success, anything else for a failure. The base prints nothing.
  virtual int TulostaTiedot();
  // Runs TulostaTiedot; a failure (or an exception) shows the print error message, with the
  // printer's reason when it gave one. LastRunSucceeded tells how it went.
  virtual void SuoritaTulostus();
  // Runs the report into a new preview store and shows its window modally where it was last
  // placed; the store is freed when the window closes. A run that fails shows no window.
  virtual void SuoritaEsikatselu();
  virtual void AktivoiNappaimet(bool Aktivoi);
  // A section choice (a check box of Tag 1) is checked.
  virtual bool CanPrint() const;
  virtual void CheckButtons();
  // 0 nothing to do, -1 no texts, 1 translated.
  virtual int VaihdaKieli();
  // Prepares the frame each time it is shown.
  virtual void FrameShow(QObject* Sender);

  // Unchecks the check box when it is disabled.
  static void TutkiCheckBoxSuojaus(QCheckBox* CheckBox);

  // ---- Handlers --------------------------------------------------------------------------------
  void PrinterCboBoxChange();
  void PrinterSettingsBtnClick();
  void PrinterFontBtnClick();
  void MarginsBtnClick();
  void SivuNoChkBoxClick();
  void TulostaBtnClick();
  void PrintPrevBtnClick();

  // ---- Properties ------------------------------------------------------------------------------
  bool PrintingEnabled() const { return FPrintingEnabled; }
  void SetPrintingEnabled(bool v) { FPrintingEnabled = v; }
  int hc_PrinterFont() const { return Fhc_PrinterFont; }
  void Set_hc_PrinterFont(int v) { Fhc_PrinterFont = v; }
  int hc_Marginaalit() const { return Fhc_Marginaalit; }
  void Set_hc_Marginaalit(int v) { Fhc_Marginaalit = v; }
  const TRect& PreviewBoundsRect() const { return FPreviewBoundsRect; }
  void SetPreviewBoundsRect(const TRect& r) { FPreviewBoundsRect = r; }
  const std::string& PrintErrorMsg() const { return FPrintErrorMsg; }
  const TFormTexts& FormTexts() const { return FTexts; }
  // The printer list's entry that prints into a PDF file is chosen.
  bool PdfChosen() const;
  // The last run printed every page it was asked for (false after a failure, an abort or a run
  // that did not start).
  bool LastRunSucceeded() const { return FLastRunSucceeded; }

 signals:
  // The report language's flag was clicked.
  void FlagClicked(QObject* Sender);

 protected:
  // Marks the run as failed: shows the print error message (with the reason when there is
  // one) unless Quiet, e.g. after an abort by the user.
  void ReportPrintFailure(const std::string& Reason, bool Quiet = false);
  void SetLastRunSucceeded(bool v) { FLastRunSucceeded = v; }

  TRect FPreviewBoundsRect;
  TFormTexts FTexts;  // FFormLanq, FFormStrings, FFormStrBegin
  int Fhc_PrinterFont = 0;
  int Fhc_Marginaalit = 0;
  std::string FPrintErrorMsg;
  bool FPrintingEnabled = true;

 private:
  void FillPrinterList();
  // Where the pages of a print go: with the PDF entry chosen, asks for the file with the save
  // dialog over Parent (proposing the design's name; the dialog asks before it replaces a
  // file). False when the user cancels; nothing is printed then.
  bool ChooseOutput(QWidget* Parent);
  bool ChoosePdfFile(QWidget* Parent);
  void RunFromButton(bool Preview);

  bool FLastRunSucceeded = false;
  // The folder a PDF file of the design was last saved in, and the design's file then: the
  // dialog of the same design starts there, another design's in its own folder.
  std::string FPdfFolder;
  std::string FPdfDesign;
};

}  // namespace korvalinjari

// The print preview: TPrintOut, a store of recorded pages that shows them in its window and
// prints them; TSinglePage, one page of the store; TPrintPrevForm, the window. The report printer
// records every page of a previewed report at the printer's page size and resolution and hands
// it to the store (AddMetaPageFile); the print options create the store, run the report into
// it, show the window modally and free the store when the window closes.
//
// The store lays the pages out in the chosen printer's terms (printable size in millimetres,
// sheet size and resolution in pixels), read when it is created or cleared. Millimetres and
// inches are converted with 25.41 mm to the inch.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Canvas.h"
#include "KaytMuut.h"

class QLabel;
class QScrollArea;
class QToolBar;
class QToolButton;

namespace korvalinjari {

class TCanvasPanel;
class TPrintOut;
class TPrintPrevForm;

// Millimetres to the inch in the preview's conversions.
inline constexpr double PreviewMmPerInch = 25.41;

// The printer and screen geometry the store lays its pages out with.
struct TPreviewGeometry {
  int32_t HorzSizeMm = 0, VertSizeMm = 0;    // printable area, mm
  int32_t PhysWidth = 0, PhysHeight = 0;     // the sheet, printer pixels
  int32_t ResolutionX = 0, ResolutionY = 0;  // printer pixels per inch
  int32_t ScreenPixelsPerInch = 96;
};

// One page of the store: its recordings, each with its place in whole millimetres and the panel
// that shows it.
class TSinglePage {
 public:
  explicit TSinglePage(TPrintPrevForm* Form_Parent);
  ~TSinglePage();
  TSinglePage(const TSinglePage&) = delete;
  TSinglePage& operator=(const TSinglePage&) = delete;

  void AddMetaFile(std::unique_ptr<TRecordingCanvas> tm, const TRect& tr);
  int32_t ObjCount() const { return static_cast<int32_t>(FMetafiles.size()); }
  // The page composed on a sheet of the printer's physical size (owned by the page).
  const TRecordingCanvas* GetMetaFile(const TPreviewGeometry& geometry);
  const TRecordingCanvas& MetaFile(int32_t i) const {
    return *FMetafiles.at(static_cast<size_t>(i));
  }
  TCanvasPanel* Control(int32_t i) const { return FControls.at(static_cast<size_t>(i)).get(); }
  const TRect& Rect(int32_t i) const { return FRects.at(static_cast<size_t>(i)); }

  void SpecialPaintHandler(QObject* Sender);
  void SpecialMouseHandler(QObject* Sender);
  void SpecialResizeHandler(QObject* Sender);

 private:
  std::unique_ptr<TRecordingCanvas> FMetaFile;
  std::vector<std::unique_ptr<TRecordingCanvas>> FMetafiles;
  std::vector<std::unique_ptr<TCanvasPanel>> FControls;
  std::vector<TRect> FRects;
  TPrintPrevForm* Parent_Form;
};

class TPrintPrevForm : public QDialog {
  Q_OBJECT

 public:
  explicit TPrintPrevForm(TPrintOut* printOut, QWidget* parent = nullptr);
  ~TPrintPrevForm() override;

  QToolBar* ToolBar1;
  QToolButton* HelpBtn;
  QToolButton* FirstPageBtn;
  QToolButton* LastPageBtn;
  QToolButton* PrewPageBtn;
  QToolButton* NextPageBtn;
  QToolButton* WidthBtn;
  QToolButton* FullBtn;
  QToolButton* ThisPageBtn;
  QToolButton* PrintAllBtn;
  QToolButton* CloseBtn;
  QLabel* PageNoPanel;
  QScrollArea* ScrollBox;
  QWidget* ScrollContents;
  TCanvasPanel* PaintArea;

  TFormTexts FTexts;
  bool FPrintingEnabled = true;
  TPrintOut* PrintOut;
  int32_t FPageDisplaying = 1;
  bool FullMode = true;
  int32_t FPrintMode = 0;
  std::string PageString = "Sivu %d ( %d )";

  // Asked, with the window, before each print from the window: false prints nothing (the user
  // cancelled the choice of where the pages go). While none is set, the pages go to the chosen
  // printer as it stands.
  std::function<bool(QWidget* Parent)> OnChooseOutput;

  void SetFormStrings(int32_t AStrBegin, const TTextList* AStrings);
  bool PrintingEnabled() const { return FPrintingEnabled; }
  void SetPrintingEnabled(bool v) { FPrintingEnabled = v; }
  int HelpIndex() const { return FHelpIndex; }
  void SetHelpIndex(int v);
  int32_t PageDisplaying() const { return FPageDisplaying; }
  int32_t PrintMode() const { return FPrintMode; }
  void SetPrintMode(int32_t v) { FPrintMode = v; }
  void SetActivePage(int32_t PageNo);
  int VaihdaKieli();

  void FirstPageBtnClick();
  void LastPageBtnClick();
  void PrewPageBtnClick();
  void NextPageBtnClick();
  void WidthBtnClick();
  void FullBtnClick();
  void ThisPageBtnClick();
  void PrintAllBtnClick();
  void CloseBtnClick();
  void HelpBtnClick();
  // Fits the paint area as the window is set (whole page or page width).
  void Refit();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlacePaintArea(int32_t left, int32_t top, int32_t width, int32_t height);
  bool PreviewKey(const QKeyEvent& event);
  bool FormKeyUp(int key);
  void FormMouseWheel(int delta);
  bool OutputChosen();
  void ShowPrintError();

  int FHelpIndex = -1;
  int FKeyPressed = 0;  // the window's key pressed last and not yet released
};

class TPrintOut {
 public:
  TPrintOut();
  ~TPrintOut();
  TPrintOut(const TPrintOut&) = delete;
  TPrintOut& operator=(const TPrintOut&) = delete;

  int32_t PageCount() const { return static_cast<int32_t>(FPages.size()); }
  int32_t CurrentPage() const { return FCurrentPage; }
  // Accepted only from 1 to PageCount.
  void SetCurrentPage(int32_t page);
  bool ShowAbortDlg() const { return FShowAbortDlg; }
  void SetShowAbortDlg(bool v) { FShowAbortDlg = v; }
  TPrintPrevForm* Print_Preview() const { return FPrint_Preview.get(); }
  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& v) { FTitle = v; }
  const TMarginRec& Margins() const { return FMargins; }
  void SetMargins(const TMarginRec& v) { FMargins = v; }
  bool ShowMargins() const { return FShowMargins; }
  void SetShowMargins(bool v) { FShowMargins = v; }
  int HelpIndex() const { return FHelpIndex; }
  // Also the window's help context; its help button works for a context of 0 or more.
  void SetHelpIndex(int v);
  const TPreviewGeometry& Geometry() const { return FGeometry; }
  const TRect& MarginRect() const { return aMarginReg; }
  TSinglePage* Page(int32_t PageNum) const;

  // Appends a page holding the recording at the page origin.
  void AddMetaPageFile(std::unique_ptr<TRecordingCanvas> tm);
  // Adds a recording to a page (-1: the current page), creating pages up to it, at an offset in
  // millimetres.
  void AddMetaFile(int32_t PageNum, std::unique_ptr<TRecordingCanvas> tm, double ox, double oy);
  int32_t NewPage();
  int32_t CheckPage(int32_t PageNum);
  // The composed page (from 1), or none.
  const TRecordingCanvas* GetMetaFile(int32_t FileId);
  void ClearPrintBuff();
  void PrinterSetupChanged();
  void DisplayPage(int32_t Page);
  void ReScaleObjects(double ScaleX, double ScaleY, int32_t Page);
  // Shows the window modally.
  int Preview();
  // Print every page, or one, on the chosen printer. False when the job did not start or
  // failed (PrintError says why), or was aborted.
  bool PrintAll();
  bool PrintPage(int32_t PageNum);
  const std::string& PrintError() const { return FPrintError; }
  void SetAbortStrings(int32_t AStrBegin, const TTextList* AStrings);

 private:
  friend class TPrintPrevForm;
  friend class TSinglePage;
  void ReadGeometry();
  bool PrintPages(int32_t first, int32_t last);

  std::vector<std::unique_ptr<TSinglePage>> FPages;
  int32_t FCurrentPage = 0;
  int32_t FLastPage = -1;
  double FlastScaleX = 0, FlastScaleY = 0;
  std::unique_ptr<TPrintPrevForm> FPrint_Preview;
  TMarginRec FMargins{15, 10, 20, 10};
  std::string FTitle = "Print job fromPrint Preview module";
  TRect aMarginReg;
  bool FShowMargins = true;
  bool FPaintProcessGoing = false;
  int FHelpIndex = -1;
  bool FShowAbortDlg = false;
  const TTextList* FAbortStrings = nullptr;
  int32_t FAbortStrBegin = -1;
  TPreviewGeometry FGeometry;
  std::string FPrintError;
};

}  // namespace korvalinjari

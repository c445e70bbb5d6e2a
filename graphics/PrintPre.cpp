/*
 * Collects recorded pages, shows them in a preview window and prints them. TPrintOut owns the
 * window and the pages; each TSinglePage keeps its recordings, their places in millimetres and one
 * panel per recording. DisplayPage lends a page's panels to the window's PaintArea and scales them
 * to it; the page buttons, the keys and PaintArea's own repaint all lead there. Printing goes
 * through PrintPages, which has GetMetaFile compose each page at printer resolution. FGeometry,
 * read from the printer, ties the units together and must be read again when the printer changes.
 */
#include "PrintPre.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "AppHelp.h"
#include "CanPanel.h"
#include "ErrorUni.h"
#include "FrAbort.h"
#include "FrPrintFrameTexts.h"
#include "Hints.h"
#include "PrintPreTexts.h"
#include "Printer.h"

namespace korvalinjari {

namespace {

int32_t MmToPixels(int32_t mm, int32_t pixelsPerInch) {
  return RoundToInt(mm / PreviewMmPerInch * pixelsPerInch);
}

int32_t PixelsToMm(int32_t pixels, int32_t pixelsPerInch) {
  // The cast keeps the fraction: 300 pixels at 600 per inch is half an inch, where integer
  // division would give 0.
  return RoundToInt(static_cast<double>(pixels) / pixelsPerInch * PreviewMmPerInch);
}

enum class TGlyph { Help, First, Last, Previous, Next, Width, Full, ThisPage, PrintAll, Close };

// The pictures of the tool bar's buttons, 30 x 30, drawn here.
QIcon GlyphIcon(TGlyph glyph) {
  QPixmap pixmap(30, 30);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink(40, 60, 120);
  p.setPen(QPen(ink, 2));
  p.setBrush(ink);
  // The tip is at mid-height and the base runs from y 7 to 23, so a tip left of the base points
  // left, as in triangle(9, 22).
  const auto triangle = [&](double tipX, double baseX) {
    QPainterPath path;
    path.moveTo(tipX, 15);
    path.lineTo(baseX, 7);
    path.lineTo(baseX, 23);
    path.closeSubpath();
    p.drawPath(path);
  };
  const auto sheet = [&](QRectF r) {
    p.save();
    p.setBrush(Qt::white);
    p.setPen(QPen(ink, 1.5));
    p.drawRect(r);
    p.restore();
  };
  const auto printer = [&]() {
    p.save();
    p.setBrush(QColor(210, 215, 225));
    p.setPen(QPen(ink, 1.5));
    p.drawRect(QRectF(4, 12, 22, 10));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 4, 12, 8));
    p.drawRect(QRectF(9, 19, 12, 8));
    p.restore();
  };
  switch (glyph) {
    case TGlyph::Help: {
      QFont f = p.font();
      f.setPixelSize(22);
      f.setBold(true);
      p.setFont(f);
      p.drawText(QRectF(0, 0, 30, 30), Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
    case TGlyph::First:
      p.drawRect(QRectF(6, 7, 2, 16));
      triangle(9, 22);
      break;
    case TGlyph::Last:
      p.drawRect(QRectF(22, 7, 2, 16));
      triangle(21, 8);
      break;
    case TGlyph::Previous:
      triangle(8, 21);
      break;
    case TGlyph::Next:
      triangle(22, 9);
      break;
    case TGlyph::Width:
      sheet(QRectF(5, 3, 20, 24));
      p.drawLine(QPointF(8, 15), QPointF(22, 15));
      p.drawLine(QPointF(8, 15), QPointF(11, 12));
      p.drawLine(QPointF(8, 15), QPointF(11, 18));
      p.drawLine(QPointF(22, 15), QPointF(19, 12));
      p.drawLine(QPointF(22, 15), QPointF(19, 18));
      break;
    case TGlyph::Full:
      sheet(QRectF(8, 3, 14, 24));
      p.drawLine(QPointF(11, 9), QPointF(19, 9));
      p.drawLine(QPointF(11, 13), QPointF(19, 13));
      p.drawLine(QPointF(11, 17), QPointF(19, 17));
      break;
    case TGlyph::ThisPage: {
      printer();
      QFont f = p.font();
      f.setPixelSize(9);
      f.setBold(true);
      p.setFont(f);
      p.drawText(QRectF(9, 19, 12, 8), Qt::AlignCenter, QStringLiteral("1"));
      break;
    }
    case TGlyph::PrintAll:
      printer();
      break;
    case TGlyph::Close:
      p.setPen(QPen(QColor(160, 30, 30), 3));
      p.drawLine(QPointF(8, 8), QPointF(22, 22));
      p.drawLine(QPointF(22, 8), QPointF(8, 22));
      break;
  }
  return QIcon(pixmap);
}

bool IsPreviewKey(int key) {
  // Must name the same keys as the cases of FormKeyUp: PreviewKey drops a key missing here before
  // it gets that far.
  return key == Qt::Key_Escape || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
         key == Qt::Key_Home || key == Qt::Key_End;
}

}  // namespace

// ---- TSinglePage --------------------------------------------------------------------------------

TSinglePage::TSinglePage(TPrintPrevForm* Form_Parent) : Parent_Form(Form_Parent) {}

TSinglePage::~TSinglePage() = default;

// FMetafiles, FRects and FControls run in step: index i means the same object in all three. The
// rectangle is in millimetres. The panel has no parent yet; the page owns it, and DisplayPage only
// lends it to the paint area.
void TSinglePage::AddMetaFile(std::unique_ptr<TRecordingCanvas> tm, const TRect& tr) {
  auto panel = std::make_unique<TCanvasPanel>();
  panel->setObjectName("PagePanel");
  panel->SetColor(clWindow);
  panel->Tag = tm.get();
  panel->OnPaint = [this](QObject* sender) { SpecialPaintHandler(sender); };
  panel->OnMouseDown = [this](QObject* sender) { SpecialMouseHandler(sender); };
  panel->OnResize = [this](QObject* sender) { SpecialResizeHandler(sender); };
  FMetafiles.push_back(std::move(tm));
  FRects.push_back(tr);
  FControls.push_back(std::move(panel));
}

// Composes the recordings into one canvas of the whole sheet in printer pixels, later ones over
// earlier ones. The page owns the result, and the next call replaces it, so a caller must not keep
// the pointer past that.
const TRecordingCanvas* TSinglePage::GetMetaFile(const TPreviewGeometry& g) {
  FMetaFile =
      std::make_unique<TRecordingCanvas>(g.ResolutionY, TSize{g.PhysWidth, g.PhysHeight}, false);
  for (std::size_t i = 0; i < FMetafiles.size(); ++i) {
    const TRect& r = FRects[i];
    const TRecordingCanvas& recorded = *FMetafiles[i];
    // A page recorded in the printer's pixels from the corner of its printable area (a report's
    // page) keeps them, not rounded through whole millimetres: printed from the window it is the
    // page the printer printed, on a printer whose printable area is its sheet (a PDF file).
    if (r.Left == 0 && r.Top == 0 && recorded.LogPixelsX() == g.ResolutionX &&
        recorded.LogPixelsY() == g.ResolutionY) {
      recorded.Replay(*FMetaFile);
      continue;
    }
    recorded.ReplayScaled(
        *FMetaFile, {MmToPixels(r.Left, g.ResolutionX), MmToPixels(r.Top, g.ResolutionY),
                     MmToPixels(r.Right, g.ResolutionX), MmToPixels(r.Bottom, g.ResolutionY)});
  }
  return FMetaFile.get();
}

void TSinglePage::SpecialPaintHandler(QObject* Sender) {
  for (std::size_t i = 0; i < FControls.size(); ++i) {
    TCanvasPanel* panel = FControls[i].get();
    if (panel != Sender) continue;
    TImageCanvas& c = panel->Canvas();
    FMetafiles[i]->ReplayScaled(c, {0, 0, panel->width(), panel->height()});
    const TPrintOut* store = Parent_Form != nullptr ? Parent_Form->PrintOut : nullptr;
    if (store != nullptr && store->ShowMargins()) {
      // Drawn after the replay, so the dotted frame lies on top, and with a clear brush, so it
      // does not cover the page.
      c.Pen = TPen{clGray, 1, psDot};
      c.Brush.Style = bsClear;
      c.Rectangle(store->MarginRect());
    }
  }
}

void TSinglePage::SpecialMouseHandler(QObject*) {}

void TSinglePage::SpecialResizeHandler(QObject*) {}

// ---- TPrintPrevForm -----------------------------------------------------------------------------

TPrintPrevForm::TPrintPrevForm(TPrintOut* printOut, QWidget* parent)
    : QDialog(parent), PrintOut(printOut) {
  setObjectName("PrintPrevForm");
  setWindowTitle(QString::fromUtf8(PreviewBuiltInText(0).data()));
  resize(692, 620);
  ToolBar1 = new QToolBar(this);
  ToolBar1->setObjectName("ToolBar1");
  ToolBar1->setIconSize(QSize(30, 30));
  // hint is an offset into the built-in texts, 1 to 10 in the order of the buttons, the same
  // numbering VaihdaKieli uses.
  const auto button = [this](const char* name, TGlyph glyph, int32_t hint,
                             void (TPrintPrevForm::*click)()) {
    auto* b = new QToolButton(ToolBar1);
    b->setObjectName(name);
    b->setIcon(GlyphIcon(glyph));
    b->setIconSize(QSize(30, 30));
    b->setFixedSize(37, 36);
    b->setAutoRaise(true);
    SetControlHint(b, std::string(PreviewBuiltInText(hint)));
    connect(b, &QToolButton::clicked, this, [this, click] { (this->*click)(); });
    ToolBar1->addWidget(b);
    return b;
  };
  HelpBtn = button("HelpBtn", TGlyph::Help, 1, &TPrintPrevForm::HelpBtnClick);
  ToolBar1->addSeparator();
  FirstPageBtn = button("FirstPageBtn", TGlyph::First, 2, &TPrintPrevForm::FirstPageBtnClick);
  LastPageBtn = button("LastPageBtn", TGlyph::Last, 3, &TPrintPrevForm::LastPageBtnClick);
  PrewPageBtn = button("PrewPageBtn", TGlyph::Previous, 4, &TPrintPrevForm::PrewPageBtnClick);
  NextPageBtn = button("NextPageBtn", TGlyph::Next, 5, &TPrintPrevForm::NextPageBtnClick);
  ToolBar1->addSeparator();
  WidthBtn = button("WidthBtn", TGlyph::Width, 6, &TPrintPrevForm::WidthBtnClick);
  FullBtn = button("FullBtn", TGlyph::Full, 7, &TPrintPrevForm::FullBtnClick);
  ToolBar1->addSeparator();
  ThisPageBtn = button("ThisPageBtn", TGlyph::ThisPage, 8, &TPrintPrevForm::ThisPageBtnClick);
  PrintAllBtn = button("PrintAllBtn", TGlyph::PrintAll, 9, &TPrintPrevForm::PrintAllBtnClick);
  ToolBar1->addSeparator();
  CloseBtn = button("CloseBtn", TGlyph::Close, 10, &TPrintPrevForm::CloseBtnClick);
  PageNoPanel = new QLabel(ToolBar1);
  PageNoPanel->setObjectName("PageNoPanel");
  PageNoPanel->setFixedWidth(148);
  PageNoPanel->setAlignment(Qt::AlignCenter);
  ToolBar1->addWidget(PageNoPanel);
  ScrollBox = new QScrollArea(this);
  ScrollBox->setObjectName("ScrollBox");
  ScrollBox->setWidgetResizable(false);
  ScrollContents = new QWidget;
  ScrollContents->setObjectName("ScrollContents");
  ScrollBox->setWidget(ScrollContents);
  PaintArea = new TCanvasPanel(ScrollContents);
  PaintArea->setObjectName("PaintArea");
  PaintArea->SetColor(clWindow);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(ToolBar1);
  layout->addWidget(ScrollBox, 1);
  // The window's keys and wheel, whichever of its controls has the focus or the mouse.
  for (QWidget* w : findChildren<QWidget*>())
    w->installEventFilter(this);
  ScrollBox->viewport()->installEventFilter(this);
  // FormCreate
  FPrintingEnabled = true;
  FHelpIndex = -1;
  FPageDisplaying = 1;
  FullMode = true;
  // A repaint goes through DisplayPage too, so a changed size rescales the panels; repaints that
  // DisplayPage causes itself return at its FPaintProcessGoing test.
  PaintArea->OnPaint = [this](QObject*) {
    if (PrintOut != nullptr) PrintOut->DisplayPage(FPageDisplaying);
  };
}

// Panels still lent to PaintArea would otherwise be deleted by Qt as its children and then once
// more by their pages.
TPrintPrevForm::~TPrintPrevForm() {
  // The pages own their panels.
  for (TCanvasPanel* panel :
       PaintArea->findChildren<TCanvasPanel*>(QString(), Qt::FindDirectChildrenOnly))
    panel->setParent(nullptr);
}

void TPrintPrevForm::SetFormStrings(int32_t AStrBegin, const TTextList* AStrings) {
  FTexts.SetFormStrings(AStrBegin, AStrings);
}

void TPrintPrevForm::SetHelpIndex(int v) {
  FHelpIndex = v;
  HelpBtn->setEnabled(v >= 0);
}

void TPrintPrevForm::SetActivePage(int32_t PageNo) {
  FPageDisplaying = PageNo;
  const int32_t count = PrintOut != nullptr ? PrintOut->PageCount() : 0;
  PageNoPanel->setText(count == 0
                           ? QString()
                           : QString::fromStdString(FormatMessageText(
                                 PageString, {std::to_string(PageNo), std::to_string(count)})));
}

int TPrintPrevForm::VaihdaKieli() {
  return FTexts.ChangeLanguage([this](const TFormTexts& t) {
    setWindowTitle(QString::fromStdString(t.Text(0)));
    // The order is that of the texts: button i takes text i + 1, so CloseBtn at index 9 takes text
    // 10, and text 11 is the page number pattern. A button moved here would get another's hint.
    QToolButton* const buttons[] = {HelpBtn,  FirstPageBtn, LastPageBtn, PrewPageBtn, NextPageBtn,
                                    WidthBtn, FullBtn,      ThisPageBtn, PrintAllBtn, CloseBtn};
    for (int32_t i = 0; i < 10; ++i)
      SetControlHint(buttons[i], t.Text(i + 1));
    PageString = t.Text(11);
  });
}

void TPrintPrevForm::showEvent(QShowEvent* event) {
  PrintAllBtn->setEnabled(FPrintingEnabled);
  HelpBtn->setEnabled(FHelpIndex >= 0);
  // Comes before DisplayPage, which writes the page label with the PageString set here.
  VaihdaKieli();
  QDialog::showEvent(event);
  Refit();
  if (PrintOut != nullptr) {
    if (PrintOut->PageCount() > 0) PaintArea->show();
    PrintOut->DisplayPage(FPageDisplaying);
  }
}

void TPrintPrevForm::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Refit();
}

void TPrintPrevForm::Refit() {
  if (FullMode)
    FullBtnClick();
  else
    WidthBtnClick();
}

void TPrintPrevForm::PlacePaintArea(int32_t left, int32_t top, int32_t width, int32_t height) {
  // A very low window gives a negative height in FullBtnClick: a viewport of 20 makes it -10. Both
  // sides are kept at 1 or more.
  width = std::max(1, width);
  height = std::max(1, height);
  PaintArea->setGeometry(left, top, width, height);
  // The scroll box scrolls as far as the paint area reaches.
  const QSize viewport = ScrollBox->maximumViewportSize();
  // The contents are at least as large as the viewport, so a small page gives nothing to scroll.
  // With a viewport 530 high, a page of 970 from 15 makes them 985. maximumViewportSize leaves
  // scroll bars out, so the result does not change as they come and go.
  ScrollContents->resize(std::max(viewport.width(), left + width),
                         std::max(viewport.height(), top + height));
  PaintArea->update();
}

void TPrintPrevForm::WidthBtnClick() {
  const TPreviewGeometry& g = PrintOut->Geometry();
  if (g.PhysWidth <= 0 || g.PhysHeight <= 0) return;
  // The 45 pixels are 15 on the left and 30 on the right. A window 692 wide gives 647, and a sheet
  // of 2000 by 3000 then a height of 970. The product is taken in 64 bits, as it can outgrow 32.
  const int32_t w = width() - 45;
  PlacePaintArea(15, 15, w, static_cast<int32_t>(int64_t{w} * g.PhysHeight / g.PhysWidth));
  FullMode = false;
}

void TPrintPrevForm::FullBtnClick() {
  const TPreviewGeometry& g = PrintOut->Geometry();
  if (g.PhysWidth <= 0 || g.PhysHeight <= 0) return;
  // Leaves 15 pixels above and below. A viewport 530 high gives 500, a sheet of 2000 by 3000 then
  // a width of 333, and in a window 692 wide the left edge falls at 346 - 166 = 180.
  const int32_t h = ScrollBox->maximumViewportSize().height() - 30;
  const auto w = static_cast<int32_t>(int64_t{h} * g.PhysWidth / g.PhysHeight);
  PlacePaintArea(width() / 2 - w / 2, 15, w, h);
  FullMode = true;
}

void TPrintPrevForm::FirstPageBtnClick() {
  PrintOut->DisplayPage(1);
}

void TPrintPrevForm::LastPageBtnClick() {
  PrintOut->DisplayPage(PrintOut->PageCount());
}

// On page 1 this would ask for page 0, and DisplayPage would hide the paint area. DisplayPage
// therefore disables the button there, and FormKeyUp tests that before it calls.
void TPrintPrevForm::PrewPageBtnClick() {
  PrintOut->DisplayPage(FPageDisplaying - 1);
}

void TPrintPrevForm::NextPageBtnClick() {
  PrintOut->DisplayPage(FPageDisplaying + 1);
}

void TPrintPrevForm::ShowPrintError() {
  const std::string& reason = PrintOut->PrintError();
  if (reason.empty()) return;  // nothing went wrong, or the user aborted
  std::string text = PrintFrameTextsStart >= 0 ? UIText(PrintFrameTextsStart + 22) : std::string();
  if (text.empty()) text = PrintFrameBuiltInText(22);
  ShowAppMessage(text + "\r" + reason, mtError, Btn(mbOK), 0);
}

// Without a callback the answer is yes; a callback that returns false stops the printing before it
// begins.
bool TPrintPrevForm::OutputChosen() {
  return !OnChooseOutput || OnChooseOutput(this);
}

void TPrintPrevForm::ThisPageBtnClick() {
  if (PrintOut->Page(FPageDisplaying) == nullptr || !OutputChosen()) return;
  if (!PrintOut->PrintPage(FPageDisplaying)) ShowPrintError();
}

void TPrintPrevForm::PrintAllBtnClick() {
  // Mode 1 skips both the page count and OnChooseOutput; the caller can read the 2 once the window
  // is closed.
  if (FPrintMode == 1) {
    // The caller prints: the window closes and says so.
    FPrintMode = 2;
    close();
    return;
  }
  if (PrintOut->PageCount() == 0 || !OutputChosen()) return;
  if (!PrintOut->PrintAll()) ShowPrintError();
}

void TPrintPrevForm::CloseBtnClick() {
  close();
}

void TPrintPrevForm::HelpBtnClick() {
  ApplicationHelpContext(FHelpIndex);
}

// True means the key is used up, even when its button is disabled and nothing moves.
bool TPrintPrevForm::FormKeyUp(int key) {
  switch (key) {
    case Qt::Key_Escape:
      close();
      return true;
    case Qt::Key_PageUp:
      if (PrewPageBtn->isEnabled()) PrewPageBtnClick();
      return true;
    case Qt::Key_PageDown:
      if (NextPageBtn->isEnabled()) NextPageBtnClick();
      return true;
    case Qt::Key_End:
      LastPageBtnClick();
      return true;
    case Qt::Key_Home:
      FirstPageBtnClick();
      return true;
    default:
      return false;
  }
}

void TPrintPrevForm::FormMouseWheel(int delta) {
  QScrollBar* bar = ScrollBox->verticalScrollBar();
  // The size of delta does not matter, just its sign: a negative one scrolls down two single
  // steps. The bar itself holds the value within its range.
  const int step = 2 * bar->singleStep();
  bar->setValue(bar->value() + (delta < 0 ? step : -step));
}

bool TPrintPrevForm::PreviewKey(const QKeyEvent& event) {
  const int key = event.key();
  if (!IsPreviewKey(key)) return false;
  // The keys of the window act when they are released, and only when they were pressed here:
  // the release of the Escape that cancelled a file dialog over the window leaves it open.
  if (event.type() == QEvent::KeyPress) {
    FKeyPressed = key;
    return true;
  }
  // A release without its press is swallowed, not passed on, so the base class does not see it
  // either.
  if (FKeyPressed != key) return true;
  FKeyPressed = 0;
  return FormKeyUp(key);
}

void TPrintPrevForm::keyPressEvent(QKeyEvent* event) {
  // A press taken here does not reach QDialog, which would close the window on Escape at the press
  // and not at the release.
  if (PreviewKey(*event)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TPrintPrevForm::keyReleaseEvent(QKeyEvent* event) {
  if (PreviewKey(*event)) {
    event->accept();
    return;
  }
  QDialog::keyReleaseEvent(event);
}

bool TPrintPrevForm::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      // True ends the event here, so a key handled for a focused control does not come round a
      // second time through the window's own key handlers.
      return PreviewKey(*static_cast<QKeyEvent*>(event));
    case QEvent::Wheel:
      if (watched == ScrollBox->viewport()) {
        if (ScrollBox->verticalScrollBar()->isVisible())
          FormMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
        return true;
      }
      return false;
    default:
      return QDialog::eventFilter(watched, event);
  }
}

// ---- TPrintOut ----------------------------------------------------------------------------------

TPrintOut::TPrintOut() {
  FPrint_Preview = std::make_unique<TPrintPrevForm>(this);
  FPrint_Preview->SetActivePage(1);
  ClearPrintBuff();
}

TPrintOut::~TPrintOut() {
  // The panels go while PaintArea still exists: each takes itself off its parent as it is
  // destroyed, and the form then finds none left to detach.
  FPages.clear();
  FPrint_Preview.reset();
}

void TPrintOut::ReadGeometry() {
  const TPrinter& printer = Printer();
  const TSize mm = printer.PrintableSizeMm();
  const TSize sheet = printer.PhysicalPageSize();
  FGeometry.HorzSizeMm = mm.cx;
  FGeometry.VertSizeMm = mm.cy;
  FGeometry.PhysWidth = sheet.cx;
  FGeometry.PhysHeight = sheet.cy;
  FGeometry.ResolutionX = printer.LogPixelsX();
  FGeometry.ResolutionY = printer.LogPixelsY();
  const QScreen* screen = QGuiApplication::primaryScreen();
  FGeometry.ScreenPixelsPerInch =
      screen != nullptr ? RoundToInt(screen->logicalDotsPerInchY()) : 96;
}

TSinglePage* TPrintOut::Page(int32_t PageNum) const {
  if (PageNum < 1 || PageNum > PageCount()) return nullptr;
  return FPages[static_cast<std::size_t>(PageNum - 1)].get();
}

void TPrintOut::SetCurrentPage(int32_t page) {
  if (page >= 1 && page <= PageCount()) FCurrentPage = page;
}

void TPrintOut::SetHelpIndex(int v) {
  FHelpIndex = v;
  FPrint_Preview->SetHelpIndex(v);
}

void TPrintOut::SetAbortStrings(int32_t AStrBegin, const TTextList* AStrings) {
  // A negative start is ignored, and what was set before stays. The list is kept as a pointer, so
  // it must live until PrintPages has used it.
  if (AStrBegin < 0) return;
  FAbortStrBegin = AStrBegin;
  FAbortStrings = AStrings;
}

int32_t TPrintOut::NewPage() {
  FPages.push_back(std::make_unique<TSinglePage>(FPrint_Preview.get()));
  FCurrentPage = PageCount();
  return FCurrentPage;
}

// -1 means the current page, or a new one when there is none. A number past the end adds empty
// pages up to it: 5 with two pages adds 3, 4 and 5, and 5 becomes current. An existing number
// leaves the current page alone; 0 and the other negatives are refused.
int32_t TPrintOut::CheckPage(int32_t PageNum) {
  if (PageNum == -1) return FCurrentPage > 0 ? FCurrentPage : NewPage();
  if (PageNum < 1) RaiseRangeError("Page number out of range");
  while (PageCount() < PageNum)
    NewPage();
  return PageNum;
}

void TPrintOut::AddMetaPageFile(std::unique_ptr<TRecordingCanvas> tm) {
  // One past the end makes CheckPage add exactly one page; a null recording returns before that
  // and adds none.
  AddMetaFile(PageCount() + 1, std::move(tm), 0, 0);
}

void TPrintOut::AddMetaFile(int32_t PageNum, std::unique_ptr<TRecordingCanvas> tm, double ox,
                            double oy) {
  if (!tm) return;
  const int32_t page = CheckPage(PageNum);
  const TSize size = tm->PageSizePixels();
  const int32_t left = RoundToInt(ox), top = RoundToInt(oy);
  // ox and oy are millimetres, and the recording's pixels are converted to match: from 10 with a
  // width of 100 the right edge is 110. The size is read before the recording is moved away.
  const TRect place{left, top, CheckedAdd(left, PixelsToMm(size.cx, FGeometry.ResolutionX)),
                    CheckedAdd(top, PixelsToMm(size.cy, FGeometry.ResolutionY))};
  FPages[static_cast<std::size_t>(page - 1)]->AddMetaFile(std::move(tm), place);
  // No page counts as shown now, so the next DisplayPage hands over the panels again, the new one
  // included.
  FLastPage = -1;
}

const TRecordingCanvas* TPrintOut::GetMetaFile(int32_t FileId) {
  // Lets pending events run before each page, such as a click in the abort dialog. The page is
  // looked up afterwards, in case a handler has changed the pages.
  if (QCoreApplication::instance() != nullptr) QCoreApplication::processEvents();
  TSinglePage* page = Page(FileId);
  return page != nullptr ? page->GetMetaFile(FGeometry) : nullptr;
}

void TPrintOut::ClearPrintBuff() {
  if (FPrint_Preview) {
    for (TCanvasPanel* panel : FPrint_Preview->PaintArea->findChildren<TCanvasPanel*>(
             QString(), Qt::FindDirectChildrenOnly))
      panel->setParent(nullptr);
  }
  // Destroys the recordings and their panels. A current page of 0 is what CheckPage reads as none,
  // and the geometry is read anew, so pages added from here on are placed by the printer as it now
  // is.
  FPages.clear();
  FCurrentPage = 0;
  ReadGeometry();
  FLastPage = -1;
}

void TPrintOut::PrinterSetupChanged() {
  // The pages keep their places in millimetres, so it is enough to fit the paint area to the new
  // sheet.
  ReadGeometry();
  FPrint_Preview->Refit();
}

void TPrintOut::DisplayPage(int32_t Page) {
  // Showing and moving the panels may lead back here through PaintArea's repaint; such a nested
  // call returns at once.
  if (FPaintProcessGoing) return;
  TPrintPrevForm& form = *FPrint_Preview;
  TCanvasPanel* area = form.PaintArea;
  if (Page < 1 || Page > PageCount()) {
    area->hide();
    FLastPage = -1;
  } else {
    FPaintProcessGoing = true;
    // Clears the flag on every way out of the block, an exception included; a flag left set would
    // block all later drawing.
    struct TDone {
      bool& Flag;
      ~TDone() { Flag = false; }
    } done{FPaintProcessGoing};
    area->show();
    // Screen pixels per printer millimetre, for each axis alone: an area 600 wide over 200
    // millimetres gives 3. The lower bound of 1 avoids a division by zero.
    const double scaleX = static_cast<double>(area->width()) / std::max(1, FGeometry.HorzSizeMm);
    const double scaleY = static_cast<double>(area->height()) / std::max(1, FGeometry.VertSizeMm);
    TSinglePage& page = *FPages[static_cast<std::size_t>(Page - 1)];
    // Three cases: another page, or -1 after a change, swaps the panels; the same page at a new
    // scale just moves them; the same page at the same scale keeps them and redraws the sheet
    // behind.
    if (Page != FLastPage) {
      for (TCanvasPanel* panel :
           area->findChildren<TCanvasPanel*>(QString(), Qt::FindDirectChildrenOnly))
        panel->setParent(nullptr);
      for (int32_t i = 0; i < page.ObjCount(); ++i)
        page.Control(i)->setParent(area);
      // Needed for showing as well as for placing: a widget given a new parent is hidden until it
      // is shown again.
      ReScaleObjects(scaleX, scaleY, Page);
      // Another page opens at its top, header first, wherever the last one was scrolled to.
      form.ScrollBox->verticalScrollBar()->setValue(0);
    } else if (scaleX != FlastScaleX || scaleY != FlastScaleY) {
      ReScaleObjects(scaleX, scaleY, Page);
    }
    TImageCanvas& c = area->Canvas();
    c.SetSize(area->width(), area->height());
    const int32_t w = area->width(), h = area->height();
    c.Pen = TPen{};
    c.Brush = TBrush{};
    c.Rectangle(0, 0, w + 1, h + 1);
    c.FillRect({1, 1, w - 1, h - 1});
    // The frame runs one pixel outside the margins. At scale 3 with an area 600 wide, margins of
    // 10 left and right give 29 and 571.
    aMarginReg = {RoundToInt(FMargins.FLeftMargin * scaleX) - 1,
                  RoundToInt(FMargins.FTopMargin * scaleY) - 1,
                  w - RoundToInt(FMargins.FRightMargin * scaleX) + 1,
                  h - RoundToInt(FMargins.FBottomMargin * scaleY) + 1};
    form.SetActivePage(Page);
    FLastPage = Page;
  }
  const bool any = PageCount() > 0;
  form.FirstPageBtn->setEnabled(any && Page != 1);
  form.PrewPageBtn->setEnabled(any && Page != 1);
  form.LastPageBtn->setEnabled(Page < PageCount());
  form.NextPageBtn->setEnabled(Page < PageCount());
}

void TPrintOut::ReScaleObjects(double ScaleX, double ScaleY, int32_t PageNum) {
  TSinglePage* page = Page(PageNum);
  if (page == nullptr) return;
  for (int32_t i = 0; i < page->ObjCount(); ++i) {
    TCanvasPanel* panel = page->Control(i);
    const TRect& r = page->Rect(i);
    panel->hide();
    // The handler is set aside, so that moving the panel here does not fire it, and put back
    // afterwards.
    auto resize = std::move(panel->OnResize);
    // The added 1 keeps the panel off the sheet's frame line at 0. At scale 3, a place from 0 to
    // 200 millimetres starts at 1 and is 599 wide, so its right edge stays at 600.
    const int32_t left = RoundToInt(ScaleX * r.Left) + 1;
    const int32_t top = RoundToInt(ScaleY * r.Top) + 1;
    panel->setGeometry(left, top, std::max(1, RoundToInt(ScaleX * r.Right) - left),
                       std::max(1, RoundToInt(ScaleY * r.Bottom) - top));
    panel->OnResize = std::move(resize);
    panel->show();
  }
  FlastScaleX = ScaleX;
  FlastScaleY = ScaleY;
}

int TPrintOut::Preview() {
  return FPrint_Preview->exec();
}

bool TPrintOut::PrintAll() {
  return PrintPages(1, PageCount());
}

bool TPrintOut::PrintPage(int32_t PageNum) {
  // A page that does not exist is no error: nothing is printed, and the text of an earlier failure
  // is cleared.
  if (PageNum < 1 || PageNum > PageCount()) {
    FPrintError.clear();
    return true;
  }
  return PrintPages(PageNum, PageNum);
}

bool TPrintOut::PrintPages(int32_t first, int32_t last) {
  // Callers tell three ends apart: true; false with a text, which is a failure; false without one,
  // which is an abort. An old text left here would make an abort look like a failure.
  FPrintError.clear();
  if (PageCount() == 0) return true;
  TPrinter& printer = Printer();
  TJobInputGuard guard;
  printer.SetTitle(FTitle);
  std::unique_ptr<TAbortDlg> dialog;
  if (FShowAbortDlg) {
    dialog = std::make_unique<TAbortDlg>();
    dialog->SetFormStrings(FAbortStrBegin, FAbortStrings);
    dialog->SetWorkNameTxt(FTitle);
    dialog->SetDevice(printer.DeviceName());
    dialog->SetPort(printer.Port());
    dialog->SetPageNo(first);
    guard.Allow(dialog.get());
    dialog->show();
  }
  // When a job is already open, the pages join it, and ending or aborting it is left to whoever
  // opened it.
  const bool started = !printer.Printing();
  if (started && !printer.BeginDoc()) {
    FPrintError = printer.LastError();
    return false;
  }
  // A page that raises takes its job with it.
  struct TJob {
    TPrinter& P;
    bool Own;
    ~TJob() {
      if (Own && P.Printing()) P.Abort();
    }
  } job{printer, started};
  const auto draw = [&](int32_t page) {
    const TRecordingCanvas* composed = GetMetaFile(page);
    // GetMetaFile runs events, so the job may have been aborted meanwhile; the canvas is touched
    // only if it still prints.
    if (composed != nullptr && printer.Printing())
      composed->ReplayScaled(printer.Canvas(), {0, 0, printer.PageWidth(), printer.PageHeight()});
  };
  // The job's first page is already open, so NewPage comes only between pages: printing 2 to 4
  // takes two calls.
  draw(first);
  for (int32_t page = first + 1; page <= last && printer.Printing(); ++page) {
    if (dialog) dialog->SetPageNo(page);
    printer.NewPage();
    draw(page);
  }
  if (!printer.Printing()) return false;  // aborted
  if (!started) return true;
  // Given up before EndDoc, so that a failure there is reported and not followed by an Abort from
  // the destructor.
  job.Own = false;
  if (printer.EndDoc()) return true;
  FPrintError = printer.LastError();
  return false;
}

}  // namespace korvalinjari

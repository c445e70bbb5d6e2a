// The ribbon of a main window: a row of tabs over a stack of pages, each page a row of tool
// bars, each tool bar a group of controls with its caption below. A file tab at the left of the
// tab row opens the program's file menu instead of a page, a help button and a quick-access
// bar sit at the right. The ribbon reports a page change twice: before it happens
// (PageChanging, which may refuse it) and after (TabClick); clicking the tab of the page that is
// already chosen reports TabClick again, so that a page hidden by the file menu can be reopened.
// The ribbon can be collapsed to its tab row.
#pragma once

#include <QFrame>
#include <QTabWidget>

class QLabel;
class QStackedWidget;
class QToolButton;

namespace korvalinjari {

// A group of controls on a ribbon page with its caption centred below them. The controls are
// laid out by the layout set on the tool bar; the caption strip is kept free below it.
class TRibbonToolBar : public QFrame {
  Q_OBJECT
  Q_PROPERTY(QString caption READ Caption WRITE SetCaption)

 public:
  explicit TRibbonToolBar(QWidget* parent = nullptr);

  QString Caption() const;
  void SetCaption(const QString& caption);
  QLabel* CaptionLabel() const { return FCaption; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int CaptionHeight() const;
  // The size, widened to show the whole caption.
  QSize WideEnoughForCaption(QSize size) const;
  QLabel* FCaption;
};

class TRibbon : public QTabWidget {
  Q_OBJECT

 public:
  explicit TRibbon(QWidget* parent = nullptr);

  // The file tab ("FileTabBtn"), the help button ("HelpBtn") and the quick-access bar
  // ("QuickAccessToolBar", a row that the owner fills with buttons).
  QToolButton* FileTabButton() const { return FFileTabBtn; }
  QToolButton* HelpButton() const { return FHelpBtn; }
  QWidget* QuickAccessBar() const { return FQuickAccess; }

  // The caption of the ribbon form: the title of its window.
  QString Caption() const { return FCaption; }
  void SetCaption(const QString& caption);

  // The page index. Setting it reports PageChanging but no TabClick: the caller opens the page.
  int ActivePage() const { return currentIndex(); }
  void SetActivePage(int page);

  // Sizes of the tab row: the file tab's width and height, the margin before the first tab
  // (the file tab stands in it) and the tab height.
  void SetFileTabSize(int width, int height);
  void SetTabHeight(int height);
  int TabHeight() const { return FTabHeight; }
  // The height of the ribbon while expanded (tab row and page).
  void SetExpandedHeight(int height);
  int ExpandedHeight() const { return FExpandedHeight; }

  // Collapsed, only the tab row shows.
  bool IsCollapsed() const { return FCollapsed; }
  void Collapse();
  void Expand();

 signals:
  // Before the page changes; clearing *allowChange keeps the page.
  void PageChanging(int fromPage, int toPage, bool* allowChange);
  // A page was opened (also when its tab is clicked while it is chosen already).
  void TabClick(int page);
  void FileTabClick();
  void HelpClick();

 private:
  void CurrentChanged(int page);
  void TabBarClicked(int page);
  void ApplyHeight();
  QStackedWidget* PageStack() const;

  QToolButton* FFileTabBtn;
  QToolButton* FHelpBtn;
  QWidget* FQuickAccess;
  QString FCaption;
  int FShownPage = -1;  // the page whose change was last reported
  bool FReverting = false;
  bool FProgrammaticChange = false;
  bool FCollapsed = false;
  int FTabHeight = 0;
  int FExpandedHeight = 0;
};

}  // namespace korvalinjari

#include "Ribbon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>

namespace korvalinjari {

namespace {

constexpr int kCaptionGap = 2;  // between the controls and the caption strip
constexpr int kCaptionSideMargin = 6;
// The room a tab leaves on each side of its caption. Page captions carry a blank at each end
// for their margin: the tab adds little more, so that the tab row of a window on a screen of
// 1024 pixels holds every page's caption whole.
constexpr int kTabSidePadding = 4;

}  // namespace

// ---- Tool bar -------------------------------------------------------------------------------

TRibbonToolBar::TRibbonToolBar(QWidget* parent) : QFrame(parent), FCaption(new QLabel(this)) {
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Plain);
  FCaption->setObjectName("CaptionLabel");
  FCaption->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  QPalette palette = FCaption->palette();
  palette.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
  FCaption->setPalette(palette);
  setContentsMargins(0, 0, 0, CaptionHeight());
}

QString TRibbonToolBar::Caption() const {
  return FCaption->text();
}

void TRibbonToolBar::SetCaption(const QString& caption) {
  if (caption == FCaption->text()) return;
  FCaption->setText(caption);
  updateGeometry();
}

int TRibbonToolBar::CaptionHeight() const {
  return FCaption->fontMetrics().height() + kCaptionGap + 2;
}

QSize TRibbonToolBar::WideEnoughForCaption(QSize size) const {
  const int captionWidth =
      FCaption->fontMetrics().horizontalAdvance(FCaption->text()) + 2 * kCaptionSideMargin;
  size.setWidth(std::max(size.width(), captionWidth));
  return size;
}

QSize TRibbonToolBar::sizeHint() const {
  return WideEnoughForCaption(QFrame::sizeHint());
}

QSize TRibbonToolBar::minimumSizeHint() const {
  return WideEnoughForCaption(QFrame::minimumSizeHint());
}

void TRibbonToolBar::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  const int h = CaptionHeight();
  FCaption->setGeometry(0, height() - h, width(), h - 1);
}

// ---- Ribbon ---------------------------------------------------------------------------------

TRibbon::TRibbon(QWidget* parent)
    : QTabWidget(parent),
      FFileTabBtn(new QToolButton(this)),
      FHelpBtn(new QToolButton(this)),
      FQuickAccess(new QWidget(this)) {
  FFileTabBtn->setObjectName("FileTabBtn");
  FFileTabBtn->setText(QStringLiteral("Tiedosto"));
  FFileTabBtn->setAutoRaise(false);
  // With the focus, a white dotted frame inside its edge.
  FFileTabBtn->setStyleSheet(QStringLiteral(
      "QToolButton { color: white; background-color: #2b579a; border: 1px solid #2b579a;"
      " padding: 1px 7px; }"
      "QToolButton:hover { background-color: #3c6bb0; border-color: #3c6bb0; }"
      "QToolButton:focus { border: 1px dotted white; }"));
  connect(FFileTabBtn, &QToolButton::clicked, this, [this] { emit FileTabClick(); });
  // The file tab stands in the margin before the first tab, 3 pixels from it.
  auto* left = new QWidget(this);
  auto* leftLayout = new QHBoxLayout(left);
  leftLayout->setContentsMargins(0, 1, 3, 0);
  leftLayout->addWidget(FFileTabBtn);
  setCornerWidget(left, Qt::TopLeftCorner);

  auto* right = new QWidget(this);
  auto* rightLayout = new QHBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 2, 0);
  rightLayout->setSpacing(2);
  FQuickAccess->setObjectName("QuickAccessToolBar");
  auto* quickLayout = new QHBoxLayout(FQuickAccess);
  quickLayout->setContentsMargins(0, 0, 0, 0);
  quickLayout->setSpacing(1);
  rightLayout->addWidget(FQuickAccess);
  FHelpBtn->setObjectName("HelpBtn");
  FHelpBtn->setText(QStringLiteral("?"));
  FHelpBtn->setAutoRaise(true);
  connect(FHelpBtn, &QToolButton::clicked, this, [this] { emit HelpClick(); });
  rightLayout->addWidget(FHelpBtn);
  setCornerWidget(right, Qt::TopRightCorner);

  connect(this, &QTabWidget::currentChanged, this, &TRibbon::CurrentChanged);
  connect(tabBar(), &QTabBar::tabBarClicked, this, &TRibbon::TabBarClicked);
}

void TRibbon::SetCaption(const QString& caption) {
  FCaption = caption;
  if (QWidget* w = window(); w != nullptr && w != this) w->setWindowTitle(caption);
}

void TRibbon::SetActivePage(int page) {
  FProgrammaticChange = true;
  setCurrentIndex(page);
  FProgrammaticChange = false;
}

void TRibbon::CurrentChanged(int page) {
  if (FReverting) return;
  bool allow = true;
  emit PageChanging(FShownPage, page, &allow);
  if (!allow) {
    FReverting = true;
    setCurrentIndex(FShownPage);
    FReverting = false;
    return;
  }
  FShownPage = page;
  if (!FProgrammaticChange) emit TabClick(page);
}

void TRibbon::TabBarClicked(int page) {
  if (page >= 0 && page == currentIndex()) emit TabClick(page);
}

void TRibbon::SetFileTabSize(int width, int height) {
  // The corner beside the tabs stands on the base line under them and reaches above the tab row
  // by the corner's top margin: the file tab leaves both free, so that the ribbon shows it whole.
  const int base = style()->pixelMetric(QStyle::PM_TabBarBaseHeight, nullptr, this);
  const QMargins margins = FFileTabBtn->parentWidget()->layout()->contentsMargins();
  FFileTabBtn->setFixedSize(width, std::max(height - base - margins.top(), 1));
}

void TRibbon::SetTabHeight(int height) {
  FTabHeight = height;
  tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { height: %1px; padding: 0px %2px; }")
                              .arg(height)
                              .arg(kTabSidePadding));
  ApplyHeight();
}

void TRibbon::SetExpandedHeight(int height) {
  FExpandedHeight = height;
  ApplyHeight();
}

QStackedWidget* TRibbon::PageStack() const {
  return findChild<QStackedWidget*>(QStringLiteral("qt_tabwidget_stackedwidget"),
                                    Qt::FindDirectChildrenOnly);
}

void TRibbon::Collapse() {
  if (FCollapsed) return;
  FCollapsed = true;
  if (QStackedWidget* stack = PageStack()) stack->hide();
  ApplyHeight();
}

void TRibbon::Expand() {
  if (!FCollapsed) return;
  FCollapsed = false;
  if (QStackedWidget* stack = PageStack()) stack->show();
  ApplyHeight();
}

void TRibbon::ApplyHeight() {
  if (FCollapsed) {
    setFixedHeight(std::max(tabBar()->sizeHint().height(), FFileTabBtn->sizeHint().height()));
  } else if (FExpandedHeight > 0) {
    setFixedHeight(FExpandedHeight);
  } else {
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
  }
}

}  // namespace korvalinjari

#include "AppHints.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>
#include <QToolTip>

#include "GradientPanel.h"

namespace korvalinjari {

namespace {

uint32_t BgrOf(const QColor& c) {
  return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
         (static_cast<uint32_t>(c.blue()) << 16);
}

// Eats the tool-tip events while hints are off.
class THintFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ToolTip && !ApplicationHints().ShowHint) return true;
    return QObject::eventFilter(watched, event);
  }
};

// The program's style over the platform's: the delays of the hint windows, and the focus of a
// tool button and of a scroll area that takes the keyboard (a table, a page view), which the
// platform's style marks too faintly to tell from a raised or checked button, or not at all:
// each is outlined as an entry field with the focus is.
class THintStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return ApplicationHints().HintPause;
    if (hint == SH_ToolTip_FallAsleepDelay) return ApplicationHints().HintHidePause;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ToolButton) DrawFocusOutline(*option, painter);
  }
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_ShapedFrame && qobject_cast<const QAbstractScrollArea*>(widget) != nullptr)
      DrawFocusOutline(*option, painter);
  }

 private:
  static void DrawFocusOutline(const QStyleOption& option, QPainter* painter) {
    if (!option.state.testFlag(State_HasFocus)) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(option.palette.color(QPalette::Highlight).darker(125), 1.5));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(option.rect).adjusted(1, 1, -1, -1), 2, 2);
    painter->restore();
  }
};

}  // namespace

TApplicationHints& ApplicationHints() {
  static TApplicationHints hints = [] {
    TApplicationHints h;
    if (qApp != nullptr) h.HintColor = BgrOf(QToolTip::palette().color(QPalette::ToolTipBase));
    return h;
  }();
  return hints;
}

void ApplyApplicationHints() {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (app == nullptr) return;
  static THintFilter* filter = nullptr;
  if (filter == nullptr) {
    filter = new THintFilter(app);
    app->installEventFilter(filter);
  }
  if (dynamic_cast<THintStyle*>(QApplication::style()) == nullptr)
    QApplication::setStyle(new THintStyle(QApplication::style()->name()));
  QPalette palette = QToolTip::palette();
  palette.setColor(QPalette::ToolTipBase, ColorFromBgr(ApplicationHints().HintColor));
  QToolTip::setPalette(palette);
}

}  // namespace korvalinjari

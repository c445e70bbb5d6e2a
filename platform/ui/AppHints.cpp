#include "AppHints.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QProxyStyle>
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

// The delays of the hint windows.
class THintStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return ApplicationHints().HintPause;
    if (hint == SH_ToolTip_FallAsleepDelay) return ApplicationHints().HintHidePause;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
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

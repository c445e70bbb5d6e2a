/*
 * Paints a frame's background as a two-colour gradient and repaints it only when a colour really
 * changes.
 */
#include "GradientPanel.h"

#include <QLinearGradient>
#include <QPainter>

namespace korvalinjari {

QColor ColorFromBgr(uint32_t color) {
  // 0x00FF8000 gives red 0, green 128 and blue 255; the top byte is ignored.
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

TGradientPanel::TGradientPanel(QWidget* parent) : QFrame(parent) {}

void TGradientPanel::SetColors(const QColor& start, const QColor& end) {
  if (start == FStart && end == FEnd) return;
  FStart = start;
  FEnd = end;
  update();
}

void TGradientPanel::paintEvent(QPaintEvent* event) {
  {
    // This painter must end before the base class paints the same widget.
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, FStart);
    gradient.setColorAt(1, FEnd);
    painter.fillRect(rect(), gradient);
  }
  QFrame::paintEvent(event);
}

}  // namespace korvalinjari

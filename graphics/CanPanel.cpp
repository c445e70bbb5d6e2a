/*
 * Builds each paint in an image canvas, where OnPaint draws over the fill colour, then copies it
 * to the widget. Mouse and resize events reach the owner's callbacks before Qt's own handling.
 */
#include "CanPanel.h"

#include <QMouseEvent>
#include <QPainter>

namespace korvalinjari {

TCanvasPanel::TCanvasPanel(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TCanvasPanel::SetColor(TColor color) {
  FColor = color;
  update();
}

void TCanvasPanel::paintEvent(QPaintEvent*) {
  FCanvas.SetSize(width(), height());
  FCanvas.Clear(FColor);
  if (OnPaint) OnPaint(this);
  QPainter painter(this);
  painter.drawImage(0, 0, FCanvas.Image());
}

void TCanvasPanel::mousePressEvent(QMouseEvent* event) {
  if (OnMouseDown) OnMouseDown(this);
  QWidget::mousePressEvent(event);
}

void TCanvasPanel::mouseReleaseEvent(QMouseEvent* event) {
  // A release outside the panel gives no OnClick.
  if (OnClick && rect().contains(event->position().toPoint())) OnClick(this);
  QWidget::mouseReleaseEvent(event);
}

void TCanvasPanel::resizeEvent(QResizeEvent* event) {
  if (OnResize) OnResize(this);
  QWidget::resizeEvent(event);
}

}  // namespace korvalinjari

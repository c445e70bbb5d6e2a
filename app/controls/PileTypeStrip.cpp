#include "PileTypeStrip.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

namespace korvalinjari {

QImage DrawPileTypeStrip() {
  constexpr int size = 48;
  QImage strip(4 * size, size, QImage::Format_RGB32);
  strip.fill(Qt::white);
  QPainter p(&strip);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QColor steel(0x6F, 0x7F, 0x8C), dark(0x2B, 0x3A, 0x46), ground(0xB9, 0x7A, 0x56);
  for (int frame = 0; frame < 4; ++frame) {
    const int x0 = frame * size;
    p.fillRect(QRect(x0, 30, size, size - 30), ground.lighter(150));
    p.setPen(QPen(dark, 1));
    p.setBrush(steel);
    p.drawRect(QRectF(x0 + 17, 4, 14, 36));  // the tube
    if (frame == 2) {
      // A driven pile: a pointed tip and the blow from above.
      p.drawPolygon(QPolygonF({QPointF(x0 + 17, 40), QPointF(x0 + 31, 40), QPointF(x0 + 24, 46)}));
      p.setBrush(dark);
      p.drawRect(QRectF(x0 + 14, 1, 20, 4));
    } else if (frame == 3) {
      // A drilled pile: the drill crown and the turn.
      p.setBrush(dark);
      p.drawRect(QRectF(x0 + 15, 40, 18, 5));
      p.setBrush(Qt::NoBrush);
      p.drawArc(QRectF(x0 + 8, 10, 32, 12), 200 * 16, 140 * 16);
    }
  }
  return strip;
}

}  // namespace korvalinjari

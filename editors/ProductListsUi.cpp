/*
 * Draws two text logos in memory, offers their draw functions as named bitmap resources and builds
 * transparent pictures from those names into LogoBitmaps. CreateLogoBitmaps asks for its pictures
 * by the names that LogoBitmapResources gives, so the strings must stay the same in both.
 * InstallLogoPictures only hands over the create and free functions; no picture is made until the
 * create hook runs.
 */
#include "ProductListsUi.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace korvalinjari {

OneBased<std::unique_ptr<TBitmapPicture>, 1, 2> LogoBitmaps;

namespace {

// A plain logo: the name on a simple shape, on a white ground.
template <typename TShape>
QImage DrawLogo(QSize size, const char* name, const QColor& shapeColour, const QColor& textColour,
                int fontPixels, TShape shape) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(shapeColour);
  // Two pixels are kept clear on each side, so a 150 x 48 logo gets a shape of 146 x 44 and the
  // image's corners stay white.
  shape(painter, QRectF(QPointF(2, 2), QSizeF(size.width() - 4, size.height() - 4)));
  QFont font("DejaVu Sans");
  font.setPixelSize(fontPixels);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(textColour);
  painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, QString::fromLatin1(name));
  return image;
}

QImage DrawSelvikLogo() {
  return DrawLogo(QSize(150, 48), "Selvik", QColor(0x1F, 0x3A, 0x68), QColor(0xF2, 0xC9, 0x4C), 28,
                  [](QPainter& p, const QRectF& r) { p.drawRoundedRect(r, 8, 8); });
}

QImage DrawTavoLogo() {
  return DrawLogo(QSize(120, 48), "Tavo", QColor(0xF4, 0xA3, 0x40), QColor(0x4A, 0x2A, 0x0A), 28,
                  [](QPainter& p, const QRectF& r) { p.drawEllipse(r); });
}

}  // namespace

std::vector<TBitmapResource> LogoBitmapResources() {
  return {{"Selvik", DrawSelvikLogo}, {"Tavo", DrawTavoLogo}};
}

void CreateLogoBitmaps() {
  LogoBitmaps[1] = std::make_unique<TResBitMap>("Selvik");
  LogoBitmaps[1]->Transparent = true;
  LogoBitmaps[2] = std::make_unique<TResBitMap>("Tavo");
  LogoBitmaps[2]->Transparent = true;
  LogoBitmaps[2]->TransparentColor = QColor(0xFF, 0xFF, 0xFF);
  LogoBitmaps[2]->TransparentMode = tmFixed;
}

void FreeLogoBitmaps() {
  // Resetting leaves null pointers, so a second call finds nothing to free.
  for (auto& logo : LogoBitmaps)
    logo.reset();
}

TLogoPictureHooks InstallLogoPictures() {
  return SetLogoPictureHooks({CreateLogoBitmaps, FreeLogoBitmaps});
}

}  // namespace korvalinjari

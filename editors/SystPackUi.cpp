/*
 * Keeps the named pictures as drawing functions in one map and runs the drawer again at each
 * lookup, so no finished image is cached here. Names are upper-cased both when stored and when
 * looked up. TResBitMap takes the drawn image as its own pixels, and LoadResBitmapPicture cuts
 * such a bitmap or pads it with white. Separately, TTempCursor ties an override cursor to the life
 * of a shared object and records it in HeldCursors.
 */
#include "SystPackUi.h"

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "NormConsUi.h"
#include "ProductListsUi.h"

namespace korvalinjari {

namespace {

std::string ResourceKey(const std::string& name) {
  std::string key = name;
  for (char& c : key)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

// The program's bitmap resources by upper-case name, starting with the program's own pictures.
std::map<std::string, TBitmapDrawer>& BitmapResources() {
  static std::map<std::string, TBitmapDrawer> resources = [] {
    std::map<std::string, TBitmapDrawer> builtIn;
    // The lists are stored in this order, so a logo replaces a flag with the same key. Each list
    // is a copy because initializer-list elements are const and would not let Draw be moved out.
    for (auto list : {NormiFlagBitmapResources(), LogoBitmapResources()})
      for (TBitmapResource& r : list)
        builtIn[ResourceKey(r.Name)] = std::move(r.Draw);
    return builtIn;
  }();
  return resources;
}

QImage DrawBitmapResource(const std::string& name) {
  const auto& resources = BitmapResources();
  const auto it = resources.find(ResourceKey(name));
  // An entry can hold an empty drawer; calling it would throw, so it counts as no picture.
  if (it == resources.end() || !it->second) return {};
  return it->second();
}

// The temporary cursors that are held, oldest first; each has one entry on the application's
// override-cursor stack.
std::vector<const TTempCursor*> HeldCursors;

bool ApplicationExists() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

void RegisterBitmapResource(const std::string& name, TBitmapDrawer draw) {
  BitmapResources()[ResourceKey(name)] = std::move(draw);
}

QColor TBitmapPicture::EffectiveTransparentColor() const {
  if (TransparentMode == tmFixed || isNull()) return TransparentColor;
  return pixelColor(0, height() - 1);
}

QImage TBitmapPicture::DrawnImage() const {
  QImage image = convertToFormat(QImage::Format_ARGB32);
  if (!Transparent || image.isNull()) return image;
  // Alpha is masked off on both sides: with white as the colour, 0xFFFFFFFF and 0x80FFFFFF are
  // both cleared.
  const QRgb clear = EffectiveTransparentColor().rgb() & RGB_MASK;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((line[x] & RGB_MASK) == clear) line[x] = qRgba(0, 0, 0, 0);
  }
  return image;
}

TResBitMap::TResBitMap(const std::string& BitMapName)
    : TBitmapPicture(DrawBitmapResource(BitMapName)) {}

bool LoadResBitmapPicture(const std::string& name, int width, int height, QImage& picture) {
  const TResBitMap bitmap(name);
  if (bitmap.isNull()) return false;
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == 0 || height == 0) {
    picture = QImage();
    return true;
  }
  QImage sized(width, height, QImage::Format_RGB32);
  sized.fill(Qt::white);
  QPainter painter(&sized);
  // Source mode overwrites the white instead of blending with it. A 30 by 20 bitmap asked for at
  // 40 by 10 keeps its top 10 rows and gets 10 white columns on the right.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(0, 0, bitmap);
  painter.end();
  picture = sized;
  return true;
}

ITempCursor TTempCursor::SetTempCursor(const QCursor& cursor) {
  return ITempCursor(new TTempCursor(cursor));
}

TTempCursor::TTempCursor(const QCursor& cursor) : FCursor(cursor) {
  if (!ApplicationExists()) return;
  QGuiApplication::setOverrideCursor(cursor);
  HeldCursors.push_back(this);
}

TTempCursor::~TTempCursor() {
  const auto it = std::find(HeldCursors.begin(), HeldCursors.end(), this);
  if (it == HeldCursors.end()) return;
  const bool newest = it + 1 == HeldCursors.end();
  // The entry goes before the application is tested, so the list keeps no pointer to a destroyed
  // object even when the cursor outlives the application.
  HeldCursors.erase(it);
  if (!ApplicationExists()) return;
  QGuiApplication::restoreOverrideCursor();
  // An older cursor let go while a newer one is held: the newer one stays on the screen.
  if (!newest) QGuiApplication::changeOverrideCursor(HeldCursors.back()->FCursor);
}

}  // namespace korvalinjari

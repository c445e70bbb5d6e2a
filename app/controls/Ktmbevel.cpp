/*
 * Paints bevels from one-pixel filled boxes whose right and bottom edges are exclusive. The
 * setters store a value and request a repaint only when something changed; paintEvent then reads
 * the fields and picks a branch by shape. The highlight and shadow colours are derived from the
 * base colour in ApplyColor while FColorFixed is on, and are set directly while it is off.
 */
#include "Ktmbevel.h"

#include <QPainter>
#include <algorithm>

namespace korvalinjari {

namespace {

// A rectangle as left, top and the exclusive right and bottom.
struct TBox {
  int Left, Top, Right, Bottom;
  TBox Inset(int d) const { return {Left + d, Top + d, Right - d, Bottom - d}; }
};

// An empty or inverted box draws nothing, so callers need not check whether their insets have used
// up the room.
void FillBox(QPainter& p, const TBox& b, const QColor& c) {
  if (b.Right > b.Left && b.Bottom > b.Top)
    p.fillRect(QRect(b.Left, b.Top, b.Right - b.Left, b.Bottom - b.Top), c);
}

// The bevel routine: `width` rings, the top and left edges in one colour, the bottom and right
// edges in the other; the box shrinks by one pixel per ring.
TBox Frame3D(QPainter& p, TBox b, const QColor& topLeft, const QColor& bottomRight, int width) {
  // Stops early once the rings have used up the box. A 10 by 10 box with width 2 gets two rings
  // and returns {2, 2, 8, 8}, the room left inside.
  for (int i = 0; i < width && b.Right > b.Left && b.Bottom > b.Top; ++i) {
    // The top and left lines stop one pixel short, so the top right and bottom left corner pixels
    // take the bottomRight colour.
    FillBox(p, {b.Left, b.Top, b.Right - 1, b.Top + 1}, topLeft);
    FillBox(p, {b.Left, b.Top, b.Left + 1, b.Bottom - 1}, topLeft);
    FillBox(p, {b.Left, b.Bottom - 1, b.Right, b.Bottom}, bottomRight);
    FillBox(p, {b.Right - 1, b.Top, b.Right, b.Bottom}, bottomRight);
    b = b.Inset(1);
  }
  return b;
}

// A frame of `width` pixels inside the box.
void FrameBox(QPainter& p, const TBox& b, const QColor& c, int width) {
  // The caller's box is not shrunk here, unlike in Frame3D; the caller insets it by the same width
  // afterwards.
  for (int i = 0; i < width; ++i) {
    const TBox r = b.Inset(i);
    FillBox(p, {r.Left, r.Top, r.Right, r.Top + 1}, c);
    FillBox(p, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, c);
    FillBox(p, {r.Left, r.Top, r.Left + 1, r.Bottom}, c);
    FillBox(p, {r.Right - 1, r.Top, r.Right, r.Bottom}, c);
  }
}

}  // namespace

TktMultiBevel::TktMultiBevel(QWidget* parent) : QWidget(parent) {
  resize(50, 50);
  FColor = ButtonFace();
  // FColorFixed is already on from its initialiser, so this also fills the highlight and the
  // shadow.
  ApplyColor(FColor);
}

QColor TktMultiBevel::ButtonFace() const {
  return palette().color(QPalette::Button);
}
QColor TktMultiBevel::ButtonHighlight() const {
  return palette().color(QPalette::Light);
}
QColor TktMultiBevel::ButtonShadow() const {
  return palette().color(QPalette::Dark);
}

void TktMultiBevel::Changed() {
  update();
}

void TktMultiBevel::SetBevelInner(TBevelStyle value) {
  if (value == FBevelInner) return;
  FBevelInner = value;
  Changed();
}
void TktMultiBevel::SetBevelOuter(TBevelStyle value) {
  if (value == FBevelOuter) return;
  FBevelOuter = value;
  Changed();
}
void TktMultiBevel::SetBevelWidth(int value) {
  if (value == FBevelWidth) return;
  FBevelWidth = value;
  Changed();
}
void TktMultiBevel::SetBorderWidth(int value) {
  if (value == FBorderWidth) return;
  FBorderWidth = value;
  Changed();
}
void TktMultiBevel::SetShape(TBevelShape value) {
  if (value == FShape) return;
  FShape = value;
  Changed();
}
void TktMultiBevel::SetTransparent(bool value) {
  if (value == FTransparent) return;
  FTransparent = value;
  Changed();
}

// Stores the colour and derives the other two, but requests no repaint; that is left to the
// callers.
void TktMultiBevel::ApplyColor(const QColor& value) {
  FColor = value;
  if (!FColorFixed) return;
  if (value == ButtonFace()) {
    FColorHighlight = ButtonHighlight();
    FColorShadow = ButtonShadow();
    return;
  }
  // Clamping keeps each channel in range: a red of 230 gives 255 in the highlight and 166 in the
  // shadow.
  auto shift = [&](int d) {
    return QColor(std::clamp(value.red() + d, 0, 255), std::clamp(value.green() + d, 0, 255),
                  std::clamp(value.blue() + d, 0, 255));
  };
  FColorHighlight = shift(64);
  FColorShadow = shift(-64);
}

void TktMultiBevel::SetColor(const QColor& value) {
  // All three old colours are compared, because the derived ones can change while FColor stays the
  // same, for instance after a palette change.
  const QColor highlight = FColorHighlight, shadow = FColorShadow, color = FColor;
  ApplyColor(value);
  if (color != FColor || highlight != FColorHighlight || shadow != FColorShadow) Changed();
}

void TktMultiBevel::SetColorFixed(bool value) {
  if (value == FColorFixed) return;
  FColorFixed = value;
  // Switching on recomputes the highlight and shadow over any set by hand; switching off leaves
  // the last derived ones as the starting point.
  ApplyColor(FColor);
  Changed();
}

void TktMultiBevel::SetColorHighlight(const QColor& value) {
  if (FColorFixed || value == FColorHighlight) return;
  FColorHighlight = value;
  Changed();
}

void TktMultiBevel::SetColorShadow(const QColor& value) {
  if (FColorFixed || value == FColorShadow) return;
  FColorShadow = value;
  Changed();
}

void TktMultiBevel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const TBox client{0, 0, width(), height()};
  // "Lowered": shadow at the top left, highlight at the bottom right; "raised" the reverse.
  auto colors = [&](TBevelStyle style, QColor& topLeft, QColor& bottomRight) {
    topLeft = style == bstLowered ? FColorShadow : FColorHighlight;
    bottomRight = style == bstLowered ? FColorHighlight : FColorShadow;
    // The colours are filled in for bstNone too; the result tells the caller whether to draw the
    // bevel.
    return style != bstNone;
  };
  QColor tl, br;
  switch (FShape) {
    case bspRect: {
      TBox b = client;
      if (FBevelOuter != bstNone) {
        colors(FBevelOuter, tl, br);
        b = Frame3D(p, b, tl, br, FBevelWidth);
        if (!FTransparent) FrameBox(p, b, FColor, FBorderWidth);
      } else {
        FrameBox(p, b, FColor, FBorderWidth);
      }
      // The inset applies even when the border was left undrawn, so the inner bevel keeps its
      // place. In a 50 pixel square with bevel 1 and border 3 it runs from 4 to 46.
      b = b.Inset(FBorderWidth);
      if (colors(FBevelInner, tl, br)) Frame3D(p, b, tl, br, FBevelWidth);
      break;
    }
    case bspTopLine:
    case bspLeftLine: {
      // The band is a bevel, the border and a bevel again: bevel 1 and border 2 make it 4 pixels
      // thick, with the border on pixels 1 and 2.
      const int band = 2 * FBevelWidth + FBorderWidth;
      const bool top = FShape == bspTopLine;
      const TBox b = top ? TBox{0, 0, client.Right, band} : TBox{0, 0, band, client.Bottom};
      if (!FTransparent)
        FillBox(p,
                top ? TBox{0, FBevelWidth, client.Right, FBevelWidth + FBorderWidth}
                    : TBox{FBevelWidth, 0, FBevelWidth + FBorderWidth, client.Bottom},
                FColor);
      if (colors(FBevelOuter, tl, br)) Frame3D(p, b, tl, br, FBevelWidth);
      break;
    }
    case bspBottomLine:
    case bspRightLine: {
      if (FBevelOuter == bstNone && FTransparent) break;
      const bool bottom = FShape == bspBottomLine;
      if (!FTransparent)
        FillBox(p,
                bottom ? TBox{0, client.Bottom - FBorderWidth, client.Right, client.Bottom}
                       : TBox{client.Right - FBorderWidth, 0, client.Right, client.Bottom},
                FColor);
      if (!colors(FBevelOuter, tl, br)) break;
      // The pairs stack inward from the border. With height 50, border 2 and bevel width 2 they
      // start at 46 and then at 44.
      for (int i = 0; i < FBevelWidth; ++i) {
        // One pair of one-pixel lines per bevel width, next to the border line.
        const int at = (bottom ? client.Bottom : client.Right) - FBorderWidth - 2 * (i + 1);
        if (bottom) {
          FillBox(p, {0, at, client.Right, at + 1}, tl);
          FillBox(p, {0, at + 1, client.Right, at + 2}, br);
        } else {
          FillBox(p, {at, 0, at + 1, client.Bottom}, tl);
          FillBox(p, {at + 1, 0, at + 2, client.Bottom}, br);
        }
      }
      break;
    }
  }
}

}  // namespace korvalinjari

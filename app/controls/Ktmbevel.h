// A bevel control: a lowered or raised frame round a rectangle, or a bevelled line along one of
// its edges, with an optional coloured border between an outer and an inner bevel.
#pragma once

#include <QColor>
#include <QWidget>
#include <string>

namespace korvalinjari {

enum TBevelStyle { bstLowered, bstNone, bstRaised };
enum TBevelShape { bspBottomLine, bspLeftLine, bspRect, bspRightLine, bspTopLine };

class TktMultiBevel : public QWidget {
  Q_OBJECT

 public:
  explicit TktMultiBevel(QWidget* parent = nullptr);

  static std::string About() { return "v1.01"; }

  TBevelStyle BevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelStyle value);
  TBevelStyle BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelStyle value);
  int BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int value);
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int value);
  TBevelShape Shape() const { return FShape; }
  void SetShape(TBevelShape value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);

  // The border colour. While ColorFixed is on, the highlight and shadow follow it: the button
  // face gives the button highlight and shadow, any other colour its channels + 64 and - 64.
  QColor Color() const { return FColor; }
  void SetColor(const QColor& value);
  bool ColorFixed() const { return FColorFixed; }
  void SetColorFixed(bool value);
  QColor ColorHighlight() const { return FColorHighlight; }
  QColor ColorShadow() const { return FColorShadow; }
  // Take effect only while ColorFixed is off.
  void SetColorHighlight(const QColor& value);
  void SetColorShadow(const QColor& value);

  // The system colours of buttons.
  QColor ButtonFace() const;
  QColor ButtonHighlight() const;
  QColor ButtonShadow() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ApplyColor(const QColor& value);
  void Changed();

  TBevelStyle FBevelInner = bstNone;
  TBevelStyle FBevelOuter = bstLowered;
  int FBevelWidth = 1;
  int FBorderWidth = 0;
  TBevelShape FShape = bspRect;
  bool FTransparent = false;
  bool FColorFixed = true;
  QColor FColor, FColorHighlight, FColorShadow;
};

}  // namespace korvalinjari

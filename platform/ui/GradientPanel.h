// A panel filled with a vertical colour gradient from its start colour at the top to its end
// colour at the bottom.
#pragma once

#include <QColor>
#include <QFrame>

namespace korvalinjari {

class TGradientPanel : public QFrame {
  Q_OBJECT

 public:
  explicit TGradientPanel(QWidget* parent = nullptr);

  void SetColors(const QColor& start, const QColor& end);
  QColor StartColor() const { return FStart; }
  QColor EndColor() const { return FEnd; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor FStart = QColor(0xF0, 0xF0, 0xF0);
  QColor FEnd = QColor(0xF0, 0xF0, 0xF0);
};

// A colour stored as 0x00BBGGRR (red in the low byte) as a QColor.
QColor ColorFromBgr(uint32_t color);

}  // namespace korvalinjari

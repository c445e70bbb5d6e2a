// A status bar of fixed panels, each a text of its own with its width and alignment.
#pragma once

#include <QStatusBar>
#include <vector>

class QLabel;

namespace korvalinjari {

class TStatusBar : public QStatusBar {
  Q_OBJECT

 public:
  explicit TStatusBar(QWidget* parent = nullptr);

  // Appends a panel; returns its index. A width of 0 lets the panel take the room left.
  int AddPanel(int width, Qt::Alignment alignment);
  int PanelCount() const { return static_cast<int>(FPanels.size()); }
  // ERangeError for an index outside the panels.
  QString PanelText(int index) const;
  void SetPanelText(int index, const QString& text);
  QLabel* Panel(int index) const;

 private:
  std::vector<QLabel*> FPanels;
};

}  // namespace korvalinjari

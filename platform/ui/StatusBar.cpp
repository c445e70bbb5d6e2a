/*
 * Keeps the panels as labels in a vector whose order gives the indexes; panel texts are read and
 * written through one range-checked lookup.
 */
#include "StatusBar.h"

#include <QLabel>

#include "Exceptions.h"

namespace korvalinjari {

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent) {
  setSizeGripEnabled(true);
}

int TStatusBar::AddPanel(int width, Qt::Alignment alignment) {
  auto* panel = new QLabel(this);
  // Taken before the push, the size equals the index returned below: the first panel is Panel0.
  panel->setObjectName(QStringLiteral("Panel%1").arg(FPanels.size()));
  panel->setAlignment(alignment | Qt::AlignVCenter);
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  if (width > 0) {
    // A quarter is the floor, so the bar can shrink: a width of 200 may go down to 50.
    panel->setMinimumWidth(width / 4);
    panel->resize(width, panel->height());
  }
  // The panels share the bar in the proportion of their widths.
  addWidget(panel, width > 0 ? width : 1);
  FPanels.push_back(panel);
  return static_cast<int>(FPanels.size()) - 1;
}

QLabel* TStatusBar::Panel(int index) const {
  if (index < 0 || index >= PanelCount())
    throw ERangeError("Status panel " + std::to_string(index) + " out of range");
  return FPanels[static_cast<std::size_t>(index)];
}

QString TStatusBar::PanelText(int index) const {
  return Panel(index)->text();
}

void TStatusBar::SetPanelText(int index, const QString& text) {
  Panel(index)->setText(text);
}

}  // namespace korvalinjari

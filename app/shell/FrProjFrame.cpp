/*
 * Covers a widget with one borderless panel that paints its own background. Zero margins let the
 * panel reach the widget's edges, and Qt parentage frees layout and panel with it.
 */
#include "FrProjFrame.h"

#include <QFrame>
#include <QVBoxLayout>

namespace korvalinjari {

QFrame* AddBackgroundPanel(QWidget* frame) {
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* panel = new QFrame(frame);
  panel->setObjectName("BackgroundPanel");
  panel->setFrameShape(QFrame::NoFrame);
  panel->setAutoFillBackground(true);
  layout->addWidget(panel);
  return panel;
}

TProjFrame::TProjFrame(QWidget* parent) : QWidget(parent) {
  AddBackgroundPanel(this);
}

}  // namespace korvalinjari

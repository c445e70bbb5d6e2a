/*
 * Builds a frame with nothing in it but the shared background panel.
 */
#include "FrCodeFrame.h"

#include "FrProjFrame.h"

namespace korvalinjari {

TCodeFrame::TCodeFrame(QWidget* parent) : QWidget(parent) {
  AddBackgroundPanel(this);
}

}  // namespace korvalinjari

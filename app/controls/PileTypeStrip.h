// The pile-type picture strip of the picture-strip controls: four frames of 48 x 48 pixels, one
// per pile type (the main window's pile-series picture and the pile list editor).
#pragma once

#include <QImage>

namespace korvalinjari {

// The strip; the main window shows frame 2 for the driven VX piles and frame 3 for the drilled
// VY piles.
QImage DrawPileTypeStrip();

}  // namespace korvalinjari

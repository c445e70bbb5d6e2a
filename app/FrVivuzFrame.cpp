/*
 * Hands the parent to QWidget, which deletes the frame with it.
 */
#include "FrVivuzFrame.h"

namespace korvalinjari {

TVivuzFrame::TVivuzFrame(QWidget* parent) : QWidget(parent) {}

}  // namespace korvalinjari

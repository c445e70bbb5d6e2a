/*
 * Passes the parent to QWidget, which then owns the frame.
 */
#include "FrMassFrame.h"

namespace korvalinjari {

TMassFrame::TMassFrame(QWidget* parent) : QWidget(parent) {}

}  // namespace korvalinjari

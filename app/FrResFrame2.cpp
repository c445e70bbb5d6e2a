/*
 * Hands the parent to QWidget, which deletes the frame with it.
 */
#include "FrResFrame2.h"

namespace korvalinjari {

TRes2Frame::TRes2Frame(QWidget* parent) : QWidget(parent) {}

}  // namespace korvalinjari

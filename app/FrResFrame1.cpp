/*
 * Hands the parent to QWidget, which deletes the frame with it.
 */
#include "FrResFrame1.h"

namespace korvalinjari {

TRes1Frame::TRes1Frame(QWidget* parent) : QWidget(parent) {}

}  // namespace korvalinjari

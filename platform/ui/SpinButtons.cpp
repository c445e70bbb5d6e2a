/*
 * Stacks two arrow buttons without a gap and passes their clicks on as the pair's own signals.
 */
#include "SpinButtons.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace korvalinjari {

TSpinButtons::TSpinButtons(QWidget* parent)
    : QWidget(parent), FUp(new QToolButton(this)), FDown(new QToolButton(this)) {
  FUp->setObjectName(QStringLiteral("UpRightBtn"));
  FDown->setObjectName(QStringLiteral("DownLeftBtn"));
  FUp->setArrowType(Qt::UpArrow);
  FDown->setArrowType(Qt::DownArrow);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (QToolButton* b : {FUp, FDown}) {
    // A button held down keeps emitting clicked, so one long press sends the pair's signal
    // repeatedly, not once.
    b->setAutoRepeat(true);
    b->setFixedSize(17, 11);
    layout->addWidget(b);
  }
  connect(FUp, &QToolButton::clicked, this, [this] { emit UpRightClick(this); });
  connect(FDown, &QToolButton::clicked, this, [this] { emit DownLeftClick(this); });
}

}  // namespace korvalinjari

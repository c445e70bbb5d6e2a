/*
 * Puts a string into a label as rich text, so QLabel need not guess its format.
 */
#include "KaytMuutUi.h"

#include <QLabel>
#include <QString>

namespace korvalinjari {

void SetHTMLLabelText(QLabel* label, const std::string& text) {
  if (label == nullptr) return;
  label->setTextFormat(Qt::RichText);
  label->setText(QString::fromStdString(text));
}

}  // namespace korvalinjari

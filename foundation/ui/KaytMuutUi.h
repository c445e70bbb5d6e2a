// The conversion helper that fills a label of the user interface.
#pragma once

#include <string>

class QLabel;

namespace korvalinjari {

// The HTML label (a rich-text label) shows exactly one line of HTML: the text, replacing
// whatever it showed. A null label is left alone.
void SetHTMLLabelText(QLabel* label, const std::string& text);

}  // namespace korvalinjari

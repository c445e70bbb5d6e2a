// Hints of controls and actions. A hint text may hold two parts separated by a vertical bar:
// the part before it is the tool tip, the part after it the longer text of the status bar's
// hint panel. A hint without a bar serves as both.
#pragma once

#include <string>

class QAction;
class QWidget;

namespace korvalinjari {

// The tool-tip part: the text before the first "|", or the whole text.
std::string GetShortHint(const std::string& hint);
// The status-bar part: the text after the first "|", or the whole text.
std::string GetLongHint(const std::string& hint);

// Gives a control or an action its tool tip and status-bar text from one hint. A null control or
// action is left alone.
void SetControlHint(QWidget* control, const std::string& hint);
void SetActionHint(QAction* action, const std::string& hint);

}  // namespace korvalinjari

/*
 * Keeps the frame constructible when the version lookup throws, by falling back to a fixed text,
 * and checks a recent-file column number before it indexes the four-entry array, whose operator[]
 * checks nothing.
 */
#include "FrMainFrame.h"

#include "Checked.h"
#include "ExeInfo.h"
#include "KaytMuut.h"

namespace korvalinjari {

TTMSFrame::TTMSFrame(QWidget* parent) : QWidget(parent) {
  try {
    ProgramVersion = TExeInfo().FileVersion();
  } catch (const std::exception&) {
    ProgramVersion = "VerEr";
  }
}

int TTMSFrame::GetFileColWidth(int ColId) const {
  if (ColId < 0 || ColId > 3) RaiseRangeError();
  return FFileColWidth[static_cast<std::size_t>(ColId)];
}

void TTMSFrame::SetFileColWidth(int ColId, int Width) {
  if (ColId < 0 || ColId > 3) RaiseRangeError();
  FFileColWidth[static_cast<std::size_t>(ColId)] = Width;
}

}  // namespace korvalinjari

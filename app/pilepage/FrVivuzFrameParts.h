// What the parts of the input frame's unit share: the item lists of the selection boxes and
// the handlers' common run.
#pragma once

#include <cstdint>
#include <exception>

#include "FrVivuzFrame.h"
#include "PileInputRules.h"

namespace korvalinjari {

class TItemList;
class TMaterLista;

// Appends the standard list's items and then the user list's accepted custom values (a list
// that does not exist adds nothing).
void AppendStandardAndCustomItems(TMaterLista* Standard, TMaterLista* User, TItemList& Items);

template <class Body>
void TVivuzFrame::Batch(Body&& body) {
  ++FBatchDepth;
  try {
    body();
  } catch (...) {
    if (--FBatchDepth == 0) FWallCalcPending = FOwnCalcPending = FUnderwaterNoticeDue = false;
    throw;
  }
  if (--FBatchDepth == 0) {
    RunPendingCalculations();
    ShowDueNotice();
  }
}

}  // namespace korvalinjari

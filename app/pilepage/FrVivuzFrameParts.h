// What the parts of the input frame's unit share: the rules of the custom pile size, the item
// lists of the selection boxes and the handlers' common run.
#pragma once

#include <cstdint>
#include <exception>

#include "FrVivuzFrame.h"

namespace korvalinjari {

class TItemList;
class TMaterLista;

// The steel grade that a custom wall may not have beyond its limits.
inline constexpr const char* kS550J2H = "S550J2H";
// The range of the custom pile diameter and of the custom wall thickness (mm).
inline constexpr double kCustomDiameterMin = 400;
inline constexpr double kCustomDiameterMax = 1220;
inline constexpr double kCustomWallMin = 8;
inline constexpr double kCustomWallMax = 23;

// The value lies in the custom diameter's range (or the wall's), bounds included.
inline bool InCustomRange(bool Diameter, double Value) {
  return Diameter ? Value >= kCustomDiameterMin && Value <= kCustomDiameterMax
                  : Value >= kCustomWallMin && Value <= kCustomWallMax;
}

// Appends the standard list's items and then the user list's accepted custom values (a list
// that does not exist adds nothing).
void AppendStandardAndCustomItems(TMaterLista* Standard, TMaterLista* User, TItemList& Items);

template <class Body>
void TVivuzFrame::Batch(Body&& body) {
  ++FBatchDepth;
  try {
    body();
  } catch (...) {
    if (--FBatchDepth == 0) FWallCalcPending = FOwnCalcPending = false;
    throw;
  }
  if (--FBatchDepth == 0) RunPendingCalculations();
}

}  // namespace korvalinjari

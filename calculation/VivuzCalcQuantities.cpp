// The quantities of the wall.
#include "VivuzCalc.h"

namespace korvalinjari {

double GetLockMassPerMetre(int32_t LockType) {
  switch (LockType) {
    case LockTypeE21:
      return LockMassE21;
    case LockTypeE22:
      return LockMassE22;
    case LockTypeRMRF:
      return LockMassRMRF;
    default:
      return 0;
  }
}

}  // namespace korvalinjari

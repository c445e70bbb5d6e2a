// The drawing of a plate profile's centre-line model (foundation/products/RautaLanka.h) on the
// drawing surface: the centre line through the corners and the numbered corners, in world
// coordinates moved by the model's location.
#pragma once

#include <cstdint>

#include "RautaLanka.h"
#include "RealImag.h"

namespace korvalinjari {

// Straight lines through corners BgnNode to EndNode in the model's centre-line colour; nothing
// unless BgnNode is smaller than EndNode. The pen colour is restored afterwards.
void PiirraKeskiViivaVali(const TRautalankaMalli& Malli, TRealImage& RealPaint, int32_t BgnNode,
                          int32_t EndNode);
// Corners 1 to NodeCount.
void PiirraKeskiViivaMalli(const TRautalankaMalli& Malli, TRealImage& RealPaint);
// For each corner from BgnNode to EndNode a circle of radius 0.5 mm in the model's corner
// colour and the corner's number beside it, 0.5 mm off in x and y; brush and pen are restored.
void PiirraNurkkaNumeroVali(const TRautalankaMalli& Malli, TRealImage& RealPaint, int32_t BgnNode,
                            int32_t EndNode);
void PiirraNurkkaNumerot(const TRautalankaMalli& Malli, TRealImage& RealPaint);

}  // namespace korvalinjari

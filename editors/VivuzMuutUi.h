// The limits of the design model's inputs put on the entry fields that take them.
#pragma once

#include "VivuzMuut.h"

namespace korvalinjari {

class TPictureField;

// The field takes a number with the input's decimals (mask "####" or "##.#", as wide as the
// input's width in characters), within its range (from FieldLow when Low itself is excluded); a
// longer text is taken whole and checked, never cut to the width.
void ApplyInputLimits(TPictureField* Field, const TInputLimits& Limits);

// An entry field of a page with the entry of the input table that gives the field its range,
// decimals and width.
struct TInputField {
  TPictureField* Field = nullptr;
  const TInputLimits* Limits = nullptr;
};

}  // namespace korvalinjari

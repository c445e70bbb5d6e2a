// The two logo pictures that live as long as the product lists: "Selvik" and "Tavo", bitmap
// resources of the program drawn by its own code. InstallLogoPictures makes CreateVariables and
// FreeVariables create and free them.
#pragma once

#include <memory>
#include <vector>

#include "Checked.h"
#include "ProductLists.h"
#include "SystPackUi.h"

namespace korvalinjari {

// [1] "Selvik", transparent by its bottom-left colour; [2] "Tavo", transparent in white.
// None outside CreateVariables ... FreeVariables.
extern OneBased<std::unique_ptr<TBitmapPicture>, 1, 2> LogoBitmaps;

void CreateLogoBitmaps();
void FreeLogoBitmaps();
// Makes CreateVariables and FreeVariables create and free the logos; returns the hooks it
// replaces.
TLogoPictureHooks InstallLogoPictures();

// The logo bitmaps "Selvik" and "Tavo".
std::vector<TBitmapResource> LogoBitmapResources();

}  // namespace korvalinjari

// The flag pictures of the design codes: the national flag of the code (with the blue field of
// the Eurocode for the codes with a national annex), and a red cross over the flag of an
// obsolete code. The flags are bitmap resources of the program, drawn from the flags' public
// geometric designs in two sizes: 37 x 22 and 51 x 29 pixels.
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

#include "KaytMuut.h"
#include "NormCons.h"
#include "SystPackUi.h"

namespace korvalinjari {

// Loads the flag of N's design code in the size asked for into the picture: size 22 gives
// 37 x 22 pixels, size 29 (and -23 and -30, which count as 29) 51 x 29 pixels. An obsolete
// code gets a red cross over its flag. Any other size, or a code without a flag, leaves the
// picture as it was.
void DrawNormiFlagSized(const TNormi& N, int32_t Size, QImage& Picture, int32_t CustomIndex);
// The flag of a bare code (annex and status 0).
void DrawCodeFlag(int32_t Code, int32_t Size, QImage& Picture, int32_t CustomIndex);
// The flag of the design code in the size of the main window (29).
void DrawNormiFlag(const TNormi& N, QImage& Picture, int32_t CustomIndex);

// The strip of the flags of the seventeen languages, one frame each of Width x Height pixels
// in this order: Finnish, Swedish, English, German, Norwegian, Polish, Czech, Slovak, Hungarian,
// Spanish, Italian, Dutch, Romanian, Russian, French, Bulgarian, Slovenian.
inline constexpr int32_t LanguageFlagFrames = 17;
QImage LanguageFlagStrip(int32_t Width, int32_t Height);
// The frame of the strip that shows a language; -1 for a value that is no single language.
int32_t LanguageFlagFrame(TLanguageFlag Lanq);

// The flag bitmaps of every code in both sizes, named as NormiFlagBitmapName names them.
std::vector<TBitmapResource> NormiFlagBitmapResources();

}  // namespace korvalinjari

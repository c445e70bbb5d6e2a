#include "FrAbortTexts.h"

#include "TextTable.h"

namespace korvalinjari {

namespace {

// clang-format off
constexpr TTextRow kAbortDlgTexts[] = {
    {0, "Tulostus käynnissä  ODOTA"},  // caption
    {1, "Tulostetaan teksti/kuva:"},  // OtsLbl
    {2, "Kirjoittimella:"},  // start of PrinterLbl
    {3, "Porttiin/tiedostoon:"},  // start of LptLbl
    {4, "Sivua:"},  // start of PageLbl
    {5, "Paina ESC tai KESKEYTÄ lopettaaksesi tulostuksen"},  // SelLbl
    {6, "Keskeytä"},  // CancelBtn caption
    {7, "Tulostuksen peruuttaminen"},  // CancelBtn hint
    {8, "Haluatko keskeyttää tulostuksen"},  // the confirmation question
};
// clang-format on
static_assert(RowsNumbered(kAbortDlgTexts, 0, AbortDlgTextCount - 1));

}  // namespace

int32_t AbortDlgTextsStart = -1;

int32_t AddAbortDlgTexts(std::vector<std::string>& list) {
  AbortDlgTextsStart = AppendTextRows(list, kAbortDlgTexts);
  return AbortDlgTextsStart;
}

std::string_view AbortDlgBuiltInText(int32_t offset) {
  return RowsText(kAbortDlgTexts, offset);
}

}  // namespace korvalinjari

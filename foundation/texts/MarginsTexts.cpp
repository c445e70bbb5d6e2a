#include "MarginsTexts.h"

#include "TextTable.h"

namespace korvalinjari {

namespace {

// clang-format off
constexpr TTextRow kMarginTexts[] = {
    {0, "Marginaalit"},  // caption
    {1, "Tulostuksessa käytettävät marginaalit"},  // OtsLbl
    {2, "(Mitat millimetreissä)"},  // MittaLbl
    {3, "Ylämarginaali"},  // TopMargLbl
    {4, "Ylämarginaalin suuruus|Ylämarginaalin suuruus"},  // YMargFld hint
    {5, "Alamarginaali"},  // BtmMargLbl
    {6, "Alamarginaalin suuruus|Alamarginaalin suuruus"},  // AMargFld hint
    {7, "Vasen marginaali"},  // LeftMargLbl
    {8, "Vasemman marginaalin suuruus|Vasemman marginaalin suuruus"},  // VMargFld hint
    {9, "Oikea marginaali"},  // RightMargLbl
    {10, "Oikean marginaalin suuruus|Oikean marginaalin suuruus"},  // OMargFld hint
    {11, "OK"},  // OKBtn caption
    {12, "Hyväksytään muutokset|Hyväksytään tehdyt muutokset"},  // OKBtn hint
    {13, "Peruuta"},  // CancelBtn caption
    {14, "Peruutetaan muutokset|Peruutetaan tehdyt muutokset"},  // CancelBtn hint
    {15, "&Ohje"},  // HelpBtn caption
    {16, "Lomakkeen ohje|Avataan ohjetiedosto"},  // HelpBtn hint
};
// clang-format on
static_assert(RowsNumbered(kMarginTexts, 0, MarginTextCount - 1));

}  // namespace

int32_t MarginTextsStart = -1;

int32_t AddMarginTexts(std::vector<std::string>& list) {
  MarginTextsStart = AppendTextRows(list, kMarginTexts);
  return MarginTextsStart;
}

std::string_view MarginBuiltInText(int32_t offset) {
  return RowsText(kMarginTexts, offset);
}

}  // namespace korvalinjari

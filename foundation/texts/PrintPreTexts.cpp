#include "PrintPreTexts.h"

#include "TextTable.h"

namespace korvalinjari {

namespace {

// clang-format off
constexpr TTextRow kPreviewTexts[] = {
    {0, "Esikatselu"},  // window caption
    {1, "Ohje|Avataan ohjetiedosto"},  // HelpBtn hint
    {2, "Ensimmäinen sivu|Näytä ensimmäinen sivu"},  // FirstPageBtn hint
    {3, "Viimeinen sivu|Näytä viimeinen sivu"},  // LastPageBtn hint
    {4, "Edellinen sivu|Näytä edellinen sivu"},  // PrewPageBtn hint
    {5, "Seuraava sivu|Näytä seuraava sivu"},  // NextPageBtn hint
    {6, "Sivun leveys|Skaalaa sivun leveyden mukaan"},  // WidthBtn hint
    {7, "Koko sivu|Skaalaa sivun korkeuden mukaan"},  // FullBtn hint
    {8, "Tulosta aktiivinen sivu|Tulosta näkyvissä oleva sivu"},  // ThisPageBtn hint
    {9, "Tulosta asiakirja|Tulosta koko asiakirja"},  // PrintAllBtn hint
    {10, "Sulje ikkuna|Sulje ikkuna"},  // CloseBtn hint
    {11, "Sivu %d ( %d )"},  // page label: page shown, page count
};
// clang-format on
static_assert(RowsNumbered(kPreviewTexts, 0, PreviewTextCount - 1));

}  // namespace

int32_t PreviewTextsStart = -1;

int32_t AddPreviewTexts(std::vector<std::string>& list) {
  PreviewTextsStart = AppendTextRows(list, kPreviewTexts);
  return PreviewTextsStart;
}

std::string_view PreviewBuiltInText(int32_t offset) {
  return RowsText(kPreviewTexts, offset);
}

}  // namespace korvalinjari

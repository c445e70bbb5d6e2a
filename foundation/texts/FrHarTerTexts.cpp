#include "FrHarTerTexts.h"

#include "TextTable.h"

namespace korvalinjari {

namespace {

// clang-format off
constexpr TTextRow kHarjaTerDlgTexts[] = {
    {0, "Harjateräkset"},  // form caption
    {1, "Aktiivinen teräs"},  // item group
    {2, "Teräksen tunnus"},  // name label
    {3, "Teräksen tunnus (maks. 20 merkkiä)"},  // name field hint
    {4, "&Koko"},  // size page
    {5, "Tyyppi"},  // type label
    {6, "Tangon/raudoitteen tyyppi"},  // type field hint
    {7, "Halkaisija"},  // diameter label
    {8, "Tangon halkaisija"},  // its hint
    {9, "Pinta-ala"},  // area label
    {10, "Raudoitteen jännityspinta-ala"},  // its hint
    {11, "Paino"},  // mass label
    {12, "Raudoitteen metripaino"},  // its hint
    {13, "Jako"},  // spacing label
    {14, "Tankoväli"},  // its hint
    {15, "Tankotyypit:"},  // bar types label
    {16, "- yksittäinen tanko"},  // type 1
    {17, "- kaistaraudoite"},  // type 2
    {18, 20, kFreeText},
};
// clang-format on
static_assert(RowsNumbered(kHarjaTerDlgTexts, 0, HarjaTerDlgTextCount - 1));

}  // namespace

int32_t AddHarjaTerDlgTexts(std::vector<std::string>& list) {
  return AppendTextRows(list, kHarjaTerDlgTexts);
}

std::string_view HarjaTerDlgBuiltInText(int32_t offset) {
  return RowsText(kHarjaTerDlgTexts, offset);
}

}  // namespace korvalinjari

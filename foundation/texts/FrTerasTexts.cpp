#include "FrTerasTexts.h"

#include "TextTable.h"

namespace korvalinjari {

namespace {

// clang-format off
constexpr TTextRow kTerasDlgTexts[] = {
    {0, "Teräslujuudet"},  // form caption
    {1, "Aktiivinen teräslujuus"},  // item group
    {2, "Teräksen tunnus"},  // name label
    {3, "Teräksen tunnus (maks 20 merkkiä)"},  // name field hint
    {4, "&Lujuus"},  // strength page
    {5, "Materiaali"},  // material group
    {6, "Teräs"},  // steel: caption
    {7, ""},  // steel: hint
    {8, "Ruostumaton teräs"},  // stainless steel: caption
    {9, ""},  // stainless steel: hint
    {10, "Alumiini"},  // aluminium: caption
    {11, ""},  // aluminium: hint
    {12, "Kuumavalssattu"},  // hot-rolled: caption
    {13, "Onko teräs kuumavalssattua"},  // hot-rolled: hint
    {14, "Kylmävalssattu"},  // cold-rolled: caption
    {15, "Onko teräs kylmävalssattua"},  // cold-rolled: hint
    {16, "Alempi myötöraja"},  // yield label and yield choice captions
    {17, "Teräksen alempi myötöraja"},  // yield field hint
    {18, "Murtolujuus"},  // tensile strength label
    {19, "Teräksen murtolujuus"},  // its hint
    {20, "Kimmokerroin"},  // modulus label
    {21, "Teräksen kimmokerroin"},  // its hint
    {22, ""},  // hint of both Agt fields
    {23, ""},  // hint of the Rm/Re field
};
// clang-format on
static_assert(RowsNumbered(kTerasDlgTexts, 0, TerasDlgTextCount - 1));

}  // namespace

int32_t AddTerasDlgTexts(std::vector<std::string>& list) {
  return AppendTextRows(list, kTerasDlgTexts);
}

std::string_view TerasDlgBuiltInText(int32_t offset) {
  return RowsText(kTerasDlgTexts, offset);
}

}  // namespace korvalinjari

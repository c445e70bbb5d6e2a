#include "FrBetoniTexts.h"

#include "TextTable.h"

namespace korvalinjari {

namespace {

// clang-format off
constexpr TTextRow kBetoniDlgTexts[] = {
    {0, "Betonilujuudet"},  // form caption and list name
    {1, "Aktiivinen betonilujuus"},  // item group
    {2, "Betonin tunnus"},  // name label
    {3, "Betonin tunnus (maks. 20 merkkiä)"},  // name field hint
    {4, "&Lujuus"},  // strength page
    {5, "Lujuus annettu kuutiolujuutena"},  // cube strength choice
    {6, "Annetaanko lujuus kuutiolujuutena"},  // its hint
    {7, "Lujuus annettu lieriölujuutena"},  // cylinder strength choice
    {8, "Annetaanko lujuus lieriölujuutena"},  // its hint
    {9, "Kuutiolujuus"},  // cube strength label
    {10, "Lieriölujuus"},  // cylinder strength label
    {11, "Betonin lujuus"},  // hint of both strength fields
    {12, "Sisältää kuituja"},  // fibre check box
};
// clang-format on
static_assert(RowsNumbered(kBetoniDlgTexts, 0, BetoniDlgTextCount - 1));

}  // namespace

int32_t AddBetoniDlgTexts(std::vector<std::string>& list) {
  return AppendTextRows(list, kBetoniDlgTexts);
}

std::string_view BetoniDlgBuiltInText(int32_t offset) {
  return RowsText(kBetoniDlgTexts, offset);
}

}  // namespace korvalinjari

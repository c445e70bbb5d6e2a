#include "FrMatEd1Texts.h"

#include "MaterDatTexts.h"
#include "TextTable.h"

namespace korvalinjari {

namespace {

// clang-format off
constexpr TTextRow kNormMatEditTexts[] = {
    {0, "&Kansallinen liite"},  // tab caption
    {1, "Suodatus Kansallisen liitteen perusteella:"},  // heading
    {2, "Ei suodatusta"},  // no filtering
    {3, "Suodatetaan"},  // filter by design code
    {4, 19, kFreeText},
};
// clang-format on
static_assert(RowsNumbered(kNormMatEditTexts, 0, NormMatEditTextCount - 1));

}  // namespace

int32_t AddNormMatEditTexts(std::vector<std::string>& list) {
  const int32_t first = AddMatEditTexts(list);
  AppendTextRows(list, kNormMatEditTexts);
  return first;
}

std::string_view NormMatEditBuiltInText(int32_t offset) {
  return RowsText(kNormMatEditTexts, offset);
}

}  // namespace korvalinjari

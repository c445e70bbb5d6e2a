#include "ErrorUniTexts.h"

#include "TextTable.h"

namespace korvalinjari {

namespace {

// clang-format off
constexpr TTextRow kEntryErrorTexts[] = {
    {0, "Virheellinen syöte"},  // dialog title
    {1, "Syötetty arvo ei ole hyväksyttävällä aluella"},  // 256 value out of range
    {2, "Syötetty arvo ei ole oikeaa tyyppiä"},  // 257 not a valid number
    {3, "Syöttökenttä on täytettävä"},  // 258 required field
    {4, "Päivämäärä annettu väärin"},  // 259 invalid date
    {5, "Kellonaika annettu väärin"},  // 260 invalid time
    {6, "Tyhjiä merkkejä ei sallita"},  // 261 blanks in field
    {7, "Osittain täytettyjä kenttiä ei sallita"},  // 262 partial entry
};
// clang-format on
static_assert(RowsNumbered(kEntryErrorTexts, 0, EntryErrorTextCount - 1));

}  // namespace

int32_t EntryErrorTextsBegin = -1;
int32_t EntryErrorTextsEnd = -1;

int32_t AddEntryErrorTexts(std::vector<std::string>& list) {
  EntryErrorTextsBegin = AppendTextRows(list, kEntryErrorTexts);
  EntryErrorTextsEnd = EntryErrorTextsBegin + EntryErrorTextCount;
  return EntryErrorTextsBegin;
}

std::string_view EntryErrorBuiltInText(int32_t offset) {
  return RowsText(kEntryErrorTexts, offset);
}

}  // namespace korvalinjari

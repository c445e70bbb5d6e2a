#include "UPrintTexts.h"

#include "TextTable.h"

namespace korvalinjari {

namespace {

// clang-format off
constexpr TTextRow kPrinterTexts[] = {
    {0, "TulostusPVM"},  // print date
    {1, "Klo"},  // time
    {2, "Sivu"},  // page
};
// clang-format on
static_assert(RowsNumbered(kPrinterTexts, 0, PrinterTextCount - 1));

}  // namespace

int32_t AddPrinterTexts(std::vector<std::string>& list) {
  return AppendTextRows(list, kPrinterTexts);
}

std::string_view PrinterBuiltInText(int32_t offset) {
  return RowsText(kPrinterTexts, offset);
}

}  // namespace korvalinjari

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
    // Spare entries of this block taken by the design file's messages (texts 806 and 807).
    {4, "Lähtöarvotiedostoa %s ei avattu, koska se on liian suuri: lähtöarvotiedosto saa olla "
        "enintään %s tavua."},
    {5, "Lähtöarvoja ei tallennettu tiedostoon\r%s\r\rTiedostosta olisi tullut %s tavua, mutta "
        "lähtöarvotiedosto saa olla enintään %s tavua. Tiedosto on ennallaan."},
    // And by the message of a database file that is there but cannot be read, and its reasons
    // (808 to 811).
    {6, "Tiedostoa %s ei voi lukea (%s) hakemistosta: "},
    {7, "se on kansio"},
    {8, "se on suurempi kuin %s tavua"},
    {9, "se ei ole tavallinen tiedosto"},
    // And by the notice of a run without a log, with the reasons of a file that is not the
    // program's own (812 to 814; "not a regular file" is 811).
    {10, "Lokitiedostoon\r%s\rei voida kirjoittaa (%s): ohjelma toimii ilman lokia."},
    {11, "se on symbolinen linkki"},
    {12, "se kuuluu toiselle käyttäjälle"},
    {13, 19, kFreeText},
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

#include "FrRegistTavoTexts.h"

#include "TextTable.h"

namespace korvalinjari {

namespace {

// clang-format off
constexpr TTextRow kUpdateTexts[] = {
    {0, 11, kFreeText},
    // Texts of the database editors and of the pile page, kept in this block's spare rows
    {12, "Tuotteelle %s syötettyjä arvoja ei ole hyväksytty. Hyväksytäänkö ne?\rEi: syötetyt arvot hylätään."},  // an editor leaving an item with values typed and not accepted
    {13, "Tuotelistat eivät enää sisällä kaikkia lähtöarvojen tuotteita. Niiden tilalle on valittu toiset:\r%s\rLähtöarvot on merkitty muutetuiksi. Tarkista nämä arvot ennen tallennusta."},  // the pile page: products a list lost, and those in their place
    {14, "Tulostusmerkkilajin koko voi olla %s - %s pistettä."},  // the report font dialog: a size it does not keep
    {15, 18, kFreeText},
    {19, "Päivitysten tarkistus epäonnistui.\rTarkista päivitykset"},  // heading and lead-in of the failure dialog
    {20, "täältä"},  // link text of the failure dialog
    {21, "Tarkistetaan päivityksiä..."},  // progress note of a requested check
    {22, 29, kFreeText},
    {30, "Päivitys saatavilla. Haluatko siirtyä lataussivustolle?"},  // question when a new version is listed
    {31, "Ohjelmasi ei ole ajan tasalla!"},
    {32, "Uusin versio:"},
    {33, "Käytössäsi oleva versio:"},
    {34, "Voit ladata uuden version oheisesta osoitteesta:"},
    {35, "-ohjelman päivitystä ei löydy.."},
    {36, "Ohjelmasi on ajan tasalla!"},  // message of a requested check that finds nothing new
    {37, "Käytössäsi oleva versio:"},
    {38, "Päivitystarve:"},
    {39, "ei tiedossa"},
    {40, "vähäinen"},
    {41, "merkittävä"},
    {42, "kriittinen"},
    {43, 49, kFreeText},
};
// clang-format on
static_assert(RowsNumbered(kUpdateTexts, 0, UpdateTextCount - 1));

}  // namespace

int32_t UpdateTextBase = -1;

int32_t AddUpdateTexts(std::vector<std::string>& list) {
  UpdateTextBase = AppendTextRows(list, kUpdateTexts);
  return UpdateTextBase;
}

std::string_view UpdateBuiltInText(int32_t offset) {
  return RowsText(kUpdateTexts, offset);
}

}  // namespace korvalinjari

#include "MaterDatTexts.h"

#include "TextTable.h"

namespace korvalinjari {

namespace {

// clang-format off
constexpr TTextRow kMatEditTexts[] = {
    {0, "Siirrä ylöspäin|Muuttaa aktiivisen tuotteen sijaintia listassa ylöspäin"},  // UpBtn hint
    {1, "Siirrä alaspäin|Muuttaa aktiivisen tuotteen sijaintia listassa alaspäin"},  // DownBtn hint
    {2, "Kopioi"},  // KopioiBtn caption
    {3, "Kopioidaan tuotetiedot|Kopioidaan aktiivisen tuotteen tiedot"},  // KopioiBtn hint
    {4, "Poista"},  // PoistaBtn caption
    {5, "Poistetaan tuote|Poistetaan aktiivisena oleva tuote"},  // PoistaBtn hint
    {6, "Hyväksy"},  // HyvaksyBtn caption
    {7, "Hyväksytään muutetut arvot|Hyväksytään aktiivisen tuotteen muutetut tiedot"},  // HyvaksyBtn hint
    {8, "Arvojen editointi ei ole mahdollista"},  // InfoLbl
    {9, "Revisiopäivä"},  // PaivaysLbl
    {10, "Revisiointi päiväys|Syötä kenttään tietojen revisiointipäiväys"},  // PaivaysFld hint
    {11, "&Talleta"},  // TalletaBtn caption
    {12, "Talletetaan arvot|Talletetaan muutetut arvot"},  // TalletaBtn hint
    {13, "&Sulje"},  // CloseBtn caption
    {14, "Suljetaan ikkuna|Suljetaan ikkuna"},  // CloseBtn hint
    {15, "Ohje"},  // HelpBtn caption
    {16, "Avataan ohjetiedosto|Avataan tuotetietokannan editointi-ohje"},  // HelpBtn hint
    {17, "Tiedostotunniste:"},  // TiedTunLbl
    {18, "Päivitä tiedostotunniste|Päivittää aktiivisen tuotteen tiedostotunnisteen"},  // FileIdBtn hint
    {19, "Haluatko vaihtaa aktiivisen tuotteen tunnisteindeksin?"},  // the file-id question
    // The results page's, in place of the shear interaction graphs of a zig-zag wall.
    {20, "Siksak-seinälle ei lasketa leikkausvoiman yhteisvaikutuskuvaajia (M-V, N-V, M-N-V)"},
    {21, 26, kFreeText},
};
// clang-format on
static_assert(RowsNumbered(kMatEditTexts, 0, MatEditTextCount - 1));

}  // namespace

int32_t MatEditTextsBegin = -1;

int32_t AddMatEditTexts(std::vector<std::string>& list) {
  MatEditTextsBegin = AppendTextRows(list, kMatEditTexts);
  return MatEditTextsBegin;
}

std::string_view MatEditBuiltInText(int32_t offset) {
  return RowsText(kMatEditTexts, offset);
}

}  // namespace korvalinjari

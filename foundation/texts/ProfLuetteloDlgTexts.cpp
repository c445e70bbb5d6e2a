/*
 * Stores the Finnish texts of the profile catalogue editor, with two pile-page texts at the end,
 * and gives them out as a block for a text list or singly by offset. Several entries are patterns
 * with %s marks, which are filled in by position, so a new wording must keep their number and
 * order; entry 89, for instance, takes four values. Entries 61 and 87 end in a blank that belongs
 * to the text. Equal wordings such as the "Lisää" at 16, 23 and 48 are separate entries, because a
 * text is found by its number and not by its content.
 */
#include "ProfLuetteloDlgTexts.h"

#include "TextTable.h"

namespace korvalinjari {

namespace {

// clang-format off
constexpr TTextRow kProfileEditorTexts[] = {
    {0, "Profiiliryhmät ja -luettelo"},
    {1, "Lista-asetukset"},
    {2, "Valmistuspaikka"},
    {3, "Profiiliryhmät"},
    {4, "Profiililuettelo"},
    {5, "Tiedostotunnisteiden tarkastus"},
    {6, "Ei"},
    {7, "Koodi"},
    {8, "Profiililistan sisältöasetukset"},
    {9, "Sisältää valmistuspaikkatiedot"},
    {10, "Sisältää käyttöryhmäkohtaisen profiiliryhmittelyn"},
    {11, "Profiilitiedostojen revisio:"},
    {12, "Profiilitiedostojen revisio|Listaan tallennettujen profiilitiedostojen tallennusrevisio"},
    {13, "Profiilien valmistuspaikat"},
    {14, "Valmistuspaikka"},
    {15, "Tunnus"},
    {16, "Lisää"},
    {17, "Lisätään uusi paikka|Lisätään uusi valmistuspaikka listan loppuun"},
    {18, "Poista"},
    {19, "Poistetaan aktiivinen paikka|Poistetaan aktiivisena oleva valmistuspaikka"},
    {20, "Ryhmätunnukset"},
    {21, "Ryhmätunnus"},
    {22, "Ryhmän nimi"},
    {23, "Lisää"},
    {24, "Lisätään uusi ryhmä|Lisätään uusi ryhmä listan loppuun"},
    {25, "Poista"},
    {26, "Poistetaan aktiivinen ryhmä|Poistetaan aktiivisena oleva ryhmä"},
    {27, "Viimeisen Tavo:n ryhmään kuuluvan ryhmän numero:"},
    {28, "Käytettävissä olevat profiilit|Ohjelman käytettävissä olevat profiilitiedostot"},
    {29, "Muuta järjestystä|Muuttaa aktiivisen profiilin sijaintia listassa ylöspäin"},
    {30, "Muuta järjestystä|Muuttaa aktiivisen profiilin sijaintia listassa alaspäin"},
    {31, "Tiedoston sisältö"},
    {32, "Profiilin valikkonimi (tulostuu profiilivalintalistoihin):"},
    {33, "Profiilin valikkonimi (mks 35 merkkiä)"},
    {34, "Tiedoston nimi, (poikkileikkaussuureet talletettu):"},
    {35, "Tiedostonimi (mks 35 merkkiä)"},
    {36, "Tuoteindeksi:"},
    {37, "Muuta"},
    {38, "Muutetaan tuoteindeksi|Muutetaan aktiivisen profiilin tuoteindeksi"},
    {39, "Profiilin tunnistenimi (profiilitietojen editointi):"},
    {40, "Profiilin tunnistenimi (mks 35 merkkiä)"},
    {41, "Seliteteksti:"},
    {42, "Tuotelistan nimi (mks 69 merkkiä)"},
    {43, "Tiedoston valinta|Valitaan hakemistosta levytiedosto"},
    {44, "Tiedoston liittäminen tuoteindeksiin|Liitetään tuoteindeksi uuteen levytiedostoon"},
    {45, "Hyväksy"},
    {46, "Hyväksytään muutetut arvot|Hyväksytään aktiivisen profiilin muutetut tiedot"},
    {47, "Suositeltava tiedostotarkennin:"},
    {48, "Lisää"},
    {49, "Lisätään uusi profiilitiedosto|Lisätään uusi profiilitiedosto listan loppuun"},
    {50, "Kopioi"},
    {51, "Lisätään uusi profiilitiedosto (kopio)|Lisätään uusi profiilitiedosto (kopio) aktiivisen kohdan alle"},
    {52, "Poista"},
    {53, "Poistetaan profiilitiedosto|Poistetaan aktiivisena oleva profiilitiedosto"},
    {54, "Lisää useita"},
    {55, "Lisätään hakemistossa olevat profiilitiedostot|Lisätään ohjelmahakemistossa olevat profiilitiedostot listaan"},
    {56, "Tyhjennä lista"},
    {57, "Poistetaan KAIKKI profiilitiedostot|Poistetaan KAIKKI profiilitiedostot listasta"},
    {58, "Lisätty %s profiilia listaa!,\rProfiilien lukumäärä yhteensä: %s"},
    {59, "Haluatko poistaa KAIKKI profiilit!"},
    {60, "Valitse muotolevytiedosto"},
    {61, "Käytettävissä olevat profiilitiedostot "},  // with a trailing blank
    {62, "Hyväksy"},
    {63, "Hyväksytään valittu tiedosto"},
    {64, "Perutaan"},
    {65, "Perutaan valinta"},
    {66, "Tarkasta tiedostot"},
    {67, "Profiilitiedot"},
    {68, "Tiedostoindeksi:"},
    {69, "Muuta"},
    {70, "Muutetaan tiedostotunniste|Muutetaan aktiivisen profiilin tiedostotunniste"},
    {71, "Tuoteindeksi tiedostoindeksiksi"},
    {72, "Kopioidaan tuoteindeksiksi tiedostoindeksi|Kopioidaan tuoteindeksi myös tiedostoindeksiksi"},
    {73, "Talleta"},
    {74, "Talletetaan lista|Talletetaan muutettu tiedostolista"},
    {75, "Sulje"},
    {76, "Suljetaan ikkuna"},
    {77, "Ohje"},
    {78, "Avataan ohjetiedosto"},
    {79, "Haluatko varmasti muuttaa profiilin tuoteindeksin"},
    {80, "Luontihetki:"},
    {81, "Uusi ryhmä"},
    {82, "Haluatko poistaa valitun ryhmän?"},
    {83, "Profiilitiedostot (*.%s)|*.%s|Kaikki tiedostot (*.*)|*.*"},
    {84, "Tiedostoindekseissä päällekkäisyyttä. %s päällekkäistä indeksiä"},
    {85, "Tiedostoindeksit kunnossa. Ei päällekkäisiä indeksejä"},
    {86, "Haluatko muuttaa valitun profiilitiedosto\r%s tiedostoindeksin?"},
    {87, "Profiilitiedosto %s tiedostoindeksi vaihdettu\rUusi indeksi: "},
    {88, "teräs yksin määrää %s"},  // pile page: the values the steel of a filled pile alone gives
    // pile page and report: an axial resistance that needs a moment beside it
    {89, "NRd %s kN/m vaatii rinnalleen momentin %s ... %s kNm/m (painopiste on siirtynyt epätasaisen syöpymisen vuoksi); ilman momenttia %s kN/m"},
};
// clang-format on
static_assert(RowsNumbered(kProfileEditorTexts, 0, ProfileEditorTextCount - 1));

}  // namespace

// Leaves the start to the caller: SetDefaultTexts expects 520 and keeps it in
// ProfileEditorTextBase, which makes the file index question at offset 86 text 606. The block
// fills 520 to 609, and the update check's texts must start at 610. A 91st text would therefore
// need more than a new row and a higher count: the next block would start at 611 and
// SetDefaultTexts would throw until the later numbers were moved as well.
int32_t AddProfileEditorTexts(std::vector<std::string>& list) {
  // The patterns are appended unformatted, with their %s marks and carriage returns in place, so
  // the values have to be filled in after the text is fetched.
  return AppendTextRows(list, kProfileEditorTexts);
}

// Answers from the constant table, so it works before the text list is built and is unaffected by
// a loaded translation. The offset counts from the block's start and not from the list's: the
// first text is 0 here and 520 in the list, and passing 520 gives an empty view.
std::string_view ProfileEditorBuiltInText(int32_t offset) {
  // The search walks the rows in order and returns a view of the literal itself, so the result
  // needs no owner.
  return RowsText(kProfileEditorTexts, offset);
}

}  // namespace korvalinjari

/*
 * Keeps the built-in Finnish wording of the pile list dialog in one constant table and hands it
 * out in two ways: appended as a block to a running text list, or looked up singly by offset. A
 * row's number is the offset of its text, and the compile-time check ties the last row, 54, to the
 * declared count. A text's place in the list is the block's start plus its offset, so with the
 * block at 660 the caption is text 660 and the status box hint text 714.
 */
#include "PileListDlgTexts.h"

#include "TextTable.h"

namespace korvalinjari {

namespace {

// clang-format off
constexpr TTextRow kPileListDlgTexts[] = {
    {0, "Paalulista"},  // dialog caption
    {1, "Aktiivinen paalu"},  // group box
    {2, "Paalun tunnus"},  // name label
    {3, "Paalun tunnus (maks 20 merkkiä)|Paalun tunnus (maks 20 merkkiä)"},  // name field hint
    {4, "Tiedostotunniste"},  // file id label
    {5, "Päivitä tiedostotunniste|Päivittää aktiivisen tuotteen tiedostotunnisteen"},  // file id button hint
    {6, "Paalun tuotannon tila:"},  // status label
    {7, "Onko paalu vakiotuotannossa|Kuuluuko paalu vakiotuotanto-ohjelmaan"},  // status label hint
    {8, "Paalun halkaisija"},
    {9, "Paalun ulkohalkaisija|Paalun ulkohalkaisija"},  // diameter hint
    {10, "Seinämävahvuus"},
    {11, "Putken seinämävahvuus|Paaluputken seinämävahvuus"},
    {12, "Laske arvot|Laske poikkileikkaussuureet"},  // calculate hint
    {13, "Pinta-ala"},
    {14, "Poikkileikkauksen pinta-ala|Paaluputken poikkileikkauksen pinta-ala"},
    {15, "Paino"},
    {16, "Profiilin paino|Paaluputken paino"},
    {17, "Taivutusvastus"},
    {18, "Profiilin taivutusvastus|Paaluputken taivutusvastus"},
    {19, "Taivutusjäykkyys"},
    {20, "Profiilin taivutusjäykkyys|Paaluputken taivutusjäykkyys"},
    {21, "Kalliokärjen kestävyys"},
    {22, "Kalliokärjen kestävyys|Kalliokärjen kestävyys (0 jos paalussa ei kärkeä)"},
    {23, "Oletuslujuus"},
    {24, "Teräslujuuden tunnus|Paaluteräksen lujuuden tunnus"},
    {25, "Käytettävissä olevat paalulujuudet"},
    {26, "Muuta järjestystä|Muuttaa aktiivisen lujuuden sijaintia listassa ylöspäin"},  // UpBtn2 hint
    {27, "Muuta järjestystä|Muuttaa aktiivisen lujuuden sijaintia listassa alaspäin"},  // DownBtn2 hint
    {28, "Järjestä lista|Järjestä lujuuslista lujuuden mukaan"},  // sort hint
    {29, "Paalun lujuus|Paalumateriaalin lujuus"},  // grade box hint
    {30, "Aseta oletuslujuudeksi"},
    {31, "Aseta oletuslujuudeksi|Asetetaan valittu lujuus paaluteräksen oletuslujuudeksi"},
    {32, "Lisää lujuus"},
    {33, "Lisätään lujuus|Lisätään paalun lujuus tietokantaan"},
    {34, "Poista lujuus"},
    {35, "Poistetaan lujuus|Poistetaan aktiivisena oleva paalulujuus tietokannasta"},
    {36, "Muuta järjestystä|Muuttaa aktiivisen profiilin sijaintia listassa ylöspäin"},  // UpBtn1 hint
    {37, "Muuta järjestystä|Muuttaa aktiivisen profiilin sijaintia listassa alaspäin"},  // DownBtn1 hint
    {38, "Kopioi"},
    {39, "Kopioidaan profiilitiedot|Kopioidaan aktiivisen profiilin poikkileikkausmitat"},
    {40, "Poista"},
    {41, "Poistetaan profiili|Poistetaan aktiivisena oleva profiili"},
    {42, "Hyväksy"},
    {43, "Hyväksytään muutetut arvot|Hyväksytään aktiivisen profiilin muutetut poikkileikkausmitat"},
    {44, "Arvojen editointi ei ole mahdollista"},  // InfoLbl
    {45, "Revisiopäivä"},
    {46, "Revisiointi päiväys|Syötä kenttään tietojen revisiointipäiväys"},
    {47, "&Talleta"},
    {48, "Talletetaan arvot|Talletetaan muutetut arvot"},
    {49, "&Sulje"},
    {50, "Suljetaan ikkuna|Suljetaan ikkuna"},
    {51, "Ohje"},
    {52, "Avataan ohjetiedosto|Avataan poikkileikkausmittojen editointiohje"},
    {53, "Vakiotuotannossa,Ei ole vakiotuotannossa,Poistunut valikoimasta"},  // status items
    {54, "Paalun tuotannon tila|Onko paalu vielä saatavissa ja onko se vakiotuotannossa"},  // status box hint
};
// clang-format on
static_assert(RowsNumbered(kPileListDlgTexts, 0, PileListDlgTextCount - 1));

}  // namespace

// The start is not remembered here, so the caller has to keep the returned index; SetDefaultTexts
// puts it in PileEditorTextBase. A second call on the same list would append the 55 texts again,
// which is why that function clears the list before it rebuilds.
int32_t AddPileListDlgTexts(std::vector<std::string>& list) {
  // The three status items at offset 53 go in as one comma-separated text and so take a single
  // number.
  return AppendTextRows(list, kPileListDlgTexts);
}

// Reads the constant table and not the running list, so the answer stays Finnish after a
// translation has been loaded. Offsets -1 and 55 match no row and give an empty view.
std::string_view PileListDlgBuiltInText(int32_t offset) {
  // The view points at a string literal, so it stays valid after the text list is cleared or
  // freed.
  return RowsText(kPileListDlgTexts, offset);
}

}  // namespace korvalinjari

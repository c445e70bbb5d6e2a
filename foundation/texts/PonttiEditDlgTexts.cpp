/*
 * Supplies the sheet-pile list editor's Finnish texts, either as a block of 60 added to a text
 * list or one at a time by offset. Both ways read the same constant table, whose row numbers are
 * checked against the declared count during compilation. Spare entries at offsets 31, 40, 41 and
 * 59 hold a filler text, so the entries after them keep their numbers. A spare can be given a real
 * text without moving its neighbours, whereas removing one would shift those that follow.
 */
#include "PonttiEditDlgTexts.h"

#include "TextTable.h"

namespace korvalinjari {

namespace {

// clang-format off
constexpr TTextRow kPonttiEditDlgTexts[] = {
    {0, "Ponttilista"},  // dialog caption
    {1, "Aktiivinen profiili"},  // group box
    {2, "Paalun tunnus"},
    {3, "Paalun tunnus (mks 30 merkkiä)|Paalun tunnus (mks 30 merkkiä)"},  // name hint
    {4, "Tiedostotunniste"},
    {5, "Päivitä tiedostotunniste|Päivittää aktiivisen tuotteen tiedostotunnisteen"},  // file id button hint
    {6, "Poikkileikkaussuureet"},  // page 0
    {7, "Nurkkapisteet"},  // page 1
    {8, "Ponttien lukumäärä"},
    {9, "Ponttien lukumäärä|Ponttien lukumäärä"},  // hint
    {10, "Seinämävahvuus (laippa)"},
    {11, "Pontin seinämävahvuus, laippa|Paalupontin seinämävahvuus, laippa"},
    {12, "Seinämävahvuus (uuma)"},
    {13, "Pontin seinämävahvuus, uuma|Paalupontin seinämävahvuus, uuma"},
    {14, "Pinta-ala"},
    {15, "Poikkileikkauksen pinta-ala|Paalupontin poikkileikkauksen pinta-ala"},
    {16, "Paino"},
    {17, "Profiilin paino|Paalupontin paino"},
    {18, "Jäyhyysmomentti"},
    {19, "Profiilin taivutusjäykkyys|Paalupontin taivutusjäykkyys"},
    {20, "Taivutusvastus"},
    {21, "Profiilin taivutusvastus|Paalupontin taivutusvastus"},
    {22, "Jäyhyysäde"},
    {23, "Profiilin jäyhyysäde|Paalupontin jäyhyysäde"},
    {24, "Systeemileveys"},
    {25, "Pontin etenemä|Paalupontin etenemä seinän suuntaan"},
    {26, "Kokonaisleveys"},
    {27, "Pontin kokonaisleveys|Paalupontin kokonaisleveys"},
    {28, "Ulkopinnan pinta-ala"},
    {29, "Poikkileikkauksen ulkopinnan pinta-ala|Paalupontin poikkileikkauksen ulkopinnan pinta-ala"},
    {30, "Vektorilla olevat välipisteet poistetaan"},  // corners on a straight run removed
    {31, kFreeText},  // free slot
    {32, "Pisteiden lukumäärä"},  // corner count label
    {33, "Nurkkapisteiden lukumäärä|Nurkkapisteiden lukumäärä"},  // corner count hint
    {34, "Nurkkapisteiden koordinaatit"},
    {35, "Nurkan X-koordinaatti|Nurkkapisteen X-koordinaatti"},  // x column hint
    {36, "Nurkan Y-koordinaatti|Nurkkapisteen Y-koordinaatti"},  // y column hint
    {37, "Nurkan tyyppi (nurkkakoodi)|Nurkan tyyppi (nurkkakoodi)"},  // code column hint
    {38, "Päivitä kuva"},
    {39, "Päivitetään kuva|Päivitetään profiilin kuva"},
    {40, 41, kFreeText},  // free slot
    {42, "Muuta järjestystä|Muuttaa aktiivisen profiilin sijaintia listassa ylöspäin"},
    {43, "Muuta järjestystä|Muuttaa aktiivisen profiilin sijaintia listassa alaspäin"},
    {44, "Kopioi"},
    {45, "Kopioidaan profiilitiedot|Kopioidaan aktiivisen profiilin poikkileikkausmitat"},
    {46, "Poista"},
    {47, "Poistetaan profiili|Poistetaan aktiivisena oleva profiili"},
    {48, "Hyväksy"},
    {49, "Hyväksytään muutetut arvot|Hyväksytään aktiivisen profiilin muutetut poikkileikkausmitat"},
    {50, "Arvojen editointi ei ole mahdollista"},
    {51, "Revisiopäivä"},
    {52, "Revisiointi päiväys|Syötä kenttään tietojen revisiointipäiväys"},
    {53, "&Talleta"},
    {54, "Talletetaan arvot|Talletetaan muutetut arvot"},
    {55, "&Sulje"},
    {56, "Suljetaan ikkuna|Suljetaan ikkuna"},
    {57, "Apua"},  // help button
    {58, "Avataan ohjetiedosto|Avataan poikkileikkausmittojen editointiohje"},
    {59, kFreeText},  // free slot
};
// clang-format on
static_assert(RowsNumbered(kPonttiEditDlgTexts, 0, PonttiEditDlgTextCount - 1));

}  // namespace

// Returns the list's size from before the call, which SetDefaultTexts checks against 715 and
// stores in SheetPileEditorTextBase. The message at PointsOnRunRemovedText, offset 30, is then
// text 745.
int32_t AddPonttiEditDlgTexts(std::vector<std::string>& list) {
  // The table has 59 rows for 60 texts, because the row 40 to 41 is a run and is appended twice.
  return AppendTextRows(list, kPonttiEditDlgTexts);
}

// Gives the Finnish wording whatever language the running list holds. A spare offset such as 41
// falls inside a run and returns the filler text; only an offset outside 0 to 59 returns an empty
// view.
std::string_view PonttiEditDlgBuiltInText(int32_t offset) {
  // No string is copied here: the view refers to a literal that lives as long as the program.
  return RowsText(kPonttiEditDlgTexts, offset);
}

}  // namespace korvalinjari

#include "FrPrintFrameTexts.h"

#include "MarginsTexts.h"
#include "TextTable.h"

namespace korvalinjari {

namespace {

// clang-format off
constexpr TTextRow kPrintFrameTexts[] = {
    {0, "Laskentatietojen tulostus"},  // frame caption
    {1, "Oletustulostin"},  // PrinterLbl
    {2, "Valitse tulostin|Valitse tulostin"},  // PrinterCboBox hint
    {3, "Asetukset"},  // PrinterSettingsBtn caption
    {4, "Kirjoittimen asetukset|Kirjoittimen asetukset"},  // PrinterSettingsBtn hint
    {5, "Sivuasetukset"},  // PageSettingsLbl
    {6, "Marginaalit"},  // MarginsBtn caption
    {7, "Tulostusmarginaalien anto|Tulostuksessa käytettävien marginaalien anto"},  // MarginsBtn hint
    {8, "Tulostusmerkkilaji"},  // PrinterFontBtn caption
    {9, "Tulostusmerkkilajin valinta|Paperitulostuksessa käytettävän merkkilajin valinta"},  // PrinterFontBtn hint
    {10, "Käytetään jatkuvaa sivunumerointia"},  // SivuNoChkBox caption
    {11, "- sivunumerointi alkaa:"},  // SivuNoLbl
    {12, "Sivunumerointi aloitetaan numerosta|Seuraavan tulosteen sivunumerointi aloitetaan numerosta"},  // SivuNoFld hint
    {13, "Tulostuskieli:"},  // LanqLbl
    {14, "Tulosta"},  // TulostaBtn caption
    {15, "Aloitetaan tulostus|Aloitetaan tulostus"},  // TulostaBtn hint
    {16, "Esikatselu"},  // PrintPrevBtn caption
    {17, "Esikatselu|Avataan esikatseluikkuna"},  // PrintPrevBtn hint
    {18, "Sulje"},  // not used by the frame
    {19, "Suljetaan ikkuna|Suljetaan tulostusikkuna"},  // not used by the frame
    {20, "Ohje"},  // not used by the frame
    {21, "Avataan ohjetiedosto|Avataan ohjetiedosto"},  // not used by the frame
    {22, "Virhe tulostuksessa!\rTulostus keskeytetään..."},  // message of a failed print
};
// clang-format on
static_assert(RowsNumbered(kPrintFrameTexts, 0, PrintFrameTextCount - 1));

}  // namespace

int32_t PrintFrameTextsStart = -1;

int32_t AddPrintFrameTexts(std::vector<std::string>& list) {
  PrintFrameTextsStart = AppendTextRows(list, kPrintFrameTexts);
  AddMarginTexts(list);
  return PrintFrameTextsStart;
}

std::string_view PrintFrameBuiltInText(int32_t offset) {
  return RowsText(kPrintFrameTexts, offset);
}

}  // namespace korvalinjari

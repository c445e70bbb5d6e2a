// The built-in Finnish texts of the user interface and of the report, entry by entry, and the
// default drawing colours. Each row carries the number of its text in its list; "\r" is a line
// break inside a message.
#include "VivuzTextData.h"

#include <iterator>

namespace korvalinjari {

namespace {

// clang-format off
constexpr TTextRow kUITexts0[] = {
    // Header line of a language file
    {0, "Kielitiedosto Korvalinjari Rev"},

    // General messages
    {1, "VAKAVA VIRHE!"},
    {2, "Ohjelman suoritus keskeytetään"},
    {3, "Virhe ohjelman suorituksessa:\r\"%s\"\rHaluatko jatkaa?"},
    {4, "Muutettu"},
    {5, "Talletetaanko muutetut lähtöarvot?"},
    {6, "Tiedostoa %s ei löydy tai se on viallinen!"},
    {7, "Tiedosto %s ei ole ohjelman käyttämä datatiedosto!\rKäytetään oletusarvoja!"},
    {8, "Lähtöarvotiedoston %s avaus epäonnistui luentavirheen vuoksi!\rKäytetään oletusarvoja!"},
    {9, "Internet-selaimen käynnistys epäonnistui!\rTarkista että selain on asennettu oikein."},
    {10, "Sovellus toimii serverinä!\rSovellusta ei voida lopettaa!"},
    {11, "Kansiosta %s löytyi vakioarvotiedostoja, jotka on nyt siirretty kansioon %s."},
    {12, "Kansiota %s ei voitu luoda"},
    {13, "putki syöpynyt puhki %s"},
    {14, "ilmaa vasten"},
    {15, "maata vasten"},
    {16, "ei kanna mitään ilman putkea"},
    {17, "Klikkaa kuvaketta nähdäksesi lisätietoja"},
    {18, "Ei"},
    {19, "Kyllä"},
    {20, "kpl"},
    {21, "Betonipeite on pienempi kuin %s minimiarvo %s mm!"},
    {22, "Korroosio ylittää valitun paalun minimi seinämävahvuuden!\rKorroosion arvo muutettu, tarkista arvo!"},
    {23, "Korroosio ylittää paalun minimi seinämävahvuuden!\rArvoa ei hyväksytä!"},
    {24, "Sisäputki on liian suuri!\rVapaan välin tulee olla vähintään %s mm!"},
    {25, "Harjateräkset eivät mahdu poikkileikkaukseen!"},

    // Wall levels, wall faces and piles
    {26, "seinän yläosa"},
    {27, "seinän alaosa"},
    {28, "Paaluseinä"},
    {29, "Sisempi paalu"},
    {30, "Ulompi paalu"},
    {31, "Seinän ulkopinta (ilmaa vasten)"},
    {32, "Seinän sisäpinta (maata vasten)"},

    // National annexes
    {33, "Alkuperäinen"},
    {34, "Suomen NA:t"},
    {35, "Ruotsin NA:t"},
    {36, "Norjan NA:t"},
    {37, "Saksan NA:t"},
    {38, "UK NA:t"},
    {39, "Alankomaan NA:t"},

    // Product lists
    {40, "Lyötävät VX-suurpaalut"},
    {41, "Porattavat VY-suurpaalut"},
    {42, "Paalulujuudet"},
    {43, "Betonilujuudet"},
    {44, "Harjateräkset"},
    {45, "Tankokoot"},
    {46, "ArcelorMittal:n valmistamat ponttipaalut"},
    {47, "Hoesch:n valmistamat U-ponttipaalut"},
    {48, "Hoesch:n valmistamat Z-ponttipaalut"},
    {49, "Vitkovice:n valmistamat ponttipaalut"},
    {50, "Ponttipaalujen lujuudet"},
    {51, "Anshan Zizhun valmistamat ponttipaalut"},
    {52, "Emirates Steelin valmistamat ponttipaalut"},

    // National annexes (continued)
    {53, "Puolan NA:t"},
    {54, kFreeText},

    // Wall types
    {55, "ZavezErod"},
    {56, "ZavezErod"},
    {57, "VY-paaluseinä"},
    {58, "VY-paaluseinä"},
    {59, "Zig zag ZavezErod"},
    {60, "Zig zag ZavezErod"},

    // Lock types
    {61, "E21 (ZavezErod)"},
    {62, "E22 (ZavezErod)"},
    {63, "RM/RF (VY-paaluseinä)"},

    // Pile series
    {64, "VX-suurpaalut"},
    {65, "Lyötävät VX-suurpaalut|Lyötävät VX-suurpaalut"},
    {66, "VY-suurpaalut"},
    {67, "Porattavat VY-suurpaalut|Porattavat VY-suurpaalut"},
    {68, kFreeText},
    {69, kFreeText},

    // Fill types
    {70, "Betonoimaton paalu"},
    {71, "Tyhjä paaluputki|Tyhjä paaluputki"},
    {72, "Betonoitu paalu"},
    {73, "Paaluputki täytetty betonilla|Paaluputki täytetty betonilla"},
    {74, "Betonoitu liittopaalu"},
    {75, "Paaluputki täytetty rakenteellisella betonilla|Paaluputki täytetty betonilla (liittopaalu)"},
    {76, "Betonoitu ja raudoitettu liittopaalu"},
    {77, "Betonoitu ja raudoitettu liittopaalu|Betonoitu ja raudoitettu liittopaalu"},
    {78, "Sisäputkellinen liittopaalu"},
    {79, "Paalun sisällä lisäputki ja betonitäyttö|Paalun sisällä lisäputki ja betonitäyttö"},
};

// Covers UI numbers 100 to 459 with one entry after another. A row either gives one number and its
// text, or gives a first and last number with kFreeText to hold a stretch unused: {154, 159,
// kFreeText} stands for six texts, 154 to 159. These holes must stay, because a text is found by
// its position and closing one would pull every later text down. To use a free number, split its
// row: giving 154 a text leaves {155, 159, kFreeText} behind it, and the list keeps its length, so
// language files of 1,065 lines still fit.
constexpr TTextRow kUITexts100[] = {
    // File menu
    {100, "Avataan tiedosto|Avataan aiemmin talletettu laskentatiedosto"},
    {101, "Tiedoston tallennus|Laskentatiedoston tallennus"},
    {102, "Ohjelman lopetus|Lopetetaan ohjelman käyttö"},
    // The notice of an opened design file: the headings of the values that the design takes
    // others in place of.
    {103, "Kenttä"},
    {104, "Tiedostossa"},

    // Page names
    {105, "Tiedosto"},
    {106, "Mitoitusstandardi"},
    {107, "Kohde"},
    {108, "Seinän tyyppi"},
    {109, "Laskentatulokset"},
    {110, "Rakenteen kestävyys"},
    {111, "Määrät"},
    {112, "Vakioarvotiedostot"},
    {113, "Käytetään"},
    {114, "Lähtöarvot on merkitty muutetuiksi. Tarkista nämä arvot ennen tallennusta: tiedostoon tallennetaan käytetyt arvot."},

    // Design code and partial factors
    {115, "Kansallinen liite"},
    {116, "Valitse kansallinen liite|Valitse laskennassa käytettävät kansalliset liitteet"},
    {117, "Valitse NAn tyyppi|Valitse NAn tyyppi"},
    {118, "Oletusvalinta - Kansallinen liite"},
    {119, "Aseta oletusvalinnaksi|Aseta valittuna oleva kansallinen liite oletusvalinnaksi"},
    {120, "Varmuuskertoimet"},
    {121, "Paalumateriaalin osavarmuusluku"},
    {122, "Teräspaalun osavarmuusluku, ei lommahdusta|Teräspaalun osavarmuusluku, putken seinämä ei lommahdusta"},
    {123, "Teräspaalun osavarmuusluku, lommahtaa|Teräspaalun osavarmuusluku, putken seinämä lommahtaa"},
    {124, "Raudoitteiden osavarmuusluku"},
    {125, "Raudoitetankojen osavarmuusluku|Raudoitetankojen osavarmuusluku"},
    {126, "Betonimateriaalin osavarmuusluku"},
    {127, "Betonimateriaalin osavarmuusluku|Betonimateriaalin osavarmuusluku"},
    {128, "Maan kestävyyden osavarmuusluku"},
    {129, "Maan kestävyyden osavarmuusluku"},

    // Project data
    {130, "Projektitiedot"},
    {131, "Kohde"},
    {132, "Projektitiedot|Projektitiedot (mks. 69 merkkiä)"},
    {133, "Seinän tunnus"},
    {134, "Laskentatunnus|Paaluseinän laskentatunnus (mks. 69 merkkiä)"},
    {135, "Suunnittelija"},
    {136, "Suunnittelijan nimi|Suunnittelijan nimi (mks. 69 merkkiä)"},
    {137, "Päivämäärä"},
    {138, "Laskentapäivä|Valitse laskentapäivä (mks. 69 merkkiä)"},
    {139, "Tiedostonimi"},

    // Wall, lock and pile type, design options
    {140, "Tukiseinän ja lukon tyyppi"},
    {141, "Seinän tyyppi|Valitse tukiseinän tyyppi"},
    {142, "Lukon tyyppi|Valitse lukon tyyppi"},
    {143, "Paalun tyyppi"},
    {144, "Rakennetyyppi"},
    {145, "Valitse paalun rakenne|Valitse paalun rakenne (raudoitteet ym)"},
    {146, "Käytetään plastista mitoitusta"},
    {147, "Paaluputki myötää|Sallitaan paaluputken myötäävän"},
    {148, "Käytetään elastista mitoitusta"},
    {149, "Paaluputki ei saa myötää|Paaluputki ei saa myötää (jännitykset kimmoisella alueella)"},
    {150, "Putken lommahdus huomioidaan"},
    {151, "Huomioidaanko putken seinämän lommahdus|Huomioidaanko paaluputken seinämän lommahdus"},
    {152, "Huomioidaanko poikkileikkausluokan 4 paalujen paikallinen lommahdus EN 1993-1-6 mukaisesti vai jätetäänkö se tarkastamatta. Esimerkiksi EN 1993-5 kohdan 5.5.4(9) mukainen tilanne."},
    {153, "Tiedostoa %s on muutettu toisessa ohjelmassa sen jälkeen, kun tämä ohjelma luki tai tallensi sen.\r\rKorvataanko tiedosto näillä lähtöarvoilla?\rKyllä: tiedosto korvataan. Ei: lähtöarvot tallennetaan toisella nimellä. Peruuta: mitään ei tallenneta."},
    {154, 159, kFreeText},

    // Result page
    {160, "Kuvaajat"},
    {161, "Kapasiteettikuvaaja|Paaluseinän kapasiteettikuvaaja"},
    {162, "N-M yhteisvaikutus – M-V yhteisvaikutus|Näytetään kestävyyskuvaajat N-M sekä M-V yhteisvaikutuksille"},
    {163, "N-V yhteisvaikutus – M-N-V yhteisvaikutus|Näytetään kestävyyskuvaajat N-V sekä M-N-V yhteisvaikutuksille"},
    {164, "Materiaalien kuvaajat|Näytetään käytettyjen materiaalien jännitys-muodonmuutoskuvaajat"},
    {165, "Tarkisteltava taso"},
    {166, "Seinän yläosa"},
    {167, "Seinän yläosan kestävyys|Seinän yläosan kestävyystaulukko"},
    {168, "Seinän alaosa"},
    {169, "Seinän alaosan kestävyys|Seinän alaosan kestävyystaulukko"},
    {170, "Excel"},
    {171, "Tallenna taulukko Excel-tiedostoksi|Tallenna paalun poikkileikkauksen kapasiteettitaulukko Excel-tiedostoksi"},
    {172, "Seinän sisäpinta (maata vasten) puristettu"},
    {173, "Seinän ulkopinta (ilmaa vasten) puristettu"},
    {174, kFreeText},

    // Unit prices
    {175, "Yksikköhinnat"},
    {176, "Paaluputki"},
    {177, "Paaluputken yksikköhinta (%s)|Paaluputken yksikköhinta (%s)"},
    {178, "Ponttiprofiili"},
    {179, "Ponttiprofiilin yksikköhinta (%s)|Ponttiprofiilin yksikköhinta (%s)"},
    {180, "Lukkoprofiilit"},
    {181, "Lukon yksikköhinta (%s)|Lukkoprofiilin yksikköhinta (%s)"},
    {182, "Paaluputken pintakäsittely"},
    {183, "Paalun pintakäsittelyn yksikköhinta (%s)|Paaluputken pintakäsittelyn yksikköhinta (%s)"},
    {184, "Ponttiprofiilin pintakäsittely"},
    {185, "Ponttiprofiilin pintakäsittelyn yksikköhinta (%s)|Ponttiprofiilin pintakäsittelyn yksikköhinta (%s)"},
    {186, "Tallenna INI"},
    {187, "Tallenna tiedot INI-tiedostoon|Tallenna yksikköhinnat ohjelman INI-tiedostoon"},
    {188, "Alkuperäisen suunnitelman kilohinta"},
    {189, kFreeText},

    // Data-file editors page
    {190, "Paalut"},
    {191, "VX-suurpaalut"},
    {192, "Lyötävät VX-suurpaalut|Lyötävät VX-suurpaalut"},
    {193, "VY-suurpaalut"},
    {194, "Porattavat VY-suurpaalut|Porattavat VY-suurpaalut"},
    {195, "Lujuudet"},
    {196, "Paalulujuustietokanta|Paalulujuustietokanta"},
    {197, "Ponttiseinät"},
    {198, "Arcelor"},
    {199, "Arcelorin ponttipaalut|Arcelorin valmistamat ponttipaalut"},
    {200, "Hoesch U"},
    {201, "Hoesch U-ponttipaalut|Hoesch:n valmistamat U-ponttipaalut"},
    {202, "Hoesch Z"},
    {203, "Hoesch Z-ponttipaalut|Hoesch:n valmistamat Z-ponttipaalut"},
    {204, "Vitkovice"},
    {205, "Vitkovice ponttipaalut|Vitkovice:n valmistamat ponttipaalut"},
    {206, "Lujuudet"},
    {207, "Ponttipaalujen lujuudet|Ponttipaalujen lujuudet"},
    {208, "Anshan Zizhu"},
    {209, "Anshan Zizhu:n ponttipaalut|Anshan Zizhu:n valmistamat ponttipaalut"},
    {210, "Harjatangot"},
    {211, "Betoniterästiedosto"},
    {212, "Betoniterästen kokovalintatiedosto|Betoniterästen kokovalintatiedosto"},
    {213, "Betoniteräslujuustiedosto"},
    {214, "Betoniteräslujuustiedosto|Betoniteräslujuustiedosto"},
    {215, "Betoni"},
    {216, "Betonilujuustiedosto"},
    {217, "Betonilujuustiedosto|Betonilujuustiedosto"},
    {218, "Emirates Steel"},
    {219, "Emirates Steel:n ponttipaalut|Emirates Steel:n valmistamat ponttipaalut"},
    {220, "Paalu:"},
    {221, "Teräslaji:"},
    {222, "Paalutustyöluokka:"},
    {223, "Paaluseinän taivutuskestävyyden mitoitusarvo:"},
    {224, "Seinän taivutuskestävyys, taso1/taso2|Paaluseinän taivutuskestävyys, taso1/taso2"},
    {225, "Muutoksia ei ole tallennettu. Tallennetaanko ne?\rEi: hyväksytyt arvot ovat käytössä, kunnes ohjelma suljetaan; muut muutokset hylätään."},  // an editor closed with work not saved
    {226, "Vakioarvoihin hyväksyttyjä muutoksia ei ole tallennettu:\r%s\rTallennetaanko ne?"},  // the program closed with database values not saved
    {227, "Laskenta käyttää vakioarvoja, joita ei ole tallennettu."},  // pile page: the design uses database values not saved
    {228, 229, kFreeText},

    // File menu and information panel
    {230, "Tallenna"},
    {231, "Tiedoston tallennus|Laskentatiedoston tallennus"},
    {232, "Tallenna nimellä"},
    {233, "Tallennetaan tiedosto uudella nimellä|Tallennetaan laskentatiedosto uudella nimellä"},
    {234, "Avaa"},
    {235, "Avataan tiedosto|Avataan aiemmin talletettu laskentatiedosto"},
    {236, "Uusi laskenta"},
    {237, "Alustetaan lähtöarvot|Alustetaan lähtöarvot oletusarvoilla"},
    {238, "Historialista"},
    {239, "Aiemmin käsitellyt tiedostot|Aiemmin käsiteltyjen tiedostojen lista"},
    {240, "Tulosta"},
    {241, "Laskennan tulostus|Laskentatietojen ja tulosten tulostus paperille"},
    {242, "Asetukset"},
    {243, "Ohjelman asetusten muuttaminen|Ohjelman asetusten muuttaminen"},
    {244, "Tietoja ohjelmasta"},
    {245, "Ohjelman versiotiedot|Ohjelman versiotiedot"},
    {246, "Poistu"},
    {247, "Ohjelman lopetus|Lopetetaan ohjelman käyttö"},
    {248, "Ohjelman yleiset käyttöehdot:"},
    {249, "Käyttöympäristö"},
    {250, "Käyttöliittymään ja tulostukseen liittyvät asetukset"},
    {251, 252, kFreeText},  // reserved
    {253, "Tarkista päivitykset"},
    {254, "Ohjelmaversion tarkistus"},
    {255, "Käyttäjäryhmät"},
    {256, "Käyttäjäryhmiin liittyvät asetukset"},
    {257, "Vaihda käyttäjäryhmää"},
    {258, "Vaihdetaan tilapäisesti käyttäjäryhmää"},
    {259, "Tietoa ohjelmasta"},
    {260, "Ohjelmaversio:"},
    {261, "Vapaa muisti:"},
    {262, "Tarkistetaan..."},
    {263, "Mitä uutta tässä versiossa:"},
    {264, "Ohjelmistokohtaiset käyttöehdot:"},

    // Input frame: piles
    {265, "Putkipaalut"},
    {266, "Koko/teräslaji"},
    {267, "- seinän yläosa"},
    {268, "- seinän alaosa"},
    {269, "Paalun koko, %s|Valitse paaluputken koko, %s"},
    {270, "Paalun lujuus, %s|Valitse paalumateriaalin teräslaji, %s"},

    // Input frame: sheet piles
    {271, "Ponttiprofiilit"},
    {272, "Valmistaja"},
    {273, "Pontin valmistaja|Valitse seinäpontin valmistaja"},
    {274, "Ponttiprofiilin tyyppi"},
    {275, "Pontin tyyppi|Valitse seinäpontin tyyppi"},
    {276, "Teräslaji"},
    {277, "Paalun lujuus|Valitse paalumateriaalin teräslaji"},
    {278, "Pontin kulma"},
    {279, "Pontin kulma|Pontin kulma seinälinjaan nähden"},

    // Input frame: fill concrete
    {280, "Täyttöbetoni"},
    {281, "Betonin lujuusluokka"},
    {282, "Valitse betonin lujuus|Valitse täyttöbetonin lujuusluokka"},
    {283, "Virumaluku"},
    {284, "Betonin virumaluku|Betonin virumaluku"},

    // Input frame: bars
    {285, "Raudoitteet"},
    {286, "Niputukset/Lujuus"},
    {287, "Raudoitteiden lujuus|Valitse raudoitustankojen lujuu"},
    {288, "Lukumäärä/Halkaisija"},
    {289, "Tankojen lukumäärä|Valitse harjaterästankojen lukumäärä"},
    {290, "Tangon halkaisija|Valitse käytettävien tankojen halkaisija"},
    {291, "Harjaterästen pinta-ala|Harjaterästen pinta-ala"},
    {292, "Betonipeite"},
    {293, "Etäisyys putken sisäpinnasta tangon pintaan|Etäisyys paaluputken sisäpinnasta raudoitetangon pintaan"},

    // Input frame: inner tube
    {294, "Sisäputki"},
    {295, "Koko"},
    {296, "Sisäputken koko|Valitse sisäputken koko"},
    {297, "Teräslaji"},
    {298, "Sisäputken lujuus|Valitse sisäputken materiaalin teräslaji"},

    // Input frame: corrosion allowances
    {299, "Korroosiovara"},
    {300, "Paaluputken sisäpinta"},
    {301, "Sisäpinta, %s|Korroosiovara putken sisäpinnassa, %s"},
    {302, "Paaluputken ulkopinta"},
    {303, "- seinän ulkopinnalla (ilmaa vasten)"},
    {304, "Putken ulkopinta seinän ulkopinnassa, %s|Korroosiovara putken ulkopinnassa (seinän ulkopinnassa ilmaa vasten), %s"},
    {305, "- seinän sisäpinnalla (maata vasten)"},
    {306, "Putken ulkopinta seinän sisäpinnassa, %s|Korroosiovara putken ulkopinnassa (seinän sisäpinnassa maata vasten), %s"},
    {307, kFreeText},

    // Input frame: dead load share
    {308, "Pysyvän kuorman osuus"},
    {309, "Pysyvän kuorman osuus kokonaiskuormasta|Pysyvän kuorman osuus kokonaiskuormasta"},

    // Input frame: the structure to compare with
    {310, "Alkuperäinen rakenne"},
    {311, "Halkaisija"},
    {312, "Putken ulkohalkaisija|Paaluputken ulkohalkaisija"},
    {313, "Seinämävahvuus"},
    {314, "Putken seinämävahvuus|Paaluputken seinämävahvuus"},
    {315, "Teräslaji"},
    {316, "Paalun lujuus|Valitse paalumateriaalin teräslaji"},

    // Input frame: section values
    {317, "Paaluseinän etenemä|Paaluseinän etenemä (paalun keskeltä keskelle väli seinän suuntaan)"},
    {318, "Paaluputken poikkileikkausala, yläosa/alaosa|Paaluputken poikkileikkausala (ei korroosiota), seinän yläosa/seinän alaosa"},
    {319, "Paaluputken poikkileikkausala, yläosa/alaosa|Paaluputken poikkileikkausala (korroosio huomioitu), seinän yläosa/seinän alaosa"},
    {320, "Paaluputken jäyhyys, yläosa/alaosa|Paaluputken jäyhyys (ei korroosiota), seinän yläosa/seinän alaosa"},
    {321, "Paaluputken jäyhyys, yläosa/alaosa|Paaluputken jäyhyys (korroosio huomioitu), seinän yläosa/seinän alaosa"},
    {322, "Paaluputken taivutusvastus, yläosa/alaosa|Paaluputken taivutusvastus (ei korroosiota), seinän yläosa/seinän alaosa"},
    {323, "Paaluputken taivutusvastus, yläosa/alaosa|Paaluputken taivutusvastus (korroosio huomioitu), seinän yläosa/seinän alaosa"},
    {324, "Paaluputken painopiste, yläosa/alaosa|Paaluputken painopiste (korroosio huomioitu), seinän yläosa/seinän alaosa"},
    {325, "Paaluputken poikkileikkausluokka, yläosa/alaosa|Paaluputken poikkileikkausluokka (ei korroosiota), seinän yläosa/seinän alaosa"},
    {326, "Paaluputken poikkileikkausluokka, yläosa/alaosa|Paaluputken poikkileikkausluokka (korroosio huomioitu), seinän yläosa/seinän alaosa"},

    // Input frame: notices
    {327, "Ei sisäputkea"},
    {328, "Valittu paalukoko ei ole yleinen paalutuksessa käytettävä tai\rhalkaisija-ainevahvuusyhdistelmä ei ole Tavo:n normaalissa\rvalmistuksessa!\rTarkista saatavuus Tavo:n paalumyynnistä tai valitse toinen paalukoko."},
    {329, "Tankoja nipussa|Valitse nipussa olevien tankojen määrä"},
    {330, "Paaluseinän kestävyys:"},
    {331, "teräsbetoni yksin määrää %s"},
    {332, "Paaluseinän kestävyys, %s|Paaluseinän taivutuskestävyys, %s"},
    {333, "Alkuperäinen rakenne:"},
    {334, "Paaluseinän kestävyys|Paaluseinän taivutuskestävyys"},
    {335, "Voidaan mitoittaa liittorakenteena!"},
    {336, "Liittorakennemitoitus ei mahdollinen!"},
    {337, "Valittu paalukoko on poistunut valmistuksesta. Tarkista saatavuus\rTavo:n paalumyynnistä tai valitse jokin toinen paalukoko."},
    {338, "GWP fossil A1…A3 - D = Total|Paaluputkien GWP-fossil päästöarvot EPD:n moduleista A1…A3 – D = Total"},
    {339, "Paaluputken ja mahdollisen sisäputken yhteenlaskettu potentiaalinen ympäristövaikutus Tavo:n paalutuotteiden EPD:n mukaan. Luvussa on huomioitu ainoastaan kyseiset Tavo:n teräsputket. Mahdollista betonia ja raudoitteita ei ole huomioitu."},

    // Section results
    {340, "Paaluputki:"},
    {341, "Putken ulkohalkaisija|Paaluputken ulkohalkaisija"},
    {342, "Putken seinämävahvuus, %s|Paaluputken seinämävahvuus, %s"},
    {343, "Putken lujuus, %s|Paaluputken laskentalujuus, %s"},
    {344, "Putken efektiivinen ulkohalkaisija, %s|Paaluputken efektiivinen ulkohalkaisija, %s"},
    {345, "Putken efektiivinen seinämävahvuus, %s|Paaluputken efektiivinen seinämävahvuus, %s"},
    {346, "Putken pinta-ala, %s|Paaluputken poikkileikkauksen efektiivinen pinta-ala, %s"},
    {347, "Poikkileikkausluokka"},
    {348, "Putken poikkileikkausluokka, %s|Putken poikkileikkausluokka, %s"},
    {349, "Betoni:"},
    {350, "Betonin lujuus|Täyttöbetonin laskentalujuus"},
    {351, "Raudoite:"},
    {352, "Raudoitteiden pinta-ala|Raudoitteiden pinta-ala"},
    {353, "Raudoitteiden lujuus|Raudoitteiden laskentalujuus"},
    {354, "Paaluputki, teräsrakenne:"},
    {355, "Putken efektiivinen jäykkyys, %s|Paaluputken efektiivinen jäykkyys, %s"},
    {356, "Putken efektiivinen aksiaalijäykkyys, %s|Paaluputken efektiivinen aksiaalijäykkyys, %s"},
    {357, "Putken painopiste, %s|Paaluputken poikkileikkauksen painopiste, %s"},
    {358, "Paaluputki, liittorakenne:"},
    {359, "Poikkileikkauksen efektiivinen jäykkyys, %s|Liittopoikkileikkauksen efektiivinen jäykkyys, %s"},
    {360, "Poikkileikkauksen efektiivinen aksiaalijäykkyys, %s|Liittopoikkileikkauksen efektiivinen aksiaalijäykkyys, %s"},
    {361, "Poikkileikkauksen painopiste, %s|Liittopoikkileikkauksen painopiste, %s"},
    {362, "Paaluseinän kestävyys:"},
    {363, "Paalun normaalivoimakestävyys, %s|Paalupoikkileikkauksen normaalivoimakestävyys, %s"},
    {364, "Paalun momenttikestävyys, %s|Paalupoikkileikkauksen momenttikestävyys, %s"},
    {365, "Paaluseinän etenemä|Paaluseinän etenemä (paalun keskeltä keskelle väli seinän suuntaan)"},
    {366, "Paaluseinän leveys|Paaluseinän suurin leveys (mitattu paaluputkien ulkopinnoista)"},
    {367, "Seinäpoikkileikkauksen jäykkyys, %s|Seinäpoikkileikkauksen teräsrakenteen jäykkyys, %s"},
    {368, "Seinäpoikkileikkauksen taivutusvastus, %s|Seinäpoikkileikkauksen teräsrakenteen taivutusvastus, %s"},
    {369, "Seinäpoikkileikkauksen painopiste, %s|Seinäpoikkileikkauksen teräsrakenteen painopiste, %s"},
    {370, "Paaluseinä"},
    {371, "ulompi putki"},
    {372, "sisempi putki"},
    {373, "ulkopinta"},
    {374, "sisäpinta"},
    {375, "Paaluseinän kestävyys"},
    {376, "Terästen jännitysmuodonmuutoskuvaajat"},
    {377, "Betonin jännitysmuodonmuutoskuvaaja"},
    {378, "Paaluseinärakenne:"},
    {379, kFreeText},

    // Section table and its export
    {380, "Seinän yläosa"},
    {381, "Seinän alaosa"},
    {382, "Tallenna kapasiteettitiedosto"},
    {383, "Kapasiteettitiedostot|*.%s|Näytä kaikki|*.*"},
    {384, "Kapasiteettitaulukko on tallennettu\rtiedostoon:"},
    {385, "Laske"},  // the section page's button that computes the custom strain point
    {386, "Tiedostot M1.txt, M2.txt, N.txt ja V.txt on tallennettu kansioon\r%s"},
    {387, 389, kFreeText},

    // Quantities: wall geometry
    {390, "Seinän geometriatiedot"},
    {391, "Seinän pituus"},
    {392, "Paaluseinän pituus|Paaluseinän kokonaispituus"},
    {393, "Paalujen pituus"},
    {394, "- seinän yläosa"},
    {395, "- seinän alaosa"},
    {396, "Paalun pituus, %s|Paaluputken pituus, %s"},
    {397, "Ponttiprofiilin pituus"},
    {398, "Ponttiprofiilin pituus|Ponttiprofiilin kokonaispituus"},
    {399, "Lukon pituus"},
    {400, "Lukon pituus|Lukkoprofiilin kokonaispituus"},
    {401, "- Paaluseinän todellinen pituus:"},
    {402, "Paaluseinän pituus (%s)|Paaluseinän kokonaispituus (%s)"},
    {403, "- Paalujen lukumäärä:"},
    {404, "Paaluputkien lukumäärä (%s)|Paaluputkien lukumäärä (%s)"},
    {405, "- Ponttipaalujen lukumäärä:"},
    {406, "Ponttipaalujen lukumäärä (%s)|Ponttipaalujen lukumäärä (%s)"},

    // Quantities: lengths and masses
    {407, "Kokonaispituus"},
    {408, "Paino"},
    {409, "Yhteensä"},
    {410, "Alkuperäinen suunnitelma yhteensä"},
    {411, "Paalun kokonaipituus, %s|Paaluputken kokonaispituus, %s"},
    {412, "Ponttiprofiilin kokonaispituus|Ponttiprofiilin kokonaispituus"},
    {413, "Lukkoprofiilin kokonaispituus|Lukkoprofiilin kokonaispituus"},
    {414, "Paalun paino, %s|Paaluputken omapaino, taso %s"},
    {415, "Ponttiprofiilin paino|Ponttiprofiilin omapaino"},
    {416, "Lukkoprofiiliparin paino|Lukkoprofiiliparin paino"},
    {417, "Paalujen yhteispaino, %s|Paaluputkien yhteispaino, %s"},
    {418, "Paalujen yhteispaino|Paaluputkien yhteispaino"},
    {419, "Ponttiprofiilien kokonaispaino|Ponttiprofiilien kokonaispaino"},
    {420, "Lukkoprofiilien kokonaispaino|Lukkoprofiilien kokonaispaino"},
    {421, "Paaluseinän paino|Paaluseinän kokonaispaino"},
    {422, "Paaluseinän paino/m|Paaluseinän kokonaispaino/metri"},
    {423, "Paaluseinän paino/m2|Paaluseinän kokonaispaino/neliömetri"},

    // Coatings
    {424, "Pinnoitetiedot"},
    {425, "Paalun pinnoite"},
    {426, "Valitse paalun pinnoite|Valitse paaluputken pinnoitteen tyyppi"},
    {427, "Paalun pinnoitettu pituus"},
    {428, "Paalun pinnotettu pituus|Paaluputken pinnoitettu pituus"},
    {429, "Pontin pinnoite"},
    {430, "Valitse pontin pinnoite|Valitse ponttiprofiilin pinnoitteen tyyppi"},
    {431, "Pontin pinnoitettu pituus"},
    {432, "Ponttiprofiilin pinnoitettu pituus|Ponttiprofiilin pinnoitettu pituus"},
    {433, "Ala"},
    {434, "Yhteensä"},
    {435, "Alkuperäinen suunnitelma yhteensä"},
    {436, "Paalun pinnoitettu ala/m, %s|Paaluputken pinnoitettu ala/metri, %s"},
    {437, "Paalun pinnoitettu kokonaisala, %s|Paaluputken pinnoitettu kokonaisala, %s"},
    {438, "Paalun pinnoitettu kokonaisala|Paaluputken pinnoitettu kokonaisala"},
    {439, "Ponttiprofiilin pinnoitettu ala/m|Ponttiprofiilin pinnoitettu ala/metri"},
    {440, "Ponttiprofiilin pinnoitettu kokonaisala|Ponttiprofiilin pinnoitettu kokonaisala"},

    // Cost estimate
    {441, "Kustannusarvio"},
    {442, "Alkuperäinen suunnitelma"},
    {443, "Paaluputkien materiaali"},
    {444, "Paaluputkien hinta|Paaluputkien materiaalin kokonaishinta"},
    {445, "Ponttiprofiilien materiaali"},
    {446, "Ponttiprofiilin hinta|Ponttiprofiilin materiaalin kokonaishinta"},
    {447, "Lukkoprofiilit"},
    {448, "Lukkoprofiilin hinta|Lukkoprofiilin materiaalin kokonaishinta"},
    {449, "Paaluputkien pintakäsittely"},
    {450, "Paaluputkien hinta|Paaluputkien pintakäsittelyn kokonaishinta"},
    {451, "Ponttiprofiilien pintakäsittely"},
    {452, "Ponttiprofiilien hinta|Ponttiprofiilien pintakäsittelyn kokonaishinta"},
    {453, "Seinän kokonaishinta"},
    {454, "Paaluseinän kokonaishinta|Paaluseinän kokonaishinta"},
    {455, "Ei käsittelyä"},
    {456, "Toinen puoli"},
    {457, "Molemmat puolet"},
    {458, 459, kFreeText},
};

// A short block, 500 to 519, wedged between neighbours: the profile catalogue editor's texts start
// at 520, so this table can't grow past 519. The row {516, 519, kFreeText} is the room left for
// new entries. Texts 507 to 509 title the three diagrams, while 510 to 513 name the curves by the
// forces that act together: M-N, M-V, N-V and M-N-V. That makes four curve names against three
// titles, so the two groups can't be paired by a fixed offset.
constexpr TTextRow kUITexts500[] = {
    // Print selection
    {500, "Tulostusvalinta"},
    {501, "Poikkileikkauskuva"},
    {502, "Tulostetaan poikkileikkaus|Tulostetaan paaluseinän poikkileikkauskuva"},
    {503, "Laskennan välitulokset"},
    {504, "Tulostetaan laskennan välituloksia|Tulostetaan laskennan välituloksia"},
    {505, "Paaluseinän kestävyyskuvaaja"},
    {506, "Tulostetaan paaluseinän kestävyyskuvaaja|Tulostetaan paaluseinän kestävyyskuvaaja"},
    {507, "Taivutusmomentti ja leikkausvoima"},
    {508, "Normaali- ja leikkausvoima"},
    {509, "M, N ja V yhteisvaikutus"},
    {510, "Kestävyyskuvaaja M-N yhteisvaikutukselle"},
    {511, "Kestävyyskuvaaja M-V yhteisvaikutukselle"},
    {512, "Kestävyyskuvaaja N-V yhteisvaikutukselle"},
    {513, "Kestävyyskuvaaja M-N-V yhteisvaikutukselle"},
    // The about page's label of the operating system, the title of the custom value notice
    {514, "Käyttöjärjestelmä:"},
    {515, "Ilmoitus"},
    {516, 519, kFreeText},
};

// Starts at 924 because the colour names take the fifteen numbers before it, 909 to 923. It closes
// the UI list: the last number, 1064, plus one gives the 1,065 lines a language file must have. A
// text added after 1064 would raise that count to 1,066, and existing language files would no
// longer replace the list until each got the extra line. Filling a reserved number such as 991
// avoids this, though each language file then needs its own wording in that position.
constexpr TTextRow kUITexts924[] = {
    // Notice of custom values in an opened file
    {924, 925, kFreeText},
    {926, "Avattavan tiedoston laskennassa on käytetty käyttäjän määrittämiä materiaaleja ja/tai poikkileikkauksia, joita ei löydy ohjelman perusasennuksen mukana tulevista materiaalitietokannoista."},
    {927, "Laskennassa käytetyt erikoismateriaalit ja/tai -poikkileikkaukset ovat seuraavan luettelon mukaisia:"},
    {928, "Mikäli taulukko sisältää materiaaleja ja/tai poikkileikkauksia joita ei ole löydettävissä käytössä olevalta koneelta, kyseiset materiaalit ja/tai poikkileikkaukset vaihdetaan oletusarvoiksi. Tämä saattaa muuttaa laskennan tuloksia huomattavasti."},
    {929, "Materiaali"},
    {930, "Nimi"},
    {931, "Löydettävissä"},
    {932, "Paalun koko"},
    {933, "Paalun teräslaji"},
    {934, "Sisäputken koko"},
    {935, "Sisäputken teräslaji"},
    {936, "Betoni"},
    {937, "Betoniteräslujuus"},
    {938, "Betoniteräs"},
    {939, "Ponttipaalu"},
    {940, "Teräslujuus"},
    {941, 944, kFreeText},

    // Underwater-casting notice
    {945, "Vedenalainen valu"},
    {946, "Valitulla raudoitteella pääterästen vapaaväli on alle 100 mm. Vedenalaisessa valussa terästankojen vapaavälin saman raudoitekehikon pääterästen välillä on oltava vähintään 100 mm (EN 1536/7.5.2.6)."},
    {947, "Älä näytä tätä ilmoitusta enää"},
    {948, "Haluatko estää ikkunan avautumisen|Haluatko estää ikkunan avautumisen"},
    {949, "Valinta nollaantuu, kun ohjelma käynnistetään uudelleen."},
    {950, "Sulje"},
    {951, "Sulje ikkuna|Sulje ikkuna"},
    {952, 954, kFreeText},

    // HZ-AZ wall page
    {955, "Seinän tyyppi"},
    {956, "Putki"},
    {957, "HZ-AZ"},
    {958, "HZ-Profiili"},
    {959, "Valitse HZ-seinän profiili|Valitse HZ-seinän profiili"},
    {960, "Järjestelmä"},
    {961, "Valitse käytettävä seinän järjestelmä|Valitse käytettävä seinän järjestelmä"},
    {962, "Välipaalut"},
    {963, "Valitse seinän välipaalut|Valitse seinän välipaalut"},
    {964, "Teräslaji"},
    {965, "Paalun lujuus|Valitse paalun teräslaji"},
    {966, "Koodi"},
    {967, "Seinän osista muodostettu lopullinen koodi"},
    {968, "Elastinen taivutusvastus"},
    {969, "Seinän massa"},
    {970, "Seinän maksimi taivutuskestävyys"},
    {971, "Annettuja korroosioarvoja ei ole huomioitu HZ-AZ seinärakenteessa!"},
    {972, 979, kFreeText},

    // Standard pile sizes and notices
    {980, "Standardipaalukoot"},
    {981, "Vapaavalintainen putken halkaisija|Syötä vapaavalintainen putken halkaisija"},
    {982, "Vapaavalintainen seinämävahvuus|Syötä vapaavalintainen seinämävahvuus"},
    {983, "Erikoiskoko"},
    {984, "Annettu halkaisijan ja ainevahvuuden suhde (d/t) saattaa olla kriittinen valmistettavuuden kannalta.\rTarkista annetun paalukoon valmistusmahdollisuus Tavo:n Infratuotteiden myynnistä"},
    {985, "Huom! Lukkoja ei huomioida HZ-AZ-seinän painossa erikseen"},
    {986, "Huom! Kaksois HZ-profiili lasketaan yhtenä paaluna ja kaksois AZ-profiili kahtena ponttina"},
    {987, "Huom! Lukkoja ei huomioida HZ-AZ-seinässä erikseen"},
    {988, "Huom! Muutit halkaisijaa tai ainevahvuutta sen verran, että paalun lujuuslista päivittyi. Tarkista valitsemasi lujuus."},
    {989, "Syötetty arvo on liian suuri valitulle teräslujuudelle.\rTarkista hyväksyttävä arvo Standardipaalukoot -taulukosta."},
    {990, "Laskentaa suoritetaan..."},
    {991, 999, kFreeText},

    // Result labels and diagram names
    {1000, "Paaluseinärakenteen efektiivinen jäykkyys, %s|Paaluseinärakenteen efektiivinen jäykkyys, %s"},
    {1001, "Paaluseinärakenteen efektiivinen aksiaalijäykkyys, %s|Paaluseinärakenteen efektiivinen aksiaalijäykkyys, %s"},
    {1002, "Normaalivoima ja taivutusmomentti"},
    {1003, "Taivutusmomentti ja leikkausvoima"},
    {1004, "Normaalivoima ja leikkausvoima"},
    {1005, "M, N ja V yhteisvaikutus"},
    {1006, "Terästen jännitysmuodonmuutoskuvaajat"},
    {1007, "Betonin jännitysmuodonmuutoskuvaajat"},
    {1008, "yläosa"},
    {1009, "alaosa"},
    {1010, "ulkopuoli"},
    {1011, "sisäpuoli"},
    {1012, "Paaluseinän momenttikestävyys, %s|Paaluseinän taivutusmomenttikestävyyden mitoitusarvo, %s puristettu, %s"},
    {1013, "Paaluseinän normaalivoimakestävyys, %s|Paaluseinän normaalivoimakestävyyden mitoitusarvo, %s"},
    {1014, "Paaluseinän leikkausvoimakestävyys, %s|Paaluseinän leikkausvoimakestävyyden mitoitusarvo, %s"},
    {1015, "yläosa"},
    {1016, "alaosa"},
    {1017, "Anna N"},
    {1018, "Anna M"},
    {1019, "Puristuslujuuden mitoitusarvo, yläosa – ulkopinta|Paaluputken teräksen puristuslujuuden mitoitusarvo, seinän yläosa – seinän ulkopinta (ilmaa vasten)"},
    {1020, "Ulkoputki"},
    {1021, "Sisäputki"},
    {1022, "yläosa"},
    {1023, "alaosa"},
    {1024, "Raudoite"},
    {1025, "Mitoituspuristuslujuus"},
    {1026, "Mitoitusleikkauslujuus"},
    {1027, "Puristuslujuuden mitoitusarvo, yläosa – sisäpinta|Paaluputken teräksen puristuslujuuden mitoitusarvo, seinän yläosa – seinän sisäpinta (maata vasten)"},
    {1028, "Puristuslujuuden mitoitusarvo, alaosa – ulkopinta|Paaluputken teräksen puristuslujuuden mitoitusarvo, seinän alaosa – seinän ulkopinta (ilmaa vasten)"},
    {1029, "Puristuslujuuden mitoitusarvo, alaosa – sisäpinta|Paaluputken teräksen puristuslujuuden mitoitusarvo, seinän alaosa – seinän sisäpinta (maata vasten)"},
    {1030, "Leikkauslujuuden mitoitusarvo, seinän yläosa|Paaluputken teräksen leikkauslujuuden mitoitusarvo, seinän yläosa"},
    {1031, "Leikkauslujuuden mitoitusarvo, seinän alaosa|Paaluputken teräksen leikkauslujuuden mitoitusarvo, seinän alaosa"},

    // Data-file location, accurate calculation and wall masses
    {1032, "Tiedostoa %s ei voitu tallentaa!\r%s"},  // a database editor's failed save
    {1033, "Seinämävahvuus on suurempi kuin puolet halkaisijasta: poikkileikkaussuureita ei laskettu."},  // the pile editor's section values
    {1034, "Tiedostoa %s on muutettu sen jälkeen, kun tämä ohjelma luki tai tallensi sen: toinen ohjelma on ehkä tallentanut siihen omat muutoksensa. Muutoksiasi ei tallennettu.\rLadataanko tiedosto uudelleen? Tallentamattomat muutoksesi menetetään."},  // a database editor's save over a file changed since
    {1035, "Tiedostoa %s ei voitu lukea, joten editori näyttää oletusarvot. Kun tallennat, vioittunut tiedosto säilytetään samaan kansioon nimellä %s."},  // a database editor on a damaged file
    {1036, kFreeText},
    {1037, "Muuttunut"},  // the custom value notice: a value found under another name
    // The database editors page: the folder whose copies the editors open
    {1038, "Käyttäjän / julkiset tiedostot"},
    {1039, "Ohjelmatiedostot"},
    {1040, "Vakioarvotiedostojen sijainti"},
    // The messages of a database file (not found, not a data file, damaged, folder not created);
    // the first three are followed by the file's folder on a line of its own
    {1041, "Tiedostoa %s ei löydy hakemistosta: "},
    {1042, "Tiedosto %s ei ole ohjelman käyttämä datatiedosto! Hakemisto: "},
    {1043, "Tiedoston %s formatti on virheellinen! Hakemisto: "},
    {1044, "Hakemistoa %s ei voitu luoda"},
    {1045, "Tarkempi laskenta"},
    {1046, "Laske kestävyydet tarkemmin|Laske seinän poikkileikkauksen kestävyydet tarkemmin"},
    {1047, "Nappia painamalla ohjelma laskee poikkileikkauksen kestävyyden tarkemmin. Ohjelma iteroi tiettyjen poikkileikkauksen kestävyyskäyrän pisteiden kestävyysarvot tarkemmin, jolloin laskenta kestää hieman pidempään."},
    {1048, "Yläosa:"},
    {1049, "Alaosa:"},
    {1050, "Seinän yläosan paino|Seinän yläosan teräsosien paino (putket, pontit, lukot)"},
    {1051, "Seinän alaosan paino|Seinän alaosan teräsosien paino (putket, pontit, lukot)"},
    {1052, "Luokka"},
    {1053, "Ei ponttiprofiilia: tulokset ovat vain paaluille"},
    // The graph buttons of the first result page
    {1054, "Kapasiteetti"},
    {1055, "Yhteisvaikutus"},
    {1056, "Materiaalit"},
    {1057, "Yksikköhintoja ei voitu tallentaa INI-tiedostoon\r%s"},
    {1058, "Asetuksia ei voitu tallentaa tiedostoon\r%s"},
    {1059, "Laske"},  // the pile list editor's calculate button
    {1060, "Asetuksia ei voida tallentaa tiedostoon\r%s\rMuutetut asetukset ovat käytössä vain, kunnes ohjelma suljetaan."},  // the INI file at start
    {1061, "Tuotesivun osoitetta ei ole asetettu: päivityksiä ei voi tarkistaa."},
    {1062, "Asetuksia ei voitu tallettaa tiedostoon\r%s\rNe ovat käytössä, kunnes ohjelma suljetaan."},
    {1063, "Tarkkaa laskentaa ei voitu tehdä: tulokset eivät ole ajan tasalla, eikä raporttia tulosteta."},
    {1064, "Tallenna raportti PDF-tiedostoon"},
};

// The report's list is numbered apart from the UI list, so the same number means different things
// in the two: 14 is a note on which part governs the resistance here and a wall face in the UI
// list. There are no reserved numbers. A new text at the end would push the report printer's block
// from 128 to 129 and the total from 131 to 132, which makes existing report language files the
// wrong length. Some entries pack several phrases between bars: 16 holds in one text the four
// phrases that the UI list keeps as 13 to 16.
constexpr TTextRow kPrintTexts[] = {
    // Header line of a language file
    {0, "Kielitiedosto Korvalinjari Rev"},

    // Title line and general words
    {1, "K o r v a l i n j a r i    Paaluseinien mitoitus"},
    {2, "ei"},
    {3, "kyllä"},
    {4, "kpl"},

    // Disclaimer (overwritten by the report language when the texts are loaded)
    {5, "Mitoitus pätee ainoastaan"},
    {6, "Tavo:n CE-merkityille teräspaaluille"},
    {7, "Laskennassa on käytetty vakioarvoja, joita ei ole tallennettu."},  // the design uses database values not saved

    // General data of the design
    {8, "Laskennan yleistiedot"},
    {9, "Kohde"},
    {10, "Suunnittelija"},
    {11, "Paaluseinän tunnus"},
    {12, "Päivämäärä"},
    {13, "Mitoitusstandardi"},
    {14, "teräsbetoni yksin määrää %s|teräs yksin määrää %s"},
    {15, "Eurokoodit ja Suomen NAt"},
    {16, "putki syöpynyt puhki %s|ilmaa vasten|maata vasten|ei kanna mitään ilman putkea"},
    {17, "Versio"},  // the word before the program's version in the page header
    {18, "Eurokoodit ja Ruotsin NAt"},
    {19, "Eurokoodit ja Norjan NAt"},
    {20, "Saksan normi"},
    {21, "Eurokoodit ja UK NAt"},
    {22, "Eurokoodit ja Alankomaiden NAt"},
    {23, "toteutusluokka"},
    {24, "onnettomuustilanne"},
    {25, "Eurokoodit ja Puolan NAt"},

    // Partial factors and design principles
    {26, "Varmuuskertoimet"},
    {27, "paalumateriaali"},
    {28, "raudoitteiden materiaali"},
    {29, "betonimateriaali"},
    {30, "ulompi putki"},
    {31, "sisempi putki"},
    {32, "Seinän ulkopinta (ilmaa vasten)"},
    {33, "Seinän sisäpinta (maata vasten)"},
    {34, "Seinä ei kestä mitoituskuormia: %s"},
    {35, "käytetään plastista mitoitusta"},
    {36, "käytetään elastista mitoitusta"},
    {37, "paaluputken lommahdus huomioidaan"},
    {38, "paaluputken lommahdusta ei huomioida"},

    // Wall and lock type
    {39, "Paaluseinän ja lukon tyyppi"},
    {40, "ZavezErod"},
    {41, "VY-paaluseinä"},
    {42, "Siksak-ZavezErod"},
    {43, "E21 (ZavezErod)"},
    {44, "E22 (ZavezErod)"},
    {45, "RM/RF (VY-paaluseinä)"},

    // Levels and faces
    {46, "yläosa"},
    {47, "alaosa"},
    {48, "seinän ulkopinta (ilmaa vasten) / seinän sisäpinta (maata vasten)"},

    // Piles, inner tube and corrosion
    {49, "Paalutiedot"},
    {50, "koko, yläosa/alaosa"},
    {51, "teräslaji, yläosa/alaosa"},
    {52, "Sisäputken tiedot"},
    {53, "koko, taso 1/taso 2"},
    {54, "teräslaji, yläosa/alaosa"},
    {55, "korroosiovara, yläosa"},
    {56, "korroosiovara, alaosa"},
    {57, "ulkopinta, ilmaa vasten"},
    {58, "ulkopinta, maata vasten"},
    {59, "sisäpinta"},

    // Fill concrete
    {60, "Täyttöbetonin tiedot"},
    {61, "lujuusluokka"},
    {62, "virumaluku"},
    {63, "pysyvän kuorman osuus"},

    // Bars
    {64, "Raudoitetiedot"},
    {65, "lujuus"},
    {66, "tankojen ja nippujen lukumäärä ja koko"},
    {67, "betonipeite tankojen pintaan"},

    // Sheet piles
    {68, "Ponttiprofiilin tiedot"},
    {69, "valmistaja/tyyppi"},
    {70, "lujuus"},
    {71, "pontin kulma"},
    {72, "ei ponttiprofiilia: tulokset ovat vain paaluille"},

    // Resistance of the section
    {73, "Poikkileikkaus"},
    {74, "Paaluseinän kestävyys"},
    {75, "Normaalivoimakestävyyden mitoitusarvo"},
    {76, "Taivutuskestävyyden mitoitusarvo"},
    {77, "Leikkausvoimakestävyyden mitoitusarvo"},
    {78, "poikkileikkausluokka"},

    // Calculated quantities
    {79, "Laskentasuureita"},
    {80, "Paaluputki, %s"},
    {81, "ulkohalkaisija"},
    {82, "efektiivinen ulkohalkaisija"},
    {83, "seinämävahvuus"},
    {84, "efektiivinen seinämävahvuus"},
    {85, "mitoituspuristuslujuus"},
    {86, "poikkileikkausala"},
    {87, "efektiivinen poikkileikkausala"},
    {88, "efektiivinen taivutusjäykkyys"},
    {89, "efektiivinen aksiaalinen jäykkyys"},
    {90, "Betoni"},
    {91, "puristuslujuuden mitoitusarvo"},
    {92, "Raudoite"},
    {93, "tankojen pinta-ala"},
    {94, "myötölujuuden mitoitusarvo"},
    {95, "Liittorakenne, taso %s"},
    {96, "efektiivinen taivutusjäykkyys"},
    {97, "efektiivinen aksiaalinen jäykkyys"},

    // Capacity diagrams
    {98, "Paaluseinän kestävyyskuvaaja"},
    {99, "seinän yläosa"},
    {100, "seinän alaosa"},
    {101, "Paaluseinä"},
    {102, "Sisempi paalu"},
    {103, "Ulompi paalu"},
    {104, "paikallinen lommahdus"},
    {105, "Kestävyysarvot on esitetty muodossa: seinän yläosa / seinän alaosa"},
    {106, "Taivutuskestävyyden arvoissa on lisäksi: seinän ulkopinta (ilmaa vasten) puristettu - seinän sisäpinta (maata vasten) puristettu"},
    {107, "Poikkileikkauksen N/M kuvaaja"},
    {108, "Taivutusmomentti ja leikkausvoima"},
    {109, "Normaalivoima ja leikkausvoima"},

    // Design assumptions
    {110, "Laskentaoletukset"},
    {111, "Riippuen putkipaalujen teräsrakenteena määritetystä poikkileikkausluokasta (määritetty EN 1993-1-1 mukaisesti), noudatetaan laskennassa seuraavia periaatteita:"},
    {112, "1) Poikkileikkausluokka 1 tai 2 => putkipaalujen kestävyydet lasketaan plastisuusteorian mukaan"},
    {113, "2) Poikkileikkausluokka 1 tai 2 ja käyttäjä määrittänyt käytettäväksi elastisen mitoituksen => putkipaalujen kestävyydet lasketaan kimmoteorian mukaan"},
    {114, "3) Poikkileikkausluokka 3 => putkipaalujen kestävyydet lasketaan kimmoteorian mukaan"},
    {115, "4) Poikkileikkausluokka 4 => paikallinen lommahdus huomioidaan EN 1993-1-6 mukaisesti putkipaalujen kestävyyksien laskennassa"},
    {116, "5) Poikkileikkausluokka 4 ja käyttäjä määritellyt ettei paikallista lommahdusta huomioida (esimerkiksi EN 1993-5 kohdan 5.5.4(9) tilanne) => putkipaalujen kestävyydet lasketaan kimmoteorian mukaan"},
    {117, "tässä laskelmassa käytetty mitoitusperiaate"},

    // Levels, diagrams and section classes
    {118, "Yläosa"},
    {119, "Alaosa"},
    {120, "M, N ja V yhteisvaikutus"},
    {121, "Seinän sisäpinta (maata vasten) puristettu"},
    {122, "Seinän ulkopinta (ilmaa vasten) puristettu"},
    {123, "poikkileikkausluokat"},
    {124, "Paaluputkien päästöt (GWP-fossiilinen)|valmistus A1-A3|kierrätyshyöty D|yhteensä"},
    {125, "Seinän yläosa"},
    {126, "Seinän alaosa"},
    {127, "leikkauslujuuden mitoitusarvo"},
};

// The row order is a contract: the position constants in VivuzText.h index this list, so
// PileTubeColor = 2 must find the third row and SoilColor = 14 the last. Each row gives a Finnish
// name, an identifier and three colour components from 0 to 255. The shown name of a colour is the
// UI text at 909 plus its position, so WallCapasity1Color, at 8, is named by text 917. Rows with
// equal values, such as the tube and the bars at 128, 128, 128, are still separate colours with
// their own names and positions and can't be merged.
constexpr TDrawingColorDef kDrawingColors[] = {
    {"Ikkunoiden taustan alkuväri", "BackgroundkBeginColor", 254, 254, 252},
    {"Ikkunoiden taustan loppuväri", "BackgroundkEndColor", 201, 208, 111},
    {"Paaluputken väri", "PileTubeColor", 128, 128, 128},
    {"Raudoitteiden väri", "SteelBarColor", 128, 128, 128},
    {"Hakateräksen ääriviivan väri", "TieOutlineeColor", 0, 0, 0},
    {"Betonin väri", "ConcreteColor", 192, 192, 192},
    {"Koordinaattiakseleiden väri", "CoordinateAxisColor", 0, 0, 128},
    {"Koordinaatiston ruudukon väri", "CoordinateGridColor", 192, 192, 192},
    {"Paaluseinän kapasiteettikuvaajan1 väri", "WallCapasity1Color", 255, 0, 0},
    {"Paaluseinän kapasiteettikuvaajan2 väri", "WallCapasity2Color", 200, 45, 145},
    {"Sisemmän paalun kapasiteettikuvaajan1 väri", "InsidePileCap1Color", 0, 255, 0},
    {"Sisemmän paalun kapasiteettikuvaajan2 väri", "InsidePileCap2Color", 0, 175, 40},
    {"Ulomman paalun kapasiteettikuvaajan1 väri", "OutsidePileCap1Color", 0, 225, 225},
    {"Ulomman paalun kapasiteettikuvaajan2 väri", "OutsidePileCap2Color", 0, 200, 200},
    {"Maan väri", "SoilColor", 185, 122, 86},
};
// clang-format on

static_assert(RowsNumbered(kUITexts0, 0, 79));
// The check runs while compiling, so a slip in the numbering stops the build instead of showing
// wrong captions at run time. The bounds are text numbers, not row counts: five reserved stretches
// (154 to 159, 228 to 229, 251 to 252, 387 to 389 and 458 to 459) take one row each, so 350 rows
// stand for 360 texts. A plain comparison of the array size with the number of texts would
// therefore fail here. After the last number, 459, come forty texts from other blocks before this
// unit's next table starts at 500.
static_assert(RowsNumbered(kUITexts100, 100, 459));
// Seventeen rows stand for the twenty numbers 500 to 519: sixteen single texts and one reserved
// stretch of four. The upper bound has to stay at 519, because ProfileEditorTextBase is expected
// at 520 and the editor blocks behind it follow on from there. When one of the reserved numbers is
// taken into use, both bounds stay as they are and only the rows change.
static_assert(RowsNumbered(kUITexts500, 500, 519));
// The upper bound fixes the length of the whole UI list, since this table is its tail: 1064 + 1 =
// 1,065. Reserved stretches shorten the array to 120 rows for 141 numbers. If a text is added at
// the end, this bound, the length expected of a language file and the language files themselves
// have to change together. Otherwise the program falls back to the Finnish texts for users of
// another language.
static_assert(RowsNumbered(kUITexts924, 924, 1064));
// In this table each number has a row of its own, so 128 rows give 128 texts and the report
// printer's words follow at PrinterTextBase, 128. Raising the upper bound moves that block too.
// The bounds concern numbers and not wording: a changed count of %s marks or of bar-separated
// phrases, as in 14, 16 or 124, has to be matched by hand with the code that fills in or splits
// the text.
static_assert(RowsNumbered(kPrintTexts, 0, 127));
// The count ties three things together: the positions 0 to 14 used by the colour constants, the
// fifteen default colours that SetDefaultColors promises, and the name texts 909 to 923, which end
// just before the block at 924. With a row too few, SoilColor would point past the end and
// DrawingColor would answer black without any error. Only the number of rows is checked, not their
// order: swapping rows 2 and 5 would compile, and piles would be drawn in the concrete colour.
static_assert(std::size(kDrawingColors) == 15);

}  // namespace

// Opens the UI list, so its texts have to be appended while the list is still empty. Text 0 is the
// header of a language file and repeats LanguageFileRevision word for word; change both together.
// Some groups are laid out in pairs, a name and then its hint: fill type i has its name at 70 + 2i
// and its hint at 71 + 2i, so i = 3 gives 76 and 77. Other groups are broken up: the annexes run
// from 33 to 39 and the Polish one follows at 53, so a position in the annex list can't simply be
// added to 33.
std::span<const TTextRow> BuiltInUITexts0() {
  return kUITexts0;
}
// Has to be appended when the list holds exactly 100 texts: the 80 of the first table and the 20
// of the block that fills 80 to 99. The span counts rows, and a row can stand for several texts,
// so its size must not be used to work out the next number. Many entries hold a short and a longer
// wording around a bar, and where a value is shown in both, %s occurs in both halves. Text 383
// differs: its bars separate the names and patterns of a file filter, so with "txt" filled in, the
// first pattern becomes *.txt.
std::span<const TTextRow> BuiltInUITexts100() {
  return kUITexts100;
}
// Follows the block that fills 460 to 499, so the list must hold 500 texts at this point. The
// returned span is a view of a constant array that lives as long as the program: nothing is
// copied, the caller owns nothing, and the view can be kept or asked for again at no cost. The
// texts it leads to can't be changed through it, so rebuilding the list after a failed language
// file starts again from the same wording.
std::span<const TTextRow> BuiltInUITexts500() {
  return kUITexts500;
}
// The last part of the UI list, appended once the editor blocks and the colour names have brought
// it to 924 texts. Several messages take more than one value, filled in by order: 1035 expects the
// damaged file first and then the name it is kept under, and 1012 has one %s before its bar and
// two after it. A new wording or a translation must keep both the number and the order of these
// marks. Text 946 states its limit of 100 mm in words, so the message must be edited if the limit
// changes.
std::span<const TTextRow> BuiltInUITexts924() {
  return kUITexts924;
}
// The report's counterpart of the UI tables, in one piece because no other block comes between its
// texts: it goes into an empty PrintStrings, and the printer's block follows. Texts 5 and 6 serve
// only as starting values, since LoadPrintTexts sets the disclaimer afterwards in the report
// language. The annex names are scattered over 15, 18 to 22 and 25, with other words in between,
// so they have to be picked one by one and not by adding an index to 15.
std::span<const TTextRow> BuiltInPrintTexts() {
  return kPrintTexts;
}
// Gives the defaults in list order, which callers must keep when they fill DrawingColors, because
// both the drawing code and the colour names go by position. The table is constant, so colours
// changed in DrawingColors leave it untouched and it can refill the list at any time. The names in
// it are the Finnish ones. For another language the shown names come from the list texts at 909
// onwards, which is why UpdateColorCaptions has to run again after the UI list is replaced.
std::span<const TDrawingColorDef> DefaultDrawingColors() {
  return kDrawingColors;
}

}  // namespace korvalinjari

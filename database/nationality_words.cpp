// Nationality, region and continent words.
#include "database/nationality_words.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "database/database.h"
#include "database/index_globals.h"
#include "database/reputation.h"
#include "platform/language.h"
#include "text/format.h"

namespace {
using Forms = const char* [4];

// One row per well-known nation. Form order: Portuguese and Spanish m.sg, f.sg, m.pl,
// f.pl; Italian m.sg, m.pl, f.sg, f.pl. A language's entry is none (no word: the nation's
// own text), "=phrase" (the same in every form), "a/b/c/d" (the four forms), or the
// masculine singular alone, whose other forms follow from its ending (kEndings).
struct NationWords {
  // Address of the global rather than its value, so that nation_row reads the index at lookup time
  // and the table may be built before the global is set.
  const int32_t* nation;
  // Null here is no failure for the caller: nationality_word writes the nation's own text in
  // Portuguese and still returns 1.
  const char* portuguese;
  // The second form is the masculine plural here but the feminine singular in the other two
  // languages, so an index into the forms means nothing without its language. "=di Andorra" gives
  // "di Andorra" for all four.
  const char* italian;
  // Uses the same form order as the Portuguese entry, but its index is shifted by one in
  // list_index. Null makes nationality_word return 0, with the nation's own text in the buffer.
  const char* spanish;
  // Copied as it stands and never passed to entry_form, so a leading "=" or a "/" would show up in
  // the text. Null falls back to the nation's own text.
  const char* swedish;  // the Swedish form 1 word
};
// Some literals are split, as in "Alem\xE3" "es", because a hex escape takes in every hex digit
// that follows: written in one piece, the "e" would become part of the character code. Do the same
// wherever a letter from a to f or a digit follows an escape. Spell out all four forms where the
// endings would make another word: "Greco" alone would give "Grechi" by the "co" ending, so its
// row lists "Greci". Row order matters only if two globals hold the same index, when the earlier
// row is taken.
const NationWords kNations[] = {
    {&idx::AFGHANISTAN, "Afeg\xE3o/Afeg\xE3/Afeg\xE3os/Afeg\xE3s", "Afgano", "Afgano", nullptr},
    {&idx::ALBANIA, "Alban\xEAs", "Albanese", "Alban\xE9s", "Albanier"},
    {&idx::ALGERIA, "Argelino", "Algerino", "Argelino", "Algerier"},
    {&idx::ANDORRA, "Andorrano", "=di Andorra", "Andorrano", nullptr},
    {&idx::ANGOLA, "Angolano", "=dell'Angola", "Angole\xF1o", "Angolan"},
    {&idx::ANTIGUA___BARBUDA, nullptr, "=di Antigua & Barbuda", "=De Antigua y Barbuda", nullptr},
    {&idx::ARGENTINA, "Argentino", "Argentino", "Argentino", "Argentinare"},
    {&idx::ARMENIA, "Arm\xE9nio", "Armeno", "Armenio", "Armenier"},
    {&idx::ARUBA, nullptr, "=di Aruba", "Arube\xF1o", nullptr},
    {&idx::AUSTRALIA, "Australiano", "Australiano", "Australiano", "Australier"},
    {&idx::AUSTRIA, "Austr\xED" "aco", "Austriaco/Austriaci/Austriaca/Austriache", "Austriaco", "\xD6sterrikare"},
    {&idx::AZERBAIJAN, "Azerbaijano", "Azero", "Azerbaiyano", "Azerbajdzjan"},
    {&idx::THE_BAHAMAS, nullptr, "=delle Bahamas", "Bahame\xF1o", nullptr},
    {&idx::BAHRAIN, nullptr, "=del Bahrein", "Bahrein\xED", nullptr},
    {&idx::BANGLADESH, nullptr, "Bengalese", "Banglades\xED", nullptr},
    {&idx::BARBADOS, nullptr, "=delle Barbados", "Barbadense", nullptr},
    {&idx::BELARUS, "Bielorrusso", "Bielorusso", "Bielorruso", "Vitryss"},
    {&idx::BELGIUM, "Belga", "Belga", "Belga", "Belgare"},
    {&idx::BELIZE, nullptr, "=del Belize", "=de Belice", nullptr},
    {&idx::BENIN, nullptr, "Beninese", "Benin\xE9s", nullptr},
    {&idx::BERMUDA, nullptr, "=delle Bermuda", "Bermude\xF1o", nullptr},
    {&idx::BOLIVIA, "Boliviano", "Boliviano", "Boliviano", nullptr},
    {&idx::BOSNIA_HERZEGOVINA, "B\xF3snio", "Bosniaco/Bosniaci/Bosniaca/Bosniache", "Bosnio", "Bosnier"},
    {&idx::BOTSWANA, "Botsuano", "=del Botswana", "Botsuano", "Botswanier"},
    {&idx::BRAZIL, "Brasileiro", "Brasiliano", "Brasile\xF1o", "Brasilianare"},
    {&idx::BRUNEI_DARUSSALAM, nullptr, "=del Brunei", "Bruneano", nullptr},
    {&idx::BULGARIA, "B\xFAlgaro", "Bulgaro", "B\xFAlgaro", "Bulgar"},
    {&idx::BURKINO_FASO, nullptr, "=del Burkina Faso", "Burkin\xE9s", nullptr},
    {&idx::BURUNDI, nullptr, "=del Burundi", "Burund\xE9s", nullptr},
    {&idx::COMMONWEALTH_OF_SOVIET_STATES, nullptr, "=della CSI", "=de la CEI", nullptr},
    {&idx::CAMEROON, "Camaron\xEAs", "Camerunese", "Camerun\xE9s", "Kamerunier"},
    {&idx::CANADA, "Canadiano", "Canadese", "Canadiense", "Kanadensare"},
    {&idx::CAPE_VERDE_ISLANDS, "Cabo-Verdiano", "Capoverdiano", "Caboverdiano", "Kapverdier"},
    {&idx::CAYMAN_ISLANDS, nullptr, "=delle Isole Cayman", "=de las Islas Caim\xE1n", nullptr},
    {&idx::CENTRAL_AFRICAN_REPUBLIC, "Centro-Africano", "Centrafricano", "Centroafricano", nullptr},
    {&idx::CHAD, nullptr, "Ciadiano", "Chadiano", nullptr},
    {&idx::CHILE, "Chileno", "Cileno", "Chileno", "Chilenare"},
    {&idx::CHINA, "Chin\xEAs", "Cinese", "Chino", "Kines"},
    {&idx::COLOMBIA, "Colombiano", "Colombiano", "Colombiano", "Colombian"},
    {&idx::THE_CONGO, "Congol\xEAs", "Congolese", "Congole\xF1o", "Kongoles"},
    {&idx::COOK_ISLANDS, nullptr, "=delle Isole Cook", "=de las Islas Cook", nullptr},
    {&idx::COSTA_RICA, "Costa-Riquenho", "Costaricano", "Costarricense", "Costarican"},
    {&idx::CROATIA, "Croata", "Croato", "Croata", "Kroat"},
    {&idx::CUBA, "Cubano", "Cubano", "Cubano", "Kuban"},
    {&idx::CYPRUS, "Cipriota", "Cipriota", "Chipriota", nullptr},
    {&idx::CZECH_REPUBLIC, "Checo", "Ceco", "Checo", "Tjeck"},
    {&idx::CZECHOSLOVAKIA, "Checoslovaco", "Cecoslovacco", "Checoslovaco", nullptr},
    {&idx::DENMARK, "Dinamarqu\xEAs", "Danese", "Dan\xE9s", "Dansk"},
    {&idx::DJIBOUTI, nullptr, "Gibutiano", "Yibutiano", nullptr},
    {&idx::DOMINICA, "Dominiquense", "=della Dominica", "Dominiqu\xE9s", "Dominikier"},
    {&idx::DOMINICAN_REPUBLIC, "Dominicano", "Dominicano", "Dominicano", "Dominikan"},
    {&idx::EAST_GERMANY, nullptr, "=Tedesco dell'Est", "Alem\xE1n Oriental/Alemana Oriental/Alemanes Orientales/Alemanas Orientales", nullptr},
    {&idx::ECUADOR, "Equatoriano", "Ecuadoriano", "Ecuatoriano", "Ecuadorian"},
    {&idx::EGYPT, "Eg\xEDpcio", "Egiziano", "Egipcio", "Egyptier"},
    {&idx::REPUBLIC_OF_IRELAND, "Irland\xEAs", "Irlandese", "Irland\xE9s", "Irl\xE4ndare"},
    {&idx::EL_SALVADOR, "Salvadorenho", "Salvadoregno", "Salvadore\xF1o", "Salvadorian"},
    {&idx::ENGLAND, "Ingl\xEAs", "Inglese", "Ingl\xE9s", "Engelsman"},
    {&idx::EQUATORIAL_GUINEA, "Equato-Guineense", "Equatoguineano", "Ecuatoguineano", nullptr},
    {&idx::ESTONIA, "Est\xF3nio", "Estone", "Estonio", "Estl\xE4ndare"},
    {&idx::ETHIOPIA, "Et\xEDope", "Etiope", "Et\xEDope", "Etiopier"},
    {&idx::FAROE_ISLANDS, nullptr, "=delle Isole Faroe", "Fero\xE9s", nullptr},
    {&idx::FIJI, nullptr, "Figiano", "Fiyiano", nullptr},
    {&idx::FINLAND, "Finland\xEAs", "Finlandese", "Finland\xE9s", "Finl\xE4ndare"},
    {&idx::FRANCE, "Franc\xEAs", "Francese", "Franc\xE9s", "Fransman"},
    {&idx::FYR_OF_MACEDONIA, "Maced\xF3nio", "Macedone", "Macedonio", "Makedonier"},
    {&idx::GABON, "Gabon\xEAs", "Gabonese", "Gabon\xE9s", "Gabones"},
    {&idx::THE_GAMBIA, "Gambiano", "Gambiano", "Gambiano", "Gambier"},
    {&idx::GEORGIA, "Georgiano", "Georgiano", "Georgiano", "Georgier"},
    {&idx::GERMANY, "Alem\xE3o/Alem\xE3/Alem\xE3" "es/Alem\xE3s", "Tedesco/Tedeschi/Tedesco/Tedesche", "Alem\xE1n", "Tysk"},
    {&idx::GHANA, "Gan\xEAs", "Ghanese", "Ghan\xE9s", "Ghanan"},
    {&idx::GREECE, "Grego", "Greco/Greci/Greca/Greche", "Griego", "Grek"},
    {&idx::GRENADA, nullptr, "=di Grenada", "Granadino", nullptr},
    {&idx::GUATEMALA, "Guatemalteco", "Guatemalteco", "Guatemalteco", "Guatemalan"},
    {&idx::GUINEA, "Guineense", "Guineano", "Guineano", "Guinier"},
    {&idx::GUINEA_BISSAU, "Bissau-Guineense", "=della Guinea-Bissau", "Bisauguineano", nullptr},
    {&idx::GUYANA, "Guian\xEAs", "Guyanese", "Guyan\xE9s", "Guyanier"},
    {&idx::HAITI, "Haitiano", "Haitiano", "Haitiano", "Haitier"},
    {&idx::HOLLAND, "Holand\xEAs", "Olandese", "Holand\xE9s", "Holl\xE4ndare"},
    {&idx::HONDURAS, "Hondurenho", "Honduregno", "Hondure\xF1o", "Hondurier"},
    {&idx::HONG_KONG, nullptr, "=di Hong Kong", "Hongkon\xE9s", nullptr},
    {&idx::HUNGARY, "H\xFAngaro", "Ungherese", "H\xFAngaro", "Ungrare"},
    {&idx::ICELAND, "Island\xEAs", "Islandese", "Island\xE9s", "Isl\xE4nning"},
    {&idx::INDIA, "Indiano", "Indiano", "Indio", "Indier"},
    {&idx::INDONESIA, "Indon\xE9sio", "Indonesiano", "Indonesio", "Indonesier"},
    {&idx::IRAN, "Iraniano", "Iraniano", "Iran\xED", "Iranier"},
    {&idx::IRAQ, "Iraquiano", "Iracheno", "Iraqu\xED", "Irakier"},
    {&idx::ISRAEL, "Israelita", "Israeliano", "Israel\xED", "Israelier"},
    {&idx::ITALY, "Italiano", "Italiano", "Italiano", "Italienare"},
    {&idx::IVORY_COAST, "Marfinense", "Ivoriano", "Marfile\xF1o", nullptr},
    {&idx::JAMAICA, "Jamaicano", "Giamaicano", "Jamaicano", nullptr},
    {&idx::JAPAN, "Japon\xEAs", "Giapponese", "Japon\xE9s", "Japan"},
    {&idx::JORDAN, "Jordano", "Giordano", "Jordano", "Jordanier"},
    {&idx::KAMPUCHEA, "Cambojano", "Cambogiano", "Camboyano", "Kambodjan"},
    {&idx::KAZAKHSTAN, "Cazaque", "Kazako", "Kazajo", nullptr},
    {&idx::KENYA, "Queniano", "Keniota", "Keniano", "Kenyan"},
    {&idx::KUWAIT, "Kuwaitiano", "Kuwaitiano", "Kuwait\xED", "Kuwaitier"},
    {&idx::KYRGYZSTAN, "Quirguiz/Quirguiz/Quirguizes/Quirguizes", "Kirghiso", "Kirgu\xEDs/Kirguisa/Kirguises/Kirguisas", "Kirgiz"},
    {&idx::LAOS, nullptr, "Laotiano", "Laosiano", nullptr},
    {&idx::LATVIA, "Let\xE3o/Let\xE3/Let\xF5" "es/Let\xE3s", "Lettone", "Let\xF3n", "Lett"},
    {&idx::LEBANON, "Liban\xEAs", "Libanese", "Liban\xE9s", "Libanes"},
    {&idx::LESOTHO, nullptr, "=del Lesotho", "Lesotense", nullptr},
    {&idx::LIBERIA, "Liberiano", "Liberiano", "Liberiano", nullptr},
    {&idx::LIBYA, "L\xED" "bio", "Libico", "Libio", "Libyer"},
    {&idx::LIECHTENSTEIN, nullptr, "=del Liechtenstein", "Liechtensteiniano", nullptr},
    {&idx::LITHUANIA, "Lituano", "Lituano", "Lituano", "Litauer"},
    {&idx::LUXEMBOURG, "Luxemburgu\xEAs", "Lussemburghese", "Luxemburgu\xE9s", "Luxemburgare"},
    {&idx::MACAU, "Macaense", "=di Macao", "Macaense", nullptr},
    {&idx::MADAGASCAR, "Malgaxe", "Malgascio/Malgasci/Malgascia/Malgasce", "Malgache", "Madagass"},
    {&idx::MALAWI, nullptr, "Malawiano", "Malau\xED", nullptr},
    {&idx::MALAYSIA, "Malaio", "Malese", "Malasio", "Malaysier"},
    {&idx::MALDIVES, nullptr, "Maldiviano", "Maldivo", nullptr},
    {&idx::MALI, "Maliano", "Maliano", "Maliense", "Malier"},
    {&idx::MALTA, "Malt\xEAs", "Maltese", "Malt\xE9s", "Maltes"},
    {&idx::MAURITANIA, "Mauritano", "Mauritano", "Mauritano", "Mauretanier"},
    {&idx::MAURITIUS, "Mauriciano", "Mauriziano", "Mauriciano", "Mauritier"},
    {&idx::MEXICO, "Mexicano", "Messicano", "Mexicano", nullptr},
    {&idx::MOLDOVA, "Moldavo", "Moldavo", "Moldavo", "Moldavier"},
    {&idx::MOROCCO, "Marroquino", "Marocchino", "Marroqu\xED", "Marockan"},
    {&idx::MOZAMBIQUE, "Mo\xE7" "ambicano", "Mozambicano", "Mozambique\xF1o", "Mo\xE7" "ambikier"},
    {&idx::MYANMAR, nullptr, "Birmano", "Birmano", nullptr},
    {&idx::NORTHERN_IRELAND, "Norte-Irland\xEAs", "Nordirlandese", "Norirland\xE9s", "Nordirl\xE4ndare"},
    {&idx::NAMIBIA, "Namibiano", "Namibiano", "Namibio", "Namibier"},
    {&idx::NEPAL, "Nepal\xEAs", "Nepalese", "Nepal\xE9s", "Nepales"},
    {&idx::NETHERLANDS_ANTILLES, nullptr, "=delle Antille Olandesi", "Antillano", nullptr},
    {&idx::NEW_ZEALAND, "Neozeland\xEAs", "Neozelandese", "Neozeland\xE9s", "Nyzeel\xE4ndare"},
    {&idx::NICARAGUA, "Nicaraguense", "Nicaraguense", "Nicarag\xFC" "ense", nullptr},
    {&idx::NIGER, nullptr, "Nigerino", "Nigerino", nullptr},
    {&idx::NIGERIA, "Nigeriano", "Nigeriano", "Nigeriano", "Nigerian"},
    {&idx::NORTH_KOREA, "Norte-Coreano", "Nordcoreano", "Norcoreano", "Nordkorean"},
    {&idx::NORWAY, "Noruegu\xEAs", "Norvegese", "Noruego", "Norrman"},
    {&idx::OMAN, "Omanense", "Omanita", "Oman\xED", "Omanier"},
    {&idx::PAKISTAN, "Paquistan\xEAs", "Pakistano", "Pakistan\xED", "Pakistanier"},
    {&idx::PALESTINE, "Palestiniano", "Palestinese", "Palestino", "Palestinier"},
    {&idx::PANAMA, "Panamenho", "Panamense", "Paname\xF1o", "Panaman"},
    {&idx::PAPUA_NEW_GUINEA, "Papu\xE1sio", "Papuano", "Papuano", nullptr},
    {&idx::PARAGUAY, "Paraguaio", "Paraguaiano", "Paraguayo", nullptr},
    {&idx::PAYS_BASQUE, "Basco", "Basco", "Vasco", "Bask"},
    {&idx::PERU, "Peruano", "Peruviano", "Peruano", "Peruan"},
    {&idx::THE_PHILIPPINES, "Filipino", "Filippino", "Filipino", "Filippinier"},
    {&idx::POLAND, "Polaco", "Polacco", "Polaco", "Polack"},
    {&idx::PORTUGAL, "Portugu\xEAs", "Portoghese", "Portugu\xE9s", "Portugis"},
    {&idx::PUERTO_RICO, "Porto-Riquenho", "Portoricano", "Puertorrique\xF1o", "Puertorican"},
    {&idx::QATAR, nullptr, "Qatariota", "Catar\xED", nullptr},
    {&idx::DEMOCRATIC_REPUBLIC_OF_CONGO, "Congol\xEAs", "Congolese", "Congole\xF1o", nullptr},
    {&idx::ROMANIA, "Romeno", "Rumeno", "Rumano", "Rum\xE4n"},
    {&idx::RUSSIA, "Russo", "Russo", "Ruso", "Ryss"},
    {&idx::RWANDA, "Ruand\xEAs", "Ruandese", "Ruand\xE9s", "Rwandier"},
    {&idx::SAN_MARINO, nullptr, "Sammarinese", "Sanmarinense", nullptr},
    {&idx::SAO_TOME___PRINCIPE, "S\xE3o-Tomense", "=di S\xE3o Tom\xE9 e Pr\xEDncipe", "Santotomense", nullptr},
    {&idx::SAUDI_ARABIA, "Saudita", "Saudita", "Saud\xED", "Saudier"},
    {&idx::SCOTLAND, "Escoc\xEAs", "Scozzese", "Escoc\xE9s", "Skotte"},
    {&idx::SENEGAL, "Senegal\xEAs", "Senegalese", "Senegal\xE9s", "Senegales"},
    {&idx::SEYCHELLES, nullptr, "=delle Seychelles", "Seychellense", nullptr},
    {&idx::SIERRA_LEONE, nullptr, "Sierraleonese", "Sierraleon\xE9s", nullptr},
    {&idx::SINGAPORE, nullptr, "Singaporiano", "Singapurense", nullptr},
    {&idx::SLOVAKIA, "Eslovaco", "Slovacco", "Eslovaco", "Slovak"},
    {&idx::SLOVENIA, "Esloveno", "Sloveno", "Esloveno", "Slovenier"},
    {&idx::SOLOMON_ISLANDS, nullptr, "=delle Isole Salomone", "Salomonense", nullptr},
    {&idx::SOMALIA, "Somali/Somali/Somalis/Somalis", "Somalo", "Somal\xED", "Somalier"},
    {&idx::SOUTH_AFRICA, "Sul-Africano", "Sudafricano", "Sudafricano", "Sydafrikan"},
    {&idx::SOUTH_KOREA, "Sul-Coreano", "Sudcoreano", "Surcoreano", "Sydkorean"},
    {&idx::SPAIN, "Espanhol/Espanhola/Espanh\xF3is/Espanholas", "Spagnolo", "Espa\xF1ol/Espa\xF1ola/Espa\xF1oles/Espa\xF1olas", "Spanjor"},
    {&idx::SRI_LANKA, nullptr, "Singalese", "Ceilan\xE9s", nullptr},
    {&idx::ST_KITTS___NEVIS, nullptr, "=di Saint Kitts e Nevis", "=de San Crist\xF3" "bal y Nieves", nullptr},
    {&idx::SAINT_LUCIA, nullptr, "=di Saint Lucia", "Santalucense", nullptr},
    {&idx::ST_VINCENT___THE_GRENADINES, nullptr, "=di Saint Vincent e Grenadine", "Sanvicentino", nullptr},
    {&idx::SUDAN, "Sudan\xEAs", "Sudanese", "Sudan\xE9s", nullptr},
    {&idx::SURINAM, nullptr, "Surinamese", "Surinam\xE9s", nullptr},
    {&idx::SWAZILAND, nullptr, "=Swazi", "Suazi/Suazi/Suazis/Suazis", nullptr},
    {&idx::SWEDEN, "Sueco", "Svedese", "Sueco", "Svensk"},
    {&idx::SWITZERLAND, "Su\xED\xE7o", "Svizzero", "Suizo", "Schweizare"},
    {&idx::SYRIA, "S\xEDrio", "Siriano", "Sirio", "Syrier"},
    {&idx::TAHITI, "Taitiano", "Tahitiano", "Tahitiano", "Tahitier"},
    {&idx::TAIWAN, "Taiwan\xEAs", "Taiwanese", "Taiwan\xE9s", "Taiwanes"},
    {&idx::TAJIKISTAN, "Tajique", "Tagiko", "Tayiko", "Tadzjik"},
    {&idx::TANZANIA, "Tanzaniano", "Tanzaniano", "Tanzano", "Tanzanier"},
    {&idx::THAILAND, "Tailand\xEAs", "Thailandese", "Tailand\xE9s", "Thail\xE4ndare"},
    {&idx::TIMOR, "Timorense", "Timorese", "Timorense", nullptr},
    {&idx::TOGO, "Togol\xEAs", "Togolese", "Togol\xE9s", "Togoles"},
    {&idx::TONGA, nullptr, "Tongano", "Tongano", nullptr},
    {&idx::TRINIDAD___TOBAGO, nullptr, "=di Trinidad e Tobago", "Trinitense", nullptr},
    {&idx::TUNISIA, "Tunisino", "Tunisino", "Tunecino", "Tunisier"},
    {&idx::TURKEY, "Turco", "Turco", "Turco", "Turk"},
    {&idx::TURKMENISTAN, "Turquemeno", "Turkmeno", "Turcomano", "Turkmen"},
    {&idx::UNITED_ARAB_EMIRATES, "Emiratense", "=degli Emirati Arabi Uniti", "Emirat\xED", nullptr},
    {&idx::SOVIET_UNION, "Sovi\xE9tico", "Sovietico", "Sovi\xE9tico", nullptr},
    {&idx::UGANDA, "Ugand\xEAs", "Ugandese", "Ugand\xE9s", "Ugandier"},
    {&idx::UKRAINE, "Ucraniano", "Ucraino", "Ucraniano", "Ukrainare"},
    {&idx::URUGUAY, "Uruguaio", "Uruguaiano", "Uruguayo", nullptr},
    {&idx::UNITED_STATES, "Americano", "Americano", "Estadounidense", "Amerikan"},
    {&idx::UZBEKISTAN, "Uzbeque", "Uzbeko", "Uzbeko", "Uzbek"},
    {&idx::VANUATU, nullptr, "=di Vanuatu", "Vanuatuense", nullptr},
    {&idx::VENEZUELA, "Venezuelano", "Venezuelano", "Venezolano", nullptr},
    {&idx::VIETNAM, "Vietnamita", "Vietnamita", "Vietnamita", "Vietnames"},
    {&idx::WEST_GERMANY, nullptr, "=Tedesco dell'Ovest", "Alem\xE1n Occidental/Alemana Occidental/Alemanes Occidentales/Alemanas Occidentales", nullptr},
    {&idx::WALES, "Gal\xEAs", "Gallese", "Gal\xE9s", "Walesare"},
    {&idx::WESTERN_SAMOA, "Samoano", "Samoano", "Samoano", "Samoan"},
    {&idx::YEMEN, nullptr, "Yemenita", "Yemen\xED", nullptr},
    {&idx::YUGOSLAVIA, "Jugoslavo", "Jugoslavo", "Yugoslavo", "Jugoslav"},
    {&idx::ZAIRE, "Zairense", "Zairese", "Zaire\xF1o", nullptr},
    {&idx::ZAMBIA, "Zambiano", "Zambiano", "Zambiano", "Zambier"},
    {&idx::ZIMBABWE, nullptr, "Zimbabwese", "Zimbabuense", nullptr},
    {&idx::AMERICAN_SAMOA, nullptr, nullptr, nullptr, nullptr},
    {&idx::NEW_CALEDONIA, nullptr, nullptr, nullptr, nullptr},
};

// Endings of the masculine singular and the forms they make, in list order; the first
// ending that fits wins.
struct Ending {
  // Compared with the tail of the entry, then cut off and replaced by one of the forms.
  const char* suffix;
  // In the form order of the language the table belongs to. The first form equals the suffix in
  // each row, so form 0 gives back the entry unchanged.
  Forms forms;
};
// "Franc\xEAs" loses its last two characters and becomes "Francesa", "Franceses" or "Francesas".
// No suffix here is the tail of another, so the order of the rows is free. A word ending
// otherwise, such as "Espanhol" or "Somali", finds no row and has to be listed with its four
// forms.
const Ending kPortugueseEndings[] = {
    {"\xEAs", {"\xEAs", "esa", "eses", "esas"}},
    {"o", {"o", "a", "os", "as"}},
    {"e", {"e", "e", "es", "es"}},
    {"a", {"a", "a", "as", "as"}},
};
// Longer suffixes must stay above the shorter ones they end with. "Libico" has to meet "ico" first
// to give "Libici"; with "co" on top it would become "Libichi", and with "o" on top "Turco" would
// give "Turci" instead of "Turchi". In the same way "ga" stands before "a", so that "Belga" makes
// "Belgi" and "Belghe" rather than "Belge".
const Ending kItalianEndings[] = {
    {"ico", {"ico", "ici", "ica", "iche"}},
    {"co", {"co", "chi", "ca", "che"}},
    {"go", {"go", "ghi", "ga", "ghe"}},
    {"o", {"o", "i", "a", "e"}},
    {"e", {"e", "i", "e", "i"}},
    {"ga", {"ga", "gi", "ga", "ghe"}},
    {"a", {"a", "i", "a", "e"}},
};
// The first three rows drop the accent when the ending grows: "Alem\xE1n" gives "Alemana" and
// "Alemanes". Words in "\xED" keep it and have one form for both genders, with "es" added in the
// plural. Only the end of an entry is changed, so a phrase in which two words inflect, such as the
// one for East Germany, needs its four forms written out.
const Ending kSpanishEndings[] = {
    {"\xE9s", {"\xE9s", "esa", "eses", "esas"}},
    {"\xE1n", {"\xE1n", "ana", "anes", "anas"}},
    {"\xF3n", {"\xF3n", "ona", "ones", "onas"}},
    {"\xED", {"\xED", "\xED", "\xED" "es", "\xED" "es"}},
    {"o", {"o", "a", "os", "as"}},
    {"e", {"e", "e", "es", "es"}},
    {"a", {"a", "a", "as", "as"}},
};

// Continents have all their forms written out and do not go through the endings tables. Swedish
// and the other languages have no column, since continent_adjective uses the record's own
// adjective for them.
struct ContinentWords {
  // Read through the pointer at each call, as in NationWords; a negative value is skipped.
  const int32_t* continent;
  Forms portuguese;
  // Order m.sg, m.pl, f.sg, f.pl, unlike the lists on either side of it.
  Forms italian;
  Forms spanish;
};
// The last row (South America) also serves any other continent.
const ContinentWords kContinents[] = {
    {&idx::AFRICA, {"Africano", "Africana", "Africanos", "Africanas"}, {"Africano", "Africani", "Africana", "Africane"}, {"Africano", "Africana", "Africanos", "Africanas"}},
    {&idx::ASIA, {"Asi\xE1tico", "Asi\xE1tica", "Asi\xE1ticos", "Asi\xE1ticas"}, {"Asiatico", "Asiatici", "Asiatica", "Asiatiche"}, {"Asi\xE1tico", "Asi\xE1tica", "Asi\xE1ticos", "Asi\xE1ticas"}},
    {&idx::EUROPE, {"Europeu", "Europeia", "Europeus", "Europeias"}, {"Europeo", "Europei", "Europea", "Europee"}, {"Europeo", "Europea", "Europeos", "Europeas"}},
    {&idx::NORTH_AMERICA, {"Norte Americano", "Norte Americana", "Norte Americanos", "Norte Americanas"}, {"Nord Americano", "Nord Americani", "Nord Americana", "Nord Americane"}, {"Norteamericano", "Norteamericana", "Norteamericanos", "Norteamericanas"}},
    {&idx::OCEANIA, {"Oce\xE2nico", "Oce\xE2nica", "Oce\xE2nicos", "Oce\xE2nicas"}, {"Oceanico", "Oceanici", "Oceanica", "Oceaniche"}, {"Oce\xE1nico", "Oce\xE1nica", "Oce\xE1nicos", "Oce\xE1nicas"}},
    {&idx::SOUTH_AMERICA, {"Sul Americano", "Sul Americana", "Sul Americanos", "Sul Americanas"}, {"Sud Americano", "Sud Americani", "Sud Americana", "Sud Americane"}, {"Sudamericano", "Sudamericana", "Sudamericanos", "Sudamericanas"}},
};

// Carries no key: a region is known by its row number alone.
struct RegionWords {
  Forms portuguese;
  Forms italian;
  Forms spanish;
};
// Region r is row r - 1, and kRegionEnglish must keep the same order, since region_name picks from
// either table with the same number: region 11 is Scandinavia in both. A phrase that does not
// inflect, such as "De Oriente Medio", is repeated four times because a slot is picked by index
// with no "=" shorthand here.
const RegionWords kRegions[14] = {
    {{"Africano", "Africana", "Africanos", "Africanas"}, {"Africano", "Africani", "Africana", "Africane"}, {"Africano", "Africana", "Africanos", "Africanas"}},
    {{"Asi\xE1tico", "Asi\xE1tica", "Asi\xE1ticos", "Asi\xE1ticas"}, {"Asiatico", "Asiatici", "Asiatica", "Asiatiche"}, {"Asi\xE1tico", "Asi\xE1tica", "Asi\xE1ticos", "Asi\xE1ticas"}},
    {{"Caribenho", "Caribenha", "Caribenhos", "Caribenhas"}, {"Caraibico", "Caraibici", "Caraibica", "Caraibiche"}, {"Caribe\xF1o", "Caribe\xF1" "a", "Caribe\xF1os", "Caribe\xF1" "as"}},
    {{"Centro-Americano", "Centro-Americana", "Centro-Americanos", "Centro-Americanas"}, {"Centro Americano", "Centro Americani", "Centro Americana", "Centro Americane"}, {"Centroamericano", "Centroamericana", "Centroamericanos", "Centroamericanas"}},
    {{"Centro-Europeu", "Centro-Europeia", "Centro-Europeus", "Centro-Europeias"}, {"Centro Europeo", "Centro Europei", "Centro Europea", "Centro Europee"}, {"Centroeuropeo", "Centroeuropea", "Centroeuropeos", "Centroeuropeas"}},
    {{"Leste-Europeu", "Leste-Europeia", "Leste-Europeus", "Leste-Europeias"}, {"Est Europeo", "Est Europei", "Est Europea", "Est Europee"}, {"Europeo del Este", "Europea del Este", "Europeos del Este", "Europeas del Este"}},
    {{"M\xE9" "dio Oriental", "M\xE9" "dio Oriental", "M\xE9" "dio Orientais", "M\xE9" "dio Orientais"}, {"Medio Orientale", "Medio Orientali", "Medio Orientale", "Medio Orientali"}, {"De Oriente Medio", "De Oriente Medio", "De Oriente Medio", "De Oriente Medio"}},
    {{"Norte Africano", "Norte Africana", "Norte Africanos", "Norte Africanas"}, {"Nord Africano", "Nord Africani", "Nord Africana", "Nord Africane"}, {"Norteafricano", "Norteafricana", "Norteafricanos", "Norteafricanas"}},
    {{"Norte Americano", "Norte Americana", "Norte Americanos", "Norte Americanas"}, {"Nord Americano", "Nord Americani", "Nord Americana", "Nord Americane"}, {"Norteamericano", "Norteamericana", "Norteamericanos", "Norteamericanas"}},
    {{"Oce\xE2nico", "Oce\xE2nica", "Oce\xE2nicos", "Oce\xE2nicas"}, {"Oceanico", "Oceanici", "Oceanica", "Oceaniche"}, {"Oce\xE1nico", "Oce\xE1nica", "Oce\xE1nicos", "Oce\xE1nicas"}},
    {{"Escandinavo", "Escandinava", "Escandinavos", "Escandinavas"}, {"Scandinavo", "Scandinavi", "Scandinava", "Scandinave"}, {"Escandinavo", "Escandinava", "Escandinavos", "Escandinavas"}},
    {{"Sul Americano", "Sul Americana", "Sul Americanos", "Sul Americanas"}, {"Sud Americano", "Sud Americani", "Sud Americana", "Sud Americane"}, {"Sudamericano", "Sudamericana", "Sudamericanos", "Sudamericanas"}},
    {{"Sul Europeu", "Sul Europeia", "Sul Europeus", "Sul Europeias"}, {"Sud Europeo", "Sud Europei", "Sud Europea", "Sud Europee"}, {"De Europa del Sur", "De Europa del Sur", "De Europa del Sur", "De Europa del Sur"}},
    {{"RU & Irland\xEAs", "RU & Irlandesa", "RU & Irlandeses", "RU & Irlandesas"}, {"Britannico & Irlandese", "Britannici & Irlandesi", "Britannica & Irlandese", "Britanniche & Irlandesi"}, {"De las islas brit\xE1nicas", "De las islas brit\xE1nicas", "De las islas brit\xE1nicas", "De las islas brit\xE1nicas"}},
};

// English words of the regions: name, adjective.
const char* const kRegionEnglish[14][2] = {
    {"Africa", "African"},
    {"Asia", "Asian"},
    {"Caribbean", "Caribbean"},
    {"Central America", "Central American"},
    {"Central Europe", "Central European"},
    {"Eastern Europe", "Eastern European"},
    {"Middle East", "Middle Eastern"},
    {"North Africa", "North African"},
    {"North America", "North American"},
    {"Oceania", "Oceanic"},
    {"Scandinavia", "Scandinavian"},
    {"South America", "South American"},
    {"Southern Europe", "Southern European"},
    {"UK & Ireland", "UK & Irish"},
};

// Copies at most width characters of word, cut to fit size, and always ends the text. The size
// must be at least 1, which the public functions ensure by refusing small buffers before they get
// here. Text that is too long is cut without any sign to the caller.
void copy_out(char* text, int size, const char* word, int width) {
  // strnlen stops at width, so word needs no terminator within it: that lets a caller pass a
  // fixed-size record field, or one piece from the middle of a "/" list.
  const int n = static_cast<int>(strnlen(word, static_cast<std::size_t>(width)));
  // One place is kept for the terminator: with size 10, a word of 12 characters is cut to 9.
  const int k = n < size - 1 ? n : size - 1;
  std::memcpy(text, word, static_cast<std::size_t>(k));
  text[k] = 0;
}

// The common fallback, which always returns 1 so that callers can return its result directly.
// nationality_word ignores that value where it has to report a missing word.
int own_text(const NATION* nation, char* text, int size) {
  // The width is the size of the record's field, so reading stops at its end even if the field is
  // full.
  copy_out(text, size, nation->nationality, sizeof nation->nationality);
  return 1;
}

// Scans the rows in order and returns a pointer into the table, or null when no row fits. The
// nation must not be null; nationality_word tests it first. A row whose words are all null, as for
// American Samoa, ends in the same fallback as no row at all.
const NationWords* nation_row(const NATION* nation) {
  // The test for a non-negative global keeps a row with an unset index from matching a nation
  // whose id is also negative.
  for (const NationWords& row : kNations)
    if (*row.nation >= 0 && *row.nation == nation->id) return &row;
  return nullptr;
}

// Index into a four-form list for the current language's form, or -1 outside its range.
int list_index(int form) {
  switch (current_language) {
    // Spanish has five form numbers for four words: 0 and 1 both give the masculine singular, and
    // 2, 3 and 4 give indexes 1, 2 and 3. Form 5 gives -1.
    case LANGUAGE_SPANISH: return form == 0 ? 0 : form >= 1 && form <= 4 ? form - 1 : -1;
    case LANGUAGE_PORTUGUESE:
    // These two use the form number as the index. What index 1 stands for still differs between
    // them, as the word lists are ordered differently.
    case LANGUAGE_ITALIAN: return form >= 0 && form <= 3 ? form : -1;
    // Other languages have no four-form lists, so no index is valid for them.
    default: return -1;
  }
}

// Writes form i (0..3, list order) of a nation's entry; false for no entry or an ending
// that makes no forms.
bool entry_form(const char* entry, int i, char* text, int cap) {
  // An index of -1 from list_index ends here, so a form outside the language's range is treated
  // like a missing word.
  if (!entry || !entry[0] || i < 0 || i > 3) return false;
  // The mark itself is skipped and i is not used, as the phrase serves each form.
  if (entry[0] == '=') {
    copy_out(text, cap, entry + 1, cap);
    return true;
  }
  // Tested before the endings, because a list would otherwise be taken for one long word and only
  // its last form would be changed.
  if (std::strchr(entry, '/')) {
    const char* p = entry;
    // Moves past one "/" for each step of i. For the Spanish entry of Kyrgyzstan and i = 2, two
    // are skipped and p stands at "Kirguises".
    for (int k = 0; k < i && p; ++k) p = std::strchr(p, '/'), p = p ? p + 1 : nullptr;
    // A list with fewer than i + 1 parts has no such form, and the caller falls back to the
    // nation's own text.
    if (!p) return false;
    // The last form has no "/" after it, so its width is then limited only by the buffer.
    const char* end = std::strchr(p, '/');
    copy_out(text, cap, p, end ? static_cast<int>(end - p) : cap);
    return true;
  }
  // Portuguese is the starting choice, replaced for Italian and Spanish. No other language reaches
  // this point, since language_entry gives null for it and the first test has already returned.
  const Ending* endings = kPortugueseEndings;
  std::size_t count = std::size(kPortugueseEndings);
  if (current_language == LANGUAGE_ITALIAN) endings = kItalianEndings, count = std::size(kItalianEndings);
  if (current_language == LANGUAGE_SPANISH) endings = kSpanishEndings, count = std::size(kSpanishEndings);
  const std::size_t n = std::strlen(entry);
  // Stops at the first suffix that fits, which is what gives the order of the Italian rows its
  // effect.
  for (std::size_t e = 0; e < count; ++e) {
    const std::size_t k = std::strlen(endings[e].suffix);
    // The length test has to come first: for an entry shorter than the suffix, n - k would wrap
    // around and the comparison would start outside the entry.
    if (k > n || std::strcmp(entry + n - k, endings[e].suffix) != 0) continue;
    // The word is built in a buffer of its own and then copied, so that the cut to the caller's
    // size is made in one place, copy_out.
    char word[NATIONALITY_WORD_MIN * 2];
    // Keeps the first n - k characters and adds the form. For "Franc\xE9s" with i = 1, n is 7 and
    // k is 2, so "Franc" plus "esa" gives "Francesa".
    std::snprintf(word, sizeof word, "%.*s%s", static_cast<int>(n - k), entry, endings[e].forms[i]);
    copy_out(text, cap, word, cap);
    return true;
  }
  // Reached when the entry has an ending outside its language's table; the text has not been
  // written to.
  return false;
}

// Swedish is left out on purpose of the result: nationality_word reads that column itself, as it
// holds a single word and not an entry to be inflected.
const char* language_entry(const NationWords& row) {
  switch (current_language) {
    case LANGUAGE_PORTUGUESE: return row.portuguese;
    case LANGUAGE_ITALIAN: return row.italian;
    case LANGUAGE_SPANISH: return row.spanish;
    default: return nullptr;
  }
}

// Returns the address of one of the three lists passed in, without copying. The lists must
// therefore outlive the result, as the static tables do. Callers use the pointer without a test,
// so they must first make sure that the language is one of these three.
const Forms* language_list(const Forms& pt, const Forms& it, const Forms& es) {
  switch (current_language) {
    case LANGUAGE_PORTUGUESE: return &pt;
    case LANGUAGE_ITALIAN: return &it;
    case LANGUAGE_SPANISH: return &es;
    default: return nullptr;
  }
}
}  // namespace

// Returns 1 when the text may be used as the answer. A 0 has two meanings: the arguments were
// refused, or an Italian or Spanish word was missing and the buffer holds the nation's own text. A
// caller that gets 0 can tell them apart by whether its arguments were valid.
int nationality_word(const NATION* nation, char* text, int size, int code) {
  // The size is narrowed to 16 bits, so it should not exceed 32767: 40000 turns into -25536 and is
  // refused below.
  const int16_t cap = static_cast<int16_t>(size);
  // Done before the other tests, so that a null nation or a buffer that is too small leaves an
  // empty string instead of old text.
  if (text && cap > 0) text[0] = 0;
  if (!nation || !text || cap < NATIONALITY_WORD_MIN) return 0;
  // Code 0 asks for the uninflected text in every language, so it is handled before any form or
  // row is looked up.
  if (code == 0) return own_text(nation, text, cap);
  // The form depends on the language as well as on the code, so a form worked out for one language
  // must not be kept for another.
  const int form = grammar_form_index(code, current_language);
  const NationWords* row = nation_row(nation);
  switch (current_language) {
    case LANGUAGE_PORTUGUESE:
    case LANGUAGE_ITALIAN:
    case LANGUAGE_SPANISH: {
      // Each step may fail and all failures end alike: no row, no entry for the language, a form
      // outside the range, or an ending without forms. For France in Spanish, form 2 becomes index
      // 1 and gives "Francesa"; form 5 becomes -1 and leads to the own text with a return of 0.
      if (row && entry_form(language_entry(*row), list_index(form), text, cap)) return 1;
      own_text(nation, text, cap);
      // Portuguese keeps the own text by design; an Italian or Spanish nation without its
      // word is reported, so that a caller can word its sentence otherwise.
      return current_language == LANGUAGE_PORTUGUESE ? 1 : 0;
    }
    case LANGUAGE_SWEDISH:
      // Form 1 is the only one with a Swedish word of its own. Other forms, and nations without
      // such a word, take the nation's text and still return 1.
      if (form == 1 && row && row->swedish) {
        copy_out(text, cap, row->swedish, cap);
        return 1;
      }
      return own_text(nation, text, cap);
    // Here the code makes no difference: each form reads the same.
    default: return own_text(nation, text, cap);
  }
}

// Unlike nationality_word, this returns 0 only for refused arguments, because a continent without
// a row still gets a word from the last row.
int continent_adjective(const CONTINENT* continent, char* text, int size, int code) {
  const int16_t cap = static_cast<int16_t>(size);
  if (text && cap > 0) text[0] = 0;
  if (!continent || !text || cap < NATIONALITY_WORD_MIN) return 0;
  // Also guards the use of language_list further down, which gives null in any language but these
  // three.
  const bool forms = current_language == LANGUAGE_PORTUGUESE || current_language == LANGUAGE_ITALIAN ||
                     current_language == LANGUAGE_SPANISH;
  // The adjective stored in the record is used both for code 0 and for languages without lists.
  if (code == 0 || !forms) {
    copy_out(text, cap, continent->adjective, sizeof continent->adjective);
    return 1;
  }
  // Starts at South America, so that a continent matching none of the first five rows keeps it. A
  // row added to the table has to go before this one, with the 5 here and in the loop raised
  // together.
  const ContinentWords* row = &kContinents[5];
  // South America's own global is not compared, as its row is already chosen.
  for (int i = 0; i < 5; ++i)
    if (*kContinents[i].continent >= 0 && *kContinents[i].continent == continent->id) row = &kContinents[i];
  int i = list_index(grammar_form_index(code, current_language));
  // A form outside the range takes the last slot, the feminine plural in all three lists: form 5
  // in Spanish gives "Africanas" for Africa. region_name falls back to the first slot instead.
  if (i < 0) i = 3;
  copy_out(text, cap, (*language_list(row->portuguese, row->italian, row->spanish))[i], cap);
  return 1;
}

// The special code here is -1, not 0 as in the two functions above; 0 is passed on to
// grammar_form_index like the rest.
int region_name(int region, char* text, int size, int code) {
  const int16_t cap = static_cast<int16_t>(size);
  if (text && cap > 0) text[0] = 0;
  // Regions count from 1. This test is what keeps region - 1 inside both 14-row tables, so it has
  // to come before either is read.
  if (region < 1 || region > 14 || !text || cap < REGION_NAME_MIN) return 0;
  const RegionWords& row = kRegions[region - 1];
  const bool forms = current_language == LANGUAGE_PORTUGUESE || current_language == LANGUAGE_ITALIAN ||
                     current_language == LANGUAGE_SPANISH;
  // Portuguese, Italian and Spanish take their own words from kRegions for each code but -1; with
  // -1 they go on to the English words below.
  if (code != -1 && forms) {
    int i = list_index(grammar_form_index(code, current_language));
    // A form outside the range becomes the masculine singular.
    if (i < 0) i = 0;
    copy_out(text, cap, (*language_list(row.portuguese, row.italian, row.spanish))[i], cap);
    return 1;
  }
  // The Romance languages word a region by its adjective ("the Scandinavian ...") and the
  // others by its name.
  const bool romance = forms || current_language == LANGUAGE_FRENCH;
  // The meaning of -1 turns round between the two groups. For region 11, code -1 gives
  // "Scandinavian" in French and "Scandinavia" in English, while any other code gives
  // "Scandinavia" in French and "Scandinavian" in English.
  const bool adjective = romance ? code == -1 : code != -1;
  // The name and the adjective of region 3 are the same English word, so the table could not tell
  // them apart. Outside the Romance languages the two templates differ in the note after the word,
  // and each takes one argument for its %s. The row in kRegionEnglish is still needed to keep the
  // later regions in place.
  if (region == 3) {
    if (romance)
      format_text(text, static_cast<std::size_t>(cap), "Caribbean");
    else if (adjective)
      format_text(text, static_cast<std::size_t>(cap), "Caribbean<%s COMMENT Regionality as in European>", "");
    else
      format_text(text, static_cast<std::size_t>(cap), "Caribbean<%s COMMENT Region as in Europe>", "");
    return 1;
  }
  // The table word is itself the template and no argument goes with it, so an entry must not
  // contain a format mark such as %s.
  format_text(text, static_cast<std::size_t>(cap), kRegionEnglish[region - 1][adjective ? 1 : 0]);
  return 1;
}

// Gives a class number in Portuguese only; other languages get 0 for each region. The cases follow
// the region numbers of kRegions, so a change of order there has to be carried over here.
int8_t region_name_class(int region) {
  if (current_language != LANGUAGE_PORTUGUESE) return 0;
  switch (region) {
    case 1: return 4;
    case 3: return 3;
    // Regions 7 and 14 share their 0 with the result for all other languages, so 0 does not show
    // that the language is not Portuguese.
    case 7: case 14: return 0;
    // Also catches numbers outside 1 to 14: region 20 gives 1 here in Portuguese, although
    // region_name refuses it.
    default: return 1;
  }
}

// Nationality, region and continent words.
#include "database/nationality_words.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "database/database.h"
#include "database/index_globals.h"
#include "database/reputation.h"
#include "text/format.h"
#include "text/language.h"

namespace {
using Forms = const char* [4];

// One row per well-known nation. Form order: Portuguese and Spanish m.sg, f.sg, m.pl,
// f.pl; Italian m.sg, m.pl, f.sg, f.pl. A language's entry is none (no word: the nation's
// own text), "=phrase" (the same in every form), "a/b/c/d" (the four forms), or the
// masculine singular alone, whose other forms follow from its ending (kEndings).
struct NationWords {
  const int32_t* nation;
  const char* portuguese;
  const char* italian;
  const char* spanish;
  const char* swedish;  // the Swedish form 1 word
};
const NationWords kNations[] = {
    {&AFGHANISTAN, "Afeg\xE3o/Afeg\xE3/Afeg\xE3os/Afeg\xE3s", "Afgano", "Afgano", nullptr},
    {&ALBANIA, "Alban\xEAs", "Albanese", "Alban\xE9s", "Albanier"},
    {&ALGERIA, "Argelino", "Algerino", "Argelino", "Algerier"},
    {&ANDORRA, "Andorrano", "=di Andorra", "Andorrano", nullptr},
    {&ANGOLA, "Angolano", "=dell'Angola", "Angole\xF1o", "Angolan"},
    {&ANTIGUA___BARBUDA, nullptr, "=di Antigua & Barbuda", "=De Antigua y Barbuda", nullptr},
    {&ARGENTINA, "Argentino", "Argentino", "Argentino", "Argentinare"},
    {&ARMENIA, "Arm\xE9nio", "Armeno", "Armenio", "Armenier"},
    {&ARUBA, nullptr, "=di Aruba", "Arube\xF1o", nullptr},
    {&AUSTRALIA, "Australiano", "Australiano", "Australiano", "Australier"},
    {&AUSTRIA, "Austr\xED" "aco", "Austriaco/Austriaci/Austriaca/Austriache", "Austriaco", "\xD6sterrikare"},
    {&AZERBAIJAN, "Azerbaijano", "Azero", "Azerbaiyano", "Azerbajdzjan"},
    {&THE_BAHAMAS, nullptr, "=delle Bahamas", "Bahame\xF1o", nullptr},
    {&BAHRAIN, nullptr, "=del Bahrein", "Bahrein\xED", nullptr},
    {&BANGLADESH, nullptr, "Bengalese", "Banglades\xED", nullptr},
    {&BARBADOS, nullptr, "=delle Barbados", "Barbadense", nullptr},
    {&BELARUS, "Bielorrusso", "Bielorusso", "Bielorruso", "Vitryss"},
    {&BELGIUM, "Belga", "Belga", "Belga", "Belgare"},
    {&BELIZE, nullptr, "=del Belize", "=de Belice", nullptr},
    {&BENIN, nullptr, "Beninese", "Benin\xE9s", nullptr},
    {&BERMUDA, nullptr, "=delle Bermuda", "Bermude\xF1o", nullptr},
    {&BOLIVIA, "Boliviano", "Boliviano", "Boliviano", nullptr},
    {&BOSNIA_HERZEGOVINA, "B\xF3snio", "Bosniaco/Bosniaci/Bosniaca/Bosniache", "Bosnio", "Bosnier"},
    {&BOTSWANA, "Botsuano", "=del Botswana", "Botsuano", "Botswanier"},
    {&BRAZIL, "Brasileiro", "Brasiliano", "Brasile\xF1o", "Brasilianare"},
    {&BRUNEI_DARUSSALAM, nullptr, "=del Brunei", "Bruneano", nullptr},
    {&BULGARIA, "B\xFAlgaro", "Bulgaro", "B\xFAlgaro", "Bulgar"},
    {&BURKINO_FASO, nullptr, "=del Burkina Faso", "Burkin\xE9s", nullptr},
    {&BURUNDI, nullptr, "=del Burundi", "Burund\xE9s", nullptr},
    {&COMMONWEALTH_OF_SOVIET_STATES, nullptr, "=della CSI", "=de la CEI", nullptr},
    {&CAMEROON, "Camaron\xEAs", "Camerunese", "Camerun\xE9s", "Kamerunier"},
    {&CANADA, "Canadiano", "Canadese", "Canadiense", "Kanadensare"},
    {&CAPE_VERDE_ISLANDS, "Cabo-Verdiano", "Capoverdiano", "Caboverdiano", "Kapverdier"},
    {&CAYMAN_ISLANDS, nullptr, "=delle Isole Cayman", "=de las Islas Caim\xE1n", nullptr},
    {&CENTRAL_AFRICAN_REPUBLIC, "Centro-Africano", "Centrafricano", "Centroafricano", nullptr},
    {&CHAD, nullptr, "Ciadiano", "Chadiano", nullptr},
    {&CHILE, "Chileno", "Cileno", "Chileno", "Chilenare"},
    {&CHINA, "Chin\xEAs", "Cinese", "Chino", "Kines"},
    {&COLOMBIA, "Colombiano", "Colombiano", "Colombiano", "Colombian"},
    {&THE_CONGO, "Congol\xEAs", "Congolese", "Congole\xF1o", "Kongoles"},
    {&COOK_ISLANDS, nullptr, "=delle Isole Cook", "=de las Islas Cook", nullptr},
    {&COSTA_RICA, "Costa-Riquenho", "Costaricano", "Costarricense", "Costarican"},
    {&CROATIA, "Croata", "Croato", "Croata", "Kroat"},
    {&CUBA, "Cubano", "Cubano", "Cubano", "Kuban"},
    {&CYPRUS, "Cipriota", "Cipriota", "Chipriota", nullptr},
    {&CZECH_REPUBLIC, "Checo", "Ceco", "Checo", "Tjeck"},
    {&CZECHOSLOVAKIA, "Checoslovaco", "Cecoslovacco", "Checoslovaco", nullptr},
    {&DENMARK, "Dinamarqu\xEAs", "Danese", "Dan\xE9s", "Dansk"},
    {&DJIBOUTI, nullptr, "Gibutiano", "Yibutiano", nullptr},
    {&DOMINICA, "Dominiquense", "=della Dominica", "Dominiqu\xE9s", "Dominikier"},
    {&DOMINICAN_REPUBLIC, "Dominicano", "Dominicano", "Dominicano", "Dominikan"},
    {&EAST_GERMANY, nullptr, "=Tedesco dell'Est", "Alem\xE1n Oriental/Alemana Oriental/Alemanes Orientales/Alemanas Orientales", nullptr},
    {&ECUADOR, "Equatoriano", "Ecuadoriano", "Ecuatoriano", "Ecuadorian"},
    {&EGYPT, "Eg\xEDpcio", "Egiziano", "Egipcio", "Egyptier"},
    {&REPUBLIC_OF_IRELAND, "Irland\xEAs", "Irlandese", "Irland\xE9s", "Irl\xE4ndare"},
    {&EL_SALVADOR, "Salvadorenho", "Salvadoregno", "Salvadore\xF1o", "Salvadorian"},
    {&ENGLAND, "Ingl\xEAs", "Inglese", "Ingl\xE9s", "Engelsman"},
    {&EQUATORIAL_GUINEA, "Equato-Guineense", "Equatoguineano", "Ecuatoguineano", nullptr},
    {&ESTONIA, "Est\xF3nio", "Estone", "Estonio", "Estl\xE4ndare"},
    {&ETHIOPIA, "Et\xEDope", "Etiope", "Et\xEDope", "Etiopier"},
    {&FAROE_ISLANDS, nullptr, "=delle Isole Faroe", "Fero\xE9s", nullptr},
    {&FIJI, nullptr, "Figiano", "Fiyiano", nullptr},
    {&FINLAND, "Finland\xEAs", "Finlandese", "Finland\xE9s", "Finl\xE4ndare"},
    {&FRANCE, "Franc\xEAs", "Francese", "Franc\xE9s", "Fransman"},
    {&FYR_OF_MACEDONIA, "Maced\xF3nio", "Macedone", "Macedonio", "Makedonier"},
    {&GABON, "Gabon\xEAs", "Gabonese", "Gabon\xE9s", "Gabones"},
    {&THE_GAMBIA, "Gambiano", "Gambiano", "Gambiano", "Gambier"},
    {&GEORGIA, "Georgiano", "Georgiano", "Georgiano", "Georgier"},
    {&GERMANY, "Alem\xE3o/Alem\xE3/Alem\xE3" "es/Alem\xE3s", "Tedesco/Tedeschi/Tedesco/Tedesche", "Alem\xE1n", "Tysk"},
    {&GHANA, "Gan\xEAs", "Ghanese", "Ghan\xE9s", "Ghanan"},
    {&GREECE, "Grego", "Greco/Greci/Greca/Greche", "Griego", "Grek"},
    {&GRENADA, nullptr, "=di Grenada", "Granadino", nullptr},
    {&GUATEMALA, "Guatemalteco", "Guatemalteco", "Guatemalteco", "Guatemalan"},
    {&GUINEA, "Guineense", "Guineano", "Guineano", "Guinier"},
    {&GUINEA_BISSAU, "Bissau-Guineense", "=della Guinea-Bissau", "Bisauguineano", nullptr},
    {&GUYANA, "Guian\xEAs", "Guyanese", "Guyan\xE9s", "Guyanier"},
    {&HAITI, "Haitiano", "Haitiano", "Haitiano", "Haitier"},
    {&HOLLAND, "Holand\xEAs", "Olandese", "Holand\xE9s", "Holl\xE4ndare"},
    {&HONDURAS, "Hondurenho", "Honduregno", "Hondure\xF1o", "Hondurier"},
    {&HONG_KONG, nullptr, "=di Hong Kong", "Hongkon\xE9s", nullptr},
    {&HUNGARY, "H\xFAngaro", "Ungherese", "H\xFAngaro", "Ungrare"},
    {&ICELAND, "Island\xEAs", "Islandese", "Island\xE9s", "Isl\xE4nning"},
    {&INDIA, "Indiano", "Indiano", "Indio", "Indier"},
    {&INDONESIA, "Indon\xE9sio", "Indonesiano", "Indonesio", "Indonesier"},
    {&IRAN, "Iraniano", "Iraniano", "Iran\xED", "Iranier"},
    {&IRAQ, "Iraquiano", "Iracheno", "Iraqu\xED", "Irakier"},
    {&ISRAEL, "Israelita", "Israeliano", "Israel\xED", "Israelier"},
    {&ITALY, "Italiano", "Italiano", "Italiano", "Italienare"},
    {&IVORY_COAST, "Marfinense", "Ivoriano", "Marfile\xF1o", nullptr},
    {&JAMAICA, "Jamaicano", "Giamaicano", "Jamaicano", nullptr},
    {&JAPAN, "Japon\xEAs", "Giapponese", "Japon\xE9s", "Japan"},
    {&JORDAN, "Jordano", "Giordano", "Jordano", "Jordanier"},
    {&KAMPUCHEA, "Cambojano", "Cambogiano", "Camboyano", "Kambodjan"},
    {&KAZAKHSTAN, "Cazaque", "Kazako", "Kazajo", nullptr},
    {&KENYA, "Queniano", "Keniota", "Keniano", "Kenyan"},
    {&KUWAIT, "Kuwaitiano", "Kuwaitiano", "Kuwait\xED", "Kuwaitier"},
    {&KYRGYZSTAN, "Quirguiz/Quirguiz/Quirguizes/Quirguizes", "Kirghiso", "Kirgu\xEDs/Kirguisa/Kirguises/Kirguisas", "Kirgiz"},
    {&LAOS, nullptr, "Laotiano", "Laosiano", nullptr},
    {&LATVIA, "Let\xE3o/Let\xE3/Let\xF5" "es/Let\xE3s", "Lettone", "Let\xF3n", "Lett"},
    {&LEBANON, "Liban\xEAs", "Libanese", "Liban\xE9s", "Libanes"},
    {&LESOTHO, nullptr, "=del Lesotho", "Lesotense", nullptr},
    {&LIBERIA, "Liberiano", "Liberiano", "Liberiano", nullptr},
    {&LIBYA, "L\xED" "bio", "Libico", "Libio", "Libyer"},
    {&LIECHTENSTEIN, nullptr, "=del Liechtenstein", "Liechtensteiniano", nullptr},
    {&LITHUANIA, "Lituano", "Lituano", "Lituano", "Litauer"},
    {&LUXEMBOURG, "Luxemburgu\xEAs", "Lussemburghese", "Luxemburgu\xE9s", "Luxemburgare"},
    {&MACAU, "Macaense", "=di Macao", "Macaense", nullptr},
    {&MADAGASCAR, "Malgaxe", "Malgascio/Malgasci/Malgascia/Malgasce", "Malgache", "Madagass"},
    {&MALAWI, nullptr, "Malawiano", "Malau\xED", nullptr},
    {&MALAYSIA, "Malaio", "Malese", "Malasio", "Malaysier"},
    {&MALDIVES, nullptr, "Maldiviano", "Maldivo", nullptr},
    {&MALI, "Maliano", "Maliano", "Maliense", "Malier"},
    {&MALTA, "Malt\xEAs", "Maltese", "Malt\xE9s", "Maltes"},
    {&MAURITANIA, "Mauritano", "Mauritano", "Mauritano", "Mauretanier"},
    {&MAURITIUS, "Mauriciano", "Mauriziano", "Mauriciano", "Mauritier"},
    {&MEXICO, "Mexicano", "Messicano", "Mexicano", nullptr},
    {&MOLDOVA, "Moldavo", "Moldavo", "Moldavo", "Moldavier"},
    {&MOROCCO, "Marroquino", "Marocchino", "Marroqu\xED", "Marockan"},
    {&MOZAMBIQUE, "Mo\xE7" "ambicano", "Mozambicano", "Mozambique\xF1o", "Mo\xE7" "ambikier"},
    {&MYANMAR, nullptr, "Birmano", "Birmano", nullptr},
    {&NORTHERN_IRELAND, "Norte-Irland\xEAs", "Nordirlandese", "Norirland\xE9s", "Nordirl\xE4ndare"},
    {&NAMIBIA, "Namibiano", "Namibiano", "Namibio", "Namibier"},
    {&NEPAL, "Nepal\xEAs", "Nepalese", "Nepal\xE9s", "Nepales"},
    {&NETHERLANDS_ANTILLES, nullptr, "=delle Antille Olandesi", "Antillano", nullptr},
    {&NEW_ZEALAND, "Neozeland\xEAs", "Neozelandese", "Neozeland\xE9s", "Nyzeel\xE4ndare"},
    {&NICARAGUA, "Nicaraguense", "Nicaraguense", "Nicarag\xFC" "ense", nullptr},
    {&NIGER, nullptr, "Nigerino", "Nigerino", nullptr},
    {&NIGERIA, "Nigeriano", "Nigeriano", "Nigeriano", "Nigerian"},
    {&NORTH_KOREA, "Norte-Coreano", "Nordcoreano", "Norcoreano", "Nordkorean"},
    {&NORWAY, "Noruegu\xEAs", "Norvegese", "Noruego", "Norrman"},
    {&OMAN, "Omanense", "Omanita", "Oman\xED", "Omanier"},
    {&PAKISTAN, "Paquistan\xEAs", "Pakistano", "Pakistan\xED", "Pakistanier"},
    {&PALESTINE, "Palestiniano", "Palestinese", "Palestino", "Palestinier"},
    {&PANAMA, "Panamenho", "Panamense", "Paname\xF1o", "Panaman"},
    {&PAPUA_NEW_GUINEA, "Papu\xE1sio", "Papuano", "Papuano", nullptr},
    {&PARAGUAY, "Paraguaio", "Paraguaiano", "Paraguayo", nullptr},
    {&PAYS_BASQUE, "Basco", "Basco", "Vasco", "Bask"},
    {&PERU, "Peruano", "Peruviano", "Peruano", "Peruan"},
    {&THE_PHILIPPINES, "Filipino", "Filippino", "Filipino", "Filippinier"},
    {&POLAND, "Polaco", "Polacco", "Polaco", "Polack"},
    {&PORTUGAL, "Portugu\xEAs", "Portoghese", "Portugu\xE9s", "Portugis"},
    {&PUERTO_RICO, "Porto-Riquenho", "Portoricano", "Puertorrique\xF1o", "Puertorican"},
    {&QATAR, nullptr, "Qatariota", "Catar\xED", nullptr},
    {&DEMOCRATIC_REPUBLIC_OF_CONGO, "Congol\xEAs", "Congolese", "Congole\xF1o", nullptr},
    {&ROMANIA, "Romeno", "Rumeno", "Rumano", "Rum\xE4n"},
    {&RUSSIA, "Russo", "Russo", "Ruso", "Ryss"},
    {&RWANDA, "Ruand\xEAs", "Ruandese", "Ruand\xE9s", "Rwandier"},
    {&SAN_MARINO, nullptr, "Sammarinese", "Sanmarinense", nullptr},
    {&SAO_TOME___PRINCIPE, "S\xE3o-Tomense", "=di S\xE3o Tom\xE9 e Pr\xEDncipe", "Santotomense", nullptr},
    {&SAUDI_ARABIA, "Saudita", "Saudita", "Saud\xED", "Saudier"},
    {&SCOTLAND, "Escoc\xEAs", "Scozzese", "Escoc\xE9s", "Skotte"},
    {&SENEGAL, "Senegal\xEAs", "Senegalese", "Senegal\xE9s", "Senegales"},
    {&SEYCHELLES, nullptr, "=delle Seychelles", "Seychellense", nullptr},
    {&SIERRA_LEONE, nullptr, "Sierraleonese", "Sierraleon\xE9s", nullptr},
    {&SINGAPORE, nullptr, "Singaporiano", "Singapurense", nullptr},
    {&SLOVAKIA, "Eslovaco", "Slovacco", "Eslovaco", "Slovak"},
    {&SLOVENIA, "Esloveno", "Sloveno", "Esloveno", "Slovenier"},
    {&SOLOMON_ISLANDS, nullptr, "=delle Isole Salomone", "Salomonense", nullptr},
    {&SOMALIA, "Somali/Somali/Somalis/Somalis", "Somalo", "Somal\xED", "Somalier"},
    {&SOUTH_AFRICA, "Sul-Africano", "Sudafricano", "Sudafricano", "Sydafrikan"},
    {&SOUTH_KOREA, "Sul-Coreano", "Sudcoreano", "Surcoreano", "Sydkorean"},
    {&SPAIN, "Espanhol/Espanhola/Espanh\xF3is/Espanholas", "Spagnolo", "Espa\xF1ol/Espa\xF1ola/Espa\xF1oles/Espa\xF1olas", "Spanjor"},
    {&SRI_LANKA, nullptr, "Singalese", "Ceilan\xE9s", nullptr},
    {&ST_KITTS___NEVIS, nullptr, "=di Saint Kitts e Nevis", "=de San Crist\xF3" "bal y Nieves", nullptr},
    {&SAINT_LUCIA, nullptr, "=di Saint Lucia", "Santalucense", nullptr},
    {&ST_VINCENT___THE_GRENADINES, nullptr, "=di Saint Vincent e Grenadine", "Sanvicentino", nullptr},
    {&SUDAN, "Sudan\xEAs", "Sudanese", "Sudan\xE9s", nullptr},
    {&SURINAM, nullptr, "Surinamese", "Surinam\xE9s", nullptr},
    {&SWAZILAND, nullptr, "=Swazi", "Suazi/Suazi/Suazis/Suazis", nullptr},
    {&SWEDEN, "Sueco", "Svedese", "Sueco", "Svensk"},
    {&SWITZERLAND, "Su\xED\xE7o", "Svizzero", "Suizo", "Schweizare"},
    {&SYRIA, "S\xEDrio", "Siriano", "Sirio", "Syrier"},
    {&TAHITI, "Taitiano", "Tahitiano", "Tahitiano", "Tahitier"},
    {&TAIWAN, "Taiwan\xEAs", "Taiwanese", "Taiwan\xE9s", "Taiwanes"},
    {&TAJIKISTAN, "Tajique", "Tagiko", "Tayiko", "Tadzjik"},
    {&TANZANIA, "Tanzaniano", "Tanzaniano", "Tanzano", "Tanzanier"},
    {&THAILAND, "Tailand\xEAs", "Thailandese", "Tailand\xE9s", "Thail\xE4ndare"},
    {&TIMOR, "Timorense", "Timorese", "Timorense", nullptr},
    {&TOGO, "Togol\xEAs", "Togolese", "Togol\xE9s", "Togoles"},
    {&TONGA, nullptr, "Tongano", "Tongano", nullptr},
    {&TRINIDAD___TOBAGO, nullptr, "=di Trinidad e Tobago", "Trinitense", nullptr},
    {&TUNISIA, "Tunisino", "Tunisino", "Tunecino", "Tunisier"},
    {&TURKEY, "Turco", "Turco", "Turco", "Turk"},
    {&TURKMENISTAN, "Turquemeno", "Turkmeno", "Turcomano", "Turkmen"},
    {&UNITED_ARAB_EMIRATES, "Emiratense", "=degli Emirati Arabi Uniti", "Emirat\xED", nullptr},
    {&SOVIET_UNION, "Sovi\xE9tico", "Sovietico", "Sovi\xE9tico", nullptr},
    {&UGANDA, "Ugand\xEAs", "Ugandese", "Ugand\xE9s", "Ugandier"},
    {&UKRAINE, "Ucraniano", "Ucraino", "Ucraniano", "Ukrainare"},
    {&URUGUAY, "Uruguaio", "Uruguaiano", "Uruguayo", nullptr},
    {&UNITED_STATES, "Americano", "Americano", "Estadounidense", "Amerikan"},
    {&UZBEKISTAN, "Uzbeque", "Uzbeko", "Uzbeko", "Uzbek"},
    {&VANUATU, nullptr, "=di Vanuatu", "Vanuatuense", nullptr},
    {&VENEZUELA, "Venezuelano", "Venezuelano", "Venezolano", nullptr},
    {&VIETNAM, "Vietnamita", "Vietnamita", "Vietnamita", "Vietnames"},
    {&WEST_GERMANY, nullptr, "=Tedesco dell'Ovest", "Alem\xE1n Occidental/Alemana Occidental/Alemanes Occidentales/Alemanas Occidentales", nullptr},
    {&WALES, "Gal\xEAs", "Gallese", "Gal\xE9s", "Walesare"},
    {&WESTERN_SAMOA, "Samoano", "Samoano", "Samoano", "Samoan"},
    {&YEMEN, nullptr, "Yemenita", "Yemen\xED", nullptr},
    {&YUGOSLAVIA, "Jugoslavo", "Jugoslavo", "Yugoslavo", "Jugoslav"},
    {&ZAIRE, "Zairense", "Zairese", "Zaire\xF1o", nullptr},
    {&ZAMBIA, "Zambiano", "Zambiano", "Zambiano", "Zambier"},
    {&ZIMBABWE, nullptr, "Zimbabwese", "Zimbabuense", nullptr},
    {&AMERICAN_SAMOA, nullptr, nullptr, nullptr, nullptr},
    {&NEW_CALEDONIA, nullptr, nullptr, nullptr, nullptr},
};

// Endings of the masculine singular and the forms they make, in list order; the first
// ending that fits wins.
struct Ending {
  const char* suffix;
  Forms forms;
};
const Ending kPortugueseEndings[] = {
    {"\xEAs", {"\xEAs", "esa", "eses", "esas"}},
    {"o", {"o", "a", "os", "as"}},
    {"e", {"e", "e", "es", "es"}},
    {"a", {"a", "a", "as", "as"}},
};
const Ending kItalianEndings[] = {
    {"ico", {"ico", "ici", "ica", "iche"}},
    {"co", {"co", "chi", "ca", "che"}},
    {"go", {"go", "ghi", "ga", "ghe"}},
    {"o", {"o", "i", "a", "e"}},
    {"e", {"e", "i", "e", "i"}},
    {"ga", {"ga", "gi", "ga", "ghe"}},
    {"a", {"a", "i", "a", "e"}},
};
const Ending kSpanishEndings[] = {
    {"\xE9s", {"\xE9s", "esa", "eses", "esas"}},
    {"\xE1n", {"\xE1n", "ana", "anes", "anas"}},
    {"\xF3n", {"\xF3n", "ona", "ones", "onas"}},
    {"\xED", {"\xED", "\xED", "\xED" "es", "\xED" "es"}},
    {"o", {"o", "a", "os", "as"}},
    {"e", {"e", "e", "es", "es"}},
    {"a", {"a", "a", "as", "as"}},
};

struct ContinentWords {
  const int32_t* continent;
  Forms portuguese;
  Forms italian;
  Forms spanish;
};
// The last row (South America) also serves any other continent.
const ContinentWords kContinents[] = {
    {&AFRICA, {"Africano", "Africana", "Africanos", "Africanas"}, {"Africano", "Africani", "Africana", "Africane"}, {"Africano", "Africana", "Africanos", "Africanas"}},
    {&ASIA, {"Asi\xE1tico", "Asi\xE1tica", "Asi\xE1ticos", "Asi\xE1ticas"}, {"Asiatico", "Asiatici", "Asiatica", "Asiatiche"}, {"Asi\xE1tico", "Asi\xE1tica", "Asi\xE1ticos", "Asi\xE1ticas"}},
    {&EUROPE, {"Europeu", "Europeia", "Europeus", "Europeias"}, {"Europeo", "Europei", "Europea", "Europee"}, {"Europeo", "Europea", "Europeos", "Europeas"}},
    {&NORTH_AMERICA, {"Norte Americano", "Norte Americana", "Norte Americanos", "Norte Americanas"}, {"Nord Americano", "Nord Americani", "Nord Americana", "Nord Americane"}, {"Norteamericano", "Norteamericana", "Norteamericanos", "Norteamericanas"}},
    {&OCEANIA, {"Oce\xE2nico", "Oce\xE2nica", "Oce\xE2nicos", "Oce\xE2nicas"}, {"Oceanico", "Oceanici", "Oceanica", "Oceaniche"}, {"Oce\xE1nico", "Oce\xE1nica", "Oce\xE1nicos", "Oce\xE1nicas"}},
    {&SOUTH_AMERICA, {"Sul Americano", "Sul Americana", "Sul Americanos", "Sul Americanas"}, {"Sud Americano", "Sud Americani", "Sud Americana", "Sud Americane"}, {"Sudamericano", "Sudamericana", "Sudamericanos", "Sudamericanas"}},
};

struct RegionWords {
  Forms portuguese;
  Forms italian;
  Forms spanish;
};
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

void copy_out(char* text, int size, const char* word, int width) {
  const int n = static_cast<int>(strnlen(word, static_cast<std::size_t>(width)));
  const int k = n < size - 1 ? n : size - 1;
  std::memcpy(text, word, static_cast<std::size_t>(k));
  text[k] = 0;
}

int own_text(const NATION* nation, char* text, int size) {
  copy_out(text, size, nation->nationality, sizeof nation->nationality);
  return 1;
}

const NationWords* nation_row(const NATION* nation) {
  for (const NationWords& row : kNations)
    if (*row.nation >= 0 && *row.nation == nation->id) return &row;
  return nullptr;
}

// Index into a four-form list for the current language's form, or -1 outside its range.
int list_index(int form) {
  switch (current_language) {
    case LANGUAGE_SPANISH: return form == 0 ? 0 : form >= 1 && form <= 4 ? form - 1 : -1;
    case LANGUAGE_PORTUGUESE:
    case LANGUAGE_ITALIAN: return form >= 0 && form <= 3 ? form : -1;
    default: return -1;
  }
}

// Writes form i (0..3, list order) of a nation's entry; false for no entry or an ending
// that makes no forms.
bool entry_form(const char* entry, int i, char* text, int cap) {
  if (!entry || !entry[0] || i < 0 || i > 3) return false;
  if (entry[0] == '=') {
    copy_out(text, cap, entry + 1, cap);
    return true;
  }
  if (std::strchr(entry, '/')) {
    const char* p = entry;
    for (int k = 0; k < i && p; ++k) p = std::strchr(p, '/'), p = p ? p + 1 : nullptr;
    if (!p) return false;
    const char* end = std::strchr(p, '/');
    copy_out(text, cap, p, end ? static_cast<int>(end - p) : cap);
    return true;
  }
  const Ending* endings = kPortugueseEndings;
  std::size_t count = std::size(kPortugueseEndings);
  if (current_language == LANGUAGE_ITALIAN) endings = kItalianEndings, count = std::size(kItalianEndings);
  if (current_language == LANGUAGE_SPANISH) endings = kSpanishEndings, count = std::size(kSpanishEndings);
  const std::size_t n = std::strlen(entry);
  for (std::size_t e = 0; e < count; ++e) {
    const std::size_t k = std::strlen(endings[e].suffix);
    if (k > n || std::strcmp(entry + n - k, endings[e].suffix) != 0) continue;
    char word[NATIONALITY_WORD_MIN * 2];
    std::snprintf(word, sizeof word, "%.*s%s", static_cast<int>(n - k), entry, endings[e].forms[i]);
    copy_out(text, cap, word, cap);
    return true;
  }
  return false;
}

const char* language_entry(const NationWords& row) {
  switch (current_language) {
    case LANGUAGE_PORTUGUESE: return row.portuguese;
    case LANGUAGE_ITALIAN: return row.italian;
    case LANGUAGE_SPANISH: return row.spanish;
    default: return nullptr;
  }
}

const Forms* language_list(const Forms& pt, const Forms& it, const Forms& es) {
  switch (current_language) {
    case LANGUAGE_PORTUGUESE: return &pt;
    case LANGUAGE_ITALIAN: return &it;
    case LANGUAGE_SPANISH: return &es;
    default: return nullptr;
  }
}
}  // namespace

int nationality_word(const NATION* nation, char* text, int size, int code) {
  const int16_t cap = static_cast<int16_t>(size);
  if (text && cap > 0) text[0] = 0;
  if (!nation || !text || cap < NATIONALITY_WORD_MIN) return 0;
  if (code == 0) return own_text(nation, text, cap);
  const int form = grammar_form_index(code, current_language);
  const NationWords* row = nation_row(nation);
  switch (current_language) {
    case LANGUAGE_PORTUGUESE:
    case LANGUAGE_ITALIAN:
    case LANGUAGE_SPANISH: {
      if (row && entry_form(language_entry(*row), list_index(form), text, cap)) return 1;
      own_text(nation, text, cap);
      // Portuguese keeps the own text by design; an Italian or Spanish nation without its
      // word is reported, so that a caller can word its sentence otherwise.
      return current_language == LANGUAGE_PORTUGUESE ? 1 : 0;
    }
    case LANGUAGE_SWEDISH:
      if (form == 1 && row && row->swedish) {
        copy_out(text, cap, row->swedish, cap);
        return 1;
      }
      return own_text(nation, text, cap);
    default: return own_text(nation, text, cap);
  }
}

int continent_adjective(const CONTINENT* continent, char* text, int size, int code) {
  const int16_t cap = static_cast<int16_t>(size);
  if (text && cap > 0) text[0] = 0;
  if (!continent || !text || cap < NATIONALITY_WORD_MIN) return 0;
  const bool forms = current_language == LANGUAGE_PORTUGUESE || current_language == LANGUAGE_ITALIAN ||
                     current_language == LANGUAGE_SPANISH;
  if (code == 0 || !forms) {
    copy_out(text, cap, continent->adjective, sizeof continent->adjective);
    return 1;
  }
  const ContinentWords* row = &kContinents[5];
  for (int i = 0; i < 5; ++i)
    if (*kContinents[i].continent >= 0 && *kContinents[i].continent == continent->id) row = &kContinents[i];
  int i = list_index(grammar_form_index(code, current_language));
  if (i < 0) i = 3;
  copy_out(text, cap, (*language_list(row->portuguese, row->italian, row->spanish))[i], cap);
  return 1;
}

int region_name(int region, char* text, int size, int code) {
  const int16_t cap = static_cast<int16_t>(size);
  if (text && cap > 0) text[0] = 0;
  if (region < 1 || region > 14 || !text || cap < REGION_NAME_MIN) return 0;
  const RegionWords& row = kRegions[region - 1];
  const bool forms = current_language == LANGUAGE_PORTUGUESE || current_language == LANGUAGE_ITALIAN ||
                     current_language == LANGUAGE_SPANISH;
  if (code != -1 && forms) {
    int i = list_index(grammar_form_index(code, current_language));
    if (i < 0) i = 0;
    copy_out(text, cap, (*language_list(row.portuguese, row.italian, row.spanish))[i], cap);
    return 1;
  }
  // The Romance languages word a region by its adjective ("the Scandinavian ...") and the
  // others by its name.
  const bool romance = forms || current_language == LANGUAGE_FRENCH;
  const bool adjective = romance ? code == -1 : code != -1;
  if (region == 3) {
    if (romance)
      format_text(text, static_cast<std::size_t>(cap), "Caribbean");
    else if (adjective)
      format_text(text, static_cast<std::size_t>(cap), "Caribbean<%s COMMENT Regionality as in European>", "");
    else
      format_text(text, static_cast<std::size_t>(cap), "Caribbean<%s COMMENT Region as in Europe>", "");
    return 1;
  }
  format_text(text, static_cast<std::size_t>(cap), kRegionEnglish[region - 1][adjective ? 1 : 0]);
  return 1;
}

int8_t region_name_class(int region) {
  if (current_language != LANGUAGE_PORTUGUESE) return 0;
  switch (region) {
    case 1: return 4;
    case 3: return 3;
    case 7: case 14: return 0;
    default: return 1;
  }
}

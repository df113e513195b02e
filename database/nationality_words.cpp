// Nationality, region and continent words.
#include "database/nationality_words.h"

#include <cstring>

#include "database/database.h"
#include "database/index_globals.h"
#include "database/reputation.h"
#include "text/format.h"
#include "text/language.h"

namespace {
using Forms = const char* [4];

// Form order: Portuguese and Spanish m.sg, f.sg, m.pl, f.pl; Italian m.sg, m.pl, f.sg, f.pl.
// An empty list means the nation has no row in that language.
struct NationWords {
  const int32_t* nation;
  Forms portuguese;
  Forms italian;
  Forms spanish;
  const char* swedish;  // the Swedish form 1 word, or none
};
const NationWords kNations[] = {
    {&ENGLAND, {"Ingl\xEAs", "Inglesa", "Ingleses", "Inglesas"}, {"Inglese", "Inglesi", "Inglese", "Inglesi"}, {"Ingl\xE9s", "Inglesa", "Ingleses", "Inglesas"}, "Engelsman"},
    {&GERMANY, {"Alem\xE3o", "Alem\xE3", "Alem\xE3" "es", "Alem\xE3s"}, {"Tedesco", "Tedeschi", "Tedesco", "Tedesche"}, {"Alem\xE1n", "Alemana", "Alemanes", "Alemanas"}, "Tysk"},
    {&BRAZIL, {"Brasileiro", "Brasileira", "Brasileiros", "Brasileiras"}, {"Brasiliano", "Brasiliani", "Brasiliana", "Brasiliane"}, {"Brasile\xF1o", "Brasile\xF1" "a", "Brasile\xF1os", "Brasile\xF1" "as"}, "Brasilianare"},
    {&SWEDEN, {"Sueco", "Sueca", "Suecos", "Suecas"}, {"Svedese", "Svedesi", "Svedese", "Svedesi"}, {"Sueco", "Sueca", "Suecos", "Suecas"}, "Svensk"},
    {&ETHIOPIA, {"Et\xEDope", "Et\xEDope", "Et\xEDopes", "Et\xEDopes"}, {"Etiope", "Etiopi", "Etiope", "Etiopi"}, {"Et\xEDope", "Et\xEDope", "Et\xEDopes", "Et\xEDopes"}, "Etiopier"},
    {&ANDORRA, {"Andorrano", "Andorrana", "Andorranos", "Andorranas"}, {"di Andorra", "di Andorra", "di Andorra", "di Andorra"}, {"Andorrano", "Andorrana", "Andorranos", "Andorranas"}, nullptr},
    {&ANTIGUA___BARBUDA, {}, {"di Antigua & Barbuda", "di Antigua & Barbuda", "di Antigua & Barbuda", "di Antigua & Barbuda"}, {"De Antigua y Barbuda", "De Antigua y Barbuda", "De Antigua y Barbuda", "De Antigua y Barbuda"}, nullptr},
    {&EAST_GERMANY, {}, {"Tedesco dell'Est", "Tedesco dell'Est", "Tedesco dell'Est", "Tedesco dell'Est"}, {"Alem\xE1n Oriental", "Alemana Oriental", "Alemanes Orientales", "Alemanas Orientales"}, nullptr},
    {&FRANCE, {"Franc\xEAs", "Francesa", "Franceses", "Francesas"}, {"Francese", "Francesi", "Francese", "Francesi"}, {"Franc\xE9s", "Francesa", "Franceses", "Francesas"}, "Fransman"},
    {&ITALY, {"Italiano", "Italiana", "Italianos", "Italianas"}, {"Italiano", "Italiani", "Italiana", "Italiane"}, {"Italiano", "Italiana", "Italianos", "Italianas"}, "Italienare"},
    {&SPAIN, {"Espanhol", "Espanhola", "Espanh\xF3is", "Espanholas"}, {"Spagnolo", "Spagnoli", "Spagnola", "Spagnole"}, {"Espa\xF1ol", "Espa\xF1ola", "Espa\xF1oles", "Espa\xF1olas"}, "Spanjor"},
    {&PORTUGAL, {"Portugu\xEAs", "Portuguesa", "Portugueses", "Portuguesas"}, {"Portoghese", "Portoghesi", "Portoghese", "Portoghesi"}, {"Portugu\xE9s", "Portuguesa", "Portugueses", "Portuguesas"}, "Portugis"},
    {&HOLLAND, {"Holand\xEAs", "Holandesa", "Holandeses", "Holandesas"}, {"Olandese", "Olandesi", "Olandese", "Olandesi"}, {"Holand\xE9s", "Holandesa", "Holandeses", "Holandesas"}, "Holl\xE4ndare"},
    {&ARGENTINA, {"Argentino", "Argentina", "Argentinos", "Argentinas"}, {"Argentino", "Argentini", "Argentina", "Argentine"}, {"Argentino", "Argentina", "Argentinos", "Argentinas"}, "Argentinare"},
    {&SCOTLAND, {"Escoc\xEAs", "Escocesa", "Escoceses", "Escocesas"}, {"Scozzese", "Scozzesi", "Scozzese", "Scozzesi"}, {"Escoc\xE9s", "Escocesa", "Escoceses", "Escocesas"}, "Skotte"},
    {&WALES, {"Gal\xEAs", "Galesa", "Galeses", "Galesas"}, {"Gallese", "Gallesi", "Gallese", "Gallesi"}, {"Gal\xE9s", "Galesa", "Galeses", "Galesas"}, "Walesare"},
    {&REPUBLIC_OF_IRELAND, {"Irland\xEAs", "Irlandesa", "Irlandeses", "Irlandesas"}, {"Irlandese", "Irlandesi", "Irlandese", "Irlandesi"}, {"Irland\xE9s", "Irlandesa", "Irlandeses", "Irlandesas"}, "Irl\xE4ndare"},
    {&NORTHERN_IRELAND, {"Norte-Irland\xEAs", "Norte-Irlandesa", "Norte-Irlandeses", "Norte-Irlandesas"}, {"Nordirlandese", "Nordirlandesi", "Nordirlandese", "Nordirlandesi"}, {"Norirland\xE9s", "Norirlandesa", "Norirlandeses", "Norirlandesas"}, "Nordirl\xE4ndare"},
    {&DENMARK, {"Dinamarqu\xEAs", "Dinamarquesa", "Dinamarqueses", "Dinamarquesas"}, {"Danese", "Danesi", "Danese", "Danesi"}, {"Dan\xE9s", "Danesa", "Daneses", "Danesas"}, "Dansk"},
    {&NORWAY, {"Noruegu\xEAs", "Norueguesa", "Noruegueses", "Norueguesas"}, {"Norvegese", "Norvegesi", "Norvegese", "Norvegesi"}, {"Noruego", "Noruega", "Noruegos", "Noruegas"}, "Norrman"},
    {&BELGIUM, {"Belga", "Belga", "Belgas", "Belgas"}, {"Belga", "Belgi", "Belga", "Belghe"}, {"Belga", "Belga", "Belgas", "Belgas"}, "Belgare"},
    {&RUSSIA, {"Russo", "Russa", "Russos", "Russas"}, {"Russo", "Russi", "Russa", "Russe"}, {"Ruso", "Rusa", "Rusos", "Rusas"}, "Ryss"},
    {&UNITED_STATES, {"Americano", "Americana", "Americanos", "Americanas"}, {"Americano", "Americani", "Americana", "Americane"}, {"Estadounidense", "Estadounidense", "Estadounidenses", "Estadounidenses"}, "Amerikan"},
    {&JAPAN, {"Japon\xEAs", "Japonesa", "Japoneses", "Japonesas"}, {"Giapponese", "Giapponesi", "Giapponese", "Giapponesi"}, {"Japon\xE9s", "Japonesa", "Japoneses", "Japonesas"}, "Japan"},
    {&CHINA, {"Chin\xEAs", "Chinesa", "Chineses", "Chinesas"}, {"Cinese", "Cinesi", "Cinese", "Cinesi"}, {"Chino", "China", "Chinos", "Chinas"}, "Kines"},
    {&NIGERIA, {"Nigeriano", "Nigeriana", "Nigerianos", "Nigerianas"}, {"Nigeriano", "Nigeriani", "Nigeriana", "Nigeriane"}, {"Nigeriano", "Nigeriana", "Nigerianos", "Nigerianas"}, "Nigerian"},
    {&AUSTRALIA, {"Australiano", "Australiana", "Australianos", "Australianas"}, {"Australiano", "Australiani", "Australiana", "Australiane"}, {"Australiano", "Australiana", "Australianos", "Australianas"}, "Australier"},
    {&SWITZERLAND, {"Su\xED\xE7o", "Su\xED\xE7" "a", "Su\xED\xE7os", "Su\xED\xE7" "as"}, {"Svizzero", "Svizzeri", "Svizzera", "Svizzere"}, {"Suizo", "Suiza", "Suizos", "Suizas"}, "Schweizare"},
    {&AUSTRIA, {"Austr\xED" "aco", "Austr\xED" "aca", "Austr\xED" "acos", "Austr\xED" "acas"}, {"Austriaco", "Austriaci", "Austriaca", "Austriache"}, {"Austriaco", "Austriaca", "Austriacos", "Austriacas"}, "\xD6sterrikare"},
    {&GREECE, {"Grego", "Grega", "Gregos", "Gregas"}, {"Greco", "Greci", "Greca", "Greche"}, {"Griego", "Griega", "Griegos", "Griegas"}, "Grek"},
    {&POLAND, {"Polaco", "Polaca", "Polacos", "Polacas"}, {"Polacco", "Polacchi", "Polacca", "Polacche"}, {"Polaco", "Polaca", "Polacos", "Polacas"}, "Polack"},
    {&URUGUAY, {"Uruguaio", "Uruguaia", "Uruguaios", "Uruguaias"}, {"Uruguaiano", "Uruguaiani", "Uruguaiana", "Uruguaiane"}, {"Uruguayo", "Uruguaya", "Uruguayos", "Uruguayas"}, nullptr},
    {&MEXICO, {"Mexicano", "Mexicana", "Mexicanos", "Mexicanas"}, {"Messicano", "Messicani", "Messicana", "Messicane"}, {"Mexicano", "Mexicana", "Mexicanos", "Mexicanas"}, nullptr},
    {&FINLAND, {"Finland\xEAs", "Finlandesa", "Finlandeses", "Finlandesas"}, {"Finlandese", "Finlandesi", "Finlandese", "Finlandesi"}, {"Finland\xE9s", "Finlandesa", "Finlandeses", "Finlandesas"}, "Finl\xE4ndare"},
    {&ICELAND, {"Island\xEAs", "Islandesa", "Islandeses", "Islandesas"}, {"Islandese", "Islandesi", "Islandese", "Islandesi"}, {"Island\xE9s", "Islandesa", "Islandeses", "Islandesas"}, "Isl\xE4nning"},
    {&TURKEY, {"Turco", "Turca", "Turcos", "Turcas"}, {"Turco", "Turchi", "Turca", "Turche"}, {"Turco", "Turca", "Turcos", "Turcas"}, "Turk"},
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
      const Forms* list = row ? language_list(row->portuguese, row->italian, row->spanish) : nullptr;
      const int i = list_index(form);
      if (list && (*list)[0] && i >= 0) {
        copy_out(text, cap, (*list)[i], cap);
        return 1;
      }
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

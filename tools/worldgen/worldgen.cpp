// The world generator. Every nation, competition, award and listed club comes from the
// recipe; everything else is invented from a seeded generator of our own, so the same
// recipe and seed give byte-identical files.
#include "tools/worldgen/worldgen.h"
#include "tools/worldgen/kits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>
#include <vector>

#include "database/database.h"
#include "database/clubs_jobs.h"
#include "database/db_files.h"
#include "database/db_names.h"
#include "database/index_globals.h"
#include "screens/staff_screens.h"
#include "tools/weathergen/climate_table.h"

namespace {

using Fields = std::map<std::string, std::string>;
struct Line {
  std::string word;
  Fields fields;
  std::string rest;
};

struct Recipe {
  unsigned seed = 1;
  std::vector<Fields> continents, colours, groups, nations, comps, awards, clubs;
  Fields people, history;
  // Results of named competitions: seasons, the key list and the clubs they are drawn from.
  std::vector<Fields> cup_history;
  // The keys profile: one record per well-known key that the recipe does not list.
  bool keys = false;
  Fields key_defaults;
  std::vector<Fields> key_continents, key_prefixes, key_nation_comps, key_clubs;
  // Values laid over named nations (listed or added by the keys profile), and the grounds
  // of a nation's clubs.
  std::vector<Fields> nation_info, grounds;
  // Values laid over named competitions and clubs (listed or added by the keys profile).
  std::vector<Fields> comp_info, club_info;
  // A nation's pyramid: its divisions from the top (each with its clubs, grounds and last
  // season's movements), the syllables of its invented towns, and last season's finals of
  // its cups.
  std::vector<Fields> divisions, town_names, finals;
  // Nations of a continent (or one named nation) made up to a number of clubs, each club with
  // a last-season division and place; and the "euro.cfg" to write (nations and their clubs).
  std::vector<Fields> season_clubs;
  Fields euro_config;
  // A nation's backroom: its clubs' chairmen, directors, assistants, coaches and scouts in
  // its top divisions, and the staff out of work.
  std::vector<Fields> backrooms;
  // A nation's players with a second nationality and those playing abroad.
  std::vector<Fields> nationalities;
  // The one student of the world (his nation, division, age and least potential), and the
  // players of a nation known by a common name.
  Fields student, known_as;
  // Players from nations outside the EU at the clubs of a nation's top divisions.
  std::vector<Fields> foreigners;
  // A national-team competition's results as they were, and the grounds a tournament's
  // host holds beside its national stadium.
  std::vector<Fields> nation_results, venues;
};

bool parse_line(const std::string& text, Line& out) {
  std::size_t i = 0;
  auto skip = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
  };
  skip();
  while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') out.word += text[i++];
  skip();
  out.rest = text.substr(i);
  while (i < text.size()) {
    std::string key, value;
    while (i < text.size() && text[i] != '=' && text[i] != ' ') key += text[i++];
    if (i >= text.size() || text[i] != '=') return key.empty() || out.fields.empty();
    ++i;
    if (i < text.size() && text[i] == '"') {
      ++i;
      while (i < text.size() && text[i] != '"') value += text[i++];
      if (i >= text.size()) return false;
      ++i;
    } else {
      while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') value += text[i++];
    }
    out.fields[key] = value;
    skip();
  }
  return true;
}

// splitmix64: small, fast and the same on every machine.
struct Random {
  uint64_t state;
  uint32_t next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
  }
  int range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint32_t>(hi - lo + 1)); }
};

std::vector<std::string> split(const std::string& s, char by) {
  std::vector<std::string> out;
  std::stringstream in(s);
  std::string part;
  while (std::getline(in, part, by))
    if (!part.empty()) out.push_back(part);
  return out;
}

std::string get(const Fields& f, const char* key, const char* fallback = "") {
  auto it = f.find(key);
  return it == f.end() ? fallback : it->second;
}
int get_int(const Fields& f, const char* key, int fallback) {
  auto it = f.find(key);
  return it == f.end() ? fallback : std::stoi(it->second);
}

std::string invent(Random& rng, const std::vector<std::string>& syllables, int parts) {
  std::string s;
  for (int i = 0; i < parts && !syllables.empty(); ++i) s += syllables[rng.next() % syllables.size()];
  if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
  return s;
}

bool same_letters(char a, char b) {
  auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return fold(a) == fold(b);
}

// Names compare as the game's index does, A to Z folded: a recipe's "Welsh Cup" is the
// key's "welsh cup".
bool same_name(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!same_letters(a[i], b[i])) return false;
  return true;
}

int find_by_name(const std::vector<Fields>& list, const std::string& name) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (same_name(get(list[i], "name"), name)) return static_cast<int>(i);
  return -1;
}

// A key's matching name that begins in a small letter is written for matching only: it is
// shown in small letters with each word capitalised (after a blank, a hyphen or a slash)
// but the short joining words, and "fa" as the FA. Names that begin in a capital stay.
std::string shown_name(const char* key_name) {
  std::string name = key_name;
  if (name.empty() || name[0] < 'a' || name[0] > 'z') return name;
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (i > 0 && name[i - 1] != ' ' && name[i - 1] != '-' && name[i - 1] != '/') continue;
    const std::size_t end = std::min(name.find_first_of(" -/", i), name.size());
    const std::string word = name.substr(i, end - i);
    if (i > 0 && (word == "of" || word == "the" || word == "and" || word == "in" || word == "for")) continue;
    if (word == "fa") name[i + 1] = 'A';
    if (name[i] >= 'a' && name[i] <= 'z') name[i] = static_cast<char>(name[i] - 'a' + 'A');
  }
  return name;
}

// A later record of a name already listed (an including recipe's) takes the earlier one's
// place; so does a later grounds line of the same nation or division.
void put_named(std::vector<Fields>& list, const Fields& f, const char* key = "name") {
  const std::string name = get(f, key);
  for (Fields& old : list)
    if (!name.empty() && get(old, key) == name) {
      old = f;
      return;
    }
  list.push_back(f);
}

// Division lines are one a nation and competition: the nations' lower pools share one.
void put_division(std::vector<Fields>& list, const Fields& f) {
  for (Fields& old : list)
    if (get(old, "comp") == get(f, "comp") && get(old, "nation") == get(f, "nation")) {
      old = f;
      return;
    }
  list.push_back(f);
}

bool read_recipe(const std::string& path, Recipe& r, std::string& error, int depth = 0) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot open recipe " + path;
    return false;
  }
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    if (text.empty() || text[0] == '#' || text.find_first_not_of(" \t\r") == std::string::npos) continue;
    Line line;
    if (!parse_line(text, line)) {
      error = path + ":" + std::to_string(number) + ": cannot read the line";
      return false;
    }
    if (line.word == "include") {
      // Another recipe, named from this one's folder, read in place.
      std::string name = line.rest;
      while (!name.empty() && (name.back() == ' ' || name.back() == '\t' || name.back() == '\r')) name.pop_back();
      if (depth >= 4 || name.empty()) {
        error = path + ":" + std::to_string(number) + ": bad include";
        return false;
      }
      if (!read_recipe((std::filesystem::path(path).parent_path() / name).string(), r, error, depth + 1)) return false;
    } else if (line.word == "seed") r.seed = static_cast<unsigned>(std::stoul(line.rest));
    else if (line.word == "continent") put_named(r.continents, line.fields);
    else if (line.word == "colour") put_named(r.colours, line.fields);
    else if (line.word == "namegroup") put_named(r.groups, line.fields, "id");
    else if (line.word == "nation") put_named(r.nations, line.fields);
    else if (line.word == "comp") put_named(r.comps, line.fields);
    else if (line.word == "award") put_named(r.awards, line.fields);
    else if (line.word == "club") put_named(r.clubs, line.fields);
    else if (line.word == "people" || line.word == "history") {
      // A later line lays its values over the earlier one's.
      for (const auto& [key, value] : line.fields) (line.word == "people" ? r.people : r.history)[key] = value;
    }
    else if (line.word == "cuphistory") r.cup_history.push_back(line.fields);
    else if (line.word == "keys") {
      r.keys = true;
      r.key_defaults = line.fields;
    } else if (line.word == "keycontinent") r.key_continents.push_back(line.fields);
    else if (line.word == "keyprefix") r.key_prefixes.push_back(line.fields);
    else if (line.word == "keynationcomps") r.key_nation_comps.push_back(line.fields);
    else if (line.word == "keyclubs") r.key_clubs.push_back(line.fields);
    else if (line.word == "nationinfo") r.nation_info.push_back(line.fields);
    else if (line.word == "compinfo") r.comp_info.push_back(line.fields);
    else if (line.word == "clubinfo") r.club_info.push_back(line.fields);
    else if (line.word == "grounds") put_named(r.grounds, line.fields, "nation");
    else if (line.word == "townnames") put_named(r.town_names, line.fields, "nation");
    else if (line.word == "division") put_division(r.divisions, line.fields);
    else if (line.word == "final") put_named(r.finals, line.fields, "comp");
    else if (line.word == "seasonclubs") r.season_clubs.push_back(line.fields);
    else if (line.word == "eurocfg") r.euro_config = line.fields;
    else if (line.word == "backroom") put_named(r.backrooms, line.fields, "nation");
    else if (line.word == "student") r.student = line.fields;
    else if (line.word == "knownas") r.known_as = line.fields;
    else if (line.word == "foreigners") r.foreigners.push_back(line.fields);
    else if (line.word == "nationality") put_named(r.nationalities, line.fields, "nation");
    else if (line.word == "nationresult") r.nation_results.push_back(line.fields);
    else if (line.word == "venues") put_named(r.venues, line.fields, "nation");
    else {
      error = path + ":" + std::to_string(number) + ": unknown record " + line.word;
      return false;
    }
  }
  return true;
}

// The keys profile. Keys are named by their identifiers; "A..B" names every key of the
// kind from A to B in the order of the key table.
bool expand_keys(IndexKind kind, const std::string& list, std::set<std::string>& out, std::string& error) {
  const auto keys = index_keys(kind);
  auto position = [&](const std::string& key) {
    for (std::size_t i = 0; i < keys.size(); ++i)
      if (key == keys[i].key) return static_cast<int>(i);
    return -1;
  };
  for (const std::string& item : split(list, ',')) {
    const std::size_t dots = item.find("..");
    const int from = position(item.substr(0, dots));
    const int to = dots == std::string::npos ? from : position(item.substr(dots + 2));
    if (from < 0 || to < from) {
      error = "no such key range " + item;
      return false;
    }
    for (int i = from; i <= to; ++i) out.insert(keys[static_cast<std::size_t>(i)].key);
  }
  return true;
}

const char* first_name_of_key(IndexKind kind, const std::string& key) {
  for (const IndexKey& k : index_keys(kind))
    if (key == k.key) return k.names[0];
  return nullptr;
}

// Whether the name is one of the key's names: a record listed under an alternative (a
// neutral name in place of a sponsor's) stands for the key as its first name does, unless
// the alternative is another key's first name.
bool is_name_of_key(const IndexKey& key, const std::string& name) {
  if (same_name(key.names[0], name)) return true;
  for (const char* n : key.names)
    if (n && same_name(n, name)) {
      for (const IndexKey& other : index_keys(key.kind))
        if (same_name(other.names[0], name)) return false;
      return true;
    }
  return false;
}
// Whether a record's name is the key's first name or, spelt alike, one of its alternatives.
bool is_record_of_key(IndexKind kind, const std::string& key, const std::string& name) {
  for (const IndexKey& k : index_keys(kind)) {
    if (key != k.key) continue;
    for (const char* n : k.names)
      if (n && name == n) return n == k.names[0] || is_name_of_key(k, name);
  }
  return false;
}

// ---- The nations' languages ----
// The language of a nation (NATION 119, which also groups the nations whose names sound
// alike) and the first and second languages of its people (120, 121). Codes 1..32 are the
// name groups; a nation of code 26 (no group) speaks a language of its own, numbered from 33.
struct NationLanguage {
  int8_t code;
  uint8_t first;
  uint8_t second;
};

const std::map<std::string, NationLanguage>& nation_languages() {
  static const std::map<std::string, NationLanguage> table = [] {
    std::map<std::string, NationLanguage> t;
    const struct {
      int code;
      const char* keys;
    } groups[] = {
        {1, "ALBANIA"},
        {2, "SAUDI_ARABIA EGYPT MOROCCO TUNISIA ALGERIA LIBYA IRAQ JORDAN KUWAIT LEBANON OMAN QATAR SYRIA "
            "UNITED_ARAB_EMIRATES YEMEN BAHRAIN PALESTINE SUDAN MAURITANIA"},
        {4, "CHINA HONG_KONG TAIWAN MACAU"},
        {5, "CROATIA BOSNIA_HERZEGOVINA SLOVENIA"},
        {6, "CZECH_REPUBLIC CZECHOSLOVAKIA"},
        {7, "HOLLAND SURINAM NETHERLANDS_ANTILLES ARUBA"},
        {8, "ENGLAND SCOTLAND WALES NORTHERN_IRELAND REPUBLIC_OF_IRELAND UNITED_STATES CANADA AUSTRALIA NEW_ZEALAND "
            "JAMAICA TRINIDAD___TOBAGO BARBADOS THE_BAHAMAS BERMUDA CAYMAN_ISLANDS GRENADA DOMINICA ST_KITTS___NEVIS "
            "SAINT_LUCIA ST_VINCENT___THE_GRENADINES ANTIGUA___BARBUDA BELIZE GUYANA SOUTH_AFRICA NIGERIA GHANA KENYA "
            "UGANDA TANZANIA ZAMBIA ZIMBABWE MALAWI BOTSWANA LESOTHO SWAZILAND NAMIBIA LIBERIA SIERRA_LEONE THE_GAMBIA "
            "MALTA FIJI PAPUA_NEW_GUINEA SOLOMON_ISLANDS VANUATU WESTERN_SAMOA AMERICAN_SAMOA TONGA COOK_ISLANDS "
            "INDIA PAKISTAN BANGLADESH SRI_LANKA NEPAL MALDIVES SEYCHELLES MAURITIUS SINGAPORE"},
        {9, "FINLAND"},
        {10, "FRANCE BELGIUM LUXEMBOURG IVORY_COAST SENEGAL CAMEROON MALI GUINEA BENIN TOGO BURKINO_FASO NIGER CHAD "
             "GABON THE_CONGO DEMOCRATIC_REPUBLIC_OF_CONGO ZAIRE CENTRAL_AFRICAN_REPUBLIC MADAGASCAR BURUNDI RWANDA "
             "DJIBOUTI HAITI TAHITI NEW_CALEDONIA"},
        {11, "GERMANY WEST_GERMANY EAST_GERMANY AUSTRIA SWITZERLAND LIECHTENSTEIN"},
        {12, "GREECE CYPRUS"},
        {13, "ISRAEL"},
        {14, "HUNGARY"},
        {15, "ITALY SAN_MARINO"},
        {16, "JAPAN"},
        {17, "SOUTH_KOREA NORTH_KOREA"},
        {18, "POLAND"},
        {19, "PORTUGAL BRAZIL ANGOLA MOZAMBIQUE CAPE_VERDE_ISLANDS GUINEA_BISSAU SAO_TOME___PRINCIPE TIMOR"},
        {20, "ROMANIA MOLDOVA"},
        {21, "RUSSIA SOVIET_UNION COMMONWEALTH_OF_SOVIET_STATES BELARUS UKRAINE KAZAKHSTAN KYRGYZSTAN TAJIKISTAN "
             "TURKMENISTAN UZBEKISTAN ARMENIA AZERBAIJAN GEORGIA ESTONIA LATVIA LITHUANIA"},
        {22, "NORWAY"},
        {23, "YUGOSLAVIA FYR_OF_MACEDONIA"},
        {24, "SPAIN ARGENTINA URUGUAY PARAGUAY CHILE BOLIVIA ECUADOR COLOMBIA VENEZUELA MEXICO COSTA_RICA PANAMA "
             "HONDURAS GUATEMALA EL_SALVADOR NICARAGUA CUBA DOMINICAN_REPUBLIC PUERTO_RICO EQUATORIAL_GUINEA PAYS_BASQUE"},
        {25, "TURKEY"},
        {27, "MALAYSIA INDONESIA BRUNEI_DARUSSALAM"},
        {28, "PERU"},
        {29, "SLOVAKIA"},
        {30, "SWEDEN"},
        {31, "ICELAND FAROE_ISLANDS"},
        {32, "DENMARK"},
        {26, "AFGHANISTAN BULGARIA ETHIOPIA IRAN THAILAND VIETNAM LAOS KAMPUCHEA MYANMAR THE_PHILIPPINES SOMALIA "
             "ERITREA MONGOLIA"},
    };
    int own = 34;  // 33 is Welsh
    for (const auto& g : groups) {
      std::istringstream keys(g.keys);
      for (std::string key; keys >> key;) {
        const char* name = first_name_of_key(IndexKind::nation, key);
        if (!name) continue;
        NationLanguage l{static_cast<int8_t>(g.code), static_cast<uint8_t>(g.code), 0};
        if (g.code == 26) l.first = static_cast<uint8_t>(own <= 64 ? own++ : 0);
        t[name] = l;
      }
    }
    const auto set = [&t](const char* key, int first, int second) {
      if (const char* name = first_name_of_key(IndexKind::nation, key)) {
        t[name].first = static_cast<uint8_t>(first);
        t[name].second = static_cast<uint8_t>(second);
      }
    };
    set("BELGIUM", 7, 10);
    set("SWITZERLAND", 11, 10);
    set("WALES", 8, 33);
    set("CANADA", 8, 10);
    set("LUXEMBOURG", 10, 11);
    return t;
  }();
  return table;
}

// The nation (English name) a competition or award belongs to by the first words of its
// name, or with continent set the continent (lines with continent=); the longest listed
// prefix wins. Empty for none.
std::string owner_by_prefix(const Recipe& r, const std::string& name, bool continent = false) {
  std::string best, owner;
  for (const Fields& f : r.key_prefixes) {
    const std::string words = get(f, "words");
    if (words.size() <= best.size() || name.size() <= words.size() || name[words.size()] != ' ') continue;
    bool same = true;
    for (std::size_t i = 0; i < words.size() && same; ++i) same = same_letters(words[i], name[i]);
    if (!same) continue;
    const char* nation = continent ? nullptr : first_name_of_key(IndexKind::nation, get(f, "nation"));
    const std::string english = continent ? get(f, "continent") : nation ? nation : "";
    if (english.empty()) continue;
    best = words;
    owner = english;
  }
  return owner;
}
std::string nation_by_prefix(const Recipe& r, const std::string& name) { return owner_by_prefix(r, name); }

bool add_key_records(Recipe& r, std::string& error) {
  auto listed = [](const std::vector<Fields>& list, const char* name) { return find_by_name(list, name) >= 0; };
  auto code_of = [](const char* key) {
    std::string code;
    for (const char* c = key; *c && code.size() < 3; ++c)
      if (*c != '_') code += *c;
    return code;
  };
  const std::string reputation = get(r.key_defaults, "default_reputation", "5");
  int n = 0;
  for (const IndexKey& key : index_keys(IndexKind::colour)) {
    ++n;
    if (listed(r.colours, key.names[0])) continue;
    int red = n * 37 % 256, green = n * 71 % 256, blue = n * 113 % 256;
    well_known_colour_rgb(key.names[0], &red, &green, &blue);
    r.colours.push_back({{"name", key.names[0]},
                         {"rgb", std::to_string(red) + "," + std::to_string(green) + "," + std::to_string(blue)}});
  }
  for (const IndexKey& key : index_keys(IndexKind::continent))
    if (!listed(r.continents, key.names[0]))
      r.continents.push_back({{"name", key.names[0]}, {"abbreviation", code_of(key.key)}, {"adjective", key.names[0]}});

  std::map<std::string, std::string> continent_of;
  for (const Fields& f : r.key_continents) {
    std::set<std::string> keys;
    if (!expand_keys(IndexKind::nation, get(f, "nations"), keys, error)) return false;
    for (const std::string& k : keys) continent_of[k] = get(f, "continent");
  }
  // Auto-setup files name nations by their codes, found as parts of a value beside the
  // region words: every code differs from the others and occurs in no region word.
  std::set<std::string> used_codes;
  for (const Fields& f : r.nations) used_codes.insert(get(f, "code"));
  auto nation_code = [&used_codes](const char* key) {
    std::vector<std::string> words;
    std::string word;
    for (const char* c = key;; ++c) {
      if (*c == '_' || !*c) {
        if (!word.empty()) words.push_back(word);
        word.clear();
        if (!*c) break;
      } else {
        word += *c;
      }
    }
    std::string letters;
    for (const std::string& w : words) letters += w;
    std::vector<std::string> candidates;
    if (words.size() > 1) {
      std::string initials;
      for (std::size_t i = 0; i + 1 < words.size() && initials.size() < 2; ++i) initials += words[i][0];
      candidates.push_back((initials + words.back()).substr(0, 3));
    }
    candidates.push_back(letters.substr(0, 3));
    for (std::size_t i = 1; i < letters.size(); ++i)
      for (std::size_t j = i + 1; j < letters.size(); ++j) candidates.push_back(std::string() + letters[0] + letters[i] + letters[j]);
    for (char a = 'A'; a <= 'Z'; ++a)
      for (char b = 'A'; b <= 'Z'; ++b) candidates.push_back(std::string() + letters[0] + a + b);
    for (const std::string& code : candidates) {
      if (code.size() != 3 || used_codes.count(code)) continue;
      bool in_region = false;
      for (const char* region : {"ALL", "EUROPE", "EASTERN_EUROPE", "SCANDINAVIA", "AMERICAS", "ASIA"})
        in_region = in_region || std::strstr(region, code.c_str()) != nullptr;
      if (in_region) continue;
      used_codes.insert(code);
      return code;
    }
    return std::string();
  };
  for (const IndexKey& key : index_keys(IndexKind::nation)) {
    if (listed(r.nations, key.names[0])) continue;
    auto it = continent_of.find(key.key);
    r.nations.push_back({{"name", key.names[0]},
                         {"code", nation_code(key.key)},
                         {"nationality", key.names[0]},
                         {"continent", it != continent_of.end() ? it->second : get(r.key_defaults, "default_continent")},
                         {"group", "1"},
                         {"clubs", "0"},
                         {"active", "0"},
                         {"reputation", reputation}});
  }

  std::set<std::string> nation_comps;
  for (const Fields& f : r.key_nation_comps)
    if (!expand_keys(IndexKind::competition, get(f, "keys"), nation_comps, error)) return false;
  for (const IndexKey& key : index_keys(IndexKind::competition)) {
    bool named = false;
    for (const Fields& c : r.comps) named = named || is_name_of_key(key, get(c, "name"));
    if (named) continue;
    r.comps.push_back({{"name", shown_name(key.names[0])},
                       {"code", code_of(key.key)},
                       {"nation", nation_by_prefix(r, key.names[0])},
                       {"continent", owner_by_prefix(r, key.names[0], true)},
                       {"kind", nation_comps.count(key.key) ? "nation" : "club"},
                       {"reputation", reputation}});
  }
  for (const IndexKey& key : index_keys(IndexKind::award))
    if (!listed(r.awards, key.names[0]))
      r.awards.push_back({{"name", shown_name(key.names[0])},
                          {"nation", nation_by_prefix(r, key.names[0])},
                          {"continent", owner_by_prefix(r, key.names[0], true)}});

  std::map<std::string, std::string> club_nation;
  for (const Fields& f : r.key_clubs) {
    std::set<std::string> keys;
    if (!expand_keys(IndexKind::club, get(f, "keys"), keys, error)) return false;
    const char* nation = first_name_of_key(IndexKind::nation, get(f, "nation"));
    if (!nation) {
      error = "no such nation key " + get(f, "nation");
      return false;
    }
    for (const std::string& k : keys) club_nation[k] = nation;
  }
  const std::string default_nation = get(r.key_defaults, "default_club_nation");
  for (const IndexKey& key : index_keys(IndexKind::club)) {
    if (listed(r.clubs, key.names[0])) continue;
    auto it = club_nation.find(key.key);
    r.clubs.push_back({{"name", key.names[0]}, {"nation", it != club_nation.end() ? it->second : default_nation}});
  }
  // Every link must name a record of the world.
  for (const auto* list : {&r.comps, &r.awards, &r.clubs})
    for (const Fields& f : *list) {
      const std::string nation = get(f, "nation");
      if (!nation.empty() && find_by_name(r.nations, nation) < 0) {
        error = "no nation " + nation + " for " + get(f, "name");
        return false;
      }
    }
  return true;
}

// The nationinfo, compinfo and clubinfo lines lay their values over the records they name.
bool lay_over(std::vector<Fields>& list, const std::vector<Fields>& infos, const char* key, std::string& error) {
  for (const Fields& info : infos) {
    const int n = find_by_name(list, get(info, key));
    if (n < 0) {
      error = std::string(key) + "info: no " + key + " " + get(info, key);
      return false;
    }
    for (const auto& [field, value] : info)
      if (field != key) list[static_cast<std::size_t>(n)][field] = value;
  }
  return true;
}

bool apply_nation_info(Recipe& r, std::string& error) {
  return lay_over(r.nations, r.nation_info, "nation", error) && lay_over(r.comps, r.comp_info, "comp", error) &&
         lay_over(r.clubs, r.club_info, "club", error);
}

// ---- Players as a real division has them ----
// A player's line on the pitch; his side is apart.
enum PitchLine : uint8_t { L_GK, L_D, L_DM, L_M, L_AM, L_F };
enum Side : uint8_t { S_CENTRE, S_RIGHT, S_LEFT };
struct Role {
  PitchLine line;
  Side side;
};

// A mean and a spread of about one: the sum of four uniform draws.
double spread_draw(Random& r) {
  double sum = 0;
  for (int k = 0; k < 4; ++k) sum += r.range(0, 1000) / 500.0 - 1.0;
  return sum * 0.866;
}

// The squad's mean ability by the depth of its division (0 the top, fractions between) and
// its place there (0 the best, 1 the last): a top division spans far more than a low one.
double squad_ability(double depth, double place) {
  static const double best[] = {162, 128, 110, 96, 84, 70}, last[] = {116, 102, 90, 80, 68, 50};
  depth = std::clamp(depth, 0.0, 5.0);
  const int d = std::min(4, static_cast<int>(depth));
  const double f = depth - d;
  const double top = best[d] + (best[d + 1] - best[d]) * f, bottom = last[d] + (last[d + 1] - last[d]) * f;
  return top - (top - bottom) * std::clamp(place, 0.0, 1.0);
}

// The 1..20 level of a player's attributes at an ability: with it the balance of ability and
// attributes that the new game's set-up works out stays near its middle (relative attributes
// neither lifted nor sunk much), over the whole range of abilities.
double attribute_level(int ability) { return 3.0 + 0.065 * ability; }
// The level of the bytes a game keeps relative to the ability, near the target the new game's
// attribute balance moves them to. Drawn at the plain level instead, they came out far above
// that target at a low ability and below it at a high one, so that the balance left a lower
// division's best bytes (a forward's finishing, a defender's marking) where they were and moved
// a top division's down: a fourth-tier forward finished better, against his ability, than a
// top one.
double relative_level(int ability) { return (ability - 24) / 10.0; }

// What each line adds to the level of each attribute byte (27..68) of PLAYER: GK, D, DM, M,
// AM, F. Bytes of no line's shape add nothing; feet, handling and reflexes of outfield
// players, injury proneness and versatility are drawn apart.
struct Shape {
  int offset;
  int8_t by_line[6];
};
constexpr Shape kShapes[] = {
    {27, {-3, -1, 0, 1, 2, 2}},    // acceleration
    {28, {0, 2, 2, 0, -1, 0}},     // aggression
    {29, {3, -1, 0, 1, 2, 1}},     // agility
    {30, {0, 1, 1, 0, 1, 1}},      // anticipation
    {31, {0, 0, 0, 1, 2, 1}},      // balance
    {32, {2, 2, 1, 0, -1, 1}},     // bravery
    {34, {-4, -1, 0, 2, 2, 0}},    // delivery
    {35, {-8, -1, 0, 3, 2, 0}},    // crossing
    {36, {0, 1, 1, 1, 1, 0}},      // decisions
    {38, {-8, -3, -1, 1, 4, 3}},   // dribbling
    {39, {-9, -5, -2, 0, 2, 5}},   // finishing
    {40, {-3, -3, -1, 1, 4, 2}},   // flair
    {41, {-4, -1, 0, 2, 2, 0}},    // set pieces
    {42, {6, 0, 0, 0, 0, 0}},      // handling
    {43, {-6, 4, 1, -1, -2, 2}},   // heading
    {46, {1, 3, 1, -1, -2, 1}},    // jumping
    {49, {-8, -3, 0, 1, 3, 2}},    // long shots
    {50, {-8, 5, 3, 0, -3, -5}},   // marking
    {51, {-8, -3, -1, 1, 3, 5}},   // off the ball
    {54, {-3, -1, -1, 1, 1, 2}},   // pace
    {55, {-5, -1, 2, 3, 3, 0}},    // passing
    {57, {5, 4, 3, 0, -2, -3}},    // positioning
    {58, {6, 0, 0, 0, 0, 0}},      // reflexes
    {60, {-3, 0, 1, 2, 0, 0}},     // stamina
    {61, {0, 3, 2, 0, -2, 1}},     // strength
    {62, {-8, 5, 4, 1, -3, -5}},   // tackling
    {63, {0, 1, 2, 1, 0, -1}},     // teamwork
    {64, {-5, -2, 0, 2, 4, 2}},    // technique
    {67, {-6, -3, 0, 2, 5, 1}},    // creativity
    {68, {-2, 1, 2, 2, 0, 0}},     // work rate
};
// The bytes a game keeps relative to the ability.
constexpr int kRelative[] = {30, 35, 36, 38, 39, 42, 43, 49, 50, 51, 53, 55, 56, 57, 58, 62, 65, 67};

int clamp20(double v) { return std::clamp(static_cast<int>(std::lround(v)), 1, 20); }

// The twelve position and side ratings of a role: 20 for his own line and side, the lines
// beside it in between but short of the 15 that would make them his too, the far ones low.
void rate_positions(PLAYER& p, Role role, Random& r) {
  // goalkeeper, sweeper, defender, defensive midfielder, midfielder, attacking midfielder, attacker
  static const int8_t kNear[6][7] = {
      {20, 1, 1, 1, 1, 1, 1},   {1, 10, 20, 10, 4, 1, 1},   {1, 4, 12, 20, 14, 5, 2},
      {1, 1, 5, 12, 20, 12, 5}, {1, 1, 1, 4, 14, 20, 12},   {1, 1, 1, 1, 5, 12, 20},
  };
  uint8_t* line = &p.goalkeeper;
  for (int k = 0; k < 7; ++k) {
    const int base = kNear[role.line][k];
    const int drawn = base + (base > 1 ? r.range(-3, 3) : r.range(0, 2));
    line[k] = static_cast<uint8_t>(base >= 20 ? 20 : std::clamp(drawn, 1, 14));
  }
  const bool keeper = role.line == L_GK;
  const bool wide = role.side != S_CENTRE;
  const bool wing = (role.line == L_D || role.line == L_M) && wide;
  p.wing_back = static_cast<uint8_t>(keeper ? 1 : wing ? r.range(10, 17) : r.range(1, 6));
  // His own side 20, the other wing low, either wing of a central player in between.
  auto side_rating = [&](Side side) {
    return static_cast<uint8_t>(keeper ? 1 : role.side == side ? 20 : wide ? r.range(1, 8) : r.range(3, 12));
  };
  p.right_side = side_rating(S_RIGHT);
  p.left_side = side_rating(S_LEFT);
  p.centre = static_cast<uint8_t>(keeper ? 20 : role.side == S_CENTRE ? 20 : r.range(6, 14));
  p.free_role = static_cast<uint8_t>(role.line >= L_AM ? r.range(4, 16) : r.range(1, 6));
  // The stronger foot follows the side, the other seldom as good.
  const bool left = role.side == S_LEFT || (role.side == S_CENTRE && r.range(0, 4) == 0);
  const int weaker = 1 + r.range(0, r.range(0, 19));
  p.left_foot = static_cast<uint8_t>(left ? 20 : weaker);
  p.right_foot = static_cast<uint8_t>(left ? weaker : 20);
}

// The attribute bytes of a player of the role and ability, each the level with his line's
// shape and a draw of his own, within 1..20.
void draw_attributes(PLAYER& p, Role role, Random& r) {
  uint8_t* bytes = reinterpret_cast<uint8_t*>(&p);
  const double plain = attribute_level(p.current_ability), relative = relative_level(p.current_ability);
  auto level = [&](int b) {
    return std::find(std::begin(kRelative), std::end(kRelative), b) != std::end(kRelative) ? relative : plain;
  };
  for (int b = 27; b <= 68; ++b)
    if (b != 48 && b != 59) bytes[b] = static_cast<uint8_t>(clamp20(level(b) + 1.8 * spread_draw(r)));  // not the feet
  for (const Shape& s : kShapes)
    bytes[s.offset] = static_cast<uint8_t>(clamp20(level(s.offset) + s.by_line[role.line] + 1.8 * spread_draw(r)));
  if (role.line != L_GK) {
    p.handling = static_cast<int8_t>(r.range(1, 5));
    p.reflexes = static_cast<int8_t>(r.range(1, 5));
  } else if (p.jumping < 8) {
    p.jumping = static_cast<uint8_t>(r.range(5, 10));
  }
  // Crossing and delivery are a wide player's.
  if (role.side != S_CENTRE && role.line != L_GK) {
    p.crossing = static_cast<int8_t>(clamp20(p.crossing + 2));
    p.delivery = static_cast<uint8_t>(clamp20(p.delivery + 2));
  }
  p.injury_proneness = static_cast<uint8_t>(r.range(2, 12));
  p.value_66 = static_cast<uint8_t>(r.range(1, 20));
  p.morale = 10;
}

// The relative bytes as a game in play keeps them: ten times the 1..20 value less the ability,
// halved, then all moved together to a mean a little below the ability; an outfield player's
// handling and reflexes far below it.
void hold_as_in_play(PLAYER& p) {
  uint8_t* bytes = reinterpret_cast<uint8_t*>(&p);
  const bool keeper = p.goalkeeper == 20;
  int values[std::size(kRelative)];
  int sum = 0, n = 0;
  for (std::size_t k = 0; k < std::size(kRelative); ++k) {
    values[k] = (10 * bytes[kRelative[k]] - p.current_ability) / 2;
    if (keeper || (kRelative[k] != 42 && kRelative[k] != 58)) sum += values[k], ++n;
  }
  const int shift = -12 - sum / n;
  for (std::size_t k = 0; k < std::size(kRelative); ++k) {
    const bool goalkeeping = kRelative[k] == 42 || kRelative[k] == 58;
    const int v = !keeper && goalkeeping ? -120 : std::clamp(values[k] + shift, -125, 125);
    bytes[kRelative[k]] = static_cast<uint8_t>(static_cast<int8_t>(v));
  }
  // A goalkeeper's handling and reflexes, and his anticipation, decisions and positioning,
  // each group about its own mean, as the balance of a game leaves them.
  if (keeper)
    for (const std::vector<int>& group : {std::vector<int>{42, 58}, std::vector<int>{30, 36, 57}}) {
      int total = 0;
      for (int b : group) total += static_cast<int8_t>(bytes[b]);
      const int mean = total / static_cast<int>(group.size());
      for (int b : group) bytes[b] = static_cast<uint8_t>(static_cast<int8_t>(static_cast<int8_t>(bytes[b]) - mean));
    }
}

// Potential above the ability by age: much room at 17, little after 27.
int potential_for(int ability, int age, Random& r) {
  const int room = age <= 18 ? r.range(30, 80) : age <= 21 ? r.range(15, 55) : age <= 24 ? r.range(5, 30)
                   : age <= 28 ? r.range(0, 10) : r.range(0, 3);
  return std::min(200, ability + room);
}

// Reputations (1..200, as the data holds them) from the ability: a strong player is known
// at home and, far more steeply, abroad.
void set_reputations(PLAYER& p, Random& r) {
  const double a = p.current_ability;
  const int current = std::clamp(static_cast<int>(a * a / 165.0) + r.range(-5, 5), 1, 200);
  const int world = std::clamp(static_cast<int>((a - 60) * std::abs(a - 60) / 75.0) + r.range(0, 5), 1, 200);
  p.current_reputation = static_cast<int16_t>(current);
  p.home_reputation = static_cast<int16_t>(std::clamp(current + r.range(-5, 5), 1, 200));
  p.world_reputation = static_cast<int16_t>(std::min(world, current));
}

struct Builder {
  const Recipe& recipe;
  Random rng;
  std::vector<CLUB> clubs, national;
  std::vector<CITY> cities;
  std::vector<STADIUM> stadiums;
  std::vector<STAFF> staff;
  std::vector<PLAYER> players;
  std::vector<NON_PLAYER> non_players;
  std::vector<STAFF_PREFERENCES> preferences;
  std::vector<NAME_RECORD> first, second, common;
  std::vector<OFFICIAL> officials;
  std::vector<COMP_RECORD> club_comps, nation_comps;
  std::vector<COMP_HISTORY> club_history, nation_history;
  std::vector<STAFF_HISTORY> staff_history;
  std::vector<STAFF_COMP_HISTORY> award_history;
  std::vector<std::vector<int32_t>> first_of, second_of;  // name indexes per nation
  std::vector<int32_t> national_stadiums;                   // per nation, -1 none
  std::vector<int32_t> climate_of;                          // per nation, its climate region (-1 none)
  const CLIMATE_TABLE* climates = nullptr;
  Random referee_rng;  // the referees' draws, apart from the others
  Random money_rng;    // the clubs' starting cash, apart so that the rest stays as it was

  Builder(const Recipe& r, unsigned seed)
      : recipe(r), rng{seed}, referee_rng{seed * 2654435761ull + 29}, money_rng{seed * 32452843ull + 7}, extra{seed * 7919ull + 17}, side_rng{seed * 104729ull + 3},
        side_extra{seed * 1299709ull + 11}, squad_extra{seed * 15485863ull + 5}, physio_rng{seed * 15485863ull + 5},
        backroom_rng{seed * 49979687ull + 13}, student_rng{seed * 86028121ull + 19}, nationals_rng{seed * 179424673ull + 23},
        foreign_rng{seed * 32416190071ull + 31}, venue_rng{seed * 49979693ull + 41}, names_rng{seed * 67867967ull + 47},
        player_seed{seed * 2246822519ull + 101} {}
  // The draws of the grounds and national stadiums, apart from the others so that they
  // leave the rest of the world as it was.
  Random extra;
  // The draws of the season clubs (and their people), which take the place of rng and extra
  // while they are made, so that the worlds without them stay as they were.
  Random side_rng, side_extra;
  // The draws of the players a club line's squad= adds, apart so that the rest stays as it was.
  Random squad_extra;
  // The draws of the clubs' physios, apart from the others for the same reason.
  Random physio_rng;
  // The draws of the backrooms, apart from the others for the same reason.
  Random backroom_rng;
  // The draws of the student and of the players known by a common name, apart likewise.
  Random student_rng;
  // The draws of the players that make a nation's people up to its nationals= count.
  Random nationals_rng;
  // The draws of the foreigners lines' players, apart likewise.
  Random foreign_rng;
  // The draws of the venues lines' towns and grounds, apart likewise.
  Random venue_rng;
  // The draws of the names the nations' lists grow by and of the people's names from them.
  Random names_rng;
  // The players of no club made to give each nation a national squad.
  std::set<int32_t> pool_players;
  int32_t student = NO_LINK;
  // The first of the foreigners lines' players, who come after everyone else; -1 none.
  int32_t first_foreigner = NO_LINK;
  bool is_foreigner(int32_t person) const { return first_foreigner >= 0 && person >= first_foreigner; }
  // Each player's shape (position, ability, attributes) draws from a generator of his own,
  // seeded from this and his index, so that it leaves every other draw of the world as it was.
  uint64_t player_seed;
  struct SideDraws {
    Builder& b;
    explicit SideDraws(Builder& builder) : b(builder) { swap(); }
    ~SideDraws() { swap(); }
    void swap() {
      std::swap(b.rng, b.side_rng);
      std::swap(b.extra, b.side_extra);
    }
  };
  // Per nation: the seasonclubs line that makes up its clubs (none), the league of its
  // clubs' last season (-1 none) and its six European coefficient values.
  std::vector<const Fields*> season_line;
  std::vector<int> season_league;
  std::vector<std::vector<double>> coefficients;
  int32_t first_season_club = -1;  // the first club the seasonclubs lines added

  const Fields* group_of(const Fields& nation) {
    const std::string id = get(nation, "group", "1");
    for (const Fields& g : recipe.groups)
      if (get(g, "id") == id) return &g;
    return recipe.groups.empty() ? nullptr : &recipe.groups[0];
  }

  // Two players of every club with a whole squad spent seasons at a club abroad before the
  // game: the third one season, the eighth two (at a club the world does not know when the
  // club's index is a multiple of five). No draw of the generator is taken, so the rest of
  // the world stays as it was.
  void add_seasons_abroad(int32_t club_count) {
    for (int32_t c = 0; c < club_count; ++c) {
      const CLUB& club = clubs[static_cast<std::size_t>(c)];
      std::vector<int32_t> abroad;
      for (int32_t o = 0; o < club_count; ++o)
        if (clubs[static_cast<std::size_t>(o)].nation != club.nation) abroad.push_back(o);
      int squad = 0;
      for (std::size_t i = 0; i < sizeof club.squad / sizeof club.squad[0]; ++i) squad += club.squad[i] >= 0;
      if (squad < 11) continue;
      const struct {
        int place, seasons;
      } movers[] = {{2, 1}, {7, 2}};
      for (const auto& m : movers) {
        const int32_t person = club.squad[m.place];
        if (person < 0 || staff[static_cast<std::size_t>(person)].player_data < 0) continue;
        const bool unknown = abroad.empty() || (m.seasons == 2 && c % 5 == 0);
        const int32_t where = unknown ? NO_LINK : abroad[static_cast<std::size_t>((c * 31 + m.place * 7) % static_cast<int32_t>(abroad.size()))];
        for (int k = 0; k < m.seasons; ++k) {
          STAFF_HISTORY h{};
          h.id = static_cast<int32_t>(staff_history.size());
          h.person = person;
          h.season = static_cast<int16_t>(1998 - k);
          h.club = where;
          h.appearances = static_cast<uint8_t>(15 + (c * 13 + m.place + k) % 16);
          h.goals = static_cast<uint8_t>((c + m.place + k) % 5);
          staff_history.push_back(h);
        }
      }
    }
  }

  // A nationality line: every abroad_every-th player of the listed nations' club squads
  // takes the nation's nationality (he plays abroad), and every second_every-th of the
  // nation's uncapped players a second nationality of the listed ones in turn. No draws.
  void mix_nationalities(int32_t club_count) {
    for (const Fields& line : recipe.nationalities) {
      const int nation = find_by_name(recipe.nations, get(line, "nation"));
      if (nation < 0) continue;
      std::vector<int> abroad, second;
      for (const std::string& name : split(get(line, "abroad"), ','))
        if (const int n = find_by_name(recipe.nations, name); n >= 0 && n != nation) abroad.push_back(n);
      for (const std::string& name : split(get(line, "second"), ','))
        if (const int n = find_by_name(recipe.nations, name); n >= 0 && n != nation) second.push_back(n);
      const int abroad_every = std::max(get_int(line, "abroad_every", 0), 0);
      const int second_every = std::max(get_int(line, "second_every", 0), 0);
      for (int32_t c = 0; c < club_count && abroad_every > 0; ++c) {
        const CLUB& club = clubs[static_cast<std::size_t>(c)];
        const int32_t club_nation = club.nation;  // packed: copied
        if (std::find(abroad.begin(), abroad.end(), club_nation) == abroad.end()) continue;
        for (int k = 1; k < CLUB_SQUAD_SIZE; k += abroad_every) {
          const int32_t person = club.squad[k];
          if (person >= 0 && staff[static_cast<std::size_t>(person)].player_data >= 0)
            staff[static_cast<std::size_t>(person)].nationality = nation;
        }
      }
      int uncapped = 0;
      for (STAFF& s : staff) {
        if (second.empty() || second_every <= 0 || s.nationality != nation || s.player_data < 0 ||
            s.international_caps != 0)
          continue;
        if (uncapped++ % second_every == second_every - 1)
          s.second_nationality = second[static_cast<std::size_t>((uncapped / second_every) % second.size())];
      }
    }
  }

  // A nationals= value: free-agent players of the nation, drawn apart from the rest of the
  // world, make its people (players and staff) up to that many.
  void fill_nationals() {
    std::swap(rng, nationals_rng);
    const int nation_count = static_cast<int>(recipe.nations.size());
    for (int n = 0; n < nation_count; ++n) {
      const int wanted = get_int(recipe.nations[static_cast<std::size_t>(n)], "nationals", 0);
      int have = 0;
      for (const STAFF& s : staff) have += s.nationality == n;
      for (; have < wanted; ++have) add_person(n, -1, 0, true, false, have % 8 == 0 ? 1 : 0);
    }
    std::swap(rng, nationals_rng);
  }

  // The nations' name lists grow with their people, a first name for every sixteen and a
  // second name for every four (ten of each at least, at most 150 and 300), each nation's
  // names one run of its table as the game's pools read them; then every generated person
  // is named from his nation's lists anew, and nobody shares his full name with another
  // person of his nation or of his club. Ten names a nation gave the
  // thousands of a played nation a hundred full names between them, so that one squad held
  // two men of one name. The draws are apart, so that the rest of the world stays as it was.
  void name_generated_people() {
    const int nation_count = static_cast<int>(recipe.nations.size());
    auto name_nation = [](const std::vector<NAME_RECORD>& table, int32_t id) {
      return id >= 0 && id < static_cast<int32_t>(table.size()) ? table[static_cast<std::size_t>(id)].nation : -1;
    };
    std::vector<int> people(static_cast<std::size_t>(nation_count), 0);
    for (const STAFF& s : staff) {
      const int n = name_nation(first, s.first_name);
      if (n >= 0 && n < nation_count && n == name_nation(second, s.second_name)) ++people[static_cast<std::size_t>(n)];
    }
    std::swap(rng, names_rng);
    auto widen = [&](std::vector<NAME_RECORD>& table, std::vector<std::vector<int32_t>>& of, const char* key, int per,
                     int most) {
      std::vector<NAME_RECORD> out;
      std::vector<int32_t> moved(table.size(), NO_LINK);
      for (int n = 0; n < nation_count; ++n) {
        std::vector<int32_t>& ids = of[static_cast<std::size_t>(n)];
        std::set<std::string> texts;
        for (int32_t& id : ids) {
          NAME_RECORD r = table[static_cast<std::size_t>(id)];
          const int32_t now = static_cast<int32_t>(out.size());
          moved[static_cast<std::size_t>(id)] = now;
          r.id = id = now;
          texts.insert(r.text);
          out.push_back(r);
        }
        const int wanted = std::clamp(people[static_cast<std::size_t>(n)] / per, static_cast<int>(ids.size()), most);
        // The group's syllables and the more_ ones it gives for people's names alone.
        const Fields* group = group_of(recipe.nations[static_cast<std::size_t>(n)]);
        auto syllables = split(group ? get(*group, key) : "", ',');
        for (const std::string& more : split(group ? get(*group, (std::string("more_") + key).c_str()) : "", ','))
          syllables.push_back(more);
        for (int tries = 0; static_cast<int>(ids.size()) < wanted && tries < 40 * wanted && !syllables.empty(); ++tries) {
          // Two syllables while they last, then three.
          const std::string text = invent(rng, syllables, tries < 8 * wanted ? 2 : 3);
          if (text.empty() || text.size() >= NAME_TEXT_SIZE || !texts.insert(text).second) continue;
          NAME_RECORD r{};
          r.id = static_cast<int32_t>(out.size());
          copy_field(r.text, sizeof r.text, text.c_str());
          r.nation = n;
          r.frequency = static_cast<int8_t>(rng.range(1, 10));
          ids.push_back(+r.id);
          out.push_back(r);
        }
      }
      // The names of no nation (the student's) after them.
      for (std::size_t id = 0; id < table.size(); ++id) {
        if (moved[id] != NO_LINK) continue;
        NAME_RECORD r = table[id];
        r.id = moved[id] = static_cast<int32_t>(out.size());
        out.push_back(r);
      }
      table = std::move(out);
      return moved;
    };
    const std::vector<int32_t> first_moved = widen(first, first_of, "first", 16, 150);
    const std::vector<int32_t> second_moved = widen(second, second_of, "second", 4, 300);
    // Taken full names, as texts (two nations' lists may hold one text): of each nationality
    // and at each club.
    std::set<std::tuple<int32_t, std::string, std::string>> of_nation, at_club;
    auto text = [](const std::vector<NAME_RECORD>& table, int32_t id) {
      return std::string(table[static_cast<std::size_t>(id)].text);
    };
    for (STAFF& s : staff) {
      if (s.first_name >= 0 && s.first_name < static_cast<int32_t>(first_moved.size()))
        s.first_name = first_moved[static_cast<std::size_t>(s.first_name)];
      if (s.second_name >= 0 && s.second_name < static_cast<int32_t>(second_moved.size()))
        s.second_name = second_moved[static_cast<std::size_t>(s.second_name)];
      const int n = name_nation(first, s.first_name);
      if (n < 0 || n >= nation_count || n != name_nation(second, s.second_name)) continue;
      const auto& firsts = first_of[static_cast<std::size_t>(n)];
      const auto& seconds = second_of[static_cast<std::size_t>(n)];
      for (int tries = 0; tries < 400; ++tries) {
        const int32_t f = firsts[rng.next() % firsts.size()];
        const int32_t g = seconds[rng.next() % seconds.size()];
        const std::string a = text(first, f), b = text(second, g);
        const bool free = !of_nation.count({+s.nationality, a, b}) && (s.club < 0 || !at_club.count({+s.club, a, b}));
        if (!free && tries < 399) continue;
        s.first_name = f;
        s.second_name = g;
        of_nation.insert({+s.nationality, a, b});
        if (s.club >= 0) at_club.insert({+s.club, a, b});
        break;
      }
    }
    std::swap(rng, names_rng);
  }

  CLUB new_club(const std::string& long_name, const std::string& short_name, int nation, int reputation) {
    CLUB c{};
    std::memset(&c, 0xFF, sizeof c);  // every link none
    c.id = 0;
    copy_field(c.long_name, sizeof c.long_name, long_name.c_str());
    copy_field(c.short_name, sizeof c.short_name, short_name.c_str());
    c.long_name_class = 0;
    c.short_name_class = 0;
    c.nation = nation;
    c.last_position = 0;
    c.status = CLUB_PROFESSIONAL;
    c.starting_cash = 0;
    c.owns_stadium = 1;
    c.public_company = 0;
    c.average_attendance = c.minimum_attendance = c.maximum_attendance = 0;  // settle_crowds
    c.youth_facilities = static_cast<uint8_t>(rng.range(5, 18));
    c.reputation = static_cast<int16_t>(reputation);
    c.status_level = 0;
    c.european_comp = -1;
    c.european_entry = 0;
    c.preferred_match_day = 0;
    std::memset(c.values_564, 0, sizeof c.values_564);
    c.value_576 = 0;
    c.linked_club_flag = 0;
    return c;
  }

  // A city of the nation named from its name group's syllables and the suffix, with
  // coordinates, drawn from the generator given.
  const CITY& add_city(Random& from, int nation, const Fields& group, const char* suffix) {
    CITY city{};
    city.id = static_cast<int32_t>(cities.size());
    const std::string town = invent(from, split(get(group, "second"), ','), 2) + suffix;
    copy_field(city.name, sizeof city.name, town.c_str());
    city.nation = nation;
    city.latitude = 40.0 + from.range(0, 2000) / 100.0;
    city.longitude = -10.0 + from.range(0, 3000) / 100.0;
    city.weight = static_cast<uint8_t>(from.range(1, 20));
    from.range(0, 5);  // the draw of the regions before the climate table, kept so the rest stays
    city.climate_region = climate_of[static_cast<std::size_t>(nation)];
    cities.push_back(city);
    return cities.back();
  }

  int32_t add_town(int nation, const Fields& group) {
    const CITY city = add_city(rng, nation, group, "ton");
    char name[sizeof city.name + 1];
    copy_field(name, sizeof name, city.name);
    const int capacity = rng.range(5, 60) * 1000;
    const int32_t id = new_stadium(city.id, std::string(name) + " Park", capacity);
    STADIUM& s = stadiums.back();
    s.seated_capacity = rng.range(0, 1) ? s.capacity : s.capacity / 2;
    s.expansion_capacity = s.capacity + 5000;
    s.retractable_roof = static_cast<uint8_t>(rng.range(0, 9) == 0);
    s.undersoil_heating = static_cast<uint8_t>(rng.range(0, 1));
    return id;
  }

  // role: -1 as drawn; 0 an outfield player, 1 a goalkeeper (the position ratings say so).
  // young: born 1979 or later, so 21 or under when the 2000 season begins.
  int32_t add_person(int nation, int club, int job, bool plays, bool works, int role = -1, bool young = false) {
    STAFF s{};
    s.id = static_cast<int32_t>(staff.size());
    const auto& fn = first_of[static_cast<std::size_t>(nation)];
    const auto& sn = second_of[static_cast<std::size_t>(nation)];
    s.first_name = fn[rng.next() % fn.size()];
    s.second_name = sn[rng.next() % sn.size()];
    s.common_name = 0;  // the blank common name
    const int year = young ? rng.range(1979, 1982) : rng.range(1965, 1982);
    s.birth_date = make_record_date(rng.range(0, 364), year);
    s.age = static_cast<int16_t>(year);
    s.nationality = nation;
    s.second_nationality = NO_LINK;
    s.international_caps = static_cast<uint8_t>(rng.range(0, 3) == 0 ? rng.range(1, 60) : 0);
    s.international_goals = static_cast<uint8_t>(s.international_caps ? rng.range(0, 10) : 0);
    s.national_team = NO_LINK;
    s.national_job_date = DEFAULT_RECORD_DATE;
    s.national_contract_end = UNSET_RECORD_DATE;
    s.club = club;
    s.club_job = static_cast<int8_t>(job);
    const int job_year = rng.range(1993, 1997);  // the year first: one draw a line
    const int job_day = rng.range(0, 364);
    s.club_job_date = make_record_date(job_day, job_year);
    // One to four seasons left, spread evenly: a world whose contracts mostly ran out in its
    // first summer renewed half its players in one season.
    s.contract_end = make_record_date(160, rng.range(2001, 2004));
    s.wage = rng.range(1, 200) * 100;
    s.value = rng.range(1, 500) * 10000;
    uint8_t* personality = &s.adaptability;
    for (int i = 0; i < 8; ++i) personality[i] = static_cast<uint8_t>(rng.range(1, 20));
    s.squad_flags = club >= 0 && plays ? SQUAD_FIRST_TEAM : 0;
    s.person_type = plays && works ? PERSON_BOTH : plays ? PERSON_PLAYER : PERSON_NON_PLAYER;
    s.player_data = NO_LINK;
    s.non_player_data = NO_LINK;
    if (plays) {
      PLAYER p{};
      p.id = static_cast<int32_t>(players.size());
      p.squad_number = static_cast<uint8_t>(rng.range(1, 40));
      p.current_ability = static_cast<int16_t>(rng.range(40, 180));
      p.potential_ability = static_cast<int16_t>(p.current_ability + rng.range(0, 20));
      p.home_reputation = static_cast<int16_t>(rng.range(1, 200));
      p.current_reputation = static_cast<int16_t>(rng.range(1, 200));
      p.world_reputation = static_cast<int16_t>(rng.range(1, 200));
      uint8_t* bytes = reinterpret_cast<uint8_t*>(&p);
      for (int b = 15; b <= 26; ++b) bytes[b] = static_cast<uint8_t>(rng.range(1, 20));
      for (int b = 27; b <= 68; ++b) bytes[b] = static_cast<uint8_t>(rng.range(1, 20));
      for (int8_t* curve : {&p.anticipation, &p.creativity, &p.crossing, &p.decisions, &p.dribbling, &p.finishing,
                            &p.handling, &p.heading, &p.long_shots, &p.marking, &p.off_the_ball, &p.passing,
                            &p.positioning, &p.reflexes, &p.tackling})
        *curve = static_cast<int8_t>(rng.range(-40, 40));
      p.morale = 10;
      if (role == 1) p.goalkeeper = 20;
      if (role == 0) p.goalkeeper = static_cast<uint8_t>(1 + p.goalkeeper % 5);
      players.push_back(p);
      s.player_data = p.id;
    }
    if (works) {
      NON_PLAYER n{};
      n.id = static_cast<int32_t>(non_players.size());
      n.current_ability = static_cast<int16_t>(rng.range(40, 180));
      n.potential_ability = n.current_ability;
      n.home_reputation = static_cast<int16_t>(rng.range(1, 200));
      n.current_reputation = static_cast<int16_t>(rng.range(1, 200));
      n.world_reputation = static_cast<int16_t>(rng.range(1, 200));
      int8_t* bytes = &n.attacking;
      for (int b = 0; b <= 20; ++b) bytes[b] = static_cast<int8_t>(rng.range(1, 20));
      CLEAR_LINKS(n.people);
      n.preferred_formation = preferred_formation_of_draw(rng.range(0, kStyleDrawRange - 1));
      non_players.push_back(n);
      s.non_player_data = n.id;
    }
    STAFF_PREFERENCES pref{};
    std::memset(&pref, 0xFF, sizeof pref);
    pref.id = static_cast<int32_t>(preferences.size());
    preferences.push_back(pref);
    s.preferences = pref.id;
    staff.push_back(s);
    return s.id;
  }

  struct NamedResults {
    int32_t comp;
    std::vector<int32_t> pool;
    int seasons;
    std::vector<int32_t> versus;  // the other finalists' pool of a final between two continents
  };
  // The clubs of a cuphistory pool, strongest three first after the `skip` strongest (a
  // line's from=, so that two competitions of one pool have winners of their own): the
  // competition's nation's clubs ("nation"), those of a named continent, or those of the
  // nations a nations= list names (a competition of clubs from two continents).
  bool cup_pool(const COMP_RECORD& comp, const std::string& pool_name, const std::set<int>& nations, int skip,
                int32_t club_count, std::vector<int32_t>& pool, std::string& error) const {
    const int continent = pool_name == "nation" ? -1 : find_by_name(recipe.continents, pool_name);
    if (pool_name != "nation" && continent < 0) {
      error = "no continent " + pool_name + " for a cuphistory pool";
      return false;
    }
    for (int32_t c = 0; c < club_count; ++c) {
      const CLUB& club = clubs[static_cast<std::size_t>(c)];
      const int club_continent =
          find_by_name(recipe.continents, get(recipe.nations[static_cast<std::size_t>(club.nation)], "continent"));
      if (nations.empty() ? (continent < 0 ? club.nation == comp.nation && comp.nation >= 0 : club_continent == continent)
                          : nations.count(club.nation) > 0)
        pool.push_back(c);
    }
    std::stable_sort(pool.begin(), pool.end(), [&](int32_t a, int32_t b) {
      return clubs[static_cast<std::size_t>(a)].reputation > clubs[static_cast<std::size_t>(b)].reputation;
    });
    pool.erase(pool.begin(), pool.begin() + std::min<std::ptrdiff_t>(skip, static_cast<std::ptrdiff_t>(pool.size())));
    if (pool.size() > 3) pool.resize(3);
    return true;
  }
  // The club competitions of the cuphistory lines with the clubs their results are drawn
  // from. A competition whose pool holds fewer than two clubs gets no results; one with a
  // versus= pool (a continent) needs a club in each.
  bool named_results(std::vector<NamedResults>& out, std::string& error) {
    const int32_t club_count = static_cast<int32_t>(clubs.size()) - 2 * static_cast<int32_t>(recipe.nations.size());
    for (const Fields& line : recipe.cup_history) {
      std::set<std::string> keys;
      if (!expand_keys(IndexKind::competition, get(line, "comps"), keys, error)) return false;
      std::set<int> nations;
      for (const std::string& name : split(get(line, "nations"), ',')) {
        const int n = find_by_name(recipe.nations, name);
        if (n < 0) {
          error = "no nation " + name + " for a cuphistory pool";
          return false;
        }
        nations.insert(n);
      }
      const std::string versus = get(line, "versus");
      for (const COMP_RECORD& comp : club_comps) {
        // A record named in capitals from a key's name in small letters is the key's too.
        bool listed = false;
        for (const std::string& key : keys) {
          const char* first = first_name_of_key(IndexKind::competition, key);
          listed = listed || is_record_of_key(IndexKind::competition, key, get_name_of(comp)) ||
                   (first && same_name(first, get_name_of(comp)));
        }
        if (!listed) continue;
        NamedResults results{comp.id, {}, get_int(line, "seasons", 5), {}};
        const int from = get_int(line, "from", 1);
        if (from < 1) {
          error = "cuphistory: from= counts from 1";
          return false;
        }
        if (!cup_pool(comp, get(line, "pool", "nation"), nations, from - 1, club_count, results.pool, error)) return false;
        if (!versus.empty() && !cup_pool(comp, versus, {}, 0, club_count, results.versus, error)) return false;
        // A later line of a competition takes an earlier one's place.
        out.erase(std::remove_if(out.begin(), out.end(), [&](const NamedResults& r) { return r.comp == comp.id; }),
                  out.end());
        if (versus.empty() ? results.pool.size() >= 2 : !results.pool.empty() && !results.versus.empty())
          out.push_back(results);
      }
    }
    return true;
  }
  static std::string get_name_of(const COMP_RECORD& comp) {
    char name[sizeof comp.name + 1];
    copy_field(name, sizeof name, comp.name);
    return name;
  }

  // ---- Season clubs: every nation of a continent with clubs of last season ----

  // A competition that is no league by its name.
  static bool cup_like(const std::string& name) {
    for (const char* word : {"Cup", "Shield", "Trophy", "Super", "Reserve", "Stars", "Challenge", "Play"})
      if (name.find(word) != std::string::npos) return true;
    return false;
  }
  bool pyramid_comp(const std::string& name) const {
    for (const Fields& d : recipe.divisions)
      if (same_name(get(d, "comp"), name)) return true;
    return false;
  }
  const Fields* season_line_of(int n) const {
    const Fields& nation = recipe.nations[static_cast<std::size_t>(n)];
    for (const Fields& line : recipe.season_clubs)
      if ((!get(line, "continent").empty() && get(line, "continent") == get(nation, "continent")) ||
          (!get(line, "nation").empty() && get(line, "nation") == get(nation, "name")))
        return &line;
    return nullptr;
  }
  // The league of each seasonclubs nation: its nationinfo league=, else its first club
  // competition that is no cup and whose clubs a division line does not make (the clubs
  // made up join it), else one made for it ("<Nation> First Division").
  bool plan_season_leagues(std::string& error) {
    const int nation_count = static_cast<int>(recipe.nations.size());
    season_line.assign(static_cast<std::size_t>(nation_count), nullptr);
    season_league.assign(static_cast<std::size_t>(nation_count), -1);
    coefficients.assign(static_cast<std::size_t>(nation_count), std::vector<double>());
    for (int n = 0; n < nation_count; ++n) {
      const Fields* line = season_line_of(n);
      if (!line) continue;
      season_line[static_cast<std::size_t>(n)] = line;
      const Fields& nation = recipe.nations[static_cast<std::size_t>(n)];
      int league = -1;
      const std::string named = get(nation, "league");
      for (std::size_t k = 0; k < club_comps.size() && league < 0; ++k) {
        const std::string name = get_name_of(club_comps[k]);
        if (club_comps[k].nation == n && (named.empty() ? !cup_like(name) && !pyramid_comp(name) : name == named))
          league = static_cast<int>(k);
      }
      if (league < 0 && !named.empty()) {
        error = "no league " + named + " for " + get(nation, "name");
        return false;
      }
      if (league < 0) {
        COMP_RECORD r{};
        const std::string name = get(nation, "name") + " First Division";
        copy_field(r.name, sizeof r.name, name.c_str());
        copy_field(r.short_name, sizeof r.short_name, "First Division");
        copy_field(r.abbreviation, sizeof r.abbreviation, get(nation, "code").c_str());
        r.nation = n;
        r.continent = find_by_name(recipe.continents, get(nation, "continent"));
        r.colours[0] = r.colours[1] = NO_LINK;
        r.reputation = static_cast<int16_t>(std::max(1, get_int(nation, "reputation", 10) * 3 / 5));
        league = static_cast<int>(club_comps.size());
        club_comps.push_back(r);
      }
      season_league[static_cast<std::size_t>(n)] = league;
      if (get_int(*line, "coefficients", 0)) {
        // Given values, else values of the nation's standing with a little chance in them;
        // the sixth, the season in progress, starts at 0.
        std::vector<double>& values = coefficients[static_cast<std::size_t>(n)];
        for (const std::string& v : split(get(nation, "coefficients"), ',')) values.push_back(std::stod(v));
        if (values.empty()) {
          const double base = 0.35 * get_int(nation, "reputation", 10);
          SideDraws side(*this);
          for (int k = 0; k < NATION_COEFFICIENT_SEASONS - 1; ++k) {
            const int chance = rng.range(0, 250);
            values.push_back(base + chance / 100.0);
          }
          values.push_back(0.0);
        }
        if (values.size() != NATION_COEFFICIENT_SEASONS) {
          error = "six coefficient values for " + get(nation, "name");
          return false;
        }
      }
    }
    return true;
  }

  // Invented clubs, after every other club, for each seasonclubs nation with fewer clubs
  // than its line asks: named from the nation's towns, each in a city with a ground, playing
  // in the nation's league, with reputations by the nation's standing.
  void add_season_clubs() {
    SideDraws side(*this);
    first_season_club = static_cast<int32_t>(clubs.size());
    std::set<std::string> names;
    for (const CLUB& c : clubs) {
      char name[sizeof c.long_name + 1];
      copy_field(name, sizeof name, c.long_name);
      names.insert(name);
    }
    for (int n = 0; n < static_cast<int>(recipe.nations.size()); ++n) {
      const Fields* line = season_line[static_cast<std::size_t>(n)];
      if (!line) continue;
      int have = 0;
      for (const CLUB& c : clubs) have += c.nation == n;
      const Fields& nation = recipe.nations[static_cast<std::size_t>(n)];
      const Fields& group = *group_of(nation);
      const auto kinds = split(get(*line, "kinds", "United,Rovers,Athletic,Town,City,Sporting"), ',');
      const int standing = get_int(nation, "reputation", 10);
      for (int k = have; k < get_int(*line, "clubs", 10); ++k) {
        std::string town, name;
        for (int tries = 0; tries < 100 && (town.empty() || names.count(name)); ++tries) {
          town = town_names_of(n) ? invent_town(n) : invent(rng, split(get(group, "second"), ','), 2);
          name = town + " " + pick(rng, kinds);
        }
        for (int again = 2; names.count(name); ++again) name = town + " " + std::to_string(again);
        names.insert(name);
        const int reputation = rng.range(300 + standing * 100, 1000 + standing * 250);
        CLUB c = new_club(name, name.substr(0, CLUB_SHORT_NAME_SIZE - 1), n, reputation);
        c.division = season_league[static_cast<std::size_t>(n)];
        const int capacity = rng.range(30, 300) * 100;
        const int32_t city = town_city(n, town, nullptr);
        c.stadium = town_ground(city, town, capacity, capacity / 2);
        clubs.push_back(c);
        division_of_club.push_back(nullptr);
        invented_club.push_back(1);
      }
    }
  }

  // Each seasonclubs nation's clubs without a last-season division take their own division
  // when it is a league of the nation, else the nation's league, and the places below those
  // already taken there, by reputation.
  void plan_season_places(int32_t club_count) {
    std::map<int, std::vector<int32_t>> by_division;
    for (int32_t c = 0; c < club_count; ++c) {
      const CLUB& club = clubs[static_cast<std::size_t>(c)];
      // A club of no division (one of a regional competition only) has no last-season place.
      if (club.nation < 0 || !season_line[static_cast<std::size_t>(club.nation)] || club.previous_division >= 0 ||
          (club.division < 0 && club.group >= 0))
        continue;
      int division = club.division;
      if (division < 0 || division >= static_cast<int>(club_comps.size()) ||
          club_comps[static_cast<std::size_t>(division)].nation != club.nation ||
          cup_like(get_name_of(club_comps[static_cast<std::size_t>(division)])))
        division = season_league[static_cast<std::size_t>(club.nation)];
      by_division[division].push_back(c);
    }
    for (auto& [division, members] : by_division) {
      int taken = 0;
      for (int32_t c = 0; c < club_count; ++c)
        if (clubs[static_cast<std::size_t>(c)].previous_division == division)
          taken = std::max<int>(taken, clubs[static_cast<std::size_t>(c)].last_position);
      std::stable_sort(members.begin(), members.end(), [&](int32_t a, int32_t b) {
        return clubs[static_cast<std::size_t>(a)].reputation > clubs[static_cast<std::size_t>(b)].reputation;
      });
      for (int32_t c : members) {
        clubs[static_cast<std::size_t>(c)].previous_division = division;
        clubs[static_cast<std::size_t>(c)].last_position = static_cast<uint8_t>(std::min(++taken, 255));
      }
    }
  }

  // Every player as a real division would have him: his role from his place in the squad,
  // his ability from his club's standing (the depth of its division and its place there by
  // the order of the clubs' reputations), his age and a draw; attributes by ability and
  // role, potential by age, reputations by ability. form=game on the people line keeps the
  // relative attributes and the reputations as a game in play holds them, for the worlds the
  // match engine reads as they are.
  void shape_players(int32_t club_count) {
    // Depth: from the level of the division (its competition's reputation), which ranks the
    // divisions of every nation on one scale; place: the club's by reputation within it.
    std::vector<double> depth(static_cast<std::size_t>(club_count), 3.0), place(static_cast<std::size_t>(club_count), 0.5);
    std::map<int32_t, std::vector<int32_t>> by_division;
    for (int32_t c = 0; c < club_count; ++c) {
      const CLUB& club = clubs[static_cast<std::size_t>(c)];
      const int32_t division = club.division;  // packed: copied
      if (division < 0) continue;
      by_division[division].push_back(c);
      // Each of England's divisions of 20, 14, 11, 8, 5 and 2 one level below the last.
      depth[static_cast<std::size_t>(c)] = (18.0 - club_comps[static_cast<std::size_t>(division)].reputation) / 3.5;
    }
    for (auto& [division, members] : by_division) {
      std::stable_sort(members.begin(), members.end(), [&](int32_t a, int32_t b) {
        return clubs[static_cast<std::size_t>(a)].reputation > clubs[static_cast<std::size_t>(b)].reputation;
      });
      for (std::size_t k = 0; k < members.size(); ++k)
        place[static_cast<std::size_t>(members[k])] = members.size() > 1 ? double(k) / double(members.size() - 1) : 0.0;
    }
    // Roles in squad order. A numbered division's squads: a goalkeeper, a right back, a left
    // back, two centre backs, three midfielders and three attackers, then the same again for
    // the substitutes, so that each player's ratings point to his number. Any other squad:
    // its goalkeepers where they were made, the outfield players a cycle of twenty with every
    // line and both sides.
    static const Role numbered_plan[] = {
        {L_GK, S_CENTRE}, {L_D, S_RIGHT},   {L_D, S_LEFT},    {L_D, S_CENTRE},  {L_D, S_CENTRE}, {L_M, S_CENTRE},
        {L_M, S_CENTRE},  {L_M, S_CENTRE},  {L_F, S_CENTRE},  {L_F, S_CENTRE},  {L_F, S_CENTRE}, {L_GK, S_CENTRE},
        {L_D, S_RIGHT},   {L_D, S_LEFT},    {L_D, S_CENTRE},  {L_M, S_CENTRE},  {L_M, S_CENTRE}, {L_F, S_CENTRE},
        {L_F, S_CENTRE},  {L_D, S_CENTRE},  {L_M, S_CENTRE},  {L_F, S_CENTRE}};
    static const Role cycle[] = {{L_D, S_RIGHT},   {L_D, S_LEFT},   {L_D, S_CENTRE},  {L_D, S_CENTRE},
                                 {L_DM, S_CENTRE}, {L_M, S_RIGHT},  {L_M, S_LEFT},    {L_AM, S_CENTRE},
                                 {L_F, S_CENTRE},  {L_F, S_CENTRE}, {L_D, S_RIGHT},   {L_D, S_LEFT},
                                 {L_D, S_CENTRE},  {L_M, S_CENTRE}, {L_DM, S_CENTRE}, {L_F, S_CENTRE},
                                 {L_AM, S_RIGHT},  {L_D, S_CENTRE}, {L_M, S_LEFT},    {L_F, S_CENTRE}};
    std::vector<int32_t> club_of(staff.size(), NO_LINK);
    std::vector<Role> role_of(staff.size(), Role{L_M, S_CENTRE});
    for (int32_t c = 0; c < club_count; ++c) {
      const Fields* line = division_of_club[static_cast<std::size_t>(c)];
      const bool numbered = line && get_int(*line, "numbered", 0);
      int outfield = 0, squad_size = 0;
      for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) {
        const int32_t person = clubs[static_cast<std::size_t>(c)].squad[k];
        squad_size += person >= 0 && staff[static_cast<std::size_t>(person)].player_data >= 0;
      }
      for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) {
        const int32_t person = clubs[static_cast<std::size_t>(c)].squad[k];
        if (person < 0 || staff[static_cast<std::size_t>(person)].player_data < 0) continue;
        club_of[static_cast<std::size_t>(person)] = c;
        if (numbered && k < static_cast<int>(std::size(numbered_plan)))
          role_of[static_cast<std::size_t>(person)] = numbered_plan[k];
        else if (players[static_cast<std::size_t>(staff[static_cast<std::size_t>(person)].player_data)].goalkeeper == 20)
          role_of[static_cast<std::size_t>(person)] = {L_GK, S_CENTRE};
        else if (squad_size < 11)  // a club of a few players: any line
          role_of[static_cast<std::size_t>(person)] = cycle[static_cast<std::size_t>(person) % 20];
        else
          role_of[static_cast<std::size_t>(person)] = cycle[outfield++ % 20];
      }
    }
    const bool in_play = get(recipe.people, "form") == "game";
    for (const STAFF& s : staff) {
      if (s.player_data < 0) continue;
      PLAYER& p = players[static_cast<std::size_t>(s.player_data)];
      Random r{player_seed ^ (static_cast<uint64_t>(p.id) * 0xD1B54A32D192ED03ull)};
      const std::size_t person = static_cast<std::size_t>(s.id);
      const int32_t club = club_of[person];
      Role role = role_of[person];
      if (club < 0) role = p.goalkeeper == 20 ? Role{L_GK, S_CENTRE} : cycle[static_cast<std::size_t>(p.id) % 20];
      // Without a club: a player of the middle divisions, of any place; one made for his
      // nation's squad one of the divisions its standing ranks with (on the divisions' scale),
      // so that a national side is as strong as its nation, however few players it has.
      const std::size_t at = static_cast<std::size_t>(std::max(club, 0));
      const double free_depth =
          pool_players.count(+s.id) && s.nationality >= 0
              ? (18.0 - standing_of(recipe.nations[static_cast<std::size_t>(s.nationality)])) / 3.5
              : 2.5;
      const double mean = club >= 0 ? squad_ability(depth[at], place[at]) : squad_ability(free_depth, r.range(0, 1000) / 1000.0);
      const int age = 2000 - s.age;  // the year of birth; the first season begins in 2000
      const double by_age = age <= 21 ? -7.0 * (22 - age) : age >= 32 ? -3.0 * (age - 31) : 0.0;
      const int ability = static_cast<int>(std::lround(mean + by_age + 10.0 * spread_draw(r)));
      p.current_ability = static_cast<int16_t>(std::clamp(ability, 20, 195));
      p.potential_ability = static_cast<int16_t>(potential_for(p.current_ability, age, r));
      rate_positions(p, role, r);
      draw_attributes(p, role, r);
      set_reputations(p, r);
      if (in_play) {
        hold_as_in_play(p);
        for (int16_t* reputation : {&p.home_reputation, &p.current_reputation, &p.world_reputation})
          *reputation = static_cast<int16_t>(*reputation * 50);
      }
    }
  }

  // ---- Clubs, towns and grounds ----

  // A club as it is made: its recipe line (none for an invented one), the division line
  // whose ranges it takes (none outside a pyramid) and its town.
  struct Made {
    CLUB club;
    const Fields* listed = nullptr;
    const Fields* division = nullptr;
    std::string town;
    int partner = -1;     // the earlier club of own whose ground it shares
    bool second = false;  // a second ground of its own
    int preferred = 0;    // preferred match day, 0 none
  };
  std::map<std::pair<int, std::string>, int32_t> town_cities;  // (nation, town) -> city
  std::set<std::string> used_towns, used_grounds;
  std::vector<const Fields*> division_of_club;  // per club, its pyramid division line or none
  std::vector<char> invented_club;              // per club, 1 when invented

  int comp_named(const std::string& name) const {
    for (const COMP_RECORD& c : club_comps)
      if (same_name(get_name_of(c), name)) return c.id;
    return -1;
  }
  // The division line of a competition: the nation's own where the competition is shared
  // by several nations' lines (their lower pools), else the first.
  const Fields* division_line(int comp, int nation = -1) const {
    const Fields* first = nullptr;
    for (const Fields& d : recipe.divisions)
      if (comp >= 0 && comp_named(get(d, "comp")) == comp) {
        if (nation >= 0 && find_by_name(recipe.nations, get(d, "nation")) == nation) return &d;
        if (!first) first = &d;
      }
    return first;
  }
  const Fields* town_names_of(int nation) const {
    for (const Fields& t : recipe.town_names)
      if (find_by_name(recipe.nations, get(t, "nation")) == nation) return &t;
    return nullptr;
  }
  // "lo-hi" (or one value) of a field.
  static bool range_of(const Fields& f, const char* key, int& lo, int& hi) {
    const std::string v = get(f, key);
    if (v.empty()) return false;
    const std::size_t dash = v.find('-', 1);
    lo = std::stoi(v.substr(0, dash));
    hi = dash == std::string::npos ? lo : std::stoi(v.substr(dash + 1));
    if (hi < lo) std::swap(hi, lo);
    return true;
  }
  static std::string pick(Random& from, const std::vector<std::string>& list) {
    return list.empty() ? std::string() : list[from.next() % list.size()];
  }

  // An invented town of the nation, unlike every other town of the world.
  std::string invent_town(int nation) {
    const Fields* t = town_names_of(nation);
    const auto first = split(t ? get(*t, "first") : "", ','), second = split(t ? get(*t, "second") : "", ',');
    // The two parts drawn one after the other, so that every compiler draws alike.
    auto draw = [&] {
      std::string town = pick(extra, first);
      return town + pick(extra, second);
    };
    std::string town;
    for (int tries = 0; tries < 10000; ++tries) {
      town = draw();
      if (!town.empty() && !used_towns.count(town)) break;
    }
    // The nation's two-part names all taken: a first part more, as its towns are named.
    auto longer = [&] {
      std::string more = pick(extra, first);
      if (!more.empty() && more[0] >= 'A' && more[0] <= 'Z') more[0] = static_cast<char>(more[0] - 'A' + 'a');
      const std::string head = pick(extra, first);
      return head + more + pick(extra, second);
    };
    for (int tries = 0; tries < 10000 && (town.empty() || used_towns.count(town)); ++tries) town = longer();
    for (int k = 2; town.empty() || used_towns.count(town); ++k) town = longer() + std::to_string(k);
    used_towns.insert(town);
    return town;
  }

  // The city of a town: the first club there makes it, at the coordinates its line gives or
  // drawn within the nation's bounds (townnames south, north, west, east).
  int32_t town_city(int nation, const std::string& town, const Fields* listed) {
    auto it = town_cities.find({nation, town});
    if (it != town_cities.end()) return it->second;
    CITY city{};
    city.id = static_cast<int32_t>(cities.size());
    copy_field(city.name, sizeof city.name, town.c_str());
    city.nation = nation;
    const Fields* t = town_names_of(nation);
    auto bound = [&](const char* key, double fallback) {
      return t ? std::stod(get(*t, key, std::to_string(fallback).c_str())) : fallback;
    };
    const double south = bound("south", 40.0), north = bound("north", 60.0), west = bound("west", -10.0),
                 east = bound("east", 20.0);
    city.latitude = south + extra.range(0, 1000) * (north - south) / 1000.0;
    city.longitude = west + extra.range(0, 1000) * (east - west) / 1000.0;
    if (listed && !get(*listed, "latitude").empty()) city.latitude = std::stod(get(*listed, "latitude"));
    if (listed && !get(*listed, "longitude").empty()) city.longitude = std::stod(get(*listed, "longitude"));
    city.weight = static_cast<uint8_t>(extra.range(1, 20));
    extra.range(0, 5);  // as in add_city
    city.climate_region = climate_of[static_cast<std::size_t>(nation)];
    cities.push_back(city);
    town_cities[{nation, town}] = city.id;
    used_towns.insert(town);
    return city.id;
  }

  // A ground in the town named "<town> Park", "<town> Road" .. (the first free of them).
  int32_t town_ground(int32_t city, const std::string& town, int capacity, int seats) {
    static const char* const kinds[] = {" Park",   " Road",   " Lane",  " Ground",
                                        " Meadow", " Street", " Field", " Common"};
    std::string name = town + kinds[0];
    for (int k = 0, start = extra.range(0, 7); k < 8 && used_grounds.count(name); ++k)
      name = town + kinds[(start + k) % 8];
    for (int k = 2; used_grounds.count(name); ++k) name = town + " Park " + std::to_string(k);
    used_grounds.insert(name);
    const int32_t id = new_stadium(city, name, capacity);
    STADIUM& g = stadiums.back();
    g.seated_capacity = std::min(seats, capacity);
    g.expansion_capacity = capacity + extra.range(0, 5) * 1000;
    g.undersoil_heating = static_cast<uint8_t>(extra.range(0, 1));
    return id;
  }

  // The club's ground by its line's or its division's ranges (capacity, seats; "all" seats
  // an all-seater), with the attendances it holds.
  void division_ground(Made& m, int32_t city) {
    int lo = 5000, hi = 20000, seats_lo = 0, seats_hi = 0;
    const Fields* lines[] = {m.listed, m.division};
    bool all = false, have_seats = false;
    for (const Fields* f : lines)
      if (f && range_of(*f, "capacity", lo, hi)) break;
    for (const Fields* f : lines)
      if (f && !get(*f, "seats").empty()) {
        all = get(*f, "seats") == "all";
        have_seats = all || range_of(*f, "seats", seats_lo, seats_hi);
        break;
      }
    const int capacity = extra.range(lo / 100, hi / 100) * 100;
    const int seats = all ? capacity : have_seats ? extra.range(seats_lo / 10, seats_hi / 10) * 10 : capacity / 2;
    m.club.stadium = town_ground(city, m.town, capacity, seats);
  }

  // A listed club's near= names the club whose ground is a neighbour of its own.
  bool link_neighbouring_grounds(std::string& error) {
    for (std::size_t c = 0; c < clubs.size(); ++c) {
      const Fields* line = invented_club[c] ? nullptr : find_listed(static_cast<int32_t>(c));
      if (!line || get(*line, "near").empty()) continue;
      int32_t other = NO_LINK;
      for (std::size_t k = 0; k < clubs.size(); ++k) {
        char name[sizeof clubs[k].long_name + 1];
        copy_field(name, sizeof name, clubs[k].long_name);
        if (get(*line, "near") == name) other = static_cast<int32_t>(k);
      }
      if (other < 0) {
        error = "no club " + get(*line, "near") + " near " + get(*line, "name");
        return false;
      }
      stadiums[static_cast<std::size_t>(clubs[c].stadium)].near_stadium = clubs[static_cast<std::size_t>(other)].stadium;
    }
    return true;
  }

  bool make_clubs(int n, std::string& error) {
    const Fields& nation = recipe.nations[static_cast<std::size_t>(n)];
    const Fields& group = *group_of(nation);
    int league = -1;
    for (std::size_t k = 0; k < club_comps.size(); ++k)
      if (club_comps[k].nation == n && league < 0) league = static_cast<int>(k);
    std::vector<Made> own;
    for (const Fields& c : recipe.clubs)
      if (find_by_name(recipe.nations, get(c, "nation")) == n) {
        Made m;
        m.club = new_club(get(c, "name"), get(c, "short", get(c, "name").c_str()), n,
                          get_int(c, "reputation", rng.range(1000, 8000)));
        m.listed = &c;
        m.club.division = league;
        // division=none keeps a listed club (an all-star side) out of every division.
        if (get(c, "division") == "none") {
          m.club.division = NO_LINK;
        } else if (!get(c, "division").empty()) {
          m.club.division = comp_named(get(c, "division"));
          if (m.club.division < 0) {
            error = "no division " + get(c, "division") + " for " + get(c, "name");
            return false;
          }
          m.division = division_line(m.club.division, n);
        }
        // group=: the club's group, zone or regional competition, whatever its division.
        if (!get(c, "group").empty()) {
          m.club.group = comp_named(get(c, "group"));
          if (m.club.group < 0) {
            error = "no group " + get(c, "group") + " for " + get(c, "name");
            return false;
          }
        }
        m.town = get(c, "town");
        if (m.division && m.town.empty()) m.town = invent_town(n);
        own.push_back(m);
      }
    bool pyramid = false;
    for (const Fields& d : recipe.divisions) {
      if (find_by_name(recipe.nations, get(d, "nation")) != n) continue;
      pyramid = true;
      const int comp = comp_named(get(d, "comp"));
      if (comp < 0) {
        error = "no division " + get(d, "comp");
        return false;
      }
      // The listed clubs of every nation count towards the division line they play under
      // (of a competition shared by several nations' lines, their nation's, else the first).
      // group_only=1: the line's clubs play in no division and take its competition as their
      // group (a regional championship or its lower division); listed clubs name it apart.
      const bool group_only = get_int(d, "group_only", 0) != 0;
      int listed = 0;
      for (const Fields& c : recipe.clubs)
        listed += !group_only && same_name(get(c, "division"), get(d, "comp")) &&
                  division_line(comp, find_by_name(recipe.nations, get(c, "nation"))) == &d;
      const Fields* t = town_names_of(n);
      const auto kinds = split(t ? get(*t, "kinds") : "Town,United,Rovers,Athletic", ',');
      int rep_lo = 1000, rep_hi = 8000;
      range_of(d, "reputation", rep_lo, rep_hi);
      const int shared = get_int(d, "shared", 0), second = get_int(d, "second", 0);
      const auto preferred = split(get(d, "preferred"), ',');
      // groups="Name:count,...": the division's clubs in order take these group links.
      std::vector<int32_t> group_links;
      for (const std::string& g : split(get(d, "groups"), ',')) {
        const auto parts = split(g, ':');
        const int32_t link = parts.size() == 2 ? comp_named(parts[0]) : -1;
        if (link < 0) {
          error = "no group " + g + " for " + get(d, "comp");
          return false;
        }
        group_links.insert(group_links.end(), static_cast<std::size_t>(std::stoi(parts[1])), link);
      }
      for (int k = 0; listed + k < get_int(d, "clubs", 0); ++k) {
        Made m;
        const bool tenant = k < 2 * shared && k % 2 == 1;
        std::string name;
        if (tenant) {
          const Made& partner = own.back();
          m.partner = static_cast<int>(own.size()) - 1;
          m.town = partner.town;
          char other[sizeof partner.club.long_name + 1];
          copy_field(other, sizeof other, partner.club.long_name);
          for (int tries = 0; tries < 20 && (name.empty() || name == other); ++tries)
            name = m.town + " " + pick(extra, kinds);
          if (name == other) name = m.town + " Wanderers";
        } else {
          m.town = invent_town(n);
          name = m.town + " " + pick(extra, kinds);
        }
        const int plain = k - 2 * shared;
        m.second = plain >= 0 && plain < second;
        if (plain >= second && plain - second < static_cast<int>(preferred.size()))
          m.preferred = std::stoi(preferred[static_cast<std::size_t>(plain - second)]);
        // graded=1: the reputations step down evenly from the top of the range.
        const int count = get_int(d, "clubs", 0) - listed;
        const int reputation = get_int(d, "graded", 0)
                                   ? rep_hi - (count > 1 ? (rep_hi - rep_lo) * k / (count - 1) : 0)
                                   : extra.range(rep_lo, rep_hi);
        m.club = new_club(name, name.substr(0, CLUB_SHORT_NAME_SIZE - 1), n, reputation);
        m.club.division = group_only ? NO_LINK : comp;
        if (group_only) m.club.group = comp;
        if (k < static_cast<int>(group_links.size())) m.club.group = group_links[static_cast<std::size_t>(k)];
        m.division = &d;
        own.push_back(m);
      }
    }
    if (!pyramid) {
      const int wanted = get_int(nation, "clubs", 3);
      while (static_cast<int>(own.size()) < wanted) {
        const std::string town = invent(rng, split(get(group, "second"), ','), 2);
        const char* kinds[] = {" United", " Rovers", " Athletic", " Town"};
        const std::string name = town + kinds[rng.next() % 4];
        Made m;
        const int standing = standing_of(nation);
        m.club = new_club(name, name.substr(0, 25), n, rng.range(200 * standing + 500, 400 * standing + 1500));
        m.club.division = league;
        own.push_back(m);
      }
    }
    const int32_t first = static_cast<int32_t>(clubs.size());
    for (Made& m : own) {
      CLUB& c = m.club;
      if (m.division)
        c.status = static_cast<uint8_t>(
            get_int(m.listed ? *m.listed : *m.division, "status", get_int(*m.division, "status", CLUB_PROFESSIONAL)));
      if (m.partner >= 0) {
        const CLUB& landlord = clubs[static_cast<std::size_t>(first + m.partner)];
        c.stadium = landlord.stadium;
        c.owns_stadium = 0;
      } else if (m.division) {
        division_ground(m, town_city(n, m.town, m.listed));
      } else if (!m.town.empty()) {
        int lo = 10000, hi = 40000;
        range_of(*m.listed, "capacity", lo, hi);
        const int capacity = extra.range(lo / 100, hi / 100) * 100;
        c.stadium = town_ground(town_city(n, m.town, m.listed), m.town, capacity, capacity);
      } else {
        c.stadium = add_town(n, group);
      }
      if (m.second) {
        const STADIUM& ground = stadiums[static_cast<std::size_t>(c.stadium)];
        const int capacity = extra.range(1, 5) * 1000;
        c.second_stadium = town_ground(ground.city, m.town, capacity, capacity / 2);
      }
      if (m.preferred) c.preferred_match_day = m.preferred;
      clubs.push_back(c);
      division_of_club.push_back(m.division);
      invented_club.push_back(m.listed ? 0 : 1);
    }
    return true;
  }

  // Last season's tables of each pyramid: every club's previous division and final place.
  // A division line says which of last season's places went up (promoted=1,2,5) and how
  // many went down (relegated=3): the clubs that came down from the division above took
  // its bottom places, those that came up the promoted places of the division below, and
  // the rest stayed. A listed club may name its previous division and place (previous=,
  // position=); the other listed clubs stayed.
  bool plan_last_season(int32_t club_count, std::string& error) {
    std::map<int, std::vector<const Fields*>> chains;
    for (const Fields& d : recipe.divisions)
      if (!get_int(d, "group_only", 0)) chains[find_by_name(recipe.nations, get(d, "nation"))].push_back(&d);
    auto members_of = [&](const Fields* d) {
      std::vector<int32_t> out;
      for (int32_t c = 0; c < club_count; ++c)
        if (division_of_club[static_cast<std::size_t>(c)] == d) out.push_back(c);
      return out;
    };
    auto promoted_of = [](const Fields& d) {
      std::vector<int> out;
      for (const std::string& p : split(get(d, "promoted"), ',')) out.push_back(std::stoi(p));
      return out;
    };
    // last= gives last season's club count where it differs from this season's.
    auto last_size = [&](const Fields& d) {
      return get_int(d, "last", static_cast<int>(members_of(&d).size()));
    };
    struct Slot {
      int comp;
      int position;
    };
    for (const auto& [nation, chain] : chains) {
      for (std::size_t i = 0; i < chain.size(); ++i) {
        const Fields& d = *chain[i];
        const int comp = comp_named(get(d, "comp"));
        const std::vector<int32_t> members = members_of(&d);
        const int size = last_size(d);
        const std::vector<int> up = promoted_of(d);
        std::vector<Slot> slots;
        for (int p = 1; p <= size - get_int(d, "relegated", 0); ++p)
          if (std::find(up.begin(), up.end(), p) == up.end()) slots.push_back({comp, p});
        if (i > 0) {
          const Fields& above = *chain[i - 1];
          const int above_size = last_size(above);
          for (int p = above_size - get_int(above, "relegated", 0) + 1; p <= above_size; ++p)
            slots.push_back({comp_named(get(above, "comp")), p});
        }
        if (i + 1 < chain.size())
          for (int p : promoted_of(*chain[i + 1])) slots.push_back({comp_named(get(*chain[i + 1], "comp")), p});
        if (slots.size() != members.size()) {
          error = "last season of " + get(d, "comp") + ": " + std::to_string(slots.size()) + " places for " +
                  std::to_string(members.size()) + " clubs";
          return false;
        }
        std::vector<char> taken(slots.size(), 0);
        auto take = [&](int32_t club, int prev, int position) {
          std::vector<std::size_t> free;
          for (std::size_t k = 0; k < slots.size(); ++k)
            if (!taken[k] && (prev < 0 || slots[k].comp == prev) && (position <= 0 || slots[k].position == position))
              free.push_back(k);
          if (free.empty()) return false;
          const std::size_t k = free[extra.next() % free.size()];
          taken[k] = 1;
          clubs[static_cast<std::size_t>(club)].previous_division = slots[k].comp;
          clubs[static_cast<std::size_t>(club)].last_position = static_cast<uint8_t>(slots[k].position);
          return true;
        };
        // Named places first, then the listed clubs that stayed, then the invented ones.
        for (int pass = 0; pass < 3; ++pass)
          for (int32_t c : members) {
            const bool invented = invented_club[static_cast<std::size_t>(c)];
            const Fields* line = invented ? nullptr : find_listed(c);
            const bool named = line && !get(*line, "previous").empty();
            if (pass != (invented ? 2 : named ? 0 : 1)) continue;
            const int prev = named ? comp_named(get(*line, "previous")) : invented ? -1 : comp;
            if (!take(c, prev, named ? get_int(*line, "position", 0) : 0)) {
              error = "last season of " + get(d, "comp") + ": no place for club " + std::to_string(c);
              return false;
            }
          }
      }
    }
    return true;
  }
  const Fields* find_listed(int32_t club) const {
    char name[sizeof clubs[0].long_name + 1];
    copy_field(name, sizeof name, clubs[static_cast<std::size_t>(club)].long_name);
    const int k = find_by_name(recipe.clubs, name);
    return k < 0 ? nullptr : &recipe.clubs[static_cast<std::size_t>(k)];
  }

  // The clubs a competition's invented past draws on: the divisions of a cup's final line,
  // a division's own clubs, else the clubs of its nation (every club for one of no nation).
  std::vector<int32_t> history_pool(const COMP_RECORD& comp, int32_t club_count) const {
    std::vector<int> divisions{comp.id};
    for (const Fields& f : recipe.finals)
      if (comp_named(get(f, "comp")) == comp.id)
        for (const std::string& name : split(get(f, "divisions", get(f, "champion").c_str()), ','))
          divisions.push_back(comp_named(name));
    std::vector<int32_t> pool;
    for (int32_t c = 0; c < club_count; ++c)
      if (std::find(divisions.begin(), divisions.end(), +clubs[static_cast<std::size_t>(c)].division) !=
          divisions.end())
        pool.push_back(c);
    if (pool.empty())
      for (int32_t c = 0; c < club_count; ++c)
        if (comp.nation < 0 || clubs[static_cast<std::size_t>(c)].nation == comp.nation) pool.push_back(c);
    return pool;
  }

  // The club that finished in the place of a division last season, or none.
  int32_t finished(int comp, int position, int32_t club_count) const {
    for (int32_t c = 0; c < club_count; ++c)
      if (clubs[static_cast<std::size_t>(c)].previous_division == comp &&
          clubs[static_cast<std::size_t>(c)].last_position == position)
        return c;
    return NO_LINK;
  }
  void set_history(int comp, int season, const std::vector<int32_t>& places) {
    COMP_HISTORY* h = nullptr;
    for (COMP_HISTORY& old : club_history)
      if (old.comp == comp && old.season == season) h = &old;
    if (!h) {
      club_history.push_back(COMP_HISTORY{});
      h = &club_history.back();
      h->id = static_cast<int32_t>(club_history.size() - 1);
      h->comp = comp;
      h->season = static_cast<int16_t>(season);
    }
    for (int k = 0; k < 4; ++k)
      h->clubs[k] = k < static_cast<int>(places.size()) ? places[static_cast<std::size_t>(k)] : NO_LINK;
  }

  // Last season's entries of a pyramid's competitions: each nation's division its first
  // four places; each final line two finalists drawn from the clubs that played last season
  // and play now in its divisions, or, for a shield, the champion of a division and the
  // winner of a cup (the division's runner-up when it is the same club).
  bool last_season_history(int32_t club_count, std::string& error) {
    constexpr int kSeason = 1999;
    for (const Fields& d : recipe.divisions) {
      const int comp = comp_named(get(d, "comp"));
      if (club_comps[static_cast<std::size_t>(comp)].nation < 0) continue;
      std::vector<int32_t> top;
      for (int p = 1; p <= 4; ++p) top.push_back(finished(comp, p, club_count));
      set_history(comp, kSeason, top);
    }
    for (const Fields& f : recipe.finals) {
      const int comp = comp_named(get(f, "comp"));
      if (comp < 0) {
        error = "final: no competition " + get(f, "comp");
        return false;
      }
      std::vector<int32_t> two;
      if (!get(f, "champion").empty()) {
        const int league = comp_named(get(f, "champion")), cup = comp_named(get(f, "cup"));
        int32_t cup_winner = NO_LINK;
        for (const COMP_HISTORY& h : club_history)
          if (h.comp == cup && h.season == kSeason) cup_winner = h.clubs[0];
        const int32_t champion = finished(league, 1, club_count);
        two = {champion, cup_winner == champion ? finished(league, 2, club_count) : cup_winner};
      } else {
        std::vector<int> divisions;
        for (const std::string& name : split(get(f, "divisions"), ',')) divisions.push_back(comp_named(name));
        const int nation = club_comps[static_cast<std::size_t>(comp)].nation;
        std::vector<int32_t> pool;
        for (int32_t c = 0; c < club_count; ++c) {
          const CLUB& club = clubs[static_cast<std::size_t>(c)];
          auto in = [&](int32_t div) { return std::find(divisions.begin(), divisions.end(), div) != divisions.end(); };
          if (in(club.division) && in(club.previous_division) && (nation < 0 || club.nation == nation))
            pool.push_back(c);
        }
        if (pool.size() < 2) {
          error = "final: too few clubs for " + get(f, "comp");
          return false;
        }
        const std::size_t a = extra.next() % pool.size();
        std::size_t b = extra.next() % (pool.size() - 1);
        if (b >= a) ++b;
        two = {pool[a], pool[b]};
      }
      if (two[0] < 0 || two[1] < 0) {
        error = "final: no finalists for " + get(f, "comp");
        return false;
      }
      if (extra.range(0, 1)) std::swap(two[0], two[1]);
      set_history(comp, kSeason, two);
    }
    return true;
  }

  // The referees of a nation whose football is played: as many as the game's pools of its
  // divisions need (half a division's clubs and ten, the largest need for every division)
  // and a few more, at most 80; every other nation 0..8. Most values lie in the game's
  // ranges; a few lie outside them, or lack a nation or a plausible birth date, so that the
  // game's fill-in has work.
  void add_referees() {
    Random& r = referee_rng;
    const int nation_count = static_cast<int>(recipe.nations.size());
    for (int n = 0; n < nation_count; ++n) {
      const Fields& nation = recipe.nations[static_cast<std::size_t>(n)];
      int divisions = 0, largest = 0;
      for (const Fields& d : recipe.divisions)
        if (get(d, "nation") == get(nation, "name")) {
          ++divisions;
          largest = std::max(largest, get_int(d, "clubs", 0) / 2 + 10);
        }
      if (divisions == 0 && get_int(nation, "active", 0) != 0) {
        divisions = 1;
        largest = get_int(nation, "clubs", 0) / 2 + 10;
      }
      const int count = divisions ? std::min(largest * divisions + r.range(3, 8), 80) : r.range(0, 8);
      int32_t city = NO_LINK;
      for (const CITY& c : cities)
        if (c.nation == n) {
          city = c.id;
          break;
        }
      const auto& firsts = first_of[static_cast<std::size_t>(n)];
      const auto& seconds = second_of[static_cast<std::size_t>(n)];
      for (int k = 0; k < count; ++k) {
        OFFICIAL o{};
        o.id = static_cast<int32_t>(officials.size());
        o.first_name = firsts.empty() ? NO_LINK : firsts[r.next() % firsts.size()];
        o.second_name = seconds.empty() ? NO_LINK : seconds[r.next() % seconds.size()];
        const bool ancient = r.range(0, 40) == 0;
        // Day first, then year: two draws in one call would leave their order to the compiler.
        const int day = r.range(0, 364);
        o.birth_date = make_record_date(day, ancient ? r.range(1880, 1909) : r.range(1948, 1972));
        o.ability = static_cast<int16_t>(r.range(1, 20));
        o.nation = r.range(0, 30) == 0 ? NO_LINK : n;
        o.city = city;
        o.values_30[0] = static_cast<int16_t>(r.range(40, 200));
        o.values_30[1] = static_cast<int16_t>(r.range(o.values_30[0], 200));
        o.values_30[2] = static_cast<int16_t>(r.range(1, 120));
        for (int b = 0; b < 7; ++b) o.values_36[b] = static_cast<uint8_t>(r.range(1, 20));
        // One in twelve has a value the game must fill in.
        if (r.range(0, 11) == 0) {
          const int which = r.range(0, 9);
          if (which < 3) o.values_30[which] = static_cast<int16_t>(r.range(0, 1) ? 0 : 250);
          else o.values_36[which - 3] = static_cast<uint8_t>(r.range(0, 1) ? 0 : 25);
        }
        officials.push_back(o);
      }
    }
  }

  // A nation's climate: its climate= key, else the region of the table that lists it or
  // its continent.
  bool assign_climates(std::string& error) {
    climate_of.assign(recipe.nations.size(), -1);
    if (!climates) return true;
    for (std::size_t n = 0; n < recipe.nations.size(); ++n) {
      const Fields& f = recipe.nations[n];
      const std::string named = get(f, "climate");
      climate_of[n] = named.empty() ? climates->region_of(get(f, "name"), get(f, "continent")) : climates->find(named);
      if (!named.empty() && climate_of[n] < 0) {
        error = "no climate region " + named;
        return false;
      }
    }
    return true;
  }

  bool build(std::string& error) {
    const int nation_count = static_cast<int>(recipe.nations.size());
    if (!assign_climates(error)) return false;
    first_of.resize(static_cast<std::size_t>(nation_count));
    second_of.resize(static_cast<std::size_t>(nation_count));
    NAME_RECORD blank{};
    blank.id = 0;
    blank.nation = -1;
    blank.frequency = 1;
    common.push_back(blank);
    for (const std::string& word : split(get(recipe.people, "common_names"), ',')) {
      NAME_RECORD n = blank;
      n.id = static_cast<int32_t>(common.size());
      std::string text = word;
      text[0] = static_cast<char>(text[0] >= 'a' && text[0] <= 'z' ? text[0] - 'a' + 'A' : text[0]);
      copy_field(n.text, sizeof n.text, text.c_str());
      common.push_back(n);
    }
    for (int n = 0; n < nation_count; ++n) {
      const Fields* group = group_of(recipe.nations[static_cast<std::size_t>(n)]);
      if (!group) {
        error = "no name group";
        return false;
      }
      for (int k = 0; k < 10; ++k) {
        NAME_RECORD a{};
        a.id = static_cast<int32_t>(first.size());
        copy_field(a.text, sizeof a.text, invent(rng, split(get(*group, "first"), ','), 2).c_str());
        a.nation = n;
        a.frequency = static_cast<int8_t>(rng.range(1, 10));
        first_of[static_cast<std::size_t>(n)].push_back(static_cast<int32_t>(a.id));
        first.push_back(a);
        NAME_RECORD b{};
        b.id = static_cast<int32_t>(second.size());
        copy_field(b.text, sizeof b.text, invent(rng, split(get(*group, "second"), ','), 2).c_str());
        b.nation = n;
        b.frequency = static_cast<int8_t>(rng.range(1, 10));
        second_of[static_cast<std::size_t>(n)].push_back(static_cast<int32_t>(b.id));
        second.push_back(b);
      }
    }
    // Competitions: club competitions first, then those of national teams.
    for (const Fields& c : recipe.comps) {
      COMP_RECORD r{};
      copy_field(r.name, sizeof r.name, get(c, "name").c_str());
      copy_field(r.short_name, sizeof r.short_name, get(c, "short", get(c, "name").c_str()).c_str());
      copy_field(r.abbreviation, sizeof r.abbreviation, get(c, "code").c_str());
      const int nation = find_by_name(recipe.nations, get(c, "nation"));
      r.nation = nation;
      int continent = find_by_name(recipe.continents, get(c, "continent"));
      if (continent < 0 && nation >= 0)
        continent = find_by_name(recipe.continents, get(recipe.nations[static_cast<std::size_t>(nation)], "continent"));
      r.continent = continent;
      r.colours[0] = NO_LINK;
      r.colours[1] = NO_LINK;
      r.reputation = static_cast<int16_t>(get_int(c, "reputation", 1));
      (get(c, "kind", "club") == "nation" ? nation_comps : club_comps).push_back(r);
    }
    if (!plan_season_leagues(error)) return false;
    for (std::size_t i = 0; i < club_comps.size(); ++i) club_comps[i].id = static_cast<int32_t>(i);
    for (std::size_t i = 0; i < nation_comps.size(); ++i)
      nation_comps[i].id = static_cast<int32_t>(club_comps.size() + i);

    // Clubs: the listed ones of each nation, then invented ones up to the nation's count,
    // or, for a nation with a pyramid, up to each division's count.
    for (int n = 0; n < nation_count; ++n)
      if (!make_clubs(n, error)) return false;
    add_season_clubs();
    if (!link_neighbouring_grounds(error)) return false;
    const int32_t club_count = static_cast<int32_t>(clubs.size());
    // National teams: first teams in nation order, then second teams.
    for (int pass = 0; pass < 2; ++pass)
      for (int n = 0; n < nation_count; ++n) {
        const Fields& nation = recipe.nations[static_cast<std::size_t>(n)];
        const std::string name = get(nation, "name") + (pass ? " U21" : "");
        CLUB t = new_club(name, name, n, pass ? 1 : standing_of(nation) * NATION_LEVEL_STEP);
        t.status = CLUB_PROFESSIONAL;
        clubs.push_back(t);
      }
    for (std::size_t i = 0; i < clubs.size(); ++i) clubs[i].id = static_cast<int32_t>(i);
    if (!plan_last_season(club_count, error)) return false;
    plan_season_places(club_count);
    for (int32_t i = 0; i < club_count; ++i) {
      const int32_t other = (i + 1) % club_count;
      clubs[static_cast<std::size_t>(i)].rivals[0] = other == i ? NO_LINK : other;
    }
    // A listed club's linked= names the club it is linked with, both ways.
    for (int32_t i = 0; i < club_count; ++i) {
      const Fields* line = invented_club[static_cast<std::size_t>(i)] ? nullptr : find_listed(i);
      if (!line || get(*line, "linked").empty()) continue;
      int32_t other = NO_LINK;
      for (int32_t k = 0; k < club_count && other < 0; ++k) {
        char name[sizeof clubs[0].long_name + 1];
        copy_field(name, sizeof name, clubs[static_cast<std::size_t>(k)].long_name);
        if (get(*line, "linked") == name) other = k;
      }
      if (other < 0 || other == i) {
        error = "no club " + get(*line, "linked") + " linked with " + get(*line, "name");
        return false;
      }
      clubs[static_cast<std::size_t>(i)].rivals[1] = other;
      clubs[static_cast<std::size_t>(other)].rivals[1] = i;
    }

    // People: a manager and players for every club, national managers, free agents.
    // The clubs of played nations may have squads of their own size, with goalkeepers.
    const int per_club = get_int(recipe.people, "per_club", 12);
    const int active_squad = std::min(get_int(recipe.people, "active_squad", 0), CLUB_SQUAD_SIZE);
    const int keepers = get_int(recipe.people, "goalkeepers", 0);
    const int young = get_int(recipe.people, "young", 0);  // the last squad places
    std::set<int32_t> pyramid_leagues;
    for (int32_t c = 0; c < club_count; ++c)
      if (division_of_club[static_cast<std::size_t>(c)]) {
        const int32_t d = clubs[static_cast<std::size_t>(c)].division;  // packed: copied
        pyramid_leagues.insert(d);
      }
    for (int32_t c = 0; c < club_count; ++c) {
      std::optional<SideDraws> side;
      if (first_season_club >= 0 && c >= first_season_club) side.emplace(*this);
      CLUB& club = clubs[static_cast<std::size_t>(c)];
      club.manager = add_person(club.nation, c, 5, false, true);
      // A pyramid's clubs have whole squads whatever their nation, a well-known club of
      // another nation placed in one of its divisions too.
      const int32_t league = club.division;  // packed: copied
      // A club of a pyramid's regional competition only has no division to be a guest in.
      const bool guest = league >= 0 && pyramid_leagues.count(league) != 0 &&
                         club_comps[static_cast<std::size_t>(league)].nation != club.nation;
      const bool played = get_int(recipe.nations[static_cast<std::size_t>(club.nation)], "active", 0) != 0 ||
                          division_of_club[static_cast<std::size_t>(c)] || guest;
      if (played && active_squad > 0) {
        for (int k = 0; k < active_squad; ++k)
          club.squad[k] = add_person(club.nation, c, 11, true, false, k < keepers ? 1 : 0, k >= active_squad - young);
        continue;
      }
      for (int k = 1; k < per_club && k <= CLUB_SQUAD_SIZE; ++k)
        club.squad[k - 1] = add_person(club.nation, c, 11, true, false);
    }
    for (int n = 0; n < nation_count; ++n) {
      const int32_t team = club_count + n;
      const int32_t m = add_person(n, -1, 0, false, true);
      staff[static_cast<std::size_t>(m)].national_team = team;
      staff[static_cast<std::size_t>(m)].national_job = 5;
      clubs[static_cast<std::size_t>(team)].manager = m;
    }
    const int free_agents = get_int(recipe.people, "free_agents", 0);
    for (int k = 0; k < free_agents; ++k) add_person(k % nation_count, -1, 0, true, false);
    // Enough players of every nationality for a national squad: free agents make up the
    // rest, the first of them goalkeepers.
    const int national_pool = get_int(recipe.people, "national_pool", 0);
    if (national_pool > 0) {
      std::vector<int> of_nation(static_cast<std::size_t>(nation_count), 0);
      for (const STAFF& s : staff)
        if (s.player_data >= 0 && s.nationality >= 0) ++of_nation[static_cast<std::size_t>(s.nationality)];
      for (int n = 0; n < nation_count; ++n)
        for (int k = of_nation[static_cast<std::size_t>(n)];
             k < get_int(recipe.nations[static_cast<std::size_t>(n)], "players", national_pool); ++k)
          pool_players.insert(add_person(n, -1, 0, true, false, k - of_nation[static_cast<std::size_t>(n)] < keepers ? 1 : 0));
    }
    for (STAFF_PREFERENCES& p : preferences) p.favourite_clubs[0] = rng.range(0, club_count - 1);
    // Most clubs have one to three physios, one in four none; they come last so that every
    // other person keeps his index.
    std::swap(rng, physio_rng);
    for (int32_t c = 0; c < club_count; ++c) {
      CLUB& club = clubs[static_cast<std::size_t>(c)];
      const int physios = rng.range(0, 3) == 0 ? 0 : rng.range(1, 3);
      for (int k = 0; k < physios; ++k) {
        club.physios[k] = add_person(club.nation, c, JOB_PHYSIO, false, true);
        preferences.back().favourite_clubs[0] = rng.range(0, club_count - 1);
      }
    }
    std::swap(rng, physio_rng);

    // A listed club's squad= fills its squad to that size (the first added a goalkeeper), so
    // that the deeper rotations of the line-up have their players.
    std::swap(rng, squad_extra);
    for (int32_t c = 0; c < club_count; ++c) {
      const Fields* line = invented_club[static_cast<std::size_t>(c)] ? nullptr : find_listed(c);
      if (!line) continue;
      const int size = std::min(get_int(*line, "squad", 0), CLUB_SQUAD_SIZE);
      int have = 0;
      while (have < CLUB_SQUAD_SIZE && clubs[static_cast<std::size_t>(c)].squad[have] >= 0) ++have;
      for (int k = have; k < size; ++k) {
        const int32_t person =
            add_person(clubs[static_cast<std::size_t>(c)].nation, c, 11, true, false, k == have ? 1 : 0);
        clubs[static_cast<std::size_t>(c)].squad[k] = person;
        preferences.back().favourite_clubs[0] = rng.range(0, club_count - 1);
      }
    }
    std::swap(rng, squad_extra);
    add_backrooms(club_count);
    if (!add_student(club_count, error)) return false;
    if (!add_foreigners(club_count, error)) return false;
    // spread=1 on the people line: the invented clubs' managers' tactical preferences span
    // 1..20, each manager's six a different step of the cycle; listed clubs keep theirs.
    if (get_int(recipe.people, "spread", 0))
      for (int32_t c = 0; c < club_count; ++c) {
        if (!invented_club[static_cast<std::size_t>(c)]) continue;
        const int32_t m = clubs[static_cast<std::size_t>(c)].manager;
        if (m < 0 || staff[static_cast<std::size_t>(m)].non_player_data < 0) continue;
        NON_PLAYER& n = non_players[static_cast<std::size_t>(staff[static_cast<std::size_t>(m)].non_player_data)];
        int8_t* prefs[] = {&n.attacking, &n.directness, &n.free_role, &n.man_marking, &n.offside_trap, &n.pressing};
        for (int b = 0; b < 6; ++b) *prefs[b] = static_cast<int8_t>(1 + (c + 7 * b) % 20);
      }
    shape_players(club_count);
    finish_student();
    name_known_players(club_count);
    mix_nationalities(club_count);
    fill_nationals();
    name_generated_people();

    // The draws the officials once took from the main generator, kept so that the rest of
    // each world stays as it was.
    for (int i = 0; i < get_int(recipe.people, "officials_per_nation", 1) * nation_count * 3; ++i) rng.next();
    add_referees();

    // Competitions with results of their own are left out of the plain history.
    std::vector<NamedResults> named;
    if (!named_results(named, error)) return false;
    auto has_named = [&](int32_t comp) {
      for (const NamedResults& n : named)
        if (n.comp == comp) return true;
      return false;
    };
    const int seasons = get_int(recipe.history, "seasons", 0);
    for (int s = 0; s < seasons; ++s) {
      for (const COMP_RECORD& comp : club_comps) {
        if (has_named(comp.id)) continue;
        const std::vector<int32_t> pool = history_pool(comp, club_count);
        COMP_HISTORY h{};
        h.id = static_cast<int32_t>(club_history.size());
        h.comp = comp.id;
        h.season = static_cast<int16_t>(1997 - s);
        for (int k = 0; k < 4; ++k)
          h.clubs[k] =
              k < static_cast<int>(pool.size()) ? pool[(static_cast<std::size_t>(k + s)) % pool.size()] : NO_LINK;
        club_history.push_back(h);
      }
      for (const COMP_RECORD& comp : nation_comps) {
        COMP_HISTORY h{};
        h.comp = comp.id;
        h.season = static_cast<int16_t>(1997 - 4 * s);
        for (int k = 0; k < 4; ++k) h.clubs[k] = k < nation_count ? club_count + (k + s) % nation_count : NO_LINK;
        nation_history.push_back(h);
      }
    }
    // Five seasons of winners and runners-up with repeat winners: the strongest three clubs
    // of the pool take the titles A, B, A, C, A from the newest season back.
    // A final between two continents: their strongest clubs by turns, the pool's from
    // the newest season on, the other side's the season before.
    for (const NamedResults& results : named) {
      const std::vector<int32_t>& pool = results.pool;
      const int winner[] = {0, 1, 0, 2, 0}, runner_up[] = {1, 0, 2, 0, 1};
      for (int s = 0; s < results.seasons; ++s) {
        COMP_HISTORY h{};
        h.id = static_cast<int32_t>(club_history.size());
        h.comp = results.comp;
        h.season = static_cast<int16_t>(1999 - s);
        if (!results.versus.empty()) {
          const std::vector<int32_t>& a = s % 2 ? results.versus : pool;
          const std::vector<int32_t>& b = s % 2 ? pool : results.versus;
          h.clubs[0] = a[static_cast<std::size_t>(s / 2) % a.size()];
          h.clubs[1] = b[static_cast<std::size_t>(s / 2) % b.size()];
          h.clubs[2] = h.clubs[3] = NO_LINK;
          club_history.push_back(h);
          continue;
        }
        // With two clubs the third's seasons go to the second.
        auto pick = [&](int i) { return static_cast<std::size_t>(i) < pool.size() ? static_cast<std::size_t>(i) : 1u; };
        const std::size_t w = pick(winner[s % 5]);
        const std::size_t r = pick(runner_up[s % 5]);
        h.clubs[0] = pool[w];
        h.clubs[1] = r != w ? pool[r] : NO_LINK;
        h.clubs[2] = h.clubs[3] = NO_LINK;
        club_history.push_back(h);
      }
    }
    if (!last_season_history(club_count, error)) return false;
    if (!national_results(club_count, error)) return false;
    for (std::size_t i = 0; i < nation_history.size(); ++i)
      nation_history[i].id = static_cast<int32_t>(club_history.size() + i);
    for (std::size_t i = 0; i < staff.size() && i < 20; ++i) {
      if (staff[i].club < 0) continue;
      STAFF_HISTORY h{};
      h.id = static_cast<int32_t>(staff_history.size());
      h.person = staff[i].id;
      h.season = 1996;
      h.club = staff[i].club;
      h.appearances = static_cast<uint8_t>(rng.range(0, 40));
      h.goals = static_cast<uint8_t>(rng.range(0, 15));
      staff_history.push_back(h);
    }
    add_seasons_abroad(club_count);
    add_foreigner_seasons();
    // The awards go to the people made before the student, as they went before he came.
    const std::size_t awarded =
        (first_foreigner >= 0 ? static_cast<std::size_t>(first_foreigner) : staff.size()) - (student >= 0 ? 1 : 0);
    for (std::size_t a = 0; a < recipe.awards.size(); ++a) {
      STAFF_COMP_HISTORY h{};
      h.id = static_cast<int32_t>(award_history.size());
      h.first_person = static_cast<int32_t>(rng.next() % awarded);
      h.second_person = static_cast<int32_t>(rng.next() % awarded);
      h.third_person = -1;
      award_history.push_back(h);
    }
    add_national_stadiums();
    if (!plan_grounds(error)) return false;
    if (!add_venues(error)) return false;
    settle_crowds();
    draw_starting_cash();
    settle_ownership();
    settle_wages();
    settle_facilities();
    return true;
  }

  // Each club's training facilities by its standing: a level for every 500 of its
  // reputation, two either way as its first draw fell (drawn from 5 to 18 alike for every
  // club, a small club's monthly upkeep of them ran to twice its income).
  void settle_facilities() {
    const int32_t club_count = static_cast<int32_t>(clubs.size()) - 2 * static_cast<int32_t>(recipe.nations.size());
    for (int32_t c = 0; c < club_count; ++c) {
      CLUB& club = clubs[static_cast<std::size_t>(c)];
      const int drawn = club.youth_facilities;
      club.youth_facilities = static_cast<uint8_t>(std::clamp(club.reputation / 500 + (drawn - 11) / 3, 1, 20));
    }
  }

  // The big English clubs are public limited companies, a fifth of the small English
  // professional clubs rent their grounds, and the grounds two clubs move to in June 2001
  // stand ready in their towns.
  void settle_ownership() {
    const int32_t club_count = static_cast<int32_t>(clubs.size()) - 2 * static_cast<int32_t>(recipe.nations.size());
    for (int32_t i = 0; i < club_count; ++i) {
      CLUB& c = clubs[static_cast<std::size_t>(i)];
      const int32_t n = c.nation;  // packed: copied
      if (n < 0 || get(recipe.nations[static_cast<std::size_t>(n)], "name") != "England") continue;
      if (c.reputation >= 8000) c.public_company = 1;
      if (c.reputation < 2500 && c.status == CLUB_PROFESSIONAL && i % 5 == 0 && c.stadium >= 0) c.owns_stadium = 0;
    }
    // Each new ground stands in the moving club's town.
    for (const auto& [mover, name, capacity] :
         {std::tuple<const char*, const char*, int>{"Brighton and Hove Albion", "Falmer Stadium", 22000},
          {"Southampton", "St. Mary's Stadium", 32000}})
      for (int32_t i = 0; i < club_count; ++i) {
        const CLUB& c = clubs[static_cast<std::size_t>(i)];
        const int32_t ground = c.stadium;  // packed: copied
        if (std::strcmp(c.long_name, mover) != 0 || ground < 0) continue;
        const int32_t id = new_stadium(stadiums[static_cast<std::size_t>(ground)].city, name, capacity);
        stadiums[static_cast<std::size_t>(id)].undersoil_heating = 0;
        break;
      }
  }

  // A nation's standing 1..20 as its recipe line gives it; its reputation is the standing
  // in twentieths of the clubs' scale.
  static int standing_of(const Fields& nation) { return std::clamp(get_int(nation, "reputation", 10), 1, 20); }

  // Every side's crowds by its reputation, as a real league's run: about R x R / 2000 for a
  // club (a 9,800 club some 48,000, a 3,000 club 4,500), twice that for a national team,
  // within nine tenths of its ground, the lowest half the average and the highest at most
  // the ground's capacity.
  void settle_crowds() {
    const int32_t club_count = static_cast<int32_t>(clubs.size()) - 2 * static_cast<int32_t>(recipe.nations.size());
    for (int32_t i = 0; i < static_cast<int32_t>(clubs.size()); ++i) {
      CLUB& c = clubs[static_cast<std::size_t>(i)];
      const int64_t r = std::max<int>(c.reputation, 1);
      const int32_t ground = c.stadium;  // packed: copied
      const int64_t capacity = ground >= 0 ? stadiums[static_cast<std::size_t>(ground)].capacity : 100000;
      const int64_t wanted = std::max<int64_t>(250, r * r / (i < club_count ? 2000 : 1000));
      const int64_t average = std::min(wanted, capacity * 9 / 10);
      c.average_attendance = static_cast<int32_t>(average);
      c.minimum_attendance = static_cast<int32_t>(average / 2);
      c.maximum_attendance = static_cast<int32_t>(std::min(capacity, average * 3 / 2));
    }
  }

  // Each club's starting cash in the base unit by its reputation R and status: about
  // R^3 / 40,000 for a professional club (a 9,800 club some 24,000,000, a 5,000 club
  // 3,000,000, a 2,500 club 400,000), a third of it for a semi-professional club and a fifth
  // for an amateur one, with a fifth either way by chance; national teams none.
  void draw_starting_cash() {
    const int32_t club_count = static_cast<int32_t>(clubs.size()) - 2 * static_cast<int32_t>(recipe.nations.size());
    for (int32_t i = 0; i < club_count; ++i) {
      CLUB& c = clubs[static_cast<std::size_t>(i)];
      const int64_t r = std::max<int>(c.reputation, 1);
      int64_t cash = r * r * r / 40000;
      if (c.status == CLUB_SEMI_PROFESSIONAL) cash /= 3;
      if (c.status == CLUB_AMATEUR) cash /= 5;
      cash = cash * money_rng.range(80, 120) / 100;
      c.starting_cash = static_cast<int32_t>(std::max<int64_t>(cash, 1000));
    }
  }

  // The backroom lines, after every other person so that each keeps his index: at most
  // clubs of the nation's top divisions (divisions=, by reputation) a chairman with staff
  // data (one club in ten none), an assistant manager and one to three coaches; two
  // directors at the top division's clubs, one to four scouts at those of the top two;
  // each chairman's favourite and disliked people among his players and a few outsiders;
  // favoured and disliked staff of every such club; and out_of_work= managers, assistants
  // and coaches of no club, some of them foreign, 35 to 68 years old.
  // The student: a young player of the nation at a club of the named division, under the
  // name the person screen knows him by. He comes after everyone else, and his names after
  // every other name, of no nation so that no nation's names are drawn differently.
  bool add_student(int32_t club_count, std::string& error) {
    if (recipe.student.empty()) return true;
    const int nation = find_by_name(recipe.nations, get(recipe.student, "nation"));
    const int division = comp_named(get(recipe.student, "division"));
    std::vector<int32_t> at;
    for (int32_t c = 0; c < club_count; ++c) {
      const CLUB& club = clubs[static_cast<std::size_t>(c)];
      if (club.nation == nation && club.division == division && club.squad[CLUB_SQUAD_SIZE - 1] < 0) at.push_back(c);
    }
    const std::string name = UNIVERSITY_STUDENT_NAME;
    const std::size_t space = name.find(' ');
    if (at.empty() || space == std::string::npos) {
      error = "no club of " + get(recipe.student, "division") + " for the student";
      return false;
    }
    std::swap(rng, student_rng);
    const int32_t c = at[static_cast<std::size_t>(rng.next() % at.size())];
    student = add_person(nation, c, 11, true, false, 0, true);
    preferences.back().favourite_clubs[0] = c;
    STAFF& s = staff[static_cast<std::size_t>(student)];
    // Born late in the year before, so that he is his age from the game's first day, the
    // first of January, until the first season has begun.
    const int year = 1999 - get_int(recipe.student, "age", 19);
    s.birth_date = make_record_date(rng.range(200, 360), year);
    s.age = static_cast<int16_t>(year);
    s.international_caps = s.international_goals = 0;
    std::swap(rng, student_rng);
    NAME_RECORD n{};
    n.nation = -1;
    n.frequency = 1;
    n.id = static_cast<int32_t>(first.size());
    copy_field(n.text, sizeof n.text, name.substr(0, space).c_str());
    first.push_back(n);
    s.first_name = n.id;
    n.id = static_cast<int32_t>(second.size());
    copy_field(n.text, sizeof n.text, name.substr(space + 1).c_str());
    second.push_back(n);
    s.second_name = n.id;
    CLUB& club = clubs[static_cast<std::size_t>(c)];
    int slot = 0;
    while (club.squad[slot] >= 0) ++slot;
    club.squad[slot] = student;
    return true;
  }
  // A foreigners line: each club of the nation's named divisions gets players= (a range)
  // players of the from= nations, with caps= international caps and joined= the year they
  // came to the club. They come after everyone else, with draws of their own, so that the
  // rest of the world stays as it was.
  bool add_foreigners(int32_t club_count, std::string& error) {
    if (recipe.foreigners.empty()) return true;
    first_foreigner = static_cast<int32_t>(staff.size());
    std::swap(rng, foreign_rng);
    for (const Fields& line : recipe.foreigners) {
      const int nation = find_by_name(recipe.nations, get(line, "nation"));
      std::vector<int32_t> divisions;
      for (const std::string& name : split(get(line, "divisions"), ',')) divisions.push_back(comp_named(name));
      std::vector<int> from;
      for (const std::string& name : split(get(line, "from"), ','))
        if (const int n = find_by_name(recipe.nations, name); n >= 0) from.push_back(n);
      if (nation < 0 || from.empty()) {
        std::swap(rng, foreign_rng);
        error = "foreigners: no nation " + get(line, "nation") + " or none of " + get(line, "from");
        return false;
      }
      int least = 2, most = 3, caps_lo = 0, caps_hi = 40, joined_lo = 1995, joined_hi = 1999;
      range_of(line, "players", least, most);
      range_of(line, "caps", caps_lo, caps_hi);
      range_of(line, "joined", joined_lo, joined_hi);
      for (int32_t c = 0; c < club_count; ++c) {
        CLUB& club = clubs[static_cast<std::size_t>(c)];
        const int32_t division = club.division;  // packed: copied
        if (club.nation != nation || std::find(divisions.begin(), divisions.end(), division) == divisions.end()) continue;
        const int wanted = rng.range(least, most);
        for (int k = 0; k < wanted; ++k) {
          int slot = 0;
          while (slot < CLUB_SQUAD_SIZE && club.squad[slot] >= 0) ++slot;
          if (slot >= CLUB_SQUAD_SIZE) break;
          const int homeland = from[static_cast<std::size_t>(rng.next() % from.size())];
          const int32_t person = add_person(homeland, c, 11, true, false, 0);
          preferences.back().favourite_clubs[0] = c;
          STAFF& s = staff[static_cast<std::size_t>(person)];
          s.international_caps = static_cast<uint8_t>(rng.range(caps_lo, caps_hi));
          s.international_goals = static_cast<uint8_t>(s.international_caps ? rng.range(0, s.international_caps / 4) : 0);
          const int year = rng.range(joined_lo, joined_hi);
          const int day = rng.range(0, 364);
          s.club_job_date = make_record_date(day, year);
          s.contract_end = make_record_date(160, rng.range(2001, 2004));
          club.squad[slot] = person;
        }
      }
    }
    std::swap(rng, foreign_rng);
    return true;
  }
  // Each foreigner's seasons at his club from the year he came to the one before the game,
  // so that his years in the nation are known when the game begins (a new game dates every
  // earlier joining at its own start). No draws.
  void add_foreigner_seasons() {
    if (first_foreigner < 0) return;
    for (std::size_t i = static_cast<std::size_t>(first_foreigner); i < staff.size(); ++i) {
      const STAFF& s = staff[i];
      const int joined = s.club_job_date.get_year();
      for (int season = joined; season <= 1998; ++season) {
        STAFF_HISTORY h{};
        h.id = static_cast<int32_t>(staff_history.size());
        h.person = s.id;
        h.season = static_cast<int16_t>(season);
        h.club = s.club;
        h.appearances = static_cast<uint8_t>(12 + (s.id + season) % 25);
        h.goals = static_cast<uint8_t>((s.id * 3 + season) % 7);
        staff_history.push_back(h);
      }
    }
  }
  // His potential, as shaped, raised into the recipe's range.
  void finish_student() {
    if (student < 0) return;
    std::swap(rng, student_rng);
    PLAYER& p = players[static_cast<std::size_t>(staff[static_cast<std::size_t>(student)].player_data)];
    int lo = 101, hi = 101;
    range_of(recipe.student, "potential", lo, hi);
    p.potential_ability = static_cast<int16_t>(std::max<int>(p.potential_ability, rng.range(lo, hi)));
    std::swap(rng, student_rng);
  }
  // knownas: so many players of the nation's clubs carry one of the common names, each a
  // different player.
  void name_known_players(int32_t club_count) {
    if (recipe.known_as.empty() || common.size() < 2) return;
    const int nation = find_by_name(recipe.nations, get(recipe.known_as, "nation"));
    std::vector<int32_t> pool;
    for (int32_t c = 0; c < club_count; ++c) {
      const CLUB& club = clubs[static_cast<std::size_t>(c)];
      if (club.nation != nation) continue;
      for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
        if (const int32_t p = club.squad[k];
            p >= 0 && p != student && !is_foreigner(p) && staff[static_cast<std::size_t>(p)].player_data >= 0)
          pool.push_back(p);
    }
    std::swap(rng, student_rng);
    const int wanted = get_int(recipe.known_as, "players", 0);
    for (int k = 0; k < wanted && !pool.empty(); ++k) {
      const std::size_t pick = rng.next() % pool.size();
      staff[static_cast<std::size_t>(pool[pick])].common_name = 1 + k % static_cast<int32_t>(common.size() - 1);
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    std::swap(rng, student_rng);
  }

  void add_backrooms(int32_t club_count) {
    std::swap(rng, backroom_rng);
    for (const Fields& line : recipe.backrooms) {
      const int nation = find_by_name(recipe.nations, get(line, "nation"));
      if (nation < 0) continue;
      // The nation's divisions (the competitions its clubs play their league in), highest first.
      std::set<int32_t> leagues;
      for (int32_t c = 0; c < club_count; ++c) {
        const int32_t division = clubs[static_cast<std::size_t>(c)].division;  // packed: copied
        leagues.insert(division);
      }
      std::vector<const COMP_RECORD*> divisions;
      for (const COMP_RECORD& comp : club_comps)
        if (comp.nation == nation && leagues.count(int32_t{comp.id})) divisions.push_back(&comp);
      std::stable_sort(divisions.begin(), divisions.end(),
                       [](const COMP_RECORD* a, const COMP_RECORD* b) { return a->reputation > b->reputation; });
      auto level_of = [&](int32_t division) {
        for (std::size_t k = 0; k < divisions.size(); ++k)
          if (divisions[k]->id == division) return static_cast<int>(k);
        return -1;
      };
      const int levels = get_int(line, "divisions", 4);
      const int first_new = static_cast<int>(staff.size());
      auto aged = [&](int32_t person, int youngest, int oldest) {
        STAFF& s = staff[static_cast<std::size_t>(person)];
        const int year = 2000 - rng.range(youngest, oldest);
        s.birth_date = make_record_date(rng.range(0, 364), year);
        s.age = static_cast<int16_t>(year);
        return person;
      };
      // The standing is drawn on the clubs' 0..10000 and written on the data's 1..200, which
      // the new game's set-up multiplies by 50 (it takes a value beyond 200 for none).
      auto standing = [&](int32_t person, int lo, int hi) {
        const int32_t np = staff[static_cast<std::size_t>(person)].non_player_data;
        NON_PLAYER& n = non_players[static_cast<std::size_t>(np)];
        const int current = rng.range(lo, hi);
        const int home = std::min(10000, current + rng.range(0, 500));
        const int world = std::max(1, current - rng.range(0, 1500));
        auto stored = [](int v) { return static_cast<int16_t>(std::clamp(v / 50, 1, 200)); };
        n.current_reputation = stored(current);
        n.home_reputation = stored(home);
        n.world_reputation = stored(world);
        preferences.back().favourite_clubs[0] = rng.range(0, club_count - 1);
        return person;
      };
      auto staff_of = [&](int32_t c, int job, int youngest, int oldest) {
        const int reputation = clubs[static_cast<std::size_t>(c)].reputation;
        const int32_t p = add_person(nation, c, job, false, true);
        return standing(aged(p, youngest, oldest), std::max(1, reputation / 4), std::max(2, reputation * 3 / 4));
      };
      std::vector<int32_t> chairmen;
      for (int32_t c = 0; c < club_count; ++c) {
        CLUB& club = clubs[static_cast<std::size_t>(c)];
        const int32_t division = club.division;  // packed: copied
        const int level = club.nation == nation ? level_of(division) : -1;
        if (level < 0 || level >= levels) continue;
        if (rng.range(0, 9) != 0) {
          const int32_t chairman = staff_of(c, JOB_CHAIRMAN, 45, 75);
          club.chairman = chairman;
          chairmen.push_back(chairman);
        }
        if (level == 0)
          for (int k = 0; k < 2; ++k) club.directors[k] = staff_of(c, JOB_MANAGING_DIRECTOR, 40, 70);
        if (rng.range(0, 9) != 0) club.assistant_manager = staff_of(c, JOB_ASSISTANT_MANAGER, 32, 60);
        if (rng.range(0, 9) != 0)
          for (int k = 0, coaches = rng.range(1, 3); k < coaches; ++k) club.coaches[k] = staff_of(c, JOB_COACH, 28, 62);
        if (level < 2)
          for (int k = 0, scouts = rng.range(1, 4); k < scouts; ++k) club.scouts[k] = staff_of(c, JOB_SCOUT, 30, 68);
      }
      // Out of work: managers, assistants and coaches by their standing, one in four from
      // another nation of the same name group.
      const int out_of_work = get_int(line, "out_of_work", 60);
      std::vector<int> kin;
      const Fields* own_group = group_of(recipe.nations[static_cast<std::size_t>(nation)]);
      for (int n = 0; n < static_cast<int>(recipe.nations.size()); ++n)
        if (n != nation && group_of(recipe.nations[static_cast<std::size_t>(n)]) == own_group) kin.push_back(n);
      std::vector<int32_t> unemployed;
      for (int k = 0; k < out_of_work; ++k) {
        const int from = !kin.empty() && rng.range(0, 3) == 0 ? kin[rng.next() % kin.size()] : nation;
        const int32_t p = add_person(from, -1, JOB_UNEMPLOYED, false, true);
        unemployed.push_back(standing(aged(p, 35, 68), 500, 8000));
      }
      // Likes and dislikes: a chairman's among his players, now and then someone else; a
      // club's favoured and disliked staff among the staff of others and those out of work.
      const int last = static_cast<int>(staff.size()) - 1;
      for (const int32_t chairman : chairmen) {
        const CLUB& club = clubs[static_cast<std::size_t>(staff[static_cast<std::size_t>(chairman)].club)];
        std::vector<int32_t> players;
        for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) {
          const int32_t player = club.squad[k];  // packed: copied
          if (player >= 0) players.push_back(player);
        }
        STAFF_PREFERENCES& pref = preferences[static_cast<std::size_t>(staff[static_cast<std::size_t>(chairman)].preferences)];
        for (int k = 0; k < 3; ++k) {
          const bool outsider = players.empty() || rng.range(0, 4) == 0;
          pref.favourite_people[k] = outsider ? rng.range(0, last) : players[rng.next() % players.size()];
          const bool disliked_outsider = players.empty() || rng.range(0, 4) == 0;
          if (k < 2) pref.disliked_people[k] = disliked_outsider ? rng.range(0, last) : players[rng.next() % players.size()];
        }
      }
      const std::vector<int32_t>& staff_pool = unemployed;
      for (int32_t c = 0; c < club_count && !staff_pool.empty(); ++c) {
        CLUB& club = clubs[static_cast<std::size_t>(c)];
        const int32_t division = club.division;  // packed: copied
        if (club.nation != nation || level_of(division) < 0 || level_of(division) >= levels) continue;
        for (int k = 0; k < 2; ++k) {
          const int32_t liked = rng.range(0, 2) ? staff_pool[rng.next() % staff_pool.size()] : rng.range(first_new, last);
          const int32_t disliked = staff_pool[rng.next() % staff_pool.size()];
          if (liked != disliked && staff[static_cast<std::size_t>(liked)].club != c) club.favoured_staff[k] = liked;
          if (k == 0) club.disliked_staff[k] = disliked;
        }
      }
    }
    std::swap(rng, backroom_rng);
  }

  // The weekly wages of each club's people in the base unit by its reputation R: a player
  // about R^3 / 36,000,000 (a 9,800 club some 26,000, a 5,000 club 3,500, a 2,000 club
  // 220) from half to one and a half of it, the manager one and a half times that, the
  // other staff two fifths; at least 50. A club of a nation of the second class pays two
  // fifths of it and one of the third three tenths, as its gates, television money and
  // season tickets bring it a quarter or a tenth of a first-class nation's (paid alike,
  // their top divisions' wages ran to twice their income). A national manager is paid as a
  // club of his team's reputation pays its manager; a player of no club asks what a club of
  // his own standing (his current reputation on the clubs' scale) pays.
  void settle_wages() {
    const int32_t club_count = static_cast<int32_t>(clubs.size()) - 2 * static_cast<int32_t>(recipe.nations.size());
    auto wage_at = [&](int64_t reputation, const STAFF& s, int share = 10) {
      const int64_t r = std::max<int64_t>(reputation, 1);
      int64_t wage = r * r * r / 36000000 * money_rng.range(50, 150) / 100 * share / 10;
      if (s.player_data < 0) wage = s.club_job == JOB_MANAGER || s.club < 0 ? wage * 3 / 2 : wage * 2 / 5;
      return static_cast<int32_t>(std::max<int64_t>(50, wage / 10 * 10));
    };
    auto share_of = [&](int32_t club) {
      const int nation = clubs[static_cast<std::size_t>(club)].nation;  // packed: copied
      const int cls = nation >= 0 && nation < static_cast<int>(recipe.nations.size())
                          ? get_int(recipe.nations[static_cast<std::size_t>(nation)], "class", 2)
                          : 2;
      return cls <= 1 ? 10 : cls == 2 ? 4 : 3;
    };
    for (STAFF& s : staff) {
      const int32_t c = s.club;  // packed: copied
      if (c < 0 || c >= club_count || s.id == student || is_foreigner(s.id)) continue;
      s.wage = wage_at(clubs[static_cast<std::size_t>(c)].reputation, s, share_of(c));
    }
    // The people of no club after every club's, so that the clubs' wages keep their draws.
    const bool in_play = get(recipe.people, "form") == "game";
    for (STAFF& s : staff) {
      if (s.club >= 0) continue;
      const int32_t team = s.national_team;  // packed: copied
      if (s.player_data < 0 && team >= 0 && team < static_cast<int32_t>(clubs.size())) {
        s.wage = wage_at(clubs[static_cast<std::size_t>(team)].reputation, s);
      } else if (s.player_data >= 0) {
        const int standing = players[static_cast<std::size_t>(s.player_data)].current_reputation;
        s.wage = wage_at(in_play ? standing : standing * 50, s);
      }
    }
    // The student's last, then the foreigners', so that everyone else's wage keeps its draw.
    if (student >= 0) {
      STAFF& s = staff[static_cast<std::size_t>(student)];
      const int32_t c = s.club;  // packed: copied
      s.wage = wage_at(clubs[static_cast<std::size_t>(c)].reputation, s, share_of(c));
    }
    for (std::size_t i = first_foreigner >= 0 ? static_cast<std::size_t>(first_foreigner) : staff.size(); i < staff.size();
         ++i) {
      STAFF& s = staff[i];
      const int32_t c = s.club;  // packed: copied
      if (c >= 0 && c < club_count) s.wage = wage_at(clubs[static_cast<std::size_t>(c)].reputation, s, share_of(c));
    }
  }

  // A ground in the city, all of its places seated, with heating and no roof.
  int32_t new_stadium(int32_t city, const std::string& name, int capacity) {
    STADIUM s{};
    s.id = static_cast<int32_t>(stadiums.size());
    copy_field(s.name, sizeof s.name, name.c_str());
    s.city = city;
    s.capacity = capacity;
    s.seated_capacity = capacity;
    s.expansion_capacity = capacity;
    s.near_stadium = NO_LINK;
    s.retractable_roof = 0;
    s.undersoil_heating = 1;
    stadiums.push_back(s);
    return s.id;
  }

  // A nation with a stadium= value gets a national stadium of that size in a city of its
  // own, which is its national team's ground.
  void add_national_stadiums() {
    const int nation_count = static_cast<int>(recipe.nations.size());
    const int32_t club_count = static_cast<int32_t>(clubs.size()) - 2 * nation_count;
    national_stadiums.assign(static_cast<std::size_t>(nation_count), NO_LINK);
    for (int n = 0; n < nation_count; ++n) {
      const Fields& nation = recipe.nations[static_cast<std::size_t>(n)];
      const int capacity = get_int(nation, "stadium", 0);
      if (capacity <= 0) continue;
      const std::string town = get(nation, "stadium_town");
      // A named town without a club gets a city of its own within the nation's bounds.
      auto known = town_cities.find({n, town});
      const int32_t city = known != town_cities.end() ? known->second
                           : town.empty()           ? add_city(extra, n, *group_of(nation), "by").id
                                                    : town_city(n, town, nullptr);
      const int32_t id = new_stadium(city, get(nation, "name") + " National Stadium", capacity);
      national_stadiums[static_cast<std::size_t>(n)] = id;
      clubs[static_cast<std::size_t>(club_count + n)].stadium = id;
    }
  }

  // The nationresult lines: a national-team competition's seasons as they were, its first
  // four nations in place order; the competition's generated seasons give way to them.
  bool national_results(int32_t club_count, std::string& error) {
    std::set<int32_t> replaced;
    for (const Fields& line : recipe.nation_results) {
      const std::string name = get(line, "comp");
      const COMP_RECORD* comp = nullptr;
      for (const COMP_RECORD& c : nation_comps)
        if (same_name(std::string(c.name, strnlen(c.name, sizeof c.name)), name)) comp = &c;
      if (!comp) {
        error = "nationresult: no national-team competition " + name;
        return false;
      }
      const std::vector<std::string> places = split(get(line, "places"), ',');
      const int season = get_int(line, "season", 0);
      if (places.empty() || places.size() > 4 || season < 1900 || season > 1999) {
        error = "nationresult: " + name + " needs a season before 2000 and one to four places";
        return false;
      }
      const int32_t id = comp->id;
      if (replaced.insert(id).second)
        nation_history.erase(std::remove_if(nation_history.begin(), nation_history.end(),
                                            [&](const COMP_HISTORY& h) { return h.comp == id; }),
                             nation_history.end());
      COMP_HISTORY h{};
      h.comp = id;
      h.season = static_cast<int16_t>(season);
      for (int k = 0; k < 4; ++k) h.clubs[k] = NO_LINK;
      for (std::size_t k = 0; k < places.size(); ++k) {
        const int n = find_by_name(recipe.nations, places[k]);
        if (n < 0) {
          error = "nationresult: no nation " + places[k];
          return false;
        }
        h.clubs[k] = club_count + n;
      }
      nation_history.push_back(h);
    }
    return true;
  }

  // The venues lines: a tournament host's grounds beside its national stadium, each of
  // them in an invented town of its own within the nation's townnames bounds.
  bool add_venues(std::string& error) {
    for (const Fields& line : recipe.venues) {
      const int n = find_by_name(recipe.nations, get(line, "nation"));
      if (n < 0 || !town_names_of(n)) {
        error = "venues: no nation with townnames " + get(line, "nation");
        return false;
      }
      int lo = 30000, hi = 60000;
      range_of(line, "capacity", lo, hi);
      const int count = get_int(line, "count", 0);
      if (count < 1 || count > 16 || lo < 1000) {
        error = "venues: " + get(line, "nation") + " needs a count of 1 to 16 grounds of 1,000 places or more";
        return false;
      }
      std::swap(extra, venue_rng);
      for (int k = 0; k < count; ++k) {
        const std::string town = invent_town(n);
        const int32_t city = town_city(n, town, nullptr);
        const int capacity = lo + extra.range(0, (hi - lo) / 1000) * 1000;
        town_ground(city, town, capacity, capacity);
      }
      std::swap(extra, venue_rng);
    }
    return true;
  }

  // The grounds lines: among a nation's clubs (in club order) pairs that share a ground,
  // grounds that name a neighbouring one, small grounds, second grounds and preferred
  // match days.
  bool plan_grounds(std::string& error) {
    const int32_t club_count = static_cast<int32_t>(clubs.size()) - 2 * static_cast<int32_t>(recipe.nations.size());
    for (const Fields& plan : recipe.grounds) {
      const int n = find_by_name(recipe.nations, get(plan, "nation"));
      if (n < 0) {
        error = "grounds: no nation " + get(plan, "nation");
        return false;
      }
      std::vector<std::size_t> own;
      for (int32_t c = 0; c < club_count; ++c)
        if (clubs[static_cast<std::size_t>(c)].nation == n) own.push_back(static_cast<std::size_t>(c));
      const std::size_t count = own.size();
      auto ground_of = [&](std::size_t k) -> STADIUM& {
        return stadiums[static_cast<std::size_t>(clubs[own[k]].stadium)];
      };
      const std::size_t shared = static_cast<std::size_t>(get_int(plan, "shared", 0));
      for (std::size_t i = 0; i < shared && 3 * i + 1 < count; ++i) clubs[own[3 * i + 1]].stadium = clubs[own[3 * i]].stadium;
      const std::size_t neighbours = static_cast<std::size_t>(get_int(plan, "neighbours", 0));
      for (std::size_t i = 0; i < neighbours && 2 * i + 2 <= count; ++i)
        ground_of(count - 1 - 2 * i).near_stadium = clubs[own[count - 2 - 2 * i]].stadium;
      std::size_t k = count / 2;
      for (const std::string& size : split(get(plan, "small"), ',')) {
        if (k >= count) break;
        STADIUM& ground = ground_of(k++);
        ground.capacity = ground.seated_capacity = std::stoi(size);
        ground.expansion_capacity = ground.capacity + 2000;
      }
      const std::size_t second = static_cast<std::size_t>(get_int(plan, "second", 0));
      for (std::size_t i = 0; i < second && 4 + i < count; ++i) {
        CLUB& club = clubs[own[4 + i]];
        const STADIUM& ground = stadiums[static_cast<std::size_t>(club.stadium)];
        char name[sizeof club.short_name + 1];
        copy_field(name, sizeof name, club.short_name);
        club.second_stadium = new_stadium(ground.city, std::string(name) + " Lane", extra.range(3, 12) * 1000);
      }
      k = 7;
      for (const std::string& day : split(get(plan, "preferred"), ','))
        if (k < count) clubs[own[k++]].preferred_match_day = std::stoi(day);
    }
    return true;
  }
};

template <class T>
void install(T*& table, int32_t& count, const std::vector<T>& a, const std::vector<T>& b = {}) {
  allocate_table(table, static_cast<int64_t>(a.size() + b.size()));
  if (!a.empty()) std::memcpy(table, a.data(), a.size() * sizeof(T));
  if (!b.empty()) std::memcpy(table + a.size(), b.data(), b.size() * sizeof(T));
  count = static_cast<int32_t>(a.size() + b.size());
}

// Every club's home, away and third kits in the world's well-known colours: a well-known
// club its own, a national team its nation's, any other a choice by its name.
void dress_clubs(const Recipe& r, const std::vector<NATION>& nations, std::vector<CLUB>& clubs) {
  auto link = [&r](const char* colour) { return static_cast<LINK>(find_by_name(r.colours, colour)); };
  // The records are packed: their kit fields are written one by one, never through a pointer.
  auto put = [&link](CLUB& c, const CLUB_KITS& kits) {
    c.home_colours[0] = link(kits.home.shirt);
    c.home_colours[1] = link(kits.home.second);
    c.away_colours[0] = link(kits.away.shirt);
    c.away_colours[1] = link(kits.away.second);
    c.third_colours[0] = link(kits.third.shirt);
    c.third_colours[1] = link(kits.third.second);
  };
  auto name_of = [](const std::vector<Fields>& list, std::size_t i) { return get(list[i], "name"); };
  const std::size_t nation_count = nations.size();
  const std::size_t first_national = clubs.size() >= 2 * nation_count ? clubs.size() - 2 * nation_count : 0;
  auto colour_name = [&r](LINK c) {
    return c >= 0 && c < static_cast<LINK>(r.colours.size()) ? get(r.colours[static_cast<std::size_t>(c)], "name")
                                                              : std::string();
  };
  for (std::size_t i = 0; i < clubs.size(); ++i) {
    CLUB& c = clubs[i];
    char name[sizeof c.long_name + 1];
    copy_field(name, sizeof name, c.long_name);
    CLUB_KITS kits;
    if (i >= first_national) {
      const std::size_t n = (i - first_national) % nation_count;
      const NATION& nation = nations[n];
      const std::string shirt = colour_name(nation.colours[0]), second = colour_name(nation.colours[1]);
      const std::string third = colour_name(nation.colours[2]), fourth = colour_name(nation.colours[3]);
      const std::string nation_name = name_of(r.nations, n);
      if (shirt.empty() || second.empty()) {
        kits = invented_club_kits(nation_name);
      } else {
        const KIT away{third.c_str(), fourth.c_str()};
        kits = national_team_kits(nation_name, KIT{shirt.c_str(), second.c_str()},
                                  third.empty() || fourth.empty() ? nullptr : &away);
      }
      put(c, kits);
      continue;
    }
    const CLUB_KITS* known = well_known_club_kits(name);
    kits = known ? *known : invented_club_kits(name);
    put(c, kits);
  }
}

// Puts the built world into the game's tables as base data.
void install_world(const Recipe& r, Builder& w) {
  free_world_database();
  std::vector<CONTINENT> continents;
  for (const Fields& f : r.continents) {
    CONTINENT c{};
    c.id = static_cast<int32_t>(continents.size());
    copy_field(c.name, sizeof c.name, get(f, "name").c_str());
    copy_field(c.abbreviation, sizeof c.abbreviation, get(f, "abbreviation").c_str());
    copy_field(c.adjective, sizeof c.adjective, get(f, "adjective").c_str());
    copy_field(c.long_name, sizeof c.long_name, get(f, "long").c_str());
    copy_field(c.second_name, sizeof c.second_name, get(f, "second").c_str());
    c.ranking_weight = std::stod(get(f, "weight", "1"));
    continents.push_back(c);
  }
  install(db_continents, db_continent_count, continents);
  std::vector<COLOUR> colours;
  for (const Fields& f : r.colours) {
    COLOUR c{};
    c.id = static_cast<int32_t>(colours.size());
    copy_field(c.name, sizeof c.name, get(f, "name").c_str());
    const auto rgb = split(get(f, "rgb", "0,0,0"), ',');
    c.red = static_cast<uint8_t>(rgb.size() > 0 ? std::stoi(rgb[0]) : 0);
    c.green = static_cast<uint8_t>(rgb.size() > 1 ? std::stoi(rgb[1]) : 0);
    c.blue = static_cast<uint8_t>(rgb.size() > 2 ? std::stoi(rgb[2]) : 0);
    colours.push_back(c);
  }
  install(db_colours, db_colour_count, colours);
  std::vector<NATION> nations;
  for (const Fields& f : r.nations) {
    NATION n{};
    std::memset(&n, 0, sizeof n);
    n.id = static_cast<int32_t>(nations.size());
    copy_field(n.name, sizeof n.name, get(f, "name").c_str());
    copy_field(n.short_name, sizeof n.short_name, get(f, "short", get(f, "name").c_str()).c_str());
    copy_field(n.abbreviation, sizeof n.abbreviation, get(f, "code").c_str());
    copy_field(n.nationality, sizeof n.nationality, get(f, "nationality").c_str());
    n.continent = find_by_name(r.continents, get(f, "continent"));
    n.region = static_cast<int8_t>(get_int(f, "region", 0));
    // The language fields: the recipe's language= and languages=, else the table's.
    const auto known = nation_languages().find(get(f, "name"));
    NationLanguage speech = known != nation_languages().end() ? known->second : NationLanguage{0, 0, 0};
    speech.code = static_cast<int8_t>(get_int(f, "language", speech.code));
    if (known == nation_languages().end()) speech.first = static_cast<uint8_t>(speech.code);
    const auto spoken = split(get(f, "languages", ""), ',');
    if (!spoken.empty()) speech.first = static_cast<uint8_t>(std::stoi(spoken[0]));
    if (spoken.size() > 1) speech.second = static_cast<uint8_t>(std::stoi(spoken[1]));
    n.name_group = speech.code;
    n.languages[0] = speech.first;
    n.languages[1] = speech.second;
    // The capital: the city named, else the nation's first.
    n.capital = NO_LINK;
    const std::string capital = get(f, "capital");
    for (int32_t c = 0; c < static_cast<int32_t>(w.cities.size()); ++c) {
      const CITY& city = w.cities[static_cast<std::size_t>(c)];
      char name[sizeof city.name + 1];
      copy_field(name, sizeof name, city.name);
      if (city.nation == n.id && (capital.empty() || capital == name)) {
        n.capital = c;
        break;
      }
    }
    for (const STAFF& s : w.staff) n.player_count += s.nationality == n.id && s.player_data >= 0;
    n.professional_level = 1;
    n.eu_membership = n.continent >= 0 && n.continent == find_by_name(r.continents, "Europe") ? NATION_EU_MEMBER : 0;
    n.national_stadium = w.national_stadiums.empty() ? NO_LINK : w.national_stadiums[static_cast<std::size_t>(n.id)];
    n.nation_class = static_cast<uint8_t>(get_int(f, "class", 2));
    n.strength = static_cast<int8_t>(get_int(f, "level", get_int(f, "reputation", 10) / 2));
    n.reputation = static_cast<int16_t>(Builder::standing_of(f) * NATION_LEVEL_STEP);
    CLEAR_LINKS(n.colours);
    auto names = split(get(f, "colours"), ',');
    const KIT* own = r.keys && names.empty() ? well_known_nation_colours(get(f, "name")) : nullptr;
    if (own) names = {own->shirt, own->second};
    for (std::size_t k = 0; k < names.size() && k < 6; ++k) n.colours[k] = find_by_name(r.colours, names[k]);
    n.ranking_value = 100.0 * get_int(f, "reputation", 10);
    CLEAR_LINKS(n.linked_nations);
    n.activity = static_cast<uint8_t>(get_int(f, "active", 0));
    // What tours and friendlies read: the zone of the continent, the touring value at 134,
    // the nations it is linked with; and the European coefficient of five past seasons.
    n.zone = static_cast<uint8_t>(get_int(f, "zone", 0));
    n.value_134 = static_cast<int16_t>(get_int(f, "tour", 0));
    const auto linked = split(get(f, "linked"), ',');
    for (std::size_t k = 0; k < linked.size() && k < 3; ++k) n.linked_nations[k] = find_by_name(r.nations, linked[k]);
    const std::vector<double>& values = w.coefficients[static_cast<std::size_t>(n.id)];
    for (std::size_t k = 0; k < values.size() && k < NATION_COEFFICIENT_SEASONS; ++k) n.coefficient_values[k] = values[k];
    nations.push_back(n);
  }
  install(db_nations, db_nation_count, nations);
  std::vector<STAFF_COMP> awards;
  for (const Fields& f : r.awards) {
    STAFF_COMP a{};
    a.id = static_cast<int32_t>(awards.size());
    copy_field(a.name, sizeof a.name, get(f, "name").c_str());
    copy_field(a.short_name, sizeof a.short_name, get(f, "short", get(f, "name").c_str()).c_str());
    const int nation = find_by_name(r.nations, get(f, "nation"));
    a.nation = nation;
    // A continental award's continent comes from its name, as a continental competition's.
    a.continent = nation >= 0 ? static_cast<LINK>(nations[static_cast<std::size_t>(nation)].continent)
                              : static_cast<LINK>(find_by_name(r.continents, get(f, "continent")));
    a.colours[0] = a.colours[1] = NO_LINK;
    awards.push_back(a);
  }
  install(db_staff_comps, db_staff_comp_count, awards);
  if (r.keys) dress_clubs(r, nations, w.clubs);
  install(db_clubs, db_club_count, w.clubs);
  db_nation_club_count = 2 * db_nation_count;
  db_nation_clubs = db_clubs + (db_club_count - db_nation_club_count);
  install(db_cities, db_city_count, w.cities);
  install(db_stadiums, db_stadium_count, w.stadiums);
  install(db_staff, db_staff_count, w.staff);
  install(db_players, db_player_count, w.players);
  install(db_non_players, db_non_player_count, w.non_players);
  install(db_staff_preferences, db_staff_preference_count, w.preferences);
  install(db_staff_history, db_staff_history_count, w.staff_history);
  install(db_officials, db_official_count, w.officials);
  install(db_staff_comp_history, db_staff_comp_history_count, w.award_history);
  install(db_comps, db_comp_count, w.club_comps, w.nation_comps);
  db_nation_comp_count = static_cast<int32_t>(w.nation_comps.size());
  db_nation_comps = db_comps + w.club_comps.size();
  install(db_comp_history, db_comp_history_count, w.club_history, w.nation_history);
  db_nation_comp_history_count = static_cast<int32_t>(w.nation_history.size());
  db_nation_comp_history = db_comp_history + w.club_history.size();
  install(db_first_names, db_first_name_count, w.first);
  install(db_second_names, db_second_name_count, w.second);
  install(db_common_names, db_common_name_count, w.common);
  db_human_records = 0;
  db_extra_comp_records = 0;
  db_language = 0;
}

// The first record in table order whose name occurs in the line, as the game finds the
// nations and clubs of "euro.cfg"; -1 none.
template <class T, std::size_t N>
int32_t first_named_in(const std::string& line, const T* table, int32_t count, char (T::*name)[N]) {
  for (int32_t i = 0; i < count; ++i) {
    char text[N + 1];
    copy_field(text, sizeof text, table[i].*name);
    if (text[0] && line.find(text) != std::string::npos) return i;
  }
  return -1;
}

// "euro.cfg" of the loaded world (eurocfg nations="A,B" clubs=N file=.. unknown=..): for
// each nation a "*" line and its N strongest clubs, each line found by the game's rule as
// the record it stands for; and a fixture of the same form that names a nation and clubs
// the world does not have.
bool write_euro_config(const Fields& f, const std::string& folder, std::string& error) {
  const auto nations = split(get(f, "nations"), ',');
  const int wanted = get_int(f, "clubs", 3);
  std::string text = "# The clubs that hold the European places of the first season, strongest first.\n";
  std::string known_nation, known_club;
  for (const std::string& name : nations) {
    const std::string line = "* " + name;
    const int32_t n = first_named_in(line, db_nations, db_nation_count, &NATION::name);
    if (n < 0 || name != db_nations[n].name) {
      error = "euro.cfg: the line " + line + " does not find its nation";
      return false;
    }
    for (const std::string& other : nations)
      if (other != name && other.find(name) != std::string::npos) {
        error = "euro.cfg: " + name + " occurs in " + other;
        return false;
      }
    std::vector<int32_t> own;
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
      if (db_clubs[c].nation == n) own.push_back(c);
    std::stable_sort(own.begin(), own.end(),
                     [](int32_t a, int32_t b) { return db_clubs[a].reputation > db_clubs[b].reputation; });
    text += "\n" + line + "\n";
    int listed = 0;
    for (int32_t c : own) {
      if (listed >= wanted) break;
      char club[sizeof db_clubs[0].long_name + 1];
      copy_field(club, sizeof club, db_clubs[c].long_name);
      // A club whose name holds an earlier club's name is not found by its line: left out.
      if (first_named_in(club, db_clubs, db_club_count, &CLUB::long_name) != c) continue;
      text += std::string(club) + "\n";
      if (known_club.empty()) known_club = club;
      ++listed;
    }
    if (known_nation.empty()) known_nation = line;
  }
  auto write = [&](const std::string& name, const std::string& body) {
    std::ofstream out(std::filesystem::path(folder) / name, std::ios::binary);
    out << body;
    return static_cast<bool>(out);
  };
  if (!write(get(f, "file", "euro.cfg"), text)) {
    error = "cannot write euro.cfg";
    return false;
  }
  const std::string unknown = get(f, "unknown");
  if (unknown.empty() || known_nation.empty()) return true;
  // The unknown nation's club lines are skipped with it; the unknown club is reported.
  const std::string fixture = "# Names the world does not have.\n* Atlantis\nNowhere Wanderers\n" + known_nation +
                              "\n" + known_club + "\nNowhere Rovers\n";
  for (const char* line : {"Atlantis", "Nowhere Wanderers", "Nowhere Rovers"})
    if (first_named_in(line, db_nations, db_nation_count, &NATION::name) >= 0 ||
        first_named_in(line, db_clubs, db_club_count, &CLUB::long_name) >= 0) {
      error = std::string("euro.cfg fixture: the world has ") + line;
      return false;
    }
  if (!write(unknown, fixture)) {
    error = "cannot write " + unknown;
    return false;
  }
  return true;
}

// Leaves out the records of the named well-known competitions, under any of their names.
bool drop_comps(Recipe& r, const std::vector<std::string>& keys, std::string& error) {
  for (const std::string& key : keys) {
    const IndexKey* found = nullptr;
    for (const IndexKey& k : index_keys(IndexKind::competition))
      if (key == k.key) found = &k;
    if (!found) {
      error = "no such competition key " + key;
      return false;
    }
    std::erase_if(r.comps, [found](const Fields& f) {
      for (const char* name : found->names)
        if (name && same_name(get(f, "name"), name)) return true;
      return false;
    });
  }
  return true;
}

// The press outlets of the world as the game loads it (pundit.cfg): for every nation
// national dailies, a Sunday paper, a radio station, a magazine and a website; for every
// town with a club ground a local daily and a local radio station, every third one filed
// under its club's name. All names are made of the world's own names and our words.
bool write_pundit_config(const std::string& path, unsigned seed) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  static const char* const kDailies[] = {"Clarion", "Courier", "Ledger", "Sentinel", "Dispatch", "Bugle", "Beacon"};
  static const char* const kSundays[] = {"Sunday Lantern", "Sunday Almanac", "Sunday Pennant"};
  static const char* const kLocal[] = {"Evening Lantern", "Gazette and Echo", "Town Crier", "Weekly Post"};
  auto clean = [](const char* text, std::size_t most) {
    std::string s;
    for (std::size_t i = 0; i < most && text[i]; ++i)
      if (text[i] != '"') s += text[i];
    return s;
  };
  unsigned mix = seed ? seed : 1;
  auto pick = [&mix](std::size_t n) {
    mix = mix * 1103515245u + 12345u;
    return static_cast<std::size_t>((mix >> 16) % n);
  };
  std::fprintf(out, "# The press outlets: name, kind, (town or club,) nation.\n");
  for (int32_t n = 0; n < db_nation_count; ++n) {
    const std::string nation = clean(db_nations[n].name, sizeof db_nations[n].name);
    if (nation.empty()) continue;
    const std::size_t first = pick(std::size(kDailies));
    for (std::size_t k = 0; k < 3; ++k)
      std::fprintf(out, "\"The %s %s\" \"NATIONAL_DAILY\" \"%s\"\n", nation.c_str(),
                   kDailies[(first + k) % std::size(kDailies)], nation.c_str());
    std::fprintf(out, "\"The %s %s\" \"NATIONAL_SUNDAY\" \"%s\"\n", nation.c_str(), kSundays[pick(std::size(kSundays))],
                 nation.c_str());
    std::fprintf(out, "\"Radio %s Sportswire\" \"RADIO\" \"%s\"\n", nation.c_str(), nation.c_str());
    std::fprintf(out, "\"%s Football Quarterly\" \"MAGAZINE\" \"%s\"\n", nation.c_str(), nation.c_str());
    std::fprintf(out, "\"%s Football Online\" \"WEBSITE\" \"%s\"\n", nation.c_str(), nation.c_str());
  }
  std::set<int32_t> towns;
  for (int32_t c = 0; c < db_club_count; ++c) {
    const STADIUM* ground = stadium_at(db_clubs[c].stadium);
    const NATION* nation = nation_at(db_clubs[c].nation);
    if (!ground || !city_at(ground->city) || !nation || !towns.insert(+ground->city).second) continue;
    const std::string town = clean(db_cities[ground->city].name, sizeof db_cities[ground->city].name);
    const std::string club = clean(db_clubs[c].long_name, 26);
    const std::string nation_name = clean(nation->name, sizeof nation->name);
    if (town.empty()) continue;
    // The club stands for its town only where the game's reading finds this very club: no
    // town and no club before it answers to the name.
    auto first_named = [&club]() {
      for (int32_t t = 0; t < db_city_count; ++t)
        if (std::strncmp(club.c_str(), db_cities[t].name, 26) == 0) return int32_t{-2};
      for (int32_t k = 0; k < db_club_count; ++k)
        if (std::strncmp(club.c_str(), db_clubs[k].long_name, 26) == 0 ||
            std::strncmp(club.c_str(), db_clubs[k].short_name, 26) == 0)
          return k;
      return int32_t{-1};
    };
    const bool by_club = towns.size() % 3 == 0 && !club.empty() && first_named() == c;
    const std::string field = by_club ? club : town;
    std::fprintf(out, "\"%s %s\" \"LOCAL_DAILY\" \"%s\" \"%s\"\n", town.c_str(), kLocal[pick(std::size(kLocal))],
                 field.c_str(), nation_name.c_str());
    std::fprintf(out, "\"Radio %s Airwaves\" \"LOCAL_RADIO\" \"%s\" \"%s\"\n", town.c_str(), field.c_str(),
                 nation_name.c_str());
  }
  return std::fclose(out) == 0;
}

}  // namespace

int generate_world(const WorldgenOptions& options, std::string& error) {
  Recipe recipe;
  if (!read_recipe(options.recipe, recipe, error)) return 0;
  if (recipe.keys && !add_key_records(recipe, error)) return 0;
  if (!apply_nation_info(recipe, error)) return 0;
  if (!drop_comps(recipe, options.without_comps, error)) return 0;
  if (recipe.nations.empty() || recipe.continents.empty()) {
    error = "a world needs a continent and a nation";
    return 0;
  }
  std::error_code ec;
  std::filesystem::create_directories(options.out_folder, ec);
  const unsigned seed = options.seed ? options.seed : recipe.seed;
  const char* folder = options.out_folder.c_str();
  CLIMATE_TABLE climates;
  if (!read_climate_table(kv_climate_table, climates, error) ||
      !write_weather_config(climates, options.out_folder + "/weather.cfg", error))
    return 0;

  // The names files come from the world as the game loads it.
  {
    Builder world(recipe, seed);
    world.climates = &climates;
    if (!world.build(error)) return 0;
    install_world(recipe, world);
    if (!save_database_files(folder, 0)) {
      error = "cannot write the tables";
      return 0;
    }
    if (!load_database_tables(folder)) {
      error = std::string("the written world does not load: ") + database_load_error();
      return 0;
    }
    if (!recipe.euro_config.empty() && !write_euro_config(recipe.euro_config, options.out_folder, error)) {
      free_world_database();
      return 0;
    }
    if (!write_pundit_config(options.out_folder + "/pundit.cfg", seed)) {
      free_world_database();
      error = "cannot write pundit.cfg";
      return 0;
    }
    const std::string eng = options.out_folder + "/" + names_file_name(0);
    int ok = write_names_file(eng.c_str());
    for (std::size_t n = 0; n < recipe.nations.size(); ++n) {
      const std::string fr = get(recipe.nations[n], "fr");
      if (!fr.empty()) copy_field(db_nations[n].name, sizeof db_nations[n].name, fr.c_str());
    }
    const std::string fra = options.out_folder + "/" + names_file_name(2);
    ok = ok && write_names_file(fra.c_str());
    free_world_database();
    if (!ok) {
      error = "cannot write the names files";
      return 0;
    }
  }
  if (!options.old_versions && options.short_table < 0 && !options.bad_link && !options.bad_names_counts) return 1;

  // Fixtures: the same world again, spoilt as asked.
  Builder world(recipe, seed);
  world.climates = &climates;
  if (!world.build(error)) return 0;
  install_world(recipe, world);
  if (options.bad_link) {
    db_staff[db_staff_count - 1].player_data = db_player_count + 5;
    db_stadiums[0].city = db_city_count;
    db_clubs[0].previous_division = db_comp_count + 200;
  }
  int versions[TABLE_KIND_COUNT] = {};
  if (options.old_versions)
    for (int kind : {KIND_CLUBS, KIND_NATION_CLUBS, KIND_STAFF, KIND_NON_PLAYERS, KIND_PLAYERS, KIND_CLUB_COMPS,
                     KIND_NATION_COMPS, KIND_CITIES})
      versions[kind] = 1;
  const int ok = save_database_files(folder, 0, versions);
  free_world_database();
  if (!ok) {
    error = "cannot write the tables";
    return 0;
  }
  if (options.short_table >= 0) {
    const TABLE_KIND_INFO* info = table_kind_info(options.short_table);
    if (!info) {
      error = "no such table kind";
      return 0;
    }
    const auto path = std::filesystem::path(options.out_folder) / info->file_name;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size == 0) {
      error = "the table to shorten is empty";
      return 0;
    }
    std::filesystem::resize_file(path, size - 1, ec);
  }
  if (options.bad_names_counts) {
    const std::string eng = options.out_folder + "/" + names_file_name(0);
    std::FILE* f = std::fopen(eng.c_str(), "r+b");
    int32_t nations = 0;
    if (!f || std::fseek(f, 12, SEEK_SET) != 0 || std::fread(&nations, 4, 1, f) != 1) {
      if (f) std::fclose(f);
      error = "cannot change eng.lng";
      return 0;
    }
    ++nations;
    std::fseek(f, 12, SEEK_SET);
    std::fwrite(&nations, 4, 1, f);
    std::fclose(f);
  }
  return 1;
}

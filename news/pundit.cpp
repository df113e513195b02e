// The press outlets of pundit.cfg and the choice of one for a story.
#include "news/pundit.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

#include "database/database.h"
#include "database/index_globals.h"
#include "platform/files.h"
#include "platform/textutil.h"
#include "state/command_line.h"
#include "state/game_globals.h"

// Turns a text file of quoted fields into two lists of outlets, local and national, then picks a
// random outlet id for a story and turns an id back into words. create_media_pundits builds the
// object behind the global pointer, which is null before that and after destroy_media_pundits.
// Reading resolves town and nation names to database indexes, so the database has to be loaded
// first. Ids run on through both lists in file order, and a caller keeps the type beside the id
// because the type decides which list is searched.
MEDIA_PUNDITS* media_pundits = nullptr;

namespace {
constexpr std::size_t kPunditLine = 512;
constexpr std::size_t kPunditName = 100;   // 99 characters and the end
constexpr std::size_t kPunditField = 64;
// Two names that agree in their first 26 characters count as the same, whatever follows.
constexpr std::size_t kPunditMatch = 26;   // the names are compared over this many characters
constexpr std::size_t kPunditCandidates = 20;

bool pundit_local(uint8_t type) { return type == OUTLET_LOCAL_DAILY || type == OUTLET_LOCAL_RADIO; }

bool pundit_same_name(const char* field, const char* name) { return std::strncmp(field, name, kPunditMatch) == 0; }

// A name as far as pundit_same_name compares it.
std::string pundit_key(const char* name) { return std::string(name, strnlen(name, kPunditMatch)); }
}  // namespace

// The first city and the first club of each name, so that a file of thousands of local
// outlets does not walk every city and club for each.
struct PUNDIT_TOWNS {
  // emplace keeps the entry already there, so the lowest index wins a shared name. An earlier
  // club's short name therefore beats a later club's long name.
  std::unordered_map<std::string, int32_t> cities, clubs;
  PUNDIT_TOWNS() {
    for (int32_t i = 0; i < db_city_count; ++i) cities.emplace(pundit_key(db_cities[i].name), i);
    for (int32_t i = 0; i < db_club_count; ++i) {
      clubs.emplace(pundit_key(db_clubs[i].long_name), i);
      clubs.emplace(pundit_key(db_clubs[i].short_name), i);
    }
  }
  // The town of the field: a city of the name, else the ground's town of a club of the name; -1 none.
  int32_t city_of(const char* field) const {
    // Without this an empty field would match a city or club whose name is empty.
    if (!*field) return -1;
    const std::string key = pundit_key(field);
    if (const auto city = cities.find(key); city != cities.end()) return city->second;
    const auto club = clubs.find(key);
    if (club == clubs.end()) return -1;
    const STADIUM* ground = stadium_of(&db_clubs[club->second]);
    return ground && city_at(ground->city) ? ground->city : -1;
  }
};

namespace {

// An empty or unknown name falls back to England, so an outlet is not dropped for its nation.
int32_t pundit_nation(const char* field) {
  if (*field)
    for (int32_t i = 0; i < db_nation_count; ++i)
      if (pundit_same_name(field, db_nations[i].name) || pundit_same_name(field, db_nations[i].short_name)) return i;
  return idx::ENGLAND;
}

const char* pundit_generic_word(uint8_t type) {
  switch (type) {
    case OUTLET_LOCAL_DAILY: return "local newspaper";
    case OUTLET_RADIO: return "radio station";
    case OUTLET_LOCAL_RADIO: return "local radio station";
    case OUTLET_MAGAZINE: return "football magazine";
    default: return "national newspaper";
  }
}

// Cuts the text to fit and ends it with a zero. Capacity 0 has to leave early, as capacity - 1
// would wrap to a huge count.
void pundit_copy(const char* text, char* buffer, std::size_t capacity) {
  if (!buffer || capacity == 0) return;
  const std::size_t n = std::min(std::strlen(text), capacity - 1);
  std::memcpy(buffer, text, n);
  buffer[n] = 0;
}
}  // namespace

// Copies the next quoted field and returns where to go on. From "The Post","RADIO" the first call
// gives The Post, steps over the quote and the comma, and returns at the quote before RADIO. With
// no quote left the field is empty and the position stays at the end, so further calls are
// harmless. Fields need a character between them, since one is skipped after the closing quote.
const char* next_quoted_field(const char* at, char* field, std::size_t capacity) {
  std::size_t n = 0;
  while (*at && *at != '"') ++at;
  if (*at == '"') {
    ++at;
    while (*at == ' ' || *at == '\r' || *at == '\n') ++at;
    // An overlong field loses its tail but is still walked to its closing quote, which keeps the
    // following fields in step.
    for (; *at && *at != '"'; ++at)
      if (n + 1 < capacity) field[n++] = *at;
    // The closing quote and the one character after it.
    if (*at == '"') ++at;
    if (*at) ++at;
  }
  if (capacity) field[n] = 0;
  return at;
}

uint8_t MEDIA_PUNDITS::outlet_type(const char* keyword) {
  static const struct {
    const char* keyword;
    uint8_t type;
  } kinds[] = {{"WEBSITE", OUTLET_WEBSITE},       {"NATIONAL_DAILY", OUTLET_NATIONAL_DAILY},
               {"LOCAL_DAILY", OUTLET_LOCAL_DAILY}, {"RADIO", OUTLET_RADIO},
               {"LOCAL_RADIO", OUTLET_LOCAL_RADIO}, {"MAGAZINE", OUTLET_MAGAZINE},
               {"NATIONAL_SUNDAY", OUTLET_NATIONAL_SUNDAY}};
  if (keyword)
    for (const auto& k : kinds)
      if (std::strcmp(keyword, k.keyword) == 0) return k.type;
  return OUTLET_UNKNOWN;
}

MEDIA_PUNDITS::MEDIA_PUNDITS() {
  read_file(os_path(make_path("KV3_WORLD", PUNDIT_FILE)).c_str());
  if (!std::strstr(lowered_command_line(), "-media")) return;
  if (std::FILE* out = std::fopen(os_path(make_path("KV3_DEBUG", "media.out")).c_str(), "w+")) {
    write_list(out);
    std::fclose(out);
  }
}

MEDIA_PUNDITS::MEDIA_PUNDITS(const char* path) { read_file(path); }

// A null path or a file that does not open leaves the lists as they are; while they are empty,
// pick_outlet gives -1 and outlet_wording its generic words.
void MEDIA_PUNDITS::read_file(const char* path) {
  std::FILE* file = path ? open_regular_file(path, "rb") : nullptr;
  if (!file) return;
  const PUNDIT_TOWNS towns;
  char line[kPunditLine];
  while (read_config_line(file, line, sizeof line)) read_outlet_line(line, towns);
  std::fclose(file);
}

// The fields come as name, type, town for local types only, then nation. For a national outlet the
// third field is thus already the nation.
void MEDIA_PUNDITS::read_outlet_line(const char* line, const PUNDIT_TOWNS& towns) {
  MEDIA_OUTLET outlet{};
  char field[kPunditField];
  const char* at = next_quoted_field(line, outlet.name, kPunditName);
  at = next_quoted_field(at, field, sizeof field);
  outlet.type = outlet_type(field);
  outlet.city = -1;
  if (pundit_local(outlet.type)) {
    at = next_quoted_field(at, field, sizeof field);
    outlet.city = towns.city_of(field);
    // Leaving before the id is taken means a dropped line uses up no number.
    if (outlet.city < 0) return;
  }
  next_quoted_field(at, field, sizeof field);
  outlet.nation = pundit_nation(field);
  outlet.id = next_outlet_id_++;
  (pundit_local(outlet.type) ? local_ : national_).push_back(outlet);
}

int16_t MEDIA_PUNDITS::pick_outlet(const CLUB* club, uint8_t type, int32_t nation) const {
  // On weekday 6 a daily becomes a Sunday paper. The caller still holds the daily type, which
  // works in outlet_wording because both types live in the national list.
  if (type == OUTLET_NATIONAL_DAILY && current_date.get_weekday() == 6) type = OUTLET_NATIONAL_SUNDAY;
  // Holds ids, not list positions. Only the first 20 matches in file order can be drawn; with 30
  // matches the last 10 have no chance.
  int16_t candidates[kPunditCandidates];
  std::size_t n = 0;
  if (pundit_local(type)) {
    const STADIUM* ground = stadium_of(club);
    if (!ground || !city_at(ground->city)) return -1;
    for (const MEDIA_OUTLET& o : local_)
      if (o.city == ground->city && n < kPunditCandidates) candidates[n++] = o.id;
  } else {
    // Nation -1 accepts outlets of every nation. The local branch ignores the nation and goes by
    // the town of the club's ground.
    for (const MEDIA_OUTLET& o : national_)
      if (o.type == type && (nation == -1 || o.nation == nation) && n < kPunditCandidates) candidates[n++] = o.id;
  }
  if (n == 0) return -1;
  return candidates[get_random(static_cast<int32_t>(n))];
}

// A negative id, such as the -1 from pick_outlet, or one not found in the type's list gives the
// generic word for the type.
void MEDIA_PUNDITS::outlet_wording(uint8_t type, int16_t id, char* buffer, std::size_t capacity) const {
  if (!buffer) return;
  if (id >= 0)
    for (const MEDIA_OUTLET& o : pundit_local(type) ? local_ : national_)
      if (o.id == id) return pundit_copy(o.name, buffer, capacity);
  pundit_copy(pundit_generic_word(type), buffer, capacity);
}

void MEDIA_PUNDITS::write_list(std::FILE* out) const {
  auto nation_name = [](int32_t n) { return nation_at(n) ? nation_at(n)->name : ""; };
  std::fprintf(out, "Start of media pundit list");
  for (const MEDIA_OUTLET& o : local_)
    std::fprintf(out, "(Local) Type %d - %d : %s, City: %.26s, Nation: %s\n", o.type, o.id, o.name,
                 city_at(o.city) ? city_at(o.city)->name : "", nation_name(o.nation));
  for (const MEDIA_OUTLET& o : national_)
    std::fprintf(out, "(National) Type %d - %d : %s, City: None, Nation: %s\n", o.type, o.id, o.name,
                 nation_name(o.nation));
  std::fprintf(out, "End of Media Pundit list");
}

void create_media_pundits() {
  // Frees the earlier list first, so a repeated call rereads the file against the current database
  // without leaking.
  destroy_media_pundits();
  media_pundits = new MEDIA_PUNDITS;
}

void destroy_media_pundits() {
  delete media_pundits;
  media_pundits = nullptr;
}

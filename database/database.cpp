// The world database: the global tables, freeing and the record look-ups.
#include "database/database.h"

#include <cstdlib>
#include <cstring>

#include "database/db_names.h"
#include "database/generated_names.h"
#include "platform/failure.h"

// Holds the global tables with their counts, frees them as a whole and grows the competition
// history. Each main table is a block its pointer owns, while the nation pointers for clubs,
// competitions and competition history lie inside a larger block and must not be freed themselves.
// The headroom counts say how many reserved records follow the people and player counts. The
// national team look-ups work from the club and nation counts, so both tables must be loaded
// before them.
CLUB* db_clubs = nullptr;
int32_t db_club_count = 0;
CLUB* db_nation_clubs = nullptr;
int32_t db_nation_club_count = 0;
NATION* db_nations = nullptr;
int32_t db_nation_count = 0;
CONTINENT* db_continents = nullptr;
int32_t db_continent_count = 0;
CITY* db_cities = nullptr;
int32_t db_city_count = 0;
STADIUM* db_stadiums = nullptr;
int32_t db_stadium_count = 0;
COLOUR* db_colours = nullptr;
int32_t db_colour_count = 0;
STAFF* db_staff = nullptr;
int32_t db_staff_count = 0;
PLAYER* db_players = nullptr;
int32_t db_player_count = 0;
int32_t db_staff_headroom = 0;
int32_t db_player_headroom = 0;
NON_PLAYER* db_non_players = nullptr;
int32_t db_non_player_count = 0;
STAFF_PREFERENCES* db_staff_preferences = nullptr;
int32_t db_staff_preference_count = 0;
STAFF_HISTORY* db_staff_history = nullptr;
int32_t db_staff_history_count = 0;
OFFICIAL* db_officials = nullptr;
int32_t db_official_count = 0;
STAFF_COMP* db_staff_comps = nullptr;
int32_t db_staff_comp_count = 0;
STAFF_COMP_HISTORY* db_staff_comp_history = nullptr;
int32_t db_staff_comp_history_count = 0;
COMP_RECORD* db_comps = nullptr;
int32_t db_comp_count = 0;
COMP_RECORD* db_nation_comps = nullptr;
int32_t db_nation_comp_count = 0;
COMP_HISTORY* db_comp_history = nullptr;
int32_t db_comp_history_count = 0;
COMP_HISTORY* db_nation_comp_history = nullptr;
int32_t db_nation_comp_history_count = 0;
NAME_RECORD* db_first_names = nullptr;
int32_t db_first_name_count = 0;
NAME_RECORD* db_second_names = nullptr;
int32_t db_second_name_count = 0;
NAME_RECORD* db_common_names = nullptr;
int32_t db_common_name_count = 0;

int32_t db_human_records = 0;
int32_t db_extra_comp_records = 0;
uint8_t db_index_flag = 0;
int32_t* db_club_order = nullptr;
int32_t db_language = -1;
int32_t db_blank_common_name = -1;

void table_allocation_failed(int line) { fatal_failure("database", line); }

void note_table_headroom(const void* table_slot, int64_t headroom) {
  const int32_t h = headroom > 0 && headroom <= INT32_MAX ? static_cast<int32_t>(headroom) : 0;
  // The address of the global pointer tells the tables apart, so a caller must pass the global
  // itself and not a copy of it.
  if (table_slot == &db_staff) db_staff_headroom = h;
  if (table_slot == &db_players) db_player_headroom = h;
}

void clear_reserved_people() {
  for (int32_t i = 0; db_staff && i < db_staff_headroom; ++i) {
    // Reserved records start right at the count: with 5000 people, i = 0 clears record 5000. With
    // id -1 it no longer matches its index, so staff_at gives null for it.
    STAFF& s = db_staff[db_staff_count + i];
    std::memset(static_cast<void*>(&s), 0, sizeof s);
    s.id = NO_LINK;
  }
  for (int32_t i = 0; db_players && i < db_player_headroom; ++i) {
    PLAYER& p = db_players[db_player_count + i];
    std::memset(static_cast<void*>(&p), 0, sizeof p);
    p.id = NO_LINK;
  }
}

void free_table(void*& table) {
  std::free(table);
  table = nullptr;
}

namespace {
template <class T>
void release(T*& table, int32_t& count) {
  // Freeing null does nothing, so a table that is empty or already dropped can be released again.
  std::free(table);
  table = nullptr;
  count = 0;
}
}  // namespace

void drop_staff_history() { release(db_staff_history, db_staff_history_count); }
void drop_staff_comp_history() { release(db_staff_comp_history, db_staff_comp_history_count); }

void free_world_database() {
  release(db_clubs, db_club_count);
  // This pointed into db_clubs, whose block has just been freed, so it is only reset.
  db_nation_clubs = nullptr;
  db_nation_club_count = 0;
  release(db_nations, db_nation_count);
  release(db_continents, db_continent_count);
  release(db_cities, db_city_count);
  release(db_stadiums, db_stadium_count);
  release(db_colours, db_colour_count);
  release(db_staff, db_staff_count);
  release(db_players, db_player_count);
  // Reset with the tables, because the people and player look-ups trust the headroom to reach past
  // the count.
  db_staff_headroom = db_player_headroom = 0;
  release(db_non_players, db_non_player_count);
  release(db_staff_preferences, db_staff_preference_count);
  drop_staff_history();
  release(db_officials, db_official_count);
  release(db_staff_comps, db_staff_comp_count);
  drop_staff_comp_history();
  release(db_comps, db_comp_count);
  db_nation_comps = nullptr;
  db_nation_comp_count = 0;
  release(db_comp_history, db_comp_history_count);
  db_nation_comp_history = nullptr;
  db_nation_comp_history_count = 0;
  release(db_first_names, db_first_name_count);
  release(db_second_names, db_second_name_count);
  release(db_common_names, db_common_name_count);
  std::free(db_club_order);
  db_club_order = nullptr;
  db_human_records = 0;
  db_extra_comp_records = 0;
  db_index_flag = 0;
  db_language = -1;
  db_blank_common_name = -1;
  free_nation_name_pools();
  forget_names_files();
}

void add_comp_history_records(int n) {
  if (n <= 0) return;
  // Added in 64 bits, so that a sum past INT32_MAX is caught and does not wrap.
  const int64_t total = static_cast<int64_t>(db_comp_history_count) + n;
  if (total > INT32_MAX) fatal_failure("database", __LINE__);
  // The realloc below may move the table, so the place of the nation block is kept as a record
  // offset. With 300 club and 50 nation records and n = 10, the offset is 300, the new records are
  // 350 to 359 and the nation count becomes 60.
  const int32_t nation_offset =
      db_nation_comp_history ? static_cast<int32_t>(db_nation_comp_history - db_comp_history) : -1;
  auto* grown = static_cast<COMP_HISTORY*>(
      std::realloc(db_comp_history, static_cast<std::size_t>(total) * sizeof(COMP_HISTORY)));
  if (!grown) fatal_failure("database", __LINE__, nullptr, FailureKind::memory);
  // realloc keeps the old records but leaves the added bytes undefined, so the new ones are filled
  // in here.
  for (int64_t i = db_comp_history_count; i < total; ++i) {
    COMP_HISTORY& h = grown[i];
    h.id = static_cast<int32_t>(i);
    h.comp = NO_LINK;
    h.season = 0;
    CLEAR_LINKS(h.clubs);
  }
  db_comp_history = grown;
  db_comp_history_count = static_cast<int32_t>(total);
  // The new records join the tail block, so that the club and nation blocks the save
  // writes stay apart and nothing is written twice.
  if (nation_offset >= 0) {
    db_nation_comp_history = db_comp_history + nation_offset;
    db_nation_comp_history_count += n;
  }
}

namespace {
// A nation's national team, or none with an error line when there is no nation, when the
// club or nation table is not loaded yet, or when the club table cannot hold the national
// teams of every nation.
CLUB* national_team_at(const NATION* nation, int32_t club, int line) {
  // The club table must hold two teams for each nation. With 150 clubs and 100 nations the second
  // team of nation 0 would get index 50, which club_at alone would accept.
  if (!nation || !db_nations || !db_clubs || nation->id < 0 || nation->id >= db_nation_count ||
      db_club_count < 2 * db_nation_count || !club_at(club)) {
    report_failure("Database", line);
    return nullptr;
  }
  return club_at(club);
}
}  // namespace

CLUB* nation_national_team(const NATION* nation) {
  // With 1000 clubs and 200 nations, nation 3 has its first team at 1000 - 400 + 3 = 603 and its
  // second at 803. The index is computed before the nation is checked; national_team_at does that.
  return national_team_at(nation, nation ? first_national_team_index(nation->id) : -1, __LINE__);
}

CLUB* nation_second_team(const NATION* nation) {
  return national_team_at(nation, nation ? second_national_team_index(nation->id) : -1, __LINE__);
}

void copy_field(char* field, int width, const char* text) {
  if (!field || width <= 0) return;
  int i = 0;
  // Null text leaves an empty field. A width of 4 keeps three characters of a longer text; bytes
  // after the terminator are not cleared.
  if (text)
    for (; i < width - 1 && text[i]; ++i) field[i] = text[i];
  field[i] = 0;
}

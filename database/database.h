// The world database: the global record tables of nations, clubs, people and
// competitions. Links between records are table indexes (-1 none) reached through the
// bound-checked accessors below; a bad index gives none.
#pragma once
#include <cstdint>
#include <cstdlib>

#include "database/city.h"
#include "database/club.h"
#include "database/colour.h"
#include "database/comp_history.h"
#include "database/comp_record.h"
#include "database/continent.h"
#include "database/name_record.h"
#include "database/nation.h"
#include "database/non_player.h"
#include "database/official.h"
#include "database/player.h"
#include "database/stadium.h"
#include "database/staff.h"
#include "database/staff_comp.h"
#include "database/staff_comp_history.h"
#include "database/staff_history.h"
#include "database/staff_preferences.h"

constexpr int HUMAN_SEATS = 16;
constexpr int SPARE_COMP_RECORDS = 127;
constexpr int VIRTUAL_PEOPLE = 20000;
// Records allocated past the counts of the people and players, for the generated people.
constexpr int PEOPLE_HEADROOM = 1325;
// The reserved records the people and player tables hold past their counts now (0 for a
// table allocated without them). A reserved record is in use while its id is its index.
extern int32_t db_staff_headroom;
extern int32_t db_player_headroom;

extern CLUB* db_clubs;
extern int32_t db_club_count;
extern CLUB* db_nation_clubs;              // the first national team record in db_clubs
extern int32_t db_nation_club_count;       // 2 x db_nation_count
extern NATION* db_nations;
extern int32_t db_nation_count;
extern CONTINENT* db_continents;
extern int32_t db_continent_count;
extern CITY* db_cities;
extern int32_t db_city_count;
extern STADIUM* db_stadiums;
extern int32_t db_stadium_count;
extern COLOUR* db_colours;
extern int32_t db_colour_count;
extern STAFF* db_staff;
extern int32_t db_staff_count;
extern PLAYER* db_players;
extern int32_t db_player_count;
extern NON_PLAYER* db_non_players;
extern int32_t db_non_player_count;
extern STAFF_PREFERENCES* db_staff_preferences;
extern int32_t db_staff_preference_count;
extern STAFF_HISTORY* db_staff_history;
extern int32_t db_staff_history_count;
extern OFFICIAL* db_officials;
extern int32_t db_official_count;
extern STAFF_COMP* db_staff_comps;
extern int32_t db_staff_comp_count;
extern STAFF_COMP_HISTORY* db_staff_comp_history;
extern int32_t db_staff_comp_history_count;
extern COMP_RECORD* db_comps;              // club comps, nation comps, 127 spares
extern int32_t db_comp_count;
extern COMP_RECORD* db_nation_comps;
extern int32_t db_nation_comp_count;
extern COMP_HISTORY* db_comp_history;      // club comp history, then nation comp history
extern int32_t db_comp_history_count;
extern COMP_HISTORY* db_nation_comp_history;
extern int32_t db_nation_comp_history_count;
extern NAME_RECORD* db_first_names;
extern int32_t db_first_name_count;
extern NAME_RECORD* db_second_names;
extern int32_t db_second_name_count;
extern NAME_RECORD* db_common_names;
extern int32_t db_common_name_count;

extern int32_t db_human_records;
extern int32_t db_extra_comp_records;
extern uint8_t db_index_flag;
extern int32_t* db_club_order;             // db_club_count entries, or null
extern int32_t db_language;                // -1 while no world is loaded
extern int32_t db_blank_common_name;       // -1 until found

// Frees every table and the club order, sets every count to 0 and the language to -1.
void free_world_database();
void drop_staff_history();
void drop_staff_comp_history();
// Grows db_comp_history by n new records (own index, no competition, season 0, no clubs),
// which count with the nation block at its end when there is one. The table may move.
void add_comp_history_records(int n);

// Allocates a zeroed table of count records plus headroom; an allocation failure is
// fatal. Frees what the pointer held before.
[[noreturn]] void table_allocation_failed(int line);
// Remembers the headroom of the people and player tables (any other table: nothing).
void note_table_headroom(const void* table_slot, int64_t headroom);
template <class T>
T* allocate_table(T*& table, int64_t count, int64_t headroom = 0) {
  std::free(table);
  table = nullptr;
  const int64_t n = count + headroom;
  if (n < 0 || n > INT32_MAX) table_allocation_failed(__LINE__);
  // One record at least, so that an empty table still exists.
  table = static_cast<T*>(std::calloc(n > 0 ? static_cast<std::size_t>(n) : 1, sizeof(T)));
  if (!table) table_allocation_failed(__LINE__);
  note_table_headroom(&table, headroom);
  return table;
}
void free_table(void*& table);

// Frees every reserved people and player record (id -1): none is in use afterwards.
void clear_reserved_people();
// Whether a person number a saved record holds is one the game writes: none (-1), a person
// of the world, or one of the reserved records past it (the generated people, whom no save
// keeps: a load lets such a number go).
inline bool saved_person_number(int32_t v) {
  return v >= -1 && (v < db_staff_count || int64_t{v} - db_staff_count < PEOPLE_HEADROOM);
}

// Bound-checked record look-up: null for an index outside 0 .. count - 1; the people and
// player look-ups also give a reserved record in use. Inline: the day's work makes
// millions of them.
#define DB_LOOKUP(fn, type, table, count) \
  inline type* fn(int32_t index) { return (table && index >= 0 && index < count) ? &table[index] : nullptr; }
// A generated person's records sit in the reserved records past the counts.
#define DB_LOOKUP_RESERVED(fn, type, table, count, headroom)                               \
  inline type* fn(int32_t index) {                                                          \
    if (!table || index < 0) return nullptr;                                                \
    if (index < count) return &table[index];                                                \
    return index - count < headroom && table[index].id == index ? &table[index] : nullptr; \
  }
DB_LOOKUP(club_at, CLUB, db_clubs, db_club_count)
DB_LOOKUP(nation_at, NATION, db_nations, db_nation_count)
DB_LOOKUP(continent_at, CONTINENT, db_continents, db_continent_count)
DB_LOOKUP(city_at, CITY, db_cities, db_city_count)
DB_LOOKUP(stadium_at, STADIUM, db_stadiums, db_stadium_count)
DB_LOOKUP(colour_at, COLOUR, db_colours, db_colour_count)
DB_LOOKUP_RESERVED(staff_at, STAFF, db_staff, db_staff_count, db_staff_headroom)
DB_LOOKUP_RESERVED(player_at, PLAYER, db_players, db_player_count, db_player_headroom)
DB_LOOKUP(non_player_at, NON_PLAYER, db_non_players, db_non_player_count)
DB_LOOKUP(preferences_at, STAFF_PREFERENCES, db_staff_preferences, db_staff_preference_count)
DB_LOOKUP(staff_history_at, STAFF_HISTORY, db_staff_history, db_staff_history_count)
DB_LOOKUP(official_at, OFFICIAL, db_officials, db_official_count)
DB_LOOKUP(staff_comp_at, STAFF_COMP, db_staff_comps, db_staff_comp_count)
DB_LOOKUP(staff_comp_history_at, STAFF_COMP_HISTORY, db_staff_comp_history, db_staff_comp_history_count)
DB_LOOKUP(comp_at, COMP_RECORD, db_comps, db_comp_count)
DB_LOOKUP(comp_history_at, COMP_HISTORY, db_comp_history, db_comp_history_count)
DB_LOOKUP(first_name_at, NAME_RECORD, db_first_names, db_first_name_count)
DB_LOOKUP(second_name_at, NAME_RECORD, db_second_names, db_second_name_count)
DB_LOOKUP(common_name_at, NAME_RECORD, db_common_names, db_common_name_count)
#undef DB_LOOKUP_RESERVED
#undef DB_LOOKUP

// Link accessors (null for none).
inline NATION* nation_of(const CLUB* c) { return c ? nation_at(c->nation) : nullptr; }
inline COMP_RECORD* division_of(const CLUB* c) { return c ? comp_at(c->division) : nullptr; }
inline STADIUM* stadium_of(const CLUB* c) { return c ? stadium_at(c->stadium) : nullptr; }
inline STAFF* manager_of(const CLUB* c) { return c ? staff_at(c->manager) : nullptr; }
inline CLUB* club_of(const STAFF* s) { return s ? club_at(s->club) : nullptr; }
inline CLUB* national_team_of(const STAFF* s) { return s ? club_at(s->national_team) : nullptr; }
inline NATION* nationality_of(const STAFF* s) { return s ? nation_at(s->nationality) : nullptr; }
inline PLAYER* player_data_of(const STAFF* s) { return s ? player_at(s->player_data) : nullptr; }
inline NON_PLAYER* non_player_data_of(const STAFF* s) {
  return s ? non_player_at(s->non_player_data) : nullptr;
}
inline STAFF_PREFERENCES* preferences_of(const STAFF* s) {
  return s ? preferences_at(s->preferences) : nullptr;
}
inline NAME_RECORD* first_name_of(const STAFF* s) { return s ? first_name_at(s->first_name) : nullptr; }
inline NAME_RECORD* second_name_of(const STAFF* s) { return s ? second_name_at(s->second_name) : nullptr; }
inline NAME_RECORD* common_name_of(const STAFF* s) { return s ? common_name_at(s->common_name) : nullptr; }
inline CONTINENT* continent_of(const NATION* n) { return n ? continent_at(n->continent) : nullptr; }
inline CITY* city_of(const STADIUM* s) { return s ? city_at(s->city) : nullptr; }
inline NATION* nation_of(const CITY* c) { return c ? nation_at(c->nation) : nullptr; }
inline NATION* nation_of(const COMP_RECORD* c) { return c ? nation_at(c->nation) : nullptr; }

// National teams: the last 2 x nation count clubs, first teams then second teams, in
// nation order.
inline int32_t first_national_team_index(int32_t nation) {
  return db_club_count - 2 * db_nation_count + nation;
}
inline int32_t second_national_team_index(int32_t nation) {
  return db_club_count - db_nation_count + nation;
}
inline bool is_national_team_index(int32_t club) {
  return club >= db_club_count - 2 * db_nation_count && club >= 0 && club < db_club_count;
}
inline bool is_national_team(const CLUB* club) { return club && is_national_team_index(club->id); }
CLUB* nation_national_team(const NATION* nation);
CLUB* nation_second_team(const NATION* nation);

// A saved person reference: a person of the table, or -1 for none.
inline bool person_or_none(int32_t person) { return person == -1 || (person >= 0 && person < db_staff_count); }

// The seats are the last 16 people.
inline bool is_seat_index(int32_t person) {
  return person >= db_staff_count - HUMAN_SEATS && person < db_staff_count;
}
// The person index of seat 0..15, and the seat of a person index (-1 for one who is no seat).
inline int32_t seat_person_index(int seat) { return db_staff_count - HUMAN_SEATS + seat; }
inline int seat_of_index(int32_t person) { return is_seat_index(person) ? person - seat_person_index(0) : -1; }
// The seat 0..15 of a person, -1 for a person who is no seat.
inline int seat_of_person(const STAFF* person) { return person ? seat_of_index(person->id) : -1; }

// Bounded copy of a zero-terminated text into a field of `width` bytes, always terminated.
void copy_field(char* field, int width, const char* text);

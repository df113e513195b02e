// The key-nation table: the 34 groups of competitions the game can run (the internationals,
// the world and continental club competitions and 26 nations), each with its creator, its
// competitions and its season. Competitions are created, saved and freed group by group.
#pragma once
#include <cstdint>

#include "platform/date.h"

class COMP;
struct CLUB;
struct COMP_RECORD;
struct CONTINENT;
struct NATION;

constexpr int KEY_NATION_GROUPS = 34;
constexpr int NATIONLESS_GROUPS = 8;  // groups 0..7 have no nation by the table
// Groups the look-ups fall back to.
constexpr int8_t GROUP_WORLD_CUP = 0;
constexpr int8_t GROUP_OTHER_INTERNATIONALS = 1;
constexpr int8_t GROUP_WORLD_CLUBS = 2;
constexpr int8_t GROUP_EUROPEAN_CLUBS = 3;
constexpr int8_t GROUP_NORTH_AMERICAN_CLUBS = 4;

struct KEY_NATION;
using KeyNationCreator = int (*)(KEY_NATION* record);

struct KEY_NATION {
  int32_t nation = -1;             // nation index; -1 for the international and continental groups
  int32_t continent = -1;          // continent index of a continental club group, else -1
  KeyNationCreator create_comps = nullptr;
  int32_t comp_count = 0;
  COMP** comps = nullptr;          // comp_count entries, allocated with new[] by the creator
  int8_t group_slot = 0;           // number among the active groups
  int16_t new_season_day = 0;      // day of the year (counted in a leap year)
  int32_t two_year_season = 0;
  int16_t creation_year = 0;
  int8_t year_step = 0;
  int32_t main_cup = -1;           // competition record ids, -1 none
  int32_t second_cup = -1;
  int32_t super_cup = -1;
  DATE season_start;
  int16_t start_day = 1;           // 1..31
  int8_t start_month = 0;          // 0 = January
  int16_t start_year = 0;
  int16_t start_weekday = -1;
  DATE season_end;
  int16_t end_day = 1;
  int8_t end_month = 0;
  int16_t end_year = 0;
  int16_t end_weekday = -1;

  NATION* nation_record() const;
  CONTINENT* continent_record() const;
  // Rebuilds season_start and season_end from their four members each.
  void rebuild_season_dates();
};

extern KEY_NATION key_nations[KEY_NATION_GROUPS];
extern int8_t active_group_count;

// Whether the group runs: no nation by the table, or its nation in the game. A group
// whose nation the world lacks does not run.
bool is_group_active(int index);

// Life cycle (the game flow's). Each answers 1, or 0 after a report.
int create_key_nation_table();
int number_active_groups();
int create_all_key_nation_comps();
int save_all_key_nation_comps();
void free_all_key_nation_comps();

// Look-ups.
int8_t get_key_nation_index(const NATION* nation);           // 4 when the nation has none
int8_t get_club_key_nation_index(const CLUB* club);
int8_t get_comp_key_nation_index(const COMP_RECORD* record);
int key_nation_index_of_slot(int slot);                       // 3 (reported) when no group has it
bool is_world_cup_comp(const COMP_RECORD* record);
bool is_other_international_comp(const COMP_RECORD* record);
bool is_continent_active(const CONTINENT* continent);
NATION* default_view_nation();
CONTINENT* default_view_continent();
// The league heading its chain in the default view nation's group, or none.
COMP_RECORD* key_nation_default_division();
// The name of the nation's optional lower divisions (a capacity of at least 20); false
// for a nation without.
bool get_lower_division_label(const NATION* nation, char* text, int capacity);

// Seasons.
int16_t get_club_season_year(const CLUB* club);
// The club's season dates; true while the season runs or after a one-year season ended.
bool get_club_season_dates(const CLUB* club, DATE* start, DATE* end);
// "2000/1" for a two-year season, else "2000"; year 0: the season that is running.
// A null text or a capacity below 10 is reported and gives false.
bool format_club_season(int year, const CLUB* club, char* text, int capacity);
bool format_comp_season(int year, const COMP_RECORD* record, char* text, int capacity);

// The 34 group indices in menu order: the internationals, the continents by name, then
// the nations by short or long name.
const int8_t* sort_key_nations_for_menu(int by_short_name);
int compare_key_nations(int a, int b);

// The nations of the menu split into two pages when more than 16 are counted.
class NATION_MENU {
 public:
  NATION_MENU(int only_selected, const int8_t* order, int by_short_name);
  int page_count() const { return counted_ > 16 ? 2 : 1; }
  // "Nations A-x" or "Nations y-Z" (a capacity of at least 20); 1, or 0 after a report.
  int page_title(char* text, int capacity, int page) const;
  int page_of_nation(const NATION* nation) const;
  unsigned char split_letter() const { return split_; }
  int counted() const { return counted_; }

 private:
  int counted_ = 0;
  unsigned char split_ = 'Z';
  int by_short_name_;
};

/*
 * Turns a fixed table of competition groups into live records, has each group's registered creator
 * build its competitions, and answers which group, season and label belong to a club, nation or
 * competition. The record array is shared by everything here, and a group's index is the same in
 * the fixed table, the record array and the creator list. The table has to be created first, since
 * the activity test, the slot numbering and the look-ups read the nation and continent ids it
 * stores. Creating the competitions comes after that, and saving and freeing walk what the
 * creators left in the records. The menu functions at the end order the same indices by name and
 * divide the nations into two pages by initial.
 */
#include "comp/key_nation.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "comp/comp.h"
#include "comp/comp_hooks.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "text/format.h"

// Indexed by group number, the same number as in kGroups and in the registered creators.
KEY_NATION key_nations[KEY_NATION_GROUPS];
int8_t active_group_count = 0;

namespace {
constexpr const char* kSource = "key_nation";

// A date relative to the year in which the table is created: {18, 0, 1} created in 2000 means 18
// January 2001.
struct DAY_MONTH {
  int8_t day;
  int8_t month;  // 0 = January
  int8_t year_offset;
};

// The fixed table: whose group, its cups, the placeholder season and the new-season day.
struct GROUP_ROW {
  // The ids are held as pointers because the index globals are read when the records are created,
  // not when this table is initialised.
  const int32_t* nation;     // null: no nation by the table
  const int32_t* continent;  // a continental club group's continent
  const int32_t* main_cup;
  const int32_t* second_cup;
  DAY_MONTH start;
  DAY_MONTH end;
  DAY_MONTH new_season;      // counted in the leap year 2000
  int8_t two_years;
};

// Row order is fixed by other code: row i is paired with creators[i], the GROUP_ constants name
// rows 0 to 4, and the continent searches look only at the first NATIONLESS_GROUPS rows. A new
// nation row therefore goes after those eight, with its creator at the same position and
// KEY_NATION_GROUPS raised.
const GROUP_ROW kGroups[KEY_NATION_GROUPS] = {
    {nullptr, nullptr, nullptr, nullptr, {1, 6, 0}, {1, 6, 0}, {1, 0, 0}, 1},
    {nullptr, nullptr, nullptr, nullptr, {1, 6, 0}, {1, 6, 0}, {1, 0, 0}, 1},
    {nullptr, nullptr, nullptr, nullptr, {23, 5, 0}, {20, 4, 0}, {21, 5, 0}, 1},
    {nullptr, &idx::EUROPE, &idx::EUROPEAN_CHAMPIONS_CUP, nullptr, {23, 5, 0}, {20, 4, 0}, {21, 5, 0}, 1},
    {nullptr, &idx::NORTH_AMERICA, &idx::CONCACAF_CHAMPIONS_CUP, nullptr, {1, 6, 0}, {1, 6, 0}, {21, 1, 0}, 1},
    {nullptr, &idx::SOUTH_AMERICA, &idx::SOUTH_AMERICAN_COPA_LIBERTADORES, nullptr, {1, 6, 0}, {1, 6, 0}, {21, 11, 0}, 1},
    {nullptr, &idx::ASIA, nullptr, nullptr, {1, 6, 0}, {1, 6, 0}, {21, 1, 0}, 1},
    {nullptr, &idx::OCEANIA, nullptr, nullptr, {1, 6, 0}, {1, 6, 0}, {21, 6, 0}, 1},
    {&idx::ARGENTINA, nullptr, nullptr, nullptr, {9, 7, 0}, {19, 6, 0}, {1, 7, 0}, 1},
    {&idx::AUSTRALIA, nullptr, nullptr, nullptr, {2, 9, 0}, {10, 5, 0}, {1, 7, 0}, 1},
    {&idx::BELGIUM, nullptr, &idx::BELGIAN_CUP, nullptr, {7, 7, 0}, {1, 5, 0}, {20, 5, 0}, 1},
    {&idx::BRAZIL, nullptr, &idx::BRAZILIAN_CUP, nullptr, {18, 0, 1}, {14, 11, 1}, {1, 0, 0}, 0},
    {&idx::CROATIA, nullptr, &idx::CROATIAN_CUP, nullptr, {24, 6, 0}, {28, 4, 0}, {20, 5, 0}, 1},
    {&idx::DENMARK, nullptr, &idx::DANISH_CUP, nullptr, {27, 6, 0}, {14, 5, 0}, {20, 5, 0}, 1},
    {&idx::ENGLAND, nullptr, &idx::ENGLISH_FA_CUP, &idx::ENGLISH_LEAGUE_CUP, {10, 7, 0}, {24, 4, 0}, {20, 5, 0}, 1},
    {&idx::FINLAND, nullptr, &idx::FINNISH_CUP, nullptr, {29, 3, 1}, {12, 10, 1}, {27, 11, 0}, 0},
    {&idx::FRANCE, nullptr, &idx::FRENCH_CUP, &idx::FRENCH_LEAGUE_CUP, {9, 7, 0}, {24, 4, 0}, {20, 5, 0}, 1},
    {&idx::GERMANY, nullptr, &idx::GERMAN_CUP, nullptr, {10, 7, 0}, {14, 5, 0}, {20, 5, 0}, 1},
    {&idx::GREECE, nullptr, &idx::GREEK_CUP, nullptr, {15, 7, 0}, {21, 4, 0}, {20, 5, 0}, 1},
    {&idx::HOLLAND, nullptr, &idx::DUTCH_AMSTEL_CUP, nullptr, {16, 7, 0}, {7, 5, 0}, {20, 5, 0}, 1},
    {&idx::REPUBLIC_OF_IRELAND, nullptr, &idx::IRISH_SENIOR_CHALLENGE_CUP, nullptr, {1, 7, 0}, {24, 3, 0}, {20, 5, 0}, 1},
    {&idx::ITALY, nullptr, &idx::ITALIAN_CUP, nullptr, {6, 8, 0}, {8, 5, 0}, {20, 5, 0}, 1},
    {&idx::JAPAN, nullptr, nullptr, nullptr, {6, 2, 1}, {28, 10, 0}, {25, 0, 0}, 0},
    {&idx::NORTHERN_IRELAND, nullptr, &idx::NORTHERN_IRISH_CUP, nullptr, {12, 7, 0}, {8, 4, 0}, {20, 5, 0}, 1},
    {&idx::NORWAY, nullptr, &idx::NORWEGIAN_CUP, nullptr, {12, 3, 1}, {31, 9, 1}, {27, 10, 0}, 0},
    {&idx::POLAND, nullptr, &idx::POLISH_FA_CUP, nullptr, {17, 6, 0}, {5, 5, 0}, {20, 5, 0}, 1},
    {&idx::PORTUGAL, nullptr, &idx::PORTUGUESE_CUP, nullptr, {25, 7, 0}, {8, 5, 0}, {20, 5, 0}, 1},
    {&idx::RUSSIA, nullptr, &idx::RUSSIAN_CUP, nullptr, {25, 2, 1}, {12, 10, 1}, {27, 11, 0}, 0},
    {&idx::SCOTLAND, nullptr, &idx::SCOTTISH_CUP, nullptr, {2, 7, 0}, {24, 4, 0}, {20, 5, 0}, 1},
    {&idx::SPAIN, nullptr, &idx::SPANISH_CUP, nullptr, {1, 8, 0}, {14, 5, 0}, {20, 5, 0}, 1},
    {&idx::SWEDEN, nullptr, &idx::SWEDISH_CUP, nullptr, {6, 3, 1}, {26, 9, 1}, {27, 11, 0}, 0},
    {&idx::TURKEY, nullptr, &idx::TURKISH_CUP, nullptr, {8, 7, 0}, {21, 4, 0}, {20, 5, 0}, 1},
    {&idx::UNITED_STATES, nullptr, nullptr, nullptr, {22, 2, 1}, {6, 0, 1}, {20, 1, 0}, 0},
    {&idx::WALES, nullptr, &idx::WELSH_CUP, nullptr, {19, 7, 0}, {6, 4, 0}, {20, 5, 0}, 1},
};

// A table cell without a key reads as -1, the same value the records use for "none".
int32_t key_value(const int32_t* key) { return key ? *key : -1; }

bool nation_in_game(const NATION* n) { return n && nation_is_played(*n); }

// The group of a club for its season: its nation's, else the European club group.
const KEY_NATION& season_group_of(const CLUB* club) {
  // The nation's own group is taken even when that nation is not being played, unlike in
  // get_club_key_nation_index, which then moves on to the continent.
  const NATION* nation = nation_of(club);
  for (const KEY_NATION& k : key_nations)
    if (nation && k.nation == nation->id) return k;
  return key_nations[GROUP_EUROPEAN_CLUBS];
}

int today() { return current_date.get_day_of_year(); }
int this_year() { return current_date.get_year(); }

// Year 0 stands for the running season. With a new-season day of 20 June, 10 May 2001 still
// belongs to 2000 and gives "2000/1". The second part is only the last digit, so 2009 gives
// "2009/0". A null group gets the single-year form.
bool season_label(int year, const KEY_NATION* group, char* text, int capacity) {
  if (!text || capacity < 10) {
    report_failure(kSource, __LINE__);
    return false;
  }
  if (group && group->two_year_season) {
    if (year == 0) year = this_year() - (today() < group->new_season_day ? 1 : 0);
    std::snprintf(text, static_cast<std::size_t>(capacity), "%d/%d", year, (year + 1) % 10);
  } else {
    std::snprintf(text, static_cast<std::size_t>(capacity), "%d", year == 0 ? this_year() : year);
  }
  return true;
}

// sort_key_nations_for_menu hands out a pointer to this array, so its next call rewrites the order
// an earlier caller still holds.
int8_t g_menu_order[KEY_NATION_GROUPS];
// The name form for compare_key_nations, which takes only two indices. It keeps the value of the
// last sort, and a direct call of the comparison uses that value.
int g_menu_short_names = 0;

const char* menu_name_of(const NATION* n, int by_short) { return by_short ? n->short_name : n->name; }
}  // namespace

NATION* KEY_NATION::nation_record() const { return nation_at(nation); }
CONTINENT* KEY_NATION::continent_record() const { return continent_at(continent); }

// Must run again after any of the day, month, year or weekday members change, because the season
// look-ups read only the two built dates.
void KEY_NATION::rebuild_season_dates() {
  season_start = DATE(std::clamp<int>(start_day, 1, 31), std::clamp<int>(start_month, 0, 11), start_year,
                      start_weekday);
  season_end = DATE(std::clamp<int>(end_day, 1, 31), std::clamp<int>(end_month, 0, 11), end_year, end_weekday);
}

bool is_group_active(int index) {
  if (index < 0 || index >= KEY_NATION_GROUPS) return false;
  // The fixed table is asked here, not the record: a record's nation is -1 both for a group
  // without a nation and for one whose nation the world lacks, and only the first kind runs.
  if (!kGroups[index].nation) return true;
  return nation_in_game(key_nations[index].nation_record());
}

// Needs the creators registered, the nations loaded and the current date set. Both checks come
// before the loop, so a failure leaves the existing records as they were.
int create_key_nation_table() {
  const KeyNationCreator* creators = comp_hooks().creators;
  if (!creators) {
    report_failure(kSource, __LINE__, "the game has not registered its competition creators");
    return 0;
  }
  if (!db_nations || db_nation_count <= 0) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const int year = this_year();
  for (int i = 0; i < KEY_NATION_GROUPS; ++i) {
    const GROUP_ROW& row = kGroups[i];
    KEY_NATION& k = key_nations[i];
    // The reset also clears comps without deleting what it points to, so free_all_key_nation_comps
    // has to run before the table is created a second time.
    k = KEY_NATION();
    // An id is stored only when the world has its record; otherwise it stays -1, and later code
    // can test the id alone. The continent and the cups follow the same rule.
    k.nation = row.nation && nation_at(*row.nation) ? *row.nation : -1;
    k.continent = row.continent && continent_at(*row.continent) ? *row.continent : -1;
    k.create_comps = creators[i];
    k.main_cup = comp_at(key_value(row.main_cup)) ? key_value(row.main_cup) : -1;
    k.second_cup = comp_at(key_value(row.second_cup)) ? key_value(row.second_cup) : -1;
    k.two_year_season = row.two_years;
    k.start_day = row.start.day;
    k.start_month = row.start.month;
    // For Brazil, a table created in 2000 gives a season from 18 January to 14 December 2001,
    // since both offsets are 1.
    k.start_year = static_cast<int16_t>(year + row.start.year_offset);
    k.start_weekday = -1;
    k.end_day = row.end.day;
    k.end_month = row.end.month;
    k.end_year = static_cast<int16_t>(year + row.end.year_offset);
    k.end_weekday = -1;
    k.rebuild_season_dates();
    // Counted in 2000, a leap year, so a day after February has a number one higher than the same
    // date in a common year.
    k.new_season_day = static_cast<int16_t>(DATE(row.new_season.day, row.new_season.month, 2000, -1).get_day_of_year());
  }
  return 1;
}

// Gives the active groups consecutive slots from 0 in table order. An inactive group keeps
// whatever number it had, so group_slot means something only together with is_group_active. Run it
// again when the set of played nations changes.
int number_active_groups() {
  int8_t count = 0;
  for (int i = 0; i < KEY_NATION_GROUPS; ++i)
    if (is_group_active(i)) key_nations[i].group_slot = count++;
  active_group_count = count;
  return 1;
}

// Stops at the first creator that answers 0. Groups built before it keep their competitions until
// free_all_key_nation_comps is called.
int create_all_key_nation_comps() {
  for (int i = 0; i < KEY_NATION_GROUPS; ++i) {
    KEY_NATION& k = key_nations[i];
    if (!is_group_active(i) || !k.create_comps) continue;
    if (!k.create_comps(&k)) {
      report_failure(kSource, __LINE__);
      return 0;
    }
    // The creator receives the record writable, so the dates are rebuilt from whatever day, month
    // and year members it leaves behind.
    k.rebuild_season_dates();
  }
  return 1;
}

int save_all_key_nation_comps() {
  // A group whose creator never ran has a null comps and is passed over, as are null entries
  // within a group's array.
  for (KEY_NATION& k : key_nations)
    for (int32_t c = 0; k.comps && c < k.comp_count; ++c)
      if (k.comps[c]) k.comps[c]->save_to_disk(1);
  return 1;
}

// Deletes each competition, then the array, which matches the creator's new[]. Pointer and count
// are reset, so a second call finds nothing to delete. Pointers to these competitions held
// elsewhere are invalid afterwards.
void free_all_key_nation_comps() {
  for (KEY_NATION& k : key_nations) {
    if (!k.comps) continue;
    for (int32_t c = 0; c < k.comp_count; ++c) {
      delete k.comps[c];
      k.comps[c] = nullptr;
    }
    delete[] k.comps;
    k.comps = nullptr;
    k.comp_count = 0;
  }
}

// Finds the nation's group whether or not the nation is played. A null nation skips the loop and
// gets the same fallback as a nation without a group.
int8_t get_key_nation_index(const NATION* nation) {
  for (int i = 0; nation && i < KEY_NATION_GROUPS; ++i)
    if (key_nations[i].nation == nation->id) return static_cast<int8_t>(i);
  return GROUP_NORTH_AMERICAN_CLUBS;
}

// Tries the most specific group first: national teams, then the group of a played nation, then the
// club competitions of the nation's continent. A club from an unplayed Asian nation gets group 6;
// one from a continent without a row gets the European group.
int8_t get_club_key_nation_index(const CLUB* club) {
  if (!club) return GROUP_EUROPEAN_CLUBS;
  if (is_national_team(club)) return GROUP_OTHER_INTERNATIONALS;
  const NATION* nation = nation_of(club);
  if (nation_in_game(nation)) {
    for (int i = 0; i < KEY_NATION_GROUPS; ++i)
      if (key_nations[i].nation == nation->id) return static_cast<int8_t>(i);
    // A played nation without a row in the table is reported, but the search still goes on to its
    // continent.
    report_failure(kSource, __LINE__);
  }
  // The test for a continent of at least 0 keeps groups that store -1 from matching a nation whose
  // own continent is -1.
  for (int i = 0; nation && i < NATIONLESS_GROUPS; ++i)
    if (key_nations[i].nation < 0 && key_nations[i].continent >= 0 && key_nations[i].continent == nation->continent)
      return static_cast<int8_t>(i);
  return GROUP_EUROPEAN_CLUBS;
}

int8_t get_comp_key_nation_index(const COMP_RECORD* record) {
  if (!record) {
    report_failure(kSource, __LINE__);
    return GROUP_EUROPEAN_CLUBS;
  }
  // A competition with a nation is settled here, so one whose nation has no group gets the
  // fallback of get_key_nation_index, not its continent's group.
  if (const NATION* nation = nation_of(record)) return get_key_nation_index(nation);
  // The internationals and world club competitions are recognised by id before the continent
  // search, so one that carries a continent is not taken for a continental club competition.
  if (is_world_cup_comp(record)) return GROUP_WORLD_CUP;
  if (is_other_international_comp(record)) return GROUP_OTHER_INTERNATIONALS;
  for (int32_t key : {idx::WORLD_CLUB_CUP, idx::FIFA_CLUB_WORLD_CHAMPIONSHIP})
    if (key >= 0 && record->id == key) return GROUP_WORLD_CLUBS;
  for (int i = 0; i < NATIONLESS_GROUPS; ++i)
    if (key_nations[i].nation < 0 && key_nations[i].continent >= 0 && key_nations[i].continent == record->continent)
      return static_cast<int8_t>(i);
  return GROUP_EUROPEAN_CLUBS;
}

int key_nation_index_of_slot(int slot) {
  // Activity is tested as well as the slot because an inactive group may still hold a number from
  // an earlier numbering.
  for (int i = 0; i < KEY_NATION_GROUPS; ++i)
    if (is_group_active(i) && key_nations[i].group_slot == slot) return i;
  report_failure(kSource, __LINE__);
  return GROUP_EUROPEAN_CLUBS;
}

bool is_world_cup_comp(const COMP_RECORD* record) {
  if (!record) {
    report_failure(kSource, __LINE__);
    return false;
  }
  for (int32_t key : {idx::FIFA_WORLD_CUP, idx::WORLD_CUP_AFRICAN_QUALIFYING_SECTION, idx::WORLD_CUP_ASIAN_QUALIFYING_SECTION,
                      idx::WORLD_CUP_CONCACAF_QUALIFYING_SECTION, idx::WORLD_CUP_EUROPEAN_QUALIFYING_SECTION,
                      idx::WORLD_CUP_OCEANIA_QUALIFYING_SECTION, idx::WORLD_CUP_SOUTH_AMERICAN_QUALIFYING_SECTION})
    if (key >= 0 && record->id == key) return true;
  return false;
}

bool is_other_international_comp(const COMP_RECORD* record) {
  if (!record) {
    report_failure(kSource, __LINE__);
    return false;
  }
  for (int32_t key : {idx::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES, idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP,
                      idx::EUROPEAN_CHAMPIONSHIP_QUALIFYING, idx::AFRICAN_CUP_OF_NATIONS, idx::COPA_AMERICA, idx::_B__INTERNATIONAL,
                      idx::UNDER_21_INTERNATIONAL, idx::OCEANIA_NATIONS_CUP, idx::CONFEDERATIONS_CUP, idx::ASIAN_CUP})
    if (key >= 0 && record->id == key) return true;
  return false;
}

// Only nations with a group of their own count; the continental club groups hold no nation and
// contribute nothing.
bool is_continent_active(const CONTINENT* continent) {
  if (!continent) return false;
  for (const KEY_NATION& k : key_nations) {
    const NATION* n = k.nation_record();
    if (n && n->continent == continent->id && nation_in_game(n)) return true;
  }
  return false;
}

namespace {
// The first in table order, which is not the menu order.
const KEY_NATION* first_selected_group() {
  for (const KEY_NATION& k : key_nations) {
    const NATION* n = k.nation_record();
    if (n && (n->activity & NATION_SELECTED)) return &k;
  }
  return nullptr;
}
}  // namespace

// The start nation wins when it has a record; otherwise the first selected group's nation is used,
// and null is the answer when nothing is selected.
NATION* default_view_nation() {
  if (NATION* home = nation_at(start_nation)) return home;
  const KEY_NATION* k = first_selected_group();
  return k ? k->nation_record() : nullptr;
}

CONTINENT* default_view_continent() {
  if (const NATION* home = nation_at(start_nation))
    if (CONTINENT* c = continent_of(home)) return c;
  // Reached also when the start nation exists but has no continent.
  const KEY_NATION* k = first_selected_group();
  return k ? continent_of(k->nation_record()) : nullptr;
}

// Needs the competitions to be created: until then comps is null and the answer is none.
COMP_RECORD* key_nation_default_division() {
  const NATION* nation = default_view_nation();
  if (!nation) return nullptr;
  for (const KEY_NATION& k : key_nations) {
    if (k.nation != nation->id) continue;
    for (int32_t c = 0; k.comps && c < k.comp_count; ++c) {
      const COMP* comp = k.comps[c];
      // Both links must be -1: the league is not a stage of another competition, and no league
      // comes before it in its chain. The first such entry in the creator's order is taken.
      if (comp && comp->comp_kind == COMP_KIND_LEAGUE && comp->parent_stage == -1 && comp->chain_prev == -1)
        return comp->record();
    }
  }
  return nullptr;
}

bool get_lower_division_label(const NATION* nation, char* text, int capacity) {
  if (!nation) return false;
  // A null text is allowed and asks only whether the nation has such divisions; the capacity then
  // does not matter.
  if (text && capacity < 20) {
    report_failure(kSource, __LINE__);
    return false;
  }
  const int32_t id = nation->id;
  auto is = [id](int32_t key) { return key >= 0 && id == key; };
  const std::size_t cap = static_cast<std::size_t>(capacity);
  if (is(idx::ENGLAND)) {
    if (text) format_text(text, cap, "Conference Division<%s - COMMENT - English Conference>", "");
  } else if (is(idx::GERMANY)) {
    if (text) format_text(text, cap, "Regional Divisions");
  } else if (is(idx::ITALY)) {
    if (text) format_text(text, cap, "Serie C2 A, B, C");
  } else if (is(idx::PORTUGAL) || is(idx::SPAIN)) {
    if (text) format_text(text, cap, "Second Division B");
  } else if (is(idx::SWEDEN)) {
    if (text) format_text(text, cap, "Second Division");
  } else {
    return false;
  }
  return true;
}

int16_t get_club_season_year(const CLUB* club) {
  const int year = this_year();
  if (!club || is_national_team(club)) return static_cast<int16_t>(year);
  const KEY_NATION& k = key_nations[get_club_key_nation_index(club)];
  // The year before counts until the new-season day, for two-year seasons and for one-year seasons
  // that begin early in the year. The United States start on 20 February, so 10 January 2001 gives
  // 2000. Finland's day is 27 December, not below 60, so the whole of 2001 gives 2001.
  if ((k.two_year_season || k.new_season_day < 60) && today() < k.new_season_day) return static_cast<int16_t>(year - 1);
  return static_cast<int16_t>(year);
}

// Only the day of the year is taken from the group's dates; the years are worked out from today.
// Either output may be null.
bool get_club_season_dates(const CLUB* club, DATE* start, DATE* end) {
  const KEY_NATION& k = season_group_of(club);
  const int s = k.season_start.get_day_of_year(), e = k.season_end.get_day_of_year();
  const int t = today(), y = this_year();
  int start_year = y, end_year = y;
  bool running;
  // With 10 August to 24 May, October 2000 gives August 2000 to May 2001, and March 2001 gives the
  // same pair by moving the start back a year. In July 2000 the answer is false and both dates lie
  // in 2000: the end of the last season and the start of the next.
  if (s > e) {
    // A season across the new year: its first day counts as after the start and its last
    // as before the end, so neither edge gives an end before the start.
    if (t >= s) {
      end_year = y + 1;
      running = true;
    } else if (t <= e) {
      start_year = y - 1;
      running = true;
    } else {
      running = false;
    }
  } else if (t < s) {
    running = false;
  } else if (t > e) {
    // The finished season gives way to the next one at once: with 6 April to 26 October, 1
    // November 2000 gives both dates in 2001.
    start_year = end_year = y + 1;
    running = true;
  } else {
    running = true;
  }
  if (start) start->set(s, start_year);
  if (end) end->set(e, end_year);
  return running;
}

// No club, or a national team, means no group and so a single-year label.
bool format_club_season(int year, const CLUB* club, char* text, int capacity) {
  const KEY_NATION* group = club && !is_national_team(club) ? &key_nations[get_club_key_nation_index(club)] : nullptr;
  return season_label(year, group, text, capacity);
}

bool format_comp_season(int year, const COMP_RECORD* record, char* text, int capacity) {
  const KEY_NATION* group = nullptr;
  if (record) {
    const int8_t index = get_comp_key_nation_index(record);
    // Both international groups are marked as two-year in the table, so they are left out here to
    // get a label such as "2000".
    if (index != GROUP_WORLD_CUP && index != GROUP_OTHER_INTERNATIONALS) group = &key_nations[index];
  }
  return season_label(year, group, text, capacity);
}

// Orders by rank first, then within the rank. Ranks 0 and 3 fall back on the index because they
// may have no record to take a name from.
int compare_key_nations(int a, int b) {
  auto rank = [](int i) {
    // A continental group whose continent the world lacks also stores -1 and joins the
    // internationals in rank 0, so rank 1 has a continent name to compare.
    if (i < NATIONLESS_GROUPS) return key_nations[i].continent < 0 ? 0 : 1;
    return key_nations[i].nation_record() ? 2 : 3;  // a nation the world lacks goes last
  };
  const int ra = rank(a), rb = rank(b);
  if (ra != rb) return ra < rb ? -1 : 1;
  if (ra == 0 || ra == 3) return a < b ? -1 : a > b ? 1 : 0;
  if (ra == 1) {
    const CONTINENT* ca = key_nations[a].continent_record();
    const CONTINENT* cb = key_nations[b].continent_record();
    return compare_text(ca->name, cb->name, 1, 0);
  }
  // Both groups have rank 2 here, which guarantees the nation records that menu_name_of reads
  // without a null check.
  return compare_text(menu_name_of(key_nations[a].nation_record(), g_menu_short_names),
                      menu_name_of(key_nations[b].nation_record(), g_menu_short_names), 1, 0);
}

const int8_t* sort_key_nations_for_menu(int by_short_name) {
  g_menu_short_names = by_short_name;
  for (int i = 0; i < KEY_NATION_GROUPS; ++i) g_menu_order[i] = static_cast<int8_t>(i);
  // The name form must be set before this sort, as the comparison reads it. Being stable, the sort
  // leaves equal names in table order.
  std::stable_sort(g_menu_order, g_menu_order + KEY_NATION_GROUPS,
                   [](int8_t a, int8_t b) { return compare_key_nations(a, b) < 0; });
  return g_menu_order;
}

// The order should come from sort_key_nations_for_menu with the same name form, or the split
// letter will not match the list shown. With a null order the letter stays 'Z'.
NATION_MENU::NATION_MENU(int only_selected, const int8_t* order, int by_short_name) : by_short_name_(by_short_name) {
  auto counted = [only_selected](const NATION* n) {
    return nation_in_game(n) && (!only_selected || (n->activity & NATION_SELECTED));
  };
  for (const KEY_NATION& k : key_nations)
    if (counted(k.nation_record())) ++counted_;
  // Rounded up: with 17 nations counted, the ninth in menu order supplies the split letter. Pages
  // divide by letter, so every nation sharing that initial falls on the first page, which can then
  // hold more than half.
  const int split_at = (counted_ + 1) / 2;
  int seen = 0;
  for (int i = 0; order && i < KEY_NATION_GROUPS; ++i) {
    const int group = order[i];
    if (group < 0 || group >= KEY_NATION_GROUPS) continue;
    const NATION* n = key_nations[group].nation_record();
    if (!counted(n)) continue;
    if (++seen == split_at) {
      split_ = static_cast<unsigned char>(to_upper(static_cast<unsigned char>(menu_name_of(n, by_short_name_)[0])));
      break;
    }
  }
}

int NATION_MENU::page_title(char* text, int capacity, int page) const {
  if (!text || capacity < 20) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const std::size_t cap = static_cast<std::size_t>(capacity);
  if (page == 0) format_text(text, cap, "Nations A-<%c - Character>", split_);
  else format_text(text, cap, "Nations <%c - Character>-Z", split_ + 1);
  return 1;
}

int NATION_MENU::page_of_nation(const NATION* nation) const {
  if (!nation) return 0;
  // Uses the same name form and upper-casing as the constructor, so the initial compares directly
  // with the split letter; an initial equal to it belongs to page 0.
  const unsigned char first = to_upper(static_cast<unsigned char>(menu_name_of(nation, by_short_name_)[0]));
  return first > split_ ? 1 : 0;
}

// What the national competitions of the continent and beyond share: the English
// divisions' and cups' construction and next edition with each nation's own ruling body,
// substitutes and club scan; calendar rows that snap to their weekday; entrant blocks;
// super-cup entrants from the histories; the exchange with the pool below the lowest
// running level, the regroup of a level by its clubs' coordinates and the B-team rules.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "comp/english_shared.h"

struct CLUB;
class COMP_STATS;
struct COMP_RECORD;

// ---- Calendars ----

// One league round: the date (day, month from 0) with the weekday it snaps to (0 Monday ..
// 6 Sunday, -1 the date itself), its time slot and the set of extra match slots it
// carries (-1 none). Months before the season's first month are in the next year.
struct NAT_ROUND_ROW {
  int8_t day, month, weekday, slot, slots;
};
// A set of extra match slots: weekday and time slot of each, up to eight.
struct NAT_SLOT_SET {
  int8_t count;
  int8_t at[8][2];
};
// Writes the rows from round `first` on; `sets` is indexed by a row's slots value and each
// slot is of `slot_kind`.
void nat_write_rounds(std::vector<ROUND_RECORD>& calendar, int first, const NAT_ROUND_ROW* rows, int count,
                      int year, const NAT_SLOT_SET* sets, int8_t slot_kind, int first_month = eng_cal::JUL);
// A league calendar of the rows; `stage_code` names the rounds' stage.
std::unique_ptr<STAGE_CALENDAR> nat_league_calendar(const NAT_ROUND_ROW* rows, int count, int year,
                                                    const NAT_SLOT_SET* sets, int8_t slot_kind, int16_t stage_code,
                                                    int first_month = eng_cal::JUL);

// ---- Leagues ----

// What the club scan does with clubs beyond the table's size.
enum class NAT_SCAN : uint8_t {
  stop,             // the first ones fill the table; the others are left out
  report_and_stop,  // the first further club is reported, loses its division, and the scan ends
  report_and_go_on, // every further club is reported and loses its division
};

// The clubs whose division is the record (and whose group is `group`, unless it is -1),
// in club-table order, at most `count`; the further ones by the rule.
std::vector<CLUB*> nat_scan_clubs(int32_t division, int32_t group, int count, NAT_SCAN rule, const char* source);

// Whether the nation of the record plays its lower leagues in this game.
bool nat_lower_leagues_active(int32_t record);

// The settings of a national division beyond the English ones.
struct NAT_DIVISION_RULES {
  ENG_DIVISION_RULES base;  // size, places, neighbours, squad numbers, prize step, start money
  uint8_t ruling_body;
  int8_t subs_named, subs_allowed;
  int8_t tie_breaks[4];
  int16_t league_flags;
  int32_t group;  // the group the table's clubs are taken from; -1 any
  NAT_SCAN scan;
  // The chain's lower link exists only while the nation's lower leagues run.
  bool lower_needs_lower_leagues;
};

// A national division: the English construction, table fill and next edition with the
// nation's ruling body, substitutes, tie-breaks and club scan. A division whose scan
// finds too few clubs plays no edition and holds no season change back; its next
// edition tries again.
class NAT_LEAGUE : public ENG_LEAGUE {
 public:
  NAT_LEAGUE(int16_t year, COMP_RECORD* record, const NAT_DIVISION_RULES& rules, int stage_slots);

  int setup_edition() override;
  bool fill_table() override;
  bool is_complete(int with_stages, int outcomes) override;
  // The clubs the table is filled with; a class with its own rule for the scan gives it.
  virtual std::vector<CLUB*> table_clubs();
  // Marks the rows of B teams not eligible for the top places; with a division, only the B
  // teams whose first team plays there.
  void bar_b_teams(TABLE_SET* set = nullptr, int32_t first_team_division = -1);

  const NAT_DIVISION_RULES nat_rules;
};

// The staff records of a division's league outcome whose champion goes up: a promotion, a
// play-off place (the play-off's code and weight), a relegation, or the title and a promotion.
void nat_promoting_league_honours(const CLUB* club, int outcome, const COMP_RECORD* record, int16_t year,
                                  int16_t playoff_code, int16_t playoff_weight);

// The running league of a record, or none.
LEAGUE* nat_division(int32_t record);
// The league a table lives in: the object itself or one of its league stages (null slots
// are passed over).
std::vector<LEAGUE*> nat_tables(LEAGUE* league);

// B teams: whether the club is the second team of a first team (then given) of its nation.
bool nat_is_b_team(const CLUB* club, CLUB** first_team = nullptr);
// The B team of a first team, or none.
CLUB* nat_b_team_of(const CLUB* club);
// Each first team of the upper table that is relegated while its B team plays in one of
// the lower tables: the B team is relegated too, with the news. A B team whose row
// cannot be found is reported.
void nat_relegate_b_teams(LEAGUE* upper, const std::vector<LEAGUE*>& lower, int32_t lower_record, const char* source);

// The B-team correction of a chain of a top division, a second division and a grouped
// level below it, run on the season's outcomes before any club moves. A B team whose
// first team goes down into its division goes down too (the best-placed relegated club
// of its table stays up in its place), a B team that would go up into its first team's
// division stays (-2), and every promotion place given up goes to the next club of that
// table without an outcome.
constexpr int8_t NAT_ROW_FORCED_DOWN = -5;  // inside the correction only: becomes relegated
struct NAT_B_GROUP {
  int32_t group;  // the group record its clubs carry
  LEAGUE* table;  // none: the group was not built
};
struct NAT_B_TEAM_CHAIN {
  LEAGUE* top;
  LEAGUE* second;
  int32_t grouped;  // the grouped level's record
  std::vector<NAT_B_GROUP> groups;
  int32_t news_kind;
  const char* source;
};
// The places that could not be given because a table ran out of clubs (reported once). The
// correction can run again on the same outcomes and changes nothing more, so a level may
// settle it as soon as its tables are final, before its results are written.
int nat_fix_b_team_outcomes(const NAT_B_TEAM_CHAIN& chain);
// The group's clubs by reputation, strongest first, on the statistics places 1, 1 + step,
// 1 + 2 step ... of the level.
void nat_rank_group(COMP_STATS* stats, LEAGUE* group, int step);
// Whether every stage of the league is built and complete (an empty slot counts as complete).
bool nat_stages_complete(LEAGUE* league);
// Each group's winner holds the level's title.
void nat_add_group_titles(const std::vector<LEAGUE*>& groups, const COMP_RECORD* record);
// A later stage's row starts with the club's record of an earlier table: its three result
// blocks but their games played, so the stage counts only its own games to finish.
void nat_carry_record(TABLE_ROW& to, const TABLE_ROW& from);

// ---- The pool below the lowest running level ----

// Orders the candidates by reputation with the framework's shuffle and moves the first
// `needed` into the division; fewer candidates are reported and only those found move
// (`all_or_none`: none). The number moved.
int nat_promote_from_pool(LEAGUE* mover, std::vector<CLUB*> candidates, int needed, int32_t division,
                          bool all_or_none, const char* source);
// Moves each club of the tables with outcome 3 into the record (its group cleared when
// `clear_group`); the number moved.
int nat_relegate_to_pool(LEAGUE* mover, const std::vector<LEAGUE*>& tables, int32_t record, bool clear_group);

// ---- The regroup by coordinate ----

// Two groups split by a coordinate of the clubs' stadium cities: each pass takes every
// unplaced club beyond the first threshold into the first group and else beyond the second
// into the second, while each has room; the thresholds then move towards each other.
struct NAT_REGROUP {
  int32_t first_group, second_group;
  int first_size, second_size;
  bool latitude;  // else longitude
  double first_threshold, second_threshold;  // first: above it; second: below it
  double first_step, second_step;            // per pass, taken off the first and added to the second
  int max_passes;
};
// Sets each club's group; clubs without a city go to their previous group while it has
// room, then to the first group while it has room, else the second. Two clubs that would
// swap groups, or three in a cycle, keep their groups. False (nothing changed) when the
// clubs do not fit the two sizes.
bool nat_regroup(std::vector<CLUB*>& clubs, const NAT_REGROUP& rule);

// Sorts the clubs by a coordinate of their stadium cities, lowest (southern or western)
// first; clubs without a city come last, and equal keys keep their order.
void nat_sort_by_coordinate(std::vector<CLUB*>::iterator first, std::vector<CLUB*>::iterator last, bool latitude);
// Gives the clubs in order their groups: each block's size of clubs, the last block the rest.
struct NAT_GROUP_BLOCK {
  int32_t group;
  int size;
};
void nat_assign_blocks(const std::vector<CLUB*>& clubs, const std::vector<NAT_GROUP_BLOCK>& blocks);

// ---- Cups ----

// An entrant list built block by block: each club once, with its seed byte.
struct NAT_ENTRANTS {
  std::vector<CLUB*> clubs;
  std::vector<uint8_t> seeds;
  int capacity = 0;

  bool full() const { return static_cast<int>(clubs.size()) >= capacity; }
  bool has(const CLUB* club) const;
  // Adds the club unless full or listed; whether it was added.
  bool add(CLUB* club, uint8_t seed);
  // Orders the candidates with the framework's shuffle (`needed` wanted) and adds them in
  // that order until full or `limit` were added.
  void add_seeded(std::vector<CLUB*> candidates, int needed, int limit, uint8_t seed);
  // Orders the entries from `first` on by seed byte, highest first; equal seeds put the
  // club of lower reputation first.
  void sort_by_seed_from(int first);
};

// The national cups: the English cup's construction and next edition with the nation's
// body and substitutes, and entrants with their seed bytes.
class NAT_CUP : public ENG_CUP {
 public:
  NAT_CUP(int16_t year, COMP_RECORD* record, const char* source, int32_t pot, uint8_t ruling_body, int8_t subs_named,
          int8_t subs_allowed);
  int setup_edition() override;
  // An edition that could not start (its entrants not found) ends at once without a
  // winner, so the next season change starts the cup again.
  bool is_complete(int with_stages, int flag) override;
  // Replaces the team list with the entrants and their seed bytes.
  void set_seeded_entrants(const NAT_ENTRANTS& entrants);
  const int8_t cup_subs_named, cup_subs_allowed;
};

// The two entrants of a super cup: the last winner of the league and of the cup; when one
// club won both, the runner-up of the league (`league_runner_up`) or of the cup. With a
// nation given, a competition without a history stands in the nation's first club (the
// cup's: its first other than the league's). Either may be none (reported).
void nat_super_cup_entrants(int32_t league, int32_t cup, bool league_runner_up, const char* source, CLUB* out[2],
                            int32_t fallback_nation = -1);
// The first club of the nation in club order other than `except`, or none.
CLUB* nat_first_club_of_nation(int32_t nation, const CLUB* except);

// One cup round of a national calendar: draw and match dates with their weekdays, the
// match's time slot and venue kind, the round's code, teams, ties, new entrants and the
// first of them, legs and days between, replays, the match rules and the fixture kind,
// the home rule and the money (-1: from the pot).
struct NAT_CUP_ROW {
  int8_t draw_day, draw_month, draw_weekday;
  int8_t match_day, match_month, match_weekday, slot;
  int32_t venue;
  int16_t code, teams, ties, entrants, first;
  int8_t legs, days, replays;
  int16_t rules, second_rules;
  int8_t kind;
  int16_t draw_flags;
  int32_t winner_prize, loser_prize;
};
std::vector<CUP_ROUND> nat_cup_rounds(const NAT_CUP_ROW* rows, int count, int year, int first_month = eng_cal::JUL);

// ---- Own fields and fixed rows ----

// Entry `index` of a list of `count` that a rule reads at a fixed place; none, reported,
// when the list is too short to hold it.
void nat_report_short_list(const char* source, int index, int count);
template <class T>
T* nat_fixed_row(T* list, int count, int index, const char* source) {
  if (!list || index < 0 || index >= count) {
    nat_report_short_list(source, index, count);
    return nullptr;
  }
  return &list[index];
}

// `count` one-byte flags, each 0 or 1; false (reported as a failed load) when short or
// holding any other value.
bool nat_read_flags(std::FILE* f, uint8_t* flags, int count, const char* source);
void nat_write_flags(std::FILE* f, const uint8_t* flags, int count);
// One own byte of at most `max`; false (reported as a failed load, `out` unchanged) when
// short or above it.
bool nat_read_own_byte(std::FILE* f, uint8_t& out, uint8_t max, const char* source);
void nat_write_own_byte(std::FILE* f, uint8_t value);
// A club list of exactly `expected` entries: its 32-bit length, then as many 32-bit club
// indexes, each -1 (an empty entry) or a club of the world; false (reported as a failed
// load) otherwise, and `out` is left as it was.
bool nat_read_club_list(std::FILE* f, int32_t expected, std::vector<CLUB*>& out, const char* source);
void nat_write_club_list(std::FILE* f, const std::vector<CLUB*>& list);
// A fixed place (from 0) of a league's table: none, reported, when the table is shorter
// (or not built), so the caller skips what needs it.
inline TABLE_ROW* nat_fixed_row(LEAGUE* table, int index, const char* source) {
  return nat_fixed_row(table ? table->rows : nullptr, table ? table->team_count : 0, index, source);
}

// A fate text naming the club (and the competition, when one is given), each a link.
void nat_fate_text(COMP_TEXT* text, const char* format, const CLUB* club, const COMP_RECORD* rec);

// What the English league divisions share: the construction and table fill of every
// division, the holiday rounds of the four league calendars and the conference's, the
// lower divisions' calendar and promotion play-offs.
#pragma once
#include <cstdio>
#include <cstdint>
#include <memory>
#include <vector>

#include "comp/cup.h"
#include "comp/league.h"

struct COMP_RECORD;

// Round and time-slot codes of the English calendars.
constexpr int ENG_MON = 0, ENG_TUE = 1, ENG_WED = 2, ENG_THU = 3, ENG_FRI = 4, ENG_SAT = 5, ENG_SUN = 6;
constexpr int ENG_MORNING = 0, ENG_AFTERNOON = 1, ENG_EVENING = 2;
// Short names for the calendar tables.
namespace eng_cal {
constexpr int8_t AFT = ENG_AFTERNOON, EVE = ENG_EVENING, MOR = ENG_MORNING, N = -1;
constexpr int8_t JAN = 0, FEB = 1, MAR = 2, APR = 3, MAY = 4, JUN = 5, JUL = 6, AUG = 7, SEP = 8, OCT = 9, NOV = 10, DEC = 11;
}  // namespace eng_cal
// A reprieved row: kept out of every move.
constexpr int8_t ENG_ROW_REPRIEVED = -2;
// The stage name code of the promotion play-offs.
constexpr int16_t ENG_PLAYOFF_STAGE_CODE = 160;

// A fixed holiday round: day of month, month (11 December, 0 January) and time slot.
struct ENG_HOLIDAY_ROUND {
  int8_t day;
  int8_t month;
  int8_t slot;
};
// The four holiday rounds after a reference round on day d of December (13..19); false
// for any other d.
bool eng_league_holiday_rounds(int d, ENG_HOLIDAY_ROUND out[4]);
// The conference's two holiday rounds after its reference round on day d (16..22).
bool eng_conference_holiday_rounds(int d, ENG_HOLIDAY_ROUND out[2]);

// One league calendar row: date, weekday, time slot and up to two extra match slots
// (weekday and time slot; -1 none).
struct ENG_ROUND_ROW {
  int8_t day, month, year_offset, weekday, slot;
  int8_t extra[2][2];
};
// Writes the rows from round `first` on, then the holiday block after round `reference`
// (the league or conference table by `conference`); `source` names the class for reports.
void eng_write_rounds(std::vector<ROUND_RECORD>& calendar, int first, const ENG_ROUND_ROW* rows, int count,
                      int year, bool extra_slots);
void eng_write_holiday_block(std::vector<ROUND_RECORD>& calendar, int reference, int year, bool conference,
                             const char* source);

// Whether any club of the world plays in the division.
bool eng_division_has_clubs(int32_t record);

// The settings of one English division.
struct ENG_DIVISION_RULES {
  const char* source;
  int16_t clubs;
  int8_t promoted, playoff, relegated;
  const int32_t* upper;  // index globals of the neighbouring divisions, null none
  const int32_t* lower;
  bool squad_numbers;
  bool own_subs;  // 5 and 3; else the framework's defaults
  int16_t capacity, seats;
  int32_t prize_step;
  int32_t tv_before_2000, tv_from_2000;  // 0: no television money
  bool ground_rule_new_game_only;
};

// The base of the five divisions: construction, edition set-up and the table fill.
class ENG_LEAGUE : public LEAGUE {
 public:
  ENG_LEAGUE(int16_t year, COMP_RECORD* record, const ENG_DIVISION_RULES& rules, int stage_slots);
  ~ENG_LEAGUE() override;

  int setup_edition() override;
  // A division that is not run (no clubs, or a failed construction) writes no file.
  void save_to_disk(int flag) override;
  // Loads the division of a saved game or starts its first edition; each final class's
  // constructor calls it, so the set-up sees the class's own calendar. True when a new
  // edition started.
  bool construct();
  // The division's clubs into the table, the prize pot and the television money; false
  // when fewer clubs than the division's size are found.
  virtual bool fill_table();
  // The lower divisions' next edition (the premier division calls it for each).
  void next_edition() override;
  // Whether the construction or the last next edition ran every step.
  bool complete = false;
  // Whether the world gives the division any club; one it gives none plays no edition, at
  // its start or at a season change. A class that holds its clubs by something other than
  // their division says so.
  virtual bool world_gives_clubs() const { return eng_division_has_clubs(record_id); }
  // The television money for an edition year.
  int32_t tv_money(int16_t edition_year) const;
  // The table's size for the edition (a class whose size changes by year gives its own).
  virtual int16_t table_size() const { return rules.clubs; }
  // The clubs of the division's whole level in the edition of the year, its groups
  // together, where a class changes it from one edition to the next; -1 it does not.
  virtual int16_t level_size(int16_t) const { return -1; }
  // Whether a league stage of the division is one of its level's groups (a class whose
  // later stages are play-offs among the groups' clubs says which are not).
  virtual bool stage_is_group(int32_t) const { return true; }
  // The record of the first division of a level played as divisions side by side, whose
  // clubs move between them without promotion or relegation; -1 none.
  virtual int32_t level_head() const { return -1; }
  // Whether a league stage's rows start with their clubs' records from the division's
  // table (then games played count only the stage's own, and its sums hold no balance).
  virtual bool stage_carries_records(int32_t) const { return false; }
  // The edition's fixtures once its table is filled: the round robin of the calendar, or a
  // class's own season schedule. 0 failed.
  virtual int build_season_schedule() { return build_schedule(); }

  const ENG_DIVISION_RULES rules;

 protected:
  // The new-game steps after the set-up; false on the first failure (reported).
  bool start_edition(bool notify);
  // The move to the next year: the finished edition's table and calendar go, its
  // statistics are archived, and the next edition starts.
  bool start_next_year(bool notify);
};

// The First, Second and Third Divisions: their calendar, play-offs and outcomes.
class ENG_PLAYOFF_DIVISION : public ENG_LEAGUE {
 public:
  // `first_place` is the lowest-placed play-off club's 1-based position (6 or 7); the final's
  // date and slot differ by division.
  ENG_PLAYOFF_DIVISION(int16_t year, COMP_RECORD* record, const ENG_DIVISION_RULES& rules, int first_place,
                       int final_day, int final_weekday, int final_slot, bool extra_slots);

  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  void advance_stage() override;
  void set_team_outcome(const CLUB* club, int unused, uint8_t first, uint8_t second, uint8_t third) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  // A play-off place's headline says the club won promotion; everything else is the
  // framework's text.
  int club_fate_text(int32_t club, int fate, int unused_1, int unused_2, const FIXTURE* fixture, int32_t value,
                     int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) override;

  // The four play-off clubs' table positions (1-based) in pairing order.
  void playoff_positions(int out[4]) const;

  const int playoff_bottom;  // 6: places 3..6; 7: places 4..7
  const int final_day, final_weekday, final_slot;
  const bool extra_slots;
};

// The split of a division's table after its first phase into a top and a bottom group of
// `size` clubs (the bottom one from the last place up): each group's rounds (the class's
// calendars of stages 0 and 1) are scheduled with `meetings` into the division's own table,
// and the top group's rounds join its calendar. The top group's club ids; none (reported,
// nothing split) when the table or a calendar cannot give them.
std::vector<int32_t> eng_split_table(LEAGUE& league, int size, int16_t meetings, const char* source);
// The clubs a split put in the top group: those placed in the first `size` after their
// game `games`, as the rows' position histories keep it.
std::vector<int32_t> eng_split_top_group(LEAGUE& league, int games, int size);

// The English divisions' class constructor for the registry.
template <class T>
COMP* make_english_comp(int16_t year, COMP_RECORD* record) {
  return new T(year, record);
}

// ---- The cups ----

// One cup round of an English calendar: draw (day, month, weekday), match (day, month,
// weekday, slot, venue), code, ties, new entrants and the entrants before them, legs and
// days between, replays, the three match rules and the fixture priority. Months from
// January on are in the next year.
struct ENG_CUP_ROW {
  int8_t draw_day, draw_month, draw_weekday;
  int8_t match_day, match_month, match_weekday, slot;
  int32_t venue;
  int16_t code, ties, entrants, before;
  int8_t legs, days, replays;
  int16_t rules, second_rules, third_rules;
  int8_t priority;
};
// The round table of the rows for an edition year; months before first_month are in the
// next year.
std::vector<CUP_ROUND> eng_cup_rounds(const ENG_CUP_ROW* rows, int count, int year, int first_month = eng_cal::JUL);
// Each tie winner of rounds first..last (from 0) takes a share of what is left of the pot
// (pot / rounds left / ties); the loser nothing.
void eng_share_prizes(std::vector<CUP_ROUND>& rounds, int first, int last);

// The staff records of a club's result in a group cup's knock-out stage of these rounds: a
// win, a runners-up place, a tie won (the next round's code and the round's progress on a
// scale of `steps`) or the round it went out in.
void eng_knockout_staff_honours(const CLUB* club, int outcome, const FIXTURE* fixture, const std::vector<CUP_ROUND>& rounds,
                                const COMP_RECORD* record, int16_t year, int16_t steps);

// The base of the English cups: construction, the set-up (the pot, then the stage -1
// calendar) and the next edition around the class's entrant choice.
class ENG_CUP : public CUP {
 public:
  ENG_CUP(int16_t year, COMP_RECORD* record, const char* source, int32_t pot);
  ~ENG_CUP() override;

  int setup_edition() override;
  void next_edition() override;
  // A cup that is not run (its clubs' division empty, or a failed set-up) writes no file.
  void save_to_disk(int flag) override;
  // Whether the world holds the clubs the cup draws from; a cup of a world without them
  // is not run and says nothing.
  virtual bool world_has_entrants() { return true; }
  // Fills the team list; false (reported) when it cannot.
  virtual bool choose_entrants() = 0;
  // Loads the cup of a saved game or starts its first edition; the final class's
  // constructor calls it.
  void construct();
  // Replaces the team list with the clubs (team_count of them).
  void set_entrants(const std::vector<CLUB*>& clubs);

  // Whether this season's European places are known: the seeding reached the edition's
  // year, or no European club competition runs to move it on.
  bool seeding_settled() const;

  const char* const source;
  const int32_t pot;
  bool complete = false;
  // Whether each new edition gives its entrants their starting positions.
  bool ranks_entrants = false;

 protected:
  bool start_edition();
  // The start of an edition that waited for its entrants (the league cups): the tie tree,
  // the entrants and the set-up, reported when any fails.
  void start_awaited_edition();
  // A league cup waiting for its entrants starts once the seeding has settled.
  void start_when_seeded();
  // An edition waiting for its entrants: an empty list of `clubs` places holds the tie tree.
  void await_edition(int clubs);
  // The move to a cup's next year: the finished edition's tree and rounds go, its
  // statistics are archived and the new edition records its own results; the team list
  // is the caller's.
  void advance_awaited_year();
  // The saved count of entrants from the European competitions, which sizes the first
  // rounds: 0 (reported as a failed load) when short or above max.
  int load_european_entrants(std::FILE* f, uint8_t& out, uint8_t max);
  // The class's last steps of an edition's start, once the tie tree and the statistics
  // exist; false (reported) leaves the edition unfinished.
  virtual bool finish_edition_setup() { return true; }
};

// What the national-team tournaments played at their hosts' grounds share: the match
// slots of a group calendar and of the knock-out rounds, single round-robin groups (group
// A the competition's own table, the others its first stages) and a knock-out stage built
// from the groups' places, the groups' tables in order, and the knock-out's end-of-edition
// texts.
#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "comp/league.h"
#include "comp/national_shared.h"
#include "comp/stadium.h"

class CUP;
struct CLUB;
struct CUP_ROUND;
struct FIXTURE;
struct COMP_RECORD;
class COMP_TEXT;

enum NC_WEEKDAY : int8_t { NC_MON = 0, NC_TUE, NC_WED, NC_THU, NC_FRI, NC_SAT, NC_SUN };

// Venue codes: none at round level, the host's national stadium, the host's grounds 1 .. 9.
constexpr int32_t NC_ROUND_VENUE = VENUE_FLAG_NONE;
constexpr int32_t NC_NATIONAL = VENUE_FLAG_NATIONAL;
constexpr int32_t nc_ground(int k) { return 0x40 << (k - 1); }

// One match's move: the weekday of its round date, its time slot and its venue.
struct NC_MATCH_SLOT {
  int8_t weekday, slot;
  int32_t venue;
};

// Tournaments that keep the first three places in their history.
constexpr int8_t NC_FINALS_HISTORY_PLACES = 3;

// A group's calendar: the rounds (venue `round_venue` at round level) with `per_round`
// match slots each, taken round by round from `slots`; months before `first_month` fall in
// the next year.
std::unique_ptr<STAGE_CALENDAR> nc_group_calendar(const NAT_ROUND_ROW* rows, int rounds, int year, int16_t code,
                                                  const NC_MATCH_SLOT* slots, int per_round,
                                                  int32_t round_venue = NC_ROUND_VENUE, int first_month = 0);
// The match slots of a knock-out round (the list ends after `count`).
void nc_set_tie_slots(CUP_ROUND* rounds, int round, const NC_MATCH_SLOT* slots, int count);

// A group table's rows in table order; the team in a place (from 0), or none.
std::vector<TABLE_ROW*> nc_sorted_rows(LEAGUE* table);
CLUB* nc_table_place(LEAGUE* table, int place);

// The outcome bytes of a group place (1 .. size) banded by `bands` (per byte, per place);
// other values are kept.
void nc_band_group_outcome(const uint8_t bands[3][4], int size, uint8_t& first, uint8_t& second, uint8_t& third);

// A group ranking: the teams by reputation, each given its expected place in the
// competition's statistics (none past the last place); the ranked list.
std::vector<CLUB*> nc_rank_by_reputation(COMP& comp, const std::vector<CLUB*>& teams, const uint8_t* places,
                                         std::size_t count);

// The ruling body's yellow cards wiped, as at the start of a tournament and of its knock-out.
void nc_reset_yellow_cards(uint8_t body);

// The end-of-edition text of a team in the knock-out without a fixture, by its fate.
const char* nc_knockout_fate_format(int fate);

// The staff records of a team's group outcome: through (ROW_QUALIFIED_FROM_GROUP) the
// round it goes on to with the points factor; out (ROW_OUT_OF_CONTENTION) the result, and
// with `release` its nation moves on to its next competition.
void nc_group_honours(const COMP& comp, const CLUB* club, int outcome, int16_t through_round, int16_t factor,
                      bool release);
// The staff records of a knock-out outcome: through, the next round (not the third-place
// match) with scale_progress(progress_low, 100, round, progress_steps); the winner's cup
// (and its out-byte, when given), the runner-up, the third place (when it has an honour),
// a team knocked out (a beaten semi-finalist only once its third-place match is played).
// A team whose tournament ends is released with `release`.
struct NC_KNOCKOUT_HONOURS {
  int8_t progress_low;
  int16_t progress_steps;
  bool third_place_honour;
  uint8_t winner_result_kind;  // 0 unchanged
  bool release;
};
void nc_knockout_honours(const COMP& comp, CUP* knockout, const CLUB* club, int outcome, uint8_t* result_kind,
                         const FIXTURE* fixture, const NC_KNOCKOUT_HONOURS& rules);

// A league whose own table is group A and whose first stages are its other groups, with a
// knock-out stage after them.
class NATIONS_CUP_LEAGUE : public LEAGUE {
 public:
  // The group's table: 0 the own table, 1 .. stage 0 ..; none when not built.
  LEAGUE* group_table(int index);
  // The team's place (from 0) in its group, -1 when it is in none.
  int group_place(const CLUB* team);
  // The fate texts of finals whose knock-out is stage `knockout_stage`: the group
  // qualification text in the groups, the framework's result text of a knock-out fixture,
  // else the knock-out fate naming the team and the finals.
  int finals_fate_text(int32_t knockout_stage, int32_t club, int fate, int stage, int code, const FIXTURE* fixture,
                       int32_t value, int unused_3, int32_t second_value, int detailed, COMP_TEXT* text);

 protected:
  // Group A in the own table, scheduled and sorted, then each further group a league stage
  // with its calendar (get_calendar of its stage), each announced. A group that cannot be
  // built is reported and its slot left empty; false when group A could not be built.
  // `match_rounds` is the matches each team plays.
  bool build_groups(const std::vector<std::vector<CLUB*>>& groups, const int8_t places[4], int8_t weight,
                    int16_t match_rounds, const char* source);
  // The stage counter moved on through the groups: true when the next stage is the
  // knock-out in `knockout_slot`, for the caller to build; false after moving on, or after a
  // report when no stage is left.
  bool next_stage_is_knockout(int32_t knockout_slot, const char* source);
  // The edition cleared for the next with `slots` empty stage slots.
  void clear_edition(int32_t slots);
  // The knock-out in stage `slot` with the teams in list order and the stage's calendar,
  // its first round started; the stage counter is set to the slot. False (reported, the slot
  // left empty so the edition still ends) when a team or the calendar is missing. Without
  // `ordered` the first round is drawn; `pot` is the stage's prize pot.
  bool build_knockout(int32_t slot, const std::vector<CLUB*>& teams, int16_t rounds, int8_t weight,
                      const char* source, bool ordered = true, int32_t pot = 0);
};

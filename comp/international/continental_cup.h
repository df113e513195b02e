// CONTINENTAL_CUP: the body of the national-team tournaments held at their hosts'
// grounds between the World Cups (the continents' championships, the confederations cup
// and the Olympic tournament). On its draw date a tournament chooses its entrants, draws
// them into single round-robin groups (group A the own table, the others stages 0 ..),
// and the best of each group (and, where the table says, the best third-placed teams)
// go into a knock-out in the stage after the last group. Everything that differs between
// the tournaments is the data of its CONT_CUP_TABLE; each class gives its entrants and
// groups.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "comp/cup.h"
#include "comp/fixture.h"
#include "comp/international/nations_cup.h"

class COMP;
struct NATION;

// One knock-out round: its calendar row and its match slots (none: the round's own date).
struct NC_KNOCKOUT_ROUND {
  NAT_CUP_ROW row;
  const NC_MATCH_SLOT* ties;
  int tie_count;
};
// A knock-out entrant: a group (0 A) and its place (0 first); group -1 is the best
// third-placed teams, `place` their rank.
struct NC_PLACE {
  int8_t group, place;
};
constexpr int8_t NC_BEST_THIRD = -1;

// The first edition year from the construction year.
enum class CC_FIRST_YEAR : uint8_t {
  even_after,       // the first even year after it
  divisible_by_4,   // the first year from it divisible by 4
  odd_from,         // the first odd year from it
  even_from_2002,   // the first even year from it, not before 2002
};

struct CONT_CUP_TABLE {
  const char* source;
  const int32_t* competition;  // the index global of the tournament's record
  int8_t groups, group_size;
  int16_t first_group_code;    // group A's round code; B, C ... follow
  const NAT_ROUND_ROW* group_rounds;  // three
  const NC_MATCH_SLOT* group_slots;   // per group, per round, slots_per_round
  int8_t slots_per_round;
  const NC_KNOCKOUT_ROUND* knockout;
  int8_t knockout_rounds;
  const NC_PLACE* knockout_places;    // knockout_teams, in list order
  int8_t knockout_teams;
  bool shuffle_knockout;              // the list is shuffled before the draw
  CC_FIRST_YEAR first_year;
  int16_t step;                       // years between editions
  int8_t draw_day, draw_month, draw_year_offset;  // a Saturday nearest the date
  int8_t draw_flag;                   // the daily call's flag the draw is made on
  int8_t tie_breaks[4];
  const uint8_t* expected_places;     // by reputation rank, one per entrant
  bool shuffle_after_ranking;         // the entrants are shuffled once ranked
  uint8_t outcome[3][4];              // per outcome byte, by group place 1 .. 4
  int16_t group_through_round;        // the staff record's round of a team through its group
  int8_t progress_low;                // scale_progress (low, 100, round, steps) of a team through
  int16_t progress_steps;
  bool third_place_honour;            // the third-place match gives its own honour
  uint8_t winner_result_kind;         // the winner's out-byte, 0 unchanged
  const char* group_through_text;     // the short text of a team through its group
  void (*record_winners)(COMP*);      // record_stageN_winners of the knock-out's stage
  bool second_teams;                  // the nations' second national teams play
};

class CONTINENTAL_CUP : public NATIONS_CUP_LEAGUE {
 public:
  // year: the current game year; the edition is the table's first year from it.
  CONTINENTAL_CUP(int16_t year, COMP_RECORD* record, const CONT_CUP_TABLE& table);
  ~CONTINENTAL_CUP() override;

  void next_edition() override;
  bool daily_update(const DATE& date, int flag) override;
  void advance_stage() override;
  void record_winners() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* result_kind, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int stage, int code, const FIXTURE* fixture, int32_t value, int unused_3,
                     int32_t second_value, int detailed, COMP_TEXT* text) override;
  void rank_teams() override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  int setup_edition() override;

  const CONT_CUP_TABLE& cup_table() const { return table_; }
  static int16_t first_edition_year(CC_FIRST_YEAR rule, int year);
  DATE draw_date() const;
  bool drawn() const { return rows != nullptr; }
  int32_t knockout_stage() const { return table_.groups - 1; }

  // The draw: the entrants, their expected places and the groups with their schedules.
  // False after a report: the edition is not played and the next one waits for its draw.
  bool draw();
  // The knock-out's entrants in list order from the group tables, and the best
  // third-placed teams, best first.
  std::vector<CLUB*> knockout_entrants();
  std::vector<CLUB*> best_thirds();
  void build_knockout_stage();

  // The entrants, from their choice until the groups are built.
  std::vector<CLUB*> entrant_list;

 protected:
  // Fills entrant_list; false (reported) when the tournament cannot be filled.
  virtual bool choose_entrants() = 0;
  // The groups of entrant_list, group A first, each in table order.
  virtual std::vector<std::vector<CLUB*>> form_groups() = 0;
  // A member's own settling of the group outcomes once the knock-out's entrants are known.
  virtual void settle_group_outcomes(const std::vector<CLUB*>& knockout) { (void)knockout; }
  // The team the tournament plays for the nation, or none.
  CLUB* team_of(int32_t nation) const;
  // The hosts' teams of the tournament's edition (none, one or two), for its own record.
  std::vector<CLUB*> host_teams() const;
  // Whether the nation's continent is the continent global's.
  static bool of_continent(const NATION* nation, int32_t continent);

 private:
  const CONT_CUP_TABLE& table_;
};

// The draw's shared orders.
// Entry i of the list goes to group i % groups.
std::vector<std::vector<CLUB*>> nc_stride_groups(const std::vector<CLUB*>& list, int groups);
// Pots of `groups` entries in list order (as many pots as a group has places); each group
// takes in pot order a random member of each pot not yet taken.
std::vector<std::vector<CLUB*>> nc_pot_groups(const std::vector<CLUB*>& list, int groups, int group_size);
// Highest reputation first, equal ones in their order.
void nc_sort_by_reputation(std::vector<CLUB*>& teams);

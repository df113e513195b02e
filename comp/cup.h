// CUP: the knock-out competition (national and league cups, super cups, continental
// cups, play-offs, knock-out stages, pre-season tournaments). It keeps a round table, a
// team list and a tree of ties, draws each round on its draw date, issues the drawn ties
// as fixtures in the evening pass, decides every played match, moves the winners on and
// pays the prize money. A cup class gives only its calendar, its set-up and its next
// edition, and fills the team list.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "comp/comp.h"

struct FIXTURE;
struct MATCH_RECORD;

// draw_flags
constexpr int16_t CUP_DRAW_STRONGER_AT_HOME = 0x01;  // the club of the higher division plays at home
constexpr int16_t CUP_DRAW_NATIONS_APART = 0x04;
constexpr int16_t CUP_DRAW_HIGHER_SEED_AT_HOME = 0x08;  // the higher seed value plays at home

// match_rules, second_match_rules and third_match_rules (the tie rules of a fixture), and
// for the round itself CUP_RULE_SPREAD (comp_records.h), fixed and seeded.
constexpr int16_t CUP_RULE_PENALTIES = 0x01;
constexpr int16_t CUP_RULE_EXTRA_TIME = 0x02;
constexpr int16_t CUP_RULE_NO_AWAY_GOALS = 0x04;
constexpr int16_t CUP_RULE_LEGS = 0x10;
constexpr int16_t CUP_RULE_SHOOT_OUT = 0x20;
constexpr int16_t CUP_RULE_FIXED = 0x200;
constexpr int16_t CUP_RULE_SEEDED = 0x400;
constexpr int16_t CUP_RULE_SEED_HOME = 0x800;   // a level two-legged tie goes to the second leg's home side
constexpr int16_t CUP_RULE_SEED_AWAY = 0x1000;  // ... to its away side
constexpr int16_t CUP_RULE_POINTS = 0x2000;
constexpr int16_t CUP_RULE_AWAY_GOALS_AET = static_cast<int16_t>(0x4000);

// Result codes a cup writes on the sides of a fixture.
constexpr int8_t CUP_RESULT_ORDINARY = 0;
constexpr int8_t CUP_RESULT_LEADS = 1;
constexpr int8_t CUP_RESULT_LEGS_WON = 2;
constexpr int8_t CUP_RESULT_EXTRA_TIME = 3;
constexpr int8_t CUP_RESULT_PENALTIES = 4;
constexpr int8_t CUP_RESULT_SHOOT_OUT = 5;
constexpr int8_t CUP_RESULT_AWAY_GOALS = 6;
constexpr int8_t CUP_RESULT_GOLDEN_GOAL = 7;  // written by the match engine
constexpr int8_t CUP_RESULT_SEED = 8;

// Tie states.
constexpr uint8_t CUP_TIE_NOT_DRAWN = 0;
constexpr uint8_t CUP_TIE_DRAWN = 1;
constexpr uint8_t CUP_TIE_HELD = 2;
constexpr uint8_t CUP_TIE_ISSUED = 3;

// Team places of a tie besides team indexes.
constexpr int16_t CUP_PLACE_OPEN = -1;  // no team yet (or waiting for a feeder's winner)
constexpr int16_t CUP_PLACE_FREE = -2;  // only while a draw is being made

// The places of a tie's sides. The records are packed, so their fields are read and
// written by value, never through references.
inline int16_t tie_team(const CUP_TIE& t, bool side_a) { return side_a ? int16_t{t.team_a} : int16_t{t.team_b}; }
inline int16_t tie_feeder_tie(const CUP_TIE& t, bool side_a) {
  return side_a ? int16_t{t.feeder_tie_a} : int16_t{t.feeder_tie_b};
}
inline int16_t tie_feeder_round(const CUP_TIE& t, bool side_a) {
  return side_a ? int16_t{t.feeder_round_a} : int16_t{t.feeder_round_b};
}
inline void set_tie_team(CUP_TIE& t, bool side_a, int16_t team) {
  if (side_a)
    t.team_a = team;
  else
    t.team_b = team;
}
inline void set_tie_feeder(CUP_TIE& t, bool side_a, int16_t round, int16_t tie) {
  if (side_a) {
    t.feeder_round_a = round;
    t.feeder_tie_a = tie;
  } else {
    t.feeder_round_b = round;
    t.feeder_tie_b = tie;
  }
}

// Outcomes of a settled match (single_match_outcome, two_leg_outcome).
constexpr int CUP_DRAWN = 0;
constexpr int CUP_HOME_WON = 1;
constexpr int CUP_AWAY_WON = 2;
constexpr int CUP_FIRST_LEG = 3;
constexpr int CUP_LEVEL = 4;

// News types of the cups.
constexpr int32_t NEWS_CUP_MATCH_MOVED = 3;
constexpr int32_t NEWS_CUP_RESULT = 16;
constexpr int32_t NEWS_CUP_FIXTURE = 20;
constexpr int32_t NEWS_CUP_OPEN_TIE = 38;
constexpr int32_t NEWS_CUP_DRAW = 39;

class CUP : public COMP {
 public:
  CUP();

  // The operations of the competition table that a cup replaces.
  int process_fixture(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void next_edition() override;
  bool is_complete(int with_stages, int flag) override;
  bool daily_update(const DATE& date, int flag) override;
  void record_winners() override;
  // The decided ties of the last round as winner and runner-up; a cup of several finals
  // (the Intertoto's three) has one pair each.
  std::vector<std::pair<int32_t, int32_t>> final_pairs() const;
  // A main cup's two losing semi-finalists go to the European seeding.
  void report_losing_semi_finalists();
  // Every cup class gives its own; the base reports an error and gives none.
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  int result_news(const CLUB* club, int status, int stage, const FIXTURE* fixture, int flag) override;
  int record_staff_honours(const CLUB* club, int status, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  int8_t fixture_importance(const FIXTURE* fixture, int side, uint8_t* needed) override;
  void rank_teams() override;
  bool has_team(const CLUB* club) override { return find_cup_team(club) != nullptr; }
  int team_standing(const CLUB* club) override;
  // Every cup class gives its own; the base reports an error and answers -1.
  int setup_edition() override;

  // The cup's own operations, after those of the competition.
  // The club of the weaker division (the lower reputation), which plays at home under
  // CUP_DRAW_STRONGER_AT_HOME; none when the divisions stand level.
  virtual CLUB* higher_seed(const CLUB* a, const CLUB* b);                  // 37
  // Builds the tie tree of the edition: 1 done, -1 failed.
  virtual int map_fixture_tree();                                            // 38
  // 1 home side won, 2 away side won, 0 drawn, -1 no fixture.
  virtual int single_match_outcome(FIXTURE* fixture);                        // 39
  // 3 first leg; after a second leg 1 its home side through, 2 its away side, 4 level.
  virtual int two_leg_outcome(CUP_TIE* tie, FIXTURE* fixture);               // 40

  // Round dates of a calendar under construction. A weekday (0 Monday .. 6 Sunday) moves
  // the date to the nearest such day within three days; -1 keeps it.
  static void set_cup_round_draw_date(CUP_ROUND* table, int round, int day_of_month, int month, int year_offset,
                                      int weekday, int edition_year);
  static void set_cup_round_match_date(CUP_ROUND* table, int round, int day_of_month, int month, int year_offset,
                                       int weekday, int time_slot, int edition_year, int32_t venue_kind);
  // Match move m of the round; a value out of range is fatal.
  static void set_cup_round_rules(CUP_ROUND* table, int round, int move, int weekday, int time_slot,
                                  int news_kind, int32_t venue_kind);

  // The steps of the daily step, also used by the screens.
  int draw_round(int round);
  int advance_round(int round);
  // Tie -1 takes the first drawn or held tie of the round.
  int issue_tie(int round, int tie, int hold);
  void move_round_matches(const DATE& date, int round);
  void announce_open_tie(int round, int tie);
  // The last played fixture of the tie, searched back from now; none when there is none.
  FIXTURE* find_tie_fixture(int round, int tie);
  // The team of the side, or every team that can still reach it; the count.
  int tie_slot_candidates(int round, int tie, int side_a, std::vector<int16_t>& teams);
  // Puts the leg codes of the pair's fixtures of the round back in date order.
  void renumber_leg_codes(int round, int32_t club_a, int32_t club_b);

  // The draw (cup_draw.cpp).
  void sort_round_teams(int round);
  void check_round_teams_for_nation(int round);
  void randomize_round_teams(int round);
  void set_home_teams(int round, int tie);
  void separate_shared_grounds(int round);

  // Deciding ties (cup_decide.cpp).
  int find_tie_of_fixture(const FIXTURE* fixture);
  void set_team_progress(int team, int round);
  void prepare_second_leg(FIXTURE* second_leg, const CUP_TIE* tie);
  void pay_tie_prizes(int winner, int loser, int round, const FIXTURE* fixture);

  // Dates of round r: its draw and its (first) matches.
  DATE round_draw_date(int round) const;
  DATE round_match_date(int round) const;
  // The first day round r plays: its match date, or the earliest day its match moves
  // spread its matches to.
  DATE round_first_day(int round) const;
  // The first day of the round that plays the fixture (of this cup or the stage it names);
  // false for a fixture of no round of it.
  bool fixture_round_first_day(const FIXTURE& fixture, DATE* first) const;
  // The teams that ever enter: the new entrants of every round.
  int entrant_total() const;
  // The team entry of the club, or none.
  CUP_TEAM* find_cup_team(const CLUB* club);
  CUP_TEAM* find_cup_team(int32_t club_id);
  // The index of the club's team entry, or -1.
  int cup_team_index(int32_t club_id) const;
  // The club of team index i, or none (also for -1 and out-of-range indexes).
  CLUB* team_club(int team) const;
  // The round's ties, or none.
  CUP_TIE* ties_of(int round) { return tie_table && round >= 0 && round < round_count ? tie_table[round] : nullptr; }
  CUP_TIE* tie_at(int round, int tie);

  // The temp file (cup_file.cpp): by id under the record's id, else under the year (only
  // a detailed cup). load_from_disk answers 0 when there is no file or its first items
  // cannot be read, 1 when loaded; read_cup_file reads an open file.
  int load_from_disk(int by_id) override;
  void save_to_disk(int by_id) override;
  void save_cup_to_disk(int by_id);
  int read_cup_file(std::FILE* file);

  // Ownership helpers for the cup classes and the temp file: the round table from the
  // class's calendar, one tie array per round, and freeing all of an edition.
  bool take_calendar();
  bool allocate_tie_table();
  void free_tie_table();
  void free_edition();

  // The members, after those of the competition, in declaration order.
  CUP_ROUND* rounds = nullptr;      // round_count rounds
  CUP_TEAM* cup_teams = nullptr;    // team_count teams
  int8_t current_round = 0;         // the round whose fixtures are issued next
  int8_t drawn_rounds = 0;          // announced draws so far, at least current_round
  CUP_TIE** tie_table = nullptr;    // one array of tie_count ties per round
  uint8_t finished = 0;             // no more ties to play
  // The match being settled (none between settlements), for a parent's staff records.
  const MATCH_RECORD* deciding_match() const { return settling_match; }

 protected:
  // The match record of the fixture being settled, for the staff records.
  const MATCH_RECORD* settling_match = nullptr;
  // Shared with the ordered tree of the cup stages. prepare_tree allocates the ties and
  // resets them and the statuses: 1 go on linking, 0 done (a cup that keeps no tree), -1
  // failed (reported).
  int prepare_tree();
  void exchange_sides(CUP_TIE* tie);
  void set_position_bases();

 private:
  bool registered() const;
  void postpone_draw(int round);
  void announce_draw(int round);
  void build_tie_fixture(int round, int tie, FIXTURE* fixture);
  void send_fixture_news(const FIXTURE& fixture, int round);
  void issue_second_leg(FIXTURE first_leg, int round, const DATE& date, bool no_earlier_than_first);
  void issue_late_tie(int round, int tie);
  int schedule_further_match(CUP_TIE* tie, FIXTURE* fixture, int outcome, int round, int slot);
  int settle_winner(CUP_TIE* tie, int tie_index, FIXTURE* fixture, int home_won);
  bool all_entrants_placed() const;
  void collect_feeder_teams(int round, int tie, int side_a, std::vector<int16_t>& teams);
  void draw_entries(int round, int procedure);
  void link_tree_round(int round, int linked_rounds);
  int place_entrants(int round);
};

// The edition set-ups the cup classes share: the round table from the class's stage -1
// calendar (its round count and stage code with it), and the same after the prize pot is
// set to `pot`. 1 done, 0 no calendar.
int setup_cup_from_calendar(CUP& cup);
int setup_cup_with_pot(CUP& cup, int32_t pot);

// Orders of a cup's team list: by seed descending (up: ascending), equal seeds by club
// reputation ascending.
bool compare_cup_teams_seed_down(const CUP_TEAM& a, const CUP_TEAM& b);
bool compare_cup_teams_seed_up(const CUP_TEAM& a, const CUP_TEAM& b);

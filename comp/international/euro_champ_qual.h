// EURO_CHAMP_QUAL: the qualifying of the European national-team championship. Drawn in
// March of its edition year (two years before the finals), every European nation's first
// national team but the finals' hosts plays in nine home-and-away groups (group 1 the
// competition's own table, groups 2 to 9 its stages 0 to 7) from September to October of
// the next year. Group winners and the best runners-up (three with one host, one with
// two), compared on their games against their group's first four, qualify; the other
// runners-up meet in two-legged play-offs. Each qualifier goes to the finals at once.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "comp/fixture.h"
#include "comp/league.h"

class CUP;
class LEAGUE_STAGE;
class EURO_CHAMP;

constexpr int EURO_QUAL_GROUPS = 9;
constexpr int EURO_QUAL_STAGES = 10;
constexpr int32_t EURO_QUAL_LAST_GROUP_STAGE = 7;
constexpr int32_t EURO_QUAL_RUNNERS_UP_STAGE = 8;
constexpr int32_t EURO_QUAL_PLAYOFF_STAGE = 9;
// The played group fixtures a save may hold: nine groups of at most thirty matches.
constexpr int EURO_QUAL_MAX_PLAYED = EURO_QUAL_GROUPS * 30;
constexpr int16_t EURO_QUAL_GROUP_CODE = 1000;  // group 1; groups 2 to 9: 1001 .. 1008
constexpr int16_t EURO_QUAL_RUNNERS_UP_CODE = 1020;
constexpr int16_t EURO_QUAL_PLAYOFF_ROUND = 160;
constexpr int16_t EURO_QUAL_PLAYOFF_SECOND_LEG = 164;
// The year of the edition under way when a new world starts in 1999.
constexpr int EURO_QUAL_REBUILT_YEAR = 1998;

class EURO_CHAMP_QUAL final : public LEAGUE {
 public:
  // year: the current game year.
  EURO_CHAMP_QUAL(int16_t year, COMP_RECORD* record);
  ~EURO_CHAMP_QUAL() override;

  int process_fixture(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void next_edition() override;
  bool daily_update(const DATE& date, int flag) override;
  int load_from_disk(int flag) override;
  int load_own_fields(std::FILE* file) override;
  void save_own_fields(std::FILE* file) override;
  void advance_stage() override;
  // The finished flag set; the finals alone start the next edition.
  int skip_season_rollover() override;
  void record_winners() override;
  void place_text(char* text, int capacity, int16_t stage_code, int16_t round_code, int8_t outcome,
                  const COMP_RECORD* comp) override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int unused_1, int unused_2, const FIXTURE* fixture, int32_t value,
                     int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) override;
  void rank_teams() override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  int16_t team_next_round(const CLUB* team) override;
  int8_t team_qualifies(const CLUB* team) override;
  COMP* target_comp() override;
  void set_table_outcomes() override;
  int setup_edition() override;

  // The edition year of a game year: the first year not before year - 1 with year % 4 == 2.
  static int16_t edition_year_of(int game_year);
  // The size of group g (0 the own table .. 8) and the places of all nine for a host count.
  static int group_size(int hosts, int g);
  static int group_places(int hosts);
  static int best_runners_up(int hosts) { return hosts == 2 ? 1 : 3; }
  static int playoff_teams(int hosts) { return hosts == 2 ? 8 : 6; }
  // The expected place of the entrant of reputation rank i (from 0).
  static int expected_place(int hosts, int i);

  DATE draw_date() const;
  // Group g's table (-1 the own table .. 7), or none when not built.
  LEAGUE* group_table(int32_t g);
  std::vector<LEAGUE*> group_tables();
  bool drawn() const { return class_value_2 != 0; }

  // The steps of the edition, open to the tests.
  // The host count and the entrants: as many as the groups have places, by reputation.
  void choose_entrants();
  // The draw on the draw date: entrants, groups, their schedules, the runners-up table.
  bool draw();
  void update_runners_up_table();
  void build_playoffs();
  void mark_playoff_winners();
  // A new world that starts after the edition year: the fixed groups and results.
  void rebuild_edition();
  // One result of group g (-1 .. 7), entered as a fixture; false after a report.
  bool add_pre_played(int32_t g, int day, int month, int match_year, int32_t home_nation, uint8_t home_goals,
                      int32_t away_nation, uint8_t away_goals);

  int8_t host_count = 1;
  std::vector<CLUB*> qual_entrants;  // from the choice until the groups are built
  std::vector<FIXTURE> played;       // the edition's played group fixtures
  int32_t playoff_marks_done = 0;
  int32_t finished = 0;

 private:
  bool build_groups(const std::vector<std::vector<CLUB*>>& rows, bool with_schedules);
  void build_runners_up_table();
  void reset_edition();
  // A qualifier to the finals (points factor, the finals' national-team entry or not).
  int hand_over(const CLUB* team, int16_t factor, uint8_t* audience, bool enter);
  bool own_fields_bad_ = false;
  // The draw is tried once an edition (a failure is reported once).
  bool draw_tried_ = false;
};

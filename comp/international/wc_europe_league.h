// WC_EUROPE_LEAGUE: the World Cup's European qualifying zone. The European national
// teams that are neither the finals' hosts nor its holder play home-and-away groups of
// five or six from September of the edition year to October of the next (group 1 the
// zone's own table, groups 2 on its stages 0 ..). Group winners qualify; the best
// runners-up, compared on their results against the first, third and fourth of their
// group only, play two-legged play-offs, and one of them, drawn at random, goes to the
// inter-zone tie against the Asian zone. A game that starts in 2000 plays the fixed
// groups and fixtures of that year.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "comp/fixture.h"
#include "comp/league_stage.h"
#include "comp/international/wc_zone_league.h"

constexpr int WC_EUROPE_MAX_GROUPS = 10;
constexpr int WC_EUROPE_MAX_GROUP_SIZE = 6;
constexpr int WC_EUROPE_TEAMS = 50;
// The played group fixtures a save may hold: ten groups of at most thirty matches.
constexpr int WC_EUROPE_MAX_PLAYED = WC_EUROPE_MAX_GROUPS * 30;
constexpr int WC_EUROPE_FIXED_GROUPS = 9;
constexpr int WC_EUROPE_FIXED_FIXTURES = 230;
constexpr int16_t WC_EUROPE_GROUP_CODE = 1000;     // 1000 "Group 1" .. 1009 "Group 10"
constexpr int16_t WC_EUROPE_RUNNERS_UP_CODE = 1020;
constexpr int16_t WC_EUROPE_PLAYOFF_ROUND = 160;
constexpr int16_t WC_EUROPE_PLAYOFF_SECOND_LEG = 164;

class WC_EUROPE_LEAGUE final : public WC_ZONE_LEAGUE {
 public:
  WC_EUROPE_LEAGUE(int16_t year, COMP_RECORD* record);
  ~WC_EUROPE_LEAGUE() override;

  int process_fixture(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void next_edition() override;
  bool daily_update(const DATE& date, int flag) override;
  int load_own_fields(std::FILE* file) override;
  void save_own_fields(std::FILE* file) override;
  void advance_stage() override;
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
  int setup_edition() override;
  void set_table_outcomes() override;
  bool collect_entrants() override;
  int entrants_needed() override { return WC_EUROPE_TEAMS - format; }

  // The European side of the inter-zone tie against the Asian zone: the best runner-up
  // that is not a play-off team; none while the play-off stage does not exist.
  CLUB* interzone_team();

  // The format's groups (10, 9, 9 or 8), the size of group g (-1 the own table .. the
  // last), the play-off's teams and the stage count.
  static int group_count(int format);
  static int group_size(int format, int g);
  static int playoff_team_count(int format);
  static int stage_count(int format);
  // The stage indexes of the format: the last group, the runners-up table, the play-off.
  int32_t last_group_stage() const { return group_count(format) - 2; }
  int32_t runners_up_stage() const { return group_count(format) - 1; }
  int32_t playoff_stage() const { return group_count(format); }
  // The group date: 25 March of the edition year, on its Saturday.
  DATE group_date() const;
  // Group g's table (-1 the own table), or none when not built.
  LEAGUE* group_table(int32_t g);

  // The draw: pots of the groups' count in reputation order, each shuffled over the
  // groups; slots[g + 1] is group g's teams.
  std::vector<std::vector<CLUB*>> draw_groups();
  // Builds the draw's groups (own table first) and their schedules; false after a report.
  bool build_groups(const std::vector<std::vector<CLUB*>>& slots);
  void build_runners_up_table();
  void update_runners_up_table();
  void build_playoffs();
  // The play-off's winners become qualified in their groups' tables, once.
  void mark_playoff_winners();
  // A game that starts in the edition year: the fixed groups and fixtures of 2000.
  void setup_first_edition();
  // One fixed match of group g (-1 the own table) in 2000 or 2001; false after a report.
  bool add_fixed_fixture(int32_t g, int day, int month, int match_year, int32_t home_nation, int32_t away_nation);

  int8_t format = 1;                 // F, the exempt count the format follows
  std::vector<FIXTURE> played;       // the edition's played group fixtures
  int32_t playoff_winners_marked = 0;

 private:
  // The stage array for the format's stage count (a format above 3 keeps the old one).
  void size_stages();
};

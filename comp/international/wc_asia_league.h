// WC_ASIA_LEAGUE: the World Cup's Asian qualifying zone. On 25 March of the edition year
// the strongest Asian teams are drawn into ten home-and-away groups of three or four, played
// in May and June of the next year; the ten group winners play two groups of five in the
// autumn, whose winners (with no Asian exempt team, the first two) qualify for the finals.
// The two groups' runners-up (third-placed teams when no Asian team is exempt) meet in a
// single-match third round, and an Asian team then plays a two-legged inter-zone play-off
// against the European zone's runner-up drawn for it.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "comp/international/wc_zone_league.h"
#include "platform/date.h"

// The entrants the walk looks for before the exempt teams are taken off, and the most the
// zone keeps: the first round has room for 40 teams at most.
constexpr int WC_ASIA_FIELD = 44;
constexpr int WC_ASIA_ENTRANTS_MOST = 40;
// The first round: the own table (group index -1) and stages 0..8.
constexpr int WC_ASIA_GROUPS = 10;
constexpr int WC_ASIA_GROUP_SLOTS = 4;
constexpr int32_t WC_ASIA_LAST_GROUP_STAGE = 8;
constexpr int32_t WC_ASIA_GROUP_A = 9;
constexpr int32_t WC_ASIA_GROUP_B = 10;
constexpr int32_t WC_ASIA_THIRD_ROUND = 11;
constexpr int32_t WC_ASIA_PLAYOFF = 12;
constexpr int WC_ASIA_STAGES = 13;
// Round-code bases: the first-round groups 1021 (own table) to 1030, the second round's
// groups 1031 and 1032, the third round 30 and the play-off 160.
constexpr int16_t WC_ASIA_FIRST_ROUND_CODE = 1021;
constexpr int16_t WC_ASIA_SECOND_ROUND_CODE = 1031;
constexpr int16_t WC_ASIA_THIRD_ROUND_CODE = 30;
constexpr int16_t WC_ASIA_PLAYOFF_CODE = 160;

// The size of first-round group g (-1 the own table, 0..8 the stages) with E exempt Asian
// teams; an E the zone does not know is reported and gives 4.
int wc_asia_group_size(int exempt, int group);
// The expected place (statistics value 18) of the i-th strongest drawn team (from 0); 0
// for an E that sets none.
int wc_asia_expected_place(int exempt, int rank);
// Whether the third round's winner qualifies for the finals (then its loser plays the
// European team); else the winner plays the European team.
inline bool wc_asia_third_round_qualifies(int exempt) { return exempt == 1 || exempt == 3; }

class WC_ASIA_LEAGUE : public WC_ZONE_LEAGUE {
 public:
  // year: the current game year.
  WC_ASIA_LEAGUE(int16_t year, COMP_RECORD* record);

  bool daily_update(const DATE& date, int flag) override;
  int load_own_fields(std::FILE* file) override;
  void save_own_fields(std::FILE* file) override;
  void advance_stage() override;
  void place_text(char* text, int capacity, int16_t stage_code, int16_t round_code, int8_t outcome,
                  const COMP_RECORD* comp) override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  // Answers E (carried into the result news as its value) unless it hands a team over.
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* result_kind, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int stage, int code, const FIXTURE* fixture, int32_t value, int unused_3,
                     int32_t second_value, int detailed, COMP_TEXT* text) override;
  void rank_teams() override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  int16_t team_next_round(const CLUB* team) override { return zone_team_next_round(*this, team); }
  int8_t team_qualifies(const CLUB* team) override { return zone_team_qualifies(*this, team); }
  int setup_edition() override;
  bool collect_entrants() override;
  int entrants_needed() override { return WC_ASIA_FIELD - exempt; }

  // 25 March of the edition year, moved to a Saturday.
  DATE group_date() const;
  // The first round, on the group date: the draw, the ten groups with their fixtures, the
  // drawn teams ranked and entered, the others released. False after a report.
  bool start_first_round();
  // The draw into the ten groups by reputation; the draw slots hold it until the groups
  // are built. False (reported) when too few teams are listed to give every group two.
  bool draw_groups();
  // The second round's two groups of the ten first-round winners; the third round between
  // a row of each; the play-off of an Asian team against the European one.
  void build_second_round();
  void build_third_round();
  void build_interzone_playoff();
  // The first-round group tables (-1 the own table), or none.
  LEAGUE* first_round_group(int group);
  // Whether the team was drawn into a first-round group.
  bool drawn(const CLUB* team);

  // The draw slots by group index + 1; only between the draw and the groups' building.
  std::vector<std::vector<CLUB*>> draw_slots;

 protected:
  // The European zone's team for the play-off, or none.
  virtual CLUB* european_opponent();

 private:
  // Builds group stage s (0..8) from its draw slots.
  void build_group_stage(int32_t stage);
  // A cup stage of the two teams at the index, its first round under way.
  void build_tie(int32_t stage, CLUB* first, CLUB* second, int16_t code);
};

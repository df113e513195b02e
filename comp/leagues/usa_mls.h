// The United States' major league: twelve clubs in three conferences of four (the
// league's own table is the Eastern conference, its stages 0 and 1 the Central and the
// Western). Each club plays 32 games, four against each club of its own conference and
// twenty against the other two, every result counting in both clubs' tables. The three
// winners, three runners-up and the two best third-placed clubs then play best-of-three
// quarter- and semi-finals, and the two survivors meet in the MLS Cup at the national
// stadium, whose winner is the champion.
#pragma once
#include "comp/national_shared.h"

constexpr int16_t USA_MLS_EASTERN = 1043;
constexpr int16_t USA_MLS_CENTRAL = 1147;
constexpr int16_t USA_MLS_WESTERN = 1044;
constexpr int16_t USA_MLS_CUP_CODE = 1047;
constexpr int16_t USA_MLS_CONFERENCE_CLUBS = 4;
constexpr int16_t USA_MLS_GAMES = 32;
constexpr int32_t USA_MLS_CENTRAL_STAGE = 0;
constexpr int32_t USA_MLS_WESTERN_STAGE = 1;
constexpr int32_t USA_MLS_PLAYOFF_STAGE = 2;
constexpr int32_t USA_MLS_FINAL_STAGE = 3;
// The clubs the open cup takes from each lower league.
constexpr int USA_MLS_OPEN_CUP_LOWER_CLUBS = 10;

// The conference code (1043 Eastern, 1147 Central, 1044 Western) of a club of the major
// league; 0 for a club of any other division. A club of the league that is none of the
// twelve is reported and gives 0.
int usa_mls_division_code(const CLUB* club);
// The East (1043) or West (1044) of the all-star match, by the same rule.
int usa_mls_conference_code(const CLUB* club);

class USA_MLS final : public NAT_LEAGUE {
 public:
  USA_MLS(int16_t year, COMP_RECORD* record);
  static int16_t division_size(int16_t) { return 3 * USA_MLS_CONFERENCE_CLUBS; }
  // Whether each of the league's twelve clubs plays in it and each lower league holds the
  // open cup's ten: a world short of them plays none of the nation's competitions while the
  // nation is in the background.
  static bool world_holds_clubs();

  int setup_edition() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  std::vector<CLUB*> table_clubs() override;
  int build_season_schedule() override;
  int process_fixture(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void advance_stage() override;
  void record_winners() override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  void rank_teams() override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  int16_t get_team_ids(std::vector<int32_t>& ids) override;
  bool has_top_places() override { return true; }

  // The three conference tables (Eastern, Central, Western); a slot not built is none.
  LEAGUE* conference(int index);
  // The eight play-off entrants in pairing order: the best two third-placed clubs, the
  // winners and the runners-up, each by points.
  std::vector<CLUB*> playoff_entrants();

 private:
  bool create_conference_stage(int32_t stage, int16_t code);
  void create_playoffs();
  void create_final();
  void issue_inter_conference_fixtures();
};

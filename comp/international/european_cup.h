// EUROPEAN_CUP: the European club champions competition. 71 clubs qualified by the
// European seeding play three two-legged qualifying rounds (the cup's own table), a first
// group phase of eight groups of four (stages 0-7), a second of four groups (stages 8-11)
// and a knock-out from the quarter finals to a single-match final (stage 12). The losers
// of the third qualifying round and the first phase's thirds go on in the UEFA cup; every
// match counts for the nations' European coefficients.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "comp/cup.h"

struct CLUB;
class LEAGUE;

constexpr int EUROPEAN_CUP_ENTRANTS = 71;
constexpr int EUROPEAN_CUP_ENTRY_ROUNDS = 4;
// Clubs and entrant status by entry round (1 first phase, 2 third, 3 second and 4 first
// qualifying round).
constexpr std::array<int, EUROPEAN_CUP_ENTRY_ROUNDS> EUROPEAN_CUP_BLOCK_SIZES{16, 18, 19, 18};
constexpr std::array<uint8_t, EUROPEAN_CUP_ENTRY_ROUNDS> EUROPEAN_CUP_BLOCK_STATUS{7, 8, 13, 0};
constexpr int EUROPEAN_CUP_QUALIFIERS = 55;  // the team list of the qualifying rounds
constexpr int EUROPEAN_CUP_PHASE_CLUBS = 32;
constexpr int EUROPEAN_CUP_FIRST_GROUPS = 8;
constexpr int EUROPEAN_CUP_SECOND_GROUPS = 4;
constexpr int EUROPEAN_CUP_GROUP_CLUBS = 4;
constexpr int32_t EUROPEAN_CUP_SECOND_PHASE_STAGE = 8;
constexpr int32_t EUROPEAN_CUP_KNOCKOUT_STAGE = 12;
constexpr int32_t EUROPEAN_CUP_STAGES = 13;
constexpr int16_t EUROPEAN_CUP_GROUP_CODE = 1085;   // stage s plays as 1085 + s
constexpr int16_t EUROPEAN_CUP_PHASE_1_CODE = 1097;
constexpr int16_t EUROPEAN_CUP_PHASE_2_CODE = 1098;
constexpr int32_t EUROPEAN_CUP_FIRST_PHASE_MONEY = 1800000;
constexpr int32_t EUROPEAN_CUP_SECOND_PHASE_MONEY = 1200000;
constexpr int32_t EUROPEAN_CUP_GROUP_WIN_MONEY = 200000;
constexpr int32_t EUROPEAN_CUP_GROUP_DRAW_MONEY = 100000;
// The UEFA cup places the champions cup fills, counted back from its team count.
constexpr int UEFA_CUP_LOSERS_FROM_END = 24;
constexpr int UEFA_CUP_THIRDS_FROM_END = 8;
constexpr uint8_t UEFA_CUP_STATUS_FROM_CHAMPIONS = 5;

// One club of a group draw: its nation, and for the second phase its first-phase group
// and whether it won it.
struct ECUP_DRAW_CLUB {
  int32_t club = -1;
  int32_t nation = -1;
  int group = -1;
  bool winner = false;
  double nation_rank = 0;
};

// The first-phase draw of 32 clubs already in pot order (places 0-7 pot 1, ...): the group
// (0-7; 0-3 the Tuesday half) of each, one club of each pot per group. Clubs of one nation
// are partnered into different halves where the pots allow it, then a single pass per half
// moves a club away from a group that holds its nation.
std::vector<int> ecup_draw_first_phase(const std::vector<ECUP_DRAW_CLUB>& clubs);
// The second-phase draw of 16 group winners and runners-up: the group (0-3) of each, two
// winners and two runners-up per group, clubs of one first-phase group or nation kept
// apart unless 20 draws failed.
std::vector<int> ecup_draw_second_phase(const std::vector<ECUP_DRAW_CLUB>& clubs);
// The quarter-finalists as (second-phase group, place 0 or 1) in tie order, each tie a
// group winner against a runner-up of another group.
std::array<std::pair<int, int>, 8> ecup_knockout_order();
// The settings the champions cup and the UEFA cup share: an edition of clubs of European
// nations, seven substitutes named and three used, the European ruling body's discipline.
void set_european_club_cup(CUP& cup, int16_t edition_year, const COMP_RECORD* rec);

class EUROPEAN_CUP final : public CUP {
 public:
  EUROPEAN_CUP(int16_t year, COMP_RECORD* record);
  ~EUROPEAN_CUP() override;

  int process_fixture(const FIXTURE* fixture, const MATCH_RECORD* match) override;
  void next_edition() override;
  // A stopped edition counts as finished, so that the next season starts the next one.
  bool is_complete(int with_stages, int flag) override;
  // An edition without its qualifying rounds keeps no file.
  void save_to_disk(int by_id) override;
  void advance_stage() override;
  void record_winners() override { record_stage_winners(this, EUROPEAN_CUP_KNOCKOUT_STAGE); }
  void place_text(char* text, int capacity, int16_t stage_code, int16_t round_code, int8_t outcome,
                  const COMP_RECORD* comp) override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int stage, int code, const FIXTURE* fixture, int32_t value, int unused_3,
                     int32_t second_value, int detailed, COMP_TEXT* text) override;
  int16_t collect_teams(std::vector<CLUB*>& out, int kind) override;
  void rank_teams() override;
  bool fixture_can_move(const FIXTURE*, int) override { return false; }
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  int setup_edition() override { return setup_cup_from_calendar(*this); }

  // The 71 entrants in their four blocks; false (reported, no entrants) unless every
  // block is full.
  bool collect_entrants();
  // The 55 clubs of the qualifying rounds, entry round 4 first.
  bool build_team_list();
  bool draw_first_group_phase();
  bool draw_second_group_phase();
  bool build_knockout_stage();

  // An edition that cannot go on (too few entrants or first-phase clubs) is stopped: it is
  // reported once and ends without a winner. Kept in the spare byte, which the file saves.
  bool edition_stopped() const { return spare_byte != 0; }

 private:
  void stop_edition(int line, const char* why);
  bool start_edition();
  void make_stage_slots();
  // Builds group `stage` of the clubs, pays each its place money with news and announces it.
  bool build_group(int32_t stage, std::vector<CLUB*> clubs, int32_t money, int16_t money_code);
  // Hands the club into the UEFA cup's team list at its place.
  void hand_to_uefa_cup(CUP* uefa, CLUB* club, int place);
  // The table of a built group, sorted.
  LEAGUE* group(int32_t stage);
};

// WORLD_CUP: the finals of the national teams, every fourth year from 2002. The
// qualifying zones hand their qualifiers over one by one; in December of the year before
// the finals 32 teams are drawn into eight groups of four (group A the competition's own
// table, groups B to H its stages 0 to 6), played in June, and the first two of each group
// go on to a knock-out of sixteen (stage 7) with a third-place match. At the edition's
// end the finals move the zones and themselves on by four years.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "comp/international/nations_cup.h"

constexpr int WC_FINALS_TEAMS = 32;
constexpr int WC_GROUPS = 8;
constexpr int WC_GROUP_TEAMS = 4;
constexpr int WC_SEEDS = 8;
constexpr int WC_KNOCKOUT_TEAMS = 16;
constexpr int32_t WC_KNOCKOUT_STAGE = 7;
constexpr int WC_STAGES = 8;
constexpr int16_t WC_GROUP_A_CODE = 1055;  // groups B to H: 1056 .. 1062
constexpr int8_t WC_WEIGHT = 15;

// Kinds of the entrant list's entries.
constexpr uint8_t WC_ENTRANT_HOST = 1;
constexpr uint8_t WC_ENTRANT_HOLDER = 2;
constexpr uint8_t WC_ENTRANT_SEED = 3;
constexpr uint8_t WC_ENTRANT_QUALIFIER = 6;
constexpr uint8_t WC_ENTRANT_POT_1 = 10;  // pot 2, 3: 11, 12
// The flag byte of an entry: a team that took the place of a zone that does not run.
constexpr uint8_t WC_ENTRANT_STAND_IN = 1;

// Pot codes of the pot table: 0 seeded, 1 Europe, 2 Asia, Oceania and South America,
// 3 Africa and North America; a seed the draw has placed is marked taken.
constexpr uint8_t WC_POT_SEEDED = 0;
constexpr uint8_t WC_POT_LAST = 3;
constexpr uint8_t WC_POT_TAKEN = 255;

#pragma pack(push, 1)
struct WC_POT_ENTRY {
  int32_t club;  // national team, -1 none
  uint8_t pot;
};
#pragma pack(pop)
static_assert(sizeof(WC_POT_ENTRY) == 5);

// A drawn team: its club and its group 1..8.
struct WC_DRAWN {
  int32_t club;
  int group;
};

// Whether every qualifying zone runs and plays an edition: a world without a continent's
// nations leaves its zone idle, and its places go to the next best of the other zones.
bool wc_every_zone_plays();
// The national teams a zone's edition took part with: its entrants, the teams of its
// tables and ties and of its stages', each once, in the order found.
std::vector<CLUB*> wc_zone_teams(COMP& zone);
// The finals year of a game year: the year after it, raised to the next (year - 1994) % 4 == 0.
int16_t wc_finals_year(int game_year);
// The association's expectation of a team expected in the place, and the grade of the
// place it reached against it.
int16_t wc_finals_expectation(int expected_place);
int8_t wc_finals_grade(int expected_place, int achieved_place);
// A group's outcome byte (a, b or c: 0, 1, 2) as an overall place.
uint8_t wc_group_outcome_place(int byte, uint8_t place);
// The knock-out's sixteen from the eight groups' winners and runners-up: A1, B2, D1, C2,
// E1, F2, H1, G2, B1, A2, C1, D2, F1, E2, G1, H2 as (group 0..7, place 0..1).
const std::array<std::pair<int, int>, WC_KNOCKOUT_TEAMS>& wc_knockout_order();
// The group draw over a pot table: seed 0 to group 1, seed 1 to group 3, the other seeds
// at random; then each block of eight pot positions one team to every group. Taken seeds
// are marked in the table.
std::vector<WC_DRAWN> wc_draw_groups(std::array<WC_POT_ENTRY, WC_FINALS_TEAMS>& pots);

class WORLD_CUP : public NATIONS_CUP_LEAGUE {
 public:
  // year: the current game year.
  WORLD_CUP(int16_t year, COMP_RECORD* record);
  ~WORLD_CUP() override;

  // A qualifier from a zone, kind 6, while the list has room and does not hold it: else
  // reported and nothing is added. Whether it was added.
  bool add_qualifier(CLUB* team);

  void next_edition() override;
  bool daily_update(const DATE& date, int flag) override;
  int load_from_disk(int flag) override;
  int load_own_fields(std::FILE* file) override;
  void save_own_fields(std::FILE* file) override;
  void advance_stage() override;
  void record_winners() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* result_kind, const FIXTURE* fixture,
                           int flag) override;
  int club_fate_text(int32_t club, int fate, int stage, int code, const FIXTURE* fixture, int32_t value, int unused_3,
                     int32_t second_value, int detailed, COMP_TEXT* text) override;
  int8_t history_places() override { return NC_FINALS_HISTORY_PLACES; }
  void rank_teams() override;
  void set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) override;
  int16_t team_next_round(const CLUB* team) override;
  int8_t team_qualifies(const CLUB* team) override;
  bool has_host_nation() override { return true; }
  int setup_edition() override;

  // The steps of the edition, open to the tests.
  // Holder (kind 2), hosts (kind 1) counted once each, the other places pre-filled with
  // the default teams, none twice.
  void build_entrant_list();
  // 15 December: the places of the zones that do not run handed to the next best teams
  // of those that did, then the list ordered and potted.
  void make_pots();
  // The places left open when the qualifiers are in: each to the best team by the world
  // ranking (then reputation) that played in this cycle's zones and did not qualify,
  // marked a stand-in; places no such team is left for stay open.
  void hand_over_open_places();
  // 27 December: the draw, the eight groups and their schedules.
  void start_group_phase();
  void build_knockout_stage();
  // The entrant list's counted teams.
  std::vector<CLUB*> entrant_teams() const;
  // Whether the entrant list counts the team.
  bool is_entrant(const CLUB* team) const;
  // The group's table: 0 the own table, 1..7 stages 0..6; none when not built.
  LEAGUE* group(int index);
  DATE draw_date() const;
  DATE group_phase_date() const;

  std::array<WC_POT_ENTRY, WC_FINALS_TEAMS> pots{};
  int16_t draw_day = 0;
  int16_t draw_year_offset = -1;
  // Set while the list fills (the qualifiers view); cleared by the draw.
  bool qualifiers_view = true;

 private:
  void clear_pots();
  // The uncounted places from the count on: the default teams, then the nations' table.
  void prefill_entrants(bool with_china);
  bool own_fields_bad_ = false;
  // The group phase is tried once an edition (a failure is reported once).
  bool group_phase_tried_ = false;
};

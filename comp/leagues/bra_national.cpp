/*
 * Supplies the parts the three national divisions are built from: a single round robin on fixed
 * dates, the calendar of a knock-out of eight, the stage itself and the table moves that follow
 * its results. A division calls build_knockout when its league phase ends, then freeze_order, and
 * reorder_after_win as ties of that stage are won. bra_world_has_pyramid decides whether a
 * division is constructed at all.
 */
#include "comp/leagues/bra_national.h"

#include <algorithm>

#include "comp/comp_util.h"
#include "comp/cup_stage.h"
#include "comp/fixture.h"
#include "comp/leagues/bra_regional.h"
#include "database/database.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kBraNationalSource = "bra_national";
constexpr int8_t kBraSat = 0, kBraThu = 1, kBraNo = -1;
const NAT_SLOT_SET kBraNationalSlots[2] = {
    {2, {{ENG_SAT, AFT}, {ENG_SAT, AFT}}},
    {2, {{ENG_THU, EVE}, {ENG_THU, EVE}}},
};
// 22 clubs that meet once need 21 rounds of 11 matches, so the number of rows goes with
// BRA_NATIONAL_CLUBS and the round_count of 1.
const NAT_ROUND_ROW kBraNationalRounds[21] = {
    {20, JUL, ENG_SUN, AFT, kBraSat}, {27, JUL, ENG_SUN, AFT, kBraSat}, {30, JUL, ENG_WED, EVE, kBraThu},
    {3, AUG, ENG_SUN, EVE, kBraSat},  {10, AUG, ENG_SUN, AFT, kBraSat}, {13, AUG, ENG_WED, EVE, kBraThu},
    {17, AUG, ENG_SUN, AFT, kBraSat}, {20, AUG, ENG_WED, EVE, kBraThu}, {24, AUG, ENG_SUN, AFT, kBraSat},
    {27, AUG, ENG_WED, EVE, kBraThu}, {31, AUG, ENG_SUN, AFT, kBraSat}, {7, SEP, ENG_SUN, AFT, kBraSat},
    {10, SEP, ENG_WED, EVE, kBraThu}, {14, SEP, ENG_SUN, AFT, kBraSat}, {21, SEP, ENG_SUN, AFT, kBraSat},
    {28, SEP, ENG_SUN, AFT, kBraSat}, {5, OCT, ENG_SUN, AFT, kBraSat},  {12, OCT, ENG_SUN, AFT, kBraSat},
    {19, OCT, ENG_SUN, AFT, kBraSat}, {26, OCT, ENG_SUN, AFT, kBraSat}, {2, NOV, ENG_SUN, AFT, kBraThu},
};
constexpr int8_t kBraSlotKind = 1;
constexpr int16_t kBraKnockoutRules = 0x2200;
constexpr int16_t kBraKnockoutSecondLeg = 0x2804;
constexpr int16_t kBraKnockoutThird = 0x2000;
}  // namespace

BRA_NATIONAL::BRA_NATIONAL(int16_t year, COMP_RECORD* record, const NAT_DIVISION_RULES& rules, int stage_slots)
    : NAT_LEAGUE(year, record, rules, stage_slots) {}

// The scan stops before the last db_nation_club_count entries. A record index below 0 is passed
// over, or a club with the same negative group would count as a match.
bool bra_world_has_pyramid() {
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    for (const int32_t* r : BRA_REGIONAL::kRecords)
      if (*r >= 0 && db_clubs[c].group == *r) return true;
  return false;
}

int BRA_NATIONAL::setup_edition() {
  NAT_LEAGUE::setup_edition();
  // Set after the base call, which could otherwise overwrite it.
  round_count = 1;
  return 1;
}

void BRA_NATIONAL::construct_national() {
  if (bra_world_has_pyramid()) construct();
}

std::unique_ptr<STAGE_CALENDAR> BRA_NATIONAL::league_phase_calendar(int year, bool extra_slots) {
  NAT_ROUND_ROW rows[21];
  std::copy(std::begin(kBraNationalRounds), std::end(kBraNationalRounds), rows);
  if (!extra_slots)
    for (NAT_ROUND_ROW& r : rows) r.slots = kBraNo;
  return nat_league_calendar(rows, 21, year, kBraNationalSlots, kBraSlotKind, 0, JAN);
}

std::vector<CUP_ROUND> BRA_NATIONAL::knockout_rounds(int year, int32_t winner_money) {
  const NAT_CUP_ROW rows[3] = {
      {3, NOV, ENG_MON, 9, NOV, ENG_SUN, AFT, 0, 120, 8, 4, 8, 0, 2, 3, 0, kBraKnockoutRules, kBraKnockoutSecondLeg, 5,
       CUP_DRAW_HIGHER_SEED_AT_HOME, winner_money, 0},
      {17, NOV, ENG_MON, 23, NOV, ENG_SUN, AFT, 0, 130, 4, 2, 0, 0, 2, 3, 0, kBraKnockoutRules, kBraKnockoutSecondLeg, 5,
       CUP_DRAW_HIGHER_SEED_AT_HOME, winner_money, 0},
      {1, DEC, ENG_MON, 7, DEC, ENG_SUN, AFT, 0, 150, 2, 1, 0, 0, 2, 3, 0, kBraKnockoutRules, kBraKnockoutSecondLeg, 5,
       CUP_DRAW_HIGHER_SEED_AT_HOME, winner_money, 0},
  };
  std::vector<CUP_ROUND> rounds = nat_cup_rounds(rows, 3, year, JAN);
  for (CUP_ROUND& r : rounds) r.third_match_rules = kBraKnockoutThird;
  return rounds;
}

// Only the league phase is rewritten: best 3 and worst 8 become 1 and 7, while best 5 and worst 12
// become 1 and 12.
void BRA_NATIONAL::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t best, uint8_t worst) {
  if (stage == -1) {
    if (best < 9) best = 1;
    if (worst < 9) worst = 7;
  }
  LEAGUE::set_team_outcome(club, stage, first, best, worst);
}

// The checks come before the old stage is deleted, so a failed build leaves the slot as it was.
// The new stage is in its slot before advance_round, so a lookup through stages during that call
// finds it.
CUP_STAGE* BRA_NATIONAL::build_knockout(const std::vector<CLUB*>& places, int index, int16_t code,
                                        std::vector<CUP_ROUND> rounds) {
  if (!stages || index < 0 || index >= stage_capacity || places.size() < 8 || rounds.empty()) {
    report_failure(rules.source, __LINE__, "the knock-out stage cannot be built");
    return nullptr;
  }
  CLUB* clubs[8] = {};
  for (int i = 0; i < 8; ++i) {
    clubs[i] = places[static_cast<std::size_t>(BRA_BRACKET_OF_EIGHT[i])];
    if (!clubs[i]) {
      report_failure(rules.source, __LINE__, "a knock-out place has no club");
      return nullptr;
    }
  }
  auto* stage = new CUP_STAGE(this, 8, clubs, static_cast<int16_t>(rounds.size()), record(), rounds.data(), year,
                              static_cast<int8_t>(index), scope, code, 20, false, false, 0, BRA_BRACKET_SEEDS);
  delete stages[index];
  stages[index] = stage;
  stage->advance_round(0);
  return stage;
}

// x is the number of clubs still in when the round starts: 8, 4 or 2 for rounds 0, 1 and 2. If in
// round 0 the club in row 5 beats the one in row 2, they swap, rows 4 to 7 are sorted by
// best_position and rows 0 to 7 are renumbered. A winner already above its opponent moves nothing.
void BRA_NATIONAL::reorder_after_win(const CLUB* club, const FIXTURE* fixture) {
  if (!club || !fixture || !rows || fixture->round_index < 0 || fixture->round_index > 2) return;
  const int x = 1 << (3 - fixture->round_index);
  if (x > team_count) return;
  const int32_t opponent = fixture->home_id == club->id ? fixture->away_id : fixture->home_id;
  int w = -1, l = -1;
  for (int i = 0; i < team_count; ++i) {
    if (rows[i].club == club->id) w = i;
    if (rows[i].club == opponent) l = i;
  }
  if (w < 0 || l < 0 || rows[l].position >= rows[w].position) return;
  const TABLE_ROW held = rows[w];
  rows[w] = rows[l];
  rows[l] = held;
  std::stable_sort(rows + x / 2, rows + x, [](const TABLE_ROW& a, const TABLE_ROW& b) {
    return int{a.best_position} < int{b.best_position};
  });
  // The swap carried each row's old position with it, so the numbers are rewritten to match the
  // row order.
  for (int i = 0; i < x; ++i) rows[i].position = static_cast<int8_t>(i);
  (void)kBraNationalSource;
}

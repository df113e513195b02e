/*
 * Draws up a 32-club list with 12 lower-division clubs in front of 20 league clubs, and a
 * five-round calendar whose semi-finals get separate days. The seed byte written for each entry
 * works together with the higher-seed-at-home flag of the first three rounds, which is how the
 * lower-division clubs get home advantage.
 */
#include "comp/cups/nir_cup.h"

#include <vector>

#include "comp/comp_util.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kNirCupSource = "nir_cup";
constexpr int8_t kNirLeagueSeed = 1, kNirLowerSeed = 2;
// Afternoons, a replay when drawn; the higher seed byte at home in the first three rounds.
const IRISH_CUP_ROW kNirCupRounds[5] = {
    {{10, DEC, ENG_SUN, 20, JAN, ENG_SAT, AFT, 0, 50, 16, 32, 0, 1, 4, 1, 0, 3, 0, 4}, 0, 0, CUP_DRAW_HIGHER_SEED_AT_HOME},
    {{21, JAN, ENG_SUN, 17, FEB, ENG_SAT, AFT, 0, 60, 8, 0, 0, 1, 0, 1, 0, 3, 0, 4}, 0, 250, CUP_DRAW_HIGHER_SEED_AT_HOME},
    {{18, FEB, ENG_SUN, 10, MAR, ENG_SAT, AFT, 0, 120, 4, 0, 0, 1, 0, 1, 0, 3, 0, 4}, 0, 1500,
     CUP_DRAW_HIGHER_SEED_AT_HOME},
    {{11, MAR, ENG_SUN, 7, APR, ENG_SAT, AFT, 1, 130, 2, 0, 0, 1, 0, 1, CUP_RULE_SPREAD, 3, 0, 4}, 0, 3000, 0},
    {{8, APR, ENG_SUN, 5, MAY, ENG_SAT, AFT, 4, 150, 1, 0, 0, 1, 0, 1, 2, 3, 0, 4}, 10000, 5500, 0},
};
}  // namespace

NIR_CUP::NIR_CUP(int16_t year, COMP_RECORD* record)
    : IRISH_CUP(year, record, kNirCupSource, 0, 36, 3, true, &idx::NORTHERN_IRELAND_PREMIER_DIVISION) {
  construct_ranked();
}

std::unique_ptr<STAGE_CALENDAR> NIR_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = irish_cup_rounds(kNirCupRounds, 5, year, JUL);
  // The semi-finals: a Friday evening and a Saturday afternoon.
  CUP::set_cup_round_rules(table->cup_rounds.data(), 3, 0, ENG_FRI, EVE, 1, 64);
  // Rounds and ties count from 0, so round 3 is the fourth row, with its ties 0 and 1. Both calls
  // write into the finished table and must follow irish_cup_rounds.
  CUP::set_cup_round_rules(table->cup_rounds.data(), 3, 1, ENG_SAT, AFT, 1, 128);
  return table;
}

bool NIR_CUP::choose_entrants() {
  std::vector<CLUB*> pool, league;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    CLUB* club = &db_clubs[c];
    // The test on the index keeps clubs with a negative division from matching when the lower
    // division itself has a negative index. Once the pool holds 30 clubs, further ones fail the
    // second branch too and are dropped.
    if (idx::NORTHERN_IRELAND_LOWER_DIVISION >= 0 && club->division == idx::NORTHERN_IRELAND_LOWER_DIVISION &&
        static_cast<int>(pool.size()) < NIR_CUP_LOWER_POOL)
      pool.push_back(club);
    else if (club->division == idx::NORTHERN_IRELAND_PREMIER_DIVISION || club->division == idx::NORTHERN_IRELAND_FIRST_DIVISION)
      league.push_back(club);
  }
  // Fewer clubs would leave the first places empty: the cup is not run.
  if (static_cast<int>(pool.size()) < NIR_CUP_LOWER_CLUBS || league.size() != 20) {
    report_failure(kNirCupSource, __LINE__, "the cup needs 12 lower-division and 20 league clubs");
    return false;
  }
  // Only the first 12 clubs of the pool are copied after this call. The size check above
  // guarantees that many, so the iterator range stays valid.
  seed_and_shuffle_teams(pool.data(), static_cast<int16_t>(pool.size()), NIR_CUP_LOWER_CLUBS);
  std::vector<CLUB*> list(pool.begin(), pool.begin() + NIR_CUP_LOWER_CLUBS);
  list.insert(list.end(), league.begin(), league.end());
  set_entrants(list);
  // Runs after set_entrants, whose entries it marks. Positions 0 to 11 get seed 2 and positions 12
  // to 31 get seed 1, so a lower-division club drawn against a league club has the higher byte.
  for (int i = 0; i < team_count; ++i) cup_teams[i].seed = i < NIR_CUP_LOWER_CLUBS ? kNirLowerSeed : kNirLeagueSeed;
  return true;
}

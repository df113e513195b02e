/*
 * Plays a one-match cup between two winners read from other competitions' histories. The base
 * class runs the edition; this class supplies the pair through choose_entrants(), the single dated
 * round through get_calendar() and an immediate draw in next_edition().
 */
#include "comp/international/eur_super_cup.h"

#include "comp/comp_util.h"
#include "comp/stadium.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kEurSuperCupSource = "eur_super_cup";
constexpr uint8_t kSuperCupBody = 1;
// Golden-goal extra time, then penalties.
constexpr int16_t kEurSuperCupRules = 0x80 | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
const NAT_CUP_ROW kEurSuperCupRound = {4, JUL, ENG_SAT, 27, AUG, ENG_FRI, EVE, VENUE_FLAG_MONACO, 0, 2, 1, 2, 0, 1, 0, 0,
                                       kEurSuperCupRules, 0, 6, 0, 0, 0};
}  // namespace

EUR_SUPER_CUP::EUR_SUPER_CUP(int16_t year, COMP_RECORD* record)
    : NAT_CUP(year, record, kEurSuperCupSource, 0, kSuperCupBody, 7, 3) {
  ranks_entrants = true;
  // Called from this constructor's body, so virtual calls it makes reach the overrides below.
  construct();
}

bool EUR_SUPER_CUP::choose_entrants() {
  CLUB* champion = find_comp_history_club(comp_at(idx::EUROPEAN_CHAMPIONS_CUP), 0);
  if (!champion) {
    report_failure(kEurSuperCupSource, __LINE__, "the champions cup's history names no winner");
    return false;
  }
  // `year` is the edition being filled: 1999 reads the cup winners' cup, 2000 the UEFA cup.
  const int32_t second_cup = year == 1999 ? idx::EUROPEAN_CUP_WINNERS_CUP : idx::UEFA_CUP;
  CLUB* cup_winner = find_comp_history_club(comp_at(second_cup), 0);
  if (!cup_winner) {
    report_failure(kEurSuperCupSource, __LINE__, "the second cup's history names no winner");
    return false;
  }
  // A club that won both would meet itself: the second cup's runner-up takes its place.
  if (cup_winner == champion) cup_winner = find_comp_history_club(comp_at(second_cup), 1);
  // The runner-up lookup may find nobody or the champion again; either way there is no pair.
  if (!cup_winner || cup_winner == champion) {
    report_failure(kEurSuperCupSource, __LINE__, "one club won both cups and the second has no runner-up");
    return false;
  }
  set_entrants({champion, cup_winner});
  return true;
}

void EUR_SUPER_CUP::next_edition() {
  NAT_CUP::next_edition();
  // Runs after the base has prepared the edition, and only when it is complete and has rounds to
  // draw.
  if (complete && rounds) advance_round(0);
}

std::unique_ptr<STAGE_CALENDAR> EUR_SUPER_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(&kEurSuperCupRound, 1, year, JAN);
  return table;
}

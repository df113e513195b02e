/*
 * Finds two different clubs in the histories of the first division and the Emperor's Cup and sets
 * them against each other in one match. choose_entrants works through the cases where a club is
 * missing or won both, and reports and gives up when two distinct clubs cannot be found.
 */
#include "comp/cups/jap_super.h"

#include "comp/comp_util.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kJapSuperSource = "jap_super";
constexpr uint8_t kJapSuperBody = 20;
constexpr int32_t kJapSuperPrize = 150000;
const NAT_CUP_ROW kJapSuperRound[1] = {
    {1, FEB, ENG_SAT, 4, MAR, ENG_SAT, AFT, 4, 0, 2, 1, 2, 0, 1, 0, 0, CUP_RULE_PENALTIES, 0, 6, 0, kJapSuperPrize, 0},
};

// The history's club at the place (0 winner, 1 runner-up); a winner of no nation gives way
// to the runner-up.
CLUB* jap_super_history_club(int32_t comp, int place) {
  CLUB* club = find_comp_history_club(comp_at(comp), place);
  // Only the winner's place falls back like this; a request for place 1 returns the runner-up
  // whatever its nation.
  if (club && place == 0 && !nation_at(club->nation)) club = find_comp_history_club(comp_at(comp), 1);
  return club;
}
}  // namespace

JAP_SUPER::JAP_SUPER(int16_t year, COMP_RECORD* record)
    : NAT_CUP(year, record, kJapSuperSource, 0, kJapSuperBody, 5, 3) {
  ranks_entrants = true;
  construct();
}

int JAP_SUPER::setup_edition() {
  // The cup's own substitute limits are copied in before the setup runs, so that it works with
  // them.
  subs_named = cup_subs_named;
  subs_allowed = cup_subs_allowed;
  return setup_cup_from_calendar(*this);
}

bool JAP_SUPER::world_has_entrants() { return eng_division_has_clubs(idx::JAPANESE_J_LEAGUE_1); }

bool JAP_SUPER::choose_entrants() {
  CLUB* champion = jap_super_history_club(idx::JAPANESE_J_LEAGUE_1, 0);
  if (!champion) {
    report_failure(kJapSuperSource, __LINE__, "the first division's history names no champion");
    return false;
  }
  CLUB* cup_winner = jap_super_history_club(idx::JAPANESE_EMPEROR_S_CUP, 0);
  if (!cup_winner) {
    report_failure(kJapSuperSource, __LINE__, "the Emperor's Cup's history names no winner");
    return false;
  }
  // A double winner meets the cup's runner-up, or failing it the league's.
  if (cup_winner == champion) cup_winner = find_comp_history_club(comp_at(idx::JAPANESE_EMPEROR_S_CUP), 1);
  // This is met when the cup's runner-up is the champion too, for instance when the lookup above
  // had already fallen back to that runner-up. A missing cup runner-up is null, does not match the
  // champion, and ends at the next check.
  if (cup_winner == champion) champion = find_comp_history_club(comp_at(idx::JAPANESE_J_LEAGUE_1), 1);
  if (!champion || !cup_winner || champion == cup_winner) {
    report_failure(kJapSuperSource, __LINE__, "a runner-up for the super cup is missing");
    return false;
  }
  set_entrants({champion, cup_winner});
  return true;
}

std::unique_ptr<STAGE_CALENDAR> JAP_SUPER::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(kJapSuperRound, 1, year, JAN);
  return table;
}

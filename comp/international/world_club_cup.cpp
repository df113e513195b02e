/*
 * Fills and runs a one-tie cup between the champions of two continents. choose_entrants asks
 * continental_champion_place for each side, which looks at the competition's history and falls
 * back on the continent's strongest club. A side may stay empty; cup_waits_for_club then keeps the
 * edition open until its match date has passed, and record_winners goes ahead only if
 * cup_has_winner finds one.
 */
#include "comp/international/world_club_cup.h"

#include <vector>

#include "comp/comp_util.h"
#include "comp/international/club_group_cup.h"
#include "comp/key_nation.h"
#include "comp/stadium.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/national_teams.h"
#include "platform/failure.h"
#include "state/game_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kWorldClubCupSource = "world_club_cup";
constexpr int16_t kWorldClubCupRules = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
const NAT_CUP_ROW kWorldClubCupRound = {10, OCT, ENG_SAT, 1, DEC, ENG_TUE, EVE, VENUE_FLAG_NATIONAL, 0, 2, 1, 2, 0, 1, 0, 0,
                                        kWorldClubCupRules, 0, 6, 0, 0, 0};
const CHAMPIONS_PLACE kWorldClubCupPlaces[2] = {{&idx::EUROPE, &idx::EUROPEAN_CHAMPIONS_CUP, 5000},
                                                {&idx::SOUTH_AMERICA, &idx::SOUTH_AMERICAN_COPA_LIBERTADORES, 5000}};
}  // namespace

bool cup_has_winner(const CUP& cup) {
  // A winner's status on an empty place (club below zero) does not count.
  for (int i = 0; cup.cup_teams && i < cup.team_count; ++i)
    if (cup.cup_teams[i].status == CUP_TEAM_WINNER && cup.cup_teams[i].club >= 0) return true;
  return false;
}

bool cup_waits_for_club(const CUP& cup, bool* lapsed) {
  const bool waits = cup.cup_teams && cup.team_count == 2 && (cup.cup_teams[0].club < 0 || cup.cup_teams[1].club < 0);
  // The date must be strictly before today, so on the match day itself the cup still waits. The
  // rounds are tested first because round_match_date(0) needs one.
  if (lapsed) *lapsed = waits && cup.rounds && cup.round_count > 0 && cup.round_match_date(0).is_before(current_date);
  return waits;
}

bool continent_has_clubs(int32_t continent) {
  for (int32_t c = 0; c < db_club_count; ++c)
    if (cgc_can_enter(db_clubs[c]) && cgc_club_continent(&db_clubs[c]) == continent) return true;
  return false;
}

CLUB* strongest_club_of_continent(int32_t continent, int16_t above_reputation) {
  std::vector<CLUB*> pool;
  // The cap keeps the pool's size within the int16_t it is cast to below.
  for (int32_t c = 0; c < db_club_count && pool.size() < INT16_MAX; ++c) {
    CLUB& club = db_clubs[c];
    // An all-star side is a selection, not a club: it has no squad of its own to play a tie.
    if (!cgc_can_enter(club) || cgc_club_continent(&club) != continent || club.reputation <= above_reputation) continue;
    pool.push_back(&club);
  }
  // front() on an empty vector is undefined, so this exit must come first.
  if (pool.empty()) return nullptr;
  seed_and_shuffle_teams(pool.data(), static_cast<int16_t>(pool.size()), 1);
  return pool.front();
}

// A champion of the right continent is returned directly when the year is 2000 or the continent is
// active. A foreign one is dropped and always leads to the strongest club, even on an active
// continent. The reputation limit is strict: with 5000, a club at 5000 fails and one at 5001
// passes.
CLUB* continental_champion_place(int32_t continent, int32_t champions_comp, int16_t above_reputation, int16_t year,
                                 const char* source) {
  CLUB* champion = find_comp_history_club(comp_at(champions_comp), 0);
  // The place is the continent's: a history that names a club of another (a world's
  // made-up past) names no champion of it, and the continent's strongest club stands in.
  const bool foreign = champion && cgc_club_continent(champion) != continent;
  if (foreign) champion = nullptr;
  if (!foreign && (year == 2000 || is_continent_active(continent_at(continent)))) {
    if (!champion) report_failure(source, __LINE__, "the champions competition's history names no winner");
    return champion;
  }
  if (CLUB* strongest = strongest_club_of_continent(continent, above_reputation)) return strongest;
  // A world without the continent's clubs leaves the place empty and the edition lapses,
  // which is no fault of the game.
  if (continent_has_clubs(continent)) report_failure(source, __LINE__, "no club of the continent is strong enough");
  // Here champion is either the continent's own last winner or null, as a foreign club was cleared
  // above.
  return champion;
}

CHAMPIONS_TIE_CUP::CHAMPIONS_TIE_CUP(int16_t year, COMP_RECORD* record, const char* source, uint8_t ruling_body,
                                     const CHAMPIONS_PLACE (&places)[2], const NAT_CUP_ROW& round, int first_month)
    : NAT_CUP(year, record, source, 0, ruling_body, 7, 3), places_{places[0], places[1]}, round_(round),
      first_month_(first_month) {
  ranks_entrants = true;
}

bool CHAMPIONS_TIE_CUP::choose_entrants() {
  std::vector<CLUB*> clubs;
  // A null is pushed too, so the second club keeps its place when the first is missing.
  for (const CHAMPIONS_PLACE& p : places_)
    clubs.push_back(continental_champion_place(*p.continent, *p.champions_comp, p.above_reputation, year, source));
  set_entrants(clubs);
  return true;
}

bool CHAMPIONS_TIE_CUP::is_complete(int with_stages, int flag) {
  bool lapsed = false;
  // While a place is empty the base class is not asked: the answer is false until the date has
  // passed, then true.
  if (cup_waits_for_club(*this, &lapsed)) return lapsed;
  return NAT_CUP::is_complete(with_stages, flag);
}

std::unique_ptr<STAGE_CALENDAR> CHAMPIONS_TIE_CUP::get_calendar(int32_t stage) {
  // Only the cup's own calendar, stage -1, exists; it has no sub-stages.
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(&round_, 1, year, first_month_);
  return table;
}

WORLD_CLUB_CUP::WORLD_CLUB_CUP(int16_t year, COMP_RECORD* record)
    : CHAMPIONS_TIE_CUP(year, record, kWorldClubCupSource, 255, kWorldClubCupPlaces, kWorldClubCupRound, JAN) {
  // By now the base constructor has set places_, round_ and first_month_, which choose_entrants
  // and get_calendar read.
  construct();
}

/*
 * Plays an eight-club cup in three knock-out rounds on the main stage itself, with no group stage
 * before them. An edition begins as a list of empty places; daily_update finds the first place
 * still empty and starts the edition, and choose_entrants hands over a complete field or nothing.
 * Its pools are filled in a fixed order, each leaving out clubs picked before it. The major league
 * pair comes from american_major_league_entrants, which the Merconorte cup also calls.
 */
#include "comp/international/con_champ.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/fixture.h"
#include "comp/international/club_group_cup.h"
#include "comp/international/world_club_cup.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kConChampSource = "con_champ";
constexpr int32_t kConChampPot = 2000000;
constexpr int kConChampClubs = 8;
constexpr std::size_t kMajorLeagueLooked = 12;
constexpr uint8_t kNorthZone = 6, kCentralZone = 7;
constexpr int16_t kConChampRules = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
// The club counts run 8 to 4, 4 to 2 and 2 to 1, so they must change together with kConChampClubs
// and with the 3 passed in get_calendar.
const NAT_CUP_ROW kConChampRounds[3] = {
    {1, AUG, ENG_SAT, 28, SEP, ENG_THU, EVE, 0, 10, 8, 4, 8, 0, 1, 0, 0, kConChampRules, 0, 8, 0, -1, 0},
    {29, SEP, ENG_FRI, 1, OCT, ENG_SUN, EVE, 0, ROUND_SEMI_FINAL, 4, 2, 0, 0, 1, 0, 0, kConChampRules, 0, 8, 0, -1, 0},
    {2, OCT, ENG_MON, 4, OCT, ENG_WED, EVE, 0, ROUND_FINAL, 2, 1, 0, 0, 1, 0, 0, kConChampRules, 0, 8, 0, -1, 0},
};

bool in_major_league(const CLUB& club) { return is_key_record(idx::AMERICAN_MAJOR_LEAGUE, club.division); }

// The clubs (no national teams) that pass the test, in club-table order.
std::vector<CLUB*> club_pool(const std::function<bool(const CLUB&, const NATION&)>& wanted) {
  std::vector<CLUB*> pool;
  // The pool stops at INT16_MAX clubs because its size is later cast to int16_t for the shuffle.
  for (int32_t c = 0; c < db_club_count && pool.size() < INT16_MAX; ++c) {
    CLUB& club = db_clubs[c];
    const NATION* nation = nation_of(&club);
    if (!is_national_team(&club) && nation && wanted(club, *nation)) pool.push_back(&club);
  }
  return pool;
}

// The pool's `count` strongest, shuffled among its top tenth, onto the list; false (the
// shuffle reports it) when the pool is too small.
bool take_strongest(std::vector<CLUB*> pool, int count, std::vector<CLUB*>& chosen) {
  // The pool is the function's own copy, so clubs already chosen can be dropped from it. This
  // comes before the size check: a pool of three with two already chosen counts as one and fails a
  // call for two.
  pool.erase(std::remove_if(pool.begin(), pool.end(),
                            [&](CLUB* c) { return std::find(chosen.begin(), chosen.end(), c) != chosen.end(); }),
             pool.end());
  if (static_cast<int>(pool.size()) < count) {
    report_failure(kConChampSource, __LINE__, "too few clubs for the places of a nation");
    return false;
  }
  // The shuffle reorders the pool in place, and the places are then filled from its front.
  seed_and_shuffle_teams(pool.data(), static_cast<int16_t>(pool.size()), static_cast<int16_t>(count));
  chosen.insert(chosen.end(), pool.begin(), pool.begin() + count);
  return true;
}
}  // namespace

bool american_major_league_entrants(CLUB* out[2], const char* source) {
  out[0] = out[1] = nullptr;
  const COMP_RECORD* league = comp_at(idx::AMERICAN_MAJOR_LEAGUE);
  CLUB* champion = cgc_history_club(league, 0);
  CLUB* cup_winner = cgc_history_club(comp_at(idx::US_OPEN_CUP), 0);
  // When one club won both, it keeps the cup winner's slot and the runner-up becomes the league's
  // club. If the history has no usable runner-up, champion turns null and the choice falls through
  // to the pool below.
  if (champion && cup_winner && champion == cup_winner) champion = cgc_history_club(league, 1);
  // History counts only as a pair. With just one of the two known, that club is dropped too and
  // both places come from the league's clubs.
  if (champion && cup_winner && champion != cup_winner) {
    out[0] = champion;
    out[1] = cup_winner;
    return true;
  }
  std::vector<CLUB*> clubs;
  for (int32_t c = 0; c < db_club_count && clubs.size() < kMajorLeagueLooked; ++c)
    if (in_major_league(db_clubs[c]) && cgc_can_enter(db_clubs[c])) clubs.push_back(&db_clubs[c]);
  if (!clubs.empty()) {
    const auto count = static_cast<int16_t>(clubs.size());
    // With a single club in the pool the shuffle is asked for one, not two.
    seed_and_shuffle_teams(clubs.data(), count, std::min<int16_t>(count, 2));
  }
  // What was found is handed out even on failure: one club gives out[0] and leaves out[1] null, so
  // a caller that ignores the result must test each slot.
  for (std::size_t i = 0; i < clubs.size() && i < 2; ++i) out[i] = clubs[i];
  if (clubs.size() < 2) {
    if (source) report_failure(source, __LINE__, "the major league has too few clubs");
    return false;
  }
  return true;
}

CON_CHAMP::CON_CHAMP(int16_t year, COMP_RECORD* record)
    : NAT_CUP(year, record, kConChampSource, kConChampPot, 255, 5, 3) {
  ranks_entrants = true;
  if (load_from_disk(1) == 1) {
    // A load that returns 1 ends the construction here, with the edition complete and no places
    // awaited.
    complete = true;
    return;
  }
  parent_stage = -1;
  if (world_has_entrants()) await_teams();
}

bool CON_CHAMP::world_has_entrants() {
  return !club_pool([](const CLUB&, const NATION& n) {
            return (n.zone == kNorthZone || n.zone == kCentralZone) && n.id != idx::MEXICO && n.id != idx::UNITED_STATES;
          }).empty();
}

void CON_CHAMP::await_teams() {
  await_edition(kConChampClubs);
  // Made once and kept, since next_edition comes through here again on the same object.
  if (!stats) stats = new COMP_STATS(this);
}

bool CON_CHAMP::choose_entrants() {
  CLUB* league_pair[2] = {};
  if (!american_major_league_entrants(league_pair, kConChampSource)) return false;
  std::vector<CLUB*> chosen{league_pair[0], league_pair[1]};
  const int32_t mexico = idx::MEXICO, usa = idx::UNITED_STATES;
  // The quotas 2 + 3 + 1 and the league pair make the eight places. The first short pool stops the
  // chain, and set_entrants is reached only with a full list, so a failed choice leaves no partial
  // field. Each test also refuses major league clubs, whose places are already given.
  const bool ok =
      take_strongest(club_pool([&](const CLUB& c, const NATION& n) { return n.id == mexico && !in_major_league(c); }), 2,
                     chosen) &&
      take_strongest(club_pool([&](const CLUB& c, const NATION& n) {
                       return n.zone == kCentralZone && n.id != mexico && n.id != usa && !in_major_league(c);
                     }),
                     3, chosen) &&
      take_strongest(club_pool([&](const CLUB& c, const NATION& n) {
                       return n.zone == kNorthZone && n.id != mexico && !in_major_league(c);
                     }),
                     1, chosen);
  if (!ok) return false;
  set_entrants(chosen);
  return true;
}

bool CON_CHAMP::daily_update(const DATE& date, int flag) {
  // A club number below zero marks an empty place. Once the first place is filled the test fails,
  // so a running edition is not started again. The base's update follows on the same call.
  if (flag == 1 && !detailed && cup_teams && team_count > 0 && cup_teams[0].club < 0) start_awaited_edition();
  return NAT_CUP::daily_update(date, flag);
}

void CON_CHAMP::next_edition() {
  // The pointer is cleared as well as freed: in a world without entrants no new list is made, and
  // daily_update then relies on the null to skip the start.
  delete[] cup_teams;
  cup_teams = nullptr;
  advance_awaited_year();
  if (world_has_entrants()) await_teams();
}

void CON_CHAMP::record_winners() {
  if (cup_has_winner(*this)) NAT_CUP::record_winners();
}

std::unique_ptr<STAGE_CALENDAR> CON_CHAMP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(kConChampRounds, 3, year, JAN);
  return table;
}

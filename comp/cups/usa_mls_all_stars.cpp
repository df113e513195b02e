/*
 * Stages one match a year between two fixed all-star clubs and fills their squads shortly before
 * it. choose_entrants picks the home side from the year and lends it the stadium of a random club
 * of its conference. On squad_day, daily_update calls pick_squads, which ranks the players found
 * by candidates and writes the chosen ids into each side's squad. If a side can't field eleven,
 * the drawn fixture and the rounds are removed.
 */
#include "comp/cups/usa_mls_all_stars.h"

#include <algorithm>

#include "comp/fix_man.h"
#include "comp/leagues/usa_mls.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/injury_manager.h"
#include "match/team_selection.h"
#include "people/national_teams.h"
#include "platform/failure.h"
#include "platform/llist.h"
#include "platform/textutil.h"

namespace {
using namespace eng_cal;
constexpr const char* kUsaAllStarsSource = "usa_mls_all_stars";
constexpr uint8_t kUsaAllStarsNoBody = 255;
constexpr int kUsaAllStarsHosts = 6;
// The pool's size is passed to pick_best_team as an int8_t, which holds at most 127; a larger
// limit would overflow it.
constexpr int kUsaAllStarsMaxCandidates = 127;
constexpr int kUsaAllStarsSquad = 20;
constexpr uint32_t kUsaAllStarsPickMode = 2;
// The order counts: the first eleven entries and the remaining nine are passed to pick_best_team
// as two separate counts.
const int16_t kUsaAllStarsPositions[kUsaAllStarsSquad] = {
    0x0001, 0x0001, 0x0001, 0x0804, 0x0084, 0x0004, 0x0004, 0x0204, 0x0204, 0x0204,
    0x0810, 0x0090, 0x0010, 0x0010, 0x0210, 0x0210, 0x0040, 0x0040, 0x0040, 0x0040,
};
const NAT_CUP_ROW kUsaAllStarsRound[1] = {
    {15, JUN, ENG_SAT, 2, AUG, ENG_SUN, AFT, 0, 0, 2, 1, 2, 0, 1, 0, 0, CUP_RULE_SHOOT_OUT, 0, 8, 0, 0, 0},
};

CLUB* usa_all_star_side(int conference) {
  return club_at(conference == USA_MLS_WESTERN ? idx::MLS_ALL_STARS_WEST : idx::MLS_ALL_STARS_EAST);
}
}  // namespace

USA_MLS_ALL_STARS::USA_MLS_ALL_STARS(int16_t year, COMP_RECORD* record)
    : NAT_CUP(year, record, kUsaAllStarsSource, 0, kUsaAllStarsNoBody, 5, 3) {
  construct();
}

int USA_MLS_ALL_STARS::setup_edition() {
  subs_named = cup_subs_named;
  subs_allowed = cup_subs_allowed;
  return setup_cup_from_calendar(*this);
}

// Both all-star clubs must have an index of 0 or more, besides the league having clubs.
bool USA_MLS_ALL_STARS::world_has_entrants() {
  return idx::MLS_ALL_STARS_EAST >= 0 && idx::MLS_ALL_STARS_WEST >= 0 && eng_division_has_clubs(idx::AMERICAN_MAJOR_LEAGUE);
}

bool USA_MLS_ALL_STARS::choose_entrants() {
  // In 2002 the West is at home, in 2003 the East.
  const int home = year % 2 == 0 ? USA_MLS_WESTERN : USA_MLS_EASTERN;
  CLUB* first = usa_all_star_side(home);
  CLUB* second = usa_all_star_side(home == USA_MLS_WESTERN ? USA_MLS_EASTERN : USA_MLS_WESTERN);
  if (!first || !second) {
    report_failure(kUsaAllStarsSource, __LINE__, "an all-star side is missing");
    return false;
  }
  std::vector<CLUB*> hosts;
  for (CLUB* club : nat_scan_clubs(idx::AMERICAN_MAJOR_LEAGUE, -1, LEAGUE_MAX_TEAMS, NAT_SCAN::stop, kUsaAllStarsSource))
    if (usa_mls_conference_code(club) == home) hosts.push_back(club);
  // The draw is made for six hosts and wrapped to the number found: with four hosts a draw of 5
  // gives 5 % 4 = 1.
  const int n = get_random(kUsaAllStarsHosts);
  if (!hosts.empty()) {
    // The home side plays at the host's ground; the ground stays the host's own.
    const CLUB* host = hosts[static_cast<std::size_t>(n) % hosts.size()];
    first->stadium = host->stadium;
    first->owns_stadium = 0;
  }
  if (idx::UNITED_STATES >= 0) second->nation = idx::UNITED_STATES;
  // Both sides end with the same nation; when the United States have no index, the home side takes
  // over the nation the other side already has.
  first->nation = second->nation;
  set_entrants({first, second});
  return true;
}

std::unique_ptr<STAGE_CALENDAR> USA_MLS_ALL_STARS::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(kUsaAllStarsRound, 1, year, JAN);
  return table;
}

DATE USA_MLS_ALL_STARS::squad_day() const { return DATE(26, JUL, year, ENG_SUN); }

std::vector<STAFF*> USA_MLS_ALL_STARS::candidates(int conference, const DATE& match_date) {
  std::vector<STAFF*> out;
  auto* league = dynamic_cast<USA_MLS*>(comp_object(idx::AMERICAN_MAJOR_LEAGUE));
  // Without the league object there are no conference tables to read, and the caller gets an empty
  // pool.
  if (!league) return out;
  // The side's own conference table, then the Central clubs of its half.
  std::vector<const CLUB*> clubs;
  // Table 2 is read for the West or table 0 for the East, then table 1 for both, where the
  // conference code decides which side a club's players belong to.
  for (int k : {conference == USA_MLS_WESTERN ? 2 : 0, 1}) {
    LEAGUE* table = league->conference(k);
    for (int i = 0; table && table->rows && i < table->team_count; ++i) {
      const CLUB* club = club_at(table->rows[i].club);
      if (club && (k != 1 || usa_mls_conference_code(club) == conference)) clubs.push_back(club);
    }
  }
  for (const CLUB* club : clubs)
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) {
      STAFF* s = staff_at(club->squad[k]);
      // A squad slot can name a player whose own club is a different one; he is not counted for
      // this club.
      if (!s || !player_data_of(s) || s->club != club->id) continue;
      // Only injury state 2 rules a player out, and without an injury manager nobody is.
      if (injury_manager && injury_manager->get_injury_state(s) == 2) continue;
      if (player_international_status(s, match_date, nullptr)) continue;
      if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
    }
  std::stable_sort(out.begin(), out.end(), [](const STAFF* a, const STAFF* b) {
    return int{player_data_of(a)->current_reputation} > int{player_data_of(b)->current_reputation};
  });
  // Cutting after the sort drops the players with the lowest reputation.
  if (out.size() > static_cast<std::size_t>(kUsaAllStarsMaxCandidates)) out.resize(kUsaAllStarsMaxCandidates);
  return out;
}

void USA_MLS_ALL_STARS::pick_squads() {
  if (!cup_teams || team_count < 2) return;
  const DATE match_date = round_match_date(0);
  bool playable = true;
  for (int t = 0; t < 2; ++t) {
    CLUB* side = team_club(t);
    if (!side) {
      playable = false;
      continue;
    }
    const int conference = side->id == idx::MLS_ALL_STARS_WEST ? USA_MLS_WESTERN : USA_MLS_EASTERN;
    std::vector<STAFF*> pool = candidates(conference, match_date);
    // A small pool is reported but still used; what stops the match is a side with fewer than
    // eleven picked players.
    if (pool.size() < static_cast<std::size_t>(USA_ALL_STAR_MIN_CANDIDATES))
      report_failure(kUsaAllStarsSource, __LINE__, "fewer than 30 all-star candidates");
    // Last year's squad has to go first, since the new one may fill fewer slots and old ids would
    // remain behind it.
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) side->squad[k] = NO_LINK;
    STAFF* picked[kUsaAllStarsSquad] = {};
    if (!pool.empty())
      pick_best_team(pool.data(), static_cast<int8_t>(pool.size()), kUsaAllStarsPositions, 11, kUsaAllStarsSquad - 11,
                     picked, kUsaAllStarsPickMode, side);
    // Positions left without a player are skipped, so the ids stand together from slot 0 and
    // filled is the number of players.
    int filled = 0;
    for (STAFF* s : picked)
      if (s) side->squad[filled++] = s->id;
    if (filled < USA_ALL_STAR_MIN_PLAYERS) playable = false;
  }
  if (playable) return;
  report_failure(kUsaAllStarsSource, __LINE__, "an all-star side has fewer than eleven players: no match");
  // The drawn match goes, and the edition ends without a winner; the next one is renewed.
  if (fixture_manager) {
    LLIST matches;
    matches.init();
    const DATE from = round_draw_date(0), to = match_date.add_days(7);
    fixture_manager->get_fixtures_between(from.get_day_of_year(), from.get_year(), to.get_day_of_year(), to.get_year(),
                                          team_club(0) ? team_club(0)->id : -1, &matches, record_id, -2, -1);
    matches.rewind();
    // The fixtures are copied and the list cleared before the first removal, so remove_fixture
    // doesn't change anything that is still being walked.
    std::vector<FIXTURE> found;
    while (const auto* f = static_cast<const FIXTURE*>(matches.next())) found.push_back(*f);
    matches.clear();
    for (const FIXTURE& f : found) fixture_manager->remove_fixture(&f);
  }
  free_tie_table();
  delete[] rounds;
  // daily_update tests this pointer, so with null the squads are not picked again for this
  // edition.
  rounds = nullptr;
  complete = false;
}

bool USA_MLS_ALL_STARS::daily_update(const DATE& date, int flag) {
  // The squads are picked ahead of the base step, which then already sees a cancelled match as
  // gone.
  if (flag && rounds && date.same_day_as(squad_day())) pick_squads();
  return NAT_CUP::daily_update(date, flag);
}

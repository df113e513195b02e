/*
 * Runs a World Cup qualifying zone as a cup whose own knock-out rounds feed a chain of group and
 * tie stages. The entrants lie in one list of two blocks, each sorted weakest first, and the
 * building steps take the second block's teams out from the weak end, so those steps must run in
 * order. Two small groups come first, then a play-off for beaten and second-placed teams, three
 * semi-final groups, and a final group whose top places reach the finals. The counts of exempt
 * nations set block sizes, round sizes, group sizes and qualifying places together, so a change to
 * one of these sums must be matched in the others.
 */
#include "comp/international/wc_concacaf_cup.h"

#include <algorithm>

#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/cup_stage.h"
#include "comp/cup_texts.h"
#include "comp/fixture.h"
#include "comp/international/wc_zone_fields.h"
#include "comp/league_stage.h"
#include "comp/national_shared.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/national_teams.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {
using namespace eng_cal;
constexpr const char* kConcacafSource = "wc_concacaf_cup";
constexpr int8_t kConcacafWeight = 10;
constexpr int8_t kGroupWeight = 15;
constexpr int8_t kFinalGroupWeight = 20;
constexpr int16_t kGroupFlags = LEAGUE_QUALIFY_GROUP | LEAGUE_MARK_OUT;        // 40
constexpr int16_t kFinalGroupFlags = LEAGUE_QUALIFY_FINALS | LEAGUE_MARK_OUT;  // 36
constexpr int8_t kTieBreaks[4] = {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0};
constexpr int8_t kFixturePriority = 10;
// Every round of the final group's calendar lies in the year after the edition year.
constexpr int kAllInNextYear = DEC + 1;
// Two legs 14 days apart; the second with extra time and penalties.
constexpr int16_t kSecondLegRules = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;

// Three teams meeting twice need six dates, since one of them rests on each date.
const NAT_ROUND_ROW kCentralRows[6] = {
    {5, MAR, ENG_SUN, AFT, N},  {19, MAR, ENG_SUN, AFT, N}, {2, APR, ENG_SUN, AFT, N},
    {16, APR, ENG_SUN, AFT, N}, {7, MAY, ENG_SUN, AFT, N},  {19, MAY, ENG_SUN, AFT, N},
};
// Four teams meeting twice need three rounds each way, which makes these six dates.
const NAT_ROUND_ROW kSemiRows[6] = {
    {12, JUL, ENG_WED, EVE, N}, {26, JUL, ENG_WED, EVE, N}, {16, AUG, ENG_WED, EVE, N},
    {2, SEP, ENG_SAT, AFT, N},  {11, OCT, ENG_WED, EVE, N}, {15, NOV, ENG_WED, EVE, N},
};
// Six teams meeting twice need five rounds each way, hence ten dates.
const NAT_ROUND_ROW kFinalRows[10] = {
    {2, MAR, ENG_SUN, AFT, N},  {16, MAR, ENG_SUN, AFT, N}, {23, MAR, ENG_SUN, AFT, N}, {20, APR, ENG_SUN, AFT, N},
    {29, JUN, ENG_SUN, AFT, N}, {9, SEP, ENG_WED, AFT, N},  {1, OCT, ENG_WED, EVE, N},  {2, NOV, ENG_SUN, AFT, N},
    {9, NOV, ENG_SUN, AFT, N},  {16, NOV, ENG_SUN, AFT, N},
};

bool central_group(int stage) { return stage == WC_CONCACAF_GROUP_A || stage == WC_CONCACAF_GROUP_B; }
bool semi_final_group(int stage) { return stage >= WC_CONCACAF_FIRST_SEMI && stage <= WC_CONCACAF_LAST_SEMI; }
// get_calendar makes each semi-final group's code from its stage number, so the three codes are
// consecutive and a range test covers them.
bool semi_final_code(int code) { return code >= WC_CONCACAF_SEMI_CODE && code < WC_CONCACAF_SEMI_CODE + 3; }

// Lowest reputation first, empty entries last; equal ones keep their order.
void sort_block_weakest_first(std::vector<CLUB*>::iterator first, std::vector<CLUB*>::iterator last) {
  std::stable_sort(first, last, [](const CLUB* a, const CLUB* b) {
    // A missing entry never comes before a club, and two missing ones count as equal, which keeps
    // this a valid ordering for the sort.
    if (!a || !b) return a && !b;
    return a->reputation < b->reputation;
  });
}

bool in_zone_walk(const NATION& nation) {
  // Nations without a continent record are walked too; only the two codes are taken.
  return nation.continent == idx::NORTH_AMERICA || !continent_at(nation.continent);
}

// The club of a fixed table row, or none (reported).
CLUB* row_club(COMP* stage, int row) {
  TABLE_ROW* r = nat_fixed_row(as_league_comp(stage), row, kConcacafSource);
  return r ? club_at(r->club) : nullptr;
}

// The first `count` teams of a cup's team list with the status, in list order.
std::vector<CLUB*> teams_with_status(const CUP* cup, uint8_t status, int count) {
  std::vector<CLUB*> out;
  // A null cup or one without a team list gives an empty result, and an id that names no club is
  // skipped. The result can thus be shorter than count, and callers have to check its size.
  for (int t = 0; cup && cup->cup_teams && t < cup->team_count && static_cast<int>(out.size()) < count; ++t)
    if (cup->cup_teams[t].status == status)
      if (CLUB* club = cup->team_club(t)) out.push_back(club);
  return out;
}

// One byte of an outcome by group place (1..4); other values stay.
uint8_t map_semi_place(uint8_t value, bool best_case) {
  // Translates a place within one semi-final group to a place in the whole zone. Six teams reach
  // the final group, so the three third-placed teams share place 7 and the three fourth-placed
  // ones place 10. A top-two place counts as 1 when it is the best case, because the final can
  // still be won, and otherwise as 6, the worst a finalist can finish.
  switch (value) {
    case 1:
    case 2: return best_case ? 1 : 6;
    case 3: return 7;
    case 4: return 10;
    default: return value;
  }
}
}  // namespace

// Uses the same scale of places as set_team_outcome: the final group down to 6, then 7, 10 and 13
// for teams expected to stop earlier. With one exempt team, ranks 0 and 1 give 1 because two
// places in the finals are open, rank 2 gives 3, rank 5 gives 6, rank 6 gives 7 and rank 12 gives
// 13.
int wc_concacaf_expected_place(int exempt, int rank) {
  if (rank < 0) return 0;
  if (rank < 3 - exempt) return 1;
  if (rank <= 5) return rank + 1;
  if (rank <= 8) return 7;
  if (rank <= 11) return 10;
  return 13;
}

WC_CONCACAF_CUP::WC_CONCACAF_CUP(int16_t game_year, COMP_RECORD* record)
    : WC_ZONE_CUP(game_year, record,
                  WC_ZONE_RULES{kConcacafSource, &idx::NORTH_AMERICA, nullptr, &idx::WORLD_CUP_ASIAN_QUALIFYING_SECTION,
                                kConcacafWeight, WC_CONCACAF_STAGES, 0}) {
  // The groups are built here only when construct() answers zero and there is an edition to play.
  if (construct() || !has_edition()) return;
  // A game that starts three years before the edition waits for the finals to renew it.
  if (year - game_year < 3)
    build_central_american_groups();
  else
    set_schedule_active(false);
}

void WC_CONCACAF_CUP::next_edition() {
  const int16_t before = year;
  WC_ZONE_CUP::next_edition();
  // The year is compared because the base step may leave it unchanged. Building again for the same
  // edition would replace its groups and take further teams out of the entrants.
  if (year != before && has_edition()) build_central_american_groups();
}

int WC_CONCACAF_CUP::reset_qualifying_flag() {
  qualifying_finished = 0;
  return 1;
}

// ---- Entrants ----

void WC_CONCACAF_CUP::count_exempt() {
  exempt = exempt6 = exempt7 = 0;
  // Without a continent record for the zone no nation is exempt from it.
  if (idx::NORTH_AMERICA < 0) return;
  // Any exempt nation without the first code counts towards exempt7, so exempt6 + exempt7 always
  // equals exempt. load_own_fields refuses a saved game in which that sum fails.
  for (int32_t nation : wc_zone_exempt_nations(continent(), year)) {
    ++exempt;
    if (db_nations[nation].zone == WC_CONCACAF_NORTH_CODE)
      ++exempt6;
    else
      ++exempt7;
  }
}

// Fills the two blocks by walking the nations in database order, then sorts each block. Later
// steps address teams by their index in this list, so it keeps its full length even when exempt
// nations leave places empty.
bool WC_CONCACAF_CUP::collect_entrants() {
  zone_entrants.assign(WC_CONCACAF_ENTRANTS, nullptr);
  const WC_HOSTS hosts = wc_finals_hosts(year + WC_FINALS_AFTER_ZONE);
  const CLUB* winner = wc_previous_winner();
  // Each exempt nation leaves one place of its block unfilled. With exempt6 = 2 the first block
  // wants 23 teams, at 0 to 22, and 23 and 24 stay null.
  const int north_wanted = WC_CONCACAF_NORTH_BLOCK - exempt6;
  const int central_wanted = WC_CONCACAF_CENTRAL_BLOCK - exempt7;
  int north = 0, central = 0;
  for (int32_t n = 0; n < db_nation_count && (north < north_wanted || central < central_wanted); ++n) {
    const NATION& nation = db_nations[n];
    // The hosts of the finals are passed over here and the previous winner just below, so none of
    // them can take a qualifying place.
    if (!in_zone_walk(nation) || n == hosts.host || n == hosts.cohost) continue;
    CLUB* team = nation_national_team(&nation);
    if (!team || team == winner) continue;
    // Each block takes only as many as it needs: a further nation of a code would leave
    // the count over and fail the edition.
    if (nation.zone == WC_CONCACAF_NORTH_CODE && north < north_wanted)
      zone_entrants[static_cast<std::size_t>(north++)] = team;
    else if (nation.zone == WC_CONCACAF_CENTRAL_CODE && central < central_wanted)
      zone_entrants[static_cast<std::size_t>(WC_CONCACAF_NORTH_BLOCK + central++)] = team;
  }
  if (north != north_wanted || central != central_wanted) {
    // A world without the zone's nations plays no edition of it, which is no fault.
    if (north + central > 0)
      report_failure(kConcacafSource, __LINE__, "the zone needs 25 - E6 and 10 - E7 nations of its two codes");
    zone_entrants.clear();
    return false;
  }
  // The blocks are sorted apart so that the second still starts at WC_CONCACAF_NORTH_BLOCK. Empty
  // places move to the end of their own block, leaving the weakest team at its first index.
  const auto split = zone_entrants.begin() + WC_CONCACAF_NORTH_BLOCK;
  sort_block_weakest_first(zone_entrants.begin(), split);
  sort_block_weakest_first(split, zone_entrants.end());
  return true;
}

void WC_CONCACAF_CUP::rank_teams() {
  if (!stats) {
    report_failure(kConcacafSource, __LINE__, "the zone has no statistics");
    return;
  }
  // Ranks a copy across both blocks, since reordering zone_entrants itself would break the
  // index-based steps. A team already taken out of the list gets no expected place and is not
  // entered here.
  std::vector<CLUB*> ranked = zone_entrants;
  std::stable_sort(ranked.begin(), ranked.end(), [](const CLUB* a, const CLUB* b) { return compare_reputation_desc(a, b) < 0; });
  std::vector<CLUB*> entered;
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    if (!ranked[i]) continue;
    stats->set_team_position(ranked[i], static_cast<uint8_t>(wc_concacaf_expected_place(exempt, static_cast<int>(i))));
    entered.push_back(ranked[i]);
  }
  wc_zone_enter_entrants(continent(), entered, record());
}

bool WC_CONCACAF_CUP::build_first_round() {
  // All code-6 entrants but the strongest, weakest first.
  const int teams = WC_CONCACAF_NORTH_BLOCK - 1 - exempt6;
  if (static_cast<int>(zone_entrants.size()) != WC_CONCACAF_ENTRANTS || teams <= 0) {
    report_failure(kConcacafSource, __LINE__, "no entrants for the first round");
    return false;
  }
  // The order matters: the calendar brings the second round's new teams in from the end of this
  // list, so weakest first gives the byes to the strongest teams on it.
  std::vector<CUP_TEAM> list;
  for (int i = 0; i < teams; ++i) {
    const CLUB* team = zone_entrants[static_cast<std::size_t>(i)];
    list.push_back(CUP_TEAM{team ? team->id : -1, 0, CUP_TEAM_IN});
  }
  set_team_list(list);
  return true;
}

// Hands out the weakest team left in the second block and clears its place, so no team is given
// twice. The Central American groups must have taken theirs first, or this would hand out a team
// meant for them.
CLUB* WC_CONCACAF_CUP::take_central_entrant() {
  for (int i = WC_CONCACAF_NORTH_BLOCK; i < static_cast<int>(zone_entrants.size()); ++i)
    if (CLUB* team = zone_entrants[static_cast<std::size_t>(i)]) {
      zone_entrants[static_cast<std::size_t>(i)] = nullptr;
      return team;
    }
  return nullptr;
}

// ---- Stages ----

bool WC_CONCACAF_CUP::build_group(int32_t stage, const std::vector<CLUB*>& teams, int8_t top_places,
                                  int8_t playoff_places, int8_t group_weight, int16_t flags, bool announce) {
  // The calendar depends on the stage and the exempt counts, so those counts must be set before a
  // group is built. All checks come before the old stage is deleted, so a refused build leaves the
  // slot as it was.
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(stage);
  if (!table || !stages || stage >= stage_capacity || teams.size() < 2) {
    report_failure(kConcacafSource, __LINE__, "a group of the zone cannot be built");
    return false;
  }
  const int8_t places[4] = {top_places, playoff_places, 0, 0};
  // The group's size is that of the list passed in, so callers remove empty entries beforehand.
  auto* group = new LEAGUE_STAGE(this, static_cast<int16_t>(teams.size()), teams.data(), 2, record(),
                                 table->league_rounds.data(), static_cast<int16_t>(table->league_rounds.size()), 3, 1,
                                 kFixturePriority, kTieBreaks, places, year, static_cast<int8_t>(stage),
                                 table->stage_code, group_weight, scope, 0, flags, -1, 0, PRIZE_NONE);
  // The slot owns its stage: any earlier one is freed before the new one takes its place.
  delete stages[stage];
  stages[stage] = group;
  if (announce) group->announce_groups();
  return true;
}

bool WC_CONCACAF_CUP::build_central_american_groups() {
  if (static_cast<int>(zone_entrants.size()) != WC_CONCACAF_ENTRANTS) {
    report_failure(kConcacafSource, __LINE__, "no entrants for the Central American groups");
    return false;
  }
  // The weakest code-7 teams, alternating between the groups.
  auto take = [this](int entry) {
    // Clearing the entry marks the team as used, so take_central_entrant later passes over it.
    CLUB* team = zone_entrants[static_cast<std::size_t>(entry)];
    zone_entrants[static_cast<std::size_t>(entry)] = nullptr;
    return team;
  };
  // The number taken follows exempt7 so that four teams remain for the play-off and the semi-final
  // groups. With none exempt, six of ten go in here; with one, five of nine; with two, four of
  // eight. get_calendar shortens the groups' dates by the same conditions.
  std::vector<CLUB*> group_a{take(25), take(27)};
  if (exempt7 < 2) group_a.push_back(take(29));
  std::vector<CLUB*> group_b{take(26), take(28)};
  if (exempt7 == 0) group_b.push_back(take(30));
  bool ok = true;
  for (int32_t s : {WC_CONCACAF_GROUP_A, WC_CONCACAF_GROUP_B}) {
    std::vector<CLUB*>& teams = s == WC_CONCACAF_GROUP_A ? group_a : group_b;
    teams.erase(std::remove(teams.begin(), teams.end(), nullptr), teams.end());
    // The call stands before the && so that the second group is still built when the first one
    // fails.
    ok = build_group(s, teams, 1, 1, kGroupWeight, kGroupFlags, true) && ok;
  }
  last_stage = WC_CONCACAF_GROUP_B;
  return ok;
}

// Moves to the next stage and builds it from the results of the earlier ones. The three semi-final
// groups are built in one step, which then sets last_stage to the last of them, so the following
// call goes straight to the final group.
void WC_CONCACAF_CUP::advance_stage() {
  if (last_stage >= WC_CONCACAF_FINAL_GROUP || !stages) {
    report_failure(kConcacafSource, __LINE__, "the zone has no stage after its last");
    return;
  }
  const int32_t from = last_stage;
  ++last_stage;
  if (from == WC_CONCACAF_GROUP_B)
    build_interzone_playoff();
  else if (from == WC_CONCACAF_PLAYOFF)
    build_semi_final_groups();
  else if (from == WC_CONCACAF_LAST_SEMI)
    build_final_group();
}

void WC_CONCACAF_CUP::build_interzone_playoff() {
  // The six places go to one waiting Central American team, the three beaten third-round teams and
  // the runners-up of the two Central American groups. The cup's own third round and both groups
  // must therefore be finished.
  std::vector<CLUB*> teams;
  if (CLUB* central = take_central_entrant()) teams.push_back(central);
  // Only third-round losers hold the runner-up status; teams beaten in earlier rounds are out.
  for (CLUB* loser : teams_with_status(this, CUP_TEAM_RUNNER_UP, 3)) teams.push_back(loser);
  for (int32_t s : {WC_CONCACAF_GROUP_A, WC_CONCACAF_GROUP_B})
    if (CLUB* runner_up = row_club(get_stage(s), 1)) teams.push_back(runner_up);
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(WC_CONCACAF_PLAYOFF);
  if (teams.size() != 6 || !table || table->cup_rounds.empty()) {
    // The slot stays empty: the zone goes no further this edition.
    report_failure(kConcacafSource, __LINE__, "the inter-zone play-off needs six teams");
    return;
  }
  auto* playoff = new CUP_STAGE(this, 6, teams.data(), 1, record(), table->cup_rounds.data(), year,
                                static_cast<int8_t>(WC_CONCACAF_PLAYOFF), scope, 0, kConcacafWeight, false, false, 0,
                                nullptr);
  delete stages[WC_CONCACAF_PLAYOFF];
  stages[WC_CONCACAF_PLAYOFF] = playoff;
  // Sets the new tie stage going with its first round.
  playoff->advance_round(0);
}

void WC_CONCACAF_CUP::build_semi_final_groups() {
  // Each group gets one team of each kind: the next waiting Central American team, a third-round
  // winner, a play-off winner and one team from thirds. A play-off that was never built gives an
  // empty list here, and the groups are then short.
  const std::vector<CLUB*> winners = teams_with_status(this, CUP_TEAM_WINNER, 3);
  const std::vector<CLUB*> playoff = teams_with_status(dynamic_cast<CUP*>(get_stage(WC_CONCACAF_PLAYOFF)), CUP_TEAM_WINNER, 3);
  // This is the team build_first_round left out. With exempt6 = 2 it is index 22, the last filled
  // place of the first block.
  const int strongest_north = WC_CONCACAF_NORTH_BLOCK - 1 - exempt6;
  CLUB* thirds[3] = {row_club(get_stage(WC_CONCACAF_GROUP_A), 0),
                     strongest_north >= 0 && strongest_north < static_cast<int>(zone_entrants.size())
                         ? zone_entrants[static_cast<std::size_t>(strongest_north)]
                         : nullptr,
                     row_club(get_stage(WC_CONCACAF_GROUP_B), 0)};
  if (winners.size() != 3 || playoff.size() != 3)
    report_failure(kConcacafSource, __LINE__, "a third-round or play-off winner is missing");
  for (int k = 0; k < 3; ++k) {
    std::vector<CLUB*> teams;
    if (CLUB* central = take_central_entrant()) teams.push_back(central);
    if (static_cast<std::size_t>(k) < winners.size()) teams.push_back(winners[static_cast<std::size_t>(k)]);
    if (static_cast<std::size_t>(k) < playoff.size()) teams.push_back(playoff[static_cast<std::size_t>(k)]);
    if (thirds[k]) teams.push_back(thirds[k]);
    // With more than two Central American teams exempt the block runs out: the group
    // plays with the teams it has.
    if (teams.size() != 4) report_failure(kConcacafSource, __LINE__, "a semi-final group is short of teams");
    build_group(WC_CONCACAF_FIRST_SEMI + k, teams, 2, 0, kGroupWeight, kGroupFlags, true);
  }
  // advance_stage raised last_stage by one only, to the first of these three groups. Without this
  // line the next call would match none of its cases and build nothing.
  last_stage = WC_CONCACAF_LAST_SEMI;
}

void WC_CONCACAF_CUP::build_final_group() {
  std::vector<CLUB*> teams;
  // Takes the first two rows of each group, the same two places that were given to those groups as
  // top places.
  for (int32_t s = WC_CONCACAF_FIRST_SEMI; s <= WC_CONCACAF_LAST_SEMI; ++s)
    for (int row = 0; row < 2; ++row)
      if (CLUB* team = row_club(get_stage(s), row)) teams.push_back(team);
  if (teams.size() != 6) report_failure(kConcacafSource, __LINE__, "a semi-final group sent no team to the final group");
  // Each exempt team uses up one of the zone's three places in the finals: with one exempt the
  // first two qualify. The floor keeps the count from going negative when more than three are
  // exempt.
  const int8_t qualify = static_cast<int8_t>(std::max(0, 3 - static_cast<int>(exempt)));
  build_group(WC_CONCACAF_FINAL_GROUP, teams, qualify, 0, kFinalGroupWeight, kFinalGroupFlags, false);
}

// ---- Calendar ----

std::unique_ptr<STAGE_CALENDAR> WC_CONCACAF_CUP::get_calendar(int32_t stage) {
  if (stage == -1 || stage == WC_CONCACAF_PLAYOFF) {
    // The first round shrinks by two teams for each exempt one, and the second round takes the
    // byes that result. With exempt6 = 2, 20 teams play 10 ties, then the 10 winners and the 2
    // teams from place 20 onwards make the 12 of the second round. The total of 22 must match the
    // list made by build_first_round.
    const int16_t first_teams = static_cast<int16_t>(24 - 2 * exempt6);
    const int16_t first_ties = static_cast<int16_t>(12 - exempt6);
    // draw, first leg, slot, venue, code, teams, ties, new teams from a place, two legs 14
    // days apart, no replays, the legs' rules, fixture priority, a random draw, no money.
    const NAT_CUP_ROW own[3] = {
        {10, FEB, ENG_FRI, 4, MAR, ENG_SAT, AFT, 0, 10, first_teams, first_ties, first_teams, 0, 2, 14, 0, 0,
         kSecondLegRules, kFixturePriority, 0, 0, 0},
        {19, MAR, ENG_SUN, 2, APR, ENG_SAT, AFT, 0, 20, 12, 6, static_cast<int16_t>(exempt6), first_teams, 2, 14, 0, 0,
         kSecondLegRules, kFixturePriority, 0, 0, 0},
        {17, APR, ENG_SUN, 7, MAY, ENG_SUN, AFT, 0, 30, 6, 3, 0, 0, 2, 14, 0, 0, kSecondLegRules, kFixturePriority, 0, 0, 0},
    };
    const NAT_CUP_ROW playoff[1] = {
        {20, MAY, ENG_MON, 3, JUN, ENG_SAT, AFT, 0, WC_CONCACAF_PLAYOFF_ROUND, 6, 3, 6, 0, 2, 14, 0, 0, kSecondLegRules,
         kFixturePriority, 0, 0, 0},
    };
    auto table = std::make_unique<STAGE_CALENDAR>();
    table->league = false;
    // The play-off has stage code 0, so code that needs to recognise it tests the stage or the
    // round code instead.
    table->stage_code = stage == -1 ? WC_CONCACAF_CUP_CODE : int16_t{0};
    table->cup_rounds = stage == -1 ? nat_cup_rounds(own, 3, year, JAN) : nat_cup_rounds(playoff, 1, year, JAN);
    return table;
  }
  if (central_group(stage)) {
    // A group of two plays the first two dates only.
    const bool two = stage == WC_CONCACAF_GROUP_A ? exempt7 >= 2 : exempt7 >= 1;
    return nat_league_calendar(kCentralRows, two ? 2 : 6, year, nullptr, 0,
                               stage == WC_CONCACAF_GROUP_A ? WC_CONCACAF_GROUP_A_CODE : WC_CONCACAF_GROUP_B_CODE, JAN);
  }
  if (semi_final_group(stage))
    return nat_league_calendar(kSemiRows, 6, year, nullptr, 0, static_cast<int16_t>(1033 + stage), JAN);
  if (stage == WC_CONCACAF_FINAL_GROUP)
    return nat_league_calendar(kFinalRows, 10, year, nullptr, 0, WC_CONCACAF_FINAL_CODE, kAllInNextYear);
  return nullptr;
}

// ---- The daily step ----

void WC_CONCACAF_CUP::enter_all_teams() {
  if (!national_teams) return;
  // The running entries are ended first, then every team still connected with the zone is entered
  // again.
  national_teams->end_continental_competition(continent(), 0);
  auto enter = [this](const CLUB* team) {
    if (team) national_teams->enter_competition(team->nation, record());
  };
  // No single list holds all the teams. Those taken into groups have left the entrants, so the
  // cup's own list and each built stage are walked too. A first-round team stands in both of the
  // first two lists, so it is entered more than once.
  for (const CLUB* team : zone_entrants) enter(team);
  for (int t = 0; cup_teams && t < team_count; ++t) enter(team_club(t));
  for (int32_t s = 0; stages && s <= last_stage && s < stage_capacity; ++s) {
    if (const LEAGUE* group = as_league_comp(stages[s]))
      for (int i = 0; group->rows && i < group->team_count; ++i) enter(club_at(group->rows[i].club));
    else if (const CUP* tie = dynamic_cast<const CUP*>(stages[s]))
      for (int t = 0; tie->cup_teams && t < tie->team_count; ++t) enter(tie->team_club(t));
  }
}

bool WC_CONCACAF_CUP::daily_update(const DATE& date, int flag) {
  // The teams are entered before the base class does its work for the day, and only while the
  // schedule is active.
  if (flag && schedule_active() && has_edition() && date.same_day_as(DATE(1, FEB, year, -1))) enter_all_teams();
  return WC_ZONE_CUP::daily_update(date, flag);
}

// ---- Results ----

int WC_CONCACAF_CUP::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* result_kind,
                                          const FIXTURE* fixture, int) {
  if (!club) return 0;
  const COMP_RECORD* rec = record();
  auto final_position = [&](int16_t round_code, int16_t points) {
    if (staff_records) staff_records->add_final_position(club, rec, year, round_code, points);
  };
  auto round_reached = [&] {
    if (staff_records && fixture) staff_records->add_round_reached(club, rec, year, fixture->round_code);
  };
  // Which outcomes end a team's run depends on the stage. A team that is finished is released or
  // marked out, while one with a further stage to play only has its progress recorded.
  const bool knocked_out = outcome == CUP_TEAM_OUT || outcome == -1;
  if (stage == -1) {
    if (outcome == CUP_TEAM_IN) {
      // Through to the next of the cup's own rounds.
      int16_t next = 0;
      // The round recorded is the one the team has reached, not the one it has just won: a winner
      // in round 10 is entered with 20. Without a fixture or a later round the code stays 0.
      for (int r = 0; fixture && rounds && r + 1 < round_count; ++r)
        if (rounds[r].round_index == fixture->round_index) next = rounds[r + 1].round_code;
      final_position(next, 20);
      return 0;
    }
    if (outcome == CUP_TEAM_WINNER) {
      final_position(130, 30);
      return 0;
    }
    if (knocked_out) {
      round_reached();
      wc_zone_release(club);
      return 0;
    }
    // A third-round loser goes on to the play-off.
    final_position(WC_CONCACAF_PLAYOFF_ROUND, 30);
    return -1;
  }
  if (central_group(stage)) {
    // The first and second of a group both play on, so only a team out of contention is released.
    if (outcome == ROW_QUALIFIED_FROM_GROUP)
      final_position(130, 30);
    else if (outcome == ROW_PROMOTION_PLAYOFF)
      final_position(WC_CONCACAF_PLAYOFF_ROUND, 30);
    else if (outcome == ROW_OUT_OF_CONTENTION)
      wc_zone_release(club);
    return -1;
  }
  if (stage == WC_CONCACAF_PLAYOFF) {
    if (outcome == CUP_TEAM_WINNER) {
      final_position(130, 30);
    } else {
      round_reached();
      wc_zone_release(club);
    }
    return 0;
  }
  if (semi_final_group(stage)) {
    if (outcome == ROW_QUALIFIED_FROM_GROUP)
      final_position(WC_CONCACAF_FINAL_CODE, 75);
    else if (outcome == ROW_OUT_OF_CONTENTION)
      wc_zone_team_out(*this, club);
    return 0;
  }
  if (stage == WC_CONCACAF_FINAL_GROUP) {
    if (outcome == ROW_QUALIFIED_FOR_FINALS) return wc_zone_hand_over(*this, club, 100, result_kind);
    if (outcome == ROW_OUT_OF_CONTENTION) wc_zone_team_out(*this, club);
  }
  return 0;
}

// Writes the news text for a team's fate and answers 1, or answers 0 with the text left empty when
// there is nothing to say. The Central American groups fall in the second case, as their codes
// match none of the tests below.
int WC_CONCACAF_CUP::club_fate_text(int32_t club_id, int fate, int stage, int code, const FIXTURE* fixture,
                                    int32_t value, int, int32_t second_value, int detailed, COMP_TEXT* text) {
  const CLUB* club = club_at(club_id);
  if (!text) {
    report_failure(kConcacafSource, __LINE__);
    return 0;
  }
  text->clear();
  text->set_text("");
  if (fixture) {
    // A fixture knows its own stage and code, so these replace the ones passed in.
    stage = fixture->stage;
    code = fixture->stage_code;
  }
  if (code == WC_CONCACAF_CUP_CODE || stage == WC_CONCACAF_PLAYOFF) {
    if (fixture) {
      cup_result_news_text(club_id, fixture, static_cast<uint8_t>(value), static_cast<uint8_t>(fate), second_value, text);
      return 1;
    }
    // Without a fixture only a winner gets a text; a beaten team gives 0.
    if (fate == CUP_TEAM_WINNER) {
      nat_fate_text(text, "{}<%s - Team Name(e.g.Canada)>{} qualify for Semi Finals", club, nullptr);
      return 1;
    }
    return 0;
  }
  const bool semi = semi_final_code(code);
  if (!semi && code != WC_CONCACAF_FINAL_CODE) return 0;
  if (static_cast<int8_t>(fate) == ROW_OUT_OF_CONTENTION) {
    group_qualification_text(club_id, static_cast<int16_t>(code), record(), static_cast<uint8_t>(fate), detailed, text);
    return 1;
  }
  // Through to the final group, or to the finals.
  if (fate != (semi ? ROW_QUALIFIED_FROM_GROUP : ROW_QUALIFIED_FOR_FINALS)) return 0;
  if (fixture) {
    nat_fate_text(text,
                  semi ? "{}<%s - Team Name(e.g.Canada)>{} have qualified from the semi final stage of the {}<%s - "
                         "Competition Name>{}."
                       : "{}<%s - Team Name(e.g.Canada)>{} have qualified from the final stage of the {}<%s - "
                         "Competition Name>{}.",
                  club, record());
  } else if (semi) {
    nat_fate_text(text, "{}<%s - Team Name(e.g.Canada)>{} qualify for final", club, nullptr);
  } else {
    nat_fate_text(text, "{}<%s - Team Name(e.g.Canada)>{} qualify for {}<%s - World Cup>{}", club,
                  comp_at(idx::FIFA_WORLD_CUP));
  }
  return 1;
}

// The tests run from special to general: within a group stage the qualified outcome has to come
// before the plain stage name, which would otherwise hide it. A combination that matches nothing
// gives an empty text.
void WC_CONCACAF_CUP::place_text(char* text, int capacity, int16_t code, int16_t round_code, int8_t outcome,
                                 const COMP_RECORD* comp) {
  if (!text || capacity < PLACE_TEXT_MIN) {
    report_failure(kConcacafSource, __LINE__);
    return;
  }
  const int cls = comp ? comp->name_class : 0;
  char buf[100] = "";
  if (round_code == 10)
    format_text(buf, sizeof buf, "First Round");
  else if (round_code == 20)
    format_text(buf, sizeof buf, "Second Round");
  else if (round_code == 30)
    format_text(buf, sizeof buf, "Third Round");
  else if (code == WC_CONCACAF_GROUP_A_CODE || code == WC_CONCACAF_GROUP_B_CODE)
    format_text(buf, sizeof buf, "Central American Group Stage");
  else if (round_code == WC_CONCACAF_PLAYOFF_ROUND)
    format_text(buf, sizeof buf, "Interzone Playoff");
  else if (semi_final_code(code) && outcome == ROW_QUALIFIED_FROM_GROUP)
    format_text(buf, sizeof buf, "Qualified {}<%s - Ignore>For Final", cls, "");
  else if (semi_final_code(code))
    format_text(buf, sizeof buf, "Semi Final Group Stage");
  else if (code == WC_CONCACAF_FINAL_CODE && outcome == ROW_QUALIFIED_FOR_FINALS)
    format_text(buf, sizeof buf, "Qualified {}<%s - Ignore>For World Cup", cls, "");
  else if (code == WC_CONCACAF_FINAL_CODE)
    format_text(buf, sizeof buf, "Final Group Stage");
  copy_field(text, capacity, buf);
}

// Turns places within a stage into places in the whole zone before the base class stores them. The
// second value is the best the team can still reach, and 13 stands for a place below both later
// group stages.
void WC_CONCACAF_CUP::set_team_outcome(const CLUB* club, int stage, uint8_t a, uint8_t b, uint8_t c) {
  if (stage == -1 || stage == WC_CONCACAF_PLAYOFF) {
    // A knock-out: through at best, else no place in reach.
    b = b == 1 ? 1 : 13;
    a = c = 13;
  } else if (central_group(stage)) {
    // Both the group's first and its second go on.
    b = b >= 1 && b <= 2 ? 1 : 13;
    a = c = 13;
  } else if (semi_final_group(stage)) {
    a = map_semi_place(a, false);
    b = map_semi_place(b, true);
    c = map_semi_place(c, false);
  } else if (stage == WC_CONCACAF_FINAL_GROUP) {
    // Every qualifying place counts as 1, as in wc_concacaf_expected_place. With one exempt team
    // the line is 2, so places 1 and 2 become 1 while 3 stays 3; with three exempt the line is 0
    // and nothing changes.
    const int line = 3 - static_cast<int>(exempt);
    auto qualified = [line](uint8_t v) -> uint8_t { return v >= 1 && v <= line ? 1 : v; };
    a = qualified(a);
    b = qualified(b);
    c = qualified(c);
  }
  COMP::set_team_outcome(club, stage, a, b, c);
}

// ---- Own fields ----

int WC_CONCACAF_CUP::load_own_fields(std::FILE* f) {
  // Everything is read into locals and copied to the members only once all checks have passed, so
  // a refused file leaves the zone's fields untouched. The order of reading must match
  // save_own_fields.
  int8_t e = 0, e6 = 0, e7 = 0;
  std::vector<CLUB*> list;
  if (!wc_read_bounded<int8_t>(f, e, 0, static_cast<int8_t>(WC_ZONE_MAX_EXEMPT), kConcacafSource,
                               "an exempt count out of range") ||
      !wc_read_bounded<int8_t>(f, e6, 0, e, kConcacafSource, "a code-6 exempt count out of range") ||
      !wc_read_bounded<int8_t>(f, e7, 0, e, kConcacafSource, "a code-7 exempt count out of range"))
    return refuse_own_fields(__LINE__);
  if (e6 + e7 != e) {
    report_failure(kConcacafSource, __LINE__, "the exempt counts do not add up", FailureKind::load_game);
    return refuse_own_fields(__LINE__);
  }
  if (!wc_read_entrants(f, list, WC_CONCACAF_ENTRANTS, WC_CONCACAF_ENTRANTS, kConcacafSource))
    return refuse_own_fields(__LINE__);
  exempt = static_cast<uint8_t>(e);
  exempt6 = static_cast<uint8_t>(e6);
  exempt7 = static_cast<uint8_t>(e7);
  zone_entrants = std::move(list);
  return 1;
}

// Writes the three counts and then the entrants, in the order load_own_fields expects.
void WC_CONCACAF_CUP::save_own_fields(std::FILE* f) {
  wc_write(f, static_cast<int8_t>(exempt));
  wc_write(f, static_cast<int8_t>(exempt6));
  wc_write(f, static_cast<int8_t>(exempt7));
  std::vector<CLUB*> list = zone_entrants;
  // The loader accepts exactly WC_CONCACAF_ENTRANTS entries, so a list cleared by a failed
  // collection is filled up with empty ones. The padding is done on a copy, leaving the member as
  // it is.
  list.resize(WC_CONCACAF_ENTRANTS, nullptr);
  wc_write_entrants(f, list);
}

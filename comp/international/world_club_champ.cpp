/*
 * Picks the clubs of a two-group world championship, splits them into groups and builds the two
 * ties that follow. choose_entrants takes the cup holder, then a club for each continent, then one
 * for the host nation, looking first at competition histories and then at reputation. Each pick is
 * checked against the shared entrants list, so the order of picking decides who gets in by which
 * place. form_groups and build_knockout_stage then work from that list and from the group tables;
 * the rest is left to CLUB_GROUP_CUP, driven by kTable.
 */
#include "comp/international/world_club_champ.h"

#include <algorithm>

#include "club/finance.h"
#include "comp/comp.h"
#include "comp/comp_util.h"
#include "comp/cup.h"
#include "comp/host_country.h"
#include "comp/key_nation.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/staff_records.h"
#include "platform/failure.h"
#include "state/game_globals.h"

namespace wcc {
using namespace eng_cal;
constexpr int kTeams = 8;
constexpr int32_t N = NC_NATIONAL, G1 = nc_ground(1);
constexpr int32_t kEliminatedPrize = 2500000;
// The floors tried are 5000, 3500, 2000, 500 and -1000, where the search ends.
constexpr int16_t kReputationFloor = 5000, kReputationStep = 1500, kLowestFloor = -1000;
constexpr std::size_t kFewest = 5;
constexpr int16_t kPlayOffCode = 310;
constexpr int kFirstGameYear = 2001;
const NAT_ROUND_ROW kRounds[3] = {{5, JAN, NC_WED, EVE, -1}, {8, JAN, NC_SAT, AFT, -1}, {10, JAN, NC_MON, EVE, -1}};
constexpr int16_t kRules = 0x80 | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
// The play-off and the final share their days and rules; they differ in time of day, ground, stage
// code and the last two amounts.
const NAT_CUP_ROW kPlayOff{12, JAN, NC_WED, 13, JAN, NC_THU, AFT, G1, kPlayOffCode, 2, 1, 2, 0, 1, 0, 0, kRules, 0, 23,
                           0, 4000000, 3000000};
const NAT_CUP_ROW kFinal{12, JAN, NC_WED, 13, JAN, NC_THU, EVE, N, ROUND_FINAL, 2, 1, 2, 0, 1, 0, 0, kRules, 0, 23,
                         0, 6000000, 5000000};
const uint8_t kExpected[kTeams] = {1, 2, 3, 4, 5, 5, 5, 5};

// The final's winner and loser, then the play-off's winner.
void record_finalists(COMP* comp) {
  // Finds the club holding a status in a knockout stage. A missing stage, or one that is no CUP,
  // makes the cast null and the answer null.
  const auto placed = [comp](int32_t stage, uint8_t status) -> CLUB* {
    CUP* cup = comp ? dynamic_cast<CUP*>(comp->get_stage(stage)) : nullptr;
    for (int i = 0; cup && cup->cup_teams && i < cup->team_count; ++i)
      if (cup->cup_teams[i].status == status) return club_at(cup->cup_teams[i].club);
    return nullptr;
  };
  CLUB* winner = placed(WORLD_CLUB_CHAMP::kFinalStage, CUP_TEAM_WINNER);
  // Without a winner no history entry is made at all, while a missing runner-up or third place is
  // passed on as null.
  if (!winner) return;
  add_comp_history_entry(comp, winner, placed(WORLD_CLUB_CHAMP::kFinalStage, CUP_TEAM_RUNNER_UP),
                         placed(WORLD_CLUB_CHAMP::kPlayOffStage, CUP_TEAM_WINNER), nullptr);
}

const CLUB_GROUP_TABLE kTable{
    "world_club_champ", 2, 3, 1, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_HEAD_TO_HEAD, 0}, 1, 23,
    255, 7, 3, 20, JUL, NC_SAT, 0, 0, 2, true, ROUND_FIRST_NAMED_STAGE, JUL, kRounds, 3, &CGC_HOST_GROUP_SLOTS[0][0][0],
    nullptr, 0, JUL, true, nullptr, 0, kExpected, {{1, 3, 5, 7}, {1, 3, 5, 7}, {2, 3, 5, 7}}, ROUND_FINAL, 25, 1,
    "{}<%s - Team Name(e.g.South Africa)>{} qualify for final", record_finalists};

// The continents in entry order with their champions competitions (Africa none).
struct CONTINENT_ENTRY {
  const int32_t* continent;
  const int32_t* champions;
};
// The entries hold addresses of the index globals, so each index is read when the selection runs
// and not when this table is initialised.
const CONTINENT_ENTRY kContinents[6] = {
    {&idx::AFRICA, nullptr},
    {&idx::ASIA, &idx::ASIAN_SUPER_CUP},
    {&idx::EUROPE, &idx::EUROPEAN_CHAMPIONS_CUP},
    {&idx::NORTH_AMERICA, &idx::CONCACAF_CHAMPIONS_CUP},
    {&idx::OCEANIA, &idx::OCEANIA_CLUB_CHAMPIONSHIP},
    {&idx::SOUTH_AMERICA, &idx::SOUTH_AMERICAN_COPA_LIBERTADORES},
};

bool of_continent(const CLUB& club, int32_t continent) { return cgc_club_continent(&club) == continent; }
bool of_nation(const CLUB& club, int32_t nation) { return club.nation == nation; }

double continent_strength(const CLUB* club) {
  const CONTINENT* c = continent_at(cgc_club_continent(club));
  return c ? c->ranking_weight : 0.0;
}
}  // namespace wcc

const CLUB_GROUP_TABLE& WORLD_CLUB_CHAMP::table() { return wcc::kTable; }

WORLD_CLUB_CHAMP::WORLD_CLUB_CHAMP(int16_t year, COMP_RECORD* record) : CLUB_GROUP_CUP(year, record, wcc::kTable) {}

void WORLD_CLUB_CHAMP::next_edition() {
  CLUB_GROUP_CUP::next_edition();
  if (host_country) host_country->choose_world_club_hosts();
}

// Editions up to 2001 count as first ones, which lets continent_club and host_club use a history
// even where the competitions are not active.
bool WORLD_CLUB_CHAMP::first_edition() const { return year <= wcc::kFirstGameYear; }

int32_t WORLD_CLUB_CHAMP::host_nation() const {
  int32_t host = -1, cohost = -1;
  if (host_country) host_country->get_host(record_id, year, &host, &cohost, 0);
  // An index that names no nation is turned into -1, so callers need only test the sign.
  return nation_at(host) ? host : -1;
}

std::vector<CLUB*> WORLD_CLUB_CHAMP::pool(MEMBER member, int32_t key, std::size_t most, int32_t floor) {
  std::vector<CLUB*> out;
  // The walk stops at the limit in table order, so a limit cuts off later clubs whatever their
  // reputation. With a limit of 1 this is a plain test of existence, as world_has_entrants uses
  // it.
  for (int32_t i = 0; i < db_club_count && out.size() < most; ++i)
    if (cgc_can_enter(db_clubs[i]) && member(db_clubs[i], key) && db_clubs[i].reputation >= floor)
      out.push_back(&db_clubs[i]);
  return out;
}

CLUB* WORLD_CLUB_CHAMP::by_reputation(MEMBER member, int32_t key, std::size_t most) {
  std::vector<CLUB*> clubs;
  // With four clubs at 5000 or more and nine at 3500 or more, the first pass is too small and the
  // second stops the loop. Clubs already entered still count towards the size. The clamp to the
  // lowest floor makes the equality test certain to end the loop.
  for (int32_t floor = wcc::kReputationFloor;; floor = std::max<int32_t>(floor - wcc::kReputationStep, wcc::kLowestFloor)) {
    clubs = pool(member, key, most, floor);
    if (clubs.size() > wcc::kFewest || floor == wcc::kLowestFloor) break;
  }
  return strongest_free(clubs);
}

bool WORLD_CLUB_CHAMP::host_in_play(int32_t nation) {
  const NATION* n = nation_at(nation);
  const int8_t k = n ? get_key_nation_index(n) : -1;
  // The range test comes before key_nations is indexed, and the nation must be the very one its
  // group is stored under.
  return k >= 0 && k < KEY_NATION_GROUPS && key_nations[k].nation == nation && is_group_active(k);
}

bool WORLD_CLUB_CHAMP::world_has_entrants() {
  // Africa has no club competition in the game: its place is by reputation alone, and a
  // random club's in a world without African clubs (the whole world holds none).
  for (const wcc::CONTINENT_ENTRY& c : wcc::kContinents)
    if (c.champions && !is_continent_active(continent_at(*c.continent)) &&
        pool(wcc::of_continent, *c.continent, 1, wcc::kLowestFloor).empty())
      return false;
  const int32_t host = host_nation();
  // An edition without a host does not fail here: choose_entrants draws a nation at random in that
  // case.
  return host < 0 || host_in_play(host) || !pool(wcc::of_nation, host, 1, wcc::kLowestFloor).empty();
}

CLUB* WORLD_CLUB_CHAMP::continent_club(int32_t continent, const int32_t* champions_comp) {
  const bool runs = is_continent_active(continent_at(continent)) || first_edition();
  if (champions_comp && runs) {
    const COMP_RECORD* champions = comp_at(*champions_comp);
    // Place 0 is tried, then place 1. If the world cup holder is also this continent's champion,
    // it is already entered and the runner-up is taken; if both are entered, the choice falls to
    // reputation.
    for (int place = 0; champions && place < 2; ++place) {
      CLUB* club = cgc_history_club(champions, place);
      // A history that names a club of another continent names none of this one.
      if (!club || cgc_club_continent(club) != continent) break;
      if (!entered(club)) return club;
    }
  }
  if (CLUB* club = by_reputation(wcc::of_continent, continent, 2000)) return club;
  // A continent not in play without clubs is Africa (see world_has_entrants): no fault.
  if (is_continent_active(continent_at(continent))) report_failure(table().source, __LINE__, "no club for a continent");
  return random_free_club();
}

CLUB* WORLD_CLUB_CHAMP::host_club(int32_t nation) {
  const NATION* n = nation_at(nation);
  const int8_t k = n ? get_key_nation_index(n) : -1;
  const bool own_group = k >= 0 && k < KEY_NATION_GROUPS && key_nations[k].nation == nation;
  // The index and pointer tests must stay ahead of the use of comps[0] below.
  if (own_group && (is_group_active(k) || first_edition()) && key_nations[k].comps && key_nations[k].comp_count > 0 &&
      key_nations[k].comps[0]) {
    const COMP_RECORD* top = key_nations[k].comps[0]->record();
    // Three places are tried, and an empty one is passed over, whereas continent_club stops at the
    // first empty place.
    for (int place = 0; top && place < 3; ++place) {
      CLUB* club = cgc_history_club(top, place);
      if (club && !entered(club)) return club;
    }
  }
  if (CLUB* club = by_reputation(wcc::of_nation, nation, 1000)) return club;
  if (host_in_play(nation)) report_failure(table().source, __LINE__, "no club for the host nation");
  return random_free_club();
}

// Appends to entrants, so the list has to be empty on entry. One holder, six continents and one
// host make the eight of kTeams; a pick that is null or already entered is left out and shortens
// the list.
void WORLD_CLUB_CHAMP::choose_entrants() {
  int32_t host = host_nation();
  if (host < 0) {
    report_failure(table().source, __LINE__, "the world club championship has no host");
    host = db_nation_count > 0 ? get_random(db_nation_count) : -1;
  }
  CLUB* holder = cgc_history_club(comp_at(idx::WORLD_CLUB_CUP), 0);
  if (!holder) {
    report_failure(table().source, __LINE__, "the world club cup has no holder");
    holder = random_free_club();
  }
  // The holder goes in first so that the entered tests of the later picks can see it.
  if (holder) entrants.push_back(holder);
  for (const wcc::CONTINENT_ENTRY& c : wcc::kContinents)
    if (CLUB* club = continent_club(*c.continent, c.champions); club && !entered(club)) entrants.push_back(club);
  if (CLUB* club = host_club(host); club && !entered(club)) entrants.push_back(club);
}

std::vector<std::vector<CLUB*>> WORLD_CLUB_CHAMP::form_groups() {
  // A copy is sorted, which leaves entrants in the order of selection.
  std::vector<CLUB*> order = entrants;
  std::stable_sort(order.begin(), order.end(), [](const CLUB* a, const CLUB* b) {
    const double sa = wcc::continent_strength(a), sb = wcc::continent_strength(b);
    if (sa != sb) return sa > sb;
    const NATION* na = nation_of(a);
    const NATION* nb = nation_of(b);
    const double ra = na ? na->ranking_value : 0.0, rb = nb ? nb->ranking_value : 0.0;
    if (ra != rb) return ra > rb;
    // Comparing nation indexes keeps clubs of one nation together when two nations rank equal;
    // only within a nation does reputation decide.
    if (a->nation != b->nation) return a->nation < b->nation;
    return a->reputation > b->reputation;
  });
  // Group A takes the sorted places 1, 3, 5 and 7.
  return nc_stride_groups(order, 2);
}

// Places count from zero, so 1 is a group's runner-up and 0 its winner. The group tables must be
// settled before this runs, since both the pairings and the prize money are read from them.
// Without a finance object the ties are still built and no prize is paid.
void WORLD_CLUB_CHAMP::build_knockout_stage() {
  LEAGUE* a = group_table(0);
  LEAGUE* b = group_table(1);
  build_knockout(kPlayOffStage, {nc_table_place(a, 1), nc_table_place(b, 1)}, 1, 20, table().source);
  build_knockout(kFinalStage, {nc_table_place(a, 0), nc_table_place(b, 0)}, 1, 20, table().source);
  // The clubs out in the groups are paid alike, third or fourth.
  for (LEAGUE* group : {a, b})
    for (int place = 2; place < CGC_GROUP_SIZE; ++place)
      if (CLUB* club = nc_table_place(group, place); club && finance)
        if (CLUB_FINANCE* money = finance->get_club_finance(club)) money->add_prize_money(wcc::kEliminatedPrize);
}

std::unique_ptr<STAGE_CALENDAR> WORLD_CLUB_CHAMP::get_calendar(int32_t stage) {
  if (stage != kPlayOffStage && stage != kFinalStage) return CLUB_GROUP_CUP::get_calendar(stage);
  auto out = std::make_unique<STAGE_CALENDAR>();
  out->stage_code = 0;
  // One row is passed, so each of these stages has a single round.
  out->cup_rounds = nat_cup_rounds(stage == kFinalStage ? &wcc::kFinal : &wcc::kPlayOff, 1, year, eng_cal::JUL);
  return out;
}

int WORLD_CLUB_CHAMP::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* result_kind,
                                           const FIXTURE* fixture, int flag) {
  if (stage != kPlayOffStage) return CLUB_GROUP_CUP::record_staff_honours(club, outcome, stage, result_kind, fixture, flag);
  // The play-off's winner finishes third; its loser has nothing to record.
  CUP* playoff = dynamic_cast<CUP*>(get_stage(kPlayOffStage));
  // On this stage result_kind is left untouched, whatever the outcome.
  if (club && fixture && outcome == CUP_TEAM_WINNER && staff_records)
    staff_records->add_third_place(club, fixture, playoff ? playoff->deciding_match() : nullptr);
  return 0;
}

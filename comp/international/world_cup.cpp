/*
 * Carries one edition of the finals from a list of entrants to a finished knock-out. The list is
 * built with holder, hosts and pre-filled places, add_qualifier replaces the pre-filled places one
 * by one, and daily_update first turns the list into pots and later draws the groups from them.
 * advance_stage then steps through the group stages and builds the knock-out from their tables.
 * The entrant list and the pot table share their positions once make_pots has run, and
 * entrant_count separates real entrants from placeholders behind them. The year has to be set
 * before anything that derives a date, a host or a calendar from it, and next_edition starts the
 * cycle again after moving the zones on.
 */
#include "comp/international/world_cup.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/cup_stage.h"
#include "comp/cup_texts.h"
#include "comp/fifa_rankings.h"
#include "comp/fixture.h"
#include "comp/international/nations_cup.h"
#include "comp/international/wc_groups.h"
#include "comp/international/wc_zone.h"
#include "comp/international/wc_zone_fields.h"
#include "comp/international/wc_zone_cup.h"
#include "comp/international/wc_zone_league.h"
#include "comp/league_stage.h"
#include "comp/national_shared.h"
#include "comp/stadium.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/ruling_body.h"
#include "people/national_teams.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kWorldCupSource = "world_cup";
// Four teams meeting once each make six matches, played as three rounds of two; kWcGroupSlots has
// the same shape.
constexpr int kWcGroupRounds = 3;
constexpr int kWcKnockoutRounds = 5;
constexpr int8_t kWcPriority = 10;  // as every World Cup competition's
constexpr int16_t kWcFlags = LEAGUE_QUALIFY_GROUP | LEAGUE_MARK_OUT;  // 40: no champions, the first two go on
constexpr int8_t kWcTieBreaks[4] = {TIE_BREAK_HEAD_TO_HEAD, TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, 0};
// The first number has to agree with wc_knockout_order, which reads places 0 and 1 of every group
// table.
constexpr int8_t kWcPlaces[4] = {2, 0, 0, 0};
constexpr int8_t kWcKnockoutWeight = 20;

// Venues: none at round level, the host's national stadium, the host's grounds V1 .. V9.
constexpr int32_t kRound = NC_ROUND_VENUE;
constexpr int32_t kNat = NC_NATIONAL;
constexpr int32_t V(int k) { return nc_ground(k); }

constexpr int8_t MON = NC_MON, TUE = NC_TUE, WED = NC_WED, THU = NC_THU, FRI = NC_FRI, SAT = NC_SAT, SUN = NC_SUN;
using WC_MATCH_SLOT = NC_MATCH_SLOT;
// Each group's three rounds of two matches, groups A to H.
const WC_MATCH_SLOT kWcGroupSlots[WC_GROUPS][kWcGroupRounds][2] = {
    {{{WED, 1, kNat}, {WED, 2, V(9)}}, {{TUE, 1, V(7)}, {TUE, 2, V(5)}}, {{TUE, 2, V(1)}, {TUE, 2, V(8)}}},
    {{{THU, 1, V(7)}, {THU, 2, V(6)}}, {{WED, 1, V(8)}, {WED, 2, V(9)}}, {{TUE, 1, kNat}, {TUE, 1, V(5)}}},
    {{{FRI, 1, V(4)}, {FRI, 2, V(1)}}, {{THU, 2, V(6)}, {THU, 1, kNat}}, {{WED, 1, V(3)}, {WED, 1, V(7)}}},
    {{{FRI, 1, V(9)}, {SAT, 1, V(5)}}, {{SAT, 1, V(8)}, {SAT, 2, V(2)}}, {{WED, 2, V(4)}, {WED, 2, V(6)}}},
    {{{SAT, 1, V(3)}, {SAT, 2, kNat}}, {{SAT, 1, V(7)}, {SAT, 2, V(1)}}, {{THU, 1, V(8)}, {THU, 1, V(2)}}},
    {{{SUN, 1, V(8)}, {MON, 2, V(2)}}, {{SUN, 1, V(4)}, {SUN, 2, V(3)}}, {{THU, 2, V(9)}, {THU, 2, V(5)}}},
    {{{MON, 1, V(1)}, {MON, 2, V(3)}}, {{MON, 1, V(9)}, {MON, 2, V(6)}}, {{FRI, 2, kNat}, {FRI, 2, V(4)}}},
    {{{SUN, 1, V(6)}, {SUN, 2, V(4)}}, {{SAT, 1, V(5)}, {SUN, 1, V(2)}}, {{FRI, 1, V(7)}, {FRI, 1, V(3)}}},
};
// The group rounds: 12 June (Friday), 19 June (Friday), 24 June (Wednesday), afternoons.
const NAT_ROUND_ROW kWcGroupRoundRows[kWcGroupRounds] = {
    {12, JUN, FRI, 1, -1}, {19, JUN, FRI, 1, -1}, {24, JUN, WED, 1, -1}};

// The knock-out: second round, quarter- and semi-finals on the fixed tree with extra time
// and penalties, the final at the national stadium and the third-place match.
constexpr int16_t kWcTieRules = CUP_RULE_SPREAD | CUP_RULE_FIXED | 0x80 | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
// The final and the third-place match are one tie each, so the spread and fixed-tree flags of the
// earlier rounds do not appear in their rules.
constexpr int16_t kWcFinalRules = 0x80 | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
constexpr int16_t kWcThirdRules = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
// A row's index is the round number that get_calendar uses when it attaches tie slots, so rows
// cannot be reordered alone. The teams halve from 16 to 8 to 4 to 2, and the last two rows both
// take two teams for one tie.
const NAT_CUP_ROW kWcKnockoutRows[kWcKnockoutRounds] = {
    {26, JUN, FRI, 30, JUN, TUE, 1, kRound, 20, 16, 8, 16, 0, 1, 0, 0, kWcTieRules, 0, kWcPriority, 0, 0, 0},
    {1, JUL, WED, 4, JUL, SAT, 1, kRound, ROUND_QUARTER_FINAL, 8, 4, 0, 0, 1, 0, 0, kWcTieRules, 0, kWcPriority, 0, 0, 0},
    {5, JUL, SUN, 8, JUL, WED, 2, kRound, ROUND_SEMI_FINAL, 4, 2, 0, 0, 1, 0, 0, kWcTieRules, 0, kWcPriority, 0, 0, 0},
    {9, JUL, THU, 12, JUL, SUN, 1, kNat, ROUND_FINAL, 2, 1, 0, 0, 1, 0, 0, kWcFinalRules, 0, kWcPriority, 0, 0, 0},
    {9, JUL, THU, 11, JUL, SAT, 1, V(2), ROUND_THIRD_PLACE, 2, 1, 0, 0, 1, 0, 0, kWcThirdRules, 0, kWcPriority, 0, 0, 0},
};
// One slot for each tie of the round: sixteen teams make eight. get_calendar passes the length as
// a literal, so a change here has to be made there too.
const WC_MATCH_SLOT kWcSecondRoundTies[8] = {{SAT, 1, V(1)}, {SAT, 2, V(2)}, {SUN, 2, V(4)}, {SUN, 1, kNat},
                                            {MON, 2, V(9)}, {MON, 1, V(6)}, {TUE, 2, V(7)}, {TUE, 1, V(8)}};
const WC_MATCH_SLOT kWcQuarterTies[4] = {{FRI, 2, kNat}, {FRI, 1, V(5)}, {SAT, 2, V(1)}, {SAT, 1, V(3)}};
const WC_MATCH_SLOT kWcSemiTies[2] = {{TUE, 2, V(1)}, {WED, 2, kNat}};

// The teams pre-filled after the holder and the hosts, in order.
const int32_t* const kWcDefaultTeams[] = {
    &idx::ITALY,    &idx::SPAIN,       &idx::ARGENTINA,     &idx::ROMANIA,  &idx::HOLLAND,  &idx::NIGERIA,
    &idx::SOUTH_AFRICA, &idx::CAMEROON, &idx::TUNISIA,      &idx::MOROCCO,  &idx::MEXICO,   &idx::JAMAICA,
    &idx::UNITED_STATES, &idx::ENGLAND, &idx::SCOTLAND,     &idx::DENMARK,  &idx::BULGARIA, &idx::YUGOSLAVIA,
    &idx::NORWAY,   &idx::BELGIUM,     &idx::CROATIA,       &idx::AUSTRIA,  &idx::COLOMBIA, &idx::PARAGUAY,
    &idx::CHILE,    &idx::SOUTH_KOREA, &idx::JAPAN,         &idx::SAUDI_ARABIA, &idx::IRAN,
};

// The zones the finals move on at their edition's end, in order; a zone this world does
// not run is passed by.
const int32_t* const kWcZones[] = {
    &idx::WORLD_CUP_CONCACAF_QUALIFYING_SECTION,       &idx::WORLD_CUP_OCEANIA_QUALIFYING_SECTION,
    &idx::WORLD_CUP_ASIAN_QUALIFYING_SECTION,          &idx::WORLD_CUP_SOUTH_AMERICAN_QUALIFYING_SECTION,
    &idx::WORLD_CUP_AFRICAN_QUALIFYING_SECTION,        &idx::WORLD_CUP_EUROPEAN_QUALIFYING_SECTION,
};

CLUB* team_of_nation(int32_t nation) { return wc_team_of_nation(nation); }

// Equal reputations compare as false both ways, which lets the stable sorts below keep such teams
// in their earlier order.
bool by_reputation(const CLUB* a, const CLUB* b) { return compare_reputation_desc(a, b) < 0; }

// The pot of a team placed after the seeds, by its nation's continent; false when the
// continent is none of the six.
bool pot_of_continent(int32_t continent, uint8_t& pot) {
  if (is_key_record(idx::EUROPE, continent)) {
    pot = 1;
  } else if (is_key_record(idx::OCEANIA, continent) || is_key_record(idx::ASIA, continent) ||
             is_key_record(idx::SOUTH_AMERICA, continent)) {
    pot = 2;
  } else if (is_key_record(idx::AFRICA, continent) || is_key_record(idx::NORTH_AMERICA, continent)) {
    pot = 3;
  } else {
    // pot is left as the caller set it, so make_pots keeps its preset WC_POT_LAST and does not
    // change the entry's status.
    return false;
  }
  return true;
}

}  // namespace

// ---- Free rules ----

bool wc_every_zone_plays() {
  for (const int32_t* key : wc_zone_records) {
    // A dynamic_cast of a null pointer gives null, so a key without a competition fails both tests
    // below and counts as a zone that does not play. One such zone is enough for a false result.
    const COMP* zone = comp_object(*key);
    const auto* league = dynamic_cast<const WC_ZONE_LEAGUE*>(zone);
    const auto* cup = dynamic_cast<const WC_ZONE_CUP*>(zone);
    // A zone that plays keeps its entrants, or (a league whose groups are drawn) its tables.
    const bool plays = (league && (!league->zone_entrants.empty() || league->rows)) || (cup && !cup->zone_entrants.empty());
    if (!plays) return false;
  }
  return true;
}

namespace {
// Gathers from the zone's own entrants first, then its table or ties, then its stages by
// recursion. The type tests are independent, so one competition can contribute from several lists;
// take drops repeats and anything that is not a national team.
void collect_zone_teams(COMP& comp, std::vector<CLUB*>& out, int depth) {
  auto take = [&out](CLUB* team) {
    if (is_national_team(team) && std::find(out.begin(), out.end(), team) == out.end()) out.push_back(team);
  };
  if (const auto* zone = dynamic_cast<const WC_ZONE_LEAGUE*>(&comp))
    for (CLUB* team : zone->zone_entrants) take(team);
  if (const auto* zone = dynamic_cast<const WC_ZONE_CUP*>(&comp))
    for (CLUB* team : zone->zone_entrants) take(team);
  if (const auto* league = dynamic_cast<const LEAGUE*>(&comp))
    for (int r = 0; league->rows && r < league->team_count; ++r) take(club_at(league->rows[r].club));
  if (const auto* cup = dynamic_cast<const CUP*>(&comp))
    for (int t = 0; cup->cup_teams && t < cup->team_count; ++t) take(club_at(cup->cup_teams[t].club));
  // The zone itself is depth 0 and recursion stops at depth 3, so at most four levels are visited.
  // Stages beyond last_stage are ignored, and a last_stage of -1 visits none.
  for (int32_t s = 0; depth < 3 && comp.stages && s <= comp.last_stage && s < comp.stage_capacity; ++s)
    if (comp.stages[s]) collect_zone_teams(*comp.stages[s], out, depth + 1);
}

// A team's standing for an open place: its world ranking points, 0 when unranked.
float ranking_points(const CLUB* team) {
  // Each missing link, be it the national teams, the ranking, the team or its row, ends in 0
  // points, so such a team sorts behind those with points instead of failing.
  FIFA_RANKINGS* ranking = national_teams ? national_teams->ranking() : nullptr;
  const FIFA_RANKING_ROW* row = ranking && team ? ranking->row_of(nation_of(team)) : nullptr;
  return row ? row->points : 0.0f;
}
}  // namespace

std::vector<CLUB*> wc_zone_teams(COMP& zone) {
  std::vector<CLUB*> teams;
  collect_zone_teams(zone, teams, 0);
  return teams;
}

// The result lies one to four years after the game year: 1997 gives 1998 at once, while 1998
// starts at 1999 and climbs to 2002. The constructor relies on that gap to tell whether there is
// time for qualifying.
int16_t wc_finals_year(int game_year) {
  int y = game_year + 1;
  while (((y - 1994) % 4 + 4) % 4 != 0) ++y;
  return static_cast<int16_t>(y);
}

int16_t wc_finals_expectation(int q) {
  if (q == 1) return -1;                 // expects the team to win
  if (q == 2) return ROUND_FINAL;        // hopes it will win
  // The bands are tested in rising order, so each bound implies the ones before it. A q of 0,
  // which team_next_round passes without statistics or a team, also falls in this band.
  if (q < 5) return ROUND_SEMI_FINAL;
  if (q < 9) return ROUND_QUARTER_FINAL;
  if (q < 17) return 20;                 // the second round
  return -4;                             // hopes it will reach the second phase
}

// Rows are the expected band and columns the reached one, with 0 on the diagonal. Expected 5 and
// reached 17 gives row 1, column 3, so -2. The first row ends at place 2 but the first column at
// place 4, so a team expected third that comes third gets row 1, column 0, so 2.
int8_t wc_finals_grade(int q, int r) {
  static constexpr int8_t kGrades[4][4] = {{0, -1, -2, -3}, {2, 0, -1, -2}, {3, 2, 0, -1}, {3, 3, 2, 0}};
  auto band = [](int place) { return place < 5 ? 0 : place < 9 ? 1 : place < 17 ? 2 : 3; };
  const int row = q < 3 ? 0 : q < 9 ? 1 : q < 17 ? 2 : 3;
  return kGrades[row][band(r)];
}

// Each result is the first place of a band over all 32 teams: sixteen go on, the eight
// third-placed teams fill 17 to 24 and the eight fourth-placed 25 to 32. A team in the first two
// gets 9 in bytes 0 and 2 but 1 in byte 1. A place outside 1 to 4 passes through unchanged.
uint8_t wc_group_outcome_place(int byte, uint8_t place) {
  if (place == 1 || place == 2) return byte == 1 ? 1 : 9;
  if (place == 3) return 17;
  if (place == 4) return 25;
  return place;
}

// Neighbouring entries form a tie. Every group has its winner in one half of the list and its
// runner-up in the other, for example A at positions 0 and 9, so on a tree that joins neighbours
// the two cannot meet again before the last two teams are left.
const std::array<std::pair<int, int>, WC_KNOCKOUT_TEAMS>& wc_knockout_order() {
  enum { A, B, C, D, E, F, G, H };
  static const std::array<std::pair<int, int>, WC_KNOCKOUT_TEAMS> order = {{
      {A, 0}, {B, 1}, {D, 0}, {C, 1}, {E, 0}, {F, 1}, {H, 0}, {G, 1},
      {B, 0}, {A, 1}, {C, 0}, {D, 1}, {F, 0}, {E, 1}, {G, 0}, {H, 1},
  }};
  return order;
}

std::vector<WC_DRAWN> wc_draw_groups(std::array<WC_POT_ENTRY, WC_FINALS_TEAMS>& pots) {
  int counts[WC_GROUPS] = {};
  std::vector<WC_DRAWN> drawn;
  drawn.reserve(WC_FINALS_TEAMS);
  bool taken[WC_SEEDS] = {};
  for (int g = 0; g < WC_GROUPS; ++g) {
    // The holder (or best seed) heads group A, the host (or second seed) group C.
    int seed = g == 0 ? 0 : g == 2 ? 1 : -1;
    // The random pick covers seeds 2 to 7, never the two fixed ones. Six groups share these six
    // seeds, so a free one is always left and the loop ends.
    while (seed < 0) {
      const int s = static_cast<int>(get_random(6)) + 2;
      if (!taken[s]) seed = s;
    }
    taken[seed] = true;
    drawn.push_back({pots[static_cast<std::size_t>(seed)].club, g + 1});
    // The mark goes into the caller's table. start_group_phase passes the member pots, so it
    // changes what save_own_fields writes later.
    pots[static_cast<std::size_t>(seed)].pot = WC_POT_TAKEN;
    counts[g] = 1;
  }
  for (int p = WC_SEEDS; p < WC_FINALS_TEAMS; ++p) {
    // Positions 8 to 15 give a limit of 2, 16 to 23 give 3 and 24 to 31 give 4. Before position p
    // the groups hold p teams together, fewer than eight times the limit, so some group is still
    // open and the retry below ends. After each block of eight every group is exactly at the
    // limit.
    const int limit = p / WC_SEEDS + 1;
    int g = static_cast<int>(get_random(WC_GROUPS));
    while (counts[g] >= limit) g = static_cast<int>(get_random(WC_GROUPS));
    ++counts[g];
    drawn.push_back({pots[static_cast<std::size_t>(p)].club, g + 1});
  }
  // The seeds come first in the result, in group order, so whoever collects a group from it in
  // order finds the seed at its head.
  return drawn;
}

// ---- Construction and the entrant list ----

WORLD_CUP::WORLD_CUP(int16_t game_year, COMP_RECORD* record) {
  record_id = record ? record->id : -1;
  // Set before clear_pots, build_entrant_list and setup_edition, since all three work from the
  // finals year rather than the game year.
  year = wc_finals_year(game_year);
  chain_prev = chain_next = -1;
  scope = SCOPE_NATIONAL_TEAMS;
  weight = WC_WEIGHT;
  ruling_body = RB_INDEX_INTERNATIONAL;
  entrants = new ENTRANT[WC_FINALS_TEAMS];
  entrant_capacity = WC_FINALS_TEAMS;
  entrant_count = 0;
  for (int i = 0; i < WC_FINALS_TEAMS; ++i) entrants[i] = {-1, 0, 0};
  clear_pots();
  // A world without the finals' record plays none.
  if (!record) return;
  // A virtual call inside a constructor reaches this class's own version. After a successful load
  // everything below is skipped, so the loaded list, stages and statistics are not overwritten.
  if (load_from_disk(1) == 1) return;
  // A new game's edition.
  free_table();
  free_stages();
  // The empty parentheses set all pointers to null, which marks a stage as not built.
  stages = new COMP*[WC_STAGES]();
  stage_capacity = WC_STAGES;
  last_stage = -1;
  parent_stage = -1;
  league_flags = kWcFlags;
  clear_pots();
  qualifiers_view = true;
  build_entrant_list();
  if (setup_edition() != 1) report_failure(kWorldCupSource, __LINE__, "the finals could not be set up");
  if (!stats) stats = new COMP_STATS(this);
  // Finals too near for qualifying take the pre-filled list as it stands.
  if (year - game_year < 2) entrant_count = WC_FINALS_TEAMS;
}

WORLD_CUP::~WORLD_CUP() { wc_free_league(*this); }

void WORLD_CUP::clear_pots() {
  for (WC_POT_ENTRY& p : pots) p = {-1, WC_POT_SEEDED};
  // Derived from the finals year: for 2002 it is the day number of 15 December 2001, and the
  // offset of -1 lets draw_date find that year again.
  draw_day = static_cast<int16_t>(DATE(15, DEC, year - 1, -1).get_day_of_year());
  draw_year_offset = -1;
}

bool WORLD_CUP::is_entrant(const CLUB* team) const { return wc_is_entrant(*this, team); }

std::vector<CLUB*> WORLD_CUP::entrant_teams() const { return wc_entrant_teams(*this); }

bool WORLD_CUP::add_qualifier(CLUB* team) {
  if (!team || !entrants || entrant_count >= entrant_capacity) {
    report_failure(kWorldCupSource, __LINE__, "no room for a qualifier");
    return false;
  }
  if (is_entrant(team)) {
    report_failure(kWorldCupSource, __LINE__, "a qualifier is already in the finals");
    return false;
  }
  // Overwrites the pre-filled placeholder standing at the count and then counts the entry. With a
  // holder and one host in the list the first qualifier lands at index 2, and the default team
  // there is gone.
  entrants[entrant_count++] = {team->id, WC_ENTRANT_QUALIFIER, 0};
  return true;
}

void WORLD_CUP::build_entrant_list() {
  if (!entrants || entrant_capacity != WC_FINALS_TEAMS) {
    delete[] entrants;
    entrants = new ENTRANT[WC_FINALS_TEAMS];
    entrant_capacity = WC_FINALS_TEAMS;
  }
  for (int i = 0; i < WC_FINALS_TEAMS; ++i) entrants[i] = {-1, 0, 0};
  // The count has to be zero before enter runs, because is_entrant goes by the counted entries and
  // would otherwise still see the old edition's range.
  entrant_count = 0;
  // Each team is counted once: a holder that hosts, or a co-host equal to either, is not
  // entered again; a missing holder leaves its place to a qualifier.
  auto enter = [&](CLUB* team, uint8_t kind) {
    if (team && !is_entrant(team) && entrant_count < WC_FINALS_TEAMS) entrants[entrant_count++] = {team->id, kind, 0};
  };
  // The holder goes in before the hosts, so a team that is both keeps WC_ENTRANT_HOLDER as its
  // kind.
  enter(wc_previous_winner(), WC_ENTRANT_HOLDER);
  const WC_HOSTS hosts = wc_finals_hosts(year);
  if (hosts.count >= 1) {
    enter(team_of_nation(hosts.host), WC_ENTRANT_HOST);
    if (hosts.count >= 2) enter(team_of_nation(hosts.cohost), WC_ENTRANT_HOST);
  } else {
    // Without known hosts two fixed nations take counted places with kind 0. Counted entries are
    // not replaced by qualifiers, unlike the ones prefill_entrants adds.
    enter(team_of_nation(idx::ICELAND), 0);
    enter(team_of_nation(idx::HUNGARY), 0);
  }
  prefill_entrants(hosts.count == 1);
}

void WORLD_CUP::prefill_entrants(bool with_china) {
  // A local position is advanced and entrant_count stays as it is. That is what leaves the filled
  // entries as placeholders which qualifiers can overwrite.
  int slot = entrant_count;
  // Looks through the placeholders as well as the counted entries, which is_entrant would not do,
  // so a default team is not filled in twice.
  auto listed = [&](const CLUB* team) {
    for (int i = 0; i < slot; ++i)
      if (entrants[i].club == team->id) return true;
    return false;
  };
  auto fill = [&](CLUB* team) {
    if (slot < WC_FINALS_TEAMS && team && !listed(team)) entrants[slot++] = {team->id, 0, 0};
  };
  if (with_china) fill(team_of_nation(idx::CHINA));
  for (const int32_t* nation : kWcDefaultTeams) fill(team_of_nation(*nation));
  // A world short of the default teams fills the rest from its nations' table.
  for (int32_t n = 0; n < db_nation_count && slot < WC_FINALS_TEAMS; ++n) fill(team_of_nation(n));
}

int WORLD_CUP::setup_edition() {
  wc_set_international_rules(*this, 1);
  weight = WC_WEIGHT;
  // The size comes from the destination, so kWcTieBreaks has to be at least as long as the member.
  std::memcpy(tie_breaks, kWcTieBreaks, sizeof tie_breaks);
  set_place_counts(*this, kWcPlaces);
  league_flags = kWcFlags;
  prize_mode = PRIZE_NONE;
  draw_day = static_cast<int16_t>(DATE(15, DEC, year - 1, -1).get_day_of_year());
  draw_year_offset = -1;
  // A first value that the group A calendar's own code replaces below; it stays when no calendar
  // is returned and the method gives 0.
  stage_code = ROUND_FIRST_NAMED_STAGE;
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(-1);
  if (!table) return 0;
  take_calendar(*table);
  stage_code = table->stage_code;
  return 1;
}

DATE WORLD_CUP::draw_date() const {
  DATE d;
  d.set(draw_day, year + draw_year_offset);
  return d;
}

DATE WORLD_CUP::group_phase_date() const { return DATE(27, DEC, year - 1, -1); }

// ---- The calendars ----

std::unique_ptr<STAGE_CALENDAR> WORLD_CUP::get_calendar(int32_t stage) {
  if (stage >= -1 && stage <= 6) {
    // Stage -1 is group A's own table, so adding one turns stages into group indexes 0 to 7 and
    // codes 1055 to 1062. Stage 6, for example, is group H with code 1062.
    const int g = stage + 1;
    return nc_group_calendar(kWcGroupRoundRows, kWcGroupRounds, year, static_cast<int16_t>(WC_GROUP_A_CODE + g),
                             &kWcGroupSlots[g][0][0], 2);
  }
  if (stage != WC_KNOCKOUT_STAGE) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->stage_code = 0;
  table->cup_rounds = nat_cup_rounds(kWcKnockoutRows, kWcKnockoutRounds, year, JAN);
  CUP_ROUND* rounds_table = table->cup_rounds.data();
  // The first three rounds have no venue in their rows, so their ties need these slots. The final
  // and the third-place match carry a ground in the row itself and get none.
  nc_set_tie_slots(rounds_table, 0, kWcSecondRoundTies, 8);
  nc_set_tie_slots(rounds_table, 1, kWcQuarterTies, 4);
  nc_set_tie_slots(rounds_table, 2, kWcSemiTies, 2);
  return table;
}

// ---- The draw and the groups ----

bool WORLD_CUP::daily_update(const DATE& date, int flag) {
  if (!record()) return false;
  if (flag) {
    // The test is for the exact day. If it passes without pots being made, qualifiers_view stays
    // set and start_group_phase makes them before it draws.
    if (qualifiers_view && date.same_day_as(draw_date())) make_pots();
    // A game that starts between the group-phase day and the first match draws at once.
    if (!rows && !date.is_before(group_phase_date()) && calendar_count > 0 && date.is_before(round_date(0)))
      start_group_phase();
  }
  // The base class runs last, so it already works with any tables drawn today.
  return LEAGUE::daily_update(date, flag);
}

void WORLD_CUP::make_pots() {
  // Cleared at once, which keeps daily_update and start_group_phase from potting the same list a
  // second time.
  qualifiers_view = false;
  if (entrant_count < WC_FINALS_TEAMS) {
    // Expected while a continent's zone does not run in this world; a shortfall with every
    // zone running is a fault.
    if (wc_every_zone_plays()) report_failure(kWorldCupSource, __LINE__, "fewer than 32 teams at the draw");
    hand_over_open_places();
  }
  const int count = std::min<int>(entrant_count, WC_FINALS_TEAMS);
  std::stable_sort(entrants, entrants + count,
                   [](const ENTRANT& a, const ENTRANT& b) { return by_reputation(club_at(a.club), club_at(b.club)); });
  // The holder to place 0, the host to 1, the co-host to 2: each is looked up afresh after
  // the swaps before it, so no swap moves one of them out of its place.
  const CLUB* winner = wc_previous_winner();
  const WC_HOSTS hosts = wc_finals_hosts(year);
  const CLUB* host = team_of_nation(hosts.host);
  const CLUB* cohost = team_of_nation(hosts.cohost);
  // A team with two roles is wanted once, under its first role, and the later place is left null.
  // Otherwise the same team would be asked for at two places.
  const CLUB* wanted[3] = {winner, host != winner ? host : nullptr,
                           cohost != winner && cohost != host ? cohost : nullptr};
  const unsigned placed = wc_move_to_front(entrants, count, wanted, 3);
  // One past the highest place that was filled: bits 0 and 1 set give 2, so the second sort leaves
  // entries 0 and 1 where they are.
  int fixed = 0;
  for (int p = 0; p < 3; ++p)
    if (placed & (1u << p)) fixed = p + 1;
  if (cohost == host || cohost == winner) fixed = 2;
  // Comes after the co-host test so that it has the last word: a host that is also the holder
  // leaves a single fixed place.
  if (host == winner) fixed = 1;
  fixed = std::min(fixed, count);
  // The swaps to the front disturb the reputation order behind them, and the seeds are taken from
  // that order, so the rest is sorted again.
  std::stable_sort(entrants + fixed, entrants + count,
                   [](const ENTRANT& a, const ENTRANT& b) { return by_reputation(club_at(a.club), club_at(b.club)); });
  for (int i = 0; i < count; ++i) {
    pots[static_cast<std::size_t>(i)].club = entrants[i].club;
    // The first eight places are seeds whatever their continent; continents matter from index 8
    // on.
    if (i < WC_SEEDS) {
      pots[static_cast<std::size_t>(i)].pot = WC_POT_SEEDED;
      entrants[i].status = WC_ENTRANT_SEED;
      continue;
    }
    const NATION* nation = nation_of(club_at(entrants[i].club));
    // A finalist without a nation or a known continent still gets a valid pot, so the draw can go
    // on with it.
    uint8_t pot = WC_POT_LAST;
    if (!nation || !continent_at(nation->continent)) {
      report_failure(kWorldCupSource, __LINE__, "a finalist without a nation or continent");
    } else if (pot_of_continent(nation->continent, pot)) {
      entrants[i].status = static_cast<uint8_t>(WC_ENTRANT_POT_1 + pot - 1);
    }
    pots[static_cast<std::size_t>(i)].pot = pot;
  }
  // The pots in order; the entrant list keeps step with the pot table.
  std::vector<int> order(static_cast<std::size_t>(std::max(count - WC_SEEDS, 0)));
  std::iota(order.begin(), order.end(), WC_SEEDS);
  // Sorts indexes rather than entries so that both tables can follow one permutation. Being
  // stable, it keeps the reputation order within a pot. Pots need not hold eight teams: with ten
  // in pot 1 they fill positions 8 to 17, and the last two are drawn with the next block.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return pots[static_cast<std::size_t>(a)].pot < pots[static_cast<std::size_t>(b)].pot;
  });
  // Copies are needed because the loop writes over positions that later steps still read from.
  std::vector<ENTRANT> kept_entrants(entrants, entrants + count);
  const auto kept_pots = pots;
  for (std::size_t k = 0; k < order.size(); ++k) {
    entrants[WC_SEEDS + k] = kept_entrants[static_cast<std::size_t>(order[k])];
    pots[WC_SEEDS + k] = kept_pots[static_cast<std::size_t>(order[k])];
  }
}

void WORLD_CUP::hand_over_open_places() {
  std::vector<CLUB*> candidates;
  for (const int32_t* key : wc_zone_records) {
    COMP* zone = comp_object(*key);
    // The year test keeps out a zone whose edition belongs to another cycle, even if its object
    // exists.
    if (zone && zone != this && zone->year + WC_FINALS_AFTER_ZONE == year)
      for (CLUB* team : wc_zone_teams(*zone))
        if (!is_entrant(team) && std::find(candidates.begin(), candidates.end(), team) == candidates.end())
          candidates.push_back(team);
  }
  // World ranking points decide, then reputation, and teams equal in both stay in the order their
  // zones were searched.
  std::stable_sort(candidates.begin(), candidates.end(), [](const CLUB* a, const CLUB* b) {
    const float pa = ranking_points(a), pb = ranking_points(b);
    if (pa != pb) return pa > pb;
    return by_reputation(a, b);
  });
  for (CLUB* team : candidates) {
    if (entrant_count >= WC_FINALS_TEAMS) break;
    entrants[entrant_count++] = {team->id, WC_ENTRANT_QUALIFIER, WC_ENTRANT_STAND_IN};
  }
}

LEAGUE* WORLD_CUP::group(int index) { return index < WC_GROUPS ? group_table(index) : nullptr; }

void WORLD_CUP::start_group_phase() {
  if (rows || group_phase_tried_) return;
  // Set before any step that can fail, because daily_update calls again each day while there are
  // no tables. next_edition clears it.
  group_phase_tried_ = true;
  if (qualifiers_view) make_pots();
  // Tested after make_pots, which may just have filled the open places. The draw reads all 32 pot
  // positions, so a short list must not reach it.
  if (entrant_count < WC_FINALS_TEAMS) {
    // A world of fewer than 32 national teams plays no finals.
    report_failure(kWorldCupSource, __LINE__, "fewer than 32 national teams for the finals");
    return;
  }
  const std::vector<WC_DRAWN> drawn = wc_draw_groups(pots);
  auto teams_of = [&](int g) {
    std::vector<CLUB*> teams;
    // Keeps the order of the draw, so each group's list starts with its seed.
    for (const WC_DRAWN& d : drawn)
      if (d.group == g && teams.size() < static_cast<std::size_t>(WC_GROUP_TEAMS)) teams.push_back(club_at(d.club));
    return teams;
  };
  std::vector<std::vector<CLUB*>> groups;
  for (int g = 1; g <= WC_GROUPS; ++g) {
    std::vector<CLUB*> teams = teams_of(g);
    // A short group is refused: group A as empty, any other as not whole.
    if (teams.size() != static_cast<std::size_t>(WC_GROUP_TEAMS)) teams = g == 1 ? std::vector<CLUB*>{} : std::vector<CLUB*>{nullptr};
    groups.push_back(std::move(teams));
  }
  // Seven group stages and the knock-out need eight places, and a smaller array is replaced before
  // build_groups fills it.
  if (!stages || stage_capacity < WC_STAGES) {
    free_stages();
    stages = new COMP*[WC_STAGES]();
    stage_capacity = WC_STAGES;
  }
  if (!build_groups(groups, kWcPlaces, WC_WEIGHT, kWcGroupRounds, kWorldCupSource)) return;
  rank_teams();
  nc_reset_yellow_cards(ruling_body);
}

void WORLD_CUP::rank_teams() {
  if (!stats) {
    report_failure(kWorldCupSource, __LINE__, "no statistics to rank the finalists in");
    return;
  }
  std::vector<CLUB*> teams = entrant_teams();
  if (teams.size() < static_cast<std::size_t>(WC_FINALS_TEAMS))
    report_failure(kWorldCupSource, __LINE__, "fewer than 32 finalists to rank");
  std::stable_sort(teams.begin(), teams.end(), by_reputation);
  for (std::size_t i = 0; i < teams.size(); ++i) {
    CLUB* team = teams[i];
    if (!team) continue;
    // Places 1 to 4 are exact and the rest get the first place of their band: index 6 becomes 5,
    // index 12 becomes 9, index 20 becomes 17. These bounds match the bands in
    // wc_finals_expectation and wc_finals_grade.
    const uint8_t place = i < 4 ? static_cast<uint8_t>(i + 1) : i < 8 ? 5 : i < 16 ? 9 : i < 24 ? 17 : 25;
    stats->set_team_position(team, place);
    if (national_teams) national_teams->enter_competition(team->nation, record());
  }
}

// ---- The knock-out ----

void WORLD_CUP::advance_stage() {
  if (last_stage >= WC_KNOCKOUT_STAGE) {
    report_failure(kWorldCupSource, __LINE__, "no stage left to advance to");
    return;
  }
  // Stage 6 is group H, the last table, and what follows has to be built from the results. Before
  // that the group stages already exist and moving the index is enough.
  if (last_stage == WC_KNOCKOUT_STAGE - 1)
    build_knockout_stage();
  else
    ++last_stage;
}

void WORLD_CUP::build_knockout_stage() {
  nc_reset_yellow_cards(ruling_body);
  std::vector<CLUB*> teams;
  // Reads the tables as they stand now, so the groups have to be finished. The order in which
  // teams are pushed is the order wc_knockout_order gives for the ties.
  for (const auto& [g, place] : wc_knockout_order()) teams.push_back(nc_table_place(group(g), place));
  build_knockout(WC_KNOCKOUT_STAGE, teams, kWcKnockoutRounds, kWcKnockoutWeight, kWorldCupSource);
}

void WORLD_CUP::record_winners() {
  record_stage7_winners(this);
  // The counterpart of enter_competition in rank_teams.
  if (national_teams) national_teams->remove_competition(record());
}

// ---- Outcomes, grades and texts ----

void WORLD_CUP::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  if (stage != WC_KNOCKOUT_STAGE) {
    // The three bytes are converted by position: a group winner with 1 in each ends up with 9, 1
    // and 9. Knock-out outcomes skip this and are passed on unchanged.
    first = wc_group_outcome_place(0, first);
    second = wc_group_outcome_place(1, second);
    third = wc_group_outcome_place(2, third);
  }
  LEAGUE::set_team_outcome(club, stage, first, second, third);
}

int16_t WORLD_CUP::team_next_round(const CLUB* team) {
  return wc_finals_expectation(stats && team ? static_cast<int>(stats->team_stat_value(team, 18)) : 0);
}

int8_t WORLD_CUP::team_qualifies(const CLUB* team) {
  // 0 is also the grade for a team that did just as expected, so missing statistics count neither
  // for nor against it.
  if (!stats || !team) return 0;
  return wc_finals_grade(static_cast<int>(stats->team_stat_value(team, 18)),
                         static_cast<int>(stats->team_stat_value(team, 19)));
}

int WORLD_CUP::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* result_kind,
                                    const FIXTURE* fixture, int) {
  if (!club) return 0;
  if (stage != WC_KNOCKOUT_STAGE) {
    nc_group_honours(*this, club, outcome, 20, 30, true);
    return 0;
  }
  // The cast gives null when the stage is not a cup, and the helper receives that null.
  nc_knockout_honours(*this, dynamic_cast<CUP*>(get_stage(WC_KNOCKOUT_STAGE)), club, outcome, result_kind, fixture,
                      {50, 5, true, 4, true});
  return 0;
}

int WORLD_CUP::club_fate_text(int32_t club_id, int fate, int stage, int code, const FIXTURE* fixture, int32_t value,
                              int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) {
  return finals_fate_text(WC_KNOCKOUT_STAGE, club_id, fate, stage, code, fixture, value, unused_3, second_value,
                          detailed, text);
}

// ---- The next edition ----

void WORLD_CUP::next_edition() {
  // The zones move on while the finals still hold their old year and entrants; the finals' own
  // data is cleared after that.
  for (const int32_t* zone : kWcZones)
    if (COMP* z = comp_object(*zone); z && z != this) z->next_edition();
  wc_clear_league_edition(*this);
  if (stage_capacity != WC_STAGES) {
    free_stages();
    stages = new COMP*[WC_STAGES]();
    stage_capacity = WC_STAGES;
  }
  // Has to come before clear_pots and build_entrant_list, which take the draw day and the hosts
  // from the year.
  year = static_cast<int16_t>(year + WC_EDITION_INTERVAL);
  qualifiers_view = true;
  group_phase_tried_ = false;
  clear_pots();
  build_entrant_list();
  if (setup_edition() != 1) report_failure(kWorldCupSource, __LINE__, "the next finals could not be set up");
}

// ---- Own fields ----

int WORLD_CUP::load_from_disk(int flag) {
  const int loaded = wc_load_league(*this, flag, own_fields_bad_);
  if (loaded != 1) return loaded;
  // Set by the check below when the list had to be made anew; placeholders are then filled in
  // without touching the count.
  bool made = false;
  if (!wc_check_finals_lists(*this, WC_FINALS_TEAMS, WC_STAGES, made, kWorldCupSource)) return 0;
  // A list saved without a count comes back empty: its pre-filled places are made again.
  if (made) prefill_entrants(false);
  return 1;
}

int WORLD_CUP::load_own_fields(std::FILE* f) {
  // Everything is read into locals first, so a failure at any step leaves the members as they
  // were.
  std::array<WC_POT_ENTRY, WC_FINALS_TEAMS> read{};
  int16_t day = 0, offset = 0;
  bool ok = wc_read_pot_table(f, read.data(), WC_FINALS_TEAMS, WC_POT_LAST, true, kWorldCupSource);
  ok = ok && wc_read_day(f, day, kWorldCupSource);
  // Both bounds are -1, so no other offset is accepted from a file.
  ok = ok && wc_read_bounded<int16_t>(f, offset, -1, -1, kWorldCupSource, "a draw year offset out of range");
  if (!ok) {
    // load_from_disk hands this flag to wc_load_league, which is how a bad block here becomes
    // known to the load as a whole.
    own_fields_bad_ = true;
    return 0;
  }
  pots = read;
  draw_day = day;
  draw_year_offset = offset;
  // The view is not stored but worked out: a table without any club means the pots have not been
  // made yet.
  qualifiers_view = std::none_of(pots.begin(), pots.end(), [](const WC_POT_ENTRY& p) { return p.club >= 0; });
  return 1;
}

void WORLD_CUP::save_own_fields(std::FILE* f) {
  // The order of table, day and offset has to match load_own_fields. The packed entry of 5 bytes
  // makes the table 160 bytes, so a change to WC_POT_ENTRY changes the save format.
  wc_write_array(f, pots.data(), WC_FINALS_TEAMS);
  wc_write(f, draw_day);
  wc_write(f, draw_year_offset);
}

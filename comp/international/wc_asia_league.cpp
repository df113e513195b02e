/*
 * Plays one edition of a World Cup qualifying zone as a league whose own table is the first of ten
 * groups, stage -1; the other nine groups and all later rounds sit in the stage slots.
 * daily_update starts the first round once its date has come, and draw_groups hands the teams to
 * the group builders through draw_slots. advance_stage then builds two second-round groups, a
 * third-round match and a play-off against a European team, reading the teams from the stage
 * before. The exempt count decides group sizes and who goes on, and last_stage tells how far the
 * edition has come.
 */
#include "comp/international/wc_asia_league.h"

#include <algorithm>
#include <set>

#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/cup_stage.h"
#include "comp/cup_texts.h"
#include "comp/fixture.h"
#include "comp/international/wc_europe_league.h"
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
#include "text/format.h"

namespace {
using namespace eng_cal;
constexpr const char* kAsiaSource = "wc_asia_league";
constexpr int8_t kAsiaWeight = 10;
constexpr int8_t kAsiaSecondRoundWeight = 15;
constexpr int8_t kAsiaTieWeight = 20;
constexpr int16_t kAsiaFirstRoundFlags = LEAGUE_QUALIFY_GROUP | LEAGUE_MARK_OUT;  // 40
constexpr int16_t kAsiaSecondRoundFlags = LEAGUE_QUALIFY_FINALS;                   // 4
constexpr int8_t kAsiaTieBreaks[4] = {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0};
// Every round of the zone's calendars lies in the year after the edition year: the month
// past December puts each month there.
constexpr int kAsiaAllInNextYear = DEC + 1;
// The draw shuffles the group order by this many swaps.
constexpr int kAsiaDrawSwaps = 20;
// The highest exempt count a zone can have: two hosts and the holder.
constexpr int8_t kAsiaExemptMost = 3;

// Six rounds serve a home-and-away group of four (2 x 3) and also one of three, where one team
// rests in each round, so all first-round groups can share these dates.
const NAT_ROUND_ROW kAsiaFirstRoundRows[6] = {
    {4, MAY, ENG_SUN, AFT, N}, {11, MAY, ENG_SUN, AFT, N}, {25, MAY, ENG_SUN, AFT, N},
    {1, JUN, ENG_SUN, AFT, N}, {8, JUN, ENG_SUN, AFT, N},  {22, JUN, ENG_SUN, AFT, N},
};
// Ten first-round winners make two groups of five, and five teams playing home and away with one
// resting need 10 rounds.
const NAT_ROUND_ROW kAsiaSecondRoundRows[10] = {
    {13, SEP, ENG_SAT, AFT, N}, {19, SEP, ENG_SAT, AFT, N}, {26, SEP, ENG_FRI, EVE, N}, {3, OCT, ENG_FRI, EVE, N},
    {10, OCT, ENG_FRI, EVE, N}, {17, OCT, ENG_FRI, EVE, N}, {24, OCT, ENG_FRI, EVE, N}, {31, OCT, ENG_FRI, EVE, N},
    {7, NOV, ENG_FRI, EVE, N},  {12, NOV, ENG_WED, EVE, N},
};
// The third round: one match with extra time and penalties. The play-off: two legs four
// days apart, the second with extra time and penalties.
const NAT_CUP_ROW kAsiaThirdRoundRow[1] = {
    {13, NOV, ENG_THU, 16, NOV, ENG_SUN, AFT, 0, ROUND_FINAL, 2, 1, 2, 0, 1, 0, 0, 3, 0, 10, 0, 0, 0},
};
// The stages follow closely: the second round ends on 12 November, the third round is drawn on the
// 13th and played on the 16th, and the play-off is drawn on the 17th. If one date moves, the next
// draw must still come after the match that supplies its teams.
const NAT_CUP_ROW kAsiaPlayoffRow[1] = {
    {17, NOV, ENG_MON, 29, NOV, ENG_SAT, AFT, 0, 0, 2, 1, 2, 0, 2, 4, 0, 0, 3, 10, 0, 0, 0},
};

// The European zone's team for the inter-zone play-off; none while that zone has drawn
// none.
CLUB* asia_europe_interzone_team() {
  // The cast gives null for a missing object as well as for one of another class, and
  // build_interzone_playoff reports both as no European team.
  auto* europe = dynamic_cast<WC_EUROPE_LEAGUE*>(comp_object(idx::WORLD_CUP_EUROPEAN_QUALIFYING_SECTION));
  return europe ? europe->interzone_team() : nullptr;
}

// Highest reputation first, teams missing last; equal ones keep their order.
void asia_sort_by_reputation(std::vector<CLUB*>& teams) {
  // The stable sort matters because the list is sorted for the draw and again in rank_teams: teams
  // of equal reputation stand in the same order both times.
  std::stable_sort(teams.begin(), teams.end(), [](const CLUB* a, const CLUB* b) { return compare_reputation_desc(a, b) < 0; });
}

// Stage -1, the zone's own table, counts as a first-round group like the stage slots up to
// WC_ASIA_LAST_GROUP_STAGE.
bool asia_first_round(int stage) { return stage >= -1 && stage <= WC_ASIA_LAST_GROUP_STAGE; }
bool asia_second_round(int stage) { return stage == WC_ASIA_GROUP_A || stage == WC_ASIA_GROUP_B; }

// One byte of a team's outcome by a table of group places 1..n; other values stay.
uint8_t asia_map_place(uint8_t value, const uint8_t* table, int n) {
  // With the table {9, 11, 21, 31} and n = 4, place 2 becomes 11, while 0 and 5 come back
  // unchanged.
  return value >= 1 && value <= n ? table[value - 1] : value;
}
}  // namespace

// Groups are numbered by stage, from -1 to 8. Each exempt team removes one place: with E = 3
// groups 1, 3 and 5 have three teams, which gives 7 x 4 + 3 x 3 = 37 = 40 - 3. The sizes must add
// up to 40 - E.
int wc_asia_group_size(int exempt, int group) {
  switch (exempt) {
    case 0: return 4;
    case 1: return group == 1 ? 3 : 4;
    case 2: return group == 3 || group == 6 ? 3 : 4;
    case 3: return group == 1 || group == 3 || group == 5 ? 3 : 4;
    default:
      report_failure(kAsiaSource, __LINE__, "an exempt count the first round has no groups for");
      return 4;
  }
}

int wc_asia_expected_place(int exempt, int rank) {
  // The tests run from the weakest ranks down, so the first hit is the right band: rank 12 gives
  // 11. Ranks 0 to 5 are looked up by exempt count: rank 1 gives 2 with E = 3 but 1 otherwise. A
  // result of 0 means no place, and rank_teams then sets none.
  if (rank < 0 || exempt < 0 || exempt > kAsiaExemptMost) return 0;
  if (rank >= 30) return 31;
  if (rank >= 20) return 21;
  if (rank >= 10) return 11;
  if (rank >= 8) return 9;
  if (rank >= 6) return 7;
  static const int kZero[6] = {1, 1, 1, 1, 5, 6};
  static const int kOneOrTwo[6] = {1, 1, 3, 4, 5, 5};
  static const int kThree[6] = {1, 2, 3, 3, 5, 5};
  const int* table = exempt == 0 ? kZero : exempt == 3 ? kThree : kOneOrTwo;
  return table[rank];
}

WC_ASIA_LEAGUE::WC_ASIA_LEAGUE(int16_t game_year, COMP_RECORD* record)
    : WC_ZONE_LEAGUE(game_year, record,
                     WC_ZONE_RULES{kAsiaSource, &idx::ASIA, &idx::WORLD_CUP_CONCACAF_QUALIFYING_SECTION,
                                   &idx::WORLD_CUP_OCEANIA_QUALIFYING_SECTION, kAsiaWeight, WC_ASIA_STAGES,
                                   kAsiaFirstRoundFlags}) {
  construct();
}

int WC_ASIA_LEAGUE::setup_edition() {
  set_zone_rules();
  weight = kAsiaWeight;
  league_flags = kAsiaFirstRoundFlags;
  std::copy(std::begin(kAsiaTieBreaks), std::end(kAsiaTieBreaks), tie_breaks);
  const int8_t places[4] = {1, 0, 0, 0};
  set_place_counts(*this, places);
  stage_code = WC_ASIA_FIRST_ROUND_CODE;
  prize_mode = PRIZE_NONE;
  // Lifts the stop that daily_update sets after a failed draw, so a new edition gets its own
  // attempt.
  idle = 0;
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(-1);
  if (!table) return 0;
  take_calendar(*table);
  return 1;
}

bool WC_ASIA_LEAGUE::collect_entrants() {
  // The walk looks for 44 - E teams, but the groups hold 40 - E: a continent with fewer
  // teams still fills them, and only fewer than that is a failure.
  const bool found =
      wc_zone_entrants(continent(), year, entrants_needed(), zone_entrants, nullptr, WC_ASIA_ENTRANTS_MOST - exempt);
  // With E = 2 the walk looks for 42 teams, this cut leaves at most 40 and the groups hold 38. Up
  // to two listed teams are then not drawn, and rank_teams deals with them.
  if (zone_entrants.size() > static_cast<std::size_t>(WC_ASIA_ENTRANTS_MOST))
    zone_entrants.resize(static_cast<std::size_t>(WC_ASIA_ENTRANTS_MOST));
  return found;
}

DATE WC_ASIA_LEAGUE::group_date() const { return DATE(25, MAR, year, ENG_SAT); }

bool WC_ASIA_LEAGUE::daily_update(const DATE& date, int flag) {
  // The schedule is active once the first round's table exists.
  const bool waiting = !rows || team_count <= 0;
  // The draw can happen from group_date() to the end of the edition year. It must not slip into
  // the next year, where the first-round matches are dated. Waiting ends once the table has rows,
  // so the draw is not repeated on later days.
  if (waiting && flag && !idle && !date.is_before(group_date()) && date.get_year() <= year) {
    if (!start_first_round()) {
      // Reported once: the edition plays no more until the next one is set up.
      idle = 1;
      return false;
    }
  }
  return LEAGUE::daily_update(date, flag);
}

bool WC_ASIA_LEAGUE::draw_groups() {
  asia_sort_by_reputation(zone_entrants);
  // An empty entry of a saved list is no team to draw.
  std::vector<CLUB*> teams;
  for (CLUB* team : zone_entrants)
    if (team && static_cast<int>(teams.size()) < WC_ASIA_ENTRANTS_MOST) teams.push_back(team);
  const int listed = static_cast<int>(teams.size());
  // A world without the zone's nations has no entrants and plays no edition.
  if (listed == 0) return false;
  // Twenty teams are just enough for two full passes, so that each of the ten groups gets at least
  // two; a group of one would have no match to play.
  if (listed < 2 * WC_ASIA_GROUPS) {
    report_failure(kAsiaSource, __LINE__, "too few teams for the first round's groups");
    return false;
  }
  // Starting from 0 to 9 and changing the array by swaps alone keeps each slot in it exactly once,
  // so no group is skipped or served twice in a pass. A swap of a slot with itself does no harm.
  int order[WC_ASIA_GROUPS];
  for (int i = 0; i < WC_ASIA_GROUPS; ++i) order[i] = i;
  for (int s = 0; s < kAsiaDrawSwaps; ++s) {
    const int a = get_random(WC_ASIA_GROUPS);
    const int b = get_random(WC_ASIA_GROUPS);
    std::swap(order[a], order[b]);
  }
  draw_slots.assign(WC_ASIA_GROUPS, {});
  // Pass after pass in the one order, each group not yet full takes the next team; the
  // teams beyond the groups' room are never drawn.
  int next = 0;
  for (int pass = 0; pass < WC_ASIA_GROUP_SLOTS && next < listed; ++pass)
    for (int k = 0; k < WC_ASIA_GROUPS && next < listed; ++k) {
      const int slot = order[k];
      std::vector<CLUB*>& group = draw_slots[static_cast<std::size_t>(slot)];
      // Slot 0 is the zone's own table, stage -1, hence slot - 1. A full group is passed over
      // without using up a team: with E = 2 groups 3 and 6 drop out of the fourth pass, and the
      // next team goes to the next group in the order.
      if (static_cast<int>(group.size()) < wc_asia_group_size(exempt, slot - 1))
        group.push_back(teams[static_cast<std::size_t>(next++)]);
    }
  return true;
}

// Returns false if the first round cannot start, and daily_update then stops trying for this
// edition. draw_slots holds teams only while this method runs and is emptied again after the
// groups are built.
bool WC_ASIA_LEAGUE::start_first_round() {
  if (!stages || stage_capacity != WC_ASIA_STAGES) {
    report_failure(kAsiaSource, __LINE__, "the zone has no stage slots");
    return false;
  }
  if (!draw_groups()) return false;
  // The own table is group 1.
  const std::vector<CLUB*>& first = draw_slots[0];
  free_table();
  team_count = static_cast<int16_t>(first.size());
  for (int i = 0; i < team_count; ++i) set_table_row(i, first[static_cast<std::size_t>(i)], 0);
  match_rounds = -1;
  announce_groups();
  if (!build_schedule()) {
    report_failure(kAsiaSource, __LINE__, "the first group's fixtures could not be made");
    draw_slots.clear();
    return false;
  }
  sort_table();
  for (int32_t s = 0; s <= WC_ASIA_LAST_GROUP_STAGE; ++s) build_group_stage(s);
  // Has to come before rank_teams. first_round_group gives null for a group above last_stage, so
  // with the old value the teams of those groups would not count as drawn and could be released.
  last_stage = WC_ASIA_LAST_GROUP_STAGE;
  rank_teams();
  draw_slots.clear();
  return true;
}

void WC_ASIA_LEAGUE::build_group_stage(int32_t stage) {
  // The slots are shifted by one against the stages, because slot 0 went into the zone's own
  // table: stage 0 takes slot 1.
  std::vector<CLUB*>& clubs = draw_slots[static_cast<std::size_t>(stage + 1)];
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(stage);
  if (!table) {
    report_failure(kAsiaSource, __LINE__);
    return;
  }
  const int8_t places[4] = {1, 0, 0, 0};
  // Points, fixture kind and tie-breaks are the zone's own members, so these groups are played by
  // the same rules as the zone's own table.
  auto* group = new LEAGUE_STAGE(this, static_cast<int16_t>(clubs.size()), clubs.data(), 2, record(),
                                 table->league_rounds.data(), static_cast<int16_t>(table->league_rounds.size()),
                                 win_points, draw_points, fixture_kind, tie_breaks, places, year,
                                 static_cast<int8_t>(stage), table->stage_code, kAsiaWeight, scope, 0, kAsiaFirstRoundFlags, -1,
                                 0, PRIZE_NONE);
  delete stages[stage];
  stages[stage] = group;
  group->announce_groups();
}

// Lets callers loop from -1 to the last group without treating the zone's own table apart. Null
// means that the group does not exist or has not been built yet, so the result must be tested.
LEAGUE* WC_ASIA_LEAGUE::first_round_group(int group) {
  if (group == -1) return this;
  if (group < 0 || group > WC_ASIA_LAST_GROUP_STAGE || group > last_stage) return nullptr;
  return as_league_comp(get_stage(group));
}

bool WC_ASIA_LEAGUE::drawn(const CLUB* team) {
  if (!team) return false;
  for (int g = -1; g <= WC_ASIA_LAST_GROUP_STAGE; ++g)
    if (LEAGUE* table = first_round_group(g); table && table->find_row(team)) return true;
  return false;
}

void WC_ASIA_LEAGUE::rank_teams() {
  if (!stats) {
    report_failure(kAsiaSource, __LINE__, "the zone has no statistics");
    return;
  }
  asia_sort_by_reputation(zone_entrants);
  // Only the teams drawn into a group take part: they are ranked and entered, the others
  // are left to their nations' other competitions.
  std::vector<CLUB*> in_groups;
  for (CLUB* team : zone_entrants)
    if (drawn(team)) {
      // Expected places are counted in this shorter list, so an undrawn team leaves no gap in the
      // ranking of those that play.
      in_groups.push_back(team);
    } else if (team && national_teams && national_teams->current_competition(team->nation) == record()) {
      // Released only when the nation is currently entered in this zone; a team that is already
      // busy in another competition keeps that entry.
      wc_zone_release(team);
    }
  wc_zone_enter_entrants(continent(), in_groups, record());
  for (std::size_t i = 0; i < in_groups.size(); ++i)
    if (const int place = wc_asia_expected_place(exempt, static_cast<int>(i)); place > 0)
      stats->set_team_position(in_groups[i], static_cast<uint8_t>(place));
}

void WC_ASIA_LEAGUE::advance_stage() {
  if (last_stage >= WC_ASIA_PLAYOFF || !stages) {
    report_failure(kAsiaSource, __LINE__, "the zone has no stage after its last");
    return;
  }
  // The index moves first and the builder is chosen by the new value. build_second_round fills two
  // slots in one step and moves last_stage on to the second group itself, so the next call reaches
  // the third round.
  ++last_stage;
  if (last_stage == WC_ASIA_GROUP_A)
    build_second_round();
  else if (last_stage == WC_ASIA_THIRD_ROUND)
    build_third_round();
  else if (last_stage == WC_ASIA_PLAYOFF)
    build_interzone_playoff();
}

void WC_ASIA_LEAGUE::build_second_round() {
  std::vector<CLUB*> winners;
  for (int g = -1; g <= WC_ASIA_LAST_GROUP_STAGE; ++g) {
    LEAGUE* table = first_round_group(g);
    if (TABLE_ROW* row = nat_fixed_row(table, 0, kAsiaSource); row && club_at(row->club)) winners.push_back(club_at(row->club));
  }
  // The draw below picks with get_random(WC_ASIA_GROUPS) and indexes winners with the result, so
  // the list must hold exactly that many teams.
  if (static_cast<int>(winners.size()) != WC_ASIA_GROUPS) {
      // The empty slots count as complete: the edition ends here.
    report_failure(kAsiaSource, __LINE__, "a first-round winner is missing for the second round");
    last_stage = WC_ASIA_PLAYOFF;
    return;
  }
  std::vector<CLUB*> group_a, group_b;
  std::vector<bool> taken(winners.size(), false);
  // Picks five different winners for group A by drawing again whenever an index is already taken.
  // The five left over form group B in their first-round order.
  while (group_a.size() < winners.size() / 2) {
    const int k = get_random(WC_ASIA_GROUPS);
    if (taken[static_cast<std::size_t>(k)]) continue;
    taken[static_cast<std::size_t>(k)] = true;
    group_a.push_back(winners[static_cast<std::size_t>(k)]);
  }
  for (std::size_t k = 0; k < winners.size(); ++k)
    if (!taken[k]) group_b.push_back(winners[k]);
  // With no Asian team exempt both firsts qualify; else one, and the next place goes on.
  const int8_t places[4] = {static_cast<int8_t>(exempt == 0 ? 2 : 1), 1, 0, 0};
  for (int32_t s : {WC_ASIA_GROUP_A, WC_ASIA_GROUP_B}) {
    std::vector<CLUB*>& clubs = s == WC_ASIA_GROUP_A ? group_a : group_b;
    std::unique_ptr<STAGE_CALENDAR> table = get_calendar(s);
    auto* group = new LEAGUE_STAGE(this, static_cast<int16_t>(clubs.size()), clubs.data(), 2, record(),
                                   table->league_rounds.data(), static_cast<int16_t>(table->league_rounds.size()),
                                   win_points, draw_points, fixture_kind, tie_breaks, places, year,
                                   static_cast<int8_t>(s), table->stage_code, kAsiaSecondRoundWeight, scope, 0,
                                   kAsiaSecondRoundFlags, -1, 0, PRIZE_NONE);
    delete stages[s];
    stages[s] = group;
    group->announce_groups();
  }
  last_stage = WC_ASIA_GROUP_B;
}

// Builds a stage of one round with two teams and puts it into its slot. Without a calendar it
// reports and leaves the slot as it was. The slot is filled before advance_round(0) makes the
// draw, so a lookup during the draw finds the new tie.
void WC_ASIA_LEAGUE::build_tie(int32_t stage, CLUB* first, CLUB* second, int16_t code) {
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(stage);
  if (!table || table->cup_rounds.empty()) {
    report_failure(kAsiaSource, __LINE__);
    return;
  }
  CLUB* clubs[2] = {first, second};
  const int8_t seeds[2] = {0, 0};
  auto* tie = new CUP_STAGE(this, 2, clubs, 1, record(), table->cup_rounds.data(), year, static_cast<int8_t>(stage),
                            scope, code, kAsiaTieWeight, false, false, 0, seeds);
  delete stages[stage];
  stages[stage] = tie;
  tie->advance_round(0);
}

void WC_ASIA_LEAGUE::build_third_round() {
  // The third-placed teams meet when both firsts of each group qualified, else the runners-up.
  const int row = exempt == 0 ? 2 : 1;
  CLUB* teams[2] = {nullptr, nullptr};
  for (int k = 0; k < 2; ++k) {
    LEAGUE* group = as_league_comp(get_stage(k == 0 ? WC_ASIA_GROUP_A : WC_ASIA_GROUP_B));
    if (TABLE_ROW* r = nat_fixed_row(group, row, kAsiaSource)) teams[k] = club_at(r->club);
  }
  if (!teams[0] || !teams[1]) {
    report_failure(kAsiaSource, __LINE__, "a team is missing for the third round");
    // Jumping to the last stage keeps advance_stage from building a play-off that would have no
    // third round to take its team from.
    last_stage = WC_ASIA_PLAYOFF;
    return;
  }
  build_tie(WC_ASIA_THIRD_ROUND, teams[0], teams[1], WC_ASIA_THIRD_ROUND_CODE);
}

CLUB* WC_ASIA_LEAGUE::european_opponent() { return asia_europe_interzone_team(); }

void WC_ASIA_LEAGUE::build_interzone_playoff() {
  CUP* third = dynamic_cast<CUP*>(get_stage(WC_ASIA_THIRD_ROUND));
  // The third round always sends one team to the play-off. Where its winner already qualifies for
  // the finals, that is the loser; otherwise it is the winner.
  const uint8_t wanted = wc_asia_third_round_qualifies(exempt) ? CUP_TEAM_RUNNER_UP : CUP_TEAM_WINNER;
  CLUB* asian = nullptr;
  for (int t = 0; third && third->cup_teams && t < third->team_count; ++t)
    if (third->cup_teams[t].status == wanted) asian = third->team_club(t);
  CLUB* european = european_opponent();
  if (!asian || !european) {
    // The slot stays empty and counts as complete, so the edition still ends.
    report_failure(kAsiaSource, __LINE__, asian ? "no European team for the inter-zone play-off"
                                            : "no Asian team for the inter-zone play-off");
    return;
  }
  build_tie(WC_ASIA_PLAYOFF, asian, european, WC_ASIA_PLAYOFF_CODE);
}

std::unique_ptr<STAGE_CALENDAR> WC_ASIA_LEAGUE::get_calendar(int32_t stage) {
  // Stage -1 gets the base code itself and stage 8 the base plus 9. place_text recognises the
  // first round by this same run of ten codes.
  if (asia_first_round(stage))
    return nat_league_calendar(kAsiaFirstRoundRows, 6, year, nullptr, 0,
                               static_cast<int16_t>(WC_ASIA_FIRST_ROUND_CODE + 1 + stage), kAsiaAllInNextYear);
  if (asia_second_round(stage))
    return nat_league_calendar(kAsiaSecondRoundRows, 10, year, nullptr, 0,
                               static_cast<int16_t>(WC_ASIA_SECOND_ROUND_CODE + stage - WC_ASIA_GROUP_A),
                               kAsiaAllInNextYear);
  // The two knock-out stages differ only in their code and their single row. Any other stage gives
  // null, and the callers that build a group or a tie test for that.
  if (stage != WC_ASIA_THIRD_ROUND && stage != WC_ASIA_PLAYOFF) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  const bool third = stage == WC_ASIA_THIRD_ROUND;
  table->stage_code = third ? WC_ASIA_THIRD_ROUND_CODE : WC_ASIA_PLAYOFF_CODE;
  table->cup_rounds = nat_cup_rounds(third ? kAsiaThirdRoundRow : kAsiaPlayoffRow, 1, year, kAsiaAllInNextYear);
  return table;
}

// The usual result is the exempt count, which club_fate_text takes as value to tell what a
// third-round win is worth. When a team qualifies, the result of wc_zone_hand_over is returned
// instead.
int WC_ASIA_LEAGUE::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* result_kind,
                                         const FIXTURE*, int) {
  if (!club) return exempt;
  const COMP_RECORD* rec = record();
  auto final_position = [&](int16_t round_code, int16_t points) {
    if (staff_records) staff_records->add_final_position(club, rec, year, round_code, points);
  };
  if (asia_first_round(stage)) {
    if (outcome == ROW_QUALIFIED_FROM_GROUP)
      final_position(20, 30);
    else if (outcome == ROW_OUT_OF_CONTENTION)
      wc_zone_team_out(*this, club);
  } else if (asia_second_round(stage)) {
    if (outcome == ROW_QUALIFIED_FOR_FINALS) return wc_zone_hand_over(*this, club, 100, result_kind);
    // This outcome belongs to the team that goes on to the third round, so it is recorded but
    // stays in the zone; a team out of contention leaves it.
    if (outcome == ROW_PROMOTION_PLAYOFF)
      final_position(150, 60);
    else if (outcome == ROW_OUT_OF_CONTENTION)
      wc_zone_team_out(*this, club);
  } else if (stage == WC_ASIA_THIRD_ROUND) {
    const bool won = outcome == CUP_TEAM_WINNER;
    // Where the winner qualifies, the loser stays in for the play-off and is recorded under its
    // code. Otherwise the winner is recorded that way and the loser leaves the zone.
    // build_interzone_playoff makes the same choice, so the two must agree.
    if (wc_asia_third_round_qualifies(exempt)) {
      // With E = 3 these hand-overs would pass the finals' 32; the finals refuse the extra.
      if (won) return wc_zone_hand_over(*this, club, 100, result_kind);
      final_position(WC_ASIA_PLAYOFF_CODE, 70);
    } else if (won) {
      final_position(WC_ASIA_PLAYOFF_CODE, 70);
    } else {
      wc_zone_team_out(*this, club);
    }
  } else if (stage == WC_ASIA_PLAYOFF) {
    if (outcome == CUP_TEAM_WINNER) return wc_zone_hand_over(*this, club, 100, result_kind);
    wc_zone_team_out(*this, club);
  }
  return exempt;
}

int WC_ASIA_LEAGUE::club_fate_text(int32_t club_id, int fate, int stage, int code, const FIXTURE* fixture,
                                   int32_t value, int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) {
  if (fixture) stage = fixture->stage;
  const CLUB* club = club_at(club_id);
  if (!text || !club) return COMP::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value,
                                                  detailed, text);
  const COMP_RECORD* finals = comp_at(idx::FIFA_WORLD_CUP);
  const char* format = nullptr;
  const COMP_RECORD* linked = nullptr;
  if (asia_first_round(stage) || asia_second_round(stage)) {
    // The fate is narrowed to a signed byte before the comparison, so a value that arrives as 255
    // is compared as -1.
    const bool out = static_cast<int8_t>(fate) == ROW_OUT_OF_CONTENTION;
    if (fixture || out) {
      // Stage -1 has no slot, so the zone itself stands in for its own group. If a slot is empty,
      // the code passed in by the caller is used.
      COMP* group = stage == -1 ? this : get_stage(stage);
      const int16_t group_code = group ? group->stage_code : static_cast<int16_t>(code);
      text->clear();
      group_qualification_text(club_id, group_code, record(), static_cast<uint8_t>(fate), detailed, text);
      return 1;
    }
    if (asia_first_round(stage) && fate == ROW_QUALIFIED_FROM_GROUP) {
      format = "{}<%s - Team Name (e.g. Iran)>{} qualify for second round";
    } else if (asia_second_round(stage) && fate == ROW_QUALIFIED_FOR_FINALS) {
      format = "{}<%s - Team Name (e.g. Iran)>{} qualify for {}<%s - World Cup Name>{}";
      linked = finals;
    } else if (asia_second_round(stage) && fate == ROW_PROMOTION_PLAYOFF) {
      format = "{}<%s - Team Name (e.g. Iran)>{} qualify for third round";
    }
  } else if (stage == WC_ASIA_THIRD_ROUND || stage == WC_ASIA_PLAYOFF) {
    if (fixture)
      return COMP::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value, detailed, text);
    linked = finals;
    // A third-round winner goes to the finals (E carried as the value) or to the play-off.
    const bool to_finals = stage == WC_ASIA_PLAYOFF || wc_asia_third_round_qualifies(value);
    if (fate != CUP_TEAM_WINNER) {
      format = "{}<%s - Team Name (e.g. Iran)>{} out of {}<%s - World Cup>{}";
    } else if (to_finals) {
      format = "{}<%s - Team Name (e.g. Iran)>{} qualify for {}<%s - World Cup Name>{}";
    } else {
      format = "{}<%s - Team Name (e.g. Iran)>{} qualify for playoff";
      // This sentence has no World Cup name in it, so the link set above is taken back.
      linked = nullptr;
    }
  }
  // No sentence fits this stage and fate. The result 0 tells the caller that text was not touched.
  if (!format) return 0;
  nat_fate_text(text, format, club, linked);
  return 1;
}

void WC_ASIA_LEAGUE::place_text(char* text, int capacity, int16_t code, int16_t, int8_t outcome,
                                const COMP_RECORD* comp) {
  if (!text || capacity < PLACE_TEXT_MIN) {
    report_failure(kAsiaSource, __LINE__);
    return;
  }
  const int cls = comp ? comp->name_class : 0;
  char buf[100] = "";
  // The round is found from the stage code alone, and the outcome then chooses between the plain
  // name and a line for a team that went through. The text is made in buf first and copied once at
  // the end, within the caller's capacity.
  if (code >= WC_ASIA_FIRST_ROUND_CODE && code < WC_ASIA_FIRST_ROUND_CODE + WC_ASIA_GROUPS) {
    if (outcome == ROW_QUALIFIED_FROM_GROUP)
      format_text(buf, sizeof buf, "Qualified {}<%s - Ignore>For Second Round", cls, "");
    else
      format_text(buf, sizeof buf, "First Round");
  } else if (code == WC_ASIA_SECOND_ROUND_CODE || code == WC_ASIA_SECOND_ROUND_CODE + 1) {
    if (outcome == ROW_QUALIFIED_FOR_FINALS)
      format_text(buf, sizeof buf, "Qualified {}<%s - Ignore>For World Cup", cls, "");
    else if (outcome == ROW_PROMOTION_PLAYOFF)
      format_text(buf, sizeof buf, "Qualified {}<%s - Ignore>For Third Round", cls, "");
    else
      format_text(buf, sizeof buf, "Second Round");
  } else if (code == WC_ASIA_THIRD_ROUND_CODE) {
    format_text(buf, sizeof buf, "Third Round");
  } else if (code == WC_ASIA_PLAYOFF_CODE) {
    format_text(buf, sizeof buf, "Playoff");
  }
  copy_field(text, capacity, buf);
}

void WC_ASIA_LEAGUE::set_team_outcome(const CLUB* club, int stage, uint8_t a, uint8_t b, uint8_t c) {
  if (asia_first_round(stage)) {
    // Turns a group place into a zone place: ten winners come first, so second places start at 11,
    // thirds at 21 and fourths at 31. A winner counts as 9 in a and c but as 1 in b, the best
    // case, because the second round is still to come.
    static const uint8_t kA[4] = {9, 11, 21, 31}, kB[4] = {1, 11, 21, 31};
    a = asia_map_place(a, kA, 4);
    b = asia_map_place(b, kB, 4);
    c = asia_map_place(c, kA, 4);
  } else if (asia_second_round(stage)) {
    // With two groups of five, third places start at 5, fourths at 7 and fifths at 9. The first
    // two places count as 4 in a and c and as 1 in b.
    static const uint8_t kA[5] = {4, 4, 5, 7, 9}, kB[5] = {1, 1, 5, 7, 9};
    a = asia_map_place(a, kA, 5);
    b = asia_map_place(b, kB, 5);
    c = asia_map_place(c, kA, 5);
  } else if (stage == WC_ASIA_THIRD_ROUND) {
    // The places still in reach of the finals count as qualifying (place 1): below these
    // bounds for the best case (b) and for the expected and worst cases (a, c).
    struct BOUNDS {
      // These are ints because 256 does not fit in a byte. As a bound it lies above every byte
      // value, so with E = 0 the best case b always becomes 1.
      int best, others;
    };
    static const BOUNDS kBounds[3] = {{256, 4}, {4, 3}, {3, 2}};
    // With E = 1 the bounds are 4 and 3: b = 3 becomes 1, while a = 3 stays 3. With E = 3 the
    // second bound is 0, which no byte is below, so a and c never change.
    const BOUNDS bounds = exempt < 3 ? kBounds[exempt] : BOUNDS{2, 0};
    if (b < bounds.best) b = 1;
    if (a < bounds.others) a = 1;
    if (c < bounds.others) c = 1;
  }
  COMP::set_team_outcome(club, stage, a, b, c);
}

int WC_ASIA_LEAGUE::load_own_fields(std::FILE* f) {
  int8_t e = 0;
  int32_t n = 0;
  // The count is checked against WC_ASIA_ENTRANTS_MOST before it sizes the vector below. Each
  // failure sets own_fields_bad_ and returns before exempt or zone_entrants is changed.
  if (!wc_read_bounded<int8_t>(f, e, 0, kAsiaExemptMost, kAsiaSource, "an exempt count out of range") ||
      !wc_read_count<int32_t>(f, n, WC_ASIA_ENTRANTS_MOST, kAsiaSource)) {
    own_fields_bad_ = true;
    return 0;
  }
  std::vector<int32_t> ids(static_cast<std::size_t>(n));
  if (!wc_read_club_indexes(f, ids.data(), n, true, kAsiaSource)) {
    own_fields_bad_ = true;
    return 0;
  }
  exempt = static_cast<uint8_t>(e);
  zone_entrants.clear();
  for (int32_t id : ids) zone_entrants.push_back(club_at(id));
  return 1;
}

void WC_ASIA_LEAGUE::save_own_fields(std::FILE* f) {
  // The widths and the order must match load_own_fields: one signed byte for the exempt count, a
  // 32-bit count, then that many 32-bit ids. A missing team is written as -1, so the list keeps
  // its length and order.
  wc_write(f, static_cast<int8_t>(exempt));
  std::vector<int32_t> ids;
  for (const CLUB* team : zone_entrants) ids.push_back(team ? team->id : -1);
  wc_write(f, static_cast<int32_t>(ids.size()));
  wc_write_array(f, ids.data(), static_cast<int>(ids.size()));
}

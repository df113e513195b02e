/*
 * Plays one edition of a World Cup qualifying zone as a cup: its own round is stage -1, then come
 * the group stages and, for some exempt counts, a last knock-out round. The sizes come from one
 * table row picked by exempt. zone_entrants carries the teams between stages: build_first_round
 * empties the entries of the teams it draws, and build_group_stage puts the winners back into
 * those gaps, sorts the list and deals out the groups. advance_stage picks the next builder from
 * last_stage, so a builder must leave that field at the stage it reached. Other methods turn
 * outcomes into honours, texts and places.
 */
#include "comp/international/wc_african_cup.h"

#include <algorithm>
#include <array>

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
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "text/format.h"

namespace {
constexpr const char* kAfrSource = "wc_african_cup";

const WC_ZONE_RULES kAfrRules{kAfrSource,
                              &idx::AFRICA,
                              &idx::WORLD_CUP_SOUTH_AMERICAN_QUALIFYING_SECTION,
                              &idx::WORLD_CUP_EUROPEAN_QUALIFYING_SECTION,
                              10,
                              5,
                              0};

using namespace eng_cal;

// Indexed by the exempt count E. With E = 1 there are 50 - 1 = 49 entrants: 48 play 24 ties, the
// winners and the one team without a tie make 25, and 4 groups of 6 hold 24 of them. With E = 2,
// 48 entrants give 24 winners for 6 groups of 4, and the 6 group winners play 3 ties for the
// places beside the 2 exempt teams.
constexpr std::array<WC_AFRICAN_FORMAT, 4> kAfrFormats{{
    {50, 5, 5, 5, 0},
    {48, 4, 6, 4, 0},
    {48, 6, 4, 7, 6},
    {46, 4, 6, 5, 4},
}};

// The group rounds of groups of five or six, and of four.
constexpr WC_ROUND_DATE kAfrTenRounds[10] = {
    {17, JUN, 0, ENG_SAT, AFT}, {8, JUL, 0, ENG_SUN, AFT},  {27, JAN, 1, ENG_SAT, AFT}, {24, FEB, 1, ENG_SAT, AFT},
    {10, MAR, 1, ENG_SAT, AFT}, {21, APR, 1, ENG_SAT, AFT}, {5, MAY, 1, ENG_SAT, AFT},  {30, JUN, 1, ENG_SAT, AFT},
    {14, JUL, 1, ENG_SAT, AFT}, {17, JUL, 1, ENG_WED, EVE},
};
// A home-and-away group of four needs 2 x 3 = 6 rounds and one of six needs 2 x 5 = 10; a group of
// five also needs 10, because one team rests in each round. These six dates all occur in the
// ten-round list as well.
constexpr WC_ROUND_DATE kAfrSixRounds[6] = {
    {8, JUL, 0, ENG_SUN, AFT},  {27, JAN, 1, ENG_SAT, AFT}, {10, MAR, 1, ENG_SAT, AFT},
    {21, APR, 1, ENG_SAT, AFT}, {5, MAY, 1, ENG_SAT, AFT},  {14, JUL, 1, ENG_SAT, AFT},
};

// Both knock-out rounds: two legs 14 days apart, extra time and penalties in the second.
constexpr int16_t kAfrSecondLegRules = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
// The number of ties is half the number of teams, so teams must be even: 50 teams make 25 ties.
NAT_CUP_ROW afr_tie_row(int8_t draw_day, int8_t draw_month, int8_t draw_weekday, int8_t match_day, int8_t match_month,
                        int16_t code, int16_t teams, int16_t first_leg_rules) {
  return {draw_day, draw_month, static_cast<int8_t>(draw_weekday), match_day, match_month, ENG_SAT, AFT, 0, code, teams,
          static_cast<int16_t>(teams / 2), teams, 0, 2, 14, 0, first_leg_rules, kAfrSecondLegRules, 10, 0, 0, 0};
}
// Every month is below this first month: the final round's dates fall in the year after
// the edition year.
constexpr int kAfrNextYear = 12;

// Expected places by reputation rank: the rank bands' upper ends (exclusive) and places,
// the last place for every rank beyond.
struct AFR_PLACES {
  // wc_african_expected_place takes the first upper end above the rank, so the order of the
  // entries matters. It looks at no more than the first bands of them.
  int bands;
  int8_t upper[8];
  uint8_t place[8];
  uint8_t beyond;
};
constexpr AFR_PLACES kAfrPlaces[4] = {
    {5, {5, 10, 15, 20, 25}, {1, 6, 11, 16, 21}, 26},
    {6, {4, 8, 12, 16, 20, 24}, {1, 5, 9, 13, 17, 21}, 25},
    {5, {3, 6, 12, 18, 24}, {1, 4, 7, 13, 19}, 25},
    {8, {2, 4, 8, 12, 16, 20, 24}, {1, 3, 5, 9, 13, 17, 21}, 25},
};

// An outcome byte's mapping: value v (1..6) becomes to[v - 1]; 0 there, or any other
// value, keeps it.
using AFR_MAP = std::array<uint8_t, 6>;
uint8_t afr_mapped(uint8_t value, const AFR_MAP& map) {
  // With the map {0, 25} a 1 stays 1 because its entry is 0, a 2 becomes 25, and a 3 stays 3
  // because the entries left out are zero.
  return value >= 1 && value <= 6 && map[value - 1] != 0 ? map[value - 1] : value;
}
// One map for each of the three bytes set_team_outcome receives, in the same order. The same place
// can so read differently in them: with E = 0 a first-round 1 becomes 21 in a and c but stays 1 in
// b.
struct AFR_OUTCOMES {
  AFR_MAP a, b, c;
};
// By E: the first round, the groups, the final round.
constexpr AFR_OUTCOMES kAfrFirstRound[4] = {
    {{21, 25}, {0, 25}, {21, 25}}, {{21, 25}, {0, 25}, {21, 25}},
    {{19, 25}, {0, 25}, {19, 25}}, {{21, 25}, {0, 25}, {21, 25}}};
// A group place becomes a place in the whole zone. With E = 0 the five group winners fill places 1
// to 5, so a second place becomes 6 and a third 11; with E = 2 there are six groups and the same
// steps are 7 and 13.
constexpr AFR_OUTCOMES kAfrGroups[4] = {
    {{1, 6, 11, 16, 21}, {1, 6, 11, 16, 21}, {1, 6, 11, 16, 21}},
    {{1, 5, 9, 13, 17, 21}, {1, 5, 9, 13, 17, 21}, {1, 5, 9, 13, 17, 21}},
    {{1, 7, 13, 19}, {1, 7, 13, 19}, {4, 7, 13, 19}},
    {{3, 5, 9, 13, 17, 21}, {1, 5, 9, 13, 17, 21}, {3, 5, 9, 13, 17, 21}}};
// E = 0 and 1 have no final round, so their maps are empty. With E = 2 three winners fill places 1
// to 3 and a loser's 2 becomes 4; with E = 3 two winners leave place 3 to the losers.
constexpr AFR_OUTCOMES kAfrFinal[4] = {{}, {}, {{1, 4}, {0, 4}, {0, 4}}, {{1, 3}, {0, 3}, {0, 3}}};

bool afr_stronger(const CLUB* a, const CLUB* b) { return compare_reputation_desc(a, b) < 0; }
}  // namespace

// The result points into the constant table, so nobody frees it. An exempt count outside 0 to 3
// gives null, which is why the methods below test format() before they use it.
const WC_AFRICAN_FORMAT* wc_african_format(int exempt) {
  return exempt >= 0 && exempt < static_cast<int>(kAfrFormats.size()) ? &kAfrFormats[static_cast<std::size_t>(exempt)]
                                                                       : nullptr;
}

// The first five codes run from 1031 to 1035; group 5 breaks the sequence with 1138.
// wc_african_is_group_code has to accept the same six codes, so the two functions must change
// together.
int16_t wc_african_group_code(int group) {
  if (group < 0 || group > 5) return 0;
  return group == 5 ? WC_AFRICAN_SIXTH_GROUP_CODE : static_cast<int16_t>(WC_AFRICAN_GROUP_CODE + group);
}

bool wc_african_is_group_code(int16_t code) {
  return (code >= WC_AFRICAN_GROUP_CODE && code < WC_AFRICAN_GROUP_CODE + 5) || code == WC_AFRICAN_SIXTH_GROUP_CODE;
}

uint8_t wc_african_expected_place(int exempt, int rank) {
  if (exempt < 0 || exempt > 3 || rank < 0) return 0;
  const AFR_PLACES& p = kAfrPlaces[exempt];
  // With E = 0 and rank 7, 7 is not below 5 but is below 10, so the place is 6. Rank 30 passes all
  // five ends and gets 26.
  for (int b = 0; b < p.bands; ++b)
    if (rank < p.upper[b]) return p.place[b];
  return p.beyond;
}

WC_AFRICAN_CUP::WC_AFRICAN_CUP(int16_t game_year, COMP_RECORD* record) : WC_ZONE_CUP(game_year, record, kAfrRules) {
  // Called from this constructor, after the base one has finished, so that virtual calls made
  // inside it reach this class's overrides. A true result skips the check below.
  if (construct()) return;
  // An edition more than two years off is not drawn before the finals move the zones on.
  if (year - game_year > 2) set_schedule_active(false);
}

int32_t WC_AFRICAN_CUP::edition_stage_slots() {
  const WC_AFRICAN_FORMAT* f = format();
  return f ? f->stages : 0;
}

// The groups take slots 0 to groups - 1, so the final round's index equals the group count: 6 with
// E = 2, 4 with E = 3. The -1 for no final round is also the first round's stage number, so a
// caller must rule out stage -1 before it compares.
int32_t WC_AFRICAN_CUP::final_stage() const {
  const WC_AFRICAN_FORMAT* f = format();
  return f && f->final_teams > 0 ? f->groups : -1;
}

bool WC_AFRICAN_CUP::collect_entrants() {
  // Up to 52 are found; only the first n by reputation take part, and the others are
  // never entered.
  if (!wc_zone_entrants(continent(), year, WC_AFRICAN_MAX_ENTRANTS, zone_entrants, nullptr, entrants_needed()))
    return false;
  // The cut drops entries from the end of the list: with E = 2 and 52 teams found, the last 4 go
  // and 48 stay.
  zone_entrants.resize(static_cast<std::size_t>(entrants_needed()));
  return true;
}

void WC_AFRICAN_CUP::rank_teams() {
  if (!stats) {
    report_failure(kAfrSource, __LINE__, "no statistics to rank the entrants in");
    return;
  }
  // The sort works on a copy, because build_first_round and build_group_stage depend on the order
  // and the emptied entries of zone_entrants itself.
  std::vector<CLUB*> ranked = zone_entrants;
  std::stable_sort(ranked.begin(), ranked.end(), afr_stronger);
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    const uint8_t place = wc_african_expected_place(exempt, static_cast<int>(i));
    if (ranked[i] && place) stats->set_team_position(ranked[i], place);
  }
  wc_zone_enter_entrants(continent(), ranked, record());
}

bool WC_AFRICAN_CUP::build_first_round() {
  const WC_AFRICAN_FORMAT* f = format();
  const int n = static_cast<int>(zone_entrants.size());
  if (!f || n < f->first_round_teams) {
    report_failure(kAfrSource, __LINE__, "too few entrants for the first round");
    return false;
  }
  const int k = f->first_round_teams;
  std::vector<CUP_TEAM> teams;
  for (int i = 0; i < k; ++i) {
    // Counts back from the weakest. With 49 entrants and k = 48, i = 0 to 23 takes entries 48 to
    // 25 at level 1 and i = 24 to 47 takes entries 24 to 1 at level 2. Entry 0 is left alone and
    // goes straight to the groups.
    CLUB*& entry = zone_entrants[static_cast<std::size_t>(n - 1 - i)];
    teams.push_back({entry ? entry->id : -1, static_cast<int8_t>(i < k / 2 ? 1 : 2), 0});
    // The list keeps its length; the null marks a gap that build_group_stage later fills with a
    // winner.
    entry = nullptr;
  }
  set_team_list(teams);
  return true;
}

std::unique_ptr<STAGE_CALENDAR> WC_AFRICAN_CUP::get_calendar(int32_t stage) {
  const WC_AFRICAN_FORMAT* f = format();
  if (!f) return nullptr;
  if (stage == -1) {
    // The seeded rule makes the draw use the two levels from build_first_round; the final round
    // below passes 0 instead. January as the first month leaves these dates in the edition year,
    // since no month comes before it.
    const NAT_CUP_ROW row =
        afr_tie_row(18, JAN, ENG_FRI, 8, APR, WC_AFRICAN_FIRST_ROUND_CODE, static_cast<int16_t>(f->first_round_teams),
                    CUP_RULE_SEEDED);
    auto table = std::make_unique<STAGE_CALENDAR>();
    table->cup_rounds = nat_cup_rounds(&row, 1, year, JAN);
    return table;
  }
  if (stage >= 0 && stage < f->groups) {
    const bool ten = f->group_size > 4;
    return wc_group_calendar(ten ? kAfrTenRounds : kAfrSixRounds, ten ? 10 : 6, year, wc_african_group_code(stage));
  }
  if (stage == final_stage()) {
    const NAT_CUP_ROW row = afr_tie_row(29, SEP, ENG_MON, 20, OCT, WC_AFRICAN_FINAL_ROUND_CODE,
                                        static_cast<int16_t>(f->final_teams), 0);
    auto table = std::make_unique<STAGE_CALENDAR>();
    table->cup_rounds = nat_cup_rounds(&row, 1, year, kAfrNextYear);
    return table;
  }
  return nullptr;
}

void WC_AFRICAN_CUP::advance_stage() {
  const WC_AFRICAN_FORMAT* f = format();
  if (!f || !stages || last_stage >= f->stages - 1) {
    report_failure(kAfrSource, __LINE__, "the zone has no further stage");
    return;
  }
  // With E = 2 the groups end at last_stage 5, below the last index 6, so the final round follows.
  // With E = 0 they end at 4, which is already the last index, and the test above reports any
  // further call.
  if (last_stage == -1)
    build_group_stage();
  else if (last_stage == f->groups - 1 && f->final_teams > 0)
    build_final();
  else
    report_failure(kAfrSource, __LINE__, "the zone's next stage is not built from here");
}

void WC_AFRICAN_CUP::build_group_stage() {
  const WC_AFRICAN_FORMAT* f = format();
  if (!f || !stages || stage_capacity < f->groups) return;
  // The winners fill the entries their ties emptied, in team-list order.
  std::size_t next = 0;
  for (int t = 0; cup_teams && t < team_count; ++t) {
    if (cup_teams[t].status != CUP_TEAM_WINNER) continue;
    while (next < zone_entrants.size() && zone_entrants[next]) ++next;
    if (next >= zone_entrants.size()) break;
    zone_entrants[next++] = team_club(t);
  }
  // Half of the drawn teams lost, so about half of the list is still null here. The sort has to
  // bring the teams to the front, because the groups are dealt from the first groups * size
  // entries.
  std::stable_sort(zone_entrants.begin(), zone_entrants.end(), afr_stronger);
  const std::size_t groups = static_cast<std::size_t>(f->groups), size = static_cast<std::size_t>(f->group_size);
  // Only as many as the groups hold play on; the others (with E = 1 the weakest of 25)
  // leave the zone.
  for (std::size_t i = groups * size; i < zone_entrants.size(); ++i)
    if (zone_entrants[i]) wc_zone_team_out(*this, zone_entrants[i]);
  const int8_t tie_breaks[4] = {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0};
  const int8_t places[4] = {1, 0, 0, 0};
  // The flag settles where a group winner goes: on to the final round when the format has one,
  // otherwise straight to the World Cup finals.
  const int16_t flags = f->final_teams > 0 ? static_cast<int16_t>(LEAGUE_QUALIFY_GROUP | LEAGUE_MARK_OUT)
                                           : static_cast<int16_t>(LEAGUE_QUALIFY_FINALS | LEAGUE_MARK_OUT);
  for (std::size_t g = 0; g < groups; ++g) {
    std::vector<CLUB*> clubs;
    for (std::size_t k = 0; k < size; ++k) {
      // Deals the sorted list in rows, one team per group and row. With six groups of four, group
      // 1 gets entries 1, 7, 13 and 19, so each group has one team from each strength band.
      const std::size_t at = g + k * groups;
      if (at < zone_entrants.size() && zone_entrants[at]) clubs.push_back(zone_entrants[at]);
    }
    std::unique_ptr<STAGE_CALENDAR> table = get_calendar(static_cast<int32_t>(g));
    if (clubs.size() != size || !table) {
      report_failure(kAfrSource, __LINE__, "a second-round group could not be built");
      // The empty slot holds the zone where it is: the failure is reported once.
      last_stage = static_cast<int32_t>(g);
      return;
    }
    auto* group = new LEAGUE_STAGE(this, static_cast<int16_t>(size), clubs.data(), 2, record(),
                                   table->league_rounds.data(), static_cast<int16_t>(table->league_rounds.size()), 3,
                                   1, 10, tie_breaks, places, year, static_cast<int8_t>(g), table->stage_code,
                                   WC_AFRICAN_GROUP_WEIGHT, scope, 0, flags, -1, 0, PRIZE_NONE);
    // The slot owns its stage, so the old one is deleted before it is replaced; deleting an empty
    // slot does nothing.
    delete stages[g];
    stages[g] = group;
    last_stage = static_cast<int32_t>(g);
    group->announce_groups();
  }
}

void WC_AFRICAN_CUP::build_final() {
  const WC_AFRICAN_FORMAT* f = format();
  const int32_t index = final_stage();
  if (!f || index < 0 || !stages || index >= stage_capacity) return;
  std::vector<CLUB*> winners;
  for (int g = 0; g < f->groups; ++g) {
    LEAGUE* group = as_league_comp(stages[g]);
    // Row 0 is read as the winner just below, so the table has to be in its final order first.
    if (group) group->sort_table();
    const TABLE_ROW* row = nat_fixed_row(group, 0, kAfrSource);
    if (CLUB* team = row ? club_at(row->club) : nullptr) winners.push_back(team);
  }
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(index);
  if (static_cast<int>(winners.size()) != f->final_teams || !table) {
    report_failure(kAfrSource, __LINE__, "the final round could not be built");
    // Moving last_stage on even after a failure makes advance_stage stop at its first test instead
    // of trying to build the round again.
    last_stage = index;
    return;
  }
  auto* stage = new CUP_STAGE(this, static_cast<int16_t>(winners.size()), winners.data(),
                              static_cast<int16_t>(table->cup_rounds.size()), record(), table->cup_rounds.data(), year,
                              static_cast<int8_t>(index), scope, 0, WC_AFRICAN_FINAL_WEIGHT, false, false, 0, nullptr);
  delete stages[index];
  stages[index] = stage;
  // The stage is in its slot and last_stage points at it before round 0 is started, so code that
  // looks up the current stage during the draw finds it.
  last_stage = index;
  stage->advance_round(0);
}

// Returns 0 except when a team qualifies for the finals; then the result of wc_zone_hand_over is
// passed on. A loser of a knock-out round is recorded with the round reached, taken from the
// fixture when there is one, and then released.
int WC_AFRICAN_CUP::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* result_kind,
                                         const FIXTURE* fixture, int) {
  if (!club) return 0;
  const COMP_RECORD* rec = record();
  const WC_AFRICAN_FORMAT* f = format();
  const bool lost = outcome == CUP_TEAM_RUNNER_UP || outcome == CUP_TEAM_OUT;
  if (stage == -1) {
    if (outcome == CUP_TEAM_WINNER) {
      if (staff_records) staff_records->add_final_position(club, rec, year, 20, 25);
    } else if (lost) {
      if (staff_records)
        staff_records->add_round_reached(club, rec, year, fixture ? fixture->round_code : WC_AFRICAN_FIRST_ROUND_CODE);
      wc_zone_release(club);
    }
    return 0;
  }
  if (f && stage >= 0 && stage < f->groups) {
    if (outcome == ROW_QUALIFIED_FROM_GROUP && staff_records) staff_records->add_final_position(club, rec, year, 150, 45);
    if (outcome == ROW_QUALIFIED_FOR_FINALS) return wc_zone_hand_over(*this, club, 100, result_kind);
    if (outcome == ROW_OUT_OF_CONTENTION) wc_zone_team_out(*this, club);
    return 0;
  }
  if (stage >= 0 && stage == final_stage()) {
    if (outcome == CUP_TEAM_WINNER) return wc_zone_hand_over(*this, club, 55, result_kind);
    if (lost) {
      if (staff_records)
        staff_records->add_round_reached(club, rec, year, fixture ? fixture->round_code : WC_AFRICAN_FINAL_ROUND_CODE);
      wc_zone_release(club);
    }
  }
  return 0;
}

int WC_AFRICAN_CUP::club_fate_text(int32_t club_id, int fate, int stage, int code, const FIXTURE* fixture,
                                   int32_t value, int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) {
  const CLUB* club = club_at(club_id);
  if (!text || !club) return 0;
  const COMP_RECORD* finals = comp_at(idx::FIFA_WORLD_CUP);
  // A fixture knows its own stage and code, so it overrides the arguments. Without one the text
  // describes a fate as such, and the short sentences below are used.
  if (fixture) {
    stage = fixture->stage;
    code = fixture->stage_code;
  }
  const auto code_base = static_cast<int16_t>(code);
  if (stage != -1 && wc_african_is_group_code(code_base)) {
    if (!fixture && fate == ROW_QUALIFIED_FROM_GROUP) {
      nat_fate_text(text, "{}<%s - Team Name (e.g. Scotland)>{} qualify for Final", club, nullptr);
      return 1;
    }
    if (!fixture && fate == ROW_QUALIFIED_FOR_FINALS) {
      nat_fate_text(text, "{}<%s - Team Name (e.g. Scotland)>{} qualify for {}<%s - World Cup>{}", club, finals);
      return 1;
    }
    text->clear();
    text->set_text("");
    group_qualification_text(club_id, code_base, record(), static_cast<uint8_t>(fate), detailed, text);
    return 1;
  }
  // Past the group codes, this method handles code base 0 for the first and the final round.
  // Returning 0 tells the caller that no text was written.
  if (code_base != 0) return 0;
  if (stage != -1 && stage != final_stage()) return 0;
  if (fixture)
    return COMP::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value, detailed, text);
  const bool won = fate == CUP_TEAM_WINNER;
  const char* format_text_of =
      stage == -1 ? (won ? "{}<%s - Team Name (e.g. South Africa)>{} qualify for 2nd round in qualifiers"
                         : "{}<%s - Team Name (e.g. South Africa)>{} knocked out in 1st round qualifier")
                  : (won ? "{}<%s - Team Name (e.g. South Africa)>{} qualify for {}<%s - World Cup>{}"
                         : "{}<%s - Team Name (e.g. South Africa)>{} knocked out of {}<%s - World Cup>{}");
  nat_fate_text(text, format_text_of, club, finals);
  return 1;
}

void WC_AFRICAN_CUP::place_text(char* text, int capacity, int16_t stage_code, int16_t round_code, int8_t outcome,
                                const COMP_RECORD* comp) {
  if (!text || capacity < PLACE_TEXT_MIN) {
    report_failure(kAfrSource, __LINE__);
    return;
  }
  const auto room = static_cast<std::size_t>(capacity);
  const int cls = comp ? comp->name_class : 0;
  // The final round is recognised by its round code before the stage code is looked at; the groups
  // are recognised by stage code alone. Codes that match none of the three rounds go to the base
  // class.
  if (round_code == WC_AFRICAN_FINAL_ROUND_CODE) {
    if (outcome == CUP_TEAM_WINNER)
      format_text(text, room, "Qualified {}<%s - Ignore>For World Cup", cls, "");
    else
      format_text(text, room, "Final");
  } else if (wc_african_is_group_code(stage_code)) {
    if (outcome == ROW_QUALIFIED_FOR_FINALS)
      format_text(text, room, "Qualified {}<%s - Ignore>For World Cup", cls, "");
    else if (outcome == ROW_QUALIFIED_FROM_GROUP)
      format_text(text, room, "Qualified {}<%s - Ignore>For Final", cls, "");
    else
      format_text(text, room, "Second Round");
  } else if (round_code == WC_AFRICAN_FIRST_ROUND_CODE) {
    format_text(text, room, "First Round");
  } else {
    COMP::place_text(text, capacity, stage_code, round_code, outcome, comp);
  }
}

void WC_AFRICAN_CUP::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  const WC_AFRICAN_FORMAT* f = format();
  const AFR_OUTCOMES* map = nullptr;
  if (f) {
    if (stage == -1)
      map = &kAfrFirstRound[exempt];
    else if (stage >= 0 && stage < f->groups)
      map = &kAfrGroups[exempt];
    else if (stage >= 0 && stage == final_stage())
      map = &kAfrFinal[exempt];
  }
  // A format exists for exempt 0 to 3 only, so exempt could index the tables above. With E = 2 a
  // second place in a group goes on to the base class as 7. Without a map the bytes pass
  // unchanged.
  if (map) {
    first = afr_mapped(first, map->a);
    second = afr_mapped(second, map->b);
    third = afr_mapped(third, map->c);
  }
  COMP::set_team_outcome(club, stage, first, second, third);
}

int WC_AFRICAN_CUP::load_own_fields(std::FILE* file) {
  uint8_t saved_exempt = 0;
  std::vector<CLUB*> list;
  // Both values are read into locals and stored after both reads succeed, so a refused file leaves
  // the object's fields as they were.
  if (!wc_read_count<uint8_t>(file, saved_exempt, WC_ZONE_MAX_EXEMPT, kAfrSource) ||
      !wc_read_entrants(file, list, 0, WC_AFRICAN_MAX_ENTRANTS, kAfrSource))
    return refuse_own_fields(__LINE__);
  exempt = saved_exempt;
  zone_entrants = std::move(list);
  return 1;
}

// The exempt count goes first and the list second, the order in which load_own_fields reads them.
void WC_AFRICAN_CUP::save_own_fields(std::FILE* file) {
  wc_write(file, exempt);
  wc_write_entrants(file, zone_entrants);
}

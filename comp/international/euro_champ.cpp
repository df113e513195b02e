/*
 * Runs the European finals, a sixteen-team tournament that repeats each fourth year. The entrants
 * begin as hosts and preset teams, add_qualifier() fills the counted places, and daily_update()
 * first calls seed() and then draw() as their dates come. seed() ranks the entrants into four
 * pots, held in `seeding`, and draw() spreads those over groups A to D. After the groups,
 * advance_stage() builds the quarter finals from the tables. next_edition() clears this, moves the
 * year on and starts the list again; the seeding is saved and loaded with the league.
 */
#include "comp/international/euro_champ.h"

#include <algorithm>
#include <cstring>

#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/cup.h"
#include "comp/english_shared.h"
#include "comp/host_country.h"
#include "comp/international/euro_champ_qual.h"
#include "comp/international/wc_groups.h"
#include "comp/international/wc_zone.h"
#include "comp/international/wc_zone_fields.h"
#include "comp/international/wc_zone_league.h"
#include "comp/league_stage.h"
#include "comp/national_shared.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/ruling_body.h"
#include "people/national_teams.h"
#include "platform/failure.h"
#include "state/game_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kEuroSource = "euro_champ";
constexpr int kEuroGroupRounds = 3;
constexpr int kEuroKnockoutRounds = 3;
constexpr int8_t kEuroWeight = 15;
constexpr int8_t kEuroPriority = 10;
constexpr int16_t kEuroFlags = LEAGUE_QUALIFY_GROUP | LEAGUE_MARK_OUT;  // 0x28
constexpr int8_t kEuroTieBreaks[4] = {TIE_BREAK_HEAD_TO_HEAD, TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, 0};
constexpr int8_t kEuroPlaces[4] = {2, 0, 0, 0};
constexpr int8_t kEuroKnockoutWeight = 20;
// Marks stored with an entrant to tell how it got its place; preset and filled-in teams carry 0.
constexpr uint8_t kEuroHost = 1;
constexpr uint8_t kEuroQualifier = 6;

constexpr int32_t kEuroRound = NC_ROUND_VENUE;
constexpr int32_t kEuroNat = NC_NATIONAL;
constexpr int32_t EV(int k) { return nc_ground(k); }
constexpr int8_t EMON = ENG_MON, ETUE = ENG_TUE, EWED = ENG_WED, ETHU = ENG_THU, EFRI = ENG_FRI, ESAT = ENG_SAT,
                 ESUN = ENG_SUN;

// Each group's three rounds of two matches at the host's grounds, groups A to D.
const NC_MATCH_SLOT kEuroGroupSlots[EURO_GROUPS][kEuroGroupRounds][2] = {
    {{{ESAT, 2, kEuroNat}, {EMON, 2, EV(2)}}, {{ETHU, 2, kEuroNat}, {ESAT, 1, EV(2)}}, {{ETUE, 1, kEuroNat}, {ETUE, 1, EV(2)}}},
    {{{ESUN, 1, EV(1)}, {EMON, 1, EV(7)}}, {{ETHU, 1, EV(1)}, {ESAT, 2, EV(7)}}, {{ETUE, 2, EV(7)}, {ETUE, 2, EV(1)}}},
    {{{ESUN, 2, EV(3)}, {ETUE, 1, EV(5)}}, {{EFRI, 1, EV(3)}, {ESUN, 1, EV(5)}}, {{EWED, 2, EV(5)}, {EWED, 2, EV(3)}}},
    {{{ESUN, 1, EV(4)}, {ETUE, 2, EV(6)}}, {{EFRI, 2, EV(4)}, {ESUN, 2, EV(6)}}, {{EWED, 1, EV(4)}, {EWED, 1, EV(6)}}},
};
// The group rounds: the Sunday nearest 9 June, the Saturday nearest 15 June and the
// Wednesday nearest 19 June, afternoons.
const NAT_ROUND_ROW kEuroGroupRoundRows[kEuroGroupRounds] = {
    {9, JUN, ESUN, 1, -1}, {15, JUN, ESAT, 1, -1}, {19, JUN, EWED, 1, -1}};

// Quarter and semi finals on the fixed tree spread over their slots, with extra time and
// penalties; the final at the national stadium.
constexpr int16_t kEuroTieRules = CUP_RULE_SPREAD | CUP_RULE_FIXED | 0x80 | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
constexpr int16_t kEuroFinalRules = CUP_RULE_FIXED | 0x80 | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
// The two values differ by 0x100, the spread rule: the final is a single match with no slots to be
// spread over.
static_assert(kEuroTieRules == 0x383 && kEuroFinalRules == 0x283);
const NAT_CUP_ROW kEuroKnockoutRows[kEuroKnockoutRounds] = {
    {20, JUN, ETHU, 22, JUN, ESAT, 1, kEuroRound, ROUND_QUARTER_FINAL, 8, 4, 8, 0, 1, 0, 0, kEuroTieRules, 0, kEuroPriority, 0, 0, 0},
    {24, JUN, EMON, 26, JUN, EWED, 1, kEuroRound, ROUND_SEMI_FINAL, 4, 2, 0, 0, 1, 0, 0, kEuroTieRules, 0, kEuroPriority, 0, 0, 0},
    {27, JUN, ETHU, 30, JUN, ESUN, 1, kEuroNat, ROUND_FINAL, 2, 1, 0, 0, 1, 0, 0, kEuroFinalRules, 0, kEuroPriority, 0, 0, 0},
};
// One slot per quarter final. get_calendar() passes the counts 4 and 2 separately, so they must
// change together with these arrays.
const NC_MATCH_SLOT kEuroQuarterTies[4] = {{ESAT, 1, EV(1)}, {ESAT, 2, kEuroNat}, {ESUN, 2, EV(2)}, {ESUN, 1, EV(3)}};
const NC_MATCH_SLOT kEuroSemiTies[2] = {{EWED, 2, EV(1)}, {EWED, 1, EV(2)}};

// The quarter finals from the groups: B1-A2, C1-D2, A1-B2, D1-C2.
const std::pair<int, int> kEuroKnockoutOrder[8] = {{1, 0}, {0, 1}, {2, 0}, {3, 1}, {0, 0}, {1, 1}, {3, 0}, {2, 1}};

// The places after the hosts, until the qualifiers take them.
const int32_t* const kEuroPresetTeams[EURO_TEAMS - 2] = {
    &idx::ITALY,  &idx::FINLAND, &idx::SPAIN,   &idx::SCOTLAND, &idx::ROMANIA, &idx::GERMANY,  &idx::FRANCE,
    &idx::WALES,  &idx::ENGLAND, &idx::DENMARK, &idx::AUSTRIA,  &idx::CROATIA, &idx::BULGARIA, &idx::NORWAY,
};

// A missing team sorts behind a present one, and two missing ones count as equal, which keeps the
// ordering valid for std::stable_sort.
bool euro_by_reputation(const CLUB* a, const CLUB* b) {
  if (!a || !b) return a && !b;
  return compare_reputation_desc(a, b) < 0;
}

struct EURO_HOST_TEAMS {
  CLUB* host = nullptr;
  CLUB* cohost = nullptr;
};
// Both teams stay empty when no host is known for that year. A cohost equal to the host is
// dropped, so one team is never listed twice.
EURO_HOST_TEAMS euro_finals_hosts(int finals_year) {
  EURO_HOST_TEAMS out;
  int32_t host = -1, cohost = -1;
  if (host_country &&
      host_country->get_host(idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP, static_cast<int16_t>(finals_year), &host, &cohost, 1) > 0) {
    out.host = wc_team_of_nation(host);
    out.cohost = wc_team_of_nation(cohost);
    if (out.cohost == out.host) out.cohost = nullptr;
  }
  return out;
}
}  // namespace

int16_t EURO_CHAMP::finals_year_of(int game_year) {
  // Begins at the following year, so a finals year leads to the next finals: 2000 gives 2004, as
  // does 2003.
  int y = game_year + 1;
  while (y % 4 != 0) ++y;
  return static_cast<int16_t>(y);
}

// ---- Construction and the participants ----

EURO_CHAMP::EURO_CHAMP(int16_t game_year, COMP_RECORD* rec) {
  record_id = rec ? rec->id : -1;
  year = finals_year_of(game_year);
  chain_prev = chain_next = -1;
  scope = SCOPE_NATIONAL_TEAMS;
  weight = kEuroWeight;
  ruling_body = RB_INDEX_INTERNATIONAL;
  league_flags = kEuroFlags;
  // The entrant list is made even without a record, so the object has its full-sized list before
  // the early return below.
  entrants = new ENTRANT[EURO_TEAMS];
  entrant_capacity = EURO_TEAMS;
  entrant_count = 0;
  for (int i = 0; i < EURO_TEAMS; ++i) entrants[i] = {-1, 0, 0};
  // Must follow the setting of `year`, from which the seeding day is worked out.
  clear_seeding();
  if (!rec) return;
  // A loaded tournament is left as read. Any other result goes on to drop the table and stages and
  // build the finals from the beginning.
  if (load_from_disk(1) == 1) return;
  free_table();
  free_stages();
  stages = new COMP*[EURO_STAGES]();
  stage_capacity = EURO_STAGES;
  last_stage = -1;
  parent_stage = -1;
  // Fills the list before the calendar is set up; seeding and drawing wait for daily_update().
  build_participants();
  if (setup_edition() != 1) report_failure(kEuroSource, __LINE__, "the finals could not be set up");
  if (!stats) stats = new COMP_STATS(this);
}

EURO_CHAMP::~EURO_CHAMP() { wc_free_league(*this); }

void EURO_CHAMP::clear_seeding() {
  for (WC_POT_ENTRY& s : seeding) s = {-1, 0};
  // Kept as a day of the year and not as a date; seeding_date() joins it with the year and the
  // offset.
  seeding_day = static_cast<int16_t>(DATE(10, JAN, year, ESAT).get_day_of_year());
  seeding_year_offset = 0;
}

bool EURO_CHAMP::is_participant(const CLUB* team) const { return wc_is_entrant(*this, team); }

std::vector<CLUB*> EURO_CHAMP::participant_teams() const {
  std::vector<CLUB*> out = wc_entrant_teams(*this);
  // Places without a team are dropped, so callers may get fewer than sixteen but no empty entry.
  std::erase(out, nullptr);
  return out;
}

void EURO_CHAMP::build_participants() {
  if (!entrants || entrant_capacity != EURO_TEAMS) {
    delete[] entrants;
    entrants = new ENTRANT[EURO_TEAMS];
    entrant_capacity = EURO_TEAMS;
  }
  // Each place is emptied first, because a preset nation without a team, or a missing host, leaves
  // its place untouched below.
  for (int i = 0; i < EURO_TEAMS; ++i) entrants[i] = {-1, 0, 0};
  entrant_count = 0;
  // A world without the finals' hosts starts the list empty: no fault of the game.
  const EURO_HOST_TEAMS hosts = euro_finals_hosts(year);
  for (CLUB* host : {hosts.host, hosts.cohost})
    if (host) entrants[entrant_count++] = {host->id, kEuroHost, 0};
  for (int i = 0; i < EURO_TEAMS - 2; ++i)
    if (CLUB* team = wc_team_of_nation(*kEuroPresetTeams[i])) entrants[i + 2] = {team->id, 0, 0};
}

// Refuses a missing team or one already in the list without a report; a full list is reported. The
// new entry goes to the first uncounted place, over any preset there.
bool EURO_CHAMP::add_qualifier(CLUB* team) {
  if (!team || is_participant(team)) return false;
  if (!entrants || entrant_count >= entrant_capacity) {
    report_failure(kEuroSource, __LINE__, "no room for a qualifier");
    return false;
  }
  entrants[entrant_count++] = {team->id, kEuroQualifier, 0};
  return true;
}

// Called at construction, after the draw and for each new edition, so it may be repeated. It
// restores the rules, the seeding day and group A's calendar but leaves the seeded teams alone.
int EURO_CHAMP::setup_edition() {
  wc_set_international_rules(*this, 1);
  weight = kEuroWeight;
  std::memcpy(tie_breaks, kEuroTieBreaks, sizeof tie_breaks);
  set_place_counts(*this, kEuroPlaces);
  league_flags = kEuroFlags;
  prize_mode = PRIZE_NONE;
  seeding_day = static_cast<int16_t>(DATE(10, JAN, year, ESAT).get_day_of_year());
  seeding_year_offset = 0;
  stage_code = EURO_GROUP_A_CODE;
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(-1);
  if (!table) return 0;
  take_calendar(*table);
  return 1;
}

DATE EURO_CHAMP::seeding_date() const {
  DATE d;
  d.set(seeding_day, year + seeding_year_offset);
  return d;
}

DATE EURO_CHAMP::draw_date() const { return DATE(10, FEB, year, ESAT); }

LEAGUE* EURO_CHAMP::group(int index) { return index < EURO_GROUPS ? group_table(index) : nullptr; }

// ---- The calendar ----

std::unique_ptr<STAGE_CALENDAR> EURO_CHAMP::get_calendar(int32_t stage) {
  // Stage -1 is group A and the last group is stage EURO_GROUPS - 2. The slot pointer is the start
  // of that group's own block: three rounds of two matches, read as six in a row.
  if (stage >= -1 && stage <= EURO_GROUPS - 2) {
    const int g = stage + 1;
    return nc_group_calendar(kEuroGroupRoundRows, kEuroGroupRounds, year, static_cast<int16_t>(EURO_GROUP_A_CODE + g),
                             &kEuroGroupSlots[g][0][0], 2);
  }
  if (stage != EURO_KNOCKOUT_STAGE) {
    report_failure(kEuroSource, __LINE__, "no calendar for the stage");
    return nullptr;
  }
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->stage_code = 0;
  table->cup_rounds = nat_cup_rounds(kEuroKnockoutRows, kEuroKnockoutRounds, year, JAN);
  nc_set_tie_slots(table->cup_rounds.data(), 0, kEuroQuarterTies, 4);
  nc_set_tie_slots(table->cup_rounds.data(), 1, kEuroSemiTies, 2);
  return table;
}

// ---- Seeding and draw ----

bool EURO_CHAMP::daily_update(const DATE& date, int flag) {
  if (!record()) return false;
  // Nothing is seeded or drawn once the first match day has come. The calendar count is tested
  // first because round_date(0) needs a round to look at.
  if (flag && !rows && calendar_count > 0 && date.is_before(round_date(0))) {
    // A game that starts between the seeding or the draw and the first match catches up.
    if (!seeded() && !date.is_before(seeding_date())) seed();
    // Tested after the seeding on the same call, so a game started late in February can seed and
    // draw in one day.
    if (seeded() && !date.is_before(draw_date())) draw();
  }
  return LEAGUE::daily_update(date, flag);
}

void EURO_CHAMP::seed() {
  if (entrant_count < EURO_TEAMS) {
    // A world whose qualifying did not run fills the places from the preset teams, then
    // from the European nations.
    // Only a qualifying played out for these finals should have filled them.
    const auto* qualifying = dynamic_cast<EURO_CHAMP_QUAL*>(comp_object(idx::EUROPEAN_CHAMPIONSHIP_QUALIFYING));
    // The qualifying's year lies two before the finals it feeds: 2002 for 2004. A short list is
    // reported just when that edition has been played to its end.
    if (qualifying && qualifying->year + 2 == year && qualifying->playoff_marks_done)
      report_failure(kEuroSource, __LINE__, "fewer than 16 teams at the seeding");
    // Ignores missing teams and those already in, and does nothing once sixteen are counted. The
    // order of the two loops below therefore gives the presets precedence over the other European
    // nations.
    auto fill = [&](CLUB* team) {
      if (team && entrant_count < EURO_TEAMS && !is_participant(team)) entrants[entrant_count++] = {team->id, 0, 0};
    };
    for (const int32_t* nation : kEuroPresetTeams) fill(wc_team_of_nation(*nation));
    for (int32_t n = 0; n < db_nation_count; ++n)
      if (is_key_record(idx::EUROPE, db_nations[n].continent)) fill(wc_team_of_nation(n));
  }
  const int count = std::min<int>(entrant_count, EURO_TEAMS);
  // Works on a copy, so the entrants keep the order in which they came in.
  std::vector<ENTRANT> order(entrants, entrants + count);
  std::stable_sort(order.begin(), order.end(),
                   [](const ENTRANT& a, const ENTRANT& b) { return euro_by_reputation(club_at(a.club), club_at(b.club)); });
  const EURO_HOST_TEAMS hosts = euro_finals_hosts(year);
  const CLUB* winner = find_comp_history_club(record(), 0);
  // The hosts to places 0 and 1, the holder to 2: each found afresh after the swaps
  // before it, so no swap moves one of them out of its place.
  const CLUB* wanted[3] = {hosts.host, hosts.cohost, winner != hosts.host && winner != hosts.cohost ? winner : nullptr};
  // The result has one bit per wanted team: 1 for the host, 2 for the cohost, 4 for the holder.
  const unsigned placed = wc_move_to_front(order.data(), count, wanted, 3);
  // Turns the bits into the number of leading places the second sort must leave alone. Host,
  // cohost and a separate holder give 7 and three places; host and holder without a cohost give 5
  // and two.
  int fixed = (placed & 2u) ? 3 : (placed & 1u) ? 2 : (placed & 4u) ? 1 : 0;
  // A holder who is the cohost already stands in place 1, so there is no third place to protect.
  if (!hosts.cohost || hosts.cohost == winner) fixed = std::min(fixed, 2);
  // A host who is also the holder fixes place 0 alone; the teams behind are sorted by reputation.
  if (hosts.host && hosts.host == winner) fixed = 1;
  // Keeps the start of the sort inside a list shorter than the fixed places.
  fixed = std::min(fixed, count);
  std::stable_sort(order.begin() + fixed, order.end(),
                   [](const ENTRANT& a, const ENTRANT& b) { return euro_by_reputation(club_at(a.club), club_at(b.club)); });
  // Empties the sixteen seeds first, so places beyond `count` stay at -1 and draw() can tell that
  // a team is missing.
  clear_seeding();
  for (int i = 0; i < count; ++i)
    seeding[static_cast<std::size_t>(i)] = {order[static_cast<std::size_t>(i)].club, static_cast<uint8_t>(i / 4)};
}

void EURO_CHAMP::draw() {
  if (rows || draw_tried_) return;
  // Set before the work begins, so a draw that fails is not tried and reported again each day;
  // next_edition() lifts it.
  draw_tried_ = true;
  std::vector<CLUB*> groups[EURO_GROUPS];
  for (int i = 0; i < EURO_TEAMS; ++i) {
    CLUB* team = club_at(seeding[static_cast<std::size_t>(i)].club);
    if (!team) {
      report_failure(kEuroSource, __LINE__, "fewer than 16 teams for the draw");
      return;
    }
    // The four teams of the first pot go to A to D in seeding order, so the team in place 0 always
    // plays in group A.
    int g = i;
    // One team of each pot to every group.
    if (i >= EURO_GROUPS)
      do g = get_random(EURO_GROUPS);
      while (static_cast<int>(groups[g].size()) >= i / EURO_GROUPS + 1);
    // A group is drawn again while it already has its team of this pot. For seed 9, in pot 2, a
    // group holding three teams is full; one of the four must still hold two, so the loop ends.
    groups[g].push_back(team);
  }
  if (!stages || stage_capacity < EURO_STAGES) {
    free_stages();
    stages = new COMP*[EURO_STAGES]();
    stage_capacity = EURO_STAGES;
  }
  const std::vector<std::vector<CLUB*>> drawn(std::begin(groups), std::end(groups));
  if (!build_groups(drawn, kEuroPlaces, weight, kEuroGroupRounds, kEuroSource)) return;
  rank_teams();
  // Sets the rules and group A's calendar again now that the groups exist.
  if (setup_edition() != 1) report_failure(kEuroSource, __LINE__, "the finals' calendar could not be rebuilt");
}

void EURO_CHAMP::rank_teams() {
  if (!stats) {
    report_failure(kEuroSource, __LINE__, "no statistics to rank the finalists in");
    return;
  }
  // Ranks the entrants themselves, not the seeding, so a host's or holder's place in the draw does
  // not raise what is expected of it.
  std::vector<CLUB*> teams = participant_teams();
  std::stable_sort(teams.begin(), teams.end(), euro_by_reputation);
  wc_zone_enter_entrants(idx::EUROPE, teams, record());
  for (std::size_t i = 0; i < teams.size(); ++i) {
    // Teams that go out in the same round share a place, as in the bands of set_team_outcome():
    // the third and fourth teams get 3, the fifth to eighth 5, the ninth to twelfth 9 and the last
    // four 13.
    const uint8_t place = i < 2 ? static_cast<uint8_t>(i + 1) : i < 4 ? 3 : i < 8 ? 5 : i < 12 ? 9 : 13;
    stats->set_team_position(teams[i], place);
  }
}

// ---- The knock-out ----

void EURO_CHAMP::advance_stage() {
  // Moving past the knock-out is reported and changes nothing.
  if (last_stage >= EURO_KNOCKOUT_STAGE) {
    report_failure(kEuroSource, __LINE__, "no stage left to advance to");
    return;
  }
  // The groups were built together by draw(), so passing from one to the next just raises the
  // index; after the last one the knock-out has to be made.
  if (last_stage == EURO_KNOCKOUT_STAGE - 1)
    build_knockout_stage();
  else
    ++last_stage;
}

void EURO_CHAMP::build_knockout_stage() {
  nc_reset_yellow_cards(ruling_body);
  std::vector<CLUB*> teams;
  // Entries are taken two at a time as the ties of the fixed tree, so their order in
  // kEuroKnockoutOrder decides who meets whom.
  for (const auto& [g, place] : kEuroKnockoutOrder) teams.push_back(nc_table_place(group(g), place));
  build_knockout(EURO_KNOCKOUT_STAGE, teams, kEuroKnockoutRounds, kEuroKnockoutWeight, kEuroSource);
}

void EURO_CHAMP::record_winners() {
  record_stage3_winners(this);
  // Gives back the entry made for the teams in rank_teams(), once the tournament has its winners.
  if (national_teams) national_teams->remove_competition(record());
}

// ---- Outcomes, grades and texts ----

void EURO_CHAMP::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  if (stage != EURO_KNOCKOUT_STAGE) {
    // Turns a group place into an outcome value, with a column for each of the three bytes. Second
    // place gives 9, 1 and 9: out in the ninth-place band by the first and third, but still able
    // to come first by the second. Values outside 1 to 4 are kept.
    auto band = [](int byte, uint8_t place) -> uint8_t {
      static constexpr uint8_t kBands[4][3] = {{5, 1, 5}, {9, 1, 9}, {9, 9, 9}, {13, 13, 13}};
      return place >= 1 && place <= 4 ? kBands[place - 1][byte] : place;
    };
    first = band(0, first);
    second = band(1, second);
    third = band(2, third);
  }
  LEAGUE::set_team_outcome(club, stage, first, second, third);
}

int16_t EURO_CHAMP::team_next_round(const CLUB* team) {
  // Without statistics or a team the place is 0, which goes to the World Cup's scale and not to
  // the -4 branch.
  const int p = stats && team ? static_cast<int>(stats->team_stat_value(team, 18)) : 0;
  // As the World Cup's, but from the ninth place the second phase is hoped for.
  return p >= 9 ? int16_t{-4} : wc_finals_expectation(p);
}

int8_t EURO_CHAMP::team_qualifies(const CLUB* team) {
  if (!stats || !team) return 0;
  // The places reach 13 at most, where the World Cup's grades agree.
  return wc_finals_grade(static_cast<int>(stats->team_stat_value(team, 18)),
                         static_cast<int>(stats->team_stat_value(team, 19)));
}

int EURO_CHAMP::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* result_kind,
                                     const FIXTURE* fixture, int) {
  if (!club) return 0;
  if (stage != EURO_KNOCKOUT_STAGE) {
    nc_group_honours(*this, club, outcome, ROUND_QUARTER_FINAL, 25, true);
    return 0;
  }
  // The rules in order: progress scaled from 40 in 3 steps, an honour for the third-place match,
  // result byte 3 for the winner, and first national teams.
  nc_knockout_honours(*this, dynamic_cast<CUP*>(get_stage(EURO_KNOCKOUT_STAGE)), club, outcome, result_kind, fixture,
                      {40, 3, true, 3, true});
  return 0;
}

int EURO_CHAMP::club_fate_text(int32_t club_id, int fate, int stage, int code, const FIXTURE* fixture, int32_t value,
                               int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) {
  return finals_fate_text(EURO_KNOCKOUT_STAGE, club_id, fate, stage, code, fixture, value, unused_3, second_value,
                          detailed, text);
}

// ---- The next edition ----

void EURO_CHAMP::next_edition() {
  // The qualifying for the next finals starts first.
  if (COMP* qualifying = comp_object(idx::EUROPEAN_CHAMPIONSHIP_QUALIFYING); qualifying && qualifying != this)
    qualifying->next_edition();
  wc_clear_league_edition(*this);
  if (stage_capacity != EURO_STAGES) {
    free_stages();
    stages = new COMP*[EURO_STAGES]();
    stage_capacity = EURO_STAGES;
  }
  // The year moves before the seeding and the participants are reset, since the seeding day and
  // the hosts both depend on it: after 2000 they are those of 2004.
  year = static_cast<int16_t>(year + 4);
  last_stage = -1;
  draw_tried_ = false;
  clear_seeding();
  build_participants();
  if (setup_edition() != 1) report_failure(kEuroSource, __LINE__, "the next finals could not be set up");
}

// ---- Own fields ----

int EURO_CHAMP::load_from_disk(int flag) {
  // A result other than 1 is handed back as it is, and the constructor then builds the finals
  // afresh. Lists that do not fit sixteen teams and the stage count are turned down in the same
  // way.
  const int loaded = wc_load_league(*this, flag, own_fields_bad_);
  if (loaded != 1) return loaded;
  bool made = false;
  if (!wc_check_finals_lists(*this, EURO_TEAMS, EURO_STAGES, made, kEuroSource)) return 0;
  return 1;
}

int EURO_CHAMP::load_own_fields(std::FILE* f) {
  // Reads into locals and copies them over at the end, so a failure halfway leaves the current
  // seeding untouched.
  std::array<WC_POT_ENTRY, EURO_TEAMS> read{};
  int16_t day = 0, offset = 0;
  // The fields come in the order save_own_fields() writes them: pots, day, offset. After the first
  // failure the remaining reads are skipped.
  bool ok = wc_read_pot_table(f, read.data(), EURO_TEAMS, EURO_POT_LAST, false, kEuroSource);
  ok = ok && wc_read_day(f, day, kEuroSource);
  // Both bounds are 0, so a stored offset other than 0 is rejected.
  ok = ok && wc_read_bounded<int16_t>(f, offset, 0, 0, kEuroSource, "a seeding year offset out of range");
  if (!ok) {
    // Remembered in the object because wc_load_league() is given this flag along with the load.
    own_fields_bad_ = true;
    return 0;
  }
  seeding = read;
  seeding_day = day;
  seeding_year_offset = offset;
  return 1;
}

void EURO_CHAMP::save_own_fields(std::FILE* f) {
  // The order and types written here must match load_own_fields(), or later fields are read from
  // the wrong position.
  wc_write_array(f, seeding.data(), EURO_TEAMS);
  wc_write(f, seeding_day);
  wc_write(f, seeding_year_offset);
}

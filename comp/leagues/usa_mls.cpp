/*
 * Runs the American major league season as three four-club tables, an eight-club play-off and a
 * final. The league object is itself the Eastern table; the Central and Western tables, the
 * play-offs and the final are stages it builds into its own slots. build_season_schedule makes the
 * round robins first and then the games between conferences, which pair the rows of the finished
 * tables. process_fixture counts a regular-season game in the league and hands it on to the
 * conference stages; advance_stage later fills the play-offs from the tables and the final from
 * the play-offs. last_stage tells how far the edition has got, and moves on even when the
 * play-offs or the final can't be built.
 */
#include "comp/leagues/usa_mls.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/cup_stage.h"
#include "comp/fixture.h"
#include "comp/league_stage.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/national_teams.h"
#include "people/staff_records.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kUsaMlsSource = "usa_mls";
constexpr uint8_t kUsaMlsBody = 30;
constexpr int16_t kUsaMlsRules = 0x00C2;  // golden-goal extra time when level after ninety minutes
constexpr int16_t kUsaMlsFlags = LEAGUE_QUALIFY_GROUP | LEAGUE_MARK_OUT | LEAGUE_PLAIN_ORDER;
constexpr int kUsaMlsStages = 4;
// Four meetings with each of the three other clubs of a conference make twelve rounds, one for
// each row of kUsaConferenceRounds. A change here needs the same change there.
constexpr int16_t kUsaMlsMeetings = 4;
constexpr int16_t kUsaMlsPlayoffCode = 160;

NAT_DIVISION_RULES usa_mls_rules() {
  return {{kUsaMlsSource, USA_MLS_CONFERENCE_CLUBS, 2, 0, 0, nullptr, nullptr, false, true, -1, -1, 0, 0, 0, false},
          kUsaMlsBody, 5, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0},
          kUsaMlsFlags, -1, NAT_SCAN::stop, false};
}

// The conference round robins (12 rounds), the inter-conference rounds (22) and the
// edition's calendar as the rest of the game sees it (32): Saturday afternoons with a few
// Wednesdays.
#define USA_SAT(d, m) {d, m, ENG_SAT, AFT, -1}
#define USA_WED(d, m) {d, m, ENG_WED, EVE, -1}
const NAT_ROUND_ROW kUsaConferenceRounds[12] = {
    USA_SAT(29, MAR), USA_SAT(19, APR), USA_SAT(3, MAY),  USA_SAT(17, MAY), USA_SAT(31, MAY), USA_WED(10, JUN),
    USA_SAT(21, JUN), USA_SAT(12, JUL), USA_SAT(2, AUG),  USA_SAT(16, AUG), {20, AUG, ENG_WED, AFT, -1}, USA_SAT(30, AUG),
};
// Together with the conference dates this makes 34 match days, yet a club plays 32 games: it sits
// out two of the six pattern rounds. The position of a row matters, since kUsaPatternRounds picks
// rounds by index.
const NAT_ROUND_ROW kUsaInterRounds[22] = {
    USA_SAT(22, MAR), USA_SAT(5, APR),  USA_SAT(12, APR), USA_SAT(26, APR), USA_SAT(10, MAY), USA_WED(22, MAY),
    USA_SAT(24, MAY), USA_WED(28, MAY), USA_SAT(7, JUN),  USA_SAT(14, JUN), USA_SAT(28, JUN), USA_WED(2, JUL),
    USA_SAT(6, JUL),  USA_WED(10, JUL), USA_SAT(19, JUL), USA_WED(23, JUL), USA_SAT(26, JUL), USA_WED(29, JUL),
    USA_WED(6, AUG),  USA_SAT(9, AUG),  USA_SAT(23, AUG), USA_SAT(6, SEP),
};
// The two lists above merged in date order, less 10 and 23 July, which stand only among the
// inter-conference rounds. The array size is the season's number of games, so a date added here
// needs one taken out.
const NAT_ROUND_ROW kUsaSeasonRounds[USA_MLS_GAMES] = {
    USA_SAT(22, MAR), USA_SAT(29, MAR), USA_SAT(5, APR),  USA_SAT(12, APR), USA_SAT(19, APR), USA_SAT(26, APR),
    USA_SAT(3, MAY),  USA_SAT(10, MAY), USA_SAT(17, MAY), USA_WED(22, MAY), USA_SAT(24, MAY), USA_WED(28, MAY),
    USA_SAT(31, MAY), USA_SAT(7, JUN),  USA_WED(10, JUN), USA_SAT(14, JUN), USA_SAT(21, JUN), USA_SAT(28, JUN),
    USA_WED(2, JUL),  USA_SAT(6, JUL),  USA_SAT(12, JUL), USA_SAT(19, JUL), USA_SAT(26, JUL), USA_WED(29, JUL),
    USA_SAT(2, AUG),  USA_WED(6, AUG),  USA_SAT(9, AUG),  USA_SAT(16, AUG), {20, AUG, ENG_WED, AFT, -1}, USA_SAT(23, AUG),
    USA_SAT(30, AUG), USA_SAT(6, SEP),
};
#undef USA_SAT
#undef USA_WED

// Best-of-three quarter- and semi-finals in list order, every game settled by a
// shoot-out, then the final at the national stadium.
constexpr int16_t kUsaSeriesRules = CUP_RULE_FIXED | CUP_RULE_SHOOT_OUT | CUP_RULE_LEGS;
constexpr int16_t kUsaSeriesSecond = CUP_RULE_SHOOT_OUT | CUP_RULE_LEGS;
// The deciding third game carries no legs rule, as it stands alone. The rows below have room for
// the first two games' rules only, so get_calendar adds this one.
constexpr int16_t kUsaSeriesDecider = CUP_RULE_SHOOT_OUT;
const NAT_CUP_ROW kUsaPlayoffRounds[2] = {
    {7, SEP, ENG_SUN, 16, SEP, ENG_SAT, AFT, 0, 120, 8, 4, 8, 0, 2, 4, 0, kUsaSeriesRules, kUsaSeriesSecond, 5, 0, 0, 0},
    {21, SEP, ENG_THU, 30, SEP, ENG_SAT, AFT, 0, 130, 4, 2, 0, 0, 2, 7, 0, kUsaSeriesRules, kUsaSeriesSecond, 5, 0, 0, 0},
};
const NAT_CUP_ROW kUsaFinalRound[1] = {
    {8, OCT, ENG_SUN, 15, OCT, ENG_SUN, EVE, 4, 150, 2, 1, 2, 0, 1, 0, 0, CUP_RULE_FIXED | CUP_RULE_SHOOT_OUT, 0, 5, 0, 0, 0},
};

// The inter-conference rounds of the -2 calendar that pair one row index of two
// conferences; the others rotate every club.
constexpr int kUsaPatternRounds[6] = {2, 5, 8, 12, 15, 18};
// For each pattern round mod 3 and row index: which two of Eastern, Central, Western meet.
const char* const kUsaPatterns[3][4] = {
    {"00_", "00_", "_00", "_00"},
    {"0_0", "0_0", "00_", "00_"},
    {"_00", "_00", "0_0", "0_0"},
};

// Holds the address of the club's index, not its value, so each lookup reads the index as it is at
// that moment; a negative index matches no club. The three tables are split by division.
// conference is a two-way split that only usa_mls_conference_code reads: Dallas, for example,
// plays in the Central table but counts as Western there.
struct USA_MLS_CLUB {
  const int32_t* club;
  int16_t division, conference;
};
const USA_MLS_CLUB kUsaMlsClubs[12] = {
    {&idx::NEW_ENGLAND_REVOLUTION, USA_MLS_EASTERN, USA_MLS_EASTERN},
    {&idx::NY_NJ_METROSTARS, USA_MLS_EASTERN, USA_MLS_EASTERN},
    {&idx::WASHINGTON_DC_UNITED, USA_MLS_EASTERN, USA_MLS_EASTERN},
    {&idx::MIAMI_FUSION_FC, USA_MLS_EASTERN, USA_MLS_EASTERN},
    {&idx::COLUMBUS_CREW, USA_MLS_CENTRAL, USA_MLS_EASTERN},
    {&idx::TAMPA_BAY_MUTINY, USA_MLS_CENTRAL, USA_MLS_EASTERN},
    {&idx::DALLAS_BURN, USA_MLS_CENTRAL, USA_MLS_WESTERN},
    {&idx::CHICAGO_FIRE, USA_MLS_CENTRAL, USA_MLS_WESTERN},
    {&idx::COLORADO_RAPIDS, USA_MLS_WESTERN, USA_MLS_WESTERN},
    {&idx::KANSAS_CITY_WIZARDS, USA_MLS_WESTERN, USA_MLS_WESTERN},
    {&idx::LOS_ANGELES_GALAXY, USA_MLS_WESTERN, USA_MLS_WESTERN},
    {&idx::SAN_JOSE_CLASH, USA_MLS_WESTERN, USA_MLS_WESTERN},
};

// Finds a club's row among the twelve, or none. A null club, a club of another division and an
// all-star side give none silently; any other club filed under the league is reported, since it
// would be left out of all three tables.
const USA_MLS_CLUB* usa_mls_entry(const CLUB* club) {
  if (!club || idx::AMERICAN_MAJOR_LEAGUE < 0 || club->division != idx::AMERICAN_MAJOR_LEAGUE) return nullptr;
  for (const USA_MLS_CLUB& e : kUsaMlsClubs)
    if (*e.club >= 0 && *e.club == club->id) return &e;
  // An all-star side a world files under the league is no club of it.
  if (is_national_or_all_star_team(club)) return nullptr;
  char text[160];
  std::snprintf(text, sizeof text, "%s plays in the major league but is none of its twelve", club->long_name);
  report_failure(kUsaMlsSource, __LINE__, text);
  return nullptr;
}

// The rows of a table in its sorted order.
std::vector<TABLE_ROW*> usa_sorted_rows(LEAGUE* table) {
  // Sorts pointers, so the table's own rows stay where they are and row indexes held elsewhere
  // keep their meaning. A missing table gives an empty list, and rows with equal positions keep
  // their stored order.
  std::vector<TABLE_ROW*> order;
  for (int i = 0; table && table->rows && i < table->team_count; ++i) order.push_back(&table->rows[i]);
  std::stable_sort(order.begin(), order.end(), [](const TABLE_ROW* a, const TABLE_ROW* b) { return a->position < b->position; });
  return order;
}
}  // namespace

int usa_mls_division_code(const CLUB* club) {
  const USA_MLS_CLUB* e = usa_mls_entry(club);
  return e ? e->division : 0;
}

int usa_mls_conference_code(const CLUB* club) {
  const USA_MLS_CLUB* e = usa_mls_entry(club);
  return e ? e->conference : 0;
}

bool USA_MLS::world_holds_clubs() {
  for (const USA_MLS_CLUB& e : kUsaMlsClubs) {
    // One missing club, or one filed under another division, is enough to refuse: each conference
    // needs exactly its four clubs.
    const CLUB* club = club_at(*e.club);
    if (!club || idx::AMERICAN_MAJOR_LEAGUE < 0 || club->division != idx::AMERICAN_MAJOR_LEAGUE) return false;
  }
  // The open cup's ten clubs of each lower league.
  for (int32_t lower : {idx::AMERICAN_A_LEAGUE, idx::AMERICAN_USISL}) {
    int held = 0;
    // The count stops short of the nation clubs at the end of the array. A lower league with a
    // negative index is never counted, so held stays at zero and the world is refused.
    for (int32_t c = 0; lower >= 0 && c < db_club_count - db_nation_club_count; ++c) held += db_clubs[c].division == lower;
    if (held < USA_MLS_OPEN_CUP_LOWER_CLUBS) return false;
  }
  return true;
}

USA_MLS::USA_MLS(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, usa_mls_rules(), kUsaMlsStages) {
  weight = 10;
  construct();
}

int USA_MLS::setup_edition() {
  // The base goes first so that the values below replace whatever it sets for the same fields.
  NAT_LEAGUE::setup_edition();
  round_count = kUsaMlsMeetings;
  match_rounds = USA_MLS_GAMES;
  fixture_rules = kUsaMlsRules;
  fixture_kind = 2;
  weight = 10;
  prize_mode = PRIZE_NONE;
  return 1;
}

// Negative numbers name date lists, not stage slots: -1 the whole season, -2 the inter-conference
// rounds, -3 the conference round robins. The Central and Western stages themselves get no
// calendar here, which is why create_conference_stage asks for -3.
std::unique_ptr<STAGE_CALENDAR> USA_MLS::get_calendar(int32_t stage) {
  if (stage == -1) return nat_league_calendar(kUsaSeasonRounds, USA_MLS_GAMES, year, nullptr, 0, 0, JAN);
  if (stage == -2) return nat_league_calendar(kUsaInterRounds, 22, year, nullptr, 0, 0, JAN);
  if (stage == -3) return nat_league_calendar(kUsaConferenceRounds, 12, year, nullptr, 0, 0, JAN);
  if (stage != USA_MLS_PLAYOFF_STAGE && stage != USA_MLS_FINAL_STAGE) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  if (stage == USA_MLS_PLAYOFF_STAGE) {
    table->stage_code = kUsaMlsPlayoffCode;
    table->cup_rounds = nat_cup_rounds(kUsaPlayoffRounds, 2, year, JAN);
    for (CUP_ROUND& r : table->cup_rounds) r.third_match_rules = kUsaSeriesDecider;
  } else {
    table->stage_code = USA_MLS_CUP_CODE;
    table->cup_rounds = nat_cup_rounds(kUsaFinalRound, 1, year, JAN);
  }
  return table;
}

// Gives the league's own table the Eastern clubs only, at most four, in scan order. The other
// eight go through create_conference_stage.
std::vector<CLUB*> USA_MLS::table_clubs() {
  std::vector<CLUB*> eastern;
  for (CLUB* club : nat_scan_clubs(record_id, -1, LEAGUE_MAX_TEAMS, NAT_SCAN::stop, kUsaMlsSource))
    if (usa_mls_division_code(club) == USA_MLS_EASTERN && eastern.size() < static_cast<std::size_t>(USA_MLS_CONFERENCE_CLUBS))
      eastern.push_back(club);
  return eastern;
}

// Index 0 is the league itself, 1 Central and 2 Western. The check on last_stage keeps a slot from
// being read before its stage has been reached; callers must allow for no table.
LEAGUE* USA_MLS::conference(int index) {
  if (index == 0) return this;
  const int32_t stage = index == 1 ? USA_MLS_CENTRAL_STAGE : USA_MLS_WESTERN_STAGE;
  return last_stage >= stage ? as_league_comp(get_stage(stage)) : nullptr;
}

// Builds one conference table from the clubs with the given division code and puts it in its slot.
// It needs exactly four clubs and the conference dates, or it returns false and leaves the slot
// empty.
bool USA_MLS::create_conference_stage(int32_t stage, int16_t code) {
  if (!stages || stage_capacity < kUsaMlsStages) return false;
  // Deleting the old stage and clearing the slot at once means a failure further down can't leave
  // a dangling pointer. last_stage moves before those checks too, so a failed conference still
  // counts as reached.
  delete stages[stage];
  stages[stage] = nullptr;
  last_stage = stage;
  std::vector<CLUB*> clubs;
  for (CLUB* club : nat_scan_clubs(record_id, -1, LEAGUE_MAX_TEAMS, NAT_SCAN::stop, kUsaMlsSource))
    if (usa_mls_division_code(club) == code && clubs.size() < static_cast<std::size_t>(USA_MLS_CONFERENCE_CLUBS))
      clubs.push_back(club);
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(-3);
  if (!table || clubs.size() != static_cast<std::size_t>(USA_MLS_CONFERENCE_CLUBS)) return false;
  const int8_t places[4] = {top_places, 0, 0, 0};
  auto* built = new LEAGUE_STAGE(this, USA_MLS_CONFERENCE_CLUBS, clubs.data(), kUsaMlsMeetings, record(),
                                 table->league_rounds.data(), static_cast<int16_t>(table->league_rounds.size()), win_points,
                                 draw_points, fixture_kind, tie_breaks, places, year, static_cast<int8_t>(stage), 0, weight,
                                 scope, fixture_rules, league_flags, USA_MLS_GAMES, 0, PRIZE_NONE);
  built->stage_code = code;
  stages[stage] = built;
  return true;
}

// The order of steps matters, as one calendar member serves three uses in turn: the conference
// dates for the Eastern round robin, the inter-conference dates for the games across tables, and
// last the full season, which is what remains for the rest of the game. It returns 0 only when a
// date list is missing; a conference that can't be built is reported and the season goes on.
int USA_MLS::build_season_schedule() {
  // The Eastern round robin on the conference dates.
  std::unique_ptr<STAGE_CALENDAR> conference_dates = get_calendar(-3);
  if (!conference_dates) return 0;
  take_calendar(*conference_dates);
  build_schedule();
  bool built = create_conference_stage(USA_MLS_CENTRAL_STAGE, USA_MLS_CENTRAL);
  if (!built) report_failure(kUsaMlsSource, __LINE__, "the Central conference could not be built");
  if (!create_conference_stage(USA_MLS_WESTERN_STAGE, USA_MLS_WESTERN)) {
    report_failure(kUsaMlsSource, __LINE__, "the Western conference could not be built");
    built = false;
  }
  // Needs all three tables, since almost every round draws on each of them.
  if (built) issue_inter_conference_fixtures();
  std::unique_ptr<STAGE_CALENDAR> season = get_calendar(-1);
  if (!season) return 0;
  take_calendar(*season);
  calendar_count = static_cast<int16_t>(calendar.size());
  stage_code = USA_MLS_EASTERN;
  return 1;
}

// Issues 120 games over 22 rounds: six pattern rounds of four games, where four clubs rest, and
// sixteen rotation rounds of six games, where all twelve play. That gives each club 4 + 16 = 20
// games, which with twelve in its conference makes 32.
void USA_MLS::issue_inter_conference_fixtures() {
  std::unique_ptr<STAGE_CALENDAR> dates = get_calendar(-2);
  if (!dates) return;
  take_calendar(*dates);
  calendar_count = static_cast<int16_t>(calendar.size());
  // Row u of Eastern (0), Central (1) and Western (2).
  const CLUB* at[3][USA_MLS_CONFERENCE_CLUBS] = {};
  for (int k = 0; k < 3; ++k) {
    LEAGUE* table = conference(k);
    for (int u = 0; table && table->rows && u < USA_MLS_CONFERENCE_CLUBS && u < table->team_count; ++u)
      at[k][u] = club_at(table->rows[u].club);
  }
  // Each game starts from a fresh copy of this template, so the kind set for one round doesn't
  // carry over to another.
  const FIXTURE tpl = fixture_template();
  auto issue = [&](int round, const CLUB* home, const CLUB* away, bool swap) {
    if (!home || !away) return;
    if (swap) std::swap(home, away);
    FIXTURE f = tpl;
    // The last three rounds decide the play-off places.
    f.kind = static_cast<int8_t>(round >= calendar_count - 3 ? 5 : 2);
    issue_fixture(f, round, home, away, 0, 0, false);
  };
  int pattern = 0, rotation = 0;
  for (int r = 0; r < calendar_count; ++r) {
    // The cursor moves on only when its round comes up, so kUsaPatternRounds must stay in rising
    // order; an entry out of order would block those after it.
    const bool is_pattern = pattern < 6 && kUsaPatternRounds[pattern] == r;
    if (is_pattern) {
      for (int u = 0; u < USA_MLS_CONFERENCE_CLUBS; ++u) {
        const char* mask = kUsaPatterns[pattern % 3][u];
        int sides[2] = {-1, -1}, n = 0;
        for (int k = 0; k < 3 && n < 2; ++k)
          if (mask[k] == '0') sides[n++] = k;
        // Pattern rounds three apart use the same mask but differ in parity, so the same two clubs
        // meet again with home and away exchanged. Round 0 has Eastern row 0 at home to Central
        // row 0, and pattern 3 turns that round.
        issue(r, at[sides[0]][u], at[sides[1]][u], pattern % 2 == 1);
      }
      ++pattern;
      continue;
    }
    // Counts rotation rounds only, so a pattern round in between doesn't skip a step. a shifts the
    // opponent's row and b swaps, every four steps, which half of the Eastern clubs meets Central
    // and which meets Western.
    const int t = rotation++;
    const int a = t % 4, b = (t / 4) % 2 == 0 ? 0 : 2;
    const bool swap = t % 2 == 1;
    auto m4 = [](int v) { return ((v % 4) + 4) % 4; };
    issue(r, at[0][m4(b)], at[1][m4(b + a)], swap);
    issue(r, at[0][m4(b + 1)], at[1][m4(b + 1 + a)], swap);
    issue(r, at[0][m4(b + 2)], at[2][m4(b + 2 + a)], swap);
    issue(r, at[0][m4(b + 3)], at[2][m4(b + 3 + a)], swap);
    // Pairs the two Central clubs still free with the two Western ones. For t = 0, a and b are 0:
    // Eastern rows 0 and 1 meet Central 0 and 1, Eastern 2 and 3 meet Western 2 and 3, so c = 2
    // and Central 2 and 3 meet Western 0 and 1. For an odd a the last two opponents change places,
    // which varies the pairings but still uses each club once.
    const int c = b + 2 + a;
    issue(r, at[1][m4(c)], at[2][m4(c + (a % 2 == 0 ? 2 : 3))], swap);
    issue(r, at[1][m4(c + 1)], at[2][m4(c + (a % 2 == 0 ? 3 : 2))], swap);
  }
}

int USA_MLS::process_fixture(const FIXTURE* fixture, const MATCH_RECORD* match) {
  if (!fixture || fixture->stage >= USA_MLS_PLAYOFF_STAGE) return LEAGUE::process_fixture(fixture, match);
  // Every regular-season game is the league's own; each conference table then counts it
  // for its own clubs, the statistics once.
  auto* f = const_cast<FIXTURE*>(fixture);
  // This writes through to the caller's fixture, which is left with stage -1 afterwards whatever
  // conference it came from.
  f->stage = -1;
  const int answer = LEAGUE::process_fixture(f, match);
  // The conference tables take results only while the regular season is the current phase; after
  // the play-offs are built they no longer change through here.
  if (last_stage == USA_MLS_WESTERN_STAGE) {
    COMP_STATS* kept = stats;
    // With stats set to null during the stage calls, the game can't be added to the league's
    // statistics again. The pointer must be put back before returning, as rank_teams needs it.
    stats = nullptr;
    for (int32_t s : {USA_MLS_CENTRAL_STAGE, USA_MLS_WESTERN_STAGE})
      if (COMP* stage = get_stage(s); stage && stage != this) {
        f->stage = static_cast<int8_t>(s);
        stage->process_fixture(f, match);
      }
    f->stage = -1;
    stats = kept;
  }
  return answer;
}

// Takes the first three of each table and returns eight of those nine, in play-off order.
// places[0] holds the winners, places[1] the seconds and places[2] the thirds; the third-placed
// club with the fewest points drops out.
std::vector<CLUB*> USA_MLS::playoff_entrants() {
  struct PLACED {
    CLUB* club;
    int16_t points;
  };
  std::vector<PLACED> places[3];
  for (int k = 0; k < 3; ++k) {
    LEAGUE* table = conference(k);
    // The positions read on the next line must be up to date, so the table is sorted first.
    if (table) table->sort_table();
    const std::vector<TABLE_ROW*> order = usa_sorted_rows(table);
    for (int p = 0; p < 3; ++p) {
      TABLE_ROW* const* row = nat_fixed_row(order.data(), static_cast<int>(order.size()), p, kUsaMlsSource);
      if (row && club_at((*row)->club)) places[p].push_back({club_at((*row)->club), (*row)->overall.points});
    }
  }
  // Points alone seed the clubs of one place; level clubs keep the conferences' order.
  for (std::vector<PLACED>& v : places)
    std::stable_sort(v.begin(), v.end(), [](const PLACED& x, const PLACED& y) { return x.points > y.points; });
  auto pick = [&](int place, std::size_t i) { return i < places[place].size() ? places[place][i].club : nullptr; };
  // Neighbours in this list are meant to meet: best third and best winner, second third and second
  // winner, best runner-up and last winner, then the other two runners-up. With winners on 60
  // (Eastern), 55 (Central) and 58 points (Western), the Eastern club comes second in the list,
  // the Western fourth and the Central sixth. A place that could not be filled is null, which
  // create_playoffs checks for.
  return {pick(2, 0), pick(0, 0), pick(2, 1), pick(0, 1), pick(1, 0), pick(0, 2), pick(1, 1), pick(1, 2)};
}

void USA_MLS::create_playoffs() {
  last_stage = USA_MLS_PLAYOFF_STAGE;
  std::vector<CLUB*> clubs = playoff_entrants();
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(USA_MLS_PLAYOFF_STAGE);
  if (!table || !stages || std::count(clubs.begin(), clubs.end(), nullptr) > 0) {
    // The slot stays empty and counts as played, so the edition still ends.
    report_failure(kUsaMlsSource, __LINE__, "the play-offs could not be built");
    return;
  }
  const int8_t seeds[8] = {};
  // Two rounds take eight clubs down to two, so the stage ends with two winners rather than one.
  auto* stage = new CUP_STAGE(this, 8, clubs.data(), 2, record(), table->cup_rounds.data(), year, USA_MLS_PLAYOFF_STAGE,
                              scope, table->stage_code, 18, true, false, 0, seeds);
  stages[USA_MLS_PLAYOFF_STAGE] = stage;
  stage->advance_round(0);
}

// Looks for the two clubs that the play-off stage marks as winners. If that stage was never built,
// none is found and the final is reported as not built, but last_stage has already moved, so the
// edition doesn't stall.
void USA_MLS::create_final() {
  last_stage = USA_MLS_FINAL_STAGE;
  CLUB* clubs[2] = {};
  int found = 0;
  auto* playoffs = dynamic_cast<CUP*>(get_stage(USA_MLS_PLAYOFF_STAGE));
  for (int t = 0; playoffs && playoffs->cup_teams && t < playoffs->team_count && found < 2; ++t)
    if (playoffs->cup_teams[t].status == CUP_TEAM_WINNER) clubs[found++] = playoffs->team_club(t);
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(USA_MLS_FINAL_STAGE);
  if (found < 2 || !clubs[0] || !clubs[1] || !table || !stages) {
    report_failure(kUsaMlsSource, __LINE__, "the MLS Cup could not be built");
    return;
  }
  const int8_t seeds[2] = {};
  auto* stage = new CUP_STAGE(this, 2, clubs, 1, record(), table->cup_rounds.data(), year, USA_MLS_FINAL_STAGE, scope,
                              table->stage_code, 20, true, false, 0, seeds);
  stages[USA_MLS_FINAL_STAGE] = stage;
  stage->advance_round(0);
}

// Called when the current stage is over; last_stage alone decides what comes next. The final is
// the last step, and a call after it is reported and changes nothing.
void USA_MLS::advance_stage() {
  if (last_stage >= USA_MLS_FINAL_STAGE) {
    report_failure(kUsaMlsSource, __LINE__, "no stage left to advance to");
    return;
  }
  if (last_stage == USA_MLS_PLAYOFF_STAGE)
    create_final();
  else if (last_stage == USA_MLS_WESTERN_STAGE)
    create_playoffs();
  else
    ++last_stage;  // a conference that could not be built: its slot counts as played
}

// The MLS Cup's winner and runner-up are the competition's.
void USA_MLS::record_winners() { record_stage3_winners(this); }

int USA_MLS::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                                  int flag) {
  if (!club || !staff_records) return 0;
  const COMP_RECORD* rec = record();
  if (stage < USA_MLS_PLAYOFF_STAGE) {
    // Only clubs that qualify are recorded from the tables; the others leave no entry here.
    if (outcome == ROW_QUALIFIED_FROM_GROUP) staff_records->add_final_position(club, rec, year, 120, 40);
    return 0;
  }
  if (stage == USA_MLS_PLAYOFF_STAGE) {
    if (outcome == CUP_TEAM_WINNER) {
      // Winning the play-off stage means reaching the final, not the title, so it is stored as a
      // position under 150, the number the final's row also carries. The title itself is added at
      // the end of this method, for the final's winner only.
      staff_records->add_final_position(club, rec, year, 150, 80);
    } else if (outcome == CUP_TEAM_IN && fixture) {
      staff_records->add_final_position(club, rec, year, fixture->round_code, 50);
    } else if (fixture && (outcome == CUP_TEAM_RUNNER_UP || outcome == CUP_TEAM_OUT || outcome == -1)) {
      // A beaten club is recorded by the round of its last fixture, so without a fixture nothing
      // is stored.
      staff_records->add_round_reached(club, rec, year, fixture->round_code);
    }
    return 0;
  }
  if (outcome == CUP_TEAM_WINNER) staff_records->add_league_title(club, rec);
  (void)audience;
  (void)flag;
  return 0;
}

void USA_MLS::rank_teams() {
  if (!stats) {
    report_failure(kUsaMlsSource, __LINE__, "no statistics to rank the clubs in");
    return;
  }
  for (int k = 0; k < 3; ++k) nat_rank_group(stats, conference(k), 3);
}

void USA_MLS::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  if (stage == USA_MLS_PLAYOFF_STAGE) {
    // Spreads the values to odd numbers: 1 stays 1, 2 becomes 3 and 3 becomes 5.
    first = static_cast<uint8_t>(2 * first - 1);
    second = static_cast<uint8_t>(2 * second - 1);
    third = static_cast<uint8_t>(2 * third - 1);
  } else if (stage < USA_MLS_PLAYOFF_STAGE) {
    // The first three places of a conference share one value and the fourth gets another, as three
    // clubs go forward for consideration. A club with 2 in all three arguments passes on 3, 1 and
    // 7; one with 4 passes on 7, 10 and 10. The final's values go through unchanged.
    if (first >= 1 && first <= 3) first = 3;
    else if (first == 4) first = 7;
    if (second != 0) second = second < 4 ? 1 : second == 4 ? 10 : second;
    if (third >= 1 && third <= 3) third = 7;
    else if (third == 4) third = 10;
  }
  LEAGUE::set_team_outcome(club, stage, first, second, third);
}

// Lists Eastern, Central and Western clubs in turn, in stored row order and not by position. A
// conference without a table is skipped, so the count can fall below twelve.
int16_t USA_MLS::get_team_ids(std::vector<int32_t>& ids) {
  ids.clear();
  for (int k = 0; k < 3; ++k) {
    LEAGUE* table = conference(k);
    for (int i = 0; table && table->rows && i < table->team_count; ++i) ids.push_back(table->rows[i].club);
  }
  return static_cast<int16_t>(ids.size());
}

/*
 * Runs the qualifying for the European Championship finals, which fall two years after the
 * edition's year. Nine groups, the first in the object's own table and the rest in its stages,
 * feed a matchless table of runners-up and then a play-off. Control comes in through daily_update,
 * which makes the draw, and advance_stage, which builds the play-off once the groups are over;
 * qualifiers leave through record_staff_honours and hand_over into EURO_CHAMP. The host count, 1
 * or 2, must be settled before the groups are sized, because group sizes, expected places, direct
 * runners-up and play-off teams depend on it. A world starting in 1999 skips the draw and gets
 * fixed groups and known results instead.
 */
#include "comp/international/euro_champ_qual.h"

#include <algorithm>
#include <cstring>

#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/cup.h"
#include "comp/cup_stage.h"
#include "comp/cup_texts.h"
#include "comp/english_shared.h"
#include "comp/fix_man.h"
#include "comp/host_country.h"
#include "comp/international/euro_champ.h"
#include "comp/international/nations_cup.h"
#include "comp/international/wc_groups.h"
#include "comp/international/wc_zone.h"
#include "comp/international/wc_zone_fields.h"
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
#include "text/format.h"

namespace {
using namespace eng_cal;
constexpr const char* kQualSource = "euro_champ_qual";
constexpr int8_t kQualWeight = 15;
constexpr int8_t kQualPlayoffWeight = 20;
constexpr int16_t kQualFlags = LEAGUE_QUALIFY_FINALS | LEAGUE_MARK_OUT;  // 0x24
constexpr int8_t kQualTieBreaks[4] = {TIE_BREAK_HEAD_TO_HEAD, TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR,
                                      TIE_BREAK_AWAY_GOALS};
// Head-to-head is left out because these teams come from different groups and have not met each
// other in them; goal difference therefore decides first.
constexpr int8_t kQualRunnersUpTieBreaks[4] = {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_AWAY_GOALS, 0};
constexpr int8_t kQualGroupPlaces[4] = {1, 1, 0, 0};
// Less the hosts, this caps how many teams choose_entrants collects: 50 with one host, 49 with
// two.
constexpr int kQualEntrantsBase = 51;
const WC_GROUP_RULES kQualGroupRules{kQualTieBreaks, kQualGroupPlaces, kQualWeight, kQualFlags};
// Expected places from 14 on hope for a play-off at best.
constexpr int kQualQualifyingLine = 14;

// The groups of the edition under way in a world that starts in 1999.
const int32_t* const kQualFixedGroups[EURO_QUAL_GROUPS][6] = {
    {&idx::ITALY, &idx::DENMARK, &idx::SWITZERLAND, &idx::WALES, &idx::BELARUS, nullptr},
    {&idx::NORWAY, &idx::SLOVENIA, &idx::LATVIA, &idx::GREECE, &idx::GEORGIA, &idx::ALBANIA},
    {&idx::GERMANY, &idx::TURKEY, &idx::FINLAND, &idx::NORTHERN_IRELAND, &idx::MOLDOVA, nullptr},
    {&idx::UKRAINE, &idx::RUSSIA, &idx::FRANCE, &idx::ICELAND, &idx::ARMENIA, &idx::ANDORRA},
    {&idx::SWEDEN, &idx::POLAND, &idx::ENGLAND, &idx::BULGARIA, &idx::LUXEMBOURG, nullptr},
    {&idx::SPAIN, &idx::ISRAEL, &idx::AUSTRIA, &idx::CYPRUS, &idx::SAN_MARINO, nullptr},
    {&idx::PORTUGAL, &idx::ROMANIA, &idx::SLOVAKIA, &idx::HUNGARY, &idx::AZERBAIJAN, &idx::LIECHTENSTEIN},
    {&idx::YUGOSLAVIA, &idx::REPUBLIC_OF_IRELAND, &idx::FYR_OF_MACEDONIA, &idx::CROATIA, &idx::MALTA, nullptr},
    {&idx::CZECH_REPUBLIC, &idx::SCOTLAND, &idx::BOSNIA_HERZEGOVINA, &idx::LITHUANIA, &idx::ESTONIA,
     &idx::FAROE_ISLANDS},
};

// The results of that edition known to this game: group (1..9), date, home, goals, away, goals.
struct QUAL_RESULT {
  int8_t group, day, month;
  int16_t year;
  const int32_t* home;
  uint8_t home_goals;
  const int32_t* away;
  uint8_t away_goals;
};
const QUAL_RESULT kQualResults[] = {
    {1, 5, SEP, 1998, &idx::WALES, 0, &idx::ITALY, 2},
    {6, 27, FEB, 1999, &idx::SPAIN, 9, &idx::AUSTRIA, 0},
    {9, 9, OCT, 1999, &idx::ESTONIA, 1, &idx::BOSNIA_HERZEGOVINA, 4},
};

// The play-off's fixed ties of a draw before the game's start, in pairs.
const int32_t* const kQualFixedTies[8] = {&idx::SCOTLAND, &idx::ENGLAND,  &idx::ISRAEL, &idx::DENMARK,
                                          &idx::SLOVENIA, &idx::UKRAINE,  &idx::TURKEY, &idx::REPUBLIC_OF_IRELAND};

// Missing statistics are reported and read as 0, which lies below kQualQualifyingLine, so such a
// team counts as expected to qualify and as having done so.
double qual_stat(COMP_STATS* stats, const CLUB* team, int stat) {
  if (!stats || !team) {
    report_failure(kQualSource, __LINE__, "no statistics for the qualifying's grade");
    return 0;
  }
  return stats->team_stat_value(team, stat);
}

// Null teams sort behind real ones, and two nulls compare as equal, which keeps this a valid
// strict ordering for the sorts.
bool qual_by_reputation(const CLUB* a, const CLUB* b) {
  if (!a || !b) return a && !b;
  return compare_reputation_desc(a, b) < 0;
}
}  // namespace

// ---- The format ----

int16_t EURO_CHAMP_QUAL::edition_year_of(int game_year) {
  // Starts one year back so that an edition begun last year is still found. A qualifying year
  // leaves 2 when divided by 4: game year 1999 gives 1998 at once, while 2000 starts at 1999 and
  // moves on to 2002.
  int y = game_year - 1;
  while ((y % 4 + 4) % 4 != 2) ++y;
  return static_cast<int16_t>(y);
}

// Takes the zero-based group number. Groups 1, 3 and 6 have six teams for either host count and
// group 8 only with two hosts; the others have five. These sizes must agree with kQualFixedGroups,
// which is laid out for two hosts.
int EURO_CHAMP_QUAL::group_size(int hosts, int g) {
  if (hosts != 1 && hosts != 2) {
    report_failure(kQualSource, __LINE__, "no group sizes for the host count");
    return 5;
  }
  if (g == 8) return hosts == 2 ? 6 : 5;
  return g == 1 || g == 3 || g == 6 ? 6 : 5;
}

// Gives 6 x 5 + 3 x 6 = 48 places with one host, and 5 x 5 + 4 x 6 = 49 with two.
int EURO_CHAMP_QUAL::group_places(int hosts) {
  int total = 0;
  for (int g = 0; g < EURO_QUAL_GROUPS; ++g) total += group_size(hosts, g);
  return total;
}

// Turns a zero-based position in the reputation order into the first place of its band, so teams
// in one band share an expectation. With one host, index 14 falls in the band ending at 14 and
// gets place 13, still under kQualQualifyingLine; index 15 gets 16. With two hosts the change
// comes one team earlier: index 13 gets 11 and index 14 gets 15.
int EURO_CHAMP_QUAL::expected_place(int hosts, int i) {
  struct BAND {
    int last, place;
  };
  static const BAND one[] = {{8, 1}, {11, 10}, {14, 13}, {17, 16}, {26, 19}, {35, 28}, {44, 37}, {1 << 30, 46}};
  static const BAND two[] = {{8, 1}, {9, 10}, {13, 11}, {17, 15}, {26, 19}, {35, 28}, {44, 37}, {1 << 30, 46}};
  const BAND* bands = hosts == 2 ? two : one;
  // Needs no bound on k, since the last band ends at 1 << 30, above what a list of teams can
  // reach.
  for (int k = 0;; ++k)
    if (i <= bands[k].last) return bands[k].place;
}

DATE EURO_CHAMP_QUAL::draw_date() const { return DATE(10, MAR, year, ENG_SAT); }

// Group -1 is the object's own table and counts only once it has rows and teams; the others are
// stages. A group that is not built gives null, so callers have to test the result.
LEAGUE* EURO_CHAMP_QUAL::group_table(int32_t g) {
  if (g == -1) return rows && team_count > 0 ? this : nullptr;
  if (g < 0 || g > EURO_QUAL_LAST_GROUP_STAGE || g > last_stage || g >= stage_capacity || !stages) return nullptr;
  return as_league_comp(stages[g]);
}

// Keeps a null entry for a group that is not built, so that position k stays group k - 1.
std::vector<LEAGUE*> EURO_CHAMP_QUAL::group_tables() {
  std::vector<LEAGUE*> out;
  for (int32_t g = -1; g <= EURO_QUAL_LAST_GROUP_STAGE; ++g) out.push_back(group_table(g));
  return out;
}

// ---- Construction and editions ----

EURO_CHAMP_QUAL::EURO_CHAMP_QUAL(int16_t game_year, COMP_RECORD* rec) {
  // Without a record the object stays a bare shell with no stages or statistics. With one, a saved
  // edition is tried first, and only if that does not load is a fresh one set up.
  record_id = rec ? rec->id : -1;
  year = edition_year_of(game_year);
  chain_prev = chain_next = -1;
  scope = SCOPE_NATIONAL_TEAMS;
  weight = kQualWeight;
  ruling_body = RB_INDEX_INTERNATIONAL;
  league_flags = kQualFlags;
  idle = 1;
  if (!rec) return;
  if (load_from_disk(1) == 1) return;
  // A load that did not succeed may have left a table or stages behind, so both are freed before
  // the new stage array takes their place.
  free_table();
  free_stages();
  stages = new COMP*[EURO_QUAL_STAGES]();
  stage_capacity = EURO_QUAL_STAGES;
  last_stage = -1;
  parent_stage = -1;
  if (setup_edition() != 1) report_failure(kQualSource, __LINE__, "the qualifying could not be set up");
  if (!stats) stats = new COMP_STATS(this);
  // Only a world of 1999 starts with an edition under way that it knows; in any other
  // late start the edition is not played and the finals start the next.
  if (year < game_year && year == EURO_QUAL_REBUILT_YEAR) rebuild_edition();
}

EURO_CHAMP_QUAL::~EURO_CHAMP_QUAL() { wc_free_league(*this); }

int EURO_CHAMP_QUAL::load_from_disk(int flag) {
  const int loaded = wc_load_league(*this, flag, own_fields_bad_);
  // Code in this class indexes stages by fixed constants up to the play-off, so a save with
  // another stage count is refused. Returning 0 makes the constructor free what was loaded and
  // start afresh.
  if (loaded == 1 && stage_capacity != EURO_QUAL_STAGES) {
    report_failure(kQualSource, __LINE__, "the qualifying's stages do not fit", FailureKind::load_game);
    return 0;
  }
  return loaded;
}

int EURO_CHAMP_QUAL::setup_edition() {
  wc_set_international_rules(*this, 2);
  weight = kQualWeight;
  league_flags = kQualFlags;
  std::memcpy(tie_breaks, kQualTieBreaks, sizeof tie_breaks);
  set_place_counts(*this, kQualGroupPlaces);
  prize_mode = PRIZE_NONE;
  // This calendar is for stage -1, the first group, whose table is the object itself; the league
  // takes its round dates from it. Without a calendar the setup returns 0 and the callers report
  // it.
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(-1);
  if (!table) return 0;
  take_calendar(*table);
  stage_code = EURO_QUAL_GROUP_CODE;
  return 1;
}

void EURO_CHAMP_QUAL::reset_edition() {
  wc_clear_league_edition(*this);
  // The stage array is replaced only when its length differs, because the fixed stage numbers need
  // exactly EURO_QUAL_STAGES slots.
  if (stage_capacity != EURO_QUAL_STAGES) {
    free_stages();
    stages = new COMP*[EURO_QUAL_STAGES]();
    stage_capacity = EURO_QUAL_STAGES;
  }
  last_stage = -1;
  played.clear();
  qual_entrants.clear();
  class_value_2 = 0;
  finished = 0;
  playoff_marks_done = 0;
  // Allows the draw again; left true, the coming edition would never be drawn.
  draw_tried_ = false;
  idle = 1;
}

void EURO_CHAMP_QUAL::next_edition() {
  reset_edition();
  // Moves on at least one edition, then skips those whose year has already passed. From 1998 this
  // gives 2002 in a world still in 2000, but 2010 in one that has reached 2007.
  do {
    year = static_cast<int16_t>(year + 4);
  } while (year < current_date.get_year());
  if (setup_edition() != 1) report_failure(kQualSource, __LINE__, "the next qualifying could not be set up");
}

int EURO_CHAMP_QUAL::skip_season_rollover() {
  finished = 1;
  return 1;
}

void EURO_CHAMP_QUAL::record_winners() { zone_record_winners(*this); }

COMP* EURO_CHAMP_QUAL::target_comp() { return comp_object(idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP); }

// ---- The calendar ----

std::unique_ptr<STAGE_CALENDAR> EURO_CHAMP_QUAL::get_calendar(int32_t stage) {
  // The first group uses the base group code and stage g uses that code plus 1 + g. The play-off
  // calendar depends on the host count through its number of teams.
  if (stage >= -1 && stage <= EURO_QUAL_LAST_GROUP_STAGE)
    return wc_europe_group_calendar(year, static_cast<int16_t>(EURO_QUAL_GROUP_CODE + 1 + stage));
  if (stage == EURO_QUAL_PLAYOFF_STAGE) return wc_europe_playoff_calendar(year, static_cast<int16_t>(playoff_teams(host_count)));
  // The runners-up table plays no matches, so its missing calendar is expected and not reported;
  // null is returned for it as for an unknown stage.
  if (stage != EURO_QUAL_RUNNERS_UP_STAGE) report_failure(kQualSource, __LINE__, "no calendar for the stage");
  return nullptr;
}

// ---- The entrants and the draw ----

void EURO_CHAMP_QUAL::choose_entrants() {
  // Settles host_count first, because the number of places is read from it, then collects the
  // other European national teams and trims them to that number. An empty list afterwards means
  // that no edition is played.
  qual_entrants.clear();
  int32_t host = -1, cohost = -1;
  int hosts = 0;
  if (!host_country) {
    report_failure(kQualSource, __LINE__, "no host table for the finals");
  } else {
    // The finals are two years after the qualifying year, so the 1998 edition asks for the hosts
    // of 2000.
    host_country->get_host(idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP, static_cast<int16_t>(year + 2), &host, &cohost, 1);
    for (int32_t* h : {&host, &cohost}) {
      const NATION* n = nation_at(*h);
      // Only a European host takes a place away from the qualifying. One from elsewhere, or a
      // co-host equal to the host, is set to -1, so it neither counts nor is compared with the
      // nations below.
      if (n && is_key_record(idx::EUROPE, n->continent) && !(h == &cohost && cohost == host))
        ++hosts;
      else
        *h = -1;
    }
  }
  // Finals without a European host in this world (or none known) are drawn as for one.
  if (hosts < 1) hosts = 1;
  host_count = static_cast<int8_t>(hosts);
  // Only as many entrants as the groups have places: the weakest of the rest stay out.
  const int wanted = kQualEntrantsBase - hosts;
  // This cap works in database order, before reputation is looked at; the cut by reputation comes
  // after the sort. With one host, up to 50 teams are collected for 48 places.
  for (int32_t n = 0; n < db_nation_count && static_cast<int>(qual_entrants.size()) < wanted; ++n) {
    const NATION& nation = db_nations[n];
    if (!is_key_record(idx::EUROPE, nation.continent) || n == host || n == cohost) continue;
    if (CLUB* team = nation_national_team(&nation)) qual_entrants.push_back(team);
  }
  const std::size_t places = static_cast<std::size_t>(group_places(host_count));
  if (qual_entrants.size() < places) {
    // A world short of European nations plays no edition, which is no fault of the game.
    qual_entrants.clear();
    return;
  }
  std::stable_sort(qual_entrants.begin(), qual_entrants.end(), qual_by_reputation);
  if (qual_entrants.size() > places) qual_entrants.resize(places);
}

// Used by both the draw and the rebuilt edition; with_schedules is false for the latter, whose
// fixtures are added one by one from kQualResults.
bool EURO_CHAMP_QUAL::build_groups(const std::vector<std::vector<CLUB*>>& table, bool with_schedules) {
  return wc_build_home_away_groups(*this, table, EURO_QUAL_LAST_GROUP_STAGE, with_schedules, kQualGroupRules,
                                   kQualSource);
}

void EURO_CHAMP_QUAL::build_runners_up_table() {
  wc_build_runners_up_stage(*this, EURO_QUAL_RUNNERS_UP_STAGE, EURO_QUAL_GROUPS, EURO_QUAL_RUNNERS_UP_CODE,
                            kQualRunnersUpTieBreaks);
  update_runners_up_table();
}

// Works at most once an edition, whether it succeeds or not, since the flag is set before anything
// can fail; daily_update would otherwise repeat the attempt on later days.
bool EURO_CHAMP_QUAL::draw() {
  if (draw_tried_) return false;
  draw_tried_ = true;
  // Has to run before the sizes are taken, because group_size reads the host_count that it sets.
  choose_entrants();
  std::vector<int> sizes;
  for (int g = 0; g < EURO_QUAL_GROUPS; ++g) sizes.push_back(group_size(host_count, g));
  if (qual_entrants.empty()) return false;
  const std::vector<std::vector<CLUB*>> table = wc_draw_into_groups(qual_entrants, sizes);
  if (!build_groups(table, true)) {
    qual_entrants.clear();
    return false;
  }
  build_runners_up_table();
  // Reads qual_entrants, so the list may be cleared only after this call.
  rank_teams();
  qual_entrants.clear();
  class_value_2 = 1;
  idle = 0;
  return true;
}

void EURO_CHAMP_QUAL::rank_teams() {
  if (!stats) {
    report_failure(kQualSource, __LINE__, "the qualifying has no statistics");
    return;
  }
  // The position in this order is the index that expected_place takes, so the sort has to come
  // before the loop that stores the expectations.
  std::stable_sort(qual_entrants.begin(), qual_entrants.end(), qual_by_reputation);
  wc_zone_enter_entrants(idx::EUROPE, qual_entrants, record());
  for (std::size_t i = 0; i < qual_entrants.size(); ++i)
    if (qual_entrants[i])
      stats->set_team_position(qual_entrants[i], static_cast<uint8_t>(expected_place(host_count, static_cast<int>(i))));
}

// ---- The runners-up ----

void EURO_CHAMP_QUAL::update_runners_up_table() {
  // Rebuilds the comparison of the second-placed teams from the group tables and the kept group
  // fixtures, within a window of dates. Does nothing while the table's stage does not exist.
  LEAGUE* table = stages && EURO_QUAL_RUNNERS_UP_STAGE < stage_capacity
                      ? as_league_comp(stages[EURO_QUAL_RUNNERS_UP_STAGE])
                      : nullptr;
  if (!table) return;
  // The rebuilt edition starts its window on 1 June of its year, ahead of its known results, the
  // earliest of which is from 5 September 1998. Otherwise the window opens with the first round,
  // or on 1 January without a calendar.
  const DATE from = year == EURO_QUAL_REBUILT_YEAR ? DATE(1, JUN, year, -1)
                    : calendar.empty()             ? DATE(1, JAN, year, -1)
                                                   : round_date(0);
  // The seven days are added in both cases: after the last round, or after 31 December of the
  // following year, which gives 7 January.
  const DATE to = (calendar.empty() ? DATE(31, DEC, year + 1, -1) : round_date(calendar_count - 1)).add_days(7);
  wc_refresh_runners_up(*this, table, group_tables(), played, &from, &to);
}

// ---- The daily step ----

bool EURO_CHAMP_QUAL::daily_update(const DATE& date, int flag) {
  if (!record() || date.is_before(draw_date())) return false;
  if (!drawn()) {
    // The draw on its day, or on the first step after it while the groups can still be
    // played; an edition that cannot waits for the finals to start the next.
    if (!flag || date.get_year() != year || calendar.empty() || !date.is_before(round_date(0))) return false;
    if (!draw()) return false;
    return LEAGUE::daily_update(date, flag);
  }
  // Refreshed only on days with a fixture of this competition; build_playoffs refreshes once more
  // itself, so the choice of teams does not rest on this update.
  if (fixture_manager && fixture_manager->has_fixture_on(date, record())) update_runners_up_table();
  return LEAGUE::daily_update(date, flag);
}

int EURO_CHAMP_QUAL::process_fixture(const FIXTURE* fixture, const MATCH_RECORD* match) {
  // Group fixtures are kept because the runners-up table is worked out from them; play-off ties
  // are not. At the limit a fixture is reported and not kept, but it still goes on to the league
  // below. Saving uses the same limit.
  if (fixture && fixture->stage <= EURO_QUAL_LAST_GROUP_STAGE) {
    if (static_cast<int>(played.size()) < EURO_QUAL_MAX_PLAYED)
      played.push_back(*fixture);
    else
      report_failure(kQualSource, __LINE__, "more group fixtures than the qualifying keeps");
  }
  return LEAGUE::process_fixture(fixture, match);
}

void EURO_CHAMP_QUAL::advance_stage() {
  if (last_stage >= EURO_QUAL_PLAYOFF_STAGE || last_stage >= stage_capacity - 1) {
    report_failure(kQualSource, __LINE__, "no stage after the qualifying's last");
    return;
  }
  ++last_stage;
  // The runners-up table has no matches to wait for, so the step goes straight past it to the
  // play-off, building the table first if it is missing.
  if (last_stage >= EURO_QUAL_RUNNERS_UP_STAGE) {
    if (!get_stage(EURO_QUAL_RUNNERS_UP_STAGE)) build_runners_up_table();
    last_stage = EURO_QUAL_PLAYOFF_STAGE;
    build_playoffs();
  }
}

// ---- The play-offs ----

void EURO_CHAMP_QUAL::build_playoffs() {
  // Splits the ranked runners-up: the first ones qualify directly and the last n meet in the
  // play-off. It then settles the remaining group teams and creates the cup stage. The table is
  // refreshed first because the whole split rests on its order.
  update_runners_up_table();
  std::vector<TABLE_ROW*> order = nc_sorted_rows(as_league_comp(get_stage(EURO_QUAL_RUNNERS_UP_STAGE)));
  std::erase_if(order, [](const TABLE_ROW* r) { return !club_at(r->club); });
  const std::size_t best = static_cast<std::size_t>(best_runners_up(host_count));
  const std::size_t n = static_cast<std::size_t>(playoff_teams(host_count));
  // With at least best + n rows the two ends of the order cannot overlap, and the unsigned
  // subtraction order.size() - n below cannot wrap.
  if (order.size() < best + n) {
    report_failure(kQualSource, __LINE__, "too few runners-up for the play-offs");
    return;
  }
  const std::vector<LEAGUE*> groups = group_tables();
  // The best runners-up qualify: their group's first two go through.
  for (std::size_t k = 0; k < best; ++k) {
    CLUB* team = club_at(order[k]->club);
    for (LEAGUE* group : groups) {
      TABLE_ROW* row = group ? group->find_row(team) : nullptr;
      if (!row) continue;
      row->outcome = ROW_QUALIFIED_FOR_FINALS;
      // The group now sends two teams through directly and none to the play-off, so its place
      // counts agree with the outcome just set on the row.
      group->top_places = 2;
      group->top_playoff_places = 0;
      result_news(team, ROW_QUALIFIED_FOR_FINALS, EURO_QUAL_RUNNERS_UP_STAGE, nullptr, 0);
    }
  }
  std::vector<CLUB*> teams;
  for (std::size_t k = order.size() - n; k < order.size(); ++k) teams.push_back(club_at(order[k]->club));
  // Depends on the qualified outcomes being in place already, for the group winners and for the
  // best runners-up marked above: a team that is neither qualified nor in the play-off list is put
  // out here.
  for (LEAGUE* group : groups)
    for (TABLE_ROW* row : nc_sorted_rows(group)) {
      CLUB* team = club_at(row->club);
      if (!team) continue;
      if (std::find(teams.begin(), teams.end(), team) != teams.end()) {
        row->outcome = ROW_PROMOTION_PLAYOFF;
        if (staff_records) staff_records->add_final_position(team, record(), year, EURO_QUAL_PLAYOFF_ROUND, 30);
      } else if (row->outcome != ROW_QUALIFIED_FOR_FINALS) {
        wc_zone_team_out(*this, team);
      }
    }
  std::unique_ptr<STAGE_CALENDAR> rounds = get_calendar(EURO_QUAL_PLAYOFF_STAGE);
  if (!rounds || rounds->cup_rounds.empty()) return;
  // Drawn before the game's start, the ties are those that were played.
  bool fixed = current_date.is_before(game_start_date) && n == std::size(kQualFixedTies);
  if (fixed) {
    std::vector<CLUB*> ties;
    for (const int32_t* nation : kQualFixedTies) ties.push_back(wc_team_of_nation(*nation));
    // The fixed ties are used only if all eight teams exist; one missing team falls back to the
    // teams taken from the table and an ordinary draw.
    fixed = std::none_of(ties.begin(), ties.end(), [](CLUB* t) { return !t; });
    if (fixed) {
      teams = ties;
      rounds->cup_rounds[0].match_rules = static_cast<int16_t>(rounds->cup_rounds[0].match_rules | CUP_RULE_FIXED);
    } else {
      report_failure(kQualSource, __LINE__, "a team of the fixed play-off ties is missing");
    }
  }
  // The stages array owns its entries through raw pointers, so an earlier play-off in this slot is
  // deleted before it is replaced; deleting a null slot is harmless.
  delete stages[EURO_QUAL_PLAYOFF_STAGE];
  auto* stage = new CUP_STAGE(this, static_cast<int16_t>(teams.size()), teams.data(), 1, record(),
                              rounds->cup_rounds.data(), year, EURO_QUAL_PLAYOFF_STAGE, scope, 0, kQualPlayoffWeight,
                              fixed, false, 0, nullptr);
  stages[EURO_QUAL_PLAYOFF_STAGE] = stage;
  last_stage = EURO_QUAL_PLAYOFF_STAGE;
  stage->advance_round(0);
}

// Marks the play-off winners in the group tables once. The flag is set only when the helper
// reports success, so an undecided play-off is tried again at the next call; it is saved with the
// game, so a reload does not repeat the marking.
void EURO_CHAMP_QUAL::mark_playoff_winners() {
  if (playoff_marks_done || !stages || last_stage < EURO_QUAL_PLAYOFF_STAGE) return;
  if (wc_mark_playoff_winners(dynamic_cast<CUP*>(stages[EURO_QUAL_PLAYOFF_STAGE]), group_tables()))
    playoff_marks_done = 1;
}

void EURO_CHAMP_QUAL::set_table_outcomes() {
  // The league's own outcomes are set first and the play-off winners are marked on top of them.
  LEAGUE::set_table_outcomes();
  mark_playoff_winners();
}

// ---- The edition under way in a world of 1999 ----

void EURO_CHAMP_QUAL::rebuild_edition() {
  // Two hosts match the fixed groups, which have the sizes 5, 6, 5, 6, 5, 5, 6, 5, 6, or 49 teams.
  // It is set here because choose_entrants does not run in this path and rank_teams needs the
  // count.
  host_count = 2;
  qual_entrants.clear();
  std::vector<std::vector<CLUB*>> table;
  // A nation without its team: the edition is not played, and the finals start the next.
  if (!wc_fixed_groups(kQualFixedGroups, EURO_QUAL_GROUPS, table, kQualSource)) return;
  // Filled only for rank_teams, which takes its teams from this list; it is emptied again straight
  // afterwards.
  for (const std::vector<CLUB*>& row : table) qual_entrants.insert(qual_entrants.end(), row.begin(), row.end());
  if (!build_groups(table, false)) return;
  build_runners_up_table();
  rank_teams();
  qual_entrants.clear();
  class_value_2 = 1;
  idle = 0;
  // The results number the groups from 1 and the stages start at -1, hence the 2: group 1 is the
  // own table and group 9 is stage 7. The groups must exist by now, because add_pre_played looks
  // both teams up in them.
  for (const QUAL_RESULT& r : kQualResults)
    add_pre_played(r.group - 2, r.day, r.month, r.year, *r.home, r.home_goals, *r.away, r.away_goals);
  update_runners_up_table();
}

// Adds one known match to the fixture list, either as a finished result that also counts in the
// table or as a match still to be played. A wrong group or year, or a team not in that group, is
// reported and nothing is added.
bool EURO_CHAMP_QUAL::add_pre_played(int32_t g, int day, int month, int match_year, int32_t home_nation,
                                     uint8_t home_goals, int32_t away_nation, uint8_t away_goals) {
  LEAGUE* group = g >= -1 && g <= EURO_QUAL_LAST_GROUP_STAGE ? group_table(g) : nullptr;
  if (!group || calendar.empty() || match_year < EURO_QUAL_REBUILT_YEAR || match_year > EURO_QUAL_REBUILT_YEAR + 1) {
    report_failure(kQualSource, __LINE__, "a bad pre-played result");
    return false;
  }
  const CLUB* home = wc_team_of_nation(home_nation);
  const CLUB* away = wc_team_of_nation(away_nation);
  if (!home || !away || !group->find_row(home) || !group->find_row(away)) {
    report_failure(kQualSource, __LINE__, "a pre-played result without its two teams");
    return false;
  }
  FIXTURE f = fixture_template();
  const DATE date(day, month, match_year, -1);
  wc_fill_group_match(*this, f, g, static_cast<int16_t>(EURO_QUAL_GROUP_CODE + 1 + g), date, home, away);
  // A result after the game's start is played in the game.
  const bool to_play = date.is_after(game_start_date);
  f.home_goals = to_play ? FIXTURE_NO_RESULT : home_goals;
  f.away_goals = to_play ? FIXTURE_NO_RESULT : away_goals;
  if (!to_play) f.home_half_time = f.away_half_time = 0;
  if (fixture_manager) fixture_manager->add_fixture(&f, 1);
  if (!to_play) {
    // Goes through the same path as a match played in the game, so the result is also kept for the
    // runners-up table. The group is sorted at once, since later steps read the order of its rows.
    process_fixture(&f, nullptr);
    group->sort_table();
  }
  return true;
}

// ---- Hand-over, outcomes and grades ----

int EURO_CHAMP_QUAL::hand_over(const CLUB* team, int16_t factor, uint8_t* audience, bool enter) {
  // Passes one qualifier to the finals and logs it for the staff, under the finals' own year or,
  // without a finals object, this year + 2. Each path returns -1, which record_staff_honours
  // passes on for group qualifiers and drops for play-off winners.
  COMP_RECORD* finals_record = comp_at(idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP);
  auto* finals = dynamic_cast<EURO_CHAMP*>(target_comp());
  if (staff_records && finals_record)
    staff_records->add_final_position(team, finals_record, static_cast<int16_t>(finals ? finals->year : year + 2), 0,
                                      factor);
  if (audience) *audience = 3;
  if (!finals) {
    report_failure(kQualSource, __LINE__, "no finals to hand the qualifier to");
    return -1;
  }
  // A team handed over once (a best runner-up marked again) keeps its one place.
  if (finals->is_participant(team)) return -1;
  finals->add_qualifier(const_cast<CLUB*>(team));
  // Only callers that pass enter get this entry: teams qualified from the groups do, play-off
  // winners do not.
  if (enter && national_teams && finals_record) national_teams->add_competition_entry(team, finals_record);
  return -1;
}

int EURO_CHAMP_QUAL::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience,
                                          const FIXTURE* fixture, int) {
  if (!club) return 0;
  // Group and runners-up outcomes are handled here. Qualifiers are handed over with factor 100;
  // for teams sent to the play-off or out, -1 is returned without logging, as build_playoffs has
  // dealt with them.
  if (stage < EURO_QUAL_PLAYOFF_STAGE) {
    if (outcome == ROW_QUALIFIED_FOR_FINALS) return hand_over(club, 100, audience, true);
    // The play-off build logs the runners-up and those out.
    if (outcome == ROW_PROMOTION_PLAYOFF || outcome == 254 || outcome == ROW_OUT_OF_CONTENTION) return -1;
    return 0;
  }
  if (stage == EURO_QUAL_PLAYOFF_STAGE) {
    // A play-off winner is handed over with the lower factor 40. The loser has the round it
    // reached logged, which needs the fixture, and is released from the zone.
    if (outcome == CUP_TEAM_WINNER) {
      hand_over(club, 40, audience, false);
    } else if (outcome == CUP_TEAM_RUNNER_UP) {
      if (staff_records && fixture) staff_records->add_round_reached(club, record(), year, fixture->round_code);
      wc_zone_release(club);
    }
  }
  return 0;
}

void EURO_CHAMP_QUAL::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  // Turns places within a stage into places across the whole qualifying, so that they can be held
  // against kQualQualifyingLine. Values for the runners-up stage pass through unchanged.
  if (stage <= EURO_QUAL_LAST_GROUP_STAGE) {
    first = wc_europe_group_band(0, first);
    second = wc_europe_group_band(1, second);
    third = wc_europe_group_band(2, third);
  } else if (stage == EURO_QUAL_PLAYOFF_STAGE) {
    // A play-off winner becomes 13, just under the qualifying line of 14, and a loser 16, above
    // it; other values stay as they are.
    auto band = [](uint8_t v) -> uint8_t { return v == 1 ? 13 : v == 2 ? 16 : v; };
    first = band(first);
    second = band(second);
    third = band(third);
  }
  LEAGUE::set_team_outcome(club, stage, first, second, third);
}

int16_t EURO_CHAMP_QUAL::team_next_round(const CLUB* team) {
  return qual_stat(stats, team, 18) < kQualQualifyingLine ? -2 : -3;
}

int8_t EURO_CHAMP_QUAL::team_qualifies(const CLUB* team) {
  // Compares expectation with achievement: -1 for a team that should have qualified and did not, 1
  // for one that did so against expectation, 0 when the two agree. Expected place 13 with achieved
  // place 16 gives -1.
  const bool expected = qual_stat(stats, team, 18) < kQualQualifyingLine;
  const bool achieved = qual_stat(stats, team, 19) < kQualQualifyingLine;
  if (expected) return achieved ? 0 : -1;
  return achieved ? 1 : 0;
}

// ---- Texts ----

int EURO_CHAMP_QUAL::club_fate_text(int32_t club_id, int fate, int stage, int code, const FIXTURE* fixture,
                                    int32_t value, int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) {
  // Picks the wording by round: the play-off's second leg, then the groups, then the runners-up
  // table. Whatever is not matched, and a call without a text to fill, goes to the league's own
  // version.
  auto base = [&] {
    return LEAGUE::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value, detailed, text);
  };
  if (!text) return base();
  const CLUB* club = club_at(club_id);
  const COMP_RECORD* finals = comp_at(idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP);
  constexpr const char* kQualify = "{}<%s - Team Name (e.g. Scotland)>{} qualify for {}<%s - European Championships Name>{}";
  // Only the second leg is caught here, since it is the one that decides the tie.
  if (fixture && fixture->round_code == EURO_QUAL_PLAYOFF_SECOND_LEG) {
    if (detailed) {
      text->clear();
      cup_result_news_text(club_id, fixture, static_cast<uint8_t>(value), static_cast<uint8_t>(fate), second_value, text);
      return 1;
    }
    nat_fate_text(text,
                  fate == CUP_TEAM_WINNER ? kQualify
                                          : "{}<%s - Team Name (e.g. Scotland)>{} out of {}<%s - European Championships Name>{}",
                  club, finals);
    return 1;
  }
  // The fixture's stage code wins over the code passed in, which serves outcomes that come without
  // a match.
  const int16_t round = fixture ? fixture->stage_code : static_cast<int16_t>(code);
  if (round >= EURO_QUAL_GROUP_CODE && round <= EURO_QUAL_GROUP_CODE + EURO_QUAL_LAST_GROUP_STAGE + 1) {
    if (fate == ROW_QUALIFIED_FOR_FINALS && !detailed) {
      nat_fate_text(text, kQualify, club, finals);
      return 1;
    }
    if (fate == ROW_QUALIFIED_FOR_FINALS || fate == ROW_OUT_OF_CONTENTION) {
      text->clear();
      group_qualification_text(club_id, round, record(), static_cast<uint8_t>(fate), detailed, text);
      return 1;
    }
    return base();
  }
  if (round == EURO_QUAL_RUNNERS_UP_CODE && fate == ROW_QUALIFIED_FOR_FINALS) {
    if (!detailed) {
      nat_fate_text(text, kQualify, club, finals);
      return 1;
    }
    nat_fate_text(text,
                  host_count == 1 ? "{}<%s - Team Name(e.g.Scotland)>{} have finished as one of the three best second "
                                    "placed teams in the {}<%s - Competition Name(e.g.First Division)>{} tournament."
                                  : "{}<%s - Team Name(e.g.Scotland)>{} are the best second placed team in the group "
                                    "stage of the {}<%s - Competition Name(e.g.First Division)>{} tournament.",
                  club, record());
    return 1;
  }
  return base();
}

void EURO_CHAMP_QUAL::place_text(char* text, int capacity, int16_t stage, int16_t, int8_t outcome,
                                 const COMP_RECORD* comp) {
  if (!text || capacity < PLACE_TEXT_MIN) {
    report_failure(kQualSource, __LINE__);
    return;
  }
  char buf[100] = "";
  const int cls = comp ? comp->name_class : 0;
  // Here stage is a stage code, not an index into stages. The test also decides which value means
  // qualified: the row outcome in a group, 1 in the play-off.
  const bool group = stage >= EURO_QUAL_GROUP_CODE && stage <= EURO_QUAL_GROUP_CODE + 13;
  if (group ? outcome == ROW_QUALIFIED_FOR_FINALS : outcome == 1)
    format_text(buf, sizeof buf, "Qualified {}<%s - Ignore>For Finals", cls, "");
  else
    format_text(buf, sizeof buf, group ? "Group Stage" : "Playoff");
  copy_field(text, capacity, buf);
}

// ---- Own fields ----

int EURO_CHAMP_QUAL::load_own_fields(std::FILE* f) {
  // Reads into locals and copies them over only when all three fields are good, so a bad file
  // leaves the members as they were. The first failure stops the reading and sets own_fields_bad_.
  std::vector<FIXTURE> fixtures;
  int8_t hosts = 0;
  int32_t marked = 0;
  bool ok = wc_read_played_fixtures(f, fixtures, EURO_QUAL_MAX_PLAYED, kQualSource);
  ok = ok && wc_read_bounded<int8_t>(f, hosts, 1, 2, kQualSource, "the host count");
  ok = ok && wc_read_bounded<int32_t>(f, marked, 0, 1, kQualSource, "the play-off marks");
  if (!ok) {
    own_fields_bad_ = true;
    return 0;
  }
  played = std::move(fixtures);
  host_count = hosts;
  playoff_marks_done = marked;
  return 1;
}

void EURO_CHAMP_QUAL::save_own_fields(std::FILE* f) {
  // The order and widths must stay those that load_own_fields reads: fixtures, host count,
  // play-off marks. A change on one side alone makes existing saves unreadable.
  wc_write_played_fixtures(f, played, EURO_QUAL_MAX_PLAYED);
  wc_write(f, host_count);
  wc_write(f, playoff_marks_done);
}

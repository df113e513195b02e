/*
 * Runs a season of two 19-round tournaments and relegates two clubs by points average. The
 * competition's own table is the opening tournament, and stage 0 is a LEAGUE_STAGE with the same
 * clubs for the closing one. fill_table builds that stage and seeds the averages if there are
 * none. At the season's end record_winners adds both tables into the averages and marks the two
 * lowest clubs as relegated. next_edition then relies on those marks to move clubs between
 * divisions, before it starts the new edition here and in the second division.
 */
#include "comp/leagues/arg_prm.h"

#include <algorithm>

#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/league_stage.h"
#include "comp/leagues/arg_second.h"
#include "contracts/contract_manager.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/comp_text.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kArgPrmSource = "arg_prm";
constexpr uint8_t kArgLeagueBody = 3;
// Caps how many third-division clubs are collected as candidates for promotion.
constexpr int kArgPrmThirdCandidates = 40;
constexpr int kArgPrmThirdMinimum = 6;
// Twenty clubs meeting once need 19 rounds, so both calendars below have 19 rows.
constexpr int kArgPrmRounds = 19;

// Teams level on points are separated by goal difference, then goals scored, then wins. The
// initialisers are positional, so their order has to follow the struct.
NAT_DIVISION_RULES arg_prm_rules() {
  return {{kArgPrmSource, ARG_PRM_CLUBS, 0, 0, 0, nullptr, &idx::ARGENTINE_SECOND_DIVISION, true, true, -1, -1, 50000, 500000,
           500000, false},
          kArgLeagueBody, 5, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PLAIN_ORDER, -1, NAT_SCAN::stop, false};
}

// Friday evening, Saturday afternoon and Monday evening beside the Sunday.
constexpr int8_t kArgFsm = 0, kArgNone = -1;
// kArgFsm is index 0 of this array, while kArgNone (-1) points at no set and leaves a round
// without these extra slots. get_calendar passes the array's length as a literal 1, which must
// grow with it.
const NAT_SLOT_SET kArgPrmSlots[1] = {{3, {{ENG_FRI, EVE}, {ENG_SAT, AFT}, {ENG_MON, EVE}}}};
// Weekly Sundays from 9 August to 13 December span 18 weeks, which gives the 19 rounds. The last
// round has no slot set.
const NAT_ROUND_ROW kArgOpening[kArgPrmRounds] = {
    {9, AUG, ENG_SUN, AFT, kArgFsm},  {16, AUG, ENG_SUN, AFT, kArgFsm}, {23, AUG, ENG_SUN, AFT, kArgFsm},
    {30, AUG, ENG_SUN, AFT, kArgFsm}, {6, SEP, ENG_SUN, AFT, kArgFsm},  {13, SEP, ENG_SUN, AFT, kArgFsm},
    {20, SEP, ENG_SUN, AFT, kArgFsm}, {27, SEP, ENG_SUN, AFT, kArgFsm}, {4, OCT, ENG_SUN, AFT, kArgFsm},
    {11, OCT, ENG_SUN, AFT, kArgFsm}, {18, OCT, ENG_SUN, AFT, kArgFsm}, {25, OCT, ENG_SUN, AFT, kArgFsm},
    {1, NOV, ENG_SUN, AFT, kArgFsm},  {8, NOV, ENG_SUN, AFT, kArgFsm},  {15, NOV, ENG_SUN, AFT, kArgFsm},
    {22, NOV, ENG_SUN, AFT, kArgFsm}, {29, NOV, ENG_SUN, AFT, kArgFsm}, {6, DEC, ENG_SUN, AFT, kArgFsm},
    {13, DEC, ENG_SUN, AFT, kArgNone},
};
// Sixteen Sundays from 7 March to 20 June are not enough for 19 rounds, so three Wednesdays make
// up the rest. Those and the final round have no slot set.
const NAT_ROUND_ROW kArgClosing[kArgPrmRounds] = {
    {7, MAR, ENG_SUN, AFT, kArgFsm},  {14, MAR, ENG_SUN, AFT, kArgFsm}, {21, MAR, ENG_SUN, AFT, kArgFsm},
    {28, MAR, ENG_SUN, AFT, kArgFsm}, {31, MAR, ENG_WED, EVE, kArgNone}, {4, APR, ENG_SUN, AFT, kArgFsm},
    {11, APR, ENG_SUN, AFT, kArgFsm}, {18, APR, ENG_SUN, AFT, kArgFsm}, {25, APR, ENG_SUN, AFT, kArgFsm},
    {28, APR, ENG_WED, EVE, kArgNone}, {2, MAY, ENG_SUN, AFT, kArgFsm},  {9, MAY, ENG_SUN, AFT, kArgFsm},
    {16, MAY, ENG_SUN, AFT, kArgFsm}, {23, MAY, ENG_SUN, AFT, kArgFsm}, {30, MAY, ENG_SUN, AFT, kArgFsm},
    {2, JUN, ENG_WED, EVE, kArgNone}, {6, JUN, ENG_SUN, AFT, kArgFsm},  {13, JUN, ENG_SUN, AFT, kArgFsm},
    {20, JUN, ENG_SUN, AFT, kArgNone},
};

// Last two seasons of the 20 clubs of the first edition.
const AVERAGE_SEED kArgPrmSeeds[ARG_PRM_CLUBS] = {
    {&idx::BOCA_JUNIORS, {89, 74}, {38, 38}},
    {&idx::RIVER_PLATE, {59, 86}, {38, 38}},
    {&idx::SAN_LORENZO_DE_ALMAGRO, {61, 69}, {38, 38}},
    {&idx::ROSARIO_CENTRAL, {57, 66}, {38, 38}},
    {&idx::INDEPENDIENTE, {51, 61}, {38, 38}},
    {&idx::GIMNASIA_Y_ESGRIMA_DE_LA_PLATA, {62, 49}, {38, 38}},
    {&idx::NEWELL_S_OLD_BOYS, {52, 55}, {38, 38}},
    {&idx::VELEZ_SARSFIELD, {46, 61}, {38, 38}},
    {&idx::COLON_DE_SANTA_FE, {49, 55}, {38, 38}},
    {&idx::UNION_DE_SANTA_FE, {54, 50}, {38, 38}},
    {&idx::TALLERES_DE_CORDOBA, {44, 58}, {38, 38}},
    {&idx::RACING_CLUB, {55, 45}, {38, 38}},
    {&idx::LANUS, {50, 48}, {38, 38}},
    {&idx::CHACARITA_JUNIORS, {0, 45}, {0, 38}},
    {&idx::ARGENTINOS_JUNIORS, {49, 39}, {38, 38}},
    {&idx::ESTUDIANTES_DE_LA_PLATA, {45, 39}, {38, 38}},
    {&idx::BELGRANO_DE_CORDOBA, {44, 39}, {38, 38}},
    {&idx::ALMAGRO, {0, 0}, {0, 0}},
    {&idx::HURACAN, {0, 0}, {0, 0}},
    {&idx::LOS_ANDES, {0, 0}, {0, 0}},
};
}  // namespace

// construct() is called from this body because virtual calls made during a base constructor would
// not reach the overrides of this class.
ARG_PRM::ARG_PRM(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, arg_prm_rules(), 1) { construct(); }

// The base setup runs first so that it cannot overwrite the two values set here.
// build_closing_stage later hands both to the closing stage.
int ARG_PRM::setup_edition() {
  NAT_LEAGUE::setup_edition();
  round_count = 1;  // each tournament is a single round robin
  weight = 15;
  return 1;
}

// Stage -1 is the competition's own table, the opening, and 0 the closing; other stages get null.
// A wrong opening round count is reported, but the closing calendar is still returned.
std::unique_ptr<STAGE_CALENDAR> ARG_PRM::get_calendar(int32_t stage) {
  if (stage == -1) return nat_league_calendar(kArgOpening, kArgPrmRounds, year, kArgPrmSlots, 1, ARG_OPENING_CODE);
  if (stage != 0) return nullptr;
  if (calendar_count != kArgPrmRounds) report_failure(kArgPrmSource, __LINE__, "the opening calendar is not of 19 rounds");
  return nat_league_calendar(kArgClosing, kArgPrmRounds, year, kArgPrmSlots, 1, ARG_CLOSING_CODE);
}

// The base must succeed first, since the closing stage is built from this league's settings and
// team count.
bool ARG_PRM::fill_table() {
  if (!NAT_LEAGUE::fill_table()) return false;
  build_closing_stage();
  // A new game seeds the averages; later editions keep them.
  if (!averages) init_averages();
  return true;
}

int ARG_PRM::load_from_disk(int flag) {
  const int loaded = NAT_LEAGUE::load_from_disk(flag);
  // The averages are checked after a successful load; a positive result from validate is reported
  // but does not turn the load into a failure.
  if (loaded == 1 && averages_table().validate() > 0)
    report_failure(kArgPrmSource, __LINE__, "an average record named no club and was freed");
  return loaded;
}

// Null until build_closing_stage has set last_stage, so callers test the result before using it.
LEAGUE* ARG_PRM::closing_stage() { return last_stage >= 0 ? as_league_comp(get_stage(0)) : nullptr; }

void ARG_PRM::build_closing_stage() {
  if (!stages || stage_capacity < 1) {
    report_failure(kArgPrmSource, __LINE__);
    return;
  }
  // A stage left from an earlier edition is freed here, and the slot is cleared at once so that an
  // early return below leaves no dangling pointer.
  delete stages[0];
  stages[0] = nullptr;
  std::vector<CLUB*> clubs = nat_scan_clubs(record_id, -1, team_count, NAT_SCAN::stop, kArgPrmSource);
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(0);
  // The stage constructor reads team_count entries from the club array, so a shorter list would be
  // read past its end.
  if (!table || static_cast<int>(clubs.size()) < team_count) {
    report_failure(kArgPrmSource, __LINE__, "the closing tournament could not be built");
    return;
  }
  const int8_t places[4] = {top_places, top_playoff_places, bottom_playoff_places, bottom_places};
  // The closing stage takes over this league's points, tie-breaks, places and prize settings. Its
  // constructor copies the rounds, so table and clubs may go out of scope afterwards.
  stages[0] = new LEAGUE_STAGE(this, team_count, clubs.data(), round_count, record(), table->league_rounds.data(),
                               static_cast<int16_t>(table->league_rounds.size()), win_points, draw_points, fixture_kind,
                               tie_breaks, places, year, 0, table->stage_code, weight, scope, fixture_rules, league_flags, -1,
                               prize_pot, prize_mode);
  last_stage = 0;
}

// Each seed row pairs points with matches for two seasons, and a season the club was not in is
// zero in both. Chacarita Juniors, for instance, has 0 from 0 and 45 from 38.
void ARG_PRM::init_averages() {
  AVERAGE_TABLE t = averages_table();
  t.seed(ARG_PRM_CLUBS, year, kArgPrmSeeds, ARG_PRM_CLUBS, record_id, -1);
}

// The opening's points are set first and the closing's added to them, so 20 and 25 points count as
// 45 for the season. record_winners passes 0 while the season is being closed; next_edition passes
// 1, which also clears the clubs that left.
void ARG_PRM::update_average_table(int new_season) {
  AVERAGE_TABLE t = averages_table();
  t.set_points(rows, rows ? team_count : 0);
  if (LEAGUE* closing = closing_stage()) t.add_points(closing->rows, closing->rows ? closing->team_count : 0);
  t.sort(new_season != 0);
  if (new_season) t.clear_leavers(rows, rows ? team_count : 0, record_id, false);
}

void ARG_PRM::record_winners() {
  // The ranking below must include the season just finished, so the averages are refreshed first.
  update_average_table(0);
  AVERAGE_TABLE t = averages_table();
  const std::vector<int> worst = t.worst_first(2);
  std::vector<const CLUB*> down;
  // The second-lowest average first, then the lowest.
  for (auto it = worst.rbegin(); it != worst.rend(); ++it) {
    const CLUB* club = t.club_at(*it);
    if (!club) {
      report_failure(kArgPrmSource, __LINE__, "a relegation place by average holds no club");
      continue;
    }
    // The last record takes place 20 and the other 19: with 20 records, index 19 gives 20 - 0 and
    // index 18 gives 20 - 1.
    const uint8_t place = static_cast<uint8_t>(ARG_PRM_CLUBS - (*it == t.count() - 1 ? 0 : 1));
    result_news(club, ROW_RELEGATED, -1, nullptr, 0);
    // Stage -2 is outside the two stages that set_team_outcome caps at 18, so places 19 and 20 get
    // through.
    set_team_outcome(club, -2, place, place, place);
    down.push_back(club);
  }
  if (worst.size() < 2) report_failure(kArgPrmSource, __LINE__, "too few average records to relegate two clubs");
  // promote_and_relegate picks the clubs that go down by this row outcome, so it has to be set in
  // the tables before the season is rolled over.
  for (LEAGUE* table : nat_tables(this))
    for (const CLUB* club : down)
      if (TABLE_ROW* row = table->find_row(club)) row->outcome = ROW_RELEGATED;
  LEAGUE::record_winners();
  if (LEAGUE* closing = closing_stage()) closing->record_winners();
}

void ARG_PRM::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  // Places 19 and 20 are the relegation by average; a table place reads as 18 at worst.
  if (stage == -1 || stage == 0) {
    // A club last in a table passes 20 and is stored as 18, while a 5 stays 5. The explicit
    // uint8_t is needed because the literal 18 is an int and std::min wants one type.
    first = std::min<uint8_t>(first, 18);
    second = std::min<uint8_t>(second, 18);
    third = std::min<uint8_t>(third, 18);
  }
  LEAGUE::set_team_outcome(club, stage, first, second, third);
}

int ARG_PRM::club_fate_text(int32_t club_id, int fate, int stage, int code, const FIXTURE* fixture, int32_t value,
                            int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) {
  // The special wording is for the detailed text of a relegation from the competition itself with
  // no fixture attached; other cases get the general league text. The club and the record fill the
  // two placeholders in that order.
  if (fate == ROW_RELEGATED && stage == -1 && detailed && !fixture && text) {
    nat_fate_text(text,
                  "{}<%s - Club Name(e.g.Boca Juniors)>{} have been relegated from the {}<%s - Competition "
                  "Name(e.g.Argentine Premier Division)>{} as a result of their poor average of points over the last "
                  "three seasons.",
                  club_at(club_id), record());
    return 1;
  }
  return LEAGUE::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value, detailed, text);
}

void ARG_PRM::promote_and_relegate(int) {
  auto* second = dynamic_cast<ARG_SECOND*>(comp_object(idx::ARGENTINE_SECOND_DIVISION));
  // Positions are stored before any club moves, and also when there is no second division to
  // exchange clubs with.
  store_positions();
  if (!second) return;
  for (LEAGUE* zone : nat_tables(second)) {
    // Tables of the second division other than its own and the Metropolitan zone's take no part in
    // promotion.
    if (zone != second && zone != second->metropolitan_zone()) continue;
    zone->store_positions();
    for (int i = 0; zone->rows && i < zone->team_count; ++i) {
      CLUB* club = club_at(zone->rows[i].club);
      if (!club) continue;
      // Promoted clubs join this division; for the rest, the contract clauses tied to missing
      // promotion are triggered.
      if (zone->rows[i].outcome == ROW_PROMOTED)
        change_club_division(club, record(), 0);
      else if (contract_manager)
        contract_manager->trigger_non_promotion_clauses(club, second->record());
    }
  }
  for (int i = 0; rows && i < team_count; ++i) {
    CLUB* club = club_at(rows[i].club);
    if (!club || rows[i].outcome != ROW_RELEGATED) continue;
    set_club_comp(club, second->record(), 0);
    // A club of neither zone plays where the zones' count puts it: the Metropolitan zone.
    if (club->group != idx::ARGENTINE_INTERIOR_ZONE && club->group != idx::ARGENTINE_METROPOLITAN_ZONE)
      club->group = idx::ARGENTINE_METROPOLITAN_ZONE;
  }
}

// Sends the second division's relegated clubs down and fills the gaps from the third. It runs
// after promote_and_relegate, so the counts below already include clubs that came down from this
// division and leave out those that went up.
void ARG_PRM::refill_second_division() {
  auto* second = dynamic_cast<ARG_SECOND*>(comp_object(idx::ARGENTINE_SECOND_DIVISION));
  if (!second) return;
  second->update_average_table(1);
  std::vector<CLUB*> third;
  // The last db_nation_club_count entries of db_clubs are left out of the scan. Candidates are
  // collected before any relegation, so a club sent down below cannot come straight back up.
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && static_cast<int>(third.size()) < kArgPrmThirdCandidates; ++c) {
    CLUB& club = db_clubs[c];
    if (nation_of(&club) && club.division == idx::ARGENTINE_THIRD_DIVISION && comp_at(club.group)) third.push_back(&club);
  }
  // With no candidates nobody is relegated either, which avoids emptying places that could not be
  // refilled.
  if (third.empty()) return;
  // Fewer than six candidates are still used, but in database order.
  if (static_cast<int>(third.size()) >= kArgPrmThirdMinimum)
    seed_and_shuffle_teams(third.data(), static_cast<int16_t>(third.size()), int16_t{kArgPrmThirdMinimum});
  else
    report_failure(kArgPrmSource, __LINE__, "too few third-division clubs to order");
  const COMP_RECORD* third_record = comp_at(idx::ARGENTINE_THIRD_DIVISION);
  int down_interior = 0, down_metropolitan = 0;
  // At most four clubs go down from the second division's own table and at most three from the
  // Metropolitan zone.
  for (int i = 0; second->rows && i < second->team_count && down_interior < 4; ++i)
    if (CLUB* club = club_at(second->rows[i].club); club && second->rows[i].outcome == ROW_RELEGATED) {
      set_club_comp(club, third_record, 1);
      ++down_interior;
    }
  if (LEAGUE* metro = second->metropolitan_zone())
    for (int i = 0; metro->rows && i < metro->team_count && down_metropolitan < 3; ++i)
      if (CLUB* club = club_at(metro->rows[i].club); club && metro->rows[i].outcome == ROW_RELEGATED) {
        set_club_comp(club, third_record, 1);
        ++down_metropolitan;
      }
  // Clubs are counted afresh instead of assuming a fixed number of gaps. A full zone that loses
  // four by relegation and one by promotion but gains two from above needs three.
  int interior = 0, metropolitan = 0;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    const CLUB& club = db_clubs[c];
    if (club.division != idx::ARGENTINE_SECOND_DIVISION || !comp_at(club.group)) continue;
    (club.group == idx::ARGENTINE_INTERIOR_ZONE ? interior : metropolitan) += 1;
  }
  const COMP_RECORD* second_record = second->record();
  for (CLUB* club : third) {
    if (interior >= ARG_INTERIOR_CLUBS && metropolitan >= ARG_METROPOLITAN_CLUBS) break;
    if (club->group == idx::ARGENTINE_INTERIOR_ZONE) {
      // A full zone skips this candidate and not the whole loop, as a later one may belong to the
      // zone that still has room.
      if (interior >= ARG_INTERIOR_CLUBS) continue;
      ++interior;
    } else if (club->group == idx::ARGENTINE_METROPOLITAN_ZONE) {
      if (metropolitan >= ARG_METROPOLITAN_CLUBS) continue;
      ++metropolitan;
    } else {
      // A club of another group takes only a place still free, and plays where it is
      // counted: the Metropolitan zone.
      if (interior + metropolitan >= ARG_INTERIOR_CLUBS + ARG_METROPOLITAN_CLUBS) continue;
      ++metropolitan;
      club->group = idx::ARGENTINE_METROPOLITAN_ZONE;
    }
    change_club_division(club, second_record, 1);
  }
}

// The order matters: averages take in the finished season, then clubs move between the top two
// divisions, and then the second division is refilled to match.
void ARG_PRM::next_edition() {
  results_recorded = 0;
  update_average_table(1);
  promote_and_relegate(1);
  refill_second_division();
  auto* second = dynamic_cast<ARG_SECOND*>(comp_object(idx::ARGENTINE_SECOND_DIVISION));
  // The closing stage or the second division may be null here, hence the test inside the loop.
  for (LEAGUE* table : {static_cast<LEAGUE*>(this), closing_stage(), static_cast<LEAGUE*>(second)})
    if (table) table->set_club_status(1, ROW_RELEGATED, -3, 1);
  // Both new editions start after the exchanges above, once the clubs of each division are
  // settled.
  NAT_LEAGUE::next_edition();
  if (second) second->next_edition();
}

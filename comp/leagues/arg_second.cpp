/*
 * Runs the Argentine second division's season. The object's own league table is the Interior zone,
 * and the Metropolitan zone is a league stage inside it with its own rows and averages. When both
 * leagues end, advance_stage relegates on points average and builds two promotion cups, and after
 * those it builds two play-offs against Premier Division clubs. The stages talk through the
 * outcome byte on each club's zone row: record_staff_honours writes it as cup ties finish, and the
 * later builders read it to choose their clubs. last_stage tells which stages may be looked up, so
 * it is raised before a stage starts. The Metropolitan averages outlive their stage by passing
 * through kept_metropolitan_ between editions.
 */
#include "comp/leagues/arg_second.h"

#include <algorithm>

#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/cup_stage.h"
#include "comp/fixture.h"
#include "comp/league_stage.h"
#include "comp/leagues/arg_prm.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kArgSecondSource = "arg_second";
constexpr uint8_t kArgSecondBody = 3;
constexpr int kArgSecondStages = 5;
constexpr int kArgZoneDateCount = 34;
constexpr int8_t kArgSecondRelegatedOnAverage = 30;
constexpr int kArgSecondPointsBase = 120;
constexpr int kArgSecondEntrants = 11;

// The braces fill the structure by position, so the order of the values is their meaning. The
// Interior club count and zone index given here make the object's own table the Interior zone; the
// other zone is built separately in build_metropolitan_stage.
NAT_DIVISION_RULES arg_second_rules() {
  return {{kArgSecondSource, ARG_INTERIOR_CLUBS, 2, 4, 2, &idx::ARGENTINE_PREMIER_DIVISION, nullptr, false, true, -1, -1, 0, 0,
           0, false},
          kArgSecondBody, 5, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0},
          LEAGUE_QUALIFY_GROUP, idx::ARGENTINE_INTERIOR_ZONE, NAT_SCAN::stop, false};
}

// Saturdays with a Sunday afternoon slot; the Metropolitan zone leaves out the Interior's
// four extra dates.
constexpr int8_t kArgSun = 0, kArgNoSlot = -1;
const NAT_SLOT_SET kArgSecondSlots[1] = {{1, {{ENG_SUN, AFT}}}};
// One league date. Both zones use it unless interior_only is set; four of the 34 dates are
// flagged, so the Metropolitan calendar gets 30.
struct ARG_ZONE_DATE {
  NAT_ROUND_ROW row;
  bool interior_only;
};
// The array has a fixed size, so removing a row without lowering kArgZoneDateCount would leave a
// zeroed date at the end, and get_calendar would still pass it on.
const ARG_ZONE_DATE kArgZoneDates[kArgZoneDateCount] = {
    {{14, AUG, ENG_SAT, AFT, kArgSun}, true},   {{21, AUG, ENG_SAT, AFT, kArgSun}, false},
    {{28, AUG, ENG_SAT, AFT, kArgSun}, false},  {{7, SEP, ENG_TUE, EVE, kArgNoSlot}, true},
    {{11, SEP, ENG_SAT, AFT, kArgSun}, false},  {{18, SEP, ENG_SAT, AFT, kArgSun}, false},
    {{25, SEP, ENG_SAT, AFT, kArgSun}, false},  {{2, OCT, ENG_SAT, AFT, kArgSun}, false},
    {{9, OCT, ENG_SAT, AFT, kArgSun}, false},   {{16, OCT, ENG_SAT, AFT, kArgSun}, false},
    {{30, OCT, ENG_SAT, AFT, kArgSun}, false},  {{6, NOV, ENG_SAT, AFT, kArgSun}, false},
    {{13, NOV, ENG_SAT, AFT, kArgSun}, false},  {{20, NOV, ENG_SAT, AFT, kArgSun}, false},
    {{27, NOV, ENG_SAT, AFT, kArgSun}, false},  {{4, DEC, ENG_SAT, AFT, kArgSun}, false},
    {{11, DEC, ENG_SAT, AFT, kArgSun}, false},  {{18, DEC, ENG_SAT, AFT, kArgSun}, false},
    {{5, FEB, ENG_SAT, AFT, kArgSun}, true},    {{12, FEB, ENG_SAT, AFT, kArgSun}, false},
    {{19, FEB, ENG_SAT, AFT, kArgSun}, false},  {{26, FEB, ENG_SAT, AFT, kArgSun}, false},
    {{4, MAR, ENG_SAT, AFT, kArgSun}, false},   {{11, MAR, ENG_SAT, AFT, kArgSun}, false},
    {{18, MAR, ENG_SAT, AFT, kArgSun}, false},  {{25, MAR, ENG_SAT, AFT, kArgSun}, false},
    {{1, APR, ENG_SAT, AFT, kArgSun}, false},   {{8, APR, ENG_SAT, AFT, kArgSun}, false},
    {{15, APR, ENG_SAT, AFT, kArgSun}, false},  {{22, APR, ENG_SAT, AFT, kArgSun}, false},
    {{29, APR, ENG_SAT, AFT, kArgSun}, false},  {{6, MAY, ENG_SAT, AFT, kArgSun}, false},
    {{13, MAY, ENG_SAT, AFT, kArgSun}, false},  {{20, MAY, ENG_SAT, AFT, kArgSun}, true},
};

// The promotion stages, all in the year after the edition's: two-legged ties, a level tie
// settled by the entrants' bytes, no replays and no money.
constexpr int16_t kArgSecondLegRules = 0x0804;
const NAT_CUP_ROW kArgFirstPromotion[2] = {
    {21, MAY, ENG_SUN, 27, MAY, ENG_SAT, AFT, 0, 130, 4, 2, 4, 0, 2, 7, 0, 0x0a00, kArgSecondLegRules, 8, 0, 0, 0},
    {4, JUN, ENG_SUN, 10, JUN, ENG_SAT, AFT, 0, 150, 2, 1, 0, 0, 2, 7, 0, 0, kArgSecondLegRules, 8, 0, 0, 0},
};
// The numbers 8, 4, 8, 0 in the first row read as eight clubs, four ties, eight entrants, taken
// from place 0. Next come 6, 3, 2, 8: the four winners and two entrants from place 8. Then 4, 2,
// 1, 10: three winners and one entrant from place 10. The final has two winners and no entrant.
// The places that build_promotion_stages and record_staff_honours fill must agree with these
// offsets.
const NAT_CUP_ROW kArgSecondPromotion[4] = {
    {21, MAY, ENG_SUN, 27, MAY, ENG_SAT, AFT, 0, 10, 8, 4, 8, 0, 2, 4, 0, 0x0200, kArgSecondLegRules, 8, 0, 0, 0},
    {1, JUN, ENG_THU, 3, JUN, ENG_SAT, AFT, 0, 120, 6, 3, 2, 8, 2, 4, 0, 0, kArgSecondLegRules, 8, 0, 0, 0},
    {8, JUN, ENG_THU, 10, JUN, ENG_SAT, AFT, 0, 130, 4, 2, 1, 10, 2, 7, 0, 0, kArgSecondLegRules, 8, 0, 0, 0},
    {18, JUN, ENG_SUN, 24, JUN, ENG_SAT, AFT, 0, 150, 2, 1, 0, 0, 2, 7, 0, 0, kArgSecondLegRules, 8, 0, 0, 0},
};
// Both play-offs against Premier Division clubs use this single round; get_calendar gives them
// different stage codes.
const NAT_CUP_ROW kArgPlayOff[1] = {
    {2, JUL, ENG_SUN, 5, JUL, ENG_WED, EVE, 0, 0, 2, 1, 2, 0, 2, 4, 0, 0x0200, kArgSecondLegRules, 6, 0, 0, 0},
};
// Indexed by stage number, so the order must follow the stage constants. The Metropolitan entry
// keeps the later ones aligned, as get_calendar passes that zone's code directly.
constexpr int16_t kArgStageCodes[kArgSecondStages] = {ARG_METROPOLITAN_CODE, ARG_FIRST_PROMOTION_CODE, 1114, 1115, 1116};

// Each row gives a club, then two seasons' points, then the matches for the same two seasons. A
// row such as {0, 45}, {0, 30} has only one season to count: 45 points from 30 matches. Rows with
// zeros throughout start with no past record. The array's length is also passed to the seeding, so
// rows and ARG_INTERIOR_CLUBS must change together.
const AVERAGE_SEED kArgInteriorSeeds[ARG_INTERIOR_CLUBS] = {
    {&idx::ATLETICO_TUCUMAN, {57, 29}, {30, 30}},
    {&idx::ATLETICO_RAFAELA, {44, 51}, {30, 30}},
    {&idx::JUVENTUD_ANTONIANA_DE_SALTA, {46, 46}, {30, 30}},
    {&idx::INDEPENDIENTE_RIVADAVIA_DE_MENDOZA, {0, 45}, {0, 30}},
    {&idx::SAN_MARTIN_DE_MENDOZA, {38, 50}, {30, 30}},
    {&idx::SAN_MARTIN_DE_SAN_JUAN, {36, 49}, {30, 30}},
    {&idx::GIMNASIA_Y_ESGRIMA_DE_CONCEPCION_DEL_URUGUAY, {37, 47}, {30, 30}},
    {&idx::OLIMPO_DE_BAHIA_BLANCA, {43, 41}, {30, 30}},
    {&idx::ALMIRANTE_BROWN_DE_ARRECIFES, {42, 40}, {30, 30}},
    {&idx::VILLA_MITRE_DE_BAHIA_BLANCA, {0, 41}, {0, 30}},
    {&idx::CIPOLLETTI_DE_RIO_NEGRO, {53, 23}, {30, 30}},
    {&idx::RACING_DE_CORDOBA, {0, 38}, {0, 30}},
    {&idx::SAN_MARTIN_DE_TUCUMAN, {46, 28}, {30, 30}},
    {&idx::GODOY_CRUZ_DE_MENDOZA, {30, 43}, {30, 30}},
    {&idx::GIMNASIA_Y_ESGRIMA_DE_JUJUY, {0, 0}, {0, 0}},
    {&idx::GENERAL_PAZ_JUNIORS_DE_CORDOBA, {0, 0}, {0, 0}},
    {&idx::INSTITUTO_DE_CORDOBA, {57, 0}, {30, 0}},
};
const AVERAGE_SEED kArgMetropolitanSeeds[ARG_METROPOLITAN_CLUBS] = {
    {&idx::ARSENAL_DE_SARANDI, {57, 55}, {32, 34}},
    {&idx::QUILMES, {47, 63}, {32, 34}},
    {&idx::BANFIELD, {43, 59}, {32, 34}},
    {&idx::DEFENSA_Y_JUSTICIA, {44, 52}, {32, 34}},
    {&idx::EL_PORVENIR, {45, 50}, {32, 34}},
    {&idx::TIGRE, {43, 45}, {32, 34}},
    {&idx::PLATENSE, {0, 45}, {0, 34}},
    {&idx::CENTRAL_CORDOBA_DE_ROSARIO, {43, 38}, {32, 34}},
    {&idx::ALL_BOYS, {51, 29}, {32, 34}},
    {&idx::SAN_MIGUEL, {43, 35}, {32, 34}},
    {&idx::NUEVA_CHICAGO, {44, 33}, {32, 34}},
    {&idx::ESTUDIANTES_DE_BUENOS_AIRES, {0, 0}, {0, 0}},
    {&idx::FERRO_CARRIL_OESTE, {0, 0}, {0, 0}},
};

// The row of the club in a table, or none.
TABLE_ROW* arg_row(LEAGUE* table, const CLUB* club) { return table && club ? table->find_row(club) : nullptr; }
// Turns points into a seed where a smaller number means a better season: 63 points give 57, 40
// points give 80. A club without a row counts as having no points and gets 120. The clamp holds
// the result within what int8_t can store, so more than 120 points still give 0.
int8_t arg_points_seed(const TABLE_ROW* row) {
  return static_cast<int8_t>(std::clamp(kArgSecondPointsBase - (row ? int{row->overall.points} : 0), 0, 127));
}
// An outcome of -1 counts as a defeat along with the two named ones, so the callers treat it as a
// club that has gone out.
bool arg_cup_loss(int outcome) { return outcome == CUP_TEAM_RUNNER_UP || outcome == CUP_TEAM_OUT || outcome == -1; }
}  // namespace

ARG_SECOND::ARG_SECOND(int16_t year, COMP_RECORD* record)
    : NAT_LEAGUE(year, record, arg_second_rules(), kArgSecondStages) {
  // Called in this constructor's body because virtual calls made from a base class constructor
  // would not reach the overrides below.
  construct();
}

int ARG_SECOND::setup_edition() {
  NAT_LEAGUE::setup_edition();
  // Set after the base call so that these values are the ones that stand. The Metropolitan stage
  // is later built with the same weight.
  weight = 15;
  prize_mode = PRIZE_NONE;
  return 1;
}

// Stage -1 stands for the object's own table, the Interior zone. The caller owns the calendar, and
// a stage number outside the known range gives null, which the builders check before they use it.
std::unique_ptr<STAGE_CALENDAR> ARG_SECOND::get_calendar(int32_t stage) {
  if (stage == -1 || stage == ARG_METROPOLITAN_STAGE) {
    std::vector<NAT_ROUND_ROW> rows;
    for (const ARG_ZONE_DATE& d : kArgZoneDates)
      if (stage == -1 || !d.interior_only) rows.push_back(d.row);
    return nat_league_calendar(rows.data(), static_cast<int>(rows.size()), year, kArgSecondSlots, 1,
                               stage == -1 ? ARG_INTERIOR_CODE : ARG_METROPOLITAN_CODE);
  }
  // This test also keeps the index into kArgStageCodes within the array.
  if (stage < ARG_FIRST_PROMOTION || stage > ARG_FOURTH_PROMOTION) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->stage_code = kArgStageCodes[stage];
  // Every promotion date falls in May to July of the next year.
  if (stage == ARG_FIRST_PROMOTION) table->cup_rounds = nat_cup_rounds(kArgFirstPromotion, 2, year, AUG);
  if (stage == ARG_SECOND_PROMOTION) table->cup_rounds = nat_cup_rounds(kArgSecondPromotion, 4, year, AUG);
  if (stage >= ARG_THIRD_PROMOTION) table->cup_rounds = nat_cup_rounds(kArgPlayOff, 1, year, AUG);
  return table;
}

// The order matters: the base class fills the Interior rows, then the Metropolitan stage is built,
// and only then can both zones' averages be seeded. If the base call fails, the averages carried
// over from the last edition are dropped, so they cannot reach a later build.
bool ARG_SECOND::fill_table() {
  relegating_club = nullptr;
  if (!NAT_LEAGUE::fill_table()) {
    kept_metropolitan_ = AVERAGE_ARRAY{};
    return false;
  }
  // No averages yet means a new game. In later editions the records already hold earlier seasons,
  // and seeding again would overwrite them.
  const bool new_game = !averages;
  build_metropolitan_stage();
  if (new_game) init_averages();
  return true;
}

// A result other than 1 goes straight back without touching the averages. After a good load both
// zones' records are validated, and a repair is reported but does not turn the load into a
// failure.
int ARG_SECOND::load_from_disk(int flag) {
  const int loaded = NAT_LEAGUE::load_from_disk(flag);
  if (loaded != 1) return loaded;
  int mended = interior_averages().validate();
  if (LEAGUE* metro = metropolitan_zone()) mended += AVERAGE_TABLE(*metro, kArgentineAverages).validate();
  if (mended > 0) report_failure(kArgSecondSource, __LINE__, "an average record named no club and was freed");
  return loaded;
}

// Null until last_stage reaches the Metropolitan stage, and also when its slot is empty because
// the build failed. Callers must therefore test the result.
LEAGUE* ARG_SECOND::metropolitan_zone() {
  return last_stage >= ARG_METROPOLITAN_STAGE ? as_league_comp(get_stage(ARG_METROPOLITAN_STAGE)) : nullptr;
}

// Sorts by the club's group alone: whatever is not Interior is sent to the Metropolitan zone,
// including a club of another division. A returned zone is no proof of membership, so callers
// still look for the club's row.
LEAGUE* ARG_SECOND::zone_of(const CLUB* club) {
  if (!club) return nullptr;
  return club->group == idx::ARGENTINE_INTERIOR_ZONE ? static_cast<LEAGUE*>(this) : metropolitan_zone();
}

void ARG_SECOND::build_metropolitan_stage() {
  // The kept records go with the new stage, or are freed with this call when it fails.
  AVERAGE_ARRAY kept = std::move(kept_metropolitan_);
  // A moved-from object need not be empty, so the member is reset explicitly and cannot offer the
  // same records twice.
  kept_metropolitan_ = AVERAGE_ARRAY{};
  if (!stages || stage_capacity < kArgSecondStages) {
    report_failure(kArgSecondSource, __LINE__);
    return;
  }
  // The old stage goes first and its slot is cleared at once. The early returns below then leave a
  // null slot, which metropolitan_zone reports as no zone, rather than a pointer to a deleted
  // stage.
  delete stages[ARG_METROPOLITAN_STAGE];
  stages[ARG_METROPOLITAN_STAGE] = nullptr;
  last_stage = std::max(last_stage, ARG_METROPOLITAN_STAGE);
  std::vector<CLUB*> clubs = nat_scan_clubs(record_id, idx::ARGENTINE_METROPOLITAN_ZONE, ARG_METROPOLITAN_CLUBS,
                                            NAT_SCAN::stop, kArgSecondSource);
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(ARG_METROPOLITAN_STAGE);
  // A league needs at least two clubs. With two or more but fewer than ARG_METROPOLITAN_CLUBS the
  // zone is still built, and the shortage is only reported.
  if (!table || clubs.size() < 2) {
    report_failure(kArgSecondSource, __LINE__, "the Metropolitan zone has too few clubs");
    return;
  }
  if (clubs.size() < static_cast<std::size_t>(ARG_METROPOLITAN_CLUBS))
    report_failure(kArgSecondSource, __LINE__, "the Metropolitan zone plays with the clubs it has");
  // The stage and the adopted averages are sized by the clubs found, not by the planned number.
  const int16_t n = static_cast<int16_t>(clubs.size());
  const int8_t places[4] = {2, 4, 0, 1};
  auto* stage = new LEAGUE_STAGE(this, n, clubs.data(), round_count, record(), table->league_rounds.data(),
                                 static_cast<int16_t>(table->league_rounds.size()), win_points, draw_points, fixture_kind,
                                 tie_breaks, places, year, ARG_METROPOLITAN_STAGE, table->stage_code, weight, scope, 0,
                                 league_flags, -1, 0, PRIZE_NONE);
  stages[ARG_METROPOLITAN_STAGE] = stage;
  // The table works on the new stage, so records can be adopted only once that stage exists. In a
  // new game nothing was kept, and init_averages fills the table afterwards.
  AVERAGE_TABLE records(*stage, kArgentineAverages);
  if (kept.records)
    records.adopt(std::move(kept), n);
}

// Runs after build_metropolitan_stage, since the Metropolitan seeds are stored with that stage. If
// it could not be built, only the Interior zone is seeded.
void ARG_SECOND::init_averages() {
  interior_averages().seed(ARG_INTERIOR_CLUBS, year, kArgInteriorSeeds, ARG_INTERIOR_CLUBS, record_id,
                           idx::ARGENTINE_INTERIOR_ZONE);
  if (LEAGUE* metro = metropolitan_zone())
    AVERAGE_TABLE(*metro, kArgentineAverages)
        .seed(ARG_METROPOLITAN_CLUBS, year, kArgMetropolitanSeeds, ARG_METROPOLITAN_CLUBS, record_id,
              idx::ARGENTINE_METROPOLITAN_ZONE);
}

// Handles each zone by itself: this season's points go in before the sort so that the order
// reflects them. build_promotion_stages calls it with 0 to refresh the ranking at the end of the
// league; a nonzero value also clears the records of clubs that are no longer in the zone's rows.
void ARG_SECOND::update_average_table(int new_season) {
  for (LEAGUE* zone : {static_cast<LEAGUE*>(this), metropolitan_zone()}) {
    if (!zone) continue;
    AVERAGE_TABLE t(*zone, kArgentineAverages);
    // A zone without rows is passed on with a count of 0, so its null pointer is never paired with
    // a positive length.
    const int n = zone->rows ? zone->team_count : 0;
    t.set_points(zone->rows, n);
    t.sort(new_season != 0);
    if (new_season) t.clear_leavers(zone->rows, n, record_id, true);
  }
}

// Moves the season on one step, though a step can open two stages. Leaving the Metropolitan stage
// builds both promotion cups and takes last_stage to the Second Promotion; leaving that builds
// both play-offs and takes it to the Fourth. A call after that is reported and changes nothing.
void ARG_SECOND::advance_stage() {
  if (last_stage >= ARG_FOURTH_PROMOTION) {
    report_failure(kArgSecondSource, __LINE__);
    return;
  }
  const int32_t from = last_stage;
  ++last_stage;
  if (from == ARG_METROPOLITAN_STAGE) build_promotion_stages();
  if (from == ARG_SECOND_PROMOTION) build_play_offs();
}

// Relegates two clubs of one zone, starting from the worst average. A record whose club has no row
// in the zone, or is already marked relegated, is passed over without using up one of the two
// places. The averages must be sorted and up to date, which build_promotion_stages sees to first.
void ARG_SECOND::relegate_on_average(LEAGUE* zone, AVERAGE_TABLE table, int32_t stage) {
  if (!zone) return;
  int down = 0;
  for (int i : table.worst_first(zone->team_count)) {
    if (down >= 2) break;
    const CLUB* club = table.club_at(i);
    TABLE_ROW* row = arg_row(zone, club);
    if (!row || row->outcome == ROW_RELEGATED) continue;
    row->outcome = ROW_RELEGATED;
    // Stage -2 matches none of the cases in set_team_outcome, so the three bytes go through
    // unchanged. With -1 the second would be replaced by 1.
    set_team_outcome(club, -2, kArgSecondRelegatedOnAverage, kArgSecondRelegatedOnAverage, kArgSecondRelegatedOnAverage);
    // While this is set, record_staff_honours answers 1 for the club's relegation, and
    // club_fate_text words a value of 1 as a relegation on three-season average. It is cleared
    // straight after the news so that no later event is taken for one.
    relegating_club = club;
    zone->result_news(club, ROW_RELEGATED, stage, nullptr, 0);
    relegating_club = nullptr;
    ++down;
  }
}

// Relegation comes before the qualifying marks. A relegated row is neither unmarked nor marked for
// the play-offs, so the loops below skip it, and a club that finished high but has a poor average
// gives its place to the next one.
void ARG_SECOND::build_promotion_stages() {
  update_average_table(0);
  LEAGUE* metro = metropolitan_zone();
  relegate_on_average(this, interior_averages(), -1);
  if (metro) relegate_on_average(metro, AVERAGE_TABLE(*metro, kArgentineAverages), ARG_METROPOLITAN_STAGE);
  // The season's marks stand; where a zone's rows lack them, the top rows take them.
  for (LEAGUE* zone : {static_cast<LEAGUE*>(this), metro}) {
    if (!zone || !zone->rows) continue;
    auto count = [&](int8_t o) {
      int n = 0;
      for (int i = 0; i < zone->team_count; ++i) n += zone->rows[i].outcome == o;
      return n;
    };
    // Pointers are sorted rather than the rows themselves, so the zone's own row order stays as it
    // was.
    std::vector<TABLE_ROW*> order;
    for (int i = 0; i < zone->team_count; ++i) order.push_back(&zone->rows[i]);
    std::stable_sort(order.begin(), order.end(), [](const TABLE_ROW* a, const TABLE_ROW* b) { return a->position < b->position; });
    // An example with two qualifying and four play-off places: second place has just been
    // relegated and places 3 to 6 hold play-off marks. Third place loses its play-off mark and
    // qualifies. The next loop then finds three play-off marks and gives the fourth to seventh
    // place.
    for (TABLE_ROW* r : order) {
      if (count(ROW_QUALIFIED_FROM_GROUP) >= top_places) break;
      if (r->outcome == ROW_PROMOTION_PLAYOFF) r->outcome = ROW_OUTCOME_NONE;
      if (r->outcome == ROW_OUTCOME_NONE) r->outcome = ROW_QUALIFIED_FROM_GROUP;
    }
    for (TABLE_ROW* r : order) {
      if (count(ROW_PROMOTION_PLAYOFF) >= top_playoff_places) break;
      if (r->outcome == ROW_OUTCOME_NONE) r->outcome = ROW_PROMOTION_PLAYOFF;
    }
  }
  // The rows of a zone with an outcome, in table order.
  auto marked = [](LEAGUE* zone, int8_t outcome, std::size_t limit) {
    // A missing zone gives an empty list. The limit protects the fixed place arrays below, which
    // have room for two or four clubs from each zone.
    std::vector<CLUB*> out;
    std::vector<const TABLE_ROW*> order;
    for (int i = 0; zone && zone->rows && i < zone->team_count; ++i) order.push_back(&zone->rows[i]);
    std::stable_sort(order.begin(), order.end(), [](const TABLE_ROW* a, const TABLE_ROW* b) { return a->position < b->position; });
    for (const TABLE_ROW* r : order)
      if (r->outcome == outcome && out.size() < limit) out.push_back(club_at(r->club));
    return out;
  };
  // Empty places keep seed 0. In the Second Promotion, places 8 to 10 stay that way until
  // record_staff_honours puts in a First Promotion loser with a real seed.
  auto seeds_of = [&](CLUB* const* clubs, int n, std::vector<int8_t>& seeds) {
    seeds.assign(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i)
      if (clubs[i]) seeds[static_cast<std::size_t>(i)] = arg_points_seed(arg_row(zone_of(clubs[i]), clubs[i]));
  };
  // The First Promotion: Interior first against Metropolitan second, Interior second
  // against Metropolitan first.
  const std::vector<CLUB*> interior_top = marked(this, ROW_QUALIFIED_FROM_GROUP, 2);
  const std::vector<CLUB*> metro_top = marked(metro, ROW_QUALIFIED_FROM_GROUP, 2);
  CLUB* first[4] = {};
  // Places 0 and 1 form one tie, and 2 and 3 the other. Interior clubs go to 0 and 2, Metropolitan
  // clubs to 3 and 1, so each zone's winner meets the other zone's second club.
  const int first_places[2][2] = {{0, 2}, {3, 1}};
  for (std::size_t k = 0; k < interior_top.size(); ++k) first[first_places[0][k]] = interior_top[k];
  for (std::size_t k = 0; k < metro_top.size(); ++k) first[first_places[1][k]] = metro_top[k];
  std::vector<int8_t> seeds;
  seeds_of(first, 4, seeds);
  std::unique_ptr<STAGE_CALENDAR> one = get_calendar(ARG_FIRST_PROMOTION);
  if (one && stages) {
    auto* stage = new CUP_STAGE(this, 4, first, 2, record(), one->cup_rounds.data(), year, ARG_FIRST_PROMOTION, scope,
                                one->stage_code, 20, true, false, 0, seeds.data());
    // The stage is put in its slot before its first round is advanced, so a lookup made during
    // that call can find it. The other cup builders keep the same order.
    stages[ARG_FIRST_PROMOTION] = stage;
    stage->advance_round(0);
  } else {
    report_failure(kArgSecondSource, __LINE__);
  }
  // The Second Promotion: zone places 3 to 6, the last three places kept for the First
  // Promotion's losers.
  const std::vector<CLUB*> interior_next = marked(this, ROW_PROMOTION_PLAYOFF, 4);
  const std::vector<CLUB*> metro_next = marked(metro, ROW_PROMOTION_PLAYOFF, 4);
  CLUB* second[kArgSecondEntrants] = {};
  // The two lists run in opposite directions so that neighbouring places pair strong with weak:
  // Interior third meets Metropolitan sixth at 0 and 1, and Interior sixth meets Metropolitan
  // third at 6 and 7.
  const int interior_places[4] = {0, 2, 4, 6}, metro_places[4] = {7, 5, 3, 1};
  for (std::size_t k = 0; k < interior_next.size(); ++k) second[interior_places[k]] = interior_next[k];
  for (std::size_t k = 0; k < metro_next.size(); ++k) second[metro_places[k]] = metro_next[k];
  seeds_of(second, kArgSecondEntrants, seeds);
  std::unique_ptr<STAGE_CALENDAR> two = get_calendar(ARG_SECOND_PROMOTION);
  // Raised before the cup is created and started, and even if it cannot be built, so the season
  // still moves on to the play-offs.
  last_stage = ARG_SECOND_PROMOTION;
  if (two && stages) {
    auto* stage = new CUP_STAGE(this, kArgSecondEntrants, second, 4, record(), two->cup_rounds.data(), year,
                                ARG_SECOND_PROMOTION, scope, two->stage_code, 20, true, false, 0, seeds.data());
    stages[ARG_SECOND_PROMOTION] = stage;
    stage->advance_round(0);
  } else {
    report_failure(kArgSecondSource, __LINE__);
  }
}

// Pairs the Premier Division club at one averages index with the runner-up of the feeder cup. If
// that runner-up already has a promotion or play-off mark, the best average in its zone that is
// still free takes the place. When a club is missing, the failure is reported and the stage is not
// built.
void ARG_SECOND::build_play_off(int32_t stage, int premier_record, int32_t feeder) {
  auto* prm = dynamic_cast<ARG_PRM*>(comp_object(idx::ARGENTINE_PREMIER_DIVISION));
  // The second choice only gives the variable a valid table to start from: without the Premier
  // Division the next test returns before the table is read.
  AVERAGE_TABLE premier = prm ? prm->averages_table() : AVERAGE_TABLE(*this, kArgentineAverages);
  // The play-offs name records 16 and 17: a shorter table builds neither.
  if (!prm || premier.count() <= ARG_PRM_THIRD_PLAYOFF_RECORD) {
    report_failure(kArgSecondSource, __LINE__, "the premier division's averages are too short for the play-offs");
    return;
  }
  CLUB* clubs[2] = {premier.club_at(premier_record), nullptr};
  auto* cup = dynamic_cast<CUP*>(get_stage(feeder));
  for (int t = 0; cup && cup->cup_teams && t < cup->team_count && !clubs[1]; ++t)
    if (cup->cup_teams[t].status == CUP_TEAM_RUNNER_UP) clubs[1] = cup->team_club(t);
  TABLE_ROW* row = arg_row(this, clubs[1]);
  LEAGUE* zone = this;
  // The runner-up may come from either zone. The zone variable has to follow the row, because a
  // replacement is later taken from that same zone's averages.
  if (!row) {
    zone = metropolitan_zone();
    row = arg_row(zone, clubs[1]);
  }
  if (!row) {
    report_failure(kArgSecondSource, __LINE__, "a promotion stage's runner-up is in neither zone");
  } else if (row->outcome != ROW_PROMOTED && row->outcome != ROW_PROMOTION_PLAYOFF) {
    // The mark reserves the club. If one club loses both promotion finals, the Third Promotion
    // takes it here, and the Fourth then finds it marked and turns to the best free average.
    row->outcome = ROW_PROMOTION_PLAYOFF;
  } else {
    // The runner-up has gone up or plays on: the zone's best average still without a place.
    clubs[1] = nullptr;
    AVERAGE_TABLE records(*zone, kArgentineAverages);
    // Index 0 is the best average, so the search runs from the top. Relegated, promoted and
    // already qualified clubs fail the test below, while a club knocked out of the Second
    // Promotion can come back in.
    for (int i = 0; i < records.count() && !clubs[1]; ++i) {
      CLUB* club = records.club_at(i);
      TABLE_ROW* r = arg_row(zone, club);
      if (r && (r->outcome == ROW_OUTCOME_NONE || r->outcome == ROW_OUT_OF_CONTENTION)) {
        r->outcome = ROW_PROMOTION_PLAYOFF;
        clubs[1] = club;
      }
    }
  }
  if (!clubs[0] || !clubs[1]) {
    report_failure(kArgSecondSource, __LINE__, "a promotion play-off is missing a club");
    return;
  }
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(stage);
  if (!table || !stages) {
    report_failure(kArgSecondSource, __LINE__);
    return;
  }
  const int8_t seeds[2] = {0, 0};
  auto* cup_stage = new CUP_STAGE(this, 2, clubs, 1, record(), table->cup_rounds.data(), year, static_cast<int8_t>(stage),
                                  scope, table->stage_code, 20, true, false, 0, seeds);
  stages[stage] = cup_stage;
  cup_stage->advance_round(0);
}

// The order of the two calls decides who gets a contested club: the first marks its runner-up, and
// the second must respect that mark. last_stage is raised beforehand so that it covers both new
// stages.
void ARG_SECOND::build_play_offs() {
  last_stage = ARG_FOURTH_PROMOTION;
  build_play_off(ARG_THIRD_PROMOTION, ARG_PRM_THIRD_PLAYOFF_RECORD, ARG_FIRST_PROMOTION);
  build_play_off(ARG_FOURTH_PROMOTION, ARG_PRM_FOURTH_PLAYOFF_RECORD, ARG_SECOND_PROMOTION);
}

// The winners are taken from the First Promotion, not from the top of either zone's table.
void ARG_SECOND::record_winners() { record_stage_winners(this, ARG_FIRST_PROMOTION); }

// Besides honours, this updates zone rows as stages finish, and its return value carries meaning.
// In the league stages 1 marks a relegation on average; in the play-offs it is the index of the
// division the club belongs to; otherwise it is 0.
int ARG_SECOND::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                                     int flag) {
  if (!club) return 0;
  if (stage == -1 || stage == ARG_METROPOLITAN_STAGE) {
    LEAGUE::record_staff_honours(club, outcome, stage, audience, fixture, flag);
    return outcome == ROW_RELEGATED && club == relegating_club ? 1 : 0;
  }
  LEAGUE* zone = zone_of(club);
  TABLE_ROW* row = arg_row(zone, club);
  if (stage == ARG_FIRST_PROMOTION || stage == ARG_SECOND_PROMOTION) {
    if (!row) return 0;
    if (outcome == CUP_TEAM_WINNER) {
      row->outcome = ROW_PROMOTED;
      // The First Promotion's winner holds the division's title in its history.
      if (staff_records && stage == ARG_FIRST_PROMOTION) staff_records->add_league_title(club, record());
      if (staff_records) staff_records->add_promotion(club, record(), 50);
    } else if (stage == ARG_FIRST_PROMOTION && arg_cup_loss(outcome)) {
      // A loser of the First Promotion goes on in the Second: the final's loser to its
      // semi-finals (place 10), a semi-final's to its quarter-finals (8, then 9).
      row->outcome = ROW_PROMOTION_PLAYOFF;
      // The cup may not exist yet, or may have failed to build. The pointer is then null and the
      // club keeps its play-off mark without being entered.
      auto* next = dynamic_cast<CUP*>(last_stage >= ARG_SECOND_PROMOTION ? get_stage(ARG_SECOND_PROMOTION) : nullptr);
      const bool final_loser = outcome == CUP_TEAM_RUNNER_UP;
      int place = final_loser ? 10 : 8;
      // The first beaten semi-finalist finds place 8 free and takes it; the second sees it filled
      // and moves to 9. The next test writes only to an empty place, so a club already there is
      // not overwritten.
      if (!final_loser && next && next->cup_teams && next->team_count > 8 && next->cup_teams[8].club != -1) place = 9;
      if (next && next->cup_teams && place < next->team_count && next->cup_teams[place].club == -1) {
        next->cup_teams[place].club = club->id;
        // Replaces the 0 that the place was created with, so the newcomer is ranked by its league
        // points like the clubs already in the cup.
        next->cup_teams[place].seed = arg_points_seed(row);
      }
      if (staff_records) staff_records->add_final_position(club, record(), year, final_loser ? 130 : 120, 40);
    } else if (stage == ARG_SECOND_PROMOTION && arg_cup_loss(outcome)) {
      // Clears the play-off mark, which makes the club available again when build_play_off looks
      // for opponents.
      row->outcome = ROW_OUT_OF_CONTENTION;
      if (staff_records && fixture) staff_records->add_round_reached(club, record(), year, fixture->round_code);
    }
    return 0;
  }
  if (stage != ARG_THIRD_PROMOTION && stage != ARG_FOURTH_PROMOTION) return 0;
  if (outcome != CUP_TEAM_WINNER && outcome != CUP_TEAM_RUNNER_UP) return 0;
  const bool won = outcome == CUP_TEAM_WINNER;
  auto* prm = dynamic_cast<ARG_PRM*>(comp_object(idx::ARGENTINE_PREMIER_DIVISION));
  LEAGUE* closing = prm ? prm->closing_stage() : nullptr;
  TABLE_ROW* opening_row = arg_row(prm, club);
  TABLE_ROW* closing_row = arg_row(closing, club);
  // A club with rows in both Premier tournaments is the top-flight side of the tie. Both rows get
  // the same outcome, so the two tables agree on whether it stays up: winning leaves it out of
  // contention, losing relegates it.
  if (opening_row && closing_row) {
    opening_row->outcome = closing_row->outcome = won ? ROW_OUT_OF_CONTENTION : ROW_RELEGATED;
    if (!won && staff_records) staff_records->add_relegation(club, prm->record());
    return idx::ARGENTINE_PREMIER_DIVISION;
  }
  // The other side of the tie is a second division club, which goes up if it wins and otherwise
  // stays where it is.
  if (row) {
    row->outcome = won ? ROW_PROMOTED : ROW_OUT_OF_CONTENTION;
    if (won && staff_records) staff_records->add_promotion(club, record(), 40);
  }
  return record_id;
}

// Picks the wording by stage and then by fate, with a full sentence when detailed is set and a
// short label otherwise. Cases without special wording go to the base class, as does a call
// without a text object.
int ARG_SECOND::club_fate_text(int32_t club_id, int fate, int stage, int code, const FIXTURE* fixture, int32_t value,
                               int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) {
  auto base = [&] {
    return LEAGUE::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value, detailed, text);
  };
  if (!text) return base();
  const CLUB* club = club_at(club_id);
  const COMP_RECORD* premier = comp_at(idx::ARGENTINE_PREMIER_DIVISION);
  // League fates come without a fixture. When there is one, its own stage takes precedence over
  // the argument below, so a cup match is described by the cup it belongs to.
  if (!fixture && (stage == -1 || stage == ARG_METROPOLITAN_STAGE)) {
    if (fate == ROW_QUALIFIED_FROM_GROUP) {
      nat_fate_text(text,
                    detailed ? "{}<%s - Club Name(e.g.Boca Juniors)>{} have qualified for the First Promotion semi finals "
                               "of the {}<%s - Competition Name(e.g.Argentine Second Division)>{}."
                             : "{}<%s - Club Name(e.g.Boca Juniors)>{} qualify for First Promotion",
                    club, detailed ? record() : nullptr);
      return 1;
    }
    if (fate == ROW_PROMOTION_PLAYOFF) {
      nat_fate_text(text,
                    detailed ? "{}<%s - Club Name(e.g.Boca Juniors)>{} have qualified for the Second Promotion stage of "
                               "the {}<%s - Competition Name(e.g.Argentine Second Division)>{}."
                             : "{}<%s - Club Name(e.g.Boca Juniors)>{} qualify for Second Promotion",
                    club, detailed ? record() : nullptr);
      return 1;
    }
    if (fate == ROW_RELEGATED) {
      if (!detailed)
        nat_fate_text(text, "{}<%s - Club Name(e.g.Boca Juniors)>{} relegated", club, nullptr);
      else if (value == 1)
        nat_fate_text(text,
                      "{}<%s - Club Name(e.g.Boca Juniors)>{} have been relegated from the {}<%s - Competition "
                      "Name(e.g.Argentine Premier Division)>{} as a result of their poor average of points over the last "
                      "three seasons.",
                      club, record());
      else
        nat_fate_text(text,
                      "{}<%s - Club Name(e.g.Boca Juniors)>{} have been relegated from the {}<%s - Competition "
                      "Name(e.g.Argentine Premier Division)>{} .",
                      club, record());
      return 1;
    }
    return base();
  }
  const int32_t cup_stage = fixture ? int32_t{fixture->stage} : stage;
  if (cup_stage == ARG_FIRST_PROMOTION) {
    if (fate == CUP_TEAM_WINNER) {
      nat_fate_text(text,
                    detailed ? "{}<%s - Club Name(e.g.Grampus Eight)>{} have won promotion to the {}<%s - Competition "
                               "Name(e.g.Argentine Premier Division)>{}."
                             : "{}<%s - Club Name(e.g.Boca Juniors)>{} win promotion",
                    club, premier);
      return 1;
    }
    if (fate == CUP_TEAM_RUNNER_UP || fate == CUP_TEAM_OUT) {
      if (!detailed)
        nat_fate_text(text, "{}<%s - Club Name(e.g.Boca Juniors)>{} qualify for playoffs", club, nullptr);
      else
        nat_fate_text(text,
                      fate == CUP_TEAM_RUNNER_UP
                          ? "{}<%s - Club Name(e.g.Grampus Eight)>{} have lost in the First Promotion final of the "
                            "{}<%s - Competition Name(e.g.Argentine Premier Division)>{} but will enter the semi final "
                            "stage of the Second Promotion."
                          : "{}<%s - Club Name(e.g.Grampus Eight)>{} have lost in the First Promotion semi final of the "
                            "{}<%s - Competition Name(e.g.Argentine Premier Division)>{} but will enter the quarter final "
                            "stage of the Second Promotion.",
                      club, record());
      return 1;
    }
    return base();
  }
  if (cup_stage == ARG_SECOND_PROMOTION) {
    // The Second Promotion has only short labels of its own; detailed sentences and clubs still in
    // the cup are left to the base class.
    if (detailed || fate == CUP_TEAM_IN) return base();
    if (fate == CUP_TEAM_WINNER) {
      nat_fate_text(text, "{}<%s - Club Name(e.g.Boca Juniors)>{} win promotion", club, nullptr);
      return 1;
    }
    if (fate == CUP_TEAM_RUNNER_UP || fate == CUP_TEAM_OUT) {
      nat_fate_text(text, "{}<%s - Club Name(e.g.Boca Juniors)>{} knocked out of playoffs", club, nullptr);
      return 1;
    }
    return 0;
  }
  if (cup_stage >= ARG_THIRD_PROMOTION && !detailed) {
    // Despite its name this argument is read here. It is compared with the same Premier Division
    // index that record_staff_honours returns for a top-flight club, because winning the tie means
    // survival for one side and promotion for the other.
    const bool premier_club = unused_3 == idx::ARGENTINE_PREMIER_DIVISION;
    const bool won = fate == CUP_TEAM_WINNER;
    nat_fate_text(text,
                  premier_club ? (won ? "{}<%s - Team Name(e.g.Brighton)>{} avoid relegation"
                                      : "{}<%s - Team Name(e.g.Brighton)>{} relegated")
                               : (won ? "{}<%s - Club Name(e.g.Boca Juniors)>{} win promotion"
                                      : "{}<%s - Team Name(e.g.Brighton)>{} miss out on promotion"),
                  club, nullptr);
    return 1;
  }
  return base();
}

// Ranks both zones as a single list by rating and gives each club an expected place. Needs the
// stats object; without it the failure is reported and nothing is set.
void ARG_SECOND::rank_teams() {
  if (!stats) {
    report_failure(kArgSecondSource, __LINE__);
    return;
  }
  std::vector<CLUB*> clubs;
  for (LEAGUE* zone : {static_cast<LEAGUE*>(this), metropolitan_zone()})
    for (int i = 0; zone && zone->rows && i < zone->team_count; ++i)
      if (CLUB* club = club_at(zone->rows[i].club)) clubs.push_back(club);
  sort_clubs_by_rating(clubs.data(), static_cast<int>(clubs.size()));
  // The expected places of the thirty: strongest first.
  const int steps[][2] = {{2, 1}, {3, 3}, {5, 4}, {8, 6}, {15, 9}, {27, 16}, {28, 28}, {30, 29}};
  for (std::size_t k = 0; k < clubs.size(); ++k) {
    int place = 29;
    for (const auto& s : steps)
      if (static_cast<int>(k) < s[0]) {
        place = s[1];
        break;
      }
    stats->set_team_position(clubs[k], place);
  }
}

// Translates the stage's outcome bytes before the base class stores them. League stages pass on
// only the first byte and fix the others at 1 and 30; the play-offs pass all three unchanged.
void ARG_SECOND::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  auto first_promotion = [](uint8_t v) -> uint8_t { return v == 2 ? 6 : v == 3 ? 10 : v; };
  // Moves each value down by one but leaves 1 alone, so 4 becomes 3 while 1 and 2 both become 1.
  auto second_promotion = [](uint8_t v) -> uint8_t { return v == 1 ? 1 : static_cast<uint8_t>(v - 1); };
  if (stage == -1 || stage == ARG_METROPOLITAN_STAGE)
    LEAGUE::set_team_outcome(club, stage, first, 1, 30);
  else if (stage == ARG_FIRST_PROMOTION)
    LEAGUE::set_team_outcome(club, stage, first_promotion(first), 1, first_promotion(third));
  else if (stage == ARG_SECOND_PROMOTION)
    LEAGUE::set_team_outcome(club, stage, second_promotion(first), second_promotion(second), second_promotion(third));
  else
    LEAGUE::set_team_outcome(club, stage, first, second, third);
}

void ARG_SECOND::next_edition() {
  // The averages are taken out of the Metropolitan stage before the base class starts the new
  // edition, because rebuilding the zone deletes that stage. build_metropolitan_stage then hands
  // them to its successor.
  if (LEAGUE* metro = metropolitan_zone()) kept_metropolitan_ = AVERAGE_TABLE(*metro, kArgentineAverages).release();
  relegating_club = nullptr;
  NAT_LEAGUE::next_edition();
  // Drops whatever the new edition did not take up, so old records cannot turn up in a later
  // season.
  kept_metropolitan_ = AVERAGE_ARRAY{};
}

/*
 * Runs the Spanish top division and leads the season change for the levels below it. What lies
 * under the second division takes one of two forms: the second division B with its four groups, or
 * a placeholder level that this object owns, saves and deletes. next_edition() looks up which one
 * is there, moves the clubs by that path, and only then starts the new editions from the top down.
 * Clubs change level through their division field in the database, so the order of the moves
 * decides what later steps see.
 */
#include "comp/leagues/spa_first.h"

#include <algorithm>

#include "comp/comp_stats.h"
#include "comp/leagues/spa_lower.h"
#include "comp/leagues/spa_second.h"
#include "comp/leagues/spa_second_b.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/officials.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kSpaFirstSource = "spa_first";
constexpr int kSpaFirstPoolCandidates = 200;
constexpr int kSpaSecondBClubs = 4 * SPA_SECOND_B_GROUP_CLUBS;
constexpr int8_t kSpaF1 = SPA_ONE_SLOT, kSpaFNo = SPA_NO_SLOTS;

NAT_DIVISION_RULES first_rules() {
  return {{kSpaFirstSource, 20, 0, 0, 3, nullptr, &idx::SPANISH_SECOND_DIVISION, true, false, -1, -1, 250000, 5000000,
           5000000, false},
          SPA_LEAGUE_BODY, 7, 3, {TIE_BREAK_HEAD_TO_HEAD, TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION | LEAGUE_PLAIN_ORDER, -1, NAT_SCAN::stop, false};
}

// Even years (A): the holiday round is round 16 (index 15); odd years (B): round 17 (index 16).
const NAT_ROUND_ROW kSpaFirstEven[37] = {
    {30, AUG, ENG_SUN, AFT, kSpaF1}, {13, SEP, ENG_SUN, AFT, kSpaF1}, {20, SEP, ENG_SUN, AFT, kSpaF1}, {27, SEP, ENG_SUN, AFT, kSpaF1},
    {4, OCT, ENG_SUN, AFT, kSpaF1},  {18, OCT, ENG_SUN, AFT, kSpaF1}, {25, OCT, ENG_SUN, AFT, kSpaF1}, {1, NOV, ENG_SUN, AFT, kSpaF1},
    {8, NOV, ENG_SUN, AFT, kSpaF1},  {15, NOV, ENG_SUN, AFT, kSpaF1}, {22, NOV, ENG_SUN, AFT, kSpaF1}, {29, NOV, ENG_SUN, AFT, kSpaF1},
    {6, DEC, ENG_SUN, AFT, kSpaF1},  {13, DEC, ENG_SUN, AFT, kSpaF1}, {20, DEC, ENG_SUN, AFT, kSpaF1}, {3, JAN, ENG_SUN, AFT, kSpaF1},
    {10, JAN, ENG_SUN, AFT, kSpaF1}, {17, JAN, ENG_SUN, AFT, kSpaF1}, {24, JAN, ENG_SUN, AFT, kSpaF1}, {31, JAN, ENG_SUN, AFT, kSpaF1},
    {7, FEB, ENG_SUN, AFT, kSpaF1},  {14, FEB, ENG_SUN, AFT, kSpaF1}, {21, FEB, ENG_SUN, AFT, kSpaF1}, {28, FEB, ENG_SUN, AFT, kSpaF1},
    {7, MAR, ENG_SUN, AFT, kSpaF1},  {14, MAR, ENG_SUN, AFT, kSpaF1}, {21, MAR, ENG_SUN, AFT, kSpaF1}, {4, APR, ENG_SUN, AFT, kSpaF1},
    {11, APR, ENG_SUN, AFT, kSpaF1}, {18, APR, ENG_SUN, AFT, kSpaF1}, {25, APR, ENG_SUN, AFT, kSpaF1}, {2, MAY, ENG_SUN, AFT, kSpaF1},
    {9, MAY, ENG_SUN, AFT, kSpaF1},  {16, MAY, ENG_SUN, AFT, kSpaF1}, {23, MAY, ENG_SUN, AFT, kSpaF1}, {30, MAY, ENG_SUN, AFT, kSpaF1},
    {6, JUN, ENG_SUN, AFT, kSpaFNo},
};
const NAT_ROUND_ROW kSpaFirstOdd[37] = {
    {22, AUG, ENG_SUN, AFT, kSpaF1}, {29, AUG, ENG_SUN, AFT, kSpaF1}, {12, SEP, ENG_SUN, EVE, kSpaF1},  {19, SEP, ENG_SUN, AFT, kSpaF1},
    {26, SEP, ENG_SUN, AFT, kSpaF1}, {3, OCT, ENG_SUN, AFT, kSpaF1},  {17, OCT, ENG_SUN, AFT, kSpaF1},  {20, OCT, ENG_WED, EVE, kSpaFNo},
    {24, OCT, ENG_SUN, AFT, kSpaF1}, {31, OCT, ENG_SUN, AFT, kSpaF1}, {7, NOV, ENG_SUN, AFT, kSpaF1},   {21, NOV, ENG_SUN, AFT, kSpaF1},
    {28, NOV, ENG_SUN, AFT, kSpaF1}, {5, DEC, ENG_SUN, AFT, kSpaF1},  {12, DEC, ENG_SUN, AFT, kSpaF1},  {19, DEC, ENG_SUN, AFT, kSpaF1},
    {5, JAN, ENG_WED, EVE, kSpaFNo}, {9, JAN, ENG_SUN, AFT, kSpaF1},  {16, JAN, ENG_SUN, AFT, kSpaF1},  {23, JAN, ENG_SUN, AFT, kSpaF1},
    {30, JAN, ENG_SUN, AFT, kSpaF1}, {6, FEB, ENG_SUN, AFT, kSpaF1},  {13, FEB, ENG_SUN, AFT, kSpaF1},  {20, FEB, ENG_SUN, AFT, kSpaF1},
    {27, FEB, ENG_SUN, AFT, kSpaF1}, {5, MAR, ENG_SUN, AFT, kSpaF1},  {12, MAR, ENG_SUN, AFT, kSpaF1},  {19, MAR, ENG_SUN, AFT, kSpaF1},
    {26, MAR, ENG_SUN, AFT, kSpaF1}, {2, APR, ENG_SUN, AFT, kSpaF1},  {9, APR, ENG_SUN, AFT, kSpaF1},   {16, APR, ENG_SUN, AFT, kSpaF1},
    {23, APR, ENG_SUN, AFT, kSpaF1}, {30, APR, ENG_SUN, AFT, kSpaF1}, {7, MAY, ENG_SUN, AFT, kSpaF1},   {14, MAY, ENG_SUN, AFT, kSpaF1},
    {21, MAY, ENG_SUN, AFT, kSpaFNo},
};

// Null when the competition is not running or is of another type. next_edition() takes null as the
// sign that clubs are exchanged with the placeholder level instead.
SPA_SECOND_B* spa_second_b_level() { return dynamic_cast<SPA_SECOND_B*>(comp_object(idx::SPANISH_SECOND_DIVISION_B)); }

// The built group tables of the second division B.
std::vector<LEAGUE*> spa_second_b_groups(SPA_SECOND_B* level) {
  std::vector<LEAGUE*> out;
  for (int g = 0; level && g < 4; ++g)
    if (LEAGUE* t = level->group_table(g)) out.push_back(t);
  return out;
}

bool spa_in_b_record(int32_t division) {
  // A negative group record is passed over, so it cannot match a club whose division holds the
  // same negative value.
  for (int g = 0; g < 4; ++g)
    if (SPA_SECOND_B::group_record(g) >= 0 && division == SPA_SECOND_B::group_record(g)) return true;
  return false;
}
}  // namespace

int16_t SPA_FIRST::division_size(int16_t) { return first_rules().base.clubs; }

SPA_FIRST::SPA_FIRST(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, first_rules(), 0) {
  // Runs in the body, after the null initialiser of lower_level, so a placeholder that
  // load_own_fields() makes while a game loads is kept. Called from a base constructor it would be
  // wiped by that initialiser.
  construct();
  // A restored game made its placeholder as it loaded its own fields.
  if (!lower_level && !nat_lower_leagues_active(record_id) && rows) lower_level = new SPA_LOWER(this->year);
}

SPA_FIRST::~SPA_FIRST() {
  // The slot is cleared before the delete, or it would keep a dangling pointer. The comparison
  // leaves the slot alone if another competition has taken it over.
  if (lower_level && comp_object(lower_level->record_id) == lower_level) running_competitions[lower_level->record_id] = nullptr;
  delete lower_level;
  lower_level = nullptr;
}

std::unique_ptr<STAGE_CALENDAR> SPA_FIRST::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  const bool odd = year % 2 != 0;
  // The 37 rows and the holiday round make the 38 rounds of 20 clubs meeting twice. In odd years
  // index 16 puts the holiday round between 19 December and 5 January, in even years index 15
  // between 20 December and 3 January.
  return spa_league_calendar(odd ? kSpaFirstOdd : kSpaFirstEven, 37, year, odd ? 16 : 15, odd, SPA_ONE_SLOT, 0,
                             kSpaFirstSource);
}

bool SPA_FIRST::fill_table() {
  // Clubs still under the placeholder's record return to the general pool before the table is
  // filled. The bound leaves out the last db_nation_club_count entries.
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    if (db_clubs[c].division == idx::SPANISH_LOWER_DIVISION) db_clubs[c].division = idx::A_LOWER_DIVISION;
  return NAT_LEAGUE::fill_table();
}

void SPA_FIRST::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  // The two places above the relegated ones read as the last safe place or as relegation.
  if (second == 17 || second == 18) second = 16;
  // With the line above, a range of 17 to 18 is passed on as 16 to 19.
  if (third == 17 || third == 18) third = 19;
  LEAGUE::set_team_outcome(club, stage, first, second, third);
}

void SPA_FIRST::make_lower_level(int16_t edition_year) {
  // Overwrites the pointer without deleting the old object, so a caller has to free that first, as
  // load_own_fields() does.
  lower_level = nat_lower_leagues_active(record_id) ? nullptr : new SPA_LOWER(edition_year);
}

int SPA_FIRST::load_own_fields(std::FILE*) {
  // The placeholder keeps its own file; a game saved with the lower leagues played and
  // restored without them starts a fresh one.
  delete lower_level;
  lower_level = nullptr;
  if (!nat_lower_leagues_active(record_id)) {
    make_lower_level(year);
    if (lower_level && !lower_level->rows) report_failure(kSpaFirstSource, __LINE__, "the lower level was not saved");
  }
  return 1;
}

void SPA_FIRST::save_own_fields(std::FILE*) {
  // Pairs with load_from_disk(1) in the placeholder's constructor, which is how load_own_fields()
  // gets the level back merely by building a new object.
  if (lower_level) lower_level->save_to_disk(1);
}

int SPA_FIRST::fix_b_team_outcomes() {
  SPA_SECOND_B* level = spa_second_b_level();
  LEAGUE* second = nat_division(idx::SPANISH_SECOND_DIVISION);
  if (!level || !second) return 0;
  NAT_B_TEAM_CHAIN chain{this, second, idx::SPANISH_SECOND_DIVISION_B, {}, 1, kSpaFirstSource};
  for (int g = 0; g < 4; ++g) chain.groups.push_back({SPA_SECOND_B::group_record(g), level->group_table(g)});
  return nat_fix_b_team_outcomes(chain);
}

bool SPA_FIRST::chain_tables_final() {
  LEAGUE* second = nat_division(idx::SPANISH_SECOND_DIVISION);
  return season_complete && second && second->season_complete;
}

void SPA_FIRST::promote_and_relegate(int swap) {
  LEAGUE* second = nat_division(idx::SPANISH_SECOND_DIVISION);
  // Each table's positions are stored before its clubs move. Without a running second division
  // nothing moves at all.
  store_positions();
  if (!second) return;
  second->store_positions();
  move_clubs_between(this, second, 1, 1, -1, -1);
  const std::vector<LEAGUE*> groups = spa_second_b_groups(spa_second_b_level());
  for (LEAGUE* g : groups) g->store_positions();
  for (LEAGUE* g : groups) move_clubs_between(second, g, 1, swap ? swap : 1, -1, -1);
}

void SPA_FIRST::refill_second_b() {
  SPA_SECOND_B* level = spa_second_b_level();
  if (!level) return;
  const int32_t end = db_club_count - db_nation_club_count;
  const std::vector<LEAGUE*> groups = spa_second_b_groups(level);
  // One place more in all when a group played with 19.
  int extra = 0;
  // At most one place is added, however many groups played with 19: if 16 clubs go down and one
  // group was short, 17 come up.
  for (LEAGUE* g : groups) extra = g->team_count == SPA_SECOND_B_GROUP_CLUBS - 1 ? 1 : extra;
  const int down = nat_relegate_to_pool(this, groups, idx::A_LOWER_DIVISION, true);
  std::vector<CLUB*> candidates;
  for (int32_t c = 0; c < end && static_cast<int>(candidates.size()) < kSpaFirstPoolCandidates; ++c) {
    CLUB* club = &db_clubs[c];
    if (club->nation != idx::SPAIN || club->division != idx::A_LOWER_DIVISION) continue;
    // A B team never joins its first team's level.
    CLUB* first = nullptr;
    if (nat_is_b_team(club, &first) && first->division == idx::SPANISH_SECOND_DIVISION_B) continue;
    candidates.push_back(club);
  }
  nat_promote_from_pool(this, candidates, down + extra, idx::SPANISH_SECOND_DIVISION_B, true, kSpaFirstSource);
}

bool SPA_FIRST::assign_second_b_groups() {
  std::vector<CLUB*> clubs;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && static_cast<int>(clubs.size()) < kSpaSecondBClubs; ++c)
    if (db_clubs[c].division == idx::SPANISH_SECOND_DIVISION_B) clubs.push_back(&db_clubs[c]);
  if (static_cast<int>(clubs.size()) != kSpaSecondBClubs) {
    report_failure(kSpaFirstSource, __LINE__, "the second division B does not hold 80 clubs; its groups stay");
    return false;
  }
  // The first sort covers all the clubs and brings the southern 20 to the front; the second leaves
  // those in place and orders the other 60 from west to east. Places 0 to 19 then go to group 3,
  // 20 to 39 to group 0, 40 to 59 to group 1 and 60 to 79 to group 2.
  nat_sort_by_coordinate(clubs.begin(), clubs.end(), true);
  nat_sort_by_coordinate(clubs.begin() + SPA_SECOND_B_GROUP_CLUBS, clubs.end(), false);
  nat_assign_blocks(clubs, {{SPA_SECOND_B::group_record(3), SPA_SECOND_B_GROUP_CLUBS},
                            {SPA_SECOND_B::group_record(0), SPA_SECOND_B_GROUP_CLUBS},
                            {SPA_SECOND_B::group_record(1), SPA_SECOND_B_GROUP_CLUBS},
                            {SPA_SECOND_B::group_record(2), SPA_SECOND_B_GROUP_CLUBS}});
  return true;
}

void SPA_FIRST::exchange_with_lower_level() {
  LEAGUE* second = nat_division(idx::SPANISH_SECOND_DIVISION);
  if (!second || !second->rows) return;
  // A B team whose first team has come down to its division goes down too.
  for (int i = 0; i < second->team_count; ++i) {
    CLUB* b_team = club_at(second->rows[i].club);
    CLUB* first = nullptr;
    // promote_and_relegate() has already run, so the divisions read here are next season's. A B
    // team that has itself gone up to the first division is spared. The mark has to be set before
    // the relegation below, so that the team goes down with the others.
    if (!nat_is_b_team(b_team, &first) || first->division != idx::SPANISH_SECOND_DIVISION ||
        b_team->division == idx::SPANISH_FIRST_DIVISION)
      continue;
    second->rows[i].outcome = ROW_RELEGATED;
    second->send_b_team_relegation_news(record(), b_team, first, 1);
  }
  const int down = nat_relegate_to_pool(this, {second}, idx::SPANISH_SECOND_DIVISION_B1, false);
  int up = 0;
  // Refusing clubs already in the top two divisions also keeps one that the first loop below has
  // moved up from being counted again by the second.
  auto eligible = [](const CLUB* club) {
    CLUB* first = nullptr;
    return club && !(nat_is_b_team(club, &first) && first->division == idx::SPANISH_SECOND_DIVISION) &&
           club->division != idx::SPANISH_SECOND_DIVISION && club->division != idx::SPANISH_FIRST_DIVISION;
  };
  // Table order decides who goes up, passing over clubs that are not eligible: with 4 down and
  // only the third row barred, rows 0, 1, 3 and 4 go up. The B records are searched only if this
  // leaves places open.
  for (int i = 0; lower_level && lower_level->rows && i < lower_level->team_count && up < down; ++i) {
    CLUB* club = club_at(lower_level->rows[i].club);
    if (!eligible(club)) continue;
    change_club_division(club, comp_at(idx::SPANISH_SECOND_DIVISION), 0);
    ++up;
  }
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && up < down; ++c) {
    CLUB* club = &db_clubs[c];
    if (!spa_in_b_record(club->division) || !eligible(club)) continue;
    change_club_division(club, comp_at(idx::SPANISH_SECOND_DIVISION), 0);
    ++up;
  }
  if (up < down) report_failure(kSpaFirstSource, __LINE__, "too few clubs to fill the second division");
}

void SPA_FIRST::next_edition() {
  results_recorded = 0;
  SPA_SECOND_B* level = spa_second_b_level();
  // The outcomes are corrected before any club moves, because the moves follow them. The groups
  // are dealt out after the last move, when the level has its clubs for the new season.
  if (level) fix_b_team_outcomes();
  promote_and_relegate(1);
  if (level) {
    refill_second_b();
    assign_second_b_groups();
  } else {
    exchange_with_lower_level();
  }
  // If this division cannot start, the season change stops here and the levels below keep their
  // finished edition.
  if (!start_next_year(false)) return;
  if (LEAGUE* second = nat_division(idx::SPANISH_SECOND_DIVISION)) second->next_edition();
  if (level)
    level->next_edition();
  else if (lower_level)
    lower_level->next_edition();
  notify_managers();
  if (officials_manager) officials_manager->renew_referees(record());
}

/*
 * Picks the 90 clubs of the cup and the 32 of its knock-out; the base in ita_cup.cpp does the
 * rest. The order of entrant_list is the draw: the base cuts the groups from its front, five clubs
 * at a time, and empties the places it takes. What is left at the end, places 80 to 89, is what
 * knockout_clubs later adds to the group winners and best runners-up. Both methods refuse a wrong
 * number of clubs, and the base then does not play that part.
 */
#include "comp/cups/ita_c_cup.h"

#include <algorithm>

#include "comp/comp_util.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kItaCCupSource = "ita_c_cup";
constexpr int kItaCCupGroupClubs = 80;   // the list places the groups are drawn from
constexpr int kItaCCupBlock = 10;        // blocks of nearby clubs split at random into two groups
constexpr int kItaCCupBestRunnersUp = 6;
constexpr int16_t kItaCSecondLeg = CUP_RULE_PENALTIES | CUP_RULE_EXTRA_TIME;

const NAT_ROUND_ROW kItaCCupGroupRounds[5] = {{16, AUG, ENG_WED, EVE, -1},
                                              {20, AUG, ENG_SUN, AFT, -1},
                                              {23, AUG, ENG_WED, EVE, -1},
                                              {27, AUG, ENG_SUN, AFT, -1},
                                              {31, AUG, ENG_THU, EVE, -1}};
const NAT_CUP_ROW kItaCCupKnockout[5] = {
    {1, SEP, ENG_FRI, 11, OCT, ENG_WED, EVE, 0, 20, 32, 16, 32, 0, 2, 14, 0, 0, kItaCSecondLeg, 4, 0, -1, 0},
    {26, OCT, ENG_THU, 1, NOV, ENG_WED, EVE, 0, 30, 16, 8, 0, 0, 2, 7, 0, 0, kItaCSecondLeg, 4, 0, -1, 0},
    {9, NOV, ENG_THU, 15, NOV, ENG_WED, EVE, 0, 120, 8, 4, 0, 0, 2, 14, 0, 0, kItaCSecondLeg, 6, 0, -1, 0},
    {30, NOV, ENG_THU, 11, APR, ENG_WED, EVE, 0, 130, 4, 2, 0, 0, 2, 14, 0, 0, kItaCSecondLeg, 6, 0, -1, 0},
    {26, APR, ENG_THU, 9, MAY, ENG_WED, EVE, 0, 150, 2, 1, 0, 0, 2, 7, 0, 0, kItaCSecondLeg, 6, 0, -1, 0},
};
// Group places as places of the whole cup; a fifth place shares the fourth's.
const uint8_t kItaCCupPlaces[5][2] = {{1, 17}, {33, 33}, {59, 59}, {75, 75}, {75, 75}};

const ITA_GROUP_CUP_RULES kItaCCupRules{kItaCCupSource, 90, 16, 5, 1055, 300000, kItaCCupGroupRounds, kItaCCupKnockout, 32,
                                        16, kItaCCupPlaces, "{}<%s - Team Name(e.g.Ajax)>{} through to second round"};

bool ita_serie_c(int32_t d) {
  return d == idx::ITALIAN_SERIE_C1_A || d == idx::ITALIAN_SERIE_C1_B || d == idx::ITALIAN_SERIE_C2_A ||
         d == idx::ITALIAN_SERIE_C2_B || d == idx::ITALIAN_SERIE_C2_C;
}

void ita_shuffle_block(std::vector<CLUB*>& list, int from, int to) {
  // The end is cut to the list's length, so a short list is never overrun, and a block of fewer
  // than two clubs is left as it is.
  to = std::min(to, static_cast<int>(list.size()));
  if (to - from > 1) shuffle_pointers(list.data() + from, static_cast<int16_t>(to - from));
}
}  // namespace

ITA_C_CUP::ITA_C_CUP(int16_t edition_year, COMP_RECORD* record) : ITA_GROUP_CUP(edition_year, record, kItaCCupRules) {
  // A loaded edition is taken as it stands; starting one here would draw the groups again.
  if (load_from_disk(1) == 1) {
    complete = true;
    return;
  }
  if (!eng_division_has_clubs(idx::ITALIAN_SERIE_C1_A)) return;
  start_edition();
}

bool ITA_C_CUP::select_entrants() {
  entrant_list.clear();
  std::vector<CLUB*> list;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && static_cast<int>(list.size()) < entrant_count; ++c)
    if (db_clubs[c].nation == idx::ITALY && ita_serie_c(db_clubs[c].division)) list.push_back(&db_clubs[c]);
  if (static_cast<int>(list.size()) != entrant_count) {
    report_failure(kItaCCupSource, __LINE__, "the Serie C cup needs 90 clubs; the cup is not played");
    return false;
  }
  // The latest relegated from Serie B and the beaten C1 play-off clubs wait for the knock-out.
  int held = kItaCCupGroupClubs;
  // Places 80 to 89 stay out of the groups. Each swap sends one club there and brings the club of
  // that place into the first 80, so held runs from 80 to 90 and at most ten clubs change over.
  for (int i = 0; i < kItaCCupGroupClubs && held < entrant_count; ++i) {
    const CLUB* club = list[static_cast<std::size_t>(i)];
    const bool beaten_playoff = (club->previous_division == idx::ITALIAN_SERIE_C1_A ||
                                 club->previous_division == idx::ITALIAN_SERIE_C1_B) &&
                                club->last_position >= 3 && club->last_position <= 5;
    if (club->previous_division == idx::ITALIAN_SERIE_B || beaten_playoff)
      std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(held++)]);
  }
  // Groups of nearby clubs, west to east, each block of ten split at random.
  ita_shuffle_block(list, 0, kItaCCupGroupClubs);
  // The sort ends at place 80, so the clubs held back keep their places behind the groups.
  nat_sort_by_coordinate(list.begin(), list.begin() + kItaCCupGroupClubs, false);
  // A block of ten becomes two neighbouring groups, its first five clubs and its last five. The
  // club sorted 7th can land in either of the first two groups, but not in the third.
  for (int from = 0; from < kItaCCupGroupClubs; from += kItaCCupBlock) ita_shuffle_block(list, from, from + kItaCCupBlock);
  entrant_list = std::move(list);
  return true;
}

// Lists sixteen winners, six runners-up and ten held clubs, 32 in all. The seeds stay empty, so
// the base passes none to the knock-out. An empty result tells the base not to build it.
std::vector<CLUB*> ITA_C_CUP::knockout_clubs(std::vector<int8_t>& seeds) {
  seeds.clear();
  std::vector<CLUB*> clubs;
  struct RunnerUp {
    // A copy of the table row, so the sort moves these and leaves the group's own table alone.
    TABLE_ROW row;
    LEAGUE* group;
  };
  std::vector<RunnerUp> second;
  for (LEAGUE* g : groups()) {
    TABLE_ROW* top = nat_fixed_row(g, 0, kItaCCupSource);
    TABLE_ROW* next = nat_fixed_row(g, 1, kItaCCupSource);
    // One group without a fixed first or second place stops the whole knock-out, as its winner's
    // place could not be filled.
    if (!top || !next || !club_at(top->club)) return {};
    clubs.push_back(club_at(top->club));
    second.push_back({*next, g});
  }
  // The best runners-up by points, goal difference, goals scored and wins.
  std::stable_sort(second.begin(), second.end(), [](const RunnerUp& a, const RunnerUp& b) {
    const STAT_BLOCK x = a.row.overall, y = b.row.overall;
    // With equal points, 8-4 and 6-2 both give a difference of 4, so goals scored decide and 8
    // goals go first. Clubs level on all four counts keep the order of their groups, as the sort
    // is stable.
    if (x.points != y.points) return x.points > y.points;
    const int dx = x.goals_for - x.goals_against, dy = y.goals_for - y.goals_against;
    if (dx != dy) return dx > dy;
    if (x.goals_for != y.goals_for) return x.goals_for > y.goals_for;
    return x.won > y.won;
  });
  for (int k = 0; k < kItaCCupBestRunnersUp && k < static_cast<int>(second.size()); ++k) {
    LEAGUE* g = second[static_cast<std::size_t>(k)].group;
    CLUB* club = club_at(second[static_cast<std::size_t>(k)].row.club);
    // The outcome goes into the group's own row, since the one in second is a copy. The group's
    // top_places is raised to match, for the six groups that send two clubs.
    if (TABLE_ROW* row = g->find_row(club)) row->outcome = ROW_QUALIFIED_FROM_GROUP;
    g->top_places = 2;
    clubs.push_back(club);
  }
  for (CLUB* c : entrant_list)
    if (c && static_cast<int>(clubs.size()) < cup_rules.knockout_clubs) clubs.push_back(c);
  if (static_cast<int>(clubs.size()) != cup_rules.knockout_clubs) {
    report_failure(kItaCCupSource, __LINE__, "the Serie C cup's knock-out needs 32 clubs");
    return {};
  }
  return clubs;
}

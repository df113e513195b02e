/*
 * Gives ITA_LEAGUE the rules, dates and first-season fixtures of Serie A, and carries out the
 * yearly turnover of the Italian divisions. next_edition leads it: clubs move between divisions by
 * the final tables, the lowest running level exchanges clubs with the pool beneath it, the Serie C
 * groups are redrawn by latitude, and the divisions restart from Serie A down. Each step works on
 * the clubs' division fields as the step before left them, so the order matters. Whether Serie
 * C2/A is running decides which exchange is made and which level is treated as the lowest.
 */
#include "comp/leagues/ita_ser_a.h"

#include <algorithm>

#include "comp/comp_util.h"
#include "comp/uefa_seeding.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/officials.h"
#include "news/news.h"
#include "news/news_item.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kItaSerASource = "ita_ser_a";
constexpr int kItaGroupClubs = 18;
// Three clubs for each group above the pool: nine for the three C2 groups, six for the two C1
// groups. Each figure is also the smallest pool with which its exchange takes place.
constexpr int kItaPoolUp = 9, kItaC2PoolUp = 6;

NAT_DIVISION_RULES ita_ser_a_rules() {
  // 18 clubs, nobody up and four down, with no division above and Serie B below. Clubs level on
  // points are split by goal difference, then goals scored, then head-to-head.
  return {{kItaSerASource, 18, 0, 0, 4, nullptr, &idx::ITALIAN_SERIE_B, true, false, -1, -1, 250000, 5000000, 5000000,
           false},
          ITA_LEAGUE_BODY, 7, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_HEAD_TO_HEAD, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION | LEAGUE_PLAIN_ORDER, -1, NAT_SCAN::stop, false};
}

// Sunday and Saturday evenings and Saturday afternoon.
const NAT_SLOT_SET kItaSerASlots[1] = {{3, {{ENG_SUN, EVE}, {ENG_SAT, EVE}, {ENG_SAT, AFT}}}};
// Index into kItaSerASlots, or -1 for a round without extra slots. The midweek rounds and the last
// four rounds of the season carry -1.
constexpr int8_t kItaA3 = 0, kItaANo = -1;
// Edition years divisible by four start in October and catch up in midweek.
const NAT_ROUND_ROW kItaSerALeap[19] = {
    {3, OCT, ENG_SUN, AFT, kItaA3},  {17, OCT, ENG_SUN, AFT, kItaA3}, {24, OCT, ENG_SUN, AFT, kItaA3}, {31, OCT, ENG_SUN, AFT, kItaA3},
    {7, NOV, ENG_SUN, AFT, kItaA3},  {14, NOV, ENG_SUN, AFT, kItaA3}, {21, NOV, ENG_SUN, AFT, kItaA3}, {28, NOV, ENG_SUN, AFT, kItaA3},
    {5, DEC, ENG_SUN, AFT, kItaA3},  {12, DEC, ENG_SUN, AFT, kItaA3}, {15, DEC, ENG_WED, EVE, kItaANo}, {19, DEC, ENG_SUN, AFT, kItaA3},
    {6, JAN, ENG_THU, EVE, kItaANo}, {9, JAN, ENG_SUN, AFT, kItaA3},  {16, JAN, ENG_SUN, AFT, kItaA3}, {19, JAN, ENG_WED, EVE, kItaANo},
    {23, JAN, ENG_SUN, AFT, kItaA3}, {30, JAN, ENG_SUN, AFT, kItaA3}, {2, FEB, ENG_WED, EVE, kItaANo},
};
// Both autumn tables must hold 19 rounds, since get_calendar writes the spring table from index 19
// on and 19 + 15 fills the 34. The other table starts four weeks later and makes up the time with
// Wednesday rounds on 15 December, 19 January and 2 February.
const NAT_ROUND_ROW kItaSerAOther[19] = {
    {5, SEP, ENG_SUN, AFT, kItaA3},  {12, SEP, ENG_SUN, AFT, kItaA3}, {19, SEP, ENG_SUN, AFT, kItaA3}, {26, SEP, ENG_SUN, AFT, kItaA3},
    {3, OCT, ENG_SUN, AFT, kItaA3},  {17, OCT, ENG_SUN, AFT, kItaA3}, {24, OCT, ENG_SUN, AFT, kItaA3}, {31, OCT, ENG_SUN, AFT, kItaA3},
    {7, NOV, ENG_SUN, AFT, kItaA3},  {21, NOV, ENG_SUN, AFT, kItaA3}, {28, NOV, ENG_SUN, AFT, kItaA3}, {5, DEC, ENG_SUN, AFT, kItaA3},
    {12, DEC, ENG_SUN, AFT, kItaA3}, {19, DEC, ENG_SUN, AFT, kItaA3}, {6, JAN, ENG_THU, EVE, kItaANo}, {9, JAN, ENG_SUN, AFT, kItaA3},
    {16, JAN, ENG_SUN, AFT, kItaA3}, {23, JAN, ENG_SUN, AFT, kItaA3}, {30, JAN, ENG_SUN, AFT, kItaA3},
};
// Rounds 20 to 34; the last four are played all at once.
const NAT_ROUND_ROW kItaSerASpring[15] = {
    {6, FEB, ENG_SUN, AFT, kItaA3},  {13, FEB, ENG_SUN, AFT, kItaA3}, {20, FEB, ENG_SUN, AFT, kItaA3}, {27, FEB, ENG_SUN, AFT, kItaA3},
    {5, MAR, ENG_SUN, AFT, kItaA3},  {12, MAR, ENG_SUN, AFT, kItaA3}, {19, MAR, ENG_SUN, AFT, kItaA3}, {26, MAR, ENG_SUN, AFT, kItaA3},
    {2, APR, ENG_SUN, AFT, kItaA3},  {9, APR, ENG_SUN, AFT, kItaA3},  {16, APR, ENG_SUN, AFT, kItaA3}, {23, APR, ENG_SUN, AFT, kItaANo},
    {30, APR, ENG_SUN, AFT, kItaANo}, {7, MAY, ENG_SUN, AFT, kItaANo}, {14, MAY, ENG_SUN, AFT, kItaANo},
};
// Extra time and penalties are both set, so a decider that ends level still produces a winner.
constexpr int16_t kItaSerADeciderRules = CUP_RULE_FIXED | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
// Both dates, Monday 15 May and Sunday 21 May, lie after the last league round of 14 May, when the
// final table is known.
const NAT_CUP_ROW kItaSerADecider = {15, MAY, ENG_MON, 21, MAY, ENG_SUN, AFT, ITA_DECIDER_VENUE, ITA_DECIDER_CODE, 2, 1, 2, 0,
                                     1, 0, 0, kItaSerADeciderRules, 0, 5, 0, 0, 0};

// The 2000/01 list. Round 1 is the season's own; the later rounds complete it as a double
// round robin, every pair meeting once at each ground and every club once a round.
const char* const kItaSerANames[18] = {"Atalanta", "Bari",  "Bologna", "Brescia", "Fiorentina", "Inter",
                                       "Juventus", "Lazio", "Lecce",   "Milan",   "Napoli",     "Parma",
                                       "Perugia",  "Reggina", "Roma",  "Udinese", "Verona",     "Vicenza"};
// Day and month of each round, row for row with kItaSerAPairs. The list belongs to the edition of
// 2000, so the rows from 7 January on fall in 2001.
const int8_t kItaSerADates[34][2] = {
    {1, OCT},  {15, OCT}, {22, OCT}, {1, NOV},  {5, NOV},  {12, NOV}, {19, NOV}, {26, NOV}, {3, DEC},
    {10, DEC}, {17, DEC}, {23, DEC}, {7, JAN},  {14, JAN}, {21, JAN}, {28, JAN}, {4, FEB},  {11, FEB},
    {18, FEB}, {25, FEB}, {4, MAR},  {11, MAR}, {18, MAR}, {1, APR},  {8, APR},  {14, APR}, {22, APR},
    {29, APR}, {6, MAY},  {13, MAY}, {20, MAY}, {27, MAY}, {3, JUN},  {10, JUN},
};
// The numbers index kItaSerANames, home club first: {0, 7} in round 1 is Atalanta against Lazio,
// and {7, 0} in round 18 is the return match. Rounds 18 to 34 are rounds 1 to 17 with each pair
// turned round, so a change to a pair in one half needs the same change 17 rounds away. Reordering
// the names would silently change the fixtures.
const int8_t kItaSerAPairs[34][9][2] = {
    {{0, 7}, {1, 16}, {9, 17}, {10, 6}, {11, 4}, {12, 8}, {13, 5}, {14, 2}, {15, 3}},
    {{7, 1}, {9, 0}, {16, 10}, {11, 17}, {6, 12}, {13, 4}, {8, 14}, {15, 5}, {2, 3}},
    {{9, 7}, {10, 1}, {0, 11}, {12, 16}, {17, 13}, {14, 6}, {4, 15}, {3, 8}, {5, 2}},
    {{7, 10}, {11, 9}, {1, 12}, {13, 0}, {16, 14}, {15, 17}, {6, 3}, {2, 4}, {8, 5}},
    {{11, 7}, {12, 10}, {9, 13}, {14, 1}, {0, 15}, {3, 16}, {17, 2}, {5, 6}, {4, 8}},
    {{7, 12}, {13, 11}, {10, 14}, {15, 9}, {1, 3}, {2, 0}, {16, 5}, {8, 17}, {6, 4}},
    {{13, 7}, {14, 12}, {11, 15}, {3, 10}, {9, 2}, {5, 1}, {0, 8}, {4, 16}, {17, 6}},
    {{7, 14}, {15, 13}, {12, 3}, {2, 11}, {10, 5}, {8, 9}, {1, 4}, {6, 0}, {16, 17}},
    {{15, 7}, {3, 14}, {13, 2}, {5, 12}, {11, 8}, {4, 10}, {9, 6}, {17, 1}, {0, 16}},
    {{7, 3}, {2, 15}, {14, 5}, {8, 13}, {12, 4}, {6, 11}, {10, 17}, {16, 9}, {1, 0}},
    {{2, 7}, {5, 3}, {15, 8}, {4, 14}, {13, 6}, {17, 12}, {11, 16}, {0, 10}, {9, 1}},
    {{7, 5}, {8, 2}, {3, 4}, {6, 15}, {14, 17}, {16, 13}, {12, 0}, {1, 11}, {10, 9}},
    {{8, 7}, {4, 5}, {2, 6}, {17, 3}, {15, 16}, {0, 14}, {13, 1}, {9, 12}, {11, 10}},
    {{7, 4}, {6, 8}, {5, 17}, {16, 2}, {3, 0}, {1, 15}, {14, 9}, {10, 13}, {12, 11}},
    {{6, 7}, {17, 4}, {8, 16}, {0, 5}, {2, 1}, {9, 3}, {15, 10}, {11, 14}, {13, 12}},
    {{7, 17}, {16, 6}, {4, 0}, {1, 8}, {5, 9}, {10, 2}, {3, 11}, {12, 15}, {14, 13}},
    {{16, 7}, {0, 17}, {6, 1}, {9, 4}, {8, 10}, {11, 5}, {2, 12}, {13, 3}, {15, 14}},
    {{7, 0}, {16, 1}, {17, 9}, {6, 10}, {4, 11}, {8, 12}, {5, 13}, {2, 14}, {3, 15}},
    {{1, 7}, {0, 9}, {10, 16}, {17, 11}, {12, 6}, {4, 13}, {14, 8}, {5, 15}, {3, 2}},
    {{7, 9}, {1, 10}, {11, 0}, {16, 12}, {13, 17}, {6, 14}, {15, 4}, {8, 3}, {2, 5}},
    {{10, 7}, {9, 11}, {12, 1}, {0, 13}, {14, 16}, {17, 15}, {3, 6}, {4, 2}, {5, 8}},
    {{7, 11}, {10, 12}, {13, 9}, {1, 14}, {15, 0}, {16, 3}, {2, 17}, {6, 5}, {8, 4}},
    {{12, 7}, {11, 13}, {14, 10}, {9, 15}, {3, 1}, {0, 2}, {5, 16}, {17, 8}, {4, 6}},
    {{7, 13}, {12, 14}, {15, 11}, {10, 3}, {2, 9}, {1, 5}, {8, 0}, {16, 4}, {6, 17}},
    {{14, 7}, {13, 15}, {3, 12}, {11, 2}, {5, 10}, {9, 8}, {4, 1}, {0, 6}, {17, 16}},
    {{7, 15}, {14, 3}, {2, 13}, {12, 5}, {8, 11}, {10, 4}, {6, 9}, {1, 17}, {16, 0}},
    {{3, 7}, {15, 2}, {5, 14}, {13, 8}, {4, 12}, {11, 6}, {17, 10}, {9, 16}, {0, 1}},
    {{7, 2}, {3, 5}, {8, 15}, {14, 4}, {6, 13}, {12, 17}, {16, 11}, {10, 0}, {1, 9}},
    {{5, 7}, {2, 8}, {4, 3}, {15, 6}, {17, 14}, {13, 16}, {0, 12}, {11, 1}, {9, 10}},
    {{7, 8}, {5, 4}, {6, 2}, {3, 17}, {16, 15}, {14, 0}, {1, 13}, {12, 9}, {10, 11}},
    {{4, 7}, {8, 6}, {17, 5}, {2, 16}, {0, 3}, {15, 1}, {9, 14}, {13, 10}, {11, 12}},
    {{7, 6}, {4, 17}, {16, 8}, {5, 0}, {1, 2}, {3, 9}, {10, 15}, {14, 11}, {12, 13}},
    {{17, 7}, {6, 16}, {0, 4}, {8, 1}, {9, 5}, {2, 10}, {11, 3}, {15, 12}, {13, 14}},
    {{7, 16}, {17, 0}, {1, 6}, {4, 9}, {10, 8}, {5, 11}, {12, 2}, {3, 13}, {14, 15}},
};
// The pairs are passed as one flat run of numbers, so the counts must match the array: side s of
// match m in round r, all from 0, lies at r * 18 + m * 2 + s.
const ITA_FIXED_LIST kItaSerAList{kItaSerANames, 18, 34, kItaSerADates, &kItaSerAPairs[0][0][0], 2000};

bool ita_in_c2(int32_t division) {
  return division == idx::ITALIAN_SERIE_C2_A || division == idx::ITALIAN_SERIE_C2_B || division == idx::ITALIAN_SERIE_C2_C;
}

// The clubs of the records, in club order, at most limit of them.
std::vector<CLUB*> ita_clubs_of(std::initializer_list<int32_t> records, int limit) {
  std::vector<CLUB*> out;
  // The scan leaves out the last db_nation_club_count entries of the club array and stops early
  // once the limit is reached. The r >= 0 test below keeps a record index that is not set from
  // matching clubs whose division is negative too.
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && static_cast<int>(out.size()) < limit; ++c)
    for (int32_t r : records)
      if (r >= 0 && db_clubs[c].division == r) {
        out.push_back(&db_clubs[c]);
        break;
      }
  return out;
}

std::vector<LEAGUE*> ita_tables(std::initializer_list<int32_t> records) {
  std::vector<LEAGUE*> out;
  // A division that is not running is left out, so the result can be shorter than the list of
  // records, or empty.
  for (int32_t r : records)
    if (LEAGUE* t = nat_division(r)) out.push_back(t);
  return out;
}
}  // namespace

// The list itself is local to this unit; callers elsewhere reach it through this reference.
const ITA_FIXED_LIST& ita_ser_a_fixed_list() { return kItaSerAList; }

int16_t ITA_SER_A::division_size(int16_t) { return ita_ser_a_rules().base.clubs; }

ITA_SER_A::ITA_SER_A(int16_t year, COMP_RECORD* record)
    : ITA_LEAGUE(year, record, ita_ser_a_rules(), kItaSerAList, kItaSerADecider, false) {
  construct();
}

std::unique_ptr<STAGE_CALENDAR> ITA_SER_A::get_calendar(int32_t stage) {
  if (stage == -1) {
    auto table = std::make_unique<STAGE_CALENDAR>();
    table->league = true;
    table->league_rounds.assign(34, empty_round_record());
    // The edition of 2000 divides by four and starts on 3 October; that of 2001 starts on 5
    // September. The number after the calendar is the index of the first round written, 0 here and
    // 19 for the spring.
    nat_write_rounds(table->league_rounds, 0, year % 4 == 0 ? kItaSerALeap : kItaSerAOther, 19, year, kItaSerASlots, 2);
    nat_write_rounds(table->league_rounds, 19, kItaSerASpring, 15, year, kItaSerASlots, 2);
    return table;
  }
  if (stage != ITA_DECIDER_STAGE) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  // At least one tie is laid out, even while decider_ties is still 0.
  table->cup_rounds = decider_rounds(std::max<int>(decider_ties, 1));
  return table;
}

// Labels each table place, counted from 0, with what it earns. With 18 clubs, c = 4, u = 3 and
// four going down, place 0 is the title, 1 to 3 FIRST, 4 to 6 SECOND, 7 and 8 AFTER, 14 to 17
// DOWN, and 9 to 13 stay NONE.
std::vector<uint8_t> ITA_SER_A::place_kinds() {
  const int n = std::max<int>(team_count, 0);
  std::vector<uint8_t> kinds(static_cast<std::size_t>(n), ITA_PLACE_NONE);
  uint8_t c = 0, u = 0;
  if (uefa_seeding) uefa_seeding->get_places(nation_of(record()), &c, &u);
  // Without seeding, or with no places given to the nation, one place of each sort is assumed.
  if (c == 0 && u == 0) c = u = 1;
  // Stops at the end of the table. A later mark overwrites an earlier one, so in a small table
  // relegation wins over a European place.
  auto mark = [&](int from, int count, uint8_t kind) {
    for (int p = from; p < from + count && p < n; ++p) kinds[static_cast<std::size_t>(p)] = kind;
  };
  mark(0, 1, ITA_PLACE_TITLE);
  mark(1, c - 1, ITA_PLACE_FIRST);
  mark(c, u, ITA_PLACE_SECOND);
  mark(c + u, 2, ITA_PLACE_AFTER);
  mark(n - bottom_places, bottom_places, ITA_PLACE_DOWN);
  return kinds;
}

void ITA_SER_A::promote_and_relegate(int) {
  LEAGUE* b = nat_division(idx::ITALIAN_SERIE_B);
  LEAGUE* c1a = nat_division(idx::ITALIAN_SERIE_C1_A);
  LEAGUE* c1b = nat_division(idx::ITALIAN_SERIE_C1_B);
  // The positions of all four tables are stored before the first club moves. Any of the three
  // lower divisions may be absent, hence the null test.
  for (LEAGUE* t : {static_cast<LEAGUE*>(this), b, c1a, c1b})
    if (t) t->store_positions();
  // Without Serie B there is nothing to exchange with, and the levels below are left alone as
  // well.
  if (!b) return;
  move_clubs_between(this, b, 1, 1, 4, 4);
  // Serie B's relegated clubs go to C1/A as far as it has promoted clubs, the rest to C1/B.
  if (c1a) move_clubs_between(b, c1a, 1, 1, -1, -1);
  if (c1b) move_clubs_between(b, c1b, 1, 1, -1, -1);
  const std::vector<LEAGUE*> c2 = ita_tables({idx::ITALIAN_SERIE_C2_A, idx::ITALIAN_SERIE_C2_B, idx::ITALIAN_SERIE_C2_C});
  // C2/A alone stands for the whole level: if it is not running, no C2 group takes part.
  if (!nat_division(idx::ITALIAN_SERIE_C2_A)) return;
  for (LEAGUE* g : c2) g->store_positions();
  // Each C2 group's promoted clubs take C1/A's relegated places first, then C1/B's.
  for (LEAGUE* g : c2) {
    if (c1a) move_clubs_between(c1a, g, 1, 1, -1, -1);
    if (c1b) move_clubs_between(c1b, g, 0, 1, -1, -1);
  }
}

// Refills the C2 groups from Italian clubs of the lower division. The pool is collected before
// anyone is relegated, so a club going down now cannot come straight back up.
void ITA_SER_A::exchange_c2_with_lower_division() {
  std::vector<CLUB*> pool;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    if (db_clubs[c].nation == idx::ITALY && db_clubs[c].division == idx::A_LOWER_DIVISION) pool.push_back(&db_clubs[c]);
  if (static_cast<int>(pool.size()) < kItaPoolUp) return;
  // All nine enter the C2/A record wherever they lie; regroup_serie_c2 spreads them over the three
  // groups afterwards.
  nat_promote_from_pool(this, pool, kItaPoolUp, idx::ITALIAN_SERIE_C2_A, true, kItaSerASource);
  nat_relegate_to_pool(this, ita_tables({idx::ITALIAN_SERIE_C2_A, idx::ITALIAN_SERIE_C2_B, idx::ITALIAN_SERIE_C2_C}),
                       idx::A_LOWER_DIVISION, false);
}

// The same exchange one level higher, for when the C2 divisions have no tables. Their records then
// only mark which clubs make up the pool, so the three count as one.
void ITA_SER_A::exchange_c1_with_c2_pool() {
  std::vector<CLUB*> pool;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    if (ita_in_c2(db_clubs[c].division)) pool.push_back(&db_clubs[c]);
  if (static_cast<int>(pool.size()) < kItaC2PoolUp) return;
  nat_promote_from_pool(this, pool, kItaC2PoolUp, idx::ITALIAN_SERIE_C1_A, true, kItaSerASource);
  // Clubs going down all land in the C2/A record; as ita_in_c2 accepts any of the three, they are
  // candidates again next season.
  nat_relegate_to_pool(this, ita_tables({idx::ITALIAN_SERIE_C1_A, idx::ITALIAN_SERIE_C1_B}), idx::ITALIAN_SERIE_C2_A, false);
}

// Of 54 clubs in latitude order, 0 to 17 go to C2/C, 18 to 35 to C2/B and 36 to 53 to C2/A. The
// limit of 54 keeps the last group at 18; a club beyond it keeps the division it had.
void ITA_SER_A::regroup_serie_c2() {
  std::vector<CLUB*> clubs =
      ita_clubs_of({idx::ITALIAN_SERIE_C2_A, idx::ITALIAN_SERIE_C2_B, idx::ITALIAN_SERIE_C2_C}, 3 * kItaGroupClubs);
  nat_sort_by_coordinate(clubs.begin(), clubs.end(), true);
  for (std::size_t i = 0; i < clubs.size(); ++i)
    clubs[i]->division = i < kItaGroupClubs       ? idx::ITALIAN_SERIE_C2_C
                         : i < 2 * kItaGroupClubs ? idx::ITALIAN_SERIE_C2_B
                                                  : idx::ITALIAN_SERIE_C2_A;
}

void ITA_SER_A::regroup_serie_c1() {
  std::vector<CLUB*> clubs = ita_clubs_of({idx::ITALIAN_SERIE_C1_A, idx::ITALIAN_SERIE_C1_B}, 2 * kItaGroupClubs);
  nat_sort_by_coordinate(clubs.begin(), clubs.end(), true);
  for (std::size_t i = 0; i < clubs.size(); ++i) {
    const int32_t group = i < kItaGroupClubs ? idx::ITALIAN_SERIE_C1_B : idx::ITALIAN_SERIE_C1_A;
    CLUB* club = clubs[i];
    // The old division is compared before it is overwritten below; the other way round no change
    // would ever be seen. Without a news object the club still moves, only unannounced.
    if (club->division != group && news && club_has_human_manager(club)) {
      NEWS_ITEM item(NEWS_LEAGUE_RESHUFFLED, 0);
      item.set_param(0, club->id);
      // The second parameter names the group the club joins, not the one it leaves.
      item.set_param(1, group);
      news->add_for_club(&item, club);
    }
    club->division = group;
  }
}

// The season change for all Italian divisions. Everything that reads the old tables must happen
// before the table concerned restarts, and each regrouping must follow the moves that fill its
// level.
void ITA_SER_A::next_edition() {
  results_recorded = 0;
  promote_and_relegate(1);
  const bool c2_running = nat_division(idx::ITALIAN_SERIE_C2_A) != nullptr;
  if (c2_running) {
    // The exchange puts its newcomers into C2/A alone, so the regrouping has to come second to
    // bring the groups back to size.
    exchange_c2_with_lower_division();
    regroup_serie_c2();
  } else {
    exchange_c1_with_c2_pool();
  }
  // Needed on both paths: clubs have moved between C1 and its neighbours by now, and without C2
  // tables the six promoted clubs all sit in C1/A.
  regroup_serie_c1();
  // The lower tables still hold the season just ended when Serie A restarts.
  if (!start_next_year(false)) return;
  // Every club of the lowest running level that stayed up is professional from now on.
  for (LEAGUE* t : c2_running ? ita_tables({idx::ITALIAN_SERIE_C2_A, idx::ITALIAN_SERIE_C2_B, idx::ITALIAN_SERIE_C2_C})
                              : ita_tables({idx::ITALIAN_SERIE_C1_A, idx::ITALIAN_SERIE_C1_B}))
    t->set_club_status(1, ROW_RELEGATED, -3, 1);
  // Restarted from the top down, once the status step above has read the old tables; divisions
  // that are not running are skipped.
  for (int32_t r : {idx::ITALIAN_SERIE_B, idx::ITALIAN_SERIE_C1_A, idx::ITALIAN_SERIE_C1_B, idx::ITALIAN_SERIE_C2_A,
                    idx::ITALIAN_SERIE_C2_B, idx::ITALIAN_SERIE_C2_C})
    if (LEAGUE* t = nat_division(r)) t->next_edition();
  // Managers are told only after every running division has its new edition.
  notify_managers();
  if (officials_manager) officials_manager->renew_referees(record());
}

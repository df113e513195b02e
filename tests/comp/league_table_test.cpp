// The league's table: the round table, the order of its rounds, results and the sort with
// its tie-breaks, settling outcomes, the title, the prize pot, promotion and relegation.
#include <algorithm>
#include <cstring>
#include <numeric>
#include <set>

#include "club/finance.h"
#include "comp/comp_stats.h"
#include "comp/fixture.h"
#include "contracts/contract_manager.h"
#include "comp_world.h"
#include "people/manager_manager.h"
#include "people/staff_records.h"
#include "platform/textutil.h"

namespace {

// A league whose table the test fills with clubs of the world and plays by results.
class TableLeague : public LEAGUE {
 public:
  // The order of the club list becomes the first order of the rows, which the case with code 6
  // expects back unchanged. The meetings argument is stored as round_count, and codes past the
  // fourth are dropped because the loop stops at four.
  TableLeague(int32_t record, std::vector<int32_t> clubs, int meetings, std::vector<int8_t> codes = {}) {
    record_id = record;
    round_count = static_cast<int16_t>(meetings);
    team_count = static_cast<int16_t>(clubs.size());
    for (std::size_t i = 0; i < codes.size() && i < 4; ++i) tie_breaks[i] = codes[i];
    for (std::size_t i = 0; i < clubs.size(); ++i) set_table_row(static_cast<int>(i), club_at(clubs[i]), 0);
  }
  ~TableLeague() override { free_table(); }
  int setup_edition() override { return 1; }
  // Outcomes go into a map, so a test can read back what the league decided without attaching a
  // COMP_STATS. The stage is ignored, a null club is skipped, and a later call for the same club
  // replaces its earlier triple.
  void set_team_outcome(const CLUB* club, int, uint8_t first, uint8_t second, uint8_t third) override {
    if (club) outcomes_of[int32_t{club->id}] = {first, second, third};
  }

  // A result of two clubs (goals, and a shoot-out when given).
  FIXTURE play(int32_t home, int32_t away, int hg, int ag, int hp = 255, int ap = 255, int16_t tie = 0) {
    FIXTURE f = new_fixture();
    f.comp_id = record_id;
    f.home_id = home;
    f.away_id = away;
    f.home_goals = static_cast<uint8_t>(hg);
    f.away_goals = static_cast<uint8_t>(ag);
    f.home_penalties = static_cast<uint8_t>(hp);
    f.away_penalties = static_cast<uint8_t>(ap);
    f.tie_rules = tie;
    f.stage = -1;
    // The fixture runs through the league's own processing, so the row totals and the head-to-head
    // entries come from the same result. It is returned afterwards so that a test can read the
    // fields filled in on the way, such as home_outcome.
    EXPECT_EQ(process_fixture(&f, nullptr), 1);
    return f;
  }
  // Rows' points and matches set by hand: overall and home alike.
  void set_row(int i, int points, int played) {
    // Points and matches played are the only fields written; goals, wins, the away record and
    // head-to-head entries keep their values. Tests that need a goal difference set the goals on
    // the row themselves.
    TABLE_ROW& r = rows[i];
    r.overall.points = r.home.points = static_cast<int16_t>(points);
    r.overall.played = r.home.played = static_cast<uint8_t>(played);
  }
  std::vector<int32_t> order() {
    std::vector<int32_t> out;
    for (int i = 0; i < team_count; ++i) out.push_back(int32_t{rows[i].club});
    return out;
  }

  // Keyed by club id. Reading a club that got no outcome with [] inserts {0, 0, 0}, so a call that
  // was not made shows up as a failed comparison.
  std::map<int32_t, std::array<uint8_t, 3>> outcomes_of;
};

class LeagueTableTest : public CompWorld {
 protected:
  void SetUp() override {
    CompWorld::SetUp();
    create_finance();
    create_staff_records();
    create_contract_manager();
    create_manager_manager();
  }
  void TearDown() override {
    // The four services go in the reverse of the order SetUp created them, and the world goes
    // last. A service added to one list needs the mirrored place in the other.
    destroy_manager_manager();
    destroy_contract_manager();
    destroy_staff_records();
    destroy_finance();
    CompWorld::TearDown();
  }
  // The seat's news items of the type about the club (parameter 0).
  int count_news(int32_t type, int32_t about) {
    int n = 0;
    for (const NEWS_ITEM& item : seat_news()) n += item.type == type && item.get_param(0) == about;
    return n;
  }
};

TEST_F(LeagueTableTest, RoundTablePairsEveryoneOncePerColumn) {
  for (int m = 4; m <= 20; m += 2) {
    std::vector<int8_t> t;
    LEAGUE::build_round_table(t, m);
    // Sides and columns count from 1, so the entry of side k in column c sits at k * m + c and the
    // first row is not read: for m = 4, side 3 in column 2 is entry 14. The magnitude names the
    // opponent and the sign separates home from away.
    auto at = [&](int k, int c) { return int{t[static_cast<std::size_t>(k * m + c)]}; };
    std::set<std::pair<int, int>> pairs;
    for (int c = 1; c < m; ++c) {
      std::vector<int> seen(static_cast<std::size_t>(m + 1), 0);
      for (int k = 1; k <= m; ++k) {
        const int e = at(k, c);
        ASSERT_NE(e, 0) << "m " << m << " column " << c;
        const int o = std::abs(e);
        EXPECT_EQ(std::abs(at(o, c)), k);
        EXPECT_NE(e > 0, at(o, c) > 0);  // one side at home, the other away
        ++seen[static_cast<std::size_t>(o)];
        pairs.insert({std::min(k, o), std::max(k, o)});
        // Sides half a table apart must have opposite venues in every column, so that two clubs
        // sharing a ground are not both at home. For m = 4 these are 1 with 3 and 2 with 4.
        if (k <= m / 2) {
          EXPECT_NE(e > 0, at(k + m / 2, c) > 0) << "sharers " << k << " and " << k + m / 2;
        }
      }
      for (int k = 1; k <= m; ++k) EXPECT_EQ(seen[static_cast<std::size_t>(k)], 1);
    }
    // There are m / 2 matches in each of the m - 1 columns, which is as many as there are pairs.
    // Finding all of them in the set therefore proves that no pair meets twice: 2 * 3 = 6 for m =
    // 4, 190 for m = 20.
    EXPECT_EQ(pairs.size(), static_cast<std::size_t>(m * (m - 1) / 2)) << "m " << m;
  }
}

TEST_F(LeagueTableTest, TableRoundOrders) {
  // Replays a whole season: the round just returned is passed back as the previous one, starting
  // from -1, and the state byte lives across the calls. Both must be carried on, as
  // next_table_round gets no other memory of the rounds already handed out.
  auto sequence = [](int32_t comp, int teams, int meetings, int rounds, int16_t flags) {
    std::vector<int> out;
    int p = -1;
    uint8_t state = 0;
    for (int t = 0; t < rounds; ++t) out.push_back(p = LEAGUE::next_table_round(p, &state, comp, teams, meetings, rounds, flags));
    return out;
  };
  std::vector<int> plain(38);
  std::iota(plain.begin(), plain.end(), 0);
  // Here round 3 is held back to the end, so the fourth date plays round 4.
  EXPECT_EQ(sequence(kEuroCup, 4, 2, 6, 0), (std::vector<int>{0, 1, 2, 4, 5, 3}));
  EXPECT_EQ(sequence(kLeague, 20, 2, 38, LEAGUE_PLAIN_ORDER), plain);
  EXPECT_EQ(sequence(kLeague, 7, 2, 12, 0), std::vector<int>(plain.begin(), plain.begin() + 12));
  std::vector<int> mirrored(plain.begin(), plain.begin() + 19);
  // With mirroring the first half runs 0 to 18, then the very last round, 37, opens the second
  // half, and 19 to 36 follow. That is 19 + 1 + 18 = 38 rounds, each once.
  mirrored.push_back(37);
  for (int r = 19; r <= 36; ++r) mirrored.push_back(r);
  EXPECT_EQ(sequence(kLeague, 20, 2, 38, LEAGUE_MIRRORED), mirrored);
  // Jumps of three: every date once, some out of order.
  bool jumped = false;
  for (int seed = 1; seed <= 10; ++seed) {
    // Without an order flag the sequence depends on the random generator, so each season is seeded
    // to make a failure repeatable. A jump has to appear in at least one of the ten seasons, not
    // in every one.
    seed_random(seed);
    std::vector<int> s = sequence(kLeague, 20, 2, 38, 0);
    for (std::size_t i = 1; i < s.size(); ++i) jumped = jumped || s[i] == s[i - 1] + 3;
    // Sorting hides the order and leaves the contents: equality with 0 to 37 means that no round
    // is lost or played twice, whatever jumps were made.
    std::sort(s.begin(), s.end());
    EXPECT_EQ(s, plain) << "seed " << seed;
  }
  EXPECT_TRUE(jumped);
}

struct SortCase {
  const char* name;
  std::vector<int32_t> clubs;  // the rows' first order
  std::vector<int8_t> codes;
  int meetings;
  // The first two numbers are club ids, not row indexes, so a case stays valid whatever first
  // order its rows have.
  std::vector<std::array<int, 4>> results;  // home, away, home goals, away goals
  std::vector<int32_t> expected;
};

TEST_F(LeagueTableTest, TieBreaksAndHeadToHead) {
  // Points come before any code. As the cases show, 1 compares goal difference, 2 goals scored, 3
  // wins, 4 the meetings between the clubs and 5 away goals. In "head to head first" clubs 0 and 1
  // both have 3 points with differences of +1 and +2; club 0 leads because it won their match,
  // while the next case, without code 4, puts club 1 ahead.
  const SortCase cases[] = {
      {"level and unplayed: by club id", {2, 1, 0}, {1, 2}, 1, {}, {0, 1, 2}},
      {"goal difference", {0, 1, 2, 3}, {1}, 1, {{0, 2, 3, 0}, {1, 3, 1, 0}}, {0, 1, 3, 2}},
      {"no codes: club id", {0, 1, 2, 3}, {}, 1, {{0, 2, 3, 0}, {1, 3, 1, 0}}, {0, 1, 2, 3}},
      {"goals scored", {0, 1, 2, 3}, {2}, 1, {{0, 2, 1, 0}, {1, 3, 2, 1}}, {1, 0, 3, 2}},
      {"goals after equal difference", {0, 1, 2, 3}, {1, 2}, 1, {{0, 2, 1, 0}, {1, 3, 2, 1}}, {1, 0, 3, 2}},
      {"wins", {0, 1, 2, 3}, {3}, 2, {{0, 2, 0, 0}, {0, 3, 0, 0}, {3, 0, 0, 0}, {1, 2, 1, 0}, {1, 3, 0, 1}}, {3, 1, 0, 2}},
      {"wins not asked", {0, 1, 2, 3}, {1}, 2, {{0, 2, 0, 0}, {0, 3, 0, 0}, {3, 0, 0, 0}, {1, 2, 1, 0}, {1, 3, 0, 1}}, {3, 0, 1, 2}},
      {"away goals", {0, 1, 2, 3}, {5}, 1, {{3, 1, 0, 1}, {0, 2, 1, 0}}, {1, 0, 2, 3}},
      {"code 6 keeps the order", {2, 1, 0}, {6}, 1, {{0, 2, 3, 0}, {0, 1, 2, 0}}, {2, 1, 0}},
      {"head to head first", {0, 1, 2, 3}, {4, 1}, 1, {{0, 1, 1, 0}, {1, 2, 3, 0}}, {0, 1, 3, 2}},
      {"difference without head to head", {0, 1, 2, 3}, {1}, 1, {{0, 1, 1, 0}, {1, 2, 3, 0}}, {1, 0, 3, 2}},
      {"level meeting: later codes", {0, 1, 2, 3}, {4, 1}, 1, {{0, 1, 1, 1}, {0, 2, 1, 0}, {1, 3, 3, 0}}, {1, 0, 2, 3}},
      {"level on all: higher stadium", {0, 1}, {1, 2}, 1, {{0, 1, 0, 0}}, {1, 0}},
  };
  for (const SortCase& c : cases) {
    TableLeague l(kLeague, c.clubs, c.meetings, c.codes);
    // In the "wins" case club 0 collects 3 points from three draws and club 1 gets 3 from a win
    // and a defeat, so code 3 lifts club 1. Both have a goal difference of 0, which is why "wins
    // not asked" has them the other way round.
    for (const auto& r : c.results) l.play(r[0], r[1], r[2], r[3]);
    l.sort_table();
    EXPECT_EQ(l.order(), c.expected) << c.name;
    // The position stored in a row counts from 0 and has to be renewed by the sort together with
    // the row's place.
    for (int i = 0; i < l.team_count; ++i) EXPECT_EQ(l.rows[i].position, i) << c.name;
  }
}

TEST_F(LeagueTableTest, ShootOutCountsAsDrawForWinnerAndDrawInMeetings) {
  TableLeague l(kLeague, {0, 1, 2}, 1, {4});
  l.fixture_rules = TIE_RULE_SHOOT_OUT;
  // The match ends 1-1 and goes 4-3 on penalties. The winner is credited with a draw and 1 point,
  // the loser with a defeat and none, so the two rows don't mirror each other as they do after an
  // ordinary draw.
  FIXTURE f = l.play(0, 1, 1, 1, 4, 3, TIE_RULE_SHOOT_OUT);
  const TABLE_ROW* a = l.find_row(club(0));
  const TABLE_ROW* b = l.find_row(club(1));
  EXPECT_EQ(int{a->overall.drawn}, 1);
  EXPECT_EQ(int{a->overall.points}, 1);
  EXPECT_EQ(int{b->overall.lost}, 1);
  EXPECT_EQ(int{b->overall.points}, 0);
  EXPECT_EQ(f.home_outcome, 5);
  const H2H_ENTRY* e = l.extras.h2h_entry(*a, 1);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(int{e->drawn}, 1);
  EXPECT_EQ(int{e->points}, 1);
  // The position history keeps each club's place after its match.
  l.sort_table();
  const std::vector<int8_t>* history = l.extras.history_of(*l.find_row(club(0)));
  ASSERT_NE(history, nullptr);
  EXPECT_EQ((*history)[0], l.find_row(club(0))->position);
}

TEST_F(LeagueTableTest, OutcomesSettleEarly) {
  TableLeague l(kLeague, {0, 1, 2, 3}, 2);
  l.top_places = 2;
  l.bottom_places = 1;
  // Four clubs meeting twice play 6 matches, so one is left. The leader's 15 is beyond the
  // second's best of 9, and the last club can reach 3 at most, below the third's 5. The second has
  // 6 while the third can still get to 8, so that place stays open.
  const int pts[] = {15, 6, 5, 0};
  for (int i = 0; i < 4; ++i) l.set_row(i, pts[i], 5);
  l.set_table_outcomes();
  EXPECT_EQ(l.rows[0].outcome, ROW_CHAMPIONS);
  EXPECT_EQ(l.rows[1].outcome, ROW_OUTCOME_NONE);  // the third can still pass it
  EXPECT_EQ(l.rows[3].outcome, ROW_RELEGATED);
  // best_position counts from 1, unlike the position field that the sort writes: 4 is the bottom
  // of this table.
  EXPECT_EQ(l.rows[3].best_position, 4);
  // The relegated club's players' clauses, at once.
  bool clauses = false;
  for (const auto& c : contract_manager->clause_calls())
    clauses = clauses || (c.kind == CONTRACT_MANAGER::CLAUSE_CALL_RELEGATION && c.club == 3);
  EXPECT_TRUE(clauses);
  // Title and relegation in the staff history.
  EXPECT_EQ(staff_records->club_entries(0, LOG_HONOURS).size(), 1u);
  EXPECT_EQ(staff_records->club_entries(3, LOG_HONOURS).size(), 1u);
  EXPECT_EQ(l.outcomes_of[0], (std::array<uint8_t, 3>{1, 1, 1}));
}

TEST_F(LeagueTableTest, NotEligibleRowMovesPromotionDown) {
  TableLeague l(kLeague, {0, 1, 2, 3}, 2);
  l.top_places = 2;
  // All 6 matches are played, so the points are final. The second row may not go up, and its place
  // passes to the third row although that one has just 3 points and lies outside the two top
  // places.
  const int pts[] = {15, 12, 3, 0};
  for (int i = 0; i < 4; ++i) l.set_row(i, pts[i], 6);
  // Set before the outcomes are settled, since this mark is an input: settling has to respect it
  // and leave it in the row.
  l.rows[1].outcome = ROW_NOT_ELIGIBLE;
  l.set_table_outcomes();
  EXPECT_EQ(l.rows[0].outcome, ROW_CHAMPIONS);
  EXPECT_EQ(l.rows[1].outcome, ROW_NOT_ELIGIBLE);
  EXPECT_EQ(l.rows[2].outcome, ROW_PROMOTED);
}

TEST_F(LeagueTableTest, EqualFinalPointsWithEndPendingSettleNothing) {
  TableLeague l(kLeague, {0, 1, 2, 3}, 2);
  l.top_places = 1;
  l.end_pending = 1;
  // Both leaders have finished on 10 points. While the end is pending the tie is not broken, so
  // each can still be placed anywhere from 1 to 2 and neither gets the title.
  const int pts[] = {10, 10, 5, 0};
  for (int i = 0; i < 4; ++i) l.set_row(i, pts[i], 6);
  l.set_table_outcomes();
  EXPECT_EQ(l.rows[0].best_position, 1);
  EXPECT_EQ(l.rows[0].worst_position, 2);
  EXPECT_EQ(l.rows[1].best_position, 1);
  EXPECT_EQ(l.rows[0].outcome, ROW_OUTCOME_NONE);
  EXPECT_EQ(l.rows[1].outcome, ROW_OUTCOME_NONE);
}

TEST_F(LeagueTableTest, OutOfContentionMarkedOnceWithNews) {
  // Club 0 (the human manager's) can reach neither the top place nor the bottom one.
  TableLeague l(kLeague, {5, 0, 1, 2, 3, 4}, 2);
  l.league_flags = LEAGUE_CHAMPIONS | LEAGUE_PROMOTION | LEAGUE_MARK_OUT;
  l.top_places = 1;
  l.bottom_places = 1;
  // Six clubs meeting twice play 10 matches, so one is left. Club 0 can rise from 15 to 18, short
  // of the leader's 27, and the bottom club can get no further than 3, so nothing remains for club
  // 0 to win or lose.
  const int pts[] = {27, 15, 14, 13, 12, 0};
  for (int i = 0; i < 6; ++i) l.set_row(i, pts[i], 9);
  l.set_table_outcomes();
  // Settling runs again on the same table, as it would after later results; the mark already in
  // the row must keep a second news item from being sent.
  l.set_table_outcomes();
  EXPECT_EQ(l.find_row(club(0))->outcome, ROW_OUT_OF_CONTENTION);
  EXPECT_EQ(count_news(NEWS_LEAGUE_OUTCOME, 0), 1);
}

TEST_F(LeagueTableTest, TitleClinchedByOneResult) {
  TableLeague l(kLeague, {0, 1, 2, 3}, 8);
  enter(&l);
  l.calendar.assign(24, empty_round_record());
  l.calendar_count = 24;
  // Two matches left each; a win puts club 0 out of reach.
  const int pts[] = {60, 55, 30, 20};
  for (int i = 0; i < 4; ++i) l.set_row(i, pts[i], 22);
  FIXTURE f = new_fixture();
  f.comp_id = kLeague;
  f.home_id = 0;
  f.away_id = 1;
  f.home_goals = 1;
  f.away_goals = 0;
  f.stage = -1;
  EXPECT_TRUE(l.result_clinches_title(club(0), &f));
  EXPECT_EQ(int{l.find_row(club(0))->overall.points}, 60);  // the table itself is untouched
  f.home_goals = 0;
  f.away_goals = 1;
  EXPECT_FALSE(l.result_clinches_title(club(0), &f));
  f.home_goals = 1;
  f.away_goals = 0;
  // The same win is no longer accepted as decisive once the calendar holds 23 rounds against the
  // 24 matches each club is due.
  l.calendar.resize(23);
  l.calendar_count = 23;
  EXPECT_FALSE(l.result_clinches_title(club(0), &f));
}

TEST_F(LeagueTableTest, PotPaysByPositionOnceWhenTheTableCloses) {
  TableLeague l(kLeague, {0, 1, 2, 3}, 1);
  enter(&l);
  l.prize_mode = PRIZE_BY_POSITION;
  l.prize_pot = 1000000;
  for (int i = 0; i < 4; ++i) l.set_row(i, 9 - 3 * i, 3);
  // Balances are compared as differences because the clubs do not start from known amounts. The
  // array is indexed by club id, which works as the clubs are 0 to 3.
  const int64_t before[] = {finance->get_club_finance(club(0))->balance, finance->get_club_finance(club(1))->balance,
                            finance->get_club_finance(club(2))->balance, finance->get_club_finance(club(3))->balance};
  // While a stage is still to come the table is not complete, and nothing is paid.
  l.stage_capacity = 1;
  // Asking repeatedly must not trigger a payment while the answer is still no; the later calls
  // check the other side, that three positive answers pay out just once.
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(l.is_complete(1, 1));
  EXPECT_EQ(finance->get_club_finance(club(0))->balance, before[0]);
  l.stage_capacity = 0;
  EXPECT_TRUE(l.is_complete(1, 1));
  EXPECT_TRUE(l.is_complete(1, 1));
  EXPECT_TRUE(l.is_complete(0, 1));
  // Places weigh 4, 3, 2 and 1, together 10, so one share of the 1000000 pot is 100000 and the
  // winner receives four of them.
  const int64_t paid[] = {400000, 300000, 200000, 100000};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(finance->get_club_finance(club(l.rows[i].club))->balance - before[l.rows[i].club], paid[i]);
  EXPECT_EQ(l.season_complete, 1);
  EXPECT_EQ(l.position_weight_total(100000), 1000000);
}

TEST_F(LeagueTableTest, SwapPromotionMovesTwoEachWay) {
  TableLeague upper(kLeague, {0, 1, 2, 3, 4}, 1);
  TableLeague lower(kSpanishLeague, {6, 7, 8}, 1);
  enter(&upper);
  enter(&lower);
  for (int i = 2; i < 5; ++i) upper.rows[i].outcome = ROW_RELEGATED;
  lower.rows[0].outcome = ROW_CHAMPIONS;
  lower.rows[1].outcome = ROW_PROMOTED;
  for (int c : {6, 7, 8}) club(c)->division = kSpanishLeague;
  // Clubs change places in pairs, so the shorter list sets the number: three go down and two come
  // up, which makes two pairs. Clubs 2 and 3 swap with 6 and 7.
  upper.move_clubs_between(&upper, &lower, 1, 1, 2, 2);
  EXPECT_EQ(int{club(6)->division}, kLeague);
  EXPECT_EQ(int{club(7)->division}, kLeague);
  EXPECT_EQ(int{club(8)->division}, kSpanishLeague);
  EXPECT_EQ(int{club(2)->division}, kSpanishLeague);
  EXPECT_EQ(int{club(3)->division}, kSpanishLeague);
  EXPECT_EQ(int{club(4)->division}, kLeague);  // the third relegated club has no partner
  EXPECT_EQ(int{club(2)->previous_division}, kLeague);
  // A row whose club moved loses its outcome, while the unpaired one keeps it. That is why the
  // marks are written again before the second call below.
  EXPECT_EQ(upper.rows[4].outcome, ROW_RELEGATED);
  EXPECT_EQ(upper.rows[2].outcome, ROW_OUTCOME_NONE);
  EXPECT_EQ(lower.rows[0].outcome, ROW_OUTCOME_NONE);
  // Without the swap every relegated club goes and every promoted one comes up.
  for (int c : {2, 3, 4, 6, 7}) club(c)->division = c < 6 ? kLeague : kSpanishLeague;
  for (int i = 2; i < 5; ++i) upper.rows[i].outcome = ROW_RELEGATED;
  lower.rows[0].outcome = ROW_CHAMPIONS;
  lower.rows[1].outcome = ROW_PROMOTED;
  upper.move_clubs_between(&upper, &lower, 0, 0, 2, 3);
  EXPECT_EQ(int{club(4)->division}, kSpanishLeague);
  EXPECT_EQ(int{club(7)->division}, kLeague);
}

TEST_F(LeagueTableTest, HumanManagerLeavesForDivisionNotRunning) {
  TableLeague l(kLeague, {0, 1}, 1);
  enter(&l);
  l.set_club_comp(club(0), comp_record(kRegional), 0);  // no competition runs for it
  l.set_club_comp(club(1), comp_record(kRegional), 0);  // no human manager
  EXPECT_EQ(+club(0)->manager, NO_LINK);
  EXPECT_EQ(+seat()->club, NO_LINK);
  EXPECT_EQ(int{club(0)->division}, kRegional);
  EXPECT_EQ(int{club(0)->previous_division}, kLeague);
  // Into a running division he stays.
  seat()->club = 0;
  club(0)->manager = seat()->id;
  l.set_club_comp(club(0), comp_record(kLeague), 0);
  EXPECT_EQ(+club(0)->manager, +seat()->id);
  EXPECT_EQ(+seat()->club, 0);
}

TEST_F(LeagueTableTest, EarlyProjectionFollowsReputation) {
  TableLeague l(kLeague, {0, 1, 2, 3}, 2);
  l.set_row(0, 3, 1);  // a win from its one match, but the weakest reputation
  // With one match played the table still ranks club 0 first, but the outcome stored for it is the
  // projected last place. The standing and the projection are thus two separate answers of one
  // call.
  EXPECT_EQ(l.team_standing(club(0)), 1);
  EXPECT_EQ(l.outcomes_of[0][0], 4);
  // Later its own rate counts.
  for (int i = 1; i < 4; ++i) l.set_row(i, 2, 3);
  l.set_row(0, 9, 3);
  EXPECT_EQ(l.team_standing(club(0)), 1);
  EXPECT_EQ(l.outcomes_of[0][0], 1);
  // Places count from 1, so 0 can stand for a club that is not in the table.
  EXPECT_EQ(l.team_standing(club(9)), 0);
}

}  // namespace

namespace {

struct StakeCase {
  const char* name;
  int leader_points, second_points;
  int leader_difference, second_difference;
  int row;  // 0 the leader, 1 the second
  int importance;
  int stake;
};

TEST_F(LeagueTableTest, LastRoundImportanceAndStake) {
  // One match of the 12 is left, worth 3 points. From 28 the second reaches 31 and passes 30 with
  // a plain win. From 27 it draws level, and with differences of 1 and 5 a win by five gives 6 and
  // the lead, hence the stake of 5. From 20 it reaches 23 and nothing is at stake.
  const StakeCase cases[] = {
      {"the second passes the leader by a win", 30, 28, 5, 0, 1, 13, STAKE_NONE},
      {"a win brings the second level: margin", 30, 27, 5, 1, 1, 13, 5},
      {"the second cannot reach the leader", 30, 20, 5, 0, 1, 13, STAKE_NONE},
      {"the leader can be passed", 30, 28, 5, 0, 0, 20, STAKE_NONE},
      {"the leader can be caught", 30, 27, 5, 0, 0, 20, 0},
      {"the leader is safe", 30, 20, 5, 0, 0, 13, STAKE_NONE},
  };
  for (const StakeCase& c : cases) {
    TableLeague l(kLeague, {0, 1, 2, 3}, 4, {TIE_BREAK_GOAL_DIFFERENCE});
    l.calendar.assign(12, empty_round_record());
    l.calendar_count = 12;
    l.set_row(0, c.leader_points, 11);
    l.set_row(1, c.second_points, 11);
    l.set_row(2, 5, 11);
    l.set_row(3, 1, 11);
    // With no goals against entered, goals for alone give the row its goal difference.
    l.rows[0].overall.goals_for = static_cast<int16_t>(c.leader_difference);
    l.rows[1].overall.goals_for = static_cast<int16_t>(c.second_difference);
    FIXTURE f = new_fixture();
    f.home_id = l.rows[c.row].club;
    f.away_id = l.rows[3].club;
    f.round_index = 11;
    uint8_t stake = 0;
    EXPECT_EQ(l.fixture_importance(&f, 0, &stake), c.importance) << c.name;
    EXPECT_EQ(stake, c.stake) << c.name;
  }
  // Early rounds count one more, without a stake.
  TableLeague l(kLeague, {0, 1, 2, 3}, 4);
  l.calendar.assign(12, empty_round_record());
  l.calendar_count = 12;
  FIXTURE f = new_fixture();
  f.home_id = 0;
  f.round_index = 0;
  uint8_t stake = 0;
  EXPECT_EQ(l.fixture_importance(&f, 0, &stake), 13);
  EXPECT_EQ(stake, STAKE_NONE);
}

TEST_F(LeagueTableTest, DuplicateKeepsItsOwnTable) {
  TableLeague l(kLeague, {0, 1, 2}, 1, {TIE_BREAK_HEAD_TO_HEAD});
  l.play(0, 1, 2, 0);
  std::unique_ptr<LEAGUE> copy = l.duplicate();
  // The copy needs rows of its own; with a shared pointer the result entered below would change
  // both tables and the league's destructor would meet rows already released.
  ASSERT_NE(copy->rows, l.rows);
  EXPECT_EQ(copy->team_count, 3);
  EXPECT_EQ(int{copy->find_row(club(0))->overall.points}, 3);
  FIXTURE f = new_fixture();
  f.home_id = 1;
  f.away_id = 2;
  f.home_goals = 1;
  f.away_goals = 0;
  // own_table bundles the copy's tables as the target of enter_result, so a result can be tried
  // out without going through process_fixture.
  TABLE_SET own = copy->own_table();
  copy->enter_result(&f, own, 0, nullptr, nullptr);
  EXPECT_EQ(int{copy->find_row(club(1))->overall.points}, 3);
  EXPECT_EQ(int{l.find_row(club(1))->overall.points}, 0);
  ASSERT_NE(copy->extras.h2h_entry(*copy->find_row(club(1)), 2), nullptr);
  EXPECT_EQ(int{copy->extras.h2h_entry(*copy->find_row(club(1)), 2)->won}, 1);
  // The head-to-head entries live in extras, apart from the rows, and need the same separation:
  // the win is in the copy's entry and not in the first league's.
  EXPECT_EQ(int{l.extras.h2h_entry(*l.find_row(club(1)), 2)->won}, 0);
}

}  // namespace

namespace {

TEST_F(LeagueTableTest, PreSeasonRankByStrength) {
  TableLeague l(kLeague, {0, 3, 5, 1}, 2);
  COMP_STATS stats(&l);
  l.stats = &stats;
  l.rank_teams();
  // Without money, the reputations decide: club 5 is the strongest.
  const int32_t expected[][2] = {{5, 1}, {3, 2}, {1, 3}, {0, 4}};
  for (const auto& e : expected) {
    const COMP_STATS_TEAM* team = stats.find_team(club(e[0]));
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->position, e[1]) << "club " << e[0];
  }
  // stats is declared after the league and so is destroyed before it. Detaching it keeps the
  // league's destructor from finding a pointer to a dead object.
  l.stats = nullptr;
}

}  // namespace

namespace {

TEST_F(LeagueTableTest, SettledTopPlaceEarnsTheChampionsCup) {
  // Indexed by club id, so it needs an entry for every club of the database. The global is pointed
  // at this local vector and has to be cleared again before the vector goes out of scope.
  std::vector<CLUB_RUNTIME> runtime(static_cast<std::size_t>(db_club_count), CLUB_RUNTIME{-1, 0, 0});
  club_runtime = runtime.data();
  TableLeague l(kLeague, {0, 1, 2, 3}, 1);
  enter(&l);
  const int pts[] = {9, 6, 3, 0};
  for (int i = 0; i < 4; ++i) l.set_row(i, pts[i], 3);
  l.set_table_outcomes();
  // All three matches are played and club 0 has 9 points to the second's 6, so its place is final
  // and the cup place can be handed out. Club 1 would need the UEFA cup to reach place 2, but 1 +
  // 1 - 1 = 1.
  EXPECT_EQ(int{runtime[0].earned_place}, idx::EUROPEAN_CHAMPIONS_CUP);
  // One champions-cup and one UEFA-cup place while no seeding exists: the UEFA cup takes
  // the places up to c + u - 1, none here.
  EXPECT_EQ(int{runtime[1].earned_place}, -1);
  club_runtime = nullptr;
}

}  // namespace

namespace {

TEST_F(LeagueTableTest, ClubChangingDivision) {
  TableLeague l(kLeague, {0, 1}, 1);
  enter(&l);
  l.min_capacity = 30000;
  l.min_seated_capacity = 15000;
  club(6)->manager = NO_LINK;
  club(6)->status = CLUB_AMATEUR;
  l.change_club_division(club(6), comp_record(kLeague), 1);
  EXPECT_EQ(int{club(6)->division}, kLeague);
  EXPECT_EQ(int{club(6)->previous_division}, kSpanishLeague);
  EXPECT_EQ(club(6)->status, CLUB_SEMI_PROFESSIONAL);  // its new division runs
  EXPECT_EQ(manager_manager->vacancies_opened(), 1);
  ASSERT_FALSE(contract_manager->clause_calls().empty());
  EXPECT_EQ(contract_manager->clause_calls().back().kind, CONTRACT_MANAGER::CLAUSE_CALL_CLEAR);
  EXPECT_EQ(contract_manager->clause_calls().back().value, 0);  // no club numbers its squad yet
  // A division that does not run leaves an amateur club as it is.
  club(7)->status = CLUB_AMATEUR;
  l.change_club_division(club(7), comp_record(kRegional), 0);
  EXPECT_EQ(club(7)->status, CLUB_AMATEUR);
  // Still the one vacancy from the first move: this second one added none.
  EXPECT_EQ(manager_manager->vacancies_opened(), 1);
}

TEST_F(LeagueTableTest, TeamsPaidByLastSeasonDivision) {
  TableLeague l(kLeague, {0, 1, 2}, 1);
  club(0)->previous_division = kLeague;
  club(1)->previous_division = kSpanishLeague;
  club(2)->previous_division = kLeague;
  const int64_t before[] = {finance->get_club_finance(club(0))->balance, finance->get_club_finance(club(1))->balance};
  // The record filters by the division a club was in last season, not by its present one: clubs 0
  // and 2 qualify, club 1 does not although it is in the table.
  l.pay_teams(50000, comp_record(kLeague));
  EXPECT_EQ(finance->get_club_finance(club(0))->balance - before[0], 50000);
  EXPECT_EQ(finance->get_club_finance(club(1))->balance - before[1], 0);
  EXPECT_EQ(count_news(NEWS_TV_MONEY, 0), 1);
  // A null record lifts the filter, so club 1 is paid this time.
  l.pay_teams(1000, nullptr);
  EXPECT_EQ(finance->get_club_finance(club(1))->balance - before[1], 1000);
  // The counter runs on across calls, so the test takes the difference: one reset for each of the
  // three clubs.
  const int resets = manager_manager->expectations_reset();
  l.notify_managers();
  EXPECT_EQ(manager_manager->expectations_reset() - resets, 3);
}

}  // namespace

namespace {

TEST_F(LeagueTableTest, RelegatedHumanManagerLeavesWhenTheLowerDivisionDoesNotRun) {
  TableLeague upper(kLeague, {0, 1}, 1);
  TableLeague lower(kRegional, {9}, 1);  // not among the running competitions
  enter(&upper);
  upper.rows[0].outcome = ROW_RELEGATED;  // club 0, the human manager's
  lower.rows[0].outcome = ROW_PROMOTED;
  // One club goes each way. Club 9 moves up into the running league, while club 0 drops to a
  // division that was not entered, so its link to the human manager is cut on both sides just as
  // with a direct set_club_comp.
  upper.move_clubs_between(&upper, &lower, 0, 1, 1, 1);
  EXPECT_EQ(int{club(0)->division}, kRegional);
  EXPECT_EQ(int{club(9)->division}, kLeague);
  EXPECT_EQ(+club(0)->manager, NO_LINK);
  EXPECT_EQ(+seat()->club, NO_LINK);
}

}  // namespace

// The shared competition utilities: their edge cases as one table, and the orders and
// list services beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/fixture.h"
#include "comp/reserve_comp.h"
#include "comp_world.h"
#include "database/reputation.h"
#include "platform/llist.h"
#include "support/boxes.h"

namespace {
// Checks the competition helpers against the small world that CompWorld rebuilds for each test.
// The helpers here write straight into the global tables or hand out clubs of their own, and the
// tests then call the function and compare its result with numbers worked out by hand. Leagues and
// their statistics are owned by the fixture and only lent to the registry, so TearDown has to take
// them apart before the world goes. Draws from the random generator are measured by its position,
// which lets a test tell a shuffle from a plain sort.
class CompUtil : public CompWorld {
 protected:
  // Clubs of their own with the reputations given, for the list services.
  std::vector<CLUB*> clubs_of(std::vector<int> reputations) {
    // Reuses one storage vector, so a second call in the same test overwrites or moves the clubs
    // behind the pointers of an earlier list.
    own.assign(reputations.size(), CLUB{});
    std::vector<CLUB*> out;
    for (std::size_t i = 0; i < reputations.size(); ++i) {
      own[i].id = static_cast<int32_t>(i);
      own[i].reputation = static_cast<int16_t>(reputations[i]);
      out.push_back(&own[i]);
    }
    return out;
  }
  // True when reputations never rise from index from onwards. Equal neighbours pass, and a range
  // of one club or none is in order.
  static bool by_reputation(const std::vector<CLUB*>& list, std::size_t from) {
    for (std::size_t i = from + 1; i < list.size(); ++i)
      if (list[i - 1]->reputation < list[i]->reputation) return false;
    return true;
  }
  // The draws a call makes, counted by the generator's position.
  static int draws_of(const std::function<void()>& call) {
    // The first seeding only calibrates: one get_random call shows how far the position moves per
    // draw. The second puts the generator back, so the calibration draw is not counted and the
    // call sees the same numbers on every run. A generator that does not move gives -1 instead of
    // a division by zero.
    seed_random(77);
    const int32_t before = random_index();
    get_random(5);
    const int32_t step = random_index() - before;
    seed_random(77);
    const int32_t start = random_index();
    call();
    return step ? (random_index() - start) / step : -1;
  }
  void history(int32_t comp, int16_t season, int32_t winner, int32_t runner_up = -1, int32_t third = -1) {
    add_comp_history_records(1);
    // Taken after the growth, because adding records can move the table and would leave an earlier
    // reference dangling.
    COMP_HISTORY& h = db_comp_history[db_comp_history_count - 1];
    h.comp = comp;
    h.season = season;
    h.clubs[0] = winner;
    h.clubs[1] = runner_up;
    h.clubs[2] = third;
  }
  FIXTURE at_ground(int32_t home, int32_t away, int32_t stadium) {
    FIXTURE f = new_fixture();
    f.home_id = home;
    f.away_id = away;
    f.stadium_id = stadium;
    return f;
  }
  // A running league of the record with statistics entries for clubs 0 and 1.
  TestLeague* league_with_stats(int32_t record) {
    // Held through unique_ptr so that the league keeps its address when the vector grows; the
    // registry and the statistics both hold plain pointers to it.
    leagues.push_back(std::make_unique<TestLeague>(record, 20));
    TestLeague* l = leagues.back().get();
    stats.push_back(std::make_unique<COMP_STATS>(l));
    l->stats = stats.back().get();
    // A second league for the same record takes over the registry slot of the first, which stays
    // owned here until TearDown.
    enter(l);
    return l;
  }
  void standing(TestLeague* l, int club_index, int games, int start, int now, int best, int worst) {
    // Looks for the club's entry first, so calling this twice updates the entry rather than adding
    // a second one. The current, best and worst places go to outcome 0, 1 and 2, and every figure
    // has to fit in 8 bits.
    COMP_STATS_TEAM* t = l->stats->find_team(club(club_index));
    if (!t) t = l->stats->add_team(club(club_index));
    t->games = static_cast<uint8_t>(games);
    t->position = static_cast<uint8_t>(start);
    t->outcome[0] = static_cast<uint8_t>(now);
    t->outcome[1] = static_cast<uint8_t>(best);
    t->outcome[2] = static_cast<uint8_t>(worst);
  }
  void TearDown() override {
    // Cut before the statistics are deleted, so that no league is destroyed while holding a
    // pointer to freed memory. The base class comes last because it frees the tables these objects
    // were built on.
    for (auto& l : leagues) l->stats = nullptr;
    stats.clear();
    leagues.clear();
    CompWorld::TearDown();
  }

  // Backs the pointers handed out by clubs_of; these clubs are not part of db_clubs.
  std::vector<CLUB> own;
  std::vector<std::unique_ptr<TestLeague>> leagues;
  std::vector<std::unique_ptr<COMP_STATS>> stats;
};

// Folds a missing club into the number column of the table. Club ids start at 0, so -1 cannot be
// mistaken for one.
long club_id_or(const CLUB* c) { return c ? c->id : -1; }

struct UtilCase {
  const char* what;
  // A callable rather than a value, so the work happens inside the loop while that case's recorder
  // is listening, not while the table is being built.
  std::function<long()> actual;
  long expected;
  std::size_t boxes = 0;  // error lines the case reports
};
}  // namespace

// All cases share one world and run in table order. A case that changes the league puts the old
// value back, except the reserve one, whose league stays entered for the cases after it.
TEST_F(CompUtil, EdgeCasesAsOneTable) {
  // Clubs 0 and 1 share club 0's ground; club 2 plays at home, club 9 is German.
  db_clubs[1].stadium = 0;
  history(kCup, 1997, 3);
  history(kCup, 1999, 4, 5, 2);  // the newest edition, listed between older ones
  history(kCup, 1998, 2);
  // A later season than any cup entry, but of another competition: a search that looked at the
  // season alone would answer club 1 instead of club 4.
  history(kLeague, 2000, 1);
  TestLeague* premier = league_with_stats(kLeague);
  premier->top_places = 2;
  // Figures are games, start, current, best and worst place. Clubs 0 and 1 stand 1st and 2nd with
  // two top places to win; clubs 2 and 3 both stand 10th, well away from them.
  standing(premier, 0, 30, 1, 1, 1, 2);
  standing(premier, 1, 30, 2, 2, 1, 3);
  standing(premier, 2, 30, 10, 10, 10, 10);
  standing(premier, 3, 30, 10, 10, 9, 11);
  // Points index globals at records this world does have, so the rules tied to those competitions
  // can be reached. None of the first three records has a running competition; resetting the
  // globals in teardown undoes this.
  idx::SPANISH_LOWER_DIVISION = kRegional;
  idx::FRENCH_CFA = kRegionalNorth;
  idx::FRENCH_LOWER_DIVISION = kRegionalSouth;
  idx::RESERVE = kSpanishLeague;

  const std::vector<UtilCase> cases = {
      {"9 teams are sorted and none swapped",
       [&] {
         std::vector<CLUB*> t = clubs_of({5, 9, 1, 7, 3, 8, 2, 6, 4});
         const int draws = draws_of([&] { seed_and_shuffle_teams(t.data(), 9, 9); });
         // Packs two answers into one number, the draws in the tens and the order in the units.
         // The expected 1 therefore means no draw at all and a list in falling order.
         return long(draws * 10 + by_reputation(t, 0));
       },
       1},
      {"44 teams: four swaps among the top four, the rest by reputation",
       [&] {
         std::vector<int> reps;
         // 17 and 44 share no factor, so each reputation from 1 to 44 appears exactly once, in
         // scrambled order: 1, 18, 35, 8 and so on. The best four are then known to be 41 to 44.
         for (int i = 0; i < 44; ++i) reps.push_back((i * 17) % 44 + 1);
         std::vector<CLUB*> t = clubs_of(reps);
         const int draws = draws_of([&] { seed_and_shuffle_teams(t.data(), 44, 30); });
         std::vector<int> top;
         for (int i = 0; i < 4; ++i) top.push_back(+t[static_cast<std::size_t>(i)]->reputation);
         // The order inside the top four depends on the draws, so only its membership is compared.
         // The expected 811 reads as 8 draws, the right four clubs, and the rest in falling order
         // from index 4.
         std::sort(top.begin(), top.end());
         return long(draws * 100 + (top == std::vector<int>{41, 42, 43, 44}) * 10 + by_reputation(t, 4));
       },
       811},
      {"10 teams where 12 are needed: reported, left unsorted",
       [&] {
         std::vector<CLUB*> t = clubs_of({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
         seed_and_shuffle_teams(t.data(), 10, 12);
         // The input rises from 1 to 10, so a sort would have brought 10 to the front; a 1 there
         // shows the list was left alone.
         return long(t[0]->reputation);
       },
       1, 1},
      {"shuffle_pointers of 0 draws nothing",
       [&] {
         std::vector<CLUB*> t = clubs_of({1});
         return long(draws_of([&] { shuffle_pointers(t.data(), 0); }));
       },
       0},
      {"shuffle_pointers of 3 draws 18 times",
       [&] {
         std::vector<CLUB*> t = clubs_of({1, 2, 3});
         return long(draws_of([&] { shuffle_pointers(t.data(), 3); }));
       },
       18},
      {"scale_progress(40, 100, 1, 3)", [] { return long(scale_progress(40, 100, 1, 3)); }, 70},
      {"scale_progress(40, 100, 2, 3)", [] { return long(scale_progress(40, 100, 2, 3)); }, 100},
      {"scale_progress(50, 70, 0, 1)", [] { return long(scale_progress(50, 70, 0, 1)); }, 60},
      {"scale_progress of 101 gives 100", [] { return long(scale_progress(0, 101, 1, 2)); }, 100, 1},
      {"scale_progress of -10 gives 0", [] { return long(scale_progress(-10, 0, 0, 2)); }, 0, 1},
      {"the home sharer plays at home",
       [&] {
         const FIXTURE f = at_ground(0, 1, 0);
         // In these cases 1 is home, 2 away and 3 neutral; where two clubs are asked, the first
         // answer is multiplied by ten.
         return long(get_fixture_venue_relation(club(0), &f));
       },
       1},
      {"the other sharer plays away",
       [&] {
         // Ground 0 is also club 1's own, so the answer has to come from the side it is listed on,
         // not from the stadium alone.
         const FIXTURE f = at_ground(0, 1, 0);
         return long(get_fixture_venue_relation(club(1), &f));
       },
       2},
      {"a sharer at home to the other plays at home",
       [&] {
         const FIXTURE f = at_ground(1, 0, 0);
         return long(get_fixture_venue_relation(club(1), &f) * 10 + get_fixture_venue_relation(club(0), &f));
       },
       12},
      {"a third ground is neutral",
       [&] {
         const FIXTURE f = at_ground(2, 3, 5);
         return long(get_fixture_venue_relation(club(2), &f));
       },
       3},
      {"without a stadium the home club is at home",
       [&] {
         const FIXTURE f = at_ground(2, 3, -1);
         return long(get_fixture_venue_relation(club(2), &f) * 10 + get_fixture_venue_relation(club(3), &f));
       },
       12},
      {"national teams by the ground's nation",
       [&] {
         // National teams follow the ordinary clubs in nation order, so these are England and
         // Germany. Ground 9 lies in city 3, which is German, hence 21: the listed home side is
         // away and the visitors are at home.
         const FIXTURE f = at_ground(kClubs + 0, kClubs + 3, 9);  // a German ground
         return long(get_fixture_venue_relation(club(kClubs + 0), &f) * 10 +
                     get_fixture_venue_relation(club(kClubs + 3), &f));
       },
       21},
      {"the newest edition's winner", [&] { return long(club_id_or(find_comp_history_club(comp_record(kCup), 0))); }, 4},
      {"the newest edition's third", [&] { return long(club_id_or(find_comp_history_club(comp_record(kCup), 2))); }, 2},
      {"a competition without history", [&] { return long(club_id_or(find_comp_history_club(comp_record(kEuroCup), 0))); }, -1},
      {"place 3 is reported", [&] { return long(club_id_or(find_comp_history_club(comp_record(kCup), 3))); }, -1, 1},
      {"the title race is a key match", [&] { return long(get_key_league_match_kind(club(0), club(1))); }, 3},
      {"mid-table is none", [&] { return long(get_key_league_match_kind(club(2), club(3))); }, 0},
      {"mid-table within the play-off places",
       [&] {
         // The same pair as in the case before, now giving 3 instead of 0 through this one
         // setting. It goes back to 0 because later cases use the same league.
         premier->top_playoff_places = 4;
         const long kind = get_key_league_match_kind(club(2), club(3));
         premier->top_playoff_places = 0;
         return kind;
       },
       3},
      {"without promotion places the top third",
       [&] {
         premier->top_places = 0;
         // The leading pair gives 1 and the pair in 10th gives 0, packed as 10.
         const long kind = get_key_league_match_kind(club(0), club(1)) * 10 + get_key_league_match_kind(club(2), club(3));
         premier->top_places = 2;
         return kind;
       },
       10},
      {"clubs of different divisions", [&] { return long(get_key_league_match_kind(club(0), club(6))); }, 0},
      {"clubs of a reserve division",
       [&] {
         db_clubs[6].division = db_clubs[7].division = idx::RESERVE;
         league_with_stats(idx::RESERVE);
         return long(get_key_league_match_kind(club(6), club(7)));
       },
       0},
      {"the Spanish lower division is domestic", [&] { return long(is_domestic_division(kRegional)); }, 1},
      {"the French CFA is domestic", [&] { return long(is_domestic_division(kRegionalNorth)); }, 1},
      {"the French lower division is domestic", [&] { return long(is_domestic_division(kRegionalSouth)); }, 1},
      {"a running division whose leader plays in it", [&] { return long(is_domestic_division(kLeague)); }, 1},
      {"a competition without a nation", [&] { return long(is_domestic_division(kEuroCup)); }, 0},
      {"a nation's cup", [&] { return long(is_domestic_division(kCup)); }, 0},
  };
  for (const UtilCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh recorder for each case, created before the call, keeps error lines from counting
    // towards the next one.
    BoxRecorder boxes;
    EXPECT_EQ(c.actual(), c.expected);
    EXPECT_EQ(boxes.count(), c.boxes);
  }
}

TEST_F(CompUtil, HistoryEntriesFillTheFreeRoomOrGrowTheList) {
  // The league needs no teams, as only its record id matters to the history, and it is not entered
  // as running.
  TestLeague cup(kCup, 0);
  current_date.set(100, 2001);
  // An empty list grows by 20 and fills its first entry.
  COMP_HISTORY* h = add_comp_history_entry(&cup, club(1), club(2), nullptr, club(4));
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(db_comp_history_count, 20);
  EXPECT_EQ(h, &db_comp_history[0]);
  EXPECT_EQ(+h->comp, kCup);
  EXPECT_EQ(+h->season, 2001);
  EXPECT_EQ(+h->clubs[0], 1);
  EXPECT_EQ(+h->clubs[2], -1);
  EXPECT_EQ(+h->clubs[3], 4);
  // Free entries at the end: the one after the last used.
  EXPECT_EQ(add_comp_history_entry(&cup, club(2), nullptr, nullptr, nullptr), &db_comp_history[1]);
  // The last entry used: the list grows again.
  db_comp_history[19].comp = kLeague;
  // Entries 2 to 18 are still free, yet the new one lands at 20: the place follows the last used
  // entry, and gaps before it are not filled. The pointer h from the first call must not be read
  // after this.
  const COMP_HISTORY* grown = add_comp_history_entry(&cup, club(3), nullptr, nullptr, nullptr);  // the table moves
  EXPECT_EQ(grown, &db_comp_history[20]);
  EXPECT_EQ(db_comp_history_count, 40);
  EXPECT_EQ(+db_comp_history[39].id, 39);
  EXPECT_EQ(club_id_or(find_comp_history_club(comp_record(kCup), 0)), 1);  // the first of 2001's
}

TEST_F(CompUtil, GrownHistoryRecordsJoinTheTailBlock) {
  // Two club entries and one of a national-team competition, as a loaded world holds them.
  allocate_table(db_comp_history, 3);
  db_comp_history_count = 3;
  // The nation block is no table of its own but a pointer to the tail of the same one, here index
  // 2.
  db_nation_comp_history = db_comp_history + 2;
  db_nation_comp_history_count = 1;
  for (int i = 0; i < 3; ++i) {
    db_comp_history[i].id = i;
    db_comp_history[i].comp = i < 2 ? kCup : kEuroCup;
  }
  TestLeague cup(kCup, 0);
  // Growth adds 20 to both counts, 3 to 23 and 1 to 21, so their difference stays 2 and the block
  // still starts at index 2.
  add_comp_history_entry(&cup, club(1), nullptr, nullptr, nullptr);
  // The save writes the first count - nation count entries and then the nation block:
  // together every entry once.
  EXPECT_EQ(db_comp_history_count, 23);
  // The pointer has to be set again whenever the table moves, or it would go on pointing into the
  // old memory.
  EXPECT_EQ(db_nation_comp_history, db_comp_history + 2);
  EXPECT_EQ(db_comp_history_count - db_nation_comp_history_count, 2);
  EXPECT_EQ(+db_comp_history[3].comp, kCup);
}

TEST_F(CompUtil, HonoursOfAClubMostNotableFirst) {
  // World (no continent), continental, then national: cups before divisions; within one
  // level the higher first, then the better place, then the older season.
  db_comps[kFriendly].nation = db_comps[kFriendly].continent = NO_LINK;
  history(kLeague, 1999, 2);
  history(kCup, 1998, 3, 2);
  history(kCup, 1997, 2);
  history(kEuroCup, 1996, 5, 6, 2);
  history(kFriendly, 1995, 2);
  history(kCup, 1994, 4, 5, 6);     // not placed
  history(kLeague, 1993, 7, 8, 9);  // the second club's third place
  TestLeague premier(kLeague, 1);
  enter(&premier);
  std::vector<COMP_HISTORY> out;
  // Counts places of either club: five for club 2 as winner, runner-up or third, and one for club
  // 9.
  ASSERT_EQ(collect_club_honours(club(2), club(9), out), 6);
  std::vector<std::pair<int, int>> order;
  for (const COMP_HISTORY& h : out) order.push_back({+h.comp, +h.season});
  // The cup win of 1997 precedes the second place of 1998. In the league the win of 1999 precedes
  // the third place of 1993, so the place outweighs the age of the season.
  const std::vector<std::pair<int, int>> expected = {
      {kFriendly, 1995}, {kEuroCup, 1996}, {kCup, 1997}, {kCup, 1998}, {kLeague, 1999}, {kLeague, 1993}};
  EXPECT_EQ(order, expected);
  // The vector still holds the six entries from the first call, so this also shows that a club
  // without honours empties it.
  EXPECT_EQ(collect_club_honours(club(0), nullptr, out), 0);
  EXPECT_TRUE(out.empty());
}

TEST_F(CompUtil, FixtureListsSortByStageRoundAndHomeClub) {
  LLIST list;
  list.init();
  {
    BoxRecorder boxes;
    EXPECT_EQ(sort_fixture_list(nullptr), 0);
    EXPECT_EQ(sort_fixture_list(&list), 0);
    EXPECT_EQ(boxes.count(), 2u);
  }
  struct Row {
    int8_t stage;
    int16_t stage_code, round_index, round_code;
    int32_t home;
  };
  // Each row tests one key against a later one. Home 3 leads through stage -1 despite its high
  // codes, home 5 through stage code 4 despite round index 2, and home 4 through round index 0
  // despite round code 20. The last two differ only in the home club.
  const Row rows[] = {{0, 5, 1, 10, 2}, {-1, 9, 9, 9, 3}, {0, 5, 1, 10, 1}, {0, 5, 0, 20, 4}, {0, 4, 2, 0, 5}};
  for (const Row& r : rows) {
    FIXTURE f = new_fixture();
    f.stage = r.stage;
    f.stage_code = r.stage_code;
    f.round_index = r.round_index;
    f.round_code = r.round_code;
    f.home_id = r.home;
    list.append(&f, sizeof f);
  }
  ASSERT_EQ(sort_fixture_list(&list), 1);
  std::vector<int32_t> homes;
  for (const LLIST_NODE* n = list.first; n; n = n->next) homes.push_back(+static_cast<const FIXTURE*>(n->data)->home_id);
  EXPECT_EQ(homes, (std::vector<int32_t>{3, 5, 4, 1, 2}));  // "Club 1" before "Club 2"
  EXPECT_EQ(list.count, 5);
  list.clear();
}

TEST_F(CompUtil, StrengthRatingsAndTheirOrder) {
  BoxRecorder boxes;
  EXPECT_EQ(club_strength_rating(nullptr), -10000000);
  db_clubs[3].starting_cash = 400000;  // without finance records the record's own balance counts
  db_clubs[3].reputation = 100;
  // The sums fit one point per 400 of cash and 16 per point of reputation: 400000 / 400 is 1000
  // and 100 * 16 is 1600. Club 4 below agrees, as -2000000000 / 400 is -5000000.
  EXPECT_EQ(club_strength_rating(club(3)), 1000 + 1600);
  db_clubs[4].starting_cash = -2000000000;
  db_clubs[4].reputation = 0;
  EXPECT_EQ(club_strength_rating(club(4)), -5000000);
  std::vector<CLUB*> list = {club(4), nullptr, club(1), club(3)};
  sort_clubs_by_rating(list.data(), static_cast<int>(list.size()));
  // The null entry is kept and lands between 2600 and -5000000, not at the end.
  EXPECT_EQ(list, (std::vector<CLUB*>{club(1), club(3), nullptr, club(4)}));
  // The reputation orders and the last-division order.
  EXPECT_LT(compare_reputation_desc(club(5), club(1)), 0);
  // A negative result puts the first argument first. Null goes last in the falling and the rising
  // order alike, so one is not simply the other with its arguments swapped.
  EXPECT_LT(compare_reputation_desc(club(1), nullptr), 0);
  EXPECT_EQ(compare_reputation_desc(nullptr, nullptr), 0);
  EXPECT_LT(compare_reputation_asc(club(1), club(5)), 0);
  EXPECT_LT(compare_reputation_asc(club(5), nullptr), 0);
  db_clubs[1].previous_division = kLeague;
  db_clubs[2].previous_division = kCup;  // a lower level
  db_clubs[5].previous_division = kLeague;
  db_clubs[1].last_position = 4;
  db_clubs[5].last_position = 2;
  EXPECT_LT(compare_by_last_division(club(1), club(2)), 0);
  // Within the same division the better place decides, 2nd before 4th; the descending comparison
  // below turns exactly this pair round.
  EXPECT_LT(compare_by_last_division(club(5), club(1)), 0);
  EXPECT_LT(compare_by_last_division(club(2), club(6)), 0);  // club 6 has none
  EXPECT_LT(compare_last_position_desc(club(1), club(5)), 0);
  EXPECT_LT(compare_rating_desc({1, 2.5}, {2, 1.0}), 0);
  // The first members differ, 1 and 2, but take no part: equal ratings count as a tie.
  EXPECT_EQ(compare_rating_desc({1, 2.5}, {2, 2.5}), 0);
  EXPECT_EQ(boxes.count(), 0u);
}

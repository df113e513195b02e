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
class CompUtil : public CompWorld {
 protected:
  // Clubs of their own with the reputations given, for the list services.
  std::vector<CLUB*> clubs_of(std::vector<int> reputations) {
    own.assign(reputations.size(), CLUB{});
    std::vector<CLUB*> out;
    for (std::size_t i = 0; i < reputations.size(); ++i) {
      own[i].id = static_cast<int32_t>(i);
      own[i].reputation = static_cast<int16_t>(reputations[i]);
      out.push_back(&own[i]);
    }
    return out;
  }
  static bool by_reputation(const std::vector<CLUB*>& list, std::size_t from) {
    for (std::size_t i = from + 1; i < list.size(); ++i)
      if (list[i - 1]->reputation < list[i]->reputation) return false;
    return true;
  }
  // The draws a call makes, counted by the generator's position.
  static int draws_of(const std::function<void()>& call) {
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
    leagues.push_back(std::make_unique<TestLeague>(record, 20));
    TestLeague* l = leagues.back().get();
    stats.push_back(std::make_unique<COMP_STATS>(l));
    l->stats = stats.back().get();
    enter(l);
    return l;
  }
  void standing(TestLeague* l, int club_index, int games, int start, int now, int best, int worst) {
    COMP_STATS_TEAM* t = l->stats->find_team(club(club_index));
    if (!t) t = l->stats->add_team(club(club_index));
    t->games = static_cast<uint8_t>(games);
    t->position = static_cast<uint8_t>(start);
    t->outcome[0] = static_cast<uint8_t>(now);
    t->outcome[1] = static_cast<uint8_t>(best);
    t->outcome[2] = static_cast<uint8_t>(worst);
  }
  void TearDown() override {
    for (auto& l : leagues) l->stats = nullptr;
    stats.clear();
    leagues.clear();
    CompWorld::TearDown();
  }

  std::vector<CLUB> own;
  std::vector<std::unique_ptr<TestLeague>> leagues;
  std::vector<std::unique_ptr<COMP_STATS>> stats;
};

long club_id_or(const CLUB* c) { return c ? c->id : -1; }

struct UtilCase {
  const char* what;
  std::function<long()> actual;
  long expected;
  std::size_t boxes = 0;  // error lines the case reports
};
}  // namespace

TEST_F(CompUtil, EdgeCasesAsOneTable) {
  // Clubs 0 and 1 share club 0's ground; club 2 plays at home, club 9 is German.
  db_clubs[1].stadium = 0;
  history(kCup, 1997, 3);
  history(kCup, 1999, 4, 5, 2);  // the newest edition, listed between older ones
  history(kCup, 1998, 2);
  history(kLeague, 2000, 1);
  TestLeague* premier = league_with_stats(kLeague);
  premier->top_places = 2;
  standing(premier, 0, 30, 1, 1, 1, 2);
  standing(premier, 1, 30, 2, 2, 1, 3);
  standing(premier, 2, 30, 10, 10, 10, 10);
  standing(premier, 3, 30, 10, 10, 9, 11);
  SPANISH_LOWER_DIVISION = kRegional;
  FRENCH_CFA = kRegionalNorth;
  FRENCH_LOWER_DIVISION = kRegionalSouth;
  RESERVE = kSpanishLeague;

  const std::vector<UtilCase> cases = {
      {"9 teams are sorted and none swapped",
       [&] {
         std::vector<CLUB*> t = clubs_of({5, 9, 1, 7, 3, 8, 2, 6, 4});
         const int draws = draws_of([&] { seed_and_shuffle_teams(t.data(), 9, 9); });
         return long(draws * 10 + by_reputation(t, 0));
       },
       1},
      {"44 teams: four swaps among the top four, the rest by reputation",
       [&] {
         std::vector<int> reps;
         for (int i = 0; i < 44; ++i) reps.push_back((i * 17) % 44 + 1);
         std::vector<CLUB*> t = clubs_of(reps);
         const int draws = draws_of([&] { seed_and_shuffle_teams(t.data(), 44, 30); });
         std::vector<int> top;
         for (int i = 0; i < 4; ++i) top.push_back(t[static_cast<std::size_t>(i)]->reputation);
         std::sort(top.begin(), top.end());
         return long(draws * 100 + (top == std::vector<int>{41, 42, 43, 44}) * 10 + by_reputation(t, 4));
       },
       811},
      {"10 teams where 12 are needed: reported, left unsorted",
       [&] {
         std::vector<CLUB*> t = clubs_of({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
         seed_and_shuffle_teams(t.data(), 10, 12);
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
         return long(get_fixture_venue_relation(club(0), &f));
       },
       1},
      {"the other sharer plays away",
       [&] {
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
         premier->top_playoff_places = 4;
         const long kind = get_key_league_match_kind(club(2), club(3));
         premier->top_playoff_places = 0;
         return kind;
       },
       3},
      {"without promotion places the top third",
       [&] {
         premier->top_places = 0;
         const long kind = get_key_league_match_kind(club(0), club(1)) * 10 + get_key_league_match_kind(club(2), club(3));
         premier->top_places = 2;
         return kind;
       },
       10},
      {"clubs of different divisions", [&] { return long(get_key_league_match_kind(club(0), club(6))); }, 0},
      {"clubs of a reserve division",
       [&] {
         db_clubs[6].division = db_clubs[7].division = RESERVE;
         league_with_stats(RESERVE);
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
    BoxRecorder boxes;
    EXPECT_EQ(c.actual(), c.expected);
    EXPECT_EQ(boxes.count(), c.boxes);
  }
}

// The European champions cup and UEFA cup over the international world. The tests give
// the clubs their European competition and entry themselves (no seeding runs), finish the
// group tables by hand and keep both cups in the registry, so that the champions cup hands
// its clubs over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "club/finance.h"
#include "comp/cup_file.h"
#include "comp/fixture.h"
#include "comp/international/european_cup.h"
#include "comp/international/uefa_cup.h"
#include "comp/league.h"
#include "comp/uefa_seeding.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

// Exercises how the two European cups build an edition from fields on the club records, hand clubs
// to each other, pay prizes, earn coefficient points and check a loaded byte. Each fixture test
// first marks clubs with a competition and an entry byte, then makes the cup, because making it
// already reads those marks and settles whether the edition is played. Later phases are reached by
// writing results straight into the cup's stages and calling the next draw. The group draw is also
// tested alone on plain nation numbers. The counter here sits at namespace scope because the load
// failure handler that raises it is a lambda without captures.
int g_european_load_failures = 0;

// Holds the ids of the European clubs and a cursor, next, to the first one not yet given out.
// Entering clubs moves the cursor, so two competitions in one test get different clubs. A test
// that loops over cases must set european_comp back to -1 and next to 0 itself.
class EuropeanCups : public FullWorldComps {
 protected:
  const char* world_name() const override { return "international"; }
  void SetUp() override {
    FullWorldComps::SetUp();
    // Any place the built world already gave a club would add an entrant and upset the exact
    // counts below, so the clearing covers the whole table, including the trailing
    // db_nation_club_count records that the next loop leaves out.
    for (int32_t c = 0; c < db_club_count; ++c) db_clubs[c].european_comp = -1;
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
      const NATION* n = nation_at(db_clubs[c].nation);
      if (n && n->continent == idx::EUROPE) european.push_back(c);
    }
    // The largest single request in these tests is 200 clubs, for one UEFA cup case, and enter
    // would throw from at() if the list ran out.
    ASSERT_GT(european.size(), 400u);
    // One club of each nation in turn, so that the draws can keep nations apart.
    std::vector<int> seen(static_cast<std::size_t>(db_nation_count), 0), turn;
    // turn is a club's running number within its nation. Clubs A1, A2, B1 get 0, 1, 0 and come out
    // below as A1, B1, A2.
    for (int32_t c : european) turn.push_back(seen[static_cast<std::size_t>(db_clubs[c].nation)]++);
    std::vector<std::size_t> order(european.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts positions and not clubs, since turn is indexed by the old position. Stability keeps
    // database order among clubs of equal turn, so the same world gives the same list.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return turn[a] < turn[b]; });
    std::vector<int32_t> spread;
    for (std::size_t i : order) spread.push_back(european[i]);
    european = spread;
  }
  // Runs after tests that made no seeding too, where deleting the null pointer does nothing.
  // Clearing the pointer keeps later code from reaching a freed object.
  void TearDown() override {
    delete uefa_seeding;
    uefa_seeding = nullptr;
    destroy_finance();
    FullWorldComps::TearDown();
  }
  // The next European clubs take the competition, `count` of them with each entry byte.
  std::vector<int32_t> enter(int32_t comp, const std::vector<std::pair<int, uint8_t>>& blocks) {
    std::vector<int32_t> out;
    for (const auto& [count, entry] : blocks)
      for (int k = 0; k < count; ++k) {
        // The cursor lives in the fixture, so blocks and successive calls continue where the last
        // one stopped. The returned ids keep the order of the blocks.
        CLUB& club = db_clubs[european.at(next++)];
        club.european_comp = comp;
        club.european_entry = entry;
        out.push_back(int32_t{club.id});
      }
    return out;
  }
  // The default blocks fit together: 18 clubs of entry 4 leave 9 winners, 19 of entry 3 make 28,
  // their 14 winners and 18 of entry 2 make 32, and those 16 winners join the 16 of entry 1 in
  // eight groups of four.
  std::vector<int32_t> enter_champions(int a = 16, int b = 18, int c = 19, int d = 18) {
    return enter(idx::EUROPEAN_CHAMPIONS_CUP, {{a, 1}, {b, 2}, {c, 3}, {d, 4}});
  }
  // qualified leaves out the preliminary clubs, so preliminary + qualified clubs are entered in
  // total. It must be at least 36: below that the middle block is negative and adds nobody, while
  // the last 36 still enter.
  UEFA_CUP* make_uefa(int preliminary = 0, int qualified = UEFA_CUP_QUALIFIED) {
    enter(idx::UEFA_CUP, {{preliminary, 12}, {qualified - 36, 3}, {36, 1}});
    return make<UEFA_CUP>(idx::UEFA_CUP);
  }
  // The qualifying rounds played: the first 16 of the list through, the next 16 out.
  static void finish_qualifying(EUROPEAN_CUP* cup, int winners = 16) {
    // With the default, places 0 to 15 win, 16 to 31 lose and the rest went out earlier. With 15
    // winners place 15 becomes a loser, which leaves the group phase one club short.
    for (int t = 0; t < cup->team_count; ++t)
      cup->cup_teams[t].status = t < winners ? CUP_TEAM_WINNER : t < 32 ? CUP_TEAM_RUNNER_UP : CUP_TEAM_OUT;
    cup->finished = 1;
  }
  // Every group of the phase ends in row order: row i places i + 1.
  static void finish_groups(EUROPEAN_CUP* cup, int32_t first, int32_t count) {
    for (int32_t s = first; s < first + count; ++s) {
      LEAGUE* group = as_league_comp(cup->stages[s]);
      // A failed assertion here leaves this helper only; the calling test goes on.
      ASSERT_NE(group, nullptr);
      play_out(group);
      // Points of 12, 9, 6 and 3 replace whatever play_out produced. They fall strictly, so no
      // tie-break can change the order of the rows.
      for (int i = 0; i < group->team_count; ++i) group->rows[i].overall.points = static_cast<int16_t>(12 - 3 * i);
    }
  }
  // Gives the clubs in row order, which is their final order once finish_groups has run. The
  // result is empty if the stage is not there or is no league, so check the size before indexing
  // it.
  static std::vector<int32_t> group_clubs(const COMP* cup, int32_t stage) {
    std::vector<int32_t> out;
    const LEAGUE* group = dynamic_cast<const LEAGUE*>(cup->stages[stage]);
    for (int i = 0; group && i < group->team_count; ++i) out.push_back(int32_t{group->rows[i].club});
    return out;
  }
  // Needs create_finance first. The figure is a running total for the season, which is why the
  // match checks compare differences.
  static int32_t prize_of(int32_t club) { return finance->get_club_finance(club_at(club))->this_season.prize_money; }

  std::vector<int32_t> european;
  std::size_t next = 0;
};

// ---- The champions cup's entrants and qualifying rounds ----

struct BLOCKS_CASE {
  // Clubs entered with entry bytes 1 to 4, in that order.
  int blocks[4];
  bool plays;
  // Message boxes expected while the cup is made. A block that is one short is reported once, an
  // entirely empty entry stops the edition silently.
  std::size_t reports;
};

TEST_F(EuropeanCups, TheSeasonsBlocksGiveQualifyingRoundsOf18_28And32AndOneClubShortStopsTheEdition) {
  const BLOCKS_CASE cases[] = {
      {{16, 18, 19, 18}, true, 0},  {{16, 18, 19, 19}, true, 0},  // a club beyond its block is left out
      {{15, 18, 19, 18}, false, 1}, {{16, 18, 18, 18}, false, 1}, {{16, 18, 19, 17}, false, 1},
      {{0, 0, 0, 0}, false, 0}};  // a world without the seeding's clubs plays no edition
  for (const BLOCKS_CASE& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.blocks[0] << "/" << c.blocks[1] << "/" << c.blocks[2] << "/" << c.blocks[3]);
    // Clears the previous case's entries and rewinds the cursor, or the clubs of two cases would
    // add up.
    for (int32_t id : european) db_clubs[id].european_comp = -1;
    next = 0;
    const std::vector<int32_t> entered = enter_champions(c.blocks[0], c.blocks[1], c.blocks[2], c.blocks[3]);
    // Must exist before the cup is made, since the report comes during its making.
    BoxRecorder boxes;
    auto* cup = make<EUROPEAN_CUP>(idx::EUROPEAN_CHAMPIONS_CUP);
    EXPECT_EQ(cup->edition_stopped(), !c.plays);
    EXPECT_EQ(boxes.count(), c.reports);
    EXPECT_TRUE(!c.plays || !cup->is_complete(1, 0));
    if (!c.plays) {
      EXPECT_TRUE(cup->is_complete(1, 0));  // the next season starts the next edition
      continue;
    }
    EXPECT_EQ(+cup->entrant_count, EUROPEAN_CUP_ENTRANTS);
    ASSERT_EQ(+cup->team_count, EUROPEAN_CUP_QUALIFIERS);
    ASSERT_EQ(+cup->round_count, 3);
    // 18 clubs, then 9 winners + 19 new = 28, then 14 winners + 18 new = 32.
    const int slots[3] = {18, 28, 32};
    for (int r = 0; r < 3; ++r) EXPECT_EQ(+cup->rounds[r].team_slots, slots[r]);
    // The first qualifying round's clubs (entry 4) lead the list, those of entry 2 close it.
    EXPECT_EQ(+db_clubs[cup->cup_teams[0].club].european_entry, 4);
    EXPECT_EQ(+cup->cup_teams[0].seed, 0);
    EXPECT_EQ(+cup->cup_teams[18].seed, 1);
    // The list is laid out as 18, 19 and 18 clubs, so seed 1 starts at place 18, seed 2 at 37, and
    // 54 is the last place.
    EXPECT_EQ(+cup->cup_teams[54].seed, 2);
  }
}

// ---- The hand-overs, the draws and the money ----

TEST_F(EuropeanCups, TheLosersAndThirdsGoToTheUefaCupAndTheDrawsKeepGroupsApart) {
  create_finance();
  enter_champions();
  UEFA_CUP* uefa = make_uefa();
  auto* cup = make<EUROPEAN_CUP>(idx::EUROPEAN_CHAMPIONS_CUP);
  uefa_seeding = new UEFA_SEEDING();
  ASSERT_FALSE(cup->edition_stopped());
  finish_qualifying(cup);
  // Taken down before the draw, which moves these clubs to the UEFA cup.
  std::vector<int32_t> losers;
  for (int t = 16; t < 32; ++t) losers.push_back(int32_t{cup->cup_teams[t].club});
  const COEFFICIENT_ENTRY* table = nullptr;
  const int rows = uefa_seeding->get_table(&table);
  // Looks the nation up at each call, so the same function gives the points before and after the
  // draw. A nation without a row gives -1 both times and fails the check of a gain.
  auto points_of = [&](int32_t club) {
    for (int i = 0; i < rows; ++i)
      if (table[i].nation_id == db_clubs[club].nation) return static_cast<int>(table[i].season_points);
    return -1;
  };
  // A club that skips qualifying, so the first-phase money is all it has earned when it is
  // checked.
  const int32_t directly = cup->entrants[0].club;
  const int before = points_of(directly);

  ASSERT_TRUE(cup->draw_first_group_phase());
  // Stages 0 to 7 are the first groups, 8 to 11 the second ones; the knock-out follows them.
  EXPECT_EQ(cup->last_stage, 7);
  const int n = uefa->team_count;
  for (int k = 0; k < 16; ++k) {
    EXPECT_EQ(+uefa->cup_teams[n - UEFA_CUP_LOSERS_FROM_END + k].club, losers[static_cast<std::size_t>(k)]);
    EXPECT_EQ(+db_clubs[losers[static_cast<std::size_t>(k)]].european_comp, idx::UEFA_CUP);
  }
  EXPECT_EQ(+uefa->entrants[uefa->entrant_count - 1].status, UEFA_CUP_STATUS_FROM_CHAMPIONS);
  // Each group club: 1,800,000 and a point for its nation.
  EXPECT_EQ(prize_of(directly), EUROPEAN_CUP_FIRST_PHASE_MONEY);
  // Points belong to the nation, and other group clubs may come from the same one, so the gain can
  // be more than 1.
  EXPECT_GE(points_of(directly), before + 1);

  // A group match: a draw pays each side, a win the winner only.
  const std::vector<int32_t> a = group_clubs(cup, 0);
  ASSERT_EQ(a.size(), 4u);
  struct MATCH_CASE {
    uint8_t home, away;
    int32_t home_money, away_money;
  };
  for (const MATCH_CASE& m : {MATCH_CASE{1, 1, 100000, 100000}, MATCH_CASE{2, 0, 200000, 0}}) {
    const int32_t home_before = prize_of(a[0]), away_before = prize_of(a[1]);
    FIXTURE f{};
    f.comp_id = idx::EUROPEAN_CHAMPIONS_CUP;
    f.home_id = a[0];
    f.away_id = a[1];
    // The fixture is filled in by hand with what identifies a match of this edition: competition,
    // year and stage, here the first group.
    f.edition_year = cup->year;
    f.stage = 0;
    f.home_goals = m.home;
    f.away_goals = m.away;
    f.home_goals_aet = f.away_goals_aet = FIXTURE_NO_RESULT;
    BoxRecorder quiet;
    cup->process_fixture(&f, nullptr);
    EXPECT_EQ(prize_of(a[0]) - home_before, m.home_money);
    EXPECT_EQ(prize_of(a[1]) - away_before, m.away_money);
  }

  // Overwrites the points after the matches above were processed, so those results have no say in
  // who finishes third or fourth.
  finish_groups(cup, 0, EUROPEAN_CUP_FIRST_GROUPS);
  std::vector<int32_t> thirds, fourths;
  // Indexed by club id, with -1 for a club outside the groups. It is filled before the second draw
  // and used afterwards to see where each club came from.
  std::vector<int> first_group(static_cast<std::size_t>(db_club_count), -1);
  for (int g = 0; g < EUROPEAN_CUP_FIRST_GROUPS; ++g) {
    const std::vector<int32_t> clubs = group_clubs(cup, g);
    thirds.push_back(clubs[2]);
    fourths.push_back(clubs[3]);
    for (int32_t c : clubs) first_group[static_cast<std::size_t>(c)] = g;
  }
  ASSERT_TRUE(cup->draw_second_group_phase());
  EXPECT_EQ(cup->last_stage, 11);
  for (int g = 0; g < EUROPEAN_CUP_FIRST_GROUPS; ++g) {
    // Group A's third at the last place, group H's at the count less 8.
    EXPECT_EQ(+uefa->cup_teams[n - 1 - g].club, thirds[static_cast<std::size_t>(g)]);
    EXPECT_EQ(+db_clubs[thirds[static_cast<std::size_t>(g)]].european_comp, idx::UEFA_CUP);
    EXPECT_EQ(+db_clubs[fourths[static_cast<std::size_t>(g)]].european_comp, -1);
  }
  for (int32_t s = EUROPEAN_CUP_SECOND_PHASE_STAGE; s < EUROPEAN_CUP_KNOCKOUT_STAGE; ++s) {
    std::set<int> groups;
    for (int32_t c : group_clubs(cup, s)) groups.insert(first_group[static_cast<std::size_t>(c)]);
    // Four different first-phase groups among four clubs means that no two of them have met in the
    // first phase.
    EXPECT_EQ(groups.size(), 4u) << "second-phase group " << s;
  }

  finish_groups(cup, EUROPEAN_CUP_SECOND_PHASE_STAGE, EUROPEAN_CUP_SECOND_GROUPS);
  std::vector<int> second_group(static_cast<std::size_t>(db_club_count), -1), place(static_cast<std::size_t>(db_club_count), -1);
  for (int g = 0; g < EUROPEAN_CUP_SECOND_GROUPS; ++g) {
    const std::vector<int32_t> clubs = group_clubs(cup, EUROPEAN_CUP_SECOND_PHASE_STAGE + g);
    for (std::size_t i = 0; i < clubs.size(); ++i) {
      second_group[static_cast<std::size_t>(clubs[i])] = g;
      place[static_cast<std::size_t>(clubs[i])] = static_cast<int>(i);
    }
  }
  ASSERT_TRUE(cup->build_knockout_stage());
  auto* knockout = dynamic_cast<CUP*>(cup->stages[EUROPEAN_CUP_KNOCKOUT_STAGE]);
  ASSERT_NE(knockout, nullptr);
  ASSERT_EQ(+knockout->team_count, 8);
  // Neighbours in the list, places t and t + 1, are the quarter-final pairs.
  for (int t = 0; t < 8; t += 2) {
    const auto a_club = static_cast<std::size_t>(knockout->cup_teams[t].club);
    const auto b_club = static_cast<std::size_t>(knockout->cup_teams[t + 1].club);
    EXPECT_NE(second_group[a_club], second_group[b_club]);
    // Places count from 0, so a winner and a runner-up give 0 + 1 = 1, while two winners would
    // give 0 and two runners-up 2.
    EXPECT_EQ(place[a_club] + place[b_club], 1);  // a winner against a runner-up
  }
}

TEST_F(EuropeanCups, TheKnockOutPaysPerMatchAndThe2000FinalIsAtTheHostsSecondVenue) {
  enter_champions();
  auto* cup = make<EUROPEAN_CUP>(idx::EUROPEAN_CHAMPIONS_CUP);
  struct YEAR_CASE {
    int16_t year;
    int32_t final_venue;
  };
  for (const YEAR_CASE& c : {YEAR_CASE{2000, 128}, YEAR_CASE{2001, 4}}) {
    // The calendar is asked for again after each change of year, so the final's venue can be
    // compared without playing an edition.
    cup->year = c.year;
    const std::unique_ptr<STAGE_CALENDAR> table = cup->get_calendar(EUROPEAN_CUP_KNOCKOUT_STAGE);
    ASSERT_TRUE(table && table->cup_rounds.size() == 3u);
    const auto& r = table->cup_rounds;
    EXPECT_EQ(+r[0].match_fee, 1600000);
    EXPECT_EQ(+r[1].match_fee, 2000000);
    EXPECT_EQ(+r[2].winner_prize, 4000000);
    EXPECT_EQ(+r[2].loser_prize, 3200000);
    EXPECT_EQ(r[0].match_rules & CUP_RULE_FIXED, CUP_RULE_FIXED);
    EXPECT_EQ(+r[2].venue_kind, +c.final_venue);
  }
}

TEST_F(EuropeanCups, AFirstPhaseShortOfClubsIsReportedOnceEndsWithoutAWinnerAndTheNextEditionStarts) {
  const std::vector<int32_t> entered = enter_champions();
  make_uefa();
  auto* cup = make<EUROPEAN_CUP>(idx::EUROPEAN_CHAMPIONS_CUP);
  // 15 winners and the 16 direct clubs make 31 for 32 group places.
  finish_qualifying(cup, 15);
  {
    BoxRecorder boxes;
    EXPECT_FALSE(cup->draw_first_group_phase());
    // The daily calls come after the failed draw and must not raise the report again; the recorder
    // covers both.
    for (int day = 0; day < 3; ++day) cup->advance_stage();
    EXPECT_EQ(boxes.count(), 1u);
  }
  EXPECT_TRUE(cup->edition_stopped());
  EXPECT_EQ(cup->last_stage, -1);
  EXPECT_TRUE(cup->is_complete(1, 0));
  // The next season's qualification.
  for (std::size_t i = 0; i < entered.size(); ++i) db_clubs[entered[i]].european_comp = idx::EUROPEAN_CHAMPIONS_CUP;
  // The clubs have to be marked again before this call, because the new edition collects its
  // entrants from the club records just as the first one did.
  cup->next_edition();
  EXPECT_FALSE(cup->edition_stopped());
  EXPECT_EQ(cup->year, 2001);
  EXPECT_EQ(+cup->team_count, EUROPEAN_CUP_QUALIFIERS);
  EXPECT_FALSE(cup->is_complete(1, 0));
}

TEST_F(EuropeanCups, APenaltyShootOutCountsAsADrawForTheCoefficient) {
  enter_champions();
  auto* cup = make<EUROPEAN_CUP>(idx::EUROPEAN_CHAMPIONS_CUP);
  uefa_seeding = new UEFA_SEEDING();
  const int32_t home = cup->cup_teams[0].club, away = cup->cup_teams[1].club;
  // Points are kept per nation. With both clubs from one nation, each difference below would hold
  // the points of both sides.
  ASSERT_NE(+db_clubs[home].nation, +db_clubs[away].nation);
  auto points = [](int32_t club) {
    const COEFFICIENT_ENTRY* e = uefa_seeding->entry_of(nation_at(db_clubs[club].nation));
    return e ? static_cast<int>(e->season_points) : -100;
  };
  struct RESULT_CASE {
    uint8_t home, away, home_aet, away_aet;
    int home_points, away_points;
  };
  // Columns are the goals after ninety minutes, the goals after extra time and the points
  // expected. 1-1 and still 1-1 gives 1 and 1; 1-1 and then 2-1 gives 2 and 0.
  const RESULT_CASE cases[] = {{1, 1, 1, 1, 1, 1},                                  // a shoot-out
                               {1, 1, 2, 1, 2, 0},                                  // won in extra time
                               {0, 1, FIXTURE_NO_RESULT, FIXTURE_NO_RESULT, 0, 2}}; // lost in ninety minutes
  for (const RESULT_CASE& c : cases) {
    const int home_before = points(home), away_before = points(away);
    FIXTURE f{};
    f.comp_id = idx::EUROPEAN_CHAMPIONS_CUP;
    f.home_id = home;
    f.away_id = away;
    f.edition_year = cup->year;
    f.stage = -1;
    f.round_index = 99;  // no round of the cup: nothing but the points
    f.home_goals = c.home;
    f.away_goals = c.away;
    f.home_goals_aet = c.home_aet;
    f.away_goals_aet = c.away_aet;
    // Every case carries the same 4-3, even the home defeat in ninety minutes, so points taken
    // from the penalties would show up as a wrong result.
    f.home_penalties = 4;
    f.away_penalties = 3;
    BoxRecorder quiet;
    cup->process_fixture(&f, nullptr);
    EXPECT_EQ(points(home) - home_before, c.home_points);
    EXPECT_EQ(points(away) - away_before, c.away_points);
  }
}

// Two clubs of one nation in different pots are partners and go to different halves; a
// third of that nation lands in a half with one of them, and the separation keeps it out
// of its group.
TEST(EuropeanCupDraw, PartnersOfOneNationGoToDifferentHalvesAndGroupsKeepNationsApart) {
  // The numbers are positions in the draw list, and position / 8 is the pot: 3 and 29 lie in pots
  // 0 and 3. The first two of each case are the partners.
  const std::vector<std::vector<int>> cases = {{0, 8}, {3, 29}, {0, 8, 16}, {7, 15, 31}};
  for (const std::vector<int>& shared : cases) {
    for (int seed = 0; seed < 40; ++seed) {
      std::vector<ECUP_DRAW_CLUB> clubs(32);
      // Nations 100 to 131 are all different and none equals 1, so only the shared positions can
      // clash.
      for (int i = 0; i < 32; ++i) clubs[static_cast<std::size_t>(i)].nation = 100 + i;
      for (int i : shared) clubs[static_cast<std::size_t>(i)].nation = 1;
      const std::vector<int> groups = ecup_draw_first_phase(clubs);
      std::vector<int> per_group(8, 0);
      for (int g : groups) ++per_group[static_cast<std::size_t>(g)];
      EXPECT_EQ(per_group, std::vector<int>(8, 4));
      for (int i = 0; i < 32; ++i)  // one club of each pot per group
        for (int j = i + 1; j < 32; ++j) {
          // Eight clubs of a pot in eight groups without a repeat means exactly one in each.
          if (i / 8 == j / 8) {
            EXPECT_NE(groups[static_cast<std::size_t>(i)], groups[static_cast<std::size_t>(j)]);
          }
        }
      const auto group_of = [&](int k) { return groups[static_cast<std::size_t>(shared[static_cast<std::size_t>(k)])]; };
      // Groups 0 to 3 form one half and 4 to 7 the other, so group / 4 names the half.
      EXPECT_NE(group_of(0) / 4, group_of(1) / 4);
      std::set<int> distinct;
      for (std::size_t k = 0; k < shared.size(); ++k) distinct.insert(group_of(static_cast<int>(k)));
      EXPECT_EQ(distinct.size(), shared.size());
    }
  }
}

// ---- The UEFA cup ----

struct UEFA_CASE {
  // qualified is the whole number of clubs entered, preliminary ones included, unlike the
  // parameter of make_uefa.
  int preliminary, qualified;
  bool plays;
  // -1 for entrants leaves that count unchecked.
  int teams, rounds, entrants;
};

TEST_F(EuropeanCups, TheUefaCupHas145ClubsIn8RoundsOrWithAPreliminaryRoundHalfOfItMoreIn9) {
  // An edition needs 118 + P/2 clubs with P even and at most 32: 8 needs 122 and 32 needs 134. Of
  // the refused cases 3 is odd, 117 is one short, and 34 with 135 adds up but exceeds the limit.
  const UEFA_CASE cases[] = {
      {0, 118, true, 145, 8, 36}, {8, 122, true, 149, 9, 36}, {32, 134, true, 161, 9, 36},
      {0, 200, true, 145, 8, -1},  // the walk stops at 161 clubs
      {3, 120, false, 0, 0, 0},   {0, 117, false, 0, 0, 0},   {34, 135, false, 0, 0, 0}};
  for (const UEFA_CASE& c : cases) {
    SCOPED_TRACE(::testing::Message() << "P " << c.preliminary << ", qualified " << c.qualified);
    for (int32_t id : european) db_clubs[id].european_comp = -1;
    next = 0;
    BoxRecorder boxes;
    UEFA_CUP* cup = make_uefa(c.preliminary, c.qualified - c.preliminary);
    EXPECT_EQ(cup->edition_stopped(), !c.plays);
    EXPECT_EQ(boxes.count(), c.plays ? 0u : 1u);
    if (!c.plays) {
      EXPECT_TRUE(cup->is_complete(1, 0));
      continue;
    }
    // A preliminary round of 8 sends 4 winners on, so 78 new clubs complete the 82 of the
    // qualifying round. The later places shift by the same 4: the first round's entrants start at
    // 86, the third round's at 141.
    const int half = c.preliminary / 2;
    EXPECT_EQ(+cup->preliminary, c.preliminary);
    EXPECT_EQ(+cup->team_count, c.teams);
    ASSERT_EQ(+cup->round_count, c.rounds);
    const int first = c.preliminary > 0 ? 1 : 0;  // the qualifying round
    EXPECT_EQ(+cup->rounds[first].new_entrants, 82 - half);
    EXPECT_EQ(+cup->rounds[first].first_entrant, c.preliminary);
    EXPECT_EQ(+cup->rounds[first + 1].first_entrant, half + 82);
    EXPECT_EQ(+cup->rounds[first + 3].first_entrant, half + 137);
    EXPECT_EQ(+cup->rounds[c.rounds - 1].winner_prize, 1500000);
    EXPECT_EQ(cup->prize_pot, UEFA_CUP_POT);
    // The clubs that enter in the first round are the entrants; the hand-in places are open.
    if (c.entrants >= 0) {
      EXPECT_EQ(+cup->entrant_count, c.entrants);
    }
    // After the 118 places that clubs qualify for come 27 for clubs handed in later, 19 in the
    // first round and 8 in the third. They hold -1 until then.
    for (int p = half + 118; p < c.teams; ++p) EXPECT_EQ(+cup->cup_teams[p].club, -1);
    if (c.preliminary > 0) {
      EXPECT_GE(+cup->cup_teams[0].seed, UEFA_CUP_PRELIMINARY_ENTRY);
    }
    // The fourth round is drawn in December, played from March.
    const CUP_ROUND& fourth = cup->rounds[first + 4];
    EXPECT_EQ(+fourth.draw_year_offset, 0);
    EXPECT_EQ(+fourth.match_year_offset, 1);
  }
}

TEST_F(EuropeanCups, OpenPlacesWithoutACompetitionToFillThemTakeTheBestEuropeanClubsLeft) {
  UEFA_CUP* cup = make_uefa();
  // No Intertoto and no champions cup run: the first round's 19 and the third round's 8
  // handed-in places get stand-ins on their draw days.
  EXPECT_EQ(cup->fill_open_places(1), 19);
  EXPECT_EQ(cup->fill_open_places(3), 8);
  std::set<int32_t> clubs;
  for (int t = 0; t < cup->team_count; ++t) {
    const int32_t c = cup->cup_teams[t].club;
    ASSERT_GE(c, 0);
    clubs.insert(c);
    EXPECT_EQ(+db_clubs[c].european_comp, idx::UEFA_CUP);
  }
  EXPECT_EQ(clubs.size(), 145u);
  // The first call left no open place in this round, so a repeat finds nothing to fill.
  EXPECT_EQ(cup->fill_open_places(1), 0);
}

TEST_F(EuropeanCups, TheUefaCupsPreliminaryCountRoundTripsAndIsCheckedOnLoad) {
  UEFA_CUP* cup = make_uefa();
  const std::string path = std::string(temp.path()) + "/uefa_fields.bin";
  // The handler and save_version_id are shared by the whole program, so the old values are kept
  // here and put back at the end.
  const CupLoadFailure before = set_cup_load_failure([](const char*, int, const char*, FailureKind) { ++g_european_load_failures; });
  const int32_t version = save_version_id;
  struct FIELD_CASE {
    int32_t version;
    uint8_t saved;
    int loads;
    uint8_t read;
  };
  // A byte must be even and at most 32. A refused one makes the load return 0, calls the handler
  // once and leaves the field as it was.
  const FIELD_CASE cases[] = {{CURRENT_SAVE_VERSION, 8, 1, 8},   {CURRENT_SAVE_VERSION, 32, 1, 32},
                              {CURRENT_SAVE_VERSION, 7, 0, 99},  {CURRENT_SAVE_VERSION, 34, 0, 99},
                              {-253955, 8, 1, 0}};  // an older save holds no such byte
  for (const FIELD_CASE& c : cases) {
    SCOPED_TRACE(::testing::Message() << "version " << c.version << ", byte " << +c.saved);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    cup->preliminary = c.saved;
    cup->save_own_fields(f);
    std::fclose(f);
    // 99 is neither a saved value nor the default 0, so it shows whether the load wrote to the
    // field.
    cup->preliminary = 99;
    g_european_load_failures = 0;
    // Changed after this case's save, so the file still holds the byte and the version decides
    // whether the load takes it: the older one gives 0 although 8 was written.
    save_version_id = c.version;
    f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(cup->load_own_fields(f), c.loads);
    std::fclose(f);
    EXPECT_EQ(+cup->preliminary, +c.read);
    EXPECT_EQ(g_european_load_failures, c.loads ? 0 : 1);
  }
  save_version_id = version;
  set_cup_load_failure(before);
}

}  // namespace

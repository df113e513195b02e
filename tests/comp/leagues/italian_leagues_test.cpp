// The Italian divisions on the world of Italy and France: the first season's fixed lists,
// the deciders across the boundaries of the final places, the Serie C play-offs and
// play-outs, and the season change that moves the pyramid and regroups Serie C by latitude.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "comp/cup_stage.h"
#include "comp/cups/ita_c1_super.h"
#include "comp/fixture.h"
#include "comp/leagues/ita_ser_a.h"
#include "comp/leagues/ita_ser_b.h"
#include "comp/leagues/ita_ser_c1a.h"
#include "comp/leagues/ita_ser_c1b.h"
#include "comp/leagues/ita_ser_c2a.h"
#include "comp/leagues/ita_ser_c2b.h"
#include "comp/leagues/ita_ser_c2c.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

using namespace eng_cal;

// Builds the Italian competitions on a loaded world, forces their tables into a chosen end state,
// triggers one step of the season and reads back rows, stages and club records. The fixture's
// tests share the competition pointers and the world's club records, so anything needed from
// before the step has to be copied first. The order matters: make the competitions, set the tables
// with final_points or finish, then call advance_stage for stages within a season or next_edition
// for the change of year. Row indexes count from 0, while finish and at take places from 1. The
// fixed-list test stands apart and reads the static lists without any world.
class ItalianLeagues : public FullWorldComps {
 protected:
  const char* world_name() const override { return "italy_france"; }
  // The super cup has to exist before the C1 groups advance, because their champions are written
  // into it.
  void make_italy() {
    super = make<ITA_C1_SUPER>(idx::ITALIAN_SERIE_C1_SUPER_CUP);
    a = make<ITA_SER_A>(idx::ITALIAN_SERIE_A);
    b = make<ITA_SER_B>(idx::ITALIAN_SERIE_B);
    c1a = make<ITA_SER_C1A>(idx::ITALIAN_SERIE_C1_A);
    c1b = make<ITA_SER_C1B>(idx::ITALIAN_SERIE_C1_B);
    c2a = make<ITA_SER_C2A>(idx::ITALIAN_SERIE_C2_A);
    c2b = make<ITA_SER_C2B>(idx::ITALIAN_SERIE_C2_B);
    c2c = make<ITA_SER_C2C>(idx::ITALIAN_SERIE_C2_C);
  }
  // Every club has played its games; points fall by two a row, and each run of rows
  // (from 0) is level with its first.
  static void final_points(LEAGUE* t, const std::vector<std::vector<int>>& level) {
    // match_rounds is read just below as the number of games played, so it has to be computed
    // first.
    t->compute_match_rounds();
    for (int i = 0; i < t->team_count; ++i) {
      t->rows[i].overall.played = static_cast<uint8_t>(t->match_rounds);
      // The step of two keeps unlisted rows apart: row 0 has 200 points, row 1 has 198 and row 17
      // has 166. Levels then exist only where the caller asks for them.
      t->rows[i].overall.points = static_cast<int16_t>(200 - 2 * i);
      t->rows[i].position = static_cast<int8_t>(i);
      t->rows[i].outcome = ROW_OUTCOME_NONE;
    }
    // Runs are applied after the plain points and take the value of their first row, so {13, 14,
    // 15} all get 174 while row 16 keeps 168. A run must not be empty, since its front is read.
    for (const std::vector<int>& run : level)
      for (int r : run) t->rows[r].overall.points = static_cast<int16_t>(200 - 2 * run.front());
    // The table has to count as finished before a test calls advance_stage, which here stands for
    // the step at the season's end.
    t->season_complete = 1;
  }
  // A club whose stadium has no city yields 0.0, which places it south of every Italian city in
  // the regrouping checks.
  static double latitude(const CLUB* c) {
    const CITY* city = city_of(stadium_of(c));
    return city ? city->latitude : 0.0;
  }
  ITA_C1_SUPER* super = nullptr;
  ITA_SER_A* a = nullptr;
  ITA_SER_B* b = nullptr;
  // The C groups are held by their common base, so one loop can drive C1 and C2 groups alike.
  ITA_SER_C* c1a = nullptr;
  ITA_SER_C* c1b = nullptr;
  ITA_SER_C* c2a = nullptr;
  ITA_SER_C* c2b = nullptr;
  ITA_SER_C* c2c = nullptr;
};

// Checks the list's structure first and its opening round last. Distinct ordered pairs, a full set
// of clubs in each round and the right total together prove a double round robin.
TEST(ItalianFixedLists, EachListIsADoubleRoundRobinThatStartsWithTheSeasonsFirstRound) {
  struct Case {
    const ITA_FIXED_LIST* list;
    // Home club first, in the order of the list. The last loop indexes this by match, so it needs
    // one entry for each match of a round: 9 for 18 clubs, 10 for 20.
    std::vector<std::pair<const char*, const char*>> first_round;
  };
  const Case cases[] = {
      {&ita_ser_a_fixed_list(),
       {{"Atalanta", "Lazio"}, {"Bari", "Verona"}, {"Milan", "Vicenza"}, {"Napoli", "Juventus"}, {"Parma", "Fiorentina"},
        {"Perugia", "Lecce"}, {"Reggina", "Inter"}, {"Roma", "Bologna"}, {"Udinese", "Brescia"}}},
      {&ita_ser_b_fixed_list(),
       {{"Cagliari", "Crotone"}, {"Chievo", "Genoa"}, {"Cittadella", "Piacenza"}, {"Cosenza", "Pescara"},
        {"Empoli", "Pistoiese"}, {"Monza", "Venezia"}, {"Ravenna", "Salernitana"}, {"Sampdoria", "Ternana"},
        {"Siena", "Treviso"}, {"Torino", "Ancona"}}},
  };
  for (const Case& c : cases) {
    const ITA_FIXED_LIST& l = *c.list;
    SCOPED_TRACE(l.clubs);
    const int per_round = l.clubs / 2;
    // Each club meets the others twice: 18 clubs give 34 rounds and 20 clubs give 38.
    ASSERT_EQ(l.rounds, 2 * (l.clubs - 1));
    // The pairs are ordered, home then away, so the return match is a separate entry and only a
    // repeat at the same ground is a duplicate.
    std::set<std::pair<int, int>> meetings;
    for (int r = 0; r < l.rounds; ++r) {
      std::set<int> playing;
      for (int j = 0; j < per_round; ++j) {
        // The list is flat, two bytes a match. With 18 clubs, match 2 of round 1, both from 0,
        // starts at 2 * (1 * 9 + 2) = 22: the home club is at 22 and the away club at 23.
        const int8_t* p = l.pairs + 2 * (r * per_round + j);
        // An assertion rather than an expectation, because these values index the name table
        // further down.
        ASSERT_TRUE(p[0] >= 0 && p[0] < l.clubs && p[1] >= 0 && p[1] < l.clubs && p[0] != p[1]);
        playing.insert(p[0]);
        playing.insert(p[1]);
        EXPECT_TRUE(meetings.insert({p[0], p[1]}).second) << "a pair meets twice at one ground";
      }
      // Nine matches have 18 places, so 18 distinct clubs means that nobody plays twice or sits
      // out.
      EXPECT_EQ(static_cast<int>(playing.size()), l.clubs) << "round " << r + 1;
    }
    // For 18 clubs this is 18 * 17 = 306, each club at home to each other club once.
    EXPECT_EQ(static_cast<int>(meetings.size()), l.clubs * (l.clubs - 1));
    for (int j = 0; j < per_round; ++j) {
      const int8_t* p = l.pairs + 2 * j;
      EXPECT_STREQ(l.names[p[0]], c.first_round[static_cast<std::size_t>(j)].first);
      EXPECT_STREQ(l.names[p[1]], c.first_round[static_cast<std::size_t>(j)].second);
    }
    EXPECT_EQ(l.first_year, 2000);
  }
}

TEST_F(ItalianLeagues, TheFixedListFindsEveryClubAndIsDroppedWhenItNamesOneTheTableLacks) {
  make_italy();
  BoxRecorder boxes;
  a->add_fixed_fixtures();
  // 34 rounds of 9 matches.
  ASSERT_EQ(a->fixed_fixtures.size(), 306u);
  const FIXED_FIXTURE first = a->fixed_fixtures[0];
  EXPECT_STREQ(club_at(first.home)->long_name, "Atalanta");
  EXPECT_STREQ(club_at(first.away)->long_name, "Lazio");
  EXPECT_EQ(first.date.get_year(), 2000);
  EXPECT_EQ(boxes.count(), 0u);
  // A club the list names no longer under that name: the list goes and the generated
  // schedule is played.
  CLUB* lazio = club_at(first.away);
  // strncpy fills the rest of the field with zeros, so nothing of a longer old name is left
  // behind.
  std::strncpy(lazio->long_name, "Lazio Roma", sizeof lazio->long_name);
  // The second call must replace the 306 fixtures of the first, not add to them. The recorder is
  // the same one, so the single box counted below belongs to this call.
  a->add_fixed_fixtures();
  EXPECT_TRUE(a->fixed_fixtures.empty());
  EXPECT_EQ(boxes.count(), 1u);
}

// Each case goes from level points to the decider stage and, where there is one, on to its
// results. end_pending is followed throughout: it starts at 1 and falls to 0 only when no decider
// is left to play.
TEST_F(ItalianLeagues, DecidersArePlayedOnlyAcrossABoundaryOfTheFinalPlaces) {
  make_italy();
  // Without the seeding Serie A has one place of each European kind: 1 title, 2 the second
  // kind, 3 and 4 the places after, 15 to 18 relegation. Serie B: 1, 2-4, 17-20.
  struct Case {
    const char* name;
    bool serie_a;
    std::vector<std::vector<int>> level;  // runs of level rows, from 0
    std::vector<int> pairs;               // the rows that play, in pairs
    std::vector<int> fixed;               // rows whose place is fixed where they stand
  };
  // In the three-level case rows 13 to 15 are places 14 to 16 and the line runs between 14 and 15.
  // The two rows next to the line play, and row 15 is below it whatever the result.
  const Case cases[] = {
      {"A 4th and 5th", true, {{3, 4}}, {3, 4}, {}},
      {"A 10th and 11th", true, {{9, 10}}, {}, {}},
      {"A three level across the relegation line", true, {{13, 14, 15}}, {13, 14}, {15}},
      {"A title and relegation: both play", true, {{0, 1}, {13, 14}}, {0, 1, 13, 14}, {}},
      {"B 1st and 2nd", false, {{0, 1}}, {0, 1}, {}},
      {"B promotion and relegation lines", false, {{3, 4}, {15, 16}}, {3, 4, 15, 16}, {}},
      {"B 10th and 11th", false, {{9, 10}}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new league for each case, so that no stage or reordered row carries over from the one
    // before.
    ITA_LEAGUE* league = c.serie_a ? static_cast<ITA_LEAGUE*>(make<ITA_SER_A>(idx::ITALIAN_SERIE_A))
                                   : static_cast<ITA_LEAGUE*>(make<ITA_SER_B>(idx::ITALIAN_SERIE_B));
    // The unary plus turns narrow integer fields into int, so a failed check prints a number and
    // not a character.
    ASSERT_EQ(+league->end_pending, 1);
    final_points(league, c.level);
    // Taken before advance_stage, which may change the order of level rows.
    std::vector<int32_t> expected;
    for (int r : c.pairs) expected.push_back(int32_t{league->rows[r].club});
    league->advance_stage();
    if (c.pairs.empty()) {
      // No decider: no stage, the table is final at once and the prize money is no longer held.
      EXPECT_EQ(+league->last_stage, -1);
      EXPECT_EQ(+league->stage_capacity, 0);
      EXPECT_EQ(+league->end_pending, 0);
      continue;
    }
    EXPECT_EQ(+league->last_stage, 0);
    auto* stage = dynamic_cast<CUP*>(league->get_stage(ITA_DECIDER_STAGE));
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(+league->decider_ties, static_cast<int>(c.pairs.size() / 2));
    std::vector<int32_t> entrants;
    for (int t = 0; t < stage->team_count; ++t) entrants.push_back(int32_t{stage->cup_teams[t].club});
    // Read again after the step: the entrants must follow the table's new order exactly, whereas
    // the comparison with the earlier rows ignores order.
    std::vector<int32_t> rows_after;
    for (int r : c.pairs) rows_after.push_back(int32_t{league->rows[r].club});
    EXPECT_EQ(entrants, rows_after);
    std::multiset<int32_t> got(entrants.begin(), entrants.end()), want(expected.begin(), expected.end());
    EXPECT_EQ(got, want);
    for (int r : c.fixed) EXPECT_EQ(+league->rows[r].best_position, +league->rows[r].worst_position);
    // The clubs in a decider are still level on points, so a further sort could undo the place
    // that the result gave them.
    EXPECT_EQ(+league->tie_breaks[0], +TIE_BREAK_NO_SORT);
    // The first pair's lower club wins and takes the higher place; the rest of the table
    // waits until every decider is in.
    FIXTURE fixture{};
    fixture.home_id = league->rows[c.pairs[0]].club;
    fixture.away_id = league->rows[c.pairs[1]].club;
    // Kept by value, because recording the result exchanges the clubs in the rows.
    const int32_t winner = fixture.away_id;
    league->record_staff_honours(club_at(winner), CUP_TEAM_WINNER, 0, nullptr, &fixture, 0);
    EXPECT_EQ(+league->rows[c.pairs[0]].club, winner);
    // With two deciders the first result leaves the end pending; with one it settles the table.
    EXPECT_EQ(+league->end_pending, c.pairs.size() > 2 ? 1 : 0);
    if (c.pairs.size() > 2) {
      fixture.home_id = league->rows[c.pairs[2]].club;
      fixture.away_id = league->rows[c.pairs[3]].club;
      // Here the higher-placed club wins, so the row must keep its club. This covers the case
      // without an exchange.
      league->record_staff_honours(club_at(fixture.home_id), CUP_TEAM_WINNER, 0, nullptr, &fixture, 0);
      EXPECT_EQ(+league->rows[c.pairs[2]].club, +fixture.home_id);
    }
    EXPECT_EQ(+league->end_pending, 0);
    EXPECT_EQ(+league->season_complete, 1);
    for (int i = 0; i < league->team_count; ++i) EXPECT_NE(+league->rows[i].outcome, +ROW_PROMOTION_PLAYOFF);
  }
}

// The upper limit is half the table, since a tie takes two clubs: 9 for Serie A's 18 and 10 for
// Serie B's 20. The byte 10 is therefore refused by one and accepted by the other, and an empty
// file is a failed read.
TEST_F(ItalianLeagues, TheDecidingTiesAreReadAsOneCheckedByte) {
  make_italy();
  struct Case {
    std::vector<uint8_t> bytes;
    bool serie_a;
    int loaded;
    int ties;
  };
  const Case cases[] = {{{3}, true, 1, 3}, {{9}, true, 1, 9}, {{10}, true, 0, 0}, {{10}, false, 1, 10},
                        {{11}, false, 0, 0}, {{}, true, 0, 0}};
  for (const Case& c : cases) {
    ITA_LEAGUE* league = c.serie_a ? static_cast<ITA_LEAGUE*>(a) : static_cast<ITA_LEAGUE*>(b);
    league->decider_ties = 0;
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    if (!c.bytes.empty()) std::fwrite(c.bytes.data(), 1, c.bytes.size(), f);
    // A stream that has been written must be repositioned before it is read.
    std::rewind(f);
    BoxRecorder boxes;
    EXPECT_EQ(league->load_own_fields(f), c.loaded);
    EXPECT_EQ(+league->decider_ties, c.ties);
    EXPECT_EQ(boxes.count(), c.loaded ? 0u : 1u);
    std::fclose(f);
  }
  // What is saved reads back.
  std::FILE* f = std::tmpfile();
  a->decider_ties = 2;
  a->save_own_fields(f);
  std::rewind(f);
  // Cleared between saving and loading, so the 2 can only come from the file.
  a->decider_ties = 0;
  EXPECT_EQ(a->load_own_fields(f), 1);
  EXPECT_EQ(+a->decider_ties, 2);
  std::fclose(f);
}

// The byte's own range check is not enough here: 3 is within Serie B's limit of 10, yet the saved
// stage holds one tie. The count has to agree with the stage as well.
TEST_F(ItalianLeagues, ASavedDeciderComesBackOnlyWithTheTiesItsStageHolds) {
  struct Case {
    const char* name;
    int saved_ties;  // -1: as played
    bool loads;
  };
  const Case cases[] = {{"as played", -1, true}, {"more ties than the stage holds", 3, false}, {"none", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a new game: no saved division is left from the last.
    for (const auto& entry : std::filesystem::directory_iterator(std::getenv("KV3_TEMP")))
      std::filesystem::remove_all(entry.path());
    // Making a division picks up its saved state if there is one, which is why the folder is
    // emptied first and why the second make below acts as the load.
    b = make<ITA_SER_B>(idx::ITALIAN_SERIE_B);
    final_points(b, {{0, 1}});
    b->advance_stage();
    ASSERT_EQ(+b->decider_ties, 1);
    // Changed after the stage is built and before the save, so the count and the stage disagree on
    // disk.
    if (c.saved_ties >= 0) b->decider_ties = static_cast<uint8_t>(c.saved_ties);
    b->save_to_disk(1);
    // Created after the save, so it counts just the boxes of the load.
    BoxRecorder boxes;
    b = make<ITA_SER_B>(idx::ITALIAN_SERIE_B);
    if (c.loads) {
      EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
      EXPECT_EQ(+b->decider_ties, 1);
      EXPECT_EQ(+b->last_stage, 0);
      ASSERT_NE(dynamic_cast<CUP*>(b->get_stage(ITA_DECIDER_STAGE)), nullptr);
    } else {
      // The saved state is refused and a fresh edition starts.
      EXPECT_GE(boxes.count(), 1u);
      EXPECT_EQ(+b->last_stage, -1);
      EXPECT_EQ(+b->season_complete, 0);
    }
  }
}

TEST_F(ItalianLeagues, TheSerieCStagesPairTheirRowsAndTheChampionsEnterTheSuperCup) {
  make_italy();
  ASSERT_NE(c1a->rows, nullptr);
  ASSERT_EQ(+c1a->team_count, ITA_GROUP_CLUBS);
  // The super cup stays undetailed until both groups have supplied a champion.
  EXPECT_FALSE(super->detailed);
  for (ITA_SER_C* g : {c1a, c1b}) {
    final_points(g, {});
    g->advance_stage();
    // One call builds the play-off and the play-out, so the last stage is already the play-out.
    EXPECT_EQ(+g->last_stage, ITA_PLAYOUT_STAGE);
  }
  EXPECT_EQ(super->champions[0], club_at(c1a->rows[0].club));
  EXPECT_EQ(super->champions[1], club_at(c1b->rows[0].club));
  EXPECT_TRUE(super->detailed);
  struct Case {
    int32_t stage;
    std::vector<int> rows;
    int16_t code;
  };
  // Neighbouring entrants meet, the lower-placed club listed first. Rows {4, 1, 3, 2} are 5th
  // against 2nd and 4th against 3rd; {16, 13, 15, 14} are 17th against 14th and 16th against 15th.
  for (const Case& c : {Case{ITA_PLAYOFF_STAGE, {4, 1, 3, 2}, 130}, Case{ITA_PLAYOUT_STAGE, {16, 13, 15, 14}, 190}}) {
    auto* stage = dynamic_cast<CUP*>(c1a->get_stage(c.stage));
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(+stage->team_count, 4);
    for (int t = 0; t < 4; ++t) {
      EXPECT_EQ(+stage->cup_teams[t].club, +c1a->rows[c.rows[static_cast<std::size_t>(t)]].club);
      EXPECT_EQ(+stage->cup_teams[t].seed, c.rows[static_cast<std::size_t>(t)]);
    }
    // A fixed bracket whose level ties go to the lower seed, the better-placed club.
    EXPECT_EQ(stage->rounds[0].match_rules & (CUP_RULE_FIXED | CUP_RULE_SEED_HOME), CUP_RULE_FIXED | CUP_RULE_SEED_HOME);
    EXPECT_EQ(stage->rounds[0].second_match_rules & CUP_RULE_SEED_HOME, CUP_RULE_SEED_HOME);
    EXPECT_EQ(+stage->rounds[0].round_code, c.code);
    EXPECT_EQ(+stage->rounds[0].legs, 2);
  }
  // The play-off's winner goes up, a play-out loser down, a play-out winner is safe.
  CLUB* winner = club_at(c1a->rows[2].club);
  CLUB* loser = club_at(c1a->rows[16].club);
  CLUB* safe = club_at(c1a->rows[13].club);
  // The stage number decides what a result means: the same CUP_TEAM_WINNER promotes from the
  // play-off and merely keeps a club up in the play-out.
  c1a->record_staff_honours(winner, CUP_TEAM_WINNER, ITA_PLAYOFF_STAGE, nullptr, nullptr, 0);
  c1a->record_staff_honours(loser, CUP_TEAM_RUNNER_UP, ITA_PLAYOUT_STAGE, nullptr, nullptr, 0);
  c1a->record_staff_honours(safe, CUP_TEAM_WINNER, ITA_PLAYOUT_STAGE, nullptr, nullptr, 0);
  EXPECT_EQ(+c1a->find_row(winner)->outcome, +ROW_PROMOTED);
  EXPECT_EQ(+c1a->find_row(loser)->outcome, +ROW_RELEGATED);
  EXPECT_EQ(+c1a->find_row(safe)->outcome, +ROW_OUT_OF_CONTENTION);
  // The play-off's clubs keep their play-off places as their last positions.
  auto* playoff = dynamic_cast<CUP*>(c1a->get_stage(ITA_PLAYOFF_STAGE));
  // Statuses are in entrant order, for rows 4, 1, 3 and 2. The winner, row 2, becomes 2nd and the
  // runner-up, row 1, becomes 3rd. The two clubs that went out take 4 and 5 in bracket order, so
  // row 4 comes before row 3.
  const uint8_t results[4] = {CUP_TEAM_OUT, CUP_TEAM_RUNNER_UP, CUP_TEAM_OUT, CUP_TEAM_WINNER};
  for (int t = 0; t < 4; ++t) playoff->cup_teams[t].status = results[t];
  c1a->store_positions();
  const int positions[4] = {4, 3, 5, 2};
  for (int t = 0; t < 4; ++t) EXPECT_EQ(+playoff->team_club(t)->last_position, positions[t]);
  // The league outcomes of a group: play-off places read as 2 to 5, play-out places 14 to 17.
  const TABLE_ROW* row = c1a->find_row(winner);
  ASSERT_NE(row, nullptr);
}

// The moves balance at every level. Four clubs cross between A and B, and four between B and C1.
// Six leave C1, three from each group, and six rise from C2, two from each of three groups. Nine
// leave C2 for the pool and nine replace them.
TEST_F(ItalianLeagues, TheSeasonChangeMovesThePyramidAndRegroupsSerieCByLatitude) {
  make_italy();
  for (LEAGUE* t : std::initializer_list<LEAGUE*>{a, b, c1a, c1b, c2a, c2b, c2c}) ASSERT_TRUE(t->rows);
  finish(a, {{15, ROW_RELEGATED}, {16, ROW_RELEGATED}, {17, ROW_RELEGATED}, {18, ROW_RELEGATED}});
  finish(b, {{1, ROW_CHAMPIONS}, {2, ROW_PROMOTED}, {3, ROW_PROMOTED}, {4, ROW_PROMOTED}, {17, ROW_RELEGATED},
             {18, ROW_RELEGATED}, {19, ROW_RELEGATED}, {20, ROW_RELEGATED}});
  for (LEAGUE* g : std::initializer_list<LEAGUE*>{c1a, c1b, c2a, c2b, c2c})
    finish(g, {{1, ROW_CHAMPIONS}, {4, ROW_PROMOTED}, {15, ROW_RELEGATED}, {17, ROW_RELEGATED}, {18, ROW_RELEGATED}});
  std::vector<int32_t> relegated_from_b;
  // Noted before the season change, after which the table holds next season's clubs.
  for (int p = 17; p <= 20; ++p) relegated_from_b.push_back(at(b, p));
  const std::vector<int32_t> pool_before = clubs_of(idx::A_LOWER_DIVISION, idx::ITALY);
  BoxRecorder boxes;
  // Called on the top division alone; the year checks below show that it carries the whole chain
  // into 2001.
  a->next_edition();
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  const std::map<int32_t, int> sizes = {{idx::ITALIAN_SERIE_A, 18},    {idx::ITALIAN_SERIE_B, 20},
                                        {idx::ITALIAN_SERIE_C1_A, 18}, {idx::ITALIAN_SERIE_C1_B, 18},
                                        {idx::ITALIAN_SERIE_C2_A, 18}, {idx::ITALIAN_SERIE_C2_B, 18},
                                        {idx::ITALIAN_SERIE_C2_C, 18}};
  for (const auto& [record, size] : sizes) {
    EXPECT_EQ(static_cast<int>(clubs_of(record).size()), size) << record;
    EXPECT_EQ(+nat_division(record)->team_count, size) << record;
    EXPECT_EQ(+nat_division(record)->year, 2001) << record;
  }
  // Serie B's four relegated clubs are in Serie C1, each in the group its latitude gives.
  for (int32_t c : relegated_from_b)
    EXPECT_TRUE(db_clubs[c].division == idx::ITALIAN_SERIE_C1_A || db_clubs[c].division == idx::ITALIAN_SERIE_C1_B);
  // Compares the northernmost club of the southern group with the southernmost of the northern
  // one; equal latitudes may fall on either side of the split. The starting values lie outside any
  // latitude, so an empty group would pass, but the sizes are checked above.
  auto southernmost = [&](std::vector<int32_t> south, std::vector<int32_t> north) {
    double top = -1000, bottom = 1000;
    for (int32_t c : south) top = std::max(top, latitude(&db_clubs[c]));
    for (int32_t c : north) bottom = std::min(bottom, latitude(&db_clubs[c]));
    return top <= bottom;
  };
  EXPECT_TRUE(southernmost(clubs_of(idx::ITALIAN_SERIE_C1_B), clubs_of(idx::ITALIAN_SERIE_C1_A)));
  // C2/C is the southern group, C2/B the middle and C2/A the northern. Two neighbouring
  // comparisons are enough to order all three.
  EXPECT_TRUE(southernmost(clubs_of(idx::ITALIAN_SERIE_C2_C), clubs_of(idx::ITALIAN_SERIE_C2_B)));
  EXPECT_TRUE(southernmost(clubs_of(idx::ITALIAN_SERIE_C2_B), clubs_of(idx::ITALIAN_SERIE_C2_A)));
  // Nine came up from the pool and nine went down into it.
  const std::vector<int32_t> pool_after = clubs_of(idx::A_LOWER_DIVISION, idx::ITALY);
  EXPECT_EQ(pool_after.size(), pool_before.size());
  int stayed = 0;
  for (int32_t c : pool_after) stayed += std::count(pool_before.begin(), pool_before.end(), c) > 0;
  // The pool's size is unchanged, so nine clubs gone also means nine new ones.
  EXPECT_EQ(static_cast<int>(pool_before.size()) - stayed, 9);
}

// C1 is the lowest playable level here. B and C1 still exchange four clubs each way, so the six
// relegated from C1 must be replaced by six clubs taken from the C2 records for both groups to
// stay at 18.
TEST_F(ItalianLeagues, WithoutTheLowerLeaguesSixClubsOfTheC2RecordsJoinC1) {
  NATION& italy = db_nations[idx::ITALY];
  // Cleared before any division is made, so that the chain is built without C2. The complement is
  // an int, hence the cast back to the field's byte.
  italy.activity = static_cast<uint8_t>(italy.activity & ~NATION_EXTRA_DIVISION);
  super = make<ITA_C1_SUPER>(idx::ITALIAN_SERIE_C1_SUPER_CUP);
  a = make<ITA_SER_A>(idx::ITALIAN_SERIE_A);
  b = make<ITA_SER_B>(idx::ITALIAN_SERIE_B);
  c1a = make<ITA_SER_C1A>(idx::ITALIAN_SERIE_C1_A);
  c1b = make<ITA_SER_C1B>(idx::ITALIAN_SERIE_C1_B);
  // The chain ends at C1/B, with no division after it.
  EXPECT_EQ(+c1b->chain_next, -1);
  finish(a, {{15, ROW_RELEGATED}, {16, ROW_RELEGATED}, {17, ROW_RELEGATED}, {18, ROW_RELEGATED}});
  finish(b, {{1, ROW_CHAMPIONS}, {2, ROW_PROMOTED}, {3, ROW_PROMOTED}, {4, ROW_PROMOTED}, {17, ROW_RELEGATED},
             {18, ROW_RELEGATED}, {19, ROW_RELEGATED}, {20, ROW_RELEGATED}});
  for (LEAGUE* g : std::initializer_list<LEAGUE*>{c1a, c1b})
    finish(g, {{1, ROW_CHAMPIONS}, {4, ROW_PROMOTED}, {15, ROW_RELEGATED}, {17, ROW_RELEGATED}, {18, ROW_RELEGATED}});
  const std::vector<int32_t> down = {at(c1a, 15), at(c1a, 17), at(c1a, 18), at(c1b, 15), at(c1b, 17), at(c1b, 18)};
  a->next_edition();
  // Clubs from both C1 groups go to the one C2/A record; there is no split by latitude below C1 in
  // this setup.
  for (int32_t c : down) EXPECT_EQ(+db_clubs[c].division, idx::ITALIAN_SERIE_C2_A);
  EXPECT_EQ(clubs_of(idx::ITALIAN_SERIE_C1_A).size() + clubs_of(idx::ITALIAN_SERIE_C1_B).size(), 36u);
  EXPECT_EQ(+c1a->team_count, 18);
  EXPECT_EQ(+c1b->team_count, 18);
}

}  // namespace

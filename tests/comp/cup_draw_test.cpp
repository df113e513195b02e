// The tie tree, the three draws, home sides and shared grounds.
#include <algorithm>
#include <set>

#include "cup_world.h"
#include "support/boxes.h"

// Builds small knockout cups and checks how their ties are linked, filled and given home sides.
// make_cup, or TestKnockout directly when a test picks its own entrants, lays out the tree during
// construction, and tree_result says whether that worked. From there a test reads the tree as it
// stands, runs draw_round, or writes teams into ties by hand and calls one home-side step. Ties
// refer to teams by their index in cup_teams.
class CupDraw : public CupWorld {
 protected:
  // Every tie's feeders and next ties agree.
  void expect_links_agree() {
    for (int r = 0; r < cup->round_count; ++r)
      for (int t = 0; t < cup->rounds[r].tie_count; ++t) {
        const CUP_TIE* tie = cup->tie_at(r, t);
        if (tie->next_tie < 0) continue;
        const CUP_TIE* next = cup->tie_at(tie->next_round, tie->next_tie);
        ASSERT_NE(next, nullptr);
        // The flag says which place of the next tie the winner takes, 1 for A and otherwise B.
        // Both ends record the link, so code that exchanges the sides has to update both.
        if (tie->next_slot_a == 1) {
          EXPECT_EQ(+next->feeder_tie_a, t);
          EXPECT_EQ(+next->feeder_round_a, r);
        } else {
          EXPECT_EQ(+next->feeder_tie_b, t);
          EXPECT_EQ(+next->feeder_round_b, r);
        }
      }
  }
  int32_t nation_of_team(int16_t team) { return club_at(cup->cup_teams[team].club)->nation; }
};

TEST_F(CupDraw, FixedTreePairsNeighbouringTies) {
  // The figures of a round are its code, ties, new entrants, index of the first new entrant, draw
  // day and match day.
  std::vector<CUP_ROUND> t = {round(10, 8, 16, 0, 60, 70), round(20, 4, 0, 0, 75, 80), round(130, 2, 0, 0, 85, 90),
                              round(150, 1, 0, 0, 95, 100)};
  for (CUP_ROUND& r : t) r.match_rules = CUP_RULE_FIXED;
  make_cup(t, 16);
  ASSERT_EQ(+cup->tree_result, 1);
  for (int j = 0; j < 8; ++j) {
    EXPECT_EQ(+cup->tie_at(0, j)->next_tie, j / 2);
    EXPECT_EQ(+cup->tie_at(0, j)->next_round, 1);
    // Fixed rounds are filled in table order.
    const CUP_TIE* tie = cup->tie_at(0, j);
    std::set<int16_t> pair = {tie->team_a, tie->team_b};
    EXPECT_EQ(pair, (std::set<int16_t>{static_cast<int16_t>(2 * j), static_cast<int16_t>(2 * j + 1)}));
  }
  expect_links_agree();
  // Position bases: semi-final losers 3, quarter-final losers 5, first round 9.
  EXPECT_EQ(cup->rounds[2].position_base, 3);
  // The base is one more than the number of winners sent on: eight ties leave eight teams in, so
  // their losers rank from 9.
  EXPECT_EQ(cup->rounds[1].position_base, 5);
  EXPECT_EQ(cup->rounds[0].position_base, 9);
}

TEST_F(CupDraw, RandomTreeFillsEveryFeederPlace) {
  make_cup({round(10, 8, 16, 0, 60, 70), round(20, 4, 0, 0, 75, 80), round(150, 2, 0, 0, 85, 90)}, 16);
  ASSERT_EQ(+cup->tree_result, 1);
  // Which winner goes where is left to chance, so only completeness can be checked: eight winners
  // for the eight places of round two.
  for (int j = 0; j < 4; ++j) {
    EXPECT_GE(+cup->tie_at(1, j)->feeder_tie_a, 0);
    EXPECT_GE(+cup->tie_at(1, j)->feeder_tie_b, 0);
  }
  expect_links_agree();
}

TEST_F(CupDraw, WinnersSkipARoundWhenTheNextIsFull) {
  // 20 ties into 8: sixteen winners fill the second round, four go straight to the third.
  std::vector<CUP_ROUND> t = {round(10, 20, 40, 0, 60, 70), round(20, 8, 0, 0, 75, 80), round(30, 6, 0, 0, 85, 90),
                              round(120, 3, 0, 0, 95, 100), round(130, 2, 1, 40, 105, 110),
                              round(150, 1, 0, 0, 115, 120)};
  // Places against teams by round: 40 for 40 entrants, 16 for 16 of the 20 winners, 12 for 8 + 4,
  // 6 for 6, 4 for three winners and the late entrant, 2 for 2.
  std::vector<int32_t> entrants;
  for (int i = 0; i < 41; ++i) entrants.push_back(clubs[static_cast<std::size_t>(i) % clubs.size()]);
  cup = std::make_unique<TestKnockout>(idx::ENGLISH_LEAGUE_CUP, 2001, indexed(t), entrants);
  ASSERT_EQ(+cup->tree_result, 1);
  int to_second = 0, to_third = 0;
  for (int j = 0; j < 20; ++j) {
    const int next = cup->tie_at(0, j)->next_round;
    to_second += next == 1;
    to_third += next == 2;
  }
  EXPECT_EQ(to_second, 16);
  EXPECT_EQ(to_third, 4);
  expect_links_agree();
  // The late entrant takes the one place no winner feeds.
  int late = 0;
  for (int j = 0; j < 2; ++j) late += cup->tie_at(4, j)->team_a == 40 || cup->tie_at(4, j)->team_b == 40;
  EXPECT_EQ(late, 1);
}

TEST_F(CupDraw, SeededDrawSpreadsTheTopSeedsAndPlacesEveryTeam) {
  // Ten ties for sixteen teams: four places stay empty, and teams seeded below -1 are
  // placed as well.
  std::vector<CUP_ROUND> t = {round(150, 10, 16, 0, 60, 70)};
  t[0].match_rules = CUP_RULE_SEEDED;
  make_cup(t, 16);
  ASSERT_EQ(+cup->tree_result, 1);
  // Teams 0 to 7 have the highest values and count as the top seeds below; 8 to 11 are the ones
  // under -1.
  const int8_t seeds[16] = {20, 21, 22, 23, 24, 25, 26, 27, -3, -2, -4, -5, 1, 2, 3, 4};
  for (int i = 0; i < 16; ++i) cup->cup_teams[i].seed = seeds[i];
  today(60, 2001);
  cup->draw_round(0);
  std::set<int> top_ties;
  int placed = 0;
  for (int j = 0; j < 10; ++j) {
    const CUP_TIE* tie = cup->tie_at(0, j);
    // No place may still be waiting after the draw. The four without a team carry another negative
    // mark.
    EXPECT_NE(+tie->team_a, CUP_PLACE_FREE);
    EXPECT_NE(+tie->team_b, CUP_PLACE_FREE);
    EXPECT_EQ(+tie->state, CUP_TIE_DRAWN);
    for (int16_t team : {tie->team_a, tie->team_b}) {
      if (team < 0) continue;
      ++placed;
      if (team < 8) top_ties.insert(j);
    }
  }
  EXPECT_EQ(placed, 16);
  // The set holds ties, not teams: two top seeds in one tie would leave it at seven.
  EXPECT_EQ(top_ties.size(), 8u);
}

TEST_F(CupDraw, NationsDrawKeepsANationApartUntilItsThirdPass) {
  std::vector<int32_t> others;
  for (int32_t c : clubs)
    if (db_clubs[c].nation != idx::ENGLAND) others.push_back(c);
  ASSERT_GE(others.size(), 4u);
  // Four English clubs can each meet one of the four others. With six there are only two others,
  // so four English clubs remain and must form two ties among themselves.
  for (int english_clubs : {4, 6}) {
    SCOPED_TRACE(english_clubs);
    std::vector<int32_t> entrants(english.begin(), english.begin() + english_clubs);
    entrants.insert(entrants.end(), others.begin(), others.begin() + (8 - english_clubs));
    std::vector<CUP_ROUND> t = {round(150, 4, 8, 0, 60, 70)};
    t[0].draw_flags = CUP_DRAW_NATIONS_APART;
    cup = std::make_unique<TestKnockout>(idx::ENGLISH_LEAGUE_CUP, 2001, indexed(t), entrants);
    ASSERT_EQ(+cup->tree_result, 1);
    cup->draw_round(0);
    int english_pairs = 0;
    for (int j = 0; j < 4; ++j) {
      const CUP_TIE* tie = cup->tie_at(0, j);
      ASSERT_GE(+tie->team_a, 0);
      ASSERT_GE(+tie->team_b, 0);
      english_pairs += nation_of_team(tie->team_a) == idx::ENGLAND && nation_of_team(tie->team_b) == idx::ENGLAND;
    }
    EXPECT_EQ(english_pairs, english_clubs == 4 ? 0 : 2);
  }
}

TEST_F(CupDraw, HomeSidesFollowTheDrawFlags) {
  // Two divisions: the lower level is the stronger.
  const int32_t strong = english[0], weak = english[1];
  // On these records the reputation field works as a level, so 1 beats 5. The cup's own record
  // serves as the second division.
  db_comps[idx::ENGLISH_PREMIER_DIVISION].reputation = 1;
  db_comps[idx::ENGLISH_LEAGUE_CUP].reputation = 5;
  db_clubs[strong].division = idx::ENGLISH_PREMIER_DIVISION;
  db_clubs[weak].division = idx::ENGLISH_LEAGUE_CUP;
  struct CASE {
    const char* name;
    int16_t flags;
    int8_t seed_a, seed_b;
    int32_t venue;   // the fixed venue: the stadium of team B's club, or none
    bool exchanged;
  };
  const CASE cases[] = {
      {"stronger club at home", CUP_DRAW_STRONGER_AT_HOME, 0, 0, -1, true},
      {"higher seed value at home", CUP_DRAW_HIGHER_SEED_AT_HOME, 1, 5, -1, true},
      {"higher seed value already at home", CUP_DRAW_HIGHER_SEED_AT_HOME, 5, 1, -1, false},
      {"equal seeds stay as drawn", CUP_DRAW_HIGHER_SEED_AT_HOME, 3, 3, -1, false},
      {"fixed venue is team B's ground", 0, 0, 0, 1, true},
      {"no rule", 0, 0, 0, -1, false},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<CUP_ROUND> t = {round(150, 1, 2, 0, 60, 70)};
    t[0].draw_flags = c.flags;
    // The weaker club is team 0 and starts at home, so an exchange shows as team 1 on side A.
    cup = std::make_unique<TestKnockout>(idx::ENGLISH_LEAGUE_CUP, 2001, indexed(t), std::vector<int32_t>{weak, strong});
    CUP_TIE* tie = cup->tie_at(0, 0);
    tie->team_a = 0;
    tie->team_b = 1;
    cup->cup_teams[0].seed = c.seed_a;
    cup->cup_teams[1].seed = c.seed_b;
    cup->venue_stadium = c.venue == 1 ? db_clubs[strong].stadium : -1;
    cup->set_home_teams(0, -1);
    EXPECT_EQ(+tie->team_a, c.exchanged ? 1 : 0);
  }
}

// A tie whose sides change places for the home rule keeps its feeders pointing at their
// winners.
TEST_F(CupDraw, HomeSidesExchangedKeepTheTreeLinks) {
  std::vector<CUP_ROUND> t = {round(10, 4, 8, 0, 60, 70), round(150, 2, 0, 0, 75, 80, 2)};
  t[0].match_rules = CUP_RULE_FIXED;
  t[1].match_rules = CUP_RULE_FIXED;
  t[1].draw_flags = CUP_DRAW_HIGHER_SEED_AT_HOME;
  make_cup(t, 8);
  ASSERT_EQ(+cup->tree_result, 1);
  CUP_TIE* tie = cup->tie_at(1, 0);
  // Written in as if first-round ties 0 and 1 had been won by teams 0 and 2.
  tie->team_a = 0, tie->team_b = 2;
  cup->cup_teams[0].seed = 1;
  cup->cup_teams[2].seed = 5;
  cup->set_home_teams(1, -1);
  // Fatal, since the link check would prove nothing if no exchange had taken place.
  ASSERT_EQ(+tie->team_a, 2);
  expect_links_agree();
}

TEST_F(CupDraw, GroundSharersDoNotPlayTheirHomeLegsOnOneDate) {
  std::vector<CUP_ROUND> t = {round(10, 4, 8, 0, 60, 70), round(150, 2, 0, 0, 75, 80, 2)};
  t[0].match_rules = CUP_RULE_FIXED;
  t[1].match_rules = CUP_RULE_FIXED;
  make_cup(t, 8);
  ASSERT_EQ(+cup->tree_result, 1);
  // Teams 0 and 2 share a ground and are both team A of the second round.
  db_clubs[cup->cup_teams[2].club].stadium = db_clubs[cup->cup_teams[0].club].stadium;
  CUP_TIE* first = cup->tie_at(1, 0);
  CUP_TIE* second = cup->tie_at(1, 1);
  first->team_a = 0, first->team_b = 1, second->team_a = 2, second->team_b = 3;
  cup->separate_shared_grounds(1);
  // The later tie gives way: 2 v 3 becomes 3 v 2, and the first keeps its sides.
  EXPECT_EQ(+second->team_a, 3);
  EXPECT_EQ(+second->team_b, 2);
  // The feeders of the exchanged tie follow their new places.
  EXPECT_EQ(+cup->tie_at(second->feeder_round_a, second->feeder_tie_a)->next_slot_a, 1);
  EXPECT_EQ(+cup->tie_at(second->feeder_round_b, second->feeder_tie_b)->next_slot_a, 0);
  EXPECT_EQ(+first->team_a, 0);
}

TEST_F(CupDraw, SeededRoundTakesOneWinnerATie) {
  // Eight winners into a seeded round of eight ties: one each, beside a new entrant.
  std::vector<CUP_ROUND> t = {round(10, 8, 16, 0, 60, 70), round(20, 8, 8, 16, 75, 80), round(120, 4, 0, 0, 85, 90),
                              round(130, 2, 0, 0, 95, 100), round(150, 1, 0, 0, 105, 110)};
  t[1].match_rules = CUP_RULE_SEEDED;
  make_cup(t, 24);
  ASSERT_EQ(cup->tree_result, 1);
  // Sixteen places take eight winners and the new teams 16 to 23. Comparisons add up as 0 or 1, so
  // a sum of 1 means exactly one of the two places.
  for (int j = 0; j < 8; ++j) {
    const CUP_TIE* tie = cup->tie_at(1, j);
    EXPECT_EQ((tie->feeder_tie_a >= 0) + (tie->feeder_tie_b >= 0), 1) << j;
    EXPECT_EQ((tie->team_a >= 16) + (tie->team_b >= 16), 1) << j;
  }
  expect_links_agree();
}

TEST_F(CupDraw, MoreEntrantsThanPlacesFailTheTree) {
  for (int16_t rules : {int16_t{0}, CUP_RULE_FIXED}) {
    SCOPED_TRACE(rules);
    std::vector<CUP_ROUND> t = {round(150, 1, 3, 0, 60, 70)};
    t[0].match_rules = rules;
    // Has to be in place before make_cup, because the tree is built and the error reported while
    // the cup is constructed.
    BoxRecorder boxes;
    make_cup(t, 3);
    // Three entrants for the two places of a single tie. The cup object still exists afterwards
    // and carries the failure in tree_result.
    EXPECT_EQ(cup->tree_result, -1);
    EXPECT_EQ(boxes.count(), 1u);
  }
}

// The knock-out stage inside another competition: the ordered tree that lets the parent
// decide the pairs, the seeds it is given, and the random tree of an ordinary cup.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "comp/cup_stage.h"
#include "comp/fixture.h"
#include "comp_world.h"
#include "cup_rounds.h"
#include "platform/textutil.h"

namespace {

class CupStage : public CompWorld {
 protected:
  void SetUp() override {
    CompWorld::SetUp();
    // The stage is not given these two numbers directly; TheBuildingFormSetsTheStageMembers
    // expects to find them copied from the parent.
    parent.subs_named = 7;
    parent.subs_allowed = 4;
  }


  // Builds a semi-final and final stage of four clubs. The ordered flag decides how the first
  // round is paired, while fixed marks the semi-finals as keeping their pairs in the draw.
  std::unique_ptr<CUP_STAGE> stage(bool ordered, bool fixed, bool seed_by_order = false,
                                   const int8_t* seeds = nullptr) {
    const std::vector<CUP_ROUND> rounds = semis_and_final(fixed);
    // Group winners and runners-up in the order the parent wants them to meet.
    CLUB* clubs[] = {club(1), club(4), club(2), club(3)};  // W1, R2, W2, R1
    return std::make_unique<CUP_STAGE>(&parent, 4, clubs, 2, comp_record(kEuroCup), rounds.data(), 2001, 1,
                                       SCOPE_CLUBS_OF_NATIONS, 410, 18, ordered, seed_by_order, 500000, seeds);
  }

  // The stages are given a pointer to this league, so it lives in the fixture and outlasts those a
  // test makes.
  TestLeague parent{kEuroCup, 0};
};

TEST_F(CupStage, AnOrderedStagePairsTheTeamsInListOrder) {
  auto s = stage(true, true);
  const CUP_TIE* semis = s->tie_table[0];
  // Ties hold places in the club list and not club ids: place 1 is R2, which is club 4.
  EXPECT_EQ(+semis[0].team_a, 0);  // W1
  EXPECT_EQ(+semis[0].team_b, 1);  // R2
  EXPECT_EQ(+semis[1].team_a, 2);  // W2
  EXPECT_EQ(+semis[1].team_b, 3);  // R1
  // The winners meet in the final's tie 0.
  EXPECT_EQ(+semis[0].next_round, 1);
  // Both semi-finals lead to tie 0, the first into slot a and the second into the other.
  EXPECT_EQ(+semis[0].next_tie, 0);
  EXPECT_EQ(+semis[0].next_slot_a, 1);
  EXPECT_EQ(+semis[1].next_tie, 0);
  EXPECT_EQ(+semis[1].next_slot_a, 0);
  const CUP_TIE& final_tie = s->tie_table[1][0];
  // The final already knows where its teams come from, though slot a itself stays -1 until a
  // winner is known.
  EXPECT_EQ(+final_tie.feeder_tie_a, 0);
  EXPECT_EQ(+final_tie.feeder_tie_b, 1);
  EXPECT_EQ(+final_tie.feeder_round_a, 0);
  EXPECT_EQ(+final_tie.team_a, -1);
  EXPECT_EQ(+s->rounds[0].position_base, 3);
  // The draw of a fixed round keeps the pairs.
  s->draw_round(0);
  EXPECT_EQ(+semis[0].state, CUP_TIE_DRAWN);
  // The sums allow the draw to swap the two sides of a tie: places 0 and 1 give 1, and 2 and 3
  // give 5, in either order.
  EXPECT_EQ(semis[0].team_a + semis[0].team_b, 1);
  EXPECT_EQ(semis[1].team_a + semis[1].team_b, 5);
}

// Three first-round winners for a round of one tie: the third skips it and meets the
// winner of that round in the final.
TEST_F(CupStage, AWinnerSkipsAFullRound) {
  std::vector<CUP_ROUND> rounds = semis_and_final(true);
  // The copied semi-final passes on its single leg and its fixed rule; the counts are then set
  // anew for three ties, one tie and the final.
  rounds.insert(rounds.begin(), rounds[0]);
  rounds[0].tie_count = 3;
  rounds[0].team_slots = rounds[0].new_entrants = 6;
  // Three winners come out of the first round and this one takes two. Its winner and the third
  // team then make up the two of the final.
  rounds[1].tie_count = 1;
  rounds[1].team_slots = 2;
  rounds[1].new_entrants = 0;
  rounds[2].round_index = 2;
  CLUB* clubs[] = {club(0), club(1), club(2), club(3), club(4), club(5)};
  CUP_STAGE s(&parent, 6, clubs, 3, comp_record(kEuroCup), rounds.data(), 2001, 0, SCOPE_NATION_CLUBS, 410, 18,
              true, false, 0, nullptr);
  const CUP_TIE* first = s.tie_table[0];
  EXPECT_EQ(+first[0].next_round, 1);
  EXPECT_EQ(+first[1].next_round, 1);
  // Tie 2 goes straight from round 0 to round 2 and takes slot a there, which leaves the other
  // slot to the winner of round 1.
  EXPECT_EQ(+first[2].next_round, 2);
  EXPECT_EQ(+first[2].next_slot_a, 1);
  const CUP_TIE& final_tie = s.tie_table[2][0];
  EXPECT_EQ(+final_tie.feeder_round_a, 0);
  EXPECT_EQ(+final_tie.feeder_tie_a, 2);
  EXPECT_EQ(+final_tie.feeder_round_b, 1);
  EXPECT_EQ(+final_tie.feeder_tie_b, 0);
  EXPECT_EQ(+first[2].team_a, 4);
  EXPECT_EQ(+first[2].team_b, 5);
}

TEST_F(CupStage, TheBuildingFormSetsTheStageMembers) {
  auto s = stage(true, true);
  EXPECT_EQ(+s->record_id, kEuroCup);
  EXPECT_EQ(+s->year, 2001);
  EXPECT_EQ(+s->parent_stage, 1);
  EXPECT_EQ(+s->scope, SCOPE_CLUBS_OF_NATIONS);
  EXPECT_EQ(+s->stage_code, 410);
  EXPECT_EQ(+s->weight, 18);
  EXPECT_EQ(+s->prize_pot, 500000);
  EXPECT_EQ(+s->subs_named, 7);
  EXPECT_EQ(+s->subs_allowed, 4);
  // Here -1 stands for a stage with no stages of its own, so completion below turns on its
  // finished flag alone.
  EXPECT_EQ(+s->stage_capacity, -1);
  EXPECT_EQ(+s->last_stage, -1);
  EXPECT_EQ(+s->comp_kind, COMP_KIND_CUP);
  EXPECT_EQ(+s->detailed, 1);
  EXPECT_EQ(+s->stats, nullptr);
  EXPECT_EQ(+s->cup_teams[1].club, 4);
  EXPECT_FALSE(s->is_complete(1, 1));
  s->finished = 1;
  EXPECT_TRUE(s->is_complete(1, 1));
}

TEST_F(CupStage, SeedsComeFromTheArrayOrTheOrder) {
  const int8_t given[] = {9, 3, 7, 1};
  struct CASE {
    bool by_order;
    const int8_t* seeds;
    std::vector<int> expected;
  };
  // The four rows cover both flags with and without an array. A given array wins over the list
  // order, and with neither the seeds are 0.
  const CASE cases[] = {
      {false, nullptr, {0, 0, 0, 0}},
      {true, nullptr, {0, 1, 2, 3}},
      {true, given, {9, 3, 7, 1}},
      {false, given, {9, 3, 7, 1}},
  };
  for (const CASE& c : cases) {
    auto s = stage(true, true, c.by_order, c.seeds);
    for (int j = 0; j < 4; ++j) EXPECT_EQ(+s->cup_teams[j].seed, c.expected[static_cast<std::size_t>(j)]) << j;
  }
}

TEST_F(CupStage, WithoutTheOrderedFlagTheFirstRoundIsDrawnAtRandom) {
  std::set<std::vector<int>> pairings;
  for (int seed = 1; seed <= 12; ++seed) {
    // Fixed seeds make the twelve draws repeat from run to run.
    seed_random(seed);
    auto s = stage(false, false);
    std::vector<int> teams;
    for (int t = 0; t < 2; ++t) {
      teams.push_back(+s->tie_table[0][t].team_a);
      teams.push_back(+s->tie_table[0][t].team_b);
    }
    // Every team has one place.
    EXPECT_EQ(std::set<int>(teams.begin(), teams.end()), (std::set<int>{0, 1, 2, 3}));
    s->draw_round(0);
    teams.clear();
    for (int t = 0; t < 2; ++t) {
      const int a = s->tie_table[0][t].team_a, b = s->tie_table[0][t].team_b;
      // Writes a pair the same way whichever side each team is on: 3 against 0 gives 3, and 2
      // against 1 gives 12. Sorting then removes the order of the ties, so only a real change of
      // opponents counts as new.
      teams.push_back(std::min(a, b) * 10 + std::max(a, b));
    }
    std::sort(teams.begin(), teams.end());
    pairings.insert(teams);
  }
  // Four teams can be paired in three ways; a single one from all twelve seeds would mean that the
  // draw ignores the random numbers.
  EXPECT_GT(pairings.size(), 1u);
}

}  // namespace

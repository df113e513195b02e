// The Belgian cups on the world of the western pyramids: the cup's blocks from the fourth
// division to the first, and the super cup of the champion at home (against the league's
// runner-up after a league and cup double).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "comp/comp_util.h"
#include "comp/cups/bel_fa_cup.h"
#include "comp/cups/bel_super.h"
#include "comp/leagues/bel_first.h"
#include "comp/leagues/bel_third.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

class BelgianCups : public FullWorldComps {
 protected:
  const char* world_name() const override { return "germany_holland_belgium"; }
};

TEST_F(BelgianCups, TheCupTakesTheBestFourthDivisionClubsThenTheWholePyramid) {
  BEL_THIRD::merge_group_divisions();
  // The strongest fourth-division club belongs to another nation: it is no candidate.
  const std::vector<int32_t> fourth = clubs_of(idx::BELGIAN_FOURTH_DIVISION_D);
  CLUB& foreign = db_clubs[fourth.front()];
  foreign.nation = idx::HOLLAND;
  foreign.reputation = 9999;
  BoxRecorder boxes;
  BEL_FA_CUP* cup = make<BEL_FA_CUP>(idx::BELGIAN_CUP, 2000);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  ASSERT_TRUE(cup->complete);
  ASSERT_EQ(+cup->team_count, BEL_CUP_CLUBS);
  EXPECT_EQ(+cup->round_count, 8);
  EXPECT_EQ(+cup->prize_pot, 800000);
  EXPECT_EQ(+cup->ruling_body, BEL_CUP_BODY);
  EXPECT_EQ(+cup->subs_named, 4);
  struct Block {
    int from, to;
    int32_t division;
  };
  const Block blocks[] = {{44, 76, idx::BELGIAN_THIRD_DIVISION},
                          {76, 94, idx::BELGIAN_SECOND_DIVISION},
                          {94, 112, idx::BELGIAN_FIRST_DIVISION}};
  int lowest_in = 10000;
  for (int i = 0; i < 44; ++i) {
    const CLUB* club = club_at(cup->cup_teams[i].club);
    ASSERT_NE(club, nullptr);
    EXPECT_EQ(+club->nation, idx::BELGIUM);
    lowest_in = std::min(lowest_in, int{club->reputation});
  }
  for (const Block& b : blocks)
    for (int i = b.from; i < b.to; ++i) EXPECT_EQ(+club_at(cup->cup_teams[i].club)->division, b.division) << i;
  // Only the best fourth-division clubs, bar the shuffle among the top tenth, take part.
  int better_left_out = 0;
  for (int32_t d : {idx::BELGIAN_FOURTH_DIVISION_A, idx::BELGIAN_FOURTH_DIVISION_B, idx::BELGIAN_FOURTH_DIVISION_C,
                    idx::BELGIAN_FOURTH_DIVISION_D})
    for (int32_t c : clubs_of(d, idx::BELGIUM))
      better_left_out += !cup->find_cup_team(&db_clubs[c]) && db_clubs[c].reputation > lowest_in;
  EXPECT_EQ(better_left_out, 0);
  EXPECT_EQ(cup->find_cup_team(&foreign), nullptr);
  // The first division enters in round 4, the second in round 2.
  EXPECT_EQ(+cup->rounds[1].first_entrant, 76);
  EXPECT_EQ(+cup->rounds[3].first_entrant, 94);
  EXPECT_EQ(+cup->rounds[6].legs, 2);
}

TEST_F(BelgianCups, AChampionThatWonTheCupMeetsTheRunnerUpAtHome) {
  BEL_FIRST* first = make<BEL_FIRST>(idx::BELGIAN_FIRST_DIVISION, 2000);
  BEL_FA_CUP* cup = make<BEL_FA_CUP>(idx::BELGIAN_CUP, 2000);
  CLUB* champion = club_at(first->rows[2].club);
  CLUB* runner_up = club_at(first->rows[5].club);
  add_comp_history_entry(first, champion, runner_up, nullptr, nullptr);
  add_comp_history_entry(cup, champion, club_at(first->rows[9].club), nullptr, nullptr);
  BoxRecorder boxes;
  BEL_SUPER* super = make<BEL_SUPER>(idx::BELGIAN_SUPER_CUP, 2000);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  ASSERT_TRUE(super->complete);
  ASSERT_EQ(+super->team_count, 2);
  EXPECT_EQ(+super->cup_teams[0].club, +champion->id);
  EXPECT_EQ(+super->cup_teams[0].seed, BEL_SUPER_CHAMPION);
  EXPECT_EQ(+super->cup_teams[1].club, +runner_up->id);
  EXPECT_EQ(+super->cup_teams[1].seed, BEL_SUPER_CHALLENGER);
  EXPECT_EQ(+super->rounds[0].draw_flags, CUP_DRAW_HIGHER_SEED_AT_HOME);
  EXPECT_EQ(+super->subs_named, 7);
  EXPECT_EQ(+super->subs_allowed, 7);
}

}  // namespace

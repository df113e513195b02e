// The Dutch cups on the world of the western pyramids: the cup's 86 entrants with the
// premier clubs of the European competitions held back from its 20 groups, the knock-out
// of 46 they join, a list too short for its fixed places, the entrant list through the
// cup's temp file, and the super cup's two entrants.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

#include "comp/comp_file.h"
#include "comp/cup_stage.h"
#include "comp/cups/hol_cup.h"
#include "comp/cups/hol_super.h"
#include "comp/leagues/hol_prm.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

using namespace eng_cal;

class DutchCups : public FullWorldComps {
 protected:
  const char* world_name() const override { return "germany_holland_belgium"; }
  // Seven premier clubs play a European competition this season.
  std::vector<CLUB*> send_seven_to_europe() {
    std::vector<CLUB*> seven;
    for (int32_t c : clubs_of(idx::DUTCH_KPN_TELECOMPETITION))
      if (seven.size() < 7) {
        db_clubs[c].european_comp = idx::UEFA_CUP;
        seven.push_back(&db_clubs[c]);
      }
    return seven;
  }
  static std::vector<LEAGUE*> groups(HOL_CUP* cup) {
    std::vector<LEAGUE*> out{cup};
    for (int s = 0; s < HOL_CUP_GROUP_STAGES; ++s) out.push_back(as_league_comp(cup->get_stage(s)));
    return out;
  }
};

TEST_F(DutchCups, TheEuropeanClubsSkipTheGroupsAndJoinTheKnockout) {
  const std::vector<CLUB*> seven = send_seven_to_europe();
  BoxRecorder boxes;
  HOL_CUP* cup = make<HOL_CUP>(idx::DUTCH_AMSTEL_CUP, 2000);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  ASSERT_TRUE(cup->complete);
  EXPECT_EQ(cup->entrant_list.size(), 86u);
  EXPECT_EQ(+cup->weight, 12);
  EXPECT_EQ(+cup->prize_pot, 800000);
  EXPECT_EQ(+cup->stage_code, HOL_CUP_GROUP_CODE);
  // 20 groups of four, the last of three, with 79 different clubs and no European one.
  std::set<int32_t> grouped;
  int g = 0;
  for (LEAGUE* group : groups(cup)) {
    ASSERT_NE(group, nullptr) << g;
    EXPECT_EQ(+group->team_count, g == 19 ? 3 : 4) << g;
    EXPECT_EQ(+group->calendar_count, 3);
    EXPECT_EQ(+group->stage_code, HOL_CUP_GROUP_CODE + g);
    EXPECT_EQ(+group->top_places, g == 19 ? 1 : 2);
    for (int i = 0; i < group->team_count; ++i) {
      const CLUB* club = club_at(group->rows[i].club);
      ASSERT_NE(club, nullptr);
      EXPECT_EQ(+club->european_comp, -1);
      grouped.insert(int32_t{club->id});
    }
    ++g;
  }
  EXPECT_EQ(grouped.size(), 79u);
  // The held-back places are the seven, and only they are left in the list.
  for (int k = 0; k < 79; ++k) EXPECT_EQ(cup->entrant_list[static_cast<std::size_t>(k)], nullptr) << k;
  for (int k = 0; k < 7; ++k) EXPECT_EQ(cup->entrant_list[static_cast<std::size_t>(79 + k)], seven[static_cast<std::size_t>(k)]);
  // The groups end: the knock-out of 46.
  while (cup->last_stage < HOL_CUP_KNOCKOUT_STAGE) cup->advance_stage();
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  auto* knockout = dynamic_cast<CUP_STAGE*>(cup->get_stage(HOL_CUP_KNOCKOUT_STAGE));
  ASSERT_NE(knockout, nullptr);
  ASSERT_EQ(+knockout->team_count, HOL_CUP_KNOCKOUT_CLUBS);
  EXPECT_EQ(+knockout->round_count, 6);
  std::set<int32_t> winners, runners_up;
  for (LEAGUE* group : groups(cup))
    for (int i = 0; i < group->team_count; ++i) {
      if (group->rows[i].position == 0) winners.insert(int32_t{group->rows[i].club});
      if (group->rows[i].position == 1 && group->team_count == 4) runners_up.insert(int32_t{group->rows[i].club});
    }
  ASSERT_EQ(winners.size(), 20u);
  ASSERT_EQ(runners_up.size(), 19u);
  // Round 1's twenty ties each pair a club of the winners' half (19 winners and the first
  // European club) with one of the runners-up' half (19 and the winner who made way).
  int displaced = 0;
  for (int t = 0; t < 20; ++t) {
    const int32_t pair[2] = {knockout->cup_teams[2 * t].club, knockout->cup_teams[2 * t + 1].club};
    const bool a_high = winners.count(pair[0]) || pair[0] == seven[0]->id;
    const bool b_high = winners.count(pair[1]) || pair[1] == seven[0]->id;
    // A displaced winner plays as a runner-up: then both sides may be winners.
    if (a_high && b_high) ++displaced;
    else EXPECT_TRUE(a_high != b_high) << t;
  }
  EXPECT_LE(displaced, 1);
  std::set<int32_t> first_round;
  for (int i = 0; i < 40; ++i) first_round.insert(int32_t{knockout->cup_teams[i].club});
  EXPECT_EQ(first_round.size(), 40u);
  EXPECT_TRUE(first_round.count(int32_t{seven[0]->id}));
  for (int k = 1; k < 7; ++k) EXPECT_EQ(+knockout->cup_teams[39 + k].club, +seven[static_cast<std::size_t>(k)]->id);
  EXPECT_EQ(+knockout->rounds[2].new_entrants, 6);
  EXPECT_EQ(+knockout->rounds[2].first_entrant, 40);
}

TEST_F(DutchCups, AListTooShortForItsHeldBackPlacesSkipsTheKnockoutWithAReport) {
  send_seven_to_europe();
  HOL_CUP* cup = make<HOL_CUP>(idx::DUTCH_AMSTEL_CUP, 2000);
  ASSERT_TRUE(cup->complete);
  cup->entrant_list.resize(82);
  BoxRecorder boxes;
  while (cup->last_stage < HOL_CUP_KNOCKOUT_STAGE) cup->advance_stage();
  EXPECT_EQ(boxes.count(), 2u);  // the missing place, then the knock-out not played
  EXPECT_EQ(cup->get_stage(HOL_CUP_KNOCKOUT_STAGE), nullptr);
  EXPECT_EQ(nat_fixed_row(cup->entrant_list.data(), 82, 81, "test"), &cup->entrant_list[81]);
}

TEST_F(DutchCups, TheEntrantListComesBackFromTheFileAndBadListsFailTheLoad) {
  send_seven_to_europe();
  HOL_CUP* cup = make<HOL_CUP>(idx::DUTCH_AMSTEL_CUP, 2000);
  ASSERT_TRUE(cup->complete);
  cup->save_to_disk(1);
  const HOL_CUP loaded(2000, comp_at(idx::DUTCH_AMSTEL_CUP));
  EXPECT_TRUE(loaded.complete);
  EXPECT_EQ(loaded.entrant_list, cup->entrant_list);
  EXPECT_EQ(+loaded.last_stage, 18);
  EXPECT_EQ(+loaded.team_count, 4);
  // The own fields alone: a length of 86, then 86 indexes each -1 or a club.
  const int32_t clubs = db_club_count - db_nation_club_count;
  struct Case {
    int32_t length;
    int32_t entry;  // written at place 5, every other place -1
    int loads;
  };
  const Case cases[] = {{86, 3, 1}, {86, -1, 1}, {85, 3, 0}, {87, 3, 0}, {86, clubs, 0}, {86, -2, 0}, {-1, 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length * 1000 + c.entry);
    BoxRecorder boxes;
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    write_fields(f, &c.length);
    std::vector<int32_t> ids(86, -1);
    ids[5] = c.entry;
    write_fields(f, ids.data(), ids.size());
    std::rewind(f);
    HOL_CUP target(2000, comp_at(idx::DUTCH_AMSTEL_CUP));
    EXPECT_EQ(target.load_own_fields(f), c.loads);
    EXPECT_EQ(boxes.count(), c.loads ? 0u : 1u);
    if (c.loads) EXPECT_EQ(target.entrant_list[5], c.entry < 0 ? nullptr : &db_clubs[c.entry]);
    std::fclose(f);
  }
}

TEST_F(DutchCups, TheSuperCupPlaysLastSeasonsChampionAndCupWinner) {
  CLUB* champion = find_comp_history_club(comp_at(idx::DUTCH_KPN_TELECOMPETITION), 0);
  CLUB* runner_up = find_comp_history_club(comp_at(idx::DUTCH_KPN_TELECOMPETITION), 1);
  CLUB* cup_winner = find_comp_history_club(comp_at(idx::DUTCH_AMSTEL_CUP), 0);
  ASSERT_NE(champion, nullptr);
  ASSERT_NE(runner_up, nullptr);
  ASSERT_NE(cup_winner, nullptr);
  BoxRecorder boxes;
  HOL_SUPER* super = make<HOL_SUPER>(idx::DUTCH_SUPER_CUP, 2000);
  ASSERT_TRUE(super->complete);
  ASSERT_EQ(+super->team_count, 2);
  EXPECT_EQ(+super->cup_teams[0].club, +champion->id);
  EXPECT_EQ(+super->cup_teams[1].club, cup_winner == champion ? +runner_up->id : +cup_winner->id);
  EXPECT_EQ(+super->round_count, 1);
  EXPECT_EQ(+super->rounds[0].venue_kind, 4);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

}  // namespace

// The Japanese Super Cup on a small fixture of histories: the first division's champion
// against the Emperor's Cup winner on the Saturday nearest 4 March at the national stadium,
// the runners-up standing in for a double winner or a champion of no nation, and a missing
// club reported with no match played.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "comp/comp_util.h"
#include "comp/cup.h"
#include "comp/cups/jap_super.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

class JapaneseSuperCup : public FullWorldComps {
 protected:
  const char* world_name() const override { return "pacific"; }
  void SetUp() override {
    FullWorldComps::SetUp();
    for (int32_t c = 0; c < db_club_count - db_nation_club_count && clubs.size() < 5; ++c)
      if (nation_at(db_clubs[c].nation)) clubs.push_back(&db_clubs[c]);
    ASSERT_EQ(clubs.size(), 5u);
    // The first division holds a club, so the super cup runs.
    clubs[4]->division = idx::JAPANESE_J_LEAGUE_1;
  }
  // A season newer than any before of the competition: its winner and runner-up.
  void newest(int32_t comp, CLUB* winner, CLUB* runner_up) {
    CUP holder;
    holder.record_id = comp;
    current_date.set(300, 2001 + seasons++);
    ASSERT_NE(add_comp_history_entry(&holder, winner, runner_up, nullptr, nullptr), nullptr);
    current_date.set(20, 2001);
  }
  std::vector<CLUB*> clubs;
  int seasons = 0;
};

TEST_F(JapaneseSuperCup, TheChampionMeetsTheCupWinnerAndRunnersUpStandInForADouble) {
  ASSERT_GE(idx::JAPANESE_J_LEAGUE_1, 0);
  ASSERT_GE(idx::JAPANESE_EMPEROR_S_CUP, 0);
  CLUB* a = clubs[0];
  CLUB* b = clubs[1];
  CLUB* c = clubs[2];
  struct Case {
    const char* name;
    CLUB* league[2];
    CLUB* cup[2];
    CLUB* expected[2];
  };
  const Case cases[] = {
      {"champion and cup winner", {a, b}, {c, b}, {a, c}},
      {"a double: the cup's runner-up", {a, b}, {a, c}, {a, c}},
      {"a double with the cup's runner-up the champion too", {a, b}, {a, a}, {b, a}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    newest(idx::JAPANESE_J_LEAGUE_1, k.league[0], k.league[1]);
    newest(idx::JAPANESE_EMPEROR_S_CUP, k.cup[0], k.cup[1]);
    JAP_SUPER* cup = make<JAP_SUPER>(idx::JAPANESE_XEROX_SUPER_CUP, 2001);
    ASSERT_TRUE(cup->complete);
    ASSERT_EQ(+cup->team_count, 2);
    EXPECT_EQ(cup->team_club(0), k.expected[0]);
    EXPECT_EQ(cup->team_club(1), k.expected[1]);
  }
  // A champion of no nation gives way to the league's runner-up.
  newest(idx::JAPANESE_J_LEAGUE_1, a, b);
  newest(idx::JAPANESE_EMPEROR_S_CUP, c, b);
  const int32_t nation = a->nation;
  a->nation = -1;
  JAP_SUPER* cup = make<JAP_SUPER>(idx::JAPANESE_XEROX_SUPER_CUP, 2001);
  a->nation = nation;
  EXPECT_EQ(cup->team_club(0), b);
  EXPECT_EQ(cup->team_club(1), c);
  // One match on the Saturday nearest 4 March at the national stadium; level after ninety
  // minutes, straight to penalties; 150,000 to the winner.
  ASSERT_EQ(+cup->round_count, 1);
  const DATE match = cup->round_match_date(0);
  EXPECT_EQ(match.get_weekday(), 5);
  EXPECT_EQ(match.get_year(), 2001);
  EXPECT_LE(std::abs(match.get_day_of_year() - DATE(4, 2, 2001, -1).get_day_of_year()), 3);
  EXPECT_EQ(+cup->rounds[0].venue_kind, 4);
  EXPECT_EQ(+cup->rounds[0].match_rules, CUP_RULE_PENALTIES);
  EXPECT_EQ(+cup->rounds[0].winner_prize, 150000);
}

TEST_F(JapaneseSuperCup, AClubMissingFromAHistoryIsReportedAndNoMatchIsPlayed) {
  newest(idx::JAPANESE_J_LEAGUE_1, clubs[0], clubs[1]);
  newest(idx::JAPANESE_EMPEROR_S_CUP, nullptr, nullptr);
  BoxRecorder boxes;
  JAP_SUPER* cup = make<JAP_SUPER>(idx::JAPANESE_XEROX_SUPER_CUP, 2001);
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_FALSE(cup->complete);
  EXPECT_EQ(cup->rounds, nullptr);
  // The edition counts as over, so the season change renews it.
  EXPECT_TRUE(cup->is_complete(1, 0));
  newest(idx::JAPANESE_EMPEROR_S_CUP, clubs[2], clubs[3]);
  cup->next_edition();
  EXPECT_TRUE(cup->complete);
  EXPECT_EQ(cup->team_club(1), clubs[2]);
}

}  // namespace

// The French cups on the France world: the French cup's 222 entrants in their blocks and
// its rounds, its home rule for the pairs of levels, the league cup's 16 + 20 + 18 with the
// National's clubs from the CFA last, and the champions trophy's pair at its venue.
#include <gtest/gtest.h>

#include <vector>

#include "comp/comp_util.h"
#include "comp/cups/fra_cup.h"
#include "comp/cups/fra_lge_cup.h"
#include "comp/cups/fra_super.h"
#include "comp/leagues/fra_first.h"
#include "comp/leagues/fra_second.h"
#include "comp/leagues/fra_third.h"
#include "comp/stadium.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

// Builds the French cups on a loaded France world and checks entrants, round tables, home rule and
// venue against the club and history tables. SetUp makes the three leagues first, then each test
// makes its own cup, often after changing db_clubs or db_comp_history, because a cup picks its
// entrants from those shared arrays. Entrant lists are checked by index, since a round names its
// newcomers by the position of the first one. A BoxRecorder counts the reports raised while it is
// alive, which tells a clean start from a refused one.
class FrenchCups : public FullWorldComps {
 protected:
  const char* world_name() const override { return "france_keys"; }
  void SetUp() override {
    FullWorldComps::SetUp();
    make<FRA_FIRST>(idx::FRENCH_FIRST_DIVISION);
    make<FRA_SECOND>(idx::FRENCH_SECOND_DIVISION);
    make<FRA_THIRD>(idx::FRENCH_NATIONAL);
  }
  // Takes the division's first club; front() on an empty list is undefined, so the division must
  // hold at least one.
  static CLUB* one_of(int32_t division) { return club_at(clubs_of(division).front()); }
  // Stops short of the last db_nation_club_count entries, which are nation sides rather than
  // clubs. The predicate is a plain function pointer, so a lambda passed here cannot capture.
  // Returns null when nothing matches, which the caller has to check.
  static CLUB* first_where(bool (*wanted)(const CLUB&)) {
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
      if (wanted(db_clubs[c])) return &db_clubs[c];
    return nullptr;
  }
};

TEST_F(FrenchCups, TheFrenchCupListsItsLevelsInBlocksAndBringsThemInRoundByRound) {
  const std::vector<CLUB*> list = FRA_CUP::select_entrants();
  ASSERT_EQ(list.size(), static_cast<std::size_t>(FRA_CUP_CLUBS));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(+list[i]->division, idx::FRENCH_NATIONAL) << i;
  for (int i = 20; i < FRA_CUP_LOWER_CLUBS; ++i) EXPECT_EQ(+list[i]->division, idx::A_LOWER_DIVISION) << i;
  // The lower block is one division value throughout, so this shows that its CFA clubs come first.
  EXPECT_TRUE(fra_is_cfa_club(*list[20]));
  for (int i = 184; i < 204; ++i) EXPECT_EQ(+list[i]->division, idx::FRENCH_SECOND_DIVISION) << i;
  for (int i = 204; i < 222; ++i) EXPECT_EQ(+list[i]->division, idx::FRENCH_FIRST_DIVISION) << i;
  // Has to exist before the cup is made, because reports raised during construction are what it
  // counts.
  BoxRecorder boxes;
  FRA_CUP* cup = make<FRA_CUP>(idx::FRENCH_CUP);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  // Fatal on purpose: the loop below indexes nine rounds.
  ASSERT_EQ(+cup->round_count, 9);
  struct Round {
    int16_t code, teams, ties, entrants, first;
    bool home_rule;
  };
  // Winners plus newcomers fill each round: 20 winners + 164 = 184 places, 92 winners need no
  // newcomers, then 46 winners + 18 = 64. The newcomers start at entrants 0, 40 and 204, and 40 +
  // 164 + 18 accounts for all 222.
  const Round rounds[9] = {{60, 40, 20, 40, 0, false},    {70, 184, 92, 164, 40, true}, {80, 92, 46, 0, 204, true},
                           {90, 64, 32, 18, 204, true},   {100, 32, 16, 0, 0, true},    {110, 16, 8, 0, 0, true},
                           {120, 8, 4, 0, 0, true},       {130, 4, 2, 0, 0, true},      {150, 2, 1, 0, 0, false}};
  for (int r = 0; r < 9; ++r) {
    SCOPED_TRACE(r);
    const CUP_ROUND& got = cup->rounds[r];
    EXPECT_EQ(+got.round_code, rounds[r].code);
    EXPECT_EQ(+got.team_slots, rounds[r].teams);
    EXPECT_EQ(+got.tie_count, rounds[r].ties);
    EXPECT_EQ(+got.new_entrants, rounds[r].entrants);
    EXPECT_EQ(+got.first_entrant, rounds[r].first);
    // Tests the one bit and ignores other draw flags, while the match rules below must equal
    // exactly the two named bits. With no replays, those rules have to settle a level tie on the
    // day.
    EXPECT_EQ((got.draw_flags & CUP_DRAW_STRONGER_AT_HOME) != 0, rounds[r].home_rule);
    EXPECT_EQ(+got.match_rules, CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES);
    EXPECT_EQ(+got.replays_allowed, 0);
  }
  EXPECT_EQ(+cup->rounds[8].venue_kind, 4);
  EXPECT_EQ(+cup->rounds[8].winner_prize, 1000000);
  EXPECT_EQ(+cup->rounds[5].loser_prize, 100000);
  EXPECT_EQ(+cup->subs_named, 5);
}

TEST_F(FrenchCups, TheHomeRuleSendsAClubFromWellAboveAway) {
  FRA_CUP* cup = make<FRA_CUP>(idx::FRENCH_CUP);
  CLUB* first = one_of(idx::FRENCH_FIRST_DIVISION);
  CLUB* first_b = club_at(clubs_of(idx::FRENCH_FIRST_DIVISION)[1]);
  CLUB* second = one_of(idx::FRENCH_SECOND_DIVISION);
  CLUB* national = one_of(idx::FRENCH_NATIONAL);
  CLUB* cfa = first_where([](const CLUB& c) { return fra_is_cfa_club(c); });
  CLUB* pool = first_where([](const CLUB& c) { return fra_is_pool_club(c); });
  ASSERT_TRUE(cfa && pool);
  // The pool below the CFA ranks under it, so the National's rule reaches its clubs.
  ASSERT_LT(+comp_at(idx::A_LOWER_DIVISION)->reputation, +comp_at(idx::FRENCH_CFA)->reputation);
  // A local copy, so the world's own club keeps its division. It shares that club's id, which is
  // what a failure message would print, and it must outlive the table that points to it.
  CLUB none = *pool;
  none.division = NO_LINK;
  struct Case {
    CLUB* home;
    CLUB* away;
    bool swapped;
  };
  // From the first or second division, one level down changes nothing and two levels down swaps
  // the sides: first v second stays, first v National swaps. A National club already gives way to
  // the CFA, one level below. A lower club drawn at home stays there.
  const std::vector<Case> cases = {
      {first, national, true}, {first, cfa, true},     {first, second, false},  {first, first_b, false},
      {first, &none, true},    {second, national, false}, {second, cfa, true},  {second, first, false},
      {national, cfa, true},   {national, pool, true},   {national, second, false}, {cfa, pool, false},
      {&none, cfa, false},
  };
  // higher_seed names the club that is to play at home, so a swap shows as the away club coming
  // back. Any other answer counts as no swap.
  for (const Case& c : cases)
    EXPECT_EQ(cup->higher_seed(c.home, c.away) == c.away, c.swapped) << +c.home->id << " v " << +c.away->id;
}

TEST_F(FrenchCups, TheLeagueCupTakesSixteenNationalClubsTheSecondAndTheFirstDivisions) {
  // The ids are copied before the edits. Changing previous_division leaves division alone, so the
  // indexes keep naming the same twenty clubs.
  std::vector<int32_t> national = clubs_of(idx::FRENCH_NATIONAL);
  ASSERT_EQ(national.size(), 20u);
  // Four came up from the CFA, two never changed division.
  for (int i = 0; i < 4; ++i) db_clubs[national[i]].previous_division = idx::FRENCH_CFA;
  // These two must not appear in the list: 14 that stayed plus 4 from the CFA make 18 candidates
  // for 16 places, so two CFA clubs miss out as well.
  for (int i = 4; i < 6; ++i) db_clubs[national[i]].previous_division = NO_LINK;
  for (int i = 6; i < 20; ++i) db_clubs[national[i]].previous_division = idx::FRENCH_NATIONAL;
  std::vector<CLUB*> list = FRA_LGE_CUP::select_entrants();
  ASSERT_EQ(list.size(), static_cast<std::size_t>(FRA_LGE_CUP_CLUBS));
  // The fourteen that stayed, then two of those from the CFA.
  for (int i = 0; i < 14; ++i) EXPECT_EQ(+list[i]->id, national[static_cast<std::size_t>(6 + i)]) << i;
  EXPECT_EQ(+list[14]->id, national[0]);
  EXPECT_EQ(+list[15]->id, national[1]);
  for (int i = 16; i < 36; ++i) EXPECT_EQ(+list[i]->division, idx::FRENCH_SECOND_DIVISION) << i;
  for (int i = 36; i < 54; ++i) EXPECT_EQ(+list[i]->division, idx::FRENCH_FIRST_DIVISION) << i;
  BoxRecorder boxes;
  FRA_LGE_CUP* cup = make<FRA_LGE_CUP>(idx::FRENCH_LEAGUE_CUP);
  EXPECT_EQ(boxes.count(), 0u);
  ASSERT_EQ(+cup->round_count, 7);
  EXPECT_EQ(+cup->rounds[0].round_code, 230);
  EXPECT_EQ(+cup->rounds[1].match_fee, 75000);
  EXPECT_EQ(+cup->rounds[6].winner_prize, 600000);
  // With fewer than sixteen National clubs the list stays short and the cup does not start.
  for (int i = 0; i < 10; ++i) db_clubs[national[static_cast<std::size_t>(i)]].previous_division = NO_LINK;
  // Clearing the first ten leaves National clubs 10 to 19, so the list is 10 + 20 + 18 = 48
  // instead of 54.
  EXPECT_EQ(FRA_LGE_CUP::select_entrants().size(), 48u);
  make<FRA_LGE_CUP>(idx::FRENCH_LEAGUE_CUP);
  // The recorder has run since before the first cup, so this one report covers the direct
  // selection and the second make together.
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(FrenchCups, TheChampionsTrophyMeetsTheCupWinnerOrTheRunnerUpAtItsVenue) {
  CLUB* champion = find_comp_history_club(comp_at(idx::FRENCH_FIRST_DIVISION), 0);
  CLUB* runner_up = find_comp_history_club(comp_at(idx::FRENCH_FIRST_DIVISION), 1);
  CLUB* cup_winner = find_comp_history_club(comp_at(idx::FRENCH_CUP), 0);
  ASSERT_TRUE(champion && runner_up && cup_winner);
  // The plain case needs two different winners; a double in the world's data would make the next
  // checks meaningless.
  ASSERT_NE(champion, cup_winner);
  FRA_SUPER* trophy = make<FRA_SUPER>(idx::FRENCH_CHAMPIONS_TROPHY);
  ASSERT_EQ(+trophy->team_count, 2);
  EXPECT_EQ(trophy->team_club(0), champion);
  EXPECT_EQ(trophy->team_club(1), cup_winner);
  const CUP_ROUND& r = trophy->rounds[0];
  EXPECT_EQ(+r.venue_kind, 8192);
  EXPECT_EQ(+r.match_rules, CUP_RULE_PENALTIES);
  EXPECT_EQ(+r.match_fee, 60000);
  DATE match;
  // The round stores a day of the year, which needs a year before it has a weekday.
  match.set(r.match_day, 2000);
  EXPECT_EQ(match.get_weekday(), ENG_THU);
  // A double winner meets the league's runner-up.
  for (int32_t i = 0; i < db_comp_history_count; ++i)
    if (db_comp_history[i].comp == idx::FRENCH_CUP) db_comp_history[i].clubs[0] = champion->id;
  // Made again so that the pair is chosen from the edited histories. The loop above rewrote the
  // winner in all of the cup's entries, so it does not matter which season the lookup reads.
  trophy = make<FRA_SUPER>(idx::FRENCH_CHAMPIONS_TROPHY);
  EXPECT_EQ(trophy->team_club(1), runner_up);
}

}  // namespace

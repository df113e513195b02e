// The Polish competitions on the world of their pyramid: the first editions, the season
// change with the lower division (four up, or nobody with three or fewer below), the cup's
// seeded blocks with last season's promoted clubs heading the first division's, the league
// cup's four passes and the super cup after a double.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "comp/comp_util.h"
#include "comp/cup.h"
#include "comp/cups/pol_cup.h"
#include "comp/cups/pol_lge_cup.h"
#include "comp/cups/pol_super.h"
#include "comp/leagues/pol_first.h"
#include "comp/leagues/pol_second.h"
#include "database/comp_history.h"
#include "platform/date.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

class PolishComps : public FullWorldComps {
 protected:
  const char* world_name() const override { return "poland"; }
  void make_leagues() {
    first = make<POL_FIRST>(idx::POLISH_FIRST_DIVISION);
    second = make<POL_SECOND>(idx::POLISH_SECOND_DIVISION);
  }
  static int count_in(int32_t division) { return static_cast<int>(clubs_of(division).size()); }
  POL_FIRST* first = nullptr;
  POL_SECOND* second = nullptr;
};

TEST_F(PolishComps, TheFirstEditionsStartWithTheirClubsRoundsAndBody) {
  BoxRecorder boxes;
  seed_random(3);
  make_leagues();
  auto* cup = make<POL_CUP>(idx::POLISH_FA_CUP);
  auto* league_cup = make<POL_LGE_CUP>(idx::POLISH_LEAGUE_CUP);
  auto* super = make<POL_SUPER>(idx::POLISH_SUPER_CUP);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  struct Case {
    LEAGUE* league;
    int clubs, rounds;
  };
  for (const Case& c : {Case{first, 16, 30}, Case{second, 20, 38}}) {
    SCOPED_TRACE(c.league->record_id);
    EXPECT_EQ(+c.league->team_count, c.clubs);
    EXPECT_EQ(+c.league->calendar_count, c.rounds);
    EXPECT_EQ(+c.league->ruling_body, POL_BODY);
    EXPECT_EQ(+c.league->tie_breaks[0], TIE_BREAK_HEAD_TO_HEAD);
    EXPECT_EQ(+c.league->subs_named, 6);
  }
  EXPECT_EQ(+first->bottom_playoff_places, 1);
  EXPECT_EQ(+second->top_playoff_places, 1);
  EXPECT_EQ(+cup->team_count, POL_CUP_CLUBS);
  EXPECT_EQ(+cup->prize_pot, 600000);
  EXPECT_EQ(+league_cup->team_count, POL_LGE_CUP_CLUBS);
  EXPECT_EQ(+league_cup->prize_pot, 400000);
  EXPECT_EQ(+super->team_count, 2);
  EXPECT_EQ(+super->subs_named, 5);
}

TEST_F(PolishComps, TheSeasonChangeMovesTwoDownFourUpFromBelowAndKeepsTheSizes) {
  BoxRecorder boxes;
  seed_random(11);
  make_leagues();
  play_out(first);
  play_out(second);
  finish(first, {{1, ROW_CHAMPIONS}, {15, ROW_RELEGATED}, {16, ROW_RELEGATED}});
  finish(second, {{1, ROW_CHAMPIONS}, {2, ROW_PROMOTED}, {17, ROW_RELEGATED}, {18, ROW_RELEGATED},
                  {19, ROW_RELEGATED}, {20, ROW_RELEGATED}});
  const std::vector<int32_t> first_down{at(first, 15), at(first, 16)}, second_up{at(second, 1), at(second, 2)};
  std::vector<int32_t> second_down;
  for (int p = 17; p <= 20; ++p) second_down.push_back(at(second, p));
  const std::vector<int32_t> lower_before = clubs_of(idx::POLISH_LOWER_DIVISION);
  first->next_edition();
  for (int32_t c : first_down) EXPECT_EQ(+db_clubs[c].division, idx::POLISH_SECOND_DIVISION);
  for (int32_t c : second_up) EXPECT_EQ(+db_clubs[c].division, idx::POLISH_FIRST_DIVISION);
  for (int32_t c : second_down) EXPECT_EQ(+db_clubs[c].division, idx::POLISH_LOWER_DIVISION);
  int came_up = 0;
  for (int32_t c : lower_before) came_up += db_clubs[c].division == idx::POLISH_SECOND_DIVISION;
  EXPECT_EQ(came_up, POL_MOVED_UP_FROM_LOWER);
  EXPECT_EQ(+first->team_count, 16);
  EXPECT_EQ(+second->team_count, 20);
  EXPECT_EQ(+first->year, 2001);
  EXPECT_EQ(+second->year, 2001);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

TEST_F(PolishComps, WithThreeOrFewerBelowNobodyMovesBetweenTheSecondAndLowerDivisions) {
  make_leagues();
  // All but three lower clubs leave for a division of no nation's pyramid.
  thin(idx::POLISH_LOWER_DIVISION, 3, idx::A_LOWER_DIVISION);
  play_out(first);
  play_out(second);
  finish(first, {{1, ROW_CHAMPIONS}, {15, ROW_RELEGATED}, {16, ROW_RELEGATED}});
  finish(second, {{1, ROW_CHAMPIONS}, {2, ROW_PROMOTED}, {17, ROW_RELEGATED}, {18, ROW_RELEGATED},
                  {19, ROW_RELEGATED}, {20, ROW_RELEGATED}});
  const int32_t relegated = at(second, 20);
  const std::vector<int32_t> lower = clubs_of(idx::POLISH_LOWER_DIVISION);
  first->next_edition();
  EXPECT_EQ(clubs_of(idx::POLISH_LOWER_DIVISION), lower);
  EXPECT_EQ(+db_clubs[relegated].division, idx::POLISH_SECOND_DIVISION);
  // The first division's two came down and the second's two went up: both hold their sizes.
  EXPECT_EQ(count_in(idx::POLISH_SECOND_DIVISION), 20);
  EXPECT_EQ(+second->team_count, 20);
  EXPECT_EQ(+first->team_count, 16);
}

TEST_F(PolishComps, TheSecondDivisionsThirdWinsThePlayOffAgainstTheFourteenthAndTheyChangePlaces) {
  BoxRecorder boxes;
  seed_random(13);
  make_leagues();
  play_out(first);
  play_out(second);
  // The first division's places are settled by its table when the play-off is built.
  for (int i = 0; i < first->team_count; ++i) first->rows[i].overall.points = static_cast<int16_t>(60 - i);
  finish(second, {{1, ROW_CHAMPIONS}, {2, ROW_PROMOTED}, {3, ROW_PROMOTION_PLAYOFF}, {17, ROW_RELEGATED},
                  {18, ROW_RELEGATED}, {19, ROW_RELEGATED}, {20, ROW_RELEGATED}});
  // The second division waits for the first to finish.
  const uint8_t played = first->rows[0].overall.played;
  first->rows[0].overall.played = static_cast<uint8_t>(played - 1);
  first->season_complete = 0;
  second->advance_stage();
  EXPECT_EQ(second->last_stage, -1);
  first->rows[0].overall.played = played;
  second->advance_stage();
  const CUP* playoff = dynamic_cast<const CUP*>(second->get_stage(SWE_PLAYOFF_STAGE));
  ASSERT_NE(playoff, nullptr);
  const int32_t third = at(second, 3), fourteenth = at(first, 14);
  ASSERT_EQ(+playoff->team_count, 2);
  EXPECT_EQ(+playoff->cup_teams[0].club, third);
  EXPECT_EQ(+playoff->cup_teams[1].club, fourteenth);
  // Drawn on a Sunday in late May 2001, the first leg on a Saturday in June.
  ASSERT_EQ(+playoff->round_count, 1);
  DATE draw, match;
  draw.set(playoff->rounds[0].draw_day, 2000 + playoff->rounds[0].draw_year_offset);
  match.set(playoff->rounds[0].match_day, 2000 + playoff->rounds[0].match_year_offset);
  EXPECT_EQ(draw.get_year(), 2001);
  EXPECT_EQ(draw.get_month(), 4);
  EXPECT_EQ(draw.get_weekday(), 6);
  EXPECT_EQ(match.get_month(), 5);
  EXPECT_EQ(match.get_weekday(), 5);
  EXPECT_EQ(+playoff->rounds[0].legs, 2);
  EXPECT_EQ(+playoff->rounds[0].days_between, 4);
  EXPECT_EQ(second->record_staff_honours(club_at(third), CUP_TEAM_WINNER, SWE_PLAYOFF_STAGE, nullptr, nullptr, 0),
            idx::POLISH_SECOND_DIVISION);
  EXPECT_EQ(second->record_staff_honours(club_at(fourteenth), CUP_TEAM_RUNNER_UP, SWE_PLAYOFF_STAGE, nullptr, nullptr, 0),
            idx::POLISH_FIRST_DIVISION);
  first->next_edition();
  EXPECT_EQ(+db_clubs[third].division, idx::POLISH_FIRST_DIVISION);
  EXPECT_EQ(+db_clubs[fourteenth].division, idx::POLISH_SECOND_DIVISION);
  EXPECT_EQ(+first->team_count, 16);
  EXPECT_EQ(+second->team_count, 20);
  EXPECT_EQ(count_in(idx::POLISH_FIRST_DIVISION), 16);
  EXPECT_EQ(count_in(idx::POLISH_SECOND_DIVISION), 20);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

TEST_F(PolishComps, TheCupSeedsItsBlocksAndPutsLastSeasonsPromotedClubsAtTheHeadOfTheFirstDivision) {
  seed_random(5);
  // Two first-division clubs late in club order came up from the second division.
  std::vector<int32_t> top = clubs_of(idx::POLISH_FIRST_DIVISION);
  for (int32_t c : top) db_clubs[c].previous_division = idx::POLISH_FIRST_DIVISION;
  const int32_t promoted_a = top[15], promoted_b = top[10];
  db_clubs[promoted_a].previous_division = idx::POLISH_SECOND_DIVISION;
  db_clubs[promoted_b].previous_division = idx::POLISH_SECOND_DIVISION;
  const NAT_ENTRANTS e = POL_CUP::select_entrants();
  ASSERT_EQ(static_cast<int>(e.clubs.size()), POL_CUP_CLUBS);
  for (int i = 0; i < POL_CUP_CLUBS; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const int32_t d = e.clubs[k]->division;
    const uint8_t seed = i < POL_CUP_LOWER_CLUBS ? 3 : i < POL_CUP_FIRST_DIVISION_PLACE ? 2 : 1;
    EXPECT_EQ(+e.seeds[k], +seed) << i;
    EXPECT_EQ(d, seed == 3 ? idx::POLISH_LOWER_DIVISION : seed == 2 ? idx::POLISH_SECOND_DIVISION : idx::POLISH_FIRST_DIVISION)
        << i;
  }
  // Walked from the last place: the later club in club order takes the first head place.
  EXPECT_EQ(+e.clubs[POL_CUP_FIRST_DIVISION_PLACE]->id, promoted_a);
  EXPECT_EQ(+e.clubs[POL_CUP_FIRST_DIVISION_PLACE + 1]->id, promoted_b);
  // A promoted club already at the block's head keeps its place.
  db_clubs[top[0]].previous_division = idx::POLISH_SECOND_DIVISION;
  const NAT_ENTRANTS again = POL_CUP::select_entrants();
  EXPECT_EQ(+again.clubs[POL_CUP_FIRST_DIVISION_PLACE]->id, top[0]);
  std::vector<int32_t> head;
  for (int i = 0; i < 3; ++i) head.push_back(+again.clubs[static_cast<std::size_t>(POL_CUP_FIRST_DIVISION_PLACE + i)]->id);
  std::sort(head.begin(), head.end());
  std::vector<int32_t> want{top[0], promoted_b, promoted_a};
  std::sort(want.begin(), want.end());
  EXPECT_EQ(head, want);
  // The third round's draw puts the club of the higher seed number (the lower division's) at home.
  auto* cup = make<POL_CUP>(idx::POLISH_FA_CUP);
  ASSERT_GE(+cup->round_count, 3);
  EXPECT_EQ(+cup->rounds[2].draw_flags, CUP_DRAW_HIGHER_SEED_AT_HOME);
  EXPECT_EQ(+cup->rounds[2].first_entrant, POL_CUP_FIRST_DIVISION_PLACE);
}

TEST_F(PolishComps, ACupWithMoreSecondDivisionClubsThanPlacesAddsOnlyWhileTheListHasRoom) {
  seed_random(7);
  // Six lower clubs join the second division: 26 there, and only ten first-division clubs fit.
  const std::vector<int32_t> lower = clubs_of(idx::POLISH_LOWER_DIVISION);
  for (std::size_t i = 0; i < 6; ++i) db_clubs[lower[i]].division = idx::POLISH_SECOND_DIVISION;
  const NAT_ENTRANTS e = POL_CUP::select_entrants();
  ASSERT_EQ(static_cast<int>(e.clubs.size()), POL_CUP_CLUBS);
  EXPECT_EQ(std::count(e.seeds.begin(), e.seeds.end(), 3), POL_CUP_LOWER_CLUBS);
  EXPECT_EQ(std::count(e.seeds.begin(), e.seeds.end(), 2), 26);
  EXPECT_EQ(std::count(e.seeds.begin(), e.seeds.end(), 1), 10);
}

TEST_F(PolishComps, TheLeagueCupTakesItsFourPassesInOrder) {
  const std::vector<int32_t> top = clubs_of(idx::POLISH_FIRST_DIVISION);
  const std::vector<int32_t> lower_half = clubs_of(idx::POLISH_SECOND_DIVISION);
  // Places: the first club of the first division has none (a new world's), which counts low.
  // The last two came up as the second division's first two.
  for (std::size_t i = 0; i < top.size(); ++i) {
    db_clubs[top[i]].previous_division = i < 14 ? idx::POLISH_FIRST_DIVISION : idx::POLISH_SECOND_DIVISION;
    db_clubs[top[i]].last_position = static_cast<uint8_t>(i < 14 ? i + 1 : i - 13);
  }
  db_clubs[top[0]].last_position = 0;
  for (std::size_t i = 0; i < lower_half.size(); ++i)
    db_clubs[lower_half[i]].previous_division = i >= 16 ? idx::POLISH_LOWER_DIVISION : idx::POLISH_SECOND_DIVISION;
  db_clubs[lower_half[16]].previous_division = -1;  // no previous division: with the promoted
  const std::vector<CLUB*> list = POL_LGE_CUP::select_entrants();
  ASSERT_EQ(static_cast<int>(list.size()), POL_LGE_CUP_CLUBS);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(+list[static_cast<std::size_t>(i)]->id, lower_half[static_cast<std::size_t>(16 + i)]);
  for (int i = 4; i < 20; ++i) EXPECT_EQ(+list[static_cast<std::size_t>(i)]->id, lower_half[static_cast<std::size_t>(i - 4)]);
  // Eighth or worse (and the one without a place), then the top seven.
  EXPECT_EQ(+list[20]->id, top[0]);
  for (int i = 21; i < 28; ++i) EXPECT_GE(+list[static_cast<std::size_t>(i)]->last_position, 8) << i;
  for (int i = 28; i < 36; ++i) EXPECT_LE(+list[static_cast<std::size_t>(i)]->last_position, 7) << i;
  EXPECT_EQ(+list[34]->id, top[14]);
  EXPECT_EQ(+list[35]->id, top[15]);
  // One club short: the edition is not played and holds no season change back.
  BoxRecorder boxes;
  db_clubs[lower_half[0]].division = idx::POLISH_LOWER_DIVISION;
  auto* league_cup = make<POL_LGE_CUP>(idx::POLISH_LEAGUE_CUP);
  EXPECT_GT(boxes.count(), 0u);
  EXPECT_TRUE(league_cup->is_complete(1, 0));
}

TEST_F(PolishComps, TheSuperCupAfterADoubleTakesTheCupsRunnerUp) {
  BoxRecorder boxes;
  const std::vector<int32_t> top = clubs_of(idx::POLISH_FIRST_DIVISION);
  for (int32_t i = 0; i < db_comp_history_count; ++i)
    if (db_comp_history[i].comp == idx::POLISH_FIRST_DIVISION || db_comp_history[i].comp == idx::POLISH_FA_CUP) {
      COMP_HISTORY& h = db_comp_history[i];
      h.clubs[0] = top[0];
      h.clubs[1] = h.comp == idx::POLISH_FA_CUP ? top[2] : top[1];
    }
  auto* super = make<POL_SUPER>(idx::POLISH_SUPER_CUP);
  ASSERT_EQ(+super->team_count, 2);
  EXPECT_EQ(+super->cup_teams[0].club, top[0]);
  EXPECT_EQ(+super->cup_teams[1].club, top[2]);
  EXPECT_EQ(+super->cup_teams[1].seed, 0);
  EXPECT_EQ(+super->prize_pot, 0);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

}  // namespace

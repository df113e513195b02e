// The Brazilian competitions on the Argentina and Brazil world: the ten classes' first
// editions, the regional finals of four, the fixed-bracket cup by quotas, the national
// knock-outs that reorder the tables, relegation on the two-season average, the Playoff
// filled as the Championship's losers fall, and the 12 January exchange.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "comp/average_table.h"
#include "comp/conmebol_seeding.h"
#include "comp/cup_stage.h"
#include "comp/cups/bra_cup.h"
#include "comp/fixture.h"
#include "comp/leagues/bra_nat_first.h"
#include "comp/leagues/bra_nat_lower.h"
#include "comp/leagues/bra_regional.h"
#include "platform/textutil.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

class BrazilianComps : public FullWorldComps {
 protected:
  const char* world_name() const override { return "argentina_brazil"; }
  void make_all() {
    first = make<BRA_NAT_FIRST>(idx::BRAZILIAN_NATIONAL_CHAMPIONSHIP);
    second = make<BRA_NAT_SECOND>(idx::BRAZILIAN_NATIONAL_SECOND_DIVISION);
    third = make<BRA_NAT_THIRD>(idx::BRAZILIAN_NATIONAL_THIRD_DIVISION);
    for (int r = 0; r < 6; ++r) regional[r] = make<BRA_REGIONAL>(*BRA_REGIONAL::kRecords[r]);
    cup = make<BRA_CUP>(idx::BRAZILIAN_CUP);
  }
  static FIXTURE tie(int32_t home, int32_t away, int16_t round_index, int8_t stage) {
    FIXTURE f{};
    f.home_id = home;
    f.away_id = away;
    f.round_index = round_index;
    f.stage = stage;
    return f;
  }
  static int32_t club_of(LEAGUE* t, int row) { return t->rows[row].club; }
  static CUP* stage_cup(LEAGUE* t, int s) { return dynamic_cast<CUP*>(t->get_stage(s)); }

  BRA_NAT_FIRST* first = nullptr;
  BRA_NAT_SECOND* second = nullptr;
  BRA_NAT_THIRD* third = nullptr;
  BRA_REGIONAL* regional[6] = {};
  BRA_CUP* cup = nullptr;
};

TEST_F(BrazilianComps, TheFirstEditionsStartWithTheirClubsRoundsAndSeed) {
  BoxRecorder boxes;
  make_all();
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  struct Case {
    LEAGUE* league;
    int clubs, rounds, top, bottom;
    uint8_t body;
  };
  std::vector<Case> cases = {{first, 22, 21, 8, 0, BRA_NATIONAL_BODY},
                             {second, 22, 21, 8, 2, BRA_NATIONAL_BODY},
                             {third, 22, 21, 8, 6, BRA_NATIONAL_BODY}};
  for (BRA_REGIONAL* r : regional) cases.push_back({r, 12, 22, 4, 2, BRA_REGIONAL_BODY});
  for (const Case& c : cases) {
    ASSERT_NE(c.league, nullptr);
    SCOPED_TRACE(c.league->record_id);
    EXPECT_EQ(+c.league->team_count, c.clubs);
    EXPECT_EQ(+c.league->calendar_count, c.rounds);
    EXPECT_EQ(+c.league->top_places, c.top);
    EXPECT_EQ(+c.league->bottom_places, c.bottom);
    EXPECT_EQ(+c.league->ruling_body, +c.body);
    c.league->compute_match_rounds();
    EXPECT_EQ(+c.league->match_rounds, c.rounds);
    // Every date of the Brazilian season falls in the edition year.
    for (int i = 0; i < c.league->calendar_count; ++i) EXPECT_EQ(+c.league->calendar[static_cast<std::size_t>(i)].year_offset, 0);
  }
  EXPECT_EQ(+first->chain_next, idx::BRAZILIAN_NATIONAL_SECOND_DIVISION);
  EXPECT_EQ(+third->chain_prev, idx::BRAZILIAN_NATIONAL_SECOND_DIVISION);
  // The points history: 20 seeded clubs with last season's 23 games, then two free entries.
  AVERAGE_TABLE history(*first, kBrazilianAverages);
  ASSERT_EQ(history.count(), 22);
  EXPECT_EQ(+history.at(0)->club, idx::SPORT_CLUB_CORINTHIANS_PAULISTA);
  EXPECT_EQ(+history.at(0)->points_a, 46);
  EXPECT_EQ(+history.at(0)->matches_a, 23);
  EXPECT_EQ(+history.at(19)->club, idx::PARANA_CLUBE);
  EXPECT_EQ(+history.at(21)->club, -1);
}

TEST_F(BrazilianComps, TheCupTakes24ClubsByRegionalQuotasInAFixedBracket) {
  make_all();
  ASSERT_EQ(+cup->team_count, BRA_CUP_CLUBS);
  std::map<int32_t, int> per_region;
  for (int i = 0; i < cup->team_count; ++i) ++per_region[int32_t{db_clubs[cup->cup_teams[i].club].group}];
  EXPECT_EQ(per_region[idx::BRAZILIAN_SAO_PAULO_STATE_CHAMPIONSHIP], 5);
  EXPECT_EQ(per_region[idx::BRAZILIAN_SOUTH_REGIONAL_CHAMPIONSHIP], 5);
  EXPECT_EQ(per_region[idx::BRAZILIAN_RIO_STATE_CHAMPIONSHIP], 4);
  EXPECT_EQ(per_region[idx::BRAZILIAN_NORTHEAST_REGIONAL_CHAMPIONSHIP], 4);
  EXPECT_EQ(per_region[idx::BRAZILIAN_NORTH_REGIONAL_CHAMPIONSHIP], 3);
  EXPECT_EQ(per_region[idx::BRAZILIAN_CENTRAL_REGIONAL_CHAMPIONSHIP], 3);
  // In reputation order: the sixteen strongest start, the eight weakest enter in round 2.
  for (int i = 1; i < cup->team_count; ++i)
    EXPECT_GE(+db_clubs[cup->cup_teams[i - 1].club].reputation, +db_clubs[cup->cup_teams[i].club].reputation);
  ASSERT_NE(cup->rounds, nullptr);
  ASSERT_EQ(+cup->round_count, 5);
  const int16_t codes[5] = {10, 20, 120, 130, 150};
  for (int r = 0; r < 5; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(+cup->rounds[r].round_code, codes[r]);
    EXPECT_EQ(+cup->rounds[r].match_rules, CUP_RULE_FIXED);
    EXPECT_EQ(+cup->rounds[r].second_match_rules, CUP_RULE_PENALTIES);
    EXPECT_EQ(+cup->rounds[r].legs, 2);
    // Unset fields are zero and the extra slots end at once.
    EXPECT_EQ(+cup->rounds[r].third_match_rules, 0);
    EXPECT_EQ(+cup->rounds[r].moves[0].news_kind, -1);
  }
  EXPECT_EQ(+cup->rounds[1].new_entrants, 8);
  EXPECT_EQ(+cup->rounds[1].first_entrant, 16);
}

TEST_F(BrazilianComps, ARegionalFinalOfFourLeavesTheLeagueOrderAndCrownsTheWinner) {
  make_all();
  BRA_REGIONAL* sp = regional[0];
  play_out(sp);
  sp->advance_stage();
  CUP* final_stage = stage_cup(sp, 0);
  ASSERT_NE(final_stage, nullptr);
  ASSERT_EQ(+final_stage->team_count, 4);
  // 1st v 4th and 2nd v 3rd, each seeded by its place in the list.
  const int rows[4] = {0, 3, 1, 2};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(+final_stage->cup_teams[i].club, club_of(sp, rows[i]));
    EXPECT_EQ(+final_stage->cup_teams[i].seed, i);
  }
  const std::vector<int32_t> before = [&] {
    std::vector<int32_t> ids;
    for (int i = 0; i < sp->team_count; ++i) ids.push_back(club_of(sp, i));
    return ids;
  }();
  const FIXTURE final_tie = tie(club_of(sp, 2), club_of(sp, 1), 1, 0);
  sp->record_staff_honours(club_at(club_of(sp, 2)), CUP_TEAM_WINNER, 0, nullptr, &final_tie, 0);
  sp->record_staff_honours(club_at(club_of(sp, 1)), CUP_TEAM_RUNNER_UP, 0, nullptr, &final_tie, 0);
  EXPECT_EQ(+sp->rows[2].outcome, ROW_CHAMPIONS);
  EXPECT_EQ(+sp->rows[1].outcome, ROW_OUT_OF_CONTENTION);
  for (int i = 0; i < sp->team_count; ++i) EXPECT_EQ(club_of(sp, i), before[static_cast<std::size_t>(i)]);
  // A second advance is a fault and changes nothing.
  BoxRecorder boxes;
  sp->advance_stage();
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_EQ(stage_cup(sp, 0), final_stage);
}

TEST_F(BrazilianComps, AKnockOutWinnerPlacedLowerTakesTheRowOfTheClubItBeat) {
  make_all();
  play_out(second);
  second->advance_stage();
  CUP* ko = stage_cup(second, 0);
  ASSERT_NE(ko, nullptr);
  // 1st v 8th, 4th v 5th, 2nd v 7th, 3rd v 6th, with the status bytes 1, 8, 2, 7, 3, 6, 4, 5.
  const int rows[8] = {0, 7, 3, 4, 1, 6, 2, 5};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(+ko->cup_teams[i].club, club_of(second, rows[i]));
    EXPECT_EQ(+ko->cup_teams[i].seed, BRA_BRACKET_SEEDS[i]);
  }
  EXPECT_EQ(+second->tie_breaks[0], TIE_BREAK_NO_SORT);
  const int32_t top = club_of(second, 0), eighth = club_of(second, 7), fourth = club_of(second, 3),
                fifth = club_of(second, 4), sixth = club_of(second, 5);
  // The 8th beats the 1st: it takes the top row, and rows 4..7, where the quarter-final
  // losers end, go back into league order.
  FIXTURE qf = tie(top, eighth, 0, 0);
  second->record_staff_honours(club_at(eighth), CUP_TEAM_IN, 0, nullptr, &qf, 0);
  EXPECT_EQ(club_of(second, 0), eighth);
  EXPECT_EQ(club_of(second, 4), top);
  EXPECT_EQ(club_of(second, 5), fifth);
  EXPECT_EQ(club_of(second, 6), sixth);
  // The 4th beats the 5th: the rows stay.
  FIXTURE qf2 = tie(fourth, club_of(second, 5), 0, 0);
  second->record_staff_honours(club_at(fourth), CUP_TEAM_IN, 0, nullptr, &qf2, 0);
  EXPECT_EQ(club_of(second, 3), fourth);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(+second->rows[i].position, i);
  // Both finalists go up.
  FIXTURE final_tie = tie(eighth, fourth, 2, 0);
  second->record_staff_honours(club_at(eighth), CUP_TEAM_WINNER, 0, nullptr, &final_tie, 0);
  second->record_staff_honours(club_at(fourth), CUP_TEAM_RUNNER_UP, 0, nullptr, &final_tie, 0);
  EXPECT_EQ(+second->find_row(club_at(eighth))->outcome, ROW_CHAMPIONS);
  EXPECT_EQ(+second->find_row(club_at(fourth))->outcome, ROW_PROMOTED);
}

TEST_F(BrazilianComps, TheWorstTwoAveragesGoDownWhereverTheyStandAndThePlayoffTakesTheLosers) {
  make_all();
  CONMEBOL_SEEDING seeding;
  conmebol_seeding = &seeding;
  play_out(first);
  // The table's 1st and 5th have the worst points per game over the two seasons.
  for (int i = 0; i < first->team_count; ++i) {
    first->rows[i].overall.points = static_cast<int16_t>(i == 0 || i == 4 ? 0 : 40);
    first->rows[i].overall.played = 21;
  }
  const int32_t worst[2] = {club_of(first, 0), club_of(first, 4)};
  first->advance_stage();
  EXPECT_EQ(+first->find_row(club_at(worst[0]))->outcome, ROW_RELEGATED);
  EXPECT_EQ(+first->find_row(club_at(worst[1]))->outcome, ROW_RELEGATED);
  int relegated = 0;
  for (int i = 0; i < first->team_count; ++i) relegated += first->rows[i].outcome == ROW_RELEGATED;
  EXPECT_EQ(relegated, 2);
  CUP* championship = first->championship();
  CUP* playoff = first->playoff();
  ASSERT_NE(championship, nullptr);
  ASSERT_NE(playoff, nullptr);
  EXPECT_EQ(+championship->stage_code, BRA_CHAMPIONSHIP_CODE);
  EXPECT_EQ(+playoff->stage_code, BRA_PLAYOFF_CODE);
  // The 20 others in table order: the Championship's first tie is 1st v 8th of them.
  std::vector<int32_t> others;
  for (int i = 0; i < first->team_count; ++i)
    if (first->rows[i].outcome != ROW_RELEGATED) others.push_back(club_of(first, i));
  EXPECT_EQ(+championship->cup_teams[0].club, others[0]);
  EXPECT_EQ(+championship->cup_teams[1].club, others[7]);
  EXPECT_EQ(+playoff->cup_teams[0].club, others[8]);
  EXPECT_EQ(+playoff->cup_teams[1].club, others[15]);
  for (int i = 8; i < BRA_PLAYOFF_CLUBS; ++i) EXPECT_EQ(+playoff->cup_teams[i].club, -1);
  // The quarter-final losers take places 9 on, as they fall; the semi-final losers follow.
  const int32_t loser_a = others[7], loser_b = others[4];
  FIXTURE qf = tie(others[0], loser_a, 0, 0), qf2 = tie(others[3], loser_b, 0, 0);
  first->record_staff_honours(club_at(loser_a), CUP_TEAM_OUT, 0, nullptr, &qf, 0);
  first->record_staff_honours(club_at(loser_b), CUP_TEAM_OUT, 0, nullptr, &qf2, 0);
  EXPECT_EQ(+playoff->cup_teams[8].club, loser_a);
  EXPECT_EQ(+playoff->cup_teams[9].club, loser_b);
  // The Playoff's winner is Brazil's extra Libertadores club.
  const FIXTURE playoff_final = tie(others[8], others[9], 4, 1);
  first->record_staff_honours(club_at(others[8]), CUP_TEAM_WINNER, 1, nullptr, &playoff_final, 0);
  EXPECT_EQ(seeding.stored_club_id, others[8]);
  conmebol_seeding = nullptr;
}

TEST_F(BrazilianComps, TheTwelfthOfJanuaryMovesSixInAndOutTwoPerRegionAndWritesTheCupList) {
  make_all();
  seed_random(11);
  for (LEAGUE* t : {static_cast<LEAGUE*>(first), static_cast<LEAGUE*>(second), static_cast<LEAGUE*>(third)}) play_out(t);
  for (BRA_REGIONAL* r : regional) play_out(r);
  // The third division's last six drop out; the six best clubs outside come in.
  std::vector<int32_t> dropped;
  for (int i = 16; i < 22; ++i) {
    third->rows[i].outcome = ROW_RELEGATED;
    dropped.push_back(club_of(third, i));
  }
  std::vector<int32_t> relegated_regional;
  for (BRA_REGIONAL* r : regional)
    for (int i = 10; i < 12; ++i) relegated_regional.push_back(club_of(r, i));
  const int32_t sp_first = club_of(regional[0], 0), rio_first = club_of(regional[1], 0);
  first->fill_cup_entry_list();
  first->exchange_third_division_clubs();
  first->exchange_regional_clubs();
  for (int32_t c : dropped) EXPECT_EQ(+db_clubs[c].division, -1);
  EXPECT_EQ(clubs_of(idx::BRAZILIAN_NATIONAL_THIRD_DIVISION).size(), 22u);
  for (std::size_t k = 0; k < relegated_regional.size(); ++k) {
    const int32_t c = relegated_regional[k];
    EXPECT_EQ(+db_clubs[c].group, BRA_REGIONAL::lower_division_of(*BRA_REGIONAL::kRecords[k / 2]));
  }
  for (const int32_t* r : BRA_REGIONAL::kRecords) {
    int members = 0;
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) members += db_clubs[c].group == *r;
    EXPECT_EQ(members, 12) << *r;
  }
  // Entries 17 and 24 are the São Paulo and Rio winners of the league phase.
  EXPECT_EQ(+cup->entrants[16].club, sp_first);
  EXPECT_EQ(+cup->entrants[23].club, rio_first);
  EXPECT_TRUE(cup->copy_entry_list());
}

// The regional championships hold their clubs by group, not by national division: each
// starts its next edition with its twelve clubs, once on the day however often it is reached.
TEST_F(BrazilianComps, EveryRegionalChampionshipStartsItsNextEditionWithItsTwelveClubs) {
  BoxRecorder boxes;
  make_all();
  for (BRA_REGIONAL* r : regional) {
    SCOPED_TRACE(r->record()->name);
    play_out(r);
    const int16_t year = r->year;
    r->next_edition();
    r->next_edition();
    EXPECT_TRUE(r->complete);
    EXPECT_EQ(+r->year, year + 1);
    ASSERT_NE(r->rows, nullptr);
    EXPECT_EQ(+r->team_count, BRA_REGIONAL_CLUBS);
    for (int i = 0; i < r->team_count; ++i) EXPECT_EQ(+r->rows[i].overall.played, 0);
  }
  EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(BrazilianComps, ARegionalChampionshipShortOfClubsSitsOutWithoutHoldingTheChain) {
  BoxRecorder boxes;
  // The north has eleven clubs: one leaves for its lower division.
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    if (db_clubs[c].group == idx::BRAZILIAN_NORTH_REGIONAL_CHAMPIONSHIP) {
      db_clubs[c].group = idx::BRAZILIAN_NORTH_LOWER_DIVISION;
      break;
    }
  make_all();
  EXPECT_EQ(boxes.count(), 1u);
  BRA_REGIONAL* north = regional[2];
  EXPECT_EQ(north->rows, nullptr);
  EXPECT_TRUE(north->is_complete(1, 1));
  EXPECT_TRUE(north->is_chain_complete());
  // Restarted by the season change and reached again by the season start the same day, it
  // is reported once.
  north->next_edition();
  north->next_edition();
  EXPECT_EQ(boxes.count(), 2u);
}

TEST_F(BrazilianComps, AnIncompleteNationalChainHoldsTheSeasonChangeBack) {
  make_all();
  play_out(first);
  play_out(second);
  EXPECT_FALSE(first->is_chain_complete());
}

}  // namespace

// The Belgian divisions on the world of the three western pyramids: the first season's
// merge of the third division's two groups, the second division's periods with their news,
// the third division's end-of-season stages waiting for the second division, the longitude
// split and the season change of the pyramid, the places the stages store, and the own
// fields through a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/cup.h"
#include "comp/fixture.h"
#include "comp/league_stage.h"
#include "comp/leagues/bel_first.h"
#include "comp/leagues/bel_second.h"
#include "comp/leagues/bel_third.h"
#include "database/staff.h"
#include "news/news.h"
#include "news/news_item.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

class BelgianLeagues : public FullWorldComps {
 protected:
  const char* world_name() const override { return "germany_holland_belgium"; }
  void make_divisions(int16_t year = 2000) {
    first = make<BEL_FIRST>(idx::BELGIAN_FIRST_DIVISION, year);
    second = make<BEL_SECOND>(idx::BELGIAN_SECOND_DIVISION, year);
    third = make<BEL_THIRD>(idx::BELGIAN_THIRD_DIVISION, year);
  }
  // A played league fixture of the round between two clubs.
  static FIXTURE result(const LEAGUE* league, int round, int32_t home, int32_t away, int home_goals, int away_goals,
                        int8_t stage = -1) {
    FIXTURE f{};
    // The league's own matches carry its stage code; for a fixture of a stage the code is fixed at
    // 1056, the one group B of the third division has.
    f.comp_id = league->record_id;
    f.home_id = home;
    f.away_id = away;
    f.round_index = static_cast<int16_t>(round);
    f.stage = stage;
    f.stage_code = stage == -1 ? league->stage_code : 1056;
    f.home_goals = static_cast<uint8_t>(home_goals);
    f.away_goals = static_cast<uint8_t>(away_goals);
    // Zero would be a valid score, so the value-initialised goals after extra time have to be
    // marked as not played.
    f.home_goals_aet = f.away_goals_aet = FIXTURE_NO_RESULT;
    return f;
  }
  static void play_out(LEAGUE* league) {
    // match_rounds must be computed before it is copied into the rows. Nothing but the number of
    // matches changes, which is enough to make a table count as finished while its order and
    // outcomes stay as the test arranged them.
    league->compute_match_rounds();
    for (int i = 0; i < league->team_count; ++i) league->rows[i].overall.played = static_cast<uint8_t>(league->match_rounds);
  }
  static int count_of(const std::vector<int32_t>& clubs, int32_t group) {
    int n = 0;
    for (int32_t c : clubs) n += db_clubs[c].group == group;
    return n;
  }
  BEL_FIRST* first = nullptr;
  BEL_SECOND* second = nullptr;
  BEL_THIRD* third = nullptr;
};

TEST_F(BelgianLeagues, TheFirstSeasonMergesTheThirdDivisionsGroups) {
  // Created before the divisions so that a report raised while they are being set up is caught
  // too. The message below reads the first text only if there is one.
  BoxRecorder boxes;
  make_divisions();
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  LEAGUE* group_b = third->group_b();
  ASSERT_NE(group_b, nullptr);
  struct Case {
    LEAGUE* league;
    int clubs, rounds, top, playoff_below, bottom, subs;
    int32_t pot;
  };
  // Clubs meet twice, so 18 of them need 2 * 17 = 34 rounds and 16 need 30. The factor 171 is 18 +
  // 17 + ... + 1, the sum of the place weights in a table of 18, which makes one share 20000 in
  // the first division and 10000 in the second.
  const Case cases[] = {{first, 18, 34, 0, 0, 2, 7, 20000 * 171},
                        {second, 18, 34, 1, 1, 2, 4, 10000 * 171},
                        {third, 16, 30, 1, 1, 2, 4, 0},
                        {group_b, 16, 30, 1, 1, 2, 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clubs * 100 + c.pot);
    // The unary plus promotes narrow fields to int, so a failure prints numbers instead of
    // characters.
    EXPECT_EQ(+c.league->team_count, +c.clubs);
    EXPECT_EQ(+c.league->calendar_count, +c.rounds);
    EXPECT_EQ(+c.league->top_places, +c.top);
    EXPECT_EQ(+c.league->bottom_playoff_places, +c.playoff_below);
    EXPECT_EQ(+c.league->bottom_places, +c.bottom);
    EXPECT_EQ(+c.league->subs_named, +c.subs);
    EXPECT_EQ(+c.league->prize_pot, +c.pot);
  }
  EXPECT_EQ(+first->ruling_body, BEL_LEAGUE_BODY);
  EXPECT_EQ(+third->ruling_body, BEL_LEAGUE_BODY);
  EXPECT_EQ(+second->chain_next, idx::BELGIAN_THIRD_DIVISION);
  EXPECT_EQ(+third->stage_code, 1055);
  EXPECT_EQ(+group_b->stage_code, 1056);
  // Every third-division club now plays in the one record, its old division its group.
  EXPECT_TRUE(clubs_of(idx::BELGIAN_THIRD_DIVISION_A).empty());
  const std::vector<int32_t> level = clubs_of(idx::BELGIAN_THIRD_DIVISION);
  EXPECT_EQ(level.size(), 32u);
  EXPECT_EQ(count_of(level, idx::BELGIAN_THIRD_DIVISION_A), 16);
  std::vector<int32_t> ids;
  // The ids cover both groups, although the third division's own table holds 16 clubs and the rest
  // belong to group B.
  EXPECT_EQ(third->get_team_ids(ids), 32);
}

TEST_F(BelgianLeagues, APeriodWinnerTakesAPlayOffPlaceWithTheNews) {
  make_divisions();
  create_news();
  const int32_t winner = second->rows[3].club, loser = second->rows[4].club;
  // The human seats are the last records of the staff array, so this is the first of them.
  STAFF* manager = &db_staff[db_staff_count - HUMAN_SEATS];
  manager->seat_state = SEAT_ACTIVE;
  // He manages a club that is neither the winner nor the loser: the news has to reach a manager
  // whose club merely plays in the division. The link is set on both sides, club and staff.
  manager->club = second->rows[7].club;
  db_clubs[second->rows[7].club].manager = manager->id;
  // A result of the last period builds the three period tables; each holds its own results.
  const FIXTURE late = result(second, 22, winner, loser, 2, 0);
  second->process_fixture(&late, nullptr);
  ASSERT_EQ(+second->last_stage, 2);
  // Round 3 belongs to the first period and is entered after the later one, so the table is picked
  // by the fixture's round and not by the stage that was created last.
  const FIXTURE early = result(second, 3, winner, loser, 4, 1);
  second->process_fixture(&early, nullptr);
  LEAGUE* periods[3] = {second->period_stage(0), second->period_stage(1), second->period_stage(2)};
  const int16_t codes[3] = {1081, 1082, 1083};
  const int16_t games[3] = {10, 12, 12};
  for (int p = 0; p < 3; ++p) {
    SCOPED_TRACE(p);
    ASSERT_NE(periods[p], nullptr);
    EXPECT_EQ(+periods[p]->stage_code, codes[p]);
    EXPECT_EQ(+periods[p]->match_rounds, games[p]);
    EXPECT_EQ(+periods[p]->team_count, 18);
    // The two results fall into the first and third periods, so the middle table stays empty for
    // this club, while the league table just below counts both.
    EXPECT_EQ(+periods[p]->find_row(&db_clubs[winner])->overall.played, p == 1 ? 0 : 1);
  }
  EXPECT_EQ(+second->find_row(&db_clubs[winner])->overall.played, 2);
  // The first period's winner is decided: its league row takes a play-off place.
  periods[0]->sort_table();
  ASSERT_EQ(+periods[0]->rows[0].club, winner);
  // The outcome is written by hand, as the period's matches are not played out. Settling the
  // league reads it, copies it to the club's league row and sets the period's flag.
  periods[0]->rows[0].outcome = ROW_PROMOTION_PLAYOFF;
  second->set_table_outcomes();
  EXPECT_EQ(+second->find_row(&db_clubs[winner])->outcome, ROW_PROMOTION_PLAYOFF);
  EXPECT_EQ(+second->period_done[0], 1);
  std::vector<NEWS_ITEM> items = news->copy_category(manager, 0);
  const auto is_period = [](const NEWS_ITEM& i) { return i.type == NEWS_PERIOD_PLAYOFF_PLACE; };
  ASSERT_EQ(std::count_if(items.begin(), items.end(), is_period), 1);
  const NEWS_ITEM item = *std::find_if(items.begin(), items.end(), is_period);
  EXPECT_EQ(item.get_param(0), winner);
  EXPECT_EQ(item.get_param(1), 1);
  EXPECT_EQ(item.get_param(2), idx::BELGIAN_SECOND_DIVISION);
  // The same club wins the second period: the period is done, and no place is passed on.
  periods[1]->rows[0].club = winner;
  periods[1]->rows[0].outcome = ROW_PROMOTION_PLAYOFF;
  second->set_table_outcomes();
  EXPECT_EQ(+second->period_done[1], 1);
  items = news->copy_category(manager, 0);
  EXPECT_EQ(std::count_if(items.begin(), items.end(), is_period), 1);
  // Four places at the end: the period winner and the best placed undecided clubs.
  play_out(second);
  second->advance_stage();
  EXPECT_EQ(+second->last_stage, 3);
  LEAGUE* playoff = as_league_comp(second->get_stage(BEL_SECOND::kPlayoffStage));
  ASSERT_NE(playoff, nullptr);
  EXPECT_EQ(+playoff->team_count, 4);
  EXPECT_EQ(+playoff->stage_code, BEL_PLAYOFF_CODE);
  EXPECT_EQ(+playoff->calendar_count, 6);
  EXPECT_NE(playoff->find_row(&db_clubs[winner]), nullptr);
  for (int i = 0; i < playoff->team_count; ++i)
    EXPECT_NE(+second->find_row(club_at(playoff->rows[i].club))->outcome, ROW_CHAMPIONS);
  destroy_news();
}

TEST_F(BelgianLeagues, TheEndOfSeasonStagesWaitForTheSecondDivision) {
  BoxRecorder boxes;
  make_divisions();
  LEAGUE* groups[2] = {third, third->group_b()};
  ASSERT_NE(groups[1], nullptr);
  for (LEAGUE* g : groups) {
    // The pairs give a place counted from 1 and the outcome for it, so place 15 is rows[14].
    finish(g, {{1, ROW_PROMOTED}, {2, ROW_PROMOTION_PLAYOFF}, {15, ROW_RELEGATION_PLAYOFF}, {16, ROW_RELEGATED}});
    play_out(g);
  }
  // Puts the third division right before its end-of-season stages. The step must leave last_stage
  // at 6 while the second division is unfinished, so that it can simply be tried again later.
  third->last_stage = 6;
  third->advance_stage();
  EXPECT_EQ(+third->last_stage, 6);
  EXPECT_EQ(third->get_stage(BEL_THIRD::kDeciderStage), nullptr);
  finish(second, {{1, ROW_CHAMPIONS}, {16, ROW_RELEGATION_PLAYOFF}, {17, ROW_RELEGATED}, {18, ROW_RELEGATED}});
  play_out(second);
  // Drops what was reported up to here, so that the count below speaks for the second step alone.
  boxes.clear();
  third->advance_stage();
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  // One call builds all three cups, the decider, the promotion and the relegation play-off, and so
  // last_stage lands on the last of them.
  EXPECT_EQ(+third->last_stage, BEL_THIRD::kRelegationStage);
  auto* decider = dynamic_cast<CUP*>(third->get_stage(BEL_THIRD::kDeciderStage));
  auto* promotion = dynamic_cast<CUP*>(third->get_stage(BEL_THIRD::kPromotionStage));
  CUP* relegation = third->relegation_playoff();
  ASSERT_TRUE(decider && promotion && relegation);
  EXPECT_EQ(+decider->team_count, 2);
  EXPECT_EQ(+decider->cup_teams[0].club, +third->rows[0].club);
  EXPECT_EQ(+decider->cup_teams[1].club, +groups[1]->rows[0].club);
  // Group A's play-off clubs at 0, 2 and 4, group B's at 5, 3 and 1, topped up in table
  // order; the second division's 16th joins in the second round.
  ASSERT_EQ(+promotion->team_count, 7);
  // Neighbouring slots mix the groups: A's second beside B's fourth, the two thirds side by side,
  // and A's fourth beside B's second. Just the second-placed clubs carry the play-off mark; rows 2
  // and 3 fill the remaining slots.
  const int a_places[3] = {0, 2, 4}, b_places[3] = {5, 3, 1}, rows_of[3] = {1, 2, 3};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(+promotion->cup_teams[a_places[k]].club, +third->rows[rows_of[k]].club);
    EXPECT_EQ(+promotion->cup_teams[b_places[k]].club, +groups[1]->rows[rows_of[k]].club);
  }
  EXPECT_EQ(+promotion->cup_teams[6].club, +second->rows[BEL_SECOND_DROP_PLAYOFF_ROW].club);
  // Slots 0 to 5 start in the first round and leave three winners; the club in slot 6 joins them
  // to make four in the second.
  EXPECT_EQ(+promotion->rounds[1].new_entrants, 1);
  EXPECT_EQ(+promotion->rounds[1].first_entrant, 6);
  // Twelve fourth-division clubs and each group's 15th; four more come up directly.
  ASSERT_EQ(+relegation->team_count, 14);
  // The fourth-division clubs come first with seed 2 and the two from the third division follow
  // with seed 1. Slot numbers below 12 therefore identify the clubs that can win promotion here,
  // which the last part of the test uses.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(+relegation->cup_teams[i].seed, 2);
  EXPECT_EQ(+relegation->cup_teams[12].club, +third->rows[14].club);
  EXPECT_EQ(+relegation->cup_teams[13].club, +groups[1]->rows[14].club);
  EXPECT_EQ(+relegation->cup_teams[13].seed, 1);
  const std::vector<CLUB*> direct = third->promoted_club_list();
  ASSERT_EQ(direct.size(), 4u);
  // A club that comes up directly must not also hold a slot in the play-off, or it could be
  // promoted twice.
  for (const CLUB* c : direct) {
    EXPECT_EQ(relegation->find_cup_team(c), nullptr);
  }
  // The last round has two ties that feed none: each winner is a winner of the stage.
  const int last = relegation->round_count - 1;
  ASSERT_EQ(+relegation->rounds[last].tie_count, 2);
  for (int t = 0; t < 2; ++t) EXPECT_EQ(+relegation->tie_at(last, t)->next_tie, -1);
  // Both winners of that round come up from the fourth division.
  const int32_t winners[2] = {relegation->cup_teams[0].club, relegation->cup_teams[5].club};
  relegation->cup_teams[0].status = CUP_TEAM_WINNER;
  relegation->cup_teams[5].status = CUP_TEAM_WINNER;
  first->exchange_lower_divisions();
  for (int32_t c : winners) EXPECT_EQ(+db_clubs[c].division, idx::BELGIAN_THIRD_DIVISION);
}

TEST_F(BelgianLeagues, AShortSecondDivisionSkipsThePromotionPlayOffWithAReport) {
  make_divisions();
  // The cast gives both list elements the same type, as third is a BEL_THIRD pointer and group_b
  // returns a LEAGUE pointer.
  for (LEAGUE* g : {static_cast<LEAGUE*>(third), third->group_b()}) {
    finish(g, {{1, ROW_PROMOTED}, {15, ROW_RELEGATION_PLAYOFF}, {16, ROW_RELEGATED}});
    play_out(g);
  }
  // The second division must be finished here as well; otherwise the step would wait and the
  // missing play-off would prove nothing.
  play_out(second);
  third->last_stage = 6;
  // Rows count from 0, so with this many clubs the drop play-off row is the first one past the
  // table. The promotion play-off is left out with one report, and the relegation play-off is
  // still built. The real count is put back straight after the step.
  second->team_count = BEL_SECOND_DROP_PLAYOFF_ROW;
  BoxRecorder boxes;
  third->advance_stage();
  second->team_count = 18;
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_EQ(third->get_stage(BEL_THIRD::kPromotionStage), nullptr);
  EXPECT_NE(third->relegation_playoff(), nullptr);
  EXPECT_EQ(+third->last_stage, BEL_THIRD::kRelegationStage);
}

TEST_F(BelgianLeagues, TheSeasonChangeMovesThePyramidAndSplitsTheThirdByLongitude) {
  BoxRecorder boxes;
  make_divisions();
  LEAGUE* group_b = third->group_b();
  finish(first, {{17, ROW_RELEGATED}, {18, ROW_RELEGATED}});
  finish(second, {{1, ROW_CHAMPIONS}, {2, ROW_PROMOTED}, {17, ROW_RELEGATED}, {18, ROW_RELEGATED}});
  finish(third, {{1, ROW_CHAMPIONS}, {15, ROW_RELEGATED}, {16, ROW_RELEGATED}});
  finish(group_b, {{1, ROW_PROMOTED}, {15, ROW_RELEGATED}, {16, ROW_RELEGATED}});
  // The ids are taken now because the season change fills the rows anew.
  const int32_t up_a = third->rows[0].club, up_b = group_b->rows[0].club, down_a = third->rows[15].club,
                down_b = group_b->rows[15].club, down_second = second->rows[17].club;
  // Four fourth-division clubs come up directly.
  const std::vector<int32_t> fourth = clubs_of(idx::BELGIAN_FOURTH_DIVISION_C);
  // These four complete the balance. The third level loses two promoted and four relegated clubs
  // and gains two from the second division and four from below, so it is 32 again.
  for (int i = 0; i < 4; ++i) third->promoted_clubs[static_cast<std::size_t>(i)] = fourth[static_cast<std::size_t>(i)];
  boxes.clear();
  // Called on the first division, yet it carries the whole pyramid along: the second and third are
  // in 2001 afterwards as well.
  first->next_edition();
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  EXPECT_EQ(clubs_of(idx::BELGIAN_FIRST_DIVISION).size(), 18u);
  EXPECT_EQ(clubs_of(idx::BELGIAN_SECOND_DIVISION).size(), 18u);
  const std::vector<int32_t> level = clubs_of(idx::BELGIAN_THIRD_DIVISION);
  ASSERT_EQ(level.size(), 32u);
  EXPECT_EQ(+db_clubs[up_a].division, idx::BELGIAN_SECOND_DIVISION);
  EXPECT_EQ(+db_clubs[up_b].division, idx::BELGIAN_SECOND_DIVISION);
  EXPECT_EQ(+db_clubs[down_second].division, idx::BELGIAN_THIRD_DIVISION);
  EXPECT_EQ(+db_clubs[down_a].division, idx::BELGIAN_FOURTH_DIVISION_A);
  EXPECT_EQ(+db_clubs[down_b].division, idx::BELGIAN_FOURTH_DIVISION_B);
  EXPECT_EQ(+db_clubs[fourth[0]].division, idx::BELGIAN_THIRD_DIVISION);
  // Group A holds the 16 clubs furthest west.
  double a_east = -1000, b_west = 1000;
  for (int32_t c : level) {
    const double x = city_of(stadium_of(&db_clubs[c]))->longitude;
    if (db_clubs[c].group == idx::BELGIAN_THIRD_DIVISION_A) a_east = std::max(a_east, x);
    if (db_clubs[c].group == idx::BELGIAN_THIRD_DIVISION_B) b_west = std::min(b_west, x);
  }
  EXPECT_EQ(count_of(level, idx::BELGIAN_THIRD_DIVISION_A), 16);
  // Equality is allowed, since the two clubs at the border may have the same longitude.
  EXPECT_LE(a_east, b_west);
  EXPECT_EQ(+third->year, 2001);
  EXPECT_EQ(+third->team_count, 16);
  ASSERT_NE(third->group_b(), nullptr);
  EXPECT_EQ(+third->group_b()->team_count, 16);
  EXPECT_EQ(+second->year, 2001);
  EXPECT_EQ(+second->last_stage, -1);
  // Every club that stayed in the first division is professional.
  for (int32_t c : clubs_of(idx::BELGIAN_FIRST_DIVISION)) EXPECT_EQ(+db_clubs[c].status, CLUB_PROFESSIONAL);
}

TEST_F(BelgianLeagues, TheGroupsStoreLevelPlacesAndTheOtherStagesTheirOwn) {
  make_divisions();
  CLUB* club = club_at(third->rows[0].club);
  struct Case {
    int stage;
    uint8_t in, out;
  };
  // Stage -1 is group A and stage 0 is group B. Their places are spread over the whole level as 3
  // * place - 2, so 1 stays 1, 2 becomes 4 and 16 becomes 46. The places of the other stages are
  // stored unchanged.
  const Case cases[] = {{-1, 1, 1}, {-1, 2, 4}, {0, 16, 46}, {1, 3, 3}, {4, 7, 7}, {8, 2, 2}, {9, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage * 100 + c.in);
    // The same place is passed three times, so the loop below can check that the conversion is
    // applied to all three stored values.
    third->set_team_outcome(club, c.stage, c.in, c.in, c.in);
    const COMP_STATS_TEAM* entry = third->stats->find_team(club);
    ASSERT_NE(entry, nullptr);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(+entry->outcome[k], +c.out);
  }
}

TEST_F(BelgianLeagues, OwnFieldsComeBackFromAFileAndBadOnesFailTheLoad) {
  make_divisions();
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  // Both divisions write to one file, one block after the other, so they have to be read back in
  // the same order after the rewind.
  second->period_done = {1, 0, 1};
  second->reserved = {7, 9};
  second->save_own_fields(f);
  third->period_done = {1, 1, 0, 1, 0, 0};
  third->promoted_clubs = {5, -1, 12, 40};
  third->save_own_fields(f);
  std::rewind(f);
  BEL_SECOND* second_back = make<BEL_SECOND>(idx::BELGIAN_SECOND_DIVISION);
  BEL_THIRD* third_back = make<BEL_THIRD>(idx::BELGIAN_THIRD_DIVISION);
  ASSERT_EQ(second_back->load_own_fields(f), 1);
  ASSERT_EQ(third_back->load_own_fields(f), 1);
  std::fclose(f);
  EXPECT_EQ(second_back->period_done, (std::array<uint8_t, 3>{1, 0, 1}));
  EXPECT_EQ(second_back->reserved, (std::array<int32_t, 2>{7, 9}));
  EXPECT_EQ(third_back->period_done, (std::array<uint8_t, 6>{1, 1, 0, 1, 0, 0}));
  EXPECT_EQ(third_back->promoted_clubs, (std::array<int32_t, 4>{5, -1, 12, 40}));
  // The array comes back with its -1 intact; the list leaves that entry out and returns clubs 5,
  // 12 and 40.
  EXPECT_EQ(third_back->promoted_club_list().size(), 3u);

  // A flag beyond 1, a club out of range or a short block fails the load with a report.
  struct Bad {
    std::vector<uint8_t> flags;
    std::vector<int32_t> clubs;
  };
  // Flags may be 0 or 1, and clubs -1 for none or an id below db_club_count. The cases break one
  // rule at a time: a flag of 2, the id just past the last club, a negative other than -1, and a
  // block with one club in place of four.
  const Bad bad[] = {{{0, 0, 2, 0, 0, 0}, {-1, -1, -1, -1}},
                     {{0, 0, 0, 0, 0, 0}, {-1, db_club_count, -1, -1}},
                     {{0, 0, 0, 0, 0, 0}, {-7, -1, -1, -1}},
                     {{0, 0, 0, 0, 0, 0}, {-1}}};
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.clubs.size());
    std::FILE* g = std::tmpfile();
    // The block is written by hand in the layout that load_own_fields reads: six flag bytes, then
    // the club ids as 32-bit integers.
    std::fwrite(b.flags.data(), 1, b.flags.size(), g);
    std::fwrite(b.clubs.data(), sizeof(int32_t), b.clubs.size(), g);
    std::rewind(g);
    BoxRecorder boxes;
    EXPECT_EQ(third_back->load_own_fields(g), 0);
    EXPECT_EQ(boxes.count(), 1u);
    std::fclose(g);
  }
  // Entries naming no club are passed over where they are used.
  third_back->promoted_clubs = {-1, 1 << 20, 3, -9};
  ASSERT_EQ(third_back->promoted_club_list().size(), 1u);
  EXPECT_EQ(+third_back->promoted_club_list()[0]->id, 3);
}

TEST_F(BelgianLeagues, TheThirdDivisionComesBackFromItsFileWithGroupB) {
  make_divisions();
  third->period_done = {1, 0, 0, 0, 0, 0};
  third->save_to_disk(1);
  // The constructor with a year and a competition record reads the saved edition back; complete
  // tells whether that worked, so it is checked before the contents.
  const BEL_THIRD loaded(2000, comp_at(idx::BELGIAN_THIRD_DIVISION));
  EXPECT_TRUE(loaded.complete);
  EXPECT_EQ(+loaded.team_count, 16);
  EXPECT_EQ(+loaded.calendar_count, 30);
  // Group B is stage 0 and the one stage built so far, so it must come back with the division for
  // the table to have its second half.
  EXPECT_EQ(+loaded.last_stage, 0);
  EXPECT_EQ(+loaded.period_done[0], 1);
  const LEAGUE* group_b = as_league_comp(loaded.stages ? loaded.stages[0] : nullptr);
  ASSERT_NE(group_b, nullptr);
  EXPECT_EQ(+group_b->team_count, 16);
}

}  // namespace

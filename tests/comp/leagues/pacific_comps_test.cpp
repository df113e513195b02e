// The Japanese and Australian competitions on the Pacific world: the J-Leagues' first
// editions, periods and final under the extra-time points rule, the two cups' entrants, and
// the Australian final series of six.
#include <gtest/gtest.h>

#include <vector>

#include "comp/comp_util.h"
#include "comp/cup_stage.h"
#include "comp/cups/jap_emp_cup.h"
#include "comp/cups/jap_j_cup.h"
#include "comp/fixture.h"
#include "comp/league_stage.h"
#include "comp/leagues/aus_nsl.h"
#include "comp/leagues/jap_j1.h"
#include "comp/leagues/jap_j2.h"
#include "platform/textutil.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

// Checks the Japanese and Australian competitions by building real ones with make, forcing their
// tables or feeding them single fixtures, and then driving them through the calls a season makes.
// The helpers work in a fixed order: a league is made, play_out overwrites its rows with a
// finished table, and then daily_update or advance_stage builds the next stages from those rows.
// Each test reads the stages back through period or stage_cup and compares clubs and seeds in
// entrant order. The clubs, the competition records and their histories live in the shared
// database, so a test that moves clubs between divisions changes what later calls in it see.
class PacificComps : public FullWorldComps {
 protected:
  const char* world_name() const override { return "pacific"; }
  void make_japan() {
    j1 = make<JAP_J1>(idx::JAPANESE_J_LEAGUE_1);
    j2 = make<JAP_J2>(idx::JAPANESE_J_LEAGUE_2);
  }
  // Builds a league match (stage -1) without a round, so a test about periods has to set
  // round_index itself. Leaving out the last two goals stores FIXTURE_NO_RESULT, meaning no extra
  // time was played; passing them, even equal to the first two, means it was.
  static FIXTURE result(int32_t home, int32_t away, int h, int a, int h_aet = FIXTURE_NO_RESULT,
                        int a_aet = FIXTURE_NO_RESULT) {
    FIXTURE f{};
    f.home_id = home;
    f.away_id = away;
    f.home_goals = static_cast<uint8_t>(h);
    f.away_goals = static_cast<uint8_t>(a);
    f.home_goals_aet = static_cast<uint8_t>(h_aet);
    f.away_goals_aet = static_cast<uint8_t>(a_aet);
    f.home_penalties = f.away_penalties = FIXTURE_NO_RESULT;
    f.stage = -1;
    f.tie_rules = JAP_LEAGUE_MATCH_RULES;
    return f;
  }
  // Every row of the table played out in row order, row i placed i + 1.
  static void play_out(LEAGUE* league) {
    // match_rounds is computed first because each row's played count is copied from it.
    league->compute_match_rounds();
    for (int i = 0; i < league->team_count; ++i) {
      league->rows[i].overall.played = static_cast<uint8_t>(league->match_rounds);
      // Three points between neighbours keep the order strict, with no ties to break: in a table
      // of 16 the first row has 100, the second 97 and the last 55.
      league->rows[i].overall.points = static_cast<int16_t>(100 - 3 * i);
      league->rows[i].position = static_cast<int8_t>(i);
      // Outcomes are cleared, so a test that needs them must set them afterwards, through
      // set_table_outcomes or by hand.
      league->rows[i].outcome = ROW_OUTCOME_NONE;
    }
  }
  // Gives null both for an empty slot and for a stage that is not a cup, so callers check the
  // result before using it.
  static CUP* stage_cup(LEAGUE* t, int s) { return dynamic_cast<CUP*>(t->get_stage(s)); }
  // The club and status byte of each team of a stage, in entrant order.
  static std::vector<std::pair<int32_t, int>> teams_of(CUP* cup) {
    // A null cup gives an empty list, which then fails the comparison with the expected teams
    // instead of crashing.
    std::vector<std::pair<int32_t, int>> out;
    for (int t = 0; cup && t < cup->team_count; ++t) out.emplace_back(int32_t{cup->cup_teams[t].club}, int{cup->cup_teams[t].seed});
    return out;
  }

  JAP_J1* j1 = nullptr;
  JAP_J2* j2 = nullptr;
};

// The recorder is created before the leagues, so a message box raised while any of the three is
// built is counted.
TEST_F(PacificComps, TheFirstEditionsStartWithTheirClubsAndCalendars) {
  BoxRecorder boxes;
  make_japan();
  AUS_NSL* nsl = make<AUS_NSL>(idx::AUSTRALIAN_NATIONAL_SOCCER_LEAGUE);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  struct Case {
    LEAGUE* league;
    int clubs, rounds, games, body, relegated, promoted;
  };
  // Rounds and games differ for J2 because 11 is odd and one club rests in each round: four
  // meetings with 10 opponents are 40 games, but each set of meetings needs 11 rounds, 44 in all.
  // Sixteen clubs meeting twice play 30 games in 30 rounds.
  for (const Case& c : {Case{j1, 16, 30, 30, 19, 2, 0}, Case{j2, 11, 44, 40, 19, 0, 2}, Case{nsl, 16, 30, 30, 34, 0, 6}}) {
    SCOPED_TRACE(c.league->record_id);
    EXPECT_EQ(+c.league->team_count, c.clubs);
    EXPECT_EQ(+c.league->calendar_count, c.rounds);
    c.league->compute_match_rounds();
    EXPECT_EQ(+c.league->match_rounds, c.games);
    EXPECT_EQ(+c.league->ruling_body, c.body);
    EXPECT_EQ(+c.league->bottom_places, c.relegated);
    EXPECT_EQ(+c.league->top_places, c.promoted);
  }
  // The Japanese season lies within its year; J2's round 9 is the day after 30 April, a Sunday
  // within three days of 1 May.
  for (LEAGUE* l : {static_cast<LEAGUE*>(j1), static_cast<LEAGUE*>(j2)})
    for (const ROUND_RECORD& r : l->calendar) EXPECT_EQ(+r.year_offset, 0);
  // Months count from 0 in DATE, so 4 is May; below, 11 is December, 0 January and 3 April.
  const DATE may_first(1, 4, 2000, -1);
  EXPECT_LE(std::abs(j2->calendar[8].day - may_first.get_day_of_year()), 3);
  EXPECT_EQ(+j1->fixture_rules, JAP_LEAGUE_MATCH_RULES);
  EXPECT_EQ(+j1->chain_next, idx::JAPANESE_J_LEAGUE_2);
  // The Australian rounds of 28 December, 26 January and 25 April keep their dates.
  EXPECT_EQ(+nsl->calendar[12].day, DATE(28, 11, 2000, -1).get_day_of_year());
  // The season crosses the new year, so a calendar day has to be read together with its
  // year_offset: day 26 here belongs to 2001, one year after the edition's start.
  EXPECT_EQ(+nsl->calendar[16].day, DATE(26, 0, 2001, -1).get_day_of_year());
  EXPECT_EQ(+nsl->calendar[28].day, DATE(25, 3, 2001, -1).get_day_of_year());
  EXPECT_EQ(+nsl->calendar[16].year_offset, 1);
}

// Points depend on when the match was won. A 2-1 win in normal time gives 3 and 0, a 1-1 that
// becomes 2-1 in extra time gives 2 and 0, and a 1-1 still level after extra time gives 1 each.
TEST_F(PacificComps, AnExtraTimeWinIsWorthTwoPointsAndItsLossNone) {
  make_japan();
  const int32_t home = j1->rows[0].club, away = j1->rows[1].club;
  struct Case {
    FIXTURE f;
    int home_points, away_points;
  };
  const Case cases[] = {
      {result(home, away, 2, 1), 3, 0},
      {result(home, away, 0, 1), 0, 3},
      {result(home, away, 1, 1, 2, 1), 2, 0},
      {result(home, away, 1, 1, 1, 2), 0, 2},
      {result(home, away, 1, 1, 1, 1), 1, 1},
  };
  for (LEAGUE* l : {static_cast<LEAGUE*>(j1), static_cast<LEAGUE*>(j2)})
    for (const Case& c : cases) {
      // The same fixture is asked about once for each side, so a mix-up of home and away would
      // show in the uneven cases.
      EXPECT_EQ(+l->fixture_points(&db_clubs[home], &c.f), c.home_points);
      EXPECT_EQ(+l->fixture_points(&db_clubs[away], &c.f), c.away_points);
    }
}

// The period is chosen by the fixture's round_index and not by the stage reached last. Processing
// a result also builds the period it needs, which is why no build_period call comes first.
TEST_F(PacificComps, EachResultFeedsThePeriodOfItsRoundAlsoWhenPlayedLate) {
  make_japan();
  const int32_t a = j1->rows[0].club, b = j1->rows[1].club, c = j1->rows[2].club;
  FIXTURE early = result(a, b, 1, 0);
  early.round_index = 3;
  j1->process_fixture(&early, nullptr);
  ASSERT_EQ(j1->last_stage, JAP_FIRST_PERIOD);
  // A 2-2 that stays 2-2 after extra time, so club b takes one point in the second period.
  FIXTURE second = result(b, c, 2, 2, 2, 2);
  second.round_index = JAP_SECOND_PERIOD_ROUND;
  j1->process_fixture(&second, nullptr);
  ASSERT_EQ(j1->last_stage, JAP_SECOND_PERIOD);
  // A first-period match played after the second period began still counts for the first.
  FIXTURE late = result(c, a, 0, 0, 1, 0);
  // Index 14 is still before JAP_SECOND_PERIOD_ROUND. The 0-0 turned 1-0 in extra time gives club
  // c two points in the first period, though the second is already the last stage.
  late.round_index = 14;
  j1->process_fixture(&late, nullptr);
  LEAGUE* first = j1->period(JAP_FIRST_PERIOD);
  LEAGUE* second_period = j1->period(JAP_SECOND_PERIOD);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second_period, nullptr);
  // Club a's two matches, the early and the late one, both land in the first period; its row in
  // the second stays at 0, while the whole-season table also counts 2.
  EXPECT_EQ(+first->find_row(&db_clubs[a])->overall.played, 2);
  EXPECT_EQ(+first->find_row(&db_clubs[c])->overall.points, 2);
  EXPECT_EQ(+second_period->find_row(&db_clubs[b])->overall.points, 1);
  EXPECT_EQ(+second_period->find_row(&db_clubs[a])->overall.played, 0);
  EXPECT_EQ(+j1->find_row(&db_clubs[a])->overall.played, 2);
  EXPECT_EQ(+first->stage_code, 1081);
  EXPECT_EQ(+second_period->stage_code, 1082);
}

// Runs the season's end twice, first with different period winners and then with one club winning
// both. The second case drops the final's slot from the stages, so the season can complete without
// waiting for a cup that is never built.
TEST_F(PacificComps, TwoPeriodWinnersMeetInATwoLeggedFinalAndADoubleWinnerIsChampionWithoutOne) {
  for (const bool double_winner : {false, true}) {
    SCOPED_TRACE(double_winner);
    make_japan();
    j1->build_period(JAP_FIRST_PERIOD);
    j1->build_period(JAP_SECOND_PERIOD);
    LEAGUE* p0 = j1->period(JAP_FIRST_PERIOD);
    LEAGUE* p1 = j1->period(JAP_SECOND_PERIOD);
    ASSERT_NE(p1, nullptr);
    play_out(j1);
    play_out(p0);
    play_out(p1);
    // Swapping the clubs of the top two rows, and not their points, gives the second period
    // another winner while its table stays in order.
    if (!double_winner) {
      const int32_t first = p1->rows[0].club;
      p1->rows[0].club = p1->rows[1].club;
      p1->rows[1].club = first;
    }
    // The first period's second has fewer points than the second period's.
    p0->rows[1].overall.points = 50;
    // Outcomes are set only after the swap and the points change, since they are derived from the
    // rows as they then stand.
    p0->set_table_outcomes();
    p1->set_table_outcomes();
    for (int day = 0; day < 3; ++day) j1->daily_update(current_date.add_days(day), 0);
    if (double_winner) {
      // The season ends with its two periods, every stage it built complete.
      EXPECT_TRUE(j1->is_complete(1, 0));
      EXPECT_EQ(j1->last_stage, JAP_SECOND_PERIOD);
      // Capacity falls from three stages to two, the two periods. If the empty third slot stayed,
      // the season would still have a final to account for.
      EXPECT_EQ(j1->stage_capacity, 2);
      EXPECT_EQ(j1->find_row(club_at(p0->rows[0].club))->outcome, ROW_CHAMPIONS);
      EXPECT_EQ(+j1->results_recorded, 1);
      EXPECT_EQ(find_comp_history_club(j1->record(), 0), club_at(p0->rows[0].club));
      // With one club winning both periods, second place goes to the better of the two runners-up:
      // the second period's has 97 points against the 50 set above.
      EXPECT_EQ(find_comp_history_club(j1->record(), 1), club_at(p1->rows[1].club));
      {
        // A game saved between the season's end and its change comes back ended, with no
        // final to wait for, and starts the next season with the final's slot.
        j1->save_to_disk(1);
        // Constructing the league from its year and competition record reads the saved state back.
        // It is a separate object in its own scope, so its later season change leaves j1's own
        // stage fields alone.
        JAP_J1 loaded(j1->year, comp_at(idx::JAPANESE_J_LEAGUE_1));
        EXPECT_TRUE(loaded.is_complete(1, 0));
        EXPECT_EQ(loaded.last_stage, JAP_SECOND_PERIOD);
        EXPECT_EQ(loaded.stage_capacity, 2);
        EXPECT_EQ(loaded.find_row(club_at(p0->rows[0].club))->outcome, ROW_CHAMPIONS);
        // Three more days on the ended season must not make it build a final after all.
        for (int day = 3; day < 6; ++day) loaded.daily_update(current_date.add_days(day), 0);
        EXPECT_EQ(loaded.last_stage, JAP_SECOND_PERIOD);
        // The shortened stage list belongs to one season only: the change restores three slots and
        // sets last_stage to -1, meaning no stage has begun.
        loaded.next_edition();
        EXPECT_EQ(loaded.stage_capacity, 3);
        EXPECT_EQ(loaded.last_stage, -1);
      }
      // The next season has its final's slot again.
      j1->next_edition();
      EXPECT_EQ(j1->stage_capacity, 3);
      EXPECT_EQ(j1->last_stage, -1);
      continue;
    }
    EXPECT_EQ(j1->last_stage, JAP_FINAL_STAGE);
    CUP* final = stage_cup(j1, JAP_FINAL_STAGE);
    ASSERT_NE(final, nullptr);
    // Entrant order follows the periods: the first period's winner is team 0 and the second
    // period's is team 1.
    EXPECT_EQ(final->team_club(0), club_at(p0->rows[0].club));
    EXPECT_EQ(final->team_club(1), club_at(p1->rows[0].club));
    ASSERT_EQ(+final->round_count, 1);
    EXPECT_EQ(+final->rounds[0].legs, 2);
    EXPECT_EQ(+final->rounds[0].match_rules, 0);
    EXPECT_EQ(+final->rounds[0].second_match_rules, 131);
    EXPECT_EQ(+final->rounds[0].round_code, 150);
  }
}

// A missing stage must not block the season. With the second period's slot empty, the daily
// updates still move on to the final, which cannot be built either, and the league then reports
// itself complete.
TEST_F(PacificComps, APeriodThatCouldNotBeBuiltCountsAsCompleteAndTheSeasonEnds) {
  make_japan();
  j1->build_period(JAP_FIRST_PERIOD);
  play_out(j1->period(JAP_FIRST_PERIOD));
  // The second period never came: its slot stays empty.
  play_out(j1);
  BoxRecorder boxes;
  // The recorder starts just before these updates, so the boxes counted below come from them and
  // not from the setup.
  for (int day = 0; day < 3; ++day) j1->daily_update(current_date.add_days(day), 0);
  EXPECT_EQ(j1->last_stage, JAP_FINAL_STAGE);
  EXPECT_EQ(stage_cup(j1, JAP_FINAL_STAGE), nullptr);
  EXPECT_TRUE(j1->is_complete(1, 0));
  // The missing winner of the final is reported.
  EXPECT_GT(boxes.count(), 0u);
}

TEST_F(PacificComps, TheEmperorsCupTakesTheFourPoolsThenBothLeaguesLowestPlacedFirst) {
  seed_random(11);
  make_japan();
  JAP_EMP_CUP* cup = make<JAP_EMP_CUP>(idx::JAPANESE_EMPEROR_S_CUP);
  ASSERT_EQ(+cup->team_count, JAP_EMP_CUP_CLUBS);
  const int32_t divisions[] = {idx::JAPANESE_ADMINISTRATIVE_DIVISION, idx::JAPANESE_UNIVERSITY_LEAGUE,
                               idx::JAPANESE_FOOTBALL_LEAGUE};
  // Block borders in entrant order, block b running from firsts[b] up to but not including
  // firsts[b + 1]: 47 administrative clubs, 2 university, 3 Football League, 1 regional, 11 of J2
  // and 16 of J1, together 80.
  const int firsts[] = {0, 47, 49, 52, 53, 64, 80};
  for (int block = 0; block < 6; ++block)
    for (int e = firsts[block]; e < firsts[block + 1]; ++e) {
      const CLUB& club = db_clubs[cup->cup_teams[e].club];
      if (block < 3) EXPECT_EQ(+club.division, divisions[block]) << e;
      if (block == 3) EXPECT_EQ(comp_at(club.division)->name, std::string("Japanese Regional League"));
      if (block == 4) EXPECT_EQ(+club.division, idx::JAPANESE_J_LEAGUE_2) << e;
      if (block == 5) {
        EXPECT_EQ(+club.division, idx::JAPANESE_J_LEAGUE_1) << e;
        // A J1 club's seed is its last league position, and seeds never rise along the block, so
        // entry 64 holds the 16th-placed club.
        EXPECT_EQ(+cup->cup_teams[e].seed, +club.last_position);
        if (e > 64) EXPECT_GE(+cup->cup_teams[e - 1].seed, +cup->cup_teams[e].seed);
      }
    }
  EXPECT_EQ(+cup->cup_teams[64].seed, 16);
  ASSERT_EQ(+cup->round_count, 7);
  // The first 64 entrants play down to 16 in two rounds, and the 16 J1 clubs, from entrant 64 on,
  // join them in the third to make 32.
  EXPECT_EQ(+cup->rounds[2].new_entrants, 16);
  EXPECT_EQ(+cup->rounds[2].first_entrant, 64);
  // The final's 2 January snaps to the Saturday nearest it, after the semi-final.
  const int semi = cup->rounds[5].match_year_offset * 400 + cup->rounds[5].match_day;
  const int final_day = cup->rounds[6].match_year_offset * 400 + cup->rounds[6].match_day;
  EXPECT_GT(final_day, semi);
  EXPECT_EQ(+cup->rounds[6].venue_kind, 4);
  // With no club of another Japanese division the last administrative club takes entry 52.
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    if (db_clubs[c].division >= 0 && comp_at(db_clubs[c].division)->name == std::string("Japanese Regional League"))
      db_clubs[c].division = idx::JAPANESE_ADMINISTRATIVE_DIVISION;
  const std::vector<std::vector<CLUB*>> pools = JAP_EMP_CUP::lower_pools();
  ASSERT_EQ(pools[3].size(), 1u);
  EXPECT_EQ(+pools[3][0]->division, idx::JAPANESE_ADMINISTRATIVE_DIVISION);
  // The administrative pool fills 47 entries, so 48 clubs are just enough to leave one for entry
  // 52.
  EXPECT_EQ(pools[0].size(), 48u);
  // Too few administrative clubs: no entrants, reported.
  thin(idx::JAPANESE_ADMINISTRATIVE_DIVISION, 47, -1);
  BoxRecorder boxes;
  NAT_ENTRANTS out;
  // Still with no regional club, 47 administrative clubs fill their own entries but leave none for
  // entry 52, so the selection fails as a whole instead of returning a short list.
  EXPECT_FALSE(JAP_EMP_CUP::select_entrants(out));
  EXPECT_GT(boxes.count(), 0u);
}

TEST_F(PacificComps, TheLeagueCupPutsTheSecondDivisionFirstAndTheHighestDrawnStatusesIntoRoundTwo) {
  seed_random(5);
  make_japan();
  JAP_J_CUP* cup = make<JAP_J_CUP>(idx::JAPANESE_YAMAZAKI_NABISCO_CUP);
  EXPECT_EQ(comp_at(idx::JAPANESE_YAMAZAKI_NABISCO_CUP)->name, std::string("Japanese Cup"));
  ASSERT_EQ(+cup->team_count, JAP_J_CUP_CLUBS);
  // The 11 J2 clubs are entrants 0 to 10 and the 16 J1 clubs 11 to 26.
  for (int e = 0; e < 11; ++e) EXPECT_EQ(+db_clubs[cup->cup_teams[e].club].division, idx::JAPANESE_J_LEAGUE_2);
  for (int e = 11; e < 27; ++e) {
    const CLUB& club = db_clubs[cup->cup_teams[e].club];
    EXPECT_EQ(+club.division, idx::JAPANESE_J_LEAGUE_1);
    EXPECT_LT(+cup->cup_teams[e].seed, 20);
    if (e > 11) {
      const int before = cup->cup_teams[e - 1].seed, now = cup->cup_teams[e].seed;
      // Seeds fall or stay level along the J1 block, and between equal seeds the club of lower
      // reputation comes first. The order decides who skips a round, because later entrants join
      // later.
      EXPECT_GE(before, now);
      if (before == now) EXPECT_LE(+db_clubs[cup->cup_teams[e - 1].club].reputation, +club.reputation);
    }
  }
  ASSERT_EQ(+cup->round_count, 5);
  EXPECT_EQ(+cup->rounds[1].new_entrants, 5);
  // Entrants 0 to 21 play the first round; its 11 winners and the five clubs from entry 22 on make
  // 16 for the second.
  EXPECT_EQ(+cup->rounds[1].first_entrant, 22);
  EXPECT_EQ(+cup->rounds[4].legs, 1);
  EXPECT_EQ(+cup->rounds[4].match_rules, 3);
}

TEST_F(PacificComps, TheFinalSeriesPlacesItsSixByTablePlaceWithTheHigherPlaceAtHome) {
  AUS_NSL* nsl = make<AUS_NSL>(idx::AUSTRALIAN_NATIONAL_SOCCER_LEAGUE);
  play_out(nsl);
  // Indexed by table place from 1, so place[3] is the third-placed club; element 0 stays unused at
  // -1.
  std::vector<int32_t> place(17, -1);
  for (int i = 0; i < nsl->team_count; ++i) place[static_cast<std::size_t>(i + 1)] = nsl->rows[i].club;
  // One call builds two stages, the elimination cup and the major semi-final, since both take
  // their clubs straight from the table.
  nsl->advance_stage();
  EXPECT_EQ(nsl->last_stage, AUS_MAJOR_SEMI_STAGE);
  CUP* elimination = stage_cup(nsl, AUS_ELIMINATION_STAGE);
  CUP* major = stage_cup(nsl, AUS_MAJOR_SEMI_STAGE);
  ASSERT_NE(elimination, nullptr);
  ASSERT_NE(major, nullptr);
  // Places 3, 6, 4 and 5 in that order; the 6th plays with status 1, so the 3rd is at home.
  const std::vector<std::pair<int32_t, int>> elimination_teams = {{place[3], 4}, {place[6], 1}, {place[4], 3}, {place[5], 2}};
  EXPECT_EQ(teams_of(elimination), elimination_teams);
  // Seeds run against the table, 7 minus the place: the leader gets 6, the second 5 and the sixth
  // 1. The higher seed plays at home, so the better-placed club does.
  const std::vector<std::pair<int32_t, int>> major_teams = {{place[1], 6}, {place[2], 5}};
  EXPECT_EQ(teams_of(major), major_teams);
  EXPECT_EQ(+elimination->rounds[0].round_code, 320);
  EXPECT_EQ(+elimination->rounds[1].round_code, 330);
  EXPECT_EQ(+elimination->rounds[0].draw_flags, CUP_DRAW_HIGHER_SEED_AT_HOME);
  EXPECT_EQ(+major->rounds[0].round_code, 340);
  // The minor semi-final's winner (the 4th), the major semi-final's loser (the 2nd) and winner (the 1st).
  elimination->cup_teams[2].status = CUP_TEAM_WINNER;
  major->cup_teams[0].status = CUP_TEAM_WINNER;
  major->cup_teams[1].status = CUP_TEAM_RUNNER_UP;
  // The final stage is filled from the team statuses of the two earlier cups, so these must be set
  // before this call.
  nsl->advance_stage();
  CUP* finals = stage_cup(nsl, AUS_FINALS_STAGE);
  ASSERT_NE(finals, nullptr);
  // Order makes the draw: the second and fourth meet in the first round, and the leader, at index
  // 2, waits for the winner in the second. The seeds from table places are carried over unchanged.
  const std::vector<std::pair<int32_t, int>> final_teams = {{place[2], 5}, {place[4], 3}, {place[1], 6}};
  EXPECT_EQ(teams_of(finals), final_teams);
  ASSERT_EQ(+finals->round_count, 2);
  EXPECT_EQ(+finals->rounds[0].round_code, 350);
  EXPECT_EQ(+finals->rounds[1].round_code, 360);
  EXPECT_EQ(+finals->rounds[1].first_entrant, 2);
  EXPECT_EQ(+finals->rounds[1].winner_prize, 100000);
  EXPECT_EQ(+finals->rounds[1].loser_prize, 40000);
  EXPECT_EQ(+finals->rounds[0].winner_prize, 0);
  // The grand final's winner takes the season, the regular season's leader is third.
  finals->cup_teams[1].status = CUP_TEAM_WINNER;
  finals->cup_teams[2].status = CUP_TEAM_RUNNER_UP;
  nsl->record_winners();
  EXPECT_EQ(find_comp_history_club(nsl->record(), 0), club_at(place[4]));
  EXPECT_EQ(find_comp_history_club(nsl->record(), 1), club_at(place[1]));
  // The leader appears twice in the history here, as the beaten grand finalist and again as the
  // leader of the regular season.
  EXPECT_EQ(find_comp_history_club(nsl->record(), 2), club_at(place[1]));
  // League fixtures name four substitutes, the final series' five.
  FIXTURE league_match{};
  league_match.stage = -1;
  nsl->write_match_rules(&league_match);
  // The rules depend on the fixture's stage, -1 being the league itself. The low byte's last digit
  // holds the number of substitutes: 4 here and 5 in the final series.
  EXPECT_EQ(league_match.rules & 0xFF, 0x34);
  FIXTURE final_match{};
  final_match.stage = AUS_FINALS_STAGE;
  nsl->write_match_rules(&final_match);
  EXPECT_EQ(final_match.rules & 0xFF, 0x35);
}

TEST_F(PacificComps, ATableTooShortForTheFinalSeriesIsReportedAndTheEditionEndsOnTheTable) {
  AUS_NSL* nsl = make<AUS_NSL>(idx::AUSTRALIAN_NATIONAL_SOCCER_LEAGUE);
  play_out(nsl);
  const int32_t leader = nsl->rows[0].club;
  // Five rows are one short of the six places the series needs. Only the count is lowered; the
  // rows themselves stay.
  nsl->team_count = 5;
  BoxRecorder boxes;
  nsl->advance_stage();
  EXPECT_GT(boxes.count(), 0u);
  // The league runs on to its last stage with every slot empty, so nothing is left to wait for,
  // and record_winners falls back on the table's leader.
  EXPECT_EQ(nsl->last_stage, AUS_FINALS_STAGE);
  for (int s = 0; s <= AUS_FINALS_STAGE; ++s) EXPECT_EQ(nsl->get_stage(s), nullptr);
  nsl->record_winners();
  EXPECT_EQ(find_comp_history_club(nsl->record(), 0), club_at(leader));
  // Puts the count back in step with the rows the league still holds.
  nsl->team_count = AUS_NSL_CLUBS;
}

}  // namespace

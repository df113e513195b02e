// The Welsh league and cups on the full world: the league's holiday block, the Welsh Cup's
// entrants, the group cups' groups by reputation bands, the best runners-up by a throw-away
// table, the two-legged semi-finals, the premier cup's entrants with and without a Welsh
// Cup winner, and their saved entrant lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/cup_stage.h"
#include "comp/cups/wel_cup.h"
#include "comp/cups/wel_lge_cup.h"
#include "comp/cups/wel_prm_cup.h"
#include "comp/leagues/wel_first.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

using namespace eng_cal;

// Helpers over the shared club and history tables. They read or edit global data directly, so a
// test must put its data in place before it calls make or choose_entrants.
class WelshComps : public FullWorldComps {
 protected:
  // The groups of a group cup: its own table, then its group stages.
  static std::vector<LEAGUE*> groups_of(WEL_GROUP_CUP* cup) {
    // The cup object is itself the first group, which the stage numbering calls -1. Stages 0 up to
    // the one before the knock-out follow, so a knock-out at stage 5 gives six groups.
    std::vector<LEAGUE*> out{cup};
    for (int s = 0; s < cup->knockout_stage(); ++s) out.push_back(as_league_comp(cup->get_stage(s)));
    return out;
  }
  static void set_welsh_cup_winner(int32_t club) {
    // Writes the club into the first place of every Welsh Cup row in the history, so it does not
    // matter which season's row the cup reads. A club of -1 stands for no winner.
    for (int32_t i = 0; i < db_comp_history_count; ++i)
      if (db_comp_history[i].comp == idx::WELSH_CUP) db_comp_history[i].clubs[0] = club;
  }
  static int32_t placed(int position) {
    // National teams sit at the end of the club table, and the bound leaves them out. The first
    // match in club order is returned, or -1 when no club held that place.
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
      if (db_clubs[c].previous_division == idx::WELSH_PREMIER_DIVISION && db_clubs[c].last_position == position) return c;
    return -1;
  }
};

TEST_F(WelshComps, TheLeagueFillsItsTableAndPlacesItsHolidayBlock) {
  // The recorder has to exist before the league is made, or boxes raised during construction would
  // not be counted.
  BoxRecorder boxes;
  WEL_FIRST* league = make<WEL_FIRST>(idx::WELSH_PREMIER_DIVISION);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  ASSERT_TRUE(league->complete);
  EXPECT_EQ(+league->team_count, 18);
  // 18 clubs meeting twice need 2 x 17 = 34 rounds.
  EXPECT_EQ(league->calendar_count, 34);
  EXPECT_EQ(+league->ruling_body, 40);
  EXPECT_EQ(league->prize_pot, 10000 * 171);
  EXPECT_EQ(+league->top_places + league->bottom_places, 0);
  // 16 December on a Saturday (2000) and on a Friday (2005, the nearest Saturday the 17th).
  struct Case {
    int16_t year;
    int days[2];
  };
  // The first date is 26 December in both years. The second falls two weeks after the Saturday
  // nearest the 16th: 16 + 14 = 30 in 2000, 17 + 14 = 31 in 2005.
  for (const Case& c : {Case{2000, {26, 30}}, Case{2005, {26, 31}}}) {
    // The year is set before the calendar is asked for, because the dates depend on it.
    league->year = c.year;
    const auto table = league->get_calendar(-1);
    for (int i = 0; i < 2; ++i) {
      // Rounds count from 0, so 16 and 17 are the last round of the first half of the season and
      // the first of the second half.
      const ROUND_RECORD& r = table->league_rounds[static_cast<std::size_t>(16 + i)];
      DATE d;
      d.set(r.day, static_cast<int16_t>(c.year + r.year_offset));
      EXPECT_EQ(d.get_day_of_month(), c.days[i]) << c.year << " " << i;
      EXPECT_EQ(+r.time_slot, AFT);
    }
  }
  ENG_HOLIDAY_ROUND out[2];
  EXPECT_FALSE(wel_holiday_rounds(12, out));
  EXPECT_FALSE(wel_holiday_rounds(20, out));
}

TEST_F(WelshComps, TheWelshCupTakesFourteenLowerClubsAndTheLeague) {
  WEL_CUP* cup = make<WEL_CUP>(idx::WELSH_CUP);
  ASSERT_TRUE(cup->complete);
  ASSERT_EQ(+cup->team_count, 32);
  // The order of the slots matters: 14 lower clubs come first, then the 18 of the league, 32
  // together.
  for (int i = 0; i < 32; ++i)
    EXPECT_EQ(+db_clubs[cup->cup_teams[i].club].division, i < 14 ? idx::WELSH_LOWER_DIVISION : idx::WELSH_PREMIER_DIVISION);
  EXPECT_EQ(+cup->ruling_body, 40);
}

TEST_F(WelshComps, TheLeagueCupsGroupsTakeOneClubOfEachBand) {
  BoxRecorder boxes;
  WEL_LGE_CUP* cup = make<WEL_LGE_CUP>(idx::WELSH_LEAGUE_CUP);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  ASSERT_TRUE(cup->complete);
  EXPECT_EQ(cup->last_stage, 4);
  EXPECT_EQ(cup->stage_capacity, 6);
  std::vector<int32_t> by_reputation = clubs_of(idx::WELSH_PREMIER_DIVISION);
  // A stable sort keeps clubs of equal reputation in club order, so the bands do not depend on how
  // ties happen to fall.
  std::stable_sort(by_reputation.begin(), by_reputation.end(),
                   [](int32_t a, int32_t b) { return db_clubs[a].reputation > db_clubs[b].reputation; });
  auto band = [&](int32_t club) {
    // Ranks 0 to 5 give band 0, 6 to 11 band 1 and 12 to 17 band 2. A club from outside the
    // division is not found and gives 18 / 6 = 3, which fails the comparison below.
    return static_cast<int>(std::find(by_reputation.begin(), by_reputation.end(), club) - by_reputation.begin()) / 6;
  };
  std::set<int32_t> all;
  int code = 1000;
  for (LEAGUE* g : groups_of(cup)) {
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(+g->team_count, 3);
    EXPECT_EQ(+g->stage_code, code++);
    // With three clubs one rests in each round, so two meetings of each pair take six rounds and a
    // club plays four games.
    EXPECT_EQ(g->calendar_count, 6);
    std::set<int> bands;
    for (int i = 0; i < 3; ++i) {
      bands.insert(band(g->rows[i].club));
      all.insert(+g->rows[i].club);
    }
    EXPECT_EQ(bands, (std::set<int>{0, 1, 2}));
  }
  // Three clubs a group and 18 different clubs mean six groups with no club drawn twice.
  EXPECT_EQ(all.size(), 18u);
  // Stage s takes rank s + 1 within each band of six: stage -1 gets 0, 6, 12 and stage 4 gets 5,
  // 11, 17.
  EXPECT_EQ(cup->group_places(-1), (std::vector<int>{0, 6, 12}));
  EXPECT_EQ(cup->group_places(4), (std::vector<int>{5, 11, 17}));
}

TEST_F(WelshComps, TheBestRunnersUpGoThroughByTheirGroupGamesAndTheSemiFinalsHaveTwoLegs) {
  WEL_LGE_CUP* cup = make<WEL_LGE_CUP>(idx::WELSH_LEAGUE_CUP);
  ASSERT_TRUE(cup->complete);
  const std::vector<LEAGUE*> groups = groups_of(cup);
  std::vector<int32_t> winners, seven, six;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    LEAGUE* l = groups[g];
    for (int i = 0; i < 3; ++i) {
      l->rows[i].position = static_cast<int8_t>(i);
      l->rows[i].overall.played = 4;
      // Runners-up have 3 points except in the groups at index 2 (7 points) and 4 (6 points), so
      // exactly two stand out to fill the places the six winners leave among eight.
      l->rows[i].overall.points = static_cast<int16_t>(i == 0 ? 12 : i == 1 ? (g == 2 ? 7 : g == 4 ? 6 : 3) : 0);
    }
    winners.push_back(+l->rows[0].club);
    if (g == 2) seven.push_back(+l->rows[1].club);
    if (g == 4) six.push_back(+l->rows[1].club);
  }
  std::vector<CLUB*> through = cup->knockout_clubs();
  ASSERT_EQ(through.size(), 8u);
  // Winners come first and in group order; the two runners-up follow by points.
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(+through[i]->id, winners[i]);
  EXPECT_EQ(+through[6]->id, seven[0]) << "7 points before 6";
  EXPECT_EQ(+through[7]->id, six[0]);
  BoxRecorder boxes;
  cup->advance_stage();
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  // The knock-out takes the stage after the last group, 4 + 1 = 5. The cast gives null if that
  // stage is of another type.
  auto* knockout = dynamic_cast<CUP_STAGE*>(cup->get_stage(5));
  ASSERT_NE(knockout, nullptr);
  EXPECT_EQ(+knockout->team_count, 8);
  // Eight clubs need three rounds, so index 0 is the quarter-finals and index 1 the semi-finals.
  ASSERT_EQ(+knockout->round_count, 3);
  EXPECT_EQ(+knockout->rounds[1].legs, 2);
  EXPECT_EQ(+knockout->rounds[1].match_rules, 0);
  EXPECT_EQ(+knockout->rounds[1].second_match_rules, 3);
  EXPECT_EQ(+knockout->rounds[0].legs, 1);
  cup->advance_stage();  // no stage left
  // The recorder still stood at zero after the first advance, so this one box comes from the
  // second.
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(WelshComps, ThePremierCupTakesTheFixedFourTheCupWinnerAndTheLeaguesBest) {
  const std::set<int32_t> fixed{idx::CARDIFF_CITY, idx::SWANSEA_CITY, idx::WREXHAM, idx::MERTHYR_TYDFIL};
  auto check = [&](const WEL_PRM_CUP& cup, const std::set<int32_t>& rest) {
    // A failed ASSERT leaves just this lambda, not the test, but it does keep the loop below from
    // reading past the list.
    ASSERT_EQ(cup.entrant_list.size(), 12u);
    std::set<int32_t> first_four, others;
    // The first three entries must come from the fixed clubs. The fixed club not among them is
    // expected with the other nine, whose order is not checked.
    for (std::size_t i = 0; i < 12; ++i) (i < 3 ? first_four : others).insert(+cup.entrant_list[i]->id);
    for (int32_t c : first_four) EXPECT_TRUE(fixed.count(c)) << c;
    std::set<int32_t> expected = rest;
    for (int32_t c : fixed)
      if (!first_four.count(c)) expected.insert(c);
    EXPECT_EQ(others, expected);
  };
  // No winner: the clubs placed 1 to 7, then the first in club order placed below.
  set_welsh_cup_winner(-1);
  WEL_PRM_CUP* cup = make<WEL_PRM_CUP>(idx::WELSH_PREMIER_CUP);
  ASSERT_TRUE(cup->complete);
  EXPECT_EQ(cup->last_stage, 1);
  ASSERT_TRUE(cup->choose_entrants());
  std::set<int32_t> rest;
  for (int p = 1; p <= 7; ++p) rest.insert(placed(p));
  int32_t below = -1;
  // The search stops at the first club in table order whose place is below 7, which need not be
  // the one placed eighth.
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && below < 0; ++c)
    if (db_clubs[c].previous_division == idx::WELSH_PREMIER_DIVISION && db_clubs[c].last_position > 7) below = c;
  rest.insert(below);
  check(*cup, rest);
  // A winner placed fifth: it and the others placed 1 to 8.
  set_welsh_cup_winner(placed(5));
  // The entrants are chosen again because the history has changed since the last call.
  ASSERT_TRUE(cup->choose_entrants());
  rest.clear();
  // The winner is one of the eight, so the places 1 to 8 cover it and the seven others.
  for (int p = 1; p <= 8; ++p) rest.insert(placed(p));
  check(*cup, rest);
  // A winner among the fixed four is listed once.
  set_welsh_cup_winner(idx::CARDIFF_CITY);
  ASSERT_TRUE(cup->choose_entrants());
  std::set<CLUB*> distinct(cup->entrant_list.begin(), cup->entrant_list.end());
  EXPECT_EQ(distinct.size(), 12u);
}

TEST_F(WelshComps, GroupPlacesMapToTheCupsOutcomesAndTheStartingPositionsFollowTheKnockOut) {
  WEL_LGE_CUP* league_cup = make<WEL_LGE_CUP>(idx::WELSH_LEAGUE_CUP);
  WEL_PRM_CUP* premier_cup = make<WEL_PRM_CUP>(idx::WELSH_PREMIER_CUP);
  ASSERT_TRUE(league_cup->complete && premier_cup->complete);
  const CLUB* club = club_at(league_cup->rows[0].club);
  struct Case {
    WEL_GROUP_CUP* cup;
    int stage;
    uint8_t in[3], out[3];
  };
  const Case cases[] = {
      {league_cup, -1, {1, 2, 1}, {1, 1, 5}},    {league_cup, 2, {3, 3, 3}, {9, 9, 13}},
      {league_cup, 5, {3, 3, 3}, {3, 3, 3}},     {premier_cup, -1, {3, 2, 3}, {1, 1, 9}},
      {premier_cup, 0, {4, 4, 4}, {9, 9, 13}},   {premier_cup, 1, {1, 1, 2}, {1, 1, 5}},
  };
  // The cases of a cup write to the same club's entry one after another. Going from 9, 9, 13 to 3,
  // 3, 3 shows that new values replace old ones. At stage 5, the league cup's knock-out, values
  // pass unchanged, while in a group place 3 may become 1, 9 or 13 according to the cup and the
  // argument.
  for (const Case& c : cases) {
    c.cup->set_team_outcome(club, c.stage, c.in[0], c.in[1], c.in[2]);
    const COMP_STATS_TEAM* entry = c.cup->stats->find_team(club);
    ASSERT_NE(entry, nullptr);
    // The unary plus turns a one-byte value into an int, so a failure prints a number and not a
    // character.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(+entry->outcome[i], +c.out[i]) << c.cup->rules.source << " " << c.stage << " " << i;
  }
  // By reputation: 1, 2, 3, 3, then 5 four times, then the groups' blocks (9 and 15).
  std::vector<int32_t> clubs = clubs_of(idx::WELSH_PREMIER_DIVISION);
  std::stable_sort(clubs.begin(), clubs.end(),
                   [](int32_t a, int32_t b) { return db_clubs[a].reputation > db_clubs[b].reputation; });
  ASSERT_TRUE(league_cup->choose_entrants());
  league_cup->rank_teams();
  // Clubs that share a position get one more than the number ahead of them: 8 + 1 = 9 for a block
  // of six, then 14 + 1 = 15 for the last four.
  const int positions[18] = {1, 2, 3, 3, 5, 5, 5, 5, 9, 9, 9, 9, 9, 9, 15, 15, 15, 15};
  for (std::size_t i = 0; i < clubs.size(); ++i)
    EXPECT_EQ(+league_cup->stats->find_team(club_at(clubs[i]))->position, positions[i]) << i;
}

TEST_F(WelshComps, GroupCupsShortOfClubsAreReportedAndNotRun) {
  // Six groups of three need 18 clubs, so 17 is one too few.
  thin(idx::WELSH_PREMIER_DIVISION, 17, idx::WELSH_LOWER_DIVISION);
  BoxRecorder boxes;
  WEL_LGE_CUP* league_cup = make<WEL_LGE_CUP>(idx::WELSH_LEAGUE_CUP);
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_FALSE(league_cup->complete);
  EXPECT_EQ(league_cup->rows, nullptr);
  // The rows are null here, so these calls also show that a cup that was not completed can be
  // updated, saved and queried without touching them.
  league_cup->daily_update(current_date, 1);
  league_cup->save_to_disk(1);
  EXPECT_FALSE(league_cup->is_complete(1, 1));
  // The premier cup with no league club of last season and four this season.
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    if (db_clubs[c].previous_division == idx::WELSH_PREMIER_DIVISION) db_clubs[c].previous_division = -1;
  thin(idx::WELSH_PREMIER_DIVISION, 4, idx::WELSH_LOWER_DIVISION);
  WEL_PRM_CUP* premier_cup = make<WEL_PRM_CUP>(idx::WELSH_PREMIER_CUP);
  // The count runs on from the league cup's box, so the three calls on that cup raised none.
  EXPECT_EQ(boxes.count(), 2u);
  EXPECT_FALSE(premier_cup->complete);
}

TEST_F(WelshComps, TheEntrantListGoesThroughATempFileAndIsChecked) {
  WEL_LGE_CUP* cup = make<WEL_LGE_CUP>(idx::WELSH_LEAGUE_CUP);
  const std::string path = temp.file("list.bin");
  // Most slots are left null so that the round trip covers empty entries as well as a real club.
  std::vector<CLUB*> list(18, nullptr);
  list[3] = &db_clubs[7];
  cup->entrant_list = list;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  cup->save_own_fields(f);
  std::fclose(f);
  // Cleared so that the comparison after loading can succeed only on what was read from the file.
  cup->entrant_list.clear();
  f = std::fopen(path.c_str(), "rb");
  EXPECT_EQ(cup->load_own_fields(f), 1);
  std::fclose(f);
  EXPECT_EQ(cup->entrant_list, list);
  struct Case {
    std::vector<int32_t> words;
  };
  // One past the last valid club index, the smallest number that is out of range.
  const int32_t no_club = db_club_count;
  // The file is a count followed by one word per entrant. The cases are a count other than 18, a
  // count of 18 with two words behind it, an empty file, and a full list with one club out of
  // range.
  for (const Case& c : {Case{{12}}, Case{{18, 1, 2}}, Case{{}}, Case{[&] {
         std::vector<int32_t> w(19, -1);
         w[0] = 18;
         w[5] = no_club;
         return w;
       }()}}) {
    f = std::fopen(path.c_str(), "wb");
    if (!c.words.empty()) std::fwrite(c.words.data(), 4, c.words.size(), f);
    std::fclose(f);
    // Restored before each load so that a partly applied read would show up as a difference.
    cup->entrant_list = list;
    BoxRecorder boxes;
    f = std::fopen(path.c_str(), "rb");
    EXPECT_EQ(cup->load_own_fields(f), 0);
    std::fclose(f);
    EXPECT_EQ(boxes.count(), 1u);
    EXPECT_EQ(cup->entrant_list, list) << "a failed read changes nothing";
  }
}

}  // namespace

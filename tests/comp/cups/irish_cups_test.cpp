// The Irish and Northern Irish cups: their entrants and rounds, the bounded draws and the
// data shortages that leave a cup unrun, the super cup's continental clubs, the two
// one-match cups' double winners, the fixed prizes, and the gold cup's two-legged
// semi-finals dated on one day.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "comp/cups/ire_chal_cup.h"
#include "comp/cups/ire_lge_cup.h"
#include "comp/cups/ire_pres_cup.h"
#include "comp/cups/ire_super_cup.h"
#include "comp/cups/nir_charity.h"
#include "comp/cups/nir_cup.h"
#include "comp/cups/nir_gold_cup.h"
#include "comp/cups/nir_lge_cup.h"
#include "support/boxes.h"
#include "tests/comp/cup_world.h"
#include "tests/comp/irish_world.h"

namespace {

// Checks the cups of both Irish associations: who enters, in which order, with which seeds and
// prizes, and when a cup must refuse to run. Tests change divisions, groups, European marks or
// history winners in the shared arrays, then make the cup and compare its entrant ids. A shortage
// has to give one report and an incomplete cup. Helpers turn entrants into ids, look for
// duplicates and set last season's finalists; a separate fixture plays the gold cup day by day.
class IrishCups : public IrishWorld {
 protected:
  static std::vector<int32_t> team_ids(const CUP& cup) {
    std::vector<int32_t> out;
    for (int i = 0; i < cup.team_count; ++i) out.push_back(+cup.cup_teams[i].club);
    return out;
  }
  // A set drops repeats, so equal sizes mean that no club entered twice.
  static bool distinct(const std::vector<int32_t>& ids) {
    return std::set<int32_t>(ids.begin(), ids.end()).size() == ids.size();
  }
  // The latest history entry of the competition, made from a spare entry when there is none.
  static COMP_HISTORY* latest(int32_t comp) {
    COMP_HISTORY* best = nullptr;
    // A strict comparison keeps the first entry found when two share the latest season.
    for (int32_t i = 0; i < db_comp_history_count; ++i)
      if (db_comp_history[i].comp == comp && (!best || db_comp_history[i].season > best->season))
        best = &db_comp_history[i];
    if (best) return best;
    // Moves on one slot at each use, so two competitions without an entry get different ones until
    // the count wraps. The entry taken may belong to another competition, which then loses it.
    static int32_t spare = 0;
    // Must come before the remainder below, which is undefined for a count of zero.
    if (db_comp_history_count == 0) return nullptr;
    best = &db_comp_history[spare++ % db_comp_history_count];
    best->comp = comp;
    best->season = 1999;
    return best;
  }
  static void set_winners(int32_t comp, int32_t winner, int32_t runner_up) {
    COMP_HISTORY* h = latest(comp);
    // A fatal failure in a helper returns from the helper alone; the test that called it carries
    // on.
    ASSERT_NE(h, nullptr);
    h->clubs[0] = winner;
    h->clubs[1] = runner_up;
  }
};

TEST_F(IrishCups, TheChallengeCupDrawsFiveOfEachProvinceAndTakesTheDivisions) {
  BoxRecorder boxes;
  IRE_CHAL_CUP* cup = make<IRE_CHAL_CUP>(idx::IRISH_SENIOR_CHALLENGE_CUP);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  ASSERT_TRUE(cup->complete);
  const std::vector<int32_t> ids = team_ids(*cup);
  ASSERT_EQ(ids.size(), 42u);
  EXPECT_TRUE(distinct(ids));
  // In entrant order, five places each: i / 5 sends entrants 0 to 4 to Munster, 5 to 9 to Leinster
  // and 19 to Connacht.
  const int32_t leagues[4] = {idx::IRISH_MUNSTER_SENIOR_LEAGUE, idx::IRISH_LEINSTER_SENIOR_LEAGUE, idx::IRISH_ULSTER_SENIOR_LEAGUE,
                              idx::IRISH_CONNACHT_SENIOR_LEAGUE};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(+db_clubs[ids[static_cast<std::size_t>(i)]].division, leagues[i / 5]) << i;
  for (int i = 20; i < 42; ++i) {
    const int32_t d = db_clubs[ids[static_cast<std::size_t>(i)]].division;
    // Accepts the two divisions in any order; the block of 22 has no fixed split here.
    EXPECT_TRUE(d == idx::IRISH_PREMIER_DIVISION || d == idx::IRISH_FIRST_DIVISION) << i;
  }
  EXPECT_EQ(+cup->round_count, 6);
  // 20 provincial clubs leave 10 winners, and 10 + 22 = 32, which takes five more rounds to a
  // winner: six in all.
  EXPECT_EQ(+cup->rounds[1].new_entrants, 22);
  EXPECT_EQ(+cup->rounds[1].first_entrant, 20);
  EXPECT_EQ(+cup->rounds[0].replays_allowed, 1);
  EXPECT_EQ(+cup->rounds[0].second_match_rules, 3);
  EXPECT_EQ(+cup->rounds[5].venue_kind, 4);
  EXPECT_EQ(+cup->rounds[0].winner_prize, -1);  // a share of the pot
  EXPECT_EQ(cup->prize_pot, 100000);
  EXPECT_EQ(+cup->ruling_body, 16);
}

TEST_F(IrishCups, TheChallengeCupStopsAtTwentyTwoLeagueClubsAndFailsShortProvinces) {
  // A 13th premier club would write past the list: the walk stops at 22.
  db_clubs[clubs_of(idx::IRISH_ULSTER_SENIOR_LEAGUE).front()].division = idx::IRISH_PREMIER_DIVISION;
  IRE_CHAL_CUP* cup = make<IRE_CHAL_CUP>(idx::IRISH_SENIOR_CHALLENGE_CUP);
  ASSERT_TRUE(cup->complete);
  // One more club now qualifies by division, yet the size is unchanged, so the extra club was left
  // out.
  EXPECT_EQ(+cup->team_count, 42);
  EXPECT_TRUE(distinct(team_ids(*cup)));
  // Four clubs in a province: reported, the cup not run (no endless draw).
  thin(idx::IRISH_CONNACHT_SENIOR_LEAGUE);
  thin(idx::IRISH_CONNACHT_SENIOR_LEAGUE);
  // Placed after the divisions are thinned, so it counts what the new cup reports and nothing
  // earlier.
  BoxRecorder boxes;
  cup = make<IRE_CHAL_CUP>(idx::IRISH_SENIOR_CHALLENGE_CUP);
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_FALSE(cup->complete);
}

TEST_F(IrishCups, TheLeagueCupsGroupsTakeTheirClubsAndTwoProvincials) {
  IRE_LGE_CUP* cup = make<IRE_LGE_CUP>(idx::IRISH_LEAGUE_CUP);
  ASSERT_TRUE(cup->complete);
  const std::vector<int32_t> ids = team_ids(*cup);
  ASSERT_EQ(ids.size(), 24u);
  EXPECT_TRUE(distinct(ids));
  // In entrant order: group g holds entrants 4g to 4g + 3, so group C is entrants 8 to 11.
  const int32_t groups[6] = {idx::IRISH_GROUP_A, idx::IRISH_GROUP_B, idx::IRISH_GROUP_C, idx::IRISH_GROUP_D, idx::IRISH_GROUP_E, idx::IRISH_GROUP_F};
  for (int g = 0; g < 6; ++g) {
    int linked = 0, munster = 0, leinster = 0;
    for (int k = 0; k < 4; ++k) {
      const CLUB& c = db_clubs[ids[static_cast<std::size_t>(4 * g + k)]];
      linked += c.group == groups[g];
      munster += c.division == idx::IRISH_MUNSTER_SENIOR_LEAGUE;
      leinster += c.division == idx::IRISH_LEINSTER_SENIOR_LEAGUE;
    }
    // The condition covers both comparisons: groups A and C supply three clubs of their own, and a
    // provincial club takes the fourth place, from Munster in A and from Leinster in C.
    EXPECT_EQ(linked, g == 0 || g == 2 ? 3 : 4) << g;
    EXPECT_EQ(munster, g == 0 ? 1 : 0) << g;
    EXPECT_EQ(leinster, g == 2 ? 1 : 0) << g;
  }
  // The first round pairs within groups; the twelve winners give eight to round 2 and
  // four straight to the quarter-finals.
  EXPECT_EQ(cup->rounds[0].match_rules & CUP_RULE_FIXED, CUP_RULE_FIXED);
  EXPECT_EQ(+cup->rounds[1].tie_count, 4);
  // 24 clubs give 12 winners. Eight of them fill the four ties of round 2, whose 4 winners meet
  // the other 4 in the quarter-finals, so the eight sides there split four and four.
  int from_first = 0, from_second = 0;
  for (int t = 0; t < cup->rounds[2].tie_count; ++t)
    for (const bool a : {true, false}) {
      const CUP_TIE& tie = cup->tie_table[2][t];
      // -1 marks a side that no earlier tie feeds; it has no feeding round to count.
      if (tie_feeder_tie(tie, a) == -1) continue;
      from_first += tie_feeder_round(tie, a) == 0;
      from_second += tie_feeder_round(tie, a) == 1;
    }
  EXPECT_EQ(from_first, 4);
  EXPECT_EQ(from_second, 4);
  EXPECT_EQ(+cup->rounds[4].legs, 2);
}

TEST_F(IrishCups, TheLeagueCupIsNotRunWithoutAProvincialClubOrWithAShortGroup) {
  struct Case {
    const char* what;
    void (*thin_world)();
  };
  const Case cases[] = {
      {"no free Munster club",
       [] {
         // Puts all the Munster clubs into group F, which leaves none free to complete group A.
         for (int32_t c : clubs_of(idx::IRISH_MUNSTER_SENIOR_LEAGUE)) db_clubs[c].group = idx::IRISH_GROUP_F;
       }},
      {"group B short",
       [] {
         for (int32_t c = 0; c < clubs(); ++c)
           if (db_clubs[c].group == idx::IRISH_GROUP_B) {
             db_clubs[c].group = NO_LINK;
             // Takes out one club and stops, which is enough to leave the group a club short.
             break;
           }
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reloads the world by hand, so the damage of one case does not reach the next. The automatic
    // TearDown then pairs with the last SetUp, and a fatal failure in either call ends the test.
    ASSERT_NO_FATAL_FAILURE(TearDown());
    ASSERT_NO_FATAL_FAILURE(SetUp());
    c.thin_world();
    BoxRecorder boxes;
    IRE_LGE_CUP* cup = make<IRE_LGE_CUP>(idx::IRISH_LEAGUE_CUP);
    EXPECT_EQ(boxes.count(), 1u);
    EXPECT_FALSE(cup->complete);
    // A refused cup must not leave a round table behind for later code to walk.
    EXPECT_EQ(cup->rounds, nullptr);
  }
}

TEST_F(IrishCups, TheSuperCupTakesItsContinentalClubsThenPremierClubsOnce) {
  const std::vector<int32_t> premier = clubs_of(idx::IRISH_PREMIER_DIVISION);
  // Two continental clubs: the fourth premier club and a first-division club.
  const int32_t uefa = premier[3], toto = clubs_of(idx::IRISH_FIRST_DIVISION)[0];
  db_clubs[uefa].european_comp = idx::UEFA_CUP;
  db_clubs[toto].european_comp = idx::INTER_TOTO_CUP;
  IRE_SUPER_CUP* cup = make<IRE_SUPER_CUP>(idx::IRISH_SUPER_CUP);
  ASSERT_TRUE(cup->complete);
  // Continental clubs lead, then the premier division fills up in order until there are four: two
  // marked clubs leave room for premier clubs 0 and 1.
  EXPECT_EQ(team_ids(*cup), (std::vector<int32_t>{uefa, toto, premier[0], premier[1]}));
  EXPECT_EQ(+cup->rounds[2].round_code, ROUND_THIRD_PLACE);
  EXPECT_EQ(cup->round_match_date(0).get_year(), 2000);  // July of the edition year
  // With fewer than four clubs the cup is not run, at a new edition too.
  for (int k = 0; k < 11; ++k) thin(idx::IRISH_PREMIER_DIVISION, idx::IRISH_FIRST_DIVISION);
  // With its mark gone this club no longer has a continental place. The first-division club keeps
  // its Intertoto mark, and the entrants still fall short of four.
  db_clubs[uefa].european_comp = -1;
  BoxRecorder boxes;
  // The shortage arises on a cup that ran before, so the new edition has to clear its completeness
  // and not carry it over.
  cup->next_edition();
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_FALSE(cup->complete);
}

TEST_F(IrishCups, TheOneMatchCupsPlayTheRunnersUpOfADoubleWinner) {
  struct Case {
    bool shield;
    bool doubled;
  };
  const std::vector<int32_t> ire = clubs_of(idx::IRISH_PREMIER_DIVISION), nir = clubs_of(idx::NORTHERN_IRELAND_PREMIER_DIVISION);
  for (const Case& c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
    SCOPED_TRACE(std::string(c.shield ? "shield" : "president's cup") + (c.doubled ? ", double" : ""));
    const std::vector<int32_t>& p = c.shield ? nir : ire;
    const int32_t league = c.shield ? idx::NORTHERN_IRELAND_PREMIER_DIVISION : idx::IRISH_PREMIER_DIVISION;
    const int32_t cup_comp = c.shield ? idx::NORTHERN_IRISH_CUP : idx::IRISH_SENIOR_CHALLENGE_CUP;
    set_winners(league, p[0], p[1]);
    // In a double club 0 wins both competitions. The four positions used are different clubs, so
    // the expected pair shows which runner-up was taken.
    set_winners(cup_comp, c.doubled ? p[0] : p[2], p[3]);
    CUP* cup = c.shield ? static_cast<CUP*>(make<NIR_CHARITY>(idx::NORTHERN_IRISH_CHARITY_SHIELD))
                        : static_cast<CUP*>(make<IRE_PRES_CUP>(idx::IRISH_PRESIDENTS_CUP));
    std::vector<int32_t> want;
    // The two cups differ twice. The shield lists the cup side first and replaces a double winner
    // by the cup's runner-up, p[3]; the president's cup lists the champion first and takes the
    // league's runner-up, p[1].
    if (c.shield)
      want = {c.doubled ? p[3] : p[2], p[0]};  // the cup side at home
    else
      want = {p[0], c.doubled ? p[1] : p[2]};
    EXPECT_EQ(team_ids(*cup), want);
    EXPECT_EQ(+cup->round_count, 1);
  }
}

TEST_F(IrishCups, TheNorthernIrishCupSeedsTwelveLowerClubsAtHome) {
  NIR_CUP* cup = make<NIR_CUP>(idx::NORTHERN_IRISH_CUP);
  ASSERT_TRUE(cup->complete);
  ASSERT_EQ(+cup->team_count, 32);
  for (int i = 0; i < 32; ++i) {
    const CLUB* club = club_at(cup->cup_teams[i].club);
    // The larger number is the higher seed here, so the twelve lower-division clubs with seed 2
    // are the ones the draw flag sends home.
    EXPECT_EQ(+cup->cup_teams[i].seed, i < 12 ? 2 : 1) << i;
    EXPECT_EQ(club->division == idx::NORTHERN_IRELAND_LOWER_DIVISION, i < 12) << i;
  }
  for (int r = 0; r < 3; ++r) EXPECT_EQ(cup->rounds[r].draw_flags & CUP_DRAW_HIGHER_SEED_AT_HOME, CUP_DRAW_HIGHER_SEED_AT_HOME);
  EXPECT_EQ(cup->rounds[3].draw_flags & CUP_DRAW_HIGHER_SEED_AT_HOME, 0);
  EXPECT_EQ(+cup->rounds[3].moves[0].weekday, ENG_FRI);
  EXPECT_EQ(+cup->rounds[3].moves[1].venue_kind, 128);
  EXPECT_EQ(+cup->rounds[3].moves[2].weekday, -1);
  // Drawn, a lower-division club (seed 2) is at home against a league club (seed 1).
  ASSERT_EQ(cup->draw_round(0), 1);
  int lower_at_home = 0;
  for (int t = 0; t < cup->rounds[0].tie_count; ++t) {
    const CUP_TIE& tie = cup->tie_table[0][t];
    const int home = tie_team(tie, true), away = tie_team(tie, false);
    ASSERT_GE(home, 0);
    ASSERT_GE(away, 0);
    // Equal seeds may meet either way round; 2 at home to 1 passes and 1 at home to 2 fails.
    EXPECT_GE(+cup->cup_teams[home].seed, +cup->cup_teams[away].seed) << t;
    lower_at_home += cup->cup_teams[home].seed == 2 && cup->cup_teams[away].seed == 1;
  }
  // Without at least one mixed tie the comparison above would hold for any draw and prove nothing.
  EXPECT_GT(lower_at_home, 0);
  // A lower pool below twelve leaves places empty: reported, the cup not run.
  thin(idx::NORTHERN_IRELAND_LOWER_DIVISION);
  thin(idx::NORTHERN_IRELAND_LOWER_DIVISION);
  thin(idx::NORTHERN_IRELAND_LOWER_DIVISION);
  // Starts after the pool is thinned, so the single report is the new cup's.
  BoxRecorder boxes;
  cup = make<NIR_CUP>(idx::NORTHERN_IRISH_CUP);
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_FALSE(cup->complete);
}

TEST_F(IrishCups, TheNorthernIrishCupsPayTheirFixedPrizes) {
  NIR_CUP* cup = make<NIR_CUP>(idx::NORTHERN_IRISH_CUP);
  NIR_GOLD_CUP* gold = make<NIR_GOLD_CUP>(idx::NORTHERN_IRISH_GOLD_CUP);
  NIR_LGE_CUP* league = make<NIR_LGE_CUP>(idx::NORTHERN_IRISH_LEAGUE_CUP);
  struct Case {
    CUP* cup;
    int round;
    int32_t winner, loser;
  };
  // Each row is cup, round index, winner's prize and loser's prize. Index 4 is the row where
  // winners are paid: 10000 to 5500 in the Northern Irish cup and 4000 to 2500 in the other two.
  const Case cases[] = {{cup, 3, 0, 3000}, {cup, 4, 10000, 5500}, {gold, 0, 0, 0},       {gold, 1, 0, 500},
                        {gold, 4, 4000, 2500}, {league, 0, 0, 0}, {league, 1, 0, 400}, {league, 4, 4000, 2500}};
  for (const Case& c : cases) {
    ASSERT_TRUE(c.cup->rounds) << c.round;
    EXPECT_EQ(+c.cup->rounds[c.round].winner_prize, c.winner) << c.round;
    EXPECT_EQ(+c.cup->rounds[c.round].loser_prize, c.loser) << c.round;
  }
  // The money comes from the fixed sums per round, so there is no pot to share out.
  EXPECT_EQ(cup->prize_pot, 0);
  // The league cup's preliminary round takes eight of the first division's ten.
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(+club_at(league->cup_teams[i].club)->division,
              i < 10 ? idx::NORTHERN_IRELAND_FIRST_DIVISION : idx::NORTHERN_IRELAND_PREMIER_DIVISION)
        << i;
  // Eight clubs leave 4 winners, and the other 12 entrants bring the next round to 16.
  EXPECT_EQ(+league->rounds[0].new_entrants, 8);
  EXPECT_EQ(+gold->team_count, 20);
  EXPECT_TRUE(distinct(team_ids(*gold)));
  // Seeds may repeat but must not rise further down the list.
  for (int i = 1; i < 20; ++i) EXPECT_GE(+gold->cup_teams[i - 1].seed, +gold->cup_teams[i].seed);
}

// The gold cup's semi-finals over two legs first dated on one day: both legs are played
// and the tie decided.
class GoldCupLegs : public CupWorld {};

TEST_F(GoldCupLegs, BothSemiFinalLegsArePlayedAndTheTieDecided) {
  std::vector<CUP_ROUND> table = NIR_GOLD_CUP::round_table(2001);
  // The premise of the test: the table itself puts no days between the two legs. Should that
  // change, the test would no longer cover the clash.
  ASSERT_EQ(+table[3].days_between, 0);
  make_cup(table, 20, idx::NORTHERN_IRISH_GOLD_CUP);
  // The cup must have been built before any day is run.
  ASSERT_EQ(cup->tree_result, 1);
  // A first leg is a home win by two, a second leg by one; single matches a home win.
  auto scorer = [](const FIXTURE& f) { return f.round_code % 10 == ROUND_DIGIT_FIRST_LEG ? SCORE{2, 0} : SCORE{1, 0}; };
  // Runs the days in order, because later rounds need the earlier winners. The scores decide a tie
  // over two legs: the first home side wins 2-0 and loses 1-0 away, so it goes through 2-1.
  for (int day = 240; day < 340; ++day) run_day(day, scorer);
  std::vector<FIXTURE> legs;
  // Dividing by 10 and multiplying back drops the digit that tells the legs apart, so first and
  // second legs both match the semi-final code.
  for (const FIXTURE& f : all_cup_fixtures())
    if (f.round_code / 10 * 10 == ROUND_SEMI_FINAL) legs.push_back(f);
  // Two ties of two legs each.
  ASSERT_EQ(legs.size(), 4u);
  for (const FIXTURE& f : legs) EXPECT_TRUE(f.is_played());
  std::set<int> days;
  for (const FIXTURE& f : legs) days.insert(f.day);
  // On one shared day the set would hold a single value, so two or more days show that the legs
  // were moved apart.
  EXPECT_GE(days.size(), 2u);
  EXPECT_TRUE(cup->finished);
}

}  // namespace

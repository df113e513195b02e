// The Scottish cups on the full world: the Scottish Cup's 50 entrants and its failure with
// too few pool clubs, the league cup's rounds with 0, 3 and 9 clubs in Europe, its start
// and its saved field, the challenge cup, and the cups' prizes and starting positions.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/cup_file.h"
#include "comp/cups/sco_chal_cup.h"
#include "comp/cups/sco_fa_cup.h"
#include "comp/cups/sco_lge_cup.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

class ScottishCups : public FullWorldComps {
 protected:
  static std::set<int32_t> team_set(const CUP& cup) {
    std::set<int32_t> out;
    for (int i = 0; i < cup.team_count; ++i) out.insert(+cup.cup_teams[i].club);
    return out;
  }
};

TEST_F(ScottishCups, TheScottishCupTakesEightPoolClubsAndTheFourDivisions) {
  BoxRecorder boxes;
  SCO_FA_CUP* cup = make<SCO_FA_CUP>(idx::SCOTTISH_CUP);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  ASSERT_TRUE(cup->complete);
  ASSERT_EQ(+cup->team_count, 50);
  EXPECT_EQ(team_set(*cup).size(), 50u);
  EXPECT_EQ(+cup->ruling_body, 25);
  EXPECT_EQ(cup->prize_pot, 1000000);
  int pool = 0;
  for (int i = 0; i < 28; ++i) pool += db_clubs[cup->cup_teams[i].club].division == idx::A_LOWER_DIVISION;
  EXPECT_EQ(pool, 8);
  // The last 22 are the first and premier divisions' clubs.
  for (int i = 28; i < 50; ++i) {
    const int32_t d = db_clubs[cup->cup_teams[i].club].division;
    EXPECT_TRUE(d == idx::SCOTTISH_FIRST_DIVISION || d == idx::SCOTTISH_PREMIER_DIVISION) << i;
  }
  ASSERT_EQ(+cup->round_count, 7);
  EXPECT_EQ(+cup->rounds[0].new_entrants, 16);
  EXPECT_EQ(+cup->rounds[2].new_entrants, 22);
  EXPECT_EQ(+cup->rounds[6].venue_kind, 4);
}

TEST_F(ScottishCups, FewerThanEightPoolClubsFailTheScottishCup) {
  std::vector<int32_t> pool = clubs_of(idx::A_LOWER_DIVISION, idx::SCOTLAND);
  for (std::size_t i = 7; i < pool.size(); ++i) db_clubs[pool[i]].division = -1;
  BoxRecorder boxes;
  SCO_FA_CUP* cup = make<SCO_FA_CUP>(idx::SCOTTISH_CUP);
  EXPECT_GE(boxes.count(), 1u);
  EXPECT_FALSE(cup->complete);
  cup->save_to_disk(1);  // an unfinished cup writes nothing
}

TEST_F(ScottishCups, TheLeagueCupsRoundsFollowTheClubsInEurope) {
  // Clubs in Europe: 0, 3, or 9 of which two play in the least regarded competition.
  comp_at(idx::INTER_TOTO_CUP)->reputation = 1;
  comp_at(idx::UEFA_CUP)->reputation = 15;
  const std::vector<int32_t> premier = clubs_of(idx::SCOTTISH_PREMIER_DIVISION);
  const std::vector<int32_t> firsts = clubs_of(idx::SCOTTISH_FIRST_DIVISION);
  struct Case {
    int in_europe, k, round1_ties, round2_new, round3_new;
  };
  for (const Case& c : {Case{0, 0, 10, 22, 0}, Case{3, 3, 13, 13, 3}, Case{9, 7, 17, 1, 7}}) {
    SCOPED_TRACE(c.in_europe);
    for (int32_t club : premier) db_clubs[club].european_comp = -1;
    for (int i = 0; i < c.in_europe; ++i)
      db_clubs[premier[static_cast<std::size_t>(i)]].european_comp = i < 2 && c.in_europe == 9 ? idx::INTER_TOTO_CUP : idx::UEFA_CUP;
    SCO_LGE_CUP* cup = make<SCO_LGE_CUP>(idx::SCOTTISH_LEAGUE_CUP);
    EXPECT_EQ(cup->detailed, 0) << "inactive until the entrants are chosen";
    ASSERT_TRUE(cup->choose_entrants());
    ASSERT_EQ(cup->setup_edition(), 1);
    EXPECT_EQ(+cup->european_entrants, c.k);
    EXPECT_EQ(+cup->team_count, 42);
    EXPECT_EQ(team_set(*cup).size(), 42u);
    EXPECT_EQ(+cup->rounds[0].tie_count, c.round1_ties);
    EXPECT_EQ(+cup->rounds[1].new_entrants, c.round2_new);
    EXPECT_EQ(+cup->rounds[2].new_entrants, c.round3_new);
    // The late entrants are the last k; the least regarded competition's clubs are not among them.
    for (int i = 42 - c.k; i < 42; ++i) {
      EXPECT_NE(+db_clubs[cup->cup_teams[i].club].european_comp, -1);
      EXPECT_NE(+db_clubs[cup->cup_teams[i].club].european_comp, idx::INTER_TOTO_CUP);
    }
  }
  // A first-division club relegated from the premier division comes after the others.
  // Only this one came down: the world's own last season may have relegated others.
  for (int32_t club : firsts) db_clubs[club].previous_division = idx::SCOTTISH_FIRST_DIVISION;
  const int32_t relegated = firsts.front();
  for (int32_t club : firsts) db_clubs[club].previous_division = idx::SCOTTISH_FIRST_DIVISION;  // the only one come down
  db_clubs[relegated].previous_division = idx::SCOTTISH_PREMIER_DIVISION;
  SCO_LGE_CUP* cup = make<SCO_LGE_CUP>(idx::SCOTTISH_LEAGUE_CUP);
  ASSERT_TRUE(cup->choose_entrants());
  int at = -1, last_first = -1;
  for (int i = 0; i < cup->team_count; ++i) {
    if (+cup->cup_teams[i].club == relegated) at = i;
    if (db_clubs[cup->cup_teams[i].club].division == idx::SCOTTISH_FIRST_DIVISION) last_first = i;
  }
  EXPECT_EQ(at, last_first);
  EXPECT_EQ(+cup->cup_teams[at].seed, 40);
}

TEST_F(ScottishCups, TheLeagueCupsSavedFieldIsCheckedOnLoad) {
  SCO_LGE_CUP* cup = make<SCO_LGE_CUP>(idx::SCOTTISH_LEAGUE_CUP);
  const std::string path = temp.file("lge.bin");
  set_cup_load_failure([](const char*, int, const char*, FailureKind) {});
  for (const uint8_t value : {uint8_t{0}, uint8_t{7}, uint8_t{12}, uint8_t{13}, uint8_t{255}}) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(&value, 1, 1, f);
    std::fclose(f);
    cup->european_entrants = 3;
    f = std::fopen(path.c_str(), "rb");
    const int ok = cup->load_own_fields(f);
    std::fclose(f);
    EXPECT_EQ(ok == 1, value <= 12) << +value;
    EXPECT_EQ(+cup->european_entrants, value <= 12 ? value : 3) << +value;
  }
  std::FILE* empty = std::fopen(path.c_str(), "wb");
  std::fclose(empty);
  empty = std::fopen(path.c_str(), "rb");
  EXPECT_EQ(cup->load_own_fields(empty), 0);
  std::fclose(empty);
  set_cup_load_failure(nullptr);
}

TEST_F(ScottishCups, TheChallengeCupTakesTheThirtyLowerDivisionClubs) {
  BoxRecorder boxes;
  SCO_CHAL_CUP* cup = make<SCO_CHAL_CUP>(idx::SCOTTISH_LEAGUE_CHALLENGE_CUP);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  ASSERT_TRUE(cup->complete);
  EXPECT_EQ(+cup->team_count, 30);
  EXPECT_EQ(cup->prize_pot, 200000);
  // The first draw is in June of the edition's year.
  EXPECT_EQ(cup->round_draw_date(0).get_year(), 2000);
  EXPECT_EQ(cup->round_draw_date(0).get_month(), 5);
  EXPECT_EQ(cup->round_match_date(4).get_month(), 10);
}

// The league cup waits for this season's European places only while a European club
// competition runs to settle them, and starts on a call with the framework's flag.
TEST_F(ScottishCups, TheLeagueCupStartsOnceTheEuropeanPlacesAreSettled) {
  SCO_LGE_CUP* cup = make<SCO_LGE_CUP>(idx::SCOTTISH_LEAGUE_CUP);
  ASSERT_EQ(cup->detailed, 0);
  SCO_CHAL_CUP stand_in(2000, comp_at(idx::SCOTTISH_LEAGUE_CHALLENGE_CUP));
  registry[static_cast<std::size_t>(idx::UEFA_CUP)] = &stand_in;
  cup->daily_update(current_date, 1);
  EXPECT_EQ(cup->detailed, 0);
  registry[static_cast<std::size_t>(idx::UEFA_CUP)] = nullptr;
  cup->daily_update(current_date, 0);
  EXPECT_EQ(cup->detailed, 0);
  BoxRecorder boxes;
  cup->daily_update(current_date, 1);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  EXPECT_EQ(cup->detailed, 1);
  ASSERT_TRUE(cup->complete);
  EXPECT_EQ(team_set(*cup).size(), 42u);
  EXPECT_EQ(team_set(*cup).count(-1), 0u);
}

// The Scottish Cup pays fixed sums but for its second round's share of the pot; the other
// two share the pot, the league cup from its third round. Losers take nothing.
TEST_F(ScottishCups, TheCupsPayTheirRoundPrizes) {
  struct Case {
    int32_t record;
    std::vector<int32_t> winner_prizes;
  };
  make<SCO_FA_CUP>(idx::SCOTTISH_CUP);
  make<SCO_LGE_CUP>(idx::SCOTTISH_LEAGUE_CUP);
  make<SCO_CHAL_CUP>(idx::SCOTTISH_LEAGUE_CHALLENGE_CUP);
  const Case cases[] = {
      {idx::SCOTTISH_CUP, {3000, -1, 6000, 10000, 20000, 70000, 150000}},
      {idx::SCOTTISH_LEAGUE_CUP, {0, 0, -1, -1, -1, -1}},
      {idx::SCOTTISH_LEAGUE_CHALLENGE_CUP, {-1, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    auto* cup = dynamic_cast<CUP*>(registry[static_cast<std::size_t>(c.record)]);
    ASSERT_NE(cup, nullptr);
    ASSERT_NE(cup->rounds, nullptr);
    std::vector<int32_t> prizes;
    for (int r = 0; r < cup->round_count; ++r) {
      prizes.push_back(cup->rounds[r].winner_prize);
      EXPECT_EQ(cup->rounds[r].loser_prize, 0) << c.record << " " << r;
      EXPECT_EQ(cup->rounds[r].match_fee, 0) << c.record << " " << r;
    }
    EXPECT_EQ(prizes, c.winner_prizes) << c.record;
  }
}

// The Scottish Cup and the challenge cup give their entrants starting positions at once,
// the strongest at the top, in blocks by the rounds: both semi-finalists' places first.
TEST_F(ScottishCups, TheNationalAndChallengeCupsStartWithTheirPositions) {
  struct Case {
    int32_t record;
    std::map<int, int> clubs_at;  // position: clubs
  };
  const Case cases[] = {
      {idx::SCOTTISH_CUP, {{1, 2}, {3, 2}, {5, 4}, {9, 8}, {17, 16}, {33, 10}, {43, 8}}},
      {idx::SCOTTISH_LEAGUE_CHALLENGE_CUP, {{1, 2}, {3, 2}, {5, 4}, {9, 8}, {17, 14}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    ENG_CUP* cup = c.record == idx::SCOTTISH_CUP ? static_cast<ENG_CUP*>(make<SCO_FA_CUP>(c.record))
                                            : static_cast<ENG_CUP*>(make<SCO_CHAL_CUP>(c.record));
    ASSERT_TRUE(cup->complete);
    ASSERT_NE(cup->stats, nullptr);
    std::map<int, int> at;
    for (int i = 0; i < cup->team_count; ++i) {
      const COMP_STATS_TEAM* entry = cup->stats->find_team(cup->team_club(i));
      ASSERT_NE(entry, nullptr) << i;
      ++at[+entry->position];
    }
    EXPECT_EQ(at, c.clubs_at);
    // A next edition ranks its entrants again.
    cup->next_edition();
    ASSERT_TRUE(cup->complete);
    for (int i = 0; i < cup->team_count; ++i) EXPECT_NE(cup->stats->find_team(cup->team_club(i)), nullptr) << i;
  }
}

// Every edition records its winners once it is finished, not only the first: the next
// edition starts with nothing recorded, both for a cup that chooses its entrants at once
// and for one that waits for them.
TEST_F(ScottishCups, EachEditionRecordsItsOwnWinners) {
  auto entries_of = [](int32_t comp) {
    int n = 0;
    for (int32_t i = 0; i < db_comp_history_count; ++i) n += db_comp_history[i].comp == comp;
    return n;
  };
  auto finish = [](ENG_CUP* cup) {
    cup->finished = 1;
    if (cup->cup_teams && cup->team_count > 0) cup->cup_teams[0].status = CUP_TEAM_WINNER;
    cup->daily_update(current_date, 0);
  };
  SCO_CHAL_CUP* challenge = make<SCO_CHAL_CUP>(idx::SCOTTISH_LEAGUE_CHALLENGE_CUP);
  SCO_LGE_CUP* league = make<SCO_LGE_CUP>(idx::SCOTTISH_LEAGUE_CUP);
  for (ENG_CUP* cup : {static_cast<ENG_CUP*>(challenge), static_cast<ENG_CUP*>(league)}) {
    SCOPED_TRACE(cup->source);
    const int before = entries_of(cup->record_id);
    finish(cup);
    EXPECT_EQ(entries_of(cup->record_id), before + 1);
    finish(cup);
    EXPECT_EQ(entries_of(cup->record_id), before + 1) << "once an edition";
    cup->next_edition();
    EXPECT_EQ(cup->results_recorded, 0);
    finish(cup);
    EXPECT_EQ(entries_of(cup->record_id), before + 2);
  }
}

}  // namespace

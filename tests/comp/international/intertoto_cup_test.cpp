// The Intertoto cup on the international world: its 60 clubs by entry byte, its five
// rounds, the three winners handed into the UEFA cup once per edition, and its saved flag.
#include <gtest/gtest.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "comp/comp_util.h"
#include "comp/cup_file.h"
#include "comp/international/intertoto_cup.h"
#include "comp/uefa_seeding.h"
#include "platform/textutil.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

// Runs the cup against a full world in which the fixture itself decides who qualifies. SetUp marks
// 60 European clubs and creates the global seeding object, and a cup made after that fills its
// places from those marks. No matches are played: tests write team statuses or final ties directly
// and then call the hand-over, history or save methods. The load-failure callback, the seeding
// pointer and the UEFA cup's registry slot are globals, so TearDown resets them before the base
// fixture takes the world down.
int g_intertoto_load_failures = 0;

// A UEFA cup's team list of 145 places that counts its rankings.
class UefaStandIn : public CUP {
 public:
  UefaStandIn() {
    team_count = 145;
    cup_teams = new CUP_TEAM[145];
    for (int i = 0; i < team_count; ++i) cup_teams[i] = {-1, 0, 0};
  }
  ~UefaStandIn() override { free_edition(); }
  // Counts the call and leaves the order alone, so clubs written into the list stay at the places
  // the test looks up afterwards.
  void rank_teams() override { ++rankings; }
  int rankings = 0;
};

class IntertotoCup : public FullWorldComps {
 protected:
  const char* world_name() const override { return "international"; }
  void SetUp() override {
    FullWorldComps::SetUp();
    seed_random(5);
    // Every club is cleared first, so that exactly the 60 marked below carry a European
    // competition.
    for (int32_t c = 0; c < db_club_count; ++c) db_clubs[c].european_comp = -1;
    // 40 clubs of entry byte 3 (round 1), 12 of byte 2, 8 of byte 1, in club order.
    for (int32_t c = 0; c < db_club_count - 2 * db_nation_count && static_cast<int>(qualified.size()) < 60; ++c) {
      // Clubs without a nation or outside Europe are passed over without using up a place, so k
      // counts qualifiers, not club indexes.
      const NATION* n = nation_of(&db_clubs[c]);
      if (!n || n->continent != idx::EUROPE) continue;
      const int k = static_cast<int>(qualified.size());
      db_clubs[c].european_comp = idx::INTER_TOTO_CUP;
      // By k: 0 to 39 get 3, 40 to 51 get 2, and 52 to 59 get 1.
      db_clubs[c].european_entry = static_cast<uint8_t>(k < 40 ? 3 : k < 52 ? 2 : 1);
      qualified.push_back(c);
    }
    set_cup_load_failure([](const char*, int, const char*, FailureKind) { ++g_intertoto_load_failures; });
    g_intertoto_load_failures = 0;
    // The season's qualification is the one set above.
    uefa_seeding = new UEFA_SEEDING();
    uefa_seeding->season_year = 2000;
  }
  void TearDown() override {
    // The first test deletes the seeding itself and leaves the pointer null, which makes this
    // delete a no-op there.
    delete uefa_seeding;
    uefa_seeding = nullptr;
    set_cup_load_failure(nullptr);
    registry[static_cast<std::size_t>(idx::UEFA_CUP)] = nullptr;
    FullWorldComps::TearDown();
  }
  // Ends the edition with three winners at the places, everyone else out.
  static void finish(INTERTOTO_CUP* cup, const std::vector<int>& winners) {
    // Everyone is put out first and the winners are written over that; in the other order the
    // winners would be lost.
    for (int i = 0; i < cup->team_count; ++i) cup->cup_teams[i].status = CUP_TEAM_OUT;
    for (int w : winners) cup->cup_teams[w].status = CUP_TEAM_WINNER;
    cup->finished = 1;
  }
  std::vector<int32_t> qualified;
};

TEST_F(IntertotoCup, SixtyClubsByEntryByteInFiveRoundsAndTooFewIsAnError) {
  auto* cup = make<INTERTOTO_CUP>(idx::INTER_TOTO_CUP);
  ASSERT_TRUE(cup->complete);
  // The unary plus hands the macro a promoted copy of the field instead of a reference to it.
  ASSERT_EQ(+cup->team_count, INTERTOTO_CLUBS);
  ASSERT_EQ(+cup->round_count, 5);
  // Places 0-39 enter in round 1, 40-51 in round 2, 52-59 in round 3; equal bytes by
  // reputation, lowest first.
  for (int i = 0; i < cup->team_count; ++i) {
    EXPECT_EQ(+cup->cup_teams[i].seed, i < 40 ? 3 : i < 52 ? 2 : 1) << i;
    // Reputation is compared only inside one entry group: place 40 is not held against 39, nor 52
    // against 51, and place 0 has no predecessor.
    if (i && cup->cup_teams[i].seed == cup->cup_teams[i - 1].seed) {
      EXPECT_LE(+db_clubs[cup->cup_teams[i - 1].club].reputation, +db_clubs[cup->cup_teams[i].club].reputation);
    }
  }
  // The tie counts follow from the entrants: 40 clubs make 20 ties, 20 winners and 12 entrants
  // make 16, 16 and 8 make 12, then 6 and 3 without newcomers.
  const struct {
    int16_t code, ties, entrants, first;
    int8_t legs;
  } expected[5] = {{10, 20, 40, 0, 2}, {20, 16, 12, 40, 2}, {30, 12, 8, 52, 2}, {130, 6, 0, 0, 2}, {150, 3, 0, 0, 2}};
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(+cup->rounds[r].round_code, expected[r].code);
    EXPECT_EQ(+cup->rounds[r].tie_count, expected[r].ties);
    EXPECT_EQ(+cup->rounds[r].new_entrants, expected[r].entrants);
    // The last two rounds take no entrants, so the 0 in their first column is only filler and is
    // not compared.
    if (expected[r].entrants) {
      EXPECT_EQ(+cup->rounds[r].first_entrant, expected[r].first);
    }
    EXPECT_EQ(+cup->rounds[r].legs, expected[r].legs);
    EXPECT_EQ(+cup->rounds[r].match_year_offset, 0);
  }
  EXPECT_FALSE(cup->fixture_can_move(nullptr, 0));

  BoxRecorder boxes;
  // One mark removed leaves 59 clubs, one short of a full field.
  db_clubs[qualified.back()].european_comp = -1;
  auto* short_cup = make<INTERTOTO_CUP>(idx::INTER_TOTO_CUP);
  EXPECT_FALSE(short_cup->complete);
  EXPECT_GE(boxes.count(), 1u);
  EXPECT_TRUE(short_cup->is_complete(1, 1));
  // Without the European seeding nobody qualifies: no edition, and nothing said.
  boxes.clear();
  delete uefa_seeding;
  uefa_seeding = nullptr;
  auto* unseeded = make<INTERTOTO_CUP>(idx::INTER_TOTO_CUP);
  EXPECT_FALSE(unseeded->complete);
  EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(IntertotoCup, ThreeWinnersGoIntoTheUefaCupOncePerEdition) {
  auto* cup = make<INTERTOTO_CUP>(idx::INTER_TOTO_CUP);
  ASSERT_TRUE(cup->complete);
  UefaStandIn uefa;
  registry[static_cast<std::size_t>(idx::UEFA_CUP)] = &uefa;
  EXPECT_FALSE(cup->hand_over_winners());  // not complete yet
  // One winner from each entry group: place 5 from round 1, 44 from round 2 and 57 from round 3.
  const std::vector<int> winners = {5, 44, 57};
  finish(cup, winners);
  ASSERT_TRUE(cup->hand_over_winners());
  EXPECT_EQ(cup->winners_handed_over, 1);
  ASSERT_EQ(+uefa.entrant_count, 3);
  for (int k = 0; k < 3; ++k) {
    const int32_t club = cup->cup_teams[winners[static_cast<std::size_t>(k)]].club;
    // The three clubs take consecutive places from 145 - 27 = 118, that is 118, 119 and 120, in
    // the order of their places in this cup.
    EXPECT_EQ(+uefa.cup_teams[145 - 27 + k].club, club);
    EXPECT_EQ(+uefa.entrants[k].club, club);
    EXPECT_EQ(+uefa.entrants[k].status, INTERTOTO_UEFA_ENTRANT_STATUS);
    EXPECT_EQ(+db_clubs[club].european_comp, idx::UEFA_CUP);
  }
  // One hand-over ranks the list twice; the same count after the refused second call shows that it
  // did not touch the list.
  EXPECT_EQ(uefa.rankings, 2);
  // Another day changes nothing.
  EXPECT_FALSE(cup->hand_over_winners());
  EXPECT_EQ(+uefa.entrant_count, 3);
  EXPECT_EQ(uefa.rankings, 2);
  // The next edition (its clubs qualified anew) may hand its own winners over again.
  for (int32_t c : qualified) db_clubs[c].european_comp = idx::INTER_TOTO_CUP;
  // The hand-over moved three clubs to the UEFA cup, so without the loop above only 57 would still
  // carry this cup's mark. The flag is set here so that the 0 seen below must come from
  // next_edition.
  cup->winners_handed_over = 1;
  cup->next_edition();
  EXPECT_TRUE(cup->complete);
  EXPECT_EQ(cup->winners_handed_over, 0);
  EXPECT_EQ(+cup->year, 2001);
}

TEST_F(IntertotoCup, EachFinalsWinnerIsRecordedWithTheClubHeBeatInIt) {
  auto* cup = make<INTERTOTO_CUP>(idx::INTER_TOTO_CUP);
  ASSERT_TRUE(cup->complete);
  // Index 4 is the fifth round, code 150, with its three ties.
  CUP_TIE* finals = cup->ties_of(4);
  ASSERT_NE(finals, nullptr);
  // Places {winner, runner-up} of the three finals; in team order the first winner (1)
  // comes after the first runner-up (3), who lost another final.
  const int played[3][2] = {{9, 3}, {1, 20}, {30, 7}};
  for (int i = 0; i < cup->team_count; ++i) cup->cup_teams[i].status = CUP_TEAM_OUT;
  for (int t = 0; t < 3; ++t) {
    // The winner is always team_b here, so a pairing that took team_a for the winner would fail.
    finals[t].team_a = static_cast<int16_t>(played[t][1]);
    finals[t].team_b = static_cast<int16_t>(played[t][0]);
    cup->cup_teams[played[t][0]].status = CUP_TEAM_WINNER;
    cup->cup_teams[played[t][1]].status = CUP_TEAM_RUNNER_UP;
  }
  auto club = [&](int place) { return cup->cup_teams[place].club; };
  const std::vector<std::pair<int32_t, int32_t>> pairs = cup->final_pairs();
  ASSERT_EQ(pairs.size(), 3u);
  for (int t = 0; t < 3; ++t) {
    EXPECT_EQ(pairs[static_cast<std::size_t>(t)], std::make_pair(club(played[t][0]), club(played[t][1])));
  }
  current_date.set(230, 2000);
  cup->record_winners();
  // The history takes the winner at place 1, the lowest winning place, although the first tie was
  // won by place 9. Its second slot is the club beaten in that same final, place 20, not place 3,
  // the first runner-up in team order.
  EXPECT_EQ(find_comp_history_club(comp_at(idx::INTER_TOTO_CUP), 0), &db_clubs[club(1)]);
  EXPECT_EQ(find_comp_history_club(comp_at(idx::INTER_TOTO_CUP), 1), &db_clubs[club(20)]);
}

TEST_F(IntertotoCup, WithoutAUefaCupTheHandOverIsReportedOnce) {
  auto* cup = make<INTERTOTO_CUP>(idx::INTER_TOTO_CUP);
  finish(cup, {0, 1, 2});
  BoxRecorder boxes;
  // The call counts as done even without a UEFA cup: it returns true and sets the flag, which is
  // why the next call is refused and adds no second box.
  EXPECT_TRUE(cup->hand_over_winners());
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_EQ(cup->winners_handed_over, 1);
  EXPECT_FALSE(cup->hand_over_winners());
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(IntertotoCup, TheHandedOverFlagRoundTripsAndAnyOtherValueFailsTheLoad) {
  auto* cup = make<INTERTOTO_CUP>(idx::INTER_TOTO_CUP);
  const struct {
    int32_t value;
    bool whole;
    bool loads;
  } cases[] = {{0, true, true}, {1, true, true}, {2, true, false}, {-1, true, false}, {1, false, false}};
  for (const auto& c : cases) {
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    cup->winners_handed_over = c.value;
    // The last case writes a single byte in place of the saved fields, so the value 1, which loads
    // when whole, fails there for want of data.
    if (c.whole)
      cup->save_own_fields(f);
    else
      std::fputc(1, f);
    std::rewind(f);
    // Zeroed before loading, so an accepted 1 can only come from the file and a failed load must
    // leave the 0 in place.
    cup->winners_handed_over = 0;
    // The counter runs on through all the cases, so each one compares the difference and not the
    // total.
    const int failures = g_intertoto_load_failures;
    EXPECT_EQ(cup->load_own_fields(f), c.loads ? 1 : 0) << c.value;
    EXPECT_EQ(g_intertoto_load_failures - failures, c.loads ? 0 : 1) << c.value;
    EXPECT_EQ(cup->winners_handed_over, c.loads ? c.value : 0) << c.value;
    std::fclose(f);
  }
}

}  // namespace

// The pre-season mini cup: its three rounds over two days, the host's ground, its own
// fields in the temp file, and its semi-finals issued on the first day in two slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <set>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/cup_file.h"
#include "comp/fixture.h"
#include "comp/mini_cup.h"
#include "comp_world.h"
#include "match/match_record.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "store_world.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

constexpr int16_t kRules = 0x03;  // penalties after extra time

class MiniCup : public CompWorld {
 protected:
  void SetUp() override {
    CompWorld::SetUp();
    temp_env = std::make_unique<ScopedEnv>("KV3_TEMP", temp.path());
  }
  void TearDown() override {
    temp_env.reset();
    CompWorld::TearDown();
  }
  std::unique_ptr<MINI_CUP> make(const DATE& start, int host = 2) {
    CLUB* clubs[MINI_CUP_TEAMS] = {club(host), club(3), club(4), club(5)};
    return std::make_unique<MINI_CUP>(clubs, comp_record(kComps), start, start.get_year(), SCOPE_NATION_CLUBS,
                                      kRules);
  }
  TempDir temp;
  std::unique_ptr<ScopedEnv> temp_env;
};

TEST_F(MiniCup, SemiFinalsOnTheFirstDayAndTheLastTwoMatchesOnTheNext) {
  struct CASE {
    DATE start;
    int weekday;        // of the start
    int last_day;       // day of the year of the final
    int year_offset;    // of the final and the third-place match
  };
  const CASE cases[] = {
      {DATE(21, 6, 2001, -1), 5, DATE(22, 6, 2001, -1).get_day_of_year(), 0},  // a Saturday
      {DATE(31, 11, 2001, -1), 0, 0, 1},                                        // 31 December
  };
  for (const CASE& c : cases) {
    auto cup = make(c.start);
    ASSERT_EQ(cup->round_count, MINI_CUP_ROUNDS);
    ASSERT_EQ(c.start.get_weekday(), c.weekday);
    const CUP_ROUND* r = cup->rounds;
    const int16_t codes[] = {ROUND_SEMI_FINAL, ROUND_FINAL, ROUND_THIRD_PLACE};
    const int8_t slots[] = {1, 2, 1};
    for (int i = 0; i < MINI_CUP_ROUNDS; ++i) {
      EXPECT_EQ(+r[i].round_code, codes[i]);
      EXPECT_EQ(+r[i].round_index, i);
      EXPECT_EQ(+r[i].time_slot, slots[i]);
      EXPECT_EQ(+r[i].draw_day, c.start.get_day_of_year());
      EXPECT_EQ(+r[i].draw_year_offset, 0);
      EXPECT_EQ(+r[i].fixture_kind, 1);
      EXPECT_EQ(+r[i].legs, 1);
      EXPECT_EQ(+r[i].venue_kind, i == 0 ? 1 : 16);
    }
    EXPECT_EQ(+r[0].match_day, c.start.get_day_of_year());
    EXPECT_EQ(+r[0].match_year_offset, 0);
    EXPECT_EQ(+r[0].match_rules, kRules | CUP_RULE_SPREAD);
    EXPECT_EQ(+r[0].tie_count, 2);
    EXPECT_EQ(+r[0].new_entrants, 4);
    for (int i = 1; i < MINI_CUP_ROUNDS; ++i) {
      EXPECT_EQ(+r[i].match_day, c.last_day);
      EXPECT_EQ(+r[i].match_year_offset, c.year_offset);
      EXPECT_EQ(+r[i].match_rules, kRules);
      EXPECT_EQ(+r[i].moves[0].news_kind, -1);
    }
    // Both semi-finals stay on the start's weekday, evening then afternoon, unannounced.
    EXPECT_EQ(+r[0].moves[0].weekday, c.weekday);
    EXPECT_EQ(+r[0].moves[0].time_slot, 2);
    EXPECT_EQ(+r[0].moves[0].news_kind, 3);
    EXPECT_EQ(+r[0].moves[0].venue_kind, 16);
    EXPECT_EQ(+r[0].moves[1].weekday, c.weekday);
    EXPECT_EQ(+r[0].moves[1].time_slot, 1);
    EXPECT_EQ(+r[0].moves[2].news_kind, -1);
    EXPECT_EQ(+r[0].moves[2].weekday, -1);
    // The losers of the semi-finals reach the third-place match.
    EXPECT_EQ(+cup->tie_table[0][0].next_tie, 0);
    EXPECT_EQ(+cup->tie_table[0][1].next_tie, 0);
    EXPECT_EQ(+cup->rounds[0].position_base, 3);
  }
}

TEST_F(MiniCup, TheBuildingFormSetsTheMembers) {
  auto cup = make(DATE(21, 6, 2001, -1));
  EXPECT_EQ(+cup->record_id, kComps);
  EXPECT_EQ(+cup->year, 2001);
  EXPECT_EQ(+cup->stage_code, 0);
  EXPECT_EQ(+cup->stage_capacity, 0);
  EXPECT_EQ(+cup->last_stage, -1);
  EXPECT_EQ(+cup->parent_stage, -1);
  EXPECT_EQ(+cup->subs_named, 9);
  EXPECT_EQ(+cup->subs_allowed, 9);
  EXPECT_EQ(+cup->venue_stadium, +club(2)->stadium);
  EXPECT_NE(+cup->stats, nullptr);
  EXPECT_EQ(+cup->team_count, 4);
  std::set<int> placed;
  for (int t = 0; t < 2; ++t) {
    placed.insert(cup->tie_table[0][t].team_a);
    placed.insert(cup->tie_table[0][t].team_b);
  }
  EXPECT_EQ(placed, (std::set<int>{0, 1, 2, 3}));
  // The host plays at home in its semi-final, however the draw falls.
  for (int seed = 1; seed <= 8; ++seed) {
    seed_random(seed);
    auto drawn = make(DATE(21, 6, 2001, -1));
    drawn->draw_round(0);
    const CUP_TIE* semis = drawn->tie_table[0];
    const int host_tie = semis[0].team_a == 0 || semis[0].team_b == 0 ? 0 : 1;
    EXPECT_EQ(+semis[host_tie].team_a, 0) << seed;
    EXPECT_EQ(+semis[host_tie].state, CUP_TIE_DRAWN);
  }
  // A host without a ground leaves the venue open.
  db_clubs[6].stadium = NO_LINK;
  EXPECT_EQ(+make(DATE(21, 6, 2001, -1), 6)->venue_stadium, -1);
}

TEST_F(MiniCup, ItsOwnFieldsComeBackFromTheTempFile) {
  auto cup = make(DATE(31, 11, 2001, -1));
  cup->save_to_disk(1);
  MINI_CUP again(comp_record(kComps));
  EXPECT_TRUE(again.start_date.same_day_as(cup->start_date));
  EXPECT_EQ(+again.round_rules, kRules);
  EXPECT_EQ(+again.round_count, 3);
  EXPECT_EQ(0, std::memcmp(again.rounds, cup->rounds, 3 * sizeof(CUP_ROUND)));
  EXPECT_EQ(0, std::memcmp(again.tie_table[0], cup->tie_table[0], 2 * sizeof(CUP_TIE)));
  EXPECT_NE(+again.stats, nullptr);
}

TEST_F(MiniCup, AShortOwnFieldIsRefusedThroughTheLoadFailureRoad) {
  static int failures = 0;
  set_cup_load_failure([](const char*, int, const char*, FailureKind) { ++failures; });
  auto cup = make(DATE(21, 6, 2001, -1));
  delete cup->stats;  // the own fields then follow the first two items
  cup->stats = nullptr;
  cup->save_to_disk(1);
  const std::string path = temp.path() + "/" + cup->file_name;
  std::filesystem::resize_file(path, 84 + 5);
  MINI_CUP again(comp_record(kComps));
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(+again.rounds, nullptr);
  EXPECT_EQ(+again.round_count, 0);
  set_cup_load_failure(nullptr);
}

// The semi-finals issued through the fixture store land on the start day in the evening
// and afternoon slots.
class MiniCupStore : public StoreWorld {};

TEST_F(MiniCupStore, ASaturdayStartPlaysBothSemiFinalsThatDay) {
  const DATE saturday = date(21, 6, 2001);
  ASSERT_EQ(saturday.get_weekday(), 5);
  const int32_t record = db_comp_count - 1;  // a tournament record
  CLUB* clubs[MINI_CUP_TEAMS] = {club_at(english[0]), club_at(english[1]), club_at(english[2]), club_at(english[3])};
  MINI_CUP cup(clubs, comp_at(record), saturday, 2001, SCOPE_NATION_CLUBS, kRules);
  registry[static_cast<std::size_t>(record)] = &cup;
  cup.draw_round(0);
  cup.advance_round(0);
  std::set<int> slots;
  for (int i = 0; i < 4; ++i) {
    for (const FIXTURE& f : fixtures_of(english[static_cast<std::size_t>(i)])) {
      if (f.comp_id != record) continue;
      EXPECT_EQ(+f.day, saturday.get_day_of_year());
      EXPECT_EQ(+f.round_code, ROUND_SEMI_FINAL);
      slots.insert(f.time_slot);
    }
  }
  EXPECT_EQ(slots, (std::set<int>{1, 2}));

  // The home sides win their semi-finals on the day; that afternoon the last two rounds
  // are drawn and that evening they are issued for the Sunday.
  current_date = saturday;
  std::vector<FIXTURE> semis;
  for (int i = 0; i < 4; ++i)
    for (const FIXTURE& f : fixtures_of(english[static_cast<std::size_t>(i)]))
      if (f.comp_id == record && f.home_id == english[static_cast<std::size_t>(i)]) semis.push_back(f);
  ASSERT_EQ(semis.size(), 2u);
  MATCH_RECORD match;
  init_match_record(match);
  match.minute = 90;
  for (FIXTURE f : semis) {
    f.home_goals = 2, f.away_goals = 0, f.home_half_time = 1, f.away_half_time = 0;
    cup.process_fixture(&f, &match);
  }
  time_slot = TIME_AFTERNOON;
  cup.daily_update(saturday, 0);
  time_slot = TIME_EVENING;
  cup.daily_update(saturday, 1);
  const DATE sunday = saturday.add_days(1);
  std::vector<std::pair<int, int>> last_two;  // round code, slot
  for (const FIXTURE& semi : semis)
    for (const int32_t club : {+semi.home_id, +semi.away_id})
      for (const FIXTURE& f : fixtures_of(club))
        if (f.comp_id == record && f.round_code != ROUND_SEMI_FINAL) {
          EXPECT_EQ(+f.day, sunday.get_day_of_year());
          last_two.emplace_back(+f.round_code, +f.time_slot);
        }
  // The winners in the evening, the losers in the afternoon (each fixture seen from both clubs).
  std::sort(last_two.begin(), last_two.end());
  EXPECT_EQ(last_two, (std::vector<std::pair<int, int>>{{ROUND_THIRD_PLACE, 1}, {ROUND_THIRD_PLACE, 1},
                                                         {ROUND_FINAL, 2}, {ROUND_FINAL, 2}}));
  registry[static_cast<std::size_t>(record)] = nullptr;
}

}  // namespace

// Whole matches between two sides of the match world, both halves of the engine playing,
// with the invariants checked after every tick: never more than eleven of a side in a cell,
// the man on the ball's side in possession, no counter wrapping, and every match ending.
// KV_MATCH_SEEDS sets the number of seeds (50 by default; the full run is 1000).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "comp/fixture.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/world_fixture.h"
#include "match/engine/match_engine.h"
#include "match/match_record.h"
#include "match/officials.h"
#include "people/player_stats.h"
#include "platform/textutil.h"

namespace {

int seed_count() {
  const char* text = std::getenv("KV_MATCH_SEEDS");
  const int n = text ? std::atoi(text) : 0;
  return n > 0 ? n : 50;
}

// The match's counters as they stand: each moves by small steps in a tick, so a wrap shows
// as a jump of a whole byte (a rating, of a whole 16-bit range).
struct COUNTERS {
  std::vector<int> values;
  std::vector<int> ratings;
  void read(const KV3_MATCH_ENGINE& e) {
    values.clear();
    ratings.clear();
    for (const auto& side : e.players)
      for (const MATCH_PLAYER& p : side)
        for (int v : {+p.passes, +p.passes_completed, +p.key_passes, +p.tackles, +p.tackles_won, +p.key_tackles,
                      +p.headers, +p.headers_won, +p.shots, +p.shots_on_target, +p.goals, +p.assists, +p.runs,
                      +p.interceptions, +p.offsides, +p.fouls, +p.fouled, +p.bookings})
          values.push_back(v);
    for (const auto& side : e.players)
      for (const MATCH_PLAYER& p : side) ratings.push_back(p.match_rating);
    for (int s = 0; s < SIDES; ++s) {
      const SIDE_STATS& t = e.side_stats[s];
      for (int v : {+t.goals, +t.shots, +t.shots_on_target, +t.corners, +t.free_kicks, +t.throw_ins, +t.fouls,
                    +t.offsides, +t.yellow_cards, +t.sent_off, +e.take_on_count[s], +e.possession_spell[s],
                    +e.passing_move[s]})
        values.push_back(v);
    }
  }
};

class MatchRuns : public WorldTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/match"), 1) << database_load_error();
    int32_t division = -1;
    for (int32_t c = 0; c < db_comp_count; ++c)
      if (std::strcmp(db_comps[c].name, "English Premier Division") == 0) division = c;
    ASSERT_GE(division, 0);
    for (int32_t c = 0; c < db_club_count; ++c)
      if (db_clubs[c].division == division) clubs.push_back(c);
    ASSERT_GE(clubs.size(), 2u);
    this->division = division;
    officials_manager = new OFFICIALS_MANAGER();
  }
  void TearDown() override {
    engine.reset();
    destroy_contract_manager();
    destroy_player_stats();
    delete officials_manager;
    officials_manager = nullptr;
    WorldTest::TearDown();
  }

  // Plays one match of the seed to its end tick by tick; false on the first broken rule.
  void play(int seed) {
    fixture = new_fixture();
    fixture.comp_id = division;
    fixture.home_id = clubs[size_t(seed) % clubs.size()];
    fixture.away_id = clubs[(size_t(seed) + 1) % clubs.size()];
    fixture.stadium_id = db_clubs[fixture.home_id].stadium;
    fixture.day = 250;
    fixture.year = 2000;
    fixture.rules = 0x0035;
    fixture.referee = db_official_count > 0 ? seed % db_official_count : -1;
    seed_random(seed);
    engine = std::make_unique<KV3_MATCH_ENGINE>();
    ASSERT_EQ(engine->start_match(&fixture, false, nullptr, false), 1);
    KV3_MATCH_ENGINE& e = *engine;
    COUNTERS before, after;
    before.read(e);
    uint8_t result = STEP_PLAYED;
    int calls = 0;
    for (; calls < 4000 && result != STEP_OVER && result != STEP_ABANDONED; ++calls) {
      result = e.step(1);
      for (int cell = 0; cell < GRID_CELLS; ++cell)
        for (int s = 0; s < SIDES; ++s) ASSERT_LE(e.cell_grid[cell].count[s], PITCH_PLACES) << "seed " << seed;
      if (e.ball_holder) {
        ASSERT_EQ(e.possession_side, int8_t(e.ball_holder->side)) << "seed " << seed << " tick " << e.tick;
      }
      after.read(e);
      for (size_t i = 0; i < after.values.size(); ++i)
        ASSERT_LT(std::abs(after.values[i] - before.values[i]), 127) << "seed " << seed << " counter " << i;
      for (size_t i = 0; i < after.ratings.size(); ++i)
        ASSERT_LT(std::abs(after.ratings[i] - before.ratings[i]), 30000) << "seed " << seed << " rating " << i;
      std::swap(before, after);
    }
    EXPECT_TRUE(result == STEP_OVER || result == STEP_ABANDONED) << "seed " << seed << " after " << calls;
    // What the match left behind: the tick, every counter and rating, where each man stands.
    outcome = before.values;   // the last tick's, after the swap
    outcome.insert(outcome.end(), before.ratings.begin(), before.ratings.end());
    outcome.push_back(e.tick);
    for (const auto& side : e.players)
      for (const MATCH_PLAYER& p : side) outcome.push_back(p.grid_x * GRID_ROWS + p.grid_y);
  }

  int32_t division = -1;
  std::vector<int32_t> clubs;
  FIXTURE fixture;
  std::unique_ptr<KV3_MATCH_ENGINE> engine;
  std::vector<int> outcome;
};

TEST_F(MatchRuns, EveryMatchEndsWithTheRulesKeptEveryTick) {
  const int n = seed_count();
  for (int seed = 1; seed <= n; ++seed) {
    play(seed);
    if (HasFatalFailure()) return;
  }
}

TEST_F(MatchRuns, SameSeedSameMatch) {
  play(7);
  const std::vector<int> first = outcome;
  play(7);
  EXPECT_EQ(outcome, first);
  play(8);
  EXPECT_NE(outcome, first);
}

// The side's counters of play are its players' sums once the match is over, and the
// stored record's sheets carry them.
TEST_F(MatchRuns, TheSideCountersOfPlayAreThePlayersSumsAndReachTheRecord) {
  play(5);
  ASSERT_FALSE(HasFatalFailure());
  const KV3_MATCH_ENGINE& e = *engine;
  auto record = std::make_unique<MATCH_RECORD>();
  ASSERT_EQ(MATCH_STATS_STORE::build_record(engine.get(), record.get(), 0), 1);
  for (int s = 0; s < SIDES; ++s) {
    int sums[8] = {};
    for (const MATCH_PLAYER& p : e.players[s]) {
      const int figures[8] = {p.passes, p.passes_completed, p.key_passes, p.tackles,
                              p.tackles_won, p.key_tackles, p.headers, p.headers_won};
      for (int i = 0; i < 8; ++i) sums[i] += figures[i];
    }
    const SIDE_STATS& t = e.side_stats[s];
    const int side[8] = {t.passes, t.passes_completed, t.key_passes, t.tackles,
                         t.tackles_won, t.key_tackles, t.headers, t.headers_won};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(side[i], sums[i]) << "side " << s << " counter " << i;
    EXPECT_GT(t.passes, 0);
    const TEAM_SHEET& sheet = record->sheets[s];
    EXPECT_EQ(+sheet.passes, t.passes);
    EXPECT_EQ(+sheet.passes_completed, t.passes_completed);
    EXPECT_EQ(+sheet.tackles, t.tackles);
    EXPECT_EQ(+sheet.tackles_won, t.tackles_won);
    EXPECT_EQ(+sheet.headers, t.headers);
    EXPECT_EQ(+sheet.headers_won, t.headers_won);
  }
}

}  // namespace

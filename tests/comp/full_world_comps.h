// The full world loaded with a registry of running competitions, for the tests of the
// Scottish and Welsh classes; tests thin the world in memory where a case needs it.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "comp/comp.h"
#include "comp/league.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "database/index_globals.h"
#include "state/game_globals.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

class FullWorldComps : public ::testing::Test {
 protected:
  // The built world the tests load.
  virtual const char* world_name() const { return "full"; }
  void SetUp() override {
    ASSERT_EQ(load_world_database((std::string(KV_BUILT_WORLDS) + "/" + world_name()).c_str()), 1);
    current_date.set(170, 2000);
    env = std::make_unique<ScopedEnv>("KV3_TEMP", temp.path());
    registry.assign(static_cast<std::size_t>(db_comp_count), nullptr);
    running_competitions = registry.data();
    running_competition_count = db_comp_count;
  }
  void TearDown() override {
    for (COMP*& c : registry) {
      delete c;
      c = nullptr;
    }
    running_competitions = nullptr;
    running_competition_count = 0;
    free_world_database();
    reset_index_globals();
    current_date = DATE();
    env.reset();
  }
  template <class T>
  T* make(int32_t record, int16_t year = 2000) {
    // The slot is empty while the new object is built: its construction finds no old one.
    delete registry[static_cast<std::size_t>(record)];
    registry[static_cast<std::size_t>(record)] = nullptr;
    T* comp = new T(year, comp_at(record));
    registry[static_cast<std::size_t>(record)] = comp;
    return comp;
  }
  static std::vector<int32_t> clubs_of(int32_t division, int32_t nation = -1) {
    std::vector<int32_t> out;
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
      if (db_clubs[c].division == division && (nation < 0 || db_clubs[c].nation == nation)) out.push_back(c);
    return out;
  }
  // Moves the last clubs of a division (by club order) to another until it holds `keep`.
  static void thin(int32_t division, std::size_t keep, int32_t to) {
    std::vector<int32_t> clubs = clubs_of(division);
    while (clubs.size() > keep) {
      db_clubs[clubs.back()].division = to;
      clubs.pop_back();
    }
  }
  // The club at 1-based table position p.
  static int32_t at(const LEAGUE* league, int p) {
    for (int i = 0; league->rows && i < league->team_count; ++i)
      if (league->rows[i].position + 1 == p) return league->rows[i].club;
    return -1;
  }
  // Ends a league's phase: every row played out, row i placed i + 1 (its best place too).
  static void play_out(LEAGUE* league) {
    league->compute_match_rounds();
    for (int i = 0; i < league->team_count; ++i) {
      league->rows[i].overall.played = static_cast<uint8_t>(league->match_rounds);
      league->rows[i].position = static_cast<int8_t>(i);
      league->rows[i].best_position = league->rows[i].worst_position = static_cast<int8_t>(i + 1);
      league->rows[i].outcome = ROW_OUTCOME_NONE;
    }
    league->season_complete = 1;
  }
  // Sets the table in row order with outcomes by position (1-based): ups, downs and the rest.
  static void finish(LEAGUE* league, std::vector<std::pair<int, int8_t>> outcomes) {
    for (int i = 0; i < league->team_count; ++i) {
      league->rows[i].position = static_cast<int8_t>(i);
      league->rows[i].outcome = ROW_OUTCOME_NONE;
      for (const auto& [p, o] : outcomes)
        if (p == i + 1) league->rows[i].outcome = o;
    }
  }

  TempDir temp;
  std::unique_ptr<ScopedEnv> env;
  std::vector<COMP*> registry;
};

// The Irish and Northern Irish competitions' test world, made in memory from the England
// world: its clubs are moved into the two nations' divisions, provincial leagues and
// lower division, the Irish division clubs with their group links.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "comp/comp.h"
#include "comp/league.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "database/index_globals.h"
#include "state/game_globals.h"

class IrishWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(load_world_database(KV_ENGLAND_WORLD), 1);
    current_date.set(170, 2000);
    registry.assign(static_cast<std::size_t>(db_comp_count), nullptr);
    running_competitions = registry.data();
    running_competition_count = db_comp_count;
    for (int32_t c = 0; c < clubs(); ++c) {
      if (is_ours(db_clubs[c].division)) db_clubs[c].division = NO_LINK;
      db_clubs[c].group = NO_LINK;
    }
    const int32_t groups[6] = {idx::IRISH_GROUP_A, idx::IRISH_GROUP_B, idx::IRISH_GROUP_C, idx::IRISH_GROUP_D, idx::IRISH_GROUP_E, idx::IRISH_GROUP_F};
    const int sizes[6] = {3, 4, 3, 4, 4, 4};
    std::vector<int32_t> linked;
    for (int32_t c : put(idx::IRISH_PREMIER_DIVISION, 12, idx::REPUBLIC_OF_IRELAND)) linked.push_back(c);
    for (int32_t c : put(idx::IRISH_FIRST_DIVISION, 10, idx::REPUBLIC_OF_IRELAND)) linked.push_back(c);
    std::size_t next = 0;
    for (int g = 0; g < 6; ++g)
      for (int k = 0; k < sizes[g]; ++k) db_clubs[linked[next++]].group = groups[g];
    for (int32_t league : {idx::IRISH_MUNSTER_SENIOR_LEAGUE, idx::IRISH_LEINSTER_SENIOR_LEAGUE, idx::IRISH_ULSTER_SENIOR_LEAGUE,
                           idx::IRISH_CONNACHT_SENIOR_LEAGUE})
      put(league, 6, idx::REPUBLIC_OF_IRELAND);
    put(idx::NORTHERN_IRELAND_PREMIER_DIVISION, 10, idx::NORTHERN_IRELAND);
    put(idx::NORTHERN_IRELAND_FIRST_DIVISION, 10, idx::NORTHERN_IRELAND);
    put(idx::NORTHERN_IRELAND_LOWER_DIVISION, 14, idx::NORTHERN_IRELAND);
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
  }
  static int32_t clubs() { return db_club_count - db_nation_club_count; }
  static bool is_ours(int32_t division) {
    for (int32_t d : {idx::IRISH_PREMIER_DIVISION, idx::IRISH_FIRST_DIVISION, idx::IRISH_MUNSTER_SENIOR_LEAGUE,
                      idx::IRISH_LEINSTER_SENIOR_LEAGUE, idx::IRISH_ULSTER_SENIOR_LEAGUE, idx::IRISH_CONNACHT_SENIOR_LEAGUE,
                      idx::NORTHERN_IRELAND_PREMIER_DIVISION, idx::NORTHERN_IRELAND_FIRST_DIVISION,
                      idx::NORTHERN_IRELAND_LOWER_DIVISION})
      if (d >= 0 && division == d) return true;
    return false;
  }
  // Moves the next n clubs of the world into the division and nation.
  std::vector<int32_t> put(int32_t division, int n, int32_t nation) {
    std::vector<int32_t> out;
    for (; cursor_ < clubs() && static_cast<int>(out.size()) < n; ++cursor_) {
      db_clubs[cursor_].division = division;
      db_clubs[cursor_].nation = nation;
      out.push_back(cursor_);
    }
    return out;
  }
  static std::vector<int32_t> clubs_of(int32_t division) {
    std::vector<int32_t> out;
    for (int32_t c = 0; c < clubs(); ++c)
      if (db_clubs[c].division == division) out.push_back(c);
    return out;
  }
  // Moves the division's last club in club order elsewhere (none: out of every division).
  static int32_t thin(int32_t division, int32_t to = NO_LINK) {
    const std::vector<int32_t> in = clubs_of(division);
    if (in.empty()) return -1;
    db_clubs[in.back()].division = to;
    return in.back();
  }
  template <class T>
  T* make(int32_t record, int16_t year = 2000) {
    delete registry[static_cast<std::size_t>(record)];
    T* comp = new T(year, comp_at(record));
    registry[static_cast<std::size_t>(record)] = comp;
    return comp;
  }
  // The club at 1-based table position p.
  static int32_t at(const LEAGUE* league, int p) {
    for (int i = 0; i < league->team_count; ++i)
      if (league->rows[i].position + 1 == p) return league->rows[i].club;
    return -1;
  }
  // Ends the edition with the table in row order: the outcome of each 1-based place as
  // given (the rest none).
  static void finish(LEAGUE* league, std::initializer_list<std::pair<int, int8_t>> outcomes) {
    for (int i = 0; i < league->team_count; ++i) {
      league->rows[i].position = static_cast<int8_t>(i);
      league->rows[i].outcome = ROW_OUTCOME_NONE;
      for (const auto& [place, outcome] : outcomes)
        if (place == i + 1) league->rows[i].outcome = outcome;
    }
    league->season_complete = 1;
  }

  std::vector<COMP*> registry;

 private:
  int32_t cursor_ = 0;
};

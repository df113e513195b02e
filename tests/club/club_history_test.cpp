// The clubs' history lists: editions written at their end (league tables, cup runs), the
// lists read back with the running season first, the competition lists and the member.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "club/club_history.h"
#include "comp/comp_world.h"
#include "platform/llist.h"
#include "support/boxes.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {
// Well above the seven rounds that a table must exceed to be written, so the league counts unless
// a test lowers it.
constexpr int kLeagueRounds = 30;

// Members are destroyed in reverse order and after TearDown, so the environment override outlives
// destroy_club_history and ends before the directory it names.
class ClubHistoryTest : public CompWorld {
 protected:
  void SetUp() override {
    CompWorld::SetUp();
    temp_env = std::make_unique<ScopedEnv>("KV3_TEMP", temp.path());
    league = std::make_unique<TestLeague>(kLeague, 6);
    league->year = 2000;
    set_rounds(*league, kLeagueRounds);
    enter(league.get());
    create_club_history();
  }
  // The history goes first, while the clubs still exist. A test may have pointed league->stages at
  // a local vector that is gone by now, so the pointer and last_stage are reset before the base
  // class tears down the world.
  void TearDown() override {
    destroy_club_history();
    league->stages = nullptr;
    league->last_stage = -1;
    CompWorld::TearDown();
  }
  // The vector and its count change together; a count beyond the vector's size would let a reader
  // run off its end.
  static void set_rounds(LEAGUE& l, int n) {
    l.calendar.resize(static_cast<std::size_t>(n));
    l.calendar_count = static_cast<int16_t>(n);
  }
  // The league entries (comp, year) or cup entries (comp, stage, round) of a list, freed.
  static std::vector<std::vector<int>> league_rows(LLIST* list) {
    // A null list gives no rows, just like an empty one, so a test that must tell them apart
    // checks the pointer itself.
    std::vector<std::vector<int>> out;
    for (LLIST_NODE* n = list ? list->first : nullptr; n; n = n->next) {
      CLUB_LEAGUE_HISTORY_ENTRY e;
      std::memcpy(&e, n->data, sizeof e);
      out.push_back({+e.comp, +e.year, +e.position});
    }
    free(list);
    return out;
  }
  static std::vector<std::vector<int>> cup_rows(LLIST* list) {
    std::vector<std::vector<int>> out;
    for (LLIST_NODE* n = list ? list->first : nullptr; n; n = n->next) {
      CLUB_CUP_HISTORY_ENTRY e;
      std::memcpy(&e, n->data, sizeof e);
      out.push_back({+e.comp, +e.stage_code, +e.round_code, +e.outcome});
    }
    free(list);
    return out;
  }
  // Inside the class this hides the C library's free. The lists returned by the history belong to
  // the caller: the nodes are cleared first, then the head is deleted.
  static void free(LLIST* list) {
    if (!list) return;
    list->clear();
    delete list;
  }

  TempDir temp;
  std::unique_ptr<ScopedEnv> temp_env;
  std::unique_ptr<TestLeague> league;
};

TEST_F(ClubHistoryTest, LeagueTablesCountOnlyWithMoreThanSevenRounds) {
  struct Case {
    int rounds;
    std::size_t entries;
  };
  for (const Case c : {Case{7, 0}, Case{8, 1}}) {
    create_club_history();
    set_rounds(*league, c.rounds);
    // A running edition would add a row of its own; marked complete, the league shows just what
    // was written. With 7 rounds the call still answers 1, yet no club gets an entry.
    league->complete = true;
    EXPECT_EQ(club_history->add_competition_result(league.get()), 1) << c.rounds;
    for (int club = 0; club < 6; ++club)
      EXPECT_EQ(league_rows(club_history->get_league_history(&db_clubs[club])).size(), c.entries) << c.rounds;
  }
}

TEST_F(ClubHistoryTest, ASplitDivisionsTablesAllGoUnderTheTopCompetition) {
  // The phase holds clubs 0 to 2 and differs in competition and year, so the rows reveal whose
  // values were stored. Club 1 stands in both tables and gets two rows, both with kLeague and
  // 2000; club 4 stands in the main table alone and gets one.
  TestLeague phase(kSpanishLeague, 3);
  phase.parent_stage = 0;
  phase.year = 1999;
  set_rounds(phase, 10);
  std::vector<COMP*> stages = {&phase};
  league->stages = stages.data();
  league->stage_capacity = 1;
  league->last_stage = 0;
  league->complete = true;
  ASSERT_EQ(club_history->add_competition_result(league.get()), 1);
  const auto rows = league_rows(club_history->get_league_history(&db_clubs[1]));
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& r : rows) {
    EXPECT_EQ(r[0], kLeague);
    EXPECT_EQ(r[1], 2000);
  }
  EXPECT_EQ(league_rows(club_history->get_league_history(&db_clubs[4])).size(), 1u);
  // A stage is never written on its own.
  BoxRecorder boxes;
  EXPECT_EQ(club_history->add_competition_result(&phase), 0);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(ClubHistoryTest, TheRunningSeasonComesFirstThenTheNewest) {
  league->complete = true;
  for (int year : {2000, 2001}) {
    league->year = static_cast<int16_t>(year);
    ASSERT_EQ(club_history->add_competition_result(league.get()), 1);
  }
  // 2002 is running and has no stored entry, so its row comes from the live table and leads the
  // two stored ones. Once marked complete without being written it drops out, leaving 2001 and
  // 2000.
  league->year = 2002;
  league->complete = false;
  auto rows = league_rows(club_history->get_league_history(&db_clubs[2]));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][1], 2002);
  EXPECT_EQ(rows[1][1], 2001);
  EXPECT_EQ(rows[2][1], 2000);
  // Once complete, the edition's stored entry stands for it.
  league->complete = true;
  rows = league_rows(club_history->get_league_history(&db_clubs[2]));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][1], 2001);
  // No chain and no running season: no list at all.
  EXPECT_EQ(club_history->get_league_history(&db_clubs[8]), nullptr);
  // Made after the query for club 8, which is not in the league, so the two boxes belong to the
  // two null clubs.
  BoxRecorder boxes;
  EXPECT_EQ(club_history->get_league_history(nullptr), nullptr);
  EXPECT_EQ(club_history->get_cup_history(nullptr), nullptr);
  EXPECT_EQ(boxes.count(), 2u);
}

TEST_F(ClubHistoryTest, ACupRunGivesOneEntryForTheFurthestStageAndRound) {
  TestCup top(kCup, {}, 0);
  TestLeague group(kCup, 5);  // clubs 0..4
  group.parent_stage = 0;
  group.stage_code = 30;
  group.table[4].outcome = ROW_OUT_OF_CONTENTION;
  TestCup knockout(kCup, {0, 1, 2, 3}, 2);
  knockout.parent_stage = 1;
  knockout.stage_code = 40;
  knockout.round_table[0].round_code = 140;
  knockout.round_table[1].round_code = 150;  // the semi-final
  // Clubs 0 and 2 meet again in round 1 and are listed with code 150, while club 1 stops at 140.
  // All three were in the group too, but the later stage replaces it. Club 4 has just the group:
  // stage 30, no round (-1), and its table row's outcome.
  knockout.add_tie(0, 0, 1);
  knockout.add_tie(0, 2, 3);
  knockout.add_tie(1, 0, 2);
  knockout.teams[0].status = CUP_TEAM_WINNER;
  std::vector<COMP*> stages = {&group, &knockout};
  top.stages = stages.data();
  top.stage_capacity = 2;
  top.last_stage = 1;
  top.year = 2000;
  ASSERT_EQ(club_history->add_competition_result(&top), 1);
  struct Case {
    int club;
    std::vector<std::vector<int>> rows;
  };
  const std::vector<Case> cases = {
      {0, {{kCup, 40, 150, CUP_TEAM_WINNER}}},
      {1, {{kCup, 40, 140, CUP_TEAM_IN}}},
      {2, {{kCup, 40, 150, CUP_TEAM_IN}}},
      {4, {{kCup, 30, -1, static_cast<uint8_t>(ROW_OUT_OF_CONTENTION)}}},
      {5, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(cup_rows(club_history->get_cup_history(&db_clubs[c.club])), c.rows) << c.club;
  // A friendly and a competition without cup history write nothing.
  top.record_id = kFriendly;
  EXPECT_EQ(club_history->add_competition_result(&top), 0);
  top.record_id = kCup;
  top.club_history_flag = 0;
  EXPECT_EQ(club_history->add_competition_result(&top), 0);
  EXPECT_EQ(cup_rows(club_history->get_cup_history(&db_clubs[0])).size(), 1u);
  // Locals die in reverse order, so the vector goes before top; without this, top would be
  // destroyed while pointing into freed memory.
  top.stages = nullptr;
}

TEST_F(ClubHistoryTest, CompetitionListsAreUniqueAndAscending) {
  LLIST list;
  list.init();
  for (int32_t id : {5, 2, 5, 7}) {
    CLUB_CUP_HISTORY_ENTRY e{id, 2000, 0, 0, -1};
    list.append(&e, sizeof e);
  }
  std::vector<int32_t> ids;
  LLIST* out = CLUB_HISTORY::cup_competitions(&list);
  for (LLIST_NODE* n = out ? out->first : nullptr; n; n = n->next) {
    int32_t id = 0;
    std::memcpy(&id, n->data, sizeof id);
    ids.push_back(id);
  }
  free(out);
  // The cleared list then serves as the empty input below: null and empty both answer null.
  list.clear();
  EXPECT_EQ(ids, (std::vector<int32_t>{2, 5, 7}));
  EXPECT_EQ(CLUB_HISTORY::league_competitions(nullptr), nullptr);
  EXPECT_EQ(CLUB_HISTORY::league_competitions(&list), nullptr);
}

TEST_F(ClubHistoryTest, TheMemberRoundTripsAndADamagedOneIsRefused) {
  league->complete = true;
  ASSERT_EQ(club_history->add_competition_result(league.get()), 1);
  const std::vector<uint8_t> saved = club_history->member_bytes();
  // A 4-byte club count, then 16 bytes a club. The entries themselves are not in the member, so
  // reading club 3's row through the second object shows that the loaded heads still lead to its
  // chain.
  ASSERT_EQ(saved.size(), 4u + 16u * static_cast<std::size_t>(db_club_count));
  CLUB_HISTORY other;
  ASSERT_EQ(other.load_member(saved.data(), saved.size()), 1);
  EXPECT_EQ(other.member_bytes(), saved);
  EXPECT_EQ(league_rows(other.get_league_history(&db_clubs[3])).size(), 1u);
  // Each damage leaves the heads as they were.
  auto with = [&](std::size_t at, int32_t value) {
    std::vector<uint8_t> b = saved;
    std::memcpy(b.data() + at, &value, sizeof value);
    return b;
  };
  const std::vector<std::vector<uint8_t>> damaged = {
      with(0, db_club_count + 1),              // another world's count
      with(4, 3),                              // an offset off a record's start
      with(4 + 8, 1 << 20),                    // past the chain file
      with(4 + 12, 0),                         // a cursor without a first
      std::vector<uint8_t>(saved.begin(), saved.end() - 1),
  };
  // The object already holds good heads, so unchanged bytes after a refusal show that a bad member
  // replaces nothing, not even in part.
  for (const std::vector<uint8_t>& b : damaged) {
    EXPECT_EQ(other.load_member(b.data(), b.size()), 0);
    EXPECT_EQ(other.member_bytes(), saved);
  }
}
}  // namespace

// The top two divisions of the England world play two seasons day by day: every club plays every
// other twice, the outcomes settle, the season is recorded once, two clubs go each way and
// the next edition is built from the moved clubs.
#include <algorithm>
#include <cstring>
#include <map>

#include "club/club_history.h"
#include "club/finance.h"
#include "contracts/contract_manager.h"
#include "league_chain.h"
#include "people/manager_manager.h"
#include "people/staff_records.h"
#include "platform/file_llist.h"
#include "store_world.h"

namespace {

// Adds finance, staff records, contracts, managers and club history to the store world, with
// helpers that drive and check two linked divisions. A season has a fixed order: setup_edition
// files the fixtures, play_season steps the day loop until both leagues are complete and recorded,
// the tables are checked, and next_edition moves the clubs and starts again. Both leagues pick
// their clubs from the shared db_clubs table by division, so a move made by one also changes the
// other.
class LeagueSeasonTest : public StoreWorld {
 protected:
  void SetUp() override {
    world = KV_ENGLAND_WORLD;
    StoreWorld::SetUp();
    create_finance();
    create_staff_records();
    create_contract_manager();
    create_manager_manager();
    create_club_history();
  }
  void TearDown() override {
    // Taken down in the reverse order of SetUp and before the base, so nothing outlives what was
    // created ahead of it.
    destroy_club_history();
    destroy_manager_manager();
    destroy_contract_manager();
    destroy_staff_records();
    destroy_finance();
    StoreWorld::TearDown();
  }

  // Plays from the date until both tables are complete and recorded (at most the days given).
  int play_season(DayLoop& loop, DATE from, std::vector<LEAGUE*> leagues, int days) {
    // The result is the zero-based day on which the last league finished, or -1 when the days run
    // out, so callers test for >= 0. Stale flags would end the run after one day: setup_edition
    // clears season_complete, next_edition clears results_recorded.
    for (int d = 0; d < days; ++d) {
      loop.play_day(from, leagues);
      from = from.add_days(1);
      bool done = true;
      for (LEAGUE* l : leagues) done = done && l->season_complete && l->results_recorded;
      if (done) return d;
    }
    return -1;
  }

  // The stored league entries of every club under the competition.
  static int stored_entries(int32_t comp) {
    int n = 0;
    for (int32_t c = 0; c < db_club_count; ++c) {
      const CLUB_HISTORY_HEADS* h = club_history->heads(c);
      // A club without heads leaves the list null and adds nothing. A list that does come back
      // belongs to this function, which clears its nodes and then deletes it.
      LLIST* list = h ? club_history->league_list()->get_nodes(h->league_first, h->league_cursor) : nullptr;
      for (LLIST_NODE* node = list ? list->first : nullptr; node; node = node->next) {
        CLUB_LEAGUE_HISTORY_ENTRY e;
        std::memcpy(&e, node->data, sizeof e);
        n += e.comp == comp;
      }
      if (list) list->clear();
      delete list;
    }
    return n;
  }

  static std::vector<int32_t> clubs_in(int32_t division) {
    std::vector<int32_t> out;
    // Stops before the nation clubs at the end of the table, as ChainLeague::setup_edition does,
    // so the sizes found here match its team counts.
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
      if (db_clubs[c].division == division) out.push_back(c);
    return out;
  }

  static void expect_full_table(LEAGUE& l) {
    ASSERT_GT(l.team_count, 1);
    // For 20 clubs each row needs 38 matches, 19 of them at home. Positions count from 0 but best
    // and worst from 1, so the leader has position 0 and 1 for both others: with no match left,
    // only one place is possible.
    for (int i = 0; i < l.team_count; ++i) {
      const TABLE_ROW& r = l.rows[i];
      EXPECT_EQ(int{r.overall.played}, 2 * (l.team_count - 1));
      EXPECT_EQ(int{r.home.played}, l.team_count - 1);
      EXPECT_EQ(int{r.overall.points}, r.home.points + r.away.points);
      EXPECT_EQ(r.position, i);
      EXPECT_EQ(r.best_position, i + 1);
      EXPECT_EQ(r.worst_position, i + 1);
    }
  }
};

TEST_F(LeagueSeasonTest, TwoDivisionChainPlaysTwoSeasons) {
  // A negative index would become a huge subscript when it is cast for the registry below.
  ASSERT_GE(idx::ENGLISH_FIRST_DIVISION, 0);
  // The England world's top two divisions.
  const std::size_t top = clubs_in(idx::ENGLISH_PREMIER_DIVISION).size(), second = clubs_in(idx::ENGLISH_FIRST_DIVISION).size();
  ASSERT_EQ(top, 20u);
  ASSERT_EQ(second, 24u);
  ChainLeague upper(idx::ENGLISH_PREMIER_DIVISION, 2001, -1, idx::ENGLISH_FIRST_DIVISION);
  ChainLeague lower(idx::ENGLISH_FIRST_DIVISION, 2001, idx::ENGLISH_PREMIER_DIVISION, -1);
  // Two down and two up must agree, or the divisions would not keep their 20 and 24 clubs.
  upper.bottom_places = 2;
  lower.top_places = 2;
  registry[static_cast<std::size_t>(idx::ENGLISH_PREMIER_DIVISION)] = &upper;
  registry[static_cast<std::size_t>(idx::ENGLISH_FIRST_DIVISION)] = &lower;
  today(182, 2001);
  upper.setup_edition();
  lower.setup_edition();
  ASSERT_EQ(upper.team_count, 20);
  ASSERT_EQ(lower.team_count, 24);
  // Both years are added up because weekly rounds from August run past New Year: the 46 rounds of
  // 24 clubs go from 4 August 2001 to 15 June 2002.
  for (LEAGUE* l : {static_cast<LEAGUE*>(&upper), static_cast<LEAGUE*>(&lower)})
    for (int i = 0; i < l->team_count; ++i)
      EXPECT_EQ(fixtures_of(l->rows[i].club, 2001).size() + fixtures_of(l->rows[i].club, 2002).size(), 2u * (l->team_count - 1));

  DayLoop loop(20010701);
  std::vector<LEAGUE*> chain{&upper, &lower};
  ASSERT_GE(play_season(loop, DATE(1, 6, 2001, -1), chain, 400), 0);
  expect_full_table(upper);
  expect_full_table(lower);
  EXPECT_TRUE(upper.is_chain_complete());
  EXPECT_EQ(upper.rows[0].outcome, ROW_CHAMPIONS);
  EXPECT_EQ(lower.rows[0].outcome, ROW_CHAMPIONS);
  EXPECT_EQ(lower.rows[1].outcome, ROW_PROMOTED);
  EXPECT_EQ(upper.rows[upper.team_count - 1].outcome, ROW_RELEGATED);
  EXPECT_EQ(upper.rows[upper.team_count - 2].outcome, ROW_RELEGATED);
  // Recorded once each.
  EXPECT_EQ(stored_entries(idx::ENGLISH_PREMIER_DIVISION), upper.team_count);
  EXPECT_EQ(stored_entries(idx::ENGLISH_FIRST_DIVISION), lower.team_count);
  // The staff history has both titles, the promotion and both relegations.
  std::map<int, int> kinds;
  for (int32_t club = 0; club < db_club_count; ++club)
    for (const CLUB_LOG_ENTRY& e : staff_records->club_entries(club)) ++kinds[e.kind];
  EXPECT_GE(kinds.size(), 3u);

  // Noted now because next_edition frees these rows and fills them with the new season's clubs.
  const int32_t up_a = lower.rows[0].club, up_b = lower.rows[1].club;
  const int32_t down_a = upper.rows[upper.team_count - 1].club, down_b = upper.rows[upper.team_count - 2].club;
  const int32_t champion = upper.rows[0].club;
  // The upper division rebuilds its table before the lower one has its turn, so the promoted clubs
  // must already have changed division by then.
  for (LEAGUE* l : chain) l->next_edition();
  EXPECT_EQ(upper.year, 2002);
  EXPECT_EQ(int{db_clubs[up_a].division}, idx::ENGLISH_PREMIER_DIVISION);
  EXPECT_EQ(int{db_clubs[up_b].division}, idx::ENGLISH_PREMIER_DIVISION);
  EXPECT_EQ(int{db_clubs[down_a].division}, idx::ENGLISH_FIRST_DIVISION);
  EXPECT_EQ(int{db_clubs[down_b].division}, idx::ENGLISH_FIRST_DIVISION);
  EXPECT_EQ(int{db_clubs[down_a].previous_division}, idx::ENGLISH_PREMIER_DIVISION);
  EXPECT_EQ(int{db_clubs[champion].previous_division}, idx::ENGLISH_PREMIER_DIVISION);
  EXPECT_EQ(db_clubs[champion].last_position, 1);
  // The new editions hold the moved clubs, with fresh rows.
  EXPECT_NE(upper.find_row(club_at(up_a)), nullptr);
  EXPECT_NE(lower.find_row(club_at(down_b)), nullptr);
  EXPECT_EQ(upper.find_row(club_at(down_a)), nullptr);
  for (LEAGUE* l : chain)
    for (int i = 0; i < l->team_count; ++i) {
      EXPECT_EQ(l->rows[i].outcome, ROW_OUTCOME_NONE);
      EXPECT_EQ(int{l->rows[i].overall.played}, 0);
    }
  EXPECT_EQ(upper.season_complete, 0);
  EXPECT_EQ(upper.results_recorded, 0);

  ASSERT_GE(play_season(loop, DATE(1, 6, 2002, -1), chain, 400), 0);
  expect_full_table(upper);
  expect_full_table(lower);
  EXPECT_EQ(stored_entries(idx::ENGLISH_PREMIER_DIVISION), 2 * upper.team_count);
  // One loop plays both seasons, so its count adds up: 2 * (20 * 19 + 24 * 23) = 1864.
  EXPECT_EQ(loop.matches_played, 2 * static_cast<int>(top * (top - 1) + second * (second - 1)));
}

}  // namespace

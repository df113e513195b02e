// Player statistics: the scopes a match counts in, the block figures, form, careers, the
// statistics texts, languages and "player stats.dat".
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "club/club_records.h"
#include "comp/comp_world.h"
#include "comp/fixture.h"
#include "contracts/contract_manager.h"
#include "database/staff_history.h"
#include "match/match_record.h"
#include "people/familiarity.h"
#include "people/player_stats.h"
#include "platform/file_llist.h"
#include "platform/files.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

// The shared world of the statistics tests: a league of six clubs, two cups, a new statistics
// object and an empty match record. A test fills sheet lines with line(), describes the match with
// fixture(), passes both to update_after_match and reads the blocks back through apps() or
// get_scope. The career and language fixtures below build on it.
class PlayerStats : public CompWorld {
 protected:
  void SetUp() override {
    CompWorld::SetUp();
    // KV3_TEMP has to point at this test's own directory before create_player_stats runs, because
    // the career history file is kept under that path.
    temp_env = std::make_unique<ScopedEnv>("KV3_TEMP", temp.path());
    save_version_id = CURRENT_SAVE_VERSION;
    league = std::make_unique<TestLeague>(kLeague, 6);
    cup = std::make_unique<TestCup>(kCup, std::vector<int32_t>{0, 1}, 1);
    // Clubs 0 and 6 belong to different nations. A match of this cup counts in scope 4, where one
    // of the domestic cup counts in scope 3.
    euro = std::make_unique<TestCup>(kEuroCup, std::vector<int32_t>{0, 6}, 1);
    euro->scope = SCOPE_CLUBS_OF_NATIONS;
    enter(league.get());
    enter(cup.get());
    enter(euro.get());
    key_nations[5].nation = 0;  // England's seasons
    create_player_stats();
    init_match_record(record);
  }
  void TearDown() override {
    destroy_player_stats();
    // Runs after every test, also after those that never created a contract manager.
    destroy_contract_manager();
    // The competitions are owned by this fixture's pointers. Emptying the slots, with the size
    // kept, leaves the base nothing to reach them by during its own teardown.
    registry.assign(registry.size(), nullptr);
    CompWorld::TearDown();
  }

  // Both sides are first teams unless a test changes the flag; a side without it has its match
  // counted as non competitive.
  FIXTURE fixture(int32_t comp, int32_t home, int32_t away) {
    FIXTURE f{};
    f.comp_id = comp;
    f.home_id = home;
    f.away_id = away;
    f.home_first_team = f.away_first_team = 1;
    return f;
  }
  // Line of a side: person p played the whole match with a rating.
  TEAM_SHEET_ENTRY& line(int side, int k, int person, uint8_t rating = 7) {
    TEAM_SHEET_ENTRY& e = record.sheets[side].entries[k];
    e.person = person;
    // Person and player share one number, since record n belongs to person n in this world until a
    // test relinks him.
    e.player = person;
    e.rating = rating;
    // 0xFF in both fields means he was neither taken off nor sent off, so his minutes run to the
    // end of the match.
    e.minute_off = e.minute_sent_off = 0xFF;
    // Sheet places from SHEET_STARTERS on are the bench. They come on at minute 30 unless the test
    // sets another minute.
    e.minute_on = k < SHEET_STARTERS ? 0 : 30;
    return e;
  }
  // Returns -1 when the scope has no block at all, which keeps that case apart from a block with
  // no appearances.
  int apps(int person, int scope) {
    const PLAYER_STAT_BLOCK* b = player_stats->get_scope(&db_players[person], scope);
    return b ? b->appearances : -1;
  }

  TempDir temp;
  std::unique_ptr<ScopedEnv> temp_env;
  std::unique_ptr<TestLeague> league;
  std::unique_ptr<TestCup> cup, euro;
  MATCH_RECORD record{};
};

// A competitive first team match counts twice, in the scope of its competition and in scope 6, the
// senior total. Friendlies and reserve matches count in a single scope and stay out of that total.
TEST_F(PlayerStats, EachKindOfMatchCountsInItsScopes) {
  const int32_t national = kClubs;  // England's national team
  struct Case {
    const char* what;
    int32_t comp, home;
    int first_team;
    std::vector<int> counted;  // scopes 1..6 with one appearance
  } cases[] = {
      {"league", kLeague, 0, 1, {2, 6}},
      {"cup", kCup, 0, 1, {3, 6}},
      {"continental", kEuroCup, 0, 1, {4, 6}},
      {"club friendly", kFriendly, 0, 1, {1}},
      {"international friendly", kFriendly, national, 1, {5}},
      {"reserve side in the league", kLeague, 0, 0, {1}},
  };
  int person = 0;
  // Each case takes the next person, so his scopes start without blocks and an earlier case cannot
  // add to the count.
  for (const Case& c : cases) {
    init_match_record(record);
    line(0, 0, person);
    FIXTURE f = fixture(c.comp, c.home, 1);
    f.home_first_team = static_cast<int8_t>(c.first_team);
    ASSERT_EQ(player_stats->update_after_match(&f, &record), 1);
    for (int s = 1; s <= 6; ++s) {
      const bool counted = std::find(c.counted.begin(), c.counted.end(), s) != c.counted.end();
      // Expecting -1 rather than 0 also proves that no block is created for a scope the match does
      // not count in.
      EXPECT_EQ(apps(person, s), counted ? 1 : -1) << c.what << " scope " << s;
    }
    ++person;
  }
}

// Minutes run from coming on to going off, being sent off or the final minute. The substitute who
// came on at 70 of 90 gets 20 minutes, and the starter sent off at 75 gets 75.
TEST_F(PlayerStats, MinutesAndSubstitutes) {
  create_contract_manager();
  STAFF_CONTRACT contract{};
  contract.person = 0;
  contract.club = 0;
  // The pointer returned is the entry the manager holds, so the appearance added after the match
  // can be read through it below.
  STAFF_CONTRACT* held = contract_manager->set_contract(&db_staff[0], contract, false);
  ASSERT_NE(held, nullptr);
  const int16_t before = held->league_appearances;
  line(0, 0, 0).goals = 2;
  line(0, 1, 1).minute_off = 60;
  line(0, 2, 2).minute_sent_off = 75;
  line(0, 11, 3).minute_on = 70;
  line(0, 12, 4).minute_on = SHEET_NEVER_ON;
  // The final minute has to be set, as it closes the spell of those who were still on the field at
  // the end.
  record.minute = 90;
  record.sheets[0].goals = 2;
  record.sheets[1].goals = 1;
  FIXTURE f = fixture(kLeague, 0, 1);
  player_stats->update_after_match(&f, &record);
  const struct {
    int person, minutes, subs;
  } expected[] = {{0, 90, 0}, {1, 60, 0}, {2, 75, 0}, {3, 20, 1}};
  for (const auto& e : expected) {
    // The league block and the senior block must hold the same figures after one league match.
    for (int scope : {2, 6}) {
      const PLAYER_STAT_BLOCK* b = player_stats->get_scope(&db_players[e.person], scope);
      ASSERT_NE(b, nullptr) << e.person;
      // The unary plus hands the macro a promoted copy: no reference is bound to the field itself,
      // and a one-byte count prints as a number.
      EXPECT_EQ(+b->minutes, e.minutes) << e.person;
      EXPECT_EQ(+b->substitute_appearances, e.subs) << e.person;
      EXPECT_EQ(+b->won, 1);
      EXPECT_EQ(+b->team_goals, 2);
      EXPECT_EQ(+b->team_conceded, 1);
    }
  }
  EXPECT_EQ(apps(4, 6), -1);  // never came on
  // Kind 1 of the total is appearances and kind 2 is goals, so one match with two goals gives 1
  // and 2.
  EXPECT_EQ(player_stats->club_league_total(&db_players[0], 1), 1);
  EXPECT_EQ(player_stats->club_league_total(&db_players[0], 2), 2);
  EXPECT_EQ(static_cast<int>(held->league_appearances), before + 1);
}

// A match with competition id -2 names no competition, so its scope is drawn. The draw is made
// once for the match: both sides land in the same scope, and the senior scope counts it whatever
// was drawn.
TEST_F(PlayerStats, ABackgroundMatchCountsForBothSidesInOneDrawnScope) {
  int league_draws = 0;
  for (int seed = 1; seed <= 30; ++seed) {
    // A new object for each seed keeps every count at one appearance or no block, which the
    // comparisons with 1 rely on.
    destroy_player_stats();
    create_player_stats();
    // A fixed seed makes each draw repeatable, so the totals checked after the loop do not vary
    // between runs.
    seed_random(seed);
    init_match_record(record);
    line(0, 0, 0);
    line(1, 0, 1);
    FIXTURE f = fixture(-2, 0, 1);
    player_stats->update_after_match(&f, &record);
    const bool home_league = apps(0, 2) == 1;
    EXPECT_EQ(home_league, apps(1, 2) == 1);
    EXPECT_EQ(apps(0, 3) == 1, apps(1, 3) == 1);
    EXPECT_EQ(apps(0, 6), 1);
    league_draws += home_league;
  }
  // The league must come up in more than half of the 30 draws but not in all of them, so 16 to 29
  // pass.
  EXPECT_GT(league_draws, 15);
  EXPECT_LT(league_draws, 30);
}

TEST_F(PlayerStats, FormAndAverages) {
  const PLAYER* p = &db_players[0];
  // With no rating yet the form is 33. That fits five places of 27 each: 135 / 4 is 33 in whole
  // numbers.
  EXPECT_EQ(player_stats->recent_form(p), 33);
  EXPECT_FLOAT_EQ(player_stats->last_rating(p), 6.5f);
  EXPECT_FLOAT_EQ(player_stats->average_match_rating(0), 6.8f);
  char text[64];
  player_stats->form_text(p, text, sizeof text);
  EXPECT_STREQ(text, "-");
  for (uint8_t r : {7, 6, 8, 9}) {
    init_match_record(record);
    line(0, 0, 0, r);
    // Quick matches have their own running average, read with argument 1; the average read with 0
    // must stay where it was.
    record.quick = 1;
    FIXTURE f = fixture(kLeague, 0, 1);
    player_stats->update_after_match(&f, &record);
  }
  // Each rating counts four times, so 7, 6, 8 and 9 give 28, 24, 32 and 36, and the one place
  // still empty counts 27. The sum 147 / 4 gives 36.
  EXPECT_EQ(player_stats->recent_form(p), (27 + 28 + 24 + 32 + 36) / 4);
  EXPECT_FLOAT_EQ(player_stats->last_rating(p), 9.0f);
  player_stats->form_text(p, text, sizeof text);
  // The text runs from the oldest rating to the newest, while last_rating above gives the newest
  // alone.
  EXPECT_STREQ(text, "7-6-8-9");
  EXPECT_FLOAT_EQ(player_stats->average_match_rating(0), 6.8f);
  // Both averages start as if 100 matches had been rated 680 in total, which is the 6.8 seen
  // before. Four ratings adding up to 30 make it 710 / 104.
  EXPECT_FLOAT_EQ(player_stats->average_match_rating(1), static_cast<float>((680.0 + 30) / 104));
}

// The block sits just under several minimums first: 19 passes, 149 minutes and 4 shots give 0 for
// kinds 13, 14 and 16. At 20 passes, 150 minutes and 10 shots the same kinds give real values.
TEST_F(PlayerStats, BlockValues) {
  PLAYER_STAT_BLOCK b{};
  b.appearances = 10;
  b.rating_sum = 70;
  b.won = 5;
  b.lost = 2;
  b.passes_attempted = 19;
  b.passes_completed = 10;
  b.minutes = 149;
  b.tackles = 10;
  b.shots = 4;
  b.shots_on_target = 2;
  struct Case {
    int kind;
    // Kind 18 fills up to 20 appearances with the default rating: ten at 6.0 and ten that sum to
    // 70 make 130 / 20 = 6.5. Kind 20 does the same with points: 5 wins and 3 draws are 18, ten
    // missing matches at 1.5 add 15, and 33 / 20 is 1.65.
    float expected;
  } cases[] = {{1, 10}, {13, 0}, {14, 0}, {16, 0}, {17, 7}, {18, (10 * 6.0f + 70) * 0.05f},
               {20, (2 * 5 + 10 - 2 + 10 * 1.5f) * 0.05f}, {22, 149}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(PLAYER_STATS::block_value(&b, c.kind, 6.0f), c.expected) << c.kind;
  b.passes_attempted = 20;
  b.minutes = 150;
  b.shots = 10;
  b.shots_on_target = 5;
  EXPECT_FLOAT_EQ(PLAYER_STATS::block_value(&b, 13, 0), 50);
  // Tackles are given per 90 minutes: 10 tackles in 150 minutes make 6.
  EXPECT_FLOAT_EQ(PLAYER_STATS::block_value(&b, 14, 0), 6);
  EXPECT_FLOAT_EQ(PLAYER_STATS::block_value(&b, 16, 0), 50);  // 10 shots, 150 / 10 < 46
  BoxRecorder boxes;
  // Kind 19 cannot be worked out from a single block. The call returns 0 and reports it with one
  // message box, which the recorder must exist to catch.
  EXPECT_FLOAT_EQ(PLAYER_STATS::block_value(&b, 19, 0), 0);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(PlayerStats, StatisticsOfAPlayer) {
  const PLAYER* p = &db_players[0];
  // Without a block the kinds that lean on a default return just that default, while the plain
  // average of kind 17 returns 0.
  EXPECT_FLOAT_EQ(player_stats->get_stat(p, 2, 18, 6.0f), 6.0f);
  EXPECT_FLOAT_EQ(player_stats->get_stat(p, 2, 20, 1.4f), 1.4f);
  EXPECT_FLOAT_EQ(player_stats->get_stat(p, 2, 17, 6.0f), 0);
  PLAYER_STAT_BLOCK* league_block = player_stats->get_or_create_scope(p, 2);
  league_block->appearances = 10;
  league_block->rating_sum = 70;
  // Kind 19 gives 0 for the single scope 2, although that scope has figures; it has values for
  // combined scopes such as 100.
  EXPECT_FLOAT_EQ(player_stats->get_stat(p, 2, 19, 0), 0);
  // Ten missing appearances count 5 each here: (50 + 70) / 20 = 6. Scope 100 weighs this with 0.6,
  // which makes 3.6.
  const float domestic = (10 * 5 + 70) * 0.05f;
  EXPECT_FLOAT_EQ(player_stats->get_stat(p, 100, 19, 0), 0.6f * domestic);
  EXPECT_FLOAT_EQ(player_stats->get_stat(p, 103, 19, 0), 0);
}

// Freed blocks still count as in use, because blocks_in_use is the length of the array and
// free_blocks tells how many of them wait for a new owner.
TEST_F(PlayerStats, ClearedBlocksAreReusedBeforeTheArrayGrows) {
  for (int s = 1; s <= 6; ++s) player_stats->get_or_create_scope(&db_players[0], s);
  player_stats->get_or_create_scope(&db_players[1], 2);
  EXPECT_EQ(player_stats->blocks_in_use(), 7);
  // The call takes the person, and his link to a player record leads to the six blocks that are
  // released.
  player_stats->clear_player(&db_staff[0]);
  EXPECT_EQ(player_stats->free_blocks(), 6);
  EXPECT_EQ(player_stats->get_scope(&db_players[0], 2), nullptr);
  // Six requests take exactly the six free blocks, so the length stays 7. Only the next request
  // has to lengthen the array.
  for (int s = 1; s <= 6; ++s) player_stats->get_or_create_scope(&db_players[2], s);
  EXPECT_EQ(player_stats->blocks_in_use(), 7);
  EXPECT_EQ(player_stats->free_blocks(), 0);
  player_stats->get_or_create_scope(&db_players[3], 1);
  EXPECT_EQ(player_stats->blocks_in_use(), 8);
}

// ---- careers ----

// Lines of a career as (season, club, kind, senior apps).
struct LineView {
  int season, club, kind, apps;
  bool operator==(const LineView&) const = default;
};
// Reduces a career from get_history to one view per line, which makes whole careers comparable in
// a single check.
std::vector<LineView> lines_of(const std::vector<CAREER_ENTRY>& career) {
  std::vector<LineView> out;
  // Each line is six entries, one for each scope. Season, club and kind are read from the first,
  // and the senior appearances from the sixth, scope 6. An incomplete group at the end would be
  // left out.
  for (std::size_t i = 0; i + 6 <= career.size(); i += 6)
    out.push_back({career[i].season, career[i].club, career[i].kind(), career[i + 5].block.appearances});
  return out;
}
// Lets a failed comparison print the lines as readable values.
std::ostream& operator<<(std::ostream& o, const LineView& l) {
  return o << "{" << l.season << "," << l.club << "," << l.kind << "," << l.apps << "}";
}

// Appearances collect in the blocks of the running season until add_career_move closes them into
// stored entries; counting then starts again from zero. Tests therefore play first, close next,
// and only then change the club or the year.
class PlayerCareers : public PlayerStats {
 protected:
  // One senior appearance at his current club in the running season.
  void play(int person) { ++player_stats->get_or_create_scope(&db_players[person], 6)->appearances; }
  // The year of the current date is the season that get_history shows as running and
  // add_career_move stores.
  void season(int year) { current_date.set(100, year); }
};

TEST_F(PlayerCareers, LinesOfTheEdgeCases) {
  STAFF& s = db_staff[0];
  // No entries: the running season alone.
  season(2001);
  EXPECT_EQ(lines_of(player_stats->get_history(&s)), (std::vector<LineView>{{2001, 0, 0, 0}}));
  // Without a club the running season gives no line.
  s.club = NO_LINK;
  EXPECT_TRUE(player_stats->get_history(&s).empty());
  s.club = 0;

  // 2001 at club 0, on loan to club 1 and back within 2001, then 2004 after a gap.
  play(0);
  // The move is recorded while his club is still 0, so the match played so far is stored there.
  // Changing s.club first would credit it to club 1.
  player_stats->add_career_move(&s, 1, 0, 1, 1, 0);
  s.club = 1;
  play(0);
  play(0);
  player_stats->add_career_move(&s, 0, 0, 1, 0, 0);
  s.club = 0;
  play(0);
  // A kind of -1 with no other club closes the season without a move.
  player_stats->add_career_move(&s, -1, 0, 0, -1, 0);
  season(2004);
  play(0);
  const std::vector<LineView> lines = lines_of(player_stats->get_history(&s));
  // Lines run from the newest to the oldest. The years 2002 and 2003 have no entries and give no
  // lines.
  const std::vector<LineView> expected = {
      {2004, 0, 0, 1},  // the line above the gap shows no move
      {2001, 0, 1, 1},  // back from the loan: not merged with the first part across it
      {2001, 1, 1, 2},  // the loan club carries the loan
      {2001, 0, 0, 1},
  };
  EXPECT_EQ(lines, expected);
}

// Nobody has played, so no scope has figures to store. One senior entry is written all the same,
// since it is what carries the other club and the kind of the move.
TEST_F(PlayerCareers, AMoveWithoutStatisticsLeavesASeniorClubEntry) {
  season(2001);
  player_stats->add_career_move(&db_staff[0], 2, 1, 0, 2, 0);
  const std::vector<CAREER_ENTRY> stored = player_stats->stored_entries(&db_staff[0]);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].scope(), 6);
  EXPECT_EQ(stored[0].kind(), CAREER_TRANSFER);
  EXPECT_EQ(+stored[0].other_club, 2);
  EXPECT_EQ(stored[0].block.appearances, 0);
}

// A retired person's record waits in a pool once he holds another: its closed seasons are
// still found by the record, and his own come from the record he holds now.
TEST_F(PlayerCareers, StoredEntriesOfARecordNoOneHolds) {
  season(2001);
  play(0);
  player_stats->add_career_move(&db_staff[0], -1, 0, 0, -1, 0);
  // Person 0 now links to the last record, so record 0 has no holder although its chain is still
  // in place.
  db_staff[0].player_data = kPeople - 1;
  const std::vector<CAREER_ENTRY> pooled = player_stats->stored_entries(&db_players[0]);
  ASSERT_FALSE(pooled.empty());
  EXPECT_EQ(pooled.back().block.appearances, 1);
  EXPECT_TRUE(player_stats->stored_entries(&db_staff[0]).empty());
  // The cast chooses the overload that takes a player record; a null one gives an empty list.
  EXPECT_TRUE(player_stats->stored_entries(static_cast<const PLAYER*>(nullptr)).empty());
}

// A cleared record's chain is written over its old elements: the new seasons read back as
// written, past the first element too.
TEST_F(PlayerCareers, ARewoundChainReadsItsNewSeasons) {
  // Plays a season in two scopes, senior and league, and closes it. Each season thus stores two
  // entries, which is why every year shows up twice in the lists below.
  const auto season_of = [this](int year, int apps) {
    season(year);
    for (int i = 0; i < apps; ++i) {
      play(0);
      ++player_stats->get_or_create_scope(&db_players[0], STAT_LEAGUE)->appearances;
    }
    player_stats->add_career_move(&db_staff[0], -1, 0, 0, -1, 0);
  };
  // Three seasons leave six old elements in the chain, more than the new seasons will write over.
  for (int year = 2001; year <= 2003; ++year) season_of(year, 5);
  player_stats->clear_player(&db_staff[0]);
  EXPECT_TRUE(player_stats->stored_entries(&db_staff[0]).empty());
  const auto seasons = [] {
    std::vector<std::pair<int, int>> out;
    for (const CAREER_ENTRY& e : player_stats->stored_entries(&db_staff[0])) out.emplace_back(+e.season, +e.block.appearances);
    return out;
  };
  season_of(2004, 1);
  // Reading must end after the two new entries. Going on along the chain would bring back the
  // seasons of before the clearing.
  EXPECT_EQ(seasons(), (std::vector<std::pair<int, int>>{{2004, 1}, {2004, 1}}));
  season_of(2005, 2);
  EXPECT_EQ(seasons(), (std::vector<std::pair<int, int>>{{2004, 1}, {2004, 1}, {2005, 2}, {2005, 2}}));
}

// Ten seasons alternate between two clubs, five at each with 10 appearances and 1 goal. Club 0
// also has the match of the running season: 5 x 10 + 1 = 51.
TEST_F(PlayerCareers, ClubAppearancesAndGoalsAddEveryLineAtTheClub) {
  STAFF& s = db_staff[0];
  for (int year = 1990; year < 2000; ++year) {
    season(year);
    s.club = year % 2;
    // The block is asked for again each year, as closing a season ends the figures counted so far.
    PLAYER_STAT_BLOCK* b = player_stats->get_or_create_scope(&db_players[0], 6);
    b->appearances = 10;
    b->goals = 1;
    player_stats->add_career_move(&s, -1, 0, 0, -1, 0);
  }
  season(2000);
  s.club = 0;
  play(0);
  EXPECT_EQ(player_club_appearances(&s, club(0)), 51);
  EXPECT_EQ(player_club_appearances(&s, club(1)), 50);
  EXPECT_EQ(player_club_goals(&s, club(1)), 5);
  // A null club sums the goals of all clubs: ten seasons with one goal each.
  EXPECT_EQ(player_career_goals(&s, nullptr), 10);
}

// Builds careers from a table of past seasons. Rows from the start season or from before 1900 give
// no career line, yet they do count in the club records checked at the end.
TEST_F(PlayerCareers, FirstCareersFromTheWorldHistory) {
  game_start_date.set(180, 2000);
  season(2000);
  db_staff[0].club = 1;
  const STAFF_HISTORY rows[] = {
      {0, 0, 2000, 1, 0, 30, 5},        // the start season: ignored
      {1, 0, 1899, 0, 0, 30, 5},        // before 1900: ignored
      {2, 0, 1998, 0, 0, 20, 2},
      {3, 0, 1999, 2, 0, 10, 1},        // a season at two clubs: the one he stays with last
      {4, 0, 1999, 1, 0, 5, 1},
      {5, 0, 1997, NO_LINK, 0, 7, 0},   // unknown club
  };
  allocate_table(db_staff_history, std::size(rows));
  db_staff_history_count = static_cast<int32_t>(std::size(rows));
  std::memcpy(db_staff_history, rows, sizeof rows);
  // The club records have to exist before the histories are built, because the build also enters
  // the past seasons there.
  create_club_records();
  player_stats->build_initial_histories();
  // The build uses up the table: its pointer is null afterwards, and a second build would need a
  // new one.
  EXPECT_EQ(db_staff_history, nullptr);
  const std::vector<LineView> lines = lines_of(player_stats->get_history(&db_staff[0]));
  const std::vector<LineView> expected = {{2000, 1, 0, 0}, {1999, 1, 0, 5}, {1999, 2, 0, 10}, {1998, 0, 0, 20},
                                          {1997, CAREER_UNKNOWN_CLUB, 0, 7}};
  EXPECT_EQ(lines, expected);
  // Only the present club counts here, so the total is the 5 appearances of 1999 at club 1.
  EXPECT_EQ(player_stats->club_league_total(&db_players[0], 1), 5);
  // Every season at a known club goes to the club's all-time records.
  std::vector<std::vector<int>> held;
  for (int32_t c = 0; c < 3; ++c) {
    const CLUB_RECORD_SET* set = club_records->get_all_time_records(club_at(c), 0);
    ASSERT_NE(set, nullptr);
    held.push_back({set->league_apps.holder.person, c, set->league_apps.value, set->career_league_goals.value});
  }
  // Each row is person, club, appearances and goals. Club 0 adds the rows of 1899 and 1998, 30 +
  // 20 and 5 + 2; club 1 adds the start season to 1999, 30 + 5 and 5 + 1.
  EXPECT_EQ(held, (std::vector<std::vector<int>>{{0, 0, 50, 7}, {0, 1, 35, 6}, {0, 2, 10, 1}}));
  // The fixture does not create the club records, so this test has to release them itself.
  destroy_club_records();
}

TEST_F(PlayerCareers, TheLastTripleOfTheWorldHistoryIsOrderedToo) {
  game_start_date.set(180, 2000);
  season(2000);
  db_staff[1].club = 3;
  // Person 1's last three records: 1998 at 3 and 4, then 1999 at 3; club 3 must come last
  // within 1998, so the 1998 lines read 4 then 3 from the oldest.
  const STAFF_HISTORY rows[] = {{0, 1, 1998, 3, 0, 1, 0}, {1, 1, 1998, 4, 0, 2, 0}, {2, 1, 1999, 3, 0, 3, 0}};
  allocate_table(db_staff_history, std::size(rows));
  db_staff_history_count = 3;
  std::memcpy(db_staff_history, rows, sizeof rows);
  player_stats->build_initial_histories();
  const std::vector<CAREER_ENTRY> stored = player_stats->stored_entries(&db_staff[1]);
  // Three seasons store two entries each, so indexes 0 and 2 are the first entries of the first
  // two seasons.
  ASSERT_EQ(stored.size(), 6u);
  EXPECT_EQ(+stored[0].club, 4);
  EXPECT_EQ(+stored[2].club, 3);
  EXPECT_EQ(+stored[2].season, 1998);
}

// ---- texts ----

TEST(PlayerStatsTexts, Cells) {
  PLAYER_STAT_BLOCK b{};
  b.appearances = 12;
  b.substitute_appearances = 3;
  b.goals = 4;
  b.penalties_first = 2;
  b.penalties_second = 3;
  b.rating_sum = 84;
  b.passes_attempted = 19;
  b.passes_completed = 10;
  b.minutes = 900;
  b.tackles = 20;
  PLAYER_STAT_BLOCK none{};
  struct Case {
    const PLAYER_STAT_BLOCK* block;
    // split shows the second count in brackets and takes substitutes out of the first, 12 - 3 = 9.
    // per adds the appearances after a slash. zero asks for a figure where an empty value would
    // otherwise be a dash.
    int column, split, per, zero;
    const char* text;
  } cases[] = {
      {&b, 1, 1, 0, 0, "9 (3)"},   {&b, 1, 0, 0, 0, "12"},     {&b, 2, 0, 1, 0, "4 / 12"},
      {&b, 4, 1, 0, 0, "2 (3)"},   {&b, 4, 0, 0, 0, "2"},      {&b, 13, 0, 0, 0, "-"},
      {&b, 14, 0, 0, 0, "2.0"},    {&b, 17, 0, 0, 0, "7.00"},  {&b, 17, 0, 1, 0, "7.00 / 12"},
      {&none, 17, 0, 0, 1, "----"}, {&none, 2, 0, 0, 0, "-"},  {&none, 2, 0, 0, 1, "0"},
  };
  for (const Case& c : cases) {
    char text[64];
    // The result is 1 for a placeholder too, so it does not tell whether the block had a value.
    EXPECT_EQ(PLAYER_STATS::format_cell(c.block, c.column, text, sizeof text, c.split, c.per, c.zero), 1);
    EXPECT_STREQ(text, c.text) << c.column;
  }
  // The twentieth pass reaches the minimum for a percentage: 10 of 20 is 50%, where 19 gave a
  // dash.
  b.passes_attempted = 20;
  char text[64];
  PLAYER_STATS::format_cell(&b, 13, text, sizeof text, 0, 0, 0);
  EXPECT_STREQ(text, "50%");
}

TEST(PlayerStatsTexts, NamesAndHeadings) {
  char text[64];
  EXPECT_EQ(PLAYER_STATS::scope_name(1, text, sizeof text), 1);
  EXPECT_STREQ(text, "Non Competitive");
  EXPECT_EQ(PLAYER_STATS::column_heading(3, text, sizeof text), 1);
  EXPECT_STREQ(text, "Con");
  EXPECT_EQ(PLAYER_STATS::column_heading(13, text, sizeof text), 1);
  EXPECT_STREQ(text, "Pass %");
  BoxRecorder boxes;
  // Column 18 has no heading, and a buffer of 50 characters is refused though the name would fit.
  // Each failure returns 0 and raises one box.
  EXPECT_EQ(PLAYER_STATS::column_heading(18, text, sizeof text), 0);
  EXPECT_EQ(PLAYER_STATS::scope_name(1, text, 50), 0);
  EXPECT_EQ(boxes.count(), 2u);
}

// ---- languages ----

class Languages : public PlayerStats {
 protected:
  void SetUp() override {
    // The base creates the statistics object before the language codes below are set. A test that
    // checks entries derived from nationalities must therefore destroy and create it again.
    PlayerStats::SetUp();
    // England 8, Spain plays Sweden (30), Brazil Norway (22), Germany Denmark (32).
    const int codes[] = {8, 30, 22, 32};
    // There must be a code for each of the kNations nations, so a larger world needs a longer
    // list.
    for (int n = 0; n < kNations; ++n) {
      db_nations[n].name_group = static_cast<int8_t>(codes[n]);
      db_nations[n].languages[0] = static_cast<uint8_t>(codes[n]);
      db_nations[n].languages[1] = 0;
    }
    kept_[0] = idx::SWEDEN, kept_[1] = idx::NORWAY, kept_[2] = idx::DENMARK;
    // The three globals point at nations of this small world, which lets the rules for
    // neighbouring languages find them.
    idx::SWEDEN = 1, idx::NORWAY = 2, idx::DENMARK = 3;
  }
  // The nation indexes are the world's globals: the tests after these read the real ones.
  void TearDown() override {
    idx::SWEDEN = kept_[0], idx::NORWAY = kept_[1], idx::DENMARK = kept_[2];
    PlayerStats::TearDown();
  }

 private:
  int32_t kept_[3] = {};
};

TEST_F(Languages, NaturalScores) {
  STAFF& s = db_staff[0];
  s.nationality = 1;  // a Swede
  s.second_nationality = 0;
  // A Swede scores the full 500 for the two neighbouring languages as well as for his own. His
  // second nationality gives 300 for language 8, and an unrelated language gives 0.
  const struct {
    int language, score;
  } cases[] = {{30, 500}, {22, 500}, {32, 500}, {8, 300}, {7, 0}};
  for (const auto& c : cases) EXPECT_EQ(language_score(&s, c.language), c.score) << c.language;
  s.nationality = NO_LINK;
  EXPECT_EQ(language_score(&s, 30), 0);
}

TEST_F(Languages, FluencyFromNationalitiesByAdaptability) {
  db_nations[0].languages[1] = 9;  // the English's second language
  // With all nationalities removed, only the people set up below get entries from a nationality.
  for (STAFF& s : std::span(db_staff, db_staff_count)) s.nationality = NO_LINK;
  const struct {
    int adaptability, language, fluency;
  } cases[] = {{20, 8, 10}, {20, 9, 6}, {1, 9, 2}, {1, 8, 6}};
  int person = 0;
  for (const auto& c : cases) {
    db_staff[person].nationality = 0;
    db_staff[person].adaptability = static_cast<uint8_t>(c.adaptability);
    ++person;
  }
  db_staff[person].nationality = 0;
  db_staff[person].second_nationality = 2;
  db_staff[person].adaptability = 1;  // Norwegian from a second nationality: 300 - 190
  db_nations[2].languages[1] = 40;
  // The entries are derived when the object is created, so it is made again once nationalities and
  // adaptability are in place.
  destroy_player_stats();
  create_player_stats();
  person = 0;
  for (const auto& c : cases) EXPECT_EQ(player_stats->language_fluency(&db_staff[person++], c.language), c.fluency);
  EXPECT_EQ(player_stats->language_fluency(&db_staff[person], 22), 2);
  EXPECT_EQ(player_stats->language_fluency(&db_staff[person], 40), -1);  // 100 below 190
}

// Every person's entries are those of a walk over all 64 languages by language_score, for
// nations with shared, neighbouring, missing and out-of-range languages.
TEST_F(Languages, FluencyFromNationalitiesMatchesEveryLanguagesScore) {
  db_nations[0].languages[1] = 30;  // England shares Sweden's language
  db_nations[1].languages[1] = 0;
  db_nations[2].languages[1] = 70;  // beyond the 64 codes
  db_nations[3].languages[1] = 7;
  const int32_t nations[] = {0, 1, 2, 3, NO_LINK};
  for (int32_t i = 0; i < db_staff_count; ++i) {
    db_staff[i].nationality = nations[i % 5];
    // The shift by i / 5 pairs each first nationality with each second one within 25 people, the
    // missing ones included.
    db_staff[i].second_nationality = nations[(i / 5 + i) % 5];
    // Multiplying by 7 before taking the remainder by 20 reaches each adaptability from 1 to 20 in
    // any 20 people in a row.
    db_staff[i].adaptability = static_cast<uint8_t>(1 + i * 7 % 20);
  }
  destroy_player_stats();
  create_player_stats();
  for (int32_t i = 0; i < db_staff_count; ++i)
    for (int language = 1; language <= 64; ++language) {
      const int s = language_score(&db_staff[i], language), t = (20 - db_staff[i].adaptability) * 10;
      // A person without a first nationality has no entry, whatever his second one scores. The
      // same holds for a score of 0 or one below the deduction, and -1 stands for no entry.
      const int expected = nation_at(db_staff[i].nationality) && s != 0 && s >= t ? std::min((s - t) / 50, 10) : -1;
      EXPECT_EQ(player_stats->language_fluency(&db_staff[i], language), expected) << i << " " << language;
    }
}

TEST_F(Languages, FamiliarityAtAClub) {
  STAFF& s = db_staff[0];
  s.nationality = 0;
  s.second_nationality = NO_LINK;
  s.club = 0;
  // Language 99 is not one he speaks; a club of his own nation gives the full 10 regardless.
  EXPECT_EQ(person_club_familiarity(&s, club(1), 99, 0), 10);   // his own nation's club
  EXPECT_EQ(person_club_familiarity(&s, club(6), 30, 0), 0);    // Spain speaks 30
  player_stats->add_language_entry(&s, 30, 4, 1);
  EXPECT_EQ(person_club_familiarity(&s, club(6), 30, 0), 4);
  EXPECT_EQ(person_club_familiarity(&s, club(6), 8, 0), 10);    // his own language
  // A contract with a club of his own club's nation gives the familiarity it holds.
  create_contract_manager();
  STAFF_CONTRACT contract{};
  contract.person = s.id;
  contract.club = 1;
  set_language_familiarity(contract, 3);
  ASSERT_NE(contract_manager->set_contract(&s, contract, false), nullptr);
  // The last argument decides whether a contract is consulted: with 1 the 3 held there replaces
  // the 10 that his nation would give.
  EXPECT_EQ(person_club_familiarity(&s, club(1), 8, 1), 3);
  EXPECT_EQ(person_club_familiarity(&s, club(1), 8, 0), 10);
  STAFF generated_person = s;
  // An id past the staff table has no stored entries, so the copy loses the fluency of 4 in
  // language 30. His nationality still gives him his own language.
  generated_person.id = db_staff_count;
  EXPECT_EQ(person_club_familiarity(&generated_person, club(6), 30, 0), 0);
  EXPECT_EQ(person_club_familiarity(&generated_person, club(6), 8, 0), 10);
}

TEST_F(Languages, RemovingAnyLanguageRemovesOneEntry) {
  STAFF& s = db_staff[5];
  const int before = player_stats->language_count();
  player_stats->add_language_entry(&s, 40, 3, 1);
  player_stats->add_language_entry(&s, 41, 3, 1);
  // Raising 3 by 9 stops at 10, the highest fluency.
  player_stats->raise_language_fluency(&s, 41, 9, 1);
  EXPECT_EQ(player_stats->language_fluency(&s, 41), 10);
  // Language -1 matches any language, yet one call removes a single entry: two were added, so one
  // remains over the count before.
  player_stats->remove_language_entry(&s, -1);
  EXPECT_EQ(player_stats->language_count(), before + 1);
}

TEST_F(Languages, EntriesAddedInAnyOrderAreAllFound) {
  // Two added unsorted, then each one sorted in: after a list out of order and after one in order.
  const struct { int person, language, fluency, sort; } adds[] = {
      {4, 50, 1, 0}, {2, 52, 2, 0}, {3, 51, 3, 1}, {2, 50, 4, 1}, {4, 49, 5, 1}, {0, 53, 6, 1}, {3, 49, 7, 1}};
  for (const auto& a : adds) player_stats->add_language_entry(&db_staff[a.person], a.language, a.fluency, a.sort);
  // Checked only after the last addition, so that an entry put out of place by a later sort would
  // be noticed.
  for (const auto& a : adds)
    EXPECT_EQ(player_stats->language_fluency(&db_staff[a.person], a.language), a.fluency) << a.person << " " << a.language;
}

TEST_F(Languages, SeasonsAbroadTeachTheLanguage) {
  game_start_date.set(180, 2000);
  current_date = game_start_date;
  STAFF& s = db_staff[0];
  s.nationality = 0;
  // Adaptability 20 makes the deduction zero, so days abroad turn into fluency undiminished.
  s.adaptability = 20;
  s.club = 0;
  s.club_job_date.set(180, 1999);
  // A player at a foreign club since before the start learns from his days there.
  STAFF& t = db_staff[1];
  t.nationality = 0;
  t.adaptability = 20;
  t.club = 6;
  t.club_job_date.set(180, 1999);  // 366 days before the start
  const STAFF_HISTORY rows[] = {
      {0, 0, 1996, 6, 0, 30, 0}, {1, 0, 1997, 6, 0, 30, 0}, {2, 0, 1998, 6, 0, 30, 0}, {3, 1, 1998, 1, 0, 10, 0}};
  allocate_table(db_staff_history, std::size(rows));
  db_staff_history_count = static_cast<int32_t>(std::size(rows));
  std::memcpy(db_staff_history, rows, sizeof rows);
  player_stats->build_initial_histories();
  // 2 x (3 x 60 + season - 2000) a season: 352 + 354 + 356, over 50: capped at 10.
  EXPECT_EQ(player_stats->language_fluency(&s, 30), 10);
  // His 366 days over 50 give 7, with the remainder dropped. The 1998 season at club 1 adds
  // nothing, as that club is in his own nation.
  EXPECT_EQ(player_stats->language_fluency(&t, 30), 7);
}

// ---- the member ----

TEST_F(PlayerStats, TheMemberRoundTrips) {
  line(0, 0, 0).goals = 1;
  line(1, 0, 1);
  FIXTURE f = fixture(kLeague, 0, 1);
  player_stats->update_after_match(&f, &record);
  player_stats->add_language_entry(&db_staff[3], 12, 5, 1);
  player_stats->add_career_move(&db_staff[0], -1, 0, 0, -1, 0);
  // Taken after the season is closed, so the bytes include the link from his record to the stored
  // entries.
  const std::vector<uint8_t> bytes = player_stats->member_bytes();
  const std::string archive = temp.path() + "/game.sav";
  ASSERT_EQ(player_stats->save_to_disk(archive.c_str()), 1);
  destroy_player_stats();
  ASSERT_EQ(create_player_stats(archive.c_str()), 1);
  EXPECT_EQ(player_stats->member_bytes(), bytes);
  // One league match fills the league and senior scopes, hence two entries.
  EXPECT_EQ(player_stats->stored_entries(&db_staff[0]).size(), 2u);
}

TEST_F(PlayerStats, AnOldMemberWidensItsBlocksAndHistory) {
  PLAYER_STATS loaded;  // made first: a new object starts the history file afresh
  // An old save: two blocks of 16 bytes, one chain of two 27-byte entries.
  const std::string history = os_path(make_path("KV3_TEMP", PLAYER_STATS_HISTORY_FILE));
  std::filesystem::remove(history);
  int32_t first = -1, cursor = -1;
  {
    FILE_LLIST old(make_path("KV3_TEMP", PLAYER_STATS_HISTORY_FILE), 27);
    for (int season : {1998, 1999}) {
      uint8_t e[27] = {};
      const int16_t year = static_cast<int16_t>(season);
      const int32_t club_index = 2, other = -1;
      std::memcpy(e, &year, 2);
      std::memcpy(e + 2, &club_index, 4);
      e[6] = 9;  // appearances
      std::memcpy(e + 22, &other, 4);
      // The scope is stored above the low three bits of this byte, so scope 6 is written as 6 <<
      // 3.
      e[26] = 6 << 3;
      // Each addition updates first and cursor. The record written below needs both to lead to
      // this chain.
      old.add_node(first, cursor, e);
    }
  }
  std::vector<uint8_t> m;
  // Appends raw bytes, so the order of the calls is the layout of the member: block capacity,
  // block count, blocks, record count, records, rating sums and three zero counts.
  auto put = [&m](const void* p, std::size_t n) { m.insert(m.end(), static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n); };
  const int32_t capacity = 100, n = 2, r = db_player_count, zero = 0;
  put(&capacity, 4);
  put(&n, 4);
  uint8_t block[16] = {5, 1, 2};
  put(block, 16);
  put(block, 16);
  put(&r, 4);
  for (int32_t i = 0; i < r; ++i) {
    PLAYER_STAT_RECORD rec{};
    // -1 marks a scope without a block. Zero would be a valid index and would give every person
    // the first block.
    for (std::size_t i = 0; i < sizeof rec.blocks / sizeof rec.blocks[0]; ++i) rec.blocks[i] = -1;
    rec.chain_first = rec.chain_cursor = -1;
    if (i == 0) {
      // Scope s is kept at index s - 1, so this gives person 0 the second block as his senior one.
      rec.blocks[5] = 1;
      rec.chain_first = first;
      rec.chain_cursor = cursor;
    }
    put(&rec, sizeof rec);
  }
  const double sums[4] = {680, 100, 680, 100};
  put(sums, sizeof sums);
  put(&zero, 4);
  put(&zero, 4);
  put(&zero, 4);
  // The loader is given the size of the history file because chain heads are checked against it.
  ASSERT_EQ(loaded.load_member(m.data(), m.size(), -253972, static_cast<int64_t>(std::filesystem::file_size(history))), 1);
  ASSERT_EQ(loaded.convert_old_history(), 1);
  EXPECT_EQ(loaded.get_scope(&db_players[0], 6)->appearances, 5);
  // The old block has no minutes, so after widening they must read 0 and not bytes of a
  // neighbouring field.
  EXPECT_EQ(loaded.get_scope(&db_players[0], 6)->minutes, 0);
  const std::vector<CAREER_ENTRY> entries = loaded.stored_entries(&db_staff[0]);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(+entries[1].season, 1999);
  EXPECT_EQ(+entries[1].club, 2);
  EXPECT_EQ(entries[1].block.appearances, 9);
  EXPECT_EQ(+entries[1].other_club, -1);
  EXPECT_EQ(entries[1].scope(), 6);
  // The conversion works through a second file, which must be gone once it has succeeded.
  EXPECT_FALSE(std::filesystem::exists(os_path(make_path("KV3_TEMP", PLAYER_STATS_CONVERSION_FILE))));
}

TEST_F(PlayerStats, ADamagedMemberIsRefused) {
  player_stats->get_or_create_scope(&db_players[0], 2);
  player_stats->add_language_entry(&db_staff[0], 12, 5, 1);
  const std::vector<uint8_t> good = player_stats->member_bytes();
  // Capacity and count take 8 bytes, the single block 32 and the record count 4, so the first
  // record starts at byte 44.
  const std::size_t records = 8 + 32 + 4;  // one block
  // A stored record is 39 bytes. Its six block indexes fill the first 24, which puts the chain
  // head at offset 24, and the four rating sums after the last record take another 32.
  const std::size_t after_records = records + static_cast<std::size_t>(db_player_count) * 39;
  struct Case {
    const char* what;
    std::size_t at;
    int32_t value;
  } cases[] = {
      {"more blocks than the capacity", 4, 101},
      {"another record count", 8 + 32, db_player_count + 1},
      {"a block index past the blocks", records, 1},
      {"a block index below -1", records, -2},
      {"a chain head off a record boundary", records + 24, 3},
      {"a chain head past the file", records + 24, 47},
      {"more free blocks than blocks", after_records + 32, 2},
      {"more languages than the capacity", after_records + 40, 101},
  };
  BoxRecorder boxes;
  for (const Case& c : cases) {
    // Each case damages a new copy in one place, so a refusal can only come from that value.
    std::vector<uint8_t> bad = good;
    std::memcpy(bad.data() + c.at, &c.value, 4);
    PLAYER_STATS loaded;
    const std::vector<uint8_t> before = loaded.member_bytes();
    EXPECT_EQ(loaded.load_member(bad.data(), bad.size(), CURRENT_SAVE_VERSION, 0), 0) << c.what;
    // A refused member must leave the object as it was, with no part of the damaged data taken
    // over.
    EXPECT_EQ(loaded.member_bytes(), before) << c.what;
  }
  EXPECT_EQ(boxes.count(), std::size(cases));
  PLAYER_STATS loaded;
  // No career was stored, so the undamaged member loads even with a history size of 0.
  EXPECT_EQ(loaded.load_member(good.data(), good.size(), CURRENT_SAVE_VERSION, 0), 1);
  // A member short of a single byte is refused as well.
  std::vector<uint8_t> cut(good.begin(), good.end() - 1);
  EXPECT_EQ(loaded.load_member(cut.data(), cut.size(), CURRENT_SAVE_VERSION, 0), 0);
}

}  // namespace

// Whole English seasons on the England world: England selected, no human seat, every
// match a quick result, from the new game to 1 September 2001, with the conference and
// without it. The 2000 tables are complete, the play-offs played, the clubs moved as the
// outcomes said, every cup has a winner and the 2001 shield is between the champions and
// the cup winners; a game saved in March 2001 plays on the same way twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "comp/cup.h"
#include "database/index_globals.h"
#include "season_harness.h"

namespace {

using namespace season_harness;

struct Division {
  const int32_t* record;
  int clubs, rounds, up, down;
};

std::vector<Division> divisions(bool extra) {
  std::vector<Division> out = {{&ENGLISH_PREMIER_DIVISION, 20, 38, 0, 3},
                               {&ENGLISH_FIRST_DIVISION, 24, 46, 3, 3},
                               {&ENGLISH_SECOND_DIVISION, 24, 46, 3, 4},
                               {&ENGLISH_THIRD_DIVISION, 24, 46, 4, 1}};
  if (extra) out.push_back({&ENGLISH_CONFERENCE, 22, 42, 1, 3});
  return out;
}

// The cups of the group; the FA cup and the shield after it are checked by a test of
// their own.
std::vector<int32_t> cups(bool extra, bool with_fa_cup = false) {
  std::vector<int32_t> out = {ENGLISH_LEAGUE_CUP, ENGLISH_AUTOGLASS_TROPHY};
  if (with_fa_cup) out.insert(out.end(), {ENGLISH_FA_CUP, ENGLISH_CHARITY_SHIELD});
  if (extra) out.insert(out.end(), {ENGLISH_FA_TROPHY, ENGLISH_CONFERENCE_CUP});
  return out;
}

const COMP_HISTORY* history(int32_t comp, int16_t season) {
  for (int32_t i = 0; i < db_comp_history_count; ++i)
    if (db_comp_history[i].comp == comp && db_comp_history[i].season == season) return &db_comp_history[i];
  return nullptr;
}

bool moves_up(int outcome) { return outcome == ROW_PROMOTED || outcome == ROW_CHAMPIONS; }

// The checks of one played game; the 2001 tables' clubs in division order.
std::vector<std::set<int32_t>> check_seasons(const Editions& editions, bool extra, bool with_fa_cup = false) {
  const std::vector<Division> table = divisions(extra);
  std::vector<std::set<int32_t>> next_tables;
  std::set<int32_t> in_2000;
  for (const Division& d : table) {
    const auto it = editions.find({*d.record, 2000});
    if (it == editions.end()) {
      ADD_FAILURE() << "no 2000 edition of " << *d.record;
      return {};
    }
    const std::set<int32_t> clubs = clubs_of(it->second);
    in_2000.insert(clubs.begin(), clubs.end());
  }
  for (std::size_t i = 0; i < table.size(); ++i) {
    const Division& d = table[i];
    SCOPED_TRACE(comp_at(*d.record)->name);
    const LeagueEdition& old = editions.at({*d.record, 2000});
    EXPECT_EQ(static_cast<int>(old.rows.size()), d.clubs);
    EXPECT_EQ(old.match_rounds, d.rounds);
    for (const TableRow& r : old.rows) EXPECT_EQ(r.played, d.rounds) << club_name(r.club);
    const bool playoffs = *d.record != ENGLISH_PREMIER_DIVISION && *d.record != ENGLISH_CONFERENCE;
    if (playoffs) {
      EXPECT_EQ(old.stages_built, 1);
      EXPECT_TRUE(old.stages_complete);
    }
    const bool top = i == 0;
    int up = 0, down = 0;
    for (const TableRow& r : old.rows) {
      up += !top && moves_up(r.outcome);
      down += r.outcome == ROW_RELEGATED;
    }
    EXPECT_EQ(up, d.up);
    EXPECT_EQ(down, d.down);
    // The new table: the clubs that stayed, the promoted from below, the relegated from above.
    std::set<int32_t> expected;
    for (const TableRow& r : old.rows)
      if (r.outcome != ROW_RELEGATED && (top || !moves_up(r.outcome))) expected.insert(r.club);
    if (i > 0)
      for (const TableRow& r : editions.at({*table[i - 1].record, 2000}).rows)
        if (r.outcome == ROW_RELEGATED) expected.insert(r.club);
    if (i + 1 < table.size())
      for (const TableRow& r : editions.at({*table[i + 1].record, 2000}).rows)
        if (moves_up(r.outcome)) expected.insert(r.club);
    const auto next = editions.find({*d.record, 2001});
    if (next == editions.end()) {
      ADD_FAILURE() << "no 2001 edition";
      continue;
    }
    const std::set<int32_t> now = clubs_of(next->second);
    EXPECT_EQ(static_cast<int>(now.size()), d.clubs);
    std::vector<int32_t> newcomers;
    std::set_difference(now.begin(), now.end(), expected.begin(), expected.end(), std::back_inserter(newcomers));
    // The lowest division takes its newcomers from outside the league's tables: three from
    // the pool into the conference, or the conference's best into the Third Division.
    const std::size_t from_outside = i + 1 == table.size() ? (extra ? 3u : 1u) : 0u;
    EXPECT_EQ(newcomers.size(), from_outside);
    for (int32_t c : newcomers) EXPECT_EQ(in_2000.count(c), 0u) << club_name(c);
    EXPECT_TRUE(std::includes(now.begin(), now.end(), expected.begin(), expected.end()));
    next_tables.push_back(now);
  }
  // A cup's winner is kept under the year of its final: 2001 for the 2000/01 cups, and
  // the shield's 2000 and 2001 matches in August.
  for (int32_t cup : cups(extra, with_fa_cup)) {
    const COMP_HISTORY* h = history(cup, 2001);
    EXPECT_TRUE(h && h->clubs[0] != -1) << comp_at(cup)->name;
  }
  // The 2001 shield: the 2000/01 champions against the cup winners (the runners-up when
  // the champions won both).
  EXPECT_NE(history(ENGLISH_CHARITY_SHIELD, 2000), nullptr);
  EXPECT_NE(history(ENGLISH_PREMIER_DIVISION, 2001), nullptr);
  if (!with_fa_cup) return next_tables;
  const COMP_HISTORY* league = history(ENGLISH_PREMIER_DIVISION, 2001);
  const COMP_HISTORY* fa_cup = history(ENGLISH_FA_CUP, 2001);
  const COMP_HISTORY* shield = history(ENGLISH_CHARITY_SHIELD, 2001);
  if (league && fa_cup && shield) {
    const int32_t champions = league->clubs[0];
    const int32_t other = fa_cup->clubs[0] == champions ? league->clubs[1] : fa_cup->clubs[0];
    EXPECT_EQ((std::set<int32_t>{+shield->clubs[0], +shield->clubs[1]}), (std::set<int32_t>{champions, other}));
  } else {
    ADD_FAILURE() << "no 2000 champions, cup winners or 2001 shield";
  }
  return next_tables;
}

const DATE kEnd(1, 8, 2001, -1);

// One straight game to 1 September 2001, checked; its review file is written beside the
// test program.
void play_and_check(bool extra, bool with_fa_cup, const char* review) {
  SeasonGame game;
  BoxRecorder boxes;
  ASSERT_TRUE(game.start(KV_ENGLAND_WORLD, {"ENG"}, 7, [extra] {
    NATION& england = db_nations[ENGLAND];
    england.activity = static_cast<uint8_t>(extra ? england.activity | NATION_EXTRA_DIVISION
                                                  : england.activity & ~NATION_EXTRA_DIVISION);
  }));
  EXPECT_EQ(comp_object(ENGLISH_CONFERENCE) != nullptr, extra);
  game.play_until(kEnd);
  EXPECT_TRUE(current_date.same_day_as(kEnd));
  check_seasons(game.editions, extra, with_fa_cup);
  write_review(game.review_path(review), game.editions, cups(extra, true));
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

TEST(EnglishSeason, WithTheConferenceTheLeaguesPlayTheirSeasonAndMoveTheirClubs) {
  play_and_check(true, false, "english_season_conference.txt");
}

TEST(EnglishSeason, WithoutTheConferenceTheBestConferenceClubGoesUp) {
  play_and_check(false, false, "english_season_no_conference.txt");
}

// Clubs of the non-league pool keep too few players in a new game to field a side: their
// squads are filled with generated players, so their ties are played, the cup has its
// 2000/01 winner and the 2001 shield is played between the champions and the cup winners.
TEST(EnglishSeason, TheFaCupAndTheShieldAfterItHaveTheirWinners) {
  play_and_check(true, true, "english_season_fa_cup.txt");
}

// A game saved in March 2001 and loaded twice plays on to the same tables, without a report.
TEST(EnglishSeason, AGameSavedInMarchPlaysOnTheSameWayTwice) {
  SeasonGame game;
  BoxRecorder boxes;
  ASSERT_TRUE(game.start(KV_ENGLAND_WORLD, {"ENG"}, 7, [] {}));
  game.play_until(DATE(15, 2, 2001, -1));
  const std::string save = game.dir.file("march.sav");
  ASSERT_TRUE(game.save_to(save));
  const Editions before = game.editions;
  std::vector<Editions> runs;
  for (int run = 0; run < 2; ++run) {
    game.editions = before;
    ASSERT_TRUE(game.load_from(save, 7));
    game.play_until(kEnd);
    runs.push_back(game.editions);
  }
  ASSERT_EQ(runs[0].size(), runs[1].size());
  for (const auto& [key, e] : runs[0]) {
    const auto other = runs[1].find(key);
    ASSERT_NE(other, runs[1].end());
    ASSERT_EQ(e.rows.size(), other->second.rows.size());
    for (std::size_t r = 0; r < e.rows.size(); ++r) {
      EXPECT_EQ(e.rows[r].club, other->second.rows[r].club) << key.first << " " << key.second << " " << r;
      EXPECT_EQ(e.rows[r].played, other->second.rows[r].played);
      EXPECT_EQ(e.rows[r].outcome, other->second.rows[r].outcome);
    }
  }
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

// A game saved in March and loaded plays every remaining match of the season, so its
// tables are complete and the season changes as in a straight game.
TEST(EnglishSeason, AGameSavedInMarchEndsItsSeason) {
  SeasonGame game;
  BoxRecorder boxes;
  ASSERT_TRUE(game.start(KV_ENGLAND_WORLD, {"ENG"}, 7, [] {}));
  game.play_until(DATE(15, 2, 2001, -1));
  const std::string save = game.dir.file("march.sav");
  ASSERT_TRUE(game.save_to(save));
  ASSERT_TRUE(game.load_from(save, 7));
  game.play_until(kEnd);
  check_seasons(game.editions, true);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

}  // namespace

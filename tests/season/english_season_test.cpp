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

// The divisions, top first: the lowest sends three down to the pool, or without the
// conference the Third Division's last club out and the conference's best in.
std::vector<Tier> divisions(bool extra) {
  std::vector<Tier> out = {{&idx::ENGLISH_PREMIER_DIVISION, 20, 38, 0, 3, 3},
                           {&idx::ENGLISH_FIRST_DIVISION, 24, 46, 1, 3, 3},
                           {&idx::ENGLISH_SECOND_DIVISION, 24, 46, 1, 4, 4},
                           {&idx::ENGLISH_THIRD_DIVISION, 24, 46, 1, 1, 1}};
  if (extra) out.push_back({&idx::ENGLISH_CONFERENCE, 22, 42, 0, 3, 3});
  return out;
}

// The cups of the group; the FA cup and the shield after it are checked by a test of
// their own.
std::vector<int32_t> cups(bool extra, bool with_fa_cup = false) {
  std::vector<int32_t> out = {idx::ENGLISH_LEAGUE_CUP, idx::ENGLISH_AUTOGLASS_TROPHY};
  if (with_fa_cup) out.insert(out.end(), {idx::ENGLISH_FA_CUP, idx::ENGLISH_CHARITY_SHIELD});
  if (extra) out.insert(out.end(), {idx::ENGLISH_FA_TROPHY, idx::ENGLISH_CONFERENCE_CUP});
  return out;
}

const COMP_HISTORY* history(int32_t comp, int16_t season) {
  for (int32_t i = 0; i < db_comp_history_count; ++i)
    if (db_comp_history[i].comp == comp && db_comp_history[i].season == season) return &db_comp_history[i];
  return nullptr;
}

// The checks of one played game.
void check_seasons(const Editions& editions, bool extra, bool with_fa_cup = false) {
  check_moves(divisions(extra), editions);
  // A cup's winner is kept under the year of its final: 2001 for the 2000/01 cups, and
  // the shield's 2000 and 2001 matches in August.
  for (int32_t cup : cups(extra, with_fa_cup)) {
    const COMP_HISTORY* h = history(cup, 2001);
    EXPECT_TRUE(h && h->clubs[0] != -1) << comp_at(cup)->name;
  }
  // The 2001 shield: the 2000/01 champions against the cup winners (the runners-up when
  // the champions won both).
  EXPECT_NE(history(idx::ENGLISH_CHARITY_SHIELD, 2000), nullptr);
  EXPECT_NE(history(idx::ENGLISH_PREMIER_DIVISION, 2001), nullptr);
  if (!with_fa_cup) return;
  const COMP_HISTORY* league = history(idx::ENGLISH_PREMIER_DIVISION, 2001);
  const COMP_HISTORY* fa_cup = history(idx::ENGLISH_FA_CUP, 2001);
  const COMP_HISTORY* shield = history(idx::ENGLISH_CHARITY_SHIELD, 2001);
  if (league && fa_cup && shield) {
    const int32_t champions = league->clubs[0];
    const int32_t other = fa_cup->clubs[0] == champions ? league->clubs[1] : fa_cup->clubs[0];
    EXPECT_EQ((std::set<int32_t>{+shield->clubs[0], +shield->clubs[1]}), (std::set<int32_t>{champions, other}));
  } else {
    ADD_FAILURE() << "no 2000 champions, cup winners or 2001 shield";
  }
}

const DATE kEnd(1, 8, 2001, -1);

// One straight game to 1 September 2001, checked; its review file is written beside the
// test program.
void play_and_check(bool extra, bool with_fa_cup, const char* review) {
  SeasonGame game;
  BoxRecorder boxes;
  ASSERT_TRUE(game.start(KV_ENGLAND_WORLD, {"ENG"}, 7, [extra] {
    NATION& england = db_nations[idx::ENGLAND];
    england.activity = static_cast<uint8_t>(extra ? england.activity | NATION_EXTRA_DIVISION
                                                  : england.activity & ~NATION_EXTRA_DIVISION);
  }));
  EXPECT_EQ(comp_object(idx::ENGLISH_CONFERENCE) != nullptr, extra);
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
  expect_same_tables(runs[0], runs[1]);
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

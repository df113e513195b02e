// The world rankings page by page, the European coefficients with their places, and the
// English Intertoto place asked of a club's manager by news.
#include <gtest/gtest.h>

#include <string>

#include "../game/menubar_fixture.h"
#include "comp/fifa_rankings.h"
#include "comp/uefa_seeding.h"
#include "database/index_globals.h"
#include "news/news.h"
#include "news/news_item.h"
#include "people/national_teams.h"
#include "screens/comp_screens.h"
#include "screens/screen_frame.h"
#include "support/boxes.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

TEST(RankingPages, PagesAndTheirSteps) {
  // A part-filled page counts as a whole one: 203 rows at 40 a page fill five pages and leave
  // three rows for a sixth, while 200 fill five exactly. An empty list still has one page, so page
  // 1 is valid even with nothing to show.
  EXPECT_EQ(ranking_page_count(203, 40), 6);
  EXPECT_EQ(ranking_page_count(200, 40), 5);
  EXPECT_EQ(ranking_page_count(0, 40), 1);
  struct Case {
    int32_t page, pages, action, expected;
  };
  // Pages count from 1 and steps are clamped at both ends: 1 plus ten of 6 stops at 6, and 11 back
  // ten lands on 1. The last case passes an action that is no page button and must leave page 4 as
  // it was.
  const Case cases[] = {
      {1, 6, FIFA_PAGE_NEXT_TEN, 6},  {1, 6, FIFA_PAGE_NEXT, 2},      {6, 6, FIFA_PAGE_NEXT, 6},
      {11, 20, FIFA_PAGE_BACK_TEN, 1}, {12, 20, FIFA_PAGE_BACK_TEN, 2}, {2, 6, FIFA_PAGE_BACK, 1},
      {1, 6, FIFA_PAGE_BACK, 1},      {3, 6, FIFA_PAGE_BACK, 2},      {5, 20, FIFA_PAGE_NEXT_TEN, 15},
      {4, 6, 99, 4}};
  for (const Case& c : cases)
    EXPECT_EQ(step_ranking_page(c.page, c.pages, c.action), c.expected)
        << c.page << " of " << c.pages << " action " << c.action;
}

// The menu bar's two commands and the news item's Respond reach the screens.
TEST(RankingPages, TheOpenersAreRegistered) {
  // Nothing is opened between the reset and the checks, so the openers must be registered without
  // any screen having run first.
  reset_game_registry();
  for (const GameOp op : {GameOp::open_fifa_rankings_screen, GameOp::open_uefa_coefficients_screen,
                          GameOp::open_european_place_dialog})
    EXPECT_TRUE(game_op_registered(op)) << game_op_name(op);
}

TEST(RankingPages, TheCoefficientsSeasonIsTheYearAfterTheTables) {
  char text[40];
  // Both years move on from the table's year, and the second is cut to its last digits without
  // zero padding: 2000 gives 2001 and 2, 2098 gives 2099 and 0.
  uefa_coefficients_subtitle(2000, text, sizeof text);
  EXPECT_STREQ(text, "2001/2");
  uefa_coefficients_subtitle(2008, text, sizeof text);
  EXPECT_STREQ(text, "2009/10");
  uefa_coefficients_subtitle(2098, text, sizeof text);
  EXPECT_STREQ(text, "2099/0");
}

class RankingScreens : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    club = run_first_club(0);
    // A fatal failure here keeps the test body from running, so the tests use club without
    // checking it again.
    ASSERT_NE(club, nullptr);
    set_drawing_seat(seat(0));
  }
  // The tests put these objects in globals that outlive the fixture. They are deleted and nulled
  // before the base teardown so that the next test starts without them; the test of a missing
  // ranking depends on that. Deleting a null pointer is harmless, so a test need not create them
  // all.
  void TearDown() override {
    delete uefa_seeding;
    uefa_seeding = nullptr;
    delete news;
    news = nullptr;
    destroy_national_teams();
    MenubarTest::TearDown();
  }
  CLUB* club = nullptr;
  // Must stay declared before env, whose initialiser reads this path. Members are destroyed in
  // reverse order, so env goes before the directory does.
  TempDir temp;
  ScopedEnv env{"KV3_TEMP", temp.path().c_str()};
};

TEST_F(RankingScreens, TheWorldRankingsPageByPage) {
  ASSERT_EQ(create_national_teams(), 1);
  FIFA_RANKINGS* ranking = national_teams->ranking();
  const std::size_t ranked = ranking->get_sorted_nations().size();
  ASSERT_GT(ranked, 0u);
  // The 2 passed as the month must read as March in the heading checked below.
  ranking->last_update = DATE(18, 2, 2001, -1);
  ASSERT_EQ(open_fifa_rankings_screen(), 1);
  expect_labels_fit("fifa_rankings");
  EXPECT_GE(widget_text("FIFA World Rankings"), 0);
  EXPECT_GE(widget_text("March 2001"), 0);
  EXPECT_GE(widget_text("1st"), 0);
  // Parameter 1 holds the number of ranked rows, 2 the current page and 3 the page count.
  EXPECT_EQ(screen_manager.get_param(1), static_cast<int32_t>(ranked));
  const int32_t pages = screen_manager.get_param(3);
  // The integer division gives the whole rows that fit in the list: a font height of 10 would give
  // 34 rows, and 203 nations would then need six pages.
  EXPECT_EQ(pages, ranking_page_count(static_cast<int32_t>(ranked), 349 / get_font_height(LIST_FONT)));
  // The top nation's name links to its national team.
  const FIFA_RANKING_ROW* top = ranking->get_sorted_nations()[0];
  const NATION* nation = nation_at(top->nation_id);
  ASSERT_NE(nation, nullptr);
  // The name is drawn with two leading spaces, so the search text needs them too.
  const int name = widget_text(("  " + std::string(nation->name)).c_str());
  ASSERT_GE(name, 0);
  EXPECT_EQ(d().guios[name].action, LINK_CLUB);
  // Steps past the end stay on the last page; the kept list stays as it was built.
  if (widget(FIFA_PAGE_NEXT_TEN) >= 0) {
    EXPECT_EQ(command(FIFA_PAGE_NEXT_TEN), SCREEN_REDRAW_AGAIN);
    EXPECT_EQ(screen_manager.get_param(2), pages);
    draw();
  }
  EXPECT_EQ(widget(FIFA_PAGE_NEXT), -1);  // greyed on the last page
  EXPECT_EQ(screen_manager.get_param(1), static_cast<int32_t>(ranked));
  free_fifa_rankings_list();
  EXPECT_EQ(screen_manager.get_param(1), 0);
}

TEST_F(RankingScreens, WithoutARankingNothingIsDrawnButTheError) {
  ASSERT_EQ(open_fifa_rankings_screen(), 1);
  // Opening succeeds even without a ranking; the recorder starts afterwards, so the single box
  // counted comes from the draw.
  BoxRecorder boxes;
  draw();
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_EQ(widget(FIFA_PAGE_NEXT), -1);
}

TEST_F(RankingScreens, TheCoefficientsWithTheirPlacesAndCompetitionLinks) {
  uefa_seeding = new UEFA_SEEDING();
  uefa_seeding->season_year = 2000;
  uefa_seeding->entry_count = 2;
  uefa_seeding->entries[0] = {club->nation, 0, 41.5f, 4, 3, 2, 0, 0};
  // The second row needs a nation other than the club's: 1 if the club's is 0, otherwise 0.
  uefa_seeding->entries[1] = {club->nation == 0 ? 1 : 0, 0, 7.25f, 1, 2, 1, 0, 0};
  ASSERT_EQ(open_uefa_coefficients_screen(), 1);
  expect_labels_fit("uefa_coefficients");
  EXPECT_GE(widget_text("UEFA Coefficients"), 0);
  EXPECT_GE(widget_text("2001/2"), 0);
  EXPECT_GE(widget_text("41.50"), 0);
  EXPECT_GE(widget_text("7.25"), 0);
  EXPECT_GE(widget_text("2nd"), 0);
  struct Heading {
    const char* text;
    int32_t comp;
  };
  for (const Heading& h : {Heading{"ECC", idx::EUROPEAN_CHAMPIONS_CUP}, Heading{"UEFA", idx::UEFA_CUP},
                           Heading{"INTER", idx::INTER_TOTO_CUP}}) {
    const int w = widget_text(h.text);
    ASSERT_GE(w, 0) << h.text;
    // A heading links only if the loaded database has that competition; otherwise its action must
    // be 0.
    const bool linked = comp_at(h.comp) != nullptr;
    EXPECT_EQ(d().guios[w].action, linked ? LINK_COMPETITION : 0) << h.text;
    if (linked) EXPECT_EQ(d().guio_object(w), h.comp) << h.text;
  }
  // The list's area is kept for the event's scroll row.
  EXPECT_GT(screen_manager.get_param(1), 0);
}

// The English place: the item of the manager's club for the table's season.
class EuropeanPlace : public RankingScreens {
 protected:
  void SetUp() override {
    RankingScreens::SetUp();
    news = new NEWS();
    uefa_seeding = new UEFA_SEEDING();
    uefa_seeding->season_year = 2001;
  }
  // Parameter 0 marks the item answered, 1 is the club, 2 the season and 3 whether the answer was
  // Yes. The front item is taken as the one just added, which matters when a test makes several
  // offers. A return of 0 means no item was held.
  int32_t offer(int32_t club_id, int32_t season, int32_t answered = 0) {
    NEWS_ITEM item(NEWS_INTERTOTO_INVITATION, 0);
    item.set_param(0, answered);
    item.set_param(1, club_id);
    item.set_param(2, season);
    item.set_param(3, 0);
    news->add_for_manager(&item, seat(0));
    const std::vector<NEWS_ITEM> held = news->copy_category(seat(0), 0);
    return held.empty() ? 0 : held.front().key;
  }
  // Returns a copy, so call it again after each answer. The check is non-fatal because gtest's
  // fatal ones need a void function.
  NEWS_ITEM stored(int32_t key) {
    NEWS_ITEM item;
    EXPECT_TRUE(news->find_item(seat(0), key, &item));
    return item;
  }
  // Returns 0 if the dialog does not open. Otherwise it closes the dialog after the command, so
  // another can be opened next.
  int respond(int32_t key, int32_t answer) {
    if (open_european_place_dialog(seat(0), key) != 1) return 0;
    draw();
    const int r = command(answer);
    close_top();
    return r;
  }
};

TEST_F(EuropeanPlace, AnswersMarkTheItemAndYesAppliesOnce) {
  const int32_t key = offer(club->id, 2001);
  ASSERT_NE(key, 0);
  ASSERT_EQ(open_european_place_dialog(seat(0), key), 1);
  expect_labels_fit("european_place");
  EXPECT_GE(widget_text("Please Confirm"), 0);
  ASSERT_EQ(command(EUROPEAN_PLACE_YES), SCREEN_CLOSE_STACKED);
  close_top();
  EXPECT_EQ(+stored(key).params[0], 1);
  EXPECT_EQ(+stored(key).params[3], 1);
  // Asserted before the first applicant is read, since there may be none.
  ASSERT_EQ(uefa_seeding->applicant_count, 1);
  EXPECT_EQ(uefa_seeding->applicants[0], +club->id);
  // The news no longer offers Respond; a dialog reached again records nothing more.
  char label[64];
  NEWS::Opener opener = nullptr;
  const NEWS_ITEM item = stored(key);
  EXPECT_EQ(news->get_action(&item, seat(0), label, sizeof label, &opener), 0);
  // An answered item still opens its dialog and Yes still closes it, but the count stays at 1.
  EXPECT_EQ(respond(key, EUROPEAN_PLACE_YES), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(uefa_seeding->applicant_count, 1);
  // No answers the item and applies nothing.
  const int32_t declined = offer(club->id, 2001);
  EXPECT_EQ(respond(declined, EUROPEAN_PLACE_NO), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(+stored(declined).params[0], 1);
  EXPECT_EQ(+stored(declined).params[3], 0);
  EXPECT_EQ(uefa_seeding->applicant_count, 1);
}

TEST_F(EuropeanPlace, AtMostThirtyApplicantsAreRecorded) {
  uefa_seeding->applicants = new int32_t[UEFA_APPLICANTS_MAX];
  // Filling with -1 keeps the club's id out of the list, so only the full count can stop it being
  // added.
  for (int i = 0; i < UEFA_APPLICANTS_MAX; ++i) uefa_seeding->applicants[i] = -1;
  uefa_seeding->applicant_count = UEFA_APPLICANTS_MAX;
  const int32_t key = offer(club->id, 2001);
  EXPECT_EQ(respond(key, EUROPEAN_PLACE_YES), SCREEN_CLOSE_STACKED);
  // The Yes is marked on the item even though the full list takes no more applicants.
  EXPECT_EQ(+stored(key).params[3], 1);
  EXPECT_EQ(uefa_seeding->applicant_count, UEFA_APPLICANTS_MAX);
}

TEST_F(EuropeanPlace, AnItemOfAnotherClubOrSeasonOpensNothing) {
  const CLUB* other = nullptr;
  for (int32_t i = 0; i < db_club_count && !other; ++i)
    if (db_clubs[i].id != club->id) other = &db_clubs[i];
  ASSERT_NE(other, nullptr);
  struct Case {
    const char* what;
    int32_t club_id, season;
  };
  // Each case breaks one condition: the first two have the wrong club in the right season, the
  // last the right club in 2000 instead of 2001.
  const Case cases[] = {{"another club", other->id, 2001}, {"no club", -1, 2001}, {"a past season", club->id, 2000}};
  for (const Case& c : cases) {
    const int32_t key = offer(c.club_id, c.season);
    // A new recorder for each case keeps its count separate from the boxes of earlier ones.
    BoxRecorder boxes;
    EXPECT_EQ(open_european_place_dialog(seat(0), key), 0) << c.what;
    EXPECT_EQ(boxes.count(), 1u) << c.what;
  }
  BoxRecorder boxes;
  // This key was not returned by any offer. The count below covers all four refusals.
  EXPECT_EQ(open_european_place_dialog(seat(0), 123456), 0);
  EXPECT_EQ(uefa_seeding->applicant_count, 0);
}

}  // namespace

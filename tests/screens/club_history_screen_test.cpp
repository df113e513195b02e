// The club history screen over the tiny world: a national team's greyed views, nine
// titles in a row over two rows, the drop-down without league seasons, the qualifying
// sections' season labels, and another club opened with the views and kinds kept.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../game/menubar_fixture.h"
#include "club/club_history.h"
#include "database/comp_history.h"
#include "database/index_globals.h"
#include "people/staff_records.h"
#include "screens/club_history_screen.h"

namespace {

// Checks what the club history screen puts in its widgets and parameter slots by opening it,
// setting a slot and drawing again. Opening fills the slots, the draw corrects them and builds the
// widget list, and the lookup helpers read that list back, so a slot set by hand shows its effect
// only after the next draw. The title history is a shared table which one test rewrites in place;
// the set-up copies it and the tear-down puts it back. The staff records exist only for the test
// that creates them.
class ClubHistoryScreen : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    sit(0);
    club = first_club();
    ASSERT_NE(club, nullptr);
    saved_history.assign(db_comp_history, db_comp_history + db_comp_history_count);
  }
  void TearDown() override {
    screen_manager.reset();
    // Guarded by the flag because just one test creates these records; the others leave nothing to
    // destroy.
    if (made_records) destroy_staff_records();
    std::copy(saved_history.begin(), saved_history.end(), db_comp_history);
    MenubarTest::TearDown();
  }
  static int widget_of(int32_t action, int32_t v) {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == action && d().guios[i].user_value2 == v) return i;
    return -1;
  }
  // The texts of the cells of the column of the area, by row.
  static std::vector<std::string> column(int16_t area, int c) {
    // The list grows to the highest row met, so a row without a cell in this column stays an empty
    // string: cells in rows 0 and 2 give three entries, the middle one "". Rows after the last
    // cell are not counted.
    std::vector<std::string> out;
    for (int i = 0; i < d().guio_count; ++i) {
      const GUIO& g = d().guios[i];
      if (g.parent != area || g.column != c) continue;
      if (out.size() <= static_cast<std::size_t>(g.row)) out.resize(static_cast<std::size_t>(g.row) + 1);
      out[static_cast<std::size_t>(g.row)] = g.text;
    }
    return out;
  }
  CLUB* club = nullptr;
  std::vector<COMP_HISTORY> saved_history;
  bool made_records = false;
};

TEST_F(ClubHistoryScreen, ANationalTeamShowsNeitherPositionsNorTransfers) {
  CLUB* national = first_national_team();
  ASSERT_NE(national, nullptr);
  for (const int32_t view : {CLUB_HISTORY_POSITIONS, CLUB_HISTORY_TRANSFERS}) {
    ASSERT_EQ(open_club_history_screen(national, 0, 0), 1);
    screen_manager.set_param(CLUB_HISTORY_SLOT_VIEW, view);
    draw();
    // The draw itself writes the fallback view into the slot, so the slot is read after it and not
    // before.
    EXPECT_EQ(screen_manager.get_param(CLUB_HISTORY_SLOT_VIEW), CLUB_HISTORY_COMPETITIONS) << view;
    EXPECT_LT(widget_of(CLUB_HISTORY_VIEW_TAB, CLUB_HISTORY_POSITIONS), 0);
    EXPECT_LT(widget_of(CLUB_HISTORY_VIEW_TAB, CLUB_HISTORY_TRANSFERS), 0);
    EXPECT_GE(widget_text("Positions"), 0) << "drawn greyed";
  }
  // A club has both.
  ASSERT_EQ(open_club_history_screen(club, 0, 0), 1);
  draw();
  EXPECT_GE(widget_of(CLUB_HISTORY_VIEW_TAB, CLUB_HISTORY_POSITIONS), 0);
  EXPECT_EQ(screen_manager.get_param(CLUB_HISTORY_SLOT_VIEW), CLUB_HISTORY_RECORDS);
}

TEST_F(ClubHistoryScreen, NineTitlesInARowFillARowOfEightAndOneMore) {
  ASSERT_GE(db_comp_history_count, 9);
  for (int32_t i = 0; i < db_comp_history_count; ++i) {
    COMP_HISTORY& h = db_comp_history[i];
    // Every record loses its four places first, so the world's own results cannot add titles to
    // the nine given below.
    for (int c = 0; c < 4; ++c) h.clubs[c] = -1;
    if (i >= 9) continue;
    h.comp = 0;
    // Seasons 1990 to 1998, one title each and all in the same competition, which makes the run of
    // nine.
    h.season = static_cast<int16_t>(1990 + i);
    h.clubs[0] = club->id;
  }
  ASSERT_EQ(open_club_history_screen(club, 0, 0), 1);
  screen_manager.set_param(CLUB_HISTORY_SLOT_VIEW, CLUB_HISTORY_COMPETITIONS);
  draw();
  const int16_t area = static_cast<int16_t>(screen_manager.get_param(31));
  const std::vector<std::string> years = column(area, 2);
  ASSERT_EQ(years.size(), 2u);
  // Eight years in a row are parted by seven commas; the ninth stands alone on the next row and
  // has none.
  EXPECT_EQ(std::count(years[0].begin(), years[0].end(), ','), 7) << years[0];
  EXPECT_EQ(years[1].find(','), std::string::npos) << years[1];
  const std::vector<std::string> places = column(area, 1);
  EXPECT_EQ(places[0], "  Winners");
  EXPECT_TRUE(places.size() < 2 || places[1].empty()) << "the second row leaves the place empty";
  // Without league seasons the drop-down has no Domestic Leagues.
  EXPECT_LT(widget_of(CLUB_HISTORY_CHOOSE, -2), 0);
  EXPECT_GE(widget_of(CLUB_HISTORY_CHOOSE, -1), 0);
}

TEST_F(ClubHistoryScreen, AQualifyingSectionsSeasonIsLabelledTwoYearsOn) {
  // The index is a global, so it is put back at the end. The checks between are EXPECTs, which go
  // on after a failure and let the last line run.
  const int32_t saved = idx::WORLD_CUP_EUROPEAN_QUALIFYING_SECTION;
  idx::WORLD_CUP_EUROPEAN_QUALIFYING_SECTION = 3;
  EXPECT_EQ(cup_season_label_year(3, 2000), 2002);
  EXPECT_EQ(cup_season_label_year(4, 2000), 2000);
  idx::WORLD_CUP_EUROPEAN_QUALIFYING_SECTION = saved;
}

TEST_F(ClubHistoryScreen, AnotherClubKeepsTheViewTheSetAndTheKinds) {
  ASSERT_EQ(open_club_history_screen(club, 0, 1), 1);
  EXPECT_EQ(screen_manager.get_param(CLUB_HISTORY_SLOT_VIEW), 8) << "the players' view";
  EXPECT_EQ(screen_manager.get_param(19), 32) << "the fans' player of the year";
  screen_manager.set_param(CLUB_HISTORY_SLOT_SET, 1);
  screen_manager.set_param(13, 9);
  draw();
  CLUB* other = nullptr;
  for (int32_t i = 0; i < db_club_count && !other; ++i)
    if (&db_clubs[i] != club && !is_national_team(&db_clubs[i])) other = &db_clubs[i];
  ASSERT_NE(other, nullptr);
  // The pending action makes this opening look like a press on a club link. The last argument is 0
  // here where the first opening had 1, so view 8 can only have been carried over.
  screen_manager.pending_action = CLUB_HISTORY_OPEN_CLUB;
  ASSERT_EQ(open_club_history_screen(other, 1, 0), 1);
  EXPECT_EQ(screen_manager.get_param(CLUB_HISTORY_SLOT_CLUB), +other->id);
  EXPECT_EQ(screen_manager.get_param(CLUB_HISTORY_SLOT_VIEW), 8);
  EXPECT_EQ(screen_manager.get_param(CLUB_HISTORY_SLOT_SET), 1);
  EXPECT_EQ(screen_manager.get_param(13), 9);
  EXPECT_EQ(screen_manager.get_param(19), 32);
  draw();
  // A record name of the records view opens its view on that kind.
  screen_manager.set_param(CLUB_HISTORY_SLOT_VIEW, CLUB_HISTORY_RECORDS);
  draw();
  const int biggest = widget_of(CLUB_HISTORY_RECORD, 7);
  // The record's row may be absent in this world; the press is tried only when it was drawn.
  if (biggest >= 0) {
    EXPECT_EQ(event(biggest), SCREEN_REDRAW_AGAIN);
    EXPECT_EQ(screen_manager.get_param(CLUB_HISTORY_SLOT_VIEW), 6);
    EXPECT_EQ(screen_manager.get_param(13), 7);
  }
}

TEST_F(ClubHistoryScreen, AHundredLandmarksScrollAndOneMorePages) {
  ASSERT_EQ(staff_records, nullptr);
  ASSERT_EQ(create_staff_records(), 1);
  // Set straight after the creation, so the tear-down frees the records even if a later assertion
  // ends the test.
  made_records = true;
  CLUB_LOG_ENTRY entry{};
  entry.kind = LOG_CUP_WIN;
  const int32_t comp = 0;
  std::memcpy(entry.payload, &comp, sizeof comp);
  for (int i = 0; i < 101; ++i) {
    entry.date.set(i % 300, 1990 + i / 300);
    // At i = 100 the entries 0 to 99 are stored, exactly a hundred; the 101st is added only after
    // this look at the screen.
    if (i == 100) {
      ASSERT_EQ(open_club_history_screen(club, 0, 0), 1);
      screen_manager.set_param(CLUB_HISTORY_SLOT_VIEW, CLUB_HISTORY_LANDMARKS);
      draw();
      EXPECT_LT(widget(CLUB_HISTORY_PAGE_ON), 0) << "a hundred: one list";
      EXPECT_EQ(screen_manager.get_param(CLUB_HISTORY_SLOT_LANDMARK_PAGES), 1);
    }
    staff_records->add_club_entry(club->id, entry);
  }
  draw();
  ASSERT_GE(widget(CLUB_HISTORY_PAGE_ON), 0) << "a hundred and one: pages";
  const int32_t pages = screen_manager.get_param(CLUB_HISTORY_SLOT_LANDMARK_PAGES);
  EXPECT_GT(pages, 1);
  // One press more than there are pages: the slot would run past the last page if the handler did
  // not hold it.
  for (int i = 0; i < pages + 1; ++i) event(widget(CLUB_HISTORY_PAGE_ON));
  EXPECT_EQ(screen_manager.get_param(CLUB_HISTORY_SLOT_LANDMARK_PAGE), pages) << "held at the last";
  draw();
  event(widget(CLUB_HISTORY_PAGE_BACK));
  EXPECT_EQ(screen_manager.get_param(CLUB_HISTORY_SLOT_LANDMARK_PAGE), pages - 1);
}

}  // namespace

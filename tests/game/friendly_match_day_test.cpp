// A home friendly of an English game's close season from its arranging to its result, in
// the test's own process: the club's human manager arranges it on his Fixtures view and
// invites a computer club on its club screen; the day loop (every match a quick result)
// lets the guest accept, plays the friendly on its date through the match day and stores
// its score, which the club's Fixtures view and the past meetings with the guest show.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "comp/fix_man.h"
#include "comp/friendly.h"
#include "database/index_globals.h"
#include "people/human_manager.h"
#include "screens/arrange_friendly.h"
#include "screens/club_actions.h"
#include "screens/club_screen_slots.h"
#include "screens/club_screens.h"
#include "screens/fixtures_view.h"
#include "screens/past_meetings.h"
#include "screen_fixture.h"
#include "../season/season_harness.h"

namespace friendly_match_day_test {

using namespace season_harness;

class FriendlyMatchDay : public ScreenTest {
 protected:
  // The first widget of the action with the value (any value for -1), -1 for none.
  static int widget_of(int32_t action, int32_t value = -1) {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == action && (value < 0 || d().guios[i].user_value2 == value)) return i;
    return -1;
  }
  static void show_fixtures(const CLUB* club) {
    ASSERT_EQ(open_club_screen(club, 0, 0, 0, 0), 1);
    screen_manager.set_param(CLUB_SLOT_VIEW, CLUB_VIEW_FIXTURES);
    draw();
  }
};

TEST_F(FriendlyMatchDay, AFriendlyArrangedOnTheScreensIsPlayedOnItsDayAndListedWithItsResult) {
  SeasonGame game;
  BoxRecorder boxes;
  ASSERT_TRUE(game.start(KV_ENGLAND_WORLD, {"ENG"}, 7, [] {}));
  const LEAGUE* premier = as_league_comp(comp_object(idx::ENGLISH_PREMIER_DIVISION));
  ASSERT_TRUE(premier && premier->rows && premier->team_count > 1);
  CLUB* club = club_at(premier->rows[0].club);
  CLUB* guest = nullptr;
  ASSERT_TRUE(club && friendly && fixture_manager);
  club->reputation = 6000;

  // His seat runs the club and faces the screens.
  STAFF* seat = &db_staff[seat_person_index(0)];
  HUMAN_MANAGER_RECORD* record = take_human_seat(seat->id);
  ASSERT_NE(record, nullptr);
  const int32_t former = club->manager;
  seat->club = club->id;
  club->manager = seat->id;
  screen_manager.front_seat().owner = record;
  set_drawing_seat(seat);

  show_fixtures(club);
  ASSERT_EQ(event(widget_of(FIXTURES_ARRANGE, FRIENDLY_TYPE_HOME)), SCREEN_REDRAW);
  draw();
  const int row = widget_of(ARRANGE_CHOOSE);
  ASSERT_GE(row, 0) << "a free date";
  const DATE on = current_date.add_days(static_cast<int16_t>(d().guios[row].user_value2));
  ASSERT_EQ(event(row), SCREEN_REDRAW_AGAIN);
  draw();
  ASSERT_EQ(command(ARRANGE_NEXT), SCREEN_REDRAW);
  // The guest: the first club of the division free that day.
  for (int r = 1; r < premier->team_count && !guest; ++r) {
    CLUB* c = club_at(premier->rows[r].club);
    if (c && friendly->is_club_free_for(on, c, FRIENDLY_TYPE_PLANNED) &&
        friendly->club_availability(c, on, nullptr, nullptr, nullptr, nullptr, 0, FRIENDLY_TYPE_PLANNED, 0) == AVAILABLE)
      guest = c;
  }
  ASSERT_NE(guest, nullptr);
  guest->reputation = 6000;  // the guest finds the match worth his while
  // The guest's club screen on its Fixtures view: a squad view would lend its squad the
  // generated players a seat's screens show, which the audit counts as strangers.
  show_fixtures(guest);
  ASSERT_EQ(event(widget(CLUB_ACTION_INVITE_FRIENDLY)), SCREEN_REDRAW);
  draw();
  ASSERT_EQ(event(widget_text("Yes")), SCREEN_CLOSE_STACKED);
  close_top();
  screen_manager.reset();

  // The days go by with the club in the computer's hands: the match day picks its side as
  // any computer club's.
  club->manager = former;
  seat->club = -1;
  game.play_until(on.add_days(1));
  LLIST found;
  found.init();
  fixture_manager->get_fixtures_between(on.get_day_of_year(), on.get_year(), on.get_day_of_year(), on.get_year(),
                                        club->id, &found, idx::FRIENDLY, -2, 1);
  ASSERT_EQ(+found.count, 1) << "accepted and entered on its date";
  FIXTURE played;
  std::memcpy(&played, found.first->data, sizeof played);
  found.clear();
  EXPECT_EQ(+played.home_id, +club->id);
  EXPECT_EQ(+played.away_id, +guest->id);
  ASSERT_TRUE(played.is_played()) << "the match day played it";
  char score[16];
  std::snprintf(score, sizeof score, "%d:%d", +played.home_goals, +played.away_goals);

  seat->club = club->id;
  club->manager = seat->id;
  screen_manager.front_seat().owner = record;
  set_drawing_seat(seat);
  show_fixtures(club);
  EXPECT_GE(widget_text(score), 0) << "the Fixtures view shows " << score;
  PAST_MEETINGS_CACHE& cache = past_meetings_cache(0);
  cache.filter = 0;
  ASSERT_EQ(open_past_meetings_screen(club, guest, 0), 1);
  draw();
  bool met = false;
  for (const FIXTURE& f : cache.matches) met = met || same_fixture(f, played);
  EXPECT_TRUE(met) << "among the past meetings";
  EXPECT_GE(widget_text(score), 0) << "the past meetings show " << score;
  screen_manager.reset();
  set_drawing_seat(nullptr);
  club->manager = former;
  seat->club = -1;
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

}  // namespace friendly_match_day_test

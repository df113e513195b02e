// A home friendly of an English game's close season from its arranging to its result, in
// the test's own process: the club's human manager arranges it on his Fixtures view and
// invites a computer club on its club screen; the day loop (every match a quick result)
// lets the guest accept, plays the friendly on its date through the match day and stores
// its score, which the club's Fixtures view and the past meetings with the guest show.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "comp/fix_man.h"
#include "comp/friendly.h"
#include "database/index_globals.h"
#include "game/menubar_dispatch.h"
#include "game/message_dialogs.h"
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
  // The seat's manager runs the club and faces the screens.
  static void face_screens(STAFF* seat, HUMAN_MANAGER_RECORD* record, CLUB* club) {
    seat->club = club->id;
    club->manager = seat->id;
    screen_manager.front_seat().owner = record;
    set_drawing_seat(seat);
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
  face_screens(seat, record, club);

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

  face_screens(seat, record, club);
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

// The club's fixtures of any competition from the day for the days given, first team.
int club_fixtures_from(const CLUB* club, const DATE& from, int days) {
  LLIST found;
  found.init();
  const DATE to = from.add_days(static_cast<int16_t>(days));
  const int n = fixture_manager->get_fixtures_between(from.get_day_of_year(), from.get_year(), to.get_day_of_year(),
                                                      to.get_year(), club->id, &found, -1, -2, 1);
  found.clear();
  return n;
}

// Each of the four kinds, accepted and in the game's fixtures, is cancelled from the
// club's Fixtures view with Yes: none of their matches stays, nor the request or tour.
TEST_F(FriendlyMatchDay, EachKindAcceptedIsCancelledOnTheScreensAndLeavesNoFixture) {
  SeasonGame game;
  BoxRecorder boxes;
  ASSERT_TRUE(game.start(KV_ENGLAND_WORLD, {"ENG"}, 7, [] {}));
  const LEAGUE* premier = as_league_comp(comp_object(idx::ENGLISH_PREMIER_DIVISION));
  ASSERT_TRUE(premier && premier->rows && premier->team_count > 4);
  CLUB* club = club_at(premier->rows[0].club);
  std::vector<CLUB*> others;
  for (int r = 1; r < 4; ++r) others.push_back(club_at(premier->rows[r].club));
  ASSERT_TRUE(club && friendly && fixture_manager);
  // An abroad host for the tour: the first club of another nation.
  CLUB* host = nullptr;
  for (int32_t i = 0; i < db_club_count - db_nation_club_count && !host; ++i)
    if (db_clubs[i].nation != club->nation && db_clubs[i].nation >= 0 && !is_national_team(&db_clubs[i]))
      host = &db_clubs[i];
  ASSERT_NE(host, nullptr);
  STAFF* seat = &db_staff[seat_person_index(0)];
  HUMAN_MANAGER_RECORD* record = take_human_seat(seat->id);
  ASSERT_NE(record, nullptr);
  const int32_t former = club->manager;
  face_screens(seat, record, club);

  enum Kind { HOME, AWAY, TOUR, TOURNAMENT };
  struct Case {
    const char* what;
    Kind kind;
    int32_t overlay, code;
  };
  const Case cases[] = {
      {"a home friendly", HOME, FIXTURES_FRIENDLY, FIXTURES_CONFIRM_FRIENDLY},
      {"an away friendly", AWAY, FIXTURES_FRIENDLY, FIXTURES_CONFIRM_FRIENDLY},
      {"a tour", TOUR, FIXTURES_TOUR, FIXTURES_CONFIRM_TOUR},
      // Built, its matches stand in the list: one of them goes with the rest.
      {"a tournament", TOURNAMENT, FIXTURES_FRIENDLY, FIXTURES_CONFIRM_FRIENDLY},
  };
  // The matches of any club of the case from the day.
  const auto fixtures_from = [&](const DATE& day, int span) {
    int n = club_fixtures_from(club, day, span) + club_fixtures_from(host, day, span);
    for (const CLUB* o : others) n += club_fixtures_from(o, day, span);
    return n;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int type = c.kind == TOURNAMENT ? FRIENDLY_TYPE_CUP : FRIENDLY_TYPE_HOME;
    const int span = c.kind == TOUR ? 4 : FRIENDLY::type_span_days(type);
    // The first day from a fortnight on that leaves every club of the case free.
    DATE day = current_date.add_days(14);
    const auto free_on = [&](const DATE& d) {
      if (!friendly->is_club_free_for(d, club, type) || !friendly->is_club_free_for(d, host, type)) return false;
      for (const CLUB* o : others)
        if (!friendly->is_club_free_for(d, o, type)) return false;
      return fixtures_from(d, span) == 0;
    };
    // A tour of two dates: the first with its host, the second still without one.
    const auto case_free = [&](const DATE& d) { return free_on(d) && (c.kind != TOUR || free_on(d.add_days(3))); };
    for (int k = 0; k < 120 && !case_free(day); ++k) day = day.add_days(1);
    ASSERT_TRUE(case_free(day)) << "no free day";
    int32_t value = -1;
    switch (c.kind) {
      case HOME:
      case AWAY: {
        FRIENDLY_MATCH* m = friendly->add_friendly(club, day, others[0], c.kind == HOME ? 1 : 0);
        ASSERT_NE(m, nullptr);
        friendly->send_friendly_request(m);
        ASSERT_TRUE(friendly->answer_friendly_request(m, true));
        break;
      }
      case TOUR: {
        const DATE dates[2] = {day, day.add_days(3)};
        FRIENDLY_TOUR* tour = friendly->create_tour(club, nation_of(host), 2, dates);
        ASSERT_NE(tour, nullptr);
        FRIENDLY_MATCH* m = friendly->add_friendly(club, day, host, 0);
        ASSERT_NE(m, nullptr);
        friendly->set_tour_host(tour, host);
        friendly->send_friendly_request(m);
        ASSERT_TRUE(friendly->answer_friendly_request(m, true));
        value = fixtures_day_value(day.add_days(3));
        break;
      }
      case TOURNAMENT: {
        CLUB* const invited[FRIENDLY_TOURNAMENT_CLUBS] = {club, others[0], others[1], others[2]};
        FRIENDLY_TOURNAMENT* e =
            friendly->new_tournament_entry(club, FRIENDLY_TYPE_CUP, 3, 1, 0, 0, 4, invited, "Summer Cup");
        ASSERT_NE(e, nullptr);
        e->date = day;
        for (int s = 1; s < FRIENDLY_TOURNAMENT_CLUBS; ++s) e->answer[s] = INVITATION_ACCEPTED;
        friendly->create_tournament(e, 0, nullptr);
        ASSERT_NE(+e->comp_slot, 0u) << "built once every place accepted";
        break;
      }
    }
    ASSERT_GT(club_fixtures_from(club, day, span), 0) << "in the fixtures";
    screen_manager.front_seat().owner = record;  // a reset lets the seat go
    show_fixtures(club);
    ASSERT_EQ(event(widget_of(FIXTURES_CANCEL_MODE)), SCREEN_REDRAW_AGAIN);
    draw();
    const auto find_overlay = [&] {
      for (int i = 0; i < d().guio_count; ++i) {
        const GUIO& g = d().guios[i];
        if (g.action != c.overlay) continue;
        const FIXTURE* f = c.overlay == FIXTURES_FRIENDLY ? watch_link_fixture(g.user_value2) : nullptr;
        if (f ? f->date().same_day_as(day) : g.user_value2 == value && value >= 0) return i;
      }
      return -1;
    };
    int overlay = find_overlay();
    for (int32_t step : {FIXTURES_SEASON_BACK, FIXTURES_SEASON_ON, FIXTURES_SEASON_ON}) {
      if (overlay >= 0 || widget_of(step) < 0) break;
      event(widget_of(step));
      draw();
      if (widget_of(FIXTURES_CANCEL_MODE) >= 0 && screen_manager.get_param(CLUB_SLOT_FIXTURES_CANCEL) == 0) {
        event(widget_of(FIXTURES_CANCEL_MODE));
        draw();
      }
      overlay = find_overlay();
    }
    ASSERT_GE(overlay, 0) << "its cancel overlay";
    ASSERT_EQ(event(overlay), SCREEN_REDRAW);
    set_dialog_result(c.code, DIALOG_YES);
    close_top();
    draw();
    clear_dialog_result();
    screen_manager.reset();
    EXPECT_EQ(fixtures_from(day, span), 0) << "no fixture left";
  }
  EXPECT_EQ(friendly->matches ? +friendly->matches->count : 0, 0);
  EXPECT_EQ(friendly->tours ? +friendly->tours->count : 0, 0);
  set_drawing_seat(nullptr);
  club->manager = former;
  seat->club = -1;
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

}  // namespace friendly_match_day_test

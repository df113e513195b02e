// The match-day screens over the tiny world: the team selection check's messages and
// answers, the entry that leads through it to the match, the fixtures screen and the
// follower's wait screen.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../game/menubar_fixture.h"
#include "comp/fixture.h"
#include "database/clubs_jobs.h"
#include "database/person_names.h"
#include "match/engine/match_engine.h"
#include "match/match_record.h"
#include "platform/comp_text.h"
#include "screens/match_screens.h"
#include "screens/player_availability.h"
#include "support/boxes.h"
#include "tactics/tactics_manager.h"

namespace {

// The absences a case gives its players, by person.
struct MatchCheckFakes {
  std::map<int32_t, PLAYER_ABSENCE> absent;
};
MatchCheckFakes* g_fakes = nullptr;
PLAYER_ABSENCE fake_of(const STAFF* p) {
  auto it = g_fakes->absent.find(p->id);
  return it == g_fakes->absent.end() ? PLAYER_ABSENCE{} : it->second;
}
PLAYER_ABSENCE_TESTS fake_absence_tests() {
  PLAYER_ABSENCE_TESTS t{};
  t.international = [](const STAFF* p, const DATE&, const CLUB*) { return fake_of(p).international; };
  t.loaned_out = [](const STAFF* p, const CLUB*) { return fake_of(p).loaned_out; };
  t.ineligible = [](const STAFF* p, const FIXTURE*) { return fake_of(p).ineligible; };
  t.banned = [](const STAFF* p, const FIXTURE*) { return fake_of(p).banned; };
  t.injured = [](const STAFF* p) { return fake_of(p).injured; };
  t.no_permit = [](const STAFF* p, const CLUB*) { return fake_of(p).no_permit; };
  return t;
}

class MatchScreens : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    create_tactics_manager();
    g_fakes = &fakes;
    player_absence_tests() = fake_absence_tests();
    sit(0);
    club = first_club();
    ASSERT_NE(club, nullptr);
    club->manager = seat(0)->id;
    seat(0)->club = club->id;
    seat(0)->seat_state = SEAT_ACTIVE;
    // Players of any club will do: the sheet is all the check reads of them.
    for (int32_t i = 0; i < db_staff_count - 16 && players.size() < 16; ++i)
      if (player_data_of(&db_staff[i])) players.push_back(&db_staff[i]);
    ASSERT_EQ(players.size(), 16u);
    tactics_manager->clear_team_sheet(club, 1);
    match_day = new MATCH_DAY(current_date, 0);
    MATCH_DAY_MATCH m;
    m.copy = new_fixture();
    m.copy.home_id = club->id;
    m.copy.away_id = other_club()->id;
    m.copy.comp_id = -1;
    m.copy.rules = 5;  // five substitutes named
    match_day->matches.push_back(m);
    state(0)->watched_match = &match_day->matches[0];
    state(0)->watched_club = club;
  }
  void TearDown() override {
    screen_manager.reset();
    player_absence_tests() = real_player_absence_tests();
    g_fakes = nullptr;
    destroy_tactics_manager();
    MenubarTest::TearDown();
  }
  CLUB* other_club() const {
    for (int32_t i = 0; i < db_club_count; ++i)
      if (&db_clubs[i] != club && !is_national_team(&db_clubs[i])) return &db_clubs[i];
    return nullptr;
  }
  // Sheet slots 0..n-1 take the first n players.
  void pick(int n) {
    for (int k = 0; k < n; ++k) tactics_manager->set_team_sheet_player(club, k, players[static_cast<std::size_t>(k)], 1);
  }
  std::string name(int k) const {
    char text[PERSON_NAME_CAPACITY] = "";
    staff_name(players[static_cast<std::size_t>(k)], text, sizeof text, 1);
    return text;
  }
  // The check's heading and message for the club in today's match.
  std::pair<std::string, std::string> check(int* problem = nullptr) {
    char heading[128] = "";
    COMP_TEXT text;
    const int p = team_selection_message(club, 0, &match_day->matches[0].copy, heading, sizeof heading, &text);
    if (problem) *problem = p;
    return {heading, text.get_text() ? text.get_text() : ""};
  }

  MatchCheckFakes fakes;
  CLUB* club = nullptr;
  std::vector<STAFF*> players;
};

TEST_F(MatchScreens, TheFirstProblemOfTheSquadStopsTheMatch) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, PLAYER_ABSENCE>> absent;
    std::string expected;  // {0}, {1}, {2}: the players of sheet slots 0, 1, 2
  };
  PLAYER_ABSENCE banned_and_injured;
  banned_and_injured.banned = banned_and_injured.injured = true;
  PLAYER_ABSENCE banned, injured, cup_tied, late, loaned_permit;
  banned.banned = true;
  injured.injured = true;
  cup_tied.ineligible = 1;
  late.ineligible = 5;
  loaned_permit.no_permit = true;
  const std::vector<Case> cases = {
      {"banned before injured", {{0, banned_and_injured}, {1, injured}}, "{0} is banned for this match."},
      {"the first reason only", {{0, cup_tied}, {1, late}, {2, cup_tied}},
       "{0} and {2} are cup-tied for this match."},
      {"three names", {{0, banned}, {1, banned}, {2, banned}}, "{0}, {1}, and {2} are banned for this match."},
      {"two injured", {{1, injured}, {2, injured}}, "{1} and {2} are injured, and are unavailable for this match."},
      {"no permit", {{2, loaned_permit}}, "{2} does not have a work permit, and is unavailable for this match."},
  };
  pick(11);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fakes.absent.clear();
    for (const auto& [k, a] : c.absent) fakes.absent[players[static_cast<std::size_t>(k)]->id] = a;
    std::string expected = c.expected;
    for (int k = 0; k < 3; ++k)
      for (std::size_t at; (at = expected.find("{" + std::to_string(k) + "}")) != std::string::npos;)
        expected.replace(at, 3, name(k));
    int problem = 0;
    const auto [heading, text] = check(&problem);
    EXPECT_EQ(problem, 1);
    EXPECT_EQ(heading, "Team Selection");
    EXPECT_EQ(text, expected);
  }
}

TEST_F(MatchScreens, FriendliesAndReservesNeverAskForWorkPermits) {
  pick(16);
  PLAYER_ABSENCE no_permit;
  no_permit.no_permit = true;
  fakes.absent[players[0]->id] = no_permit;
  match_day->matches[0].copy.comp_id = db_comp_count - 1;  // a friendly tournament
  int problem = 1;
  EXPECT_EQ(check(&problem).first, "Please Confirm");
  EXPECT_EQ(problem, 0);
}

TEST_F(MatchScreens, TooFewPlayersAreCountedInWords) {
  struct Case {
    int picked;
    const char* expected;
  };
  for (const Case c : {Case{0, "You have not selected any outfield players. You must select eleven outfield players, "
                               "and may select a squad of up to sixteen."},
                       Case{1, "You have only selected one outfield player. You must select eleven outfield players, "
                               "and may select a squad of up to sixteen."},
                       Case{7, "You have only selected seven outfield players. You must select eleven outfield "
                               "players, and may select a squad of up to sixteen."}}) {
    SCOPED_TRACE(c.picked);
    tactics_manager->clear_team_sheet(club, 1);
    pick(c.picked);
    int problem = 0;
    EXPECT_EQ(check(&problem), std::make_pair(std::string("Team Selection"), std::string(c.expected)));
    EXPECT_EQ(problem, 1);
  }
}

TEST_F(MatchScreens, ElevenWithoutCaptainOrSubstitutesAskToProceedAndYesNamesTheCaptain) {
  pick(11);
  tactics_manager->set_captain_person(club, nullptr, 1);
  const uint8_t pick_slot = pick_default_captain(club, 0);
  ASSERT_LT(pick_slot, 11);
  const auto [heading, text] = check();
  EXPECT_EQ(heading, "Please Confirm");
  EXPECT_EQ(text, "You have not selected a captain. " + name(pick_slot) +
                      " will be selected as captain.\n\nYou have not selected any substitutes from a possible "
                      "five.\n\nProceed to the match ?");
  // The dialog: Yes makes him captain and answers the entry; No leaves the sheet alone.
  ASSERT_EQ(open_team_selection_check(), 1);
  draw();
  EXPECT_GE(widget_text("Please Confirm"), 0);
  EXPECT_EQ(event(widget(TEAM_CHECK_YES)), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(tactics_manager->get_captain(club, 1), players[pick_slot]->id);
  EXPECT_EQ(dialog_result.code, TEAM_CHECK_ANSWER);
  EXPECT_EQ(dialog_result.answer, TEAM_CHECK_YES);
}

TEST_F(MatchScreens, TheCheckOpensOnlyForASeatWithAClubInAMatch) {
  struct Case {
    const char* what;
    bool match, club;
    int opened;
  };
  for (const Case c : {Case{"no match", false, true, 0}, Case{"a follower", true, false, 0}, Case{"his club", true, true, 1}}) {
    SCOPED_TRACE(c.what);
    screen_manager.reset();
    sit(0);
    ASSERT_EQ(screen_manager.open_screen(menubar_test::bar_screen_draw, menubar_test::bar_screen_event), 1);
    state(0)->watched_match = c.match ? &match_day->matches[0] : nullptr;
    state(0)->watched_club = c.club ? club : nullptr;
    BoxRecorder boxes;
    EXPECT_EQ(open_team_selection_check(), c.opened);
    EXPECT_EQ(screen_manager.is_current_stacked(), c.opened);
    EXPECT_EQ(boxes.count(), c.opened ? 0u : 1u) << "the error box";
  }
  // Ok and No answer with their action; a match day that is gone closes the dialog.
  draw();
  EXPECT_EQ(event(widget(TEAM_CHECK_OK)), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(dialog_result.answer, TEAM_CHECK_OK);
}

// ---- The match screen, the entry and the fixtures ----

// The scripted engine of one live match: a step result per idle pass, then 2.
struct MatchScreenScript {
  std::vector<uint8_t> steps;
  std::size_t next = 0;
  int goals[2] = {0, 0};
  int minute = 0;
  int speed = 125;
  int extra_time = 0;
  int restart = 0;
};
MatchScreenScript* g_script = nullptr;

LIVE_MATCH_VALUES scripted_match_values() {
  LIVE_MATCH_VALUES v{};
  v.step = [](MATCH_DAY_MATCH&) -> uint8_t {
    const uint8_t s = g_script->next < g_script->steps.size() ? g_script->steps[g_script->next] : 2;
    ++g_script->next;
    ++g_script->minute;
    return s;
  };
  v.goals = [](const MATCH_DAY_MATCH&, int side) { return g_script->goals[side]; };
  v.minute = [](const MATCH_DAY_MATCH&) { return g_script->minute; };
  v.restart_state = [](const MATCH_DAY_MATCH&) { return g_script->restart; };
  v.next_event = [](MATCH_DAY_MATCH&) -> const MATCH_EVENT* { return nullptr; };
  v.event_category = [](const MATCH_DAY_MATCH&, const MATCH_EVENT*) { return 1; };
  v.event_shown = [](const MATCH_DAY_MATCH&) { return true; };
  v.speed = [](const MATCH_DAY_MATCH&) { return g_script->speed; };
  v.refresh = [](MATCH_DAY_MATCH& m) {
    m.record->minute = static_cast<int16_t>(g_script->minute);
    m.record->sheets[0].goals = static_cast<uint8_t>(g_script->goals[0]);
    m.record->sheets[1].goals = static_cast<uint8_t>(g_script->goals[1]);
  };
  return v;
}
MATCH_SCREEN_ENGINE scripted_screen_engine() {
  MATCH_SCREEN_ENGINE e{};
  e.speed = [](const MATCH_DAY_MATCH&) { return g_script->speed; };
  e.set_speed = [](MATCH_DAY_MATCH&, int speed) { g_script->speed = speed; };
  e.extra_time_follows = [](const MATCH_DAY_MATCH&) { return g_script->extra_time; };
  e.stopped_for_restart = [](const MATCH_DAY_MATCH&) { return g_script->restart; };
  e.event_text = [](MATCH_DAY_MATCH&, int16_t, int, int) {};
  return e;
}

class MatchScreen : public MatchScreens {
 protected:
  void SetUp() override {
    MatchScreens::SetUp();
    g_script = &script;
    saved_values = live_match_values();
    live_match_values() = scripted_match_values();
    match_screen_engine() = scripted_screen_engine();
    MATCH_DAY_MATCH& m = match_day->matches[0];
    m.view = new MATCH_VIEW;
    m.record = new_match_record();
    // A stand-in: the scripts answer for the engine, which is never called.
    m.engine = reinterpret_cast<KV3_MATCH_ENGINE*>(&script);
    m.view->viewing[0] = 1;
    m.view->viewing_count = 1;
    match_day->match_count = 1;
  }
  void TearDown() override {
    match_day->matches[0].engine = nullptr;  // the day frees the view and the record
    match_screen_engine() = real_match_screen_engine();
    live_match_values() = saved_values;
    g_script = nullptr;
    screen_manager.current_machine = 0;
    MatchScreens::TearDown();
  }
  MATCH_VIEW& view() { return *match_day->matches[0].view; }
  int32_t control_state() const { return screen_manager.get_param(MATCH_SLOT_STATE); }
  std::string control() {
    const int w = widget(MATCH_CONTROL);
    return w >= 0 ? d().guios[w].text : "";
  }
  // An idle pass a second on (past the minute's hold), the screen drawn when it asks.
  int idle() {
    clock_ms += 1000;
    headless::set_clock(clock_ms);
    const int r = event(-1);
    if (r == SCREEN_REDRAW_AGAIN || r == SCREEN_REDRAW) draw();
    return r;
  }
  int press(int32_t action) {
    const int r = command(action);
    if (r == SCREEN_REDRAW_AGAIN || r == SCREEN_REDRAW) draw();
    return r;
  }

  MatchScreenScript script;
  LIVE_MATCH_VALUES saved_values{};
  uint32_t clock_ms = 100000;
};

TEST_F(MatchScreen, KicksOffPausesBreaksAndEndsWithTheSeatLeavingTheMatch) {
  ASSERT_EQ(open_match_screen(seat(0), 0), 1);
  EXPECT_EQ(control_state(), MATCH_WAITING);
  EXPECT_EQ(view().opening[0], 1) << "held until the kick-off";
  draw();
  EXPECT_LT(widget(MATCH_CONTROL), 0) << "nothing drawn while waiting";
  EXPECT_EQ(idle(), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(control(), "Kick Off\nMatch");
  shot("match_kick_off");
  EXPECT_EQ(press(MATCH_CONTROL), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(control_state(), MATCH_RUNNING);
  EXPECT_EQ(view().opening_count, 0);
  EXPECT_EQ(control(), "Pause\nMatch");
  script.steps = {1, 1, 4, 1, 2};
  // A minute: only the clock changes.
  EXPECT_EQ(idle(), 0);
  EXPECT_STREQ(d().guios[screen_manager.get_param(MATCH_SLOT_CLOCK)].text, "1");
  // Paused here: "Resume" here, "Paused" (sunken) on another machine, and the match stands.
  EXPECT_EQ(press(MATCH_CONTROL), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(control(), "Resume\nMatch");
  char text[100];
  uint32_t style = 0;
  screen_manager.current_machine = 1;
  ASSERT_EQ(get_match_control_text(MATCH_RUNNING, &view(), text, sizeof text, &style), 1);
  screen_manager.current_machine = 0;
  EXPECT_STREQ(text, "Paused");
  EXPECT_EQ(style & 0x40u, 0x40u);
  const std::size_t stepped = script.next;
  idle();
  EXPECT_EQ(script.next, stepped) << "no step while held";
  EXPECT_EQ(press(MATCH_CONTROL), SCREEN_REDRAW_AGAIN);
  // The break holds the match until the restart.
  while (control_state() == MATCH_RUNNING && script.next < 5) idle();
  EXPECT_EQ(control_state(), MATCH_BREAK);
  EXPECT_EQ(control(), "Re-start\nMatch");
  EXPECT_EQ(view().opening[0], 1);
  EXPECT_EQ(press(MATCH_CONTROL), SCREEN_REDRAW_AGAIN);
  while (control_state() == MATCH_RUNNING && script.next < 8) idle();
  EXPECT_EQ(control_state(), MATCH_OVER);
  EXPECT_EQ(control(), "Continue\nGame");
  EXPECT_EQ(command(MATCH_CONTROL), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(state(0)->watched_match, nullptr) << "the seat left the match";
}

TEST_F(MatchScreen, HoldsAnotherMachineSeesAndTheMenuBarHoldEndsAtTheNextDraw) {
  ASSERT_EQ(open_match_screen(seat(0), 0), 1);
  script.steps.assign(10, 1);
  idle();
  press(MATCH_CONTROL);
  // Another machine pauses: the button turns "Paused" by a widget message, and back.
  mark_machine(view().opening, view().opening_count, 1);
  EXPECT_EQ(event(-1), 0);
  EXPECT_EQ(control(), "Paused");
  unmark_machine(view().opening, view().opening_count, 1);
  EXPECT_EQ(event(-1), 0);
  EXPECT_EQ(control(), "Pause\nMatch");
  // Back in the history holds the match as a screen of the menu bar does, counted once.
  EXPECT_EQ(command(SCREEN_BACK), SCREEN_BACK);
  EXPECT_EQ(view().opening[0], MATCH_MENU_HOLD);
  EXPECT_EQ(command(SCREEN_BACK), SCREEN_BACK);
  EXPECT_EQ(view().opening_count, 1);
  draw();
  EXPECT_EQ(view().opening_count, 0) << "drawing the screen again releases it";
  // A machine that drops loses its marks and holds nothing.
  mark_machine(view().opening, view().opening_count, 0);
  match_day->matches[0].state = STEP_OVER;  // over: nothing is left to play out
  match_day->leave_live_match();
  EXPECT_EQ(view().opening_count, 0);
}

TEST_F(MatchScreen, TheScoresTheSpeedButtonAndItsHotKey) {
  struct Case {
    const char* what;
    bool human_home, human_away, viewer_plays;
    uint8_t state;
    int speed;
    bool speed_button;
    const char* hot_key;  // the item the space bar picks
    const char* score;
  };
  CLUB* away = other_club();
  const int32_t away_manager = away->manager;
  for (const Case c : {Case{"his own match", true, false, true, 255, 20, true, "Very Slow", "0"},
                       Case{"two computer clubs", false, false, false, 255, 90, true, "Fast", "0"},
                       Case{"a human's club, not his", false, true, false, 255, 125, false, "", "0"},
                       Case{"abandoned", true, false, true, STEP_ABANDONED, 150, true, "Slow", "A"}}) {
    SCOPED_TRACE(c.what);
    club->manager = c.human_home && c.viewer_plays ? seat(0)->id : (c.human_home ? seat(1)->id : -1);
    away->manager = c.human_away ? seat(1)->id : away_manager;
    if (c.human_away || (c.human_home && !c.viewer_plays)) {
      sit(1, false);
      seat(1)->club = c.human_away ? away->id : club->id;
      seat(1)->seat_state = SEAT_ACTIVE;
    }
    human_manager->set_commentary_speed(static_cast<int16_t>(c.speed), seat(0));
    script.speed = c.speed;
    match_day->matches[0].state = c.state;
    screen_manager.reset();
    sit(0);
    ASSERT_EQ(open_match_screen(seat(0), 0), 1);
    idle();
    EXPECT_EQ(widget_text("Commentary\nSpeed") >= 0, c.speed_button);
    if (c.speed_button) {
      ASSERT_GE(d().hot_key_widget, 0);
      const std::string item = d().guios[d().hot_key_widget].text;
      EXPECT_EQ(item.substr(item.find_first_not_of(' ')), c.hot_key);
    }
    EXPECT_GE(widget_text(c.score), 0);
  }
  away->manager = away_manager;
}

}  // namespace

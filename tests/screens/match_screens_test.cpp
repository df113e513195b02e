// The match-day screens over the tiny world: the team selection check's messages and
// answers, the entry that leads through it to the match, the fixtures screen and the
// follower's wait screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "../game/menubar_fixture.h"
#include "comp/comp.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "comp/key_nation.h"
#include "comp/league.h"
#include "database/clubs_jobs.h"
#include "database/nation.h"
#include "database/person_names.h"
#include "match/engine/event_config.h"
#include "match/engine/match_engine.h"
#include "match/engine/match_events.h"
#include "match/match_record.h"
#include "platform/comp_text.h"
#include "platform/font.h"
#include "platform/language.h"
#include "platform/remote_display.h"
#include "screens/match_screens.h"
#include "screens/player_availability.h"
#include "screens/screen_objects.h"
#include "support/boxes.h"
#include "tactics/tactics_manager.h"

namespace {

// The absences a case gives its players, by person.
struct MatchCheckFakes {
  // Keyed by staff id. A person without an entry counts as fully available, so a case lists only
  // the players it wants absent.
  std::map<int32_t, PLAYER_ABSENCE> absent;
};
// The availability hooks are lambdas without captures, so they can reach a case's data only
// through a global. It points at the fixture's own member from SetUp until TearDown, and calling a
// hook outside that span would dereference null.
MatchCheckFakes* g_fakes = nullptr;
PLAYER_ABSENCE fake_of(const STAFF* p) {
  // The unary plus turns the id field into a plain integer value for the map's key.
  auto it = g_fakes->absent.find(+p->id);
  return it == g_fakes->absent.end() ? PLAYER_ABSENCE{} : it->second;
}
// Each hook reads one field of the person's entry and ignores the date, club and fixture it is
// given. The order of the reasons and the wording of the message are therefore decided entirely by
// the code under test.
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

// Builds the smallest match day the screens accept: seat 0 manages the first club, that club is at
// home in the day's one match, and its team sheet is empty. The derived fixtures add a live match,
// records, a league or a store on top, so their SetUp calls this one first and their TearDown
// calls it last.
class MatchScreens : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    create_tactics_manager();
    g_fakes = &fakes;
    // Replaces the hooks for the whole program, not for this object, which is why TearDown has to
    // install the real ones again.
    player_absence_tests() = fake_absence_tests();
    sit(0);
    club = first_club();
    ASSERT_NE(club, nullptr);
    // The link between manager and club is stored on both sides, so the two ids are set together.
    club->manager = seat(0)->id;
    seat(0)->club = club->id;
    seat(0)->seat_state = SEAT_ACTIVE;
    // Players of any club will do: the sheet is all the check reads of them.
    for (int32_t i = 0; i < db_staff_count - 16 && players.size() < 16; ++i)
      if (player_data_of(&db_staff[i])) players.push_back(&db_staff[i]);
    // The helpers index players by sheet slot without checking, up to slot 15. A world with fewer
    // usable people has to stop here.
    ASSERT_EQ(players.size(), 16u);
    tactics_manager->clear_team_sheet(club, 1);
    match_day = new MATCH_DAY(current_date, 0);
    MATCH_DAY_MATCH m;
    m.copy = new_fixture();
    m.copy.home_id = club->id;
    m.copy.away_id = other_club()->id;
    // With no competition set, work permits still count, as the "no permit" case relies on. The
    // friendly case replaces this id to switch them off.
    m.copy.comp_id = -1;
    m.copy.rules = 5;  // five substitutes named
    match_day->matches.push_back(m);
    // This points into the vector, so it holds only while the vector does not grow. A case that
    // pushes another match and still needs the watched one has to take the address again, as the
    // two-fixture case does.
    state(0)->watched_match = &match_day->matches[0];
    state(0)->watched_club = club;
  }
  void TearDown() override {
    // Screens go first, while the tactics manager and the fakes they may read still exist. The
    // rest is then undone before the base fixture takes the world down.
    screen_manager.reset();
    player_absence_tests() = real_player_absence_tests();
    g_fakes = nullptr;
    destroy_tactics_manager();
    MenubarTest::TearDown();
  }
  // Gives the first club that is neither the managed one nor a national team. Callers use the
  // result without a null check, so the world needs at least two ordinary clubs.
  CLUB* other_club() const {
    for (int32_t i = 0; i < db_club_count; ++i)
      if (&db_clubs[i] != club && !is_national_team(&db_clubs[i])) return &db_clubs[i];
    return nullptr;
  }
  // Sheet slots 0..n-1 take the first n players.
  void pick(int n) {
    // Slots from n upwards keep what they had. A case that needs an exact count clears the sheet
    // first.
    for (int k = 0; k < n; ++k) tactics_manager->set_team_sheet_player(club, k, players[static_cast<std::size_t>(k)], 1);
  }
  std::string name(int k) const {
    // Expected texts are built from the game's own name function, so the cases do not depend on
    // which people the world happens to hold.
    char text[PERSON_NAME_CAPACITY] = "";
    staff_name(players[static_cast<std::size_t>(k)], text, sizeof text, 1);
    return text;
  }
  // The check's heading and message for the club in today's match.
  std::pair<std::string, std::string> check(int* problem = nullptr) {
    char heading[128] = "";
    COMP_TEXT text;
    // The return value tells a problem that stops the match (1) from a mere request to confirm
    // (0). The heading and message come back through the buffers.
    const int p = team_selection_message(club, 0, &match_day->matches[0].copy, heading, sizeof heading, &text);
    if (problem) *problem = p;
    // The text can be null when nothing was written, and building a std::string from null is
    // undefined, so an empty string takes its place.
    return {heading, text.get_text() ? text.get_text() : ""};
  }

  MatchCheckFakes fakes;
  CLUB* club = nullptr;
  std::vector<STAFF*> players;
};

// Eleven players are picked so that their number is no problem and only the absences speak. The
// first absent player's leading reason picks the message, and only players with that same reason
// are named. With slots 0 and 2 ineligible by code 1 and slot 1 by code 5, the text names 0 and 2
// and leaves 1 out.
TEST_F(MatchScreens, TheFirstProblemOfTheSquadStopsTheMatch) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, PLAYER_ABSENCE>> absent;
    std::string expected;  // {0}, {1}, {2}: the players of sheet slots 0, 1, 2
  };
  PLAYER_ABSENCE banned_and_injured;
  // One man with both absences shows the precedence: the ban is reported, his injury is not, and
  // neither is the other player who is only injured.
  banned_and_injured.banned = banned_and_injured.injured = true;
  PLAYER_ABSENCE banned, injured, cup_tied, late, loaned_permit;
  banned.banned = true;
  injured.injured = true;
  // Ineligibility is a code rather than a flag. Code 1 yields the cup-tied wording, and a
  // different code is a different reason that must not join the same list.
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
    // All cases share one map, so absences left from the previous case would add names to this
    // message.
    fakes.absent.clear();
    for (const auto& [k, a] : c.absent) fakes.absent[+players[static_cast<std::size_t>(k)]->id] = a;
    std::string expected = c.expected;
    // Puts the real names in for the placeholders. The inner loop repeats until no placeholder for
    // this slot is left, and the length 3 holds because the slots are single digits, as in "{0}".
    for (int k = 0; k < 3; ++k)
      for (std::size_t at; (at = expected.find("{" + std::to_string(k) + "}")) != std::string::npos;)
        expected.replace(at, 3, name(k));
    // Starts at the opposite of the expected answer, so the comparison with 1 passes only if the
    // check really wrote it.
    int problem = 0;
    const auto [heading, text] = check(&problem);
    EXPECT_EQ(problem, 1);
    EXPECT_EQ(heading, "Team Selection");
    EXPECT_EQ(text, expected);
  }
}

// The absence used here stops the match in the "no permit" case above. Only the competition
// differs, and the check falls through to the confirmation.
TEST_F(MatchScreens, FriendliesAndReservesNeverAskForWorkPermits) {
  // A full sixteen leaves the missing work permit as the only absence or shortage on the sheet.
  pick(16);
  PLAYER_ABSENCE no_permit;
  no_permit.no_permit = true;
  fakes.absent[+players[0]->id] = no_permit;
  match_day->matches[0].copy.comp_id = db_comp_count - 1;  // a friendly tournament
  // Starts at 1, so the 0 expected below must come from the check.
  int problem = 1;
  EXPECT_EQ(check(&problem).first, "Please Confirm");
  EXPECT_EQ(problem, 0);
}

// The three counts cover the three wordings: none at all ("any outfield players"), the singular
// for one, and a number word with the plural for seven.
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
    // Picking does not empty the higher slots. Clearing first makes the count exact whatever order
    // the cases stand in.
    tactics_manager->clear_team_sheet(club, 1);
    pick(c.picked);
    int problem = 0;
    // Heading and message are compared as one pair, so a right text under the wrong heading fails
    // too.
    EXPECT_EQ(check(&problem), std::make_pair(std::string("Team Selection"), std::string(c.expected)));
    EXPECT_EQ(problem, 1);
  }
}

// Follows one question from message to answer. The check names a default captain, the dialog shows
// it, and Yes must make that same man captain on the sheet.
TEST_F(MatchScreens, ElevenWithoutCaptainOrSubstitutesAskToProceedAndYesNamesTheCaptain) {
  pick(11);
  // Removes the captain explicitly, so the sheet has none when the default is worked out.
  tactics_manager->set_captain_person(club, nullptr, 1);
  // Asked before the message is built, since the message has to name the same slot. The assertion
  // below keeps the slot among the eleven picked players, which makes it a valid index for the
  // name and for the id compared at the end.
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
  // Yes closes the dialog as a stacked screen, which brings back the screen below. The answer does
  // not travel in this return value but waits in the dialog result, where the entry to the match
  // picks it up.
  EXPECT_EQ(event(widget(TEAM_CHECK_YES)), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(tactics_manager->get_captain(club, 1), players[pick_slot]->id);
  EXPECT_EQ(dialog_result.code, TEAM_CHECK_ANSWER);
  EXPECT_EQ(dialog_result.answer, TEAM_CHECK_YES);
}

// Opening needs both a watched match and a watched club. If either is missing the function returns
// 0, shows one error box and leaves the current screen unstacked.
TEST_F(MatchScreens, TheCheckOpensOnlyForASeatWithAClubInAMatch) {
  struct Case {
    const char* what;
    bool match, club;
    int opened;
  };
  for (const Case c : {Case{"no match", false, true, 0}, Case{"a follower", true, false, 0}, Case{"his club", true, true, 1}}) {
    SCOPED_TRACE(c.what);
    // A dialog opened by one case must not be there for the next, as the stacking is part of what
    // is compared.
    screen_manager.reset();
    sit(0);
    // A plain screen lies underneath, so the dialog has something to be stacked on and a refusal
    // leaves a known screen on top.
    ASSERT_EQ(screen_manager.open_screen(menubar_test::bar_screen_draw, menubar_test::bar_screen_event), 1);
    state(0)->watched_match = c.match ? &match_day->matches[0] : nullptr;
    state(0)->watched_club = c.club ? club : nullptr;
    // Collects message boxes during the call, so an expected error can be counted.
    BoxRecorder boxes;
    EXPECT_EQ(open_team_selection_check(), c.opened);
    EXPECT_EQ(screen_manager.is_current_stacked(), c.opened);
    EXPECT_EQ(boxes.count(), c.opened ? 0u : 1u) << "the error box";
  }
  // Ok and No answer with their action; a match day that is gone closes the dialog.
  draw();
  // The last case was the one that opened, so its dialog is still up. The sheet is empty here,
  // which is a problem and not a question, so the button is Ok.
  EXPECT_EQ(event(widget(TEAM_CHECK_OK)), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(dialog_result.answer, TEAM_CHECK_OK);
}

// ---- The match screen, the entry and the fixtures ----

// The scripted engine of one live match: a step result per idle pass, then 2.
struct MatchScreenScript {
  // As the screen reads them, 1 is a minute played, 4 a break and 2 the end of the match.
  std::vector<uint8_t> steps;
  // Counts every step taken, also those past the end of the list. Cases compare it to prove that a
  // held match does not move.
  std::size_t next = 0;
  int goals[2] = {0, 0};
  int minute = 0;
  // Both hook tables read this one value, so a speed set through the screen is at once the speed
  // the match reports.
  int speed = 125;
  int extra_time = 0;
  int restart = 0;
};
// Serves the script to hooks that cannot capture, in the same way as the availability fakes. It is
// valid only between the fixture's SetUp and TearDown.
MatchScreenScript* g_script = nullptr;

// Answers what the screen asks of a live match from the script. Stepping is the only hook that
// moves the script on, so minutes pass exactly as often as the screen lets the match play.
LIVE_MATCH_VALUES scripted_match_values() {
  LIVE_MATCH_VALUES v{};
  v.step = [](MATCH_DAY_MATCH&) -> uint8_t {
    // When the list is used up the match ends by itself. A case that wants the match to keep
    // running must supply enough steps.
    const uint8_t s = g_script->next < g_script->steps.size() ? g_script->steps[g_script->next] : 2;
    ++g_script->next;
    // The minute advances on every step, breaks and the end included.
    ++g_script->minute;
    return s;
  };
  v.goals = [](const MATCH_DAY_MATCH&, int side) { return g_script->goals[side]; };
  v.minute = [](const MATCH_DAY_MATCH&) { return g_script->minute; };
  v.restart_state = [](const MATCH_DAY_MATCH&) { return g_script->restart; };
  // No events are ever offered, so no commentary comes from here. Views that show events read them
  // from the record, which the cases write directly.
  v.next_event = [](MATCH_DAY_MATCH&) -> const MATCH_EVENT* { return nullptr; };
  v.event_category = [](const MATCH_DAY_MATCH&, const MATCH_EVENT*) { return 1; };
  v.event_shown = [](const MATCH_DAY_MATCH&) { return true; };
  v.speed = [](const MATCH_DAY_MATCH&) { return g_script->speed; };
  // Copies the script's minute and goals into the record and touches nothing else. Other figures
  // written by a case survive a refresh, while goals or a minute written straight into the record
  // are overwritten.
  v.refresh = [](MATCH_DAY_MATCH& m) {
    m.record->minute = static_cast<int16_t>(g_script->minute);
    m.record->sheets[0].goals = static_cast<uint8_t>(g_script->goals[0]);
    m.record->sheets[1].goals = static_cast<uint8_t>(g_script->goals[1]);
  };
  return v;
}
// The screen's own controls over the engine, served from the same script. The event text hook
// writes nothing to its buffer.
MATCH_SCREEN_ENGINE scripted_screen_engine() {
  MATCH_SCREEN_ENGINE e{};
  e.speed = [](const MATCH_DAY_MATCH&) { return g_script->speed; };
  e.set_speed = [](MATCH_DAY_MATCH&, int speed) { g_script->speed = speed; };
  e.extra_time_follows = [](const MATCH_DAY_MATCH&) { return g_script->extra_time; };
  e.stopped_for_restart = [](const MATCH_DAY_MATCH&) { return g_script->restart; };
  e.event_text = [](MATCH_DAY_MATCH&, int16_t, int, int, bool) {};
  return e;
}

// Makes the day's match a live one, viewed by machine 0, with the script in place of play. Cases
// drive it through idle passes and button presses and compare the control's text, the state and
// the marks of the machines that hold it.
class MatchScreen : public MatchScreens {
 protected:
  void SetUp() override {
    MatchScreens::SetUp();
    g_script = &script;
    // The old hooks are kept before being replaced, because the line below assigns through a
    // reference and would lose them.
    saved_values = live_match_values();
    live_match_values() = scripted_match_values();
    match_screen_engine() = scripted_screen_engine();
    MATCH_DAY_MATCH& m = match_day->matches[0];
    // The view and the record belong to the match day from here on, so no case deletes them.
    m.view = new MATCH_VIEW;
    m.record = new_match_record();
    // A stand-in: the scripts answer for the engine, which is never called.
    m.engine = reinterpret_cast<KV3_MATCH_ENGINE*>(&script);
    // One flag per machine, with the count kept beside them. Changing the flags means keeping the
    // count in step.
    m.view->viewing[0] = 1;
    m.view->viewing_count = 1;
    match_day->match_count = 1;
  }
  void TearDown() override {
    // The pointer aims at a member of this fixture and not at an allocation, so it has to be gone
    // before the base fixture disposes of the day.
    match_day->matches[0].engine = nullptr;  // the day frees the view and the record
    match_screen_engine() = real_match_screen_engine();
    live_match_values() = saved_values;
    g_script = nullptr;
    // Some cases act as machine 1 for a while and a failed assertion can leave them there. The
    // clean-up must run as machine 0.
    screen_manager.current_machine = 0;
    MatchScreens::TearDown();
  }
  MATCH_VIEW& view() { return *match_day->matches[0].view; }
  int32_t control_state() const { return screen_manager.get_param(MATCH_SLOT_STATE); }
  // Gives an empty text when the control is not on the screen, so a comparison fails with a
  // readable message and no bad index is used.
  std::string control() {
    const int w = widget(MATCH_CONTROL);
    return w >= 0 ? d().guios[w].text : "";
  }
  // An idle pass a second on (past the minute's hold), the screen drawn when it asks.
  int idle() {
    // The clock is absolute and only moves forward by these seconds. The hit of -1 below means
    // that no widget was clicked.
    clock_ms += 1000;
    headless::set_clock(clock_ms);
    const int r = event(-1);
    // Drawing happens only when the screen asks for it. A case that expects 0 and then reads a new
    // text has thereby shown that the widget was changed in place.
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

// Walks the control through its whole life with the steps 1, 1, 4, 1, 2. The first idle pass
// brings the kick-off button without playing. After the press the first 1 shows minute 1, the
// second 1 and the 4 lead to the break at three steps taken, and after the restart 1 and 2 end the
// match at five.
TEST_F(MatchScreen, KicksOffPausesBreaksAndEndsWithTheSeatLeavingTheMatch) {
  ASSERT_EQ(open_match_screen(seat(0), 0), 1);
  EXPECT_EQ(control_state(), MATCH_WAITING);
  // Holds are marks per machine with a count, and play goes on only when the count is zero. The
  // match starts out held by this machine.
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
  // The parameter slot keeps the index of the clock's widget, through which the minute is changed
  // without a redraw.
  EXPECT_STREQ(d().guios[screen_manager.get_param(MATCH_SLOT_CLOCK)].text, "1");
  // Paused here: "Resume" here, "Paused" (sunken) on another machine, and the match stands.
  EXPECT_EQ(press(MATCH_CONTROL), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(control(), "Resume\nMatch");
  char text[100];
  uint32_t style = 0;
  // The same hold reads differently by who asks. The machine that paused is offered to resume,
  // while any other is only told. The number is put back before the next idle pass, which has to
  // run as the holder.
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
  // In the final state the same control closes the screen, and the seat's pointer to the match is
  // cleared along with it.
  EXPECT_EQ(command(MATCH_CONTROL), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(state(0)->watched_match, nullptr) << "the seat left the match";
}

// Covers the three ways a hold changes without this machine's own pause button: another machine's
// mark, a trip back in the history, and a machine leaving the live match.
TEST_F(MatchScreen, HoldsAnotherMachineSeesAndTheMenuBarHoldEndsAtTheNextDraw) {
  ASSERT_EQ(open_match_screen(seat(0), 0), 1);
  // Ten minutes of play are more than the case uses, so the match cannot run out while the holds
  // are examined.
  script.steps.assign(10, 1);
  idle();
  press(MATCH_CONTROL);
  // Another machine pauses: the button turns "Paused" by a widget message, and back.
  mark_machine(view().opening, view().opening_count, 1);
  // The answer 0 shows that no redraw was requested, although the button's text has changed.
  EXPECT_EQ(event(-1), 0);
  EXPECT_EQ(control(), "Paused");
  unmark_machine(view().opening, view().opening_count, 1);
  EXPECT_EQ(event(-1), 0);
  EXPECT_EQ(control(), "Pause\nMatch");
  // Back in the history holds the match as a screen of the menu bar does, counted once.
  EXPECT_EQ(command(SCREEN_BACK), SCREEN_BACK);
  // The hold made by leaving the screen has its own mark value, which lets the next draw release
  // it. Going back twice still leaves one holder counted, and one draw is then enough to free the
  // match.
  EXPECT_EQ(view().opening[0], MATCH_MENU_HOLD);
  EXPECT_EQ(command(SCREEN_BACK), SCREEN_BACK);
  EXPECT_EQ(view().opening_count, 1);
  draw();
  EXPECT_EQ(view().opening_count, 0) << "drawing the screen again releases it";
  // A machine that drops loses its marks and holds nothing.
  mark_machine(view().opening, view().opening_count, 0);
  match_day->matches[0].state = STEP_OVER;  // over: nothing is left to play out
  // Leaving removes this machine's mark as well. A mark left behind would keep the count above
  // zero and hold the match for everyone.
  match_day->leave_live_match();
  EXPECT_EQ(view().opening_count, 0);
}

// The speed button is offered in the viewer's own match and between two computer clubs, but not
// when another human's club plays and his does not. An abandoned match shows "A" where the goals
// would stand.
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
  // Kept so that every case with a computer's away side starts from the world's own manager,
  // whatever the case before it set.
  const int32_t away_manager = away->manager;
  for (const Case c : {Case{"his own match", true, false, true, 255, 20, true, "Very Slow", "0"},
                       Case{"two computer clubs", false, false, false, 255, 90, true, "Fast", "0"},
                       Case{"a human's club, not his", false, true, false, 255, 125, false, "", "0"},
                       Case{"abandoned", true, false, true, STEP_ABANDONED, 150, true, "Slow", "A"}}) {
    SCOPED_TRACE(c.what);
    // The viewer's own seat when he plays, the second seat when another human has the home side,
    // and -1 for a computer. In "a human's club, not his" this gives -1 here and the second seat
    // for the away club.
    club->manager = c.human_home && c.viewer_plays ? seat(0)->id : (c.human_home ? seat(1)->id : -1);
    away->manager = c.human_away ? seat(1)->id : away_manager;
    // A second seat is filled only if somebody other than the viewer manages a side. It needs its
    // club and an active state as well as the club's manager id.
    if (c.human_away || (c.human_home && !c.viewer_plays)) {
      sit(1, false);
      seat(1)->club = c.human_away ? away->id : club->id;
      seat(1)->seat_state = SEAT_ACTIVE;
    }
    // The manager's stored preference and the match's own speed are set to the same value, so
    // whichever of the two the screen reads, it finds the case's speed.
    human_manager->set_commentary_speed(static_cast<int16_t>(c.speed), seat(0));
    script.speed = c.speed;
    match_day->matches[0].state = c.state;
    screen_manager.reset();
    sit(0);
    ASSERT_EQ(open_match_screen(seat(0), 0), 1);
    idle();
    EXPECT_EQ(widget_text("Commentary\nSpeed") >= 0, c.speed_button);
    if (c.speed_button) {
      // The table pins the item the space bar picks for each speed: 20 leads to "Very Slow", 90 to
      // "Fast" and 150 to "Slow". Without the button there is no item to look at, so that case
      // leaves the text empty.
      ASSERT_GE(d().hot_key_widget, 0);
      const std::string item = d().guios[d().hot_key_widget].text;
      // The item's text is drawn after a margin of spaces, which is cut off before comparing.
      EXPECT_EQ(item.substr(item.find_first_not_of(' ')), c.hot_key);
    }
    EXPECT_GE(widget_text(c.score), 0);
  }
  away->manager = away_manager;
}

// A Yes is held back while another manager at the same machine is in the same match. The screen
// then asks for his seat to come to the front, and only when nobody is left to confirm does the
// match open.
TEST_F(MatchScreen, YesOpensTheMatchUnlessAnotherManagerHereMustConfirmFirst) {
  // Imitates the return from the dialog: the answer is stored, the resuming flag is up for just
  // this one call, and the entry reads both. The flag is lowered again so that later calls are not
  // taken for a return.
  auto answer_yes = [] {
    set_dialog_result(TEAM_CHECK_ANSWER, TEAM_CHECK_YES);
    screen_manager.resuming = 1;
    const int r = match_screens_pre_event(-1);
    screen_manager.resuming = 0;
    return r;
  };
  // The other club's manager at this machine, in the same match, confirms his side first.
  sit(1, false);
  // Seats are grouped by machine, so the second manager goes into place 1 of machine 0 and the
  // machine's count grows with him.
  screen_manager.seats[0][1].owner = human_manager_of(seat(1));
  screen_manager.seat_count[0] = 2;
  state(1)->watched_match = &match_day->matches[0];
  EXPECT_EQ(answer_yes(), SCREEN_DONE_IDLE);
  // The request names whose seat should come next, and the answer is still unused at this point.
  // Nothing in this case switches seats, so the request is cleared by hand before the second try.
  EXPECT_EQ(screen_manager.pending_front_owner, human_manager_of(seat(1)));
  screen_manager.pending_front_owner = nullptr;
  state(1)->watched_match = nullptr;
  EXPECT_EQ(answer_yes(), SCREEN_REDRAW);
  EXPECT_EQ(screen_manager.front_seat().current->draw, match_screen_draw);
  // Opening the match uses the answer up. If it stayed pending, a later return to this screen
  // would open the match again.
  EXPECT_FALSE(dialog_result.pending);
  // No leaves him where he was.
  set_dialog_result(TEAM_CHECK_ANSWER, TEAM_CHECK_NO);
  screen_manager.resuming = 1;
  EXPECT_EQ(match_screens_pre_event(-1), SCREEN_REDRAW_AGAIN);
  screen_manager.resuming = 0;
}

// Compares the two ways into a match. The Continue command of a manager leads to the check of his
// side, while a seat without a club goes directly from its wait screen to the match.
TEST_F(MatchScreen, TheMatchCommandGoesToTheCheckAndAFollowerStraightToTheMatch) {
  screen_manager.pending_action = MENU_CONTINUE;
  EXPECT_EQ(match_screens_pre_event(-1), SCREEN_REDRAW);
  EXPECT_EQ(screen_manager.front_seat().current->draw, team_selection_check_draw);
  // A follower has no side to check; from his wait screen the match opens over it, and
  // once he has left the match the wait screen hands the seat on.
  screen_manager.reset();
  sit(0);
  // Having no watched club while still watching a match is what makes the seat a follower.
  state(0)->watched_club = nullptr;
  ASSERT_EQ(open_network_wait_screen(seat(0)), 1);
  EXPECT_EQ(event(-1), SCREEN_REDRAW);
  EXPECT_EQ(screen_manager.front_seat().current->draw, match_screen_draw);
  state(0)->watched_match = nullptr;
  // The command set at the start would otherwise still be waiting when the wait screen runs.
  screen_manager.pending_action = 0;
  // The wait screen's handler is called directly, because the match screen is still the one in
  // front.
  EXPECT_EQ(network_wait_event(-1), SCREEN_DONE_IDLE);
}

// Each Continue shows the next competition this machine has not seen, those with a human match
// before the rest. The day lists the plain one at 0 and the human one at 1, so the walk gives 1
// and then 0.
TEST_F(MatchScreen, TheFixturesFirstWalkShowsHumanCompetitionsFirstThenEnds) {
  MATCH_DAY_COMP plain, human;
  plain.comp = human.comp = -1;
  plain.of_interest = 1;
  // Both are of interest and so both are shown. Only the human match flag differs, which makes it
  // the sole reason for the order.
  human.has_human_match = human.of_interest = 1;
  plain.first_match = plain.last_match = human.first_match = human.last_match = 0;
  match_day->comps = {plain, human};
  results_screen_running = 1;
  screen_manager.pending_action = MENU_CONTINUE;
  std::vector<int32_t> shown;
  // Ends when the entry stops asking for a redraw. The limit of four entries ends a walk that
  // keeps showing the same competition.
  for (int r; (r = match_screens_pre_event(-1)) == SCREEN_REDRAW && shown.size() < 4;) {
    shown.push_back(screen_manager.get_param(FIXTURES_SLOT_COMP));
    // Drawing is what marks a competition as seen by the machine. Without it the walk could not
    // move on.
    draw();  // seen by this machine
  }
  results_screen_running = 0;
  screen_manager.pending_action = 0;
  EXPECT_EQ(shown, (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(match_screens_pre_event(-1), 0) << "out of the fixtures-first phase the command is not the walk's";
}

// The heading depends on how many fixtures the competition has that day. One fixture carries the
// competition's own name and the singular, two bring "Friendlies" and the plural.
TEST_F(MatchScreen, AOneFixtureFriendlyIsTitledByItsNameWithoutAChooser) {
  COMP_RECORD* friendly = comp_at(db_comp_count - 1);
  ASSERT_NE(friendly, nullptr);
  std::snprintf(friendly->name, sizeof friendly->name, "Summer Cup");
  MATCH_DAY_COMP day;
  day.comp = friendly->id;
  day.first_match = day.last_match = 0;
  match_day->comps = {day};
  ASSERT_EQ(open_fixtures_results_screen(nullptr, 0), 1);
  draw();
  shot("match_fixtures");
  EXPECT_GE(widget_text("Summer Cup"), 0);
  std::string heading = get_time_of_day_name(match_day->slot(), 1);
  EXPECT_GE(widget_text((heading + " Fixture").c_str()), 0);
  // Counts widgets that have a menu and start at x 105, the place where the chooser stands on this
  // screen.
  auto choosers = [] {
    int n = 0;
    for (int i = 0; i < d().guio_count; ++i) n += d().guios[i].menu >= 0 && d().guios[i].x0 == 105;
    return n;
  };
  EXPECT_EQ(choosers(), 0);
  EXPECT_EQ(match_day->comps[0].per_machine[0], 1) << "seen by this machine";
  // Two fixtures: "Friendlies", and a second competition brings the chooser.
  match_day->matches.push_back(match_day->matches[0]);
  // The pushed element is a copy and shares the first one's pointers. They are cleared so that the
  // view and the record have one owner and are freed once.
  match_day->matches[1].view = nullptr;  // only the first is live
  match_day->matches[1].record = nullptr;
  match_day->matches[1].engine = nullptr;
  // The range includes its last match, so 0 to 1 is two fixtures.
  match_day->comps[0].last_match = 1;
  match_day->comps.push_back(day);
  // Adding a match may have moved the vector's storage, which would leave the seat's old pointer
  // dangling.
  state(0)->watched_match = &match_day->matches[0];
  draw();
  EXPECT_GE(widget_text("Friendlies"), 0);
  EXPECT_GE(widget_text((heading + " Fixtures").c_str()), 0);
  EXPECT_EQ(choosers(), 1);
}

// Several key-nation blocks on the day: the chooser holds one item each with a sub-menu of
// its competitions; the latest scores only the blocks and competitions of human matches.
TEST_F(MatchScreen, TheChoosersGroupTheCompetitionsByKeyNationBlock) {
  // The items of the choosers that report the action, "block/competition=value" where the
  // item stands in a key-nation block's sub-menu.
  const auto chooser_items = [](int32_t action) {
    // Menu items are drawn after a margin for their marks.
    const auto shown = [](const char* text) { return std::string(text + std::strspn(text, " ")); };
    std::vector<std::string> out;
    for (int i = 0; i < d().guio_count; ++i) {
      const GUIO& g = d().guios[i];
      // Keeps only items that report the wanted action and stand in a valid area, since the area
      // is followed further below.
      if (g.action != action || !d().valid_area(g.parent)) continue;
      std::string block;
      const int16_t owner = d().areas[g.parent].owner;
      // An item belongs to a block's sub-menu when the widget that owns its area itself stands in
      // a menu. That widget's text is the block's name. An item of the top menu fails this test
      // and gets no prefix.
      if (owner >= 0 && d().valid_area(d().guios[owner].parent) && d().areas[d().guios[owner].parent].is_menu())
        block = shown(d().guios[owner].text) + "/";
      out.push_back(block + shown(g.text) + "=" + std::to_string(g.user_value2));
    }
    return out;
  };
  // A nation's block: the tiny world's first nation takes the first nation group.
  constexpr int32_t nation_block = 8;
  // The table of key nations is global, so the changed entry is kept here and put back at the end.
  const KEY_NATION saved = key_nations[nation_block];
  key_nations[nation_block].nation = 0;
  key_nations[nation_block].continent = -1;
  ASSERT_NE(key_nations[nation_block].nation_record(), nullptr);
  // A name that fills its whole field has no terminator, so the length is limited to the field's
  // size.
  const std::string nation(db_nations[0].name, strnlen(db_nations[0].name, sizeof db_nations[0].name));
  const COMP_RECORD* friendly = comp_at(db_comp_count - 1);
  const COMP_RECORD* other = comp_at(0);
  ASSERT_NE(friendly, nullptr);
  ASSERT_NE(other, nullptr);
  const std::string short_name(other->short_name, strnlen(other->short_name, sizeof other->short_name));
  struct Case {
    const char* what;
    std::vector<int32_t> blocks;  // the block of each competition
    std::vector<int> human;       // competitions of a human match
    std::vector<std::string> fixtures, scores;
  };
  // Blocks get sub-menus only when more than one is left to show. In the last case the fixtures
  // have two blocks and show both names, while the scores keep only the nation's competitions 1
  // and 2, which leaves one block and so a flat list.
  const Case cases[] = {
      {"one block", {nation_block, nation_block, nation_block}, {0, 1},
       {"Friendlies=0", short_name + "=1", short_name + "=2"}, {"Friendlies=0", short_name + "=1"}},
      {"two blocks", {GROUP_WORLD_CUP, nation_block, nation_block}, {0, 1},
       {"World Cup/Friendlies=0", nation + "/" + short_name + "=1", nation + "/" + short_name + "=2"},
       {"World Cup/Friendlies=0", nation + "/" + short_name + "=1"}},
      {"two blocks, human matches in one", {GROUP_WORLD_CUP, nation_block, nation_block}, {1, 2},
       {"World Cup/Friendlies=0", nation + "/" + short_name + "=1", nation + "/" + short_name + "=2"},
       {short_name + "=1", short_name + "=2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    match_day->comps.clear();
    match_day->groups.clear();
    for (std::size_t i = 0; i < c.blocks.size(); ++i) {
      MATCH_DAY_COMP day;
      // The competitions at 1 and 2 share one record and hence one name. The value after the
      // equals sign, their place in the day's list, is what tells them apart.
      day.comp = i == 0 ? friendly->id : other->id;
      day.first_match = day.last_match = 0;
      day.has_human_match = std::find(c.human.begin(), c.human.end(), static_cast<int>(i)) != c.human.end();
      match_day->comps.push_back(day);
      const int32_t at = static_cast<int32_t>(i);
      // Neighbouring competitions with the same block form one group. World Cup, nation, nation
      // gives a first group from 0 to 0 and a second from 1 to 2.
      if (match_day->groups.empty() || match_day->groups.back().key_nation != c.blocks[i]) {
        MATCH_DAY_GROUP g;
        g.key_nation = c.blocks[i];
        g.first_comp = at;
        match_day->groups.push_back(g);
      }
      match_day->groups.back().last_comp = at;
      // One human match anywhere in the block is enough to mark the block.
      match_day->groups.back().has_human_match |= day.has_human_match;
    }
    EXPECT_EQ(open_fixtures_results_screen(nullptr, 0), 1);
    draw();
    EXPECT_EQ(chooser_items(FIXTURES_CHOOSE), c.fixtures);
    EXPECT_EQ(open_latest_scores_screen(seat(0), 0), 1);
    draw();
    EXPECT_EQ(chooser_items(SCORES_CHOOSE), c.scores);
  }
  key_nations[nation_block] = saved;
}

// The latest scores over the day's fixtures with records of their own.
class LatestScores : public MatchScreens {
 protected:
  void SetUp() override {
    MatchScreens::SetUp();
    // The base fixture's match has no record, and these cases add their own with one each.
    match_day->matches.clear();
    // Clearing the vector destroyed the match this pointed to.
    state(0)->watched_match = nullptr;
    MATCH_DAY_COMP day;
    day.comp = -1;
    match_day->comps = {day};
  }
  void TearDown() override {
    // Runs before the base fixture, because the match day is still needed to reach the records.
    clear_matches();
    MatchScreens::TearDown();
  }
  void clear_matches() {
    // The records were allocated by the cases here. Emptying the vector right after deleting them
    // leaves no pointer behind that could be freed a second time.
    for (MATCH_DAY_MATCH& m : match_day->matches) delete m.record;
    match_day->matches.clear();
  }
  // A played-on match of the competition, its events (side, sheet place, kind, minute shown).
  void add_match(std::vector<std::array<int, 4>> events, int minute = 90) {
    MATCH_DAY_MATCH m;
    m.copy = new_fixture();
    m.copy.home_id = club->id;
    m.copy.away_id = other_club()->id;
    m.record = new_match_record();
    m.record->minute = static_cast<int16_t>(minute);
    m.state = STEP_PLAYED;
    for (std::size_t i = 0; i < events.size(); ++i) {
      const auto& e = events[i];
      // Minutes are stored one lower than they are shown, so a goal shown at 12 is kept as 11.
      m.record->events[i] = {static_cast<uint8_t>(e[0]), static_cast<uint8_t>(e[1]), static_cast<uint8_t>(e[2]),
                             static_cast<uint8_t>(e[3] - 1)};
      // Whoever appears in an event must also stand on that side's sheet, as the names are looked
      // up there by side and place.
      TEAM_SHEET_ENTRY& entry = m.record->sheets[e[0]].entries[e[1]];
      const STAFF* p = players[static_cast<std::size_t>(e[1])];
      entry.person = p->id;
      entry.names[0] = p->first_name;
      entry.names[1] = p->second_name;
      entry.names[2] = p->common_name;
    }
    // A list shorter than the record needs an end mark after its last event. A full list has no
    // room for one and ends with the array.
    if (events.size() < RECORD_EVENTS) m.record->events[events.size()].kind = 255;
    match_day->matches.push_back(m);
    match_day->comps[0].first_match = 0;
    // The single competition grows with each added match and covers them all, the last one
    // included.
    match_day->comps[0].last_match = static_cast<int32_t>(match_day->matches.size()) - 1;
  }
  std::string scorer(const MATCH_DAY_MATCH& m, int side, int place) {
    char name[PERSON_NAME_CAPACITY + 1] = "";
    MATCH_EVENT_HANDLER::get_player_name_text(m.record, place, side, name, sizeof name, false, 1);
    return name;
  }
};

TEST_F(LatestScores, EventsKeepToTheReferenceMinuteAndShareALinePerPlayer) {
  add_match({{0, 3, 1, 12}, {0, 3, 1, 47}, {1, 5, 2, 30}, {0, 3, 3, 61}});
  add_match({}, 50);
  MATCH_DAY_MATCH& shown = match_day->matches[0];
  shown.copy.away_first_team = 0;
  const MATCH_DAY_MATCH& reference = match_day->matches[1];
  // The reference match sets the moment up to which events are told. At minute 50 the goals shown
  // at 12, 47 and 30 count, which makes three for the home side, while the one at 61 waits. The
  // last argument is the number of rows on a page.
  const auto pages = lay_out_latest_scores(0, &reference, 20);
  ASSERT_EQ(pages.size(), 1u);
  const SCORE_PAGE& page = pages[0];
  ASSERT_GE(page.size(), 2u);
  EXPECT_EQ(page[0].home_goals, "3    ") << "his two goals and the away side's own goal";
  EXPECT_EQ(page[0].away_goals, "    0");
  EXPECT_EQ(page[1].home.text, "  " + scorer(shown, 0, 3) + " 12, 47") << "the penalty after minute 50 stays hidden";
  // The own goal of an away player stands in the home column, in orange.
  ASSERT_GE(page.size(), 3u);
  EXPECT_EQ(page[2].home.text, "  " + scorer(shown, 1, 5) + " og 30");
  EXPECT_EQ(page[2].home.colour, make_colour(255, 128, 0));
  EXPECT_EQ(page[0].away.action, LINK_CLUB_VIEW_2) << "a second team links with its own view";
  // With the reference past it, the penalty is appended to his line.
  match_day->matches[1].record->minute = 90;
  const auto later = lay_out_latest_scores(0, &match_day->matches[1], 20);
  EXPECT_EQ(later[0][1].home.text, "  " + scorer(shown, 0, 3) + " 12, 47, pen 61");
}
TEST_F(LatestScores, FixturesAreNeverSplitAcrossPagesWhichTurnEveryFiveSecondsUnlessHeld) {
  struct Case {
    int rows;
    std::vector<int> events;  // per fixture, goals of one side by different players
    std::vector<std::size_t> page_sizes;
  };
  // Each fixture takes its match row and a row per goal, after a gap of three rows less
  // the lines of the one before (at least one); one longer than a page is cut at its end.
  for (const Case& c : {Case{6, {1, 1, 1}, {6, 2}}, Case{6, {0, 0}, {5}}, Case{4, {9}, {4}}}) {
    SCOPED_TRACE(c.rows);
    clear_matches();
    for (const int n : c.events) {
      std::vector<std::array<int, 4>> goals;
      // Every goal goes to a different sheet place, because goals of one player would share a line
      // and the row count would shrink.
      for (int k = 0; k < n; ++k) goals.push_back({0, k, 1, 10 + k});
      add_match(goals);
    }
    std::vector<std::size_t> sizes;
    for (const SCORE_PAGE& p : lay_out_latest_scores(0, nullptr, c.rows)) sizes.push_back(p.size());
    EXPECT_EQ(sizes, c.page_sizes);
  }
  // The screen: two pages turn by themselves until held.
  clear_matches();
  // Twelve fixtures of one goal are more than a page of the screen holds, which the assertion on
  // the page count confirms.
  for (int i = 0; i < 12; ++i) add_match({{0, 1, 1, 5}});
  ASSERT_EQ(open_latest_scores_screen(seat(0), 0), 1);
  draw();
  shot("match_latest_scores");
  ASSERT_GT(screen_manager.get_param(SCORES_SLOT_PAGES), 1);
  const int pages = screen_manager.get_param(SCORES_SLOT_PAGES);
  EXPECT_GE(widget_text(("Page 1/" + std::to_string(pages)).c_str()), 0);
  // The page turns in an idle pass once the interval has gone by. Pages are numbered from 1, so
  // the first turn leads to 2.
  headless::set_clock(100000 + SCORES_TURN_MS);
  event(-1);
  EXPECT_EQ(screen_manager.get_param(SCORES_SLOT_PAGE), 2);
  EXPECT_EQ(command(SCORES_HOLD), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_GE(widget_text(("Hold 2/" + std::to_string(pages)).c_str()), 0);
  // Two more intervals pass here. Without the hold the page would have moved on.
  headless::set_clock(100000 + 3 * SCORES_TURN_MS);
  event(-1);
  EXPECT_EQ(screen_manager.get_param(SCORES_SLOT_PAGE), 2) << "held";
}
// The match overview of the live match, from records written by the case.
class MatchOverview : public MatchScreen {
 protected:
  MATCH_RECORD& record() { return *match_day->matches[0].record; }
  // The events (side, sheet place, kind, minute shown), the sheet's people the squad's.
  void events(const std::vector<std::array<int, 4>>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const auto& e = list[i];
      record().events[i] = {static_cast<uint8_t>(e[0]), static_cast<uint8_t>(e[1]), static_cast<uint8_t>(e[2]),
                            static_cast<uint8_t>(e[3] - 1)};
      // A sheet place can go beyond the sixteen people of the squad, so it wraps around. Place 17
      // is given the person of place 1.
      const STAFF* p = players[static_cast<std::size_t>(e[1] % 16)];
      TEAM_SHEET_ENTRY entry = record().sheets[e[0]].entries[e[1]];
      entry.person = p->id;
      entry.names[0] = p->first_name;
      entry.names[1] = p->second_name;
      entry.names[2] = p->common_name;
      record().sheets[e[0]].entries[e[1]] = entry;
    }
    // The overview's list ends at a side of 255. Since each call writes from the first slot and
    // sets the mark anew, a shorter list hides what an earlier call left behind it.
    if (list.size() < RECORD_EVENTS) record().events[list.size()].side = 255;
  }
  std::string player(int side, int place) {
    char name[PERSON_NAME_CAPACITY + 1] = "";
    MATCH_EVENT_HANDLER::get_player_name_text(&record(), place, side, name, sizeof name, false, 1);
    return name;
  }
  // The cells as "column,row:text".
  std::vector<std::string> cells() {
    std::vector<std::string> out;
    for (const KEY_EVENT_CELL& c : lay_out_key_events(record(), match_day->matches[0].copy))
      out.push_back(std::to_string(c.column) + "," + std::to_string(c.row) + ":" + c.text);
    return out;
  }
};

TEST_F(MatchOverview, APlayersMinutesShareACellOfTenCharacters) {
  struct Case {
    std::vector<std::array<int, 4>> events;
    std::vector<std::string> cells;  // "%" stands for the name of home place 3, "&" for away place 5
  };
  // "12, 47, 88" is exactly ten characters and fits. A fourth goal closes the cell with a comma
  // and puts 90 in the row below. "23, pen 61" is ten as well. An own goal of the home player
  // moves to columns 2 and 3, and a sending-off stays with the player's own side.
  const std::vector<Case> cases = {
      {{}, {}},
      {{{0, 3, 1, 12}, {0, 3, 1, 47}, {0, 3, 1, 88}}, {"0,0:  %", "1,0:12, 47, 88"}},
      {{{0, 3, 1, 12}, {0, 3, 1, 47}, {0, 3, 1, 88}, {0, 3, 1, 90}}, {"0,0:  %", "1,0:12, 47, 88,", "1,1:90"}},
      {{{0, 3, 1, 23}, {0, 3, 3, 61}}, {"0,0:  %", "1,0:23, pen 61"}},
      // A goal and an own goal of one player stay apart; an own goal stands with the other side.
      {{{0, 3, 1, 10}, {0, 3, 2, 20}}, {"0,0:  %", "1,0:10", "2,0:  % og", "3,0:20"}},
      {{{1, 5, 2, 30}, {1, 5, 5, 80}}, {"0,0:  & og", "1,0:30", "2,0:  & sent off", "3,0:80"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.events.size());
    events(c.events);
    std::vector<std::string> want;
    for (std::string cell : c.cells) {
      if (const auto at = cell.find('%'); at != std::string::npos) cell.replace(at, 1, player(0, 3));
      if (const auto at = cell.find('&'); at != std::string::npos) cell.replace(at, 1, player(1, 5));
      want.push_back(cell);
    }
    EXPECT_EQ(cells(), want);
  }
  // The own goal in orange, the sending-off in red; a full list has no end mark.
  events({{1, 5, 2, 30}, {1, 5, 5, 80}});
  const auto laid = lay_out_key_events(record(), match_day->matches[0].copy);
  // Names and minutes alternate in the result, so 0 is the own goal's name and 2 that of the
  // sending-off.
  EXPECT_EQ(laid[0].colour, make_colour(255, 128, 0));
  EXPECT_EQ(laid[2].colour, make_colour(255, 0, 0));
  std::vector<std::array<int, 4>> full;
  // Makes every event a line of its own. Forty events run through twenty places on both sides, and
  // then the kind goes up by one, so event 40 has the player of event 0 but another kind and
  // cannot join his line.
  for (int i = 0; i < RECORD_EVENTS; ++i) full.push_back({i % 2, (i / 2) % 20, 5 + i / 40, i + 1});
  events(full);
  int names = 0;
  // One name per event shows that none was merged and that the list stopped at the end of the
  // array without a mark.
  for (const KEY_EVENT_CELL& c : lay_out_key_events(record(), match_day->matches[0].copy)) names += c.column % 2 == 0;
  EXPECT_EQ(names, RECORD_EVENTS);
}

// In a shoot-out kind 7 is a kick scored and 8 one missed, and the minute's place holds the round.
// Both kicks of round 1 share row 4 and the kick of round 2 takes row 5. The tie rule changes only
// the wording of the heading.
TEST_F(MatchOverview, TheShootOutFollowsUnderItsHeading) {
  for (const bool yards : {false, true}) {
    match_day->matches[0].copy.tie_rules = yards ? TIE_RULE_SHOOT_OUT : 0;
    record().shoot_out = 1;
    events({{0, 3, 1, 30}, {0, 3, 7, 1}, {1, 5, 8, 1}, {0, 4, 7, 2}});
    const std::vector<std::string> want = {
        "0,0:  " + player(0, 3), "1,0:30", "0,1:", std::string("0,2:") + (yards ? "35 Yard Shootout" : "Penalty Shoot-out"),
        std::string("0,3:") + (yards ? "35 Yard Shootout" : "Penalty Shoot-out"), "0,4:  " + player(0, 3) + " scored",
        "2,4:  " + player(1, 5) + " missed", "0,5:  " + player(0, 4) + " scored"};
    EXPECT_EQ(cells(), want);
  }
}

TEST_F(MatchOverview, ThePossessionBarThePeriodLineAndTheAttendance) {
  struct Share {
    int home, away, shown;
  };
  // When either side has no figure the share falls back to 50, so 0 against 100 and 55 against 0
  // both give the middle and not an extreme.
  for (const Share c : {Share{60, 40, 60}, Share{0, 100, 50}, Share{55, 0, 50}}) {
    record().sheets[0].side_bytes[0][4] = static_cast<uint8_t>(c.home);
    record().sheets[1].side_bytes[0][4] = static_cast<uint8_t>(c.away);
    EXPECT_EQ(overview_possession(record()), c.shown) << c.home << " " << c.away;
  }
  // The loop ends with 55 against 0. Clearing the home side as well gives the screen a match with
  // no possession on either side.
  record().sheets[0].side_bytes[0][4] = 0;
  record().attendance = 31000;
  // With this value the screen reads as the first half, and with 990 further down as the second.
  record().period_end = 495;
  events({});
  ASSERT_EQ(open_match_screen(seat(0), 0), 1);
  idle();
  draw();
  EXPECT_GE(widget_text("Kick Off"), 0);
  EXPECT_GE(widget_text("50%"), 0) << "no possession yet: half and half";
  EXPECT_LT(widget_text("Attendance - 31000"), 0) << "hidden in the first half";
  press(MATCH_CONTROL);
  EXPECT_GE(widget_text("First Half"), 0);
  // A new minute moves the bar without a redraw.
  record().sheets[0].side_bytes[0][4] = 70;
  record().sheets[1].side_bytes[0][4] = 30;
  // The slot keeps the first widget of the bar's group. The two shares stand at fixed places after
  // it, so the order in which the group is built matters.
  const int bar = screen_manager.get_param(VIEW_SLOT_BAR);
  // No step has been taken yet at this point, as neither waiting nor the kick-off plays one. The
  // single entry is therefore the one the next idle pass uses.
  script.steps = {1};
  EXPECT_EQ(idle(), 0);
  EXPECT_STREQ(d().guios[bar + 3].text, "70%");
  EXPECT_STREQ(d().guios[bar + 4].text, "30%");
  shot("match_overview");
  record().period_end = 990;
  draw();
  EXPECT_GE(widget_text("Second Half"), 0);
  EXPECT_GE(widget_text("Attendance - 31000"), 0) << "from half time on";
  record().shoot_out = 1;
  draw();
  EXPECT_LT(widget_text("Last 5 Mins"), 0) << "no bar in a shoot-out";
}


// The other views of the live match, from sheets the case writes: the squad's players
// fill places 0..15 of both sheets, numbered by their places.
class MatchViews : public MatchOverview {
 protected:
  void SetUp() override {
    MatchOverview::SetUp();
    for (int side = 0; side < 2; ++side)
      for (int e = 0; e < 16; ++e) {
        const STAFF* p = players[static_cast<std::size_t>(e)];
        TEAM_SHEET_ENTRY entry = record().sheets[side].entries[e];
        entry.person = p->id;
        // Player numbers run from 100 by sheet place, so a case can name the man of the match by
        // number: 106 is place 6.
        entry.player = 100 + e;
        entry.names[0] = p->first_name;
        entry.names[1] = p->second_name;
        entry.names[2] = p->common_name;
        entry.position_slot = static_cast<uint8_t>(e);
        entry.squad_number = static_cast<uint8_t>(e + 1);
        entry.rating = 7;
        // 255 means no injury. Any other value would be read as the minute of one.
        entry.minute_injured = 255;
        record().sheets[side].entries[e] = entry;
      }
    record().period_end = 495;
    events({});
  }
  TEAM_SHEET_ENTRY& entry(int side, int e) { return record().sheets[side].entries[e]; }
  // The match screen, kicked off, on the view.
  void show(int view) {
    if (current_draw() != match_screen_draw) {
      ASSERT_EQ(open_match_screen(seat(0), 0), 1);
      idle();
      press(MATCH_CONTROL);
    }
    screen_manager.set_param(MATCH_SLOT_VIEW, view);
    draw();
  }
  // An index outside the screen gives "?", so a wrong widget turns into a failed comparison rather
  // than a read past the array.
  static std::string text_of(int widget) { return widget >= 0 && widget < d().guio_count ? d().guios[widget].text : "?"; }
  static int32_t param(int s) { return screen_manager.get_param(s); }
};

// The figures are checked first as plain functions of the record and then on the screen, where a
// cell is found at three widgets a row: the home value first and the away value two further on.
TEST_F(MatchViews, TheTeamFiguresAndTheThirdsAddUp) {
  MATCH_RECORD& r = record();
  // A percentage without any attempts would divide by zero, and these rows show a dash until there
  // is something to count. Plain counts start at 0.
  for (const int row : {8, 9, 10})
    for (const int side : {0, 1}) EXPECT_EQ(match_stats_value(r, row, side), "-") << row << " before any figure";
  EXPECT_EQ(match_stats_value(r, 0, 1), "0");
  r.sheets[0].shots = 5;
  r.sheets[0].shots_on_target = 2;
  r.sheets[0].passes = 10;
  r.sheets[0].passes_completed = 7;
  r.sheets[0].headers = 9;
  r.sheets[0].headers_won = 4;
  r.sheets[1].headers = 9;
  r.sheets[1].headers_won = 6;  // the away share is the home sheet's rest
  // This row is the shots off target, taken as all shots less those on target: 5 - 2.
  EXPECT_EQ(match_stats_value(r, 2, 0), "3");
  EXPECT_EQ(match_stats_value(r, 8, 0), "70%");
  // 4 of 9 headers is 44 percent, and the away side gets the remaining 56. Its own 6 of 9 would be
  // 67 and the two would not add up to 100.
  EXPECT_EQ(match_stats_value(r, 10, 0), "44%");
  EXPECT_EQ(match_stats_value(r, 10, 1), "56%");
  struct Thirds {
    int counts[3], left, middle, right;
  };
  // The outer thirds are rounded down and the middle takes the rest, so 33, 33, 33 becomes 33, 34,
  // 33 and still adds up to 100. With nothing counted, all three stay 0.
  for (const Thirds& c : {Thirds{{33, 33, 33}, 33, 34, 33}, Thirds{{0, 0, 0}, 0, 0, 0}, Thirds{{1, 0, 3}, 25, 0, 75}}) {
    for (int t = 0; t < 3; ++t) r.figures[t][PERIOD_OVERALL] = static_cast<int16_t>(c.counts[t]);
    const ZONE_SHARES s = zone_shares(r, PERIOD_OVERALL);
    EXPECT_EQ(std::vector<int>({s.left, s.middle, s.right}), std::vector<int>({c.left, c.middle, c.right}));
  }
  // Eleven ticks make a minute here: 671 / 11 = 61 with nothing left over.
  r.figures[3][PERIOD_FIRST_HALF] = 671;  // 61 minutes of ticks
  EXPECT_EQ(ball_in_play_text(r, PERIOD_FIRST_HALF), "Ball in play : 61' 0");
  EXPECT_EQ(ball_in_play_text(r, PERIOD_LAST_MINUTES), "") << "no ball in play for the last minutes";

  show(2);
  const int first = param(VIEW_SLOT_STATS);
  EXPECT_EQ(text_of(first + 3 * 8), "70%");
  EXPECT_EQ(text_of(first + 3 * 10 + 2), "56%");
  // A new minute sends the changed figure in place.
  r.sheets[1].shots = 4;
  script.steps = {1};
  EXPECT_EQ(idle(), 0);
  EXPECT_EQ(text_of(first + 2), "4");
  shot("match_views_stats");

  // Action Zones: only the periods with possession can be chosen.
  r.sheets[0].side_bytes[0][PERIOD_FIRST_HALF] = 55;
  r.sheets[1].side_bytes[0][PERIOD_FIRST_HALF] = 45;
  show(3);
  // The slot gives the first item of the period menu and the items follow it in order. An item
  // without an action is shown but cannot be chosen.
  const int menu = param(VIEW_SLOT_PERIOD_MENU);
  EXPECT_EQ(d().guios[menu + 1].action, VIEW_PERIOD_CHOICE) << "First Half";
  EXPECT_EQ(d().guios[menu + 3].action, 0) << "Extra Time before any";
  EXPECT_EQ(d().guios[menu].action, 0) << "Last 5 Mins without possession";
  // The counts left by the last case above, 1, 0 and 3, make the right third 3 of 4.
  EXPECT_EQ(text_of(param(VIEW_SLOT_ZONES) + 2), "75%") << "the right third";
  EXPECT_EQ(text_of(param(VIEW_SLOT_ZONES) + 3), "Ball in play : 0' 0");
  EXPECT_EQ(event(menu + 1), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(param(VIEW_SLOT_PERIOD), PERIOD_FIRST_HALF);
  draw();
  EXPECT_GE(widget_text("55%"), 0);
  shot("match_views_zones");
}

// What the host sends a joined machine, message by message.
std::vector<std::vector<uint8_t>> g_to_joined;
int capture_to_joined(NETWORK*, int16_t connection, const uint8_t* data, int32_t length) {
  // The bytes are copied because the buffer belongs to the sender. Messages to other connections
  // are dropped.
  if (connection == 1) g_to_joined.emplace_back(data, data + length);
  return 1;
}

// A joined machine (connection 1, built in the mirror display as the host builds every
// remote screen) follows the match on Match Stats: each minute brings it the changed
// figures as widget texts, and the screen goes whole only when it asks to be drawn.
TEST_F(MatchViews, AJoinedMachineOnMatchStatsGetsWidgetTextsEachMinuteAndNoWholeScreen) {
  SCREEN_MANAGER& sm = screen_manager;
  SCREEN_SEAT& joined = sm.seats[1][0];
  // The joined machine's seat is put together by hand: the same owner as the local seat,
  // connection 1, and the mirror as its display. Its machine's seat count is then raised to
  // include it.
  joined.owner = sm.seats[0][0].owner;
  joined.connection = 1;
  joined.display = &sm.mirror_display;
  sm.seat_count[1] = 1;
  // The viewer moves from machine 0 to machine 1, so the count of one stays right.
  view().viewing[0] = 0;
  view().viewing[1] = 1;  // the joined machine is the match's one viewer
  display_send_hook = capture_to_joined;
  g_to_joined.clear();
  DISPLAY& mirror = sm.mirror_display;
  int whole = 0;
  // As the monitor serves a remote seat: an asked-for draw is built and sent whole.
  auto serve = [&](int hit) {
    sm.current_machine = 1;
    const int r = joined.current->event(hit);
    if (r == SCREEN_REDRAW || r == SCREEN_REDRAW_AGAIN) {
      // The mirror is emptied for connection 1 before each build. The building mark covers just
      // the draw, and the finished screen then goes out in one piece.
      mirror.reset(1);
      mirror.building = 1;
      joined.current->draw();
      mirror.building = 0;
      mirror.send_full_screen(nullptr, 1);
      ++whole;
    }
    return r;
  };
  // Searches the mirror by the action a widget reports and, unless the value is negative, by its
  // object too. The second test tells the tabs apart, as they all report the same action.
  auto find = [&](int32_t action, int32_t value) {
    for (int i = 0; i < mirror.guio_count; ++i)
      if (mirror.guio_value(static_cast<int16_t>(i)) == action &&
          (value < 0 || mirror.guio_object(static_cast<int16_t>(i)) == value))
        return i;
    return -1;
  };
  // Opening uses the current machine, so this has to be set before the match screen is opened for
  // the joined seat.
  sm.current_machine = 1;
  ASSERT_EQ(open_match_screen(seat(0), 0), 1);
  clock_ms += 1000;
  headless::set_clock(clock_ms);
  serve(-1);  // to the kick-off
  ASSERT_GE(find(MATCH_CONTROL, -1), 0);
  serve(find(MATCH_CONTROL, -1));
  ASSERT_GE(find(MATCH_TAB, 2), 0);
  EXPECT_EQ(serve(find(MATCH_TAB, 2)), SCREEN_REDRAW_AGAIN) << "the machine's click on Match Stats";
  const int first = param(VIEW_SLOT_STATS);
  ASSERT_GE(first, 0);
  ASSERT_FALSE(g_to_joined.empty());
  EXPECT_EQ(g_to_joined.back()[0], MSG_DRAW) << "the tab's screen went to the machine whole";
  const int whole_before = whole;
  MATCH_RECORD& r = record();
  for (int minute = 0; minute < 5; ++minute) {
    g_to_joined.clear();
    // The sides take turns and each shot raises one side's count. At minute 4 it is the home
    // side's third, 4 / 2 + 1 = 3, and that is the text expected in its cell.
    r.sheets[minute % 2].shots = static_cast<uint8_t>(r.sheets[minute % 2].shots + 1);
    script.steps.push_back(1);
    clock_ms += 1000;
    headless::set_clock(clock_ms);
    EXPECT_EQ(serve(-1), 0) << "minute " << minute;
    int new_screens = 0;
    std::vector<std::string> texts;
    for (const auto& b : g_to_joined) {
      new_screens += b[0] == MSG_NEW_SCREEN;
      // A field message holds its type, the widget in two bytes with the low one first, the field,
      // and the text from byte 6 on. Checking that the last byte is zero makes the text end within
      // the message before it is read as a string.
      if (b.size() > 6 && b[0] == MSG_GUIO_FIELD && b[3] == FIELD_TEXT && b.back() == 0) {
        const int widget = b[1] | b[2] << 8;
        texts.push_back(std::to_string(widget) + "=" + reinterpret_cast<const char*>(&b[6]));
      }
    }
    EXPECT_EQ(new_screens, 0) << "minute " << minute;
    const std::string shots = std::to_string(first + 2 * (minute % 2)) + "=" + std::to_string(minute / 2 + 1);
    EXPECT_NE(std::find(texts.begin(), texts.end(), shots), texts.end()) << "minute " << minute;
    // The changed cell alone among the figures: the shots, and the off-target row below.
    int figures = 0;
    for (const std::string& t : texts) {
      // The number is read up to the equals sign, which is where the widget's index ends.
      const int w = std::stoi(t);
      figures += w >= first && w < first + 3 * 13;
    }
    // With no shots on target, the row for shots off target changes along with the total. A larger
    // number would mean that unchanged cells are sent as well.
    EXPECT_EQ(figures, 2) << "minute " << minute;
  }
  EXPECT_EQ(whole, whole_before) << "no whole screen between the minutes";
  display_send_hook = nullptr;
  sm.current_machine = 0;  // the machine's seat goes with the others at the end
}

TEST_F(MatchViews, PlayerRowsShowCardsMinutesAndWhoIsOnThePitch) {
  MATCH_RECORD& r = record();
  // Applies one change to a copy of a home entry and writes it back, so all its other fields keep
  // what SetUp gave them.
  auto set = [&](int e, auto change) {
    TEAM_SHEET_ENTRY x = entry(0, e);
    change(x);
    entry(0, e) = x;
  };
  set(3, [](TEAM_SHEET_ENTRY& x) { x.bookings = 1; x.minute_off = 69; });
  set(4, [](TEAM_SHEET_ENTRY& x) { x.minute_injured = 29; x.minute_off = 31; });
  set(5, [](TEAM_SHEET_ENTRY& x) { x.bookings = 2; x.red_cards = 1; x.minute_sent_off = 60; });
  set(6, [](TEAM_SHEET_ENTRY& x) { x.minute_off = 80; });
  set(11, [](TEAM_SHEET_ENTRY& x) { x.minute_on = 69; });
  // Place 6, who is also substituted below. His name keeps the special colour although he has left
  // the pitch.
  r.man_of_match = 106;
  const uint16_t cyan = make_colour(128, 255, 255), light = make_colour(224, 224, 224), dim = make_colour(128, 128, 128);
  struct Case {
    int e, cards;
    const char* marker;
    bool figures;
    uint16_t name;
  };
  // Minutes are stored one lower than shown, so off at 69 reads "sub 70". An injury takes
  // precedence over the substitution that follows it: 29 and 31 read "inj 30". Names are bright
  // for those on the pitch and dim for the rest. Place 17 was not filled and counts as an empty
  // row.
  const Case cases[] = {{12, 0, "", false, dim},   {3, 1, "sub 70", true, dim},  {4, 0, "inj 30", true, dim},
                        {5, 3, "off 61", true, dim}, {6, 0, "sub 81", true, cyan}, {11, 0, "on 70", true, light},
                        {7, 0, "", true, light},    {17, 0, "", false, 0}};
  for (const Case& c : cases) {
    const PLAYER_ROW_LOOK look = player_row_look(r, 0, c.e, 5);
    EXPECT_EQ(look.cards, c.cards) << c.e;
    EXPECT_EQ(look.marker, c.marker) << c.e;
    EXPECT_EQ(look.figures, c.figures) << c.e;
    EXPECT_EQ(look.name_colour, c.name) << c.e;
    EXPECT_EQ(look.empty, c.e >= 16) << c.e;
  }
  // The side's table: the captain's template, a row number for a squad number below 1,
  // the second page from >>.
  r.sheets[0].captain = 2;
  set(1, [](TEAM_SHEET_ENTRY& x) { x.squad_number = 0; x.passes = 31; });
  show(6);
  // The header takes 16 widgets and each row 20 after it. Within a row, 0 is the number, 2 a card,
  // 3 the name and 5 the first figure.
  const int h = param(VIEW_SLOT_TEAM_HEADER);
  EXPECT_EQ(text_of(h + 2), "Pas");
  EXPECT_EQ(d().guios[h].kind, GUIO_LABEL) << "<< off on the first page";
  const int row1 = h + 16 + 20;
  // The squad number was set to 0, so the row's own position, counted from 1, stands in the
  // column.
  EXPECT_EQ(text_of(row1), "2") << "the row's number";
  EXPECT_EQ(text_of(row1 + 5), "31");
  EXPECT_EQ(text_of(h + 16 + 40 + 3), name(2) + " (c)");
  EXPECT_EQ(text_of(h + 16 + 12 * 20 + 5), "") << "an unused substitute has no figures";
  EXPECT_EQ(d().guios[h + 16 + 5 * 20 + 2].style, 0x40030u) << "the red card beside the yellow";
  shot("match_views_team");
  EXPECT_EQ(event(h + 1), SCREEN_REDRAW_AGAIN);
  draw();
  // The header's slot is read again, because the draw has rebuilt the widgets.
  EXPECT_EQ(text_of(param(VIEW_SLOT_TEAM_HEADER) + 2), "Key");
  // Player Ratings: both squads, ratings of who played, goals only when scored.
  set(9, [](TEAM_SHEET_ENTRY& x) { x.goals = 2; });
  show(7);
  // Seven widgets make a row here, with the name at 3, the rating at 5 and the goals at 6. Twenty
  // rows fill a side, so the away side starts 140 further on.
  const int base = param(VIEW_SLOT_RATINGS);
  EXPECT_EQ(text_of(base + 7 * 9 + 5), "7");
  EXPECT_EQ(text_of(base + 7 * 9 + 6), "2");
  // A player without goals has an empty cell and not a 0.
  EXPECT_EQ(text_of(base + 7 * 8 + 6), "");
  EXPECT_EQ(text_of(base + 7 * 12 + 5), "") << "the unused substitute";
  EXPECT_EQ(d().guios[base + 7 * 6 + 3].colour3, cyan) << "the man of the match, substituted";
  EXPECT_EQ(text_of(base + 140 + 7 * 3 + 5), "7") << "the away side";
  shot("match_views_ratings");
}

// Kind 8000 + i reports with template i; its lines parted by "|". The caller frees the
// config.
void load_report_templates(const std::vector<std::string>& texts) {
  // Writes the templates in the event file's own syntax and lets the real parser read them. Every
  // template gets the same text on its G line and its R line.
  std::string config;
  for (std::size_t i = 0; i < texts.size(); ++i)
    config += "=" + std::to_string(i) + ",0,0,0,0,0,0,1,0\n>1,700,\nG " + texts[i] + "\nR " + texts[i] + "\n";
  BoxRecorder boxes;
  std::string fatal;
  ASSERT_TRUE(parse_event_config(config.data(), config.size(), false, &fatal)) << fatal;
  // The loaded mark and the language belong together and describe the templates just parsed. A
  // case that changes the game's language moves both, as the French one does.
  match_event_config_loaded = true;
  match_event_config_language = current_language;
}

class MatchReport : public MatchViews {
 protected:
  void templates(const std::vector<std::string>& texts) { load_report_templates(texts); }
  void TearDown() override {
    // The templates are global, so they are released here and do not carry over to later cases.
    MATCH_EVENT_HANDLER::free_config();
    MatchViews::TearDown();
  }
  // The report's rows as "minute|line".
  std::vector<std::string> report(const std::vector<std::pair<int, int>>& kinds_minutes, int16_t period_end) {
    auto handler = std::make_unique<MATCH_EVENT_HANDLER>(false);
    // The count and the stored events are filled by hand, with no match played. The minute goes in
    // as given, one lower than the report shows it.
    handler->stored_count = static_cast<int16_t>(kinds_minutes.size());
    for (std::size_t i = 0; i < kinds_minutes.size(); ++i)
      handler->stored[i] = MATCH_EVENT{static_cast<int16_t>(8000 + kinds_minutes[i].first), 0,
                                       static_cast<int8_t>(kinds_minutes[i].second), -1, -1, -1, -1, 0, -1};
    record().period_end = period_end;
    std::vector<std::string> out;
    for (const REPORT_ROW& r : lay_out_match_report(*handler, record(), -1)) out.push_back(r.minute + "|" + r.line);
    return out;
  }
};

TEST_F(MatchReport, ShowsThePeriodsPlayedWithTheMinuteOncePerMinute) {
  templates({"Kick off.", "A shot.|It goes wide."});
  // Three events fall in stored minute 44 or just after it: the two at 44 share one "45 min" label
  // on the first line, and the one at 45 starts a new label, "46 min".
  const std::vector<std::pair<int, int>> match = {{0, 0}, {1, 44}, {0, 44}, {0, 45}, {1, 95}, {0, 104}, {0, 110}};
  struct Case {
    int16_t period_end;
    std::vector<std::string> rows;
  };
  // The report covers only periods that are finished. At eleven ticks a minute, 495 is minute 45,
  // still the first half, so nothing is told. 990 tells the first half, 1155 adds the second, 1320
  // the first part of extra time, and 0, the value of a finished match, tells everything.
  const std::vector<Case> cases = {
      {495, {}},
      {990, {"1 min| Kick off.", "45 min| A shot.", "| It goes wide.", "| Kick off."}},
      {1155, {"1 min| Kick off.", "45 min| A shot.", "| It goes wide.", "| Kick off.", "46 min| Kick off."}},
      {1320, {"1 min| Kick off.", "45 min| A shot.", "| It goes wide.", "| Kick off.", "46 min| Kick off.",
              "96 min| A shot.", "| It goes wide.", "105 min| Kick off."}},
      {0, {"1 min| Kick off.", "45 min| A shot.", "| It goes wide.", "| Kick off.", "46 min| Kick off.",
           "96 min| A shot.", "| It goes wide.", "105 min| Kick off.", "111 min| Kick off."}},
  };
  for (const Case& c : cases) EXPECT_EQ(report(match, c.period_end), c.rows) << c.period_end;
  const int saved = current_language;
  // Both languages change together, so that the templates still count as those of the current
  // language.
  current_language = match_event_config_language = LANGUAGE_FRENCH;
  const auto french = report({{0, 0}, {0, 1}}, 0);
  current_language = match_event_config_language = saved;
  ASSERT_EQ(french.size(), 2u);
  EXPECT_EQ(french[0], "1\xE8re min| Kick off.");
  // Eight characters cover "2", the accented ending and " min". The accented letter is a single
  // byte in the game's character set.
  EXPECT_EQ(french[1].substr(0, 8), "2\xE8me min");
}

// The live table of a league of four with the day's two matches of the slot.
class LiveTable : public MatchViews {
 protected:
  void SetUp() override {
    MatchViews::SetUp();
    // Every place in the registry starts empty and only the league's own record is filled, so a
    // lookup of any other competition finds nothing.
    registry.assign(static_cast<std::size_t>(db_comp_count), nullptr);
    running_competitions = registry.data();
    running_competition_count = db_comp_count;
    league.record_id = kLeagueRecord;
    league.year = static_cast<int16_t>(current_date.get_year());
    league.team_count = 4;
    // The first two places are the clubs of the watched match. The points and the second match
    // below depend on this order.
    clubs = {club, other_club()};
    for (int32_t c = 0; c < db_club_count && clubs.size() < 4; ++c)
      if (!is_national_team(&db_clubs[c]) && &db_clubs[c] != clubs[0] && &db_clubs[c] != clubs[1])
        clubs.push_back(&db_clubs[c]);
    ASSERT_EQ(clubs.size(), 4u);
    // Stored: the third club leads on 9 points, then the fourth, the first and the second.
    const int points[4] = {3, 1, 9, 6};
    for (int i = 0; i < 4; ++i) {
      league.set_table_row(i, clubs[static_cast<std::size_t>(i)], 0);
      TABLE_ROW& row = *league.get_table_row(i);
      row.overall.played = row.home.played = 3;
      row.overall.points = row.home.points = static_cast<int16_t>(points[i]);
    }
    ROUND_RECORD round = empty_round_record();
    league.calendar.push_back(round);
    league.calendar_count = 1;
    league.league_flags = 0;
    league.bottom_places = 2;
    registry[kLeagueRecord] = &league;
    // Today: the watched match of the first two clubs, and the other two clubs' match.
    match_day->matches[0].copy.comp_id = kLeagueRecord;
    match_day->matches[0].copy.stage = -1;
    MATCH_DAY_MATCH other;
    // Copying the watched fixture gives both the same competition, day and slot. Only the clubs
    // are changed afterwards.
    other.copy = match_day->matches[0].copy;
    other.copy.home_id = clubs[2]->id;
    other.copy.away_id = clubs[3]->id;
    other.record = new_match_record();
    match_day->matches.push_back(other);
    MATCH_DAY_COMP comp;
    comp.comp = kLeagueRecord;
    comp.first_match = 0;
    comp.last_match = 1;
    match_day->comps.push_back(comp);
    // Set after both vectors have reached their final size, since growing either one could
    // invalidate the pointers.
    match_day->matches[0].comp = match_day->matches[1].comp = &match_day->comps[0];
    match_day->match_count = 2;
  }
  void TearDown() override {
    // The registry and the league are members of this fixture, so the global pointers to them are
    // withdrawn before the base fixture cleans up.
    running_competitions = nullptr;
    running_competition_count = 0;
    MatchViews::TearDown();
  }
  // Each row is its points with "^" or "v" when the club has moved against the stored order, and
  // nothing when it has stayed.
  std::vector<std::string> table(int32_t block = SORT_OVERALL) {
    std::vector<std::string> out;
    for (const LIVE_TABLE_ROW& r : live_league_rows(league, match_day->matches[0], block))
      out.push_back(std::to_string(r.points) + (r.move > 0 ? "^" : r.move < 0 ? "v" : ""));
    return out;
  }
  static constexpr int32_t kLeagueRecord = 0;
  std::vector<COMP*> registry;
  LEAGUE league;
  std::vector<CLUB*> clubs;
};

// The watched match sets the moment for the whole slot. The second club leads and goes from 1 to
// 4, passing the first club, which stays on 3. The third club led 1-0 at minute 30 and goes from 9
// to 12. When its match is abandoned it falls back to 9 and the other rows do not change.
TEST_F(LiveTable, CountsTheSlotsScoresSoFarAndLeavesTheStoredTableAlone) {
  MATCH_DAY_MATCH& watched = match_day->matches[0];
  MATCH_DAY_MATCH& other = match_day->matches[1];
  EXPECT_EQ(table(), std::vector<std::string>({"9", "6", "3", "1"})) << "before kick-off: the stored table";
  watched.state = STEP_PLAYED;
  watched.record->minute = 30;
  watched.record->sheets[1].goals = 1;  // the second club leads 0-1
  // The other match was played earlier in the slot: 2-0, the second goal after minute 30.
  other.state = STEP_OVER;
  other.record->events[0] = {0, 3, 1, 9};
  other.record->events[1] = {0, 3, 1, 60};
  EXPECT_EQ(table(), std::vector<std::string>({"12", "6", "4^", "3v"})) << "the other match's goal at 61 not yet";
  other.state = STEP_ABANDONED;
  EXPECT_EQ(table(), std::vector<std::string>({"9", "6", "4^", "3v"})) << "an abandoned match left out";
  // Copied before the view is drawn, for comparison with the stored rows afterwards.
  const int32_t first_club = int32_t{league.get_table_row(0)->club};
  // The view on the match screen: the tab offered, a small table exactly as high as its rows.
  other.state = STEP_OVER;
  show(MATCH_VIEW_TABLE);
  EXPECT_GE(widget_text("League Table"), 0);
  const int pld = widget_text("Pld");
  ASSERT_GE(pld, 0);
  // The table's area is found through its "Pld" heading, as the area that holds that widget.
  const AREA& area = d().areas[d().guios[pld].parent];
  const int line = get_font_height(3);
  EXPECT_EQ(area.y1 - area.y0, 16 + (1 + 4 + 1) * line) << "header, four clubs, the relegation line";
  EXPECT_GE(widget_text("^"), 0);
  shot("match_views_table");
  EXPECT_EQ(int32_t{league.get_table_row(0)->club}, first_club) << "the stored rows keep their order";
  EXPECT_EQ(league.sort_block, SORT_OVERALL);
  // Another block is chosen for the view only. Had the league itself been sorted by it, the
  // league's own block would no longer be the overall one.
  screen_manager.set_param(MATCH_SLOT_TABLE_BLOCK, SORT_HOME);
  draw();
  EXPECT_EQ(league.sort_block, SORT_OVERALL) << "the shown block is the copies' alone";
}

// A stored match in the store's slot file and the fixture store, opened in the overview.
class StoredMatch : public MatchViews {
 protected:
  void SetUp() override {
    MatchViews::SetUp();
    current_date.set(150, 2001);
    ASSERT_EQ(number_active_groups(), 1);
    fixture_manager = new FIXTURE_MANAGER(2001, nullptr, 1);
    store = std::make_unique<MATCH_STATS_STORE>(nullptr, 8);
    // The global only borrows the store. It is set to null in TearDown before the owner lets go.
    match_stats_store = store.get();
    fixture = match_day->matches[0].copy;
    fixture.comp_id = club->division;
    fixture.day = static_cast<int16_t>(current_date.get_day_of_year());
    fixture.year = static_cast<int16_t>(current_date.get_year());
    fixture.home_first_team = fixture.away_first_team = 1;
    fixture.time_slot = TIME_AFTERNOON;
    fixture.home_goals = 2;
    fixture.away_goals = 1;
    fixture.home_aggregate = 3;
    fixture.away_aggregate = 3;
    // The fixture's match number is the slot in the store where its record lies, and that slot is
    // also the number the overview is opened by.
    fixture.match_number = kSlot;
    // Clubs, day and year appear in the fixture, in the record and in the store's index. All three
    // have to agree for the match to be found, so they are filled from one source.
    record().home = fixture.home_id;
    record().away = fixture.away_id;
    record().day = fixture.day;
    record().year = fixture.year;
    record().sheets[0].goals = 2;
    record().sheets[1].goals = 1;
    record().period_end = 0;
    store->index[kSlot] = {fixture.home_id, fixture.away_id, fixture.day, fixture.year};
    ASSERT_TRUE(fixture_manager->append_fixture(&fixture));
  }
  void TearDown() override {
    screen_manager.reset();
    // SetUp can stop at an assertion before the manager exists, so it may be null here. The
    // fixture itself is a member and outlives its removal.
    if (fixture_manager) fixture_manager->remove_fixture(&fixture);
    delete fixture_manager;
    fixture_manager = nullptr;
    match_stats_store = nullptr;
    store.reset();
    MatchViews::TearDown();
  }
  void write() {
    // A copy goes to the store, so the live record that the cases keep changing is not handed
    // over.
    MATCH_RECORD r = record();
    ASSERT_EQ(store->write_record(&fixture, &r, nullptr), 1);
  }
  static constexpr int32_t kSlot = 3;
  std::unique_ptr<MATCH_STATS_STORE> store;
  FIXTURE fixture{};
};

// The stored match numbers its views differently from the live one. Ratings are 6 here and 7
// there, so the two sets must not be mixed.
TEST_F(StoredMatch, OpensOnTheRatingsFromItsIndexAndShowsItsViews) {
  EXPECT_EQ(open_match_overview_screen(kSlot + 1), 0) << "a slot without a match";
  EXPECT_EQ(open_match_overview_screen(-1), 0);
  write();
  ASSERT_EQ(open_match_overview_screen(kSlot), 1);
  draw();
  EXPECT_EQ(param(MATCH_SLOT_VIEW), 6);
  EXPECT_GE(widget_text("Player Ratings"), 0);
  EXPECT_EQ(text_of(param(VIEW_SLOT_RATINGS) + 5), "7");
  // The goals are 2-1 and the stored aggregate 3-3. Adding the match again would give 5-4.
  EXPECT_GE(widget_text("Agg 3-3 "), 0) << "the stored aggregate, not added to";
  EXPECT_GE(widget_text("2"), 0);
  shot("match_overview_ratings");
  for (const int view : {1, 2, 3, 4, 5, 7}) {
    screen_manager.set_param(MATCH_SLOT_VIEW, view);
    draw();
    shot(("match_overview_" + std::to_string(view)).c_str());
  }
  // The team bar opens that side's tactics of the match.
  const int bar = widget(OVERVIEW_TEAM);
  ASSERT_GE(bar, 0);
  EXPECT_EQ(event(bar), SCREEN_REDRAW);
  EXPECT_NE(current_draw(), match_overview_draw);
}

TEST_F(StoredMatch, AnAbandonedOrNoDetailMatchShowsItsMarksAndMessages) {
  // A home goal count of 253 marks an abandoned match, and both sides then show "A", though only
  // one sheet carries the value.
  record().sheets[0].goals = 253;
  // Marks the match as one without details. The three views that need them put up a message, while
  // the ratings still list the squads.
  record().quick = 1;
  write();
  ASSERT_EQ(open_match_overview_screen(kSlot), 1);
  draw();
  int marks = 0;
  for (int i = 0; i < d().guio_count; ++i) marks += std::string(d().guios[i].text) == "A";
  EXPECT_EQ(marks, 2);
  EXPECT_EQ(text_of(param(VIEW_SLOT_RATINGS) + 7 + 3), name(1)) << "ratings list the squads";
  const std::pair<int, const char*> messages[] = {{3, "There are no action zones available."},
                                                  {4, "There is no match report available."},
                                                  {5, "There are no team stats available."}};
  for (const auto& [view, message] : messages) {
    screen_manager.set_param(MATCH_SLOT_VIEW, view);
    draw();
    EXPECT_GE(widget_text(message), 0) << view;
  }
  screen_manager.set_param(MATCH_SLOT_VIEW, 1);
  draw();
  EXPECT_GE(widget_text("Match Abandoned"), 0);
  // The store no longer holds the match: the error box, nothing drawn.
  store->index[kSlot].home = -1;
  // The screen keeps the record it has loaded. Dropping it makes the next draw go back to the
  // store, where the index no longer matches.
  free_screen_object(VIEW_SLOT_STORED_RECORD);
  BoxRecorder boxes;
  draw();
  EXPECT_LT(widget_text("Match Overview"), 0);
}

// The report of a stored match fills its list to 20 rows: five lines, then empty rows.
TEST_F(StoredMatch, TheReportFillsTwentyRowsForFiveLines) {
  load_report_templates({"A line."});
  write();
  ASSERT_EQ(open_match_overview_screen(kSlot), 1);
  auto handler = std::make_unique<MATCH_EVENT_HANDLER>(false);
  handler->stored_count = 5;
  for (int i = 0; i < 5; ++i)
    handler->stored[i] = MATCH_EVENT{8000, 0, static_cast<int8_t>(10 * i), -1, -1, -1, -1, 0, -1};
  // The screen takes ownership of the handler and finds it in its slot when it draws, so the
  // report comes from these five events.
  ASSERT_NE(keep_screen_value<std::unique_ptr<MATCH_EVENT_HANDLER>>(VIEW_SLOT_HANDLER, std::move(handler)), nullptr);
  screen_manager.set_param(MATCH_SLOT_VIEW, 4);
  draw();
  const int line = widget_text(" A line.");
  ASSERT_GE(line, 0);
  // The area of one found line is the list, and all its cells are then gathered by that parent.
  const int16_t area = d().guios[line].parent;
  // Starts as "?" so that a row with no cell at all differs from one whose cell is empty.
  std::vector<std::string> lines(20, "?");
  int cells = 0;
  for (int i = 0; i < d().guio_count; ++i) {
    const GUIO& g = d().guios[i];
    if (g.parent != area) continue;
    ++cells;
    if (g.column == 1 && g.row >= 0 && g.row < 20) lines[static_cast<std::size_t>(g.row)] = g.text;
  }
  EXPECT_EQ(cells, 40) << "two cells a row";
  std::vector<std::string> expected(20, "");
  for (int i = 0; i < 5; ++i) expected[static_cast<std::size_t>(i)] = " A line.";
  EXPECT_EQ(lines, expected);
  // This fixture's TearDown does not release the templates, so the case does it itself.
  MATCH_EVENT_HANDLER::free_config();
}

}  // namespace

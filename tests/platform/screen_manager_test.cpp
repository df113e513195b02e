// The screen manager on one machine: histories and parameters, seats and owners, the
// monitor's result codes, stacked pop-ups, two managers handing over on Continue, the
// remote link's messages before and outside a seat's turn, and the window's answers.
#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "support/test_program.h"
#include "platform/display_fixture.h"
#include "platform/screen_manager.h"
#include "platform/status_line.h"
#include "support/boxes.h"

namespace {

SCREEN_MANAGER& sm = screen_manager;

std::vector<std::string> g_log;
std::map<char, std::deque<int>> g_results;  // what each screen's event gives, in turn
int g_events = 0;
void (*g_on_event)(char screen) = nullptr;

const char* owner_name(SCREEN_OWNER o);

template <char N>
void draw_fn() {
  g_log.push_back(std::string("draw ") + N + owner_name(sm.drawing_owner));
  sm.served_display().add_guio(GUIO_CLICKABLE, 300, 300, 400, 330, 0, 0, BOX_FILL, PIXEL_GREY, PIXEL_GREEN, 12, 1,
                               PIXEL_BLACK, "Go", 0, 77, 0, -1);
}
template <char N>
int event_fn(int hit) {
  // A run that the script does not end ends itself.
  if (++g_events > 200) return SCREEN_EXIT;
  if (g_on_event) g_on_event(N);
  std::deque<int>& q = g_results[N];
  if (hit != -1 || sm.resuming) g_log.push_back(std::string("event ") + N + " " + std::to_string(hit) + (sm.resuming ? " resuming" : ""));
  if (q.empty()) return 0;
  const int r = q.front();
  q.pop_front();
  g_log.push_back(std::string("event ") + N + " -> " + std::to_string(r));
  return r;
}
template <char N>
void leave_fn() { g_log.push_back(std::string("leave ") + N); }
template <char N>
void release_fn() { g_log.push_back(std::string("release ") + N); }

// Screens A, B, C are plain; P and Q stacked with a release callback; S stacked without.
int open(char n) {
  switch (n) {
    case 'A': return sm.open_screen(draw_fn<'A'>, event_fn<'A'>, 0, leave_fn<'A'>);
    case 'B': return sm.open_screen(draw_fn<'B'>, event_fn<'B'>, 0, leave_fn<'B'>);
    case 'C': return sm.open_screen(draw_fn<'C'>, event_fn<'C'>, 0, leave_fn<'C'>);
    case 'P': return sm.open_screen(draw_fn<'P'>, event_fn<'P'>, 1, leave_fn<'P'>, release_fn<'P'>);
    case 'Q': return sm.open_screen(draw_fn<'Q'>, event_fn<'Q'>, 1, leave_fn<'Q'>, release_fn<'Q'>);
    case 'S': return sm.open_screen(draw_fn<'S'>, event_fn<'S'>, 1, leave_fn<'S'>);
  }
  return -1;
}
void open_all(const char* names) {
  for (const char* n = names; *n; ++n) open(*n);
}

// The history of the front seat as screen letters, '*' after the current one.
std::string history() {
  std::string out;
  for (SCREEN_ENTRY* e = sm.front_seat().first; e; e = e->next) {
    for (char n : std::string("ABCPQS")) {
      const ScreenDraw d[] = {draw_fn<'A'>, draw_fn<'B'>, draw_fn<'C'>, draw_fn<'P'>, draw_fn<'Q'>, draw_fn<'S'>};
      if (e->draw == d[std::string("ABCPQS").find(n)]) out += n;
    }
    if (e == sm.front_seat().current) out += '*';
  }
  return out;
}

// Four seat owners: the screen manager keeps and compares them, never reads them.
const char g_owners[4] = {};
const SCREEN_OWNER g_first = reinterpret_cast<SCREEN_OWNER>(&g_owners[0]);
const SCREEN_OWNER g_second = reinterpret_cast<SCREEN_OWNER>(&g_owners[1]);
const SCREEN_OWNER g_third = reinterpret_cast<SCREEN_OWNER>(&g_owners[2]);
const SCREEN_OWNER g_fourth = reinterpret_cast<SCREEN_OWNER>(&g_owners[3]);
const char* owner_name(SCREEN_OWNER o) {
  if (o == g_first) return " 1";
  if (o == g_second) return " 2";
  if (o == g_third) return " 3";
  if (o == g_fourth) return " 4";
  return "";
}

class ScreenManagerTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    sm.reset();
    g_log.clear();
    g_results.clear();
    g_events = 0;
    g_on_event = nullptr;
    test_program::initialised = false;
  }
  void TearDown() override {
    sm.reset();
    test_program::initialised = false;
    DisplayTest::TearDown();
  }
};

// ---- History and parameters ----

TEST_F(ScreenManagerTest, OpenedScreensKeepTheirParametersAndBackground) {
  EXPECT_EQ(sm.get_background_name(), std::string(""));
  ASSERT_EQ(open('A'), 1);
  EXPECT_EQ(sm.get_background_name(), std::string("\\"));
  sm.set_param(0, 42);
  sm.set_param(59, -7);
  sm.set_param_text(3, "Kickvale");
  sm.set_param_text(3, "Athletic");  // the first copy is freed
  ASSERT_EQ(open('B'), 1);
  EXPECT_EQ(sm.get_param(0), 0);
  sm.front_seat().current = sm.front_seat().first;
  EXPECT_EQ(sm.get_param(0), 42);
  EXPECT_EQ(sm.get_param(59), -7);
  EXPECT_STREQ(sm.get_param_text(3), "Athletic");
  sm.set_param_text(3, nullptr);
  EXPECT_EQ(sm.get_param_text(3), nullptr);
  EXPECT_EQ(sm.get_param(3), 0);
  EXPECT_EQ(sm.is_at_history_start(1), 1);
  EXPECT_EQ(sm.is_at_history_end(), 0);
  static_assert(sizeof(SCREEN_PARAM::value) == 4);

  BoxRecorder boxes;
  sm.set_param(60, 1);
  EXPECT_EQ(sm.get_param(-1), 0);
  EXPECT_EQ(boxes.count(), 2u);
  EXPECT_EQ(sm.open_screen(nullptr, event_fn<'A'>), 0);
  EXPECT_EQ(sm.open_screen(draw_fn<'A'>, nullptr), 0);
  EXPECT_EQ(boxes.count(), 4u);
  EXPECT_EQ(sm.front_seat().entry_count, 2);
}

TEST_F(ScreenManagerTest, ParametersWithoutAScreenEndTheGame) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const MessageBoxSink saved = message_box_sink();
  set_message_box_sink(MessageBoxSink::log);  // the error line goes to stderr
  EXPECT_EXIT(sm.get_param(0), ::testing::ExitedWithCode(255), "scrman");
  EXPECT_EXIT(sm.is_current_stacked(), ::testing::ExitedWithCode(255), "scrman");
  set_message_box_sink(saved);
}

TEST_F(ScreenManagerTest, OpeningAfterGoingBackDropsTheForwardHistory) {
  open_all("APBQC");
  EXPECT_EQ(sm.front_seat().stacked_count, 2);
  sm.front_seat().current = sm.front_seat().first->next;  // on P
  g_log.clear();
  open('C');
  EXPECT_EQ(history(), "APC*");
  EXPECT_EQ(sm.front_seat().entry_count, 3);
  EXPECT_EQ(sm.front_seat().stacked_count, 1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"leave P"}));
}

TEST_F(ScreenManagerTest, AStackedScreenThatIsOpenIsNotPushedAgain) {
  open_all("APBQ");
  g_log.clear();
  EXPECT_EQ(open('Q'), 0);  // the top stacked screen: stays current
  EXPECT_EQ(history(), "APBQ*");
  sm.front_seat().current = sm.front_seat().first;
  EXPECT_EQ(open('P'), 0);  // an older stacked screen under another one: nothing changes
  EXPECT_EQ(history(), "A*PBQ");
  EXPECT_EQ(open('Q'), 0);  // the top one becomes current again
  EXPECT_EQ(history(), "APBQ*");
  EXPECT_EQ(g_log, (std::vector<std::string>{"leave A"}));
}

TEST_F(ScreenManagerTest, HistoryHoldsAtMost101Entries) {
  for (int i = 0; i < 101; ++i) open('A');
  EXPECT_EQ(sm.front_seat().entry_count, 101);
  SCREEN_ENTRY* second = sm.front_seat().first->next;
  EXPECT_EQ(open('B'), 1);
  EXPECT_EQ(sm.front_seat().entry_count, 101);
  EXPECT_EQ(sm.front_seat().first, second);

  sm.free_history();
  open('S');
  for (int i = 0; i < 100; ++i) open('A');
  EXPECT_EQ(open('B'), 0);  // the oldest is stacked: nothing changes
  EXPECT_EQ(sm.front_seat().entry_count, 101);
}

TEST_F(ScreenManagerTest, DefaultScreenTakesThePlaceOfAnyOtherForAnEmptySeat) {
  static const int32_t values[] = {5, 6, 7};
  sm.set_default_screen(draw_fn<'C'>, event_fn<'C'>, 0, nullptr, nullptr, values, 3);
  ASSERT_EQ(open('A'), 1);
  EXPECT_EQ(history(), "C*");
  EXPECT_EQ(sm.get_param(2), 7);
  open('A');  // a history exists now
  EXPECT_EQ(history(), "CA*");
}

TEST_F(ScreenManagerTest, ServingEverySeatRotatesThreeOrMore) {
  sm.seats[0][0].owner = g_first;
  sm.add_seat(nullptr, nullptr, g_second);
  sm.open_screen_for_all(nullptr, draw_fn<'A'>, event_fn<'A'>);
  EXPECT_EQ(sm.seats[0][0].owner, g_first);
  EXPECT_EQ(sm.seats[0][1].owner, g_second);
  EXPECT_EQ(sm.seats[0][1].entry_count, 1);
  sm.add_seat(nullptr, nullptr, g_third);
  sm.add_seat(nullptr, nullptr, g_fourth);
  sm.open_screen_for_all(nullptr, draw_fn<'A'>, event_fn<'A'>);
  // First, then the later seats behind it, newest first.
  std::vector<SCREEN_OWNER> owners(16);
  int16_t count = 0;
  sm.get_machine_owners(owners.data(), &count, 0);
  ASSERT_EQ(count, 4);
  const SCREEN_OWNER a = owners[0], b = owners[1], c = owners[2], d = owners[3];
  sm.set_param_for_all(g_second, 0, 9);  // only the second manager's seat
  sm.get_machine_owners(owners.data(), &count, 0);
  EXPECT_EQ(owners[0], a);
  EXPECT_EQ(owners[1], d);
  EXPECT_EQ(owners[2], b);
  EXPECT_EQ(owners[3], c);
  for (int k = 0; k < 4; ++k) {
    ASSERT_NE(sm.seats[0][k].current, nullptr);
    EXPECT_EQ(sm.seats[0][k].current->params[0].value, sm.seats[0][k].owner == g_second ? 9 : 0);
  }
}

TEST_F(ScreenManagerTest, SeatQueriesAndOwnerSwaps) {
  sm.seats[0][0].owner = g_first;
  sm.add_seat(nullptr, nullptr, g_second);
  EXPECT_EQ(sm.count_all_seats(), 2);
  EXPECT_EQ(sm.find_machine_of_owner(g_second), 0);
  EXPECT_EQ(sm.find_machine_of_owner(g_third), -1);
  EXPECT_EQ(sm.find_machine_of_owner(nullptr), -1);
  EXPECT_EQ(sm.is_owner_waiting(g_second), 1);  // added behind the front seat, waiting
  EXPECT_EQ(sm.is_owner_inactive(g_third), 1);
  sm.set_owner_inactive(g_first, 1);
  EXPECT_EQ(sm.is_owner_inactive(g_first), 1);
  EXPECT_EQ(sm.is_connection_finished(0), 1);
  EXPECT_EQ(sm.swap_seat_owners(g_first, g_third), 0);
  EXPECT_EQ(sm.swap_seat_owners(g_first, g_second), 1);
  EXPECT_EQ(sm.seats[0][0].owner, g_second);
  EXPECT_EQ(sm.count_idle_machine_slots(), 15);

  // A full machine refuses a seat and keeps its owners.
  for (int i = 2; i < SEATS_PER_MACHINE; ++i) sm.add_seat(nullptr, nullptr, g_third);
  EXPECT_EQ(sm.seat_count[0], 16);
  const SCREEN_OWNER second_place = sm.seats[0][1].owner;
  sm.add_seat(nullptr, nullptr, g_fourth);
  EXPECT_EQ(sm.seat_count[0], 16);
  EXPECT_EQ(sm.seats[0][1].owner, second_place);
  EXPECT_EQ(sm.find_machine_of_owner(g_fourth), -1);
}

TEST_F(ScreenManagerTest, DroppingTheLastLocalSeatOpensTheDefaultScreen) {
  sm.set_default_screen(draw_fn<'C'>, event_fn<'C'>, 0, nullptr, nullptr, nullptr, 0);
  sm.seats[0][0].owner = g_first;
  open_all("AB");
  g_log.clear();
  sm.drop_seat(g_first, -1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"leave B"}));
  EXPECT_EQ(sm.seat_count[0], 1);
  EXPECT_EQ(sm.seats[0][0].owner, nullptr);
  EXPECT_EQ(history(), "C*");
}

TEST_F(ScreenManagerTest, ClosingASeatsScreens) {
  open_all("ASB");
  g_log.clear();
  EXPECT_EQ(sm.close_seat_screens(), 0);  // S has no release callback: it blocks and shows
  EXPECT_EQ(history(), "AS*B");
  EXPECT_EQ(sm.front_seat().redraw, 1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"leave B"}));
  sm.free_history();
  g_log.clear();
  open_all("APQ");
  g_log.clear();
  EXPECT_EQ(sm.close_seat_screens(), 1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"release P", "release Q", "leave Q"}));
  EXPECT_EQ(sm.front_seat().entry_count, 0);
  EXPECT_EQ(sm.front_seat().current, nullptr);
}

// ---- The monitor ----

struct ResultCase {
  const char* name;
  const char* screens;    // opened in order; the last is current
  int back_steps;         // the current entry moved back this many times first
  char screen;            // the screen whose event gives the result
  int result;
  int returns;            // the monitor's result
  std::vector<std::string> log;
};

// Cases print by name: the default would print their bytes, pointers among them.
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

class ResultCodeTest : public ScreenManagerTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultCodeTest, CarriesOutTheCode) {
  const ResultCase& c = GetParam();
  open_all(c.screens);
  for (int i = 0; i < c.back_steps; ++i) sm.front_seat().current = sm.front_seat().current->prev;
  g_results[c.screen] = {c.result};
  g_log.clear();
  EXPECT_EQ(sm.monitor(), c.returns);
  EXPECT_EQ(g_log, c.log);
  EXPECT_EQ(sm.monitor_running, 0);
  EXPECT_EQ(sm.front_seat().entry_count, 0);
  EXPECT_EQ(sm.local_display.shaded, 1);
}

// Each run that the result does not finish ends on the next screen's empty script with
// -7 after 200 events; "exit" lines are the monitor's own release and leave.
INSTANTIATE_TEST_SUITE_P(
    ScreenManager, ResultCodeTest,
    ::testing::Values(
        ResultCase{"home", "ABC", 0, 'C', SCREEN_HOME, 0, {"draw C", "event C -> -1", "leave C", "draw A", "leave A"}},
        ResultCase{"back", "ABC", 0, 'C', SCREEN_BACK, 0, {"draw C", "event C -> -2", "leave C", "draw B", "leave B"}},
        ResultCase{"back_at_start", "A", 0, 'A', SCREEN_BACK, 0, {"draw A", "event A -> -2", "leave A"}},
        ResultCase{"back_on_stacked", "AP", 0, 'P', SCREEN_BACK, 0, {"draw P", "event P -> -2", "release P", "leave P"}},
        ResultCase{"forward", "ABC", 1, 'B', SCREEN_FORWARD, 0, {"draw B", "event B -> -3", "leave B", "draw C", "leave C"}},
        ResultCase{"forward_at_end", "AB", 0, 'B', SCREEN_FORWARD, 0, {"draw B", "event B -> -3", "leave B"}},
        ResultCase{"redraw", "A", 0, 'A', SCREEN_REDRAW, 0, {"draw A", "event A -> -4", "draw A", "leave A"}},
        ResultCase{"redraw_again", "A", 0, 'A', SCREEN_REDRAW_AGAIN, 0, {"draw A", "event A -> -11", "draw A", "leave A"}},
        ResultCase{"handled", "A", 0, 'A', 1234, 0, {"draw A", "event A -> 1234", "leave A"}},
        ResultCase{"exit", "AB", 0, 'B', SCREEN_EXIT, 0, {"draw B", "event B -> -7", "leave B"}},
        ResultCase{"continue", "AB", 0, 'B', SCREEN_CONTINUE, 1, {"draw B", "event B -> -5", "leave B"}},
        ResultCase{"done_idle", "A", 0, 'A', SCREEN_DONE_IDLE, 0, {"draw A", "event A -> -6", "leave A"}},
        ResultCase{"done_machine", "A", 0, 'A', SCREEN_DONE_MACHINE, 0, {"draw A", "event A -> -8", "leave A"}},
        ResultCase{"close_stacked", "ABP", 0, 'P', SCREEN_CLOSE_STACKED, 0,
                   {"draw P", "event P -> -9", "leave P", "event B -1 resuming", "draw B", "leave B"}},
        // Nothing stacked: down to the first entry, then a continue.
        ResultCase{"close_stacked_none", "ABC", 0, 'C', SCREEN_CLOSE_STACKED, 1,
                   {"draw C", "event C -> -9", "leave C", "leave A"}},
        ResultCase{"close_stacked_only_one", "A", 0, 'A', SCREEN_CLOSE_STACKED, 1,
                   {"draw A", "event A -> -9", "leave A"}},
        ResultCase{"close_stack", "ABPQ", 0, 'Q', SCREEN_CLOSE_STACK, 0,
                   {"draw Q", "event Q -> -10", "leave Q", "event B -1 resuming", "draw B", "leave B"}},
        ResultCase{"close_stack_whole_history", "PQ", 0, 'Q', SCREEN_CLOSE_STACK, 1,
                   {"draw Q", "event Q -> -10", "release P", "release Q", "leave Q"}},
        // A stacked screen without release blocks a continue; with one only -13.
        ResultCase{"continue_blocked", "AS", 0, 'S', SCREEN_CONTINUE, 0,
                   {"draw S", "event S -> -5", "draw S", "leave S"}},
        ResultCase{"continue_past_release", "AP", 0, 'P', SCREEN_CONTINUE, 1,
                   {"draw P", "event P -> -5", "release P", "leave P"}},
        ResultCase{"continue_all_blocked", "AP", 0, 'P', SCREEN_CONTINUE_ALL, 0,
                   {"draw P", "event P -> -13", "draw P", "release P", "leave P"}}),
    [](const ::testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

TEST_F(ScreenManagerTest, ClosingAStackedScreenResumesTheOneBelowWithItsResult) {
  open_all("ABP");
  g_results['P'] = {SCREEN_CLOSE_STACKED};
  g_results['B'] = {SCREEN_BACK};  // the resumed event's result is carried out too
  g_results['A'] = {SCREEN_EXIT};
  g_log.clear();
  sm.monitor();
  EXPECT_EQ(g_log, (std::vector<std::string>{"draw P", "event P -> -9", "leave P", "event B -1 resuming",
                                             "event B -> -2", "leave B", "draw A", "event A -> -7", "leave A"}));
}

TEST_F(ScreenManagerTest, AClickReachesTheEventAndTheHookTakesItsAction) {
  open('A');
  g_on_event = [](char) {
    // The press, then the release, each seen by one pass.
    if (g_events == 1) {
      headless::mouse_move(350, 315);
      headless::push_event({WindowEventKind::left_down, 350, 315, 0});
    } else if (g_events == 3) {
      headless::push_event({WindowEventKind::left_up, 350, 315, 0});
    } else if (g_events == 5) {
      g_results['A'] = {SCREEN_EXIT};
    }
  };
  sm.monitor();
  EXPECT_NE(std::find(g_log.begin(), g_log.end(), "event A 0"), g_log.end());  // the button is widget 0

  // The hook's action (here the one pending) runs the hook instead, and redraws.
  static int hooked = 0;
  hooked = 0;
  sm.hook = [](int from_client) {
    hooked += 1 + from_client;
    sm.pending_action = 0;
  };
  sm.hook_action = 77;
  sm.pending_action = 77;
  g_on_event = nullptr;
  open('A');
  g_log.clear();
  g_results['A'] = {SCREEN_EXIT};
  sm.monitor();
  EXPECT_EQ(hooked, 1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"draw A", "draw A", "event A -> -7", "leave A"}));
}

// A tap (press and release reaching the program together) still clicks the button.
TEST_F(ScreenManagerTest, APressAndReleaseInOneFrameClickTheButton) {
  open('A');
  g_on_event = [](char) {
    if (g_events == 1) headless::left_click(350, 315);
    if (g_events == 6) g_results['A'] = {SCREEN_EXIT};
  };
  sm.monitor();
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "event A 0"), 1);  // the button is widget 0
  EXPECT_EQ(left_button_down, 0);
  EXPECT_EQ(headless::pending_events(), 0u);
}

TEST_F(ScreenManagerTest, TwoManagersAtOneMachineHandOverOnContinue) {
  sm.seats[0][0].owner = g_first;
  sm.add_seat(nullptr, nullptr, g_second);
  sm.open_screen_for_all(nullptr, draw_fn<'A'>, event_fn<'A'>, 0, leave_fn<'A'>);
  g_results['A'] = {SCREEN_CONTINUE, SCREEN_CONTINUE};
  static int ticks = 0;
  ticks = 0;
  sm.tick_callback = [] { ++ticks; };
  EXPECT_EQ(sm.monitor(), 1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"draw A 1", "event A -> -5", "draw A 2", "event A -> -5",
                                             "leave A", "leave A"}));
  EXPECT_EQ(ticks, 2);
}

TEST_F(ScreenManagerTest, ASecondContinueTakesTheTurnBackWhileAnotherMachinePlays) {
  // A second machine, on a connection that no network carries yet: it is served with -1.
  sm.join_callback = [](int16_t) { sm.open_screen(draw_fn<'B'>, event_fn<'B'>); };
  ASSERT_EQ(sm.on_connection_joined(5), 1);
  EXPECT_EQ(sm.joined_machine, 1);
  sm.join_callback = nullptr;
  open('A');
  static int a_calls = 0;
  a_calls = 0;
  g_on_event = [](char n) {
    if (n == 'A') {
      ++a_calls;
      if (a_calls == 1 || a_calls == 2) g_results['A'] = {SCREEN_CONTINUE};
      if (a_calls == 3) {
        EXPECT_EQ(sm.seats[0][0].inactive, 0);  // the second continue took the turn back
        g_results['A'] = {SCREEN_CONTINUE};
      }
      if (a_calls == 4) {
        EXPECT_EQ(sm.seats[0][0].inactive, 1);
      }
    }
    if (n == 'B' && a_calls == 4) g_results['B'] = {SCREEN_CONTINUE};
  };
  EXPECT_EQ(sm.monitor(), 1);
  EXPECT_EQ(a_calls, 4);
  EXPECT_EQ(sm.seat_count[1], 1);
  EXPECT_EQ(sm.seats[1][0].entry_count, 0);
}

TEST_F(ScreenManagerTest, ASeatDroppedByItsOwnCallbackIsNotActedOn) {
  sm.set_default_screen(draw_fn<'C'>, event_fn<'C'>, 0, leave_fn<'C'>, nullptr, nullptr, 0);
  sm.seats[0][0].owner = g_first;
  open('A');
  g_on_event = [](char n) {
    if (n == 'A') sm.drop_seat(g_first, -1);
  };
  g_results['A'] = {SCREEN_CONTINUE};  // for a seat that is gone: the fresh seat plays on
  g_results['C'] = {SCREEN_EXIT};
  sm.monitor();
  EXPECT_EQ(g_log, (std::vector<std::string>{"draw A 1", "leave A", "event A -> -5", "draw C", "event C -> -7",
                                             "leave C"}));
}

// A joined machine whose opener opened nothing has no screen: the monitor passes over it
// without a box and serves the local seat.
TEST_F(ScreenManagerTest, ASeatWithoutAScreenIsPassedOverWithoutAnError) {
  sm.join_callback = [](int16_t) {};
  ASSERT_EQ(sm.on_connection_joined(5), 1);
  sm.join_callback = nullptr;
  ASSERT_EQ(sm.seats[1][0].current, nullptr);
  open('A');
  g_results['A'] = {0, 0, 0, SCREEN_EXIT};
  BoxRecorder boxes;
  EXPECT_EQ(sm.monitor(), 0);
  EXPECT_EQ(boxes.count(), 0u);
  EXPECT_EQ(g_events, 4);
  EXPECT_EQ(sm.seat_count[1], 1);
}

// The host's own pop-up menu stays open and its entry still counts while a joined
// machine is dropped under it.
void menu_draw() {
  DISPLAY& d = sm.served_display();
  const int16_t opener = d.add_guio(GUIO_CLICKABLE, 50, 50, 150, 70, 0, 0, BOX_FILL, PIXEL_GREY, PIXEL_GREEN, 12, 1,
                                    PIXEL_BLACK, "File", 0, 0, 0, -1);
  const int16_t menu = d.add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, 0x30, PIXEL_GREEN, opener);
  d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_GREEN, PIXEL_YELLOW, 1, 1, PIXEL_BLACK, "Open", 0, 10,
             0, menu);
}
void press_at(int x, int y) {
  headless::mouse_move(x, y);
  headless::push_event({WindowEventKind::left_down, x, y, 0});
}
std::vector<int> g_menu_hits;
int g_after_drop = -1;  // passes since the drop; -1 before it
int g_menu_events = 0;
int menu_event(int hit) {
  DISPLAY& d = sm.local_display;
  if (hit != -1) g_menu_hits.push_back(hit);
  if (++g_menu_events == 1) press_at(60, 60);  // opens the menu
  if (g_after_drop < 0 && d.input_mode == INPUT_MENU) {
    sm.on_connection_dropped(5);  // lost while the menu is open
    EXPECT_EQ(sm.seat_count[1], 0);
    g_after_drop = 0;
  } else if (g_after_drop >= 0 && ++g_after_drop == 5) {
    EXPECT_EQ(d.input_mode, INPUT_MENU);
    press_at(d.guios[1].x0 + 5, d.guios[1].y0 + 3);
  }
  return hit == 1 || g_menu_events > 200 ? SCREEN_EXIT : 0;
}

TEST_F(ScreenManagerTest, TheHostsMenuStaysOpenWhileAJoinedMachineIsDropped) {
  sm.hosting = 1;
  sm.join_callback = [](int16_t) { sm.open_screen(draw_fn<'B'>, event_fn<'B'>); };
  ASSERT_EQ(sm.on_connection_joined(5), 1);
  sm.join_callback = nullptr;
  g_menu_hits.clear();
  g_after_drop = -1;
  g_menu_events = 0;
  sm.open_screen(menu_draw, menu_event);
  BoxRecorder boxes;
  sm.monitor();
  EXPECT_EQ(boxes.count(), 0u);
  EXPECT_GE(g_after_drop, 5);
  EXPECT_EQ(g_menu_hits, std::vector<int>{1});  // the menu's entry
  headless::push_event({WindowEventKind::left_up, 0, 0, 0});
  pump_messages();
}

// Keys typed at the host, one a pass, while a joined machine's seat takes its turns: each
// lands in the field, and the joined seat is still served.
const char* const TYPED = "Zinnia";
std::size_t g_keys_typed = 0;
int g_passes_after = 0;
int g_remote_turns = 0;
void field_draw() {
  sm.served_display().add_guio(GUIO_EDIT | GUIO_EDIT_NOW, 100, 100, 700, 130, 0, 0, BOX_FILL, PIXEL_WHITE,
                               PIXEL_WHITE, 1, 1, PIXEL_BLACK, "", 20, 50, 0, -1);
}
int field_event(int) { return g_passes_after > 5 || g_events > 200 ? SCREEN_EXIT : 0; }
int remote_turn(int) {
  ++g_remote_turns;
  return ++g_events > 200 ? SCREEN_EXIT : 0;
}
void type_a_key() {
  if (g_keys_typed < std::strlen(TYPED)) {
    const char key[2] = {TYPED[g_keys_typed++], 0};
    headless::text(key);
  } else {
    ++g_passes_after;
  }
}

TEST_F(ScreenManagerTest, KeysTypedWhileAJoinedMachineIsServedAllLand) {
  sm.hosting = 1;
  sm.join_callback = [](int16_t) { sm.open_screen(draw_fn<'B'>, remote_turn); };
  ASSERT_EQ(sm.on_connection_joined(5), 1);
  sm.join_callback = nullptr;
  sm.open_screen(field_draw, field_event);
  g_keys_typed = 0;
  g_passes_after = g_remote_turns = 0;
  sm.tick_callback = type_a_key;
  sm.monitor();
  sm.tick_callback = nullptr;
  EXPECT_STREQ(sm.local_display.guios[0].text, TYPED);
  EXPECT_GE(g_remote_turns, 3);
}

// ---- Messages of a remote machine ----

std::deque<std::vector<uint8_t>> g_incoming;
std::vector<int> g_carried;  // types interpreted

int fake_poll(MESSAGE_BUFFER& m, int16_t* from) {
  if (g_incoming.empty()) return 0;
  std::vector<uint8_t> bytes = g_incoming.front();
  g_incoming.pop_front();
  std::memcpy(m.data, bytes.data(), bytes.size());
  m.length = static_cast<int32_t>(bytes.size());
  *from = 5;
  return 1;
}
int fake_interpret(DISPLAY&, MESSAGE_BUFFER& m, int16_t) {
  uint8_t type = 0;
  m.get_u8(&type);
  g_carried.push_back(type);
  if (type == 15) {
    int16_t area = 0;
    int32_t row = 0;
    m.get_i16(&area);
    m.get_i32(&row);
    sm.set_scroll_report(area, row);
  }
  return type == MESSAGE_WIDGET_INPUT ? 0 : -1;
}
int fake_send(MESSAGE_BUFFER& m, int16_t connection) {
  g_log.push_back("send " + std::to_string(m.data[0]) + " to " + std::to_string(connection));
  return 1;
}

TEST_F(ScreenManagerTest, OnlyInputIsDroppedBeforeTheRunAndFromAWaitingSeat) {
  g_incoming.clear();
  g_carried.clear();
  sm.remote = {nullptr, fake_interpret, fake_send, fake_poll};
  sm.hosting = 1;
  ASSERT_EQ(sm.on_connection_joined(5), 1);  // no join callback: a waiting seat
  sm.current_machine = 1;
  open('B');
  sm.seats[1][0].redraw = 0;  // drawn in an earlier run: sits out this one
  sm.current_machine = 0;
  open('A');
  g_incoming = {{14, 3}, {6, 0, 0}, {15, 2, 0, 9, 0, 0, 0}};
  g_on_event = [](char) {
    if (g_events == 2) g_incoming = {{6, 1, 0}, {14, 4}};
  };
  g_results['A'] = {0, 0, 0, 0, SCREEN_EXIT};
  sm.monitor();
  EXPECT_EQ(g_carried, (std::vector<int>{14, 15, 14}));
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "send 7 to 5"), 1);
  sm.remote = {};
}

TEST_F(ScreenManagerTest, DisconnectSendsClosedToTheLastSender) {
  sm.remote = {nullptr, nullptr, fake_send, nullptr};
  sm.last_sender = 3;
  open('A');
  g_results['A'] = {SCREEN_DISCONNECT, SCREEN_EXIT};
  sm.monitor();
  EXPECT_EQ(g_log[2], "send 4 to 3");
  sm.remote = {};
}

// ---- The window's answers ----

TEST_F(ScreenManagerTest, CloseBoxOnlyShowsTheExitMessage) {
  install_screen_window_handlers();
  BoxRecorder boxes;
  headless::close_box();
  pump_messages();
  ASSERT_EQ(boxes.count(), 1u);
  EXPECT_EQ(boxes.boxes()[0].caption, "Exit");
  EXPECT_EQ(boxes.boxes()[0].text, "Please use the 'Exit Game' option on the menubar");
  EXPECT_TRUE(headless::window_open());
}

TEST_F(ScreenManagerTest, RepaintAndActivationRedrawSeatZeroOnceInitialised) {
  install_screen_window_handlers();
  open('A');
  d().reset(1);
  draw_fn<'A'>();
  for (WindowEventKind kind : {WindowEventKind::paint, WindowEventKind::activate}) {
    test_program::initialised = false;
    headless::clear_presents();
    headless::push_event({WindowEventKind::left_down, 1, 1, 0});
    headless::push_event({WindowEventKind::right_down, 1, 1, 0});
    headless::push_event({kind, 0, 0, 0});
    pump_messages();
    EXPECT_TRUE(headless::presents().empty());
    EXPECT_EQ(left_button_down, 0);
    EXPECT_EQ(right_button_down, 0);

    test_program::initialised = true;
    sm.current_machine = 3;  // put back after the call
    headless::push_event({WindowEventKind::left_down, 1, 1, 0});
    headless::push_event({kind, 0, 0, 0});
    pump_messages();
    EXPECT_EQ(sm.current_machine, 3);
    sm.current_machine = 0;
    ASSERT_FALSE(headless::presents().empty());
    EXPECT_EQ(headless::presents().back().x1, 799);
    EXPECT_EQ(left_button_down, 0);
    EXPECT_NE(pixel(350, 315), 0);  // the button is on the screen
  }
  set_activate_handler(nullptr);
  set_paint_handler(nullptr);
  set_status_line_dimmer(nullptr);
}

}  // namespace

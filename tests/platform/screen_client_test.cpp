// A host and a remote machine in one process over the loop-back interface: the host's
// monitor sends a screen, the remote machine's client loop rebuilds and draws it, and a
// click there comes back to the host's event callback.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <memory>
#include <vector>

#include "platform/display_fixture.h"
#include "platform/loopback.h"
#include "platform/network.h"
#include "platform/remote_display.h"
#include "platform/screen_manager.h"
#include "platform/status_line.h"
#include "support/boxes.h"

namespace {

SCREEN_MANAGER& sm = screen_manager;
SCREEN_MANAGER* g_client = nullptr;
std::vector<int> g_hits;
int g_ticks = 0;
std::vector<uint16_t> g_client_drawing, g_host_drawing;

void idle_draw() {}
int idle_event(int) { return SCREEN_DONE_IDLE; }

void remote_draw() {
  DISPLAY& d = sm.served_display();
  const int16_t list = d.add_area(100, 100, 400, 300, 1, nullptr, 4, nullptr, BOX_FILL, PIXEL_NAVY, -1);
  for (int r = 0; r < 6; ++r)
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, r, BOX_FILL, PIXEL_GREY, PIXEL_YELLOW, 1, 1, PIXEL_BLACK, "Row", 0,
               200 + r, r, list);
  d.add_guio(GUIO_CLICKABLE, 500, 400, 650, 430, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_GREY, PIXEL_GREEN, 12, 1,
             PIXEL_BLACK, "Go", 0, 77, 0, -1);
  d.add_guio(GUIO_EDIT, 500, 450, 700, 470, 0, 0, BOX_FILL, PIXEL_WHITE, PIXEL_WHITE, 1, 1, PIXEL_BLACK, "Name",
             20, 400, 0, -1);
}

// Runs the client until its screen is ready (bounded); the passes' last answer.
int run_client_until_ready() {
  int alive = 1;
  for (int i = 0; i < 3000 && alive && !g_client->mirror_display.screen_ready; ++i) {
    alive = g_client->client_pass();
    if (!g_client->mirror_display.screen_ready) ::poll(nullptr, 0, 1);
  }
  return alive;
}

// Runs the client until its loop ends (bounded); the passes' last answer.
int run_client_until_closed() {
  int alive = 1;
  for (int i = 0; i < 3000 && alive; ++i) {
    alive = g_client->client_pass();
    if (alive) ::poll(nullptr, 0, 1);
  }
  return alive;
}

// The remote machine's screen: its ticks let the client loop run, its hit ends the turn.
int remote_event(int hit) {
  if (hit != -1) {
    g_hits.push_back(hit);
    return SCREEN_CONTINUE;
  }
  if (++g_ticks > 50) return SCREEN_EXIT;
  if (g_ticks == 1) {
    std::memset(back_buffer, 0, 800 * 600 * 2);
    EXPECT_EQ(run_client_until_ready(), 1);
    g_client_drawing.assign(back_buffer, back_buffer + 800 * 600);
    std::memset(back_buffer, 0, 800 * 600 * 2);
    sm.mirror_display.redraw();
    g_host_drawing.assign(back_buffer, back_buffer + 800 * 600);
    // The click: pressed for one pass of the client, released for the next.
    headless::mouse_move(560, 415);
    headless::push_event({WindowEventKind::left_down, 560, 415, 0});
    g_client->client_pass();
    headless::push_event({WindowEventKind::left_up, 560, 415, 0});
    g_client->client_pass();
  }
  ::poll(nullptr, 0, 1);
  return 0;
}

class ScreenClientTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    sm.reset();
    g_hits.clear();
    g_ticks = 0;
    free_widget_caches();
    int ok = 0;
    host_ = std::make_unique<NETWORK>(&ok, nullptr, nullptr, loopback_settings(0));
    ASSERT_EQ(ok, 1);
    ASSERT_EQ(host_->host_or_join(0, "Test Game"), 1);
    NETWORK_SETTINGS s = loopback_settings(host_->stream_port());
    NETWORK* h = host_.get();
    s.pump = [h] {
      std::vector<unsigned char> scratch(FRAME_CAPACITY);
      h->poll(scratch.data(), nullptr);
    };
    client_net_ = std::make_unique<NETWORK>(&ok, nullptr, nullptr, s);
    ASSERT_EQ(ok, 1);
    ASSERT_EQ(client_net_->host_or_join(1, "127.0.0.1"), 1);
    for (int i = 0; i < 2000 && !host_->is_connected(1); ++i) {
      s.pump();
      ::poll(nullptr, 0, 1);
    }
    ASSERT_EQ(host_->is_connected(1), 1);
    link_screen_network(host_.get());
    client_ = std::make_unique<SCREEN_MANAGER>();
    client_->network = client_net_.get();
    g_client = client_.get();
  }
  void TearDown() override {
    g_client = nullptr;
    link_screen_network(nullptr);
    sm.reset();
    client_.reset();
    client_net_.reset();
    host_.reset();
    DisplayTest::TearDown();
  }
  std::unique_ptr<NETWORK> host_, client_net_;
  std::unique_ptr<SCREEN_MANAGER> client_;
};

TEST_F(ScreenClientTest, TheHostsScreenIsDrawnRemotelyAndItsClickComesBack) {
  sm.hosting = 1;
  ASSERT_EQ(sm.on_connection_joined(1), 1);
  sm.current_machine = 1;
  sm.open_screen(remote_draw, remote_event);
  sm.set_background_name("");
  sm.seats[1][0].redraw = 1;
  sm.current_machine = 0;
  sm.add_seat(nullptr, nullptr, nullptr);
  sm.open_screen(idle_draw, idle_event);
  sm.set_background_name("");

  ASSERT_EQ(client_->client_start(), 1);
  sm.monitor();
  ASSERT_FALSE(g_client_drawing.empty());
  EXPECT_TRUE(g_client_drawing == g_host_drawing);
  EXPECT_GT(std::count_if(g_host_drawing.begin(), g_host_drawing.end(), [](uint16_t p) { return p != 0; }), 10000);
  // The "Go" button: the seventh widget.
  EXPECT_EQ(g_hits, std::vector<int>{6});
  EXPECT_EQ(client_->mirror_display.screen_ready, 0);

  // The host closes the game: the client loop ends and the real display is back.
  sm.messages.start(MSG_CLOSED);
  ASSERT_NE(display_send(host_.get(), 1, sm.messages), 0);
  EXPECT_EQ(run_client_until_closed(), 0);
  client_->client_end();
  EXPECT_EQ(client_->seats[0][0].display, &client_->local_display);
}

TEST_F(ScreenClientTest, AClientLoopWithoutNetworkEndsAtOnce) {
  BoxRecorder boxes;
  auto lone = std::make_unique<SCREEN_MANAGER>();
  DISPLAY* before = lone->seats[0][0].display;
  lone->client_loop();
  EXPECT_EQ(lone->seats[0][0].display, before);
  ASSERT_EQ(boxes.count(), 1u);
  EXPECT_NE(boxes.texts()[0].find("scrman"), std::string::npos);
}

}  // namespace

namespace {

// What the host takes from a remote machine's widget input: indexes within the screen it
// sent, the widget's own kind and action, an edit text bounded by the host's buffer.
TEST_F(ScreenClientTest, TheHostTakesOnlyWhatItsScreenAllowsFromARemoteMachine) {
  char name[8] = "Old";
  DISPLAY& host = sm.mirror_display;
  host.reset(1);
  const int16_t go = host.add_guio(GUIO_CLICKABLE, 500, 400, 650, 430, 0, 0, BOX_FILL, PIXEL_GREY, PIXEL_GREEN, 12,
                                   1, PIXEL_BLACK, "Go", 0, 77, 0, -1);
  const int16_t edit = host.add_guio(GUIO_EDIT, 500, 450, 700, 470, 0, 0, BOX_FILL, PIXEL_WHITE, PIXEL_WHITE, 1, 1,
                                     PIXEL_BLACK, name, 7, 400, 0, -1);
  host.guios[edit].bound_text = name;
  host.guios[edit].bound_capacity = sizeof name;
  sm.hook_done_action = 1060;

  // The remote machine's copy, changed as a forger would.
  auto remote = std::make_unique<DISPLAY>(1);
  remote->add_guio(GUIO_EDIT, 500, 400, 650, 430, 0, 0, BOX_FILL, PIXEL_GREY, PIXEL_GREEN, 12, 1, PIXEL_BLACK, "Go",
                   0, 999, 0, -1);
  remote->add_guio(GUIO_EDIT, 500, 450, 700, 470, 0, 0, BOX_FILL, PIXEL_WHITE, PIXEL_WHITE, 1, 1, PIXEL_BLACK,
                   "A name far longer than the buffer", 0, 400, 0, -1);
  remote->add_guio(GUIO_CLICKABLE, 0, 0, 10, 10, 0, 0, 0, 0, 0, 1, 1, 0, "Extra", 0, 5, 0, -1);

  host_connection = 1;
  MESSAGE_BUFFER in(MESSAGE_BUFFER_SIZE);
  auto deliver = [&](int16_t widget) {
    EXPECT_EQ(remote->send_widget_input(client_net_.get(), widget), 1);
    for (int i = 0; i < 3000; ++i) {
      int16_t from = 0;
      if (sm.remote.poll(in, &from)) return host.interpret_message(host_.get(), from, in);
      ::poll(nullptr, 0, 1);
    }
    ADD_FAILURE() << "nothing arrived";
    return -3;
  };
  {
    BoxRecorder boxes;
    EXPECT_EQ(deliver(2), -1);  // the host sent two widgets
    EXPECT_EQ(boxes.count(), 1u);
  }
  EXPECT_EQ(deliver(go), go);
  EXPECT_EQ(host.guios[go].kind, static_cast<uint32_t>(GUIO_CLICKABLE));
  EXPECT_EQ(host.guios[go].action, 77);
  remote->guios[go].action = 1060;
  EXPECT_EQ(deliver(go), go);
  EXPECT_EQ(host.guios[go].action, 1060);
  EXPECT_EQ(deliver(edit), edit);
  EXPECT_STREQ(name, "A name ");
  host.reset(1);
}

}  // namespace

namespace {

// The client's side without the host's monitor: the host builds a screen in its mirror
// display and sends it; the client's passes carry it out.
class ClientLoopTest : public ScreenClientTest {
 protected:
  void send_screen(void (*draw)()) {
    DISPLAY& host = sm.mirror_display;
    host.reset(1);
    draw();
    host.send_full_screen(host_.get(), 1);
  }
  // The host's next message of the type (bounded); false when none came.
  bool host_receives(uint8_t type, MESSAGE_BUFFER& in) {
    for (int i = 0; i < 3000; ++i) {
      int16_t from = 0;
      if (sm.remote.poll(in, &from) && in.data[0] == type) return true;
      g_client->client_pass();
      ::poll(nullptr, 0, 1);
    }
    return false;
  }
  void click(int x, int y) {
    headless::mouse_move(x, y);
    headless::push_event({WindowEventKind::left_down, x, y, 0});
    g_client->client_pass();
    headless::push_event({WindowEventKind::left_up, x, y, 0});
    g_client->client_pass();
  }
};

void menu_bar_draw() {
  sm.mirror_display.add_guio(GUIO_CLICKABLE, 500, 400, 650, 430, 0, 0, BOX_FILL, PIXEL_GREY, PIXEL_GREEN, 12, 1,
                             PIXEL_BLACK, "Menu", 0, 1059, 0, -1);
}
int g_hook_calls = 0;
int g_hook_events = 0;
void hook_screen_draw() {}
int hook_screen_event(int) { return ++g_hook_events >= 3 ? SCREEN_CLOSE_STACKED : 0; }
void client_hook(int from_client) {
  EXPECT_EQ(from_client, 1);
  ++g_hook_calls;
  g_client->open_screen(hook_screen_draw, hook_screen_event, 1);
}
void plain_screen() {}
int plain_event(int) { return 0; }

// The menu bar's command runs its screen on the remote machine itself; the host then
// hears of the widget with the done action, and the user saw that his click went out.
TEST_F(ClientLoopTest, TheHooksScreenRunsLocallyAndTheWidgetGoesBackDone) {
  g_hook_calls = g_hook_events = 0;
  g_client->open_screen(plain_screen, plain_event);  // the screen the loop runs from
  g_client->hook = client_hook;
  g_client->hook_action = sm.hook_action = 1059;
  g_client->hook_done_action = sm.hook_done_action = 1060;
  g_client->show_contacting = 1;
  ASSERT_EQ(g_client->client_start(), 1);
  send_screen(menu_bar_draw);
  ASSERT_EQ(run_client_until_ready(), 1);
  click(560, 415);
  EXPECT_EQ(g_hook_calls, 1);
  EXPECT_EQ(g_hook_events, 3);
  EXPECT_EQ(g_client->seats[0][0].stacked_count, 0);
  EXPECT_EQ(g_client->seats[0][0].entry_count, 1);
  // "Contacting Server..." in yellow on black, bottom left.
  int yellow = 0;
  for (int y = 550; y <= 590; ++y)
    for (int x = 10; x <= 80; ++x) yellow += back_buffer[y * 800 + x] == PIXEL_YELLOW;
  EXPECT_GT(yellow, 5);

  MESSAGE_BUFFER in(MESSAGE_BUFFER_SIZE);
  ASSERT_TRUE(host_receives(MSG_WIDGET_INPUT, in));
  EXPECT_EQ(sm.mirror_display.interpret_message(host_.get(), 1, in), 0);
  EXPECT_EQ(sm.mirror_display.guios[0].action, 1060);
  EXPECT_EQ(g_client->mirror_display.screen_ready, 0);  // waits for the host's answer
  sm.mirror_display.reset(1);
  g_client->client_end();
}

// A screen whose first part came but whose rest did not is asked for again after 30
// seconds of silence, and again 30 seconds later.
TEST_F(ClientLoopTest, AMissingScreenIsAskedForAgainEveryThirtySeconds) {
  g_client->open_screen(plain_screen, plain_event);
  ASSERT_EQ(g_client->client_start(), 1);
  sm.mirror_display.reset(1);
  ASSERT_GT(sm.mirror_display.send_screen(host_.get(), 1, 0), 0);  // the new screen only
  MESSAGE_BUFFER in(MESSAGE_BUFFER_SIZE);
  for (int i = 0; i < 3000 && !g_client->mirror_display.expected_guios && !g_client->mirror_display.expected_areas;
       ++i) {
    g_client->client_pass();
    ::poll(nullptr, 0, 1);
  }
  int16_t from = 0;
  for (int round = 0; round < 2; ++round) {
    headless::advance_clock(29000);
    for (int i = 0; i < 20; ++i) g_client->client_pass();
    EXPECT_EQ(sm.remote.poll(in, &from), 0) << "asked too early, round " << round;
    headless::advance_clock(1500);
    ASSERT_TRUE(host_receives(MSG_REQUEST, in)) << "round " << round;
    EXPECT_EQ(in.data[1], 0);
    EXPECT_EQ(g_client->mirror_display.waiting_for_screen, 1);
  }
  g_client->client_end();
}

// The host's machine stops without a word: the remote machine's loop ends.
TEST_F(ClientLoopTest, TheLoopEndsWhenTheHostIsGone) {
  BoxRecorder boxes;
  g_client->open_screen(plain_screen, plain_event);
  ASSERT_EQ(g_client->client_start(), 1);
  link_screen_network(nullptr);
  host_.reset();
  EXPECT_EQ(run_client_until_closed(), 0);
  g_client->client_end();
  EXPECT_GE(boxes.count(), 1u);
}

}  // namespace

namespace {

int16_t g_menu = -1;
void menu_screen_draw() {
  DISPLAY& d = sm.mirror_display;
  const int16_t opener = d.add_guio(GUIO_CLICKABLE, 50, 50, 150, 70, 0, 0, BOX_FILL, PIXEL_GREY, PIXEL_GREEN, 12, 1,
                                    PIXEL_BLACK, "File", 0, 0, 0, -1);
  g_menu = d.add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, 0x30, PIXEL_GREEN, opener);
  for (int32_t action : {10, 11})
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_GREEN, PIXEL_YELLOW, 1, 1, PIXEL_BLACK, "Entry", 0,
               action, 0, g_menu);
}

// The host drops a machine whose user has a pop-up menu open: the machine hears that the
// game is closed, its loop ends, and the menu and the screen go with the game.
TEST_F(ClientLoopTest, AMachineDroppedWithAPopUpMenuOpenLeavesItsLoop) {
  g_client->open_screen(plain_screen, plain_event);
  ASSERT_EQ(g_client->client_start(), 1);
  sm.hosting = 1;
  ASSERT_EQ(sm.on_connection_joined(1), 1);
  send_screen(menu_screen_draw);
  ASSERT_EQ(run_client_until_ready(), 1);
  DISPLAY& d = g_client->mirror_display;
  headless::mouse_move(60, 60);
  headless::push_event({WindowEventKind::left_down, 60, 60, 0});
  EXPECT_EQ(g_client->client_pass(), 1);
  ASSERT_EQ(d.input_mode, INPUT_MENU);
  ASSERT_EQ(d.areas[g_menu].open, 1);

  sm.drop_seat(nullptr, 1);
  EXPECT_EQ(sm.seat_count[1], 0);
  EXPECT_EQ(run_client_until_closed(), 0);
  g_client->client_end();
  EXPECT_EQ(g_client->seats[0][0].display, &g_client->local_display);
  // Nothing of the gone screen takes input at the next game's loop.
  EXPECT_EQ(d.input_mode, INPUT_IDLE);
  EXPECT_EQ(d.open_menu, -1);
  EXPECT_EQ(d.screen_ready, 0);
  EXPECT_EQ(d.area_count, 0);
  EXPECT_EQ(d.guio_count, 0);
  headless::push_event({WindowEventKind::left_up, 60, 60, 0});
  sm.mirror_display.reset(1);
}

}  // namespace

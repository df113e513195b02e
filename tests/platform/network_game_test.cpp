// The host's side of a network game with more than one remote machine: every remote screen
// is built in the one mirror display, so what comes back from a machine must be read
// against the screen that machine was sent; and starting and closing a game.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>

#include <cstring>
#include <deque>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/display_fixture.h"
#include "platform/loopback.h"
#include "platform/network.h"
#include "platform/print.h"
#include "platform/remote_display.h"
#include "platform/screen_manager.h"
#include "support/boxes.h"
#include "support/temp_dir.h"

namespace {

SCREEN_MANAGER& sm = screen_manager;

using Bytes = std::vector<uint8_t>;
struct Sent {
  int16_t connection;
  Bytes bytes;
};
std::vector<Sent> g_sent;
std::deque<Sent> g_inbox;  // what the remote machines "send" to the host

int capture(NETWORK*, int16_t connection, const uint8_t* data, int32_t length) {
  g_sent.push_back({connection, Bytes(data, data + length)});
  return 1;
}

int link_full_screen(DISPLAY& d, int16_t connection) {
  d.send_full_screen(nullptr, connection);
  return 1;
}
int link_interpret(DISPLAY& d, MESSAGE_BUFFER& m, int16_t connection) {
  return d.interpret_message(nullptr, connection, m);
}
int link_send(MESSAGE_BUFFER& m, int16_t connection) { return display_send(nullptr, connection, m) ? 1 : 0; }
int link_poll(MESSAGE_BUFFER& m, int16_t* from) {
  if (g_inbox.empty()) return 0;
  *from = g_inbox.front().connection;
  m.take(g_inbox.front().bytes.data(), static_cast<int32_t>(g_inbox.front().bytes.size()));
  m.end = m.length;  // as the transport hands a frame over
  g_inbox.pop_front();
  return 1;
}

// The remote machine on a connection: rebuilt from what the host sent it. One display
// serves all and lives as long as the test: a display's end frees the widget caches.
DISPLAY* g_remote = nullptr;
DISPLAY* rebuild(int16_t connection) {
  DISPLAY* d = g_remote;
  d->reset(1);
  MESSAGE_BUFFER in(MESSAGE_BUFFER_SIZE);
  for (const Sent& s : g_sent) {
    if (s.connection != connection) continue;
    in.take(s.bytes.data(), static_cast<int32_t>(s.bytes.size()));
    d->interpret_message(nullptr, connection, in);
  }
  return d;
}

Bytes widget_input(DISPLAY& remote, int16_t widget) {
  std::vector<Sent> before;
  before.swap(g_sent);
  EXPECT_EQ(remote.send_widget_input(nullptr, widget), 1);
  Bytes out = g_sent.empty() ? Bytes{} : g_sent.back().bytes;
  g_sent.swap(before);
  return out;
}

void add_button(int x, const char* text, int32_t action) {
  sm.served_display().add_guio(GUIO_CLICKABLE, x, 400, x + 90, 430, 0, 0, BOX_FILL, PIXEL_GREY, PIXEL_GREEN, 12, 1,
                               PIXEL_BLACK, text, 0, action, 0, -1);
}

// Machine 1: three buttons; machine 2: one.
void three_buttons() {
  add_button(100, "A", 11);
  add_button(200, "B", 12);
  add_button(300, "C", 13);
}
void one_button() { add_button(100, "Z", 21); }

std::vector<int32_t> g_actions;  // what machine 1's screen took, by action value
int g_ticks = 0;
int machine_one_event(int hit) {
  if (hit != -1) {
    g_actions.push_back(sm.served_display().guio_id(hit));
    return SCREEN_CONTINUE;
  }
  return ++g_ticks > 200 ? SCREEN_EXIT : 0;
}
int sit_out(int) { return SCREEN_DONE_IDLE; }
void nothing() {}

class MirrorTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    sm.reset();
    remote_ = std::make_unique<DISPLAY>(1);
    g_remote = remote_.get();
    g_sent.clear();
    g_inbox.clear();
    g_actions.clear();
    g_ticks = 0;
    display_send_hook = capture;
    sm.remote = {link_full_screen, link_interpret, link_send, link_poll};
    free_widget_caches();
    alloc_widget_caches(MACHINE_SLOTS);
    sm.hosting = 1;
    open_on(1, three_buttons, machine_one_event);
    open_on(2, one_button, sit_out);
    sm.current_machine = 0;
    sm.open_screen(nothing, sit_out);
  }
  void TearDown() override {
    display_send_hook = nullptr;
    sm.reset();
    g_remote = nullptr;
    remote_.reset();
    free_widget_caches();
    DisplayTest::TearDown();
  }
  static void open_on(int16_t connection, ScreenDraw draw, ScreenEvent event) {
    const int m = sm.on_connection_joined(connection);
    ASSERT_EQ(m, connection);
    sm.current_machine = static_cast<int16_t>(m);
    sm.open_screen(draw, event);
    sm.set_background_name("");
    sm.seats[m][0].redraw = 1;
  }
  std::unique_ptr<DISPLAY> remote_;
  static int count_new_screens(int16_t connection, std::size_t from) {
    int n = 0;
    for (std::size_t i = from; i < g_sent.size(); ++i)
      n += g_sent[i].connection == connection && g_sent[i].bytes[0] == MSG_NEW_SCREEN;
    return n;
  }
};

// The mirror ends with machine 2's screen; machine 1's click on its third button still
// reaches machine 1's screen as that button.
TEST_F(MirrorTest, AMachinesClickIsReadAgainstTheScreenItWasSent) {
  // A first monitor pass builds both screens; the click is waiting for the second.
  sm.tick_callback = [] {
    static bool queued = false;
    if (queued || g_sent.empty()) return;
    queued = true;
    DISPLAY* remote = rebuild(1);
    ASSERT_EQ(remote->guio_count, 3);
    g_inbox.push_back({1, widget_input(*remote, 2)});
  };
  sm.monitor();
  sm.tick_callback = nullptr;
  EXPECT_EQ(g_actions, std::vector<int32_t>{13});
}

// A machine that asks for its screen again gets it built again and sent whole, even when
// the mirror holds another machine's screen by then.
TEST_F(MirrorTest, ARequestFromAMachineSendsItsOwnScreenWhole) {
  static std::size_t mark = 0;
  static int phase = 0;
  static int resent = 0;
  mark = 0;
  phase = 0;
  resent = 0;
  sm.tick_callback = [] {
    if (phase == 0 && !g_sent.empty()) {
      // Machine 2's screen was built last: the mirror holds it.
      phase = 1;
      mark = g_sent.size();
      MESSAGE_BUFFER m(16);
      m.start(MSG_REQUEST);
      m.put_u8(0);
      g_inbox.push_back({1, Bytes(m.data, m.data + m.size())});
    } else if (phase == 1 && count_new_screens(1, mark) > 0) {
      phase = 2;
      resent = count_new_screens(1, mark);
      DISPLAY* remote = rebuild(1);
      EXPECT_EQ(remote->guio_count, 3);
      EXPECT_STREQ(remote->guios[2].text, "C");
      g_inbox.push_back({1, widget_input(*remote, 0)});
    }
  };
  sm.monitor();
  sm.tick_callback = nullptr;
  EXPECT_EQ(resent, 1);
  EXPECT_EQ(g_actions, std::vector<int32_t>{11});
}

// ---- Messages the host refuses from a remote machine ----

Bytes message(uint8_t type, const std::vector<uint8_t>& fields = {}) {
  Bytes b{type};
  b.insert(b.end(), fields.begin(), fields.end());
  return b;
}
// A scroll report for a list that does not exist, input for a widget that does not exist,
// a scroll report cut short, and messages that travel from the host only.
const Bytes kNoSuchList = message(MSG_LIST_SCROLLED, {200, 0, 1, 0, 0, 0});
const Bytes kNoSuchWidget = message(MSG_WIDGET_INPUT, {0xB0, 0x04});
const Bytes kCutShort = message(MSG_LIST_SCROLLED, {1});
const Bytes kPrintSetup = message(MSG_PRINT_SETUP);
const Bytes kPrintStart = message(MSG_PRINT_START, {40, 0});
const Bytes kPrintLine = message(MSG_PRINT_LINE, {3, 0, 'H', 'i', 0});
const Bytes kPrint = message(MSG_PRINT);
const Bytes kPlaySound = message(MSG_PLAY_SOUND, {1, 0, 0, 0, 0, 0, 2, 0, 'x', 0});
const Bytes kNewScreen = message(MSG_NEW_SCREEN, {1, 0, 0, 1, 0, 0, 0, 0, 0xFF, 0xFF});

bool sent_closed_to(int16_t connection) {
  for (const Sent& s : g_sent)
    if (s.connection == connection && s.bytes.size() == 1 && s.bytes[0] == MSG_CLOSED) return true;
  return false;
}

// Machine 2 keeps its turn until the test's messages are used up, then leaves.
int machine_two_event(int hit) {
  if (hit != -1) {
    g_actions.push_back(sm.served_display().guio_id(hit));
    return SCREEN_CONTINUE;
  }
  return ++g_ticks > 400 ? SCREEN_EXIT : 0;
}

class RefusedTest : public MirrorTest {
 protected:
  void SetUp() override {
    MirrorTest::SetUp();
    // Machine 2 takes part this time; machine 1 only sends.
    sm.current_machine = 2;
    sm.free_history();
    sm.open_screen(one_button, machine_two_event);
    sm.set_background_name("");
    sm.seats[2][0].redraw = 1;
    sm.current_machine = 0;
  }
  // The monitor with the messages queued once the screens are out; machine 2's click
  // follows them.
  void run(const std::vector<Bytes>& from_one) {
    static const std::vector<Bytes>* queued = nullptr;
    queued = &from_one;
    sm.tick_callback = [] {
      if (!queued || g_sent.empty()) return;
      for (const Bytes& b : *queued) g_inbox.push_back({1, b});
      queued = nullptr;
      DISPLAY* remote = rebuild(2);
      g_inbox.push_back({2, widget_input(*remote, 0)});
    };
    sm.monitor();
    sm.tick_callback = nullptr;
  }
};

// No box on the host for any of them, each one logged; after five running the machine is
// told the game is closed and dropped, and the other machine is served on.
TEST_F(RefusedTest, AMachineThatKeepsSendingRefusedMessagesIsDroppedWithoutABox) {
  BoxRecorder boxes;
  run({kNoSuchList, kNoSuchWidget, kCutShort, kPrintSetup, kPlaySound, kNoSuchList});
  EXPECT_EQ(boxes.count(), 0u);
  EXPECT_EQ(sm.seat_count[1], 0);
  EXPECT_TRUE(sent_closed_to(1));
  EXPECT_EQ(sm.seat_count[2], 1);
  EXPECT_EQ(g_actions, std::vector<int32_t>{21});
}

// Refusals must come one after the other: a message carried out in between starts the
// count again.
TEST_F(RefusedTest, AMessageTakenBetweenRefusalsKeepsTheMachine) {
  MESSAGE_BUFFER good(16);
  good.start(MSG_SOUND_FINISHED);
  good.put_u8(3);
  const Bytes finished(good.data, good.data + good.size());
  BoxRecorder boxes;
  run({kNoSuchList, kNoSuchWidget, kCutShort, kNewScreen, finished, kNoSuchList, kNoSuchWidget, kCutShort,
       kNewScreen});
  EXPECT_EQ(boxes.count(), 0u);
  EXPECT_EQ(sm.seat_count[1], 1);
  EXPECT_FALSE(sent_closed_to(1));
  EXPECT_EQ(g_actions, std::vector<int32_t>{21});
}

// Print messages from a remote machine make no document on the host, and neither does
// a whole job of them.
TEST_F(RefusedTest, PrintMessagesFromARemoteMachineMakeNoFile) {
  TempDir folder;
  print_settings().folder = folder.path();
  print_settings().spool = false;
  BoxRecorder boxes;
  run({kPrintStart, kPrintLine, kPrint, kPrintSetup});
  print_settings() = PRINT_SETTINGS{};
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  EXPECT_EQ(sm.mirror_display.print_job, nullptr);
  EXPECT_EQ(sm.seat_count[1], 1);
  EXPECT_EQ(boxes.count(), 0u);
}

// ---- Starting and closing a game over the loop-back interface ----

std::vector<int16_t> g_joins, g_drops;
void on_join(int16_t c) {
  g_joins.push_back(c);
  sm.open_screen(nothing, sit_out);
}
void on_drop(int16_t c) { g_drops.push_back(c); }

class NetworkGameTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    sm.reset();
    g_joins.clear();
    g_drops.clear();
  }
  void TearDown() override {
    sm.stop_network_game();
    sm.reset();
    DisplayTest::TearDown();
  }
  // A remote machine joined to the host's game by address; none when it could not join.
  static std::unique_ptr<NETWORK> join_host() {
    NETWORK_SETTINGS s = loopback_settings(sm.network->stream_port());
    s.pump = [] {
      std::vector<unsigned char> scratch(FRAME_CAPACITY);
      int16_t from = 0;
      sm.network->poll(scratch.data(), &from);
    };
    int ok = 0;
    auto client = std::make_unique<NETWORK>(&ok, nullptr, nullptr, s);
    if (!ok || !client->host_or_join(1, "127.0.0.1")) return nullptr;
    return client;
  }
  // Polls the host until cond holds (bounded).
  template <typename F>
  static bool host_until(F cond) {
    std::vector<unsigned char> scratch(FRAME_CAPACITY);
    int16_t from = 0;
    for (int i = 0; i < 3000 && !cond(); ++i) {
      sm.network->poll(scratch.data(), &from);
      ::poll(nullptr, 0, 1);
    }
    return cond();
  }
};

TEST_F(NetworkGameTest, AJoinGetsASeatAndClosingTheGameDropsOnlyRemoteSeats) {
  ASSERT_EQ(sm.start_network_game(on_join, on_drop, loopback_settings(0)), 1);
  ASSERT_NE(sm.network, nullptr);
  ASSERT_EQ(sm.network->host_or_join(0, "Test Game"), 1);
  sm.hosting = 1;
  char addresses[4][ADDRESS_TEXT_SIZE];
  ASSERT_EQ(sm.list_local_addresses(addresses, 4), 1);
  EXPECT_STREQ(addresses[0], "127.0.0.1");

  std::unique_ptr<NETWORK> joined = join_host();
  ASSERT_NE(joined, nullptr);
  NETWORK& client = *joined;
  ASSERT_TRUE(host_until([] { return sm.seat_count[1] == 1; }));
  EXPECT_EQ(g_joins, std::vector<int16_t>{1});
  EXPECT_EQ(sm.joined_machine, 1);
  ASSERT_NE(sm.seats[1][0].current, nullptr);
  EXPECT_EQ(sm.seats[1][0].display, &sm.mirror_display);

  // Both machines' seats are unowned: closing must not mistake the host's for the remote one.
  sm.close_network_game();
  EXPECT_EQ(sm.hosting, 0);
  EXPECT_EQ(sm.seat_count[1], 0);
  EXPECT_EQ(sm.seat_count[0], 1);
  EXPECT_EQ(sm.seats[0][0].connection, 0);
  EXPECT_EQ(g_drops, std::vector<int16_t>{1});
  EXPECT_EQ(widget_caches, nullptr);

  // The remote machine hears that the game is closed, and then loses the connection.
  std::vector<unsigned char> in(FRAME_CAPACITY);
  int16_t from = 0;
  bool closed = false;
  for (int i = 0; i < 3000 && !closed; ++i) {
    if (client.poll(in.data(), &from)) closed = in[0] == MSG_CLOSED;
    else ::poll(nullptr, 0, 1);
  }
  EXPECT_TRUE(closed);

  sm.stop_network_game();
  EXPECT_EQ(sm.network, nullptr);
  EXPECT_EQ(sm.remote.poll, nullptr);
}

TEST_F(NetworkGameTest, ALostConnectionDropsItsSeatsWithoutWritingToIt) {
  ASSERT_EQ(sm.start_network_game(on_join, on_drop, loopback_settings(0)), 1);
  ASSERT_EQ(sm.network->host_or_join(0, "Test Game"), 1);
  sm.hosting = 1;
  std::unique_ptr<NETWORK> client = join_host();
  ASSERT_NE(client, nullptr);
  ASSERT_TRUE(host_until([] { return sm.seat_count[1] == 1; }));
  // A second manager at the same machine.
  sm.current_machine = 1;
  sm.add_seat(on_join, on_drop, nullptr);
  sm.current_machine = 0;
  ASSERT_EQ(sm.seat_count[1], 2);

  client.reset();
  ASSERT_TRUE(host_until([] { return sm.seat_count[1] == 0; }));
  EXPECT_EQ(g_drops, (std::vector<int16_t>{1, 1}));
  EXPECT_EQ(sm.seat_count[0], 1);
  // The slot is free for the next machine.
  EXPECT_EQ(sm.count_idle_machine_slots(), MACHINE_SLOTS - 1);
}

TEST_F(NetworkGameTest, StartingAgainReplacesTheNetwork) {
  // The first is freed (the sanitizer build sees a leak or a double free otherwise).
  ASSERT_EQ(sm.start_network_game(on_join, on_drop, loopback_settings(0)), 1);
  ASSERT_EQ(sm.start_network_game(on_join, on_drop, loopback_settings(0)), 1);
  EXPECT_NE(sm.network, nullptr);
  EXPECT_NE(sm.remote.poll, nullptr);
  sm.stop_network_game();
  sm.stop_network_game();
  EXPECT_EQ(sm.network, nullptr);
}

}  // namespace

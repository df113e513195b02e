// Network games between processes on 127.0.0.1: this test is the host, each remote
// machine is a lan_peer process running the client loop with a script of input.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/child_process.h"
#include "platform/display_fixture.h"
#include "platform/loopback.h"
#include "platform/network.h"
#include "platform/print.h"
#include "platform/remote_display.h"
#include "platform/screen_manager.h"
#include "platform/sound.h"
#include "support/boxes.h"
#include "support/temp_dir.h"

namespace {

SCREEN_MANAGER& sm = screen_manager;
using Clock = std::chrono::steady_clock;
using Pixels = std::vector<uint16_t>;

constexpr int PIXELS = 800 * 600;
constexpr auto LIMIT = ChildProcess::LIMIT;

Pixels read_pixels(const std::string& path) {
  const std::string bytes = read_whole_file(path);
  Pixels p(bytes.size() / 2);
  std::memcpy(p.data(), bytes.data(), p.size() * 2);
  return p;
}

// ---- The host's side: what the tests' screens do ----

struct HostState {
  ScreenDraw draw = nullptr;
  ScreenEvent event = nullptr;
  std::vector<int16_t> joins, drops;
  std::vector<int> hits;
  int draws = 0;                // screens built for remote machines
  std::vector<Pixels> shots;    // the host's own drawing of each screen sent
  std::vector<long> guio_bytes;  // the GUIO table of each screen sent
  Clock::time_point deadline;
  bool timed_out = false;
};
HostState g;

void on_join(int16_t connection) {
  g.joins.push_back(connection);
  sm.open_screen(g.draw, g.event);
  sm.set_background_name("");
}
void on_drop(int16_t connection) { g.drops.push_back(connection); }

void idle_draw() {}
int idle_event(int) { return SCREEN_DONE_IDLE; }

// A tick of a remote seat's event: bounded, and not a busy loop.
bool tick_over_time() {
  if (Clock::now() < g.deadline) {
    ::poll(nullptr, 0, 1);
    return false;
  }
  g.timed_out = true;
  return true;
}

int machines_joined() {
  int n = 0;
  for (int m = 1; m < MACHINE_SLOTS; ++m) n += sm.seat_count[m] > 0;
  return n;
}

int machine_of(int16_t connection) {
  for (int m = 1; m < MACHINE_SLOTS; ++m)
    if (sm.seat_count[m] > 0 && sm.seats[m][0].connection == connection) return m;
  return -1;
}

// The host's picture and table size of the screen just sent, once per screen.
void take_host_shot() {
  if (static_cast<int>(g.shots.size()) >= g.draws) return;
  long total = 0, display = 0, areas = 0, area_bytes = 0, guios = 0, guio_bytes = 0, draw = 0;
  if (std::sscanf(scratch_text, "Screen sent: %ld bytes (%ld display, %ld areas %ld, %ld guios %ld, draw %ld", &total,
                  &display, &areas, &area_bytes, &guios, &guio_bytes, &draw) != 7)
    guio_bytes = -1;
  g.guio_bytes.push_back(guio_bytes);
  std::memset(back_buffer, 0, PIXELS * 2);
  sm.mirror_display.redraw();
  g.shots.emplace_back(back_buffer, back_buffer + PIXELS);
}

// The host's game: any free port, and a short send timeout for the peer that stalls.
NETWORK_SETTINGS host_settings() {
  NETWORK_SETTINGS s = loopback_settings(0);
  s.timeouts.send_ms = 300;
  return s;
}

class LanGameTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    sm.reset();
    free_widget_caches();
    g = HostState{};
    g.deadline = Clock::now() + LIMIT;
    std::filesystem::create_directories(dir_.file("sounds"));
    std::filesystem::create_directories(dir_.file("pictures"));
    // The peers find the host's sound and picture names in these folders.
    setenv("KV3_SOUNDS", dir_.file("sounds").c_str(), 1);
    setenv("KV3_PICTURES", dir_.file("pictures").c_str(), 1);
    ASSERT_EQ(sm.start_network_game(on_join, on_drop, host_settings()), 1);
    sm.hosting = 1;
    ASSERT_EQ(sm.network->host_or_join(0, "LAN Test"), 1);
    port_ = sm.network->stream_port();
    ASSERT_GT(port_, 0);
    open_local_screen();
  }
  void TearDown() override {
    peers_.clear();
    sm.stop_network_game();
    sm.reset();
    free_widget_caches();
    unsetenv("KV3_SOUNDS");
    unsetenv("KV3_PICTURES");
    DisplayTest::TearDown();
  }

  static void open_local_screen() {
    sm.current_machine = 0;
    sm.open_screen(idle_draw, idle_event);
    sm.set_background_name("");
  }

  // A peer started with its script, whose join the host has taken (its seat is there).
  Peer& join(const std::vector<std::string>& script) {
    const int before = machines_joined();
    peers_.push_back(std::make_unique<Peer>(dir_.file("peer" + std::to_string(peers_.size()))));
    Peer& peer = *peers_.back();
    EXPECT_TRUE(peer.start(port_, script));
    std::vector<unsigned char> frame(FRAME_CAPACITY);
    const auto deadline = Clock::now() + LIMIT;
    while (machines_joined() == before && Clock::now() < deadline) {
      int16_t from = 0;
      sm.network->poll(frame.data(), &from);
      ::poll(nullptr, 0, 1);
    }
    EXPECT_EQ(machines_joined(), before + 1) << peer.story();
    return peer;
  }

  TempDir dir_;
  int port_ = 0;
  std::vector<std::unique_ptr<Peer>> peers_;
};

// ---- 1: the screen, its second sending, clicks and a list scroll ----

constexpr int16_t LIST = 0, GO = 8, SAME = 9, WIDGETS = 12;
int g_count = 0;
std::string g_picture;
int16_t g_scroll_area = -1;
int32_t g_scroll_row = -1;

void list_screen_draw() {
  ++g.draws;
  DISPLAY& d = sm.served_display();
  const int16_t list = d.add_area(100, 100, 400, 300, 1, nullptr, 4, nullptr, BOX_FILL, PIXEL_NAVY, -1);
  // Alike cells: each goes as a reference to the one before.
  for (int r = 0; r < 8; ++r) {
    char text[16];
    std::snprintf(text, sizeof text, "Row %d", r + 1);
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, r, BOX_FILL, PIXEL_GREY, PIXEL_YELLOW, 1, 1, PIXEL_BLACK, text, 0,
               200 + r, r, list);
  }
  d.add_guio(GUIO_CLICKABLE, 500, 400, 650, 430, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_GREY, PIXEL_GREEN, 12, 1,
             PIXEL_BLACK, "Go", 0, 77, 0, -1);
  d.add_guio(GUIO_CLICKABLE, 500, 350, 650, 380, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_GREY, PIXEL_GREEN, 12, 1,
             PIXEL_BLACK, "Same", 0, 78, 0, -1);
  char count[32];
  std::snprintf(count, sizeof count, "Count %d", g_count);
  d.add_guio(GUIO_LABEL, 500, 300, 700, 330, 0, 0, BOX_FILL, PIXEL_WHITE, PIXEL_WHITE, 1, 1, PIXEL_BLACK, count, 0,
             0, 0, -1);
  d.add_guio(GUIO_PICTURE, 600, 150, 759, 249, 0, 0, 0, 0, 0, 1, 1, 0, g_picture.c_str(), 0, 0, 0, -1);
}

int list_screen_event(int hit) {
  if (hit != -1) {
    g.hits.push_back(hit);
    if (hit == GO) ++g_count;
    return hit == GO || hit == SAME ? SCREEN_REDRAW : 0;
  }
  take_host_shot();
  const SCREEN_SEAT& seat = sm.front_seat();
  if (seat.scroll_area != -1) g_scroll_area = seat.scroll_area, g_scroll_row = seat.scroll_row;
  return tick_over_time() ? SCREEN_EXIT : 0;
}

TEST_F(LanGameTest, AJoinedMachineDrawsTheHostsScreensAndItsInputComesBack) {
  g_count = 0;
  g_scroll_area = -1;
  g_scroll_row = -1;
  g_picture = dir_.file("pictures/bars_565.rgn");
  std::filesystem::copy_file(std::string(KV_TEST_DATA) + "/bars_565.rgn", g_picture);
  g.draw = list_screen_draw;
  g.event = list_screen_event;
  Peer& peer = join({"wait-ready", "dump 1", "click 575 415", "wait-ready", "dump 2", "click 575 365", "wait-ready",
                     "dump 3", "scroll 0", "exit"});
  ASSERT_EQ(g.joins.size(), 1u);
  // The monitor returns once the peer has left.
  sm.monitor();
  EXPECT_FALSE(g.timed_out) << peer.story();
  EXPECT_EQ(peer.wait_exit(), 0) << peer.story();
  EXPECT_EQ(g.drops, g.joins);
  EXPECT_EQ(peer.logged(), "");

  // Go and Same, as the host numbers its widgets.
  EXPECT_EQ(g.hits, (std::vector<int>{GO, SAME}));
  EXPECT_EQ(g_scroll_area, LIST);
  EXPECT_EQ(g_scroll_row, 1);

  // Each screen is drawn there as here: the changed count and the picture with it.
  ASSERT_EQ(g.shots.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const Pixels remote = read_pixels(peer.folder() + "/" + std::to_string(i + 1));
    ASSERT_EQ(remote.size(), static_cast<std::size_t>(PIXELS)) << peer.story();
    EXPECT_TRUE(remote == g.shots[i]) << "screen " << i + 1;
  }
  EXPECT_FALSE(g.shots[0] == g.shots[1]);
  EXPECT_TRUE(g.shots[1] == g.shots[2]);
  EXPECT_NE(g.shots[0][200 * 800 + 680], 0);  // the picture

  // The second sending carries the changed text over the masks; the same screen again
  // is nothing but a mask for each widget.
  ASSERT_EQ(g.guio_bytes.size(), 3u);
  EXPECT_GT(g.guio_bytes[0], g.guio_bytes[1]);
  EXPECT_GT(g.guio_bytes[1], g.guio_bytes[2]);
  EXPECT_EQ(g.guio_bytes[2], 1 + 4 * WIDGETS);
}

// ---- 2: sounds and printing on the remote machine; the close ends its loop ----

int g_slot = -1, g_missing = -1;
bool g_heard = false, g_sent = false;
std::string g_print_folder;

void plain_screen_draw() {
  ++g.draws;
  sm.served_display().add_guio(GUIO_CLICKABLE, 500, 400, 650, 430, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_GREY,
                               PIXEL_GREEN, 12, 1, PIXEL_BLACK, "Go", 0, 77, 0, -1);
}

// An 8-bit mono sound of a tenth of a second.
void write_wav(const std::string& path) {
  const uint32_t rate = 8000, frames = 800;
  std::string b;
  auto u32 = [&b](uint32_t v) { for (int i = 0; i < 4; ++i) b += static_cast<char>(v >> (8 * i)); };
  auto u16 = [&b](uint16_t v) { b += static_cast<char>(v), b += static_cast<char>(v >> 8); };
  b += "RIFF";
  u32(36 + frames);
  b += "WAVEfmt ";
  u32(16), u16(1), u16(1), u32(rate), u32(rate), u16(1), u16(8);
  b += "data";
  u32(frames);
  for (uint32_t i = 0; i < frames; ++i) b += static_cast<char>(i % 20 < 10 ? 0x40 : 0xC0);
  std::ofstream(path, std::ios::binary) << b;
}

std::string printed() {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(g_print_folder, ec)) return read_whole_file(e.path().string());
  return "";
}

int relay_screen_event(int hit) {
  if (hit == -1 && g.draws > 0 && !g_sent) {
    g_sent = true;
    send_play_sound(&g_slot, PAN_CENTRE, "sounds\\beep.wav", 0);
    send_play_sound(&g_missing, PAN_CENTRE, "sounds\\missing.wav", 0);
    g_missing = -1;  // 255 again only from the remote machine's answer
    send_print_start(40);
    send_print_line("Fixtures");
    send_print_line("Round 1");
    send_print_blank();
    send_print_line("Results");
    send_print();
    send_print_free();
  }
  if (g_slot >= 0 && g_slot < SOUND_SLOTS && is_sound_playing(g_slot)) g_heard = true;
  const bool finished = g_heard && !is_sound_playing(g_slot);
  if (finished && g_missing == 255 && printed().find("Results") != std::string::npos) return SCREEN_CONTINUE;
  return tick_over_time() ? SCREEN_EXIT : 0;
}

TEST_F(LanGameTest, SoundsAndPrintingAreRelayedAndTheCloseEndsTheRemoteLoop) {
  g_slot = g_missing = -1;
  g_heard = g_sent = false;
  write_wav(dir_.file("sounds/beep.wav"));
  g.draw = plain_screen_draw;
  g.event = relay_screen_event;
  Peer& peer = join({"wait-ready"});
  g_print_folder = peer.folder() + "/print";
  sm.monitor();
  EXPECT_FALSE(g.timed_out) << peer.story();
  // The sound was started there in a slot and came back finished; the missing one
  // could not be played.
  EXPECT_GE(g_slot, 0);
  EXPECT_LT(g_slot, SOUND_SLOTS);
  EXPECT_TRUE(g_heard);
  EXPECT_EQ(g_missing, 255);
  // The job as the remote machine printed it: two pages.
  EXPECT_EQ(printed(), "Fixtures\nRound 1\n\fResults\n");

  sm.close_network_game();
  EXPECT_EQ(peer.wait_exit(), 0) << peer.story();
  EXPECT_TRUE(peer.said("closed")) << peer.story();
  EXPECT_EQ(sm.seat_count[1], 0);
  EXPECT_EQ(peer.logged(), "");
}

// ---- 3: a machine whose process dies, and one that stops reading ----

Peer* g_victim = nullptr;
bool g_killed = false;

int kill_screen_event(int hit) {
  if (hit != -1) return 0;
  if (!g_killed && g.draws >= 2 && g_victim->said("ready")) {
    g_victim->kill_now();
    g_killed = true;
  }
  // The other machine ends its turn once the dead one's seats are gone.
  if (g_killed && sm.seat_count[1] == 0) return SCREEN_CONTINUE;
  return tick_over_time() ? SCREEN_EXIT : 0;
}

TEST_F(LanGameTest, AKilledMachineIsDroppedAndTheOthersPlayOn) {
  g_killed = false;
  g.draw = plain_screen_draw;
  g.event = kill_screen_event;
  Peer& victim = join({"wait-ready"});
  Peer& other = join({"wait-ready"});
  g_victim = &victim;
  ASSERT_EQ(g.joins.size(), 2u);
  ASSERT_EQ(machine_of(g.joins[0]), 1);
  ASSERT_EQ(machine_of(g.joins[1]), 2);
  sm.monitor();
  EXPECT_FALSE(g.timed_out) << victim.story() << other.story();
  EXPECT_TRUE(g_killed);
  EXPECT_EQ(sm.seat_count[1], 0);
  EXPECT_EQ(sm.seat_count[2], 1);
  EXPECT_EQ(g.drops, std::vector<int16_t>{g.joins[0]});
  EXPECT_EQ(sm.network->is_connected(g.joins[0]), 0);
  EXPECT_EQ(sm.network->is_connected(g.joins[1]), 1);

  sm.close_network_game();
  EXPECT_EQ(other.wait_exit(), 0) << other.story();
  EXPECT_TRUE(other.said("closed")) << other.story();
}

Peer* g_staller = nullptr;

void flood_screen_draw() {
  ++g.draws;
  DISPLAY& d = sm.served_display();
  // Texts that change with every screen: no sending is small.
  for (int i = 0; i < 60; ++i) {
    char text[96];
    std::snprintf(text, sizeof text, "Screen %d, line %d: a text long enough to fill the socket's buffers", g.draws,
                  i);
    d.add_guio(GUIO_LABEL, 10, 5 + 9 * i, 790, 13 + 9 * i, 0, 0, BOX_FILL, PIXEL_WHITE, PIXEL_WHITE, 1, 1,
               PIXEL_BLACK, text, 0, 0, 0, -1);
  }
}

int flood_screen_event(int hit) {
  if (hit != -1) return 0;
  if (tick_over_time()) return SCREEN_EXIT;
  return g_staller->said("stalled") ? SCREEN_REDRAW : 0;
}

TEST_F(LanGameTest, AMachineThatStopsReadingIsDroppedAndTheHostGoesOn) {
  g.draw = flood_screen_draw;
  g.event = flood_screen_event;
  Peer& staller = join({"wait-ready", "stall"});
  g_staller = &staller;
  {
    // The host logs the drop and plays on: no box in the middle of the others' game.
    BoxRecorder boxes;
    sm.monitor();
    EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  }
  EXPECT_FALSE(g.timed_out) << staller.story();
  // The host gave up on it: it is still there, stalled.
  EXPECT_EQ(staller.wait_exit(std::chrono::milliseconds(0)), -1) << staller.story();
  EXPECT_GT(g.draws, 2);
  EXPECT_EQ(sm.seat_count[1], 0);
  EXPECT_EQ(g.drops, std::vector<int16_t>{g.joins[0]});

  // The host still takes a machine and serves it.
  g.draw = plain_screen_draw;
  g.event = list_screen_event;
  g.draws = 0;
  g.shots.clear();
  g.guio_bytes.clear();
  open_local_screen();
  Peer& next = join({"wait-ready", "exit"});
  sm.monitor();
  EXPECT_EQ(next.wait_exit(), 0) << next.story();
  EXPECT_TRUE(next.said("ready")) << next.story();
  EXPECT_EQ(g.draws, 1);
}

// ---- 4: a machine that sends what the host refuses ----

// A scroll report for a list that does not exist, input for a widget that does not exist,
// a message cut short, a print set-up and a sound to play: the host takes none of them.
const std::vector<std::string> kRefused = {"send 0fc80000000000", "send 06b004", "send 0f01", "send 15",
                                           "send 0a"};

bool g_second_started = false;
std::function<void()> g_start_second;

// The host's own seat keeps the game going until the second machine's click is in.
int keep_serving_event(int) {
  if (!g_second_started && !g.drops.empty()) {
    g_second_started = true;
    g_start_second();
  }
  if (!g.hits.empty()) return SCREEN_DONE_IDLE;
  return tick_over_time() ? SCREEN_EXIT : 0;
}

int go_screen_event(int hit) {
  if (hit != -1) {
    g.hits.push_back(hit);
    return SCREEN_CONTINUE;
  }
  return 0;
}

TEST_F(LanGameTest, AMachineSendingRefusedMessagesIsDroppedAndTheHostServesTheNext) {
  g.draw = plain_screen_draw;
  g.event = go_screen_event;
  g.hits.clear();
  g_second_started = false;
  print_settings().folder = dir_.file("host_print");
  print_settings().spool = false;
  std::vector<std::string> script = {"wait-ready"};
  script.insert(script.end(), kRefused.begin(), kRefused.end());
  Peer& refused = join(script);
  Peer* next = nullptr;
  g_start_second = [&] {
    peers_.push_back(std::make_unique<Peer>(dir_.file("next")));
    next = peers_.back().get();
    EXPECT_TRUE(next->start(port_, {"wait-ready", "click 575 415"}));
  };
  sm.free_history();
  sm.open_screen(idle_draw, keep_serving_event);
  sm.set_background_name("");
  {
    BoxRecorder boxes;
    sm.monitor();
    EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  }
  print_settings() = PRINT_SETTINGS{};
  EXPECT_FALSE(g.timed_out) << refused.story() << (next ? next->story() : "");
  // Told the game was closed, the refused machine left its loop.
  EXPECT_EQ(refused.wait_exit(), 0) << refused.story();
  EXPECT_TRUE(refused.said("closed")) << refused.story();
  EXPECT_EQ(g.drops.front(), g.joins.front());
  EXPECT_FALSE(std::filesystem::exists(dir_.file("host_print")));
  // The next machine joined, was served and its click came in.
  ASSERT_NE(next, nullptr);
  ASSERT_EQ(g.joins.size(), 2u);
  EXPECT_EQ(g.hits, std::vector<int>{0});  // "Go", the screen's one widget
  sm.close_network_game();
  EXPECT_EQ(next->wait_exit(), 0) << next->story();
  EXPECT_EQ(next->logged(), "");
}

}  // namespace

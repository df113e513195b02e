// The Network Play join screen against the game itself hosting through its menus in a
// process of its own, inside a network namespace of the test's own: the list comes by broadcast, Refresh
// empties it and asks again, and Next joins the chosen game by its name.
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "game/game_config.h"
#include "game/setup.h"
#include "platform/child_process.h"
#include "platform/files.h"
#include "platform/loopback.h"
#include "platform/network.h"
#include "platform/screen_manager.h"
#include "screen_fixture.h"
#include "support/menu_host.h"
#include "support/own_network.h"

namespace {

constexpr int NO_NAMESPACE = 77;
constexpr int NO_INTERFACE = 78;

class JoinScreen : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    game_config = new GAME_CONFIG();
    game_config->settings_saved = 1;
    network_available = 1;
  }
  void TearDown() override {
    screen_manager.stop_network_game();
    screen_manager.free_history();
    ScreenTest::TearDown();
  }
};

int failed(const std::string& folder, const std::string& why) {
  std::ofstream(folder + "/story.txt", std::ios::app) << why << "\n";
  return 1;
}

// Polls the join screen's network until the count of listed games is `count`.
bool listed(int count) {
  std::vector<unsigned char> scratch(FRAME_CAPACITY);
  int16_t from = 0;
  const auto deadline = ChildProcess::Clock::now() + std::chrono::seconds(10);
  while (screen_manager.network && screen_manager.network->server_count() != count &&
         ChildProcess::Clock::now() < deadline) {
    screen_manager.network->poll(scratch.data(), &from);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return screen_manager.network && screen_manager.network->server_count() == count;
}

// Runs body in a forked child inside a network namespace of its own, with a network
// for broadcasts or with the loop-back alone; its exit code.
int in_own_network(const std::function<int()>& body, bool broadcast_interface = true) {
  const pid_t child = fork();
  if (child == 0) {
    if (!enter_own_network()) _exit(NO_NAMESPACE);
    if (broadcast_interface && !add_broadcast_interface()) _exit(NO_INTERFACE);
    const int code = body();
    remove_temp_folder();
    _exit(code);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

#define EXPECT_PASSED_IN_OWN_NETWORK(code, folder)                                                          \
  do {                                                                                                      \
    if ((code) == NO_NAMESPACE) GTEST_SKIP() << "no network namespace of our own can be made here";         \
    if ((code) == NO_INTERFACE) GTEST_SKIP() << "no veth interface can be made in our own network namespace"; \
    EXPECT_EQ((code), 0) << read_whole_file((folder) + "/story.txt");                                       \
  } while (0)

}  // namespace

// The name screen opens the network as it is drawn; Next without a name only redraws and
// keeps it; Back closes it.
TEST_F(JoinScreen, TheNameScreenOpensTheNetworkAndBackClosesIt) {
  const std::string folder = dir.path();
  const int code = in_own_network([&] {
    if (screen_manager.open_screen(draw_network_menu, network_menu_event) != 1) return failed(folder, "no menu");
    draw();
    if (command(NETWORK_START) != SCREEN_REDRAW) return failed(folder, "Start Network Game did not open the name screen");
    draw();
    if (!screen_manager.network) return failed(folder, "the name screen opened no network");
    network_game_name[0] = 0;
    screen_manager.pending_action = SCREEN_FORWARD;
    const int next = event(-1);
    screen_manager.pending_action = SCREEN_BACK;
    const int back = !screen_manager.network ? 0 : event(-1);
    screen_manager.pending_action = 0;
    if (next != SCREEN_REDRAW_AGAIN || network_game) return failed(folder, "Next without a name did more than redraw");
    if (back != SCREEN_BACK) return failed(folder, "Next without a name closed the network, or Back did not go back");
    if (screen_manager.network) return failed(folder, "Back left the network open");
    return 0;
  });
  EXPECT_PASSED_IN_OWN_NETWORK(code, folder);
}

// A name typed in the window reaches the host's and the joiner's name fields: a click into
// the field, the keys, then Tab, which hands the name to the screen and lights Next.
TEST_F(JoinScreen, TheNameFieldsTakeWhatIsTypedInTheWindow) {
  int ok = 0;
  NETWORK network(&ok, nullptr, nullptr, loopback_settings(0));
  ASSERT_EQ(ok, 1);
  screen_manager.network = &network;
  const struct {
    ScreenDraw draw;
    ScreenEvent event;
  } screens[] = {{draw_network_game_name, network_game_name_event}, {draw_join_network_game, join_network_game_event}};
  for (const auto& screen : screens) {
    network_game_name[0] = 0;
    ASSERT_EQ(screen_manager.open_screen(screen.draw, screen.event), 1);
    draw();
    const auto next_lit = [] {
      const int next = widget_text("Next");
      return next >= 0 && (d().guios[next].kind & GUIO_CLICKABLE) != 0;
    };
    EXPECT_FALSE(next_lit()) << "Next is grey without a name";
    int field = -1;
    for (int i = 0; i < d().guio_count && field < 0; ++i)
      if (d().guios[i].kind & GUIO_EDIT) field = i;
    ASSERT_GE(field, 0);
    const GUIO& f = d().guios[field];
    headless::left_click((f.x0 + f.x1) / 2, (f.y0 + f.y1) / 2);
    headless::text("LAN Cup");
    headless::key(SDLK_TAB);
    EXPECT_EQ(read_input(), 0);
    EXPECT_STREQ(network_game_name, "LAN Cup");
    EXPECT_TRUE(next_lit());
  }
  screen_manager.network = nullptr;
}

// Two copies on a machine with only the loop-back: a game hosted after the join screen
// opened is listed from its announcement, and again after Refresh from its answer (the
// joiner shares the discovery port with the host, which a datagram sent straight back
// to it would reach instead).
TEST_F(JoinScreen, AGameOnTheSameMachineIsListedOverTheLoopBack) {
  const std::string folder = dir.path();
  const int code = in_own_network(
      [&] {
        network_game_name[0] = 0;
        if (screen_manager.open_screen(draw_join_network_game, join_network_game_event) != 1)
          return failed(folder, "no join screen");
        draw();
        if (!screen_manager.network) return failed(folder, "the join screen opened no network");
        ChildProcess host(folder + "/host");
        if (!start_menu_host(host, "Home Cup")) return failed(folder, "the game did not start");
        if (!wait_for_log(host, "hosting \"Home Cup\"")) return failed(folder, "the game did not host\n" + host.story());
        if (!listed(1)) return failed(folder, "the announcement was not heard\n" + host.story());
        if (event(-1) != SCREEN_REDRAW_AGAIN) return failed(folder, "a new list did not redraw");
        draw();
        if (widget_text("Home Cup") < 0) return failed(folder, "the listed game is not shown");
        if (command(NETWORK_REFRESH) != SCREEN_REDRAW_AGAIN || screen_manager.network->server_count() != 0)
          return failed(folder, "Refresh did not empty the list");
        if (!listed(1)) return failed(folder, "the answer did not come\n" + host.story());
        if (std::strcmp(screen_manager.network->server_address(0), "127.0.0.1") != 0)
          return failed(folder, std::string("listed at ") + screen_manager.network->server_address(0));
        host.signal(SIGTERM);
        if (host.wait_exit() != 0) return failed(folder, "the host did not close cleanly\n" + host.story());
        return 0;
      },
      false);
  EXPECT_PASSED_IN_OWN_NETWORK(code, folder);
}

TEST_F(JoinScreen, ListsTheHostRefreshesAndJoinsItByName) {
  const std::string folder = dir.path();
  const int code = in_own_network([&] {
    ChildProcess host(folder + "/host");
    if (!start_menu_host(host, "LAN Cup")) return failed(folder, "the game did not start");
    if (!wait_for_log(host, "hosting \"LAN Cup\"")) return failed(folder, "the game did not host\n" + host.story());

    // The first drawing opens the network and asks; the answer changes the list shown.
    network_game_name[0] = 0;
    if (screen_manager.open_screen(draw_join_network_game, join_network_game_event) != 1)
      return failed(folder, "no join screen");
    draw();
    if (!screen_manager.network) return failed(folder, "the join screen opened no network");
    if (!listed(1)) return failed(folder, "the host was not listed\n" + host.story());
    if (event(-1) != SCREEN_REDRAW_AGAIN) return failed(folder, "a new list did not redraw");
    draw();
    if (widget_text("LAN Cup") < 0) return failed(folder, "the listed game is not shown");

    // Refresh empties the list at once and asks again.
    if (command(NETWORK_REFRESH) != SCREEN_REDRAW_AGAIN) return failed(folder, "Refresh did not redraw");
    if (screen_manager.network->server_count() != 0) return failed(folder, "Refresh kept the old list");
    if (!listed(1)) return failed(folder, "the host was not listed again");
    draw();
    if (command(NETWORK_LISTED_GAME) != SCREEN_REDRAW_AGAIN || std::strcmp(network_game_name, "LAN Cup") != 0)
      return failed(folder, std::string("choosing the game gave the name \"") + network_game_name + "\"");

    // Next joins by the name and runs the host's screens until the host closes the game.
    std::thread closer([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      host.signal(SIGTERM);
    });
    screen_manager.pending_action = SCREEN_FORWARD;
    const int result = event(-1);
    screen_manager.pending_action = 0;
    closer.join();
    if (result != SCREEN_BACK) return failed(folder, "Next gave " + std::to_string(result) + "\n" + host.story());
    if (screen_manager.network) return failed(folder, "the network stayed open after the game closed");
    if (host.wait_exit() != 0) return failed(folder, "the host did not close cleanly\n" + host.story());
    return 0;
  });
  EXPECT_PASSED_IN_OWN_NETWORK(code, folder);
}

// A second game joins through its own menus: the hosted game shows up on its join screen
// as the network polls, with no Refresh and no input, it is picked and joined by its name,
// and the joining machine shows the host's screens until the host closes the game; then it
// is back on Network Play and leaves by Exit Game.
TEST_F(JoinScreen, AnotherGameListsAndJoinsTheHostThroughItsMenus) {
  const std::string folder = dir.path();
  const int code = in_own_network([&] {
    ChildProcess host(folder + "/host");
    if (!start_menu_host(host, "LAN Cup")) return failed(folder, "the game did not start");
    if (!wait_for_log(host, "hosting \"LAN Cup\"")) return failed(folder, "the game did not host\n" + host.story());
    ChildProcess guest(folder + "/guest");
    std::filesystem::create_directories(guest.folder() + "/prefs");
    const std::string script = "?Ok;Network Play;Join Network Game;LAN Cup;Next;Back;#1026;#2";
    std::vector<std::string> words = {KV_GAME_PROGRAM};
    if (const char* shots = std::getenv("KV_SHOT_DIR")) words.insert(words.end(), {"-screenshot", std::string(shots) + "/join.png"});
    if (!guest.start(words, scripted_game_environment(guest.folder(), script)))
      return failed(folder, "the second game did not start");
    if (!wait_for_log(guest, "step 4: Next")) return failed(folder, "the game was not listed\n" + guest.story());
    // Joined, it stays with the host's screens until the host closes the game.
    if (guest.wait_exit(std::chrono::milliseconds(1000)) != -1 || guest.logged().find("step 5") != std::string::npos)
      return failed(folder, "the second game did not stay joined\n" + guest.story() + host.story());
    host.signal(SIGTERM);
    if (host.wait_exit() != 0) return failed(folder, "the host did not close cleanly\n" + host.story());
    if (guest.wait_exit() != 0 || guest.logged().find("step 5: Back") == std::string::npos)
      return failed(folder, "the second game did not come back and leave\n" + guest.story());
    return 0;
  });
  EXPECT_PASSED_IN_OWN_NETWORK(code, folder);
}

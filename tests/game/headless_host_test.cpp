// The game itself as a headless host, its network game started through the Network Play
// menus, with lan_peer processes as the machines that join it. Everything runs in a
// network namespace of the test's own: the host's discovery broadcasts reach nobody, and
// its game port is free whatever else runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/child_process.h"
#include "platform/network.h"
#include "support/menu_host.h"
#include "support/own_network.h"
#include "support/temp_dir.h"

namespace {

constexpr int NO_NAMESPACE = 77;
constexpr int NO_INTERFACE = 78;

// The story of a failed step, for the test process to show.
int failed(const std::string& folder, const std::string& why) {
  std::ofstream(folder + "/story.txt", std::ios::app) << why << "\n";
  return 1;
}

// The host serves a machine that sends only what it refuses until it drops it, then the
// next machine, and goes on until it is told to close.
int refused_machine_then_the_next(const std::string& folder) {
  if (!enter_own_network()) return NO_NAMESPACE;
  if (chdir(folder.c_str()) != 0) return failed(folder, "no folder");
  ChildProcess host(folder + "/host");
  if (!start_menu_host(host, "LAN Test")) return failed(folder, "the game did not start");
  if (!wait_for_log(host, "kv0001: hosting \"LAN Test\" on port 6667"))
    return failed(folder, "the game did not host\nhost " + host.story());

  // A list that does not exist, a widget that does not exist, a message cut short, a print
  // set-up and a sound to play: refused, five in a row.
  Peer refused(folder + "/refused");
  refused.start(6667, {"wait-ready", "send 0fc80000000000", "send 06b004", "send 0f01", "send 15", "send 0a"});
  if (refused.wait_exit() != 0 || !refused.said("closed"))
    return failed(folder, "the refused machine was not closed\nrefused " + refused.story() + "host " + host.story());

  Peer next(folder + "/next");
  next.start(6667, {"wait-ready", "exit"});
  if (next.wait_exit() != 0 || !next.said("ready"))
    return failed(folder, "the next machine was not served\nnext " + next.story() + "host " + host.story());

  // Still serving: only a close ends it.
  if (host.wait_exit(std::chrono::milliseconds(200)) != -1) return failed(folder, "the host left\n" + host.story());
  host.signal(SIGTERM);
  if (host.wait_exit() != 0) return failed(folder, "the host did not close cleanly\nhost " + host.story());

  const std::string log = host.logged();
  if (log.find("Connection 1 dropped") == std::string::npos) return failed(folder, "no drop logged\n" + log);
  // No box: every failure a machine caused went to the log under its connection.
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("[")) return failed(folder, "a box on the host: " + line);
  if (std::filesystem::exists(folder + "/print")) return failed(folder, "the host printed");
  return 0;
}

// A machine in a process of its own finds the hosted game in the broadcast list, asks
// again (the list empties and fills again) and joins it by its name.
int joined_by_name_from_the_broadcast_list(const std::string& folder) {
  if (!enter_own_network()) return NO_NAMESPACE;
  if (!add_broadcast_interface()) return NO_INTERFACE;
  if (chdir(folder.c_str()) != 0) return failed(folder, "no folder");
  ChildProcess host(folder + "/host");
  if (!start_menu_host(host, "LAN Cup")) return failed(folder, "the game did not start");
  if (!wait_for_log(host, "kv0001: hosting \"LAN Cup\" on 10.77.1.1 port 6667"))
    return failed(folder, "the game did not host\nhost " + host.story());

  Peer guest(folder + "/guest");
  guest.start({KV_LAN_PEER, "6667", guest.folder(), "wait-ready", "exit"}, {"LAN_PEER_JOIN=LAN Cup"});
  if (guest.wait_exit() != 0) return failed(folder, "the guest failed\nguest " + guest.story() + "host " + host.story());
  for (const char* line : {"listed \"LAN Cup\"", "asked again, 0 listed", "joined", "ready"})
    if (!guest.said(line)) return failed(folder, std::string("the guest never said ") + line + "\n" + guest.story());
  const std::string out = guest.output();
  if (out.find("asked again") > out.rfind("listed")) return failed(folder, "not listed again\n" + out);

  host.signal(SIGTERM);
  if (host.wait_exit() != 0) return failed(folder, "the host did not close cleanly\nhost " + host.story());
  return 0;
}

// Runs a step in a forked child (the namespace is the child's alone); its exit code.
int run_forked(int (*step)(const std::string&), const std::string& folder) {
  const pid_t child = fork();
  if (child == 0) _exit(step(folder));
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace

TEST(HeadlessHost, AMachineListsTheGameByBroadcastAndJoinsItByName) {
  TempDir dir;
  const int code = run_forked(joined_by_name_from_the_broadcast_list, dir.path());
  if (code == NO_NAMESPACE) GTEST_SKIP() << "no network namespace of our own can be made here";
  if (code == NO_INTERFACE) GTEST_SKIP() << "no veth interface can be made in our own network namespace";
  EXPECT_EQ(code, 0) << read_whole_file(dir.file("story.txt"));
}

TEST(HeadlessHost, ServesUntilClosedAndARefusedMachineLeavesItServing) {
  TempDir dir;
  const pid_t child = fork();
  if (child == 0) _exit(refused_machine_then_the_next(dir.path()));
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == NO_NAMESPACE) GTEST_SKIP() << "no network namespace of our own can be made here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << read_whole_file(dir.file("story.txt"));
}

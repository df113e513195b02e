// A human manager's first two months through the game's own screens, in a window-less game
// of seed 7: Jo Smith takes Chelsea, and a second manager, Ann Lee at Arsenal, bids for a
// Chelsea player. Jo's news holds the bid: Respond, Reject and Yes answer it, and Ann's news
// tells her so; she retires. Jo then plays on day by day, every match day of his with a
// player of his first eleven hurt (the run's KV_HURT_PICKS): the team selection check turns
// the side away, Ask Assistant completes it, and he goes on to the match. After a month the
// game is saved; the game restored from it plays on to the 13th of September 2000. Once with
// both managers at one machine, once with Ann at a joined machine on the loop-back of the
// test's own network, the host restoring the network game. No step of either walk is refused.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/child_process.h"
#include "support/file_text.h"
#include "support/game_process.h"
#include "support/menu_host.h"
#include "support/own_network.h"
#include "support/temp_dir.h"

namespace {

constexpr const char* kFirstMonthDate = "12th August 2000";
constexpr const char* kLastDate = "13th September 2000";

std::string script_of(const std::vector<std::string>& steps) {
  std::string s;
  for (const std::string& step : steps) s += (s.empty() ? "" : ";") + step;
  return s;
}

// The environment of a run of the walk in the folder, the screenshots of its steps under
// shots/<name>.
std::vector<std::string> walk_environment(const std::string& folder, const std::string& script) {
  const std::string data = std::string(KV_DATA_BUILD) + "/data";
  return {"KV_HEADLESS=1", "KV_HURT_PICKS=1", "KV3_PREFS=" + folder + "/prefs", "KV3_DATA=" + data, "QM_DATA=" + data,
          "KV3_TACTICS=" + data, "KV3_PORT=6667", "KV3_QSTART=" + folder + "/qstart", "LC_ALL=C",
          "KV_SCRIPT=" + script};
}

// How many times the text stands in the log.
int count_of(const std::string& log, const std::string& text) {
  int n = 0;
  for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size())) ++n;
  return n;
}

// Every first-team match of Chelsea in the log came after a pick of his hurt and his
// assistant's completion of the side, and kicked off with eleven and a keeper; no step
// was refused; the days ended on the date. The number of his matches: whether July holds
// any (an Inter-toto place) is the draw's, the league's first weeks always do.
int expect_his_match_days(const std::string& log, const char* date) {
  EXPECT_EQ(log.find("kv0001: no widget to "), std::string::npos) << log;
  EXPECT_EQ(log.find("the team check refused"), std::string::npos) << log;
  EXPECT_EQ(log.find("[Error]"), std::string::npos) << log;
  EXPECT_NE(log.find(std::string("kv0001: the date is ") + date + "\n"), std::string::npos) << log;
  const int matches = count_of(log, "kv0001: Chelsea kicked off with ");
  EXPECT_EQ(count_of(log, "kv0001: Chelsea kicked off with 11, a goalkeeper among them\n"), matches) << log;
  EXPECT_EQ(count_of(log, " is hurt before his match\n"), matches) << log;
  EXPECT_EQ(count_of(log, "kv0001: his assistant completes his side\n"), matches) << log;
  // Each hurt came before its match's kick-off.
  std::size_t at = 0;
  for (int m = 0; m < matches; ++m) {
    const std::size_t hurt = log.find(" is hurt before his match\n", at);
    const std::size_t asked = log.find("kv0001: his assistant completes his side\n", at);
    const std::size_t kicked = log.find("kv0001: Chelsea kicked off with ", at);
    if (kicked == std::string::npos) break;
    EXPECT_LT(hurt, kicked) << "match " << m;
    EXPECT_LT(asked, kicked) << "match " << m;
    at = kicked + 1;
  }
  return matches;
}

// Jo's answer to the bid, through his news: the item, Respond, Reject on the bid screen
// and Yes on the reject screen.
const std::vector<std::string> kHisAnswer = {"Next Unread", "Respond", "Reject", "Yes", "Continue Game"};

// The first month at one machine: the set-up of both managers (Ann added from the menu
// bar), her bid from her division's table, his answer, her news, her retirement, the days
// and the save; Exit Game then leaves at once.
std::vector<std::string> first_month_at_one_machine() {
  std::vector<std::string> steps = {
      "?Ok", "Start New Game", "Next", "=Jo", "=Smith", "Next", "Next", "Chelsea", "#100", "Yes",
      "^Game Options", "Add Manager", "=Ann", "=Lee", "Next", "Next", "Arsenal", "#100", "Yes", "Finish",
      "~Ann Lee News", "^Competitions", "^England", "English Premier Division", "Chelsea", "#2007", "^Action",
      "Approach To Buy", "Offer", "Yes", "Continue Game", "~Jo Smith News"};
  steps.insert(steps.end(), kHisAnswer.begin(), kHisAnswer.end());
  steps.insert(steps.end(), {"~Ann Lee News", "~*transfer bid rejected", "^Ann Lee", "Retire", "Yes", "play:30",
                             "^Game Options", "Save Game", "=player_path", "#4", "^Game Options", "#1026", "#2"});
  return steps;
}

// The second month: the saved game restored from the main menu, the days to the last date,
// and Exit Game, which saves it again under the name it was restored from (Ok, and Yes to
// replace the file).
std::vector<std::string> second_month(const std::vector<std::string>& restore) {
  std::vector<std::string> steps = restore;
  steps.insert(steps.end(), {"play:32", "^Game Options", "#1026", "#2", "#4", "#2"});
  return steps;
}

// With KV_WALK_SHOTS=<folder> the walk's screens are kept there to be looked at.
void keep_shots(const std::string& folder, const std::string& name) {
  const char* keep = std::getenv("KV_WALK_SHOTS");
  if (!keep || !*keep) return;
  std::error_code error;
  std::filesystem::create_directories(std::string(keep) + "/" + name, error);
  std::filesystem::copy(folder + "/shots", std::string(keep) + "/" + name,
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                        error);
  for (const char* log : {"first.txt", "second.txt", "host_first.txt", "host_second.txt"})
    std::filesystem::copy(folder + "/" + log, std::string(keep) + "/" + name + "/" + log,
                          std::filesystem::copy_options::overwrite_existing, error);
}

// The file's time of last writing.
std::filesystem::file_time_type written(const std::string& path) { return std::filesystem::last_write_time(path); }

Exit run_walk(const std::string& folder, const std::vector<std::string>& steps, const std::string& output) {
  std::vector<std::pair<const char*, const char*>> env;
  const std::vector<std::string> words = walk_environment(folder, script_of(steps));
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const std::string& w : words) pairs.emplace_back(w.substr(0, w.find('=')), w.substr(w.find('=') + 1));
  for (const auto& [name, value] : pairs) env.emplace_back(name.c_str(), value.c_str());
  env.emplace_back("KV3_PICTURES", nullptr);
  env.emplace_back("KV3_SOUNDS", nullptr);
  const std::string shots = folder + "/shots/" + output;
  std::filesystem::create_directories(shots);
  std::filesystem::create_directories(folder + "/prefs");
  return run_game({"-seed", "7", "-screenshot", shots + "/step.png"}, env, folder, folder + "/" + output + ".txt");
}

TEST(PlayerPath, HisFirstTwoMonthsWithASecondManagerAtHisMachine) {
  TempDir dir;
  const std::string folder = dir.path();
  const Exit first = run_walk(folder, first_month_at_one_machine(), "first");
  ASSERT_EQ(first.code, 0) << first.output;
  // Her bid answered through his news, and heard in hers, before the days.
  const std::size_t answered = first.output.find(": Respond\nkv0001: step ");
  ASSERT_NE(answered, std::string::npos) << first.output;
  EXPECT_NE(first.output.find(": ~*transfer bid rejected\n", answered), std::string::npos) << first.output;
  expect_his_match_days(first.output, kFirstMonthDate);
  ASSERT_TRUE(std::filesystem::exists(folder + "/player_path.sav"));
  const auto saved = written(folder + "/player_path.sav");

  const Exit second = run_walk(folder, second_month({"Restore Saved Game", "player_path", "Ok"}), "second");
  ASSERT_EQ(second.code, 0) << second.output;
  EXPECT_GE(expect_his_match_days(second.output, kLastDate), 1) << second.output;
  EXPECT_GT(written(folder + "/player_path.sav"), saved);
  keep_shots(folder, "one_machine");
}

// ---- Over two machines ----

constexpr int NO_NAMESPACE = 77;

// The story of a failed step, for the test process to show.
int failed(const std::string& folder, const std::string& why) {
  std::ofstream(folder + "/story.txt", std::ios::app) << why << "\n";
  return 1;
}

// Waits up to `seconds` for the process to end; its exit code, -1 when it did not.
int await_exit(ChildProcess& p, int seconds) { return p.wait_exit(std::chrono::seconds(seconds)); }

// The host's first month of the network game: Jo's set-up, his turn ended while Ann's
// machine joins and bids, his answer at the same stop, the days and the save.
std::vector<std::string> host_first_month() {
  std::vector<std::string> steps = {
      "?Ok", "Network Play", "Start Network Game", "=LAN Path", "Next", "Next", "=Jo", "=Smith", "Next", "Next",
      "Chelsea", "#100", "Yes", "~Ann Lee", "Finish", "#1", "Continue Game", "~Respond"};
  steps.insert(steps.end(), kHisAnswer.begin() + 1, kHisAnswer.end());
  steps.insert(steps.end(), {"await:" + std::string("retired"), "play:30", "^Game Options", "Save Game", "=lan_path",
                             "#4", "^Game Options", "#1026", "#2"});
  return steps;
}

// The joined machine: Ann takes Arsenal through Select Team and Take Control, stops the
// countdown of her turn, bids for Chelsea's first player from her division's table, plays
// on until her news says the bid was turned down and retires from her manager pop-up, once a
// click on her news has stopped the countdown of a turn handed to her again and the host
// has taken it (Continue Game is back).
std::vector<std::string> joined_walk(const std::string& guest) {
  return {KV_LAN_PEER, "6667", guest, "wait-ready", "type", "Ann", "type", "Lee", "press", "Next", "press", "Next",
          "press", "Arsenal", "press", "#100", "press", "Yes", "see", "Waiting", "press", "#25", "wait-for", "5|4|3|2|1",
          "click", "450", "500", "see", "Continue_Game|Waiting_For_Players", "open", "Competitions", "open", "England",
          "press", "English_Premier_Division", "press", "Chelsea", "press", "#2007", "open", "Action", "press",
          "Approach_To_Buy", "press", "Offer", "press", "Yes", "play-until", "*transfer_bid_rejected", "dump",
          "heard.raw", "wait-for", "Continue_Game|5|4|3|2|1", "click", "450", "500", "wait-for", "Continue_Game",
          "open", "Ann_Lee", "press", "#1010", "see",
          "Retire_from_football_?|Resign_as_manager_of_Arsenal_and_retire_from_football_?", "press", "#2"};
}

int two_machines(const std::string& folder) {
  if (!enter_own_network()) return NO_NAMESPACE;
  if (chdir(folder.c_str()) != 0) return failed(folder, "no folder");
  std::filesystem::create_directories(folder + "/prefs");
  std::filesystem::create_directories(folder + "/shots/host_first");
  std::filesystem::create_directories(folder + "/shots/host_second");
  ChildProcess host(folder + "/host");
  if (!host.start({KV_GAME_PROGRAM, "-seed", "7", "-screenshot", folder + "/shots/host_first/step.png"},
                  walk_environment(folder, script_of(host_first_month()))))
    return failed(folder, "the game did not start");
  if (!wait_for_log(host, "kv0001: hosting \"LAN Path\" on port 6667"))
    return failed(folder, "the game did not host\nhost " + host.story());
  Peer guest(folder + "/guest");
  const std::string data(KV_TEST_DATA);
  guest.start(joined_walk(guest.folder()), {"QM_DATA=" + data, "KV3_DATA=" + data,
                                            "KV3_PICTURES=" + std::string(KV_DATA_BUILD) + "/pictures",
                                            "LAN_PEER_FONTS=scalable"});
  // Her seat goes with her retirement, and the host lets her machine go.
  const auto deadline = ChildProcess::Clock::now() + std::chrono::seconds(300);
  while (!guest.said("closed") && ChildProcess::Clock::now() < deadline)
    if (guest.wait_exit(std::chrono::milliseconds(20)) >= 0) break;
  if (!guest.said("dumped heard.raw") || !guest.said("closed"))
    return failed(folder, "the joined machine's walk failed\nguest " + guest.story() + "host " + host.story());
  guest.wait_exit();
  std::ofstream(folder + "/retired") << "retired";
  if (await_exit(host, 600) != 0) return failed(folder, "the host's first month failed\nhost " + host.story());
  std::ofstream(folder + "/host_first.txt") << host.logged();

  ChildProcess restored(folder + "/restored");
  if (!restored.start({KV_GAME_PROGRAM, "-seed", "7", "-screenshot", folder + "/shots/host_second/step.png"},
                      walk_environment(folder, script_of(second_month({"Network Play", "Restore Network Game",
                                                                        "=LAN Path", "Next", "lan_path", "Ok", "#24",
                                                                        "Yes"})))))
    return failed(folder, "the restored game did not start");
  if (await_exit(restored, 600) != 0) return failed(folder, "the host's second month failed\nhost " + restored.story());
  std::ofstream(folder + "/host_second.txt") << restored.logged();
  keep_shots(folder, "two_machines");
  return 0;
}

int run_forked(int (*step)(const std::string&), const std::string& folder) {
  const pid_t child = fork();
  if (child == 0) _exit(step(folder));
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(PlayerPath, HisFirstTwoMonthsWithASecondManagerAtAJoinedMachine) {
  TempDir dir;
  const int code = run_forked(two_machines, dir.path());
  if (code == NO_NAMESPACE) GTEST_SKIP() << "no network namespace of our own can be made here";
  ASSERT_EQ(code, 0) << file_text(dir.file("story.txt"));
  const std::string first = file_text(dir.file("host_first.txt"));
  const std::size_t answered = first.find(": Respond\nkv0001: step ");
  ASSERT_NE(answered, std::string::npos) << first;
  EXPECT_NE(first.find(": Reject\nkv0001: step ", answered), std::string::npos) << first;
  expect_his_match_days(first, kFirstMonthDate);
  const std::string second = file_text(dir.file("host_second.txt"));
  EXPECT_GE(expect_his_match_days(second, kLastDate), 1) << second;
}

}  // namespace

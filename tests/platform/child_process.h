// A program run in a process of its own for a test, with its standard output and error
// in files of its folder; it is always reaped.
#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

inline std::string read_whole_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class ChildProcess {
 public:
  using Clock = std::chrono::steady_clock;
  // No wait of a test may take longer: a sanitizer game hosts in about 10 s on a quiet
  // machine and took over 60 s on a busy one.
  static constexpr auto LIMIT = std::chrono::seconds(150);

  explicit ChildProcess(const std::string& folder) : folder_(folder) { std::filesystem::create_directories(folder); }
  ~ChildProcess() { kill_now(); }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // argv[0] is the program's path; `environment` holds "NAME=value" words added to ours.
  bool start(std::vector<std::string> words, const std::vector<std::string>& environment = {}) {
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_words(environment);
    for (char** e = environ; *e; ++e) env_words.emplace_back(*e);
    std::vector<char*> env;
    for (std::string& w : env_words) env.push_back(w.data());
    env.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, (folder_ + "/out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, (folder_ + "/err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int r = posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&files);
    if (r != 0) pid_ = -1;
    return pid_ > 0;
  }
  // The exit code once the process has ended within the wait (128 + signal when one
  // ended it); -1 while it still runs.
  int wait_exit(std::chrono::milliseconds wait = LIMIT) {
    const auto deadline = Clock::now() + wait;
    while (pid_ > 0) {
      int status = 0;
      const pid_t r = waitpid(pid_, &status, WNOHANG);
      if (r == pid_) {
        pid_ = -1;
        code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        break;
      }
      if (r < 0 || Clock::now() >= deadline) break;
      ::poll(nullptr, 0, 5);
    }
    return pid_ > 0 ? -1 : code_;
  }
  void signal(int number) {
    if (pid_ > 0) ::kill(pid_, number);
  }
  void kill_now() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    wait_exit();
  }
  bool said(const std::string& line) const {
    std::istringstream lines(output());
    for (std::string l; std::getline(lines, l);)
      if (l == line) return true;
    return false;
  }
  std::string output() const { return read_whole_file(folder_ + "/out.txt"); }
  // Its failure boxes and any other complaint.
  std::string logged() const { return read_whole_file(folder_ + "/err.txt"); }
  // What it said and what it logged, for a failure message.
  std::string story() const { return "said:\n" + output() + "logged:\n" + logged(); }
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
  pid_t pid_ = -1;
  int code_ = -1;
};

// A lan_peer process: a remote machine joined to the game on 127.0.0.1 at the port, with
// its script (one command a string, its words split as the peer reads them).
class Peer : public ChildProcess {
 public:
  using ChildProcess::ChildProcess;
  using ChildProcess::start;
  bool start(int port, const std::vector<std::string>& script) {
    std::vector<std::string> words = {KV_LAN_PEER, std::to_string(port), folder()};
    for (const std::string& command : script) {
      std::istringstream split(command);
      for (std::string word; split >> word;) words.push_back(word);
    }
    return start(words);
  }
};

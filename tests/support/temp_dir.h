// A private folder for one test, removed afterwards. Tests run in parallel processes,
// so every test that touches files works inside its own.
//
// A death test's child leaves through exit() inside the test, past every destructor, so
// the folders its process made are also removed at exit. A forked child leaves the
// folders it inherited to its parent.
#pragma once
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "kvtest-XXXXXX").string();
    char* made = mkdtemp(tmpl.data());
    path_ = made ? made : "";
    if (!path_.empty()) track(path_);
  }
  ~TempDir() {
    if (path_.empty()) return;
    remove(path_);
    untrack(path_);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  struct Made {
    std::string path;
    pid_t owner;
  };
  static std::vector<Made>& made() {
    static std::vector<Made> folders;
    return folders;
  }
  static void remove(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  static void remove_left_at_exit() {
    for (const Made& m : made())
      if (m.owner == ::getpid()) remove(m.path);
  }
  static void track(const std::string& path) {
    // The list is made before the handler is registered, so it outlives the handler.
    std::vector<Made>& m = made();
    static const bool registered = std::atexit(remove_left_at_exit) == 0;
    (void)registered;
    m.push_back({path, ::getpid()});
  }
  static void untrack(const std::string& path) {
    std::vector<Made>& m = made();
    m.erase(std::remove_if(m.begin(), m.end(), [&](const Made& x) { return x.path == path; }), m.end());
  }

  std::string path_;
};

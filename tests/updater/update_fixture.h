// What the updater's tests share: copies of the generated update sets, snapshots of
// folders, a small font, and the wizard run in this process on the headless backend.
#pragma once
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/fnt_file.h"
#include "platform/settings.h"
#include "support/file_text.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "updater/package.h"
#include "updater/script.h"
#include "updater/updater_app.h"

namespace update_test {

namespace fs = std::filesystem;

// A generated set (tools/updatepkg): the standard one, or a hostile one by its switch.
inline fs::path generated_set(const char* variant = nullptr) {
  fs::path p = fs::path(KV_DATA_BUILD) / "updates";
  return variant ? p / variant : p;
}

// A copy of a generated set in a folder of the test's own, whose settings name the copy.
class UpdateSet {
 public:
  static constexpr const char* OLD_VERSION = "Version 3.69 (ENG)";

  explicit UpdateSet(const char* variant = nullptr) {
    fs::copy(generated_set(variant), root(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    set_settings(std::string("Location=") + installed().string() + "\nVersion=" + OLD_VERSION + "\n");
  }
  fs::path root() const { return fs::path(dir_.path()) / "set"; }
  fs::path sample() const { return root() / "sample"; }
  fs::path installed() const { return root() / "installed"; }
  fs::path prefs() const { return root() / "prefs"; }
  fs::path settings_file() const { return prefs() / SETTINGS_FILE_NAME; }
  void set_settings(const std::string& text) const { write_text(settings_file(), text); }
  std::string settings() const { return file_text(settings_file()); }

 private:
  TempDir dir_;
};

// Every entry under a folder, by relative path: its kind and mode, and its bytes or the
// target of a link.
using Tree = std::map<std::string, std::string>;
inline Tree snapshot(const fs::path& folder) {
  Tree tree;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const fs::path& p = it->path();
    const std::string name = fs::relative(p, folder).string();
    struct stat st;
    if (::lstat(p.c_str(), &st) != 0) continue;
    const std::string mode = std::to_string(st.st_mode & 07777);
    if (S_ISLNK(st.st_mode))
      tree[name] = "link " + fs::read_symlink(p).string();
    else if (S_ISDIR(st.st_mode))
      tree[name] = "folder " + mode;
    else if (!S_ISREG(st.st_mode))
      tree[name] = "other " + mode;  // a FIFO is never opened: that would wait for a writer
    else
      tree[name] = "file " + mode + " " + file_text(p);
  }
  return tree;
}

// Where the wizard installs table entry n, from the install folder.
inline fs::path installed_path(const fs::path& install, int n) {
  const std::string folder = update_entry_folder(n);
  return (folder.empty() ? install : install / folder) / update_file_table[n].name;
}

// Whether every entry of the install is the one the sample packs (the readme the
// language's), with the programs executable; the first mismatch otherwise.
inline std::string differences(const fs::path& sample, const fs::path& install, const char* readme = "readme_eng.txt") {
  for (int n = 0; n < UPDATE_FILE_COUNT; ++n) {
    const fs::path target = installed_path(install, n);
    const fs::path source = is_readme_entry(n) ? sample / readme : sample / update_file_table[n].name;
    if (!fs::exists(target)) return target.string() + " is missing";
    if (file_text(target) != file_text(source)) return target.string() + " differs from its body";
    if (update_file_table[n].program && ::access(target.c_str(), X_OK) != 0) return target.string() + " cannot run";
  }
  return "";
}

// A font of the given line height where every printable code is `width` wide with the
// blanks given, fully inked; the space is as wide as `space`, without blanks or image.
inline bool write_test_font(const fs::path& path, int height, int width, int left, int right, int space) {
  BITMAP_FONT f{};
  f.line_height = height;
  std::string ink(static_cast<std::size_t>(height) * ((width + 1) / 2), '\xFF');
  for (int c = 33; c < 256; ++c)
    f.glyphs[c] = {width, (width + 1) / 2, left, right, reinterpret_cast<uint8_t*>(ink.data())};
  f.glyphs[32] = {space, 0, 0, 0, nullptr};
  return save_font(path.c_str(), f) == 1;
}

// The wizard as the program runs it, started in the set's sample folder with the set's
// settings, on a fresh headless backend.
class Wizard {
 public:
  explicit Wizard(const UpdateSet& set, const bool* languages = nullptr)
      : cwd_(set.sample().string()), prefs_("KV3_PREFS", set.prefs().string()) {
    select_backend(BackendKind::headless);
    app_ = std::make_unique<UPDATER_APP>();
    if (languages)
      for (int l = 0; l < UPDATER_LANGUAGES; ++l) app_->available[l] = languages[l];
    app_->running = true;
    app_->process_input();
  }
  ~Wizard() { app_.reset(); }

  UPDATER_APP& app() { return *app_; }
  // One pass of the main loop.
  void pass() {
    app_->pump_and_present();
    if (!app_->close_requested) app_->process_input();
  }
  // Plays the steps (updater/script.h); false, with the reason in failure(), when one
  // could not be taken.
  bool play(const char* steps) {
    UPDATER_SCRIPT script;
    if (!script.parse(steps, &failure_)) return false;
    for (int i = 0; i < 20000 && !script.done() && !script.failed(); ++i) {
      script.before_pass(*app_);
      pass();
      if (app_->quit || app_->close_requested) break;
    }
    if (script.failed()) failure_ = script.failure();
    return !script.failed() && script.done();
  }
  const std::string& failure() const { return failure_; }
  // Leaves as the program does: the application is destroyed.
  void end() { app_.reset(); }

 private:
  ScopedCwd cwd_;
  ScopedEnv prefs_;
  std::unique_ptr<UPDATER_APP> app_;
  std::string failure_;
};

}  // namespace update_test

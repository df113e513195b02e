/*
 * Replaces the installed files in three steps that share one staging folder: begin checks and
 * creates it, stage fills its "new" half, and commit swaps files between it and the installation.
 * A non-empty staging_ marks an update in progress, and stage and commit refuse to work without
 * one. The files moved aside lie in the "old" half until the end, so undo has to run before
 * abandon deletes the folder. After a fault or a finished commit the next update starts again at
 * begin.
 */
#include "updater/install.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/files.h"
#include "updater/qmio.h"

namespace fs = std::filesystem;

namespace {

// Compares whole path components, so "/a/bc" is not inside "/a/b", while the root counts as inside
// itself. Both paths must already be resolved, since ".." is compared as a plain name.
bool inside(const fs::path& path, const fs::path& root) {
  auto p = path.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++p)
    if (p == path.end() || *p != *r) return false;
  return true;
}

bool can_open(const char* name) {
  std::FILE* f = open_regular_file(name, "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

// The package's own modes: a program runs for everyone, any other file is read by all;
// nothing of the file replaced (or of what a link in its place leads to) is taken over.
mode_t installed_mode(bool program) { return program ? 0755 : 0644; }

}  // namespace

// An empty path is the refusal. commit asks again for each staged entry, because the folders may
// have changed since begin.
fs::path UPDATE_INSTALL::destination(const fs::path& root, int n) {
  if (n < 0 || n >= UPDATE_FILE_COUNT) return {};
  const std::string folder = update_entry_folder(n);
  const fs::path dir = folder.empty() ? root : fs::path(os_path((root / folder).c_str()));
  std::error_code ec;
  // The folder as the system resolves it, links and all, must lie in the install folder.
  const fs::path real = fs::weakly_canonical(dir, ec);
  if (ec || !inside(real, root)) return {};
  if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) return {};
  if (!fs::exists(dir, ec) && folder != UPDATE_MADE_FOLDER) return {};
  const fs::path target = os_path((dir / update_file_table[n].name).c_str());
  // The status is that of the name itself, so a link to a folder passes and is later replaced as a
  // link; a real folder is refused.
  if (fs::is_directory(fs::symlink_status(target, ec))) return {};
  return target;
}

// Files are named by entry number, "new/3" and "old/3" for entry 3, so equal file names from
// different folders cannot collide.
fs::path UPDATE_INSTALL::staged(int n) const { return staging_ / "new" / std::to_string(n); }
fs::path UPDATE_INSTALL::aside(int n) const { return staging_ / "old" / std::to_string(n); }

InstallFault UPDATE_INSTALL::begin(const char* install_folder, const char* readme_source) {
  abandon();
  readme_ = readme_source ? readme_source : "";
  for (int n = 0; n < UPDATE_FILE_COUNT; ++n)
    if (!can_open(is_readme_entry(n) ? readme_.c_str() : UPDATE_PACKAGE_NAME)) return InstallFault::package;
  if (check_update_package(UPDATE_PACKAGE_NAME) != PackageState::ok) return InstallFault::package;

  std::error_code ec;
  // The resolved root is what the comparison in inside() relies on; a folder that does not exist
  // fails here.
  root_ = fs::canonical(os_path(install_folder ? install_folder : ""), ec);
  if (ec || !fs::is_directory(root_, ec)) return InstallFault::write;
  for (int n = 0; n < UPDATE_FILE_COUNT; ++n)
    if (destination(root_, n).empty()) return InstallFault::write;

  std::string folder = (root_ / UPDATE_STAGING_PREFIX).string() + "XXXXXX";
  // mkdtemp writes the unique ending over the six X in the string itself, so the name is taken
  // from it afterwards.
  if (!::mkdtemp(folder.data())) return InstallFault::write;
  staging_ = folder;
  if (!fs::create_directory(staging_ / "new", ec) || !fs::create_directory(staging_ / "old", ec)) {
    abandon();
    return InstallFault::write;
  }
  return InstallFault::none;
}

InstallFault UPDATE_INSTALL::stage(int n) {
  if (!active() || n < 0 || n >= UPDATE_FILE_COUNT) return InstallFault::write;
  const std::string target = staged(n).string();
  InstallFault fault = InstallFault::none;
  if (is_readme_entry(n)) {
    // Copied, not moved: the updater's folder keeps its readme for another run.
    if (!can_open(readme_.c_str()))
      fault = InstallFault::package;
    else if (!copy_file(readme_.c_str(), target.c_str()))
      fault = InstallFault::write;
  } else {
    bool package_error = false;
    if (!unpack_update_step(n, target.c_str(), &package_error)) {
      // A damaged package is a fault even for "pics.cfg"; only its write error is let through, and
      // its staged_ flag then stays false so that commit passes it over.
      if (package_error)
        fault = InstallFault::package;
      else if (!is_pics_cfg_entry(n))
        fault = InstallFault::write;
      else
        return InstallFault::none;  // the old "pics.cfg" stays
    }
  }
  if (fault != InstallFault::none) {
    abandon();
    return fault;
  }
  staged_[n] = true;
  return InstallFault::none;
}

void UPDATE_INSTALL::undo(std::vector<Placed>& placed) {
  // Goes backwards through the placed entries. Each new file returns to staging first, which frees
  // the name for the old one.
  for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
    std::error_code ec;
    fs::rename(it->target, staged(it->entry), ec);
    if (it->old_aside) fs::rename(aside(it->entry), it->target, ec);
  }
  placed.clear();
  if (made_folder_) {
    std::error_code ec;
    fs::remove(made_folder_path_, ec);  // only while it is empty again
  }
  made_folder_ = false;
}

InstallFault UPDATE_INSTALL::commit(const char* version) {
  if (!active()) return InstallFault::write;
  std::vector<Placed> placed;
  made_folder_ = false;
  for (int n = 0; n < UPDATE_FILE_COUNT; ++n) {
    if (!staged_[n]) continue;
    const bool optional = is_pics_cfg_entry(n);
    const fs::path target = destination(root_, n);
    std::error_code ec;
    bool ok = !target.empty();
    if (ok && !fs::exists(target.parent_path(), ec)) {
      ok = fs::create_directory(target.parent_path(), ec);
      if (ok) {
        made_folder_ = true;
        made_folder_path_ = target.parent_path();
      }
    }
    // What is there (a link too, never what it leads to) is moved aside whole.
    struct stat old {};
    const bool had_old = ok && ::lstat(target.c_str(), &old) == 0;
    if (ok && had_old) {
      fs::rename(target, aside(n), ec);
      ok = !ec;
    }
    // The mode is set while the file is still staged, so it never appears in the installation with
    // other permissions.
    if (ok) ok = ::chmod(staged(n).c_str(), installed_mode(update_file_table[n].program)) == 0;
    if (ok) {
      fs::rename(staged(n), target, ec);
      ok = !ec;
    }
    if (ok) {
      placed.push_back({n, target, had_old});
      continue;
    }
    // Back to where it was, this one entry.
    if (had_old && !fs::exists(fs::symlink_status(target, ec))) fs::rename(aside(n), target, ec);
    if (optional) continue;
    undo(placed);
    abandon();
    return InstallFault::write;
  }
  // The version comes last, so it is recorded only once the files are in place, and a failure here
  // still rolls them back.
  if (!write_registry_value(UPDATER_REGISTRY_KEY, "Version", version ? version : "")) {
    undo(placed);
    abandon();
    return InstallFault::write;
  }
  made_folder_ = false;
  // From here there is no way back: the old files go with the staging folder.
  abandon();
  return InstallFault::none;
}

void UPDATE_INSTALL::abandon() {
  if (!staging_.empty()) {
    std::error_code ec;
    // remove_all deletes a link itself and not what it leads to, which matters for links that were
    // moved aside.
    fs::remove_all(staging_, ec);
  }
  staging_.clear();
  std::memset(staged_, 0, sizeof staged_);
}

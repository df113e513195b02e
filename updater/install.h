// Installing an update so that a failure leaves the old installation whole. Every file
// is first staged, one per pass, in a folder of the update's own inside the install
// folder (the same file system); the commit then moves each old file aside, renames the
// new one into place and records the version, and undoes all of it on any fault.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "updater/package.h"

enum class InstallFault {
  none,
  package,  // a source is missing or the package is damaged
  write,    // a destination cannot be reached or written, or the version not recorded
};

// The folder a table entry may be missing from: the update makes it.
constexpr const char* UPDATE_MADE_FOLDER = "editor";
// The staging folder's name in the install folder, before its unique ending.
constexpr const char* UPDATE_STAGING_PREFIX = ".kv-update-";

class UPDATE_INSTALL {
 public:
  UPDATE_INSTALL() = default;
  ~UPDATE_INSTALL() { abandon(); }
  UPDATE_INSTALL(const UPDATE_INSTALL&) = delete;
  UPDATE_INSTALL& operator=(const UPDATE_INSTALL&) = delete;

  // The first step: the sources in the current folder (the package, and the readme for
  // the readme entry), the package's sizes, every destination (inside the install
  // folder, its folder a folder) and the staging folder. Nothing of the installation is
  // changed when it fails.
  InstallFault begin(const char* install_folder, const char* readme_source);
  // Stages entry n. A write fault of "pics.cfg" is no fault: that file is left as it is.
  InstallFault stage(int n);
  // Puts every staged file in place, then records the version as "Version"; on any
  // fault everything done is undone.
  InstallFault commit(const char* version);
  // Drops what is staged; the installation stays as it was.
  void abandon();

  bool active() const { return !staging_.empty(); }
  const std::filesystem::path& staging_folder() const { return staging_; }
  // The system path entry n installs to, from the install folder (empty when it may not
  // be installed: a folder leading out of the install folder or a file in its place).
  static std::filesystem::path destination(const std::filesystem::path& root, int n);

 private:
  struct Placed {
    int entry;
    std::filesystem::path target;
    bool old_aside;
  };
  std::filesystem::path staged(int n) const;
  std::filesystem::path aside(int n) const;
  void undo(std::vector<Placed>& placed);

  std::filesystem::path root_;
  std::filesystem::path staging_;
  std::string readme_;
  bool staged_[UPDATE_FILE_COUNT] = {};
  bool made_folder_ = false;
  std::filesystem::path made_folder_path_;
};

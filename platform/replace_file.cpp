// Writing a file under a temporary name and renaming it over the old one.
#include "platform/replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/files.h"

namespace {

// Flushes through a descriptor of its own, so the writer must have closed or flushed its stream
// before.
bool sync_path(const std::string& os, int flags) {
  const int fd = ::open(os.c_str(), flags);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// "saves/a.dat" gives "saves", "/a.dat" gives "/" and "a.dat" gives ".".
std::string folder_of(const std::string& os) {
  const std::size_t slash = os.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : os.substr(0, slash);
}

}  // namespace

std::string replacement_name(const char* path) { return std::string(path ? path : "") + ".new"; }

int commit_replacement(const char* temporary, const char* path) {
  if (!temporary || !path) return 0;
  const std::string from = os_path(temporary);
  const std::string to = os_path(path);
  // The contents must reach the disk before the rename, or a crash could leave the final name on a
  // file with missing data.
  if (!sync_path(from, O_RDONLY) || std::rename(from.c_str(), to.c_str()) != 0) {
    std::remove(from.c_str());
    return 0;
  }
  // The rename itself lives in the folder.
  sync_path(folder_of(to), O_RDONLY | O_DIRECTORY);
  // The new file is already in place, so a failed folder flush does not count as failure.
  return 1;
}

void discard_replacement(const char* temporary) {
  if (temporary) std::remove(os_path(temporary).c_str());
}

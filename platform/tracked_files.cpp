// The watch list of open files and the game-to-system path conversion.
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/failure.h"
#include "platform/files.h"

// Turns paths as the game writes them into paths that exist on this system, opens them as plain
// files, and keeps a list of those still open. tracked_fopen() goes through os_fopen() to
// open_regular_file() and appends an entry; tracked_fclose() takes it off again by handle. A file
// opened with os_fopen() alone never enters the list.
LLIST open_files = {0, nullptr, nullptr, nullptr};

namespace {
// Defined after open_files, so at exit it is destroyed first and clears a list that still exists.
struct OpenFilesCleanup {
  ~OpenFilesCleanup() { open_files.clear(); }
} g_open_files_cleanup;

bool exists(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0;
}

std::string with_system_separators(const char* game_path) {
  std::string p(game_path);
  for (char& c : p)
    if (c == '\\') c = '/';
  return p;
}
}  // namespace

// With data/club.dat on disk, "Data\Club.dat" finds no "Data", reads "." and takes "data", then
// reads "data/" and returns "data/club.dat".
std::string os_path(const char* game_path) {
  if (!game_path) return {};
  const std::string p = with_system_separators(game_path);
  if (p.empty() || exists(p)) return p;
  // Walk the parts; where one does not exist as written, look for it without case.
  std::string out;
  std::size_t pos = 0;
  if (p[0] == '/') {
    out.push_back('/');
    pos = 1;
  }
  while (pos <= p.size()) {
    std::size_t slash = p.find('/', pos);
    if (slash == std::string::npos) slash = p.size();
    std::string part = p.substr(pos, slash - pos);
    if (!part.empty()) {
      std::string candidate = out;
      if (!candidate.empty() && candidate.back() != '/') candidate += '/';
      candidate += part;
      // A part that matches nothing stays as written, so a file about to be created keeps its new
      // name under the directories found.
      if (!exists(candidate) && part != "." && part != "..") {
        const std::string dir = out.empty() ? "." : out;
        if (DIR* d = ::opendir(dir.c_str())) {
          while (dirent* e = ::readdir(d)) {
            if (::strcasecmp(e->d_name, part.c_str()) == 0) {
              candidate = out;
              if (!candidate.empty() && candidate.back() != '/') candidate += '/';
              candidate += e->d_name;
              break;
            }
          }
          ::closedir(d);
        }
      }
      out = candidate;
    }
    if (slash < p.size() && (out.empty() || out.back() != '/')) out += '/';
    pos = slash + 1;
  }
  return out;
}

std::string shown_path(const char* game_path) {
  std::string out;
  if (!game_path) return out;
  for (const char* p = game_path; *p; ++p) {
    const char c = *p == '\\' ? SYSTEM_PATH_SEPARATOR : *p;
    if (c == SYSTEM_PATH_SEPARATOR && !out.empty() && out.back() == c) continue;
    out += c;
  }
  if (out.size() > 1 && out.back() == SYSTEM_PATH_SEPARATOR) out.pop_back();
  return out;
}

FILE* open_regular_file(const char* system_path, const char* mode) {
  if (!system_path || !mode || (mode[0] != 'r' && mode[0] != 'w' && mode[0] != 'a')) {
    errno = EINVAL;
    return nullptr;
  }
  const bool update = std::strchr(mode, '+') != nullptr;
  int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  if (mode[0] == 'r') flags |= update ? O_RDWR : O_RDONLY;
  if (mode[0] == 'w') flags |= (update ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
  if (mode[0] == 'a') flags |= (update ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
  // Opened without waiting, so that a FIFO with nobody at its other end cannot hold the
  // game, and then taken only when it is a plain file.
  const int fd = ::open(system_path, flags, 0666);
  if (fd < 0) return nullptr;
  struct stat st;
  // The test is on the descriptor, not the path, so the file checked is the file opened. errno is
  // set after close(), which may change it.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return nullptr;
  }
  // Non-blocking mode was wanted for the open alone; the stream's reads and writes expect an
  // ordinary descriptor.
  const int status = ::fcntl(fd, F_GETFL);
  if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return nullptr;
  }
  FILE* f = ::fdopen(fd, mode);
  // A successful fdopen() hands the descriptor to the stream, whose fclose() closes it; after a
  // failure it is still ours.
  if (!f) ::close(fd);
  return f;
}

FILE* os_fopen(const char* game_path, const char* mode) {
  if (!game_path || !mode) return nullptr;
  // Opened as written, the file exists as written, which is where os_path() finds it.
  if (mode[0] == 'r' && *game_path)
    if (FILE* f = open_regular_file(with_system_separators(game_path).c_str(), mode)) return f;
  // Write modes come straight here, so writing "SAVE.DAT" reuses an existing "save.dat" rather
  // than creating a second file beside it.
  return open_regular_file(os_path(game_path).c_str(), mode);
}

FILE* tracked_fopen(const char* path, const char* mode) {
  if (!path || !mode) return nullptr;
  FILE* f = os_fopen(path, mode);
  if (!f) return nullptr;
  TRACKED_FILE entry{};
  entry.handle = f;
  std::snprintf(entry.path, sizeof entry.path, "%s", path);
  open_files.append(&entry, sizeof entry);
  return f;
}

int tracked_fclose(FILE* file) {
  if (!file) return EOF;
  // The entry goes before the handle is closed, as a later open may get the same FILE pointer. A
  // file not on the list is still closed.
  open_files.rewind();
  while (auto* e = static_cast<TRACKED_FILE*>(open_files.next())) {
    if (e->handle == file) {
      open_files.remove_matching(e);
      break;
    }
  }
  return std::fclose(file);
}

void report_open_files() {
  open_files.rewind();
  while (auto* e = static_cast<TRACKED_FILE*>(open_files.next())) report_failure("utils", 6846, e->path);
}

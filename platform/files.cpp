// Folder keys, paths and the small file services the game shares.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "platform/process.h"
#include "platform/program_hooks.h"
#include "platform/failure.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

struct FolderKey {
  const char* key;
  const char* folder;
};

// "KV3_TEMP" is not here: temp_folder() decides it.
constexpr FolderKey kFolderKeys[] = {
    {"QM_DATA", "data"},       {"KV3_DATA", "data"},         {"KV3_DEBUG", ""},
    {"KV3_PREFS", ""},         {"KV3_TACTICS", "data"},      {"KV3_TRAINING", "training"},
    {"KV3_HISTORY", "history"}, {"KV3_PICTURES", "pictures"}, {"KV3_SOUNDS", "sounds"},
    {"KV3_HELP", "help"},      {"KV3_QSTART", "qstart"},
};

bool use_environment() { return !program_has_option("-ignoreenv"); }

bool stat_is_directory(const std::string& os) {
  struct stat st;
  return ::stat(os.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// ---- the temporary folder -------------------------------------------------------------
//
// Pattern deletes act on the temporary folder, so it has to be a folder of the game's
// own. Without "KV3_TEMP" (or with "-ignoreenv") the game makes a private folder with
// mkdtemp under $TMPDIR (or /tmp, or "temp" in the current folder as a last resort) and
// removes it at exit. A "KV3_TEMP" override is taken as given only when it names an
// existing directory whose real path is neither "/", nor $HOME, nor a folder above
// $HOME; a refused override is reported once for that value and the private folder is
// used instead, so nothing is ever written to or deleted from the refused folder.

std::string g_private_folder;
pid_t g_private_owner = 0;
std::string g_checked_value;  // the last override checked, and its verdict
bool g_checked_ok = false;
bool g_checked_any = false;
std::string g_temp_result;

// Beside each private folder lies its owner file (the folder's name and this ending),
// locked while the folder's process lives and naming the installation
// (instance_lock_identity) whose run made it. The folder itself holds the game's alone.
constexpr const char* kOwnerEnding = ".owner";
constexpr const char* kPrivatePrefix = "kv3-";
std::string owner_file_of(const std::string& folder) { return folder + kOwnerEnding; }

void remove_private_folder() {
  // A forked child (a death test, say) must not take its parent's folder with it.
  if (g_private_folder.empty() || g_private_owner != ::getpid()) return;
  std::error_code ec;
  fs::remove_all(g_private_folder, ec);
  fs::remove(owner_file_of(g_private_folder), ec);
}

bool g_private_only = false;  // the environment's folder is not taken (a forked child's)


// The folders private folders are made under, in order.
std::vector<std::string> private_bases() {
  std::vector<std::string> bases;
  if (const char* t = std::getenv("TMPDIR"); t && *t) bases.emplace_back(t);
  bases.emplace_back("/tmp");
  return bases;
}

// The lock stays with the process (and with its forked children, which share it).
void claim_private_folder(const std::string& folder) {
  const std::string owner = owner_file_of(folder);
  const int fd = ::open(owner.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return;
  }
  const std::string identity = instance_lock_identity();
  // A folder whose owner file does not say the whole identity is nobody's to remove.
  if (!identity.empty() && ::write(fd, identity.data(), identity.size()) != static_cast<ssize_t>(identity.size())) {
    const int cut = ::ftruncate(fd, 0);
    static_cast<void>(cut);
  }
}

const std::string& private_folder() {
  if (!g_private_folder.empty()) return g_private_folder;
  for (const std::string& base : private_bases()) {
    std::string tmpl = base + "/" + kPrivatePrefix + "XXXXXX";
    if (::mkdtemp(tmpl.data())) {
      g_private_folder = tmpl;
      g_private_owner = ::getpid();
      claim_private_folder(g_private_folder);
      static bool removal_registered = false;
      if (!removal_registered) std::atexit(remove_private_folder);
      removal_registered = true;
      return g_private_folder;
    }
  }
  // No system temporary folder: a "temp" folder of the game, kept after exit.
  ::mkdir("temp", 0700);
  if (!stat_is_directory("temp")) report_failure("utils", 6875, "temp_folder() : unable to create a temporary folder");
  g_private_folder = "temp";
  g_private_owner = 0;
  return g_private_folder;
}

bool acceptable_temp_override(const char* value) {
  const std::string os = *value ? os_path(value) : std::string(".");
  if (!stat_is_directory(os)) return false;
  std::error_code ec;
  const fs::path real = fs::canonical(os, ec);
  if (ec) return false;
  if (real == real.root_path()) return false;
  if (const char* home = std::getenv("HOME"); home && *home) {
    const fs::path real_home = fs::canonical(home, ec);
    if (!ec) {
      // Refuse the home itself and every folder above it.
      auto h = real_home.begin();
      auto r = real.begin();
      for (; r != real.end() && h != real_home.end(); ++r, ++h)
        if (*r != *h) break;
      if (r == real.end()) return false;
    }
  }
  return true;
}

}  // namespace

void remove_dead_runs_temp_folders() {
  const std::string mine = instance_lock_identity();
  if (mine.empty()) return;
  for (const std::string& base : private_bases()) {
    std::error_code ec;
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
      const fs::path folder = it->path();
      if (folder.filename().string().rfind(kPrivatePrefix, 0) != 0 || folder.string() == g_private_folder) continue;
      struct stat st;
      if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) continue;
      const std::string owner = owner_file_of(folder.string());
      const int fd = ::open(owner.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
      if (fd < 0) continue;
      // The lock is free only when the process that made the folder has ended.
      char held[4097] = {};
      const bool dead = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
      const ssize_t n = dead ? ::read(fd, held, sizeof held - 1) : -1;
      ::close(fd);
      std::error_code gone;
      if (dead && n >= 0 && mine == std::string(held, static_cast<std::size_t>(n))) {
        fs::remove_all(folder, gone);
        fs::remove(owner, gone);
      }
    }
  }
}

void remove_temp_folder() {
  remove_private_folder();
  if (g_private_owner == ::getpid()) g_private_folder.clear();
}

void take_own_temp_folder() {
  g_private_folder.clear();
  g_private_owner = 0;
  g_private_only = true;
  private_folder();
}

const char* temp_folder() {
  const char* value = use_environment() && !g_private_only ? std::getenv("KV3_TEMP") : nullptr;
  if (!value) return private_folder().c_str();
  if (!g_checked_any || g_checked_value != value) {
    g_checked_any = true;
    g_checked_value = value;
    g_checked_ok = acceptable_temp_override(value);
    if (!g_checked_ok) {
      std::snprintf(scratch_text, sizeof scratch_text, "temp_folder() : refused as temporary folder (%s)", value);
      report_failure("utils", 6870, scratch_text);
    }
  }
  if (!g_checked_ok) return private_folder().c_str();
  g_temp_result = g_checked_value;
  return g_temp_result.c_str();
}

const char* get_folder_for_key(const char* key) {
  if (!key) return nullptr;
  char upper[64];
  const std::size_t len = std::strlen(key);
  if (len == 0 || len >= sizeof upper) return nullptr;
  for (std::size_t i = 0; i <= len; ++i)
    upper[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[i])));
  if (std::strcmp(upper, "KV3_TEMP") == 0) return temp_folder();
  if (use_environment())
    if (const char* value = std::getenv(upper)) return value;
  // The world's folder is the data folder unless it is named.
  if (std::strcmp(upper, "KV3_WORLD") == 0) return get_folder_for_key("KV3_DATA");
  for (const FolderKey& k : kFolderKeys)
    if (std::strcmp(k.key, upper) == 0) return k.folder;
  return nullptr;
}

void squeeze_file_name(const char* name, char* out) {
  if (!out) return;
  if (!name) {
    out[0] = 0;
    return;
  }
  const std::size_t len = std::strlen(name);
  if (len < 256) {
    std::memcpy(out, name, len + 1);
    return;
  }
  std::size_t non_blank = 0;
  for (std::size_t i = 0; i < len; ++i)
    if (name[i] != ' ') ++non_blank;
  // Keep the last 8 characters whole: they usually hold the extension.
  const std::size_t keep = non_blank <= 255 ? non_blank : 247;
  std::size_t n = 0;
  for (std::size_t i = 0; i < len && n < keep; ++i)
    if (name[i] != ' ') out[n++] = name[i];
  if (non_blank > 255) {
    std::memcpy(out + n, name + len - 8, 8);
    n += 8;
  }
  out[n] = 0;
}

const char* make_path(const char* key, const char* file_name) {
  static char path[MAKE_PATH_SIZE];
  char squeezed[256];
  squeeze_file_name(file_name ? file_name : "", squeezed);
  const char* folder = get_folder_for_key(key);
  int n;
  if (folder && *folder)
    n = std::snprintf(path, sizeof path, "%s\\%s", folder, squeezed);
  else
    n = std::snprintf(path, sizeof path, "%s", squeezed);
  if (n < 0 || static_cast<std::size_t>(n) >= sizeof path) {
    path[0] = 0;
    std::snprintf(scratch_text, sizeof scratch_text, "make_path() : path too long (%s)", squeezed);
    report_failure("utils", 580, scratch_text);
  }
  return path;
}

int user_folder_path(const char* name, char* out, std::size_t capacity) {
  if (!out || capacity == 0) return 0;
  out[0] = 0;
  if (!name) name = "";
  char cwd[4096];
  if (!::getcwd(cwd, sizeof cwd)) {
    std::snprintf(scratch_text, sizeof scratch_text, "get_user_folder() : unable to create directory (%s)", name);
    report_failure("utils", 629, scratch_text);
    return 0;
  }
  const int n = std::snprintf(out, capacity, "%s\\%s", cwd, name);
  if (n < 0 || static_cast<std::size_t>(n) >= capacity) {
    out[0] = 0;
    std::snprintf(scratch_text, sizeof scratch_text, "get_user_folder() : path too long (%s)", name);
    report_failure("utils", 624, scratch_text);
    return 0;
  }
  return 1;
}

int get_user_folder(const char* name, char* out, std::size_t capacity) {
  if (!user_folder_path(name, out, capacity)) return 0;
  if (is_directory(out)) return 1;
  if (::mkdir(os_path(out).c_str(), 0755) == 0 || is_directory(out)) return 1;
  std::snprintf(scratch_text, sizeof scratch_text, "get_user_folder() : unable to create directory (%s)", name ? name : "");
  report_failure("utils", 629, scratch_text);
  return 0;
}

int is_directory(const char* path) {
  if (!path) {
    report_failure("utils", 646);
    return 0;
  }
  if (!*path) {
    report_failure("utils", 653);
    return 0;
  }
  std::string p(path);
  if (p.size() > 1 && p.back() == '\\') p.pop_back();
  if (p.size() == 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]))) p += '\\';
  return stat_is_directory(os_path(p.c_str())) ? 1 : 0;
}

namespace {
bool g_restoring = false;
std::vector<std::string> g_missing;
}  // namespace

void set_restoring_saved_game(bool restoring) {
  g_restoring = restoring;
  if (restoring) g_missing.clear();
}
bool restoring_saved_game() { return g_restoring; }
const std::vector<std::string>& missing_saved_files() { return g_missing; }

FILE* open_saved_temp_file(const char* name) {
  FILE* f = name ? tracked_fopen(make_path("KV3_TEMP", name), "rb") : nullptr;
  if (!f && name && g_restoring) g_missing.emplace_back(name);
  return f;
}

PathKind path_kind(const char* game_path) {
  if (!game_path || !*game_path) return PathKind::none;
  struct stat st;
  if (::stat(os_path(game_path).c_str(), &st) != 0) return PathKind::none;
  return S_ISREG(st.st_mode) ? PathKind::file : PathKind::other;
}

int64_t file_size_of(const char* path) {
  std::FILE* f = path ? tracked_fopen(path, "rb") : nullptr;
  if (!f) return 0;
  std::fseek(f, 0, SEEK_END);
  const long size = std::ftell(f);
  tracked_fclose(f);
  return size < 0 ? 0 : size;
}

bool write_fd_at(int fd, int64_t offset, const void* data, std::size_t size) {
  if (offset < 0 || (!data && size)) return false;
  const auto* bytes = static_cast<const char*>(data);
  return move_whole(size, [&](std::size_t done) {
    return ::pwrite(fd, bytes + done, size - done, static_cast<off_t>(offset + static_cast<int64_t>(done)));
  });
}

bool read_fd_at(int fd, int64_t offset, void* out, std::size_t size) {
  if (offset < 0 || (!out && size)) return false;
  auto* bytes = static_cast<char*>(out);
  return move_whole(size, [&](std::size_t done) {
    return ::pread(fd, bytes + done, size - done, static_cast<off_t>(offset + static_cast<int64_t>(done)));
  });
}

namespace {
// Opens the file for one move and closes it; false on an error or at the file's end.
template <typename MOVE>
bool move_at(const char* path, int flags, int64_t offset, MOVE move) {
  if (!path || offset < 0) return false;
  const int fd = ::open(os_path(path).c_str(), flags | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  // A plain file only: a FIFO or a device in its place is no file of the game's.
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  const bool moved = move(fd);
  const bool closed = ::close(fd) == 0;
  return moved && closed;
}
}  // namespace

bool write_file_at(const char* path, int64_t offset, const void* data, std::size_t size) {
  if (!data && size) return false;
  return move_at(path, O_WRONLY, offset, [&](int fd) { return write_fd_at(fd, offset, data, size); });
}

bool read_file_at(const char* path, int64_t offset, void* out, std::size_t size) {
  if (!out && size) return false;
  return move_at(path, O_RDONLY, offset, [&](int fd) { return read_fd_at(fd, offset, out, size); });
}

int file_exists(const char* path) {
  if (!path) {
    report_failure("utils", 721);
    return 0;
  }
  if (!*path) {
    report_failure("utils", 728);
    return 0;
  }
  // The system opens folders for reading too; a folder is no file.
  if (stat_is_directory(os_path(path))) return 0;
  FILE* f = tracked_fopen(path, "rb");
  if (!f) return 0;
  tracked_fclose(f);
  return 1;
}

uint32_t read_file_trailer(FILE* file) {
  if (!file) return TRAILER_NONE;
  const off_t pos = ::ftello(file);
  if (pos < 0) return TRAILER_NONE;
  uint32_t word = TRAILER_NONE;
  unsigned char bytes[4];
  if (::fseeko(file, -4, SEEK_END) == 0 && std::fread(bytes, 1, 4, file) == 4) std::memcpy(&word, bytes, 4);
  std::clearerr(file);
  ::fseeko(file, pos, SEEK_SET);
  return word == TRAILER_OTHER_ORDER || word == TRAILER_NATIVE_ORDER ? word : TRAILER_NONE;
}

void append_file_trailer(FILE* file, uint32_t word) {
  if (!file) return;
  if (std::fseek(file, 0, SEEK_END) != 0) return;
  std::fwrite(&word, sizeof word, 1, file);
}

namespace {
void reverse_each(void* values, int count, std::size_t width) {
  if (!values || count <= 0) return;
  auto* p = static_cast<unsigned char*>(values);
  for (int i = 0; i < count; ++i, p += width)
    for (std::size_t a = 0, b = width - 1; a < b; ++a, --b) std::swap(p[a], p[b]);
}
}  // namespace

void swap_int16_array(void* values, int count) { reverse_each(values, count, 2); }
void swap_int32_array(void* values, int count) { reverse_each(values, count, 4); }
void swap_int64_array(void* values, int count) { reverse_each(values, count, 8); }

void swap_memory(void* a, void* b, std::size_t n) {
  if (!a) {
    report_failure("utils", 352);
    return;
  }
  if (!b) {
    report_failure("utils", 359);
    return;
  }
  auto* x = static_cast<unsigned char*>(a);
  auto* y = static_cast<unsigned char*>(b);
  for (std::size_t i = 0; i < n; ++i) std::swap(x[i], y[i]);
}

void trim_control_chars(char* text) {
  if (!text) {
    report_failure("utils", 388);
    return;
  }
  std::size_t start = 0;
  while (text[start] && static_cast<unsigned char>(text[start]) < 32) ++start;
  std::size_t len = std::strlen(text + start);
  std::memmove(text, text + start, len + 1);
  while (len > 0 && static_cast<unsigned char>(text[len - 1]) < 32) text[--len] = 0;
}

int copy_file(const char* source, const char* target) {
  FILE* in = tracked_fopen(source, "rb");
  if (!in) return 0;
  FILE* out = tracked_fopen(target, "wb");
  if (!out) {
    tracked_fclose(in);
    return 0;
  }
  bool ok = std::fseek(in, 0, SEEK_END) == 0;
  const off_t size = ok ? ::ftello(in) : -1;
  ok = size >= 0 && std::fseek(in, 0, SEEK_SET) == 0;

  // Ask for the whole file (within reason) and settle for less while memory is short.
  constexpr std::size_t kMaxBuffer = std::size_t{16} << 20;
  std::size_t want = size > 0 ? static_cast<std::size_t>(size) : 1;
  if (want > kMaxBuffer) want = kMaxBuffer;
  char* buffer = nullptr;
  while (ok && !(buffer = new (std::nothrow) char[want])) {
    if (want <= 256) {
      ok = false;
    } else {
      want = want < 512 ? 256 : want / 2;
    }
  }
  // A short read or a read error ends the copy as a failure: the target would be cut.
  off_t remaining = ok ? size : 0;
  while (ok && remaining > 0) {
    const std::size_t chunk = remaining < static_cast<off_t>(want) ? static_cast<std::size_t>(remaining) : want;
    if (std::fread(buffer, 1, chunk, in) != chunk || std::fwrite(buffer, 1, chunk, out) != chunk) ok = false;
    remaining -= static_cast<off_t>(chunk);
  }
  delete[] buffer;
  tracked_fclose(in);
  if (tracked_fclose(out) != 0) ok = false;
  if (!ok) ::unlink(os_path(target).c_str());
  return ok ? 1 : 0;
}

void delete_temp_files(const char* pattern) {
  if (!pattern || !*pattern || std::strchr(pattern, '/') || std::strchr(pattern, '\\') ||
      std::strstr(pattern, "..")) {
    std::snprintf(scratch_text, sizeof scratch_text, "delete_temp_files() : bad pattern (%s)", pattern ? pattern : "");
    report_failure("utils", 6890, scratch_text);
    return;
  }
  std::string search_pattern = make_path("KV3_TEMP", pattern);
  constexpr std::size_t kBatch = 100;
  for (;;) {
    // Names are gathered with the search closed, then deleted.
    std::vector<std::string> batch;
    FILE_SEARCH search;
    if (find_first_file(search_pattern.c_str(), &search, 0) == 0) {
      do batch.emplace_back(search.name);
      while (batch.size() < kBatch && find_next_file(&search) == 0);
    }
    find_close(&search);
    std::size_t deleted = 0;
    for (const std::string& name : batch) {
      std::error_code ec;
      if (fs::remove(os_path(make_path("KV3_TEMP", name.c_str())), ec)) ++deleted;
    }
    // A file that cannot be deleted would be found again: stop rather than loop.
    if (batch.size() < kBatch || deleted < batch.size()) break;
  }
}

int read_config_line(FILE* file, char* buffer, std::size_t capacity) {
  if (!file || !buffer || capacity == 0) return 0;
  std::size_t n = 0;
  bool content = false;
  bool at_end = false;
  while (!at_end) {
    int c = std::fgetc(file);
    if (c == EOF || c == 255) break;
    if (c == '\r') {
      // CR/LF reads as LF; a CR at the end of the file is dropped too.
      const int d = std::fgetc(file);
      if (d != EOF) std::ungetc(d, file);
      if (d == '\n' || d == EOF || d == 255) continue;
    }
    if (!content && (c == ' ' || c == '\t' || c == '\r')) continue;
    if (c == '\n') {
      if (!content) continue;
      break;
    }
    if (c == '#') {
      // The comment takes its line end with it, so text before it joins the next line.
      for (;;) {
        const int d = std::fgetc(file);
        if (d == EOF || d == 255) {
          at_end = true;
          break;
        }
        if (d == '\n') break;
      }
      continue;
    }
    content = true;
    if (n + 1 < capacity) buffer[n++] = static_cast<char>(c);
  }
  buffer[n] = 0;
  return content ? 1 : 0;
}

bool folder_file_path(const char* chosen, const char* folder, const char* extension, std::size_t most, bool bare,
                      std::string* path) {
  if (!chosen || !folder || !extension || !path) return false;
  auto separator = [](char c) { return c == '/' || c == '\\'; };
  const std::size_t fl = std::strlen(folder), el = std::strlen(extension);
  std::string name(chosen);
  // The folder as a browser gives it back may have its separators the other way.
  const auto same = [&](std::size_t i) {
    return name[i] == folder[i] || (separator(name[i]) && separator(folder[i]));
  };
  bool in_folder = fl > 0 && name.size() > fl && separator(name[fl]);
  for (std::size_t i = 0; in_folder && i < fl; ++i) in_folder = same(i);
  if (in_folder) name.erase(0, fl + 1);
  else if (fl > 0 && !bare) return false;
  if (el && name.size() >= el && strncasecmp(name.c_str() + name.size() - el, extension, el) == 0)
    name.resize(name.size() - el);
  if (name.empty() || name.size() > most || name.find("..") != std::string::npos) return false;
  for (const char c : name)
    if (separator(c) || c == ':' || static_cast<unsigned char>(c) < 32 || c == 127) return false;
  *path = fl > 0 ? std::string(folder) + "\\" + name + extension : name + extension;
  return true;
}

namespace {
// A name some systems keep for a device, whatever follows its first dot.
bool device_name(const std::string& name) {
  std::string stem = name.substr(0, name.find('.'));
  for (char& c : stem) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (stem == "con" || stem == "prn" || stem == "aux" || stem == "nul") return true;
  return stem.size() == 4 && (stem.starts_with("com") || stem.starts_with("lpt")) && stem[3] >= '1' && stem[3] <= '9';
}
constexpr std::size_t kSafeFileNameMost = 100;
}  // namespace

bool opens_in_folder(const char* path, const char* folder) {
  if (!path || !folder || !folder[0]) return false;
  std::error_code error;
  const std::filesystem::path home = std::filesystem::weakly_canonical(os_path(folder), error);
  if (error) return false;
  std::filesystem::path named = os_path(path);
  // A link is judged by where it leads, also when nothing is there yet.
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(named, error))) {
    std::filesystem::path target = std::filesystem::read_symlink(named, error);
    if (error) return false;
    named = target.is_relative() ? named.parent_path() / target : target;
  }
  const std::filesystem::path file = std::filesystem::weakly_canonical(named, error);
  return !error && file.parent_path() == home;
}

bool safe_folder_file_path(const char* chosen, const char* folder, const char* extension, std::string* path) {
  if (!folder || !path || !extension) return false;
  std::string base(folder);
  while (!base.empty() && (base.back() == '\\' || base.back() == '/')) base.pop_back();
  std::string made;
  if (!folder_file_path(chosen, base.c_str(), extension, kSafeFileNameMost, true, &made)) return false;
  const std::size_t start = base.empty() ? 0 : base.size() + 1;
  const std::string name = made.substr(start, made.size() - start - std::strlen(extension));
  if (name.empty() || name.back() == '.' || name.back() == ' ' || device_name(name)) return false;
  if (!base.empty() && !opens_in_folder(made.c_str(), base.c_str())) return false;
  *path = made;
  return true;
}

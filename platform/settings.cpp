// The settings file: key=value lines in the preferences folder.
#include "platform/settings.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/files.h"
#include "platform/replace_file.h"

namespace {

// missing and unreadable stay apart because write_setting starts a new file for the first but
// gives up on the second, so a file it could not read in full is left untouched.
enum class Loaded { ok, missing, unreadable };

// The file's lines without their line ends.
Loaded load_lines(const std::string& path, std::vector<std::string>* lines) {
  lines->clear();
  if (path.empty()) return Loaded::unreadable;
  // A FIFO or a folder in its place is read as nothing and never written over.
  if (path_kind(path.c_str()) == PathKind::other) return Loaded::unreadable;
  if (!file_exists(path.c_str())) return Loaded::missing;
  FILE* f = tracked_fopen(path.c_str(), "rb");
  if (!f) return Loaded::unreadable;
  std::string text;
  char chunk[4096];
  std::size_t n;
  bool too_big = false;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
    text.append(chunk, n);
    // The size is tested after each chunk, so the text in memory passes the limit by at most one
    // chunk, however large the file is.
    if (text.size() > SETTINGS_FILE_LIMIT) {
      too_big = true;
      break;
    }
  }
  // The error flag must be read before the close ends the stream. A read that failed midway would
  // otherwise look like a shorter file, and write_setting would save it back with lines lost.
  const bool failed = std::ferror(f) != 0;
  tracked_fclose(f);
  if (too_big || failed) return Loaded::unreadable;
  std::size_t start = 0;
  while (start < text.size()) {
    // A last line without a line end still counts, and a final line end adds no empty line: two
    // settings give two lines either way.
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines->push_back(std::move(line));
    start = end + 1;
  }
  return Loaded::ok;
}

std::string trimmed(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  const std::size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

// Whether the line sets the key; its value then goes to value.
bool line_sets(const std::string& line, const char* key, std::string* value) {
  const std::size_t a = line.find_first_not_of(" \t");
  if (a == std::string::npos || line[a] == '#') return false;
  // Only the first "=" splits the line, so "Location=a=b" gives the value "a=b". Blanks in the
  // value are kept.
  const std::size_t eq = line.find('=');
  if (eq == std::string::npos) return false;
  if (strcasecmp(trimmed(line.substr(0, eq)).c_str(), key) != 0) return false;
  if (value) *value = line.substr(eq + 1);
  return true;
}

// A key holding "=" could not be found again, since line_sets cuts at the first one, and a line
// break would split the entry in two. Null counts as empty, so callers may trim the key once this
// has passed.
bool usable_key(const char* key) {
  const std::string k = key ? trimmed(key) : "";
  return !k.empty() && k.find_first_of("=\r\n") == std::string::npos;
}

}  // namespace

std::string settings_file_path() { return make_path("KV3_PREFS", SETTINGS_FILE_NAME); }

int read_setting(const char* key, char* out, std::size_t capacity) {
  if (!out || capacity == 0) return 0;
  out[0] = 0;
  if (!usable_key(key)) return 0;
  std::vector<std::string> lines;
  if (load_lines(settings_file_path(), &lines) != Loaded::ok) return 0;
  const std::string k = trimmed(key);
  std::string value;
  for (const std::string& line : lines) {
    if (!line_sets(line, k.c_str(), &value)) continue;
    // The first matching line decides: a value that does not fit ends the search instead of
    // falling back to a later duplicate.
    if (value.size() >= capacity) return 0;
    std::memcpy(out, value.c_str(), value.size() + 1);
    return 1;
  }
  return 0;
}

int write_setting(const char* key, const char* value) {
  if (!usable_key(key) || !value || std::strpbrk(value, "\r\n")) return 0;
  const std::string path = settings_file_path();
  std::vector<std::string> lines;
  if (load_lines(path, &lines) == Loaded::unreadable) return 0;
  const std::string k = trimmed(key);
  const std::string line = k + "=" + value;
  bool placed = false;
  std::vector<std::string> out;
  for (std::string& l : lines) {
    if (line_sets(l, k.c_str(), nullptr)) {
      // The first line of the key takes the value; later ones would only confuse a reader.
      if (!placed) out.push_back(line);
      placed = true;
    } else {
      out.push_back(std::move(l));
    }
  }
  while (!out.empty() && out.back().empty()) out.pop_back();
  if (!placed) out.push_back(line);

  const std::string temporary = replacement_name(path.c_str());
  FILE* f = tracked_fopen(temporary.c_str(), "wb");
  if (!f) return 0;
  bool ok = true;
  for (const std::string& l : out)
    ok = ok && std::fwrite(l.data(), 1, l.size(), f) == l.size() && std::fputc('\n', f) != EOF;
  // Closing flushes what is still buffered, so a full disk may show only here. The close stands
  // first in the expression so that it runs even after a failed write.
  ok = tracked_fclose(f) == 0 && ok;
  if (!ok) {
    discard_replacement(temporary.c_str());
    return 0;
  }
  return commit_replacement(temporary.c_str(), path.c_str());
}

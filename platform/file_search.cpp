// The directory search: a folder walk with the system's wildcards over the last part of
// a game path ("*" any run of characters, "?" any one, case ignored, "*.*" everything).
#include <dirent.h>
#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/collation.h"
#include "platform/files.h"

namespace {

struct OpenSearch {
  DIR* dir = nullptr;
  std::string folder;  // system form, ends with "/" unless empty
  std::string mask;
};

// Searches are few and short-lived; a handle is an index into this table.
std::vector<OpenSearch> searches;

bool mask_matches(const char* mask, const char* name) {
  // Iterative glob with one backtrack point: the last "*" seen.
  const char* star = nullptr;
  const char* resume = nullptr;
  while (*name) {
    if (*mask == '?' ||
        (*mask && *mask != '*' &&
         to_lower(static_cast<unsigned char>(*mask)) == to_lower(static_cast<unsigned char>(*name)))) {
      ++mask;
      ++name;
    } else if (*mask == '*') {
      star = mask++;
      resume = name;
    } else if (star) {
      mask = star + 1;
      name = ++resume;
    } else {
      return false;
    }
  }
  while (*mask == '*') ++mask;
  return *mask == '\0';
}

bool fits(const std::string& mask, const char* name) {
  if (mask == "*" || mask == "*.*") return true;
  return mask_matches(mask.c_str(), name);
}

// Moves to the next entry that matches the mask and the kind; fills the search.
int advance(FILE_SEARCH* search) {
  if (search->handle < 0 || std::size_t(search->handle) >= searches.size()) return -1;
  OpenSearch& s = searches[std::size_t(search->handle)];
  if (!s.dir) return -1;
  while (dirent* e = ::readdir(s.dir)) {
    if (!fits(s.mask, e->d_name)) continue;
    struct stat st;
    if (::stat((s.folder + e->d_name).c_str(), &st) != 0) continue;  // vanished or dangling
    const bool directory = S_ISDIR(st.st_mode);
    if (directory != (search->kind == FILE_ATTRIBUTE_DIRECTORY_BIT)) continue;
    search->size = st.st_size > INT32_MAX ? INT32_MAX : int32_t(st.st_size);
    search->attributes = directory ? FILE_ATTRIBUTE_DIRECTORY_BIT : 0;
    std::snprintf(search->name, sizeof search->name, "%s", e->d_name);
    return 0;
  }
  return -1;
}

}  // namespace

int find_first_file(const char* pattern, FILE_SEARCH* search, int kind) {
  if (!search) return -1;
  search->kind = kind;
  search->handle = -1;
  if (!pattern || !pattern[0]) return -1;
  const char* last = nullptr;
  for (const char* p = pattern; *p; ++p)
    if (*p == '\\' || *p == '/') last = p;
  OpenSearch s;
  if (last) {
    const std::string game_folder(pattern, std::size_t(last - pattern) + (last == pattern ? 1 : 0));
    s.folder = os_path(game_folder.c_str());
    if (s.folder.empty() || s.folder.back() != '/') s.folder += '/';
    s.mask = last + 1;
  } else {
    s.mask = pattern;
  }
  if (s.mask.empty()) return -1;
  s.dir = ::opendir(s.folder.empty() ? "." : s.folder.c_str());
  if (!s.dir) return -1;

  std::size_t slot = 0;
  while (slot < searches.size() && searches[slot].dir) ++slot;
  if (slot == searches.size()) searches.emplace_back();
  searches[slot] = std::move(s);
  search->handle = int32_t(slot);
  return advance(search);
}

int find_next_file(FILE_SEARCH* search) {
  if (!search || search->handle == -1) return -1;
  return advance(search);
}

void find_close(FILE_SEARCH* search) {
  if (!search || search->handle == -1) return;
  if (search->handle >= 0 && std::size_t(search->handle) < searches.size()) {
    OpenSearch& s = searches[std::size_t(search->handle)];
    if (s.dir) ::closedir(s.dir);
    s = OpenSearch{};
  }
  search->handle = -1;
}

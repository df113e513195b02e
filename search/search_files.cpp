// Search files (".pls"): a search written beside its old file and renamed over it, and
// read back with every size and count checked; the file dialog's checks of their locks.
#include <algorithm>
#include <cstdio>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "database/club.h"
#include "database/database.h"
#include "database/nation.h"
#include "people/human_manager.h"
#include "people/scout_manager.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/member_in.h"
#include "platform/replace_file.h"
#include "search/player_search.h"
#include "state/game_globals.h"
#include "tactics/formation_file.h"
#include "text/format.h"

namespace {
// Writes a search to disk and reads it back as a fixed run of blocks: definition, results for the
// kinds that keep them, filters, two nation names, view, watched club with its block, and trailer.
// save_file() and load_file() must agree on that order, and largest_file() on the sizes. Loading
// fills a separate PLAYER_SEARCH and assigns it to the real one as the last step. The header
// readers serve the file checks, which look at kind and lock without loading the rest.
constexpr const char* kSource = "search_files.cpp";
// Counts the terminator, so at most 25 characters of a name are stored.
constexpr int32_t kNationNameMost = 26;
constexpr std::size_t kTitleMost = SEARCH_TITLE_SIZE - 1;

// The one test of whether a file holds a results block. Saving and loading both ask it, since a
// different answer would shift all that follows.
bool keeps_results(int kind) { return kind == SEARCH_SHORT_LIST || kind == SEARCH_SCOUT; }

void report(int quiet, int line, const char* message, const char* path) {
  if (quiet) return;
  char text[ERROR_LINE_SIZE];
  std::snprintf(text, sizeof text, "%s (%s)", message, path ? path : "");
  report_failure(kSource, line, text);
}

// The file's base name: no folder, no extension, at most 100 characters.
std::string base_name(const char* path) {
  std::string name(path ? path : "");
  const std::size_t slash = name.find_last_of("/\\");
  // The folder goes first, so that a dot in a folder's name cannot cut the text: "my.files/List"
  // gives "List". Only the last extension is dropped, so "a.b.pls" gives "a.b".
  if (slash != std::string::npos) name.erase(0, slash + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos) name.resize(dot);
  if (name.size() > kTitleMost) name.resize(kTitleMost);
  return name;
}

// The lock as the record keeps it: empty, a well-formed digest, or the digest made of an
// older file's lock text. False for a field that holds a broken digest.
bool sound_lock(const char* field, char* lock /* SEARCH_LOCK_SIZE */) {
  // Cleared first, so lock is empty whenever false is returned. An empty lock alone therefore does
  // not mean an unlocked file; the result must be looked at too.
  std::memset(lock, 0, SEARCH_LOCK_SIZE);
  char text[SEARCH_LOCK_SIZE];
  // Copies the full SEARCH_LOCK_SIZE bytes, so field must be at least that long. The last byte is
  // then set to zero because a file's field may have no terminator.
  std::memcpy(text, field, sizeof text);
  text[SEARCH_LOCK_SIZE - 1] = 0;
  if (!text[0]) return true;
  char digest[FORMATION_LOCK_SIZE] = {};
  std::memcpy(digest, text, std::min<std::size_t>(sizeof digest, std::strlen(text)));
  // The first two characters tell the forms apart: a digest is checked and kept, while other text
  // is taken as an older lock and turned into a digest.
  if (text[0] == '$' && text[1] == 'L') {
    if (!is_formation_lock_digest(digest)) return false;
  } else {
    const std::string protected_text = protect_password(text);
    // Clears the lock text from the stack once it has been converted; explicit_bzero is a call the
    // compiler does not optimise away.
    explicit_bzero(text, sizeof text);
    if (!make_formation_lock(protected_text.c_str(), digest) || !digest[0]) return false;
  }
  std::memcpy(lock, digest, sizeof digest);
  return true;
}

// The whole file, bounded by the largest search file of the world; false when it cannot
// be read or is longer.
bool read_whole(const char* path, std::size_t most, std::vector<uint8_t>& bytes, uint32_t* trailer) {
  FILE* file = tracked_fopen(path, "rb");
  if (!file) return false;
  *trailer = read_file_trailer(file);
  // One byte more than allowed is asked for, which shows a longer file without measuring it. With
  // most at 1000 the buffer is 1001 bytes, and reading all 1001 means refusal.
  bytes.assign(most + 1, 0);
  const std::size_t n = std::fread(bytes.data(), 1, bytes.size(), file);
  tracked_fclose(file);
  if (n > most) return false;
  bytes.resize(n);
  // The trailer's 4 bytes are cut off so that the parser sees only the search's own blocks.
  if (*trailer != TRAILER_NONE && n >= 4) bytes.resize(n - 4);
  return true;
}

// Adds up the blocks save_file() writes: 8 bytes for capacity and count, a result for each person,
// 2 * (4 + 26) = 60 for the two nations, 4 for the club number and the last 4 for the trailer. A
// block added to the format must be added here, or large files are refused on loading.
std::size_t largest_file() {
  return sizeof(SEARCH_DEFINITION) + 8 + static_cast<std::size_t>(std::max(db_staff_count, 0)) * sizeof(SEARCH_RESULT) +
         sizeof(SEARCH_FILTERS) + 2 * (4 + kNationNameMost) + sizeof(SEARCH_VIEW) + 4 + sizeof(SQUAD_WATCH) + 4;
}

// A nation by its short name (exact), -1 none.
int32_t nation_named(const char* name) {
  // The comparison stops at the field's size, so a short name that fills its field needs no
  // terminator. The first nation that matches is taken.
  for (int32_t n = 0; n < db_nation_count; ++n)
    if (std::strncmp(db_nations[n].short_name, name, sizeof db_nations[n].short_name) == 0) return n;
  return -1;
}

// A stored nation: its length with the terminator, then its short name; 0 none. False
// for a length outside 0..26 or a name that does not end within it.
bool read_nation(MEMBER_IN& in, int32_t* nation) {
  int32_t length = 0;
  // The length is checked before it is used as a read size into name. "Peru" is stored as length
  // 5, and name[4] must then be zero.
  if (!in.value(length) || length < 0 || length > kNationNameMost) return false;
  *nation = -1;
  if (length == 0) return true;
  char name[kNationNameMost + 1] = {};
  if (!in.take(name, static_cast<std::size_t>(length)) || name[length - 1] != 0) return false;
  *nation = nation_named(name);
  return true;
}

bool write_nation(FILE* file, int32_t nation) {
  const NATION* n = nation_at(nation);
  char name[kNationNameMost] = {};
  // Copies one byte less than the buffer holds, so the last byte stays zero and strlen() below
  // ends inside it.
  if (n) std::memcpy(name, n->short_name, sizeof name - 1);
  // For "Peru" the length is 5, and 4 + 5 = 9 bytes go out. Without a nation only the 4-byte zero
  // is written.
  const int32_t length = n && name[0] ? static_cast<int32_t>(std::strlen(name) + 1) : 0;
  return std::fwrite(&length, sizeof length, 1, file) == 1 &&
         (!length || std::fwrite(name, 1, static_cast<std::size_t>(length), file) == static_cast<std::size_t>(length));
}

// Gives 2 for a file that cannot be read, is of another kind or version, or has a broken lock; 1
// for one without a lock; 9 when the current manager's password opens it; 5 when it does not or he
// has none.
int check_file(const char* path, int kind) {
  SEARCH_DEFINITION header;
  char lock[SEARCH_LOCK_SIZE];
  if (!path || !read_search_file_header(path, &header, kind) || !sound_lock(header.password, lock)) return 2;
  if (!lock[0]) return 1;
  const char* password = human_manager ? human_manager->get_password() : nullptr;
  return password && *password && formation_lock_matches(lock, password) ? 9 : 5;
}
}  // namespace

int PLAYER_SEARCH::save_file(const char* path, int quiet) {
  if (!path) {
    report(quiet, __LINE__, "save_file() : no path", path);
    return 0;
  }
  // The writing goes to a second file, which takes the place of path only in commit_replacement().
  const std::string temporary = replacement_name(path);
  FILE* file = tracked_fopen(temporary.c_str(), "wb");
  if (!file) {
    report(quiet, __LINE__, "save_file() : unable to open the file", path);
    return 0;
  }
  auto write = [file](const void* data, std::size_t n) { return std::fwrite(data, 1, n, file) == n; };
  // The old file stays unless the new one is whole.
  auto fail = [&](int line) {
    report(quiet, line, "save_file() : unable to write the file", path);
    tracked_fclose(file);
    discard_replacement(temporary.c_str());
    return 0;
  };
  if (!write(&definition_, sizeof definition_)) return fail(__LINE__);
  if (keeps_results(kind())) {
    // The room asked for is never more than the world's people, who are all one search holds.
    const int32_t count = result_count();
    // The inner max keeps the upper bound from falling below the lower, which std::clamp requires.
    // With 30 results and room for 500 in a world of 20000 people, 500 is written; room for 10
    // would become 30.
    const int32_t capacity = std::clamp(results_capacity_, count, std::max(count, db_staff_count));
    if (!write(&capacity, sizeof capacity) || !write(&count, sizeof count) ||
        (count && !write(results_.data(), results_.size() * sizeof(SEARCH_RESULT))))
      return fail(__LINE__);
  }
  // Other negative values, such as the -2 of a club still being chosen, are written as -1, and so
  // is a club without a watch block. A reader can thus expect a block exactly when the number is 0
  // or more.
  const int32_t club = watched_club_ >= 0 && watch_ ? watched_club_ : -1;
  if (!write(&filters_, sizeof filters_) || !write_nation(file, filters_.nation) ||
      !write_nation(file, filters_.based_nation) || !write(&view_, sizeof view_) || !write(&club, sizeof club) ||
      (club >= 0 && !write(watch_.get(), sizeof(SQUAD_WATCH))))
    return fail(__LINE__);
  append_file_trailer(file, TRAILER_NATIVE_ORDER);
  // Writes are buffered, so a full disk may show only at the flush. Its result must be known
  // before the new file replaces the old one.
  const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
  tracked_fclose(file);
  if (!flushed || !commit_replacement(temporary.c_str(), path)) {
    discard_replacement(temporary.c_str());
    report(quiet, __LINE__, "save_file() : unable to write the file", path);
    return 0;
  }
  // The title and the flags change only after the file is in place; a failed save leaves them as
  // they were.
  set_title(base_name(path).c_str());
  saved_ = 1;
  locked_ = has_lock() ? 1 : 0;
  from_file_ = 1;
  return 1;
}

int PLAYER_SEARCH::load_file(const char* path, int quiet) {
  if (!path) {
    report(quiet, __LINE__, "load_file() : no path", path);
    return 0;
  }
  std::vector<uint8_t> bytes;
  uint32_t trailer = TRAILER_NONE;
  if (!read_whole(path, largest_file(), bytes, &trailer)) {
    report(quiet, __LINE__, "load_file() : unable to read the file", path);
    return 0;
  }
  // Tested before the header is read: numbers in the other byte order would fail the magic test
  // and give only the general message.
  if (trailer == TRAILER_OTHER_ORDER) {
    if (!quiet) {
      char caption[40], text[200];
      format_text(caption, sizeof caption, "Error");
      format_text(text, sizeof text,
                  "This search file was written on a machine of the other byte order and cannot be loaded.");
      message_box(caption, text);
    }
    return 0;
  }
  auto fail = [&](int line) {
    report(quiet, line, "load_file() : not a search file of this kind", path);
    return 0;
  };
  MEMBER_IN in{bytes.data(), bytes.size()};
  // Read into a copy: this search changes only when the whole file reads.
  PLAYER_SEARCH s;
  s.assign_from(*this);
  SEARCH_DEFINITION header;
  // The file must be of the kind this search already has; loading does not turn one kind into
  // another.
  if (!in.value(header) || header.magic != SEARCH_MAGIC || header.version != SEARCH_VERSION || header.kind != kind())
    return fail(__LINE__);
  char lock[SEARCH_LOCK_SIZE];
  if (!sound_lock(header.password, lock)) return fail(__LINE__);
  // Worked out before the next lines replace the file's game_id with the present one. It decides
  // below whether the watch block is kept and how the results are validated.
  const bool same_game = header.game_id == static_cast<uint32_t>(game_id);
  s.definition_ = header;
  s.definition_.game_id = static_cast<uint32_t>(game_id);
  // The header was copied byte for byte from the file, so its texts may lack a terminator.
  s.definition_.title[SEARCH_TITLE_SIZE - 1] = 0;
  s.definition_.author[SEARCH_AUTHOR_SIZE - 1] = 0;
  std::memcpy(s.definition_.password, lock, sizeof lock);
  if (keeps_results(kind())) {
    int32_t capacity = 0, count = 0;
    // Checked before any room is made. Dividing the bytes left avoids a product that could
    // overflow: were a result 16 bytes long, 100 bytes left would allow a count of 6 at most.
    if (!in.value(capacity) || !in.value(count) || capacity < 0 || capacity > db_staff_count || count < 0 ||
        count > capacity || static_cast<std::size_t>(count) > in.left() / sizeof(SEARCH_RESULT))
      return fail(__LINE__);
    s.results_.assign(static_cast<std::size_t>(count), SEARCH_RESULT{});
    if (count && !in.take(s.results_.data(), s.results_.size() * sizeof(SEARCH_RESULT))) return fail(__LINE__);
    s.results_capacity_ = capacity;
  } else {
    // A player or staff search's candidates are gathered again when shown.
    s.results_.clear();
    s.results_capacity_ = 0;
  }
  SEARCH_FILTERS filters;
  int32_t nation = -1, based = -1;
  if (!in.value(filters) || !read_nation(in, &nation) || !read_nation(in, &based)) return fail(__LINE__);
  // The file's indexes are another world's: the nations come by name.
  filters.nation = -1;
  filters.based_nation = -1;
  // Runs with both nations already at -1, and the nations found by name are set afterwards.
  filters.make_sound();
  filters.set_nation(nation);
  filters.set_based_nation(based);
  s.filters_ = filters;
  int32_t club = -1;
  if (!in.value(s.view_) || !in.value(club)) return fail(__LINE__);
  if (club < -1) club = -1;
  // s began as a copy of this search, so the watch it brought along must go before the file's is
  // considered.
  s.drop_watch();
  s.watched_club_ = -1;
  if (club >= 0) {
    auto block = std::make_unique<SQUAD_WATCH>();
    // A block cut short is dropped, and no club is watched.
    const bool whole = in.take(block.get(), sizeof(SQUAD_WATCH));
    // The club this search watches already is let through; otherwise loading its own file again
    // would count as a clash.
    const bool watched_elsewhere = club != watched_club_ && scout_manager && scout_manager->is_scout_target(club);
    // The block is kept only when it is complete, comes from this same game, names an existing
    // club and agrees with the number stored before it. Otherwise the load still succeeds, with no
    // club watched.
    if (whole && same_game && club_at(club) && block->club == club && !watched_elsewhere) {
      make_watch_sound(*block);
      // Must come before the copy, which writes through s.watch_, empty since drop_watch().
      s.watch_club(club);
      *s.watch_ = *block;
    }
  }
  s.set_title(base_name(path).c_str());
  s.target_region_ = 255;
  s.target_competition_ = -1;
  if (keeps_results(kind())) s.validate_results(same_game ? 0 : 1);
  s.saved_ = 1;
  s.locked_ = s.has_lock() ? 1 : 0;
  s.from_file_ = 1;
  assign_from(s);
  return 1;
}

int read_search_file_header(const char* path, SEARCH_DEFINITION* header, int kind) {
  if (!path || !header) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // Zeroed at the start, so a file that cannot be read or has the wrong magic leaves an empty
  // author and an empty lock.
  std::memset(static_cast<void*>(header), 0, sizeof *header);
  FILE* file = tracked_fopen(path, "rb");
  if (!file) return 0;
  SEARCH_DEFINITION h;
  const bool read = std::fread(&h, sizeof h, 1, file) == 1;
  tracked_fclose(file);
  if (!read || h.magic != SEARCH_MAGIC) return 0;
  // A search file of another kind or version still names its creator and its lock.
  h.title[SEARCH_TITLE_SIZE - 1] = 0;
  h.author[SEARCH_AUTHOR_SIZE - 1] = 0;
  h.password[SEARCH_LOCK_SIZE - 1] = 0;
  *header = h;
  // 0 does not mean that header is empty: it is filled for any file with the right magic. A caller
  // interested only in author or lock may ignore the result.
  return h.version == SEARCH_VERSION && h.kind == kind ? 1 : 0;
}

bool search_file_locked_against(const char* path, const STAFF* viewer, char* creator) {
  if (creator) creator[0] = 0;
  SEARCH_DEFINITION header;
  if (!path) return false;
  // The result is ignored on purpose, since the kind does not matter here. An unreadable file
  // leaves the header zeroed and so counts as not locked.
  read_search_file_header(path, &header, 0);
  // Copies the whole field, so creator must have room for SEARCH_AUTHOR_SIZE bytes.
  if (creator) std::memcpy(creator, header.author, SEARCH_AUTHOR_SIZE);
  if (!header.password[0]) return false;
  char lock[SEARCH_LOCK_SIZE];
  // A lock that is no digest of ours opens for nobody.
  if (!sound_lock(header.password, lock)) return true;
  if (!lock[0]) return false;
  const char* password = human_manager ? human_manager->get_password(viewer) : nullptr;
  // A viewer with no password, or an empty one, finds a locked file closed.
  return !(password && *password && formation_lock_matches(lock, password));
}

int check_short_list_file(const char* path) { return check_file(path, SEARCH_SHORT_LIST); }
int check_player_search_file(const char* path) { return check_file(path, SEARCH_PLAYERS); }
int check_staff_search_file(const char* path) { return check_file(path, SEARCH_STAFF); }
int check_scout_search_file(const char* path) { return check_file(path, SEARCH_SCOUT); }

bool search_file_path(const char* chosen, const char* folder, std::string* path) {
  return safe_folder_file_path(chosen, folder, ".pls", path);
}

int delete_search_file(const char* chosen, const char* folder) {
  std::string path;
  if (!search_file_path(chosen, folder, &path)) return 0;
  std::error_code error;
  const std::filesystem::path file(os_path(path.c_str()));
  // symlink_status() looks at the link itself, so a symbolic link is no regular file and is
  // refused, as are a folder and a missing file.
  if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error)) || error) return 0;
  return std::filesystem::remove(file, error) && !error ? 1 : 0;
}

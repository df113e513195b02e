// The world database of a game: the names files, progress, and saving into a saved game.
#include "database/db_world_files.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "database/database.h"
#include "database/db_files.h"
#include "database/db_links.h"
#include "database/db_names.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/language.h"
#include "platform/probes.h"
#include "platform/replace_file.h"
#include "platform/textutil.h"
#include "text/format.h"

namespace {

DatabaseProgressHook g_progress = nullptr;
GameLanguageHook g_set_language = nullptr;
char g_progress_text[100];
int g_progress_value = 0;
int g_progress_total = 0;

DB_INDEX g_loaded_index;
bool g_have_loaded_index = false;

std::string join_path(const char* folder, const char* name) {
  std::string p = folder ? folder : "";
  if (!p.empty() && p.back() != '\\' && p.back() != '/') p += '\\';
  return p + name;
}

// The names files of every language, each once.
const char* const kNamesFiles[] = {"eng.lng", "fra.lng", "ger.lng", "ita.lng", "esp.lng",
                                   "dan.lng", "hol.lng", "nor.lng", "por.lng", "swe.lng"};

// Without the game's own operation the language is switched in place (its texts then
// come from the database as they are looked up).
void set_game_language(int language) {
  if (g_set_language)
    g_set_language(language);
  else
    current_language = language;
}

// 1 copied, 0 no such member, -1 failed (nothing is left of the target).
int copy_member_to_file(const char* archive, const char* member, const std::string& target) {
  ZFILE* z = zopen(archive, member, ZIP_READ, 0, ZIP_STORED);
  if (!z) return 0;
  FILE* out = tracked_fopen(target.c_str(), "wb");
  bool ok = out != nullptr;
  static char chunk[1 << 16];
  while (ok) {
    const std::size_t got = zread(chunk, 1, sizeof chunk, z);
    if (got > 0 && std::fwrite(chunk, 1, got, out) != got) ok = false;
    if (got < sizeof chunk) break;
  }
  zclose(z);
  if (out && tracked_fclose(out) != 0) ok = false;
  if (!ok) std::remove(os_path(target.c_str()).c_str());
  return ok ? 1 : -1;
}

// Writes one new member from what fill puts into a stream. An empty member is not made.
bool write_member(const char* archive, const char* name, int tag, int type,
                  const std::function<bool(FILE*)>& fill) {
  char* data = nullptr;
  std::size_t size = 0;
  FILE* m = open_memstream(&data, &size);
  if (!m) return false;
  bool ok = fill(m);
  if (std::fclose(m) != 0) ok = false;
  if (ok && size > 0) {
    ZFILE* z = zopen(archive, name, ZIP_APPEND, tag, type);
    ok = z && zwrite(data, 1, size, z) == size;
    if (z && !zclose(z)) ok = false;
  }
  std::free(data);
  return ok;
}

std::string lowered(const char* name) {
  std::string k = name;
  for (char& c : k) c = static_cast<char>(to_lower(static_cast<unsigned char>(c)));
  return k;
}

const TABLE_ENTRY* loaded_entry(int kind) {
  if (!g_have_loaded_index) return nullptr;
  for (const TABLE_ENTRY& e : g_loaded_index.entries) {
    if (e.name[0] == 0) continue;
    // The preferences take the first entry of kind 8 or 22.
    if (e.kind == kind || (kind == KIND_STAFF_PREFERENCES && e.kind == KIND_NO_TABLE)) return &e;
  }
  return nullptr;
}

}  // namespace

void set_database_progress_hook(DatabaseProgressHook hook) { g_progress = hook; }
void set_game_language_hook(GameLanguageHook hook) { g_set_language = hook; }

void start_database_progress(const char* text, int total) {
  format_text(g_progress_text, sizeof g_progress_text, text);
  g_progress_value = 0;
  g_progress_total = total;
  if (g_progress) g_progress(g_progress_text, 0, total);
}

void database_progress_step() {
  if (g_progress_value < g_progress_total) ++g_progress_value;
  if (g_progress) g_progress(g_progress_text, g_progress_value, g_progress_total);
}

void finish_database_progress() { g_progress_value = g_progress_total = 0; }

void remember_loaded_index(const DB_INDEX& index) {
  g_loaded_index = index;
  g_have_loaded_index = true;
}


void take_names_files(const char* path, int archive) {
  const char* temp = temp_folder();
  bool all = true, any = false;
  for (const char* name : kNamesFiles) {
    const std::string target = join_path(temp, name);
    // A names file of an earlier world must not pass for one of this world.
    std::remove(os_path(target.c_str()).c_str());
    int got;
    if (archive) {
      // Only the known names are asked for, and written under those names: a member
      // name never chooses where a file goes.
      got = copy_member_to_file(path, name, target);
    } else {
      const std::string source = join_path(path, name);
      got = file_exists(source.c_str()) ? (copy_file(source.c_str(), target.c_str()) ? 1 : -1) : 0;
    }
    if (got < 0) all = false;
    if (got > 0) any = true;
  }
  if (archive && (!any || !all)) set_game_language(0);
  if (current_language > 0 && !language_names_file_exists(current_language)) set_game_language(0);
}

const char* saved_names_fault() {
  const char* temp = temp_folder();
  bool any = false;
  for (const char* name : kNamesFiles) {
    const std::string path = join_path(temp, name);
    if (!file_exists(path.c_str())) continue;
    any = true;
    if (!names_file_fits_world(path.c_str())) return "a names file is not one of its world";
  }
  for (int language : {0, db_language}) {
    const char* name = names_file_name(language);
    if (any && name && !file_exists(join_path(temp, name).c_str())) return "a names file of its languages is missing";
  }
  return nullptr;
}

int32_t renumber_own_indexes() {
  int32_t moved = 0;
#define RENUMBER(table, count)                                  \
  for (int32_t i_ = 0; (table) && i_ < (count); ++i_) {         \
    if ((table)[i_].id != i_) ++moved;                           \
    (table)[i_].id = i_;                                         \
  }
  RENUMBER(db_clubs, db_club_count);
  RENUMBER(db_nations, db_nation_count);
  RENUMBER(db_continents, db_continent_count);
  RENUMBER(db_cities, db_city_count);
  RENUMBER(db_stadiums, db_stadium_count);
  RENUMBER(db_colours, db_colour_count);
  RENUMBER(db_staff, db_staff_count);
  RENUMBER(db_players, db_player_count);
  RENUMBER(db_non_players, db_non_player_count);
  RENUMBER(db_staff_preferences, db_staff_preference_count);
  RENUMBER(db_staff_history, db_staff_history_count);
  RENUMBER(db_officials, db_official_count);
  RENUMBER(db_staff_comps, db_staff_comp_count);
  RENUMBER(db_staff_comp_history, db_staff_comp_history_count);
  RENUMBER(db_comps, db_comp_count);
  RENUMBER(db_comp_history, db_comp_history_count);
  RENUMBER(db_first_names, db_first_name_count);
  RENUMBER(db_second_names, db_second_name_count);
  RENUMBER(db_common_names, db_common_name_count);
#undef RENUMBER
  return moved;
}

namespace {

// The index of a saved game: its fixed part and a club order of at most as many clubs as
// the ceiling holds.
constexpr int64_t SAVED_INDEX_BOUND = 8 + int64_t{TABLE_DIRECTORY_SIZE} * sizeof(TABLE_ENTRY) + 1 +
                                      INDEX_RESERVED_BYTES + 4 + 4 + 4 * (SAVE_UNPACKED_CEILING / sizeof(CLUB));

int refuse_save(int line, const char* member, const char* what) {
  char why[ERROR_LINE_SIZE];
  std::snprintf(why, sizeof why, "load_database() : %s %s", member, what);
  report_failure("dbfiles", line, why);
  set_database_load_error(why);
  return 0;
}

// The largest names file of the world the index describes: every section of the tables
// it names, the clubs as many as the base data held (the club order reaches them all).
int64_t names_file_bound(const DB_INDEX& index) {
  int64_t count[TABLE_KIND_COUNT] = {};
  for (const TABLE_ENTRY& e : index.entries)
    if (e.name[0] && e.kind >= 0 && e.kind < TABLE_KIND_COUNT) count[e.kind] = e.count;
  int64_t clubs = count[KIND_CLUBS] + count[KIND_NATION_CLUBS];
  for (int32_t base : index.club_order)
    if (base >= clubs) clubs = int64_t{base} + 1;
  return NAMES_HEADER_BYTES + 4 + clubs * NAMES_CLUB_BYTES + count[KIND_CONTINENTS] * NAMES_CONTINENT_BYTES +
         (count[KIND_NATION_COMPS] + count[KIND_CLUB_COMPS]) * NAMES_COMP_BYTES +
         count[KIND_NATIONS] * NAMES_NATION_BYTES + count[KIND_STADIUMS] * NAMES_STADIUM_BYTES +
         count[KIND_CITIES] * NAMES_CITY_BYTES + count[KIND_STAFF_COMPS] * NAMES_AWARD_BYTES;
}

}  // namespace

int check_saved_game_sizes(const char* save_path) {
  std::vector<ZMEMBER> members;
  if (!zlist_members(save_path, members)) {
    set_database_load_error("cannot open index.dat");
    return 0;
  }
  int64_t total = 0;
  for (const ZMEMBER& m : members) total += m.size;
  if (total > SAVE_UNPACKED_CEILING) return refuse_save(__LINE__, "the saved game", "unpacks to more than the game takes");
  const int64_t free_bytes = int64_t{get_free_disk_mb(temp_folder())} << 20;
  if (total > free_bytes) return refuse_save(__LINE__, "the saved game", "unpacks to more than the disk holds");
  const int64_t index_size = zmember_size(members, "index.dat");
  if (index_size < 0) {
    set_database_load_error("cannot open index.dat");
    return 0;
  }
  if (index_size > SAVED_INDEX_BOUND) return refuse_save(__LINE__, "index.dat", "is larger than an index can be");

  std::vector<uint8_t> bytes(static_cast<std::size_t>(index_size));
  ZFILE* z = zopen(save_path, "index.dat", ZIP_READ, 0, ZIP_STORED);
  const std::size_t got = z && index_size > 0 ? zread(bytes.data(), 1, bytes.size(), z) : 0;
  zclose(z);
  bytes.resize(got);
  DB_INDEX index;
  FILE* f = bytes.empty() ? nullptr : fmemopen(bytes.data(), bytes.size(), "rb");
  if (!f) {
    set_database_load_error("index.dat is short");
    return 0;
  }
  const int ok = read_index_stream(f, index);
  std::fclose(f);
  if (!ok) return 0;

  // A member the tables share holds the furthest of them.
  std::map<std::string, int64_t> bound;
  for (const TABLE_ENTRY& e : index.entries) {
    if (e.name[0] == 0 || e.kind == KIND_NO_TABLE) continue;
    int64_t records = e.count;
    if (e.kind == KIND_NATION_COMPS) records += index.extra_comp_records;
    int64_t& b = bound[lowered(e.name)];
    b = std::max(b, int64_t{e.offset} + records * table_record_size(e.kind, e.version));
  }
  const int64_t names = names_file_bound(index);
  for (const char* name : kNamesFiles) bound[name] = std::max(bound[name], names);
  for (const auto& [name, most] : bound) {
    const int64_t size = zmember_size(members, name.c_str());
    if (size > most) return refuse_save(__LINE__, name.c_str(), "is larger than its tables can be");
  }
  return 1;
}

int load_world_database(const char* folder) { return load_database(folder, 0); }
int load_world_database_from_save(const char* save_path) { return load_database(save_path, 1); }

int save_database(const char* archive_path, int tag, int type) {
  if (!archive_path || !db_staff || !db_clubs || !db_comps) {
    report_failure("dbfiles", __LINE__);
    return 0;
  }
  start_database_progress("Saving database", 24);
  const int32_t extra = db_extra_comp_records;
  const std::array<SAVED_TABLE, TABLE_DIRECTORY_SIZE> tables = saved_tables();

  DB_INDEX index;
  index.extra_comp_records = extra;
  index.human_records = db_human_records;
  index.flag = 1;
  index.language = db_language < 0 ? 0 : db_language;
  if (db_club_order) {
    index.has_club_order = true;
    index.club_order.assign(db_club_order, db_club_order + db_club_count);
  }
  const TABLE_ENTRY* staff_entry = loaded_entry(KIND_STAFF);
  // The index and the names files have members of their own.
  std::set<std::string> used = {"index.dat"};
  for (const char* name : kNamesFiles) used.insert(name);
  int slot = 0;
  for (const SAVED_TABLE& t : tables) {
    const TABLE_KIND_INFO* info = table_kind_info(t.kind);
    const TABLE_ENTRY* loaded = loaded_entry(t.kind);
    if (!t.records) {
      // A dropped table keeps its loaded entry, with no member. The award winners' history
      // a new game let go holds nothing more: its entry says so, as a save that kept it
      // holds its member.
      if (loaded) {
        index.entries[slot] = *loaded;
        if (t.kind == KIND_STAFF_COMP_HISTORY) index.entries[slot].count = 0;
        ++slot;
      }
      database_progress_step();
      continue;
    }
    TABLE_ENTRY e{};
    if (loaded) e = *loaded;
    // A table the loaded directory did not list is written under its own name: leaving
    // it out would lose it with the next load.
    if (!loaded) copy_field(e.name, TABLE_FILE_NAME_SIZE, info->file_name);
    if (loaded && staff_entry && t.kind != KIND_STAFF &&
        std::strncmp(loaded->name, staff_entry->name, TABLE_FILE_NAME_SIZE) == 0) {
      if (t.kind == KIND_STAFF_PREFERENCES) copy_field(e.name, TABLE_FILE_NAME_SIZE, "Preferences.dat");
      if (t.kind == KIND_NON_PLAYERS) copy_field(e.name, TABLE_FILE_NAME_SIZE, "nonplayer.dat");
      if (t.kind == KIND_PLAYERS) copy_field(e.name, TABLE_FILE_NAME_SIZE, "player.dat");
    }
    // Tables that shared a file get one member each.
    if (used.count(lowered(e.name))) copy_field(e.name, TABLE_FILE_NAME_SIZE, info->file_name);
    if (used.count(lowered(e.name)) || !is_plain_file_name(e.name, TABLE_FILE_NAME_SIZE)) return 0;
    used.insert(lowered(e.name));
    e.kind = t.kind;
    e.count = t.count;
    e.offset = 0;
    e.version = info->version;
    const bool extras = t.kind == KIND_NATION_COMPS && extra > 0;
    const bool ok = write_member(archive_path, e.name, tag, type, [&](FILE* f) {
      if (!write_table_records(f, t.kind, e.version, t.count, t.records)) return false;
      return !extras || write_table_records(f, t.kind, e.version, extra, db_comps + (db_comp_count - extra)) == 1;
    });
    if (!ok) return 0;
    index.entries[slot++] = e;
    database_progress_step();
  }
  if (!write_member(archive_path, "index.dat", tag, type, [&](FILE* f) { return write_index_stream(f, index) == 1; }))
    return 0;
  database_progress_step();

  const char* temp = temp_folder();
  for (const char* name : kNamesFiles) {
    const std::string path = join_path(temp, name);
    FILE* in = tracked_fopen(path.c_str(), "rb");
    if (!in) continue;
    const bool ok = write_member(archive_path, name, tag, type, [&](FILE* out) {
      static char chunk[1 << 16];
      std::size_t got;
      while ((got = std::fread(chunk, 1, sizeof chunk, in)) > 0)
        if (std::fwrite(chunk, 1, got, out) != got) return false;
      return std::ferror(in) == 0;
    });
    tracked_fclose(in);
    if (!ok) return 0;
  }
  finish_database_progress();
  return 1;
}

int save_world_database(const char* save_path, int tag, int type) {
  if (!save_path) return 0;
  const std::string temporary = replacement_name(save_path);
  discard_replacement(temporary.c_str());  // the leftover of a save that never finished
  if (!save_database(temporary.c_str(), tag, type)) {
    discard_replacement(temporary.c_str());
    return 0;
  }
  return commit_replacement(temporary.c_str(), save_path);
}

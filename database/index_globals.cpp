/*
 * Sets global variables to the positions of well-known records by comparing record names with
 * fixed key tables, one table per kind. A fill first resets every global to -1, then passes each
 * name of the source to the matcher of its kind, and last goes through the keys for globals still
 * at -1. Most kinds look names up in a map built on first use, while colours and continents scan
 * their table in order. The checks come after all the filling because some keys depend on the
 * global of a nation.
 */
#include "database/index_globals.h"

#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "database/index_keys_table.h"
#include "platform/failure.h"

namespace {

constexpr const char* kSource = "index_globals";

// English names compare with only A to Z folded: "BLACK" equals "Black", "É" is not "é".
std::string fold_name(const char* name) {
  std::string out(name);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// The count is held by address and read only when a table is used, so building these rows does not
// depend on the count's value.
struct KindTable {
  const IndexKey* keys;
  const std::size_t* count;
};

const KindTable& table_of(IndexKind kind) {
  // Rows are picked by the number of the kind, so they must stand in the order of the enum's
  // values.
  static const KindTable tables[INDEX_KIND_COUNT] = {
      {colour_index_keys, &colour_index_keys_count},
      {nation_index_keys, &nation_index_keys_count},
      {comp_index_keys, &comp_index_keys_count},
      {continent_index_keys, &continent_index_keys_count},
      {award_index_keys, &award_index_keys_count},
      {club_index_keys, &club_index_keys_count},
  };
  return tables[static_cast<int>(kind)];
}

// Folded name -> every global of the kind that lists it, built on first use.
using NameMap = std::unordered_map<std::string, std::vector<int32_t*>>;

// The map holds addresses of globals, not their values, so it stays valid across resets and later
// loads and is built once per kind.
const NameMap& name_map(IndexKind kind) {
  static NameMap maps[INDEX_KIND_COUNT];
  static bool built[INDEX_KIND_COUNT] = {};
  const int k = static_cast<int>(kind);
  if (!built[k]) {
    for (const IndexKey& key : index_keys(kind)) {
      for (const char* name : key.names) {
        if (!name) continue;
        std::vector<int32_t*>& globals = maps[k][fold_name(name)];
        // A key may list two spellings that fold alike; it is still one global.
        bool listed = false;
        for (int32_t* g : globals) listed = listed || g == key.global;
        if (!listed) globals.push_back(key.global);
      }
    }
    built[k] = true;
  }
  return maps[k];
}

// Sets every global that lists the name. When two records carry the same name, the later call
// overwrites the earlier one, so the higher index stays after a fill.
void match_all(IndexKind kind, const char* name, int32_t index) {
  if (!name) return;
  const NameMap& map = name_map(kind);
  auto it = map.find(fold_name(name));
  if (it == map.end()) return;
  for (int32_t* global : it->second) *global = index;
}

// Colours and continents: the first name of the table that is equal wins.
void match_first(IndexKind kind, const char* name, int32_t index) {
  if (!name) return;
  const std::string folded = fold_name(name);
  for (const IndexKey& key : index_keys(kind)) {
    for (const char* n : key.names) {
      if (n && fold_name(n) == folded) {
        *key.global = index;
        // Stopping here means that a name listed under two keys sets only the one nearer the top
        // of the table, unlike match_all, which sets both.
        return;
      }
    }
  }
}

using Matcher = void (*)(const char*, int32_t);

// Filling and check order of the kinds.
constexpr IndexKind kKindOrder[INDEX_KIND_COUNT] = {
    IndexKind::colour,    IndexKind::nation, IndexKind::competition,
    IndexKind::continent, IndexKind::award,  IndexKind::club,
};

// Gives the fill loop one function type for all kinds, hiding whether a kind sets every matching
// global or only the first.
Matcher matcher_of(IndexKind kind) {
  switch (kind) {
    case IndexKind::colour:
      return match_colour_index;
    case IndexKind::nation:
      return match_nation_index;
    case IndexKind::competition:
      return match_comp_index;
    case IndexKind::continent:
      return match_continent_index;
    case IndexKind::award:
      return match_award_index;
    case IndexKind::club:
      return match_club_index;
  }
  return nullptr;
}

}  // namespace

std::span<const IndexKey> index_keys(IndexKind kind) {
  const KindTable& t = table_of(kind);
  // The span refers to the static table itself, so callers may keep it; nothing is copied.
  return {t.keys, *t.count};
}

void for_each_index_key(IndexKind kind, const std::function<void(const IndexKey&)>& fn) {
  for (const IndexKey& key : index_keys(kind)) fn(key);
}

void reset_index_globals() {
  for (IndexKind kind : kKindOrder)
    for (const IndexKey& key : index_keys(kind)) *key.global = -1;
}

void match_nation_index(const char* name, int32_t index) {
  match_all(IndexKind::nation, name, index);
}
void match_comp_index(const char* name, int32_t index) {
  match_all(IndexKind::competition, name, index);
}
void match_award_index(const char* name, int32_t index) {
  match_all(IndexKind::award, name, index);
}
void match_club_index(const char* name, int32_t index) { match_all(IndexKind::club, name, index); }
void match_colour_index(const char* name, int32_t index) {
  match_first(IndexKind::colour, name, index);
}
void match_continent_index(const char* name, int32_t index) {
  match_first(IndexKind::continent, name, index);
}

void report_missing_index(const char* key) {
  std::snprintf(scratch_text, sizeof scratch_text, "Unable to find the %s index", key ? key : "");
  report_failure(kSource, __LINE__, scratch_text);
}

int fill_index_globals(const IndexSource& source) {
  // Nothing of an earlier load survives, not even the globals that are never reported.
  reset_index_globals();

  for (IndexKind kind : kKindOrder) {
    // A source lacking either function counts as having no records, so its globals stay at -1 and
    // go through the checks below.
    const int32_t count = source.count && source.english_name ? source.count(kind) : 0;
    const Matcher match = matcher_of(kind);
    // The loop counter is the value stored in the globals, so a source must number its names
    // exactly as the records are numbered.
    for (int32_t i = 0; i < count; ++i) match(source.english_name(kind, i), i);
  }

  for (IndexKind kind : kKindOrder) {
    for (const IndexKey& key : index_keys(kind)) {
      // Unchecked keys may stay at -1 without a report.
      if (!key.checked || *key.global != -1) continue;
      // The game cannot run a nation's football without these records.
      if (key.bound_nation && *key.bound_nation != -1 && source.nation_active &&
          source.nation_active(*key.bound_nation))
        fatal_failure(kSource, __LINE__);
      report_missing_index(key.key);
    }
  }
  return 1;
}

// Goes through the club keys in table order and moves the first global that holds old_index,
// returning 1, or 0 when none holds it. Other kinds are not touched.
int remap_index_global(int32_t old_index, int32_t new_index) {
  for (const IndexKey& key : index_keys(IndexKind::club)) {
    if (*key.global == old_index) {
      *key.global = new_index;
      return 1;
    }
  }
  return 0;
}

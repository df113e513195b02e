// Names for new people, drawn from the nation's own pool or a related nation's.
#include "database/generated_names.h"

#include <cstring>
#include <vector>

#include "database/database.h"
#include "database/index_globals.h"
#include "platform/textutil.h"

namespace {

// One nation's runs of records in the three name tables. The array is indexed by the NameTable
// value cast to int, so those values must stay within 0 to 2.
struct NationPools {
  NAME_POOL table[3];
};
// Indexed by nation id. Each pool holds a start and a count into a name table, not copies of
// names, so the pools must be built again whenever records move or change nation.
std::vector<NationPools> g_pools;

NAME_RECORD* table_records(NameTable t) {
  switch (t) {
    case NameTable::first: return db_first_names;
    case NameTable::second: return db_second_names;
    case NameTable::common: return db_common_names;
  }
  return nullptr;
}
int32_t table_count(NameTable t) {
  switch (t) {
    case NameTable::first: return db_first_name_count;
    case NameTable::second: return db_second_name_count;
    case NameTable::common: return db_common_name_count;
  }
  return 0;
}

// Record start + n x r / 32768 of a fresh draw; none for an empty run.
NAME_RECORD* uniform_draw(NameTable t, int32_t start, int32_t n) {
  NAME_RECORD* records = table_records(t);
  // The whole run must lie inside the table, which also rejects a pool that no longer fits it. The
  // sum is made in 64 bits so that it cannot overflow.
  if (!records || n <= 0 || start < 0 || start + static_cast<int64_t>(n) > table_count(t)) return nullptr;
  const int r = std_random();
  // With n = 200, a draw of 16384 out of 32768 picks start + 100, and the highest draw picks start
  // + 199, never one past the run. The product needs 64 bits: 100,000 records times a draw of
  // 30,000 does not fit in 32.
  return &records[start + static_cast<int64_t>(n) * r / (STD_RANDOM_MAX + 1)];
}
NAME_RECORD* whole_table_draw(NameTable t) { return uniform_draw(t, 0, table_count(t)); }

int32_t pool_count(const NATION* nation, NameTable t) { return nation_name_pool(nation, t).count; }

// A first name of one letter or with a full stop (an initial) is not taken from a pool.
bool acceptable_first_name(const NAME_RECORD& r) {
  // The length is bounded by the field, so text that fills it without a terminator is not read
  // past its end. "J" and "J.P." are refused, "Jo" is taken.
  const std::size_t len = strnlen(r.text, sizeof r.text);
  if (len == 0) return true;
  return len != 1 && !std::memchr(r.text, '.', len);
}

// The reference nation of a name group, -1 for the search (group 26, none or unknown).
int32_t reference_nation(int group) {
  switch (group) {
    case 1: return idx::ALBANIA;
    case 2: return idx::SAUDI_ARABIA;
    case 3: return idx::RUSSIA;
    case 4: return idx::CHINA;
    case 5: return idx::CROATIA;
    case 6: return idx::CZECH_REPUBLIC;
    case 7: return idx::HOLLAND;
    case 8: return idx::ENGLAND;
    case 9: return idx::FINLAND;
    case 10: return idx::FRANCE;
    case 11: return idx::GERMANY;
    case 12: return idx::GREECE;
    case 13: return idx::ISRAEL;
    case 14: return idx::HUNGARY;
    case 15: return idx::ITALY;
    case 16: return idx::JAPAN;
    case 17: {
      // This group makes a draw of its own, so it uses up one more random number than the others
      // and may answer differently from call to call.
      const int r = std_random();
      return 2 * r / (STD_RANDOM_MAX + 1) == 0 ? idx::SOUTH_KOREA : idx::NORTH_KOREA;
    }
    case 18: return idx::POLAND;
    case 19: return idx::PORTUGAL;
    case 20: return idx::ROMANIA;
    case 21: return idx::RUSSIA;
    case 22: return idx::NORWAY;
    case 23: return idx::CROATIA;
    case 24: return idx::SPAIN;
    case 25: return idx::TURKEY;
    case 27: return idx::MALAYSIA;
    case 28: return idx::PERU;
    case 29: return idx::SLOVAKIA;
    case 30: return idx::SWEDEN;
    case 31: return idx::ICELAND;
    case 32: return idx::DENMARK;
    default: return -1;
  }
}

// Tries sources from nearest to widest: the nation's own pool when it is large, the reference
// nation of its name group, another nation of that group, and last the whole table.
NAME_RECORD* random_name(const NATION* nation, NameTable t) {
  if (table_count(t) <= 0 || !table_records(t)) return nullptr;
  if (!nation) return whole_table_draw(t);
  const NAME_POOL own = nation_name_pool(nation, t);
  if (own.count > 100) {
    NAME_RECORD* winner = nullptr;
    int best = -1;
    for (int k = 0; k < 20; ++k) {
      NAME_RECORD* r = uniform_draw(t, own.start, own.count);
      // Keeps the most frequent of twenty draws, which favours common names without always giving
      // the commonest. On a tie the earlier draw stays.
      if (!r || r->frequency <= best) continue;
      // Tested before best is raised, so a refused initial with a high frequency does not shut out
      // later, proper names.
      if (t == NameTable::first && !acceptable_first_name(*r)) continue;
      winner = r;
      best = r->frequency;
    }
    // When all twenty draws were refused, the table's first record stands in, so the caller still
    // gets a name.
    return winner ? winner : &table_records(t)[0];
  }
  const int group = nation->name_group;
  if (group == 0) return whole_table_draw(t);
  const NATION* source = nullptr;
  if (group >= 1 && group <= 32 && group != 26) {
    const NATION* reference = nation_at(reference_nation(group));
    const int r = std_random();
    // The threshold falls between 15 and 34. A reference pool of 34 or more is always accepted,
    // one below 15 never, and one of 20 only when the threshold comes out at 20 or less.
    const int threshold = 15 + 20 * r / (STD_RANDOM_MAX + 1);
    if (reference && pool_count(reference, t) >= threshold) source = reference;
  }
  if (!source && db_nation_count > 0) {
    const auto fits = [&](const NATION* n) { return n && n->name_group == group && pool_count(n, t) > 5; };
    // Remembers where the last draw landed, for the walk below. With 200 nations and a last draw
    // of 198, the walk goes on to 199, 0, 1 and so on, meeting each other nation at most once.
    int32_t drawn = 0;
    for (int k = 0; k < 40 && !fits(source); ++k) {
      const int r = std_random();
      drawn = static_cast<int32_t>(static_cast<int64_t>(db_nation_count) * r / (STD_RANDOM_MAX + 1));
      source = nation_at(drawn);
    }
    // Forty misses kept the last nation drawn, whatever its group: the next of the group
    // from there serves instead, and without one the whole table.
    for (int32_t k = 1; k < db_nation_count && !fits(source); ++k) source = nation_at((drawn + k) % db_nation_count);
    // Without this, a nation of another group would lend its names.
    if (!fits(source)) source = nullptr;
  }
  const NAME_POOL pool = nation_name_pool(source, t);
  if (pool.count >= 5) return uniform_draw(t, pool.start, pool.count);
  return whole_table_draw(t);
}

// A cheaper choice than random_name: best of three draws from the nation's own pool, no test for
// initials and no search of related nations. more_than is exclusive, so a limit of 15 needs a pool
// of at least 16.
NAME_RECORD* quick_name(const NATION* nation, NameTable t, int more_than) {
  if (table_count(t) <= 0 || !table_records(t)) return nullptr;
  const NAME_POOL own = nation_name_pool(nation, t);
  if (!nation || own.count <= more_than) return whole_table_draw(t);
  NAME_RECORD* winner = nullptr;
  int best = -1;
  for (int k = 0; k < 3; ++k) {
    NAME_RECORD* r = uniform_draw(t, own.start, own.count);
    if (r && r->frequency > best) {
      winner = r;
      best = r->frequency;
    }
  }
  return winner ? winner : whole_table_draw(t);
}

// Gives -1 for null and for a record outside the table, including one just past its end. The
// subtraction counts records, not bytes.
int32_t index_in(NameTable t, const NAME_RECORD* record) {
  const NAME_RECORD* records = table_records(t);
  if (!record || !records || record < records || record >= records + table_count(t)) return -1;
  return static_cast<int32_t>(record - records);
}

}  // namespace

void free_nation_name_pools() { g_pools.clear(); }

// Scans each table once and notes where each nation's run of records starts and how long it is.
// Nations 4, 4, 4, 7, 7 give nation 4 the pool {0, 3} and nation 7 the pool {3, 2}. This relies on
// a nation's names standing together: a later run of the same nation replaces the earlier one.
void build_nation_name_pools() {
  // Starts every nation from a default pool, so nothing of an earlier build remains for a nation
  // without names.
  g_pools.assign(static_cast<std::size_t>(db_nation_count > 0 ? db_nation_count : 0), NationPools{});
  for (NameTable t : {NameTable::first, NameTable::second, NameTable::common}) {
    const NAME_RECORD* records = table_records(t);
    const int32_t count = table_count(t);
    int32_t run_nation = -1, run_start = -1, run_count = 0;
    auto store = [&] {
      // Before the first run run_nation is -1, and there is nothing to store.
      if (run_nation >= 0) g_pools[static_cast<std::size_t>(run_nation)].table[static_cast<int>(t)] = {run_start, run_count};
    };
    for (int32_t i = 0; records && i < count; ++i) {
      const int32_t n = records[i].nation;
      if (n < 0 || n >= db_nation_count) continue;  // skipped; the run goes on
      if (n == run_nation) {
        ++run_count;
        continue;
      }
      store();
      run_nation = n;
      run_start = i;
      run_count = 1;
    }
    // The last run has no following nation to end it, so it is stored here.
    store();
  }
}

NAME_POOL nation_name_pool(const NATION* nation, NameTable table) {
  // The sign is tested before the cast, as a negative id would turn into a huge index. Before the
  // pools are built, or after they are freed, every nation gets a default pool.
  if (!nation || nation->id < 0 || static_cast<std::size_t>(nation->id) >= g_pools.size()) return {};
  return g_pools[static_cast<std::size_t>(nation->id)].table[static_cast<int>(table)];
}

NAME_RECORD* random_first_name(const NATION* nation) { return random_name(nation, NameTable::first); }
NAME_RECORD* random_second_name(const NATION* nation) { return random_name(nation, NameTable::second); }
NAME_RECORD* quick_random_first_name(const NATION* nation) { return quick_name(nation, NameTable::first, 15); }
NAME_RECORD* quick_random_second_name(const NATION* nation) { return quick_name(nation, NameTable::second, 10); }

NAME_RECORD* free_common_name() {
  if (!db_common_names || db_common_name_count <= 0) return nullptr;
  if (db_blank_common_name >= 0 && db_blank_common_name < db_common_name_count)
    return &db_common_names[db_blank_common_name];
  for (int32_t i = 0; i < db_common_name_count; ++i)
    if (db_common_names[i].text[0] == 0) {
      // Remembered so that the next call can skip the scan.
      db_blank_common_name = i;
      return &db_common_names[i];
    }
  // With no blank record left, a random one already in use is returned, so callers cannot count on
  // its text being empty.
  return &db_common_names[get_random(db_common_name_count)];
}

int32_t first_name_index(const NAME_RECORD* record) { return index_in(NameTable::first, record); }
int32_t second_name_index(const NAME_RECORD* record) { return index_in(NameTable::second, record); }
int32_t common_name_index(const NAME_RECORD* record) { return index_in(NameTable::common, record); }

// Compares the texts, not the record indexes, because two records can spell the same name. Both
// first and second name must match.
bool named_as_clubmate(const STAFF* p, const CLUB* club) {
  const NAME_RECORD* first = p ? first_name_at(p->first_name) : nullptr;
  const NAME_RECORD* second = p ? second_name_at(p->second_name) : nullptr;
  if (!club || !first || !second) return false;
  auto same = [&](int32_t q) {
    const STAFF* o = staff_at(q);
    // Leaves out p, who may already be in the club's lists and would otherwise match himself.
    const NAME_RECORD* f = o && o != p ? first_name_at(o->first_name) : nullptr;
    const NAME_RECORD* g = f ? second_name_at(o->second_name) : nullptr;
    return g && std::strncmp(f->text, first->text, NAME_TEXT_SIZE) == 0 &&
           std::strncmp(g->text, second->text, NAME_TEXT_SIZE) == 0;
  };
  FOR_EACH_LINK(club->squad, k) if (same(club->squad[k])) return true;
  // The unary plus turns both links into plain integers, giving the braced list a single element
  // type.
  for (int32_t q : {+club->manager, +club->assistant_manager}) if (same(q)) return true;
  FOR_EACH_LINK(club->coaches, k) if (same(club->coaches[k])) return true;
  FOR_EACH_LINK(club->scouts, k) if (same(club->scouts[k])) return true;
  FOR_EACH_LINK(club->physios, k) if (same(club->physios[k])) return true;
  return false;
}

void name_apart(STAFF* p, const CLUB* club, const NATION* nation) {
  // The test runs before each redraw, so a name that is already distinct is kept. After eight
  // redraws the last name stays even if it still matches a clubmate, which keeps the loop finite
  // when the pool is small.
  for (int tries = 0; tries < 8 && named_as_clubmate(p, club); ++tries) {
    if (const NAME_RECORD* n = random_first_name(nation)) p->first_name = n->id;
    if (const NAME_RECORD* n = random_second_name(nation)) p->second_name = n->id;
  }
}

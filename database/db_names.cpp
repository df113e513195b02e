// Names files and the reload of the world's names in another language.
#include "database/db_names.h"

#include <cstring>
#include <string>
#include <vector>

#include "database/database.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "text/format.h"

namespace {

#pragma pack(push, 1)
// The packed NF_ structs are the records as they lie in a names file, read and written whole. They
// hold only characters and single bytes, so a file of the other byte order needs just its header
// counts swapped. An empty text in a record means the file has no such name, and the loaded one
// mostly stays.
struct NF_CLUB {
  char long_name[51];
  int8_t long_class;
  char short_name[26];
  int8_t short_class;
};
struct NF_CONTINENT {
  char name[26];
  int8_t name_class;
  char abbreviation[4];
  char adjective[26];
  char long_name[101];
  int8_t long_class;
  char second_name[26];
  int8_t second_class;
};
struct NF_COMP {
  char name[51];
  int8_t name_class;
  char short_name[26];
  int8_t short_class;
  char abbreviation[4];
};
struct NF_NATION {
  char name[51];
  int8_t name_class;
  char short_name[26];
  int8_t short_class;
  char abbreviation[4];
  char nationality[26];
};
// Serves both stadiums and cities, whose records have the same 52-byte layout.
struct NF_NAME {
  char name[51];
  int8_t name_class;
};
// As long as a club record, but with the field names apply_comp_like expects, so awards go through
// the same template as competitions and nations.
struct NF_AWARD {
  char name[51];
  int8_t name_class;
  char short_name[26];
  int8_t short_class;
};
#pragma pack(pop)
// The size checks in read_names_header use these constants while the reads use sizeof, so the two
// must agree. A club is 51 + 1 + 26 + 1 = 79 bytes.
static_assert(sizeof(NF_CLUB) == NAMES_CLUB_BYTES && sizeof(NF_CONTINENT) == NAMES_CONTINENT_BYTES);
static_assert(sizeof(NF_COMP) == NAMES_COMP_BYTES && sizeof(NF_NATION) == NAMES_NATION_BYTES);
static_assert(sizeof(NF_NAME) == NAMES_STADIUM_BYTES && sizeof(NF_AWARD) == NAMES_AWARD_BYTES);

// Indexed by language id. Ids 0 and 1 share the English file, so the table has eleven entries for
// ten files.
const char* const kFiles[11] = {"eng.lng", "eng.lng", "fra.lng", "ger.lng", "ita.lng", "esp.lng",
                                "dan.lng", "hol.lng", "nor.lng", "por.lng", "swe.lng"};

// Null means nobody is told of the steps; progress then returns at once.
NamesProgressHook g_progress = nullptr;

void progress(int value, int total) {
  if (!g_progress) return;
  char text[100];
  format_text(text, sizeof text, "Re-loading Database");
  g_progress(text, value, total);
}

// Never reads past the field: a text that fills its width without a terminator counts as the full
// width.
std::size_t text_length(const char* s, std::size_t width) {
  const void* end = std::memchr(s, 0, width);
  return end ? static_cast<std::size_t>(static_cast<const char*>(end) - s) : width;
}

// Copies at most the destination's width less its terminator, and terminates.
template <std::size_t D, std::size_t S>
void take(char (&dst)[D], const char (&src)[S], std::size_t limit = D - 1) {
  // Three bounds apply: the source text, the caller's limit and the destination. A 40-character
  // name with limit 25 going into a 26-byte field copies 25 characters and puts the terminator in
  // the last byte. Bytes after the terminator keep their old content.
  std::size_t n = text_length(src, S);
  if (n > limit) n = limit;
  if (n > D - 1) n = D - 1;
  std::memcpy(dst, src, n);
  dst[n] = 0;
}

template <std::size_t S>
bool empty(const char (&s)[S]) {
  return s[0] == 0;
}

// A class of -1 in the file becomes 0; 0 and above pass unchanged.
int8_t non_negative(int8_t c) { return c < 0 ? 0 : c; }


// The count must not be negative, since it is cast to an unsigned size; read_names_header refuses
// such counts beforehand. An empty section succeeds without a read, and a short read gives false.
template <class T>
bool read_section(FILE* f, int32_t count, std::vector<T>& out) {
  out.resize(static_cast<std::size_t>(count));
  return count == 0 || std::fread(out.data(), sizeof(T), out.size(), f) == out.size();
}

// Competitions (and nations) take a record: name, short name (or the name cut to 25
// characters), abbreviation; negative classes become 0.
template <class R, class T>
void apply_comp_like(const R& r, T& t) {
  // The long name comes first because the short-name fallback below cuts t.name, which by then
  // holds the new name, or the loaded one when the record has none.
  if (!empty(r.name)) take(t.name, r.name);
  t.name_class = non_negative(r.name_class);
  if (!empty(r.short_name)) {
    take(t.short_name, r.short_name);
    t.short_name_class = non_negative(r.short_class);
  } else {
    take(t.short_name, t.name, 25);
    // This class has already been raised to 0 or more, so it needs no second clamp.
    t.short_name_class = t.name_class;
  }
}

// Record i goes to comps[i], so the caller passes the start of the right stretch of the
// competition table. The abbreviation is handled here rather than in apply_comp_like because award
// records have none.
void apply_comp_names(const std::vector<NF_COMP>& records, COMP_RECORD* comps) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    apply_comp_like(records[i], comps[i]);
    if (!empty(records[i].abbreviation)) take(comps[i].abbreviation, records[i].abbreviation);
  }
}

// Stadiums and cities: the name (as wide as the table's field) and its class.
template <class T>
void apply_place_names(const std::vector<NF_NAME>& records, T* table) {
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (!empty(records[i].name)) take(table[i].name, records[i].name);
    table[i].name_class = non_negative(records[i].name_class);
  }
}

void apply_club(const NF_CLUB& r, CLUB& c, int language) {
  // Compared before any name is replaced, as the long name is overwritten a few lines down. The
  // lengths are compared first, so a short name that is merely the start of the long one does not
  // count as the same.
  const bool same_names = text_length(c.short_name, sizeof c.short_name) == text_length(c.long_name, sizeof c.long_name) &&
                          std::strncmp(c.short_name, c.long_name, sizeof c.short_name) == 0;
  // A club whose two names were equal keeps them equal if the new long name fits. A 12-character
  // name becomes both names; a 30-character one leaves the old short name, unless the club is a
  // national team, whose short name is cut from the long one below.
  if (empty(r.short_name) && !empty(r.long_name) && same_names && text_length(r.long_name, sizeof r.long_name) <= 25)
    take(c.short_name, r.long_name);
  if (!empty(r.long_name)) take(c.long_name, r.long_name);
  c.long_name_class = r.long_class;
  if (!empty(r.short_name)) {
    take(c.short_name, r.short_name);
    c.short_name_class = r.short_class;
  } else if (is_national_team(&c)) {
    take(c.short_name, c.long_name, 25);
    c.short_name_class = c.long_name_class;
  } else {
    // With no short name in the record, an unset class (-1) is taken from the long name only if
    // both names start with the same character. With long class 2 and short class -1, the same
    // initial gives 2; a different one leaves -1 for the language step below.
    c.short_name_class = (c.short_name[0] == c.long_name[0] && r.short_class == -1) ? c.long_name_class : r.short_class;
  }
  // Language 5, the one of esp.lng, turns an unset long class into 1 and an unset short class into
  // the long one, so -1 and -1 become 1 and 1. The long class must be settled first. In the other
  // languages both become 0.
  if (language == 5) {
    if (c.long_name_class == -1) c.long_name_class = 1;
    if (c.short_name_class == -1) c.short_name_class = c.long_name_class;
  } else {
    c.long_name_class = non_negative(c.long_name_class);
    c.short_name_class = non_negative(c.short_name_class);
  }
}

// Whether the header's counts are those of the loaded world (the clubs go through the
// club order, so any count of them is taken).
bool header_fits_world(const NamesHeader& header) {
  // The indices follow NamesCount. Competitions are split in the file into those of nations, h[2],
  // and of clubs, h[5]; with the spare records they must make up the whole table. The sum is
  // widened so that large counts from a file cannot overflow it.
  const int32_t* h = header.count;
  return h[1] == db_continent_count && h[3] == db_nation_count && h[4] == db_city_count && h[6] == db_stadium_count &&
         h[7] == db_staff_comp_count && static_cast<long long>(h[2]) + h[5] + SPARE_COMP_RECORDS == db_comp_count;
}

// Reads one names file into the world. 0 when it cannot be opened or does not agree.
int apply_names_file(const std::string& path, int language, int base_step, int total) {
  // The sections must be read in the order of NAMES_SECTIONS, since nothing in the file marks
  // where one ends. Each is applied before the next is read.
  FILE* f = tracked_fopen(path.c_str(), "rb");
  if (!f) return 0;
  auto fail = [&]() {
    tracked_fclose(f);
    return 0;
  };
  NamesHeader header;
  // Both checks come before the first name is changed, and the loops below index the world's
  // tables by the header's counts on the strength of them.
  if (!read_names_header(f, header) || !header_fits_world(header)) return fail();
  const int32_t* h = header.count;

  std::vector<NF_CLUB> clubs;
  if (!read_section(f, h[0], clubs)) return fail();
  for (int32_t j = 0; j < db_club_count; ++j) {
    // Club-order entries outside the names file are skipped.
    const int32_t record = db_club_order ? db_club_order[j] : j;
    if (record < 0 || record >= h[0]) continue;
    apply_club(clubs[static_cast<std::size_t>(record)], db_clubs[j], language);
  }
  progress(base_step + 1, total);

  std::vector<NF_CONTINENT> continents;
  if (!read_section(f, h[1], continents)) return fail();
  for (int32_t i = 0; i < h[1]; ++i) {
    const NF_CONTINENT& r = continents[static_cast<std::size_t>(i)];
    CONTINENT& c = db_continents[i];
    if (!empty(r.name)) take(c.name, r.name);
    if (!empty(r.abbreviation)) take(c.abbreviation, r.abbreviation);
    if (!empty(r.adjective)) take(c.adjective, r.adjective);
    if (!empty(r.long_name)) take(c.long_name, r.long_name);
    if (!empty(r.second_name)) take(c.second_name, r.second_name);
    c.name_class = non_negative(r.name_class);
    // Unlike the class of the name, these two are stored as they come, negative values included.
    c.long_name_class = r.long_class;
    c.second_name_class = r.second_class;
  }
  progress(base_step + 2, total);

  std::vector<NF_COMP> nation_comps;
  if (!read_section(f, h[2], nation_comps)) return fail();
  // The table holds the club competitions first, then those of nations, then the spare records.
  // With 40 club and 100 nation competitions, these records fill 40 to 139.
  apply_comp_names(nation_comps, db_comps + h[5]);
  progress(base_step + 3, total);

  std::vector<NF_NATION> nations;
  if (!read_section(f, h[3], nations)) return fail();
  for (int32_t i = 0; i < h[3]; ++i) {
    const NF_NATION& r = nations[static_cast<std::size_t>(i)];
    NATION& n = db_nations[i];
    apply_comp_like(r, n);
    if (!empty(r.abbreviation)) take(n.abbreviation, r.abbreviation);
    if (!empty(r.nationality)) take(n.nationality, r.nationality);
  }
  progress(base_step + 4, total);

  std::vector<NF_NAME> places;
  // Stadiums precede cities in the file although the header counts cities first, hence h[6] before
  // h[4].
  if (!read_section(f, h[6], places)) return fail();
  apply_place_names(places, db_stadiums);
  progress(base_step + 5, total);

  // The vector is reused; read_section resizes it to the city count and overwrites the stadium
  // records.
  if (!read_section(f, h[4], places)) return fail();
  apply_place_names(places, db_cities);
  progress(base_step + 6, total);

  std::vector<NF_AWARD> awards;
  if (!read_section(f, h[7], awards)) return fail();
  for (int32_t i = 0; i < h[7]; ++i) apply_comp_like(awards[static_cast<std::size_t>(i)], db_staff_comps[i]);
  progress(base_step + 7, total);

  // The club competitions are the last section though they fill the start of the table.
  std::vector<NF_COMP> club_comps;
  if (!read_section(f, h[5], club_comps)) return fail();
  apply_comp_names(club_comps, db_comps);
  tracked_fclose(f);
  progress(base_step + 8, total);
  return 1;
}

}  // namespace

const char* names_file_name(int language) {
  return language >= 0 && language <= 10 ? kFiles[language] : nullptr;
}

const NamesSection NAMES_SECTIONS[8] = {
    {NAMES_CLUBS, NAMES_CLUB_BYTES},         {NAMES_CONTINENTS, NAMES_CONTINENT_BYTES},
    {NAMES_NATION_COMPS, NAMES_COMP_BYTES},  {NAMES_NATIONS, NAMES_NATION_BYTES},
    {NAMES_STADIUMS, NAMES_STADIUM_BYTES},   {NAMES_CITIES, NAMES_CITY_BYTES},
    {NAMES_AWARDS, NAMES_AWARD_BYTES},       {NAMES_CLUB_COMPS, NAMES_COMP_BYTES},
};

bool read_names_header(FILE* f, NamesHeader& header) {
  // An empty names file is still 36 bytes, 32 of counts and 4 of trailer. An ftell failure gives
  // -1 and is refused by the same size test.
  if (!f || std::fseek(f, 0, SEEK_END) != 0) return false;
  const long long size = std::ftell(f);
  if (size < NAMES_HEADER_BYTES + 4 || std::fseek(f, 0, SEEK_SET) != 0) return false;
  // The trailer is read first because it decides whether the counts need swapping. The read of the
  // counts relies on the file standing at its start after this call.
  const uint32_t trailer = read_file_trailer(f);
  if (std::fread(header.count, 4, 8, f) != 8) return false;
  if (trailer == TRAILER_OTHER_ORDER) swap_int32_array(header.count, 8);
  long long needed = NAMES_HEADER_BYTES + 4;
  // The sum is kept in 64 bits, as a large count times a record size would overflow 32. A file
  // longer than needed passes here; names_file_fits_world is the stricter test.
  for (const NamesSection& s : NAMES_SECTIONS) {
    if (header.count[s.count] < 0) return false;
    needed += static_cast<long long>(header.count[s.count]) * s.record_bytes;
  }
  // Counts the file cannot hold are a damaged file, not a short read to stumble over.
  return needed <= size;
}

bool names_file_fits_world(const char* path) {
  FILE* f = path ? tracked_fopen(path, "rb") : nullptr;
  if (!f) return false;
  // Zeroed because the sum below runs even when the header could not be read.
  NamesHeader header{};
  bool ok = read_names_header(f, header) && header_fits_world(header) && std::fseek(f, 0, SEEK_END) == 0;
  long long needed = NAMES_HEADER_BYTES + 4;
  for (const NamesSection& s : NAMES_SECTIONS) needed += static_cast<long long>(header.count[s.count]) * s.record_bytes;
  // The file still stands at its end from the fseek above, so ftell gives its size, which must
  // match exactly.
  ok = ok && std::ftell(f) == needed;
  tracked_fclose(f);
  return ok;
}

void forget_names_files() { delete_temp_files("*.lng"); }

const char* names_file_path(int language) {
  const char* file = names_file_name(language);
  return file ? make_path("KV3_TEMP", file) : nullptr;
}

void set_names_progress_hook(NamesProgressHook hook) { g_progress = hook; }
int database_language() { return db_language; }

int language_names_file_exists(int language) {
  const char* path = names_file_path(language);
  return path && file_exists(path) ? 1 : 0;
}

// Does nothing without a loaded world or when the language is already set. Languages from 2 up
// take two passes, English and then their own file on top. As empty texts leave a name alone, a
// gap in ger.lng after a switch from French shows the English name and not the French one.
void reload_database_names(int language, int second_step) {
  if (!db_nations || language == db_language) return;
  int stored = language;
  if (language == 0 || language == 1) {
    // A pass has eight steps. Alone it runs to 8 of 8; as the first of two it runs to 8 of 16 and
    // the second pass goes on from 9.
    const int total = second_step ? 16 : 8;
    progress(0, total);
    // The path is copied into a string because names_file_path returns make_path's buffer.
    if (!apply_names_file(std::string(names_file_path(0)), language, 0, total)) {
      report_failure("Database", __LINE__);
      return;
    }
  } else {
    if (language < 2 || language > 10) {
      report_failure("Database", __LINE__);
      // Taken as French; the stored language is then French too, never an unknown id.
      stored = 2;
    }
    // Returns at once if the language is already 0, since the names are then English. Otherwise a
    // successful pass sets db_language to 0.
    reload_database_names(0, 1);
    if (!apply_names_file(std::string(names_file_path(stored)), stored, 8, 16)) {
      report_failure("Database", __LINE__);
      return;
    }
  }
  // Reached only when the last file was applied, so a failed second pass leaves the language the
  // first pass stored.
  db_language = stored;
}

int write_names_file(const char* path, bool other_order) {
  FILE* f = tracked_fopen(path, "wb");
  if (!f) return 0;
  // The reverse of the sum in header_fits_world. With 150 competitions, 100 of them of nations and
  // 10 spare, 40 would be of clubs.
  const int32_t club_comps = db_comp_count - db_nation_comp_count - SPARE_COMP_RECORDS;
  int32_t h[8] = {db_club_count,   db_continent_count, db_nation_comp_count, db_nation_count,
                  db_city_count,   club_comps < 0 ? 0 : club_comps, db_stadium_count, db_staff_comp_count};
  // Only this copy is swapped; h stays in native order because the loops below count with it.
  int32_t header[8];
  std::memcpy(header, h, sizeof header);
  if (other_order) swap_int32_array(header, 8);
  // The first failed write clears ok, which ends every later loop before its next record.
  bool ok = std::fwrite(header, 4, 8, f) == 8;
  for (int32_t i = 0; ok && i < h[0]; ++i) {
    // Starting from zeroes keeps the bytes after each terminator zero in the file, since take
    // writes none of them.
    NF_CLUB r{};
    take(r.long_name, db_clubs[i].long_name);
    r.long_class = db_clubs[i].long_name_class;
    take(r.short_name, db_clubs[i].short_name);
    r.short_class = db_clubs[i].short_name_class;
    ok = std::fwrite(&r, sizeof r, 1, f) == 1;
  }
  for (int32_t i = 0; ok && i < h[1]; ++i) {
    const CONTINENT& c = db_continents[i];
    NF_CONTINENT r{};
    take(r.name, c.name);
    r.name_class = c.name_class;
    take(r.abbreviation, c.abbreviation);
    take(r.adjective, c.adjective);
    take(r.long_name, c.long_name);
    r.long_class = c.long_name_class;
    take(r.second_name, c.second_name);
    r.second_class = c.second_name_class;
    ok = std::fwrite(&r, sizeof r, 1, f) == 1;
  }
  // Shared by the two competition sections, which stand apart in the file: nations' third, clubs'
  // last.
  auto write_comp = [&](const COMP_RECORD& c) {
    NF_COMP r{};
    take(r.name, c.name);
    r.name_class = c.name_class;
    take(r.short_name, c.short_name);
    r.short_class = c.short_name_class;
    take(r.abbreviation, c.abbreviation);
    return std::fwrite(&r, sizeof r, 1, f) == 1;
  };
  for (int32_t i = 0; ok && i < h[2]; ++i) ok = write_comp(db_comps[h[5] + i]);
  for (int32_t i = 0; ok && i < h[3]; ++i) {
    const NATION& n = db_nations[i];
    NF_NATION r{};
    take(r.name, n.name);
    r.name_class = n.name_class;
    take(r.short_name, n.short_name);
    r.short_class = n.short_name_class;
    take(r.abbreviation, n.abbreviation);
    take(r.nationality, n.nationality);
    ok = std::fwrite(&r, sizeof r, 1, f) == 1;
  }
  // Stadiums then cities, the order in which apply_names_file reads them.
  for (int32_t i = 0; ok && i < h[6]; ++i) {
    NF_NAME r{};
    take(r.name, db_stadiums[i].name);
    r.name_class = db_stadiums[i].name_class;
    ok = std::fwrite(&r, sizeof r, 1, f) == 1;
  }
  for (int32_t i = 0; ok && i < h[4]; ++i) {
    NF_NAME r{};
    take(r.name, db_cities[i].name);
    r.name_class = db_cities[i].name_class;
    ok = std::fwrite(&r, sizeof r, 1, f) == 1;
  }
  for (int32_t i = 0; ok && i < h[7]; ++i) {
    const STAFF_COMP& a = db_staff_comps[i];
    NF_AWARD r{};
    take(r.name, a.name);
    r.name_class = a.name_class;
    take(r.short_name, a.short_name);
    r.short_class = a.short_name_class;
    ok = std::fwrite(&r, sizeof r, 1, f) == 1;
  }
  for (int32_t i = 0; ok && i < h[5]; ++i) ok = write_comp(db_comps[i]);
  // The last four bytes tell read_names_header whether to swap the counts back.
  const uint32_t trailer = other_order ? TRAILER_OTHER_ORDER : TRAILER_NATIVE_ORDER;
  ok = ok && std::fwrite(&trailer, 4, 1, f) == 1;
  // The close stands first in the condition so that it runs even after a failed write; a close
  // that reports an error makes the result 0 too.
  ok = (tracked_fclose(f) == 0) && ok;
  return ok ? 1 : 0;
}

/*
 * Loads one language of a translation file and looks templates up in it. setup_language picks the
 * first language and calls load_language, which checks the header, finds the column and either
 * keeps its records in a sorted table or only checks them. find_language_string then searches that
 * table, or scans the file again in file mode. All of this shares g_db and current_language,
 * without locking; a current language of LANGUAGE_NONE means that nothing is loaded, and
 * load_language refuses to run until setup_language has set one.
 */
#include "text/language_db.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/language.h"
#include "platform/template.h"
#include "text/format.h"

namespace {

// Three 4-byte integers: version, string count and column count. The column ids follow them.
constexpr int64_t kHeaderFixed = 12;

// State of the one loaded database. Path and mode outlive a load; load_language resets the counts,
// columns and table before it opens the file.
struct LanguageDatabase {
  std::string path;
  int mode = LANGUAGE_MEMORY_MODE;
  int strings = 0;
  int columns = 0;
  // Index among the file's columns, -1 while none is chosen. Column 0 has no translation field in
  // a record.
  int column = -1;
  // Distinct ids in file order, so the first one is the fallback language.
  int offered[LANGUAGE_MAX_COLUMNS] = {};
  int offered_count = 0;
  // Filled in memory mode only, and sorted by key, which the binary search relies on.
  std::vector<LANGUAGE_STRING> table;
  // Holds the latest failure; a later success does not clear it.
  char failure[64] = "";
};

LanguageDatabase g_db;
LanguageProgressHook g_progress = nullptr;

// The caller owns the copy and must release it with delete[], as LANGUAGE_STRING does.
char* copy_text(const char* s) {
  const std::size_t n = std::strlen(s);
  char* c = new char[n + 1];
  std::memcpy(c, s, n + 1);
  return c;
}

void record_failure(const char* message) {
  std::snprintf(g_db.failure, sizeof g_db.failure, "%s", message);
}

// Returns 0, the failure result of the public functions, so that callers can report and return in
// one statement.
int fail(int line, const char* message) {
  record_failure(message);
  report_failure("langlib", line, message);
  return 0;
}

// Reverses the four bytes: 0x11223344 becomes 0x44332211.
uint32_t swap32(uint32_t v) {
  return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

// Copied bytewise because p points into a byte buffer and need not be aligned for an integer.
int32_t get_int(const unsigned char* p, bool swap) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return static_cast<int32_t>(swap ? swap32(v) : v);
}

// The header of an open database, checked against the size of the file.
struct Header {
  int32_t version = 0;
  int32_t strings = 0;
  int32_t columns = 0;
  int32_t ids[LANGUAGE_MAX_COLUMNS] = {};
  bool swap = false;
};

enum class HeaderResult { ok, not_database };

// On ok the file stands at the first string record, and both callers read on from there without
// seeking.
HeaderResult read_header(FILE* f, Header& h) {
  if (std::fseek(f, 0, SEEK_END) != 0) return HeaderResult::not_database;
  const long size = std::ftell(f);
  // Also catches the -1 of a failed ftell, and keeps size - 4 below from going negative.
  if (size < kHeaderFixed) return HeaderResult::not_database;
  int64_t body = size;
  unsigned char word[4];
  if (std::fseek(f, size - 4, SEEK_SET) != 0 || std::fread(word, 1, 4, f) != 4) return HeaderResult::not_database;
  uint32_t trailer;
  // Read without swapping, since this word is what tells the byte order. It is optional: without
  // it the whole file is body and the integers are taken as native.
  std::memcpy(&trailer, word, 4);
  // Both trailer words read the same in either byte order.
  if (trailer == TRAILER_OTHER_ORDER || trailer == TRAILER_NATIVE_ORDER) body -= 4;
  h.swap = trailer == TRAILER_OTHER_ORDER;

  unsigned char fixed[kHeaderFixed];
  if (std::fseek(f, 0, SEEK_SET) != 0 || std::fread(fixed, 1, sizeof fixed, f) != sizeof fixed)
    return HeaderResult::not_database;
  h.version = get_int(fixed, h.swap);
  h.strings = get_int(fixed + 4, h.swap);
  h.columns = get_int(fixed + 8, h.swap);
  if (h.version != 1 && h.version != 2) return HeaderResult::not_database;
  // The column limit must hold before the ids are read, as both id arrays have room for
  // LANGUAGE_MAX_COLUMNS.
  if (h.columns < 1 || h.columns > LANGUAGE_MAX_COLUMNS || h.strings < 0) return HeaderResult::not_database;
  // Two columns and three strings need 12 + 8 + 3 * 1170 = 3530 bytes, or 3534 with a trailer. The
  // exact match ties the string count to the real file size before anything is allocated from it.
  // The sum is done in 64 bits because a large count would overflow 32.
  const int64_t expected = kHeaderFixed + 4LL * h.columns + int64_t{h.strings} * language_record_size(h.columns);
  if (expected != body) return HeaderResult::not_database;
  unsigned char ids[4 * LANGUAGE_MAX_COLUMNS];
  if (std::fread(ids, 4, static_cast<std::size_t>(h.columns), f) != static_cast<std::size_t>(h.columns))
    return HeaderResult::not_database;
  for (int i = 0; i < h.columns; ++i) {
    h.ids[i] = get_int(ids + 4 * i, h.swap);
    if (h.ids[i] < 0) return HeaderResult::not_database;
  }
  return HeaderResult::ok;
}

bool terminated(const unsigned char* p, int size) { return std::memchr(p, 0, static_cast<std::size_t>(size)) != nullptr; }

// One record's fields for one column, checked: every text ends inside its field, the
// stored argument format is exactly the one the key's placeholders give, and every mark
// of the translation names one of those arguments.
struct Record {
  // The three pointers are borrowed, from the read buffer or from a table entry, so a Record must
  // be used before its source changes.
  const char* key;
  const char* format;
  const char* translation;
  int32_t order[LANGUAGE_ORDER_COUNT];
};

// The terminators are checked first, because the scans and comparisons after them run until a zero
// byte.
bool parse_record(const unsigned char* rec, int column, bool swap, Record& r) {
  if (!terminated(rec, LANGUAGE_KEY_SIZE) || !terminated(rec + LANGUAGE_KEY_SIZE, LANGUAGE_FORMAT_SIZE)) return false;
  r.key = reinterpret_cast<const char*>(rec);
  r.format = reinterpret_cast<const char*>(rec + LANGUAGE_KEY_SIZE);
  if (template_argument_format(r.key) != r.format) return false;
  int arguments = 0;
  scan_template(r.key, [&](const TEMPLATE_PIECE& p) { arguments += p.kind == TEMPLATE_PIECE::PLACEHOLDER; });
  if (arguments > TEMPLATE_MAX_PLACEHOLDERS) return false;
  // The first column has no translation or order in the record, so both are filled in as empty.
  if (column < 1) {
    r.translation = "";
    std::memset(r.order, 0, sizeof r.order);
    return true;
  }
  // 580 is the key plus the format (550 + 30), and 590 a translation plus its order (550 + 10 *
  // 4). Column 1 starts at 580 and column 2 at 1170.
  const unsigned char* col = rec + 580 + 590 * (column - 1);
  if (!terminated(col, LANGUAGE_TRANSLATION_SIZE)) return false;
  r.translation = reinterpret_cast<const char*>(col);
  for (int k = 0; k < LANGUAGE_ORDER_COUNT; ++k) r.order[k] = get_int(col + LANGUAGE_TRANSLATION_SIZE + 4 * k, swap);
  int marks = 0;
  for (const char* t = r.translation; *t; ++t)
    if (*t == LANGUAGE_ARGUMENT_MARK) {
      // The nth mark takes the argument named by order[n]. With two arguments and two marks, an
      // order of 1, 0 passes and 1, 2 fails. Entries beyond the last mark are not checked.
      if (marks >= LANGUAGE_ORDER_COUNT || r.order[marks] < 0 || r.order[marks] >= arguments) return false;
      ++marks;
    }
  return true;
}

// Swapping with an empty vector gives the memory back; clear() would keep the capacity.
void clear_table() {
  std::vector<LANGUAGE_STRING>().swap(g_db.table);
}

// Old strings are freed before the new ones are copied, so neither key nor r may point into s.
void fill_string(LANGUAGE_STRING& s, const char* key, const Record& r) {
  delete[] s.key;
  delete[] s.argument_format;
  delete[] s.translation;
  s.key = copy_text(key);
  s.argument_format = copy_text(r.format);
  s.translation = copy_text(r.translation);
  std::memcpy(s.argument_order, r.order, sizeof s.argument_order);
}

void send_progress(const char* text, int value, int total) {
  if (g_progress) g_progress(text, value, total);
}

// Reads (memory mode) or checks (file mode) every record of the current column.
int read_strings(FILE* f, const Header& h, const char* progress_text) {
  // Takes over f: each return below closes it. The failure returns also empty the table and drop
  // the current language, so a half-read one is not left in use. g_db.column must be set
  // beforehand.
  const bool keep = g_db.mode == LANGUAGE_MEMORY_MODE;
  if (keep) {
    try {
      g_db.table.resize(static_cast<std::size_t>(h.strings));
    } catch (const std::bad_alloc&) {
      clear_table();
      current_language = LANGUAGE_NONE;
      tracked_fclose(f);
      return fail(__LINE__, "Unable to allocate memory for language");
    }
  }
  if (progress_text) send_progress(progress_text, 0, h.strings);
  std::vector<unsigned char> rec(static_cast<std::size_t>(language_record_size(h.columns)));
  char key[LANGUAGE_KEY_SIZE];
  for (int i = 0; i < h.strings; ++i) {
    Record r;
    // parse_record has to run before normalising, since it proves that the key ends inside its
    // field.
    if (std::fread(rec.data(), 1, rec.size(), f) != rec.size() || !parse_record(rec.data(), g_db.column, h.swap, r) ||
        !normalise_language_template(r.key, key, sizeof key)) {
      clear_table();
      current_language = LANGUAGE_NONE;
      tracked_fclose(f);
      return fail(__LINE__, "File is not a database file");
    }
    // The table stores the normalised key, the form in which look-ups compare.
    if (keep) fill_string(g_db.table[static_cast<std::size_t>(i)], key, r);
    // For 600 strings this reports 1, 251, 501 and 600; the second test makes sure that the total
    // is reached.
    if (progress_text && (i % 250 == 0 || i == h.strings - 1)) send_progress(progress_text, i + 1, h.strings);
  }
  // Records may come in any order in the file. Among equal keys the sort promises no order, so
  // which duplicate a look-up returns is open.
  if (keep)
    std::sort(g_db.table.begin(), g_db.table.end(),
              [](const LANGUAGE_STRING& a, const LANGUAGE_STRING& b) { return compare_language_strings(a, b) < 0; });
  tracked_fclose(f);
  return 1;
}

int compare_keys(const char* a, const char* b) {
  const int c = std::strcmp(a, b);  // strcmp compares as unsigned char
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// Opens and scans the file for each look-up, and the first matching key wins. A key that is
// unterminated or too long is passed over.
int find_in_file(LANGUAGE_STRING* result, const char* wanted) {
  FILE* f = tracked_fopen(g_db.path.c_str(), "rb");
  if (!f) return fail(__LINE__, "Unable to open database file");
  Header h;
  int found = 0;
  // The file may have changed since it was loaded: its column must still be ours.
  if (read_header(f, h) == HeaderResult::ok && h.columns == g_db.columns && h.ids[g_db.column] == current_language) {
    std::vector<unsigned char> rec(static_cast<std::size_t>(language_record_size(h.columns)));
    char key[LANGUAGE_KEY_SIZE];
    for (int i = 0; i < h.strings && !found; ++i) {
      if (std::fread(rec.data(), 1, rec.size(), f) != rec.size()) break;
      if (!terminated(rec.data(), LANGUAGE_KEY_SIZE)) continue;
      if (!normalise_language_template(reinterpret_cast<const char*>(rec.data()), key, sizeof key)) continue;
      if (std::strcmp(key, wanted) != 0) continue;
      Record r;
      // Only the matching record gets the full check. If it fails, the search ends as not found,
      // without trying later duplicates or recording a failure.
      if (!parse_record(rec.data(), g_db.column, h.swap, r)) break;
      fill_string(*result, key, r);
      found = 1;
    }
  }
  tracked_fclose(f);
  return found;
}

}  // namespace

LANGUAGE_STRING::~LANGUAGE_STRING() {
  delete[] key;
  delete[] argument_format;
  delete[] translation;
}

// The source gives up its pointers, or both objects would delete the same strings. Growing and
// sorting the table rely on moves, as copying is deleted.
LANGUAGE_STRING::LANGUAGE_STRING(LANGUAGE_STRING&& o) noexcept
    : key(o.key), argument_format(o.argument_format), translation(o.translation) {
  std::memcpy(argument_order, o.argument_order, sizeof argument_order);
  o.key = o.argument_format = o.translation = nullptr;
}

// Swapping hands the old strings to the other object, whose destructor frees them.
LANGUAGE_STRING& LANGUAGE_STRING::operator=(LANGUAGE_STRING&& o) noexcept {
  if (this != &o) {
    std::swap(key, o.key);
    std::swap(argument_format, o.argument_format);
    std::swap(translation, o.translation);
    std::memcpy(argument_order, o.argument_order, sizeof argument_order);
  }
  return *this;
}

// A null key sorts like an empty one.
int compare_language_strings(const LANGUAGE_STRING& a, const LANGUAGE_STRING& b) {
  return compare_keys(a.key ? a.key : "", b.key ? b.key : "");
}

// capacity includes the terminator, so a 550-byte buffer takes 549 characters. Only the blank
// itself is dropped, not tabs, and a backslash before any other character stays. After a false
// return, out has no terminator.
bool normalise_language_template(const char* t, char* out, int capacity) {
  int n = 0;
  for (; *t; ++t) {
    char c = *t;
    if (c == ' ' || c == '{' || c == '}') continue;
    // Reading t[1] stays inside the string, since at worst it is the terminator.
    if (c == '\\' && t[1] == 'n') {
      c = '\n';
      ++t;
    } else if (c == '\\' && t[1] == '"') {
      c = '"';
      ++t;
    }
    if (n + 1 >= capacity) return false;
    out[n++] = c;
  }
  out[n] = 0;
  return true;
}

int setup_language(const char* path, int mode) {
  g_db.path = path ? path : "";
  g_db.mode = mode;
  // Made current first so that the load's own check passes.
  current_language = language_from_environment();
  // The id is passed by value, so it survives load_language resetting current_language.
  return load_language(current_language, 0);
}

int load_language(int id, int show_progress) {
  // A failed load or a shutdown also leads here, since both leave no current language;
  // setup_language must then run again.
  if (current_language == LANGUAGE_NONE) return fail(__LINE__, "Setup not yet called");
  char progress_text[200] = "";
  // Formatted now, while the language being left is still current.
  if (show_progress) format_text(progress_text, sizeof progress_text, "Changing Language");

  // Everything is reset before the file is opened, so a failure below cannot leave the old
  // language half in place.
  clear_table();
  current_language = LANGUAGE_NONE;
  g_db.column = -1;
  g_db.offered_count = 0;
  g_db.strings = g_db.columns = 0;

  FILE* f = tracked_fopen(g_db.path.c_str(), "rb");
  if (!f) return fail(__LINE__, "Unable to open database file");
  Header h;
  if (read_header(f, h) != HeaderResult::ok) {
    tracked_fclose(f);
    return fail(__LINE__, "File is not a database file");
  }
  g_db.strings = h.strings;
  g_db.columns = h.columns;
  for (int i = 0; i < h.columns; ++i) {
    // A version 2 file neither offers nor selects its two English ids, so asking for one of them
    // ends in the fallback below.
    if (h.version == 2 && (h.ids[i] == LANGUAGE_ENGLISH || h.ids[i] == LANGUAGE_US_ENGLISH)) continue;
    // The first column with the id wins; repeated ids are offered once.
    if (g_db.column < 0 && h.ids[i] == id) g_db.column = i;
    bool seen = false;
    for (int j = 0; j < g_db.offered_count; ++j) seen = seen || g_db.offered[j] == h.ids[i];
    if (!seen) g_db.offered[g_db.offered_count++] = h.ids[i];
  }
  if (g_db.column < 0) {
    // Only recorded, not reported, because the first offered language is tried next. The message
    // remains even if that succeeds.
    record_failure("Requested language not found in database");
    tracked_fclose(f);
    if (g_db.offered_count == 0) return 0;
    // Needed to pass the check at the top of the nested call. That call finds this id in the same
    // file, so it does not fall back again unless the file has changed.
    current_language = g_db.offered[0];
    return load_language(g_db.offered[0], show_progress);
  }
  current_language = id;
  // English needs no table, because look-ups return before searching. US English does go on to
  // read its column.
  if (id == LANGUAGE_ENGLISH) {
    tracked_fclose(f);
    return 1;
  }
  return read_strings(f, h, show_progress ? progress_text : nullptr);
}

int is_language_available(int id) {
  if (current_language == LANGUAGE_NONE) return fail(__LINE__, "Setup not yet called");
  for (int i = 0; i < g_db.offered_count; ++i)
    if (g_db.offered[i] == id) return 1;
  return 0;
}

void shutdown_language() {
  clear_table();
  current_language = LANGUAGE_NONE;
  g_db.column = -1;
  g_db.offered_count = 0;
}

// On 0, result and index_out are left alone. On 1, result owns fresh copies that stay valid after
// another language is loaded.
int find_language_string(LANGUAGE_STRING* result, const char* tmpl, int* index_out) {
  if (!result || !tmpl || current_language == LANGUAGE_NONE || g_db.column < 0) return 0;
  if (current_language == LANGUAGE_ENGLISH) return 0;
  char wanted[LANGUAGE_KEY_SIZE];
  if (!normalise_language_template(tmpl, wanted, sizeof wanted)) return 0;
  if (g_db.mode != LANGUAGE_MEMORY_MODE) return find_in_file(result, wanted);
  std::size_t lo = 0, hi = g_db.table.size();
  // The wanted key, if present, lies in [lo, hi). With five entries and the key at index 3, mid
  // goes 2, 4, 3.
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    const int c = compare_keys(g_db.table[mid].key, wanted);
    if (c == 0) {
      const LANGUAGE_STRING& s = g_db.table[mid];
      // Borrows the entry's strings; fill_string makes the copies.
      Record r{s.key, s.argument_format, s.translation, {}};
      std::memcpy(r.order, s.argument_order, sizeof r.order);
      fill_string(*result, s.key, r);
      if (index_out) *index_out = static_cast<int>(mid);
      return 1;
    }
    if (c < 0) lo = mid + 1;
    else hi = mid;
  }
  return 0;
}

const char* language_failure_text() { return g_db.failure; }
int offered_language_count() { return g_db.offered_count; }
int offered_language(int i) { return i >= 0 && i < g_db.offered_count ? g_db.offered[i] : LANGUAGE_NONE; }
// Counts table entries, so it is 0 in file mode and for English.
int language_string_count() { return static_cast<int>(g_db.table.size()); }
void set_language_progress_hook(LanguageProgressHook hook) { g_progress = hook; }

int language_for_keyboard_layout(unsigned layout) {
  // The low 16 bits hold the language: ten bits of primary language, then six of sublanguage.
  // 0x0409 splits into 9 and 1, US English; 0x0809 into 9 and 2, English.
  const unsigned lang = layout & 0xFFFFu;
  const unsigned primary = lang & 0x3FFu;
  const unsigned sub = lang >> 10;
  switch (primary) {
    case 6: return LANGUAGE_DANISH;
    case 7: return LANGUAGE_GERMAN;
    case 9: return sub == 1 ? LANGUAGE_US_ENGLISH : LANGUAGE_ENGLISH;
    case 10: return LANGUAGE_SPANISH;
    case 12: return LANGUAGE_FRENCH;
    case 16: return LANGUAGE_ITALIAN;
    case 19: return LANGUAGE_DUTCH;
    case 20: return LANGUAGE_NORWEGIAN;
    case 22: return LANGUAGE_PORTUGUESE;
    case 29: return LANGUAGE_SWEDISH;
    default: return LANGUAGE_ENGLISH;
  }
}

int language_for_locale(const char* locale) {
  if (!locale) return LANGUAGE_ENGLISH;
  char code[4] = "";
  int n = 0;
  // At most three letters are taken, leaving code[3] for the terminator. "pt_BR.UTF-8" gives "pt"
  // and the region "BR.UTF-8"; a three-letter code matches no entry and ends as English.
  while (n < 3 && std::isalpha(static_cast<unsigned char>(locale[n]))) {
    code[n] = static_cast<char>(std::tolower(static_cast<unsigned char>(locale[n])));
    ++n;
  }
  code[n] = 0;
  const char* region = locale[n] == '_' ? locale + n + 1 : "";
  struct Code {
    const char* code;
    int id;
  };
  static const Code kCodes[] = {{"da", LANGUAGE_DANISH},     {"de", LANGUAGE_GERMAN},    {"es", LANGUAGE_SPANISH},
                                {"fr", LANGUAGE_FRENCH},     {"it", LANGUAGE_ITALIAN},   {"nl", LANGUAGE_DUTCH},
                                {"nb", LANGUAGE_NORWEGIAN},  {"nn", LANGUAGE_NORWEGIAN}, {"no", LANGUAGE_NORWEGIAN},
                                {"pt", LANGUAGE_PORTUGUESE}, {"sv", LANGUAGE_SWEDISH}};
  if (std::strcmp(code, "en") == 0)
    return std::strncmp(region, "US", 2) == 0 ? LANGUAGE_US_ENGLISH : LANGUAGE_ENGLISH;
  for (const Code& c : kCodes)
    if (std::strcmp(code, c.code) == 0) return c.id;
  return LANGUAGE_ENGLISH;
}

int language_from_environment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    // The first variable that is not empty decides, even when its language is unknown: with
    // LC_ALL=C and LANG=sv_SE the result is English.
    if (v && *v) return language_for_locale(v);
  }
  return LANGUAGE_ENGLISH;
}

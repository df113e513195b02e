/*
 * Keeps ranked tables of managers' scores, one for the calendar year and one for each listed
 * nation, in a fixed-size file that is scrambled and carries a sum. Loading checks a whole file in
 * scratch memory before the live tables take it; saving builds the image, proves that it reads
 * back and swaps it in by renaming. New scores arrive through the two offer methods, which use
 * add_entry, or from another file through merge_file and merge_entry. Both ways replace a table's
 * last place and sort again, so they rely on each table being in rank order already. They change
 * memory only: save_to_disk must follow for the result to last.
 */
#include "club/hall_of_fame.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/person_names.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "text/format.h"

// While this is null, is_hall_of_fame_file answers 2 for any path.
HALL_OF_FAME* hall_of_fame = nullptr;

namespace {
constexpr const char* kSource = "hall_of_fame";
constexpr int kScrambleKeys = 480;

// The scrambling table: fixed values of our own, the same for writing and reading.
struct SCRAMBLE_TABLE {
  uint32_t k[kScrambleKeys];
};
// A xorshift sequence worked out at compile time. The start value must not be zero, as zero would
// only produce zeros. A change to the start value, the shifts, the mask or the number of keys
// changes the scrambling, and files already written would then fail their sum.
constexpr SCRAMBLE_TABLE make_scramble_table() {
  SCRAMBLE_TABLE t{};
  uint32_t x = 0x2545F491u;
  for (int i = 0; i < kScrambleKeys; ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    t.k[i] = x & 0x7FFFFFFFu;
  }
  return t;
}
constexpr SCRAMBLE_TABLE kScramble = make_scramble_table();

// The keys repeat past the end of the table: key(480) is key(0) again.
uint32_t key(std::size_t i) { return kScramble.k[i % kScrambleKeys]; }

// Returns the plain bytes' sum; the block is scrambled in place.
int32_t scramble(uint8_t* block, std::size_t length) {
  // Unsigned, so that a large sum wraps in a defined way; unscramble_hall_of_fame adds up in the
  // same type.
  uint32_t sum = 0;
  for (std::size_t i = 0; i < length; ++i) {
    // The byte is added before it is changed, because the reader checks the sum after restoring
    // the plain bytes.
    sum += block[i];
    block[i] = static_cast<uint8_t>(block[i] ^ (key(i) & 0xFF));
  }
  // Each step swaps two places picked by neighbouring keys. Later swaps move bytes that earlier
  // ones placed, so the reader must undo them from last to first. Equal places simply swap with
  // themselves.
  for (std::size_t i = 0; i < length; ++i) std::swap(block[key(i) % length], block[key(i + 1) % length]);
  return static_cast<int32_t>(sum);
}

// Higher scores first; equal scores by entry time, the earlier first.
bool ranks_before(const HALL_OF_FAME_ENTRY& a, const HALL_OF_FAME_ENTRY& b) {
  if (a.score != b.score) return a.score > b.score;
  return a.entry_time < b.entry_time;
}

// Seconds since 1970, held at the field's largest value past 2038.
int32_t entry_clock() {
  // The lower limit of 1 covers a clock that fails with -1, and keeps an entry's time above 0,
  // which merge_file requires before it takes an entry over.
  const long long now = static_cast<long long>(std::time(nullptr));
  return now > INT32_MAX ? INT32_MAX : now < 1 ? 1 : static_cast<int32_t>(now);
}

// Compares raw bytes, so leftovers behind a text's terminator count too. Empty places therefore
// have to be cleared with memset.
bool all_zero(const HALL_OF_FAME_ENTRY& e) {
  const uint8_t* p = reinterpret_cast<const uint8_t*>(&e);
  return std::all_of(p, p + sizeof e, [](uint8_t b) { return b == 0; });
}

// A dot counts only after the last separator: "hall.bin" with ".bad" gives "hall.bad", while
// "saves.d/hall" gives "saves.d/hall.bad".
std::string with_extension(const std::string& path, const char* extension) {
  const std::size_t dot = path.find_last_of('.');
  const std::size_t slash = path.find_last_of("/\\");
  const std::string stem = dot != std::string::npos && (slash == std::string::npos || dot > slash) ? path.substr(0, dot) : path;
  return stem + extension;
}

bool read_whole(const char* path, std::vector<uint8_t>& out, bool* missing) {
  *missing = false;
  // A null path is treated like a file that cannot be opened.
  FILE* f = path ? tracked_fopen(path, "rb") : nullptr;
  if (!f) {
    *missing = true;
    return false;
  }
  // One byte more than a sound file tells a long one.
  out.resize(HALL_OF_FAME_FILE_SIZE + 1);
  const std::size_t n = std::fread(out.data(), 1, out.size(), f);
  tracked_fclose(f);
  // A file that is too short or too long still returns true here; read_hall_of_fame_file refuses
  // it by its size.
  out.resize(n);
  return true;
}

// A nation's position is its table number, which also fixes where its entries lie in the file and
// which title in kTitles belongs to it. The order must therefore stay in step with both. Addresses
// are held rather than values, so a lookup reads the index as it stands at that moment. The first
// slot is null because table 0 is the year's.
const int32_t* const kNationKeys[HALL_OF_FAME_TABLES] = {
    nullptr,         &idx::ARGENTINA, &idx::AUSTRALIA, &idx::BELGIUM, &idx::BRAZIL,  &idx::CROATIA,
    &idx::DENMARK,   &idx::ENGLAND,   &idx::FINLAND,   &idx::FRANCE,  &idx::GERMANY, &idx::GREECE,
    &idx::HOLLAND,   &idx::REPUBLIC_OF_IRELAND,        &idx::ITALY,   &idx::JAPAN,   &idx::NORTHERN_IRELAND,
    &idx::NORWAY,    &idx::POLAND,    &idx::PORTUGAL,  &idx::RUSSIA,  &idx::SCOTLAND, &idx::SPAIN,
    &idx::SWEDEN,    &idx::TURKEY,    &idx::UNITED_STATES,            &idx::WALES,
};
}  // namespace

int hall_of_fame_nation_table(int32_t nation) {
  // Refused before the search, so that a negative nation cannot match an index that is itself
  // negative. The loop starts at 1 to avoid the null slot.
  if (nation < 0) return -1;
  for (int t = 1; t < HALL_OF_FAME_TABLES; ++t)
    if (*kNationKeys[t] == nation) return t;
  return -1;
}

// Works in place and leaves the block altered even when the sum does not match, so callers hand it
// a copy.
int unscramble_hall_of_fame(uint8_t* block, int32_t length, int32_t expected) {
  if (!block || length < 0) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const std::size_t n = static_cast<std::size_t>(length);
  // An empty block has the sum 0, and returning here also avoids a remainder by zero below.
  if (n == 0) return expected == 0 ? 1 : 0;
  // The writer's swaps in reverse. For three bytes the writer swaps by key pairs 0-1, 1-2, 2-3,
  // and this loop by 2-3, 1-2, 0-1. Counting down to 1 instead of 0 lets the unsigned counter end
  // the loop.
  for (std::size_t i = n; i >= 1; --i) std::swap(block[key(i - 1) % n], block[key(i) % n]);
  uint32_t sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    block[i] = static_cast<uint8_t>(block[i] ^ (key(i) & 0xFF));
    sum += block[i];
  }
  return static_cast<int32_t>(sum) == expected ? 1 : 0;
}

// The layout is four bytes of magic, one of version, the scrambled block and a four-byte sum. out
// is filled once the sum agrees, but a wrongly filled empty place can still refuse the file
// afterwards, so out should be scratch memory and not the live tables. reason may be null and is
// set only on refusal.
int read_hall_of_fame_file(const uint8_t* bytes, std::size_t size, HALL_OF_FAME_ENTRY* out, const char** reason) {
  auto refuse = [&](const char* why) {
    if (reason) *reason = why;
    return 0;
  };
  if (!bytes || !out) return refuse("no file");
  // The exact size comes first because the fixed offsets below read without further checks.
  if (size != HALL_OF_FAME_FILE_SIZE) return refuse("size");
  uint32_t magic = 0;
  std::memcpy(&magic, bytes, sizeof magic);
  if (magic != HALL_OF_FAME_MAGIC || bytes[4] != HALL_OF_FAME_VERSION) return refuse("header");
  std::vector<uint8_t> block(bytes + 5, bytes + 5 + HALL_OF_FAME_BLOCK);
  int32_t sum = 0;
  std::memcpy(&sum, bytes + 5 + HALL_OF_FAME_BLOCK, sizeof sum);
  if (!unscramble_hall_of_fame(block.data(), static_cast<int32_t>(block.size()), sum)) return refuse("sum");
  std::memcpy(static_cast<void*>(out), block.data(), block.size());
  // A sum can be forged: every text ends inside its field and an empty place holds nothing.
  for (int i = 0; i < HALL_OF_FAME_ENTRIES; ++i) {
    HALL_OF_FAME_ENTRY& e = out[i];
    e.name[sizeof e.name - 1] = 0;
    e.team[sizeof e.team - 1] = 0;
    if (e.score == 0 && !all_zero(e)) return refuse("empty place");
  }
  return 1;
}

HALL_OF_FAME::HALL_OF_FAME(const char* path)
    : entries(new HALL_OF_FAME_ENTRY[HALL_OF_FAME_ENTRIES]),
      path_(path ? std::string(path) : os_path(make_path("KV3_PREFS", HALL_OF_FAME_FILE))) {
  // An empty place is all zero, its date included.
  std::memset(static_cast<void*>(entries), 0, HALL_OF_FAME_BLOCK);
  // The tables are already cleared, so a first run writes an empty file. For a refused file,
  // load_from_disk has by now tried to move it aside.
  if (!load_from_disk()) save_to_disk();
}

HALL_OF_FAME::~HALL_OF_FAME() { delete[] entries; }

// A file that cannot be opened returns 0 quietly and leaves the tables as they were; a refused one
// clears them and reports. Only a file that passes in full is copied over the live tables.
int HALL_OF_FAME::load_from_disk() {
  std::vector<uint8_t> bytes;
  bool missing = false;
  if (!read_whole(path_.c_str(), bytes, &missing)) return 0;
  std::vector<HALL_OF_FAME_ENTRY> tables(HALL_OF_FAME_ENTRIES);
  const char* reason = "";
  if (!read_hall_of_fame_file(bytes.data(), bytes.size(), tables.data(), &reason)) {
    // The player's file is kept aside before an empty one takes its place, and before the
    // report, which may end the program.
    std::error_code ec;
    const std::string bad = with_extension(path_, ".bad");
    // Replaces an earlier .bad file. A failure goes into ec and is not thrown, so loading carries
    // on with empty tables.
    std::filesystem::rename(os_path(path_.c_str()), os_path(bad.c_str()), ec);
    std::memset(static_cast<void*>(entries), 0, HALL_OF_FAME_BLOCK);
    report_failure(kSource, __LINE__, reason);
    return 0;
  }
  std::memcpy(static_cast<void*>(entries), tables.data(), HALL_OF_FAME_BLOCK);
  return 1;
}

// The image goes to a temporary file first and takes the real name only when complete, so a
// failure on the way returns 0 with the previous file still in place.
int HALL_OF_FAME::save_to_disk() {
  std::vector<uint8_t> file(HALL_OF_FAME_FILE_SIZE);
  const uint32_t magic = HALL_OF_FAME_MAGIC;
  std::memcpy(file.data(), &magic, sizeof magic);
  file[4] = HALL_OF_FAME_VERSION;
  uint8_t* block = file.data() + 5;
  std::memcpy(block, static_cast<const void*>(entries), HALL_OF_FAME_BLOCK);
  // Scrambles the copy inside the image; the live entries stay plain.
  const int32_t sum = scramble(block, HALL_OF_FAME_BLOCK);
  std::memcpy(block + HALL_OF_FAME_BLOCK, &sum, sizeof sum);
  // The written bytes read back to the live tables before they go to disk.
  std::vector<uint8_t> check(block, block + HALL_OF_FAME_BLOCK);
  if (!unscramble_hall_of_fame(check.data(), static_cast<int32_t>(check.size()), sum) ||
      std::memcmp(check.data(), static_cast<const void*>(entries), HALL_OF_FAME_BLOCK) != 0) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  char temp[MAKE_PATH_SIZE];
  // The process id keeps two running games from writing the same temporary file. It lies beside
  // the target so that the rename stays within one file system.
  std::snprintf(temp, sizeof temp, "%s.%ld.new", path_.c_str(), static_cast<long>(getpid()));
  FILE* f = tracked_fopen(temp, "wb");
  if (!f) {
    message_box("Error saving to disk",
                "Unable to open the hall of fame file for writing extra data.\nPlease ensure that "
                "'hall_of_fame.bin' is writable before saving.");
    return 0;
  }
  const bool written = std::fwrite(file.data(), 1, file.size(), f) == file.size();
  // Closed whether or not the write succeeded. Buffered bytes may fail only at this point, so the
  // result counts as much as the write's.
  const bool closed = tracked_fclose(f) == 0;
  std::error_code ec;
  if (!written || !closed) {
    std::filesystem::remove(os_path(temp), ec);
    report_failure(kSource, __LINE__);
    return 0;
  }
  std::filesystem::rename(os_path(temp), os_path(path_.c_str()), ec);
  if (ec) {
    std::filesystem::remove(os_path(temp), ec);
    report_failure(kSource, __LINE__);
    return 0;
  }
  return 1;
}

// An empty place is a success too: it returns 1 with a zeroed entry, which the caller can tell by
// its score of 0.
int HALL_OF_FAME::get_entry(int table, int place, HALL_OF_FAME_ENTRY* out) const {
  if (!out || table < 0 || table >= HALL_OF_FAME_TABLES || place < 0 || place >= HALL_OF_FAME_PLACES) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  std::memcpy(static_cast<void*>(out), &entries[table * HALL_OF_FAME_PLACES + place], sizeof *out);
  return 1;
}

int HALL_OF_FAME::add_entry(int table, const STAFF* person, uint32_t score) {
  if (table < 0 || table >= HALL_OF_FAME_TABLES || !person) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  HALL_OF_FAME_ENTRY* places = &entries[table * HALL_OF_FAME_PLACES];
  // A score of 0 marks an empty place and is never entered. The tables are sorted, so beating the
  // last place is enough to get in; a tie with it is not. While the last place is empty, any
  // positive score enters.
  if (score == 0 || score <= places[HALL_OF_FAME_PLACES - 1].score) return 0;
  HALL_OF_FAME_ENTRY e;
  // Clears the bytes behind the texts as well, since the name check below compares the whole field
  // and merge_entry the whole entry.
  std::memset(static_cast<void*>(&e), 0, sizeof e);
  char name[PERSON_NAME_CAPACITY] = {};
  staff_name(person, name, static_cast<int16_t>(sizeof name), 1);
  std::snprintf(e.name, sizeof e.name, "%s", name);
  // A team is named only where the person is its manager; someone managing both gets
  // "club/nation".
  const CLUB* club = person->club_job == JOB_MANAGER ? club_of(person) : nullptr;
  const CLUB* nation = person->national_job == JOB_MANAGER ? national_team_of(person) : nullptr;
  char club_text[80] = {}, nation_text[80] = {};
  if (club) club_name(club, 0, club_text, sizeof club_text, 1, 0);
  if (nation) club_name(nation, 0, nation_text, sizeof nation_text, 1, 0);
  if (club && nation)
    std::snprintf(e.team, sizeof e.team, "%s/%s", club_text, nation_text);
  else if (club || nation)
    std::snprintf(e.team, sizeof e.team, "%s", club ? club_text : nation_text);
  else
    format_text(e.team, sizeof e.team, "No Club/Nation");
  e.entry_time = entry_clock();
  e.score = score;
  e.game_seed = game_id;
  e.game_date = current_date;
  // One place a manager, game and day.
  for (int i = 0; i < HALL_OF_FAME_PLACES - 1; ++i) {
    // The last place is not compared, as the new entry replaces it anyway. A match elsewhere
    // refuses the new entry whatever its score.
    const HALL_OF_FAME_ENTRY& p = places[i];
    if (std::memcmp(p.name, e.name, sizeof e.name) == 0 && p.game_seed == e.game_seed &&
        p.game_date.day == e.game_date.day && p.game_date.year == e.game_date.year)
      return 0;
  }
  places[HALL_OF_FAME_PLACES - 1] = e;
  // Only the last place can be out of order here, and the entry that stood there has dropped out
  // of the table.
  std::stable_sort(places, places + HALL_OF_FAME_PLACES, ranks_before);
  return 1;
}

// Takes the entry as it stands, with its own time, game and date, so merging the same file twice
// adds nothing. A duplicate of the last place is not found by the loop, but its equal score
// refuses it.
int HALL_OF_FAME::merge_entry(int table, const HALL_OF_FAME_ENTRY* entry) {
  if (table < 0 || table >= HALL_OF_FAME_TABLES || !entry) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  HALL_OF_FAME_ENTRY* places = &entries[table * HALL_OF_FAME_PLACES];
  for (int i = 0; i < HALL_OF_FAME_PLACES - 1; ++i)
    if (std::memcmp(&places[i], entry, sizeof *entry) == 0) return 0;
  if (entry->score == 0 || entry->score <= places[HALL_OF_FAME_PLACES - 1].score) return 0;
  places[HALL_OF_FAME_PLACES - 1] = *entry;
  std::stable_sort(places, places + HALL_OF_FAME_PLACES, ranks_before);
  return 1;
}

// With check_only set, the file is read and judged without a report and without touching the
// tables. Otherwise 1 means that the file was sound, even if none of its entries ranked high
// enough to enter.
int HALL_OF_FAME::merge_file(const char* path, int check_only) {
  std::vector<uint8_t> bytes;
  bool missing = false;
  std::vector<HALL_OF_FAME_ENTRY> other(HALL_OF_FAME_ENTRIES);
  const char* reason = "no file";
  if (!read_whole(path, bytes, &missing) || !read_hall_of_fame_file(bytes.data(), bytes.size(), other.data(), &reason)) {
    if (!check_only) report_failure(kSource, __LINE__, reason);
    return 0;
  }
  if (check_only) return 1;
  for (int t = 0; t < HALL_OF_FAME_TABLES; ++t)
    for (int i = 0; i < HALL_OF_FAME_PLACES; ++i) {
      const HALL_OF_FAME_ENTRY& e = other[static_cast<std::size_t>(t * HALL_OF_FAME_PLACES + i)];
      if (e.entry_time > 0) merge_entry(t, &e);
    }
  return 1;
}

// The answers are 1 for yes and 2 for no, so the result must not be tested as true or false.
int16_t is_hall_of_fame_file(const char* path) {
  return hall_of_fame && hall_of_fame->merge_file(path, 1) ? 1 : 2;
}

int HALL_OF_FAME::export_text(const char* path) const {
  FILE* f = path ? std::fopen(os_path(path).c_str(), "w") : nullptr;
  if (!f) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  char heading[60];
  format_text(heading, sizeof heading, "Hall of Fame");
  bool ok = std::fprintf(f, "%s\n\n", heading) >= 0;
  for (int t = 0; t < HALL_OF_FAME_TABLES && ok; ++t) {
    char title[60];
    hall_of_fame_title(t, title, sizeof title, 0);
    ok = std::fprintf(f, "%s\n\n", title) >= 0;
    for (int i = 0; i < HALL_OF_FAME_PLACES && ok; ++i) {
      const HALL_OF_FAME_ENTRY e = entries[t * HALL_OF_FAME_PLACES + i];
      if (e.score == 0) continue;
      // One byte longer than the fields and zeroed, so a text that fills its field is still
      // terminated.
      char name[sizeof e.name + 1] = {}, team[sizeof e.team + 1] = {};
      std::memcpy(name, e.name, sizeof e.name);
      std::memcpy(team, e.team, sizeof e.team);
      const std::time_t when = e.entry_time;
      std::tm local{};
      localtime_r(&when, &local);
      // tm_mon counts from 0 and is passed on unchanged, while tm_year counts from 1900 and needs
      // the offset.
      const DATE day(local.tm_mday, local.tm_mon, local.tm_year + 1900, -1);
      char date[DATE_SHORT_TEXT_MIN + 20] = {};
      day.format_short_weekday_date_year(date, sizeof date, 0);
      ok = std::fprintf(f, "%s,%s,%s,%s,%d\n", ordinal_text(i + 1, 0), name, team, date, static_cast<int>(e.score)) >= 0;
    }
    if (ok) ok = std::fprintf(f, "\n") >= 0;
  }
  // fclose stands first in the test so that the file is closed even after a failed write, and its
  // own failure also gives 0.
  return std::fclose(f) == 0 && ok ? 1 : 0;
}

namespace {
struct HALL_OF_FAME_TITLE {
  const char* long_title;
  const char* short_title;
};
// ldb-templates
const HALL_OF_FAME_TITLE kTitles[HALL_OF_FAME_TABLES] = {
    {"January - December", "Jan - Dec"},
    {"Argentinian League", "Argentina<%s - COMMENT - hall of fame menu>"},
    {"Australian League", "Australia<%s - COMMENT - hall of fame menu>"},
    {"Belgian League", "Belgium<%s - COMMENT - hall of fame menu>"},
    {"Brazilian League", "Brazil<%s - COMMENT - hall of fame menu>"},
    {"Croatian League", "Croatia<%s - COMMENT - hall of fame menu>"},
    {"Danish League", "Denmark<%s - COMMENT - hall of fame menu>"},
    {"English League", "England<%s - COMMENT - hall of fame menu>"},
    {"Finnish League", "Finland<%s - COMMENT - hall of fame menu>"},
    {"French League", "France<%s - COMMENT - hall of fame menu>"},
    {"German League", "Germany<%s - COMMENT - hall of fame menu>"},
    {"Greek League", "Greece<%s - COMMENT - hall of fame menu>"},
    {"Dutch League", "Holland<%s - COMMENT - hall of fame menu>"},
    {"Irish League", "Republic Of Ireland<%s - COMMENT - hall of fame menu>"},
    {"Italian League", "Italy<%s - COMMENT - hall of fame menu>"},
    {"Japanese League", "Japan<%s - COMMENT - hall of fame menu>"},
    {"Northern Irish League", "Northern Ireland<%s - COMMENT - hall of fame menu>"},
    {"Norwegian League", "Norway<%s - COMMENT - hall of fame menu>"},
    {"Polish League", "Poland<%s - COMMENT - hall of fame menu>"},
    {"Portuguese League", "Portugal<%s - COMMENT - hall of fame menu>"},
    {"Russian League", "Russia<%s - COMMENT - hall of fame menu>"},
    {"Scottish League", "Scotland<%s - COMMENT - hall of fame menu>"},
    {"Spanish League", "Spain<%s - COMMENT - hall of fame menu>"},
    {"Swedish League", "Sweden<%s - COMMENT - hall of fame menu>"},
    {"Turkish League", "Turkey<%s - COMMENT - hall of fame menu>"},
    {"United States League", "United States<%s - COMMENT - hall of fame menu>"},
    {"Welsh League", "Wales<%s - COMMENT - hall of fame menu>"},
};
}  // namespace

int hall_of_fame_title(int table, char* buffer, int length, int short_form) {
  // A buffer under 50 bytes is refused outright, whatever the length of the title asked for.
  if (!buffer || length < 50 || table < 0 || table >= HALL_OF_FAME_TABLES) {
    report_failure("hall_of_fame", __LINE__);
    return 0;
  }
  // The short titles' only argument is the empty text: the comment tells translators
  // the menu word from the nation's name.
  format_text(buffer, static_cast<std::size_t>(length),
              short_form ? kTitles[table].short_title : kTitles[table].long_title, "");
  return 1;
}

const int* hall_of_fame_menu_order(int short_form) {
  // The year's table first, then the nations' by their titles in the player's language.
  static int order[2][HALL_OF_FAME_TABLES];
  // The long and the short order have separate static arrays, so a caller may hold both at once. A
  // later call for the same form rewrites the array that an earlier pointer refers to.
  int* out = order[short_form ? 1 : 0];
  char titles[HALL_OF_FAME_TABLES][64];
  for (int t = 0; t < HALL_OF_FAME_TABLES; ++t) {
    // The result holds table numbers by menu line: a 12 in slot 3 puts table 12 on the fourth
    // line.
    out[t] = t;
    hall_of_fame_title(t, titles[t], sizeof titles[t], short_form);
  }
  // Starts at the second slot, which keeps the year's table on top whatever its title.
  std::stable_sort(out + 1, out + HALL_OF_FAME_TABLES,
                   [&](int a, int b) { return compare_text(titles[a], titles[b], 0, 0) < 0; });
  return out;
}

// A person whose id is not a seat index is turned away without a report. Any other offer is
// recorded in offers, even when the table refused it, with -1 as the nation for the year's table.
int HALL_OF_FAME::offer_year_score(const STAFF* person, uint32_t score) {
  if (!person || !is_seat_index(person->id)) return 0;
  const int took = add_entry(0, person, score);
  offers.push_back({person->id, -1, score, took});
  return took;
}

int HALL_OF_FAME::offer_league_score(const STAFF* person, int32_t nation, uint32_t score) {
  const int table = hall_of_fame_nation_table(nation);
  // Tested before the person, so a nation without a table is reported whoever is offered.
  if (table < 0) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (!person || !is_seat_index(person->id)) return 0;
  const int took = add_entry(table, person, score);
  offers.push_back({person->id, nation, score, took});
  return took;
}

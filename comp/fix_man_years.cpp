// The fixture store's life cycle: its lists, the year chain, the year files, the club
// dates and the leg checks.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "comp/fix_man.h"
#include "comp/key_nation.h"
#include "database/database.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "state/game_globals.h"

FIXTURE_MANAGER* fixture_manager = nullptr;
LLIST leg_checks;
// One value per club id. The bits above bit 0 hold the last year the club has a fixture in, and
// bit 0 is set while it has none dated in 2000. A first fixture in 2001 gives 2001 * 2 + 1 = 4003;
// 0 and 1 mean no fixture at all.
uint16_t* club_dates = nullptr;

namespace {
constexpr const char* kSource = "fix_man_years";

int32_t g_club_date_count = 0;

void fail_load(const char* source, int line, const char* description) {
  fatal_failure(source, line, description, FailureKind::load_game);
}
FixtureLoadFailure g_load_failure = fail_load;

void delete_temp_file(const char* name) { std::remove(os_path(make_path("KV3_TEMP", name)).c_str()); }

// From the club dates: the first season year of the clubs with fixtures (2000, or 2001
// when none has one dated in 2000) and the last year any club has a fixture in; 0 and 0
// while none has any.
struct FiledYears {
  int first = 0;
  int last = 0;
};
FiledYears filed_years() {
  FiledYears years;
  // A missing array ends the loop at once and gives 0 and 0. For the values 4003 and 4006, the odd
  // one reads as 2001 to 2001 and the even one as 2000 to 2003, so the result is 2000 to 2003.
  for (int32_t c = 0; club_dates && c < g_club_date_count; ++c) {
    const uint16_t value = club_dates[c];
    if (value < 2) continue;
    const int first = value & 1 ? 2001 : 2000;
    if (years.first == 0 || first < years.first) years.first = first;
    if ((value >> 1) > years.last) years.last = value >> 1;
  }
  return years;
}

// The years a save must hold a file of: the game's own while its clubs' seasons run
// through it, and the last one a club has a fixture in. The store keeps their files even
// when they empty.
bool year_file_kept(int year) {
  // With clubs filed from 2000 to 2002 and the game in 2001, 2002 passes as the last filed year
  // and 2001 as the game's own, while 2000 fails. Once the game is past 2002 neither half of the
  // test can hold, so no file is kept.
  const FiledYears filed = filed_years();
  const int now = current_date.get_year();
  if (year < FIXTURE_FIRST_YEAR || filed.last == 0) return false;
  return (year == now && now >= filed.first && now <= filed.last) || (year == filed.last && year > now);
}

// The bytes left from the position to the end of the file, or -1.
long bytes_left(std::FILE* f) {
  const long at = std::ftell(f);
  if (at < 0 || std::fseek(f, 0, SEEK_END) != 0) return -1;
  const long end = std::ftell(f);
  if (end < 0 || std::fseek(f, at, SEEK_SET) != 0) return -1;
  return end - at;
}
}  // namespace

FixtureLoadFailure set_fixture_load_failure(FixtureLoadFailure hook) {
  const FixtureLoadFailure before = g_load_failure;
  g_load_failure = hook ? hook : fail_load;
  return before;
}

// The main store reads the club dates before it looks for missing year files, because that check
// depends on them. A constructor cannot return a failure, so a store without lists is left with
// lists_ null, which store_for_year tests.
FIXTURE_MANAGER::FIXTURE_MANAGER(int year, FIXTURE_MANAGER* other, int main)
    : other_store_(other), is_main_(static_cast<int8_t>(main ? 1 : 0)) {
  if (is_main_) {
    fixture_manager = this;
    load_club_dates();
    const int32_t version = save_version_id < 0 ? -save_version_id : save_version_id;
    if (version > LEG_CHECKS_VERSION) load_leg_checks();
    // A restored game plays on with the fixtures of its year and of the last year its
    // clubs have any in.
    const int now = current_date.get_year(), last = filed_years().last;
    // When both years are the same, a 0 takes the second place. It equals neither the game's year
    // nor the last filed one, so year_file_kept turns it down.
    for (int y : {now, last == now ? 0 : last}) {
      if (!restoring_saved_game() || !year_file_kept(y)) continue;
      char name[sizeof file_name_];
      std::snprintf(name, sizeof name, FIXTURE_YEAR_FILE, y);
      std::FILE* f = tracked_fopen(make_path("KV3_TEMP", name), "rb");
      if (f) {
        tracked_fclose(f);
      } else {
        std::snprintf(scratch_text, sizeof scratch_text, "%s is missing from the saved game", name);
        report_failure(kSource, __LINE__, scratch_text, FailureKind::load_game);
      }
    }
  }
  year_ = static_cast<int16_t>(year);
  leap_year_ = static_cast<int8_t>(is_leap_year(year));
  if (!create_lists()) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
    return;
  }
  load_year();
}

// The order matters. The year is saved while its lists exist, and the chained store is deleted
// before club_dates, because its own save asks year_file_kept about an empty year and would remove
// the file if the dates were gone. With lists_ null nothing is saved, as save_year would write an
// empty year over the file.
FIXTURE_MANAGER::~FIXTURE_MANAGER() {
  if (news_queue_) {
    news_queue_->clear();
    delete news_queue_;
    news_queue_ = nullptr;
  }
  if (lists_ && !save_year(0)) report_failure(kSource, __LINE__);
  free_lists();
  if (is_main_) {
    delete other_store_;
    other_store_ = nullptr;
    delete[] club_dates;
    club_dates = nullptr;
    g_club_date_count = 0;
    leg_checks.clear();
    if (fixture_manager == this) fixture_manager = nullptr;
  }
}

// free_lists must run before groups_ changes, since it sizes the old array by it. groups_ then
// keeps the count the array was built with, even if active_group_count moves later. Having no
// groups counts as a failure.
bool FIXTURE_MANAGER::create_lists() {
  free_lists();
  groups_ = active_group_count > 0 ? active_group_count : 0;
  const std::size_t total = static_cast<std::size_t>(FIXTURE_DAYS) * FIXTURE_SLOTS * static_cast<std::size_t>(groups_);
  if (total == 0) return false;
  lists_ = new (std::nothrow) LLIST[total];
  if (!lists_) return false;
  for (std::size_t i = 0; i < total; ++i) lists_[i].init();
  return true;
}

void FIXTURE_MANAGER::free_lists() {
  if (!lists_) return;
  const std::size_t total = static_cast<std::size_t>(FIXTURE_DAYS) * FIXTURE_SLOTS * static_cast<std::size_t>(groups_);
  for (std::size_t i = 0; i < total; ++i) lists_[i].clear();
  delete[] lists_;
  lists_ = nullptr;
}

// The lists lie by day, then slot, then group. With 4 slots and 10 groups, say, day 2, slot 1,
// group 3 is list (2 * 4 + 1) * 10 + 3 = 93. An index out of range gives null, which load_year
// relies on to refuse a record.
LLIST* FIXTURE_MANAGER::list_at(int day, int slot, int group) {
  if (!lists_ || day < 0 || day >= FIXTURE_DAYS || slot < 0 || slot >= FIXTURE_SLOTS || group < 0 || group >= groups_)
    return nullptr;
  return &lists_[(static_cast<std::size_t>(day) * FIXTURE_SLOTS + static_cast<std::size_t>(slot)) *
                     static_cast<std::size_t>(groups_) +
                 static_cast<std::size_t>(group)];
}

// other_store_ leads from the main store to the chained one and from the chained one back. A store
// with no partner answers for itself.
FIXTURE_MANAGER* FIXTURE_MANAGER::main_store() { return is_main_ || !other_store_ ? this : other_store_; }

// The chain holds two years at most. Asking for a third moves the chained store to it, which frees
// that store's lists, so pointers into them do not outlast the call.
FIXTURE_MANAGER* FIXTURE_MANAGER::store_for_year(int year) {
  FIXTURE_MANAGER* main = main_store();
  if (main->year_ == year) return main;
  FIXTURE_MANAGER* chained = main->other_store_;
  if (chained && chained->year_ == year) return chained;
  if (chained) return chained->change_year(year) ? chained : nullptr;
  if (!main->is_main_) {
    // A store of its own holds its one year only.
    report_failure(kSource, __LINE__);
    return nullptr;
  }
  chained = new (std::nothrow) FIXTURE_MANAGER(year, main, 0);
  if (!chained || !chained->lists_) {
    delete chained;
    report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
    return nullptr;
  }
  main->other_store_ = chained;
  return chained;
}

// Suppose the main store holds 2001 and the chained one 2002, and 2002 is asked for: the chained
// store saves 2002 and moves to 2003, then this one loads 2002 from the file just written. Going
// back from 2002 to 2001 sends the chained store to 2000 instead.
bool FIXTURE_MANAGER::change_year(int year) {
  if (year == year_) return true;
  if (!save_year(0)) {
    report_failure(kSource, __LINE__);
    return false;
  }
  // The chained store hands the year over and takes the one beyond it.
  if (other_store_ && other_store_->year_ == year) other_store_->change_year(year_ == year + 1 ? year - 1 : year + 1);
  free_lists();
  // This applies when the chained store could not leave the year. Its destructor saves it once
  // more, and load_year then reads it here, so one year is not held twice.
  if (is_main_ && other_store_ && other_store_->year_ == year) {
    delete other_store_;
    other_store_ = nullptr;
  }
  year_ = static_cast<int16_t>(year);
  leap_year_ = static_cast<int8_t>(is_leap_year(year));
  if (!create_lists()) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
    return false;
  }
  load_year();
  return true;
}

const char* FIXTURE_MANAGER::build_file_name() {
  std::snprintf(file_name_, sizeof file_name_, FIXTURE_YEAR_FILE, year_);
  return file_name_;
}

// A count of 0 holds the place at the start of the file until the fixtures are written and the
// real count replaces it. On the main store a nonzero chain goes on to the chained year, the club
// dates and the leg checks.
bool FIXTURE_MANAGER::save_year(int chain) {
  build_file_name();
  // A year that is never read back gets no file: a save would only carry it as a stray.
  if (year_ < FIXTURE_FIRST_YEAR) {
    delete_temp_file(file_name_);
    return save_chain(chain);
  }
  std::FILE* f = tracked_fopen(make_path("KV3_TEMP", file_name_), "wb");
  if (!f) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::disk_io);
    return false;
  }
  int32_t count = 0;
  bool ok = std::fwrite(&count, sizeof count, 1, f) == 1;
  for (int day = 0; ok && day < FIXTURE_DAYS; ++day)
    for (int group = 0; ok && group < groups_; ++group)
      for (int slot = 0; ok && slot < FIXTURE_SLOTS; ++slot)
        for (LLIST_NODE* n = lists_ ? list_at(day, slot, group)->first : nullptr; ok && n; n = n->next) {
          FIXTURE copy;
          std::memcpy(&copy, n->data, sizeof copy);
          // Cleared on a copy, so the listed record stays as it is. load_year rejects a record
          // with a nonzero slot.
          copy.comp_slot = copy.stadium_slot = copy.home_slot = copy.away_slot = 0;
          ok = std::fwrite(&copy, sizeof copy, 1, f) == 1;
          ++count;
        }
  ok = ok && std::fseek(f, 0, SEEK_SET) == 0 && std::fwrite(&count, sizeof count, 1, f) == 1;
  // The flush stands first so that it runs even after an earlier error, and it brings out write
  // errors still held in the buffer.
  ok = std::fflush(f) == 0 && ok;
  tracked_fclose(f);
  if (!ok) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::disk_space);
    return false;
  }
  // An absent file reads back as an empty year, so an empty file can go unless a restored game
  // would miss it.
  if (count == 0 && !year_file_kept(year_)) delete_temp_file(file_name_);
  return save_chain(chain) && ok;
}

// A chained store stops at the first test, so the walk ends after two stores. The result covers
// the chained year only; the club dates and leg checks report their own failures.
bool FIXTURE_MANAGER::save_chain(int chain) {
  if (!chain || !is_main_) return true;
  const bool ok = !other_store_ || other_store_->save_year(chain);
  save_club_dates();
  save_leg_checks();
  return ok;
}

// A missing file is an empty year and counts as success. After a failure part way, the fixtures
// filed so far stay in the lists.
bool FIXTURE_MANAGER::load_year() {
  build_file_name();
  if (year_ < FIXTURE_FIRST_YEAR) return true;
  std::FILE* f = tracked_fopen(make_path("KV3_TEMP", file_name_), "rb");
  if (!f) return true;
  int32_t count = 0;
  const long size = bytes_left(f);
  if (size < 0 || std::fread(&count, sizeof count, 1, f) != 1 || count < 0) {
    tracked_fclose(f);
    report_failure(kSource, __LINE__, file_name_, FailureKind::load_game);
    return false;
  }
  // The count is trusted only as far as the file holds records.
  const long room = (size - static_cast<long>(sizeof count)) / static_cast<long>(sizeof(FIXTURE));
  // A file of 251 bytes has room for (251 - 4) / 79 = 3 whole records. If its count says 5, those
  // 3 are loaded and the shortage is reported after the loop.
  const bool short_file = count > room;
  if (short_file) count = static_cast<int32_t>(room);
  bool ok = true;
  for (int32_t i = 0; ok && i < count; ++i) {
    FIXTURE fixture;
    if (std::fread(&fixture, sizeof fixture, 1, f) != 1) {
      report_failure(kSource, __LINE__, file_name_, FailureKind::load_game);
      ok = false;
      break;
    }
    // The slots mean nothing on disk: the file holds 0 there.
    if (fixture.comp_slot || fixture.stadium_slot || fixture.home_slot || fixture.away_slot) {
      // Closed before the hook is called, so a hook that does not return leaves no file open.
      tracked_fclose(f);
      g_load_failure(kSource, __LINE__, file_name_);
      return false;
    }
    LLIST* list = nullptr;
    if (fixture.home() && fixture.away() && fixture.comp())
      list = list_at(fixture.day, fixture.time_slot, get_fixture_group(fixture.comp(), &fixture));
    if (!list || !list->append(&fixture, sizeof fixture)) {
      tracked_fclose(f);
      g_load_failure(kSource, __LINE__, file_name_);
      return false;
    }
  }
  tracked_fclose(f);
  if (short_file) {
    report_failure(kSource, __LINE__, file_name_, FailureKind::load_game);
    return false;
  }
  return ok;
}

int32_t FIXTURE_MANAGER::fixture_count() const {
  int32_t count = 0;
  const std::size_t total = static_cast<std::size_t>(FIXTURE_DAYS) * FIXTURE_SLOTS * static_cast<std::size_t>(groups_);
  for (std::size_t i = 0; lists_ && i < total; ++i) count += lists_[i].count;
  return count;
}

void FIXTURE_MANAGER::load_club_dates() {
  if (club_dates) {
    report_failure(kSource, __LINE__);
    return;
  }
  g_club_date_count = db_club_count > 0 ? db_club_count : 0;
  // The extra element gives the array a size even with no clubs. The parentheses zero it, so a
  // missing file means that no club has a fixture.
  club_dates = new (std::nothrow) uint16_t[static_cast<std::size_t>(g_club_date_count) + 1]();
  if (!club_dates) {
    g_club_date_count = 0;
    report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
    return;
  }
  std::FILE* f = tracked_fopen(make_path("KV3_TEMP", CLUB_DATES_FILE), "rb");
  if (!f) return;
  const std::size_t want = static_cast<std::size_t>(g_club_date_count);
  const std::size_t got = want ? std::fread(club_dates, sizeof *club_dates, want, f) : 0;
  tracked_fclose(f);
  if (got < want) {
    // A short file leaves the clubs it does not reach without a date.
    std::memset(club_dates + got, 0, (want - got) * sizeof *club_dates);
    report_failure(kSource, __LINE__, CLUB_DATES_FILE, FailureKind::load_game);
  }
}

void FIXTURE_MANAGER::save_club_dates() {
  if (!club_dates) {
    report_failure(kSource, __LINE__);
    return;
  }
  std::FILE* f = tracked_fopen(make_path("KV3_TEMP", CLUB_DATES_FILE), "wb");
  if (!f) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::disk_io);
    return;
  }
  const std::size_t want = static_cast<std::size_t>(g_club_date_count);
  bool ok = !want || std::fwrite(club_dates, sizeof *club_dates, want, f) == want;
  ok = std::fflush(f) == 0 && ok;
  tracked_fclose(f);
  if (!ok) report_failure(kSource, __LINE__, nullptr, FailureKind::disk_space);
}

void FIXTURE_MANAGER::load_leg_checks() {
  leg_checks.clear();
  std::FILE* f = tracked_fopen(make_path("KV3_TEMP", LEG_CHECKS_FILE), "rb");
  if (!f) return;
  int16_t count = 0;
  if (std::fread(&count, sizeof count, 1, f) != 1 || count < 0) {
    tracked_fclose(f);
    report_failure(kSource, __LINE__, LEG_CHECKS_FILE, FailureKind::load_game);
    return;
  }
  for (int16_t i = 0; i < count; ++i) {
    LEG_CHECK check;
    if (std::fread(&check, sizeof check, 1, f) != 1) {
      // A half-read entry is dropped.
      report_failure(kSource, __LINE__, LEG_CHECKS_FILE, FailureKind::load_game);
      break;
    }
    if (!leg_checks.append(&check, sizeof check)) {
      report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
      break;
    }
  }
  tracked_fclose(f);
}

void FIXTURE_MANAGER::save_leg_checks() {
  if (leg_checks.count == 0) return;
  std::FILE* f = tracked_fopen(make_path("KV3_TEMP", LEG_CHECKS_FILE), "wb");
  if (!f) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::disk_io);
    return;
  }
  const int16_t count = leg_checks.count;
  bool ok = std::fwrite(&count, sizeof count, 1, f) == 1;
  for (LLIST_NODE* n = leg_checks.first; ok && n; n = n->next) ok = std::fwrite(n->data, sizeof(LEG_CHECK), 1, f) == 1;
  ok = std::fflush(f) == 0 && ok;
  tracked_fclose(f);
  if (!ok) report_failure(kSource, __LINE__, nullptr, FailureKind::disk_space);
}

// The years only widen here. From 0, a fixture in 2001 gives 4003, one in 2000 then clears bit 0
// for 4002, and one in 2003 gives 4006: first year 2000, last 2003. Ids outside the array are
// passed over.
void note_club_dates(const FIXTURE* fixture) {
  if (!club_dates) {
    report_failure(kSource, __LINE__);
    return;
  }
  if (!fixture) return;
  const int year = fixture->year;
  for (int32_t id : {fixture->home_id, fixture->away_id}) {
    if (id < 0 || id >= g_club_date_count) continue;
    uint16_t& value = club_dates[id];
    if (value < 2) {
      value = static_cast<uint16_t>(year * 2 + (year == 2000 ? 0 : 1));
      continue;
    }
    if (year == 2000) value = static_cast<uint16_t>(value & ~1u);
    if ((value >> 1) < year) value = static_cast<uint16_t>(year * 2 | (value & 1));
  }
}

int club_first_season_year(const CLUB* club) {
  const uint16_t value = club && club_dates && club->id >= 0 && club->id < g_club_date_count ? club_dates[club->id] : 0;
  return value & 1 ? 2001 : 2000;
}

// A club without a fixture, or an unknown one, gets the game's current year.
int club_last_fixture_year(const CLUB* club) {
  const uint16_t value = club && club_dates && club->id >= 0 && club->id < g_club_date_count ? club_dates[club->id] : 0;
  return value < 2 ? current_date.get_year() : value >> 1;
}

// FIXTURE_MANAGER: the fixture store. Every match of the game lives here, filed by year,
// day, time slot and key-nation group; it is the one place where a fixture gets its final
// date. Competitions hand their fixtures to add_fixture, which settles clashes by the
// fixtures' kinds and moves, cancels or drops the losers; moved fixtures are told to the
// managers the next day. The main store holds the current year, a chained store one other
// year; each writes its year to "fixtures_<year>.tmp" when it leaves it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "comp/fixture.h"
#include "platform/date.h"
#include "platform/llist.h"

struct CLUB;
struct COMP_RECORD;
struct STADIUM;

constexpr int FIXTURE_DAYS = 366;
constexpr int FIXTURE_SLOTS = 3;
constexpr int FIXTURE_FILE_NAME_SIZE = 80;
constexpr uint8_t NO_GROUP = 255;
constexpr int WEEKDAY_MONDAY = 0, WEEKDAY_TUESDAY = 1, WEEKDAY_WEDNESDAY = 2, WEEKDAY_THURSDAY = 3,
              WEEKDAY_FRIDAY = 4, WEEKDAY_SATURDAY = 5, WEEKDAY_SUNDAY = 6;
// The nested clash resolutions of one top-level add_fixture; later ones file unchecked.
constexpr int16_t CLASH_NESTING_LIMIT = 10;

// Clash priorities beyond the fixture kinds.
constexpr int CLASH_NONE = 0;
constexpr int CLASH_FRIENDLY_ONLY = 1;
constexpr int CLASH_PROTECTED_DAY = 19;
constexpr int CLASH_SAME_DAY = 20;
constexpr int CLASH_CALLED_UP = 21;
constexpr int CLASH_PLAYED = 22;
// Kinds up to this are also checked against the days before them.
constexpr int CLASH_CHECK_DAYS_BEFORE = 22;

// News types of the store.
constexpr int32_t NEWS_FIXTURE_MOVED = 1;

// Files in the temporary folder.
constexpr const char* FIXTURE_YEAR_FILE = "fixtures_%d.tmp";
constexpr const char* CLUB_DATES_FILE = "club_dates.tmp";
constexpr const char* LEG_CHECKS_FILE = "check_fixture_legs.tmp";
// Saves above this version (by magnitude) hold the leg checks.
constexpr int32_t LEG_CHECKS_VERSION = 253999;
// A year before this has no fixture file.
constexpr int FIXTURE_FIRST_YEAR = 1980;

#pragma pack(push, 1)
// A two-legged tie whose legs were moved: the cup puts its leg codes back in date order.
struct LEG_CHECK {
  int32_t comp_id;     // 0
  int8_t stage;        // 4 -1 the competition itself
  int16_t round_index; // 5
  int32_t home_id;     // 7
  int32_t away_id;     // 11
};
#pragma pack(pop)
static_assert(sizeof(LEG_CHECK) == 15 && offsetof(LEG_CHECK, round_index) == 5 && offsetof(LEG_CHECK, away_id) == 11);

class FIXTURE_MANAGER {
 public:
  // A store of the year. A main store (main flag 1) keeps the club dates and the leg
  // checks, and becomes the global main store; other is the store it is chained to.
  FIXTURE_MANAGER(int year, FIXTURE_MANAGER* other, int main);
  ~FIXTURE_MANAGER();
  FIXTURE_MANAGER(const FIXTURE_MANAGER&) = delete;
  FIXTURE_MANAGER& operator=(const FIXTURE_MANAGER&) = delete;

  // Filing. add_fixture may change the fixture in place (its date, time slot, referee and
  // the preferred-day bit); callers pass top_level 1, the store itself 0.
  bool add_fixture(FIXTURE* fixture, int top_level);
  // Files without any check, in the store of the fixture's year.
  bool append_fixture(const FIXTURE* fixture);
  // Removes the stored fixture equal to the given one in all 79 bytes.
  bool remove_fixture(const FIXTURE* fixture);
  // A new date and time slot within the window of the fixture's kind; it is not filed.
  // Whether the date is one its clashes give it (false: a last resort, a day its sides are
  // free or past its window).
  bool reschedule_fixture(FIXTURE* fixture);
  // A fixture that made way or lost its day, rescheduled and filed again; a tie left only
  // a last-resort day before its next round is filed there unchecked.
  bool refile_moved(FIXTURE* fixture);
  // The first day from the date, within the next weeks of its year, on which neither side
  // of the fixture plays (postponed and abandoned copies aside); the date itself when none.
  DATE first_free_day(const FIXTURE& fixture, const DATE& from);
  // The unplayed fixtures the fixture clashes with (null for none) and the highest clash
  // priority, which is written in every case.
  LLIST* find_clashes(const FIXTURE* fixture, int* priority, int wide);
  // Queues the news that a fixture moved, for the fixture it made way for or, without one,
  // from its former date.
  void queue_moved_news(const FIXTURE* moved, const FIXTURE* reason, const DATE* former);
  // Moves the club's first-team fixtures from the day before to the day after the date.
  void move_club_fixtures_around(const CLUB* club, const DATE& date);
  // The store's daily step, after the competitions' own.
  void daily_update();

  // Years and files.
  bool change_year(int year);
  bool save_year(int chain);
  bool load_year();
  void load_club_dates();
  void save_club_dates();
  void load_leg_checks();
  void save_leg_checks();

  // Look-ups; each walks the year chain as needed.
  LLIST* day_list(int year, int day, int slot, int group);
  LLIST* day_list_of(const DATE& date, int slot, int group);
  int16_t day_fixtures(int year, int day, int slot, int32_t comp, int round_index, int stage, LLIST* out);
  FIXTURE* find_fixture(const FIXTURE* fixture);
  FIXTURE* find_next_fixture(int* year, int* day, int* slot, int forward, int32_t comp, int round_index,
                             int32_t club, int32_t other_club);
  int16_t get_fixtures_between(int from_day, int from_year, int to_day, int to_year, int32_t club, LLIST* out,
                               int32_t comp, int stage, int first_team);
  // n: -1 stops at the first match, -2 at the end of the first day with matches, any
  // other n at the n-th match. played: 0 unplayed, 1 played, else either.
  int search_fixtures(int* year, int* day, int* slot, int forward, int32_t comp, int lowest_round,
                      int highest_round, int32_t club, int32_t second_club, int n, LLIST* out, int played,
                      int stage, int first_team, int odd_results);
  bool comp_plays_on(const DATE* date, int32_t comp);
  // Whether the competition has a fixture on the date in any time slot.
  bool has_fixture_on(const DATE& date, const COMP_RECORD* comp);
  bool stadium_booked(const STADIUM* stadium, int day, int year, int slot);

  int year() const { return year_; }
  bool is_main() const { return is_main_ != 0; }
  FIXTURE_MANAGER* other_store() const { return other_store_; }
  const LLIST* news_queue() const { return news_queue_; }
  // Every stored fixture of this store's year, in file order.
  int32_t fixture_count() const;

 private:
  LLIST* list_at(int day, int slot, int group);
  bool create_lists();
  void free_lists();
  // The store that holds the year, switching or creating the chained store.
  FIXTURE_MANAGER* store_for_year(int year);
  FIXTURE_MANAGER* main_store();
  bool resolve_same_day_clash(FIXTURE* fixture, LLIST* clashes);
  void move_neighbouring_fixtures(const FIXTURE* fixture);
  bool try_neighbouring_move(const FIXTURE* stored, const DATE& date, const FIXTURE* reason);
  void report_trips(const FIXTURE* fixture);
  void check_day(const FIXTURE* fixture, int offset, const uint8_t* groups, int group_count, LLIST* clashes,
                 int* priority);
  const char* build_file_name();
  // With the chain flag on a main store: the chained year, the club dates and the leg checks.
  bool save_chain(int chain);

  LLIST* lists_ = nullptr;  // 366 days x 3 slots x the active group count
  int groups_ = 0;
  LLIST* news_queue_ = nullptr;
  FIXTURE_MANAGER* other_store_ = nullptr;
  int16_t year_ = 0;
  int8_t leap_year_ = 0;
  char file_name_[FIXTURE_FILE_NAME_SIZE] = {};
  int8_t is_main_ = 0;
};

// The main store of the running game, or none.
extern FIXTURE_MANAGER* fixture_manager;

// The leg checks of the moved legs, and the club dates: per club record year x 2 + a flag
// that stays 1 while none of the club's fixtures is dated in 2000 (0: nothing noted).
extern LLIST leg_checks;
extern uint16_t* club_dates;
void note_club_dates(const FIXTURE* fixture);
int club_first_season_year(const CLUB* club);
int club_last_fixture_year(const CLUB* club);

// Groups and time slots.
uint8_t get_fixture_group(const COMP_RECORD* comp, const FIXTURE* fixture);
uint8_t get_club_group(const CLUB* club);
uint8_t get_stadium_group(const STADIUM* stadium);
uint8_t get_club_second_group(const CLUB* club);
int8_t time_slot_for(const COMP_RECORD* comp, int weekday);

// The road a fixture file that cannot be trusted takes: fatal in the game. A fuzz target
// or a test installs one that returns, and the reading then stops.
using FixtureLoadFailure = void (*)(const char* source, int line, const char* description);
// Returns the hook it replaces, for the caller to put back.
FixtureLoadFailure set_fixture_load_failure(FixtureLoadFailure hook);

// The staff and club history logs: what each manager, chairman and player won, reached,
// signed and lost, and every club's honours and managers; with every manager's statistics
// and points. The logs are chains in two temporary files; the statistics and the chain
// heads are saved in the member "staff records.dat".
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "database/db_date.h"

struct CLUB;
struct COMP_RECORD;
struct FIXTURE;
struct MATCH_RECORD;
struct STAFF;
struct TRANSFER_OFFER;
struct LLIST;
class COMP_TEXT;
class FILE_LLIST;
class LEAGUE;

inline constexpr const char* STAFF_RECORDS_MEMBER = "staff records.dat";
// The most bytes the member can hold for the loaded world.
std::size_t staff_records_member_most();
inline constexpr const char* STAFF_HISTORY_FILE = "staff history.tmp";
inline constexpr const char* CLUB_HISTORY_FILE = "club history.tmp";
// Saves up to this version magnitude hold 206-byte statistics (no league points this month).
constexpr int32_t STAFF_RECORDS_SHORT_VERSION = 254000;

// Log entry kinds: 0..49 honours, 50..99 awards, 100..149 transfers, 150..199 jobs.
enum : uint8_t {
  LOG_CUP_WIN = 0, LOG_RUNNER_UP = 1, LOG_THIRD_PLACE = 2, LOG_QUALIFIED = 3, LOG_KNOCKED_OUT = 4,
  LOG_LEAGUE_TITLE = 5, LOG_FIRST_CAP = 6, LOG_FAILED_TO_QUALIFY = 7, LOG_PROMOTION = 8, LOG_RELEGATION = 9,
  LOG_LEAGUE_POSITION = 10,
  LOG_TEAM_AWARD = 50, LOG_MONTH_AWARD = 51, LOG_YEAR_AWARD = 52, LOG_SUPPORTERS_AWARD = 53,
  LOG_SIGNING = 100, LOG_SALE = 101, LOG_MOVE = 102, LOG_RELEASED = 103, LOG_RELEASED_BY = 104,
  LOG_LOAN_IN = 105, LOG_LOAN = 106,
  LOG_JOB_CHANGE = 150, LOG_CHAIRMAN_JOB_CHANGE = 151,
};
// get_person_log / get_club_log category flags (0: every entry).
constexpr int LOG_HONOURS = 1, LOG_AWARDS = 2, LOG_TRANSFERS = 4, LOG_JOBS = 8;
// add_job_change's change.
constexpr int JOB_RESIGNED = 0, JOB_HIRED = 1, JOB_SACKED = 2;

#pragma pack(push, 1)
// One entry of a person's history (53 bytes); payload bytes a kind does not use are 0.
struct STAFF_LOG_ENTRY {
  DATE date;             // 0
  int32_t club;          // 8  the club the event belongs to, -1 none
  uint8_t kind;          // 12
  uint8_t payload[40];   // 13
};
// One entry of a club's history (49 bytes).
struct CLUB_LOG_ENTRY {
  DATE date;             // 0
  uint8_t kind;          // 8
  uint8_t payload[40];   // 9
};
// A manager's biggest deal (37 bytes).
struct DEAL_RECORD {
  int32_t person;        // 0
  int32_t names[3];      // 4  first, second, common name ids
  DATE date;             // 16
  int32_t value;         // 24
  uint8_t part_exchange; // 28
  int32_t selling_club;  // 29
  int32_t buying_club;   // 33
};
// A manager's statistics and points (210 bytes, stored as is).
struct MANAGER_STATS {
  DEAL_RECORD biggest_purchase;   // 0
  DEAL_RECORD biggest_sale;       // 37
  int32_t current_club;           // 74  -1 none
  DATE spell_start;               // 78
  DATE spell_end;                 // 86  13 December 1975 while the spell runs
  int32_t longest_club;           // 94  -1 none
  DATE longest_start;             // 98
  DATE longest_end;               // 106
  int32_t shortest_club;          // 114 -1 none
  DATE shortest_start;            // 118
  DATE shortest_end;              // 126
  int32_t person;                 // 134 the holder, -1 free
  int16_t cup_wins;               // 138
  int16_t league_titles;          // 140
  int16_t matches;                // 142
  int16_t wins;                   // 144
  int16_t draws;                  // 146
  int16_t losses;                 // 148
  int32_t goals_for;              // 150
  int32_t goals_against;          // 154
  int16_t awards;                 // 158 awards of the month and yearly awards
  int16_t bought;                 // 160
  int16_t sold;                   // 162
  int64_t total_spent;            // 164
  int64_t total_received;         // 172
  uint8_t club_jobs;              // 180
  uint8_t national_jobs;          // 181
  int32_t year_points;            // 182
  int32_t club_points;            // 186 earned in club_points_nation
  int32_t national_points;        // 190 earned for national_points_nation
  int32_t club_points_nation;     // 194 -1 none
  int32_t national_points_nation; // 198 -1 none
  int32_t month_points;           // 202
  int32_t month_league_points;    // 206
};
#pragma pack(pop)
static_assert(sizeof(STAFF_LOG_ENTRY) == 53 && sizeof(CLUB_LOG_ENTRY) == 49);
static_assert(sizeof(DEAL_RECORD) == 37 && sizeof(MANAGER_STATS) == 210);
static_assert(offsetof(MANAGER_STATS, current_club) == 74 && offsetof(MANAGER_STATS, person) == 134);
static_assert(offsetof(MANAGER_STATS, total_spent) == 164 && offsetof(MANAGER_STATS, month_league_points) == 206);

class STAFF_RECORDS {
 public:
  // With a save path the member is read; without one, or when reading fails, a new
  // game's records (see init).
  explicit STAFF_RECORDS(const char* save_path = nullptr);
  ~STAFF_RECORDS();
  STAFF_RECORDS(const STAFF_RECORDS&) = delete;
  STAFF_RECORDS& operator=(const STAFF_RECORDS&) = delete;
  bool loaded() const { return loaded_; }
  // A new game's records: every manager in a club or national-team job holds his slot.
  void init();

  // Honours, with the club's reputation, its manager's and players' and the points.
  void add_cup_win(const CLUB* club, const FIXTURE* fixture, const MATCH_RECORD* match);
  void add_runner_up(const CLUB* club, const FIXTURE* fixture, const MATCH_RECORD* match);
  void add_third_place(const CLUB* club, const FIXTURE* fixture, const MATCH_RECORD* match);
  void add_final_position(const CLUB* club, const COMP_RECORD* comp, int16_t season_year,
                          int16_t round_code, int16_t points_factor);
  void add_round_reached(const CLUB* club, const COMP_RECORD* comp, int16_t season_year,
                         int16_t round_code);
  void add_competition_result(const CLUB* club, const COMP_RECORD* comp, int16_t season_year);
  void add_league_title(const CLUB* club, const COMP_RECORD* comp);
  void add_promotion(const CLUB* club, const COMP_RECORD* comp, int16_t percentage);
  void add_relegation(const CLUB* club, const COMP_RECORD* comp);
  void add_league_positions(const LEAGUE* league);
  void add_final_positions(const LEAGUE* league) { add_league_positions(league); }

  // Jobs: change JOB_HIRED, JOB_RESIGNED or any other value for a sacking. The club may be
  // a national team.
  void add_job_change(const STAFF* person, const CLUB* club, int change);

  // Awards: award is the award's STAFF_COMP index; year_or_month the year (the month 0..11
  // for an award of the month); span 0 for one calendar year; place 1..3 for yearly awards.
  void add_team_award(const STAFF* person, const CLUB* club, int32_t award, int16_t year, int span, int place = 1);
  void add_month_award(const STAFF* person, const CLUB* club, int32_t award, int16_t month, int span = 0,
                       int place = 1);
  void add_award(const STAFF* person, const CLUB* club, int32_t award, int16_t year, int span, int place);
  void add_year_award(const STAFF* person, const CLUB* club, int32_t award, int16_t year, int span, int place) {
    add_award(person, club, award, year, span, place);
  }
  void add_supporters_award(const STAFF* player, const CLUB* club, int16_t year, int32_t span_flag);
  void add_fans_award(const STAFF* player, const CLUB* club, int16_t year, int32_t span_flag) {
    add_supporters_award(player, club, year, span_flag);
  }
  void add_first_cap(const STAFF* player, const CLUB* opponent);

  // Transfers: a completed offer (the person from his current club to the offer's club).
  void add_transfer(const TRANSFER_OFFER& offer);
  void add_free_release(const STAFF* person);
  void add_loan(const STAFF* player, const CLUB* lending, const CLUB* borrowing);
  void log_transfer(const TRANSFER_OFFER& offer) { add_transfer(offer); }
  void log_move(const STAFF* player, const CLUB* lending, const CLUB* borrowing) { add_loan(player, lending, borrowing); }
  void log_release(const STAFF* person, const CLUB* = nullptr) { add_free_release(person); }

  // The history as a new list of entries, oldest first (the caller frees it with clear and
  // delete); null when empty. flags 0 keep every entry, else the LOG_* categories.
  LLIST* get_person_log(const STAFF* person, int flags) const;
  LLIST* get_club_log(const CLUB* club, int flags) const;
  LLIST* get_person_history(const STAFF* person, int flags) const { return get_person_log(person, flags); }
  LLIST* club_history_entries(const CLUB* club, int flags) const { return get_club_log(club, flags); }
  // The same as values (flags as above).
  std::vector<STAFF_LOG_ENTRY> person_entries(int32_t person, int flags = 0) const;
  std::vector<CLUB_LOG_ENTRY> club_entries(int32_t club, int flags = 0) const;
  // A reused person record: his next entries overwrite the old ones.
  void rewind_person_log(const STAFF* person);
  void clear_person_history(const STAFF* person) { rewind_person_log(person); }

  // Statistics: the person's record (taken when create is set), or null.
  MANAGER_STATS* get_manager_stats(const STAFF* person, bool create);
  const MANAGER_STATS* find_manager_stats(int32_t person) const;
  // What get_manager_stats with creation would answer, as a copy, leaving the records
  // untouched: a manager without a record has cleared figures.
  MANAGER_STATS manager_stats_view(const STAFF* person) const;
  void reset_manager_slot(int32_t non_player_index);
  void reset_manager_stats(const STAFF* person);
  // Both managers' match statistics and points (friendlies, kind 1, do not count).
  void after_match(const FIXTURE* fixture, const MATCH_RECORD* record);
  // The manager with the most league points this month in a league, or null.
  const STAFF* best_manager_of_comp(int32_t comp_id) const;
  // Sorts the clubs by their managers' club points; how many of the first (at most 3) qualify.
  int top_managers(CLUB** clubs, int count) const;
  int top_managers_of_comp(CLUB** clubs, int count) const { return top_managers(clubs, count); }
  // Once per date: the monthly points restart, and on 1 January the year's go to the hall
  // of fame.
  void daily_update(const DATE& date);
  // A key nation's season change: the points earned in that nation go to the hall of fame.
  void close_season_points(int key_nation_index);
  void new_season(int key_nation_index) { close_season_points(key_nation_index); }

  // History texts: one line appended per entry of a known kind.
  void person_history_text(const STAFF_LOG_ENTRY& entry, COMP_TEXT& text) const;
  void club_history_text(const CLUB_LOG_ENTRY& entry, COMP_TEXT& text) const;

  // The member "staff records.dat": 1, or 0 after the error line.
  int save_to_disk(const char* save_path) const;
  int load_from_disk(const char* save_path);
  std::vector<uint8_t> member_bytes() const;
  // 1, or 0 with the error line and the object unchanged for a damaged member. The sizes
  // are those of the two history files the chains point into.
  int load_member(const uint8_t* data, std::size_t size, int32_t version, int64_t person_history_size,
                  int64_t club_history_size);

  int matches_counted() const { return matches_counted_; }
  int slot_count() const { return static_cast<int>(stats_.size()); }

  // A raw entry after the person's or the club's last (generated people keep none).
  void add_person_entry(int32_t person, const STAFF_LOG_ENTRY& entry);
  void add_club_entry(int32_t club, const CLUB_LOG_ENTRY& entry);

 private:
  void log_to_staff(const CLUB& club, const STAFF_LOG_ENTRY& entry, bool chairman);
  void credit(const STAFF* manager, const CLUB* club, int64_t points, bool month);
  void cup_honour(const CLUB* club, const FIXTURE* fixture, const MATCH_RECORD* match, int place);
  void round_entry(const CLUB* club, const COMP_RECORD* comp, uint8_t kind, int16_t year, int16_t round_code);
  void award_entry(const STAFF* person, const CLUB* club, uint8_t kind, int32_t award, int16_t year, int span,
                   int place);
  int32_t slot_of(const STAFF* person) const;
  // The history files as written, so that a screen's read walks memory, not the disk.
  struct MIRROR {
    std::vector<uint8_t> bytes;
    void reload(const FILE_LLIST& file);
    void refresh(FILE_LLIST& file, int32_t a, int32_t b);
    LLIST* chain(const FILE_LLIST& file, int32_t first, int32_t cursor) const;
  };
  MIRROR person_mirror_, club_mirror_;

  FILE_LLIST* person_history_ = nullptr;
  FILE_LLIST* club_history_ = nullptr;
  std::vector<MANAGER_STATS> stats_;
  std::vector<int32_t> person_heads_;  // first, cursor per person
  std::vector<int32_t> club_heads_;    // first, cursor per club
  int16_t month_marker_ = 0;
  int16_t year_marker_ = 0;
  DATE last_update_{};  // daily_update acts once per date
  bool loaded_ = false;
  int matches_counted_ = 0;
};

struct TEAM_SHEET;
// A side's points for a match: importance x (opponent's reputation / 500) x w x (result +
// the side's bonus) x 50 / 100000, in 64 bits.
int64_t manager_match_points(int importance, int opponent_reputation, int w, int result, const TEAM_SHEET& sheet);

extern STAFF_RECORDS* staff_records;
// The game's object: read from the save when given one (0 when that fails), else new.
int create_staff_records(const char* save_path = nullptr);
void destroy_staff_records();

// The clubs' and national teams' records: 32 kinds kept for all time and for the running
// season, every finished season archived in "club records history.tmp", the running
// counters they are derived from, and the new records waiting to be told as news (1000).
// One global object; its state is the save's "club records.dat".
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "news/record_entries.h"

class COMP_TEXT;
class FILE_LLIST;
class LEAGUE;
struct CLUB;
struct STAFF;
struct FIXTURE;
struct MATCH_RECORD;
struct NEWS_ITEM;
struct TRANSFER_OFFER;

constexpr const char* CLUB_RECORDS_MEMBER = "club records.dat";
constexpr const char* CLUB_RECORDS_HISTORY_FILE = "club records history.tmp";
constexpr int CLUB_RECORD_KINDS = 32;
constexpr int CLUB_RECORD_SETS_GROWTH = 50;
constexpr int CLUB_RECORD_PENDING_GROWTH = 5;
constexpr int CLUB_RECORD_PAGES_MAX = 500;
constexpr int CLUB_RECORD_NAME_MIN = 50;
// The two sets a club keeps.
constexpr int CLUB_RECORDS_ALL_TIME = 1;
constexpr int CLUB_RECORDS_THIS_SEASON = 2;
constexpr int32_t NEWS_CLUB_RECORD = 1000;

#pragma pack(push, 1)
struct RECORD_TRANSFER {
  int32_t fee;            // 0  -1 empty
  RECORD_VALUE player;    // 4
  int32_t other_club;     // 28 the seller of a purchase, the buyer of a sale
  DATE date;              // 32
  uint8_t part_exchange;  // 40
};

// Kinds 1..32 in their order; the year fields of a this-season set are 0.
struct CLUB_RECORD_SET {
  uint8_t best_place;              // 0   kind 1, from 0
  int32_t best_league;             // 1   -1 empty
  int16_t best_year;               // 5
  uint8_t worst_place;             // 7   kind 2
  int32_t worst_league;            // 8
  int16_t worst_year;              // 12
  int32_t top_attendance;          // 14  kind 3
  RECORD_MATCH top_attendance_match;
  int32_t top_gate;                // 49  kind 4
  RECORD_MATCH top_gate_match;
  int32_t low_attendance;          // 84  kind 5
  RECORD_MATCH low_attendance_match;
  int32_t average_attendance;      // 119 kind 6
  int16_t average_year;            // 123
  RECORD_MATCH matches[5];         // 125 kinds 7..11
  RECORD_PERIOD runs[4];           // 280 kinds 12..15
  int8_t season_goals;             // 360 kind 16
  RECORD_VALUE season_goals_holder;
  int16_t season_goals_year;
  int8_t league_goals;             // 387 kind 17
  RECORD_VALUE league_goals_holder;
  int16_t league_goals_year;
  int8_t match_goals;              // 414 kind 18
  RECORD_VALUE match_goals_holder;
  RECORD_MATCH match_goals_match;
  int8_t assists;                  // 470 kind 19
  RECORD_VALUE assists_holder;
  int16_t assists_year;
  float rating;                    // 497 kind 20, -1.0 empty
  RECORD_VALUE rating_holder;
  uint8_t rating_appearances;
  int16_t rating_year;
  int8_t man_of_match;             // 528 kind 21
  RECORD_VALUE man_of_match_holder;
  int16_t man_of_match_year;
  int8_t yellow_cards;             // 555 kind 22
  int8_t red_cards;
  RECORD_VALUE discipline_holder;
  int16_t discipline_year;
  RECORD_PLAYER league_apps;       // 583 kind 23
  RECORD_PLAYER career_league_goals;  // 609 kind 24
  RECORD_RUN youngest;             // 635 kind 25
  RECORD_RUN oldest;               // 698 kind 26
  RECORD_PLAYER caps;              // 761 kind 27
  RECORD_TRANSFER fee_paid;        // 787 kind 28
  RECORD_TRANSFER fee_received;    // 828 kind 29
  int32_t spending;                // 869 kind 30
  int16_t spending_year;
  int32_t income;                  // 875 kind 31
  int16_t income_year;
  RECORD_VALUE fans_player;        // 881 kind 32, its person -1 empty
  int16_t reserved;                // 905

  // The empty markers; every other byte stays as it was.
  void reset();
};

struct CLUB_RECORD_TRACKER {
  int32_t all_time_index;          // 0  -1 none
  int32_t season_index;            // 4
  int32_t history_first;           // 8  the chain in the history file, -1 none
  int32_t history_cursor;          // 12
  int8_t season_matches;           // 16 all venues
  int8_t season_home_matches;      // 17
  int16_t home_matches;            // 18 since records began
  int32_t season_attendance;       // 20
  RECORD_PERIOD win_run;           // 24
  RECORD_PERIOD loss_run;          // 44
  RECORD_PERIOD unbeaten_run;      // 64
  RECORD_PERIOD winless_run;       // 84
  int16_t seasons;                 // 104 completed since records began

  static CLUB_RECORD_TRACKER empty();
};

struct PENDING_RECORD {
  int32_t club;
  uint8_t kind;                    // 1..32
  uint8_t scope;                   // 2 the this-season set, else the all-time set
};

// One page of the records screen, and one record of the history file.
struct CLUB_RECORD_PAGE {
  int16_t year;                    // 0 the all-time set
  CLUB_RECORD_SET set;
};
#pragma pack(pop)
static_assert(sizeof(RECORD_TRANSFER) == 41);
static_assert(sizeof(CLUB_RECORD_SET) == 907);
static_assert(offsetof(CLUB_RECORD_SET, top_attendance) == 14 && offsetof(CLUB_RECORD_SET, top_gate) == 49);
static_assert(offsetof(CLUB_RECORD_SET, average_attendance) == 119 && offsetof(CLUB_RECORD_SET, matches) == 125);
static_assert(offsetof(CLUB_RECORD_SET, runs) == 280 && offsetof(CLUB_RECORD_SET, season_goals) == 360);
static_assert(offsetof(CLUB_RECORD_SET, match_goals) == 414 && offsetof(CLUB_RECORD_SET, assists) == 470);
static_assert(offsetof(CLUB_RECORD_SET, rating) == 497 && offsetof(CLUB_RECORD_SET, man_of_match) == 528);
static_assert(offsetof(CLUB_RECORD_SET, yellow_cards) == 555 && offsetof(CLUB_RECORD_SET, league_apps) == 583);
static_assert(offsetof(CLUB_RECORD_SET, youngest) == 635 && offsetof(CLUB_RECORD_SET, caps) == 761);
static_assert(offsetof(CLUB_RECORD_SET, fee_paid) == 787 && offsetof(CLUB_RECORD_SET, spending) == 869);
static_assert(offsetof(CLUB_RECORD_SET, fans_player) == 881);
static_assert(sizeof(CLUB_RECORD_TRACKER) == 106 && offsetof(CLUB_RECORD_TRACKER, seasons) == 104);
static_assert(sizeof(PENDING_RECORD) == 6);
static_assert(sizeof(CLUB_RECORD_PAGE) == 909);

class CLUB_RECORDS {
 public:
  // With a save path the member is read; without one (or when the member is missing) every
  // club starts without sets and the national teams' caps records are seeded.
  explicit CLUB_RECORDS(const char* save_path = nullptr);
  ~CLUB_RECORDS();
  CLUB_RECORDS(const CLUB_RECORDS&) = delete;
  CLUB_RECORDS& operator=(const CLUB_RECORDS&) = delete;
  // Whether the constructor read the member; a damaged one is refused (reported).
  bool loaded() const { return loaded_; }
  bool refused() const { return refused_; }

  // ---- sets ----
  CLUB_RECORD_SET* get_all_time_records(const CLUB* club, int create);
  CLUB_RECORD_SET* get_season_records(const CLUB* club, int create);
  static int record_name(int kind, char* buffer, int size);
  static int set_name(int set, char* buffer, int size);
  static bool record_applies(int kind, const CLUB* club, int set);
  int queue_record(int32_t club, int kind);
  bool update_season_rating(const CLUB* club);
  bool choose_fans_player(const CLUB* club, CLUB_RECORD_SET* set);
  int seed_club_career_records(const STAFF* person, const CLUB* club, int appearances, int goals);
  const CLUB_RECORD_TRACKER* tracker(const CLUB* club) const;
  CLUB_RECORD_TRACKER* tracker(const CLUB* club);

  // ---- the save ----
  int load_from_disk(const char* save_path);
  // The member's reader over its bytes (the fuzz target calls it): 1, or 0 after a report
  // with the records as they were.
  int load_member(const uint8_t* data, std::size_t size);
  int save_to_disk(const char* save_path) const;
  std::vector<uint8_t> member_bytes() const;

  // ---- updates ----
  int update_after_match(const FIXTURE* fixture, const MATCH_RECORD* record);
  int update_season_positions(LEAGUE* league, int all_time);
  int new_season(int key_nation);
  int record_transfer_fee(const TRANSFER_OFFER* offer);
  int add_transfer(int32_t amount, const CLUB* buying, const CLUB* selling);
  bool is_record_fee_bid(const TRANSFER_OFFER* offer, int strict);
  int daily_update();

  // ---- texts ----
  int record_text(const CLUB* club, const CLUB_RECORD_SET* set, int kind, COMP_TEXT* text);
  int record_text_current(const CLUB* club, int set, int kind, COMP_TEXT* text);
  // At most 500 pages: the all-time set, this season's, then the archive oldest first.
  std::vector<CLUB_RECORD_PAGE> build_record_history(const CLUB* club);
  static int pack_record_news(int32_t club, const CLUB_RECORD_SET* set, int kind, NEWS_ITEM* item);
  static int record_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);

  // ---- what the season report and tests read ----
  int32_t all_time_count() const { return static_cast<int32_t>(all_time_.size()); }
  int32_t season_count() const { return static_cast<int32_t>(season_.size()); }
  int32_t all_time_capacity() const { return all_time_capacity_; }
  const std::vector<PENDING_RECORD>& pending() const { return pending_; }
  int32_t tracker_count() const { return static_cast<int32_t>(trackers_.size()); }
  // The seasons in the history file, and the record news sent since the game was set up
  // or loaded.
  int64_t archived_pages() const;
  int64_t news_sent() const { return news_sent_; }
  FILE_LLIST* history() const { return history_.get(); }

 private:
  void start_empty();
  CLUB_RECORD_SET* set_of(const CLUB* club, bool all_time, int create);
  bool is_queued(int32_t club, int kind) const;
  void side_after_match(const FIXTURE& fixture, const MATCH_RECORD& record, int side, int importance);
  void players_after_match(const FIXTURE& fixture, const MATCH_RECORD& record, int side, int importance,
                           CLUB_RECORD_SET& season, CLUB_RECORD_SET& all_time, CLUB_RECORD_TRACKER& tracker);
  void send_record_news(int32_t club, const CLUB_RECORD_SET* set, int kind);

  std::unique_ptr<FILE_LLIST> history_;
  std::vector<CLUB_RECORD_SET> all_time_;
  int32_t all_time_capacity_ = 0;
  std::vector<CLUB_RECORD_SET> season_;
  int32_t season_capacity_ = 0;
  std::vector<CLUB_RECORD_TRACKER> trackers_;
  std::vector<PENDING_RECORD> pending_;
  int32_t pending_capacity_ = 0;
  int64_t news_sent_ = 0;
  bool loaded_ = false;
  bool refused_ = false;
};

extern CLUB_RECORDS* club_records;
// Replaces the global object (the save path as for the constructor); 0 when a save's
// member was refused, the object then left empty.
int create_club_records(const char* save_path = nullptr);
void destroy_club_records();
// The most bytes "club records.dat" can hold for the loaded world.
int64_t club_records_member_most();

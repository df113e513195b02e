// A manager's searches and the scouts' watch of the clubs they follow: what each watched
// player did in the last ten matches seen.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "news/record_entries.h"
#include "platform/date.h"

struct CLUB;
struct FIXTURE;
struct MATCH_RECORD;
struct MEMBER_IN;
struct STAFF;

// One match a scout saw the player in (41 bytes).
#pragma pack(push, 1)
struct WATCHED_MATCH {
  int16_t day;             // 0  day of the year
  int16_t year;            // 2
  int32_t opponent;        // 4  the opposing club, negated for a reserve fixture
  uint8_t goals_for;       // 8  for his club
  uint8_t goals_against;   // 9
  int32_t stored_match;    // 10 the match's slot in the stored matches, -1 none
  uint8_t venue;           // 14 1 home, 2 away, 3 neutral
  uint8_t minutes;         // 15
  int8_t goals;            // 16
  int8_t assists;          // 17
  int8_t conceded;         // 18
  int8_t yellow_cards;     // 19
  int8_t red_cards;        // 20
  uint8_t rating;          // 21
  uint8_t penalties_taken; // 22 the figures of his match record
  uint8_t penalties_scored;
  uint8_t shots;
  uint8_t shots_on_target;
  uint8_t interceptions;
  uint8_t fouls;
  uint8_t fouled;
  uint8_t offsides;
  uint8_t runs;
  uint8_t key_headers;
  uint8_t passes;          // 32
  uint8_t passes_completed;
  uint8_t key_passes;
  uint8_t tackles;
  uint8_t tackles_won;
  uint8_t key_tackles;
  uint8_t headers;
  uint8_t headers_won;
  uint8_t appearance;      // 40 appearance kind 1, 2, 5 or 6
};
static_assert(sizeof(WATCHED_MATCH) == 41);

// A watched player (418 bytes): the last ten matches seen, as a ring.
struct SQUAD_WATCH_ENTRY {
  int32_t person;          // -1 free
  int16_t matches_watched;
  WATCHED_MATCH lines[10];
  uint8_t in_use;          // 0..10
  uint8_t oldest;          // 0..9

  // The n-th line counting from the oldest; none past the lines in use (or for a ring
  // whose counts are out of range).
  const WATCHED_MATCH* get_match(int n) const {
    if (n < 0 || in_use > 10 || oldest > 9 || n >= in_use) return nullptr;
    return &lines[(oldest + n) % 10];
  }
};
#pragma pack(pop)
static_assert(sizeof(SQUAD_WATCH_ENTRY) == 418);

// The search kinds of the ten slots of a seat.
constexpr uint8_t SEARCH_SHORT_LIST = 1, SEARCH_PLAYERS = 2, SEARCH_STAFF = 3, SEARCH_SCOUT = 4;
constexpr int SEARCH_SLOTS = 10;
constexpr int SQUAD_WATCH_ENTRIES = 50;
constexpr int32_t WATCH_CLUB_CHOOSING = -2;
// The magic and version of a search header (also a search file's).
constexpr int32_t SEARCH_MAGIC = 150174;
constexpr uint8_t SEARCH_VERSION = 1;
// The saves from this version on carry the youth flag and the next watch date.
constexpr int32_t SEARCH_YOUTH_VERSION = 253969;

#pragma pack(push, 1)
// The search header (363 bytes), byte for byte that of a search file.
struct SEARCH_DEFINITION {
  int32_t magic;
  uint8_t version;
  uint8_t kind;            // SEARCH_*
  char title[101];
  char author[201];
  char password[51];
  uint32_t game_id;
};

// One person a search holds (44 bytes, also its saved form).
struct SEARCH_RESULT {
  RECORD_VALUE person;     // 0
  DATE last_seen;          // 24
  uint8_t flags;           // 32 bit 0 awaiting report, bit 1 own-squad entry
  int32_t current_rating;  // 33
  int32_t future_rating;   // 37
  uint8_t current_grade;   // 41
  uint8_t future_grade;    // 42
  uint8_t status;          // 43
};

// The watched club's players (20904 bytes): the club and fifty watched players.
struct SQUAD_WATCH {
  int32_t club;
  SQUAD_WATCH_ENTRY entries[SQUAD_WATCH_ENTRIES];

  // The person's entry; with create a free one is taken for him (none free: reported).
  SQUAD_WATCH_ENTRY* find_entry(int32_t person, int create);
  const SQUAD_WATCH_ENTRY* find_entry(int32_t person) const;
};

// One scout's report on one player, as the scouting news reads it.
struct SCOUT_REPORT {
  RECORD_MATCH match;         // from the side of the player's team, when the match flag is 1
  RECORD_VALUE player;
  RECORD_VALUE scout;
  uint8_t slot;               // of the reporting search
  int32_t receiving_club;     // the scout's club
  int32_t permit_obtainable;  // 1 he would get a work permit (permit verdict 1)
  uint8_t permit_verdict;     // 0 nothing, 1 needs a permit, 2 freed by his second passport
  uint8_t age;
  int16_t position;
  uint8_t current_verdict;    // 0..5
  uint8_t potential_verdict;  // 0..5
  int32_t match_flag;         // 1 seen in a match
  int32_t reserve_flag;       // 1 a reserve match
  int8_t kind;                // -1 none, 1 a report, 2 an unrequested sighting
};
#pragma pack(pop)
static_assert(sizeof(SEARCH_DEFINITION) == 363);
static_assert(sizeof(SEARCH_RESULT) == 44 && offsetof(SEARCH_RESULT, current_rating) == 33);
static_assert(sizeof(SQUAD_WATCH) == 20904);

// The offset a scout's judgement takes without a match seen.
constexpr int32_t JUDGE_UNSEEN_OFFSET = -1000;

// One of a seat's ten searches: the short list, the player and staff searches, and the
// seven scout assignments with their scout, target and watched club.
class PLAYER_SEARCH {
 public:
  static constexpr std::size_t FILTERS_SIZE = 153, VIEW_SIZE = 17, RESERVED_COUNT = 10;

  PLAYER_SEARCH();
  ~PLAYER_SEARCH();
  PLAYER_SEARCH(const PLAYER_SEARCH&) = delete;
  PLAYER_SEARCH& operator=(const PLAYER_SEARCH&) = delete;
  // A deep copy: its own results and its own (registered) watch block.
  void assign_from(const PLAYER_SEARCH& other);

  // Each answers 1, or 0 after a report for a value out of range (nothing changed).
  int set_owner(int32_t person);   // one of the 16 seats
  int set_slot(int slot);          // 0..9
  int set_kind(int kind);          // 1..4
  void set_title(const char* title);

  int32_t owner() const { return owner_; }
  int slot() const { return slot_; }
  int kind() const { return definition_.kind; }
  const char* title() const { return definition_.title; }

  // The scout (none removes him); assigning clears the target nation, region and
  // competition.
  void set_scout(const STAFF* scout);
  // The assigned scout while his record still carries the stored names and birth date.
  STAFF* get_scout() const;
  const RECORD_VALUE& scout_record() const { return scout_; }

  int32_t target_nation() const { return target_nation_; }
  uint8_t target_region() const { return target_region_; }
  void set_target_nation(int32_t nation) { target_nation_ = nation; }
  void set_target_region(uint8_t region) { target_region_ = region; }

  // The results (the short list's members).
  int add_person(const STAFF* person);
  int remove_person(const STAFF* person);
  bool has_report_on(const STAFF* person) const;
  int32_t result_count() const { return static_cast<int32_t>(results_.size()); }

  // The club whose squad the scout watches (-1 none, -2 choosing); a club gets its block.
  void watch_club(int32_t club);
  int32_t watched_club() const { return watched_club_; }
  SQUAD_WATCH* squad_watch() const { return watch_.get(); }

  // Whether a scout assignment with a valid scout may scout players of the nation.
  bool covers_nation(int32_t nation) const;
  // The assignment's scout's judgement of the player: the report (kind -1 when none) and
  // the request of the scout's club marked. kind 1 a requested report, 2 a sighting.
  void judge_player(const STAFF* player, SCOUT_REPORT* report, int32_t offset, int kind, const FIXTURE* fixture,
                    const MATCH_RECORD* record, int side) const;
  // The evening's work and a played match's reports (the scouts' own work is to come).
  void daily_scouting() {}
  void watch_match(const FIXTURE*, const MATCH_RECORD*, std::vector<SCOUT_REPORT>*) {}

  // The saved form; load checks every count and index against the world and the member.
  void save_to_save(std::vector<uint8_t>& out) const;
  int load_from_save(MEMBER_IN& in, int32_t version_magnitude);

 private:
  void drop_watch();
  int32_t owner_ = -1;
  uint8_t slot_ = 255;
  SEARCH_DEFINITION definition_{};
  std::unique_ptr<SQUAD_WATCH> watch_;
  RECORD_VALUE scout_{};
  int32_t target_nation_ = -1;
  int32_t watched_club_ = -1;
  uint8_t target_region_ = 255;
  int32_t target_competition_ = -1;
  int32_t youth_ = 0;
  DATE next_watch_date_;
  DATE next_report_date_;
  uint8_t report_count_ = 0;
  DATE competition_first_, competition_last_;
  int32_t reserved_[RESERVED_COUNT] = {};
  std::vector<SEARCH_RESULT> results_;  // sorted by person index
  int32_t results_capacity_ = 0;
  uint8_t filters_[FILTERS_SIZE] = {};
  uint8_t view_[VIEW_SIZE] = {};
  int32_t saved_ = 1, locked_ = 0, from_file_ = 0;
};

// The bytes of one search's saved record at the most (the watch block included).
constexpr std::size_t PLAYER_SEARCH_FIXED_BYTES = 4 + 1 + 363 + 24 + 4 + 4 + 1 + 4 + 4 + 8 + 8 + 1 + 8 + 8 + 40 + 4 + 4 +
                                                  153 + 17 + 12;

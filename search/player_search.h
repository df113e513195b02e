// A manager's searches and the scouts' watch of the clubs they follow: what each watched
// player did in the last ten matches seen.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "news/record_entries.h"
#include "platform/date.h"
#include "search/search_filters.h"

class COMP_TEXT;
struct CLUB;
struct FIXTURE;
struct LLIST;
struct NEWS_ITEM;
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
  // Sums over the lines in use, and the mean match rating (0 with no lines).
  int16_t total_goals() const;
  int16_t total_assists() const;
  int16_t total_conceded() const;
  double average_rating() const;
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
constexpr int SEARCH_TITLE_SIZE = 101, SEARCH_AUTHOR_SIZE = 201, SEARCH_LOCK_SIZE = 51;
// The result flags.
constexpr uint8_t RESULT_AWAITING_REPORT = 0x1, RESULT_OWN_SQUAD = 0x2;

#pragma pack(push, 1)
// The search header (363 bytes), byte for byte that of a search file. The lock holds the
// salted digest of the locking manager's protected password, never the password.
struct SEARCH_DEFINITION {
  int32_t magic;
  uint8_t version;
  uint8_t kind;            // SEARCH_*
  char title[SEARCH_TITLE_SIZE];
  char author[SEARCH_AUTHOR_SIZE];
  char password[SEARCH_LOCK_SIZE];
  uint32_t game_id;
};

// One person a search holds (44 bytes, also its saved form).
struct SEARCH_RESULT {
  RECORD_VALUE person;     // 0
  DATE last_seen;          // 24
  uint8_t flags;           // 32 RESULT_*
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
  // Frees the entries of people no longer at the club.
  void drop_departed();
  // The club's players of the match (the starters and the substitutes who came on), a
  // ring line each; 0 when the club did not play in it or an entry could not be had.
  int record_match(const FIXTURE* fixture, const MATCH_RECORD* record);
};

// How a search's result list was last shown (17 bytes), kept with every search: the
// searches only make, copy, save and load it; the search screens read and set it.
struct SEARCH_VIEW {
  int32_t view_bits = 65;      // one view bit (1 General ..) and one attribute-group bit (64 ..)
  int32_t sort_bits = 4;       // one sort-key bit; the top three bits ride along
  uint8_t stats_column = 255;  // of the statistics sort, 255 none
  uint8_t attribute = 255;     // of the attribute sort, 255 none
  int32_t reverse = 0;         // 1 the sorted list from its end
  int16_t page = 1;            // from 1
  uint8_t filters_page = 1;    // the filters dialog's page last used: 1 General, 2 Attributes
};

// One scout's report on one player, as the scouting news reads it (103 bytes).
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
static_assert(sizeof(SEARCH_VIEW) == 17);
static_assert(sizeof(SCOUT_REPORT) == 103 && offsetof(SCOUT_REPORT, kind) == 102);

// The offset a scout's judgement takes without a match seen.
constexpr int32_t JUDGE_UNSEEN_OFFSET = -1000;
// The news of a scout assignment: started, an update or completed, one player's report.
constexpr int32_t NEWS_SCOUT_STARTED = 5001, NEWS_SCOUT_PROGRESS = 5002, NEWS_SCOUT_PLAYER = 5003;

// Orders of results for the display list (a null first argument sorts last, a null
// second first): by person, by current or future rating highest first, by status code.
using SEARCH_COMPARATOR = int (*)(const SEARCH_RESULT*, const SEARCH_RESULT*);
int compare_results_by_person(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_current(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_future(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
int compare_results_by_status(const SEARCH_RESULT* a, const SEARCH_RESULT* b);
// The list views' status code of a player at a club, as the screens give it (they set the
// look-up at start-up; without one every code is 0).
void set_search_status_lookup(uint8_t (*lookup)(const STAFF* person, const CLUB* club));

// One of a seat's ten searches: the short list, the player and staff searches, and the
// seven scout assignments with their scout, target and watched club.
class PLAYER_SEARCH {
 public:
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
  // The person's name as the author (none: the owner's).
  void set_author(const STAFF* person = nullptr);
  // Locks the search with the manager's password (none: the screen seat's); an empty
  // password is refused with a report. 1 when locked.
  int set_lock(const STAFF* manager = nullptr);
  void clear_lock();

  int32_t owner() const { return owner_; }
  int slot() const { return slot_; }
  int kind() const { return definition_.kind; }
  const char* title() const { return definition_.title; }
  const char* author() const { return definition_.author; }
  const char* lock_text() const { return definition_.password; }
  bool has_lock() const { return definition_.password[0] != 0; }
  const SEARCH_DEFINITION& definition() const { return definition_; }
  int saved() const { return saved_; }
  int locked() const { return locked_; }
  int from_file() const { return from_file_; }

  // The scout (none removes him); a change of scout clears the target nation, region and
  // competition.
  void set_scout(const STAFF* scout);
  // The assigned scout while his record still carries the stored names and birth date.
  STAFF* get_scout() const;
  const RECORD_VALUE& scout_record() const { return scout_; }

  int32_t target_nation() const { return target_nation_; }
  uint8_t target_region() const { return target_region_; }
  int32_t target_competition() const { return target_competition_; }
  int32_t youth() const { return youth_; }
  const DATE& next_report_date() const { return next_report_date_; }
  const DATE& next_watch_date() const { return next_watch_date_; }
  int report_count() const { return report_count_; }
  const DATE& competition_first() const { return competition_first_; }
  const DATE& competition_last() const { return competition_last_; }
  const int32_t* reserved() const { return reserved_; }

  // The results, sorted by person index.
  int put_result(const SEARCH_RESULT& record);
  int add_person(const STAFF* person);
  int remove_person(const STAFF* person);
  // Whether the person is among the results and not awaiting a report.
  bool has_report_on(const STAFF* person) const;
  const SEARCH_RESULT* find_result(int32_t person) const;
  int32_t result_count() const { return static_cast<int32_t>(results_.size()); }
  int32_t result_capacity() const { return results_capacity_; }
  const SEARCH_RESULT& result(int32_t i) const { return results_[static_cast<std::size_t>(i)]; }
  void clear_results(int also_watch);
  // Drops results whose person is no longer the one recorded (or retired, or without the
  // data the kind asks); with relocate each is first looked for by name and birth date.
  void validate_results(int relocate);
  // The list the screen shows (44-byte blobs): the answer is the number of reported
  // results examined; has_other whether any of them is not of the own squad.
  int build_result_list(LLIST* list, int* has_other, SEARCH_COMPARATOR comparator);
  void add_own_squad();
  void remove_own_squad();
  // The player or staff search's candidates (kinds 2 and 3); 0 after a report.
  int gather_candidates();

  SEARCH_FILTERS& filters() { return filters_; }
  const SEARCH_FILTERS& filters() const { return filters_; }
  void set_filters(const SEARCH_FILTERS& filters);
  SEARCH_VIEW& view() { return view_; }
  const SEARCH_VIEW& view() const { return view_; }

  // The club whose squad the scout watches (-1 none, -2 choosing); a club gets its block.
  void watch_club(int32_t club);
  int32_t watched_club() const { return watched_club_; }
  SQUAD_WATCH* squad_watch() const { return watch_.get(); }

  // The scout's target: a nation, else a region 1..14, else a competition, else youth;
  // 1, or 0 after a report (no assignment, no scout, no target).
  int assign(int32_t nation, int region, int32_t competition, int youth);
  // Drops the watched club and every target; the results stay. 0 after a report.
  int recall_scout();
  // 1 with the values when something is assigned, 0 when nothing (or after a report
  // for a search that is no assignment or has no scout).
  int get_assignment(int32_t* club, int32_t* nation, int* region, int32_t* competition, int32_t* youth) const;
  // Whether a scout assignment with a valid scout may scout players of the nation.
  bool covers_nation(int32_t nation) const;
  // The assignment's candidates, awaiting report; 0 after a report (no scout or club).
  int gather_scout_candidates();
  // The day's report of an assignment on its report day.
  void daily_scouting();
  // A played match: the watched club's ring, and the players the scout judges there,
  // whose reports are appended to the list.
  void watch_match(const FIXTURE* fixture, const MATCH_RECORD* record, std::vector<SCOUT_REPORT>* reports);
  // The scout's judgement of the player: the report (kind -1 when none) and the request
  // of the scout's club marked. kind 0 an assignment's own, 1 a requested report, 2 a
  // sighting; side 0 home, 1 away.
  void judge_player(const STAFF* player, SCOUT_REPORT* report, int32_t bonus, int kind, const FIXTURE* fixture,
                    const MATCH_RECORD* record, int side);

  // The saved form; load checks every count and index against the world and the member.
  void save_to_save(std::vector<uint8_t>& out) const;
  int load_from_save(MEMBER_IN& in, int32_t version_magnitude);
  // Search files: 1, or 0 (reported unless quiet). A failed load leaves the search as it
  // was.
  int save_file(const char* path, int quiet);
  int load_file(const char* path, int quiet);

 private:
  void drop_watch();
  void sort_results();
  bool result_person_sound(const SEARCH_RESULT& r, int kind) const;
  void report_player(SEARCH_RESULT& r, const STAFF* scout, const CLUB* club);
  void send_progress(int completed, int reported) const;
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
  int32_t reserved_[10] = {};
  std::vector<SEARCH_RESULT> results_;  // sorted by person index
  int32_t results_capacity_ = 0;
  SEARCH_FILTERS filters_;
  SEARCH_VIEW view_;
  int32_t saved_ = 1, locked_ = 0, from_file_ = 0;
};

// Whether the person is contracted to the club (his own or a loan contract).
bool is_contracted_to(const STAFF* person, const CLUB* club);
// A watch block read from outside made whole: entries of people out of the table, or
// with counts out of range, freed.
void make_watch_sound(SQUAD_WATCH& block);

// The bytes of one search's saved record at the most (the watch block and results aside).
constexpr std::size_t PLAYER_SEARCH_FIXED_BYTES = 4 + 1 + 363 + 24 + 4 + 4 + 1 + 4 + 4 + 8 + 8 + 1 + 8 + 8 + 40 + 4 + 4 +
                                                  153 + 17 + 12;

// Search files (".pls"): the header of a file (cleared first; filled when it reads whole
// with our magic); 1 only when its version and kind are ours and the kind's.
int read_search_file_header(const char* path, SEARCH_DEFINITION* header, int kind);
// Whether the file carries a lock the manager's password (none: the screen seat's) does
// not open, whatever kind of search it holds; the file's creator into creator
// (SEARCH_AUTHOR_SIZE bytes, when given). A file that cannot be read has no lock.
bool search_file_locked_against(const char* path, const STAFF* viewer = nullptr, char* creator = nullptr);
// The file dialog's checks, one a kind: 2 not a search file of the kind, 1 not locked, 9
// locked by the screen seat's password, 5 locked by another.
int check_short_list_file(const char* path);
int check_player_search_file(const char* path);
int check_staff_search_file(const char* path);
int check_scout_search_file(const char* path);
// The file a name typed in the dialog or taken from the recent list names: inside the
// folder, a base name of 1 to 100 characters without separators, "..", a drive or a
// control byte, no trailing dot or blank and no device name, with ".pls" (added when
// missing), which the system opens inside the folder itself (no link out of it); a path
// that names the folder first is taken by its base name. False when it is none.
bool search_file_path(const char* chosen, const char* folder, std::string* path);
// Removes the search file the choice names inside the folder (as search_file_path takes
// it; a plain file only); 1 when it went.
int delete_search_file(const char* chosen, const char* folder);

// The texts of the assignments' news, read when a manager opens an item: body 1 the
// text, 0 the headline. 1, or 0 after a report for an item without a target.
int scout_started_text(const NEWS_ITEM* item, int body, COMP_TEXT* text);
int scout_progress_text(const NEWS_ITEM* item, int body, COMP_TEXT* text);
int scout_report_text(const NEWS_ITEM* item, int body, COMP_TEXT* text);

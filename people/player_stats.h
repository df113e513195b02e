// Player statistics: every player's match figures by scope, his form and league totals for
// his club, the game-wide rating averages, the career history chains (in a temporary file)
// and the languages people speak. One global object; its state is "player stats.dat".
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct CLUB;
struct FIXTURE;
struct MATCH_RECORD;
struct PLAYER;
struct STAFF;
struct TEAM_SHEET_ENTRY;
class FILE_LLIST;

// Scopes of a statistic.
constexpr int STAT_NON_COMPETITIVE = 1;
constexpr int STAT_LEAGUE = 2;
constexpr int STAT_CUP = 3;
constexpr int STAT_CONTINENTAL = 4;
constexpr int STAT_INTERNATIONAL = 5;
constexpr int STAT_SENIOR_CLUB = 6;
constexpr int STAT_SCOPES = 6;

// Move kinds of a career entry.
constexpr int CAREER_NO_MOVE = 0;
constexpr int CAREER_LOAN = 1;
constexpr int CAREER_TRANSFER = 2;
constexpr int CAREER_RELEASE = 3;
// The club of a world-history season whose club the world does not know.
constexpr int32_t CAREER_UNKNOWN_CLUB = -2;

constexpr const char* PLAYER_STATS_MEMBER = "player stats.dat";
constexpr const char* PLAYER_STATS_HISTORY_FILE = "player stats history.tmp";
constexpr const char* PLAYER_STATS_CONVERSION_FILE = "new_history.tmp";
// Saves up to this version (by magnitude) hold 16-byte blocks and 27-byte career entries.
constexpr int32_t PLAYER_STATS_SHORT_VERSION = 253972;
constexpr int PLAYER_STATS_GROWTH = 100;
constexpr std::size_t OLD_STAT_BLOCK = 16;
constexpr std::size_t OLD_CAREER_ENTRY = 27;

#pragma pack(push, 1)
// The byte counters wrap; the 16-bit ones are signed.
struct PLAYER_STAT_BLOCK {
  uint8_t appearances;             // 0
  uint8_t substitute_appearances;  // 1
  uint8_t goals;                   // 2
  uint8_t goals_conceded;          // 3
  uint8_t penalties_first;         // 4 penalties scored
  uint8_t penalties_second;        // 5 penalties taken
  uint8_t assists;                 // 6
  uint8_t team_goals;              // 7
  uint8_t team_conceded;           // 8
  uint8_t won;                     // 9
  uint8_t lost;                    // 10
  uint8_t yellow_cards;            // 11
  uint8_t red_cards;               // 12
  uint8_t man_of_match;            // 13
  int16_t rating_sum;              // 14 -1 a free block, or a season without ratings
  int16_t passes_attempted;        // 16
  int16_t passes_completed;        // 18
  int16_t tackles;                 // 20
  int16_t dribbles;                // 22
  int16_t shots;                   // 24
  int16_t shots_on_target;         // 26
  int32_t minutes;                 // 28
};

struct PLAYER_STAT_RECORD {
  int32_t blocks[STAT_SCOPES];     // 0  block per scope, -1 none
  int32_t chain_first;             // 24 career chain in the history file, -1 none
  int32_t chain_cursor;            // 28
  int16_t league_appearances;      // 32 for his current club, all seasons
  int16_t league_goals;            // 34
  uint8_t form[3];                 // 36 five 4-bit ratings, the oldest in the low nibble of 36
};

struct CAREER_ENTRY {
  int16_t season;                  // 0  0 a line removed while a career is read
  int32_t club;                    // 2  -1 none, -2 unknown
  PLAYER_STAT_BLOCK block;                // 6
  int32_t other_club;              // 38 the club of a move, -1 none
  uint8_t scope_kind;              // 42 bits 3..7 scope, 0..2 move kind
  int scope() const { return scope_kind >> 3; }
  int kind() const { return scope_kind & 7; }
};

struct LANGUAGE_ENTRY {
  int32_t person;
  int8_t language;                 // 1..64
  int8_t fluency;                  // 0..10
};

// Several career lines added up, for the screens.
struct STAT_TOTALS {
  int32_t appearances, substitute_appearances, goals, goals_conceded, penalties_first, penalties_second, assists,
      team_goals, team_conceded, won, lost, yellow_cards, red_cards, man_of_match, rating_sum;
  int16_t passes_attempted, passes_completed, tackles, dribbles, shots, shots_on_target;
  int32_t minutes;
};
#pragma pack(pop)
static_assert(sizeof(PLAYER_STAT_BLOCK) == 32);
static_assert(sizeof(PLAYER_STAT_RECORD) == 39);
static_assert(sizeof(CAREER_ENTRY) == 43);
static_assert(sizeof(LANGUAGE_ENTRY) == 6);
static_assert(sizeof(STAT_TOTALS) == 76);

// A person's natural score in a language from his nationalities: 1000, 500, 300, 100 or 0.
int language_score(const STAFF* person, int language);

class PLAYER_STATS {
 public:
  // With a save path the member is read (see load_from_disk); without one a new game's
  // statistics are set up: languages from every person's nationalities, then, when
  // histories is set, the careers from the world's history records.
  explicit PLAYER_STATS(const char* save_path = nullptr, bool histories = false);
  ~PLAYER_STATS();
  PLAYER_STATS(const PLAYER_STATS&) = delete;
  PLAYER_STATS& operator=(const PLAYER_STATS&) = delete;
  // Whether the save path given to the constructor was read.
  bool loaded() const { return loaded_; }

  // ---- statistics ----
  int update_after_match(const FIXTURE* fixture, const MATCH_RECORD* record);
  int new_season(int key_nation);
  PLAYER_STAT_BLOCK* get_scope(const PLAYER* player, int scope);
  const PLAYER_STAT_BLOCK* get_scope(const PLAYER* player, int scope) const;
  PLAYER_STAT_BLOCK* get_or_create_scope(const PLAYER* player, int scope);
  float get_stat(const PLAYER* player, int scope, int kind, float fallback) const;
  static float block_value(const PLAYER_STAT_BLOCK* block, int kind, float fallback);
  static float stat_value(const PLAYER_STAT_BLOCK* block, int kind, float fallback) { return block_value(block, kind, fallback); }
  int recent_form(const PLAYER* player) const;
  float last_rating(const PLAYER* player) const;
  float latest_rating(const PLAYER* player) const { return last_rating(player); }
  float club_league_total(const PLAYER* player, int kind) const;
  float average_match_rating(int mode) const;
  void clear_player(const STAFF* person);
  const PLAYER_STAT_RECORD* record_of(const PLAYER* player) const;
  int32_t record_count() const { return static_cast<int32_t>(records_.size()); }
  int32_t blocks_in_use() const { return static_cast<int32_t>(blocks_.size()); }
  int32_t block_capacity() const { return block_capacity_; }
  int32_t free_blocks() const { return free_blocks_; }

  // ---- careers ----
  int add_career_move(const STAFF* person, int32_t other_club, int transfer, int loan, int32_t new_club, int release);
  // Newest line first, six entries a line; empty for a missing or generated person.
  std::vector<CAREER_ENTRY> get_history(const STAFF* person) const;
  int career_goals(const STAFF* person) const;
  // The entries of his chain as stored, oldest first.
  std::vector<CAREER_ENTRY> stored_entries(const STAFF* person) const;
  // The same of a player record, whether a person holds it or it waits in a pool.
  std::vector<CAREER_ENTRY> stored_entries(const PLAYER* player) const;

  // ---- texts ----
  static int scope_name(int scope, char* buffer, int length);
  static int column_heading(int column, char* buffer, int length);
  int cell_text(const PLAYER* player, int scope, int column, char* buffer, int length, int split, int per_appearance,
                int show_zero) const;
  static int format_cell(const PLAYER_STAT_BLOCK* block, int column, char* buffer, int length, int split, int per_appearance,
                         int show_zero);
  static int format_totals_cell(const STAT_TOTALS* totals, int column, char* buffer, int length, int split,
                                int per_appearance, int show_zero);
  static int format_total_cell(const STAT_TOTALS* totals, int column, char* buffer, int length, int split,
                               int per_appearance, int show_zero) {
    return format_totals_cell(totals, column, buffer, length, split, per_appearance, show_zero);
  }
  int form_text(const PLAYER* player, char* buffer, int length) const;
  int recent_ratings_text(const PLAYER* player, char* buffer, int length) const { return form_text(player, buffer, length); }

  // ---- languages ----
  void add_language_entry(const STAFF* person, int language, int fluency, int sort);
  void raise_language_fluency(const STAFF* person, int language, int amount, int sort);
  void add_language_familiarity(const STAFF* person, int language, int fluency, int sort) {
    add_language_entry(person, language, fluency, sort);
  }
  void raise_language_familiarity(const STAFF* person, int language, int amount, int sort) {
    raise_language_fluency(person, language, amount, sort);
  }
  void remove_language_entry(const STAFF* person, int language);
  // His fluency in the language, -1 without an entry.
  int language_fluency(const STAFF* person, int language) const;
  int32_t language_count() const { return language_count_; }
  const LANGUAGE_ENTRY* language_entries() const { return languages_.data(); }
  // Every person's languages from his nationalities and adaptability.
  void fill_languages_from_nationalities();

  // ---- the member ----
  int save_to_disk(const char* save_path) const;
  int load_from_disk(const char* save_path);
  std::vector<uint8_t> member_bytes() const;
  // 1, or 0 with the error line and the object unchanged for a damaged member. history_size
  // is the size of the history file the chains point into.
  int load_member(const uint8_t* data, std::size_t size, int32_t version, int64_t history_size);
  // Rewrites a history of 27-byte entries as 43-byte entries.
  int convert_old_history();

  // The initial careers from the world's history records.
  void build_initial_histories();

 private:
  int32_t player_index(const PLAYER* player) const;
  PLAYER_STAT_RECORD* record_of_person(const STAFF* person);
  const PLAYER_STAT_RECORD* record_of_person(const STAFF* person) const;
  int side_scope(const FIXTURE* fixture, int side, int drawn) const;
  int32_t find_language(int32_t person, int language) const;
  void sort_languages();
  void set_new();
  void learn_languages(const STAFF& person, int16_t exposure[65]);
  void write_entries(PLAYER_STAT_RECORD& record, const std::vector<CAREER_ENTRY>& entries);
  std::vector<CAREER_ENTRY> chain_of(const PLAYER_STAT_RECORD& record) const;
  void reload_history();
  void refresh_history(int32_t first, int32_t cursor, bool reused, const PLAYER_STAT_RECORD& record);

  FILE_LLIST* history_ = nullptr;
  std::vector<uint8_t> history_bytes_;  // the history file as written
  std::vector<PLAYER_STAT_BLOCK> blocks_;
  int32_t block_capacity_ = PLAYER_STATS_GROWTH;
  double rating_sum_[2] = {680.0, 680.0};
  double rating_count_[2] = {100.0, 100.0};
  std::vector<PLAYER_STAT_RECORD> records_;
  int32_t free_blocks_ = 0;
  std::vector<LANGUAGE_ENTRY> languages_;  // size is the capacity
  int32_t language_count_ = 0;
  bool loaded_ = false;
};

extern PLAYER_STATS* player_stats;
// Told of every match the statistics take in, with the scope of each side (checks count
// the lines by it).
using MatchObserver = void (*)(const FIXTURE* fixture, const MATCH_RECORD* record, const int scopes[2]);
void set_player_stats_match_observer(MatchObserver observer);
// Told of the League appearances a reused record's statistics held when they are cleared.
using ClearObserver = void (*)(int64_t league_appearances);
void set_player_stats_clear_observer(ClearObserver observer);
// Whether a sheet line (0..19) counts: a substitute who came on, a person of the people
// table with a PLAYER record.
bool stats_line_takes_part(const TEAM_SHEET_ENTRY& entry, int line);
// The game's object: read from the save when given one (0 when that fails), else new.
int create_player_stats(const char* save_path = nullptr, bool histories = false);
void destroy_player_stats();
// The largest member a world of this many players and people can hold.
int64_t player_stats_member_most(int32_t players, int32_t people);
// The statistic through the global store; the fallback without one.
float player_stat(const PLAYER* player, int scope, int statistic, float fallback);
// Senior Club appearances, or goals, of his lines with the club (the running season
// included); goals of every club when club is null.
int player_club_appearances(const STAFF* person, const CLUB* club);
int player_club_goals(const STAFF* person, const CLUB* club);
int player_career_goals(const STAFF* person, const CLUB* club);

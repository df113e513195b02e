// COMP_STATS: one competition's statistics. Per edition one entry per club and per player
// who played in it, the edition's records and the all-time records, record news, and the
// archive of every finished edition's records in a shared history file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "news/record_entries.h"
#include "platform/date.h"

class COMP;
class COMP_TEXT;
class FILE_LLIST;
struct CLUB;
struct FIXTURE;
struct MATCH_RECORD;
struct NEWS_ITEM;
struct PLAYER;

constexpr uint8_t STATS_UNORDERED = 254;
constexpr uint8_t STATS_BY_ID = 255;
constexpr int RECORD_KINDS = 22;
constexpr int RECORDS_HISTORY_MAX = 500;
constexpr int32_t NEWS_RECORD = 1001;
constexpr int STAT_TEXT_MIN = 51;   // the statistics' names and texts need more than 50
constexpr int RECORD_NAME_MIN = 50;
constexpr const char* RECORDS_HISTORY_FILE = "comp records history.tmp";
// Oldest save versions (by magnitude) with each part of the block.
constexpr int32_t STATS_VERSION_MATCH_TOTALS = 253960;
constexpr int32_t STATS_VERSION_FULL_PLAYERS = 253973;
constexpr int PLAYER_ENTRY_OLD_SIZE = 29;

// Record kinds.
enum RECORD_KIND {
  RECORD_MOST_TITLES = 1,
  RECORD_MOST_POINTS,
  RECORD_MOST_GOALS,
  RECORD_MOST_CONCEDED,
  RECORD_TEAM_DISCIPLINE,
  RECORD_HIGHEST_ATTENDANCE,
  RECORD_LOWEST_ATTENDANCE,
  RECORD_HIGHEST_AVERAGE_ATTENDANCE,
  RECORD_BIGGEST_WIN,
  RECORD_HIGHEST_SCORING,
  RECORD_WON_IN_ROW,
  RECORD_LOST_IN_ROW,
  RECORD_WITHOUT_LOSING,
  RECORD_WITHOUT_WINNING,
  RECORD_TOP_SCORER,
  RECORD_GOALS_IN_MATCH,
  RECORD_MOST_ASSISTS,
  RECORD_AVERAGE_RATING,
  RECORD_MAN_OF_MATCH,
  RECORD_PLAYER_DISCIPLINE,
  RECORD_YOUNGEST,
  RECORD_OLDEST,
};

// The four runs of a team, in the order of its entry and of the record book.
enum { RUN_WON, RUN_LOST, RUN_UNBEATEN, RUN_WINLESS, RUN_KINDS };

#pragma pack(push, 1)
struct COMP_STATS_TEAM {
  int32_t club;                 // 0
  uint8_t games;                // 4
  uint8_t home_games;           // 5
  int32_t home_attendance;      // 6
  int8_t form[5];               // 10 result codes, element 0 the newest
  int8_t home_form[5];          // 15
  int8_t away_form[5];          // 20
  RECORD_PERIOD runs[RUN_KINDS];  // 25 won, lost, unbeaten, winless: length, first, latest
  uint8_t goals;                // 105
  uint8_t conceded;             // 106
  uint8_t penalties;            // 107 the first penalty count
  uint8_t penalties_2;          // 108
  uint8_t corner_goals;         // 109
  uint8_t indirect_goals;       // 110
  uint8_t direct_goals;         // 111
  uint8_t yellow_cards;         // 112
  uint8_t red_cards;            // 113
  uint8_t position;             // 114 as set_team_position stored it
  uint8_t outcome[3];           // 115 the competition's outcome bytes
};

struct COMP_STATS_PLAYER {
  int32_t player;               // 0 PLAYER record
  int32_t person;               // 4 STAFF record
  int32_t club;                 // 8 the club he last played for
  uint8_t appearances;          // 12
  uint8_t sub_appearances;      // 13
  uint8_t goals;                // 14
  uint8_t conceded;             // 15
  uint8_t penalties_1;          // 16
  uint8_t penalties_2;          // 17
  uint8_t assists;              // 18
  uint8_t team_goals;           // 19
  uint8_t team_conceded;        // 20
  uint8_t won;                  // 21
  uint8_t lost;                 // 22
  uint8_t yellow_cards;         // 23
  uint8_t red_cards;            // 24
  uint8_t man_of_match;         // 25
  int16_t rating_sum;           // 26
  uint8_t last_round;           // 28 low byte of his latest fixture's round index; 255 none
  int16_t passes;               // 29 from here on only matches with full figures count
  int16_t passes_completed;     // 31
  int16_t tackles;              // 33
  int16_t dribbles;             // 35
  int16_t shots;                // 37
  int16_t shots_on_target;      // 39
  int32_t minutes;              // 41
};

struct CARRIED_RUN {
  int16_t length;
  int16_t day;
  int16_t year;
};
struct CARRIED_RUNS {
  int32_t club;
  CARRIED_RUN runs[RUN_KINDS];
};

struct MATCH_TOTALS {
  int32_t passes, passes_completed, key_passes, tackles, tackles_won, key_tackles;
  int32_t shots, shots_on_target, goals;
  int32_t home_shots, home_shots_on_target, home_goals;
  int32_t away_shots, away_shots_on_target, away_goals;
  int32_t assists, interceptions, runs, offsides, fouls, fouled;
  int32_t ratings;
  int32_t yellow_cards, red_cards;
  int32_t matches;
};

// The holders of the record book's kinds.
struct BOOK_TITLES {
  int8_t titles;
  int32_t club;
};
struct BOOK_TEAM_VALUE {
  int16_t value;
  int32_t club;
  int16_t year;
};
struct BOOK_DISCIPLINE {
  int8_t yellow;
  int8_t red;
  int32_t club;
  int16_t year;
};
struct BOOK_ATTENDANCE {
  int32_t attendance;
  RECORD_MATCH match;
};
struct BOOK_AVERAGE {
  int32_t average;
  int32_t club;
  int16_t year;
};
// A run with its club.
struct RECORD_BOOK_RUN {
  RECORD_PERIOD period;
  int32_t club;
};
struct BOOK_PLAYER_VALUE {
  int8_t value;
  RECORD_VALUE person;
  int32_t club;
  int16_t year;
};
struct BOOK_MATCH_GOALS {
  int8_t goals;
  RECORD_VALUE person;
  RECORD_MATCH match;
};
struct BOOK_RATING {
  float average;
  RECORD_VALUE person;
  int8_t appearances;
  int32_t club;
  int16_t year;
};
struct BOOK_PLAYER_DISCIPLINE {
  int8_t yellow;
  int8_t red;
  RECORD_VALUE person;
  int32_t club;
  int16_t year;
};

// The 22 records of a competition. The year of a record is the competition year at which it
// passed into the all-time book; the edition book's records carry year 0.
struct RECORD_BOOK {
  BOOK_TITLES most_titles;                  // 0   kind 1
  BOOK_TEAM_VALUE most_points;              // 5   kind 2
  BOOK_TEAM_VALUE most_goals;               // 13  kind 3
  BOOK_TEAM_VALUE most_conceded;            // 21  kind 4
  BOOK_DISCIPLINE team_discipline;          // 29  kind 5
  BOOK_ATTENDANCE highest_attendance;       // 37  kind 6
  BOOK_ATTENDANCE lowest_attendance;        // 72  kind 7
  BOOK_AVERAGE highest_average;             // 107 kind 8
  RECORD_MATCH biggest_win;                 // 117 kind 9
  RECORD_MATCH highest_scoring;             // 148 kind 10
  RECORD_BOOK_RUN runs[RUN_KINDS];          // 179 kinds 11 to 14
  BOOK_PLAYER_VALUE top_scorer;             // 275 kind 15
  BOOK_MATCH_GOALS goals_in_match;          // 306 kind 16
  BOOK_PLAYER_VALUE most_assists;           // 362 kind 17
  BOOK_RATING average_rating;               // 393 kind 18
  BOOK_PLAYER_VALUE man_of_match;           // 428 kind 19
  BOOK_PLAYER_DISCIPLINE player_discipline; // 459 kind 20
  RECORD_RUN youngest;                      // 491 kind 21
  RECORD_RUN oldest;                        // 554 kind 22

  // Default dates everywhere, then reset.
  void init();
  // Writes the empty markers of every kind; every other byte keeps its value.
  void reset();
  // Whether the record of the kind is empty.
  bool is_empty(int kind) const;
  // The holder of a kind of one family: team totals (2 to 4), attendances (6, 7), player
  // totals (15, 17, 19), ages (21, 22).
  BOOK_TEAM_VALUE& team_value(int kind) {
    return kind == 2 ? most_points : kind == 3 ? most_goals : most_conceded;
  }
  BOOK_ATTENDANCE& attendance(int kind) { return kind == 6 ? highest_attendance : lowest_attendance; }
  BOOK_PLAYER_VALUE& player_value(int kind) { return kind == 15 ? top_scorer : kind == 17 ? most_assists : man_of_match; }
  RECORD_RUN& age_record(int kind) { return kind == 21 ? youngest : oldest; }
  const BOOK_TEAM_VALUE& team_value(int kind) const { return const_cast<RECORD_BOOK*>(this)->team_value(kind); }
  const BOOK_ATTENDANCE& attendance(int kind) const { return const_cast<RECORD_BOOK*>(this)->attendance(kind); }
  const BOOK_PLAYER_VALUE& player_value(int kind) const { return const_cast<RECORD_BOOK*>(this)->player_value(kind); }
  const RECORD_RUN& age_record(int kind) const { return const_cast<RECORD_BOOK*>(this)->age_record(kind); }
};

// One finished edition of one competition in the records history file.
struct RECORD_BOOK_NODE {
  int16_t year;
  RECORD_BOOK book;
};
#pragma pack(pop)
static_assert(sizeof(COMP_STATS_TEAM) == 118);
static_assert(offsetof(COMP_STATS_TEAM, form) == 10 && offsetof(COMP_STATS_TEAM, runs) == 25);
static_assert(offsetof(COMP_STATS_TEAM, goals) == 105 && offsetof(COMP_STATS_TEAM, position) == 114);
static_assert(offsetof(COMP_STATS_TEAM, outcome) == 115);
static_assert(sizeof(COMP_STATS_PLAYER) == 45);
static_assert(offsetof(COMP_STATS_PLAYER, rating_sum) == 26 && offsetof(COMP_STATS_PLAYER, last_round) == 28);
static_assert(offsetof(COMP_STATS_PLAYER, passes) == 29 && offsetof(COMP_STATS_PLAYER, minutes) == 41);
static_assert(sizeof(CARRIED_RUNS) == 28);
static_assert(sizeof(MATCH_TOTALS) == 100);
static_assert(sizeof(RECORD_BOOK) == 617);
static_assert(offsetof(RECORD_BOOK, most_points) == 5 && offsetof(RECORD_BOOK, team_discipline) == 29);
static_assert(offsetof(RECORD_BOOK, highest_attendance) == 37 && offsetof(RECORD_BOOK, lowest_attendance) == 72);
static_assert(offsetof(RECORD_BOOK, highest_average) == 107 && offsetof(RECORD_BOOK, biggest_win) == 117);
static_assert(offsetof(RECORD_BOOK, highest_scoring) == 148 && offsetof(RECORD_BOOK, runs) == 179);
static_assert(offsetof(RECORD_BOOK, top_scorer) == 275 && offsetof(RECORD_BOOK, goals_in_match) == 306);
static_assert(offsetof(RECORD_BOOK, most_assists) == 362 && offsetof(RECORD_BOOK, average_rating) == 393);
static_assert(offsetof(RECORD_BOOK, man_of_match) == 428 && offsetof(RECORD_BOOK, player_discipline) == 459);
static_assert(offsetof(RECORD_BOOK, youngest) == 491 && offsetof(RECORD_BOOK, oldest) == 554);
static_assert(sizeof(RECORD_BOOK_NODE) == 619);

class COMP_STATS {
 public:
  explicit COMP_STATS(COMP* owner);
  ~COMP_STATS();
  COMP_STATS(const COMP_STATS&) = delete;
  COMP_STATS& operator=(const COMP_STATS&) = delete;

  // The block inside the competition's temp file; 1, or 0 after a report (a load that
  // fails leaves this object as it was).
  int save_to_file(std::FILE* file);
  int load_from_file(std::FILE* file);

  // A played fixture with its stored match record; points are the clubs' league totals.
  int add_fixture_result(const FIXTURE* fixture, const MATCH_RECORD* match, int16_t home_points,
                         int16_t away_points);
  int check_edition_records();
  int send_record_news();
  int start_new_edition(int archive);

  COMP_STATS_TEAM* find_team(const CLUB* club);
  COMP_STATS_TEAM* add_team(const CLUB* club);
  COMP_STATS_PLAYER* find_player(const PLAYER* player);
  COMP_STATS_PLAYER* add_player(const PLAYER* player, int32_t person);
  void set_team_position(const CLUB* club, uint8_t position);
  // The club's outcome bytes 116, 115 and 117; 1 when a stage answered.
  int get_team_outcome(const CLUB* club, uint8_t* first, uint8_t* second, uint8_t* third);
  int update_most_times_winner();
  int compute_best_average_rating();
  void carry_runs();
  void restore_runs(COMP_STATS_TEAM* entry);
  int add_match_totals(const MATCH_RECORD* match);

  // Values, lists and texts of the numbered statistics (teams 1..19, players 1..18).
  double team_entry_value(const COMP_STATS_TEAM* entry, int stat);
  double team_stat_value(const CLUB* club, int stat);
  double player_entry_value(const COMP_STATS_PLAYER* entry, int stat);
  double player_stat_value(const PLAYER* player, int stat);
  // Copies in the statistic's order without the trailing zero values; a negative maximum
  // means all. Empty when there is nothing to give.
  std::vector<COMP_STATS_TEAM> sorted_teams(int stat, int maximum);
  std::vector<COMP_STATS_PLAYER> sorted_players(int stat, int maximum, int16_t position_mask);
  static int team_stat_name(int stat, char* text, int length);
  static int player_stat_name(int stat, char* text, int length);
  int team_stat_text(const COMP_STATS_TEAM* entry, int stat, char* text, int length, int detail);
  int player_stat_text(const COMP_STATS_PLAYER* entry, int stat, char* text, int length, int detail);

  // Record names, texts, history and news.
  static int record_name(int kind, char* text, int length);
  static int record_scope_name(int scope, char* text, int length);
  int is_record_kept(int kind);
  int get_record_text(int scope, int kind, COMP_TEXT* text);
  int record_text(const RECORD_BOOK* book, int kind, COMP_TEXT* text);
  // The all-time book, the running edition and the archived editions, newest first.
  std::vector<RECORD_BOOK_NODE> get_records_history();
  static int pack_record_news(int32_t comp, const RECORD_BOOK* book, int kind, NEWS_ITEM* item);
  int record_news_text(const NEWS_ITEM* item, COMP_TEXT* text);

  std::vector<CARRIED_RUNS> carried;  // sorted by club id; emptied when all are claimed
  int32_t carried_remaining = 0;
  std::vector<COMP_STATS_TEAM> teams;
  int32_t team_capacity = 0;
  uint8_t team_order = STATS_UNORDERED;
  std::vector<COMP_STATS_PLAYER> players;
  int32_t player_capacity = 0;
  uint8_t player_order = STATS_UNORDERED;
  RECORD_BOOK all_time;
  RECORD_BOOK edition;
  int32_t history_first = -1;
  int32_t history_cursor = -1;
  int16_t editions_completed = 0;
  COMP* owner;
  int32_t record_flags[RECORD_KINDS + 1] = {};
  int32_t any_flag = 0;
  COMP_STATS_TEAM* scratch_team = nullptr;
  MATCH_TOTALS totals{};

 private:
  void sort_teams(int stat);
  void sort_players(int stat);
  void flag(int kind);
  void compute_edition_average_attendance();
  void enter_side(const FIXTURE* fixture, const MATCH_RECORD* match, int side, int16_t points);
  void enter_players(const FIXTURE* fixture, const MATCH_RECORD* match, int side, const RECORD_MATCH& rm);
  void enter_run(COMP_STATS_TEAM* entry, int run, int kind, int threshold);
  void press_story(const FIXTURE* fixture, const COMP_STATS_TEAM* entry, const CLUB* club, const MATCH_RECORD* match,
                   char letter, int32_t length);
};

// The shared records history file while any statistics exist, else none.
FILE_LLIST* comp_records_history();

// The position group of a player: 1 goalkeeper, 4 defender, 16 midfielder, 64 attacker.
int player_position_group(const PLAYER* player);

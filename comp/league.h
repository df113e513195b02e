// LEAGUE: every competition decided by a table (divisions, group stages, qualifying
// groups, group cups, mini leagues). It keeps the table of 59-byte rows, enters results
// with points and tie-breaks, lays out its round-robin calendar, settles outcomes as
// soon as they are certain, pays prizes, records winners, and promotes and relegates
// along its chain of divisions. Each league class gives at least its own calendar,
// edition set-up and next edition.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "comp/comp.h"

struct LEAGUE_TABLES;
struct STADIUM;

// league_flags
constexpr int16_t LEAGUE_CHAMPIONS = 0x01;
constexpr int16_t LEAGUE_PROMOTION = 0x02;
constexpr int16_t LEAGUE_QUALIFY_FINALS = 0x04;
constexpr int16_t LEAGUE_QUALIFY_GROUP = 0x08;
constexpr int16_t LEAGUE_MARK_OUT = 0x20;
constexpr int16_t LEAGUE_PLAIN_ORDER = 0x40;     // the round table's rounds in plain order
constexpr int16_t LEAGUE_MIRRORED = 0x80;        // in mirrored halves
constexpr int16_t LEAGUE_CLASS_NUMBERS = 0x100;  // the class chooses each club's table number

// Tie-break codes of tie_breaks, used in order after points; 0 ends the list.
constexpr int8_t TIE_BREAK_GOAL_DIFFERENCE = 1;
constexpr int8_t TIE_BREAK_GOALS_FOR = 2;
constexpr int8_t TIE_BREAK_WINS = 3;
constexpr int8_t TIE_BREAK_HEAD_TO_HEAD = 4;
constexpr int8_t TIE_BREAK_AWAY_GOALS = 5;
constexpr int8_t TIE_BREAK_NO_SORT = 6;

// sort_block
constexpr int32_t SORT_OVERALL = 0, SORT_HOME = 1, SORT_AWAY = 2;

// prize_mode
constexpr int8_t PRIZE_BY_POSITION = 0;  // any value but the two below
constexpr int8_t PRIZE_NONE = 2;
constexpr int8_t PRIZE_BY_REGISTERED = 3;

// A row outcome of the league classes with reserve sides; result_clinches_title leaves it out.
constexpr int8_t ROW_CLASS_MARK = -5;

// Stake of last_round_stake and fixture_importance: no margin needed.
constexpr uint8_t STAKE_NONE = 255;

// Tables hold at most this many teams (more is reported, not refused).
constexpr int LEAGUE_MAX_TEAMS = 50;

// News types of the league.
constexpr int32_t NEWS_FEATURED_MATCH_MOVED = 3;
constexpr int32_t NEWS_LEAGUE_OUTCOME = 12;
constexpr int32_t NEWS_FIRST_FIXTURES = 13;
constexpr int32_t NEWS_LEAGUE_GROUP = 21;
// A featured slot that has been used.
constexpr int8_t FEATURED_USED = static_cast<int8_t>(255);

// The head-to-head entries and position histories of a row array. A row names its own
// through its slots: h2h_slot k > 0 is h2h[k - 1], history_slot k > 0 is history[k - 1];
// 0 none. The slots travel with their rows when a sort reorders them.
struct TABLE_EXTRAS {
  std::vector<std::vector<H2H_ENTRY>> h2h;
  std::vector<std::vector<int8_t>> history;

  // The row's entry for the opponent, or none.
  H2H_ENTRY* h2h_entry(const TABLE_ROW& row, int32_t opponent);
  std::vector<H2H_ENTRY>* h2h_of(const TABLE_ROW& row);
  std::vector<int8_t>* history_of(const TABLE_ROW& row);
  void clear() {
    h2h.clear();
    history.clear();
  }
};

// A row array with its extras: the league's own table or a copy of it.
struct TABLE_SET {
  TABLE_ROW* rows = nullptr;
  int16_t count = 0;
  TABLE_EXTRAS* extras = nullptr;
};

// A copy of a table with its own head-to-head entries and position histories.
struct TABLE_COPY {
  std::vector<TABLE_ROW> rows;
  TABLE_EXTRAS extras;
  TABLE_SET set() { return {rows.data(), static_cast<int16_t>(rows.size()), &extras}; }
};

// An empty round record: day 0, no featured slot, venue rule 0.
ROUND_RECORD empty_round_record();
// Writes round i of the calendar: the date of day, month and league year + year offset,
// moved to the nearest weekday (-1 keep the day), its time slot and venue rule.
void set_league_round_date(std::vector<ROUND_RECORD>& calendar, int i, int day_of_month, int month,
                           int year_offset, int weekday, int slot, int league_year, int32_t venue_rule);
// Writes featured slot s of round i; an index or value out of range is reported.
void set_league_round_rules(std::vector<ROUND_RECORD>& calendar, int i, int s, int weekday, int slot, int kind,
                            int32_t venue_rule);

class LEAGUE : public COMP {
 public:
  LEAGUE();
  ~LEAGUE() override;

  // The operations of COMP that a league gives its own.
  int process_fixture(const FIXTURE* fixture, const MATCH_RECORD* match) override;   // 2
  void next_edition() override;                                                     // 3
  bool is_complete(int with_stages, int outcomes) override;                         // 5
  bool daily_update(const DATE& date, int flag) override;                           // 6
  int load_from_disk(int flag) override;                                            // 7
  void save_to_disk(int flag) override;                                             // 8
  void record_winners() override;                                                   // 13
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;             // 16
  // The news of an outcome; the value is the stage index.
  int result_news(const CLUB* club, int outcome, int stage, const FIXTURE* fixture, int flag) override;  // 17
  // Logs a manager's title, promotion or relegation; may choose the audience; -1 stops
  // the news.
  int record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                           int flag) override;                                      // 18
  int8_t fixture_importance(const FIXTURE* fixture, int side, uint8_t* stake) override;  // 22
  void rank_teams() override;                                                       // 24
  bool has_team(const CLUB* club) override { return find_row(club) != nullptr; }    // 33
  int team_standing(const CLUB* club) override;                                     // 34
  int setup_edition() override;                                                     // 36

  // The league's own operations.
  virtual int8_t fixture_points(const CLUB* club, const FIXTURE* fixture);          // 37
  virtual void set_table_outcomes();                                                // 38
  virtual bool has_top_places();                                                    // 39
  virtual bool has_bottom_places();                                                 // 40
  // The rows' club ids in row order; the count.
  virtual int16_t get_team_ids(std::vector<int32_t>& ids);                         // 41
  virtual void store_positions();                                                   // 42
  // The round-table place (from 0) the class wants for the club, -1 none.
  virtual int8_t preferred_table_number(const CLUB* club);                          // 43
  virtual void table_number_assigned(const CLUB* club, int8_t place);               // 44
  virtual void promote_and_relegate(int swap);                                      // 45

  // The table.
  TABLE_ROW* get_table_row(int i) { return rows && i >= 0 && i < team_count ? &rows[i] : nullptr; }
  TABLE_SET own_table() { return {rows, rows ? team_count : int16_t{0}, &extras}; }
  // Fills row i of the set (null: the league's own rows, made for team_count teams when
  // there are none yet).
  void set_table_row(int i, const CLUB* club, int8_t reserve_side, TABLE_SET* set = nullptr);
  // Frees the league's own rows and their extras; team_count becomes 0.
  void free_table();
  TABLE_COPY copy_rows();
  TABLE_ROW* find_row(const CLUB* club, TABLE_SET* set = nullptr);
  int sort_table(TABLE_SET* set = nullptr);
  void enter_result(const FIXTURE* fixture, TABLE_SET& set, int mark, int16_t* home_points, int16_t* away_points);
  // Rows by their best reachable position, lower first.
  static int compare_best_position(const TABLE_ROW* a, const TABLE_ROW* b);
  // The table order of two rows under sort_block and the tie-breaks; negative: a first.
  int compare_rows(const TABLE_ROW* a, const TABLE_ROW* b, TABLE_SET& set);
  int compare_by_head_to_head(const TABLE_ROW* a, const TABLE_ROW* b, TABLE_SET& set);
  // The head-to-head ranks of the rows level on points, into their position bytes.
  void sort_by_head_to_head(TABLE_SET& set);
  // (team_count - 1) x round_count when still -1 and there are teams.
  void compute_match_rounds();
  // An independent copy for the match-day screens: own calendar and rows, no entrants,
  // averages or fixed list; shares statistics and stages.
  std::unique_ptr<LEAGUE> duplicate();
  // The league's calendar from the class's get_calendar (-1).
  void take_calendar(const STAGE_CALENDAR& table);

  // The temp file (league_file.cpp): the league's own file, and the tables of it that
  // its league stages share.
  void save_league_to_disk(int flag);
  bool write_tables(std::FILE* file);
  // Replaces the calendar, averages and rows with ones read and checked.
  void adopt_tables(LEAGUE_TABLES& tables);

  // Calendar and fixture list.
  void add_fixed_fixture(int entry, int day_of_month, int month, int year, const char* home_name,
                         const char* away_name);
  int build_schedule();
  // The round table of m teams: entry (k, c) at table[(k - 1) * m + c], k 1..m, c 1..m-1.
  static void build_round_table(std::vector<int8_t>& table, int m);
  void shuffle_round_table(int m);
  static int next_table_round(int previous, uint8_t* state, int32_t comp, int teams, int meetings, int rounds,
                              int16_t flags);
  void place_featured_matches(const DATE& date);
  void announce_groups();
  // The club list holds the clubs already told; the told ones join it.
  void announce_first_fixtures(std::vector<int32_t>& told);
  // The date of calendar round r.
  DATE round_date(int r) const;

  // Outcomes and the season end.
  void finish_league();
  int32_t position_weight_total(int32_t amount);
  void pay_teams(int32_t amount, const COMP_RECORD* division);
  bool result_clinches_title(const CLUB* club, const FIXTURE* fixture);
  uint8_t last_round_stake(const TABLE_ROW* row, int8_t* importance);
  void move_clubs_between(LEAGUE* upper, LEAGUE* lower, int non_promotion, int swap, int expected_promoted,
                          int expected_relegated);
  void change_club_division(CLUB* club, const COMP_RECORD* division, int needs_manager);
  void set_club_comp(CLUB* club, const COMP_RECORD* division, int unused);
  void set_club_status(uint8_t status, int not_outcome, int outcome, int lower_only);
  void notify_managers();

  // The members after COMP's, in order.
  int16_t match_rounds = -1;        // matches each team plays in the edition
  int16_t calendar_count = 0;       // always calendar.size()
  int16_t fixture_rules = 0;        // copied into every fixture's tie_rules
  int32_t sort_block = SORT_OVERALL;
  TABLE_ROW* rows = nullptr;        // team_count rows; the league's own unless a class points it elsewhere
  uint8_t idle = 0;                 // nonzero: no daily step, never complete
  int16_t class_value_1 = -1;       // kept for the league classes
  int16_t class_value_2 = 0;
  std::vector<ROUND_RECORD> calendar;
  int8_t top_places = 0;
  int8_t top_playoff_places = 0;
  int8_t bottom_playoff_places = 0;
  int8_t bottom_places = 0;
  int8_t win_points = 3;
  int8_t draw_points = 1;
  int8_t fixture_kind = 2;
  int8_t tie_breaks[4] = {0, 0, 0, 0};
  DATE last_result_date;
  DATE last_step_date;
  int16_t league_flags = LEAGUE_CHAMPIONS | LEAGUE_PROMOTION;
  int16_t fixture_tag = 0;
  int32_t season_complete = 0;
  int8_t prize_mode = PRIZE_NONE;
  int16_t min_capacity = -1;
  int16_t min_seated_capacity = -1;
  int (*compare_rule)(const TABLE_ROW* a, const TABLE_ROW* b) = nullptr;
  int32_t end_pending = 0;          // the class still has end-of-table work of its own
  std::vector<FIXED_FIXTURE> fixed_fixtures;  // a first-season list; empty none
  TABLE_EXTRAS extras;              // the own rows' head-to-head entries and histories

 protected:
  // Makes the own rows for team_count teams (freeing any before): no clubs yet.
  void make_rows();
  // The fields every league fixture of the edition shares, its deadline the calendar's last
  // round; the calendar must not be empty.
  FIXTURE fixture_template();
  // Issues the fixture on calendar round `round` between the two clubs.
  void issue_fixture(FIXTURE& fixture, int round, const CLUB* home, const CLUB* away, int8_t home_reserve,
                     int8_t away_reserve, bool as_last_round);

 private:
  void settle_european_place(const TABLE_ROW& row, int position);
  std::vector<TABLE_ROW> own_rows_;  // rows points here unless a class points it elsewhere
};

// The league of a competition object, or none.
LEAGUE* as_league_comp(COMP* comp);

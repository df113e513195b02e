// COMP: the base of every competition object (leagues, cups, their stages, the friendly
// and reserve competitions and the holders that only own clubs). Each stands for one
// competition record and runs one edition of it at a time. The base holds the shared
// members, a default for every virtual operation, and the services the day loop, the
// fixture store, the texts and the screens use.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "comp/comp_records.h"
#include "platform/date.h"

struct CLUB;
struct COMP_RECORD;
struct FIXTURE;
struct MATCH_RECORD;
struct NEWS_ITEM;
class COMP_STATS;
class COMP_TEXT;

constexpr int8_t COMP_KIND_CUP = 1;
constexpr int8_t COMP_KIND_LEAGUE = 2;

// scope: whose teams take part.
constexpr int8_t SCOPE_NATION_CLUBS = 1;
constexpr int8_t SCOPE_CLUBS_OF_NATIONS = 2;
constexpr int8_t SCOPE_NATIONAL_TEAMS = 4;

constexpr int COMP_FILE_NAME_SIZE = 80;
constexpr int CALENDAR_MAX_ENTRIES = 1000;
constexpr int COLLECT_TEAMS_MAX = 200;
constexpr int PLACE_TEXT_MIN = 30;

// Club fate codes of the end-of-edition texts.
constexpr int FATE_PROMOTION = 0;
constexpr int FATE_PLAYOFF_PLACE = 1;
constexpr int FATE_DROPPED_INTO_PLAYOFFS = 2;
constexpr int FATE_RELEGATION = 3;
constexpr int FATE_CHAMPIONS = 5;

// News types of the base.
constexpr int32_t NEWS_PRIZE_MONEY = 26;
constexpr int32_t NEWS_TV_MONEY = 31;
constexpr int32_t NEWS_B_TEAM = 35;

#pragma pack(push, 1)
// A team handed over by another competition.
struct ENTRANT {
  int32_t club;     // club id, -1 none
  uint8_t status;   // set by the competition that hands the team over
  uint8_t flag;
};

// A points-average record of the leagues that relegate by average.
struct AVERAGE_RECORD {
  int32_t club;     // 0
  float average;    // 4
  int16_t seasons;  // 8 seasons counted
  int16_t points_a; // 10
  int8_t matches_a; // 12
  int16_t points_b; // 13
  int8_t matches_b; // 15
  int16_t points_c; // 16
  int8_t matches_c; // 18
};
#pragma pack(pop)
static_assert(sizeof(ENTRANT) == 6);
static_assert(sizeof(AVERAGE_RECORD) == 19 && offsetof(AVERAGE_RECORD, points_c) == 16);

// One dated match day of an edition's calendar.
struct CALENDAR_ENTRY {
  int32_t stage;       // -1 the competition itself
  int32_t round;       // the round's index in its stage's table
  int32_t comp;        // competition record id
  int16_t day;         // day of the year
  int16_t year;
  int16_t stage_code;
  int16_t round_code;
};

// The round table of one stage: league rounds or cup rounds.
struct STAGE_CALENDAR {
  int16_t stage_code = 0;
  bool league = false;
  std::vector<ROUND_RECORD> league_rounds;
  std::vector<CUP_ROUND> cup_rounds;
};

class COMP {
 public:
  COMP();
  COMP(const COMP&) = delete;
  COMP& operator=(const COMP&) = delete;

  // The virtual operations, in the order of the class's table.
  virtual ~COMP();                                                          // 1
  // Enters a played fixture (with its stored match record, or none).
  virtual int process_fixture(const FIXTURE* fixture, const MATCH_RECORD* match);  // 2
  virtual void next_edition();                                              // 3
  // Only the head of a chain answers: complete when it and every link after it are.
  virtual bool is_chain_complete();                                         // 4
  virtual bool is_complete(int with_stages, int flag);                      // 5
  virtual bool daily_update(const DATE& date, int flag);                    // 6
  virtual int load_from_disk(int flag);                                     // 7
  virtual void save_to_disk(int flag);                                      // 8
  virtual int load_own_fields(std::FILE* file);                             // 9
  virtual void save_own_fields(std::FILE* file);                            // 10
  virtual void advance_stage();                                             // 11
  // Nonzero: the season start leaves this competition alone.
  virtual int skip_season_rollover();                                       // 12
  virtual void record_winners();                                            // 13
  virtual void update_average_table(int flag);                              // 14
  // How far a team got, in words (a capacity of at least 30).
  virtual void place_text(char* text, int capacity, int16_t stage_code, int16_t round_code, int8_t outcome,
                          const COMP_RECORD* comp);                         // 15
  // The round table of stage i (-1 the edition itself); null for none.
  virtual std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage);      // 16
  virtual int result_news(const CLUB* club, int outcome, int round_or_position, const FIXTURE* fixture,
                          int flag);                                        // 17
  virtual int record_staff_honours(const CLUB* club, int kind, int value, uint8_t* audience,
                                   const FIXTURE* fixture, int flag);       // 18
  // The end-of-edition text of one club; with a fixture, the sentence (detailed) or headline
  // of its cup result, value then being the result's quality and second_value the round
  // the club goes on to.
  virtual int club_fate_text(int32_t club, int fate, int unused_1, int unused_2, const FIXTURE* fixture,
                             int32_t value, int unused_3, int32_t second_value, int detailed,
                             COMP_TEXT* text);                              // 19
  // The label beside a team in a stage view.
  virtual char* stage_round_name(char* text, int capacity, const CLUB* team, int32_t stage);  // 20
  virtual int8_t history_places();                                          // 21
  virtual int8_t fixture_importance(const FIXTURE* fixture, int side, uint8_t* needed);  // 22
  // Every distinct team of every stage, at most 200.
  virtual int16_t collect_teams(std::vector<CLUB*>& out, int unused);       // 23
  virtual void rank_teams();                                                // 24
  virtual bool fixture_can_move(const FIXTURE* fixture, int unused);        // 25
  virtual bool accepts_fixture(const FIXTURE* fixture);                     // 26
  virtual void set_team_outcome(const CLUB* club, int unused, uint8_t first, uint8_t second,
                                uint8_t third);                             // 27
  virtual void pay_stage_prize_money(COMP* stage);                          // 28
  virtual int16_t team_next_round(const CLUB* team);                        // 29
  // A signed grade of the team's qualification, 0 none.
  virtual int8_t team_qualifies(const CLUB* team);                          // 30
  virtual COMP* target_comp();                                              // 31
  virtual void write_match_rules(FIXTURE* fixture);                         // 32
  virtual bool has_team(const CLUB* club) = 0;                              // 33
  virtual int team_standing(const CLUB* club) = 0;                          // 34
  // True for the finals of the national teams: WORLD_CUP, EURO_CHAMP and OLYMPICS.
  virtual bool has_host_nation();                                           // 35
  virtual int setup_edition();                                              // 36
  // The games each side has won in the fixture's best-of-three series; false when the
  // competition keeps no series.
  virtual bool best_of_three_wins(const FIXTURE* fixture, int8_t* home, int8_t* away);  // 37

  // The competition record, or none.
  COMP_RECORD* record() const;
  // -1 the competition itself, 0 .. last_stage its stages; any other index is reported.
  COMP* get_stage(int32_t index);
  // The first stage of the run of stages whose codes share the stage's group.
  int32_t first_stage_of_group(int32_t index);
  // The stage a competition view shows first.
  COMP* display_stage();
  // Deletes every stage and the stage array: no slots, no stages.
  void free_stages();
  bool is_round_past(int32_t stage, int32_t round);
  // Every match day of the edition, by date, then the competition's reputation, then name.
  std::vector<CALENDAR_ENTRY> build_calendar();
  bool find_team(const CLUB* club);
  void get_team_progress(const CLUB* club, int16_t* stage_code, int16_t* round_code, int8_t* outcome);
  bool is_team_still_in(const CLUB* club);
  DATE get_start_date();
  int8_t fixture_importance_of(const FIXTURE* fixture, int side, uint8_t* needed);

  // News of prize money (26), television money (31) and a B team's relegation (35), and
  // the texts of those types for the news builder.
  void send_prize_money_news(const CLUB* club, int64_t amount, int32_t position, int16_t round_code,
                             const FIXTURE* fixture, int32_t kind);
  void send_tv_money_news(const CLUB* club, int32_t amount);
  void send_b_team_relegation_news(const COMP_RECORD* other, const CLUB* club, const CLUB* first_team,
                                   int32_t kind);
  static int prize_money_text(const NEWS_ITEM* item, int detailed, COMP_TEXT* text);
  static int tv_money_text(const NEWS_ITEM* item, int detailed, COMP_TEXT* text);
  static int b_team_text(const NEWS_ITEM* item, int detailed, COMP_TEXT* text);

  // The members, in declaration order.
  int32_t record_id = -1;          // the competition record; also its registry index
  COMP_STATS* stats = nullptr;     // the edition's statistics; the subclasses own it
  COMP** stages = nullptr;         // stage_capacity entries
  int32_t spare_word = 0;
  ENTRANT* entrants = nullptr;     // owned
  AVERAGE_RECORD* averages = nullptr;  // owned
  int32_t chain_prev = -1;         // record id of the competition before this one, -1: head
  int32_t chain_next = -1;
  int32_t venue_stadium = -1;
  int32_t prize_pot = 0;
  int32_t stage_capacity = 0;
  int32_t last_stage = -1;
  int16_t average_count = 0;
  int16_t entrant_count = 0;
  int16_t entrant_capacity = 0;
  int16_t stage_code = 0;
  int16_t round_count = 0;
  int16_t team_count = 0;
  int16_t year = 0;
  int8_t scope = SCOPE_NATION_CLUBS;
  int8_t comp_kind = 0;
  int8_t parent_stage = -1;
  int32_t detailed = 1;
  int8_t subs_named = 5;
  int8_t subs_allowed = 3;
  int8_t spare_byte = 0;
  int32_t results_recorded = 0;
  uint8_t ruling_body = 255;
  int8_t weight = 20;
  int8_t squad_rules = 0;
  char file_name[COMP_FILE_NAME_SIZE] = {};
  // 0: the clubs of this competition get no cup-history entries.
  int32_t club_history_flag = 1;
};

// The running competitions by record index, filled by the game flow and by the friendly
// and reserve competitions; it owns nothing. Null and 0 while no game runs.
extern COMP** running_competitions;
extern int32_t running_competition_count;
// The running competition of a record, or none (also for an index outside the registry).
COMP* comp_object(int32_t record);

// The record_winners of a competition whose winners are those of one of its stages: the
// stage records them (a stage that was never built records nothing).
void record_stage_winners(COMP* comp, int32_t stage);
inline void record_stage1_winners(COMP* comp) { record_stage_winners(comp, 1); }
inline void record_stage2_winners(COMP* comp) { record_stage_winners(comp, 2); }
inline void record_stage3_winners(COMP* comp) { record_stage_winners(comp, 3); }
inline void record_stage4_winners(COMP* comp) { record_stage_winners(comp, 4); }
inline void record_stage7_winners(COMP* comp) { record_stage_winners(comp, 7); }

// Orders of the standard sort.
int compare_average_records(const AVERAGE_RECORD& a, const AVERAGE_RECORD& b);
int compare_calendar_entries(const CALENDAR_ENTRY& a, const CALENDAR_ENTRY& b);

// The stored record of one played match: the score data, attendance, officials, the event
// list and both team sheets with every player's figures. One record fills one 3410-byte
// slot of the match statistics file, so the layout is a file format.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/date.h"
#include "platform/held_file.h"

constexpr int SHEET_ENTRIES = 20;     // 0-10 the starting eleven, 11-19 the substitutes
constexpr int SHEET_STARTERS = 11;
constexpr int RECORD_EVENTS = 50;
constexpr uint8_t SHEET_NEVER_ON = 255;  // minute_on of an unused substitute

#pragma pack(push, 1)
struct TEAM_SHEET_ENTRY {
  int32_t person;                 // 0  -1 empty
  int32_t player;                 // 4  PLAYER record, -1 none
  int32_t names[3];               // 8  first, second and common name ids
  DATE birth_date;                // 20
  uint8_t squad_number;           // 28
  uint8_t position_slot;          // 29
  uint8_t previous_slot;          // 30
  uint8_t injured_off;            // 31
  uint8_t condition;              // 32
  uint8_t goals;                  // 33
  uint8_t goals_conceded;         // 34
  uint8_t penalties_taken;        // 35
  uint8_t penalties_scored;       // 36
  uint8_t shots;                  // 37
  uint8_t shots_on_target;        // 38
  uint8_t assists;                // 39
  uint8_t interceptions;          // 40
  uint8_t fouls;                  // 41
  uint8_t fouled;                 // 42
  uint8_t offsides;               // 43
  uint8_t bookings;               // 44
  uint8_t red_cards;              // 45
  uint8_t first_card_reason;      // 46
  uint8_t second_card_reason;     // 47
  uint8_t minute_off;             // 48 substituted off; negative as a signed byte when not
  uint8_t form;                   // 49
  uint8_t minute_on;              // 50 255 when an unused substitute
  uint8_t minute_injured;         // 51
  uint8_t minute_sent_off;        // 52 negative as a signed byte when not
  uint8_t rating;                 // 53 match mark 1..10
  int16_t condition_after;        // 54
  int16_t reputation_values[3];   // 56
  uint8_t passes;                 // 62
  uint8_t passes_completed;       // 63
  uint8_t key_passes;             // 64
  uint8_t tackles;                // 65
  uint8_t tackles_won;            // 66
  uint8_t key_tackles;            // 67
  uint8_t headers;                // 68
  uint8_t headers_won;            // 69
  uint8_t key_headers;            // 70
  uint8_t runs;                   // 71
};

// The side counters of the engine that the competitions read by position.
constexpr int SHEET_PENALTY_COUNT_1 = 1;
constexpr int SHEET_PENALTY_COUNT_2 = 2;
constexpr int SHEET_CORNER_GOALS = 3;
constexpr int SHEET_INDIRECT_FREE_KICK_GOALS = 4;
constexpr int SHEET_DIRECT_FREE_KICK_GOALS = 5;

struct TEAM_SHEET {
  uint8_t goals;                  // 0
  uint8_t shoot_out_goals;        // 1
  uint8_t side_counters[6];       // 2  the engine's side counters (SHEET_* above)
  uint8_t shots;                  // 8
  uint8_t shots_on_target;        // 9
  uint8_t corners;                // 10
  uint8_t free_kicks;             // 11
  uint8_t throw_ins;              // 12
  uint8_t fouls;                  // 13
  uint8_t offsides;               // 14
  uint8_t yellow_cards;           // 15
  uint8_t red_cards;              // 16
  int16_t passes;                 // 17
  int16_t passes_completed;       // 19
  int16_t tackles;                // 21
  int16_t tackles_won;            // 23
  int16_t headers;                // 25
  int16_t headers_won;            // 27
  int16_t side_figure;            // 29
  uint8_t side_bytes[4][5];       // 31 possession % by slot (periods, match, recent), then by third
  uint8_t pre_match_value;        // 51
  uint8_t captain;                // 52
  int16_t positions_first[11];    // 53
  int16_t positions_second[11];   // 75
  int32_t team_instructions;      // 97
  int32_t manager;                // 101 person, -1 none
  int16_t manager_reputations[3]; // 105
  int16_t club_reputation;        // 111
  TEAM_SHEET_ENTRY entries[SHEET_ENTRIES];  // 113
};

struct MATCH_RECORD_EVENT {
  uint8_t side;                   // bit 0: 0 home, 1 away
  uint8_t slot;                   // the player's squad slot
  uint8_t kind;                   // 1 goal .. 8 shoot-out kick missed
  uint8_t minute;                 // minute - 1 (for kicks their running number)
};

struct MATCH_RECORD {
  int32_t home;                   // 0  club index
  int32_t away;                   // 4
  int16_t day;                    // 8  day of the year
  int16_t year;                   // 10
  int16_t figures[4][5];          // 12 the engine's match figures
  int32_t attendance;             // 52
  int32_t gate_receipts;          // 56
  int32_t man_of_match;           // 60 PLAYER record, -1 none
  int32_t referee;                // 64 OFFICIAL record, -1 none
  uint8_t reserved[8];            // 68
  uint8_t quick;                  // 76 1 when decided by the quick method: no player figures
  int16_t minute;                 // 77 minutes played
  int16_t period_end;             // 79
  int16_t tick_counter;           // 81
  int32_t shoot_out;              // 83
  MATCH_RECORD_EVENT events[RECORD_EVENTS];  // 87 255 after the last when fewer
  TEAM_SHEET sheets[2];           // 287 home, 1840 away
  uint32_t event_offset;          // 3393
  uint32_t event_count;           // 3397
  uint32_t event_sequence;        // 3401
  uint8_t human_events;           // 3405
  uint8_t weather[4];             // 3406

  bool has_player_figures() const { return quick == 0; }
  // The home sheet's passes: the match counts for a competition's match totals.
  bool counts_for_totals() const { return sheets[0].passes != 0; }
};

// The periods the match figures are kept by.
constexpr int PERIOD_FIRST_HALF = 0, PERIOD_SECOND_HALF = 1, PERIOD_EXTRA_TIME = 2, PERIOD_OVERALL = 3,
              PERIOD_LAST_MINUTES = 4;
constexpr int MATCH_PERIODS = 5;
// Named views over the record's figures: the ticks the ball spent in each third (0 the
// left one as the views show it) and in play, by period (none kept for the last minutes).
inline int16_t zone_ticks(const MATCH_RECORD& r, int third, int period) { return r.figures[third][period]; }
inline int16_t ball_in_play_ticks(const MATCH_RECORD& r, int period) {
  return period < PERIOD_LAST_MINUTES ? r.figures[3][period] : int16_t{0};
}
// A sheet's possession percentage by period, and in one third by period.
inline uint8_t possession_of(const TEAM_SHEET& s, int period) { return s.side_bytes[0][period]; }
inline uint8_t third_possession_of(const TEAM_SHEET& s, int third, int period) { return s.side_bytes[1 + third][period]; }

// How a side kicked off: its starters on the sheet, and whether a goalkeeper is among them.
struct KICK_OFF_SIDE {
  int starters = 0;
  bool keeper = false;
};
KICK_OFF_SIDE kick_off_side(const TEAM_SHEET& sheet);
// Eleven with a goalkeeper among them.
inline bool kicked_off_whole(const TEAM_SHEET& sheet) {
  const KICK_OFF_SIDE side = kick_off_side(sheet);
  return side.starters == SHEET_STARTERS && side.keeper;
}

struct STORED_MATCH_KEY {
  int32_t home;
  int32_t away;
  int16_t day;
  int16_t year;
};
#pragma pack(pop)
static_assert(sizeof(TEAM_SHEET_ENTRY) == 72);
static_assert(offsetof(TEAM_SHEET_ENTRY, birth_date) == 20 && offsetof(TEAM_SHEET_ENTRY, goals) == 33);
static_assert(offsetof(TEAM_SHEET_ENTRY, bookings) == 44 && offsetof(TEAM_SHEET_ENTRY, minute_off) == 48);
static_assert(offsetof(TEAM_SHEET_ENTRY, minute_on) == 50 && offsetof(TEAM_SHEET_ENTRY, minute_sent_off) == 52);
static_assert(offsetof(TEAM_SHEET_ENTRY, rating) == 53 && offsetof(TEAM_SHEET_ENTRY, passes) == 62);
static_assert(offsetof(TEAM_SHEET_ENTRY, tackles) == 65 && offsetof(TEAM_SHEET_ENTRY, runs) == 71);
static_assert(sizeof(TEAM_SHEET) == 1553);
static_assert(offsetof(TEAM_SHEET, side_counters) == 2 && offsetof(TEAM_SHEET, yellow_cards) == 15);
static_assert(offsetof(TEAM_SHEET, passes) == 17 && offsetof(TEAM_SHEET, side_bytes) == 31);
static_assert(offsetof(TEAM_SHEET, positions_first) == 53 && offsetof(TEAM_SHEET, team_instructions) == 97);
static_assert(offsetof(TEAM_SHEET, manager_reputations) == 105 && offsetof(TEAM_SHEET, entries) == 113);
static_assert(sizeof(MATCH_RECORD_EVENT) == 4);
static_assert(sizeof(MATCH_RECORD) == 3410);
static_assert(offsetof(MATCH_RECORD, attendance) == 52 && offsetof(MATCH_RECORD, man_of_match) == 60);
static_assert(offsetof(MATCH_RECORD, quick) == 76 && offsetof(MATCH_RECORD, minute) == 77);
static_assert(offsetof(MATCH_RECORD, shoot_out) == 83 && offsetof(MATCH_RECORD, events) == 87);
static_assert(offsetof(MATCH_RECORD, sheets) == 287 && offsetof(MATCH_RECORD, event_offset) == 3393);
static_assert(offsetof(MATCH_RECORD, weather) == 3406);
static_assert(sizeof(STORED_MATCH_KEY) == 12);

// A record with its two sheets made: every entry empty, every birth date the default.
MATCH_RECORD* new_match_record();
void init_match_record(MATCH_RECORD& record);

struct FIXTURE;
class MATCH_EVENT_HANDLER;
class KV3_MATCH_ENGINE;

constexpr const char* MATCH_STATS_MEMBER = "match_stats.dat";
constexpr const char* MATCH_STATS_FILE = "match_stats_matches.tmp";
// Far above the largest option (20000): a member claiming more is damaged.
constexpr int32_t MATCH_STATS_MAX_SLOTS = 1000000;

// Importance class 0..3 of a match: the quarter of the store its record goes to.
int choose_record_class(const FIXTURE* fixture, const MATCH_RECORD* record);

// The store of recent match records: one file of fixed slots, split into four quarters by
// importance class, each used as a ring; the index of which match each slot holds lives
// in memory and in the saved game.
class MATCH_STATS_STORE {
 public:
  // The index alone, without the slot file: for look-ups over a given index.
  explicit MATCH_STATS_STORE(int32_t slot_count);
  // The game's store: loaded from the saved game when given one, else new; the slot file
  // is made (or extended to the store's size) either way.
  MATCH_STATS_STORE(const char* save_path, int32_t slot_count);

  // Whether the slot still holds the match of the two clubs (either way round) on that
  // date; slot -1 gives 0, any other slot outside the store is reported.
  int is_match_of(int32_t slot, int32_t club_a, int32_t club_b, int16_t day, int16_t year) const;

  // Builds the record from the engine's match (live 1 for the refreshes while it is shown)
  // and stores it, unless it is a reserve match decided by the quick method.
  int record_match(KV3_MATCH_ENGINE* engine, MATCH_RECORD* record);
  // Reads only the engine: a match played outside the store (a simulated match) builds
  // its record the same way.
  static int build_record(KV3_MATCH_ENGINE* engine, MATCH_RECORD* record, int live);
  // Writes the record into the fixture's slot, or into the next slot of its class when the
  // fixture has none (or one outside the store, which is reported); 1 when written.
  int write_record(FIXTURE* fixture, MATCH_RECORD* record, MATCH_EVENT_HANDLER* handler);
  // The slot's 3410 bytes; slot -1 gives 0 without a report.
  int read_record(int32_t slot, MATCH_RECORD* out) const;
  // The stored match's fixture from the fixture store: the home club's fixture that day
  // against the key's away club; 0 when there is none.
  int find_fixture(int32_t slot, FIXTURE* out) const;

  int load_from_disk(const char* save_path);
  int save_to_disk(const char* save_path) const;
  // The member's bytes and their reader; the reader keeps the store unchanged on failure.
  int load_member(const uint8_t* data, std::size_t size);
  std::vector<uint8_t> member_bytes() const;

  std::vector<STORED_MATCH_KEY> index;
  int32_t slots;
  int32_t next_slot[4];
  int32_t event_sequence = 0;
  int32_t slot_count;

 private:
  void new_store(int32_t count);
  // Makes the slot file hold every slot; slots it did not hold before lose their keys.
  int prepare_slot_file(bool fresh);
  void advance_ring(int record_class);

  mutable HELD_FILE slot_file_;  // the slot file, open between matches
};

// The store of the running game; none before one exists (the look-ups then answer 0).
extern MATCH_STATS_STORE* match_stats_store;

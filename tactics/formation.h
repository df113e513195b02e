// A team's formation: the position code of each of its 11 slots, where every slot stands
// in each situation of play, the team and player instructions, marking, and the zone
// tables the match engine reads every tick. The record is stored byte for byte in saved
// games and formation files, so its layout is fixed.
#pragma once
#include <cstddef>
#include <cstdint>

struct STAFF;
struct PLAYER;
struct MATCH_PLAYER;
struct MATCH_RECORD;

constexpr int FORMATION_SLOTS = 11;
constexpr int FORMATION_PHASES = 2;   // 0 without the ball, 1 with it
constexpr int FORMATION_BANDS = 3;    // ball's lateral third from the own goal: left, middle, right
constexpr int FORMATION_STEPS = 4;    // ball's distance from the own goal, 0 nearest .. 3
constexpr int FORMATION_CELLS = FORMATION_BANDS * FORMATION_STEPS;
constexpr int ZONE_TABLE_ROWS = FORMATION_SLOTS * FORMATION_PHASES;   // slot x 2 + phase
constexpr int ZONE_TABLE_CELLS = 108;                                 // ball column x 12 + row
constexpr int PITCH_SQUARE_COLUMNS = 27;   // x 0..26 across, 13 the middle
constexpr int PITCH_SQUARE_ROWS = 36;      // y 0..35 from the own goal line
constexpr uint8_t NO_FORMATION_SLOT = 255;

// Position code: one role bit and one side bit. Role bits compare numerically from
// defence to attack.
constexpr int16_t POSITION_GOALKEEPER = 0x1, POSITION_SWEEPER = 0x2, POSITION_DEFENDER = 0x4,
                  POSITION_DEFENSIVE_MIDFIELDER = 0x8, POSITION_MIDFIELDER = 0x10,
                  POSITION_ATTACKING_MIDFIELDER = 0x20, POSITION_ATTACKER = 0x40;
constexpr int16_t POSITION_LEFT = 0x80, POSITION_CENTRE_LEFT = 0x100, POSITION_CENTRE = 0x200,
                  POSITION_CENTRE_RIGHT = 0x400, POSITION_RIGHT = 0x800;
constexpr int16_t POSITION_FREE_ROLE = 0x1000;   // known only to the position texts
constexpr uint16_t POSITION_ROLE_BITS = 0x7F;
constexpr uint16_t POSITION_SIDE_BITS = 0xF80;
constexpr int POSITION_ROLES = 7;   // GK, SW, D, DM, M, AM, F
constexpr int POSITION_SIDES = 5;   // L, CL, C, CR, R

// The 31 slot codes in their fixed candidate order: GK, then SW, D, DM, M, AM, F each
// with the sides L, CL, C, CR, R.
constexpr int POSITION_CODE_COUNT = 31;
extern const uint16_t POSITION_CODES[POSITION_CODE_COUNT];
bool is_position_code(uint16_t code);

// Team instructions: one value of each group.
constexpr uint32_t TEAM_PASSING_MIXED = 0x1, TEAM_PASSING_SHORT = 0x2, TEAM_PASSING_DIRECT = 0x4,
                   TEAM_PASSING_LONG = 0x8;
constexpr uint32_t TEAM_TACKLING_NORMAL = 0x10, TEAM_TACKLING_EASY = 0x20, TEAM_TACKLING_HARD = 0x40;
constexpr uint32_t TEAM_PRESSING_NO = 0x80, TEAM_PRESSING_YES = 0x100;
constexpr uint32_t TEAM_OFFSIDE_TRAP_NO = 0x200, TEAM_OFFSIDE_TRAP_YES = 0x400;
constexpr uint32_t TEAM_COUNTER_ATTACK_NO = 0x800, TEAM_COUNTER_ATTACK_YES = 0x1000;
constexpr uint32_t TEAM_MEN_BEHIND_BALL_NO = 0x2000, TEAM_MEN_BEHIND_BALL_YES = 0x4000;
constexpr uint32_t TEAM_MENTALITY_DEFENSIVE = 0x8000, TEAM_MENTALITY_ATTACKING = 0x10000,
                   TEAM_MENTALITY_NORMAL = 0x20000;
constexpr uint32_t TEAM_INSTRUCTIONS_DEFAULT = 0x00022A91;

// Player instructions, 64 bits per slot: low word in bits 0-31, high word in 32-63.
// "team" values make the slot follow the team instruction.
constexpr uint64_t PLAYER_PASSING_TEAM = 0x1, PLAYER_PASSING_MIXED = 0x2, PLAYER_PASSING_SHORT = 0x4,
                   PLAYER_PASSING_DIRECT = 0x8, PLAYER_PASSING_LONG = 0x10;
constexpr uint64_t PLAYER_PASS_TO_ANY = 0x20, PLAYER_PASS_TO_LEFT = 0x40, PLAYER_PASS_TO_CENTRE = 0x80,
                   PLAYER_PASS_TO_RIGHT = 0x100;
constexpr uint64_t PLAYER_TACKLING_TEAM = 0x200, PLAYER_TACKLING_NORMAL = 0x400, PLAYER_TACKLING_EASY = 0x800,
                   PLAYER_TACKLING_HARD = 0x1000;
constexpr uint64_t PLAYER_PRESSING_TEAM = 0x2000, PLAYER_PRESSING_NO = 0x4000, PLAYER_PRESSING_YES = 0x8000;
constexpr uint64_t PLAYER_ATTACK_SET_PIECE_NORMAL = 0x10000, PLAYER_ATTACK_SET_PIECE_PUSH = 0x20000,
                   PLAYER_ATTACK_SET_PIECE_DROP = 0x40000000;
constexpr uint64_t PLAYER_DEFEND_SET_PIECE_NORMAL = 0x40000, PLAYER_DEFEND_SET_PIECE_DROP = 0x80000,
                   PLAYER_DEFEND_SET_PIECE_PUSH = 0x80000000;
constexpr uint64_t PLAYER_FREE_ROLE_NO = 0x100000, PLAYER_FREE_ROLE_YES = 0x200000;
constexpr uint64_t PLAYER_FORWARD_RUNS_NO = 0x400000, PLAYER_FORWARD_RUNS_YES = 0x800000;
constexpr uint64_t PLAYER_RUN_WITH_BALL_NO = 0x1000000, PLAYER_RUN_WITH_BALL_YES = 0x2000000;
constexpr uint64_t PLAYER_HOLD_UP_BALL_NO = 0x4000000, PLAYER_HOLD_UP_BALL_YES = 0x8000000;
constexpr uint64_t PLAYER_LONG_SHOTS_NO = 0x10000000, PLAYER_LONG_SHOTS_YES = 0x20000000;
constexpr uint64_t PLAYER_THROUGH_BALLS_YES = 0x1ull << 32, PLAYER_THROUGH_BALLS_NO = 0x2ull << 32;
constexpr uint64_t PLAYER_CROSS_BALL_YES = 0x4ull << 32, PLAYER_CROSS_BALL_NO = 0x8ull << 32;
constexpr uint32_t PLAYER_INSTRUCTIONS_DEFAULT_LOW = 0x15552221, PLAYER_INSTRUCTIONS_DEFAULT_HIGH = 0x0000000A;

// Marking byte: one kind in bits 0-2 and one target mode in bits 3-4.
constexpr uint8_t MARKING_NONE = 0x1, MARKING_ZONAL = 0x2, MARKING_MAN_TO_MAN = 0x4;
constexpr uint8_t MARKING_NAMED = 0x8, MARKING_UNNAMED = 0x10;
constexpr uint8_t MARKING_KIND_BITS = 0x7, MARKING_MODE_BITS = 0x18;
constexpr uint8_t MARKING_DEFAULT = MARKING_ZONAL | MARKING_UNNAMED;

#pragma pack(push, 1)
// A square of the formation grid, stored as one 32-bit value with x in the low half.
struct PITCH_SQUARE {
  int16_t x;
  int16_t y;
};

struct PLAYER_INSTRUCTION_WORDS {
  uint32_t low;
  uint32_t high;
};

class FORMATION {
 public:
  FORMATION();   // the default 4-4-2

  // From one side (0 home, 1 away) of a stored match: its positions and team instructions.
  // False (record unchanged) for a null record or a bad side.
  bool from_match_record(const MATCH_RECORD* record, int side);

  // Positions. A bad slot reports and gives POSITION_GOALKEEPER.
  uint16_t get_position(int slot, int extra = 0) const;
  // extra 0 sets the general position; either way the extra general position becomes the
  // code and the slot's squares go back to their defaults. 1, or 0 for a bad argument.
  int set_position(int slot, uint16_t code, int extra = 0);
  uint8_t find_slot(uint16_t code) const;   // NO_FORMATION_SLOT when none
  // Whether a central slot of the code's role exists; with the side's 20 match players,
  // whether one of them is playing in it (or went off injured from it).
  bool find_role_slot(uint16_t code, const MATCH_PLAYER* players = nullptr) const;
  int swap_positions(int a, int b);
  // The 11 slot numbers in display order; length at least 11.
  int sort_slots_for_display(uint8_t* buffer, int length) const;
  // 1 when the slot is the one to show among slots sharing its code; out 1 when another
  // slot holds the code too.
  int is_duplicate_position(int slot, int* duplicate) const;

  // Instructions and marking. The setters take one value of the tables and give 1, or 0
  // (nothing changed) for anything else.
  uint32_t get_team_instructions() const { return team_instructions; }
  int set_team_instruction(uint32_t value);
  // Inline: the match asks these for every man many times a tick.
  uint64_t get_player_instructions(int slot) const {
    if (slot < 0 || slot >= FORMATION_SLOTS) [[unlikely]] {
      report_bad_slot(__LINE__);
      return 0;
    }
    return uint64_t{player_instructions[slot].low} | uint64_t{player_instructions[slot].high} << 32;
  }
  int set_player_instruction(int slot, uint64_t value);
  uint8_t get_marking_type(int slot) const {
    if (slot < 0 || slot >= FORMATION_SLOTS) [[unlikely]] {
      report_bad_slot(__LINE__);
      return 0;
    }
    return marking_types[slot];
  }
  int set_marking_type(int slot, uint8_t value);
  STAFF* get_marked_player(int slot) const;
  int set_marked_player(int slot, const STAFF* person);
  void clear_marked_players();
  void update_shape();

  // Placement on the 27 x 36 squares.
  PITCH_SQUARE get_actual_position(int slot, int phase, int band, int step) const;
  int set_actual_position(int slot, int phase, int band, int step, PITCH_SQUARE square);
  int set_cell_positions(int phase, int band, int step, const PITCH_SQUARE* squares);
  int get_cell_positions(int phase, int band, int step, PITCH_SQUARE* squares) const;
  int set_phase_positions(int phase, const PITCH_SQUARE* squares);   // 132 squares
  int get_phase_positions(int phase, PITCH_SQUARE* squares) const;
  // The first slot standing on the square in that cell; NO_FORMATION_SLOT when none, and
  // after a bad argument.
  uint8_t find_slot_at(int phase, int band, int step, PITCH_SQUARE square) const;
  int swap_actual_positions(int a, int b, int phase, int band, int step);
  int reflect_positions(int phase, int band, int step);   // into band 2 - band
  int is_position_moved(int slot, int phase, int band, int step) const;
  int has_moved_positions(int slot) const;
  int shares_actual_position(int slot, int phase, int band, int step, int* later) const;
  void rebuild_zone_table();

  // The engine's look-up: the player's coarse cell byte (column in bits 0-3, row in 4-7)
  // for the ball's coarse cell; mirrored for the side attacking towards row 0.
  uint8_t zone_entry(int slot, int phase, int ball_column, int ball_row, bool mirrored) const {
    const int row = slot * FORMATION_PHASES + phase;
    const int cell = ball_column * 12 + ball_row;
    return mirrored ? mirrored_zone_table[row][cell] : zone_table[row][cell];
  }

  // Formation files (".tct", ".pct").
  int load_from_disk(const char* path, int quiet, int preset);
  int save_to_disk(const char* path, int quiet, int preset);

  // The stored record. Never bind a reference or pointer to a field: the record is packed.
  char name[51];
  char lock_password[50];
  char creator[200];
  uint16_t general_positions[FORMATION_SLOTS];
  uint8_t display_order[FORMATION_SLOTS];
  uint16_t extra_positions[FORMATION_SLOTS];
  PITCH_SQUARE actual_positions[FORMATION_SLOTS][FORMATION_PHASES][FORMATION_BANDS][FORMATION_STEPS];
  uint32_t team_instructions;
  uint32_t legacy_player_instructions[FORMATION_SLOTS];   // read only when old saves convert
  uint8_t marking_types[FORMATION_SLOTS];
  int32_t marked_persons[FORMATION_SLOTS];
  uint8_t zone_table[ZONE_TABLE_ROWS][ZONE_TABLE_CELLS];
  uint8_t mirrored_zone_table[ZONE_TABLE_ROWS][ZONE_TABLE_CELLS];
  uint32_t shape;
  int32_t saved_flag;
  int32_t locked_flag;
  int32_t from_file_flag;
  PLAYER_INSTRUCTION_WORDS player_instructions[FORMATION_SLOTS];

 private:
  static void report_bad_slot(int line);
  void mark_display_order(int slot, uint16_t code);
  void reset_actual_positions(int slot);
  void rederive_positions(int slot);
};
#pragma pack(pop)

static_assert(sizeof(PITCH_SQUARE) == 4);
static_assert(sizeof(FORMATION) == 6371, "FORMATION is a storage format");
static_assert(offsetof(FORMATION, actual_positions) == 356);
static_assert(offsetof(FORMATION, team_instructions) == 1412);
static_assert(offsetof(FORMATION, marking_types) == 1460);
static_assert(offsetof(FORMATION, zone_table) == 1515);
static_assert(offsetof(FORMATION, mirrored_zone_table) == 3891);
static_assert(offsetof(FORMATION, shape) == 6267);
static_assert(offsetof(FORMATION, player_instructions) == 6283);

// Position codes.
// The shape bit of a slot code (0 for anything else).
uint32_t shape_bit(uint16_t code);
// The first role bit and the first side bit of the code (a goalkeeper counts as C): 1, or
// 0 with both out values 0 and the error line for a code without a role or a side.
int decode_position_code(uint16_t code, uint16_t* role, uint16_t* side);
// Role index 0..6 (GK..F) and side index 0..4 (L..R, a goalkeeper C) of a decodable code;
// -1 for none. Quiet: for callers that have checked the code.
int position_role_index(uint16_t code);
int position_side_index(uint16_t code);
// Texts through the formatter: long name (length >= 100), short text (length >= 10),
// the name of one role, side or free-role bit (length >= 100). 1, or 0 after an error.
int get_position_name(uint16_t code, char* buffer, int length, int strict);
int get_position_text(uint16_t code, char* buffer, int length, int role_only);
int get_position_part_name(uint16_t bit, char* buffer, int length);
// A player's best roles and sides as code bits (may hold several of each); 0 for none.
uint16_t get_player_position_code(const PLAYER* player);

// The default square of a code in a situation of play (x 0..26, y 0..35).
PITCH_SQUARE default_actual_position(uint16_t code, int phase, int band, int step);

// The training manager: the 167 training schedules (7 of the computer, 10 per human
// manager), one small training record per player, the position retraining records, the
// human managers' coach assignments and the week counter. Training is applied lazily:
// a player's pending weeks (at most 30) are applied when something next needs his
// attributes. Saved as "training.dat".
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tactics/training_schedule.h"

struct CLUB;
struct DATE;
struct PLAYER;
struct STAFF;

constexpr int TRAINING_SCHEDULE_COUNT = 167;
constexpr int COMPUTER_SCHEDULES = 7;
constexpr int SEAT_SCHEDULES = 10;
constexpr int COACH_SLOTS = 6;
constexpr int TRAINING_SEATS = 16;
constexpr int TRAINING_MAX_WEEKS = 30;
constexpr int TRAINING_SQUAD = 50;
constexpr const char* TRAINING_MEMBER = "training.dat";

// PLAYER_TRAINING flags (in the goalkeeping byte's high half).
constexpr uint8_t TRAINING_HAS_RETRAINING = 0x10;
constexpr uint8_t TRAINING_HUMAN_DEFAULTS = 0x20;
// The training grievance of a contract.
constexpr uint32_t GRIEVANCE_TRAINING = 0x8000;
constexpr int32_t NEWS_TRAINING_COMPLAINT = 3021;

#pragma pack(push, 1)
struct PLAYER_TRAINING {
  uint8_t schedule;      // computer schedule 0..6, or 0..9 in his human manager's set
  uint16_t last_week;    // week counter at his last update
  uint8_t counters[3];   // signed 4-bit progress per area: fitness, tactics | shooting, skills | goalkeeping, flags
};

struct COACH_SLOT {
  int32_t person;                    // -1 empty
  uint8_t ratings[TRAINING_AREAS];   // 1..20 per area, 0 not coaching it
};

// One position a player is learning or unlearning.
struct RETRAINING_RECORD {
  int32_t person;
  uint16_t position;   // one role bit 0x1..0x40, or side 0x80 (left), 0x200 (centre), 0x800 (right)
  uint8_t rating;      // 1..20
  int8_t difficulty;   // above 0 learning, below 0 unlearning, 0 finished
};
#pragma pack(pop)
static_assert(sizeof(PLAYER_TRAINING) == 6);
static_assert(sizeof(COACH_SLOT) == 9);
static_assert(sizeof(RETRAINING_RECORD) == 8);

// The member's size for a world of that many players holding n retraining records.
std::size_t training_member_size(int32_t players, int32_t retraining_records);

class TRAINING_MANAGER {
 public:
  // Loads "training.dat" from the saved game; without one, or when loading fails, the
  // new-game defaults.
  explicit TRAINING_MANAGER(const char* save_path = nullptr);
  ~TRAINING_MANAGER() = default;
  TRAINING_MANAGER(const TRAINING_MANAGER&) = delete;
  TRAINING_MANAGER& operator=(const TRAINING_MANAGER&) = delete;

  // Adds a week on every day of the year divisible by 7.
  void daily_update(const DATE& today);
  int16_t week_counter() const { return week_counter_; }

  // Brings the player's training up to date; a position bit steps that retraining record
  // once even without pending weeks.
  void update_player_training(const STAFF* person, uint16_t position_bit = 0);
  TRAINING_SCHEDULE* get_player_schedule(const STAFF* person);
  void set_player_schedule(const STAFF* person, int number);
  void reset_club_training(const STAFF* new_manager, const CLUB* old_club, const CLUB* new_club);

  // A human manager's schedule 0..9 (another number counts as 1); none for a person who
  // is no seat. Schedule i of the table, none outside 0..166.
  TRAINING_SCHEDULE* get_seat_schedule(const STAFF* manager, int number);
  TRAINING_SCHEDULE* schedule(int index);

  void assign_coaches(const CLUB* club, const STAFF* manager = nullptr);
  int get_coach_value(const CLUB* club, int area);
  // The seat's six slots in place; none (reported) for a person who is no seat.
  COACH_SLOT* seat_slots(const STAFF* manager);
  int get_coach_slots(const STAFF* manager, COACH_SLOT out[COACH_SLOTS]);
  int store_coach_slots(const STAFF* manager, const COACH_SLOT in[COACH_SLOTS]);
  // The club's squad (with a linked side's players) as 50 entries with their numbers.
  void list_club_players(const CLUB* club, TRAINING_PLAYER_ENTRY out[TRAINING_SQUAD]);

  // Flag 0 keeps the player's counters and takes their effect off his attributes; flag 1
  // puts the kept counters back. One kept set for the game: calls pair up.
  void undo_training_effect(const STAFF* person, int redo);
  // How much training has moved player attribute 1..31.
  int get_training_effect(const STAFF* person, int attribute);
  // Moves the five counters by the changes and the attributes with them.
  void apply_training_progress(const STAFF* person, const int changes[TRAINING_AREAS]);
  // A counter -8..7 of the area; 0 for a person without a record.
  int get_progress(const STAFF* person, int area) const;
  int get_fitness_progress(const STAFF* person) const { return get_progress(person, TRAINING_FITNESS); }
  PLAYER_TRAINING* player_record(const STAFF* person);

  // Position retraining.
  void apply_schedule_targets(const STAFF* person);
  void set_difficulty(RETRAINING_RECORD& record, int learning);
  void add_retraining_record(const RETRAINING_RECORD& record);
  int find_retraining_records(const STAFF* person, RETRAINING_RECORD** first);
  int has_hard_retraining(const STAFF* person);
  int get_position_aptitude(const STAFF* person, uint16_t position_bit);
  const std::vector<RETRAINING_RECORD>& retraining_records() const { return retraining_; }

  int load_from_disk(const char* save_path);
  int save_to_disk(const char* save_path) const;
  // The member's reader over its bytes; the fuzz target calls it. 1, or 0 after a report
  // with the manager as it was.
  int load_member(const uint8_t* data, std::size_t size);

 private:
  void new_game_setup();
  void step_retraining(const STAFF* person, int weeks, uint16_t position_bit);
  void positions_follow_records(const STAFF* person, PLAYER* player);
  void remove_finished_records();
  void complain(const STAFF* person);
  // The number in the manager's set a player of his club starts on.
  int default_seat_number(const STAFF* manager, const PLAYER* player);

  TRAINING_SCHEDULE schedules_[TRAINING_SCHEDULE_COUNT];
  std::vector<PLAYER_TRAINING> players_;
  std::vector<RETRAINING_RECORD> retraining_;   // sorted by person
  COACH_SLOT coach_slots_[TRAINING_SEATS][COACH_SLOTS];
  int16_t week_counter_ = 0;
  int8_t kept_counters_[TRAINING_AREAS] = {};
};

extern TRAINING_MANAGER* training_manager;
void create_training_manager(const char* save_path = nullptr);
void destroy_training_manager();

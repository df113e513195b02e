// The game's objects: one registry row per object, the operations the game flow asks of
// them, the competition classes, and the four fixed orders (create, load, save, destroy)
// as four tables side by side over the rows.
//
// How a later subsystem joins:
// - Its object: fill the object's row in default_game_object_rows() (game_objects.cpp)
//   with its construct, save, destroy and exists functions, usually thin wrappers
//   around the object's own create_/destroy_ functions and its global pointer. The
//   orders already name the row; nothing else changes.
// - An operation the loop, the creators or the set-up call (daily updates, one-off steps,
//   screens): set its entry in default_game_ops() (same file). Callers use game_op().
//   A new operation is one more GameOp enumerator and its name in kOpNames (same file).
// - A competition class: one line in register_comp_classes() (same file) under its class
//   name; the creators make it with make_comp().
// Until then the row stays empty: an unregistered constructor counts as done (no object),
// every other unregistered operation does nothing and answers 0 (false, none). A
// registered constructor that yields no object fails its step. Tests replace rows and
// operations through the mutable tables and put the defaults back with
// reset_game_registry().
// The orders themselves are game_orders.cpp; a step that is no object names its action
// there (game_steps.h), and the loader and the saver give their rows actions as they join.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/date.h"
#include "state/game_ops.h"

class COMP;
struct COMP_RECORD;

// Every object the game flow constructs, saves or destroys, under its own name.
enum class GameObject : int {
  TACTICS_MANAGER,
  HUMAN_MANAGER,
  SCOUT_MANAGER,
  NEWS,
  FRIENDLY,
  UEFA_SEEDING,
  CONMEBOL_SEEDING,
  STAFF_RECORDS,
  MATCH_STATS_STORE,
  CLUB_RECORDS,
  PLAYER_STATS,
  CLUB_HISTORY,
  HOST_COUNTRY,
  DISCIPLINE,
  AWARD_MANAGER,
  FINE,
  AWOL,
  INJURY_MANAGER,
  NATIONAL_TEAMS,
  VIRTUAL_STAFF,
  STADIUM_MANAGER,
  FIXTURE_MANAGER,
  RESERVE_COMP,
  SQUAD_MANAGER,
  FINANCE,
  CONTRACT_MANAGER,
  TRANSFER_MANAGER,
  PLAYER_REGEN,
  MANAGER_MANAGER,
  MEDIA,
  OFFICIALS_MANAGER,
  SIMULATED_STATS,
  WEATHER,
  TRAINING_MANAGER,
  MEDIA_PUNDITS,
  MATCH_DAY,  // the slot's match day: constructed (date in args.date, slot in args.value) by the loop
  COUNT
};
constexpr int GAME_OBJECT_COUNT = static_cast<int>(GameObject::COUNT);

struct GAME_OBJECT_ROW {
  const char* name;
  // true when the object exists afterwards.
  bool (*construct)(const GAME_ARGS& args) = nullptr;
  // Writes the object's own member into the archive being saved (given its path; a
  // ".tmp" member goes into the temporary folder instead and is packed last); 1 on success.
  int (*save)(const char* archive_path) = nullptr;
  // Frees the object when it exists and clears its global; safe when it does not.
  void (*destroy)() = nullptr;
  bool (*exists)() = nullptr;
};

const char* game_op_name(GameOp op);

// The mutable tables (tests swap entries) and their defaults.
GAME_OBJECT_ROW& game_object_row(GameObject object);
const char* game_object_name(GameObject object);
GameOpFn& game_op_entry(GameOp op);
void reset_game_registry();

// Registry calls. construct_game_object: 1 when the object exists or its row has no
// constructor, 0 when a registered constructor yields none.
int construct_game_object(GameObject object, const GAME_ARGS& args = {});
int save_game_object(GameObject object, const char* folder);
void destroy_game_object(GameObject object);
bool game_object_exists(GameObject object);
int game_op(GameOp op, const GAME_ARGS& args = {});
bool game_op_registered(GameOp op);

// Competition classes by class name, constructed with the season year and the record.
using CompConstructor = COMP* (*)(int16_t year, COMP_RECORD* record);
void register_comp_class(const char* class_name, CompConstructor constructor);
// The class's new competition; none for an unregistered class (the creators carry past it).
COMP* make_comp(const char* class_name, int16_t year, COMP_RECORD* record);
bool comp_class_registered(const char* class_name);
// The clubs a league class's edition of the year needs from its division; 0 for a class
// that is no league of a fixed size, or not registered.
using CompDivisionSize = int16_t (*)(int16_t year);
int comp_class_division_size(const char* class_name, int16_t year);
// Whether the world holds the clubs a league class names for background play (a class that
// names none: true).
using CompWorldHolds = bool (*)();
bool comp_class_world_holds(const char* class_name);
// Back to the classes that have joined (tests register their own).
void reset_comp_classes();

// The four orders. A step is one object's row or, for a step that is no object, an
// action (answering 1 to go on, 0 to stop with failure). A create step with both
// constructs the object through the action.
struct GAME_STEP {
  int number;             // the step's number in its order (progress shows it)
  GameObject object;      // GameObject::COUNT for a step that is no object
  int (*action)();        // null: the row's own construct, save or destroy
  const char* name;
};
const std::vector<GAME_STEP>& create_order();   // the 41 steps of a new game (two share 41)
const std::vector<GAME_STEP>& load_order();     // the 42 steps of a restore
const std::vector<GAME_STEP>& save_order();     // the 34 members of a save
const std::vector<GAME_STEP>& destroy_order();  // every step of destroying a game
constexpr int CREATE_STEP_TOTAL = 41;

// A log of what the game flow did, for the tests: every construction, destruction,
// operation and step is appended as a line while a log is set (none: no log).
void set_game_flow_log(std::vector<std::string>* log);
void note_game_flow(const std::string& line);
// The same for a name: without a log no line is made (every operation notes its name).
void note_game_flow(const char* line);

// The timing of the game's named steps (the season driver's profile): while a timer is
// set, it is told as each operation and each step of the day loop starts and ends.
struct GAME_STEP_TIMER {
  void (*enter)(const char* name);
  void (*leave)();
};
void set_game_step_timer(const GAME_STEP_TIMER* timer);  // none: no timing
// A named step while it lasts: noted in the flow log, and timed when a timer is set.
class TIMED_STEP {
 public:
  explicit TIMED_STEP(const char* name);
  ~TIMED_STEP();
  TIMED_STEP(const TIMED_STEP&) = delete;
  TIMED_STEP& operator=(const TIMED_STEP&) = delete;

 private:
  const GAME_STEP_TIMER* timer_;
};

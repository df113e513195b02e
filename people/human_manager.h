// Human managers: the one object that keeps a settings record for each of the 16 seats a
// player can sit at, what each keeps of his own about other people (the nicknames he gave
// them), and his password in its protected form.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "comp/fixture.h"
#include "tactics/formation.h"

struct CLUB;
struct HUMAN_SLOT_STATE;
struct STAFF;

constexpr int NICKNAME_TEXT_SIZE = 26;  // at most 26 characters, terminated only when shorter
constexpr int PASSWORD_FIELD_SIZE = 50;
constexpr int HUMAN_TEAM_SLOTS = 5;
constexpr int16_t DEFAULT_COMMENTARY_SPEED = 125;
constexpr int RECENT_FILE_KINDS = 4;
constexpr int RECENT_FILE_TRAINING = 3;
constexpr std::size_t RECENT_FILES_KEPT = 10;

#pragma pack(push, 1)
struct NICKNAME_ENTRY {
  int32_t person;                  // index in db_staff
  char text[NICKNAME_TEXT_SIZE];
};
// One place of the team a manager leaves behind when he goes on holiday.
struct HOLIDAY_PICK {
  int32_t person;    // -1 none
  int32_t position;  // the formation place's position code, -1 for a substitute or none
};
#pragma pack(pop)
static_assert(sizeof(NICKNAME_ENTRY) == 30);
static_assert(sizeof(HOLIDAY_PICK) == 8);
constexpr int HOLIDAY_PICKS = 16;
constexpr int HOLIDAY_SETTINGS = 5;
constexpr int HOLIDAY_USE_MATCH_TACTICS = 2;   // the holiday setting that keeps the tactics
constexpr int HOLIDAY_USE_TEAM_SELECTION = 3;  // the holiday setting that keeps the team

// The settings of one seat.
class HUMAN_MANAGER_RECORD {
 public:
  explicit HUMAN_MANAGER_RECORD(int32_t seat_person = -1) : person(seat_person) {}

  int32_t person;                       // the seat's record in db_staff
  int32_t on_holiday = 0;
  uint8_t reserve_team_control = 0;     // he also runs his club's reserve side
  uint8_t all_national_teams_control = 0;  // kept by a reset
  int32_t holiday_clock = 0;            // clock time in milliseconds
  uint8_t current_team_slot = 0;        // 0 club, 1 reserves, 2 national, 3 'B', 4 under-21
  char password[PASSWORD_FIELD_SIZE] = {};        // protected form; empty: none
  char password_entry[PASSWORD_FIELD_SIZE] = {};  // working buffer of the dialogs
  int32_t not_playing = 0;
  int16_t commentary_speed = DEFAULT_COMMENTARY_SPEED;
  uint8_t holiday_settings[HOLIDAY_SETTINGS] = {};  // kept by a reset
  HOLIDAY_PICK holiday_selection[HOLIDAY_PICKS] = {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1},
                                                   {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1},
                                                   {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}};
  FIXTURE watched_match = {};           // the match he chose to watch; all zero: none

  bool controls_reserve_team() const { return reserve_team_control != 0; }

  // Gives the person a nickname (cut to 26 characters); an empty or null text takes it
  // away. 1 on success, 0 for no person.
  int set_nickname(const STAFF* other, const char* text);
  // The entry for a person index, or null (binary search of the sorted list).
  const NICKNAME_ENTRY* find_nickname(int32_t other) const;
  const std::vector<NICKNAME_ENTRY>& nicknames() const { return nicknames_; }
  void clear_nicknames() { nicknames_.clear(); }

 private:
  std::vector<NICKNAME_ENTRY> nicknames_;  // sorted by person index
};

// The seat records of the running game. A null manager argument means the manager of the
// seat whose screen is being drawn; without one the call is reported and gives its
// neutral value.
class HUMAN_MANAGER {
 public:
  static constexpr int32_t RECORD_COUNT = 16;
  // A new set for the loaded world: seat s is the person n - 16 + s. The saved game's
  // members are read by the loader; until then a path also makes a new set.
  explicit HUMAN_MANAGER(const char* save_path = nullptr);

  int32_t record_count() const { return records_ ? RECORD_COUNT : 0; }
  int32_t not_playing_count() const { return not_playing_count_; }
  int32_t on_holiday_count() const { return on_holiday_count_; }

  // The seat's record, or none (reported) for no manager or a person who is no seat.
  HUMAN_MANAGER_RECORD* record(const STAFF* manager = nullptr);
  HUMAN_MANAGER_RECORD* record_at_seat(int seat);
  // Resets the seat to a new manager's state; 1, or 0 after a report.
  int init_manager(const STAFF* manager);

  // The formation of the current team slot, or none after a report.
  FORMATION* get_current_formation(const STAFF* manager = nullptr);
  // Makes current the team slot of a side: under-21 4, other-side national 3, national 2,
  // else reserves 1 with the other-side flag, first team 0. A null club is his own club.
  void set_current_team(int32_t other_side, const CLUB* club = nullptr, const STAFF* manager = nullptr);

  int32_t is_on_holiday(const STAFF* manager = nullptr);
  // The person in place i (0..49) of the manager's ordered selection list (his penalty
  // takers in a match), none for an empty place. The list itself is not kept yet.
  STAFF* get_selected_player(uint8_t i, const STAFF* manager = nullptr);
  void set_on_holiday(int32_t value, const STAFF* manager = nullptr);
  int32_t is_not_playing(const STAFF* manager = nullptr);
  void set_not_playing(int32_t value, const STAFF* manager = nullptr);

  // Milliseconds of the clock stored for a manager on holiday: the game goes on by
  // itself once 2000 ms have passed since it.
  int32_t get_holiday_clock(const STAFF* manager = nullptr);
  int set_holiday_clock(int32_t clock, const STAFF* manager = nullptr);
  // Holiday choices 0..4; storing setting 3 as non-zero for a manager with a club takes
  // a snapshot of the club's team into the holiday selection.
  uint8_t get_holiday_setting(int index, const STAFF* manager = nullptr);
  void set_holiday_setting(int index, uint8_t value, const STAFF* manager = nullptr);
  // The 16 picks, or none after a report.
  const HOLIDAY_PICK* get_holiday_selection(const STAFF* manager = nullptr);

  // Whether he also runs his club's reserve side / his nation's other squads. The
  // setters refresh the match day so that a change takes effect for the day.
  int controls_reserve_team(const STAFF* manager = nullptr);
  void set_controls_reserve_team(uint8_t value, const STAFF* manager = nullptr);
  int controls_all_national_teams(const STAFF* manager = nullptr);
  void set_controls_all_national_teams(uint8_t value, const STAFF* manager = nullptr);

  // The match of other clubs a manager chose to watch. Without a manager and without a
  // screen seat these answer 0 silently; a null fixture is reported.
  int is_watched_match(const FIXTURE* fixture, const STAFF* manager = nullptr);
  int is_match_watched_by_anyone(const FIXTURE* fixture);
  // Chooses the fixture (none clears the choice); 1 when done, 0 when refused (a fixture
  // he may not watch, or one of today's slot while that slot's match day is busy).
  int set_watched_match(const FIXTURE* fixture, const STAFF* manager = nullptr);
  // 1 for an unplayed match in a date and slot in which none of his own sides plays
  // (a manager away on holiday or not playing runs none).
  int can_watch_match(const FIXTURE* fixture, const STAFF* manager = nullptr);
  // Drops every choice can_watch_match no longer allows; 1.
  int validate_watched_matches();

  // The protected password field (50 bytes; empty: none), or none after a report.
  char* get_password(const STAFF* manager = nullptr);
  char* get_password_entry(const STAFF* manager = nullptr);
  // Stores the typed text's protected form (empty or null text: no password); 1, or 0
  // after a report.
  int set_password(const char* typed, const STAFF* manager = nullptr);
  // Whether the typed text is the manager's password (a seat without one takes any).
  bool password_matches(const char* typed, const STAFF* manager = nullptr);

  // Whether the human manager of the viewer's seat (none: of the seat whose screen is
  // being drawn) gave the person a nickname. 0 for no person, no current manager or no
  // entry; a viewer that is no human manager's seat is reported and gives 0.
  static int has_nickname(const STAFF* other, const STAFF* viewer = nullptr);
  // That nickname, terminated, in a shared buffer the next call overwrites; null when
  // there is none (same rules as has_nickname).
  static const char* get_nickname(const STAFF* other, const STAFF* viewer = nullptr);

  // Puts the file name first in the manager's recent files of a kind (3 training
  // schedules), dropping an earlier entry of the same name; 1, or 0 after a report.
  int add_recent_file(int kind, const char* name, const STAFF* manager = nullptr);
  // Newest first; empty after a report.
  std::vector<std::string> recent_files(int kind, const STAFF* manager = nullptr);

 private:
  std::unique_ptr<HUMAN_MANAGER_RECORD[]> records_;
  std::unique_ptr<FORMATION[]> team_formations_;   // per seat, the tactics of each team slot
  int32_t not_playing_count_ = 0;
  int32_t on_holiday_count_ = 0;
  std::vector<std::string> recent_files_[RECORD_COUNT][RECENT_FILE_KINDS];
};

// The protected form of a typed password: the same text gives the same form in every
// game, and the text cannot be had back from it. Fits the 50-byte field with its end.
std::string protect_password(const char* typed);
// Turns a field that holds typed text (an older save) into its protected form in place.
void protect_password_field(char field[PASSWORD_FIELD_SIZE]);
bool is_protected_password(const char* field);
// The installation's master password, which opens every seat: kept in the settings file
// in its protected form only ("MasterPassword"), empty (none) by default. An empty or null
// text removes it; 1 when stored.
constexpr const char* MASTER_PASSWORD_KEY = "MasterPassword";
int set_master_password(const char* typed);
bool master_password_set();
bool master_password_matches(const char* typed);

// The one object of a running game, or none.
extern HUMAN_MANAGER* human_manager;
bool human_managers_exist();
// Makes the object for the loaded world (replacing any earlier one); false when it has
// no records.
bool create_human_manager(const char* save_path = nullptr);
void destroy_human_manager();
// Puts a manager in a free seat: the seat (an index among the last 16 people) is marked
// in use and reset; the object is made first when there is none. The seat's record; the
// existing one when the seat is in use already; null for a person who is no seat.
HUMAN_MANAGER_RECORD* take_human_seat(int32_t seat_person);
// The record of a seat in use, or null.
HUMAN_MANAGER_RECORD* human_manager_of(const STAFF* seat);

// The screen-side state (state/human_slots.h) of the person's seat; with none, of the owner of the current screen (the
// front seat of the current machine). None for a person who is no seat.
HUMAN_SLOT_STATE* get_human_slot_state(const STAFF* person = nullptr);
// The seat whose screen is being drawn; the screen manager sets it while it draws.
void set_drawing_seat(const STAFF* seat);
const STAFF* drawing_seat();

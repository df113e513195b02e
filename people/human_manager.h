// Human managers: the one object that keeps a settings record for each of the 16 seats a
// player can sit at, what each keeps of his own about other people (the nicknames he gave
// them), and his password in its protected form.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tactics/formation.h"

struct CLUB;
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
#pragma pack(pop)
static_assert(sizeof(NICKNAME_ENTRY) == 30);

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
  uint8_t holiday_settings[5] = {};     // kept by a reset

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
  void set_on_holiday(int32_t value, const STAFF* manager = nullptr);
  int32_t is_not_playing(const STAFF* manager = nullptr);
  void set_not_playing(int32_t value, const STAFF* manager = nullptr);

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

// The seat whose screen is being drawn; the screen manager sets it while it draws.
void set_drawing_seat(const STAFF* seat);
const STAFF* drawing_seat();

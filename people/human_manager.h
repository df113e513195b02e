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

#include "database/staff_contract.h"

struct CLUB;
struct HUMAN_SLOT_STATE;
struct STAFF;
struct TRANSFER_OFFER;

constexpr int NICKNAME_TEXT_SIZE = 26;  // at most 25 characters and the end
constexpr int NICKNAME_GROWTH = 10;     // the list grows by this many entries
constexpr int PASSWORD_FIELD_SIZE = 50;
constexpr int HUMAN_TEAM_SLOTS = 5;
constexpr int16_t DEFAULT_COMMENTARY_SPEED = 125;
constexpr int HUMAN_PATH_SIZE = 260;
constexpr int RECENT_FILES_KEPT = 4;
// Kinds of folder and recent files: formations, searches, training schedules, printouts.
constexpr int RECENT_FILE_TACTICS = 1, RECENT_FILE_SEARCH = 2, RECENT_FILE_TRAINING = 3, RECENT_FILE_PRINT = 4;
constexpr int SQUAD_SELECTION_PLACES = 50;
constexpr const char* HUMAN_MANAGER_MEMBER = "human_manager.dat";
// The most bytes the member can hold for the loaded world.
std::size_t human_manager_member_most();
// Saves below these versions keep holiday picks without positions and no loyalty for the
// seats; below TACTICS_PAIRS_VERSION their team slots hold the older formations.
constexpr int32_t HOLIDAY_POSITIONS_VERSION = 253957;
constexpr int32_t SEAT_LOYALTY_VERSION = 253953;
constexpr uint8_t NEW_SEAT_LOYALTY = 20;

#pragma pack(push, 1)
struct NICKNAME_ENTRY {
  int32_t person;                  // index in db_staff
  char text[NICKNAME_TEXT_SIZE];   // terminated
};
// One place of the team a manager leaves behind when he goes on holiday.
// A part-exchange player the manager added to his bid, and what he took off its fee.
struct BID_EXCHANGE_DISCOUNT {
  int32_t person = -1;
  int32_t amount = 0;
};

struct HOLIDAY_PICK {
  int32_t person;    // -1 none
  int32_t position;  // the formation place's position code, -1 for a substitute or none
};
// The tactics and files of one team a manager runs (first team, reserves, national
// senior, 'B' and under-21 sides).
struct HUMAN_TEAM_SLOT {
  FORMATION formation;
  int16_t team_option_c[2] = {0, 0};   // tactics-screen state
  int16_t team_option_d[2] = {0, 0};
  uint8_t team_option_a = 1;
  uint8_t team_option_b = 1;
  int32_t team_option_e = 0;
  char tactics_folder[HUMAN_PATH_SIZE] = {};
  char recent_tactics[RECENT_FILES_KEPT][HUMAN_PATH_SIZE] = {};
  int32_t squad_selection[SQUAD_SELECTION_PLACES];  // person indexes, -1 empty
};
// The squad screen's view of his own club, its screen parameters 7, 8, 24, 9, 25 and 26.
struct SQUAD_VIEW {
  int32_t view_7 = 65;
  int32_t view_8 = 8;
  int32_t view_24 = 1395233;
  uint8_t view_9 = 6;
  uint8_t view_25 = 255;
  uint8_t view_26 = 255;
};
#pragma pack(pop)
static_assert(sizeof(NICKNAME_ENTRY) == 30);
static_assert(sizeof(HOLIDAY_PICK) == 8);
static_assert(sizeof(HUMAN_TEAM_SLOT) == 7885, "HUMAN_TEAM_SLOT is a storage format");
static_assert(sizeof(SQUAD_VIEW) == 15);
constexpr int HOLIDAY_PICKS = 16;
constexpr int HOLIDAY_SETTINGS = 5;
constexpr int HOLIDAY_USE_MATCH_TACTICS = 2;   // the holiday setting that keeps the tactics
constexpr int HOLIDAY_USE_TEAM_SELECTION = 3;  // the holiday setting that keeps the team

// The settings of one seat.
class HUMAN_MANAGER_RECORD {
 public:
  explicit HUMAN_MANAGER_RECORD(int32_t seat_person = -1);
  ~HUMAN_MANAGER_RECORD();
  HUMAN_MANAGER_RECORD(const HUMAN_MANAGER_RECORD&) = delete;
  HUMAN_MANAGER_RECORD& operator=(const HUMAN_MANAGER_RECORD&) = delete;

  int32_t person;                       // the seat's record in db_staff
  HUMAN_TEAM_SLOT team_slots[HUMAN_TEAM_SLOTS];
  int32_t on_holiday = 0;
  uint8_t reserve_team_control = 0;     // he also runs his club's reserve side
  uint8_t all_national_teams_control = 0;  // kept by a reset
  uint8_t spare[2] = {};                // kept by a reset
  STAFF_CONTRACT negotiation_contract;  // the contract screens' terms under talks
  // Owned offers the transfer screens put here; never saved.
  std::unique_ptr<TRANSFER_OFFER> bid_in_progress;
  // What each part-exchange pick took off the bid's fee: taking him out again gives back
  // that much, never his whole value (a pick floored at 0 took less). Never saved.
  std::vector<BID_EXCHANGE_DISCOUNT> bid_exchange_discounts;
  std::unique_ptr<TRANSFER_OFFER> offer_to_confirm;
  int32_t reserved = 0;
  int32_t holiday_clock = 0;            // clock time in milliseconds
  uint8_t current_team_slot = 0;        // 0 club, 1 reserves, 2 national, 3 'B', 4 under-21
  char password[PASSWORD_FIELD_SIZE] = {};        // protected form; empty: none
  char password_entry[PASSWORD_FIELD_SIZE] = {};  // working buffer of the dialogs; never saved
  int32_t not_playing = 0;
  int16_t commentary_speed = DEFAULT_COMMENTARY_SPEED;
  FIXTURE watched_match = {};           // the match he chose to watch; all zero: none
  uint8_t holiday_settings[HOLIDAY_SETTINGS] = {};  // kept by a reset
  HOLIDAY_PICK holiday_selection[HOLIDAY_PICKS];    // kept by a reset
  char search_folder[HUMAN_PATH_SIZE] = {};
  char recent_searches[RECENT_FILES_KEPT][HUMAN_PATH_SIZE] = {};  // newest first
  char training_folder[HUMAN_PATH_SIZE] = {};
  char recent_training[RECENT_FILES_KEPT][HUMAN_PATH_SIZE] = {};
  char print_folder[HUMAN_PATH_SIZE] = {};
  SQUAD_VIEW squad_view;

  bool controls_reserve_team() const { return reserve_team_control != 0; }
  // The slot that current_team_slot names (a damaged value: the first team's).
  HUMAN_TEAM_SLOT& current_slot() { return team_slots[current_team_slot < HUMAN_TEAM_SLOTS ? current_team_slot : 0]; }
  // The selection list: the current slot's, the first team's for the reserves.
  // The slot whose squad selection is in use; its packed array is read by index, never by pointer.
  HUMAN_TEAM_SLOT& selection_slot() { return current_team_slot == 1 ? team_slots[0] : current_slot(); }

  // Gives the person a nickname, replacing his earlier one; an empty or null text takes
  // it away. 0 for no person, and for a text of 26 or more characters (reported).
  int set_nickname(const STAFF* other, const char* text);
  // Replaces the text of his nickname; nothing when he has none. 0 as for set_nickname.
  int rename_nickname(const STAFF* other, const char* text);
  // Takes the person's nickname away; 1 when there was one.
  int clear_nickname(int32_t other);
  // The entry for a person index, or null (binary search of the sorted list).
  const NICKNAME_ENTRY* find_nickname(int32_t other) const;
  const std::vector<NICKNAME_ENTRY>& nicknames() const { return nicknames_; }
  int32_t nickname_capacity() const { return nickname_capacity_; }
  void clear_nicknames();

 private:
  friend class HUMAN_MANAGER;
  std::vector<NICKNAME_ENTRY> nicknames_;  // sorted by person index, one entry a person
  int32_t nickname_capacity_ = 0;          // entries allocated: grows by 10, never shrinks
};

// The seat records of the running game. A null manager argument means the manager of the
// seat whose screen is being drawn; without one the call is reported and gives its
// neutral value.
class HUMAN_MANAGER {
 public:
  static constexpr int32_t RECORD_COUNT = 16;
  // The seats of the saved game at the path; without one, or when its member is refused,
  // a new set for the loaded world: seat s is the person n - 16 + s.
  explicit HUMAN_MANAGER(const char* save_path = nullptr);

  int32_t record_count() const { return records_ ? RECORD_COUNT : 0; }
  int32_t not_playing_count() const { return not_playing_count_; }
  int32_t on_holiday_count() const { return on_holiday_count_; }

  // The seat's record, or none (reported) for no manager or a person who is no seat.
  HUMAN_MANAGER_RECORD* record(const STAFF* manager = nullptr);
  HUMAN_MANAGER_RECORD* record_at_seat(int seat);
  // Resets the seat to a new manager's state; 1, or 0 after a report.
  int init_manager(const STAFF* manager);

  // "human_manager.dat": the member as written, and its reading (version_magnitude the
  // loaded game's). A refused member is reported and leaves the seats as they were.
  std::vector<uint8_t> member_bytes() const;
  int load_member(const uint8_t* data, std::size_t size, int32_t version_magnitude);
  int load_from_disk(const char* save_path);
  int save_to_disk(const char* save_path) const;

  // The formation of the current team slot, or none after a report.
  FORMATION* get_current_formation(const STAFF* manager = nullptr);
  // Makes current the team slot of a side: under-21 4, other-side national 3, national 2,
  // else reserves 1 with the other-side flag, first team 0. A null club is his own club.
  void set_current_team(int32_t other_side, const CLUB* club = nullptr, const STAFF* manager = nullptr);
  // The current slot's tactics-screen fields, or none after a report.
  uint8_t* get_team_option_a(const STAFF* manager = nullptr);
  uint8_t* get_team_option_b(const STAFF* manager = nullptr);
  int16_t* get_team_option_c(const STAFF* manager = nullptr);  // two values
  int16_t* get_team_option_d(const STAFF* manager = nullptr);  // two values
  int32_t* get_team_option_e(const STAFF* manager = nullptr);

  // Folders and recent files of a kind (RECENT_FILE_*). The folder of kind 1 is the
  // current slot's; any kind but 1..3 is the printouts'.
  const char* get_folder(const STAFF* manager, uint8_t kind);
  // Recent entry n (0..3) of a kind into the buffer (at least 260 bytes); with short_name
  // a file in the kind's folder is given as its bare name. 1, or 0 after a report (also
  // for the printouts, which keep no list).
  int get_recent_file(uint8_t n, char* buffer, int32_t buffer_size, int32_t short_name, const STAFF* manager,
                      uint8_t kind);
  // Puts the file name first in the kind's list of four, dropping an entry of the same
  // name in any letter case, else the oldest; 1, or 0 after a report.
  int add_recent_file(int kind, const char* name, const STAFF* manager = nullptr);

  int16_t get_commentary_speed(const STAFF* manager = nullptr);
  void set_commentary_speed(int16_t value, const STAFF* manager = nullptr);

  int32_t is_on_holiday(const STAFF* manager = nullptr);
  // Going away (non-zero) answers the news waiting for him at once, for his club and his
  // national team; either way the match day is refreshed.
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

  // The contract and transfer screens' working state, or none after a report.
  STAFF_CONTRACT* get_negotiation_contract(const STAFF* manager = nullptr);
  std::unique_ptr<TRANSFER_OFFER>* get_bid_in_progress(const STAFF* manager = nullptr);
  std::vector<BID_EXCHANGE_DISCOUNT>* get_bid_exchange_discounts(const STAFF* manager = nullptr);
  std::unique_ptr<TRANSFER_OFFER>* get_offer_to_confirm(const STAFF* manager = nullptr);
  SQUAD_VIEW* get_squad_view_settings(const STAFF* manager = nullptr);

  // The squad screen's selection list of 50 places (the first team's for the reserves).
  // Places with the top bit set or 50 and above, and a null person, are reported.
  STAFF* get_selected_player(uint8_t i, const STAFF* manager = nullptr);
  void set_selected_player(uint8_t i, const STAFF* person, const STAFF* manager = nullptr);
  void remove_selected_player(const STAFF* person, const STAFF* manager = nullptr);
  void clear_selected_position(uint8_t i, const STAFF* manager = nullptr);
  void swap_selected_positions(uint8_t i, uint8_t j, const STAFF* manager = nullptr);
  // The first place holding the person, else 255.
  uint8_t find_selected_player(const STAFF* person, const STAFF* manager = nullptr);
  // Empties the places of the screen seat's list whose person is no longer in the team of
  // the current slot.
  void prune_squad_selection();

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

  // Nicknames of the manager's seat (none: the screen seat's); a null person gives 0.
  int set_nickname(const STAFF* person, const char* text, const STAFF* manager = nullptr);
  int rename_nickname(const STAFF* person, const char* text, const STAFF* manager = nullptr);
  int clear_nickname(const STAFF* person, const STAFF* manager = nullptr);
  // Takes the person's nickname away at every seat: his record is someone else's now.
  void remove_staff_nickname(const STAFF* person);
  // Whether the human manager of the viewer's seat (none: of the seat whose screen is
  // being drawn) gave the person a nickname. 0 for no person, no current manager or no
  // entry; a viewer that is no human manager's seat is reported and gives 0.
  static int has_nickname(const STAFF* other, const STAFF* viewer = nullptr);
  // That nickname, terminated, held by the list; null when there is none (same rules as
  // has_nickname).
  static const char* get_nickname(const STAFF* other, const STAFF* viewer = nullptr);

 private:
  bool new_set();
  std::unique_ptr<HUMAN_MANAGER_RECORD[]> records_;
  int32_t not_playing_count_ = 0;
  int32_t on_holiday_count_ = 0;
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

// The tactics manager: the formations the computer plays (17 presets offered by name and
// 28 computer formations, loaded from the ".pct" files of a new game), every club's team
// sheet plus two for each human manager, and the results of each formation that the
// computer's choice learns from. Saved as "tactics.dat".
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "tactics/formation.h"

struct CLUB;
struct STAFF;
struct FIXTURE;

constexpr int TACTICS_PRESETS = 17;
constexpr int TACTICS_COMPUTER_FORMATIONS = 28;
constexpr int TACTICS_FORMATIONS = TACTICS_PRESETS + TACTICS_COMPUTER_FORMATIONS;   // numbers 0..44
constexpr int TACTICS_PREFERRED_SHAPES = 10;   // entry 0 unused
constexpr int TEAM_SHEET_SQUAD = 20;
constexpr int TEAM_SHEET_SET_PIECE_KINDS = 5;
constexpr int TEAM_SHEET_PENALTY_TAKERS = 11;
constexpr int TEAM_SHEETS_PER_SEAT_KIND = 16;   // a club side's and a national side's per seat
constexpr int TACTICS_SEAT_SHEETS = 2 * TEAM_SHEETS_PER_SEAT_KIND;
// Each seat's sheet of a nation's second side, kept after the counted sheets and stored
// after the member's five parts.
constexpr int TACTICS_SECOND_SIDE_SHEETS = TEAM_SHEETS_PER_SEAT_KIND;
constexpr uint8_t NO_SHEET_SLOT = 255;
constexpr const char* TACTICS_MEMBER = "tactics.dat";
// Saves before this version magnitude hold formations without the player instruction
// pairs and sheets without playmakers.
constexpr int32_t TACTICS_PAIRS_VERSION = 253985;
constexpr std::size_t OLD_FORMATION_SIZE = 6283;
constexpr std::size_t OLD_TEAM_SELECTION_SIZE = 137;
// A formation of the older form widened: each place's instruction word gains its pair, and
// the crossing and through-ball choices it lacked are "no".
void read_old_formation(const uint8_t bytes[OLD_FORMATION_SIZE], FORMATION& f);

#pragma pack(push, 1)
// A club's team sheet; stored as it is.
struct TEAM_SELECTION {
  int16_t formation;                                            // 0  formation number 0..44
  int32_t squad[TEAM_SHEET_SQUAD];                              // 2  person per squad slot, -1 empty
  int32_t captain;                                              // 82
  int32_t playmakers[2];                                        // 86 first choice, alternative
  int32_t set_piece_takers[TEAM_SHEET_SET_PIECE_KINDS][2];      // 94 free kicks L, R, corners L, R, a fifth
  uint8_t position_settings[TEAM_SHEET_PENALTY_TAKERS];         // 134 squad slot of the k-th penalty taker
};

// The record of one formation number's games.
struct FORMATION_RESULTS {
  int16_t formation;
  int16_t games;
  int16_t wins;
  int16_t draws;
  int16_t losses;
  int16_t goals_for;
  int16_t goals_against;
  int16_t points;
  double rating1;
  double rating2;
  double rating3;
};
#pragma pack(pop)
static_assert(sizeof(TEAM_SELECTION) == 145);
static_assert(sizeof(FORMATION_RESULTS) == 40);

TEAM_SELECTION empty_team_selection();
// The shapes of the formations managers prefer, by preferred-formation number 1..9.
extern const uint32_t PREFERRED_FORMATION_SHAPES[TACTICS_PREFERRED_SHAPES];

class TACTICS_MANAGER {
 public:
  // Loads "tactics.dat" from the saved game; without one, or when it fails, the set-up of
  // a new game.
  explicit TACTICS_MANAGER(const char* save_path = nullptr);
  ~TACTICS_MANAGER();
  TACTICS_MANAGER(const TACTICS_MANAGER&) = delete;
  TACTICS_MANAGER& operator=(const TACTICS_MANAGER&) = delete;

  // Formation number 0..16 a preset, 17..44 a computer formation; none (reported) outside.
  FORMATION* get_formation(int number, int presets_only = 0);
  // The formation a club plays: its human manager's current one while he runs it (or is
  // away with "Use current match tactics"), else the one its own sheet names.
  FORMATION* get_club_formation(const CLUB* club, int second_team = 0);
  int set_club_formation(const CLUB* club, int number, int seat_flag = 0);

  // The sheet of a club: its own (seat flag 0), or the sheets of the human manager who runs
  // it (club sides clubs + 15 - seat, national sides clubs + 31 - seat, a nation's second
  // side the counted sheets + 15 - seat). -1 after a report.
  int team_sheet_index(const CLUB* club, int seat_flag) const;
  // The counted sheets, then the seats' second-side sheets.
  TEAM_SELECTION* team_sheet(int index);
  int32_t team_sheet_count() const { return sheet_count_; }

  STAFF* get_team_sheet_player(const CLUB* club, int slot, int seat_flag = 0);
  int set_team_sheet_player(const CLUB* club, int slot, const STAFF* person, int seat_flag = 0);
  int clear_team_sheet_slot(const CLUB* club, int slot, int seat_flag = 0);
  int clear_team_sheet(const CLUB* club, int seat_flag = 0);
  // The first squad slot 0..19 holding the person, NO_SHEET_SLOT when none; 0 after a
  // report or for a club without a sheet.
  uint8_t find_player_slot(const CLUB* club, const STAFF* person, int seat_flag = 0);
  int swap_team_sheet_slots(const CLUB* club, int a, int b, int seat_flag = 0);
  // Clears the person's squad slots, and with the roles flag his playmaker and set-piece
  // choices (alternatives move up); the captain stays. 1 when anything was cleared.
  int remove_player(const CLUB* club, const STAFF* person, int seat_flag = 0, int roles = 1);

  uint8_t find_captain_slot(const CLUB* club, int seat_flag = 0, int none_flag = 1);
  int32_t get_captain(const CLUB* club, int seat_flag = 0);
  int set_captain(const CLUB* club, int slot, int seat_flag = 0);
  int set_captain_person(const CLUB* club, const STAFF* person, int seat_flag = 0);
  STAFF* get_set_piece_taker(const CLUB* club, int kind, int choice, int seat_flag = 0);
  int set_set_piece_taker(const CLUB* club, int kind, int choice, const STAFF* person, int seat_flag = 0);
  STAFF* get_designated_player(const CLUB* club, int choice, int seat_flag = 0);
  int set_designated_player(const CLUB* club, int choice, const STAFF* person, int seat_flag = 0);
  // The squad slot of the k-th penalty taker of a shoot-out, NO_SHEET_SLOT for none.
  uint8_t get_position_setting(const CLUB* club, int k, int seat_flag = 0);
  int set_position_setting(const CLUB* club, int k, int squad_slot, int seat_flag = 0);

  // A match side takes its sheet at set-up and writes it back at the end (145 bytes).
  int copy_team_sheet(const CLUB* club, void* out, int seat_flag = 0);
  int store_team_sheet(const CLUB* club, const void* in, int seat_flag = 0);

  // Learns from a played match unless a human manager runs either club.
  void record_formation_result(const FIXTURE* fixture);
  const FORMATION_RESULTS* formation_results(int number) const;
  uint32_t preferred_shape(int n) const;
  int32_t preset_count() const { return preset_count_; }
  int32_t computer_count() const { return computer_count_; }

  int load_from_disk(const char* save_path);
  int save_to_disk(const char* save_path) const;
  // The member's reader over its bytes; the fuzz target calls it. 1, or 0 after a report
  // with the manager as it was.
  int load_member(const uint8_t* data, std::size_t size, int32_t version_magnitude);

 private:
  void new_game_setup();
  TEAM_SELECTION* sheet_of(const CLUB* club, int seat_flag);

  std::unique_ptr<FORMATION_RESULTS[]> results_;
  int32_t results_count_ = 0;
  uint32_t preferred_shapes_[TACTICS_PREFERRED_SHAPES] = {};
  std::unique_ptr<FORMATION[]> computer_;
  int32_t computer_count_ = 0;
  std::unique_ptr<FORMATION[]> presets_;
  int32_t preset_count_ = 0;
  std::unique_ptr<TEAM_SELECTION[]> sheets_;
  int32_t sheet_count_ = 0;
};

extern TACTICS_MANAGER* tactics_manager;
void create_tactics_manager(const char* save_path = nullptr);
void destroy_tactics_manager();

// The tactics screen's working state: a private copy of what a manager may change of a
// side's tactics (formation, view settings, the live match's players and pending
// substitutions, captain, playmakers, set-piece takers, penalty order) with the context it
// is shown in. Edits keep one undo copy; commit is the only way they reach the game.
#pragma once
#include <cstdint>
#include <string>

#include "comp/fixture.h"
#include "match/match_record.h"
#include "match/player/match_player.h"
#include "tactics/formation.h"

class COMP_TEXT;
class KV3_MATCH_ENGINE;
struct CLUB;
struct STAFF;

constexpr int TACTICS_ROWS = 20;
constexpr int TACTICS_SUBSTITUTIONS = 9;
constexpr int TACTICS_TAKER_KINDS = 5;
constexpr int TACTICS_PENALTY_ORDER = 11;
constexpr int TACTICS_CLIPBOARD_ALL = FORMATION_SLOTS * FORMATION_CELLS;
constexpr uint8_t TACTICS_NO_ROW = 255;
// Pitch views.
constexpr uint8_t PITCH_OVERVIEW = 1, PITCH_WITH_BALL = 2, PITCH_WITHOUT_BALL = 3;
// Formation-slot bytes of a row in a match (a match player's slot as unsigned).
constexpr uint8_t ROW_BENCH = 255, ROW_UNAVAILABLE = 254, ROW_SUBSTITUTED = 252, ROW_EMPTY = 251;

// The editable block, kept three times: working, undo, opening.
struct TACTICS_TEAM_STATE {
  FORMATION formation;
  uint8_t pitch_view = PITCH_OVERVIEW;
  uint8_t previous_view = PITCH_OVERVIEW;
  int16_t zone[2] = {0, 0};            // column 0..2 from the left, row 0..3 from the own goal
  int16_t previous_zone[2] = {0, 0};
  int32_t show_runs = 0;
  MATCH_PLAYER players[TACTICS_ROWS];  // a live match's side; empty otherwise
  uint8_t subs_on[TACTICS_SUBSTITUTIONS] = {};
  uint8_t subs_off[TACTICS_SUBSTITUTIONS] = {};
  uint8_t sub_count = 0;
  int32_t captain = -1;                // person index
  int32_t playmakers[2] = {-1, -1};
  int32_t takers[TACTICS_TAKER_KINDS][2] = {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}};
  uint8_t penalty_order[TACTICS_PENALTY_ORDER] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
  int32_t changed = 0;
};

class TACTICS_SCREEN_STATE {
 public:
  // Builds the state; built() is false when it cannot be (no club, or a stored match
  // that cannot be read), after the error box.
  TACTICS_SCREEN_STATE(CLUB* club, KV3_MATCH_ENGINE* match, int32_t second_team, int32_t may_substitute,
                       int32_t stored_match, int32_t penalty_takers);
  TACTICS_SCREEN_STATE(const TACTICS_SCREEN_STATE&) = default;
  TACTICS_SCREEN_STATE& operator=(const TACTICS_SCREEN_STATE&) = default;

  bool built() const { return built_; }
  bool is_read_only() const { return read_only != 0; }
  bool is_live() const { return match != nullptr && stored_match < 0; }
  int commit();
  int get_title(char* buffer, int length, uint16_t* first, uint16_t* second) const;
  int predict_opposition();
  void default_penalty_order();

  // The edit pattern: begin_edit keeps the undo copy (false in a read-only state);
  // refuse_edit puts it back.
  bool begin_edit();
  void refuse_edit();
  int undo();

  // Rows (0..19) of the own side or, with opposition, of the other side.
  int is_on_pitch(int row, int* slot, int opposition) const;
  int is_on_bench(int row, int opposition) const;
  STAFF* row_person(int row, int opposition) const;
  int row_shirt_text(int row, char* text, int length, int number_only, int opposition) const;
  int row_name(int row, char* text, int length, int no_fallback, int style, int opposition) const;
  int row_display_name(int row, char* text, int length, int style, int opposition) const;
  int row_bookings(int row, int opposition) const;
  int row_sent_off(int row, int opposition) const;
  int row_match_rating(int row, int opposition) const;
  int row_goals(int row, int opposition) const;
  int row_marker_text(int row, char* text, int length, uint16_t* colour, int opposition) const;
  int row_condition(int row, int opposition) const;
  int is_man_of_the_match(int row, int opposition) const;
  uint8_t row_of_slot(int slot, int* pending, int opposition) const;
  uint8_t opposite_number_row(int row, int opposition) const;
  STAFF* marked_person(int row, int opposition) const;
  STAFF* marker_of(int row, int opposition) const;
  // The fixture's bench places, 9 without a fixture.
  int bench_places() const;
  // The side's substitutions still allowed in the live match, 0 outside one.
  int subs_left() const;

  // Substitutions.
  int swap_players(int a, int b);
  int record_substitution(int on, int off);
  int make_substitution(int on, int off);
  int pick_captain();
  int substitutions_summary(COMP_TEXT* text) const;

  // Formation commands.
  int set_captain(int row);
  int set_penalty_taker(int position, int row);
  int swap_penalty_takers(int a, int b);
  int get_position_value(int slot, PITCH_SQUARE* value) const;
  int get_previous_position_value(int slot, PITCH_SQUARE* value) const;
  int set_position_value(int slot, PITCH_SQUARE value);
  int swap_position_values(int a, int b);
  int is_position_moved(int slot) const;
  int copy_positions(int all);
  int paste_positions();
  int reflect_positions();
  int apply_preset(int index);
  int set_pitch_view(int view);
  int select_zone(int column, int row);
  int set_team_instruction(uint32_t value);
  int set_player_instruction(int slot, uint64_t value);
  int set_marking_type(int slot, uint8_t type);
  int set_marked_player(int slot, const STAFF* person);
  int set_set_piece_taker(int kind, int choice, const STAFF* person);
  int set_playmaker(int choice, const STAFF* person);
  // Formation files. A load takes the undo copy and gives it back on failure (undo then
  // unavailable); a user file that loads goes first in the viewer's recent files. A save
  // names the viewer as creator; for another manager the file takes that manager's lock
  // while the working formation keeps its own. 1 on success.
  int load_formation(const char* path, int preset);
  int save_formation(const char* path, const STAFF* for_manager);
  // The phase a command works in: 1 with the ball (view 2), else 0.
  int phase() const { return working.pitch_view == PITCH_WITH_BALL ? 1 : 0; }

  CLUB* club = nullptr;
  KV3_MATCH_ENGINE* match = nullptr;
  int32_t second_team = 0;
  int32_t may_substitute = 0;
  int32_t stored_match = -1;
  int32_t penalty_takers = 0;
  MATCH_RECORD record{};
  FIXTURE fixture{};
  int32_t fixture_known = 0;
  CLUB* opposing_club = nullptr;
  uint8_t own_side = 0;
  uint8_t opposition_side = 1;
  uint8_t kit = 1;
  FORMATION* source_formation = nullptr;
  STAFF* predicted[TACTICS_ROWS] = {};
  int32_t read_only = 1;
  TACTICS_TEAM_STATE working;
  TACTICS_TEAM_STATE undo_copy;
  TACTICS_TEAM_STATE opening;
  PITCH_SQUARE clipboard[TACTICS_CLIPBOARD_ALL] = {};
  uint8_t clipboard_kind = 0;   // 0 empty, 1 one zone, 2 all zones
  int32_t undo_available = 0;
  std::string file;   // the user file last loaded from or saved to for the viewer, empty none

 private:
  bool row_ok(int row) const;
  bool slot_ok(int slot) const;
  // The row's match player in a live match (own side: the working copy), else none.
  const MATCH_PLAYER* live_player(int row, int opposition) const;
  const TEAM_SHEET_ENTRY* stored_entry(int row, int opposition) const;
  int seat_flag() const { return 1; }
  bool built_ = false;
};

// 0..47 for a word pair with one bit set (low word first), else 255; and back (0 pair
// outside 0..47).
uint8_t instruction_bit_index(uint32_t low, uint32_t high);
uint64_t instruction_bit_mask(int index);

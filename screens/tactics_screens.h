// The tactics screen: a side's team sheet and formation on a pitch, with its instructions,
// captain and penalty order. A human edits his own side (and, in a live match, makes his
// substitutions) on a working copy that Ok or the end of his turn commits; another club's
// tactics and a stored match's show read-only.
#pragma once
#include <cstdint>

class KV3_MATCH_ENGINE;
struct CLUB;

// Slots of the screen's history entry.
constexpr int TACTICS_SLOT_STATE = 0;     // the working state's handle
constexpr int TACTICS_SLOT_CLUB = 1;
constexpr int TACTICS_SLOT_MATCH = 2;     // the live match's handle, 0 none
constexpr int TACTICS_SLOT_SECOND = 3;
constexpr int TACTICS_SLOT_MAY_SUB = 4;
constexpr int TACTICS_SLOT_SAVE_FOR = 5;   // the manager's person index, 0 the viewer
constexpr int TACTICS_SLOT_RECENT = 6;
constexpr int TACTICS_SLOT_STORED = 7;
constexpr int TACTICS_SLOT_PENALTY = 8;
constexpr int TACTICS_SLOT_PRESET = 9;
constexpr int TACTICS_SLOT_COLUMN = 10;

// Actions of the screen's widgets.
constexpr int32_t TACTICS_TEAM_INSTRUCTIONS = 1;
constexpr int32_t TACTICS_PRESET = 2;
constexpr int32_t TACTICS_LOAD = 3;
constexpr int32_t TACTICS_LOAD_PRESET_FILE = 4;   // no widget: the pending command alone
constexpr int32_t TACTICS_SAVE = 5;
constexpr int32_t TACTICS_SAVE_AS = 6;
constexpr int32_t TACTICS_SAVE_AS_PRESET = 7;     // no widget: the pending command alone
constexpr int32_t TACTICS_SAVE_FOR = 8;
constexpr int32_t TACTICS_DELETE = 9;
constexpr int32_t TACTICS_UNLOCK = 10;
constexpr int32_t TACTICS_LOCK = 11;
constexpr int32_t TACTICS_RECENT = 12;
constexpr int32_t TACTICS_VIEW_COLUMN = 13;
constexpr int32_t TACTICS_LAST_MATCH = 14;
constexpr int32_t TACTICS_UNDO = 15;
constexpr int32_t TACTICS_COPY = 16;
constexpr int32_t TACTICS_COPY_ALL = 17;
constexpr int32_t TACTICS_PASTE = 18;
constexpr int32_t TACTICS_REFLECT = 19;
constexpr int32_t TACTICS_RUNS = 20;
constexpr int32_t TACTICS_PITCH_VIEW = 21;
constexpr int32_t TACTICS_ROW = 22;
constexpr int32_t TACTICS_CAPTAIN = 23;
constexpr int32_t TACTICS_PENALTY_MARK = 24;
constexpr int32_t TACTICS_ROW_LABEL = 25;
constexpr int32_t TACTICS_INSTRUCTION_CELL = 26;
constexpr int32_t TACTICS_MARKING_CELL = 27;
constexpr int32_t TACTICS_PITCH_TARGET = 28;
constexpr int32_t TACTICS_DISC = 29;
constexpr int32_t TACTICS_RUN_HANDLE = 30;
constexpr int32_t TACTICS_ZONE = 31;
constexpr int32_t TACTICS_CANCEL = 32;
constexpr int32_t TACTICS_OK = 33;
constexpr int32_t TACTICS_PENALTY_TAKERS = 34;
// Pending dialog answers.
constexpr int32_t TACTICS_ASK_LOAD = 44;
constexpr int32_t TACTICS_LOAD_CHOSEN = 45;
constexpr int32_t TACTICS_SAVE_CHOSEN = 46;
constexpr int32_t TACTICS_DELETE_CHOSEN = 47;
constexpr int32_t TACTICS_ASK_RECENT = 48;
constexpr int32_t TACTICS_ASK_CANCEL = 49;
constexpr int32_t TACTICS_ASK_RETURN = 50;
constexpr int32_t TACTICS_ASK_SAVE_LOCK = 51;
constexpr int32_t TACTICS_ASK_PRESET = 52;
constexpr int32_t TACTICS_PRESET_SAVE_CHOSEN = 53;
constexpr int32_t TACTICS_PRESET_LOAD_CHOSEN = 54;

// Opens the tactics of the club on the current seat: second_team for its reserves or 'B'
// squad; match a live match (none outside one); may_substitute lets the live side change
// players; stored_match a stored match to show (-1 none); penalty_takers orders the
// shoot-out's takers. Nothing opens (error box) without a club, with both flags, or when
// the working state cannot be built.
void open_tactics_screen(CLUB* club, int32_t second_team, KV3_MATCH_ENGINE* match, int32_t may_substitute,
                         int32_t stored_match, int32_t penalty_takers);

void draw_tactics_screen();
void draw_second_team_tactics_screen();
int tactics_screen_event(int hit);
// The editable entry's clean-up at the end of the turn: commits and frees the state.
void close_tactics_screen();
// The read-only entry's leave: frees the state, which the next draw builds again.
void free_tactics_screen();

// The dialogs over the screen. The team instructions work on a copy that Ok writes back;
// the player instructions edit the screen's state in place and Cancel restores its backup.
void draw_team_instructions_dialog();
void draw_team_instructions_view();
int team_instructions_dialog_event(int hit);
void draw_player_instructions_dialog();
int player_instructions_dialog_event(int hit);
// Opening them from the screen's state (the row for the player's): 1 when opened.
int open_team_instructions_dialog();
int open_player_instructions_dialog(int row);

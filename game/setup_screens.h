// The screens of a new game's set-up and of the human managers' seats: the league
// selection and the start season, the Manager Status hub with its resume dialogs, and the
// four steps that add a human manager and let him take control of a club.
#pragma once
#include <cstdint>

#include "game/setup.h"

struct CLUB;
struct KEY_NATION;
struct NATION;
struct STAFF;

// League selection and start season.
constexpr int32_t LEAGUE_SELECT_ALL = 10;
constexpr int32_t LEAGUE_DESELECT_ALL = 11;
constexpr int32_t LEAGUE_NATION = 12;       // value: the nation
constexpr int32_t LEAGUE_SELECTED = 13;
constexpr int32_t LEAGUE_BACKGROUND = 14;
constexpr int32_t START_SEASON_NATION = 15;
constexpr int32_t LEAGUE_EXTRA_DIVISION = 56;
constexpr int32_t LEAGUE_REAL_PLAYERS_YES = 57;
constexpr int32_t LEAGUE_REAL_PLAYERS_NO = 58;
// Manager Status and its dialogs.
constexpr int32_t STATUS_RESUME = 24;  // value: the manager
constexpr int32_t STATUS_FINISH = 25;
constexpr int32_t PASSWORD_TYPED = 34;
constexpr int32_t PASSWORD_CANCEL = 35;
constexpr int32_t PASSWORD_OK = 36;
constexpr int32_t RESUME_NO = 37;
constexpr int32_t RESUME_YES = 38;
// Adding a manager.
constexpr int32_t NAME_PASSWORD_TYPED = 26;
constexpr int32_t NAME_CANCEL = 27;
constexpr int32_t NATIONALITY_ALL = 28;
constexpr int32_t NATIONALITY_MAJOR = 29;
constexpr int32_t NATIONALITY_CHOICE = 30;  // value: the nation
constexpr int32_t TEAM_NATION = 31;         // value: the nation
constexpr int32_t TAKE_CONTROL_NO = 32;
constexpr int32_t TAKE_CONTROL_YES = 33;
// The message that also closes the dialog under it.
constexpr int32_t DIALOG_ALREADY_CONTROLLED = 59;

constexpr int NAME_FIELD_SIZE = 26;  // 25 characters and the end
constexpr int NATIONALITY_LIST_LIMIT = 250;
constexpr int LEAGUE_ROWS = 16;
constexpr int MEMORY_MB_PER_LEAGUE = 7;

// The new game's nations: start_new_game_setup (game/setup.h).
// How many nations may be in use with this much free memory: max(1, MB / 7); "-dontcheckram"
// lifts the limit.
int league_limit(int32_t free_mb);
bool league_memory_allows();
// Carries out a league-selection action on a nation (none for 10 and 11); 1 when changed,
// 0 when refused (a failed memory check shows its box) or nothing to do.
int apply_league_action(int32_t action, NATION* nation);
// "ENG 00/01" or "USA 2000" for a key nation's first season.
void start_season_label(const KEY_NATION& key, char* text, int capacity);
void draw_league_selection();
int league_selection_event(int hit);
void draw_start_season();
int start_season_event(int hit);
// Creates the game from the set-up and opens the managers' screens; the event's result.
int create_game_from_setup();

// Manager Status (opened by open_manager_status, game/setup.h).
void draw_enter_password();
int enter_password_event(int hit);
void draw_resume_control();
int resume_control_event(int hit);
// The state column's text of a manager.
void manager_state_text(const STAFF* manager, char* text, int capacity);
// Whether the typed entry opens the manager's seat: his own password, else the master
// password when one is set. The entry is emptied either way.
bool password_entry_accepted(const STAFF* manager);

// Adding a manager and taking control: add_human_manager, open_take_control and
// appoint_human_manager (game/setup.h).
// The nation a new manager of the language is born in.
int32_t default_nationality(int language);
void draw_enter_name();
int enter_name_event(int hit);
void draw_select_nationality();
int select_nationality_event(int hit);
void draw_select_team();
int select_team_event(int hit);
void draw_take_control();
int take_control_event(int hit);

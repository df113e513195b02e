// The training screen of a human manager's club: his ten schedules as tabs with their
// players, moved between schedules by dragging, the list sorted and filtered, schedules
// kept as ".tsh" files, and the dialogs that edit a schedule and spread his coaches over
// the training areas. All of it works on an edit session that Ok (or the end of his turn
// with the screen still open) writes back and Cancel drops.
#pragma once
#include <cstdint>

#include "tactics/training_schedule.h"

struct CLUB;
class TRAINING_EDIT_SESSION;

// Slots of the screen's history entry.
constexpr int TRAINING_SLOT_SESSION = 0;   // the session's handle
constexpr int TRAINING_SLOT_TEXT = 1;      // the home kit's two colours, 0 until the first draw
constexpr int TRAINING_SLOT_FILL = 2;
constexpr int TRAINING_SLOT_RECENT = 4;    // the recent file last chosen
constexpr int TRAINING_SLOT_LIST = 5;      // the list's area of the last draw, -1 before it

// Actions of the screen's widgets.
constexpr int32_t TRAINING_TAB = 1;
constexpr int32_t TRAINING_LOAD = 2;
constexpr int32_t TRAINING_VIEW_CHOICE = 3;   // view mode, attribute group or sort header
constexpr int32_t TRAINING_COACHES = 4;
constexpr int32_t TRAINING_EDIT = 5;
constexpr int32_t TRAINING_ATTRIBUTE_SORT = 8;
constexpr int32_t TRAINING_CANCEL = 9;
constexpr int32_t TRAINING_OK = 10;
constexpr int32_t TRAINING_PLAYER = 12;
constexpr int32_t TRAINING_SAVE = 13;
constexpr int32_t TRAINING_SAVE_AS = 14;
constexpr int32_t TRAINING_DELETE = 15;
constexpr int32_t TRAINING_RECENT = 16;
constexpr int32_t TRAINING_FILTER = 17;
// Pending dialog answers.
constexpr int32_t TRAINING_ASK_LOAD = 200;
constexpr int32_t TRAINING_LOAD_CHOSEN = 201;
constexpr int32_t TRAINING_SAVE_CHOSEN = 202;
constexpr int32_t TRAINING_DELETE_CHOSEN = 203;
constexpr int32_t TRAINING_ASK_RECENT = 206;
constexpr int32_t TRAINING_ASK_CANCEL = 207;

// View flags of a schedule's list.
constexpr uint32_t TRAINING_MODE_GENERAL = 0x1, TRAINING_MODE_ATTRIBUTES = 0x4;
constexpr uint32_t TRAINING_GROUP_BITS = 0x3F0;
constexpr uint32_t TRAINING_SORT_STATUS = 0x800, TRAINING_SORT_NAME = 0x1000, TRAINING_SORT_POSITION = 0x8000,
                   TRAINING_SORT_VALUE = 0x10000, TRAINING_SORT_ATTRIBUTE = 0x40000, TRAINING_SORT_AGE = 0x100000,
                   TRAINING_SORT_FORM = 0x800000, TRAINING_SORT_MORALE = 0x1000000,
                   TRAINING_SORT_CONDITION = 0x2000000;
constexpr uint32_t TRAINING_POSITION_FILTERS = 0x1F, TRAINING_SIDE_FILTERS = 0x1E0;

// Opens the screen stacked over the club screen with a new session; 0 when nothing opened
// (no club, or the screen manager refused the entry).
int open_training_screen(const CLUB* club);
void draw_training_screen();
int training_screen_event(int widget);
// The end of the turn with the screen still open: every such entry's session is written
// back and freed.
void training_screen_cleanup();
// The session of the training screen nearest the top of the front seat's history, or none.
TRAINING_EDIT_SESSION* training_screen_session();

// The sort comparers of the list; ties end by the players' names, a missing entry last.
int compare_training_by_status(const TRAINING_PLAYER_ENTRY* a, const TRAINING_PLAYER_ENTRY* b);
int compare_training_by_name(const TRAINING_PLAYER_ENTRY* a, const TRAINING_PLAYER_ENTRY* b);
int compare_training_by_position(const TRAINING_PLAYER_ENTRY* a, const TRAINING_PLAYER_ENTRY* b);
int compare_training_by_value(const TRAINING_PLAYER_ENTRY* a, const TRAINING_PLAYER_ENTRY* b);
int compare_training_by_attribute(const TRAINING_PLAYER_ENTRY* a, const TRAINING_PLAYER_ENTRY* b);
int compare_training_by_age(const TRAINING_PLAYER_ENTRY* a, const TRAINING_PLAYER_ENTRY* b);
int compare_training_by_form(const TRAINING_PLAYER_ENTRY* a, const TRAINING_PLAYER_ENTRY* b);
int compare_training_by_morale(const TRAINING_PLAYER_ENTRY* a, const TRAINING_PLAYER_ENTRY* b);
int compare_training_by_condition(const TRAINING_PLAYER_ENTRY* a, const TRAINING_PLAYER_ENTRY* b);
// Whether a player passes the list's filter word.
bool training_filter_passes(uint32_t filter, const STAFF* person);

// The schedule edit dialog over the screen, on a copy of the schedule shown; Ok puts the
// copy in its place. 1 when opened (error box and 0 without a session).
int open_training_edit_dialog(TRAINING_EDIT_SESSION* session);
void draw_training_edit_dialog();
int training_edit_dialog_event(int widget);
constexpr int TRAINING_NAME_CHARS = 11;

// The coaches dialog, on a copy of the session's six coach slots; Ok puts it back.
int open_training_coaches_dialog(TRAINING_EDIT_SESSION* session);
void draw_training_coaches_dialog();
int training_coaches_dialog_event(int widget);

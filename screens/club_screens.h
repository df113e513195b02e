// The club screen: one club or national team in its kit colours, its related teams, one
// action or the Print button, two rows of tabs and one of five views between them. The
// slots and the views' entry points are club_screen_slots.h.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "screens/club_screen_slots.h"

struct CLUB;
struct STAFF;
struct HUMAN_SLOT_STATE;

// Actions of the frame's widgets (the views' own are theirs).
constexpr int32_t CLUB_OPEN_CLUB = 1;       // value: the club, shown in the same view
constexpr int32_t CLUB_TAB = 2;             // value: the view
constexpr int32_t CLUB_TACTICS = 3;
constexpr int32_t CLUB_TRAINING = 4;
constexpr int32_t CLUB_LAST_MATCH = 5;
constexpr int32_t CLUB_HISTORY = 6;
constexpr int32_t CLUB_OTHER_SQUAD = 31;    // value: the club's other squad, -1 this club's other side
constexpr int32_t CLUB_INFO_PAGE = 32;
constexpr int32_t CLUB_WRITTEN_HISTORY = 33;
constexpr int32_t CLUB_PRINT = 34;          // value: the parts of the printout
constexpr int32_t DIALOG_SAVE_PRINTOUT = 56;

// The squad's view flag of the penalty takers.
constexpr int32_t SQUAD_VIEW_PENALTY_TAKERS = 0x800;

// Opens the club (-1: the seat owner's club job, else his national team) on the current
// seat; keep takes the view and the squad settings of the screen shown; information opens
// on the club's information; penalty on the penalty takers. 1 when it opened.
int open_club_screen(const CLUB* club, int32_t reserve, int keep, int information, int penalty);
int open_club_screen_at(int32_t club, int32_t reserve, int keep, int information, int penalty);
// The manager's own club screen on each of his seats: the side he plays in a match (his
// slot state's watched club), else his club job, else his national team; reserve: that
// side's reserve. 0 without a manager, a seat or a side.
int open_manager_club_screen(const STAFF* manager, int32_t reserve);

// ---- Squad numbers and the European squad ----
// One stacked screen, two modes: the manager numbers his club's players 1 to 50 (pending
// until submitted, then fixed: stored negative), or marks those registered for a phase of
// a continental competition. Numbers and marks stand in the records as he works.
constexpr int SQUAD_NUMBERS_SLOT_MANAGER = 0;
constexpr int SQUAD_NUMBERS_SLOT_KEY = 1;          // the news item, -1 from a match
constexpr int SQUAD_NUMBERS_SLOT_MODE = 2;         // SQUAD_NUMBERS_MODE_*
constexpr int SQUAD_NUMBERS_SLOT_FORTHCOMING = 3;
constexpr int SQUAD_NUMBERS_SLOT_VIEW = 4, SQUAD_NUMBERS_SLOT_SORT = 5, SQUAD_NUMBERS_SLOT_SCOPE = 6;
constexpr int SQUAD_NUMBERS_SLOT_FIRST_ROW = 7, SQUAD_NUMBERS_SLOT_AREA = 8;
constexpr int SQUAD_NUMBERS_SLOT_STATISTIC = 9, SQUAD_NUMBERS_SLOT_ATTRIBUTE = 10;
constexpr int SQUAD_NUMBERS_SLOT_PHASE = 11;       // 1 qualifying, 2 next phase, 3 later stages
constexpr int SQUAD_NUMBERS_SLOT_MAXIMUM = 12;     // players who may be registered
constexpr int SQUAD_NUMBERS_SLOT_REGISTERED = 13;  // registered when the news was written
constexpr int SQUAD_NUMBERS_SLOT_ADDED = 14, SQUAD_NUMBERS_SLOT_REMOVED = 15;
constexpr int SQUAD_NUMBERS_SLOT_LISTED = 16;      // players in the list drawn
constexpr int SQUAD_NUMBERS_SLOT_PLAYERS = 17;     // the screen's player array (a kept object)
constexpr int SQUAD_NUMBERS_SLOT_FIXTURE = 18;     // the match being prepared (a kept copy)
constexpr int SQUAD_NUMBERS_SLOT_CLUB = 19;
constexpr int32_t SQUAD_NUMBERS_MODE_NUMBERS = 1, SQUAD_NUMBERS_MODE_EUROPEAN = 2;
// Widget actions.
constexpr int32_t NUMBERS_VIEW = 1, NUMBERS_SCOPE = 2, NUMBERS_AUTO = 3, NUMBERS_CLEAR = 4;
constexpr int32_t NUMBERS_NUMBER = 5;  // value: the number (a strip or a player's cell)
constexpr int32_t NUMBERS_SORT = 6, NUMBERS_SORT_STATISTIC = 7, NUMBERS_SORT_ATTRIBUTE = 8;
constexpr int32_t NUMBERS_EMPTY = 9;   // value: the player
constexpr int32_t NUMBERS_MARK = 10;   // value: the player
constexpr int32_t NUMBERS_BACK = 11, NUMBERS_SUBMIT = 12;
constexpr int32_t NUMBERS_VALUE = 13;  // value: the player
// The confirmations' dialog codes.
constexpr int32_t DIALOG_SQUAD_NUMBERS = 22, DIALOG_EUROPEAN_SQUAD = 23;

// Before his match (the seat record's match and side): 1 when some player on his sheet
// still needs a number and the screen opened; 0 and the match-day entry goes straight on
// to the team selection check. Players who left the club are taken off the sheet.
int open_squad_numbers_screen(const HUMAN_SLOT_STATE* seat);
// The news items' Respond (24: numbers for the coming season, 25: a registration phase):
// the reader and the item's key. 0 (reported) for an item that is missing, not his club's,
// or whose numbers are out of range.
int open_squad_numbers_news_screen(const STAFF* manager, int32_t key);
int open_european_squad_screen(const STAFF* manager, int32_t key);
void draw_squad_numbers_screen();
int squad_numbers_screen_event(int widget);
void free_squad_numbers_list();

void draw_club_screen();
int club_screen_event(int hit);
void club_screen_cleanup();

// The club shown by the current entry (slot 0 resolved), or none.
CLUB* club_screen_club();

// The weeks the screen looks back for the last match and ahead for the next: 8, or 24
// for a national team.
int club_screen_look_weeks(const CLUB* club);
// The club's fixtures from today ahead (or back) over the look weeks, in date order;
// reserve: the second team's.
std::vector<FIXTURE> club_fixtures_around(const CLUB* club, int reserve, bool ahead);
// The message for a last match whose tactics cannot be shown: played but no longer
// stored ("No Tactics Available"), or none played ("No Recent Matches"), in the side's words.
int last_match_missing_message(const CLUB* club, int reserve, int played);
// A fixture played to a result: neither unplayed (255), postponed (254) nor abandoned (253).
bool is_played_fixture(const FIXTURE& fixture);

// The path a printout typed as `chosen` (what the file browser gives: the print folder, a
// separator and the name) is written to: the folder, "\" and the base name with ".txt".
// False when the name is no base name of 1 to 64 characters (a separator, "..", a drive, a
// control byte) or lies outside the folder, also by way of a link in it.
bool printout_path(const char* chosen, const char* folder, std::string* path);
// The manager's print folder as the file browser shows it, one buffer a seat: it must
// outlive the dialog.
char* print_folder(const STAFF* manager);
// Ends a printout's file dialog: the chosen name, made a path inside the manager's print
// folder, goes to print (the path, whether to print as well); when it cannot be named or
// written, the "Unable To Save" message in the colours. 0 when written, else a redraw.
int finish_printout_dialog(const STAFF* manager, uint16_t first, uint16_t second,
                           const std::function<int(const char* path, int also_print)>& print);

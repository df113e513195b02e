// The match-day screens: the team selection check a human manager passes before his
// match, the slot's fixtures and the entry that leads from them to the match screen, the
// network wait screen of a follower, the live match screen with its views and the latest
// scores; and the overview screen of a played match, which shows the same views.
//
// Screens name a match and a competition of the day by their indexes in the match day's
// lists (-1 none); every call checks them against the live match day and a screen whose
// match day is gone closes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class COMP_TEXT;
struct CLUB;
struct FIXTURE;
struct MATCH_RECORD;
struct MATCH_DAY_MATCH;
struct MATCH_VIEW;
struct STAFF;

// ---- The team selection check ----
// Parameter slots.
constexpr int TEAM_CHECK_SLOT_CLUB = 0;
constexpr int TEAM_CHECK_SLOT_MATCH = 1;
constexpr int TEAM_CHECK_SLOT_SIDE = 2;  // 1: the club's reserve or second side plays
constexpr int TEAM_CHECK_SLOT_ASKED = 3;  // 1 once his assistant has completed the side
// The dialog-answer codes the match-day entry waits for, and the check's buttons.
constexpr int32_t TEAM_CHECK_ANSWER = 1;
constexpr int32_t SQUAD_NUMBERS_ANSWER = 67;
constexpr int32_t TEAM_CHECK_OK = 1, TEAM_CHECK_NO = 2, TEAM_CHECK_YES = 3;
// A refusal's offer: his assistant completes the side around the players he picked.
constexpr int32_t TEAM_CHECK_ASSISTANT = 4;

// Stacks the check over the current seat's screen for the club and match of his seat
// record; 1 when it opened. Without a record, a match or a club: the error box, nothing.
int open_team_selection_check();
// The first-eleven slot of the best captain (on equal ratings the lower slot); 255 when
// the eleven is empty, and (with the error box) without a club.
uint8_t pick_default_captain(const CLUB* club, int side_flag);
// The check's heading and message for the club's side in the fixture: 1 a problem that
// stops the match (answered with Ok), 0 the confirmation (No and Yes).
int team_selection_message(const CLUB* club, int side_flag, const FIXTURE* fixture, char* heading, int heading_size,
                           COMP_TEXT* message);
void team_selection_check_draw();
int team_selection_check_event(int hit);

// The team sheet the human manager picks the side on: his own for a first team, the
// club's for its reserve side.
int team_check_sheet_flag(int side_flag);
// The side flag of the club in the fixture: 1 when the side it fields is not its first team.
int side_flag_of(const FIXTURE& fixture, const CLUB* club);
// The index of the match in the live match day, -1 when it is none of its matches.
int32_t day_match_index(const MATCH_DAY_MATCH* match);
// The live match day's match of the index, none when gone.
MATCH_DAY_MATCH* day_match_at(int32_t index);

// ---- The slot's fixtures, the match-day entry and the follower's wait screen ----
constexpr int FIXTURES_SLOT_COMP = 1;       // the competition of the day shown (its index)
constexpr int FIXTURES_SLOT_FIRST_ROW = 2;
constexpr int FIXTURES_SLOT_AREA = 3;
constexpr int FIXTURES_SLOT_SCROLL = 4;     // the first draw scrolls to the viewer's fixture
constexpr int32_t FIXTURES_CHOOSE = 1;      // a chooser item: value the competition's index
constexpr int32_t FIXTURES_PROGRESS = 2;    // value: the fixture's index in the day

// Opens the fixtures of the day's competition (its index) for every seat of the owner
// (none: every seat); 0, with the error box, for no competition of the live match day.
int open_fixtures_results_screen(const STAFF* owner, int32_t comp_index);
// The day's competition of the competition record, -1 when it plays no match today.
int32_t day_comp_of_record(int32_t comp_record);
void fixtures_results_draw();
int fixtures_results_event(int hit);

// The match-day entry, called by the menu bar before its own commands: the answers of the
// check and the squad numbers, and the match command. The event result, 0 when not its.
int match_screens_pre_event(int hit);

// The follower's screen: it hands the seat to the match screen at once.
int open_network_wait_screen(const STAFF* owner);
void network_wait_draw();
int network_wait_event(int hit);

// ---- The match screen ----
constexpr int MATCH_SLOT_MATCH = 0;
constexpr int MATCH_SLOT_STATE = 1;
constexpr int MATCH_SLOT_VIEW = 2;
constexpr int MATCH_SLOT_CLOCK = 3;
constexpr int MATCH_SLOT_CONTROL = 4;
constexpr int MATCH_SLOT_HOME_TACTICS = 5, MATCH_SLOT_AWAY_TACTICS = 6;
constexpr int MATCH_SLOT_EVENT_SHOWN = 7;
constexpr int MATCH_SLOT_COMMENTARY = 8;
constexpr int MATCH_SLOT_COMP = 14;
constexpr int MATCH_SLOT_TACTICS_CLUB = 21;  // -1 none
constexpr int MATCH_SLOT_HELD_ELSEWHERE = 36;
constexpr int MATCH_SLOT_HOME_SENT = 47, MATCH_SLOT_AWAY_SENT = 48;
// Control states.
constexpr int32_t MATCH_WAITING = 1, MATCH_KICK_OFF = 2, MATCH_BREAK = 3, MATCH_RUNNING = 4, MATCH_OVER = 5;
// Actions.
constexpr int32_t MATCH_TACTICS = 1;  // value: the club
constexpr int32_t MATCH_CONTROL = 2;
constexpr int32_t MATCH_TAB = 3;      // value: the view
constexpr int32_t MATCH_SPEED = 12;   // value: the speed
constexpr int32_t MATCH_VIEW_OVERVIEW = 1, MATCH_VIEW_SCORES = 8;
// The hold a viewer leaves behind on a screen of the menu bar.
constexpr int32_t MATCH_MENU_HOLD = -911;
// The match screen's left strip, in the data folder.
constexpr const char* MATCH_PICTURE = "match.mbr";

// Opens the match (its index in the day) for every seat of the human manager; 0, with
// the error box, without one. This machine holds the match until its viewer kicks off.
int open_match_screen(const STAFF* owner, int32_t match_index);
void match_screen_draw();
int match_screen_event(int hit);
// The control button's text and style for the state; 1, or 0 with the error box.
int get_match_control_text(int32_t state, const MATCH_VIEW* view, char* text, int size, uint32_t* style);

// What the screen reads of and gives to the match's engine; a test puts a script here.
struct MATCH_SCREEN_ENGINE {
  int (*speed)(const MATCH_DAY_MATCH& match);  // the commentary's
  void (*set_speed)(MATCH_DAY_MATCH& match, int speed);
  int (*extra_time_follows)(const MATCH_DAY_MATCH& match);  // extra time or a shoot-out
  int (*stopped_for_restart)(const MATCH_DAY_MATCH& match);
  // two_lines: the overview's own commentary box.
  void (*event_text)(MATCH_DAY_MATCH& match, int16_t widget, int width, int font, bool two_lines);
};
MATCH_SCREEN_ENGINE& match_screen_engine();
MATCH_SCREEN_ENGINE real_match_screen_engine();

// ---- The match views ----
// The band between x 110 and 780 of the match screen (and of a stored match's overview
// screen). A view's draw adds its widgets between the edges it is given, then runs its
// update, which sends the figures that differ from the snapshot of the record it keeps
// and takes a new snapshot. The views read their match through the screen's slots: the
// live match in slot 0, else a stored match's fixture and record.
constexpr int VIEW_SLOT_SNAPSHOT = 29;  // the record as last shown
constexpr int VIEW_SLOT_STORED_FIXTURE = 31, VIEW_SLOT_STORED_RECORD = 32;
constexpr int VIEW_SLOT_BAR = 33;         // the possession bar's first widget
constexpr int VIEW_SLOT_BAR_BOTTOM = 34;

void draw_match_overview_view(int* top, int* bottom);
void update_match_overview_view();

// One cell of the overview's key-event list: columns 0 and 2 the home and away names, 1
// and 3 their minutes. A shoot-out's heading and its rule span the list.
struct KEY_EVENT_CELL {
  enum Kind { CELL, SHOOT_OUT_HEADING, SHOOT_OUT_RULE } kind = CELL;
  int column = 0, row = 0;
  std::string text;
  uint16_t colour = 0;
  int32_t action = 0, value = 0;
};
// The key events of the record laid out in the list's cells, a player's goals (and his
// other events of one kind) merged into one minutes cell while it keeps to ten characters;
// with the shoot-out flag the kicks follow under their heading.
std::vector<KEY_EVENT_CELL> lay_out_key_events(const MATCH_RECORD& record, const FIXTURE& fixture);
// The home side's share of the possession bar: the last minutes' possession, 50 when
// either side has none.
int overview_possession(const MATCH_RECORD& record);

// The other views' slots.
constexpr int VIEW_SLOT_STATS = 9;         // the first Match Stats value
constexpr int VIEW_SLOT_PERIOD = 10;       // the Action Zones period (PERIOD_*)
constexpr int VIEW_SLOT_ZONES = 11;        // the first zone share
constexpr int VIEW_SLOT_ZONES_BOTTOM = 12;
constexpr int VIEW_SLOT_RATINGS = 13;      // the first Player Ratings cell
constexpr int VIEW_SLOT_PITCH = 22;        // 22-25 the pitch's inner bounds
constexpr int VIEW_SLOT_TEAM_HEADER = 26, VIEW_SLOT_TEAM_SIDE = 27, VIEW_SLOT_TEAM_PAGE = 28;
constexpr int VIEW_SLOT_PERIOD_MENU = 35;  // the period menu's first entry
constexpr int VIEW_SLOT_HANDLER = 45;      // a stored match's event list
constexpr int32_t VIEW_PERIOD_CHOICE = 4;  // value: the period
constexpr int32_t TEAM_STATS_PAGE_BACK = 9, TEAM_STATS_PAGE_NEXT = 10;

void draw_match_stats_view(int top, int bottom);
void update_match_stats_view();
// The text of a Match Stats row (0..12) for a side.
std::string match_stats_value(const MATCH_RECORD& record, int row, int side);
void draw_action_zones_view(int top, int bottom);
void update_action_zones_view();
// The shares of the three thirds (left, middle, right) in the period; the middle takes
// what rounding leaves.
struct ZONE_SHARES {
  int left = 0, middle = 0, right = 0;
};
ZONE_SHARES zone_shares(const MATCH_RECORD& record, int period);
std::string ball_in_play_text(const MATCH_RECORD& record, int period);

// One row of the written report: the minute beside an event's first line.
struct REPORT_ROW {
  std::string minute, line;
  uint16_t colour = 0;
};
class MATCH_EVENT_HANDLER;
// The report of the periods the record's period-end tick says are over.
std::vector<REPORT_ROW> lay_out_match_report(MATCH_EVENT_HANDLER& handler, const MATCH_RECORD& record, int32_t comp);
void draw_match_report_view(int top, int bottom);

// What a player's row shows in the team statistics and the ratings.
struct PLAYER_ROW_LOOK {
  int cards = 0;             // 0 none, 1 yellow, 2 red, 3 yellow and red
  std::string marker;        // "inj 30", "sub 70", "on 70" ...
  uint16_t marker_colour = 0;
  uint16_t name_colour = 0;
  bool figures = false;      // played: his figures are shown
  bool empty = false;        // no player in the slot
};
PLAYER_ROW_LOOK player_row_look(const MATCH_RECORD& record, int side, int entry, int substitutes);
void draw_team_stats_view(int side, int top, int bottom);
void update_team_stats_view();
// Pages the table; live_change: a new minute arrived (the table is brought up to date).
int team_stats_view_event(int hit, bool live_change, bool* redraw, bool* changed);
void draw_player_ratings_view(int top, int bottom);
void update_player_ratings_view();

// ---- The live league table ----
constexpr int MATCH_SLOT_TABLE_FIRST_ROW = 37, MATCH_SLOT_TABLE_AREA = 38, MATCH_SLOT_TABLE_BLOCK = 40;
constexpr int32_t MATCH_VIEW_TABLE = 10;
class LEAGUE;
// The league the match's table tab shows, none for a match of no league.
LEAGUE* match_table_league(const MATCH_DAY_MATCH& match, const STAFF* viewer);
// The fixture copy's goals as the match's record stood at the watched match's minute.
void provisional_result(const MATCH_DAY_MATCH& watched, const MATCH_DAY_MATCH& match, FIXTURE* copy);
// The league's rows as they would stand with the slot's scores so far: the copy's rows
// sorted by the block, each with its move against the stored order (-1 down, 1 up).
struct LIVE_TABLE_ROW {
  int32_t club = -1;
  int8_t reserve_side = 0;
  int played = 0, won = 0, drawn = 0, lost = 0, goals_for = 0, goals_against = 0, points = 0;
  int move = 0;
};
std::vector<LIVE_TABLE_ROW> live_league_rows(LEAGUE& league, const MATCH_DAY_MATCH& watched, int32_t block);
void draw_live_league_table(LEAGUE* league, int top, int bottom);

// ---- The match overview screen of a stored match ----
constexpr int OVERVIEW_SLOT_INDEX = 30;
constexpr int32_t OVERVIEW_TAB = 1, OVERVIEW_TEAM = 2;  // value: the view, the club
// 0, opening nothing, when the store's slot holds no match; else 1.
int open_match_overview_screen(int32_t stored_index);
void match_overview_draw();
int match_overview_event(int hit);
void match_overview_release();

// ---- The latest scores ----
constexpr int SCORES_SLOT_REFERENCE = 0;  // the match whose minute the scores keep to; -1 the furthest live
constexpr int SCORES_SLOT_COMP = 14;
constexpr int SCORES_SLOT_ROWS = 15;
constexpr int SCORES_SLOT_FIRST = 16;
constexpr int SCORES_SLOT_PAGE = 17;
constexpr int SCORES_SLOT_HOLD = 18;
constexpr int SCORES_SLOT_PAGES = 19;
constexpr int SCORES_SLOT_CLOCK = 20;
constexpr int32_t SCORES_CHOOSE = 5, SCORES_PREVIOUS = 6, SCORES_HOLD = 7, SCORES_NEXT = 8;
constexpr int32_t SCORES_TURN_MS = 5000;

// One column's text of a row of the list.
struct SCORE_CELL {
  std::string text;
  uint16_t colour = 0;
  int font = 3;
  int32_t action = 0, value = 0;
};
struct SCORE_ROW {
  SCORE_CELL home, away;
  std::string home_goals, separator, away_goals, status;
};
using SCORE_PAGE = std::vector<SCORE_ROW>;
// The competition's fixtures laid out in pages of the rows, the events and goals revealed
// up to the reference match's minute; no fixture is split across pages, and one longer
// than a page is cut at its end.
std::vector<SCORE_PAGE> lay_out_latest_scores(int32_t comp_index, const MATCH_DAY_MATCH* reference, int rows);

// The screen for every seat of the owner on the day's competition (-1: his match's, else
// the furthest live match's); 0, with the error box, without an owner or a competition.
int open_latest_scores_screen(const STAFF* owner, int32_t comp_index);
void latest_scores_draw();
int latest_scores_event(int hit);
// The list between the y values (the screen's, or the match screen's view with a
// reference), then filled; its event: 0, with the redraw or widgets-changed flags raised.
void draw_latest_scores_list(int top, int bottom, bool in_match);
int latest_scores_list_event(int hit, bool* redraw, bool* changed);

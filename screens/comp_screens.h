// The competition screen: one league, cup, staged tournament or friendly tournament in its
// colours, its title links, the view tabs its make-up offers, the Print menu and one view
// between them. Also the event of the UEFA coefficients list, which every screen of one
// long fixed list shares (the web sites among them).
#pragma once
#include <cstdint>

class COMP;
struct COMP_RECORD;
class LEAGUE;
struct STAFF;

// Views (slot 1).
constexpr int32_t COMP_VIEW_TABLE = 1;  // the league table or the cup draw of the shown stage
constexpr int32_t COMP_VIEW_RESULTS = 2;
constexpr int32_t COMP_VIEW_FIXTURES = 3;
constexpr int32_t COMP_VIEW_SCHEDULE = 4;
constexpr int32_t COMP_VIEW_QUALIFIERS = 5;
constexpr int32_t COMP_VIEW_SEEDINGS = 6;
constexpr int32_t COMP_VIEW_TEAM_STATS = 7;
constexpr int32_t COMP_VIEW_PLAYER_STATS = 8;
constexpr int32_t COMP_VIEW_AVERAGE_POINTS = 9;
constexpr int32_t COMP_VIEW_REFEREE_STATS = 10;

// Slots of the entry.
constexpr int COMP_SLOT_COMP = 0;            // the competition record
constexpr int COMP_SLOT_VIEW = 1;
constexpr int COMP_SLOT_STAGE = 2;           // -1 the competition itself, -2 its current stage
constexpr int COMP_SLOT_ROUND = 3;           // -2 the latest drawn round
constexpr int COMP_SLOT_TABLE_KIND = 4;      // SORT_OVERALL, SORT_HOME, SORT_AWAY
constexpr int COMP_SLOT_GROUP_FIXTURES = 5;  // the shown group's fixtures (a kept object)
constexpr int COMP_SLOT_FIRST_ROW = 6;
constexpr int COMP_SLOT_LIST_AREA = 7;
constexpr int COMP_SLOT_RESULTS_DAY = 8, COMP_SLOT_RESULTS_YEAR = 9;
constexpr int COMP_SLOT_RESULTS_PREV_YEAR = 11, COMP_SLOT_RESULTS_NEXT_YEAR = 13;
constexpr int COMP_SLOT_RESULTS_LIST = 14, COMP_SLOT_RESULTS_FIRST_ROW = 15;
constexpr int COMP_SLOT_FIXTURES_DAY = 17, COMP_SLOT_FIXTURES_YEAR = 18;
constexpr int COMP_SLOT_FIXTURES_PREV_YEAR = 20, COMP_SLOT_FIXTURES_NEXT_YEAR = 22;
constexpr int COMP_SLOT_FIXTURES_LIST = 23, COMP_SLOT_FIXTURES_FIRST_ROW = 24;
constexpr int COMP_SLOT_CALENDAR = 26, COMP_SLOT_CALENDAR_COUNT = 27;
constexpr int COMP_SLOT_SCHEDULE_FIRST_ROW = 28, COMP_SLOT_SCHEDULE_AREA = 29;
constexpr int COMP_SLOT_PLAYER_STAT = 30;
constexpr int COMP_SLOT_PLAYER_LIST = 31, COMP_SLOT_PLAYER_COUNT = 32;
constexpr int COMP_SLOT_PLAYER_FIRST_ROW = 33, COMP_SLOT_PLAYER_AREA = 34;
constexpr int COMP_SLOT_TEAM_STAT = 35;
constexpr int COMP_SLOT_TEAM_LIST = 36, COMP_SLOT_TEAM_COUNT = 37;
constexpr int COMP_SLOT_TEAM_FIRST_ROW = 38, COMP_SLOT_TEAM_AREA = 39;
constexpr int COMP_SLOT_AVERAGE_STAGE = 42;
constexpr int COMP_SLOT_PRINT = 43;
constexpr int COMP_SLOT_OFFICIAL_FIRST_ROW = 44;
constexpr int COMP_SLOT_REFEREE_SORT = 45;
constexpr int COMP_SLOT_OFFICIALS = 46, COMP_SLOT_OFFICIAL_COUNT = 47;
constexpr int COMP_SLOT_OFFICIAL_AREA = 48, COMP_SLOT_OFFICIAL_REVERSE = 49;
constexpr int COMP_SLOT_DRAW_TIE = 50;
constexpr int COMP_SLOT_DRAW_OPEN_TIE = 51;
constexpr int COMP_SLOT_DRAWING = 52;         // the open draw's stage index + 2, 0 none
constexpr int COMP_SLOT_AUTO_DRAW = 53;
constexpr int COMP_SLOT_POSITION_FILTER = 54;

// Actions of the frame's widgets and of the table view's.
constexpr int32_t COMP_OPEN_COMP = 1;        // value: the competition record, shown in the same view
constexpr int32_t COMP_TAB = 2;              // value: the view
constexpr int32_t COMP_AWARD_TAB = 3;        // value: the award
constexpr int32_t COMP_HISTORY_TAB = 4;
constexpr int32_t COMP_STAGE = 5;            // value: (stage + 1) x 1000 + round
constexpr int32_t COMP_TABLE_KIND = 6;       // value: SORT_*
constexpr int32_t COMP_POSITION = 7;         // value: the club of the row
constexpr int32_t COMP_FIXTURE_DATE = 8;     // value: the fixture's index in the shown list
constexpr int32_t COMP_DRAW_NEXT = 9;
constexpr int32_t COMP_DRAW_ALL = 10;
constexpr int32_t COMP_AUTO_DRAW = 11;        // value: 1 on, 0 off
constexpr int32_t COMP_RESULTS_BACK = 12, COMP_RESULTS_NEXT = 13, COMP_RESULTS_ROUND = 14, COMP_RESULTS_POSITION = 15;
constexpr int32_t COMP_FIXTURES_BACK = 16, COMP_FIXTURES_NEXT = 17, COMP_FIXTURES_ROUND = 18,
                  COMP_FIXTURES_POSITION = 19;
constexpr int32_t COMP_SCHEDULE_DATE = 20;   // value: the calendar entry
constexpr int32_t COMP_SCHEDULE_ROUND = 21;  // value: (stage + 1) x 1000 + round
constexpr int32_t COMP_TEAM_STAT_CHOICE = 22;       // value: the statistic
constexpr int32_t COMP_PLAYER_STAT_CHOICE = 23;     // value: the statistic
constexpr int32_t COMP_WRITTEN_HISTORY = 24;
constexpr int32_t COMP_PRINT = 25;           // value: the parts of the printout
constexpr int32_t COMP_POSITION_FILTER_CHOICE = 27;  // value: the position mask, -1 all
constexpr int32_t DIALOG_SAVE_COMP_PRINTOUT = 57;

// The printout's parts.
constexpr int32_t COMP_PRINT_TABLES = 1, COMP_PRINT_ALL = 31;

// Pushes the screen on the current seat: the stage index (-1 the competition itself, -2
// its current stage) and the round (-2 the latest drawn); keep takes the view and the two
// statistics shown of the screen shown. 1 when it opened; nothing set when refused.
int open_competition_screen(const COMP_RECORD* record, int32_t stage, int32_t round, int keep);
int open_competition_screen_at(int32_t record, int32_t stage, int32_t round, int keep);
// The draw news item's "View Draw": the competition (parameter 0) at the stage and round
// of parameters 4 and 5; 0 when the item or its competition is gone.
int open_draw_from_news(const STAFF* manager, int32_t key);
// The same screen at the results (played) or the fixtures of the date.
int open_competition_screen_at_date(const COMP_RECORD* record, int32_t day, int32_t year, int played);

void draw_competition_screen();
int competition_screen_event(int widget);
void free_competition_screen_data();

// What the frame reads of a competition's make-up, from the competition to its last stage.
struct COMP_MAKEUP {
  int league_stages = 0;
  int cup_rounds = 0;  // rounds completed over the cup stages, at least 1 each
};
COMP_MAKEUP comp_makeup(COMP* comp);
// The tab text of view 1 (untranslated): "Stages", "Table", "Tables", "Draw" or "Rounds".
const char* comp_table_tab_template(const COMP_MAKEUP& makeup);

// The title box's menu of the competitions of its group and the written history; true
// when the menu's button was drawn.
bool draw_competition_title_links(const COMP_RECORD* record, uint16_t background, uint16_t text, int32_t link_action,
                                  int32_t history_action);
// The Stage (and Round or Group) selector above a view at top; true when one was drawn.
bool draw_stage_selector(COMP* comp, int32_t shown_stage, int top);

// A selector's menu: its button is made with the first entry.
struct SELECTOR_MENU {
  int16_t menu = -1;
};
// One entry of a Stage (Round, Group) menu: the stage's and round's name, action 5 with
// the value; yellow when current.
void add_stage_selector_entry(SELECTOR_MENU* menu, int x0, int y0, int x1, int y1, const char* button,
                              int16_t stage_code, int16_t round_code, int32_t value, bool current);

// A view's message, off-white in the font, over the rows the body from top to bottom holds.
void add_view_text(int top, int bottom, int font, const char* text);

// The league table view of view 1 (league_table_view.cpp) and the table view's event.
void draw_league_table_view(LEAGUE* stage, int top, int bottom);
int table_view_event(int widget, int32_t action, int32_t value);

// A used widget keeps the list's scroll row: slot 0 takes the first visible row of the
// area whose index slot 1 holds. Then the menu bar and the links answer for the widget.
int uefa_coefficients_event(int widget);

// The world rankings (menu bar command 1011): every nation with a continent by its points,
// page by page; slot 0 the kept ranking, 1 its count, 2 the page from 1, 3 the pages.
constexpr int32_t FIFA_PAGE_BACK_TEN = 1, FIFA_PAGE_BACK = 2, FIFA_PAGE_NEXT = 3, FIFA_PAGE_NEXT_TEN = 4;
int open_fifa_rankings_screen();
void draw_fifa_rankings_screen();
int fifa_rankings_event(int widget);
void free_fifa_rankings_list();
// Pages of count rows at rows a page (at least 1), and the page a page control's action
// leads to: back ten stops at 1, forward at the last page.
int ranking_page_count(int32_t count, int rows);
int32_t step_ranking_page(int32_t page, int32_t pages, int32_t action);

// The European coefficients (menu bar command 1036): the ranked nations with their places
// in the three European club competitions; a list screen of uefa_coefficients_event.
int open_uefa_coefficients_screen();
void draw_uefa_coefficients_screen();
// The season the table's year leads to, "2001/2" for 2000.
void uefa_coefficients_subtitle(int32_t season_year, char* out, int size);

// The English Intertoto place of news item 22: No (1) or Yes (2) answers the item once;
// Yes records the manager's club as an applicant. The item must be his club's for the
// table's season, else nothing opens (reported).
constexpr int32_t EUROPEAN_PLACE_NO = 1, EUROPEAN_PLACE_YES = 2;
int open_european_place_dialog(const STAFF* manager, int32_t key);
void draw_european_place_dialog();
int european_place_dialog_event(int widget);

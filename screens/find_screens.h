// The team finder: national teams, under-21 sides and the clubs of a continent or nation,
// by kind, each kind a tab with its continent or nation chosen above its list. A name
// opens the team's club screen, a nation's code its national team, a division's code the
// division. Opened from the menu bar's finders, from the club screens to arrange
// friendlies, and by the search screen where a scout is to watch a club.
#pragma once
#include <cstdint>
#include <vector>

struct CLUB;

// The tabs.
constexpr int32_t FINDER_NATIONS = 1, FINDER_UNDER_21S = 2, FINDER_MAJOR_CLUBS = 3, FINDER_LEAGUE = 4,
                  FINDER_NON_LEAGUE = 5, FINDER_OTHER_CLUBS = 6;
// Its slots: 0 the tab shown; each tab t its region (continent or nation), first row and
// list area in 3t - 2, 3t - 1 and 3t; 19 the mode.
constexpr int FINDER_SLOT_TAB = 0;
constexpr int FINDER_SLOT_MODE = 19;
constexpr int finder_region_slot(int tab) { return 3 * tab - 2; }
constexpr int finder_row_slot(int tab) { return 3 * tab - 1; }
constexpr int finder_area_slot(int tab) { return 3 * tab; }
// Modes: every tab under the game's title; the club tabs 3 to 6 only, or no tabs (the
// Nations list), titled "Choose Friendly Teams".
constexpr int32_t FINDER_MODE_ALL = 0, FINDER_MODE_CLUBS = 1, FINDER_MODE_NATIONS = 2;
// Actions: a tab (value the tab), the region of tab t (action t + 1, value the continent
// or nation).
constexpr int32_t FINDER_ACT_TAB = 1;

int open_friendly_teams_screen(int32_t tab, int32_t continent, int32_t nation, int32_t mode);
void draw_team_finder_screen();
int team_finder_event(int widget);
// The list builders of tabs 2 to 6 between the top and bottom (tab 1 is the screen's own).
void draw_finder_under21_tab(int top, int bottom);
void draw_finder_major_clubs_tab(int top, int bottom);
void draw_finder_league_tab(int top, int bottom);
void draw_finder_non_league_tab(int top, int bottom);
void draw_finder_other_clubs_tab(int top, int bottom);
int team_finder_other_tab_event(int widget);

// The teams a tab lists for its continent or nation, in the order shown.
std::vector<const CLUB*> finder_teams(int32_t tab, int32_t region);

// ---- Search For: nations, clubs, non-players and players by a typed text ----

// The kinds, each a tab (action SEARCH_FOR_ACT_TAB, value the kind).
constexpr int32_t SEARCH_FOR_NATIONS = 1, SEARCH_FOR_CLUBS = 2, SEARCH_FOR_NON_PLAYERS = 3, SEARCH_FOR_PLAYERS = 4;
// Slots: 0 the kind shown; kind k from 6 (k - 1) on: its text, its engine's handle, its
// search-again flag, its first result shown, its list's first visible row and its area.
constexpr int SEARCH_FOR_SLOT_KIND = 0;
constexpr int search_for_text_slot(int kind) { return 6 * (kind - 1) + 1; }
constexpr int search_for_engine_slot(int kind) { return 6 * (kind - 1) + 2; }
constexpr int search_for_again_slot(int kind) { return 6 * (kind - 1) + 3; }
constexpr int search_for_first_slot(int kind) { return 6 * (kind - 1) + 4; }
constexpr int search_for_row_slot(int kind) { return 6 * (kind - 1) + 5; }
constexpr int search_for_area_slot(int kind) { return 6 * (kind - 1) + 6; }
// Actions: a tab; the page steps (ten back, one back, one on, ten on); the kind's text
// confirmed (SEARCH_FOR_ACT_TEXT + kind - 1).
constexpr int32_t SEARCH_FOR_ACT_TAB = 1, SEARCH_FOR_ACT_TEN_BACK = 2, SEARCH_FOR_ACT_BACK = 3, SEARCH_FOR_ACT_ON = 4,
                  SEARCH_FOR_ACT_TEN_ON = 5, SEARCH_FOR_ACT_TEXT = 6;
// The most characters typed, the results a page holds while paging, and the count from
// which the results page.
constexpr int SEARCH_FOR_TEXT_MOST = 25;
constexpr int SEARCH_FOR_PAGE = 16;
constexpr int SEARCH_FOR_PAGING_FROM = 101;

// Opens on the kind (any other: no kind's list); 1 when it opened.
int open_search_for_screen(int32_t kind);
void draw_search_for_screen();
int search_for_event(int widget);
int search_for_non_players_event(int widget);
int search_for_players_event(int widget);
// Frees the kinds' engines: their results live only while the screen is current.
void search_for_leave();
// Each kind's part between the top and the bottom.
void draw_search_for_nations(int top, int bottom);
void draw_search_for_clubs(int top, int bottom);
void draw_search_for_non_players(int top, int bottom);
void draw_search_for_players(int top, int bottom);
// The first result of the page a step leads to from the first result shown, of count.
int32_t search_for_page_step(int32_t action, int32_t first, int32_t count);

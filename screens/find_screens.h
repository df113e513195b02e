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

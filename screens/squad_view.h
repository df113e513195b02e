// The club screen's squad view: a club's players in seven column sets with a sort, a
// filter and a statistics scope and, on the viewer's own team, the strip above the list
// on which he picks his eleven and substitutes (or his 50 penalty takers) by clicks and
// drags. draw_squad_view and squad_view_event (club_screen_slots.h) are its entry points.
#pragma once
#include <cstdint>
#include <vector>

struct CLUB;
struct FIXTURE;

// The view's widget actions (the club screen's action numbers).
constexpr int32_t SQUAD_ACTION_VIEW = 7;         // value: a view, group or penalty bit
constexpr int32_t SQUAD_ACTION_FILTER = 8;       // value: a filter bit
constexpr int32_t SQUAD_ACTION_SCOPE = 9;        // value: 1..6
constexpr int32_t SQUAD_ACTION_SHEET_SLOT = 10;  // value: the team-sheet slot
constexpr int32_t SQUAD_ACTION_PICK = 11;        // value: the player
constexpr int32_t SQUAD_ACTION_SORT = 12;        // value: a sort key
constexpr int32_t SQUAD_ACTION_SORT_STATISTIC = 13;
constexpr int32_t SQUAD_ACTION_SORT_ATTRIBUTE = 14;
constexpr int32_t SQUAD_ACTION_TRANSFER_STATUS = 15;  // value: the player
constexpr int32_t SQUAD_ACTION_PENALTY_PLACE = 35;    // value: the place 0..49
constexpr int32_t SQUAD_ACTION_PENALTY_PICK = 36;     // value: the player
constexpr int32_t SQUAD_ACTION_CLEAR = 37;

constexpr int SQUAD_STRIP_CELLS = 20;
constexpr int SQUAD_PENALTY_PLACES = 50;
// The human manager's own sheet of the club, the one his matches are played with.
constexpr int SQUAD_HUMAN_SHEET = 1;

// The team-sheet slots the manager may fill for the next match: the eleven and the
// substitutes it names; all 20 without a next match.
int squad_sheet_slots_usable(const FIXTURE* next_match);
// The 20 strip cells' team-sheet slots in strip order: the formation's 11 slots in
// display order, then the substitutes 11 to 19.
std::vector<int> squad_strip_slots();

// The club screen's slots and the entry points of its views. The frame (club_screens)
// owns the slots; each view reads and writes only those named for it here.
#pragma once
#include <cstdint>

// Slots of the club screen's history entry. Blocks (the fixture copies, the fixtures
// list, the past transfers) live in the seat's screen-object store, named by a handle.
constexpr int CLUB_SLOT_CLUB = 0;           // -1 the owner's club job, else his national team
constexpr int CLUB_SLOT_RESERVE = 1;
constexpr int CLUB_SLOT_LAST_MATCH = 2;     // handle of the copy of the last played fixture
constexpr int CLUB_SLOT_NEXT_MATCH = 3;     // handle of the copy of the next unplayed fixture
constexpr int CLUB_SLOT_VIEW = 4;
constexpr int CLUB_SLOT_KIT_FIRST = 5;
constexpr int CLUB_SLOT_KIT_SECOND = 6;
constexpr int CLUB_SLOT_SQUAD_FLAGS = 7;
constexpr int CLUB_SLOT_SQUAD_SORT = 8;
constexpr int CLUB_SLOT_SQUAD_SCOPE = 9;
constexpr int CLUB_SLOT_SQUAD_FIRST_ROW = 10;
constexpr int CLUB_SLOT_SQUAD_AREA = 11;
constexpr int CLUB_SLOT_FIXTURES_YEAR = 12;
constexpr int CLUB_SLOT_FIXTURES_LIST = 13;
constexpr int CLUB_SLOT_FIXTURES_CANCEL = 14;
constexpr int CLUB_SLOT_FIXTURES_SCROLL = 15;
constexpr int CLUB_SLOT_FIXTURES_FIRST_ROW = 16;
constexpr int CLUB_SLOT_FIXTURES_AREA = 17;
constexpr int CLUB_SLOT_TRANSFERS_BITS = 18;
constexpr int CLUB_SLOT_TRANSFERS_FIRST_ROW = 19;
constexpr int CLUB_SLOT_TRANSFERS_AREA = 20;
constexpr int CLUB_SLOT_TRANSFERS_LIST = 21;
constexpr int CLUB_SLOT_TRANSFERS_COUNT = 22;
constexpr int CLUB_SLOT_TRANSFERS_YEAR = 23;
constexpr int CLUB_SLOT_SQUAD_FILTER = 24;
constexpr int CLUB_SLOT_SQUAD_STAT_SORT = 25;
constexpr int CLUB_SLOT_SQUAD_ATTR_SORT = 26;
constexpr int CLUB_SLOT_INFO_PAGES = 27;
constexpr int CLUB_SLOT_INFO_FIRST_ROW = 28;
constexpr int CLUB_SLOT_INFO_AREA = 29;
constexpr int CLUB_SLOT_FIXTURES_CONFIRM = 30;
constexpr int CLUB_SLOT_PRINT = 31;
constexpr int CLUB_SLOT_KEY_PLAYER = 32;    // 32, 33, 34: the three best-known players, -1 none

// The views, in slot CLUB_SLOT_VIEW.
constexpr int32_t CLUB_VIEW_SQUAD = 1;
constexpr int32_t CLUB_VIEW_TRANSFERS = 2;
constexpr int32_t CLUB_VIEW_NEXT_MATCH = 3;
constexpr int32_t CLUB_VIEW_FIXTURES = 4;
constexpr int32_t CLUB_VIEW_INFO = 5;

struct FIXTURE;

// The fixture copies the frame keeps in slots 2 and 3 of the current entry, or null.
const FIXTURE* club_screen_last_match();
const FIXTURE* club_screen_next_match();

// Each view draws between the frame's tab rows (x 110 to 780, y top to bottom) of the
// current entry, and answers its events: the result for the screen manager, 0 when the
// action is not the view's (the frame then passes it on).
void draw_squad_view(int top, int bottom);
int squad_view_event(int widget, int32_t action, int32_t value);
void draw_next_match_view(int top, int bottom);
// In cancel mode the index of the screen-wide widget that ends it, else 0.
int draw_fixtures_view(int top, int bottom);
int fixtures_view_event(int widget, int32_t action, int32_t value);
int next_match_view_event(int widget, int32_t action, int32_t value);
void draw_club_info_view(int top, int bottom);
void draw_club_transfers_view(int top, int bottom);
int club_transfers_view_event(int widget, int32_t action, int32_t value);

// The competition's history screen: its past winners (with runners-up, third places and
// hosts) and the records its statistics keep, for the running edition and all time, and
// season by season for one record kind.
#pragma once
#include <cstdint>
#include <vector>

struct COMP_HISTORY;
struct COMP_RECORD;

// The views, in slot 1.
constexpr int32_t COMP_HISTORY_WINNERS = 1;
constexpr int32_t COMP_HISTORY_RECORDS = 2;
constexpr int32_t COMP_HISTORY_ATTENDANCES = 3;
constexpr int32_t COMP_HISTORY_RESULTS = 4;
constexpr int32_t COMP_HISTORY_SEQUENCES = 5;
constexpr int32_t COMP_HISTORY_TEAMS = 6;
constexpr int32_t COMP_HISTORY_PLAYERS = 7;

// The screen's slots.
constexpr int COMP_HISTORY_SLOT_COMP = 0;
constexpr int COMP_HISTORY_SLOT_VIEW = 1;
constexpr int COMP_HISTORY_SLOT_WINNERS = 2;        // handle of the competition's sorted entries
constexpr int COMP_HISTORY_SLOT_WINNERS_COUNT = 3;
constexpr int COMP_HISTORY_SLOT_WINNERS_ROW = 4;
constexpr int COMP_HISTORY_SLOT_WINNERS_AREA = 5;
constexpr int COMP_HISTORY_SLOT_SCOPE = 6;          // 1 all time, 2 the running edition
constexpr int COMP_HISTORY_SLOT_RECORDS_ROW = 7;
constexpr int COMP_HISTORY_SLOT_RECORDS_AREA = 8;
constexpr int COMP_HISTORY_SLOT_BOOKS = 9;          // handle of the records history
constexpr int COMP_HISTORY_SLOT_BOOKS_COUNT = 10;
// 11..25: each record view's kind, first visible row and area, three slots a view.

// The widgets' actions.
constexpr int32_t COMP_HISTORY_OPEN = 1;           // value: a competition record
constexpr int32_t COMP_HISTORY_VIEW_TAB = 2;           // value: the view
constexpr int32_t COMP_HISTORY_SCOPE = 3;          // value: the records' scope
constexpr int32_t COMP_HISTORY_RECORD = 4;         // value: a record kind
constexpr int32_t COMP_HISTORY_KIND_FIRST = 5;     // 5..9: a record view's kind menu
constexpr int32_t COMP_HISTORY_WRITTEN = 10;

// keep: take the view and the record views' kinds of the screen shown. 1 when it opened.
int open_competition_history_screen(const COMP_RECORD* record, int keep);

// The record view (3..7) of a competition record kind and the slot of its chosen kind; 0
// for kind 1 (no view) and, after a report, for an unknown kind.
int record_kind_view(int kind, int* kind_slot);

// The competition's entries of the world's history, newest first; the table is left as it is.
std::vector<COMP_HISTORY> competition_winners(const COMP_RECORD* record);

void draw_competition_history_screen();
int competition_history_event(int hit);
void free_competition_history_data();

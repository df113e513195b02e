// The league progress graph: the positions of up to two clubs of a league stage after each
// of their games, beside the whole table from which the manager picks them.
#pragma once
#include <cstdint>

class COMP;
struct FIXTURE;
struct TABLE_ROW;

// Slots of the entry: the competition record, its stage index (-1 the competition
// itself), the two chosen clubs (-1 none), the list's first visible row and its area.
constexpr int PROGRESS_SLOT_COMP = 0;
constexpr int PROGRESS_SLOT_FIRST = 1;
constexpr int PROGRESS_SLOT_SECOND = 2;
constexpr int PROGRESS_SLOT_FIRST_ROW = 3;
constexpr int PROGRESS_SLOT_AREA = 4;
constexpr int PROGRESS_SLOT_STAGE = 5;
// The action of a club's row (value: the club).
constexpr int32_t PROGRESS_CHOOSE = 1;

// The league stage of the fixture (the competition itself for a negative stage index) and
// the rows of its home and away club there; true only when both rows are found. Every
// output is cleared first; a special competition or a stage that is no league finds none.
bool find_fixture_league_rows(const FIXTURE* fixture, COMP** stage, TABLE_ROW** home_row, TABLE_ROW** away_row);

// The graph of the fixture's league stage with those of its two clubs that the table
// holds chosen; 0 (reported) when it holds neither or the fixture is in no league.
int open_league_progress_screen(const FIXTURE* fixture);
// The graph of the competition's stage with the club chosen (-1 none).
int open_league_progress_at(int32_t record, int32_t stage, int32_t club);

void draw_league_progress_screen();
int league_progress_event(int widget);
// The choice after a click on the club's row: the chosen one unchosen, else the first
// place filled, else the second replaced.
void choose_progress_club(int32_t club, int32_t* first, int32_t* second);

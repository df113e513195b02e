// The league progress graph of a fixture's two clubs: what finds their league rows.
#pragma once

class COMP;
struct FIXTURE;
struct TABLE_ROW;

// The league stage of the fixture (the competition itself for a negative stage index) and
// the rows of its home and away club there; true only when both rows are found. Every
// output is cleared first; a special competition or a stage that is no league finds none.
bool find_fixture_league_rows(const FIXTURE* fixture, COMP** stage, TABLE_ROW** home_row, TABLE_ROW** away_row);

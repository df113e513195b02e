// The referee statistics of a competition, shown as a view of the competition screen:
// the officials of its pool sorted by a column the header buttons choose. The list is
// built on the entry's first draw and kept, in its order, while the entry lives.
#pragma once
#include <string>
#include <vector>

#include "match/officials.h"

struct COMP_RECORD;

// The header buttons' actions: name, games, red, yellow, rating, harshness.
constexpr int32_t OFFICIALS_BY_NAME = 5001, OFFICIALS_BY_GAMES = 5002, OFFICIALS_BY_RED = 5003,
                  OFFICIALS_BY_YELLOW = 5004, OFFICIALS_BY_RATING = 5005, OFFICIALS_BY_HARSHNESS = 5006;
// The sort column numbers slot 45 keeps.
constexpr int OFFICIALS_SORT_HARSHNESS = 1, OFFICIALS_SORT_YELLOW = 2, OFFICIALS_SORT_RED = 3,
              OFFICIALS_SORT_RATING = 4, OFFICIALS_SORT_NAME = 5, OFFICIALS_SORT_GAMES = 6;
constexpr int OFFICIALS_MOST_ROWS = 100;

void draw_official_stats_list(const COMP_RECORD* record, int top, int bottom);
// -11 after a sort; 0 for any other widget (the screen's menu bar takes it).
int official_stats_list_event(int widget);

// Sorts by the column number, in its first order or the reverse; ties by surname.
void sort_official_stats(std::vector<OFFICIAL_SEASON>& rows, int column, bool reverse);
// "Harsh", "Strict", "Lenient" or "Fair" for the grade (untranslated).
const char* harshness_template(int grade);
// The name as the list shows it: first name and surname, an initial or the surname alone.
std::string official_list_name(const OFFICIAL* official);

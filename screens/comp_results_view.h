// The competition screen's match-day views (Results and Fixtures) and its Schedule.
#pragma once
#include <cstdint>

class COMP;
struct FIXTURE;

// Results (played) or Fixtures: the day's matches under their round headings, with the
// buttons to the days before and after that have some.
void draw_date_view(COMP* comp, bool results, int top, int bottom);
void draw_schedule_view(COMP* comp, int top, int bottom);
// One match in the nine columns of a list at *row, which moves past it (and its venue
// line); index is the fixture's place in the view's list, the position badges' value.
// False, after a report, for no fixture.
bool draw_fixture_row(const FIXTURE* fixture, int16_t area, int* row, int32_t position_action, int32_t index);
// The Results (played) or Fixtures view at the date, looked up afresh.
void show_comp_date(bool played, int day, int year);
// The three views' actions; 0 when none was theirs.
int date_views_event(int widget, int32_t action, int32_t value);

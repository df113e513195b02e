// What a manager's employers think of him: his club's board or his national team's
// association, with the board's opinion of his players; for a club the two meeting
// dialogs are a button away.
#pragma once
#include <cstdint>

struct CLUB;
struct DATE;

constexpr int32_t CONFIDENCE_BOARD_REQUEST = 1, CONFIDENCE_FA_REQUEST = 325;

// Opens the screen (not stacked) for the club or national team; a missing one is
// reported and opens nothing. 1 when it opened.
int open_confidence_screen(const CLUB* club);
void draw_confidence_screen();
int confidence_screen_event(int widget);

// Days in the job as the board counts them: whole years of 365 days and the difference of
// the days of the year (leap days are not counted).
int32_t days_in_job(const DATE& joined, const DATE& today);

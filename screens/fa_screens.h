// "Meet with the Football Association": the club's manager asks his association for a
// match postponement or complains about a referee. The dialog shares the board meeting's
// frame and slots (club_screens.h).
#pragma once
#include <cstdint>

struct CLUB;

constexpr int FA_MEETING_REQUESTS = 2;
constexpr int32_t FA_MEETING_CANCEL = 4, FA_MEETING_CONFIRM = 5;

// Stacks the dialog on the current seat; 1 when it opened.
int open_fa_meeting_screen(const CLUB* club);
void draw_fa_meeting_dialog();
// A request line recolours the two lines in place (no redraw); Confirm asks the
// association only when a request is chosen.
int fa_meeting_dialog_event(int widget);

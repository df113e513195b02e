// The meeting dialogs of the club screens: one request put to the club's board (here) or
// to its football association (fa_screens), picked from a list of lines and confirmed.
#pragma once
#include <cstdint>

#include "platform/screen_manager.h"

struct CLUB;
class MANAGER_MANAGER;

// The meeting dialogs (board here, football association in fa_screens): slot 0 the club,
// 1 the chosen request (0 none), 2 the widget of the first request line.
constexpr int MEETING_SLOT_CLUB = 0, MEETING_SLOT_REQUEST = 1, MEETING_SLOT_FIRST_LINE = 2;
constexpr int32_t MEETING_REQUEST_LINE = 100;  // value: the request
// The board offers its first five requests; the sixth is the match-day bonus, asked elsewhere.
constexpr int BOARD_MEETING_REQUESTS = 5;
constexpr int32_t BOARD_MEETING_CANCEL = 8, BOARD_MEETING_CONFIRM = 9;
using RequestLabel = bool (*)(int type, char* buffer, int length);
// The club of the shown meeting while it has a manager, else none.
CLUB* meeting_club();
// Stacks the dialog with the club; nothing set when refused. 1 when it opened.
int open_meeting_dialog(const CLUB* club, ScreenDraw draw, ScreenEvent event);
// The frame, the introduction and request lines 1..count, the chosen one yellow; the first
// line's widget, also in slot 2.
int16_t draw_meeting(const CLUB* club, const char* heading_template, const char* intro_template, RequestLabel label,
                     int count, int32_t chosen);
// Cancel and Confirm, Confirm greyed without its action unless active.
void add_meeting_buttons(const CLUB* club, int32_t cancel, int32_t confirm, bool confirm_active);
// The used widget's action (the pending action without one) and its value.
int32_t meeting_action(int widget, int32_t* value);

// Confirm: the chosen request (1..count) goes to the board or the association, none when
// nothing is chosen; the dialog closes.
using MeetingRequest = int (MANAGER_MANAGER::*)(const CLUB* club, int type);
int confirm_meeting(int count, MeetingRequest ask);

// "Meet with Board": one of requests 1..5 goes to the board on Confirm, whose answer comes
// as news.
int open_board_meeting_screen(const CLUB* club);
void draw_board_meeting();
int board_meeting_event(int widget);

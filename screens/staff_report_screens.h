// The request screens of the coach and physio reports, opened stacked over the player
// screen: which coaches (or which one physio) are to report on the player.
#pragma once
#include <cstdint>

struct STAFF;

// The screens' commands: a candidate's row is STAFF_REPORT_ROW + his place in the list.
constexpr int32_t STAFF_REPORT_CANCEL = 1, STAFF_REPORT_CONFIRM = 2, STAFF_REPORT_SELECT_ALL = 3,
                  STAFF_REPORT_ROW = 10;

// The coach screen for the club of the default coach (its parent for a reserve side),
// with him chosen when he is a candidate; nothing without either person, a club, or a
// candidate. 1 when it opened.
int open_coach_report_screen(const STAFF* player, const STAFF* default_coach);
void draw_coach_report_screen();
int coach_report_screen_event(int hit);
// The physio screen with the physio chosen; nothing without either person. 1 when it opened.
int open_physio_report_screen(const STAFF* player, const STAFF* physio);
void draw_physio_report_screen();
int physio_report_screen_event(int hit);

// The dialogs of a manager's own career: applying for a job, resigning, answering a job
// offer, retiring from football and going on holiday. Each is stacked over the screen the
// manager came from and asks one question with No and Yes.
#pragma once
#include <cstdint>

struct CLUB;
struct STAFF;

constexpr int32_t CAREER_NO = 1, CAREER_YES = 2;
constexpr int32_t HOLIDAY_LINE = 3;  // value: the line 0..6
constexpr int HOLIDAY_LINES = 7;
// The parameters of a job offer's news item (NEWS_JOB_OFFER): the offering club and the
// answer (0 open, 1 accepted, 2 declined).
constexpr int8_t JOB_OFFER_CLUB = 0, JOB_OFFER_ANSWER = 1;

// The openers: 1 when the dialog opened. A missing club, manager or news item is
// reported and opens nothing.
int open_apply_job_dialog(const CLUB* club);
int open_resign_dialog(const CLUB* club);
int open_accept_job_dialog(const STAFF* manager, int32_t key);
int open_retire_dialog();
int open_holiday_dialog();

void draw_apply_job_dialog();
int apply_job_dialog_event(int widget);
void draw_resign_dialog();
int resign_dialog_event(int widget);
void draw_accept_job_dialog();
int accept_job_dialog_event(int widget);
void draw_retire_dialog();
int retire_dialog_event(int widget);
void draw_holiday_dialog();
int holiday_dialog_event(int widget);

// The holiday setting a line changes and the value it stands for: lines 0..3 pick one of
// two values of settings 0 and 4 (a second click clears it), lines 4..6 toggle settings
// 1..3. The setting's new value after a click on the line holding `value`.
int holiday_line_setting(int line);
bool holiday_line_on(int line, uint8_t setting_value);
uint8_t holiday_line_click(int line, uint8_t setting_value);

// The question of the retirement for a manager of the club and national team (either none).
void retire_question(const CLUB* club, const CLUB* national_team, char* text, int length);
// Everything a retirement takes away, in its order; the seat's screens go last, on every
// machine. The person's seat is free for a new manager afterwards.
void retire_manager(STAFF* manager);

// The one No / Yes row of the confirmation dialogs, at (100, 555)-(790, 590), 3 : 1.
void add_no_yes_row(int32_t no_action, int32_t yes_action);

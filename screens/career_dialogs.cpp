/*
 * Asks the manager to confirm the large steps of his career: applying for a job, resigning,
 * accepting an offer, retiring or going on holiday. Each dialog is opened stacked, drawn from ids
 * kept in the screen's slots or from the seat's owner, and answered through one shared No and Yes
 * row. Because things may change while a dialog is open, the event functions look up the club,
 * person or offer again before acting. Actions they don't know go to the menu bar.
 */
#include "screens/career_dialogs.h"

#include <cstdio>

#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/person_names.h"
#include "database/staff.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/message_dialogs.h"
#include "game/setup.h"
#include "game/setup_helpers.h"
#include "match/match_day.h"
#include "news/news.h"
#include "news/news_item.h"
#include "people/human_manager.h"
#include "people/manager_manager.h"
#include "people/national_teams.h"
#include "people/staff_records.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/screen_manager.h"
#include "screens/screen_frame.h"
#include "transfer/transfer_manager.h"
#include "text/format.h"

namespace {

constexpr const char* kSource = "career_dialogs";
// Slot 0 is a club id for apply and resign but a news key for the job offer, so each dialog must
// read its slots by its own constants.
constexpr int kCareerSlotClub = 0;                                    // apply, resign
constexpr int kCareerSlotKey = 0, kCareerSlotOfferClub = 1, kCareerSlotManager = 2;  // accept job
// The name helpers write up to this size without knowing the caller's array, so each buffer given
// to them must be this large.
constexpr int kCareerNameSize = 128;

DISPLAY& career_display() { return screen_manager.served_display(); }

// The used widget's action, the pending action without one.
int32_t career_action(int widget, int32_t* value = nullptr) {
  const DISPLAY& d = career_display();
  const bool drawn = d.valid_guio(widget) && d.guio_value(widget);
  // No widget gives -1, not 0, since 0 is the first line of the holiday list.
  if (value) *value = drawn ? d.guio_object(widget) : -1;
  return drawn ? d.guio_value(widget) : screen_manager.pending_action;
}

// The long name for a question, and its grammatical class.
int career_long_name(const CLUB* club, char* name) {
  // A null club leaves an empty name and class 0, so callers can format without a check of their
  // own.
  name[0] = 0;
  if (!club) return 0;
  club_name(club, 0, name, kCareerNameSize, 3, 0);
  return club->long_name_class;
}
int career_short_name(const CLUB* club, char* name) {
  name[0] = 0;
  if (!club) return 0;
  club_name(club, 0, name, kCareerNameSize, 1, 0);
  return club->short_name_class;
}

// Title (the seat manager's name in the colours given), "Please Confirm" and the question.
void draw_career_question(const char* question, uint16_t text_colour, uint16_t back_colour) {
  draw_menubar(4, 0);
  char name[PERSON_NAME_CAPACITY] = "";
  // Without a seat owner the title bar is drawn with an empty name.
  if (const STAFF* m = menubar_owner()) staff_name(m, name, sizeof name, 1);
  career_display().add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, BOX_FILL | BOX_FRAME, back_colour, 0, LAYOUT_CENTRED,
                            7, text_colour, name, 0, 0, 0, -1);
  char caption[60];
  format_text(caption, sizeof caption, "Please Confirm");
  add_screen_heading(caption);
  // The holiday dialog passes null here and draws a box of its own in the same place.
  if (question) add_text_box(110, 145, 780, 535, BOX_SHADE, 0, 16, 4, PIXEL_WHITE, question, nullptr);
}

void draw_career_club_question(const CLUB* club, const char* tmpl) {
  if (!set_club_background(club, 0, 0)) set_random_background();
  uint16_t text_colour = PIXEL_WHITE, back_colour = PIXEL_NAVY;
  if (club) club_kit_colours(club, 1, &text_colour, &back_colour);
  char name[kCareerNameSize], question[400];
  const int cls = career_long_name(club, name);
  // The class goes in twice, once for each {} around the name, and the name follows both although
  // it stands between them in the text. Every template given to this function needs that shape:
  // two {} and one name.
  format_text(question, sizeof question, tmpl, cls, cls, name);
  draw_career_question(question, text_colour, back_colour);
  add_no_yes_row(CAREER_NO, CAREER_YES);
}

// The manager's club, else his national team: the retirement's and the holiday's subject.
const CLUB* career_side(const STAFF* m) {
  // The club wins when he has both jobs; the national team counts only for a manager without a
  // club.
  if (const CLUB* c = club_of(m)) return c;
  return national_team_of(m);
}
void set_career_background(const STAFF* m) {
  if (!set_club_background(career_side(m), 0, 0)) set_random_background();
}

// A job the manager leaves: the job market hears it and opens the vacancy.
void leave_career_job(const CLUB* club, STAFF* manager, int kind) {
  // The kind is handed on to vacate_job: 2 from a resignation, 4 from a retirement. The job is
  // vacated first and the vacancy added last.
  if (!club || !manager_manager) return;
  manager_manager->vacate_job(club, kind, 0, 0);
  if (match_day) match_day->mark_human_interest();
  manager_manager->add_job_vacancy(club, manager);
}

// The job offer as it stands now, for the manager and the offering club; false when it is
// gone or names another club.
bool read_job_offer(const STAFF* manager, int32_t key, int32_t club, NEWS_ITEM* item) {
  if (!news || !manager || !news->find_item(manager, key, item)) return false;
  // A negative club accepts an offer from any club, which the opening needs because it learns the
  // club from the item. The answer passes the stored club id, so a key that now leads to another
  // club's offer fails. The item may have been filled even when the result is false.
  return item->type == NEWS_JOB_OFFER && (club < 0 || item->params[JOB_OFFER_CLUB] == club);
}

int open_career_club_dialog(const CLUB* club, ScreenDraw draw, ScreenEvent event) {
  if (!club) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // The club's id is stored once the screen is open, and the draw and event functions turn it back
  // into a club each time.
  if (!screen_manager.open_screen(draw, event, 1)) return 0;
  screen_manager.set_param(kCareerSlotClub, club->id);
  return 1;
}

// The retirement and the holiday are the seat manager's own.
int open_seat_dialog(ScreenDraw draw, ScreenEvent event) {
  // No slot is set for these dialogs: their draw and event functions ask for the seat's owner
  // again.
  if (!menubar_owner()) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  return screen_manager.open_screen(draw, event, 1) ? 1 : 0;
}

// The holiday table: line -> (setting, value meaning on; 0 means any non-zero).
struct HolidayLine {
  int setting;
  uint8_t value;
};
// The order must match the texts and rows in draw_holiday_dialog, which are indexed by the same
// line number.
constexpr HolidayLine kHolidayLines[HOLIDAY_LINES] = {{0, 1}, {0, 2}, {4, 1}, {4, 2}, {1, 0}, {2, 0}, {3, 0}};

}  // namespace

void add_no_yes_row(int32_t no_action, int32_t yes_action) {
  // The No column has three times the weight of the Yes column.
  static const uint8_t weights[2] = {3, 1};
  DISPLAY& d = career_display();
  const int16_t row = d.add_area(100, 555, 790, 590, 2, weights, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  // ldb-templates
  static constexpr const char* kAnswers[2] = {"No", "Yes"};
  char text[40];
  // Column 0 is No and column 1 is Yes, so the column number also picks the action.
  for (int c = 0; c < 2; ++c) {
    format_text(text, sizeof text, kAnswers[c]);
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, c, 0, BOX_FILL | BOX_FRAME, PIXEL_GREY, 0, LAYOUT_CENTRED, 3, PIXEL_WHITE,
               text, 0, c ? yes_action : no_action, 0, row);
  }
}

// ---- Apply ----

int open_apply_job_dialog(const CLUB* club) {
  return open_career_club_dialog(club, draw_apply_job_dialog, apply_job_dialog_event);
}

void draw_apply_job_dialog() {
  draw_career_club_question(club_at(screen_manager.get_param(kCareerSlotClub)), "Apply for the {}<%s - club>{} job ?");
}

int apply_job_dialog_event(int widget) {
  const int32_t action = career_action(widget);
  if (action != CAREER_NO && action != CAREER_YES) return menubar_handles(widget);
  const CLUB* club = club_at(screen_manager.get_param(kCareerSlotClub));
  // The club and the seat's owner are looked up now, not remembered from the opening. If either is
  // gone, Yes does the same as No and the dialog just closes.
  if (action == CAREER_YES && club && manager_manager)
    if (STAFF* m = menubar_owner()) manager_manager->apply_for_job(club, m);
  return SCREEN_CLOSE_STACKED;
}

// ---- Resign ----

int open_resign_dialog(const CLUB* club) { return open_career_club_dialog(club, draw_resign_dialog, resign_dialog_event); }

void draw_resign_dialog() {
  draw_career_club_question(club_at(screen_manager.get_param(kCareerSlotClub)), "Resign as manager of {}<%s - club>{} ?");
}

int resign_dialog_event(int widget) {
  const int32_t action = career_action(widget);
  if (action != CAREER_NO && action != CAREER_YES) return menubar_handles(widget);
  const CLUB* club = club_at(screen_manager.get_param(kCareerSlotClub));
  STAFF* m = menubar_owner();
  // Only the job he still holds: a second answer (or another machine's) leaves nothing.
  // His club's open offers stay; only a retirement cancels them.
  if (action == CAREER_YES && club && m && club->manager == m->id) leave_career_job(club, m, 2);
  return SCREEN_CLOSE_STACKED;
}

// ---- Accept job ----

int open_accept_job_dialog(const STAFF* manager, int32_t key) {
  NEWS_ITEM item;
  // The club must exist as well as the offer, since the question names it.
  if (!read_job_offer(manager, key, -1, &item) || !club_at(item.params[JOB_OFFER_CLUB])) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (!screen_manager.open_screen(draw_accept_job_dialog, accept_job_dialog_event, 1)) return 0;
  screen_manager.set_param(kCareerSlotKey, key);
  screen_manager.set_param(kCareerSlotOfferClub, item.params[JOB_OFFER_CLUB]);
  // The manager is stored so that the answer is given for the person the offer was made to,
  // whoever owns the seat when the button is pressed.
  screen_manager.set_param(kCareerSlotManager, manager->id);
  return 1;
}

void draw_accept_job_dialog() {
  draw_career_club_question(club_at(screen_manager.get_param(kCareerSlotOfferClub)),
                     "Accept the position as manager of {}<%s - club>{} ?");
}

int accept_job_dialog_event(int widget) {
  const int32_t action = career_action(widget);
  if (action != CAREER_NO && action != CAREER_YES) return menubar_handles(widget);
  STAFF* m = staff_at(screen_manager.get_param(kCareerSlotManager));
  const int32_t key = screen_manager.get_param(kCareerSlotKey);
  CLUB* club = club_at(screen_manager.get_param(kCareerSlotOfferClub));
  // The offer may have been answered since the dialog opened (his other machine, the
  // holiday rules): only an offer still open is answered.
  NEWS_ITEM item;
  if (!club || !read_job_offer(m, key, club->id, &item) || item.params[JOB_OFFER_ANSWER] != 0)
    return SCREEN_CLOSE_STACKED;
  const bool yes = action == CAREER_YES;
  // An answer of 0 means still open, 1 accepted and 2 refused. It is written before the
  // appointment, so a later event on the same offer finds it answered and closes without a second
  // appointment.
  news->set_item_param(m, key, JOB_OFFER_ANSWER, yes ? 1 : 2, nullptr);
  if (manager_manager) {
    if (yes) {
      // The assistants' step takes just the club, so it comes after the club has its new manager.
      manager_manager->appoint_manager(club, m);
      give_new_manager_assistants_side(club);
    } else {
      // A refusal puts the club's job on the market again.
      manager_manager->add_job_vacancy(club, m);
    }
  }
  return SCREEN_CLOSE_STACKED;
}

// ---- Retire ----

void retire_question(const CLUB* club, const CLUB* national_team, char* text, int length) {
  char a[kCareerNameSize], b[kCareerNameSize];
  // Both names are fetched up front; a side he does not have gives an empty name, which the
  // wording chosen below leaves out.
  const int ca = career_short_name(club, a), cb = career_short_name(national_team, b);
  const auto size = static_cast<std::size_t>(length);
  // Four wordings: both jobs, club alone, national team alone, no job. With both, the classes of
  // all four {} come first in text order (ca, ca, cb, cb), then the two names.
  if (club && national_team)
    format_text(text, size,
                "Resign as manager of {}<%s - club>{} and {}<%s - nation>{} and retire from football ?", ca, ca, cb,
                cb, a, b);
  else if (club)
    format_text(text, size, "Resign as manager of {}<%s - club>{} and retire from football ?", ca, ca, a);
  else if (national_team)
    format_text(text, size, "Resign as manager of {}<%s - nation>{} and retire from football ?", cb, cb, b);
  else
    format_text(text, size, "Retire from football ?");
}

// Takes the manager out of the game in steps whose order matters: first he leaves his jobs, while
// his club and team can still be found from him, then his news, settings, contracts and records
// are cleared, and last the seat is reset and dropped.
void retire_manager(STAFF* m) {
  if (!m) return;
  // Both sides are looked up before the loop body runs, so leaving the club cannot change which
  // national team is found. A side he does not have is null and skipped.
  for (const CLUB* side : {static_cast<const CLUB*>(club_of(m)), static_cast<const CLUB*>(national_team_of(m))}) {
    if (!side) continue;
    leave_career_job(side, m, 4);
    if (transfer_manager) transfer_manager->cancel_club_offers(side);
  }
  // This comes after the jobs are left, so any news those steps gave him is cleared too.
  if (news) news->clear_manager(m);
  if (human_manager) {
    // Holiday, reserve team control and not playing are all switched off for the person.
    human_manager->set_on_holiday(0, m);
    human_manager->set_controls_reserve_team(0, m);
    human_manager->set_not_playing(0, m);
  }
  if (contract_manager) {
    contract_manager->withdraw_club_offers(m);
    contract_manager->remove_contract(m);
    contract_manager->remove_loan_contract(m);
  }
  if (national_teams) national_teams->withdraw_from_international_duty(m);
  if (staff_records) {
    staff_records->clear_person_history(m);
    staff_records->reset_manager_stats(m);
  }
  // The seat as a new manager would find it; its bid, offer and contract in hand go with
  // the reset.
  empty_seat_person(m);
  if (human_manager) human_manager->init_manager(m);
  // Set after init_manager, so the seat ends up free whatever that call leaves in the field.
  m->seat_state = SEAT_FREE;
  if (const HUMAN_MANAGER_RECORD* owner = human_manager ? human_manager->record(m) : nullptr)
    screen_manager.drop_seat(owner, -1);
}

int open_retire_dialog() { return open_seat_dialog(draw_retire_dialog, retire_dialog_event); }

void draw_retire_dialog() {
  const STAFF* m = menubar_owner();
  set_career_background(m);
  uint16_t text_colour = PIXEL_WHITE, back_colour = PIXEL_NAVY;
  // The colours come from the same side as the background: the club, else the national team, else
  // white on navy.
  if (const CLUB* side = career_side(m)) club_kit_colours(side, 1, &text_colour, &back_colour);
  char question[400];
  retire_question(club_of(m), national_team_of(m), question, sizeof question);
  draw_career_question(question, text_colour, back_colour);
  add_no_yes_row(CAREER_NO, CAREER_YES);
}

int retire_dialog_event(int widget) {
  const int32_t action = career_action(widget);
  if (action != CAREER_NO && action != CAREER_YES) return menubar_handles(widget);
  // No closes the dialog before anything of the manager is touched.
  if (action == CAREER_NO) return SCREEN_CLOSE_STACKED;
  STAFF* m = menubar_owner();
  if (!m) return SCREEN_CLOSE_STACKED;
  // The seat and this dialog go with him: the monitor finds the seat gone and draws
  // nothing more for it.
  retire_manager(m);
  return SCREEN_REDRAW_AGAIN;
}

// ---- Holiday ----

int holiday_line_setting(int line) { return line >= 0 && line < HOLIDAY_LINES ? kHolidayLines[line].setting : -1; }

bool holiday_line_on(int line, uint8_t setting_value) {
  if (line < 0 || line >= HOLIDAY_LINES) return false;
  const uint8_t on = kHolidayLines[line].value;
  return on ? setting_value == on : setting_value != 0;
}

uint8_t holiday_line_click(int line, uint8_t setting_value) {
  if (line < 0 || line >= HOLIDAY_LINES) return setting_value;
  const uint8_t on = kHolidayLines[line].value;
  if (!on) return setting_value ? 0 : 1;
  return setting_value == on ? 0 : on;
}

int open_holiday_dialog() { return open_seat_dialog(draw_holiday_dialog, holiday_dialog_event); }

void draw_holiday_dialog() {
  const STAFF* m = menubar_owner();
  set_career_background(m);
  // The null question leaves out the usual text box, as this dialog needs room for a heading and a
  // list.
  draw_career_question(nullptr, PIXEL_WHITE, PIXEL_NAVY);
  DISPLAY& d = career_display();
  d.add_area(110, 145, 780, 535, 1, nullptr, 1, nullptr, BOX_SHADE, 0, -1);
  char text[120];
  format_text(text, sizeof text, "Go on holiday ?");
  d.add_guio(GUIO_LABEL, 110, 165, 780, 200, 0, 0, 0, 0, 0, LAYOUT_CENTRED, 4, PIXEL_WHITE, text, 0, 0, 0, -1);
  const int height = get_font_height(3) > 0 ? get_font_height(3) : 1;
  // The list uses rows 0 to 9, so the font may be at most 29 high for all of them to exist: 290 /
  // 29 is 10.
  const int rows = 290 / height;
  const int16_t list = d.add_area(130, 250, 760, 535, 1, nullptr, rows, nullptr, AREA_NO_MARGIN, 0, -1);
  format_text(text, sizeof text, "Settings");
  d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, 0, 0, 0, 0, TEXT_LEFT, 3, PIXEL_YELLOW, text, 0, 0, 0, list);
  // ldb-templates
  static constexpr const char* kTexts[HOLIDAY_LINES] = {
      "Reject all offers for players",
      "Reject all offers below asking price",
      "Do not buy any players",
      "Only buy players from shortlist",
      "Apply for manager position at higher reputation clubs",
      "Use current match tactics",
      "Use current team selection when possible"};
  // Row 0 holds the heading; rows 1 and 6 stay blank to set the offer and buying rules apart from
  // the three other settings.
  static constexpr int kRows[HOLIDAY_LINES] = {2, 3, 4, 5, 7, 8, 9};
  for (int line = 0; line < HOLIDAY_LINES; ++line) {
    // Lines that share a setting read the same value here, and holiday_line_on decides which of
    // them is lit. Without the human manager object each line shows as off.
    const uint8_t value = human_manager ? human_manager->get_holiday_setting(holiday_line_setting(line), m) : 0;
    format_text(text, sizeof text, kTexts[line]);
    d.add_guio(GUIO_CLICKABLE, 20, 0, 0, 0, 0, kRows[line], 0, 0, 0, TEXT_LEFT, 3,
               holiday_line_on(line, value) ? PIXEL_WHITE : PIXEL_GREY, text, 0, HOLIDAY_LINE, line, list);
  }
  add_no_yes_row(CAREER_NO, CAREER_YES);
}

int holiday_dialog_event(int widget) {
  int32_t line = -1;
  // The line stays -1 when the action is pending without a widget; holiday_line_setting then gives
  // -1 too and nothing is changed.
  const int32_t action = career_action(widget, &line);
  STAFF* m = menubar_owner();
  switch (action) {
    case HOLIDAY_LINE: {
      // Only the seven lines drawn: any other value changes nothing.
      const int setting = holiday_line_setting(line);
      if (setting < 0 || !human_manager || !m) return SCREEN_REDRAW_AGAIN;
      const uint8_t now = human_manager->get_holiday_setting(setting, m);
      // The click is stored at once, so a later No refuses the holiday but keeps the settings
      // already changed.
      human_manager->set_holiday_setting(setting, holiday_line_click(line, now), m);
      return SCREEN_REDRAW_AGAIN;
    }
    case CAREER_NO:
      // The dialog does not start the holiday itself. It leaves the answer under its own dialog
      // number and closes.
      set_dialog_result(DIALOG_HOLIDAY, DIALOG_NO);
      return SCREEN_CLOSE_STACKED;
    case CAREER_YES:
      set_dialog_result(DIALOG_HOLIDAY, DIALOG_YES);
      // Stored again, setting 3 takes the team he leaves as it stands now.
      if (human_manager && m)
        human_manager->set_holiday_setting(HOLIDAY_USE_TEAM_SELECTION,
                                           human_manager->get_holiday_setting(HOLIDAY_USE_TEAM_SELECTION, m), m);
      return SCREEN_CLOSE_STACKED;
    default:
      return menubar_handles(widget);
  }
}

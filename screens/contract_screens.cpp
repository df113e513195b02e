/*
 * Runs a manager's contract dealings as a chain of screens: choosing a role, setting the terms,
 * confirming or withdrawing the offer and, apart from these, terminating a contract. The state
 * travels in the numbered slots of the open screen and in the seat's negotiation contract, whose
 * person is set to -1 when the manager is done with it. The role screen passes status and job to
 * open_offer; the first drawing of the terms prepares the desired and the negotiated contract, the
 * events change the latter, and the confirmation records it, with a new transfer offer when the
 * person is at another club. A bid is held by id and serial, and offer_changed must be asked
 * before acting on it. The contract_parts functions supply the slots' helpers, the cells and the
 * in-place steps, which rely on a row's widgets being added in a fixed order.
 */
#include "screens/contract_screens.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "club/cash.h"
#include "club/finance.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/person_names.h"
#include "database/player.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/message_dialogs.h"
#include "news/news.h"
#include "news/news_item.h"
#include "people/human_manager.h"
#include "people/player_stats.h"
#include "people/scout_manager.h"
#include "platform/area.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/language.h"
#include "platform/remote_display.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "screens/contract_screen_parts.h"
#include "screens/screen_frame.h"
#include "screens/screen_objects.h"
#include "screens/transfer_screens.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"
#include "state/game_hooks.h"
#include "state/game_options.h"
#include "tactics/training_manager.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_offer.h"

using namespace contract_parts;

namespace {

constexpr const char* kSource = "contract_screens";
constexpr uint32_t kBox = BOX_FILL | BOX_FRAME;
// The upper end of a signing fee, however large the club's funds are.
constexpr int32_t kFeeMost = 5000000;
// The squad menu is cut to this many players before it is put in order of name.
constexpr int kDropdownPlayers = 20;

// The body is 405 high, from y 140 to 545, so lines of 15 give 27 rows. A font height of 0 counts
// as 1 to avoid dividing by it, and there is at least one row.
int body_rows() {
  const int line = get_font_height(3) > 0 ? get_font_height(3) : 1;
  return std::max(1, 405 / line);
}

void set_person_background(const STAFF* s) {
  if (!set_staff_background(s, 0, 0)) set_random_background();
}

// The title box in the manager's club's home colours: the name, and his club in brackets
// as a link to it.
void add_person_title(const STAFF* s, const CLUB* own, const CLUB* his) {
  // White on navy stands when there is no club to give its colours.
  uint16_t c1 = PIXEL_WHITE, c2 = PIXEL_NAVY;
  if (own) club_kit_colours(own, 1, &c1, &c2);
  char name[PERSON_NAME_CAPACITY] = "", text[200];
  if (s) staff_name(s, name, sizeof name, 1);
  // The link covers the club's short name inside the title, so the same string goes into the text
  // and to the link. Without a club a plain centred label is enough.
  if (his) {
    std::snprintf(text, sizeof text, "%s (%s)", name, his->short_name);
    add_text_box(100, 10, 790, 70, kBox, c2, 1, 7, c1, text, his->short_name, LINK_CLUB, his->id, nullptr);
  } else {
    d().add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kBox, c2, 0, LAYOUT_CENTRED, 7, c1, name, 0, 0, 0, -1);
  }
}

// The club of his main contract unless he is only on trial there.
const CLUB* present_club(const STAFF* s) {
  // A man on trial counts as having no club here. That makes a contract offer to him go through a
  // transfer offer, even when the trial is at the manager's own club.
  const STAFF_CONTRACT* k = contract_manager && s ? contract_manager->get_contract(s) : nullptr;
  return k && contract_type(*k) != CONTRACT_TRIAL ? club_at(k->club) : nullptr;
}

// Tries the job numbers 0 to 15. The role screen needs its job list just when this is above 1. It
// uses contract_manager untested, so callers check that first.
int count_suited_jobs(const STAFF* s) {
  int n = 0;
  for (int job = 0; job <= 15; ++job)
    if (contract_manager->suits_job_type(job, s)) ++n;
  return n;
}

// Reads both numbers of the widget used: its action as the result and its item in *value, 0 for no
// valid widget. Unlike widget_action it does not fall back on the screen manager's pending action.
int32_t used_action(int widget, int32_t* value) {
  const DISPLAY& disp = d();
  *value = disp.valid_guio(widget) ? disp.guio_item(widget) : 0;
  return disp.guio_value(widget);
}

}  // namespace

// ---- shared parts ----

namespace contract_parts {

// The display being served now, which can differ between calls, so it is fetched each time and not
// kept.
DISPLAY& d() { return screen_manager.served_display(); }
STAFF* seat_manager() { return menubar_owner(); }
CLUB* seat_club() { return club_of(seat_manager()); }
STAFF_CONTRACT* negotiation() {
  STAFF* m = seat_manager();
  return m && human_manager ? human_manager->get_negotiation_contract(m) : nullptr;
}
// The market may hold another offer under the slot the id leads to, so the id in the record is
// compared before it is trusted. A negative id stands for no offer.
TRANSFER_OFFER* offer_of(int32_t id) {
  if (id < 0 || !transfer_manager) return nullptr;
  TRANSFER_OFFER* o = transfer_manager->get_offer(id);
  return o && o->id == id ? o : nullptr;
}
// A missing offer also counts as changed. After a false result offer_of gives a record for the
// same id.
bool offer_changed(int32_t id, int32_t serial) {
  const TRANSFER_OFFER* o = offer_of(id);
  return !o || o->serial != serial || o->state == TRANSFER_STATE_REJECTED || o->state == TRANSFER_STATE_WITHDRAWN;
}
// Weekly wins if both flags are set. With neither the period is the year of 52 weeks, so a yearly
// wage is the default.
int period_weeks() {
  const uint32_t options = game_option_flags();
  if (options & OPTION_WAGES_WEEKLY) return 1;
  if (options & OPTION_WAGES_MONTHLY) return 4;
  return 52;
}
// Yearly sums are larger and move in coarse steps, weekly and monthly ones in fine steps.
int period_ladder() { return period_weeks() == 52 ? CASH_COARSE_STEPS : CASH_FINE_STEPS; }
// Cuts the amount to what CASH can hold: 3,000,000,000 becomes 2,147,483,647. The buffer is
// emptied first, so it must have room for at least one character.
void money(int64_t amount, int ladder, char* out, int size) {
  out[0] = 0;
  CASH(static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX))).format(out, size, ladder);
}
void wage_amount(int32_t weekly, char* out, int size) {
  // A blank contract carries the wage, so that the text comes from the same formatter the real
  // contracts use.
  STAFF_CONTRACT k{};
  k.wage = weekly;
  out[0] = 0;
  k.format_wage(out, size, 0, 0);
}
void wage_with_period(int32_t weekly, char* out, int size) {
  STAFF_CONTRACT k{};
  k.wage = weekly;
  out[0] = 0;
  // A zero result means that no text with a period was made, and the fallback below builds one.
  if (k.format_wage(out, size, 2, 0)) return;
  // No period chosen yet: the amounts are yearly, as the rows show them.
  char amount[200] = "";
  k.format_wage(amount, sizeof amount, 0, 0);
  format_text(out, static_cast<std::size_t>(size), "<%s wage amount> p/a", amount);
}
int16_t add_cell(int16_t area, int column, int row, const char* text, int32_t action, int32_t value, int32_t marker,
                 bool active, bool button, uint16_t colour) {
  // A cell can be clicked when it is active and has an action; an active cell with action 0 is a
  // plain label in normal colour. An inactive one loses its action but keeps its marker and value,
  // so drew can still recognise it.
  const uint32_t kind = active && action ? GUIO_CLICKABLE : GUIO_LABEL;
  const int layout = button ? (active ? LAYOUT_CENTRED : LAYOUT_GREYED) : TEXT_LEFT;
  return d().add_guio(kind, 0, 0, 0, 0, column, row, button ? kBox : 0, button ? PIXEL_NAVY : 0, 0, layout, 3,
                      active ? colour : PIXEL_GREY, text, marker, active ? action : 0, value, area);
}
int16_t add_step_cells(int16_t area, int column, int row, int32_t minus_action, bool minus_on, const char* value_text,
                       int32_t value_marker, int32_t plus_action, bool plus_on, int32_t equal_action, int32_t item,
                       int16_t* value) {
  // The markers repeat the action numbers. They stay the same when a step is greyed and its action
  // becomes 0, which is why drew looks at the marker.
  const int32_t minus_marker = minus_action, plus_marker = plus_action;
  // The cells must be added in this order with nothing between them: send_step_row and the events
  // reach the value as minus + 1 and the "+" as minus + 2.
  const int16_t minus = add_cell(area, column, row, "-", minus_action, item, minus_marker, minus_on, true, PIXEL_WHITE);
  *value = add_cell(area, column + 1, row, value_text, 0, item, value_marker, true, true, PIXEL_WHITE);
  add_cell(area, column + 2, row, "+", plus_action, item, plus_marker, plus_on, true, PIXEL_WHITE);
  add_cell(area, column + 3, row, "=", equal_action, item, equal_action, true, true, PIXEL_WHITE);
  return minus;
}
// Changes a drawn step to the look add_cell would give it: kind, layout, colour and action. All
// four are sent, since a greyed button that kept its action could still be used.
void send_step(int16_t widget, int32_t action, bool active) {
  send_guio_kind(widget, active ? GUIO_CLICKABLE : GUIO_LABEL);
  send_guio_layout(widget, active ? LAYOUT_CENTRED : LAYOUT_GREYED);
  send_guio_colour_c(widget, active ? PIXEL_WHITE : PIXEL_GREY);
  send_guio_action(widget, active ? action : 0);
}
// The widgets are counted on from the "-" one, so the row must come from add_step_cells. The done
// message at the end closes the update.
void send_step_row(int16_t minus, int32_t minus_action, bool minus_on, const char* text, int32_t plus_action,
                   bool plus_on) {
  send_step(minus, minus_action, minus_on);
  send_guio_text(static_cast<int16_t>(minus + 1), text);
  send_step(static_cast<int16_t>(minus + 2), plus_action, plus_on);
  send_screen_done(0, 0);
}
int16_t add_view_area(int top, int bottom, int columns, const uint8_t* widths, int* rows) {
  // Keeps the line height at 1 or more, so the division holds for a missing font too.
  const int line = get_font_height(3) > 0 ? get_font_height(3) : 1;
  *rows = std::max(1, (bottom - top) / line);
  return d().add_area(110, top, 780, bottom, columns, widths, *rows, nullptr, AREA_NO_MARGIN, 0, -1);
}
void add_button_pair(const char* left_template, int32_t left_action, const char* right_template, int32_t right_action) {
  static const uint8_t kWidths[2] = {3, 1};
  const int16_t bar = d().add_area(100, 555, 790, 590, 2, kWidths, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  char text[100];
  format_text(text, sizeof text, left_template);
  add_dialog_button(bar, 0, text, left_action);
  format_text(text, sizeof text, right_template);
  add_dialog_button(bar, 1, text, right_action);
}
// The events call this before they step in place: a widget number kept in a slot may belong to an
// earlier drawing, and writing to it would change some other cell. The default value of -1 accepts
// any item.
bool drew(int32_t widget, int32_t marker, int32_t value) {
  const DISPLAY& disp = d();
  return disp.valid_guio(widget) && disp.guios[widget].user_value == marker &&
         (value < 0 || disp.guios[widget].user_value2 == value);
}

int32_t widget_action(int widget) {
  const DISPLAY& disp = d();
  const bool used = disp.valid_guio(widget);
  // An action of 0 means the widget has none, so it is treated like no widget and the pending
  // action is used.
  return used && disp.guio_value(widget) ? disp.guio_value(widget) : screen_manager.pending_action;
}
// A missing person leaves the buffer as it was set up, and the result is an empty string.
std::string person_name(const STAFF* s, int style) {
  char name[PERSON_NAME_CAPACITY] = "";
  if (s) staff_name(s, name, sizeof name, style);
  return name;
}

}  // namespace contract_parts

// Reports the caller's line, not its own, and closes the whole stack of screens, since a contract
// screen without its data has nothing to go back to.
int contract_screen_failure(int line) {
  report_failure(kSource, line);
  return SCREEN_CLOSE_STACK;
}

// ---- Set Role At Club ----

double expectation_ceiling(const STAFF* s) {
  if (!s) return 0;
  return (static_cast<int8_t>(s->ambition) + static_cast<int8_t>(s->loyalty) +
          static_cast<int8_t>(s->professionalism) + 42) * 0.1 + 3.5;
}

int expected_squad_status(const STAFF* s, const CLUB* c, const STAFF_CONTRACT* k) {
  if (!s || !player_data_of(s)) return 0;
  // With a contract the answer is the status he has now, if it is one of 1 to 6 and still allowed
  // for him; nothing is rated.
  if (k) {
    const int status = squad_status(*k);
    return status >= 1 && status <= 6 && SHORTLIST_MANAGER::squad_role_allowed(s, status) ? status : 0;
  }
  if (!transfer_manager || !c) return 0;
  const SHORTLIST_MANAGER* lists = transfer_manager->get_shortlist_manager();
  const double most = expectation_ceiling(s);
  int best = 0;
  // A role must be rated above this to be expected at all; otherwise the result is 0, no
  // expectation.
  double best_rating = 3.15;
  for (int status = 1; status <= 6; ++status) {
    if (!SHORTLIST_MANAGER::squad_role_allowed(s, status)) continue;
    const double r = lists->rate_player_for_club(s, c, 1, 0, status, nullptr);
    // The best rating not above the ceiling wins. With a ceiling of 10.7 and ratings of 12, 6 and
    // 6 for statuses 1 to 3, the first is too high, 2 is taken, and 3 does not replace it, as a
    // tie keeps the lower number.
    if (r > best_rating && r <= most) {
      best = status;
      best_rating = r;
    }
  }
  return best;
}

bool role_row_allowed(const STAFF* s, const CLUB* c, int status, int64_t bid_value, bool* fee_reason) {
  *fee_reason = false;
  // A role he may not have is refused before the fee is looked at, so fee_reason stays false and
  // the note blames the age.
  if (!SHORTLIST_MANAGER::squad_role_allowed(s, status)) return false;
  if (bid_value > 0) {
    const int32_t guide = SHORTLIST_MANAGER::role_fee_guide(c, s, status);
    // A negative guide sets no limit. With a guide of 2,000,000 a bid of exactly that passes, and
    // one of 2,000,001 is refused with fee_reason set.
    if (guide >= 0 && bid_value > guide) {
      *fee_reason = true;
      return false;
    }
  }
  return true;
}

namespace {

// Both openers lead to the Basic view; the bid flag decides whether the offer's id goes along.
int open_offer_for(const STAFF* s, int32_t offer, int bid, int status, int job) {
  return bid ? open_offer_contract_screen_for_bid(offer, s, status, job, OFFER_VIEW_BASIC)
             : open_offer_contract_screen(s, status, job, OFFER_VIEW_BASIC);
}

// The value is 0 for no bid or one that is gone, and role_row_allowed then leaves the fee out of
// its decision.
int64_t bid_value_of(int32_t id) {
  const TRANSFER_OFFER* o = offer_of(id);
  return o ? o->get_total_value(0, 0, 1, 1) : 0;
}

}  // namespace

int open_contract_role_screen(const STAFF* s, int32_t offer, int bid, int force) {
  STAFF* m = seat_manager();
  const CLUB* c = seat_club();
  if (!m || !c || !s || !contract_manager) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // An offer id always means a bid, whatever the caller passed. The reverse does not hold: a bid
  // may come with an id of -1.
  if (offer >= 0) bid = 1;
  const int n = count_suited_jobs(s);
  const int job = contract_manager->suggest_job(s);
  const STAFF_CONTRACT* k = contract_manager->get_contract_with_club(s, c);
  const STAFF_CONTRACT* main = contract_manager->get_contract(s);
  const SQUAD_STATUS_OFFER* promise = contract_manager->find_squad_status_offer(s, m, c);
  const bool has_promise = promise != nullptr;
  const int promised = promise ? promise->status : -1;
  const bool promised_today = promise && promise->made_on.same_day_as(current_date);
  // A status promised today settles the question, and with fewer than two jobs there is nothing
  // else to choose, so the role screen is passed over.
  if (has_promise && promised >= 0 && promised_today && n < 2) return open_offer_for(s, offer, bid, promised, job);
  // The same for someone suited to a single job that is not playing. The status is -1 when nothing
  // was promised.
  if (job != JOB_PLAYER && n == 1) return open_offer_for(s, offer, bid, promised, job);
  // A player already here with a status of 1 to 6 goes on to the terms with that status, or with
  // the promised one for a bid. This is left out when the caller forces the choice, when his main
  // contract is a trial, or when the one with this club is a loan.
  if (!force && n < 2 && k && squad_status(*k) >= 1 && squad_status(*k) <= 6 &&
      !(main && contract_type(*main) == CONTRACT_TRIAL) && contract_type(*k) != CONTRACT_LOAN)
    return open_offer_for(s, offer, bid, bid && has_promise ? promised : squad_status(*k), job);
  // A promise outranks the rest. Otherwise the current contract is asked, except that statuses 7
  // and 8 give no expectation, and without a contract here the roles are rated.
  const int expected =
      has_promise ? promised
                  : (k ? (squad_status(*k) != 7 && squad_status(*k) != 8 ? expected_squad_status(s, c, k) : 0)
                       : expected_squad_status(s, c, nullptr));
  // From here on the slots are those of the new screen, so everything that reads the old one has
  // to come before.
  if (!screen_manager.open_screen(draw_contract_role_screen, contract_role_screen_event, 1)) return 0;
  set_slot(ROLE_SLOT_PERSON, s->id);
  set_slot(ROLE_SLOT_STATUS, has_promise ? promised : 0);
  set_slot(ROLE_SLOT_EXPECTED, expected);
  set_slot(ROLE_SLOT_BID, offer);
  set_slot(ROLE_SLOT_BID_FLAG, bid ? 1 : 0);
  set_slot(ROLE_SLOT_JOB, job);
  set_slot(ROLE_SLOT_OFFERED, has_promise ? 1 : 0);
  const TRANSFER_OFFER* o = offer_of(offer);
  // The serial at opening lets the Set button find out whether the bid has changed while the
  // screen was up.
  set_slot(ROLE_SLOT_SERIAL, o ? o->serial : 0);
  return 1;
}

namespace {

// What the role screen would let the manager choose now.
struct ROLE_VIEW {
  const STAFF* s = nullptr;
  const CLUB* c = nullptr;
  bool playing_job = false;
  bool locked = false;  // a status has been promised already
  int64_t bid_value = 0;
};
ROLE_VIEW role_view() {
  ROLE_VIEW v;
  v.s = staff_at(slot(ROLE_SLOT_PERSON));
  v.c = seat_club();
  v.playing_job = is_playing_job(slot(ROLE_SLOT_JOB)) != 0;
  // Locking needs an expected status as well as a promise: a promise with status 0 leaves the rows
  // open.
  v.locked = slot(ROLE_SLOT_EXPECTED) && slot(ROLE_SLOT_OFFERED);
  v.bid_value = bid_value_of(slot(ROLE_SLOT_BID));
  return v;
}
// The event's counterpart to the conditions in the drawing: no choice for a job that is not a
// playing one, while locked, or for a person without player data.
bool status_row_active(const ROLE_VIEW& v, int status) {
  if (!v.playing_job || v.locked || !player_data_of(v.s)) return false;
  bool fee = false;
  return role_row_allowed(v.s, v.c, status, v.bid_value, &fee);
}
bool job_row_active(const STAFF* s, int job) {
  if (!contract_manager->suits_job_type(job, s)) return false;
  // Job 10 is not offered to someone who has both player and non-player data, even if he is suited
  // to it.
  return !(job == 10 && player_data_of(s) && non_player_data_of(s));
}

}  // namespace

void draw_contract_role_screen() {
  const ROLE_VIEW v = role_view();
  if (!v.s || !v.c || !contract_manager) {
    report_failure(kSource, __LINE__);
    draw_menubar(4, 0);
    return;
  }
  set_person_background(v.s);
  uint16_t c1 = PIXEL_WHITE, c2 = PIXEL_NAVY;
  club_kit_colours(v.c, 1, &c1, &c2);
  char name[PERSON_NAME_CAPACITY] = "", text[400];
  staff_name(v.s, name, sizeof name, 1);
  d().add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kBox, c2, 0, LAYOUT_CENTRED, 7, c1, name, 0, 0, 0, -1);
  // A flat widget without text lies over the title, so that a click on the name opens the person.
  d().add_guio(GUIO_CLICKABLE | GUIO_FLAT, 125, 10, 790, 70, 0, 0, 0, 0, 0, 0, 7, c1, "", 0, LINK_PERSON, v.s->id, -1);
  format_text(text, sizeof text, "Set Role At Club");
  add_screen_heading(text);
  const int rows = body_rows();
  static const uint8_t kNotes[2] = {2, 41};
  const int16_t notes = d().add_area(110, 140, 780, 545, 2, kNotes, rows, nullptr, AREA_NO_MARGIN, 0, -1);
  // One area holds the headings, the rows and the notes, so that they share their rows.
  const int16_t list = notes;
  int row = 0;
  bool starred = false, plus = false, fee_note = false;
  const bool playing = player_data_of(v.s) != nullptr;
  // The status list needs player data, not a playing job. With another job chosen the rows are
  // drawn but cannot be used.
  if (playing) {
    format_text(text, sizeof text, "Squad Status");
    add_cell(notes, 1, row, text, 0, 0, 0, true, false, PIXEL_YELLOW);
    row += 2;
    for (int status = 1; status <= 6; ++status, ++row) {
      char role[300] = "";
      SHORTLIST_MANAGER::format_squad_role(status, role, sizeof role);
      const bool expected = status == slot(ROLE_SLOT_EXPECTED);
      if (expected) starred = true;
      bool fee = false;
      const bool allowed = role_row_allowed(v.s, v.c, status, v.bid_value, &fee);
      const bool chosen = status == slot(ROLE_SLOT_STATUS);
      // Here the rows are to read and carry no action. When locked, the promised row keeps its
      // yellow and the others are grey.
      if (!v.playing_job || v.locked) {
        std::snprintf(text, sizeof text, expected ? "* %s" : "%s", role);
        add_cell(list, 1, row, text, 0, status, ROLE_STATUS, v.locked && chosen, false, PIXEL_YELLOW);
      } else if (allowed) {
        std::snprintf(text, sizeof text, expected ? "* %s" : "%s", role);
        add_cell(list, 1, row, text, ROLE_STATUS, status, ROLE_STATUS, true, false, chosen ? PIXEL_YELLOW : PIXEL_WHITE);
      } else {
        std::snprintf(text, sizeof text, "+ %s", role);
        add_cell(list, 1, row, text, 0, status, ROLE_STATUS, false, false, PIXEL_GREY);
        // Remembers that a row was refused, so the "+" note is written below; fee_note tells which
        // of the two reasons it gives.
        plus = true;
        if (fee) fee_note = true;
      }
    }
  }
  // With a single suited job there is nothing to choose, and the section is left out.
  if (count_suited_jobs(v.s) > 1) {
    ++row;
    format_text(text, sizeof text, "Job Description");
    add_cell(notes, 1, row, text, 0, 0, 0, true, false, PIXEL_YELLOW);
    row += 2;
    for (int job = 0; job <= 15; ++job) {
      if (!job_row_active(v.s, job)) continue;
      const char* title = job_title(job, 0, 1, nullptr);
      add_cell(list, 1, row++, title ? title : "", ROLE_JOB, job, ROLE_JOB, true, false,
               job == slot(ROLE_SLOT_JOB) ? PIXEL_YELLOW : PIXEL_WHITE);
    }
  }
  // A person with both player and non-player data gets no notes under the lists.
  if (!(playing && non_player_data_of(v.s))) {
    ++row;
    // The promise is looked up again for its date; if it has gone, the star is explained as the
    // player's expectation.
    const SQUAD_STATUS_OFFER* promise =
        slot(ROLE_SLOT_OFFERED) ? contract_manager->find_squad_status_offer(v.s, seat_manager(), v.c) : nullptr;
    if (starred) {
      if (promise) {
        char date[100] = "";
        promise->made_on.format_long_weekday_date(date, sizeof date, -1);
        format_text(text, sizeof text, "* Offered to the player on {}<%s - date eg Saturday 19th October>", 0, date);
      } else {
        format_text(text, sizeof text, "* Expected by the player");
      }
      add_cell(notes, 1, row++, text, 0, 0, 0, true, false, PIXEL_WHITE);
    }
    if (plus) {
      // The fee is named for someone coming from elsewhere; for one of the club's own the reason
      // given is his age.
      if (fee_note && present_club(v.s) != v.c)
        format_text(text, sizeof text, "+ Not allowed by the board because of large transfer fee");
      else
        format_text(text, sizeof text, "+ Not allowed by the board due to the players age");
      add_cell(notes, 1, row++, text, 0, 0, 0, true, false, PIXEL_WHITE);
    }
  }
  draw_menubar(4, 0);
  static const uint8_t kWidths[2] = {3, 1};
  const int16_t bar = d().add_area(100, 555, 790, 590, 2, kWidths, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  format_text(text, sizeof text, "Back");
  add_dialog_button(bar, 0, text, ROLE_BACK);
  const int chosen = slot(ROLE_SLOT_STATUS);
  // Set waits for a status of 1 to 6 when a player is to have a playing job. For other jobs a
  // status is not needed.
  const bool set_active = !(playing && v.playing_job) || (chosen >= 1 && chosen <= 6);
  format_text(text, sizeof text, "Set<%s - COMMENT - set squad status>", "");
  add_dialog_button(bar, 1, text, ROLE_SET, set_active);
}

int contract_role_screen_event(int widget) {
  if (returning_from_dialog()) return 0;
  int32_t value = 0;
  const int32_t action = used_action(widget, &value);
  const ROLE_VIEW v = role_view();
  if (!v.s || !v.c || !contract_manager) {
    // Back still works when the person or club can no longer be found, so the manager is not held
    // on the screen.
    if (action == ROLE_BACK) return SCREEN_CLOSE_STACKED;
    return menubar_handles(widget);
  }
  switch (action) {
    case ROLE_STATUS:
      // Only a row the drawing would offer now.
      if (value >= 1 && value <= 6 && status_row_active(v, value)) set_slot(ROLE_SLOT_STATUS, value);
      return SCREEN_REDRAW_AGAIN;
    case ROLE_JOB:
      // The same tests as in the drawing, so a late click on a row no longer offered changes
      // nothing but still causes a redraw.
      if (value >= 0 && value <= 15 && count_suited_jobs(v.s) > 1 && job_row_active(v.s, value))
        set_slot(ROLE_SLOT_JOB, value);
      return SCREEN_REDRAW_AGAIN;
    case ROLE_BACK:
      return SCREEN_CLOSE_STACKED;
    case ROLE_SET: {
      const int status = slot(ROLE_SLOT_STATUS);
      const bool playing = player_data_of(v.s) != nullptr;
      // Repeats the rule that greys the Set button, because the event may come from an older
      // drawing.
      if (playing && v.playing_job && (status < 1 || status > 6)) return SCREEN_REDRAW_AGAIN;
      // The promise is recorded before the bid is checked, so it stands even when the bid turns
      // out to have changed. A status outside 1 to 6 promises nothing.
      if (status >= 1 && status <= 6) contract_manager->add_squad_status_offer(v.s, seat_manager(), v.c, status);
      const int32_t bid = slot(ROLE_SLOT_BID);
      if (bid >= 0 && offer_changed(bid, slot(ROLE_SLOT_SERIAL))) {
        open_offer_changed_screen(bid, slot(ROLE_SLOT_SERIAL));
        return SCREEN_REDRAW_AGAIN;
      }
      // The arguments are read from this screen's slots before the call opens the next screen with
      // slots of its own.
      open_offer_for(v.s, bid, slot(ROLE_SLOT_BID_FLAG), status, slot(ROLE_SLOT_JOB));
      return SCREEN_REDRAW;
    }
    default:
      return menubar_handles(widget);
  }
}

// Opens the role screen from a news item: parameter 0 is the person and, for type 4004, parameter
// 7 the offer. When that offer is gone the id becomes -1 while the bid flag stays set.
int contract_role_news_action(const STAFF* manager, int32_t key) {
  NEWS_ITEM item;
  if (!news || !manager || !news->find_item(manager, key, &item) || !staff_at(item.get_param(0))) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  int32_t offer = -1;
  int bid = 0;
  if (item.type == 4004) {
    const TRANSFER_OFFER* o = offer_of(item.get_param(7));
    offer = o ? o->id : -1;
    bid = 1;
  }
  return open_contract_role_screen(staff_at(item.get_param(0)), offer, bid, 0);
}

// ---- Offer Contract ----

namespace {

const STAFF* offer_person() { return staff_at(slot(OFFER_SLOT_PERSON)); }
// The slot holds -1 for an offer without a bid, and also when the bid could not be found at
// opening.
bool is_bid() { return slot(OFFER_SLOT_BID) >= 0; }

// The most the club would pay in the user's terms of a weekly wage, 0 without finances. For a
// player the status matters in a bid; otherwise -1 is passed.
int32_t wage_ceiling(const STAFF* s, const CLUB* c, int job, int status, bool bid) {
  const CLUB_FINANCE* f = finance ? finance->get_club_finance(c) : nullptr;
  if (!f) return 0;
  if (is_playing_job(job)) return f->max_affordable_wage(s, bid ? status : -1);
  int32_t most = f->max_staff_wage(job);
  const STAFF_CONTRACT* main = contract_manager->get_contract(s);
  // Staff already at the club may be offered at least what they earn now: with a limit of 500 and
  // a wage of 800 the ceiling is 800.
  if (main && main->club == c->id) most = std::max(most, contract_manager->get_wage(s));
  return most;
}

// The lowest fee for a minimum fee clause: 70 percent of the player's value, then one coarse step
// down. A value of 1,000,000 gives 700,000 before the step. It is worked out in 64 bits, held
// between 0 and the 32-bit limit, and is 0 for someone who is no player.
int32_t least_release_fee(const STAFF* s, const CLUB* c) {
  if (!player_data_of(s)) return 0;
  const int64_t value = contract_manager->compute_staff_value(s, c, 1, -1);
  CASH cash(static_cast<int32_t>(std::clamp<int64_t>(value * 7 / 10, 0, INT32_MAX)));
  return std::max(0, cash.step_down(CASH_COARSE_STEPS));
}

int open_offer(int32_t offer, const STAFF* s, int status, int job, int view, bool for_bid) {
  const CLUB* c = seat_club();
  if (!s || !c || !contract_manager) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const TRANSFER_OFFER* o = for_bid ? offer_of(offer) : nullptr;
  const CLUB_FINANCE* f = finance ? finance->get_club_finance(c) : nullptr;
  int64_t funds = f ? f->available_transfer_funds(s, 0) : 0;
  // The bid's own fee is already spoken for. With funds of 3,000,000 and a bid of 2,200,000 at
  // most 800,000 is left for the signing fee.
  if (o) funds -= o->fee;
  // Holds the rest between 0 and kFeeMost: overspent funds allow no fee, and 9,000,000 allows
  // 5,000,000.
  const int32_t fee_most = static_cast<int32_t>(std::clamp<int64_t>(funds, 0, kFeeMost));
  const int32_t wage_most = wage_ceiling(s, c, job, status, for_bid);
  const int32_t least_release = least_release_fee(s, c);
  const int32_t least_wage =
      for_bid && player_data_of(s) ? contract_manager->get_lowest_acceptable_wage(s, c) : 0;
  // No leave callback: the screen manager calls it when a dialog opens over the screen, and
  // the desired contract must outlive the dialogs. It goes with the screen's entry.
  if (!screen_manager.open_screen(draw_offer_contract_screen, offer_contract_screen_event, 1)) return 0;
  set_slot(OFFER_SLOT_PERSON, s->id);
  set_slot(OFFER_SLOT_VIEW, view);
  // An empty slot tells the first drawing to prepare the contracts.
  set_slot(OFFER_SLOT_DESIRED, 0);
  set_slot(OFFER_SLOT_BID, o ? o->id : -1);
  set_slot(OFFER_SLOT_BID_ID, o ? o->id : -1);
  set_slot(OFFER_SLOT_SERIAL, o ? o->serial : -1);
  // A bid's contract screen can also be for a part-exchange player. He is recognised by not being
  // the person the offer is for, and Cancel then takes him out of the deal instead of answering
  // the bid.
  set_slot(OFFER_SLOT_EXCHANGE, o && o->person != s->id ? 1 : 0);
  set_slot(OFFER_SLOT_PUBLIC, o ? o->public_bid : 0);
  set_slot(OFFER_SLOT_JOB, job);
  set_slot(OFFER_SLOT_EARLIEST_MONTH, 0);
  set_slot(OFFER_SLOT_EARLIEST_YEAR, 1900);
  set_slot(OFFER_SLOT_END_MONTH, 0);
  set_slot(OFFER_SLOT_END_YEAR, 1900);
  set_slot(OFFER_SLOT_STATUS, status);
  // Clears the run of slots that hold the "-" widgets of the release fee and the bonuses; -1
  // stands for a row that is not drawn.
  for (int i = OFFER_SLOT_RELEASE_MINUS; i <= OFFER_SLOT_BONUS_MINUS + 2; ++i) set_slot(i, -1);
  set_slot(OFFER_SLOT_FEE_MOST, fee_most);
  set_slot(OFFER_SLOT_LEAST_WAGE, least_wage);
  set_slot(OFFER_SLOT_LEAST_RELEASE, least_release);
  set_slot(OFFER_SLOT_WAGE_MOST, wage_most);
  set_slot(OFFER_SLOT_REASON, 0);
  set_slot(OFFER_SLOT_RATING, 0);
  return 1;
}

// The first drawing's work: the desired contract, and the negotiation contract prepared.
STAFF_CONTRACT* prepare_contracts(const STAFF* s, const CLUB* c, STAFF_CONTRACT* n) {
  // What the person would like is worked out apart from what is being offered. The drawings mark
  // his requests from it and the "=" buttons copy from it.
  STAFF_CONTRACT wanted{};
  wanted.person = s->id;
  wanted.club = c->id;
  uint32_t reason = 0;
  float rating = 0;
  const int status = slot(OFFER_SLOT_STATUS);
  // A status outside 1 to 7 is passed as 255, so -1 or 0 from the role screen does not reach the
  // calculation.
  wanted.set_to_desired_contract(s, c, slot(OFFER_SLOT_BID_ID), status >= 1 && status <= 7 ? status : 255,
                                 slot(OFFER_SLOT_JOB), &reason, &rating);
  set_slot(OFFER_SLOT_REASON, static_cast<int32_t>(reason));
  // Slots hold whole numbers, so the rating is stored in thousandths: 6.35 becomes 6350, and a
  // negative rating 0.
  set_slot(OFFER_SLOT_RATING, static_cast<int32_t>(std::max(0.0f, rating) * 1000));
  const CONTRACT_OFFER* open = contract_manager->has_offer_from(s, c);
  // An offer already made to him is taken up again with its job, so the manager changes the terms
  // he last sent. Trial and loan offers do not count.
  if (open && contract_type(open->terms) != CONTRACT_TRIAL && contract_type(open->terms) != CONTRACT_LOAN) {
    *n = open->terms;
    set_slot(OFFER_SLOT_JOB, open->job);
  } else if (n->person != s->id || n->club != c->id) {
    *n = wanted;
    contract_manager->match_negotiated_terms(n);
  }
  // Applies to terms from either source, as the funds may have shrunk since they were set. The
  // unary plus passes the field's value, not a reference to it.
  n->signing_fee = std::min(+n->signing_fee, slot(OFFER_SLOT_FEE_MOST));
  const STAFF_CONTRACT* main = contract_manager->get_contract(s);
  // The start for the choice of end dates: the end of his contract with this club, or 32 days
  // before today for someone new.
  DATE earliest = main && main->club == c->id ? main->end : current_date.subtract_days(32);
  set_slot(OFFER_SLOT_EARLIEST_MONTH, earliest.get_month());
  set_slot(OFFER_SLOT_EARLIEST_YEAR, earliest.get_year());
  // The end date is edited as month and year in slots; set_end_date writes it back to the contract
  // when the offer is made.
  set_slot(OFFER_SLOT_END_MONTH, n->end.get_month());
  set_slot(OFFER_SLOT_END_YEAR, n->end.get_year());
  // The desired contract now hangs on the slot, so later drawings find it and do not prepare
  // again, which keeps the manager's changes.
  return keep_screen_value(OFFER_SLOT_DESIRED, wanted);
}

int64_t senior_apps(int32_t id) {
  const STAFF* s = staff_at(id);
  // Unknown persons and those without player data count 0 and so sort to the end.
  if (!s || !player_data_of(s)) return 0;
  return player_stats ? static_cast<int64_t>(player_stats->get_stat(player_data_of(s), 6, 1, 6.5f)) : 0;
}
int reputation_of(int32_t id) {
  const PLAYER* p = player_data_of(staff_at(id));
  return p ? p->home_reputation : 0;
}

}  // namespace

// More appearances come first, and equal numbers are settled by reputation. When both are equal
// neither comes first, and the stable sort keeps the squad's order.
bool compare_squad_players_by_appearances(int32_t a, int32_t b) {
  const int64_t x = senior_apps(a), y = senior_apps(b);
  if (x != y) return x > y;
  return reputation_of(a) > reputation_of(b);
}

// Sorts twice: first by appearances to choose the 20 most used players, then by name for the menu.
// The cut has to come between the two, or the list would hold the first 20 names of the alphabet.
std::vector<int32_t> squad_dropdown_players(const CLUB* c) {
  std::vector<int32_t> squad;
  if (!c) return squad;
  FOR_EACH_LINK(c->squad, i) squad.push_back(LINK{c->squad[i]});  // by value: the record is packed
  std::stable_sort(squad.begin(), squad.end(), compare_squad_players_by_appearances);
  if (squad.size() > kDropdownPlayers) squad.resize(kDropdownPlayers);
  std::vector<std::pair<std::string, int32_t>> named;
  for (const int32_t id : squad) {
    const STAFF* s = staff_at(id);
    // Links to unknown persons are dropped after the cut, so the menu may hold fewer than 20.
    if (!s) continue;
    char name[PERSON_NAME_CAPACITY] = "";
    staff_name(s, name, sizeof name, 4);
    named.emplace_back(name, id);
  }
  std::stable_sort(named.begin(), named.end(), [](const auto& x, const auto& y) {
    return compare_text(x.first.c_str(), y.first.c_str(), 0, -1) < 0;
  });
  std::vector<int32_t> out;
  for (const auto& e : named) out.push_back(e.second);
  return out;
}

int open_offer_contract_screen(const STAFF* s, int status, int job, int view) {
  return open_offer(-1, s, status, job, view, false);
}
int open_offer_contract_screen_for_bid(int32_t offer, const STAFF* s, int status, int job, int view) {
  return open_offer(offer, s, status, job, view, true);
}

STAFF_CONTRACT* desired_contract() { return find_screen_value<STAFF_CONTRACT>(OFFER_SLOT_DESIRED); }
void free_desired_contract() { free_screen_object(OFFER_SLOT_DESIRED); }

namespace {

// The menu for moving to another squad member appears when the person has his main contract here,
// is not on trial and has a playing job.
bool squad_menu_shown(const STAFF* s, const CLUB* c) {
  const STAFF_CONTRACT* main = contract_manager->get_contract(s);
  return main && main->club == c->id && contract_type(*main) != CONTRACT_TRIAL && is_playing_job(s->club_job);
}

// Bonuses the view lists: by position.
int32_t bonus_ceiling(const STAFF* s, const CLUB* c) {
  const CLUB_FINANCE* f = finance ? finance->get_club_finance(c) : nullptr;
  return f ? f->max_affordable_wage(s, 255) / 10 : 0;
}
// The bonuses are goals, assists and, for any other number, clean sheets. A negative amount means
// that the bonus is not part of the contract, while 0 is an offered bonus of nothing.
int32_t bonus_amount(const STAFF_CONTRACT* k, int j) {
  return j == 0 ? k->goal_bonus : j == 1 ? k->assist_bonus : k->clean_sheet_bonus;
}
// When he is not willing, his requests are not marked and the note about them is left out.
bool willing(const STAFF_CONTRACT* wanted) { return contract_manager->contract_can_be_renewed(wanted) != 0; }

void draw_bonuses(STAFF_CONTRACT* n, const STAFF_CONTRACT* wanted, const STAFF* s, const CLUB* c, int top,
                  int bottom) {
  static const uint8_t kWidths[9] = {2, 1, 14, 2, 8, 2, 2, 2, 6};
  int rows = 1;
  const int16_t area = add_view_area(top, bottom, 9, kWidths, &rows);
  char text[300], amount[CASH_TEXT_MIN + 40];
  format_text(text, sizeof text, "Offer player the following bonuses:-");
  add_cell(area, 2, 0, text, 0, 0, 0, true, false, PIXEL_WHITE);
  const int32_t ceiling = bonus_ceiling(s, c);
  const bool keen = willing(wanted);
  int row = 2;
  for (int j = 0; j < BONUS_COUNT; ++j) {
    // Cleared before the test, so that a bonus which does not apply or is not offered leaves no
    // widget number from an earlier drawing.
    set_slot(OFFER_SLOT_BONUS_MINUS + j, -1);
    if (!STAFF_CONTRACT::bonus_applies(s, j)) continue;
    // The drawing itself lowers a bonus above the ceiling, which also covers amounts set by adding
    // one without a limit.
    if (bonus_amount(n, j) > ceiling) n->set_bonus(j, ceiling);
    const int32_t asked = bonus_amount(wanted, j), offered = bonus_amount(n, j);
    // A request is shown when the club could meet it. Clicking the amount has the same effect as
    // "=".
    if (asked >= 0 && keen && ceiling >= asked) {
      add_cell(area, 0, row, "*", 0, 0, 0, true, false, PIXEL_YELLOW);
      money(asked, 10, amount, sizeof amount);
      std::snprintf(text, sizeof text, "(%s)", amount);
      add_cell(area, 8, row, text, BONUS_ASKED, j, BONUS_ASKED, true, false, PIXEL_WHITE);
    }
    STAFF_CONTRACT::bonus_type_name(j, text, sizeof text);
    // A bonus not offered is drawn grey, yet its name and amount can be clicked to add it. The
    // amount shown is the one adding would give: his request, or a tenth of the offered wage.
    if (offered < 0) {
      add_cell(area, 2, row, text, BONUS_ADD, j, BONUS_ADD, true, false, PIXEL_GREY);
      add_cell(area, 3, row, "-", BONUS_ADD, j, BONUS_DOWN, false, true, PIXEL_GREY);
      money(asked >= 0 ? asked : n->wage / 10, 10, amount, sizeof amount);
      add_cell(area, 4, row, amount, BONUS_ADD, j, BONUS_ADD, true, true, PIXEL_GREY);
      add_cell(area, 5, row, "+", BONUS_ADD, j, BONUS_UP, false, true, PIXEL_GREY);
      add_cell(area, 6, row, "=", BONUS_ADD, j, BONUS_ASKED, false, true, PIXEL_GREY);
    } else {
      add_cell(area, 2, row, text, BONUS_REMOVE, j, BONUS_REMOVE, true, false, PIXEL_WHITE);
      money(offered, 10, amount, sizeof amount);
      // A text of more than 8 characters is made again with another ladder, so that it fits the
      // narrow cell. update_bonus_row must follow the same rule.
      if (std::strlen(amount) > 8) money(offered, 9, amount, sizeof amount);
      int16_t value = -1;
      // The preset action carries the bonus number, as BONUS_PRESET + j, because a menu entry's
      // item is already taken by its amount.
      const int16_t minus = add_step_cells(area, 3, row, BONUS_DOWN, offered > 5, amount, BONUS_PRESET + j, BONUS_UP,
                                           offered < ceiling, BONUS_ASKED, j, &value);
      set_slot(OFFER_SLOT_BONUS_MINUS + j, minus);
      // The menu hangs on the value cell, so clicking the amount drops down the presets.
      const int16_t menu = d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_DROP_DOWN | kBox, PIXEL_GREEN, value);
      for (const int32_t preset : bonus_presets(ceiling)) {
        money(preset, 10, amount, sizeof amount);
        screen_add_button(menu, amount, BONUS_PRESET + j, preset);
      }
    }
    ++row;
  }
  if (keen) {
    format_text(text, sizeof text, "* Requested by the player");
    add_cell(area, 2, rows - 1, text, 0, 0, 0, true, false, PIXEL_WHITE);
  }
}

// The release fee can go down to 5, unless a minimum fee clause is held, which raises the floor to
// the figure set at opening.
int32_t least_fee_of(const STAFF_CONTRACT* n) {
  return n->release_clauses[CLAUSE_MINIMUM_FEE] ? slot(OFFER_SLOT_LEAST_RELEASE) : 5;
}

bool clause_listed(const STAFF* s, const CLUB* c, int clause) {
  return STAFF_CONTRACT::clause_available(s, c, clause);
}

void draw_clauses(STAFF_CONTRACT* n, const STAFF_CONTRACT* wanted, const STAFF* s, const CLUB* c, int top,
                  int bottom) {
  static const uint8_t kWidths[9] = {2, 1, 14, 2, 8, 2, 2, 2, 6};
  int rows = 1;
  const int16_t area = add_view_area(top, bottom, 9, kWidths, &rows);
  char text[300], amount[CASH_TEXT_MIN + 40];
  const bool keen = willing(wanted);
  set_slot(OFFER_SLOT_RELEASE_MINUS, -1);
  int row = 0;
  format_text(text, sizeof text, "Offer player the following clauses:-");
  add_cell(area, 2, row, text, 0, 0, 0, true, false, PIXEL_WHITE);
  row += 2;
  const auto clause_row = [&](int clause) {
    if (!clause_listed(s, c, clause)) return;
    // The star shows a clause he asked for, whether or not the manager has granted it.
    if (wanted->release_clauses[clause] && keen) add_cell(area, 0, row, "*", 0, 0, 0, true, false, PIXEL_YELLOW);
    STAFF_CONTRACT::clause_type_name(clause, text, sizeof text);
    const bool held = n->release_clauses[clause] != 0;
    // The action switches with the state, so the same row adds or removes. The marker stays
    // CLAUSE_ADD in both cases.
    add_cell(area, 2, row, text, held ? CLAUSE_REMOVE : CLAUSE_ADD, clause, CLAUSE_ADD, true, false,
             held ? PIXEL_WHITE : PIXEL_GREY);
    ++row;
  };
  // Clauses 0 to 3 share one release fee, so its row is active when at least one of them is listed
  // and held. fee_clause_held asks the same for the events.
  bool fee_clause = false;
  for (int clause = 0; clause < 4; ++clause) {
    clause_row(clause);
    if (clause_listed(s, c, clause) && n->release_clauses[clause]) fee_clause = true;
  }
  format_text(text, sizeof text, "Clause Release Fee");
  add_cell(area, 2, row, text, 0, 0, 0, fee_clause, false, PIXEL_WHITE);
  const int32_t fee = n->release_fee;
  const int32_t least = least_fee_of(n);
  money(fee, 6, amount, sizeof amount);
  // A text of 9 characters or more is made again with the other ladder to fit the cell;
  // clauses_event repeats this after a step.
  if (std::strlen(amount) >= 9) money(fee, 5, amount, sizeof amount);
  if (fee_clause) {
    int16_t value = -1;
    const int16_t minus = add_step_cells(area, 3, row, RELEASE_DOWN, fee > least, amount, RELEASE_PRESET, RELEASE_UP,
                                         fee < RELEASE_FEE_MOST, RELEASE_DESIRED, 0, &value);
    set_slot(OFFER_SLOT_RELEASE_MINUS, minus);
    const int16_t menu = d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_DROP_DOWN | kBox, PIXEL_GREEN, value);
    for (const int32_t preset : release_presets()) {
      money(preset, 5, text, sizeof text);
      // Presets below the floor are shown but cannot be chosen. With a floor of 300,000 the
      // entries 0, 100,000 and 250,000 are inactive.
      if (preset < least) add_inactive_list_entry(menu, text);
      else screen_add_button(menu, text, RELEASE_PRESET, preset);
    }
  } else {
    // The row keeps its place without a fee clause, but all four cells are greyed and have no
    // action.
    add_cell(area, 3, row, "-", 0, 0, RELEASE_DOWN, false, true, PIXEL_GREY);
    add_cell(area, 4, row, amount, 0, 0, RELEASE_PRESET, false, true, PIXEL_GREY);
    add_cell(area, 5, row, "+", 0, 0, RELEASE_UP, false, true, PIXEL_GREY);
    add_cell(area, 6, row, "=", 0, 0, RELEASE_DESIRED, false, true, PIXEL_GREY);
  }
  row += 2;
  format_text(text, sizeof text, "Non Release Fee Clauses:-");
  add_cell(area, 2, row++, text, 0, 0, 0, true, false, PIXEL_WHITE);
  ++row;
  // This clause has no fee, so it stands under its own heading and does not switch on the fee row.
  clause_row(CLAUSE_MANAGER_JOB);
  if (keen) {
    format_text(text, sizeof text, "* Requested by the player");
    add_cell(area, 2, rows - 1, text, 0, 0, 0, true, false, PIXEL_WHITE);
  }
}

}  // namespace

// Looks like a menu entry but is a label without an action, so a click on it chooses nothing.
void add_inactive_list_entry(int16_t list, const char* text) {
  screen_add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_GREEN, PIXEL_YELLOW, 1, 1, PIXEL_GREY, text, 0, 0, 0,
                  list);
}

// Five equal parts of the ceiling: 2,000 gives 400, 800, 1,200, 1,600 and 2,000. The event builds
// the list again to check a choice, so both must use the same ceiling. The product is made in 64
// bits to avoid overflow.
std::vector<int32_t> bonus_presets(int32_t ceiling) {
  std::vector<int32_t> out;
  for (int k = 1; k <= 5; ++k) out.push_back(static_cast<int32_t>(int64_t{k} * ceiling / 5));
  return out;
}
// One fixed list serves the menu and the check in clauses_event, so the amounts shown are also the
// ones accepted.
const std::vector<int32_t>& release_presets() {
  static const std::vector<int32_t> kPresets = {0,       100000,  250000,   500000,  1000000,
                                                2500000, 5000000, 10000000, 15000000};
  return kPresets;
}

void draw_offer_contract_screen() {
  const STAFF* s = offer_person();
  const CLUB* c = seat_club();
  STAFF_CONTRACT* n = negotiation();
  const int view = slot(OFFER_SLOT_VIEW);
  const bool playing = is_playing_job(slot(OFFER_SLOT_JOB)) != 0;
  // Bonuses and Clauses belong to playing jobs, so any other job must be on the Basic view.
  if (!s || !c || !n || !contract_manager || view < 1 || view > 3 || (!playing && view != OFFER_VIEW_BASIC)) {
    report_failure(kSource, __LINE__);
    draw_menubar(4, 0);
    return;
  }
  STAFF_CONTRACT* wanted = desired_contract();
  // Happens on the first drawing and again after the squad menu has freed the desired contract.
  if (!wanted) wanted = prepare_contracts(s, c, n);
  if (!wanted) {
    report_failure(kSource, __LINE__);
    draw_menubar(4, 0);
    return;
  }
  set_person_background(s);
  add_person_title(s, c, club_at(s->club));
  char text[300];
  if (squad_menu_shown(s, c)) {
    uint16_t c1 = PIXEL_WHITE, c2 = PIXEL_NAVY;
    club_kit_colours(c, 1, &c1, &c2);
    const int16_t box = d().add_guio(GUIO_CLICKABLE, 105, 15, 120, 35, 0, 0, kBox, c2, 0, LAYOUT_CENTRED, 3, c1, "",
                                     OFFER_SQUAD, 0, 0, -1);
    const int16_t menu = d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_DROP_DOWN | kBox, PIXEL_GREEN, box);
    for (const int32_t id : squad_dropdown_players(c)) {
      // The person on the screen is not listed in his own menu, and the event ignores his id as
      // well.
      if (id == s->id) continue;
      char name[PERSON_NAME_CAPACITY] = "";
      staff_name(staff_at(id), name, sizeof name, 4);
      screen_add_button(menu, name, OFFER_SQUAD, id);
    }
  }
  format_text(text, sizeof text, "Offer Contract");
  add_screen_heading(text);
  int top = 140, bottom = 545;
  if (playing) {
    // ldb-templates
    static const char* const kTabs[3] = {"Basic", "Bonuses", "Clauses"};
    CHOICE_ITEM items[3] = {};
    for (int i = 0; i < 3; ++i) {
      items[i].font = -1;
      format_text(items[i].text, sizeof items[i].text, kTabs[i]);
      items[i].action = OFFER_VIEW;
      items[i].value = i + 1;
    }
    // The tab rows take space from the body and adjust top and bottom, so the view must be drawn
    // after them with the new limits.
    add_screen_tab_rows(items, 3, view, &top, &bottom, 1);
  }
  if (view == OFFER_VIEW_BASIC) draw_basic_contract_terms(n, wanted, s, top, bottom);
  else if (view == OFFER_VIEW_BONUSES) draw_bonuses(n, wanted, s, c, top, bottom);
  else draw_clauses(n, wanted, s, c, top, bottom);
  draw_menubar(4, 0);
  // With a bid or a standing offer, leaving and calling it off are two things, so Back and Cancel
  // both appear. Otherwise the button named "Cancel" merely leaves and carries OFFER_BACK.
  const bool three = is_bid() || contract_manager->has_offer_from(s, c);
  static const uint8_t kThree[3] = {1, 1, 1};
  static const uint8_t kTwo[2] = {1, 1};
  const int16_t bar =
      d().add_area(100, 555, 790, 590, three ? 3 : 2, three ? kThree : kTwo, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  int column = 0;
  if (three) {
    format_text(text, sizeof text, "Back");
    add_dialog_button(bar, column++, text, OFFER_BACK);
    format_text(text, sizeof text, "Cancel");
    add_dialog_button(bar, column++, text, OFFER_CANCEL);
  } else {
    format_text(text, sizeof text, "Cancel");
    add_dialog_button(bar, column++, text, OFFER_BACK);
  }
  format_text(text, sizeof text, "Offer");
  add_dialog_button(bar, column, text, OFFER_OFFER);
}

namespace {

// The in-place update of an offered bonus's row after a step.
void update_bonus_row(int j, const STAFF_CONTRACT* n, int32_t ceiling) {
  const int16_t minus = static_cast<int16_t>(slot(OFFER_SLOT_BONUS_MINUS + j));
  const int32_t amount = bonus_amount(n, j);
  char text[CASH_TEXT_MIN + 40];
  money(amount, 10, text, sizeof text);
  if (std::strlen(text) > 8) money(amount, 9, text, sizeof text);
  send_step_row(minus, BONUS_DOWN, amount > 5, text, BONUS_UP, amount < ceiling);
}

int bonuses_event(int32_t action, int32_t value, STAFF_CONTRACT* n, const STAFF_CONTRACT* wanted, const STAFF* s,
                  const CLUB* c) {
  const bool in_view = slot(OFFER_SLOT_VIEW) == OFFER_VIEW_BONUSES;
  const int32_t ceiling = bonus_ceiling(s, c);
  // Menu choices come first, as their bonus number is in the action and the amount in value. For
  // the other bonus actions value is the bonus number.
  if (action >= BONUS_PRESET && action < BONUS_PRESET + BONUS_COUNT) {
    const int j = action - BONUS_PRESET;
    const std::vector<int32_t> presets = bonus_presets(ceiling);
    // The amount is accepted when it is among the presets for the present ceiling, so an entry
    // from an older menu has no effect after the ceiling has moved.
    if (in_view && STAFF_CONTRACT::bonus_applies(s, j) && bonus_amount(n, j) >= 0 &&
        std::find(presets.begin(), presets.end(), value) != presets.end())
      n->set_bonus(j, value);
    return SCREEN_REDRAW_AGAIN;
  }
  // Leaves actions of other views to the next handler in the chain.
  if (action < BONUS_ADD || action > BONUS_ASKED) return TERMS_NOT_HANDLED;
  const int j = value;
  if (!in_view || j < 0 || j >= BONUS_COUNT || !STAFF_CONTRACT::bonus_applies(s, j)) return SCREEN_REDRAW_AGAIN;
  const int32_t offered = bonus_amount(n, j), asked = bonus_amount(wanted, j);
  switch (action) {
    case BONUS_UP:
    case BONUS_DOWN: {
      const int16_t minus = static_cast<int16_t>(slot(OFFER_SLOT_BONUS_MINUS + j));
      // The three widgets must still be this bonus's row before they are changed in place. If not,
      // the whole screen is drawn again and no step is taken.
      if (offered < 0 || !drew(minus, BONUS_DOWN, j) || !drew(minus + 1, BONUS_PRESET + j, j) ||
          !drew(minus + 2, BONUS_UP, j))
        return SCREEN_REDRAW_AGAIN;
      // A step beyond the range is refused here too, because the button may have been greyed after
      // the click was sent.
      if (action == BONUS_UP ? offered >= ceiling : offered <= 5) return SCREEN_REDRAW_AGAIN;
      CASH cash(offered);
      const int32_t stepped = action == BONUS_UP ? cash.step_up(CASH_FINE_STEPS) : cash.step_down(CASH_FINE_STEPS);
      // A step never takes the bonus away: it stops at 0, and at the ceiling going up.
      n->set_bonus(j, action == BONUS_UP ? std::min(stepped, std::max(ceiling, offered)) : std::max(stepped, 0));
      // The row is updated alone and 0 is returned, so a step does not redraw the screen.
      update_bonus_row(j, n, ceiling);
      return 0;
    }
    case BONUS_ASKED:
      if (offered < 0 && asked < 0) return SCREEN_REDRAW_AGAIN;
      // Sets what he asked for, or a tenth of the wage he wants if he did not ask, but not more
      // than the ceiling: a request of 3,000 under a ceiling of 2,000 gives 2,000.
      n->set_bonus(j, std::min(asked >= 0 ? asked : wanted->wage / 10, ceiling));
      return SCREEN_REDRAW_AGAIN;
    case BONUS_ADD:
      // An existing bonus is left as it is. The ceiling is applied by the drawing that follows.
      if (offered < 0) n->set_bonus(j, asked >= 0 ? asked : n->wage / 10);
      return SCREEN_REDRAW_AGAIN;
    case BONUS_REMOVE:
      n->remove_bonus(j);
      return SCREEN_REDRAW_AGAIN;
    default:
      return SCREEN_REDRAW_AGAIN;
  }
}

bool fee_clause_held(const STAFF_CONTRACT* n, const STAFF* s, const CLUB* c) {
  for (int clause = 0; clause < 4; ++clause)
    if (clause_listed(s, c, clause) && n->release_clauses[clause]) return true;
  return false;
}

// Takes the clause and release fee actions and passes on the rest. Each change but a step asks for
// a full drawing, since it can alter which cells are active.
int clauses_event(int32_t action, int32_t value, STAFF_CONTRACT* n, const STAFF_CONTRACT* wanted, const STAFF* s,
                  const CLUB* c) {
  if (action != CLAUSE_ADD && action != CLAUSE_REMOVE && (action < RELEASE_PRESET || action > RELEASE_DESIRED))
    return TERMS_NOT_HANDLED;
  if (slot(OFFER_SLOT_VIEW) != OFFER_VIEW_CLAUSES) return SCREEN_REDRAW_AGAIN;
  // Worked out before the change, from the clauses held now.
  const int32_t least = least_fee_of(n);
  switch (action) {
    case CLAUSE_ADD:
    case CLAUSE_REMOVE:
      if (value < 0 || value >= CLAUSE_COUNT || value == CLAUSE_NON_PLAYING || !clause_listed(s, c, value))
        return SCREEN_REDRAW_AGAIN;
      if (action == CLAUSE_REMOVE) {
        n->remove_clause(value);
        return SCREEN_REDRAW_AGAIN;
      }
      // Adding the minimum fee clause lifts a lower fee to the floor: 100,000 with a floor of
      // 300,000 becomes 300,000, and a higher fee stays.
      if (value == CLAUSE_MINIMUM_FEE) n->release_fee = std::max(+n->release_fee, slot(OFFER_SLOT_LEAST_RELEASE));
      n->add_clause(value);
      return SCREEN_REDRAW_AGAIN;
    case RELEASE_PRESET: {
      const auto& presets = release_presets();
      // Needs a held fee clause, an amount on the list and one not under the floor, as inactive
      // entries are no choices.
      if (fee_clause_held(n, s, c) && value >= least && std::find(presets.begin(), presets.end(), value) != presets.end())
        n->release_fee = value;
      return SCREEN_REDRAW_AGAIN;
    }
    case RELEASE_DESIRED:
      if (!fee_clause_held(n, s, c)) return SCREEN_REDRAW_AGAIN;
      // Takes the fee he wants, which the minimum fee clause can then raise to its floor.
      n->release_fee = wanted->release_fee;
      if (n->release_clauses[CLAUSE_MINIMUM_FEE])
        n->release_fee = std::max(+n->release_fee, slot(OFFER_SLOT_LEAST_RELEASE));
      return SCREEN_REDRAW_AGAIN;
    default: {  // the steps
      const int16_t minus = static_cast<int16_t>(slot(OFFER_SLOT_RELEASE_MINUS));
      // Without a held fee clause, or with widgets from another drawing, the step becomes a plain
      // redraw.
      if (!fee_clause_held(n, s, c) || !drew(minus, RELEASE_DOWN) || !drew(minus + 1, RELEASE_PRESET) ||
          !drew(minus + 2, RELEASE_UP))
        return SCREEN_REDRAW_AGAIN;
      const bool up = action == RELEASE_UP;
      if (up ? n->release_fee >= RELEASE_FEE_MOST : n->release_fee <= least) return SCREEN_REDRAW_AGAIN;
      CASH cash(n->release_fee);
      const int32_t stepped = up ? cash.step_up(CASH_COARSE_STEPS) : cash.step_down(CASH_COARSE_STEPS);
      // The fee stops at its least fee going down.
      n->release_fee = up ? stepped : std::max(stepped, least);
      char text[CASH_TEXT_MIN + 40];
      money(n->release_fee, 6, text, sizeof text);
      if (std::strlen(text) >= 9) money(n->release_fee, 5, text, sizeof text);
      // The steps are greyed at the same limits as in draw_clauses.
      send_step_row(minus, RELEASE_DOWN, n->release_fee > least, text, RELEASE_UP, n->release_fee < RELEASE_FEE_MOST);
      return 0;
    }
  }
}

void set_end_date(STAFF_CONTRACT* n) {
  // The contract ends on the day it starts, but not later than the 28th, a day every month has: a
  // start on the 31st gives the 28th.
  const int day = std::min(n->start.get_day_of_month(), 28);
  n->end.set_date(day, std::clamp(slot(OFFER_SLOT_END_MONTH), 0, 11), slot(OFFER_SLOT_END_YEAR), -1);
}

}  // namespace

// Handles its own buttons first, then offers the event to the basic terms, the bonuses and the
// clauses in turn, and last to the menubar. Each handler answers TERMS_NOT_HANDLED for what is not
// its own.
int offer_contract_screen_event(int widget) {
  if (returning_from_dialog()) return 0;
  int32_t value = 0;
  const int32_t action = used_action(widget, &value);
  const STAFF* s = offer_person();
  const CLUB* c = seat_club();
  STAFF_CONTRACT* n = negotiation();
  STAFF_CONTRACT* wanted = desired_contract();
  if (!n) return contract_screen_failure(__LINE__);
  if (!s || !c || !contract_manager) {
    if (action == OFFER_BACK) return SCREEN_CLOSE_STACK;
    return menubar_handles(widget);
  }
  switch (action) {
    case OFFER_VIEW: {
      const bool playing = is_playing_job(slot(OFFER_SLOT_JOB)) != 0;
      // The Basic view is open to all jobs, the other two to playing ones, as the drawing
      // requires.
      if (value >= 1 && value <= 3 && (playing || value == OFFER_VIEW_BASIC)) set_slot(OFFER_SLOT_VIEW, value);
      return SCREEN_REDRAW_AGAIN;
    }
    case OFFER_SQUAD: {
      if (!squad_menu_shown(s, c) || value == s->id) return SCREEN_REDRAW_AGAIN;
      const std::vector<int32_t> players = squad_dropdown_players(c);
      // The list is built again, so a player who has left it since the drawing cannot be chosen.
      if (std::find(players.begin(), players.end(), value) == players.end() || !staff_at(value))
        return SCREEN_REDRAW_AGAIN;
      set_slot(OFFER_SLOT_PERSON, value);
      // Freeing the desired contract makes the next drawing prepare both contracts for the new
      // person.
      free_desired_contract();
      return SCREEN_REDRAW_AGAIN;
    }
    case OFFER_BACK:
      // With no person set, the terms match nobody and the next offer starts afresh.
      n->person = -1;
      return SCREEN_CLOSE_STACK;
    case OFFER_OFFER: {
      if (!wanted) return SCREEN_REDRAW_AGAIN;
      // Month and year have lived in slots until now and must reach the contract before the
      // confirmation uses it.
      set_end_date(n);
      const int32_t bid = slot(OFFER_SLOT_BID);
      const TRANSFER_OFFER* o = offer_of(bid);
      if (bid >= 0 && offer_changed(bid, slot(OFFER_SLOT_SERIAL))) {
        open_offer_changed_screen(bid, slot(OFFER_SLOT_SERIAL));
        return SCREEN_REDRAW_AGAIN;
      }
      // The confirmation opens over this screen, which stays with its desired contract in case the
      // manager says no.
      open_confirm_contract_offer_dialog(bid, o ? o->public_bid : slot(OFFER_SLOT_PUBLIC), slot(OFFER_SLOT_JOB), 0);
      return SCREEN_REDRAW;
    }
    case OFFER_CANCEL: {
      const int32_t bid = slot(OFFER_SLOT_BID);
      // Cancel means one of three things: taking an exchange player out of the deal, answering the
      // bid itself, or withdrawing a contract offer made without a bid.
      if (bid >= 0 && slot(OFFER_SLOT_EXCHANGE)) {
        if (offer_changed(bid, slot(OFFER_SLOT_SERIAL))) {
          open_offer_changed_screen(bid, slot(OFFER_SLOT_SERIAL));
          return SCREEN_REDRAW_AGAIN;
        }
        open_remove_exchange_player_dialog(bid, n->person);
      } else if (bid >= 0) {
        open_offer_answer_dialog(bid, 2, bid);
      } else {
        // Without a standing offer there is nothing to withdraw.
        if (!contract_manager->has_offer_from(s, c)) return SCREEN_REDRAW_AGAIN;
        open_confirm_contract_offer_dialog(-1, 0, JOB_PLAYER, 1);
      }
      return SCREEN_REDRAW;
    }
    default:
      break;
  }
  // The term handlers compare with the desired contract, so they wait until a drawing has prepared
  // it.
  if (!wanted) return SCREEN_REDRAW_AGAIN;
  int r = basic_terms_event(widget);
  if (r != TERMS_NOT_HANDLED) return r;
  r = bonuses_event(action, value, n, wanted, s, c);
  if (r != TERMS_NOT_HANDLED) return r;
  r = clauses_event(action, value, n, wanted, s, c);
  if (r != TERMS_NOT_HANDLED) return r;
  return menubar_handles(widget);
}

// ---- Offer Contract / Withdraw Contract Offer ----

int32_t contract_offer_compensation(const STAFF* s, const CLUB* c) {
  const CLUB* his = present_club(s);
  if (!his || his == c) return 0;
  return std::max(0, TRANSFER_MANAGER::get_contract_compensation(s, c));
}

int open_confirm_contract_offer_dialog(int32_t offer, int public_bid, int job, int withdraw) {
  // The public flag and the job arrive as arguments, since the caller's slots are out of reach
  // once this screen is open.
  if (!screen_manager.open_screen(draw_confirm_contract_offer, confirm_contract_offer_event, 1)) return 0;
  const TRANSFER_OFFER* o = offer_of(offer);
  set_slot(CONFIRM_SLOT_BID, o ? o->id : -1);
  set_slot(CONFIRM_SLOT_BID_ID, o ? o->id : -1);
  set_slot(CONFIRM_SLOT_SERIAL, o ? o->serial : -1);
  set_slot(CONFIRM_SLOT_PUBLIC, public_bid ? 1 : 0);
  set_slot(CONFIRM_SLOT_JOB, job);
  set_slot(CONFIRM_SLOT_WITHDRAW, withdraw ? 1 : 0);
  return 1;
}

void draw_confirm_contract_offer() {
  const STAFF_CONTRACT* n = negotiation();
  // The person is read from the negotiation contract, so this screen needs no slot for him.
  const STAFF* s = n ? staff_at(n->person) : nullptr;
  const CLUB* c = seat_club();
  if (!s || !c) {
    report_failure(kSource, __LINE__);
    draw_menubar(4, 0);
    return;
  }
  const CLUB* his = present_club(s);
  set_person_background(s);
  add_person_title(s, c, his);
  const bool withdraw = slot(CONFIRM_SLOT_WITHDRAW) != 0;
  char text[600], name[PERSON_NAME_CAPACITY] = "", amount[CASH_TEXT_MIN + 40] = "";
  format_text(text, sizeof text, withdraw ? "Withdraw Contract Offer" : "Offer Contract");
  add_screen_heading(text);
  staff_name(s, name, sizeof name, 1);
  // Compensation is shown for a new approach, not for a withdrawal or a bid. An amount above 0
  // also means that his club exists, which the lines below rely on.
  const int32_t owed = !withdraw && slot(CONFIRM_SLOT_BID) < 0 ? contract_offer_compensation(s, c) : 0;
  if (withdraw) {
    format_text(text, sizeof text, "Withdraw the contract offer to <%s - Staff Name(e.g.Gavin Treharne)> ?", name);
  } else {
    format_text(text, sizeof text, "Offer contract to <%s - Staff Name(e.g.Gavin Treharne)> ?", name);
    if (owed > 0) {
      money(owed, 6, amount, sizeof amount);
      char line[300];
      format_text(line, sizeof line,
                  "\n\n{}<%s - Club Name(e.g.Falkirk)>{} will be due <%s - Cash(e.g.\xA3"
                  "2,000,000)> in compensation.",
                  his->short_name_class, his->short_name_class, his->short_name, amount);
      // The room left is the buffer less the text already there and the closing zero, so a long
      // club name is cut and does not overrun.
      std::strncat(text, line, sizeof text - std::strlen(text) - 1);
    }
  }
  if (owed > 0)
    add_text_box(110, 140, 780, 545, BOX_SHADE, 0, body_rows(), 3, PIXEL_WHITE, text, name, LINK_PERSON_VIEW_3, s->id,
                 his->short_name, LINK_CLUB, his->id, nullptr);
  else
    add_text_box(110, 140, 780, 545, BOX_SHADE, 0, body_rows(), 3, PIXEL_WHITE, text, name, LINK_PERSON_VIEW_3, s->id,
                 nullptr);
  draw_menubar(4, 0);
  add_button_pair("No", CONFIRM_NO, "Yes", CONFIRM_YES);
}

namespace {

// The playing-time balance a bid's contract starts from, by its squad status.
void start_balance(STAFF_CONTRACT* n) {
  // Status 2 starts at 75, 3 at 50, and 4 and 5 at 0. Any other status keeps the balance the
  // contract already has.
  switch (squad_status(*n)) {
    case 2: n->satisfaction = 75; break;
    case 3: n->satisfaction = 50; break;
    case 4:
    case 5: n->satisfaction = 0; break;
    default: break;
  }
}

// A new transfer offer bringing the person to the club; its id and serial.
void make_transfer_offer(const STAFF* s, const CLUB* c, int job, int public_bid, int32_t* id, int32_t* serial) {
  *id = *serial = -1;
  if (!transfer_manager) return;
  TRANSFER_OFFER offer;
  offer.build(s, c, nullptr, -1, 1, nullptr);
  offer.person = s->id;
  offer.buying_club = c->id;
  offer.approach = 1;
  offer.job = static_cast<int8_t>(job);
  const STAFF_CONTRACT* main = contract_manager->get_contract(s);
  int code = 0;
  DATE when = current_date;
  // A player under a contract that is not rolling, at a known club, is to move when it ends: code
  // 3 and its end date. Everyone else is taken from today with code 0.
  if (is_playing_job(s->club_job) && main && contract_type(*main) != CONTRACT_ROLLING && club_at(main->club)) {
    code = 3;
    when = main->end;
  }
  // For these jobs a player must also be allowed to sign on the chosen date. If not, code 0
  // becomes 1 and code 3 becomes 4.
  if (player_data_of(s) && (job == 11 || job == 13 || job == 15)) {
    int reason = 0;
    if (!transfer_manager->can_sign(c, when, s, present_club(s), 0, &reason)) code = code ? 4 : 1;
  }
  // The code takes the low four bits and the high four are kept: 0x20 with code 3 becomes 0x23.
  offer.timing = static_cast<uint8_t>((offer.timing & 0xF0) | code);
  offer.public_bid = static_cast<int8_t>(public_bid ? 1 : 0);
  // The id and serial are read after the offer has been added and not before, as they belong to
  // the recorded offer.
  if (transfer_manager->add_transfer_offer(&offer)) {
    *id = offer.id;
    *serial = offer.serial;
  }
}

}  // namespace

// Yes ends in a withdrawal or in a recorded contract offer. No closes this dialog alone and leaves
// the terms screen below as it was.
int confirm_contract_offer_event(int widget) {
  if (returning_from_dialog()) return 0;
  int32_t value = 0;
  const int32_t action = used_action(widget, &value);
  if (action == CONFIRM_NO) return SCREEN_CLOSE_STACKED;
  if (action != CONFIRM_YES) return menubar_handles(widget);
  STAFF_CONTRACT* n = negotiation();
  if (!n) return contract_screen_failure(__LINE__);
  const STAFF* s = staff_at(n->person);
  const CLUB* c = seat_club();
  if (!s || !c || !contract_manager) return contract_screen_failure(__LINE__);
  if (slot(CONFIRM_SLOT_WITHDRAW)) {
    contract_manager->withdraw_offer(s, c);
    return SCREEN_CLOSE_STACK;
  }
  const int32_t bid = slot(CONFIRM_SLOT_BID);
  int32_t id = -1, serial = -1;
  const int job = slot(CONFIRM_SLOT_JOB);
  // There are three cases: a bid keeps its own id and serial, a person from elsewhere gets a new
  // transfer offer, and one of the club's own is offered a contract with both at -1.
  if (bid >= 0) {
    start_balance(n);
    if (offer_changed(bid, slot(CONFIRM_SLOT_SERIAL))) {
      open_offer_changed_screen(bid, slot(CONFIRM_SLOT_SERIAL));
      return SCREEN_REDRAW_AGAIN;
    }
    id = slot(CONFIRM_SLOT_BID_ID);
    serial = slot(CONFIRM_SLOT_SERIAL);
  } else if (present_club(s) != c) {
    make_transfer_offer(s, c, job, slot(CONFIRM_SLOT_PUBLIC), &id, &serial);
  }
  // Recorded with its decision date, not as agreed.
  contract_manager->make_contract_offer(*n, id, serial, job, 1, 0);
  if (bid >= 0) {
    // Looked up again after the contract offer was recorded, because that may have changed the
    // bid.
    if (TRANSFER_OFFER* o = offer_of(bid)) {
      // The screen marks only its own person: a part-exchange entry hears of it from the
      // market when the offer is recorded.
      if (o->person == s->id) o->contract_status = 1;
      else if (PART_EXCHANGE* e = o->find_exchange_entry(s->id)) e->contract_status = 1;
    }
  }
  // The recorded offer was made from the contract's terms, so the seat's own copy is released for
  // the next person.
  n->person = -1;
  return SCREEN_CLOSE_STACK;
}

// ---- Terminate Contract ----

int open_terminate_contract_dialog(const STAFF* s) {
  // Tested before the screen opens, since the slot needs his id.
  if (!s) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (!screen_manager.open_screen(draw_terminate_contract, terminate_contract_event, 1)) return 0;
  set_slot(0, s->id);
  return 1;
}

void draw_terminate_contract() {
  const STAFF* s = staff_at(slot(0));
  const CLUB* c = seat_club();
  if (!s) {
    report_failure(kSource, __LINE__);
    draw_menubar(4, 0);
    return;
  }
  // The title goes without his club, so there is no link to follow away from the question.
  set_person_background(s);
  add_person_title(s, c, nullptr);
  char text[400], name[PERSON_NAME_CAPACITY] = "";
  format_text(text, sizeof text, "Terminate Contract");
  add_screen_heading(text);
  staff_name(s, name, sizeof name, 1);
  // The {s} mark takes the number 100, which comes before the name among the arguments.
  format_text(text, sizeof text, "Terminate <%s - Staff Name(e.g.Gavin Treharne)>{s} contract ?", 100, name);
  add_text_box(110, 140, 780, 545, BOX_SHADE, 0, body_rows(), 3, PIXEL_WHITE, text, nullptr);
  draw_menubar(4, 0);
  add_button_pair("No", TERMINATE_NO, "Yes", TERMINATE_YES);
}

int terminate_contract_event(int widget) {
  if (returning_from_dialog()) return 0;
  int32_t value = 0;
  const int32_t action = used_action(widget, &value);
  if (action == TERMINATE_NO) return SCREEN_CLOSE_STACKED;
  if (action != TERMINATE_YES) return menubar_handles(widget);
  STAFF* s = staff_at(slot(0));
  // The club is the person's own and not the seat's, so the release is made where he actually
  // works.
  CLUB* k = s ? club_at(s->club) : nullptr;
  if (!s || !k || !contract_manager || !transfer_manager) return contract_screen_failure(__LINE__);
  // Read before the release, which may clear it; the scouting check at the end needs the job he
  // had.
  const int job = s->club_job;
  // The release ends the contract and writes the history while the contract is there; what
  // it leaves (the club job, the contract) goes after it. No compensation is paid here.
  transfer_manager->free_transfer_staff(s, k, 0, 0, 1);
  // The release may already have taken him out of the club, so the job is removed when he still
  // belongs to it.
  if (s->club == k->id) remove_staff_club_job(k, s, nullptr, 1, 0);
  // The contract now in force is looked up again and removed if it is still with the old club, so
  // that one with another club is left alone.
  if (const STAFF_CONTRACT* left = contract_manager->get_contract(s); left && left->club == k->id)
    contract_manager->remove_contract(s);
  STAFF* boss = nullptr;
  // A human manager's club has assignments that may still name the person: scouting is checked
  // when he was a scout, and the coaches are always assigned again.
  if (is_human_managed_club(k, 1, 0, &boss, nullptr)) {
    if (job == JOB_SCOUT && scout_manager && boss) scout_manager->validate_assignments(boss);
    if (training_manager) training_manager->assign_coaches(k, nullptr);
  }
  return SCREEN_CLOSE_STACK;
}

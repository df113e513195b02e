/*
 * Runs three stacked yes/no dialogs for the manager of a national team: confirming a squad for a
 * fixture request, confirming a squad after a replacement, and calling up, moving or removing one
 * player. Each opener checks its input, opens the screen and then stores ids and flags in the
 * screen's parameter slots, from which the draw and event functions look everything up again. On
 * Yes the event functions repeat the checks, and redraw instead of acting when the outcome has
 * changed or the squad no longer fits. The two news dialogs share their drawing, their slots and
 * the handling of No and Yes.
 */
#include "screens/national_squad_dialogs.h"

#include <cstring>

#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/staff.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/message_dialogs.h"
#include "news/news.h"
#include "news/news_item.h"
#include "people/human_manager.h"
#include "people/national_teams.h"
#include "database/person_names.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/llist.h"
#include "platform/screen_manager.h"
#include "screens/career_dialogs.h"
#include "screens/screen_frame.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {

constexpr const char* kSource = "national_squad_dialogs";
// Slots of both dialogs; the fixture request adds its competition and date.
constexpr int kSquadSlotSide = 0, kSquadSlotB = 1, kSquadSlotManager = 2, kSquadSlotKey = 3, kSquadSlotCount = 4,
              kSquadSlotComp = 5, kSquadSlotDay = 6, kSquadSlotYear = 7;
// News 30: side, 'B', answered, tournament, opponents, competition, day, year, opponents from 8.
constexpr int8_t kRequestSide = 0, kRequestB = 1, kRequestAnswered = 2, kRequestTournament = 3,
                 kRequestOpponents = 4, kRequestComp = 5, kRequestDay = 6, kRequestYear = 7, kRequestFirstOpponent = 8;
// News 34: side, 'B', answered.
constexpr int8_t kReplacementSide = 4, kReplacementB = 5, kReplacementAnswered = 7;
// Up to this many opponents have their own parameters read, 8 to 10; with a larger count the
// validity check leaves those parameters alone.
constexpr int kListedMost = 3;

DISPLAY& squad_display() { return screen_manager.served_display(); }

// The club is looked up from its id at each call, so the result can be null and draw_confirmation
// tests it before use.
const CLUB* squad_side() { return club_at(screen_manager.get_param(kSquadSlotSide)); }
int squad_b() { return screen_manager.get_param(kSquadSlotB) ? 1 : 0; }

// A widget that carries a value gives that value; without a valid widget, or with one whose value
// is 0, the action pending in the screen manager is taken. A button's action must therefore not be
// 0, and SQUAD_CONFIRM_NO is 1.
int32_t squad_action(int widget) {
  const DISPLAY& d = squad_display();
  return d.valid_guio(widget) && d.guio_value(widget) ? d.guio_value(widget) : screen_manager.pending_action;
}

// The side's places counted by the person's marks.
template <class Counted>
int count_side(const CLUB* side, Counted counted) {
  // Without a side the count is 0. An id that finds no staff is passed over, so gaps in the squad
  // array do not count and the predicate sees real players only.
  if (!side) return 0;
  int n = 0;
  for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
    if (const STAFF* s = staff_at(side->squad[k]); s && counted(s->squad_flags)) ++n;
  return n;
}

// Succeeds only when the manager holds an item with this key and the item has the expected type.
// The type test matters because a parameter number changes its meaning with the type: 4 is the
// opponent count in news 30 but the side in news 34.
bool read_item(const STAFF* manager, int32_t key, int32_t type, NEWS_ITEM* item) {
  return news && manager && news->find_item(manager, key, item) && item->type == type;
}

// The common frame: the side's background and title; the label (a template).
void draw_squad_frame(const CLUB* side, int b_squad, const char* label) {
  if (!set_club_background(side, 0, 0)) set_random_background();
  draw_menubar(4, 0);
  // These colours stand when there is no side; the title box is then navy and empty.
  uint16_t text_colour = PIXEL_WHITE, back_colour = PIXEL_NAVY;
  char name[128] = "";
  if (side) {
    club_kit_colours(side, 1, &text_colour, &back_colour);
    club_name(side, b_squad, name, sizeof name, 3, 1);
  }
  squad_display().add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, BOX_FILL | BOX_FRAME, back_colour, 0, LAYOUT_CENTRED, 7,
                           text_colour, name, 0, 0, 0, -1);
  // A label already worded is the caller's to add.
  if (!label) return;
  char text[80];
  // The label is used as a template here, so a text that already contains a name must not come
  // this way. Such a caller passes null and adds its heading afterwards, as
  // draw_national_squad_dialog does.
  format_text(text, sizeof text, label);
  add_screen_heading(text);
}

// The squad's count against its limits: "Squad Invalid" with Ok, or the question with No
// and Yes. name_form: the squad's name in the question (2 short, 3 long).
void draw_confirmation(int name_form) {
  const CLUB* side = squad_side();
  const int b = squad_b();
  if (!side || !national_teams) {
    report_failure(kSource, __LINE__);
    return;
  }
  // The count comes from the slot and is not made again here, so the dialog shows the number that
  // the opener or the last refused Yes stored. The limits are asked for anew at each draw.
  const int n = screen_manager.get_param(kSquadSlotCount);
  char text[600];
  squad_size_message(side, b, n, national_teams->min_squad_size(side, b), national_teams->squad_size(side, b), text,
                     sizeof text);
  // An empty message means that the count fits. With limits of 18 and 22, a count of 15 fills the
  // text and gives the one-button screen, while 20 leaves it empty and leads on to the question.
  if (text[0]) {
    draw_squad_frame(side, b, "Squad Invalid");
    add_text_box(110, 145, 780, 535, BOX_SHADE, 0, 15, 4, PIXEL_WHITE, text, nullptr);
    char ok[40];
    format_text(ok, sizeof ok, "Ok");
    // Ok carries the No action, so pressing it closes the dialog by the same path as No and
    // nothing is announced.
    squad_display().add_guio(GUIO_CLICKABLE, 110, 555, 780, 590, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_GREY, 0,
                             LAYOUT_CENTRED, 3, PIXEL_WHITE, ok, 0, SQUAD_CONFIRM_NO, 0, -1);
    return;
  }
  draw_squad_frame(side, b, "Confirm Squad Selection");
  char name[128];
  club_name(side, b, name, sizeof name, name_form, 1);
  const int cls = side->short_name_class;
  format_text(text, sizeof text, "Confirm {}<%s - Nation Squad Name(e.g.Scotland Under 21)>{} squad selection ?", cls,
              cls, name);
  add_text_box(110, 145, 780, 535, BOX_SHADE, 0, 15, 4, PIXEL_WHITE, text, nullptr);
  add_no_yes_row(SQUAD_CONFIRM_NO, SQUAD_CONFIRM_YES);
}

// Both limits are inclusive, as in squad_size_message. The two must agree, or Yes would be refused
// on a screen that gives no reason. Without national_teams no squad fits.
bool squad_fits(const CLUB* side, int b_squad, int n) {
  return national_teams && n >= national_teams->min_squad_size(side, b_squad) &&
         n <= national_teams->squad_size(side, b_squad);
}

// The fixture of the request: the side's first from the day before up to its date.
bool find_request_fixture(const CLUB* side, const DATE& date, FIXTURE* out) {
  if (!fixture_manager || !side) return false;
  // The search starts one day early, and going through DATE takes care of the turn of the year: a
  // request for day 0 of 2004 searches from day 364 of 2003.
  const DATE from = date.subtract_days(1);
  LLIST found;
  found.init();
  fixture_manager->get_fixtures_between(from.get_day_of_year(), from.get_year(), date.get_day_of_year(),
                                        date.get_year(), side->id, &found, -1, -2, -1);
  const bool any = found.first && found.first->data;
  // The fixture is copied out before the list is cleared, so the caller holds its own copy and no
  // pointer into the list.
  if (any) std::memcpy(out, found.first->data, sizeof *out);
  found.clear();
  return any;
}

// The slots both dialogs share.
void set_squad_slots(const CLUB* side, int b_squad, const STAFF* manager, int32_t key, int count) {
  // Ids are stored rather than pointers, and the draw and event functions turn them back with
  // club_at and staff_at. Neither side nor manager may be null here.
  screen_manager.set_param(kSquadSlotSide, side->id);
  screen_manager.set_param(kSquadSlotB, b_squad);
  screen_manager.set_param(kSquadSlotManager, manager->id);
  screen_manager.set_param(kSquadSlotKey, key);
  screen_manager.set_param(kSquadSlotCount, count);
}

// No and the menu bar's actions answer at once (their result); Yes reads the dialog's item
// again and goes on (0) only while it is there and unanswered.
int squad_answer(int widget, int32_t type, int8_t answered, NEWS_ITEM* item, const STAFF** manager, int32_t* key) {
  // The item, manager and key are filled in on the Yes path alone, so a caller must hand back a
  // non-zero result before it touches them.
  const int32_t action = squad_action(widget);
  if (action != SQUAD_CONFIRM_NO && action != SQUAD_CONFIRM_YES) return menubar_handles(widget);
  if (action == SQUAD_CONFIRM_NO) return SCREEN_CLOSE_STACKED;
  *manager = staff_at(screen_manager.get_param(kSquadSlotManager));
  *key = screen_manager.get_param(kSquadSlotKey);
  // The item is read afresh from the manager's news, as it may have changed while the dialog stood
  // open. If it has been answered meanwhile, its mark is no longer 0 and the dialog closes without
  // announcing the squad twice.
  const bool open = national_teams && read_item(*manager, *key, type, item) && item->params[answered] == 0;
  return open ? 0 : SCREEN_CLOSE_STACKED;
}

}  // namespace

bool is_valid_squad_request(const NEWS_ITEM& item) {
  // The type is tested first, because the parameters below stand for a side and its opponents only
  // in this kind of item.
  if (item.type != NEWS_SELECT_SQUAD || !is_national_team(club_at(item.params[kRequestSide]))) return false;
  const int32_t opponents = item.params[kRequestOpponents];
  if (opponents < 0) return false;
  if (opponents <= kListedMost)
    for (int i = 0; i < opponents; ++i)
      if (!is_national_team(club_at(item.params[kRequestFirstOpponent + i]))) return false;
  // -1: the store's request for a squad with no match ahead.
  const int32_t comp = item.params[kRequestComp];
  if (comp != -1 && !comp_at(comp)) return false;
  // Days count from 0, so the last day of 2003 is 364 and that of 2004, a leap year, is 365. Day
  // 365 of 2003 is refused.
  const int32_t day = item.params[kRequestDay], year = item.params[kRequestYear];
  return year > 0 && year < 65536 && day >= 0 && day < 365 + (is_leap_year(year) ? 1 : 0);
}

int count_request_squad(const CLUB* side, int b_squad) {
  // A player with no mark at all counts, since only the other squad's mark shuts him out. Of 22
  // players with 15 main marks, 3 'B' marks and 4 without either, the main squad counts 19 and the
  // 'B' squad 7.
  const uint8_t other = b_squad ? SQUAD_NATIONAL : SQUAD_NATIONAL_B;
  return count_side(side, [&](uint8_t flags) { return (flags & other) == 0; });
}

int count_marked_squad(const CLUB* side, int b_squad) {
  // Here the player must bear the squad's own mark: the same 22 players give 15 for the main squad
  // and 3 for 'B', and the 4 unmarked ones count for neither.
  const uint8_t mark = b_squad ? SQUAD_NATIONAL_B : SQUAD_NATIONAL;
  return count_side(side, [&](uint8_t flags) { return (flags & mark) != 0; });
}

void squad_size_message(const CLUB* side, int b_squad, int n, int smallest, int largest, char* text, int length) {
  // The text is emptied before anything else because draw_confirmation reads an empty text as a
  // size that fits.
  text[0] = 0;
  if (n >= smallest && n <= largest) return;
  char name[128] = "";
  if (side) club_name(side, b_squad, name, sizeof name, 2, 1);
  const int cls = side ? side->short_name_class : 0;
  const auto size = static_cast<std::size_t>(length);
  // Equal limits are worded as one exact number, unequal ones as a range. A count of 1 has a
  // singular sentence in both forms; 0 takes the plural one, as does 15 against 18 to 22.
  if (largest == smallest) {
    if (n == 1)
      format_text(text, size,
                  "The {}<%s - Nation Squad Name(e.g.England Under 21)>{} squad must have <%d - Number 1(e.g.22)> "
                  "players selected. There is currently 1 player in the squad.",
                  cls, cls, name, largest);
    else
      format_text(text, size,
                  "The {}<%s - Nation Squad Name(e.g.England Under 21)>{} squad must have <%d - Number 1(e.g.22)> "
                  "players selected. There are currently <%d - Number 2(e.g.17)> players in the squad.",
                  cls, cls, name, largest, n);
  } else if (n == 1) {
    format_text(text, size,
                "The {}<%s - Nation Squad Name(e.g.England Under 21)>{} squad must have between <%d - Number "
                "1(e.g.20)> and <%d - Number 2(e.g.24)> players selected. There is currently 1 player in the squad.",
                cls, cls, name, smallest, largest);
  } else {
    format_text(text, size,
                "The {}<%s - Nation Squad Name(e.g.England Under 21)>{} squad must have between <%d - Number "
                "1(e.g.20)> and <%d - Number 2(e.g.24)> players selected. There are currently <%d - Number "
                "3(e.g.15)> players in the squad.",
                cls, cls, name, smallest, largest, n);
  }
}

// ---- The fixture request (news 30) ----

int open_confirm_squad_dialog(const STAFF* manager, int32_t key) {
  NEWS_ITEM item;
  // The order of the two tests keeps is_valid_squad_request from reading an item that was not
  // filled in.
  if (!read_item(manager, key, NEWS_SELECT_SQUAD, &item) || !is_valid_squad_request(item)) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // The slots are set only once the screen has opened, so a refused opening leaves them as they
  // were. The count stored below is the one that the first draw shows.
  if (!screen_manager.open_screen(draw_confirm_squad_dialog, confirm_squad_dialog_event, 1)) return 0;
  const CLUB* side = club_at(item.params[kRequestSide]);
  const int b = item.params[kRequestB] ? 1 : 0;
  set_squad_slots(side, b, manager, key, count_request_squad(side, b));
  screen_manager.set_param(kSquadSlotComp, item.params[kRequestComp]);
  screen_manager.set_param(kSquadSlotDay, item.params[kRequestDay]);
  screen_manager.set_param(kSquadSlotYear, item.params[kRequestYear]);
  return 1;
}

void draw_confirm_squad_dialog() { draw_confirmation(2); }

int confirm_squad_dialog_event(int widget) {
  const STAFF* m = nullptr;
  int32_t key = 0;
  NEWS_ITEM item;
  if (const int r = squad_answer(widget, NEWS_SELECT_SQUAD, kRequestAnswered, &item, &m, &key)) return r;
  // The item is a fresh copy from the news, so what the opener found out about its parameters is
  // established again before they are used as a club, a competition and a date.
  if (!is_valid_squad_request(item)) {
    report_failure(kSource, __LINE__);
    return SCREEN_CLOSE_STACKED;
  }
  const CLUB* side = club_at(item.params[kRequestSide]);
  const int b = item.params[kRequestB] ? 1 : 0;
  // The squad may have changed since the dialog opened: it is counted again, and a count
  // that no longer fits is shown instead of announced.
  const int n = count_request_squad(side, b);
  if (!squad_fits(side, b, n)) {
    // The new count goes into the slot before the redraw, since draw_confirmation takes it from
    // there; the manager then sees "Squad Invalid" with the present number.
    screen_manager.set_param(kSquadSlotCount, n);
    return SCREEN_REDRAW_AGAIN;
  }
  national_teams->set_squad_announced(side->nation, national_squad_index(side, b));
  // This mark is what squad_answer tests, so a later Yes on the same item closes without any
  // effect.
  news->set_item_param(m, key, kRequestAnswered, 1, nullptr);
  const int tournament = item.params[kRequestTournament] ? 1 : 0;
  FIXTURE fixture;
  DATE date;
  date.set(item.params[kRequestDay], item.params[kRequestYear]);
  // For a tournament no fixture is searched, and the call-ups are announced with a null one, just
  // as when the search finds none. Recording the call-ups and rescheduling depleted clubs happen
  // only when a fixture was found.
  const bool found = !tournament && find_request_fixture(side, date, &fixture);
  national_teams->announce_call_ups(side, b, found ? &fixture : nullptr, item.params[kRequestComp], tournament);
  if (found) {
    national_teams->record_call_ups(side, b, &fixture);
    national_teams->reschedule_depleted_clubs(date);
  }
  return SCREEN_CLOSE_STACKED;
}

// ---- The replacement (news 34) ----

int open_confirm_replacement_dialog(const STAFF* manager, int32_t key) {
  NEWS_ITEM item;
  const CLUB* side = nullptr;
  // The side stays null unless the item was found with the right type, so the one test below
  // covers a missing item as well as a side that is no national team.
  if (read_item(manager, key, NEWS_REPLACEMENT_REQUEST, &item)) side = club_at(item.params[kReplacementSide]);
  if (!is_national_team(side)) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (!screen_manager.open_screen(draw_confirm_replacement_dialog, confirm_replacement_dialog_event, 1)) return 0;
  const int b = item.params[kReplacementB] ? 1 : 0;
  // The count goes by the squad's own mark, where the fixture request leaves out only players with
  // the other mark. The event has to count the same way, or the dialog and its Yes would disagree.
  set_squad_slots(side, b, manager, key, count_marked_squad(side, b));
  return 1;
}

void draw_confirm_replacement_dialog() { draw_confirmation(3); }

int confirm_replacement_dialog_event(int widget) {
  const STAFF* m = nullptr;
  int32_t key = 0;
  NEWS_ITEM item;
  if (const int r = squad_answer(widget, NEWS_REPLACEMENT_REQUEST, kReplacementAnswered, &item, &m, &key)) return r;
  const CLUB* side = club_at(item.params[kReplacementSide]);
  if (!is_national_team(side)) {
    report_failure(kSource, __LINE__);
    return SCREEN_CLOSE_STACKED;
  }
  const int b = item.params[kReplacementB] ? 1 : 0;
  const int n = count_marked_squad(side, b);
  if (!squad_fits(side, b, n)) {
    screen_manager.set_param(kSquadSlotCount, n);
    return SCREEN_REDRAW_AGAIN;
  }
  const uint8_t mark = b ? SQUAD_NATIONAL_B : SQUAD_NATIONAL;
  // Notice goes to marked players whose national_job_date is today. If today is the 10th, a player
  // called up on the 7th is passed over and gets no second notice.
  for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) {
    const STAFF* s = staff_at(side->squad[k]);
    if (!s || !(s->squad_flags & mark)) continue;
    const DATE called = s->national_job_date;
    if (called.same_day_as(current_date)) national_teams->notify_call_up(s);
  }
  news->set_item_param(m, key, kReplacementAnswered, 1, nullptr);
  national_teams->clear_withdrawals_pending(side->nation, national_squad_index(side, b));
  return SCREEN_CLOSE_STACKED;
}

// ---- The squad change ----

namespace {

// This dialog numbers its slots for itself: 0 to 3 mean other things here than in the two news
// dialogs, so the two sets must not be mixed.
constexpr int kChangeSlotPlayer = 0, kChangeSlotSquad = 1, kChangeSlotAdding = 2, kChangeSlotNow = 3;

// What the dialog would do for the seat's manager: his nation, the player, where he is
// now and the refusal of either check (empty when both pass).
struct SQUAD_CHANGE {
  const CLUB* team = nullptr;
  int32_t nation = -1;
  STAFF* player = nullptr;
  // The squad he is in now is numbered like the target squad, and is -1 when he is in none of this
  // nation's squads.
  int squad = 0, adding = 0, now = -1;
  char refusal[400] = "";
};

// Draw and event both come through here and so judge by the same rules. False means that the
// change cannot be described at all. A refused change still returns true with its text set, so
// callers must look at the refusal themselves.
bool read_squad_change(SQUAD_CHANGE* c) {
  const STAFF* m = menubar_owner();
  c->team = national_team_of(m);
  c->player = staff_at(screen_manager.get_param(kChangeSlotPlayer));
  c->squad = screen_manager.get_param(kChangeSlotSquad);
  c->adding = screen_manager.get_param(kChangeSlotAdding) ? 1 : 0;
  if (!c->team || !c->player || !national_teams || c->squad < 0 || c->squad >= NATIONAL_SQUAD_KINDS) return false;
  c->nation = c->team->nation;
  c->now = current_national_squad(c->player, c->nation);
  // Leaving the present squad is checked first, for a move as well as a removal, and a refusal
  // there ends the checks. Joining the target is checked next, and only when adding. A player who
  // is in no squad skips the first check.
  if (c->now >= 0 && !national_teams->may_change_squad(c->nation, c->now, c->player, 0, c->refusal, sizeof c->refusal))
    return true;
  if (c->adding)
    national_teams->may_change_squad(c->nation, c->squad, c->player, 1, c->refusal, sizeof c->refusal);
  return true;
}

// The size handed on is fixed at 40, so each buffer passed in must hold at least 40 characters.
void squad_word(int32_t nation, int squad, int lower_case, char* text) {
  text[0] = 0;
  national_squad_name(squad, national_teams ? national_teams->is_under_23(nation) : 0, text, 40, lower_case);
}

}  // namespace

int current_national_squad(const STAFF* person, int32_t nation) {
  // Squads are tried from 0 upwards and the first match wins, so the main squad takes precedence
  // over the others.
  for (int k = 0; k < NATIONAL_SQUAD_KINDS; ++k)
    if (is_in_national_squad(person, nation, k)) return k;
  return -1;
}

int open_national_squad_screen(const STAFF* player, int squad, int adding) {
  if (!player || squad < 0 || squad >= NATIONAL_SQUAD_KINDS) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (!screen_manager.open_screen(draw_national_squad_dialog, national_squad_dialog_event, 1)) return 0;
  screen_manager.set_param(kChangeSlotPlayer, player->id);
  screen_manager.set_param(kChangeSlotSquad, squad);
  screen_manager.set_param(kChangeSlotAdding, adding ? 1 : 0);
  // Holds -1 until the draw stores the squad for which it worded the question.
  screen_manager.set_param(kChangeSlotNow, -1);
  return 1;
}

void draw_national_squad_dialog() {
  SQUAD_CHANGE c;
  if (!read_squad_change(&c)) {
    set_random_background();
    draw_menubar(4, 0);
    report_failure(kSource, __LINE__);
    return;
  }
  // The event compares this with the player's squad at the time of the answer, so that Yes acts on
  // the question that was really shown.
  screen_manager.set_param(kChangeSlotNow, c.now);
  // The under-21 side is a club of its own, found through the nation. The main and 'B' squads both
  // use the manager's team and differ in the flag given to the title.
  const CLUB* side = c.squad == 2 ? club_at(second_national_team_index(c.nation)) : c.team;
  if (c.refusal[0]) {
    draw_squad_frame(side, c.squad == 1, c.adding ? "Could Not Add Player To Squad" : "Could Not Remove Player From Squad");
    add_text_box(110, 145, 780, 535, BOX_SHADE, 0, 15, 4, PIXEL_WHITE, c.refusal, nullptr);
    char ok[40];
    format_text(ok, sizeof ok, "Ok");
    squad_display().add_guio(GUIO_CLICKABLE, 110, 555, 780, 590, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_GREY, 0,
                             LAYOUT_CENTRED, 3, PIXEL_WHITE, ok, 0, SQUAD_CONFIRM_NO, 0, -1);
    return;
  }
  char name[PERSON_NAME_CAPACITY] = "", target[40], target_title[40], from[40], label[200], question[400];
  staff_name(c.player, name, sizeof name, 1);
  squad_word(c.nation, c.squad, 1, target);
  squad_word(c.nation, c.squad, 0, target_title);
  // There are three wordings: removing, adding a player who is in no squad, and moving one who is.
  // A 'B' player (now 1) wanted in the main squad (0) gets the Move question, which names both
  // squads.
  if (!c.adding) {
    format_text(label, sizeof label, "Remove Player From <%s - Squad Name(e.g.Under 21)> Squad", target_title);
    format_text(question, sizeof question,
                "Remove <%s - Player Name(e.g.Ross Dunleavy)> from <%s - Squad Name 2(e.g.main)> squad ?", name, target);
  } else if (c.now < 0) {
    format_text(label, sizeof label, "Add Player To <%s - Squad Name(e.g.Under 21)> Squad", target_title);
    format_text(question, sizeof question, "Add <%s - Player Name(e.g.Ross Dunleavy)> to <%s - Squad Name 2(e.g.main)> squad ?",
                name, target);
  } else {
    squad_word(c.nation, c.now, 1, from);
    format_text(label, sizeof label, "Move Player To {}<%s - Squad Name(e.g.Under 21)>{} Squad", 100, 100, target_title);
    format_text(question, sizeof question,
                "Move <%s - Player Name(e.g.Ross Dunleavy)> from <%s - Squad Name(e.g.'B')> squad to <%s - Squad Name "
                "2(e.g.main)> squad ?",
                name, from, target);
  }
  draw_squad_frame(side, c.squad == 1, nullptr);
  add_screen_heading(label);
  add_text_box(110, 145, 780, 535, BOX_SHADE, 0, 15, 4, PIXEL_WHITE, question, nullptr);
  add_no_yes_row(SQUAD_CONFIRM_NO, SQUAD_CONFIRM_YES);
}

int national_squad_dialog_event(int widget) {
  const int32_t action = squad_action(widget);
  if (action != SQUAD_CONFIRM_NO && action != SQUAD_CONFIRM_YES) return menubar_handles(widget);
  SQUAD_CHANGE c;
  if (!read_squad_change(&c)) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (action == SQUAD_CONFIRM_NO) return SCREEN_CLOSE_STACKED;
  // The checks are made again: the squads may have changed since the drawing.
  if (c.refusal[0] || c.now != screen_manager.get_param(kChangeSlotNow)) return SCREEN_REDRAW_AGAIN;
  bool replace = false;
  int group = 0;
  // A move takes the player out of his old squad before he joins the new one. The change was read
  // before the removal, so c.now still names the squad he left and the steps below can rely on it.
  if (c.now >= 0) {
    national_teams->remove_from_squad(c.nation, c.now, c.player);
    // A replacement is sought only when the squad he left has been announced, is not the main one
    // (0), and belongs to a manager who does not control all national teams.
    if (national_teams->is_squad_announced(c.nation, c.now) && c.now != 0 && human_manager &&
        !human_manager->controls_all_national_teams(menubar_owner())) {
      replace = true;
      group = NATIONAL_TEAMS::position_group(c.player, national_teams->record(c.nation), c.now == 2);
    }
  }
  if (c.adding) national_teams->add_to_squad(c.nation, c.squad, c.player);
  // The replacement is sought last, when the player is already in his new squad. A move from an
  // announced 'B' squad to the main squad thus runs remove, add, replace.
  if (replace) national_teams->replace_withdrawn_player(c.nation, c.now, group, c.player);
  return SCREEN_CLOSE_STACKED;
}

/*
 * Runs the screen where a manager picks the day or days for a friendly, a tour or a small
 * tournament. Opening writes the club, kind, page and nation into the screen's numbered slots;
 * drawing and event handling work from those slots and from two kept objects, the chosen dates and
 * the tournament rules. A draw must come before a row click is handled, because it stores the row
 * count that turns a row back into a date. Row and pager commands change this state and redraw;
 * Next hands the dates to the global friendly competition.
 */
#include "screens/arrange_friendly.h"

#include <algorithm>
#include <cstdio>

#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "comp/friendly.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/nation.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "game/message_dialogs.h"
#include "platform/area.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/llist.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/club_fixture_row.h"
#include "screens/comp_screens.h"
#include "screens/configure_tournament.h"
#include "screens/screen_frame.h"
#include "screens/screen_objects.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {

constexpr const char* kArrangeSource = "club_screens";
constexpr int kArrangeClub = 0, kArrangePage = 1, kArrangeDates = 2, kArrangeCount = 3, kArrangeKind = 4,
              kArrangeRows = 5, kArrangePages = 7, kArrangeNation = 8, kArrangeSettings = 9,
              kArrangeConfigureFirst = 10;
constexpr int kArrangeTextSize = 200;
constexpr uint32_t kArrangeBox = BOX_FILL | BOX_FRAME;

DISPLAY& arrange_display() { return screen_manager.served_display(); }
int32_t arrange_slot(int s) { return screen_manager.get_param(s); }
void set_arrange_slot(int s, int32_t v) { screen_manager.set_param(s, v); }

// The dates picked so far, made empty on first use. When the screen can't keep the vector, the
// shared static one is handed out, emptied at each call: picks put into it are gone by the next
// call, but callers need no null check.
std::vector<DATE>& chosen_dates() {
  if (auto* kept = find_screen_value<std::vector<DATE>>(kArrangeDates)) return *kept;
  if (auto* kept = keep_screen_value(kArrangeDates, std::vector<DATE>())) return *kept;
  static std::vector<DATE> none;
  none.clear();
  return none;
}

TOURNAMENT_SETTINGS* settings() { return find_screen_value<TOURNAMENT_SETTINGS>(kArrangeSettings); }

int tournament_type() {
  const TOURNAMENT_SETTINGS* s = settings();
  return s ? s->type : FRIENDLY_TYPE_LEAGUE;
}

// The availability type the friendly competition weighs the kind by.
int availability_type(int kind) {
  // Only a tournament is weighed by its own type, so changing league to cup in the settings can
  // change which days draw_day shows as available. Home and away friendlies share
  // FRIENDLY_TYPE_PLANNED.
  if (kind == FRIENDLY_TYPE_CUP_OTHER) return tournament_type();
  if (kind == FRIENDLY_TYPE_TOUR_DATE) return FRIENDLY_TYPE_TOUR_DATE;
  return FRIENDLY_TYPE_PLANNED;
}

// Row 0 of page 1 is the current date, and pages follow without gap or overlap: with 20 rows, row
// 4 of page 3 is 20 * 2 + 4 = 44 days ahead. Draw and event both use this, so a click gets the
// date that was shown as long as kArrangeRows and kArrangePage stay unchanged between them.
DATE row_day(int row) {
  const int rows = arrange_slot(kArrangeRows) > 0 ? arrange_slot(kArrangeRows) : 1;
  return current_date.add_days(static_cast<int16_t>(rows * (arrange_slot(kArrangePage) - 1) + row));
}

void title_of(int kind, const NATION* nation, char* out, int size) {
  const std::size_t n = static_cast<std::size_t>(size);
  if (kind == FRIENDLY_TYPE_HOME) {
    format_text(out, n, "Arrange Friendly At Home");
  } else if (kind == FRIENDLY_TYPE_AWAY) {
    format_text(out, n, "Arrange Friendly Away");
  } else if (kind == FRIENDLY_TYPE_CUP_OTHER) {
    format_text(out, n, tournament_type() == FRIENDLY_TYPE_LEAGUE ? "Arrange Friendly League" : "Arrange Friendly Cup");
  } else {
    char name[40] = "";
    if (nation) std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof nation->short_name), nation->short_name);
    const int cls = nation ? nation->short_name_class : 0;
    format_text(out, n, "Arrange Tour Of {}<%s - nation>{}", cls, cls, name);
  }
}

// With an action the text is clickable and carries its row, which the event handler turns back
// into a day through row_day; action 0 makes it a plain label with no row.
void plain_row(int16_t area, int row, const DATE& day, const char* text, uint16_t colour, int32_t action) {
  DISPLAY& d = arrange_display();
  char date[DATE_TEXT_SIZE];
  day.format_short_weekday_date(date, sizeof date, TIME_NONE);
  d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, row, 0, 0, 0, LAYOUT_CENTRED, 1, PIXEL_WHITE, date, 0, 0, 0, area);
  d.add_guio(action ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 1, row, 0, 0, 0, TEXT_LEFT, LIST_FONT, colour, text, 0,
             action, action ? row : 0, area);
  d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 5, row, 0, 0, 0, LAYOUT_CENTRED, 1, PIXEL_WHITE, "---", 0, 0, 0, area);
}

// Decides what one row shows, in a fixed order: a fixture of the club on that day wins, and only
// without one is the friendly competition asked about availability. With no friendly competition
// such a row stays empty.
void draw_day(const CLUB* club, int kind, int16_t area, int row) {
  const DATE day = row_day(row);
  if (fixture_manager) {
    LLIST found;
    found.init();
    fixture_manager->get_fixtures_between(day.get_day_of_year(), day.get_year(), day.get_day_of_year(),
                                          day.get_year(), club->id, &found, -1, -2, -1);
    // The length test keeps a node that isn't a whole FIXTURE from being read as one. With several
    // fixtures on the day, the last in the list is shown.
    const bool any = found.last && found.last->data && found.last->length == static_cast<int16_t>(sizeof(FIXTURE));
    if (any) draw_result_row(club, *static_cast<const FIXTURE*>(found.last->data), area, row, ARRANGE_FIXTURE);
    // The row is drawn from data the list holds, so the clear has to follow draw_result_row; any
    // remembers the outcome.
    found.clear();
    if (any) return;
  }
  if (!friendly) return;
  const std::vector<DATE>& chosen = chosen_dates();
  FRIENDLY_TOURNAMENT* tournament = nullptr;
  FRIENDLY_MATCH* match = nullptr;
  FRIENDLY_TOUR* tour = nullptr;
  // The dates picked so far go in too, so a picked day can come back as DATE_ALREADY_CHOSEN and
  // get the unchoose action. For answers that reach the default case, the three pointers are
  // passed on to draw_friendly_day_row.
  const int answer = friendly->club_availability(club, day, &tournament, &match, &tour, chosen.data(),
                                                 static_cast<int>(chosen.size()), availability_type(kind), 1);
  char text[kArrangeTextSize];
  switch (answer) {
    case AVAILABLE:
      format_text(text, sizeof text, "  Date Available");
      plain_row(area, row, day, text, PIXEL_WHITE, ARRANGE_CHOOSE);
      break;
    case UNAVAILABLE:
      format_text(text, sizeof text, "  Date Unavailable");
      plain_row(area, row, day, text, PIXEL_GREY, 0);
      break;
    case DATE_ALREADY_CHOSEN:
      format_text(text, sizeof text, "  Date Selected");
      plain_row(area, row, day, text, PIXEL_YELLOW, ARRANGE_UNCHOOSE);
      break;
    default:
      draw_friendly_day_row(club, day, answer, tournament, match, tour, area, row);
      break;
  }
}

int report_refusal(int line) {
  report_failure(kArrangeSource, line);
  return 0;
}

// Turns the choice into a record of the friendly competition. Each failure reports and returns 0,
// leaving the dates and settings in place, so Next can be pressed again.
int next_step(const CLUB* club, int kind) {
  std::vector<DATE>& chosen = chosen_dates();
  if (!friendly || chosen.empty()) return report_refusal(__LINE__);
  if (kind == FRIENDLY_TYPE_HOME || kind == FRIENDLY_TYPE_AWAY) {
    // The opponent is passed as null, and awaiting_screen marks the request while the team screen
    // is opened. If the manager comes back and cancels, the Cancel case finds the request by that
    // mark and clears it.
    FRIENDLY_MATCH* m = friendly->add_friendly(club, chosen[0], nullptr, kind == FRIENDLY_TYPE_HOME ? 1 : 0);
    if (!m) return report_refusal(__LINE__);
    m->awaiting_screen = 1;
    const NATION* nation = nation_of(club);
    const bool national = is_national_team(club);
    menu_op(GameOp::open_friendly_teams_screen, national ? 1 : 4, nation ? nation->continent : -1,
            nation ? nation->id : -1, national ? 2 : 1);
    return SCREEN_REDRAW;
  }
  if (kind == FRIENDLY_TYPE_TOUR_DATE) {
    if (!friendly->create_tour(club, nation_at(arrange_slot(kArrangeNation)), static_cast<int>(chosen.size()),
                               chosen.data()))
      return report_refusal(__LINE__);
    return SCREEN_CLOSE_STACK;
  }
  TOURNAMENT_SETTINGS* s = settings();
  if (!s) return report_refusal(__LINE__);
  // The typed name is at most 15 characters and only ever an argument of the formatter.
  char name[FRIENDLY_TOURNAMENT_NAME_SIZE] = "";
  std::snprintf(name, sizeof name, "%.15s", s->name);
  if (!name[0]) format_text(name, sizeof name, "KV Cup");
  CLUB* const clubs[FRIENDLY_TOURNAMENT_CLUBS] = {const_cast<CLUB*>(club), nullptr, nullptr, nullptr};
  FRIENDLY_TOURNAMENT* entry = friendly->new_tournament_entry(club, s->type, s->points_for_win, s->separator,
                                                              s->extra_time, s->decider, s->teams, clubs, name);
  if (!entry) return report_refusal(__LINE__);
  entry->date = chosen[0];
  // s points into the kept settings, so they are freed only after new_tournament_entry has read
  // them; s must not be used below this line.
  free_screen_object(kArrangeSettings);
  set_dialog_result(17, static_cast<int32_t>(entry - friendly->tournaments));
  dialog_result.subject = static_cast<int32_t>(entry - friendly->tournaments);
  return SCREEN_CLOSE_STACK;
}

}  // namespace

// Keeps a tour's dates sorted, as next_step hands them over unchanged. The other kinds hold one
// pick at a time: giving back any day of it empties the whole list.
void choose_friendly_date(int kind, int type, std::vector<DATE>* chosen, const DATE& day, bool unchoose) {
  auto by_date = [](const DATE& a, const DATE& b) { return a.is_before(b); };
  if (unchoose) {
    if (kind != FRIENDLY_TYPE_TOUR_DATE) {
      chosen->clear();
      return;
    }
    std::erase_if(*chosen, [&](const DATE& d) { return d.same_day_as(day); });
    std::sort(chosen->begin(), chosen->end(), by_date);
    return;
  }
  if (kind == FRIENDLY_TYPE_TOUR_DATE) {
    if (chosen->size() >= static_cast<std::size_t>(ARRANGE_MOST_DATES)) return;
    chosen->push_back(day);
    std::sort(chosen->begin(), chosen->end(), by_date);
  } else if (kind == FRIENDLY_TYPE_CUP_OTHER) {
    chosen->clear();
    // Choosing again replaces the old run. With a span of 3 days, picking the 10th stores the
    // 10th, 11th and 12th.
    for (int i = 0; i < FRIENDLY::type_span_days(type); ++i) chosen->push_back(day.add_days(static_cast<int16_t>(i)));
  } else {
    chosen->assign(1, day);
  }
}

// The FIRST and LAST commands move ten pages and stop at the ends: from page 14 back to 4, from 7
// back to 1, and from 15 on to 20.
int arrange_page_after(int page, int32_t command) {
  switch (command) {
    case ARRANGE_PAGE_FIRST: return std::max(page - 10, 1);
    case ARRANGE_PAGE_BACK: return std::max(page - 1, 1);
    case ARRANGE_PAGE_ON: return std::min(page + 1, ARRANGE_PAGES);
    case ARRANGE_PAGE_LAST: return std::min(page + 10, ARRANGE_PAGES);
    default: return page;
  }
}

int open_arrange_friendly_screen(const CLUB* club, int kind, const NATION* nation) {
  if (!club || (kind == FRIENDLY_TYPE_TOUR_DATE && !nation)) return report_refusal(__LINE__);
  if (!screen_manager.open_screen(draw_arrange_friendly_screen, arrange_friendly_event,
                                  kind == FRIENDLY_TYPE_TOUR_DATE ? 0 : 1))
    return 0;
  // Cleared first so no slot keeps an earlier value; the writes that follow, and the settings kept
  // in kArrangeSettings, must come after this loop.
  for (int s = 0; s <= kArrangeConfigureFirst; ++s) set_arrange_slot(s, 0);
  set_arrange_slot(kArrangeClub, club->id);
  set_arrange_slot(kArrangePage, 1);
  set_arrange_slot(kArrangeKind, kind);
  set_arrange_slot(kArrangePages, ARRANGE_PAGES);
  set_arrange_slot(kArrangeNation, nation ? nation->id : -1);
  if (kind == FRIENDLY_TYPE_CUP_OTHER) {
    TOURNAMENT_SETTINGS defaults;
    format_text(defaults.name, sizeof defaults.name, "KV Cup");
    keep_screen_value(kArrangeSettings, defaults);
    // The rules come first: the dialog opens at the screen's first event.
    set_arrange_slot(kArrangeConfigureFirst, 1);
  }
  return 1;
}

void draw_arrange_friendly_screen() {
  const CLUB* club = club_at(arrange_slot(kArrangeClub));
  if (!club) {
    report_failure(kArrangeSource, __LINE__);
    return;
  }
  const int kind = arrange_slot(kArrangeKind);
  if (!set_club_background(club, 0, 0)) set_random_background();
  uint16_t first = 0, second = 0;
  club_kit_colours(club, 1, &first, &second);
  DISPLAY& d = arrange_display();
  char text[kArrangeTextSize];
  title_of(kind, nation_at(arrange_slot(kArrangeNation)), text, sizeof text);
  d.add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kArrangeBox, second, 0, LAYOUT_CENTRED, 7, first, text, 0, 0, 0, -1);
  format_text(text, sizeof text,
              kind == FRIENDLY_TYPE_HOME || kind == FRIENDLY_TYPE_AWAY ? "Select Date" : "Select Dates");
  d.add_guio(GUIO_LABEL, 100, 80, 790, 125, 0, 0, kArrangeBox, PIXEL_NAVY, 0, LAYOUT_CENTRED, 6, PIXEL_WHITE, text, 0,
             0, 0, -1);
  add_page_control(785, 85, arrange_slot(kArrangePage), arrange_slot(kArrangePages), ARRANGE_PAGE_FIRST,
                   ARRANGE_PAGE_BACK, ARRANGE_PAGE_ON, ARRANGE_PAGE_LAST);
  draw_menubar(4, 0);
  const bool tournament = kind == FRIENDLY_TYPE_CUP_OTHER;
  if (tournament) {
    format_text(text, sizeof text, "Configure");
    d.add_guio(GUIO_CLICKABLE, 655, 145, 780, 165, 0, 0, kArrangeBox, PIXEL_GREY, 0, LAYOUT_CENTRED, 1, PIXEL_WHITE,
               text, 0, ARRANGE_CONFIGURE, 0, -1);
  }
  // A tournament's list starts 25 pixels lower to leave room for the Configure button. With a line
  // height of 17 that gives (519 - 170) / 17 = 20 rows instead of (519 - 145) / 17 = 22.
  const int top = tournament ? 170 : 145;
  const int line = get_font_height(LIST_FONT) > 0 ? get_font_height(LIST_FONT) : 1;
  const int rows = (519 - top) / line > 0 ? (519 - top) / line : 1;
  // Stored before any row is drawn, because row_day multiplies the page by it.
  set_arrange_slot(kArrangeRows, rows);
  static const uint8_t kWidths[RESULT_ROW_COLUMNS] = {5, 10, 2, 1, 12, 3};
  const int16_t area = d.add_area(110, top, 780, 535, RESULT_ROW_COLUMNS, kWidths, rows, nullptr, BOX_SHADE, 0, -1);
  for (int i = 0; i < rows; ++i) draw_day(club, kind, area, i);
  static const uint8_t kButtonWidths[2] = {3, 1};
  const int16_t buttons = d.add_area(100, 555, 790, 590, 2, kButtonWidths, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  const bool tour = kind == FRIENDLY_TYPE_TOUR_DATE;
  format_text(text, sizeof text, tour ? "Back" : "Cancel");
  add_dialog_button(buttons, 0, text, tour ? SCREEN_BACK : ARRANGE_CANCEL);
  format_text(text, sizeof text, "Next");
  add_dialog_button(buttons, 1, text, ARRANGE_NEXT, !chosen_dates().empty());
  set_arrange_slot(kArrangeCount, static_cast<int32_t>(chosen_dates().size()));
  if (arrange_slot(kArrangeConfigureFirst)) d.add_area(0, 0, 799, 599, 1, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
}

// Handles a click, or the pending action when no valid widget was hit. What the screen doesn't
// handle itself goes on to the menubar, which also works when the club can't be found.
int arrange_friendly_event(int hit) {
  DISPLAY& d = arrange_display();
  const int32_t action = d.valid_guio(hit) ? d.guio_value(hit) : screen_manager.pending_action;
  const int32_t value = d.valid_guio(hit) ? d.guio_object(hit) : 0;
  const CLUB* club = club_at(arrange_slot(kArrangeClub));
  const int kind = arrange_slot(kArrangeKind);
  // Whatever the first event is, it is used up by opening the rules dialog. The flag is cleared
  // before that, or each later event would open it again.
  if (arrange_slot(kArrangeConfigureFirst)) {
    set_arrange_slot(kArrangeConfigureFirst, 0);
    open_configure_tournament_screen(kArrangeSettings, 1);
    return SCREEN_REDRAW;
  }
  if (club) switch (action) {
      case ARRANGE_PAGE_FIRST:
      case ARRANGE_PAGE_BACK:
      case ARRANGE_PAGE_ON:
      case ARRANGE_PAGE_LAST:
        set_arrange_slot(kArrangePage, arrange_page_after(arrange_slot(kArrangePage), action));
        return SCREEN_REDRAW_AGAIN;
      case ARRANGE_CONFIGURE:
        if (kind == FRIENDLY_TYPE_CUP_OTHER) open_configure_tournament_screen(kArrangeSettings, 0);
        return SCREEN_REDRAW;
      case ARRANGE_FIXTURE: {
        const FIXTURE* f = watch_link_fixture(value);
        if (!f || !f->comp()) return SCREEN_REDRAW_AGAIN;
        open_competition_screen_at_date(f->comp(), f->day, f->year, 0);
        return SCREEN_REDRAW;
      }
      case ARRANGE_UNCHOOSE:
      case ARRANGE_CHOOSE:
        // The row must lie within the rows last drawn; otherwise row_day would give a day from
        // another page.
        if (value < 0 || value >= arrange_slot(kArrangeRows)) return SCREEN_REDRAW_AGAIN;
        choose_friendly_date(kind, tournament_type(), &chosen_dates(), row_day(value), action == ARRANGE_UNCHOOSE);
        set_arrange_slot(kArrangeCount, static_cast<int32_t>(chosen_dates().size()));
        return SCREEN_REDRAW_AGAIN;
      case ARRANGE_CANCEL:
        if (kind == FRIENDLY_TYPE_HOME || kind == FRIENDLY_TYPE_AWAY) {
          // The club's request still waiting for its opponent, found by the club: the
          // event runs with no drawing seat set.
          for (LLIST_NODE* n = friendly && friendly->matches ? friendly->matches->first : nullptr; n; n = n->next) {
            auto* m = static_cast<FRIENDLY_MATCH*>(n->data);
            // Only a match with a side still missing (negative) is released; one with both teams
            // set keeps its flag.
            if (m && m->initiator == club->id && m->awaiting_screen && (m->home < 0 || m->away < 0))
              m->awaiting_screen = 0;
          }
        } else {
          free_screen_object(kArrangeSettings);
        }
        return SCREEN_CLOSE_STACKED;
      case ARRANGE_NEXT:
        return next_step(club, kind);
      default:
        break;
    }
  if (const int r = handle_menubar_event(static_cast<int16_t>(hit))) return r;
  return open_menubar_screen(hit);
}

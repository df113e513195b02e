/*
 * Draws one season of a club's or national team's fixtures as a list of days and answers the
 * clicks on it. Drawing and events share their state through the screen's slots: the asked year,
 * cancel mode, the scroll position and two kept objects, the season's fixtures and a pending
 * confirmation. The fixtures are fetched once and reused by later draws, so an event that changes
 * the year or may change the fixtures frees them. A cancellation takes three steps: cancel mode, a
 * click on a row that stores what is meant and opens a dialog, then the dialog's answer, on which
 * the entry is looked up afresh and cancelled.
 */
#include "screens/fixtures_view.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "comp/comp.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "comp/friendly.h"
#include "comp/key_nation.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/clubs_jobs.h"
#include "game/game_objects.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "game/message_dialogs.h"
#include "platform/area.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/llist.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/arrange_friendly.h"
#include "screens/club_fixture_row.h"
#include "screens/club_screen_slots.h"
#include "screens/comp_screens.h"
#include "screens/screen_frame.h"
#include "screens/screen_objects.h"
#include "screens/tour_screens.h"
#include "state/game_globals.h"
#include "state/game_ops.h"
#include "text/format.h"

namespace {

constexpr const char* kFixturesSource = "club_screens";
constexpr int kFirstSeasonYear = 2000;
constexpr int kDaysPerYearValue = 1000;
// How many rows stay visible above the latest result when the list first scrolls to it.
constexpr int kScrollBack = 7;
constexpr int kFixturesTitleFont = 3;
constexpr int kFixturesTextSize = 300;
constexpr uint32_t kButtonBox = BOX_FILL | BOX_FRAME;
constexpr uint32_t kCancelOnStyle = 112;  // the pressed look while cancel mode is on
constexpr int kRowLeftLayout = 1;

DISPLAY& fixtures_display() { return screen_manager.served_display(); }
int32_t fixtures_slot(int s) { return screen_manager.get_param(s); }
void set_fixtures_slot(int s, int32_t v) { screen_manager.set_param(s, v); }

// A negative slot stands for the menu bar owner's own team: his club, or his national team when he
// has no club. A non-negative index that finds no club stays null, so callers must test the
// result.
CLUB* shown_club() {
  CLUB* club = club_at(fixtures_slot(CLUB_SLOT_CLUB));
  if (!club && fixtures_slot(CLUB_SLOT_CLUB) < 0) {
    const STAFF* m = menubar_owner();
    club = club_of(m) ? club_of(m) : national_team_of(m);
  }
  return club;
}

bool viewer_runs(const CLUB* club) { return club && is_club_of_screen_manager(club, 1, 1); }

// National teams are ruled out before the key nation lookup, so their season is always a calendar
// year.
bool two_year_nation(const CLUB* club) {
  return club && !is_national_team(club) && key_nations[get_club_key_nation_index(club)].two_year_season;
}

// The season's fixtures, built once for the shown season and kept for the entry.
const std::vector<FIXTURE>& season_list(const CLUB* club, int reserve, const FIXTURES_SEASON& season) {
  // The kept list is returned whatever season or side is asked for, so anything that changes the
  // year must free CLUB_SLOT_FIXTURES_LIST first, or the old season's rows come back. The
  // reference is good only until that slot is freed.
  if (const auto* kept = find_screen_value<std::vector<FIXTURE>>(CLUB_SLOT_FIXTURES_LIST)) return *kept;
  std::vector<FIXTURE> out;
  if (fixture_manager && club) {
    // The season's end is the first day of the next season, so the search stops one day earlier.
    const DATE last = season.end.subtract_days(1);
    LLIST list;
    list.init();
    fixture_manager->get_fixtures_between(season.start.get_day_of_year(), season.start.get_year(),
                                          last.get_day_of_year(), last.get_year(), club->id, &list, -1, -2,
                                          reserve ? 0 : 1);
    // The fixtures are copied by value, which lets the nodes be freed straight after. A node whose
    // length is not that of a FIXTURE is passed over.
    for (LLIST_NODE* n = list.first; n; n = n->next)
      if (n->data && n->length == static_cast<int16_t>(sizeof(FIXTURE))) out.push_back(*static_cast<FIXTURE*>(n->data));
    list.free_nodes();
  }
  // Should the value not be kept, a static empty list is returned instead, so the reference never
  // points at a local that is about to go.
  if (const auto* kept = keep_screen_value(CLUB_SLOT_FIXTURES_LIST, std::move(out))) return *kept;
  static const std::vector<FIXTURE> none;
  return none;
}

// Both steps are drawn in every case. One that leads nowhere becomes a greyed label with action 0,
// so the pair keeps its place. National teams read "Year" because their season does not span two.
void season_buttons(const FIXTURES_SEASON& s, int top) {
  DISPLAY& d = fixtures_display();
  const int16_t area = d.add_area(110, top, 360, top + 20, 2, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  char text[64];
  // ldb-templates
  static const char* const kSteps[2][2] = {{"<%s - ignore> Season", "Season <%s - ignore>"},
                                           {"<%s - ignore> Year", "Year <%s - ignore>"}};
  for (const bool back : {true, false}) {
    format_text(text, sizeof text, kSteps[s.national ? 1 : 0][back ? 0 : 1], back ? "<<" : ">>");
    const bool active = back ? s.back : s.on;
    d.add_guio(active ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, back ? 0 : 1, 0, kButtonBox, PIXEL_GREY, PIXEL_GREY,
               active ? LAYOUT_CENTRED : LAYOUT_GREYED, 1, active ? PIXEL_WHITE : greyed_text_colour(PIXEL_GREY), text,
               0, active ? (back ? FIXTURES_SEASON_BACK : FIXTURES_SEASON_ON) : 0, -1, area);
  }
}

// The Cancel button keeps its place while cancel mode is on and only changes to the pressed look.
// Clicking it again leaves the mode, because the event clears the mode on whatever is clicked.
void arrange_buttons(int top, bool cancelling) {
  DISPLAY& d = fixtures_display();
  const int16_t area = d.add_area(530, top, 780, top + 20, 2, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  char text[64];
  format_text(text, sizeof text, "Cancel");
  d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, cancelling ? kCancelOnStyle : kButtonBox, PIXEL_GREY, PIXEL_BLUE,
             LAYOUT_CENTRED, 1, PIXEL_WHITE, text, 0, FIXTURES_CANCEL_MODE, 0, area);
  format_text(text, sizeof text, "Arrange");
  // The Arrange button carries no action of its own. Its widget index ties the drop-down area
  // below to it, and the menu's entries send FIXTURES_ARRANGE with the friendly type as value.
  const int16_t opener = d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 1, 0, kButtonBox, PIXEL_GREY, PIXEL_BLUE,
                                    LAYOUT_CENTRED, 1, PIXEL_WHITE, text, 0, 0, -1, area);
  const int16_t menu = d.add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_DROP_DOWN | kButtonBox, PIXEL_GREEN, opener);
  struct Entry {
    const char* text;
    int32_t type;
  };
  // ldb-templates
  static const Entry kEntries[] = {{"Home Friendly", FRIENDLY_TYPE_HOME},
                                   {"Away Friendly", FRIENDLY_TYPE_AWAY},
                                   {"Tour", FRIENDLY_TYPE_TOUR_DATE},
                                   {"Tournament", FRIENDLY_TYPE_CUP_OTHER}};
  for (const Entry& e : kEntries) {
    format_text(text, sizeof text, e.text);
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_GREEN, PIXEL_YELLOW, kRowLeftLayout, 1, PIXEL_BLACK,
               text, 0, FIXTURES_ARRANGE, e.type, menu);
  }
}

// A clickable row with no text over the row's cells.
void row_overlay(int16_t area, int row, int32_t action, int32_t value) {
  fixtures_display().add_guio(GUIO_CLICKABLE, 110, 0, 758, 0, 0, row, 0, 0, 0, 0, 1, 0, "", 0, action, value, area);
}

// The row of a day without a fixture that holds a proposal, a tour date or a friendly
// tournament still being arranged, with its overlay; false for any other day.
bool friendly_row(const CLUB* club, const DATE& day, int16_t area, int row, bool cancelling) {
  // Works from the answer of club_availability, which also hands back the tournament, match or
  // tour concerned. Once the row is drawn, an answer that is neither HAS_FRIENDLY nor ON_TOUR is
  // taken to be a tournament, so draw_friendly_day_row must return false for all other answers.
  if (!friendly) return false;
  FRIENDLY_TOURNAMENT* tournament = nullptr;
  FRIENDLY_MATCH* match = nullptr;
  FRIENDLY_TOUR* tour = nullptr;
  const int answer = friendly->club_availability(club, day, &tournament, &match, &tour, nullptr, 0, FRIENDLY_TYPE_AWAY, 1);
  if (!draw_friendly_day_row(club, day, answer, tournament, match, tour, area, row)) return false;
  if (answer == HAS_FRIENDLY) {
    // A proposal can be clicked only in cancel mode, and not while its awaiting_screen is set. Its
    // value is the day, from which the event finds the match again.
    if (cancelling && match->awaiting_screen == 0) row_overlay(area, row, FIXTURES_PROPOSAL, fixtures_day_value(day));
  } else if (answer == ON_TOUR) {
    // Outside cancel mode the row opens the tour's clubs, in it the row asks to cancel. Another
    // club's tour gets no overlay even when this club plays in it.
    if (tour->club == club->id && viewer_runs(club) && (!cancelling || tour->awaiting_screen == 0))
      row_overlay(area, row, FIXTURES_TOUR, fixtures_day_value(day));
  } else {
    // A tournament that already has its competition gets no overlay. The value sent for the others
    // is the place in friendly->tournaments, not a day as for proposals and tours.
    const bool built = friendly->tournament_comps[tournament->index % FRIENDLY_TOURNAMENTS] != nullptr;
    if (!built && (!cancelling || tournament->awaiting_screen == 0))
      row_overlay(area, row, FIXTURES_TOURNAMENT, static_cast<int32_t>(tournament - friendly->tournaments));
  }
  return true;
}

// What a confirmation is about, found again when the dialog answers: the entries may
// change meanwhile (other seats, the day's steps), so no pointer is kept.
struct FIXTURES_PENDING {
  // One of the FIXTURES_CONFIRM codes, which also tells which of the fields below are filled. The
  // event compares it with the code the dialog brings back.
  int32_t code = 0;
  FIXTURE fixture{};              // a friendly fixture
  DATE date;                      // a proposal's day, a tour's first day, a tournament's
  // The club is the one that asked and is checked again on the answer. Home and away are set for a
  // proposal only, which has no identifier and is known by its two clubs and day.
  int32_t club = -1, home = -1, away = -1;
  int32_t entry = -1;             // a tournament's place
};

void date_text(const DATE& date, char* out, int size) { date.format_long_weekday_date_year(out, size, TIME_NONE); }

// A null club gives an empty name and class 0, so the text can still be formatted. The class goes
// into the {} marks beside the name in the question templates.
void club_short(const CLUB* club, char* out, int size, int* cls) {
  out[0] = 0;
  *cls = 0;
  if (!club) return;
  club_name(club, 0, out, size, 1, 0);
  *cls = club->short_name_class;
}

FIXTURE_MANAGER* store() { return fixture_manager; }

// A tour is known by its club and first day. The count is tested before tour_first_day, since a
// tour without days has no first day to compare.
FRIENDLY_TOUR* tour_of(int32_t club, const DATE& first) {
  for (LLIST_NODE* n = friendly && friendly->tours ? friendly->tours->first : nullptr; n; n = n->next) {
    auto* tour = static_cast<FRIENDLY_TOUR*>(n->data);
    if (tour && tour->club == club && tour->count > 0 && tour_first_day(*tour).same_day_as(first)) return tour;
  }
  return nullptr;
}

// Both clubs and the day must match, so a proposal moved to another day since the question was
// asked is not found and stays as it is.
FRIENDLY_MATCH* proposal_of(const FIXTURES_PENDING& p) {
  for (LLIST_NODE* n = friendly && friendly->matches ? friendly->matches->first : nullptr; n; n = n->next) {
    auto* m = static_cast<FRIENDLY_MATCH*>(n->data);
    if (m && m->home == p.home && m->away == p.away && m->date.same_day_as(p.date)) return m;
  }
  return nullptr;
}

// The place alone does not prove it is still the same tournament, so the stored date is passed
// along and the host compared as well.
FRIENDLY_TOURNAMENT* tournament_of(const FIXTURES_PENDING& p) {
  if (!friendly) return nullptr;
  FRIENDLY_TOURNAMENT* t = friendly->get_tournament(p.entry, &p.date);
  return t && t->host == p.club ? t : nullptr;
}

// A friendly competition other than FRIENDLY's own one belongs to a tournament. The question then
// warns that the rest of the tournament goes too.
bool is_tournament_fixture(const FIXTURE& f) {
  return FRIENDLY::is_friendly(f.comp()) && !FRIENDLY::is_own_comp(f.comp());
}

// Carries out a confirmed cancellation on what is still there; an entry gone meanwhile
// changes nothing.
void carry_out(const FIXTURES_PENDING& p, const CLUB* club) {
  if (!friendly) return;
  switch (p.code) {
    case FIXTURES_CONFIRM_FRIENDLY:
      // The pending fixture is a copy, so the manager's own record is looked up and that one is
      // handed on.
      if (FIXTURE* stored = store() ? store()->find_fixture(&p.fixture) : nullptr)
        friendly->fixture_cancelled(stored, club);
      break;
    case FIXTURES_CONFIRM_PROPOSAL:
      if (FRIENDLY_MATCH* m = proposal_of(p)) friendly->remove_friendly(m, 1);
      break;
    case FIXTURES_CONFIRM_TOUR:
      if (FRIENDLY_TOUR* tour = tour_of(p.club, p.date)) friendly->cancel_tour(tour);
      break;
    case FIXTURES_CONFIRM_TOURNAMENT:
      if (FRIENDLY_TOURNAMENT* t = tournament_of(p)) friendly->cancel_tournament(t, 1);
      break;
    default:
      break;
  }
}

// The pending entry is stored before the dialog opens, under the same code the dialog is given.
// That pairing lets fixtures_view_event match the answer to the question.
int ask(const CLUB* club, const FIXTURES_PENDING& p, const char* title_template, const char* question) {
  keep_screen_value(CLUB_SLOT_FIXTURES_CONFIRM, p);
  char title[64], caption[64];
  format_text(title, sizeof title, title_template);
  format_text(caption, sizeof caption, "Please Confirm");
  uint16_t first = 0, second = 0;
  club_kit_colours(club, 1, &first, &second);
  open_message_screen(title, caption, question, DIALOG_BUTTONS_NO_YES, first, second, p.code);
  return SCREEN_REDRAW;
}

// The question for a cancellable row of this seat's club; 0 when the row holds nothing
// of the club's that may be cancelled (any more).
int ask_cancel(const CLUB* club, int32_t action, int32_t value) {
  if (!friendly) return SCREEN_REDRAW_AGAIN;
  char question[kFixturesTextSize * 2], name[100], date[DATE_TEXT_SIZE] = "";
  int cls = 0;
  FIXTURES_PENDING p;
  p.club = club->id;
  if (action == FIXTURES_FRIENDLY) {
    // Every condition is tested again because the row may be out of date by the time it is
    // clicked. A fixture played today no longer counts: its date must lie after the current one,
    // the same test that gave the row its overlay.
    const FIXTURE* f = watch_link_fixture(value);
    if (!f || (f->home_id != club->id && f->away_id != club->id) || !FRIENDLY::is_friendly(f->comp()) ||
        f->is_played() || !f->date().is_after(current_date))
      return SCREEN_REDRAW_AGAIN;
    p.code = FIXTURES_CONFIRM_FRIENDLY;
    p.fixture = *f;
    club_short(f->home_id == club->id ? f->away() : f->home(), name, sizeof name, &cls);
    date_text(f->date(), date, sizeof date);
    // ldb-templates
    static const char* const kQuestions[2] = {
        "Cancel the friendly match against {}<%s - club>{} on {}<%s - date> ?",
        "Cancel the friendly match against {}<%s - club>{} on {}<%s - date>, together with the rest of the tournament ?"};
    // The numbers fill the {} marks in order, the name's class on either side of it and 0 before
    // the date. The texts for the <%s> marks follow them.
    format_text(question, sizeof question, kQuestions[is_tournament_fixture(*f) ? 1 : 0], cls, cls, 0, name, date);
    return ask(club, p, "Cancel Friendly", question);
  }
  const DATE day = fixtures_value_day(value);
  FRIENDLY_TOURNAMENT* tournament = nullptr;
  FRIENDLY_MATCH* match = nullptr;
  FRIENDLY_TOUR* tour = nullptr;
  // A tournament row's value is a place and not a day, so no availability is asked for it.
  const int answer = action == FIXTURES_TOURNAMENT
                         ? 0
                         : friendly->club_availability(club, day, &tournament, &match, &tour, nullptr, 0,
                                                       FRIENDLY_TYPE_AWAY, 1);
  if (action == FIXTURES_PROPOSAL) {
    if (answer != HAS_FRIENDLY || !match || match->awaiting_screen) return SCREEN_REDRAW_AGAIN;
    p.code = FIXTURES_CONFIRM_PROPOSAL;
    p.date = match->date;
    p.home = match->home;
    p.away = match->away;
    club_short(club_at(match->home == club->id ? match->away : match->home), name, sizeof name, &cls);
    date_text(match->date, date, sizeof date);
    format_text(question, sizeof question, "Cancel the proposed friendly match against {}<%s - club>{} on {}<%s - date> ?",
                cls, cls, 0, name, date);
    return ask(club, p, "Cancel Friendly", question);
  }
  if (action == FIXTURES_TOUR) {
    if (answer != ON_TOUR || !tour || tour->club != club->id || tour->awaiting_screen) return SCREEN_REDRAW_AGAIN;
    p.code = FIXTURES_CONFIRM_TOUR;
    // The tour's first day is stored, not the day clicked, because tour_of searches by first day.
    // Clicking the third day of a tour therefore still finds the whole tour.
    p.date = tour_first_day(*tour);
    const NATION* toured = nation_at(tour->nation);
    if (toured) {
      // The precision limits the read to the field's size, so a name that fills it without a
      // closing zero is still read correctly.
      std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof toured->short_name), toured->short_name);
      cls = toured->short_name_class;
    } else {
      name[0] = 0;
    }
    date_text(p.date, date, sizeof date);
    // ldb-templates
    static const char* const kQuestions[2] = {"Cancel the tour of {}<%s - nation>{} which starts on {}<%s - date> ?",
                                              "Cancel the tour of {}<%s - nation>{} which started on {}<%s - date> ?"};
    // A tour beginning today still reads "starts": only a current date after the first day picks
    // "started".
    format_text(question, sizeof question, kQuestions[current_date.is_after(p.date) ? 1 : 0], cls, cls, 0, name, date);
    return ask(club, p, "Cancel Tour", question);
  }
  // A tournament: only its host cancels it.
  FRIENDLY_TOURNAMENT* t = friendly->get_tournament(value, nullptr);
  if (!t || t->host != club->id || t->awaiting_screen) return SCREEN_REDRAW_AGAIN;
  p.code = FIXTURES_CONFIRM_TOURNAMENT;
  p.entry = value;
  p.date = t->date;
  char tournament_name[FRIENDLY_TOURNAMENT_NAME_SIZE + 1] = "";
  // The buffer is one byte longer than the name and begins zeroed, so a name using its full length
  // still ends in a zero.
  std::memcpy(tournament_name, t->name, FRIENDLY_TOURNAMENT_NAME_SIZE);
  date_text(t->date, date, sizeof date);
  format_text(question, sizeof question, "Cancel the <%s - competition> tournament which starts on {}<%s - date> ?", 0,
              tournament_name, date);
  return ask(club, p, "Cancel Tournament", question);
}

int show_invited(int32_t entry) {
  GAME_ARGS args;
  args.value = entry;
  args.more[0] = 1;
  game_op(GameOp::open_invited_teams_screen, args);
  return SCREEN_REDRAW;
}

}  // namespace

// Packs a day into one widget value: day 45 of 2001 becomes 2001 * 1000 + 45 = 2001045. A day of
// the year never reaches 1000, so fixtures_value_day gets both parts back by remainder and
// division.
int32_t fixtures_day_value(const DATE& day) { return day.get_year() * kDaysPerYearValue + day.get_day_of_year(); }
DATE fixtures_value_day(int32_t value) {
  DATE d;
  d.set(value % kDaysPerYearValue, value / kDaysPerYearValue);
  return d;
}

// Turns the asked year into the season shown and tells whether a step back or on is open. The
// asked year is a calendar year; in a two-year nation it may name the season begun the year
// before, so callers keep and step the asked year and never the adjusted one.
FIXTURES_SEASON fixtures_season(const CLUB* club, int asked_year) {
  FIXTURES_SEASON s;
  const int now = current_date.get_year();
  s.national = is_national_team(club);
  int year = asked_year;
  int last = club_last_fixture_year(club);
  if (last < now) last = now;
  const bool two_year = two_year_nation(club);
  const int start_day = two_year ? key_nations[get_club_key_nation_index(club)].new_season_day : 1;
  if (two_year) {
    // Before the new season's day, the running season began last year. With a start day of 200 and
    // today day 100 of 2002, asking for 2002 gives 2001, running from day 200 of 2001 up to day
    // 200 of 2002. An asked year of 2000 is left alone, so no season before the first is shown.
    if (current_date.get_day_of_year() < start_day && year != kFirstSeasonYear) {
      --year;
      // Last is a year with fixtures, while seasons go by their starting year. On day 250 of 2002,
      // fixtures reaching into 2003 belong to the season begun in 2002, so last drops from 2003 to
      // 2002 and no further step on is offered.
      --last;
    } else if (last != now) {
      --last;
    }
  }
  s.year = year;
  s.last_year = last;
  s.back = year > club_first_season_year(club) || year > now;
  s.on = year < last;
  s.start.set(start_day, year);
  // The end is exclusive: it is the first day of the following season, and the day loop and the
  // fixture search both rely on that.
  s.end.set(start_day, year + 1);
  return s;
}

// Returns 0, or in cancel mode the index of the widget that covers the screen.
int draw_fixtures_view(int top, int bottom) {
  CLUB* club = shown_club();
  if (!club) {
    report_failure(kFixturesSource, __LINE__);
    return 0;
  }
  DISPLAY& d = fixtures_display();
  const int reserve = fixtures_slot(CLUB_SLOT_RESERVE) ? 1 : 0;
  const bool cancelling = fixtures_slot(CLUB_SLOT_FIXTURES_CANCEL) != 0;
  const FIXTURES_SEASON season = fixtures_season(club, fixtures_slot(CLUB_SLOT_FIXTURES_YEAR));
  season_buttons(season, top);
  // The buttons appear under the same conditions the event demands before it arranges or cancels
  // anything: the viewer's own club, not a national team, not the reserves.
  if (viewer_runs(club) && !season.national && !reserve) arrange_buttons(top, cancelling);

  char label[32] = "", text[kFixturesTextSize];
  format_club_season(season.year, club, label, sizeof label);
  if (season.national) std::snprintf(text, sizeof text, "%s", label);
  else format_text(text, sizeof text, "Season <%s - season e.g. 1998/9>", label);
  d.add_guio(GUIO_LABEL, 110, top + 25, 780, top + 60, 0, 0, 0, 0, 0, LAYOUT_CENTRED, kFixturesTitleFont, PIXEL_YELLOW,
             text, 0, 0, 0, -1);

  static const uint8_t kWidths[RESULT_ROW_COLUMNS] = {5, 10, 2, 1, 12, 3};
  // A font height of 0 is raised to 1, as the next line divides by it. With top 100, bottom 580
  // and a height of 19, (580 - 100 - 81) / 19 gives 21 rows, and a very low space still gives 1.
  const int line = get_font_height(kFixturesTitleFont) > 0 ? get_font_height(kFixturesTitleFont) : 1;
  const int rows = (bottom - top - 81) / line > 0 ? (bottom - top - 81) / line : 1;
  const int16_t area =
      d.add_area(110, top + 65, 780, bottom, RESULT_ROW_COLUMNS, kWidths, rows, nullptr, BOX_SHADE, 0, -1);
  const std::vector<FIXTURE>& list = season_list(club, reserve, season);

  // Every fixture of a day in its order; a fixture dated before the day walked (outside
  // the season's days) is passed over.
  std::size_t next = 0;
  // Rows count what is drawn, not days, so an empty day takes no row. The latest result stays -1
  // until draw_result_row reports one.
  int row = 0, latest_result = -1;
  // Days and fixtures are walked side by side in a single pass, which relies on the list being in
  // date order.
  for (DATE day = season.start; day.is_before(season.end); day = day.add_days(1)) {
    while (next < list.size() && list[next].date().is_before(day)) ++next;
    bool drawn = false;
    for (; next < list.size() && list[next].date().same_day_as(day); ++next) {
      const FIXTURE& f = list[next];
      if (draw_result_row(club, f, area, row, FIXTURES_DATE)) latest_result = row;
      // Only unplayed friendlies after today can be cancelled. The overlay's value comes from
      // add_watch_link_fixture, and the event turns it back into the fixture with
      // watch_link_fixture.
      if (cancelling && FRIENDLY::is_friendly(f.comp()) && !f.is_played() && f.date().is_after(current_date))
        row_overlay(area, row, FIXTURES_FRIENDLY, add_watch_link_fixture(f, FIXTURES_FRIENDLY));
      ++row;
      drawn = true;
    }
    // Proposals, tours and unbuilt tournaments fill only days without a fixture, and never the
    // reserves' list.
    if (!drawn && !reserve && friendly_row(club, day, area, row, cancelling)) ++row;
  }

  // The scroll slot asks for one jump to the latest result: row 20 puts row 13 on top, and no
  // result or one in the first rows starts at 0. Clearing it lets later draws return to the row
  // the user had scrolled to.
  if (fixtures_slot(CLUB_SLOT_FIXTURES_SCROLL)) {
    screen_set_area_scroll(area, latest_result - kScrollBack > 0 ? latest_result - kScrollBack : 0);
    set_fixtures_slot(CLUB_SLOT_FIXTURES_SCROLL, 0);
  } else {
    screen_set_area_scroll(area, fixtures_slot(CLUB_SLOT_FIXTURES_FIRST_ROW));
  }
  // The event needs the area's index to read the list's first visible row.
  set_fixtures_slot(CLUB_SLOT_FIXTURES_AREA, area);
  if (!cancelling) return 0;
  // An unseen widget over the whole screen, so that a click away from the rows also ends cancel
  // mode.
  return d.add_guio(GUIO_CLICKABLE, 0, 0, 799, 599, 0, 0, 0, 0, 0, 0, 1, 0, "", 0, FIXTURES_LEAVE_CANCEL, 0, -1);
}

// The order matters: a returning dialog is dealt with first, then the scroll position is saved,
// then come the season steps, then cancel mode, and last the ordinary actions. Cancel mode must
// come before the switch because the same row actions mean cancelling there and opening here.
int fixtures_view_event(int widget, int32_t action, int32_t value) {
  CLUB* club = shown_club();
  if (!club) return 0;
  if (returning_from_dialog()) {
    const int32_t code = dialog_result.code;
    if (code == FIXTURES_SHOW_INVITED || code == FIXTURES_SHOW_INVITED_NEW) {
      // The subject is copied out before the dialog's result is cleared.
      const int32_t entry = dialog_result.subject;
      clear_dialog_result();
      return show_invited(entry);
    }
    // The range test needs the confirmation codes to stay consecutive, from friendly to
    // tournament.
    if (code >= FIXTURES_CONFIRM_FRIENDLY && code <= FIXTURES_CONFIRM_TOURNAMENT) {
      const int32_t answer = dialog_result.answer;
      clear_dialog_result();
      const FIXTURES_PENDING* p = find_screen_value<FIXTURES_PENDING>(CLUB_SLOT_FIXTURES_CONFIRM);
      // The club and the viewer's right to run it are checked again, as either may differ from
      // when the question was put.
      if (p && p->code == code && answer == DIALOG_YES && p->club == club->id && viewer_runs(club)) carry_out(*p, club);
      // Both objects go whatever the answer was. The pending entry has served its purpose, and the
      // next draw fetches the fixtures anew, without a cancelled one. The pointer p must not be
      // used after this.
      free_screen_object(CLUB_SLOT_FIXTURES_CONFIRM);
      free_screen_object(CLUB_SLOT_FIXTURES_LIST);
      return SCREEN_REDRAW_AGAIN;
    }
  }
  DISPLAY& d = fixtures_display();
  // Saved before the action is handled, so the redraw that follows shows the list where it was.
  if (d.valid_guio(widget))
    set_fixtures_slot(CLUB_SLOT_FIXTURES_FIRST_ROW,
                      screen_manager.get_first_visible_row(static_cast<int16_t>(fixtures_slot(CLUB_SLOT_FIXTURES_AREA))));
  if (action == FIXTURES_SEASON_BACK || action == FIXTURES_SEASON_ON) {
    const FIXTURES_SEASON season = fixtures_season(club, fixtures_slot(CLUB_SLOT_FIXTURES_YEAR));
    if (!(action == FIXTURES_SEASON_BACK ? season.back : season.on)) return SCREEN_REDRAW_AGAIN;
    // The slot holds the asked year, before fixtures_season shifts it for a two-year nation.
    // Storing the shifted year instead would move the season back again on each draw.
    set_fixtures_slot(CLUB_SLOT_FIXTURES_YEAR, fixtures_slot(CLUB_SLOT_FIXTURES_YEAR) + (action == FIXTURES_SEASON_BACK ? -1 : 1));
    set_fixtures_slot(CLUB_SLOT_FIXTURES_FIRST_ROW, 0);
    // The kept list does not know its season, so it must go when the year changes.
    free_screen_object(CLUB_SLOT_FIXTURES_LIST);
    return SCREEN_REDRAW_AGAIN;
  }
  const bool own = viewer_runs(club) && !is_national_team(club) && !fixtures_slot(CLUB_SLOT_RESERVE);
  if (fixtures_slot(CLUB_SLOT_FIXTURES_CANCEL)) {
    // An event with neither a widget nor an action leaves cancel mode on.
    if (!d.valid_guio(widget) && !action) return 0;
    // One click ends the mode whatever it hits, so each cancellation starts with the Cancel button
    // again.
    set_fixtures_slot(CLUB_SLOT_FIXTURES_CANCEL, 0);
    const FRIENDLY_TOURNAMENT* t = friendly && action == FIXTURES_TOURNAMENT ? friendly->get_tournament(value, nullptr) : nullptr;
    // Only the host may cancel a tournament; for other clubs the click falls through to the switch
    // and lists the invited teams.
    const bool hosts = t && t->host == club->id;
    if (own && (action == FIXTURES_FRIENDLY || action == FIXTURES_PROPOSAL || action == FIXTURES_TOUR || hosts))
      return ask_cancel(club, action, value);
    // Another club's tournament shows its invited clubs as outside cancel mode.
    if (action != FIXTURES_TOURNAMENT) return SCREEN_REDRAW_AGAIN;
  }
  switch (action) {
    case FIXTURES_CANCEL_MODE:
      if (!own) return 0;
      set_fixtures_slot(CLUB_SLOT_FIXTURES_CANCEL, 1);
      return SCREEN_REDRAW_AGAIN;
    case FIXTURES_ARRANGE:
      if (!own) return 0;
      if (value == FRIENDLY_TYPE_TOUR_DATE) open_tour_nation_screen(club);
      else if (value == FRIENDLY_TYPE_HOME || value == FRIENDLY_TYPE_AWAY || value == FRIENDLY_TYPE_CUP_OTHER)
        open_arrange_friendly_screen(club, value, nullptr);
      else
        return 0;
      return SCREEN_REDRAW;
    case FIXTURES_TOUR: {
      // His tour's host list, found again by the row's day.
      FRIENDLY_TOUR* tour = nullptr;
      if (!own || !friendly ||
          friendly->club_availability(club, fixtures_value_day(value), nullptr, nullptr, &tour, nullptr, 0,
                                      FRIENDLY_TYPE_AWAY, 1) != ON_TOUR ||
          !tour || tour->club != club->id)
        return SCREEN_REDRAW_AGAIN;
      open_tour_clubs_screen(tour);
      return SCREEN_REDRAW;
    }
    case FIXTURES_DATE: {
      const FIXTURE* f = watch_link_fixture(value);
      // The link may no longer lead to a fixture, or to one with a competition; the view is then
      // simply drawn again.
      if (!f || !f->comp()) return SCREEN_REDRAW_AGAIN;
      open_competition_screen_at_date(f->comp(), f->day, f->year, f->is_played() ? 1 : 0);
      return SCREEN_REDRAW;
    }
    case FIXTURES_TOURNAMENT:
      if (!friendly || !friendly->get_tournament(value, nullptr)) return SCREEN_REDRAW_AGAIN;
      return show_invited(value);
    default:
      return 0;
  }
}

/*
 * Runs two stacked screens for a friendly tour: a choice of nation, then a list of that nation's
 * clubs. The open functions put ids, scroll position and filter into numbered slots of the screen
 * manager; the draw functions rebuild their widgets from those slots, and the event functions
 * change the slots and ask for a redraw. The scroll position has to be saved before a redraw,
 * because drawing makes a new list area. The nation screen hands its choice to the friendly
 * arranging screen, while the club list finds its tour again by club id and first day.
 */
#include "screens/tour_screens.h"

#include <algorithm>
#include <cstdio>

#include "comp/comp.h"
#include "comp/friendly.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/comp_record.h"
#include "database/continent.h"
#include "database/database.h"
#include "database/nation.h"
#include "game/background.h"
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
#include "platform/textutil.h"
#include "screens/arrange_friendly.h"
#include "screens/fixtures_view.h"
#include "screens/screen_frame.h"
#include "text/format.h"

namespace {

constexpr const char* kTourSource = "club_screens";
// The two screens number their slots independently, both from 0, so slot 1 is the chosen nation on
// one and the first visible row on the other. Use a set only from its own screen's functions.
constexpr int kNationClub = 0, kNationChosen = 1, kNationFirstRow = 2, kNationArea = 3, kNationFilter = 4;
constexpr int kClubsTourClub = 0, kClubsFirstRow = 1, kClubsArea = 2, kClubsTourDay = 3;
constexpr int kTourTextSize = 200;
constexpr uint32_t kTourBox = BOX_FILL | BOX_FRAME;
constexpr uint32_t kTourChecked = GUIO_CLICKABLE | GUIO_MARK_LEFT;
constexpr int kTourLeft = 1;

DISPLAY& tour_display() { return screen_manager.served_display(); }
int32_t tour_slot(int s) { return screen_manager.get_param(s); }
void set_tour_slot(int s, int32_t v) { screen_manager.set_param(s, v); }

// The precision stops the read after size bytes, so a database field that fills its whole array
// without a terminator can be passed. The output is cut to out_size - 1 characters and always
// terminated.
void copy_name(const char* field, int size, char* out, int out_size) {
  std::snprintf(out, static_cast<std::size_t>(out_size), "%.*s", size, field);
}

// Falls back to a random background when the club's own cannot be set. The second kit colour fills
// the title box and the first one writes on it, so the two must not be swapped.
void tour_heading(const CLUB* club, const char* title, const char* subtitle) {
  if (!set_club_background(club, 0, 0)) set_random_background();
  uint16_t first = 0, second = 0;
  club_kit_colours(club, 1, &first, &second);
  DISPLAY& d = tour_display();
  d.add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kTourBox, second, 0, LAYOUT_CENTRED, 7, first, title, 0, 0, 0, -1);
  d.add_guio(GUIO_LABEL, 100, 80, 790, 125, 0, 0, kTourBox, PIXEL_NAVY, 0, LAYOUT_CENTRED, 6, PIXEL_WHITE, subtitle, 0,
             0, 0, -1);
  draw_menubar(4, 0);
}

// A null nation gives class 0 and an empty name, so the club list can still draw its title when
// shown_tour finds no tour. The name is passed as an argument and is never part of the template.
void tour_title(const NATION* nation, char* out, int size) {
  char name[40] = "";
  if (nation) copy_name(nation->short_name, sizeof nation->short_name, name, sizeof name);
  const int cls = nation ? nation->short_name_class : 0;
  format_text(out, static_cast<std::size_t>(size), "Arrange Tour Of {}<%s - nation>{}", cls, cls, name);
}

// Cancel gets three parts of the row's width and Next one. The caller chooses both actions, so the
// same row serves a real next step and a move forward in the screen history.
void cancel_next(int32_t cancel, int32_t next, bool next_enabled) {
  static const uint8_t kWidths[2] = {3, 1};
  const int16_t buttons = tour_display().add_area(100, 555, 790, 590, 2, kWidths, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  char text[64];
  format_text(text, sizeof text, "Cancel");
  add_dialog_button(buttons, 0, text, cancel);
  format_text(text, sizeof text, "Next");
  add_dialog_button(buttons, 1, text, next, next_enabled);
}

// Called first in both event functions: the redraw that follows builds a new area and scrolls it
// to the row saved here. A hit that is no valid widget leaves the saved row alone. The result is
// always 0 and the callers ignore it.
int keep_first_row(int hit, int first_row_slot, int area_slot) {
  if (tour_display().valid_guio(hit))
    set_tour_slot(first_row_slot, screen_manager.get_first_visible_row(static_cast<int16_t>(tour_slot(area_slot))));
  return 0;
}

// The menu bar gets the event first and a nonzero answer from it ends the handling; only a 0 lets
// open_menubar_screen try the same widget.
int pass_on(int hit) {
  if (const int r = handle_menubar_event(static_cast<int16_t>(hit))) return r;
  return open_menubar_screen(hit);
}

// Looks the tour up on each call instead of keeping a pointer, so a tour that has gone from the
// list gives null, which the callers handle. If two tours share club and first day, the first in
// the list wins. Empty tours are skipped before tour_first_day, which reads slot 0.
FRIENDLY_TOUR* shown_tour() {
  for (LLIST_NODE* n = friendly && friendly->tours ? friendly->tours->first : nullptr; n; n = n->next) {
    auto* tour = static_cast<FRIENDLY_TOUR*>(n->data);
    if (!tour || tour->club != tour_slot(kClubsTourClub) || tour->count < 1) continue;
    if (fixtures_day_value(tour_first_day(*tour)) == tour_slot(kClubsTourDay)) return tour;
  }
  return nullptr;
}

}  // namespace

// Starts from slot 0 unchecked, so a caller must make sure that count is at least 1. Dates stored
// as the 12th, 5th and 9th of a month give the 5th. The second bound keeps the loop inside the
// array whatever count says.
DATE tour_first_day(const FRIENDLY_TOUR& tour) {
  DATE first = tour.slots[0].date;
  for (int i = 1; i < tour.count && i < FRIENDLY_TOUR_SLOTS; ++i)
    if (tour.slots[i].date.is_before(first)) first = tour.slots[i].date;
  return first;
}

bool tour_nation_allowed(const CLUB* club, const NATION* nation) {
  const NATION* own = nation_of(club);
  if (!club || !nation || !own) return false;
  // The tests narrow as the level falls: level 5 passes both, level 4 skips the region test but
  // must match the continent, and level 3 or less must match region and continent.
  const int level = FRIENDLY::club_reach(club);
  if (level < 4 && nation->region != own->region) return false;
  if (level < 5 && nation->continent != own->continent) return false;
  return true;
}

std::vector<const NATION*> tour_nations(const CLUB* club, bool available) {
  std::vector<const NATION*> out;
  if (!club) return out;
  for (int32_t n = 0; n < db_nation_count; ++n) {
    const NATION* nation = &db_nations[n];
    // Nations without a continent are dropped here, and draw_tour_nation_screen relies on it: it
    // reads the continent's name without a null test.
    if (!continent_of(nation) || nation->nation_class > 2 || nation->value_134 == 0 || nation->id == club->nation)
      continue;
    if (available && !tour_nation_allowed(club, nation)) continue;
    out.push_back(nation);
  }
  // A stable sort keeps nations whose short names compare equal in database order, so the list
  // does not shuffle between redraws.
  std::stable_sort(out.begin(), out.end(), [](const NATION* a, const NATION* b) {
    return compare_text(a->short_name, b->short_name, 0, static_cast<int>(sizeof a->short_name)) < 0;
  });
  return out;
}

int open_tour_nation_screen(const CLUB* club) {
  if (!club) {
    report_failure(kTourSource, __LINE__);
    return 0;
  }
  // The slots are written only after the screen has opened, so a refused open changes none of
  // them.
  if (!screen_manager.open_screen(draw_tour_nation_screen, tour_nation_event, 1)) return 0;
  set_tour_slot(kNationClub, club->id);
  // No nation is chosen yet: -1 matches no listed id, so no row is highlighted.
  set_tour_slot(kNationChosen, -1);
  set_tour_slot(kNationFirstRow, 0);
  set_tour_slot(kNationArea, 0);
  set_tour_slot(kNationFilter, 1);
  return 1;
}

void draw_tour_nation_screen() {
  const CLUB* club = club_at(tour_slot(kNationClub));
  if (!club) {
    report_failure(kTourSource, __LINE__);
    return;
  }
  char title[kTourTextSize], subtitle[kTourTextSize], text[kTourTextSize];
  format_text(title, sizeof title, "Arrange Friendly Tour");
  format_text(subtitle, sizeof subtitle, "Select Nation");
  tour_heading(club, title, subtitle);
  DISPLAY& d = tour_display();
  format_text(text, sizeof text, "Filter");
  const int16_t opener = d.add_guio(GUIO_CLICKABLE, 655, 145, 780, 165, 0, 0, kTourBox, PIXEL_GREY, PIXEL_BLUE,
                                    LAYOUT_CENTRED, 1, PIXEL_WHITE, text, 0, 0, -1, -1);
  const int16_t menu = d.add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_DROP_DOWN | kTourBox, PIXEL_GREEN, opener);
  const bool only_available = tour_slot(kNationFilter) != 0;
  // Draws the entry for available nations, then the one for all. The one in force is marked and
  // carries action 0, so choosing it again sends no filter command.
  for (const int value : {1, 0}) {
    format_text(text, sizeof text, value ? " Available Only" : " All Nations");
    const bool checked = (value != 0) == only_available;
    d.add_guio(checked ? kTourChecked : GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_GREEN, PIXEL_YELLOW, kTourLeft,
               1, PIXEL_BLACK, text, 0, checked ? 0 : TOUR_NATION_FILTER, checked ? 0 : value, menu);
  }
  const std::vector<const NATION*> nations = tour_nations(club, only_available);
  // A font height of 0 or less is replaced by 1, since the height divides below.
  const int line = get_font_height(LIST_FONT) > 0 ? get_font_height(LIST_FONT) : 1;
  static const uint8_t kWidths[4] = {6, 1, 6, 1};
  // The row count is 349 divided by the font height, at least 1: a height of 14 gives 24 rows, and
  // a height above 349 would give 0 and is raised to 1.
  const int16_t area = d.add_area(110, 170, 780, 535, 4, kWidths, 349 / line > 0 ? 349 / line : 1, nullptr,
                                  BOX_SHADE, 0, -1);
  for (std::size_t i = 0; i < nations.size(); ++i) {
    const NATION* nation = nations[i];
    // Two nations share a row, with a name and a continent column apiece. Index 5 goes to row 2,
    // column 2, and its continent to column 3.
    const int row = static_cast<int>(i / 2), column = static_cast<int>(i % 2) * 2;
    // With the filter on all nations the list also holds ones outside the club's reach. They are
    // drawn as grey labels with action 0, so they can be read but not chosen.
    const bool allowed = tour_nation_allowed(club, nation);
    const bool chosen = nation->id == tour_slot(kNationChosen);
    char name[60] = "";
    copy_name(nation->name, sizeof nation->name, name, sizeof name);
    std::snprintf(text, sizeof text, "  %s", name);
    d.add_guio(allowed ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, column, row, chosen ? BOX_FILL : 0,
               chosen ? PIXEL_BLUE : 0, 0, kTourLeft, LIST_FONT, allowed ? PIXEL_WHITE : PIXEL_GREY, text, 0,
               allowed ? TOUR_NATION_CHOOSE : 0, allowed ? nation->id : 0, area);
    const CONTINENT* continent = continent_of(nation);
    copy_name(continent->name, sizeof continent->name, text, sizeof text);
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, column + 1, row, 0, 0, 0, kTourLeft, 2, PIXEL_PALE_CYAN, text, 0, 0, 0, area);
  }
  // The area is new on each draw, so the scroll is put back after its rows exist, and the area's
  // number is stored for keep_first_row to read at the next event.
  screen_set_area_scroll(area, tour_slot(kNationFirstRow));
  set_tour_slot(kNationArea, area);
  cancel_next(TOUR_NATION_CANCEL, TOUR_NATION_NEXT, nation_at(tour_slot(kNationChosen)) != nullptr);
}

int tour_nation_event(int hit) {
  keep_first_row(hit, kNationFirstRow, kNationArea);
  DISPLAY& d = tour_display();
  // Without a valid widget the action comes from the screen manager's pending one and the value is
  // 0, so Cancel and Next can also arrive without a click.
  const int32_t action = d.valid_guio(hit) ? d.guio_value(hit) : screen_manager.pending_action;
  const int32_t value = d.valid_guio(hit) ? d.guio_object(hit) : 0;
  const CLUB* club = club_at(tour_slot(kNationClub));
  switch (action) {
    case TOUR_NATION_FILTER:
      set_tour_slot(kNationFilter, value ? 1 : 0);
      return SCREEN_REDRAW_AGAIN;
    // A value that names no nation is refused too, as tour_nation_allowed answers false for null.
    case TOUR_NATION_CHOOSE:
      // Only a nation the club may tour is taken.
      if (club && tour_nation_allowed(club, nation_at(value))) set_tour_slot(kNationChosen, value);
      return SCREEN_REDRAW_AGAIN;
    case TOUR_NATION_CANCEL:
      return SCREEN_CLOSE_STACKED;
    case TOUR_NATION_NEXT:
      // Tests the choice again, although the button is only enabled with one, because a pending
      // action can bring Next here without the button.
      if (!club || !nation_at(tour_slot(kNationChosen))) return SCREEN_REDRAW_AGAIN;
      open_arrange_friendly_screen(club, FRIENDLY_TYPE_TOUR_DATE, nation_at(tour_slot(kNationChosen)));
      return SCREEN_REDRAW;
    default:
      return pass_on(hit);
  }
}

int open_tour_clubs_screen(FRIENDLY_TOUR* tour) {
  if (!tour || tour->count < 1) {
    report_failure(kTourSource, __LINE__);
    return 0;
  }
  // The first day is taken before opening and stored below with the club's id; together they are
  // the key by which shown_tour finds this tour again.
  const DATE first = tour_first_day(*tour);
  if (!screen_manager.open_screen(draw_tour_clubs_screen, tour_clubs_event, 1)) return 0;
  set_tour_slot(kClubsTourClub, tour->club);
  set_tour_slot(kClubsFirstRow, 0);
  set_tour_slot(kClubsArea, 0);
  set_tour_slot(kClubsTourDay, fixtures_day_value(first));
  // Set only once the screen is really open. The Cancel branch of tour_clubs_event clears it
  // again.
  tour->awaiting_screen = 1;
  return 1;
}

void draw_tour_clubs_screen() {
  // A tour that is no longer found is not an error: nation stays null, and the screen shows an
  // empty list. Only a missing club is reported.
  const FRIENDLY_TOUR* tour = shown_tour();
  const CLUB* club = club_at(tour_slot(kClubsTourClub));
  if (!club) {
    report_failure(kTourSource, __LINE__);
    return;
  }
  const NATION* nation = tour ? nation_at(tour->nation) : nullptr;
  char title[kTourTextSize], subtitle[kTourTextSize], text[kTourTextSize], name[100];
  tour_title(nation, title, sizeof title);
  format_text(subtitle, sizeof subtitle, "Select Club");
  tour_heading(club, title, subtitle);
  // The second button steps forward in the screen history rather than to a fixed screen, so it is
  // disabled at the history's end.
  cancel_next(TOUR_CLUBS_CANCEL, SCREEN_FORWARD, !screen_manager.is_at_history_end());
  std::vector<const CLUB*> hosts;
  // The nation test sits in the loop condition, so without a nation no club is read and hosts
  // stays empty. National teams are left out.
  for (int32_t i = 0; nation && i < db_club_count; ++i)
    if (db_clubs[i].nation == nation->id && !is_national_team(&db_clubs[i])) hosts.push_back(&db_clubs[i]);
  std::stable_sort(hosts.begin(), hosts.end(), [](const CLUB* a, const CLUB* b) {
    return compare_text(a->short_name, b->short_name, 0, static_cast<int>(sizeof a->short_name)) < 0;
  });
  DISPLAY& d = tour_display();
  const int line = get_font_height(LIST_FONT) > 0 ? get_font_height(LIST_FONT) : 1;
  static const uint8_t kWidths[6] = {5, 1, 1, 5, 1, 1};
  const int16_t area = d.add_area(110, 145, 780, 535, 6, kWidths, 374 / line > 0 ? 374 / line : 1, nullptr,
                                  BOX_SHADE, 0, -1);
  const CLUB* team = nation_national_team(nation);
  char code[8] = "";
  if (nation) copy_name(nation->abbreviation, sizeof nation->abbreviation, code, sizeof code);
  for (std::size_t i = 0; i < hosts.size(); ++i) {
    const CLUB* host = hosts[i];
    // A club takes three columns: name, nation code and division code. Index 3 goes to row 1,
    // column 3.
    const int row = static_cast<int>(i / 2), column = static_cast<int>(i % 2) * 3;
    club_name(host, 0, name, sizeof name, 1, 0);
    std::snprintf(text, sizeof text, "  %s", name);
    // Clubs with a human manager stand out in yellow; their link works like the others.
    const bool human = is_human_managed_club(host, 1, 0, nullptr, nullptr);
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, column, row, 0, 0, 0, kTourLeft, LIST_FONT, human ? PIXEL_YELLOW : PIXEL_WHITE,
               text, 0, LINK_CLUB, host->id, area);
    // The nation's code links to its national team, and is a plain label where there is none.
    d.add_guio(team ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, column + 1, row, 0, 0, 0, kTourLeft, 2, PIXEL_YELLOW,
               code, 0, team ? LINK_CLUB : 0, team ? team->id : 0, area);
    const COMP_RECORD* division = comp_at(host->division);
    char division_code[8] = "";
    if (division) copy_name(division->abbreviation, sizeof division->abbreviation, division_code, sizeof division_code);
    // A division can be in the database without a running competition object. Its code is then
    // shown as a label, since there is no competition to open.
    const bool running = division && comp_object(division->id);
    d.add_guio(running ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, column + 2, row, 0, 0, 0, kTourLeft, 2,
               PIXEL_PALE_CYAN, division_code, 0, running ? LINK_COMPETITION : 0, running ? division->id : 0, area);
  }
  screen_set_area_scroll(area, tour_slot(kClubsFirstRow));
  set_tour_slot(kClubsArea, area);
}

int tour_clubs_event(int hit) {
  keep_first_row(hit, kClubsFirstRow, kClubsArea);
  DISPLAY& d = tour_display();
  const int32_t action = d.valid_guio(hit) ? d.guio_value(hit) : screen_manager.pending_action;
  // Clears the tour's mark before closing. The tour may be gone by now, and then there is nothing
  // to clear.
  if (action == TOUR_CLUBS_CANCEL) {
    if (FRIENDLY_TOUR* tour = shown_tour()) tour->awaiting_screen = 0;
    return SCREEN_CLOSE_STACKED;
  }
  return pass_on(hit);
}

/*
 * Opens, draws and handles a graph that plots up to two clubs' league positions game by game,
 * beside a clickable list of the whole table. Both opening routes end in open_league_progress_at,
 * which checks the stage and fills the entry's slots. The slots are the only state: each draw
 * finds the league again from them and plots from a sorted copy of the table. A click on a club
 * changes the two chosen slots and asks for a redraw, and anything else goes to the menubar.
 */
#include "screens/league_progress.h"

#include <cstdio>
#include <vector>

#include "comp/comp.h"
#include "comp/fixture.h"
#include "comp/league.h"
#include "comp/reserve_comp.h"
#include "comp/round_names.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/plot.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "screens/league_table_view.h"
#include "screens/screen_frame.h"
#include "text/format.h"

namespace {

constexpr const char* kSource = "league_progress";

int32_t slot(int s) { return screen_manager.get_param(s); }
void set_slot(int s, int32_t v) { screen_manager.set_param(s, v); }
DISPLAY& progress_display() { return screen_manager.served_display(); }

// The stage index may be -1, for the competition itself, up to last_stage. The range is tested
// here again because the slots hold plain numbers, and the result is null when they lead to no
// league.
LEAGUE* shown_league() {
  COMP* comp = comp_object(slot(PROGRESS_SLOT_COMP));
  const int32_t stage = slot(PROGRESS_SLOT_STAGE);
  if (!comp || stage < -1 || stage > comp->last_stage) return nullptr;
  return as_league_comp(comp->get_stage(stage));
}

// The search starts at -1 so that the competition itself is found as well as its stages. The -2
// for not found lies outside the range that open_league_progress_at accepts, so passing it on ends
// in a reported failure.
int32_t stage_index_of(COMP* comp, const COMP* stage) {
  for (int32_t i = -1; comp && i <= comp->last_stage; ++i)
    if (comp->get_stage(i) == stage) return i;
  return -2;
}

// The graph's lines and labels go into the display list of the seat being served.
PLOT_DISPLAY served_plot_display() {
  PLOT_DISPLAY p;
  p.add_guio = [](uint32_t kind, int x0, int y0, int x1, int y1, int column, int row, uint32_t style, uint16_t c1,
                  uint16_t c2, int layout, int font, uint16_t c3, const char* text, int32_t value, int32_t action,
                  int32_t value2, int16_t parent) -> int {
    return screen_add_guio(kind, x0, y0, x1, y1, column, row, style, c1, c2, layout, font, c3, text, value, action,
                           value2, parent);
  };
  p.add_area = [](int x0, int y0, int x1, int y1, int columns, const uint8_t* weights, int rows,
                  const uint8_t* row_weights, uint32_t flags, uint16_t colour, int16_t owner) -> int {
    return screen_add_area(x0, y0, x1, y1, columns, weights, rows, row_weights, flags, colour, owner);
  };
  return p;
}

}  // namespace

// A null argument is reported and returns before the outputs are touched, so the caller must start
// them at null, as open_league_progress_screen does.
bool find_fixture_league_rows(const FIXTURE* fixture, COMP** stage, TABLE_ROW** home_row, TABLE_ROW** away_row) {
  if (!fixture || !stage || !home_row || !away_row) {
    report_failure(kSource, __LINE__);
    return false;
  }
  *stage = nullptr;
  *home_row = *away_row = nullptr;
  COMP* comp = comp_object(fixture->comp_id);
  const COMP_RECORD* record = comp_at(fixture->comp_id);
  if (!comp || !record || is_special_comp(record)) return false;
  // Only the upper end is tested, since a negative stage means the competition itself on the next
  // line.
  if (fixture->stage > comp->last_stage) return false;
  COMP* shown = fixture->stage < 0 ? comp : comp->get_stage(fixture->stage);
  if (!shown || shown->comp_kind != COMP_KIND_LEAGUE) return false;
  auto* league = static_cast<LEAGUE*>(shown);
  *stage = shown;
  *home_row = league->find_row(fixture->home());
  *away_row = league->find_row(fixture->away());
  // On false the stage and one of the rows may still be set, and open_league_progress_screen makes
  // use of that.
  return *home_row && *away_row;
}

int open_league_progress_at(int32_t record, int32_t stage, int32_t club) {
  COMP* comp = comp_object(record);
  // Everything is checked before open_screen, so a bad request opens no screen.
  if (!comp || stage < -1 || stage > comp->last_stage || !as_league_comp(comp->get_stage(stage))) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (!screen_manager.open_screen(draw_league_progress_screen, league_progress_event)) return 0;
  // The slots belong to the entry that open_screen has just made, so they can be written only
  // after it succeeds.
  set_slot(PROGRESS_SLOT_COMP, record);
  set_slot(PROGRESS_SLOT_STAGE, stage);
  set_slot(PROGRESS_SLOT_FIRST, club);
  set_slot(PROGRESS_SLOT_SECOND, -1);
  set_slot(PROGRESS_SLOT_FIRST_ROW, 0);
  set_slot(PROGRESS_SLOT_AREA, 0);
  return 1;
}

int open_league_progress_screen(const FIXTURE* fixture) {
  COMP* stage = nullptr;
  TABLE_ROW *home = nullptr, *away = nullptr;
  // The result is ignored on purpose: it is false when just one club has a row, which is still
  // enough for a graph. The pointers are tested instead.
  find_fixture_league_rows(fixture, &stage, &home, &away);
  if (!fixture || !stage || (!home && !away)) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const int32_t index = stage_index_of(comp_object(fixture->comp_id), stage);
  // With no home row the away club takes the first place and the second stays at -1, as
  // open_league_progress_at left it.
  if (!open_league_progress_at(fixture->comp_id, index, home ? home->club : away->club)) return 0;
  if (home && away) set_slot(PROGRESS_SLOT_SECOND, away->club);
  return 1;
}

// The tests for a club already chosen come first, so one club never fills both places. With 5 and
// 9 chosen, a click on 5 leaves -1 and 9, a click on 7 then gives 7 and 9, and a click on 3 gives
// 7 and 3.
void choose_progress_club(int32_t club, int32_t* first, int32_t* second) {
  if (club == *first) *first = -1;
  else if (club == *second) *second = -1;
  else if (*first == -1) *first = club;
  else *second = club;
}

void draw_league_progress_screen() {
  LEAGUE* league = shown_league();
  const COMP_RECORD* record = comp_at(slot(PROGRESS_SLOT_COMP));
  if (!league || !record) {
    report_failure(kSource, __LINE__);
    return;
  }
  DISPLAY& d = progress_display();
  uint16_t ink = 0, background = 0;
  comp_colours(record, &ink, &background);
  // A competition for which no background could be set gets a random one.
  if (!set_comp_background(record, 0, 0)) set_random_background();
  char text[GUIO_TEXT_SIZE], name[200] = "";
  std::snprintf(text, sizeof text, "%.*s", static_cast<int>(sizeof record->name), record->name);
  d.add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, BOX_FILL | BOX_FRAME, background, 0, LAYOUT_CENTRED, 7, ink, text, 0,
             0, 0, -1);
  if (league->stage_code) get_fixture_name(name, sizeof name, league->stage_code, ROUND_NAME_FULL);
  if (name[0]) format_text(text, sizeof text, "<%s - table name> Progress", name);
  else format_text(text, sizeof text, "League Progress");
  add_screen_heading(text);
  draw_menubar(4, 0);
  d.add_area(110, 145, 615, 535, 0, nullptr, 0, nullptr, BOX_SHADE, 0, -1);
  // The table is read from a sorted copy: the league's own rows keep their order.
  TABLE_COPY copy = sorted_table_copy(*league, SORT_OVERALL);
  const int clubs = static_cast<int>(copy.rows.size());
  // The number of games and of clubs are both kept at 1 or more, so the plot never gets an empty
  // range.
  const int games = league->match_rounds > 0 ? league->match_rounds : 1;
  PLOT plot(1, clubs > 0 ? clubs : 1, games, 1, 2);
  const int32_t chosen[2] = {slot(PROGRESS_SLOT_FIRST), slot(PROGRESS_SLOT_SECOND)};
  const uint16_t colours[2] = {PIXEL_YELLOW, PIXEL_RED};
  for (int c = 0; c < 2; ++c) {
    const CLUB* club = club_at(chosen[c]);
    const TABLE_ROW* row = club ? league->find_row(club, nullptr) : nullptr;
    // A place with no club chosen, or whose club has no row in this league, adds no line.
    if (!row) continue;
    char label[100] = "";
    club_name(club, row->reserve_side, label, sizeof label, 1, 0);
    const std::vector<int8_t>* history = copy.extras.history_of(*row);
    const int played = row->overall.played;
    const int series = plot.add_series(played > 0 ? played : 1, colours[c], label);
    // The history counts positions from 0 and its first element belongs to game 1, hence k - 1 and
    // + 1: a history of 4, 2, 0 gives the points (1, 5), (2, 3) and (3, 1). Series numbers count
    // from 1, and the loop stops at the shorter of games played and history.
    for (int k = 1; series > 0 && history && k <= played && static_cast<std::size_t>(k) <= history->size(); ++k)
      plot.add_point(series - 1, k, (*history)[static_cast<std::size_t>(k - 1)] + 1);
  }
  char x_caption[64], y_caption[64];
  format_text(x_caption, sizeof x_caption, "Played<%s - COMMENT - games played>", "");
  format_text(y_caption, sizeof y_caption, "Position<%s - COMMENT - league position>", "");
  // The drawing functions must be in place before plot.draw.
  set_plot_display(served_plot_display());
  plot.draw(115, 150, 605, 530, x_caption, y_caption);
  static const uint8_t kWidths[2] = {3, 10};
  const int line = get_font_height(2) > 0 ? get_font_height(2) : 1;
  const int16_t list = d.add_area(620, 145, 780, 535, 2, kWidths, 380 / line, nullptr, BOX_SHADE, 0, -1);
  for (int i = 0; i < clubs; ++i) {
    const TABLE_ROW& r = copy.rows[static_cast<std::size_t>(i)];
    const CLUB* club = club_at(r.club);
    std::snprintf(text, sizeof text, "%s", ordinal_text(i + 1, 0));
    // Both cells of a row carry the action and the club, so a click on the place or the name
    // chooses it.
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, i, BOX_FILL, PIXEL_NAVY, 0, LAYOUT_CENTRED, 1, PIXEL_WHITE, text, 0,
               PROGRESS_CHOOSE, r.club, list);
    char club_text[100] = "";
    if (club) club_name(club, r.reserve_side, club_text, sizeof club_text, 1, 0);
    std::snprintf(text, sizeof text, "  %s", club_text);
    // The names take the colours of their lines in the graph: yellow for the first choice, red for
    // the second.
    const uint16_t colour = r.club == chosen[0] ? PIXEL_YELLOW : r.club == chosen[1] ? PIXEL_RED : PIXEL_WHITE;
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 1, i, 0, 0, 0, TEXT_LEFT, 2, colour, text, 0, PROGRESS_CHOOSE, r.club, list);
  }
  screen_set_area_scroll(list, slot(PROGRESS_SLOT_FIRST_ROW));
  // The area is kept so that the event handler can ask it for its first visible row.
  set_slot(PROGRESS_SLOT_AREA, list);
  add_back_next_buttons(!screen_manager.is_at_history_start(1), !screen_manager.is_at_history_end());
}

int league_progress_event(int widget) {
  DISPLAY& d = progress_display();
  if (d.valid_guio(widget)) {
    // The scroll position is saved before the click is acted on, otherwise the redraw would put
    // the list back to an older row.
    set_slot(PROGRESS_SLOT_FIRST_ROW,
             screen_manager.get_first_visible_row(static_cast<int16_t>(slot(PROGRESS_SLOT_AREA))));
    if (d.guio_value(widget) == PROGRESS_CHOOSE) {
      int32_t first = slot(PROGRESS_SLOT_FIRST), second = slot(PROGRESS_SLOT_SECOND);
      choose_progress_club(d.guio_object(widget), &first, &second);
      set_slot(PROGRESS_SLOT_FIRST, first);
      set_slot(PROGRESS_SLOT_SECOND, second);
      return SCREEN_REDRAW_AGAIN;
    }
  }
  // open_menubar_screen is tried only when handle_menubar_event returns 0.
  const int result = handle_menubar_event(static_cast<int16_t>(widget));
  return result ? result : open_menubar_screen(widget);
}

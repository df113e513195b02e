/*
 * Draws and serves one competition's screen, with its state kept in the screen manager's numbered
 * slots: the record id, the chosen view, stage and round, and the objects to be freed with the
 * screen. Opening fills the slots, drawing reads them to build the title, links, tabs and the
 * chosen view's body, and an event changes a slot or opens another screen, then returns a code
 * that can ask for a redraw. The slots are those of the screen in front, so they are written only
 * once open_screen has succeeded. Stage indexes run from -1 to last_stage, and -2 asks for the
 * display stage to be worked out at drawing.
 */
#include "screens/comp_screens.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "award/award_manager.h"
#include "club/club_history.h"
#include "comp/comp.h"
#include "comp/comp_util.h"
#include "comp/cup.h"
#include "comp/friendly.h"
#include "comp/key_nation.h"
#include "comp/league.h"
#include "comp/reserve_comp.h"
#include "comp/round_names.h"
#include "database/clubs_jobs.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "game/background.h"
#include "game/file_screens.h"
#include "game/game_config.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "game/message_dialogs.h"
#include "news/news.h"
#include "news/news_item.h"
#include "people/human_manager.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/club_screens.h"
#include "screens/comp_history_screen.h"
#include "screens/comp_lists_view.h"
#include "screens/comp_results_view.h"
#include "screens/comp_stats_view.h"
#include "screens/cup_draw_view.h"
#include "screens/officials_view.h"
#include "screens/printouts.h"
#include "screens/screen_frame.h"
#include "screens/screen_objects.h"
#include "screens/written_history_screen.h"
#include "state/game_options.h"
#include "text/format.h"

namespace {

constexpr const char* kSource = "comp_screens";
constexpr uint32_t kFrameBox = BOX_FILL | BOX_FRAME;
constexpr uint32_t kPopupKind = GUIO_CLICKABLE | GUIO_NO_MENU_ARROW;
constexpr int kGreyedEntry = 33;
constexpr int kTitleFont = 7;
constexpr int kStatAverageRating = 17;
constexpr int kStatForm = 3;
constexpr int kTabItems = TAB_ROW_MAX_ITEMS;

int32_t slot(int s) { return screen_manager.get_param(s); }
void set_slot(int s, int32_t v) { screen_manager.set_param(s, v); }
DISPLAY& comp_display() { return screen_manager.served_display(); }

// The slot holds a record id, not a pointer, so the record is looked up again on each call and
// callers check the result for null.
COMP_RECORD* shown_record() { return comp_at(slot(COMP_SLOT_COMP)); }

void frame_colours(const COMP_RECORD* record, uint16_t* text, uint16_t* background) {
  comp_colours(record, text, background);
}

// Clears the slots first, so nothing but the values below survives here; open_competition_screen
// must put back the kept choices after this call. The -1 entries need setting because 0 is a
// usable value for an index.
void set_opening_slots(int32_t record, int32_t stage, int32_t round) {
  for (int s = 0; s < SCREEN_PARAM_COUNT; ++s) set_slot(s, 0);
  set_slot(COMP_SLOT_COMP, record);
  set_slot(COMP_SLOT_VIEW, COMP_VIEW_TABLE);
  set_slot(COMP_SLOT_STAGE, stage);
  set_slot(COMP_SLOT_ROUND, round);
  set_slot(COMP_SLOT_PLAYER_STAT, kStatAverageRating);
  set_slot(COMP_SLOT_TEAM_STAT, kStatForm);
  set_slot(COMP_SLOT_AVERAGE_STAGE, -1);
  set_slot(COMP_SLOT_REFEREE_SORT, 1);
  set_slot(COMP_SLOT_DRAW_TIE, -1);
  set_slot(COMP_SLOT_POSITION_FILTER, -1);
}

bool has_statistics(const COMP* comp) { return comp && comp->stats; }
// The count is tested as well as the pointer, so an allocated but empty list gives no tab.
bool has_entrant_list(const COMP* comp) { return comp && comp->entrants && comp->entrant_count > 0; }
bool has_average_table(const COMP* comp) { return comp && comp->averages && comp->average_count > 0; }

bool shows_history(const COMP_RECORD* record) {
  return record && !FRIENDLY::is_own_comp(record) && !FRIENDLY::is_friendly(record) &&
         record->id != idx::INTER_TOTO_CUP;
}

// Returns the award's record index, or -1 when there is no manager, record or award. Index 0
// counts as an award, which is why the tab test is >= 0.
int32_t award_of(const COMP_RECORD* record) {
  const AWARD* award = award_manager && record ? award_manager->find_award_of_comp(record) : nullptr;
  return award ? award->award_record : -1;
}

// The items of the tab rows, in order; the count.
int build_tabs(COMP* comp, const COMP_RECORD* record, CHOICE_ITEM* items) {
  struct Tab {
    const char* text;
    int32_t action, value;
    bool shown;
  };
  // Picks between two tabs over the same entrant list: 1 gives Qualifiers, 0 gives Seedings, and
  // another value gives neither.
  const int32_t kind = comp->spare_word;
  const int32_t award = award_of(record);
  // ldb-templates
  const Tab tabs[] = {
      {comp_table_tab_template(comp_makeup(comp)), COMP_TAB, COMP_VIEW_TABLE, true},
      {"Results", COMP_TAB, COMP_VIEW_RESULTS, true},
      {"Fixtures", COMP_TAB, COMP_VIEW_FIXTURES, true},
      {"Schedule<%s - COMMENT - competition schedule>", COMP_TAB, COMP_VIEW_SCHEDULE, true},
      {"Qualifiers", COMP_TAB, COMP_VIEW_QUALIFIERS, kind == 1 && has_entrant_list(comp)},
      {"Seedings", COMP_TAB, COMP_VIEW_SEEDINGS, kind == 0 && has_entrant_list(comp)},
      {"Average Points", COMP_TAB, COMP_VIEW_AVERAGE_POINTS, has_average_table(comp)},
      {"Team Stats", COMP_TAB, COMP_VIEW_TEAM_STATS, has_statistics(comp)},
      {"Player Stats", COMP_TAB, COMP_VIEW_PLAYER_STATS, has_statistics(comp)},
      {"Referee Stats", COMP_TAB, COMP_VIEW_REFEREE_STATS, is_domestic_division(record->id)},
      {"Awards", COMP_AWARD_TAB, award, award >= 0},
      {"History<%s - COMMENT - competition history screen>", COMP_HISTORY_TAB, 0, shows_history(record)},
  };
  int n = 0;
  for (const Tab& t : tabs) {
    // The caller's array holds kTabItems entries, so tabs past that number are dropped from the
    // end of the order above.
    if (!t.shown || n >= kTabItems) continue;
    CHOICE_ITEM& item = items[n++];
    item = CHOICE_ITEM{};
    item.font = -1;
    // Runs the label through the formatter, with an empty argument for those templates that carry
    // a translator's comment in a %s.
    format_text(item.text, sizeof item.text, t.text, "");
    item.action = t.action;
    // Only the views' tabs may match the current view.
    item.value = t.action == COMP_TAB ? t.value : -1000 - n;
    if (t.action == COMP_AWARD_TAB) item.value = t.value;
  }
  return n;
}

// Compares the action as well as the value, since an award tab's value is a record index and could
// equal a view number.
bool has_view_tab(const CHOICE_ITEM* items, int count, int32_t view) {
  for (int i = 0; i < count; ++i)
    if (items[i].action == COMP_TAB && items[i].value == view) return true;
  return false;
}

// The views whose tab the make-up may leave out fall back to the table; the referees'
// view keeps itself.
void fall_back_view(const CHOICE_ITEM* items, int count) {
  const int32_t view = slot(COMP_SLOT_VIEW);
  const bool optional = view == COMP_VIEW_QUALIFIERS || view == COMP_VIEW_SEEDINGS ||
                        view == COMP_VIEW_AVERAGE_POINTS || view == COMP_VIEW_TEAM_STATS ||
                        view == COMP_VIEW_PLAYER_STATS;
  // The range test also catches a slot that holds no view number, so draw_view has a case for
  // whatever is left.
  if ((optional && !has_view_tab(items, count, view)) || view < COMP_VIEW_TABLE || view > COMP_VIEW_REFEREE_STATS)
    set_slot(COMP_SLOT_VIEW, COMP_VIEW_TABLE);
}

// Builds a button and hangs a menu area on it; the entries then name that area as their parent.
// The order matters, because each step needs the index returned by the one before.
void draw_print_button(COMP* comp, uint16_t background, const COMP_MAKEUP& makeup) {
  DISPLAY& d = comp_display();
  char text[64];
  format_text(text, sizeof text, "Print");
  // The frame colour varies by competition, so the ink turns white on black and is black on the
  // rest.
  const uint16_t ink = background == PIXEL_BLACK ? PIXEL_WHITE : PIXEL_BLACK;
  const int16_t opener = d.add_guio(kPopupKind, 710, 15, 785, 35, 0, 0, kFrameBox, background, background,
                                    LAYOUT_CENTRED, 1, ink, text, 0, 0, -1, -1);
  const int16_t menu =
      d.add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_MENU_BOTTOM | kFrameBox, PIXEL_GREEN, opener);
  struct Entry {
    const char* text;
    // One bit for each section of the report: 1, 2, 4, 8 and 16, with 31 (1+2+4+8+16) for the
    // whole. It travels as the entry's value to print_action.
    int32_t parts;
  };
  // ldb-templates
  static const Entry kEntries[] = {{"Table", 1},           {"Tables", 1}, {"Goals", 2},
                                   {"Assists", 4},         {"Average Ratings", 8}, {"Man of Match", 16},
                                   {"All<%s - COMMENT - print out all>", 31}};
  for (const Entry& e : kEntries) {
    // Both table entries carry part 1 and just one of them is kept. With one league stage "Table"
    // stays and "Tables" is skipped; with none or with three it is the other way round.
    if (e.parts == 1 && (std::strcmp(e.text, "Table") == 0) != (makeup.league_stages == 1)) continue;
    format_text(text, sizeof text, e.text, "");
    // The table entry needs a league stage, the others need statistics. An inactive entry is still
    // drawn, as a grey label with action 0 and value -1, so it cannot start a print.
    const bool active = e.parts == 1 ? makeup.league_stages > 0 : has_statistics(comp);
    d.add_guio(active ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_GREEN, PIXEL_NAVY,
               active ? TEXT_LEFT : kGreyedEntry, 1, active ? PIXEL_WHITE : greyed_text_colour(PIXEL_GREEN), text, 0,
               active ? COMP_PRINT : 0, active ? e.parts : -1, menu);
  }
}

// With the printer option set, the report is printed at once and 0 leaves the screen as it is.
// Otherwise a save dialog opens and the printing is finished by competition_screen_event when that
// dialog returns.
int print_action(const COMP_RECORD* record, int32_t parts) {
  if (game_config && (game_config->flags & OPTION_PRINT_PRINTER)) {
    print_comp_report(record, parts, nullptr, 1);
    return 0;
  }
  // The dialog hands back a file name but not the chosen parts, so they wait in this slot until
  // competition_screen_event reads them.
  set_slot(COMP_SLOT_PRINT, parts);
  char title[64], caption[64];
  format_text(title, sizeof title, "Save Printout");
  format_text(caption, sizeof caption, "Enter File Name");
  uint16_t text = 0, background = 0;
  frame_colours(record, &text, &background);
  open_file_browser_screen(title, caption, FILE_MODE_SAVE, print_folder(menubar_owner()), ".txt", nullptr, nullptr,
                           text, background, DIALOG_SAVE_COMP_PRINTOUT, 0, 0, 0, 0);
  return SCREEN_REDRAW;
}


// The search starts at -1, and -1 is also the answer when the stage is not found or either pointer
// is null, so the result alone does not tell a miss from a match at -1.
int32_t stage_index_of(COMP* comp, const COMP* stage) {
  for (int32_t i = -1; comp && stage && i <= comp->last_stage; ++i)
    if (comp->get_stage(i) == stage) return i;
  return -1;
}

// The stage shown by view 1, slot 2 resolved; null (reported) for an index the
// competition does not hold.
COMP* shown_stage(COMP* comp) {
  // The resolved index is written back, so later draws and the stage selector's highlight work
  // from a real index instead of -2.
  if (slot(COMP_SLOT_STAGE) == -2) set_slot(COMP_SLOT_STAGE, stage_index_of(comp, comp->display_stage()));
  const int32_t index = slot(COMP_SLOT_STAGE);
  if (index < -1 || index > comp->last_stage) {
    report_failure(kSource, __LINE__);
    return nullptr;
  }
  return comp->get_stage(index);
}

// Draws the body between top and bottom, the space left by the tab rows. The table view depends on
// the stage: a league gets its table, a cup its draw, and another kind or a missing stage leaves
// the body empty.
void draw_view(COMP* comp, int top, int bottom) {
  switch (slot(COMP_SLOT_VIEW)) {
    case COMP_VIEW_TABLE: {
      COMP* stage = shown_stage(comp);
      if (!stage) return;
      if (LEAGUE* league = as_league_comp(stage)) draw_league_table_view(league, top, bottom);
      else if (stage->comp_kind == COMP_KIND_CUP) draw_cup_draw_view(static_cast<CUP*>(stage), top, bottom);
      return;
    }
    case COMP_VIEW_RESULTS:
    case COMP_VIEW_FIXTURES:
      draw_date_view(comp, slot(COMP_SLOT_VIEW) == COMP_VIEW_RESULTS, top, bottom);
      return;
    case COMP_VIEW_SCHEDULE:
      draw_schedule_view(comp, top, bottom);
      return;
    case COMP_VIEW_QUALIFIERS:
      draw_qualifiers_view(comp, top, bottom);
      return;
    case COMP_VIEW_SEEDINGS:
      draw_seedings_view(comp, top, bottom);
      return;
    case COMP_VIEW_TEAM_STATS:
      draw_team_stats_view(comp, top, bottom);
      return;
    case COMP_VIEW_PLAYER_STATS:
      draw_player_stats_view(comp, top, bottom);
      return;
    case COMP_VIEW_AVERAGE_POINTS:
      draw_average_points_view(comp, top, bottom);
      return;
    case COMP_VIEW_REFEREE_STATS:
      draw_official_stats_list(comp->record(), top, bottom);
      return;
    default:
      return;
  }
}

// The handler of the shown view among the lists and statistics; 0 when none answered.
int view_event(int widget, int32_t action, int32_t value) {
  // Only these four views are answered here. The table, results, fixtures and schedule have their
  // own handlers, which competition_screen_event calls before this one.
  switch (slot(COMP_SLOT_VIEW)) {
    case COMP_VIEW_TEAM_STATS:
      return team_stats_view_event(widget, action, value);
    case COMP_VIEW_PLAYER_STATS:
      return player_stats_view_event(widget, action, value);
    case COMP_VIEW_AVERAGE_POINTS:
      return average_points_view_event(widget, action, value);
    case COMP_VIEW_REFEREE_STATS:
      return official_stats_list_event(widget);
    default:
      return 0;
  }
}

// ldb-templates
constexpr const char* kSelectorButtons[3] = {"Stage", "Round", "Group"};

// Packs stage and round into one value as (stage + 1) * 1000 + round: stage 2, round 1 gives 3001,
// and stage -1, round 3 gives 3. The added 1 keeps stage -1 from going negative, and rounds must
// stay below 1000 to keep out of the next stage's range.
void add_selector_entry(SELECTOR_MENU* menu, int x0, int y0, int x1, int y1, const char* button, int16_t stage_code,
                        int16_t round_code, int32_t stage, int32_t round) {
  // An entry without a round is highlighted for its stage whatever round is shown; one with a
  // round needs both to match.
  const bool current = stage == slot(COMP_SLOT_STAGE) && (round < 0 || round == slot(COMP_SLOT_ROUND));
  // An entry of no round names the stage's round 0: a value of round -1 would read as
  // the stage before it.
  add_stage_selector_entry(menu, x0, y0, x1, y1, button, stage_code, round_code,
                           (stage + 1) * 1000 + (round < 0 ? 0 : round), current);
}

CUP* as_cup_stage(COMP* c) { return c && c->comp_kind == COMP_KIND_CUP ? static_cast<CUP*>(c) : nullptr; }

// The drawn rounds of a cup, the third-place play-off placed before the round it follows.
void add_round_entries(SELECTOR_MENU* menu, int x0, int top, const char* button, CUP* cup, int16_t stage_code,
                       int32_t stage) {
  // Rounds not yet drawn get no entry. With five rounds, the last being the play-off, and all five
  // drawn, the entries run 0, 1, 2, 4, 3; with four drawn they run 0, 1, 2, 3.
  const int drawn = cup->drawn_rounds;
  const int last = cup->round_count - 1;
  const bool play_off = last >= 1 && cup->rounds && cup->rounds[last].round_code == ROUND_THIRD_PLACE;
  for (int r = 0; r < drawn && cup->rounds; ++r) {
    if (play_off && r == last) continue;
    // The play-off is last in the array, so drawn > last means it has been drawn too. Its own turn
    // in the loop is skipped above, or it would be listed twice.
    if (play_off && r == last - 1 && drawn > last)
      add_selector_entry(menu, x0, top, x0 + 125, top + 20, button, stage_code, ROUND_THIRD_PLACE, stage, last);
    add_selector_entry(menu, x0, top, x0 + 125, top + 20, button, stage_code, cup->rounds[r].round_code, stage, r);
  }
}

}  // namespace

void add_stage_selector_entry(SELECTOR_MENU* menu, int x0, int y0, int x1, int y1, const char* button,
                              int16_t stage_code, int16_t round_code, int32_t value, bool current) {
  DISPLAY& d = comp_display();
  // The button and its menu are made with the first entry, so a selector that gets no entries
  // leaves no empty button. The coordinates and button text of later entries are ignored.
  if (menu->menu < 0) {
    char text[64];
    format_text(text, sizeof text, button);
    const int16_t opener = d.add_guio(kPopupKind, x0, y0, x1, y1, 0, 0, kFrameBox, PIXEL_GREY, PIXEL_GREY,
                                      LAYOUT_CENTRED, 1, PIXEL_WHITE, text, 0, 0, -1, -1);
    menu->menu = d.add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_MENU_BOTTOM | kFrameBox, PIXEL_GREEN, opener);
  }
  char name[STAGE_ROUND_NAME_MIN] = "";
  // A stage with no name of its own, or one whose name comes out empty, is listed as "League" so
  // that the entry can still be read and clicked.
  if (!stage_round_name(stage_code, round_code, name, sizeof name, ROUND_NAME_FULL) || !name[0])
    format_text(name, sizeof name, "League");
  d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_GREEN, PIXEL_NAVY, TEXT_LEFT, 1,
             current ? PIXEL_YELLOW : PIXEL_WHITE, name, 0, COMP_STAGE, value, menu->menu);
}

void add_view_text(int top, int bottom, int font, const char* text) {
  // Falls back to 1 for a font that reports no height, which would otherwise divide by zero below;
  // the row count is likewise kept at 1 or more.
  const int line = get_font_height(font) > 0 ? get_font_height(font) : 1;
  const int rows = (bottom - top) / line > 0 ? (bottom - top) / line : 1;
  add_text_box(110, top, 780, bottom, 0, 0, rows, font, PIXEL_WHITE, text, nullptr);
}

// Walks the stages from -1 to last_stage and counts leagues and cup rounds. A cup that has not
// passed round 0 still counts as one round, so a competition with a cup stage never looks as if it
// had none. A null competition adds nothing.
COMP_MAKEUP comp_makeup(COMP* comp) {
  COMP_MAKEUP m;
  for (int32_t i = -1; comp && i <= comp->last_stage; ++i) {
    COMP* s = comp->get_stage(i);
    if (as_league_comp(s)) ++m.league_stages;
    else if (const CUP* cup = as_cup_stage(s)) m.cup_rounds += cup->current_round > 0 ? cup->current_round : 1;
  }
  return m;
}

// Expects the counts from comp_makeup. A league and a cup together give "Stages", one league
// "Table" and two "Tables"; without a league, a cup in round 1 gives "Draw" and one in round 3
// "Rounds". Empty counts also end at "Draw".
const char* comp_table_tab_template(const COMP_MAKEUP& m) {
  // ldb-templates
  static const char* const kLabels[] = {"Stages", "Table", "Tables", "Draw", "Rounds"};
  if (m.league_stages > 0 && m.cup_rounds > 0) return kLabels[0];
  if (m.league_stages == 1) return kLabels[1];
  if (m.league_stages > 1) return kLabels[2];
  return m.cup_rounds < 2 ? kLabels[3] : kLabels[4];
}

// Lists the competitions of the record's key nation group, then a link to the written history if
// there is one. The two actions come from the caller, so another screen can use the links with its
// own event codes. Returns whether a menu was made.
bool draw_competition_title_links(const COMP_RECORD* record, uint16_t background, uint16_t text, int32_t link_action,
                                  int32_t history_action) {
  if (!record) return false;
  DISPLAY& d = comp_display();
  int16_t menu = -1;
  // Called before each kind of entry but builds the button just once, so no button appears when
  // there is nothing to list.
  auto open_menu = [&] {
    if (menu >= 0) return;
    const int16_t opener = d.add_guio(kPopupKind, 105, 15, 120, 35, 0, 0, kFrameBox, background, background,
                                      LAYOUT_CENTRED, 1, text, "", 0, 0, -1, -1);
    menu = d.add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_MENU_BOTTOM | kFrameBox, PIXEL_GREEN, opener);
  };
  char entry[GUIO_TEXT_SIZE];
  const int g = get_comp_key_nation_index(record);
  // An index outside the table means the record has no group; the null pointer then stops the loop
  // below before its first pass.
  const KEY_NATION* group = g >= 0 && g < KEY_NATION_GROUPS ? &key_nations[g] : nullptr;
  bool listed = false;
  for (int32_t c = 0; group && group->comps && c < group->comp_count; ++c) {
    const COMP_RECORD* other = group->comps[c] ? group->comps[c]->record() : nullptr;
    if (!other) continue;
    open_menu();
    // The precision limits the copy to the field's size, so a short name that fills its field
    // without a terminator is not read past its end.
    std::snprintf(entry, sizeof entry, "%.*s", static_cast<int>(sizeof other->short_name), other->short_name);
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_GREEN, PIXEL_NAVY, TEXT_LEFT, 1, PIXEL_WHITE, entry, 0,
               link_action, other->id, menu);
    listed = true;
  }
  if (has_written_history(record->name)) {
    open_menu();
    // The dividing line is needed only when competitions stand above the history entry.
    if (listed)
      d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, 0, BOX_LINE | BOX_LINE_HORIZONTAL, PIXEL_WHITE, 0, TEXT_LEFT, 1,
                 PIXEL_WHITE, "", 0, 0, -1, menu);
    format_text(entry, sizeof entry, "History<%s - COMMENT - written history screen>", "");
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_GREEN, PIXEL_NAVY, TEXT_LEFT, 1, PIXEL_WHITE, entry, 0,
               history_action, record->id, menu);
  }
  return menu >= 0;
}

// Builds up to two menus: the main one for the stages, and a second to its left for the groups or
// rounds of the stage shown. shown decides what the second menu holds, while the highlight comes
// from the slots. Returns false when neither was made.
bool draw_stage_selector(COMP* comp, int32_t shown, int top) {
  if (!comp) return false;
  // A competition without further stages has nothing to choose if it is a league, or a cup with at
  // most one round drawn.
  if (comp->last_stage < 0) {
    if (as_league_comp(comp)) return false;
    if (const CUP* cup = as_cup_stage(comp); cup && cup->drawn_rounds <= 1) return false;
  }
  SELECTOR_MENU main, second;
  const char* kStage = kSelectorButtons[0];
  for (int32_t i = -1; i <= comp->last_stage; ++i) {
    COMP* s = comp->get_stage(i);
    if (!s) continue;
    const int32_t group = s->stage_code ? get_round_code_group(s->stage_code) : -1;
    // Neighbouring stages with the same round code group are handled as one run. If stages 0 to 7
    // share a group and stage 8 is a final cup, the main menu gets one entry for the run, leading
    // to stage 0, and the second menu lists 0 to 7 while one of them is shown.
    if (group > 0 && i >= 0) {
      int32_t end = i;
      while (end + 1 <= comp->last_stage && comp->get_stage(end + 1) &&
             get_round_code_group(comp->get_stage(end + 1)->stage_code) == group)
        ++end;
      // When the run covers the whole competition, an entry for it would be the only choice, so
      // its stages go straight into the main menu instead.
      const bool whole = i == 0 && end == comp->last_stage;
      if (!whole) add_selector_entry(&main, 655, top, 780, top + 20, kStage, static_cast<int16_t>(group), 0, i, -1);
      if (whole || (shown >= i && shown <= end))
        for (int32_t k = i; k <= end; ++k)
          add_selector_entry(whole ? &main : &second, whole ? 655 : 528, top, whole ? 780 : 653, top + 20,
                             whole ? kStage : kSelectorButtons[2], comp->get_stage(k)->stage_code, 0, k, -1);
      // Continues after the run; without this its remaining stages would be listed again as runs
      // of their own.
      i = end;
      continue;
    }
    if (as_league_comp(s)) {
      if (i >= 0 || comp->last_stage >= 0) add_selector_entry(&main, 655, top, 780, top + 20, kStage, s->stage_code, 0, i, -1);
      continue;
    }
    CUP* cup = as_cup_stage(s);
    if (!cup || !cup->rounds) continue;
    // A cup standing alone has no stages to pick, so its rounds take the main place under the
    // "Round" button.
    if (comp->last_stage < 0) {
      add_round_entries(&main, 655, top, kSelectorButtons[1], cup, s->stage_code, i);
    } else if (cup->drawn_rounds == 1) {
      add_selector_entry(&main, 655, top, 780, top + 20, kStage, s->stage_code, cup->rounds[0].round_code, i, 0);
    } else if (s->stage_code) {
      add_selector_entry(&main, 655, top, 780, top + 20, kStage, s->stage_code, 0, i, -1);
      if (i == shown && cup->drawn_rounds > 0) add_round_entries(&second, 528, top, kSelectorButtons[1], cup, 0, i);
    } else {
      // Without a stage code there is no stage name to list, so the cup's rounds stand directly
      // among the stages.
      add_round_entries(&main, 655, top, kStage, cup, 0, i);
    }
  }
  return main.menu >= 0 || second.menu >= 0;
}

int open_competition_screen(const COMP_RECORD* record, int32_t stage, int32_t round, int keep) {
  int32_t kept[3] = {COMP_VIEW_TABLE, kStatAverageRating, kStatForm};
  // The old choices must be read before open_screen, after which the slots are the new screen's.
  // With no screen in front there is nothing to keep, and the defaults in kept go unused.
  const bool keeping = keep && screen_manager.front_seat().current;
  if (keeping) {
    kept[0] = slot(COMP_SLOT_VIEW);
    kept[1] = slot(COMP_SLOT_PLAYER_STAT);
    kept[2] = slot(COMP_SLOT_TEAM_STAT);
  }
  // On failure no slot is touched. The free function is registered here so that the lists kept in
  // slots are released with the screen.
  if (!screen_manager.open_screen(draw_competition_screen, competition_screen_event, 0, free_competition_screen_data))
    return 0;
  set_opening_slots(record ? record->id : -1, stage, round);
  if (keeping) {
    set_slot(COMP_SLOT_VIEW, kept[0]);
    set_slot(COMP_SLOT_PLAYER_STAT, kept[1]);
    set_slot(COMP_SLOT_TEAM_STAT, kept[2]);
  }
  return 1;
}

int open_competition_screen_at(int32_t record, int32_t stage, int32_t round, int keep) {
  const COMP_RECORD* r = comp_at(record);
  if (!r) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  return open_competition_screen(r, stage, round, keep);
}

// The news item's parameters 0, 4 and 5 give the record, the stage and the round. Gives 0 without
// a report when the item or the record cannot be found.
int open_draw_from_news(const STAFF* manager, int32_t key) {
  NEWS_ITEM item(0, 0);
  if (!news || !manager || !news->find_item(manager, key, &item)) return 0;
  const COMP_RECORD* record = comp_at(item.get_param(0));
  // The screen needs the live competition and not just its record, since drawing stops with a
  // report when the object is missing.
  if (!record || !comp_object(record->id)) return 0;
  return open_competition_screen(record, item.get_param(4), item.get_param(5), 0);
}

int open_competition_screen_at_date(const COMP_RECORD* record, int32_t day, int32_t year, int played) {
  if (!open_competition_screen(record, -2, -2, 0)) return 0;
  // Has to follow the opening, which resets the view to the table and would undo the choice of
  // date.
  show_comp_date(played != 0, day, year);
  return 1;
}

// The tabs are built first because the view may fall back to the table when its tab is missing;
// only then is the view slot good for marking the current tab and choosing the body. A record
// without a live competition is reported and nothing is drawn.
void draw_competition_screen() {
  set_slot(COMP_SLOT_DRAWING, 0);
  const COMP_RECORD* record = shown_record();
  COMP* comp = record ? comp_object(record->id) : nullptr;
  if (!comp) {
    report_failure(kSource, __LINE__);
    return;
  }
  uint16_t text = 0, background = 0;
  frame_colours(record, &text, &background);
  if (!set_comp_background(record, 0, 0)) set_random_background();
  // One byte longer than the field, so a name filling it completely still gets its terminator.
  char name[sizeof record->name + 1];
  std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof record->name), record->name);
  comp_display().add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kFrameBox, background, 0, LAYOUT_CENTRED, kTitleFont,
                          text, name, 0, 0, 0, -1);
  draw_menubar(4, 0);
  draw_competition_title_links(record, background, text, COMP_OPEN_COMP, COMP_WRITTEN_HISTORY);
  CHOICE_ITEM items[kTabItems];
  const int count = build_tabs(comp, record, items);
  fall_back_view(items, count);
  const COMP_MAKEUP makeup = comp_makeup(comp);
  if (makeup.league_stages > 0 || has_statistics(comp)) draw_print_button(comp, background, makeup);
  // The body's limits before the tabs; add_screen_tab_rows receives their addresses and can adjust
  // them, so the view is drawn after it.
  int top = 80, bottom = 545;
  add_screen_tab_rows(items, count, slot(COMP_SLOT_VIEW), &top, &bottom, count < 8 ? 0 : 1);
  draw_view(comp, top, bottom);
  add_back_next_buttons(!screen_manager.is_at_history_start(1), !screen_manager.is_at_history_end());
}

// Tries the handlers in turn and stops at the first non-zero answer: a returning save dialog, the
// screen's own actions, the shown view, and finally the menu bar. Without a record only the menu
// bar is asked.
int competition_screen_event(int widget) {
  const COMP_RECORD* record = shown_record();
  if (record && returning_from_dialog() && dialog_result.code == DIALOG_SAVE_COMP_PRINTOUT) {
    uint16_t ink = 0, background = 0;
    frame_colours(record, &ink, &background);
    const int32_t parts = slot(COMP_SLOT_PRINT);
    const int r = finish_printout_dialog(menubar_owner(), ink, background, [&](const char* path, int also_print) {
      return print_comp_report(record, parts, path, also_print);
    });
    // A zero from the dialog's end lets the event carry on through the ordinary handling below.
    if (r) return r;
  }
  DISPLAY& d = comp_display();
  const bool used = d.valid_guio(widget);
  // A widget that carries no action, or an event without a valid widget, takes the screen
  // manager's pending action instead; the value is then 0 unless the widget is valid.
  const int32_t action = used && d.guio_value(widget) ? d.guio_value(widget) : screen_manager.pending_action;
  const int32_t value = used ? d.guio_object(widget) : 0;
  if (record) switch (action) {
      case COMP_OPEN_COMP:
        if (comp_at(value)) open_competition_screen(comp_at(value), -2, -2, 1);
        return SCREEN_REDRAW;
      case COMP_WRITTEN_HISTORY:
        open_written_history_screen(record->name);
        return SCREEN_REDRAW;
      case COMP_PRINT:
        if (value > 0 && value <= COMP_PRINT_ALL) return print_action(record, value);
        return 0;
      case COMP_TAB:
        // A click on the tab already shown changes nothing and falls through to the handlers
        // below, as does a value outside the views.
        if (value != slot(COMP_SLOT_VIEW) && value >= COMP_VIEW_TABLE && value <= COMP_VIEW_REFEREE_STATS) {
          set_slot(COMP_SLOT_VIEW, value);
          return SCREEN_REDRAW_AGAIN;
        }
        break;
      case COMP_AWARD_TAB: {
        GAME_ARGS args;
        args.value = value;
        game_op(GameOp::open_award_screen, args);
        return SCREEN_REDRAW;
      }
      case COMP_HISTORY_TAB:
        open_competition_history_screen(record, 0);
        return SCREEN_REDRAW;
      default:
        break;
    }
  if (record && slot(COMP_SLOT_VIEW) == COMP_VIEW_TABLE) {
    // The table view is asked even without a valid widget. Action 0 is passed then, so that a
    // pending action is not taken for a click on the table.
    if (const int r = table_view_event(widget, used ? action : 0, value)) return r;
    if (const int r = cup_draw_event(used ? widget : -1, used ? action : 0, value)) return r;
  }
  if (record && used) {
    if (const int r = date_views_event(widget, action, value)) return r;
    if (const int r = view_event(widget, action, value)) return r;
  }
  return menubar_handles(widget);
}

// Releases the objects held in slots and clears the counts that go with them, so a count is not
// left describing a list that is gone. The view, stage and sorting slots are untouched.
void free_competition_screen_data() {
  for (const int s : {COMP_SLOT_GROUP_FIXTURES, COMP_SLOT_RESULTS_LIST, COMP_SLOT_FIXTURES_LIST, COMP_SLOT_CALENDAR,
                      COMP_SLOT_TEAM_LIST, COMP_SLOT_PLAYER_LIST, COMP_SLOT_OFFICIALS})
    free_screen_object(s);
  for (const int s : {COMP_SLOT_CALENDAR_COUNT, COMP_SLOT_TEAM_COUNT, COMP_SLOT_PLAYER_COUNT, COMP_SLOT_OFFICIAL_COUNT})
    set_slot(s, 0);
}

int uefa_coefficients_event(int widget) {
  // Parameter 1 names the list's area and parameter 0 receives its first visible row. The row is
  // stored before the menu bar acts, since that can open another screen, and is left alone when
  // the event has no widget.
  if (widget != -1)
    screen_manager.set_param(0,
                             screen_manager.get_first_visible_row(static_cast<int16_t>(screen_manager.get_param(1))));
  const int result = handle_menubar_event(static_cast<int16_t>(widget));
  return result ? result : open_menubar_screen(widget);
}

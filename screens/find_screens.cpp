// The team finder: each tab lists one kind of team for the continent or nation its menu
// chose, two teams a row, each with its codes. A tab keeps its region and scroll position
// in slots of its own; the lists are built afresh at every draw.
#include "screens/find_screens.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "comp/comp.h"
#include "comp/key_nation.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/comp_record.h"
#include "database/continent.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/nationality_words.h"
#include "database/person_names.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "game/setup_helpers.h"
#include "platform/area.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/language.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "screens/screen_frame.h"
#include "screens/screen_objects.h"
#include "search/search_eng.h"
#include "text/format.h"

namespace {

constexpr const char* kSource = "find_screens";
constexpr uint32_t kBox = BOX_FILL | BOX_FRAME;
constexpr int kNameFont = 3;

DISPLAY& d() { return screen_manager.served_display(); }
int32_t slot(int s) { return screen_manager.get_param(s); }
void set_slot(int s, int32_t v) { screen_manager.set_param(s, v); }

// Decided by exclusion: whatever is not one of the two league tabs takes a continent as its
// region, so a new tab that lists by nation must be added here.
bool continent_tab(int32_t tab) { return tab != FINDER_LEAGUE && tab != FINDER_NON_LEAGUE; }
bool national_tab(int32_t tab) { return tab == FINDER_NATIONS || tab == FINDER_UNDER_21S; }

// The tabs a mode shows.
std::vector<int32_t> mode_tabs(int32_t mode) {
  // The order here is the order of the tabs on screen. The event handler tests a chosen tab
  // against the same list, so a tab left out of a mode can be neither seen nor chosen in it.
  if (mode == FINDER_MODE_NATIONS) return {FINDER_NATIONS};
  if (mode == FINDER_MODE_CLUBS) return {FINDER_MAJOR_CLUBS, FINDER_LEAGUE, FINDER_NON_LEAGUE, FINDER_OTHER_CLUBS};
  return {FINDER_NATIONS, FINDER_UNDER_21S, FINDER_MAJOR_CLUBS, FINDER_LEAGUE, FINDER_NON_LEAGUE, FINDER_OTHER_CLUBS};
}

// A nation the nation menu lists: one of the key nations whose competitions are run.
bool menu_nation(int32_t nation) {
  // Both tests must hold: the nation carries the selected flag and is the record of one of the key
  // nation groups. A selected nation outside those groups is refused.
  const NATION* n = nation_at(nation);
  if (!n || !(n->activity & NATION_SELECTED)) return false;
  for (int i = 0; i < KEY_NATION_GROUPS; ++i)
    if (key_nations[i].nation_record() == n) return true;
  return false;
}

// A division's record can exist without a competition behind it; it counts as run when a
// competition object is found for its id. A null division gives false, which puts clubs without
// one among the non-league teams.
bool runs(const COMP_RECORD* division) { return division && comp_object(division->id) != nullptr; }

bool on_continent(const CLUB& c, int32_t continent) {
  const NATION* n = nation_of(&c);
  return n && n->continent == continent;
}

void by_name(std::vector<const CLUB*>& teams) {
  // The sort is stable, so teams whose names compare equal keep the order they came in.
  std::stable_sort(teams.begin(), teams.end(), [](const CLUB* a, const CLUB* b) {
    return compare_text(a->short_name, b->short_name, 1, -1) < 0;
  });
}
void by_reputation(std::vector<const CLUB*>& teams) {
  // Highest reputation first. Equal reputations stay in database order, so a cut that falls among
  // them picks the same clubs at each draw while the data is unchanged.
  std::stable_sort(teams.begin(), teams.end(), [](const CLUB* a, const CLUB* b) { return a->reputation > b->reputation; });
}

}  // namespace

// Region is a continent for the continent tabs and a nation for the two league tabs. National tabs
// take at most one team from each nation; club tabs scan the whole club table, and all of these
// but League are then ranked by reputation and cut. The result is in name order and points at the
// database's own records, so it must not outlive them.
std::vector<const CLUB*> finder_teams(int32_t tab, int32_t region) {
  std::vector<const CLUB*> teams;
  if (national_tab(tab)) {
    for (int32_t n = 0; n < db_nation_count; ++n) {
      const NATION* nation = nation_at(n);
      if (!nation || nation->continent != region) continue;
      // The two national tabs differ just in which of the nation's teams is looked up; a nation
      // without that team is left out.
      const int32_t index = tab == FINDER_NATIONS ? first_national_team_index(n) : second_national_team_index(n);
      if (const CLUB* team = club_at(index)) teams.push_back(team);
    }
    by_name(teams);
    return teams;
  }
  for (int32_t i = 0; i < db_club_count; ++i) {
    const CLUB& c = db_clubs[i];
    if (is_national_team(&c)) continue;
    const NATION* n = nation_of(&c);
    switch (tab) {
      case FINDER_MAJOR_CLUBS:
        if (on_continent(c, region)) teams.push_back(&c);
        break;
      case FINDER_LEAGUE:
        // This case and the next split a nation's clubs in two with no overlap: those whose
        // division is run, and the rest, including clubs with no division at all.
        if (c.nation == region && runs(division_of(&c))) teams.push_back(&c);
        break;
      case FINDER_NON_LEAGUE:
        if (c.nation == region && !runs(division_of(&c))) teams.push_back(&c);
        break;
      case FINDER_OTHER_CLUBS:
        // Clubs whose nation carries the selected flag are kept out of this tab, and so are clubs
        // with no nation record.
        if (n && !(n->activity & NATION_SELECTED) && on_continent(c, region)) teams.push_back(&c);
        break;
      default: break;
    }
  }
  // League returns before the cuts below, so its list is complete however long it is.
  if (tab == FINDER_LEAGUE) {
    by_name(teams);
    return teams;
  }
  by_reputation(teams);
  // A quarter of the list, rounded down and at most 100: 240 teams give 60, 1000 give 100 and 3
  // give none. It is counted on the current tab's own candidates and relies on the reputation
  // order just made.
  const std::size_t quarter = std::min<std::size_t>(static_cast<std::size_t>(teams.size() * 0.25), 100);
  if (tab == FINDER_MAJOR_CLUBS) teams.resize(quarter);
  else if (tab == FINDER_NON_LEAGUE) teams.resize(std::min<std::size_t>(teams.size(), 250));
  else if (tab == FINDER_OTHER_CLUBS) {
    // The best quarter is dropped and up to 100 of the next are kept. From 240 candidates the
    // first 60 go and 100 of the remaining 180 stay; from 90 the first 22 go and the other 68 all
    // stay.
    teams.erase(teams.begin(), teams.begin() + static_cast<std::ptrdiff_t>(quarter));
    teams.resize(std::min<std::size_t>(teams.size(), 100));
  }
  // Reputation order was needed for the cut alone; the reader gets the survivors by name.
  by_name(teams);
  return teams;
}

namespace {

// The heading of a tab.
void heading(int32_t tab, int32_t region, int y) {
  char text[200] = "", word[NATIONALITY_WORD_MIN] = "";
  if (continent_tab(tab)) {
    const CONTINENT* c = continent_at(region);
    const int form = tab == FINDER_NATIONS ? 18 : tab == FINDER_UNDER_21S ? 17 : 2;
    // With no continent record the word stays empty, and the heading is still drawn without it.
    if (c) continent_adjective(c, word, sizeof word, form);
    const int cls = c ? c->name_class : 100;
    // ldb-templates
    static const char* const kHeadings[] = {"{}<%s - continent e.g. European>{} Nations",
                                            "{}<%s - continent e.g. European>{} Under-21s",
                                            "Major {}<%s - continent e.g. European>{} Clubs",
                                            "Other {}<%s - continent e.g. European>{} Clubs"};
    const int which = tab == FINDER_NATIONS ? 0 : tab == FINDER_UNDER_21S ? 1 : tab == FINDER_MAJOR_CLUBS ? 2 : 3;
    // The name class is passed twice because each template has a {} on both sides of its word.
    format_text(text, sizeof text, kHeadings[which], cls, cls, word);
  } else {
    const NATION* n = nation_at(region);
    if (n) nationality_word(n, word, sizeof word, tab == FINDER_LEAGUE && current_language == 4 ? 3 : 2);
    const int cls = n ? n->nationality_class : 100;
    if (tab == FINDER_LEAGUE) format_text(text, sizeof text, "{}<%s - nation e.g. English>{} League Clubs", cls, cls, word);
    else format_text(text, sizeof text, "{}<%s - nation e.g. English>{} Non-League Clubs", cls, cls, word);
  }
  d().add_guio(GUIO_LABEL, 110, y + 25, 780, y + 60, 0, 0, BOX_SHADE, 0, 0, LAYOUT_CENTRED, 3, PIXEL_YELLOW, text, 0, 0,
               -1, -1);
}

void region_menu(int32_t tab, int32_t region, int y) {
  char text[40];
  format_text(text, sizeof text, continent_tab(tab) ? "Continent" : "Nation");
  const int16_t opener = d().add_guio(GUIO_CLICKABLE, 110, y, 235, y + 20, 0, 0, kBox, PIXEL_GREY, PIXEL_BLUE,
                                      LAYOUT_CENTRED, 1, PIXEL_LIGHT_GREY, text, 0, 0, -1, -1);
  const int16_t list =
      d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_DROP_DOWN | kBox, PIXEL_DARK_GREEN, opener);
  // The menu's choices carry tab + 1 as their action, so team_finder_event can tell the shown
  // tab's menu from another tab's. The current region is passed along with it.
  if (continent_tab(tab)) draw_sorted_menu_list(list, tab + 1, continent_at(region));
  else add_key_nation_menu_list(list, tab + 1, nation_at(region), 1);
}

// Fills one team's cells from first_column on: name and continent code on a national tab, name,
// nation code and division code on a club tab. The caller picks the row and the half of it, so the
// number of cells here must stay within that half.
void team_cells(int32_t tab, int16_t list, int row, int first_column, const CLUB& team) {
  char text[100];
  std::snprintf(text, sizeof text, "  %s", team.short_name);
  const bool human = is_human_managed_club(&team, 0, 1, nullptr, nullptr) != 0;
  d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, first_column, row, 1, 0, 0, TEXT_LEFT, kNameFont,
               human ? PIXEL_YELLOW : PIXEL_LIGHT_GREY, text, 0, LINK_CLUB, team.id, list);
  const NATION* nation = nation_of(&team);
  if (national_tab(tab)) {
    const CONTINENT* c = continent_of(nation);
    d().add_guio(GUIO_LABEL, 0, 0, 0, 0, first_column + 1, row, 1, 0, 0, LAYOUT_CENTRED, 2, PIXEL_YELLOW,
                 c ? c->abbreviation : "", 0, 0, -1, list);
    return;
  }
  const CLUB* national = nation ? nation_national_team(nation) : nullptr;
  // The nation's code links to its national team when there is one; otherwise it is a plain label
  // with no action and no record.
  d().add_guio(national ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, first_column + 1, row, 1, 0, 0, LAYOUT_CENTRED, 2,
               PIXEL_YELLOW, nation ? nation->abbreviation : "", 0, national ? LINK_CLUB : 0,
               national ? national->id : -1, list);
  const COMP_RECORD* division = division_of(&team);
  // The third cell is left empty on the non-league tab and for a club without a division, but its
  // column still exists, so the right-hand team does not shift.
  if (tab == FINDER_NON_LEAGUE || !division) return;
  // A division that is not run keeps its code as plain text, since there is no competition to
  // open.
  const bool running = runs(division);
  d().add_guio(running ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, first_column + 2, row, 1, 0, 0, LAYOUT_CENTRED, 2,
               PIXEL_ORANGE, division->abbreviation, 0, running ? LINK_COMPETITION : 0, running ? division->id : -1,
               list);
}

// The list of a tab between top and bottom: its menu, heading and teams.
void draw_tab_list(int32_t tab, int top, int bottom) {
  const int32_t region = slot(finder_region_slot(static_cast<int>(tab)));
  // An unknown region is reported but does not stop the drawing: the menu still appears, so
  // another region can be chosen, and the list below it stays empty.
  const bool known = continent_tab(tab) ? continent_at(region) != nullptr : nation_at(region) != nullptr;
  if (!known) report_failure(kSource, __LINE__);
  region_menu(tab, region, top);
  heading(tab, region, top);
  // Both limits keep the layout valid: a line height of at least 1 avoids a division by zero, and
  // at least one row is asked for in a very short space. With top 125, bottom 545 and a line of
  // 16, (545 - 125 - 81) / 16 gives 21 rows.
  const int line = std::max(get_font_height(kNameFont), 1);
  const int rows = std::max((bottom - top - 81) / line, 1);
  static const uint8_t kNationWidths[4] = {5, 1, 5, 1};
  static const uint8_t kClubWidths[6] = {5, 1, 1, 5, 1, 1};
  const bool national = national_tab(tab);
  const int16_t list = screen_add_area(110, top + 65, 780, bottom, national ? 4 : 6, national ? kNationWidths : kClubWidths,
                                       rows, nullptr, BOX_SHADE, 0, -1);
  const std::vector<const CLUB*> teams = known ? finder_teams(tab, region) : std::vector<const CLUB*>{};
  // The columns one team takes. It must be half the column count given to the area above: 2 of 4
  // for national tabs, 3 of 6 for clubs.
  const int half = national ? 2 : 3;
  // Teams run left to right, then down. On a club tab the team at index 5 lands in row 2, column
  // 3.
  for (std::size_t i = 0; i < teams.size(); ++i)
    team_cells(tab, list, static_cast<int>(i / 2), static_cast<int>(i % 2) * half, *teams[i]);
  // The scroll position comes back from the tab's slot after the rows are in. The area's id is
  // then stored, because the event handler needs it to read the position the user has scrolled to.
  screen_set_area_scroll(list, slot(finder_row_slot(static_cast<int>(tab))));
  set_slot(finder_area_slot(static_cast<int>(tab)), list);
}

}  // namespace

void draw_finder_under21_tab(int top, int bottom) { draw_tab_list(FINDER_UNDER_21S, top, bottom); }
void draw_finder_major_clubs_tab(int top, int bottom) { draw_tab_list(FINDER_MAJOR_CLUBS, top, bottom); }
void draw_finder_league_tab(int top, int bottom) { draw_tab_list(FINDER_LEAGUE, top, bottom); }
void draw_finder_non_league_tab(int top, int bottom) { draw_tab_list(FINDER_NON_LEAGUE, top, bottom); }
void draw_finder_other_clubs_tab(int top, int bottom) { draw_tab_list(FINDER_OTHER_CLUBS, top, bottom); }

int open_friendly_teams_screen(int32_t tab, int32_t continent, int32_t nation, int32_t mode) {
  // A bad continent is only reported; the screen opens all the same and draws an empty list for
  // it.
  if (!continent_at(continent)) report_failure(kSource, __LINE__);
  if (!screen_manager.open_screen(draw_team_finder_screen, team_finder_event)) return 0;
  // Slots are cleared before they are filled, so no tab starts with a scroll position or region
  // left in them. The first test keeps the loop inside the parameters a screen has.
  for (int s = 0; s < SCREEN_PARAM_COUNT && s <= FINDER_SLOT_MODE; ++s) set_slot(s, 0);
  set_slot(FINDER_SLOT_TAB, tab);
  // Every tab gets its starting region now, not just the one shown first, so switching tabs finds
  // a region already set.
  for (const int t : {FINDER_NATIONS, FINDER_UNDER_21S, FINDER_MAJOR_CLUBS, FINDER_OTHER_CLUBS})
    set_slot(finder_region_slot(t), continent);
  for (const int t : {FINDER_LEAGUE, FINDER_NON_LEAGUE}) set_slot(finder_region_slot(t), nation);
  set_slot(FINDER_SLOT_MODE, mode);
  return 1;
}

void draw_team_finder_screen() {
  const int32_t mode = slot(FINDER_SLOT_MODE);
  char title[100];
  if (mode == FINDER_MODE_CLUBS || mode == FINDER_MODE_NATIONS) format_text(title, sizeof title, "Choose Friendly Teams");
  else std::snprintf(title, sizeof title, "%s", get_game_title());
  int y = 80, bottom = 545;
  // This mode draws no tab bar, so the slot is forced to the one tab it has, whatever the opener
  // passed.
  if (mode == FINDER_MODE_NATIONS) set_slot(FINDER_SLOT_TAB, FINDER_NATIONS);
  const int32_t tab = slot(FINDER_SLOT_TAB);
  set_background_picture(nullptr);
  if (tab < FINDER_NATIONS || tab > FINDER_OTHER_CLUBS) set_random_background();
  else if (national_tab(tab)) set_nation_background(nullptr, 0, 0);
  else set_club_background(nullptr, 0, 0);
  d().add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kBox, PIXEL_PALE_GREY, 0, LAYOUT_CENTRED, 7, PIXEL_BLUE, title, 0, 0,
               -1, -1);
  draw_menubar(4, 0);
  if (mode != FINDER_MODE_NATIONS) {
    // ldb-templates
    static const char* const kLabels[6] = {"Nations", "Under-21s", "Major Clubs", "League", "Non-League",
                                           "Other<%s - COMMENT - other clubs>"};
    const std::vector<int32_t> tabs = mode_tabs(mode);
    CHOICE_ITEM items[6] = {};
    for (std::size_t i = 0; i < tabs.size(); ++i) {
      items[i].font = -1;
      // Labels are indexed by tab number less one, so their order must follow the tab constants
      // and not the order in mode_tabs.
      format_text(items[i].text, sizeof items[i].text, kLabels[tabs[i] - 1], "");
      items[i].action = FINDER_ACT_TAB;
      items[i].value = tabs[i];
    }
    // The tab rows receive y and bottom by address and can move them, so the list must be laid out
    // after this call. In the clubs mode bottom is then put back to 545.
    add_screen_tab_rows(items, static_cast<int>(tabs.size()), tab, &y, &bottom, 1);
    if (mode == FINDER_MODE_CLUBS) bottom = 545;
  }
  switch (tab) {
    case FINDER_NATIONS: draw_tab_list(FINDER_NATIONS, y, bottom); break;
    case FINDER_UNDER_21S: draw_finder_under21_tab(y, bottom); break;
    case FINDER_MAJOR_CLUBS: draw_finder_major_clubs_tab(y, bottom); break;
    case FINDER_LEAGUE: draw_finder_league_tab(y, bottom); break;
    case FINDER_NON_LEAGUE: draw_finder_non_league_tab(y, bottom); break;
    case FINDER_OTHER_CLUBS: draw_finder_other_clubs_tab(y, bottom); break;
    default: screen_add_area(110, y, 780, bottom, 1, nullptr, 1, nullptr, BOX_SHADE, 0, -1); break;
  }
  add_back_next_buttons(!screen_manager.is_at_history_start(1), !screen_manager.is_at_history_end());
}

namespace {
// A region choice of the shown tab: a continent or nation its menu lists now.
int choose_region(int32_t tab, int32_t value) {
  // The value is tested against what the menu may offer now, so a stale or foreign id changes
  // nothing. A new region starts at the top of its list; picking the current one again keeps the
  // scroll position. The screen is redrawn in either case.
  const bool listed = continent_tab(tab) ? continent_at(value) != nullptr : menu_nation(value);
  const int s = finder_region_slot(static_cast<int>(tab));
  if (listed && value != slot(s)) {
    set_slot(s, value);
    set_slot(finder_row_slot(static_cast<int>(tab)), 0);
  }
  return SCREEN_REDRAW_AGAIN;
}
}  // namespace

int team_finder_other_tab_event(int widget) {
  const DISPLAY& shown = d();
  return choose_region(FINDER_OTHER_CLUBS, widget >= 0 ? shown.guio_object(static_cast<int16_t>(widget)) : -1);
}

int team_finder_event(int widget) {
  const int32_t tab = slot(FINDER_SLOT_TAB);
  const bool valid_tab = tab >= FINDER_NATIONS && tab <= FINDER_OTHER_CLUBS;
  DISPLAY& shown = d();
  if (widget >= 0 && valid_tab) {
    // The scroll position is saved before any action is handled, because a redraw builds the list
    // again and scrolls it to this slot. It goes to the tab that was showing, even when the click
    // chooses another.
    const int row = screen_manager.get_first_visible_row(static_cast<int16_t>(slot(finder_area_slot(static_cast<int>(tab)))));
    set_slot(finder_row_slot(static_cast<int>(tab)), row);
  }
  // With a widget, its value is the action and its object the choice. Without one the action comes
  // from the screen manager and the choice is 0.
  const int32_t action = widget >= 0 ? shown.guio_value(static_cast<int16_t>(widget)) : screen_manager.pending_action;
  const int32_t value = widget >= 0 ? shown.guio_object(static_cast<int16_t>(widget)) : 0;
  if (action == FINDER_ACT_TAB) {
    const std::vector<int32_t> tabs = mode_tabs(slot(FINDER_SLOT_MODE));
    // A tab the mode does not show is refused: in the clubs mode a value of FINDER_UNDER_21S
    // leaves the slot as it was, and the screen is just redrawn.
    if (std::find(tabs.begin(), tabs.end(), value) != tabs.end() && value != tab) set_slot(FINDER_SLOT_TAB, value);
    return SCREEN_REDRAW_AGAIN;
  }
  // Only the shown tab's menu may change a region. The range test further down catches the other
  // tabs' menu actions before they can reach the menubar code.
  if (valid_tab && action == tab + 1) {
    if (tab == FINDER_OTHER_CLUBS) return team_finder_other_tab_event(widget);
    return choose_region(tab, value);
  }
  if (action >= FINDER_NATIONS + 1 && action <= FINDER_OTHER_CLUBS + 1) return SCREEN_REDRAW_AGAIN;  // another tab's
  // The menubar gets its turn last. A nonzero result ends the event; a zero lets
  // open_menubar_screen try the same widget.
  if (const int result = handle_menubar_event(static_cast<int16_t>(widget))) return result;
  return open_menubar_screen(widget);
}

// ---- Search For ----
//
// Each kind keeps its text, page and scroll position in the entry; its engine (the
// results) lives only while the screen is current, so coming back searches again with
// the kept text and shows the world of that moment on the page that was shown.

namespace {

using ENGINE = std::unique_ptr<SEARCH_ENG>;

bool search_kind(int32_t kind) { return kind >= SEARCH_FOR_NATIONS && kind <= SEARCH_FOR_PLAYERS; }

SEARCH_ENG* kind_engine(int32_t kind) {
  // Null for a kind out of range and for one whose engine has not been made or was freed on
  // leaving, so callers must test the result.
  ENGINE* held = search_kind(kind) ? find_screen_value<ENGINE>(search_for_engine_slot(kind)) : nullptr;
  return held ? held->get() : nullptr;
}

const char* kind_text(int32_t kind) {
  const char* text = screen_manager.get_param_text(search_for_text_slot(kind));
  return text ? text : "";
}

// Short result lists are shown whole. The drawing and the events share this test, so a page action
// is refused when no page control was drawn.
bool paging(const SEARCH_ENG* engine) { return engine && engine->count() >= SEARCH_FOR_PAGING_FROM; }

// The flag chooses between the two halves of a search: 1 asks for national teams or non-players, 0
// for clubs or players. The engine keeps the results for club(), person() and count().
void run_search(SEARCH_ENG& engine, int32_t kind, const char* text) {
  switch (kind) {
    case SEARCH_FOR_NATIONS: engine.find_clubs(text, 1); break;
    case SEARCH_FOR_CLUBS: engine.find_clubs(text, 0); break;
    case SEARCH_FOR_NON_PLAYERS: engine.find_people(text, 1); break;
    default: engine.find_people(text, 0); break;
  }
}

uint16_t name_colour(const CLUB* club) {
  return club && is_human_managed_club(club, 0, 1, nullptr, nullptr) ? PIXEL_YELLOW : PIXEL_LIGHT_GREY;
}

void name_cell(int16_t list, int row, const char* name, uint16_t colour, int32_t link, int32_t record) {
  char text[PERSON_NAME_CAPACITY + 8];
  std::snprintf(text, sizeof text, "  %s", name);
  d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, row, 1, 0, 0, TEXT_LEFT, kNameFont, colour, text, 0, link, record, list);
}
// A cell of column 1 or 2: a link when given one, else an inactive box.
void cell(int16_t list, int column, int row, const char* text, uint16_t colour, int32_t link = 0, int32_t record = -1) {
  // The link decides the widget's type: 0 makes a label that cannot be clicked, and its record
  // stays -1 unless the caller gives one.
  d().add_guio(link ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, column, row, 1, 0, 0, TEXT_LEFT, 2, colour, text, 0, link,
               record, list);
}
void unknown_cell(int16_t list, int column, int row, const char* tmpl, uint16_t colour) {
  char text[64];
  format_text(text, sizeof text, tmpl);
  cell(list, column, row, text, colour);
}

// The division's cell: a link to a division the game runs; an unrun one of a nation whose
// competitions run stands under the lower divisions' name.
void division_cell(int16_t list, int row, const COMP_RECORD* division) {
  if (!division) return unknown_cell(list, 2, row, "Unknown Division", PIXEL_ORANGE);
  if (runs(division)) return cell(list, 2, row, division->short_name, PIXEL_ORANGE, LINK_COMPETITION, division->id);
  const NATION* n = nation_of(division);
  const COMP_RECORD* lower = comp_at(idx::A_LOWER_DIVISION);
  // The lower division's name is used only when the division's nation is played and that record
  // exists; failing either, the division's own name stands. The cell has no link in either case.
  cell(list, 2, row, n && nation_is_played(*n) && lower ? lower->short_name : division->short_name, PIXEL_ORANGE);
}

void nation_row(int16_t list, int row, const CLUB& team) {
  name_cell(list, row, team.short_name, name_colour(&team), LINK_CLUB, team.id);
  const CONTINENT* c = continent_of(nation_of(&team));
  if (c) cell(list, 1, row, c->name, PIXEL_YELLOW);
  else unknown_cell(list, 1, row, "Unknown Continent", PIXEL_YELLOW);
  // An empty second name is treated like a missing continent, so the cell shows the unknown text
  // and is never blank.
  if (c && c->second_name[0]) cell(list, 2, row, c->second_name, PIXEL_ORANGE);
  else unknown_cell(list, 2, row, "Unknown Federation", PIXEL_ORANGE);
}

void club_row(int16_t list, int row, const CLUB& club) {
  name_cell(list, row, club.short_name, name_colour(&club), LINK_CLUB, club.id);
  const NATION* n = nation_of(&club);
  const CLUB* national = n ? nation_national_team(n) : nullptr;
  // The nation's name is a link only if it has a national team to open.
  if (n) cell(list, 1, row, n->name, PIXEL_YELLOW, national ? LINK_CLUB : 0, national ? national->id : -1);
  else unknown_cell(list, 1, row, "Unknown Nation", PIXEL_YELLOW);
  division_cell(list, row, division_of(&club));
}

void person_row(int16_t list, int row, const STAFF& person) {
  char name[PERSON_NAME_CAPACITY] = "";
  staff_name(&person, name, sizeof name, 3);
  const CLUB* club = club_at(person.club);
  // A person's name takes the colour of his club, yellow when a human manages it. A person without
  // a club falls to grey, as name_colour accepts null.
  name_cell(list, row, name, name_colour(club), LINK_PERSON, person.id);
  if (!club) {
    unknown_cell(list, 1, row, "No Club", PIXEL_YELLOW);
    unknown_cell(list, 2, row, "No Division", PIXEL_ORANGE);
    return;
  }
  cell(list, 1, row, club->short_name, PIXEL_YELLOW, LINK_CLUB, club->id);
  division_cell(list, row, division_of(club));
}

// Draws one kind from its slots: the text field, then the search if one is due, then the page
// control, heading and rows. The order matters, as the page must be fitted to the new result count
// before the heading and rows are laid out.
void draw_kind(int32_t kind, int y, int bottom) {
  // The search bar: its label and the kind's text, typed as the field's own text.
  static const uint8_t kHalves[2] = {1, 1};
  const int16_t bar = screen_add_area(110, y, 360, y + 20, 2, kHalves, 1, nullptr, 0, 0, -1);
  char label[40];
  format_text(label, sizeof label, "Search For");
  d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, 0, BOX_SHADE, 0, 0, LAYOUT_CENTRED, 1, PIXEL_LIGHT_GREY, label, 0, 0, -1, bar);
  const char* typed = kind_text(kind);
  // The field's action is offset by the kind, so each kind's text comes back under an action of
  // its own; search_for_kind_event makes the same sum to recognise it.
  d().add_guio(GUIO_EDIT | GUIO_EDIT_NO_ADVANCE, 0, 0, 0, 0, 1, 0, BOX_SHADE, 0, 0, LAYOUT_CENTRED, 1, PIXEL_PALE_CYAN,
               typed, SEARCH_FOR_TEXT_MOST, SEARCH_FOR_ACT_TEXT + kind - 1, 0, bar);

  SEARCH_ENG* engine = kind_engine(kind);
  // A missing engine is made here and marked for a search, because a fresh one holds no results.
  // If it cannot be kept the pointer stays null, the count is 0 and the list is drawn empty.
  if (!engine) {
    ENGINE* kept = keep_screen_value<ENGINE>(search_for_engine_slot(kind), std::make_unique<SEARCH_ENG>());
    engine = kept ? kept->get() : nullptr;
    set_slot(search_for_again_slot(kind), 1);
  }
  // The flag is cleared once the search has run, so a redraw for a page step uses the results
  // already held.
  if (engine && slot(search_for_again_slot(kind))) {
    run_search(*engine, kind, typed);
    set_slot(search_for_again_slot(kind), 0);
  }
  const int32_t count = engine ? engine->count() : 0;
  int32_t first = std::max(slot(search_for_first_slot(kind)), 0);
  const bool pages = paging(engine);
  if (!pages) first = 0;
  else if (first >= count) first = (count - 1) / SEARCH_FOR_PAGE * SEARCH_FOR_PAGE;  // the results shrank
  set_slot(search_for_first_slot(kind), first);
  if (pages)
    add_page_control(780, y, first / SEARCH_FOR_PAGE + 1, (count + SEARCH_FOR_PAGE - 1) / SEARCH_FOR_PAGE,
                     SEARCH_FOR_ACT_TEN_BACK, SEARCH_FOR_ACT_BACK, SEARCH_FOR_ACT_ON, SEARCH_FOR_ACT_TEN_ON);

  // ldb-templates
  static const char* const kMatching[4] = {"Nations Matching \"<%s - search text>\"",
                                           "Clubs Matching \"<%s - search text>\"",
                                           "Non-Players Matching \"<%s - search text>\"",
                                           "Players Matching \"<%s - search text>\""};
  // ldb-templates
  static const char* const kAll[4] = {"All Nations", "All Clubs", "All Non-Players", "All Players"};
  char heading[200];
  if (*typed) format_text(heading, sizeof heading, kMatching[kind - 1], typed);
  else format_text(heading, sizeof heading, kAll[kind - 1]);
  d().add_guio(GUIO_LABEL, 110, y + 25, 780, y + 60, 0, 0, BOX_SHADE, 0, 0, LAYOUT_CENTRED, 3, PIXEL_YELLOW, heading, 0,
               0, -1, -1);

  static const uint8_t kWidths[3] = {3, 2, 2};
  const int line = std::max(get_font_height(kNameFont), 1);
  const int rows = std::max((bottom - y - 81) / line, 1);
  const int16_t list = screen_add_area(110, y + 65, 780, bottom, 3, kWidths, rows, nullptr, BOX_SHADE, 0, -1);
  // The last page may be short, so its end is the result count; without paging the loop runs over
  // everything.
  const int32_t end = pages ? std::min(count, first + SEARCH_FOR_PAGE) : count;
  for (int32_t i = first; engine && i < end; ++i) {
    // Rows count from the top of the page, while i counts through all results. A result whose
    // record is missing leaves its row blank and does not pull the others up.
    const int row = static_cast<int>(i - first);
    if (kind == SEARCH_FOR_NATIONS || kind == SEARCH_FOR_CLUBS) {
      const CLUB* c = engine->club(i);
      if (!c) continue;
      if (kind == SEARCH_FOR_NATIONS) nation_row(list, row, *c);
      else club_row(list, row, *c);
    } else if (const STAFF* p = engine->person(i)) {
      person_row(list, row, *p);
    }
  }
  screen_set_area_scroll(list, slot(search_for_row_slot(kind)));
  set_slot(search_for_area_slot(kind), list);
}

}  // namespace

// Gives the first result of the page an action leads to, held between 0 and the start of the last
// page. Were a page 50 and the count 120, a step on from 50 gives 100, a step on from 100 stays at
// 100 and ten back gives 0. No results give a last page of 0.
int32_t search_for_page_step(int32_t action, int32_t first, int32_t count) {
  const int32_t last_page = count > 0 ? (count - 1) / SEARCH_FOR_PAGE * SEARCH_FOR_PAGE : 0;
  switch (action) {
    case SEARCH_FOR_ACT_TEN_BACK: return std::max(first - 10 * SEARCH_FOR_PAGE, 0);
    case SEARCH_FOR_ACT_BACK: return std::max(first - SEARCH_FOR_PAGE, 0);
    case SEARCH_FOR_ACT_ON: return first + SEARCH_FOR_PAGE > count - 1 ? last_page : first + SEARCH_FOR_PAGE;
    case SEARCH_FOR_ACT_TEN_ON: return first + 10 * SEARCH_FOR_PAGE > count - 1 ? last_page : first + 10 * SEARCH_FOR_PAGE;
    default: return first;
  }
}

int open_search_for_screen(int32_t kind) {
  if (!screen_manager.open_screen(draw_search_for_screen, search_for_event, 0, search_for_leave)) return 0;
  // The clearing loop comes first, since the kind and the search flags set after it would be lost
  // to it. Every kind is marked for a search, but none runs until its tab is first drawn.
  for (int s = 0; s <= search_for_area_slot(SEARCH_FOR_PLAYERS); ++s) set_slot(s, 0);
  set_slot(SEARCH_FOR_SLOT_KIND, kind);
  for (int32_t k = SEARCH_FOR_NATIONS; k <= SEARCH_FOR_PLAYERS; ++k) {
    screen_manager.set_param_text(search_for_text_slot(k), "");
    set_slot(search_for_again_slot(k), 1);
  }
  return 1;
}

void draw_search_for_nations(int top, int bottom) { draw_kind(SEARCH_FOR_NATIONS, top, bottom); }
void draw_search_for_clubs(int top, int bottom) { draw_kind(SEARCH_FOR_CLUBS, top, bottom); }
void draw_search_for_non_players(int top, int bottom) { draw_kind(SEARCH_FOR_NON_PLAYERS, top, bottom); }
void draw_search_for_players(int top, int bottom) { draw_kind(SEARCH_FOR_PLAYERS, top, bottom); }

void draw_search_for_screen() {
  const int32_t kind = slot(SEARCH_FOR_SLOT_KIND);
  set_background_picture(nullptr);
  switch (kind) {
    case SEARCH_FOR_NATIONS: set_nation_background(nullptr, 0, 0); break;
    case SEARCH_FOR_CLUBS: set_club_background(nullptr, 0, 0); break;
    case SEARCH_FOR_NON_PLAYERS:
    case SEARCH_FOR_PLAYERS: set_staff_background(nullptr, 0, 0); break;
    default: set_random_background(); break;
  }
  d().add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kBox, PIXEL_PALE_GREY, 0, LAYOUT_CENTRED, 7, PIXEL_BLUE,
               get_game_title(), 0, 0, -1, -1);
  draw_menubar(4, 0);
  // ldb-templates
  static const char* const kTabs[4] = {"Nation", "Club", "Non-Player", "Player"};
  CHOICE_ITEM items[4] = {};
  for (int i = 0; i < 4; ++i) {
    items[i].font = -1;
    format_text(items[i].text, sizeof items[i].text, kTabs[i]);
    items[i].action = SEARCH_FOR_ACT_TAB;
    // Tab values run from 1 to 4 in the order of the labels, which must match the kind constants;
    // draw_kind indexes its headings by kind less one.
    items[i].value = i + 1;
  }
  int y = 80, bottom = 545;
  add_screen_tab_rows(items, 4, kind, &y, &bottom, 1);
  // The list's lower edge is fixed at 545 again, whatever the tab rows made of it; only the new
  // top is kept.
  bottom = 545;
  switch (kind) {
    case SEARCH_FOR_NATIONS: draw_search_for_nations(y, bottom); break;
    case SEARCH_FOR_CLUBS: draw_search_for_clubs(y, bottom); break;
    case SEARCH_FOR_NON_PLAYERS: draw_search_for_non_players(y, bottom); break;
    case SEARCH_FOR_PLAYERS: draw_search_for_players(y, bottom); break;
    default: screen_add_area(110, 125, 780, 545, 1, nullptr, 1, nullptr, BOX_SHADE, 0, -1); break;
  }
  add_back_next_buttons(!screen_manager.is_at_history_start(1), !screen_manager.is_at_history_end());
}

void search_for_leave() {
  // All four engines are freed, not just the shown kind's, as each tab visited has made one. The
  // texts and positions stay in their slots, from which draw_kind starts again.
  for (int32_t k = SEARCH_FOR_NATIONS; k <= SEARCH_FOR_PLAYERS; ++k) free_screen_object(search_for_engine_slot(k));
}

namespace {
// The events every kind shares; 0 for one it does not take.
int search_for_kind_event(int32_t kind, int widget) {
  DISPLAY& shown = d();
  const bool used = shown.valid_guio(widget);
  // The scroll position is stored before the action is read, so a redraw keeps it; a new search
  // text below resets it.
  if (used) set_slot(search_for_row_slot(kind), screen_manager.get_first_visible_row(
                                                    static_cast<int16_t>(slot(search_for_area_slot(kind)))));
  // A widget with a value of 0 counts as having no action, and the pending one is used in its
  // place.
  const int32_t action = used && shown.guio_value(widget) ? shown.guio_value(widget) : screen_manager.pending_action;
  if (action == SEARCH_FOR_ACT_TEXT + kind - 1) {
    // The field's text as typed, never more than the field takes.
    char typed[SEARCH_FOR_TEXT_MOST + 1] = "";
    // Longer text is cut to fit. Without a usable widget the text stays empty, which makes the
    // next search one for everything.
    if (used) std::snprintf(typed, sizeof typed, "%s", shown.guios[widget].text);
    screen_manager.set_param_text(search_for_text_slot(kind), typed);
    // New text means new results, so the search is marked as due, and the page and scroll position
    // return to the start.
    set_slot(search_for_again_slot(kind), 1);
    set_slot(search_for_first_slot(kind), 0);
    set_slot(search_for_row_slot(kind), 0);
    return SCREEN_REDRAW_AGAIN;
  }
  if (action >= SEARCH_FOR_ACT_TEN_BACK && action <= SEARCH_FOR_ACT_TEN_ON) {
    const SEARCH_ENG* engine = kind_engine(kind);
    if (!paging(engine)) return 0;
    set_slot(search_for_first_slot(kind), search_for_page_step(action, slot(search_for_first_slot(kind)), engine->count()));
    return SCREEN_REDRAW_AGAIN;
  }
  return 0;
}
}  // namespace

int search_for_non_players_event(int widget) { return search_for_kind_event(SEARCH_FOR_NON_PLAYERS, widget); }
int search_for_players_event(int widget) { return search_for_kind_event(SEARCH_FOR_PLAYERS, widget); }

int search_for_event(int widget) {
  const int32_t kind = slot(SEARCH_FOR_SLOT_KIND);
  // The shown kind gets the event first. A zero means it did not take it, and the tabs and then
  // the menubar follow.
  int result = 0;
  if (kind == SEARCH_FOR_NON_PLAYERS) result = search_for_non_players_event(widget);
  else if (kind == SEARCH_FOR_PLAYERS) result = search_for_players_event(widget);
  else if (search_kind(kind)) result = search_for_kind_event(kind, widget);
  if (result) return result;
  DISPLAY& shown = d();
  const bool used = shown.valid_guio(widget);
  const int32_t action = used && shown.guio_value(widget) ? shown.guio_value(widget) : screen_manager.pending_action;
  if (action == SEARCH_FOR_ACT_TAB) {
    const int32_t chosen = used ? shown.guio_object(widget) : 0;
    // Changing kind moves just this slot; the kind left behind keeps its text, page, scroll
    // position and engine.
    if (search_kind(chosen) && chosen != kind) set_slot(SEARCH_FOR_SLOT_KIND, chosen);
    return SCREEN_REDRAW_AGAIN;
  }
  // Search actions that nobody took stop here, so their numbers never reach the menubar code.
  if (action >= SEARCH_FOR_ACT_TAB && action < SEARCH_FOR_ACT_TEXT + 4) return 0;  // another kind's, or no pages
  if (const int r = handle_menubar_event(static_cast<int16_t>(widget))) return r;
  return open_menubar_screen(widget);
}

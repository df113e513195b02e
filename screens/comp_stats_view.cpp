// The Team Stats and Player Stats views of the competition screen. The sorted entries are
// kept with the screen's entry until the statistic or the filter changes.
#include "screens/comp_stats_view.h"

#include <cstdio>
#include <type_traits>
#include <utility>
#include <vector>

#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/person_names.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "screens/comp_screens.h"
#include "screens/screen_frame.h"
#include "screens/screen_objects.h"
#include "text/format.h"

namespace {

constexpr const char* kSource = "comp_stats_view";
constexpr uint32_t kPopupKind = GUIO_CLICKABLE | GUIO_NO_MENU_ARROW;
constexpr uint32_t kFrameBox = BOX_FILL | BOX_FRAME;
constexpr int kListFont = 3;
// Both menus run from 1 to this, for teams and players alike, and the events refuse a choice
// outside that range.
constexpr int kStatCount = 17;
// Upper limit passed to both sorts, so a long competition shows its leading 75 entries at most.
constexpr int kMostShown = 75;

// The views keep no state of their own: choices, lists and scroll rows live in the slots of the
// screen's entry.
int32_t stats_slot(int s) { return screen_manager.get_param(s); }
void set_stats_slot(int s, int32_t v) { screen_manager.set_param(s, v); }
DISPLAY& stats_display() { return screen_manager.served_display(); }

using TEAM_LIST = std::vector<COMP_STATS_TEAM>;
using PLAYER_LIST = std::vector<COMP_STATS_PLAYER>;

// The slots of one of the two views.
struct STATS_VIEW {
  // Slot numbers, not values; they are read and written through stats_slot and set_stats_slot.
  int stat, list, count, first_row, area;
  int32_t stat_action;
  // Picks the player branch in the shared helpers: the names, the default statistic and the Filter
  // menu.
  bool players;
};
constexpr STATS_VIEW kTeams = {COMP_SLOT_TEAM_STAT, COMP_SLOT_TEAM_LIST, COMP_SLOT_TEAM_COUNT, COMP_SLOT_TEAM_FIRST_ROW,
                               COMP_SLOT_TEAM_AREA,
                               COMP_TEAM_STAT_CHOICE, false};
constexpr STATS_VIEW kPlayers = {COMP_SLOT_PLAYER_STAT, COMP_SLOT_PLAYER_LIST, COMP_SLOT_PLAYER_COUNT, COMP_SLOT_PLAYER_FIRST_ROW,
                                 COMP_SLOT_PLAYER_AREA,
                                 COMP_PLAYER_STAT_CHOICE, true};

struct FILTER {
  // Serves as the sort's position mask, as the menu entry's value and as what the filter slot
  // holds. The four positions use separate bits, and -1 has every bit set.
  int16_t mask;
  const char* entry;
  // Null for all players, which leaves the plain statistic name as the title.
  const char* title;
};
// ldb-templates
constexpr FILTER kFilters[5] = {
    {1, " Goalkeepers<%s - COMMENT - player statistic filter - leave space at front>",
     "<%s - Stat type eg Yellow Cards> (Goalkeepers)"},
    {4, " Defenders<%s - COMMENT - player statistic filter - leave space at front>",
     "<%s - Stat type eg Yellow Cards> (Defenders)"},
    {16, " Midfielders<%s - COMMENT - player statistic filter - leave space at front>",
     "<%s - Stat type eg Yellow Cards> (Midfielders)"},
    {64, " Attackers<%s - COMMENT - player statistic filter - leave space at front>",
     "<%s - Stat type eg Yellow Cards> (Attackers)"},
    {-1, " All Players<%s - COMMENT - player statistic filter - leave space at front>", nullptr}};

// ldb-templates
constexpr const char* kMenuButtons[2] = {"View", "Filter"};

// A slot outside 1 to 17 falls back to 17 for players and 3 for teams, so a slot still at 0 shows
// team statistic 3. The slot itself is not corrected, so readers must come through here rather
// than read it raw.
int32_t shown_stat(const STATS_VIEW& v) {
  const int32_t s = stats_slot(v.stat);
  return s >= 1 && s <= kStatCount ? s : (v.players ? 17 : 3);
}

// Returns a pointer into kFilters, which lets the menu find the current entry by address. A slot
// value that matches no mask, 0 included, gives the last entry, all players.
const FILTER* shown_filter() {
  for (const FILTER& f : kFilters)
    if (f.mask == stats_slot(COMP_SLOT_POSITION_FILTER)) return &f;
  return &kFilters[4];
}

void stat_name(const STATS_VIEW& v, int stat, char* text, int size) {
  if (v.players) COMP_STATS::player_stat_name(stat, text, size);
  else COMP_STATS::team_stat_name(stat, text, size);
}

// Adds the button, then a menu area tied to it as opener. The returned area index is what
// menu_entry needs as its parent.
int16_t menu_button(int x0, int top, const char* label) {
  DISPLAY& d = stats_display();
  char text[64];
  format_text(text, sizeof text, label);
  const int16_t opener = d.add_guio(kPopupKind, x0, top, x0 + 125, top + 20, 0, 0, kFrameBox, PIXEL_GREY, PIXEL_GREY,
                                    LAYOUT_CENTRED, 1, PIXEL_WHITE, text, 0, 0, -1, -1);
  return d.add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_MENU_BOTTOM | kFrameBox, PIXEL_GREEN, opener);
}

// The current choice is drawn pressed and in yellow. The action and value come back through the
// view's event function when the entry is used.
void menu_entry(int16_t menu, const char* text, bool current, int32_t action, int32_t value) {
  stats_display().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL | (current ? BOX_PRESSED : 0), PIXEL_GREEN,
                           PIXEL_NAVY, TEXT_LEFT, 1, current ? PIXEL_YELLOW : PIXEL_WHITE, text, 0, action, value,
                           menu);
}

// The View menu (and for players the Filter menu) and the title; the list's area.
int16_t draw_stats_frame(const STATS_VIEW& v, int top, int bottom) {
  const int32_t stat = shown_stat(v);
  char text[GUIO_TEXT_SIZE], name[STAT_TEXT_MIN + 4] = "";
  const int16_t view_menu = menu_button(110, top, kMenuButtons[0]);
  for (int s = 1; s <= kStatCount; ++s) {
    stat_name(v, s, name, sizeof name);
    std::snprintf(text, sizeof text, " %s", name);
    menu_entry(view_menu, text, s == stat, v.stat_action, s);
  }
  // The loop left the name of statistic 17 in the buffer, so the shown statistic's name is fetched
  // again for the title.
  stat_name(v, stat, name, sizeof name);
  // Default title, replaced below only when a position filter is on: "Yellow Cards" becomes
  // "Yellow Cards (Goalkeepers)".
  std::snprintf(text, sizeof text, "%s", name);
  if (v.players) {
    const int16_t filter_menu = menu_button(655, top, kMenuButtons[1]);
    const FILTER* shown = shown_filter();
    char entry[GUIO_TEXT_SIZE];
    for (const FILTER& f : kFilters) {
      format_text(entry, sizeof entry, f.entry, "");
      menu_entry(filter_menu, entry, &f == shown, COMP_POSITION_FILTER_CHOICE, f.mask);
    }
    if (shown->title) format_text(text, sizeof text, shown->title, name);
  }
  DISPLAY& d = stats_display();
  d.add_guio(GUIO_LABEL, 110, top + 25, 780, top + 60, 0, 0, 0, 0, 0, LAYOUT_CENTRED, kListFont, PIXEL_YELLOW, text, 0,
             0, 0, -1);
  // Relative widths of the four columns: place, name, team or nation, and value. The cell helpers
  // address these columns by number, so a change of order must be made there too.
  static const uint8_t kWidths[4] = {2, 12, 10, 3};
  // At least 1, because the height divides the space on the next line.
  const int line = get_font_height(kListFont) > 0 ? get_font_height(kListFont) : 1;
  // The list starts 65 below top and 16 more are held back, hence 81. With top 100, bottom 600 and
  // a line of 20, 419 / 20 gives 20 rows; a view too short for one line still gets 1.
  const int rows = (bottom - top - 81) / line > 0 ? (bottom - top - 81) / line : 1;
  return d.add_area(110, top + 65, 780, bottom, 4, kWidths, rows, nullptr, BOX_SHADE, 0, -1);
}

// Rows count from 0 and places from 1, so row 0 shows the ordinal of 1. Entries with equal values
// still get successive places.
void ordinal_cell(int16_t area, int row) {
  stats_display().add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, row, BOX_FILL, PIXEL_NAVY, 0, LAYOUT_CENTRED, 1, PIXEL_WHITE,
                           ordinal_text(row + 1, 0), 0, 0, 0, area);
}

void value_cell(int16_t area, int row, const char* text) {
  stats_display().add_guio(GUIO_LABEL, 0, 0, 0, 0, 3, row, BOX_FILL, PIXEL_DARK_PURPLE, 0, LAYOUT_CENTRED, 1,
                           PIXEL_WHITE, text, 0, 0, 0, area);
}

// A team's short name in column 2, yellow, font 2.
void team_cell(int16_t area, int row, const CLUB* team, const char* text) {
  // Without a team the cell becomes a plain label with no link action, so there is no club id to
  // follow.
  stats_display().add_guio(team ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 2, row, 0, 0, 0, TEXT_LEFT, 2,
                           PIXEL_YELLOW, text, 0, team ? LINK_CLUB : 0, team ? team->id : 0, area);
}

template <class T>
T* kept_list(const STATS_VIEW& v, COMP_STATS* stats, int32_t stat) {
  // A kept list is returned as it stands, without comparing it with stat or the filter. Whatever
  // changes either must therefore drop the list first, as choose does.
  if (T* kept = find_screen_value<T>(v.list)) return kept;
  T list;
  if constexpr (std::is_same_v<T, PLAYER_LIST>)
    list = stats->sorted_players(stat, kMostShown, static_cast<int16_t>(shown_filter()->mask));
  else
    list = stats->sorted_teams(stat, kMostShown);
  T* kept = keep_screen_value(v.list, std::move(list));
  // The count follows the kept object: when keeping fails it is 0 and the null result makes the
  // draw loops show no rows.
  set_stats_slot(v.count, kept ? static_cast<int32_t>(kept->size()) : 0);
  return kept;
}

void finish_list(const STATS_VIEW& v, int16_t area) {
  // Every draw adds a new area, so the scroll row saved by the last event is put back on it, and
  // its index is stored for the next event to read.
  screen_set_area_scroll(area, stats_slot(v.first_row));
  set_stats_slot(v.area, area);
}

// A choice of the View or Filter menu: the list goes when the choice differs.
int choose(const STATS_VIEW& v, int choice_slot, int32_t value) {
  // Compares with the raw slot, not the shown default. Picking team statistic 3 while the slot is
  // 0 therefore counts as a change and sorts the list again.
  if (value == stats_slot(choice_slot)) return 0;
  set_stats_slot(choice_slot, value);
  // Dropping the list makes the next draw's kept_list sort anew; the count goes to 0 with it so
  // the two slots agree.
  free_screen_object(v.list);
  set_stats_slot(v.count, 0);
  return SCREEN_REDRAW_AGAIN;
}

}  // namespace

void draw_team_stats_view(COMP* comp, int top, int bottom) {
  if (!comp || !comp->stats) {
    report_failure(kSource, __LINE__);
    return;
  }
  const int16_t area = draw_stats_frame(kTeams, top, bottom);
  const int32_t stat = shown_stat(kTeams);
  const TEAM_LIST* list = kept_list<TEAM_LIST>(kTeams, comp->stats, stat);
  DISPLAY& d = stats_display();
  char text[GUIO_TEXT_SIZE], name[100];
  // Only a competition for clubs of different nations fills column 2 here, with the club's nation;
  // otherwise the column stays blank.
  const bool international = comp->scope == SCOPE_CLUBS_OF_NATIONS;
  int row = 0;
  for (std::size_t i = 0; list && i < list->size(); ++i) {
    const COMP_STATS_TEAM& e = (*list)[i];
    const CLUB* club = club_at(e.club);
    // A skipped entry does not advance row, so the places stay unbroken. If entry 1 has no club,
    // entry 2 takes row 1 and second place.
    if (!club) continue;
    ordinal_cell(area, row);
    club_name(club, 0, name, sizeof name, 3, 0);
    std::snprintf(text, sizeof text, "  %s", name);
    const bool human = is_human_managed_club(club, 1, 0, nullptr, nullptr);
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 1, row, 0, 0, 0, 9, kListFont, human ? PIXEL_YELLOW : PIXEL_WHITE, text, 0,
               LINK_CLUB, club->id, area);
    if (const NATION* nation = international ? nation_of(club) : nullptr) {
      // The precision stops the copy at the end of the field, so a short name that fills it
      // without a terminator is not read past.
      std::snprintf(text, sizeof text, "%.*s", static_cast<int>(sizeof nation->short_name), nation->short_name);
      team_cell(area, row, nation_national_team(nation), text);
    }
    comp->stats->team_stat_text(&e, stat, text, sizeof text, 0);
    value_cell(area, row, text);
    ++row;
  }
  finish_list(kTeams, area);
}

void draw_player_stats_view(COMP* comp, int top, int bottom) {
  // Without statistics neither the frame nor the menus are drawn; the failure is only reported.
  if (!comp || !comp->stats) {
    report_failure(kSource, __LINE__);
    return;
  }
  const int16_t area = draw_stats_frame(kPlayers, top, bottom);
  const int32_t stat = shown_stat(kPlayers);
  const PLAYER_LIST* list = kept_list<PLAYER_LIST>(kPlayers, comp->stats, stat);
  DISPLAY& d = stats_display();
  char text[GUIO_TEXT_SIZE], name[PERSON_NAME_CAPACITY];
  const bool national_teams = comp->scope == SCOPE_NATIONAL_TEAMS;
  int row = 0;
  for (std::size_t i = 0; list && i < list->size(); ++i) {
    const COMP_STATS_PLAYER& e = (*list)[i];
    const STAFF* person = staff_at(e.person);
    if (!person) continue;
    ordinal_cell(area, row);
    // The team he plays for here: his first nationality's team in a national-team
    // competition, else his club.
    const CLUB* team = national_teams ? nation_national_team(nationality_of(person)) : club_at(e.club);
    staff_name(person, name, sizeof name, 1);
    std::snprintf(text, sizeof text, "  %s", name);
    // Yellow marks the players of clubs or national teams run by a human manager; a player without
    // a team stays white.
    const bool human = team && is_human_managed_club(team, 1, 0, nullptr, nullptr);
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 1, row, 0, 0, 0, 9, kListFont, human ? PIXEL_YELLOW : PIXEL_WHITE, text, 0,
               LINK_PERSON, person->id, area);
    // Stays empty for a player without a team, whose cell is then a blank label.
    char team_name[100] = "";
    if (team) club_name(team, 0, team_name, sizeof team_name, 1, 0);
    team_cell(area, row, team, team_name);
    comp->stats->player_stat_text(&e, stat, text, sizeof text, 0);
    value_cell(area, row, text);
    ++row;
  }
  finish_list(kPlayers, area);
}

int team_stats_view_event(int widget, int32_t action, int32_t value) {
  // Saves the scroll row before the choice is handled, because the redraw that follows builds a
  // new area and restores from this slot. A negative widget means none was used, and the saved row
  // is left alone.
  if (widget >= 0) set_stats_slot(kTeams.first_row, screen_manager.get_first_visible_row(static_cast<int16_t>(stats_slot(kTeams.area))));
  // Returning 0 leaves the list and the slots of the choice untouched.
  if (action != COMP_TEAM_STAT_CHOICE || value < 1 || value > kStatCount) return 0;
  return choose(kTeams, kTeams.stat, value);
}

int player_stats_view_event(int widget, int32_t action, int32_t value) {
  if (widget >= 0) set_stats_slot(kPlayers.first_row, screen_manager.get_first_visible_row(static_cast<int16_t>(stats_slot(kPlayers.area))));
  if (action == COMP_PLAYER_STAT_CHOICE && value >= 1 && value <= kStatCount) return choose(kPlayers, kPlayers.stat, value);
  if (action == COMP_POSITION_FILTER_CHOICE) {
    // Only a mask from the table is accepted, so the slot never takes a value from here that
    // shown_filter could not match.
    for (const FILTER& f : kFilters)
      if (f.mask == value) return choose(kPlayers, COMP_SLOT_POSITION_FILTER, value);
  }
  return 0;
}

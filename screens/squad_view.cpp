/*
 * Draws the squad list of a club or national side and answers the clicks and drags made on it. The
 * view's settings live in the screen's parameter slots: read_squad turns them into a SQUAD at the
 * start of each draw and each event, with bad or unset values replaced. An event that changes a
 * setting writes all six slots back through store_settings and asks for a redraw. On a side the
 * viewer runs, a strip of cells beside the list stands for the team sheet or the penalty order,
 * and changes to it go straight to tactics_manager or human_manager. Both entry points hold a
 * SERVED_SEAT while they work.
 */
#include "screens/squad_view.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "comp/fixture.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/person_names.h"
#include "game/menubar.h"
#include "match/match_record.h"
#include "people/human_manager.h"
#include "people/national_teams.h"
#include "people/player_stats.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/llist.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/club_screen_slots.h"
#include "screens/club_screens.h"
#include "screens/player_availability.h"
#include "screens/player_list.h"
#include "screens/player_list_view.h"
#include "screens/player_status.h"
#include "screens/staff_transfer_status_screen.h"
#include "state/game_globals.h"
#include "tactics/formation.h"
#include "tactics/tactics_manager.h"
#include "tactics/training_manager.h"
#include "text/format.h"

namespace {

constexpr int kLeft = 110, kRight = 780;
constexpr uint32_t kBox = BOX_FILL | BOX_FRAME;  // 48
constexpr uint32_t kFilled = BOX_FILL | BOX_FRAME | BOX_PRESSED;  // 112
// The two cell styles differ by GUIO_DRAGGABLE alone (70 - 6 = 64): a strip cell can be dragged
// onto another widget, while an empty marker in a row can only be clicked.
constexpr uint32_t kStripCell = GUIO_CLICKABLE | GUIO_FLAT | GUIO_DRAGGABLE;  // 70
constexpr uint32_t kEmptyCell = GUIO_CLICKABLE | GUIO_FLAT;  // 6
constexpr int kCentred = 12, kGreyed = 44;
// Handed to both the menus and the list columns, so a choice from either arrives as the same
// action in squad_view_event. An id added here needs its case there.
constexpr LIST_VIEW_ACTIONS kActions{SQUAD_ACTION_VIEW, SQUAD_ACTION_SORT, SQUAD_ACTION_SCOPE,
                                     SQUAD_ACTION_SORT_STATISTIC, SQUAD_ACTION_SORT_ATTRIBUTE};
// Stands in for a place when there is no human_manager. It fails the test against
// SQUAD_PENALTY_PLACES, so the row gets an empty marker.
constexpr uint8_t kNoPlace = 255;
constexpr int32_t kLinkNationalPerson = 2012;
// The penalty-takers strip in the view word, beside the view type and attribute group.
constexpr auto kPenalties = static_cast<uint32_t>(SQUAD_VIEW_PENALTY_TAKERS);

DISPLAY& d() { return screen_manager.served_display(); }
int32_t slot(int s) { return screen_manager.get_param(s); }
void set_slot(int s, int32_t v) { screen_manager.set_param(s, v); }

// The seat being served is the one whose team "own" means, for this view and the lists
// it asks, while it draws or answers.
class SERVED_SEAT {
 public:
  // The old seat is saved in the initialiser, before the body replaces it, and the destructor puts
  // it back on every return path. Instances may nest: squad_strip_slots makes one inside a draw,
  // and on leaving restores the seat the draw had set.
  SERVED_SEAT() : before_(drawing_seat()) { set_drawing_seat(menubar_owner()); }
  ~SERVED_SEAT() { set_drawing_seat(before_); }
  // A copy would restore the seat a second time when it died, perhaps after someone else had set
  // it.
  SERVED_SEAT(const SERVED_SEAT&) = delete;
  SERVED_SEAT& operator=(const SERVED_SEAT&) = delete;

 private:
  const STAFF* before_;
};

// What a draw and an event both read of the current entry.
struct SQUAD {
  // Null when there is nothing to show: the draw then does nothing and an event returns 0.
  CLUB* club = nullptr;
  int reserve = 0;
  bool national = false;
  bool own = false;        // the viewer runs this side
  bool penalties = false;  // the penalty-takers strip instead of the team sheet
  // May be null. With no match to come, every strip slot is usable and no picked player is marked
  // as unable to play.
  const FIXTURE* next = nullptr;
  uint32_t view = LIST_VIEW_TRADITIONAL | LIST_GROUP_PHYSICAL;
  uint32_t sort = LIST_SORT_POSITION;
  uint32_t filter = LIST_FILTER_SQUAD_DEFAULT;
  int scope = LIST_SCOPE_SENIOR_CLUB;
  uint8_t statistic = LIST_NONE_CHOSEN;
  uint8_t attribute = LIST_NONE_CHOSEN;
};

// A negative id in the slot means the club of the seat being served, and that too can come out
// null.
CLUB* slot_club() {
  const int32_t id = slot(CLUB_SLOT_CLUB);
  if (id >= 0) return club_at(id);
  return club_of(menubar_owner());
}

SQUAD read_squad() {
  SQUAD s;
  s.club = slot_club();
  s.reserve = slot(CLUB_SLOT_RESERVE) ? 1 : 0;
  s.national = s.club && is_national_or_all_star_team(s.club);
  s.own = s.club && is_club_of_screen_manager(s.club, 0, !s.reserve);
  s.next = club_screen_next_match();
  const auto view = static_cast<uint32_t>(slot(CLUB_SLOT_SQUAD_FLAGS));
  s.view = view;
  // An entry whose slots were never set shows the Traditional view.
  if (!(s.view & LIST_VIEW_BITS)) s.view |= LIST_VIEW_TRADITIONAL;
  // The bit alone is not enough: left set in the slot while another side is shown, it is ignored
  // here and the ordinary list appears.
  s.penalties = s.own && (s.view & kPenalties);
  s.sort = static_cast<uint32_t>(slot(CLUB_SLOT_SQUAD_SORT));
  // Zero is read as "never set", so it gives the default filter and not an empty one.
  const auto filter = static_cast<uint32_t>(slot(CLUB_SLOT_SQUAD_FILTER));
  s.filter = filter ? filter : LIST_FILTER_SQUAD_DEFAULT;
  const int32_t scope = slot(CLUB_SLOT_SQUAD_SCOPE);
  // Anything outside 1 to 6 falls back to the senior club, so the scope always fits the uint8_t
  // that squad_view_event copies it into.
  s.scope = scope >= 1 && scope <= 6 ? scope : LIST_SCOPE_SENIOR_CLUB;
  const int32_t statistic = slot(CLUB_SLOT_SQUAD_STAT_SORT), attribute = slot(CLUB_SLOT_SQUAD_ATTR_SORT);
  // The range is tested on the full int32_t before the cast. Cast first, a stray 257 would wrap to
  // 1 and pass as a real choice.
  s.statistic = statistic >= 1 && statistic <= 17 ? static_cast<uint8_t>(statistic) : LIST_NONE_CHOSEN;
  s.attribute = attribute >= 1 && attribute <= 31 ? static_cast<uint8_t>(attribute) : LIST_NONE_CHOSEN;
  // Only his own club (not a national team) may list its two sides together.
  if (!(s.own && !s.national) && s.club && club_has_reserve_side(s.club))
    s.filter = (s.filter & ~LIST_FILTER_ALL_TEAMS) | LIST_FILTER_TEAM;
  return s;
}

// The people the view lists now, in its order.
std::vector<int32_t> listed_people(const SQUAD& s) {
  // Comes back empty when there is no club or build_player_list fails, so callers need no separate
  // error check.
  std::vector<int32_t> out;
  if (!s.club) return out;
  LLIST list;
  list.init();
  if (build_player_list(s.club, s.reserve, s.sort, 3, s.scope, s.statistic, s.attribute, s.filter, &list, s.next, 0,
                        nullptr, s.penalties ? 1 : 0))
    out = player_list_people(list);
  // Runs whether or not the build succeeded. The ids have been moved to the vector by then, so
  // nothing returned depends on the list.
  list.clear();
  return out;
}

// Builds the whole list again with the current filter, sort and scope, so a person the filter
// hides counts as not listed. The staff_at test comes first to spare that work for an id that
// names nobody.
bool is_listed(const SQUAD& s, int32_t person) {
  if (!staff_at(person)) return false;
  const std::vector<int32_t> people = listed_people(s);
  return std::find(people.begin(), people.end(), person) != people.end();
}

FORMATION* current_formation() { return human_manager ? human_manager->get_current_formation() : nullptr; }

// Slots 0 to 10 take their text from the current formation, and later ones are numbered as
// substitutes: slot 13 gives 13 - 10, substitute 3. Without a formation a starter's text stays
// empty.
void position_text_of_slot(int sheet_slot, char* text, int capacity) {
  text[0] = 0;
  if (sheet_slot > 10) {
    format_text(text, static_cast<std::size_t>(capacity), "SB<%d - substitute number>", sheet_slot - 10);
    return;
  }
  if (const FORMATION* f = current_formation()) get_position_text(f->get_position(sheet_slot), text, capacity, 0);
}

// ---- Drawing ----

// A European club (or a linked side of one) registered for a continental competition
// names the young players its squad may add.
bool offers_european_squad(const CLUB* club) {
  if (!club || is_national_team(club)) return false;
  const NATION* nation = nation_of(club);
  if (!nation || nation->continent != idx::EUROPE) return false;
  // Set to 1 beforehand, so the parent counts only if linked_club reports that this club is not
  // the first team.
  int first_team = 1;
  const CLUB* parent = linked_club(club, &first_team, 1);
  // A negative european_comp means no registration. A linked side with -1 of its own still
  // qualifies if its parent holds 0 or more; a first team is judged on its own value alone.
  return club->european_comp >= 0 || (parent && !first_team && parent->european_comp >= 0);
}

void draw_menus(const SQUAD& s, int top) {
  const int16_t strip = d().add_area(kLeft, top, 360, top + 20, 2, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  char text[CHOICE_TEXT_SIZE];
  // Returns the view menu, to which the penalty entry is added below for the viewer's own side.
  const int16_t views = add_list_menus(strip, s.view, s.sort, s.scope, kActions);
  if (s.own) {
    add_list_menu_separator(views);
    format_text(text, sizeof text, " Penalty Takers");
    // Sent as an ordinary view choice. squad_view_event tells it from the view types by its value
    // and toggles it without changing the view type.
    add_list_menu_entry(views, text, SQUAD_ACTION_VIEW, static_cast<int32_t>(kPenalties), s.penalties);
  }

  const int16_t right = d().add_area(530, top, kRight, top + 20, 2, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  if (s.own) {
    format_text(text, sizeof text, "Clear Squad");
    // One button serves both modes: team_event empties the penalty places or the team sheet,
    // whichever is showing.
    d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, kBox, PIXEL_NAVY, PIXEL_BLUE, kCentred, 1, PIXEL_LIGHT_GREY, text, 0,
                 SQUAD_ACTION_CLEAR, 0, right);
  }
  format_text(text, sizeof text, "Filter");
  const int16_t filters = add_list_menu_button(right, 1, text);
  add_list_menu_entries(filters, list_filter_entries(), SQUAD_ACTION_FILTER, s.filter, false);
  add_list_menu_separator(filters);
  // A checked availability entry carries the group's "all" bit: choosing it again clears it.
  const bool available = s.filter & LIST_FILTER_AVAILABLE, unavailable = s.filter & LIST_FILTER_UNAVAILABLE;
  format_text(text, sizeof text, " Available Only");
  add_list_menu_entry(filters, text, SQUAD_ACTION_FILTER,
                 static_cast<int32_t>(available ? LIST_FILTER_ALL_AVAILABILITY : LIST_FILTER_AVAILABLE), available);
  format_text(text, sizeof text, " Unavailable<%s - COMMENT - filter menu>", "");
  add_list_menu_entry(filters, text, SQUAD_ACTION_FILTER,
                 static_cast<int32_t>(unavailable ? LIST_FILTER_ALL_AVAILABILITY : LIST_FILTER_UNAVAILABLE),
                 unavailable);
  if (offers_european_squad(s.club)) {
    add_list_menu_separator(filters);
    const bool european = s.filter & LIST_FILTER_EUROPEAN;
    format_text(text, sizeof text, " European Squad");
    add_list_menu_entry(filters, text, SQUAD_ACTION_FILTER,
                   static_cast<int32_t>(european ? LIST_FILTER_ALL_EUROPEAN : LIST_FILTER_EUROPEAN), european);
  }
  // The same three conditions under which read_squad leaves the all-teams filter alone. If they
  // differed, the menu could offer a choice that the next read undoes.
  if (s.own && !s.national && club_has_reserve_side(s.club)) {
    add_list_menu_separator(filters);
    if (s.reserve) format_text(text, sizeof text, " Include Seniors");
    else format_text(text, sizeof text, " Include Reserves");
    const bool all = s.filter & LIST_FILTER_ALL_TEAMS;
    add_list_menu_entry(filters, text, SQUAD_ACTION_FILTER,
                   static_cast<int32_t>(all ? LIST_FILTER_TEAM : LIST_FILTER_ALL_TEAMS), all);
  }
}

// The penalty takers' own title is the screen's, the frame's to draw.
void draw_title(const SQUAD& s, int top) {
  char title[CHOICE_TEXT_SIZE] = "";
  player_list_label(s.view, s.sort, s.scope, title, sizeof title);
  d().add_guio(GUIO_LABEL, kLeft, top + 25, kRight, top + 60, 0, 0, 2, PIXEL_NAVY, 0, kCentred, 3, PIXEL_LIGHT_GREY,
               title, 0, 0, -1, -1);
}

// The strip of penalty places 0..49: 1 to 25 under the title, 26 to 50 at the bottom.
void draw_penalty_strips(int top, int bottom) {
  for (int half = 0; half < 2; ++half) {
    // The lower strip hangs from the bottom edge it is given, which draw_squad_view has already
    // raised when a count line lies beneath.
    const int y0 = half ? bottom - 20 : top + 65;
    const int16_t area = d().add_area(kLeft, y0, kRight, y0 + 20, 25, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
    for (int c = 0; c < 25; ++c) {
      // Places count from 0 and labels from 1: the fifth cell of the lower strip is 1 * 25 + 4 =
      // place 29, shown as 30. The widget carries 29.
      const int place = half * 25 + c;
      const bool held = human_manager && human_manager->get_selected_player(static_cast<uint8_t>(place)) != nullptr;
      char text[8];
      std::snprintf(text, sizeof text, "%d", place + 1);
      d().add_guio(kStripCell, 0, 0, 0, 0, c, 0, held ? kFilled : kBox, held ? PIXEL_DARK_GREEN : PIXEL_NAVY,
                   PIXEL_BLUE, kCentred, 1, PIXEL_LIGHT_GREY, text, 0, SQUAD_ACTION_PENALTY_PLACE, place, area);
    }
  }
}

void draw_team_sheet_strip(const SQUAD& s, int top) {
  const int16_t area =
      d().add_area(kLeft, top + 65, kRight, top + 85, SQUAD_STRIP_CELLS, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  const int usable = squad_sheet_slots_usable(s.next);
  // The column on screen and the sheet slot are different numbers, since starters are shown in the
  // formation's order. The widget carries the sheet slot, so events need no mapping back.
  const std::vector<int> slots = squad_strip_slots();
  for (int c = 0; c < SQUAD_STRIP_CELLS; ++c) {
    const int sheet_slot = slots[static_cast<std::size_t>(c)];
    char text[32] = "";
    position_text_of_slot(sheet_slot, text, sizeof text);
    const STAFF* person =
        tactics_manager ? tactics_manager->get_team_sheet_player(s.club, sheet_slot, SQUAD_HUMAN_SHEET) : nullptr;
    uint32_t style = kBox;
    uint16_t colour = PIXEL_NAVY;
    if (person) {
      style = kFilled;
      // The colour only warns: a picked player who cannot play in the next match turns red but
      // keeps his slot.
      const bool can_play = !s.next || is_player_available_for_fixture(person, s.next, s.club, &current_date);
      colour = can_play ? PIXEL_DARK_GREEN : PIXEL_DARK_RED;
    }
    // A cell past the substitutes the match names takes no player.
    if (sheet_slot < usable)
      d().add_guio(kStripCell, 0, 0, 0, 0, c, 0, style, colour, PIXEL_BLUE, kCentred, 1, PIXEL_LIGHT_GREY, text, 0,
                   SQUAD_ACTION_SHEET_SLOT, sheet_slot, area);
    else
      d().add_guio(GUIO_LABEL, 0, 0, 0, 0, c, 0, style, colour, 0, kGreyed, 1, PIXEL_LIGHT_GREY, text, 0, 0, -1, area);
  }
}

// The national team's squad count line at the bottom.
void draw_selected_count(const SQUAD& s, int bottom) {
  const int players = count_squad_players(s.club, s.reserve ? 2 : 1, 0);
  // Without national_teams the maximum is shown as 0.
  const int most = national_teams ? national_teams->squad_size(s.club, s.reserve) : 0;
  char text[CHOICE_TEXT_SIZE];
  if (players == 1)
    format_text(text, sizeof text, "1 player selected (maximum <%d - Number 2(e.g.20)>)", most);
  else
    format_text(text, sizeof text, "<%d - Number(e.g.15)> players selected (maximum <%d - Number 2(e.g.20)>)", players,
                most);
  d().add_guio(GUIO_LABEL, kLeft, bottom - 20, kRight, bottom, 0, 0, 1, 0, 0, kCentred, 1, PIXEL_LIGHT_GREY, text, 0, 0,
               -1, -1);
}

// The team sheet of the club's side in its last stored match, when it can be read.
struct LAST_SHEET {
  // Means something only when side is 0 or more; side then indexes the record's sheets, 0 for home
  // and 1 for away.
  MATCH_RECORD record{};
  int side = -1;
};
LAST_SHEET read_last_sheet(const CLUB* club) {
  LAST_SHEET last;
  const FIXTURE* match = club_screen_last_match();
  if (!match || !club || !match_stats_store) return last;
  // On each failure side stays -1, and it also does when the record was read but names this club
  // on neither side. Callers need to test side alone.
  if (!match_stats_store->read_record(match->match_number, &last.record)) return last;
  if (last.record.home == club->id) last.side = 0;
  else if (last.record.away == club->id) last.side = 1;
  return last;
}

// Holds pointers to locals of draw_list, and the row callbacks capture it by reference, so it must
// not be kept after that function returns.
struct ROW_CONTEXT {
  const SQUAD* squad;
  const LAST_SHEET* last;
  int32_t key_players[3];
  bool starred;  // the club's key players carry a star
};

void add_marker_cell(const ROW_CONTEXT& r, const LIST_CELL_PLACE& at, const STAFF* person) {
  const SQUAD& s = *r.squad;
  char text[32] = "";
  // Three kinds of marker follow: the penalty place in penalty mode, the team-sheet slot on the
  // viewer's own side, and for other sides a plain label with the position from the last match.
  if (s.penalties) {
    const uint8_t place = human_manager ? human_manager->find_selected_player(person) : kNoPlace;
    if (place < SQUAD_PENALTY_PLACES) {
      std::snprintf(text, sizeof text, "%d", place + 1);
      add_list_cell(at, kStripCell, kFilled, PIXEL_DARK_GREEN, kCentred, PIXEL_LIGHT_GREY, text,
                    SQUAD_ACTION_PENALTY_PLACE, place);
    } else {
      // An empty marker carries the person's id where a filled one carries his place. The action
      // is what tells an event which of the two the value is.
      add_list_cell(at, kEmptyCell, kBox, PIXEL_DARK_NAVY, kCentred, PIXEL_LIGHT_GREY, "", SQUAD_ACTION_PENALTY_PICK,
                    person->id);
    }
    return;
  }
  if (s.own) {
    const uint8_t sheet_slot =
        tactics_manager ? tactics_manager->find_player_slot(s.club, person, SQUAD_HUMAN_SHEET) : NO_SHEET_SLOT;
    if (sheet_slot < SQUAD_STRIP_CELLS) {
      position_text_of_slot(sheet_slot, text, sizeof text);
      // The same action and value as his cell in the strip, so clicking the marker in the row
      // takes him off the sheet, and dragging onto it swaps the two slots.
      add_list_cell(at, kStripCell, kFilled, PIXEL_DARK_GREEN, kCentred, PIXEL_LIGHT_GREY, text,
                    SQUAD_ACTION_SHEET_SLOT, sheet_slot);
    } else {
      add_list_cell(at, kEmptyCell, kBox, PIXEL_DARK_NAVY, kCentred, PIXEL_LIGHT_GREY, "", SQUAD_ACTION_PICK,
                    person->id);
    }
    return;
  }
  // A side of -1 skips the search and leaves the label blank, as does a person who was not on the
  // sheet.
  if (r.last->side >= 0) {
    const TEAM_SHEET& sheet = r.last->record.sheets[r.last->side];
    for (int i = 0; i < SHEET_ENTRIES; ++i) {
      // Entries 0 to 10 are starters, whose positions come from the stored sheet and not from a
      // current formation. Entry 12 is substitute 12 - 10 = 2.
      if (sheet.entries[i].person != person->id) continue;
      if (i > 10) format_text(text, sizeof text, "SB<%d - substitute number>", i - 10);
      else get_position_text(static_cast<uint16_t>(sheet.positions_first[i]), text, sizeof text, 0);
      break;
    }
  }
  add_list_cell(at, GUIO_LABEL, kBox, PIXEL_DARK_NAVY, kCentred, PIXEL_LIGHT_GREY, text, 0, -1);
}

// The status cell's link: a national team's person links show its own views.
int32_t status_link(uint8_t code, int32_t action, bool national) {
  if (!national) return action;
  switch (code) {
    case STATUS_NO_WORK_PERMIT:
    case STATUS_CUP_INELIGIBLE:
    case STATUS_INELIGIBLE:
    case STATUS_RETIRING:
    case STATUS_SCOUTED:
      // This target and the two below are counted back from LINK_CLUB_LIST_LAST, so they shift if
      // that constant does.
      return LINK_CLUB_LIST_LAST;
    case STATUS_SUSPENDED:
    case STATUS_ONE_BOOKING:
      return LINK_CLUB_LIST_LAST - 2;
    case STATUS_INJURED:
    case STATUS_DOUBTFUL:
      return LINK_CLUB_LIST_LAST - 3;
    default:
      return action;
  }
}

// Besides returning the cell's action it may change the cell itself: a key player's name gets a
// star and another ink.
int32_t cell_action(const ROW_CONTEXT& r, const LIST_COLUMN& column, LIST_CELL_VALUE* v, const STAFF* person) {
  const int32_t id = person->id;  // a packed field, copied
  if (column.cell == LIST_CELL::name && r.starred &&
      std::find(std::begin(r.key_players), std::end(r.key_players), id) != std::end(r.key_players)) {
    const std::size_t length = std::strlen(v->text);
    // The star needs a byte for itself and one for the terminator. A name that fills the buffer
    // goes without the star but still gets the ink.
    if (length + 1 < sizeof v->text) v->text[length] = '*', v->text[length + 1] = 0;
    v->ink = 0xFFD700;
  }
  switch (v->action) {
    case LIST_ACTION_NAME:
      return r.squad->national ? kLinkNationalPerson : LINK_PERSON;
    case LIST_ACTION_VALUE:
    case LIST_ACTION_SQUAD_STATUS:
      // The event checks again that the person belongs to the viewer's own club, so on another
      // side this click only redraws.
      return SQUAD_ACTION_TRANSFER_STATUS;
    default:
      break;
  }
  // A status cell whose action is 0 has no link and must keep none, hence the last test.
  if (column.cell == LIST_CELL::status && r.squad->national && v->action) {
    const uint8_t code = player_status_code(person, r.squad->club, r.squad->next);
    return status_link(code, v->action, true);
  }
  return v->action;
}

void draw_list(const SQUAD& s, int list_top, int bottom, const std::vector<int32_t>& people) {
  // The viewer's own side marks its rows from the current team sheet, so the stored match is not
  // read for it.
  const LAST_SHEET last = s.own ? LAST_SHEET{} : read_last_sheet(s.club);
  ROW_CONTEXT r{};
  r.squad = &s;
  r.last = &last;
  // The three key player slots must be consecutive.
  for (int k = 0; k < 3; ++k) r.key_players[k] = slot(CLUB_SLOT_KEY_PLAYER + k);
  r.starred = !is_human_managed_club(s.club, 0, 1, nullptr, nullptr);
  LIST_ROWS rows;
  rows.list.club = s.club;
  rows.list.fixture = s.next;
  rows.list.view = s.view;
  rows.list.sort = s.sort;
  rows.list.scope = s.scope;
  rows.list.own_club = s.own;
  rows.national = s.national;
  rows.actions = kActions;
  // The pick column sorts by the team sheet (the penalty order in penalty mode).
  char heading[16];
  format_text(heading, sizeof heading, "Pkd");
  rows.first_heading = heading;
  rows.first_key = LIST_SORT_TEAM_SHEET;
  rows.first_cell = [&r](const LIST_CELL_PLACE& at, const STAFF* person) { add_marker_cell(r, at, person); };
  rows.cell_action = [&r](const LIST_COLUMN& column, LIST_CELL_VALUE* v, const STAFF* person) {
    return cell_action(r, column, v, person);
  };
  const int16_t list = draw_player_list_rows(rows, list_top, bottom, people);
  // Brings back the row that squad_view_event saved, so that a redraw after a click does not jump
  // to the top.
  screen_set_area_scroll(list, slot(CLUB_SLOT_SQUAD_FIRST_ROW));
  // The next event needs this id to ask which row is first in view.
  set_slot(CLUB_SLOT_SQUAD_AREA, list);
}

// ---- Events ----

// The first empty usable slot in strip order, -1 when all are taken.
int first_free_sheet_slot(const SQUAD& s) {
  const int usable = squad_sheet_slots_usable(s.next);
  // The strip's order decides, so the first gap is the leftmost one on screen and not always the
  // lowest slot number. tactics_manager must exist, which squad_view_event checks before it comes
  // here.
  for (const int sheet_slot : squad_strip_slots())
    if (sheet_slot < usable && !tactics_manager->get_team_sheet_player(s.club, sheet_slot, SQUAD_HUMAN_SHEET))
      return sheet_slot;
  return -1;
}

bool usable_sheet_slot(const SQUAD& s, int32_t v) { return v >= 0 && v < squad_sheet_slots_usable(s.next); }
bool valid_place(int32_t v) { return v >= 0 && v < SQUAD_PENALTY_PLACES; }

// A person a drop or pick names: only one of those the view lists (a remote machine's
// report may name anybody).
STAFF* listed_person(const SQUAD& s, int32_t person) { return is_listed(s, person) ? staff_at(person) : nullptr; }

// Taking him off the sheet before setting him keeps a person in one slot at most. If he already
// holds this slot nothing is touched.
void put_in_sheet_slot(const SQUAD& s, STAFF* person, int sheet_slot) {
  if (tactics_manager->find_player_slot(s.club, person, SQUAD_HUMAN_SHEET) == sheet_slot) return;
  tactics_manager->remove_player(s.club, person, SQUAD_HUMAN_SHEET);
  tactics_manager->set_team_sheet_player(s.club, sheet_slot, person, SQUAD_HUMAN_SHEET);
}

// The same order as for the team sheet: his old place is given up first, so he never holds two.
void put_in_place(STAFF* person, int place) {
  if (human_manager->find_selected_player(person) == place) return;
  human_manager->remove_selected_player(person);
  human_manager->set_selected_player(static_cast<uint8_t>(place), person);
}

// A team-sheet cell (slot) used and let go over the target widget.
void drop_sheet_slot(const SQUAD& s, int32_t from, int32_t target_action, int32_t target_value) {
  // The source slot is checked as well as the target, since the value comes from the event and may
  // lie past the slots the next match allows.
  if (!usable_sheet_slot(s, from)) return;
  if (target_action == SQUAD_ACTION_SHEET_SLOT) {
    if (!usable_sheet_slot(s, target_value)) return;
    // Decides among three outcomes: let go on itself, a held cell is emptied; between two cells of
    // which at least one is held, the contents swap; two empty cells do nothing.
    const bool from_held = tactics_manager->get_team_sheet_player(s.club, from, SQUAD_HUMAN_SHEET) != nullptr;
    if (target_value == from) {
      if (from_held) tactics_manager->clear_team_sheet_slot(s.club, from, SQUAD_HUMAN_SHEET);
    } else if (from_held || tactics_manager->get_team_sheet_player(s.club, target_value, SQUAD_HUMAN_SHEET)) {
      tactics_manager->swap_team_sheet_slots(s.club, from, target_value, SQUAD_HUMAN_SHEET);
    }
    return;
  }
  // A row's name link or empty marker carries a person id. A filled marker carries a slot instead
  // and was handled as a swap above.
  if (target_action == LINK_PERSON || target_action == kLinkNationalPerson || target_action == SQUAD_ACTION_PICK)
    if (STAFF* person = listed_person(s, target_value)) put_in_sheet_slot(s, person, from);
}

void drop_penalty_place(const SQUAD& s, int32_t from, int32_t target_action, int32_t target_value) {
  if (!valid_place(from)) return;
  // Narrowed only after valid_place has passed it; otherwise 256 would turn into place 0.
  const auto place = static_cast<uint8_t>(from);
  if (target_action == SQUAD_ACTION_PENALTY_PLACE) {
    if (!valid_place(target_value)) return;
    const auto other = static_cast<uint8_t>(target_value);
    const bool held = human_manager->get_selected_player(place) != nullptr;
    if (other == place) {
      if (held) human_manager->clear_selected_position(place);
    } else if (held || human_manager->get_selected_player(other)) {
      human_manager->swap_selected_positions(place, other);
    }
    return;
  }
  if (target_action == LINK_PERSON || target_action == kLinkNationalPerson || target_action == SQUAD_ACTION_PENALTY_PICK)
    if (STAFF* person = listed_person(s, target_value)) put_in_place(person, from);
}

// The caller must already have checked that the side is the viewer's own and that both managers
// exist, for they are used here without a test.
int team_event(const SQUAD& s, int widget, int32_t action, int32_t value) {
  // A click is a drop on the widget itself.
  int16_t target = d().guio_drop_target(widget);
  if (target < 0) target = static_cast<int16_t>(widget);
  // With neither a drop target nor a widget, the action is its own target: slot 4 reported with
  // widget -1 becomes a drop of slot 4 on itself, which empties it.
  const int32_t target_action = target >= 0 ? d().guio_id(target) : action;
  const int32_t target_value = target >= 0 ? d().guio_object(target) : value;
  switch (action) {
    case SQUAD_ACTION_CLEAR:
      if (s.penalties) {
        for (int p = 0; p < SQUAD_PENALTY_PLACES; ++p) human_manager->clear_selected_position(static_cast<uint8_t>(p));
      } else {
        tactics_manager->clear_team_sheet(s.club, SQUAD_HUMAN_SHEET);
      }
      return 1;
    case SQUAD_ACTION_SHEET_SLOT:
      drop_sheet_slot(s, value, target_action, target_value);
      return 1;
    case SQUAD_ACTION_PENALTY_PLACE:
      drop_penalty_place(s, value, target_action, target_value);
      return 1;
    case SQUAD_ACTION_PICK:
      if (STAFF* person = listed_person(s, value)) {
        // A full strip gives -1 and the click changes nothing. A person already on the sheet would
        // be moved to the free slot, not entered twice.
        const int free_slot = first_free_sheet_slot(s);
        if (free_slot >= 0) put_in_sheet_slot(s, person, free_slot);
      }
      return 1;
    case SQUAD_ACTION_PENALTY_PICK:
      if (STAFF* person = listed_person(s, value)) {
        // Stops at the first empty place; when all are held the loop runs out and the order stays
        // as it was.
        for (int p = 0; p < SQUAD_PENALTY_PLACES; ++p)
          if (!human_manager->get_selected_player(static_cast<uint8_t>(p))) {
            put_in_place(person, p);
            break;
          }
      }
      return 1;
    default:
      return 0;
  }
}

// The view's settings in their slots.
void store_settings(uint32_t view, uint32_t sort, uint32_t filter, int scope, uint8_t statistic, uint8_t attribute) {
  set_slot(CLUB_SLOT_SQUAD_FLAGS, static_cast<int32_t>(view));
  set_slot(CLUB_SLOT_SQUAD_SORT, static_cast<int32_t>(sort));
  set_slot(CLUB_SLOT_SQUAD_FILTER, static_cast<int32_t>(filter));
  set_slot(CLUB_SLOT_SQUAD_SCOPE, scope);
  set_slot(CLUB_SLOT_SQUAD_STAT_SORT, statistic);
  set_slot(CLUB_SLOT_SQUAD_ATTR_SORT, attribute);
}

}  // namespace

// The masked rule bits are used directly as the number of substitutes. With 5 named, 11 + 5 = 16
// slots are usable, 0 to 15, unless the strip has fewer cells. Without a match the whole strip is
// open.
int squad_sheet_slots_usable(const FIXTURE* next_match) {
  if (!next_match) return SQUAD_STRIP_CELLS;
  return std::min(SHEET_STARTERS + (next_match->rules & FIXTURE_RULE_SUBS_NAMED), SQUAD_STRIP_CELLS);
}

std::vector<int> squad_strip_slots() {
  // Taken here as well as in the draw and the event, so the function also works when called by
  // itself.
  const SERVED_SEAT served;
  std::vector<int> out;
  uint8_t order[SHEET_STARTERS] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // Without a formation the starters stay in plain slot order.
  if (const FORMATION* f = current_formation()) f->sort_slots_for_display(order, SHEET_STARTERS);
  // An index beyond the starters is replaced by 0, so a caller never gets a starter slot outside
  // the sheet.
  for (const uint8_t s : order) out.push_back(s < SHEET_STARTERS ? s : 0);
  // Substitutes are not sorted; they follow in slot order and fill the strip to the
  // SQUAD_STRIP_CELLS entries that draw_team_sheet_strip indexes.
  for (int s = SHEET_STARTERS; s < SQUAD_STRIP_CELLS; ++s) out.push_back(s);
  return out;
}

void draw_squad_view(int top, int bottom) {
  const SERVED_SEAT served;
  SQUAD s = read_squad();
  if (!s.club) return;
  if (s.own && human_manager) {
    if (SQUAD_VIEW* settings = human_manager->get_squad_view_settings()) {
      // The raw slot values are remembered, not the corrected ones in s, and only for a side the
      // viewer runs, so looking at another club leaves his settings alone.
      settings->view_7 = slot(CLUB_SLOT_SQUAD_FLAGS);
      settings->view_8 = slot(CLUB_SLOT_SQUAD_SORT);
      settings->view_24 = slot(CLUB_SLOT_SQUAD_FILTER);
      settings->view_9 = static_cast<uint8_t>(slot(CLUB_SLOT_SQUAD_SCOPE));
      settings->view_25 = static_cast<uint8_t>(slot(CLUB_SLOT_SQUAD_STAT_SORT));
      settings->view_26 = static_cast<uint8_t>(slot(CLUB_SLOT_SQUAD_ATTR_SORT));
    }
    human_manager->set_current_team(s.reserve, s.club);
  }
  // The Attributes view without a group shows the physical one.
  if ((s.view & LIST_VIEW_ATTRIBUTES) && !(s.view & LIST_GROUP_BITS)) s.view |= LIST_GROUP_PHYSICAL;
  draw_menus(s, top);
  draw_title(s, top);
  if (s.own && s.national) {
    draw_selected_count(s, bottom);
    // The count line takes 20 and leaves a gap of 5. What is drawn later must use the raised edge.
    bottom -= 25;
  }
  int list_top = top + 65;
  if (s.own && human_manager && tactics_manager) {
    // Comes before the strips and the list, so both show the selection as it stands after pruning.
    human_manager->prune_squad_selection();
    if (s.penalties) {
      draw_penalty_strips(top, bottom);
      // With top 100 and bottom 700 on an own national side, the count line fills 680 to 700, the
      // lower strip 655 to 675, and the list runs from 190 to 650.
      bottom -= 25;
    } else {
      draw_team_sheet_strip(s, top);
    }
    list_top = top + 90;
  }
  // Drawn last, once the space left between the strips is known.
  draw_list(s, list_top, bottom, listed_people(s));
}

int squad_view_event(int widget, int32_t action, int32_t value) {
  const SERVED_SEAT served;
  if (widget >= 0) {
    const int32_t area = slot(CLUB_SLOT_SQUAD_AREA);
    // Saved before any action is handled, so every path that redraws keeps the scroll position.
    // Without a widget the stored row is left as it is.
    set_slot(CLUB_SLOT_SQUAD_FIRST_ROW, screen_manager.get_first_visible_row(static_cast<int16_t>(area)));
  }
  const SQUAD s = read_squad();
  if (!s.club) return 0;
  // View and sort start from the raw slots, and so does the filter apart from its default. What
  // read_squad forced for this side, such as the single-team filter, is therefore not written
  // back.
  auto view = static_cast<uint32_t>(slot(CLUB_SLOT_SQUAD_FLAGS));
  auto sort = static_cast<uint32_t>(slot(CLUB_SLOT_SQUAD_SORT));
  const auto stored_filter = static_cast<uint32_t>(slot(CLUB_SLOT_SQUAD_FILTER));
  uint32_t filter = stored_filter ? stored_filter : LIST_FILTER_SQUAD_DEFAULT;
  auto scope = static_cast<uint8_t>(s.scope);
  uint8_t statistic = s.statistic, attribute = s.attribute;
  switch (action) {
    case SQUAD_ACTION_VIEW: {
      const auto bit = static_cast<uint32_t>(value);
      // The bit can be switched off on any side but switched on only for one the viewer runs.
      if (bit == kPenalties) {
        // Only the viewer's own team has penalty takers to pick.
        if (view & bit) view &= ~bit;
        else if (s.own) view |= bit;
      } else {
        choose_list_view(&view, bit);
      }
      break;
    }
    case SQUAD_ACTION_FILTER:
      choose_list_filter(&filter, static_cast<uint32_t>(value));
      break;
    case SQUAD_ACTION_SCOPE:
      choose_list_scope(&scope, value);
      break;
    case SQUAD_ACTION_SORT:
      choose_list_sort(&sort, static_cast<uint32_t>(value));
      break;
    case SQUAD_ACTION_SORT_STATISTIC:
      // Takes the sort as well, because choosing a statistic may also change what the list is
      // sorted by.
      choose_list_statistic(&sort, &statistic, value);
      break;
    case SQUAD_ACTION_SORT_ATTRIBUTE:
      choose_list_attribute(&sort, &attribute, value);
      break;
    case SQUAD_ACTION_TRANSFER_STATUS: {
      STAFF* person = listed_person(s, value);
      // Only a player of the viewer's own club has a transfer status for him to set.
      if (!person || !club_of(person) || !is_club_of_screen_manager(club_of(person), 0, 1)) return SCREEN_REDRAW_AGAIN;
      open_staff_transfer_status_screen(person, nullptr, -1, 0);
      // Another screen is opened, so this returns at once; no setting has changed and nothing
      // needs storing.
      return SCREEN_REDRAW;
    }
    case SQUAD_ACTION_CLEAR:
    case SQUAD_ACTION_SHEET_SLOT:
    case SQUAD_ACTION_PENALTY_PLACE:
    case SQUAD_ACTION_PICK:
    case SQUAD_ACTION_PENALTY_PICK:
      // Another club's view has no sheet to change, whatever a report names.
      if (s.own && human_manager && tactics_manager) {
        // Penalty places can be changed only while the penalty strip is showing; in team-sheet
        // mode such an action just redraws.
        if (!s.penalties && (action == SQUAD_ACTION_PENALTY_PLACE || action == SQUAD_ACTION_PENALTY_PICK))
          return SCREEN_REDRAW_AGAIN;
        team_event(s, widget, action, value);
      }
      return SCREEN_REDRAW_AGAIN;
    default:
      return 0;
  }
  // Reached only by the cases that change a setting. Those that edit the sheet or the penalty
  // order have returned already.
  store_settings(view, sort, filter, scope, statistic, attribute);
  return SCREEN_REDRAW_AGAIN;
}

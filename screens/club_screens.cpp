/*
 * Runs the frame of the club screen: it opens an entry, fills the entry's slots, draws the title,
 * menus and tabs, and leaves the space between the tab rows to the view named in CLUB_SLOT_VIEW.
 * Drawing and event handling share their state through those slots, so an opener must fill them
 * before the first draw. The draw then replaces a club of -1 by a real id and keeps copies of the
 * nearest fixtures, which the Tactics and Last Match actions read. An event is tried as a
 * returning dialog, then as a frame action, then by the current view, the club action button and
 * the menubar.
 */
#include "screens/club_screens.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "club/club_history.h"
#include "comp/comp.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/player.h"
#include "database/staff.h"
#include "game/background.h"
#include "game/file_screens.h"
#include "game/game_config.h"
#include "game/game_objects.h"
#include "game/menubar.h"
#include "game/message_dialogs.h"
#include "game/setup_helpers.h"
#include "match/match_record.h"
#include "people/human_manager.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/gui_utils.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "screens/club_actions.h"
#include "screens/club_info_view.h"
#include "screens/printouts.h"
#include "screens/screen_objects.h"
#include "screens/tactics_screens.h"
#include "screens/training_screens.h"
#include "screens/written_history_screen.h"
#include "state/game_globals.h"
#include "state/game_options.h"
#include "state/human_slots.h"
#include "text/format.h"

namespace {

constexpr const char* kFrameSource = "club_screens";
constexpr uint32_t kFrameBox = BOX_FILL | BOX_FRAME;
constexpr int kFrameCentred = 12;
constexpr int kLayoutGreyedEntry = 33;
constexpr int kFrameTitleFont = 7;
// The look-back and look-ahead share these numbers: 8 weeks is 56 days either side of the current
// date, 24 weeks is 168 days for a national team.
constexpr int kLookBackWeeks = 8;
constexpr int kNationalLookBackWeeks = 24;
// Sizes both the tab table and the items passed to add_screen_tab_rows, so adding a tab means
// raising this too.
constexpr int kTabCount = 10;
constexpr int kPrintoutNameMax = 64;
// The starting key of an unfilled place. A player has to beat it to be listed, so it must stay
// below the keys real players can have.
constexpr int16_t kNoKey = -10000;

int32_t frame_slot(int s) { return screen_manager.get_param(s); }
void set_frame_slot(int s, int32_t v) { screen_manager.set_param(s, v); }
DISPLAY& club_display() { return screen_manager.served_display(); }
STAFF* frame_viewer() { return menubar_owner(); }

// The club questions of the screen ask about its seat's manager.
struct VIEWER_SCOPE {
  // Swaps the drawing seat for the length of a scope and puts the former one back on whichever
  // return leaves it. Copying is deleted because a copy would restore the seat a second time.
  explicit VIEWER_SCOPE(const STAFF* m) : before(drawing_seat()) { set_drawing_seat(m); }
  ~VIEWER_SCOPE() { set_drawing_seat(before); }
  VIEWER_SCOPE(const VIEWER_SCOPE&) = delete;
  VIEWER_SCOPE& operator=(const VIEWER_SCOPE&) = delete;
  const STAFF* before;
};

// The answer is for the drawing seat's manager, so call it while a VIEWER_SCOPE is alive. A null
// club gives false.
bool viewers_own(const CLUB* club) { return club && is_club_of_screen_manager(club, 1, 1); }

// A club job comes before a national team; the result is null for no manager or one with neither.
CLUB* side_of(const STAFF* m) {
  if (!m) return nullptr;
  return club_of(m) ? club_of(m) : national_team_of(m);
}

// Stored settings are used just for the viewer's own club. Other clubs, a missing manager or no
// stored settings give a default SQUAD_VIEW. It relies on viewers_own, so the VIEWER_SCOPE must
// already be set.
SQUAD_VIEW view_settings(const CLUB* club, const STAFF* m) {
  SQUAD_VIEW settings;
  if (club && m && human_manager && viewers_own(club))
    if (const SQUAD_VIEW* own = human_manager->get_squad_view_settings(m)) settings = *own;
  return settings;
}

// The three best-known players of the squad: the key at the screen's open is his
// reputation (world for a national team, else at his club), with ten times his ability
// unless only the reputation counts; an equal key keeps the earlier player first.
void set_key_players(const CLUB* club, bool with_ability, void (*set)(int, int32_t)) {
  // best stays in falling order throughout, with ids moved in step.
  int16_t best[3] = {kNoKey, kNoKey, kNoKey};
  int32_t ids[3] = {-1, -1, -1};
  for (int i = 0; club && i < CLUB_SQUAD_SIZE; ++i) {
    const STAFF* s = staff_at(club->squad[i]);
    const PLAYER* p = player_data_of(s);
    // Squad places that give no player data are skipped, so s is read below only once p is known
    // to exist.
    if (!p) continue;
    const int16_t rep = is_national_team(club) ? p->world_reputation : p->current_reputation;
    // A reputation of 6000 with ability 150 gives 6000 + 1500 = 7500. The sum is narrowed to 16
    // bits, so it has to stay within 32767 to rank properly.
    const int16_t key = with_ability ? static_cast<int16_t>(rep + 10 * p->current_ability) : rep;
    for (int k = 0; k < 3; ++k)
      if (key > best[k]) {
        // Shifts the lower places down before writing. With 80, 60, 40 and a key of 70, k is 1: 60
        // moves to the last place, 40 drops out, and the result is 80, 70, 60. The break stops the
        // same player from taking a second place.
        for (int j = 2; j > k; --j) best[j] = best[j - 1], ids[j] = ids[j - 1];
        best[k] = key;
        ids[k] = s->id;
        break;
      }
  }
  // All three slots are written even for a null club or a short squad, the unfilled ones as -1.
  // The setter passed in decides which entry receives them.
  for (int k = 0; k < 3; ++k) set(CLUB_SLOT_KEY_PLAYER + k, ids[k]);
}

void set_here(int s, int32_t v) { set_frame_slot(s, v); }
// set_for_all must have the same plain signature as set_here to be passed as a setter, so the
// owner reaches it through this variable. open_manager_club_screen sets it just before filling the
// slots and clears it afterwards.
SCREEN_OWNER g_for_all_owner = nullptr;
void set_for_all(int s, int32_t v) { screen_manager.set_param_for_all(g_for_all_owner, s, v); }

// Slots 0 to 31 of a new entry.
void set_opening_slots(void (*set)(int, int32_t), int32_t club, int32_t reserve, int information,
                       const SQUAD_VIEW& settings) {
  // Zero has a meaning in several slots: no fixture copy kept yet, kit colours not read yet, first
  // row at the top. The key player slots from 32 on lie outside this loop and are filled by
  // set_key_players.
  for (int s = 0; s < 32; ++s) set(s, 0);
  set(CLUB_SLOT_CLUB, club);
  set(CLUB_SLOT_RESERVE, reserve);
  set(CLUB_SLOT_VIEW, information ? CLUB_VIEW_INFO : CLUB_VIEW_SQUAD);
  set(CLUB_SLOT_SQUAD_FLAGS, settings.view_7);
  set(CLUB_SLOT_SQUAD_SORT, settings.view_8);
  set(CLUB_SLOT_SQUAD_SCOPE, settings.view_9);
  set(CLUB_SLOT_FIXTURES_YEAR, current_date.get_year());
  set(CLUB_SLOT_FIXTURES_SCROLL, 1);
  set(CLUB_SLOT_TRANSFERS_BITS, 1);
  set(CLUB_SLOT_TRANSFERS_YEAR, current_date.get_year());
  set(CLUB_SLOT_SQUAD_FILTER, settings.view_24);
  // The small settings are bytes: 255 reads as -1.
  set(CLUB_SLOT_SQUAD_STAT_SORT, static_cast<int8_t>(settings.view_25));
  set(CLUB_SLOT_SQUAD_ATTR_SORT, static_cast<int8_t>(settings.view_26));
  set(CLUB_SLOT_INFO_PAGES, information ? 2 : 1);
}

// Together with is_played_fixture, which takes values below 253, this leaves 253 and 254 as
// neither played nor unplayed, so find_matches passes over them in both directions.
bool unplayed(const FIXTURE& f) { return f.home_goals == 255; }

}  // namespace

// Returns copies of the side's fixtures between the current date and the edge of the search
// window, before or ahead of it. The result is empty without a fixture manager or a club.
std::vector<FIXTURE> club_fixtures_around(const CLUB* club, int reserve, bool ahead) {
  std::vector<FIXTURE> out;
  if (!fixture_manager || !club) return out;
  const int weeks = club_screen_look_weeks(club);
  // Looking back gives a negative offset: 8 weeks becomes -56 days. The two references below then
  // put the earlier date first in both directions.
  const DATE other = current_date.add_days(static_cast<int16_t>(ahead ? 7 * weeks : -7 * weeks));
  const DATE& from = ahead ? current_date : other;
  const DATE& to = ahead ? other : current_date;
  LLIST list;
  list.init();
  fixture_manager->get_fixtures_between(from.get_day_of_year(), from.get_year(), to.get_day_of_year(), to.get_year(),
                                        club->id, &list, -1, -2, reserve ? 0 : 1);
  // The length test makes sure a node really holds a FIXTURE before it is read as one. The
  // fixtures are copied out because the nodes are freed straight after.
  for (LLIST_NODE* n = list.first; n; n = n->next)
    if (n->data && n->length == static_cast<int16_t>(sizeof(FIXTURE))) out.push_back(*static_cast<FIXTURE*>(n->data));
  list.free_nodes();
  return out;
}

namespace {

// The last played and the next unplayed fixture, found once for the entry.
void find_matches(const CLUB* club, int reserve) {
  // A zero slot means that no copy is kept, so a search that found nothing is made again at the
  // next draw, while a found fixture is not looked for again.
  if (!frame_slot(CLUB_SLOT_LAST_MATCH)) {
    const std::vector<FIXTURE> before = club_fixtures_around(club, reserve, false);
    // Walks from the end so that the first played fixture met is the latest one. This counts on
    // the list being in date order, as does the forward search below.
    for (auto it = before.rbegin(); it != before.rend(); ++it)
      if (is_played_fixture(*it)) {
        keep_screen_value(CLUB_SLOT_LAST_MATCH, *it);
        break;
      }
  }
  if (!frame_slot(CLUB_SLOT_NEXT_MATCH)) {
    for (const FIXTURE& f : club_fixtures_around(club, reserve, true))
      if (unplayed(f)) {
        keep_screen_value(CLUB_SLOT_NEXT_MATCH, f);
        break;
      }
  }
}

// The name passes through a 100-byte buffer, so at most 99 characters reach out, however large
// size is. size must be above zero.
void club_text(const CLUB* club, int reserve, int form, char* out, int size) {
  char name[100] = "";
  club_name(club, reserve, name, sizeof name, form, 0);
  std::snprintf(out, static_cast<std::size_t>(size), "%s", name);
}

void draw_title(const CLUB* club, int reserve, uint16_t first, uint16_t second) {
  char name[100] = "", title[200];
  // The penalty takers title needs the flag, the squad view and the viewer's own club together;
  // with the flag set but another view showing, the plain club name is drawn.
  if ((frame_slot(CLUB_SLOT_SQUAD_FLAGS) & SQUAD_VIEW_PENALTY_TAKERS) && frame_slot(CLUB_SLOT_VIEW) == CLUB_VIEW_SQUAD &&
      viewers_own(club)) {
    club_text(club, reserve, 1, name, sizeof name);
    // The arguments for the {} marks come ahead of those for the %s marks, so the name class is
    // passed twice before the name. league_tab follows the same order.
    format_text(title, sizeof title, "{}<%s - Club Name(e.g.Falkirk)>{} Penalty Takers", club->short_name_class,
                club->short_name_class, name);
  } else {
    club_text(club, reserve, 3, title, sizeof title);
  }
  club_display().add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kFrameBox, second, 0, kFrameCentred, kFrameTitleFont, first,
                     title, 0, 0, 0, -1);
}

void draw_print_button(const CLUB* club, uint16_t first, uint16_t second) {
  DISPLAY& d = club_display();
  char text[64];
  format_text(text, sizeof text, "Print");
  // In the title's colours: the highlight colour is unreadable on a light kit.
  const uint16_t text_colour = first;
  // The order of creation matters: the menu area takes this button's index as its opener, and the
  // entries take the menu's index in turn.
  const int16_t opener = d.add_guio(130, 710, 15, 785, 35, 0, 0, kFrameBox, second, second, kFrameCentred, 1,
                                    text_colour, text, 0, 0, -1, -1);
  const int16_t menu =
      d.add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_MENU_BOTTOM | kFrameBox, select_colour(0), opener);
  // parts is a set of bits, one per report section: 1 + 2 + 4 + 8 = 15 asks for the whole report.
  // It travels as the widget's object value and arrives in print_action as parts.
  struct Entry {
    const char* text;
    int32_t parts;
  };
  // ldb-templates
  static const Entry kEntries[] = {{"Squad", 1}, {"Stats", 2}, {"Transfers", 4}, {"Fixtures", 8},
                                   {"All<%s - COMMENT - print out all>", 15}};
  for (const Entry& e : kEntries) {
    format_text(text, sizeof text, e.text, "");
    // Just the entry whose parts are exactly 4 is greyed and loses its action for a national team;
    // the one with 15 stays live.
    const bool greyed = e.parts == 4 && is_national_team(club);
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, select_colour(0), PIXEL_NAVY,
               greyed ? kLayoutGreyedEntry : 1, 1, greyed ? greyed_text_colour(select_colour(0)) : PIXEL_WHITE, text,
               0, greyed ? 0 : CLUB_PRINT, e.parts, menu);
  }
}

// The league tab: the place once a game is played, else the division's name; a link to
// the division's table.
CHOICE_ITEM league_tab(const CLUB* club) {
  CHOICE_ITEM item{};
  item.font = -1;
  CLUB_LEAGUE_HISTORY_ENTRY row;
  COMP* stage = nullptr;
  const COMP_RECORD* division = find_current_league_entry(club, &row, nullptr, &stage) ? comp_at(row.comp) : nullptr;
  // Without a current league entry or a known division the tab is a greyed label with no action,
  // as the item starts zeroed.
  if (!division) {
    format_text(item.text, sizeof item.text, "Division");
    item.text_colour = static_cast<int16_t>(greyed_text_colour(make_colour(32, 0, 96)));
    return item;
  }
  // The stored position counts from 0, so a position of 2 is shown as the ordinal of 3. Before the
  // first game there is no place to show, and a division name longer than 20 characters gives way
  // to the short one.
  if (row.stats.played > 0)
    format_text(item.text, sizeof item.text, "<%s - position> in {}<%s - division>{}", division->short_name_class,
                division->short_name_class, ordinal_text(row.position + 1, 0), division->short_name);
  else
    std::snprintf(item.text, sizeof item.text, "%s",
                  std::strlen(division->name) > 20 ? division->short_name : division->name);
  // Three outcomes: a competition object whose stage can be packed links to that stage, no object
  // links to the competition itself, and an object whose stage cannot be packed leaves the tab
  // without a link.
  const COMP* comp = comp_object(division->id);
  int32_t value = 0;
  if (comp && pack_stage_link(division->id, comp->stage_code, 0, &value)) {
    item.action = LINK_COMPETITION_STAGE;
    item.value = value;
  } else if (!comp) {
    item.action = LINK_COMPETITION;
    item.value = division->id;
  }
  return item;
}

// top and bottom come in as the full drawing area and are passed on to add_screen_tab_rows, which
// gets their addresses so that the views can be given what the rows leave.
void draw_tabs(const CLUB* club, int* top, int* bottom) {
  const bool national = is_national_team(club);
  const bool own = viewers_own(club);
  // A national team opened from a club's Transfers view inherits that view through the kept slots.
  // The switch has to come before the rows are built, so that the marked tab and the view drawn
  // afterwards agree.
  if (national && frame_slot(CLUB_SLOT_VIEW) == CLUB_VIEW_TRANSFERS) set_frame_slot(CLUB_SLOT_VIEW, CLUB_VIEW_SQUAD);
  const uint16_t greyed = greyed_text_colour(make_colour(32, 0, 96));
  // A null text marks the place of the league tab, whose text and link league_tab builds afresh. A
  // disabled tab keeps its text but gets action 0.
  struct Tab {
    const char* text;
    int32_t action, value;
    bool enabled;
  };
  // ldb-templates
  const Tab tabs[kTabCount] = {
      {"Squad", CLUB_TAB, CLUB_VIEW_SQUAD, true},
      {"Transfers", CLUB_TAB, CLUB_VIEW_TRANSFERS, !national},
      {"Next Match", CLUB_TAB, CLUB_VIEW_NEXT_MATCH, true},
      {"Fixtures", CLUB_TAB, CLUB_VIEW_FIXTURES, true},
      {own && !national ? "Finances & Info" : "General Info", CLUB_TAB, CLUB_VIEW_INFO, true},
      {"Tactics", CLUB_TACTICS, 0, true},
      {"Training", CLUB_TRAINING, 0, own && !national},
      {"Last Match", CLUB_LAST_MATCH, 0, true},
      {nullptr, 0, 0, true},
      {"History<%s - COMMENT - club history screen>", CLUB_HISTORY, 0, true},
  };
  CHOICE_ITEM items[kTabCount] = {};
  for (int i = 0; i < kTabCount; ++i) {
    if (!tabs[i].text) {
      items[i] = league_tab(club);
      continue;
    }
    items[i].font = -1;
    format_text(items[i].text, sizeof items[i].text, tabs[i].text, "");
    items[i].action = tabs[i].enabled ? tabs[i].action : 0;
    // A greyed tab keeps no value the current view could match.
    items[i].value = tabs[i].enabled ? tabs[i].value : -1;
    if (!tabs[i].enabled) items[i].text_colour = static_cast<int16_t>(greyed);
  }
  // The views are numbered from 1 to 5, so the value 0 of the Tactics, Last Match and History tabs
  // matches none of them.
  add_screen_tab_rows(items, kTabCount, frame_slot(CLUB_SLOT_VIEW), top, bottom, 1);
}

const FIXTURE* kept_fixture(int s) { return find_screen_value<FIXTURE>(s); }

// A dialog's caption and its text for the first team, a club's reserves and a nation's
// 'B' side.
struct SIDE_TEXTS {
  const char* caption;
  const char* text[3];
};
// ldb-templates
constexpr SIDE_TEXTS kNoRecentMatches = {
    "No Recent Matches",
    {"No recent matches have been played.", "No recent reserve matches have been played.",
     "No recent 'B' international matches have been played."}};
// ldb-templates
constexpr SIDE_TEXTS kNoTactics = {
    "No Tactics Available",
    {"No tactics are available for the last match.", "No tactics are available for the last reserve match.",
     "No tactics are available for the last 'B' international."}};
// ldb-templates
constexpr SIDE_TEXTS kNoStats = {
    "No Stats Available",
    {"No stats are available for the last match.", "No stats are available for the last reserve match.",
     "No stats are available for the last 'B' international match."}};
// ldb-templates
constexpr const char* kSideTitles[2] = {"{}<%s - club name>{} Reserves", "{}<%s - club name>{} 'B' Squad"};

// The first team gets the club's name in form 3. The other sides get form 1 set into a title,
// chosen by whether the club is a national team.
void dialog_title(const CLUB* club, int reserve, char* out, int size) {
  if (!reserve) {
    club_text(club, 0, 3, out, size);
    return;
  }
  char name[100] = "";
  club_text(club, 0, 1, name, sizeof name);
  format_text(out, static_cast<std::size_t>(size), kSideTitles[is_national_team(club) ? 1 : 0],
              club->short_name_class, club->short_name_class, name);
}

// Picks the text by side: reserve 0 takes entry 0, a club's reserves entry 1, a national team's
// second side entry 2. It returns SCREEN_REDRAW so that an action can return its result directly.
int club_message(const CLUB* club, int reserve, const SIDE_TEXTS& texts) {
  char title[200], caption[64], text[200];
  dialog_title(club, reserve, title, sizeof title);
  format_text(caption, sizeof caption, texts.caption);
  format_text(text, sizeof text, texts.text[!reserve ? 0 : is_national_team(club) ? 2 : 1]);
  uint16_t first = 0, second = 0;
  club_kit_colours(club, 1, &first, &second);
  open_message_screen(title, caption, text, DIALOG_BUTTONS_OK, first, second, 0);
  return SCREEN_REDRAW;
}

int no_recent_matches(const CLUB* club, int reserve) {
  return club_message(club, reserve, kNoRecentMatches);
}

// The match number alone does not show that the stored record belongs to this fixture, so both
// teams and the date are compared too. A null fixture, a missing store or a negative number counts
// as not kept.
bool match_kept(const FIXTURE* f) {
  return f && match_stats_store && f->match_number >= 0 &&
         match_stats_store->is_match_of(f->match_number, f->home_id, f->away_id, f->day, f->year);
}

// The viewer's own club opens its tactics with no match given (-1). Another club can be seen only
// through its last match, so that needs a kept fixture and its stored record; each lack has its
// own message. club_at turns the const club back into a CLUB*.
int tactics_action(const CLUB* club, int reserve) {
  if (viewers_own(club)) {
    open_tactics_screen(club_at(club->id), reserve, nullptr, 1, -1, 0);
    return SCREEN_REDRAW;
  }
  const FIXTURE* last = kept_fixture(CLUB_SLOT_LAST_MATCH);
  if (!last) return no_recent_matches(club, reserve);
  if (match_kept(last)) {
    open_tactics_screen(club_at(club->id), reserve, nullptr, 0, last->match_number, 0);
    return SCREEN_REDRAW;
  }
  return club_message(club, reserve, kNoTactics);
}

// Follows the same steps as tactics_action but without the exception for the viewer's own club:
// with no stored record there is nothing to open.
int last_match_action(const CLUB* club, int reserve) {
  const FIXTURE* last = kept_fixture(CLUB_SLOT_LAST_MATCH);
  if (!last) return no_recent_matches(club, reserve);
  if (match_kept(last)) {
    GAME_ARGS args;
    args.value = last->match_number;
    game_op(GameOp::open_match_overview_screen, args);
    return SCREEN_REDRAW;
  }
  return club_message(club, reserve, kNoStats);
}

// With the printer option the report goes out at once and 0 is returned. Otherwise the job is
// split in two: the file browser opens here, and club_screen_event prints when the dialog comes
// back with DIALOG_SAVE_PRINTOUT.
int print_action(const CLUB* club, int reserve, int32_t parts, const STAFF* m) {
  if (game_config && (game_config->flags & OPTION_PRINT_PRINTER)) {
    print_club_report(club, reserve, parts, nullptr, 1);
    return 0;
  }
  // The chosen parts must be stored before the browser opens, while this entry is still the
  // current one; they are read back from here once a file name is chosen.
  set_frame_slot(CLUB_SLOT_PRINT, parts);
  char title[64], caption[64];
  format_text(title, sizeof title, "Save Printout");
  format_text(caption, sizeof caption, "Enter File Name");
  uint16_t first = 0, second = 0;
  club_kit_colours(club, 1, &first, &second);
  open_file_browser_screen(title, caption, FILE_MODE_SAVE, print_folder(m), ".txt", nullptr, nullptr, first, second,
                           DIALOG_SAVE_PRINTOUT, 0, 0, 0, 0);
  return SCREEN_REDRAW;
}


}  // namespace

// The order of the two tests matters: folder_file_path fills path and opens_in_folder then reads
// it. Use path only when the result is true.
bool printout_path(const char* chosen, const char* folder, std::string* path) {
  // A link in the folder must not lead the report out of it.
  return folder_file_path(chosen, folder, ".txt", static_cast<std::size_t>(kPrintoutNameMax), false, path) &&
         opens_in_folder(path->c_str(), folder);
}

// Returns a static buffer, one per seat, which the caller must not free and which the next call
// for the same seat overwrites. A manager without a valid seat shares the buffer of seat 0. With
// no folder set the text is empty.
char* print_folder(const STAFF* m) {
  static char folders[HUMAN_SEATS][FILE_BROWSER_PATH_SIZE];
  const int seat = m ? seat_of_index(m->id) : -1;
  char* folder = folders[seat >= 0 && seat < HUMAN_SEATS ? seat : 0];
  const char* own = human_manager && m ? human_manager->get_folder(m, 4) : nullptr;
  std::snprintf(folder, FILE_BROWSER_PATH_SIZE, "%s", own ? own : "");
  return folder;
}

// Completes a save dialog for whichever report print writes; print returns nonzero on success. The
// result is 0 when the file was written, or SCREEN_REDRAW once the failure message is open.
int finish_printout_dialog(const STAFF* manager, uint16_t first, uint16_t second,
                           const std::function<int(const char* path, int also_print)>& print) {
  // The name now belongs to this function and is released with delete[] on both ways out. It is
  // taken before the dialog result is cleared.
  char* chosen = take_dialog_file();
  clear_dialog_result();
  std::string path;
  const char* folder = human_manager && manager ? human_manager->get_folder(manager, 4) : nullptr;
  const bool named = chosen && printout_path(chosen, folder ? folder : "", &path);
  const int also_print = game_config && (game_config->flags & OPTION_PRINT_BOTH) ? 1 : 0;
  if (named && print(path.c_str(), also_print)) {
    delete[] chosen;
    return 0;
  }
  char title[64], caption[64], text[400];
  format_text(title, sizeof title, "Save Printout");
  format_text(caption, sizeof caption, "Unable To Save");
  format_text(text, sizeof text, "The printout \"<%s - file>\" could not be saved.", chosen ? chosen : "");
  // Released only now because the failure text above quotes the name.
  delete[] chosen;
  open_message_screen(title, caption, text, DIALOG_BUTTONS_OK, first, second, 0);
  return SCREEN_REDRAW;
}

int club_screen_look_weeks(const CLUB* club) { return is_national_team(club) ? kNationalLookBackWeeks : kLookBackWeeks; }
bool is_played_fixture(const FIXTURE& fixture) { return fixture.home_goals < 253; }

// Null while the slot still holds -1, that is until draw_club_screen has put the id of the
// viewer's side there.
CLUB* club_screen_club() { return club_at(frame_slot(CLUB_SLOT_CLUB)); }

const FIXTURE* club_screen_last_match() { return kept_fixture(CLUB_SLOT_LAST_MATCH); }
const FIXTURE* club_screen_next_match() { return kept_fixture(CLUB_SLOT_NEXT_MATCH); }

// Opens an entry for the current seat and returns 1, or 0 when nothing was opened. A null club
// means the viewer's own side and is stored as -1. keep carries the look of the current entry over
// to the new one.
int open_club_screen(const CLUB* club, int32_t reserve, int keep, int information, int penalty) {
  STAFF* m = frame_viewer();
  // The owner's club asked for by a seat whose manager has none yet (one being made):
  // nothing to show.
  if (!club && !side_of(m)) return 0;
  VIEWER_SCOPE scope(m);
  const SQUAD_VIEW settings = view_settings(club, m);
  if (club && !club_has_reserve_side(club)) reserve = 0;
  // Read before open_screen, because afterwards the slot calls reach the new entry. Without a
  // current entry there is nothing to carry over and keep has no effect.
  int32_t kept[SCREEN_PARAM_COUNT] = {};
  const bool keeping = keep && screen_manager.front_seat().current;
  for (int s = 0; keeping && s < SCREEN_PARAM_COUNT; ++s) kept[s] = frame_slot(s);
  if (!screen_manager.open_screen(draw_club_screen, club_screen_event, 0, club_screen_cleanup)) return 0;
  set_opening_slots(set_here, club ? club->id : -1, reserve ? 1 : 0, information, settings);
  // Only choices of view, sorting and paging are carried over; the fixture handles are left at 0
  // because they belong to the former club. The kept view and page replace those that information
  // chose above.
  if (keeping)
    for (const int s : {CLUB_SLOT_VIEW, CLUB_SLOT_SQUAD_FLAGS, CLUB_SLOT_SQUAD_SORT, CLUB_SLOT_SQUAD_SCOPE,
                        CLUB_SLOT_FIXTURES_FIRST_ROW, CLUB_SLOT_FIXTURES_AREA, CLUB_SLOT_TRANSFERS_BITS,
                        CLUB_SLOT_SQUAD_FILTER, CLUB_SLOT_SQUAD_STAT_SORT, CLUB_SLOT_SQUAD_ATTR_SORT,
                        CLUB_SLOT_INFO_PAGES})
      set_frame_slot(s, kept[s]);
  // Comes after the kept slots on purpose: the flags are rebuilt from the viewer's settings plus
  // the penalty bit, whatever was carried over.
  if (penalty) set_frame_slot(CLUB_SLOT_SQUAD_FLAGS, settings.view_7 | SQUAD_VIEW_PENALTY_TAKERS);
  set_key_players(club ? club : side_of(m), true, set_here);
  return 1;
}

// An id of -1 is valid and asks for the viewer's own side; another id without a club is reported
// as a failure.
int open_club_screen_at(int32_t club, int32_t reserve, int keep, int information, int penalty) {
  CLUB* c = club_at(club);
  if (!c && club != -1) {
    report_failure(kFrameSource, __LINE__);
    return 0;
  }
  return open_club_screen(c, reserve, keep, information, penalty);
}

// Opens the screen for the given manager's own screen machine, whichever seat is current, and
// returns 0 if he has none. The reserve choice is reduced to 0 or 1.
int open_manager_club_screen(const STAFF* manager, int32_t reserve) {
  if (!manager) {
    report_failure(kFrameSource, __LINE__);
    return 0;
  }
  SCREEN_OWNER owner = human_manager_of(manager);
  if (!owner) return 0;
  const HUMAN_SLOT_STATE* state = get_human_slot_state(manager);
  // While the manager is watching a match with a club set, that club is shown instead of his own
  // side.
  CLUB* club = state && state->watched_match && state->watched_club ? state->watched_club : side_of(manager);
  if (!club || screen_manager.find_machine_of_owner(owner) < 0) return 0;
  VIEWER_SCOPE scope(manager);
  const SQUAD_VIEW settings = view_settings(club, manager);
  if (!screen_manager.open_screen_for_all(owner, draw_club_screen, club_screen_event, 0, club_screen_cleanup)) return 0;
  // The owner must be in place before the first set_for_all call, which includes those made by
  // set_key_players. Here the players are ranked by reputation alone.
  g_for_all_owner = owner;
  set_opening_slots(set_for_all, club->id, reserve ? 1 : 0, 0, settings);
  set_key_players(club, false, set_for_all);
  g_for_all_owner = nullptr;
  return 1;
}

void draw_club_screen() {
  STAFF* m = frame_viewer();
  VIEWER_SCOPE scope(m);
  // Replaces a club that cannot be found, such as -1, by the viewer's side and stores its id, so
  // that later draws and events find a real club.
  if (!club_at(frame_slot(CLUB_SLOT_CLUB))) {
    CLUB* own = side_of(m);
    if (!own) {
      report_failure(kFrameSource, __LINE__);
      return;
    }
    set_frame_slot(CLUB_SLOT_CLUB, own->id);
  }
  CLUB* club = club_screen_club();
  // Another club's reserves are shown as its first team; national teams are exempt. This must
  // precede find_matches, which searches for the fixtures of the side chosen here.
  if (frame_slot(CLUB_SLOT_RESERVE) && !viewers_own(club) && !is_national_team(club)) set_frame_slot(CLUB_SLOT_RESERVE, 0);
  const int reserve = frame_slot(CLUB_SLOT_RESERVE) ? 1 : 0;
  find_matches(club, reserve);
  // Both colours at 0 stand for not read yet. Once read they stay with the entry, so later draws
  // reuse them.
  if (!frame_slot(CLUB_SLOT_KIT_FIRST) && !frame_slot(CLUB_SLOT_KIT_SECOND)) {
    uint16_t first = 0, second = 0;
    club_kit_colours(club, 1, &first, &second);
    set_frame_slot(CLUB_SLOT_KIT_FIRST, first);
    set_frame_slot(CLUB_SLOT_KIT_SECOND, second);
  }
  const uint16_t first = static_cast<uint16_t>(frame_slot(CLUB_SLOT_KIT_FIRST));
  const uint16_t second = static_cast<uint16_t>(frame_slot(CLUB_SLOT_KIT_SECOND));
  if (!set_club_background(club, 0, 0)) set_random_background();
  // The penalty takers bit is dropped for a club that is not the viewer's, while the other flags
  // stay. It has to happen before the title and the squad view read the slot.
  if ((frame_slot(CLUB_SLOT_SQUAD_FLAGS) & SQUAD_VIEW_PENALTY_TAKERS) && !viewers_own(club))
    set_frame_slot(CLUB_SLOT_SQUAD_FLAGS, frame_slot(CLUB_SLOT_SQUAD_FLAGS) & ~SQUAD_VIEW_PENALTY_TAKERS);
  draw_title(club, reserve, first, second);
  add_related_teams_menu(club, first, second, CLUB_OPEN_CLUB, CLUB_WRITTEN_HISTORY, CLUB_OTHER_SQUAD, 1, reserve);
  if (!add_club_action_button(club, first, second)) draw_print_button(club, first, second);
  draw_menubar(4, 0);
  int top = 80, bottom = 545;
  draw_tabs(club, &top, &bottom);
  // The slot is read after draw_tabs, which may have changed the view, and the views receive the
  // top and bottom as the tab rows left them.
  switch (frame_slot(CLUB_SLOT_VIEW)) {
    case CLUB_VIEW_SQUAD:
      draw_squad_view(top, bottom);
      break;
    case CLUB_VIEW_NEXT_MATCH:
      draw_next_match_view(top, bottom);
      break;
    case CLUB_VIEW_FIXTURES:
      draw_fixtures_view(top, bottom);
      break;
    case CLUB_VIEW_INFO:
      draw_club_info_view(top, bottom);
      break;
    case CLUB_VIEW_TRANSFERS:
      draw_club_transfers_view(top, bottom);
      break;
    default:
      report_failure(kFrameSource, __LINE__);
  }
  add_back_next_buttons(!screen_manager.is_at_history_start(1), !screen_manager.is_at_history_end());
}

// Returns the first nonzero answer found along the chain of handlers; a frame action that ends in
// break goes on to the current view.
int club_screen_event(int hit) {
  STAFF* m = frame_viewer();
  VIEWER_SCOPE scope(m);
  CLUB* club = club_screen_club();
  const int reserve = frame_slot(CLUB_SLOT_RESERVE) ? 1 : 0;
  // A returning save dialog is dealt with before the click is looked at. If the report was written
  // the result is 0 and normal handling continues.
  if (club && returning_from_dialog() && dialog_result.code == DIALOG_SAVE_PRINTOUT) {
    uint16_t first = 0, second = 0;
    club_kit_colours(club, 1, &first, &second);
    const int32_t parts = frame_slot(CLUB_SLOT_PRINT);
    const int r = finish_printout_dialog(m, first, second, [&](const char* path, int also_print) {
      return print_club_report(club, reserve, parts, path, also_print);
    });
    if (r) return r;
  }
  DISPLAY& d = club_display();
  // A valid widget with a nonzero action decides; otherwise the manager's pending action is used.
  // The value is 0 when hit is not a valid widget.
  const int32_t action = d.valid_guio(hit) && d.guio_value(hit) ? d.guio_value(hit) : screen_manager.pending_action;
  const int32_t value = d.valid_guio(hit) ? d.guio_object(hit) : 0;
  if (club) switch (action) {
      case CLUB_OPEN_CLUB:
        open_club_screen_at(value, reserve, 1, 0, 0);
        return SCREEN_REDRAW;
      case CLUB_OTHER_SQUAD:
        // A value that names a club opens that club's second side. Otherwise the current club is
        // opened again with the side switched: 1 becomes 0 and 0 becomes 1.
        if (club_at(value)) open_club_screen(club_at(value), 1, 1, 0, 0);
        else open_club_screen(club, reserve ? 0 : 1, 1, 0, 0);
        return SCREEN_REDRAW;
      case CLUB_WRITTEN_HISTORY:
        open_written_history_screen(club->long_name);
        return SCREEN_REDRAW;
      case CLUB_PRINT:
        return print_action(club, reserve, value, m);
      case CLUB_TAB:
        // Choosing the view already shown, a number outside 1 to 5 or Transfers for a national
        // team changes nothing here, so the slot keeps a view the draw can handle.
        if (value != frame_slot(CLUB_SLOT_VIEW) && value >= CLUB_VIEW_SQUAD && value <= CLUB_VIEW_INFO &&
            !(value == CLUB_VIEW_TRANSFERS && is_national_team(club))) {
          set_frame_slot(CLUB_SLOT_VIEW, value);
          return SCREEN_REDRAW_AGAIN;
        }
        break;
      case CLUB_TRAINING:
        if (viewers_own(club) && !is_national_team(club)) open_training_screen(club);
        return SCREEN_REDRAW;
      case CLUB_TACTICS:
        return tactics_action(club, reserve);
      case CLUB_LAST_MATCH:
        return last_match_action(club, reserve);
      case CLUB_HISTORY: {
        GAME_ARGS args;
        args.value = club->id;
        game_op(GameOp::open_club_history_screen, args);
        return SCREEN_REDRAW;
      }
      default:
        break;
    }
  switch (frame_slot(CLUB_SLOT_VIEW)) {
    case CLUB_VIEW_SQUAD:
      if (const int r = squad_view_event(hit, action, value)) return r;
      break;
    case CLUB_VIEW_INFO:
      // Saves the scroll position of the General Info rows on a click, before an action can redraw
      // the page. The money and Stats pages leave the saved row alone.
      if (d.valid_guio(hit) && club_info_shown_page(club, frame_slot(CLUB_SLOT_INFO_PAGES) & 0x1F) == INFO_PAGE_GENERAL)
        set_frame_slot(CLUB_SLOT_INFO_FIRST_ROW,
                       screen_manager.get_first_visible_row(static_cast<int16_t>(frame_slot(CLUB_SLOT_INFO_AREA))));
      // Accepts just one page bit at a time and only a page not yet chosen. The low five bits are
      // replaced and higher ones kept: with page 1 shown, a value of 16 gives (1 & ~31) | 16 = 16.
      if (action == CLUB_INFO_PAGE && (value == 1 || value == 2 || value == 4 || value == 8 || value == 16) &&
          !(frame_slot(CLUB_SLOT_INFO_PAGES) & value)) {
        set_frame_slot(CLUB_SLOT_INFO_PAGES, (frame_slot(CLUB_SLOT_INFO_PAGES) & ~0x1F) | value);
        return SCREEN_REDRAW_AGAIN;
      }
      break;
    case CLUB_VIEW_FIXTURES:
      if (const int r = fixtures_view_event(hit, action, value)) return r;
      break;
    case CLUB_VIEW_NEXT_MATCH:
      if (const int r = next_match_view_event(hit, action, value)) return r;
      break;
    case CLUB_VIEW_TRANSFERS:
      if (const int r = club_transfers_view_event(hit, action, value)) return r;
      break;
    default:
      report_failure(kFrameSource, __LINE__);
  }
  // Reached when neither the frame nor the view has answered; the menubar comes last.
  if (const int r = handle_club_action(hit)) return r;
  return menubar_handles(hit);
}

void club_screen_cleanup() {
  // The entry awaiting a confirmation stays: the dialog's answer comes back to it.
  for (const int s : {CLUB_SLOT_LAST_MATCH, CLUB_SLOT_NEXT_MATCH, CLUB_SLOT_FIXTURES_LIST, CLUB_SLOT_TRANSFERS_LIST})
    free_screen_object(s);
  // The count describes the transfers list freed just above, so it is reset along with it.
  set_frame_slot(CLUB_SLOT_TRANSFERS_COUNT, 0);
}

// For a view that finds no match to show: a nonzero played says that a match took place but its
// tactics are not available, 0 that there was no recent match.
int last_match_missing_message(const CLUB* club, int reserve, int played) {
  return played ? club_message(club, reserve, kNoTactics) : no_recent_matches(club, reserve);
}

/*
 * Opens the screen that a clicked link stands for, from the action code and record number its
 * widget carries, and gives 0 when the code is no link or its target cannot be shown. A link for
 * watching a match needs a whole fixture, so fixtures are kept in a table for each machine and the
 * widget carries only an index. add_watch_link_fixture stores the fixture just before the widget
 * is added, and open_menubar_screen looks it up on the click. A table is emptied when the first
 * link is added to a rebuilt display.
 */
#include "game/menubar_dispatch.h"

#include <memory>
#include <vector>

#include "comp/comp.h"
#include "comp/fix_man.h"
#include "comp/friendly.h"
#include "comp/reserve_comp.h"
#include "comp/round_names.h"
#include "database/database.h"
#include "game/game_objects.h"
#include "game/menubar.h"
#include "people/human_manager.h"
#include "platform/display.h"
#include "platform/remote_display.h"
#include "platform/screen_manager.h"

namespace {

// The fixture links of each machine's display: an index names a fixture of the machine's
// own screen only, and a rebuilt display starts its table afresh.
struct WATCH_LINKS {
  std::vector<FIXTURE> fixtures;
  int16_t last_widget = -1;  // the widget the last link went to
  int32_t last_action = LINK_WATCH_MATCH;  // and its action
};
std::vector<WATCH_LINKS> g_watch_links;

// A negative machine number shares table 0. The reference holds only until the outer list grows or
// is cleared, so it should not be kept beyond the call.
WATCH_LINKS& machine_links() {
  const std::size_t machine = screen_manager.current_machine > 0 ? static_cast<std::size_t>(screen_manager.current_machine) : 0;
  if (g_watch_links.size() <= machine) g_watch_links.resize(machine + 1);
  return g_watch_links[machine];
}

// The display was rebuilt since the last link when the widget that carried it is gone.
bool display_rebuilt(const WATCH_LINKS& links, const DISPLAY& display) {
  // The last link's widget must still exist and carry the same action and the index of the last
  // fixture. With three fixtures and widget 40, a count of 40 or less means it is gone, and so
  // does a value other than 2 in that widget.
  if (links.last_widget < 0) return false;
  if (display.guio_count <= links.last_widget) return true;
  const GUIO& g = display.guios[links.last_widget];
  return g.action != links.last_action || g.user_value2 != static_cast<int32_t>(links.fixtures.size()) - 1;
}

int open_person(int32_t person, int view, int flag, int last = 0) {
  menu_op(GameOp::open_person_screen, person, view, flag, last);
  return SCREEN_REDRAW;
}

// The competition when it runs in this game and has a screen of its own.
COMP* linkable_comp(int32_t record) {
  COMP* comp = comp_object(record);
  const COMP_RECORD* r = comp_at(record);
  if (!comp || !r || is_special_comp(r) || FRIENDLY::is_own_comp(r)) return nullptr;
  return comp;
}

int open_competition(int32_t record, int32_t stage, int32_t round) {
  menu_op(GameOp::open_competition_screen, record, stage, round);
  return SCREEN_REDRAW;
}

// A fixture code: competition bits 22 and up, stage id 11-21, round code 0-10.
int open_fixture_round(int32_t code) {
  // By this layout, competition 5, stage 3 and round 2 make 5 * 4194304 + 3 * 2048 + 2 = 20977666.
  const STAGE_LINK link = unpack_stage_link(code);
  const int32_t record = link.record;
  const int16_t stage_id = link.stage;
  const int16_t round_code = link.round;
  COMP* comp = linkable_comp(record);
  if (!comp) return 0;
  // The search begins at -1 because get_stage is asked for that place too, and last_stage is
  // included. If no stage matches, the competition opens with -2 for both stage and round, the
  // value used here when none is singled out.
  for (int32_t s = -1; s <= comp->last_stage; ++s) {
    COMP* stage = comp->get_stage(s);
    if (!stage || stage->stage_code != stage_id) continue;
    if (stage->comp_kind != COMP_KIND_CUP) return open_competition(record, s, -2);
    // The screen wants the round's position in the calendar, not its code. If the base code is
    // found in cup_rounds[2], 2 is passed; without a match the stage opens with no round chosen.
    const int16_t base = round_code_base(round_code, nullptr);
    const std::unique_ptr<STAGE_CALENDAR> calendar = comp->get_calendar(s);
    if (calendar)
      for (std::size_t r = 0; r < calendar->cup_rounds.size(); ++r)
        if (calendar->cup_rounds[r].round_code == base) return open_competition(record, s, static_cast<int32_t>(r));
    return open_competition(record, s, -2);
  }
  return open_competition(record, -2, -2);
}

}  // namespace

int32_t add_watch_link_fixture(const FIXTURE& fixture, int32_t action) {
  WATCH_LINKS& links = machine_links();
  const DISPLAY& display = screen_manager.served_display();
  if (display_rebuilt(links, display)) links.fixtures.clear();
  links.fixtures.push_back(fixture);
  // The widget does not exist yet, so its number is foretold from the count. The caller must add
  // it before asking for the next link; otherwise the display looks rebuilt and the table is
  // emptied.
  links.last_widget = display.guio_count;  // the widget the caller adds next
  links.last_action = action;
  return static_cast<int32_t>(links.fixtures.size() - 1);
}

// Gives null for an index outside the table, such as the -1 of an event without a widget. The
// pointer is good only until the next link is added or the tables are cleared.
const FIXTURE* watch_link_fixture(int32_t index) {
  const WATCH_LINKS& links = machine_links();
  if (index < 0 || static_cast<std::size_t>(index) >= links.fixtures.size()) return nullptr;
  return &links.fixtures[static_cast<std::size_t>(index)];
}

int32_t watch_link_count() { return static_cast<int32_t>(machine_links().fixtures.size()); }

// Drops the tables of all machines, not just the current one.
void clear_watch_link_fixtures() { g_watch_links.clear(); }

int open_menubar_screen(int widget) {
  DISPLAY& display = screen_manager.served_display();
  int32_t command = widget >= 0 ? display.guio_id(widget) : screen_manager.pending_action;
  const int32_t record = widget >= 0 ? display.guio_object(widget) : -1;
  if (command == MENU_PRINT_SETUP) send_print_setup();  // the screen's own handling goes on
  switch (command) {
    case LINK_COMPETITION:
      return linkable_comp(record) ? open_competition(record, -2, -2) : 0;
    case LINK_COMPETITION_STAGE:
      return open_fixture_round(record);
    case LINK_CLUB_HISTORY:
      menu_op(GameOp::open_club_history_screen, record, 0, 1);
      return SCREEN_REDRAW;
    case LINK_FRIENDLY_TOURNAMENT:
      menu_op(GameOp::open_invited_teams_screen, record, 0);
      return SCREEN_REDRAW;
    case LINK_MATCH: {
      if (record < 0) return 0;
      // A stored match whose record is gone opens nothing.
      if (!menu_op(GameOp::open_match_overview_screen, record)) return 0;
      return SCREEN_REDRAW;
    }
    case LINK_CLUB: {
      const CLUB* club = club_at(record);
      if (!club) return 0;
      const NATION* nation = nation_of(club);
      // A club needs a nation to open. A national team opens without one too, and is refused only
      // when its nation has a negative continent.
      const bool opens = is_national_team(club) ? !(nation && nation->continent < 0) : nation != nullptr;
      if (!opens) return 0;
      menu_op(GameOp::open_club_screen, record, 0);
      return SCREEN_REDRAW;
    }
    case LINK_CLUB_VIEW_2:
      menu_op(GameOp::open_club_screen, record, 1);
      return SCREEN_REDRAW;
    case LINK_AWARD:
      menu_op(GameOp::open_award_screen, record);
      return SCREEN_REDRAW;
    case LINK_PERSON:
      return open_person(record, 1, 1, 0);
    case LINK_PERSON_LAST_2:
      return open_person(record, 1, 1, 2);
    case LINK_PERSON_VIEW_2:
      return open_person(record, 2, 1);
    case LINK_WATCH_MATCH: {
      const STAFF* owner = screen_manager.front_seat().owner ? staff_at(screen_manager.front_seat().owner->person)
                                                             : nullptr;
      const FIXTURE* fixture = watch_link_fixture(record);
      if (!fixture || !human_manager || !owner) return 0;
      // Copied, so that the choice no longer depends on an entry of the link table. Clicking the
      // match already being watched passes null and so takes the choice back; the screen is
      // rebuilt only if something changed.
      const FIXTURE chosen = *fixture;
      const int changed = human_manager->is_watched_match(&chosen, owner)
                              ? human_manager->set_watched_match(nullptr, owner)
                              : human_manager->set_watched_match(&chosen, owner);
      return changed ? SCREEN_REDRAW_AGAIN : 0;
    }
    case LINK_PLAYER_SEARCH:
      menu_op(GameOp::open_player_search_screen, record);
      return SCREEN_REDRAW;
    default:
      break;
  }
  if (command >= LINK_PERSON_VIEW_2B && command <= LINK_CLUB_LIST_LAST) {
    // Each pair is view and flag for one code, counted from LINK_PERSON_VIEW_2B: the second code
    // gives view 3, flag 1. The range tested above must stay eight codes wide to fit the table.
    // These links take the person from the widget's item, not from its object.
    static const int kViews[8][2] = {{2, 1}, {3, 1}, {4, 1}, {1, 2}, {2, 2}, {2, 2}, {3, 2}, {4, 2}};
    const int* vf = kViews[command - LINK_PERSON_VIEW_2B];
    return open_person(widget >= 0 ? display.guio_item(widget) : -1, vf[0], vf[1]);
  }
  return 0;
}

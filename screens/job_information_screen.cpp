/*
 * Lists vacant jobs and insecure managers, either for the clubs of one nation or for the national
 * teams. The first draw collects and sorts the list and keeps it in a screen slot; later draws and
 * page steps reuse it until a new choice in the View menu frees it, so the following draw collects
 * again. Page, scroll row and chosen nation live in slots too: the event function changes them and
 * asks for a redraw. On first showing, the list is moved to the first club with a human manager.
 */
#include "screens/job_information_screen.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "comp/club_standing.h"
#include "comp/comp.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/person_names.h"
#include "database/staff.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "people/manager_manager.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/list_nation_menu.h"
#include "screens/screen_frame.h"
#include "screens/screen_objects.h"
#include "text/format.h"

namespace {

constexpr const char* kSource = "manager_screens";
constexpr int kRowFont = 3;
// ldb-templates
constexpr const char* kInternational = "International<%s - COMMENT - international job information>";

using JOB_LIST = std::vector<JOB_ENTRY>;

DISPLAY& d() { return screen_manager.served_display(); }
int32_t slot(int s) { return screen_manager.get_param(s); }
void set_slot(int s, int32_t v) { screen_manager.set_param(s, v); }

// Null until a draw has stored a list, and again after free_job_information_list.
const JOB_LIST* kept_list() { return find_screen_value<JOB_LIST>(JOB_INFO_SLOT_LIST); }

// Decides which clubs may appear. A nation of 0 or more admits that nation's clubs whose division
// has a competition object, and no national team; a negative nation admits national teams alone.
// Either way the club must be of note and have a nation with a continent.
bool listed_club(const CLUB& club, int32_t nation) {
  const NATION* home = nation_of(&club);
  if (!is_club_of_note(&club) || !home || !continent_of(home)) return false;
  const bool national = is_national_team(&club);
  if (nation >= 0 ? national || !comp_object(club.division) || club.nation != nation : !national) return false;
  // first_team starts at 1 and linked_club may change it. A club is left out when it has a linked
  // club, first_team came back 0 and its linked_club_flag is clear.
  int first_team = 1;
  return !(linked_club(&club, &first_team, 0) && !first_team && !club.linked_club_flag);
}

std::string text_of(const char* template_text) {
  char text[120];
  // The empty argument fills the %s of a template such as kInternational.
  format_text(text, sizeof text, template_text, "");
  return text;
}

// Action 0 gives a plain label with value -1; any other action makes the cell clickable with the
// given value.
void cell(int16_t area, int column, int row, const char* text, int font, uint16_t ink, int32_t action, int32_t value) {
  d().add_guio(action ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, column, row, 0, 0, 0, TEXT_LEFT, font, ink, text, 0,
               action, action ? value : -1, area);
}

void draw_row(int16_t area, int row, const JOB_ENTRY& e) {
  const CLUB* club = club_at(e.club);
  // A missing club leaves its row blank; the rows below keep their places.
  if (!club) return;
  // A vacancy is kept as manager -1, for which the row shows "No Manager" without a link.
  const STAFF* manager = staff_at(e.manager);
  char text[GUIO_TEXT_SIZE];
  if (manager) {
    char name[PERSON_NAME_CAPACITY + 1] = "";
    staff_name(manager, name, sizeof name, 4);
    std::snprintf(text, sizeof text, "  %s", name);
    cell(area, 0, row, text, 3, is_seat_index(manager->id) ? PIXEL_YELLOW : PIXEL_WHITE, LINK_PERSON, manager->id);
  } else {
    format_text(text, sizeof text, "  No Manager");
    cell(area, 0, row, text, 3, PIXEL_GREY, 0, 0);
  }
  club_name(club, 0, text, sizeof text, 1, 0);
  cell(area, 1, row, text, 2, PIXEL_CYAN, LINK_CLUB, club->id);
  const NATION* nation = nation_of(club);
  if (is_national_team(club)) {
    const CONTINENT* continent = continent_of(nation);
    // A precision of 0 with an empty string leaves the cell blank when there is no continent;
    // otherwise the field's size limits the read.
    std::snprintf(text, sizeof text, "%.*s", continent ? static_cast<int>(sizeof continent->name) : 0,
                  continent ? continent->name : "");
    cell(area, 2, row, text, 2, PIXEL_YELLOW, 0, 0);
  } else {
    const CLUB* team = nation_national_team(nation);
    std::snprintf(text, sizeof text, "%.*s", nation ? static_cast<int>(sizeof nation->name) : 0,
                  nation ? nation->name : "");
    cell(area, 2, row, text, 2, PIXEL_YELLOW, team ? LINK_CLUB : 0, team ? team->id : 0);
    const COMP_RECORD* division = division_of(club);
    std::snprintf(text, sizeof text, "%.*s", division ? static_cast<int>(sizeof division->name) : 0,
                  division ? division->name : "");
    cell(area, 3, row, text, 2, PIXEL_ORANGE, division ? LINK_COMPETITION : 0, division ? division->id : 0);
  }
  // The string from job_security_word is a temporary that lives until this call has returned, so
  // its c_str() must not be kept beyond it.
  d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 4, row, BOX_FILL, PIXEL_DARK_PURPLE, 0, LAYOUT_CENTRED, 1, PIXEL_WHITE,
               job_security_word(e).c_str(), 0, 0, 0, area);
}

// The index counts through the whole sorted list, not one page; -1 means that no listed club has a
// human manager.
int32_t first_human_club_row(const JOB_LIST& list) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (is_human_managed_club(club_at(list[i].club), 0, 1, nullptr, nullptr)) return static_cast<int32_t>(i);
  return -1;
}

}  // namespace

std::vector<JOB_ENTRY> collect_job_information(int32_t nation) {
  JOB_LIST list;
  for (int32_t i = 0; i < db_club_count; ++i) {
    const CLUB& club = db_clubs[i];
    if (!listed_club(club, nation)) continue;
    const STAFF* manager = manager_of(&club);
    const int16_t security = manager && manager_manager ? manager_manager->get_job_security(&club) : int16_t{0};
    // A managed club is listed only while its security is below JOB_INSECURE_BELOW; a club without
    // a manager gets past this test.
    if (manager && security >= JOB_INSECURE_BELOW) continue;
    // Vacancies carry security 0, which sorts them ahead of every manager with a positive value.
    list.push_back({club.id, manager ? manager->id : -1, manager ? security : int16_t{0}});
  }
  // The stable sort keeps clubs of equal security, the vacancies among them, in database order.
  std::stable_sort(list.begin(), list.end(), compare_job_security);
  return list;
}

// The comparison has to stay strict: stable_sort needs a false result for equal elements, so <=
// would break it.
bool compare_job_security(const JOB_ENTRY& a, const JOB_ENTRY& b) { return a.security < b.security; }

// The vacancy is tested first, because its security of 0 would otherwise read as "Very Insecure".
// For managers 3000 is still "Very Insecure", 3001 to 3500 is "Insecure" and 3501 upwards is
// "Slightly Insecure".
std::string job_security_word(const JOB_ENTRY& e) {
  char text[80];
  // ldb-templates
  if (e.manager < 0) format_text(text, sizeof text, "Available");
  else if (e.security <= 3000) format_text(text, sizeof text, "Very Insecure");
  else if (e.security <= 3500) format_text(text, sizeof text, "Insecure<%s - COMMENT - job insecure>", "");
  else format_text(text, sizeof text, "Slightly Insecure");
  return text;
}

int open_job_information_screen() {
  if (!screen_manager.open_screen(draw_job_information_screen, job_information_screen_event, 0, nullptr,
                                  free_job_information_list))
    return 0;
  set_slot(JOB_INFO_SLOT_NATION, list_nation_of_manager(menubar_owner()));
  // A list slot of 0 means nothing is kept, which makes the first draw collect.
  for (const int s : {JOB_INFO_SLOT_LIST, JOB_INFO_SLOT_COUNT, JOB_INFO_SLOT_ROW, JOB_INFO_SLOT_AREA}) set_slot(s, 0);
  set_slot(JOB_INFO_SLOT_PAGE, 1);
  set_slot(JOB_INFO_SLOT_PAGES, 1);
  // Asks for one move to the human manager's club; the draw that carries it out clears the flag.
  set_slot(JOB_INFO_SLOT_FIND_HUMAN, 1);
  return 1;
}

void draw_job_information_screen() {
  set_random_background();
  draw_world_list_title("Job Information");
  const int32_t nation = slot(JOB_INFO_SLOT_NATION);
  // With no nation found for the slot the screen is in its International form: the heading says so
  // and the menu gets -1 as its choice.
  const NATION* shown = nation_at(nation);
  char heading[80];
  if (shown) std::snprintf(heading, sizeof heading, "%.*s", static_cast<int>(sizeof shown->name), shown->name);
  else std::snprintf(heading, sizeof heading, "%s", text_of(kInternational).c_str());
  add_world_list_heading(heading);
  const int16_t menu = add_choice_drop_down(110, 145, 235, 165, "View");
  add_nation_menu_entries(menu, kInternational, JOB_INFO_VIEW, shown ? nation : -1);

  const JOB_LIST* list = kept_list();
  // Collecting walks through the whole club database, so it is done only when no list is kept.
  if (!list) {
    bool failed = false;
    list = keep_world_list(JOB_INFO_SLOT_LIST, JOB_INFO_SLOT_COUNT, collect_job_information(nation), &failed);
    // A failure to keep the list is reported here, apart from a list that is merely empty, which
    // gets its own message below.
    if (failed) return report_failure(kSource, __LINE__);
  }
  if (!list || list->empty()) return draw_empty_world_list("There is no job information available.");
  const int32_t count = static_cast<int32_t>(list->size());
  const int32_t rows = list_rows_per_page(kRowFont);
  const int32_t human = first_human_club_row(*list);
  int32_t asked = slot(JOB_INFO_SLOT_PAGE);
  // A list too long for one page first turns to the page with the human club. Clearing the flag
  // here also skips the scrolling step further down, which is meant for short lists.
  if (count > LIST_ONE_PAGE_ROWS && slot(JOB_INFO_SLOT_FIND_HUMAN)) {
    asked = list_page_of(human, rows);
    set_slot(JOB_INFO_SLOT_FIND_HUMAN, 0);
  }
  const LIST_PAGING paging = list_paging(count, rows, asked);
  // The page worked out by list_paging is stored, not the asked one, so the next step starts from
  // the page really shown.
  set_slot(JOB_INFO_SLOT_PAGE, paging.page);
  set_slot(JOB_INFO_SLOT_PAGES, paging.pages);
  if (paging.pages > 1) add_page_control(780, 145, paging.page, paging.pages, 0, JOB_INFO_BACK, JOB_INFO_FORWARD, 0);
  static const uint8_t kWidths[5] = {10, 6, 5, 2, 5};
  const int16_t area = d().add_area(110, 170, 780, 535, 5, kWidths, rows, nullptr, BOX_SHADE, 0, -1);
  // Rows count from 0 on each page: with paging.first at 50, row 3 shows entry 53.
  for (int32_t r = 0; r < paging.rows; ++r) draw_row(area, r, (*list)[static_cast<std::size_t>(paging.first + r)]);
  int32_t first_row = slot(JOB_INFO_SLOT_ROW);
  if (slot(JOB_INFO_SLOT_FIND_HUMAN)) {
    // Puts the human club about halfway down: with human at 30 and 20 rows the first row is 20.
    // Near the top, or with human at -1, the result would be negative and becomes 0.
    first_row = std::max(human - rows / 2, 0);
    set_slot(JOB_INFO_SLOT_FIND_HUMAN, 0);
    set_slot(JOB_INFO_SLOT_ROW, first_row);
  }
  finish_world_list(area, first_row, JOB_INFO_SLOT_AREA);
}

int job_information_screen_event(int widget) {
  const auto [action, value] = read_world_list_event(widget, kept_list() != nullptr, JOB_INFO_SLOT_ROW, JOB_INFO_SLOT_AREA);
  const int32_t page = slot(JOB_INFO_SLOT_PAGE), pages = slot(JOB_INFO_SLOT_PAGES);
  switch (action) {
    case JOB_INFO_VIEW:
      // -1 is the International choice; any other value must be in the nation menu, or the screen
      // is redrawn with its old nation.
      if (value != -1 && !nation_menu_lists(value)) return SCREEN_REDRAW_AGAIN;
      set_slot(JOB_INFO_SLOT_NATION, value);
      // Without this the next draw would show the old nation's list. It also resets the page but
      // not the scroll row, which is therefore cleared separately.
      free_job_information_list();
      set_slot(JOB_INFO_SLOT_ROW, 0);
      return SCREEN_REDRAW_AGAIN;
    case JOB_INFO_BACK:
    case JOB_INFO_FORWARD:
      set_slot(JOB_INFO_SLOT_PAGE, step_list_page(page, pages, action == JOB_INFO_BACK ? -1 : 1));
      return SCREEN_REDRAW_AGAIN;
    default: break;
  }
  return world_list_menubar_result(widget);
}

// Also handed to open_screen as the screen's clean-up function. The object is freed through its
// slot, so that comes before the slot is zeroed; afterwards kept_list finds nothing and the next
// draw collects afresh from page 1.
void free_job_information_list() {
  free_screen_object(JOB_INFO_SLOT_LIST);
  set_slot(JOB_INFO_SLOT_LIST, 0);
  set_slot(JOB_INFO_SLOT_COUNT, 0);
  set_slot(JOB_INFO_SLOT_PAGE, 1);
}

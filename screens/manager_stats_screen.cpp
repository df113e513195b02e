/*
 * Ranks the managers in the database by one of sixteen career measures and shows them as a table
 * with pages and scrolling. A draw collects the managers of the chosen nation, sorts them and
 * keeps the result under a screen slot; later draws reuse the kept list until a change of nation
 * or view discards it. The sort and the value column take their figures from the same key
 * function, so a manager's place and his text rest on the same numbers. Everything the screen
 * remembers lives in screen-manager slots: opening fills them, events change them and then ask for
 * a new draw.
 */
#include "screens/manager_stats_screen.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "club/cash.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/non_player.h"
#include "database/person_names.h"
#include "database/staff.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "screens/list_nation_menu.h"
#include "screens/screen_frame.h"
#include "screens/screen_objects.h"
#include "screens/staff_screens.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {

constexpr const char* kSource = "manager_screens";
constexpr int kRowFont = 3;
// The same flags go to the conversion and to the formatting in money(), so that both treat an
// amount alike.
constexpr int kMoneyFlags = 5;
// Equal to the lower bound of "Average" in staff_reputation_word: a manager whose key can sink to
// -1 is therefore one worded "Poor" or "Very Poor".
constexpr int32_t kSinkingReputation = 3750;

using STATS_LIST = std::vector<MANAGER_STATS>;

DISPLAY& d() { return screen_manager.served_display(); }
int32_t slot(int s) { return screen_manager.get_param(s); }
void set_slot(int s, int32_t v) { screen_manager.set_param(s, v); }

// Takes a club job or a national job, since both use the same codes. A player-manager counts as
// managing.
bool manages(int8_t job) { return job == JOB_MANAGER || job == JOB_PLAYER_MANAGER; }

// ldb-templates
const char* const kViewNames[MANAGER_STATS_VIEWS] = {
    " World Reputation",           " Manager Points",           " Period at Current Club",
    " Number of Manager Jobs",     " Longest Period at a Club", " Shortest Period at a Club",
    " Number of Cups Won",         " Number of Leagues Won",    " Number of Awards Won",
    " Overall Match Record",       " Number of Players Bought", " Number of Players Sold",
    " Highest Transfer Fee Paid",  " Highest Transfer Fee Received", " Total Transfer Fees Paid",
    " Total Transfer Fees Received"};

// Gives the heading and the drop-down entries alike. With a nation chosen, view 1 reads
// "Reputation in" that nation; the other views keep their fixed names. A view outside 1 to 16
// gives an empty string.
std::string view_name(int32_t view, int32_t nation) {
  char text[160] = "";
  const NATION* n = nation_at(nation);
  if (view == STATS_REPUTATION && n) {
    char name[80];
    // The field's size as precision stops the read at the end of the name field, even when the
    // name fills it without a closing zero.
    std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof n->name), n->name);
    // The name class is passed twice, once for each {} of the template, ahead of the name itself.
    format_text(text, sizeof text, " Reputation in {}<%s - nation>{}", n->name_class, n->name_class, name);
  } else if (view >= 1 && view <= MANAGER_STATS_VIEWS) {
    format_text(text, sizeof text, kViewNames[view - 1]);
  }
  return text;
}

// A club of -1 means that there is no such spell: it counts 0 days and the dates are not looked
// at.
int32_t spell_days(int32_t club, DATE start, DATE end) { return club == -1 ? 0 : end.days_between(start); }

// With a nation chosen this is the home reputation, whichever nation it is; over all nations it is
// the world reputation. Without non-player data it is 0.
int32_t reputation_of(const STAFF* person, int32_t nation) {
  const NON_PLAYER* np = non_player_data_of(person);
  if (!np) return 0;
  return nation >= 0 ? np->home_reputation : np->world_reputation;
}

std::string money(int64_t base) {
  char text[64] = "";
  format_cash(text, sizeof text, display_money_64(base, kMoneyFlags), kMoneyFlags);
  return text;
}

std::string days_text(int64_t days) {
  char text[64];
  // The template's %ld needs a long, and int64_t may be another type, hence the cast.
  format_text(text, sizeof text, "<%ld - days> days", static_cast<long>(days));
  return text;
}

std::string count_text(int64_t n) {
  char text[32];
  std::snprintf(text, sizeof text, "%ld", static_cast<long>(n));
  return text;
}

std::string name_of(const STAFF* person, int style) {
  char name[PERSON_NAME_CAPACITY + 1] = "";
  if (person) staff_name(person, name, sizeof name, style);
  return name;
}

const STATS_LIST* kept_list() { return find_screen_value<STATS_LIST>(MANAGER_STATS_SLOT_LIST); }

// The kept list is filtered by one nation and sorted by one view, so a change of either must drop
// it. Setting the find flag again makes the next draw go to the first human manager in the new
// order.
void forget_list() {
  free_manager_stats_list();
  set_slot(MANAGER_STATS_SLOT_PAGE, 1);
  set_slot(MANAGER_STATS_SLOT_PAGES, 1);
  set_slot(MANAGER_STATS_SLOT_FIND_HUMAN, 1);
}

void draw_view_bar(int32_t view, int32_t nation) {
  add_world_list_heading(view_name(view, nation).c_str());
  const int16_t menu = add_choice_drop_down(105, 85, 120, 105, nullptr);
  for (int32_t v = 1; v <= MANAGER_STATS_VIEWS; ++v) {
    add_choice_entry(menu, view_name(v, nation).c_str(), v == view, MANAGER_STATS_VIEW, v);
    // The separators split the menu into views 1-2, 3-6, 7-10 and 11-16.
    if (v == 2 || v == 6 || v == 10) add_choice_separator(menu);
  }
}

// Column 2: the club of the spell in the spell views, else his club and national side.
void job_cell(int16_t area, int row, const MANAGER_STATS& m, const STAFF* person, int32_t view) {
  char text[GUIO_TEXT_SIZE] = "";
  char club_text[100] = "", team_text[100] = "";
  const CLUB* link = nullptr;
  if (view == STATS_LONGEST_SPELL || view == STATS_SHORTEST_SPELL) {
    link = club_at(view == STATS_LONGEST_SPELL ? m.longest_club : m.shortest_club);
    if (link) club_name(link, 0, text, sizeof text, 1, 0);
  } else {
    // A job other than manager leaves the club or the national side out: someone who coaches a
    // club and manages a nation is shown with the nation alone.
    const CLUB* club = person && manages(person->club_job) ? club_of(person) : nullptr;
    const CLUB* team = person && manages(person->national_job) ? national_team_of(person) : nullptr;
    if (club) club_name(club, 0, club_text, sizeof club_text, 1, 0);
    if (team) club_name(team, 0, team_text, sizeof team_text, 1, 0);
    // With both jobs the text reads "Club/Nation", and the single link of the cell goes to the
    // club.
    if (club && team) std::snprintf(text, sizeof text, "%s/%s", club_text, team_text);
    else std::snprintf(text, sizeof text, "%s", club ? club_text : team_text);
    link = club ? club : team;
    if (!link) format_text(text, sizeof text, "No Club/Nation");
  }
  d().add_guio(link ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 2, row, 0, 0, 0, TEXT_LEFT, 2, PIXEL_YELLOW, text, 0,
               link ? LINK_CLUB : 0, link ? link->id : -1, area);
}

}  // namespace

// The bounds are tried from the top and the first one reached wins: 7499 misses 7500, reaches 6500
// and gives "Good". Anything under 1250, negative values included, is "Very Poor".
std::string staff_reputation_word(int32_t r) {
  // ldb-templates
  const char* word = r >= 9500   ? "World Class<%s - COMMENT - staff reputation>"
                     : r >= 8500 ? "Superb<%s - COMMENT - staff reputation>"
                     : r >= 7500 ? "Very Good<%s - COMMENT - staff reputation>"
                     : r >= 6500 ? "Good<%s - COMMENT - staff reputation>"
                     : r >= 5250 ? "Fair<%s - COMMENT - staff reputation>"
                     : r >= 3750 ? "Average<%s - COMMENT - staff reputation>"
                     : r >= 1250 ? "Poor<%s - COMMENT - staff reputation>"
                                 : "Very Poor<%s - COMMENT - staff reputation>";
  char text[80];
  format_text(text, sizeof text, word, "");
  return text;
}

// The counts come from the statistics record, but reputation, age, present club and joining date
// are read from the database at the time of the call.
int64_t manager_stat_key(const MANAGER_STATS& m, const MANAGER_STATS_CONTEXT& c) {
  const STAFF* person = staff_at(m.person);
  switch (c.view) {
    case STATS_REPUTATION: {
      const int32_t r = reputation_of(person, c.nation);
      const bool human = person && is_seat_index(person->id);
      const bool untried = human ? m.matches < 50 : person && person->age < 35;
      // A human is untried below 50 matches, anyone else below the age of 35. With a reputation of
      // 3000 such a manager gets -1 and ranks under even a reputation of 0; from 3750 on his real
      // figure counts.
      return r < kSinkingReputation && untried ? -1 : r;
    }
    case STATS_POINTS: {
      // Over all nations the year's points count. In a nation view points count only for a job
      // held there now: the club points if his club belongs to the nation, the national points if
      // he has its national side, or both added.
      if (c.nation < 0) return m.year_points;
      int64_t points = 0;
      const CLUB* club = club_of(person);
      const CLUB* team = national_team_of(person);
      if (club && !is_national_team(club) && club->nation == c.nation) points += m.club_points;
      if (team && team->nation == c.nation) points += m.national_points;
      return points;
    }
    case STATS_CURRENT_SPELL: {
      const CLUB* club = club_of(person);
      if (!club || is_national_team(club)) return 0;
      const DATE joined = person->club_job_date;
      return c.today.days_between(joined);
    }
    case STATS_JOBS: return int64_t{m.club_jobs} + m.national_jobs;
    case STATS_LONGEST_SPELL: return spell_days(m.longest_club, m.longest_start, m.longest_end);
    case STATS_SHORTEST_SPELL: return spell_days(m.shortest_club, m.shortest_start, m.shortest_end);
    case STATS_CUPS: return m.cup_wins;
    case STATS_LEAGUES: return m.league_titles;
    case STATS_AWARDS: return m.awards;
    case STATS_MATCH_RECORD: {
      const int32_t played = m.matches, won = m.wins;
      // The win percentage is weighted by the matches, capped at 100: 30 wins in 60 give 50 * 60 =
      // 3000, 90 wins in 180 give 50 * 100 = 5000. The -1 for no matches ranks below a manager who
      // played and won nothing, who gets 0.
      return played > 0 ? int64_t{won * 100 / played} * std::min(played, 100) : -1;
    }
    case STATS_BOUGHT: return m.bought;
    case STATS_SOLD: return m.sold;
    case STATS_HIGHEST_PAID: return m.biggest_purchase.value;
    case STATS_HIGHEST_RECEIVED: return m.biggest_sale.value;
    case STATS_TOTAL_PAID: return m.total_spent;
    case STATS_TOTAL_RECEIVED: return m.total_received;
    default: return 0;
  }
}

std::vector<MANAGER_STATS> collect_manager_stats(int32_t nation) {
  STATS_LIST list;
  if (!staff_records) return list;
  for (int32_t p = 0; p < db_staff_count; ++p) {
    const STAFF* s = &db_staff[p];
    if (!non_player_data_of(s) || !(manages(s->club_job) || manages(s->national_job))) continue;
    const MANAGER_STATS m = staff_records->manager_stats_view(s);
    // A manager stays in a nation's list when either his club points or his national points belong
    // to that nation; -1 skips the test.
    if (nation >= 0 && m.club_points_nation != nation && m.national_points_nation != nation) continue;
    list.push_back(m);
  }
  return list;
}

namespace {

// A manager ranked: his view's measure and his name ("Second, First") worked out once.
struct RANKED_MANAGER {
  int64_t key;
  std::string name;
  // The manager's place in the unsorted list. The sort moves these small entries, and the full
  // records are copied once, in the final order.
  std::size_t at;
};

// The order of the view: its measure (the shortest spell the smallest first), then the
// names; the sort keeps the rest as collected.
bool compare_manager_stats(const RANKED_MANAGER& a, const RANKED_MANAGER& b, const MANAGER_STATS_CONTEXT& context) {
  if (a.key != b.key) return context.view == STATS_SHORTEST_SPELL ? a.key < b.key : a.key > b.key;
  return compare_text(a.name.c_str(), b.name.c_str(), 0, PERSON_NAME_CAPACITY) < 0;
}

}  // namespace

void sort_manager_stats(std::vector<MANAGER_STATS>& list, const MANAGER_STATS_CONTEXT& context) {
  std::vector<RANKED_MANAGER> ranked;
  ranked.reserve(list.size());
  // Key and name are worked out before the sort, because a comparison would otherwise look up two
  // people and build their names again and again.
  for (std::size_t i = 0; i < list.size(); ++i)
    ranked.push_back({manager_stat_key(list[i], context), name_of(staff_at(list[i].person), 3), i});
  std::stable_sort(ranked.begin(), ranked.end(), [&context](const RANKED_MANAGER& a, const RANKED_MANAGER& b) {
    return compare_manager_stats(a, b, context);
  });
  std::vector<MANAGER_STATS> sorted;
  sorted.reserve(list.size());
  for (const RANKED_MANAGER& r : ranked) sorted.push_back(list[r.at]);
  list = std::move(sorted);
}

std::string manager_stat_text(const MANAGER_STATS& m, const MANAGER_STATS_CONTEXT& c) {
  const STAFF* person = staff_at(m.person);
  const int64_t key = manager_stat_key(m, c);
  switch (c.view) {
    // The word is made from the real reputation and not from the key, so an untried manager who
    // ranks last with -1 still shows his proper word.
    case STATS_REPUTATION: return staff_reputation_word(reputation_of(person, c.nation));
    case STATS_CURRENT_SPELL: {
      const CLUB* club = club_of(person);
      return club && !is_national_team(club) ? days_text(key) : "-";
    }
    case STATS_LONGEST_SPELL:
    case STATS_SHORTEST_SPELL:
      return (c.view == STATS_LONGEST_SPELL ? m.longest_club : m.shortest_club) == -1 ? "-" : days_text(key);
    case STATS_MATCH_RECORD: {
      if (m.matches <= 0) return "-";
      char text[64];
      format_text(text, sizeof text, "P<%d - played>/W<%d - won>", static_cast<int>(m.matches),
                  static_cast<int>(m.wins));
      return text;
    }
    case STATS_HIGHEST_PAID:
    case STATS_HIGHEST_RECEIVED:
    case STATS_TOTAL_PAID:
    case STATS_TOTAL_RECEIVED: return key == 0 ? "-" : money(key);
    default: return count_text(key);
  }
}

// A human is recognised by a person number that is a seat index. As the list is sorted, the first
// one found is the best placed.
int32_t first_human_manager_row(const std::vector<MANAGER_STATS>& list) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (is_seat_index(list[i].person)) return static_cast<int32_t>(i);
  return -1;
}

int open_manager_stats_screen() {
  if (!screen_manager.open_screen(draw_manager_stats_screen, manager_stats_screen_event, 0, nullptr,
                                  free_manager_stats_list))
    return 0;
  set_slot(MANAGER_STATS_SLOT_NATION, list_nation_of_manager(menubar_owner()));
  // A handle of 0 means that no list is kept, so the first draw collects and sorts one.
  set_slot(MANAGER_STATS_SLOT_LIST, 0);
  set_slot(MANAGER_STATS_SLOT_COUNT, 0);
  set_slot(MANAGER_STATS_SLOT_PAGE, 1);
  set_slot(MANAGER_STATS_SLOT_PAGES, 1);
  set_slot(MANAGER_STATS_SLOT_ROW, 0);
  set_slot(MANAGER_STATS_SLOT_AREA, 0);
  set_slot(MANAGER_STATS_SLOT_FIND_HUMAN, 1);
  set_slot(MANAGER_STATS_SLOT_VIEW, STATS_REPUTATION);
  return 1;
}

void draw_manager_stats_screen() {
  set_random_background();
  draw_world_list_title("Manager Stats");
  const int32_t nation = slot(MANAGER_STATS_SLOT_NATION);
  int32_t view = slot(MANAGER_STATS_SLOT_VIEW);
  // An unknown view is drawn as the reputation view; the slot itself is left as it was.
  if (view < 1 || view > MANAGER_STATS_VIEWS) view = STATS_REPUTATION;
  draw_view_bar(view, nation);
  const int16_t nations = add_choice_drop_down(110, 145, 235, 165, "Nation");
  add_nation_menu_entries(nations, " All Nations", MANAGER_STATS_NATION, nation);

  const MANAGER_STATS_CONTEXT context{view, nation, current_date};
  const STATS_LIST* list = kept_list();
  if (!list) {
    STATS_LIST collected = collect_manager_stats(nation);
    sort_manager_stats(collected, context);
    bool failed = false;
    // The list is moved into the screen's keeping and read from there on, here and in later draws.
    // The failure flag is tested before the empty case, which has its own message.
    list = keep_world_list(MANAGER_STATS_SLOT_LIST, MANAGER_STATS_SLOT_COUNT, std::move(collected), &failed);
    if (failed) return report_failure(kSource, __LINE__);
  }
  if (!list || list->empty()) return draw_empty_world_list("There are no manager stats available.");
  const int32_t count = static_cast<int32_t>(list->size());
  const int32_t rows = list_rows_per_page(kRowFont);
  const int32_t human = first_human_manager_row(*list);
  const bool find_human = slot(MANAGER_STATS_SLOT_FIND_HUMAN) != 0;
  int32_t asked = slot(MANAGER_STATS_SLOT_PAGE);
  // A long list is opened at the page of the first human manager. The flag is cleared at once, or
  // the page buttons would be overruled at every draw.
  if (count > LIST_ONE_PAGE_ROWS && find_human) {
    asked = list_page_of(human, rows);
    set_slot(MANAGER_STATS_SLOT_FIND_HUMAN, 0);
  }
  const LIST_PAGING paging = list_paging(count, rows, asked);
  // The page really shown is written back, since the event steps on from this slot.
  set_slot(MANAGER_STATS_SLOT_PAGE, paging.page);
  set_slot(MANAGER_STATS_SLOT_PAGES, paging.pages);
  if (paging.pages > 1) {
    const bool jumps = paging.pages > 10;
    add_page_control(780, 145, paging.page, paging.pages, jumps ? MANAGER_STATS_FIRST : 0, MANAGER_STATS_BACK,
                     MANAGER_STATS_FORWARD, jumps ? MANAGER_STATS_LAST : 0);
  }
  static const uint8_t kWidths[4] = {2, 12, 10, 3};
  const int16_t area = d().add_area(110, 170, 780, 535, 4, kWidths, rows, nullptr, BOX_SHADE, 0, -1);
  for (int32_t r = 0; r < paging.rows; ++r) {
    const MANAGER_STATS& m = (*list)[static_cast<std::size_t>(paging.first + r)];
    const STAFF* person = staff_at(m.person);
    // The rank counts through the pages: row 0 of a page whose first entry is 50 shows place 51.
    d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, r, BOX_FILL, PIXEL_NAVY, 0, LAYOUT_CENTRED, 1, PIXEL_WHITE,
                 ordinal_text(paging.first + r + 1, 0), 0, 0, 0, area);
    const std::string name = "  " + name_of(person, 1);
    d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 1, r, 0, 0, 0, TEXT_LEFT, 3,
                 is_seat_index(m.person) ? PIXEL_YELLOW : PIXEL_WHITE, name.c_str(), 0, LINK_PERSON, m.person, area);
    job_cell(area, r, m, person, view);
    d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 3, r, BOX_FILL, PIXEL_DARK_PURPLE, 0, LAYOUT_CENTRED, 1, PIXEL_WHITE,
                 manager_stat_text(m, context).c_str(), 0, 0, 0, area);
  }
  int32_t first_row = slot(MANAGER_STATS_SLOT_ROW);
  // Still set only when the paged branch above did not use it. The scroll then puts the human
  // manager mid-table: row 30 with 20 visible rows gives 30 - 10 = 20. Without a human the
  // subtraction goes negative and becomes 0.
  if (slot(MANAGER_STATS_SLOT_FIND_HUMAN)) {
    first_row = std::max(human - rows / 2, 0);
    set_slot(MANAGER_STATS_SLOT_FIND_HUMAN, 0);
    set_slot(MANAGER_STATS_SLOT_ROW, first_row);
  }
  finish_world_list(area, first_row, MANAGER_STATS_SLOT_AREA);
}

int manager_stats_screen_event(int widget) {
  const auto [action, value] =
      read_world_list_event(widget, kept_list() != nullptr, MANAGER_STATS_SLOT_ROW, MANAGER_STATS_SLOT_AREA);
  const int32_t page = slot(MANAGER_STATS_SLOT_PAGE), pages = slot(MANAGER_STATS_SLOT_PAGES);
  // Paging leaves the kept list alone, so the redraw shows other rows of the same ranking without
  // collecting again.
  const auto to_page = [&](int32_t delta) {
    set_slot(MANAGER_STATS_SLOT_PAGE, step_list_page(page, pages, delta));
    return SCREEN_REDRAW_AGAIN;
  };
  switch (action) {
    case MANAGER_STATS_NATION:
      // Only a nation the drop-down lists now: a forged report changes nothing.
      if (value != -1 && !nation_menu_lists(value)) return SCREEN_REDRAW_AGAIN;
      set_slot(MANAGER_STATS_SLOT_NATION, value);
      forget_list();
      return SCREEN_REDRAW_AGAIN;
    case MANAGER_STATS_VIEW:
      if (value < 1 || value > MANAGER_STATS_VIEWS) return SCREEN_REDRAW_AGAIN;
      set_slot(MANAGER_STATS_SLOT_VIEW, value);
      forget_list();
      return SCREEN_REDRAW_AGAIN;
    // The two outer buttons move ten pages, not to the ends; they are drawn only when there are
    // more than ten pages.
    case MANAGER_STATS_FIRST: return to_page(-10);
    case MANAGER_STATS_BACK: return to_page(-1);
    case MANAGER_STATS_FORWARD: return to_page(1);
    case MANAGER_STATS_LAST: return to_page(10);
    default: break;
  }
  return world_list_menubar_result(widget);
}

// Handle and count are zeroed with the object, so that kept_list() finds nothing and the next draw
// starts afresh.
void free_manager_stats_list() {
  free_screen_object(MANAGER_STATS_SLOT_LIST);
  set_slot(MANAGER_STATS_SLOT_LIST, 0);
  set_slot(MANAGER_STATS_SLOT_COUNT, 0);
}

// The Results, Fixtures and Schedule views of the competition screen: one match day's
// played or unplayed matches under their round headings, and the dates of every round.
#include "screens/comp_results_view.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "comp/comp.h"
#include "comp/comp_util.h"
#include "comp/leagues/usa_mls.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "comp/cup.h"
#include "comp/friendly.h"
#include "comp/league.h"
#include "comp/reserve_comp.h"
#include "comp/round_names.h"
#include "database/city.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/stadium.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "match/match_record.h"
#include "people/human_manager.h"
#include "platform/date.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/comp_text.h"
#include "platform/llist.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "screens/comp_screens.h"
#include "screens/league_progress.h"
#include "screens/screen_frame.h"
#include "screens/screen_objects.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {

constexpr const char* kSource = "comp_results_view";
constexpr int kListFont = 3;
constexpr int kColumns = 9;
constexpr uint32_t kUnderline = BOX_LINE | BOX_LINE_HORIZONTAL | BOX_LINE_TOP;
// Stored in home_goals instead of a score. draw_fixture_row treats values below kAbandoned as real
// goals.
constexpr uint8_t kPostponed = 254, kAbandoned = 253;

int32_t slot(int s) { return screen_manager.get_param(s); }
void set_slot(int s, int32_t v) { screen_manager.set_param(s, v); }
DISPLAY& view_display() { return screen_manager.served_display(); }

using FIXTURE_LIST = std::vector<FIXTURE>;

// The slots and actions of one of the two date views.
struct DATE_VIEW {
  // Slot numbers. A year slot also carries a state: 0 means not looked up yet, 1 means looked up
  // and nothing found, and 2 or more is a real date together with its day slot.
  int day, year, prev_day, prev_year, next_day, next_year, list, first_row, area;
  int32_t back_action, next_action, heading_action, position_action;
  // 1 looks for played matches, 0 for unplayed ones. It also sets the direction of the first
  // search in shown_list.
  int played;  // the search's played argument
};
// The two views use separate slots, 8 to 16 here and 17 to 25 for fixtures, so each keeps its own
// date, list and scroll row when the user switches.
constexpr DATE_VIEW kResults = {8, 9, 10, 11, 12, 13, 14, 15, 16, COMP_RESULTS_BACK, COMP_RESULTS_NEXT,
                                COMP_RESULTS_ROUND, COMP_RESULTS_POSITION, 1};
constexpr DATE_VIEW kFixtures = {17, 18, 19, 20, 21, 22, 23, 24, 25, COMP_FIXTURES_BACK, COMP_FIXTURES_NEXT,
                                 COMP_FIXTURES_ROUND, COMP_FIXTURES_POSITION, 0};

// The day of the competition's matches from (day, year) forwards or backwards; year 1 none.
std::pair<int, int> find_day(int32_t comp, int day, int year, bool forward, int played, FIXTURE_LIST* out) {
  if (!fixture_manager) return {0, 1};
  // A forward search starts at the day's first slot and a backward one at its last, so the
  // starting day is covered in full. The search moves these variables to the day it finds.
  int y = year, d = day, s = forward ? 0 : FIXTURE_SLOTS - 1;
  LLIST list;
  list.init();
  const int found =
      fixture_manager->search_fixtures(&y, &d, &s, forward ? 1 : 0, comp, -1, -1, -1, -1, -2, out ? &list : nullptr,
                                       played, -2, -1, 1);
  if (out && list.first) {
    // Sorted before copying, so the vector has the order in which the rows are drawn and indexed.
    sort_fixture_list(&list);
    // Only nodes as long as a FIXTURE are copied, which makes the cast to FIXTURE valid.
    for (LLIST_NODE* n = list.first; n; n = n->next)
      if (n->data && n->length == static_cast<int16_t>(sizeof(FIXTURE))) out->push_back(*static_cast<FIXTURE*>(n->data));
  }
  // The list is emptied on every path; the caller's vector holds its own copies by then.
  list.free_nodes();
  return found > 0 ? std::pair<int, int>{d, y} : std::pair<int, int>{0, 1};
}

// Returns the matches of the view's date, finding that date first if necessary. Null means that
// the competition has no such matches.
const FIXTURE_LIST* shown_list(const DATE_VIEW& v, int32_t comp) {
  if (const FIXTURE_LIST* kept = find_screen_value<FIXTURE_LIST>(v.list)) return kept;
  // An earlier search found nothing, so later draws do not repeat it.
  if (slot(v.year) == 1) return nullptr;
  // On first use the view starts from today.
  if (slot(v.year) == 0) {
    set_slot(v.day, current_date.get_day_of_year());
    set_slot(v.year, current_date.get_year());
  }
  FIXTURE_LIST list;
  // Results look backwards and fixtures forwards, both from the stored day itself. Fixtures opened
  // on a day without matches thus land on the next day that has some.
  const auto [d, y] = find_day(comp, slot(v.day), slot(v.year), v.played == 0, v.played, &list);
  set_slot(v.day, d);
  // Stored even when it is 1, which is how the failed search is remembered.
  set_slot(v.year, y);
  if (y == 1) return nullptr;
  return keep_screen_value(v.list, std::move(list));
}

// Finds the dates that the two buttons lead to. It needs a valid shown date, so it may run only
// after shown_list has returned a list.
void look_up_neighbours(const DATE_VIEW& v, int32_t comp) {
  DATE shown;
  shown.set(slot(v.day), slot(v.year));
  // Year 0 asks for a search. A search without result stores year 1, so the end of the season is
  // not searched again at each draw.
  if (slot(v.prev_year) == 0) {
    // Starts one day away, as the search covers its starting day and would find the shown date
    // again.
    const DATE before = shown.subtract_days(1);
    const auto [d, y] = find_day(comp, before.get_day_of_year(), before.get_year(), false, v.played, nullptr);
    set_slot(v.prev_day, d);
    set_slot(v.prev_year, y);
  }
  if (slot(v.next_year) == 0) {
    const DATE after = shown.add_days(1);
    const auto [d, y] = find_day(comp, after.get_day_of_year(), after.get_year(), true, v.played, nullptr);
    set_slot(v.next_day, d);
    set_slot(v.next_year, y);
  }
}

void date_buttons(const DATE_VIEW& v, int top) {
  DISPLAY& d = view_display();
  const int16_t area = d.add_area(110, top, 360, top + 20, 2, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  char word[32], text[64];
  format_text(word, sizeof word, "Date");
  for (const bool back : {true, false}) {
    // Both 0 and 1 mean there is no date to go to. The button is then drawn greyed and without an
    // action.
    const bool exists = slot(back ? v.prev_year : v.next_year) >= 2;
    if (back) std::snprintf(text, sizeof text, "<< %s", word);
    else std::snprintf(text, sizeof text, "%s >>", word);
    d.add_guio(exists ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, back ? 0 : 1, 0, BOX_FILL | BOX_FRAME, PIXEL_GREY,
               PIXEL_GREY, exists ? LAYOUT_CENTRED : LAYOUT_GREYED, 1,
               exists ? PIXEL_WHITE : greyed_text_colour(PIXEL_GREY), text, 0,
               exists ? (back ? v.back_action : v.next_action) : 0, -1, area);
  }
}

// One of the small filled cells at either end of a match row. An action of 0 turns it into a plain
// label.
void badge_cell(int16_t area, int column, int row, const char* text, int32_t action, int32_t value) {
  view_display().add_guio(action ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, column, row, BOX_FILL, PIXEL_NAVY, 0,
                          LAYOUT_CENTRED, 1, PIXEL_WHITE, text, 0, action, value, area);
}

void division_badge(int16_t area, int column, int row, const CLUB* club) {
  const COMP_RECORD* division = club ? comp_at(club->division) : nullptr;
  char text[8] = "";
  // The precision limits the read to the field, which then needs no terminator, and snprintf cuts
  // the text to the buffer.
  if (division)
    std::snprintf(text, sizeof text, "%.*s", static_cast<int>(sizeof division->abbreviation), division->abbreviation);
  // The division is linked only if a live competition object exists for it; its abbreviation shows
  // in either case.
  badge_cell(area, column, row, text, division && comp_object(division->id) ? LINK_COMPETITION : 0,
             division ? division->id : 0);
}

// Shows the club's nation and links to that nation's national team, if it has one.
void nation_badge(int16_t area, int column, int row, const CLUB* club) {
  const NATION* nation = club ? nation_at(club->nation) : nullptr;
  const CLUB* team = nation ? nation_national_team(nation) : nullptr;
  char text[8] = "";
  if (nation) std::snprintf(text, sizeof text, "%.*s", static_cast<int>(sizeof nation->abbreviation), nation->abbreviation);
  badge_cell(area, column, row, text, team ? LINK_CLUB : 0, team ? team->id : 0);
}

// ldb-templates
constexpr const char* kConferences[3] = {"E<%s - COMMENT, Eastern Conference of the MLS>",
                                         "C<%s - COMMENT, Central Conference of the MLS>",
                                         "W<%s - COMMENT, Western Conference of the MLS>"};

// Chooses what stands beside a team: its league position, its conference, its division, its nation
// or an empty cell. The tests run from the most specific to the most general, and the first that
// fits ends the search.
void side_badge(const FIXTURE& f, bool home, int16_t area, int row, int32_t position_action, int32_t index) {
  const int column = home ? 0 : 8;
  const CLUB* club = home ? f.home() : f.away();
  const COMP_RECORD* record = f.comp();
  COMP* comp = comp_object(f.comp_id);
  // A stage number outside -1 to last_stage gives null, and the league case below is then passed
  // over.
  COMP* stage = comp && f.stage <= comp->last_stage && f.stage >= -1 ? comp->get_stage(f.stage) : nullptr;
  char text[64] = "";
  // For an ordinary league match the badge is the club's place in the table. The value passed is
  // the match's index in the list, which the position action needs to find the match again.
  if (LEAGUE* league = as_league_comp(stage); league && f.comp_id != idx::AMERICAN_MAJOR_LEAGUE &&
                                              record && !is_special_comp(record)) {
    const TABLE_ROW* row_of = league->find_row(club);
    // Table positions count from 0, so the leader's 0 is shown as first.
    if (row_of) std::snprintf(text, sizeof text, "%s", ordinal_text(row_of->position + 1, 0));
    badge_cell(area, column, row, text, row_of ? position_action : 0, index);
    return;
  }
  // This competition is kept out of the league case above and shows the club's conference instead.
  // The same division code builds the link to that stage.
  if (f.comp_id == idx::AMERICAN_MAJOR_LEAGUE && record) {
    const int code = usa_mls_division_code(club);
    format_text(text, sizeof text, kConferences[code == 1043 ? 0 : code == 1147 ? 1 : 2], "");
    int32_t link = 0;
    const bool linked = pack_stage_link(f.comp_id, static_cast<int16_t>(code), 0, &link);
    badge_cell(area, column, row, text, linked ? LINK_COMPETITION_STAGE : 0, link);
    return;
  }
  const bool first_team = home ? f.home_first_team : f.away_first_team;
  // In a friendly, clubs of the same nation are told apart by division and other clubs by nation.
  // National teams get an empty cell.
  if (record && FRIENDLY::is_own_comp(record)) {
    const CLUB* other = home ? f.away() : f.home();
    if (club && other && club->nation == other->nation && comp_at(club->division)) division_badge(area, column, row, club);
    else if (club && !is_national_team(club)) nation_badge(area, column, row, club);
    else badge_cell(area, column, row, "", 0, 0);
    return;
  }
  // A club that is not playing its first team falls through, so no first-team division appears
  // beside it.
  if (comp && comp->scope == SCOPE_NATION_CLUBS && club && comp_at(club->division) && first_team) {
    division_badge(area, column, row, club);
    return;
  }
  if (comp && comp->scope == SCOPE_CLUBS_OF_NATIONS) {
    nation_badge(area, column, row, club);
    return;
  }
  badge_cell(area, column, row, "", 0, 0);
}

// ldb-templates
constexpr const char* kInnerMarkers[] = {"e", "p", "s", "a", "w", "ww"};
// ldb-templates
constexpr const char* kOddScores[4] = {"P    <%s - COMMENT - postponed>", "    P<%s - COMMENT - postponed>",
                                       "A    <%s - COMMENT - abandoned>", "    A<%s - COMMENT - abandoned>"};

// inner selects the marker next to the score, otherwise the one on the outer side of the team
// name. Outcome 3 gives "e" as an inner marker and nothing as an outer one; outcome -4 gives "4"
// as an outer marker.
void marker_text(int8_t outcome, bool inner, char* out, std::size_t size) {
  // Unlisted outcomes write nothing further, so the text must start out empty.
  out[0] = 0;
  if (inner) {
    const int i = outcome == 3 ? 0 : outcome == 4 ? 1 : outcome == 5 ? 2 : outcome == 6 ? 3 : outcome == 8 ? 4 : -1;
    if (i >= 0) format_text(out, size, kInnerMarkers[i]);
  } else if (outcome == 1 || outcome == 2) {
    format_text(out, size, kInnerMarkers[outcome == 1 ? 4 : 5]);
  } else if (outcome < 0) {
    std::snprintf(out, size, "%d", -outcome);
  }
}

// The match number alone is not enough; the clubs and the date must agree as well before the
// report is linked.
bool match_kept(const FIXTURE& f) {
  return match_stats_store && f.match_number >= 0 &&
         match_stats_store->is_match_of(f.match_number, f.home_id, f.away_id, f.day, f.year);
}

}  // namespace

// Draws one match across nine columns, mirrored about the score in column 4: badges in 0 and 8,
// outer markers in 1 and 7, names in 2 and 6, inner markers in 3 and 5. It moves row on by one, or
// by two when a neutral ground is named below. Returns false, with nothing drawn, if a pointer is
// null.
bool draw_fixture_row(const FIXTURE* fixture, int16_t area, int* row, int32_t position_action, int32_t index) {
  if (!fixture || !row) {
    report_failure(kSource, __LINE__);
    return false;
  }
  const FIXTURE& f = *fixture;
  DISPLAY& d = view_display();
  char text[GUIO_TEXT_SIZE];
  const int r = *row;
  for (const bool home : {true, false}) {
    side_badge(f, home, area, r, position_action, index);
    const CLUB* club = home ? f.home() : f.away();
    // A side that is not the first team gets a different form of the club's name and a link to
    // another view of the club.
    const bool first_team = home ? f.home_first_team : f.away_first_team;
    char name[100] = "";
    if (club) club_name(club, first_team ? 0 : 1, name, sizeof name, 1, 0);
    const bool human = club && is_human_managed_club(club, 1, 0, nullptr, nullptr);
    d.add_guio(club ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, home ? 2 : 6, r, 0, 0, 0, TEXT_LEFT, kListFont,
               human ? PIXEL_YELLOW : PIXEL_WHITE, name, 0, club ? (first_team ? LINK_CLUB : LINK_CLUB_VIEW_2) : 0,
               club ? club->id : 0, area);
    const int8_t outcome = home ? f.home_outcome : f.away_outcome;
    const uint8_t aggregate = home ? f.home_aggregate : f.away_aggregate;
    // The home value decides for both sides, so either both aggregates are shown or neither is.
    const bool by_aggregate = f.home_aggregate != FIXTURE_NO_RESULT;
    if (by_aggregate) std::snprintf(text, sizeof text, "%d", aggregate);
    else marker_text(outcome, false, text, sizeof text);
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, home ? 1 : 7, r, 0, 0, 0, LAYOUT_CENTRED, by_aggregate ? kListFont : 1,
               PIXEL_YELLOW, text, 0, 0, 0, area);
  }
  // No result yet: the middle cell offers the match for watching instead of a score.
  if (f.home_goals == FIXTURE_NO_RESULT) {
    const STAFF* viewer = menubar_owner();
    const bool watched = human_manager && viewer && human_manager->is_watched_match(&f, viewer);
    // ldb-templates
    static const char* const kUnplayed[2] = {"view", "v"};
    format_text(text, sizeof text, kUnplayed[watched ? 0 : 1]);
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 4, r, 0, 0, 0, LAYOUT_CENTRED, watched ? 1 : kListFont,
               watched ? PIXEL_YELLOW : PIXEL_PALE_CYAN, text, 0, LINK_WATCH_MATCH, add_watch_link_fixture(f), area);
  } else {
    for (const bool home : {true, false}) {
      marker_text(home ? f.home_outcome : f.away_outcome, true, text, sizeof text);
      d.add_guio(GUIO_LABEL, 0, 0, 0, 0, home ? 3 : 5, r, 0, 0, 0, 64, 1, PIXEL_YELLOW, text, 0, 0, 0, area);
    }
    const bool kept = match_kept(f);
    char left[64], right[64];
    int32_t left_link = 0;
    // A postponed or abandoned match shows a letter on each side of the colon in place of goals.
    if (f.home_goals == kPostponed) {
      format_text(left, sizeof left, kOddScores[0], "");
      format_text(right, sizeof right, kOddScores[1], "");
    } else if (f.home_goals == kAbandoned) {
      format_text(left, sizeof left, kOddScores[2], "");
      format_text(right, sizeof right, kOddScores[3], "");
      // An abandoned match can still have a report, so its cell is linked when the match is kept.
      // A postponed one stays unlinked.
      left_link = kept ? LINK_MATCH : 0;
    } else {
      // When home_goals_aet holds a value, both numbers come from the aet fields. The choice is
      // made on the home field so that the two sides match.
      const bool aet = f.home_goals_aet != FIXTURE_NO_RESULT;
      std::snprintf(left, sizeof left, "%d    ", aet ? f.home_goals_aet : f.home_goals);
      std::snprintf(right, sizeof right, "    %d", aet ? f.away_goals_aet : f.away_goals);
    }
    // The score's three cells share column 4: home goals, the colon (the report's link)
    // and the away goals.
    const std::string score = std::string(left) + ":" + right;
    // Needs a kept match in both cases: an abandoned one through left_link, a scored one because
    // its goals lie below 253.
    const bool linked = left_link || (kept && f.home_goals < kAbandoned);
    d.add_guio(linked ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 4, r, 0, 0, 0, LAYOUT_CENTRED, kListFont,
               PIXEL_PALE_CYAN, score.c_str(), 0, linked ? LINK_MATCH : 0, linked ? f.match_number : 0, area);
  }
  *row += 1;
  // The ground is named only for a match at a neutral one.
  const STADIUM* ground = f.neutral ? f.stadium() : nullptr;
  if (ground) {
    char name[60], place[GUIO_TEXT_SIZE];
    std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof ground->name), ground->name);
    if (const CITY* city = city_of(ground)) {
      char town[30];
      std::snprintf(town, sizeof town, "%.*s", static_cast<int>(sizeof city->name), city->name);
      format_text(place, sizeof place, "{}<%s - stadium>{}, {}<%s - city>{}", ground->name_class, ground->name_class,
                  city->name_class, city->name_class, name, town);
    } else {
      std::snprintf(place, sizeof place, "%s", name);
    }
    // The label is as wide as its measured text and starts at a fixed x, so it is not limited to
    // one of the narrow columns.
    d.add_guio(GUIO_LABEL, 180, 0, 180 + get_text_width(2, place), 0, 0, *row, 0, 0, 0, TEXT_LEFT, 2, PIXEL_ORANGE,
               place, 0, 0, 0, area);
    *row += 1;
  }
  return true;
}

// Draws one date of the Results or the Fixtures view: the date buttons, the date itself and the
// matches grouped by round.
void draw_date_view(COMP* comp, bool results, int top, int bottom) {
  if (!comp) {
    report_failure(kSource, __LINE__);
    return;
  }
  const DATE_VIEW& v = results ? kResults : kFixtures;
  DISPLAY& d = view_display();
  char text[GUIO_TEXT_SIZE];
  const FIXTURE_LIST* list = shown_list(v, comp->record_id);
  // Without a list there is no valid date either, so the buttons and the heading are left out too.
  if (!list) {
    // ldb-templates
    static const char* const kNone[2] = {"No matches have been played.", "No fixtures have been scheduled."};
    format_text(text, sizeof text, kNone[results ? 0 : 1]);
    add_view_text(top, bottom, kListFont, text);
    return;
  }
  // Must come before date_buttons, which reads the neighbour slots to decide which buttons are
  // live.
  look_up_neighbours(v, comp->record_id);
  date_buttons(v, top);
  DATE shown;
  shown.set(slot(v.day), slot(v.year));
  // The year is written only when it differs from the current one.
  if (shown.get_year() == current_date.get_year()) shown.format_long_weekday_date(text, sizeof text, 255);
  else shown.format_long_weekday_date_year(text, sizeof text, 255);
  d.add_guio(GUIO_LABEL, 110, top + 25, 780, top + 60, 0, 0, 0, 0, 0, LAYOUT_CENTRED, kListFont, PIXEL_YELLOW, text, 0,
             0, 0, -1);
  static const uint8_t kWidths[kColumns] = {3, 2, 18, 1, 4, 1, 18, 2, 3};
  const int line = get_font_height(kListFont) > 0 ? get_font_height(kListFont) : 1;
  // The 81 is the 65 taken by the buttons and date line plus 16 that the area does not give to
  // rows.
  const int rows = (bottom - top - 81) / line > 0 ? (bottom - top - 81) / line : 1;
  const int16_t area = d.add_area(110, top + 65, 780, bottom, kColumns, kWidths, rows, nullptr, BOX_SHADE, 0, -1);
  int row = 0;
  const FIXTURE* previous = nullptr;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const FIXTURE& f = (*list)[i];
    // A heading is drawn whenever the stage or round changes from the match before, so the list's
    // order decides how many there are.
    const bool new_round = !previous || previous->stage_code != f.stage_code || previous->round_code != f.round_code;
    // Matches with neither code have no round name and follow on without a heading.
    if (new_round && (f.stage_code != 0 || f.round_code != 0)) {
      // An empty row separates rounds; the first heading goes straight to the top.
      if (previous) ++row;
      char name[STAGE_ROUND_NAME_MIN] = "";
      stage_round_name(f.stage_code, f.round_code, name, sizeof name, ROUND_NAME_FULL);
      int x1 = 115 + get_text_width(kListFont, name);
      // Keeps a long round name, and the line under it, within the area.
      if (x1 > 753) x1 = 753;
      const bool settled = comp->is_round_past(f.stage, f.round_index);
      // The link packs stage and round as (stage + 1) * 1000 + round: stage 1, round 5 gives 2005,
      // and stage -1, round 12 gives 12. to_round unpacks it, which works only for rounds below
      // 1000.
      d.add_guio(settled ? GUIO_CLICKABLE : GUIO_LABEL, 115, 0, x1, 0, 0, row, 0, 0, 0, TEXT_LEFT, kListFont,
                 PIXEL_YELLOW, name, 0, settled ? v.heading_action : 0, (f.stage + 1) * 1000 + f.round_index, area);
      d.add_guio(GUIO_LABEL, 115, 0, x1, 0, 0, row + 1, kUnderline, PIXEL_YELLOW, 0, TEXT_LEFT, kListFont, 0, "", 0, 0,
                 0, area);
      // The heading takes two rows, the name and the line beneath it.
      row += 2;
    }
    // Passes the index in the kept list. date_views_event looks it up in that same list, so the
    // list must not be rebuilt between draw and click.
    draw_fixture_row(&f, area, &row, v.position_action, static_cast<int32_t>(i));
    previous = &f;
  }
  screen_set_area_scroll(area, slot(v.first_row));
  // The event handler asks this area for its first visible row.
  set_slot(v.area, area);
}

namespace {

using CALENDAR = std::vector<CALENDAR_ENTRY>;

// True once the competition itself (index -1) or any stage has a league calendar or cup rounds.
// Building the calendar is pointless before that.
bool scheduled(COMP* comp) {
  for (int32_t i = -1; i <= comp->last_stage; ++i) {
    COMP* s = comp->get_stage(i);
    if (const LEAGUE* l = as_league_comp(s); l && !l->calendar.empty()) return true;
    // The cast is valid because comp_kind has just been checked.
    if (s && s->comp_kind == COMP_KIND_CUP && static_cast<CUP*>(s)->rounds) return true;
  }
  return false;
}

// Built once and then kept, as the widgets refer to its entries by index.
const CALENDAR& schedule_of(COMP* comp) {
  if (const CALENDAR* kept = find_screen_value<CALENDAR>(COMP_SLOT_CALENDAR)) return *kept;
  const CALENDAR* kept = keep_screen_value(COMP_SLOT_CALENDAR, comp->build_calendar());
  static const CALENDAR kNone;
  set_slot(COMP_SLOT_CALENDAR_COUNT, kept ? static_cast<int32_t>(kept->size()) : 0);
  return kept ? *kept : kNone;
}

// Stage codes of one group compare equal through their group. Code 0, or a code without a positive
// group, stands for itself.
int16_t grouped_code(int16_t code) {
  const int32_t g = code ? get_round_code_group(code) : -1;
  return g > 0 ? static_cast<int16_t>(g) : code;
}

}  // namespace

// Lists the dates of the competition's rounds. The date leads to that day's matches and the name,
// for a round already past, to its table.
void draw_schedule_view(COMP* comp, int top, int bottom) {
  if (!comp) {
    report_failure(kSource, __LINE__);
    return;
  }
  DISPLAY& d = view_display();
  char text[GUIO_TEXT_SIZE];
  if (!scheduled(comp)) {
    format_text(text, sizeof text, "The competition has not been scheduled yet.");
    add_view_text(top, bottom, kListFont, text);
    return;
  }
  const CALENDAR& calendar = schedule_of(comp);
  static const uint8_t kWidths[2] = {1, 4};
  const int line = get_font_height(kListFont) > 0 ? get_font_height(kListFont) : 1;
  const int rows = (bottom - top - 16) / line > 0 ? (bottom - top - 16) / line : 1;
  const int16_t area = d.add_area(110, top, 780, bottom, 2, kWidths, rows, nullptr, BOX_SHADE, 0, -1);
  const COMP_RECORD* record = comp->record();
  const bool division = record && is_domestic_division(record->id);
  int row = 0;
  const CALENDAR_ENTRY* last = nullptr;
  for (std::size_t i = 0; i < calendar.size(); ++i) {
    const CALENDAR_ENTRY& e = calendar[i];
    // Entries are compared with the last one drawn. Several groups playing the same round on one
    // day therefore share a row if they follow each other in the calendar.
    if (last && last->day == e.day && last->year == e.year && grouped_code(last->stage_code) == grouped_code(e.stage_code) &&
        last->round_code == e.round_code)
      continue;
    last = &e;
    DATE on;
    on.set(e.day, e.year);
    on.format_short_weekday_date_year(text, sizeof text, 255);
    // Carries the index in the full calendar, not the row, since skipped entries make the two
    // differ.
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, row, BOX_FILL, PIXEL_NAVY, 0, LAYOUT_CENTRED, 1, PIXEL_WHITE, text, 0,
               COMP_SCHEDULE_DATE, static_cast<int32_t>(i), area);
    // Names are tried in order: the stage and round codes, then a game number for a domestic
    // division, where round 0 is game 1, then the competition's short name.
    char name[STAGE_ROUND_NAME_MIN] = "";
    if (e.stage_code || e.round_code)
      stage_round_name(e.stage_code, e.round_code, name, sizeof name, ROUND_NAME_FULL);
    else if (division)
      format_text(name, sizeof name, "Game <%d - game number>", e.round + 1);
    else if (record)
      std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof record->short_name), record->short_name);
    std::snprintf(text, sizeof text, "  %s", name);
    // Only a past round can be opened; the others are plain labels in silver.
    const bool settled = comp->is_round_past(e.stage, e.round);
    d.add_guio(settled ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 1, row, 0, 0, 0, TEXT_LEFT, 2,
               settled ? PIXEL_WHITE : PIXEL_SILVER, text, 0, settled ? COMP_SCHEDULE_ROUND : 0,
               (e.stage + 1) * 1000 + e.round, area);
    ++row;
  }
  screen_set_area_scroll(area, slot(COMP_SLOT_SCHEDULE_FIRST_ROW));
  set_slot(COMP_SLOT_SCHEDULE_AREA, area);
}

namespace {

// The shown date moves to the previous (back) or the next date; the far side forgets.
int page(const DATE_VIEW& v, bool back) {
  const int from_day = back ? v.prev_day : v.next_day, from_year = back ? v.prev_year : v.next_year;
  const int to_day = back ? v.next_day : v.prev_day, to_year = back ? v.next_year : v.prev_year;
  // A year below 2 is no date, so there is nothing to move to.
  if (slot(from_year) < 2) return 0;
  // The shown date goes to the far side before it is overwritten. Going back from day 40 with 33
  // before it leaves 33 shown and 40 as the next date, with no search needed for that side.
  set_slot(to_day, slot(v.day));
  set_slot(to_year, slot(v.year));
  set_slot(v.day, slot(from_day));
  set_slot(v.year, slot(from_year));
  set_slot(from_day, 0);
  // Zero makes look_up_neighbours search beyond the new date at the next draw.
  set_slot(from_year, 0);
  // The list belongs to the old date. While it is kept, shown_list would return it without looking
  // at the new day.
  free_screen_object(v.list);
  set_slot(v.first_row, 0);
  return SCREEN_REDRAW_AGAIN;
}

// Opens the table view on a round packed as (stage + 1) * 1000 + round: 2005 gives stage 1, round
// 5, and 12 gives stage -1, round 12.
int to_round(int32_t value) {
  const int32_t stage = value / 1000 - 1, round = value % 1000;
  set_slot(COMP_SLOT_VIEW, COMP_VIEW_TABLE);
  // The table's kind, group fixtures and scroll row belong to one round, so they are reset only if
  // the round changes.
  if (stage != slot(COMP_SLOT_STAGE) || round != slot(COMP_SLOT_ROUND)) {
    set_slot(COMP_SLOT_STAGE, stage);
    set_slot(COMP_SLOT_ROUND, round);
    set_slot(COMP_SLOT_TABLE_KIND, 0);
    free_screen_object(COMP_SLOT_GROUP_FIXTURES);
    set_slot(COMP_SLOT_FIRST_ROW, 0);
  }
  return SCREEN_REDRAW_AGAIN;
}

}  // namespace

// Switches to the Results or Fixtures view at a given date. The neighbours, list and scroll row of
// the old date are dropped, so the next draw finds them anew.
void show_comp_date(bool played, int day, int year) {
  const DATE_VIEW& v = played ? kResults : kFixtures;
  set_slot(COMP_SLOT_VIEW, played ? COMP_VIEW_RESULTS : COMP_VIEW_FIXTURES);
  set_slot(v.day, day);
  set_slot(v.year, year);
  set_slot(v.prev_year, 0);
  set_slot(v.next_year, 0);
  free_screen_object(v.list);
  set_slot(v.first_row, 0);
}

// Handles the three date views and returns 0 for anything it does not take or cannot carry out.
int date_views_event(int widget, int32_t action, int32_t value) {
  const int32_t view = slot(COMP_SLOT_VIEW);
  const bool results = view == COMP_VIEW_RESULTS;
  if (view != COMP_VIEW_RESULTS && view != COMP_VIEW_FIXTURES && view != COMP_VIEW_SCHEDULE) return 0;
  const int row_slot = results ? kResults.first_row : view == COMP_VIEW_FIXTURES ? kFixtures.first_row
                                                                                    : COMP_SLOT_SCHEDULE_FIRST_ROW;
  const int area_slot = results ? kResults.area : view == COMP_VIEW_FIXTURES ? kFixtures.area : COMP_SLOT_SCHEDULE_AREA;
  // Saved before the action runs; page and show_comp_date set the row to 0 afterwards where a new
  // list begins.
  if (widget >= 0) set_slot(row_slot, screen_manager.get_first_visible_row(static_cast<int16_t>(slot(area_slot))));
  switch (action) {
    case COMP_RESULTS_BACK:
    case COMP_RESULTS_NEXT:
      // A paging action counts only for its own view, whose slots it would move.
      return results ? page(kResults, action == COMP_RESULTS_BACK) : 0;
    case COMP_FIXTURES_BACK:
    case COMP_FIXTURES_NEXT:
      return view == COMP_VIEW_FIXTURES ? page(kFixtures, action == COMP_FIXTURES_BACK) : 0;
    case COMP_RESULTS_ROUND:
    case COMP_FIXTURES_ROUND:
    case COMP_SCHEDULE_ROUND:
      return to_round(value);
    case COMP_RESULTS_POSITION:
    case COMP_FIXTURES_POSITION: {
      const FIXTURE_LIST* list = find_screen_value<FIXTURE_LIST>(results ? kResults.list : kFixtures.list);
      // The value is an index taken from a widget, so it is checked against the kept list before
      // use.
      if (!list || value < 0 || static_cast<std::size_t>(value) >= list->size()) return 0;
      open_league_progress_screen(&(*list)[static_cast<std::size_t>(value)]);
      return SCREEN_REDRAW;
    }
    case COMP_SCHEDULE_DATE: {
      const CALENDAR* calendar = find_screen_value<CALENDAR>(COMP_SLOT_CALENDAR);
      COMP* comp = comp_object(slot(COMP_SLOT_COMP));
      if (!calendar || !comp || value < 0 || static_cast<std::size_t>(value) >= calendar->size()) return 0;
      const CALENDAR_ENTRY& e = (*calendar)[static_cast<std::size_t>(value)];
      // Played matches are tried first, so a date with both kinds opens in Results.
      for (const int played : {1, 0}) {
        FIXTURE_LIST found;
        const auto [d, y] = find_day(comp->record_id, e.day, e.year, true, played, &found);
        // The forward search may run on to a later day. Only a hit on the entry's own date counts,
        // and if neither search gives one the click does nothing.
        if (y == e.year && d == e.day) {
          show_comp_date(played == 1, e.day, e.year);
          return SCREEN_REDRAW_AGAIN;
        }
      }
      return 0;
    }
    default:
      return 0;
  }
}

/*
 * Shows the played matches between two clubs, with a two-row table of their results and menus that
 * narrow them by period, venue and friendlies. Opening the screen stores the club numbers, filter
 * and seat in its parameters, and each draw reads them back. The draw refreshes the seat's cache
 * before the table and the match list are drawn from it. A menu choice only changes the stored
 * filter and asks for a redraw, which then rebuilds the cache. Clicks not handled here pass on to
 * the menu bar code.
 */
#include "screens/past_meetings.h"

#include <cstdio>

#include "comp/comp.h"
#include "comp/comp_util.h"
#include "comp/fix_man.h"
#include "comp/friendly.h"
#include "comp/league.h"
#include "comp/league_stage.h"
#include "comp/reserve_comp.h"
#include "comp/round_names.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/stadium.h"
#include "game/background.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "match/match_record.h"
#include "platform/area.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/llist.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "screens/club_fixture_row.h"
#include "screens/comp_screens.h"
#include "screens/screen_frame.h"
#include "state/game_globals.h"
#include "state/human_slots.h"
#include "text/format.h"

namespace {

constexpr const char* kMeetingsSource = "club_screens";
// The screen's parameter slots. Opening the screen fills all seven; later the event handler
// changes the filter and first row, and draw_matches stores the area it has just made.
constexpr int kMeetingsClub = 0, kMeetingsOpponent = 1, kMeetingsFilter = 2, kMeetingsSeat = 3,
              kMeetingsFirstRow = 4, kMeetingsArea = 5, kMeetingsReserve = 6;
constexpr int kMeetingsTextSize = 200;
constexpr uint32_t kMeetingsBox = BOX_FILL | BOX_FRAME;
constexpr uint32_t kMeetingsChecked = GUIO_CLICKABLE | GUIO_MARK_LEFT;
constexpr int kMeetingsLeft = 1;
constexpr int kMeetingSeats = 16;

DISPLAY& meetings_display() { return screen_manager.served_display(); }
int32_t meetings_slot(int s) { return screen_manager.get_param(s); }

// Returns 0 when the filter asks for all time, and also when it holds no period bit or more than
// one, since the switch needs an exact match. meetings_period_start takes 0 as no limit in years.
int period_years(int32_t filter) {
  switch (filter & MEETINGS_PERIODS) {
    case MEETINGS_LAST_3: return 3;
    case MEETINGS_LAST_5: return 5;
    case MEETINGS_LAST_10: return 10;
    case MEETINGS_LAST_25: return 25;
    default: return 0;
  }
}

// The relation is seen from the screen's club: 1 its own ground, 2 the opponent's, 3 neutral. A
// filter without exactly one of these three venue choices lets every match through.
bool venue_matches(int32_t filter, uint8_t relation) {
  switch (filter & MEETINGS_VENUES) {
    case MEETINGS_AT_CLUB: return relation == 1;
    case MEETINGS_AT_OPPONENT: return relation == 2;
    case MEETINGS_NEUTRAL: return relation == 3;
    default: return true;
  }
}

// The text is emptied first, so a null club leaves an empty name and not what the buffer held
// before.
void side_name(const CLUB* club, int reserve, char* out, int size) {
  out[0] = 0;
  if (club) club_name(club, reserve, out, size, 1, 0);
}

bool human_side(const CLUB* club) { return club && is_human_managed_club(club, 1, 0, nullptr, nullptr); }

// A fixture whose competition screen can show its day.
bool meeting_linkable(const FIXTURE& f) {
  // The null test on the record must come first, as the later tests use it. Special competitions
  // and the friendlies' own competition give no link, nor does a date that is_near_tournament_date
  // turns down.
  const COMP_RECORD* record = f.comp();
  return record && comp_object(f.comp_id) && !is_special_comp(record) && !FRIENDLY::is_own_comp(record) &&
         FRIENDLY::is_near_tournament_date(record, f.date());
}

// An action of 0 makes a plain label and any other a clickable cell, so callers switch a link off
// by passing 0.
void add_cell(int16_t area, int column, int row, const char* text, int layout, int font, uint16_t colour,
              int32_t action = 0, int32_t value = 0) {
  meetings_display().add_guio(action ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, column, row, 0, 0, 0, layout, font,
                              colour, text, 0, action, value, area);
}

// Makes the button and a drop-down area attached to it. The returned number is the area's, which
// is where menu_entry puts its lines.
int16_t menu_opener(int x0, int x1, const char* text) {
  DISPLAY& d = meetings_display();
  const int16_t opener = d.add_guio(GUIO_CLICKABLE, x0, 145, x1, 165, 0, 0, kMeetingsBox, PIXEL_GREY, PIXEL_BLUE,
                                    LAYOUT_CENTRED, 1, PIXEL_WHITE, text, 0, 0, -1, -1);
  return d.add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_DROP_DOWN | kMeetingsBox, PIXEL_GREEN, opener);
}

// An entry that cannot be chosen carries action 0, so clicking it does not reach the filter branch
// of past_meetings_event.
void menu_entry(int16_t menu, const char* text, int32_t bit, bool checked, bool choosable) {
  meetings_display().add_guio(checked ? kMeetingsChecked : GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_GREEN,
                              PIXEL_YELLOW, kMeetingsLeft, 1, PIXEL_BLACK, text, 0,
                              choosable ? PAST_MEETINGS_FILTER : 0, choosable ? bit : 0, menu);
}

void draw_menus(const CLUB* club, const CLUB* opponent, int32_t filter) {
  char text[kMeetingsTextSize];
  format_text(text, sizeof text, "View");
  const int16_t periods = menu_opener(110, 235, text);
  struct Entry {
    const char* text;
    int32_t bit;
  };
  // ldb-templates
  static const Entry kPeriods[] = {{" All Time", MEETINGS_ALL_TIME},
                                   {" Last 3 Years", MEETINGS_LAST_3},
                                   {" Last 5 Years", MEETINGS_LAST_5},
                                   {" Last 10 Years", MEETINGS_LAST_10},
                                   {" Last 25 Years", MEETINGS_LAST_25}};
  for (const Entry& e : kPeriods) {
    format_text(text, sizeof text, e.text);
    // The period in force is ticked and not choosable, so choosing it again causes no rebuild. The
    // venue entries work the same way.
    const bool set = (filter & e.bit) != 0;
    menu_entry(periods, text, e.bit, set, !set);
  }
  format_text(text, sizeof text, "Filter");
  const int16_t venues = menu_opener(655, 780, text);
  format_text(text, sizeof text, " Anywhere");
  menu_entry(venues, text, MEETINGS_ANYWHERE, filter & MEETINGS_ANYWHERE, !(filter & MEETINGS_ANYWHERE));
  for (const bool own : {true, false}) {
    const CLUB* side = own ? club : opponent;
    const int32_t bit = own ? MEETINGS_AT_CLUB : MEETINGS_AT_OPPONENT;
    const STADIUM* ground = side ? stadium_at(side->stadium) : nullptr;
    char name[100] = "";
    // The entry names the ground when the club has one; otherwise it falls back to the club's own
    // name. The precision in the next line keeps the copy inside the name array even if that has
    // no terminating zero.
    if (ground) {
      std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof ground->name), ground->name);
      format_text(text, sizeof text, " At {}<%s - stadium>{}", ground->name_class, ground->name_class, name);
    } else {
      side_name(side, 0, name, sizeof name);
      const int cls = side ? side->short_name_class : 0;
      format_text(text, sizeof text, " At {}<%s - club>{}", cls, cls, name);
    }
    menu_entry(venues, text, bit, filter & bit, !(filter & bit));
  }
  format_text(text, sizeof text, " On Neutral Ground");
  menu_entry(venues, text, MEETINGS_NEUTRAL, filter & MEETINGS_NEUTRAL, !(filter & MEETINGS_NEUTRAL));
  // An empty grooved label without an action, dividing the venue choices from the friendlies
  // switch.
  meetings_display().add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, 0, BOX_GROOVE | BOX_FILL, PIXEL_GREEN, PIXEL_BLACK, 0, 1, 0, "",
                              0, 0, 0, venues);
  format_text(text, sizeof text, " Ignore Friendlies");
  const bool ignoring = (filter & MEETINGS_NO_FRIENDLIES) != 0;
  // This entry is a switch and so can be chosen in both states. It carries the bit of the opposite
  // state, which choose_meetings_filter puts in place of the present one.
  menu_entry(venues, text, ignoring ? MEETINGS_WITH_FRIENDLIES : MEETINGS_NO_FRIENDLIES, ignoring, true);
}

// Returns the lower edge of the table, which draw_past_meetings_screen hands to draw_matches as
// the top of the list.
int draw_summary(const PAST_MEETINGS_CACHE& cache, int reserve) {
  DISPLAY& d = meetings_display();
  const int line = get_font_height(LIST_FONT) > 0 ? get_font_height(LIST_FONT) : 1;
  // Room for three lines, the headings and two clubs, plus 16 pixels, as the area starts at 170.
  // With a line of 16 the bottom is 48 + 186 = 234.
  const int bottom = 3 * line + 186;
  static const uint8_t kWidths[11] = {4, 2, 16, 0, 4, 4, 4, 4, 4, 4, 4};
  const int16_t area = d.add_area(110, 170, 780, bottom, 11, kWidths, 3, nullptr, BOX_SHADE, 0, -1);
  // ldb-templates
  static const char* const kHeadings[7] = {"Pld", "Won<%s - COMMENT - games won>", "Drn",
                                           "Lst<%s - COMMENT - games lost>", "For", "Ag", "Pts"};
  char text[kMeetingsTextSize];
  for (int c = 0; c < 7; ++c) {
    format_text(text, sizeof text, kHeadings[c], "");
    add_cell(area, 4 + c, 0, text, LAYOUT_CENTRED, 2, PIXEL_YELLOW);
  }
  // The league is created with a non-throwing new and may be null. The headings then stand alone,
  // and the bottom is still returned so that the match list keeps its place.
  if (!cache.league) return bottom;
  for (int r = 0; r < 2; ++r) {
    const TABLE_ROW* row = cache.league->get_table_row(r);
    if (!row) continue;
    const CLUB* side = club_at(row->club);
    const int y = row->position + 1;
    add_cell(area, 0, y, ordinal_text(row->position + 1, 0), LAYOUT_CENTRED, 2, PIXEL_WHITE);
    char name[100];
    side_name(side, reserve, name, sizeof name);
    add_cell(area, 2, y, name, kMeetingsLeft, LIST_FONT, human_side(side) ? PIXEL_YELLOW : PIXEL_WHITE,
             side ? LINK_CLUB : 0, side ? side->id : 0);
    const STAT_BLOCK& s = row->overall;
    const int values[7] = {s.played, s.won, s.drawn, s.lost, s.goals_for, s.goals_against, s.points};
    for (int c = 0; c < 7; ++c) {
      std::snprintf(text, sizeof text, "%d", values[c]);
      add_cell(area, 4 + c, y, text, LAYOUT_CENTRED, 2, PIXEL_WHITE);
    }
  }
  return bottom;
}

void draw_matches(const PAST_MEETINGS_CACHE& cache, const CLUB* club, int reserve, int top) {
  DISPLAY& d = meetings_display();
  const int line = get_font_height(2) > 0 ? get_font_height(2) : 1;
  // With top 234 and a line of 16 this gives 296 / 16 = 18 visible rows. A top too near 530 still
  // gives one row.
  const int rows = (530 - top) / line > 0 ? (530 - top) / line : 1;
  static const uint8_t kWidths[7] = {3, 7, 2, 7, 1, 10, 3};
  const int16_t area = d.add_area(110, top + 5, 780, 535, 7, kWidths, rows, nullptr, BOX_SHADE, 0, -1);
  char text[kMeetingsTextSize], name[100];
  int r = 0;
  for (const FIXTURE& f : cache.matches) {
    const bool link = meeting_linkable(f);
    f.date().format_numeric(text, sizeof text, TIME_NONE);
    // A cell's value is a single number, so the fixture is registered and the number returned goes
    // into the cell. The event handler gets the fixture back from it with watch_link_fixture.
    add_cell(area, 0, r, text, LAYOUT_CENTRED, 2, PIXEL_WHITE, link ? PAST_MEETINGS_DATE : 0,
             link ? add_watch_link_fixture(f, PAST_MEETINGS_DATE) : 0);
    // The home side goes to column 1 and the away side to column 3, leaving column 2 between them
    // for the score.
    for (const bool home : {true, false}) {
      const CLUB* side = home ? f.home() : f.away();
      side_name(side, reserve, name, sizeof name);
      std::snprintf(text, sizeof text, "  %s", name);
      add_cell(area, home ? 1 : 3, r, text, kMeetingsLeft, 2, human_side(side) ? PIXEL_YELLOW : PIXEL_WHITE,
               side ? LINK_CLUB : 0, side ? side->id : 0);
    }
    // With extra time played, the score shown is the one after it: 1:1 at the end of normal time
    // and 2:1 after extra time appears as 2:1.
    const bool aet = f.has_extra_time();
    format_text(text, sizeof text, "<%d - home score>:<%d - away score>", aet ? f.home_goals_aet : f.home_goals,
                aet ? f.away_goals_aet : f.away_goals);
    // The score links to the match only if the store confirms that its record under this number
    // has the same two sides and date. The number alone is not taken as proof.
    const bool kept = match_stats_store && f.match_number >= 0 &&
                      match_stats_store->is_match_of(f.match_number, f.home_id, f.away_id, f.day, f.year);
    add_cell(area, 2, r, text, LAYOUT_CENTRED, 2, PIXEL_PALE_CYAN, kept ? LINK_MATCH : 0, kept ? f.match_number : 0);
    result_row_venue(club, f, text, sizeof text);
    add_cell(area, 4, r, text, LAYOUT_CENTRED, 2, PIXEL_PALE_CYAN);
    char round[kMeetingsTextSize] = "";
    if (f.comp()) fixture_round_name(&f, 3, round, sizeof round);
    std::snprintf(text, sizeof text, "  %s", round);
    add_cell(area, 5, r, text, kMeetingsLeft, 2, PIXEL_ORANGE, link ? LINK_COMPETITION : 0, link ? f.comp_id : 0);
    ++r;
  }
  // Each draw makes a new area, so the saved first row is applied to it and its number stored for
  // the next event.
  screen_set_area_scroll(area, meetings_slot(kMeetingsFirstRow));
  screen_manager.set_param(kMeetingsArea, area);
}

}  // namespace

// The special members are defaulted here, where the league's type is complete, because destroying
// or replacing the owned league needs the full type.
PAST_MEETINGS_CACHE::PAST_MEETINGS_CACHE() = default;
PAST_MEETINGS_CACHE::~PAST_MEETINGS_CACHE() = default;
PAST_MEETINGS_CACHE& PAST_MEETINGS_CACHE::operator=(PAST_MEETINGS_CACHE&& other) noexcept = default;

// The caches are static and so outlast the screen: reopening it for the same clubs, side and
// filter on the same day can reuse the result. A seat outside 0 to 15 shares cache 0.
PAST_MEETINGS_CACHE& past_meetings_cache(int seat) {
  static PAST_MEETINGS_CACHE caches[kMeetingSeats];
  return caches[seat >= 0 && seat < kMeetingSeats ? seat : 0];
}

// Puts the bit in place of its group's present choice and leaves the other groups alone, so
// changing the period keeps the venue. The test bit & (bit - 1) is zero only for a single bit: 4 &
// 3 is 0 and passes, 6 & 5 is 4 and is refused. Zero or a bit of no group returns the filter
// unchanged.
int32_t choose_meetings_filter(int32_t filter, int32_t bit) {
  for (const int32_t group : {MEETINGS_PERIODS, MEETINGS_VENUES, MEETINGS_FRIENDLIES})
    if ((bit & group) && !(bit & (bit - 1))) return (filter & ~group) | bit;
  return filter;
}

// Goes back whole years to the same day of the year: on day 100 of 2005, the last 5 years start on
// day 100 of 2000. All time starts at the game's start date.
DATE meetings_period_start(int32_t filter) {
  const int years = period_years(filter);
  if (!years) return game_start_date;
  DATE start;
  start.set(current_date.get_day_of_year(), current_date.get_year() - years);
  return start;
}

// Returns true only when the cache was rebuilt. False means either that a club is null, with the
// cache untouched, or that the contents still fit.
bool refresh_past_meetings(PAST_MEETINGS_CACHE& cache, const CLUB* club, const CLUB* opponent, int reserve,
                           int32_t filter) {
  if (!club || !opponent) return false;
  // These five values are the cache's whole key. The date is among them so that matches played
  // since an earlier day are picked up. Anything new that affects the result has to be added here
  // and stored below.
  if (cache.built.same_day_as(current_date) && cache.club == club->id && cache.opponent == opponent->id &&
      cache.reserve == reserve && cache.filter == filter)
    return false;
  ++cache.builds;
  cache.built = current_date;
  cache.club = club->id;
  cache.opponent = opponent->id;
  cache.reserve = reserve;
  cache.filter = filter;
  cache.matches.clear();
  cache.league.reset();
  LLIST found;
  found.init();
  const DATE from = meetings_period_start(filter);
  // Without a fixture manager the list stays empty, and the league is then built from no matches.
  if (fixture_manager)
    fixture_manager->get_fixtures_between(from.get_day_of_year(), from.get_year(), current_date.get_day_of_year(),
                                          current_date.get_year(), club->id, &found, -1, -2, reserve ? 0 : 1);
  LLIST kept;
  kept.init();
  for (LLIST_NODE* n = found.first; n; n = n->next) {
    // The length is checked before the cast, so a node holding anything but a whole FIXTURE is
    // skipped.
    if (!n->data || n->length != static_cast<int16_t>(sizeof(FIXTURE))) continue;
    const FIXTURE& f = *static_cast<const FIXTURE*>(n->data);
    // The search was made for the club alone, so unplayed fixtures and those against other clubs
    // are dropped here. The opponent may be on either side.
    if (!f.is_played() || (f.home_id != opponent->id && f.away_id != opponent->id)) continue;
    if (!venue_matches(filter, get_fixture_venue_relation(club, &f))) continue;
    if ((filter & MEETINGS_NO_FRIENDLIES) && FRIENDLY::is_friendly(f.comp())) continue;
    // Each match is stored twice: in the cache for the match list, and in a linked list because
    // the league's constructor takes its results in that form.
    cache.matches.push_back(f);
    kept.append(&f, sizeof f);
  }
  // Cleared only after the loop, since f refers to data inside this list's nodes.
  found.clear();
  const int32_t sides[2] = {club->id, opponent->id};
  // Clubs level in the table are separated by goal difference, then goals scored, then wins.
  static const int8_t kTieBreaks[4] = {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0};
  cache.league.reset(new (std::nothrow) SUB_LEAGUE(2, sides, -1, -1, nullptr, nullptr, -1, 3, 1, kTieBreaks, 0, &kept));
  kept.clear();
  return true;
}

// Returns 1 once the screen is open and 0 on failure. The parameters are written only after
// open_screen succeeds, so a failed opening changes none of them.
int open_past_meetings_screen(const CLUB* club, const CLUB* opponent, int reserve) {
  if (!club || !opponent) {
    report_failure(kMeetingsSource, __LINE__);
    return 0;
  }
  if (!screen_manager.open_screen(draw_past_meetings_screen, past_meetings_event)) return 0;
  const STAFF* owner = menubar_owner();
  // The seat picks the cache that the draw will use. With no menu bar owner, or an owner without a
  // seat, seat 0 is used.
  const int seat = owner ? seat_of_index(owner->id) : 0;
  screen_manager.set_param(kMeetingsClub, club->id);
  screen_manager.set_param(kMeetingsOpponent, opponent->id);
  screen_manager.set_param(kMeetingsFilter, MEETINGS_DEFAULT);
  screen_manager.set_param(kMeetingsSeat, seat >= 0 ? seat : 0);
  screen_manager.set_param(kMeetingsFirstRow, 0);
  screen_manager.set_param(kMeetingsArea, 0);
  screen_manager.set_param(kMeetingsReserve, reserve ? 1 : 0);
  return 1;
}

void draw_past_meetings_screen() {
  // The clubs are looked up by number at each draw, as the parameters hold numbers and not
  // pointers. If either is missing, the failure is reported and nothing is drawn.
  const CLUB* club = club_at(meetings_slot(kMeetingsClub));
  const CLUB* opponent = club_at(meetings_slot(kMeetingsOpponent));
  if (!club || !opponent) {
    report_failure(kMeetingsSource, __LINE__);
    return;
  }
  const int reserve = meetings_slot(kMeetingsReserve) ? 1 : 0;
  const int32_t filter = meetings_slot(kMeetingsFilter);
  if (!set_club_background(club, 0, 0)) set_random_background();
  uint16_t first = 0, second = 0;
  // The club's second kit colour fills the title box and its first colours the text.
  club_kit_colours(club, 1, &first, &second);
  char text[kMeetingsTextSize], name[100];
  club_name(club, reserve, text, sizeof text, 3, 0);
  DISPLAY& d = meetings_display();
  d.add_guio(GUIO_LABEL, 100, 10, 790, 70, 0, 0, kMeetingsBox, second, 0, LAYOUT_CENTRED, 7, first, text, 0, 0, 0, -1);
  side_name(opponent, 0, name, sizeof name);
  format_text(text, sizeof text, "Past Meetings With {}<%s - opposition club>{}", opponent->short_name_class,
              opponent->short_name_class, name);
  d.add_guio(GUIO_LABEL, 100, 80, 790, 125, 0, 0, kMeetingsBox, PIXEL_NAVY, 0, LAYOUT_CENTRED, 6, PIXEL_WHITE, text, 0,
             0, 0, -1);
  draw_menubar(4, 0);
  draw_menus(club, opponent, filter);
  PAST_MEETINGS_CACHE& cache = past_meetings_cache(meetings_slot(kMeetingsSeat));
  // Must come before the two draws below, which only read the cache. It returns at once when the
  // key still fits, so a plain redraw costs no fixture search.
  refresh_past_meetings(cache, club, opponent, reserve, filter);
  const int bottom = draw_summary(cache, reserve);
  draw_matches(cache, club, reserve, bottom);
  add_back_next_buttons(!screen_manager.is_at_history_start(1), !screen_manager.is_at_history_end());
}

int past_meetings_event(int hit) {
  DISPLAY& d = meetings_display();
  if (d.valid_guio(hit)) {
    // The scroll position is read while the drawn area still exists and is saved for any valid
    // hit, so that the list reopens at the same row.
    screen_manager.set_param(kMeetingsFirstRow,
                             screen_manager.get_first_visible_row(static_cast<int16_t>(meetings_slot(kMeetingsArea))));
    const int32_t action = d.guio_value(hit);
    const int32_t value = d.guio_object(hit);
    if (action == PAST_MEETINGS_FILTER) {
      screen_manager.set_param(kMeetingsFilter, choose_meetings_filter(meetings_slot(kMeetingsFilter), value));
      // Clearing the cached filter makes the next refresh miss its key and rebuild, as long as the
      // filter in force has any bit set.
      past_meetings_cache(meetings_slot(kMeetingsSeat)).filter = 0;
      return SCREEN_REDRAW_AGAIN;
    }
    if (action == PAST_MEETINGS_DATE) {
      // The registered fixture may no longer be found, or may have no competition; the screen is
      // then just drawn again.
      const FIXTURE* f = watch_link_fixture(value);
      if (!f || !f->comp()) return SCREEN_REDRAW_AGAIN;
      open_competition_screen_at_date(f->comp(), f->day, f->year, 1);
      return SCREEN_REDRAW;
    }
  }
  // Reached by hits with any other action, such as the club, match and competition links, and by
  // invalid ones. The menu bar handler goes first, and only its answer of 0 lets
  // open_menubar_screen try the hit.
  if (const int r = handle_menubar_event(static_cast<int16_t>(hit))) return r;
  return open_menubar_screen(hit);
}

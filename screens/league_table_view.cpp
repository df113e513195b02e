// View 1 of the competition screen for a league stage: the table over all, home or away
// matches with its zone lines, and under a small group its fixtures.
#include <cstdio>
#include <cstring>
#include <vector>

#include "comp/comp.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "comp/league.h"
#include "comp/round_names.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/city.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/stadium.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "match/match_record.h"
#include "people/human_manager.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "screens/comp_results_view.h"
#include "screens/comp_screens.h"
#include "screens/cup_draw_view.h"
#include "screens/league_progress.h"
#include "screens/league_table_view.h"
#include "screens/screen_frame.h"
#include "screens/screen_objects.h"
#include "platform/date.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {

constexpr const char* kSource = "league_table_view";
constexpr uint32_t kPopupKind = GUIO_CLICKABLE | GUIO_NO_MENU_ARROW;
constexpr uint32_t kZoneLine = BOX_LINE | BOX_DASHED | BOX_LINE_HORIZONTAL;
constexpr int kTableFont = 3;
// Up to this many clubs, the table is drawn at its own height and the group's fixtures fill the
// space below it.
constexpr int kSmallGroup = 8;
// Place, marker, club and nation, then the seven figures from column 4 on. The widths and headings
// in draw_league_table_view must follow the same order.
constexpr int kColumns = 11;

int32_t slot(int s) { return screen_manager.get_param(s); }
void set_slot(int s, int32_t v) { screen_manager.set_param(s, v); }
DISPLAY& view_display() { return screen_manager.served_display(); }

using GROUP_FIXTURES = std::vector<FIXTURE>;

// Any kind other than home or away gives the overall figures.
const STAT_BLOCK& block_of(const TABLE_ROW& row, int kind) {
  return kind == SORT_HOME ? row.home : kind == SORT_AWAY ? row.away : row.overall;
}

// ldb-templates
constexpr const char* kCellTexts[4] = {"view", "v", "Unknown Stadium", "Unknown City"};

// ldb-templates
constexpr const char* kKindNames[3] = {" Overall", " Home Record", " Away Record"};

// A slot value that is neither home nor away reads as overall, so the callers always get one of
// the three kinds and can index kKindNames with it.
int32_t table_kind() {
  const int32_t k = slot(COMP_SLOT_TABLE_KIND);
  return k == SORT_HOME || k == SORT_AWAY ? k : SORT_OVERALL;
}

// The texts start with a space, which sets them in from the edge of the menu. It is dropped here
// because the name goes between brackets in the title. The order of kKindNames must follow the
// SORT_ values that index it.
void kind_name(int32_t kind, char* out, std::size_t size) {
  char text[64];
  format_text(text, sizeof text, kKindNames[kind]);
  std::snprintf(out, size, "%s", text[0] == ' ' ? text + 1 : text);
}

// A league without a calendar gets no view menu, no clickable places and no fixtures below its
// table.
bool has_rounds(const LEAGUE* league) { return !league->calendar.empty(); }

void draw_kind_menu(int top) {
  DISPLAY& d = view_display();
  char text[64];
  format_text(text, sizeof text, "View");
  const int16_t opener = d.add_guio(kPopupKind, 110, top, 235, top + 20, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_GREY,
                                    PIXEL_GREY, LAYOUT_CENTRED, 1, PIXEL_WHITE, text, 0, 0, -1, -1);
  // The menu belongs to the opener button and the entries below belong to the menu, so the three
  // have to be added in this order.
  const int16_t menu = d.add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_MENU_BOTTOM | BOX_FILL | BOX_FRAME,
                                  PIXEL_GREEN, opener);
  for (int32_t k = SORT_OVERALL; k <= SORT_AWAY; ++k) {
    format_text(text, sizeof text, kKindNames[k]);
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL | (k == table_kind() ? BOX_PRESSED : 0), PIXEL_GREEN,
               PIXEL_NAVY, TEXT_LEFT, 1, k == table_kind() ? PIXEL_YELLOW : PIXEL_WHITE, text, 0, COMP_TABLE_KIND, k,
               menu);
  }
}

}  // namespace

// The stage's name: its group's name for a code of a group, its own else.
void league_stage_name(const LEAGUE* league, char* out, int size) {
  // The name is left empty for a stage without a code. draw_league_table_view then puts "League
  // Table" in its place.
  out[0] = 0;
  if (!league->stage_code) return;
  const int32_t group = get_round_code_group(league->stage_code);
  get_fixture_name(out, size, static_cast<int16_t>(group > 0 ? group : league->stage_code), ROUND_NAME_FULL);
}

namespace {

// ldb-templates
constexpr const char* kMarkers[] = {"P<%s - COMMENT - promoted>", "Pl<%s - COMMENT - playoffs>",
                                    "R<%s - COMMENT - relegated>", "C<%s - COMMENT - league champions>",
                                    "Q<%s - COMMENT - qualified>"};

// Null means no marker, and the cell is then drawn empty. Promotion and relegation playoffs share
// one marker; the zone lines and the place in the table tell them apart.
const char* marker_template(int8_t outcome) {
  switch (outcome) {
    case ROW_CHAMPIONS:
      return kMarkers[3];
    case ROW_QUALIFIED_FROM_GROUP:
    case ROW_QUALIFIED_FOR_FINALS:
    case 8:
      return kMarkers[4];
    case ROW_PROMOTED:
      return kMarkers[0];
    case ROW_PROMOTION_PLAYOFF:
    case ROW_RELEGATION_PLAYOFF:
      return kMarkers[1];
    case ROW_RELEGATED:
      return kMarkers[2];
    default:
      return nullptr;
  }
}

// The match number alone is not enough: the stored match must also agree on both clubs and the
// date. Only then does the score become a link to it.
bool match_kept(const FIXTURE& f) {
  return match_stats_store && f.match_number >= 0 &&
         match_stats_store->is_match_of(f.match_number, f.home_id, f.away_id, f.day, f.year);
}

// The group's fixtures from a week before its first round to three weeks after its last,
// found once for the entry.
const GROUP_FIXTURES& group_fixtures(LEAGUE* league, int32_t stage) {
  // The list stays as it was first found until the slot is freed, so a change of stage must free
  // it, as table_view_event does.
  if (const GROUP_FIXTURES* kept = find_screen_value<GROUP_FIXTURES>(COMP_SLOT_GROUP_FIXTURES)) return *kept;
  GROUP_FIXTURES list;
  if (fixture_manager && !league->calendar.empty()) {
    // The span reaches beyond the calendar at both ends, so fixtures moved a few days from their
    // round are still found: up to 7 days before the first round and 21 after the last.
    const DATE from = league->round_date(0).subtract_days(7);
    const DATE to = league->round_date(static_cast<int>(league->calendar.size()) - 1).add_days(21);
    LLIST found;
    found.init();
    fixture_manager->get_fixtures_between(from.get_day_of_year(), from.get_year(), to.get_day_of_year(),
                                          to.get_year(), -1, &found, slot(COMP_SLOT_COMP), stage, -1);
    // Nodes of another length are passed over, since the cast holds only for a whole FIXTURE. The
    // fixtures are copied, so the list outlives free_nodes.
    for (LLIST_NODE* n = found.first; n; n = n->next)
      if (n->data && n->length == static_cast<int16_t>(sizeof(FIXTURE))) list.push_back(*static_cast<FIXTURE*>(n->data));
    found.free_nodes();
  }
  // An empty list that lives on, so the returned reference stays valid even when the value could
  // not be kept.
  static const GROUP_FIXTURES kNone;
  const GROUP_FIXTURES* kept = keep_screen_value(COMP_SLOT_GROUP_FIXTURES, std::move(list));
  return kept ? *kept : kNone;
}

// A null club gives an empty label without a link. The flag is turned round for club_name, which
// takes 0 for the first team and 1 for the reserve side.
void club_cell(int16_t area, int column, int row, const CLUB* club, int first_team) {
  char name[100] = "", text[110];
  if (club) club_name(club, first_team ? 0 : 1, name, sizeof name, 1, 0);
  std::snprintf(text, sizeof text, "  %s", name);
  const bool human = club && is_human_managed_club(club, 1, 0, nullptr, nullptr);
  view_display().add_guio(club ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, column, row, 0, 0, 0, TEXT_LEFT, 2,
                          human ? PIXEL_YELLOW : PIXEL_WHITE, text, 0, club ? LINK_CLUB : 0, club ? club->id : 0,
                          area);
}

// The list under a small table; its area.
int16_t draw_group_fixtures(LEAGUE* league, int top, int bottom, bool domestic) {
  DISPLAY& d = view_display();
  const GROUP_FIXTURES& list = group_fixtures(league, slot(COMP_SLOT_STAGE));
  static const uint8_t kWidths[6] = {3, 8, 2, 8, 8, 3};
  const int line = get_font_height(2) > 0 ? get_font_height(2) : 1;
  // The 16 pixels are taken off before dividing, and at least one row is kept however small the
  // space: 200 pixels with a line of 18 give 184 / 18 = 10 rows.
  const int rows = (bottom - top - 16) / line > 0 ? (bottom - top - 16) / line : 1;
  const int16_t area = d.add_area(110, top, 780, bottom, 6, kWidths, rows, nullptr, BOX_SHADE, 0, -1);
  const STAFF* viewer = menubar_owner();
  char text[GUIO_TEXT_SIZE];
  int row = 0;
  // Two counters run here: i is the place in the kept list, row the line on the screen. They part
  // at the first fixture passed over, so the date link carries i, which table_view_event uses to
  // index the same list.
  for (std::size_t i = 0; i < list.size(); ++i) {
    const FIXTURE& f = list[i];
    if (f.home_goals == 254 || f.home_goals == 253) continue;  // postponed, abandoned
    DATE on;
    on.set(f.day, f.year);
    on.format_numeric(text, sizeof text, 255);
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, row, 0, 0, 0, TEXT_LEFT, 2, PIXEL_WHITE, text, 0, COMP_FIXTURE_DATE,
               static_cast<int32_t>(i), area);
    club_cell(area, 1, row, f.home(), f.home_first_team);
    club_cell(area, 3, row, f.away(), f.away_first_team);
    // A fixture without a result shows "v", or "view" when the viewer is set to watch it; both are
    // links to watching the match.
    if (f.home_goals == FIXTURE_NO_RESULT) {
      const bool watched = human_manager && viewer && human_manager->is_watched_match(&f, viewer);
      format_text(text, sizeof text, kCellTexts[watched ? 0 : 1]);
      d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 2, row, 0, 0, 0, LAYOUT_CENTRED, watched ? 1 : 2,
                 watched ? PIXEL_PALE_CYAN : PIXEL_YELLOW, text, 0, LINK_WATCH_MATCH, add_watch_link_fixture(f), area);
    } else {
      // The score after extra time replaces the normal one when there is one, for both sides
      // together.
      const bool aet = f.home_goals_aet != FIXTURE_NO_RESULT;
      format_text(text, sizeof text, "<%d - home score>:<%d - away score>", aet ? f.home_goals_aet : f.home_goals,
                  aet ? f.away_goals_aet : f.away_goals);
      const bool kept = match_kept(f);
      d.add_guio(kept ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 2, row, 0, 0, 0, LAYOUT_CENTRED, 2, PIXEL_YELLOW,
                 text, 0, kept ? LINK_MATCH : 0, kept ? f.match_number : 0, area);
    }
    const STADIUM* ground = f.stadium();
    char place[120] = "";
    if (domestic && ground) std::snprintf(place, sizeof place, "%.*s", static_cast<int>(sizeof ground->name), ground->name);
    // Domestic competitions name the stadium, others the city. If neither is found, the place
    // stays empty and the matching "Unknown" text is used.
    if (const CITY* city = domestic ? nullptr : city_of(ground))
      std::snprintf(place, sizeof place, "%.*s", static_cast<int>(sizeof city->name), city->name);
    if (!place[0]) format_text(place, sizeof place, kCellTexts[domestic ? 2 : 3]);
    std::snprintf(text, sizeof text, "  %s", place);
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 4, row, 0, 0, 0, LAYOUT_CENTRED, 2, PIXEL_ORANGE, text, 0, 0, 0, area);
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 5, row, BOX_FILL, PIXEL_DARK_PURPLE, 0, LAYOUT_CENTRED, 2, PIXEL_WHITE, "-----",
               0, 0, 0, area);
    ++row;
  }
  return area;
}

}  // namespace

// Each line stands above the row with index i, that is after the first i clubs. Starting at 1 and
// stopping before the team count keeps lines off the top and bottom edges. With 20 clubs, 2 top
// places, 4 top playoff places, 1 bottom playoff place and 3 bottom places, the lines come at 2
// (yellow), 6 (orange), 16 (orange) and 17 (yellow). Where two zones meet at one index, the first
// test wins. The lines come out in rising order, which the drawing loop relies on.
LEAGUE_ZONES league_zones(const LEAGUE& league) {
  LEAGUE_ZONES z;
  const int clubs = league.team_count;
  for (int i = 1; i < clubs; ++i) {
    uint16_t colour = 0;
    // With no top places, a league that has champions still gets a line under its first club.
    if ((league.top_places <= 0 && (league.league_flags & LEAGUE_CHAMPIONS) && i == 1) ||
        (league.top_places > 0 && i == league.top_places))
      colour = PIXEL_YELLOW;
    else if (league.top_playoff_places > 0 && i == league.top_places + league.top_playoff_places)
      colour = PIXEL_ORANGE;
    else if (league.bottom_playoff_places > 0 && i == clubs - league.bottom_playoff_places - league.bottom_places)
      colour = PIXEL_ORANGE;
    else if (league.bottom_places > 0 && i == clubs - league.bottom_places)
      colour = PIXEL_YELLOW;
    if (colour) z.lines.push_back({i, colour});
  }
  return z;
}

// The shoot-out rule is tested first, so it decides the heading when both rules are set.
const char* drawn_column_template(const LEAGUE& league) {
  // ldb-templates
  static const char* const kHeadings[] = {"SOW", "Pen", "Drn"};
  if (league.fixture_rules & TIE_RULE_SHOOT_OUT) return kHeadings[0];
  if (league.fixture_rules & TIE_RULE_PENALTIES) return kHeadings[1];
  return kHeadings[2];
}

// The extra is added only to the games played shown, not to won, drawn or lost, so in these stages
// the figures do not add up: 5 games played read as 23 overall.
int league_played_extra(const LEAGUE& league, int32_t stage, int32_t kind) {
  if (league.record_id != idx::FINNISH_FIRST_DIVISION || (stage != 2 && stage != 3)) return 0;
  return kind == SORT_OVERALL ? 18 : 9;
}

// sort_table takes the block to sort by from the league itself, so sort_block is lent to the sort
// and put back at once. Nothing may return between the two assignments, or the league would go on
// sorting by the viewer's choice. This is also why the league is not const.
TABLE_COPY sorted_table_copy(LEAGUE& league, int32_t kind) {
  TABLE_COPY copy = league.copy_rows();
  TABLE_SET set = copy.set();
  const int32_t own_block = league.sort_block;
  league.sort_block = kind;
  league.sort_table(&set);
  league.sort_block = own_block;
  return copy;
}

void draw_league_table_view(LEAGUE* league, int top, int bottom) {
  COMP* comp = comp_object(slot(COMP_SLOT_COMP));
  const COMP_RECORD* record = comp ? comp->record() : nullptr;
  if (!league || !comp || !record) {
    report_failure(kSource, __LINE__);
    return;
  }
  char text[GUIO_TEXT_SIZE], name[200] = "";
  league_stage_name(league, name, sizeof name);
  // Before the draw of its clubs the stage shows only the draw's date.
  if (league->class_value_1 != -1) {
    DATE on;
    // The draw falls on day class_value_1 of the league's year plus class_value_2, so an offset of
    // 1 means the year after; a day of -1 means there is no draw to wait for.
    on.set(league->class_value_1, league->year + league->class_value_2);
    if (current_date.is_before(on)) {
      draw_draw_not_made(name, &on, top, bottom);
      return;
    }
  }
  DISPLAY& d = view_display();
  const int32_t kind = table_kind();
  const int32_t stage = slot(COMP_SLOT_STAGE);
  const bool rounds = has_rounds(league);
  if (rounds) draw_kind_menu(top);
  draw_stage_selector(comp, stage, top);
  if (!name[0]) format_text(name, sizeof name, "League Table");
  if (kind != SORT_OVERALL) {
    char kind_text[64];
    kind_name(kind, kind_text, sizeof kind_text);
    format_text(text, sizeof text, "<%s - stage and round name> (<%s - table type>)", name, kind_text);
  } else {
    std::snprintf(text, sizeof text, "%s", name);
  }
  d.add_guio(GUIO_LABEL, 110, top + 25, 780, top + 60, 0, 0, 0, 0, 0, LAYOUT_CENTRED, kTableFont, PIXEL_YELLOW, text,
             0, 0, 0, -1);

  const int clubs = league->team_count;
  const int line = get_font_height(kTableFont) > 0 ? get_font_height(kTableFont) : 1;
  const LEAGUE_ZONES zones = league_zones(*league);
  // The fixtures below need a calendar, so a small league without one gets the full height
  // instead.
  const bool small = clubs <= kSmallGroup && rounds && record->id != idx::AMERICAN_MAJOR_LEAGUE;
  // A small table has a row for each club, one for the headings and one for each zone line.
  // Otherwise the rows are what fits after the 65 pixels above the table and 16 more.
  const int visible = small ? clubs + 1 + static_cast<int>(zones.lines.size()) : (bottom - top - 81) / line;
  // With top at 100, a line of 20, 4 clubs and 1 zone line, there are 6 rows and the table ends at
  // 100 + 65 + 120 + 16 = 301. The fixtures start 5 pixels below.
  const int table_bottom = small ? top + 65 + line * visible + 16 : bottom;
  const bool international = comp->scope == SCOPE_CLUBS_OF_NATIONS;
  // The nation column takes its 4 parts from the club column, so the total and the other columns
  // stay the same; at other times its width is 0.
  const uint8_t widths[kColumns] = {4, 2, static_cast<uint8_t>(international ? 12 : 16),
                                    static_cast<uint8_t>(international ? 4 : 0), 4, 4, 4, 4, 4, 4, 4};
  const int16_t table =
      d.add_area(110, top + 65, 780, table_bottom, kColumns, widths, visible, nullptr, BOX_SHADE, 0, -1);
  // ldb-templates
  const char* headings[kColumns] = {"",    "",    "",   "", "Pld", "Won<%s - COMMENT - games won>",
                                    drawn_column_template(*league), "Lst<%s - COMMENT - games lost>", "For", "Ag", "Pts"};
  for (int c = 0; c < kColumns; ++c) {
    text[0] = 0;
    // The empty argument fills the %s of the headings that carry a note for translators.
    if (headings[c][0]) format_text(text, sizeof text, headings[c], "");
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, c, 0, BOX_FILL, PIXEL_GREY, 0, LAYOUT_CENTRED, 1, PIXEL_WHITE, text, 0, 0, 0,
               table);
  }
  TABLE_COPY copy = sorted_table_copy(*league, kind);
  const int shown_rows = clubs + static_cast<int>(zones.lines.size());
  // The lines end 22 pixels earlier when the rows and the heading do not all fit and the table has
  // to scroll.
  const int line_end = shown_rows + 1 > visible ? 756 : 778;
  // Row 0 holds the headings.
  int row = 1;
  std::size_t zone = 0;
  for (int i = 0; i < static_cast<int>(copy.rows.size()); ++i) {
    // A zone line takes a row of its own, so row runs ahead of i: with a line before index 2, the
    // first two clubs are in rows 1 and 2, the line in row 3 and the third club in row 4. The
    // place shown comes from i and is not affected. One running index is enough because the lines
    // are in rising order.
    if (zone < zones.lines.size() && zones.lines[zone].before == i) {
      d.add_guio(GUIO_LABEL, 112, 0, line_end, 0, 0, row++, kZoneLine, zones.lines[zone].colour, 0, TEXT_LEFT, 1, 0,
                 "", 0, 0, 0, table);
      ++zone;
    }
    const TABLE_ROW& r = copy.rows[static_cast<std::size_t>(i)];
    CLUB* club = club_at(r.club);
    std::snprintf(text, sizeof text, "%s", ordinal_text(i + 1, 0));
    // The place links to the progress graph of the club, but only in a league with rounds.
    d.add_guio(rounds ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 0, row, BOX_FILL, PIXEL_NAVY, 0, LAYOUT_CENTRED, 1,
               PIXEL_WHITE, text, 0, rounds ? COMP_POSITION : 0, rounds ? r.club : 0, table);
    text[0] = 0;
    if (const char* m = marker_template(r.outcome)) format_text(text, sizeof text, m, "");
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 1, row, BOX_FILL, PIXEL_DARK_RED, 0, LAYOUT_CENTRED, 1, PIXEL_WHITE, text, 0, 0,
               0, table);
    char club_text[100] = "";
    if (club) club_name(club, r.reserve_side, club_text, sizeof club_text, 1, 0);
    const bool human = club && is_human_managed_club(club, 1, 0, nullptr, nullptr);
    d.add_guio(club ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 2, row, 0, 0, 0, TEXT_LEFT, kTableFont,
               human ? PIXEL_YELLOW : PIXEL_WHITE, club_text, 0, club ? LINK_CLUB : 0, club ? club->id : 0, table);
    if (international && club) {
      const NATION* nation = nation_at(club->nation);
      // The abbreviation is a link only when the nation has a national team to open.
      const CLUB* team = nation ? nation_national_team(nation) : nullptr;
      std::snprintf(text, sizeof text, "%.*s", nation ? static_cast<int>(sizeof nation->abbreviation) : 0,
                    nation ? nation->abbreviation : "");
      d.add_guio(team ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 3, row, 0, 0, 0, LAYOUT_CENTRED, 2, PIXEL_ORANGE,
                 text, 0, team ? LINK_CLUB : 0, team ? team->id : 0, table);
    }
    const STAT_BLOCK& b = block_of(r, kind);
    // The order must match the headings from column 4 on. Only the played figure gets the extra.
    const int figures[7] = {b.played + league_played_extra(*league, stage, kind), b.won, b.drawn, b.lost,
                            b.goals_for, b.goals_against, b.points};
    for (int c = 0; c < 7; ++c) {
      std::snprintf(text, sizeof text, "%d", figures[c]);
      d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 4 + c, row, c == 6 ? BOX_FILL : 0, c == 6 ? PIXEL_DARK_PURPLE : 0, 0,
                 LAYOUT_CENTRED, 2, PIXEL_WHITE, text, 0, 0, 0, table);
    }
    ++row;
  }
  // One slot pair serves whichever list can scroll: the fixtures under a small table, which itself
  // fits whole, or else the table.
  int16_t scrolled = table;
  if (small) scrolled = draw_group_fixtures(league, table_bottom + 5, bottom, comp->scope == SCOPE_NATION_CLUBS);
  screen_set_area_scroll(scrolled, slot(COMP_SLOT_FIRST_ROW));
  set_slot(COMP_SLOT_LIST_AREA, scrolled);
}

int table_view_event(int widget, int32_t action, int32_t value) {
  // A negative widget leaves the saved row alone. The row is saved before the action, so that a
  // change of stage below can still set it back to 0.
  if (widget >= 0) set_slot(COMP_SLOT_FIRST_ROW, screen_manager.get_first_visible_row(static_cast<int16_t>(slot(COMP_SLOT_LIST_AREA))));
  switch (action) {
    case COMP_STAGE: {
      // The value packs both numbers as (stage + 1) * 1000 + round, which keeps stage -1 from
      // going negative: 0 is the competition itself with round 0, and 2005 is stage 1 with round
      // 5.
      const int32_t stage = value / 1000 - 1, round = value % 1000;
      if (stage != slot(COMP_SLOT_STAGE) || round != slot(COMP_SLOT_ROUND)) {
        set_slot(COMP_SLOT_STAGE, stage);
        set_slot(COMP_SLOT_ROUND, round);
        set_slot(COMP_SLOT_TABLE_KIND, SORT_OVERALL);
        // The kept fixtures are those of the stage being left; group_fixtures would return them
        // for the new one if they stayed.
        free_screen_object(COMP_SLOT_GROUP_FIXTURES);
        set_slot(COMP_SLOT_FIRST_ROW, 0);
      }
      return SCREEN_REDRAW_AGAIN;
    }
    case COMP_POSITION:
      open_league_progress_at(slot(COMP_SLOT_COMP), slot(COMP_SLOT_STAGE), value);
      return SCREEN_REDRAW;
    case COMP_TABLE_KIND:
      // The range is checked before the value is stored, as it later serves as an index into
      // kKindNames.
      if (value >= SORT_OVERALL && value <= SORT_AWAY && value != slot(COMP_SLOT_TABLE_KIND))
        set_slot(COMP_SLOT_TABLE_KIND, value);
      return SCREEN_REDRAW_AGAIN;
    case COMP_FIXTURE_DATE: {
      const GROUP_FIXTURES* list = find_screen_value<GROUP_FIXTURES>(COMP_SLOT_GROUP_FIXTURES);
      // The value is an index into the list kept by the last draw. If that list is gone or
      // shorter, the click counts as not handled.
      if (!list || value < 0 || static_cast<std::size_t>(value) >= list->size()) return 0;
      const FIXTURE& f = (*list)[static_cast<std::size_t>(value)];
      // Values from 253 up are marks and not goals, so the first argument is true only for a
      // fixture with a real score.
      show_comp_date(f.home_goals < 253, f.day, f.year);
      return SCREEN_REDRAW_AGAIN;
    }
    default:
      return 0;
  }
}

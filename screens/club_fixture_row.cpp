/*
 * Turns a fixture, or a day with a planned friendly, into the cells of one row in an area the
 * caller has already made. The row is told from the list club's side: whether that club is at home
 * decides who the opponent is and whose goals come first. draw_result_row takes its score from
 * result_row_score, and an empty score is what marks the match as unplayed and turns the last cell
 * into a watch link. Small tests decide which cells are clickable, and a failed test leaves a
 * plain label with the same text. draw_friendly_day_row fills the same columns for days that have
 * no fixture.
 */
#include "screens/club_fixture_row.h"

#include <cstdio>
#include <cstring>

#include "comp/comp.h"
#include "comp/comp_util.h"
#include "comp/fixture.h"
#include "comp/friendly.h"
#include "comp/reserve_comp.h"
#include "comp/round_names.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "game/menubar.h"
#include "game/menubar_dispatch.h"
#include "match/match_record.h"
#include "people/human_manager.h"
#include "platform/comp_text.h"
#include "platform/date.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/guio.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/screen_frame.h"
#include "text/format.h"

namespace {

// Codes held in home_goals in place of a goal count, so they must be tested before the goals are
// printed as a score.
constexpr uint8_t kPostponedGoals = 254, kAbandonedGoals = 253;
constexpr uint32_t kCellBox = BOX_FILL | BOX_FRAME;  // the date and score cells' style 48
constexpr int kRowLeft = 1;
constexpr int kRowTextSize = 200;

DISPLAY& row_display() { return screen_manager.served_display(); }

// A null club counts as the away side: the home club is then the opponent and the away goals come
// first.
bool list_club_is_home(const CLUB* club, const FIXTURE& f) { return club && f.home_id == club->id; }

// The match number alone does not prove that the stored match is this one, so the clubs, the day
// and the year are compared as well. A negative number or a missing store gives false, and the
// score is then a plain label.
bool kept_match(const FIXTURE& f) {
  return match_stats_store && f.match_number >= 0 &&
         match_stats_store->is_match_of(f.match_number, f.home_id, f.away_id, f.day, f.year);
}

// A competition whose screen the row may open: loaded and running, not the friendly
// competition itself.
bool comp_reachable(const FIXTURE& f) {
  const COMP_RECORD* record = f.comp();
  return record && comp_object(f.comp_id) && !FRIENDLY::is_own_comp(record);
}

bool date_linkable(const FIXTURE& f) { return comp_reachable(f) && !is_special_comp(f.comp()); }

// The reserve competition is refused unless it also counts as a domestic division. What passes
// must still satisfy the friendly date test on the fixture's own date.
bool round_linkable(const FIXTURE& f) {
  if (!comp_reachable(f)) return false;
  if (!is_domestic_division(f.comp_id) && f.comp_id == idx::RESERVE) return false;
  return FRIENDLY::is_near_tournament_date(f.comp(), f.date());
}

}  // namespace

// Extra-time goals are looked at first, so when present they hide the normal-time score and the
// two codes. A match that ended 2-1 for the home club reads 2:1 in its own list and 1:2 in the
// visitors' list. With no result in either field the text stays empty, which draw_result_row
// relies on.
void result_row_score(const CLUB* list_club, const FIXTURE& f, char* out, int size) {
  const std::size_t n = static_cast<std::size_t>(size);
  out[0] = 0;
  const bool home = list_club_is_home(list_club, f);
  auto pair = [&](uint8_t h, uint8_t a) {
    const int own = static_cast<int8_t>(home ? h : a), other = static_cast<int8_t>(home ? a : h);
    format_text(out, n, "<%d - home score>:<%d - away score>", own, other);
  };
  if (f.home_goals_aet != FIXTURE_NO_RESULT) pair(f.home_goals_aet, f.away_goals_aet);
  else if (f.home_goals == kPostponedGoals) format_text(out, n, "P:P");
  else if (f.home_goals == kAbandonedGoals) format_text(out, n, "A:A");
  else if (f.home_goals != FIXTURE_NO_RESULT) pair(f.home_goals, f.away_goals);
}

void result_row_venue(const CLUB* list_club, const FIXTURE& f, char* out, int size) {
  // ldb-templates
  static const char* const kVenues[3] = {"H<%s - COMMENT - home>", "A<%s - COMMENT - away>",
                                         "N<%s - COMMENT - neutral>"};
  // Relation 1 gives H, 2 gives A, and any other value falls to N.
  const uint8_t relation = get_fixture_venue_relation(list_club, &f);
  format_text(out, static_cast<std::size_t>(size), kVenues[relation == 1 ? 0 : relation == 2 ? 1 : 2], "");
}

// The column number places a cell, not the order of the calls, so the score can be settled before
// the opponent is named.
int draw_result_row(const CLUB* list_club, const FIXTURE& f, int16_t area, int row, int32_t date_action) {
  DISPLAY& d = row_display();
  char text[kRowTextSize];
  const bool home = list_club_is_home(list_club, f);
  const CLUB* opponent = home ? f.away() : f.home();

  f.date().format_short_weekday_date(text, sizeof text, TIME_NONE);
  const bool date_link = date_action > 0 && date_linkable(f);
  // add_watch_link_fixture runs only when the date is a link, so a plain date takes no place in
  // the watch-link table.
  d.add_guio(date_link ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 0, row, kCellBox, PIXEL_NAVY, 0, LAYOUT_CENTRED, 1,
             PIXEL_WHITE, text, 0, date_link ? date_action : 0, date_link ? add_watch_link_fixture(f, date_action) : 0, area);

  int shown = 1;
  result_row_score(list_club, f, text, sizeof text);
  if (text[0]) {
    // A postponed match was never played: its stored match, if any, is another one.
    const bool postponed = f.home_goals_aet == FIXTURE_NO_RESULT && f.home_goals == kPostponedGoals;
    const bool link = !postponed && kept_match(f);
    d.add_guio(link ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 5, row, kCellBox, PIXEL_DARK_PURPLE, 0, LAYOUT_CENTRED,
               1, PIXEL_WHITE, text, 0, link ? LINK_MATCH : 0, link ? f.match_number : 0, area);
  } else {
    shown = 0;
    // Without a human manager or a menu bar owner the match counts as not watched. The text
    // changes, but both forms carry the same watch link.
    const STAFF* viewer = menubar_owner();
    const bool watched = human_manager && viewer && human_manager->is_watched_match(&f, viewer);
    if (watched) format_text(text, sizeof text, "view");
    else std::snprintf(text, sizeof text, "---");
    d.add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 5, row, kCellBox, PIXEL_DARK_PURPLE, 0, LAYOUT_CENTRED, 1, PIXEL_WHITE, text,
               0, LINK_WATCH_MATCH, add_watch_link_fixture(f), area);
  }

  char name[100] = "";
  // The first-team flag comes from the opponent's own side of the fixture; a side that is not the
  // first team passes 1 to club_name instead of 0.
  if (opponent) club_name(opponent, (home ? f.away_first_team : f.home_first_team) ? 0 : 1, name, sizeof name, 1, 0);
  std::snprintf(text, sizeof text, "  %s", name);
  const bool human = opponent && is_human_managed_club(opponent, 1, 0, nullptr, nullptr);
  d.add_guio(opponent ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 1, row, 0, 0, 0, kRowLeft, LIST_FONT,
             human ? PIXEL_YELLOW : PIXEL_WHITE, text, 0, opponent ? LINK_CLUB : 0, opponent ? opponent->id : 0, area);

  const NATION* other_nation = nation_of(opponent);
  // The nation is shown for foreign opponents of a club side; the column stays empty when the list
  // club is a national team or both clubs share a nation.
  if (!is_national_team(list_club) && other_nation && list_club && opponent->nation != list_club->nation) {
    // The precision ends the read at the field's size, so an abbreviation that fills the field
    // without a terminating zero is still copied correctly.
    std::snprintf(text, sizeof text, "%.*s", static_cast<int>(sizeof other_nation->abbreviation),
                  other_nation->abbreviation);
    const CLUB* team = nation_national_team(other_nation);
    d.add_guio(team ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 2, row, 0, 0, 0, kRowLeft, 2, PIXEL_YELLOW, text, 0,
               team ? LINK_CLUB : 0, team ? team->id : 0, area);
  }

  result_row_venue(list_club, f, text, sizeof text);
  d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 3, row, 0, 0, 0, LAYOUT_CENTRED, 2, PIXEL_PALE_CYAN, text, 0, 0, 0, area);

  char round[kRowTextSize] = "";
  if (f.comp()) fixture_round_name(&f, 3, round, sizeof round);
  std::snprintf(text, sizeof text, "  %s", round);
  const uint16_t colour = is_domestic_division(f.comp_id)   ? PIXEL_YELLOW
                          : FRIENDLY::is_friendly(f.comp()) ? PIXEL_SKY_BLUE
                                                            : PIXEL_ORANGE;
  int32_t stage_link = 0;
  // pack_stage_link is tried only for a linkable round and must succeed too; otherwise stage_link
  // is ignored and the round is a label.
  const bool round_link = round_linkable(f) && pack_stage_link(f.comp_id, f.stage_code, f.round_code, &stage_link);
  d.add_guio(round_link ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 4, row, 0, 0, 0, kRowLeft, 2, colour, text, 0,
             round_link ? LINK_COMPETITION_STAGE : 0, round_link ? stage_link : 0, area);
  return shown;
}

namespace {

// The action alone decides between link and label, so callers pass 0 when there is no club to
// open.
void day_cell(int16_t area, int column, int row, const char* text, int layout, int font, uint16_t colour,
              int32_t action = 0, int32_t value = 0) {
  row_display().add_guio(action ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, column, row, 0, 0, 0, layout, font, colour,
                         text, 0, action, value, area);
}

void nation_code_cell(int16_t area, int row, const NATION* nation) {
  if (!nation) return;
  char text[8];
  std::snprintf(text, sizeof text, "%.*s", static_cast<int>(sizeof nation->abbreviation), nation->abbreviation);
  const CLUB* team = nation_national_team(nation);
  day_cell(area, 2, row, text, kRowLeft, 2, PIXEL_YELLOW, team ? LINK_CLUB : 0, team ? team->id : 0);
}

void home_or_away_cell(int16_t area, int row, bool home) {
  char text[32];
  format_text(text, sizeof text, home ? "H<%s - COMMENT - home>" : "A<%s - COMMENT - away>", "");
  day_cell(area, 3, row, text, LAYOUT_CENTRED, 2, PIXEL_PALE_CYAN);
}

}  // namespace

// The answer must come with the pointer it needs. Testing this before the first cell means that a
// refusal leaves the row untouched, and that the last branch below can only be a pending
// tournament with a tournament to read.
bool draw_friendly_day_row(const CLUB* club, const DATE& day, int answer, const FRIENDLY_TOURNAMENT* tournament,
                           const FRIENDLY_MATCH* match, const FRIENDLY_TOUR* tour, int16_t area, int row) {
  if (!club || !((answer == HAS_FRIENDLY && match) || (answer == ON_TOUR && tour) ||
                 (answer == IN_PENDING_TOURNAMENT && tournament)))
    return false;
  char text[kRowTextSize];
  day.format_short_weekday_date(text, sizeof text, TIME_NONE);
  day_cell(area, 0, row, text, LAYOUT_CENTRED, 1, PIXEL_WHITE);
  // There is no match to watch on such a day, so the dashes are plain text here, unlike those of
  // draw_result_row.
  std::snprintf(text, sizeof text, "---");
  day_cell(area, 5, row, text, LAYOUT_CENTRED, 1, PIXEL_WHITE);
  if (answer == HAS_FRIENDLY) {
    const bool home = match->home == club->id;
    const CLUB* other = club_at(home ? match->away : match->home);
    char name[100] = "";
    if (other) club_name(other, 0, name, sizeof name, 1, 0);
    // The question mark shows that the friendly is still a proposal. If the other club is not
    // found, the mark stands alone and has no link.
    std::snprintf(text, sizeof text, "  %s ?", name);
    const bool human = other && is_human_managed_club(other, 1, 0, nullptr, nullptr);
    day_cell(area, 1, row, text, kRowLeft, LIST_FONT, human ? PIXEL_YELLOW : PIXEL_WHITE, other ? LINK_CLUB : 0,
             other ? other->id : 0);
    if (other && !is_national_team(other) && other->nation != club->nation) nation_code_cell(area, row, nation_of(other));
    home_or_away_cell(area, row, home);
    format_text(text, sizeof text, "  Friendly");
    day_cell(area, 4, row, text, kRowLeft, 2, PIXEL_SKY_BLUE);
  } else if (answer == ON_TOUR) {
    // A tour day has no opponent to name: the toured nation fills the nation and round cells
    // instead, and the venue is fixed as away.
    format_text(text, sizeof text, "  Tba");
    day_cell(area, 1, row, text, kRowLeft, LIST_FONT, PIXEL_WHITE);
    const NATION* toured = nation_at(tour->nation);
    nation_code_cell(area, row, toured);
    home_or_away_cell(area, row, false);
    char nation_name[40] = "";
    if (toured)
      std::snprintf(nation_name, sizeof nation_name, "%.*s", static_cast<int>(sizeof toured->short_name),
                    toured->short_name);
    const int cls = toured ? toured->short_name_class : 0;
    format_text(text, sizeof text, "  Tour Of {}<%s - nation>{}", cls, cls, nation_name);
    day_cell(area, 4, row, text, kRowLeft, 2, PIXEL_SKY_BLUE);
  } else {
    format_text(text, sizeof text, "  Tba");
    day_cell(area, 1, row, text, kRowLeft, LIST_FONT, PIXEL_WHITE);
    home_or_away_cell(area, row, tournament->host == club->id);
    // The buffer is zeroed and one byte longer than the name field, so a name that fills the field
    // still ends in a zero after the copy.
    char name[FRIENDLY_TOURNAMENT_NAME_SIZE + 1] = "";
    std::memcpy(name, tournament->name, FRIENDLY_TOURNAMENT_NAME_SIZE);
    std::snprintf(text, sizeof text, "  %s", name);
    // The link's value comes from the tournament's place in the friendly competition's array:
    // place 3 gives first_tournament_id + 3. Without a friendly competition the place is -1 and
    // the name stays a label, as it does while the tournament has no competition object.
    const int32_t entry = friendly ? static_cast<int32_t>(tournament - friendly->tournaments) : -1;
    const bool built = friendly && entry >= 0 && entry < FRIENDLY_TOURNAMENTS &&
                       friendly->tournament_comps[tournament->index % FRIENDLY_TOURNAMENTS] != nullptr;
    day_cell(area, 4, row, text, kRowLeft, 2, PIXEL_SKY_BLUE, built ? LINK_COMPETITION : 0,
             built ? friendly->first_tournament_id + entry : 0);
  }
  return true;
}

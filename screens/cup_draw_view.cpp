// View 1 of the competition screen for a cup stage: one round's ties as they are drawn,
// their results and the teams given a bye, and the buttons that step an open draw.
#include "screens/cup_draw_view.h"

#include <cstdio>
#include <vector>

#include "comp/comp.h"
#include "comp/cup.h"
#include "comp/fixture.h"
#include "comp/round_names.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "game/menubar.h"
#include "match/match_record.h"
#include "platform/clock.h"
#include "platform/date.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/language.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/comp_screens.h"
#include "screens/screen_frame.h"
#include "screens/screen_objects.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {

// Passed to report_failure with the line number to tell where a failure arose.
constexpr const char* kSource = "cup_draw_view";
constexpr int kTieFont = 3;
constexpr int kColumns = 9;
constexpr uint32_t kAutoDrawPeriodMs = 1500;
constexpr uint32_t kUnderline = BOX_LINE | BOX_LINE_HORIZONTAL | BOX_LINE_TOP;

int32_t slot(int s) { return screen_manager.get_param(s); }
void set_slot(int s, int32_t v) { screen_manager.set_param(s, v); }
DISPLAY& view_display() { return screen_manager.served_display(); }

// One timer for the game: every seat's automatic draw steps at most once a period.
uint32_t g_last_auto_step = 0;
// Tells "no step yet" apart from a step taken at time 0, so the first automatic step does not
// wait.
bool g_auto_stepped = false;

// The kind test is what makes the downcast valid; null and stages of another kind both give null.
CUP* as_cup_stage(COMP* c) { return c && c->comp_kind == COMP_KIND_CUP ? static_cast<CUP*>(c) : nullptr; }

// Gives 0 for a missing round table, a round out of range or a round without ties, so a positive
// count also means that ties_of(round) can be indexed.
int16_t tie_count_of(CUP& cup, int round) {
  return cup.rounds && round >= 0 && round < cup.round_count && cup.ties_of(round) ? cup.rounds[round].tie_count
                                                                                    : int16_t{0};
}

// Looks at the last tie alone, and the callers take its being issued to mean that the round's draw
// is complete. A round without ties counts as not complete.
bool last_tie_complete(CUP& cup, int round) {
  const int16_t n = tie_count_of(cup, round);
  return n > 0 && cup.ties_of(round)[n - 1].state == CUP_TIE_ISSUED;
}

void title_box(int top, const char* text) {
  view_display().add_guio(GUIO_LABEL, 110, top, 780, top + 35, 0, 0, 0, 0, 0, LAYOUT_CENTRED, kTieFont, PIXEL_YELLOW,
                          text, 0, 0, 0, -1);
}

// The badge of a team: its division in a domestic cup, its nation in a club competition
// of nations.
void badge(int16_t area, int column, int row, const CLUB* club, int8_t scope) {
  // Stays empty for a missing club, another scope or a record that is not found; the cell is then
  // still drawn, as a plain label.
  char text[8] = "";
  int32_t action = 0, target = 0;
  if (club && scope == SCOPE_NATION_CLUBS) {
    if (const COMP_RECORD* division = comp_at(club->division)) {
      // The precision limits the read to the size of the field, so the abbreviation need not end
      // in a null. The buffer keeps seven characters at most.
      std::snprintf(text, sizeof text, "%.*s", static_cast<int>(sizeof division->abbreviation), division->abbreviation);
      action = LINK_COMPETITION;
      target = division->id;
    }
  } else if (club && scope == SCOPE_CLUBS_OF_NATIONS) {
    if (const NATION* nation = nation_at(club->nation)) {
      std::snprintf(text, sizeof text, "%.*s", static_cast<int>(sizeof nation->abbreviation), nation->abbreviation);
      // The abbreviation is shown even if the nation has no national team; just the link depends
      // on one.
      if (const CLUB* team = nation_national_team(nation)) {
        action = LINK_CLUB;
        target = team->id;
      }
    }
  }
  view_display().add_guio(action ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, column, row, BOX_FILL, PIXEL_NAVY, 0,
                          LAYOUT_CENTRED, 1, PIXEL_WHITE, text, 0, action, target, area);
}

// A null club gives an empty label without a link. or_follows adds "or" after the name when
// another candidate for the same place comes on the next row.
void team_name(int16_t area, int column, int row, const CLUB* club, int8_t reserve, bool or_follows) {
  char name[100] = "", text[GUIO_TEXT_SIZE];
  if (club) club_name(club, reserve, name, sizeof name, 1, 0);
  if (or_follows && club)
    format_text(text, sizeof text, "{}<%s - club name>{} or", club->short_name_class, club->short_name_class, name);
  else
    std::snprintf(text, sizeof text, "%s", name);
  // Clubs managed by a human player stand out in yellow.
  const bool human = club && is_human_managed_club(club, 1, 0, nullptr, nullptr);
  view_display().add_guio(club ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, column, row, 0, 0, 0,
                          column == 2 ? TEXT_LEFT : TEXT_LEFT, kTieFont, human ? PIXEL_YELLOW : PIXEL_WHITE, text, 0,
                          club ? LINK_CLUB : 0, club ? club->id : 0, area);
}

// Returns null for an index outside the team table, so candidate numbers can be passed in
// unchecked.
const CUP_TEAM* team_at(CUP& cup, int16_t index) {
  return cup.cup_teams && index >= 0 && index < cup.team_count ? &cup.cup_teams[index] : nullptr;
}

// The rows of one side's candidates from row; the rows used.
int side_rows(CUP& cup, int round, int tie, bool home, int16_t area, int row, int8_t scope) {
  // A side may have several candidates, and each takes its own row, with "or" after all but the
  // last. One whose club cannot be found still uses a row, left blank, so the count returned
  // equals the number of candidates.
  std::vector<int16_t> teams;
  cup.tie_slot_candidates(round, tie, home ? 1 : 0, teams);
  int used = 0;
  for (std::size_t k = 0; k < teams.size(); ++k) {
    const CUP_TEAM* t = team_at(cup, teams[k]);
    const CLUB* club = t ? club_at(t->club) : nullptr;
    badge(area, home ? 0 : 8, row + used, club, scope);
    team_name(area, home ? 2 : 6, row + used, club, 0, k + 1 < teams.size());
    ++used;
  }
  return used;
}

// ldb-templates
constexpr const char* kInnerMarkers[] = {"e", "p", "s", "a", "w"};
// ldb-templates
constexpr const char* kOuterMarkers[] = {"w", "ww"};

void inner_marker(int8_t outcome, char* out, std::size_t size) {
  // Outcomes 3, 4, 5, 6 and 8 pick markers 0 to 4, so outcome 6 gives "a". Outcome 7 and the rest
  // leave the text empty.
  const int index = outcome == 3 ? 0 : outcome == 4 ? 1 : outcome == 5 ? 2 : outcome == 6 ? 3 : outcome == 8 ? 4 : -1;
  out[0] = 0;
  if (index >= 0) format_text(out, size, kInnerMarkers[index]);
}

// Outcome 1 gives "w", 2 gives "ww", and a negative one is shown as its magnitude, so -3 prints
// "3". These values do not overlap those of inner_marker, so a side shows at most one of the two.
void outer_marker(int8_t outcome, char* out, std::size_t size) {
  out[0] = 0;
  if (outcome == 1 || outcome == 2) format_text(out, size, kOuterMarkers[outcome - 1]);
  else if (outcome < 0) std::snprintf(out, size, "%d", -outcome);
}

// The match number alone is not enough: the store must also confirm the teams and the date before
// the score may link to the match.
bool match_kept(const FIXTURE* f) {
  return f && match_stats_store && f->match_number >= 0 &&
         match_stats_store->is_match_of(f->match_number, f->home_id, f->away_id, f->day, f->year);
}

void result_cells(CUP& cup, int round, int tie, int16_t area, int row) {
  DISPLAY& d = view_display();
  const CUP_TIE& t = cup.ties_of(round)[tie];
  // Searches from the last match of the tie back to the first, so the score shown is that of the
  // latest one with a result.
  int latest = -1;
  for (int m = 2; m >= 0 && latest < 0; --m)
    if (t.matches[m].bytes[0] != FIXTURE_NO_RESULT) latest = m;
  char text[32];
  // With no result yet the cell shows "v", and the outcome markers are left out.
  if (latest < 0) {
    format_text(text, sizeof text, "v");
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 4, row, 0, 0, 0, LAYOUT_CENTRED, kTieFont, PIXEL_PALE_CYAN, text, 0, 0, 0,
               area);
    return;
  }
  // Goals after extra time where the match had it.
  const uint8_t* b = t.matches[latest].bytes;
  // Bytes 0 and 1 hold the ordinary score, and bytes 4 and 5 the one after extra time. A match at
  // 1 and 1 with 2 and 1 in the later pair is shown as "2 : 1".
  const bool aet = b[4] != FIXTURE_NO_RESULT;
  const int home = aet ? b[4] : b[0], away = aet ? b[5] : b[1];
  const FIXTURE* f = cup.find_tie_fixture(round, tie);
  // True only for a fixture that was found, which is why f can be read below without a test of its
  // own.
  const bool kept = match_kept(f);
  std::snprintf(text, sizeof text, "%d : %d", home, away);
  d.add_guio(kept ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 4, row, 0, 0, 0, LAYOUT_CENTRED, kTieFont, PIXEL_PALE_CYAN,
             text, 0, kept ? LINK_MATCH : 0, kept ? f->match_number : 0, area);
  // The markers mirror each other about the score in column 4: inner ones in columns 3 and 5,
  // outer ones in 1 and 7.
  for (const bool home_side : {true, false}) {
    const int8_t outcome = home_side ? t.outcome_a : t.outcome_b;
    inner_marker(outcome, text, sizeof text);
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, home_side ? 3 : 5, row, 0, 0, 0, 64, 1, PIXEL_YELLOW, text, 0, 0, 0, area);
    outer_marker(outcome, text, sizeof text);
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, home_side ? 1 : 7, row, 0, 0, 0, LAYOUT_CENTRED, 1, PIXEL_YELLOW, text, 0, 0, 0,
               area);
  }
}

// Readies the screen for a redraw after a step. First row -1 makes the next draw scroll to the
// newest row. The fixtures list is freed before its slot is zeroed, since the slot is how the
// object is found.
void reset_after_step() {
  set_slot(COMP_SLOT_FIRST_ROW, -1);
  free_screen_object(COMP_SLOT_FIXTURES_LIST);
  for (int s = COMP_SLOT_FIXTURES_DAY; s <= COMP_SLOT_FIXTURES_LIST; ++s) set_slot(s, 0);
}

// True only when a tie was really moved on; a round without ties is refused before the cup is
// asked.
bool step_draw(CUP& cup, int round) { return tie_count_of(cup, round) > 0 && cup.issue_tie(round, -1, 0) == 1; }

}  // namespace

// Counts the teams still to come out: one for a held tie, whose home side is already shown, none
// for an issued tie and two for any other. Four ties with one issued, one held and two untouched
// give 0 + 1 + 2 + 2 = 5.
int cup_teams_to_draw(CUP& cup, int round) {
  const int16_t n = tie_count_of(cup, round);
  int count = 0;
  for (int t = 0; t < n; ++t) {
    const uint8_t state = cup.ties_of(round)[t].state;
    count += state == CUP_TIE_HELD ? 1 : state == CUP_TIE_ISSUED ? 0 : 2;
  }
  return count;
}

// Finds the teams that have entered by this round, are still in the cup and appear in none of its
// ties. The result holds indexes into cup_teams, in table order, and is empty if the round has no
// ties.
std::vector<int16_t> cup_bye_teams(CUP& cup, int round) {
  std::vector<int16_t> out;
  const int16_t n = tie_count_of(cup, round);
  if (n <= 0 || !cup.cup_teams) return out;
  int entered = 0;
  // The table is read as being in order of entry, so the running total marks off the teams that
  // have entered. With 8 new entrants in round 0 and 4 in round 1, round 1 looks at indexes 0 to
  // 11.
  for (int r = 0; r <= round; ++r) entered += cup.rounds[r].new_entrants;
  // Keeps the final loop inside both cup_teams and in_tie, which have team_count entries.
  if (entered > cup.team_count) entered = cup.team_count;
  std::vector<bool> in_tie(static_cast<std::size_t>(cup.team_count), false);
  std::vector<int16_t> teams;
  for (int t = 0; t < n; ++t)
    for (const int side : {1, 0}) {
      // Every possible team of an undecided side is marked, so none of them is listed as having a
      // bye. Marking a team twice does no harm.
      cup.tie_slot_candidates(round, t, side, teams);
      for (const int16_t k : teams)
        if (k >= 0 && k < cup.team_count) in_tie[static_cast<std::size_t>(k)] = true;
    }
  for (int16_t k = 0; k < entered; ++k)
    if (!in_tie[static_cast<std::size_t>(k)] && cup.cup_teams[k].status != CUP_TEAM_OUT) out.push_back(k);
  return out;
}

// A null or empty title takes no space, and a null date chooses the sentence that names no day.
void draw_draw_not_made(const char* title, const DATE* on, int top, int bottom) {
  if (title && title[0]) {
    title_box(top, title);
    top += 40;
  }
  char text[GUIO_TEXT_SIZE];
  if (on) {
    char date[100] = "";
    on->format_long_weekday_date_year(date, sizeof date, 255);
    // The phrase flag depends on language and weekday and selects the wording that goes with the
    // date.
    const int cls = date_phrase_flag(current_language, on->get_weekday());
    format_text(text, sizeof text, "The draw will be made on {}<%s - date >.", cls, date);
  } else {
    format_text(text, sizeof text, "The draw has not yet been made.");
  }
  add_view_text(top, bottom, kTieFont, text);
}

void draw_cup_draw_view(CUP* cup, int top, int bottom) {
  COMP* comp = comp_object(slot(COMP_SLOT_COMP));
  if (!cup || !comp) {
    report_failure(kSource, __LINE__);
    return;
  }
  DISPLAY& d = view_display();
  // Round -2 asks for the latest drawn round: with three rounds drawn, round 2 is shown.
  if (slot(COMP_SLOT_ROUND) == -2) set_slot(COMP_SLOT_ROUND, cup->drawn_rounds - 1);
  if (draw_stage_selector(comp, slot(COMP_SLOT_STAGE), top)) top += 25;
  char text[GUIO_TEXT_SIZE], name[STAGE_ROUND_NAME_MIN] = "";
  if (cup->drawn_rounds <= 0 || !cup->rounds) {
    if (cup->stage_code) get_fixture_name(name, sizeof name, cup->stage_code, ROUND_NAME_FULL);
    DATE on;
    // The draw date is asked for only if there is a round 0 to ask about.
    const bool dated = cup->rounds && cup->round_count > 0;
    if (dated) on = cup->round_draw_date(0);
    draw_draw_not_made(name, dated ? &on : nullptr, top, bottom);
    return;
  }
  const int round = slot(COMP_SLOT_ROUND);
  // The round comes from a slot, so it is checked before it indexes the rounds below.
  if (round < 0 || round >= cup->round_count || !cup->ties_of(round)) {
    report_failure(kSource, __LINE__);
    return;
  }
  const int16_t code = cup->rounds[round].round_code;
  if (stage_round_name(cup->stage_code, code, name, sizeof name, ROUND_NAME_FULL) && name[0]) title_box(top, name);
  // The space is used even if the round has no name, so the rest of the view keeps its place.
  top += 40;
  const bool complete = last_tie_complete(*cup, round);
  // Rounds before the current one and the third-place round get no draw buttons.
  if (round >= cup->current_round && code != ROUND_THIRD_PLACE) {
    const bool wide = current_language == LANGUAGE_SPANISH || current_language == LANGUAGE_ITALIAN ||
                      current_language == LANGUAGE_FRENCH;
    // The count goes in the last column. With four columns it follows the three buttons directly;
    // with five, one column stays empty between them.
    const int columns = wide ? 4 : 5;
    // A later round cannot be drawn until the draw of the round before it is complete.
    const bool waiting = round > cup->current_round && round > 0 && !last_tie_complete(*cup, round - 1);
    const bool open = !waiting && !complete;
    // Stored two higher than the stage, because stages start at -1 and 0 has to mean that no draw
    // is open: stage -1 is stored as 1, stage 0 as 2.
    if (!complete) set_slot(COMP_SLOT_DRAWING, slot(COMP_SLOT_STAGE) + 2);
    const int16_t row = d.add_area(110, top, 780, top + 20, columns, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
    struct Button {
      const char* text;
      int32_t action, value;
    };
    // The third button is a switch: it looks pressed while automatic drawing is on, and it sends
    // the opposite of the present setting.
    const bool automatic = slot(COMP_SLOT_AUTO_DRAW) != 0;
    // ldb-templates
    const Button buttons[3] = {{"Draw Next Team", COMP_DRAW_NEXT, 0},
                               {"Draw All Teams", COMP_DRAW_ALL, 0},
                               {"Automatic Draw", COMP_AUTO_DRAW, automatic ? 0 : 1}};
    for (int b = 0; b < 3; ++b) {
      format_text(text, sizeof text, buttons[b].text);
      const uint32_t style = BOX_FILL | BOX_FRAME | (b == 2 && automatic ? BOX_PRESSED : 0);
      // While the draw is not open the buttons stay visible but greyed, as labels with no action.
      d.add_guio(open ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, b, 0, style, PIXEL_GREY, PIXEL_GREY,
                 open ? LAYOUT_CENTRED : LAYOUT_GREYED, 1, open ? PIXEL_WHITE : greyed_text_colour(PIXEL_GREY), text,
                 0, open ? buttons[b].action : 0, open ? buttons[b].value : -1, row);
    }
    format_text(text, sizeof text, " <%d - Number(e.g.10)> teams to draw", cup_teams_to_draw(*cup, round));
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, columns - 1, 0, 0, 0, 0, TEXT_LEFT, 1, PIXEL_CYAN, text, 0, 0, 0, row);
    top += 25;
  }
  // Symmetrical about the score: badge, outer marker, name, inner marker, score, and then the same
  // in reverse.
  static const uint8_t kWidths[kColumns] = {3, 2, 18, 1, 4, 1, 18, 2, 3};
  // A font height of 0 would make the division below fail, so at least 1 is used; the area
  // likewise gets at least one row.
  const int line = get_font_height(kTieFont) > 0 ? get_font_height(kTieFont) : 1;
  const int rows = (bottom - top - 16) / line > 0 ? (bottom - top - 16) / line : 1;
  const int16_t area = d.add_area(110, top, 780, bottom, kColumns, kWidths, rows, nullptr, BOX_SHADE, 0, -1);
  int row = 0, last_drawn = -1;
  const int16_t ties = tie_count_of(*cup, round);
  for (int t = 0; t < ties; ++t) {
    const uint8_t state = cup->ties_of(round)[t].state;
    // A tie in either of these states has nothing to reveal yet and takes no row.
    if (state == CUP_TIE_NOT_DRAWN || state == CUP_TIE_DRAWN) continue;
    const int home = side_rows(*cup, round, t, true, area, row, comp->scope);
    result_cells(*cup, round, t, area, row);
    // A held tie shows its home side alone; the away side appears once the tie is issued.
    const int away = state == CUP_TIE_ISSUED ? side_rows(*cup, round, t, false, area, row, comp->scope) : 0;
    // Moves on by the longer side, and by at least one row, as the result cell needs a row even if
    // neither side has candidates. Two home candidates against one away team use two rows.
    row += home > away ? home : away > 0 ? away : 1;
    last_drawn = t;
  }
  // These two slots record what this seat has just been shown: the last visible tie and whether it
  // is still open. cup_draw_event compares them with the cup to notice steps made elsewhere.
  set_slot(COMP_SLOT_DRAW_TIE, last_drawn);
  set_slot(COMP_SLOT_DRAW_OPEN_TIE, last_drawn >= 0 && cup->ties_of(round)[last_drawn].state == CUP_TIE_HELD);
  const bool next_round = round + 1 < cup->round_count && cup->rounds[round + 1].round_code != ROUND_THIRD_PLACE;
  // Byes are listed only once the round's draw is over, since before that a team still waiting to
  // be drawn would look like one with a bye. They also need a following round, and the third-place
  // one does not count.
  if ((round < cup->current_round || complete) && next_round) {
    const std::vector<int16_t> byes = cup_bye_teams(*cup, round);
    if (!byes.empty()) {
      row += 1;
      format_text(text, sizeof text, "Teams given bye");
      // The measured width makes the underline exactly as long as the heading.
      const int x1 = 115 + get_text_width(kTieFont, text);
      d.add_guio(GUIO_LABEL, 115, 0, x1, 0, 0, row, 0, 0, 0, TEXT_LEFT, kTieFont, PIXEL_YELLOW, text, 0, 0, 0, area);
      d.add_guio(GUIO_LABEL, 115, 0, x1, 0, 0, row + 1, kUnderline, PIXEL_YELLOW, 0, TEXT_LEFT, kTieFont, 0, "", 0, 0,
                 0, area);
      row += 2;
      for (const int16_t k : byes) {
        const CLUB* club = club_at(cup->cup_teams[k].club);
        badge(area, 0, row, club, comp->scope);
        team_name(area, 2, row, club, 0, false);
        ++row;
      }
    }
  }
  // -1 means "go to the newest row"; any other value is a position to keep.
  if (slot(COMP_SLOT_FIRST_ROW) == -1) set_slot(COMP_SLOT_FIRST_ROW, row > 0 ? row - 1 : 0);
  screen_set_area_scroll(area, slot(COMP_SLOT_FIRST_ROW));
  set_slot(COMP_SLOT_LIST_AREA, area);
}

int cup_draw_event(int widget, int32_t action, int32_t value) {
  COMP* comp = comp_object(slot(COMP_SLOT_COMP));
  // Slot 52 holds the open stage's index plus two (0: no draw open here).
  const int32_t drawing = slot(COMP_SLOT_DRAWING) - 2;
  // Slot value 0 turns into stage -1, which passes the range test, so the slot itself must also be
  // tested for 0.
  CUP* cup = comp && drawing >= -1 && drawing <= comp->last_stage && slot(COMP_SLOT_DRAWING)
                 ? as_cup_stage(comp->get_stage(drawing))
                 : nullptr;
  // Falls back to the selected stage, so the view's actions work even when no draw has been noted
  // as open.
  if (!cup && comp && slot(COMP_SLOT_STAGE) >= -1 && slot(COMP_SLOT_STAGE) <= comp->last_stage)
    cup = as_cup_stage(comp->get_stage(slot(COMP_SLOT_STAGE)));
  if (!cup) return 0;
  const int round = slot(COMP_SLOT_ROUND);
  const int16_t ties = tie_count_of(*cup, round);
  // No widget and no action: an idle call, used to notice other seats' steps and to run the
  // automatic draw.
  if (widget == -1 && action == 0) {
    if (!slot(COMP_SLOT_DRAWING) || ties <= 0) return 0;
    const int32_t at = slot(COMP_SLOT_DRAW_TIE);
    const CUP_TIE* list = cup->ties_of(round);
    // Another seat's step: the tie after the last complete one is held, or the open one issued.
    if (!slot(COMP_SLOT_DRAW_OPEN_TIE) && at + 1 < ties && list[at + 1].state == CUP_TIE_HELD) return SCREEN_REDRAW_AGAIN;
    if (slot(COMP_SLOT_DRAW_OPEN_TIE) && at >= 0 && at < ties && list[at].state == CUP_TIE_ISSUED)
      return SCREEN_REDRAW_AGAIN;
    if (slot(COMP_SLOT_AUTO_DRAW)) {
      const uint32_t now = get_time_ms();
      // Unsigned subtraction stays right when the millisecond counter wraps: from 0xFFFFFF00 to
      // 100 is 356 ms, still inside the period.
      if (g_auto_stepped && now - g_last_auto_step < kAutoDrawPeriodMs) return 0;
      // The time is noted before the step is tried, so a refused step also waits a full period
      // before the next try.
      g_auto_stepped = true;
      g_last_auto_step = now;
      if (step_draw(*cup, round)) reset_after_step();
      return SCREEN_REDRAW_AGAIN;
    }
    return 0;
  }
  switch (action) {
    case COMP_DRAW_NEXT:
      if (step_draw(*cup, round)) reset_after_step();
      return SCREEN_REDRAW_AGAIN;
    case COMP_DRAW_ALL: {
      // Each step moves one tie one state on: two steps a tie at most.
      bool stepped = false;
      // Stops when no team is left, when a step is refused or when the guard runs out. Eight ties
      // allow 16 steps, so the loop ends even if the count never falls.
      for (int guard = 2 * ties; guard > 0 && cup_teams_to_draw(*cup, round) > 0 && step_draw(*cup, round); --guard)
        stepped = true;
      // A single reset serves for all the steps, and the scroll position is left alone if none
      // succeeded.
      if (stepped) reset_after_step();
      return SCREEN_REDRAW_AGAIN;
    }
    // Just stores the switch; the steps themselves are made by later idle calls.
    case COMP_AUTO_DRAW:
      set_slot(COMP_SLOT_AUTO_DRAW, value ? 1 : 0);
      return SCREEN_REDRAW_AGAIN;
    default:
      return 0;
  }
}

// The timer lives as long as the program, so this is what lets the next automatic step happen
// without a wait.
void reset_cup_draw_timer() {
  g_auto_stepped = false;
  g_last_auto_step = 0;
}

// The Qualifiers, Seedings and Average Points views of the competition screen.
#include "screens/comp_lists_view.h"

#include <cstdio>

#include "comp/comp.h"
#include "comp/round_names.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/comp_screens.h"
#include "screens/screen_frame.h"
#include "text/format.h"

namespace {

constexpr const char* kSource = "comp_lists_view";
constexpr int kListFont = 3;
// Marks a missing third season in matches_c. The field is compared as a signed byte, where 255
// becomes -1.
constexpr uint8_t kNoThirdSeason = 255;

int32_t list_slot(int s) { return screen_manager.get_param(s); }
void set_list_slot(int s, int32_t v) { screen_manager.set_param(s, v); }
DISPLAY& list_display() { return screen_manager.served_display(); }

// At least 1, even for a space smaller than a line. draw_entrant_list depends on this, as it may
// divide by the result.
int font_rows(int height) {
  const int line = get_font_height(kListFont) > 0 ? get_font_height(kListFont) : 1;
  return height / line > 0 ? height / line : 1;
}

struct STATUS_TEXT {
  uint8_t code;
  const char* text;
  // Which view shows the text: true for Seedings, false for Qualifiers. An entrant's code is thus
  // silent in the other view.
  bool seedings;
};
// ldb-templates
constexpr STATUS_TEXT kStatusTexts[] = {
    {1, "Host nation", false}, {2, "Previous winner", false}, {3, "Seeded", true},  {4, "Intertoto", true},
    {5, "European Cup", true}, {7, "First seeds", true},      {8, "Second seeds", true}, {10, "Pool 1", true},
    {11, "Pool 2", true},      {12, "Pool 3", true}};

// Null for a code that is not listed or belongs to the other view. Code 3 gives "Seeded" in
// Seedings and nothing in Qualifiers.
const char* status_template(uint8_t code, bool seedings) {
  for (const STATUS_TEXT& s : kStatusTexts)
    if (s.code == code && s.seedings == seedings) return s.text;
  return nullptr;
}

// The competition a status links to, or -1.
int32_t status_link(uint8_t code, bool seedings) {
  // Just two seeding codes lead anywhere, 4 and 5, and then only if the target competition has a
  // record.
  if (!seedings) return -1;
  const int32_t target = code == 4 ? idx::INTER_TOTO_CUP : code == 5 ? idx::EUROPEAN_CHAMPIONS_CUP : -1;
  return target >= 0 && comp_at(target) ? target : -1;
}

// Serves both the Qualifiers and the Seedings view. The entrants run down the left pair of columns
// (name, status) and go on in the right pair.
void draw_entrant_list(COMP* comp, bool seedings, int top, int bottom) {
  if (!comp) {
    report_failure(kSource, __LINE__);
    return;
  }
  const int count = comp->entrants ? comp->entrant_count : 0;
  // Counted beforehand, because the split between the two halves depends on the total. The test
  // must match the one in the drawing loop.
  int present = 0;
  for (int i = 0; i < count; ++i)
    if (comp->entrants[i].flag) ++present;
  const int rows = font_rows(bottom - top);
  // Half the cells to each pair of columns, a count rounded up to an even one.
  const int per_half = 2 * rows >= present ? rows : (present + 1) / 2;
  DISPLAY& d = list_display();
  const int16_t area = d.add_area(110, top, 780, bottom, 4, nullptr, rows, nullptr, 0, 0, -1);
  char text[GUIO_TEXT_SIZE];
  int cell = 0;
  for (int i = 0; i < count; ++i) {
    const ENTRANT& e = comp->entrants[i];
    if (!e.flag) continue;
    const int half = cell / per_half, row = cell % per_half;
    ++cell;
    // An entrant whose club is not found still uses its cell, drawn as an unlinked label without a
    // name.
    const CLUB* club = club_at(e.club);
    char name[100] = "";
    if (club) club_name(club, 0, name, sizeof name, 1, 0);
    std::snprintf(text, sizeof text, "  %s", name);
    const bool human = club && is_human_managed_club(club, 1, 0, nullptr, nullptr);
    d.add_guio(club ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, half * 2, row, 0, 0, 0, TEXT_LEFT, kListFont,
               human ? PIXEL_YELLOW : PIXEL_WHITE, text, 0, club ? LINK_CLUB : 0, club ? club->id : 0, area);
    const char* status = status_template(e.status, seedings);
    // The name is already drawn, so an entrant without a status just leaves the second column
    // empty.
    if (!status) continue;
    format_text(text, sizeof text, status);
    const int32_t link = status_link(e.status, seedings);
    d.add_guio(link >= 0 ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, half * 2 + 1, row, 0, 0, 0, LAYOUT_CENTRED, 2,
               PIXEL_YELLOW, text, 0, link >= 0 ? LINK_COMPETITION : 0, link >= 0 ? link : 0, area);
  }
}

// Accepts null, so the result of get_stage can be passed in directly.
bool has_average_table(COMP* c) { return c && c->averages && c->average_count > 0; }

// The stage whose table is shown: slot 42 when it names a stage with a table, else the
// competition itself (slot 42 falls back).
COMP* average_stage(COMP* comp) {
  // The index may be out of date, so both its range and the stage's table are checked before use.
  const int32_t index = list_slot(COMP_SLOT_AVERAGE_STAGE);
  if (index >= 0 && index <= comp->last_stage && has_average_table(comp->get_stage(index)))
    return comp->get_stage(index);
  // Writing -1 back keeps the selector's marked entry in step with the table drawn.
  set_list_slot(COMP_SLOT_AVERAGE_STAGE, -1);
  return comp;
}

// Starts at stage 0 and so leaves out the competition's own table. With that one alone there is
// nothing to choose from.
bool stages_with_tables(COMP* comp) {
  for (int32_t i = 0; i <= comp->last_stage; ++i)
    if (has_average_table(comp->get_stage(i))) return true;
  return false;
}

// ldb-templates
constexpr const char* kStageButton[1] = {"Stage"};

void draw_average_selector(COMP* comp, int* top) {
  SELECTOR_MENU menu;
  const int32_t shown = list_slot(COMP_SLOT_AVERAGE_STAGE);
  // Index -1 stands for the competition itself, which is offered too if it has a table.
  for (int32_t i = -1; i <= comp->last_stage; ++i) {
    COMP* s = comp->get_stage(i);
    if (!has_average_table(s)) continue;
    // The entry's value is (i + 1) * 1000, so -1 becomes 0 and stage 2 becomes 3000.
    // average_points_view_event undoes this.
    add_stage_selector_entry(&menu, 655, *top, 780, *top + 20, kStageButton[0], s->stage_code, 0, (i + 1) * 1000,
                             i == shown);
  }
  COMP* s = comp->get_stage(shown);
  char name[STAGE_ROUND_NAME_MIN] = "";
  // Without a stage code the name stays empty and the line above the table is blank.
  if (s && s->stage_code) get_fixture_name(name, sizeof name, s->stage_code, ROUND_NAME_FULL);
  list_display().add_guio(GUIO_LABEL, 110, *top + 25, 780, *top + 60, 0, 0, 0, 0, 0, LAYOUT_CENTRED, kListFont,
                          PIXEL_YELLOW, name, 0, 0, 0, -1);
  *top += 65;
}

}  // namespace

void draw_qualifiers_view(COMP* comp, int top, int bottom) { draw_entrant_list(comp, false, top, bottom); }
void draw_seedings_view(COMP* comp, int top, int bottom) { draw_entrant_list(comp, true, top, bottom); }

// Shows the points table of the competition or of one of its stages. The selector, when there is
// one, moves top down by 65, so the area has to be created after it.
void draw_average_points_view(COMP* comp, int top, int bottom) {
  if (!comp) {
    report_failure(kSource, __LINE__);
    return;
  }
  // Brings the averages up to date before any table is looked at.
  comp->update_average_table(0);
  COMP* shown = comp;
  if (stages_with_tables(comp)) {
    // average_stage must come before the selector, because it corrects the slot that the selector
    // reads.
    shown = average_stage(comp);
    draw_average_selector(comp, &top);
  } else {
    set_list_slot(COMP_SLOT_AVERAGE_STAGE, -1);
  }
  if (!has_average_table(shown)) return;
  const AVERAGE_RECORD* table = shown->averages;
  // The first row decides for the whole table whether a third season is shown.
  const int seasons = table[0].matches_c != static_cast<int8_t>(kNoThirdSeason) ? 3 : 2;
  // Position and club, the seasons, then total, played and average: 7 or 8 columns. The widths
  // array covers the larger case.
  const int columns = 2 + seasons + 3;
  uint8_t widths[8] = {2, 10, 4, 4, 4, 4, 4, 4};
  DISPLAY& d = list_display();
  const int16_t area = d.add_area(110, top, 780, bottom, columns, widths, font_rows(bottom - top), nullptr, BOX_SHADE,
                                  0, -1);
  char text[GUIO_TEXT_SIZE];
  // The seasons are named from the competition's own edition year, whichever table shows.
  const int year = comp->year;
  // Oldest season first. With year 1998 and three seasons, k runs 2, 1, 0 and columns 2, 3, 4 are
  // headed 1996/97, 1997/98 and 1998/99.
  for (int k = seasons - 1; k >= 0; --k) {
    format_text(text, sizeof text, "<%d - year 1(e.g.1998)>/<%d - year 2(e.g.99)>", year - k, (year - k + 1) % 100);
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 2 + seasons - 1 - k, 0, BOX_FILL, PIXEL_GREY, 0, LAYOUT_CENTRED, 2,
               PIXEL_WHITE, text, 0, 0, 0, area);
  }
  // ldb-templates
  static const char* const kHeadings[3] = {"Total<%s - COMMENT - total points>",
                                           "Played<%s - COMMENT - games played>",
                                           "Average<%s - COMMENT - average points>"};
  for (int h = 0; h < 3; ++h) {
    format_text(text, sizeof text, kHeadings[h], "");
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 2 + seasons + h, 0, BOX_FILL, PIXEL_GREY, 0, LAYOUT_CENTRED, 2, PIXEL_WHITE,
               text, 0, 0, 0, area);
  }
  int row = 1;
  for (int i = 0; i < shown->average_count; ++i) {
    const AVERAGE_RECORD& a = table[i];
    // Skipping an unused record leaves row alone, so the printed positions have no gaps.
    if (a.club == -1) continue;
    std::snprintf(text, sizeof text, "%d", row);
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, row, BOX_FILL, PIXEL_NAVY, 0, LAYOUT_CENTRED, 1, PIXEL_WHITE, text, 0, 0, 0,
               area);
    const CLUB* club = club_at(a.club);
    char name[100] = "";
    if (club) club_name(club, 0, name, sizeof name, 1, 0);
    std::snprintf(text, sizeof text, "  %s", name);
    const bool human = club && is_human_managed_club(club, 1, 0, nullptr, nullptr);
    d.add_guio(club ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 1, row, 0, 0, 0, TEXT_LEFT, kListFont,
               human ? PIXEL_YELLOW : PIXEL_WHITE, text, 0, club ? LINK_CLUB : 0, club ? club->id : 0, area);
    // Listed in the order of the headings, so points_a belongs to the oldest season shown.
    const int points[3] = {a.points_a, a.points_b, a.points_c};
    const int games[3] = {a.matches_a, a.matches_b, a.matches_c};
    int total = 0, played = 0;
    // Sums run over the shown seasons only, which keeps the marker value in matches_c out of the
    // games played.
    for (int s = 0; s < seasons; ++s) {
      total += points[s];
      played += games[s];
      std::snprintf(text, sizeof text, "%d", points[s]);
      d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 2 + s, row, 0, 0, 0, LAYOUT_CENTRED, 2, PIXEL_CYAN, text, 0, 0, 0, area);
    }
    const int sums[2] = {total, played};
    for (int c = 0; c < 2; ++c) {
      std::snprintf(text, sizeof text, "%d", sums[c]);
      d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 2 + seasons + c, row, 0, 0, 0, LAYOUT_CENTRED, 2,
                 c == 0 ? PIXEL_CYAN : PIXEL_YELLOW, text, 0, 0, 0, area);
    }
    // The average is the record's stored value; it is not worked out here from total and played.
    std::snprintf(text, sizeof text, "%5.3f", static_cast<double>(a.average));
    d.add_guio(GUIO_LABEL, 0, 0, 0, 0, 2 + seasons + 2, row, BOX_FILL, PIXEL_DARK_PURPLE, 0, LAYOUT_CENTRED, 2,
               PIXEL_YELLOW, text, 0, 0, 0, area);
    ++row;
  }
}

int average_points_view_event(int, int32_t action, int32_t value) {
  if (action != COMP_STAGE) return 0;
  // Undoes the selector's packing: 3000 gives stage 2, and 0 gives -1, the competition itself.
  const int32_t stage = value / 1000 - 1;
  if (stage == list_slot(COMP_SLOT_AVERAGE_STAGE)) return 0;
  set_list_slot(COMP_SLOT_AVERAGE_STAGE, stage);
  return SCREEN_REDRAW_AGAIN;
}

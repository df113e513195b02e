// The person screen's Injuries & Bans view: his injury and how it came about, his
// condition, his training and the bans he serves.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "contracts/awol.h"
#include "database/database.h"
#include "database/staff.h"
#include "match/discipline.h"
#include "match/injury_manager.h"
#include "people/player_stats.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/staff_screens.h"
#include "text/format.h"

namespace {

// Fills a two-column grid of labels and values from the top down: injury, how it happened,
// condition, training and bans. The injury state, read once, steers the first four of these rows.
// A shared row counter makes each addition land below the last and stops at the end of the grid,
// and the rows left over are blanked. If a manager object is absent, a neutral value stands in for
// its answer.
constexpr int kLeft = 110, kRight = 780, kLinkedLeft = 258;
constexpr int kCellFont = 2, kBoxFont = 3, kCentred = 12, kLeftLayout = 1;
constexpr int kTextSize = 200;
// Ban kinds 0 to 3 are asked for in turn, so up to four ban rows can appear.
constexpr int kBanSlots = 4;

// ldb-templates
const char* const kLabels[] = {"  Injury", "  Type<%s - COMMENT - injury type>", "  Condition", "  Training",
                               "  Bans"};
// Indexes kLabels, so both lists must keep the same order.
enum LABEL { INJURY, TYPE, CONDITION, TRAINING, BANS };

DISPLAY& d() { return screen_manager.served_display(); }
int line_height(int font) { return get_font_height(font) > 0 ? get_font_height(font) : 1; }

void cell(int16_t area, int column, int row, const char* text, uint16_t ink, int layout = kLeftLayout) {
  d().add_guio(GUIO_LABEL, 0, 0, 0, 0, column, row, 2, 0, 0, layout, kCellFont, ink, text, 0, 0, 0, area);
}

// The grid being filled: next is the first free row and also the number of rows used, and it
// doesn't pass count. The area number is set after construction, because the area can't be made
// before count is known.
struct ROWS {
  int16_t area;
  int count;
  int next = 0;
  // A label and its value in the next row; no row is added past the grid.
  bool add(const char* label, const char* value) {
    if (next >= count) return false;
    char text[kTextSize];
    // The empty argument serves the label that contains a %s; labels without one ignore it.
    format_text(text, sizeof text, label, "");
    cell(area, 0, next, text, PIXEL_WHITE);
    cell(area, 1, next, value, PIXEL_YELLOW);
    ++next;
    return true;
  }
};

// A present injury gives the period and its name. Without one, a recurring type is shown as a
// potential injury of its body part, and failing that the text is None.
void injury_value(const STAFF* s, int state, char* out, int size) {
  if (state != 0) {
    char period[kTextSize] = "", injury[kTextSize] = "";
    get_time_out_text(s, period, sizeof period, 1, 0);
    get_injury_text(s, injury, sizeof injury, 0);
    format_text(out, static_cast<std::size_t>(size), "  Out for <%s - period> with <%s - injury>", period, injury);
    return;
  }
  const int recurring = injury_manager ? injury_manager->get_recurring_type(s) : -1;
  char category[kTextSize] = "";
  // Both tests matter: the name must be found and must not be empty, or the line would end after
  // the word Potential.
  if (recurring >= 0 && get_body_part_name(get_injury_body_part(recurring), category, sizeof category) && category[0]) {
    format_text(out, static_cast<std::size_t>(size), "  Potential <%s - injury category(e.g.head injury)>", category);
    return;
  }
  format_text(out, static_cast<std::size_t>(size), "  None<%s - COMMENT - no injury>", "");
}

void training_value(int state, bool missed, char* out, int size) {
  // ldb-templates
  static const char* const kTraining[5] = {"  Full<%s - COMMENT - full training>",
                                           "  Full<%s - COMMENT - full training> (absent from training recently)",
                                           "  Light", "  Light (absent from training recently)",
                                           "  None<%s - COMMENT - no training>"};
  // States 0 and 1 each have a normal and an absent wording, so state 1 with missed training gives
  // entry 3, Light with the absence note. State 2 is entry 4 either way, since no training can't
  // be missed.
  const int at = state == 2 ? 4 : state == 1 ? (missed ? 3 : 2) : (missed ? 1 : 0);
  format_text(out, static_cast<std::size_t>(size), kTraining[at], "");
}

}  // namespace

// The order of the tests decides the wording. Fitness 97 with condition 1300 is a plain 97%,
// because the first fitness test wins. At fitness 80, condition 1300 reads as in need of a rest
// after 31 senior games but as exhausted after 12. State 2 hides the figure behind a dash.
void condition_text(int state, int fitness, int condition, int senior_apps, char* out, int size) {
  const std::size_t cap = static_cast<std::size_t>(size);
  if (state == 2) format_text(out, cap, "  -");
  else if (fitness > 95 && condition >= -750) std::snprintf(out, cap, "  %d%%", fitness);
  else if (condition < -750 && senior_apps < 10)
    format_text(out, cap, "  <%d - jadedness>%% - Lacking match practice", fitness);
  else if (condition > 1100 && senior_apps > 30)
    format_text(out, cap, "  <%d - jadedness>%% - In need of a rest", fitness);
  else if (condition > 1225) format_text(out, cap, "  <%d - jadedness>%% - Exhausted", fitness);
  else std::snprintf(out, cap, "  %d%%", fitness);
}

void draw_injuries_bans_view(int top, int bottom) {
  const STAFF* s = staff_at(screen_manager.get_param(PERSON_SLOT_PERSON));
  if (!s) return;
  if (!is_player(s) || !is_loaded_person(s)) {
    char text[kTextSize];
    format_text(text, sizeof text, "There is no injury and ban information available.");
    const int rows = std::max((bottom - top) / line_height(kBoxFont), 1);
    add_text_box(kLeft, top, kRight, bottom, 2, 0, rows, kBoxFont, PIXEL_WHITE, text, nullptr);
    return;
  }
  static const uint8_t kWidths[2] = {2, 7};
  ROWS rows{0, std::max((bottom - top) / line_height(kCellFont), 1)};
  rows.area = d().add_area(kLeft, top, kRight, bottom, 2, kWidths, rows.count, nullptr, 2, 0, -1);
  const int state = injury_manager ? injury_manager->get_injury_state(s) : 0;
  // Twice the usual size, as the injury line joins two texts of up to kTextSize each.
  char value[2 * kTextSize];

  injury_value(s, state, value, sizeof value);
  rows.add(kLabels[INJURY], value);

  // How it came about: the match, drawn as a linked text over the value cell.
  const CURRENT_INJURY* injury = state && injury_manager ? injury_manager->get_current_injury(s) : nullptr;
  COMP_TEXT event;
  // Building the linked text is tried only for an injury from a match and may fail; the line then
  // falls back to one of the plain texts below.
  const bool in_match = injury && injury->match.goals_for != -1 && build_injured_in_text(injury, &event);
  if (!state) format_text(value, sizeof value, "  -");
  else if (in_match) value[0] = 0;
  else if (injury && get_injury_body_part(injury->type) != 0) format_text(value, sizeof value, "  Injured during training");
  else format_text(value, sizeof value, "  -");
  // Remembered before add moves next on, since the linked text has to start in this row.
  const int type_row = rows.next;
  // The row is added in every case; the linked text follows only if there was room for it.
  if (rows.add(kLabels[TYPE], value) && in_match) {
    int at = type_row;
    // Starts at 258, the left edge of the second column: 110 + 670 * 2 / 9, from the widths 2 and
    // 7. The last argument limits the text to the rows still left in the grid.
    event.draw(rows.area, kLinkedLeft, kRight, &at, kCellFont, PIXEL_YELLOW, 0, rows.count - type_row);
    // The lines it took past the first are rows of their own.
    while (rows.next <= at && rows.next < rows.count) {
      // With type_row 1 and at left on 3, rows 2 and 3 are blanked and next becomes 4, so the
      // condition row doesn't land on the text.
      cell(rows.area, 0, rows.next, "", PIXEL_WHITE);
      cell(rows.area, 1, rows.next, "", PIXEL_YELLOW);
      ++rows.next;
    }
  }

  // Without an injury manager, fitness 100 and condition 0 lead condition_text to a plain 100%.
  const int fitness = injury_manager ? injury_manager->get_fitness(s, 1) : 100;
  const int condition = injury_manager ? injury_manager->get_condition(s->id) : 0;
  const int apps = player_stats ? static_cast<int>(player_stats->get_stat(player_data_of(s), STAT_SENIOR_CLUB, 1, 6.5f)) : 0;
  condition_text(state, fitness, condition, apps, value, sizeof value);
  rows.add(kLabels[CONDITION], value);

  const bool missed = awol_manager && awol_manager->is_missing_training(s);
  training_value(state, missed, value, sizeof value);
  rows.add(kLabels[TRAINING], value);

  int bans = 0;
  for (int kind = 0; kind < kBanSlots && discipline; ++kind) {
    char ban[kTextSize] = "";
    if (!discipline->get_ban_text(s->id, kind, ban, sizeof ban) || !ban[0]) continue;
    std::snprintf(value, sizeof value, "  %s", ban);
    // Only the first ban carries the label; later ones leave it blank. The count goes up even when
    // the grid is full, so None is never claimed for a banned player.
    rows.add(bans++ ? "" : kLabels[BANS], value);
  }
  if (!bans) {
    format_text(value, sizeof value, "  None<%s - COMMENT - no bans>", "");
    rows.add(kLabels[BANS], value);
  }
  while (rows.next < rows.count) {
    cell(rows.area, 0, rows.next, "", PIXEL_WHITE, kCentred);
    cell(rows.area, 1, rows.next, "", PIXEL_WHITE, kCentred);
    ++rows.next;
  }
}

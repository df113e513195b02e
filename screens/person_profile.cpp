// The person screen's Profile view: a player's attributes with his foot, form, morale,
// condition and loan; a member of staff's attributes, coaching style and tactics; a
// chairman's traits.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/club.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/non_player.h"
#include "database/player.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "match/injury_manager.h"
#include "people/player_stats.h"
#include "people/scout_manager.h"
#include "search/player_search.h"
#include "match/match_record.h"
#include "news/record_entries.h"
#include "platform/date.h"
#include "platform/draw.h"
#include "state/game_globals.h"
#include <climits>
#include <cstdint>
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/staff_screens.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

namespace {

// Draws the body of a person's profile as grids of label cells, with a layout chosen from the
// person and the view held in the screen's slots. draw_profile_panel is the way in: it looks the
// person up, turns some away with a message box, and hands the rest to the scout report, the
// playing grid or the staff grid. Both attribute grids collect rows in a vector, sort them by
// name, append special rows marked by negative values, and then fill an area cell by cell, blanks
// included. Person, view and report page are read afresh from screen_manager at each draw.
constexpr int kLeft = 110, kRight = 780;
constexpr int kNameLayout = 1, kCentred = 12;
constexpr int kCellFont = 2, kBoxFont = 3;
constexpr int kNameSize = 100;
// Three columns of this height give 36 places. Five go to the special rows, which leaves 31 for
// attributes; a list entry past the 36th gets no cell.
constexpr int kPlayingColumnRows = 12;

// Markers of the special rows; never shown as numbers.
constexpr int8_t kFoot = -1, kForm = -2, kMorale = -3, kCondition = -4, kOnLoan = -5, kCoachingStyle = -6;

// One line of an attribute grid. A positive value is printed as a figure, while a negative marker
// makes the drawing loop build text instead, so a real attribute must stay clear of -1 to -6 for
// the two to be told apart.
struct ROW {
  char name[kNameSize];
  int8_t value;
};

DISPLAY& d() { return screen_manager.served_display(); }
// Falls back to 1 when the font reports no height, since callers divide a pixel height by the
// result to count rows.
int line_height(int font) { return get_font_height(font) > 0 ? get_font_height(font) : 1; }

void refusal_box(int top, int bottom, const char* text) {
  // Whole lines that fit between top and bottom; a box shorter than one line still asks for one
  // row.
  const int rows = (bottom - top) / line_height(kBoxFont);
  add_text_box(kLeft, top, kRight, bottom, 0, 0, rows > 0 ? rows : 1, kBoxFont, PIXEL_WHITE, text, nullptr);
}

// The rows must already hold their displayed names, because the order comes from that text and not
// from the attribute codes. Rows that compare equal keep the order they were added in. Special
// rows are appended after this call so that they stay at the end.
void sort_rows(std::vector<ROW>& rows) {
  std::stable_sort(rows.begin(), rows.end(),
                   [](const ROW& a, const ROW& b) { return compare_row_names(a.name, b.name) < 0; });
}

void name_cell(int16_t area, int column, int row, const char* name) {
  // A full name is 99 characters and a terminator. Two leading spaces bring that to 102 bytes,
  // which the four spare ones cover, so no name is cut here.
  char text[kNameSize + 4];
  std::snprintf(text, sizeof text, "  %s", name);
  d().add_guio(GUIO_LABEL, 0, 0, 0, 0, column, row, 2, 0, 0, kNameLayout, kCellFont, PIXEL_WHITE, text, 0, 0, 0, area);
}

void value_cell(int16_t area, int column, int row, const char* text, uint16_t ink, int layout, int font = kCellFont) {
  d().add_guio(GUIO_LABEL, 0, 0, 0, 0, column, row, 2, 0, 0, layout, font, ink, text, 0, 0, 0, area);
}

void empty_cell(int16_t area, int column, int row) { value_cell(area, column, row, "", PIXEL_WHITE, kCentred); }

// Turns a marker into the text of its value cell. The output is cleared first, so a value that
// matches no marker leaves the cell blank; that is what draw_playing shows for an attribute of 0.
void special_text(const STAFF* s, int8_t marker, char* out, int size) {
  const PLAYER* p = player_data_of(s);
  char word[kNameSize] = "";
  out[0] = 0;
  switch (marker) {
    case kFoot:
      // Without player data both feet count as 0, which preferred_foot_template words as "Right
      // Only".
      format_text(word, sizeof word, preferred_foot_template(p ? p->left_foot : 0, p ? p->right_foot : 0), "");
      std::snprintf(out, static_cast<std::size_t>(size), "  %s", word);
      break;
    case kForm:
      // Form needs a loaded person and the statistics object. A dash is shown when either is
      // lacking, and also when form_text leaves the word empty.
      if (is_loaded_person(s) && player_stats) player_stats->form_text(p, word, sizeof word);
      else std::snprintf(word, sizeof word, "-");
      std::snprintf(out, static_cast<std::size_t>(size), "   %s", word[0] ? word : "-");
      break;
    case kMorale:
      if (contract_manager) contract_manager->format_morale(s, word, sizeof word);
      std::snprintf(out, static_cast<std::size_t>(size), "  %s", word);
      break;
    case kCondition:
      // Injury state 2 replaces the percentage with a word. Any other state goes on to the fitness
      // figure, and with no injury manager to ask the figure is 100%. The cast is needed because s
      // is const here and the call is given a plain STAFF pointer.
      if (injury_manager && injury_manager->get_injury_state(const_cast<STAFF*>(s)) == 2)
        format_text(word, sizeof word, "Injured");
      else
        std::snprintf(word, sizeof word, "%d%%", injury_manager ? injury_manager->get_fitness(s, 1) : 100);
      std::snprintf(out, static_cast<std::size_t>(size), "  %s", word);
      break;
    default:
      break;
  }
}

// Fills the row that draw_playing has already blanked. A loan comes first; if there is none, or
// the owning club can't be found, a free transfer is shown in its place, and otherwise the row
// stays bare.
void draw_on_loan(const STAFF* s, int16_t area, int row) {
  // An empty cell over the name and value of the row, and the linked text over it.
  const int16_t cell = d().add_area(0, 0, 0, 0, 1, nullptr, 1, nullptr, 1, 0, area);
  (void)cell;
  char text[300] = "";
  COMP_TEXT line;
  STAFF_CONTRACT* loan = contract_manager ? contract_manager->get_loan_contract(s) : nullptr;
  STAFF_CONTRACT* main = contract_manager ? contract_manager->get_contract(s) : nullptr;
  // The main contract, not the loan, names the club he is on loan from: a player owned by club A
  // and lent to club B shows A.
  const CLUB* parent = main ? club_at(main->club) : nullptr;
  if (loan && parent) {
    // The arguments for the {} marks come first, here the club's name class twice, and the text
    // for the <%s> mark follows. The match line in the scout report keeps the same grouping, so a
    // new mark needs its argument in the right group and not simply in reading order.
    format_text(text, sizeof text, "On loan from {}<%s - Club(e.g.Falkirk)>{}", parent->short_name_class,
                parent->short_name_class, parent->short_name);
    line.set_text(text);
    // The link is given the same short name that was written into the text; keep the two in step.
    line.add_link(parent->short_name, LINK_CLUB, parent->id);
  } else if (transfer_manager && transfer_manager->is_free_transfer_staff(s)) {
    format_text(text, sizeof text, "Given free transfer");
    line.set_text(text);
  }
  if (!text[0]) return;
  int at = row;
  line.draw(area, 568, kRight, &at, kCellFont, PIXEL_CYAN, COMP_TEXT_FIRST_LINE, 1);
}

void draw_playing(const STAFF* s, int top, int bottom) {
  const int rows = std::max((bottom - top) / line_height(kCellFont), 1);
  // The grid is at least 12 rows deep, even in a panel whose height holds fewer. In a taller panel
  // the rows past the twelfth are blank filler, so the columns break at the same entry whatever
  // the height.
  const int grid_rows = std::max(rows, kPlayingColumnRows);
  static const uint8_t kWidths[6] = {3, 2, 3, 2, 3, 2};
  const int16_t area = d().add_area(kLeft, top, kRight, bottom, 6, kWidths, grid_rows, nullptr, 1, 0, -1);
  std::vector<ROW> list;
  // Attribute codes start at 1 and the count itself is a valid code, hence the inclusive bound.
  for (int code = 1; code <= PLAYER_ATTRIBUTE_COUNT; ++code) {
    ROW r{};
    player_attribute_name(code, r.name, sizeof r.name, 0);
    r.value = static_cast<int8_t>(player_attribute_value(s, code));
    list.push_back(r);
  }
  sort_rows(list);
  // ldb-templates
  static const char* const kSpecial[5] = {"Preferred Foot", "Form", "Morale", "Condition", "On Loan"};
  // Runs parallel to kSpecial: the marker at an index decides how the row named there is filled,
  // so both arrays must keep the same order.
  const int8_t markers[5] = {kFoot, kForm, kMorale, kCondition, kOnLoan};
  for (int i = 0; i < 5; ++i) {
    ROW r{};
    format_text(r.name, sizeof r.name, kSpecial[i]);
    r.value = markers[i];
    list.push_back(r);
  }
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < grid_rows; ++row) {
      // Cells are filled down each column: column 1, row 0 is entry 12 and column 2, row 3 is
      // entry 27. The row test below is needed as well as the size test, since in a taller grid
      // column 0, row 12 would otherwise repeat entry 12.
      const std::size_t at = static_cast<std::size_t>(column * kPlayingColumnRows + row);
      if (row >= kPlayingColumnRows || at >= list.size()) {
        empty_cell(area, 2 * column, row);
        empty_cell(area, 2 * column + 1, row);
        continue;
      }
      const ROW& r = list[at];
      // The loan text runs across both cells of the row, so its name is not printed. The blanks go
      // in first and draw_on_loan writes over them.
      if (r.value == kOnLoan) {
        empty_cell(area, 2 * column, row);
        empty_cell(area, 2 * column + 1, row);
        draw_on_loan(s, area, row);
        continue;
      }
      name_cell(area, 2 * column, row, r.name);
      char text[kNameSize + 8];
      // Figures are yellow and centred; zero and the markers go through special_text and are
      // orange, laid out from the left like a name. Form alone uses font 1.
      if (r.value > 0) {
        std::snprintf(text, sizeof text, "%d", r.value);
        value_cell(area, 2 * column + 1, row, text, PIXEL_YELLOW, kCentred);
      } else {
        special_text(s, r.value, text, sizeof text);
        value_cell(area, 2 * column + 1, row, text, PIXEL_ORANGE, kNameLayout, r.value == kForm ? 1 : kCellFont);
      }
    }
  }
}

// The name and description point into static tables, so a copied trait owns no memory. Both are
// templates that still have to go through format_text before they are shown.
struct TRAIT {
  const char* name;
  int value;
  const char* description;
};

// ldb-templates
const char* const kChairmanTexts[] = {
    "Astute Businessman, will increase club income",
    "Competent Businessman, will increase club income slightly",
    "Average Businessman, will generate some extra club income",
    "Poor Businessman, is unlikely to generate extra club income",
    "Harsh disciplinarian, is intolerant of prima donnas",
    "Strict disciplinarian, slightly intolerant of prima donnas",
    "Average, no particular views on club disciplinary procedueres",
    "Very hands on, liable to interfere in transfer decisions",
    "Quite reserved, will only sometimes interfere in transfer decisions",
    "Good Personal skills, very unlikely to upset players",
    "Average Personal skills, unlikely to upset players",
    "Poor Personal skills, occassionally may upset players",
    "Very Patient, very unlikely to rashly sack a manager",
    "Patient, unlikely to rashly sack a manager",
    "Impatient, expects instant results from his staff",
    "Vastly Wealthy, able to invest large amounts of cash",
    "Rich, able to invest cash in the club",
    "Wealthy, able to keep club running smoothly",
    "Incredibly Ambitious, wants the club to be the best in the world",
    "Very Ambitious, wants the club to be the best in the country",
    "Content, is content with the current situation at the club",
    "Ambitious, would like to see the club succeed at the highest level",
};

// The chairman's seven traits, each with the description its value earns.
std::vector<TRAIT> chairman_traits(const STAFF* s, const NON_PLAYER* n) {
  const int acumen = n->business_acumen, discipline = n->discipline, interference = n->interference;
  // Man management is the one figure converted before use. The number printed and the wording
  // chosen both come from the converted rating, so they agree with each other.
  const int handling = rating_from_value(n, n->man_management);
  const int patience = n->patience, resources = n->resources, ambition = s->ambition;
  // ldb-templates
  static const char* const kNames[7] = {"  Business Acumen", "  Discipline", "  Interference", "  Man Handling",
                                        "  Patience", "  Resources", "  Ambition"};
  // Texts are picked by absolute position in kChairmanTexts; inserting or moving a line there
  // changes what the indexes below mean.
  const char* const* t = kChairmanTexts;
  std::vector<TRAIT> out;
  // The bounds are exclusive: an acumen of 16 earns text 0, 15 earns text 1, 10 earns text 2 and 5
  // earns text 3.
  out.push_back({kNames[0], acumen, t[acumen > 15 ? 0 : acumen > 10 ? 1 : acumen > 5 ? 2 : 3]});
  out.push_back({kNames[1], discipline, t[discipline > 15 ? 4 : discipline > 10 ? 5 : 6]});
  out.push_back({kNames[2], interference, t[interference > 15 ? 7 : 8]});
  out.push_back({kNames[3], handling, t[handling > 15 ? 9 : handling > 3 ? 10 : 11]});
  out.push_back({kNames[4], patience, t[patience > 15 ? 12 : patience > 5 ? 13 : 14]});
  out.push_back({kNames[5], resources, t[resources > 15 ? 15 : resources > 5 ? 16 : 17]});
  // The top wording needs ambition 20 and resources above 15 together. Ambition 20 with resources
  // 12 falls to text 19, as do ambitions 15 to 19; below 5 gives text 20, and 5 to 14 gives text
  // 21.
  out.push_back({kNames[6], ambition, t[ambition == 20 && resources > 15 ? 18 : ambition > 14 ? 19 : ambition < 5 ? 20 : 21]});
  return out;
}

void draw_chairman(const STAFF* s, const NON_PLAYER* n, int top, int bottom) {
  const int rows = std::max((bottom - top) / line_height(kCellFont), 1);
  static const uint8_t kWidths[3] = {3, 1, 7};
  const int16_t area = d().add_area(kLeft, top, kRight, bottom, 3, kWidths, rows, nullptr, 1, 0, -1);
  const std::vector<TRAIT> traits = chairman_traits(s, n);
  // One trait to a line for as many lines as the panel holds: a panel of five lines shows the
  // first five traits, and one of ten gets three blank lines.
  for (int row = 0; row < rows; ++row) {
    if (row >= static_cast<int>(traits.size())) {
      value_cell(area, 0, row, "", PIXEL_WHITE, kNameLayout);
      empty_cell(area, 1, row);
      empty_cell(area, 2, row);
      continue;
    }
    const TRAIT& t = traits[static_cast<std::size_t>(row)];
    char text[300];
    format_text(text, sizeof text, t.name);
    value_cell(area, 0, row, text, PIXEL_WHITE, kNameLayout);
    std::snprintf(text, sizeof text, "%d", t.value);
    value_cell(area, 1, row, text, PIXEL_ORANGE, kCentred);
    format_text(text, sizeof text, t.description);
    value_cell(area, 2, row, text, PIXEL_WHITE, kNameLayout);
  }
}

// Codes 1 to 9 index the table directly; 0 and anything out of range come back as the dash at
// index 0.
const char* formation_text(int code) {
  // ldb-templates
  static const char* const kFormations[10] = {"  -",     "  5-3-2 Sweeper", "  5-3-2", "  4-4-2",     "  4-3-3",
                                              "  4-2-4", "  3-5-2",         "  4-1-2-1-2", "  4-5-1", "  3-4-3"};
  return code >= 1 && code <= 9 ? kFormations[code] : kFormations[0];
}

// ldb-templates
const char* const kStyles[] = {"  Prefers a direct attacking style of play",
                               "  Prefers an attractive attacking style of play",
                               "  Prefers a cautious but direct style of play",
                               "  Prefers a patient and defensive style of play",
                               "  Prefers an attacking style of play",
                               "  Prefers a defensive style of play",
                               "  Prefers a direct style of play",
                               "  Prefers a patient style of play",
                               "  Has no preferred style of play"};

// The four tests on both figures come first, because the one-sided tests after them would match
// those cases too. Attacking 16 with directness 17 gives 0, attacking 16 with directness 10 gives
// 4, and 6 to 14 on both gives 8.
const char* style_text(int a, int d) {
  const int at = a >= 15 && d >= 15 ? 0
                 : a >= 15 && d <= 5 ? 1
                 : a <= 5 && d >= 15 ? 2
                 : a <= 5 && d <= 5  ? 3
                 : a >= 15           ? 4
                 : a <= 5            ? 5
                 : d >= 15           ? 6
                 : d <= 5            ? 7
                                     : 8;
  return kStyles[at];
}

// ldb-templates
const char* const kTacticLines[] = {"  Preferred Formation", "  Preferred Style",
                                    "  Other<%s - COMMENTS - other playing styles>",
                                    "  Likes his players to close down the opposition",
                                    "  Likes to play the offside trap", "  Likes to deploy a man-marking system", "  -"};

void draw_tactics(const NON_PLAYER* n, int top, int bottom) {
  // The caller passes whatever is left beneath the attributes, which can be less than one line or
  // even a negative height; nothing is drawn then.
  if (bottom - top < line_height(kCellFont)) return;
  const int rows = std::max((bottom - top) / line_height(kCellFont), 1);
  static const uint8_t kWidths[2] = {3, 7};
  const int16_t area = d().add_area(kLeft, top, kRight, bottom, 2, kWidths, rows, nullptr, 1, 0, -1);
  struct LINE {
    const char* name;
    const char* value;
  };
  const char* const* t = kTacticLines;
  std::vector<LINE> lines = {{t[0], formation_text(n->preferred_formation)},
                             {t[1], style_text(n->attacking, n->directness)}};
  // Position of the first habit line, which carries the "Other" label. The label is set after the
  // lines are gathered because any of the three habits, or the dash, may land there: with an
  // offside trap of 17 and the others under 15, it is the offside line.
  const std::size_t first_other = lines.size();
  if (n->pressing >= 15) lines.push_back({nullptr, t[3]});
  if (n->offside_trap >= 15) lines.push_back({nullptr, t[4]});
  if (n->man_marking >= 15) lines.push_back({nullptr, t[5]});
  // Guarantees an entry at first_other, so the assignment below stays inside the vector.
  if (lines.size() == first_other) lines.push_back({nullptr, t[6]});
  lines[first_other].name = t[2];
  for (int row = 0; row < rows; ++row) {
    if (row >= static_cast<int>(lines.size())) {
      empty_cell(area, 0, row);
      empty_cell(area, 1, row);
      continue;
    }
    const LINE& l = lines[static_cast<std::size_t>(row)];
    char text[300] = "";
    if (l.name) format_text(text, sizeof text, l.name, "");
    value_cell(area, 0, row, text, PIXEL_WHITE, kNameLayout);
    format_text(text, sizeof text, l.value, "");
    value_cell(area, 1, row, text, PIXEL_YELLOW, kNameLayout);
  }
}

// Chairmen are sent to their traits; everyone else gets two pairs of name and value columns with
// the tactics beneath. A person without non-player data draws nothing.
void draw_non_playing(const STAFF* s, int top, int bottom) {
  const NON_PLAYER* n = non_player_data_of(s);
  if (!n) return;
  if (is_chairman(s)) {
    draw_chairman(s, n, top, bottom);
    return;
  }
  std::vector<ROW> list;
  const bool physio = s->club_job == JOB_PHYSIO || s->national_job == JOB_PHYSIO;
  for (int code = 1; code <= STAFF_ATTRIBUTE_COUNT; ++code) {
    ROW r{};
    r.value = static_cast<int8_t>(non_player_attribute_value(s, n, code));
    // Attribute 10 is listed for a physio, by club or national job, whatever its value. For anyone
    // else it is left out below 10.
    if (code == 10 && !physio && r.value < 10) continue;
    staff_attribute_name(code, r.name, sizeof r.name, 0);
    list.push_back(r);
  }
  sort_rows(list);
  ROW style{};
  format_text(style.name, sizeof style.name, "Coaching Style");
  style.value = kCoachingStyle;
  // Added after the sort, which keeps the coaching style as the last row whatever its translated
  // name.
  list.push_back(style);
  const int n_rows = static_cast<int>(list.size());
  // Rounds up, so the left half takes the odd row. With 17 rows each half has 9: entries 0 to 8 go
  // left, 9 to 16 go right, and the last pair of cells is blank.
  const int half = (n_rows + 1) / 2;
  const int h = line_height(kCellFont);
  static const uint8_t kWidths[4] = {3, 2, 3, 2};
  // The area is as tall as its rows need and not as tall as the panel. Its lower edge, plus a gap
  // of 5 pixels, is where the tactics begin.
  const int16_t area = d().add_area(kLeft, top, kRight, top + half * h, 4, kWidths, half, nullptr, 1, 0, -1);
  for (int i = 0; i < 2 * half; ++i) {
    const int column = i < half ? 0 : 2, row = i < half ? i : i - half;
    if (i >= n_rows) {
      empty_cell(area, column, row);
      empty_cell(area, column + 1, row);
      continue;
    }
    const ROW& r = list[static_cast<std::size_t>(i)];
    name_cell(area, column, row, r.name);
    char text[kNameSize];
    if (r.value == kCoachingStyle) {
      const int c = n->coaching_style;
      // ldb-templates
      static const char* const kCoaching[3] = {"Fitness-based", "Technique-based",
                                               "General<%s - COMMENT - general coaching style>"};
      // A style of 5 or less is fitness-based, 15 or more is technique-based, and 6 to 14 is
      // general.
      format_text(text, sizeof text, kCoaching[c <= 5 ? 0 : c >= 15 ? 1 : 2], "");
      value_cell(area, column + 1, row, text, PIXEL_ORANGE, kCentred);
    } else {
      std::snprintf(text, sizeof text, "%d", r.value);
      value_cell(area, column + 1, row, text, PIXEL_YELLOW, kCentred);
    }
  }
  draw_tactics(n, top + half * h + 5, bottom);
}

// The matches the seat's scouts saw him in, a page of six figures each.
void draw_scout_report(const STAFF* s, const SQUAD_WATCH_ENTRY* report, int top, int bottom) {
  constexpr uint32_t kBox = BOX_FILL | BOX_FRAME;
  // Two grids lie over the same rectangle. Columns 3 to 6 take six units in both: the header
  // splits them 1, 2, 2, 1 to seat the two page buttons, while the data grid gives all six to
  // column 3. The other widths must match, or the headings drift away from their figures.
  static const uint8_t kHeaderWidths[14] = {7, 14, 4, 1, 2, 2, 1, 4, 4, 4, 4, 4, 4, 4};
  static const uint8_t kDataWidths[14] = {7, 14, 4, 6, 0, 0, 0, 4, 4, 4, 4, 4, 4, 4};
  // ldb-templates
  static const char* const kLabels[4][6] = {
      {"Gls", "Asts", "Con<%s - COMMENT - player goals conceded>", "Yel", "Red", "Av R"},
      {"Pas", "Cmp", "Key<%s - COMMENT - key passes>", "Sho<%s - COMMENT - shots>", "On<%s - COMMENT - shots on target>",
       "Gls"},
      {"Tck", "Won<%s - COMMENT - tackles won>", "Key<%s - COMMENT - key tackles>", "Hea",
       "Won<%s - COMMENT - headers won>", "Key<%s - COMMENT - key headers>"},
      {"Pens", "Run", "Fou", "Fld", "Off<%s - COMMENT - offsides>", "Int<%s - COMMENT - interceptions>"}};
  const int32_t slot_page = screen_manager.get_param(PERSON_SLOT_SCOUT_PAGE);
  // Any slot value outside 0 to 2 becomes page 3, so kLabels is indexed within its four pages
  // whatever the slot holds.
  const int page = slot_page >= 0 && slot_page <= 2 ? slot_page : 3;
  const int rows = std::max((bottom - top - 8) / line_height(kCellFont), 1);
  d().add_area(kLeft, top, kRight, bottom, 1, nullptr, 1, nullptr, 2, 0, -1);
  const int16_t header = d().add_area(kLeft, top + 4, kRight, bottom - 4, 14, kHeaderWidths, rows, nullptr, 1, 0, -1);
  for (int c = 0; c < 3; ++c)
    d().add_guio(GUIO_LABEL, 0, 0, 0, 0, c, 0, 1, 0, 0, kCentred, 1, PIXEL_WHITE, "", 0, 0, 0, header);
  // With this flag set, each button shows one character, code 42 or 43, in font 0; otherwise font
  // 1 draws the double angle signs and the number passed to snprintf goes unused.
  const bool symbols = scalable_fonts_on != 0;
  char back[8], forward[8];
  std::snprintf(back, sizeof back, symbols ? "%c" : "<<", 42);
  std::snprintf(forward, sizeof forward, symbols ? "%c" : ">>", 43);
  d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 4, 0, kBox, PIXEL_NAVY, PIXEL_NAVY, kCentred, symbols ? 0 : 1, PIXEL_WHITE,
               back, 0, PERSON_SCOUT_BACK, 0, header);
  d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 5, 0, kBox, PIXEL_NAVY, PIXEL_NAVY, kCentred, symbols ? 0 : 1, PIXEL_WHITE,
               forward, 0, PERSON_SCOUT_FORWARD, 0, header);
  char text[300];
  for (int c = 0; c < 7; ++c) {
    // Minutes fill the seventh column on all four pages, so that heading is kept out of kLabels.
    format_text(text, sizeof text, c < 6 ? kLabels[page][c] : "Min<%s - COMMENT - Minutes>", "");
    d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 7 + c, 0, kBox, PIXEL_GREY, 0, kCentred, 1, PIXEL_WHITE, text, 0, 0, 0, header);
  }
  const int16_t data = d().add_area(kLeft, top + 4, kRight, bottom - 4, 14, kDataWidths, rows, nullptr, 1, 0, -1);
  const CLUB* own = club_of(s);
  // Row 0 belongs to the headings, so match n goes in row n + 1. Ten matches at most are drawn,
  // fewer in a short panel: 8 rows hold 7 matches. The first null match ends the list.
  for (int n = 0; n < 10 && n + 1 < rows; ++n) {
    const WATCHED_MATCH* m = report->get_match(n);
    if (!m) break;
    const int row = n + 1;
    DATE date;
    date.set(m->day, m->year);
    char day[DATE_TEXT_SIZE] = "";
    date.format_numeric(day, sizeof day, TIME_NONE);
    d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, row, kBox, PIXEL_NAVY, 0, kCentred, 1, PIXEL_WHITE, day, 0, 0, 0, data);
    // The opponent's index is the value's magnitude; a reserve fixture's is negated.
    const int64_t magnitude = m->opponent < 0 ? -static_cast<int64_t>(m->opponent) : m->opponent;
    // The sign is removed in 64 bits because the lowest 32-bit value has no positive counterpart.
    // It comes out as 2147483648, fails this range test and leaves the match without an opponent
    // instead of overflowing.
    const CLUB* opponent = magnitude <= INT32_MAX ? club_at(static_cast<int32_t>(magnitude)) : nullptr;
    char score[32], venue[8] = "";
    format_text(score, sizeof score, "<%d - home score>:<%d - away score>", m->goals_for, m->goals_against);
    venue_letter(m->venue, venue, sizeof venue);
    const int cls = opponent ? opponent->short_name_class : 100;
    format_text(text, sizeof text, "  <%s - score> v {}<%s - opposition team>{} (<%s - venue e.g. H>)", cls, cls, score,
                opponent ? opponent->short_name : "", venue);
    COMP_TEXT line(text);
    if (opponent) line.add_link(opponent->short_name, LINK_CLUB, opponent->id);
    // The score becomes a link once the store confirms that the match number belongs to these two
    // clubs on this day and year; otherwise it stays plain text.
    if (own && opponent && match_stats_store &&
        match_stats_store->is_match_of(m->stored_match, own->id, opponent->id, m->day, static_cast<int16_t>(m->year)))
      line.add_link(score, LINK_MATCH, m->stored_match);
    // The row is passed to draw by address, so a copy goes in and the figures below can still rely
    // on row.
    int at = row;
    line.draw(data, 189, 348, &at, kCellFont, m->opponent < 0 ? PIXEL_GREY : PIXEL_WHITE, COMP_TEXT_FIRST_LINE, 1);
    int figures[6] = {};
    char first[24] = "";
    // Figures are placed by position, so each array must follow the order of its page's labels in
    // kLabels.
    switch (page) {
      case 0: {
        const int f[6] = {m->goals, m->assists, m->conceded, m->yellow_cards, m->red_cards, m->rating};
        std::copy(f, f + 6, figures);
        break;
      }
      case 1: {
        const int f[6] = {m->passes, m->passes_completed, m->key_passes, m->shots, m->shots_on_target, m->goals};
        std::copy(f, f + 6, figures);
        break;
      }
      case 2: {
        const int f[6] = {m->tackles, m->tackles_won, m->key_tackles, m->headers, m->headers_won, m->key_headers};
        std::copy(f, f + 6, figures);
        break;
      }
      default: {
        const int f[6] = {m->penalties_taken, m->runs, m->fouls, m->fouled, m->offsides, m->interceptions};
        std::copy(f, f + 6, figures);
        // Three penalties taken with two scored show as "3 (2)". With none taken this text stays
        // unset and the loop prints a plain 0.
        if (m->penalties_taken) std::snprintf(first, sizeof first, "%d (%d)", m->penalties_taken, m->penalties_scored);
      }
    }
    for (int c = 0; c < 6; ++c) {
      char cell[24];
      if (c == 0 && first[0]) std::snprintf(cell, sizeof cell, "%s", first);
      else std::snprintf(cell, sizeof cell, "%d", figures[c]);
      d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 7 + c, row, 1, 0, 0, kCentred, kCellFont, PIXEL_WHITE, cell, 0, 0, 0, data);
    }
    std::snprintf(text, sizeof text, "%d", m->minutes);
    d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 13, row, kBox, PIXEL_DARK_PURPLE, 0, kCentred, kCellFont, PIXEL_YELLOW, text, 0,
                 0, 0, data);
  }
}

}  // namespace

// The left rating is tested first. At 15 or more the right one decides: left 18 gives "Left Only"
// with right 5, "Left" with right 10 and "Either" with right 14. Below 15 the left rating decides
// alone: 7 gives "Right Only" and 8 gives "Right". The result is a template for format_text, not
// finished text.
const char* preferred_foot_template(int left, int right) {
  // ldb-templates
  static const char* const kFeet[5] = {"Left Only", "Left<%s - COMMENT - prefers left foot>", "Either", "Right Only",
                                       "Right<%s - COMMENT - prefers right foot>"};
  if (left >= 15) return kFeet[right < 8 ? 0 : right < 14 ? 1 : 2];
  return kFeet[left < 8 ? 3 : 4];
}

void draw_profile_panel(int top, int bottom) {
  const STAFF* s = staff_at(screen_manager.get_param(PERSON_SLOT_PERSON));
  if (!s) return;
  if (is_managing_director(s) || is_human_record(s)) {
    char text[100];
    format_text(text, sizeof text, "There is no profile available.");
    refusal_box(top, bottom, text);
    return;
  }
  switch (screen_manager.get_param(PERSON_SLOT_PROFILE)) {
    case PROFILE_SCOUT_REPORT:
      // Without a report this view falls back on the person's own attributes, as a player if he
      // has player data and as staff if not. The other two views do not swap: asking for the
      // playing view of someone without player data draws nothing.
      if (const SQUAD_WATCH_ENTRY* report = scout_manager ? scout_manager->get_scout_report(s) : nullptr)
        draw_scout_report(s, report, top, bottom);
      else if (player_data_of(s)) draw_playing(s, top, bottom);
      else draw_non_playing(s, top, bottom);
      break;
    case PROFILE_PLAYING:
      if (player_data_of(s)) draw_playing(s, top, bottom);
      break;
    case PROFILE_NON_PLAYING:
      draw_non_playing(s, top, bottom);
      break;
    default:
      break;
  }
}

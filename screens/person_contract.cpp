// The person screen's Contract view: his contract's type, wage and expiry, his squad
// status for his own manager, the terms of a loan, his bonuses and clauses, and a foreign
// player's work permit.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "club/cash.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/staff_screens.h"
#include "search/shortlist_manager.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

namespace {

// The value column starts at 110 + (780 - 110) * 2 / 9 = 258, given column widths of 2 and 7.
// Linked texts are placed by pixel and not by cell, so kLinkedLeft has to be worked out again when
// kLeft, kRight or kWidths change, or they stop lining up with the plain values.
constexpr int kLeft = 110, kRight = 780, kLinkedLeft = 258;
constexpr int kCellFont = 2, kBoxFont = 3, kCentred = 12, kLeftLayout = 1;
constexpr int kTextSize = 300;
constexpr int kLongWage = 1;
constexpr int kReleaseFeeCash = 6;
constexpr int kLinkedDate = 100;

// ldb-templates
const char* const kLabels[] = {"  Type<%s - COMMENT - contract type>", "  Wages", "  Expires", "  Squad Status",
                               "  Loan Details", "  Bonuses", "  Clauses", "  Work Permit"};
// Indexes kLabels, so both lists must keep the same order.
enum LABEL { TYPE, WAGES, EXPIRES, SQUAD_STATUS, LOAN, BONUSES, CLAUSES, PERMIT };

DISPLAY& d() { return screen_manager.served_display(); }
// At least 1, because the panel's height is divided by it to count the rows.
int line_height(int font) { return get_font_height(font) > 0 ? get_font_height(font) : 1; }

// A cursor over the two-column grid: next is the row the following add fills, count the rows the
// panel has room for. Rows past the end are dropped without an error, so in a low panel the last
// entries are the ones lost.
struct ROWS {
  int16_t area;
  int count;
  int next = 0;
  // A row of a label (none: a continuation line) and its value; false past the grid.
  bool add(const char* label, const char* value, uint16_t ink = PIXEL_YELLOW, int32_t action = 0) {
    if (next >= count) return false;
    char text[kTextSize] = "";
    // The empty argument fills the comment field in the Type label; the other labels have no field
    // to fill.
    if (label) format_text(text, sizeof text, label, "");
    d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, next, 2, 0, 0, kLeftLayout, kCellFont, PIXEL_WHITE, text, 0, 0, 0, area);
    d().add_guio(action ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, 1, next, 2, 0, 0, kLeftLayout, kCellFont, ink, value,
                 0, action, 0, area);
    ++next;
    return true;
  }
  // A row whose value is a linked text drawn over the empty value cell.
  void add_linked(const char* label, COMP_TEXT& text) {
    // Kept before add moves next on. The text is drawn with a copy of the row number, so whatever
    // draw writes back to it, a linked text counts as one row here.
    const int row = next;
    if (!add(label, "")) return;
    int at = row;
    text.draw(area, kLinkedLeft, kRight, &at, kCellFont, PIXEL_YELLOW, COMP_TEXT_FIRST_LINE, 1);
  }
};

// The 6-bit signed type of the contract's type byte.
int signed_type(const STAFF_CONTRACT& c) {
  // Bit 0x20 is the sign: 0x02 stays 2, while 0x3F becomes 63 - 64 = -1.
  const int t = c.type & CONTRACT_TYPE_MASK;
  return t & 0x20 ? t - 0x40 : t;
}

}  // namespace

// Returns a template, never null, which still has to go through format_text because one entry
// holds a comment field. Types 0, 3 and 4 are answered before the part-time flag is read, so they
// read the same for part-time and full-time contracts.
const char* contract_type_template(const STAFF_CONTRACT* c) {
  // ldb-templates
  static const char* const kTypes[] = {"  N/A",
                                       "  Invalid Contract Type",
                                       "  Full Time Monthly Contract",
                                       "  Full Time Contract",
                                       "  Full Time Trial Contract",
                                       "  Full Time Loan Contract",
                                       "  Full Time<%s - COMMENT - contract type>",
                                       "  Part Time Monthly Contract",
                                       "  Part Time Contract",
                                       "  Part Time Trial Contract",
                                       "  Part Time Loan Contract"};
  if (!c) return kTypes[0];
  const int t = signed_type(*c);
  if (t == 3 || t == 4) return kTypes[0];
  if (t == 0) return kTypes[1];
  const bool part = c->type & CONTRACT_PART_TIME;
  switch (t) {
    case 1:
      return kTypes[part ? 7 : 2];
    case 2:
      return kTypes[part ? 8 : 3];
    case 5:
      return kTypes[part ? 9 : 4];
    case 6:
    case 7:
      return kTypes[part ? 10 : 5];
    // Types without a wording of their own, negative ones included. Part time they share the text
    // of type 2; full time they get the bare wording.
    default:
      return kTypes[part ? 8 : 6];
  }
}

// Four wordings, so that a count of 1 takes the singular. The share is rounded down: 20 played and
// 10 missed give 2000 / 30 = 66. No games at all give 0 instead of a division by zero, and the
// 64-bit sums keep large counts from overflowing.
void work_permit_text(int played, int missed, char* out, int size) {
  const std::size_t cap = static_cast<std::size_t>(size);
  const int share = played + missed > 0 ? static_cast<int>(int64_t{played} * 100 / (int64_t{played} + missed)) : 0;
  // Tested first, because both singular branches below would match it too.
  if (played == 1 && missed == 1) format_text(out, cap, "  1 game played, 1 game missed (50%%)");
  else if (played == 1)
    format_text(out, cap, "  1 game played, <%d - Number 2(e.g.10)> games missed (<%d - Number 3(e.g.75)>%%)", missed,
                share);
  else if (missed == 1)
    format_text(out, cap, "  <%d - Number 1(e.g.45)> games played, 1 game missed (<%d - Number 3(e.g.75)>%%)", played,
                share);
  else
    format_text(out, cap,
                "  <%d - Number 1(e.g.45)> games played, <%d - Number 2(e.g.10)> games missed (<%d - Number "
                "3(e.g.75)>%%)",
                played, missed, share);
}

// s must not be null, as his jobs are read directly. A national manager is refused unless he also
// has a player's job at a club.
bool contract_refused(const STAFF* s) {
  if (is_chairman(s) || is_managing_director(s)) return true;
  if (s->national_job == JOB_MANAGER && !(club_of(s) && s->club_job == JOB_PLAYER)) return true;
  return is_human_record(s) || !is_loaded_person(s);
}

void draw_contract_panel(int top, int bottom) {
  const STAFF* s = staff_at(screen_manager.get_param(PERSON_SLOT_PERSON));
  if (!s) return;
  if (contract_refused(s)) {
    char text[kTextSize];
    format_text(text, sizeof text, "There is no contract information available.");
    const int rows = std::max((bottom - top) / line_height(kBoxFont), 1);
    add_text_box(kLeft, top, kRight, bottom, 2, 0, rows, kBoxFont, PIXEL_WHITE, text, nullptr);
    return;
  }
  static const uint8_t kWidths[2] = {2, 7};
  // The area is 0 at first because add_area needs the row count; it must be set before a row is
  // added.
  ROWS rows{0, std::max((bottom - top) / line_height(kCellFont), 1)};
  rows.area = d().add_area(kLeft, top, kRight, bottom, 2, kWidths, rows.count, nullptr, 1, 0, -1);
  // May be null from here on. Type, Wages and Expires then still get their rows, with N/A or a
  // dash.
  STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract(s) : nullptr;
  // value is 8 bytes longer than text, which leaves room for the two spaces put before a full
  // text.
  char value[kTextSize + 8], text[kTextSize];

  format_text(value, sizeof value, contract_type_template(c), "");
  rows.add(kLabels[TYPE], value);

  if (c && c->format_wage(text, sizeof text, kLongWage, 0)) std::snprintf(value, sizeof value, "  %s", text);
  else std::snprintf(value, sizeof value, "  -");
  rows.add(kLabels[WAGES], value);

  if (c && c->format_expiry(text, sizeof text)) std::snprintf(value, sizeof value, "  %s", text);
  else std::snprintf(value, sizeof value, "  -");
  rows.add(kLabels[EXPIRES], value);

  const CLUB* club = c ? club_at(c->club) : nullptr;
  if (c && club && is_club_of_screen_manager(club, 0, 1) && is_player(s) && signed_type(*c) != CONTRACT_TRIAL) {
    SHORTLIST_MANAGER::format_squad_role(squad_status(*c), text, sizeof text);
    std::snprintf(value, sizeof value, "  %s", text);
    rows.add(kLabels[SQUAD_STATUS], value, PIXEL_YELLOW, PERSON_TRANSFER_STATUS);
  }

  const STAFF_CONTRACT* loan = contract_manager ? contract_manager->get_loan_contract(s) : nullptr;
  if (loan) {
    const CLUB* parent = club;
    char name[32] = "", date[DATE_TEXT_SIZE] = "";
    if (parent) std::snprintf(name, sizeof name, "%s", parent->short_name);
    loan->end.format_long_weekday_date_year(date, sizeof date, TIME_NONE);
    const int cls = parent ? parent->short_name_class : 100;
    // The values for the {} marks are passed first, in their order, and those for the named fields
    // after them.
    format_text(text, sizeof text,
                "  On loan from {}<%s - Club Name(e.g.Chelsea)>{} until {}<%s - Date(e.g.10th November 1998)>", cls,
                cls, kLinkedDate, name, date);
    COMP_TEXT line(text);
    if (parent) line.add_link(name, LINK_CLUB, parent->id);
    rows.add_linked(kLabels[LOAN], line);
    // On the loan contract these two flags are permissions: zero means he may not play. On his own
    // contract, further down, a set flag means that the clause exists.
    if (!loan->release_clauses[0]) {
      format_text(value, sizeof value, "  Cannot play in cup matches");
      rows.add(nullptr, value);
    }
    if (!loan->release_clauses[1]) {
      format_text(text, sizeof text, "  Cannot play in matches against {}<%s - Club Name(e.g.Carnbury)>{}", cls, cls,
                  name);
      COMP_TEXT against(text);
      if (parent) against.add_link(name, LINK_CLUB, parent->id);
      rows.add_linked(nullptr, against);
    }
  }

  if (is_player(s)) {
    int bonuses = 0;
    // The order has to follow the index format_bonus takes. Without a contract the amounts are -1,
    // which ends the test in the loop before c is touched.
    const int32_t amounts[BONUS_COUNT] = {c ? c->goal_bonus : -1, c ? c->assist_bonus : -1,
                                          c ? c->clean_sheet_bonus : -1};
    for (int i = 0; i < BONUS_COUNT; ++i) {
      if (amounts[i] < 0 || !c->format_bonus(i, text, sizeof text, 0)) continue;
      std::snprintf(value, sizeof value, "  %s", text);
      // The count goes up after the test, so the label stands on the first bonus and later ones
      // are continuation lines.
      rows.add(bonuses++ ? nullptr : kLabels[BONUSES], value);
    }
    if (!bonuses) {
      format_text(value, sizeof value, "  None<%s - COMMENT - no bonuses>", "");
      rows.add(kLabels[BONUSES], value);
    }
  }

  int clauses = 0;
  for (int i = 0; c && i < CLAUSE_COUNT; ++i) {
    if (!c->release_clauses[i]) continue;
    char name[kTextSize] = "", fee[64] = "";
    STAFF_CONTRACT::clause_type_name(i, name, sizeof name);
    // The contract has one release fee, so each clause is shown with the same sum.
    format_cash(fee, sizeof fee, CASH(c->release_fee).display_value(kReleaseFeeCash), kReleaseFeeCash);
    std::snprintf(value, sizeof value, "  %s (%s)", name, fee);
    rows.add(clauses++ ? nullptr : kLabels[CLAUSES], value,
             c->release_clauses[i] == CLAUSE_TRIGGERED ? PIXEL_RED : PIXEL_YELLOW);
  }
  if (!clauses) {
    format_text(value, sizeof value, "  None<%s - COMMENT - no clauses>", "");
    rows.add(kLabels[CLAUSES], value);
  }

  // His permit's record, while his club is one that needs permits of him.
  const WORK_PERMIT* permit = transfer_manager ? transfer_manager->find_work_permit(s) : nullptr;
  if (permit && c && transfer_manager->lacks_work_permit(s, club, 1) && signed_type(*c) == CONTRACT_FIXED_TERM &&
      player_data_of(s)) {
    work_permit_text(permit->played, permit->missed, value, sizeof value);
    rows.add(kLabels[PERMIT], value);
  }

  while (rows.next < rows.count) {
    d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, rows.next, 2, 0, 0, kCentred, kCellFont, PIXEL_WHITE, "", 0, 0, 0, rows.area);
    d().add_guio(GUIO_LABEL, 0, 0, 0, 0, 1, rows.next, 2, 0, 0, kCentred, kCellFont, PIXEL_WHITE, "", 0, 0, 0, rows.area);
    ++rows.next;
  }
}

/*
 * Draws one club's transfers as a scrolling list with a total row, and handles the season buttons
 * and the list menu above it. The drawing call reads the club, the list's bit and the asked year
 * from the screen's slots and turns the year into a season. It then fills the rows either from the
 * club's pending deals or from the season's past records. The event call writes its choices back
 * to the same slots and asks for a redraw, so the two share state only through them. Drawing also
 * stores the list's area, which the next event needs to read the scroll position.
 */
#include "screens/club_transfers_view.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "club/cash.h"
#include "comp/key_nation.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/person_names.h"
#include "platform/area.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "screens/club_screen_slots.h"
#include "screens/screen_frame.h"
#include "screens/screen_objects.h"
#include "screens/staff_screens.h"
#include "state/game_globals.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

namespace {

constexpr const char* kTransfersSource = "club_screens";
constexpr int kLeft = 110, kRight = 780;
constexpr int kListFont = 3, kCellFont = 2;
constexpr int kTextSize = 300;
constexpr int kNameSize = PERSON_NAME_CAPACITY;
// Passed both to the conversion into display money and to the formatting, so that the two round
// alike.
constexpr int kFeeFlags = CASH_COARSE_STEPS;
constexpr uint32_t kButtonBox = BOX_FILL | BOX_FRAME;
constexpr uint32_t kChecked = GUIO_CLICKABLE | GUIO_MARK_LEFT;  // 0x2002

DISPLAY& d() { return screen_manager.served_display(); }
int32_t view_slot(int s) { return screen_manager.get_param(s); }
void set_view_slot(int s, int32_t v) { screen_manager.set_param(s, v); }

struct LIST_ENTRY {
  const char* text;
  int32_t bit;
};
// ldb-templates
constexpr LIST_ENTRY kLists[] = {{" Players In", TRANSFERS_PLAYERS_IN},   {" Players Out", TRANSFERS_PLAYERS_OUT},
                                 {" Future Transfers", TRANSFERS_FUTURE}, {" Loans In", TRANSFERS_LOANS_IN},
                                 {" Loans Out", TRANSFERS_LOANS_OUT},     {" Staff In", TRANSFERS_STAFF_IN},
                                 {" Staff Out", TRANSFERS_STAFF_OUT}};
constexpr int32_t kListBits = 0xF7;  // the seven lists; 0x8 stands for none

bool in_list(int32_t bits) { return bits & (TRANSFERS_PLAYERS_IN | TRANSFERS_LOANS_IN | TRANSFERS_STAFF_IN); }

// The past lists' past transfers, fetched once for the season shown.
struct KEPT_PAST {
  int year = 0;
  std::vector<PAST_TRANSFER> records;
};

// The fetch takes months and years but no club, so the result holds other clubs' moves and days
// outside the season; listed() removes both. The reference points into the kept screen value, or
// to the static empty vector when nothing could be kept.
const std::vector<PAST_TRANSFER>& season_records(const TRANSFERS_SEASON& s) {
  static const std::vector<PAST_TRANSFER> none;
  if (const KEPT_PAST* kept = find_screen_value<KEPT_PAST>(CLUB_SLOT_TRANSFERS_LIST); kept && kept->year == s.year)
    return kept->records;
  KEPT_PAST fresh;
  fresh.year = s.year;
  // Without a transfer manager the records stay empty, and that empty result is kept for the year
  // like any other.
  if (transfer_manager)
    fresh.records = transfer_manager->get_past_transfers(s.first.get_month(), s.first.get_year(), s.last.get_month(),
                                                         s.last.get_year());
  const KEPT_PAST* kept = keep_screen_value(CLUB_SLOT_TRANSFERS_LIST, std::move(fresh));
  set_view_slot(CLUB_SLOT_TRANSFERS_COUNT, kept ? static_cast<int32_t>(kept->records.size()) : 0);
  return kept ? kept->records : none;
}

// Inclusive at both ends: a move dated on the first or the last day passes.
bool within(const DATE& date, const TRANSFERS_SEASON& s) { return !date.is_before(s.first) && !date.is_after(s.last); }

// Whether the record belongs to the list of the club.
bool listed(const PAST_TRANSFER& r, int32_t bits, const CLUB* club, const TRANSFERS_SEASON& s) {
  const bool staff_list = bits & (TRANSFERS_STAFF_IN | TRANSFERS_STAFF_OUT);
  const bool loan_list = bits & (TRANSFERS_LOANS_IN | TRANSFERS_LOANS_OUT);
  // The club must be the buyer for an incoming list and the seller for an outgoing one.
  const int32_t side = in_list(bits) ? r.buyer : r.seller;
  if (side != club->id) return false;
  // Appointments appear only in the staff lists, and the staff lists take nothing else.
  if (staff_list != (r.kind == PAST_TRANSFER_APPOINTMENT)) return false;
  if (loan_list && r.kind != PAST_TRANSFER_LOAN) return false;
  // The plain player lists take whatever is neither an appointment nor a loan, so free moves and
  // exchanges land there.
  if (!loan_list && !staff_list && r.kind == PAST_TRANSFER_LOAN) return false;
  return within(r.date, s);
}

std::string money(int64_t base) {
  char text[64] = "";
  format_cash(text, sizeof text, display_money_64(base, kFeeFlags), kFeeFlags);
  return text;
}

// The minus sign is put in front by hand and the amount formatted as positive: -500 becomes "-"
// and the text for 500. The smallest 64-bit value has no positive counterpart, so the largest one
// stands in for it.
std::string total_text(int64_t total) {
  if (total >= 0) return money(total);
  return "-" + money(total == INT64_MIN ? INT64_MAX : -total);
}

std::string date_text(const DATE& date) {
  char text[DATE_NUMERIC_TEXT_MIN + 8] = "";
  date.format_numeric(text, sizeof text, TIME_NONE);
  return text;
}

// Gives an empty string for a null club.
std::string short_name(const CLUB* club) {
  char name[kNameSize] = "";
  if (club) club_name(club, 0, name, sizeof name, 1, 0);
  return name;
}

// Adds cells to one list area by column and row. A cell with action 0 becomes a plain label, and
// its value is then dropped to -1.
struct LIST_DRAW {
  int16_t area;
  void add(int column, int row, const std::string& text, int32_t action = 0, int32_t value = -1,
           uint16_t ink = PIXEL_WHITE) const {
    d().add_guio(action ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, column, row, 0, 0, 0, TEXT_LEFT, kCellFont, ink,
                 text.c_str(), 0, action, action ? value : -1, area);
  }
};

// Draws the pending deals. A row is shown when the bid is public, the stage is 6, or the screen's
// manager has either of the two clubs; the rest are left out without leaving a gap.
int draw_future(const LIST_DRAW& list, const CLUB* club) {
  const std::vector<FUTURE_TRANSFER> rows = get_club_future_transfer_list(club);
  const bool own = is_club_of_screen_manager(club, 1, 1);
  std::vector<bool> shown_rows;
  int row = 0;
  // ldb-templates
  static const char* const kStages[6] = {"Offer", "Negotiation", "Contract", "Work Permit", "Confirmation", "Delayed"};
  for (const FUTURE_TRANSFER& f : rows) {
    const int32_t person = f.person, other_id = f.other_club, fee = f.fee;
    const CLUB* other = club_at(other_id);
    const bool shown = f.public_bid || f.stage == 6 || own || (other && is_club_of_screen_manager(other, 1, 1));
    // Pushed before the skip below, so the flags stay index for index with rows; the total depends
    // on that match.
    shown_rows.push_back(shown);
    if (!shown) continue;
    char text[kTextSize];
    // Stages 0 to 5 index kStages; a higher stage shows the date of the move instead.
    if (f.stage <= 5) format_text(text, sizeof text, kStages[f.stage]);
    else std::snprintf(text, sizeof text, "%s", date_text(f.date).c_str());
    list.add(0, row, text);
    char name[kNameSize] = "";
    staff_name(staff_at(person), name, sizeof name, 1);
    list.add(1, row, std::string("  ") + name, LINK_PERSON_VIEW_4, person);
    if (other) {
      const int cls = other->short_name_class;
      // ldb-templates
      format_text(text, sizeof text, f.outgoing ? "to {}<%s - club>{}" : "from {}<%s - club>{}", cls, cls,
                  short_name(other).c_str());
      list.add(2, row, text, LINK_CLUB, other->id);
    } else {
      // With no other club the cell is a plain label, as there is nothing to link to.
      format_text(text, sizeof text, "from Free Transfer");
      list.add(2, row, text);
    }
    list.add(3, row, transfer_fee_text(fee, f.deal_kind, false, kFeeFlags));
    ++row;
  }
  // The total takes all rows with their flags, not just the drawn ones, because a hidden row can
  // still affect how a departure is counted.
  list.add(3, row, total_text(future_transfers_total(rows, shown_rows)), 0, -1, PIXEL_YELLOW);
  return row + 1;
}

int draw_past(const LIST_DRAW& list, const CLUB* club, int32_t bits, const TRANSFERS_SEASON& s) {
  std::vector<PAST_TRANSFER> rows;
  for (const PAST_TRANSFER& r : season_records(s))
    if (listed(r, bits, club, s)) rows.push_back(r);
  // The sort is stable, so moves of the same day keep the order in which they were fetched.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const PAST_TRANSFER& a, const PAST_TRANSFER& b) { return a.date.is_before(b.date); });
  int64_t total = 0;
  int row = 0;
  const bool incoming = in_list(bits);
  for (const PAST_TRANSFER& r : rows) {
    const int32_t person = r.person, first = r.names[0], second = r.names[1], common = r.names[2];
    const int32_t other_id = incoming ? r.seller : r.buyer, fee = r.fee;
    list.add(0, row, date_text(r.date));
    char name[kNameSize] = "";
    // The name comes from the indexes stored in the record, not from the person's present entry,
    // so an old row keeps its name even when that entry now holds someone else.
    staff_name_from_indexes(first, second, common, name, sizeof name, 1, person);
    // A record whose person has since been reused for someone else links to nobody.
    const bool same = staff_matches_names(staff_at(person), first, second, common);
    list.add(1, row, std::string("  ") + name, same ? LINK_PERSON : 0, person);
    const CLUB* other = club_at(other_id);
    char text[kTextSize];
    if (other) list.add(2, row, short_name(other), LINK_CLUB, other->id);
    else list.add(2, row, (format_text(text, sizeof text, "Free Transfer"), text));
    list.add(3, row, transfer_fee_text(fee, r.kind, true, kFeeFlags));
    // A plain sum: one list runs in one direction only, so no fee needs a sign here, unlike in the
    // future list.
    total += fee;
    ++row;
  }
  list.add(3, row, total_text(total), 0, -1, PIXEL_YELLOW);
  return row + 1;
}

void season_buttons(const TRANSFERS_SEASON& s, int top) {
  const int16_t area = d().add_area(kLeft, top, 360, top + 20, 2, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  char text[64];
  for (const bool back : {true, false}) {
    // ldb-templates
    format_text(text, sizeof text, back ? "<%s - ignore> Season" : "Season <%s - ignore>", back ? "<<" : ">>");
    // A direction without a season is drawn greyed as a label with action 0, so it cannot be
    // clicked.
    const bool active = back ? s.back : s.on;
    d().add_guio(active ? GUIO_CLICKABLE : GUIO_LABEL, 0, 0, 0, 0, back ? 0 : 1, 0, kButtonBox, PIXEL_GREY, PIXEL_GREY,
                 active ? LAYOUT_CENTRED : LAYOUT_GREYED, 1, active ? PIXEL_WHITE : greyed_text_colour(PIXEL_GREY), text,
                 0, active ? (back ? TRANSFERS_SEASON_BACK : TRANSFERS_SEASON_ON) : 0, -1, area);
  }
}

// The View button and its menu; the shown list's entry text.
std::string list_menu(int32_t bits, int top) {
  char text[64];
  format_text(text, sizeof text, "View");
  // The button's widget index is handed to the drop-down area below as its opener, so it has to be
  // added first.
  const int16_t opener = d().add_guio(GUIO_CLICKABLE, 655, top, kRight, top + 20, 0, 0, 48, PIXEL_GREY, PIXEL_BLUE,
                                      LAYOUT_CENTRED, 1, PIXEL_WHITE, text, 0, 0, -1, -1);
  const int16_t menu =
      d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_DROP_DOWN | kButtonBox, PIXEL_GREEN, opener);
  std::string title;
  for (const LIST_ENTRY& e : kLists) {
    format_text(text, sizeof text, e.text);
    const bool shown = (bits & 0xFF) == e.bit;
    // The title comes back to the caller for the heading, which is why the menu is built before
    // the heading is drawn.
    if (shown) title = text;
    d().add_guio(shown ? kChecked : GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_GREEN, PIXEL_YELLOW, TEXT_LEFT, 1,
                 PIXEL_BLACK, text, 0, TRANSFERS_LIST_MENU, e.bit, menu);
  }
  return title;
}

}  // namespace

std::string transfer_fee_text(int64_t fee, int kind, bool past, int flags) {
  char text[kTextSize];
  // Any fee wins over the kind's word, and only an exchange adds "p/x" to the amount. Without a
  // fee, a loan reads "Loan" in a past list but falls through to "Free" in the future one.
  if (fee != 0) {
    char amount[64] = "";
    format_cash(amount, sizeof amount, display_money_64(fee, flags), flags);
    if (kind != PAST_TRANSFER_EXCHANGE) return amount;
    format_text(text, sizeof text, "<%s - cash e.g. \xA3" "1.2M> p/x", amount);
    return text;
  }
  // ldb-templates
  if (kind == PAST_TRANSFER_EXCHANGE) format_text(text, sizeof text, "Exch");
  else if (kind == PAST_TRANSFER_LOAN && past) format_text(text, sizeof text, "Loan");
  else if (kind == PAST_TRANSFER_FREE) format_text(text, sizeof text, "Bos");
  else format_text(text, sizeof text, "Free");
  return text;
}

// Departures add and arrivals subtract. With A leaving for 500, A again for 700 and B arriving for
// 200, the result is 500 - 200 = 300.
int64_t future_transfers_total(const std::vector<FUTURE_TRANSFER>& rows, const std::vector<bool>& listed) {
  int64_t total = 0;
  std::vector<int32_t> seen;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int32_t person = rows[i].person, fee = rows[i].fee;
    const bool outgoing = rows[i].outgoing != 0;
    // A man negotiated with two clubs is one departure.
    const bool earlier = std::find(seen.begin(), seen.end(), person) != seen.end();
    // Recorded before the listed test, so a hidden row also uses up the man's departure: if A's
    // first row above were unlisted, his 700 would still not count and the total would be -200.
    seen.push_back(person);
    // A row beyond the end of the flags counts as unlisted.
    if (i >= listed.size() || !listed[i]) continue;
    if (outgoing && !earlier) total += fee;
    else if (!outgoing) total -= fee;
  }
  return total;
}

TRANSFERS_SEASON transfers_season(const CLUB* club, int asked_year) {
  TRANSFERS_SEASON s;
  const int index = get_club_key_nation_index(club);
  // A club whose nation has no entry in the table falls back to calendar years starting on day 0.
  const KEY_NATION* entry = index >= 0 && index < KEY_NATION_GROUPS ? &key_nations[index] : nullptr;
  const bool two_year = entry && entry->two_year_season;
  const int first_day = two_year ? entry->new_season_day : 0;
  s.year = asked_year;
  s.current_year = current_date.get_year();
  // Both years shift together. With a season starting on day 180 and today day 100 of 1999, asking
  // for 1999 gives 1998: from day 180 of 1998 to day 180 of 1999, with no later season to step to.
  // The shift depends on today's date, so it applies equally to every asked year.
  if (two_year && current_date.get_day_of_year() < first_day) {
    --s.year;
    --s.current_year;
  }
  s.first.set(first_day, s.year);
  s.last.set(first_day, s.year + 1);
  // Stepping back ends at the year the game started, and stepping on ends at the running season.
  s.back = s.year > game_start_date.get_year();
  s.on = s.year < s.current_year;
  return s;
}

void draw_club_transfers_view(int top, int bottom) {
  const CLUB* club = club_at(view_slot(CLUB_SLOT_CLUB));
  if (!club) {
    report_failure(kTransfersSource, __LINE__);
    return;
  }
  const int32_t bits = view_slot(CLUB_SLOT_TRANSFERS_BITS) & 0xFF;
  const bool future = bits == TRANSFERS_FUTURE;
  const TRANSFERS_SEASON s = transfers_season(club, view_slot(CLUB_SLOT_TRANSFERS_YEAR));
  // The future list is not bound to a season, so it gets neither the season buttons nor a season
  // in its heading.
  if (!future) season_buttons(s, top);
  const std::string title = list_menu(bits, top);
  char label[32] = "", text[kTextSize];
  format_club_season(s.year, club, label, sizeof label);
  if (future) std::snprintf(text, sizeof text, "%s", title.c_str());
  else format_text(text, sizeof text, "<%s - Title(e.g.Players In)> - Season <%s - season e.g. 1998/9>", title.c_str(), label);
  d().add_guio(GUIO_LABEL, kLeft, top + 25, kRight, top + 60, 0, 0, 2, PIXEL_NAVY, 0, LAYOUT_CENTRED, kListFont,
               PIXEL_YELLOW, text, 0, 0, -1, -1);
  static const uint8_t kWidths[4] = {5, 13, 10, 5};
  // A font height of zero or less is replaced by 1, as the next line divides by it.
  const int line = get_font_height(kListFont) > 0 ? get_font_height(kListFont) : 1;
  // The 81 covers the 65 pixels above the list and 16 more. With top 100, bottom 500 and a line of
  // 16, (400 - 81) / 16 gives 19 rows; a very low view still gets one.
  const int rows = std::max((bottom - top - 81) / line, 1);
  const LIST_DRAW list{d().add_area(kLeft, top + 65, kRight, bottom, 4, kWidths, rows, nullptr, BOX_SHADE, 0, -1)};
  if (future) draw_future(list, club);
  else if (bits) draw_past(list, club, bits, s);
  // Puts the list back at the row saved by the last event, since each drawing makes a new area.
  screen_set_area_scroll(list.area, view_slot(CLUB_SLOT_TRANSFERS_FIRST_ROW));
  set_view_slot(CLUB_SLOT_TRANSFERS_AREA, list.area);
}

// The scroll row is saved before the action is looked at, so a redraw returns to the same place.
// The cases that change the list or season then overwrite it with 0; done the other way round, the
// new list would open at the old row.
int club_transfers_view_event(int widget, int32_t action, int32_t value) {
  if (d().valid_guio(widget))
    set_view_slot(CLUB_SLOT_TRANSFERS_FIRST_ROW,
                  screen_manager.get_first_visible_row(static_cast<int16_t>(view_slot(CLUB_SLOT_TRANSFERS_AREA))));
  switch (action) {
    // A bit set such as 0x3 is refused, as 0x3 & 0x2 is not zero, while 0x10 & 0xF is zero and
    // passes. Choosing the list already shown keeps its scroll position.
    case TRANSFERS_LIST_MENU:
      // Only the seven lists choose: 0x8 stands for none.
      if ((value & kListBits) && (value & (value - 1)) == 0 && value <= 0x80 && (view_slot(CLUB_SLOT_TRANSFERS_BITS) & 0xFF) != value) {
        // Only the low byte is replaced; the slot's higher bits stay as they were.
        set_view_slot(CLUB_SLOT_TRANSFERS_BITS, (view_slot(CLUB_SLOT_TRANSFERS_BITS) & ~0xFF) | value);
        set_view_slot(CLUB_SLOT_TRANSFERS_FIRST_ROW, 0);
      }
      return SCREEN_REDRAW_AGAIN;
    case TRANSFERS_SEASON_BACK:
    case TRANSFERS_SEASON_ON: {
      const CLUB* club = club_at(view_slot(CLUB_SLOT_CLUB));
      const TRANSFERS_SEASON s = transfers_season(club, view_slot(CLUB_SLOT_TRANSFERS_YEAR));
      // The limits are worked out afresh here, so a step past either end leaves the year alone and
      // merely redraws.
      if (!(action == TRANSFERS_SEASON_BACK ? s.back : s.on)) return SCREEN_REDRAW_AGAIN;
      // The slot holds the asked year, not the shifted s.year. Storing s.year would apply the
      // shift again at the next drawing: in the 1999 example one step back would go from 1998 to
      // 1996.
      set_view_slot(CLUB_SLOT_TRANSFERS_YEAR, view_slot(CLUB_SLOT_TRANSFERS_YEAR) + (action == TRANSFERS_SEASON_BACK ? -1 : 1));
      set_view_slot(CLUB_SLOT_TRANSFERS_FIRST_ROW, 0);
      return SCREEN_REDRAW_AGAIN;
    }
    // For other actions nothing but the scroll row has been saved.
    default:
      return 0;
  }
}

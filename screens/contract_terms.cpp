// The Basic view of "Offer Contract": what the person asks or why he will not talk, what
// the board allows, and the rows of the wage, the signing-on fee, the start, the end, the
// contract type and whether the offer is made public.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "club/cash.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/person_names.h"
#include "database/player.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "platform/area.h"
#include "platform/comp_text.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/gui_utils.h"
#include "platform/guio.h"
#include "platform/remote_display.h"
#include "platform/screen.h"
#include "screens/contract_screen_parts.h"
#include "screens/contract_screens.h"
#include "screens/screen_frame.h"
#include "state/game_globals.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

using namespace contract_parts;

namespace {

constexpr uint32_t kBox = BOX_FILL | BOX_FRAME;
constexpr int32_t kWageLeast = 100;
// The marker ties a value cell to its row: the wage cell carries 1000 + 5 = 1005. row_drawn looks
// for that number before a step is written into the row.
constexpr int kValueMarker = 1000;  // the user value of a row's value cell: 1000 + its "-" action

bool rolling(const STAFF_CONTRACT* k) { return contract_type(*k) == CONTRACT_ROLLING; }
bool part_time(const STAFF_CONTRACT* k) { return (k->type & CONTRACT_PART_TIME) != 0; }

// The slot holds the rating in thousandths, so 2750 is read as 2.75. A negative slot value counts
// as 0.
double rating_of() { return std::max(0, slot(OFFER_SLOT_RATING)) / 1000.0; }

// The club of his main contract unless he is only on trial there.
const CLUB* his_club(const STAFF* s) {
  // Without a contract manager, without a contract or on trial he has no club here. A trialist of
  // the seat's own club is therefore treated as a man from elsewhere in the sentences and in the
  // "Make offer public" row.
  const STAFF_CONTRACT* k = contract_manager ? contract_manager->get_contract(s) : nullptr;
  return k && contract_type(*k) != CONTRACT_TRIAL ? club_at(k->club) : nullptr;
}

bool bid_open() { return slot(OFFER_SLOT_BID) >= 0; }

// The step is tried on a copy, so the contract under negotiation stays as it is. Display values
// are compared, not raw amounts: a stepped wage slightly over the ceiling passes when both come to
// the same display value, and the next full drawing brings it back to the ceiling.
bool wage_plus_active(const STAFF_CONTRACT* n, int32_t ceiling) {
  STAFF_CONTRACT up = *n;
  up.wage_step_up();
  return CASH(up.wage).display_value(CASH_FINE_STEPS) <= CASH(ceiling).display_value(CASH_FINE_STEPS);
}
// The fee is compared by its raw stepped amount, unlike the wage, so a step that would pass the
// most allowed turns the "+" off.
bool fee_plus_active(const STAFF_CONTRACT* n, int32_t most) { return CASH(n->signing_fee).step_up(CASH_COARSE_STEPS) <= most; }

// Form 6 is tried first; a text longer than 8 characters is overwritten with form 5.
void fee_text(int32_t fee, char* out, int size) {
  money(fee, 6, out, size);
  if (std::strlen(out) > 8) money(fee, 5, out, size);
}
// The end shown comes from the month and year slots, not from n->end. Months count from 0, and the
// clamp keeps the name lookup within January to December.
void end_text(const STAFF_CONTRACT* n, char* out, int size) {
  if (rolling(n)) {
    format_text(out, static_cast<std::size_t>(size), "Month to Month");
    return;
  }
  format_text(out, static_cast<std::size_t>(size), "<%s - Month(e.g.Aug)> <%d - Year(e.g.1998)>",
              get_short_month_name(std::clamp(slot(OFFER_SLOT_END_MONTH), 0, 11)), slot(OFFER_SLOT_END_YEAR));
}

}  // namespace

// ---- the end's steps ----

void end_step_down(int* month, int* year) {
  // An end more than a year ahead of the current month drops by a whole year, a nearer one by a
  // month. With today in March 2001, June 2003 goes to June 2002, then June 2001, then May 2001;
  // January 2002 goes to December 2001.
  const int next = current_date.get_year() + 1;
  if (*year > next || (*year == next && *month > current_date.get_month())) {
    --*year;
  } else if (*month == 0) {
    *month = 11;
    --*year;
  } else {
    --*month;
  }
}

// The end climbs by months until it reaches earliest_month of next year, then by whole years. In
// 2001 with earliest_month 5 (June), April 2002 goes to May, then June 2002, then June 2003. The
// turning point is not the one end_step_down uses, so a "+" need not undo a "-".
void end_step_up(int* month, int* year, int earliest_month) {
  const int next = current_date.get_year() + 1;
  if (*year > next || (*year == next && *month >= earliest_month)) {
    ++*year;
  } else if (*month == 11) {
    *month = 0;
    ++*year;
  } else {
    ++*month;
  }
}

// Works out where one step down would lead and answers with the action for the "-", changing
// nothing. A month-to-month contract has no end to lower. The choice between a year and a month is
// measured from the contract's start here, while end_step_down measures from the current date.
int32_t end_minus_action(const STAFF_CONTRACT* n, int m, int y, int earliest_month, int earliest_year) {
  if (rolling(n)) return 0;
  const int ms = n->start.get_month(), ys = n->start.get_year();
  int cm = m, cy = y;
  if (y > ys + 1 || (y == ys + 1 && m > ms)) {
    cy = y - 1;
  } else if (m == 0) {
    cm = 11;
    cy = y - 1;
  } else {
    cm = m - 1;
  }
  // A step that would land on the earliest end is refused as well as one before it. With a
  // contract starting in March 2001 and the earliest end June 2001, August may go to July, but
  // July has its "-" disabled.
  if (cy < earliest_year || (cy == earliest_year && cm <= earliest_month)) return 0;
  // An end in the month right after the start can't shrink further as a fixed term, so the "-"
  // offers month to month instead. The second test covers the turn of the year: a start in
  // December and an end in January.
  const bool month_after_start = (y == ys && m == ms + 1) || (ms == 11 && m == 0 && y == ys + 1);
  return month_after_start ? TERMS_END_SWITCH : TERMS_END_DOWN;
}

// On a month-to-month contract the "+" leads back to a fixed term. Otherwise the limit is ten
// calendar years ahead: in 2001 an end in 2010 can still rise to 2011, and in 2011 the "+" is
// disabled.
int32_t end_plus_action(const STAFF_CONTRACT* n, int year) {
  if (rolling(n)) return TERMS_END_SWITCH;
  return year >= current_date.get_year() + 10 ? 0 : TERMS_END_UP;
}

// ---- the drop-downs ----

std::vector<int32_t> wage_presets(int32_t ceiling) {
  std::vector<int32_t> out;
  // The integer division sets the limit: a ceiling of 807 gives 100 and no list, 808 gives 101 and
  // a list. An empty list means the caller draws no drop-down.
  if (ceiling / 8 <= kWageLeast) return out;
  // Eighths of the ceiling, fractions cut off, ending exactly on the ceiling: 1000 gives 125, 250
  // and so on up to 1000.
  for (int k = 1; k <= 8; ++k) out.push_back(static_cast<int32_t>(k * static_cast<double>(ceiling) * 0.125));
  return out;
}

std::vector<int32_t> fee_presets(int32_t most) {
  std::vector<int32_t> out;
  // The list stops at 3,000,000 even when the club allows more; the "+" can still go beyond it. A
  // limit of 7006 or less gives no list, since 7006 / 7 is 1000.
  const int64_t top = std::min<int64_t>(most, 3000000);
  if (top / 7 <= 1000) return out;
  // Eight entries, from no fee at all to the top in sevenths: a limit of 70,000 gives 0, 10,000,
  // 20,000 and so on up to 70,000.
  for (int j = 0; j <= 7; ++j) out.push_back(static_cast<int32_t>(j * top / 7));
  return out;
}

// ---- the sentences ----

void contract_demand_sentence(const STAFF_CONTRACT* d, const STAFF* s, char* out, int size) {
  // The sentence is chosen in a fixed order: he states his demands, else a man of this club
  // declines, else anyone else declines, by status, by reasons or by rating. The rating, the wage
  // ceiling, the least wage and the job come from the screen's slots, so these must be filled
  // before the call.
  const std::size_t cap = static_cast<std::size_t>(size);
  // Emptied first, so the early return below and the last branch without a club leave an empty
  // text and not the caller's old buffer.
  out[0] = 0;
  if (!d || !s || !contract_manager) return;
  char name[PERSON_NAME_CAPACITY] = "", wage[200] = "", end[100] = "", fee[CASH_TEXT_MIN + 40] = "";
  staff_name(s, name, sizeof name, 1);
  wage_with_period(d->wage, wage, sizeof wage);
  d->format_expiry_month(end, sizeof end, 1);
  const CLUB* c = seat_club();
  const double r = rating_of();
  const int32_t ceiling = slot(OFFER_SLOT_WAGE_MOST);
  const bool keen = contract_manager->contract_can_be_renewed(d) != 0;
  // Shared by the two places where he names a wage and an end date. Part time is tested first, so
  // a part-time demand never mentions the signing-on fee, even with with_fee set.
  const auto fixed_term_form = [&](bool with_fee) {
    if (part_time(d)) {
      format_text(out, cap,
                  "< %s - Player Name > expects a part-time contract with a wage of < %s - weekly wage(e.g.\xA3"
                  "10,000 p/w)> until {}< %s - contract end date >.",
                  100, name, wage, end);
    } else if (!with_fee || d->signing_fee <= 0) {
      format_text(out, cap,
                  "< %s - Player Name > expects a wage of < %s - weekly wage(e.g.\xA3"
                  "10,000 p/w)> until {}< %s - contract end date >.",
                  100, name, wage, end);
    } else {
      money(d->signing_fee, 6, fee, sizeof fee);
      // The wording hangs on whether his id is even or odd, so the same person keeps the same
      // phrase at every drawing.
      if (s->id % 2 == 0)
        format_text(out, cap,
                    "< %s - Player Name > is demanding < %s - weekly wage(e.g.\xA3"
                    "10,000 p/w)> until {}< %s - contract end date > in addition to a signing on fee of <%s - "
                    "Signing on fee eg $100000>.",
                    100, name, wage, end, fee);
      else
        format_text(out, cap,
                    "< %s - Player Name > wants < %s - weekly wage(e.g.\xA3"
                    "10,000 p/w)> until {}< %s - contract end date > plus a signing on fee of <%s - Signing on fee "
                    "eg $100000>.",
                    100, name, wage, end, fee);
    }
  };
  // a. He states his demands.
  if (keen && ceiling * 1.5 > d->wage && (r > 2.75 || (s->age < 24 && d->wage < 3250))) {
    // Reached only when the ceiling times 1.5 is above his wage: with a ceiling of 10,000 a demand
    // of 14,999 passes and 15,000 doesn't. A month-to-month demand has no end date to name, and
    // its sentence leaves out the fee.
    if (rolling(d)) {
      if (part_time(d))
        format_text(out, cap,
                    "< %s - Player Name > expects a < %s - weekly wage(e.g.\xA3"
                    "10,000 p/w)> part-time month to month contract.",
                    name, wage);
      else
        format_text(out, cap,
                    "< %s - Player Name > expects < %s - weekly wage(e.g.\xA3"
                    "10,000 p/w)> full-time month to month contract.",
                    name, wage);
      return;
    }
    fixed_term_form(true);
    return;
  }
  // b. A man of this club will not talk.
  const STAFF_CONTRACT* main = contract_manager->get_contract(s);
  // Every path in this block returns, so the reasons and status sentences below are never used for
  // a man under a real contract here. A trialist goes on to them.
  if (main && c && main->club == c->id && contract_type(*main) != CONTRACT_TRIAL) {
    // The mask in the next test doesn't contain bit 0x2. A man with only that grievance who fails
    // one of these wage limits therefore gets the plain sentence, not the unhappy one.
    if ((main->grievances & 0x2) && d->wage < 25000 && contract_manager->get_wage(s) > 2100)
      format_text(out, cap, "<%s  - Player Name(e.g.Neil Ormsby)> doesn't believe the club can meet his demands.", name);
    else if (main->grievances & 0x6214)
      format_text(out, cap,
                  "<%s  - Player Name(e.g.Neil Ormsby)> doesn't want to negotiate a new contract while he is unhappy.",
                  name);
    else
      format_text(out, cap,
                  "<%s  - Player Name(e.g.Neil Ormsby)> does not wish to negotiate a new contract at the current time.",
                  name);
    return;
  }
  // c. Anyone else.
  std::string reasons;
  const int count = TRANSFER_MANAGER::player_refusal_reasons(his_club(s), c, static_cast<uint32_t>(slot(OFFER_SLOT_REASON)),
                                                             r, &reasons);
  // Both a count and a text are needed, or the sentence would end in an empty "because he".
  const bool any = count > 0 && !reasons.empty();
  const char* why = reasons.c_str();
  // Here the wage isn't the obstacle: a least wage of 3000 is within reach from a ceiling of 2000.
  // The refusal is then worded by the squad status in the desired contract, and each case returns.
  if (ceiling * 1.5 >= slot(OFFER_SLOT_LEAST_WAGE) && is_playing_job(slot(OFFER_SLOT_JOB))) {
    // The reasons are quoted only above a rating of 1.25; at or below it the same sentence is
    // written without them.
    const bool with = any && r > 1.25;
    switch (squad_status(*d)) {
      case 3:
        if (with)
          format_text(out, cap,
                      "<%s  - Player Name(e.g.Neil Ormsby)> has no interest in negotiating terms as a squad rotation "
                      "player because he <%s - reasons>.",
                      name, why);
        else
          format_text(out, cap,
                      "<%s  - Player Name(e.g.Neil Ormsby)> has no interest in negotiating terms as a squad rotation "
                      "player.",
                      name);
        return;
      case 4:
        if (with)
          format_text(out, cap,
                      "<%s  - Player Name(e.g.Neil Ormsby)> has no interest in negotiating terms as a backup player "
                      "because he <%s - reasons>.",
                      name, why);
        else
          format_text(out, cap,
                      "<%s  - Player Name(e.g.Neil Ormsby)> has no interest in negotiating terms as a backup player.",
                      name);
        return;
      case 5:
        if (with)
          format_text(out, cap,
                      "<%s  - Player Name(e.g.Neil Ormsby)> has no interest in negotiating terms as a hot prospect for "
                      "the future because he <%s - reasons>.",
                      name, why);
        else
          format_text(out, cap,
                      "<%s  - Player Name(e.g.Neil Ormsby)> has no interest in negotiating terms as a hot prospect for "
                      "the future.",
                      name);
        return;
      case 6:
        if (with)
          format_text(out, cap,
                      "<%s  - Player Name(e.g.Neil Ormsby)> has no interest in negotiating terms as a decent youngster "
                      "because he <%s - reasons>.",
                      name, why);
        else
          format_text(out, cap,
                      "<%s  - Player Name(e.g.Neil Ormsby)> has no interest in negotiating terms as a decent young "
                      "player.",
                      name);
        return;
      case 1:
      case 2:
        if (with)
          format_text(out, cap,
                      "<%s  - Player Name(e.g.Neil Ormsby)> has no interest in negotiating terms because he <%s - "
                      "reasons>.",
                      name, why);
        else
          format_text(out, cap, "<%s  - Player Name(e.g.Neil Ormsby)> has no interest in negotiating terms.", name);
        return;
      default:
        // A status outside 1 to 6 ends here. A person with non-player data gets the sentence about
        // the position.
        if (non_player_data_of(s))
          format_text(out, cap,
                      "<%s  - Staff Name(e.g.Tony Selkirk)> has no interest in negotiating terms for this position.",
                      name);
        else  // the case no sentence was written for: the plain refusal
          format_text(out, cap, "<%s  - Player Name(e.g.Neil Ormsby)> has no interest in negotiating terms.", name);
        return;
    }
  }
  if (r >= 3.15 && d->wage < 175000 && !rolling(d)) {
    // With a rating of at least 3.15 he still names his wage and end date although the test for
    // stating his demands failed above, for instance because the ceiling is too low. The
    // signing-on fee is left out.
    fixed_term_form(false);
  } else if (any) {
    format_text(out, cap,
                "<%s  - Player Name(e.g.Neil Ormsby)> has no interest in negotiating terms because he <%s - reasons>.",
                name, why);
  } else if (r >= 0.75) {
    format_text(out, cap, "<%s  - Player Name(e.g.Neil Ormsby)> has no interest in negotiating terms.", name);
  } else if (c) {
    // The rating is below 0.75 and there are no reasons to quote. The club is tested because its
    // name goes into the sentence; without one the text stays empty.
    format_text(out, cap, "<%s  - Player Name(e.g.Neil Ormsby)> has absolutely no interest in joining {}<%s - club name eg Fulham>{}.",
                c->long_name_class, c->long_name_class, name, c->long_name);
  }
}

void board_wage_sentence(const STAFF* s, int32_t ceiling, char* out, int size) {
  const std::size_t cap = static_cast<std::size_t>(size);
  char wage[200] = "";
  wage_with_period(ceiling, wage, sizeof wage);
  const CLUB* c = seat_club();
  const PLAYER* p = player_data_of(s);
  const STAFF* chairman = c ? staff_at(c->chairman) : nullptr;
  // The warmer wording needs player data, a chairman who passes the favourite test with him, and a
  // club not far above him in reputation: for a player at 6000 a club at 6749 qualifies and one at
  // 6750 doesn't. Only the words change; the ceiling is the one passed in.
  if (p && c && c->reputation < p->current_reputation + 750 && chairman && is_favourite_person(s, chairman)) {
    if (his_club(s) == c)
      format_text(out, cap,
                  "Your board feel he is an important member of the team and will allow wages up to <%s - wage "
                  "amount(e.g.\xA3"
                  "12,000 p/w)>.",
                  wage);
    else
      format_text(out, cap,
                  "Your board feel he will be a key signing and will allow wages up to <%s - wage amount(e.g.\xA3"
                  "12,000 p/w)>.",
                  wage);
    return;
  }
  // The literal is split after the pound sign because a hex escape takes in every hex digit that
  // follows; joined up, the 12 would become part of the character code.
  format_text(out, cap, "Your board will allow wages up to <%s - wage amount(e.g.\xA3" "12,000 p/w)>.", wage);
}

// ---- the view ----

void draw_basic_contract_terms(STAFF_CONTRACT* n, const STAFF_CONTRACT* d_wanted, const STAFF* s, int top,
                               int bottom) {
  // Seven columns: column 1 holds the label, 2 the "-", 3 the value, 4 the "+" and 5 the "=".
  static const uint8_t kWidths[7] = {2, 14, 2, 14, 2, 2, 2};
  int rows = 1;
  const int16_t area = add_view_area(top, bottom, 7, kWidths, &rows);
  const int32_t ceiling = slot(OFFER_SLOT_WAGE_MOST);
  const int32_t fee_most = slot(OFFER_SLOT_FEE_MOST);
  char text[700], name[PERSON_NAME_CAPACITY] = "", wage[200] = "", end[100] = "";
  // 1. What he says.
  contract_demand_sentence(d_wanted, s, text, sizeof text);
  // The name, the wage and the end are built with the same calls as in contract_demand_sentence,
  // so the link texts match the words in the sentence. If one side changes its format, the other
  // must follow. Unlike that function, this code needs d_wanted and s to be present.
  staff_name(s, name, sizeof name, 1);
  wage_with_period(d_wanted->wage, wage, sizeof wage);
  d_wanted->format_expiry_month(end, sizeof end, 1);
  int row = 0;
  {
    COMP_TEXT sentence(text);
    sentence.add_link(name, LINK_PERSON_VIEW_3, s->id);
    // A part that came out empty gets no link.
    if (wage[0]) sentence.add_link(wage, TERMS_WAGE_DEMANDED, 0);
    if (end[0]) sentence.add_link(end, TERMS_END_DEMANDED, 0);
    sentence.draw(area, 120, 770, &row, 3, PIXEL_WHITE, 0, rows);
  }
  row += 2;
  // 2. What the board allows.
  board_wage_sentence(s, ceiling, text, sizeof text);
  wage_with_period(ceiling, wage, sizeof wage);
  {
    COMP_TEXT sentence(text);
    sentence.add_link(wage, TERMS_WAGE_CEILING, ceiling);
    sentence.draw(area, 120, 770, &row, 3, PIXEL_WHITE, 0, rows);
  }
  ++row;
  // The drawing itself corrects the contract, before the wage row reads it. TERMS_WAGE_DEMANDED
  // relies on this: with a ceiling of 5000 and a demand of 6000 it stores 6000, and the redraw
  // lowers it to 5000.
  if (n->wage > ceiling) n->wage = ceiling;
  // 3. The wage.
  // ldb-templates
  static const char* const kWageLabels[3] = {"Weekly Wage", "Monthly Wage", "Yearly Wage"};
  // One week selects the weekly label, four the monthly, any other period the yearly.
  const int weeks = period_weeks();
  format_text(text, sizeof text, kWageLabels[weeks == 1 ? 0 : weeks == 4 ? 1 : 2]);
  add_cell(area, 1, row, text, 0, 0, 0, true, false, PIXEL_WHITE);
  wage_amount(n->wage, text, sizeof text);
  int16_t wage_value = -1;
  const int16_t wage_minus =
      add_step_cells(area, 2, row, TERMS_WAGE_DOWN, n->wage > kWageLeast, text, kValueMarker + TERMS_WAGE_DOWN,
                     TERMS_WAGE_UP, wage_plus_active(n, ceiling), TERMS_WAGE_DEMANDED, 0, &wage_value);
  // The widget number of the "-" is kept so that a later step can rewrite the row in place; the
  // value and the "+" are expected at the next two numbers.
  set_slot(OFFER_SLOT_WAGE_MINUS, wage_minus);
  if (const std::vector<int32_t> presets = wage_presets(ceiling); !presets.empty()) {
    const int16_t menu = d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_DROP_DOWN | kBox, PIXEL_GREEN, wage_value);
    // The text follows the chosen wage period, but the button carries the amount as wage_presets
    // gave it, which is what the event compares and stores.
    for (const int32_t amount : presets) {
      wage_amount(amount, text, sizeof text);
      screen_add_button(menu, text, TERMS_WAGE_PRESET, amount);
    }
  }
  ++row;
  // 4. The signing-on fee.
  format_text(text, sizeof text, "Signing On Fee");
  add_cell(area, 1, row, text, 0, 0, 0, true, false, PIXEL_WHITE);
  fee_text(n->signing_fee, text, sizeof text);
  int16_t fee_value = -1;
  const int16_t fee_minus =
      add_step_cells(area, 2, row, TERMS_FEE_DOWN, n->signing_fee > 0, text, kValueMarker + TERMS_FEE_DOWN,
                     TERMS_FEE_UP, fee_plus_active(n, fee_most), TERMS_FEE_DEMANDED, 0, &fee_value);
  set_slot(OFFER_SLOT_FEE_MINUS, fee_minus);
  if (const std::vector<int32_t> presets = fee_presets(fee_most); !presets.empty()) {
    const int16_t menu = d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, AREA_DROP_DOWN | kBox, PIXEL_GREEN, fee_value);
    for (const int32_t amount : presets) {
      money(amount, 5, text, sizeof text);
      screen_add_button(menu, text, TERMS_FEE_PRESET, amount);
    }
  }
  ++row;
  // 5. A start that lies ahead.
  if (n->start.is_after(current_date)) {
    format_text(text, sizeof text, "Contract Start Date");
    add_cell(area, 1, row, text, 0, 0, 0, true, false, PIXEL_WHITE);
    n->start.format_numeric(text, sizeof text, -1);
    add_cell(area, 3, row, text, 0, 0, 0, true, false, PIXEL_WHITE);
    ++row;
  }
  // 6. The end.
  format_text(text, sizeof text, "Contract Expires");
  add_cell(area, 1, row, text, 0, 0, 0, true, false, PIXEL_WHITE);
  const int m = slot(OFFER_SLOT_END_MONTH), y = slot(OFFER_SLOT_END_YEAR);
  const int32_t minus_action =
      end_minus_action(n, m, y, slot(OFFER_SLOT_EARLIEST_MONTH), slot(OFFER_SLOT_EARLIEST_YEAR));
  const int32_t plus_action = end_plus_action(n, y);
  // The "-" and "+" may carry a switch or no action at all, so their markers stay TERMS_END_DOWN
  // and TERMS_END_UP whatever the action is; row_drawn recognises the row by them. The "-", the
  // value and the "+" must be added one after another, since they are addressed as consecutive
  // widgets.
  const int16_t end_minus =
      add_cell(area, 2, row, "-", minus_action, 0, TERMS_END_DOWN, minus_action != 0, true, PIXEL_WHITE);
  end_text(n, text, sizeof text);
  add_cell(area, 3, row, text, 0, 0, kValueMarker + TERMS_END_DOWN, true, true, PIXEL_WHITE);
  add_cell(area, 4, row, "+", plus_action, 0, TERMS_END_UP, plus_action != 0, true, PIXEL_WHITE);
  add_cell(area, 5, row, "=", TERMS_END_DEMANDED, 0, TERMS_END_DEMANDED, true, true, PIXEL_WHITE);
  set_slot(OFFER_SLOT_END_MINUS, end_minus);
  ++row;
  // 7. The type.
  format_text(text, sizeof text, "Contract Type");
  add_cell(area, 1, row, text, 0, 0, 0, true, false, PIXEL_WHITE);
  if (part_time(n)) format_text(text, sizeof text, "Part Time");
  else format_text(text, sizeof text, "Full Time<%s - COMMENT - contract type>", "");
  add_cell(area, 3, row, text, TERMS_PART_TIME, 0, TERMS_PART_TIME, true, true, PIXEL_WHITE);
  ++row;
  // 8. Made public: for a man from elsewhere outside a bid.
  if (his_club(s) != seat_club() && !bid_open()) {
    format_text(text, sizeof text, "Make offer public");
    add_cell(area, 1, row, text, TERMS_PUBLIC, 0, TERMS_PUBLIC, true, false, PIXEL_WHITE);
    const bool on = slot(OFFER_SLOT_PUBLIC) != 0;
    format_text(text, sizeof text, on ? "Yes" : "No");
    // The button carries the state a click should bring about, 0 when the offer is public now and
    // 1 when it isn't, so the event just stores it.
    add_cell(area, 3, row, text, TERMS_PUBLIC, on ? 0 : 1, TERMS_PUBLIC, true, true, PIXEL_WHITE);
  }
}

namespace {

// The row of the "-" at the slot: the "-", the value and the "+" as this display drew them.
bool row_drawn(int minus_slot, int32_t minus_marker, int32_t plus_marker) {
  // The slot may hold a widget number from another drawing. All three cells must still bear their
  // markers before a step is sent to them; otherwise the event asks for a full redraw.
  const int32_t first = slot(minus_slot);
  return drew(first, minus_marker) && drew(first + 1, kValueMarker + minus_marker) && drew(first + 2, plus_marker);
}

// Sends only the cells of the row. The drop-down needs no update, as its amounts depend on the
// ceiling and not on the wage.
void update_wage_row(const STAFF_CONTRACT* n) {
  const int16_t minus = static_cast<int16_t>(slot(OFFER_SLOT_WAGE_MINUS));
  char text[200];
  wage_amount(n->wage, text, sizeof text);
  send_step_row(minus, TERMS_WAGE_DOWN, n->wage > kWageLeast, text, TERMS_WAGE_UP,
                wage_plus_active(n, slot(OFFER_SLOT_WAGE_MOST)));
}

void update_fee_row(const STAFF_CONTRACT* n) {
  const int16_t minus = static_cast<int16_t>(slot(OFFER_SLOT_FEE_MINUS));
  char text[CASH_TEXT_MIN + 40];
  fee_text(n->signing_fee, text, sizeof text);
  send_step_row(minus, TERMS_FEE_DOWN, n->signing_fee > 0, text, TERMS_FEE_UP,
                fee_plus_active(n, slot(OFFER_SLOT_FEE_MOST)));
}

void update_end_row(const STAFF_CONTRACT* n, bool stepped_up) {
  const int16_t minus = static_cast<int16_t>(slot(OFFER_SLOT_END_MINUS));
  const int m = slot(OFFER_SLOT_END_MONTH), y = slot(OFFER_SLOT_END_YEAR);
  int32_t minus_action = end_minus_action(n, m, y, slot(OFFER_SLOT_EARLIEST_MONTH), slot(OFFER_SLOT_EARLIEST_YEAR));
  // After a step up the "-" is always shown as a plain step down, even where end_minus_action
  // gives a switch or nothing. basic_terms_event allows for this by also looking at the action
  // shown.
  if (stepped_up) minus_action = TERMS_END_DOWN;
  char text[100];
  end_text(n, text, sizeof text);
  const int32_t plus_action = end_plus_action(n, y);
  send_step_row(minus, minus_action, minus_action != 0, text, plus_action, plus_action != 0);
}

}  // namespace

// Foreign actions are turned away before anything is read or changed, so the caller can try
// another handler. Steps by "-" and "+" rewrite their own row and return 0; the other changes, and
// clicks that no longer fit the state, return SCREEN_REDRAW_AGAIN.
int basic_terms_event(int widget) {
  const DISPLAY& disp = d();
  const int32_t action = disp.guio_value(widget);
  const int32_t value = disp.valid_guio(widget) ? disp.guio_item(widget) : 0;
  switch (action) {
    case TERMS_WAGE_UP: case TERMS_WAGE_DOWN: case TERMS_WAGE_DEMANDED: case TERMS_WAGE_CEILING:
    case TERMS_WAGE_PRESET: case TERMS_END_UP: case TERMS_END_DOWN: case TERMS_END_DEMANDED:
    case TERMS_FEE_DEMANDED: case TERMS_FEE_UP: case TERMS_FEE_DOWN: case TERMS_FEE_PRESET:
    case TERMS_PUBLIC: case TERMS_END_SWITCH: case TERMS_PART_TIME:
      break;
    default:
      return TERMS_NOT_HANDLED;
  }
  STAFF_CONTRACT* n = negotiation();
  if (!n) return contract_screen_failure(__LINE__);
  const STAFF_CONTRACT* wanted = desired_contract();
  const STAFF* s = staff_at(slot(OFFER_SLOT_PERSON));
  // The click belongs to another view, or the person or his desired contract is gone: nothing is
  // changed and the screen is drawn afresh.
  if (!wanted || !s || slot(OFFER_SLOT_VIEW) != OFFER_VIEW_BASIC) return SCREEN_REDRAW_AGAIN;
  const int32_t ceiling = slot(OFFER_SLOT_WAGE_MOST), fee_most = slot(OFFER_SLOT_FEE_MOST);
  switch (action) {
    case TERMS_WAGE_UP:
    case TERMS_WAGE_DOWN: {
      if (!row_drawn(OFFER_SLOT_WAGE_MINUS, TERMS_WAGE_DOWN, TERMS_WAGE_UP)) return SCREEN_REDRAW_AGAIN;
      const bool up = action == TERMS_WAGE_UP;
      // The limit is tested again at the click, because the contract may have changed since the
      // button was drawn.
      if (up ? !wage_plus_active(n, ceiling) : n->wage <= kWageLeast) return SCREEN_REDRAW_AGAIN;
      if (up) n->wage_step_up();
      else n->wage_step_down();
      // The unary plus yields a plain int value, so both arguments of std::max have one type and
      // no reference to the field is taken.
      n->wage = std::max(+n->wage, 0);
      update_wage_row(n);
      return 0;
    }
    case TERMS_WAGE_DEMANDED:
      n->wage = wanted->wage;
      return SCREEN_REDRAW_AGAIN;
    case TERMS_WAGE_CEILING:
      n->wage = ceiling;
      return SCREEN_REDRAW_AGAIN;
    case TERMS_WAGE_PRESET: {
      const std::vector<int32_t> presets = wage_presets(ceiling);
      // The list is rebuilt from the present ceiling, and an amount that isn't in it is ignored.
      if (std::find(presets.begin(), presets.end(), value) != presets.end()) n->wage = value;
      return SCREEN_REDRAW_AGAIN;
    }
    case TERMS_FEE_UP:
    case TERMS_FEE_DOWN: {
      if (!row_drawn(OFFER_SLOT_FEE_MINUS, TERMS_FEE_DOWN, TERMS_FEE_UP)) return SCREEN_REDRAW_AGAIN;
      const bool up = action == TERMS_FEE_UP;
      if (up ? !fee_plus_active(n, fee_most) : n->signing_fee <= 0) return SCREEN_REDRAW_AGAIN;
      CASH cash(n->signing_fee);
      const int32_t stepped = up ? cash.step_up(CASH_COARSE_STEPS) : cash.step_down(CASH_COARSE_STEPS);
      // The fee stops at 0.
      n->signing_fee = std::max(stepped, 0);
      update_fee_row(n);
      return 0;
    }
    case TERMS_FEE_DEMANDED:
      // The demand is cut to the limit here because the drawing, which clamps the wage, doesn't
      // clamp the fee.
      n->signing_fee = std::min(+wanted->signing_fee, fee_most);
      return SCREEN_REDRAW_AGAIN;
    case TERMS_FEE_PRESET: {
      const std::vector<int32_t> presets = fee_presets(fee_most);
      if (std::find(presets.begin(), presets.end(), value) != presets.end()) n->signing_fee = std::min(value, fee_most);
      return SCREEN_REDRAW_AGAIN;
    }
    case TERMS_PUBLIC:
      if ((value == 0 || value == 1) && his_club(s) != seat_club() && !bid_open()) set_slot(OFFER_SLOT_PUBLIC, value);
      return SCREEN_REDRAW_AGAIN;
    case TERMS_PART_TIME:
      // Only the part-time bit flips; the kind of contract in the other bits is kept.
      n->type = static_cast<uint8_t>(n->type ^ CONTRACT_PART_TIME);
      return SCREEN_REDRAW_AGAIN;
    case TERMS_END_DEMANDED:
      set_slot(OFFER_SLOT_END_MONTH, wanted->end.get_month());
      set_slot(OFFER_SLOT_END_YEAR, wanted->end.get_year());
      // The type is copied only when one contract is month to month and the other isn't. Only the
      // bits under the type mask change, so the part-time choice survives.
      if (rolling(n) != rolling(wanted))
        n->type = static_cast<uint8_t>((n->type & ~CONTRACT_TYPE_MASK) | (wanted->type & CONTRACT_TYPE_MASK));
      return SCREEN_REDRAW_AGAIN;
    default:
      break;
  }
  // The end's steps, updated in place; only what the drawing would offer now.
  if (!row_drawn(OFFER_SLOT_END_MINUS, TERMS_END_DOWN, TERMS_END_UP)) return SCREEN_REDRAW_AGAIN;
  int m = slot(OFFER_SLOT_END_MONTH), y = slot(OFFER_SLOT_END_YEAR);
  const int32_t minus_now = end_minus_action(n, m, y, slot(OFFER_SLOT_EARLIEST_MONTH), slot(OFFER_SLOT_EARLIEST_YEAR));
  const int32_t plus_now = end_plus_action(n, y);
  // Read after row_drawn has confirmed the row, so the slot names a widget of this display. The
  // action shown can differ from minus_now after a step up.
  const int32_t minus_shown = disp.guios[slot(OFFER_SLOT_END_MINUS)].action;
  const bool from_minus = widget == slot(OFFER_SLOT_END_MINUS);
  const bool from_plus = widget == slot(OFFER_SLOT_END_MINUS) + 2;
  bool stepped_up = false;
  if (action == TERMS_END_SWITCH) {
    // TERMS_END_SWITCH can sit on either button, so the clicked widget decides which state has to
    // allow it. For the "-" the action shown counts as well as the one worked out now.
    if (!((from_minus && (minus_now == TERMS_END_SWITCH || minus_shown == TERMS_END_SWITCH)) ||
          (from_plus && plus_now == TERMS_END_SWITCH)))
      return SCREEN_REDRAW_AGAIN;
    const int type = rolling(n) ? CONTRACT_FIXED_TERM : CONTRACT_ROLLING;
    n->type = static_cast<uint8_t>((n->type & ~CONTRACT_TYPE_MASK) | type);
  } else if (action == TERMS_END_DOWN) {
    // A "-" left at TERMS_END_DOWN by a step up is honoured even if end_minus_action now gives
    // another answer, but not on a month-to-month contract.
    if (!(minus_now == TERMS_END_DOWN || (minus_shown == TERMS_END_DOWN && !rolling(n)))) return SCREEN_REDRAW_AGAIN;
    end_step_down(&m, &y);
  } else {  // up
    // A month-to-month contract becomes a fixed term with the month and year already in the slots;
    // the end itself isn't moved by this click.
    if (rolling(n)) {
      n->type = static_cast<uint8_t>((n->type & ~CONTRACT_TYPE_MASK) | CONTRACT_FIXED_TERM);
    } else {
      if (plus_now != TERMS_END_UP) return SCREEN_REDRAW_AGAIN;
      end_step_up(&m, &y, slot(OFFER_SLOT_EARLIEST_MONTH));
    }
    stepped_up = true;
  }
  // The slots must be written before update_end_row, which reads the new end from them for the
  // text and both actions.
  set_slot(OFFER_SLOT_END_MONTH, m);
  set_slot(OFFER_SLOT_END_YEAR, y);
  update_end_row(n, stepped_up);
  return 0;
}

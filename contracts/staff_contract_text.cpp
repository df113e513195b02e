// The texts of a contract: wage, expiry, bonuses, clauses and squad status.
#include <cstdio>

#include "club/cash.h"
#include "contracts/contract_manager.h"
#include "platform/failure.h"
#include "platform/numeric.h"
#include "state/game_hooks.h"
#include "state/game_options.h"
#include "text/format.h"

namespace {

// Turns the parts of a staff contract into text and steps its wage up or down. The text methods
// share one convention: they fill a buffer owned by the caller and return an int, which is 0 when
// that buffer is unusable. Fixed wording goes through write, while money is first formatted by
// CASH into a local buffer and then placed in a template. Stepping the wage and writing the short
// clause text change the contract; the other methods leave it as it is.
constexpr const char* kSource = "staff_contract_text";
constexpr int kMoneyText = 200;
constexpr int kBonusCashFlags = 10;
// The short texts (clause labels, the squad-status word) need this much room.
constexpr int kShortTextMin = 20;
// A month counts as four weeks, so twelve monthly figures do not add up to the yearly one: a wage
// of 1,000 reads 4,000 a month and 52,000 a year.
constexpr int kWeeksPerMonth = 4, kWeeksPerYear = 52;

// A capacity of zero or less must stop here, because callers cast it to std::size_t, where a
// negative number would become a huge one.
bool writable(const char* text, int capacity) { return text && capacity > 0; }

// The empty string is the argument for templates that carry a <%s - COMMENT> tag. The result is
// exactly 1 for a writable buffer, which lets format_clause_short multiply it by a clause state.
int write(char* text, int capacity, const char* tmpl) {
  if (!writable(text, capacity)) return 0;
  format_text(text, static_cast<std::size_t>(capacity), tmpl, "");
  return 1;
}

// Returns 1 when the buffer is accepted, despite the name; a null or short buffer is reported and
// gives 0.
int refuse_short(char* text, int capacity) {
  if (text && capacity >= kShortTextMin) return 1;
  report_failure(kSource, __LINE__);
  return 0;
}

// Indexed directly by squad status, so the order must follow the status values up to
// SQUAD_STATUS_YOUNGSTER.
const char* const kSquadStatusWords[] = {"Undefined", "Key", "First Team", "Rotation", "Backup", "Prospect", "Youngster"};

}  // namespace

int STAFF_CONTRACT::format_wage(char* text, int capacity, int form, int cash_flags) const {
  if (!writable(text, capacity)) return 0;
  const uint32_t options = game_option_flags();
  int64_t amount = wage;
  int code = CASH_FINE_STEPS;
  // The stored wage is weekly, hence the empty branch. The weekly bit wins over the monthly one,
  // and with neither set the yearly figure is used.
  if (options & OPTION_WAGES_WEEKLY) {
  } else if (options & OPTION_WAGES_MONTHLY) {
    amount *= kWeeksPerMonth;
  } else {
    amount *= kWeeksPerYear;
    code = CASH_COARSE_STEPS;
  }
  char money[kMoneyText] = "";
  // The product stays in 64 bits until this clamp: 50,000,000 a week is 2,600,000,000 a year,
  // which int32_t cannot hold.
  if (!CASH(clamp_int32(amount)).format(money, kMoneyText, code | cash_flags)) return 0;
  const std::size_t cap = static_cast<std::size_t>(capacity);
  if (form == 0) {
    std::snprintf(text, cap, "%s", money);
    return 1;
  }
  const bool brief = form == 2;
  const char* tmpl = nullptr;
  if (options & OPTION_WAGES_WEEKLY)
    tmpl = brief ? "<%s wage amount> p/w" : "<%s wage amount> per week";
  else if (options & OPTION_WAGES_MONTHLY)
    tmpl = brief ? "<%s wage amount> p/m" : "<%s wage amount> per month";
  else if (options & OPTION_WAGES_YEARLY)
    tmpl = brief ? "<%s wage amount> p/a" : "<%s wage amount> per annum";
  // With no period bit set there is no wording to choose, so every form except 0 fails here and
  // leaves text untouched.
  if (!tmpl) return 0;
  format_text(text, cap, tmpl, money);
  return 1;
}

namespace {

// One display step of a weekly wage, taken in the player's wage period (the yearly
// figure in coarse steps) and brought back to a week, truncated.
int32_t stepped_wage(int32_t wage, int32_t (CASH::*step)(int)) {
  const uint32_t options = game_option_flags();
  int weeks = 1, code = CASH_FINE_STEPS;
  if (options & OPTION_WAGES_YEARLY) {
    weeks = kWeeksPerYear;
    code = CASH_COARSE_STEPS;
  } else if (options & OPTION_WAGES_MONTHLY) {
    weeks = kWeeksPerMonth;
  }
  CASH amount(clamp_int32(int64_t{wage} * weeks));
  // Integer division drops the remainder: if a monthly step came back as 4,150, the stored week
  // would be 1,037, which reads as 4,148 a month.
  return (amount.*step)(code) / weeks;
}

}  // namespace

void STAFF_CONTRACT::wage_step_up() { wage = stepped_wage(wage, &CASH::step_up); }
void STAFF_CONTRACT::wage_step_down() { wage = stepped_wage(wage, &CASH::step_down); }

int STAFF_CONTRACT::format_expiry(char* text, int capacity) const {
  switch (contract_type(*this)) {
    case CONTRACT_ROLLING:
      return write(text, capacity, "Rolling");
    case CONTRACT_EXPIRED:
      return write(text, capacity, "Contract Expired");
    case CONTRACT_FREE:
      return write(text, capacity, "Free<%s - COMMENT - on a free transfer>");
    default:
      return end.format_numeric(text, capacity, -1);
  }
}

int STAFF_CONTRACT::format_expiry_month(char* text, int capacity, int month_form) const {
  static const char* const kMonths[] = {
      "Jan <%2d - Year>", "Feb <%2d - Year>", "Mar <%2d - Year>", "Apr <%2d - Year>",
      "May <%2d - Year>", "Jun <%2d - Year>", "Jul <%2d - Year>", "Aug <%2d - Year>",
      "Sep <%2d - Year>", "Oct <%2d - Year>", "Nov <%2d - Year>", "Dec <%2d - Year>"};
  if (!month_form || contract_type(*this) != CONTRACT_FIXED_TERM) return format_expiry(text, capacity);
  if (!writable(text, capacity)) return 0;
  const int month = end.get_month();
  // Months count from 0, so 5 picks "Jun". A month outside the table falls back to the numeric
  // date instead of indexing past the end.
  if (month < 0 || month > 11) return format_expiry(text, capacity);
  format_text(text, static_cast<std::size_t>(capacity), kMonths[month], end.get_year());
  return 1;
}

int STAFF_CONTRACT::bonus_type_name(int type, char* text, int capacity) {
  static const char* const kNames[] = {"Goal Bonus", "Assist Bonus", "Clean Sheet Bonus"};
  // A type out of range still writes text and returns 1, so the result does not tell the caller
  // that the type was bad.
  return write(text, capacity, type >= 0 && type < BONUS_COUNT ? kNames[type] : "Invalid bonus type");
}

int STAFF_CONTRACT::clause_type_name(int type, char* text, int capacity) {
  static const char* const kNames[] = {"Non Promotion Release Clause", "Minimum Fee Release Clause",
                                       "Non Playing Release Clause", "Relegation Release Clause",
                                       "Manager Job Release Clause"};
  return write(text, capacity, type >= 0 && type < CLAUSE_COUNT ? kNames[type] : "Invalid clause type");
}

int STAFF_CONTRACT::format_clause_name(int index, char* text, int capacity) const {
  return clause_type_name(index, text, capacity);
}

int STAFF_CONTRACT::format_bonus(int index, char* text, int capacity, int name_only) const {
  char name[kMoneyText] = "";
  if (!writable(text, capacity) || !bonus_type_name(index, name, kMoneyText)) return 0;
  if (name_only == 1) {
    std::snprintf(text, static_cast<std::size_t>(capacity), "%s", name);
    return 1;
  }
  // The order must match kNames in bonus_type_name. An index out of range shows the invalid name
  // with an amount of 0.
  const int32_t amounts[] = {goal_bonus, assist_bonus, clean_sheet_bonus};
  char money[kMoneyText] = "";
  if (!CASH(index >= 0 && index < BONUS_COUNT ? amounts[index] : 0).format(money, kMoneyText, kBonusCashFlags))
    return 0;
  format_text(text, static_cast<std::size_t>(capacity), "<%s cash amount> <%s - bonus name>", money, name);
  return 1;
}

// The result carries a clause state, not just success: a lone clause returns its stored value, a
// minimum fee or an untriggered pair returns 1, and "-" returns 0. The order of the tests sets the
// priority, with the minimum fee hiding the rest.
int STAFF_CONTRACT::format_clause_short(char* text, int capacity) {
  if (!refuse_short(text, capacity)) return 0;
  const uint8_t non_promotion = release_clauses[CLAUSE_NON_PROMOTION];
  const uint8_t relegation = release_clauses[CLAUSE_RELEGATION];
  const uint8_t manager_job = release_clauses[CLAUSE_MANAGER_JOB];
  constexpr const char* kNonPromotion = "Non Pro.<%s - COMMENT, Non Promotion release clause, max 8 characters>";
  constexpr const char* kRelegation = "Rlg.<%s - COMMENT, Relegation release clause, max 8 characters>";
  if (release_clauses[CLAUSE_MINIMUM_FEE]) {
    // Whatever nonzero state was stored becomes CLAUSE_HELD, which is why this method is not
    // const.
    release_clauses[CLAUSE_MINIMUM_FEE] = CLAUSE_HELD;
    write(text, capacity, "Min.Fee<%s - COMMENT, Minimum fee release clause, max 8 characters>");
    return 1;
  }
  if (non_promotion && relegation) {
    // When both clauses are present, a triggered one is named alone, non-promotion first.
    if (non_promotion == CLAUSE_TRIGGERED) return write(text, capacity, kNonPromotion) * CLAUSE_TRIGGERED;
    if (relegation == CLAUSE_TRIGGERED) return write(text, capacity, kRelegation) * CLAUSE_TRIGGERED;
    return write(text, capacity, "NP & Rlg<%s - COMMENT, Non Promotion and Relegation release clauses, max 8 characters>");
  }
  if (non_promotion) return write(text, capacity, kNonPromotion) * non_promotion;
  if (relegation) return write(text, capacity, kRelegation) * relegation;
  if (manager_job)
    return write(text, capacity, "Man.<%s - COMMENT, Manager Job release clause, max 8 characters>") * manager_job;
  write(text, capacity, "-");
  return 0;
}

int STAFF_CONTRACT::format_squad_status(char* text, int capacity) const {
  if (!refuse_short(text, capacity)) return 0;
  const int status = squad_status(*this);
  return write(text, capacity, status <= SQUAD_STATUS_YOUNGSTER ? kSquadStatusWords[status] : "Not Needed");
}

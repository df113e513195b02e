/*
 * Supplies the default transfer rules: windows, foreign-player limits, loan periods, eligibility,
 * and the refusal and news texts. A derived constructor fills in windows and settings, and the
 * checks here read them; an override can make its own test and then call the RULES version for the
 * rest. The transfer and loan checks answer 1 to allow and 0 to refuse, filling in a reason or
 * text where the caller gave room for one. The per-club counters live in the market's records, so
 * they need a market to exist.
 */
#include "transfer/rules/rules.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "comp/fixture.h"
#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/friendly.h"
#include "comp/reserve_comp.h"
#include "contracts/contract_manager.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nationality.h"
#include "database/nationality_words.h"
#include "database/staff_contract.h"
#include "news/news.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "state/game_globals.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

// A nation that is found takes precedence and brings its own continent; the continent index is
// looked at only when no nation is found.
RULES::RULES(int rules_index, int32_t nation_index, int32_t continent_index)
    : rules_index_(static_cast<int8_t>(rules_index)) {
  if (const NATION* n = nation_at(nation_index)) {
    nation_ = nation_index;
    continent_ = n->continent;
    scope_ = RULES_SCOPE_NATIONAL;
  } else if (continent_at(continent_index)) {
    continent_ = continent_index;
    scope_ = RULES_SCOPE_CONTINENTAL;
  } else {
    scope_ = RULES_SCOPE_NEITHER;
  }
}

const NATION* RULES::nation() const { return nation_at(nation_); }
const CONTINENT* RULES::continent() const { return continent_at(continent_); }

// Replaces any earlier list and numbers the windows from 0 in the order given. Those numbers are
// what in_window takes and what deadline news stores.
void RULES::set_windows(std::initializer_list<WINDOW_SPEC> windows) {
  windows_.clear();
  windows_.reserve(windows.size());
  uint8_t n = 0;
  for (const WINDOW_SPEC& w : windows) {
    const auto bound = [&](int day, int month, int weekday, uint8_t opens) {
      // The weekday is stored unsigned, so ANY (-1) cannot be kept as it is and becomes
      // WINDOW_NO_WEEKDAY.
      return WINDOW_BOUND{static_cast<uint8_t>(rules_index_), n,
                          static_cast<uint8_t>(weekday < 0 || weekday > 6 ? WINDOW_NO_WEEKDAY : weekday),
                          static_cast<uint8_t>(day), static_cast<uint8_t>(month), opens};
    };
    windows_.push_back({bound(w.open_day, w.open_month, w.open_weekday, 1),
                        bound(w.close_day, w.close_month, w.close_weekday, 0)});
    ++n;
  }
}

// ---- windows ----

DATE RULES::get_window_date(const WINDOW_BOUND* bound, int year) {
  if (!bound) return DATE{};
  const int weekday = bound->weekday;
  // A bound has no year of its own, so the caller picks it; a weekday above 6 goes back to -1,
  // meaning none.
  return DATE(bound->day, bound->month, year, weekday <= 6 ? weekday : -1);
}

bool RULES::date_in_window(const DATE& date, const TRANSFER_WINDOW* window) const {
  if (!window) return false;
  // Both bounds are dated in the date's own year. For a window from 1 July to 15 January, 10
  // January 2001 passes by the close of 2001 and 1 December 2001 by the opening of 2001.
  const DATE open = get_window_date(&window->open, date.get_year());
  const DATE close = get_window_date(&window->close, date.get_year());
  // Both ends are inclusive: the opening day and the closing day count as open.
  const bool from_open = !open.is_after(date), to_close = !close.is_before(date);
  // A window over the new year holds the days after its opening and those up to its close.
  if (window->open.month > window->close.month) return from_open || to_close;
  return from_open && to_close;
}

bool RULES::find_open_window(const DATE& date, const TRANSFER_WINDOW** window) const {
  if (window) *window = nullptr;
  // Rules without windows are open all year, yet *window stays null, so a caller has to test the
  // pointer as well as the answer.
  if (windows_.empty()) return true;
  // Where windows overlap, the first in the list is the one reported.
  for (const TRANSFER_WINDOW& w : windows_)
    if (date_in_window(date, &w)) {
      if (window) *window = &w;
      return true;
    }
  return false;
}

// A number outside the list counts as a closed window.
bool RULES::in_window(const DATE& date, int n) const {
  return n >= 0 && n < window_count() && date_in_window(date, &windows_[static_cast<std::size_t>(n)]);
}

int RULES::next_window_change() const {
  const TRANSFER_WINDOW* w = nullptr;
  // 365 stands in both when no window is open and when there are no windows at all.
  if (!find_open_window(current_date, &w) || !w) return 365;
  DATE close = get_window_date(&w->close, current_date.get_year());
  // The close of a window over the new year that is still to come lies in the next year.
  if (close.is_before(current_date)) close = get_window_date(&w->close, current_date.get_year() + 1);
  // On 1 December 2001, with a close on 15 January, the close of 2001 is already past, so that of
  // 2002 is used, 45 days away.
  return close.days_between(current_date);
}

bool RULES::is_day_before_window(const DATE& date, int n) const {
  if (n < 0 || n >= window_count()) return false;
  const DATE open = get_window_date(&windows_[static_cast<std::size_t>(n)].open, date.get_year());
  // The day is taken from the opening, so DATE carries it over a month's edge: an opening on 1
  // July matches 30 June.
  return open.subtract_days(1).same_day_as(date);
}

// ---- helpers ----

bool RULES::governs(const CLUB* club) const { return club && nation_ >= 0 && club->nation == nation_; }

// Returns a pointer into the market's own record, so writing through it changes the stored count.
// It is null without a market, for a club of another nation and when the market has no record of
// the club.
uint8_t* RULES::counters(const CLUB* club) const {
  if (!market_ || !governs(club)) return nullptr;
  CLUB_TRANSFER_INFO* info = market_->club_info(club->id);
  return info ? info->counters : nullptr;
}

void RULES::bump_counter(const CLUB* club, int which) const {
  uint8_t* k = counters(club);
  // The count stops at 255; wrapping round to 0 would make a club that has used up its allowance
  // look unused.
  if (k && k[which] < 255) k[which] = static_cast<uint8_t>(k[which] + 1);
}

int RULES::counter(const CLUB* club, int which) const {
  const uint8_t* k = counters(club);
  // A club without counters reads as 0, so it never reaches a season's limit.
  return k ? k[which] : 0;
}

void RULES::reset_counters(bool both) {
  if (!market_) return;
  // The loop visits every club in the database, but counters gives null for clubs of other
  // nations, so their counts stay untouched.
  for (int32_t c = 0; c < db_club_count; ++c)
    if (uint8_t* k = counters(club_at(c))) {
      k[0] = 0;
      if (both) k[1] = 0;
    }
}

// Lets a check ask how a person would count under another nationality without touching his
// database record. The result is either the person himself or the caller's copy, so it must not be
// kept longer than that copy.
const STAFF* RULES::counted_as(const STAFF* person, int32_t nationality, STAFF* copy) {
  if (!person || nationality < 0) return person;
  *copy = *person;
  copy->nationality = nationality;
  return copy;
}

// A null person is not foreign, so the result of staff_at can be passed in untested.
bool RULES::is_foreign_at(const STAFF* person, const CLUB* club) {
  return person && is_foreign_in_nation(person, nation_of(club), 1) != 0;
}

int RULES::count_foreign(const CLUB* club, bool non_eu) {
  if (!club) return 0;
  const NATION* here = nation_of(club);
  int n = 0;
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) {
    const STAFF* s = staff_at(club->squad[i]);
    // An empty slot is skipped and does not end the count, so gaps in the squad do no harm.
    if (!s || !is_foreign_in_nation(s, here, 1)) continue;
    // With non_eu set, a foreigner who counts as an EU player in the club's nation is left out.
    if (!non_eu || !counts_as_eu_player_in(s, here)) ++n;
  }
  return n;
}

int RULES::count_loaned_in(const CLUB* club) {
  if (!club || !contracts_running()) return 0;
  int n = 0;
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) {
    const STAFF* s = staff_at(club->squad[i]);
    const STAFF_CONTRACT* loan = s ? loan_contract_of(s) : nullptr;
    const STAFF_CONTRACT* main = s ? main_contract_of(s) : nullptr;
    // A player is borrowed when his loan contract names this club and his main contract does not;
    // one without a main contract counts too.
    if (loan && loan->club == club->id && (!main || main->club != club->id)) ++n;
  }
  return n;
}

uint8_t RULES::foreign_limit_for(const CLUB* club) const {
  // A Turkish club outside the First Division has a limit of 0, whatever limit the rules were
  // given.
  if (club && is_key(club->nation, idx::TURKEY) && !is_key(club->division, idx::TURKISH_FIRST_DIVISION)) return 0;
  return foreign_limit_;
}

// Once contracts run this is the club of the main contract, so a borrowed player still belongs to
// his lender; a trialist belongs to nobody.
const CLUB* RULES::person_club(const STAFF* person) {
  if (!person) return nullptr;
  if (contracts_running()) {
    const STAFF_CONTRACT* c = main_contract_of(person);
    if (!c) return nullptr;
    return contract_type(*c) == CONTRACT_TRIAL ? nullptr : club_at(c->club);
  }
  return club_of(person);
}

bool RULES::plays_in(const CLUB* club, int32_t comp) {
  // The test for a negative comp keeps an unset index from matching a club's equally unset
  // division or group.
  return club && comp >= 0 && (club->division == comp || club->group == comp);
}

bool RULES::same_division(const CLUB* a, const CLUB* b) {
  // Two clubs without a division do not count as sharing one.
  return a && b && a->division >= 0 && a->division == b->division;
}

// ---- the operations ----

void RULES::daily_update(const DATE&) {}
// These defaults do nothing, so a nation overrides an event only if it keeps count of it.
void RULES::transfer_completed(const TRANSFER_OFFER*) {}
void RULES::loan_completed(const TRANSFER_OFFER*) {}
int RULES::allows(int, int, int) { return 1; }

// Asked for either side of an offer. The incoming count is the change in foreigners for that club,
// and the limit is tested before the window, so its reason is the one reported when both fail.
int RULES::can_buy(const TRANSFER_OFFER* offer, const CLUB* club, const DATE& date, int* reason) {
  if (!offer || !club) return 1;
  const uint8_t limit = foreign_limit_for(club);
  const STAFF* person = staff_at(offer->person);
  const bool buyer = offer->buying_club == club->id;
  int incoming = 0;
  if (buyer) {
    // The buyer gains one foreigner at most, and an exchange foreigner among those leaving brings
    // this back to 0.
    incoming = person && is_foreign_at(person, club) ? 1 : 0;
    // A foreigner going the other way makes room for the one arriving.
    for (const PART_EXCHANGE& x : offer->exchange_players)
      if (is_foreign_at(staff_at(x.person), club)) incoming = 0;
  } else if (!offer->exchange_players.empty()) {
    for (const PART_EXCHANGE& x : offer->exchange_players)
      if (is_foreign_at(staff_at(x.person), club)) ++incoming;
    // The seller loses the person sold. Two foreigners in for one out leaves 1, so a club holding
    // four under a limit of five passes with 5.
    if (person && is_foreign_at(person, club)) --incoming;
  }
  if (incoming > 0 && limit != RULES_NO_LIMIT && incoming + count_foreign(club, false) > limit) {
    if (reason) *reason = REASON_FOREIGN_LIMIT;
    return 0;
  }
  // The window binds the buying side alone; a seller is not refused here for the date.
  if (buyer && !find_open_window(date)) {
    if (reason) *reason = REASON_WINDOW_CLOSED;
    return 0;
  }
  return 1;
}

int RULES::can_sign(const CLUB* buyer, const STAFF* person, const CLUB*, const DATE& date, int* reason,
                    int32_t nationality) {
  STAFF copy;
  const STAFF* p = counted_as(person, nationality, &copy);
  if (buyer && p) {
    const uint8_t limit = foreign_limit_for(buyer);
    const bool foreign = is_foreign_at(p, buyer);
    // One signing adds one player, so a squad already at the limit refuses; with a limit of five,
    // the sixth foreigner fails.
    if (limit != RULES_NO_LIMIT && foreign && count_foreign(buyer, false) >= limit) {
      if (reason) *reason = REASON_FOREIGN_LIMIT;
      return 0;
    }
    const NATION* here = nation();
    // The non-EU limit works beside the general one and applies only under rules whose nation lies
    // in Europe.
    if (here && is_key(here->continent, idx::EUROPE) && non_eu_limit_ != RULES_NO_LIMIT && foreign &&
        !counts_as_eu_player_in(p, nation_of(buyer)) && count_foreign(buyer, true) >= non_eu_limit_) {
      if (reason) *reason = REASON_NON_EU_LIMIT;
      return 0;
    }
  }
  if (!find_open_window(date)) {
    if (reason) *reason = REASON_WINDOW_CLOSED;
    return 0;
  }
  return 1;
}

uint8_t RULES::check_player_eligible(const STAFF* person, const FIXTURE* fixture) {
  if (!person || !fixture || !contracts_running()) return ELIGIBLE;
  // Rules set to competitive matches only skip all the tests below for friendlies and reserve
  // matches.
  if (competitive_only_ && !competitive_fixture(fixture)) return ELIGIBLE;
  const COMP_RECORD* comp = fixture->comp();
  const bool friendly = FRIENDLY::is_friendly(comp), special = is_special_comp(comp);
  const STAFF_CONTRACT* main = main_contract_of(person);
  if (!trialists_may_play_ && !special && !friendly && main && contract_type(*main) == CONTRACT_TRIAL)
    return INELIGIBLE_TRIALIST;
  const STAFF_CONTRACT* loan = loan_contract_of(person);
  const CLUB* home = fixture->home();
  // A loan has no bearing on matches with a national team at home.
  if (loan && !is_national_team(home)) {
    const int32_t at = loan->club;
    // The loan terms count only when the borrowing club is one of the two sides.
    if (at == fixture->home_id || at == fixture->away_id) {
      const CLUB* club = club_at(at);
      const bool league = comp && plays_in(club, comp->id);
      // Without the first clause a borrowed player may appear in his club's own division or group,
      // in friendlies and in special competitions, but in no other.
      if (!loan->release_clauses[0] && !league && !friendly && !special) return INELIGIBLE_LOAN_NO_CUPS;
      // This has to stand before the next test: the second clause lets him face the club that lent
      // him, which would otherwise rule him out.
      if (loan->release_clauses[1]) return ELIGIBLE;
      if (main && (main->club == fixture->home_id || main->club == fixture->away_id)) return INELIGIBLE_LOAN_FROM_CLUB;
    }
  }
  return ELIGIBLE;
}

void RULES::get_squad_limits(const FIXTURE* fixture, SQUAD_LIMITS* limits) {
  if (!limits) return;
  // Every entry starts as no limit, so an override must call this first and set its own entries
  // afterwards.
  std::memset(limits->entries, RULES_NO_LIMIT, sizeof limits->entries);
  limits->age_rule_competition = -1;
  // A negative limit_entry_ means no squad limit was chosen, and it would not be a valid index.
  if (limit_entry_ >= 0 && fixture) limits->entries[limit_entry_] = limit_value_;
}

int RULES::can_loan(const CLUB*, const STAFF*, char* text, int* reason) {
  // Without a loan window the answer is 1 on any day.
  return loan_window_ ? refuse_loan_out_of_window(text, reason) : 1;
}

int RULES::can_end_loan(const CLUB* club, const STAFF* person, char* text, const DATE* date, int) {
  // Without a recall window a loan may end at any time; the planning flag plays no part here.
  return recall_window_ ? recall_window_can_end_loan(club, person, text, date) : 1;
}

void RULES::base_loan_period(const CLUB* club, int* earliest_month, int* earliest_year, int* latest_month,
                             int* latest_year) const {
  // The earliest end is next month, so December 2001 gives January 2002.
  int em = current_date.get_month() + 1, ey = current_date.get_year();
  if (em > 11) {
    em = 0;
    ++ey;
  }
  const int lm = CONTRACT_MANAGER::get_season_end_month(club);
  // If the season's last month is still ahead of the earliest month, it falls in the same year,
  // otherwise in the year after today's. With a May end, March 2001 gives May 2001 and June 2001
  // gives May 2002.
  const int ly = em < lm ? ey : current_date.get_year() + 1;
  if (earliest_month) *earliest_month = em;
  if (earliest_year) *earliest_year = ey;
  if (latest_month) *latest_month = lm;
  if (latest_year) *latest_year = ly;
}

void RULES::get_loan_period(const CLUB* club, const CLUB*, int* earliest_month, int* earliest_year,
                            int* latest_month, int* latest_year, const STAFF*) {
  // Any setting other than the two named here falls back to the base period. The second club and
  // the person are not used, but an override may need them.
  if (loan_period_ == LoanPeriod::season_end)
    season_end_loan_period(club, earliest_month, earliest_year, latest_month, latest_year);
  else if (loan_period_ == LoanPeriod::three_months)
    months_on_loan_period(club, 3, earliest_month, earliest_year, latest_month, latest_year);
  else
    base_loan_period(club, earliest_month, earliest_year, latest_month, latest_year);
}

int RULES::refuse_loan_out_of_window(char* text, int* reason) const {
  // The sense is that of can_loan, which returns this result directly: 1 means the loan may go
  // ahead.
  if (find_open_window(current_date)) return 1;
  write_nationality_text(text, "The deadline for loans to {}<%s - Nationality>{} clubs has passed.", 2);
  if (reason) *reason = REASON_WINDOW_CLOSED;
  return 0;
}

// ---- texts ----

void RULES::write_nationality_text(char* text, const char* tmpl, int word_class) const {
  if (!text) return;
  char word[NATIONALITY_WORD_MIN + 14] = "";
  nationality_word(nation(), word, sizeof word, word_class);
  // Only a pointer arrives, so the caller's buffer has to hold RULES_TEXT_SIZE bytes.
  format_text(text, RULES_TEXT_SIZE, tmpl, 100, 100, word);
}

void RULES::write_club_text(char* text, const char* tmpl, const CLUB* club) {
  if (!text) return;
  char name[64] = "";
  // The precision stops the read at the end of the field, so a name that fills it without a
  // terminator is still handled.
  if (club) std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof club->short_name), club->short_name);
  format_text(text, RULES_TEXT_SIZE, tmpl, club ? club->short_name_class : 100, 100, name);
}

void RULES::write_nation_text(char* text, const char* tmpl) const {
  if (!text) return;
  const NATION* n = nation();
  char name[64] = "";
  // Bounded by the field's size as in write_club_text; rules without a nation leave the name
  // empty.
  if (n) std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof n->name), n->name);
  format_text(text, RULES_TEXT_SIZE, tmpl, n ? n->name_class : 100, 100, name);
}

void RULES::write_comp_text(char* text, const char* tmpl, const COMP_RECORD* comp) {
  if (!text) return;
  char name[64] = "";
  if (comp) std::snprintf(name, sizeof name, "%.*s", static_cast<int>(sizeof comp->name), comp->name);
  format_text(text, RULES_TEXT_SIZE, tmpl, comp ? comp->name_class : 100, 100, name);
}

// Null for an unknown phase is the sign on which write_deadline_text gives up.
const char* RULES::base_short_line(int phase) {
  switch (phase) {
    case DEADLINE_PASSED: return "Transfer deadline";
    case DEADLINE_TODAY: return "Transfer deadline today";
    case DEADLINE_NEXT_WEEK: return "Transfer deadline in one week";
    case DEADLINE_OPENS: return "Transfer deadline lifted";
    default: return nullptr;
  }
}

const char* RULES::base_full_text(int phase) {
  switch (phase) {
    case DEADLINE_PASSED: return "The transfer deadline for {}<%s - Nationality>{} clubs has passed.";
    case DEADLINE_TODAY: return "The transfer deadline for {}<%s - Nationality>{} clubs is today.";
    case DEADLINE_NEXT_WEEK: return "The transfer deadline for {}<%s - Nationality>{} clubs is next week.";
    case DEADLINE_OPENS: return "{}<%s - Nationality>{} clubs are now allowed to buy players again.";
    default: return nullptr;
  }
}

void RULES::write_deadline_text(const NEWS_ITEM* item, COMP_TEXT* text, const char* full_text, int full,
                                int word_class, bool link, int words) const {
  if (!item || !text) return;
  const char* short_line = base_short_line(item->get_param(1));
  // The text is left as it was for an unknown phase, and when the full version is wanted but no
  // sentence was given.
  if (!short_line || (full && !full_text)) return;
  // The nation comes from a saved item: one the world does not hold leaves the text alone.
  const int32_t nation = item->get_param(5);
  const NATION* n = nation_at(nation);
  // A stored -1 means the news has no nation and goes on with a null one; any other index that is
  // not found stops here.
  if (!n && nation != -1) return;
  char out[RULES_TEXT_SIZE];
  if (!full) {
    format_text(out, sizeof out, short_line);
    text->set_text(out);
    return;
  }
  char word[NATIONALITY_WORD_MIN + 14] = "";
  nationality_word(n, word, sizeof word, word_class);
  // The argument count has to suit the sentence: words is 2 for one that names the nationality
  // twice.
  if (words == 2)
    format_text(out, sizeof out, full_text, 100, 100, 100, 100, word, word);
  else
    format_text(out, sizeof out, full_text, 100, 100, word);
  text->set_text(out);
  // An empty word gives the link nothing to attach to, and a nation without a national team gives
  // it no target.
  if (link && word[0])
    if (const CLUB* team = nation_national_team(n)) text->add_link(word, LINK_CLUB, team->id);
}

void RULES::post_deadline_news(const WINDOW_BOUND* bound, int phase, int year) {
  if (!bound || !news) return;
  // A nation the world does not hold has no clubs to tell.
  if (rules_index_ != RULES_EUROPE && !nation()) return;
  NEWS_ITEM item(NEWS_TRANSFER_DEADLINE, 0);
  const DATE on = get_window_date(bound, year);
  // Readers fetch these by position: the phase from 1, the window number from 2 and the nation
  // from 5, so the numbering cannot change on one side alone.
  item.set_param(0, rules_index_);
  item.set_param(1, phase);
  item.set_param(2, bound->window_number);
  item.set_param(3, on.get_day_of_year());
  item.set_param(4, on.get_year());
  item.set_param(5, nation() ? nation_ : -1);
  // The audience is the narrowest one known: the nation's clubs, then the continent, then
  // everyone.
  if (const NATION* n = nation())
    news->add_for_nation_clubs(&item, n);
  else if (const CONTINENT* c = continent())
    news->add_for_continent(&item, c);
  else
    news->add_for_all(&item);
}

void RULES::format_deadline_news(const NEWS_ITEM* item, int full, COMP_TEXT* text) {
  if (!item) return;
  write_deadline_text(item, text, base_full_text(item->get_param(1)), full, 2, false);
}

// ---- the shared variants ----

void RULES::add_months(int* month, int* year, int months) {
  // Counting months from year 0 handles the turn of the year: month 10 of 2001 plus 3 is 24025,
  // which gives 2002 and month 1.
  const int total = *year * 12 + *month + months;
  *year = total / 12;
  *month = total % 12;
}

void RULES::season_end_loan_period(const CLUB* club, int* earliest_month, int* earliest_year, int* latest_month,
                                   int* latest_year) const {
  int em, ey, lm, ly;
  base_loan_period(club, &em, &ey, &lm, &ly);
  // The latest end is written as the earliest too, which leaves the season's end as the one
  // choice.
  if (earliest_month) *earliest_month = lm;
  if (earliest_year) *earliest_year = ly;
  if (latest_month) *latest_month = lm;
  if (latest_year) *latest_year = ly;
}

void RULES::months_on_loan_period(const CLUB* club, int months_on, int* earliest_month, int* earliest_year,
                                  int* latest_month, int* latest_year) const {
  // The months are counted from the current month, while the latest end comes from
  // base_loan_period. The two are not compared here, so a nation that needs them in order does so
  // itself, as Northern Ireland does.
  int em = current_date.get_month(), ey = current_date.get_year(), m, y, lm, ly;
  add_months(&em, &ey, months_on);
  base_loan_period(club, &m, &y, &lm, &ly);
  if (earliest_month) *earliest_month = em;
  if (earliest_year) *earliest_year = ey;
  if (latest_month) *latest_month = lm;
  if (latest_year) *latest_year = ly;
}

void RULES::write_end_loan_text(char* text, const CLUB* club, const STAFF* person, const char* send_back,
                                const char* recall, int word_class) const {
  // One refusal serves both sides, so the sentence depends on whether the asking club has the
  // player or lent him.
  if (text) write_nationality_text(text, holds_him(club, person) ? send_back : recall, word_class);
}

bool RULES::holds_him(const CLUB* club, const STAFF* person) {
  if (!club || !person) return false;
  const STAFF_CONTRACT* loan = contracts_running() ? loan_contract_of(person) : nullptr;
  // A running loan decides by its own club; without one, the club the person is listed at holds
  // him.
  return loan ? loan->club == club->id : club_of(person) == club;
}

int RULES::recall_window_can_end_loan(const CLUB* club, const STAFF* person, char* text, const DATE* date) const {
  // A null date means today.
  const DATE on = date ? *date : current_date;
  if (find_open_window(on)) return 1;
  write_deadline_recall_text(text, club, person);
  return 0;
}

void RULES::write_deadline_recall_text(char* text, const CLUB* club, const STAFF* person) const {
  write_end_loan_text(text, club, person,
                      "Players cannot be sent back until after the {}<%s - Nationality>{} transfer deadline has "
                      "passed.",
                      "Players cannot be recalled from loan after the {}<%s - Nationality>{} transfer deadline has "
                      "passed.",
                      10);
}

bool RULES::competitive_fixture(const FIXTURE* fixture) {
  const COMP_RECORD* comp = fixture ? fixture->comp() : nullptr;
  // A fixture that is null or has no competition is not competitive, so callers need not test for
  // it first.
  return comp && !is_key(comp->id, idx::RESERVE) && !FRIENDLY::is_friendly(comp);
}

bool RULES::fixture_in(const FIXTURE* fixture, std::initializer_list<const int32_t*> comps) {
  if (!fixture) return false;
  // The pointers are followed without a test, so each must point to a real index global.
  for (const int32_t* c : comps)
    if (is_key(fixture->comp_id, *c)) return true;
  return false;
}

const COMP_STATS_PLAYER* RULES::other_club_entry(const STAFF* person, const FIXTURE* fixture) {
  const PLAYER* player = player_data_of(person);
  COMP* comp = fixture ? comp_object(fixture->comp_id) : nullptr;
  if (!player || !comp || !comp->stats) return nullptr;
  const COMP_STATS_PLAYER* entry = comp->stats->find_player(player);
  const int32_t own = person->club;
  // An entry under the person's present club does not tie him; one under another club does. The
  // pointer belongs to the competition's stats.
  return entry && entry->club != own ? entry : nullptr;
}

uint8_t RULES::cup_tied_check(const STAFF* person, const FIXTURE* fixture,
                              std::initializer_list<const int32_t*> comps) {
  // The fixture is tested first, so the stats are searched only for the listed cups.
  if (fixture_in(fixture, comps) && other_club_entry(person, fixture)) return INELIGIBLE_CUP_TIED;
  // The RULES:: prefix is needed: a virtual call would return to the override that called this and
  // never end.
  return RULES::check_player_eligible(person, fixture);
}

void RULES::short_loan_period(int* earliest_month, int* earliest_year, int* latest_month, int* latest_year) {
  int m = current_date.get_month(), y = current_date.get_year();
  add_months(&m, &y, 1);
  if (earliest_month) *earliest_month = m;
  if (earliest_year) *earliest_year = y;
  // m and y already stand at the earliest month, so the latest is four months from today: in
  // November 2001 the range is December 2001 to March 2002.
  add_months(&m, &y, 3);
  if (latest_month) *latest_month = m;
  if (latest_year) *latest_year = y;
}

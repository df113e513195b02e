// The transfer rules of one nation or of the continent: the windows in which its clubs may
// buy, the limits on foreign and non-EU players, and the answers the market asks of them
// (may this club bid, sign, borrow or recall now, when may a loan end, who may play in a
// fixture, which squad limits a competition sets). RULES answers as most nations do; the
// continent and every nation the game runs override single operations.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/date.h"

class COMP_TEXT;
class TRANSFER_MANAGER;
struct CLUB;
struct CLUB_TRANSFER_INFO;
struct COMP_RECORD;
struct COMP_STATS_PLAYER;
struct CONTINENT;
struct FIXTURE;
struct NATION;
struct NEWS_ITEM;
struct SQUAD_LIMITS;
struct STAFF;
struct TRANSFER_OFFER;

constexpr int RULES_COUNT = 27;  // the continent (0) and the 26 nations (1..26)
constexpr int RULES_EUROPE = 0;
constexpr uint8_t RULES_SCOPE_NATIONAL = 1, RULES_SCOPE_CONTINENTAL = 2, RULES_SCOPE_NEITHER = 4,
                  RULES_SCOPE_NONE = 255;  // a friendly: no rules govern it
constexpr uint8_t RULES_NO_LIMIT = 255;
constexpr uint8_t WINDOW_NO_WEEKDAY = 255;
// The phases of a deadline item: closed yesterday, closes today, closes in a week, opens today.
constexpr int DEADLINE_PASSED = 0, DEADLINE_TODAY = 1, DEADLINE_NEXT_WEEK = 2, DEADLINE_OPENS = 3;
constexpr int32_t NEWS_TRANSFER_DEADLINE = 4018;
// Eligibility answers of the rules.
constexpr uint8_t ELIGIBLE = 0, INELIGIBLE_CUP_TIED = 1, INELIGIBLE_JUST_JOINED = 2, INELIGIBLE_TRIALIST = 3,
                  INELIGIBLE_PLAYED_FOR_OTHER_CLUB = 4, INELIGIBLE_JOINED_AFTER_DEADLINE = 5,
                  INELIGIBLE_NOT_REGISTERED = 8, INELIGIBLE_LOAN_NO_CUPS = 10, INELIGIBLE_LOAN_FROM_CLUB = 11;
// The rules' reasons for refusing a move (the market's reason codes).
constexpr int REASON_WINDOW_CLOSED = 9, REASON_TWO_SIGNINGS = 14, REASON_ONE_FREE_SIGNING = 15,
              REASON_ONE_PURCHASE = 16, REASON_FIVE_FOREIGNERS = 17, REASON_FOREIGN_LIMIT = 20,
              REASON_NON_EU_LIMIT = 21, REASON_LOAN_SAME_DIVISION = 29, REASON_FIVE_LOANS = 30,
              REASON_LOAN_AFTER_FIVE_GAMES = 31, REASON_FOUR_ON_LOAN = 37, REASON_TWO_ON_LOAN = 38;

#pragma pack(push, 1)
// One end of a window (6 bytes): the day moves to the nearest weekday when one is given.
struct WINDOW_BOUND {
  uint8_t rules_index;
  uint8_t window_number;
  uint8_t weekday;  // 0 Monday .. 6 Sunday, WINDOW_NO_WEEKDAY: the day stays
  uint8_t day;      // 1..31
  uint8_t month;    // 0..11
  uint8_t opens;    // 1: open from that day; 0: open up to and including it
};
struct TRANSFER_WINDOW {
  WINDOW_BOUND open;
  WINDOW_BOUND close;
};
#pragma pack(pop)
static_assert(sizeof(WINDOW_BOUND) == 6 && sizeof(TRANSFER_WINDOW) == 12);

// A window as a nation's table gives it: day and month (0..11) and the weekday each end
// moves to (WINDOW_NO_WEEKDAY: none).
struct WINDOW_SPEC {
  int open_day, open_month, open_weekday;
  int close_day, close_month, close_weekday;
};

class RULES {
 public:
  // With a nation: its rules, of its continent; with only a continent: the continent's;
  // with neither, rules of no place. No windows, limits 50 and 30, no trialists.
  RULES(int rules_index, int32_t nation_index, int32_t continent_index);
  virtual ~RULES() = default;
  RULES(const RULES&) = delete;
  RULES& operator=(const RULES&) = delete;

  // ---- the operations, in slot order ----
  // 0: the day has ended.
  virtual void daily_update(const DATE& date);
  // 1, 2: a transfer or a loan has completed.
  virtual void transfer_completed(const TRANSFER_OFFER* offer);
  virtual void loan_completed(const TRANSFER_OFFER* offer);
  // 3: whether the club (the offer's buyer, or the person's club with part-exchange players
  // coming) may make the deal on the date; 1 allowed, 0 refused with reason.
  virtual int can_buy(const TRANSFER_OFFER* offer, const CLUB* club, const DATE& date, int* reason = nullptr);
  // 4: whether the buyer may sign the person from the seller (none: a free signing) on the
  // date. nationality, when not -1, is the first nationality the person counts by here
  // (a waiver); his record is not touched.
  virtual int can_sign(const CLUB* buyer, const STAFF* person, const CLUB* seller, const DATE& date,
                       int* reason = nullptr, int32_t nationality = -1);
  // 5: always 1.
  virtual int allows(int, int, int);
  // 6: 0 when the person may play in the fixture, else why not (INELIGIBLE_*).
  virtual uint8_t check_player_eligible(const STAFF* person, const FIXTURE* fixture);
  // 7: the limits of the fixture's competition: every entry RULES_NO_LIMIT, no competition.
  virtual void get_squad_limits(const FIXTURE* fixture, SQUAD_LIMITS* limits);
  // 8: whether the club may take the person on loan; the message goes to text (at least
  // RULES_TEXT_SIZE bytes) when given.
  virtual int can_loan(const CLUB* club, const STAFF* person, char* text = nullptr, int* reason = nullptr);
  // 9: whether the asking club may end the person's loan on the date (none: today);
  // planning: a new loan's end is being chosen, not a running loan ended now.
  virtual int can_end_loan(const CLUB* club, const STAFF* person, char* text, const DATE* date, int planning);
  // 10: the earliest and latest end (month 0..11, year) of a loan to the club from the other.
  virtual void get_loan_period(const CLUB* club, const CLUB* other, int* earliest_month, int* earliest_year,
                               int* latest_month, int* latest_year, const STAFF* person);
  // 11: posts the deadline item of the bound in the phase (DEADLINE_*), for the year.
  virtual void post_deadline_news(const WINDOW_BOUND* bound, int phase, int year);
  // 12: the deadline item's text (full: the body, else the short line) into text; another
  // phase leaves it untouched.
  virtual void format_deadline_news(const NEWS_ITEM* item, int full, COMP_TEXT* text);

  // ---- windows ----
  // The bound's date in the year, moved to its weekday.
  static DATE get_window_date(const WINDOW_BOUND* bound, int year);
  bool date_in_window(const DATE& date, const TRANSFER_WINDOW* window) const;
  // True with the first window holding the date; true and none without windows; else false.
  bool find_open_window(const DATE& date, const TRANSFER_WINDOW** window = nullptr) const;
  // Whether window number n exists and holds the date.
  bool in_window(const DATE& date, int n) const;
  // Days from today to the close of the window holding today; 365 when none does.
  int next_window_change() const;
  const std::vector<TRANSFER_WINDOW>& windows() const { return windows_; }
  int window_count() const { return static_cast<int>(windows_.size()); }

  int rules_index() const { return rules_index_; }
  const NATION* nation() const;
  const CONTINENT* continent() const;
  int32_t nation_index() const { return nation_; }
  int32_t continent_index() const { return continent_; }
  uint8_t scope() const { return scope_; }
  uint8_t foreign_limit() const { return foreign_limit_; }
  uint8_t non_eu_limit() const { return non_eu_limit_; }
  int32_t trialists_may_play() const { return trialists_may_play_; }
  // The market whose club records hold the per-club counters (set by the market).
  void set_market(TRANSFER_MANAGER* market) { market_ = market; }

 protected:
  // A national class sets its windows and limits in its constructor.
  void set_windows(std::initializer_list<WINDOW_SPEC> windows);
  void set_limits(uint8_t foreign, uint8_t non_eu) {
    foreign_limit_ = foreign;
    non_eu_limit_ = non_eu;
  }
  void set_trialists_may_play(int32_t may) { trialists_may_play_ = may; }
  // The variants several nations share, chosen in their constructors: a loan that runs
  // to the season's end or starts three months on, loans only in a window, loans ended
  // only in a window, eligibility checked in competitive matches only, and one squad
  // limit entry that every competition of the nation sets.
  enum class LoanPeriod : uint8_t { base, season_end, three_months };
  void use_loan_period(LoanPeriod period) { loan_period_ = period; }
  void use_loan_window() { loan_window_ = true; }
  void use_recall_window() { recall_window_ = true; }
  void use_competitive_only() { competitive_only_ = true; }
  void use_squad_limit(int entry, uint8_t value) {
    limit_entry_ = static_cast<int8_t>(entry);
    limit_value_ = value;
  }

  // Refused with the reason (when one is asked for).
  static int refuse(int* reason, int code) {
    if (reason) *reason = code;
    return 0;
  }
  // Whether the club is one of this nation's.
  bool governs(const CLUB* club) const;
  // The club's counters in the market's club record; none for another nation's club.
  uint8_t* counters(const CLUB* club) const;
  // One more on the club's counter (0 or 1), for a club of this nation; held at 255.
  void bump_counter(const CLUB* club, int which) const;
  // The club's counter; 0 for another nation's club.
  int counter(const CLUB* club, int which) const;
  // Every counter of this nation's clubs back to 0 (first and, when both, second).
  void reset_counters(bool both);
  // The person as counted here: a copy with the first nationality when one is given.
  static const STAFF* counted_as(const STAFF* person, int32_t nationality, STAFF* copy);
  // Foreign in the club's nation, the British and Irish nations counted as one.
  static bool is_foreign_at(const STAFF* person, const CLUB* club);
  // The foreign players (non_eu: also without EU standing there) in the club's 50 places.
  static int count_foreign(const CLUB* club, bool non_eu);
  // The players of the club's squad on loan to it from other clubs.
  static int count_loaned_in(const CLUB* club);
  // The foreign limit for the club: none in the Turkish lower divisions, else foreign_limit.
  uint8_t foreign_limit_for(const CLUB* club) const;
  // The person's club (none on a trial), the offer's buyer and the offer's person.
  static const CLUB* person_club(const STAFF* person);
  // Whether the club plays in the competition (its division or its second league).
  static bool plays_in(const CLUB* club, int32_t comp);
  // Whether the two clubs play in one division.
  static bool same_division(const CLUB* a, const CLUB* b);
  // The window the date opens on the day before (the counters' reset), for window n.
  bool is_day_before_window(const DATE& date, int n) const;
  // Writes a message with the nationality word (class), or the club, or the nation into
  // text when given. tmpl has one argument.
  void write_nationality_text(char* text, const char* tmpl, int word_class) const;
  static void write_club_text(char* text, const char* tmpl, const CLUB* club);
  void write_nation_text(char* text, const char* tmpl) const;
  static void write_comp_text(char* text, const char* tmpl, const COMP_RECORD* comp);
  // The base's deadline texts; France, Italy and Norway link the nationality word.
  // With words 2 the word fills two places of the text.
  void write_deadline_text(const NEWS_ITEM* item, COMP_TEXT* text, const char* full_text, int full, int word_class,
                           bool link, int words = 1) const;
  static const char* base_short_line(int phase);
  static const char* base_full_text(int phase);
  // The base period, as many nations use it, and the loan-deadline refusal.
  void base_loan_period(const CLUB* club, int* earliest_month, int* earliest_year, int* latest_month,
                        int* latest_year) const;
  int refuse_loan_out_of_window(char* text, int* reason) const;

  // ---- the variants several nations share ----
  // A loan ends with the season: the base period with the earliest end at the latest.
  void season_end_loan_period(const CLUB* club, int* earliest_month, int* earliest_year, int* latest_month,
                              int* latest_year) const;
  // The earliest end three months on (or months_on), the latest the base's season end.
  void months_on_loan_period(const CLUB* club, int months_on, int* earliest_month, int* earliest_year,
                             int* latest_month, int* latest_year) const;
  // Loans end only in a window (date none: today); refused with the deadline texts.
  int recall_window_can_end_loan(const CLUB* club, const STAFF* person, char* text, const DATE* date) const;
  // The refusal to end a loan: the first text when the club holds him now (sending him
  // back), the second when it is his parent club (recalling him); the nationality word of
  // the class.
  void write_end_loan_text(char* text, const CLUB* club, const STAFF* person, const char* send_back,
                           const char* recall, int word_class) const;
  // The refusal after the nation's deadline (recall window, Italy).
  void write_deadline_recall_text(char* text, const CLUB* club, const STAFF* person) const;
  // Whether the club is where he plays now (on loan there, or his own club without a loan).
  static bool holds_him(const CLUB* club, const STAFF* person);
  // Cup-tied in the competitions: his entry in the competition's statistics names another
  // club than his own.
  uint8_t cup_tied_check(const STAFF* person, const FIXTURE* fixture, std::initializer_list<const int32_t*> comps);
  // His entry in the fixture's competition's statistics when it names another club.
  static const COMP_STATS_PLAYER* other_club_entry(const STAFF* person, const FIXTURE* fixture);
  // Whether the fixture is a competitive one: of a competition, neither the reserve
  // competition nor a friendly.
  static bool competitive_fixture(const FIXTURE* fixture);
  static bool fixture_in(const FIXTURE* fixture, std::initializer_list<const int32_t*> comps);
  // A short loan: from next month to three months after.
  static void short_loan_period(int* earliest_month, int* earliest_year, int* latest_month, int* latest_year);
  // The date with a number of months added (month 0..11).
  static void add_months(int* month, int* year, int months);

  std::vector<TRANSFER_WINDOW> windows_;
  int8_t rules_index_;
  int32_t nation_ = -1;
  int32_t continent_ = -1;
  uint8_t scope_;
  uint8_t foreign_limit_ = 50;
  uint8_t non_eu_limit_ = 30;
  int32_t trialists_may_play_ = 0;
  TRANSFER_MANAGER* market_ = nullptr;
  LoanPeriod loan_period_ = LoanPeriod::base;
  bool loan_window_ = false;
  bool recall_window_ = false;
  bool competitive_only_ = false;  // friendlies and reserve matches are not checked
  int8_t limit_entry_ = -1;
  uint8_t limit_value_ = RULES_NO_LIMIT;
};

constexpr int RULES_TEXT_SIZE = 256;

// The continent's rules: no windows; its competitions hold their own registration.
class EURO_RULES : public RULES {
 public:
  explicit EURO_RULES(int32_t continent_index) : RULES(RULES_EUROPE, -1, continent_index) {}
  uint8_t check_player_eligible(const STAFF* person, const FIXTURE* fixture) override;
};

// The 26 nations' rules, by rules index 1..26, for the nation's record (-1: not in the
// world); none outside 1..26.
std::unique_ptr<RULES> make_national_rules(int rules_index, int32_t nation_index);
// The world's record of the nation with the rules index (1..26), -1 when absent.
int32_t national_rules_nation(int rules_index);

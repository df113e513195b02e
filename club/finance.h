// Club finances: one ledger per club, through which every fee, wage, prize and gate is
// booked, and the calendar that moves money through them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/date.h"

class COMP_TEXT;
struct CLUB;
struct NEWS_ITEM;
struct FIXTURE;
struct MATCH_RECORD;
struct STAFF;

constexpr const char* FINANCE_MEMBER = "finance.dat";
// The most bytes the member can hold for the loaded world: a ledger a club.
std::size_t finance_member_most();

// The items of a totals block, by their offset in it. Players bought and sold are 64-bit,
// every other item 32-bit.
enum FINANCE_ITEM : uint8_t {
  ITEM_PLAYERS_BOUGHT = 0,
  ITEM_PLAYERS_SOLD = 8,
  ITEM_OTHER_EXPENDITURE = 16,
  ITEM_INTEREST_PAID = 20,
  ITEM_LEAGUE_FINES = 24,
  ITEM_GROUND_MAINTENANCE = 28,
  ITEM_WAGES = 32,
  ITEM_DIVIDENDS = 36,
  ITEM_BONUSES = 40,
  ITEM_SIGNING_FEES = 44,
  ITEM_GATE_RECEIPTS = 48,
  ITEM_OTHER_INCOME = 52,
  ITEM_PRIZE_MONEY = 56,
  ITEM_SEASON_TICKETS = 60,
  ITEM_INTEREST_RECEIVED = 64,
  ITEM_INVESTMENTS = 68,
  ITEM_TV_REVENUE = 72,
  ITEM_MERCHANDISING = 76,
};

#pragma pack(push, 1)
// The running totals of one period, by item.
struct FINANCE_TOTALS {
  int64_t players_bought;      // 0
  int64_t players_sold;        // 8
  int32_t other_expenditure;   // 16
  int32_t interest_paid;       // 20
  int32_t league_fines;        // 24
  int32_t ground_maintenance;  // 28
  int32_t wages;               // 32
  int32_t dividends;           // 36
  int32_t bonuses;             // 40
  int32_t signing_fees;        // 44
  int32_t gate_receipts;       // 48
  int32_t other_income;        // 52
  int32_t prize_money;         // 56
  int32_t season_tickets;      // 60
  int32_t interest_received;   // 64
  int32_t investments;         // 68
  int32_t tv_revenue;          // 72
  int32_t merchandising;       // 76

  int64_t item(FINANCE_ITEM which) const;
  // Income items less expenditure items.
  int64_t net() const;
};

class CLUB_FINANCE {
 public:
  int64_t balance;              // 0
  int32_t club;                 // 8
  int32_t wage_bill;            // 12
  int32_t highest_wage;         // 16
  int32_t reference_wage;       // 20
  int32_t season_tickets_sold;  // 24
  int32_t weekly_instalments;   // 28
  FINANCE_TOTALS last_month;    // 32
  FINANCE_TOTALS this_month;    // 112
  FINANCE_TOTALS last_season;   // 192
  FINANCE_TOTALS this_season;   // 272
  float season_ticket_share;    // 352
  int8_t season_ticket_week;    // 356
  int8_t board_state;           // 357
  int8_t maintenance_arrears;   // 358

  // A new game's start values for the club (none: a report): its opening balance from its
  // starting cash, else from its reputation and nation; the ground's upkeep arrears by its
  // ownership and the balance; the season-ticket window in its third week. A national team
  // keeps no money.
  void init(const CLUB* owner);
  int64_t get_balance() const { return balance; }
  // The balance as the 32-bit figures read it: held at the 32-bit limits beyond them.
  int32_t balance32() const;

  // Books an amount into the balance and the item of this month and this season: income
  // raises the balance, a cost lowers it. National teams keep no finances.
  void book_income(FINANCE_ITEM item, int64_t amount);
  void book_cost(FINANCE_ITEM item, int64_t amount);
  // The operations the other subsystems pay and are paid through.
  void add_prize_money(int32_t amount) { book_income(ITEM_PRIZE_MONEY, amount); }
  void add_league_prize(int32_t amount) { book_income(ITEM_TV_REVENUE, amount); }
  void add_transfer_income(int64_t amount) { book_income(ITEM_PLAYERS_SOLD, amount); }
  void pay_transfer_fee(int64_t amount) { book_cost(ITEM_PLAYERS_BOUGHT, amount); }
  void pay_signing_fee(int32_t amount) { book_cost(ITEM_SIGNING_FEES, amount); }
  void pay_wages(int32_t amount) { book_cost(ITEM_WAGES, amount); }
  void pay_bonuses(int32_t amount) { book_cost(ITEM_BONUSES, amount); }

  // Enlarges the club's ground to a division's rule (seats and total capacity; -1 no
  // need); with the affordability test a plan the club cannot pay may be dropped. 1 when
  // done or nothing was needed, 0 when dropped.
  int plan_stadium_expansion(int32_t seats_needed, int32_t capacity_needed, int32_t comp, int affordability);
  // -2 (bankrupt) .. 2 (rich): the balance against bands that grow with the club's
  // reputation; 0 for a national team.
  int financial_status() const;

  // The weekly wage bill, the highest wage and the reference wage from the club's
  // contracts and estimates for the places it has not filled; returns the reference wage.
  int32_t update_wage_bill();
  // The highest weekly wage the club offers the person (none: the club's wage level).
  // squad_status: the negotiated contract's status (255 none, -1 his current one at a
  // human manager's club; bit 0x80 leaves the status adjustment out).
  int32_t max_affordable_wage(const STAFF* person, int squad_status) const;
  // The weekly ceiling for a non-playing job at the club.
  int32_t max_staff_wage(int job) const;
  void scale_reference_wage(int percent);
  // What the club may spend on transfers now (listed players' asking values counted when
  // asked); never negative for a club of a running division.
  int64_t available_transfer_funds(const STAFF* person, int count_listed) const;
  // One week's sales in the season-ticket window; the money is booked with credit set.
  void sell_season_tickets(int credit);
};
#pragma pack(pop)
static_assert(sizeof(FINANCE_TOTALS) == 80 && offsetof(FINANCE_TOTALS, prize_money) == 56);
static_assert(offsetof(FINANCE_TOTALS, tv_revenue) == 72);
static_assert(sizeof(CLUB_FINANCE) == 359);
static_assert(offsetof(CLUB_FINANCE, last_month) == 32 && offsetof(CLUB_FINANCE, this_season) == 272);
static_assert(offsetof(CLUB_FINANCE, season_ticket_share) == 352 && offsetof(CLUB_FINANCE, maintenance_arrears) == 358);

// What the finances read of the manager market (a layer above links it in; without it
// the supporters' confidence is middling, no request is made and no funds are adjusted).
struct FINANCE_BOARD_LINK {
  int16_t (*supporter_confidence)(const CLUB* club) = nullptr;
  // The board's granted requests: bit 6 a stadium expansion, bit 7 the training ground.
  int (*requests)(const CLUB* club) = nullptr;
  void (*clear_request)(const CLUB* club, int bit) = nullptr;
  int64_t (*funds_adjustment)(const CLUB* club) = nullptr;
};
constexpr int FINANCE_REQUEST_STADIUM = 0x40;
constexpr int FINANCE_REQUEST_TRAINING = 0x80;
void set_finance_board_link(const FINANCE_BOARD_LINK& link);

class FINANCE {
 public:
  // One ledger per club of the loaded world: from the save's finance.dat, or (without a
  // save, or when the member is damaged) each club's start values.
  explicit FINANCE(const char* save_path = nullptr);
  int load_from_disk(const char* save_path);
  // The member's reader over its bytes (the fuzz target calls it): 1, or 0 after a report
  // with the ledgers as they were.
  int load_member(const uint8_t* data, std::size_t size);
  int save_to_disk(const char* save_path) const;
  std::vector<uint8_t> member_bytes() const;

  // The club's purse (a linked second side shares its first team's); none, with a
  // report, for no club.
  CLUB_FINANCE* get_club_finance(const CLUB* club);
  // The club's own record, a second side's too (its weekly wage figures stay there).
  CLUB_FINANCE* own_record(const CLUB* club);
  int32_t record_count() const { return static_cast<int32_t>(records_.size()); }
  CLUB_FINANCE* record_at(int32_t index);

  // The gate money of a match for its attendance.
  int32_t gate_receipts(const FIXTURE* fixture, int32_t attendance) const;
  // Books a played match's gate, television money and costs for both clubs.
  void match_income(const FIXTURE* fixture, const MATCH_RECORD* record);
  int matches_booked() const { return matches_booked_; }
  // The daily pass: the relocations, the background clubs' bands, Sunday's wages and
  // sales, the board's reviews and the month's close.
  void daily_update(const DATE& date);
  // The season pass of one key nation's clubs: the yearly decisions, then the season's
  // totals roll.
  void season_update(int key_nation);
  // Told of each ledger's last season as it rolls out of the two kept: the nations roll on
  // different days, so a fee can still stand on one side's books after leaving the other's
  // (the season audit keeps what has gone).
  static inline void (*season_dropped)(const FINANCE_TOTALS& dropped) = nullptr;
  void update_all_wage_bills();
  void sell_merchandise(const CLUB* club);
  // Days until the key nation's season starts while its ticket window is open, else 0;
  // first_season is set when the money is to be credited.
  int season_ticket_days(const CLUB* club, int* first_season) const;
  // The yearly ground, training-ground and dividend decisions for one club.
  void season_end(CLUB* club);
  void upgrade_training_ground(CLUB* club);
  // The board's reaction to the club's money (action allowed: it may act, not only move
  // between its states).
  void board_review(CLUB* club, int action_allowed);
  // The review's decision steps at financial status s: 1 when the board acted.
  static int board_running_costs_grant(CLUB* club, CLUB_FINANCE& record, int s);
  static int board_investment(CLUB* club, CLUB_FINANCE& record, int s);
  static int board_pays_debts(CLUB* club, CLUB_FINANCE& record, int s);
  static int board_takeover(CLUB* club, CLUB_FINANCE& record, int s);
  // The board's monthly close for the club: running costs, interest, sponsorship, upkeep.
  void close_month(CLUB* club);
  // The board news texts (6009-6024) for the reader: part 0 the headline, 1 the body.
  static int board_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
  // Whether the club keeps full finances (a played nation's division or a big club).
  static bool is_full_finance(const CLUB* club);

 private:
  void relocate(int32_t club, const char* stadium_prefix, int32_t min_capacity);
  void hold_background_balance(CLUB_FINANCE& record, const CLUB& club);
  std::vector<CLUB_FINANCE> records_;
  int matches_booked_ = 0;
};

extern FINANCE* finance;
void create_finance(const char* save_path = nullptr);
void destroy_finance();

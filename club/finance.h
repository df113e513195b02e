// Club finances: one ledger per club, through which every fee, wage, prize and gate is
// booked.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct CLUB;
struct FIXTURE;
struct MATCH_RECORD;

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
  // Credits booked as prize money, and a league's prize for the finishing position
  // (booked as TV revenue); national teams keep no finances.
  void add_prize_money(int32_t amount);
  void add_league_prize(int32_t amount);
  // Whether the club's ground meets a division's rule (seats and total capacity; -1 no
  // need). No works are planned yet: 1 when the ground meets the rule, else 0.
  int plan_stadium_expansion(int32_t seats_needed, int32_t capacity_needed, int32_t comp, int affordability);
  // -2 (bankrupt) .. 2 (rich): the balance against bands that grow with the club's
  // reputation; 0 for a national team.
  int financial_status() const;
};
#pragma pack(pop)
static_assert(sizeof(FINANCE_TOTALS) == 80 && offsetof(FINANCE_TOTALS, prize_money) == 56);
static_assert(offsetof(FINANCE_TOTALS, tv_revenue) == 72);
static_assert(sizeof(CLUB_FINANCE) == 359);
static_assert(offsetof(CLUB_FINANCE, last_month) == 32 && offsetof(CLUB_FINANCE, this_season) == 272);
static_assert(offsetof(CLUB_FINANCE, season_ticket_share) == 352 && offsetof(CLUB_FINANCE, maintenance_arrears) == 358);

class FINANCE {
 public:
  // One ledger per club of the loaded world, each naming its club and holding its start
  // values (no saved ledgers are read yet, so a restored game starts them afresh too).
  FINANCE();
  // The club's ledger (a linked second side shares its first team's); none, with a report,
  // for no club.
  CLUB_FINANCE* get_club_finance(const CLUB* club);
  // Books a played match's income and costs for both clubs; nothing for a match of a
  // national team. Gates, costs and television money are not worked out yet, so the
  // matches are only counted.
  void match_income(const FIXTURE* fixture, const MATCH_RECORD* record);
  int matches_booked() const { return matches_booked_; }

 private:
  std::vector<CLUB_FINANCE> records_;
  int matches_booked_ = 0;
};

extern FINANCE* finance;
void create_finance();
void destroy_finance();

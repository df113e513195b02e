// The clubs' money over a run: every ledger's books by item and by year of the run, taken
// from the day-by-day growth of its season totals (a season's roll included), its balance at
// the start, and the division each club played in each year. The report shows each
// division's balances and books and each club's; the audit holds every balance to its books,
// the fees paid to the fees received, and the debts and balances to a football world's.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "club/finance.h"
#include "platform/date.h"

namespace season {

struct AuditFault;

// The items of a totals block in the order of their offsets: players bought, players sold,
// other expenditure, interest paid, ... merchandising.
constexpr int FINANCE_ITEM_COUNT = 18;
FINANCE_ITEM finance_item_at(int index);
bool finance_item_is_income(int index);
const char* finance_item_word(int index);
using Books = std::array<int64_t, FINANCE_ITEM_COUNT>;
// Income less spending.
int64_t books_net(const Books& books);

class MoneyLog {
 public:
  // The ledgers as the run begins (before its first day).
  void start();
  // After each whole day, the day played being the one before today.
  void after_day();

  struct Ledger {
    int64_t start_balance = 0;
    FINANCE_TOTALS this_season{}, last_season{};  // as last seen
    std::vector<Books> years;                     // the books of each year of the run
    std::vector<int32_t> divisions;               // the club's division on each year's first day, -1 none
    std::vector<int64_t> year_end_balance;        // the balance after each year's last day seen
  };
  std::vector<Ledger> ledgers;  // by finance record (club index)
  bool started = false;
  DATE first_day;
  int32_t years = 0;  // years of the run begun
  std::vector<int32_t> year_days;  // the days played of each year
  // Whether a club keeps its money in its own record and books it in full (a played nation's
  // division or a big club), and whether its nation is played, as at the start.
  std::vector<uint8_t> full_at_start, played_at_start;
};

// The report's lines of the run's money: balances and books by division and year, the
// background nations' clubs, the world's money, and each club's books.
void money_report(const MoneyLog& log, std::vector<std::string>& lines, std::vector<std::string>& machine);
// Every balance moved by exactly its books; the fees paid are the fees received; the world's
// money moved only by what came in from outside and went out.
void audit_money_books(const MoneyLog& log, std::vector<AuditFault>& out);
// After a whole season at least: the share of the full-finance clubs of the played divisions
// in debt and each division's spread of balances within a football world's bands, and the
// background nations' clubs neither piling money up nor draining it.
void audit_money_bands(const MoneyLog& log, std::vector<AuditFault>& out);

}  // namespace season

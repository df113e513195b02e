#include "season_money.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "club/finance.h"
#include "comp/comp.h"
#include "database/club.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/nation.h"
#include "state/game_globals.h"
#include "season_audit.h"
#include "season_log.h"

namespace season {

namespace {

constexpr const char* kItemWords[FINANCE_ITEM_COUNT] = {
    "bought", "sold", "other_costs", "interest_paid", "fines", "ground", "wages", "dividends", "bonuses",
    "signing_fees", "gate", "other_income", "prizes", "season_tickets", "interest_received", "investments", "tv",
    "merchandise"};

Books books_of(const FINANCE_TOTALS& t) {
  Books b{};
  for (int i = 0; i < FINANCE_ITEM_COUNT; ++i) b[static_cast<std::size_t>(i)] = t.item(finance_item_at(i));
  return b;
}

// The report's rows of the clubs of nations not played, in place of a division.
constexpr int32_t kUnplayedFull = -2, kUnplayedBanded = -3;

bool same(const FINANCE_TOTALS& a, const FINANCE_TOTALS& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string comp_text(int32_t record) { return record >= 0 && record < db_comp_count ? db_comps[record].name : "-"; }

bool played_nation(const CLUB& c) {
  const NATION* n = nation_of(&c);
  return n && nation_is_played(*n);
}

// The clubs (national teams apart) whose ledger is their own: a second side shares its first
// team's, which is counted once.
template <class Visit>
void each_own_ledger(const MoneyLog& log, Visit visit) {
  const int32_t clubs = std::min<int32_t>(db_club_count - db_nation_club_count, static_cast<int32_t>(log.ledgers.size()));
  for (int32_t c = 0; c < clubs; ++c) {
    if (!finance || finance->get_club_finance(&db_clubs[c]) != finance->own_record(&db_clubs[c])) continue;
    visit(c, log.ledgers[static_cast<std::size_t>(c)]);
  }
}

int64_t median_of(std::vector<int64_t> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

FINANCE_ITEM finance_item_at(int index) {
  return static_cast<FINANCE_ITEM>(index < 2 ? index * 8 : ITEM_OTHER_EXPENDITURE + (index - 2) * 4);
}
bool finance_item_is_income(int index) {
  const FINANCE_ITEM item = finance_item_at(index);
  return item == ITEM_PLAYERS_SOLD || item >= ITEM_GATE_RECEIPTS;
}
const char* finance_item_word(int index) { return index >= 0 && index < FINANCE_ITEM_COUNT ? kItemWords[index] : "?"; }

int64_t books_net(const Books& b) {
  int64_t net = 0;
  for (int i = 0; i < FINANCE_ITEM_COUNT; ++i) net += finance_item_is_income(i) ? b[static_cast<std::size_t>(i)] : -b[static_cast<std::size_t>(i)];
  return net;
}

void MoneyLog::start() {
  started = false;
  ledgers.clear();
  if (!finance) return;
  started = true;
  first_day = current_date;
  years = 0;
  const int32_t n = finance->record_count();
  ledgers.resize(static_cast<std::size_t>(n));
  full_at_start.assign(static_cast<std::size_t>(n), 0);
  played_at_start.assign(static_cast<std::size_t>(n), 0);
  for (int32_t i = 0; i < n; ++i) {
    const CLUB_FINANCE* rec = finance->record_at(i);
    Ledger& l = ledgers[static_cast<std::size_t>(i)];
    l.start_balance = rec->balance;
    l.this_season = rec->this_season;
    l.last_season = rec->last_season;
    if (i < db_club_count) {
      full_at_start[static_cast<std::size_t>(i)] = FINANCE::is_full_finance(&db_clubs[i]);
      played_at_start[static_cast<std::size_t>(i)] = played_nation(db_clubs[i]);
    }
  }
}

void MoneyLog::after_day() {
  if (!started || !finance || finance->record_count() != static_cast<int32_t>(ledgers.size())) return;
  const DATE played = current_date.subtract_days(1);
  const int32_t year = std::max<int32_t>(played.days_between(first_day), 0) / 365;
  years = std::max(years, year + 1);
  year_days.resize(static_cast<std::size_t>(years), 0);
  ++year_days[static_cast<std::size_t>(year)];
  for (std::size_t i = 0; i < ledgers.size(); ++i) {
    const CLUB_FINANCE* rec = finance->record_at(static_cast<int32_t>(i));
    Ledger& l = ledgers[i];
    while (static_cast<int32_t>(l.years.size()) < years) {
      l.years.push_back(Books{});
      l.divisions.push_back(static_cast<int32_t>(i) < db_club_count ? +db_clubs[i].division : -1);
      l.year_end_balance.push_back(l.year_end_balance.empty() ? l.start_balance : l.year_end_balance.back());
    }
    // A roll moves this season's totals to last season's: what was booked before it is the
    // rolled block less the totals last seen, what came after is the new block.
    Books delta = books_of(rec->this_season);
    const Books before = books_of(l.this_season);
    if (!same(rec->last_season, l.last_season)) {
      const Books rolled = books_of(rec->last_season);
      for (std::size_t k = 0; k < delta.size(); ++k) delta[k] += rolled[k] - before[k];
    } else {
      for (std::size_t k = 0; k < delta.size(); ++k) delta[k] -= before[k];
    }
    Books& into = l.years[static_cast<std::size_t>(year)];
    for (std::size_t k = 0; k < delta.size(); ++k) into[k] += delta[k];
    l.year_end_balance[static_cast<std::size_t>(year)] = rec->balance;
    l.this_season = rec->this_season;
    l.last_season = rec->last_season;
  }
}

void money_report(const MoneyLog& log, std::vector<std::string>& lines, std::vector<std::string>& machine) {
  if (!log.started || !finance) return;
  // The balances at the end by division (the running ones), then the clubs of no running
  // division by whether their nation is played.
  struct Spread {
    std::vector<int64_t> balances;
    int32_t in_debt = 0;
  };
  std::map<int32_t, Spread> by_division;
  Spread unplayed, unplayed_full;
  int64_t unplayed_start = 0, unplayed_end = 0, unplayed_full_start = 0, unplayed_full_end = 0;
  each_own_ledger(log, [&](int32_t c, const MoneyLog::Ledger& l) {
    const CLUB& club = db_clubs[c];
    const int64_t b = finance->record_at(c)->balance;
    if (comp_object(club.division)) {
      Spread& s = by_division[club.division];
      s.balances.push_back(b);
      s.in_debt += b < 0;
    }
    if (!log.played_at_start[static_cast<std::size_t>(c)]) {
      const bool full = log.full_at_start[static_cast<std::size_t>(c)];
      Spread& s = full ? unplayed_full : unplayed;
      s.balances.push_back(b);
      s.in_debt += b < 0;
      (full ? unplayed_full_start : unplayed_start) += l.start_balance;
      (full ? unplayed_full_end : unplayed_end) += b;
    }
  });
  lines.push_back("Balances at the end by division (clubs, in debt, lowest, median, highest):");
  for (const auto& [division, s] : by_division) {
    const auto [lo, hi] = std::minmax_element(s.balances.begin(), s.balances.end());
    const int64_t median = median_of(s.balances);
    lines.push_back(printed("  %-40s %4zu %4d %12lld %12lld %12lld", comp_text(division).c_str(), s.balances.size(),
                            s.in_debt, static_cast<long long>(*lo), static_cast<long long>(median),
                            static_cast<long long>(*hi)));
    machine.push_back(printed("finance_division %d %zu %d %lld %lld %lld", division, s.balances.size(), s.in_debt,
                              static_cast<long long>(*lo), static_cast<long long>(median), static_cast<long long>(*hi)));
  }
  auto background = [&](const char* word, const Spread& s, int64_t start, int64_t end) {
    if (s.balances.empty()) return;
    const auto [lo, hi] = std::minmax_element(s.balances.begin(), s.balances.end());
    lines.push_back(printed("Clubs of nations not played, %s: %zu, %d in debt; together %lld at the start, %lld at the end; "
                            "lowest %lld, median %lld, highest %lld",
                            word, s.balances.size(), s.in_debt, static_cast<long long>(start),
                            static_cast<long long>(end), static_cast<long long>(*lo),
                            static_cast<long long>(median_of(s.balances)), static_cast<long long>(*hi)));
    machine.push_back(printed("finance_unplayed %s %zu %d %lld %lld %lld %lld %lld", word, s.balances.size(), s.in_debt,
                              static_cast<long long>(start), static_cast<long long>(end), static_cast<long long>(*lo),
                              static_cast<long long>(median_of(s.balances)), static_cast<long long>(*hi)));
  };
  background("with full finances", unplayed_full, unplayed_full_start, unplayed_full_end);
  background("held in bands", unplayed, unplayed_start, unplayed_end);

  // Each division's books by year: the average club's income and spending by kind, of the
  // clubs in the division on the year's first day.
  struct YearBooks {
    Books sum{};
    int32_t clubs = 0;
  };
  std::map<std::pair<int32_t, int32_t>, YearBooks> division_years;  // (division, year)
  Books world_in{};
  // The clubs of nations not played are one row each: those with full finances (-2), those
  // held in bands (-3).
  each_own_ledger(log, [&](int32_t c, const MoneyLog::Ledger& l) {
    for (std::size_t y = 0; y < l.years.size(); ++y) {
      for (std::size_t k = 0; k < world_in.size(); ++k) world_in[k] += l.years[y][k];
      int32_t division = l.divisions[y];
      if (!log.played_at_start[static_cast<std::size_t>(c)])
        division = log.full_at_start[static_cast<std::size_t>(c)] ? kUnplayedFull : kUnplayedBanded;
      else if (!comp_object(division))
        continue;
      YearBooks& b = division_years[{division, static_cast<int32_t>(y)}];
      ++b.clubs;
      for (std::size_t k = 0; k < b.sum.size(); ++k) b.sum[k] += l.years[y][k];
    }
  });
  lines.push_back("A club's books a year by division (averages: income gate, tv, prizes, season tickets, merchandise, "
                  "sponsors and other, investments; spending wages, bonuses, ground, other; fees bought, sold; net):");
  for (const auto& entry : division_years) {
    const auto& key = entry.first;
    const YearBooks& b = entry.second;
    auto avg = [&](FINANCE_ITEM item) {
      for (int i = 0; i < FINANCE_ITEM_COUNT; ++i)
        if (finance_item_at(i) == item) return static_cast<long long>(b.sum[static_cast<std::size_t>(i)] / std::max(b.clubs, 1));
      return 0LL;
    };
    const std::string name = key.first == kUnplayedFull ? "(not played, full finances)"
                             : key.first == kUnplayedBanded ? "(not played, held in bands)" : comp_text(key.first);
    lines.push_back(printed("  %-36s year %d: %lld %lld %lld %lld %lld %lld %lld; %lld %lld %lld %lld; %lld %lld; %lld",
                            name.c_str(), key.second + 1, avg(ITEM_GATE_RECEIPTS), avg(ITEM_TV_REVENUE),
                            avg(ITEM_PRIZE_MONEY), avg(ITEM_SEASON_TICKETS), avg(ITEM_MERCHANDISING), avg(ITEM_OTHER_INCOME),
                            avg(ITEM_INVESTMENTS), avg(ITEM_WAGES), avg(ITEM_BONUSES), avg(ITEM_GROUND_MAINTENANCE),
                            avg(ITEM_OTHER_EXPENDITURE), avg(ITEM_PLAYERS_BOUGHT), avg(ITEM_PLAYERS_SOLD),
                            static_cast<long long>(books_net(b.sum) / std::max(b.clubs, 1))));
    std::string m = printed("finance_division_books %d %d %d", key.first, key.second + 1, b.clubs);
    for (int64_t v : b.sum) m += printed(" %lld", static_cast<long long>(v / std::max(b.clubs, 1)));
    machine.push_back(m);
  }
  // The world's money: what came in from outside and went out, and the fees between clubs.
  int64_t start = 0, end = 0;
  each_own_ledger(log, [&](int32_t c, const MoneyLog::Ledger& l) {
    start += l.start_balance;
    end += finance->record_at(c)->balance;
  });
  int64_t outside_in = 0, outside_out = 0;
  for (int i = 0; i < FINANCE_ITEM_COUNT; ++i) {
    const FINANCE_ITEM item = finance_item_at(i);
    if (item == ITEM_PLAYERS_BOUGHT || item == ITEM_PLAYERS_SOLD) continue;
    (finance_item_is_income(i) ? outside_in : outside_out) += world_in[static_cast<std::size_t>(i)];
  }
  const long long bought = world_in[0], sold = world_in[1];
  lines.push_back(printed("The world's clubs held %lld at the start and %lld at the end; %lld came in from outside and %lld "
                          "went out; fees paid %lld, received %lld",
                          static_cast<long long>(start), static_cast<long long>(end), static_cast<long long>(outside_in),
                          static_cast<long long>(outside_out), bought, sold));
  machine.push_back(printed("world_money %lld %lld %lld %lld %lld %lld", static_cast<long long>(start),
                            static_cast<long long>(end), static_cast<long long>(outside_in),
                            static_cast<long long>(outside_out), bought, sold));
  // Each club's books by year, for the clubs that booked anything in it.
  each_own_ledger(log, [&](int32_t c, const MoneyLog::Ledger& l) {
    for (std::size_t y = 0; y < l.years.size(); ++y) {
      if (std::all_of(l.years[y].begin(), l.years[y].end(), [](int64_t v) { return v == 0; })) continue;
      std::string m = printed("club_books %d %zu %d %lld", c, y + 1, l.divisions[y], static_cast<long long>(l.year_end_balance[y]));
      for (int64_t v : l.years[y]) m += printed(" %lld", static_cast<long long>(v));
      machine.push_back(m);
    }
  });
}

void audit_money_books(const MoneyLog& log, std::vector<AuditFault>& out) {
  if (!log.started || !finance || finance->record_count() != static_cast<int32_t>(log.ledgers.size())) return;
  Books world{};
  for (std::size_t i = 0; i < log.ledgers.size(); ++i) {
    const MoneyLog::Ledger& l = log.ledgers[i];
    Books run{};
    for (const Books& y : l.years)
      for (std::size_t k = 0; k < run.size(); ++k) run[k] += y[k];
    for (std::size_t k = 0; k < run.size(); ++k) world[k] += run[k];
    const int64_t moved = finance->record_at(static_cast<int32_t>(i))->balance - l.start_balance;
    if (moved != books_net(run))
      out.push_back({"finance_run_books", club_text(static_cast<int32_t>(i)),
                     printed("balance moved %lld, its books %lld", static_cast<long long>(moved),
                             static_cast<long long>(books_net(run)))});
  }
  if (world[0] != world[1])
    out.push_back({"fees_paid_received", "the world's clubs",
                   printed("paid %lld, received %lld", static_cast<long long>(world[0]), static_cast<long long>(world[1]))});
  // The world's money moves only by what comes in from outside the clubs and goes out.
  int64_t moved = 0, outside = 0;
  for (std::size_t i = 0; i < log.ledgers.size(); ++i)
    moved += finance->record_at(static_cast<int32_t>(i))->balance - log.ledgers[i].start_balance;
  for (int i = 2; i < FINANCE_ITEM_COUNT; ++i)
    outside += finance_item_is_income(i) ? world[static_cast<std::size_t>(i)] : -world[static_cast<std::size_t>(i)];
  if (moved != outside)
    out.push_back({"world_money", "the world's clubs",
                   printed("their money moved %lld, from outside %lld", static_cast<long long>(moved),
                           static_cast<long long>(outside))});
}

namespace {
// A club's takings from its football in a year: gates, television, prizes, season tickets,
// merchandise and sponsors (fees, board money and interest apart).
int64_t takings(const Books& b) {
  int64_t sum = 0;
  for (FINANCE_ITEM item : {ITEM_GATE_RECEIPTS, ITEM_TV_REVENUE, ITEM_PRIZE_MONEY, ITEM_SEASON_TICKETS, ITEM_MERCHANDISING,
                            ITEM_OTHER_INCOME})
    for (int i = 0; i < FINANCE_ITEM_COUNT; ++i)
      if (finance_item_at(i) == item) sum += b[static_cast<std::size_t>(i)];
  return sum;
}
}  // namespace

void audit_money_bands(const MoneyLog& log, std::vector<AuditFault>& out) {
  // Three whole seasons: the first ones' books still carry the world's opening balances.
  if (!log.started || !finance || log.year_days.size() < 3 || log.year_days[2] < 365) return;
  // The last whole year of the run.
  std::size_t last = 0;
  for (std::size_t y = 0; y < log.year_days.size(); ++y)
    if (log.year_days[y] >= 365) last = y;
  // The played divisions' clubs that keep their own full finances. In a real league system
  // a club whose money runs out is taken over, sold up or goes into administration: at one
  // time a quarter to a third of the clubs are overdrawn, hardly any owes years of its
  // takings, and a division's middle club owes no more than two years of them.
  struct Division {
    std::vector<int64_t> balances, taken;
  };
  struct Club {
    int32_t division;
    int64_t balance, taken;
    bool moved;  // into the division since the last whole year began
  };
  std::map<int32_t, Division> divisions;
  std::vector<Club> played;
  int32_t clubs = 0, in_debt = 0, deep = 0;
  each_own_ledger(log, [&](int32_t c, const MoneyLog::Ledger& l) {
    const CLUB& club = db_clubs[c];
    if (!comp_object(club.division) || !FINANCE::is_full_finance(&club)) return;
    const int64_t b = finance->record_at(c)->balance;
    const int64_t taken = last < l.years.size() ? takings(l.years[last]) : 0;
    const bool moved = last >= l.divisions.size() || l.divisions[last] != club.division;
    ++clubs;
    in_debt += b < 0;
    played.push_back({+club.division, b, taken, moved});
    Division& d = divisions[club.division];
    d.balances.push_back(b);
    if (!moved) d.taken.push_back(taken);
  });
  // A club that has just gone up (a ground brought to its new division's rule on the way)
  // owes against what its new division takes, not what it took a level below.
  for (const Club& k : played) {
    const std::vector<int64_t>& of = divisions[k.division].taken;
    const int64_t taken = k.moved && !of.empty() ? std::max(k.taken, median_of(of)) : k.taken;
    deep += k.balance < -3 * taken && k.balance < -500000;
  }
  if (clubs >= 20 && in_debt * 3 > clubs)
    out.push_back({"debt_share", "the played divisions' clubs", printed("%d of %d in debt", in_debt, clubs)});
  if (clubs >= 20 && deep * 50 > clubs)
    out.push_back({"deep_debt", "the played divisions' clubs",
                   printed("%d of %d owe more than three years of their takings", deep, clubs)});
  for (const auto& [division, d] : divisions) {
    if (d.balances.size() < 6) continue;
    const int64_t median = median_of(d.balances), income = median_of(d.taken);
    if (median < -2 * income)
      out.push_back({"division_balances", comp_text(division) + printed(" (comp %d)", division),
                     printed("the median balance %lld, a year's takings %lld", static_cast<long long>(median),
                             static_cast<long long>(income))});
  }
  // The clubs of the nations not played neither pile money up nor drain it: together they
  // hold between two thirds and one and a half times what they held.
  int64_t start = 0, end = 0;
  each_own_ledger(log, [&](int32_t c, const MoneyLog::Ledger& l) {
    if (log.played_at_start[static_cast<std::size_t>(c)]) return;
    start += l.start_balance;
    end += finance->record_at(c)->balance;
  });
  // Nor is the world's richest club one of theirs.
  int32_t richest = -1;
  int64_t most = 0;
  each_own_ledger(log, [&](int32_t c, const MoneyLog::Ledger&) {
    const int64_t b = finance->record_at(c)->balance;
    if (richest < 0 || b > most) richest = c, most = b;
  });
  if (richest >= 0 && !log.played_at_start[static_cast<std::size_t>(richest)])
    out.push_back({"unplayed_money", club_text(richest),
                   printed("the world's richest club (%lld), of a nation not played", static_cast<long long>(most))});
  if (start > 0 && (end * 3 < start * 2 || end * 2 > start * 3))
    out.push_back({"unplayed_money", "the clubs of the nations not played",
                   printed("%lld at the start, %lld at the end", static_cast<long long>(start), static_cast<long long>(end))});
}

}  // namespace season

/*
 * Counts a run's transfers, contract renewals and managers' departures and appointments by 365-day
 * year, then prints and checks the yearly figures. start() takes a baseline of each person's
 * contract and of the manager counts, and after_day(), which does nothing before it, adds what
 * differs from the day before and moves the baseline on. market_report and audit_market_bands read
 * the finished years without changing them.
 */
#include "season_market.h"

#include <algorithm>

#include "comp/comp.h"
#include "database/clubs_jobs.h"
#include "contracts/contract_manager.h"
#include "database/database.h"
#include "database/player.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "people/manager_manager.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"
#include "season_audit.h"
#include "season_log.h"

namespace season {

void MarketLog::start() {
  started = true;
  first_day = current_date;
  years.clear();
  // One entry per staff index, so after_day() can compare person by person.
  held_.assign(static_cast<std::size_t>(std::max(db_staff_count, 0)), Held{});
  if (contract_manager)
    for (int32_t p = 0; p < db_staff_count; ++p)
      if (const STAFF_CONTRACT* k = contract_manager->get_contract(&db_staff[p]))
        held_[static_cast<std::size_t>(p)] = {k->club, k->start, k->end};
  // These counts may already stand above zero when the log starts; taking them now keeps earlier
  // sackings out of year 1.
  if (manager_manager) {
    const MANAGER_MANAGER::MARKET_COUNTS& n = manager_manager->market_counts();
    sacked_ = n.sacked, resigned_ = n.resigned, appointed_ = n.appointments;
  }
  // Marks counted_to_ as not yet set, so the first after_day() takes records from first_day itself
  // on.
  counted_any_ = false;
}

void MarketLog::after_day() {
  if (!started) return;
  // The date has already moved on when this runs, so the day being counted is yesterday.
  const DATE played = current_date.subtract_days(1);
  // Years are blocks of 365 days from first_day, not calendar years: day 364 gives index 0, day
  // 365 gives index 1.
  const int32_t index = std::max<int32_t>(played.days_between(first_day), 0) / 365;
  // Must be read before the loop below adds the year, or it would always be false.
  const bool fresh_year = static_cast<int32_t>(years.size()) <= index;
  while (static_cast<int32_t>(years.size()) <= index) years.push_back(Year{});
  Year& y = years[static_cast<std::size_t>(index)];
  ++y.days;
  // The transfer history's new records: those dated after the last day counted.
  if (transfer_manager)
    for (const PAST_TRANSFER& t : transfer_manager->past_transfers()) {
      // Takes the dates after counted_to_ up to and including played, so no record counts twice;
      // one dated today waits for the next call.
      if (t.date.is_after(played) || (counted_any_ && !t.date.is_after(counted_to_)) || t.date.is_before(first_day)) continue;
      const int kind = t.kind;
      if (kind == PAST_TRANSFER_RELEASE) ++y.releases;
      else if (kind == PAST_TRANSFER_FREE) ++y.free_moves;
      else if (kind == PAST_TRANSFER_LOAN) ++y.loans;
      else if ((kind == PAST_TRANSFER_FEE || kind == PAST_TRANSFER_EXCHANGE) && t.fee > 0) {
        // A fee or exchange record with no money in it reaches none of the counters.
        ++y.transfers;
        y.fees += t.fee;
      }
    }
  counted_to_ = played;
  counted_any_ = true;
  // The contracts: one begun with the club he was already under contract with is a renewal.
  if (contract_manager && static_cast<int32_t>(held_.size()) == db_staff_count) {
    int32_t players = 0;
    for (int32_t p = 0; p < db_staff_count; ++p) {
      const STAFF& person = db_staff[p];
      const STAFF_CONTRACT* k = contract_manager->get_contract(&person);
      Held& was = held_[static_cast<std::size_t>(p)];
      const Held now = k ? Held{k->club, k->start, k->end} : Held{};
      // Both tests must hold; anyone else under contract counts as staff when he renews.
      const bool player = player_data_of(&person) != nullptr && person.club_job == JOB_PLAYER;
      players += player && now.club >= 0;
      // A new start date marks the renewal; a changed end date alone does not count.
      if (now.club >= 0 && now.club == was.club && !now.start.same_day_as(was.start)) {
        if (player) {
          ++y.renewals;
          // Days the old contract still had when the new one starts: 200 left falls in the second
          // group, and one already expired gives a negative number and falls in the first.
          const int32_t left = was.end.days_between(now.start);
          ++y.renewed_with_left[left < 183 ? 0 : left < 365 ? 1 : left < 730 ? 2 : 3];
          // Whole 365-day blocks, so 1,094 days count as 2 years and 1,095 as 3; the clamp keeps
          // the index within the six counters.
          const int32_t runs = now.end.days_between(now.start) / 365;
          ++y.renewed_for[static_cast<std::size_t>(std::clamp(runs, 0, 5))];
        } else {
          ++y.staff_renewals;
        }
      }
      // Runs for everyone, renewed or not: after a move the new club becomes the baseline, so a
      // later renewal there is recognised.
      was = now;
    }
    // Set on the year's first counted day and then left, so the renewals are measured against the
    // contracts held as the year began.
    if (fresh_year) y.player_contracts = players;
  }
  if (manager_manager) {
    const MANAGER_MANAGER::MARKET_COUNTS& n = manager_manager->market_counts();
    // A reloaded game's manager counts from nothing.
    if (n.sacked < sacked_ || n.resigned < resigned_ || n.appointments < appointed_) sacked_ = resigned_ = appointed_ = 0;
    // Adds the growth since the last call: 12 then 15 adds 3. After a reset to zero, a count of 2
    // adds 2.
    y.sacked += n.sacked - sacked_;
    y.resigned += n.resigned - resigned_;
    y.appointed += n.appointments - appointed_;
    sacked_ = n.sacked, resigned_ = n.resigned, appointed_ = n.appointments;
  }
}

// Adds two readable lines and one machine line per year. printed() cuts a line at 399 characters,
// so longer wording must still fit.
void market_report(const MarketLog& log, std::vector<std::string>& lines, std::vector<std::string>& machine) {
  for (std::size_t i = 0; i < log.years.size(); ++i) {
    const MarketLog::Year& y = log.years[i];
    lines.push_back(printed("Year %zu (%d days): %d transfers for fees of %lld, %d free moves, %d loans, %d releases; "
                            "%d of %d players' contracts renewed with their own club (%d with under half a year left, "
                            "%d under one, %d under two, %d more), %d staff contracts; %d managers sacked, %d resigned, "
                            "%d appointed",
                            i + 1, y.days, y.transfers, static_cast<long long>(y.fees), y.free_moves, y.loans, y.releases,
                            y.renewals, y.player_contracts, y.renewed_with_left[0], y.renewed_with_left[1],
                            y.renewed_with_left[2], y.renewed_with_left[3], y.staff_renewals, y.sacked, y.resigned,
                            y.appointed));
    lines.push_back(printed("  renewed for under a year %d, 1 year %d, 2 %d, 3 %d, 4 %d, 5 or more %d", y.renewed_for[0],
                            y.renewed_for[1], y.renewed_for[2], y.renewed_for[3], y.renewed_for[4], y.renewed_for[5]));
    machine.push_back(printed("market_year %zu %d transfers %d fees %lld free %d loans %d releases %d renewals %d of %d "
                              "staff_renewals %d sacked %d resigned %d appointed %d",
                              i + 1, y.days, y.transfers, static_cast<long long>(y.fees), y.free_moves, y.loans,
                              y.releases, y.renewals, y.player_contracts, y.staff_renewals, y.sacked, y.resigned,
                              y.appointed));
  }
}

// Both bands include their limits, and multiplying avoids rounding: with 3,000 contracts 300 to
// 1,000 renewals pass, and with 200 clubs 10 to 80 sackings do. Below 2,000 contracts or 100 clubs
// the matching check is skipped.
void audit_market_bands(const MarketLog& log, std::vector<AuditFault>& out) {
  // The clubs of the played divisions, whose managers the boards judge.
  int32_t clubs = 0;
  // Counted once from the divisions as they stand at the audit, and used for every year.
  for (int32_t c = 0; c < db_club_count; ++c) clubs += !is_national_team(&db_clubs[c]) && comp_object(db_clubs[c].division);
  for (std::size_t i = 0; i < log.years.size(); ++i) {
    const MarketLog::Year& y = log.years[i];
    // An unfinished year would look short of renewals and sackings: a run of 400 days has its
    // first year judged and the remaining 35 days passed over.
    if (y.days < 365) continue;
    // Contracts of two to four years: a real world's clubs renew a tenth to a third of
    // their players' contracts a year.
    if (y.player_contracts >= 2000 && (y.renewals * 10 < y.player_contracts || y.renewals * 3 > y.player_contracts))
      out.push_back({"renewals_share", printed("year %zu", i + 1),
                     printed("%d of %d players' contracts renewed", y.renewals, y.player_contracts)});
    // A football world's boards sack a twentieth to two fifths of their managers a season,
    // whichever way its matches are played.
    if (clubs >= 100 && (y.sacked * 20 < clubs || y.sacked * 5 > 2 * clubs))
      out.push_back({"sackings", printed("year %zu", i + 1), printed("%d managers sacked at %d clubs", y.sacked, clubs)});
  }
}

}  // namespace season

// Releases on a free transfer: listed for the next time slot, then carried out with the
// board's and the person's reactions.
#include <algorithm>
#include <cstdint>
#include <new>

#include "club/finance.h"
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/staff.h"
#include "people/manager_manager.h"
#include "people/player_stats.h"
#include "people/staff_records.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "tactics/tactics_manager.h"
#include "transfer/market_people.h"
#include "transfer/transfer_manager.h"

namespace {

constexpr const char* kReleaseSource = "free_transfers";
// History space is taken this many records at a time, so most releases need no new allocation.
constexpr std::size_t kHistoryGrowth = 100;

using market_people::human;
using market_people::on_loan;

}  // namespace

// Only lists the release; process_free_transfer_staff carries it out. A compensation of -1 is kept
// as given and worked out from the contract at that time.
void TRANSFER_MANAGER::add_free_transfer_staff(const STAFF* person, int contract_ended, int32_t compensation) {
  // A loan is ended by its own contract, and nobody is released from no club.
  if (!person || on_loan(person) || !club_of(person)) {
    report_failure(kReleaseSource, __LINE__);
    return;
  }
  releases_.push_back({person->id, static_cast<uint8_t>(contract_ended ? 1 : 0), compensation});
}

bool TRANSFER_MANAGER::is_free_transfer_staff(const STAFF* person) const {
  if (!person) return false;
  return std::any_of(releases_.begin(), releases_.end(), [person](const PENDING_RELEASE& r) { return r.person == person->id; });
}

int TRANSFER_MANAGER::count_pending_releases(const CLUB* club) const {
  if (!club) {
    report_failure(kReleaseSource, __LINE__);
    return 0;
  }
  int first_team = 1;
  const CLUB* linked = linked_club(club, &first_team, 1);
  // The linked club is counted as well only when linked_club reports 0 in first_team; otherwise
  // only the club's own people are.
  const CLUB* parent = linked && !first_team ? linked : nullptr;
  int n = 0;
  for (const PENDING_RELEASE& r : releases_) {
    const STAFF* s = staff_at(r.person);
    if (s && (s->club == club->id || (parent && s->club == parent->id))) ++n;
  }
  return n;
}

// True means one more past transfer fits without an allocation. A full history of 250 asks for
// room for 350, and is refused if that passes history_limit_. On failure the history is unchanged.
bool TRANSFER_MANAGER::make_history_room() {
  if (past_.size() < past_.capacity()) return true;
  const std::size_t wanted = past_.size() + kHistoryGrowth;
  if (wanted > history_limit_) return false;
  try {
    past_.reserve(wanted);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void TRANSFER_MANAGER::process_free_transfer_staff() {
  if (releases_.empty()) return;
  // The loop runs over a copy, so calls made on the way cannot disturb it by changing releases_.
  const std::vector<PENDING_RELEASE> list = releases_;
  for (const PENDING_RELEASE& r : list) {
    STAFF* person = staff_at(r.person);
    const STAFF_CONTRACT* c = person && contract_manager ? contract_manager->get_contract(person) : nullptr;
    CLUB* club = c ? club_at(c->club) : nullptr;
    // The contract is looked up afresh, so someone who has lost his since being listed is passed
    // over.
    if (!c || !club) continue;
    const bool ended = r.contract_ended != 0;
    STAFF* manager = manager_of(club);
    if (!ended && human(club)) {
      // Only a release by choice at a human's club can be stopped. Any objection other than 0 is
      // sent on as the reaction and the person stays.
      const int objection = manager_manager ? manager_manager->judge_release(person, club) : 0;
      if (objection) {
        manager_manager->send_release_reaction(person, club, static_cast<int16_t>(objection));
        continue;
      }
      add_disliked_club(person, club, 1);
      if (manager) add_disliked_person(person, manager, 1);
      if (manager_manager) manager_manager->react_to_release(person, club);
    }
    // Being released by a favourite club always turns him against the manager; otherwise it hangs
    // on a draw from his professionalism.
    if (!ended && manager && (random_below(person->professionalism, 20) || is_favourite_club(person, club)))
      add_disliked_person(person, manager, 1);
    // The history's room is had before his offers are closed: a release that cannot be
    // recorded leaves him where he was, offers and all.
    if (!make_history_room()) {
      report_failure(kReleaseSource, __LINE__, "TRANSFER_MANAGER::free_transfer_staff() : could not malloc array",
                     FailureKind::memory);
      continue;
    }
    if (staff_records) staff_records->add_free_release(person);
    close_offers_of_released_person(person);
    free_transfer_staff(person, club, r.contract_ended, r.compensation, 0);
  }
  // Refused and skipped releases are dropped with the rest and must be listed again to be tried
  // again.
  releases_.clear();
}

int TRANSFER_MANAGER::free_transfer_staff(STAFF* person, CLUB* club, int contract_ended, int32_t compensation,
                                          int record_only) {
  // A result of 0 means nothing was changed; the history's room is checked before the first change
  // for the same reason.
  if (!person || on_loan(person)) return 0;
  if (!make_history_room()) {
    report_failure(kReleaseSource, __LINE__, "TRANSFER_MANAGER::free_transfer_staff() : could not malloc array",
                   FailureKind::memory);
    return 0;
  }
  add_past_transfer(person, nullptr, club, record_only ? PAST_TRANSFER_APPOINTMENT : PAST_TRANSFER_RELEASE, 0,
                    current_date);
  // With record_only the history entry is the whole job: contract, club and money stay as they
  // are.
  if (record_only) return 1;
  if (player_data_of(person) && player_stats) player_stats->add_career_move(person, -1, 0, 0, -1, 1);
  // Taken before remove_contract, because the end date, wage and club are still needed below.
  STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract(person) : nullptr;
  (void)contract_ended;
  if (club) {
    int64_t owed = compensation;
    if (owed == -1) {
      owed = 0;
      if (c && contract_type(*c) == CONTRACT_FIXED_TERM) {
        const DATE end = c->end;
        // Thirty days left at 7,000 a week come to 30 * 7,000 / 7 = 30,000. Multiplying first
        // keeps the part weeks. Other kinds of contract owe nothing here.
        owed = std::max<int64_t>(0, int64_t{end.days_between(current_date)}) * c->wage / 7;
      }
    }
    if (CLUB_FINANCE* f = finance ? finance->get_club_finance(club) : nullptr) f->pay_wages(static_cast<int32_t>(std::clamp<int64_t>(owed, 0, INT32_MAX)));
    shortlists_.update_entry(person, club, 4, 0);
    if (CLUB* own = club_of(person)) {
      if (tactics_manager) {
        tactics_manager->remove_player(own, person, 0);
        tactics_manager->remove_player(own, person, 1);
      }
      remove_staff_club_job(own, person, &current_date, 1, 0);
      person->club_job_date = current_date;
    }
  }
  if (contract_manager) {
    // An open offer is withdrawn while the contract can still name its club; once the contract is
    // removed, c must not be read.
    if (c) contract_manager->withdraw_offer(person, club_at(c->club));
    contract_manager->remove_contract(person);
  }
  person->value = 0;
  person->european_registration = 0;
  // No fee is paid on a release, so the clauses are removed without payment, and their marks do
  // not follow him to his next club.
  remove_sell_on(person);
  remove_league_appearance_money(person);
  remove_international_appearance_money(person);
  move_work_permit(person, nullptr);
  if (awol_manager) awol_manager->clear_awol(person);
  return 1;
}

// The contract manager's look-ups.
#include "contracts/contract_manager.h"

#include "club/finance.h"
#include "comp/key_nation.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/player.h"
#include "text/format.h"

CONTRACT_MANAGER* contract_manager = nullptr;

namespace {

// The world's rules read the contracts through these: the manager sets them when linked in.
[[maybe_unused]] const bool kLookupSet = [] {
  // Set during static initialisation, before any manager exists. The functions read the global
  // pointer when called, so they follow a replaced manager without being set again. Only running
  // tests for none; the other three need a manager, so running has to be asked first.
  CONTRACT_LOOKUP lookup;
  lookup.running = [] { return contract_manager != nullptr; };
  lookup.main = [](const STAFF* person) { return contract_manager->get_contract(person); };
  lookup.loan = [](const STAFF* person) { return contract_manager->get_loan_contract(person); };
  lookup.with_club = [](const STAFF* person, const CLUB* club) { return contract_manager->get_contract_with_club(person, club); };
  set_contract_lookup(lookup);
  return true;
}();

}  // namespace

// A people count below 0 becomes 0, and so does one whose runtime array cannot be made;
// person_entry then refuses everyone.
CONTRACT_MANAGER::CONTRACT_MANAGER(int32_t people, const char* save_path) : people_(people > 0 ? people : 0) {
  if (staff_runtime_count != people_) {
    if (!allocate_staff_runtime(people_)) people_ = 0;
    save_path = nullptr;  // the restored slots are gone with the old array
  }
  if (!save_path) {
    clear_person_slots();
  } else if (!load_from_disk(save_path)) {
    clear_person_slots();
    load_failed_ = true;
  }
}

// The table and the indices naming its slots are emptied together, so no person is left pointing
// at a slot that is gone.
void CONTRACT_MANAGER::clear_person_slots() {
  contracts_.clear();
  for (int32_t i = 0; i < people_; ++i) {
    staff_runtime[i].main_contract = -1;
    staff_runtime[i].loan_contract = -1;
    staff_runtime[i].open_offers = 0;
  }
}

STAFF_RUNTIME* CONTRACT_MANAGER::person_entry(const STAFF* person) {
  // The id must lie below both the loaded people and the count this manager was made for, as the
  // runtime array covers only the latter.
  if (!person || person->id < 0 || person->id >= db_staff_count || person->id >= people()) return nullptr;
  return staff_runtime_of(person->id);
}

STAFF_CONTRACT* CONTRACT_MANAGER::get_contract(const STAFF* person) {
  STAFF_RUNTIME* e = person_entry(person);
  return e ? at(e->main_contract) : nullptr;
}

STAFF_CONTRACT* CONTRACT_MANAGER::get_loan_contract(const STAFF* person) {
  STAFF_RUNTIME* e = person_entry(person);
  return e ? at(e->loan_contract) : nullptr;
}

STAFF_CONTRACT* CONTRACT_MANAGER::get_contract_with_club(const STAFF* person, const CLUB* club) {
  if (!club) return nullptr;
  // Asked for every player of every line-up and every day's update: the person's entry is
  // read once for both contracts, and the linked side is looked up only for a contract
  // with another club, when the flag says there is one.
  const STAFF_RUNTIME* e = person_entry(person);
  if (!e) return nullptr;
  const CLUB* linked = nullptr;
  // Counts as known from the start when the flag says there is no linked side, which spares the
  // look-up.
  bool linked_known = !club->linked_club_flag;
  // The main contract is tried first, its linked side included: for a B team player on loan to his
  // own first team, asking for the first team gives the main contract, not the loan.
  for (STAFF_CONTRACT* c : {at(e->main_contract), at(e->loan_contract)}) {
    if (!c) continue;
    if (c->club == club->id) return c;
    if (!linked_known) {
      linked = linked_club(club, nullptr, 1);
      linked_known = true;
    }
    if (linked && c->club == linked->id) return c;
  }
  return nullptr;
}

// Growing the table can move every contract, so pointers taken earlier no longer hold. With 3
// slots an append returns index 3 and leaves 4.
int32_t CONTRACT_MANAGER::get_free_staff_contract_space(bool append) {
  const int32_t count = contract_count();
  if (!append)
    for (int32_t i = 0; i < count; ++i)
      if (contracts_[static_cast<std::size_t>(i)].person == -1) return i;
  contracts_.emplace_back();
  free_slot(count);
  return count;
}

STAFF_CONTRACT* CONTRACT_MANAGER::set_contract(const STAFF* person, const STAFF_CONTRACT& contract, bool loan) {
  STAFF_RUNTIME* e = person_entry(person);
  if (!e) return nullptr;
  // A reference into his runtime record, so storing the new index below links him to the slot.
  int32_t& slot = loan ? e->loan_contract : e->main_contract;
  if (!at(slot)) slot = get_free_staff_contract_space(true);
  STAFF_CONTRACT* c = at(slot);
  *c = contract;
  // Written after the copy, so the slot is his whatever person the given terms named.
  c->person = person->id;
  return c;
}

void CONTRACT_MANAGER::free_slot(int32_t index) {
  if (STAFF_CONTRACT* c = at(index)) {
    STAFF_CONTRACT empty{};
    empty.person = -1;
    empty.club = NO_LINK;
    *c = empty;
  }
}

void CONTRACT_MANAGER::remove_contract(const STAFF* person) {
  STAFF_RUNTIME* e = person_entry(person);
  if (!e) return;
  const STAFF_CONTRACT* c = at(e->main_contract);
  if (!c) {
    e->main_contract = -1;
    return;
  }
  // The club is read before the slot is emptied, as c points into that slot; the wage bill is
  // worked out last so that it no longer counts him.
  const CLUB* club = club_at(c->club);
  free_slot(e->main_contract);
  e->main_contract = -1;
  if (CLUB_FINANCE* ledger = finance && club ? finance->get_club_finance(club) : nullptr) ledger->update_wage_bill();
}

void CONTRACT_MANAGER::remove_loan_contract(const STAFF* person) {
  STAFF_RUNTIME* e = person_entry(person);
  if (!e) return;
  free_slot(e->loan_contract);
  e->loan_contract = -1;
}

int32_t CONTRACT_MANAGER::get_wage(const STAFF* person) {
  const STAFF_CONTRACT* c = get_contract(person);
  return c ? c->wage : 0;
}

int CONTRACT_MANAGER::get_morale(const STAFF* person) const {
  const PLAYER* pd = player_data_of(person);
  return pd ? pd->morale : 0;
}

int CONTRACT_MANAGER::format_morale(const STAFF* person, char* text, int capacity) const {
  if (!text || capacity <= 0) return 0;
  const int morale = get_morale(person);
  // Each limit belongs to the band above it: 11 is Ok, 12 Good, 15 Very Good and 18 Superb. The
  // empty string fills the %s inside the translators' note.
  const char* word = morale < 4    ? "Very Low<%s - COMMENT - staff morale>"
                     : morale < 8  ? "Low<%s - COMMENT - staff morale>"
                     : morale < 12 ? "Ok<%s - COMMENT - staff morale>"
                     : morale < 15 ? "Good<%s - COMMENT - staff morale>"
                     : morale < 18 ? "Very Good<%s - COMMENT - staff morale>"
                                   : "Superb<%s - COMMENT - staff morale>";
  format_text(text, static_cast<std::size_t>(capacity), word, "");
  return 1;
}

int CONTRACT_MANAGER::get_season_end_month(const CLUB* club) {
  // Months count from 0, so 4 is May. A season ending on 31 May gives 10 June and the answer 5;
  // one ending on 15 May gives 25 May and 4.
  DATE start, end;
  // A club outside every league season goes by the usual end of May.
  if (!club || !get_club_season_dates(club, &start, &end)) end = DATE(31, 4, current_date.get_year(), -1);
  return end.add_days(10).get_month();
}

void create_contract_manager(const char* save_path) {
  // The old manager goes first, and the global stays null until the new one is fully built, so
  // look-ups made while the save is read find no manager running. The people must be loaded by
  // now, as their count sizes the manager.
  destroy_contract_manager();
  contract_manager = new CONTRACT_MANAGER(db_staff_count, save_path);
  // A member that cannot be read fails the restore (its report already shown).
  if (contract_manager->load_failed()) destroy_contract_manager();
}

void destroy_contract_manager() {
  // Deleting a null pointer does nothing, so this may be called with no manager or twice in a row.
  delete contract_manager;
  contract_manager = nullptr;
}

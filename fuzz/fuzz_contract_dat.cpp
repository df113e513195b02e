// The saved game's "contract.dat" from outside: edits laid over the member of a new game's
// contracts with a few offers, promises and decision dates, read by the contract manager,
// whose records are then looked up and written again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "contracts/contract_manager.h"
#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "platform/failure.h"

namespace {
// Built once, on the first call, and shared by every later input, so what one input leaves in the
// manager is still there when the next is loaded. The world must be loaded first, since the
// contracts and offers are made from its staff table.
CONTRACT_MANAGER* fuzzed() {
  static CONTRACT_MANAGER* m = [] {
    create_contract_manager();
    CONTRACT_MANAGER* made = contract_manager;
    made->initialise_all_staff_contracts();
    // Person and club share the index: 0 and 1 get fixed-term offers, 2 a loan, and only 1 passes
    // true as the last argument. The squad status offers carry 1, 2 and 3.
    for (int32_t p = 0; p < 3 && p < db_staff_count; ++p) {
      STAFF_CONTRACT terms{};
      terms.person = p;
      terms.club = p;
      terms.type = p == 2 ? CONTRACT_LOAN : CONTRACT_FIXED_TERM;
      made->make_contract_offer(terms, -1, -1, 11, 1, p == 1);
      made->add_squad_status_offer(staff_at(p), staff_at(p + 1), club_at(p), 1 + p);
    }
    // The last open offer is copied, not moved, so both lists have an entry. back() needs a list
    // that isn't empty.
    if (!made->open_offers().empty()) made->suspended_offers().push_back(made->open_offers().back());
    return made;
  }();
  return m;
}

// Taken before the first load changes the manager, then kept, so every input edits the same
// starting bytes.
const std::vector<uint8_t>& seed_member() {
  static const std::vector<uint8_t> member = fuzzed()->member_bytes();
  return member;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  set_message_box_sink(MessageBoxSink::record);
  if (size < 1) return 0;
  CONTRACT_MANAGER* m = fuzzed();
  // Only the low bit of byte 0 counts: 6 reads as 254002, 7 as the status offers version. The
  // edits start at byte 1.
  const int32_t version = (data[0] & 1) ? CONTRACT_STATUS_OFFERS_VERSION : 254002;
  std::vector<uint8_t> edited;
  if (load_edited_member(*m, seed_member(), data + 1, size - 1, edited,
                         [&](const uint8_t* bytes, size_t length) { return m->load_member(bytes, length, version); })) {
    for (int32_t p = 0; p < db_staff_count; ++p) {
      const STAFF* person = staff_at(p);
      if (const STAFF_CONTRACT* c = m->get_contract(person))
        if (c->person != p) __builtin_trap();
      const CLUB* club = club_at(person ? person->club : -1);
      m->get_contract_with_club(person, club);
      m->has_offer_from(person, club);
      m->get_trial_offer(person);
      m->get_current_contract_offers(club);
    }
    // Walks a copy, so the loop doesn't depend on the manager's own list staying unchanged during
    // the lookups.
    for (const SQUAD_STATUS_OFFER& r : std::vector<SQUAD_STATUS_OFFER>(m->squad_status_offers()))
      m->find_squad_status_offer(staff_at(r.player), staff_at(r.manager), club_at(r.club));
    m->sort_decision_dates();
    // Whichever version the input was read as, the bytes written here must load as 254002.
    const std::vector<uint8_t> again = m->member_bytes();
    if (!m->load_member(again.data(), again.size(), 254002)) __builtin_trap();
  }
  recorded_message_boxes().clear();
  return 0;
}

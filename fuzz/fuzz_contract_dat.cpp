// The saved game's "contract.dat" from outside: edits laid over the member of a new game's
// contracts, read by the contract manager, whose contracts are then looked up and written
// again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "contracts/contract_manager.h"
#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "platform/failure.h"

namespace {
CONTRACT_MANAGER* fuzzed() {
  static CONTRACT_MANAGER* m = [] {
    create_contract_manager();
    contract_manager->initialise_all_staff_contracts();
    return contract_manager;
  }();
  return m;
}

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
  const int32_t version = (data[0] & 1) ? CONTRACT_STATUS_OFFERS_VERSION : 254002;
  std::vector<uint8_t> edited;
  if (load_edited_member(*m, seed_member(), data + 1, size - 1, edited,
                         [&](const uint8_t* bytes, size_t length) { return m->load_member(bytes, length, version); })) {
    for (int32_t p = 0; p < db_staff_count; ++p) {
      const STAFF* person = staff_at(p);
      if (const STAFF_CONTRACT* c = m->get_contract(person))
        if (c->person != p) __builtin_trap();
      m->get_contract_with_club(person, club_at(person ? person->club : -1));
    }
    const std::vector<uint8_t> again = m->member_bytes();
    if (!m->load_member(again.data(), again.size(), 254002)) __builtin_trap();
  }
  recorded_message_boxes().clear();
  return 0;
}

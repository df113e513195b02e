// "contract.dat": the contract manager's squad-status promises, contract table, decision
// dates and the two lists of contract offers, then a version byte.
#include <algorithm>
#include <cstring>

#include "contracts/contract_manager.h"
#include "database/database.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "platform/member_in.h"

namespace {

constexpr const char* kSource = "contract_member";
constexpr int kArchiveTag = 22;
constexpr uint8_t kMemberVersion = 1;
// This is 268,435,456 bytes. load_from_disk compares the unpacked bytes with it, so a damaged
// member cannot grow the buffer without end.
constexpr std::size_t kMaxMember = 256u << 20;

// The member's bytes, each count checked against what remains.
struct ContractReader {
  const uint8_t* data;
  std::size_t size;
  // Everything before this offset has been consumed, and at never passes size, because take
  // refuses a read longer than the rest. That keeps the unsigned subtraction in remaining() from
  // wrapping.
  std::size_t at = 0;
  std::size_t remaining() const { return size - at; }
  bool take(void* out, std::size_t n) {
    if (n > remaining()) return false;
    // A zero-length read succeeds without touching memory. An empty vector may give a null data(),
    // which memcpy must not receive.
    if (n) std::memcpy(out, data + at, n);
    at += n;
    return true;
  }
  // A count of records that must all follow; a negative count is damage.
  template <class Count>
  bool count(Count* out, std::size_t item) {
    Count n = 0;
    // The product is formed in 64 bits, so a large count cannot wrap round and pass. With 29 bytes
    // left, 3 records of 10 bytes are refused before any memory is set aside for them.
    if (!take(&n, sizeof n) || n < 0 || static_cast<uint64_t>(n) * item > remaining()) return false;
    *out = n;
    return true;
  }
  template <class Count, class T>
  bool records(std::vector<T>* out) {
    Count n = 0;
    if (!count(&n, sizeof(T))) return false;
    // The count has already been checked against the bytes that remain, so this never allocates
    // more than the member can fill. The records are then copied as raw bytes, which ties the
    // format to the layout of T.
    out->resize(static_cast<std::size_t>(n));
    return take(out->data(), out->size() * sizeof(T));
  }
};

bool ends_before(const DATE& a, const DATE& b) {
  // Strictly earlier: two equal dates give false, so a loan that ends on the same day as the main
  // contract is left alone.
  return a.get_year() < b.get_year() || (a.get_year() == b.get_year() && a.get_day_of_year() < b.get_day_of_year());
}

}  // namespace

std::vector<uint8_t> CONTRACT_MANAGER::member_bytes() {
  // The dates are sorted before anything is written, because load_member takes them as sorted and
  // sets unsorted_decisions_ to 0.
  sort_decision_dates();
  std::vector<uint8_t> out;
  // The order of these blocks and the width of each count are the format. load_member reads them
  // back in the same order and with the same widths, so a change here needs the same change there.
  append_counted<int32_t>(out, status_offers_);
  append_counted<int32_t>(out, contracts_);
  append_counted<int32_t>(out, decisions_);
  append_value(out, current_decision_);
  append_counted<int16_t>(out, open_offers_);
  append_counted<int16_t>(out, suspended_offers_);
  append_value(out, kMemberVersion);
  return out;
}

int CONTRACT_MANAGER::save_to_disk(const char* save_path) {
  ZFILE* z = save_path ? zopen(save_path, CONTRACT_MEMBER, ZIP_APPEND, kArchiveTag, ZIP_PACKED) : nullptr;
  if (!z) {
    report_failure(kSource, __LINE__, "CONTRACT_MANAGER::save_to_disk() : unable to open save game",
                   FailureKind::save_game);
    return 0;
  }
  // The lists' counts are 16-bit in the member.
  if (open_offers_.size() > INT16_MAX || suspended_offers_.size() > INT16_MAX) {
    // The member is already open at this point, so this early return has to close it too. 32767
    // offers in a list still pass; 32768 do not.
    zclose(z);
    report_failure(kSource, __LINE__, "CONTRACT_MANAGER::save_to_disk() : cannot write offers count",
                   FailureKind::save_game);
    return 0;
  }
  const std::vector<uint8_t> bytes = member_bytes();
  bool ok = zwrite(bytes.data(), 1, bytes.size(), z) == bytes.size();
  // zclose stands first so that it runs even after a failed write, and its own failure also fails
  // the save.
  ok = zclose(z) && ok;
  if (!ok)
    report_failure(kSource, __LINE__, "CONTRACT_MANAGER::save_to_disk() : unable to write staff contracts",
                   FailureKind::save_game);
  return ok ? 1 : 0;
}

int CONTRACT_MANAGER::load_from_disk(const char* save_path) {
  ZFILE* z = save_path ? zopen(save_path, CONTRACT_MEMBER, ZIP_READ, 0, ZIP_PACKED) : nullptr;
  if (!z) {
    report_failure(kSource, __LINE__, "CONTRACT_MANAGER::load_from_disk() : unable to open save game",
                   FailureKind::load_game);
    return 0;
  }
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  // The size is tested before each insert, so the buffer can pass the limit by one chunk at most.
  // The test after the loop then rejects it.
  for (std::size_t n; (n = zread(chunk, 1, sizeof chunk, z)) > 0 && bytes.size() <= kMaxMember;)
    bytes.insert(bytes.end(), chunk, chunk + n);
  zclose(z);
  if (bytes.size() > kMaxMember) {
    report_failure(kSource, __LINE__, "CONTRACT_MANAGER::load_from_disk() : unable to load staff contracts",
                   FailureKind::load_game);
    return 0;
  }
  return load_member(bytes.data(), bytes.size(), save_version_magnitude(save_version_id));
}

int CONTRACT_MANAGER::load_member(const uint8_t* data, std::size_t size, int32_t version_magnitude) {
  auto fail = [](int line, const char* text) {
    report_failure(kSource, line, text, FailureKind::load_game);
    return 0;
  };
  // Everything is read into locals and moved into the manager at the end, so a failed read leaves
  // its contracts, offers and dates as they were.
  ContractReader in{data, size};
  std::vector<SQUAD_STATUS_OFFER> promises;
  // Saves up to that version have no promises block. Nothing is read for them, and the contract
  // table comes first.
  if (version_magnitude > CONTRACT_STATUS_OFFERS_VERSION && !in.records<int32_t>(&promises))
    return fail(__LINE__, "CONTRACT_MANAGER::load_from_disk() : unable to load squad_status_offers");
  std::vector<STAFF_CONTRACT> table;
  if (!in.records<int32_t>(&table))
    return fail(__LINE__, "CONTRACT_MANAGER::load_from_disk() : unable to load staff contracts");
  std::vector<DECISION_DATE> decisions;
  if (!in.records<int32_t>(&decisions))
    return fail(__LINE__, "CONTRACT_MANAGER::load_from_disk() : cannot read decision dates");
  int32_t current = 0;
  // The index may equal the number of decisions, one past the last: with 5 dates, 0 to 5 are
  // accepted.
  if (!in.take(&current, sizeof current) || current < 0 || current > static_cast<int32_t>(decisions.size()))
    return fail(__LINE__, "CONTRACT_MANAGER::load_from_disk() : cannot read current decision index");
  std::vector<CONTRACT_OFFER> open, suspended;
  if (!in.records<int16_t>(&open) || !in.records<int16_t>(&suspended))
    return fail(__LINE__, "CONTRACT_MANAGER::load_from_disk() : cannot read offer");
  // The version byte, absent from older saves.
  if (in.remaining() > 1) return fail(__LINE__, "CONTRACT_MANAGER::load_from_disk() : cannot read offer");
  // One byte left over marks this version. Its presence decides, and its value is not compared.
  const bool this_version = in.remaining() == 1;
  if (in.remaining() == 0) {
    // Offers of older saves could end before 2000; they are moved on to a date of this game.
    for (CONTRACT_OFFER& o : open)
      if (o.terms.end.get_year() < 2000) {
        DATE end = o.terms.end;
        end.set_date(1, 5, 2002, -1);
        o.terms.end = end;
      }
  }

  // The slots general.dat restored must name stored contracts; each names its person. A
  // save of this version names only slots of its table; an older one's strays are let go.
  const int32_t slots = static_cast<int32_t>(table.size());
  // -1 stands for no contract and passes. With 3 stored contracts, -1 to 2 are valid.
  auto in_table = [slots](int32_t s) { return s >= -1 && s < slots; };
  // This check comes before any person is changed. After it nothing fails, so people, clubs and
  // the manager change together.
  for (int32_t i = 0; this_version && i < people_; ++i)
    if (!in_table(staff_runtime[i].main_contract) || !in_table(staff_runtime[i].loan_contract))
      return fail(__LINE__, "CONTRACT_MANAGER::load_from_disk() : a person's contract slot names no stored contract");
  auto stored = [&in_table](int32_t s) { return in_table(s) ? s : -1; };
  for (int32_t i = 0; i < people_; ++i) {
    STAFF_RUNTIME& e = staff_runtime[i];
    e.main_contract = stored(e.main_contract);
    e.loan_contract = stored(e.loan_contract);
    if (e.main_contract >= 0) table[static_cast<std::size_t>(e.main_contract)].person = i;
  }
  // A loan ends with the main contract at the latest; a loan without one is void.
  for (int32_t i = 0; i < people_; ++i) {
    STAFF_RUNTIME& e = staff_runtime[i];
    if (e.loan_contract < 0) continue;
    STAFF_CONTRACT& loan = table[static_cast<std::size_t>(e.loan_contract)];
    if (e.main_contract >= 0) {
      const DATE main_end = table[static_cast<std::size_t>(e.main_contract)].end;
      // Example: the main contract ends on day 181 of 2003 and the loan on day 200, so the loan is
      // cut to day 181.
      if (ends_before(main_end, loan.end)) loan.end = main_end;
      continue;
    }
    for (int32_t c = 0; c < db_club_count; ++c) {
      CLUB* club = club_at(c);
      // National squads are passed over, so he keeps his place there while the club squads drop
      // him.
      if (!club || is_national_team(club)) continue;
      for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
        if (club->squad[k] == i) club->squad[k] = NO_LINK;
    }
    // The entry stays in the table without a person. Erasing it would shift the slots that other
    // people hold.
    loan.person = -1;
    e.loan_contract = -1;
  }
  contracts_ = std::move(table);
  status_offers_ = std::move(promises);
  decisions_ = std::move(decisions);
  current_decision_ = current;
  unsorted_decisions_ = 0;
  open_offers_ = std::move(open);
  suspended_offers_ = std::move(suspended);
  return 1;
}

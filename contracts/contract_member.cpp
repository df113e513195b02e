// "contract.dat": the contract table of a saved game, between the squad-status offers, the
// decision dates and the two offer lists that surround it in the member.
#include <cstring>

#include "contracts/contract_manager.h"
#include "database/database.h"
#include "platform/archive.h"
#include "platform/failure.h"

namespace {

constexpr const char* kSource = "contract_member";
constexpr int kArchiveTag = 22;
constexpr std::size_t kStatusOfferSize = 21;
constexpr std::size_t kDecisionDateSize = 14;
constexpr std::size_t kOfferSize = 107;
constexpr uint8_t kMemberVersion = 1;
constexpr std::size_t kMaxMember = 256u << 20;

// The member's bytes, each count checked against what remains.
struct ContractReader {
  const uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  std::size_t remaining() const { return size - at; }
  bool take(void* out, std::size_t n) {
    if (n > remaining()) return false;
    std::memcpy(out, data + at, n);
    at += n;
    return true;
  }
  bool skip(std::size_t n) {
    if (n > remaining()) return false;
    at += n;
    return true;
  }
  // A count of records of the size that must all follow.
  template <class Count>
  bool count(Count* out, std::size_t item) {
    Count n = 0;
    if (!take(&n, sizeof n) || n < 0 || static_cast<uint64_t>(n) * item > remaining()) return false;
    *out = n;
    return true;
  }
};

template <class T>
void append(std::vector<uint8_t>& out, const T& v) {
  const auto* p = reinterpret_cast<const uint8_t*>(&v);
  out.insert(out.end(), p, p + sizeof v);
}

}  // namespace

std::vector<uint8_t> CONTRACT_MANAGER::member_bytes() {
  // No squad-status offers, decision dates or contract offers are kept yet: their counts
  // are written as none.
  std::vector<uint8_t> out;
  append(out, int32_t{0});
  append(out, static_cast<int32_t>(contracts_.size()));
  const auto* table = reinterpret_cast<const uint8_t*>(contracts_.data());
  out.insert(out.end(), table, table + contracts_.size() * sizeof(STAFF_CONTRACT));
  append(out, int32_t{0});  // decision dates
  append(out, int32_t{0});  // the current decision
  append(out, int16_t{0});  // open offers
  append(out, int16_t{0});  // suspended offers
  append(out, kMemberVersion);
  return out;
}

int CONTRACT_MANAGER::save_to_disk(const char* save_path) {
  ZFILE* z = save_path ? zopen(save_path, CONTRACT_MEMBER, ZIP_APPEND, kArchiveTag, ZIP_PACKED) : nullptr;
  if (!z) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::save_game);
    return 0;
  }
  const std::vector<uint8_t> bytes = member_bytes();
  bool ok = zwrite(bytes.data(), 1, bytes.size(), z) == bytes.size();
  ok = zclose(z) && ok;
  if (!ok) report_failure(kSource, __LINE__, nullptr, FailureKind::save_game);
  return ok ? 1 : 0;
}

int CONTRACT_MANAGER::load_from_disk(const char* save_path) {
  ZFILE* z = save_path ? zopen(save_path, CONTRACT_MEMBER, ZIP_READ, 0, ZIP_PACKED) : nullptr;
  if (!z) {
    report_failure(kSource, __LINE__, CONTRACT_MEMBER, FailureKind::load_game);
    return 0;
  }
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  for (std::size_t n; (n = zread(chunk, 1, sizeof chunk, z)) > 0 && bytes.size() <= kMaxMember;)
    bytes.insert(bytes.end(), chunk, chunk + n);
  zclose(z);
  if (bytes.size() > kMaxMember) {
    report_failure(kSource, __LINE__, CONTRACT_MEMBER, FailureKind::load_game);
    return 0;
  }
  const int32_t version = save_version_id < 0 ? -save_version_id : save_version_id;
  return load_member(bytes.data(), bytes.size(), version);
}

int CONTRACT_MANAGER::load_member(const uint8_t* data, std::size_t size, int32_t version_magnitude) {
  auto fail = [](int line) {
    report_failure(kSource, line, CONTRACT_MEMBER, FailureKind::load_game);
    return 0;
  };
  ContractReader in{data, size};
  // Squad-status offers, decision dates and contract offers have no keeper yet: a member
  // that holds some is read past them.
  if (version_magnitude > CONTRACT_STATUS_OFFERS_VERSION) {
    int32_t offers = 0;
    if (!in.count(&offers, kStatusOfferSize) || !in.skip(offers * kStatusOfferSize)) return fail(__LINE__);
  }
  int32_t slots = 0;
  if (!in.count(&slots, sizeof(STAFF_CONTRACT))) return fail(__LINE__);
  std::vector<STAFF_CONTRACT> table(static_cast<std::size_t>(slots));
  if (slots > 0 && !in.take(table.data(), table.size() * sizeof(STAFF_CONTRACT))) return fail(__LINE__);
  int32_t dates = 0, current = 0;
  if (!in.count(&dates, kDecisionDateSize) || !in.skip(dates * kDecisionDateSize)) return fail(__LINE__);
  if (!in.take(&current, sizeof current) || current < 0 || current > dates) return fail(__LINE__);
  for (int list = 0; list < 2; ++list) {
    int16_t offers = 0;
    if (!in.count(&offers, kOfferSize) || !in.skip(offers * kOfferSize)) return fail(__LINE__);
  }
  // The version byte, absent from older saves.
  if (in.remaining() > 1) return fail(__LINE__);

  // The slots general.dat restored must name stored contracts; each names its person.
  for (int32_t i = 0; i < people_; ++i) {
    STAFF_RUNTIME& e = staff_runtime[i];
    auto stored = [slots](int32_t s) { return s < -1 || s >= slots ? -1 : s; };
    const int32_t main = stored(e.main_contract);
    e.main_contract = main;
    e.loan_contract = stored(e.loan_contract);
    if (main >= 0) table[static_cast<std::size_t>(main)].person = i;
  }
  contracts_ = std::move(table);
  return 1;
}

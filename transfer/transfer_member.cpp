// "transfer.dat": the whole market of a saved game. The reader checks every count and id
// against what it has read and what remains, and takes nothing of a member it refuses.
#include <algorithm>
#include <cstring>
#include <string>

#include "database/database.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"

namespace {

// Passed with __LINE__ to report_failure, so a report points at the exact check that refused the
// member.
constexpr const char* kMemberSource = "transfer_member";
// Given to zopen when the member is appended; load_from_disk passes 0 in its place.
constexpr int kArchiveTag = 22;
// Bytes one pending release takes in saves below RELEASE_COMPENSATION_VERSION. They are read
// straight into the front of PENDING_RELEASE, so the order of that struct's first fields is part
// of the old format.
constexpr std::size_t kOldReleaseSize = 5;
// Empty slots are not written, so a table may rightly have more slots than the member has bytes
// left. Up to 65536 slots are accepted whatever remains; a larger table must not exceed the
// remaining byte count.
constexpr uint64_t kMostEmptySlots = 1u << 16;

// A cursor over bytes it does not own, so the buffer must outlive it. `at` must stay at or below
// `size`: otherwise the unsigned subtraction in remaining() would wrap to a huge number and the
// length checks would pass.
struct MemberReader {
  const uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  std::size_t remaining() const { return size - at; }
  // All or nothing: when fewer than n bytes remain, neither `out` nor the cursor changes.
  bool take(void* out, std::size_t n) {
    if (n > remaining()) return false;
    std::memcpy(out, data + at, n);
    at += n;
    return true;
  }
  // A count of records of at least `item` bytes each, all of which must follow.
  template <class Count>
  bool count(Count* out, std::size_t item) {
    Count n = 0;
    // The size test runs after take, so remaining() no longer includes the count itself. The
    // product is formed in 64 bits, where a 32-bit count cannot overflow it: a count of 3 with
    // 4-byte items needs 12 more bytes. On refusal `out` keeps its old value, though the cursor
    // may have passed the count.
    if (!take(&n, sizeof n) || n < 0 || static_cast<uint64_t>(n) * item > remaining()) return false;
    *out = n;
    return true;
  }
  template <class T>
  bool records(std::vector<T>& out, std::size_t n) {
    // The vector is sized before the bytes are checked, so n must already be bounded, either by
    // count() or by the size of the loaded world.
    out.resize(n);
    return n == 0 || take(out.data(), n * sizeof(T));
  }
};

// Writes the bytes as they lie in memory, so the type of v fixes the width on disk. The casts at
// the calls therefore have to match the variables load_member reads into.
template <class T>
void put_member(std::vector<uint8_t>& out, const T& v) {
  const auto* p = reinterpret_cast<const uint8_t*>(&v);
  out.insert(out.end(), p, p + sizeof v);
}
// Writes no count of its own; the caller puts one first, or the reader must know the length from
// elsewhere, as with the staff and club lists.
template <class T>
void append_records(std::vector<uint8_t>& out, const std::vector<T>& v) {
  const auto* p = reinterpret_cast<const uint8_t*>(v.data());
  out.insert(out.end(), p, p + v.size() * sizeof(T));
}

// The smallest file form of one offer: the block and two zero counts.
constexpr std::size_t kLeastOffer = sizeof(TRANSFER_OFFER_BLOCK) + 4;

// Reads one offer's file form; `read` is the table read so far (none for negotiations,
// which carry no related ids).
bool read_offer(MemberReader& in, TRANSFER_OFFER& o, const std::vector<std::unique_ptr<TRANSFER_OFFER>>* read,
                int32_t table_size) {
  // The block goes in first because it sets o.id, which the related-offer loop below compares
  // against.
  TRANSFER_OFFER_BLOCK b;
  if (!in.take(&b, sizeof b)) return false;
  o.set_block(b);
  int16_t related = 0;
  if (!in.count(&related, sizeof(int32_t))) return false;
  if (related > 0) {
    // A negotiation is read with no table, so one that claims related ids is refused.
    if (!read) return false;
    auto ids = std::make_shared<std::vector<int32_t>>(static_cast<std::size_t>(related));
    if (!in.take(ids->data(), ids->size() * sizeof(int32_t))) return false;
    std::shared_ptr<std::vector<int32_t>> joined;
    // Related offers share a single id list. Offers are saved in slot order, so a related id below
    // this one must already be in the table, and the first such offer with a list lends it. With
    // offers 3 and 7 related, 3 keeps the list it read and 7 drops its own copy to point at the
    // list of 3.
    for (const int32_t id : *ids) {
      // The range test comes before the id is used as an index. Higher ids get this test alone,
      // since their offers have not been read yet.
      if (id < 0 || id >= table_size) return false;
      if (id < o.id) {
        const TRANSFER_OFFER* earlier = (*read)[static_cast<std::size_t>(id)].get();
        if (!earlier) return false;
        if (!joined && earlier->related_offers) joined = earlier->related_offers;
      }
    }
    o.related_offers = joined ? joined : ids;
  }
  int16_t exchange = 0;
  if (!in.count(&exchange, sizeof(PART_EXCHANGE))) return false;
  o.exchange_players.resize(static_cast<std::size_t>(exchange));
  return exchange == 0 || in.take(o.exchange_players.data(), o.exchange_players.size() * sizeof(PART_EXCHANGE));
}

// The -1 that stands for no club fails here, so a deferred payment must name two real clubs.
bool names_club(int32_t club) { return club >= 0 && club < db_club_count; }
bool names_person(int32_t person) { return person >= 0 && person < db_staff_count; }
// The deferred records and permits name people, clubs and nations of the world.
bool valid_records(const std::vector<INSTALMENT>& v) {
  return std::all_of(v.begin(), v.end(), [](const INSTALMENT& r) { return names_club(r.payer) && names_club(r.payee); });
}
bool valid_records(const std::vector<SELL_ON_FEE>& v) {
  return std::all_of(v.begin(), v.end(), [](const SELL_ON_FEE& r) {
    return names_person(r.person) && names_club(r.owing_club) && names_club(r.owed_club);
  });
}
bool valid_records(const std::vector<APPEARANCE_MONEY>& v) {
  return std::all_of(v.begin(), v.end(),
                     [](const APPEARANCE_MONEY& r) { return names_person(r.person) && names_club(r.owed_club); });
}
bool valid_records(const std::vector<WORK_PERMIT>& v) {
  return std::all_of(v.begin(), v.end(), [](const WORK_PERMIT& r) {
    return names_person(r.person) && r.nation >= 0 && r.nation < db_nation_count;
  });
}

// The table cut to one past its last occupied slot; unchanged when none is occupied.
template <class Table>
int32_t saved_size(const Table& table) {
  // Counting down from size() with the test on i > 0 keeps the unsigned index from wrapping. A
  // table of 10 slots with 0 and 4 occupied gives 5; an empty table of 10 gives 10.
  for (std::size_t i = table.size(); i > 0; --i)
    if (table[i - 1]) return static_cast<int32_t>(i);
  return static_cast<int32_t>(table.size());
}

}  // namespace

// The byte limit load_from_disk puts on the unpacked member. Negative counts are raised to 0
// first, since the cast would make them enormous. With 1000 clubs and 10000 staff it is 4096000 +
// 10240000 + 1048576 = 15384576 bytes.
std::size_t transfer_member_most() {
  // A club's shortlist table and records, a person's pursuits, offers, permits and past
  // moves, each many times over what a game of the world comes to.
  return static_cast<std::size_t>(std::max(db_club_count, 0)) * 4096 +
         static_cast<std::size_t>(std::max(db_staff_count, 0)) * 1024 + (std::size_t{1} << 20);
}

// Builds the whole member in memory, in exactly the order and widths load_member reads. There are
// no field markers, so a change to one method needs the same change in the other, and a version
// test if older saves must still load.
std::vector<uint8_t> TRANSFER_MANAGER::member_bytes() const {
  std::vector<uint8_t> out;
  // Both counts are recounted from the occupied slots, so a drifted count cannot shift
  // the items after them.
  for (const auto* table : {&offers_, &negotiations_}) {
    put_member(out, saved_size(*table));
    int32_t occupied = 0;
    for (const auto& o : *table) occupied += o ? 1 : 0;
    put_member(out, occupied);
    // Occupied slots alone are written, without their index: on loading, an offer finds its slot
    // by its id and a negotiation through its offer.
    for (const auto& o : *table)
      if (o) o->save(out);
  }
  // The number of lists in the ring is not stored; the reader walks its own ring_, so the two must
  // be of the same length.
  for (const std::vector<int32_t>& list : ring_) {
    put_member(out, static_cast<int16_t>(list.size()));
    append_records(out, list);
  }
  // One byte each for the index and the time of day, matching the int8_t pair in load_member.
  put_member(out, static_cast<int8_t>(decision_index_));
  put_member(out, current_day_);
  put_member(out, static_cast<int8_t>(current_time_));
  shortlists_.save(out);
  put_member(out, next_serial_);
  put_member(out, static_cast<int32_t>(past_.size()));
  append_records(out, past_);
  put_member(out, static_cast<int32_t>(future_.size()));
  append_records(out, future_);
  // No count precedes these records, because the reader takes db_staff_count of them. The copy is
  // cut or padded with default entries to that length, or everything after it would shift.
  std::vector<STAFF_TRANSFER_INFO> people(staff_info_);
  people.resize(static_cast<std::size_t>(std::max(db_staff_count, 0)), STAFF_TRANSFER_INFO{});
  append_records(out, people);
  put_member(out, static_cast<int16_t>(instalments_.size()));
  append_records(out, instalments_);
  put_member(out, static_cast<int32_t>(sell_on_.size()));
  append_records(out, sell_on_);
  put_member(out, static_cast<int32_t>(league_money_.size()));
  append_records(out, league_money_);
  put_member(out, static_cast<int32_t>(international_money_.size()));
  append_records(out, international_money_);
  // Same rule as for the staff: exactly db_club_count records and no count.
  std::vector<CLUB_TRANSFER_INFO> clubs(club_info_);
  clubs.resize(static_cast<std::size_t>(std::max(db_club_count, 0)), CLUB_TRANSFER_INFO{});
  append_records(out, clubs);
  put_member(out, static_cast<int16_t>(releases_.size()));
  append_records(out, releases_);
  put_member(out, static_cast<int32_t>(permits_.size()));
  append_records(out, permits_);
  // The flag itself is not saved. A count of 0 stands for it being off, and load_member sets it
  // again from n11 > 0.
  put_member(out, static_cast<int16_t>(loan_contracts_exist_ ? loan_contracts_.size() : 0));
  if (loan_contracts_exist_) append_records(out, loan_contracts_);
  return out;
}

// Returns 1 on success and 0 on failure. A null archive name is treated like an archive that
// cannot be opened.
int TRANSFER_MANAGER::save_to_disk(const char* archive) const {
  ZFILE* z = archive ? zopen(archive, TRANSFER_MEMBER, ZIP_APPEND, kArchiveTag, ZIP_PACKED) : nullptr;
  if (!z) {
    report_failure(kMemberSource, __LINE__, "TRANSFER_MANAGER::save_to_disk() : unable to open save game",
                   FailureKind::save_game);
    return 0;
  }
  const std::vector<uint8_t> bytes = member_bytes();
  bool ok = zwrite(bytes.data(), 1, bytes.size(), z) == bytes.size();
  // zclose stands first so that the handle is closed even after a short write; a failed close also
  // makes the save fail.
  ok = zclose(z) && ok;
  if (!ok)
    report_failure(kMemberSource, __LINE__, "TRANSFER_MANAGER::save_to_disk() : cannot write transfer_offers_sz",
                   FailureKind::save_game);
  return ok ? 1 : 0;
}

// Unpacks the member into memory under a size limit and leaves its checking to load_member. The
// world must be loaded by then, because the limit and the unnumbered lists depend on the staff and
// club counts.
int TRANSFER_MANAGER::load_from_disk(const char* archive) {
  ZFILE* z = archive ? zopen(archive, TRANSFER_MEMBER, ZIP_READ, 0, ZIP_PACKED) : nullptr;
  if (!z) {
    report_failure(kMemberSource, __LINE__, "TRANSFER_MANAGER::load_from_disk() : unable to open save game",
                   FailureKind::load_game);
    return 0;
  }
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  const std::size_t most = transfer_member_most();
  // The size test stops the loop once the limit is passed, so the buffer goes at most one
  // 65536-byte chunk beyond it.
  for (std::size_t n; (n = zread(chunk, 1, sizeof chunk, z)) > 0 && bytes.size() <= most;)
    bytes.insert(bytes.end(), chunk, chunk + n);
  // Closed before the size is judged, so both ways out leave no open handle.
  zclose(z);
  if (bytes.size() > most) {
    report_failure(kMemberSource, __LINE__, "TRANSFER_MANAGER::load_from_disk() : unable to open save game",
                   FailureKind::load_game);
    return 0;
  }
  // The version can be negative; its magnitude alone is compared with the release format.
  const int32_t version = save_version_id < 0 ? -save_version_id : save_version_id;
  return load_member(bytes.data(), bytes.size(), version);
}

// Reads the member into a separate market, so a refusal at any point returns 0 with this market
// unchanged.
int TRANSFER_MANAGER::load_member(const uint8_t* data, std::size_t size, int32_t version_magnitude) {
  // The line number is a parameter because __LINE__ inside the lambda would give the same line for
  // each failure.
  auto fail = [](int line, const char* what) {
    const std::string text = std::string("TRANSFER_MANAGER::load_from_disk() : ") + what;
    report_failure(kMemberSource, line, text.c_str(), FailureKind::load_game);
    return 0;
  };
  MemberReader in{data, size};
  // Everything is read into a market of its own and taken over whole at the end.
  TRANSFER_MANAGER m;
  int32_t s1 = 0, n1 = 0;
  // The table size is read with take, not count: it says how many slots there are, not how many
  // records follow.
  if (!in.take(&s1, sizeof s1) || s1 < 0) return fail(__LINE__, "cannot read transfer_offers_sz");
  if (!in.count(&n1, kLeastOffer) || n1 > s1) return fail(__LINE__, "cannot read number_transfer_offers");
  // An emptied table keeps its size; no real one outgrows its member by far.
  if (static_cast<uint64_t>(s1) > std::max<uint64_t>(in.remaining(), kMostEmptySlots))
    return fail(__LINE__, "cannot malloc transfer offers");
  m.offers_.resize(static_cast<std::size_t>(s1));
  for (int32_t i = 0; i < n1; ++i) {
    auto o = std::make_unique<TRANSFER_OFFER>();
    // read_offer must run first, as it fills in the id tested after it. The last test refuses a
    // second offer for an occupied slot.
    if (!read_offer(in, *o, &m.offers_, s1) || o->id < 0 || o->id >= s1 || m.offers_[static_cast<std::size_t>(o->id)])
      return fail(__LINE__, "Unable to allocate memory for transfer offer");
    m.offers_[static_cast<std::size_t>(o->id)] = std::move(o);
  }
  m.offer_count_ = n1;
  int32_t s2 = 0, n2 = 0;
  if (!in.take(&s2, sizeof s2) || s2 < 0) return fail(__LINE__, "cannot read transfer_negotiations_sz");
  if (!in.count(&n2, kLeastOffer) || n2 > s2) return fail(__LINE__, "cannot read number_transfer_negotiations");
  if (static_cast<uint64_t>(s2) > std::max<uint64_t>(in.remaining(), kMostEmptySlots))
    return fail(__LINE__, "cannot malloc transfer negotiations");
  m.negotiations_.resize(static_cast<std::size_t>(s2));
  for (int32_t i = 0; i < n2; ++i) {
    auto n = std::make_unique<TRANSFER_OFFER>();
    if (!read_offer(in, *n, nullptr, s1))
      return fail(__LINE__, "TRANSFER_MANAGER::load_from_disk() - Unable to allocate memory to transfer offer");
    // It goes where its offer says, and only there.
    const TRANSFER_OFFER* owner = n->id >= 0 && n->id < s1 ? m.offers_[static_cast<std::size_t>(n->id)].get() : nullptr;
    const int32_t slot = owner ? owner->negotiation : -1;
    if (slot < 0 || slot >= s2 || m.negotiations_[static_cast<std::size_t>(slot)])
      return fail(__LINE__, "TRANSFER_MANAGER::load_from_disk() - Unable to allocate memory to transfer offer");
    m.negotiations_[static_cast<std::size_t>(slot)] = std::move(n);
  }
  m.negotiation_count_ = n2;
  for (std::vector<int32_t>& list : m.ring_) {
    int16_t c = 0;
    if (!in.count(&c, sizeof(int32_t)) || !in.records(list, static_cast<std::size_t>(c)))
      return fail(__LINE__, "unable to load list count");
  }
  int8_t index = 0, slot = 0;
  if (!in.take(&index, 1) || index < 0 || index >= TRANSFER_RING_DAYS)
    return fail(__LINE__, "unable to read current decision index");
  if (!in.take(&m.current_day_, sizeof(DATE))) return fail(__LINE__, "unable to read current day");
  if (!in.take(&slot, 1) || slot < 0 || slot > 2) return fail(__LINE__, "unable to read current tod");
  m.decision_index_ = index;
  m.current_time_ = slot;
  std::size_t used = 0;
  // The shortlists have their own format and get all the remaining bytes; `used` tells how far to
  // move the cursor past them.
  if (!m.shortlists_.load(data + in.at, in.remaining(), &used)) return fail(__LINE__, "cannot create shortlist manager");
  in.at += used;
  if (!in.take(&m.next_serial_, sizeof(int32_t))) {
    report_failure(kMemberSource, __LINE__, "TRANSFER_MANAGER::load_from_disk() : unable to read current transfer id",
                   FailureKind::load_game);
    return 0;
  }
  int32_t n3 = 0, n4 = 0;
  if (!in.count(&n3, sizeof(PAST_TRANSFER))) return fail(__LINE__, "unable to read number of past transfers");
  if (!in.records(m.past_, static_cast<std::size_t>(n3))) return fail(__LINE__, "unable to read past transfers");
  if (!in.count(&n4, sizeof(AGREED_TRANSFER))) return fail(__LINE__, "unable to read number of future transfers");
  if (!in.records(m.future_, static_cast<std::size_t>(n4))) return fail(__LINE__, "unable to read future transfers");
  // The length comes from the world, not the file, so a save read against a world with another
  // staff count would be misread from here on.
  if (!in.records(m.staff_info_, static_cast<std::size_t>(std::max(db_staff_count, 0))))
    return fail(__LINE__, "unable to read staff info");
  int16_t n5 = 0;
  if (!in.count(&n5, sizeof(INSTALMENT))) return fail(__LINE__, "unable to read number monthly installments");
  if (!in.records(m.instalments_, static_cast<std::size_t>(n5)) || !valid_records(m.instalments_))
    return fail(__LINE__, "unable to read monthly installment");
  int32_t n6 = 0, n7 = 0, n8 = 0;
  if (!in.count(&n6, sizeof(SELL_ON_FEE))) return fail(__LINE__, "unable to read size of next sale percentages");
  if (!in.records(m.sell_on_, static_cast<std::size_t>(n6)) || !valid_records(m.sell_on_))
    return fail(__LINE__, "unable to read next sale percentages");
  if (!in.count(&n7, sizeof(APPEARANCE_MONEY))) return fail(__LINE__, "unable to read number of first team apps");
  if (!in.records(m.league_money_, static_cast<std::size_t>(n7)) || !valid_records(m.league_money_))
    return fail(__LINE__, "unable to read first team apps");
  if (!in.count(&n8, sizeof(APPEARANCE_MONEY))) return fail(__LINE__, "unable to read size of international team apps");
  if (!in.records(m.international_money_, static_cast<std::size_t>(n8)) || !valid_records(m.international_money_))
    return fail(__LINE__, "unable to read international team apps");
  if (!in.records(m.club_info_, static_cast<std::size_t>(std::max(db_club_count, 0))))
    return fail(__LINE__, "unable to read club info list");
  const bool old_releases = version_magnitude < RELEASE_COMPENSATION_VERSION;
  int16_t n9 = 0;
  // The count is checked against the record size on disk, which for old saves is 5 bytes and not
  // sizeof(PENDING_RELEASE).
  if (!in.count(&n9, old_releases ? kOldReleaseSize : sizeof(PENDING_RELEASE)))
    return fail(__LINE__, "unable to read free transfers count");
  // Read one at a time because an old record is shorter than the struct it fills.
  for (int16_t i = 0; i < n9; ++i) {
    PENDING_RELEASE r{};
    r.compensation = -1;  // older saves work it out at release
    if (!in.take(&r, old_releases ? kOldReleaseSize : sizeof r))
      return fail(__LINE__, "unable to read free transfer staff structure");
    m.releases_.push_back(r);
  }
  int32_t n10 = 0;
  if (!in.count(&n10, sizeof(WORK_PERMIT))) return fail(__LINE__, "unable to read size of work permits");
  if (!in.records(m.permits_, static_cast<std::size_t>(n10)) || !valid_records(m.permits_))
    return fail(__LINE__, "unable to read work permits");
  // The look-up searches them by person: out of order they are put back in order.
  m.sort_work_permits();
  int16_t n11 = 0;
  if (!in.count(&n11, sizeof(STAFF_CONTRACT))) return fail(__LINE__, "unable to read negotiated_loan_contracts count");
  if (!in.records(m.loan_contracts_, static_cast<std::size_t>(n11))) return fail(__LINE__, "unable to read contract");
  // Restores the flag that member_bytes folded into the count.
  m.loan_contracts_exist_ = n11 > 0;
  // Bytes left over mean the layout did not match, so the load is refused even though each read
  // succeeded.
  if (in.remaining() != 0) return fail(__LINE__, "unable to read contract");

  // What the game keeps beside the member stays: the answers given so far and the counts.
  m.market_calls_ = std::move(market_calls_);
  m.appearance_matches_ = appearance_matches_;
  *this = std::move(m);
  // The rules hold a pointer to their market. It is set after the takeover so that it names this
  // object and not the local m, which ends with this call.
  for (auto& r : rules_)
    if (r) r->set_market(this);
  return 1;
}

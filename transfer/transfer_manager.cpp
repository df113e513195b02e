// Agreed transfers and loans.
#include "transfer/transfer_manager.h"

#include "comp/fixture.h"
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/staff.h"
#include "platform/failure.h"

// Keeps bids and counter-proposals in two slot tables, with one optional, owned record per slot,
// and answers questions about them by scanning those tables. An offer's slot is its own id, while
// a negotiation's slot is chosen by the caller. Per-person and per-club records sit beside the
// tables, indexed by database id and resized on access to match the loaded world. The person
// records carry flags and counts that let some queries skip or shorten a scan. The single global
// market is built and torn down at the end, and is null whenever none exists.
TRANSFER_MANAGER* transfer_manager = nullptr;

namespace {
// The sign is tested before the cast because a negative index would otherwise become a huge
// unsigned one. An index past the end and an empty slot both give null, so callers need only one
// check.
template <class Table>
TRANSFER_OFFER* slot_of(Table& table, int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < table.size() ? table[static_cast<std::size_t>(index)].get()
                                                                       : nullptr;
}
}  // namespace

TRANSFER_OFFER* TRANSFER_MANAGER::get_offer(int32_t index) { return slot_of(offers_, index); }

TRANSFER_OFFER* TRANSFER_MANAGER::get_negotiation(int32_t index) { return slot_of(negotiations_, index); }

TRANSFER_OFFER* TRANSFER_MANAGER::put_offer(const TRANSFER_OFFER& offer) {
  if (offer.id < 0) return nullptr;
  const auto at = static_cast<std::size_t>(offer.id);
  // Growing moves only the owning pointers, so offers in other slots keep their addresses. With 3
  // slots, id 7 grows the table to 8 and leaves slots 3 to 6 empty.
  if (at >= offers_.size()) offers_.resize(at + 1);
  // Only filling an empty slot raises the count; a replacement leaves it alone but destroys the
  // old offer, so pointers to that one no longer hold.
  if (!offers_[at]) ++offer_count_;
  offers_[at] = std::make_unique<TRANSFER_OFFER>(offer);
  return offers_[at].get();
}

TRANSFER_OFFER* TRANSFER_MANAGER::put_negotiation(int32_t slot, const TRANSFER_OFFER& terms) {
  if (slot < 0) return nullptr;
  const auto at = static_cast<std::size_t>(slot);
  if (at >= negotiations_.size()) negotiations_.resize(at + 1);
  if (!negotiations_[at]) ++negotiation_count_;
  negotiations_[at] = std::make_unique<TRANSFER_OFFER>(terms);
  return negotiations_[at].get();
}

void TRANSFER_MANAGER::clear_offers() {
  offers_.clear();
  negotiations_.clear();
  offer_count_ = negotiation_count_ = 0;
  // The lists are emptied one by one rather than the ring itself, because the ring must keep its 3
  // * 50 = 150 lists for indexing.
  for (std::vector<int32_t>& list : ring_) list.clear();
}

void TRANSFER_MANAGER::size_info() {
  if (staff_info_.size() != static_cast<std::size_t>(std::max(db_staff_count, 0)))
    staff_info_.resize(static_cast<std::size_t>(std::max(db_staff_count, 0)), STAFF_TRANSFER_INFO{});
  if (club_info_.size() != static_cast<std::size_t>(std::max(db_club_count, 0)))
    club_info_.resize(static_cast<std::size_t>(std::max(db_club_count, 0)), CLUB_TRANSFER_INFO{});
}

STAFF_TRANSFER_INFO* TRANSFER_MANAGER::staff_info(int32_t person) {
  if (person < 0 || person >= db_staff_count) return nullptr;
  // Resizing may move the array, so a returned pointer should not be kept across a change of the
  // database's counts.
  size_info();
  return &staff_info_[static_cast<std::size_t>(person)];
}

CLUB_TRANSFER_INFO* TRANSFER_MANAGER::club_info(int32_t club) {
  if (club < 0 || club >= db_club_count) return nullptr;
  size_info();
  return &club_info_[static_cast<std::size_t>(club)];
}

bool TRANSFER_MANAGER::is_under_offer(const STAFF* person, int) const {
  // Being const, this cannot resize the records, so it checks their present size; a person beyond
  // it counts as not under offer.
  if (!person || person->id < 0 || static_cast<std::size_t>(person->id) >= staff_info_.size()) return false;
  return (staff_info_[static_cast<std::size_t>(person->id)].flags & STAFF_INFO_UNDER_OFFER) != 0;
}

std::vector<int32_t> TRANSFER_MANAGER::get_staff_offers(const STAFF* person, bool include_finished) const {
  std::vector<int32_t> ids;
  if (!person || person->id < 0 || person->id >= db_staff_count) return ids;
  const TRANSFER_OFFER* first = nullptr;
  // Finished offers count here too, since one may still lead to the related list that names open
  // ones.
  for (const auto& o : offers_)
    if (o && o->person == person->id) {
      first = o.get();
      break;
    }
  if (!first) return ids;
  const std::vector<int32_t> group = first->related_offers ? *first->related_offers : std::vector<int32_t>{first->id};
  for (const int32_t id : group) {
    const TRANSFER_OFFER* o = id >= 0 && static_cast<std::size_t>(id) < offers_.size() ? offers_[static_cast<std::size_t>(id)].get() : nullptr;
    // The slot is checked again because an id in the list may point to an emptied slot or one now
    // holding another person's offer.
    if (o && o->person == person->id && (include_finished || !is_offer_finished(o))) ids.push_back(id);
  }
  return ids;
}

std::vector<int32_t> TRANSFER_MANAGER::get_exchange_offers(const STAFF* person) const {
  std::vector<int32_t> ids;
  for_each_exchange_offer(person, [&](int32_t id) {
    ids.push_back(id);
    return true;
  });
  return ids;
}

bool TRANSFER_MANAGER::has_exchange_offers(const STAFF* person) const {
  bool any = false;
  for_each_exchange_offer(person, [&](int32_t) {
    any = true;
    return false;
  });
  return any;
}

template <typename VISIT>
void TRANSFER_MANAGER::for_each_exchange_offer(const STAFF* person, VISIT visit) const {
  if (!person || person->id < 0 || static_cast<std::size_t>(person->id) >= staff_info_.size() || person->club < 0)
    return;
  // The person's recorded count bounds the scan: at 2, it stops after the second match, and at 0
  // no offer is examined. The count must therefore not fall below the real number, or later offers
  // are missed.
  const int most = staff_info_[static_cast<std::size_t>(person->id)].exchange_offers;
  int found = 0;
  for (const auto& o : offers_) {
    if (found >= most) break;
    if (!o || o->buying_club != person->club || is_offer_finished(o.get())) continue;
    for (const PART_EXCHANGE& e : o->exchange_players)
      if (e.person == person->id) {
        ++found;
        if (!visit(o->id)) return;
        // Leaves the inner loop so that one offer is visited and counted once, even if it lists
        // him twice.
        break;
      }
  }
}

std::vector<int32_t> TRANSFER_MANAGER::get_offers_for_club_players(const CLUB* club) const {
  std::vector<int32_t> ids;
  if (!club) return ids;
  for (const auto& o : offers_) {
    const STAFF* s = o ? staff_at(o->person) : nullptr;
    if (s && s->club == club->id && !is_offer_finished(o.get())) ids.push_back(o->id);
  }
  return ids;
}

int TRANSFER_MANAGER::find_interested_clubs(const STAFF* person, int mode, int most,
                                            std::vector<const CLUB*>* out) const {
  if (!out) return 0;
  // Cleared before the capacity check, so a caller never sees an earlier result.
  out->clear();
  if (most <= 0) return 0;
  std::vector<CLUB*> clubs(static_cast<std::size_t>(most));
  const int n = find_interested_clubs(person, mode, clubs.data(), most);
  out->assign(clubs.begin(), clubs.begin() + n);
  return n;
}

void create_transfer_manager(const char* archive) {
  destroy_transfer_manager();
  transfer_manager = new TRANSFER_MANAGER;
  // A restore that fails leaves no market: nothing is prepared over half-read tables.
  if (archive && !transfer_manager->load_from_disk(archive)) destroy_transfer_manager();
  // A new game's market groups the world's people for the clubs' searches and issues the
  // permits of the players already in place.
  if (!archive) {
    transfer_manager->get_shortlist_manager()->build_need_lists();
    transfer_manager->prepare_new_game();
  }
}

void destroy_transfer_manager() {
  delete transfer_manager;
  // Resetting the pointer makes a repeated call harmless, as deleting null does nothing.
  transfer_manager = nullptr;
}

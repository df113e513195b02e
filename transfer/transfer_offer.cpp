// The offer record: its making, its part-exchange entries and its file form.
#include "transfer/transfer_offer.h"

#include <algorithm>
#include <cstring>

#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/database.h"
#include "database/player.h"
#include "database/staff.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "transfer/transfer_manager.h"

namespace {
// Fills an offer with its starting terms, answers questions about its fees and contract terms, and
// writes it as the bytes of the save file. init_transfer builds on init_loan, so one routine
// resets the record for both kinds of bid. Taking a player out of the exchange also raises the fee
// and lowers his count of exchange offers, through the contract and transfer managers when they
// exist. The file form goes through a packed block that block and set_block copy field by field,
// so a field added to one belongs in the other too.
constexpr const char* kOfferSource = "transfer_offer";

// Appends the object's raw bytes in the machine's own order, so T must hold plain values and no
// pointers, and a change to its size or packing changes the file.
template <class T>
void put_bytes(std::vector<uint8_t>& out, const T& v) {
  const auto* p = reinterpret_cast<const uint8_t*>(&v);
  out.insert(out.end(), p, p + sizeof v);
}
}  // namespace

void TRANSFER_OFFER::init_loan(const STAFF* who, const CLUB* club) {
  if (!who || !club) {
    report_failure(kOfferSource, __LINE__);
    return;
  }
  // Gives up only this offer's hold on the shared list; the other offers of the group keep theirs.
  related_offers.reset();
  exchange_players.clear();
  buying_club = club->id;
  person = who->id;
  job = TRANSFER_JOB_PLAYER;
  fee = 0;
  loan = 1;
  league_apps = intl_apps = 10;
  league_apps_fee = intl_apps_fee = 0;
  negotiation = serial = -1;
  state = contract_status = 0;
  talk_count = 0;
  approach = public_bid = sell_on_percent = instalment_months = 0;
  // Clears the low four bits and keeps the high ones: 0xA3 becomes 0xA0.
  timing &= 0xF0;
}

void TRANSFER_OFFER::init_transfer(const STAFF* who, const CLUB* club, int32_t amount) {
  if (!who || !club) {
    report_failure(kOfferSource, __LINE__);
    return;
  }
  const CLUB* own = club_at(who->club);
  const PLAYER* p = player_data_of(who);
  // A big name bid for by a rival of his division makes the papers.
  const int8_t known = own && own->division >= 0 && own->division == club->division && get_random(20) == 0 && p &&
                               p->current_reputation > 7000
                           ? 1
                           : 0;
  // The reset comes before the three lines below, since it would otherwise wipe public_bid and fee
  // and mark the bid as a loan.
  init_loan(who, club);
  public_bid = known;
  fee = amount;
  loan = 0;
}

// A negative fee counts as none: -1 and 5000 give 5000. The sum is taken in 64 bits because two
// large int32 fees could overflow.
int64_t TRANSFER_OFFER::get_appearance_fees() const {
  return std::max<int64_t>(league_apps_fee, 0) + std::max<int64_t>(intl_apps_fee, 0);
}

// Not const, because asking about the person of a withdrawn offer stores the 4. Exchange players
// are answered from their own entries, whatever the offer's state.
int8_t TRANSFER_OFFER::get_contract_status(int32_t who) {
  if (who == person) {
    if (state == TRANSFER_STATE_WITHDRAWN) contract_status = 4;
    return contract_status;
  }
  if (const PART_EXCHANGE* e = find_exchange_entry(who)) return e->contract_status;
  return 4;
}

// The pointer reaches into exchange_players and holds only until that vector is changed.
PART_EXCHANGE* TRANSFER_OFFER::find_exchange_entry(int32_t who) {
  for (PART_EXCHANGE& e : exchange_players)
    if (e.person == who) return &e;
  return nullptr;
}

void TRANSFER_OFFER::remove_exchange_player(int32_t who) {
  if (exchange_players.empty()) {
    report_failure(kOfferSource, __LINE__);
    return;
  }
  exchange_players.erase(std::remove_if(exchange_players.begin(), exchange_players.end(),
                                        [who](const PART_EXCHANGE& e) { return e.person == who; }),
                         exchange_players.end());
  const STAFF* s = staff_at(who);
  if (s && contract_manager) {
    const int64_t value = contract_manager->compute_staff_value(s, club_at(s->club), 0, 0);
    // Added in 64 bits and clamped: 2,147,000,000 plus 1,000,000 stays at 2,147,483,647 instead of
    // wrapping to a negative fee.
    fee = static_cast<int32_t>(std::clamp<int64_t>(int64_t{fee} + value, INT32_MIN, INT32_MAX));
  }
  if (transfer_manager)
    if (STAFF_TRANSFER_INFO* info = transfer_manager->staff_info(who))
      if (info->exchange_offers) --info->exchange_offers;
}

TRANSFER_OFFER_BLOCK TRANSFER_OFFER::block() const {
  // Zeroed first, so the two list words reach the file as 0.
  TRANSFER_OFFER_BLOCK b{};
  b.buying_club = buying_club;
  b.person = person;
  b.contract_status = contract_status;
  b.job = job;
  b.decision_date = decision_date;
  b.decision_time = decision_time;
  b.fee = fee;
  b.loan = loan;
  b.id = id;
  b.serial = serial;
  b.negotiation = negotiation;
  b.state = state;
  b.public_bid = public_bid;
  b.talk_count = talk_count;
  b.approach = approach;
  b.timing = timing;
  b.bid_kind = bid_kind;
  b.league_apps_fee = league_apps_fee;
  b.league_apps = league_apps;
  b.intl_apps_fee = intl_apps_fee;
  b.intl_apps = intl_apps;
  b.sell_on_percent = sell_on_percent;
  b.instalment_months = instalment_months;
  return b;
}

// Leaves related_offers and exchange_players alone: they follow the block in the file and have to
// be restored separately.
void TRANSFER_OFFER::set_block(const TRANSFER_OFFER_BLOCK& b) {
  buying_club = b.buying_club;
  person = b.person;
  contract_status = b.contract_status;
  job = b.job;
  decision_date = b.decision_date;
  decision_time = b.decision_time;
  fee = b.fee;
  loan = b.loan;
  id = b.id;
  serial = b.serial;
  negotiation = b.negotiation;
  state = b.state;
  public_bid = b.public_bid;
  talk_count = b.talk_count;
  approach = b.approach;
  timing = b.timing;
  bid_kind = b.bid_kind;
  league_apps_fee = b.league_apps_fee;
  league_apps = b.league_apps;
  intl_apps_fee = b.intl_apps_fee;
  intl_apps = b.intl_apps;
  sell_on_percent = b.sell_on_percent;
  instalment_months = b.instalment_months;
}

// An int16 count precedes each list. Three related ids and one exchange player take 65 + 2 + 12 +
// 2 + 7 = 88 bytes.
void TRANSFER_OFFER::save(std::vector<uint8_t>& out) const {
  put_bytes(out, block());
  // Capped at 32767 to fit the int16; the loop writes the same capped number, so count and entries
  // agree.
  const std::size_t related = related_offers ? std::min<std::size_t>(related_offers->size(), INT16_MAX) : 0;
  put_bytes(out, static_cast<int16_t>(related));
  for (std::size_t i = 0; i < related; ++i) put_bytes(out, (*related_offers)[i]);
  const std::size_t exchange = std::min<std::size_t>(exchange_players.size(), INT16_MAX);
  put_bytes(out, static_cast<int16_t>(exchange));
  for (std::size_t i = 0; i < exchange; ++i) put_bytes(out, exchange_players[i]);
}

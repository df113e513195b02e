// Agreed transfers and loans.
#include "transfer/transfer_manager.h"

#include "comp/fixture.h"
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/staff.h"
#include "platform/failure.h"

TRANSFER_MANAGER* transfer_manager = nullptr;

namespace {
constexpr const char* kSource = "transfer";
}  // namespace

const TRANSFER_OFFER* TRANSFER_MANAGER::find(const STAFF* person) const {
  if (!person) return nullptr;
  for (const TRANSFER_OFFER& o : offers_)
    if (o.person == person->id) return &o;
  return nullptr;
}

namespace {
TRANSFER_OFFER* slot_of(std::vector<TRANSFER_OFFER>& table, int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < table.size() ? &table[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}
}  // namespace

TRANSFER_OFFER* TRANSFER_MANAGER::get_offer(int32_t index) { return slot_of(offer_table_, index); }

TRANSFER_OFFER* TRANSFER_MANAGER::get_negotiation(int32_t index) { return slot_of(negotiation_table_, index); }

int TRANSFER_MANAGER::find_interested_clubs(const STAFF* person, int mode, int most,
                                            std::vector<const CLUB*>* out) const {
  if (!out) return 0;
  out->clear();
  const CLUB* own = club_of(person);
  // A manager on holiday still runs his club: its news waits for him.
  if ((mode & 2) && own && most > 0 && is_human_managed_club(own, 1, 1, nullptr, nullptr)) out->push_back(own);
  return static_cast<int>(out->size());
}

std::vector<int32_t> TRANSFER_MANAGER::get_staff_offers(const STAFF* person) const {
  std::vector<int32_t> ids;
  if (!person) return ids;
  for (std::size_t i = 0; i < offer_table_.size(); ++i)
    if (offer_table_[i].person == person->id && !is_offer_finished(&offer_table_[i]))
      ids.push_back(static_cast<int32_t>(i));
  return ids;
}

int64_t TRANSFER_OFFER::get_total_value(int with_fee, int exchange, int, int) const {
  int64_t total = 0;
  if (with_fee) {
    const STAFF* s = staff_at(person);
    total += fee >= 0 ? fee : (s ? s->value : 0);
  }
  if (exchange)
    for (const EXCHANGE& e : exchange_players)
      if (const STAFF* s = staff_at(e.person)) total += s->value;
  return total;
}

const SELL_ON_FEE* TRANSFER_MANAGER::find_sell_on(const STAFF* person) const {
  if (!person) return nullptr;
  for (const SELL_ON_FEE& r : sell_on_)
    if (r.person == person->id && r.owing_club == person->club) return &r;
  return nullptr;
}

namespace {
const APPEARANCE_MONEY* money_of(const std::vector<APPEARANCE_MONEY>& records, const STAFF* person) {
  if (!person) return nullptr;
  for (const APPEARANCE_MONEY& r : records)
    if (r.person == person->id) return &r;
  return nullptr;
}
}  // namespace

const APPEARANCE_MONEY* TRANSFER_MANAGER::find_league_appearance_money(const STAFF* person) const {
  return money_of(league_money_, person);
}
const APPEARANCE_MONEY* TRANSFER_MANAGER::find_international_appearance_money(const STAFF* person) const {
  return money_of(international_money_, person);
}

int TRANSFER_MANAGER::get_caps_or_apps_since_move(const STAFF* person, int kind) const {
  if (kind == 4) return 0;
  const STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract(person) : nullptr;
  return c ? c->league_appearances : 0;
}

bool TRANSFER_MANAGER::is_offer_finished(const TRANSFER_OFFER* offer) {
  if (!offer) return true;
  const int8_t s = offer->state;
  return (s >= 2 && s <= 4) || s == 16 || s == 20 ||
         (s == TRANSFER_STATE_AGREED_LOAN && offer->talk_count >= TRANSFER_TALKS_ENDED);
}

void TRANSFER_MANAGER::offer_contract_for_deal(const CLUB*, const STAFF* person, const TRANSFER_OFFER* offer) {
  note(MARKET_SETTLE_TERMS, id_of(offer), person ? person->id : -1);
}

uint8_t TRANSFER_MANAGER::check_player_eligible(const STAFF* person, const FIXTURE* fixture) const {
  if (!person || !fixture) return 0;
  if (!is_national_team(fixture->home()) && awol_manager && awol_manager->is_awol(person)) return 9;
  return 0;
}

bool TRANSFER_MANAGER::get_agreed_transfer(const STAFF* person, TRANSFER_OFFER* offer) const {
  const TRANSFER_OFFER* o = find(person);
  if (!o || o->loan) return false;
  if (offer) *offer = *o;
  return true;
}

int TRANSFER_MANAGER::arrange_future_transfer(const STAFF* person, const CLUB* club, const DATE& date, int32_t fee,
                                              int32_t wage, int years) {
  if (!person || !club) return 0;
  if (find(person)) {
    report_failure(kSource, 3712);
    return 0;
  }
  TRANSFER_OFFER o{};
  o.person = person->id;
  o.club = club->id;
  o.date = date;
  o.end = date;
  o.fee = fee;
  o.wage = wage;
  o.years = static_cast<int16_t>(years);
  offers_.push_back(o);
  return 1;
}

int TRANSFER_MANAGER::arrange_loan(const STAFF* person, const CLUB* club, const DATE& start, const DATE& end) {
  if (!person || !club || find(person) || !end.is_after(start)) return 0;
  TRANSFER_OFFER o{};
  o.person = person->id;
  o.club = club->id;
  o.date = start;
  o.end = end;
  o.fee = 0;
  o.wage = -1;
  o.loan = 1;
  offers_.push_back(o);
  return 1;
}

void create_transfer_manager() {
  destroy_transfer_manager();
  transfer_manager = new TRANSFER_MANAGER;
}

void destroy_transfer_manager() {
  delete transfer_manager;
  transfer_manager = nullptr;
}

void TRANSFER_MANAGER::add_appearance_payments(const FIXTURE* fixture, const MATCH_RECORD* record) {
  if (fixture && record) ++appearance_matches_;
}

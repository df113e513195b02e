// One bid, loan offer or direct approach of the transfer market, and its file form.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "database/db_date.h"

struct CLUB;
struct SHORTLIST_ENTRY;
struct STAFF;
struct STAFF_CONTRACT;

#pragma pack(push, 1)
// A player offered to the selling club as part of the fee (7 bytes, as saved).
struct PART_EXCHANGE {
  int32_t person;
  int8_t contract_status;  // the selling club's terms with him: 2 agreed
  int8_t squad_status;
  int8_t job;
};
// The offer's fixed block as "transfer.dat" holds it (65 bytes); the two list words carry
// nothing in the file.
struct TRANSFER_OFFER_BLOCK {
  uint32_t related_word;
  uint32_t exchange_word;
  int32_t buying_club;
  int32_t person;
  int8_t contract_status;
  int8_t job;
  DATE decision_date;
  int8_t decision_time;
  int32_t fee;
  int8_t loan;
  int32_t id;
  int32_t serial;
  int32_t negotiation;
  int8_t state;
  int8_t public_bid;
  uint8_t talk_count;
  int8_t approach;
  uint8_t timing;
  uint32_t bid_kind;
  int32_t league_apps_fee;
  int8_t league_apps;
  int32_t intl_apps_fee;
  int8_t intl_apps;
  int8_t sell_on_percent;
  int8_t instalment_months;
};
#pragma pack(pop)
static_assert(sizeof(PART_EXCHANGE) == 7);
static_assert(sizeof(TRANSFER_OFFER_BLOCK) == 65);

// Offer states (the state machine's); the news tests a few by name.
constexpr int8_t TRANSFER_STATE_UNANSWERED = 0, TRANSFER_STATE_NEGOTIATING = 1, TRANSFER_STATE_REJECTED = 2,
                 TRANSFER_STATE_WITHDRAWN = 3, TRANSFER_STATE_HANDED_TO_HUMAN = 4, TRANSFER_STATE_ACCEPTED = 5,
                 TRANSFER_STATE_CONTRACT_OFFERED = 7, TRANSFER_STATE_TALKS = 8, TRANSFER_STATE_PERMIT = 10,
                 TRANSFER_STATE_BOTH_CONFIRMED = 14, TRANSFER_STATE_AGREED_LOAN = 15, TRANSFER_STATE_CLOSED = 16,
                 TRANSFER_STATE_DELAY_ASKED = 17, TRANSFER_STATE_BUYER_DELAY = 18, TRANSFER_STATE_AGREED_FUTURE = 19,
                 TRANSFER_STATE_DONE = 20;
constexpr int8_t TRANSFER_STATE_EXCHANGE_OFFERED = 6, TRANSFER_STATE_HUMAN_TERMS = 9, TRANSFER_STATE_TERMS_AGREED = 11,
                 TRANSFER_STATE_SELLER_CONFIRMED = 12, TRANSFER_STATE_BUYER_CONFIRMED = 13;
constexpr int8_t TRANSFER_TERMS_AGREED = 2;
constexpr uint8_t TRANSFER_TALKS_ENDED = 3;
constexpr int8_t TRANSFER_JOB_PLAYER = 11;

struct TRANSFER_OFFER {
  // The ids of every open offer for the same person, this one's included, shared by the
  // group; none while he has only this offer.
  std::shared_ptr<std::vector<int32_t>> related_offers;
  std::vector<PART_EXCHANGE> exchange_players;
  int32_t buying_club = -1;
  int32_t person = -1;
  int8_t contract_status = 0;  // the buying club's terms with him: 1 offered, 2 agreed, 4 none to come
  int8_t job = TRANSFER_JOB_PLAYER;
  DATE decision_date = DEFAULT_RECORD_DATE;
  int8_t decision_time = 0;
  int32_t fee = 0;
  int8_t loan = 0;
  int32_t id = -1;           // its slot in the offer table
  int32_t serial = -1;       // news items keep it and drop the offer when the slot holds another
  int32_t negotiation = -1;  // its slot in the negotiation table, -1 none
  int8_t state = TRANSFER_STATE_UNANSWERED;
  int8_t public_bid = 0;
  uint8_t talk_count = 0;
  int8_t approach = 0;
  uint8_t timing = 0;    // low four bits: when the move takes effect
  uint32_t bid_kind = 0; // low four bits: 0 ordinary, 1 non-negotiable (a release clause), 2 final
  int32_t league_apps_fee = 0;
  int8_t league_apps = 10;
  int32_t intl_apps_fee = 0;
  int8_t intl_apps = 10;
  int8_t sell_on_percent = 0;
  int8_t instalment_months = 0;

  // A loan (init_loan) or a transfer for the fee (init_transfer) by the club for the
  // person; bid_kind, the decision and id are the caller's.
  void init_loan(const STAFF* person, const CLUB* club);
  void init_transfer(const STAFF* person, const CLUB* club, int32_t fee);
  int64_t get_appearance_fees() const;
  // The terms of the person or of one of the exchange players with its club; 4 for anyone
  // else. A withdrawn offer's own person is 4 from then on.
  int8_t get_contract_status(int32_t person);
  PART_EXCHANGE* find_exchange_entry(int32_t person);
  // Takes the player out of the exchange; his value is paid in cash instead.
  void remove_exchange_player(int32_t person);
  // What the offer costs the buyer: the fee (-1 counts his recorded value), unless fee_only
  // its positive appearance fees and, with_sell_on, the sell-on share of his value, and
  // unless without_exchange the exchange players' values (computed: as the market values
  // each now, else his recorded value).
  int64_t get_total_value(int fee_only, int without_exchange, int computed, int with_sell_on) const;
  // What the offer is worth to the selling club, which discounts the deferred money by how
  // likely the clauses are to pay and (instalment_discount) by its own finances.
  int64_t get_value_for_seller(int fee_only, int without_exchange, int computed, int instalment_discount,
                               int with_sell_on) const;
  // Whether the other offer's terms are these, money compared as displayed.
  bool same_terms(const TRANSFER_OFFER& other) const;
  // A cash-poor buyer of a player with room to grow trades a fifth of the fee for a clause.
  void add_prospect_clauses(const STAFF* person, const CLUB* seller, const CLUB* buyer);
  // Fills the club's offer for the person: a computer club's from its shortlist entry (none
  // without), within the fee ceiling (-1 none), a human's its first fee or a copy of its
  // earlier bid; approach asks for a direct approach. A computer club that approaches him
  // puts its contract terms into terms (when given; emptied whenever no offer results).
  // 1 when the offer is ready to be added, 0 when the club makes none.
  int build(const STAFF* person, const CLUB* club, const SHORTLIST_ENTRY* entry, int32_t ceiling, int approach,
            std::unique_ptr<STAFF_CONTRACT>* terms);

  TRANSFER_OFFER_BLOCK block() const;
  void set_block(const TRANSFER_OFFER_BLOCK& b);
  // The file form: the block, the related ids, the exchange entries.
  void save(std::vector<uint8_t>& out) const;
};

// The transfer manager: the agreed transfers and loans waiting for their dates, as far as
// the world database arranges and asks about them.
#pragma once
#include <cstdint>
#include <vector>

#include "database/db_date.h"
#include "search/shortlist_manager.h"

struct CLUB;
struct FIXTURE;
struct MATCH_RECORD;
struct STAFF;

#pragma pack(push, 1)
// One move of the transfer history.
struct PAST_TRANSFER {
  int32_t person;
  int32_t names[3];      // first, second and common name indexes
  int32_t buyer;         // club id, -1 none
  int32_t seller;        // club id, -1 none
  int32_t fee;           // base units
  uint8_t kind;          // 1 part exchange, 2 loan, 4 free at the contract's end, 5 staff move
  DATE date;
};
#pragma pack(pop)
static_assert(sizeof(PAST_TRANSFER) == 37);

// An agreed move waiting for its date.
struct TRANSFER_OFFER {
  int32_t person;
  int32_t club;          // the club he moves (or is loaned) to
  DATE date;             // the move, or the start of the loan
  DATE end;              // the end of a loan
  int32_t fee;           // -1: the value recorded for him
  int32_t wage;          // -1: the wage he asks for
  int16_t years;         // 0 or less: chosen when the move is made
  uint8_t loan;          // 1 for a loan
  // The fields of an offer of the offer book that the news reads to tell whether an item
  // still stands for it.
  int32_t id = -1;              // its slot in the offer table
  int32_t serial = -1;          // news items keep it and drop the offer when the slot holds another
  int32_t negotiation = -1;     // its slot in the negotiation table, -1 none
  int8_t state = 0;             // TRANSFER_STATE_*: 0 unanswered, 1 negotiating, 11..13 confirming, 15 agreed loan
  uint8_t talk_count = 0;       // contract talks held; 3 ends them
  int8_t contract_status = 0;   // the buying club's terms with him: 2 agreed
  uint8_t seller_confirmed = 0; // the selling club has confirmed
  // Players going the other way: each one's terms with the selling club (2 agreed).
  struct EXCHANGE { int32_t person; int8_t contract_status; };
  std::vector<EXCHANGE> exchange_players;
  uint8_t public_bid = 0;       // the press has made the bid known
  // The fee (with fee set; -1 counts his recorded value) and, with exchange set, the
  // values of the players offered in exchange, in base units.
  int64_t get_total_value(int fee, int exchange, int, int) const;
};

// What a transfer still owes on conditions: a share of the player's next fee, and money
// due after so many league appearances or international caps.
struct SELL_ON_FEE {
  uint8_t percent;
  int32_t owing_club;  // the club that bought him
  int32_t owed_club;   // the club that sold him
  int32_t person;
};
struct APPEARANCE_MONEY {
  int32_t person;
  int32_t amount;
  int8_t appearances;  // the count at which it falls due
  int32_t owed_club;
};
// Offer states the news tests.
constexpr int8_t TRANSFER_STATE_UNANSWERED = 0, TRANSFER_STATE_NEGOTIATING = 1, TRANSFER_STATE_AGREED_LOAN = 15,
                 TRANSFER_STATE_DELAY_ASKED = 17;
constexpr int8_t TRANSFER_TERMS_AGREED = 2;
constexpr uint8_t TRANSFER_TALKS_ENDED = 3;

// A person's work permit (14 bytes): the games he played and missed while he needed one.
#pragma pack(push, 1)
struct WORK_PERMIT {
  int32_t person;
  int16_t played;
  int16_t missed;
  uint8_t rest[6];
};
#pragma pack(pop)
static_assert(sizeof(WORK_PERMIT) == 14);

// A competition's squad-composition rule as a match squad meets it.
constexpr uint8_t SQUAD_RULE_NONE = 0, SQUAD_RULE_NON_EU = 1, SQUAD_RULE_FOREIGN = 2, SQUAD_RULE_AGE = 3;
struct SQUAD_RULE {
  uint8_t kind = SQUAD_RULE_NONE;
  uint8_t age_limit = 0;          // kind 3
  uint8_t starters = 0;           // breakers among the starters
  uint8_t bench = 0;              // breakers on the bench
  uint8_t total = 0;
  uint8_t allowed = 0;
};

// A competition's squad limits: entries 0 to 37, 255 none (0 and 2 the foreign players of a
// match squad, 3 and 5 those without EU nationality, 22 an age and 23 the number allowed
// over it), then the competition an age rule is tied to, -1 none.
#pragma pack(push, 1)
struct SQUAD_LIMITS {
  uint8_t entries[38];
  int32_t age_rule_competition;
};
#pragma pack(pop)
static_assert(sizeof(SQUAD_LIMITS) == 42);
constexpr int SQUAD_LIMIT_FOREIGN_FIRST = 0;  // entries 0 to 2
constexpr int SQUAD_LIMIT_NON_EU_FIRST = 3;   // entries 3 to 5

class TRANSFER_MANAGER {
 public:
  // The limits the fixture's competition sets (most_specific: the entry that wins). The
  // competitions' rules set none yet: every entry 255.
  void get_squad_limits(const FIXTURE*, SQUAD_LIMITS* limits, int /*most_specific*/) const {
    if (!limits) return;
    for (uint8_t& e : limits->entries) e = 255;
    limits->age_rule_competition = -1;
  }
  // Fills the rule the squad (20 places, starters first) meets in the fixture and answers
  // 1 when it breaks it, with the message in text when given. No competition sets a rule
  // yet: none, and 0.
  int check_non_eu_squad(const CLUB*, const FIXTURE*, char*, STAFF* const*, SQUAD_RULE* rule) const {
    if (rule) *rule = SQUAD_RULE{};
    return 0;
  }
  // The one limit a match squad meets in the fixture's competition. No competition sets
  // one yet: none.
  void get_squad_limit_rule(const FIXTURE*, SQUAD_RULE* rule) const {
    if (rule) *rule = SQUAD_RULE{};
  }
  // 0 when the person may play in the fixture, else the reason: 9 absent without leave
  // from a club side. The competitions' own rules (trial and loan contracts, cup-tied,
  // registration) are not kept yet and refuse nobody.
  uint8_t check_player_eligible(const STAFF* person, const FIXTURE* fixture) const;
  // Work permits are not issued yet: nobody holds one, and nobody lacks one.
  const WORK_PERMIT* find_work_permit(const STAFF*) const { return nullptr; }
  bool lacks_work_permit(const STAFF*, const CLUB*, int) const { return false; }
  // What his club is owed when his contract is ended early: a fixed-term staff contract's
  // wages to its end (1,000..1,000,000), a young British or Irish player's value; else 0.
  // Reads no state of the market, so it also serves before the market is created.
  static int32_t get_contract_compensation(const STAFF* person, const CLUB* club);
  // Whether he may leave on a free transfer when his contract runs out: without a club,
  // or at a club of Brazil or of most of Europe.
  static bool free_agency_applies(const STAFF* person);
  // Whether an open offer for the person stands (as_seen: as the screen's manager may know
  // of it). The offer book takes no bids yet, so nobody is under offer.
  bool is_under_offer(const STAFF*, int /*as_seen*/) const { return false; }
  // Whether the person has an agreed transfer waiting for its date; the offer goes to
  // offer when given.
  bool get_agreed_transfer(const STAFF* person, TRANSFER_OFFER* offer = nullptr) const;
  // Schedules the move for the date. A person who already has an open offer is reported
  // and nothing is arranged; 1 when arranged.
  int arrange_future_transfer(const STAFF* person, const CLUB* club, const DATE& date, int32_t fee, int32_t wage,
                              int years);
  // Arranges the loan between the two dates; 0 (nothing arranged) when the end is not
  // after the start or he already has an open offer.
  int arrange_loan(const STAFF* person, const CLUB* club, const DATE& start, const DATE& end);
  const std::vector<TRANSFER_OFFER>& offers() const { return offers_; }
  // Whether the person is on trial at a club, which goes to club when given. No trials
  // are offered yet: nobody is.
  bool get_trial_club(const STAFF*, const CLUB** club = nullptr) const {
    if (club) *club = nullptr;
    return false;
  }
  // Whether the person is on the free-transfer list; nobody is put on it yet.
  bool is_free_transfer_staff(const STAFF*) const { return false; }
  // Up to most clubs whose interest in the player reaches the level, into clubs; the
  // clubs' interest is not kept yet, so none.
  int find_interested_clubs(const STAFF*, int /*level*/, CLUB** /*clubs*/, int /*most*/) const { return 0; }
  // Pays the appearance fees that transfer deals owe for the match. No deal carries one
  // yet, so the matches are only counted.
  void add_appearance_payments(const FIXTURE* fixture, const MATCH_RECORD* record);
  // A full international the person played, with his nation's count of them; no deal
  // counts caps yet, so nothing is recorded.
  void record_international_appearance(const STAFF*, int /*internationals*/) {}
  int appearance_matches() const { return appearance_matches_; }
  // Adds a move to the transfer history (kind 5: a player taking a manager's job, no fee).
  // The history is not kept yet, so the moves are only counted.
  void add_past_transfer(const STAFF*, const CLUB*, const CLUB*, int /*kind*/, int64_t /*fee*/, const DATE&) {
    ++past_transfers_;
  }
  int past_transfers() const { return past_transfers_; }
  // The recorded moves of the months (0..11) from the first to the last; the history is not
  // kept yet, so none.
  std::vector<PAST_TRANSFER> get_past_transfers(int /*first_month*/, int /*first_year*/, int /*last_month*/,
                                                int /*last_year*/) const {
    return {};
  }
  // The computer clubs' shortlists, owned by the transfer manager.
  SHORTLIST_MANAGER* get_shortlist_manager() { return &shortlists_; }
  // Cancels every open offer made by or for the club; the market keeps none yet.
  void cancel_club_offers(const CLUB*) {}
  // Up to `most` clubs that could want the person, asked for the purpose `mode`. The
  // market does not judge other clubs' interest yet: only his own club answers, when mode
  // bit 2 asks for it and a human manager runs it.
  int find_interested_clubs(const STAFF* person, int mode, int most, std::vector<const CLUB*>* out) const;
  // Whether the club may approach the person now (reason, when given, says why not). No
  // rules of approach are kept yet: every club may.
  bool can_approach(const STAFF*, const CLUB*, int* reason = nullptr) const {
    if (reason) *reason = 0;
    return true;
  }

  // The ids of the open offers for the person, in table order.
  std::vector<int32_t> get_staff_offers(const STAFF* person) const;
  // The conditions his last move owes; none for each until deals record them.
  std::vector<SELL_ON_FEE>& sell_on_fees() { return sell_on_; }
  std::vector<APPEARANCE_MONEY>& league_appearance_money() { return league_money_; }
  std::vector<APPEARANCE_MONEY>& international_appearance_money() { return international_money_; }
  // His sell-on record with his present club, and his appearance-money records; none.
  const SELL_ON_FEE* find_sell_on(const STAFF* person) const;
  const APPEARANCE_MONEY* find_league_appearance_money(const STAFF* person) const;
  const APPEARANCE_MONEY* find_international_appearance_money(const STAFF* person) const;
  // His appearances since his last move: kind 4 international caps (the caps at the move
  // are not kept yet, so none), any other kind his league appearances under his contract.
  int get_caps_or_apps_since_move(const STAFF* person, int kind) const;

  // The offer book as the news reads it: the slot of an offer or of a negotiation, or none.
  // No bids are made yet, so both tables stay empty until the offer book fills them.
  TRANSFER_OFFER* get_offer(int32_t index);
  TRANSFER_OFFER* get_negotiation(int32_t index);
  std::vector<TRANSFER_OFFER>& offer_table() { return offer_table_; }
  std::vector<TRANSFER_OFFER>& negotiation_table() { return negotiation_table_; }
  // Whether the offer has ended: states 2-4, 16, 20, or an agreed loan after three talks.
  static bool is_offer_finished(const TRANSFER_OFFER* offer);

  // The market's answers to news, as a computer club gives them. The offer book is not
  // kept yet: each only notes the call, and the feasibility check finds nothing against.
  void accept_loan_offer(int32_t slot, int flag) { note(MARKET_ACCEPT_LOAN, slot, flag); }
  void reject_loan_offer(int32_t slot, int flag, int reason) { note(MARKET_REJECT_LOAN, slot, flag + reason); }
  void answer_bid(int32_t slot, int reanswer) { note(MARKET_ANSWER_BID, slot, reanswer); }
  void resubmit_negotiated_offer(int32_t slot, int flag) { note(MARKET_RESUBMIT, slot, flag); }
  void offer_contract_for_deal(const CLUB* club, const STAFF* person, const TRANSFER_OFFER* offer);
  int check_offer_feasible(const TRANSFER_OFFER*, const CLUB*, int* reason, int) const {
    if (reason) *reason = 0;
    return 0;
  }
  void delay_offer(const TRANSFER_OFFER* offer, const CLUB*, int reason) { note(MARKET_DELAY, id_of(offer), reason); }
  void confirm_offer(const TRANSFER_OFFER* offer, const CLUB*) { note(MARKET_CONFIRM, id_of(offer), 0); }
  void withdraw_offer(int32_t slot, int flag, int reason) { note(MARKET_WITHDRAW, slot, flag + reason); }
  void reject_offer(int32_t slot, int flag, int reason) { note(MARKET_REJECT, slot, flag + reason); }
  void answer_loan_negotiation(int32_t slot) { note(MARKET_ANSWER_RENEWED_LOAN, slot, 0); }
  enum MarketOp { MARKET_ACCEPT_LOAN, MARKET_REJECT_LOAN, MARKET_ANSWER_BID, MARKET_RESUBMIT, MARKET_SETTLE_TERMS,
                  MARKET_DELAY, MARKET_CONFIRM, MARKET_WITHDRAW, MARKET_REJECT, MARKET_ANSWER_RENEWED_LOAN };
  struct MARKET_CALL {
    MarketOp op;
    int32_t offer;  // the slot, -1 none
    int32_t value;  // the flag and reason, or the person
  };
  const std::vector<MARKET_CALL>& market_calls() const { return market_calls_; }

 private:
  const TRANSFER_OFFER* find(const STAFF* person) const;
  static int32_t id_of(const TRANSFER_OFFER* offer) { return offer ? offer->id : -1; }
  void note(MarketOp op, int32_t offer, int32_t value) { market_calls_.push_back({op, offer, value}); }
  std::vector<TRANSFER_OFFER> offers_;
  std::vector<TRANSFER_OFFER> offer_table_;
  std::vector<TRANSFER_OFFER> negotiation_table_;
  std::vector<MARKET_CALL> market_calls_;
  std::vector<SELL_ON_FEE> sell_on_;
  std::vector<APPEARANCE_MONEY> league_money_, international_money_;
  SHORTLIST_MANAGER shortlists_;
  int appearance_matches_ = 0;
  int past_transfers_ = 0;
};

// A transfer the club has agreed for a later day: the player, the fee, its kind and whether
// he leaves the club.
struct FUTURE_TRANSFER {
  int32_t person;
  int64_t fee;
  int kind;
  bool outgoing;
};
// The club's agreed future transfers. The offer book keeps none yet: none.
inline std::vector<FUTURE_TRANSFER> get_club_future_transfer_list(const CLUB*) { return {}; }

extern TRANSFER_MANAGER* transfer_manager;
void create_transfer_manager();
void destroy_transfer_manager();

// The transfer manager: the agreed transfers and loans waiting for their dates, as far as
// the world database arranges and asks about them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "database/db_date.h"
#include "database/staff_contract.h"
#include "search/shortlist_manager.h"
#include "transfer/rules/rules.h"
#include "transfer/transfer_offer.h"

class COMP_TEXT;
struct CLUB;
struct CONTRACT_OFFER;
struct CONTINENT;
struct FIXTURE;
struct NATION;
struct NEWS_ITEM;
struct MATCH_RECORD;
struct STAFF;

#pragma pack(push, 1)
// One move of the transfer history (37 bytes, as saved and in the yearly files).
struct PAST_TRANSFER {
  int32_t person;
  int32_t names[3];      // first, second and common name indexes
  int32_t buyer;         // club id, -1 none
  int32_t seller;        // club id, -1 none
  int32_t fee;           // base units
  uint8_t kind;          // PAST_TRANSFER_*
  DATE date;
};
// An agreed move waiting for its date (12 bytes): the offer's slot.
struct AGREED_TRANSFER {
  DATE date;
  int32_t offer;
};
// What a transfer still owes on conditions (13 bytes each, as saved): a share of the
// player's next fee, money due after so many league appearances or international caps,
// and the monthly instalments of a fee.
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
struct INSTALMENT {
  int32_t amount;
  int32_t payer;
  int32_t payee;
  int8_t months_left;
};
// A person to be released on a free transfer at the next time slot (9 bytes).
struct PENDING_RELEASE {
  int32_t person;
  uint8_t contract_ended;
  int32_t compensation;  // -1: worked out at release
};
// The market's record of a person (8 bytes).
struct STAFF_TRANSFER_INFO {
  uint8_t flags;            // STAFF_INFO_*
  uint8_t offers;           // offers for him in the table
  uint8_t exchange_offers;  // offers with him in part-exchange
  uint16_t internationals;  // his nation's recent internationals he played, bit 0 the latest
  int16_t international_counter;
  uint8_t caps_at_move;
};
// The market's record of a club (16 bytes): two counters the nations' rules keep.
struct CLUB_TRANSFER_INFO {
  uint8_t counters[2];
  uint8_t zero[14];
};
#pragma pack(pop)
static_assert(sizeof(PAST_TRANSFER) == 37);
static_assert(sizeof(AGREED_TRANSFER) == 12);
static_assert(sizeof(SELL_ON_FEE) == 13 && sizeof(APPEARANCE_MONEY) == 13 && sizeof(INSTALMENT) == 13);
static_assert(sizeof(PENDING_RELEASE) == 9);
static_assert(sizeof(STAFF_TRANSFER_INFO) == 8 && sizeof(CLUB_TRANSFER_INFO) == 16);
constexpr uint8_t PAST_TRANSFER_FEE = 0, PAST_TRANSFER_EXCHANGE = 1, PAST_TRANSFER_LOAN = 2, PAST_TRANSFER_RELEASE = 3,
                  PAST_TRANSFER_FREE = 4, PAST_TRANSFER_APPOINTMENT = 5;
constexpr uint8_t STAFF_INFO_UNDER_OFFER = 0x01, STAFF_INFO_LEAGUE_MONEY = 0x02, STAFF_INFO_CAPS_MONEY = 0x04,
                  STAFF_INFO_SELL_ON = 0x08, STAFF_INFO_AGREED = 0x10, STAFF_INFO_PERMIT = 0x20,
                  STAFF_INFO_TRIAL = 0x40;
constexpr const char* TRANSFER_MEMBER = "transfer.dat";
// The most bytes the member can hold for the loaded world.
std::size_t transfer_member_most();
// The moves of a year older than the last twelve months, one file a year.
constexpr const char* TRANSFER_YEAR_FILE = "transfers_%d.tmp";
// Saves from this version magnitude on keep the compensation of a pending release.
constexpr int32_t RELEASE_COMPENSATION_VERSION = 253955;
constexpr int TRANSFER_RING_DAYS = 50;

// A person's work permit (14 bytes, as saved): the first-team games of his club he played
// and missed since it was granted or moved, the year he first came to the nation that
// granted it, and that nation.
#pragma pack(push, 1)
struct WORK_PERMIT {
  int32_t person;  // -1 while the record is being removed
  uint16_t played;
  uint16_t missed;
  uint16_t year;
  int32_t nation;
};
#pragma pack(pop)
static_assert(sizeof(WORK_PERMIT) == 14);
static_assert(offsetof(WORK_PERMIT, year) == 8 && offsetof(WORK_PERMIT, nation) == 10);
// A nation whose clubs need work permits for players from outside the EU: the UK and
// Irish region.
constexpr int8_t WORK_PERMIT_REGION = 14;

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

// The reasons a selling club may give for rejecting a bid.
constexpr int REFUSAL_REASON_NONE = 0, REFUSAL_REASON_UNACCEPTABLE = 10, REFUSAL_REASON_KEY_PLAYER = 512,
              REFUSAL_REASON_FIRST_TEAM = 1024, REFUSAL_REASON_RIVAL = 2048, REFUSAL_REASON_SAME_DIVISION = 4096,
              REFUSAL_REASON_PROSPECT = 8192;

class TRANSFER_MANAGER {
 public:
  TRANSFER_MANAGER();
  virtual ~TRANSFER_MANAGER();
  TRANSFER_MANAGER(const TRANSFER_MANAGER&) = delete;
  TRANSFER_MANAGER& operator=(const TRANSFER_MANAGER&) = delete;
  // A moved market takes its rules with it (the loader's way); they keep their counters here.
  TRANSFER_MANAGER& operator=(TRANSFER_MANAGER&& other);

  // ---- the transfer rules (rules_table.cpp) ----
  // The 27 rules objects, each for the world's record of its nation, and the window dates
  // in date order. The constructor makes them; a later world asks for them again.
  void setup_transfer_rules();
  // The rules object of index 0..26; none outside.
  RULES* get_rules(int index) const;
  // The rules of the nation (of the club's nation); none for a nation without.
  RULES* find_rules(const NATION* nation) const;
  RULES* find_club_rules(const CLUB* club) const;
  // Who governs the fixture's competition: RULES_SCOPE_NATIONAL with its nation,
  // RULES_SCOPE_CONTINENTAL with its continent, RULES_SCOPE_NEITHER, or RULES_SCOPE_NONE
  // for a friendly (and a fixture without a competition), with nation and continent.
  static uint8_t get_rules_scope(const FIXTURE* fixture, const NATION** nation = nullptr,
                                 const CONTINENT** continent = nullptr);
  // The rules object of the fixture's scope; none when no rules govern it.
  RULES* find_fixture_rules(const FIXTURE* fixture) const;
  // Every window bound of every rules object, by month and day.
  const std::vector<const WINDOW_BOUND*>& window_dates() const { return window_dates_; }
  // The first slot's deadline news: each bound that opens or closes today, closed
  // yesterday or closes in a week has its rules post the item.
  void post_deadline_news(const DATE& date);
  // The day after a window of the nation closed: a move both clubs confirmed goes through,
  // and an open bid the nation's rules no longer allow waits for the next window.
  void hold_offers_at_deadline(const NATION* nation);
  // The text of a deadline item (4018) by the rules object it names; 0 for an item whose
  // rules index or nation is none of the game's, its text untouched.
  int rules_deadline_news_text(const NEWS_ITEM* item, int full, COMP_TEXT* text) const;


  // ---- match eligibility and squad limits (match_eligibility.cpp) ----
  // The squad limits of the fixture's competition from the rules that govern it, every
  // entry 255 when none do (most_specific: only the limit that wins is kept).
  void get_squad_limits(const FIXTURE* fixture, SQUAD_LIMITS* limits, int most_specific) const;
  // The one limit a match squad meets in the fixture.
  void get_squad_limit_rule(const FIXTURE* fixture, SQUAD_RULE* rule) const;
  // 1 when the club's squad for the fixture (the 20 selected places, starters first, or
  // else its team sheet) breaks the limit, the message then in text (256 bytes) when
  // given; the rule with its counts goes to rule when given.
  int check_non_eu_squad(const CLUB* club, const FIXTURE* fixture, char* text, STAFF* const* selected,
                         SQUAD_RULE* rule) const;
  // Puts other rules in the slot of index 0..26 (the tests' way to give a nation rules of
  // their own); the slot's old rules go, and the new ones post no deadline news.
  void replace_rules(int index, std::unique_ptr<RULES> rules);
  // 0 when the person may play in the fixture, else the reason: 9 absent without leave
  // from a club side, else the governing rules' answer.
  uint8_t check_player_eligible(const STAFF* person, const FIXTURE* fixture) const;
  // ---- work permits (work_permits.cpp) ----
  // Whether he needs a permit at the club (any_permit) or needs one and holds no valid
  // one: a club of the UK and Irish region, a player who counts as no EU national, and a
  // permit that holds only with a fixed-term main contract.
  bool lacks_work_permit(const STAFF* person, const CLUB* club, int any_permit) const;
  // Whether his application is granted, for the buying club's contract offer (none) and
  // with his permit (none: his own). estimate: the player search's guess, with chance.
  bool decide_work_permit(const STAFF* person, const CONTRACT_OFFER* offer, const WORK_PERMIT* permit, int estimate);
  // A new permit of the nation dated the year; sort: keep the array in order now.
  void add_work_permit(const STAFF* person, int32_t nation, int year, int sort);
  // His permit, found by person among the valid records; none when he holds none.
  const WORK_PERMIT* find_work_permit(const STAFF* person) const;
  // After he joins the club (none: no club): his permit moves with him, is granted, or ends.
  void move_work_permit(const STAFF* person, const CLUB* club);
  // The weekly and yearly pass: a permit held more than four years becomes citizenship, a
  // holder who no longer plays loses his.
  void expire_work_permits();
  // The permit step of a deal whose terms are agreed; false when the deal collapsed.
  // quiet: an agreed transfer on its date, whose terms are not looked at again.
  bool process_permit_applications(TRANSFER_OFFER* offer, int quiet);
  bool offer_needs_work_permit(const TRANSFER_OFFER* offer) const;
  // A new game's international records and the permits of the non-EU players in place.
  void prepare_new_game();
  // What his club is owed when his contract is ended early: a fixed-term staff contract's
  // wages to its end (1,000..1,000,000), a young British or Irish player's value; else 0.
  // Reads no state of the market, so it also serves before the market is created.
  static int32_t get_contract_compensation(const STAFF* person, const CLUB* club);
  // Whether he may leave on a free transfer when his contract runs out: without a club,
  // or at a club of Brazil or of most of Europe.
  static bool free_agency_applies(const STAFF* person);
  // Whether an open offer for the person stands (as_seen: as the screen's manager may know
  // of it): his under-offer mark.
  bool is_under_offer(const STAFF* person, int /*as_seen*/) const;
  // Whether the person is part of an agreed transfer waiting for its date; its record goes
  // to record when given (its date and offer).
  bool get_agreed_transfer(const STAFF* person, AGREED_TRANSFER* record = nullptr);
  // The player set-up file's agreed transfer: an offer in state 19 dated for the day, with
  // his contract offer from the club (fee -1: his recorded value; wage -1: what he asks
  // within the club's means; years 0 or less chosen). A person who already has an open
  // offer is reported and nothing is arranged; 1 when arranged.
  int arrange_future_transfer(const STAFF* person, const CLUB* club, const DATE& date, int32_t fee, int32_t wage,
                              int years);
  // The set-up file's loan between the two dates, made at once (a B team's by its parent):
  // he is registered at the borrowing club, his discipline follows him, he plays for its
  // first team, away on loan for the European registration, with a number where the club
  // numbers its squad. 0 when nothing was made (a full squad, already on loan, a start
  // after today or an end before it).
  int arrange_loan(const STAFF* person, const CLUB* club, const DATE& start, const DATE& end);
  // Whether the person is on trial at a club, which goes to club when given: his trial
  // mark with the contract manager's trial offer; a mark without one is cleared.
  bool get_trial_club(const STAFF* person, const CLUB** club = nullptr);
  // The clubs of human managers who should hear news of the person, into clubs (at most
  // capacity, each once): flags 0x02 his own club, 0x08 the clubs with him in view, 0x10
  // the seats his reputations reach (0x40 his division's, 0x80 by his rating, 0x200 the
  // higher bars). The number written.
  int find_interested_clubs(const STAFF* person, int flags, CLUB** clubs, int capacity) const;
  // ---- the news of bids and their answers (transfer_news_bids.cpp) ----
  // The clubs whose human managers hear the offer's news (TRANSFER_AUDIENCE_* flags), each
  // once in the order first collected, at most capacity of them beyond the loan club that
  // always comes in. The number written to clubs.
  int collect_news_clubs(const TRANSFER_OFFER* offer, uint8_t flags, std::vector<const CLUB*>* clubs,
                         int capacity) const;
  // The fame audience's three bars for the offer: an approach weighs 500, a bid less the
  // dearer the selling side values it.
  static void fame_thresholds(const TRANSFER_OFFER* offer, int thresholds[3]);
  void post_bid_news(const TRANSFER_OFFER* offer);
  void post_bid_closed_news(const TRANSFER_OFFER* offer, int16_t reason);
  void post_negotiation_news(const TRANSFER_OFFER* terms, const TRANSFER_OFFER* answered);
  void post_bid_accepted_news(const TRANSFER_OFFER* offer);
  // The headline (part 0) or body of each type's item, 1: what the item names is worded as
  // it was kept, an index the game lacks as none (and never linked).
  int negotiation_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
  int bid_accepted_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const;
  int bid_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
  int bid_closed_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const;

  // ---- the news of completions, delays and cancellations (transfer_news_completions.cpp) ----
  void post_transfer_completed_news(const TRANSFER_OFFER* offer);
  // After the delay was asked for (state 17 the selling side, 18 the buying side).
  void post_delay_request_news(const TRANSFER_OFFER* offer, int16_t reason);
  // Before the new fee is written into the offer.
  void post_exchange_player_dropped_news(const TRANSFER_OFFER* offer, const STAFF* player, int32_t new_fee,
                                         int16_t reason);
  // club: the club the reason names (its manager changed, its board cancelled), none.
  void post_transfer_cancelled_news(const TRANSFER_OFFER* offer, const CLUB* club, int16_t reason);
  void post_transfer_agreed_news(const TRANSFER_OFFER* offer, const DATE& date);
  void post_transfer_on_hold_news(const TRANSFER_OFFER* offer, const NATION* nation);
  // The person's reasons against a move from his club (none) to the other (none) in words
  // that complete "because he ...": at most two phrases, joined. The number written.
  static int player_refusal_reasons(const CLUB* club, const CLUB* other, uint32_t bits, double rating,
                                    std::string* text);
  int transfer_completed_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const;
  int unaffordable_fee_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const;
  int delay_request_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const;
  int exchange_player_dropped_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const;
  int transfer_cancelled_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const;
  int free_release_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const;
  int transfer_agreed_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const;
  int transfer_on_hold_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);

  // ---- the news of contract talks, completion and payments (transfer_news_talks.cpp) ----
  void post_talks_permission_news(const TRANSFER_OFFER* offer);
  void post_move_refused_news(const TRANSFER_OFFER* offer, int32_t reasons);
  void post_swap_refused_news(const TRANSFER_OFFER* offer, const STAFF* player, int32_t new_fee);
  // His answer (2 terms agreed, 4 refused) to the contract of a move to the club from his
  // current club (none), with the clubs he turned down (none) and the fee after it.
  void post_terms_news(const STAFF* person, const CLUB* club, const CLUB* current, int answer,
                       const TRANSFER_OFFER* offer, const CONTRACT_OFFER* contract_offer,
                       const std::vector<const CLUB*>* turned_down, int32_t fee);
  void post_completion_news(const TRANSFER_OFFER* offer);
  // from_offer: the person is the offer's own (1) or one of its exchange players (0).
  void post_sell_on_news(const SELL_ON_FEE* record, int32_t amount, const TRANSFER_OFFER* offer, int from_offer);
  // kind 2 league games, any other international games; a payment inside a transfer
  // (offer given) is no news.
  void post_appearance_money_news(const APPEARANCE_MONEY* record, int games, int kind, const TRANSFER_OFFER* offer);
  int talks_permission_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
  int move_refused_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const;
  int swap_refused_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const;
  int terms_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const;
  int completion_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
  int sell_on_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const;
  int appearance_money_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const;

  // ---- the news of loans, work permits and release clauses (transfer_news_loans.cpp) ----
  void post_loan_offer_news(const TRANSFER_OFFER* offer, const STAFF_CONTRACT* loan);
  void post_loan_accepted_news(const TRANSFER_OFFER* offer, const STAFF_CONTRACT* loan);
  void post_loan_cancelled_news(const TRANSFER_OFFER* offer, int16_t reason);
  void post_loan_negotiation_news(const TRANSFER_OFFER* terms, const TRANSFER_OFFER* offer);
  void post_permit_delay_news(const TRANSFER_OFFER* offer);
  void post_conditional_permit_news(const STAFF* person, const CLUB* club, const TRANSFER_OFFER* offer);
  void post_exchange_permit_refused_news(const TRANSFER_OFFER* offer, const STAFF* player, int32_t new_fee);
  void post_permit_extension_refused_news(const STAFF* person, const CONTRACT_OFFER* offer);
  // A release clause (CLAUSE_NON_PROMOTION, CLAUSE_RELEGATION) of the contract came into
  // force when his club was relegated from, or not promoted from, the competition.
  void post_release_clause_news(const STAFF* person, int32_t competition, int kind, const STAFF_CONTRACT* contract);
  int loan_offer_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
  int loan_accepted_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const;
  int loan_cancelled_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const;
  int loan_negotiation_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text);
  int permit_delay_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const;
  int conditional_permit_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const;
  int exchange_permit_refused_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const;
  int permit_renewal_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const;
  int permit_extension_refused_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const;
  int release_clause_news_text(const NEWS_ITEM* item, int part, COMP_TEXT* text) const;
  // The offer the item names by slot and serial, while the slot still holds it.
  TRANSFER_OFFER* offer_named(int32_t id, int32_t serial);

  // ---- deferred payments (deferred_payments.cpp) ----
  // After a match: the appearance money that falls due, and the permit holders' games
  // played and missed.
  void add_appearance_payments(const FIXTURE* fixture, const MATCH_RECORD* record);
  // A full international the person played, with his nation's count of them so far.
  void record_international_appearance(const STAFF* person, int internationals);
  int appearance_matches() const { return appearance_matches_; }
  // Each appends its record, sorted by person (a sell-on then by the club that owes it).
  void add_next_sale_percentage(const SELL_ON_FEE& record);
  void add_first_team_appearance_money(const APPEARANCE_MONEY& record);
  void add_international_team_appearance_money(const APPEARANCE_MONEY& record);
  // The month's instalments, on its last day.
  void pay_monthly_installments();
  // His open sell-on is paid from the offer; true when it paid.
  bool pay_sell_on(const STAFF* person, const TRANSFER_OFFER* offer);
  // The appearance money of the kind (APPEARANCE_LEAGUE, APPEARANCE_INTERNATIONAL) at the
  // count; -1 never pays. True when it paid.
  bool pay_appearance_money(const STAFF* person, int appearances, int kind, const TRANSFER_OFFER* offer);
  static constexpr int APPEARANCE_LEAGUE = 2, APPEARANCE_INTERNATIONAL = 5;

  // ---- the transfer history and agreed transfers (transfer_history.cpp) ----
  void add_past_transfer(const PAST_TRANSFER& record);
  // The move of the person from the club to the other, of the kind, for the fee, dated.
  void add_past_transfer(const STAFF* person, const CLUB* to, const CLUB* from, int kind, int64_t fee,
                         const DATE& date);
  const std::vector<PAST_TRANSFER>& past_transfers() const { return past_; }
  // The records older than 52 weeks go to the yearly files; a file that cannot be written
  // keeps its year's records here for the next attempt.
  void clear_old_past_transfers();
  // The recorded moves of the months (0..11) from the first to the last, the kept ones and
  // then the yearly files'. The list of the last call is answered again when it covers the
  // months asked.
  std::vector<PAST_TRANSFER> get_past_transfers(int first_month, int first_year, int last_month, int last_year);
  void add_future_transfer(TRANSFER_OFFER* offer, const DATE& date);
  void remove_future_transfer(const TRANSFER_OFFER* offer);
  // The agreed transfers whose date has come: completed, or collapsed when the deal can no
  // longer go ahead.
  void complete_due_transfers();
  const std::vector<AGREED_TRANSFER>& future_transfers() const { return future_; }
  // The date the agreed deal takes effect by its timing; 0 when one was found.
  int get_completion_date(const TRANSFER_OFFER* offer, DATE* date) const;
  // The first day within a year, from today (timing 4: from the end of his contract), on
  // which the buyer's rules, and with part-exchange players the seller's, allow the deal:
  // the day to date; else today and the reason a rule gave other than the window's.
  int find_window_date(const TRANSFER_OFFER* offer, DATE* date) const;

  // The computer clubs' shortlists, owned by the transfer manager.
  SHORTLIST_MANAGER* get_shortlist_manager() { return &shortlists_; }
  // Closes every open offer made by the club or for its players, agreed transfers waiting
  // for their date excepted; nothing for a national team.
  void cancel_club_offers(const CLUB* club);
  // The same clubs as a list of at most `most`.
  int find_interested_clubs(const STAFF* person, int mode, int most, std::vector<const CLUB*>* out) const;

  // ---- status, approach and the deal's checks (transfer_checks.cpp) ----
  // Checks answer true when allowed; when refused the reason, when given, gets the
  // market's reason code. A pending bid waits for its answer or its talks.
  bool has_pending_bid(const STAFF* person) const;
  bool club_has_offer_for(const STAFF* person, const CLUB* club) const;
  // The club's open offer for him (include_finished: ended ones too, under offer or not).
  const TRANSFER_OFFER* find_club_offer(const STAFF* person, const CLUB* club, int include_finished) const;
  // His rejected offer from the club, or a public one; of one deal's, the richest.
  const TRANSFER_OFFER* find_rejected_offer(const STAFF* person, const CLUB* club) const;
  // The loan contract a counter-proposal put to him with the club.
  const STAFF_CONTRACT* find_loan_contract(const STAFF* person, const CLUB* club) const;
  // The counter-proposals of his club that offer him in part-exchange.
  std::vector<int32_t> get_exchange_negotiations(const STAFF* person) const;
  bool has_exchange_negotiations(const STAFF* person) const;
  // Whether the buyer (none: anyone) may approach him now. An agreed deal awaiting its
  // confirmations is made public by the asking. skip_exchange: his part in other deals
  // does not count.
  bool can_approach(const STAFF* person, const CLUB* buyer, int* reason = nullptr, int skip_exchange = 0);
  // can_approach for one person and buyer after buyer, as a walk over the clubs asks it:
  // what does not depend on the buyer is asked at the first buyer and kept in
  // *approachable (-1 until asked). Nothing the walk does between buyers changes it.
  bool can_approach_on_walk(const STAFF* person, const CLUB* buyer, int8_t* approachable);
  // The reasons a selling club gives for turning a bid down (REFUSAL_REASON_*): the one its
  // player's squad status suggests, whether a reason may be given for the offer, the squad
  // status a rejection for it gives him (0 without a contract), and its text (a buffer of
  // at least 50; 0 after a report, or for a code that has none).
  int get_refusal_reason(const TRANSFER_OFFER* offer) const;
  bool refusal_reason_applies(int reason, const TRANSFER_OFFER* offer) const;
  int refusal_reason_status(const STAFF* person, int reason) const;
  static int format_refusal_reason(int reason, char* text, int length);
  // 0 the deal may go ahead, 1 held, 2 it cannot; examined for the club (the buyer or the
  // seller). squad_check: the squad-space part alone, the board not asked.
  int check_offer_feasible(const TRANSFER_OFFER* offer, const CLUB* club, int* reason, int squad_check);
  // Room in the club's squad and staff for the deal's people; a computer buyer without
  // part-exchange makes room by releasing a surplus player (release: those already
  // listed for release count as gone).
  bool check_squad_space(const CLUB* club, const TRANSFER_OFFER* offer, int release, int* reason);
  // Whether the club may sign the person from the seller (none: a free signing) on the
  // date under its nation's rules. waiver: a human manager may sign a foreigner over the
  // limit, who then counts against his match squads; the first refusal's reason stays.
  bool can_sign(const CLUB* club, const DATE& date, const STAFF* person, const CLUB* seller, int waiver, int* reason);
  // Whether the club may take the person on loan now; the refusal's message goes to text
  // (RULES_TEXT_SIZE bytes) when given.
  bool check_loan_allowed(const CLUB* club, const STAFF* person, char* text);
  // Whether the club may end the person's loan (on the date, none today; planning: a new
  // loan's end is being chosen).
  bool can_end_loan(const CLUB* club, const STAFF* person, char* text, const DATE* date, int planning);
  // The earliest and latest end (month 0..11, year) of a loan of the person from his club
  // to the club, the latest kept within a fixed term.
  void get_loan_period(const CLUB* club, const CLUB* his_club, const STAFF* person, int* earliest_month,
                       int* earliest_year, int* latest_month, int* latest_year) const;
  // true when the board of the club stops the move (a failed medical costs the player a
  // tenth of his reputations).
  bool check_board_approval(const TRANSFER_OFFER* offer, const CLUB* buyer, const CLUB* seller, const STAFF* person,
                            const CLUB* club, int* reason) const;
  // The transfer-status screen's asking price, squad status (-1 unchanged) and listing:
  // his happiness moves with the status and he may take it badly; changed is set when a
  // listing cost him happiness. apply: the listing's automatic price is given up.
  void set_price_and_status(const STAFF* person, const CLUB* club, int32_t asking_price, int* changed, int status,
                            int listing, int apply);

  // The slots of the offers for the person through his first offer's related list, in
  // list order; finished offers only with include_finished.
  std::vector<int32_t> get_staff_offers(const STAFF* person, bool include_finished = false) const;
  // The open offers made by his club in which he is offered in part-exchange.
  std::vector<int32_t> get_exchange_offers(const STAFF* person) const;
  bool has_exchange_offers(const STAFF* person) const;
  // The open offers for the club's players.
  std::vector<int32_t> get_offers_for_club_players(const CLUB* club) const;
  // The conditions his last move owes.
  std::vector<SELL_ON_FEE>& sell_on_fees() { return sell_on_; }
  std::vector<APPEARANCE_MONEY>& league_appearance_money() { return league_money_; }
  std::vector<APPEARANCE_MONEY>& international_appearance_money() { return international_money_; }
  // His sell-on record with his present club, and his appearance-money records; a mark
  // without its record is cleared.
  const SELL_ON_FEE* find_sell_on(const STAFF* person);
  const APPEARANCE_MONEY* find_league_appearance_money(const STAFF* person);
  const APPEARANCE_MONEY* find_international_appearance_money(const STAFF* person);
  // His appearances since his last move: kind 4 his international caps since, any other
  // kind his league appearances under his contract.
  int get_caps_or_apps_since_move(const STAFF* person, int kind) const;

  // The offer or negotiation in that slot; none outside the table or for an empty slot
  // (a caller holding an id also compares the serial).
  TRANSFER_OFFER* get_offer(int32_t index);
  TRANSFER_OFFER* get_negotiation(int32_t index);
  int32_t offer_table_size() const { return static_cast<int32_t>(offers_.size()); }
  int32_t offer_count() const { return offer_count_; }
  int32_t negotiation_table_size() const { return static_cast<int32_t>(negotiations_.size()); }
  int32_t negotiation_count() const { return negotiation_count_; }
  // Puts the offer into the slot its id names (the table grown to hold it), replacing
  // what the slot held; the loader's and the tests' way in. The offer there, or none for
  // a negative id.
  TRANSFER_OFFER* put_offer(const TRANSFER_OFFER& offer);
  TRANSFER_OFFER* put_negotiation(int32_t slot, const TRANSFER_OFFER& terms);
  // Empties both tables and the ring.
  void clear_offers();
  // Whether the offer has ended: states 2-4, 16, 20, or an agreed loan after three talks.
  static bool is_offer_finished(const TRANSFER_OFFER* offer);

  // ---- the offer book (offer_book.cpp) ----
  // Copies the template into the table and starts its schedule; the template gets the new
  // offer's id and serial. The offer, or none when no slot was found.
  TRANSFER_OFFER* add_transfer_offer(TRANSFER_OFFER* offer, const STAFF_CONTRACT* loan_contract = nullptr);
  void negotiate_offer(TRANSFER_OFFER* offer, const TRANSFER_OFFER& terms, int public_flag);
  // The club's loan offer for the person until the end date, paying the share (percent) of
  // his wage, with the cup-match and parent-club choices of its loan contract, whose offer
  // is put to him: the offer's id, -1 when none was made.
  int32_t make_loan_offer(const STAFF* person, const CLUB* club, const DATE& end, int share, uint8_t cup_matches,
                          uint8_t against_parent);
  // The owning club's counter-proposal to the loan offer: the same terms with a loan
  // contract of its own (until the end, paying the share, with the cup-match and
  // parent-club choices), put to the borrower as a negotiation. The offer's id, -1 when
  // the slot holds no loan offer.
  int32_t amend_loan_offer(int32_t slot, const DATE& end, int share, uint8_t cup_matches, uint8_t against_parent);
  // Virtual so that a test can hear the reason an answer gives, which only the news carries.
  virtual void reject_offer(int32_t slot, int public_flag, int reason);
  void reject_loan_offer(int32_t slot, int public_flag, int reason);
  void withdraw_offer(int32_t slot, int public_flag, int reason);
  void accept_offer(int32_t slot, int public_flag);
  void accept_loan_offer(int32_t slot, int public_flag);
  void resubmit_negotiated_offer(int32_t slot, int own_terms);
  void answer_loan_negotiation(int32_t slot);
  // Takes the offer out of the table with its negotiation, loan contract and counts.
  void remove_offer(int32_t slot);
  // The contract manager's open offers that belong to the deal are marked ended.
  void close_contract_offers(const TRANSFER_OFFER* offer);
  // The loan contracts proposed in counter-proposals.
  std::vector<STAFF_CONTRACT>& loan_contracts() { return loan_contracts_; }
  // A computer-run selling club's answer to the bid (or a human's on holiday): it accepts,
  // counters with the best of the deals it would prefer, or rejects. reanswer: a deal
  // already accepted changed, and only a rejection is acted on. The number of alternative
  // deals weighed; the offer in the slot may be replaced or closed by the answer.
  int answer_bid(int32_t slot, int reanswer);
  // How long the selling club takes to answer a new offer. Virtual so that a test can give
  // the 0 days and 0 slots no club's rule gives.
  virtual void get_answer_delay(const TRANSFER_OFFER* offer, int* days, int* slots) const;
  // Whether the seller must take the bid: a player without a club, a release fee met
  // (reason 27), or finances in crisis (28) unless the alternative is worth much more.
  bool seller_must_accept(const TRANSFER_OFFER* offer, const TRANSFER_OFFER* alternative, int* reason);
  // The deals a selling club would prefer to the bid, each with its priority (0..100): the
  // cash price it asks, players of the buyer's in part-exchange, clauses for a prospect.
  bool make_cash_alternative(const CLUB* buyer, const STAFF* person, TRANSFER_OFFER* out, int* priority,
                             int64_t asking);
  bool make_exchange_alternative(const CLUB* buyer, const STAFF* person, const TRANSFER_OFFER* offer,
                                 TRANSFER_OFFER* out, int* priority, int64_t asking);
  bool make_clause_alternative(const CLUB* buyer, const STAFF* person, TRANSFER_OFFER* out, int* priority,
                               int64_t asking);
  // ---- personal terms, confirmation and completion (personal_terms.cpp) ----
  // A computer club offers the deal's person (the buyer) or a part-exchange player (the
  // seller) his contract; without terms he would take, the buyer withdraws or the player
  // is dropped for his value in cash.
  void offer_contract_for_deal(const CLUB* club, const STAFF* person, TRANSFER_OFFER* offer);
  // The contract manager's word on a deal's contract offers (slot: the offer's id): the
  // offer's state follows the terms offered, agreed or refused.
  virtual void note_contract_offered(int32_t slot);
  virtual void note_exchange_contract_offered(int32_t slot, const STAFF* player);
  virtual void contract_accepted(const STAFF* person, int32_t slot, int job);
  virtual void contract_refused(const STAFF* person, int32_t slot, int quiet);
  // His mark that he has agreed terms or is on trial at a club.
  void set_trial_mark(const STAFF* person);
  void clear_trial_mark(const STAFF* person);
  // Signs a contract offer he has accepted that belongs to no deal; 1 when it has started.
  virtual int start_loan(const CONTRACT_OFFER* offer);
  // Once every party has agreed: the permit step (once a deal), then the confirmations.
  void check_all_terms_agreed(TRANSFER_OFFER* offer);
  void delay_offer(const TRANSFER_OFFER* offer, const CLUB* club, int reason);
  void confirm_offer(const TRANSFER_OFFER* offer, const CLUB* club);
  // The final checks of both clubs, then the move now or on its agreed date.
  void complete_offer(TRANSFER_OFFER* offer, int window_closed);
  void collapse_offer(TRANSFER_OFFER* offer, const CLUB* club, int reason, int with_news = 1);
  // Takes the person out of part-exchange lists: of every other open offer of his club
  // (this_offer 0) or of the offer itself (1), the fee raised once by his value.
  void remove_from_other_exchanges(const STAFF* person, TRANSFER_OFFER* offer, int this_offer, int reason);
  void end_offers_for_person(const STAFF* person);
  void end_other_offers(TRANSFER_OFFER* offer);
  // bid_kind's mark that the deal has had its permit step.
  static constexpr uint32_t BID_PERMIT_STEP_DONE = 0x10;

  // ---- carrying out a transfer (carry_out_transfer.cpp) ----
  void carry_out_transfer(TRANSFER_OFFER* offer);
  void move_person(STAFF* person, CLUB* club, const TRANSFER_OFFER* offer);
  // A computer club takes the first unattached person of its nation for the vacant post.
  void fill_vacant_job(CLUB* club, int job);
  // Every payment from one club to another: the payer's books debit it, the payee's
  // credit it (a fee to or from nobody books one side only). signing: a signing-on fee.
  enum PaymentKind { PAYMENT_FEE, PAYMENT_SIGNING };
  static void pay_between_clubs(const CLUB* payer, const CLUB* payee, int64_t amount, PaymentKind kind = PAYMENT_FEE);
  // A move of players who carry records: each one's sell-on is paid and his records end.
  void settle_clauses(const TRANSFER_OFFER* offer);
  // The fee's first payment and the records of its deferred terms.
  void pay_fee_and_record_terms(const TRANSFER_OFFER* offer);

  // ---- the decision ring (offer_book.cpp) ----
  void schedule_decision(TRANSFER_OFFER* offer, int days, int slots);
  void process_decision(int32_t slot);
  // The market's step for one time slot of the day.
  void daily_update(const DATE& date, int slot);
  const std::vector<int32_t>& decision_list(int list) const { return ring_[static_cast<std::size_t>(list)]; }
  int decision_index() const { return decision_index_; }
  const DATE& current_day() const { return current_day_; }
  int current_time() const { return current_time_; }
  int32_t next_serial() const { return next_serial_; }
  int permit_passes() const { return permit_passes_; }
  STAFF_TRANSFER_INFO* staff_info(int32_t person);
  CLUB_TRANSFER_INFO* club_info(int32_t club);

  // ---- free transfers and releases (free_transfers.cpp) ----
  // Lists the person for release at the next time slot (contract_ended: his contract ran
  // out; compensation -1: his fixed term's wages). One on loan or without a club is
  // reported and not listed.
  void add_free_transfer_staff(const STAFF* person, int contract_ended, int32_t compensation);
  bool is_free_transfer_staff(const STAFF* person) const;
  // The listed people of the club or of its parent club.
  int count_pending_releases(const CLUB* club) const;
  // Releases everyone listed, unless a human club's board objects; the list is emptied.
  void process_free_transfer_staff();
  // Ends his employment at the club: history, contract, compensation paid as wages,
  // squads, payments and permit (record_only: the history record alone). 0 when nothing
  // was done (on loan, or no room for the history).
  int free_transfer_staff(STAFF* person, CLUB* club, int contract_ended, int32_t compensation, int record_only);
  // Closes every open offer for the released person and takes him out of every
  // part-exchange list.
  void close_offers_of_released_person(const STAFF* person);
  // The most history records kept in memory; beyond it a record cannot be had, as when
  // memory runs out.
  void set_history_limit(std::size_t most) { history_limit_ = most; }
  // His record of the kind goes and its mark is cleared.
  void remove_sell_on(const STAFF* person);
  void remove_league_appearance_money(const STAFF* person);
  void remove_international_appearance_money(const STAFF* person);

  // ---- "transfer.dat" (transfer_member.cpp) ----
  int save_to_disk(const char* archive) const;
  int load_from_disk(const char* archive);
  std::vector<uint8_t> member_bytes() const;
  // The member's reader over its bytes; the fuzz target calls it. 1, or 0 after a report
  // with the market as it was.
  int load_member(const uint8_t* data, std::size_t size, int32_t version_magnitude);
  std::vector<PENDING_RELEASE>& free_transfer_list() { return releases_; }
  std::vector<INSTALMENT>& instalments() { return instalments_; }
  std::vector<WORK_PERMIT>& work_permits() { return permits_; }

  enum MarketOp { MARKET_ACCEPT_LOAN, MARKET_REJECT_LOAN, MARKET_ANSWER_BID, MARKET_RESUBMIT, MARKET_SETTLE_TERMS,
                  MARKET_DELAY, MARKET_CONFIRM, MARKET_WITHDRAW, MARKET_REJECT, MARKET_ANSWER_RENEWED_LOAN };
  struct MARKET_CALL {
    MarketOp op;
    int32_t offer;  // the slot, -1 none
    int32_t value;  // the flag and reason, or the person
  };
  // The answers given to offers, in order: what the news and the screens asked of the
  // market.
  const std::vector<MARKET_CALL>& market_calls() const { return market_calls_; }

 private:
  static int32_t id_of(const TRANSFER_OFFER* offer) { return offer ? offer->id : -1; }
  // The parts of can_approach: a Saudi player stays in his nation; what stands for any
  // buyer (his trial, his part in other deals, his release, an offer standing for him;
  // an agreed deal awaiting its confirmations is made public); the buyer's own rules.
  bool saudi_barred(const STAFF* person, const CLUB* buyer) const;
  bool person_approachable(const STAFF* person, int* reason, int skip_exchange);
  bool buyer_may_approach(const STAFF* person, const CLUB* buyer, int* reason) const;
  // Calls visit(id) for the open offers (negotiations) of his club that offer him in
  // part-exchange, in table order, until visit returns false.
  template <typename VISIT>
  void for_each_exchange_offer(const STAFF* person, VISIT visit) const;
  template <typename VISIT>
  void for_each_exchange_negotiation(const STAFF* person, VISIT visit) const;
  // Only the outermost answer is noted: one the market gives itself on the way is part of it.
  void note(MarketOp op, int32_t offer, int32_t value) {
    if (!answering_) market_calls_.push_back({op, offer, value});
  }
  struct Answering {
    explicit Answering(TRANSFER_MANAGER* m) : m_(m), was_(m->answering_) { m->answering_ = true; }
    ~Answering() { m_->answering_ = was_; }
    TRANSFER_MANAGER* m_;
    bool was_;
  };
  bool answering_ = false;
  void close_contract_side(TRANSFER_OFFER* offer);
  void clear_under_offer_when_all_finished(const TRANSFER_OFFER* offer);
  void end_for_person(TRANSFER_OFFER* offer, int days);
  // The clubs have agreed the loan: the person is asked, unless he will not talk to the
  // borrower (the offer then ends for him).
  void start_loan_talks(TRANSFER_OFFER* offer);
  int32_t free_offer_slot(const TRANSFER_OFFER& offer, int32_t* replaced, int32_t* related);
  // Takes the player out of the offer's part-exchange list (an emptied list gives up its
  // room) and lowers his count of such offers; the fee is the caller's.
  void take_out_of_exchange(TRANSFER_OFFER* offer, const STAFF* player);
  void permit_pass() {
    ++permit_passes_;
    expire_work_permits();
  }
  // The array in person order, removed records last.
  void sort_work_permits();
  WORK_PERMIT* permit_of(const STAFF* person);
  // The mark's record of the array, or the mark cleared.
  template <class Record>
  const Record* find_marked(std::vector<Record>& records, const STAFF* person, uint8_t mark, int32_t owing_club);
  template <class Record>
  void remove_marked(std::vector<Record>& records, const STAFF* person, uint8_t mark);
  // Releases the computer club's least valued unhappy player to make room; false when
  // nobody may go.
  bool release_surplus_player(const CLUB* club);
  void react_to_status(const STAFF* person, const CLUB* club, STAFF_CONTRACT* contract, int old, int status);

  // Room for one more history record, grown by 100 when full; false when none can be had.
  bool make_history_room();
  void size_info();

  std::unique_ptr<RULES> rules_[RULES_COUNT];
  std::vector<const WINDOW_BOUND*> window_dates_;
  std::vector<std::unique_ptr<TRANSFER_OFFER>> offers_;
  int32_t offer_count_ = 0;
  std::vector<std::unique_ptr<TRANSFER_OFFER>> negotiations_;
  int32_t negotiation_count_ = 0;
  std::vector<std::vector<int32_t>> ring_ = std::vector<std::vector<int32_t>>(3 * TRANSFER_RING_DAYS);
  int decision_index_ = 0;
  DATE current_day_ = make_record_date(0, 0);
  int current_time_ = 0;
  int32_t next_serial_ = 0;
  std::vector<PAST_TRANSFER> past_;
  std::size_t history_limit_ = SIZE_MAX;
  std::vector<PAST_TRANSFER> asked_;  // the last answer of get_past_transfers
  std::vector<AGREED_TRANSFER> future_;
  std::vector<STAFF_TRANSFER_INFO> staff_info_;
  std::vector<CLUB_TRANSFER_INFO> club_info_;
  std::vector<INSTALMENT> instalments_;
  std::vector<SELL_ON_FEE> sell_on_;
  std::vector<APPEARANCE_MONEY> league_money_, international_money_;
  std::vector<PENDING_RELEASE> releases_;
  std::vector<WORK_PERMIT> permits_;
  std::vector<STAFF_CONTRACT> loan_contracts_;
  bool loan_contracts_exist_ = false;
  std::vector<MARKET_CALL> market_calls_;
  SHORTLIST_MANAGER shortlists_;
  int appearance_matches_ = 0;
  int permit_passes_ = 0;
};

#pragma pack(push, 1)
// A row of a club's agreed and pending moves (27 bytes).
struct FUTURE_TRANSFER {
  DATE date;           // the agreed date, or the offer's decision date
  int32_t person;
  int32_t other_club;  // -1 none
  int32_t outgoing;    // 1 the club gives him up
  int32_t fee;         // 0 on part-exchange rows
  uint8_t deal_kind;   // 4 free at the contract's end, 1 with part-exchange, else 0
  uint8_t stage;       // 1 negotiating, 2 terms, 3 permit, 4 confirming, 5 delayed, 6 agreed
  uint8_t public_bid;
};
#pragma pack(pop)
static_assert(sizeof(FUTURE_TRANSFER) == 27);
// The club's agreed and pending moves, by stage, date and person.
std::vector<FUTURE_TRANSFER> get_club_future_transfer_list(const CLUB* club);

extern TRANSFER_MANAGER* transfer_manager;
// With an archive the market is restored from it; when that fails there is no market.
void create_transfer_manager(const char* archive = nullptr);
void destroy_transfer_manager();

// The contract manager: every person's main contract and the loan contract with the club
// that has him on loan, and the per-person table beside them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class COMP_TEXT;
struct COMP_RECORD;
struct FIXTURE;
struct MATCH_RECORD;
struct NEWS_ITEM;

#include "contracts/contract_offer.h"
#include "database/db_date.h"
#include "database/staff_contract.h"
#include "state/game_globals.h"

struct STAFF;
struct CLUB;
struct TRANSFER_OFFER;

constexpr const char* CONTRACT_MEMBER = "contract.dat";
// Saves above this version magnitude begin with the squad-status offers.
constexpr int32_t CONTRACT_STATUS_OFFERS_VERSION = 253952;

class CONTRACT_MANAGER {
 public:
  // Without a save, no contracts yet: every person's contract slots in the game's
  // STAFF_RUNTIME records are cleared (the array is made for the people count when it
  // does not match it). With one, "contract.dat" is read and the slots that general.dat
  // restored are kept where they name a stored contract.
  explicit CONTRACT_MANAGER(int32_t people, const char* save_path = nullptr);
  virtual ~CONTRACT_MANAGER() = default;

  int load_from_disk(const char* save_path);
  // The save's member could not be read (the manager then holds no contracts).
  bool load_failed() const { return load_failed_; }
  // The member's reader over its bytes; the fuzz target calls it. 1, or 0 after a report
  // with the contracts as they were.
  int load_member(const uint8_t* data, std::size_t size, int32_t version_magnitude);
  // Saving sorts the decisions appended since the last sort.
  int save_to_disk(const char* save_path);
  std::vector<uint8_t> member_bytes();

  // The main contract; none without one or for a person not below the people count.
  STAFF_CONTRACT* get_contract(const STAFF* person);
  // The contract with the club that has him on loan, or none.
  STAFF_CONTRACT* get_loan_contract(const STAFF* person);
  // The main or loan contract that binds him to the club, also through the club's linked
  // side (a B team's player is bound to its first team and the other way round), or none.
  STAFF_CONTRACT* get_contract_with_club(const STAFF* person, const CLUB* club);

  // Gives the person a main (loan false) or loan contract, replacing the one he had;
  // returns it, or none for a person outside the table.
  STAFF_CONTRACT* set_contract(const STAFF* person, const STAFF_CONTRACT& contract, bool loan = false);
  // ---- the contract table (contract_manager.cpp) ----
  // A slot (person -1 until filled): with append the next index of the table, without
  // it the lowest free slot below the count when there is one.
  int32_t get_free_staff_contract_space(bool append);
  int32_t contract_count() const { return static_cast<int32_t>(contracts_.size()); }
  // The slot itself, free or not; none outside the table.
  STAFF_CONTRACT* contract_slot(int32_t index) { return at(index); }
  // Ends his main contract: its slot is freed and the wage bill of its club recomputed.
  void remove_contract(const STAFF* person);
  // Frees his loan contract's slot; the wage bills stay.
  void remove_loan_contract(const STAFF* person);
  // A main contract in a new slot with the club on the terms the world's data gives him
  // (his value worked out when negative); an old main contract's slot is freed. None
  // for a person outside the table. Without a club: his own, else his national team.
  STAFF_CONTRACT* add_contract(const STAFF* person, const CLUB* club, int32_t value);
  STAFF_CONTRACT* add_contract(const STAFF* person, int32_t value);
  // The weekly wage of his main contract, 0 without one.
  int32_t get_wage(const STAFF* person);
  // His morale (the caller makes sure he has playing data; 0 without).
  int get_morale(const STAFF* person) const;
  // His morale's word, "Very Low" to "Superb".
  int format_morale(const STAFF* person, char* text, int capacity) const;
  // The month (0-11) ten days after the club's season ends.
  static int get_season_end_month(const CLUB* club);
  STAFF_RUNTIME* person_entry(const STAFF* person);
  // A new game's contracts: every person with a club job held under contract, and the
  // staff of a national team without a club, gets his main contract from the people
  // table. Returns the number made.
  int initialise_all_staff_contracts();

  // --- Staff value and asking price (staff_value.cpp) ---
  // His money value (0 or more) as the club sees it: with market set, the value a new game
  // records; without, the value the market trades at (a contract running out or a French
  // or Portuguese club lowers it). No club: judged by his own reputation, with a random
  // club factor. perceived is his potential as the club's manager sees it, -1 to ask him.
  // Without playing data: the compensation his contract is owed.
  int32_t compute_staff_value(const STAFF* person, const CLUB* club, int market, int16_t perceived);
  // The price the seller asks the buyer (none: any buyer) for him, 0 when he is not for
  // sale on a fixed-term contract. reasons (when given) takes the ASKING_* bits; the caller
  // may set ASKING_BIG_CLUB_MINIMUM on entry. newcomer weighs how recently he joined,
  // youth the premium of a young prospect.
  int64_t get_asking_price(const CLUB* seller, const CLUB* buyer, const STAFF* person, uint16_t* reasons,
                           int newcomer, int youth);
  // The price of a player whose contract club a human manager runs: his value, or with an
  // automatic asking price the computer's price for the key men and prospects, halfway
  // to it for the first team and rotation.
  int64_t get_human_club_price(const CLUB* club, const CLUB* other, const STAFF* person);
  // The asking price's reason bits (the refusal reasons of a selling club).
  static constexpr uint16_t ASKING_NEWCOMER = 0x100;       // recently joined: premium above 2
  static constexpr uint16_t ASKING_INDISPENSABLE = 0x200;  // happiness above 60
  static constexpr uint16_t ASKING_IMPORTANT = 0x400;      // happiness above 20
  static constexpr uint16_t ASKING_RIVAL_BUYER = 0x800;    // buyer factor 1.3 or more
  static constexpr uint16_t ASKING_SAME_DIVISION = 0x1000; // buyer in the seller's division
  static constexpr uint16_t ASKING_PROSPECT = 0x2000;      // youth or prospect premium
  // Set by the caller: a big club asks at least its minimum price. It shares its bit with
  // ASKING_RIVAL_BUYER; only the caller's setting asks for the minimum.
  static constexpr uint16_t ASKING_BIG_CLUB_MINIMUM = 0x800;
  // --- end of staff value and asking price ---
  // Carries out a loan move: he must hold a main contract. His career takes the loan, his
  // main contract's side bit keeps the side he returns to, he leaves his club's team
  // sheets and is registered at the borrowing club as a player from today (staying on his
  // own club's list), the loan contract is stored as his loan contract and both clubs'
  // wage bills are recomputed.
  void complete_move(const STAFF_CONTRACT& loan);
  // ---- contract offers and decision dates (contract_offers.cpp) ----
  // Records the offer (person and club in the terms), replacing in place an earlier one of
  // the same club; agreed makes it accepted at once. The deal (transfer_offer not -1) hears
  // of it, and with schedule the person's decision is set.
  void make_contract_offer(const STAFF_CONTRACT& terms, int32_t transfer_offer, int32_t serial, int job,
                           int schedule, int agreed);
  // The first offer from the club to him, or none.
  CONTRACT_OFFER* has_offer_from(const STAFF* person, const CLUB* club);
  // The first offer he has accepted (a trial or a deal's terms), or none.
  CONTRACT_OFFER* get_trial_offer(const STAFF* person);
  void withdraw_offer(const STAFF* person, const CLUB* club);
  void withdraw_offer_by_id(const STAFF* person, int32_t transfer_offer);
  // Every offer to him.
  void withdraw_club_offers(const STAFF* person);
  // Copies of the club's offers other than trials and loans (at most 255).
  std::vector<CONTRACT_OFFER> get_current_contract_offers(const CLUB* club) const;
  // The loan's contract offer is put to the person. True, found or not, when he will not
  // talk: the borrower's reputation in twentieths is below his reputation / 500.
  bool start_offer_talks(const TRANSFER_OFFER* offer);
  // The negotiated contract takes the club's open-to-talks offer's bonuses, clauses and
  // dates, and its wage moves until the contract is worth what it was.
  void match_negotiated_terms(STAFF_CONTRACT* contract);
  // The least wage he would take from the club: the lower of his Key and First Team asks.
  int32_t get_lowest_acceptable_wage(const STAFF* person, const CLUB* club);
  // Offers set aside while his move was completed are made open again (those whose deal
  // still stands); answers the number handled.
  int restore_suspended_offers(const STAFF* person);
  void drop_offer_entries(const STAFF* person);

  // Appends a decision, unsorted and not counted as unsorted.
  void add_decision_date(int32_t person, const DATE& date, int slot, int kind);
  // Sets the day he decides on his offers (the deal's delay when one is given), at most 14
  // days ahead.
  void schedule_decision(const STAFF* person, int32_t transfer_offer);
  // Every decision due by the date and slot.
  void process_decisions(const DATE& date, int slot);
  // The decisions appended since the last sort, sorted from the current one on.
  void sort_decision_dates();
  // Drops the handled decisions (before the current one), keeping the current index valid.
  void remove_handled_decisions();
  std::vector<DECISION_DATE>& decision_dates() { return decisions_; }
  int32_t current_decision() const { return current_decision_; }
  int32_t unsorted_decisions() const { return unsorted_decisions_; }

  // A human manager's promise of a squad status; the existing one when made before.
  SQUAD_STATUS_OFFER* add_squad_status_offer(const STAFF* player, const STAFF* manager, const CLUB* club, int status);
  SQUAD_STATUS_OFFER* find_squad_status_offer(const STAFF* player, const STAFF* manager, const CLUB* club);
  // His promises, of the manager and club when given.
  void remove_squad_status_offer(const STAFF* player, const STAFF* manager = nullptr, const CLUB* club = nullptr);
  // Drops promises older than 2 x (25 - the manager's loyalty) days.
  void expire_squad_status_offers();
  std::vector<SQUAD_STATUS_OFFER>& squad_status_offers() { return status_offers_; }

  std::vector<CONTRACT_OFFER>& open_offers() { return open_offers_; }
  std::vector<CONTRACT_OFFER>& suspended_offers() { return suspended_offers_; }

  // ---- the person's answer (contract_answer.cpp) ----
  // The club (none: his own) works out the terms it would give him, the wage by the factor:
  // into fill when given, else as an offer (mode 1 only while his contract with the club
  // runs more than 150 days, mode 2 always). 1 when terms were made, 0 when the club will
  // not or cannot offer.
  int offer_contract(const STAFF* person, const CLUB* club, STAFF_CONTRACT* fill, int32_t transfer_offer,
                     double factor, int mode);
  // The offer's signing-on fee and wage by the factor.
  static void apply_offer_factor(STAFF_CONTRACT& terms, double factor);
  // 0 when the wage is over 1.4 x the ceiling; above the ceiling the wage comes down to it
  // and the fee and bonuses rise by the same ratio.
  static int cap_offer_wage(STAFF_CONTRACT& terms, int32_t ceiling);
  // On his decision date he weighs his open offers and accepts one or refuses them all.
  void decide_on_offers(const STAFF* person);
  // The news of his answer; renewal when he turned his own club's renewal down.
  void post_answer_news(const CONTRACT_OFFER* offer, int renewal);
  int answer_news_posted() const { return answer_news_; }

  // He has been put on the transfer list, at his request or by his club: the press
  // estimates his fee and the clubs that may bid hear of it (3041).
  void post_transfer_request(const STAFF* person, const CLUB* club);
  int transfer_requests_posted() const { return transfer_requests_posted_; }
  int offers_evaluated() const { return offers_evaluated_; }

  // The squad status he expects under the contract from his status there, his playing
  // time and his age, 1..7: 7 without playing data, 4 without a contract, 8 on trial.
  int get_expected_squad_status(const STAFF* person, const STAFF_CONTRACT* contract) const;
  // The news that the player seeks assurances about his future (3009).
  void post_seeks_assurances_news(const STAFF_CONTRACT* contract);
  int assurance_news_count() const { return assurance_news_; }

  // ---- signing, loans and matches (contract_signing.cpp) ----
  // The accepted terms become his main contract (a renewal keeps its match record) and he
  // holds the job at the terms' club. 1, or 0 when the club has no room for the job or a
  // trial's club has a full squad.
  int sign_contract(const STAFF_CONTRACT& terms, int job);
  // His loan is over: he goes back to the club of his main contract.
  void end_loan(const STAFF* person);
  // The parent or the borrowing club ends the loan: it ends tomorrow, without the news
  // that it is over.
  void recall_loan(const STAFF* person, const CLUB* club);
  // A played match: bonuses, playing time, happiness and the grievances of both squads.
  void after_match(const FIXTURE* fixture, const MATCH_RECORD* record);
  int matches_seen() const { return matches_seen_; }
  void note_match_played(const STAFF* person, const CLUB* club, STAFF_CONTRACT* contract);
  void note_match_missed(const STAFF* person, const CLUB* club, STAFF_CONTRACT* contract);
  // The reputation update of a squad member left out of a match, rated x; the match engine
  // sets it (none: reputations stay).
  using LEFT_OUT_REPUTATION = void (*)(STAFF* person, const CLUB* club, const CLUB* opponent, const FIXTURE* fixture,
                                       double x);
  static void set_left_out_reputation(LEFT_OUT_REPUTATION update);

  // ---- the daily pass and the season's end (contract_daily.cpp) ----
  // The contracts' part of the day loop's slot; people 1 walks every person in the evening.
  void daily_update(const DATE& date, int slot, int people);
  // With the flag the club's squad numbers are cleared; untriggered clauses go.
  void clear_pending_clauses(const CLUB* club, int flag);
  // A club that stayed down (its partner side too): its players' non-promotion clauses
  // held for 45 days trigger; one that went down: the relegation clauses trigger.
  void trigger_non_promotion_clauses(const CLUB* club, const COMP_RECORD* division);
  void trigger_relegation_clauses(const CLUB* club, const COMP_RECORD* previous_division);

  // ---- contract news (contract_news.cpp; virtual so that the tests see them) ----
  // He leaves his club (reason: 1 wants to go, 2 contract over, 5 trial over, 6 loan over).
  virtual void post_leaves_club_news(const STAFF_CONTRACT* contract, int reason, int bosman);
  virtual void post_trial_cancelled_news(const STAFF_CONTRACT* terms);
  // No room at the club for the job the terms offer.
  virtual void post_offer_cancelled_news(const STAFF_CONTRACT* terms, int job);
  // The club ending the loan tells the other club of it.
  virtual void post_loan_ended_news(const STAFF* person, const CLUB* ending);
  // stage: the renewal stage the warning speaks of; bosman 1 when he could leave free.
  virtual void post_expiry_warning_news(const STAFF_CONTRACT* contract, int stage, int bosman, int spread);
  virtual void post_bosman_decision_news(const STAFF_CONTRACT* contract);
  // A player of a human-run club wants better terms (his club has made him no offer).
  void post_wants_new_contract_news(const STAFF_CONTRACT* contract);
  // The texts of the contract news, by news type: part 0 the headline, 1 the body.
  static int format_offer_answer_news(const NEWS_ITEM* item, int part, COMP_TEXT* text);       // 3000
  static int format_leaves_club_news(const NEWS_ITEM* item, int part, COMP_TEXT* text);        // 3001
  static int format_trial_cancelled_news(const NEWS_ITEM* item, int part, COMP_TEXT* text);    // 3004
  static int format_expiry_warning_news(const NEWS_ITEM* item, int part, COMP_TEXT* text);     // 3005
  static int format_bosman_decision_news(const NEWS_ITEM* item, int part, COMP_TEXT* text);    // 3006
  static int format_transfer_request_news(const NEWS_ITEM* item, int part, COMP_TEXT* text);   // 3007
  static int format_request_withdrawn_news(const NEWS_ITEM* item, int part, COMP_TEXT* text);  // 3008
  static int format_seeks_assurances_news(const NEWS_ITEM* item, int part, COMP_TEXT* text);   // 3009
  static int format_wants_new_contract_news(const NEWS_ITEM* item, int part, COMP_TEXT* text); // 3010
  static int format_offer_cancelled_news(const NEWS_ITEM* item, int part, COMP_TEXT* text);    // 3012
  static int format_transfer_listed_news(const NEWS_ITEM* item, int part, COMP_TEXT* text);    // 3041
  static int format_loan_ended_news(const NEWS_ITEM* item, int part, COMP_TEXT* text);         // 4024
  // The main contract a signing replaced with the same club (its end), for the answer's news.
  struct RENEWED {
    int32_t person = -1, club = -1;
    DATE on, old_end;
  };
  void note_renewal(const STAFF_CONTRACT& old) {
    renewed_ = {old.person, old.club, current_date, old.end};
  }

 protected:
  // Whether the club's shortlist holds him (the renewals' "on the shortlist").
  virtual bool on_shortlist(const CLUB* club, const STAFF* person);

 public:
  struct CLAUSE_CALL {
    int kind;      // CLAUSE_CALL_*
    int32_t club;  // club id
    int32_t value; // the flag or the division id
  };
  static constexpr int CLAUSE_CALL_CLEAR = 0, CLAUSE_CALL_NON_PROMOTION = 1, CLAUSE_CALL_RELEGATION = 2;
  const std::vector<CLAUSE_CALL>& clause_calls() const { return clause_calls_; }
  void clear_clause_calls() { clause_calls_.clear(); }
  int32_t people() const { return people_; }

  // ---- a player's side within his club (contract_sides.cpp) ----
  // 0 none; 1 first team, 2 reserve side of the club; 3 the B team's player seen from its
  // parent, 4 the parent's player seen from its B team (a loan elsewhere through the
  // contract's side bit, set for the first team).
  int get_side_placement(const STAFF* person, const CLUB* club);
  // Moves him to the other side; other receives the club of a partner side. 1 done or
  // nothing to do, 0 when the receiving club has no room for his job.
  int switch_side(STAFF* person, CLUB* club, CLUB** other);
  int switch_side_from_odd(STAFF* person, CLUB* club);
  int switch_side_from_even(STAFF* person, CLUB* club);
  // For the squad screens: 1 reserve side, 2 first team (his side flags, whose bits are
  // 0x01 first team and 0x02 reserves, turned into these codes).
  int get_side_flags(const STAFF* person, const CLUB* club);

  // ---- jobs and renewals (contract_sides.cpp) ----
  // 0 for a board member at a club, who holds no contract to talk about.
  int can_negotiate(const STAFF* person) const;
  bool suits_job_type(int job, const STAFF* person) const;
  // The job to offer him on the contract-role screen.
  int suggest_job(const STAFF* person) const;
  // 1 when he will discuss the offered contract with his own club, 0 when he refuses.
  int contract_can_be_renewed(const STAFF_CONTRACT* offer);

  // ---- transfer requests (transfer_requests.cpp) ----
  // A grievance has made the player want to leave: a human-run club hears his request, a
  // computer-run club grants or refuses it at once.
  virtual void request_transfer(const STAFF_CONTRACT* contract);
  // He no longer wants to leave (bits: the grievances just cleared).
  virtual void post_request_withdrawn_news(const STAFF_CONTRACT* contract, uint32_t bits);
  // The request granted: listed at his own request, offered to other clubs, reported.
  void grant_transfer_request(const STAFF* person, const CLUB* club, STAFF_CONTRACT* contract);
  // A human manager turns the request down.
  void turn_down_transfer_request(const STAFF* person, STAFF_CONTRACT* contract);
  // The estimate 3041 reports, rounded down as the press rounds it.
  static int32_t round_estimated_fee(int64_t fee);
  // Since the manager was made (not saved): the requests made and those granted.
  int requests_made() const { return requests_made_; }
  int requests_granted() const { return requests_granted_; }

 private:
  // Inline: every contract look-up of the day's walks comes through it.
  STAFF_CONTRACT* at(int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(contracts_.size()) ? &contracts_[static_cast<std::size_t>(index)]
                                                                         : nullptr;
  }
  // The evening pass over one person (contract_daily.cpp).
  void update_person(STAFF* person, const DATE& today);
  void renewal_step(STAFF* person, STAFF_CONTRACT* contract, CLUB* club, const DATE& today);
  void end_trial(STAFF* person, STAFF_CONTRACT* contract, CLUB* club);
  void end_of_contract(STAFF* person, STAFF_CONTRACT* contract, const DATE& today);
  // The news that he turned down the renewal the club could not make him.
  void post_refusal_news(const STAFF* person, const STAFF_CONTRACT* contract, const CLUB* club);
  // Empties the slot (person -1) for reuse; the person fields naming it are the caller's.
  void free_slot(int32_t index);
  void clear_person_slots();
  // Takes the offer out of the list: its spare record goes back to the pool and an
  // accepted offer's trial mark is cleared.
  void remove_offer_at(std::size_t index);
  int32_t people_ = 0;
  bool load_failed_ = false;
  std::vector<STAFF_CONTRACT> contracts_;
  std::vector<CLAUSE_CALL> clause_calls_;
  std::vector<CONTRACT_OFFER> open_offers_;
  std::vector<CONTRACT_OFFER> suspended_offers_;
  std::vector<DECISION_DATE> decisions_;
  int32_t current_decision_ = 0;
  int32_t unsorted_decisions_ = 0;
  std::vector<SQUAD_STATUS_OFFER> status_offers_;
  int answer_news_ = 0;
  int transfer_requests_posted_ = 0;
  int offers_evaluated_ = 0;
  int assurance_news_ = 0;
  int matches_seen_ = 0;
  RENEWED renewed_;
  // The contract whose request is being answered: his grievance then asks nothing anew.
  const STAFF_CONTRACT* answering_ = nullptr;
  int requests_made_ = 0, requests_granted_ = 0;
};

// The one contract manager of a running game, or none.
extern CONTRACT_MANAGER* contract_manager;
// For the loaded world's people, from the save when given; replaces any earlier one. None
// when the save's member cannot be read.
void create_contract_manager(const char* save_path = nullptr);
void destroy_contract_manager();

// The "Offer Contract" of a player's wish for a new contract (3010): the item of the key in
// the manager's news opens the contract role screen for its player.
int open_offer_contract_from_news(const STAFF* manager, int32_t key);

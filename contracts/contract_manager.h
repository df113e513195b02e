// The contract manager: every person's main contract and the loan contract with the club
// that has him on loan, and the per-person table beside them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct COMP_RECORD;
struct FIXTURE;
struct MATCH_RECORD;

#include "database/db_date.h"
#include "database/staff_contract.h"
#include "state/game_globals.h"

struct STAFF;
struct CLUB;

constexpr const char* CONTRACT_MEMBER = "contract.dat";
// Saves above this version magnitude begin with the squad-status offers.
constexpr int32_t CONTRACT_STATUS_OFFERS_VERSION = 253952;

// A club's open contract offer to a person, as far as the news reads it.
constexpr uint8_t CONTRACT_OFFER_AWAITS_MANAGER = 3;
struct CONTRACT_OFFER {
  int32_t person;
  int32_t club;
  uint8_t state;  // CONTRACT_OFFER_AWAITS_MANAGER: waiting for the human manager
};

class CONTRACT_MANAGER {
 public:
  // Without a save, no contracts yet: every person's contract slots in the game's
  // STAFF_RUNTIME records are cleared (the array is made for the people count when it
  // does not match it). With one, "contract.dat" is read and the slots that general.dat
  // restored are kept where they name a stored contract.
  explicit CONTRACT_MANAGER(int32_t people, const char* save_path = nullptr);

  int load_from_disk(const char* save_path);
  // The member's reader over its bytes; the fuzz target calls it. 1, or 0 after a report
  // with the contracts as they were.
  int load_member(const uint8_t* data, std::size_t size, int32_t version_magnitude);
  int save_to_disk(const char* save_path) const;
  std::vector<uint8_t> member_bytes() const;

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
  // Ends his main contract: he is bound to no club by one.
  void remove_contract(const STAFF* person);
  // A main contract with the club on the terms the world's data gives him (his value
  // worked out when negative); none for a person outside the table.
  STAFF_CONTRACT* add_contract(const STAFF* person, const CLUB* club, int32_t value);
  STAFF_RUNTIME* person_entry(const STAFF* person);
  // A new game's contracts: every person with a club job held under contract, and the
  // staff of a national team without a club, gets his main contract from the people
  // table. Returns the number made.
  int initialise_all_staff_contracts();

  // His money value for the club (none: his own club). Until clubs value players it is
  // the value the data holds for him.
  int32_t compute_staff_value(const STAFF* person, const CLUB* club, int market, int16_t perceived);
  // The price the club asks for him (the figure a transfer request is weighed against).
  // Clubs do not price their players yet: his value, as compute_staff_value gives it.
  int64_t get_asking_price(const CLUB* club, int, const STAFF* person, int, int, int);
  // The person answers a contract offer himself (or a club works out the one he would
  // take). Contract offers are not kept yet: none is made, and 0.
  int offer_contract(const STAFF* person, const CLUB* club, int fill, int32_t transfer_offer, double factor, int kind);
  // The club's open contract offer to the person, or none. The contract offers are not
  // kept yet, so the table stays empty until the offer book of contracts fills it.
  CONTRACT_OFFER* has_offer_from(const STAFF* person, const CLUB* club);
  std::vector<CONTRACT_OFFER>& open_offers() { return open_offers_; }
  // The club's open contract offers with their terms (weekly wage and fee). The offer
  // book of contracts keeps no terms yet: none.
  struct OFFER_TERMS {
    int32_t person;
    int32_t wage;
    int64_t fee;
    uint8_t state;
  };
  std::vector<OFFER_TERMS> get_current_contract_offers(const CLUB*) const { return {}; }
  // Publishes a granted transfer request; the news of it is not raised yet, so only counted.
  void post_transfer_request(const STAFF* person, const CLUB* club);
  int transfer_requests_posted() const { return transfer_requests_posted_; }
  int offers_evaluated() const { return offers_evaluated_; }

  // The squad status he expects under the contract from his status there, his playing
  // time and his age, 1..7: 7 without playing data, 4 without a contract, 8 on trial.
  int get_expected_squad_status(const STAFF* person, const STAFF_CONTRACT* contract) const;
  // The news that the player seeks assurances about his future; no news items are made
  // yet, so it is only counted.
  void post_seeks_assurances_news(const STAFF_CONTRACT* contract);
  int assurance_news_count() const { return assurance_news_; }

  // Takes a played match into the contracts' appearance and bonus figures. They are not
  // worked out yet, so the matches are only counted.
  void after_match(const FIXTURE* fixture, const MATCH_RECORD* record);
  int matches_seen() const { return matches_seen_; }

  // The clause calls of a club's move between divisions. Until the clauses are kept they
  // are only remembered for the tests.
  // After a move: with the flag the club's squad numbers are cleared; untriggered clauses go.
  void clear_pending_clauses(const CLUB* club, int flag);
  void trigger_non_promotion_clauses(const CLUB* club, const COMP_RECORD* division);
  void trigger_relegation_clauses(const CLUB* club, const COMP_RECORD* previous_division);
  struct CLAUSE_CALL {
    int kind;      // CLAUSE_CALL_*
    int32_t club;  // club id
    int32_t value; // the flag or the division id
  };
  static constexpr int CLAUSE_CALL_CLEAR = 0, CLAUSE_CALL_NON_PROMOTION = 1, CLAUSE_CALL_RELEGATION = 2;
  const std::vector<CLAUSE_CALL>& clause_calls() const { return clause_calls_; }
  void clear_clause_calls() { clause_calls_.clear(); }
  int32_t people() const { return people_; }

 private:
  STAFF_CONTRACT* at(int32_t index);
  void clear_person_slots();
  int32_t people_ = 0;
  std::vector<STAFF_CONTRACT> contracts_;
  std::vector<CLAUSE_CALL> clause_calls_;
  std::vector<CONTRACT_OFFER> open_offers_;
  int transfer_requests_posted_ = 0;
  int offers_evaluated_ = 0;
  int assurance_news_ = 0;
  int matches_seen_ = 0;
};

// The one contract manager of a running game, or none.
extern CONTRACT_MANAGER* contract_manager;
// For the loaded world's people, from the save when given; replaces any earlier one.
void create_contract_manager(const char* save_path = nullptr);
void destroy_contract_manager();

// The contract manager: every person's main contract and the loan contract with the club
// that has him on loan, and the per-person table beside them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct COMP_RECORD;

#include "database/db_date.h"
#include "game/game_globals.h"

struct STAFF;
struct CLUB;

// STAFF_CONTRACT::listing
constexpr uint8_t CONTRACT_LISTED_BY_CLUB = 0x01;
constexpr uint8_t CONTRACT_LISTED_FOR_LOAN = 0x02;
constexpr uint8_t CONTRACT_LISTED_BY_REQUEST = 0x08;

#pragma pack(push, 1)
struct STAFF_CONTRACT {
  int32_t person;            // 0  staff index
  int32_t club;              // 4  the employing club's index
  DATE start;                // 8  the day the contract began
  DATE end;                  // 16
  int32_t wage;              // 24 weekly
  int32_t signing_fee;       // 28
  int32_t bonuses[8];        // 32
  uint8_t value_64;          // 64
  int32_t no_raise_clause;   // 65 not 0: the adjustable value may not rise on a capped step
  uint8_t values_69[5];      // 69
  uint8_t listing;           // 74 CONTRACT_LISTED_*
  uint8_t status;            // 75 low four bits: a status value
};
#pragma pack(pop)
static_assert(sizeof(STAFF_CONTRACT) == 76);
static_assert(offsetof(STAFF_CONTRACT, club) == 4 && offsetof(STAFF_CONTRACT, start) == 8);
static_assert(offsetof(STAFF_CONTRACT, no_raise_clause) == 65 && offsetof(STAFF_CONTRACT, listing) == 74);

class CONTRACT_MANAGER {
 public:
  // No contracts yet: every person's contract slots in the game's STAFF_RUNTIME records
  // are cleared (the array is made for the people count when it does not match it).
  explicit CONTRACT_MANAGER(int32_t people);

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
  STAFF_RUNTIME* person_entry(const STAFF* person);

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
  int32_t people_ = 0;
  std::vector<STAFF_CONTRACT> contracts_;
  std::vector<CLAUSE_CALL> clause_calls_;
};

// The one contract manager of a running game, or none.
extern CONTRACT_MANAGER* contract_manager;
void create_contract_manager();   // for the loaded world's people; replaces any earlier one
void destroy_contract_manager();

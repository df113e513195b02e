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
#include "state/game_globals.h"

struct STAFF;
struct CLUB;

// STAFF_CONTRACT::listing
constexpr uint8_t CONTRACT_LISTED_BY_CLUB = 0x01;
constexpr uint8_t CONTRACT_LISTED_FOR_LOAN = 0x02;
constexpr uint8_t CONTRACT_LISTED_BY_REQUEST = 0x08;

// STAFF_CONTRACT::type, low six bits
constexpr uint8_t CONTRACT_TYPE_MASK = 0x3F;
constexpr uint8_t CONTRACT_ROLLING = 1, CONTRACT_FIXED_TERM = 2, CONTRACT_EXPIRED = 3, CONTRACT_FREE = 4,
                  CONTRACT_TRIAL = 5, CONTRACT_LOAN = 6, CONTRACT_LOAN_ENDING = 7;
constexpr uint8_t CONTRACT_SIDE_BIT = 0x40;
constexpr uint8_t CONTRACT_PART_TIME = 0x80;

// The squad status in the high half of STAFF_CONTRACT::status.
constexpr int SQUAD_STATUS_UNDEFINED = 0, SQUAD_STATUS_KEY = 1, SQUAD_STATUS_FIRST_TEAM = 2,
              SQUAD_STATUS_ROTATION = 3, SQUAD_STATUS_BACKUP = 4, SQUAD_STATUS_PROSPECT = 5,
              SQUAD_STATUS_YOUNGSTER = 6, SQUAD_STATUS_NOT_NEEDED = 7;

// The contract of one person with one club; these 76 bytes are also its saved form.
#pragma pack(push, 1)
struct STAFF_CONTRACT {
  int32_t person;            // 0  staff index
  int32_t club;              // 4  the employing club's index, -1 in an empty contract
  int32_t signing_fee;       // 8  paid once on signing
  int32_t wage;              // 12 weekly
  int32_t goal_bonus;        // 16 per goal, -1 none
  int32_t assist_bonus;      // 20 per assist, -1 none
  int32_t clean_sheet_bonus; // 24 per clean sheet, -1 none
  uint8_t release_clauses[5];// 28 per clause type: 0 none, 1 held, 2 triggered
  int32_t release_fee;       // 33
  DATE start;                // 37 the day the contract began
  DATE end;                  // 45
  uint8_t type;              // 53 CONTRACT_* in the low six bits, the side and part-time bits
  int32_t offer_wage;        // 54
  int8_t squad_number;       // 58 -50..50, 0 none; a new game stores minus the database's number
  int16_t league_appearances;// 59 since signing
  int8_t satisfaction;       // 61 playing-time satisfaction -100..100
  uint8_t missed_run;        // 62 matches missed in a row
  uint8_t played_run;        // 63 matches played in a row
  int8_t happiness;          // 64 -100..100
  uint32_t grievances;       // 65 grievance bits; any set holds a capped morale rise
  uint8_t bosman;            // 69 not 0: he leaves on a free transfer when it ends
  int32_t agreed_transfer;   // 70 the agreed transfer offer's id, -1 none
  uint8_t listing;           // 74 CONTRACT_LISTED_*
  uint8_t status;            // 75 low four bits language familiarity, high four the squad status

  // Grievances are raised and cleared only through these two; only a playing person (jobs
  // 11, 13 and 15) takes a grievance at all.
  void add_grievance(uint32_t bits);
  void clear_grievance(uint32_t bits);
  // Moves happiness by the step, kept within -100..100.
  void change_happiness(int step);
  // Whether his grievances, happiness and character make him want to leave his club.
  bool wants_to_leave() const;
  // How he rates these terms: 1 short of his wishes, 3 acceptable, 2 good. Until the
  // terms he would ask for are worked out every contract is acceptable.
  int rate_current_contract(const STAFF* person) const;
  // The terms a new game starts with for the person, with the club already in the record
  // and his value (negative: worked out here): First Team, the recorded wage and dates.
  void init_from_database(const STAFF* person, int32_t value);
};
#pragma pack(pop)
static_assert(sizeof(STAFF_CONTRACT) == 76);
static_assert(offsetof(STAFF_CONTRACT, club) == 4 && offsetof(STAFF_CONTRACT, release_fee) == 33);
static_assert(offsetof(STAFF_CONTRACT, start) == 37 && offsetof(STAFF_CONTRACT, end) == 45);
static_assert(offsetof(STAFF_CONTRACT, type) == 53 && offsetof(STAFF_CONTRACT, squad_number) == 58);
static_assert(offsetof(STAFF_CONTRACT, satisfaction) == 61 && offsetof(STAFF_CONTRACT, happiness) == 64);
static_assert(offsetof(STAFF_CONTRACT, grievances) == 65 && offsetof(STAFF_CONTRACT, bosman) == 69);
static_assert(offsetof(STAFF_CONTRACT, listing) == 74 && offsetof(STAFF_CONTRACT, status) == 75);

inline int contract_type(const STAFF_CONTRACT& c) { return c.type & CONTRACT_TYPE_MASK; }
inline int squad_status(const STAFF_CONTRACT& c) { return c.status >> 4; }
inline int language_familiarity(const STAFF_CONTRACT& c) { return c.status & 0x0F; }
inline void set_squad_status(STAFF_CONTRACT& c, int status) {
  c.status = static_cast<uint8_t>((c.status & 0x0F) | ((status & 0x0F) << 4));
}
inline void set_language_familiarity(STAFF_CONTRACT& c, int level) {
  c.status = static_cast<uint8_t>((c.status & 0xF0) | (level & 0x0F));
}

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
  STAFF_RUNTIME* person_entry(const STAFF* person);
  // A new game's contracts: every person with a club job held under contract, and the
  // staff of a national team without a club, gets his main contract from the people
  // table. Returns the number made.
  int initialise_all_staff_contracts();

  // His money value for the club (none: his own club). Until clubs value players it is
  // the value the data holds for him.
  int32_t compute_staff_value(const STAFF* person, const CLUB* club, int market, int16_t perceived);
  // How content he is with his squad status under the contract, 1..8: 4 without a
  // contract, 7 without playing data, 8 on trial; 4 for everyone else until the squad
  // roles are judged.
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
  int assurance_news_ = 0;
  int matches_seen_ = 0;
};

// The one contract manager of a running game, or none.
extern CONTRACT_MANAGER* contract_manager;
// For the loaded world's people, from the save when given; replaces any earlier one.
void create_contract_manager(const char* save_path = nullptr);
void destroy_contract_manager();

// The contract of one person with one club, a record of the running world, and the
// running game's contracts as the world's own rules read them (a loan, a listing, a
// grievance). The contract manager, a layer above, keeps the contracts and sets the
// look-ups when it is linked in; without it no contract manager runs.
#pragma once
#include <cstddef>
#include <cstdint>

#include "database/db_date.h"

struct STAFF;
struct CLUB;

// STAFF_CONTRACT::listing
constexpr uint8_t CONTRACT_LISTED_BY_CLUB = 0x01;
constexpr uint8_t CONTRACT_LISTED_FOR_LOAN = 0x02;
constexpr uint8_t CONTRACT_LISTED_AUTO_PRICE = 0x04;  // the asking price follows his value
constexpr uint8_t CONTRACT_LISTED_BY_REQUEST = 0x08;

// STAFF_CONTRACT::type, low six bits
constexpr uint8_t CONTRACT_TYPE_MASK = 0x3F;
constexpr uint8_t CONTRACT_ROLLING = 1, CONTRACT_FIXED_TERM = 2, CONTRACT_EXPIRED = 3, CONTRACT_FREE = 4,
                  CONTRACT_TRIAL = 5, CONTRACT_LOAN = 6, CONTRACT_LOAN_ENDING = 7;
constexpr uint8_t CONTRACT_SIDE_BIT = 0x40;
constexpr uint8_t CONTRACT_PART_TIME = 0x80;

// STAFF_CONTRACT::release_clauses, by clause type; a byte is 0 none, 1 held, 2 triggered.
// In a loan contract the first two say whether he may play in cup matches and against
// his parent club.
constexpr int CLAUSE_NON_PROMOTION = 0, CLAUSE_MINIMUM_FEE = 1, CLAUSE_NON_PLAYING = 2, CLAUSE_RELEGATION = 3,
              CLAUSE_MANAGER_JOB = 4, CLAUSE_COUNT = 5;
constexpr uint8_t CLAUSE_HELD = 1, CLAUSE_TRIGGERED = 2;
// The match bonuses: goal, assist, clean sheet.
constexpr int BONUS_GOAL = 0, BONUS_ASSIST = 1, BONUS_CLEAN_SHEET = 2, BONUS_COUNT = 3;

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

  // ---- the record's own operations (contracts/staff_contract.cpp) ----
  // A trial at the club for the weeks, from today, at 200 a week.
  void make_trial(const STAFF* person, const CLUB* club, int weeks);
  // A loan to the club until the end, at the percentage of his current weekly wage, with
  // the cup-match and parent-club choices; 0 (after a report, nothing filled) when he
  // holds no main contract.
  int make_offer(const STAFF* person, const CLUB* club, const DATE& end, int8_t wage_percent, uint8_t cup_matches,
                 uint8_t against_parent);
  // No free-transfer departure, no agreed transfer, no clause, no bonus.
  void clear_terms();
  // Rewritten for the job he holds now: a first-team squad status, no grievances and fresh
  // match counters; the wage and the dates stay.
  void renew_terms(const STAFF* person, int flags);
  // A minimum-fee clause never stands beside another clause.
  void add_clause(int index);
  void remove_clause(int index);
  void set_bonus(int index, int32_t amount);
  void remove_bonus(int index);
  bool is_rolling() const;
  bool is_expired() const;
  // Days from today to the end date.
  int32_t days_to_expiry() const;
  // A minimum-fee clause frees him at once; non-promotion and relegation once triggered.
  bool release_clause_active() const;
  // A clean-sheet bonus for a natural goalkeeper, the others for outfield players; none
  // without playing data.
  static bool bonus_applies(const STAFF* person, int index);
  // Whether the clause may be offered to the person at the club.
  static bool clause_available(const STAFF* person, const CLUB* club, int index);
  // 0..14: where the end date stands against today's horizons (odd: on a horizon day).
  int get_renewal_state() const;
  // Grievances are raised and cleared only through these; only a playing person (jobs
  // 11, 13 and 15) takes a grievance at all. Raising one may make him ask for a
  // transfer and sets his manager and chairman against him; clearing reviews his own
  // standing request.
  void add_grievance(uint32_t bits);
  void clear_grievance(uint32_t bits);
  void clear_all_grievances(int review);
  // Withdraws his own transfer request when nothing makes him want to leave any more.
  void review_transfer_request(uint32_t cleared);

  // ---- texts (contracts/staff_contract_text.cpp); each returns 1, or 0 when refused ----
  // The wage for the player's wage period: form 0 the amount alone, 2 short, else long.
  int format_wage(char* text, int capacity, int form, int cash_flags) const;
  // One display step of the wage in the player's wage period.
  void wage_step_up();
  void wage_step_down();
  int format_expiry(char* text, int capacity) const;
  int format_expiry_month(char* text, int capacity, int month_form) const;
  int format_bonus(int index, char* text, int capacity, int name_only) const;
  int format_clause_name(int index, char* text, int capacity) const;
  static int bonus_type_name(int type, char* text, int capacity);
  static int clause_type_name(int type, char* text, int capacity);
  // The clauses' short label; 0 none (or refused), 1 held, 2 triggered. A minimum-fee
  // byte is held (1) whatever it said.
  int format_clause_short(char* text, int capacity);
  int format_squad_status(char* text, int capacity) const;
  // A new club: happiness, grievances and the match runs cleared, the asking price
  // following his value, his language familiarity at the club (none given: kept). The
  // squad status stays.
  void reset_for_new_club(const STAFF* person, const CLUB* club);
  // Moves happiness by the step, kept within -100..100.
  void change_happiness(int step);
  // Whether his grievances, happiness and character make him want to leave his club.
  bool wants_to_leave() const;
  // How he rates these terms against those he would ask for now, his time under them
  // counted: 1 short of his wishes, 3 acceptable, 2 good.
  int rate_current_contract(const STAFF* person) const;
  // The terms a new game starts with for the person, with the club already in the record
  // and his value (negative: worked out here, and the recorded wage not used).
  void init_from_database(const STAFF* person, int32_t value);

  // Default and desired terms.
  // The weekly wage the person can expect from the club (none: no club in view). cap holds
  // it to what the club can afford; status 255 lets the club's view of him decide; band 0
  // the normal wage, 1..3 fixed bases. 150000 for a staff post and 250000 mean he refuses.
  static float default_staff_contract(const STAFF* person, const CLUB* club, int cap, int status, int job,
                                      int band);
  // The wage his own club would give him by default, at least 55.
  void set_default_wage(const STAFF* person, int cap = 0);
  // Fills this contract with the terms he asks of the club (none: his own) for the post,
  // the status 255 letting him choose; answers their weekly worth. The club's rating of the
  // move comes back through rating, and reason goes to that rating.
  float set_to_desired_contract(const STAFF* person, const CLUB* club, int32_t transfer_offer, int status, int job,
                                uint32_t* reason = nullptr, float* rating = nullptr);
  // The weekly worth of these terms measured against the reference terms (none: what he
  // would ask at this club); 0 for a contract ending within the week.
  int32_t contract_worth(const STAFF* person, const STAFF_CONTRACT* reference) const;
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

// The squad status a club gives a player it has no plan for, from his reputation against
// the club's and his age and potential; 7 without playing data or club.
int default_squad_status(const STAFF* person, const CLUB* club);

struct CONTRACT_LOOKUP {
  bool (*running)() = nullptr;
  STAFF_CONTRACT* (*main)(const STAFF* person) = nullptr;
  STAFF_CONTRACT* (*loan)(const STAFF* person) = nullptr;
  STAFF_CONTRACT* (*with_club)(const STAFF* person, const CLUB* club) = nullptr;
};
void set_contract_lookup(const CONTRACT_LOOKUP& lookup);

// Whether a contract manager runs; the others ask it and are called only while one does.
bool contracts_running();
// The person's main contract, his loan contract, the one that binds him to the club.
const STAFF_CONTRACT* main_contract_of(const STAFF* person);
const STAFF_CONTRACT* loan_contract_of(const STAFF* person);
const STAFF_CONTRACT* contract_with_club(const STAFF* person, const CLUB* club);

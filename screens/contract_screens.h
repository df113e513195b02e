// The contract screens: the squad status and job a club offers a person ("Set Role At
// Club"), the offer itself with its basic terms, bonuses and clauses beside what the person
// asks ("Offer Contract"), and the dialogs that offer, withdraw and terminate a contract.
// Each works on the seat's one contract under negotiation; a bid's offer is held by its id
// and serial and looked up at every use.
#pragma once
#include <cstdint>
#include <vector>

struct CLUB;
struct STAFF;
struct STAFF_CONTRACT;

// ---- Set Role At Club ----
constexpr int ROLE_SLOT_PERSON = 0, ROLE_SLOT_STATUS = 1, ROLE_SLOT_BID = 2, ROLE_SLOT_BID_FLAG = 3, ROLE_SLOT_JOB = 4,
              ROLE_SLOT_OFFERED = 5, ROLE_SLOT_EXPECTED = 6, ROLE_SLOT_SERIAL = 7;
constexpr int32_t ROLE_STATUS = 3, ROLE_JOB = 47, ROLE_BACK = 1, ROLE_SET = 2;

// The contract talks with the person: opens the offer screen at once when the role and
// job follow from what is known, else "Set Role At Club". offer: the bid's offer id, -1
// none (which still counts as a bid with bid 1: an approach to sign him); force 1 asks
// for the role screen. 1 when a screen opened.
int open_contract_role_screen(const STAFF* person, int32_t offer, int bid, int force);
void draw_contract_role_screen();
int contract_role_screen_event(int widget);
// The "Negotiate" of a contract news item (3000, 4004) of the manager's news by its key.
int contract_role_news_action(const STAFF* manager, int32_t key);
// The expectation ceiling of a person: his ambition and two personality values.
double expectation_ceiling(const STAFF* person);
// The status (1..6) the person expects of the club, 0 none.
int expected_squad_status(const STAFF* person, const CLUB* club, const STAFF_CONTRACT* contract);
// Whether the status row may be chosen: the squad-role rule, and a bid's value within the
// board's fee guide for the status. *fee_reason tells the second.
bool role_row_allowed(const STAFF* person, const CLUB* club, int status, int64_t bid_value, bool* fee_reason);

// ---- Offer Contract ----
constexpr int OFFER_SLOT_PERSON = 0, OFFER_SLOT_VIEW = 1, OFFER_SLOT_DESIRED = 2, OFFER_SLOT_BID = 3,
              OFFER_SLOT_BID_ID = 4, OFFER_SLOT_SERIAL = 5, OFFER_SLOT_EXCHANGE = 6, OFFER_SLOT_PUBLIC = 7,
              OFFER_SLOT_JOB = 8, OFFER_SLOT_EARLIEST_MONTH = 9, OFFER_SLOT_EARLIEST_YEAR = 10,
              OFFER_SLOT_END_MONTH = 11, OFFER_SLOT_END_YEAR = 12, OFFER_SLOT_STATUS = 13,
              OFFER_SLOT_RELEASE_MINUS = 14, OFFER_SLOT_WAGE_MINUS = 15, OFFER_SLOT_FEE_MINUS = 16,
              OFFER_SLOT_END_MINUS = 17, OFFER_SLOT_BONUS_MINUS = 18, OFFER_SLOT_FEE_MOST = 21,
              OFFER_SLOT_LEAST_WAGE = 22, OFFER_SLOT_LEAST_RELEASE = 23, OFFER_SLOT_WAGE_MOST = 24,
              OFFER_SLOT_REASON = 25, OFFER_SLOT_RATING = 26;
constexpr int32_t OFFER_VIEW_BASIC = 1, OFFER_VIEW_BONUSES = 2, OFFER_VIEW_CLAUSES = 3;
constexpr int32_t OFFER_OFFER = 1, OFFER_CANCEL = 2, OFFER_SQUAD = 3, OFFER_VIEW = 12, OFFER_BACK = 27;
// The Basic view's actions.
constexpr int32_t TERMS_WAGE_UP = 4, TERMS_WAGE_DOWN = 5, TERMS_WAGE_DEMANDED = 6, TERMS_WAGE_CEILING = 7,
                  TERMS_WAGE_PRESET = 8, TERMS_END_UP = 9, TERMS_END_DOWN = 10, TERMS_END_DEMANDED = 11,
                  TERMS_FEE_DEMANDED = 22, TERMS_FEE_UP = 23, TERMS_FEE_DOWN = 24, TERMS_FEE_PRESET = 25,
                  TERMS_PUBLIC = 26, TERMS_END_SWITCH = 29, TERMS_PART_TIME = 30;
// The Bonuses and Clauses views' actions.
constexpr int32_t BONUS_ADD = 13, BONUS_REMOVE = 14, BONUS_UP = 15, BONUS_DOWN = 16, BONUS_ASKED = 17,
                  CLAUSE_ADD = 18, CLAUSE_REMOVE = 19, RELEASE_PRESET = 38, RELEASE_UP = 39, RELEASE_DOWN = 40,
                  RELEASE_DESIRED = 41, BONUS_PRESET = 42;  // 42 + bonus
constexpr int32_t RELEASE_FEE_MOST = 50000000;

// Outside a bid / for a person who is part of a bid (offer: the bid's offer id, -1 none).
// 1 when the screen opened.
int open_offer_contract_screen(const STAFF* person, int status, int job, int view);
int open_offer_contract_screen_for_bid(int32_t offer, const STAFF* person, int status, int job, int view);
void draw_offer_contract_screen();
int offer_contract_screen_event(int widget);
// The desired contract goes (a change of person); it also goes with the screen's entry.
void free_desired_contract();
// The desired contract of the current offer screen, none before its first drawing.
STAFF_CONTRACT* desired_contract();

// The squad drop-down's players: the club's squad ordered by senior appearances (then home
// reputation), its first 20 places then by surname; the club's own list is not touched.
std::vector<int32_t> squad_dropdown_players(const CLUB* club);
bool compare_squad_players_by_appearances(int32_t a, int32_t b);
// A drop-down entry that cannot be chosen: dimmed, without an action.
void add_inactive_list_entry(int16_t list, const char* text);

// The Basic view (contract_terms.cpp). Its event answers TERMS_NOT_HANDLED for an action
// that is not its own.
constexpr int TERMS_NOT_HANDLED = -100;
void draw_basic_contract_terms(STAFF_CONTRACT* n, const STAFF_CONTRACT* d, const STAFF* person, int top, int bottom);
int basic_terms_event(int widget);
// The person's sentence and the board's, as the Basic view writes them.
void contract_demand_sentence(const STAFF_CONTRACT* d, const STAFF* person, char* out, int size);
void board_wage_sentence(const STAFF* person, int32_t ceiling, char* out, int size);
// The wage drop-down's weekly amounts (none at a low ceiling) and the fee drop-down's.
std::vector<int32_t> wage_presets(int32_t ceiling);
std::vector<int32_t> fee_presets(int32_t most);
// The contract end one step down or up from (month, year), as the Basic view's "-" and "+"
// move it; the earliest end (month, year) is for the "-" only.
void end_step_down(int* month, int* year);
void end_step_up(int* month, int* year, int earliest_month);
// What the end's "-" carries now: 0 disabled, TERMS_END_SWITCH, TERMS_END_DOWN.
int32_t end_minus_action(const STAFF_CONTRACT* n, int month, int year, int earliest_month, int earliest_year);
// What the end's "+" carries now: 0 disabled, TERMS_END_SWITCH, TERMS_END_UP.
int32_t end_plus_action(const STAFF_CONTRACT* n, int year);
// The bonus and release-fee drop-downs.
std::vector<int32_t> bonus_presets(int32_t ceiling);
const std::vector<int32_t>& release_presets();

// ---- Offer Contract / Withdraw Contract Offer, Terminate Contract ----
constexpr int CONFIRM_SLOT_BID = 0, CONFIRM_SLOT_BID_ID = 1, CONFIRM_SLOT_SERIAL = 2, CONFIRM_SLOT_PUBLIC = 3,
              CONFIRM_SLOT_JOB = 4, CONFIRM_SLOT_WITHDRAW = 5;
constexpr int32_t CONFIRM_YES = 20, CONFIRM_NO = 21;
constexpr int32_t TERMINATE_YES = 1, TERMINATE_NO = 2;
// offer: the bid's offer id, -1 none. 1 when the dialog opened.
int open_confirm_contract_offer_dialog(int32_t offer, int public_bid, int job, int withdraw);
void draw_confirm_contract_offer();
int confirm_contract_offer_event(int widget);
// What the manager's club owes the person's club for him, 0 when nothing is shown.
int32_t contract_offer_compensation(const STAFF* person, const CLUB* club);
// Ends a staff member's contract with the manager's club.
int open_terminate_contract_dialog(const STAFF* person);
void draw_terminate_contract();
int terminate_contract_event(int widget);
// The contract screens' error road: the line is reported and the stacked screens close.
int contract_screen_failure(int line);

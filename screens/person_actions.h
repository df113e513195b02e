// The person screen's Action menu: what the seat's manager may do with the person shown,
// chosen afresh on every draw, and the handlers its entries lead to. The vote for an
// award, the nickname editor and the scout request are the person screen's own dialogs.
#pragma once
#include <cstdint>
#include <string>
#include <vector>



struct CLUB;
struct STAFF;
struct TRANSFER_OFFER;

// The menu's actions (the person screen's widget actions).
constexpr int32_t ACTION_SIDE_MOVE = 3, ACTION_TRANSFER_STATUS = 5, ACTION_NEW_CONTRACT = 6, ACTION_RELEASE = 9,
                  ACTION_REMOVE_SHORTLIST = 10, ACTION_ADD_SHORTLIST = 11, ACTION_BID_CONTRACT = 12,
                  ACTION_WITHDRAW_BID = 13, ACTION_CHANGE_BID = 14, ACTION_APPROACH_SIGN = 15,
                  ACTION_APPROACH_BUY = 16, ACTION_APPROACH_LOAN = 22, ACTION_OFFER_TRIAL = 23, ACTION_END_LOAN = 24,
                  ACTION_SQUAD_IN = 27, ACTION_SQUAD_OUT = 28, ACTION_TERMINATE = 31, ACTION_DISCIPLINE = 36,
                  ACTION_EDIT_NICKNAME = 37, ACTION_SET_NICKNAME = 38, ACTION_SCOUT = 41, ACTION_COACH_REPORT = 42,
                  ACTION_PHYSIO_REPORT = 43;

// Dialog codes of the messages the person screen opens.
constexpr int32_t DIALOG_NO_ROOM = 39, DIALOG_CONTRACT_ACCEPTED = 60, DIALOG_VOTE = 24, DIALOG_SCOUT = 66;

struct PERSON_ACTION {
  std::string text;
  int32_t action = 0;
  int32_t item = 0;
  bool separator = false;  // a separator line before it
};

// The entries the manager gets for the person, in the menu's order; none without a
// manager, and none of the own-contract kind for a seat's own record.
std::vector<PERSON_ACTION> person_actions(const STAFF* person, const STAFF* manager);
// The manager's club's last open bid for the person, or none.
const TRANSFER_OFFER* manager_bid(const STAFF* person, const CLUB* club);

// The drop-down in the top right corner, in the title's colours; nothing without entries.
void draw_person_action_menu(const STAFF* person, const STAFF* manager, uint16_t text_colour, uint16_t back_colour);
// Carries out the entry the manager chose when a draw now would offer it; the person
// screen's result code. Anything the menu would not offer redraws and does nothing.
int person_action_event(const STAFF* person, STAFF* manager, int32_t action, int32_t item);

// The vote: the award the seat's manager picked the person for, while his seat has not
// voted (slot << 16 | position), else -1; the confirmation (dialog 24) and its answer,
// which casts the seat's one vote on Yes (1 when cast).
int32_t open_vote(const STAFF* person, const STAFF* manager);
int open_vote_confirmation(const STAFF* person, const STAFF* manager, int32_t award);
int answer_vote(const STAFF* person, const STAFF* manager, int32_t award, int answer);

// The nickname editor: slot 0 the person; the buffer lives in the seat's screen store.
constexpr int32_t NICKNAME_TYPED = 50, NICKNAME_OK = 51, NICKNAME_CANCEL = 52, NICKNAME_REMOVE = 53;
constexpr int NICKNAME_MOST = 24;
struct NICKNAME_BUFFER {
  char text[NICKNAME_MOST + 2];
};
int open_nickname_dialog(const STAFF* person);
void draw_nickname_dialog();
int nickname_dialog_event(int widget);
void free_nickname_dialog();
// What a typed nickname keeps: printable characters, at most 24 of them.
std::string clean_nickname(const char* typed);

// The scout request: slot 0 the person, slot 1 1 to assess now, 0 to watch later.
constexpr int32_t SCOUT_NO = 54, SCOUT_YES = 55;
int open_scout_request(const STAFF* person, const STAFF* manager);
// The scouts' answer (0..4) as the manager hears it: the request's kind (1 now, 0 later),
// or -1 with the message's caption and text.
int scout_answer(int answer, std::string* caption, std::string* text);
void draw_scout_request_dialog();
int scout_request_dialog_event(int widget);

// The later screens the menu leads to, replaced by the tests' spies.
struct PERSON_ACTION_OPENERS {
  int (*contract_role)(const STAFF* person, int32_t offer, int bid, int force);
  int (*terminate_contract)(const STAFF* person);
  int (*trial_offer)(const STAFF* person);
  int (*bid)(const STAFF* person, int32_t offer);
  int (*loan_offer)(const STAFF* person);
  int (*offer_changed)(int32_t offer, int32_t revision);
  int (*national_squad)(const STAFF* person, int squad, int adding);
  int (*discipline)(const STAFF* person);
  int (*coach_report)(const STAFF* person, const STAFF* coach);
  int (*physio_report)(const STAFF* person, const STAFF* physio);
};
PERSON_ACTION_OPENERS& person_action_openers();
void reset_person_action_openers();

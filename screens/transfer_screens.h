// The transfer screens: bids, answers to offers, confirmations, loans and trials.
#pragma once
#include <cstdint>

#include "platform/date.h"

struct CLUB;
struct STAFF;
struct TRANSFER_OFFER;

// Shows the offer received for one of the manager's players, to answer it: open 1 opens
// it as a new stacked screen, 0 rewrites the bid screen already shown (switching from one
// club's offer to another's).
int open_offer_received_screen(int32_t offer, int open);
// The bid for the person: a new one (offer -1) or the manager's open bid to change.
int open_bid_screen(const STAFF* person, int32_t offer);
// A loan offer for the person (loan_bid_screen.cpp).
int open_loan_offer_screen(const STAFF* person);
// The view of an offer that changed or was turned down since it was drawn: slot 0 the
// offer, 1 the serial the manager saw (transfer_news_actions.cpp).
constexpr int CHANGED_SLOT_OFFER = 0, CHANGED_SLOT_SERIAL = 1;
constexpr int32_t CHANGED_DONE = 3;
int open_offer_changed_screen(int32_t offer, int32_t serial);
void draw_offer_changed_screen();
int offer_changed_screen_event(int widget);
// What became of the offer since the serial was seen: changed (0), rejected (1),
// withdrawn (2), accepted (3), or nothing to say (-1, the heading stands alone).
int offer_change_kind(const TRANSFER_OFFER* offer, int32_t serial);
// The answer dialog of a bid (answer 2: cancel it). The bid screens come later; until
// then it opens nothing: 0.
int open_offer_answer_dialog(int32_t offer, int answer, int32_t other);
// Takes a part-exchange player out of the bid (transfer_news_actions.cpp).
int open_remove_exchange_player_dialog(int32_t offer, int32_t person);

// ---- Trials and the loan confirmation (trial_offer_screen.cpp) ----
// "Offer trial": slot 0 the person, 1 the weeks (1..4, first 2), 2 the length's "-".
constexpr int TRIAL_SLOT_PERSON = 0, TRIAL_SLOT_WEEKS = 1, TRIAL_SLOT_MINUS = 2;
constexpr int32_t TRIAL_LESS = 1, TRIAL_MORE = 2, TRIAL_BACK = 3, TRIAL_OFFER = 4;
int open_trial_offer_screen(const STAFF* person);
void draw_trial_offer_screen();
int trial_offer_event(int widget);
// The confirmation of a trial or a loan offer: slot 0 the person, 1 the weeks or -1 for a
// loan, 2 and 3 the loan's end month and year, 4 the wage share, 5 cup matches, 6 against
// his own club, 7 the loan offer to change (-1 a new one) and 8 its serial.
constexpr int CONFIRM_OFFER_SLOT_PERSON = 0, CONFIRM_OFFER_SLOT_WEEKS = 1, CONFIRM_OFFER_SLOT_MONTH = 2,
              CONFIRM_OFFER_SLOT_YEAR = 3, CONFIRM_OFFER_SLOT_SHARE = 4, CONFIRM_OFFER_SLOT_CUP = 5,
              CONFIRM_OFFER_SLOT_OWN_CLUB = 6, CONFIRM_OFFER_SLOT_OFFER = 7, CONFIRM_OFFER_SLOT_SERIAL = 8;
constexpr int32_t CONFIRM_OFFER_NO = 1, CONFIRM_OFFER_YES = 2;
int open_loan_confirmation(const STAFF* person, int month, int year, int share, int cup, int own_club, int32_t offer);
int open_trial_confirmation(const STAFF* person, int weeks);
void draw_offer_confirmation();
int offer_confirmation_event(int widget);
// A loan's end: day min(today's day of month, 28) of the month and year.
DATE loan_end_date(int month, int year);

// ---- The transfer news actions and their dialogs (transfer_news_actions.cpp) ----
struct TRANSFER_OFFER;
// Where a transfer news item of the type leads for the offer its slot holds now, read
// with the serial the item kept: the changed-offer view, the type's own screen, or (a
// renegotiation only) a fresh bid.
constexpr int NEWS_ROUTE_CHANGED = 0, NEWS_ROUTE_SCREEN = 1, NEWS_ROUTE_FRESH_BID = 2;
int transfer_news_route(int type, int32_t serial, const TRANSFER_OFFER* offer);
// The news actions: the manager owning the item and its key; 1 when a screen opened.
int open_bid_news_screen(const STAFF* manager, int32_t key);
int counter_offer_news_action(const STAFF* manager, int32_t key);
int offer_contract_news_action(const STAFF* manager, int32_t key);
int renegotiate_news_action(const STAFF* manager, int32_t key);
int loan_offer_news_action(const STAFF* manager, int32_t key);
int loan_counter_offer_news_action(const STAFF* manager, int32_t key);
// The delay asked for a deal: slot 0 the manager, 1 the item's key, 2 the offer, 3 its
// serial when the dialog opened.
constexpr int DELAY_SLOT_MANAGER = 0, DELAY_SLOT_KEY = 1, DELAY_SLOT_OFFER = 2, DELAY_SLOT_SERIAL = 3;
constexpr int32_t DELAY_BACK = 1, DELAY_REJECT = 2, DELAY_ACCEPT = 3;
int open_transfer_delay_dialog(const STAFF* manager, int32_t key);
void draw_transfer_delay_dialog();
int transfer_delay_dialog_event(int widget);
// A part-exchange player out of the bid: slot 0 the offer, 1 the player, 2 the offer's
// serial when the dialog opened.
constexpr int REMOVE_SLOT_OFFER = 0, REMOVE_SLOT_PLAYER = 1, REMOVE_SLOT_SERIAL = 2;
constexpr int32_t REMOVE_NO = 1, REMOVE_YES = 2;
void draw_remove_exchange_player_dialog();
int remove_exchange_player_dialog_event(int widget);
// The fee the dialog names: the offer's fee with the player's value put back.
int64_t fee_without_exchange_player(const TRANSFER_OFFER* offer, const STAFF* player);

// ---- Confirm Transfer (confirm_transfer_screen.cpp) ----
constexpr int CONFIRM_DEAL_SLOT_OFFER = 0, CONFIRM_DEAL_SLOT_MANAGER = 1, CONFIRM_DEAL_SLOT_KEY = 2,
              CONFIRM_DEAL_SLOT_REASON = 3, CONFIRM_DEAL_SLOT_SERIAL = 4, CONFIRM_DEAL_SLOT_PLAYER = 5,
              CONFIRM_DEAL_SLOT_RESULT = 6;
constexpr int32_t CONFIRM_DEAL_NO = 1, CONFIRM_DEAL_BACK = 2, CONFIRM_DEAL_YES = 3, CONFIRM_DEAL_DELAY = 4;
int open_confirm_transfer_screen(const STAFF* manager, int32_t key);
void draw_confirm_transfer_screen();
int confirm_transfer_screen_event(int widget);
// The deal in one sentence as the manager's club sees it ("Sign ..." for the buyer).
void deal_sentence(const TRANSFER_OFFER& offer, const CLUB* club, char* out, int size);
// What the sentence counts: the fee, the appearance fees in force and the sell-on share of
// his value when in force.
int64_t deal_value(const TRANSFER_OFFER& offer);
// The delay or cancellation of the deal for the reason, naming the club the reason is
// about; the heading's text for a reason without a message of its own.
void deal_obstacle_text(int reason, const TRANSFER_OFFER& offer, const CLUB* club, int result, char* out, int size);

// ---- The loan bid screen (loan_bid_screen.cpp) ----
constexpr int LOAN_SLOT_PLAYER = 0, LOAN_SLOT_WAGE = 1, LOAN_SLOT_MOST_WAGE = 2, LOAN_SLOT_FIRST_MONTH = 3,
              LOAN_SLOT_FIRST_YEAR = 4, LOAN_SLOT_LAST_MONTH = 5, LOAN_SLOT_LAST_YEAR = 6, LOAN_SLOT_OFFER = 7,
              LOAN_SLOT_CONTRACT_OFFER = 8, LOAN_SLOT_SERIAL = 9, LOAN_SLOT_COUNTER = 10, LOAN_SLOT_SHARE = 11,
              LOAN_SLOT_MONTH = 12, LOAN_SLOT_YEAR = 13, LOAN_SLOT_CUP = 14, LOAN_SLOT_OWN_CLUB = 15,
              LOAN_SLOT_OFFERED = 16, LOAN_SLOT_COUNTERED = 21;
constexpr int32_t LOAN_END_LESS = 1, LOAN_END_MORE = 2, LOAN_SHARE_LESS = 3, LOAN_SHARE_MORE = 4, LOAN_BACK = 5,
                  LOAN_OFFER = 6, LOAN_WAGE = 7, LOAN_CUP = 8, LOAN_OWN_CLUB = 9, LOAN_NEGOTIATE = 10,
                  LOAN_ACCEPT = 11, LOAN_REJECT = 12, LOAN_NEGOTIATED_BID = 13, LOAN_RESET = 14, LOAN_CANCEL = 15;
void draw_loan_bid_screen();
int loan_bid_event(int widget);
// A loan contract's wage as a share of the player's wage, in whole percent: 100 for a
// player without a wage (0 when the loan pays none either).
int loan_wage_share(int64_t loan_wage, int64_t wage);

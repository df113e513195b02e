// The transfer screens: bids, answers to offers, confirmations, loans and trials.
#pragma once
#include <cstdint>

#include "platform/date.h"

struct STAFF;

// Opens the offer received for one of the manager's players, to answer it (flag 1 from
// the person screen). The answering screens come with the bid screen; until then it
// opens nothing: 0.
int open_offer_received_screen(int32_t offer, int flag);
// The bid for the person: a new one (offer -1) or the manager's open bid to change.
int open_bid_screen(const STAFF* person, int32_t offer);
// A loan offer for the person.
inline int open_loan_offer_screen(const STAFF* /*person*/) { return 0; }
// The view of an offer that changed or was turned down since it was drawn.
inline int open_offer_changed_screen(int32_t /*offer*/, int32_t /*serial*/) { return 0; }
// The answer dialog of a bid (answer 2: cancel it). The bid screens come later; until
// then it opens nothing: 0.
int open_offer_answer_dialog(int32_t offer, int answer, int32_t other);
// Takes a part-exchange player out of the bid; until the bid screens come it opens
// nothing: 0.
inline int open_remove_exchange_player_dialog(int32_t /*offer*/, int32_t /*person*/) { return 0; }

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

// The person screen's small transfer dialogs, each stacked over the screen that opened it:
// why an approach is refused, shortlisting a player, withdrawing a bid, listing or
// releasing one of the club's players and ending a loan early.
#pragma once
#include <cstdint>

class COMP_TEXT;
struct CLUB;
struct STAFF;

// The dialogs' title box: the text in the club's home kit (white on navy without a club).
void transfer_dialog_title(const CLUB* club, const char* text);
// The dialogs' body: the text with its links in the box below the heading.
void transfer_dialog_body(const COMP_TEXT& text);

// The refusal: slot 0 the person, 1 the club, 2 the reason, 3 the club he is set to join
// (reasons 18 and 32), 4 the approach (0 bid, 1 loan, 2 trial, else signing).
constexpr int32_t REFUSAL_BACK = 1;
int open_transfer_refusal_screen(const STAFF* person, const CLUB* club, int reason, int kind);
void draw_transfer_refusal_screen();
int message_screen_event(int widget);
// The heading and the sentence of a refusal, as the screen draws them.
void transfer_refusal_heading(const STAFF* person, int kind, char* out, int size);
void transfer_refusal_text(const STAFF* person, const CLUB* club, int reason, const CLUB* joining, int kind, char* out,
                           int size);

// Shortlist: slot 0 the person, slot 1 1 add, 0 remove.
constexpr int32_t SHORTLIST_YES = 1, SHORTLIST_NO = 2;
int open_shortlist_dialog(const STAFF* person, int add);
void draw_shortlist_dialog();
int shortlist_dialog_event(int widget);
// After the manager shortlisted the player: the press may hear that his club is interested.
// 1 when a story went to the press.
int try_interest_story(const STAFF* person, const STAFF* manager);

// Withdraw a bid: slot 0 the offer, slot 1 its serial.
constexpr int32_t WITHDRAW_NO = 1, WITHDRAW_YES = 2;
int open_withdraw_bid_dialog(int32_t offer);
void draw_withdraw_bid_dialog();
int withdraw_bid_dialog_event(int widget);

// Listing and release: slot 0 the person, slot 1 the list (0 transfer, 1 loan) or the
// compensation.
constexpr int32_t LISTING_NO = 1, LISTING_YES = 2;
int open_listing_dialog(const STAFF* person, int loan);
void draw_listing_dialog();
int listing_dialog_event(int widget);
int open_release_dialog(const STAFF* person);
void draw_release_dialog();
int release_dialog_event(int widget);
// What his club pays him when he is released now: the wages left of a fixed term, a
// quarter of them when he wants to go, nothing for any other contract.
int32_t release_compensation(const STAFF* person);

// Ending a loan early: slot 0 the player, slot 1 his present club.
constexpr int32_t END_LOAN_NO = 1, END_LOAN_YES = 2;
constexpr int32_t DIALOG_END_LOAN = 71;
int open_end_loan_dialog(const STAFF* player);
void draw_end_loan_dialog();
int end_loan_event(int widget);

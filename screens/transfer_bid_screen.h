// The transfer bid screen and the answers given on it: a bid the manager composes for a
// player of another club, his bid under way, and another club's bid for one of his own
// players. Everything he edits is the seat's bid in progress; the market hears of it only
// at Yes in an answer dialog. Offers are held by id and serial, looked up at every use.
#pragma once
#include <cstdint>
#include <vector>

struct CLUB;
struct STAFF;
struct TRANSFER_OFFER;

// ---- the bid screen ----
constexpr int BID_SLOT_PERSON = 0, BID_SLOT_OFFER = 1, BID_SLOT_SERIAL = 3, BID_SLOT_REMOVE = 4, BID_SLOT_OWN = 6,
              BID_SLOT_READ_ONLY = 7;
// The widgets the steps change in place, -1 until drawn: each row's label (the appearance
// rows: their "-") with its "-", value and "+" after it, the total, the answer button and
// "Reset".
constexpr int BID_SLOT_FEE_ROW = 15, BID_SLOT_INSTALMENTS_ROW = 16, BID_SLOT_SELL_ON_ROW = 17,
              BID_SLOT_LEAGUE_MINUS = 18, BID_SLOT_INTL_MINUS = 19, BID_SLOT_TOTAL = 20, BID_SLOT_ANSWER = 21,
              BID_SLOT_RESET = 22;
constexpr int32_t BID_OFFER = 1, BID_CANCEL = 2, BID_FEE_UP = 3, BID_FEE_DOWN = 4, BID_FEE_EQUAL = 5, BID_FEE_PRESET = 6,
                  BID_INSTALMENTS = 7, BID_INSTALMENTS_UP = 8, BID_INSTALMENTS_DOWN = 9, BID_SELL_ON = 10,
                  BID_SELL_ON_UP = 11, BID_SELL_ON_DOWN = 12, BID_LEAGUE = 13, BID_LEAGUE_APPS = 14,
                  BID_LEAGUE_UP = 15, BID_LEAGUE_DOWN = 16, BID_LEAGUE_PRESET = 17, BID_INTL = 18, BID_INTL_APPS = 19,
                  BID_INTL_UP = 20, BID_INTL_DOWN = 21, BID_INTL_PRESET = 22, BID_EXCHANGE = 25, BID_RESET = 26,
                  BID_REJECT = 27, BID_NEGOTIATE = 28, BID_ACCEPT = 29, BID_REMOVE = 30, BID_REMOVE_PLAYER = 31,
                  BID_NEGOTIATED = 32, BID_BACK = 33, BID_PUBLIC = 34, BID_DELAY = 35, BID_BOARD_LIMIT = 37,
                  BID_VALUE = 38, BID_OTHER_OFFER = 39;
// The most part-exchange players a bid takes, and the delays a bid may be given.
constexpr int BID_EXCHANGE_MOST = 5, BID_DELAYS_MOST = 3;
// The bounds of the terms.
constexpr int32_t BID_FEE_MOST = 49999999, BID_APPEARANCE_FEE_LEAST = 1000, BID_APPEARANCE_FEE_MOST = 50000000;
constexpr int BID_INSTALMENTS_STEP = 6, BID_INSTALMENTS_MOST = 24, BID_SELL_ON_STEP = 5, BID_SELL_ON_FIRST = 10,
              BID_SELL_ON_MOST = 25;

void draw_bid_screen();
int bid_screen_event(int widget);
void bid_screen_cleanup();
// The ten amounts of the money drop-downs, in base units of the display currency now.
std::vector<int32_t> bid_presets();
// The next number of appearances after n: 1, 10, 20, 30, 40, 50, then 1 again.
int next_appearances(int n);
// A term switched off or on: its value negated, or its first value when it had none
// (value: the player's value, for the appearance fees).
int32_t switch_term(int32_t term, int32_t first);
int32_t appearance_fee_first(const STAFF* person);
// The total the list shows: the display values of the fee, the appearance fees in force
// and the part-exchange players' values.
int64_t bid_total_display(const TRANSFER_OFFER& bid);
// The seat's bid in progress goes, with what the part-exchange picks took off its fee.
void drop_bid_in_progress();
TRANSFER_OFFER* seat_bid_in_progress();

// ---- the answers ----
// The answer dialog's, reject screen's and refused message's first slot: the seat's bid
// in progress; -1 none; an offer id: that stored offer itself (nothing is dropped).
constexpr int32_t ANSWER_BID_IN_PROGRESS = -2;
constexpr int ANSWER_SLOT_BID = 0, ANSWER_SLOT_CODE = 1, ANSWER_SLOT_OFFER = 2, ANSWER_SLOT_SERIAL = 3;
constexpr int REJECT_SLOT_BID = 0, REJECT_SLOT_OFFER = 1, REJECT_SLOT_REASON = 2, REJECT_SLOT_SERIAL = 3;
constexpr int REFUSED_SLOT_BID = 0, REFUSED_SLOT_ANSWER = 1, REFUSED_SLOT_REASON = 2, REFUSED_SLOT_OFFER = 3;
constexpr int32_t ANSWER_CODE_SUBMIT = 1, ANSWER_CODE_CANCEL = 2, ANSWER_CODE_REJECT = 27, ANSWER_CODE_NEGOTIATE = 28,
                  ANSWER_CODE_ACCEPT = 29, ANSWER_CODE_DELAY = 35;
constexpr int32_t ANSWER_NO = 2, ANSWER_YES = 3;
constexpr int32_t REJECT_REASON = 1, REJECT_YES = 2, REJECT_NO = 3, REJECT_ALL = 4;
// The reasons the reject screen lists, in its order.
constexpr int REJECT_REASONS[7] = {0, 512, 1024, 8192, 4096, 10, 2048};

// The same as open_offer_answer_dialog, for terms seen under the serial.
int open_offer_answer_dialog_seen(int32_t bid, int answer, int32_t offer, int32_t serial);
void draw_offer_answer_dialog();
int offer_answer_dialog_event(int widget);
int open_reject_bid_screen(int32_t bid, int32_t offer, int reason, int32_t serial);
void draw_reject_bid_screen();
int reject_bid_screen_event(int widget);
// Why the club may not give the answer (27 reject, 28 negotiate, 35 delay): the seller's
// reason (27 a release clause, any other his board).
int open_answer_refused_screen(int32_t bid, int answer, int reason, int32_t offer);
void draw_answer_refused_screen();
// Whether the reason may be given for the offer: 0, 512 and 1024 always, the others as the
// market allows.
bool reject_reason_choosable(int reason, const TRANSFER_OFFER* offer);
// The open bids for the player the reject screen counts: his offers in state 0.
std::vector<int32_t> pending_bids(const STAFF* person);

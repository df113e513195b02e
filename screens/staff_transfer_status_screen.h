// "Set Staff Transfer Status": the manager's choice of a player's or staff member's
// asking price, squad status and listing, opened from the squad lists, the person screen
// and the news. Nothing changes before "Set".
#pragma once
#include <cstdint>

struct STAFF;

constexpr int STATUS_SLOT_PERSON = 0, STATUS_SLOT_PRICE = 1, STATUS_SLOT_MINUS = 2, STATUS_SLOT_STATUS = 3,
              STATUS_SLOT_LISTED = 4, STATUS_SLOT_LOAN = 5, STATUS_SLOT_AT_REQUEST = 6, STATUS_SLOT_NEWS_MANAGER = 7,
              STATUS_SLOT_NEWS_KEY = 8, STATUS_SLOT_FLAG = 9, STATUS_SLOT_AUTO = 10, STATUS_SLOT_CLUB = 11,
              STATUS_SLOT_CRISIS = 12, STATUS_SLOT_REQUEST = 13, STATUS_SLOT_GRIEVANCES = 14, STATUS_SLOT_VALUE = 15;
constexpr int32_t STATUS_VALUE_LINK = 1, STATUS_MINUS = 2, STATUS_PLUS = 3, STATUS_BACK = 4, STATUS_AUTO = 5,
                  STATUS_SET = 6, STATUS_SQUAD = 7, STATUS_LOAN = 8, STATUS_LISTED = 9, STATUS_REQUEST = 10,
                  STATUS_PRESET = 11;
constexpr int STATUS_PRESETS = 10;

// Pushes the stacked screen for the person and the manager's club; news_manager and
// news_key name the news item it answers (none, -1 from the lists). 1 when it opened.
int open_staff_transfer_status_screen(const STAFF* person, const STAFF* news_manager, int32_t news_key, int flag);
void draw_staff_transfer_status_screen();
int staff_transfer_status_event(int widget);
// "Set": the asking price and squad status go to the market, the listing to his contract
// (and the answer to the news item it came from).
void set_staff_transfer_status();
// The Respond of a person's question about his future (news 3009).
int staff_transfer_status_news_action(const STAFF* manager, int32_t key);

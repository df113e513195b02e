// "Transfers": the moves completed in the world in one month or one calendar year, for
// every nation or one, highest fees first.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/date.h"
#include "transfer/transfer_manager.h"

// The screen's slots.
constexpr int TRANSFERS_SLOT_NATION = 0;  // -1 all nations
constexpr int TRANSFERS_SLOT_MONTH = 1;   // 0..11
constexpr int TRANSFERS_SLOT_YEAR = 2;
constexpr int TRANSFERS_SLOT_BY_MONTH = 3;  // 1 by month, 0 by year
constexpr int TRANSFERS_SLOT_LIST = 4;
constexpr int TRANSFERS_SLOT_COUNT = 5;
constexpr int TRANSFERS_SLOT_PAGE = 6;
constexpr int TRANSFERS_SLOT_PAGES = 7;
constexpr int TRANSFERS_SLOT_ROW = 8;
constexpr int TRANSFERS_SLOT_AREA = 9;

// Its actions.
constexpr int32_t TRANSFERS_PERIOD_MODE = 1;  // value: 1 month, 0 year
constexpr int32_t TRANSFERS_PREVIOUS = 2, TRANSFERS_NEXT = 3;
constexpr int32_t TRANSFERS_NATION = 4;  // value: nation, -1 all
constexpr int32_t TRANSFERS_PAGE_FIRST = 5, TRANSFERS_PAGE_BACK = 6, TRANSFERS_PAGE_FORWARD = 7,
                  TRANSFERS_PAGE_LAST = 8;

// The period shown, kept between the game's start month and the current month.
struct TRANSFERS_PERIOD {
  int32_t month = 0;
  int32_t year = 0;
  bool by_month = true;
};
// The period one step back (-1) or on (+1); unchanged at either end.
TRANSFERS_PERIOD step_transfers_period(const TRANSFERS_PERIOD& period, int step, const DATE& start, const DATE& today);
// The mode changed; a month outside the game's months is brought within them.
TRANSFERS_PERIOD transfers_period_mode(const TRANSFERS_PERIOD& period, bool by_month, const DATE& start,
                                       const DATE& today);

// The period's moves, of the nation's clubs when one is given (either club), highest fee
// first, loans after the other moves of their fee, then by date and person.
std::vector<PAST_TRANSFER> gather_transfers(const TRANSFERS_PERIOD& period, int32_t nation);

int open_transfers_list_screen();
void draw_transfers_list_screen();
int transfers_list_screen_event(int widget);
void free_transfers_list();

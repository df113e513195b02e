// The date choice of a friendly being arranged: the coming days with the club's fixtures
// and its availability, pages of them, and the one date of a home or away friendly, up
// to ten of a tour or the consecutive days of a tournament; Next hands the choice to the
// friendly competition.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/date.h"

struct CLUB;
struct NATION;

// The screen's commands.
constexpr int32_t ARRANGE_PAGE_FIRST = 1, ARRANGE_PAGE_BACK = 2, ARRANGE_PAGE_ON = 3, ARRANGE_PAGE_LAST = 4;
constexpr int32_t ARRANGE_CONFIGURE = 5;   // a tournament's rules
constexpr int32_t ARRANGE_FIXTURE = 6;     // value: the fixture's watch-link place
constexpr int32_t ARRANGE_UNCHOOSE = 7;    // value: the row
constexpr int32_t ARRANGE_CHOOSE = 8;      // value: the row
constexpr int32_t ARRANGE_CANCEL = 9;
constexpr int32_t ARRANGE_NEXT = 10;
constexpr int ARRANGE_PAGES = 20;
constexpr int ARRANGE_MOST_DATES = 10;

// A tournament's rules as the arranging chooses them.
struct TOURNAMENT_SETTINGS {
  char name[200] = "";
  uint8_t type = 2;            // 2 league, 1 cup
  uint8_t points_for_win = 3;
  uint8_t separator = 1;
  int16_t extra_time = 0;
  int16_t decider = 0;
  int16_t teams = 4;
};

// The chosen dates after the day is chosen (or, with unchoose, given back) for the kind
// (FRIENDLY_TYPE_HOME, _AWAY, _TOUR_DATE, _CUP_OTHER) and a tournament's type.
void choose_friendly_date(int kind, int tournament_type, std::vector<DATE>* chosen, const DATE& day, bool unchoose);
// The page after a page command, within 1..ARRANGE_PAGES.
int arrange_page_after(int page, int32_t command);

// Opens the date choice for the club (a tour: of the nation). 1 when it opened; with no
// club, or a tour without a nation, a report and nothing opens.
int open_arrange_friendly_screen(const CLUB* club, int kind, const NATION* nation);
void draw_arrange_friendly_screen();
int arrange_friendly_event(int hit);

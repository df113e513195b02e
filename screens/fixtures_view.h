// The club screen's Fixtures view: one season of the club's fixtures and results, and for
// the first team each day with a proposed friendly, a tour date or a friendly tournament
// not yet built; for the viewer's own club the Arrange menu and a cancel mode in which a
// row's friendly, proposal, tour or tournament is picked for cancelling.
#pragma once
#include <cstdint>

#include "platform/date.h"

struct CLUB;

// The view's actions.
constexpr int32_t FIXTURES_SEASON_BACK = 16;
constexpr int32_t FIXTURES_SEASON_ON = 17;
constexpr int32_t FIXTURES_CANCEL_MODE = 18;
constexpr int32_t FIXTURES_ARRANGE = 19;      // value: FRIENDLY_TYPE_HOME, _AWAY, _TOUR_DATE, _CUP_OTHER
constexpr int32_t FIXTURES_DATE = 20;         // value: the fixture's watch-link place
constexpr int32_t FIXTURES_FRIENDLY = 21;     // value: the fixture's watch-link place
constexpr int32_t FIXTURES_PROPOSAL = 22;     // value: the row's day (fixtures_day_value)
constexpr int32_t FIXTURES_TOUR = 23;         // value: the row's day
constexpr int32_t FIXTURES_TOURNAMENT = 24;   // value: the tournament entry's place
constexpr int32_t FIXTURES_LEAVE_CANCEL = 25;

// The confirmations' dialog codes; 16 and 17 hand a tournament entry back to the view.
constexpr int32_t FIXTURES_SHOW_INVITED = 16;
constexpr int32_t FIXTURES_SHOW_INVITED_NEW = 17;
constexpr int32_t FIXTURES_CONFIRM_FRIENDLY = 18;
constexpr int32_t FIXTURES_CONFIRM_PROPOSAL = 19;
constexpr int32_t FIXTURES_CONFIRM_TOUR = 20;
constexpr int32_t FIXTURES_CONFIRM_TOURNAMENT = 21;

// The season the view shows for the asked year (slot 12): a season is named by the year
// it starts in; a nation's two-year season before its start day still shows the season
// that began the year before. The buttons step while back or on is set.
struct FIXTURES_SEASON {
  int year = 0;       // the season shown
  int last_year = 0;  // the latest season with fixtures
  DATE start, end;    // end not included
  bool back = false, on = false;
  bool national = false;
};
FIXTURES_SEASON fixtures_season(const CLUB* club, int asked_year);

// A day as a widget value, and back.
int32_t fixtures_day_value(const DATE& day);
DATE fixtures_value_day(int32_t value);

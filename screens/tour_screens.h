// The tour's own screens: the choice of the nation to tour, before its dates, and the
// clubs of the toured nation, from which the manager asks one to host a tour date (the
// club screen's Invite Club serves the tour while this list is open).
#pragma once
#include <cstdint>
#include <vector>

#include "platform/date.h"

struct CLUB;
struct FRIENDLY_TOUR;
struct NATION;

// The nation choice's commands.
constexpr int32_t TOUR_NATION_FILTER = 1;  // value: 1 available only, 0 every nation
constexpr int32_t TOUR_NATION_CHOOSE = 2;  // value: the nation
constexpr int32_t TOUR_NATION_CANCEL = 3;
constexpr int32_t TOUR_NATION_NEXT = 4;
// The club list's command.
constexpr int32_t TOUR_CLUBS_CANCEL = 1;

// A tour's earliest date (its dates as stored need not be in order).
DATE tour_first_day(const FRIENDLY_TOUR& tour);
// The nations a club may be offered for a tour, by short name: of a continent, of class
// 1 or 2 with a value, not its own; with `available` only those its reach allows.
std::vector<const NATION*> tour_nations(const CLUB* club, bool available);
// Whether the club's reach allows the nation: any at level 5, its continent's at 4, else
// its own continent and region.
bool tour_nation_allowed(const CLUB* club, const NATION* nation);

// Stacked screens; 1 when opened, else a report.
int open_tour_nation_screen(const CLUB* club);
void draw_tour_nation_screen();
int tour_nation_event(int hit);
// The tour is marked as being arranged while its list is open.
int open_tour_clubs_screen(FRIENDLY_TOUR* tour);
void draw_tour_clubs_screen();
int tour_clubs_event(int hit);

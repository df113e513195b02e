// The "Inf" column of every player list: one code for the most pressing fact about a
// player, its text, colours and link.
#pragma once
#include <cstddef>
#include <cstdint>

struct CLUB;
struct FIXTURE;
struct STAFF;

// The codes, in numeric order (they are not tested in this order).
constexpr uint8_t STATUS_NO_WORK_PERMIT = 1;
constexpr uint8_t STATUS_CUP_INELIGIBLE = 2;
constexpr uint8_t STATUS_INELIGIBLE = 3;
constexpr uint8_t STATUS_INTERNATIONAL = 4;
constexpr uint8_t STATUS_SUSPENDED = 5;
constexpr uint8_t STATUS_INJURED = 6;           // injury state 2: cannot play
constexpr uint8_t STATUS_FOREIGN = 7;           // counts against the fixture's foreign limit
constexpr uint8_t STATUS_DOUBTFUL = 8;          // injury state 1
constexpr uint8_t STATUS_NON_EU = 9;            // counts against the fixture's non-EU limit
constexpr uint8_t STATUS_ONE_BOOKING = 10;      // one more booking brings a ban
constexpr uint8_t STATUS_TRANSFER_LISTED = 11;  // as the viewing manager sees it
constexpr uint8_t STATUS_WANTED = 12;
constexpr uint8_t STATUS_REQUESTED_LISTING = 13;
constexpr uint8_t STATUS_LISTED_BY_CLUB = 14;
constexpr uint8_t STATUS_LOAN_LISTED = 15;
constexpr uint8_t STATUS_ROLLING_CONTRACT = 16;
constexpr uint8_t STATUS_RETIRING = 17;
constexpr uint8_t STATUS_LEAVING_FREE = 18;
constexpr uint8_t STATUS_UNHAPPY = 19;
constexpr uint8_t STATUS_NO_SQUAD_STATUS = 20;  // a type-2 contract without squad status
constexpr uint8_t STATUS_AWOL = 21;
constexpr uint8_t STATUS_TIRED = 22;            // fitness below 65 %
constexpr uint8_t STATUS_SCOUTED = 23;
constexpr uint8_t STATUS_TRANSFER_AGREED = 24;
constexpr uint8_t STATUS_NONE = 25;

// A person loaded from the world, not one generated to fill a squad: only real people
// carry contracts, listings, interest and scouting.
bool is_real_person(const STAFF* person);

// The person's code on the club's list (none: the codes that need no club) for the
// fixture (none: no fixture codes). For code 4 the international status template goes
// to text when given (player_status_text formats it). 0 after a report for no person.
uint8_t player_status_code(const STAFF* person, const CLUB* club, const FIXTURE* fixture, char* text = nullptr,
                           std::size_t text_size = 0);

// The code's cell text (the international status text for 4); empty for 21 and 25.
int player_status_text(uint8_t code, const char* international, char* text, std::size_t capacity);

// The status cell of a list: colours 0xRRGGBB; action 0 not clickable.
struct PLAYER_STATUS_CELL {
  uint8_t code = STATUS_NONE;
  char text[16] = {};
  uint32_t face = 0;
  uint32_t ink = 0;
  int32_t action = 0;  // 2005 national team, 2008/2009 injuries and bans, 2010 contract, 2011 transfer
  int32_t value = -1;  // the person, or the national team for 2005
};
PLAYER_STATUS_CELL player_status_cell(const STAFF* person, const CLUB* club, const FIXTURE* fixture);

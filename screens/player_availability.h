// Whether a player can play for a club in a fixture: the squad view, the player lists'
// availability filter, the next match's team news and the team selection check ask the
// same tests.
#pragma once
#include <cstdint>

struct CLUB;
struct DATE;
struct FIXTURE;
struct STAFF;

// Why a player may not play, each test on its own (the team selection check names the
// first that applies to anyone in the squad).
struct PLAYER_ABSENCE {
  bool international = false;  // away with a national team on the date
  bool loaned_out = false;     // out on loan from the club
  uint8_t ineligible = 0;      // the competition's reason, 0 none
  bool banned = false;
  bool injured = false;
  bool no_permit = false;
  bool any() const { return international || loaned_out || ineligible || banned || injured || no_permit; }
};

// The services asked, in the order above; a test puts fakes in their place.
struct PLAYER_ABSENCE_TESTS {
  bool (*international)(const STAFF* person, const DATE& date, const CLUB* club);
  bool (*loaned_out)(const STAFF* person, const CLUB* club);
  uint8_t (*ineligible)(const STAFF* person, const FIXTURE* fixture);
  bool (*banned)(const STAFF* person, const FIXTURE* fixture);
  bool (*injured)(const STAFF* person);
  bool (*no_permit)(const STAFF* person, const CLUB* club);
};
PLAYER_ABSENCE_TESTS& player_absence_tests();
PLAYER_ABSENCE_TESTS real_player_absence_tests();

// Every test for the person in the fixture for the club (all needed).
PLAYER_ABSENCE player_absence(const STAFF* person, const FIXTURE* fixture, const CLUB* club, const DATE& date);

// 1 when the person may play for the club in the fixture (no fixture: 1), else 0: not
// when injured out, out on loan from the club, ineligible, away with a national team,
// suspended or without the work permit he needs. No person, club or date: 0.
int is_player_available_for_fixture(const STAFF* person, const FIXTURE* fixture, const CLUB* club, const DATE* date);

// Whether a player can play for a club in a fixture: the squad view, the player lists'
// availability filter and the next match's team news ask the same test.
#pragma once
#include <cstdint>

struct CLUB;
struct DATE;
struct FIXTURE;
struct STAFF;

// 1 when the person may play for the club in the fixture (no fixture: 1), else 0: not
// when injured out, out on loan from the club, ineligible, away with a national team,
// suspended or without the work permit he needs. No person, club or date: 0.
int is_player_available_for_fixture(const STAFF* person, const FIXTURE* fixture, const CLUB* club, const DATE* date);

// Stateless services the competitions share.
#pragma once
#include <cstdint>

struct CLUB;
struct FIXTURE;

// The club's relation to the fixture's ground: 1 home, 2 away, 3 neutral.
uint8_t get_fixture_venue_relation(const CLUB* club, const FIXTURE* fixture);
// Whether competition record i is a nation's domestic division.
bool is_domestic_division(int32_t index);

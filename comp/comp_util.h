// Stateless services the competitions share.
#pragma once
#include <cstdint>

struct CLUB;
struct COMP_RECORD;
struct FIXTURE;

// Whether the record index is that of the well-known record an index global holds (a
// global of -1, a record the world lacks, never matches).
inline bool is_key_record(int32_t key, int32_t index) { return key >= 0 && index == key; }

// The club's relation to the fixture's ground: 1 home, 2 away, 3 neutral.
uint8_t get_fixture_venue_relation(const CLUB* club, const FIXTURE* fixture);
// Whether competition record i is a nation's domestic division.
bool is_domestic_division(int32_t index);
// The club that finished in the place (0 winner, 1 runner-up, 2 third) of the
// competition's most recent recorded season; none without an entry. Another place is an
// error line and none.
CLUB* find_comp_history_club(const COMP_RECORD* comp, int place);

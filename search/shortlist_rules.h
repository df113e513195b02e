// What the computer clubs' shortlist work shares between its searches and its approaches:
// who runs a club, what its scouts know, a person's injury, and the sums worked in 64 bits.
#pragma once
#include <cstdint>

class SHORTLIST_MANAGER;
struct CLUB;
struct SHORTLIST_ENTRY;
struct STAFF;

namespace shortlist_rules {

constexpr uint8_t LOAN_TARGET = 0x01;     // SHORTLIST_ENTRY::flags
constexpr uint8_t RIVAL_INTEREST = 0x20;  // SHORTLIST_ENTRY::flags

// Who runs the club: a human manager now (active), or one away whose holiday setting 4
// says how far the computer may deal for him (1 not at all, 2 only for people his scouts
// know).
struct CLUB_RUNNER {
  bool human = false;
  bool active = false;
  int setting = 0;
};
CLUB_RUNNER runner_of(const CLUB* club);

// Whether the club's scouts have reported on the person.
bool scouts_know(const STAFF* person, const CLUB* club);

int32_t clamp32(int64_t v);
int64_t trunc64(double v);
// A draw over a positive range only: 0 for a range of 1 or less.
int32_t positive_draw(int64_t n);

// The days the person's current injury keeps him out, 0 when fit.
int injury_days_out(const STAFF* person);
// A value less factor x (days out beyond the free days)², worked in 64 bits: a long injury
// would overflow 32.
int32_t less_injury(int64_t value, const STAFF* person, int free_days, int64_t factor);

}  // namespace shortlist_rules

// Player retirement and regeneration, as far as the rest of the game asks about it.
#pragma once
#include <cstdint>

struct STAFF;

// The retirement states kept in bits 4-5 of the person's runtime flags.
constexpr int RETIREMENT_NONE = 0, RETIREMENT_ANNOUNCED = 1, RETIREMENT_RETIRED = 2;

// A person's entry in the retirement queue: its kind and its two flags.
struct RETIREMENT_CANDIDATE {
  int32_t person;
  uint8_t kind;
  uint8_t flags[2];
};

class PLAYER_REGEN {
 public:
  // The person's retirement state, 0 without a runtime record.
  static int retirement_state(const STAFF* person);
  // Whether the person has an entry in the retirement queue; the queue is not kept yet,
  // so nobody has one.
  static bool is_candidate(const STAFF* person);
  // The person's queue entry of the list (1 the retirements); none while no queue is kept.
  static const RETIREMENT_CANDIDATE* find_candidate(const STAFF*, int /*list*/) { return nullptr; }
  // An injury ends the player's career: he announces his retirement (the light-training
  // day count is kept for the retirement news).
  static void retire_through_injury(STAFF* person, int days);
};

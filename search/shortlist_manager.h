// The computer clubs' shortlists, as far as the rest of the game offers players to them.
#pragma once
#include <cstdint>

struct STAFF;

class SHORTLIST_MANAGER {
 public:
  // Offers the player to other clubs (force skips the reputation floor). The clubs keep
  // no shortlists yet, so the offers are only counted.
  void spread_interest(const STAFF* player, int force);
  int32_t offers_made() const { return offers_; }

 private:
  int32_t offers_ = 0;
};

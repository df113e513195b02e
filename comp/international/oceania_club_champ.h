// OCEANIA_CLUB_CHAMP: the Oceania club championship, every second year in August at the
// host's grounds: eight clubs of the Oceanian nations in two groups of four, then fixed
// single-match semi finals and a final. The host alternates between Australia and New
// Zealand.
#pragma once
#include "comp/international/club_group_cup.h"

class OCEANIA_CLUB_CHAMP final : public CLUB_GROUP_CUP {
 public:
  OCEANIA_CLUB_CHAMP(int16_t year, COMP_RECORD* record);
  static const CLUB_GROUP_TABLE& table();

  void next_edition() override;
  void rank_teams() override;
  // False when the world holds no club of the nations the places draw from besides
  // Australia (a world without the islands' clubs); one with too few is reported.
  bool world_has_entrants() override;

 protected:
  void choose_entrants() override;

 private:
  // The clubs of the nations, in their order.
  static std::vector<CLUB*> pool(const std::vector<int32_t>& nations);
  // The strongest club of the nations' pool, and the strongest of another nation of it.
  std::vector<CLUB*> two_of_pool(const std::vector<int32_t>& nations) const;
};

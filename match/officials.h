// The game's referees: each referee's season record of matches, marks and cards. Until the
// referee pools and "off.dat" land, the object keeps the season records alone.
#pragma once
#include <cstdint>
#include <vector>

#pragma pack(push, 1)
struct OFFICIAL_SEASON {
  int32_t referee;       // index in the officials table
  float average_mark;    // sum of marks / matches
  int16_t yellow_cards;
  int16_t mark_sum;
  int16_t matches;
  uint8_t grade;
  uint8_t red_cards;
};
#pragma pack(pop)
static_assert(sizeof(OFFICIAL_SEASON) == 16);

class OFFICIALS_MANAGER {
 public:
  // One fresh season record per referee of the officials table.
  OFFICIALS_MANAGER();

  // A match's mark for its referee (mark 1..10); an index outside the table is ignored.
  void record_referee_mark(int32_t referee, int32_t red_cards, int32_t yellow_cards, int32_t mark);
  void clear_used_today();

  std::vector<OFFICIAL_SEASON> season;
  std::vector<uint8_t> used_today;
  int32_t count = 0;
};

// The game's officials manager; none before a game has one.
extern OFFICIALS_MANAGER* officials_manager;

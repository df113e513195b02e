// The least form of the best-team picker.
#include "match/team_selection.h"

#include <vector>

#include "database/database.h"

namespace {

BEST_TEAM_PICKER replacement = nullptr;

// The best of the person's ratings for the roles of the position code, 0 without
// playing data.
int role_rating(const STAFF* person, int16_t position) {
  const PLAYER* p = person ? player_at(person->player_data) : nullptr;
  if (!p) return 0;
  const uint8_t ratings[] = {p->goalkeeper, p->sweeper, p->defender, p->defensive_midfielder,
                             p->midfielder, p->attacking_midfielder, p->attacker};
  int best = 0;
  for (int bit = 0; bit < 7; ++bit)
    if (position & (1 << bit) && ratings[bit] > best) best = ratings[bit];
  return best;
}

bool least_pick(STAFF** candidates, int8_t count, const int16_t* positions, int8_t pitch, int8_t bench,
                STAFF** out) {
  const int slots = (pitch > 0 ? pitch : 0) + (bench > 0 ? bench : 0);
  if (!out) return false;
  for (int s = 0; s < slots; ++s) out[s] = nullptr;
  if (!candidates || count <= 0 || !positions || slots == 0) return false;
  std::vector<bool> placed(static_cast<std::size_t>(count), false);
  for (int s = 0; s < slots; ++s) {
    int best = -1, best_rating = 0;
    for (int c = 0; c < count; ++c) {
      if (placed[static_cast<std::size_t>(c)] || !candidates[c] || !player_at(candidates[c]->player_data)) continue;
      const int r = role_rating(candidates[c], positions[s]);
      if (best == -1 || r > best_rating) {
        best = c;
        best_rating = r;
      }
    }
    if (best == -1) break;
    placed[static_cast<std::size_t>(best)] = true;
    out[s] = candidates[best];
  }
  return true;
}

}  // namespace

bool pick_best_team(STAFF** candidates, int8_t count, const int16_t* positions, int8_t pitch, int8_t bench,
                    STAFF** out, uint32_t flags, const CLUB* club) {
  if (replacement) return replacement(candidates, count, positions, pitch, bench, out, flags, club);
  return least_pick(candidates, count, positions, pitch, bench, out);
}

void set_best_team_picker(BEST_TEAM_PICKER picker) { replacement = picker; }

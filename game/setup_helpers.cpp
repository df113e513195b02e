// The set-up's helpers that creating, loading and destroying a game share.
#include <new>

#include "comp/comp.h"
#include "comp/key_nation.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "game/game.h"
#include "game/game_objects.h"
#include "platform/failure.h"
#include "state/game_globals.h"

namespace {
// Picks the date a new game begins on and keeps the table that finds a running competition by its
// record id. Both jobs walk key_nations, so their results follow what that table holds at the
// call. The index borrows the COMP objects, and freeing it leaves them alone.
constexpr const char* kSource = "Setup";
}

// With a start nation set, no other group counts; without one, the first selected nation in table
// order decides. 0 means that no group matched and game_start_date is unchanged.
int choose_start_date() {
  for (int i = 0; i < KEY_NATION_GROUPS; ++i) {
    const KEY_NATION& group = key_nations[i];
    const NATION* nation = group.nation_record();
    if (!nation) continue;
    if (start_nation >= 0) {
      if (group.nation != start_nation) continue;
      game_start_date = group.season_start;
      // European seasons of 2000 are joined by 1 September at the latest.
      if (nation->continent == idx::EUROPE && game_start_date.get_year() == 2000) {
        // Months count from 0, so 8 is September.
        const DATE first_september(1, 8, 2000, -1);
        if (game_start_date.is_after(first_september)) game_start_date = first_september;
      }
      return 1;
    }
    if (nation->activity & NATION_SELECTED) {
      game_start_date = group.season_start;
      return 1;
    }
  }
  return 0;
}

int build_competition_index() {
  free_competition_index();
  const int32_t count = db_comp_count > 0 ? db_comp_count : 0;
  // The trailing parentheses null the slots, so an id without a competition reads as null. A count
  // of 0 still allocates one slot.
  running_competitions = new (std::nothrow) COMP*[static_cast<std::size_t>(count > 0 ? count : 1)]();
  if (!running_competitions) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  running_competition_count = count;
  for (const KEY_NATION& group : key_nations) {
    if (!group.comps) continue;
    for (int32_t k = 0; k < group.comp_count; ++k) {
      COMP* comp = group.comps[k];
      if (comp && comp->record_id >= 0 && comp->record_id < count) running_competitions[comp->record_id] = comp;
    }
  }
  // The friendly competition enters itself and its tournaments.
  game_op(GameOp::FRIENDLY_register_comps);
  return 1;
}

void free_competition_index() {
  delete[] running_competitions;
  running_competitions = nullptr;
  running_competition_count = 0;
}

#include "screens/league_progress.h"

#include "comp/comp.h"
#include "comp/fixture.h"
#include "comp/league.h"
#include "comp/reserve_comp.h"
#include "database/database.h"
#include "platform/failure.h"

bool find_fixture_league_rows(const FIXTURE* fixture, COMP** stage, TABLE_ROW** home_row, TABLE_ROW** away_row) {
  if (!fixture || !stage || !home_row || !away_row) {
    report_failure("league_progress", __LINE__);
    return false;
  }
  *stage = nullptr;
  *home_row = *away_row = nullptr;
  COMP* comp = comp_object(fixture->comp_id);
  const COMP_RECORD* record = comp_at(fixture->comp_id);
  if (!comp || !record || is_special_comp(record)) return false;
  if (fixture->stage > comp->last_stage) return false;
  COMP* shown = fixture->stage < 0 ? comp : comp->get_stage(fixture->stage);
  if (!shown || shown->comp_kind != COMP_KIND_LEAGUE) return false;
  auto* league = static_cast<LEAGUE*>(shown);
  *stage = shown;
  *home_row = league->find_row(fixture->home());
  *away_row = league->find_row(fixture->away());
  return *home_row && *away_row;
}

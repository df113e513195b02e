#include "comp/comp_util.h"

#include "comp/fixture.h"
#include "comp/league.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

uint8_t get_fixture_venue_relation(const CLUB* club, const FIXTURE* fixture) {
  if (!club || !fixture) return 3;
  const bool home = club->id == fixture->home_id;
  const STADIUM* ground = fixture->stadium();
  if (!ground) return home ? 1 : 2;
  const CLUB* opponent = club_at(home ? fixture->away_id : fixture->home_id);
  if (is_national_team(club)) {
    const CITY* city = city_of(ground);
    if (city && city->nation == club->nation) return 1;
    if (city && opponent && city->nation == opponent->nation) return 2;
    return 3;
  }
  const bool opponents_ground = opponent && opponent->stadium == ground->id;
  if (club->stadium == ground->id) return opponents_ground && !home ? 2 : 1;
  return opponents_ground ? 2 : 3;
}

bool is_domestic_division(int32_t index) {
  for (int32_t key : {SPANISH_LOWER_DIVISION, FRENCH_CFA, FRENCH_LOWER_DIVISION})
    if (key >= 0 && index == key) return true;
  const COMP_RECORD* record = comp_at(index);
  if (!record || !nation_at(record->nation)) return false;
  COMP* comp = comp_object(index);
  if (!comp || comp->comp_kind != COMP_KIND_LEAGUE || comp->team_count < 1) return false;
  const TABLE_ROW* first = static_cast<LEAGUE*>(comp)->get_table_row(0);
  const CLUB* club = first ? club_at(first->club) : nullptr;
  return club && (club->division == index || club->group == index);
}

CLUB* find_comp_history_club(const COMP_RECORD* comp, int place) {
  if (place < 0 || place > 2) {
    report_failure("comp_util", __LINE__);
    return nullptr;
  }
  if (!comp) return nullptr;
  const COMP_HISTORY* newest = nullptr;
  for (int32_t i = 0; i < db_comp_history_count; ++i) {
    const COMP_HISTORY& h = db_comp_history[i];
    if (h.comp == comp->id && (!newest || h.season > newest->season)) newest = &h;
  }
  return newest ? club_at(newest->clubs[place]) : nullptr;
}

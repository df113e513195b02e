/*
 * Checks that the clubs listed in three cups come from the continents their places are meant for.
 * A table pairs each cup's record with two continents. The audit looks up the running cup and
 * matches its teams one by one against the places still open. Clubs that fit go into the log's
 * checked set. The others become one fault per record, edition and club, because the log remembers
 * what it has told between calls.
 */
#include "season_entrants.h"

#include <algorithm>
#include <string>

#include "comp/comp.h"
#include "comp/cup.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "season_audit.h"
#include "season_log.h"

namespace season {

namespace {

struct ConfederationCup {
  const int32_t* record;
  const int32_t* continents[2];  // of its two places, in either order
};
const ConfederationCup kConfederationCups[] = {
    {&idx::INTER_AMERICAN_CUP, {&idx::NORTH_AMERICA, &idx::SOUTH_AMERICA}},
    {&idx::WORLD_CLUB_CUP, {&idx::EUROPE, &idx::SOUTH_AMERICA}},
    {&idx::EUROPEAN_SUPER_CUP, {&idx::EUROPE, &idx::EUROPE}},
};

std::string continent_name(int32_t continent) {
  const CONTINENT* c = continent_at(continent);
  return c ? c->name : "no continent";
}

}  // namespace

void audit_confederation_cups(EntrantLog& log, std::vector<AuditFault>& out) {
  for (const ConfederationCup& c : kConfederationCups) {
    auto* cup = dynamic_cast<CUP*>(*c.record >= 0 ? comp_object(*c.record) : nullptr);
    if (!cup || !cup->cup_teams) continue;
    // A filled place is struck off, so a continent listed twice takes two clubs and no more. With
    // Europe and Europe, a third European club finds the list empty and is reported just like a
    // club from elsewhere.
    std::vector<int32_t> open = {*c.continents[0], *c.continents[1]};
    for (int i = 0; i < cup->team_count; ++i) {
      const CLUB* club = club_at(cup->cup_teams[i].club);
      if (!club) continue;
      const int32_t id = club->id;  // a copy: the packed record's field may lie at an odd address
      const NATION* nation = nation_of(club);
      const int32_t continent = nation ? nation->continent : -1;
      const auto place = std::find(open.begin(), open.end(), continent);
      if (place != open.end()) {
        open.erase(place);
        log.checked.insert({*c.record, cup->year, id});
        continue;
      }
      if (!log.told.insert({*c.record, cup->year, id}).second) continue;
      out.push_back({"cup_entrant", std::string(cup->record() ? cup->record()->name : "-") + printed(" %d", cup->year),
                     std::string(club->long_name) + " of " + continent_name(continent) + ", the places are for " +
                         continent_name(*c.continents[0]) + " and " + continent_name(*c.continents[1])});
    }
  }
}

}  // namespace season

/*
 * Turns a club, a person and a move between two clubs into the numbers a rating is built from.
 * Club levels come out as 16-bit figures through figure(), and the division term is also the
 * fallback of the competition term and the bk and bcur of nation_rules(). The move rules return
 * multipliers, and some also OR reason bits into why, which must already hold a value.
 */
#include "search/move_rating.h"

#include <algorithm>
#include <cmath>

#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "database/city.h"
#include "database/club.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/nationality.h"
#include "database/staff.h"
#include "people/familiarity.h"
#include "state/game_globals.h"

namespace move_rating {

WEIGHTS weights_of(const STAFF* p) {
  return {1.4f - 0.025f * static_cast<float>(p->ambition + p->professionalism), 0.8f + 0.02f * p->ambition,
          0.5f + 0.05f * p->ambition};
}

int32_t day_count(const DATE& later, const DATE& earlier) {
  return (later.get_year() - earlier.get_year()) * 365 + later.get_day_of_year() - earlier.get_day_of_year();
}

double squared(int32_t n) { return static_cast<double>(static_cast<int64_t>(n) * n); }

int16_t figure(double v) {
  // A double outside the integer range cannot be cast, so it is clamped first. The narrowing to 16
  // bits does not saturate: 40000 comes out as -25536.
  v = std::clamp(v, -2147483648.0, 2147483647.0);
  return static_cast<int16_t>(static_cast<int32_t>(v));
}

int16_t attraction_term(const CLUB* club) {
  const double rep = club->reputation;
  const CITY* city = city_of(stadium_of(club));
  if (!city) return figure(rep * 0.2857142857142857);
  // Weight 0 gives half the reputation. With reputation 6000, weight 4 stays at the floor of 1714
  // and weight 5 gives 2000.
  if (city->weight == 0) return figure(rep / 2);
  return figure(std::max(rep * 0.2857142857142857, city->weight * rep / 15));
}

int16_t division_term(const CLUB* club) {
  const COMP_RECORD* division = division_of(club);
  const int32_t rep = club->reputation;
  if (!division) return static_cast<int16_t>(rep);
  const int32_t dr = division->reputation;
  // A big, well attended club keeps its full reputation; the others get the mean of reputation and
  // 500 * dr, or 500 * dr if that is more. Reputation 8000 and dr 10 give 8000 or 6500.
  if (rep >= 7500 && club->average_attendance > 35000) return figure(std::max(rep, 500 * dr));
  return figure(std::max(rep / 2 + 250 * dr, 500 * dr));
}

int16_t competition_term(const CLUB* club, int16_t division, bool intertoto, bool full, const COMP_RECORD** found) {
  int32_t index = club->european_comp;
  const bool toto = intertoto && index == idx::INTER_TOTO_CUP && club->reputation >= 5000;
  // The earned place is itself a competition index; -1 leads to the fallback from the division
  // term.
  if (index < 0 || toto) index = club_runtime && club->id < db_club_count ? club_runtime[club->id].earned_place : -1;
  const COMP_RECORD* record = index >= 0 ? comp_at(index) : nullptr;
  if (found) *found = record;
  if (!record) return figure(std::min(0.8 * division, 7000.0));
  if (!full) return figure(600.0 * record->reputation);
  double q = index == idx::EUROPEAN_CHAMPIONS_CUP ? 15000 : 600.0 * record->reputation;
  const COMP* comp = comp_object(index);
  if (const COMP_STATS_TEAM* team = comp && comp->stats ? comp->stats->find_team(club) : nullptr;
      team && team->outcome[0] == 0 && team->position >= 1 && team->position <= 16)
    q *= 1.32 - 0.02 * team->position;
  return figure(q);
}

// Both branches give j at s = 5000. Below that the cut is at most 1000 * f: j 9000 and s 2500 make
// f 3 and the result 6000, not 3000.
int16_t manager_term(int32_t j, int16_t s) {
  if (s < 5000) {
    const double f = 5 - 0.0008 * s;
    return figure(std::max(j / f, j - 1000 * f));
  }
  const double g = 0.5 + 0.0001 * s;
  return figure(std::min(j * g, j + 1000 * g));
}

// 0.1 * a is a floor for a weak pull: with a 10, pull 1000 gives 1.2 and pull 10000 gives 1.7.
double familiarity_factor(int16_t pull, int a) {
  const double x = pull + 5000.0;
  const double q = x * x / 15000;
  return std::max(0.1 * a, q / (12000 - 200 * a)) + 0.2;
}

int familiarity(const STAFF* person, const CLUB* club) {
  const NATION* nation = nation_of(club);
  return person_club_familiarity(person, club, nation ? nation->languages[0] : 0, 1);
}

double distance_factor(const CLUB* a, const CLUB* b, uint32_t* why) {
  const CITY* ca = city_of(stadium_of(a));
  const CITY* cb = city_of(stadium_of(b));
  if (!ca || !cb) return 1.3;
  const double d1 = ca->latitude - cb->latitude, d2 = ca->longitude - cb->longitude;
  const double distance = 55 * std::sqrt(d1 * d1 + d2 * d2);
  // The bit stops at 72.5, while the factor falls on from 2.9 at 40 to 1.3 at 80.
  if (distance < 40 || 4.5 - 0.04 * distance > 1.6) *why |= 0x20000;
  if (distance < 40) return 2.9;
  if (distance < 80) return 4.5 - 0.04 * distance;
  return 1.3;
}

int nation_level_squared(const NATION* nation) {
  const int level = nation && nation->nation_class >= 1 && nation->nation_class <= 3 ? nation->nation_class : 3;
  return level * level;
}

double nation_rules(const STAFF* person, const CLUB* k, const CLUB* cur, int n_p, int16_t bk, int16_t bcur,
                    uint32_t* why) {
  const NATION* kn = nation_of(k);
  const NATION* cn = nation_of(cur);
  const int n_k = nation_level_squared(kn);
  if (n_p != n_k) {
    // The floor of 500 keeps the divisor above zero. From level 3 to level 1 with terms 4000 and
    // 8000, z is 18 and is held to 10.
    double z = static_cast<double>(n_p) * bk / (std::max<int>(bcur, 500) * static_cast<double>(n_k));
    z = std::clamp(z, 0.01, 10.0);
    if (kn && cn && kn->continent != cn->continent && z < 1) {
      *why |= 0x2000000;
      return z * 0.2;
    }
    return z;
  }
  // Between equal levels, only a European moving to a club on a new continent outside Europe is
  // held back.
  const NATION* own = nation_at(person->nationality);
  if (own && own->continent == idx::EUROPE && kn && continent_at(kn->continent) && kn->continent != idx::EUROPE &&
      (!cn || kn->continent != cn->continent)) {
    *why |= 0x2000000;
    return 0.4;
  }
  return 1;
}

bool glasgow_pair(const CLUB* a, const CLUB* b) {
  return (a->id == idx::GLASGOW_CELTIC && b->id == idx::GLASGOW_RANGERS) ||
         (a->id == idx::GLASGOW_RANGERS && b->id == idx::GLASGOW_CELTIC);
}

// Only a national leaving his own country's club for the other country is affected; his way back
// gives 1.
double balkan_factor(const STAFF* person, const CLUB* k, const CLUB* cur) {
  if (k->nation == idx::YUGOSLAVIA && cur->nation == idx::CROATIA && person->nationality == idx::CROATIA) return 0.05;
  if (k->nation == idx::CROATIA && cur->nation == idx::YUGOSLAVIA && person->nationality == idx::YUGOSLAVIA) return 0.1;
  return 1;
}

}  // namespace move_rating

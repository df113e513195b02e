// Stadiums: the venue list, the choice of a fixture's ground, the bookings of neutral
// grounds, England's national stadium's closure, the crowd of a match and the temp file.
#include "comp/stadium.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/fixture.h"
#include "comp/friendly.h"
#include "comp/host_country.h"
#include "comp/reserve_comp.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

// Decides where a fixture is played and how many people come. choose_venue settles special cases
// itself and passes the rest to find_venue, which walks the sorted venue list, scores grounds and
// books the winner; compute_crowd turns club averages, interest and travel into a gate for the
// ground the fixture holds. The venue list, its sort order, the bookings and the id of England's
// closed stadium are shared state, kept up by daily_update and carried through the temp file. A
// search may re-sort the list, so an index into it does not survive a call.
STADIUM_MANAGER* stadium_manager = nullptr;
// Holds the stadium's id only while it is closed, since the nation's own link is -1 for that time;
// reopening restores the link from here.
int32_t closed_national_stadium = -1;

namespace {
constexpr const char* kSource = "stadium";

constexpr int kClosingMonth = 9, kReopeningMonth = 6;
constexpr int32_t kReopenedCapacity = 90000;
constexpr int32_t kSmallGround = 5000;
constexpr int32_t kFinnishGround = 40000;
constexpr int32_t kSmallestGround = 1500;
constexpr int16_t kFinal = ROUND_FINAL, kSemiFinal = ROUND_SEMI_FINAL;


// The rotation slot of the flags (0x40: 0 .. 0x4000: 8), or -1.
int rotation_slot(int32_t flags) {
  // The lowest set bit wins: flags holding 0x100 give slot 2, and flags with none of the nine bits
  // give -1.
  for (int slot = 0; slot < 9; ++slot)
    if (flags & (0x40 << slot)) return slot;
  return -1;
}

// The group flags of a co-hosted tournament: the co-host's groups and the host's, with the
// rotation slot each becomes.
struct GROUP_FLAG {
  int32_t flag;
  int32_t becomes;
};
// The groups alternate between the two nations, so each nation's share is renumbered to run from
// the start of its own list of grounds. For example the co-host's 0x200, slot 3, becomes 0x80,
// slot 1.
constexpr GROUP_FLAG kCohostGroups[] = {{0x80, 0x40}, {0x200, 0x80}, {0x800, 0x100}, {0x2000, 0x200}};
constexpr GROUP_FLAG kHostGroups[] = {{0x40, 4}, {0x100, 0x40}, {0x400, 0x80}, {0x1000, 0x100}, {0x4000, 0x200}};

NATION* england() { return nation_at(idx::ENGLAND); }
int32_t england_stadium() {
  const NATION* n = england();
  return n ? n->national_stadium : -1;
}

const STADIUM* ground_of(const CLUB* club) { return club ? stadium_at(club->stadium) : nullptr; }
const CITY* ground_city(const CLUB* club) { return city_of(ground_of(club)); }

// Gives the floor that interest() applies. The tests run from the final downward and the first
// match counts: for kind 6, a side of reputation 4000 gets 3.5 in the final and one of 5000 gets
// 2.75, both get 2.5 in the semi-final and 1.25 before it.
double minimum_interest(const FIXTURE& f, const CLUB* side) {
  const bool final = f.round_code == kFinal && (f.kind == 6 || f.kind == 5);
  if (final) return side && side->reputation < 4250 ? 3.5 : 2.75;
  if ((f.kind == 6 || f.kind == 5) && f.round_code == kSemiFinal) return 2.5;
  if (f.kind == 6 || f.kind == 10) return 1.25;
  if (f.kind == FIXTURE_KIND_INTERNATIONAL) return 0.8;
  return 0.1;
}

template <class Less>
void stable_order(std::vector<VENUE_ENTRY>& list, Less less) {
  std::stable_sort(list.begin(), list.end(), less);
}

int32_t capacity_of(const VENUE_ENTRY& v) {
  const STADIUM* s = stadium_at(v.stadium_id);
  // An entry whose stadium is missing counts as capacity 0 and so sorts behind the larger grounds
  // of its group.
  return s ? s->capacity : 0;
}

int compare_capacity(const VENUE_ENTRY& a, const VENUE_ENTRY& b) {
  const int32_t ca = capacity_of(a), cb = capacity_of(b);
  return ca > cb ? -1 : ca < cb ? 1 : 0;
}
}  // namespace

double city_distance(const CITY* a, const CITY* b) {
  // An unknown city counts as no distance at all, so callers that care test for it first.
  if (!a || !b) return 0.0;
  // This is a flat distance in map units. score_venue converts it to kilometres, while
  // travel_factor uses the units as they are.
  const double dx = a->latitude - b->latitude, dy = a->longitude - b->longitude;
  return std::sqrt(dx * dx + dy * dy);
}

int compare_bookings(const STADIUM_BOOKING& a, const STADIUM_BOOKING& b) {
  if (a.date.is_before(b.date)) return -1;
  if (a.date.is_after(b.date)) return 1;
  return a.stadium_id < b.stadium_id ? -1 : a.stadium_id > b.stadium_id ? 1 : 0;
}

// Keeps each nation's grounds in one block with the largest first; find_venue relies on both when
// it stops at the end of the block or after a fixed number of grounds.
int compare_venues_by_nation(const VENUE_ENTRY& a, const VENUE_ENTRY& b) {
  if (a.nation_id != b.nation_id) return a.nation_id < b.nation_id ? -1 : 1;
  return compare_capacity(a, b);
}

int compare_venues_by_continent(const VENUE_ENTRY& a, const VENUE_ENTRY& b) {
  if (a.continent_id != b.continent_id) return a.continent_id < b.continent_id ? -1 : 1;
  return compare_capacity(a, b);
}

int compare_venues_by_capacity(const VENUE_ENTRY& a, const VENUE_ENTRY& b) { return compare_capacity(a, b); }

STADIUM_MANAGER::STADIUM_MANAGER() {
  // A closure of an earlier game in this process is not this game's; a saved one is loaded.
  closed_national_stadium = -1;
  // Loading sets the closure only when the whole file is accepted, so after a failure the reset
  // above still holds.
  if (!load_from_disk()) build_venue_list();
}

void STADIUM_MANAGER::build_venue_list() {
  venues.clear();
  venue_capacity = 0;
  for (int32_t s = 0; s < db_stadium_count; ++s) {
    const STADIUM& stadium = db_stadiums[s];
    const NATION* nation = nation_of(city_of(&stadium));
    if (!nation || !continent_at(nation->continent)) continue;
    // Grounds under 5000 are dropped only where the leagues are played; in other nations even the
    // smallest stays available.
    if (stadium.capacity < kSmallGround && nation_is_played(*nation)) continue;
    // This counts in steps beside the vector and is not the vector's own capacity. It is saved
    // with the list, and loading checks the count against it.
    if (static_cast<int32_t>(venues.size()) == venue_capacity) venue_capacity += VENUE_LIST_STEP;
    venues.push_back({nation->id, nation->continent, nation->national_stadium == s ? 1 : 0, s});
  }
  sort_venues(VENUES_BY_NATION);
}

void STADIUM_MANAGER::sort_venues(uint8_t order) {
  if (order == VENUES_BY_NATION)
    stable_order(venues, [](const VENUE_ENTRY& a, const VENUE_ENTRY& b) { return compare_venues_by_nation(a, b) < 0; });
  else if (order == VENUES_BY_CONTINENT)
    stable_order(venues,
                 [](const VENUE_ENTRY& a, const VENUE_ENTRY& b) { return compare_venues_by_continent(a, b) < 0; });
  else
    stable_order(venues,
                 [](const VENUE_ENTRY& a, const VENUE_ENTRY& b) { return compare_venues_by_capacity(a, b) < 0; });
  // Remembered so that find_venue sorts again only when it needs another order.
  venue_order = order;
}

void STADIUM_MANAGER::daily_update(const DATE& today) {
  const int month = today.get_month(), day = today.get_day_of_month(), year = today.get_year();
  if (today.get_day_of_year() == 0) build_venue_list();
  NATION* nation = england();
  CLUB* team = nation_national_team(nation);
  if (month == kClosingMonth && day == 10 && year == 2000 && nation) {
    // The id is saved before the link is cleared, and the national team loses its ground with it.
    // The stadium record itself stays in the database.
    closed_national_stadium = nation->national_stadium;
    nation->national_stadium = -1;
    if (team) team->stadium = -1;
  }
  // Nothing happens on this day unless a closure was recorded, so a game that never saw the
  // closing day keeps its stadium as it is.
  if (month == kReopeningMonth && day == 1 && year == 2003 && closed_national_stadium >= 0) {
    if (nation) nation->national_stadium = closed_national_stadium;
    if (team) team->stadium = closed_national_stadium;
    if (STADIUM* s = stadium_at(closed_national_stadium)) s->capacity = s->seated_capacity = kReopenedCapacity;
    closed_national_stadium = -1;
  }
  // Old bookings can wait for this monthly sweep because is_free compares exact days. Today's
  // bookings are kept.
  if (today.get_day_of_year() % 30 == 0) {
    bookings.erase(std::remove_if(bookings.begin(), bookings.end(),
                                  [&](const STADIUM_BOOKING& b) { return b.date.is_before(today); }),
                   bookings.end());
    std::stable_sort(bookings.begin(), bookings.end(),
                     [](const STADIUM_BOOKING& a, const STADIUM_BOOKING& b) { return compare_bookings(a, b) < 0; });
  }
}

// Adds the booking without asking whether the day is taken; a caller that needs a free ground
// calls is_free first.
void STADIUM_MANAGER::book(int32_t stadium, const DATE& date) {
  if (static_cast<int32_t>(bookings.size()) == booking_capacity) booking_capacity += VENUE_LIST_STEP;
  bookings.push_back({stadium, date});
  std::stable_sort(bookings.begin(), bookings.end(),
                   [](const STADIUM_BOOKING& a, const STADIUM_BOOKING& b) { return compare_bookings(a, b) < 0; });
}

bool STADIUM_MANAGER::is_free(int32_t stadium, const DATE& date) const {
  for (const STADIUM_BOOKING& b : bookings)
    if (b.stadium_id == stadium && b.date.same_day_as(date)) return false;
  return true;
}

// Tries the cases in a fixed order: the Monaco match, the Cup while England's stadium is closed,
// the home ground, a given ground, and then a search in the host, the competition's nation or its
// continent. Earlier cases may rewrite the flags and let a later one finish the work. The
// stadium_id argument is read only with VENUE_FLAG_GIVEN.
STADIUM* STADIUM_MANAGER::choose_venue(int32_t flags, FIXTURE* fixture, int32_t stadium_id) {
  if (!fixture) {
    report_failure(kSource, __LINE__);
    return nullptr;
  }
  fixture->stadium_id = -1;
  fixture->neutral = 0;
  const CLUB* home = fixture->home();
  const CLUB* away = fixture->away();
  const DATE date = fixture->date();
  const bool national_home = is_national_team(home);
  if (flags == VENUE_FLAG_MONACO) {
    const CLUB* monaco = club_at(idx::AS_MONACO);
    // The ground is neutral only if Monaco is not playing; otherwise the match is treated as one
    // for a national stadium.
    if (!is_key_record(idx::AS_MONACO, fixture->home_id) && !is_key_record(idx::AS_MONACO, fixture->away_id)) {
      fixture->stadium_id = monaco ? monaco->stadium : -1;
      fixture->neutral = 1;
      return stadium_at(fixture->stadium_id);
    }
    flags = VENUE_FLAG_NATIONAL;
  }
  // Must come before the general national case, because England's own link is -1 during the
  // closure and would find nothing.
  if (flags == VENUE_FLAG_NATIONAL && is_key_record(idx::ENGLISH_FA_CUP, fixture->comp_id) && closed_national_stadium >= 0) {
    const NATION* wales = nation_at(idx::WALES);
    fixture->neutral = 1;
    fixture->stadium_id = wales ? wales->national_stadium : -1;
    return stadium_at(fixture->stadium_id);
  }
  if (flags == VENUE_FLAG_HOME) {
    // Changing the flag skips the home ground for England's matches up to 2002. A national team
    // without any ground reaches the same search by size further down.
    if (national_home && is_key_record(idx::ENGLAND, home->nation) && date.get_year() < 2003) flags = VENUE_FLAG_SIZE;
    const STADIUM* ground = ground_of(home);
    // A Finnish club with a ground under 40000 moves its Champions Cup stage matches to the
    // national stadium if that is free on the day, and otherwise stays at home.
    if (flags == VENUE_FLAG_HOME && home && is_key_record(idx::FINLAND, home->nation) && !national_home &&
        is_key_record(idx::EUROPEAN_CHAMPIONS_CUP, fixture->comp_id) && fixture->stage != -1 && ground &&
        ground->capacity < kFinnishGround) {
      const NATION* finland = nation_at(idx::FINLAND);
      if (finland && stadium_at(finland->national_stadium) && is_free(finland->national_stadium, date)) {
        fixture->neutral = 1;
        fixture->stadium_id = finland->national_stadium;
        book(finland->national_stadium, date);
        return stadium_at(fixture->stadium_id);
      }
    }
    if (flags == VENUE_FLAG_HOME) {
      if (ground) {
        fixture->stadium_id = ground->id;
        return stadium_at(fixture->stadium_id);
      }
      // A club without a ground gets no venue, while a national team goes on to the search.
      if (!national_home) return nullptr;
      flags = VENUE_FLAG_SIZE;
    }
  }

  // A neutral ground.
  fixture->neutral = 1;
  if (flags & VENUE_FLAG_GIVEN) {
    fixture->stadium_id = stadium_at(stadium_id) ? stadium_id : -1;
    return stadium_at(fixture->stadium_id);
  }
  if (flags == VENUE_FLAG_NONE) return nullptr;
  const COMP_RECORD* record = fixture->comp();
  int32_t nation = -1, fallback = -1;
  int32_t host = -1, cohost = -1;
  if (host_country) host_country->get_host(fixture->comp_id, fixture->edition_year, &host, &cohost, 1);
  if (host >= 0 && cohost < 0) {
    nation = host;
  } else if (host >= 0) {
    nation = cohost;
    // Only one conversion may happen, because the results are themselves group flags: 0x80 becomes
    // 0x40, which the second loop would otherwise convert again while swapping the nations.
    bool grouped = false;
    for (const GROUP_FLAG& g : kCohostGroups)
      if (!grouped && (flags & g.flag)) {
        flags = (flags & ~g.flag) | g.becomes;
        fallback = host;
        grouped = true;
      }
    for (const GROUP_FLAG& g : kHostGroups)
      if (!grouped && (flags & g.flag)) {
        flags = (flags & ~g.flag) | g.becomes;
        nation = host;
        fallback = cohost;
        grouped = true;
      }
  } else {
    nation = record ? record->nation : -1;
  }
  // A national team's search by size stays in its own nation, even when the tournament has a host.
  if ((flags & VENUE_FLAG_SIZE) && national_home) nation = home->nation;
  if (flags & VENUE_FLAG_NATIONAL) {
    const NATION* venue_nation = nation_at(nation);
    if (venue_nation && stadium_at(venue_nation->national_stadium)) {
      fixture->stadium_id = venue_nation->national_stadium;
      book(fixture->stadium_id, date);
      return stadium_at(fixture->stadium_id);
    }
    // Without a national stadium, a national team is given a search by size and a club match
    // rotation slot 0.
    flags = national_home ? VENUE_FLAG_SIZE : 0x40;
  }
  const int32_t continent = record ? record->continent : -1;
  // A known nation switches the continent off, and if neither is known the whole list is searched
  // by capacity.
  STADIUM* found = find_venue(date, flags, nation_at(nation) ? -1 : continent, nation_at(nation) ? nation : -1, home,
                              away, fixture);
  if (!found && nation_at(fallback)) {
    // In the other host's country the slots move up by four, 0x40 (slot 0) becoming 0x400 (slot
    // 4), so these matches stay off the slots 0 to 3 its own groups use.
    static const GROUP_FLAG kFallbackSlots[] = {{0x40, 0x400}, {0x80, 0x800}, {0x100, 0x1000}, {0x200, 0x2000}};
    for (const GROUP_FLAG& g : kFallbackSlots)
      if (flags & g.flag) flags = (flags & ~g.flag) | g.becomes;
    found = find_venue(date, flags, -1, fallback, home, away, fixture);
  }
  fixture->stadium_id = found ? found->id : -1;
  return found;
}

// Walks the block of the nation, the continent or the whole list from the largest ground down and
// stops after VENUE_SEARCH_COUNT grounds. With a rotation flag the first suitable ground is taken
// at once; otherwise the best score wins.
STADIUM* STADIUM_MANAGER::find_venue(const DATE& date, int32_t flags, int32_t continent, int32_t nation,
                                     const CLUB* home, const CLUB* away, const FIXTURE* fixture) {
  const uint8_t order = nation >= 0 ? VENUES_BY_NATION : continent >= 0 ? VENUES_BY_CONTINENT : VENUES_BY_CAPACITY;
  if (venue_order != order) sort_venues(order);
  auto in_scope = [&](const VENUE_ENTRY& v) {
    return nation >= 0 ? v.nation_id == nation : continent >= 0 ? v.continent_id == continent : true;
  };
  std::size_t i = 0;
  while (i < venues.size() && !in_scope(venues[i])) ++i;
  const bool club_match = !is_national_team(home);
  const int slot = rotation_slot(flags);
  const bool oceania = fixture && is_key_record(idx::WORLD_CUP_OCEANIA_QUALIFYING_SECTION, fixture->comp_id);
  int counted = 0, rotation_count = 0;
  STADIUM* best = nullptr;
  double best_score = 0.0;
  for (; i < venues.size() && counted < VENUE_SEARCH_COUNT; ++i) {
    const VENUE_ENTRY& v = venues[i];
    // The closed ground stays in the list and is passed over by id. The second test matters
    // because a loaded entry may have the id -1, which would equal the value for no closure.
    if (v.stadium_id == closed_national_stadium && closed_national_stadium >= 0) continue;
    if (club_match && ((home && v.stadium_id == home->stadium) || (away && v.stadium_id == away->stadium))) continue;
    // The sort keeps the scope in one block, so the first entry outside it ends the search.
    if (!in_scope(v)) break;
    STADIUM* stadium = stadium_at(v.stadium_id);
    if (!stadium) continue;
    // Entries the flags leave out are passed over without counting.
    if (slot >= 0) {
      if (v.is_national) continue;
      ++counted;
      // Each slot owns every ninth ground: slot 2 tries the third largest, then the twelfth, then
      // the twenty-first, until one is free. Oceania's World Cup section takes its ground even if
      // it is booked.
      if (rotation_count++ % 9 == slot && (oceania || is_free(v.stadium_id, date))) {
        book(v.stadium_id, date);
        return stadium;
      }
      continue;
    }
    if ((flags & VENUE_FLAG_NATIONAL) && !v.is_national) continue;
    if ((flags & VENUE_FLAG_OTHER_STADIUMS) && v.is_national) continue;
    ++counted;
    // A booked ground has already been counted, so a crowded day does not push the search down to
    // ever smaller grounds.
    if (!is_free(v.stadium_id, date)) continue;
    const double score = score_venue(stadium, flags, home, away, fixture);
    // The strict comparison lets the larger ground win a tie and keeps out any ground scored 0.
    if (score > best_score) {
      best_score = score;
      best = stadium;
    }
  }
  if (best) {
    // A search without a fixture is only a question and leaves no booking.
    if (fixture) book(best->id, date);
    return best;
  }
  const NATION* venue_nation = nation_at(nation);
  if (venue_nation && !(flags & VENUE_FLAG_OTHER_STADIUMS) && (flags & (VENUE_FLAG_NATIONAL | VENUE_FLAG_DISTANCE | VENUE_FLAG_SIZE)))
    return stadium_at(venue_nation->national_stadium);
  return nullptr;
}

double STADIUM_MANAGER::score_venue(const STADIUM* stadium, int32_t flags, const CLUB* home, const CLUB* away,
                                    const FIXTURE* fixture) {
  if (!stadium) return 0.0;
  const int year = fixture ? fixture->year : current_date.get_year();
  // A score of 0 can never beat the starting best, so this rules the ground out until 2004.
  if (stadium->id == england_stadium() && year < 2004) return 0.0;
  double score = 100000.0;
  const CITY* home_city = ground_city(home);
  const CITY* away_city = ground_city(away);
  const CITY* city = city_of(stadium);
  if ((flags & VENUE_FLAG_DISTANCE) && home_city && away_city && city && stadium->capacity > 10000) {
    const double d = city_distance(home_city, away_city) * KM_PER_MAP_UNIT;
    const double h = city_distance(home_city, city) * KM_PER_MAP_UNIT;
    const double a = city_distance(away_city, city) * KM_PER_MAP_UNIT;
    // For sides 30 km or more apart the limits grow with their distance. At 100 km a ground within
    // about 58 km of both scores 200000, one 84 km or more from either scores 50000, and the rest
    // 100000. Closer sides use the fixed distances below.
    if (d >= 30) {
      if (h < d * 0.5882352941176470784 && a < d * 0.5882352941176470784) score = 200000;
      else if (h >= d * 0.8333333333333334 || a >= d * 0.8333333333333334) score = 50000;
      else score = 100000;
    } else if (h <= 14 && a <= 14) {
      score = 200000;
    } else if (h < 30 && a < 30) {
      score = 180000;
    } else if (h >= 50 || a >= 50) {
      score = h >= 100 || a >= 100 ? 50000 : 100000;
    } else {
      score = 140000;
    }
  }
  if (flags & VENUE_FLAG_SIZE) {
    double expected = 10000;
    if (fixture) {
      if (is_national_team(home)) expected = 60000;
      else expected = std::max(5000.0, double((home ? home->average_attendance : 0) + (away ? away->average_attendance : 0)));
    }
    const double c = stadium->capacity;
    // Example with 20000 expected: a ground for 37000 gets 1.2, then is divided by 2 because it
    // has 12000 seats beyond the 5000 spare ones allowed, leaving 0.6. One for 9000 falls under
    // half and gets 0.3. From 90 percent up to the expected crowd nothing changes.
    if (expected < c) {
      score *= 1.2;
      if (expected + 5000 < c) score /= 1 + (c - expected - 5000) * 0.00008333333333333333;
    } else if (c < 0.3 * expected) {
      score *= 0.1;
    } else if (c < 0.5 * expected) {
      score *= 0.3;
    } else if (c < 0.7 * expected) {
      score *= 0.7;
    } else if (c < 0.9 * expected) {
      score *= 0.9;
    }
  } else if (flags & VENUE_FLAG_NATIONAL) {
    // The score so far is replaced, so distance plays no part in this case.
    score = get_random(stadium->capacity);
  }
  const int32_t spread = get_random(100);
  // A random spread lets close scores change places: a draw of 0 multiplies by 0.8 and one of 50
  // by 1.0.
  return score * (0.8 + 0.004 * spread);
}

double STADIUM_MANAGER::travel_factor(const FIXTURE* fixture, const CLUB* side, double interest) {
  const CITY* city = city_of(fixture->stadium());
  const CITY* from = ground_city(side);
  // A side or ground without a city gets a random one, so the result for such records varies from
  // call to call.
  if (!city) city = city_at(get_random(db_city_count));
  if (!from) from = city_at(get_random(db_city_count));
  const double d = city_distance(city, from);
  const NATION* away_nation = nation_of(fixture->away());
  const int c = away_nation ? away_nation->nation_class : 0;
  const double e = 1 - d * 0.13333333333333333;
  // Beyond 7.5 units nobody more makes the trip: a negative share is none, so that squaring
  // it cannot make a long journey draw more fans than a short one.
  const double share = std::max(e, 0.0);
  // At a distance of 3 the share is 0.6, which a neutral ground keeps and another ground squares
  // to 0.36.
  double result = fixture->neutral ? share : share * share;
  // The away side's nation class shrinks the share, by 4 for class 1, but not when the ground is
  // in the side's own city.
  if (d > 0 && c > 0) result /= (c + 1.0) * (c + 1.0);
  // Great interest sets a floor whatever the distance: at 18 it is 1 - 2 * 0.15 = 0.7.
  if (interest > 14) result = std::max(result, 1 - (20 - interest) * 0.15);
  if (fixture->kind == 10) result = std::max(result, 0.2);
  const CLUB* home = fixture->home();
  const CLUB* away = fixture->away();
  // Beyond about 7.1 units, two sides of one nation get a flat 0.05, which overrides the floors
  // set above.
  if (e < 0.05 && home && away && home->nation == away->nation) return 0.05;
  return std::max(result, 0.03);
}

double STADIUM_MANAGER::interest(const FIXTURE* f, const CLUB* side, int bands_own, int bands_other) {
  const COMP_RECORD* record = f->comp();
  double x = record ? std::max<int>(record->reputation, 1) : 1;
  if (f->kind == 6 || f->kind == 8 || f->kind == 10) x += 2;
  const COMP* comp = comp_object(f->comp_id);
  // Early cup rounds lose interest: round_index 2 with round_count 6 takes 4 off. The value can
  // drop below zero here, and the minimum in the return line catches it.
  if (comp && comp->comp_kind == COMP_KIND_CUP && !FRIENDLY::is_friendly(record) && !is_special_comp(record))
    x += std::clamp(f->round_index - comp->round_count, -6, 5);
  // A stronger opponent raises interest and a weaker one lowers it: band 4 against 8 doubles it, 8
  // against 4 halves it. From band 15 up a weaker opponent no longer matters. The bands must not
  // be 0, which compute_crowd ensures.
  if (bands_own < 15 || bands_own < bands_other) x = x * bands_other / bands_own;
  const COMP_RECORD* division = division_of(side);
  // Dividing by the side's own division sets the scale: an ordinary league match between equal
  // bands comes out at 1, so its crowd starts from the average.
  if (division && division->reputation != 0) x /= division->reputation;
  else x *= f->kind == 10 ? 0.2 : 0.05;
  return std::max(x, minimum_interest(*f, side));
}

// Builds the home part h and the away part w separately, from average attendance times interest,
// then adjusts both for travel, form, rivalry and the division's usual level. The ground's
// capacity is applied last, so that no later step can push a part above its share.
int32_t STADIUM_MANAGER::compute_crowd(const FIXTURE* fixture, CROWD* out) {
  if (!fixture) {
    if (out) *out = {DEFAULT_CROWD, 0, 0};
    return DEFAULT_CROWD;
  }
  const CLUB* home = fixture->home();
  const CLUB* away = fixture->away();
  const int hb = std::max(1, (home ? home->reputation : 0) / 500);
  const int ab = std::max(1, (away ? away->reputation : 0) / 500);
  const double x_home = interest(fixture, home, hb, ab);
  const double x_away = interest(fixture, away, ab, hb);
  const int32_t home_average = home ? home->average_attendance : 0;
  const int32_t away_average = away ? away->average_attendance : 0;
  STADIUM* stadium = fixture->stadium();
  const COMP_RECORD* record = fixture->comp();
  const bool own_league = home && record && home->division == record->id;
  int32_t h, w;
  if (stadium && !fixture->neutral) {
    const double travel_home = travel_factor(fixture, home, x_home);
    const double travel_away = travel_factor(fixture, away, x_away);
    h = static_cast<int32_t>(home_average * x_home * std::max(travel_home, 0.15));
    // The away side also counts its minimum attendance, but half of the product is taken off.
    w = static_cast<int32_t>((away_average + (away ? away->minimum_attendance : 0)) * x_away *
                             std::max(travel_away, 0.15) * 0.5);
    const COMP* comp = comp_object(fixture->comp_id);
    const COMP_STATS_TEAM* entry = own_league && comp && comp->stats ? comp->stats->find_team(home) : nullptr;
    if (entry) {
      const int r = record->reputation;
      const int won = entry->runs[RUN_WON].count, unbeaten = entry->runs[RUN_UNBEATEN].count;
      const int lost = entry->runs[RUN_LOST].count, winless = entry->runs[RUN_WINLESS].count;
      const bool big = r >= 12;
      // Only the first run that applies counts. Five straight wins in a division of reputation 15
      // add 100 * 15 = 1500.
      if (won > 1) h += (won >= 4 && big ? (won >= 7 ? 150 : 100) : 50) * r;
      else if (unbeaten > 2) h += (unbeaten >= 4 && big ? 50 : 25) * r;
      else if (lost > 2) h -= 25 * r;
      else if (winless > 3) h -= 10 * r;
      if (entry->outcome[1] != entry->outcome[2] && entry->games > 4) {
        const int p = entry->position, q = entry->outcome[0];
        int g = p - q;
        // In the top three a difference of zero or less is replaced or softened: with q 1 it
        // becomes 4, with q 2 or 3 it becomes 2, and position 2 with q 10 turns -8 into -2.
        if (p < 4 && g <= 0) g = q == 1 ? 4 : q < 4 ? 2 : static_cast<int>(g * 0.25);
        h += (p < 4 && entry->outcome[1] == 1 ? 25 : 15) * r * g;
      }
    }
    // At a side's own ground its part stays within the side's lowest and highest gates.
    const CITY* city = city_of(stadium);
    auto within_gates = [](int32_t part, const CLUB* club) {
      const int32_t lowest = club->minimum_attendance, highest = club->maximum_attendance;
      // The upper bound is never below the lower one, as std::clamp requires.
      return std::clamp(part, lowest, std::max(lowest, highest));
    };
    // A known city that matches also proves that the club exists. When both sides share the city,
    // both parts are limited.
    if (city && city == ground_city(home)) h = within_gates(h, home);
    if (city && city == ground_city(away)) w = within_gates(w, away);
  } else {
    h = static_cast<int32_t>(home_average * x_home);
    w = static_cast<int32_t>(away_average * x_away);
  }
  if (is_rival(home, away)) h = static_cast<int32_t>(h * 1.5);
  else if (ground_city(home) && ground_city(home) == ground_city(away)) h = static_cast<int32_t>(h * 1.35);
  if (is_rival(away, home)) w = static_cast<int32_t>(w * 1.35);
  if (!fixture->neutral && fixture->broadcast != 255) {
    h = static_cast<int32_t>(h * 1.05);
    w = static_cast<int32_t>(w * 0.85);
  }
  if (own_league && home->status_level) {
    const int u = record->reputation;
    // The floor rises with the division: reputation 14 gives 10000, 10 gives 4500 and 6 gives
    // 2000.
    if (u > 12) h = std::max(h, 2000 * (u - 9));
    else if (u >= 9) h = std::max(h, 750 * (u - 4));
    else if (u >= 5) h = std::max(h, 500 * (u - 2));
    else {
      h = std::max(h, 250 * u);
      // In the lowest divisions only a fifth of the excess counts: at reputation 3 the mark is
      // 4500, so 7000 becomes 5000.
      if (h > 1500 * u) h = 1500 * u + (h - 1500 * u) / 5;
    }
  }
  // A very small ground is taken to hold what the home club draws; the record keeps it.
  if (stadium && stadium->capacity < kSmallestGround) stadium->capacity = std::max(hb * 1000, kSmallestGround);
  if (h + w == 0) {
    const int32_t home_part = get_random(50);
    const int32_t away_part = get_random(15);
    h = 1 + home_part;
    w = 1 + away_part;
  } else if (stadium) {
    const int32_t c = stadium->capacity;
    // Sets the visitors' share, half of a neutral ground and otherwise 5 to 15 percent. With 30000
    // places and a home demand of 10000, the 20000 left over are cut to 4500; with a demand of
    // 29000 the 1000 left are raised to 1500.
    const int32_t v = fixture->neutral
                          ? c / 2
                          : static_cast<int32_t>(std::max(0.05 * c, std::min(c - away_average * x_home, 0.15 * c)));
    h = std::min(h, c - v);
    w = std::min(w, v);
  } else {
    h = std::min(h, 40000);
    w = std::min(w, 25000);
  }
  int32_t crowd = h + w - get_random(50);
  if (crowd < 0) crowd = 45 + get_random(150);
  // The two parts are stored without the random deduction, so they need not add up to the crowd.
  if (out) *out = {crowd, h, w};
  return crowd;
}

bool STADIUM_MANAGER::save_to_disk() {
  std::FILE* f = tracked_fopen(make_path("KV3_TEMP", STADIUM_FILE), "wb");
  if (!f) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::disk_io);
    return false;
  }
  const int32_t booking_count = static_cast<int32_t>(bookings.size());
  const int32_t venue_count = static_cast<int32_t>(venues.size());
  // Raised to at least the count, because loading rejects a count above its capacity.
  booking_capacity = std::max(booking_capacity, booking_count);
  venue_capacity = std::max(venue_capacity, venue_count);
  bool ok = std::fwrite(&booking_capacity, 4, 1, f) == 1 && std::fwrite(&booking_count, 4, 1, f) == 1;
  ok = ok && (!booking_count || std::fwrite(bookings.data(), sizeof(STADIUM_BOOKING), bookings.size(), f) == bookings.size());
  ok = ok && std::fwrite(&venue_capacity, 4, 1, f) == 1 && std::fwrite(&venue_count, 4, 1, f) == 1;
  ok = ok && std::fwrite(&venue_order, 1, 1, f) == 1;
  ok = ok && (!venue_count || std::fwrite(venues.data(), sizeof(VENUE_ENTRY), venues.size(), f) == venues.size());
  ok = ok && std::fwrite(&closed_national_stadium, 4, 1, f) == 1;
  // Flushing before the result is judged brings out write errors still held in the buffer, and it
  // runs even after an earlier failure.
  ok = std::fflush(f) == 0 && ok;
  tracked_fclose(f);
  if (!ok) report_failure(kSource, __LINE__, nullptr, FailureKind::disk_space);
  return ok;
}

bool STADIUM_MANAGER::load_from_disk() {
  bookings.clear();
  venues.clear();
  std::FILE* f = tracked_fopen(make_path("KV3_TEMP", STADIUM_FILE), "rb");
  // No file is an ordinary case and is not reported; the constructor then builds the list from the
  // database.
  if (!f) return false;
  // Each count lies within its capacity, and each capacity within what a game can hold.
  auto count_pair = [&](int32_t* capacity, int32_t* count) {
    // The limits are checked before the count is used to resize a vector.
    return std::fread(capacity, 4, 1, f) == 1 && std::fread(count, 4, 1, f) == 1 && *capacity >= 0 &&
           *capacity <= STADIUM_LIST_MAX && *count >= 0 && *count <= *capacity;
  };
  int32_t booking_cap = 0, booking_count = 0, venue_cap = 0, venue_count = 0;
  uint8_t order = 0;
  int32_t closed = -1;
  bool ok = count_pair(&booking_cap, &booking_count);
  if (ok) {
    bookings.resize(static_cast<std::size_t>(booking_count));
    ok = !booking_count || std::fread(bookings.data(), sizeof(STADIUM_BOOKING), bookings.size(), f) == bookings.size();
  }
  ok = ok && count_pair(&venue_cap, &venue_count) && std::fread(&order, 1, 1, f) == 1 && order <= VENUES_BY_CAPACITY;
  if (ok) {
    venues.resize(static_cast<std::size_t>(venue_count));
    ok = !venue_count || std::fread(venues.data(), sizeof(VENUE_ENTRY), venues.size(), f) == venues.size();
  }
  const int32_t version = save_version_id < 0 ? -save_version_id : save_version_id;
  // Saves older than this version end before the closure field, so nothing is read and it stays
  // -1.
  if (ok && version >= STADIUM_CLOSED_VERSION) ok = std::fread(&closed, 4, 1, f) == 1 && (closed == -1 || stadium_at(closed));
  tracked_fclose(f);
  // A booking must name an existing stadium, while a venue entry may also hold -1, which
  // find_venue passes over.
  for (std::size_t i = 0; ok && i < bookings.size(); ++i) ok = stadium_at(bookings[i].stadium_id) != nullptr;
  for (std::size_t i = 0; ok && i < venues.size(); ++i) ok = venues[i].stadium_id == -1 || stadium_at(venues[i].stadium_id);
  if (!ok) {
    bookings.clear();
    venues.clear();
    report_failure(kSource, __LINE__, STADIUM_FILE, FailureKind::load_game);
    return false;
  }
  // The remaining fields are set only after every check, so a rejected file leaves both lists
  // empty and the closure untouched.
  booking_capacity = booking_cap;
  venue_capacity = venue_cap;
  venue_order = order;
  closed_national_stadium = closed;
  return true;
}

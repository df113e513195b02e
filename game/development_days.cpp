// Player development days and the re-ranking of the abilities.
#include "game/development_days.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>

#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/database.h"
#include "database/favourites.h"
#include "match/injury_manager.h"
#include "match/player_rating.h"
#include "news/news.h"
#include "news/club_events.h"
#include "people/attribute_balance.h"
#include "people/national_teams.h"
#include "people/player_stats.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "search/club_level.h"
#include "state/game_globals.h"
#include "tactics/training_manager.h"

namespace {

constexpr const char* kSource = "Development";
constexpr int kCurveLow = -125;
constexpr int kCurveHigh = 125;
constexpr int kReportFlags = 0x41E88;

// Sorted ascending, one entry per player record: entry i is the ability handed back to the player
// ranked i. Empty means not taken yet, which develop_player tests before it changes an ability.
std::vector<int16_t> snapshot;

// The sum is made in int, so a negative delta cannot wrap in uint8_t. The floor is 1: a stored 0
// comes back as 1 even with a delta of 0, and 19 + 3 stops at 20.
uint8_t add20(uint8_t value, int delta) { return static_cast<uint8_t>(clamp_add(value, delta, 1, 20)); }
int8_t add_curve(int8_t value, int delta) { return static_cast<int8_t>(clamp_add(value, delta, kCurveLow, kCurveHigh)); }

// -1 on one draw in three.
uint8_t one_in_three_down(uint8_t value) { return get_random(3) == 0 ? add20(value, -1) : value; }

double mean_match_rating() { return player_stats ? player_stats->average_match_rating(0) : 6.8; }

double stat(const PLAYER* player, int scope, int statistic, double fallback) {
  return player_stat(player, scope, statistic, static_cast<float>(fallback));
}

// One personality value stepped up or down by one, within 1..20.
uint8_t drift(uint8_t value, bool up, int step = 1) { return add20(value, up ? step : -step); }

// One call in ten gets past the first line; then each trait has its own draw, so a day can move
// several or none. It runs early in develop_player, so the day's coaching, growth and stamina
// steps already use the drifted values.
void personality_drift(STAFF* s, const PLAYER* p, const CLUB* club) {
  if (get_random(10) != 0) return;
  const int age = s->age;
  const int reputation = p->current_reputation;
  if (age < 25) {
    if (get_random(3) == 0) s->ambition = add20(s->ambition, 1);
  } else if (age > 25) {
    if (get_random(3) == 0) s->ambition = add20(s->ambition, -1);
  }
  if (get_random(4) == 0) {
    const bool up = get_random(2) == 0;
    // A loyal player at his limit grows attached to his club instead.
    if (up && s->loyalty >= 20) {
      if (club) add_favourite_club(s, club, 1);
    } else if (!up && s->loyalty <= 1) {
      if (club) remove_favourite_club(s, club);
    } else {
      s->loyalty = drift(s->loyalty, up);
    }
  }
  if (get_random(4) == 0) s->determination = drift(s->determination, get_random(2) == 0);
  if (get_random(4) == 0) {
    const bool up = get_random(2) == 0;
    if (!up) {
      if (age < 21 && reputation > 5250)
        s->pressure = drift(s->pressure, false, 2);
      else if (s->professionalism < 15)
        s->pressure = drift(s->pressure, false);
    } else {
      if (age > 22 && s->professionalism > 10 && s->pressure < 10 && reputation > 6750)
        s->pressure = drift(s->pressure, true, 2);
      else if (s->professionalism > 5)
        s->pressure = drift(s->pressure, true);
    }
  }
  if (get_random(4) == 0) {
    const bool up = get_random(2) == 0;
    if (!up)
      s->professionalism = drift(s->professionalism, false,
                                 age < 23 && club && club->reputation < reputation && reputation > 4250 ? 2 : 1);
    else
      s->professionalism = drift(s->professionalism, true, s->professionalism < 10 && age > 28 ? 2 : 1);
  }
  if (get_random(4) == 0) s->temperament = drift(s->temperament, get_random(2) == 0);
  if (get_random(4) == 0) s->sportsmanship = drift(s->sportsmanship, get_random(2) == 0);
}

// Truncation holds small reputations still: 50 at a factor of 1.01 is 50.5 and stays 50.
int16_t scaled(int16_t value, double factor) { return static_cast<int16_t>(std::trunc(value * factor)); }

// Called when the player is past his peak, with d possibly redrawn closer to 0 by then. Down to -3
// the loss compounds with the distance: d = -2 gives 0.975 squared, 0.9506, so 4000 becomes 3802.
// Further out, and from age 42, the factors are fixed. From 46 the three values are simply 1.
void decline_reputations(const STAFF* s, PLAYER* p, double d) {
  const int age = s->age;
  double near_factor, world_factor;
  if (age >= 46) {
    p->home_reputation = p->current_reputation = p->world_reputation = 1;
    return;
  }
  if (age >= 42) {
    near_factor = 0.875, world_factor = 0.75;
  } else if (d >= -3) {
    near_factor = std::pow(0.975, -d), world_factor = std::pow(0.95, -d);
  } else {
    near_factor = 0.925, world_factor = 0.825;
  }
  p->home_reputation = scaled(p->home_reputation, near_factor);
  p->current_reputation = scaled(p->current_reputation, near_factor);
  p->world_reputation = scaled(p->world_reputation, world_factor);
}

// The floor of a young player's step when good condition holds his growth back.
int condition_floor(int age) {
  if (age <= 18) return -8;
  if (age <= 22) return -5;
  if (age <= 29) return -3;
  return -20;
}

void coach_report(STAFF* s, const CLUB* club, int gain) {
  if (!club || gain <= get_random(20)) return;
  const PLAYER* p = player_data_of(s);
  if (p->current_ability <= 80 || !club_has_human_manager(club)) return;
  STAFF* assistant = staff_at(club->assistant_manager);
  if (!assistant) return;
  const STAFF_RUNTIME* runtime = staff_runtime_of(s->id);
  if (runtime && runtime->restlessness >= 10) return;
  if (!injury_manager || injury_manager->get_current_injury(s)) return;
  if (awol_manager && awol_manager->is_awol(s)) return;
  const STAFF_CONTRACT* contract = contract_manager ? contract_manager->get_contract_with_club(s, club) : nullptr;
  if (!contract || contract_type(*contract) != CONTRACT_FIXED_TERM) return;
  // What passes is a dissatisfied player or one whose missed_run is over 5. change_ability calls
  // this after storing the new ability but before cutting it to the potential, so the rating below
  // can see a value above that ceiling.
  if (contract->satisfaction >= 0 && contract->missed_run <= 5) return;
  const int rating = rate_player_for_club(s, -1, kReportFlags, club, -1, assistant);
  if (rating > 0.85 * compute_club_level(club, nullptr, nullptr))
    create_assistant_training_report_news(s, assistant, club, 1);
}

// The ability's step for the day, its effect and the checks that follow it.
int change_ability(STAFF* s, PLAYER* p, CLUB* club, int g) {
  const int before = p->current_ability;
  const int delta = get_random(g);
  int ability = before + delta;
  const COMP_RECORD* division = division_of(club);
  if (division && club->reputation + 500 * division->reputation < 12000 && delta > 0 && get_random(5) != 0) {
    // A small club's players grow more slowly past the level it can hold.
    const int cap = static_cast<int>(std::trunc(0.01 * (25.0 * division->reputation * division->reputation + club->reputation)));
    if (ability > cap)
      ability = std::max(before, static_cast<int>(std::trunc(0.1 * cap)) + static_cast<int>(std::trunc(0.9 * ability)));
  }
  p->current_ability = static_cast<int16_t>(std::max(1, ability));
  coach_report(s, club, delta);
  const int16_t potential = p->potential_ability;
  if (potential > 0 && p->current_ability > potential) p->current_ability = potential;
  return delta;
}

// d picks one of three courses: decline below 0, growth above 1, a near standstill between.
// floor_step bounds the attribute draws, g the draws for the mental values, and b is the stamina
// bonus or penalty gathered in develop_player.
void develop_attributes(STAFF* s, PLAYER* p, const CLUB* club, double d, int g, int floor_step, int b) {
  if (d > -3) d = get_random(static_cast<int32_t>(std::trunc(d)));
  const int b91 = s->professionalism;
  if (d < 0) {
    // High natural fitness softens the fall: 20 gives a divisor of 6 and 5 gives 3, so a draw of
    // -7 costs 1 point or 2. It is computed before natural fitness itself drops, so the attributes
    // below share one divisor.
    const double sp = std::max(1.0, 0.2 * p->natural_fitness + 2);
    const auto fall = [&] { return static_cast<int>(std::trunc(get_random(floor_step) / sp)); };
    p->acceleration = add20(p->acceleration, fall());
    p->agility = add20(p->agility, fall());
    p->jumping = add20(p->jumping, fall());
    p->natural_fitness = add20(p->natural_fitness, fall());
    p->pace = add20(p->pace, fall());
    p->strength = add20(p->strength, fall());
    p->stamina = add20(p->stamina, static_cast<int>(std::trunc(get_random(floor_step) / sp + b)));
    p->reflexes = add_curve(p->reflexes, get_random(g));
    const int creativity = p->creativity;
    if (creativity >= 1 && creativity <= 99)
      p->creativity = static_cast<int8_t>(std::min(kCurveHigh, static_cast<int>(std::trunc(std::max(1.1 * creativity, creativity + 5.0)))));
    // This draw has its own statement because the two operands of a comparison may be evaluated in
    // either order; with both draws in one expression the random sequence would not be fixed. The
    // paired draws further down are split likewise.
    const int32_t will = get_random(b91);
    if (will > get_random(50)) p->value_33 = add20(p->value_33, get_random(2));
    const int positioning = p->positioning;
    if (positioning < 100 && p->defender > 15 + get_random(5))
      p->positioning = static_cast<int8_t>(std::min(kCurveHigh, static_cast<int>(std::trunc(std::max(1.1 * positioning, positioning + 5.0)))));
    return;
  }
  if (d > 1) {
    p->value_33 = add20(p->value_33, get_random(3 * floor_step) / 5);
    p->value_66 = add20(p->value_66, get_random(3 * floor_step) / 5);
    p->value_44 = add20(p->value_44, get_random(3 * floor_step) / 5);
    const int span = (2 + get_random(2)) * floor_step;
    p->influence = add20(p->influence, get_random(span) / 5);
    if (training_manager && training_manager->get_fitness_progress(s) > 3 + get_random(4)) ++b;
    if (club && club->youth_facilities > get_random(31) && b < 0) b = 0;
    // A higher b shortens the divisor: 0 gives 10, 3 gives 4. It arrives as 2 at most and can gain
    // one above, so the divisor stays positive; a b of 5 would divide by zero.
    if (p->stamina < p->natural_fitness + 5) p->stamina = add20(p->stamina, get_random(3 * floor_step) / (2 * (5 - b)));
    p->strength = add20(p->strength, get_random(3 * floor_step) / (2 * (5 - b)));
  } else {
    if (b < 0) {
      if (p->natural_fitness > p->stamina + 2) {
        b = 0;
      } else {
        const int32_t fit = get_random(p->natural_fitness);
        if (fit > get_random(20))
          b = 0;
        else
          b += get_random(b + 1);
      }
    } else if (b > 0 && p->stamina > 15) {
      b = get_random(b);
    }
    p->stamina = add20(p->stamina, b);
    if (p->stamina > p->natural_fitness + 5 && get_random(b91) == 0) p->stamina = add20(p->stamina, -get_random(2));
    p->value_33 = add20(p->value_33, get_random(2 * floor_step) / 5);
    p->value_66 = add20(p->value_66, get_random(2 * floor_step) / 5);
    const int32_t gain = get_random(2 * floor_step);
    p->influence = add20(p->influence, gain / (10 + get_random(6)));
  }
  // The decline has returned above, so this serves growth and standstill. The chance rises with g,
  // whose draw has to beat one from 100, and g is 25 at most.
  const int32_t first = get_random(g);
  if (first > get_random(100)) p->anticipation = add_curve(p->anticipation, get_random(g));
  const int32_t second = get_random(g);
  if (second > get_random(100)) p->decisions = add_curve(p->decisions, get_random(g));
}

// An old player's ability falls when his will and stamina no longer carry it.
void age_ability(PLAYER* p, int margin, int above, int loss) {
  // The draw runs over the ability itself, so the better he still is, the likelier the loss: at
  // 150 against a margin of 40 well over half the draws succeed, at 60 far fewer.
  const int ability = p->current_ability;
  if (ability > above && get_random(ability) > margin) p->current_ability = static_cast<int16_t>(std::max(1, ability - get_random(loss)));
}

}  // namespace

// A single band applies, the oldest he has reached, since the tests run downwards from 38.
// develop_player calls this after the day's ability and attribute steps, so these losses come on
// top. A position counts here at a rating of exactly 20, except the goalkeeper's in the 33 band.
void age_player(const STAFF* s, PLAYER* p) {
  const int age = s->age;
  const int b91 = s->professionalism;
  const bool forward = p->attacking_midfielder == 20 || p->attacker == 20;
  if (age >= 38) {
    if (forward)
      age_ability(p, b91 + p->stamina + 10, 50, 20);
    else if (p->sweeper == 20 || p->defender == 20 || p->defensive_midfielder == 20 || p->midfielder == 20)
      age_ability(p, b91 + p->stamina, 50, 10);
    if (p->jumping > 15)
      p->jumping = add20(p->jumping, -get_random(3));
    else if (p->jumping >= 6 && get_random(3) == 0)
      p->jumping = add20(p->jumping, -get_random(2));
    for (uint8_t PLAYER::*field : {&PLAYER::acceleration, &PLAYER::pace}) {
      if (p->*field > 8) {
        p->*field = add20(p->*field, -(1 + get_random(3)));
        if (p->*field > 4) p->*field = one_in_three_down(p->*field);
      }
    }
    if (p->agility > 10) p->agility = one_in_three_down(p->agility);
    if (p->natural_fitness > 4) p->natural_fitness = one_in_three_down(p->natural_fitness);
    for (uint8_t PLAYER::*field : {&PLAYER::stamina, &PLAYER::strength}) {
      if (p->*field > 7)
        p->*field = add20(p->*field, -get_random(3));
      else if (p->*field >= 5)
        p->*field = one_in_three_down(p->*field);
    }
  } else if (age >= 35) {
    if (forward) age_ability(p, b91 + p->stamina + 10, 50, 10);
    if (p->jumping > 17)
      p->jumping = add20(p->jumping, -get_random(2));
    else if (p->jumping >= 11 && get_random(3) == 0)
      p->jumping = add20(p->jumping, -get_random(2));
    if (p->acceleration > 15)
      p->acceleration = add20(p->acceleration, -get_random(3));
    else if (p->acceleration > 5)
      p->acceleration = one_in_three_down(p->acceleration);
    // In this band pace of 15 or less is left alone, while acceleration can keep falling until it
    // reaches 5.
    if (p->pace > 15) {
      p->pace = add20(p->pace, -get_random(3));
      if (p->pace > 5) p->pace = one_in_three_down(p->pace);
    }
    if (p->agility > 10) p->agility = one_in_three_down(p->agility);
    if (p->natural_fitness > 8) p->natural_fitness = one_in_three_down(p->natural_fitness);
    if (p->stamina > 15)
      p->stamina = add20(p->stamina, -get_random(3));
    else if (p->stamina > 8)
      p->stamina = one_in_three_down(p->stamina);
    if (p->strength > 15)
      p->strength = add20(p->strength, -get_random(3));
    else if (p->strength > 10)
      p->strength = one_in_three_down(p->strength);
  } else if (age >= 33) {
    if ((p->defender == 20 || p->defensive_midfielder == 20 || p->goalkeeper != 0) && b91 > 10 + get_random(11) &&
        p->work_rate > 6 + get_random(15) && get_random(b91) != 0) {
      p->anticipation = add_curve(p->anticipation, get_random(2));
      p->positioning = add_curve(p->positioning, get_random(2));
    }
    if (forward) age_ability(p, b91 + p->stamina + 50, 100, 6);
    for (uint8_t PLAYER::*field : {&PLAYER::acceleration, &PLAYER::pace}) {
      if (p->*field > 15)
        p->*field = add20(p->*field, -get_random(2));
      else if (p->*field > 10)
        p->*field = one_in_three_down(p->*field);
    }
    if (p->agility == 20) p->agility = one_in_three_down(p->agility);
    if (p->natural_fitness > 15) p->natural_fitness = one_in_three_down(p->natural_fitness);
    if (p->stamina > 18) p->stamina = one_in_three_down(p->stamina);
    if (p->strength == 20 && get_random(3) != 0) p->strength = add20(p->strength, -1);
  } else if (age >= 30) {
    if (p->sweeper == 20 || p->defender == 20 || p->defensive_midfielder == 20 || p->goalkeeper == 20) {
      if (b91 > 10 + get_random(11) && p->work_rate > 6 + get_random(10) && get_random(b91) != 0) {
        if (p->anticipation < 15) p->anticipation = add_curve(p->anticipation, get_random(2));
        if (p->positioning < 15) p->positioning = add_curve(p->positioning, get_random(2));
      }
    } else if (p->midfielder == 20 || forward) {
      if (b91 > 15 + get_random(6) && p->work_rate > 10 + get_random(11) && get_random(b91) != 0 &&
          p->anticipation < 15)
        p->anticipation = add_curve(p->anticipation, get_random(2));
    }
    if (p->acceleration > 18) p->acceleration = one_in_three_down(p->acceleration);
    if (p->pace > 18) p->pace = one_in_three_down(p->pace);
  }
}

int clamp_add(int value, int delta, int low, int high) { return std::clamp(value + delta, low, high); }

// The outfield positions set a first value, then a goalkeeper rating of 20 or a defensive rating
// overrides it. A defender rating above 0 is enough: attacker 18 with defender 5 first gives 28
// and ends at 31.
int peak_age(const PLAYER* p) {
  int peak = 31;
  if (p->attacker >= 15 || p->attacking_midfielder >= 15)
    peak = 28;
  else if (p->midfielder >= 15)
    peak = 29;
  else if (p->defensive_midfielder >= 15)
    peak = 30;
  if (p->goalkeeper == 20)
    peak = 33;
  else if (p->sweeper >= 15 || p->defender != 0)
    peak = 31;
  return peak;
}

// Needs a club, as its fields are read without a test. The factor is a product of facilities,
// manager, assistant and up to five coaches, then the division, which can lower it but not raise
// it.
double coaching_factor(const STAFF* s, const PLAYER* p, const CLUB* club) {
  const int t = club->youth_facilities;
  double k = 0.5 * (0.75 + (t != 0 ? t / 26.6 : club->reputation / 13300.0));
  const STAFF* manager = manager_of(club);
  const NON_PLAYER* manager_data = non_player_data_of(manager);
  if (!is_human_managed_club(club, 1, 1, nullptr, nullptr) && manager_data)
    k *= 0.75 + manager_data->working_with_youngsters / 26.6;
  else
    k *= 1.31;
  const int age = s->age;
  for (int place = -1; place < 5; ++place) {
    const STAFF* coach = staff_at(place < 0 ? club->assistant_manager : club->coaches[place]);
    const NON_PLAYER* c = non_player_data_of(coach);
    if (!c) continue;
    int e = rating_from_value(c, p->goalkeeper == 20 ? c->coaching_goalkeepers : c->coaching_outfield);
    if (rating_from_value(c, c->motivating) > 15) e += get_random(3);
    // An unprofessional player gets less from a coach with little discipline: under 6 costs 1 plus
    // a draw, 6 to 14 costs 1, more costs nothing. The pressure test below works the same way on
    // man management, with a strict coach.
    if (s->professionalism < 6) {
      if (c->discipline < 6)
        e -= 1 + get_random(5);
      else if (c->discipline <= 14)
        e -= 1;
    }
    if (s->pressure < 6 && c->discipline > 10) {
      const int man_management = rating_from_value(c, c->man_management);
      if (man_management < 6)
        e -= 1 + get_random(5);
      else if (man_management <= 14)
        e -= 1;
    }
    const int w = c->working_with_youngsters;
    // The younger the player, the more work with youngsters counts. With e = 12 and w = 15, under
    // 20 gives 0.33 * (12 + 30) = 13.86, ages 20 to 22 give 12.87 and older players 12.
    const double x = age < 20 ? 0.33 * (e + 2 * w) : age <= 22 ? 0.33 * (2 * e + w) : e;
    // The multiplier is 1 at x = 6.65. A weaker coach lowers the whole factor, so he does more
    // harm than an empty place, which is skipped.
    k *= 0.875 + x / 53.2;
  }
  const COMP_RECORD* division = division_of(club);
  k *= division ? std::min(1.0, 0.5 + division->reputation / 30.7) : std::min(1.0, 0.5 + club->reputation / 15350.0);
  // On one call in five the coaching is set aside, whatever the product came to.
  if (get_random(5) == 0) k = 1.0;
  return std::clamp(k, 0.1, 3.0);
}

int coached_growth(int g, const STAFF* s, const PLAYER* p, const CLUB* club) {
  // A decline must leave here untouched: the lower bound of 2 at the end would turn it into
  // growth.
  if (g <= 0) return g;
  if (!club) return static_cast<int>(std::trunc(0.2 * g));
  const double k = coaching_factor(s, p, club);
  // With g = 14 and k = 1.6 the product 22 is cut to 19. With g = 5 and k = 0.1 the product is 0,
  // and the last clamp lifts it to 2, so poor coaching slows growth without ending it.
  const int coached = std::clamp(static_cast<int>(std::trunc(k * g)), g - 5, g + 5);
  return std::clamp(coached, 2, 25);
}

const std::vector<int16_t>& ability_snapshot() { return snapshot; }

void take_ability_snapshot() {
  try {
    snapshot.assign(static_cast<std::size_t>(std::max(0, db_player_count)), 0);
  } catch (const std::bad_alloc&) {
    fatal_failure(kSource, __LINE__, nullptr, FailureKind::memory);
  }
  for (int32_t i = 0; i < db_player_count; ++i) snapshot[static_cast<std::size_t>(i)] = db_players[i].current_ability;
  std::sort(snapshot.begin(), snapshot.end());
}

// Swapping with an empty vector gives the memory back, which clear() need not do. The next
// development day finds it empty and takes a new snapshot.
void free_ability_snapshot() { std::vector<int16_t>().swap(snapshot); }

// With a snapshot of 50, 80, 120 and players now at 130, 60 and 125, the 60 becomes 50, the 125
// becomes 80 and the 130 becomes 120. A snapshot retaken here for a changed player count holds the
// present abilities, so that pass moves nobody but those above their potential.
void rerank_abilities() {
  if (snapshot.empty() && db_player_count > 0) return;
  // Players added or removed since the snapshot: it is taken again, so that neither
  // array is read past its end.
  if (snapshot.size() != static_cast<std::size_t>(std::max(0, db_player_count))) take_ability_snapshot();
  // The records stay where they are (people link to them by index): an index is sorted, by
  // current then potential ability, read once into one key beside it rather than from the
  // records at every comparison. Equal keys are equal abilities, so the stable order is the
  // one the abilities give.
  struct RANKED {
    uint32_t key;
    int32_t index;
  };
  // Flipping the sign bit makes unsigned order match signed order: -1 turns into 0x7FFF and 0 into
  // 0x8000. Without it negative values would sort above positive ones.
  auto biased = [](int16_t v) { return static_cast<uint32_t>(static_cast<uint16_t>(v) ^ 0x8000u); };
  std::vector<RANKED> order(snapshot.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    const PLAYER& p = db_players[i];
    // Current ability fills the high 16 bits, so the potential in the low 16 decides just between
    // equal abilities.
    order[i] = {biased(p.current_ability) << 16 | biased(p.potential_ability), static_cast<int32_t>(i)};
  }
  std::stable_sort(order.begin(), order.end(), [](const RANKED& a, const RANKED& b) { return a.key < b.key; });
  for (std::size_t i = 0; i < order.size(); ++i) {
    PLAYER& p = db_players[order[i].index];
    p.current_ability = snapshot[i];
    // A player whose rank hands him more than his potential is cut back to it; the surplus goes to
    // nobody else.
    const int16_t potential = p.potential_ability;
    if (potential > 0 && p.current_ability > potential) p.current_ability = potential;
  }
}

// The result reports g, the bound of the ability draw, not the drawn step: it can be true on a day
// when the ability did not move.
bool develop_player(STAFF* s, PLAYER* p, CLUB* club) {
  if (!s || !p) {
    report_failure(kSource, __LINE__);
    return false;
  }
  if (snapshot.empty()) take_ability_snapshot();
  const int age = s->age;
  const int peak = peak_age(p);
  personality_drift(s, p, club);

  // Years before the peak count a quarter, years after it in full: a peak of 31 gives 3 at age 19
  // and -4 at age 35.
  double d = peak - age;
  if (d > 0) d *= 0.25;
  if (d < 0) {
    if (get_random(p->natural_fitness) > 10) d = get_random(static_cast<int32_t>(std::trunc(10 * d))) * 0.1;
    decline_reputations(s, p, d);
  }

  // Recent performances against the world's average match rating.
  const double l = mean_match_rating();
  const double a6 = stat(p, 6, 1, 0), r6 = stat(p, 6, 17, 6.5);
  const double a1 = stat(p, 1, 1, 0), r1 = stat(p, 1, 17, 6.5);
  // These figures weigh in by the distance from the peak: half at d = 0, in full at 2, not at all
  // from -2 down. An a1 of 20 at d = 1 weighs 15.
  const double w = std::clamp(a1 * (25 * d + 50) * 0.01, 0.0, 100.0);
  const double m = w + a6;
  double c = m != 0 ? (w * r1 + a6 * r6) / m : l - 0.25;
  // A thin record is pulled towards the world average: m = 5 with a rating of 7.3 against 6.8
  // gives (36.5 + 102) * 0.05 = 6.925.
  if (m < 20) c = (m * c + (20 - m) * l) * 0.05;
  int b = 0;
  if (d > 0) {
    c += d * a6 * 0.01;
    if (a6 + w / 2 > 5 + get_random(10)) {
      ++b;
      if (a6 != 0 && p->stamina < 10 && s->professionalism > 5 && get_random(26) < s->professionalism) ++b;
    }
  }
  if (age < 22) {
    const double growth = m > 5 ? 1.025 : 1.01;
    p->home_reputation = scaled(p->home_reputation, growth);
    p->current_reputation = scaled(p->current_reputation, growth);
  }

  const int32_t up = get_random(10);
  const int32_t down = get_random(10);
  const double r = 0.05 * up - 0.05 * down;
  const double q = d > 0 ? p->potential_ability * p->potential_ability * 0.000075 : 0.0;
  // At the peak with average form and r = 0 the sum is 7, the first index with a positive step, 5.
  // Form 0.4 below the average takes off 1.8 and lands on index 5, a step of -6.
  const int growth_index = std::clamp(static_cast<int>(std::trunc(q + r + 4.5 * (c - l) + d + 7)), 0, 12);
  const int floor_index = std::clamp(static_cast<int>(std::trunc(r + d + 6.5)), 0, 12);
  int g = DEVELOPMENT_STEPS[growth_index];
  const int floor_step = std::max(DEVELOPMENT_STEPS[floor_index], DEVELOPMENT_FLOOR_MIN);

  const int condition = injury_manager ? injury_manager->get_condition(s->id) : 0;
  if (condition < -500 - get_random(1000)) {
    if (age >= 29)
      b -= get_random(3);
    else if (age >= 25)
      b -= get_random(2);
  } else if (condition > 750 + get_random(750)) {
    // With g = 10, d = 2 and age 20, a draw of 30 would give -20 and stops at -5; a g of -9 stays
    // at -9.
    if (d > 0 && condition > 1000 + get_random(200))
      // The loss stops at the age's floor; a step already below it is not raised.
      g = std::max(g - get_random(static_cast<int32_t>(std::trunc(25 * d))), std::min(g, condition_floor(age)));
    b -= get_random(3);
  }
  const CURRENT_INJURY* injury = injury_manager ? injury_manager->get_current_injury(s) : nullptr;
  // A long injury replaces the day's growth by a small draw from -5. It has to come before the
  // coaching step, which passes a g of 0 or less through unchanged.
  if (injury && get_random(injury->total_days) > 30) {
    g = get_random(-5);
    if (get_random(10) == 0) b -= get_random(2);
  }
  g = coached_growth(g, s, p, club);

  // The id spreads the turning age over 24 to 27, so that players do not all change course at the
  // same age.
  const int turn = s->id % 4;
  if (age < 24 + turn && g < 0 && get_random(s->professionalism) != 0) {
    g = get_random(g);
  } else {
    const bool young = age < 30;
    const int32_t will = young ? get_random(s->professionalism) : 0;
    if (young && will > get_random(200)) {
      g = std::max(g, std::min(g + get_random(20), 25));
    } else if (age > 23 + turn && s->professionalism < 10 && get_random(s->professionalism + 6) == 0 &&
               get_random(s->professionalism + 6) == 0) {
      g = std::min(g, std::max(g - get_random(20), -25));
    }
  }
  change_ability(s, p, club, g);

  develop_attributes(s, p, club, d, g, floor_step, b);
  if (age >= 30) age_player(s, p);
  const int16_t potential = p->potential_ability;
  if (potential > 0 && p->current_ability > potential) p->current_ability = potential;

  rebalance_player_attributes(s);
  forget_preferences(s);
  return g != 0;
}

// Fictional players. The draws come in the order of the rules, each its own statement.
#include "people/fictional_players.h"

#include <cstdlib>
#include <utility>

#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/generated_names.h"
#include "database/nationality.h"
#include "people/new_game_people.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

namespace {

int r(int n) { return get_random(n); }

template <class T>
void swap_values(T& a, T& b) {
  const T t = a;
  a = b;
  b = t;
}

// Both must have player data and a club, and be alike in having or lacking non-player data. Across
// nations or divisions the exchange is still allowed when each is foreign in the nation of his own
// club.
bool can_exchange(const STAFF& a, const STAFF& b) {
  if (!player_data_of(&a) || !player_data_of(&b)) return false;
  if ((non_player_data_of(&a) != nullptr) != (non_player_data_of(&b) != nullptr)) return false;
  const CLUB* ca = club_of(&a);
  const CLUB* cb = club_of(&b);
  if (!ca || !cb) return false;
  if (ca->nation != cb->nation || ca->division != cb->division)
    return is_foreign_in_nation(&a, nation_of(ca), 1) && is_foreign_in_nation(&b, nation_of(cb), 1);
  return true;
}

// A draw that gives no name or an empty one leaves the old name in place; the common name is
// replaced every time.
void new_names(STAFF& s) {
  const NATION* nation = nationality_of(&s);
  const NAME_RECORD* first = random_first_name(nation);
  if (first && first->text[0]) s.first_name = first_name_index(first);
  const NAME_RECORD* second = random_second_name(nation);
  if (second && second->text[0]) s.second_name = second_name_index(second);
  s.common_name = common_name_index(free_common_name());
}

void new_international_record(STAFF& s) {
  const PLAYER* p = player_data_of(&s);
  const int age = staff_age_on(&s, current_date);
  const int a = p->current_ability, h = p->home_reputation;
  int caps = s.international_caps, goals = s.international_goals;
  // The first test takes all caps from the young and from those whose ability or home reputation
  // is too low for their age. Under 25, more than 10 caps become 0 to 4. Otherwise at least one
  // cap is left: from 40 the draw takes 0 to 39.
  if (caps != 0) {
    if (age < 20 || (age < 30 && a < 80) || (age < 26 && h < 4750)) caps = 0;
    else if (age < 25 && caps > 10) caps = r(5);
    else caps -= r(caps);
  } else if (a > 140 && s.age > 20) {
    if (r(4) == 0) caps = r(3);
  }
  if (goals != 0) {
    if (goals > caps) {
      goals = r(caps);
    } else if (r(3) != 0) {
      const int less = r(goals);
      // The draw is at most goals - 1, so the extra 1 makes the tally drop without passing below
      // 0: 5 goals become 0 to 4.
      goals = goals - less - 1;
    } else {
      const int more = r(3);
      goals = goals + more + 1;
    }
  }
  if (caps == 0) goals = 0;
  s.international_caps = static_cast<uint8_t>(caps);
  s.international_goals = static_cast<uint8_t>(goals > 255 ? 255 : goals);
  s.wage = 0;
  s.value = 0;
}

}  // namespace

STAFF* copy_staff_record(STAFF* destination, const STAFF* source) {
  if (!destination || !source) return destination;
  if (destination != source) *destination = *source;
  return destination;
}

void shuffle_people() {
  const int32_t n = db_staff_count;
  if (n <= 0 || !db_staff) return;
  // Refused pairs use up attempts too, so this is a limit on tries and not a number of exchanges.
  const int64_t attempts = static_cast<int64_t>(n * 16.0);
  for (int64_t k = 0; k < attempts; ++k) {
    const int32_t ia = r(n);
    const int32_t ib = r(n);
    if (ia == ib) continue;
    STAFF& a = db_staff[ia];
    STAFF& b = db_staff[ib];
    if (!can_exchange(a, b)) continue;
    STAFF t;
    copy_staff_record(&t, &a);
    copy_staff_record(&a, &b);
    copy_staff_record(&b, &t);
    // The own index and the club stay with the place.
    const int32_t id = a.id;
    a.id = b.id;
    b.id = id;
    // Squad lists name people by index, so keeping both index and club in place leaves each list
    // in step with the club its people hold.
    const LINK club = a.club;
    a.club = b.club;
    b.club = club;
    // The records have already changed places, so this swap undoes the move for the birth date:
    // half the time it stays with the place.
    if (r(2) != 0) swap_values(a.birth_date, b.birth_date);
    PLAYER* pa = player_data_of(&a);
    PLAYER* pb = player_data_of(&b);
    const int16_t ca = pa->current_ability, pot = pa->potential_ability;
    pa->current_ability = pb->current_ability;
    pa->potential_ability = pb->potential_ability;
    pb->current_ability = ca;
    pb->potential_ability = pot;
  }
}

void swap_teammate_ratings() {
  for (int32_t c = 0; c < db_club_count; ++c) {
    const CLUB& club = db_clubs[c];
    // A try may hit an empty slot, which is skipped, or the same player twice, which changes
    // nothing.
    for (int k = 0; k < 100; ++k) {
      const int i = r(CLUB_SQUAD_SIZE);
      const int j = r(CLUB_SQUAD_SIZE);
      STAFF* a = staff_at(club.squad[i]);
      STAFF* b = staff_at(club.squad[j]);
      PLAYER* pa = player_data_of(a);
      PLAYER* pb = player_data_of(b);
      if (!pa || !pb) continue;
      // One capped player is enough to bring in this limit: abilities of 150 and 140 may go on,
      // 150 and 139 may not.
      if ((a->international_caps || b->international_caps) && std::abs(pa->current_ability - pb->current_ability) > 10)
        continue;
      if (std::abs(static_cast<int8_t>(a->age) - static_cast<int8_t>(b->age)) > 4) continue;
      if (r(2) != 0) {
        swap_values(pa->pace, pb->pace);
        swap_values(pa->acceleration, pb->acceleration);
      }
      if (r(2) != 0) swap_values(pa->stamina, pb->stamina);
      if (pa->defender != 20 && r(2) != 0) {
        swap_values(pa->jumping, pb->jumping);
        swap_values(pa->heading, pb->heading);
      }
      const int16_t ca = pa->current_ability, pot = pa->potential_ability;
      pa->current_ability = pb->current_ability;
      pa->potential_ability = pb->potential_ability;
      pb->current_ability = ca;
      pb->potential_ability = pot;
    }
  }
  // Covers everyone with player data, at a club or not, and waits until the last swap of abilities
  // is done.
  for (int32_t i = 0; i < db_staff_count; ++i)
    if (player_data_of(&db_staff[i])) balance_player_attributes(&db_staff[i]);
}

// The order matters: the team-mate swaps still test the old caps, while the new international
// records depend on the final birth dates and abilities, so they come last.
void make_people_fictional() {
  shuffle_people();
  for (int32_t i = 0; i < db_staff_count; ++i)
    if (nationality_of(&db_staff[i])) new_names(db_staff[i]);
  swap_teammate_ratings();
  for (int32_t i = 0; i < db_staff_count; ++i) {
    STAFF& s = db_staff[i];
    if (nationality_of(&s) && player_data_of(&s)) new_international_record(s);
  }
}

// Regens: the retired people's records reused as new young players, retiring staff
// replaced by new people in their jobs, and spare staff records given to veterans.
#include <algorithm>
#include <cstdlib>

#include "comp/comp.h"
#include "comp/squad_manager.h"
#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/generated_names.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/nationality.h"
#include "database/non_player.h"
#include "database/player.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "match/discipline.h"
#include "match/injury_manager.h"
#include "news/news.h"
#include "people/attribute_balance.h"
#include "people/human_manager.h"
#include "people/player_regen.h"
#include "people/player_stats.h"
#include "people/staff_records.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"

namespace {
constexpr const char* kSource = "regens.cpp";
constexpr int kLanguages = 64;
constexpr uint8_t kRegenFlag = 0x40;

int clamp_int(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }
// Keeps a reputation in 1 to 10000, so it fits the 16-bit field and is never stored as zero: a
// computed 10250 becomes 10000, and a negative sum becomes 1.
int16_t rep(int v) { return static_cast<int16_t>(clamp_int(v, 1, 10000)); }

// A fresh start in the runtime record: no person-state bits, no offers, the national
// team's mood at its lowest; the clubs after the record's last holder let him go, so that
// no pursuit outlives its count.
void reset_runtime(const STAFF* p) {
  if (transfer_manager) transfer_manager->get_shortlist_manager()->release_person(p);
  if (STAFF_RUNTIME* r = staff_runtime_of(p->id)) {
    // Clears just the low four bits. kRegenFlag (0x40) lies above them, so the mark
    // regenerate_player sets before calling this survives the reset.
    r->flags = static_cast<uint8_t>(r->flags & ~0x0F);
    r->open_offers = 0;
    // The field is an unsigned byte: 256 - 100 stores 156, the same bit pattern as -100 in a
    // signed byte.
    r->national_team_happiness = static_cast<uint8_t>(256 - 100);
  }
}

// The new man is told apart from the record's last holder by his names (his history keeps
// them): a small pool that draws the old pair again draws again.
void new_names(STAFF* p) {
  // The name pools are chosen by nationality, so a caller that changes the nationality has to do
  // so before calling this, as regenerate_player does.
  const NATION* nation = nationality_of(p);
  const int32_t old_first = p->first_name, old_second = p->second_name;
  for (int tries = 0; tries < 8; ++tries) {
    if (const NAME_RECORD* n = random_first_name(nation)) p->first_name = n->id;
    if (const NAME_RECORD* n = random_second_name(nation)) p->second_name = n->id;
    // One changed name is enough to stop. After eight draws of the same pair the loop gives up and
    // the old pair stays, so a pool with a single name can't hang the pass.
    if (p->first_name != old_first || p->second_name != old_second) break;
  }
  if (const NAME_RECORD* n = free_common_name()) p->common_name = n->id;
  if (human_manager) human_manager->remove_staff_nickname(p);
}

// His languages anew: those he scores well enough in for his adaptability.
void rebuild_languages(const STAFF* p) {
  if (!player_stats) return;
  // Language ids run from 1 to kLanguages. The old entries go first, so none of the last holder's
  // languages is left beside the new ones.
  for (int l = 1; l <= kLanguages; ++l) player_stats->remove_language_entry(p, l);
  // The less adaptable he is, the higher the score a language needs: adaptability 20 gives a floor
  // of 0, adaptability 5 gives (20 - 5) * 10 = 150.
  const int floor = (20 - p->adaptability) * 10;
  for (int l = 1; l <= kLanguages; ++l) {
    const int s = language_score(p, l);
    // A score of 0 is refused even when the floor is 0. The level grows by one for 75 points above
    // the floor, up to 10: with a floor of 150, a score of 300 gives level 2, and a score of
    // exactly 150 is still entered, at level 0.
    if (s != 0 && s >= floor) player_stats->add_language_entry(p, l, std::min(10, (s - floor) / 75), 1);
  }
}

void set_birth(STAFF* p, int age) {
  const int day = get_random(365);
  p->birth_date = make_record_date(day, current_date.get_year() - age);
  // The stored age is worked out from the drawn date, not copied from the argument. Later code
  // that reads p->age, such as the contract length in sign_regen, therefore depends on the
  // birthday as well as on the age asked for.
  p->age = staff_age_on(p, current_date);
}

// Day 1 + random(28) of the club's season-end month in the year.
DATE contract_end_in(const CLUB* club, int year) {
  // Days 1 to 28 exist in every month, so the date is valid whatever month the club's season ends
  // in.
  const int day = 1 + get_random(28);
  return DATE(day, CONTRACT_MANAGER::get_season_end_month(club), year, -1);
}

bool human_club(const CLUB* club) { return club && club_has_human_manager(club); }

bool is_basque_club(int32_t id) {
  for (int32_t key : {idx::ATHLETIC_CLUB_DE_BILBAO, idx::ATHLETIC_CLUB_DE_BILBAO_B, idx::REAL_SOCIEDAD_C_F_,
                      idx::REAL_SOCIEDAD_C_F__B, idx::C_D__ALAVES})
    if (key >= 0 && id == key) return true;
  return false;
}

// The first adjustment of the list that matches: {above, bound} lowers by random(bound)
// when the value is above; {-below, bound} raises by random(bound) when below.
struct ADJUST {
  int when;
  int bound;
};
// The order of the list matters, because the first match returns. With {{15, 5}, {-5, 10}, {-10,
// 8}} a 3 gains random(10) and doesn't reach the last step, a 7 gains random(8), and a 12 stays.
// The bounds are strict, so 15 and 10 stay as well. A result may leave 1 to 20, and the callers
// clamp it.
int adjusted(int v, std::initializer_list<ADJUST> steps) {
  for (const ADJUST& s : steps) {
    if (s.when > 0 && v > s.when) return v - get_random(s.bound);
    if (s.when < 0 && v < -s.when) return v + get_random(s.bound);
  }
  return v;
}

// Clamps to the range of a signed byte, not to 1 to 20: the values lowered through this may go
// below zero, and the clamp keeps them from wrapping round to high ones.
int8_t curve_less(int8_t v, int by) { return static_cast<int8_t>(clamp_int(v - by, -128, 127)); }
}  // namespace

// ---- the daily pass ----

void PLAYER_REGEN::process_queue() {
  // The count is taken once, so a pass makes at most that many steps. A step either drops the
  // entry at the position or moves past it. After a drop the position stays, because the next
  // entry has slid into it.
  const int32_t n = queue_.count();
  // The entries a history still names stay at the head, in their order, until it lets go.
  std::size_t at = 0;
  for (int32_t step = 0; step < n && at < queue_.items.size(); ++step) {
    const REGEN_QUEUE_ENTRY first = queue_.items[at];
    // The first entry that isn't due ends the pass, so the queue has to be kept in date order. An
    // entry dated today still waits for tomorrow. The pass also ends when no spare player record
    // is left, and the remaining entries keep their places.
    if (!first.regen_date.is_before(current_date) || spare_players_.items.empty()) break;
    STAFF* p = first.staff_id >= 0 && first.staff_id < db_staff_count ? staff_at(first.staff_id) : nullptr;
    if (!p) {
      // Left at the head it would hold every later regen back for good.
      char line[64];
      std::snprintf(line, sizeof line, "Invalid staff_id for regen: %ld", static_cast<long>(first.staff_id));
      report_failure(kSource, __LINE__, line);
      ++counts.invalid_entries;
      drop_queue_entry(at);
      continue;
    }
    // A held entry is stepped over, not dropped, so the due entries behind it still get their turn
    // today.
    if (person_named_by_history(p->id)) {
      ++counts.held;
      ++at;
      continue;
    }
    regenerate_player(p);
    // Dropped whatever regenerate_player decided: a man who found a club before his day leaves the
    // queue too.
    drop_queue_entry(at);
  }
  // Two records always stay in the pool: with five spare, the loop makes at most three rounds. The
  // count is tested again in each round because remove_spare_non_player shrinks the pool.
  for (int32_t times = spare_non_players_.count() - 2; times > 0 && spare_non_players_.count() > 2; --times) {
    // A copy, since the pool's own entry is removed at the end of the round while its index is
    // still needed.
    const SPARE_RECORD spare = spare_non_players_.items.front();
    STAFF* v = find_coach_recruit(spare.nation_id);
    // With no suitable veteran the record stays at the head of the pool and is offered again in
    // the next pass.
    if (!v) break;
    // The retired holder loses his link first, and only if he still points at this record, so that
    // two people don't share one staff record.
    if (STAFF* before = staff_at(spare.released_by); before && before->non_player_data == spare.record_index)
      before->non_player_data = NO_LINK;
    v->non_player_data = spare.record_index;
    NON_PLAYER* np = non_player_data_of(v);
    if (const PLAYER* pd = player_data_of(v)) {
      derive_staff_values(v, true);
      CLUB* club = club_of(v);
      // At a club with a human manager the veteran gets the staff record but no new job.
      if (club && !human_club(club)) {
        bool assistant = false;
        // A veteran well below his club's standing becomes a coach. At a club of reputation 6000
        // the limit is 3000: a player of 2500 takes a free coaching place if there are fewer than
        // five coaches. If no place is free, he becomes assistant where that post is vacant.
        if (club->reputation / 2 > pd->current_reputation && count_club_coaches(club) < 5) {
          bool placed = false;
          FOR_EACH_LINK(club->coaches, k) {
            if (club->coaches[k] == NO_LINK) {
              club->coaches[k] = v->id;
              v->club_job = JOB_PLAYER_COACH;
              placed = true;
              break;
            }
          }
          assistant = !placed && !club_assistant_manager(club);
        } else {
          // Reached when he is too well known for the coaching branch or the club already has five
          // coaches. At reputation 6000 the limit is 4500, so a player of 4000 becomes assistant
          // if the club has none.
          assistant = club->reputation * 3 / 4 > pd->current_reputation && !club_assistant_manager(club);
        }
        if (assistant) {
          club->assistant_manager = v->id;
          v->club_job = JOB_PLAYER_ASSISTANT_MANAGER;
        }
      }
      // Derived again, because the block above may have given him a new club job since the first
      // call.
      derive_staff_values(v);
    } else if (np) {
      // With no player record to derive from, his reputations are simply drawn, all of them low.
      np->home_reputation = static_cast<int16_t>(1 + get_random(1500));
      np->current_reputation = static_cast<int16_t>(1 + get_random(1500));
      np->world_reputation = static_cast<int16_t>(1 + get_random(500));
    }
    ++counts.player_coaches;
    remove_spare_non_player(spare.record_index);
  }
}

// ---- regenerating a player ----

void PLAYER_REGEN::regenerate_player(STAFF* p) {
  // Checked on the day itself, because his state may have changed while he waited in the queue.
  // His records are taken out of both pools, otherwise a later regen or recruit could be given a
  // record that is in use.
  if (retirement_state(p) == RETIREMENT_NONE || club_of(p)) {
    // He found a club before his day: his records are his again, not the pools'.
    set_retirement_state(p, RETIREMENT_NONE);
    remove_spare_player(p->player_data);
    remove_spare_non_player(p->non_player_data);
    return;
  }
  if (spare_players_.items.empty()) return;
  // The person keeps his own id but takes over the player record at the head of the pool, which
  // may have belonged to somebody else. His nationality comes from that pool entry as well, so
  // nation and ability stay together.
  const SPARE_RECORD spare = spare_players_.items.front();
  spare_players_.items.erase(spare_players_.items.begin());
  // The retired person who gave the record up, still waiting for his own regen, lets go of
  // it: one record, one person.
  if (STAFF* before = staff_at(spare.released_by); before && before != p && before->player_data == spare.record_index)
    before->player_data = NO_LINK;
  p->person_type = PERSON_PLAYER;
  p->player_data = spare.record_index;
  if (STAFF_RUNTIME* r = staff_runtime_of(p->id)) r->flags |= kRegenFlag;
  if (player_stats) player_stats->clear_player(p);
  if (staff_records) staff_records->rewind_person_log(p);
  if (discipline) {
    discipline->delete_person_history(p->id);
    discipline->reset_person(p->id);
  }
  if (injury_manager) {
    injury_manager->rewind_history(p);
    injury_manager->reset_person(p->id);
  }
  if (contract_manager) {
    contract_manager->remove_contract(p);
    contract_manager->remove_loan_contract(p);
  }
  p->international_caps = 0;
  p->international_goals = 0;
  p->non_player_data = NO_LINK;
  reset_runtime(p);

  const int32_t m = spare.nation_id, m2 = spare.second_nation_id;
  // Set before new_names, which draws from the pools of this nation.
  p->nationality = nation_at(m) ? m : NO_LINK;
  if (m2 > 0 && m2 < db_nation_count) {
    bool keep = false;
    // For a Spanish record, one draw in a hundred leaves the person's own second nationality as it
    // was, ignoring the one that came with the record.
    if (m == idx::SPAIN && idx::SPAIN >= 0) keep = get_random(100) == 0;
    if (!keep) {
      // The Basque second nationality is taken over without a draw, and it later limits him to the
      // clubs in is_basque_club. Another second nation is taken over half the time.
      bool take = m2 == idx::PAYS_BASQUE;
      if (!take) take = get_random(2) == 0;
      p->second_nationality = take ? m2 : NO_LINK;
    }
  } else {
    p->second_nationality = NO_LINK;
  }
  new_names(p);
  p->club_job_date = current_date;
  p->club = NO_LINK;
  p->national_team = NO_LINK;
  p->wage = 0;
  p->value = 0;
  rebuild_languages(p);
  p->club_job = JOB_PLAYER;
  p->national_job = JOB_PLAYER;
  set_retirement_state(p, RETIREMENT_NONE);

  PLAYER* pd = player_data_of(p);
  if (!pd) {
    report_failure(kSource, __LINE__);
    return;
  }
  // The chance of a fresh high potential falls from year to year, as the range grows by 10: in
  // 2001 it is 20010 - 19982 = 28, in 2011 it is 128. Otherwise the potential already in the
  // record is used again.
  if (get_random(10 * current_date.get_year() - 19982) == 0) pd->potential_ability = static_cast<int16_t>(120 + get_random(80));
  const int pa = clamp_int(pd->potential_ability, 1, 200);
  // Written back clamped, so the sums below can count on 1 to 200 and the current ability has a
  // valid upper limit.
  pd->potential_ability = static_cast<int16_t>(pa);
  int ca, home, world, a;
  const NATION* nation = nationality_of(p);
  const bool minor = nation && nation->player_count < 200;
  if (minor) {
    const int r1 = get_random(nation->player_count);
    const int r2 = get_random(1000);
    // The fewer players a nation has, the more often r1 is below r2 and the regen comes out as a
    // grown man of 23 to 27. With 50 players r1 is at most 49 while r2 ranges up to 999, so ages
    // 17 to 23 are rare.
    a = r1 < r2 ? 23 + get_random(5) : 17 + get_random(7);
    // A quarter of the potential plus a draw of up to 60 per cent of it, or 55 for those over 20.
    // With potential 160 and age 19 that is 40 plus a draw below 96, so at most 135.
    ca = pa / 4 + get_random(static_cast<int>(pa * (a <= 20 ? 0.6 : 0.55)));
    home = get_random(750) + 30 * ca + 250;
    if (pa > 140 && ca > 100 && home < 6500 && a >= 19 && a <= 21 && get_random(4) != 0) home = static_cast<int>(home * 1.2);
    const int w = get_random(200);
    if (a >= 19)
      world = ca < 140 ? w + 15 * ca + 1 : w + 20 * ca + 250;
    else
      world = ca < 140 ? w + 5 * ca + 1 : w + 10 * ca + 250;
    if (home < 2250) world = 1 + get_random(5);
  } else {
    a = 0;
    ca = pa / 4 + get_random(static_cast<int>(pa * 0.6));
    if (get_random(300) != 0) {
      home = get_random(750) + 20 * ca + 250;
      world = get_random(200) + 5 * ca + 1;
    } else {
      home = get_random(750) + 15 * ca + 125;
      world = get_random(200) + 2 * ca + 1;
    }
  }
  if (home < world) {
    // Home reputation must not be below world reputation. With home 2250 and world 2300, home
    // becomes 2310 and world drops to 1. The steps that follow can raise home but leave world
    // alone, so the order holds.
    home = world + 10;
    world = 1;
  }
  // Taken before the increases below, which then test and raise home and current separately; one
  // can pass its limit while the other doesn't.
  int current = home + get_random(50);
  if (minor) {
    if (a >= 24) {
      if (home < 6000) home = static_cast<int>(home * 1.35);
      if (current < 6000) current = static_cast<int>(current * 1.35);
    } else if (a >= 20) {
      if (home < 5750) home = static_cast<int>(home * 1.25);
      if (current < 5750) current = static_cast<int>(current * 1.25);
      // Usually lifts a weak ability to 60 per cent of the potential: with potential 150, an
      // ability of 70 becomes 90 three times in four. The ceiling on the next line comes
      // afterwards, so it also holds back a lifted value.
      if (ca < static_cast<int>(0.6 * pa) && get_random(4) != 0) ca = static_cast<int>(0.6 * pa);
      if (ca > 140 && get_random(50) != 0) ca = 140;
    } else {
      if (ca < static_cast<int>(0.5 * pa) && get_random(4) != 0) ca = static_cast<int>(0.5 * pa);
      if (ca > 120 && get_random(a < 18 ? 150 : 50) != 0) ca = 120;
    }
  } else {
    // Larger nations mostly produce teenagers: about half of them are 16 to 18 and nearly half 17
    // to 20, while about one in forty is 21 to 26. A cap of 0 means that no ceiling applies.
    const int v = get_random(10000);
    int cap;
    if (v == 0) {
      a = 15 + get_random(4);
      cap = a == 15 ? 80 : 100;
    } else if (v < 5000) {
      a = 16 + get_random(3);
      cap = a < 18 ? 80 : 100;
    } else if (v <= 9750) {
      a = 17 + get_random(4);
      cap = a == 17 ? 90 : 110;
    } else {
      a = 21 + get_random(6);
      cap = 0;
    }
    // The ceiling for his age nearly always holds: a 16-year-old with ability 95 is cut to 80,
    // except for one draw in 250. That exception is how a rare early talent appears.
    if (cap && ca > cap && get_random(cap <= 90 ? 250 : 150) != 0) ca = cap;
  }
  pd->current_ability = static_cast<int16_t>(clamp_int(ca, 1, pa));
  pd->home_reputation = rep(home);
  pd->current_reputation = rep(current);
  pd->world_reputation = rep(world);
  set_birth(p, a);

  // His body anew for his age; the rest of the record stays.
  const int PA = pa;
  int acc;
  bool quick = false;
  // The draw for a quick player is made just for those with potential above 100 and flair or
  // technique above 15, and succeeds one time in three. Then acceleration starts from 10 to 20.
  if (PA > 100 && (pd->flair > 15 || pd->technique > 15)) quick = get_random(3) == 0;
  if (quick) {
    acc = 10 + get_random(11);
  } else {
    acc = get_random(4) != 0 ? 8 + get_random(10) : 5 + get_random(16);
  }
  acc = adjusted(acc, {{15, 5}, {-5, 10}, {-10, 8}});
  pd->acceleration = static_cast<uint8_t>(clamp_int(acc, 1, 20));
  int pace;
  // Pace follows from acceleration so that the two agree: acceleration 17 gives a pace of 10 to
  // 20, acceleration 3 gives 1 to 10. Acceleration is therefore settled first.
  if (acc > 15) {
    pace = 10 + get_random(11);
  } else if (acc >= 11) {
    pace = 8 + get_random(10);
  } else if (acc >= 5) {
    pace = get_random(4) == 0 ? 5 + get_random(10) : 5 + get_random(16);
  } else {
    pace = 1 + get_random(10);
  }
  pd->pace = static_cast<uint8_t>(clamp_int(pace, 1, 20));
  int agility;
  bool keeper = false;
  if (pd->goalkeeper == 20) keeper = get_random(5) != 0;
  if (keeper) {
    // For most keepers rated 20 in goal, good agility depends on potential: above 119 it is
    // certain to start from 10 to 20, at 100 or less it starts from 5 to 20.
    agility = get_random(20) + 100 < PA ? 10 + get_random(11) : 5 + get_random(16);
  } else {
    agility = 1 + get_random(20);
  }
  pd->agility = static_cast<uint8_t>(clamp_int(adjusted(agility, {{15, 6}, {-5, 6}}), 1, 20));
  const int k = (pd->defender >= 15 && pd->centre >= 15) ? 5
                : (pd->defender >= 15 || pd->goalkeeper >= 15 || pd->attacker >= 15) ? 0
                                                                                     : -5;
  const int j1 = get_random(3 * k);
  const int j2 = get_random(20);
  pd->jumping = static_cast<uint8_t>(clamp_int(j1 + j2, 1, 20));
  pd->natural_fitness = static_cast<uint8_t>(clamp_int(adjusted(1 + get_random(20), {{15, 6}, {-8, 10}}), 1, 20));
  const int work = clamp_int(adjusted(1 + get_random(20), {{15, 5}, {-5, 10}, {-10, 5}}), 1, 20);
  pd->work_rate = static_cast<uint8_t>(work);
  int stamina, strength;
  // The older he is, the higher the lowest starting stamina: 1 below 18, 3 up to 23, and 6 from 24
  // on.
  if (a < 18) {
    stamina = adjusted(1 + get_random(20), {{15, 8}, {-5, 8}, {-10, 6}});
  } else if (a <= 23) {
    stamina = adjusted(3 + get_random(18), {{15, 5}, {-5, 10}, {-10, 5}});
  } else {
    stamina = adjusted(6 + get_random(15), {{15, 3}, {-10, 8}});
  }
  // A hard worker with poor stamina gets a little back. Work rate has to be drawn before this.
  if (stamina < 10 && work > 15) stamina += get_random(5);
  strength = 1 + get_random(20);
  if (a < 18)
    strength = adjusted(strength, {{15, 10}, {-5, 6}});
  else if (a <= 23)
    strength = adjusted(strength, {{15, 8}, {-5, 8}});
  else
    strength = adjusted(strength, {{15, 5}, {-5, 10}});
  pd->stamina = static_cast<uint8_t>(clamp_int(stamina, 1, 20));
  pd->strength = static_cast<uint8_t>(clamp_int(strength, 1, 20));
  if (a < 24) {
    const bool young = a < 18;
    // Younger regens lose more here: a draw of up to 39 below 18, and up to 19 from 18 to 23.
    // These two may turn negative.
    pd->anticipation = curve_less(pd->anticipation, get_random(young ? 40 : 20));
    pd->decisions = curve_less(pd->decisions, get_random(young ? 40 : 20));
    int v44 = pd->value_44;
    v44 = young ? adjusted(v44, {{15, 8}, {10, 5}}) : adjusted(v44, {{15, 5}});
    pd->value_44 = static_cast<uint8_t>(clamp_int(v44, 1, 20));
    int inf = pd->influence;
    inf = young ? adjusted(inf, {{15, 10}, {10, 8}}) : adjusted(inf, {{15, 8}, {10, 5}});
    // Influence can fall twice: 20 lowered by 2 is 18, still above 15, so this step may lower it
    // again.
    inf = adjusted(inf, {{15, 8}});
    pd->influence = static_cast<uint8_t>(clamp_int(inf, 1, 20));
  } else if (a >= 26 && a <= 28) {
    // For ages 26 to 28 low physical values are lifted instead. Ages 24 and 25 match neither
    // branch and keep what they have.
    pd->strength = static_cast<uint8_t>(clamp_int(adjusted(pd->strength, {{-5, 8}}), 1, 20));
    pd->value_33 = static_cast<uint8_t>(clamp_int(adjusted(pd->value_33, {{-5, 8}}), 1, 20));
    pd->stamina = static_cast<uint8_t>(clamp_int(adjusted(pd->stamina, {{-5, 8}}), 1, 20));
    pd->anticipation = curve_less(pd->anticipation, get_random(10));
    pd->decisions = curve_less(pd->decisions, get_random(10));
    pd->value_44 = static_cast<uint8_t>(clamp_int(adjusted(pd->value_44, {{-5, 8}}), 1, 20));
    pd->influence = static_cast<uint8_t>(clamp_int(adjusted(pd->influence, {{15, 5}, {10, 3}}), 1, 20));
  }

  ++counts.regenerated;
  counts.regen_age_total += a;
  CLUB* club = nullptr;
  const bool played = nation && nation_is_played(*nation);
  bool first_way = false;
  // A regen under 19 from a played nation usually goes through the search over clubs of many
  // nations. If that finds no club, the second way isn't tried.
  if (a < 19 && played) first_way = get_random(4) != 0;
  if (first_way) {
    club = find_club_for_regen(p);
    if (club && sign_regen(p, club)) {
      if (human_club(club)) youth_promotion_news(p, club);
      const STAFF* chairman = staff_at(club->chairman);
      // The chairman's interference works as a percentage: at 15, about 15 in 100 promising
      // signings become his favourites. It applies to potential above 80.
      if (PA > 80 && non_player_data_of(chairman) && get_random(100) < non_player_data_of(chairman)->interference)
        add_favourite_person(chairman, p, 0);
    }
  } else {
    // Regens of unplayed nations get a club of their nation 14 times in 15. Everybody else who
    // comes here has one chance in ten and otherwise starts without a club.
    bool second_way = !played && get_random(15) != 0;
    if (!second_way) second_way = get_random(10) == 0;
    if (second_way) {
      club = find_nation_club_for_regen(p);
      if (club) sign_regen(p, club);
    }
  }
  if (club_of(p)) {
    ++counts.regens_signed;
  } else if (a < 20) {
    // Packed fields: compared as values, never bound by reference.
    if (pd->current_reputation > 1250) pd->current_reputation = 1250;
    if (pd->home_reputation > 1250) pd->home_reputation = 1250;
    // A regen under 20 whom no club took is made little known: home and current reputation are
    // held to 1250 and world reputation drops to 1.
    pd->world_reputation = 1;
  }
}

bool PLAYER_REGEN::is_eligible_club(const STAFF* p, const CLUB* club) const {
  if (p->second_nationality == idx::PAYS_BASQUE && idx::PAYS_BASQUE >= 0 && !is_basque_club(club->id)) return false;
  if (transfer_manager && !transfer_manager->can_approach(p, club)) return false;
  return count_squad_players(club, 0, 0) < CLUB_SQUAD_SIZE;
}

CLUB* PLAYER_REGEN::find_club_for_regen(const STAFF* p) const {
  CLUB* best = nullptr;
  int best_rating = -25000;
  // The last records of the club table, two for each nation, are left out of the search.
  const int32_t clubs = db_club_count - 2 * db_nation_count;
  for (int32_t c = 0; c < clubs; ++c) {
    CLUB* club = &db_clubs[c];
    const NATION* nation = nation_of(club);
    if (!nation || is_foreign_in_nation(p, nation, 1)) continue;
    int first_team = 1;
    // Skips a club that linked_club reports as the lesser side of a pair. first_team starts at 1,
    // so a club without a link passes.
    if (linked_club(club, &first_team, 0) && first_team == 0) continue;
    if (!is_eligible_club(p, club)) continue;
    const int rating = rate_club_for_regen(p, club, count_squad_players(club, 0, 0));
    if (rating > best_rating) {
      best_rating = rating;
      best = club;
    }
  }
  return best;
}

namespace {
// Scores how near the player is to the club's level, with abilities times 50 to match the
// reputation scale. For a club of 5000 and a player of reputation 3000, potential 100 and ability
// 60: 5000 - 2000 - 0 - 2000 + 5000 = 6000.
int club_match(const PLAYER* pd, int r) {
  return r - std::abs(pd->current_reputation - r) - std::abs(50 * pd->potential_ability - r) -
         std::abs(50 * pd->current_ability - r) + 5000;
}
}  // namespace

int PLAYER_REGEN::rate_club_for_regen(const STAFF* p, const CLUB* club, int n) {
  const PLAYER* pd = player_data_of(p);
  // The same value the searches start their best rating from. Their test is a strict "greater
  // than", so such a club can't be chosen.
  if (!pd || !club) return -25000;
  const int r = club->reputation, pa = pd->potential_ability, yf = club->youth_facilities;
  int m = club_match(pd, r);
  // Youth facilities count only for promising regens: potential 120 or more always passes, 100 or
  // less never. Facilities of 20 earn the bonus outright, others have to win a draw. With
  // facilities 15 at a club of 6000 the bonus is 3000 + 750 + 5000 = 8750.
  if (get_random(20) + 100 < pa) {
    if (yf == 20) {
      m += r / 2 + 7000;
    } else {
      const int a = get_random(yf);
      const int b = get_random(20);
      if (a > b) m += r / 2 + 50 * yf + 5000;
    }
  }
  const COMP_RECORD* d = division_of(club);
  if (pa > 50 && d && comp_object(d->id)) m += r <= 4250 ? 500 : n < 35 ? 1000 : n < 40 ? 750 : 500;
  const STAFF* manager = manager_of(club);
  if (const NON_PLAYER* np = non_player_data_of(manager); np && !human_club(club)) {
    // A value of 10 is neutral: 15 adds 150 points and 5 takes 150 away.
    m += 30 * (np->working_with_youngsters - 10);
    if (get_random(75) + 100 < pa) {
      const int j = rating_from_value(np, np->judging_potential);
      m += 60 * (j - 10);
      if (j + np->working_with_youngsters + yf > 40 && r > 4250 && pa > 80) m = m < r ? r : m + 250;
    }
  }
  if (p->nationality == club->nation) m += 1000;
  // The sum is the range of a draw, not the rating itself, so a better match is likelier but not
  // certain to win. It is narrowed to 16 bits first: a perfect match at reputation 10000 with
  // facilities 20 already makes 27000, which leaves little room below 32767 for larger bonuses.
  return get_random(static_cast<int16_t>(m));
}

CLUB* PLAYER_REGEN::find_nation_club_for_regen(const STAFF* p) const {
  const PLAYER* pd = player_data_of(p);
  if (!pd) return nullptr;
  int32_t nation = p->nationality;
  // Welsh and Irish regens look for a club in England, and Northern Irish ones do so two times in
  // five. The sign test keeps an unset nation from matching an unset index.
  if ((nation == idx::WALES || nation == idx::REPUBLIC_OF_IRELAND) && nation >= 0) nation = idx::ENGLAND;
  else if (nation == idx::NORTHERN_IRELAND && nation >= 0 && get_random(5) < 2) nation = idx::ENGLAND;
  CLUB* best = nullptr;
  int best_rating = -25000;
  for (int32_t c : nation_clubs(nation)) {
    CLUB* club = club_at(c);
    if (!club || !is_eligible_club(p, club)) continue;
    const int rating = get_random(static_cast<int16_t>(club_match(pd, club->reputation)));
    if (rating > best_rating) {
      best_rating = rating;
      best = club;
    }
  }
  return best;
}

bool PLAYER_REGEN::sign_regen(STAFF* p, CLUB* club) {
  bool placed = false;
  FOR_EACH_LINK(club->squad, k) {
    if (club->squad[k] == NO_LINK) {
      club->squad[k] = p->id;
      placed = true;
      break;
    }
  }
  // Nothing about the person has been changed yet, so a full squad leaves him as he was, and the
  // caller sees it from the return value.
  if (!placed) return false;
  p->club = club->id;
  name_apart(p, club, nationality_of(p));
  p->wage = 0;
  int32_t value = contract_manager ? contract_manager->compute_staff_value(p, club, 1, -1) : 0;
  if (club->status == 3) value = std::min(value, 5000);
  p->value = value;
  set_staff_flags_nibble(p, 1);
  if (get_random(4) == 0) add_favourite_club(p, club, 0);
  // Under 19 he gets two years, otherwise one to six. This reads p->age, so set_birth must have
  // run.
  const int years = p->age < 19 ? 2 : 1 + get_random(6);
  p->contract_end = contract_end_in(club, current_date.get_year() + years);
  if (contract_manager) {
    if (STAFF_CONTRACT* c = contract_manager->add_contract(p, value)) {
      if (human_club(club)) {
        contract_manager->switch_side_from_even(p, club);
        set_squad_status(*c, SQUAD_STATUS_YOUNGSTER);
        // Only the type bits are replaced; the other bits of the byte are kept.
        c->type = static_cast<uint8_t>((c->type & ~CONTRACT_TYPE_MASK) | CONTRACT_ROLLING);
      }
      c->set_default_wage(p);
      p->wage = c->wage;  // the record carries the default wage the contract now pays
      c->squad_number = 0;
    }
  }
  // Comes after the contract's number has been set to 0, as that would otherwise wipe out a number
  // just given.
  if (squad_manager && squad_manager->club_uses_squad_numbers(club)) squad_manager->assign_squad_numbers(club, p);
  return true;
}

// ---- replacing a member of staff ----

void PLAYER_REGEN::replace_staff_member(STAFF* p) {
  // He keeps his id, club and job while everything personal is redrawn. The job has to stay
  // untouched because the age, the chairman's values and the contract below are chosen by it.
  const CLUB* club = club_of(p);
  set_retirement_state(p, RETIREMENT_NONE);
  p->person_type = PERSON_NON_PLAYER;
  if (staff_records) staff_records->rewind_person_log(p);
  p->international_caps = 0;
  p->international_goals = 0;
  reset_runtime(p);
  new_names(p);
  name_apart(p, club, nationality_of(p));
  p->club_job_date = current_date;
  rebuild_languages(p);
  if (contract_manager) contract_manager->remove_squad_status_offer(p, nullptr, nullptr);
  if (NON_PLAYER* np = non_player_data_of(p)) {
    const int pa = std::max<int>(np->potential_ability, 1);
    int ca = 1 + get_random(static_cast<int>(0.75 * pa));
    // Ability ends between half and three quarters of the potential. With potential 120 the draw
    // gives 1 to 90, and whatever is below 60 is raised to 60, so about two thirds of the draws
    // end at that lower limit.
    if (ca < static_cast<int>(0.5 * pa)) ca = static_cast<int>(0.5 * pa);
    np->current_ability = static_cast<int16_t>(clamp_int(ca, 1, 200));
    int home = get_random(750) + 25 * ca + 1;
    int world = get_random(200) + 15 * ca + 1;
    // Happens with low ability: at 10, home can be as little as 251 while world reaches 350. The
    // same rule as for players then puts home first.
    if (home < world) {
      home = world + 10;
      world = 1;
    }
    np->home_reputation = rep(home);
    np->world_reputation = rep(world);
    np->current_reputation = rep(home + get_random(50));
  }
  int t;
  switch (p->club_job) {
    case 1: t = 36 + get_random(20); break;
    case 2: case 3: t = 40 + get_random(25); break;
    case 4: t = 37 + get_random(10); break;
    case 6: case 7: t = 35 + get_random(15); break;
    case 8: t = 32 + get_random(15); break;
    case 10: t = 35 + get_random(25); break;
    default: t = 39 + get_random(15); break;
  }
  set_birth(p, t);
  NON_PLAYER* np = non_player_data_of(p);
  if (p->club_job == JOB_CHAIRMAN && np && club) {
    const int r = club->reputation;
    auto r20 = [] { return static_cast<int8_t>(1 + get_random(20)); };
    // The difference of two draws gives -99 to 99, with values near zero the most common.
    auto swing = [] {
      const int a = get_random(100);
      const int b = get_random(100);
      return static_cast<int8_t>(a - b);
    };
    const bool big = r > 6250, middle = r > 3250 && !big;
    np->business_acumen = big && club->status_level != 0 ? static_cast<int8_t>(10 + get_random(11)) : r20();
    np->directness = r20();
    np->discipline = r20();
    np->interference = r20();
    np->man_management = swing();
    if (big) {
      np->patience = r20();
    } else if (middle) {
      np->patience = get_random(5) == 0 ? r20() : static_cast<int8_t>(5 + get_random(16));
    } else {
      np->patience = get_random(10) == 0 ? r20() : static_cast<int8_t>(6 + get_random(15));
    }
    np->motivating = r > 3250 ? r20() : swing();
    if (big) {
      np->resources = club->status_level != 0 ? static_cast<int8_t>(6 + get_random(15)) : static_cast<int8_t>(10 + get_random(11));
    } else if (middle) {
      np->resources = get_random(10) == 0 ? static_cast<int8_t>(6 + get_random(15)) : static_cast<int8_t>(1 + get_random(15));
    } else {
      np->resources = get_random(100) == 0 ? static_cast<int8_t>(1 + get_random(10)) : static_cast<int8_t>(6 + get_random(15));
    }
  }
  if (np) {
    np->preferred_formation = preferred_formation_of_draw(get_random(kStyleDrawRange));
  }
  if (contract_manager && contract_manager->suits_job_type(p->club_job, p)) {
    contract_manager->remove_contract(p);
    p->wage = 0;
    const int years = 1 + get_random(6);
    p->contract_end = contract_end_in(club, current_date.get_year() + years);
    if (STAFF_CONTRACT* c = contract_manager->get_contract(p)) c->renew_terms(p, 0);
  }
  // Last, once his job, ability, reputations and age are settled.
  adjust_non_player_values(p);
}

// ---- veterans who become player-coaches ----

int PLAYER_REGEN::rate_coach_recruit(const STAFF* p) {
  // These people can't be recruited: -10000 is below the 0 that find_coach_recruit starts from.
  if (!p || non_player_data_of(p) || retirement_state(p) != RETIREMENT_NONE || p->age < 31) return -10000;
  const PLAYER* pd = player_data_of(p);
  const CLUB* club = club_of(p);
  int64_t b = get_random(150 * (p->age - 31));
  // Whole-number division: a player of 3000 at a club of 4000 gains nothing, one of 8000 gains 250
  // * 2 = 500.
  if (club && club->reputation != 0 && pd) b += 250 * (pd->current_reputation / club->reputation);
  if (pd) {
    const int half = pd->influence / 2;
    // The cube makes strong leaders stand out: influence 16 draws from 512, influence 8 from just
    // 64.
    b += get_random(half * half * half);
    if (pd->world_reputation > 7500) b += 100;
    if (pd->current_reputation > 7500) b += 50;
  }
  b += p->professionalism * p->professionalism + p->ambition * p->ambition +
       5 * (3 * (p->pressure + p->temperament) + 2 * (p->determination + p->loyalty) + p->adaptability);
  if (club) {
    if (!manager_of(club)) b += 75;
  } else {
    // Without a club his caps count, squared: 50 caps add 2500. World reputation is then his
    // chance in 10000 of having the whole sum doubled.
    b += p->international_caps * p->international_caps;
    if (get_random(10000) < (pd ? pd->world_reputation : 0)) b *= 2;
  }
  // The sum is kept in 64 bits and cut to the 32-bit range before the draw. As with clubs, a high
  // sum improves his chances without deciding the matter.
  return get_random(static_cast<int32_t>(std::min<int64_t>(b, INT32_MAX)));
}

STAFF* PLAYER_REGEN::find_coach_recruit(int32_t nation) const {
  // One rating a person serves both searches: his nation's best, else the best of all.
  STAFF *own = nullptr, *any = nullptr;
  // Starting from 0 with a strict comparison means that a person rated 0 or less is not recruited.
  int own_best = 0, any_best = 0;
  // The last HUMAN_SEATS records of the staff table are not considered.
  for (int32_t i = 0; i < db_staff_count - HUMAN_SEATS; ++i) {
    STAFF* p = &db_staff[i];
    if (non_player_data_of(p) || p->age < 31) continue;
    const int r = rate_coach_recruit(p);
    if (r > any_best) {
      any_best = r;
      any = p;
    }
    if (p->nationality == nation && r > own_best) {
      own_best = r;
      own = p;
    }
  }
  return own ? own : any;
}

// Position retraining: the records of the positions players learn and unlearn, their
// difficulty, the weekly steps with the complaints of players pushed too hard, and the
// natural positions that follow the records.
#include <algorithm>
#include <cstddef>

#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/database.h"
#include "match/injury_manager.h"
#include "news/club_events.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "tactics/formation.h"
#include "tactics/training_manager.h"

namespace {

constexpr const char* kRetrainingSource = "training_manager";

// True for a nonzero value made only of role bits; 0 and codes that mix role and side are refused,
// as they are by is_side.
bool is_role(uint16_t bit) { return bit != 0 && (bit & TARGET_ROLE_BITS) == bit; }
bool is_side(uint16_t bit) { return bit != 0 && (bit & TARGET_SIDE_BITS) == bit; }

// The player's rating in the position of a record bit, none for another bit.
uint8_t* position_rating(PLAYER* p, uint16_t bit) {
  // The null result also serves as the test for a bit that has no rating, such as 0x100 or 0x400,
  // which lie between the three rated sides.
  switch (bit) {
    case 0x1: return &p->goalkeeper;
    case 0x2: return &p->sweeper;
    case 0x4: return &p->defender;
    case 0x8: return &p->defensive_midfielder;
    case 0x10: return &p->midfielder;
    case 0x20: return &p->attacking_midfielder;
    case 0x40: return &p->attacker;
    case 0x80: return &p->left_side;
    case 0x200: return &p->centre;
    case 0x800: return &p->right_side;
    default: return nullptr;
  }
}

// Base difficulty of learning position t for a player whose best code is c.
int base_difficulty(uint16_t t, uint16_t c) {
  // Tests for any of the given bits. The order of the tests in each case matters for a player with
  // several roles, since the first match decides.
  const auto has = [c](int16_t bits) { return (c & bits) != 0; };
  // Learning to keep goal, or a pure goalkeeper learning anything else, starts from the lowest
  // base. A larger base leads to a smaller final difficulty, so 0 is the hardest start and 130 the
  // easiest.
  if (t == POSITION_GOALKEEPER || (c & POSITION_ROLE_BITS) == POSITION_GOALKEEPER) return 0;
  switch (t) {
    case POSITION_ATTACKER: return 20;
    case POSITION_ATTACKING_MIDFIELDER: return has(POSITION_ATTACKER | POSITION_MIDFIELDER) ? 100 : 30;
    case POSITION_MIDFIELDER:
      if (has(POSITION_ATTACKER)) return 80;
      return has(POSITION_DEFENSIVE_MIDFIELDER | POSITION_MIDFIELDER | POSITION_ATTACKING_MIDFIELDER) ? 130 : 40;
    case POSITION_DEFENSIVE_MIDFIELDER:
      if (has(POSITION_ATTACKER)) return 50;
      if (has(POSITION_ATTACKING_MIDFIELDER)) return 70;
      return has(POSITION_DEFENSIVE_MIDFIELDER | POSITION_MIDFIELDER) ? 130 : 50;
    case POSITION_DEFENDER:
      if (has(POSITION_ATTACKER | POSITION_ATTACKING_MIDFIELDER)) return 40;
      if (has(POSITION_MIDFIELDER)) return 60;
      return has(POSITION_DEFENSIVE_MIDFIELDER) ? 100 : 120;
    case POSITION_SWEEPER:
      if (has(POSITION_ATTACKER)) return 30;
      if (has(POSITION_ATTACKING_MIDFIELDER)) return 50;
      if (has(POSITION_MIDFIELDER)) return 60;
      return has(POSITION_DEFENSIVE_MIDFIELDER) ? 120 : 130;
    default: return 60;   // a side
  }
}

// Added to the base, so youth makes learning easier. The sharp drop is between 21 and 22, from +30
// to -20, and from 23 on it stays at -60.
int age_adjustment(int age) {
  if (age < 17) return 50;
  if (age <= 18) return 40;
  if (age <= 21) return 30;
  if (age == 22) return -20;
  return -60;
}

// Counts how many bounds a does not exceed and uses that as the index. a = 138 is within 150 only,
// so index 1: 7 for learning, -40 for unlearning. What is quick to learn is slow to lose, and the
// sign tells step_retraining which way the record goes.
int8_t difficulty_from(int a, bool learning) {
  static constexpr int kBounds[] = {150, 120, 90, 60, 40, 20};
  static constexpr int8_t kLearning[] = {5, 7, 10, 20, 30, 40, 80};
  static constexpr int8_t kUnlearning[] = {-80, -40, -30, -20, -10, -7, -5};
  std::size_t i = 0;
  while (i < std::size(kBounds) && a <= kBounds[i]) ++i;
  return learning ? kLearning[i] : kUnlearning[i];
}

}  // namespace

// An average of the attributes that matter for the position, with adaptability in each. A missing
// player or a bit without a rating reports a failure and gives 0.
int TRAINING_MANAGER::get_position_aptitude(const STAFF* person, uint16_t bit) {
  const PLAYER* p = player_data_of(person);
  // The const_cast only lets the lookup be reused as a check; nothing is written through it.
  if (!p || !position_rating(const_cast<PLAYER*>(p), bit)) {
    report_failure(kRetrainingSource, __LINE__);
    return 0;
  }
  const auto curve = [p](int8_t v) { return int{player_rating_from_value(p, v)}; };
  const int adapt = person->adaptability;
  switch (bit) {
    case 0x1: return (curve(p->positioning) + curve(p->handling) + adapt + p->value_53) / 4;
    case 0x2:
    case 0x4: return (curve(p->tackling) + curve(p->positioning) + curve(p->marking) + adapt) / 4;
    case 0x8:
    case 0x10:
    case 0x20: return (curve(p->passing) + curve(p->marking) + adapt + p->technique + p->teamwork) / 5;
    case 0x40: return (curve(p->off_the_ball) + curve(p->finishing) + adapt + p->technique + p->pace) / 5;
    case 0x80: return (adapt + p->left_foot) / 2;
    case 0x200: return adapt;
    // Only 0x800 arrives here, because the check at the top has refused every bit without a case.
    default: return (adapt + p->right_foot) / 2;
  }
}

// A midfielder of 20 with aptitude 14 learning attacking midfield gets 100 + 30 + 28 - 20 = 138,
// so 7. Called with learning 0, the same sum gives -40.
void TRAINING_MANAGER::set_difficulty(RETRAINING_RECORD& record, int learning) {
  const STAFF* person = staff_at(record.person);
  const PLAYER* p = player_data_of(person);
  if (!p) {
    report_failure(kRetrainingSource, __LINE__);
    // Zero means finished, so such a record no longer steps and is dropped by
    // remove_finished_records.
    record.difficulty = 0;
    return;
  }
  const uint16_t t = record.position;
  int a = base_difficulty(t, get_player_position_code(p));
  a += age_adjustment(person->age);
  // Aptitude is centred on 10: 10 changes nothing, 14 adds 8, 6 takes 8 off.
  a += 2 * get_position_aptitude(person, t) - 20;
  record.difficulty = difficulty_from(a, learning != 0);
}

// Stores a copy and may move the whole vector, so pointers from find_retraining_records are no
// longer valid afterwards.
void TRAINING_MANAGER::add_retraining_record(const RETRAINING_RECORD& record) {
  const STAFF* person = staff_at(record.person);
  PLAYER_TRAINING* r = player_record(person);
  if (!r) {
    report_failure(kRetrainingSource, __LINE__);
    return;
  }
  // A position that the player's code already holds needs no lessons; the request is dropped
  // without a failure.
  if (get_player_position_code(player_data_of(person)) & record.position) return;
  retraining_.push_back(record);
  // find_retraining_records searches by halving and expects one run per person, so the order by
  // person must hold after every insertion. The stable sort keeps a player's records in the order
  // they were added.
  std::stable_sort(retraining_.begin(), retraining_.end(),
                   [](const RETRAINING_RECORD& a, const RETRAINING_RECORD& b) { return a.person < b.person; });
  // Without this flag find_retraining_records answers 0 and never looks at the vector.
  r->counters[2] |= TRAINING_HAS_RETRAINING;
}

// Returns the count and points first at the start of the person's run, or at null when there is
// none. The pointer leads into retraining_ itself, so changes through it are kept, but only until
// a record is added or removed.
int TRAINING_MANAGER::find_retraining_records(const STAFF* person, RETRAINING_RECORD** first) {
  if (first) *first = nullptr;
  PLAYER_TRAINING* r = player_record(person);
  if (!r || !(r->counters[2] & TRAINING_HAS_RETRAINING)) return 0;
  const int32_t id = person->id;
  const auto lo = std::lower_bound(retraining_.begin(), retraining_.end(), id,
                                   [](const RETRAINING_RECORD& rec, int32_t v) { return rec.person < v; });
  auto hi = lo;
  while (hi != retraining_.end() && hi->person == id) ++hi;
  if (first && lo != hi) *first = &*lo;
  return static_cast<int>(hi - lo);
}

int TRAINING_MANAGER::has_hard_retraining(const STAFF* person) {
  RETRAINING_RECORD* first = nullptr;
  const int n = find_retraining_records(person, &first);
  // Of the values difficulty_from can give, only the top learning step, 80, passes; unlearning is
  // negative and never counts.
  for (int i = 0; i < n; ++i)
    if (first[i].difficulty > 50) return 1;
  return 0;
}

// Brings a player's records into line with his schedule, once for roles and once for sides.
// Without a schedule, or with a "none" target, the existing records keep running as they are.
void TRAINING_MANAGER::apply_schedule_targets(const STAFF* person) {
  const TRAINING_SCHEDULE* schedule = get_player_schedule(person);
  if (!schedule) return;
  const uint16_t targets = schedule->targets;
  // Roles, then sides: the target is learnt again, every other lesson of its kind reversed.
  const struct {
    uint16_t target;
    bool (*kind)(uint16_t);
    uint16_t none;
  } kinds[] = {{static_cast<uint16_t>(targets & (TARGET_ROLE_BITS | TARGET_NO_ROLE)), is_role, TARGET_NO_ROLE},
               {static_cast<uint16_t>(targets & (TARGET_SIDE_BITS | TARGET_NO_SIDE)), is_side, TARGET_NO_SIDE}};
  for (const auto& k : kinds) {
    if (k.target == 0 || (k.target & k.none)) continue;
    bool found = false;
    RETRAINING_RECORD* first = nullptr;
    // Looked up again for each kind, because adding a role record in the first round may have
    // moved the vector.
    const int n = find_retraining_records(person, &first);
    for (int i = 0; i < n; ++i) {
      RETRAINING_RECORD& rec = first[i];
      const uint16_t bit = rec.position;
      if (!k.kind(bit)) continue;
      if (bit == k.target) {
        found = true;
        // Only a lesson that was being unlearnt is recalculated; one already running forward keeps
        // its difficulty.
        if (rec.difficulty < 0) set_difficulty(rec, 1);
      } else if (rec.difficulty > 0) {
        set_difficulty(rec, 0);
      }
    }
    if (!found) {
      // A new lesson starts at rating 1. Its difficulty has to be set before the record is added,
      // since a copy is stored and a 0 would count as finished.
      RETRAINING_RECORD rec{person->id, k.target, 1, 0};
      set_difficulty(rec, 1);
      add_retraining_record(rec);
    }
  }
}

// A player without a contract has nowhere to hold a grievance, so nothing happens, news included.
void TRAINING_MANAGER::complain(const STAFF* person) {
  STAFF_CONTRACT* contract = contract_manager ? contract_manager->get_contract(person) : nullptr;
  if (!contract) return;
  contract->add_grievance(GRIEVANCE_TRAINING);
  contract->change_happiness(-5);
  create_training_complaint_news(person);
}

// Runs the given number of weeks for each of the player's records in turn. A lesson moves two
// points at a time, and the smaller the size of its difficulty, the more often it moves. At most
// one complaint comes out of a call, whatever the number of weeks or records.
void TRAINING_MANAGER::step_retraining(const STAFF* person, int weeks, uint16_t position_bit) {
  RETRAINING_RECORD* first = nullptr;
  const int n = find_retraining_records(person, &first);
  bool complained = false;
  for (int i = 0; i < n; ++i) {
    RETRAINING_RECORD& rec = first[i];
    for (int w = 0; w < weeks; ++w) {
      // Read afresh each week because the unlearning branch may have set it to 0 the week before.
      const int d = rec.difficulty;
      if (d == 0) break;
      const uint16_t bit = rec.position;
      if (d > 0 || bit == position_bit) {
        if (get_random(d) < 5) rec.rating = static_cast<uint8_t>(std::min(rec.rating + 2, 20));
        // Placed after the rating step so that a player who has complained goes on learning. A
        // training grievance already in his contract stops the check in the same way.
        if (complained) continue;
        const STAFF_CONTRACT* contract = contract_manager ? contract_manager->get_contract(person) : nullptr;
        if (!contract || (contract->grievances & GRIEVANCE_TRAINING)) continue;
        const int aptitude = get_position_aptitude(person, bit);
        // Two grounds for complaint: a lesson at the hardest step, or an aptitude below 12 for the
        // position. Each still has to come up in a draw.
        const bool pushed = (d > 50 && get_random(100 - d) < 10) || (aptitude < 12 && get_random(aptitude) < 2);
        if (!pushed) continue;
        const int character = person->professionalism;
        // Professionalism of 15 or more rules out a complaint, and so does an injury. Without an
        // injury manager the player counts as fit.
        if (character < 15 && get_random(character) < 10 &&
            (!injury_manager || injury_manager->get_injury_state(person) == INJURY_STATE_FIT)) {
          complain(person);
          complained = true;
        }
      } else if (get_random(-d) < 5) {
        // Computed as int so that going below zero does not wrap the byte. 3 falls to 1 and the
        // record runs on; from 2 or 1 the next fall ends it at rating 1 and difficulty 0.
        const int rating = rec.rating - 2;
        if (rating < 1) {
          rec.difficulty = 0;
          rec.rating = 1;
        } else {
          rec.rating = static_cast<uint8_t>(rating);
        }
      }
    }
  }
}

// Carries the lesson ratings over to the player: 15 or more makes the position natural at 20, less
// drops it to 1. It must run before remove_finished_records, or a position just unlearnt would
// never reach the player.
void TRAINING_MANAGER::positions_follow_records(const STAFF* person, PLAYER* p) {
  RETRAINING_RECORD* first = nullptr;
  const int n = find_retraining_records(person, &first);
  if (n == 0) return;
  const uint8_t roles[] = {p->goalkeeper, p->sweeper, p->defender, p->defensive_midfielder,
                           p->midfielder, p->attacking_midfielder, p->attacker};
  const uint8_t sides[] = {p->right_side, p->left_side, p->centre};
  // Counted so that the loop lowers a rating only while more than one natural position of that
  // kind is left; a player's last natural role and side are thus kept.
  int natural_roles = static_cast<int>(std::count_if(std::begin(roles), std::end(roles), [](uint8_t r) { return r >= 15; }));
  int natural_sides = static_cast<int>(std::count_if(std::begin(sides), std::end(sides), [](uint8_t r) { return r >= 15; }));
  for (int i = 0; i < n; ++i) {
    const uint16_t bit = first[i].position;
    uint8_t* rating = position_rating(p, bit);
    if (!rating) continue;
    if (first[i].rating >= 15) {
      *rating = 20;
    } else if (is_role(bit) && natural_roles > 1) {
      *rating = 1;
      --natural_roles;
    } else if (is_side(bit) && natural_sides > 1) {
      *rating = 1;
      --natural_sides;
    }
  }
}

// remove_if keeps the order of the remaining records, so the sort by person still holds. Pointers
// from find_retraining_records must not be used afterwards.
void TRAINING_MANAGER::remove_finished_records() {
  const auto end = std::remove_if(retraining_.begin(), retraining_.end(),
                                  [](const RETRAINING_RECORD& r) { return r.difficulty == 0; });
  retraining_.erase(end, retraining_.end());
}

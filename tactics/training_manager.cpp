// The training manager: schedules, weekly progress, coaches and "training.dat".
#include "tactics/training_manager.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "match/injury_manager.h"
#include "people/national_teams.h"
#include "platform/archive.h"
#include "platform/date.h"
#include "platform/failure.h"
#include "platform/textutil.h"

// Moves each player's attributes by weekly chance: a small counter for every training area rises
// or falls with his schedule's weights and his club's coaches, and the attributes follow the
// counter. Player records are indexed by the person's player_data link, while the schedules lie in
// one array, the computer's first and a block for each human seat after them. A record's schedule
// number means a different schedule depending on whether a human runs the contract club, so a
// change of manager must renumber the records. daily_update only advances the week counter;
// update_player_training later works off the weeks passed for one player. Loading checks a
// complete copy before anything in the manager is replaced.
TRAINING_MANAGER* training_manager = nullptr;

namespace {

constexpr const char* kTrainingSource = "training_manager";
constexpr int kTrainingArchiveTag = 22;
constexpr uint8_t kGoalkeeperDefault = 15;   // a goalkeeper rating from which the keepers' schedule is the default
// Person -1 marks a free slot, and a zero rating marks an area the coach does not take.
constexpr COACH_SLOT kEmptySlot = {-1, {0, 0, 0, 0, 0}};

// A human manager's set: the type of each number.
constexpr uint8_t kSeatTypes[SEAT_SCHEDULES] = {SCHEDULE_OVERVIEW, SCHEDULE_NO_TRAINING, SCHEDULE_GENERAL,
                                                SCHEDULE_FITNESS,  SCHEDULE_SHOOTING,    SCHEDULE_SKILL,
                                                SCHEDULE_TACTICS,  SCHEDULE_GOALKEEPING, SCHEDULE_UNUSED,
                                                SCHEDULE_UNUSED};

// The attributes each area moves: offsets in the player record on the 1..20 scale, then
// on the -125..125 scale.
struct AreaAttributes {
  // One step moves these by 1.
  std::vector<std::size_t> plain;
  // One step moves these by 6, and the byte is read as signed.
  std::vector<std::size_t> relative;
};
// Rows are indexed by area number and the offsets depend on the layout of PLAYER, so a change to
// either must be carried over here.
const AreaAttributes kAreaAttributes[TRAINING_AREAS] = {
    {{27, 29, 46, 52, 54, 60, 61}, {58}},
    {{63}, {36, 50, 51, 57}},
    {{}, {39, 49, 56}},
    {{34, 41, 64}, {35, 38, 43, 55, 62, 65}},
    {{}, {42, 53}},
};

bool valid_person(const STAFF* person) { return person && person->id >= 0 && person->id < db_staff_count; }

// Goes by the contract, not by the person's own club field, which list_club_players compares
// instead. Null without a contract manager or a contract, and human_of accepts that.
const CLUB* contract_club(const STAFF* person) {
  STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract(person) : nullptr;
  return c ? club_at(c->club) : nullptr;
}

// The human manager who runs the club's senior side, or none.
STAFF* human_of(const CLUB* club) {
  STAFF* m = nullptr;
  return club && is_human_managed_club(club, 0, 1, &m, nullptr) ? m : nullptr;
}

// Human managers hold the last HUMAN_SEATS staff ids, so the lowest of those gives seat 0; anyone
// else, or null, gives -1.
int seat_index(const STAFF* manager) {
  if (!manager || !is_seat_index(manager->id)) return -1;
  return manager->id - (db_staff_count - HUMAN_SEATS);
}

bool is_injured_out(const STAFF* person) {
  return injury_manager && injury_manager->get_injury_state(person) == INJURY_STATE_OUT;
}

// Clamped before the narrowing, since a load of 260 would otherwise wrap to 4.
void set_load(const STAFF* person, int load) {
  if (injury_manager) injury_manager->set_training_value(person, static_cast<uint8_t>(std::clamp(load, 0, 255)));
}

// Numbers in the computer's set: 6 is the keepers' schedule and 1 general training. They do not
// carry over to a seat's set, where default_seat_number finds the matching schedule.
int computer_default(const PLAYER* player) { return player && player->goalkeeper >= kGoalkeeperDefault ? 6 : 1; }

// Two areas share a byte, the even one in the low half, as signed 4-bit values. Area 3 is the high
// half of byte 1, and a stored 14 reads as 14 - 16 = -2.
int get_counter(const PLAYER_TRAINING& r, int area) {
  const int shift = (area % 2) * 4;
  int v = (r.counters[area / 2] >> shift) & 0xF;
  return v >= 8 ? v - 16 : v;
}

// Replaces one half of the byte and keeps the other. The value must be within -8..7: an 8 would
// read back as -8.
void set_counter(PLAYER_TRAINING& r, int area, int value) {
  const int shift = (area % 2) * 4;
  uint8_t& b = r.counters[area / 2];
  b = static_cast<uint8_t>((b & ~(0xF << shift)) | ((value & 0xF) << shift));
}

// The flags share the byte whose low half is the counter of area 4, so flag bits must stay in the
// upper half or set_counter would overwrite them.
uint8_t& flags_of(PLAYER_TRAINING& r) { return r.counters[2]; }

// Reads a member's bytes in order.
struct TrainingReader {
  const uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  bool take(void* out, std::size_t n) {
    // at never passes size, so the subtraction cannot wrap, whereas at + n could overflow for a
    // large n.
    if (size - at < n) return false;
    // An empty vector may hand over a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (n) std::memcpy(out, data + at, n);
    at += n;
    return true;
  }
};

}  // namespace

// Must match what save_to_disk writes, as load_member accepts no other length. 100 players and 3
// retraining records take 600 + 2 + 4 + 24 = 630 bytes besides the schedules and coach slots.
std::size_t training_member_size(int32_t players, int32_t retraining_records) {
  return 6 * static_cast<std::size_t>(players) + 2 + TRAINING_SCHEDULE_COUNT * sizeof(TRAINING_SCHEDULE) + 4 +
         8 * static_cast<std::size_t>(retraining_records) + sizeof(COACH_SLOT) * TRAINING_SEATS * COACH_SLOTS;
}

// A failed load has changed nothing, so the new game's set-up starts from an untouched object.
TRAINING_MANAGER::TRAINING_MANAGER(const char* save_path) {
  if (!save_path || !load_from_disk(save_path)) new_game_setup();
}

void TRAINING_MANAGER::new_game_setup() {
  // A negative count would become a huge size, hence the floor of 0. The zero counters also clear
  // the flags.
  players_.assign(static_cast<std::size_t>(std::max(db_player_count, 0)), PLAYER_TRAINING{1, 0, {0, 0, 0}});
  for (int32_t i = 0; i < db_staff_count; ++i) {
    const STAFF* s = &db_staff[i];
    const PLAYER* p = player_data_of(s);
    if (p && s->player_data >= 0 && static_cast<std::size_t>(s->player_data) < players_.size())
      players_[static_cast<std::size_t>(s->player_data)].schedule = static_cast<uint8_t>(computer_default(p));
  }
  retraining_.clear();
  for (auto& seat : coach_slots_)
    for (COACH_SLOT& slot : seat) slot = kEmptySlot;
  // In the computer's set a schedule's number is also its type.
  for (int n = 0; n < COMPUTER_SCHEDULES; ++n) {
    schedules_[n] = TRAINING_SCHEDULE();
    schedules_[n].init(n, static_cast<uint8_t>(n));
  }
  // Block k is not seat k: the look-ups use block 15 - seat, so block 0 belongs to seat 15. All
  // blocks start alike.
  for (int k = 0; k < TRAINING_SEATS; ++k)
    for (int n = 0; n < SEAT_SCHEDULES; ++n) {
      TRAINING_SCHEDULE& s = schedules_[COMPUTER_SCHEDULES + SEAT_SCHEDULES * k + n];
      s = TRAINING_SCHEDULE();
      s.init(n, kSeatTypes[n]);
    }
  // Needs the types that init has just set.
  for (TRAINING_SCHEDULE& s : schedules_) s.set_name_from_type();
  week_counter_ = 0;
  std::memset(kept_counters_, 0, sizeof kept_counters_);
}

// Call once a day: a second call on a day divisible by 7 would count another week. No player is
// touched here.
void TRAINING_MANAGER::daily_update(const DATE& today) {
  if (today.day % 7 == 0) ++week_counter_;
}

// Null, without a report, for anyone who has no player data; callers decide whether that is a
// failure. The pointer lasts until load_member replaces the records.
PLAYER_TRAINING* TRAINING_MANAGER::player_record(const STAFF* person) {
  if (!valid_person(person) || !player_data_of(person)) return nullptr;
  const LINK i = person->player_data;
  return i >= 0 && static_cast<std::size_t>(i) < players_.size() ? &players_[static_cast<std::size_t>(i)] : nullptr;
}

// The counter itself, -8..7, not the change in attributes; 0 also stands for a bad area or a
// person without a record. The cast is harmless because player_record modifies nothing.
int TRAINING_MANAGER::get_progress(const STAFF* person, int area) const {
  if (area < 0 || area >= TRAINING_AREAS) return 0;
  PLAYER_TRAINING* r = const_cast<TRAINING_MANAGER*>(this)->player_record(person);
  return r ? get_counter(*r, area) : 0;
}

TRAINING_SCHEDULE* TRAINING_MANAGER::schedule(int index) {
  return index >= 0 && index < TRAINING_SCHEDULE_COUNT ? &schedules_[index] : nullptr;
}

TRAINING_SCHEDULE* TRAINING_MANAGER::get_seat_schedule(const STAFF* manager, int number) {
  const int seat = seat_index(manager);
  if (seat < 0) {
    report_failure(kTrainingSource, __LINE__);
    return nullptr;
  }
  // Number 1 of a seat's set is the no-training type, so a number out of range means rest here,
  // while in the computer's set it means general training.
  if (number < 0 || number >= SEAT_SCHEDULES) number = 1;
  return &schedules_[COMPUTER_SCHEDULES + SEAT_SCHEDULES * (15 - seat) + number];
}

COACH_SLOT* TRAINING_MANAGER::seat_slots(const STAFF* manager) {
  const int seat = seat_index(manager);
  if (seat < 0) {
    report_failure(kTrainingSource, __LINE__);
    return nullptr;
  }
  return coach_slots_[15 - seat];
}

// Searches by type, not by fixed number; with several of a type the last one wins. A goalkeeper
// without a goalkeeping schedule falls back to the general one, and failing that to number 1.
int TRAINING_MANAGER::default_seat_number(const STAFF* manager, const PLAYER* player) {
  int general = -1, keepers = -1;
  for (int n = 0; n < SEAT_SCHEDULES; ++n) {
    const TRAINING_SCHEDULE* s = get_seat_schedule(manager, n);
    if (!s) return 1;
    if (s->type == SCHEDULE_GENERAL) general = n;
    if (s->type == SCHEDULE_GOALKEEPING) keepers = n;
  }
  if (player && player->goalkeeper >= kGoalkeeperDefault && keepers >= 0) return keepers;
  return general >= 0 ? general : 1;
}

TRAINING_SCHEDULE* TRAINING_MANAGER::get_player_schedule(const STAFF* person) {
  PLAYER_TRAINING* r = player_record(person);
  if (!r) {
    // A person who is no valid record at all is passed over quietly; only a real person without a
    // player record is reported.
    if (valid_person(person)) report_failure(kTrainingSource, __LINE__);
    return nullptr;
  }
  const bool out = is_injured_out(person);
  // A player who is out injured gets the seat's no-training schedule whatever his record says. The
  // record keeps its number, so his own schedule applies again once he is back.
  if (STAFF* manager = human_of(contract_club(person))) return get_seat_schedule(manager, out ? 1 : r->schedule);
  // A number outside the computer's seven counts as general training.
  const int n = out ? 0 : r->schedule < COMPUTER_SCHEDULES ? r->schedule : 1;
  return &schedules_[n];
}

void TRAINING_MANAGER::set_player_schedule(const STAFF* person, int number) {
  PLAYER_TRAINING* r = player_record(person);
  if (!r) {
    if (valid_person(person)) report_failure(kTrainingSource, __LINE__);
    return;
  }
  // Brought up to date under the old number first; this also settles a new human
  // manager's defaults, which would otherwise replace the number given here later.
  update_player_training(person);
  // Marks the number as belonging to a human's set; without the flag the next update would put the
  // default in its place.
  if (human_of(contract_club(person))) flags_of(*r) |= TRAINING_HUMAN_DEFAULTS;
  r->schedule = static_cast<uint8_t>(number);
  // Looked up again after the number is stored, so the load is that of the new schedule, or of the
  // rest schedule while he is injured.
  if (const TRAINING_SCHEDULE* s = get_player_schedule(person)) set_load(person, s->get_workload());
  apply_schedule_targets(person);
  remove_finished_records();
}

// Hands the old club's players back to the computer's numbering, then gives the new club's players
// the new manager's. The order matters when both are the same club: the other way round, the
// computer's defaults would overwrite the manager's.
void TRAINING_MANAGER::reset_club_training(const STAFF* new_manager, const CLUB* old_club, const CLUB* new_club) {
  if (old_club)
    for (LINK id : old_club->squad) {
      STAFF* s = staff_at(id);
      PLAYER_TRAINING* r = player_record(s);
      if (!r) continue;
      set_load(s, 50);
      r->schedule = static_cast<uint8_t>(computer_default(player_data_of(s)));
      flags_of(*r) &= static_cast<uint8_t>(~TRAINING_HUMAN_DEFAULTS);
    }
  if (!new_club) return;
  if (seat_index(new_manager) >= 0)
    for (LINK id : new_club->squad) {
      STAFF* s = staff_at(id);
      PLAYER_TRAINING* r = player_record(s);
      if (!r) continue;
      r->schedule = static_cast<uint8_t>(default_seat_number(new_manager, player_data_of(s)));
      flags_of(*r) |= TRAINING_HUMAN_DEFAULTS;
      // Cannot be null here, because the seat was checked before the loop.
      set_load(s, get_seat_schedule(new_manager, r->schedule)->get_workload());
    }
  assign_coaches(new_club, new_manager);
}

// Settles all weeks since the player's last update. A position bit forces a run even when no week
// has passed, with retraining then stepped by one week for that position.
void TRAINING_MANAGER::update_player_training(const STAFF* person, uint16_t position_bit) {
  if (!valid_person(person)) return;
  PLAYER_TRAINING* r = player_record(person);
  PLAYER* p = player_data_of(person);
  if (!r || !p) {
    report_failure(kTrainingSource, __LINE__);
    return;
  }
  const CLUB* club = contract_club(person);
  STAFF* manager = human_of(club);
  // A human now runs the club but the number still comes from the computer's set, so it is
  // translated before it is used. This happens even when no week has passed.
  if (!(flags_of(*r) & TRAINING_HUMAN_DEFAULTS) && manager) {
    flags_of(*r) |= TRAINING_HUMAN_DEFAULTS;
    r->schedule = static_cast<uint8_t>(default_seat_number(manager, p));
    set_load(person, get_seat_schedule(manager, r->schedule)->get_workload());
  }
  // Worked out in 16 bits so that it survives the counter's wrap: a counter of 2 against a last
  // week of 65535 gives 3 weeks.
  int weeks = static_cast<uint16_t>(static_cast<uint16_t>(week_counter_) - r->last_week);
  if (weeks == 0 && !position_bit) return;
  // The reverse case: the human has gone, and his numbering would pick the wrong schedule from the
  // computer's set.
  if ((flags_of(*r) & TRAINING_HUMAN_DEFAULTS) && !manager) {
    flags_of(*r) &= static_cast<uint8_t>(~TRAINING_HUMAN_DEFAULTS);
    set_load(person, 50);
    r->schedule = static_cast<uint8_t>(computer_default(p));
  }
  // Bounds the loops after a long gap. Weeks beyond the limit are lost, as last_week is set to the
  // present.
  weeks = std::min(weeks, TRAINING_MAX_WEEKS);
  r->last_week = static_cast<uint16_t>(week_counter_);
  RETRAINING_RECORD* first = nullptr;
  if ((flags_of(*r) & TRAINING_HAS_RETRAINING) && find_retraining_records(person, &first) == 0)
    flags_of(*r) &= static_cast<uint8_t>(~TRAINING_HAS_RETRAINING);

  const TRAINING_SCHEDULE* schedule = get_player_schedule(person);
  if (!schedule) return;
  // Determination caps the rise: 9 gives 3, so a counter that has reached 3 climbs no further.
  const int d = person->determination / 3;
  // Professionalism sets the floor of a decline: 18 gives 0, so a counter at 0 or below does not
  // fall, while 6 gives -4.
  const int pr = person->professionalism / 3 - 6;
  const bool keeper = p->goalkeeper >= 19;
  int changes[TRAINING_AREAS] = {};
  for (int a = 0; a < TRAINING_AREAS; ++a) {
    // The training intensity, where rises need more than 100. A weight of 20 with neutral coaching
    // of 100 gives just 100; a weight of 30 with coaching of 150 gives 60 + 10 + 60 = 130. A
    // player without a club has coaching 0 and loses 20.
    const int h = std::clamp(2 * schedule->weights[a] + (get_coach_value(club, a) - 100) / 5 + 60, 0, 200);
    const int c = get_counter(*r, a);
    for (int w = 0; w < weeks; ++w) {
      // Includes this run's earlier changes, so the limits hold from week to week and not just at
      // the start.
      const int j = c + changes[a];
      // A top goalkeeper misses most other work, and half of his own.
      if (keeper && get_random(a == TRAINING_GOALKEEPING ? 2 : 4) != 0) continue;
      bool decline = true;
      if (h > 100) {
        // At 130 the draw has a range of 80, at 200 only 10, so the test then always passes; the
        // clamp above keeps the range positive. Passing it also rules out a decline this week,
        // even if the next draw fails.
        if (get_random(210 - h) < 20 && j < d) {
          decline = false;
          // The further the counter is from 0, the rarer a change: the range is 14 at 0 and 20 at
          // 3 or -3, against the same limit of 10.
          if (get_random(2 * std::abs(j) + 14) < 10) ++changes[a];
        }
      }
      // Between 101 and 109 a week can go either way; from 110 there is no decline. A lower
      // intensity narrows the range and so makes a decline likelier.
      if (decline && h < 110 && get_random(h + 60) < 20 && j >= -6 && j > pr &&
          get_random(2 * std::abs(j) + 14) < 10)
        --changes[a];
    }
  }
  step_retraining(person, position_bit ? 1 : weeks, position_bit);
  apply_training_progress(person, changes);
  remove_finished_records();
}

void TRAINING_MANAGER::apply_training_progress(const STAFF* person, const int changes[TRAINING_AREAS]) {
  PLAYER_TRAINING* r = player_record(person);
  PLAYER* p = player_data_of(person);
  if (!r || !p || !changes) {
    if (valid_person(person)) report_failure(kTrainingSource, __LINE__);
    return;
  }
  auto* bytes = reinterpret_cast<uint8_t*>(p);
  for (int a = 0; a < TRAINING_AREAS; ++a) {
    if (changes[a] == 0) continue;
    const int c = get_counter(*r, a);
    // The counter keeps to its 4 bits; the step follows what it can hold.
    const int next = std::clamp(c + changes[a], -8, 7);
    // Every second counter point moves the attributes, and division rounds towards zero: 1 to 2
    // gives a step of 1, 3 to 5 gives 2 - 1 = 1, and -1 to 1 gives 0. The steps from 0 up to a
    // counter c add up to c / 2.
    const int step = next / 2 - c / 2;
    if (step != 0) {
      for (std::size_t o : kAreaAttributes[a].plain) bytes[o] = static_cast<uint8_t>(std::clamp(bytes[o] + step, 1, 20));
      for (std::size_t o : kAreaAttributes[a].relative) {
        const int v = static_cast<int8_t>(bytes[o]);
        bytes[o] = static_cast<uint8_t>(static_cast<int8_t>(std::clamp(v + 6 * step, -125, 125)));
      }
    }
    set_counter(*r, a, next);
  }
  positions_follow_records(person, p);
}

// With redo 0 brings the counters to 0 and remembers them; otherwise adds the remembered ones
// again. The memory is one set for the whole manager, so the two calls must come as a pair for the
// same person, with no other undo between them.
void TRAINING_MANAGER::undo_training_effect(const STAFF* person, int redo) {
  PLAYER_TRAINING* r = player_record(person);
  if (!r) {
    if (valid_person(person)) report_failure(kTrainingSource, __LINE__);
    return;
  }
  int changes[TRAINING_AREAS];
  if (redo == 0) {
    for (int a = 0; a < TRAINING_AREAS; ++a) {
      kept_counters_[a] = static_cast<int8_t>(get_counter(*r, a));
      changes[a] = -kept_counters_[a];
    }
  } else {
    for (int a = 0; a < TRAINING_AREAS; ++a) changes[a] = kept_counters_[a];
  }
  apply_training_progress(person, changes);
}

// Measures by taking the training out, reading the attribute and putting the training back, so the
// player record changes for a moment. A value of 14 that reads 12 without training gives 2.
int TRAINING_MANAGER::get_training_effect(const STAFF* person, int attribute) {
  if (!player_record(person)) {
    if (valid_person(person)) report_failure(kTrainingSource, __LINE__);
    return 0;
  }
  const int trained = player_attribute_value(person, attribute);
  undo_training_effect(person, 0);
  const int plain = player_attribute_value(person, attribute);
  undo_training_effect(person, 1);
  return trained - plain;
}

int TRAINING_MANAGER::get_coach_value(const CLUB* club, int area) {
  if (!club || area < 0 || area >= TRAINING_AREAS) return 0;
  STAFF* manager = human_of(club);
  // Computer clubs count as neutral, which adds nothing to the intensity in
  // update_player_training.
  if (!manager) return 100;
  const COACH_SLOT* slots = seat_slots(manager);
  if (!slots) return 100;
  // Divisor by number of coaches in the area, so each further coach adds less. One rated 14 gives
  // 14 * 40 / 7 = 80; two give 28 / 1.45 = 19, then 108.
  static constexpr double kSpread[COACH_SLOTS] = {1.0, 1.45, 1.7, 1.9, 2.05, 2.2};
  int sum = 0, k = 0;
  for (int i = 0; i < COACH_SLOTS; ++i)
    if (slots[i].person >= 0 && slots[i].ratings[area] != 0) {
      sum += slots[i].ratings[area];
      ++k;
    }
  const int value = k ? static_cast<int>(sum / kSpread[k - 1]) : 0;
  // The floor also covers an area nobody takes, which costs the intensity 10 points.
  return std::max(50, value * 40 / 7);
}

// Brings a seat's slots into line with the club's staff: drops those who left, adds newcomers,
// then works out every rating afresh. Without a manager given, the one running the club is used;
// nothing happens when there is none.
void TRAINING_MANAGER::assign_coaches(const CLUB* club, const STAFF* manager) {
  if (!club || is_national_team(club)) return;
  if (!manager) manager = human_of(club);
  COACH_SLOT* slots = manager ? seat_slots(manager) : nullptr;
  if (!slots) return;
  STAFF* staff[COACH_SLOTS] = {club_assistant_manager(club)};
  club_coach_list(club, staff + 1);
  auto on_staff = [&staff](int32_t person) {
    return std::any_of(std::begin(staff), std::end(staff), [person](const STAFF* s) { return s && s->id == person; });
  };
  // Emptied before newcomers are placed, so that they can take the freed slots.
  for (int i = 0; i < COACH_SLOTS; ++i)
    if (slots[i].person >= 0 && (!on_staff(slots[i].person) || !non_player_data_of(staff_at(slots[i].person))))
      slots[i] = kEmptySlot;
  for (const STAFF* s : staff) {
    if (!s || !non_player_data_of(s)) continue;
    if (std::any_of(slots, slots + COACH_SLOTS, [s](const COACH_SLOT& c) { return c.person == s->id; })) continue;
    // With no slot free the newcomer is left out. A placed one starts with 1 everywhere, meaning
    // he takes all areas until the last loop sets his real ratings.
    COACH_SLOT* free = std::find_if(slots, slots + COACH_SLOTS, [](const COACH_SLOT& c) { return c.person < 0; });
    if (free == slots + COACH_SLOTS) continue;
    *free = {s->id, {1, 1, 1, 1, 1}};
  }
  // Divisor by number of areas taken: a base of 16 gives 16 / 1.2 = 13 over two areas but 8 over
  // all five.
  static constexpr double kShare[TRAINING_AREAS] = {1.0, 1.2, 1.4, 1.6, 2.0};
  for (int i = 0; i < COACH_SLOTS; ++i) {
    COACH_SLOT& slot = slots[i];
    if (slot.person < 0) continue;
    const NON_PLAYER* np = non_player_data_of(staff_at(slot.person));
    if (!np) {
      slot = kEmptySlot;
      continue;
    }
    const int k = static_cast<int>(std::count_if(slot.ratings, slot.ratings + TRAINING_AREAS, [](uint8_t r) { return r != 0; }));
    if (k == 0) continue;
    const int outfield = rating_from_value(np, np->coaching_outfield);
    const int style = np->coaching_style;
    // In area order. Style shifts a coach between areas: outfield 15 and style 5 give (15 - 5 +
    // 21) / 2 = 15 in the first but (15 + 5) / 2 = 10 in the fourth.
    const int base[TRAINING_AREAS] = {
        (outfield - style + 21) / 2,
        (rating_from_value(np, np->tactical_knowledge) + outfield + style) / 3,
        (outfield + style + np->attacking) / 3,
        (outfield + style) / 2,
        rating_from_value(np, np->coaching_goalkeepers),
    };
    // Zero ratings stay zero, and the lower limit of 1 keeps a weak coach from dropping out of an
    // area he takes. The values come from his attributes, not from the old rating, so repeated
    // calls do not wear them down.
    for (int a = 0; a < TRAINING_AREAS; ++a)
      if (slot.ratings[a] != 0)
        slot.ratings[a] = static_cast<uint8_t>(std::clamp(static_cast<int>(base[a] / kShare[k - 1]), 1, 20));
  }
}

int TRAINING_MANAGER::get_coach_slots(const STAFF* manager, COACH_SLOT out[COACH_SLOTS]) {
  const COACH_SLOT* slots = seat_slots(manager);
  if (!slots || !out) return 0;
  std::memcpy(out, slots, sizeof(COACH_SLOT) * COACH_SLOTS);
  return 1;
}

// For a manager with a club, only whether a rating is zero matters in the input; assign_coaches
// replaces the other values at once.
int TRAINING_MANAGER::store_coach_slots(const STAFF* manager, const COACH_SLOT in[COACH_SLOTS]) {
  COACH_SLOT* slots = seat_slots(manager);
  if (!slots || !in) return 0;
  std::memcpy(slots, in, sizeof(COACH_SLOT) * COACH_SLOTS);
  if (const CLUB* club = club_of(manager)) assign_coaches(club, manager);
  return 1;
}

void TRAINING_MANAGER::list_club_players(const CLUB* club, TRAINING_PLAYER_ENTRY out[TRAINING_SQUAD]) {
  if (!out) return;
  // Cleared first, so entries beyond the players found are empty ones.
  for (int i = 0; i < TRAINING_SQUAD; ++i) out[i] = TRAINING_PLAYER_ENTRY{};
  if (!club) return;
  STAFF* list[2 * CLUB_SQUAD_SIZE] = {};
  club_squad_with_linked(club, list, 1);
  const CLUB* other = linked_club(club, nullptr, 1);
  int k = 0;
  for (STAFF* s : list) {
    if (k >= TRAINING_SQUAD) break;
    PLAYER_TRAINING* r = player_record(s);
    // Drops empty places and non-players, and keeps a listed player only while his own club field
    // names this club or the linked one.
    if (!r || (s->club != club->id && !(other && s->club == other->id))) continue;
    out[k++] = {s, r->schedule};
  }
}

int TRAINING_MANAGER::load_from_disk(const char* save_path) {
  ZFILE* z = save_path ? zopen(save_path, TRAINING_MEMBER, ZIP_READ, 0, ZIP_PACKED) : nullptr;
  if (!z) {
    report_failure(kTrainingSource, __LINE__, TRAINING_MEMBER);
    return 0;
  }
  std::vector<uint8_t> bytes;
  // Allows ten retraining records a person, one for each position load_member accepts. Reading
  // stops soon after this size, and the exact length check then refuses the excess.
  const std::size_t most = training_member_size(db_player_count, 0) + 8 * static_cast<std::size_t>(db_staff_count) * 10;
  uint8_t chunk[65536];
  std::size_t n = 0;
  while ((n = zread(chunk, 1, sizeof chunk, z)) > 0 && bytes.size() <= most) bytes.insert(bytes.end(), chunk, chunk + n);
  zclose(z);
  return load_member(bytes.data(), bytes.size());
}

int TRAINING_MANAGER::load_member(const uint8_t* data, std::size_t size) {
  auto fail = [](int line) {
    report_failure(kTrainingSource, line, TRAINING_MEMBER);
    return 0;
  };
  // No count is stored for the player records: the member must fit this world exactly.
  const std::size_t fixed = training_member_size(db_player_count, 0);
  if (!data || size < fixed || (size - fixed) % sizeof(RETRAINING_RECORD) != 0) return fail(__LINE__);
  TrainingReader in{data, size};
  std::vector<PLAYER_TRAINING> players(static_cast<std::size_t>(db_player_count));
  int16_t week = 0;
  TRAINING_SCHEDULE schedules[TRAINING_SCHEDULE_COUNT];
  int32_t count = 0;
  if (!in.take(players.data(), players.size() * sizeof(PLAYER_TRAINING)) || !in.take(&week, 2) ||
      !in.take(schedules, sizeof schedules) || !in.take(&count, 4))
    return fail(__LINE__);
  // The stored count must account for the length exactly, which also bounds the allocation below
  // by the bytes really present.
  if (count < 0 || size != training_member_size(db_player_count, count)) return fail(__LINE__);
  std::vector<RETRAINING_RECORD> records(static_cast<std::size_t>(count));
  COACH_SLOT slots[TRAINING_SEATS][COACH_SLOTS];
  if (!in.take(records.data(), records.size() * sizeof(RETRAINING_RECORD)) || !in.take(slots, sizeof slots))
    return fail(__LINE__);
  // The accepted values are single bits, so a record with no position or several is refused.
  static constexpr uint16_t kPositions[] = {0x1, 0x2, 0x4, 0x8, 0x10, 0x20, 0x40, 0x80, 0x200, 0x800};
  for (const RETRAINING_RECORD& r : records) {
    const uint16_t bit = r.position;
    if (r.person < 0 || r.person >= db_staff_count || std::find(std::begin(kPositions), std::end(kPositions), bit) == std::end(kPositions))
      return fail(__LINE__);
  }
  // An unknown person empties his slot, ratings included, instead of failing the load.
  for (auto& seat : slots)
    for (COACH_SLOT& slot : seat)
      if (slot.person < -1 || slot.person >= db_staff_count || slot.person == -1) slot = kEmptySlot;
  // The text comes from the file and may lack its terminator.
  for (TRAINING_SCHEDULE& s : schedules) {
    s.name[SCHEDULE_NAME_SIZE - 1] = 0;
    s.file_name[SCHEDULE_FILE_NAME_SIZE - 1] = 0;
  }
  // The look-up is a binary search: the records go back in person order.
  std::stable_sort(records.begin(), records.end(),
                   [](const RETRAINING_RECORD& a, const RETRAINING_RECORD& b) { return a.person < b.person; });
  // Nothing in the manager changes before this point, so every failure above leaves it as it was.
  players_ = std::move(players);
  week_counter_ = week;
  std::copy(std::begin(schedules), std::end(schedules), schedules_);
  retraining_ = std::move(records);
  std::memcpy(coach_slots_, slots, sizeof slots);
  return 1;
}

// The order of the writes must stay the same as the order of the reads in load_member, since the
// member carries no labels.
int TRAINING_MANAGER::save_to_disk(const char* save_path) const {
  ZFILE* z = save_path ? zopen(save_path, TRAINING_MEMBER, ZIP_APPEND, kTrainingArchiveTag, ZIP_PACKED) : nullptr;
  if (!z) {
    report_failure(kTrainingSource, __LINE__, TRAINING_MEMBER, FailureKind::save_game);
    return 0;
  }
  // An empty list counts as written, so a world without retraining records still saves.
  auto put = [z](const void* data, std::size_t size, std::size_t count) {
    return count == 0 || zwrite(data, size, count, z) == count;
  };
  const int32_t count = static_cast<int32_t>(retraining_.size());
  bool ok = put(players_.data(), sizeof(PLAYER_TRAINING), players_.size()) && put(&week_counter_, 2, 1) &&
            put(schedules_, sizeof(TRAINING_SCHEDULE), TRAINING_SCHEDULE_COUNT) && put(&count, 4, 1) &&
            put(retraining_.data(), sizeof(RETRAINING_RECORD), retraining_.size()) &&
            put(coach_slots_, sizeof coach_slots_, 1);
  // Closing comes first in the expression so that the archive is closed even after a failed write.
  ok = zclose(z) && ok;
  if (!ok) report_failure(kTrainingSource, __LINE__, TRAINING_MEMBER, FailureKind::save_game);
  return ok ? 1 : 0;
}

void create_training_manager(const char* save_path) {
  // The global is null while the new manager is being built, so nothing its constructor calls may
  // rely on it.
  destroy_training_manager();
  training_manager = new TRAINING_MANAGER(save_path);
}

void destroy_training_manager() {
  delete training_manager;
  training_manager = nullptr;
}

// Attribute balance of players and staff.
//
// Most relative attributes move by one common amount so that, together, they neither lift
// nor sink the person against his ability; the greatest outlier is left alone and an
// excess of the others above a limit is spread back.
#include "people/attribute_balance.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "database/clubs_jobs.h"
#include "database/database.h"
#include "tactics/training_manager.h"

namespace {
constexpr int kMin = -125;
constexpr int kMax = 125;
constexpr int kOutfieldKeeping = -120;

enum Kind : uint8_t { ordinary = 0, goalkeeping = 1, outfield = 2 };

struct Slot {
  std::size_t offset;   // in the record
  Kind kind;
  bool fixed;           // never moved by the balance
};

// The relative attributes of a player, in the order of the attribute vector (its entries
// 14 to 31).
const Slot kPlayerSlots[] = {
    {offsetof(PLAYER, anticipation), ordinary, false}, {offsetof(PLAYER, crossing), outfield, false},
    {offsetof(PLAYER, decisions), ordinary, false},    {offsetof(PLAYER, dribbling), outfield, false},
    {offsetof(PLAYER, finishing), outfield, false},    {offsetof(PLAYER, handling), goalkeeping, false},
    {offsetof(PLAYER, heading), outfield, false},      {offsetof(PLAYER, long_shots), outfield, false},
    {offsetof(PLAYER, marking), outfield, false},      {offsetof(PLAYER, off_the_ball), outfield, false},
    {offsetof(PLAYER, value_53), ordinary, true},      {offsetof(PLAYER, passing), outfield, false},
    {offsetof(PLAYER, value_56), outfield, false},     {offsetof(PLAYER, positioning), ordinary, false},
    {offsetof(PLAYER, reflexes), ordinary, false},     {offsetof(PLAYER, tackling), outfield, false},
    {offsetof(PLAYER, value_65), ordinary, true},      {offsetof(PLAYER, creativity), outfield, false},
};
constexpr int kPlayerSlotCount = sizeof kPlayerSlots / sizeof kPlayerSlots[0];
// Positions in kPlayerSlots.
constexpr int kAnticipation = 0, kDecisions = 2, kDribbling = 3, kFinishing = 4, kHandling = 5, kPositioning = 13,
              kReflexes = 14;

// The staff attributes kept relative to the ability (the vector's entries 13 to 20).
const std::size_t kStaffOffsets[] = {
    offsetof(NON_PLAYER, coaching_goalkeepers), offsetof(NON_PLAYER, coaching_outfield),
    offsetof(NON_PLAYER, judging_ability),      offsetof(NON_PLAYER, judging_potential),
    offsetof(NON_PLAYER, man_management),       offsetof(NON_PLAYER, motivating),
    offsetof(NON_PLAYER, physiotherapy),        offsetof(NON_PLAYER, tactical_knowledge),
};
constexpr int kStaffCount = sizeof kStaffOffsets / sizeof kStaffOffsets[0];
constexpr int kPhysiotherapy = 6;

int read_signed(const void* record, std::size_t offset) {
  return static_cast<int8_t>(static_cast<const uint8_t*>(record)[offset]);
}
void write_signed(void* record, std::size_t offset, int value) {
  static_cast<uint8_t*>(record)[offset] = static_cast<uint8_t>(static_cast<int8_t>(std::clamp(value, -128, 127)));
}

// One balancing pass over the entries.
struct Pass {
  int band_start;
  int band_step;
  int inside_needed;
  int target;            // the common level the inside entries are moved to
  int excess_limit;
  int spread_min;        // entries summed into the excess before it is spread
};

struct Entry {
  int value;
  bool inside;           // within the band
  bool summed;           // counted into the excess
};

// The band and the outlier. can_be_outlier tells which entries may be one.
template <class CanBeOutlier>
int find_band(Entry* e, int n, const Pass& p, CanBeOutlier can_be_outlier, int* sum, int* count) {
  int band = p.band_start;
  for (;;) {
    *sum = 0;
    *count = 0;
    for (int i = 0; i < n; ++i) {
      e[i].inside = std::abs(e[i].value) <= band;
      if (e[i].inside) {
        *sum += e[i].value;
        ++*count;
      }
    }
    // Every value lies within -128..127, so a band of 128 takes them all.
    if (*count >= p.inside_needed || band >= 128) break;
    band += p.band_step;
  }
  int outlier = -1;
  for (int i = 0; i < n; ++i)
    if (!e[i].inside && can_be_outlier(i) && (outlier < 0 || e[i].value > e[outlier].value)) outlier = i;
  return outlier;
}

void move_inside(Entry* e, int n, int outlier, int sum, int count, int target) {
  if (count == 0) return;
  const int shift = target - sum / count;
  for (int i = 0; i < n; ++i)
    if (i != outlier && e[i].inside) e[i].value = std::clamp(e[i].value + shift, kMin, kMax);
}

// Lowers the entries summed into the excess by an equal share of what lies above the limit.
void spread_excess(Entry* e, int n, int outlier, int excess, int summed, const Pass& p) {
  if (summed < p.spread_min || excess <= p.excess_limit) return;
  const int share = (excess - p.excess_limit) / summed;
  for (int i = 0; i < n; ++i) {
    if (i == outlier || !e[i].summed) continue;
    e[i].value -= share;
    if (e[i].value < 0) e[i].value = 0;
  }
}

int weaker_foot(const PLAYER& p) { return std::min(p.left_foot, p.right_foot); }

void rebalance(PLAYER* p) {
  const int a = p->current_ability;
  // Balance of the physical attributes against the ability.
  const int s = static_cast<int>(1.5 * p->pace) + static_cast<int>(0.8 * p->influence) +
                static_cast<int>(0.5 * p->jumping) + static_cast<int>(1.2 * p->acceleration) +
                static_cast<int>(0.8 * p->teamwork) + static_cast<int>(0.8 * p->technique) +
                static_cast<int>(0.75 * weaker_foot(*p)) + p->work_rate;
  const int w = a / 2 - static_cast<int>(s * 1.3605442176870748) + 55;
  const int b = w / 2;
  if (b < -14) {
    const int k = std::max(b / 15, -2);
    p->acceleration = static_cast<uint8_t>(std::max(p->acceleration + k, 1));
    p->pace = static_cast<uint8_t>(std::max(p->pace + k, 1));
    p->technique = static_cast<uint8_t>(std::max(p->technique + k, 1));
    p->work_rate = static_cast<uint8_t>(std::max(p->work_rate + k, 1));
  }
  int g = b - 20;
  const int speed = p->pace * p->acceleration / 2;
  if (speed > a) g -= std::min(speed - a, 25);
  g = std::clamp(g, -40, 0);

  const bool outfield_player = p->goalkeeper < 15;
  // The balanced entries: every relative attribute but the two fixed ones.
  Entry e[kPlayerSlotCount];
  int slot_of[kPlayerSlotCount];
  int n = 0;
  for (int i = 0; i < kPlayerSlotCount; ++i) {
    if (kPlayerSlots[i].fixed) continue;
    slot_of[n] = i;
    e[n++] = {read_signed(p, kPlayerSlots[i].offset), false, false};
  }
  const Pass pass{30, 5, 12, g, 85, 2};
  int excess = 0, summed = 0;
  for (int round = 0; round < 2; ++round) {
    int sum = 0, count = 0;
    const int outlier = find_band(e, n, pass, [](int) { return true; }, &sum, &count);
    move_inside(e, n, outlier, sum, count, g);
    for (int i = 0; i < n; ++i) {
      e[i].summed = false;
      if (round != 0 || i == outlier || e[i].inside || !outfield_player || e[i].value <= 0) continue;
      const int slot = slot_of[i];
      excess += slot == kDribbling || slot == kFinishing ? 2 * e[i].value : e[i].value;
      e[i].summed = true;
      ++summed;
    }
    if (outfield_player)
      for (int i = 0; i < n; ++i)
        if (kPlayerSlots[slot_of[i]].kind == goalkeeping) e[i].value = kOutfieldKeeping;
    if (round == 0) spread_excess(e, n, outlier, excess, summed, pass);
  }
  int v[kPlayerSlotCount];
  for (int i = 0; i < kPlayerSlotCount; ++i) v[i] = read_signed(p, kPlayerSlots[i].offset);
  for (int i = 0; i < n; ++i) v[slot_of[i]] = e[i].value;
  if (p->goalkeeper == 20) {
    const int hands = (v[kHandling] + v[kReflexes]) / 2;
    v[kHandling] -= hands;
    v[kReflexes] -= hands;
    const int mind = (v[kAnticipation] + v[kDecisions] + v[kPositioning]) / 3;
    v[kAnticipation] -= mind;
    v[kDecisions] -= mind;
    v[kPositioning] -= mind;
  }
  for (int i = 0; i < kPlayerSlotCount; ++i)
    if (!kPlayerSlots[i].fixed) write_signed(p, kPlayerSlots[i].offset, std::clamp(v[i], kMin, kMax));
}

bool is_physio(const STAFF* person) { return person->club_job == JOB_PHYSIO || person->national_job == JOB_PHYSIO; }
}  // namespace

void rebalance_player_attributes(STAFF* person) {
  PLAYER* p = player_data_of(person);
  if (!p) return;
  if (training_manager) training_manager->undo_training_effect(person, 0);
  rebalance(p);
  if (training_manager) training_manager->undo_training_effect(person, 1);
}

void adjust_non_player_values(STAFF* person) {
  NON_PLAYER* np = non_player_data_of(person);
  if (!np) return;
  Entry e[kStaffCount];
  for (int i = 0; i < kStaffCount; ++i) e[i] = {read_signed(np, kStaffOffsets[i]), false, false};
  const Pass pass{40, 10, 6, -5, 28, 1};
  const bool physio = is_physio(person);
  int excess = 0, summed = 0;
  for (int round = 0; round < 2; ++round) {
    int sum = 0, count = 0;
    const int outlier = find_band(e, kStaffCount, pass, [](int i) { return i == kPhysiotherapy; }, &sum, &count);
    move_inside(e, kStaffCount, outlier, sum, count, pass.target);
    for (int i = 0; i < kStaffCount; ++i) {
      e[i].summed = false;
      if (round != 0 || i == outlier || e[i].inside || e[i].value <= 0) continue;
      excess += e[i].value;
      e[i].summed = true;
      ++summed;
    }
    if (round == 0) spread_excess(e, kStaffCount, outlier, excess, summed, pass);
    if (physio) {
      for (int i = 0; i < kStaffCount; ++i) {
        if (i == kPhysiotherapy) e[i].value = std::max(e[i].value, 0);
        else if (i != outlier) e[i].value = std::min(e[i].value, -80);
      }
    }
  }
  for (int i = 0; i < kStaffCount; ++i) write_signed(np, kStaffOffsets[i], e[i].value);
}

// Where each slot of a formation stands in every situation of play, and the zone tables
// the match engine reads every tick.
#include <cstdlib>
#include <cstring>

#include "platform/failure.h"
#include "tactics/formation.h"

namespace {

// Reports under the source name "formation"; the line number is the only other detail, so every
// check passes its own __LINE__.
void placement_error(int line) { report_failure("formation", line); }

// y by role (GK..F), phase and step.
constexpr int8_t DEFAULT_Y[POSITION_ROLES][FORMATION_PHASES][FORMATION_STEPS] = {
    {{0, 1, 2, 3}, {0, 2, 4, 6}},       {{1, 3, 5, 9}, {2, 4, 13, 15}},    {{2, 7, 9, 13}, {4, 9, 17, 17}},
    {{4, 9, 13, 18}, {7, 11, 20, 22}},  {{6, 11, 16, 22}, {9, 14, 23, 26}}, {{9, 13, 19, 26}, {12, 19, 27, 30}},
    {{13, 15, 23, 31}, {15, 24, 31, 34}},
};

// x by side (L, CL, C, CR, R) for the rows of the placement table.
constexpr int8_t X_NARROW[POSITION_SIDES] = {9, 11, 13, 15, 17};
constexpr int8_t X_SPREAD[POSITION_SIDES] = {7, 11, 13, 15, 19};
constexpr int8_t X_OVERLAP[POSITION_SIDES] = {6, 11, 13, 15, 20};
constexpr int8_t X_WIDE[POSITION_SIDES] = {3, 10, 13, 16, 23};
constexpr int8_t X_WIDEST[POSITION_SIDES] = {2, 8, 13, 18, 24};

// Gives x for the middle band; default_actual_position then moves it sideways for the outer bands.
// The keeper has to be answered first, because the later role <= 2 test would otherwise take him
// for a sweeper or defender.
int default_x(int role, int side, int phase, int step) {
  if (role == 0) return 13;
  if (role == 6) {   // forward
    if (phase == 0) return X_SPREAD[side];
    if (step <= 1) return X_WIDEST[side];
    return step == 2 ? X_WIDE[side] : X_OVERLAP[side];
  }
  if (phase == 0) return step == 0 ? X_NARROW[side] : X_SPREAD[side];
  if (role <= 2) return step == 0 ? X_OVERLAP[side] : X_WIDE[side];   // SW, D
  return X_WIDE[side];
}

int clamp_int(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

bool valid_cell(int phase, int band, int step) {
  return phase >= 0 && phase < FORMATION_PHASES && band >= 0 && band < FORMATION_BANDS && step >= 0 &&
         step < FORMATION_STEPS;
}

bool valid_square(PITCH_SQUARE sq) {
  return sq.x >= 0 && sq.x < PITCH_SQUARE_COLUMNS && sq.y >= 0 && sq.y < PITCH_SQUARE_ROWS;
}

bool same_square(PITCH_SQUARE a, PITCH_SQUARE b) { return a.x == b.x && a.y == b.y; }

bool valid_formation_slot(int slot) { return slot >= 0 && slot < FORMATION_SLOTS; }

// Sets bit number role for the role and 0x80 shifted by side for the side: role 2 on side 0 gives
// 0x4 | 0x80 = 0x84. The keeper has a single code, whatever the side.
uint16_t code_from_indexes(int role, int side) {
  if (role == 0) return static_cast<uint16_t>(POSITION_GOALKEEPER);
  return static_cast<uint16_t>((1 << role) | (0x80 << side));
}

// The candidates of one phase that fit the slot's squares best, in candidate order.
struct CandidateList {
  int sum = 0;
  int count = 0;
  // Room for a limited number of ties: once the array is full rederive_positions drops further
  // ones, so earlier candidates are kept.
  uint16_t codes[FORMATION_SLOTS] = {};
  bool holds(uint16_t code) const {
    for (int i = 0; i < count; ++i)
      if (codes[i] == code) return true;
    return false;
  }
};

}  // namespace

// Takes y from the table and x from default_x, then adjusts both for wide roles and for the band.
// A left defender (role 2, side 0) in phase 1, band 0, step 3 gets y 17 + 4 = 21 and x 3 - 5 = -2,
// clamped to 2.
PITCH_SQUARE default_actual_position(uint16_t code, int phase, int band, int step) {
  const int role = position_role_index(code);
  const int side = position_side_index(code);
  if (role < 0 || side < 0 || !valid_cell(phase, band, step)) {
    placement_error(__LINE__);
    return PITCH_SQUARE{0, 0};
  }
  int y = DEFAULT_Y[role][phase][step];
  const bool wide = role != 0 && (side == 0 || side == 4);
  // Wide men stand further up in phase 1: one row normally, four for sweepers and defenders in the
  // last step.
  if (phase == 1 && wide) y += (role <= 2 && step == 3) ? 4 : 1;
  int x = default_x(role, side, phase, step);
  int shift = 5;
  // The keeper branch must come before role <= 2, which he would also satisfy. He stays on the
  // centre line in step 0 and moves one column afterwards, while most outfield roles move five.
  if (role == 0) {
    shift = step == 0 ? 0 : 1;
  } else if (role <= 2 && step == 0) {
    shift = 1;
  } else if (role == 6 && side >= 1 && side <= 3 && step == 3 && phase == 1) {
    shift = 1;
  }
  if (shift != 0) {
    // Band 0 pulls x towards the low columns and band 2 towards the high ones; band 1 keeps it.
    // The clamps stop the far-side men from crossing too far: a right forward at 24 in band 0 goes
    // to 19 and is held at 17.
    if (band == 0) x = clamp_int(x - shift, 2, 17);
    if (band == 2) x = clamp_int(x + shift, 9, 24);
  }
  return PITCH_SQUARE{static_cast<int16_t>(clamp_int(x, 0, PITCH_SQUARE_COLUMNS - 1)),
                      static_cast<int16_t>(clamp_int(y, 0, PITCH_SQUARE_ROWS - 1))};
}

namespace {

// The code whose defaults a slot's squares of a phase start from.
uint16_t phase_default_code(uint16_t general, uint16_t extra, int phase) {
  // With equal codes both phases share one set of defaults, so there is nothing to choose.
  if (general == extra) return general;
  const uint16_t g = general & POSITION_ROLE_BITS, e = extra & POSITION_ROLE_BITS;
  // x & -x keeps the lowest set bit, and lower role bits are the deeper roles. General 0x4 with
  // extra 0x10 gives 0x4 for phase 0 and 0x10 for phase 1, and the same result if the two are
  // exchanged. On equal roles general serves phase 0 and extra phase 1.
  const uint16_t defensive = (e & -e) < (g & -g) ? extra : general;
  const uint16_t other = defensive == general ? extra : general;
  return phase == 0 ? defensive : other;
}

}  // namespace

// Puts the slot's squares back to the defaults of its two codes. The codes themselves and
// saved_flag are left alone.
void FORMATION::reset_actual_positions(int slot) {
  for (int p = 0; p < FORMATION_PHASES; ++p) {
    const uint16_t code = phase_default_code(general_positions[slot], extra_positions[slot], p);
    for (int b = 0; b < FORMATION_BANDS; ++b)
      for (int t = 0; t < FORMATION_STEPS; ++t) actual_positions[slot][p][b][t] = default_actual_position(code, p, b, t);
  }
}

// Works backwards from the squares to the two codes. For each phase it scores every position code
// by how far its defaults lie from the slot's squares, picks the general code from the better
// phase, then an extra code from the other phase that agrees with it as far as possible.
void FORMATION::rederive_positions(int slot) {
  CandidateList lists[FORMATION_PHASES];
  for (int q = 0; q < FORMATION_PHASES; ++q) {
    CandidateList& list = lists[q];
    // -1 marks "no candidate yet", so the first code scored always starts the list.
    list.sum = -1;
    for (uint16_t code : POSITION_CODES) {
      int sum = 0;
      for (int b = 0; b < FORMATION_BANDS; ++b) {
        for (int t = 0; t < FORMATION_STEPS; ++t) {
          const PITCH_SQUARE at = actual_positions[slot][q][b][t];
          const PITCH_SQUARE d = default_actual_position(code, q, b, t);
          // Distance is counted in blocks of three squares, the same grain as the zone tables. A
          // move from x 9 to 11 stays in block 3 and costs nothing; 11 to 12 costs 1.
          sum += std::abs(at.x / 3 - d.x / 3) + std::abs(at.y / 3 - d.y / 3);
        }
      }
      // Doubling makes a sweeper win only on a clearly better fit, though a perfect fit of 0 stays
      // 0.
      if (code & POSITION_SWEEPER) sum *= 2;
      if (list.sum < 0 || sum < list.sum) {
        list.sum = sum;
        list.count = 0;
      }
      if (sum == list.sum && list.count < FORMATION_SLOTS) list.codes[list.count++] = code;
    }
  }
  // On equal sums phase 0 is taken, unless the current code decides below.
  int p = lists[1].sum < lists[0].sum ? 1 : 0;
  uint16_t chosen = 0;
  const uint16_t current = general_positions[slot];
  if (lists[0].holds(current)) {
    p = 0;
    chosen = current;
  }
  // Tested after phase 0 so that phase 1 wins when both lists hold the current code. Keeping the
  // current code where it still fits stops a slot from changing role on every small move.
  if (lists[1].holds(current)) {
    p = 1;
    chosen = current;
  }
  if (chosen == 0) chosen = lists[p].codes[0];
  if (chosen != current) {
    // The new code is stored before update_shape runs, so the shape is worked out from it. An
    // unchanged code skips both calls.
    general_positions[slot] = chosen;
    update_shape();
    mark_display_order(slot, chosen);
  }
  const CandidateList& other = lists[1 - p];
  uint16_t extra = 0;
  // A code that fits both phases is stored twice, which phase_default_code reads as "no second
  // position".
  if (other.holds(chosen)) {
    extra = chosen;
  } else {
    const int side = position_side_index(chosen);
    for (int i = 0; i < other.count && extra == 0; ++i)
      if (position_side_index(other.codes[i]) == side) extra = other.codes[i];
    // Two tied candidates, neither on the chosen side, are averaged: roles 2 and 4 on sides 1 and
    // 3 become role 3 on side 2. Integer division rounds an odd sum down, towards the deeper role
    // and the lower side.
    if (extra == 0 && other.count == 2) {
      const int role = (position_role_index(other.codes[0]) + position_role_index(other.codes[1])) / 2;
      const int mid = (position_side_index(other.codes[0]) + position_side_index(other.codes[1])) / 2;
      extra = code_from_indexes(role, mid);
    }
    if (extra == 0) extra = other.codes[0];
  }
  extra_positions[slot] = extra;
}

PITCH_SQUARE FORMATION::get_actual_position(int slot, int phase, int band, int step) const {
  if (!valid_formation_slot(slot) || !valid_cell(phase, band, step)) {
    placement_error(__LINE__);
    return PITCH_SQUARE{0, 0};
  }
  return actual_positions[slot][phase][band][step];
}

// The single-square setter that the cell, phase, swap and reflect setters go through. It may
// change the slot's codes as well as its square, so code that needs the old codes must read them
// before calling it.
int FORMATION::set_actual_position(int slot, int phase, int band, int step, PITCH_SQUARE square) {
  if (!valid_formation_slot(slot) || !valid_cell(phase, band, step) || !valid_square(square)) {
    placement_error(__LINE__);
    return 0;
  }
  actual_positions[slot][phase][band][step] = square;
  rederive_positions(slot);
  saved_flag = 0;
  return 1;
}

int FORMATION::set_cell_positions(int phase, int band, int step, const PITCH_SQUARE* squares) {
  bool ok = squares && valid_cell(phase, band, step);
  // All squares are checked before the first is stored, so a bad one leaves the formation as it
  // was.
  for (int s = 0; ok && s < FORMATION_SLOTS; ++s) ok = valid_square(squares[s]);
  if (!ok) {
    placement_error(__LINE__);
    return 0;
  }
  for (int s = 0; s < FORMATION_SLOTS; ++s) set_actual_position(s, phase, band, step, squares[s]);
  return 1;
}

int FORMATION::get_cell_positions(int phase, int band, int step, PITCH_SQUARE* squares) const {
  if (!squares || !valid_cell(phase, band, step)) {
    placement_error(__LINE__);
    return 0;
  }
  for (int s = 0; s < FORMATION_SLOTS; ++s) squares[s] = actual_positions[s][phase][band][step];
  return 1;
}

// The array runs by band, then step, then slot: the square of slot s is at (band * FORMATION_STEPS
// + step) * FORMATION_SLOTS + s. get_phase_positions writes the same order, so its output can be
// passed back here.
int FORMATION::set_phase_positions(int phase, const PITCH_SQUARE* squares) {
  constexpr int COUNT = FORMATION_CELLS * FORMATION_SLOTS;
  bool ok = squares && phase >= 0 && phase < FORMATION_PHASES;
  for (int i = 0; ok && i < COUNT; ++i) ok = valid_square(squares[i]);
  if (!ok) {
    placement_error(__LINE__);
    return 0;
  }
  int i = 0;
  for (int b = 0; b < FORMATION_BANDS; ++b)
    for (int t = 0; t < FORMATION_STEPS; ++t)
      for (int s = 0; s < FORMATION_SLOTS; ++s) set_actual_position(s, phase, b, t, squares[i++]);
  return 1;
}

int FORMATION::get_phase_positions(int phase, PITCH_SQUARE* squares) const {
  if (!squares || phase < 0 || phase >= FORMATION_PHASES) {
    placement_error(__LINE__);
    return 0;
  }
  int i = 0;
  for (int b = 0; b < FORMATION_BANDS; ++b)
    for (int t = 0; t < FORMATION_STEPS; ++t)
      for (int s = 0; s < FORMATION_SLOTS; ++s) squares[i++] = actual_positions[s][phase][b][t];
  return 1;
}

uint8_t FORMATION::find_slot_at(int phase, int band, int step, PITCH_SQUARE square) const {
  // A bad argument answers "none": slot 0 would be a real slot's answer.
  if (!valid_cell(phase, band, step) || !valid_square(square)) {
    placement_error(__LINE__);
    return NO_FORMATION_SLOT;
  }
  // If several slots stand on the square, the lowest slot number is returned.
  for (int s = 0; s < FORMATION_SLOTS; ++s)
    if (same_square(actual_positions[s][phase][band][step], square)) return static_cast<uint8_t>(s);
  return NO_FORMATION_SLOT;
}

int FORMATION::swap_actual_positions(int a, int b, int phase, int band, int step) {
  if (!valid_formation_slot(a) || !valid_formation_slot(b) || !valid_cell(phase, band, step)) {
    placement_error(__LINE__);
    return 0;
  }
  // Both squares are read before either is written; otherwise the second slot would get its own
  // square back.
  const PITCH_SQUARE sa = actual_positions[a][phase][band][step];
  const PITCH_SQUARE sb = actual_positions[b][phase][band][step];
  set_actual_position(a, phase, band, step, sb);
  set_actual_position(b, phase, band, step, sa);
  return 1;
}

// Mirrors one cell left to right and stores the result in the opposite band: band 0 fills band 2,
// and band 1 is mirrored in place. The source cell stays unchanged unless it is band 1.
int FORMATION::reflect_positions(int phase, int band, int step) {
  if (!valid_cell(phase, band, step)) {
    placement_error(__LINE__);
    return 0;
  }
  // Squares are worked out in a local array because the setter at the end can change
  // general_positions, which the pairing by role relies on.
  PITCH_SQUARE squares[FORMATION_SLOTS];
  for (int s = 0; s < FORMATION_SLOTS; ++s) {
    squares[s] = actual_positions[s][phase][band][step];
    squares[s].x = static_cast<int16_t>(PITCH_SQUARE_COLUMNS - 1 - squares[s].x);
  }
  // Pair the leftmost and rightmost of each role so every player keeps to his own side.
  bool paired[FORMATION_SLOTS] = {};
  for (int r = 0; r < POSITION_ROLES; ++r) {
    for (;;) {
      int lo = -1, hi = -1;
      for (int s = 0; s < FORMATION_SLOTS; ++s) {
        if (paired[s] || position_role_index(general_positions[s]) != r) continue;
        if (lo < 0 || squares[s].x < squares[lo].x) lo = s;
        if (hi < 0 || squares[s].x > squares[hi].x) hi = s;
      }
      // Ends the role when nobody is left, when one man is left over, or when the rest share one
      // x. With 27 columns, defenders at 3 and 23 mirror to 23 and 3, and the exchange brings them
      // back to 3 and 23.
      if (lo < 0 || lo == hi) break;
      const PITCH_SQUARE keep = squares[lo];
      squares[lo] = squares[hi];
      squares[hi] = keep;
      paired[lo] = paired[hi] = true;
    }
  }
  for (int s = 0; s < FORMATION_SLOTS; ++s) set_actual_position(s, phase, 2 - band, step, squares[s]);
  return 1;
}

// Compares with the default of the code used for that phase. As set_actual_position rederives the
// codes, a slot moved far enough may match its new code's default and count as not moved. A bad
// argument also answers 0.
int FORMATION::is_position_moved(int slot, int phase, int band, int step) const {
  if (!valid_formation_slot(slot) || !valid_cell(phase, band, step)) {
    placement_error(__LINE__);
    return 0;
  }
  const uint16_t code = phase_default_code(general_positions[slot], extra_positions[slot], phase);
  return same_square(actual_positions[slot][phase][band][step], default_actual_position(code, phase, band, step))
             ? 0
             : 1;
}

int FORMATION::has_moved_positions(int slot) const {
  if (!valid_formation_slot(slot)) {
    placement_error(__LINE__);
    return 0;
  }
  for (int p = 0; p < FORMATION_PHASES; ++p)
    for (int b = 0; b < FORMATION_BANDS; ++b)
      for (int t = 0; t < FORMATION_STEPS; ++t)
        if (is_position_moved(slot, p, b, t)) return 1;
  return 0;
}

// Returns 1 when the slot owns its square and 0 when a lower slot already stands there. With slots
// 3 and 7 on one square, slot 3 gets 1 with *later set to 1, and slot 7 gets 0 with *later 0. A
// bad argument returns 0 and leaves *later untouched.
int FORMATION::shares_actual_position(int slot, int phase, int band, int step, int* later) const {
  if (!valid_formation_slot(slot) || !valid_cell(phase, band, step)) {
    placement_error(__LINE__);
    return 0;
  }
  int out = 0, result = 1;
  const PITCH_SQUARE own = actual_positions[slot][phase][band][step];
  for (int s = 0; s < FORMATION_SLOTS; ++s) {
    if (s == slot || !same_square(actual_positions[s][phase][band][step], own)) continue;
    if (s < slot) {
      result = 0;
    } else {
      out = 1;
    }
    // Only the first other slot found on the square decides both answers.
    break;
  }
  if (later) *later = out;
  return result;
}

// Turns the squares into byte tables with one row per slot and phase. set_actual_position does not
// call this, so the tables keep the earlier squares until it is run again.
void FORMATION::rebuild_zone_table() {
  for (int s = 0; s < FORMATION_SLOTS; ++s) {
    for (int p = 0; p < FORMATION_PHASES; ++p) {
      const int row = s * FORMATION_PHASES + p;
      for (int b = 0; b < FORMATION_BANDS; ++b) {
        for (int t = 0; t < FORMATION_STEPS; ++t) {
          const PITCH_SQUARE sq = actual_positions[s][p][b][t];
          // The clamp keeps the block numbers within their four bits even if a square lies off the
          // grid.
          const int column = clamp_int(sq.x, 0, PITCH_SQUARE_COLUMNS - 1) / 3;
          const int grid_row = clamp_int(sq.y, 0, PITCH_SQUARE_ROWS - 1) / 3;
          // Column in the low four bits, row in the high four. Square (13, 22) is column 4, row 7,
          // so 0x74; seen from the other end it is column 4, row 4, so 0x44.
          const uint8_t normal = static_cast<uint8_t>(column | grid_row << 4);
          const uint8_t mirrored = static_cast<uint8_t>((8 - column) | (11 - grid_row) << 4);
          // Each band and step covers three by three cells, so a lookup needs no division. Band 1,
          // step 2 fills columns 3 to 5 and rows 6 to 8, starting at cell 3 * 12 + 6 = 42.
          for (int c = 3 * b; c < 3 * b + 3; ++c) {
            for (int r = 3 * t; r < 3 * t + 3; ++r) {
              const int cell = c * 12 + r;
              zone_table[row][cell] = normal;
              // Counting from the last cell backwards turns both column and row, so the key is
              // mirrored in the same way as the value.
              mirrored_zone_table[row][ZONE_TABLE_CELLS - 1 - cell] = mirrored;
            }
          }
        }
      }
    }
  }
}

// The pitch grid: its two measuring tables and the queries the players, the referee and
// the rest of the engine ask many times a tick.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <type_traits>
#include <utility>

#include "comp/tie_end.h"
#include "match/engine/match_engine.h"
#include "people/national_teams.h"
#include "platform/failure.h"
#include "platform/textutil.h"

namespace {
// Handed to report_failure with the line number, so that a failure report names this module.
constexpr const char* kSource = "pitch_grid";
}

namespace {

// A man in his last busy tick (busy_ticks 1) still counts as standing in the way; from 2 upwards
// the line passes him. This is looser than qualifies_near, which without include_busy wants 0.
bool counts_on_line(const MATCH_PLAYER* p) { return p->on_pitch() && p->busy_ticks < 2; }

// The goalkeeper test masks a bit, so a code that carries ROLE_GOALKEEPER beside other bits is
// left out too, whereas the line and lane checks below compare for equality.
bool qualifies_near(const KV3_MATCH_ENGINE& e, const MATCH_PLAYER* p, bool include_busy) {
  if (!p->on_pitch()) return false;
  if (e.get_position_code(p) & ROLE_GOALKEEPER) return false;
  return include_busy || p->busy_ticks == 0;
}

}  // namespace

namespace {
// offsetof is only guaranteed for standard-layout types, and the caches below reach the positions
// as raw bytes from this offset.
static_assert(std::is_standard_layout_v<FORMATION>);
constexpr std::size_t kPositionsAt = offsetof(FORMATION, general_positions);
}  // namespace

// A side's cells change only with its grid generation (a step, a slot, the roster) or the
// formation's positions, which are compared as the lines compare them.
template <typename Counts>
const KV3_MATCH_ENGINE::NEAR_CELLS& KV3_MATCH_ENGINE::cached_cells(int kind, uint8_t side, Counts counts) const {
  // The key holds neither the predicate nor anything else it reads, so a kind must always be used
  // with the same counts: 0 belongs to busy_near_cells, 1 to outfield_cells. A predicate that
  // reads more than the roster, the places and the position codes would go stale here.
  NEAR_CACHE& cache = near_cache[kind][side];
  const unsigned char* codes = reinterpret_cast<const unsigned char*>(&formations[side]) + kPositionsAt;
  // The cheap generation test comes first. The bytes must be compared as well, because editing the
  // formation can change who is a goalkeeper while the generation stands still.
  if (cache.generation == grid_generation[side] && std::memcmp(codes, cache.codes, sizeof cache.codes) == 0)
    [[likely]] return cache.cells;
  // Rebuilt in place, so a reference returned earlier for the same kind and side shows the new
  // cells from here on; a caller that needs the old ones has to copy them.
  cache.cells = NEAR_CELLS{};
  for (const MATCH_PLAYER* p : pitch_players(side))
    if (counts(p)) cache.cells.add(p->grid_x, p->grid_y);
  // The codes and the generation are stored together after the rebuild. With only one of them
  // renewed, the next call would miss again.
  std::memcpy(cache.codes, codes, sizeof cache.codes);
  cache.generation = grid_generation[side];
  return cache.cells;
}

const KV3_MATCH_ENGINE::NEAR_CELLS& KV3_MATCH_ENGINE::busy_near_cells(uint8_t side) const {
  return cached_cells(0, side, [this](const MATCH_PLAYER* p) { return qualifies_near(*this, p, true); });
}

KV3_MATCH_ENGINE::NEAR_CELLS KV3_MATCH_ENGINE::near_cells(uint8_t side, bool include_busy) const {
  // Only the set that includes busy men can be cached: busy_ticks changes without a new generation
  // (loose_ball does so), so the set of idle men is gathered afresh on each call and returned by
  // value.
  if (include_busy) return busy_near_cells(side);
  NEAR_CELLS cells;
  for (const MATCH_PLAYER* p : pitch_players(side)) {
    if (!qualifies_near(*this, p, include_busy)) continue;
    cells.add(p->grid_x, p->grid_y);
  }
  return cells;
}

const KV3_MATCH_ENGINE::NEAR_CELLS& KV3_MATCH_ENGINE::outfield_cells(uint8_t side) const {
  // Kind 1 keeps this set apart from busy_near_cells, whose goalkeeper test is a different one.
  return cached_cells(1, side, [this](const MATCH_PLAYER* p) { return p->on_pitch() && !is_goalkeeper(p); });
}

float KV3_MATCH_ENGINE::nearest_player_distance(uint8_t side, int8_t x, int8_t y, bool include_busy) const {
  // The uncached set is a temporary that lives until the end of the expression, long enough for
  // nearest to return its float. A side with nobody who qualifies gives NOBODY_NEAR.
  return include_busy ? busy_near_cells(side).nearest(x, y) : near_cells(side, false).nearest(x, y);
}

namespace {
// By a player's offset from the cell asked, [(dy + NEAR_HEIGHT / 2) * NEAR_STRIDE + dx +
// NEAR_STRIDE / 2]: the table distance (NO_DISTANCE outside its table), and the crowding
// weight (3 in the cell, 1 next to it).
using NEAR = KV3_MATCH_ENGINE;
// The index of offset (0, 0); a neighbour lies 1 away along the columns and NEAR_STRIDE away along
// the rows.
constexpr int kNearCentre = (NEAR::NEAR_HEIGHT / 2) * NEAR::NEAR_STRIDE + NEAR::NEAR_STRIDE / 2;
// One entry past the table (NO_DISTANCE) lets nearest_around read a row of three as four.
constexpr auto near_distance = [] {
  std::array<float, NEAR::NEAR_STRIDE * NEAR::NEAR_HEIGHT + 1> t{};
  t.back() = NO_DISTANCE;
  for (int i = 0; i < NEAR::NEAR_STRIDE * NEAR::NEAR_HEIGHT; ++i) {
    const int dx = i % NEAR::NEAR_STRIDE - NEAR::NEAR_STRIDE / 2, dy = i / NEAR::NEAR_STRIDE - NEAR::NEAR_HEIGHT / 2;
    // cell_distance_table is indexed by absolute offsets below GRID_COLUMNS and GRID_ROWS. The
    // wider offsets that arise when the cell asked lies in the margin would read past it, so they
    // get NO_DISTANCE.
    const bool in_table = dx > -GRID_COLUMNS && dx < GRID_COLUMNS && dy > -GRID_ROWS && dy < GRID_ROWS;
    t[std::size_t(i)] = in_table ? cell_distance_table[dy < 0 ? -dy : dy][dx < 0 ? -dx : dx] : NO_DISTANCE;
  }
  return t;
}();
constexpr auto near_weight = [] {
  // Value-initialised, so each offset outside the three by three block weighs 0 and count_near can
  // add entries without a test.
  std::array<int8_t, NEAR::NEAR_STRIDE * NEAR::NEAR_HEIGHT> t{};
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) t[std::size_t(kNearCentre + dy * NEAR::NEAR_STRIDE + dx)] = dx == 0 && dy == 0 ? 3 : 1;
  return t;
}();
// The offset of a cell asked into the tables from a player's place, or -1 when the cell
// lies beyond the margin the tables cover.
int near_offset(int8_t cx, int8_t cy) {
  if (cx < -NEAR::NEAR_MARGIN || cx >= GRID_COLUMNS + NEAR::NEAR_MARGIN || cy < -NEAR::NEAR_MARGIN ||
      cy >= GRID_ROWS + NEAR::NEAR_MARGIN)
    return -1;
  // Adding a man's at[k] (his row times NEAR_STRIDE plus his column) leaves the centre plus his
  // offset from the cell asked. For a man at (5, 7) and the cell (4, 6) the sum is kNearCentre +
  // NEAR_STRIDE + 1, the entry for one column and one row further.
  return kNearCentre - (cy * NEAR::NEAR_STRIDE + cx);
}
}  // namespace

float KV3_MATCH_ENGINE::NEAR_CELLS::nearest(int8_t cx, int8_t cy) const {
  // Stays the answer when the set is empty.
  float best = NOBODY_NEAR;
  // With off_grid set the tables are not used, whatever cell is asked; -1 sends the call to the
  // walk over plain coordinates below.
  const int offset = off_grid ? -1 : near_offset(cx, cy);
  if (offset >= 0) {
    // Nobody is nearer than the cell itself (0): the smallest entry is the answer.
    for (int k = 0; k < n; ++k) {
      const float d = near_distance[std::size_t(at[k] + offset)];
      best = d < best ? d : best;
    }
    return best;
  }
  // The slow path works from x[k] and y[k] and has to agree with the table path, since callers
  // cannot tell which one answered.
  for (int k = 0; k < n; ++k) {
    if (x[k] == cx && y[k] == cy) return 0.0f;
    float d = table_distance(x[k] - cx, y[k] - cy);
    if (d < best) best = d;
  }
  return best;
}

void KV3_MATCH_ENGINE::NEAR_CELLS::nearest_around(int8_t cx, int8_t cy, float out[3][3]) const {
  // The corner cells bound the others: with both in the tables' margin, all nine are.
  const int offset = off_grid ? -1 : near_offset(int8_t(cx + 1), int8_t(cy + 1));
  if (offset < 0 || near_offset(int8_t(cx - 1), int8_t(cy - 1)) < 0) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) out[dy + 1][dx + 1] = nearest(int8_t(cx + dx), int8_t(cy + dy));
    return;
  }
  // The cell (cx + dx, cy + dy) reads at[k] + offset + (1 - dy) x stride + 1 - dx, as nearest does:
  // each row of three is one read of four, its lanes the cells from the right, and the
  // fourth lane is never read out.
  constexpr int S = NEAR::NEAR_STRIDE;
  // Four floats in one 16-byte vector, a GCC and Clang extension; __extension__ keeps pedantic
  // builds from warning about it.
  __extension__ using v4f = float __attribute__((vector_size(16)));
  v4f low[3] = {{NOBODY_NEAR, NOBODY_NEAR, NOBODY_NEAR, NOBODY_NEAR},
                {NOBODY_NEAR, NOBODY_NEAR, NOBODY_NEAR, NOBODY_NEAR},
                {NOBODY_NEAR, NOBODY_NEAR, NOBODY_NEAR, NOBODY_NEAR}};
  for (int k = 0; k < n; ++k) {
    // Points at this man's entry for the cell (cx + 1, cy + 1).
    const float* d = &near_distance[std::size_t(at[k] + offset)];
    for (int row = 0; row < 3; ++row) {
      v4f v;
      // Row 0 is dy = -1, two strides further on. Its lane 2 is then entry 2 * S + 2, the cell (cx
      // - 1, cy - 1), which ends up in out[0][0]. memcpy is used because the address is seldom
      // aligned to 16 bytes, and the fourth lane may fall on the spare entry at the table's end.
      std::memcpy(&v, d + (2 - row) * S, sizeof v);
      // Compares and selects lane by lane, so three cells take their minimum at once.
      low[row] = v < low[row] ? v : low[row];
    }
  }
  // The lanes run from right to left, hence 2 - column; column 0 takes lane 2.
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) out[row][column] = low[row][2 - column];
}

// Within a table distance of 1.5 are just the eight cells around one: the distances grow
// along each axis.
static_assert(cell_distance_table[1][1] <= 1.5f && cell_distance_table[0][2] > 1.5f &&
              cell_distance_table[2][0] > 1.5f);

// The result is a crowding weight, not a head count: two men in the cell and one diagonally next
// to it give 3 + 3 + 1 = 7.
int KV3_MATCH_ENGINE::NEAR_CELLS::count_near(int8_t cx, int8_t cy) const {
  int count = 0;
  const int offset = off_grid ? -1 : near_offset(cx, cy);
  if (offset >= 0) {
    for (int k = 0; k < n; ++k) count += near_weight[std::size_t(at[k] + offset)];
    return count;
  }
  // These weights must stay equal to near_weight, or the result would depend on whether the cell
  // lies within the margin.
  for (int k = 0; k < n; ++k) {
    const int dx = x[k] - cx, dy = y[k] - cy;
    if (dx == 0 && dy == 0)
      count += 3;
    else if (dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1)
      count += 1;
  }
  return count;
}

int KV3_MATCH_ENGINE::count_players_near(uint8_t side, int8_t x, int8_t y, bool include_busy) const {
  // The same weighted sum as count_near, so callers compare it with weights and not with numbers
  // of men.
  return include_busy ? busy_near_cells(side).count_near(x, y) : near_cells(side, false).count_near(x, y);
}

// Counts one side's own men strictly further up the pitch than the row, goalkeeper included. For
// side 0 and row 5, men in rows 5, 6 and 8 give 2, because side 0 plays towards the high rows and
// side 1 towards row 0.
int KV3_MATCH_ENGINE::count_players_beyond_row(int8_t row, uint8_t side, bool skip_holder) const {
  int count = 0;
  for (const MATCH_PLAYER* p : pitch_players(side)) {
    if (!p->on_pitch() || (skip_holder && p == ball_holder)) continue;
    if (side == 0 ? p->grid_y > row : p->grid_y < row) ++count;
  }
  return count;
}

// Also stores the result in players_on_pitch, so a call refreshes that field. It walks the whole
// squad array and not pitch_players.
int KV3_MATCH_ENGINE::count_players_on_pitch(uint8_t side) {
  int count = 0;
  for (const MATCH_PLAYER& p : players[side])
    if (p.on_pitch()) ++count;
  players_on_pitch[side] = uint8_t(count);
  return count;
}

namespace {
// A side's line and its rearmost and foremost men from its rows of outfield men (none off
// the rows): side 1's highest row sets side 0's line, side 0's lowest side 1's, with the
// floor; ties keep the first in squad order as rearmost and foremost.
template <typename Lines, typename Rows>
inline void lines_from_rows(Lines& lines, const Rows& rows, MATCH_PLAYER* squad, int side) {
  // The limits when no man stands deeper: side 1's line never falls below row 6, and side 0's
  // never rises above row 5.
  const int line = side == 1 ? 6 : 5;
  // This must come before the bit scans: with no bit set they would yield row numbers outside the
  // masks.
  if (!rows.used) {
    lines.line = int8_t(line);
    lines.rear = lines.front = nullptr;
    return;
  }
  // Bit y of used stands for row y. With rows 3 and 5 occupied, used is 40: there are three
  // trailing zeros, so lowest is 3, and 26 leading ones, so highest is 5.
  const int lowest = std::countr_zero(rows.used), highest = 31 - std::countl_zero(rows.used);
  // Bits are squad places, so the lowest set bit is the first man in squad order; this is what
  // settles ties.
  MATCH_PLAYER* first_low = &squad[std::countr_zero(rows.row[lowest])];
  MATCH_PLAYER* first_high = &squad[std::countr_zero(rows.row[highest])];
  if (side == 1) {
    // Side 1 defends the high rows: a deepest man in row 9 gives 9, while one in row 4 leaves the
    // line at 6.
    lines.line = int8_t(std::max(line, highest));
    lines.rear = first_high;
    lines.front = first_low;
  } else {
    // The mirror of the other side: a deepest man in row 2 gives 2, one in row 7 leaves the line
    // at 5.
    lines.line = int8_t(std::min(line, lowest));
    lines.rear = first_low;
    lines.front = first_high;
  }
}
}  // namespace

// The lines stand far more often than not, and after a step the rows are up to date: both
// checks stay in the callers here, the work of any other change out of line.
inline const KV3_MATCH_ENGINE::SIDE_LINES& KV3_MATCH_ENGINE::lines_of(int side) {
  SIDE_LINES& lines = side_lines[side];
  // The positions read as bytes: the formation is a packed record.
  const unsigned char* codes = reinterpret_cast<const unsigned char*>(&formations[side]) + kPositionsAt;
  // There are three ways on: nothing changed, and the stored lines are returned; the grid moved
  // but the row masks already carry the new generation, and the lines are derived from them;
  // anything else goes to refresh_lines. A changed formation always takes the last way, since the
  // masks leave out goalkeepers by position code.
  const uint32_t generation = grid_generation[side];
  if (lines.generation == generation) {
    if (std::memcmp(codes, lines.codes, sizeof lines.codes) == 0) [[likely]] return lines;
  } else if (const ROW_MASKS& rows = row_masks[side];
             rows.generation == generation && !rows.off_rows && std::memcmp(codes, lines.codes, sizeof lines.codes) == 0) {
    // Only the stamp needs renewing here, the codes having just been found equal.
    lines.generation = generation;
    lines_from_rows(lines, rows, players[side], side);
    return lines;
  }
  return refresh_lines(side);
}
const KV3_MATCH_ENGINE::SIDE_LINES& KV3_MATCH_ENGINE::refresh_lines(int side) {
  SIDE_LINES& lines = side_lines[side];
  ROW_MASKS& rows = row_masks[side];
  const unsigned char* codes = reinterpret_cast<const unsigned char*>(&formations[side]) + kPositionsAt;
  // Has to be taken before the codes are copied below, or a changed formation would look unchanged
  // and the old masks would be kept.
  const bool same_codes = std::memcmp(codes, lines.codes, sizeof lines.codes) == 0;
  lines.generation = grid_generation[side];
  // The line's floor, for a walk of the men when one stands off the rows (lines_from_rows
  // tells the rules).
  int line = side == 1 ? 6 : 5;
  // When both are current the masks are kept as they are. That happens when off_rows alone sent
  // the caller here, and the walk further down then does the work.
  if (!same_codes || rows.generation != grid_generation[side]) {
    std::memcpy(lines.codes, codes, sizeof lines.codes);
    rows = ROW_MASKS{};
    rows.generation = grid_generation[side];
    for (MATCH_PLAYER* p : pitch_players(side)) {
      if (!p->on_pitch() || get_position_code(p) == ROLE_GOALKEEPER) continue;
      // The man's index in the squad array, which becomes his bit in the row's mask.
      const std::ptrdiff_t place = p - players[side];
      const int y = p->grid_y;
      // Rows and places outside the masks cannot be stored, and shifting by such a number would be
      // undefined. The first man of this kind ends the loop, so the masks are incomplete whenever
      // off_rows is set and must not be used.
      if (y < 0 || y >= GRID_ROWS || place < 0 || place >= SQUAD_PLACES) {
        rows.off_rows = true;
        break;
      }
      rows.row[y] |= 1u << place;
      rows.used |= 1u << y;
    }
  }
  if (rows.off_rows) {
    const bool lower_rear = side == 0;
    MATCH_PLAYER* rear = nullptr;
    MATCH_PLAYER* front = nullptr;
    for (MATCH_PLAYER* p : pitch_players(side)) {
      if (!p->on_pitch() || get_position_code(p) == ROLE_GOALKEEPER) continue;
      const int y = p->grid_y;
      // line starts at the floor and only moves towards the side's own goal, as max and min do in
      // lines_from_rows.
      if (side == 1 ? y > line : y < line) line = y;
      // Strict comparisons keep the first man met on equal rows, here in the order of
      // pitch_players.
      if (!rear || (lower_rear ? y < rear->grid_y : y > rear->grid_y)) rear = p;
      if (!front || (lower_rear ? y > front->grid_y : y < front->grid_y)) front = p;
    }
    lines.line = int8_t(line);
    lines.rear = rear;
    lines.front = front;
    return lines;
  }
  lines_from_rows(lines, rows, players[side], side);
  return lines;
}

void KV3_MATCH_ENGINE::update_offside_lines() {
  // Each side's limit comes from the other side's line, one row beyond it. If side 1's deepest
  // outfield man stands in row 9, side 0 gets 10; with side 1 no deeper than its floor of 6, side
  // 0 gets 7. For side 1, a deepest man of side 0 in row 2 gives 1.
  offside_line[0] = int8_t(lines_of(1).line + 1);
  offside_line[1] = int8_t(lines_of(0).line - 1);
}

bool KV3_MATCH_ENGINE::is_lane_clear(uint8_t side, int8_t x, int8_t y) const {
  // The last three rows before the goal attacked never count as a clear lane: 9 and up for side 0,
  // 2 and down for side 1.
  if ((side == 0 && y > 8) || (side == 1 && y < 3)) return false;
  for (const MATCH_PLAYER* q : pitch_players(1 - side)) {
    if (!q->on_pitch()) continue;
    // Any opponent in the cell itself blocks, goalkeeper included; further up the column the
    // goalkeeper is ignored.
    if (q->grid_x == x && q->grid_y == y) return false;
    if (q->grid_x == x && get_position_code(q) != ROLE_GOALKEEPER && (side == 0 ? q->grid_y > y : q->grid_y < y))
      return false;
  }
  return true;
}

bool KV3_MATCH_ENGINE::is_cross_target(const MATCH_PLAYER* player, int8_t x, int8_t y) const {
  const int side = player->side;
  // The penalty area the player attacks.
  if (!is_in_own_penalty_area(1 - side, x, y)) return false;
  const int px = player->grid_x, py = player->grid_y;
  // Column 4 is the goal's column, and nobody crosses from there.
  if (px == 4) return false;
  // From the three central columns a man nearer the goal line than the target cell does not
  // qualify either.
  if (px >= 3 && px <= 5 && (side == 0 ? py > y : py < y)) return false;
  // He must have reached the last rows: 9 or higher for side 0, 2 or lower for side 1.
  if (side == 0 ? py < 9 : py > 2) return false;
  if (x < 3 || x > 5) return false;
  // The target lies at least two columns away. A side 0 man at (1, 10) can thus aim at (4, 10),
  // provided that cell is in the penalty area.
  if (std::abs(x - px) <= 1) return false;
  return cell_distance(px, py, x, y) > 1.5f;
}

bool KV3_MATCH_ENGINE::has_space_ahead(const MATCH_PLAYER* player) const {
  const int row = player->grid_y + (player->side == 0 ? 1 : -1);
  // On the row in front of the goal attacked there is nothing ahead, and the cells read below
  // would lie off the grid.
  if (row < 0 || row >= GRID_ROWS) return false;
  const int other = 1 - player->side;
  for (int dx : {1, -1, 0}) {
    const int x = player->grid_x + dx;
    if (x < 0 || x >= GRID_COLUMNS) continue;
    // One cell free of opponents among the three ahead is enough. The count covers everyone listed
    // in the cell, goalkeepers and busy men too.
    if (cell(x, row).count[other] == 0) return true;
  }
  return false;
}

// Answers 0 when he is not clear, 1 when he is clear and alone, and 2 when he is clear but a
// team-mate is nearer the goal than his reach. Opponents are checked first, so a defender in reach
// outweighs any team-mate.
uint8_t KV3_MATCH_ENGINE::is_clear_on_goal(const MATCH_PLAYER* player) const {
  const int side = player->side, other = 1 - side;
  if (player->is_in_own_half()) return 0;
  if (cell(player->grid_x, player->grid_y).count[other] > 0) return 0;
  const int goal_y = side == 0 ? 11 : 0;
  // Half a cell of slack lets a defender about level with him still count as covering. A man 4.0
  // from goal has a reach of 4.5, or 5.5 when he has to turn first.
  float reach = cell_distance(player->grid_x, player->grid_y, 4, goal_y) + 0.5f;
  if (!player->is_facing_goal()) reach += 1.0f;
  for (const MATCH_PLAYER* q : pitch_players(other))
    if (q->on_pitch() && get_position_code(q) != ROLE_GOALKEEPER && cell_distance(q->grid_x, q->grid_y, 4, goal_y) <= reach)
      return 0;
  for (const MATCH_PLAYER* q : pitch_players(side))
    if (q != player && q->on_pitch() && get_position_code(q) != ROLE_GOALKEEPER &&
        cell_distance(q->grid_x, q->grid_y, 4, goal_y) < reach)
      return 2;
  return 1;
}

void KV3_MATCH_ENGINE::find_extreme_players() {
  for (int side = 0; side < SIDES; ++side) {
    const SIDE_LINES& lines = lines_of(side);
    // A side without outfield men on the pitch has null here and keeps the men stored before.
    if (lines.rear) rearmost[side] = lines.rear;
    if (lines.front) foremost[side] = lines.front;
  }
}

// ---- Line walks ----

namespace {

// The cells of the straight line between two cells, the longer axis rising, stopping at
// the first cell off the pitch.
template <typename Visit>
int walk_line(int x1, int y1, int x2, int y2, Visit visit) {
  // Equal lengths count as running along the rows, so a perfect diagonal steps in y and is
  // corrected in x.
  const bool along_rows = std::abs(y2 - y1) >= std::abs(x2 - x1);
  // After the swap the walk starts at the end with the lower coordinate on the longer axis,
  // whichever end the caller named first. Both the order of the visits and the distance passed to
  // them count from that end.
  if (along_rows ? y1 > y2 : x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const int longer = along_rows ? y2 - y1 : x2 - x1;
  const int shorter = std::abs(along_rows ? x2 - x1 : y2 - y1);
  const int other_step = along_rows ? (x2 > x1 ? 1 : -1) : (y2 > y1 ? 1 : -1);
  const bool straight = x1 == x2 || y1 == y2;
  int x = x1, y = y1, error = 0;
  for (int i = 0; i <= longer; ++i) {
    // Ends the whole walk, so a line whose first cell is off the pitch visits nothing and returns
    // 0.
    if (!KV3_MATCH_ENGINE::on_grid(x, y)) break;
    const bool last = i == longer;
    const float plain = float(along_rows ? y - y1 : x - x1);
    // A straight line needs only its step count; a slanting one takes the table's distance between
    // the two cells.
    const float distance = straight ? plain : table_distance(x - x1, y - y1);
    // A nonzero answer from the visitor stops the walk and becomes the result; 0 means go on.
    const int answer = visit(x, y, distance, straight, last);
    if (answer) return answer;
    if (along_rows)
      ++y;
    else
      ++x;
    // Whole-number line drawing: shorter is added at each step, and a sideways step is due when
    // the sum reaches longer. From (0, 0) to (2, 5) the sum runs 2, 4, 6 (leaves 1), 3, 5 (leaves
    // 0), giving (0,0), (0,1), (0,2), (1,3), (1,4), (2,5); the end cell is met exactly.
    error += shorter;
    if (shorter && error >= longer) {
      error -= longer;
      if (along_rows)
        x += other_step;
      else
        y += other_step;
    }
  }
  return 0;
}

}  // namespace

int KV3_MATCH_ENGINE::walk_pass_line(int8_t x1, int8_t y1, int8_t x2, int8_t y2) {
  int count = 0;
  walk_line(x1, y1, x2, y2, [&](int x, int y, float, bool straight, bool last) {
    // On a straight line the walk's final cell is not counted, while a slanting line counts all
    // its cells.
    if (straight && last) return 0;
    const GRID_CELL& c = cell(x, y);
    for (int side = 0; side < SIDES; ++side) {
      // With possession_side at -1 neither side is skipped and the men of both are counted.
      if (side == possession_side) continue;
      for (int i = 0; i < c.count[side]; ++i)
        if (counts_on_line(c.players[side][i])) ++count;
    }
    return 0;
  });
  return count;
}

// Counts like walk_pass_line but takes in the cells at both ends, whatever the line's direction.
int KV3_MATCH_ENGINE::walk_run_line(int8_t x1, int8_t y1, int8_t x2, int8_t y2) {
  int count = 0;
  walk_line(x1, y1, x2, y2, [&](int x, int y, float, bool, bool) {
    const GRID_CELL& c = cell(x, y);
    for (int side = 0; side < SIDES; ++side) {
      if (side == possession_side) continue;
      for (int i = 0; i < c.count[side]; ++i)
        if (counts_on_line(c.players[side][i])) ++count;
    }
    return 0;
  });
  return count;
}

namespace {

int8_t flight_height(int16_t kind, int16_t pass_value) {
  switch (kind) {
    case 6: case 8: case 30: case 52: case 55: case 91: case 92: case 94:
      return 4;
    case 9: case 62: case 90:
      // The draw nearly always gives 5; a larger pass_value widens its range and makes 4 rarer
      // still.
      return get_random(pass_value + 3000) == 0 ? 4 : 5;
    case 31: case 54: case 60: case 61:
      return int8_t(1 + get_random(4));
    default:
      return 0;
  }
}

}  // namespace

int KV3_MATCH_ENGINE::walk_ball_flight(int8_t x1, int8_t y1, int8_t x2, int8_t y2, int16_t pass_kind,
                                       int16_t value) {
  // Drawn once before the walk, so that each man along the line meets the ball at the same height.
  const int8_t height = flight_height(pass_kind, value);
  return walk_line(x1, y1, x2, y2, [&](int x, int y, float distance, bool, bool) {
    GRID_CELL& c = cell(x, y);
    // The side that tries first is drawn anew for each cell, so that neither is favoured where
    // both have men. The draw is taken in empty cells too, and moving it would shift the random
    // numbers that follow.
    const int first = get_random(2);
    for (int k = 0; k < SIDES; ++k) {
      const int side = k == 0 ? first : 1 - first;
      for (int i = 0; i < c.count[side]; ++i) {
        MATCH_PLAYER* p = c.players[side][i];
        if (!counts_on_line(p)) continue;
        // The first man to succeed ends the flight: those after him get no attempt, and the caller
        // receives 1.
        if (p->try_intercept(value, height, distance, true)) {
          had_ball[0] = had_ball[1] = 0;
          return 1;
        }
      }
    }
    return 0;
  });
}

int KV3_MATCH_ENGINE::walk_shot_line(const MATCH_PLAYER* shooter, int16_t shot_value) {
  // Cleared first, so that it stays null when nobody touches this shot and never names the man
  // from an earlier one.
  last_blocker = nullptr;
  const int goal_y = shooter->side == 0 ? 11 : 0;
  // From the goal cell itself there is no line to walk, and nobody gets a chance to block.
  if (shooter->grid_x == 4 && shooter->grid_y == goal_y) return 0;
  return walk_line(shooter->grid_x, shooter->grid_y, 4, goal_y, [&](int x, int y, float distance, bool, bool) {
    GRID_CELL& c = cell(x, y);
    const int first = get_random(2);
    for (int k = 0; k < SIDES; ++k) {
      const int side = k == 0 ? first : 1 - first;
      // The shooter's own team-mates neither block nor deflect his shot: only the side
      // defending the goal stands in its way.
      if (side == shooter->side) continue;
      for (int i = 0; i < c.count[side]; ++i) {
        MATCH_PLAYER* p = c.players[side][i];
        if (!counts_on_line(p)) continue;
        // Any nonzero answer ends the shot's path and is passed on with the man in last_blocker,
        // but only 1 is credited to him as a block.
        const int answer = p->try_block(distance, shot_value);
        if (answer == 1) ++p->blocks;
        if (answer) {
          last_blocker = p;
          return answer;
        }
      }
    }
    return 0;
  });
}

// ---- The ball leaving play ----

void KV3_MATCH_ENGINE::loose_ball(int8_t x, int8_t y, int8_t spread, int8_t last_side, bool keep_on_pitch,
                                  bool unsettle, MATCH_PLAYER* shooter) {
  // The holder lets go before the ball is moved and possession is cleared.
  if (ball_holder) ball_holder->release_ball();
  ball_x = x;
  ball_y = y;
  possession_side = -1;
  // An unknown last touch is settled by a coin toss. It must be done before last_side is used
  // below as an index and to choose the restart.
  if (last_side == -1) last_side = get_random(2) == 0 ? 1 : 0;
  int new_x, new_y;
  if (!keep_on_pitch && is_wing_column(x) && get_random(2) != 0) {
    // Over the nearer touchline: -1 and 9 are the columns just outside the pitch.
    new_x = x <= 1 ? -1 : 9;
    new_y = static_cast<int>(y - random_difference(spread + 1, spread + 1));
  } else {
    new_x = static_cast<int>(x - random_difference(spread + 1, spread + 1));
    // Only the row is drawn again, until it lies on the grid.
    do {
      new_y = static_cast<int>(y - random_difference(spread + 1, spread + 1));
    } while (keep_on_pitch && (new_y < 0 || new_y >= GRID_ROWS));
  }
  // Without spread the ball does not travel; otherwise the flight is at least 1.
  ball_flight = spread == 0 ? 0 : int8_t(1 + get_random(spread + 1));
  // Uses the old cell from the parameters and the new one from the locals, so it does not depend
  // on when ball_x and ball_y are overwritten.
  ball_direction = get_bearing(x, y, new_x, new_y);
  ball_x = int8_t(new_x);
  ball_y = int8_t(new_y);
  ball_height = int8_t(get_random(4));
  last_touch_side = last_side;
  possession_spell[last_side] = int8_t(possession_spell[last_side] + 1);
  // A running spell of the other side is broken: 3 becomes -7, while a value of 0 or less is left
  // alone.
  if (possession_spell[1 - last_side] > 0) possession_spell[1 - last_side] = int8_t(possession_spell[1 - last_side] - 10);
  if (unsettle)
    for (auto& side : players)
      for (MATCH_PLAYER& p : side)
        if (p.on_pitch() && p.skill_draws[DRAW_ANTICIPATION] == 0 && get_random(3) == 0)
          p.busy_ticks = int8_t(p.busy_ticks + get_random(2));
  if (shooter && ball_x == 4 && (ball_y == -1 || ball_y == 12) && get_random(4) != 0) {
    // Side 0 attacks the line beyond row 11, side 1 the one before row 0; the shooter's side and
    // the line crossed decide which goal the ball has reached.
    const bool attacked_line = shooter->side == 0 ? ball_y == 12 : ball_y == -1;
    if (attacked_line)
      shooter->ball_at_opponents_goal(0.0f);
    else
      shooter->ball_at_own_goal(0.0f);
    // The goal call may already have set a restart, and that one stands.
    if (restart_kind != RESTART_NONE) return;
  }
  ball_out_of_play(last_side);
}

uint8_t KV3_MATCH_ENGINE::ball_out_of_play(int8_t last_side) {
  // A restart already set is kept, so calling again neither replaces it nor raises a second event.
  if (restart_kind != RESTART_NONE) return 1;
  // Returns 0 only when the ball is still in play; the callers may call this after any movement.
  if (on_grid(ball_x, ball_y)) return 0;
  possession_side = -1;
  if (ball_holder) ball_holder->release_ball();
  const int8_t other = last_side == 0 ? 1 : 0;
  int8_t restart_side;
  int16_t event;
  // The columns are tested first, so a ball past both a touchline and a goal line gives a
  // throw-in.
  if (ball_x < 0 || ball_x >= GRID_COLUMNS) {
    restart_kind = RESTART_THROW_IN;
    restart_side = other;
    event = 8054;
  } else if (ball_y < 0) {
    // The line below row 0 is side 0's own. Last touched by side 1 it is side 0's goal kick,
    // otherwise side 1's corner; the branch for the far line mirrors this.
    if (last_side == 1) {
      restart_kind = RESTART_GOAL_KICK, restart_side = 0, event = 8055;
    } else {
      restart_kind = RESTART_CORNER, restart_side = 1, event = 8053;
    }
  } else {
    if (last_side == 1) {
      restart_kind = RESTART_CORNER, restart_side = 0, event = 8053;
    } else {
      restart_kind = RESTART_GOAL_KICK, restart_side = 1, event = 8055;
    }
  }
  // The side that restarts has possession from now on, though nobody holds the ball yet.
  possession_side = restart_side;
  ball_flight = 0;
  ball_height = 0;
  raise(event, -1, restart_side);
  return 1;
}

// ---- Goalkeepers, the score and leaving the pitch ----

MATCH_PLAYER* KV3_MATCH_ENGINE::get_goalkeeper(uint8_t side) {
  // Both sides are brought up to date whichever one is asked for, and a side whose stored
  // goalkeeper is still on the pitch is skipped.
  for (int s = 0; s < SIDES; ++s) {
    if (goalkeeper[s] && !goalkeeper[s]->on_pitch()) goalkeeper[s] = nullptr;
    if (goalkeeper[s]) continue;
    MATCH_PLAYER* remembered = nullptr;
    for (MATCH_PLAYER& p : players[s]) {
      if (p.on_pitch() && p.position_slot < PITCH_PLACES && get_position_code(&p) == ROLE_GOALKEEPER) {
        goalkeeper[s] = &p;
        break;
      }
      // Remembers an unavailable man whose home position was in goal, for the slot he left behind;
      // the last such man in the squad wins.
      if (p.position_slot == SLOT_UNAVAILABLE && get_home_position_code(&p) == ROLE_GOALKEEPER) remembered = &p;
    }
    if (goalkeeper[s]) continue;
    // Nobody on the pitch has the goalkeeper's position, so the first man on it in squad order
    // goes in goal.
    MATCH_PLAYER* keeper = nullptr;
    for (MATCH_PLAYER& p : players[s])
      if (p.on_pitch()) {
        keeper = &p;
        break;
      }
    if (!keeper) continue;
    const int8_t slot = remembered ? remembered->previous_slot : 0;
    if (remembered) remembered->previous_slot = keeper->position_slot;
    // He gets the slot only if the formation really has a goalkeeper there. Otherwise he keeps his
    // own and is known as goalkeeper through the pointer alone.
    if (slot >= 0 && slot < PITCH_PLACES && formations[s].get_position(slot, 0) == ROLE_GOALKEEPER)
      keeper->position_slot = slot;
    goalkeeper[s] = keeper;
    // A new slot can change his position code, so the cached cells and lines have to be rebuilt.
    roster_changed();
  }
  // Null when the side has nobody left on the pitch.
  return goalkeeper[side];
}

int KV3_MATCH_ENGINE::get_score_state(uint8_t side, int& own, int& opponents, uint8_t& away_lead,
                                      uint8_t& aggregate, uint8_t& first_leg, bool add_one) const {
  const int other = 1 - side;
  own = side_stats[side].goals;
  opponents = side_stats[other].goals;
  away_lead = aggregate = first_leg = 0;
  if (!fixture) return own - opponents;
  const int16_t round = fixture->round_code;
  if (round >= 0 && round < ROUND_FIRST_NAMED_STAGE && round % 10 == ROUND_DIGIT_FIRST_LEG) first_leg = 1;
  // Without an earlier result the score of this match is the whole answer, and aggregate stays 0.
  if (fixture->home_aggregate == FIXTURE_NO_RESULT) return own - opponents;
  // Each side's goals of the earlier leg.
  const int earlier[SIDES] = {fixture->home_aggregate, fixture->away_aggregate};
  // From here own and opponents are totals over both legs, and the caller gets them so.
  own += earlier[side];
  opponents += earlier[other];
  aggregate = 1;
  // add_one asks how things would stand with one more goal for this side. It affects the level
  // test and the away-goal comparison, not the totals returned.
  const int own_total = own + (add_one ? 1 : 0);
  if (own_total == opponents) {
    const bool away_goals = tie_away_goals_count(fixture->tie_rules, period_end > SECOND_HALF_END);
    if (away_goals) {
      // Side 1 is the visitor now and side 0 was in the earlier leg, so these two numbers are the
      // away goals. With 2-1 to side 0 before and 0-1 now, the totals are 2-2 and side 0 leads by
      // 2 away goals to 1.
      const int side1_goals = side_stats[1].goals;
      if (side == 0 && side1_goals < earlier[0]) away_lead = 1;
      if (side == 1 && side1_goals + (add_one ? 1 : 0) > earlier[0]) away_lead = 1;
    }
  }
  // Level totals would give a difference of 0, so the away-goal lead is reported as 1.
  if (away_lead) return 1;
  return own - opponents;
}

void KV3_MATCH_ENGINE::send_to_touchline(MATCH_PLAYER* player) {
  // Beside the pitch, not in a cell's list: his index is his place on the touchline.
  player->grid_x = 8;
  player->grid_y = 6;
  // His place changed without a cell's list being touched, so the side's cached cells and lines
  // must be told.
  grid_changed(player->side);
  const int side = player->side;
  // When the list is full he gets no entry, and his cell_index is left as it was.
  if (touchline_count[side] < PITCH_PLACES) {
    touchline[side][touchline_count[side]] = player;
    player->cell_index = int8_t(touchline_count[side]);
    ++touchline_count[side];
  }
}

void KV3_MATCH_ENGINE::bring_on_substitute(MATCH_PLAYER* player, int8_t slot, int8_t minute) {
  send_to_touchline(player);
  // The touchline keeps its own list: enter him in the grid where he stands, so that the
  // restart's placement moves him like everybody else.
  player->cell_index = -1;
  // Needs the -1 set above: until then the index was his place on the touchline and not in a cell.
  player->place_in_cell(player->grid_x, player->grid_y);
  player->minute_on = minute;
  player->position_slot = slot;
  // Comes after the new slot is set, so that whatever is rebuilt sees him in his position.
  roster_changed();
}

void KV3_MATCH_ENGINE::take_off_substituted(MATCH_PLAYER* player, int8_t minute) {
  // Mode -1 only unlinks him from the cell and the markers; no team-mate is moved into his
  // position, since a substitution fills it.
  remove_from_pitch(player, -1);
  player->position_slot = SLOT_SUBSTITUTED_OFF;
  roster_changed();
  player->minute_off = minute;
}

bool KV3_MATCH_ENGINE::side_is_human_run(uint8_t side, bool skip_in_quick) const {
  // With skip_in_quick a quick result treats both sides as run by the engine, which lets the
  // automatic changes go ahead.
  if (skip_in_quick && quick_result) return false;
  const CLUB* club = match_managers[side].club;
  if (!club || !fixture) return false;
  const int8_t first_team = side == 0 ? fixture->home_first_team : fixture->away_first_team;
  return is_human_managed_club(club, 0, first_team, nullptr, nullptr) != 0;
}

void KV3_MATCH_ENGINE::player_leaves_pitch(MATCH_PLAYER* player, bool keep_record) {
  const int side = player->side;
  // With keep_record set, the card, the minute and the removal from the grid are all skipped here.
  if (!keep_record) {
    ++player->red_cards;
    player->minute_sent_off = capped_minute();
    // Must run while he still has his slot, because remove_from_pitch reads his position code and
    // may hand that slot to a team-mate.
    remove_from_pitch(player, -3);
  }
  // Read before the slot is overwritten; afterwards his position can no longer be told from it.
  const bool was_keeper = get_position_code(player) == ROLE_GOALKEEPER;
  // Only a real slot is remembered, for get_goalkeeper to use later; a negative one would wipe out
  // the earlier value.
  player->previous_slot = player->position_slot >= 0 ? player->position_slot : player->previous_slot;
  player->position_slot = SLOT_SENT_OFF;
  roster_changed();
  // A human-run side makes its own changes, and while stoppage_foul_count is set nothing is
  // rearranged here either.
  if (side_is_human_run(uint8_t(side), true) || stoppage_foul_count != 0) return;
  MATCH_MANAGER& manager = match_managers[side];
  // A lost goalkeeper with substitutions left is the urgent case and goes straight to a change.
  // The full rearrangement is for all other cases, and not in a quick result.
  if (manager.subs_left != 0 && was_keeper) {
    manager.make_substitutions(true);
  } else if (!quick_result) {
    manager.rearrange_positions();
    manager.make_substitutions(false);
    if (side_stats[side].captain == player->squad_no) {
      const uint8_t best = manager.best_captain_on_pitch();
      // 255 means that no captain was found, and the old one stays.
      if (best != 255) side_stats[side].captain = best;
    }
    // Forgets the stored man first, so that the look-up searches the rearranged side anew.
    clear_goalkeeper(uint8_t(side));
    get_goalkeeper(uint8_t(side));
  }
  if (!quick_result) manager.last_substitution_tick = tick;
  team_cohesion[side] = compute_team_cohesion(uint8_t(side));
  assign_markers();
}

void KV3_MATCH_ENGINE::remove_from_pitch(MATCH_PLAYER* player, int mode) {
  const int side = player->side;
  if (on_grid(player->grid_x, player->grid_y) && player->cell_index >= 0) {
    GRID_CELL& c = cell(player->grid_x, player->grid_y);
    const int index = player->cell_index;
    // The index alone proves nothing: men on the touchline also stand at a cell of the grid, with
    // an index into another list. Only when the cell really holds him there is it changed.
    if (index < c.count[side] && c.players[side][index] == player) {
      const int last = c.count[side] - 1;
      // The last man fills the gap and takes over its index: removing index 1 of 4 moves the man
      // at 3 to 1 and leaves a count of 3. The order within a cell is therefore not kept.
      c.players[side][index] = c.players[side][last];
      c.players[side][index]->cell_index = int8_t(index);
      c.players[side][last] = nullptr;
      c.count[side] = int8_t(last);
    }
  }
  // Set after the swap, which writes an index back to him when he was the last in the list.
  player->cell_index = -1;
  // His closing-down link and the players closing him down.
  if (MATCH_PLAYER* target = player->marking) {
    for (int i = 0; i < target->marker_count; ++i)
      if (target->markers[i] == player) {
        target->markers[i] = target->markers[target->marker_count - 1];
        target->markers[--target->marker_count] = nullptr;
        break;
      }
    player->marking = nullptr;
  }
  for (int i = 0; i < player->marker_count; ++i) {
    // Only links that still point at him are cut; a marker who has moved on to another man keeps
    // his new one.
    if (player->markers[i] && player->markers[i]->marking == player) player->markers[i]->marking = nullptr;
    player->markers[i] = nullptr;
  }
  player->marker_count = 0;
  if (mode == -1) return;
  const bool stored_keeper = player == goalkeeper[0] || player == goalkeeper[1];
  // Mode -3 always looks for a replacement, other modes only when he is one of the stored
  // goalkeepers.
  if (mode != -3 && !stored_keeper) return;
  const int16_t code = get_position_code(player);
  // A lost forward or attacking midfielder is not replaced from within the side.
  if (code & (ROLE_FORWARD | ROLE_ATTACKING_MIDFIELDER)) return;
  if (side_is_human_run(uint8_t(side), false)) return;
  MATCH_PLAYER* best = nullptr;
  int best_score = 0;
  for (MATCH_PLAYER& q : players[side]) {
    if (&q == player || !q.on_pitch()) continue;
    const int16_t qc = get_position_code(&q);
    // Goalkeepers, defenders and sweepers are never moved; the man comes from further up the
    // pitch.
    if (qc == ROLE_GOALKEEPER || (qc & (ROLE_DEFENDER | ROLE_SWEEPER))) continue;
    // The more attacking the role, the sooner he is given up. The 5000 for a wide position only
    // decides within a role: a wide midfielder has 20000, still below 50000 for an attacking one.
    int score = (qc & ROLE_FORWARD)                ? 70000
                : (qc & ROLE_ATTACKING_MIDFIELDER) ? 50000
                : (qc & ROLE_MIDFIELDER)           ? 15000
                                                   : -5000;
    if (qc & (SIDE_LEFT | SIDE_RIGHT)) score += 5000;
    // The first candidate is taken whatever his score, since -5000 would never beat the starting
    // 0; ties keep the earlier man in the squad.
    if (!best || score > best_score) {
      best = &q;
      best_score = score;
    }
  }
  if (!best) {
    // Nobody can take his place: the side plays on as it stands and the next look-up
    // appoints a goalkeeper.
    char text[120];
    std::snprintf(text, sizeof text, "no replacement for squad place %d of side %d", player->squad_no, side);
    report_failure(kSource, __LINE__, text);
    // Clearing the pointer makes the next get_goalkeeper search again and not return the man who
    // left.
    if (code == ROLE_GOALKEEPER) clear_goalkeeper(uint8_t(side));
    return;
  }
  // He takes over the slot and leaves his own empty, so the side is short further forward. The
  // leaving man's slot is not changed here; that is up to the caller.
  best->position_slot = player->position_slot;
  roster_changed();
  if (code == ROLE_GOALKEEPER) goalkeeper[side] = best;
}

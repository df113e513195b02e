/*
 * Turns a club's standing into one number in three steps: a weighted base, a piecewise-linear map,
 * then corrections for squad size and money. compute_club_level runs the helpers in that order;
 * they pass plain values and change no shared state. The money step reads the global finance
 * object, and is skipped when that or the club's record is missing.
 */
#include "search/club_level.h"

#include <algorithm>

#include "club/finance.h"
#include "comp/comp.h"
#include "database/clubs_jobs.h"
#include "database/database.h"

namespace {
// The base figure on the ability scale. The pieces do not meet exactly at 3000/3001.
int32_t map_base(int32_t b) {
  if (b > 9000) return 3 * b + 7500;
  if (b > 7000) return static_cast<int32_t>(4.75 * b - 8250);
  if (b > 5000) return static_cast<int32_t>(2.5 * b + 7500);
  if (b > 3000) return 5 * b - 5000;
  return static_cast<int32_t>(1.6 * b + 5000);
}

int32_t base_figure(const CLUB* club) {
  const int32_t r = club->reputation;
  const int32_t crowd = static_cast<int32_t>(club->average_attendance * 0.43 - 430);
  const int32_t c = r > crowd ? r : std::min(crowd, 10000);
  int32_t d = r;
  int32_t e = r;
  if (const COMP_RECORD* division = division_of(club); division && division->reputation > r / 500)
    d = e = division->reputation * 500;
  // A continental competition lifts only E, so it never picks the big-division formula.
  if (const COMP_RECORD* continental = comp_at(club->european_comp); continental && continental->reputation > r / 500)
    e = continental->reputation * 600;
  // Both sets of weights add up to 16. With r 6000, c 8170 and a division of reputation 16, d and
  // e are 8000: (8170 + 42000 + 32000 + 32000) / 16 = 7135.
  return d >= 8000 ? (c + 7 * r + 4 * d + 4 * e) / 16 : (c + 8 * r + 3 * d + 4 * e) / 16;
}

CLUB_FINANCE* finance_of(const CLUB* club) { return finance ? finance->get_club_finance(club) : nullptr; }

// A short squad in a running division lowers the level, and so does a poor club's money.
int32_t adjust_for_squad_and_money(const CLUB* club, int32_t level) {
  const COMP_RECORD* division = division_of(club);
  const bool running = division && comp_object(club->division);
  const int8_t n = static_cast<int8_t>(count_squad_players(club, 0, 0));
  if (n < 16 && running) return level / 2;
  if (n < 20 && running) {
    const CLUB_FINANCE* money = finance_of(club);
    if (!money) return level;
    const int status = money->financial_status();
    if (status == -2) return level / 2;
    if (status == -1) return static_cast<int32_t>(level * 0.6666666666666666);
    return level;
  }
  if (running) {
    const int32_t t = static_cast<int32_t>(division->reputation * 1.35 + 16);
    int8_t s = static_cast<int8_t>(n - t);
    if (s < 0) {
      // The cut stops at half. A division of reputation 10 expects 29 men, so 25 give s = -4 and a
      // factor of 0.8.
      s = std::max<int8_t>(s, -10);
      level = static_cast<int32_t>((1 + 0.05 * s) * level);
    }
  }
  const CLUB_FINANCE* money = finance_of(club);
  if (!money) return level;
  switch (money->financial_status()) {
    // The flat amount decides for smaller levels: 8000 falls to 7000, not 7272. Above 11000 the
    // ratio takes over.
    case -2: return static_cast<int32_t>(std::min(level * 0.9090909090909091, level - 1000.0));
    case -1: return static_cast<int32_t>(std::min(level * 0.9523809523809523, level - 500.0));
    case 1: return static_cast<int32_t>(std::max(level * 1.0125, level + 125.0));
    case 2: return static_cast<int32_t>(std::max(level * 1.025, level + 250.0));
    default: return level;
  }
}
}  // namespace

int compute_club_level(const CLUB* club, int32_t* base_out, const int16_t* base_override) {
  if (!club) return 0;
  int32_t b = base_override ? *base_override : base_figure(club);
  // Halving comes before the map: 6000 becomes 3000 and maps to 9800, while halving afterwards
  // would give 11250. An override is halved too.
  if (club->status != CLUB_PROFESSIONAL) b /= 2;
  int32_t level = map_base(b);
  if (!base_override) level = adjust_for_squad_and_money(club, level);
  level = std::max(level, 500);
  if (base_out) *base_out = b;
  return level;
}

#include "match/officials.h"

#include <algorithm>

#include "database/database.h"
#include "database/official.h"

OFFICIALS_MANAGER* officials_manager = nullptr;

namespace {
uint8_t grade_of(const OFFICIAL* o) {
  const uint8_t b = o ? o->values_36[1] : 0;
  return b > 18 ? 1 : b >= 13 ? 2 : b >= 6 ? 3 : 4;
}
}  // namespace

OFFICIALS_MANAGER::OFFICIALS_MANAGER() {
  count = std::max<int32_t>(db_official_count, 0);
  season.resize(static_cast<std::size_t>(count));
  used_today.assign(static_cast<std::size_t>(count), 0);
  for (int32_t i = 0; i < count; ++i) {
    OFFICIAL_SEASON& s = season[static_cast<std::size_t>(i)];
    s = {};
    s.referee = i;
    s.grade = grade_of(official_at(i));
  }
}

void OFFICIALS_MANAGER::record_referee_mark(int32_t referee, int32_t red_cards, int32_t yellow_cards, int32_t mark) {
  if (referee < 0 || referee >= count) return;
  OFFICIAL_SEASON& s = season[static_cast<std::size_t>(referee)];
  s.red_cards = static_cast<uint8_t>(s.red_cards + red_cards);
  s.yellow_cards = static_cast<int16_t>(s.yellow_cards + yellow_cards);
  s.mark_sum = static_cast<int16_t>(s.mark_sum + mark);
  s.matches = static_cast<int16_t>(s.matches + 1);
  s.average_mark = static_cast<float>(s.mark_sum) / static_cast<float>(s.matches);
}

void OFFICIALS_MANAGER::clear_used_today() { std::fill(used_today.begin(), used_today.end(), 0); }

// Random numbers and the text utilities every subsystem shares.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/clock.h"
#include "platform/collation.h"

// Fixed values spread evenly over 0..65534 in a scrambled order, built at compile time.
constexpr int RANDOM_TABLE_SIZE = 51000;
extern const std::array<int32_t, RANDOM_TABLE_SIZE> random_table;

// The game's own seeded generator with the C library's range (0..32767), used wherever a
// routine would draw from the C library.
void seed_std_random(uint32_t seed);
int std_random();
constexpr int STD_RANDOM_MAX = 32767;

// A seed of 0 takes the current time.
void seed_random(int32_t seed);

// The generator's state, here so that the common draw is worked out at its call.
namespace random_state {
extern int32_t index;
extern int32_t end;  // -1 until the first seeding: every draw then starts the table again
extern int32_t offset;
extern bool scripted;
// How many ranges the common draw takes, 1..65535: 65535, or 0 while a script is set.
extern uint32_t common_ranges;
int32_t start_table_again();       // a new offset; the table's first value
int32_t uncommon_draw(int32_t n);  // a script set, or a range not in 1..65535
}  // namespace random_state

// The next table value.
inline int32_t random_table_step() {
  if (++random_state::index > random_state::end) return random_state::start_table_again();
  return random_state::offset + random_table[std::size_t(random_state::index)];
}

// 2^64 / n rounded up for the small ranges the game draws from most (0 for n < 2, whose
// remainder it gives as 0 all the same): their remainder comes by two multiplications, not a
// division, whichever range each draw asks.
constexpr int SMALL_RANDOM_RANGES = 1024;
inline constexpr std::array<uint64_t, SMALL_RANDOM_RANGES> small_range_magic = [] {
  std::array<uint64_t, SMALL_RANDOM_RANGES> magic{};
  for (int n = 2; n < SMALL_RANDOM_RANGES; ++n) magic[std::size_t(n)] = UINT64_MAX / uint64_t(n) + 1;
  return magic;
}();
// v % n for n in 1..SMALL_RANDOM_RANGES-1 by multiplication alone: exact for every 32-bit v.
inline uint32_t small_random_remainder(uint32_t v, uint32_t n) {
  __extension__ using wide = unsigned __int128;
  const uint64_t low = small_range_magic[n] * v;
  return static_cast<uint32_t>((static_cast<wide>(low) * n) >> 64);
}
// v % n for n in 1..65535: exact for every 32-bit v.
inline uint32_t random_remainder(uint32_t v, uint32_t n) {
  return n < SMALL_RANDOM_RANGES ? small_random_remainder(v, n) : v % n;
}

// 0..n-1 for n > 0, n+1..0 for n < 0, 0 for n = 0.
inline int32_t get_random(int32_t n) {
  // The value is below 2^17, so a 32-bit remainder gives the number. One comparison asks
  // for no script and a range in 1..65535.
  if (static_cast<uint32_t>(n) - 1u < random_state::common_ranges) [[likely]]
    return static_cast<int32_t>(random_remainder(static_cast<uint32_t>(random_table_step()), static_cast<uint32_t>(n)));
  return random_state::uncommon_draw(n);
}
// A range drawn from many times: its remainder comes by multiplication instead of a
// division, the same numbers as get_random (n). Other ranges and scripted draws go the
// ordinary way.
struct RANDOM_RANGE {
  int32_t n = 0;
  uint64_t magic = 0;  // 2^64 / n rounded up; 0 for a range not in 2..65535
  RANDOM_RANGE() = default;
  explicit RANDOM_RANGE(int32_t range)
      : n(range), magic(range > 1 && range <= 65535 ? UINT64_MAX / static_cast<uint32_t>(range) + 1 : 0) {}
};
inline int32_t get_random(const RANDOM_RANGE& r) {
  if (!random_state::scripted && r.magic != 0) [[likely]] {
    __extension__ using wide = unsigned __int128;
    const uint64_t low = r.magic * static_cast<uint32_t>(random_table_step());
    return static_cast<int32_t>((static_cast<wide>(low) * static_cast<uint32_t>(r.n)) >> 64);
  }
  return get_random(r.n);
}

// A run of draws with the generator's place held in locals, for a loop that draws much and
// calls nothing else that draws; the place goes back to the generator when the run ends.
// The same numbers as get_random; scripted draws go the ordinary way.
class RANDOM_RUN {
 public:
  RANDOM_RUN() { load(); }
  ~RANDOM_RUN() {
    if (!ordinary_) random_state::index = index_;
  }
  RANDOM_RUN(const RANDOM_RUN&) = delete;
  RANDOM_RUN& operator=(const RANDOM_RUN&) = delete;
  int32_t get(int32_t n) {
    if (!ordinary_ && n > 0 && n <= 65535) [[likely]]
      return static_cast<int32_t>(random_remainder(static_cast<uint32_t>(step()), static_cast<uint32_t>(n)));
    return ordinary(n);
  }
  int32_t get(const RANDOM_RANGE& r) {
    if (!ordinary_ && r.magic != 0) [[likely]] {
      __extension__ using wide = unsigned __int128;
      const uint64_t low = r.magic * static_cast<uint32_t>(step());
      return static_cast<int32_t>((static_cast<wide>(low) * static_cast<uint32_t>(r.n)) >> 64);
    }
    return ordinary(r.n);
  }
  // Whether the next count draws come straight from the table: no script, and no wrap of
  // the table before them. A loop of a known number of draws then skips both checks.
  bool straight(int32_t count) const { return !ordinary_ && index_ + count <= end_; }
  // A draw from 1..65535 that straight() answered for; the same number as get.
  int32_t get_straight(int32_t n) {
    return static_cast<int32_t>(random_remainder(
        static_cast<uint32_t>(offset_ + random_table[static_cast<std::size_t>(++index_)]), static_cast<uint32_t>(n)));
  }
  // The same for a range below SMALL_RANDOM_RANGES, by multiplication alone.
  int32_t get_straight_small(uint32_t n) {
    return static_cast<int32_t>(small_random_remainder(
        static_cast<uint32_t>(offset_ + random_table[static_cast<std::size_t>(++index_)]), n));
  }

 private:
  void load() {
    index_ = random_state::index;
    end_ = random_state::end;
    offset_ = random_state::offset;
    ordinary_ = random_state::scripted;
  }
  int32_t step() {
    if (++index_ > end_) [[unlikely]] {
      random_state::index = index_;
      const int32_t v = random_state::start_table_again();
      load();
      return v;
    }
    return offset_ + random_table[static_cast<std::size_t>(index_)];
  }
  int32_t ordinary(int32_t n) {
    if (!ordinary_) random_state::index = index_;
    const int32_t v = get_random(n);
    load();
    return v;
  }
  int32_t index_ = 0, end_ = 0, offset_ = 0;
  bool ordinary_ = true;
};

// Two draws in one expression leave their order to the compiler; these draw a, then b.
inline int64_t random_difference(int32_t a, int32_t b) {
  const int64_t first = get_random(a);
  const int64_t second = get_random(b);
  return first - second;
}
// Whether a's draw falls below (above) b's, drawn a, then b.
inline bool random_below(int32_t a, int32_t b) { return random_difference(a, b) < 0; }
inline bool random_above(int32_t a, int32_t b) { return random_difference(a, b) > 0; }
inline int64_t random_sum(int32_t a, int32_t b) {
  const int64_t first = get_random(a);
  const int64_t second = get_random(b);
  return first + second;
}

// Tests only: while a script is set, every draw takes the next queued answer (the
// generator's own draw once the queue is empty) and is logged with its range. The game
// never sets one.
struct RANDOM_DRAW {
  int32_t range;
  int32_t result;
};
struct RANDOM_SCRIPT {
  std::deque<int32_t> answers;
  std::vector<RANDOM_DRAW> log;
};
void set_random_script(RANDOM_SCRIPT* script);
// The generator's position, for diagnostics and tests.
int32_t random_index();
int32_t random_offset();
// The whole position of both generators: a choice made only to be shown (an assistant's
// line-up suggested on a screen) draws on a copy of the game's chance and puts it back, so
// that the world's course does not hang on whether it was asked for.
struct RANDOM_POSITION {
  int32_t index = 0, end = -1, offset = 0;
  uint64_t std_state = 1;
};
RANDOM_POSITION random_position();
void return_to_random_position(const RANDOM_POSITION& position);

int compare_text(const char* a, const char* b, int case_sensitive, int max_len);

// Forms: 1 the day of a date, 2 feminine, 3 Swedish plain numbers, others positions.
const char* ordinal_text(int n, int form);
int number_in_words(int n, char* buffer, int length, int lower_case);
int split_at_middle_blank(char* text, int search_left, int search_right);

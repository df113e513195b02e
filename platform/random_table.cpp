// The fixed table behind get_random: 51000 values spread evenly over 0..65534, put in a
// scrambled order by a Fisher-Yates shuffle with a fixed seed. Built by the compiler, so
// every build and machine holds the same table.
#include "platform/textutil.h"

namespace {

constexpr uint64_t kShuffleSeed = 0x6b76'3a31'7461'626cULL;

constexpr std::array<int32_t, RANDOM_TABLE_SIZE> make_random_table() {
  // Written plainly (one pointer, no calls in the loops) to stay inside the compilers'
  // limits on compile-time evaluation.
  std::array<int32_t, RANDOM_TABLE_SIZE> table{};
  int32_t* t = table.data();
  constexpr int64_t kLast = RANDOM_TABLE_SIZE - 1;
  for (int64_t i = 0; i <= kLast; ++i) t[i] = static_cast<int32_t>(i * 65534 / kLast);
  // splitmix64 steps pick the partner of each entry.
  uint64_t state = kShuffleSeed;
  for (int64_t i = kLast; i > 0; --i) {
    state += 0x9e3779b97f4a7c15ULL;
    uint64_t z = (state ^ (state >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    const auto j = static_cast<int64_t>((z ^ (z >> 31)) % static_cast<uint64_t>(i + 1));
    const int32_t v = t[i];
    t[i] = t[j];
    t[j] = v;
  }
  return table;
}

}  // namespace

constinit const std::array<int32_t, RANDOM_TABLE_SIZE> random_table = make_random_table();

// The game's generator, ordinal and number texts, title breaking and the comparison of names.
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/failure.h"
#include "platform/language.h"
#include "platform/platform_text.h"
#include "platform/textutil.h"

namespace {

// A 64-bit linear congruential generator whose top 15 bits give the C library's range;
// ours, so that every machine and build draws the same numbers.
uint64_t g_std_state = 1;

}  // namespace

namespace random_state {
int32_t index = 0;
int32_t end = -1;
int32_t offset = 0;
bool scripted = false;
// get_random compares n - 1, unsigned, with this: 0 wraps to the largest value and negatives stay
// large, so both fail the test along with ranges above 65535.
uint32_t common_ranges = 65535;
// The new offset shifts every table value until the next restart. Entries reach 65534 and the
// offset 32767, so a sum stays below 2^17, as the 32-bit remainders require.
int32_t start_table_again() {
  index = 0;
  offset = std_random();
  return offset + random_table[0];
}
}  // namespace random_state

namespace {

// n is not 0. Worked in 64 bits so that large ranges (and -2^31) cannot overflow; the
// common small range takes a 32-bit remainder (the table value is below 2^17), which is
// much cheaper and gives the same number.
int64_t draw(int64_t n) {
  const int64_t v = random_table_step();
  const int64_t m = n < 0 ? -n : n;
  int64_t r;
  if (m <= 65535) {
    r = static_cast<uint32_t>(v) % static_cast<uint32_t>(m);
  } else {
    // The table alone steps by m / 65535; a second draw fills in between.
    const int64_t base = v % 65535 * m / 65535;
    // The range passed on is at least 10, so the recursion never meets 0. The largest ranges
    // recurse twice: 2^31 asks for 327684, which asks for 50.
    const int64_t fine = draw(10 * m / 65535);
    r = base + (fine + 5) / 10;
    // Rounding can step past the end: with m 131070, base reaches 131068 and a fine of 19 adds 2,
    // giving 131070 where 131069 is the last allowed.
    if (r > m - 1) r = m - 1;
  }
  return n < 0 ? -r : r;
}

constexpr std::size_t kOrdinalSize = 32;
constexpr int kNumberWordsMin = 50;

}  // namespace

void seed_std_random(uint32_t seed) { g_std_state = seed; }

int std_random() {
  g_std_state = g_std_state * 6364136223846793005ULL + 1442695040888963407ULL;
  return static_cast<int>(g_std_state >> 49);
}

// Restarts both generators, and overwrites scratch_text with the seed's message. The two draws are
// separate statements because their order decides which becomes the index and which the offset;
// swapping them changes every later number.
void seed_random(int32_t seed) {
  if (seed == 0) seed = static_cast<int32_t>(std::time(nullptr));
  seed_std_random(static_cast<uint32_t>(seed));
  std::snprintf(scratch_text, sizeof scratch_text, "Random Number seed: %d", seed);
  const int index_draw = std_random();
  const int offset_draw = std_random();
  // The index is advanced before it is read, so the first draw takes the entry after this one.
  random_state::index = index_draw % RANDOM_TABLE_SIZE;
  random_state::offset = offset_draw % 65535;
  random_state::end = RANDOM_TABLE_SIZE - 1;
}

namespace {
RANDOM_SCRIPT* g_script = nullptr;
}  // namespace

// The script is not owned: it must outlive its use, until null is set. Both flags change together,
// since get_random for a plain range tests common_ranges while RANDOM_RANGE and RANDOM_RUN test
// scripted.
void set_random_script(RANDOM_SCRIPT* script) {
  g_script = script;
  random_state::scripted = script != nullptr;
  random_state::common_ranges = script != nullptr ? 0 : 65535;
}

// A queued answer is returned as it stands, not reduced to the range, and leaves the table's place
// unmoved. A range of 0 is logged too, but uses up no answer.
int32_t random_state::uncommon_draw(int32_t n) {
  if (g_script) {
    int32_t result = 0;
    if (n != 0 && !g_script->answers.empty()) {
      result = g_script->answers.front();
      g_script->answers.pop_front();
    } else if (n != 0) {
      result = static_cast<int32_t>(draw(n));
    }
    g_script->log.push_back({n, result});
    return result;
  }
  if (n == 0) return 0;
  return static_cast<int32_t>(draw(n));
}

int32_t random_index() { return random_state::index; }
int32_t random_offset() { return random_state::offset; }

RANDOM_POSITION random_position() {
  return {random_state::index, random_state::end, random_state::offset, g_std_state};
}

// All four values belong together: the standard state decides the offset at the next table
// restart. Do not call this while a RANDOM_RUN is alive, as the run writes its own index back when
// it ends.
void return_to_random_position(const RANDOM_POSITION& position) {
  random_state::index = position.index;
  random_state::end = position.end;
  random_state::offset = position.offset;
  g_std_state = position.std_state;
}

// The result lies in one static buffer that the next call overwrites, so copy it to keep it. There
// is no ordinal for 0: that reports a failure and gives an empty text.
const char* ordinal_text(int n, int form) {
  static char buffer[kOrdinalSize];
  buffer[0] = 0;
  if (n == 0) {
    report_failure("utils", 967);
    return buffer;
  }
  if (current_language == LANGUAGE_FRENCH) {
    if (n == 1)
      std::snprintf(buffer, sizeof buffer, "%s", form == 2 ? "1\xE8re" : "1er");
    else
      std::snprintf(buffer, sizeof buffer, form == 1 ? "%d" : "%d\xE8me", n);
    return buffer;
  }
  if (((current_language == LANGUAGE_ITALIAN || current_language == LANGUAGE_PORTUGUESE) && form == 1) ||
      (current_language == LANGUAGE_SWEDISH && form == 3)) {
    std::snprintf(buffer, sizeof buffer, "%d", n);
    return buffer;
  }
  // By the last digit; 10..20 of every hundred take "th".
  // ldb-templates
  static const char* const kSuffixed[] = {"<%d - number>th", "<%d - number>st", "<%d - number>nd",
                                          "<%d - number>rd"};
  // The remainder is taken before the sign is turned, so the lowest int cannot overflow. 112 gives
  // 12 and so "112th"; 121 gives 21, last digit 1, and so "121st".
  const int last_two = (n < 0 ? -(n % 100) : n % 100);
  const int last = last_two % 10;
  const int form_index = (last_two >= 10 && last_two <= 20) || last > 3 ? 0 : last;
  platform_text(buffer, sizeof buffer, kSuffixed[form_index], n);
  return buffer;
}

// Words for 0..20, digits for everything else, negatives included. Returns 1, or 0 with the buffer
// untouched when it is null or shorter than kNumberWordsMin, however short the number's text would
// be.
int number_in_words(int n, char* buffer, int length, int lower_case) {
  // ldb-templates
  static const char* const kLower[] = {"zero",    "one",     "two",       "three",    "four",
                                       "five",    "six",     "seven",     "eight",    "nine",
                                       "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                       "fifteen", "sixteen", "seventeen", "eighteen", "nineteen",
                                       "twenty"};
  // ldb-templates
  static const char* const kCapital[] = {"Zero",    "One",     "Two",       "Three",    "Four",
                                         "Five",    "Six",     "Seven",     "Eight",    "Nine",
                                         "Ten",     "Eleven",  "Twelve",    "Thirteen", "Fourteen",
                                         "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen",
                                         "Twenty"};
  if (!buffer) {
    report_failure("utils", 1116);
    return 0;
  }
  if (length < kNumberWordsMin) {
    report_failure("utils", 1123);
    return 0;
  }
  const auto cap = static_cast<std::size_t>(length);
  if (n >= 0 && n <= 20)
    platform_text(buffer, cap, lower_case ? kLower[n] : kCapital[n]);
  else
    std::snprintf(buffer, cap, "%d", n);
  return 1;
}

// Turns the blank nearest the middle into a line break and returns 1, or returns 0 with the text
// unchanged. "New York City" has length 13 and starts at 6; two steps out, the right side meets
// the blank at 8, giving "New York" and "City". At equal distance the left blank wins. A blank at
// position 0 is never taken.
int split_at_middle_blank(char* text, int search_left, int search_right) {
  if (!text || !text[0]) return 0;
  const int len = static_cast<int>(std::strlen(text));
  int left = len / 2, right = len / 2;
  for (;;) {
    const bool try_left = search_left && left > 0;
    const bool try_right = search_right && right < len;
    if (!try_left && !try_right) return 0;
    if (try_left && text[left] == ' ') {
      text[left] = '\n';
      return 1;
    }
    if (try_right && text[right] == ' ') {
      text[right] = '\n';
      return 1;
    }
    --left;
    ++right;
  }
}

// Returns -1, 0 or 1. Null sorts before any text, even an empty one, and two nulls are equal.
// Swedish skips sort_key and compares the bytes themselves, lowered unless case_sensitive is set.
int compare_text(const char* a, const char* b, int case_sensitive, int max_len) {
  if (!a) return b ? -1 : 0;
  if (!b) return 1;
  const bool raw = current_language == LANGUAGE_SWEDISH;
  int i = 0;
  for (; a[i] && b[i]; ++i) {
    unsigned char ca = static_cast<unsigned char>(a[i]);
    unsigned char cb = static_cast<unsigned char>(b[i]);
    if (!raw) {
      ca = sort_key(ca);
      cb = sort_key(cb);
    }
    if (!case_sensitive) {
      // The table lowers every control character to a blank.
      ca = ca < 32 ? 32 : to_lower(ca);
      cb = cb < 32 ? 32 : to_lower(cb);
    }
    if (ca != cb) return ca < cb ? -1 : 1;
    // Tested after the characters matched, so "abcd" and "abce" are equal at max_len 3. A max_len
    // of 0 or less sets no limit.
    if (max_len > 0 && i + 1 >= max_len) return 0;
  }
  // One text has ended here, and the longer sorts after it.
  if (a[i]) return 1;
  if (b[i]) return -1;
  return 0;
}

/*
 * Checks the text helpers and the random generator they share a header with. The generator walks
 * through a fixed table: a draw adds an offset to the next entry and reduces the sum to the range,
 * and at the table's end the standard generator supplies a new offset. Prepared ranges and runs
 * are faster ways to the same numbers, so their tests seed twice and compare with plain draws.
 * Language, random script and clock hook are global, and tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/language.h"
#include "platform/textutil.h"
#include "support/boxes.h"

namespace {

// Sets the language for one scope. The destructor restores it even when a failed ASSERT leaves the
// test early; the old value is saved by the initialiser, before the body overwrites it.
struct LanguageScope {
  explicit LanguageScope(int language) : saved(current_language) { current_language = language; }
  ~LanguageScope() { current_language = saved; }
  int saved;
};

// Seeds and takes 50 draws from each range, 400 in all. The ranges mix small, negative and very
// large ones, so that draws taking one table entry and draws taking two both influence what
// follows.
std::vector<int32_t> draws(int32_t seed) {
  seed_random(seed);
  std::vector<int32_t> out;
  for (int32_t n : {100, 7, -10, 65535, 100000, 2, INT32_MAX, 1000})
    for (int i = 0; i < 50; ++i) out.push_back(get_random(n));
  return out;
}

// The text that a failure reported from that place is expected to show in its box.
std::string utils_line(int n) { return make_error_line("utils", n); }

}  // namespace

TEST(RandomTable, ValuesAreSpreadEvenlyOverTheRange) {
  std::vector<int32_t> sorted(random_table.begin(), random_table.end());
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < RANDOM_TABLE_SIZE; ++i)
    ASSERT_EQ(sorted[i], static_cast<int32_t>(int64_t{i} * 65534 / (RANDOM_TABLE_SIZE - 1))) << i;
  // Scrambled, not in order: neighbours are rarely both in the same tenth of the range.
  int close = 0;
  // Two independent, evenly spread values lie within a tenth of the range of each other about 19
  // times in 100, so the limit of a quarter passes a well mixed table and fails a sorted one.
  for (int i = 1; i < RANDOM_TABLE_SIZE; ++i) close += std::abs(random_table[i] - random_table[i - 1]) < 6553;
  EXPECT_LT(close, RANDOM_TABLE_SIZE / 4);
}

TEST(Random, SameSeedGivesSameDraws) {
  const auto a = draws(12345);
  // Seeding leaves this message in the shared scratch text, so it has to be read before something
  // else writes there.
  EXPECT_STREQ(scratch_text, "Random Number seed: 12345");
  const auto b = draws(12345);
  EXPECT_EQ(a, b);
  EXPECT_NE(draws(54321), a);
}

// Draws made after a position was taken are drawn again once the generator returns to it,
// across the table's end (which takes a new offset from the standard generator) too.
TEST(Random, ReturningToAPositionDrawsTheSameNumbersAgain) {
  seed_random(2468);
  for (int i = 0; i < RANDOM_TABLE_SIZE - 5; ++i) get_random(100);
  const RANDOM_POSITION here = random_position();
  std::vector<int32_t> first;
  for (int i = 0; i < 20; ++i) first.push_back(get_random(1000));
  (void)std_random();
  return_to_random_position(here);
  std::vector<int32_t> again;
  for (int i = 0; i < 20; ++i) again.push_back(get_random(1000));
  EXPECT_EQ(again, first);
}

TEST(Random, StandardGeneratorHasTheCLibraryRange) {
  seed_std_random(99);
  std::vector<int> first;
  // Started at the opposite ends so that the first draws replace both.
  int lo = STD_RANDOM_MAX, hi = 0;
  for (int i = 0; i < 200000; ++i) {
    const int v = std_random();
    if (i < 10) first.push_back(v);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_GE(lo, 0);
  EXPECT_LE(hi, STD_RANDOM_MAX);
  EXPECT_LT(lo, 10);
  EXPECT_GT(hi, STD_RANDOM_MAX - 10);
  // The same seed must bring the same sequence again; the first ten values stand for it.
  seed_std_random(99);
  for (int v : first) EXPECT_EQ(std_random(), v);
}

TEST(Random, SeedingSetsIndexAndOffsetFromTheStandardGenerator) {
  seed_std_random(777);
  // The order matters: the first draw after seeding picks the index and the second the offset.
  const int index_draw = std_random();
  const int offset_draw = std_random();
  seed_random(777);
  EXPECT_EQ(random_index(), index_draw % RANDOM_TABLE_SIZE);
  EXPECT_EQ(random_offset(), offset_draw % 65535);
}

TEST(Random, Ranges) {
  seed_random(4242);
  bool saw_min = false, saw_zero = false;
  for (int i = 0; i < 5000; ++i) {
    ASSERT_EQ(get_random(1), 0);
    // A negative range mirrors the positive one: -10 gives -9 to 0, never -10 itself.
    const int32_t neg = get_random(-10);
    ASSERT_GE(neg, -9);
    ASSERT_LE(neg, 0);
    saw_min |= neg == -9;
    saw_zero |= neg == 0;
    const int32_t big = get_random(100000);
    ASSERT_GE(big, 0);
    ASSERT_LT(big, 100000);
    const int32_t huge = get_random(INT32_MAX);
    ASSERT_GE(huge, 0);
    ASSERT_LT(huge, INT32_MAX);
    // INT32_MIN has no positive counterpart in 32 bits, so a plain change of sign would overflow;
    // the result must still lie above it and not exceed 0.
    const int32_t most_negative = get_random(INT32_MIN);
    ASSERT_LE(most_negative, 0);
    ASSERT_GT(most_negative, INT32_MIN);
    const int32_t wide_negative = get_random(-100000);
    ASSERT_LE(wide_negative, 0);
    ASSERT_GT(wide_negative, -100000);
  }
  EXPECT_TRUE(saw_min && saw_zero);
  const int32_t before = random_index();
  EXPECT_EQ(get_random(0), 0);
  EXPECT_EQ(random_index(), before) << "a draw of 0 does not move the state";
}

TEST(Random, SmallRangesAreEven) {
  seed_random(31337);
  int counts[6] = {};
  // 10000 hits are expected for each of the six values, and the bounds allow a tenth either way.
  for (int i = 0; i < 60000; ++i) ++counts[get_random(6)];
  for (int c : counts) {
    EXPECT_GT(c, 9000);
    EXPECT_LT(c, 11000);
  }
}

TEST(Random, DrawIsOffsetPlusTheNextEntry) {
  seed_random(2024);
  // The index names the entry used last, so a draw steps forward first and then reads.
  const int32_t next = random_index() + 1;
  // With an offset of 60000 and an entry of 5555 the sum is 65555: a range of 1000 gives 555, and
  // a range of -37 would turn the same sum into -28.
  const int32_t v = random_offset() + random_table[next];
  EXPECT_EQ(get_random(1000), v % 1000);
  EXPECT_EQ(get_random(-37), -((random_offset() + random_table[next + 1]) % 37));
}

TEST(Random, LargeRangeDrawsTwiceInOrder) {
  seed_random(8);
  const int32_t i = random_index();
  // Both entries must lie before the table's end, or the draw would wrap and take a new offset.
  ASSERT_LT(i + 2, RANDOM_TABLE_SIZE);
  const int64_t first = random_offset() + random_table[i + 1];
  const int64_t second = random_offset() + random_table[i + 2];
  const int64_t n = 100000;
  // The first entry picks a coarse place and the second fills the gaps, as the table alone has too
  // few values. For a range of 100000 a first sum of 30000 gives 45777. The fine part is taken
  // modulo 1000000 / 65535 = 15, so a second sum of 20000 leaves 5, and (5 + 5) / 10 adds 1: the
  // draw is 45778. The product needs 64 bits, since 30000 * 100000 is already too large for an
  // int32_t.
  const int64_t base = first % 65535 * n / 65535;
  const int64_t fine = second % (10 * n / 65535);
  EXPECT_EQ(get_random(100000), std::min(base + (fine + 5) / 10, n - 1));
  EXPECT_EQ(random_index(), i + 2);
}

TEST(Random, WrapsToTheFirstEntryWithANewOffset) {
  seed_std_random(555);
  (void)std_random();
  (void)std_random();
  // Seeding uses up the first two standard draws for index and offset, so the third is the one
  // taken at the wrap.
  const int new_offset = std_random();
  seed_random(555);
  while (random_index() < RANDOM_TABLE_SIZE - 1) (void)get_random(65535);
  // The index stands on the last entry, so this draw goes to entry 0 and already uses the new
  // offset.
  EXPECT_EQ(get_random(65535), (new_offset + random_table[0]) % 65535);
  EXPECT_EQ(random_index(), 0);
  EXPECT_EQ(random_offset(), new_offset);
}

// The remainder by multiplication is the remainder, for every small range and the values
// the table gives (below 2^17), the multiples of the range and their neighbours included.
TEST(Random, TheSmallRangesRemainderIsExact) {
  // The loop runs a little past the small ranges, so that the border to the larger ones is covered
  // too.
  for (uint32_t n = 1; n < SMALL_RANDOM_RANGES + 3; ++n) {
    for (uint32_t v = 0; v < (1u << 17); v += 97) ASSERT_EQ(random_remainder(v, n), v % n) << n << " " << v;
    // A quotient that is slightly off shows first beside a multiple: for n = 7 and k = 14 the
    // values 97, 98 and 99 must leave 6, 0 and 1.
    for (uint32_t k = 1; k * n < (1u << 17); k += 13)
      for (uint32_t v : {k * n - 1, k * n, k * n + 1}) ASSERT_EQ(random_remainder(v, n), v % n) << n << " " << v;
    ASSERT_EQ(random_remainder(UINT32_MAX, n), UINT32_MAX % n) << n;
  }
}

// A prepared range gives the draws of its plain range, through the whole table and across
// its wrap, and takes a script's answers like any draw.
TEST(Random, APreparedRangeDrawsAsItsPlainRange) {
  // The list covers both sides of 65535, where draws start to need two entries, as well as 0 and a
  // negative range.
  for (int32_t n : {1, 2, 3, 7, 20, 25, 97, 1000, 4096, 12345, 65534, 65535, 65536, 100000, 0, -10}) {
    const RANDOM_RANGE range(n);
    seed_random(77);
    std::vector<int32_t> plain;
    // More draws than the table has entries, so a range that uses an entry per draw is sure to
    // cross the end at least once.
    for (int i = 0; i < RANDOM_TABLE_SIZE + 500; ++i) plain.push_back(get_random(n));
    seed_random(77);
    for (int i = 0; i < RANDOM_TABLE_SIZE + 500; ++i) ASSERT_EQ(get_random(range), plain[size_t(i)]) << n << " " << i;
  }
  RANDOM_SCRIPT script;
  script.answers = {5};
  set_random_script(&script);
  EXPECT_EQ(get_random(RANDOM_RANGE(25)), 5);
  // The script is a local object, so the global pointer to it has to be cleared before the test
  // ends.
  set_random_script(nullptr);
  ASSERT_EQ(script.log.size(), 1u);
  EXPECT_EQ(script.log[0].range, 25);
}

// A run of draws gives the generator's own numbers, across the table's wrap and through
// ranges drawn the long way, and leaves the generator where plain draws would.
TEST(Random, ARunDrawsAsTheGeneratorAndHandsItsPlaceBack) {
  const int32_t ranges[] = {25, 7, 100000, 1, 0, -10, 65535};
  const RANDOM_RANGE prepared(97);
  seed_random(91);
  std::vector<int32_t> plain;
  for (int i = 0; i < RANDOM_TABLE_SIZE + 300; ++i) {
    // Two values are stored per round: the changing range at 2 * i and the fixed 97 at 2 * i + 1,
    // the order in which the run must ask for them below.
    plain.push_back(get_random(ranges[i % 7]));
    plain.push_back(get_random(97));
  }
  const int32_t index = random_index(), offset = random_offset();
  seed_random(91);
  {
    // The inner block ends the run before the generator's index and offset are read and compared.
    RANDOM_RUN run;
    for (int i = 0; i < RANDOM_TABLE_SIZE + 300; ++i) {
      ASSERT_EQ(run.get(ranges[i % 7]), plain[size_t(2 * i)]) << i;
      ASSERT_EQ(run.get(prepared), plain[size_t(2 * i + 1)]) << i;
    }
  }
  EXPECT_EQ(random_index(), index);
  EXPECT_EQ(random_offset(), offset);
  RANDOM_SCRIPT script;
  script.answers = {3, 4};
  set_random_script(&script);
  {
    RANDOM_RUN run;
    EXPECT_EQ(run.get(25), 3);
    EXPECT_EQ(run.get(prepared), 4);
  }
  set_random_script(nullptr);
  EXPECT_EQ(script.log.size(), 2u);
}

// A run's straight draws (any range, and a small one's) are the generator's own while the
// table lasts; it answers for none that reach past the table's end, nor under a script.
TEST(Random, StraightDrawsAreTheGeneratorsWhileTheTableLasts) {
  // Every third a small range, from 1 to the largest.
  const int32_t small[10] = {1, 2, 3, 7, 127, 128, 255, 256, 1000, SMALL_RANDOM_RANGES - 1};
  // Rounds divisible by three get a wide range (1000 up to 28000), the next ones walk through the
  // ten small ranges, and the rest use 7.
  auto range = [&small](int i) { return i % 3 == 0 ? 1000 + 1000 * i : i % 3 == 1 ? small[i / 3] : 7; };
  seed_random(91);
  while (random_index() != RANDOM_TABLE_SIZE - 31) (void)get_random(2);
  std::vector<int32_t> plain;
  for (int i = 0; i < 30; ++i) plain.push_back(get_random(range(i)));
  const int32_t index = random_index();
  seed_random(91);
  while (random_index() != RANDOM_TABLE_SIZE - 31) (void)get_random(2);
  {
    RANDOM_RUN run;
    ASSERT_TRUE(run.straight(30));
    EXPECT_FALSE(run.straight(31));
    for (int i = 0; i < 30; ++i) {
      // The caller picks the method by the size of the range; the small form is used here only for
      // ranges below SMALL_RANDOM_RANGES.
      const int32_t got = i % 3 == 0 ? run.get_straight(range(i)) : run.get_straight_small(uint64_t(range(i)));
      ASSERT_EQ(got, plain[size_t(i)]) << i;
    }
  }
  EXPECT_EQ(random_index(), index);
  RANDOM_SCRIPT script;
  set_random_script(&script);
  {
    RANDOM_RUN run;
    // Scripted answers do not come from the table, so even a single straight draw is refused while
    // a script is set.
    EXPECT_FALSE(run.straight(1));
  }
  set_random_script(nullptr);
}

TEST(Ordinal, EnglishSuffixes) {
  LanguageScope english(LANGUAGE_ENGLISH);
  // The last digit decides the suffix, except that 11, 12 and 13 take "th", also at the end of
  // larger numbers such as 111.
  const std::pair<int, const char*> cases[] = {{1, "1st"},   {2, "2nd"},     {3, "3rd"},     {4, "4th"},
                                               {11, "11th"}, {12, "12th"},   {13, "13th"},   {20, "20th"},
                                               {21, "21st"}, {22, "22nd"},   {101, "101st"}, {111, "111th"},
                                               {112, "112th"}, {1000, "1000th"}};
  for (const auto& [n, text] : cases) EXPECT_STREQ(ordinal_text(n, 255), text) << n;
  EXPECT_STREQ(ordinal_text(23, 1), "23rd");
}

TEST(Ordinal, OtherLanguages) {
  struct Case {
    int language, n, form;
    const char* text;
  };
  // The form matters as much as the language: French has its own endings, and form 1 keeps the
  // bare number except for 1, which becomes "1er". Italian with form 255 and Swedish with form 1
  // fall back to the English ending. The accented letters are single bytes, 0xE8 here.
  const Case cases[] = {
      {LANGUAGE_FRENCH, 1, 2, "1\xE8re"},   {LANGUAGE_FRENCH, 3, 2, "3\xE8me"}, {LANGUAGE_FRENCH, 3, 1, "3"},
      {LANGUAGE_FRENCH, 1, 1, "1er"},       {LANGUAGE_FRENCH, 1, 255, "1er"},   {LANGUAGE_FRENCH, 5, 255, "5\xE8me"},
      {LANGUAGE_ITALIAN, 5, 1, "5"},        {LANGUAGE_PORTUGUESE, 2, 1, "2"},   {LANGUAGE_SWEDISH, 4, 3, "4"},
      {LANGUAGE_ITALIAN, 5, 255, "5th"},    {LANGUAGE_SWEDISH, 4, 1, "4th"},
  };
  for (const Case& c : cases) {
    LanguageScope scope(c.language);
    EXPECT_STREQ(ordinal_text(c.n, c.form), c.text) << c.language << " " << c.n << " form " << c.form;
  }
}

TEST(Ordinal, ZeroIsAFailure) {
  BoxRecorder boxes;
  // Zero has no ordinal: the caller gets an empty text, not a null pointer, and one failure box
  // appears.
  EXPECT_STREQ(ordinal_text(0, 1), "");
  EXPECT_EQ(boxes.texts(), std::vector<std::string>{utils_line(967)});
}

TEST(NumberInWords, WordsUpToTwentyThenDigits) {
  LanguageScope english(LANGUAGE_ENGLISH);
  char out[50];
  const struct {
    int n, lower;
    const char* text;
  } cases[] = {{0, 1, "zero"}, {7, 1, "seven"}, {20, 0, "Twenty"}, {13, 0, "Thirteen"}, {21, 1, "21"}, {-3, 0, "-3"}};
  for (const auto& c : cases) {
    ASSERT_EQ(number_in_words(c.n, out, sizeof out, c.lower), 1);
    EXPECT_STREQ(out, c.text);
  }
  BoxRecorder boxes;
  char small[40] = "untouched";
  EXPECT_EQ(number_in_words(7, nullptr, 50, 1), 0);
  // "seven" would fit into 40 bytes, but the size is judged without regard to the number, and a
  // refused buffer is left as it was. The two refusals report different places, which tells a null
  // buffer from a small one.
  EXPECT_EQ(number_in_words(7, small, sizeof small, 1), 0);
  EXPECT_STREQ(small, "untouched");
  EXPECT_EQ(boxes.texts(), (std::vector<std::string>{utils_line(1116), utils_line(1123)}));
}

TEST(SplitAtMiddleBlank, NearestBlankBecomesALineFeed) {
  struct Case {
    const char* text;
    int left, right, result;
    const char* after;
  };
  // In the 26 letters of "Northbay Athletic Reserves" the middle is 13 and the blanks are at 8 and
  // 17. With both directions allowed, the distance of 4 on the right beats the 5 on the left; with
  // only the left allowed, the blank at 8 is taken. With neither direction nothing changes, even
  // if a blank stands in the middle.
  const Case cases[] = {
      {"Northbay Athletic Reserves", 1, 1, 1, "Northbay Athletic\nReserves"},
      {"Northbay Athletic Reserves", 1, 0, 1, "Northbay\nAthletic Reserves"},
      {"Northbay Athletic Reserves", 0, 1, 1, "Northbay Athletic\nReserves"},
      {"a bcd e", 1, 1, 1, "a\nbcd e"},  // equal distances: the left one wins
      {"Rovers", 1, 1, 0, "Rovers"},
      {" abc", 1, 0, 0, " abc"},  // the first character is never tested
      {"ab ", 0, 1, 1, "ab\n"},  // the last character is tested
      {"ab  ", 0, 1, 1, "ab\n "},
      {"a b", 0, 0, 0, "a b"},
      {"", 1, 1, 0, ""},
  };
  for (const Case& c : cases) {
    char text[64];
    // The split is made in place, so the literal is first copied into a buffer that may be
    // written.
    std::snprintf(text, sizeof text, "%s", c.text);
    EXPECT_EQ(split_at_middle_blank(text, c.left, c.right), c.result) << c.text;
    EXPECT_STREQ(text, c.after);
  }
  EXPECT_EQ(split_at_middle_blank(nullptr, 1, 1), 0);
}

TEST(CompareText, Cases) {
  LanguageScope english(LANGUAGE_ENGLISH);
  struct Case {
    const char* a;
    const char* b;
    int case_sensitive, max_len, result;
  };
  // A length of 0 compares the whole texts, while 3 makes "abc" and "abcde" equal. Accented
  // letters count as their base letter, so the u of "M\xFCller" matches and the l against e
  // decides. Literals such as "\xC9" "clair" are written in two parts because the c would
  // otherwise be read as another hex digit.
  const Case cases[] = {
      {"abc", "abcde", 0, 0, -1},  {"abcde", "abc", 0, 0, 1},     {"abc", "abcde", 0, 3, 0},
      {"abc", "abc", 1, 0, 0},     {"Abc", "abc", 1, 0, -1},      {"Abc", "abc", 0, 0, 0},
      {"\xC9" "clair", "eclair", 0, 0, 0},                        {"\xC9" "clair", "eclair", 1, 0, -1},
      {"M\xFCller", "Mueller", 0, 0, 1},                         {"\xC9mile", "Fred", 0, 0, -1},
      {"abx", "aby", 0, 2, 0},     {"b", "a", 0, 0, 1},           {"", "", 0, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(compare_text(c.a, c.b, c.case_sensitive, c.max_len), c.result) << c.a << " / " << c.b;
  // A null text sorts before any other, and two of them are equal.
  EXPECT_EQ(compare_text(nullptr, "a", 0, 0), -1);
  EXPECT_EQ(compare_text("a", nullptr, 0, 0), 1);
  EXPECT_EQ(compare_text(nullptr, nullptr, 0, 0), 0);
}

TEST(CompareText, SwedishComparesRawCodes) {
  LanguageScope swedish(LANGUAGE_SWEDISH);
  // Here 0xC9 is compared as 201 against 101 for e, so it comes later, the opposite of the English
  // result. Upper and lower case still match, as the last pair shows.
  EXPECT_EQ(compare_text("\xC9" "clair", "eclair", 0, 0), 1);
  EXPECT_EQ(compare_text("\xC5" "berg", "Zetterberg", 0, 0), 1) << "accented letters sort after z";
  EXPECT_EQ(compare_text("\xC5" "berg", "\xE5" "berg", 0, 0), 0);
}

TEST(CompareText, CaseMappingThroughTheTable) {
  EXPECT_EQ(to_upper('a'), 'A');
  EXPECT_EQ(to_upper(0xE9), 0xC9);
  EXPECT_EQ(to_upper(0xF7), 0xF7);  // the division sign has no case
  // Most pairs differ by 0x20, but 0xFF goes to 0x9F, since 0xDF is a different letter without a
  // capital here; arithmetic on the code alone would get this wrong.
  EXPECT_EQ(to_upper(0xFF), 0x9F);
  EXPECT_EQ(to_upper(0x9A), 0x8A);
  EXPECT_EQ(to_upper(5), 5);
  EXPECT_EQ(to_lower('Q'), 'q');
  EXPECT_EQ(to_lower(0xDD), 0xFD);
  EXPECT_EQ(to_lower(0x9F), 0xFF);
  EXPECT_EQ(to_lower(0xA0), 0xA0);  // the no-break space stays a space
  EXPECT_EQ(to_lower(0xD7), 0xD7);
  EXPECT_EQ(sort_key(0xE7), 'c');
  EXPECT_EQ(sort_key(0xDF), 's');
  // Control codes take the key of a blank.
  EXPECT_EQ(sort_key(7), ' ');
}

namespace {
uint32_t g_fake_now = 0;
uint32_t fake_clock() { return g_fake_now; }
}  // namespace

TEST(Clock, HookDrivesTheClock) {
  set_clock_hook(fake_clock);
  g_fake_now = 1234;
  EXPECT_EQ(get_time_ms(), 1234u);
  g_fake_now = 99999;
  EXPECT_EQ(get_time_ms(), 99999u);
  // Without a hook the clock runs by itself again; clearing it also keeps later tests from reading
  // the frozen fake time.
  set_clock_hook(nullptr);
  const uint32_t a = get_time_ms();
  const uint32_t b = get_time_ms();
  EXPECT_LE(a, b);
}

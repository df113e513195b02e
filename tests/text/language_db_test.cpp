/*
 * Builds small language databases on disk with the fixture writer, sets the database up from them
 * and checks which language is chosen, how texts are looked up and which files are refused. A test
 * writes bytes to a temporary file, calls setup_language, which picks a language from the locale,
 * and may then call load_language to switch. The loaded database, current_language and the last
 * failure text are global, so the fixture class shuts the database down after a test. Look-ups and
 * format_text work on whatever was loaded last.
 */
#include <gtest/gtest.h>

#include "platform/date.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/language.h"
#include "support/boxes.h"
#include "support/temp_dir.h"
#include "text/format.h"
#include "text/language_db.h"
#include "text/ldb_fixture.h"

namespace {

// Columns after the first are French and German, so translation 0 of a string is French and
// translation 1 German. The byte \x08 stands where an argument goes, and {0} says that the key's
// first argument fills it. The keys are not in alphabetical order, which lets a test see that
// loading sorts them. In the second key the line break is a written backslash and n, while its
// French text holds a real one.
FixtureFile sample() {
  FixtureFile f;
  f.ids = {0, LANGUAGE_FRENCH, LANGUAGE_GERMAN};
  f.strings = {
      {"Transfer  {}<%s - Club>{s} bid", {{"Offre de \x08", {0}}, {"Angebot von \x08", {0}}}},
      {"Line one\\nline two", {{"Ligne un\nligne deux", {}}, {"Zeile", {}}}},
      {"Apple", {{"Pomme", {}}, {"Apfel", {}}}},
  };
  return f;
}

// Sets the database up in memory or file mode and loads the language.
void load(const std::string& path, int id, int mode = LANGUAGE_MEMORY_MODE) {
  // setup_language reads the locale to choose its first language, so it is pinned here; otherwise
  // the result would depend on the machine's own settings.
  setenv("LC_ALL", "C", 1);
  // An ASSERT in a helper returns from the helper alone. The test that called load goes on after a
  // failure here, so later checks may fail as a consequence.
  ASSERT_EQ(setup_language(path.c_str(), mode), 1);
  ASSERT_EQ(load_language(id, 0), 1);
}

class LanguageDb : public ::testing::Test {
 protected:
  // Runs after a failed ASSERT as well. One test has already shut the database down by this point,
  // so shutdown_language has to accept a second call.
  void TearDown() override { shutdown_language(); }
  TempDir dir;
};

// Layout numbers are Windows language identifiers: 0x0409 and 0x0809 share the primary language
// 0x09 and differ in the part above it, which separates American from British English. For locales
// the territory matters to English alone in these cases: de_AT is plain German and fr_CA plain
// French. A language without a column of its own, such as Japanese, becomes English in both
// tables.
TEST(LanguageChoice, KeyboardLayoutsAndLocales) {
  struct Case {
    unsigned layout;
    int id;
  };
  for (const Case& c : std::vector<Case>{{0x0409, LANGUAGE_US_ENGLISH}, {0x0809, LANGUAGE_ENGLISH},
                                         {0x0407, LANGUAGE_GERMAN},     {0x040C, LANGUAGE_FRENCH},
                                         {0x041D, LANGUAGE_SWEDISH},    {0x0414, LANGUAGE_NORWEGIAN},
                                         {0x0416, LANGUAGE_PORTUGUESE}, {0x0411, LANGUAGE_ENGLISH}})
    EXPECT_EQ(language_for_keyboard_layout(c.layout), c.id) << std::hex << c.layout;
  struct Locale {
    const char* name;
    int id;
  };
  for (const Locale& c : std::vector<Locale>{{"en_US.UTF-8", LANGUAGE_US_ENGLISH}, {"en_GB.UTF-8", LANGUAGE_ENGLISH},
                                             {"de_AT", LANGUAGE_GERMAN},          {"fr_CA.UTF-8", LANGUAGE_FRENCH},
                                             {"nb_NO", LANGUAGE_NORWEGIAN},       {"sv_SE", LANGUAGE_SWEDISH},
                                             {"da_DK", LANGUAGE_DANISH},          {"nl_NL", LANGUAGE_DUTCH},
                                             {"pt_BR", LANGUAGE_PORTUGUESE},      {"es_ES", LANGUAGE_SPANISH},
                                             {"it_IT", LANGUAGE_ITALIAN},         {"ja_JP", LANGUAGE_ENGLISH},
                                             {"C", LANGUAGE_ENGLISH},             {"", LANGUAGE_ENGLISH}})
    EXPECT_EQ(language_for_locale(c.name), c.id) << c.name;
}

TEST_F(LanguageDb, SetupChoosesTheLocaleLanguage) {
  write_bytes(dir.file("language.ldb"), fixture_bytes(sample()));
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  ASSERT_EQ(setup_language(dir.file("language.ldb").c_str(), LANGUAGE_MEMORY_MODE), 1);
  EXPECT_EQ(current_language, LANGUAGE_GERMAN);
  EXPECT_EQ(language_string_count(), 3);
  // An unknown language falls back to the first offered one, without a box.
  ASSERT_EQ(load_language(LANGUAGE_SWEDISH, 0), 1);
  EXPECT_EQ(current_language, LANGUAGE_ENGLISH);
  EXPECT_STREQ(language_failure_text(), "Requested language not found in database");
  EXPECT_EQ(language_string_count(), 0);  // English reads no strings
}

// Both modes have to give the same answers, whether the strings are held in memory or read from
// the file.
TEST_F(LanguageDb, LookUpIgnoresBlanksBracesAndWrittenLineBreaks) {
  write_bytes(dir.file("language.ldb"), fixture_bytes(sample()));
  for (int mode : {LANGUAGE_MEMORY_MODE, LANGUAGE_FILE_MODE}) {
    load(dir.file("language.ldb"), LANGUAGE_FRENCH, mode);
    LANGUAGE_STRING s;
    int index = -1;
    // Blanks and braces are dropped from the stored key and from the text asked for before they
    // are compared. "Transfer  {}<%s - Club>{s} bid" and this spelling both become
    // "Transfer<%s-Club>sbid", the key expected below.
    EXPECT_EQ(find_language_string(&s, "Transfer<%s-Club>s bid", &index), 1);
    EXPECT_STREQ(s.translation, "Offre de \x08");
    EXPECT_STREQ(s.argument_format, "%s");
    EXPECT_STREQ(s.key, "Transfer<%s-Club>sbid");
    EXPECT_EQ(find_language_string(&s, "{Transfer} {}<%s - Club>{s} bid   "), 1);
    // A real line break in the text asked for matches the backslash and n written in the key; the
    // written form, tried next, matches too.
    EXPECT_EQ(find_language_string(&s, "Line one\nline two"), 1);
    EXPECT_STREQ(s.translation, "Ligne un\nligne deux");
    EXPECT_EQ(find_language_string(&s, "Line one\\nline two"), 1);
    EXPECT_EQ(find_language_string(&s, "A p p l e"), 1);
    EXPECT_STREQ(s.translation, "Pomme");
    EXPECT_EQ(find_language_string(&s, "Pear"), 0);
    // The position is checked in memory mode alone. Apple was stored last but sorts before Line
    // and Transfer, hence 0.
    if (mode == LANGUAGE_MEMORY_MODE) {
      EXPECT_EQ(find_language_string(&s, "Apple", &index), 1);
      EXPECT_EQ(index, 0);  // sorted by key
    }
    // Closes the database so that the next mode starts from nothing.
    shutdown_language();
  }
}

// In a version 2 file a US English column is present but not offered. The request for it falls
// back to the first language that is offered, German, and "Apple" is then read from the second
// translation, "Apfel", and not from "Pomme" in the first.
TEST_F(LanguageDb, Version2OffersNeitherEnglishColumn) {
  FixtureFile f = sample();
  f.version = 2;
  f.ids = {0, LANGUAGE_US_ENGLISH, LANGUAGE_GERMAN};
  write_bytes(dir.file("language.ldb"), fixture_bytes(f));
  load(dir.file("language.ldb"), LANGUAGE_US_ENGLISH);
  EXPECT_EQ(current_language, LANGUAGE_GERMAN);
  EXPECT_EQ(is_language_available(LANGUAGE_ENGLISH), 0);
  EXPECT_EQ(is_language_available(LANGUAGE_US_ENGLISH), 0);
  EXPECT_EQ(is_language_available(LANGUAGE_GERMAN), 1);
  LANGUAGE_STRING s;
  ASSERT_EQ(find_language_string(&s, "Apple"), 1);
  EXPECT_STREQ(s.translation, "Apfel");
}

// All integers before the trailer are written with their bytes reversed. Read unswapped, the
// string count 3 would be 50,331,648 and could not fit the file's size.
TEST_F(LanguageDb, OtherByteOrderIsSwapped) {
  FixtureFile f = sample();
  f.other_order = true;
  write_bytes(dir.file("swapped.ldb"), fixture_bytes(f));
  load(dir.file("swapped.ldb"), LANGUAGE_GERMAN);
  LANGUAGE_STRING s;
  ASSERT_EQ(find_language_string(&s, "Transfer {}<%s - Club>{s} bid"), 1);
  EXPECT_EQ(s.argument_order[0], 0);
  FixtureFile plain = sample();
  plain.trailer = false;  // no trailer: this machine's order
  write_bytes(dir.file("plain.ldb"), fixture_bytes(plain));
  // Setup is called here while the swapped database is still loaded, so it has to cope with
  // replacing one.
  load(dir.file("plain.ldb"), LANGUAGE_GERMAN);
  EXPECT_EQ(language_string_count(), 3);
}

// The hook is a plain function pointer with no room for a context, so the values it receives go
// into a global.
std::vector<int> g_progress;
void progress(const char*, int value, int) { g_progress.push_back(value); }

TEST_F(LanguageDb, ProgressAtEvery250thRecord) {
  FixtureFile f;
  f.ids = {0, LANGUAGE_FRENCH};
  for (int i = 0; i < 600; ++i) f.strings.push_back({"text " + std::to_string(i), {{"texte", {}}}});
  write_bytes(dir.file("language.ldb"), fixture_bytes(f));
  // English reads no strings, so this sets the database up without a long load. The hook is
  // installed afterwards and sees the French load alone.
  load(dir.file("language.ldb"), LANGUAGE_ENGLISH);
  g_progress.clear();
  set_language_progress_hook(progress);
  ASSERT_EQ(load_language(LANGUAGE_FRENCH, 1), 1);
  // The hook is global too and would stay installed for the tests that follow.
  set_language_progress_hook(nullptr);
  // With 600 records the reports are 0 at the start, then records 1, 251 and 501, and 600 at the
  // end.
  EXPECT_EQ(g_progress, (std::vector<int>{0, 1, 251, 501, 600}));
}

// Starts from a file that loads and breaks one thing per case, so a refusal can be put down to
// that one thing.
TEST_F(LanguageDb, BadFilesAreRefused) {
  const std::string good = fixture_bytes(sample());
  struct Case {
    const char* name;
    std::string bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", ""});
  // The header is three integers, 12 bytes, so 10 bytes end inside the third.
  cases.push_back({"short header", good.substr(0, 10)});
  cases.push_back({"truncated record", good.substr(0, good.size() - 100)});
  cases.push_back({"extra bytes", good + std::string(7, 'x')});
  std::string version = good;
  // On a little-endian machine this is the low byte of the version, which turns 1 into 3; versions
  // 1 and 2 are the ones the other tests load.
  version[0] = 3;
  cases.push_back({"version", version});
  std::string huge = good;
  huge[4] = 0x7F;  // the string count no longer matches the size
  cases.push_back({"string count", huge});
  FixtureFile columns = sample();
  // The strings keep their two translations and the writer fills the other columns with empty
  // ones. The size therefore agrees with the header, and the columns themselves have to be
  // refused.
  columns.ids.assign(12, 2);
  cases.push_back({"twelve columns", fixture_bytes(columns)});
  FixtureFile format = sample();
  format.strings[0].format = "%d";  // the key takes a text
  cases.push_back({"argument format", fixture_bytes(format)});
  FixtureFile order = sample();
  order.strings[0].columns[0].order = {3};
  cases.push_back({"argument order", fixture_bytes(order)});
  FixtureFile marks = sample();
  marks.strings[2].columns[0].text = "\x08";  // a mark in a template without arguments
  cases.push_back({"mark without argument", fixture_bytes(marks)});
  std::string unterminated = good;
  // The first key follows the 12-byte header and three column ids of 4 bytes, at offset 24.
  // Overwriting the whole field leaves no terminating zero in it.
  const std::size_t first_key = 12 + 4 * 3;
  for (std::size_t i = 0; i < LANGUAGE_KEY_SIZE; ++i) unterminated[first_key + i] = 'k';
  cases.push_back({"unterminated key", unterminated});

  for (const Case& c : cases) {
    write_bytes(dir.file("bad.ldb"), c.bytes);
    // A new recorder for each case, so the count of one box below belongs to this file alone.
    BoxRecorder boxes;
    // The good file has a French column, so LANGUAGE_NONE below comes from the refusal and not
    // from a locale the file cannot serve.
    setenv("LC_ALL", "fr_FR", 1);
    EXPECT_EQ(setup_language(dir.file("bad.ldb").c_str(), LANGUAGE_MEMORY_MODE), 0) << c.name;
    EXPECT_EQ(current_language, LANGUAGE_NONE) << c.name;
    EXPECT_STREQ(language_failure_text(), "File is not a database file") << c.name;
    ASSERT_EQ(boxes.count(), 1u) << c.name;
    EXPECT_EQ(boxes.boxes()[0].caption, "Error");
    EXPECT_NE(boxes.boxes()[0].text.find("langlib.cpp"), std::string::npos);
    // Every text then comes out in English.
    char out[40];
    format_text(out, sizeof out, "Apple");
    EXPECT_STREQ(out, "Apple");
  }
}

// A setup that failed leaves things as if it had never been called: the later calls fail with
// their own text. The three boxes come from the setup, the availability question and the load.
TEST_F(LanguageDb, MissingFileAndCallsBeforeSetup) {
  BoxRecorder boxes;
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(setup_language(dir.file("none.ldb").c_str(), LANGUAGE_MEMORY_MODE), 0);
  EXPECT_STREQ(language_failure_text(), "Unable to open database file");
  EXPECT_EQ(current_language, LANGUAGE_NONE);
  EXPECT_EQ(is_language_available(LANGUAGE_ENGLISH), 0);
  EXPECT_STREQ(language_failure_text(), "Setup not yet called");
  EXPECT_EQ(load_language(LANGUAGE_ENGLISH, 0), 0);
  EXPECT_EQ(boxes.count(), 3u);
}

#ifdef KV_SHIPPED_LDB
TEST_F(LanguageDb, ShippedDatabaseHasEnglishAndTheTestLanguage) {
  load(KV_SHIPPED_LDB, LANGUAGE_TEST);
  EXPECT_EQ(is_language_available(LANGUAGE_ENGLISH), 1);
  EXPECT_EQ(current_language, LANGUAGE_TEST);
  char out[60];
  format_text(out, sizeof out, "Changing Language");
  EXPECT_STREQ(out, "Language: changing");
  // Dates, month names and ordinals go through the same database.
  const DATE day(10, 1, 1972, -1);
  char date[DATE_TEXT_SIZE];
  // Months count from 0, so the 1 given above is February: it prints as 2 in the numeric form and
  // as the test language's month name in the long one.
  ASSERT_EQ(day.format_numeric(date, sizeof date, 5), 1);
  EXPECT_STREQ(date, "72/2/10");
  ASSERT_EQ(day.format_long_date_year(date, sizeof date, 5), 1);
  EXPECT_STREQ(date, "1972, Febtober #10");
}
#endif

}  // namespace

// Reading the commentary events file: the kind and variant lines, the weights, the fatal
// and the survivable damage, and the generated files the game ships.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "match/engine/event_config.h"
#include "match/engine/match_events.h"
#include "platform/language.h"
#include "support/boxes.h"

namespace {

// Parses the text; the boxes it raised stay in `boxes`.
bool parse(const std::string& text, std::string* fatal = nullptr) {
  // The parser always gets a real string to write to, so callers that only care about the result
  // may leave `fatal` null.
  std::string f;
  const bool ok = parse_event_config(text.data(), text.size(), false, &f);
  // Copied out on success too, so whatever the caller's string held before is overwritten either
  // way.
  if (fatal) *fatal = f;
  return ok;
}

// Looks for a part of the text in each recorded box, because one parse may raise several and the
// exact wording around the part is not pinned down.
bool any_box_holds(const BoxRecorder& boxes, const std::string& part) {
  for (const std::string& t : boxes.texts())
    if (t.find(part) != std::string::npos) return true;
  return false;
}

// Binary mode keeps carriage returns and bytes above 0x7F as they are in the file. A file that
// cannot be opened gives an empty string, not an error, so a caller has to check for that itself.
std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

// A smaller weight in the file means a larger chance: each becomes 10 x the kind's largest weight
// / its own. With 1, 2 and 4 the largest is 4, so the chances are 40/1 = 40, 40/2 = 20 and 40/4 =
// 10, which add up to the total of 70.
TEST(EventConfig, WeightsBecomeChancesAndASingleVariantNeedsNoDraw) {
  BoxRecorder boxes;
  ASSERT_TRUE(parse("=5,1,0,0,0,0,0,0,0\n>1,700,\nG one\n>2,700,\nG two\n>4,700,\nG four\n"
                    "=6,0,0,0,0,0,0,0,0\n>3,500,\nG only\n"));
  const MATCH_EVENT_KIND& k = match_event_kinds[5];
  ASSERT_EQ(k.variant_count, 3);
  EXPECT_EQ(k.variants[0].weight, 40);
  EXPECT_EQ(k.variants[1].weight, 20);
  EXPECT_EQ(k.variants[2].weight, 10);
  EXPECT_EQ(k.total_weight, 70);
  EXPECT_EQ(match_event_kinds[6].variant_count, 1);
  EXPECT_EQ(match_event_kinds[6].variants[0].hold_time, 500);
  EXPECT_EQ(match_event_kinds[6].variants[0].game_text, "only");
}

// The kind line is the id and then eight numbers; spaces around them and words after the last one
// do no harm. The CR LF endings here must not end up in the texts either.
TEST(EventConfig, KindLineFieldsAndKeepBackClamp) {
  BoxRecorder boxes;
  ASSERT_TRUE(parse("# comment\n=10 , 2,1,1,1,15,2,1,1 rest ignored\r\n>1,700,\r\nG  a\r\nR report <P1>\r\n"
                    "=11,0,0,0,0,-3,0,0,0\n>1,700,\nG b\n"));
  const MATCH_EVENT_KIND& k = match_event_kinds[10];
  EXPECT_EQ(+k.priority, 2);
  EXPECT_EQ(+k.silent, 1);
  EXPECT_EQ(+k.follow_on, 1);
  EXPECT_EQ(+k.highlight, 1);
  // The file asks for 15 and is held to 11; the second kind asks for -3 and gets 0.
  EXPECT_EQ(+k.keep_back, 11);
  EXPECT_EQ(+k.sound_pan, 2);
  EXPECT_EQ(+k.own_sound_slot, 1);
  EXPECT_EQ(+k.clears_queue, 1);
  EXPECT_EQ(k.variants[0].game_text, "a");
  EXPECT_TRUE(k.variants[0].has_report_text);
  EXPECT_EQ(k.variants[0].report_text, "report <P1>");
  EXPECT_EQ(+match_event_kinds[11].keep_back, 0);
}

TEST(EventConfig, KindsLeftOutGetTheBuiltInVariantAndOneReport) {
  BoxRecorder boxes;
  ASSERT_TRUE(parse("=0,0,0,0,0,0,0,0,0\n>1,700,\nG a\n"));
  const MATCH_EVENT_KIND& k = match_event_kinds[634];
  // Priority -1 marks a kind the file never mentioned, since the fallback variant alone would look
  // like an ordinary one.
  EXPECT_EQ(+k.priority, -1);
  EXPECT_EQ(k.variant_count, 1);
  EXPECT_EQ(k.variant(0).hold_time, 700);
  EXPECT_FALSE(k.variant(0).has_game_text);
  EXPECT_EQ(k.variant(0).sound_file[0], '\0');
  // 634 kinds are missing here, yet one box is raised, naming the first of them.
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_TRUE(any_box_holds(boxes, "Event 1 has no text"));
}

// In every row the parse succeeds and the variant stays usable: a bad weight is read as 1, and a
// refused sound name is left empty while the text is kept.
TEST(EventConfig, SurvivableDamageIsReportedAndReadingGoesOn) {
  struct Case {
    const char* text;
    const char* report;
  };
  const Case cases[] = {
      {"=1,0,0,1,0,0,0,0,0\n>1,700,\nG a\n", "Event ID 1: Has the follow on flag set and it is not a priority event !"},
      {"=1,0,0,0,0,0,0,0,0\n>1,700,\nG a <Q> b\n", "Unkown event token \"<Q>\""},
      {"=1,0,0,0,0,0,0,0,0\n>1,700,\nG a <\n", "Unkown event token"},
      {"=1,0,0,0,0,0,0,0,0\n>0,700,\nG a\n", "weight of 0 or less, read as 1"},
      {"=1,0,0,0,0,0,0,0,0\n>-4,700,\nG a\n", "weight of 0 or less, read as 1"},
      {"=1,0,0,0,0,0,0,0,0\n>1,700,..\\x.wav\nG a\n", "outside the sounds folder"},
      {"=1,0,0,0,0,0,0,0,0\n>1,700,sub/x.wav\nG a\n", "outside the sounds folder"},
      {"=1,0,0,0,0,0,0,0,0\n>1,700,a\\x.wav\nG a\n", "outside the sounds folder"},
  };
  for (const Case& c : cases) {
    // A fresh recorder for each row, so a box from an earlier row cannot satisfy this one's check.
    BoxRecorder boxes;
    ASSERT_TRUE(parse(c.text)) << c.text;
    EXPECT_TRUE(any_box_holds(boxes, c.report)) << c.text;
    const MATCH_EVENT_KIND& k = match_event_kinds[1];
    ASSERT_EQ(k.variant_count, 1) << c.text;
    EXPECT_EQ(k.variants[0].sound_file[0], '\0') << c.text;
    EXPECT_EQ(k.total_weight, 10) << c.text;  // a lone variant: 10 x 1 / 1
  }
  BoxRecorder boxes;
  // A name of 300 characters is refused with the same report as a path, and is not cut short to
  // fit.
  ASSERT_TRUE(parse("=1,0,0,0,0,0,0,0,0\n>1,700," + std::string(300, 'w') + "\nG a\n"));
  EXPECT_TRUE(any_box_holds(boxes, "outside the sounds folder"));
  EXPECT_EQ(match_event_kinds[1].variants[0].sound_file[0], '\0');
  ASSERT_TRUE(parse("=1,0,0,0,0,0,0,0,0\n>1,700,  whistle.wav  \nG a\n"));
  EXPECT_STREQ(match_event_kinds[1].variants[0].sound_file, "whistle.wav");
}

// A kind absent from the file is survivable, but one that is begun and left without game text is
// not. Ids run from 0 to 634, line numbers in the messages count from 1, and a variant line needs
// its second comma even when no sound follows.
TEST(EventConfig, DamageThatLeavesNoUsableTableIsFatal) {
  struct Case {
    const char* text;
    const char* fatal;
  };
  const Case cases[] = {
      {"=635,0,0,0,0,0,0,0,0\n", "Invalid event id 635"},
      {"=-1,0,0,0,0,0,0,0,0\n", "Invalid event id -1"},
      {"=1,0,0,0,0,0,0,0,0\n=2,0,0,0,0,0,0,0,0\n", "Event 1 has no text"},
      {"=1,0,0,0,0,0,0,0,0\n>1,700,\nR only a report\n=2,0,0,0,0,0,0,0,0\n", "Event 1 does not have game text"},
      {">1,700,\n", "variant before any event"},
      {"G text\n", "text before any variant"},
      {"=1,0,0,0,0,0,0,0,0\nG text\n", "text before any variant"},
      {"=1,0,0,0,0,0,0,0,0\n>1,700,\nG a\nG b\n", "Event 1 has a second game text"},
      {"=1,0,0,0,0,0,0,0,0\n>1,700,\nG a\nR a\nr b\n", "Event 1 has a second report text"},
      {"=1,0,0\n", "Bad event line 1"},
      {"=1,0,0,0,0,0,0,0,0\n>1\n", "Bad event variant line 2"},
      {"=1,0,0,0,0,0,0,0,0\n>1,700\n", "Bad event variant line 2"},
  };
  for (const Case& c : cases) {
    BoxRecorder boxes;
    std::string fatal;
    EXPECT_FALSE(parse(c.text, &fatal)) << c.text;
    EXPECT_NE(fatal.find(c.fatal), std::string::npos) << c.text << " -> " << fatal;
  }
}

TEST(EventConfig, TheShippedFileHasEveryKindWithText) {
  const std::string text = read_all(std::string(KV_TEST_DATA) + "/events_eng.cfg");
  ASSERT_FALSE(text.empty());
  std::string fatal;
  ASSERT_TRUE(parse_event_config(text.data(), text.size(), false, &fatal)) << fatal;  // and no box
  for (int i = 0; i < EVENT_KINDS; ++i) {
    const MATCH_EVENT_KIND& k = match_event_kinds[i];
    // Kinds left out of the file get priority -1, so this proves that each one has its own line.
    ASSERT_GE(+k.priority, 0) << i;
    ASSERT_FALSE(k.variants.empty()) << i;
    for (const MATCH_EVENT_VARIANT& v : k.variants) ASSERT_FALSE(v.game_text.empty()) << i;
  }
  // Event ids are the kind's index plus 8000, so 8140 is row 140 and the valid range is 8000 to
  // 8634; the ids just outside it, 7999 and 8635, give null.
  const MATCH_EVENT_KIND* goal = match_event_kind(8140);
  EXPECT_EQ(+goal->priority, 2);
  EXPECT_EQ(+goal->keep_back, 3);
  EXPECT_EQ(+match_event_kind(8192)->keep_back, 3);  // the shoot-out's kicks are kept, each
  EXPECT_EQ(+match_event_kind(8200)->keep_back, 1);
  EXPECT_TRUE(goal->variants[0].has_report_text);
  EXPECT_EQ(+match_event_kind(8160)->priority, 1);   // a save
  EXPECT_EQ(+match_event_kind(8184)->priority, 2);   // a sending-off
  EXPECT_EQ(+match_event_kind(8022)->priority, 2);   // an injury
  EXPECT_EQ(+match_event_kind(8433)->priority, 2);   // the half-time whistle
  EXPECT_EQ(+match_event_kind(8054)->priority, 0);   // a throw-in
  EXPECT_EQ(match_event_kind(0x8000 | 8140), goal);  // shown-in-parts bit masked off
  EXPECT_EQ(match_event_kind(7999), nullptr);
  EXPECT_EQ(match_event_kind(8635), nullptr);
  // The pseudo-translation reads the same way, with its texts marked.
  const std::string pseudo = read_all(std::string(KV_TEST_DATA) + "/pseudo/events_fra.cfg");
  ASSERT_TRUE(parse_event_config(pseudo.data(), pseudo.size(), false, &fatal)) << fatal;
  // The mark is checked as the single byte 0xAB, which cannot begin valid UTF-8 text, so this file
  // has to stay in a one-byte encoding.
  EXPECT_EQ(match_event_kind(8140)->variants[0].game_text.front(), '\xAB');
  reset_event_config();
}

TEST(EventConfig, TheHandlerReadsTheFileOfTheLanguageOrElseTheEnglishOne) {
  const int language = current_language;
  const std::string data = KV_TEST_DATA;
  struct Case {
    int language;
    std::string folder;
    bool marked;  // the pseudo-translation's texts start with its mark
  } cases[] = {
      {LANGUAGE_ENGLISH, data, false},
      {LANGUAGE_FRENCH, data + "/pseudo", true},
      {LANGUAGE_GERMAN, data, false},  // no German file: the English one
  };
  for (const Case& c : cases) {
    // The last argument replaces an existing value; without it the second and third rows would
    // still read the first row's folder.
    setenv("KV3_DATA", c.folder.c_str(), 1);
    current_language = c.language;
    MATCH_EVENT_HANDLER::read_config();  // a new language: the table is read again
    EXPECT_TRUE(match_event_config_loaded);
    // The language asked for is recorded even when the English file stood in for it, as in the
    // German row.
    EXPECT_EQ(match_event_config_language, c.language);
    const std::string& text = match_event_kind(8140)->variants[0].game_text;
    EXPECT_EQ(text.front() == '\xAB', c.marked) << c.language;
  }
  EXPECT_STREQ(match_event_file_name(LANGUAGE_FRENCH), "events_fra.cfg");
  EXPECT_STREQ(match_event_file_name(LANGUAGE_SWEDISH), "events_swe.cfg");
  // Here the English name comes from the lookup itself, with no missing file involved.
  EXPECT_STREQ(match_event_file_name(LANGUAGE_TEST), "events_eng.cfg");
  MATCH_EVENT_HANDLER::free_config();
  EXPECT_FALSE(match_event_config_loaded);
  EXPECT_EQ(match_event_config_language, LANGUAGE_NONE);
  // Freeing empties the variants but keeps the rows, so the lookup still returns a kind that can
  // be dereferenced.
  EXPECT_EQ(match_event_kind(8140)->variants.size(), 0u);
  // The checks above do not leave the function when they fail, so the folder and language are put
  // back for later tests either way.
  setenv("KV3_DATA", data.c_str(), 1);
  current_language = language;
}

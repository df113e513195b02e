// The commentary: the tokens of a template, the referee's form, the fitting of a line, its
// bound, the sound and the hold time; and a stored match's list through the handler.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "database/clubs_jobs.h"
#include "database/person_names.h"
#include "match/engine/engine_world.h"
#include "match/engine/event_config.h"
#include "match/engine/event_list.h"
#include "match/match_record.h"
#include "platform/clock.h"
#include "platform/font.h"
#include "platform/language.h"
#include "platform/sound.h"
#include "support/boxes.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

// Tests share this value and nothing puts it back between them, so a test that depends on the time
// sets it first, as the sound test does.
uint32_t fake_now = 5000;
uint32_t fake_clock() { return fake_now; }

// The handler is empty until a test calls templates(), so that call has to come before report(),
// name() or any direct use of the handler.
class Commentary : public EngineWorld {
 protected:
  void SetUp() override {
    EngineWorld::SetUp();
    record.reset(new_match_record());
    record->home = clubs[0];
    record->away = clubs[1];
    record->referee = 0;
    record->reserved[0] = 1;
    record->reserved[1] = 2;
    // Places 2 and 4 of each sheet hold players of the clubs.
    for (int side = 0; side < 2; ++side) {
      const CLUB& club = db_clubs[side == 0 ? record->home : record->away];
      int place = 2;
      // An empty squad slot is skipped without using up a place: with slots empty, A, empty, B,
      // player A goes to place 2 and B to place 4. The loop then ends because place is 6.
      for (int k = 0; k < CLUB_SQUAD_SIZE && place <= 4; ++k) {
        const STAFF* p = staff_at(club.squad[k]);
        if (!p) continue;
        TEAM_SHEET_ENTRY& e = record->sheets[side].entries[place];
        e.person = p->id;
        e.names[0] = p->first_name;
        e.names[1] = p->second_name;
        e.names[2] = p->common_name;
        place += 2;
      }
    }
    set_clock_hook(fake_clock);
  }
  // The handler goes before the event config it was made over, and the world goes last. The clock
  // hook is cleared first, so the fake clock does not outlast the test.
  void TearDown() override {
    set_clock_hook(nullptr);
    // Without this check a test that never called even_font() would write the blank saved_font
    // over the real font 3.
    if (font_changed) {
      bitmap_fonts[3] = saved_font;
      scalable_fonts_on = saved_scalable;
    }
    handler.reset();
    MATCH_EVENT_HANDLER::free_config();
    EngineWorld::TearDown();
  }
  // Kind 8000 + i has template i as its game and its report text.
  void templates(const std::vector<std::string>& texts, const char* sound = "", const char* flags = "0,0,0,0,0,0,1,0") {
    // For the single text "a" and the default arguments this builds the lines
    // "=0,0,0,0,0,0,0,1,0", ">1,700,", "G a" and "R a". The 700 is the base of the hold times that
    // the sound test expects.
    std::string config;
    for (std::size_t i = 0; i < texts.size(); ++i)
      config += "=" + std::to_string(i) + "," + flags + "\n>1,700," + sound + "\nG " + texts[i] + "\nR " + texts[i] +
                "\n";
    {
      BoxRecorder boxes;  // the kinds left out are reported
      std::string fatal;
      // A failed assertion leaves only this helper, not the test that called it, and the handler
      // is then not made.
      ASSERT_TRUE(parse_event_config(config.data(), config.size(), false, &fatal)) << fatal;
    }
    match_event_config_loaded = true;
    match_event_config_language = current_language;
    handler = std::make_unique<MATCH_EVENT_HANDLER>(false);
  }
  // A person is given as a place on a sheet, with -1 for nobody. The first is put on side 0 and
  // the second on side 1, so event(3, -1, 4) is kind 8003 about place 4 of the away sheet alone.
  static MATCH_EVENT event(int i, int8_t first, int8_t second, int32_t value = 0) {
    return MATCH_EVENT{int16_t(8000 + i), 0, 10, first, int8_t(first >= 0 ? 0 : -1), second,
                       int8_t(second >= 0 ? 1 : -1), value, -1};
  }
  std::string report(const MATCH_EVENT& e) {
    // Building a std::string from a null pointer is undefined, so a missing text becomes a marker
    // that fails the comparison instead.
    const char* t = handler->build_report_text(&e, record.get(), division, 0);
    return t ? t : "<none>";
  }
  // The expected names come from the handler itself, so the token tests check which person is
  // chosen and not how a name is spelled.
  std::string name(int place, int side) {
    char out[128];
    handler->get_player_name_text(record.get(), place, side, out, sizeof out, false, 1);
    return out;
  }
  std::string referee(int style) {
    char out[PERSON_NAME_CAPACITY];
    official_name(official_at(0), out, sizeof out, style);
    return out;
  }
  // Every printable character 10 pixels wide in font 3, until the test ends.
  void even_font() {
    // The copy must be taken before the glyphs change, and once per test: a second call would save
    // the altered font, and TearDown would put that back.
    saved_font = bitmap_fonts[3];
    saved_scalable = scalable_fonts_on;
    font_changed = true;
    scalable_fonts_on = 0;
    for (int c = 32; c < 256; ++c) {
      FONT_GLYPH& g = bitmap_fonts[3].glyphs[c];
      g.width = 10;
      g.left_blank = g.right_blank = 5;  // no kerning gap
    }
  }
  BITMAP_FONT saved_font{};
  int saved_scalable = 0;
  bool font_changed = false;

  std::unique_ptr<MATCH_RECORD> record;
  std::unique_ptr<MATCH_EVENT_HANDLER> handler;
};

}  // namespace

TEST_F(Commentary, TokensWriteValuesNamesAndNothingWhereTheyHaveNone) {
  // The position of a template is the kind used in the cases. The two rows of kind 3 show that
  // <P1> names the first person, or the second when there is no first.
  templates({"<D1>", "<D>", "<N>", "<P1>", "<P>", "x<P1>y", "<P1C>", "<O><Y><R>ok"});
  struct Case {
    int kind;
    int8_t first, second;
    int32_t value;
    std::string want;
  } cases[] = {
      {0, -1, -1, 0, "1"},
      {1, -1, -1, 41, "41"},
      {2, -1, -1, 3, "3rd"},
      {3, 2, 4, 0, name(2, 0)},
      {3, -1, 4, 0, name(4, 1)},
      {4, 2, 4, 0, name(4, 1)},
      {5, -1, -1, 0, "xy"},
      {7, -1, -1, 0, "ok"},
  };
  for (const Case& c : cases) EXPECT_EQ(report(event(c.kind, c.first, c.second, c.value)), c.want) << c.kind;
  std::string upper = name(2, 0);
  // The cast matters because toupper is undefined for a negative char, which an accented letter
  // can be.
  for (char& ch : upper) ch = char(std::toupper(static_cast<unsigned char>(ch)));
  EXPECT_EQ(report(event(6, 2, -1)), upper);
  // With empty names the comparisons above would hold even if the tokens wrote nothing.
  EXPECT_FALSE(name(2, 0).empty());
}

TEST_F(Commentary, TheRefereeIsNamedByTheSumOfTheEventsPeopleAndClubs) {
  templates({"<Rf> waves", "<O><rf>"});
  ASSERT_NE(official_at(0), nullptr);
  // s = first + second + away club + the club in colour; h = s % 5.
  struct Case {
    int kind;
    int8_t first, second;
    int32_t home, away;
    std::string want;
  } cases[] = {
      {0, 2, 4, 7, 10, "The referee waves"},              // 23: 3
      {0, 2, 4, 9, 10, "Mr " + referee(5) + " waves"},     // 25: 0
      {0, 2, 4, 10, 10, referee(1) + " waves"},            // 26: 1
      {1, 2, 4, 7, 10, referee(1)},                        // the other club in colour: 26
  };
  for (const Case& c : cases) {
    // The club numbers are set directly because they enter the sum: home 7 gives 2 + 4 + 10 + 7 =
    // 23, while after <O> the away club counts twice and gives 26.
    record->home = c.home;
    record->away = c.away;
    MATCH_EVENT_HANDLER::LINE line;
    ASSERT_TRUE(handler->make_event_line(event(c.kind, c.first, c.second), *record, division, 690, false, 3, &line));
    EXPECT_EQ(std::string(line.text), c.want) << c.home;
  }
  record->referee = -1;
  EXPECT_EQ(report(event(0, 2, 4)), "The referee waves");
}

TEST_F(Commentary, ALineTooWideEndsAfterItsLastWholeWordAndNoLineOutgrowsItsBound) {
  even_font();
  std::string many;
  for (int i = 0; i < 200; ++i) many += "<D>";
  templates({"one two three four five six seven eight nine ten eleven twelve thirteen fourteen", many});
  MATCH_EVENT_HANDLER::LINE line;
  // 690 - 16 pixels: 67 characters; "fourteen" would be cut.
  ASSERT_TRUE(handler->make_event_line(event(0, -1, -1), *record, division, 690, false, 3, &line));
  // Up to "twelve" the text has 62 characters, 65 with the dots, which fits in 67. With "
  // thirteen" it would have 71.
  EXPECT_EQ(std::string(line.text), "one two three four five six seven eight nine ten eleven twelve...");
  ASSERT_TRUE(handler->make_event_line(event(0, -1, -1), *record, division, 690, true, 3, &line));
  EXPECT_NE(std::strchr(line.text, '\n'), nullptr);
  // 200 values of 12345678 would be 1600 characters.
  EXPECT_EQ(report(event(1, -1, -1, 12345678)).size(), 999u);
}

TEST_F(Commentary, TheLineTakesItsSidesKitAndTheOtherSidesAfterO) {
  templates({"a", "<O>b"});
  uint16_t home_first, home_second, away_first, away_second;
  club_kit_colours(club_at(record->home), 1, &home_first, &home_second);
  club_kit_colours(club_at(record->away), 2, &away_first, &away_second);
  MATCH_EVENT_HANDLER::LINE line;
  ASSERT_TRUE(handler->make_event_line(event(0, 2, -1), *record, division, 690, false, 3, &line));
  // The order is crossed: the line's first colour is the kit's second, and its third colour is the
  // kit's first.
  EXPECT_EQ(line.first_colour, home_second);
  EXPECT_EQ(line.third_colour, home_first);
  ASSERT_TRUE(handler->make_event_line(event(1, 2, -1), *record, division, 690, false, 3, &line));
  EXPECT_EQ(line.first_colour, away_second);
  EXPECT_EQ(line.third_colour, away_first);
}

TEST_F(Commentary, SoundsPlayOnlyAboveSpeed100AndTheHoldFollowsTheSpeed) {
  ScopedEnv sounds{"KV3_SOUNDS", (std::string(KV_DATA_BUILD) + "/sounds").c_str()};
  if (!start_game_sound()) GTEST_SKIP() << "no sound device";
  set_clock_hook(fake_clock);  // the sound's backend brings a clock of its own
  templates({"goal"}, "whistle.wav", "0,1,0,0,0,0,1,0");  // silent: the sound alone
  auto whistles = [] {
    int n = 0;
    // The play log keeps growing over the rounds, so the test compares the count before and after
    // a build.
    for (const SOUND_PLAY_RECORD& r : game_sound->play_log()) n += r.path.find("whistle") != std::string::npos;
    return n;
  };
  const uint8_t watching[EVENT_SEATS] = {1};
  const MATCH_EVENT e = event(0, 2, -1);
  struct Case {
    int speed;
    int whistles;
    int32_t hold;
  } cases[] = {{90, 0, 630}, {150, 1, 1050}};
  // The hold is the template's 700 scaled by the speed in percent: 700 * 90 / 100 = 630 and 700 *
  // 150 / 100 = 1050.
  for (const Case& c : cases) {
    handler->commentary_speed = uint8_t(c.speed);
    const int before = whistles();
    fake_now = 5000;
    handler->build_event_text(&e, record.get(), division, 7, 690, false, 3);
    EXPECT_EQ(whistles() - before, c.whistles) << c.speed;
    EXPECT_EQ(handler->hold, c.hold);
    // The hold includes its last tick: at speed 90 the handler is still waiting at 5630 and ready
    // at 5631. Sounds are stopped in between, so the second check rests on the time alone.
    fake_now = 5000 + uint32_t(c.hold);
    EXPECT_FALSE(handler->commentary_ready(watching));
    game_sound->stop_all();
    fake_now += 1;
    EXPECT_TRUE(handler->commentary_ready(watching));
  }
  // The handler is dropped while the sound system is still running; the reset in TearDown then
  // finds it empty and does nothing.
  handler.reset();
  stop_game_sound();
}

TEST_F(Commentary, AStoredListReadsBackEqualThroughTheStatisticsRecord) {
  // Declared first, the directory is destroyed last, after the reader, the store and the
  // environment setting.
  TempDir dir;
  ScopedEnv temp{"KV3_TEMP", dir.path().c_str()};
  templates({"a"});
  MATCH_STATS_STORE store(nullptr, 8);
  // The events differ in place and in value (0, 7, 14, 21, 28), so a swapped or repeated entry
  // would show in the comparison.
  for (int i = 0; i < 5; ++i) handler->stored[i] = event(0, int8_t(i), -1, i * 7);
  handler->stored_count = 5;
  ASSERT_EQ(store.write_record(&fixture, record.get(), handler.get()), 1);
  EXPECT_EQ(+record->event_count, 5u);
  EXPECT_EQ(+record->event_sequence, 1u);
  EXPECT_EQ(+record->human_events, 0);
  EXPECT_EQ(store.event_sequence, 1);
  // A second handler starts without the stored events, so what it holds afterwards came through
  // the reference built from the record.
  MATCH_EVENT_HANDLER reader(false);
  const MATCH_EVENT_LIST_REF ref{int32_t(record->event_offset), int32_t(record->event_count),
                                 int32_t(record->event_sequence), record->human_events};
  ASSERT_TRUE(reader.read_event_list(ref));
  ASSERT_EQ(reader.stored_count, 5);
  EXPECT_EQ(std::memcmp(reader.stored, handler->stored, 5 * sizeof(MATCH_EVENT)), 0);
}

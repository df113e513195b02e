/*
 * Drives the match weather code from the climate text to the words a reader sees: text goes
 * through read_config into regions and periods, city draws pick bands within a period, and the
 * bands lead to a temperature, a pitch, a verdict and news. The plain tests call the static steps
 * with hand-made values, while the world tests run whole decisions for one fixture. Those point
 * the global database tables and the current date at small local records, so setup saves the
 * globals and teardown puts them back. The last test builds its climate text from the generator's
 * table and checks that the thresholds read back still give the table's shares.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "comp/fixture.h"
#include "database/database.h"
#include "match/weather.h"
#include "news/news_item.h"
#include "platform/date.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "tools/weathergen/climate_table.h"

namespace {

// One region whose periods start on days 60, 150, 240 and 330.
const char* const kClimate =
    "# climate\n"
    "1\n"
    "0 Maritime\n"
    "Spring 60, W20, W40, W60, W80, W90, P30, P50, P60, P70, P80, H5, H10, H30, H50, H70, H90, H95\n"
    "Summer 150, W20, W40, W60, W80, W90, P30, P50, P60, P70, P80, H5, H10, H30, H50, H70, H90, H95\n"
    "Autumn 240, W20, W40, W60, W80, W90, P30, P50, P60, P70, P80, H5, H10, H30, H50, H70, H90, H95\n"
    "Winter 330, W10, W20, W30, W40, W50, P10, P20, P30, P40, P50, H30, H60, H70, H80, H90, H95, H99\n";

// Goes through a real temporary file because read_config takes a FILE*. The rewind is needed, as
// the reader would otherwise start at the end of what was just written. The reader's result is
// passed on unchanged: 0 for success, non-zero for failure.
int read_text(WEATHER& w, const std::string& text) {
  FILE* f = std::tmpfile();
  std::fputs(text.c_str(), f);
  std::rewind(f);
  FailureLog quiet("weather test");
  const int result = w.read_config(f);
  std::fclose(f);
  return result;
}

// A small world: one nation, one city, one stadium, two clubs, two competitions.
class WeatherWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before any table is replaced, and the values must stand in the member order of
    // Saved, each pointer followed by its count.
    saved_ = {db_cities, db_city_count, db_stadiums, db_stadium_count, db_clubs, db_club_count,
              db_nations, db_nation_count, db_comps, db_comp_count};
    city_ = {};
    city_.nation = 0;
    city_.climate_region = 0;
    nation_ = {};
    nation_.capital = 0;
    stadium_ = {};
    stadium_.city = 0;
    stadium_.capacity = 5000;
    // Both clubs play in division 0, the same number as the fixture's comp_id below, which makes
    // the match a league match of the home club. The postponement test relies on this and moves
    // comp_id to 1 to get a cup match.
    for (CLUB& c : clubs_) {
      c = {};
      c.nation = 0;
      c.stadium = 0;
      c.division = 0;
      c.status = CLUB_PROFESSIONAL;
    }
    // The tables now point into this test object, so they are valid only while it lives and must
    // not be freed as tables. Each count matches the size of its member.
    db_cities = &city_; db_city_count = 1;
    db_stadiums = &stadium_; db_stadium_count = 1;
    db_clubs = clubs_; db_club_count = 2;
    db_nations = &nation_; db_nation_count = 1;
    comps_[0] = {}; comps_[1] = {};
    db_comps = comps_; db_comp_count = 2;
    fixture_ = new_fixture();
    fixture_.comp_id = 0;
    fixture_.stadium_id = 0;
    fixture_.home_id = 0;
    fixture_.away_id = 1;
    fixture_.day = 100;
    // The date is saved before the climate text is read: if the assertion below fails, the test
    // body is skipped but TearDown still runs and needs a good value to restore.
    saved_date_ = current_date;
    current_date.set(100, 2001);
    ASSERT_EQ(read_text(weather_, kClimate), 0);
  }
  // Puts every pointer back together with its count; leaving one behind would give later tests a
  // table inside a destroyed object.
  void TearDown() override {
    current_date = saved_date_;
    db_cities = saved_.cities; db_city_count = saved_.city_count;
    db_stadiums = saved_.stadiums; db_stadium_count = saved_.stadium_count;
    db_clubs = saved_.clubs; db_club_count = saved_.club_count;
    db_nations = saved_.nations; db_nation_count = saved_.nation_count;
    db_comps = saved_.comps; db_comp_count = saved_.comp_count;
  }
  // Replaces the whole list with the four draws of the single city: wind, rain, temperature class,
  // and a fourth one from 0 to 2 that picks the kind of snow or sleet in frost.
  void draws(uint8_t d0, uint8_t d1, uint8_t d2, uint8_t d3) {
    weather_.city_draws = {d0, d1, d2, d3};
  }

  struct Saved {
    CITY* cities; int32_t city_count;
    STADIUM* stadiums; int32_t stadium_count;
    CLUB* clubs; int32_t club_count;
    NATION* nations; int32_t nation_count;
    COMP_RECORD* comps; int32_t comp_count;
  } saved_{};
  CITY city_{};
  NATION nation_{};
  STADIUM stadium_{};
  CLUB clubs_[2]{};
  COMP_RECORD comps_[2]{};
  FIXTURE fixture_{};
  DATE saved_date_{};
  WEATHER weather_;
};

// A period line holds its start day, five wind, five rain and seven temperature thresholds, so
// temperature[6] of the fourth period is the closing H99. The unary plus makes small integer types
// print as numbers instead of characters.
TEST(Weather, ReadsTheClimateFile) {
  WEATHER w;
  ASSERT_EQ(read_text(w, kClimate), 0);
  ASSERT_EQ(w.region_count, 1);
  EXPECT_STREQ(w.regions[0].name, "Maritime");
  EXPECT_EQ(+w.regions[0].periods[3].start_day, 330);
  EXPECT_EQ(+w.regions[0].periods[3].temperature[6], 99);
}

// A period runs from its start day to the day before the next start. Days before the first start
// belong to the last period of the list: day 59 is still winter (3), day 60 is spring (0).
TEST(Weather, PeriodsByDayOfYear) {
  WEATHER w;
  ASSERT_EQ(read_text(w, kClimate), 0);
  const struct { int day, period; } cases[] = {{0, 3}, {59, 3}, {60, 0}, {149, 0}, {150, 1},
                                               {239, 1}, {240, 2}, {329, 2}, {330, 3}, {365, 3}};
  for (const auto& c : cases) EXPECT_EQ(WEATHER::period_of(w.regions[0], c.day), c.period) << c.day;
}

TEST(Weather, MalformedFilesFail) {
  const std::string region = "0 Maritime\n";
  const std::string period = "Spring 60, W20, W40, W60, W80, W90, P30, P50, P60, P70, P80, H5, H10, H30, H50, H70, H90, H95\n";
  const std::string p2 = "Summer 150, W20, W40, W60, W80, W90, P30, P50, P60, P70, P80, H5, H10, H30, H50, H70, H90, H95\n";
  const std::string p3 = "Autumn 240, W20, W40, W60, W80, W90, P30, P50, P60, P70, P80, H5, H10, H30, H50, H70, H90, H95\n";
  const std::string p4 = "Winter 330, W20, W40, W60, W80, W90, P30, P50, P60, P70, P80, H5, H10, H30, H50, H70, H90, H95\n";
  // Each text breaks one rule and is otherwise well formed where that matters, so that a failure
  // points at that rule. The last two carry a threshold of 300 and a start day of 400, both out of
  // range.
  const std::string bad[] = {
      "",                                                        // no count
      "0\n" + region + period + p2 + p3 + p4,                   // no regions
      "100000\n" + region,                                       // count beyond the cap
      "1\n" + region + period + p2 + p3,                          // a period missing
      "1\n" + region + period + p2 + p3 + "Winter 330, W20, W40\n",  // fields missing
      "1\n" + region + p2 + period + p3 + p4,                     // start days not ascending
      "1\n" + region + period + p2 + p3 +
          "Winter 330, W20, W40, W60, W80, W300, P30, P50, P60, P70, P80, H5, H10, H30, H50, H70, H90, H95\n",
      "1\n" + region + period + p2 + p3 +
          "Winter 400, W20, W40, W60, W80, W90, P30, P50, P60, P70, P80, H5, H10, H30, H50, H70, H90, H95\n",
  };
  // A fresh object for each text, so that a region count of 0 can't be left over from, or hidden
  // by, an earlier read.
  for (const std::string& text : bad) {
    WEATHER w;
    EXPECT_NE(read_text(w, text), 0) << text;
    EXPECT_EQ(w.region_count, 0);
  }
  // A later region that cannot be read ends the list behind the good ones.
  WEATHER w;
  // The header promises two regions and the second breaks off. This still counts as success,
  // unlike a broken first region, so a caller has to use region_count and not the number in the
  // file.
  EXPECT_EQ(read_text(w, "2\n" + region + period + p2 + p3 + p4 + "1 Second\nSpring 1\n"), 0);
  EXPECT_EQ(w.region_count, 1);
  // Long names are cut to 25 characters.
  EXPECT_EQ(read_text(w, "1\n0 ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef\n" + period + p2 + p3 + p4), 0);
  // The same object is read a second time, and region 0 now holds the new file's name. Of the 32
  // characters A to Y remain.
  EXPECT_EQ(std::string(w.regions[0].name), "ABCDEFGHIJKLMNOPQRSTUVWXY");
}

TEST(Weather, Temperatures) {
  FIXTURE f = new_fixture();
  // The degrees come from class times day, modulo the width of the class's range, plus its lowest
  // value. Class 2 on day 100 gives 200 % 7 + 7 = 11. A class outside the known ones, here 9,
  // gives -100.
  const struct { int cls, day, slot, degrees; } cases[] = {
      {0, 100, 0, 100 % 6 + 1},  // class 0 follows the day, not a constant
      {0, 101, 0, 101 % 6 + 1},
      {1, 100, 0, 100 % 6 - 5},
      {2, 100, 0, 200 % 7 + 7},
      {3, 100, 0, 300 % 8 + 14},
      {6, 100, 0, 600 % 6 + 35},
      {9, 100, 0, -100},
  };
  for (const auto& c : cases) {
    f.day = static_cast<int16_t>(c.day);
    f.time_slot = static_cast<int8_t>(c.slot);
    EXPECT_EQ(match_temperature(c.cls, &f), c.degrees) << c.cls << " " << c.day;
  }
  // Evening: 12 degrees shows 9 (x 0.8), 9 degrees shows 7 (less 2).
  f.time_slot = 2;
  f.day = 3;  // class 3: 9 % 8 + 14 = 15 -> 12
  EXPECT_EQ(match_temperature(3, &f), 12);
  f.day = 2;  // class 2: 4 % 7 + 7 = 11 -> 8
  // 11 x 0.8 is 8.8, and the fraction is dropped, not rounded.
  EXPECT_EQ(match_temperature(2, &f), 8);
  f.day = 1;  // class 2: 9 -> 7
  EXPECT_EQ(match_temperature(2, &f), 7);
}

// Thresholds are cumulative and a draw belongs to the first one it is strictly below. Two mappings
// are not straight: the fifth rain band gives value 5, not 4 (draw 79 is below 80), and the first
// two temperature bands give class 1 and then class 0 (draw 0 gives 1, draw 5 gives 0). A draw at
// or above the last threshold falls back to wind 0, rain 0 and class 3.
TEST(Weather, BandsFromDraws) {
  CLIMATE_PERIOD p{};
  const int8_t wind[5] = {20, 40, 60, 80, 90}, rain[5] = {30, 50, 60, 70, 80},
               heat[7] = {5, 10, 30, 50, 70, 90, 95};
  for (int k = 0; k < 5; ++k) p.wind[k] = wind[k], p.precipitation[k] = rain[k];
  for (int k = 0; k < 7; ++k) p.temperature[k] = heat[k];
  const struct { uint8_t d0, d1, d2; int wind, rain, cls; } cases[] = {
      {0, 0, 0, 0, 0, 1},    {20, 30, 5, 1, 1, 0},   {59, 59, 29, 2, 2, 2},  {79, 69, 49, 3, 3, 3},
      {89, 79, 94, 4, 5, 6}, {90, 80, 95, 0, 0, 3},  {100, 100, 100, 0, 0, 3},
  };
  for (const auto& c : cases) {
    // The fourth draw takes no part in the bands and must come out unchanged as city_draw.
    const uint8_t d[4] = {c.d0, c.d1, c.d2, 2};
    int cls = -1;
    const MATCH_WEATHER w = WEATHER::weather_of(p, d, 0, &cls);
    EXPECT_EQ(+w.wind, c.wind) << +c.d0;
    EXPECT_EQ(+w.precipitation, c.rain) << +c.d1;
    EXPECT_EQ(cls, c.cls) << +c.d2;
    EXPECT_EQ(+w.city_draw, 2);
  }
}

TEST_F(WeatherWorld, FrostTurnsRainToSleetAndSnow) {
  // The day matters twice: it selects the winter period, and 336 % 6 - 5 = -5 keeps class 1 below
  // zero. A day with remainder 5 would give 0 degrees.
  fixture_.day = 336;  // winter: H1 30, so a draw below 30 is class 1 (below zero)
  // With winter's rain thresholds 10 to 50, draws 10, 25 and 45 mean rain 1, 2 and 5. Frost then
  // turns 2 into 6, 7 or 8 and 5 into 8, 7 or 9 according to the fourth draw. A dry draw stays 0
  // even in frost.
  const struct { uint8_t rain_draw, d3; int expected; } cases[] = {
      {10, 0, 6}, {25, 0, 6}, {25, 1, 7}, {25, 2, 8}, {45, 0, 8}, {45, 1, 7}, {45, 2, 9}, {0, 0, 0}};
  for (const auto& c : cases) {
    draws(0, c.rain_draw, 0, c.d3);
    MATCH_WEATHER w{};
    ASSERT_EQ(weather_.decide_match_weather(&w, &fixture_), 1);
    EXPECT_LT(w.temperature, 0);
    EXPECT_EQ(+w.precipitation, c.expected) << +c.rain_draw << " " << +c.d3;
  }
}

TEST_F(WeatherWorld, NoCityMeansStillDryMild) {
  // Both links are cut, the stadium's city and the nation's capital, so neither leads to a climate
  // region. A weather is still decided and returns 1, with the temperature of class 2 for the
  // fixture's day.
  stadium_.city = -1;
  nation_.capital = -1;
  MATCH_WEATHER w{};
  ASSERT_EQ(weather_.decide_match_weather(&w, &fixture_), 1);
  EXPECT_EQ(+w.wind, 0);
  EXPECT_EQ(+w.precipitation, 0);
  EXPECT_EQ(+w.temperature, match_temperature(2, &fixture_));
}

// An object that has read no climate text returns 0, against 1 for a decided weather.
TEST(Weather, NoRegionsWritesNothing) {
  WEATHER w;
  MATCH_WEATHER out{};
  FIXTURE f = new_fixture();
  EXPECT_EQ(w.decide_match_weather(&out, &f), 0);
}

TEST(Weather, PitchTable) {
  // The random number is passed in as r, so every row has a fixed answer. Several neighbouring
  // rows sit on both sides of a limit: the same heavy rain without heating leaves 17500
  // waterlogged but 17501 only muddy, and light rain on a heated ground of 30000 is damp at r 3
  // and normal at r 4.
  const struct { int8_t rain, temp; int32_t capacity; bool heating; int r; uint8_t pitch; } cases[] = {
      {5, 10, 30000, true, 0, PITCH_DAMP},       {5, 10, 20000, true, 0, PITCH_MUDDY},
      {5, 10, 17500, false, 0, PITCH_WATERLOGGED}, {5, 10, 17501, false, 0, PITCH_MUDDY},
      {1, 10, 30000, true, 3, PITCH_DAMP},       {1, 10, 30000, true, 4, PITCH_NORMAL},
      {1, 10, 1000, true, 5, PITCH_DAMP},        {1, 10, 1000, false, 19, PITCH_DAMP},
      {2, 10, 30000, true, 1, PITCH_NORMAL},     {3, 10, 1000, false, 2, PITCH_DAMP},
      {1, 0, 50000, false, 0, PITCH_DAMP},       {8, -3, 12500, false, 0, PITCH_FROZEN},
      {8, -3, 20000, false, 0, PITCH_MUDDY},     {8, -3, 1000, true, 0, PITCH_DAMP},
      {9, -3, 20000, false, 0, PITCH_SNOWY},     {9, -3, 40000, true, 0, PITCH_DAMP},
      {0, 29, 35000, false, 0, PITCH_HARD},      {0, 30, 35001, false, 0, PITCH_DRY},
      {0, 20, 1000, false, 0, PITCH_NORMAL},     {6, -1, 1000, false, 0, PITCH_NORMAL},
  };
  for (const auto& c : cases) {
    const MATCH_WEATHER w = {0, c.rain, c.temp, 0};
    EXPECT_EQ(WEATHER::pitch_of(w, c.capacity, c.heating, c.r), c.pitch)
        << +c.rain << " " << +c.temp << " " << c.capacity << " " << c.heating << " " << c.r;
  }
}

TEST_F(WeatherWorld, RoofKeepsPitchNormalAndMatchOn) {
  stadium_.retractable_roof = 1;
  draws(0, 79, 90, 0);  // a downpour on a small ground
  // This weather serves only the pitch call. should_postpone gets no weather, just the fixture,
  // which is why the city draws are set as well.
  MATCH_WEATHER w = {0, 5, 10, 0};
  EXPECT_EQ(weather_.get_pitch_condition(&w, &fixture_), PITCH_NORMAL);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(weather_.should_postpone(&fixture_), 0);
}

TEST_F(WeatherWorld, OnlyLeagueMatchesArePostponed) {
  fixture_.day = 336;
  // Rain draw 45 lies between winter's 40 and 50 and gives 5; temperature draw 0 brings frost, and
  // the fourth draw 2 then makes it 9.
  draws(0, 45, 0, 2);  // heavy snow, frost
  stadium_.capacity = 500;
  clubs_[0].status = 3;
  int postponed = 0;
  // The verdict depends on unscripted chance here, so the test only asks that more than half of
  // 200 tries are postponed. The cup match below must give 0 every time.
  for (int i = 0; i < 200; ++i) postponed += weather_.should_postpone(&fixture_) != 0;
  EXPECT_GT(postponed, 100);
  fixture_.comp_id = 1;  // a cup: not the home club's league
  for (int i = 0; i < 200; ++i) EXPECT_EQ(weather_.should_postpone(&fixture_), 0);
}

TEST(Weather, VerdictTable) {
  // Scripted draws: each chance(n) takes one answer; 0 is a hit.
  struct Case { int8_t wind, rain, temp; int32_t capacity; bool heating, pro; std::deque<int32_t> draws; uint8_t verdict; };
  // An empty draw list means the verdict is settled without chance, as for sleet or snow of kind 8
  // above 15000 places. The order of answers counts: at 7500 places a professional club is
  // abandoned on a first hit, while another club needs a hit and then a miss.
  const Case cases[] = {
      {0, 5, 10, 20001, false, false, {}, 0},
      {0, 5, 10, 1000, true, false, {}, 0},
      {0, 5, 14, 1000, false, false, {}, 0},
      {0, 5, 10, 1000, false, false, {0}, WEATHER_POSTPONED_WATERLOGGED},
      {0, 5, 10, 1000, false, false, {1}, 0},
      {0, 8, -1, 15001, false, false, {}, 0},
      {0, 8, -1, 10000, false, true, {1}, WEATHER_POSTPONED_BAD},
      {0, 8, -1, 10000, false, true, {0, 0}, WEATHER_ABANDONED_SNOW},
      {0, 8, -1, 10000, false, true, {0, 1}, 0},
      {0, 8, -1, 7500, false, false, {1}, WEATHER_POSTPONED_BAD},
      {0, 8, -1, 7500, false, false, {0, 1}, WEATHER_ABANDONED_SNOW},
      {0, 8, -1, 7500, false, false, {0, 0}, 0},
      {0, 8, -1, 7500, false, true, {0}, WEATHER_ABANDONED_SNOW},
      {0, 8, -1, 7500, false, true, {1, 0}, 0},
      {0, 8, -1, 7500, false, true, {1, 1}, WEATHER_POSTPONED_BAD},
      {4, 9, -1, 20000, true, false, {1}, 0},
      {4, 9, -1, 20000, true, false, {0, 1}, WEATHER_POSTPONED_BAD},
      {4, 9, -1, 20000, false, false, {0, 0}, WEATHER_ABANDONED_SNOW},
      {4, 9, -1, 20000, false, false, {0, 1}, 0},
      {0, 9, -1, 5000, false, false, {0}, WEATHER_ABANDONED_SNOW},
      {0, 9, -1, 5000, false, false, {1, 0}, 0},
      {0, 9, -1, 5000, false, false, {1, 1}, WEATHER_POSTPONED_BAD},
      {0, 3, 10, 100, false, false, {}, 0},
  };
  for (const Case& c : cases) {
    RANDOM_SCRIPT script;
    script.answers = c.draws;
    // The script is a local of this loop pass, so it has to be taken out again before it goes out
    // of scope, and before the expectations run.
    set_random_script(&script);
    const MATCH_WEATHER w = {c.wind, c.rain, c.temp, 0};
    const uint8_t v = WEATHER::weather_verdict(w, c.capacity, c.heating, c.pro);
    set_random_script(nullptr);
    EXPECT_EQ(v, c.verdict) << +c.wind << " " << +c.rain << " " << c.capacity;
    // The log gains an entry for each draw, so equal sizes prove that the verdict asked for
    // exactly the scripted number of chances, no more and no fewer.
    EXPECT_EQ(script.log.size(), c.draws.size());
  }
}

TEST_F(WeatherWorld, NewsTexts) {
  std::snprintf(clubs_[0].long_name, sizeof clubs_[0].long_name, "Rovers");
  std::snprintf(clubs_[1].long_name, sizeof clubs_[1].long_name, "United");
  std::snprintf(comps_[0].name, sizeof comps_[0].name, "First Division");
  // Parameters 0 and 1 name the home and away club, 2 the competition and 3 the reason. The flag
  // passed to the text functions chooses the headline (true) or the full sentence (false). The
  // item keeps its type throughout; the function called decides between postponed and abandoned
  // wording.
  NEWS_ITEM item(NEWS_MATCH_POSTPONED, 0);
  item.set_param(0, 0);
  item.set_param(1, 1);
  item.set_param(2, 0);
  item.set_param(3, WEATHER_POSTPONED_WATERLOGGED);
  EXPECT_EQ(WEATHER::postponement_news_text(item, true), "Rovers vs United First Division match postponed");
  EXPECT_EQ(WEATHER::postponement_news_text(item, false),
            "The First Division match between Rovers and United has been postponed due to a water-logged pitch.");
  item.set_param(3, WEATHER_ABANDON);  // the low bits alone, as the fixture keeps them
  EXPECT_EQ(WEATHER::abandonment_news_text(item, false),
            "The First Division match between Rovers and United was abandoned and will be replayed at a later date.");
  item.set_param(3, WEATHER_ABANDONED_FLOODLIGHTS);
  EXPECT_EQ(WEATHER::abandonment_news_text(item, false),
            "The First Division match between Rovers and United has been abandoned due to floodlight failure during "
            "the match.");
  EXPECT_EQ(weather_.postponement_news(&fixture_, WEATHER_POSTPONED_BAD), 0);  // no news store
}

TEST(Weather, SeasonEndForcesPlay) {
  auto date = [](int day, int year) {
    DATE d;
    d.set(day, year);
    return d;
  };
  // Within one year play is forced when fewer than 60 days remain: 140 - 80 = 60 is not enough,
  // 140 - 81 = 59 is. Across the new year the window is shorter, since day 341 is the first forced
  // one with 54 days left to day 30. The day after the end, and an end two years ahead, force
  // nothing.
  const struct { int end_day, end_year, day, year; bool play; } cases[] = {
      {140, 2001, 80, 2001, false}, {140, 2001, 81, 2001, true},  {140, 2002, 300, 2001, false},
      // An end on day 60 or earlier: the last weeks of the year before it and the days up to it.
      {30, 2002, 340, 2001, false}, {30, 2002, 341, 2001, true},  {30, 2002, 10, 2002, true},
      {30, 2002, 30, 2002, true},   {30, 2002, 31, 2002, false},  {30, 2003, 350, 2001, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WEATHER::season_end_forces_play(date(c.end_day, c.end_year), date(c.day, c.year)), c.play)
        << c.end_day << "/" << c.end_year << " on " << c.day << "/" << c.year;
}

TEST(Weather, Texts) {
  // The literal is split before C because C is a hex digit and would otherwise be read as part of
  // the \xB0 escape.
  EXPECT_EQ(WEATHER::get_weather_text({0, 0, 12, 0}), "Dry, 12\xB0" "C");
  EXPECT_EQ(WEATHER::get_weather_text({2, 0, -2, 0}), "Gusty, -2\xB0" "C");
  EXPECT_EQ(WEATHER::get_weather_text({4, 9, -5, 0}), "Gale, Heavy Snow, -5\xB0" "C");
  // Rain value 4 has no name, in keeping with the bands, which skip from 3 to 5. The text shows
  // the number instead of failing.
  EXPECT_EQ(WEATHER::get_weather_text({0, 4, 5, 0}), "Invalid WeatherSeasonPrecipitation: 4, 5\xB0" "C");
  EXPECT_EQ(WEATHER::get_pitch_text(PITCH_FROZEN), "Frozen");
  EXPECT_EQ(WEATHER::get_pitch_text(3), "Normal");
}

TEST(Weather, DailyDriftStaysInRange) {
  WEATHER w;
  // Two cities of four draws, several starting on a limit so that a step outwards is likely to be
  // tried. Held as unsigned bytes, a step below 0 would wrap to 255, so the upper bound alone
  // catches both directions.
  w.city_draws = {100, 0, 50, 2, 100, 100, 100, 0};
  for (int day = 0; day < 50; ++day) w.daily_update();
  for (std::size_t i = 0; i < w.city_draws.size(); ++i)
    EXPECT_LE(w.city_draws[i], i % 4 == 3 ? 2 : 100);
}

}  // namespace

// The generated climate file: every region reads, each band takes its share of the drifting
// city draws, and the south has its winter in the middle of the year.
TEST(GeneratedClimate, ReadsWholeWithTheSharesOfItsTableAndSouthernSeasonsShifted) {
  CLIMATE_TABLE table;
  std::string error;
  ASSERT_TRUE(read_climate_table(kv_climate_table, table, error)) << error;
  WEATHER w;
  // The table is written out as climate text and read back by the game's own reader, so writer and
  // reader are checked against each other.
  ASSERT_EQ(read_text(w, weather_config_text(table)), 0);
  ASSERT_EQ(w.region_count, static_cast<int32_t>(table.regions.size()));
  // below[t] is the share of drifting draws less than t. Draws run from 0 to 100, so the array
  // needs the indices 0 to 101 and the last entry must be 1.
  const std::array<double, 102> below = drift_distribution();
  EXPECT_NEAR(below[101], 1.0, 1e-9);
  for (std::size_t r = 0; r < table.regions.size(); ++r) {
    const CLIMATE_REGION& region = w.regions[r];
    EXPECT_EQ(std::string(region.name), table.regions[r].name);
    // Period 1 (day 152 on) is summer in the north and winter in the south.
    const int season = table.regions[r].south ? 0 : 2;
    // A season's shares are stored in one row: five for wind from index 0, five for rain from 5
    // and seven for temperature from 10.
    const auto& shares = table.regions[r].shares[static_cast<std::size_t>(season)];
    const CLIMATE_PERIOD& period = region.periods[1];
    // A draw below the first threshold falls in the first band, so below[threshold] is that band's
    // real share. Thresholds are whole numbers and can't hit a share exactly, hence the tolerance
    // of 0.04.
    EXPECT_NEAR(below[static_cast<std::size_t>(period.precipitation[0])], shares[5] / 100.0, 0.04) << region.name;
    EXPECT_NEAR(below[static_cast<std::size_t>(period.wind[0])], shares[0] / 100.0, 0.04) << region.name;
    // The second temperature threshold closes the first two bands together, so it is compared with
    // the sum of their shares.
    EXPECT_NEAR(below[static_cast<std::size_t>(period.temperature[1])], (shares[10] + shares[11]) / 100.0, 0.04)
        << region.name;
  }
  // Bad tables say why.
  for (const char* bad : {"nations England\n", "region A north\nwinter wind 50 50 0 0 0 rain 100 0 0 0 0\n",
                          "region A north\nwinter wind 50 50 0 0 1 rain 100 0 0 0 0 temperature 100 0 0 0 0 0 0\n",
                          "region ThisNameIsLongerThanTwentyFive north\n", "region A east\n", "region A north\n",
                          "region Co\xff\xffntinental north\n"})
    EXPECT_FALSE(parse_climate_table(bad, table, error)) << bad;
}

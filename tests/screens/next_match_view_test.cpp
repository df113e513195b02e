// The Next Match view's rows over the keys world: the rule lines, the aggregate, the
// weather at 13 and 14 days, the referee's words, both sides' team news and the
// availability test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../database/world_fixture.h"
#include "comp/comp.h"
#include "comp/fixture.h"
#include "comp/key_nation.h"
#include "database/person_names.h"
#include "database/club.h"
#include "database/official.h"
#include "database/staff.h"
#include "game/comp_creators.h"
#include "match/discipline.h"
#include "match/injury_manager.h"
#include "match/ruling_body.h"
#include "match/weather.h"
#include "screens/club_screen_slots.h"
#include "screens/next_match_view.h"
#include "screens/player_availability.h"
#include "state/game_globals.h"

namespace {

// One number serves as the competition's record id, its index in the registry and the comp_id of
// the fixtures built here. The three must agree for the view to find the league.
constexpr int32_t kLeague = 3;

// A running competition with a ruling body and, when asked, a best-of-three series.
class SeriesComp : public COMP {
 public:
  bool has_team(const CLUB*) override { return false; }
  int team_standing(const CLUB*) override { return 0; }
  bool best_of_three_wins(const FIXTURE*, int8_t* home, int8_t* away) override {
    // A negative home_wins means that no series is kept. The outputs are then left untouched, so a
    // caller may read them only after true.
    if (home_wins < 0) return false;
    *home = home_wins;
    *away = away_wins;
    return true;
  }
  // The series test writes these directly before it asks for the rows. The default of -1 leaves
  // the other tests without a series.
  int8_t home_wins = -1, away_wins = -1;
};

// The tests build a FIXTURE by value, change the fields under test and read the resulting rows
// back as text. SetUp leaves one running competition and two English clubs, and what a test
// creates in the global managers is released in TearDown.
class NextMatchView : public WorldTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/keys"), 1);
    register_comp_hooks();
    ASSERT_EQ(create_key_nation_table(), 1);
    current_date = DATE(10, 9, 2000, -1);
    // One slot for each database competition, all null but the league's. running_competitions
    // points into this vector's storage, so the vector must not be resized after SetUp.
    registry.assign(static_cast<std::size_t>(db_comp_count), nullptr);
    league.record_id = kLeague;
    league.ruling_body = RB_INDEX_ENGLAND;
    registry[kLeague] = &league;
    running_competitions = registry.data();
    running_competition_count = db_comp_count;
    // The scan leaves out the last db_nation_club_count records and stops at the second English
    // club. The first one found becomes the home side.
    for (int32_t c = 0; c < db_club_count - db_nation_club_count && clubs.size() < 2; ++c)
      if (db_clubs[c].nation == idx::ENGLAND) clubs.push_back(c);
    // home() and away() index this vector unchecked. A failed ASSERT here keeps googletest from
    // running the test body.
    ASSERT_EQ(clubs.size(), 2u);
  }
  // googletest calls this even when an ASSERT in SetUp has failed. Most tests never create a
  // weather object, and deleting a null pointer does nothing.
  void TearDown() override {
    delete weather;
    weather = nullptr;
    destroy_discipline();
    destroy_injury_manager();
    // The registry is a member and goes with the test object, so the global pointer must be
    // dropped before then.
    running_competitions = nullptr;
    running_competition_count = 0;
    // The table and the date are globals too, and are put back to their defaults so that no later
    // test starts from this one's values.
    for (KEY_NATION& k : key_nations) k = KEY_NATION();
    current_date = DATE();
    WorldTest::TearDown();
  }

  CLUB* home() const { return &db_clubs[clubs[0]]; }
  CLUB* away() const { return &db_clubs[clubs[1]]; }
  // The home side's league fixture the days ahead: five named, three used.
  FIXTURE fixture(int days_ahead = 3) const {
    FIXTURE f = new_fixture();
    f.comp_id = kLeague;
    f.home_id = clubs[0];
    f.away_id = clubs[1];
    const DATE on = current_date.add_days(static_cast<int16_t>(days_ahead));
    // A fixture stores its date as a day of the year and a year. Both come from the same DATE, so
    // a match beyond New Year still gets a matching pair.
    f.day = static_cast<int16_t>(on.get_day_of_year());
    f.year = static_cast<int16_t>(on.get_year());
    // Round code 10 stands for a single match in these tests; the rule cases use 13 for a first
    // leg and 14 for a second.
    f.round_code = 10;
    f.rules = 0x35;
    f.tie_rules = 0;
    return f;
  }
  static std::string text(const COMP_TEXT& t) { return t.get_text() ? t.get_text() : ""; }
  // The value of the row with the label, "(none)" without such a row.
  std::string row(const FIXTURE& f, const char* label) const {
    // The first row with the label wins. Labels are compared whole, with their two leading spaces.
    for (const NEXT_MATCH_ROW& r : next_match_rows(home(), 0, f, current_date))
      if (r.label == label) return text(r.value);
    return "(none)";
  }
  // Team news headings have no label of their own, so they are recognised by an empty label and
  // the word "News" in the heading.
  std::vector<std::string> news(const FIXTURE& f) const {
    std::vector<std::string> out;
    for (const NEXT_MATCH_ROW& r : next_match_rows(home(), 0, f, current_date))
      if (r.label.empty() && text(r.heading).find("News") != std::string::npos) out.push_back(text(r.heading));
    return out;
  }
  STAFF* squad_player(const CLUB* club, int n) const {
    // Counts from 0 over first-team players only. seen++ stands last in the condition, so empty
    // slots and reserves do not advance it: with slot 0 empty and slot 1 a reserve, n = 0 gives
    // the player in slot 2. The result is null when there are too few, which the callers assert
    // against.
    for (int i = 0, seen = 0; i < CLUB_SQUAD_SIZE; ++i)
      if (STAFF* p = staff_at(club->squad[i]); p && !(p->squad_flags & SQUAD_RESERVES) && seen++ == n) return p;
    return nullptr;
  }
  // A new injury manager gives one player in a hundred an injury by chance: none of the two
  // sides' players starts injured, whatever the tests before drew.
  void create_injury_manager_without_chance() const {
    // The manager must exist before injure() is called; TearDown destroys it.
    create_injury_manager();
    for (const CLUB* club : {home(), away()})
      for (int i = 0; i < CLUB_SQUAD_SIZE; ++i)
        if (const STAFF* p = staff_at(club->squad[i]); p && injury_manager->get_current_injury(p))
          injury_manager->end_injury(p, 0);
  }
  // Injures the person from days_ago: out for `out` days, fully fit after `total`.
  static void injure(STAFF* person, int days_ago, int out, int total) {
    const int32_t slot = injury_manager->injure_player(0, 0, person, nullptr, 0, 0, 0, 0);
    // A failed ASSERT returns from this helper only, and the calling test goes on with the failure
    // recorded.
    ASSERT_GE(slot, 0);
    // The manager hands out its record as const. The cast lets the test replace the dates and
    // lengths it was given with exact ones.
    auto* injury = const_cast<CURRENT_INJURY*>(injury_manager->get_current_injury(person));
    ASSERT_NE(injury, nullptr);
    // Both lengths run from this date, not from today: 20 days ago with 35 days out leaves 15 days
    // still to miss.
    injury->date = current_date.subtract_days(static_cast<int16_t>(days_ago));
    injury->light_day = static_cast<int16_t>(out);
    injury->total_days = static_cast<int16_t>(total);
  }

  std::vector<int32_t> clubs;
  std::vector<COMP*> registry;
  // The registry holds this member's address, so the tests can change the league and the next call
  // for rows sees it.
  SeriesComp league;
};

// tie_rules and round_code go into the fixture as they stand, and lines holds the whole expected
// text in order.
struct RuleCase {
  const char* what;
  int16_t tie_rules;
  int16_t round_code;
  bool replay;
  std::vector<std::string> lines;  // between the restriction line and the substitutes line
};

TEST_F(NextMatchView, TheRuleLinesNameEachDecidingRuleAfterTheOnesBefore) {
  const std::string home_name = home()->short_name, away_name = away()->short_name;
  // A deciding rule says "level after ninety minutes" until extra time, penalties or the like has
  // come before it, and then "still level". Tie rules 0x01 give penalties alone; 0x03 puts extra
  // time first, so the penalties line changes its wording. An away goals line does not change the
  // wording of the next rule: in the second leg with 0x03, extra time still reads "after ninety
  // minutes".
  const RuleCase cases[] = {
      {"league match", 0, 10, false, {}},
      {"penalties alone", 0x01, 10, false, {"Penalty shoot-out if scores are level after ninety minutes"}},
      {"extra time and penalties",
       0x03,
       10,
       false,
       {"Extra time played if scores are level after ninety minutes", "Penalty shoot-out if scores are still level"}},
      {"golden goal", 0x82, 10, false, {"Golden goal extra time played if scores are level after ninety minutes"}},
      {"second leg, away goals at ninety minutes",
       0x03,
       14,
       false,
       {"Away goals used if scores are level after ninety minutes",
        "Extra time played if scores are level after ninety minutes", "Penalty shoot-out if scores are still level"}},
      {"second leg, away goals after extra time",
       0x4003,
       14,
       false,
       {"Extra time played if scores are level after ninety minutes",
        "Away goals used if scores are level after extra time", "Penalty shoot-out if scores are still level"}},
      {"second leg, away goals never", 0x0004, 14, false, {}},
      {"first leg has no away goals line", 0x0000, 13, false, {}},
      {"US shoot-out alone", 0x20, 10, false, {"US-style shoot-out if scores are level after ninety minutes"}},
      {"replay alone", 0, 10, true, {"Match replayed if scores are level after ninety minutes"}},
      {"replay after penalties",
       0x01,
       10,
       true,
       {"Penalty shoot-out if scores are level after ninety minutes", "Match replayed if scores are still level"}},
      {"home seed alone",
       0x0800,
       14,
       false,
       {"Away goals used if scores are level after ninety minutes",
        home_name + " win if scores are level after ninety minutes, due to higher seeding"}},
      {"away seed after extra time",
       0x1002,
       10,
       false,
       {"Extra time played if scores are level after ninety minutes",
        away_name + " win if scores are still level, due to higher seeding"}},
  };
  for (const RuleCase& c : cases) {
    FIXTURE f = fixture();
    f.tie_rules = c.tie_rules;
    f.round_code = c.round_code;
    // Added with OR, because the same field also carries the numbers of substitutes checked in the
    // last line.
    if (c.replay) f.rules = static_cast<int16_t>(f.rules | FIXTURE_RULE_REPLAY_ON_DRAW);
    std::vector<std::string> expected = {"No player restrictions"};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    expected.push_back("5 subs named, maximum 3 used");
    // Whole vectors are compared, so an extra, missing or misplaced line fails the case.
    EXPECT_EQ(match_rule_lines(f), expected) << c.what;
  }
}

TEST_F(NextMatchView, TheRulesRowsFollowTheLabelOnce) {
  FIXTURE f = fixture();
  f.tie_rules = 0x03;
  const std::vector<NEXT_MATCH_ROW> rows = next_match_rows(home(), 0, f, current_date);
  std::size_t at = 0;
  while (at < rows.size() && rows[at].label != "  Match Rules") ++at;
  ASSERT_LT(at + 3, rows.size());
  EXPECT_EQ(text(rows[at].value), "No player restrictions");
  // Tie rules 0x03 give four lines: restrictions, extra time, penalties and substitutes. The first
  // shares the label's row, and the other three follow with empty labels.
  for (std::size_t k = at + 1; k <= at + 3; ++k) EXPECT_EQ(rows[k].label, "");
  EXPECT_EQ(rows[at + 4].label, "  Last Meeting");
}

TEST_F(NextMatchView, TheAggregateAndTheBestOfThreeSeries) {
  const std::string home_name = home()->short_name, away_name = away()->short_name;
  struct Case {
    uint8_t home_aggregate, away_aggregate;
    int16_t tie_rules;
    int8_t home_wins, away_wins;
    std::string expected;
  };
  // With 255 on both sides and no series there is no row at all. The leader's figure comes first
  // whichever side leads, so 1-3 reads as the away side leading 3-1. With tie rules 0x10 the
  // series replaces the aggregate, and a competition that keeps none reads the same as one at 0-0.
  const Case cases[] = {
      {255, 255, 0, -1, -1, "(none)"},
      {2, 2, 0, -1, -1, "2-2 on aggregate"},
      {1, 3, 0, -1, -1, away_name + " lead 3-1 on aggregate"},
      {4, 0, 0, -1, -1, home_name + " lead 4-0 on aggregate"},
      {255, 255, 0x10, -1, -1, "Best of three games to be played"},  // the competition keeps no series
      {255, 255, 0x10, 0, 0, "Best of three games to be played"},
      {255, 255, 0x10, 0, 1, away_name + " lead 1-0 in best of three games"},
      {255, 255, 0x10, 1, 0, home_name + " lead 1-0 in best of three games"},
      {255, 255, 0x10, 1, 1, "1-1 in best of three games"},
  };
  for (const Case& c : cases) {
    FIXTURE f = fixture();
    f.home_aggregate = c.home_aggregate;
    f.away_aggregate = c.away_aggregate;
    f.tie_rules = c.tie_rules;
    // The wins belong to the competition and not to the fixture, so they must be set before row()
    // builds the text.
    league.home_wins = c.home_wins;
    league.away_wins = c.away_wins;
    // The braces turn the uint8_t values into int, as a stream would print them as characters.
    EXPECT_EQ(row(f, "  Aggregate"), c.expected) << int{c.home_aggregate} << "-" << int{c.away_aggregate};
  }
}

TEST_F(NextMatchView, TheWeatherIsForecastUpToThirteenDaysAheadAndThePitchOnlyOnTheDay) {
  weather = new WEATHER();
  // The expected texts are read from the new weather object itself, so the test holds whatever
  // conditions it starts with.
  const std::string known = WEATHER::get_weather_text(weather->match_weather);
  const std::string pitch = WEATHER::get_pitch_text(weather->pitch_condition);
  struct Case {
    int days;
    const char* label;
    std::string weather, pitch;
  };
  // Days 13 and 14 lie on either side of the forecast's limit. The label changes as soon as the
  // match is not today, and from then on the pitch has no row.
  const Case cases[] = {
      {0, "  Weather", known, pitch},
      {1, "  Weather Forecast", known, "(none)"},
      {13, "  Weather Forecast", known, "(none)"},
      {14, "  Weather Forecast", "Unknown", "(none)"},
      {40, "  Weather Forecast", "Unknown", "(none)"},
  };
  for (const Case& c : cases) {
    const FIXTURE f = fixture(c.days);
    EXPECT_EQ(row(f, c.label), c.weather) << c.days;
    EXPECT_EQ(row(f, "  Pitch Condition"), c.pitch) << c.days;
  }
}

TEST_F(NextMatchView, TheDateRowCountsTheDaysToTheMatch) {
  for (int days : {0, 1, 2, 13}) {
    const std::string value = row(fixture(days), "  Date");
    // Today and tomorrow have words of their own, and the count of days starts at 2.
    const char* tail = days == 0 ? " (today)" : days == 1 ? " (tomorrow)" : nullptr;
    const std::string expected = tail ? tail : " (" + std::to_string(days) + " days)";
    // Without this check a value shorter than the tail would make the subtraction below wrap
    // round, and substr would throw.
    ASSERT_GE(value.size(), expected.size());
    // Only the end is compared, which leaves the form of the date before it free.
    EXPECT_EQ(value.substr(value.size() - expected.size()), expected) << days;
  }
}

TEST_F(NextMatchView, TheRefereeCarriesTheWordOfHisHarshness) {
  ASSERT_GT(db_official_count, 0);
  OFFICIAL& referee = db_officials[0];
  const std::string name = std::string(first_name_at(referee.first_name)->text) + " " +
                           second_name_at(referee.second_name)->text;
  FIXTURE f = fixture();
  EXPECT_EQ(row(f, "  Referee"), "(none)");  // none appointed yet
  // The referee is an index into db_officials, so 0 is a real appointment and not the lack of one.
  f.referee = 0;
  // The values sit on the edges of the bands: 20 is harsh, 15 to 19 strict, 6 to 14 without a
  // word, and 5 and below lenient.
  const std::pair<int, std::string> cases[] = {{20, " (Harsh)"}, {19, " (Strict)"}, {15, " (Strict)"}, {14, ""},
                                               {6, ""},          {5, " (Lenient)"}, {1, " (Lenient)"}};
  for (const auto& [harshness, word] : cases) {
    // The database record is changed in place; row() builds the rows anew on each call and so
    // picks up the new value.
    referee.values_36[1] = static_cast<uint8_t>(harshness);
    EXPECT_EQ(row(f, "  Referee"), name + word) << harshness;
  }
}

TEST_F(NextMatchView, TeamNewsListsEachPlayerOnceUnderHisFirstCategoryForBothSides) {
  create_injury_manager_without_chance();
  discipline = new DISCIPLINE;
  const FIXTURE f = fixture(10);
  // With nobody injured or banned even the headings are left out.
  EXPECT_TRUE(news(f).empty());

  STAFF* out = squad_player(home(), 0);
  STAFF* doubtful = squad_player(home(), 1);
  STAFF* healed = squad_player(home(), 2);
  // The one away player shows that the home side's view also covers its opponent.
  STAFF* banned_and_hurt = squad_player(away(), 0);
  ASSERT_TRUE(out && doubtful && healed && banned_and_hurt);
  // Injured 20 days ago: out for 35 from then is out 15 more, past the match in 10; a
  // player able to play by then but not fully fit until 4 days after it is doubtful; one
  // fit 3 days after it is neither.
  injure(out, 20, 35, 60);
  // Out for 5 more days, so back before the match in 10, but fully fit only in 14, which is 4 days
  // after it.
  injure(doubtful, 20, 25, 34);
  // One day less in total: fully fit in 13 days, 3 after the match, which is no longer doubtful.
  injure(healed, 20, 25, 33);
  // Out for 30 days from today, he would be listed as injured too. The suspension comes first and
  // must be his only line.
  injure(banned_and_hurt, 0, 30, 40);
  BAN b = empty_ban();
  b.matches = 1;
  // The ban names the ruling body that SetUp gave the league, so it covers this fixture.
  b.bodies[0] = RB_INDEX_ENGLAND;
  discipline->add_ban(banned_and_hurt->id, b);

  std::vector<std::string> lines;
  for (const NEXT_MATCH_ROW& r : next_match_rows(home(), 0, f, current_date))
    if (r.label.empty() && (text(r.value).find(" out (") != std::string::npos ||
                            text(r.value).find(" doubtful (") != std::string::npos ||
                            text(r.value).ends_with(" suspended")))
      lines.push_back(text(r.value));
  auto name = [](const STAFF* p) {
    char n[PERSON_NAME_CAPACITY] = "";
    staff_name(p, n, sizeof n, 1);
    return std::string(n);
  };
  // Four players were changed but three lines are expected: the healed one has none, and the
  // banned one is not listed a second time for his injury.
  ASSERT_EQ(lines.size(), 3u);
  // The home side comes before the away side, and within it the player who is out before the
  // doubtful one.
  EXPECT_TRUE(lines[0].starts_with(name(out) + " out (")) << lines[0];
  EXPECT_TRUE(lines[1].starts_with(name(doubtful) + " doubtful (")) << lines[1];
  EXPECT_EQ(lines[2], name(banned_and_hurt) + " suspended");
  const std::vector<std::string> headings = news(f);
  ASSERT_EQ(headings.size(), 2u);
  EXPECT_EQ(headings[0], std::string("  ") + home()->short_name + " News");
  EXPECT_EQ(headings[1], std::string("  ") + away()->short_name + " News");

  // The reserve side's view lists no news.
  int news_rows = 0;
  // Each comparison adds 1 for a row with a heading, so the sum counts the headings.
  for (const NEXT_MATCH_ROW& r : next_match_rows(home(), 1, f, current_date)) news_rows += r.heading.get_text() != nullptr;
  EXPECT_EQ(news_rows, 0);
  // A player moved to the reserve squad is left out of the first team's news.
  out->squad_flags = static_cast<uint8_t>(out->squad_flags | SQUAD_RESERVES);
  // The home side had two lines, out and doubtful; with the first player in the reserves only the
  // doubtful one is left.
  EXPECT_EQ(team_news_lines(home(), f, FORTHCOMING_PLACE{}, current_date).size(), 1u);
}

TEST_F(NextMatchView, AvailabilityRefusesTheInjuredAndTheSuspended) {
  create_injury_manager_without_chance();
  discipline = new DISCIPLINE;
  const FIXTURE f = fixture();
  STAFF* fit = squad_player(home(), 0);
  STAFF* injured = squad_player(home(), 1);
  STAFF* light = squad_player(home(), 2);
  STAFF* banned = squad_player(home(), 3);
  ASSERT_TRUE(fit && injured && light && banned);
  // Out for 9 more days, while the match is in 3.
  injure(injured, 1, 10, 20);
  injure(light, 12, 10, 20);  // past the days out: light training, may play
  BAN b = empty_ban();
  b.matches = 1;
  b.bodies[0] = RB_INDEX_ENGLAND;
  discipline->add_ban(banned->id, b);
  const DATE on = f.date();
  struct Case {
    const STAFF* person;
    const FIXTURE* fixture;
    const CLUB* club;
    const DATE* date;
    int expected;
  };
  // A missing person, club or date refuses the player, but a missing fixture does not: the fit
  // player is still available without one. The last three rows differ only in the person, so the
  // injury or the ban alone decides them.
  const Case cases[] = {
      {nullptr, &f, home(), &on, 0}, {fit, nullptr, home(), &on, 1}, {fit, &f, nullptr, &on, 0},
      {fit, &f, home(), nullptr, 0}, {fit, &f, home(), &on, 1},      {injured, &f, home(), &on, 0},
      {light, &f, home(), &on, 1},   {banned, &f, home(), &on, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(is_player_available_for_fixture(c.person, c.fixture, c.club, c.date), c.expected)
        << (c.person ? c.person->id : -1);
}

}  // namespace

// The view drawn on the front seat's screen over the tiny world.
#include "../game/menubar_fixture.h"

namespace {

// The screen's draw function takes no arguments, so the tests hand it the club, the side and the
// fixture through these variables. They must be set before draw() is called.
const CLUB* drawn_club = nullptr;
int drawn_reserve = 0;
const FIXTURE* drawn_fixture = nullptr;
void draw_view() { draw_next_match_view_of(drawn_club, drawn_reserve, drawn_fixture, 80, 545); }

class NextMatchDraw : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    sit(0);
    ASSERT_EQ(screen_manager.open_screen(draw_view, blank_event), 1);
  }
  void TearDown() override {
    // The fixture was a local of the test body and is gone by now, so the pointer is cleared
    // before the base class does anything with the screen.
    drawn_club = nullptr;
    drawn_fixture = nullptr;
    drawn_reserve = 0;
    MenubarTest::TearDown();
  }
  // Matches part of the text of any widget on the screen, labels and buttons alike.
  static bool shows(const std::string& part) {
    for (int i = 0; i < d().guio_count; ++i)
      if (std::string(d().guios[i].text).find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(NextMatchDraw, WithoutAFixtureOnlyTheSidesNoMatchesTextShows) {
  struct Case {
    CLUB* club;
    int reserve;
    const char* text;
  };
  // The wording follows both the side and the kind of club: the reserve flag gives "reserve" for a
  // club but "'B' international" for a national team.
  const Case cases[] = {
      {first_club(), 0, "There are no forthcoming matches to be played."},
      {first_club(), 1, "There are no forthcoming reserve matches to be played."},
      {first_national_team(), 1, "There are no forthcoming 'B' international matches to be played."},
  };
  for (const Case& c : cases) {
    drawn_club = c.club;
    drawn_reserve = c.reserve;
    draw();
    EXPECT_TRUE(shows(c.text)) << c.text;
    // widget() gives -1 when no widget carries the action, so neither button can be pressed here.
    EXPECT_EQ(widget(NEXT_MATCH_NEXT), -1);
    EXPECT_EQ(widget(NEXT_MATCH_PAST_MEETINGS), -1);
  }
}

TEST_F(NextMatchDraw, AFixtureShowsItsOpponentLinkedAndNoStepWithoutOtherFixtures) {
  CLUB* club = first_club();
  CLUB* other = nullptr;
  // Takes the first other club of the same nation and leaves national teams out; the loop ends as
  // soon as one is found.
  for (int32_t i = 0; i < db_club_count && !other; ++i)
    if (&db_clubs[i] != club && !is_national_team(&db_clubs[i]) && db_clubs[i].nation == club->nation)
      other = &db_clubs[i];
  ASSERT_NE(other, nullptr);
  FIXTURE f = new_fixture();
  f.home_id = club->id;
  f.away_id = other->id;
  f.stadium_id = club->stadium;
  const DATE on = current_date.add_days(5);
  f.day = static_cast<int16_t>(on.get_day_of_year());
  f.year = static_cast<int16_t>(on.get_year());
  drawn_club = club;
  // draw() reads the fixture through this pointer, so f must stay in scope until the last draw.
  drawn_fixture = &f;
  draw();
  const int title = widget(LINK_CLUB);
  ASSERT_GE(title, 0);
  // The title names the opponent, while "(Home)" tells where the viewed club plays. The club is
  // the home side here, so the away club's name appears.
  EXPECT_EQ(std::string(d().guios[title].text), std::string(other->short_name) + " (Home)");
  // The unary plus hands EXPECT_EQ a plain value instead of a reference to the field.
  EXPECT_EQ(d().guios[title].user_value2, +other->id);
  EXPECT_EQ(widget(NEXT_MATCH_PREVIOUS), -1);  // no fixture store: both step buttons greyed
  EXPECT_EQ(widget(NEXT_MATCH_NEXT), -1);
  // The greyed button keeps its text on the screen and loses only its action.
  EXPECT_TRUE(shows("<< "));
  EXPECT_EQ(widget(NEXT_MATCH_PROGRESS), -1);  // no league holds them
  EXPECT_GE(widget(NEXT_MATCH_PAST_MEETINGS), 0);
  EXPECT_TRUE(shows("Match Rules"));
  EXPECT_TRUE(shows("Last Meeting"));
}

}  // namespace

// The match day on the keys world with a scripted engine: gathering and its order, the
// background pass, the post-match chain and its order, abandoned and postponed matches,
// the engine switch, the quick and interest rules, and the live pacing with scripted
// engine values on the fake clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "comp/friendly.h"
#include "database/index_globals.h"
#include "match/engine/match_events.h"
#include "match/match_day.h"
#include "match/match_record.h"
#include "match/officials.h"
#include "match/weather.h"
#include "club/club_records.h"
#include "club/finance.h"
#include "people/human_manager.h"
#include "people/manager_manager.h"
#include "people/staff_records.h"
#include "people/scout_manager.h"
#include "platform/llist.h"
#include "platform/backend.h"
#include "platform/screen_manager.h"
#include "state/game_globals.h"
#include "state/human_slots.h"
#include "support/boxes.h"
#include "../comp/store_world.h"

namespace {

// What the scripted engine does with each match: the result it gives, and the log of
// everything the match day asked of it and of the competition and services.
struct Script {
  // One shared log for engine, competition and services, so that a test can compare the order
  // between them and not just what each of them received.
  std::vector<std::string> log;
  uint8_t last_step = 2;  // 2 finished, 8 abandoned
  int fieldable = 11;
  std::map<int32_t, uint8_t> step_of_home;  // a home club's match ends so instead
};
// The engine and service rows are plain function pointers, which cannot carry a test object with
// them. They reach the running test's script through this pointer, which is valid from SetUp to
// TearDown.
Script* g_script = nullptr;

// Stands behind the opaque engine pointer. It borrows the day's copy of the fixture and writes the
// result there, so that copy has to outlive the engine.
struct FakeEngine {
  FIXTURE* copy;
  int quick;
};

std::string club_tag(int32_t club) { return std::to_string(club); }

// A spy in the place of post-match row N logs the row's name and the match.
template <std::size_t N>
void service_spy(FIXTURE* f, MATCH_RECORD*) {
  // The row number is a template argument because a bare function pointer has no room for one. The
  // name is looked up when the spy runs, so the log follows the table's own names.
  g_script->log.push_back(std::string("service ") + post_match_services()[N].name + " " + club_tag(f->home_id));
}
template <std::size_t... N>
constexpr auto make_service_spies(std::index_sequence<N...>) {
  // Expands into one spy instance for each index, so element N of the array reports as row N.
  return std::array<void (*)(FIXTURE*, MATCH_RECORD*), sizeof...(N)>{service_spy<N>...};
}
constexpr auto service_spies = make_service_spies(std::make_index_sequence<24>());

// The services a played match reaches, in their order; the first five also after an
// abandoned match.
const std::vector<std::string> kServiceOrder = {
    "apply_player_match_effects",       "process_match_incidents",
    "CONTRACT_MANAGER::after_match",    "DISCIPLINE::process_match",
    "NATIONAL_TEAMS::after_match",      "INJURY_MANAGER::process_match",
    "RESERVE_COMP::process_fixture",    "PLAYER_STATS::update_after_match",
    "TRANSFER_MANAGER::add_appearance_payments", "CLUB_RECORDS::update_after_match",
    "STAFF_RECORDS::after_match",       "AWARD_MANAGER::process_match",
    "MANAGER_MANAGER::after_match",     "FINANCE::match_income",
    "SCOUT_MANAGER::after_match"};
// The first four services and then the injury manager. NATIONAL_TEAMS::after_match, which stands
// between them in the full order, is not called for an abandoned match.
const std::vector<std::string> kAbandonedServices = {"apply_player_match_effects", "process_match_incidents",
                                                     "CONTRACT_MANAGER::after_match", "DISCIPLINE::process_match",
                                                     "INJURY_MANAGER::process_match"};

// Builds an engine table whose matches end on their first step. Start allocates a FakeEngine, step
// writes the result, record fills the match record and end frees the engine. Entries not set here
// stay null, among them commentary_ready, which one live test supplies itself.
MATCH_DAY_ENGINE scripted_engine() {
  MATCH_DAY_ENGINE c{};
  c.start = [](FIXTURE* copy, int quick, int live, LLIST*) {
    g_script->log.push_back("start " + club_tag(copy->home_id) + (quick ? " quick" : " full") + (live ? " live" : ""));
    return reinterpret_cast<KV3_MATCH_ENGINE*>(new FakeEngine{copy, quick});
  };
  // Answers the step code for the home club if one is scripted, otherwise the common one. Code 8
  // marks the match abandoned by writing 253 into both goal fields; other codes leave a 2-1 home
  // win.
  c.step = [](KV3_MATCH_ENGINE* e, int8_t) -> uint8_t {
    auto* f = reinterpret_cast<FakeEngine*>(e);
    const auto it = g_script->step_of_home.find(f->copy->home_id);
    const uint8_t s = it != g_script->step_of_home.end() ? it->second : g_script->last_step;
    if (s == 8) {
      f->copy->home_goals = f->copy->away_goals = 253;
    } else {
      f->copy->home_goals = 2;
      f->copy->away_goals = 1;
    }
    return s;
  };
  // The live flag tells the builds made during a match from the final one. Only the final build
  // goes to the statistics store, and then the store's own answer is returned; without a store the
  // answer is 1.
  c.record = [](KV3_MATCH_ENGINE* e, MATCH_RECORD* r, int live) {
    auto* f = reinterpret_cast<FakeEngine*>(e);
    r->home = f->copy->home_id;
    r->away = f->copy->away_id;
    r->quick = static_cast<uint8_t>(f->quick);
    r->minute = 90;
    // The final build goes into the game's store, as the engine's does.
    if (!live && match_stats_store) return match_stats_store->write_record(f->copy, r, nullptr);
    return 1;
  };
  c.end = [](KV3_MATCH_ENGINE* e) { delete reinterpret_cast<FakeEngine*>(e); };
  c.quick = [](const KV3_MATCH_ENGINE* e) { return reinterpret_cast<const FakeEngine*>(e)->quick; };
  c.fieldable = [](const FIXTURE*) { return g_script->fieldable; };
  return c;
}

// A league whose results are logged.
class SpyLeague : public TestLeague {
 public:
  explicit SpyLeague(int32_t record) : TestLeague(record, 0) {}
  int process_fixture(const FIXTURE* f, const MATCH_RECORD*) override {
    g_script->log.push_back("process_fixture " + club_tag(f->home_id));
    return 1;
  }
};

// Runs a real MATCH_DAY over the store world with the engine, the post-match services and two
// leagues replaced by logging ones. A test files fixtures with put(), builds the day with day(),
// plays it and compares the log with what it expects.
class MatchDayTest : public StoreWorld {
 protected:
  void SetUp() override {
    StoreWorld::SetUp();
    g_script = &script;
    saved_engine = match_day_engine;
    match_day_engine = scripted_engine();
    saved_rows = post_match_services();
    ASSERT_LE(post_match_services().size(), service_spies.size());
    // The table is overwritten in place, which is why its rows were copied to saved_rows
    // beforehand. The assertion above it guarantees a spy for each row; a table of more than 24
    // rows would otherwise read past the array.
    for (std::size_t r = 0; r < post_match_services().size(); ++r) post_match_services()[r].run = service_spies[r];
    saved_engine_switch = match_engine_enabled;
    saved_running = game_running;
    // Off by default, so matches count as quick and nothing waits for a screen. Tests about human
    // or full matches switch it on.
    game_running = 0;
    fixture_manager = store;
    // The registry holds raw pointers to leagues that the spies vector owns. TearDown has to clear
    // both entries before the fixture object, and the leagues with it, goes away.
    for (const int32_t record : {idx::ENGLISH_PREMIER_DIVISION, idx::ENGLISH_FIRST_DIVISION}) {
      spies.push_back(std::make_unique<SpyLeague>(record));
      registry[static_cast<std::size_t>(record)] = spies.back().get();
    }
  }
  void TearDown() override {
    // The day goes first, while the scripted engine and the script are still in place, so that
    // anything it ends on the way out meets the functions that created it.
    delete match_day;
    match_day = nullptr;
    delete match_stats_store;
    match_stats_store = nullptr;
    destroy_officials_manager();
    // The store belongs to the base world and was merely lent to this global, so it is cleared
    // here and not deleted.
    fixture_manager = nullptr;
    post_match_services() = saved_rows;
    match_day_engine = saved_engine;
    match_engine_enabled = saved_engine_switch;
    game_running = saved_running;
    g_script = nullptr;
    for (const int32_t record : {idx::ENGLISH_PREMIER_DIVISION, idx::ENGLISH_FIRST_DIVISION})
      registry[static_cast<std::size_t>(record)] = nullptr;
    StoreWorld::TearDown();
  }
  // An unplayed fixture of today's afternoon.
  FIXTURE today_fixture(int32_t comp, int32_t home, int32_t away) {
    FIXTURE f = fixture(comp, home, away, current_date);
    // Set after fixture() has run, so that the result goes to a logging league whatever the base
    // helper left in the registry. Any competition other than the Premier Division gets the second
    // spy, so it serves these two divisions alone.
    registry[static_cast<std::size_t>(comp)] = comp == idx::ENGLISH_PREMIER_DIVISION ? spies[0].get() : spies[1].get();
    return f;
  }
  // The constructor gathers the slot from the store, so fixtures have to be filed before this
  // call. A second call deletes the previous day, and references to it or to its matches are dead
  // from then on.
  MATCH_DAY& day() {
    delete match_day;
    match_day = new MATCH_DAY(current_date, TIME_AFTERNOON);
    return *match_day;
  }
  // Each match in the day's order: its competition, then every service in the chain's
  // order, before the next match.
  void expect_handed_on_in_order(const MATCH_DAY& d) {
    // The expected list is built from the day's own order and compared as a whole. A service that
    // is missing, called twice or run before the competition has its result makes the lists
    // differ.
    std::vector<std::string> expected;
    for (const MATCH_DAY_MATCH& m : d.matches) {
      expected.push_back("process_fixture " + club_tag(m.copy.home_id));
      for (const std::string& name : kServiceOrder) expected.push_back("service " + name + " " + club_tag(m.copy.home_id));
    }
    std::vector<std::string> handed;
    for (const std::string& l : script.log)
      if (l.rfind("process_fixture", 0) == 0 || l.rfind("service", 0) == 0) handed.push_back(l);
    EXPECT_EQ(handed, expected);
  }
  // rfind with position 0 can match at the very start and nowhere else, so this is a test for a
  // prefix.
  std::vector<std::string> lines_starting(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& l : script.log)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }

  Script script;
  MATCH_DAY_ENGINE saved_engine{};
  std::vector<POST_MATCH_SERVICE> saved_rows;
  std::vector<std::unique_ptr<SpyLeague>> spies;
  uint8_t saved_engine_switch = 1;
  uint8_t saved_running = 0;
};

}  // namespace

TEST_F(MatchDayTest, AnEmptySlotBuildsNothingAndPlaysNothing) {
  MATCH_DAY& d = day();
  EXPECT_TRUE(d.matches.empty());
  EXPECT_TRUE(d.comps.empty());
  EXPECT_TRUE(d.groups.empty());
  EXPECT_EQ(d.show_fixtures_results(), 0);
  EXPECT_EQ(d.play_day(), 1);
  EXPECT_EQ(d.progress_shown, 0);
  EXPECT_TRUE(script.log.empty());
  // A slot outside the day and a question without a club are reported and answer nothing.
  put(today_fixture(idx::ENGLISH_PREMIER_DIVISION, english[0], english[1]));
  BoxRecorder boxes;
  // Slot 3 is not a period of the day. The constructor reports it and leaves an empty day that can
  // still be asked questions; asking it about club -1 gives the second of the two reports counted
  // below.
  MATCH_DAY bad(current_date, 3);
  EXPECT_TRUE(bad.matches.empty());
  EXPECT_EQ(bad.is_club_playing(-1), 0);
  EXPECT_EQ(boxes.count(), 2u);
  EXPECT_EQ(day().is_club_playing(english[1]), 1);
  // With the second argument set, only a match shown live counts. The club does play in this slot,
  // so the plain question answers 1 and this one 0.
  EXPECT_EQ(match_day->is_club_playing(english[1], 1), 0) << "not shown live";
}

// Four fixtures are filed and three are taken in, because the last already has a result. They are
// filed with the First Division in front, so the order found in the day must come from its own
// sorting.
TEST_F(MatchDayTest, TheSlotIsGatheredInOrderPlayedAndHandedOnInTheChainsOrder) {
  const int32_t a = english[0], b = english[1], c = english[2], e = english[3], f = english[4], g = english[5];
  put(today_fixture(idx::ENGLISH_FIRST_DIVISION, a, b));
  put(today_fixture(idx::ENGLISH_PREMIER_DIVISION, c, e));
  put(today_fixture(idx::ENGLISH_PREMIER_DIVISION, f, g));
  FIXTURE already = played(today_fixture(idx::ENGLISH_PREMIER_DIVISION, b, a));
  put(already);
  MATCH_DAY& d = day();
  ASSERT_EQ(d.match_count, 3) << "a played fixture is not taken in";
  ASSERT_EQ(d.groups.size(), 1u);
  ASSERT_EQ(d.comps.size(), 2u);
  // By competition first.
  EXPECT_EQ(d.comps[0].comp, std::min(idx::ENGLISH_PREMIER_DIVISION, idx::ENGLISH_FIRST_DIVISION));
  // The ranges include both ends. Each match also points back at its competition's entry inside
  // the comps vector, so that vector must not grow once the pointers have been set.
  for (const MATCH_DAY_COMP& comp : d.comps)
    for (int32_t k = comp.first_match; k <= comp.last_match; ++k) {
      EXPECT_EQ(d.matches[static_cast<std::size_t>(k)].copy.comp_id, comp.comp);
      EXPECT_EQ(d.matches[static_cast<std::size_t>(k)].comp, &comp);
    }
  EXPECT_EQ(d.play_day(), 1);
  EXPECT_EQ(d.finished, 3);
  for (const MATCH_DAY_MATCH& m : d.matches) {
    EXPECT_EQ(+m.fixture->home_goals, 2) << "the result is written back into the store";
    // The result survives in the store's fixture, while the record is gone once the services have
    // read it. A service must therefore not keep a pointer to the record after it returns.
    EXPECT_EQ(m.record, nullptr) << "the post-match pass frees the record";
  }
  expect_handed_on_in_order(d);
}

TEST_F(MatchDayTest, ASlotOfSeveralGroupsAndCompetitionsIsGatheredRefereedPlayedStoredAndHandedOnInOrder) {
  // A nation beside England with a club: its national team meets England's (the
  // internationals' group) and its club an English one (the continental clubs' group).
  int32_t other = -1;
  // Looks for a nation other than England that has a club, since one of the friendlies needs an
  // opponent from abroad.
  for (int32_t n = 0; n < db_nation_count && other < 0; ++n)
    if (n != idx::ENGLAND && club_of_nation(n) >= 0) other = n;
  ASSERT_GE(other, 0);
  create_officials_manager(nullptr);
  match_stats_store = new MATCH_STATS_STORE(nullptr, 400);
  spies.push_back(std::make_unique<SpyLeague>(idx::FRIENDLY));
  registry[static_cast<std::size_t>(idx::FRIENDLY)] = spies.back().get();
  // Changes just the round, so that the fixture filed first, with round 20, has to move behind the
  // other two Premier Division matches.
  auto with_round = [](FIXTURE f, int16_t round_code) {
    f.round_code = round_code;
    return f;
  };
  // Filed out of order: a later round first, the first division before the premier.
  put(with_round(today_fixture(idx::ENGLISH_PREMIER_DIVISION, english[0], english[1]), 20));
  put(today_fixture(idx::ENGLISH_FIRST_DIVISION, english[2], english[3]));
  put(today_fixture(idx::ENGLISH_PREMIER_DIVISION, english[5], english[4]));
  put(today_fixture(idx::ENGLISH_PREMIER_DIVISION, english[7], english[6]));
  FIXTURE international = fixture(idx::FRIENDLY, national(idx::ENGLAND), national(other), current_date, FIXTURE_KIND_INTERNATIONAL);
  put(international);
  put(fixture(idx::FRIENDLY, english[8], club_of_nation(other), current_date, FIXTURE_KIND_FRIENDLY));
  MATCH_DAY& d = day();
  ASSERT_EQ(d.match_count, 6);
  ASSERT_EQ(d.groups.size(), 3u);
  // Groups by their slots, each a run of matches split into its competitions in order.
  int32_t next_match = 0;
  // Walks the day as nested runs. The groups must cover the matches from 0 to match_count without
  // a gap or an overlap, and within a group the competitions must do the same; next_match and
  // in_comps hold where the following run has to begin.
  for (std::size_t g = 0; g < d.groups.size(); ++g) {
    const MATCH_DAY_GROUP& group = d.groups[g];
    if (g > 0) {
      // Strictly smaller, so two groups with the same slot would fail too: matches of one group
      // have to be gathered into a single run.
      EXPECT_LT(key_nations[d.groups[g - 1].key_nation].group_slot, key_nations[group.key_nation].group_slot);
    }
    EXPECT_EQ(group.first_match, next_match);
    next_match = group.last_match + 1;
    EXPECT_TRUE(std::is_sorted(d.matches.begin() + group.first_match, d.matches.begin() + group.last_match + 1,
                               compare_day_matches));
    int32_t in_comps = group.first_match;
    for (int32_t c = group.first_comp; c <= group.last_comp; ++c) {
      const MATCH_DAY_COMP& comp = d.comps[static_cast<std::size_t>(c)];
      EXPECT_EQ(comp.first_match, in_comps);
      in_comps = comp.last_match + 1;
      for (int32_t k = comp.first_match; k <= comp.last_match; ++k)
        EXPECT_EQ(d.matches[static_cast<std::size_t>(k)].copy.comp_id, comp.comp);
    }
    EXPECT_EQ(in_comps, group.last_match + 1);
  }
  EXPECT_EQ(next_match, d.match_count);
  // Six matches make four entries: the international, the friendly with the foreign club, one
  // First Division match and three in the Premier Division. The friendlies share a competition but
  // not a group, so they are not joined.
  EXPECT_EQ(d.comps.size(), 4u) << "the friendlies of two groups are two entries";
  const std::vector<MATCH_DAY_MATCH>& m = d.matches;
  EXPECT_EQ(m[0].copy.home_id, national(idx::ENGLAND)) << "the internationals' group comes first";
  EXPECT_EQ(m[1].copy.home_id, english[8]);
  for (const MATCH_DAY_COMP& comp : d.comps)
    if (comp.comp == idx::ENGLISH_PREMIER_DIVISION) {
      ASSERT_EQ(comp.last_match - comp.first_match, 2);
      EXPECT_EQ(m[static_cast<std::size_t>(comp.last_match)].copy.home_id, english[0]) << "the later round last";
    }
  for (const MATCH_DAY_MATCH& match : m) EXPECT_NE(+match.fixture->referee, -1) << "refereed";
  // All in the background, each stored in the ring and handed on in the day's order.
  EXPECT_EQ(d.play_day(), 1);
  EXPECT_EQ(d.finished, 6);
  EXPECT_EQ(lines_starting("start").size(), 6u);
  for (const std::string& l : lines_starting("start")) EXPECT_EQ(l.find("live"), std::string::npos) << l;
  std::vector<int32_t> slots;
  for (const MATCH_DAY_MATCH& match : m) {
    const FIXTURE& f = *match.fixture;
    // match_number is the place in the statistics ring, which can be used again. The clubs and the
    // date are compared as well, to prove that the place still holds this match.
    EXPECT_EQ(match_stats_store->is_match_of(f.match_number, f.home_id, f.away_id, f.day, f.year), 1)
        << "home " << f.home_id;
    slots.push_back(f.match_number);
  }
  std::sort(slots.begin(), slots.end());
  // After sorting, two matches sharing a place would stand next to each other. With room for 400
  // matches the six must not overwrite one another.
  EXPECT_EQ(std::adjacent_find(slots.begin(), slots.end()), slots.end()) << "a slot each";
  expect_handed_on_in_order(d);
}

TEST_F(MatchDayTest, ThePlayedMatchReachesTheServicesOfTheGame) {
  post_match_services() = saved_rows;
  // With the real rows back in the table, the services need their managers. Each one keeps a
  // counter, and a counter of 1 shows that the chain reached it exactly once; the national teams
  // stay at 0 because this is a match between clubs.
  create_national_teams();
  create_staff_records();
  create_manager_manager();
  create_finance();
  create_scout_manager();
  create_club_records();
  put(today_fixture(idx::ENGLISH_PREMIER_DIVISION, english[0], english[1]));
  EXPECT_EQ(day().play_day(), 1);
  EXPECT_EQ(lines_starting("process_fixture").size(), 1u);
  const CLUB_RECORD_TRACKER* home = club_records->tracker(club_at(english[0]));
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->season_matches, 1) << "the club records took the match";
  EXPECT_EQ(staff_records->matches_counted(), 1);
  EXPECT_EQ(manager_manager->matches_judged(), 1);
  EXPECT_EQ(finance->matches_booked(), 1);
  EXPECT_EQ(scout_manager->matches_reported(), 1);
  EXPECT_EQ(national_teams->internationals_counted(), 0) << "a club match";
  // Destroyed in the reverse of the order in which they were created.
  destroy_club_records();
  destroy_scout_manager();
  destroy_finance();
  destroy_manager_manager();
  destroy_staff_records();
  destroy_national_teams();
}

TEST_F(MatchDayTest, AnAbandonedMatchIsSetUpAgainAndSkipsTheLaterServices) {
  const int32_t a = english[0], b = english[1];
  put(today_fixture(idx::ENGLISH_PREMIER_DIVISION, a, b));
  // Step code 8 ends the match as abandoned. The competition must not hear of it, but players,
  // contracts, discipline and injuries still have to take in what happened on the pitch.
  script.last_step = 8;
  MATCH_DAY& d = day();
  d.play_day();
  EXPECT_TRUE(lines_starting("process_fixture").empty()) << "no result for the competition";
  std::vector<std::string> expected;
  for (const std::string& name : kAbandonedServices) expected.push_back("service " + name + " " + club_tag(a));
  EXPECT_EQ(lines_starting("service"), expected) << "no statistics, records, finances or awards";
  // The stored fixture keeps 253; a copy with every result byte 255 waits elsewhere.
  EXPECT_EQ(+d.matches[0].fixture->home_goals, 253);
  int again = 0;
  // The replay is found by its clubs and by result bytes of 255, which mean unplayed. The
  // abandoned original has 253 and does not count, and the replay must not inherit the conditions
  // flag of the match that was stopped.
  for (const FIXTURE& f : fixtures_of(a))
    if (f.away_id == b && f.home_goals == 255 && f.away_goals == 255 && f.home_goals_aet == 255 && f.home_penalties == 255 &&
        (f.rules & FIXTURE_RULE_CONDITIONS) == 0)
      ++again;
  EXPECT_EQ(again, 1);
  // A restored game finds the abandoned fixture on its old day and does not play it again.
  script.log.clear();
  // Gathering again on the same date finds nothing: the original is marked 253, and the replay
  // lies on another date or in another slot.
  MATCH_DAY& restored = day();
  EXPECT_EQ(restored.match_count, 0);
}

TEST_F(MatchDayTest, AFixturePostponedAlreadyIsNotTakenAgain) {
  FIXTURE postponed = today_fixture(idx::ENGLISH_PREMIER_DIVISION, english[0], english[1]);
  // 254 marks a postponed match, as 253 marks an abandoned one and 255 an unplayed one. Only the
  // last of these is taken in.
  postponed.home_goals = 254;
  put(postponed);
  EXPECT_EQ(day().match_count, 0);
}

// Covers the loop between the two passes. A human's match met in the background is sent back for
// showing; here no screen takes it, so restarted must stop it from being sent back a second time,
// or play_day() would never end.
TEST_F(MatchDayTest, AHumanMatchGoesBackToTheLivePassOnceThenPlaysInTheBackground) {
  const int32_t a = english[0], b = english[1];
  put(today_fixture(idx::ENGLISH_PREMIER_DIVISION, a, b));
  ASSERT_TRUE(create_human_manager());
  construct_human_slot_states();
  make_human_manager(a);
  game_running = 1;
  struct Case {
    uint8_t engine_switch;
    const char* expected_start;
  };
  for (const Case c : {Case{1, "start "}, Case{0, "start "}}) {
    SCOPED_TRACE(+c.engine_switch);
    match_engine_enabled = c.engine_switch;
    script.log.clear();
    MATCH_DAY& d = day();
    ASSERT_EQ(d.match_count, 1);
    EXPECT_EQ(d.matches[0].human, 1);
    d.matches[0].fixture->home_goals = 255;  // unplayed again for the next case
    EXPECT_EQ(d.play_day(), 1) << "no endless restart without a screen to show it";
    EXPECT_EQ(d.finished, 1);
    // With the switch on the match has been sent back once, so restarted is 1; with it off it is
    // 0. Either way a single full simulation is logged.
    EXPECT_EQ(d.matches[0].restarted, c.engine_switch) << "with the switch off it is played like any other";
    ASSERT_EQ(lines_starting("start").size(), 1u);
    EXPECT_EQ(lines_starting("start")[0], "start " + club_tag(a) + " full") << "a human's match is simulated in full";
    // The first case wrote a 2-1 result into the store. Without marking the fixture unplayed
    // again, the day built for the second case would be empty.
    d.matches[0].fixture->home_goals = 255;
  }
  destroy_human_slot_states();
  destroy_human_manager();
}

// With ten available players the match is skipped before an engine is started, so neither the
// competition nor a service hears of it. The day still completes, and the goals stay at 255.
TEST_F(MatchDayTest, ASideThatCannotFieldElevenLeavesItsMatchUnplayed) {
  put(today_fixture(idx::ENGLISH_PREMIER_DIVISION, english[0], english[1]));
  script.fieldable = 10;
  MATCH_DAY& d = day();
  BoxRecorder boxes;
  EXPECT_EQ(d.play_day(), 1);
  EXPECT_EQ(boxes.count(), 0u);
  EXPECT_EQ(+d.matches[0].fixture->home_goals, 255);
  EXPECT_TRUE(script.log.empty());
}

TEST_F(MatchDayTest, TheProgressCountsTheWholeSlotsFinishedMatches) {
  for (int k = 0; k < 4; ++k) put(today_fixture(idx::ENGLISH_PREMIER_DIVISION, english[2 * k], english[2 * k + 1]));
  // With the game running these are full simulations and not quick results, which is what makes
  // the progress display appear; a slot without matches leaves progress_shown at 0.
  game_running = 1;  // the matches of the selected nation are simulated in full
  MATCH_DAY& d = day();
  d.play_day();
  EXPECT_EQ(d.finished, 4);
  EXPECT_EQ(d.progress_shown, 1);
  EXPECT_EQ(lines_starting("start").size(), 4u);
  for (const std::string& l : lines_starting("start")) EXPECT_NE(l.find(" full"), std::string::npos) << l;
}

// Each known period end has an even rank, and the second argument adds one, so the two variants of
// a period sort next to each other. The ranks do not follow the numbers: end 0 has rank 4, while
// end 1 comes last with 10.
TEST(MatchDayRules, PeriodRanks) {
  struct Case {
    int16_t end;
    int rank;
  };
  for (const Case c : {Case{495, 0}, Case{990, 2}, Case{0, 4}, Case{1155, 6}, Case{1320, 8}, Case{1, 10}}) {
    EXPECT_EQ(period_rank(c.end, 0), c.rank) << c.end;
    EXPECT_EQ(period_rank(c.end, 1), c.rank + 1) << c.end;
  }
  BoxRecorder boxes;
  // An unknown end is reported and answered with -1, which is lower than any real rank.
  EXPECT_EQ(period_rank(500, 0), -1);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST(MatchDayRules, TheSortKeysInTheirOrder) {
  MATCH_DAY_MATCH a, b;
  a.copy = b.copy = new_fixture();
  // The home clubs are made equal and empty, so that nothing beyond the keys in the table can
  // decide the order.
  a.copy.home_id = b.copy.home_id = -1;
  struct Case {
    const char* key;
    void (*later)(FIXTURE&);
  };
  const Case cases[] = {
      {"competition", [](FIXTURE& f) { f.comp_id = 5; }},
      {"stage", [](FIXTURE& f) { f.stage = 2; }},
      {"stage code", [](FIXTURE& f) { f.stage_code = 3; }},
      {"round index", [](FIXTURE& f) { f.round_index = 4; }},
      {"round code", [](FIXTURE& f) { f.round_code = 20; }},
  };
  // Shows that a key outranks the ones after it. For the stage, y gets stage 2 while x gets the
  // larger stage code, round index and round code; x must still come first, because the stage is
  // looked at before the other three.
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(cases[k].key);
    MATCH_DAY_MATCH x = a, y = b;
    cases[k].later(y.copy);
    // Every later key says the opposite, and loses to this one.
    for (std::size_t j = k + 1; j < std::size(cases); ++j) cases[j].later(x.copy);
    EXPECT_TRUE(compare_day_matches(x, y));
    // The reverse must be false as well. Sorting needs a strict order, and a comparison that is
    // true both ways would break it.
    EXPECT_FALSE(compare_day_matches(y, x));
  }
}

TEST_F(MatchDayTest, QuickResultsAndInterest) {
  const int32_t a = english[0], b = english[1];
  FIXTURE league = today_fixture(idx::ENGLISH_PREMIER_DIVISION, a, b);
  EXPECT_EQ(use_quick_result(&league), 1) << "before the game proper every match is quick";
  game_running = 1;
  EXPECT_EQ(use_quick_result(&league), 0) << "England is selected";
  // A friendly between clubs: full only above 12000 together.
  FIXTURE friendly = fixture(idx::FRIENDLY, a, b, current_date);
  struct Case {
    int16_t home, away;
    int quick;
  };
  // The limit is on the sum of the two reputations and is exclusive: 6000 + 6000 = 12000 is still
  // quick, 6000 + 6001 = 12001 is played in full.
  for (const Case c : {Case{6000, 6000, 1}, Case{6000, 6001, 0}}) {
    db_clubs[a].reputation = c.home;
    db_clubs[b].reputation = c.away;
    EXPECT_EQ(use_quick_result(&friendly), c.quick) << c.home + c.away;
  }
  // At exactly 12000 a scout watching either club makes it full.
  db_clubs[a].reputation = db_clubs[b].reputation = 6000;
  create_scout_manager();
  EXPECT_EQ(use_quick_result(&friendly), 1);
  // Adds the away club to the list of watched clubs. Both reputations are back at 6000, so the
  // scout is the one thing that can turn this match from quick to full.
  ASSERT_NE(scout_target_clubs().append(&b, sizeof b), nullptr);
  EXPECT_EQ(use_quick_result(&friendly), 0) << "a scout watches the away club";
  // The watched clubs are a global list, so it is emptied and made usable again before the later
  // checks and tests.
  scout_target_clubs().free_nodes();
  scout_target_clubs().init();
  destroy_scout_manager();
  // The Inter-Toto Cup interests nobody before its final.
  if (idx::INTER_TOTO_CUP >= 0) {
    FIXTURE toto = fixture(idx::INTER_TOTO_CUP, a, b, current_date);
    toto.round_code = 10;
    EXPECT_EQ(is_match_of_interest(&toto), 0);
  }
  // A qualifying match of another continent: a seat without a club or a nationality of its
  // own follows no national team there.
  if (idx::WORLD_CUP_SOUTH_AMERICAN_QUALIFYING_SECTION >= 0 && idx::SOUTH_AMERICA >= 0) {
    // The last row of the staff table is one of the human seats. It is made active but given
    // neither club nor nationality, so it has no team through which the qualifier could interest
    // it.
    STAFF& seat = db_staff[db_staff_count - 1];
    seat.seat_state = SEAT_ACTIVE;
    seat.club = NO_LINK;
    seat.nationality = NO_LINK;
    FIXTURE qualifier = fixture(idx::WORLD_CUP_SOUTH_AMERICAN_QUALIFYING_SECTION, a, b, current_date);
    EXPECT_EQ(is_match_of_interest(&qualifier), 0);
  }
}

namespace {

// The scripted engine values of one live match.
struct LiveScript {
  // When the list runs out the step answers 2, full time, so a script that is too short ends the
  // match and does not read past its values.
  std::vector<uint8_t> steps;  // one per step, then 2
  std::size_t next = 0;
  int goals[2] = {0, 0};
  int minute = 0;
  int speed = 125;
  std::vector<MATCH_EVENT> events;
  std::size_t next_event = 0;
  int refreshes = 0;
  bool commentary_ready = true;              // the commentary's answer
  std::vector<std::vector<uint8_t>> asked;   // the machine flags it was asked with
};
LiveScript* g_live = nullptr;

// Replaces the values the pacing reads from the engine: the step code, goals, minute, events and
// speed come from the script. The pacing rules themselves stay the real ones, so the tests below
// can drive them step by step.
LIVE_MATCH_VALUES scripted_live() {
  LIVE_MATCH_VALUES v{};
  // A call counts as one step and one minute. Tests read next afterwards to prove how often the
  // match was really stepped.
  v.step = [](MATCH_DAY_MATCH&) -> uint8_t {
    const uint8_t s = g_live->next < g_live->steps.size() ? g_live->steps[g_live->next] : 2;
    ++g_live->next;
    ++g_live->minute;
    return s;
  };
  v.goals = [](const MATCH_DAY_MATCH&, int side) { return g_live->goals[side]; };
  v.minute = [](const MATCH_DAY_MATCH&) { return g_live->minute; };
  v.restart_state = [](const MATCH_DAY_MATCH&) { return 0; };
  // Hands out each event once and then null. The pointers lead into the events vector, so a test
  // fills it before the first step and leaves it alone afterwards.
  v.next_event = [](MATCH_DAY_MATCH&) -> const MATCH_EVENT* {
    return g_live->next_event < g_live->events.size() ? &g_live->events[g_live->next_event++] : nullptr;
  };
  // Event 8140 is the one treated as a goal, category 2; other ids are ordinary events.
  v.event_category = [](const MATCH_DAY_MATCH&, const MATCH_EVENT* e) { return e->id == 8140 ? 2 : 1; };
  v.event_shown = [](const MATCH_DAY_MATCH&) { return true; };
  v.speed = [](const MATCH_DAY_MATCH&) { return g_live->speed; };
  v.refresh = [](MATCH_DAY_MATCH& m) {
    ++g_live->refreshes;
    m.record->minute = static_cast<int16_t>(g_live->minute);
    m.record->sheets[0].goals = static_cast<uint8_t>(g_live->goals[0]);
    m.record->sheets[1].goals = static_cast<uint8_t>(g_live->goals[1]);
  };
  return v;
}

// Sets up a day with a single live match by hand, without a store or a real engine. Two machines
// are viewing it, because most pacing rules here are about one machine waiting for the other.
class LiveMatch : public ::testing::Test {
 protected:
  void SetUp() override {
    g_live = &live;
    saved = live_match_values();
    live_match_values() = scripted_live();
    saved_engine = match_day_engine;
    // The pacing reads the game clock: the headless one, set by hand.
    select_backend(BackendKind::headless);
    backend();  // made now, so that its clock is the game's
    headless::set_clock(100000);
    day = std::make_unique<MATCH_DAY>(current_date, 0);
    MATCH_DAY_MATCH m;
    m.copy = new_fixture();
    m.view = new MATCH_VIEW;
    m.record = new_match_record();
    m.engine = nullptr;
    day->matches.push_back(m);
    day->match_count = 1;
    // A pointer into the vector, taken after the push. Nothing may be added to matches from here
    // on, since growing the vector would move the match.
    match = &day->matches[0];
    for (int machine : {0, 1}) match->view->viewing[machine] = 1;
    match->view->viewing_count = 2;
  }
  void TearDown() override {
    match->engine = nullptr;  // a stand-in, never an engine of its own
    // The day is destroyed before the live values and the script are put back, so that nothing it
    // does on the way out finds them gone.
    day.reset();
    match_day_engine = saved_engine;
    live_match_values() = saved;
    g_live = nullptr;
    screen_manager.current_machine = 0;
  }
  // Acts as one machine's turn. The answer is 1 when that machine has something new to show and 0
  // when it has to wait.
  int advance(int machine) {
    screen_manager.current_machine = static_cast<int16_t>(machine);
    return day->advance_live_match(match);
  }

  LiveScript live;
  LIVE_MATCH_VALUES saved{};
  MATCH_DAY_ENGINE saved_engine{};
  std::unique_ptr<MATCH_DAY> day;
  MATCH_DAY_MATCH* match = nullptr;
};

}  // namespace

// A step leaves a state that both machines must take before the next one. Here machine 0 steps,
// and its second call waits for machine 1. Once machine 1 has taken the state, the hold of 550 ms
// still has to run out on the clock.
TEST_F(LiveMatch, BothMachinesAcknowledgeEachStateBeforeTheNextStep) {
  live.steps = {1, 1};
  EXPECT_EQ(advance(0), 1) << "the first step shows a new minute";
  EXPECT_EQ(+match->view->flags, +MATCH_VIEW_NEW_MINUTE);
  EXPECT_EQ(match->view->hold_ms, 550);
  EXPECT_EQ(advance(0), 0) << "machine 0 has shown it; machine 1 has not";
  EXPECT_EQ(advance(1), 1);
  EXPECT_EQ(live.next, 1u) << "nothing stepped while a machine had not acknowledged";
  EXPECT_EQ(advance(0), 0) << "the minute's hold is not over";
  headless::advance_clock(550);
  EXPECT_EQ(advance(0), 1);
  EXPECT_EQ(live.next, 2u);
}

TEST_F(LiveMatch, AnOpeningScreenHoldsTheMatchAndTheFastestSpeedHasNoHold) {
  live.steps = {1, 1, 1};
  // Machine 1 is still opening its match screen. The match may not move on without it, so even the
  // first step is held back until the flag and its count are cleared.
  match->view->opening[1] = 1;
  match->view->opening_count = 1;
  EXPECT_EQ(advance(0), 0);
  EXPECT_EQ(live.next, 0u);
  match->view->opening[1] = 0;
  match->view->opening_count = 0;
  EXPECT_EQ(advance(0), 1);
  EXPECT_EQ(advance(1), 1);
  // Both machines have acknowledged and the clock has not moved. At speed 125 this call would have
  // to wait for the hold; at 20 it steps immediately.
  live.speed = 20;
  EXPECT_EQ(advance(0), 1) << "speed 20 steps at once";
  EXPECT_EQ(live.next, 2u);
}

TEST_F(LiveMatch, AGoalEventIsShownBeforeTheGoalIsCounted) {
  MATCH_EVENT goal{};
  goal.id = 8140;
  live.steps = {1, 1};
  live.events = {goal};
  // The score is already 1-0 when the step raises the event. The view must hold the goal back, or
  // the scoreboard would give it away before the commentary does.
  live.goals[0] = 1;
  EXPECT_EQ(advance(0), 1);
  EXPECT_EQ(+match->view->flags, +MATCH_VIEW_EVENT);
  EXPECT_EQ(match->view->goal_event, 1);
  // Stepping stays blocked while an event is on show. The flags contain the event alone, without
  // the goal or the new minute.
  EXPECT_EQ(match->view->may_step, 0);
  EXPECT_EQ(advance(1), 1);
  // Both machines have taken the event and the queue is empty, so the goal and the minute that the
  // step produced are shown now, without a further step.
  EXPECT_EQ(advance(0), 1) << "no further event: the goal and the minute of that step";
  EXPECT_TRUE(match->view->flags & MATCH_VIEW_HOME_GOAL);
  EXPECT_TRUE(match->view->flags & MATCH_VIEW_GOAL_EVENT);
  EXPECT_EQ(live.next, 1u) << "the step that raised the event is not repeated";
}

TEST_F(LiveMatch, AnEventWaitsUntilEachViewingMachinesCommentaryHasShownIt) {
  // The showing is the commentary's, asked with the view's machines.
  live_match_values().event_shown = engine_live_match_values().event_shown;
  // Records the machine flags at the time of the call, as a copy, because the pointer belongs to
  // the caller. The answer comes from the script, so the test decides when the commentary is done.
  match_day_engine.commentary_ready = [](KV3_MATCH_ENGINE*, const uint8_t* machines) {
    g_live->asked.emplace_back(machines, machines + MATCH_DAY_MACHINES);
    return g_live->commentary_ready;
  };
  // The engine value just has to be non-null for the commentary to be asked. The address of an int
  // serves, as the functions used here never look behind it.
  static int stand_in = 0;
  match->engine = reinterpret_cast<KV3_MATCH_ENGINE*>(&stand_in);
  MATCH_EVENT first{}, second{};
  first.id = 8100;
  second.id = 8101;
  live.steps = {1, 1};
  live.events = {first, second};
  EXPECT_EQ(advance(0), 1);
  EXPECT_EQ(match->view->event, &live.events[0]);
  EXPECT_EQ(advance(1), 1) << "machine 1 acknowledges the event and shows it";
  EXPECT_TRUE(live.asked.empty()) << "nothing asked while a machine had not taken the event";
  live.commentary_ready = false;
  for (int machine : {0, 1}) EXPECT_EQ(advance(machine), 0) << "a machine's line or sound is not over";
  EXPECT_EQ(match->view->event, &live.events[0]);
  EXPECT_EQ(live.next, 1u);
  ASSERT_FALSE(live.asked.empty());
  // Machines 0 and 1 are marked and the rest are 0: the commentary is asked about the machines
  // viewing this match and no others.
  std::vector<uint8_t> viewers(MATCH_DAY_MACHINES, 0);
  viewers[0] = viewers[1] = 1;
  EXPECT_EQ(live.asked.back(), viewers);
  live.commentary_ready = true;
  EXPECT_EQ(advance(1), 1) << "both have shown it: the next queued event";
  EXPECT_EQ(match->view->event, &live.events[1]);
  // Machine 1 made the call that moved on to the second event, so it counts as having taken it.
  // The acknowledgements started again from zero, and machine 0 still has to follow.
  EXPECT_EQ(match->view->acknowledged_count, 1);
  EXPECT_EQ(match->view->acknowledged[1], 1);
}

// Code 2 on the first step ends the match. It is counted as finished exactly once: machine 1
// showing the end, and machine 0 asking again long after any hold, must not raise the count.
TEST_F(LiveMatch, TheEndIsShownAndNothingIsSteppedAfterIt) {
  live.steps = {2};
  EXPECT_EQ(advance(0), 1);
  EXPECT_TRUE(match->view->flags & MATCH_VIEW_FULL_TIME);
  EXPECT_EQ(day->finished, 1);
  EXPECT_EQ(day->progress_percentage(), 100) << "a live match counts in the slot's progress";
  EXPECT_EQ(advance(1), 1);
  headless::advance_clock(10000);
  EXPECT_EQ(advance(0), 0);
  EXPECT_EQ(day->finished, 1);
}

TEST_F(MatchDayTest, LeavingALiveMatchKeepsItForTheOtherManagerAtTheMachineThenPlaysItOut) {
  const int32_t a = english[0], b = english[1];
  put(today_fixture(idx::ENGLISH_PREMIER_DIVISION, a, b));
  ASSERT_TRUE(create_human_manager());
  construct_human_slot_states();
  HUMAN_MANAGER_RECORD* seats[2];
  for (int s = 0; s < 2; ++s) {
    STAFF* person = &db_staff[db_staff_count - HUMAN_SEATS + s];
    person->seat_state = SEAT_ACTIVE;
    seats[s] = take_human_seat(person->id);
    ASSERT_NE(seats[s], nullptr);
    // Both managers sit at machine 0. The seat order matters: leaving applies to the manager in
    // front, at place 0, and the machine goes on viewing while the other one still watches.
    screen_manager.seats[0][s].owner = seats[s];
  }
  screen_manager.seat_count[0] = 2;
  screen_manager.current_machine = 0;
  MATCH_DAY& d = day();
  ASSERT_EQ(d.match_count, 1);
  MATCH_DAY_MATCH& m = d.matches[0];
  m.view = new MATCH_VIEW;
  m.view->viewing[0] = 1;
  m.view->viewing_count = 1;
  slot_state_at(0)->watched_match = slot_state_at(1)->watched_match = &m;
  // The front manager leaves; the other at the machine still watches it.
  d.leave_live_match();
  EXPECT_EQ(m.view->viewing_count, 1);
  EXPECT_EQ(slot_state_at(0)->watched_match, nullptr);
  EXPECT_TRUE(script.log.empty());
  // The last viewer leaves: the match is played out at once and its record kept.
  std::swap(screen_manager.seats[0][0].owner, screen_manager.seats[0][1].owner);
  // After the swap the second manager is in front, and his leaving takes the last viewer away. The
  // match is then simulated to its end inside this call, so one start is logged and the engine is
  // already gone.
  d.leave_live_match();
  EXPECT_EQ(m.view->viewing_count, 0);
  ASSERT_EQ(lines_starting("start").size(), 1u);
  EXPECT_EQ(d.finished, 1);
  // Unlike in the background pass, the record is still there: the services have not been given
  // this match yet.
  EXPECT_NE(m.record, nullptr);
  EXPECT_EQ(m.engine, nullptr);
  // The seats point at records of the human manager, which is destroyed below, so these links are
  // cleared first.
  for (int s = 0; s < 2; ++s) screen_manager.seats[0][s].owner = nullptr;
  screen_manager.seat_count[0] = 0;
  destroy_human_slot_states();
  destroy_human_manager();
}

TEST_F(MatchDayTest, ALeagueMatchUnderSnowIsPostponedWithoutARefereeAndFiledAgain) {
  // One snowy climate for every city, heavy snow and frost drawn, small open grounds.
  const char* const snowy =
      "1\n"
      "0 Snowbound\n"
      "Spring 60, W20, W40, W60, W80, W90, P30, P50, P60, P70, P80, H5, H10, H30, H50, H70, H90, H95\n"
      "Summer 150, W20, W40, W60, W80, W90, P30, P50, P60, P70, P80, H5, H10, H30, H50, H70, H90, H95\n"
      "Autumn 240, W20, W40, W60, W80, W90, P30, P50, P60, P70, P80, H5, H10, H30, H50, H70, H90, H95\n"
      "Winter 330, W10, W20, W30, W40, W50, P10, P20, P30, P40, P50, H30, H60, H70, H80, H90, H95, H99\n";
  weather = new WEATHER;
  FILE* file = std::tmpfile();
  std::fputs(snowy, file);
  std::rewind(file);
  ASSERT_EQ(weather->read_config(file), 0);
  std::fclose(file);
  // Region 0 is the single climate in the text above, so every ground lies under the same weather
  // whatever city it is in.
  for (int32_t c = 0; c < db_city_count; ++c) db_cities[c].climate_region = 0;
  // Four values are stored for each city, in city order. The old ones are cleared first, so that
  // the list matches the cities one to one.
  weather->city_draws.clear();
  for (int32_t c = 0; c < db_city_count; ++c)
    for (const uint8_t draw : {0, 45, 0, 2}) weather->city_draws.push_back(draw);
  seed_random(3);
  today(336, 2001);  // early December
  for (int k = 0; k < 4; ++k) {
    const int32_t home = english[2 * k], away = english[2 * k + 1];
    db_clubs[home].division = idx::ENGLISH_PREMIER_DIVISION;
    db_clubs[home].status = 3;
    STADIUM* ground = stadium_at(db_clubs[home].stadium);
    ASSERT_NE(ground, nullptr);
    ground->capacity = 500;
    // A roof or a heated pitch could save the match, so both are switched off for the grounds used
    // here.
    ground->retractable_roof = ground->undersoil_heating = 0;
    put(today_fixture(idx::ENGLISH_PREMIER_DIVISION, home, away));
  }
  MATCH_DAY& d = day();
  int postponed = 0;
  for (const MATCH_DAY_MATCH& m : d.matches) {
    // Even in this weather a postponement is a matter of chance, so the loop checks the matches
    // that were postponed and skips the others. The test asks for at least one of the four, not
    // for all of them.
    if (m.fixture->home_goals != 254) continue;
    ++postponed;
    EXPECT_EQ(+m.copy.home_goals, 254) << "the day's copy was taken after the postponement";
    EXPECT_EQ(+m.fixture->referee, -1);
    int again = 0;
    // The new date is found as an unplayed fixture of the same two clubs on a different day.
    // Exactly one is expected: none would lose the match, and two would play it twice.
    for (const FIXTURE& f : fixtures_of(m.copy.home_id))
      if (f.away_id == m.copy.away_id && f.home_goals == 255 && !(f.day == m.copy.day && f.year == m.copy.year)) ++again;
    EXPECT_EQ(again, 1);
  }
  EXPECT_GT(postponed, 0);
  d.play_day();
  // Postponed matches stay in the day's list but are never started, so the number of starts is the
  // match count less the postponements.
  EXPECT_EQ(lines_starting("start").size(), static_cast<std::size_t>(d.match_count - postponed));
  for (const MATCH_DAY_MATCH& m : d.matches)
    EXPECT_EQ(m.copy.home_goals == 254, m.fixture->home_goals == 254) << "no result for a postponed match";
  delete weather;
  weather = nullptr;
}

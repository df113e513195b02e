// How long a competition's statistics take per played fixture: a 24-club league season of
// 46 rounds with full team sheets, entered fixture by fixture; and the calendar of a
// competition with four stages. The goal is at most 20 microseconds a fixture.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/cup.h"
#include "comp/fixture.h"
#include "comp/league.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/match_record.h"
#include "platform/failure.h"
#include "state/game_globals.h"

namespace {

// With 24 clubs a round is 12 matches, and 23 rounds let each pair meet once, so 46 rounds give
// each pair two meetings. make_world, sheet_for and make_season all index by these sizes, so they
// must agree.
constexpr int kClubs = 24;
constexpr int kSquad = 16;
constexpr int kRounds = 46;

// A league whose rows live in its own vector. The base class reads them through the raw pointer
// rows, so table must not be resized after construction.
class Division : public LEAGUE {
 public:
  explicit Division(int teams) : table(static_cast<std::size_t>(teams)) {
    record_id = 0;
    team_count = static_cast<int16_t>(teams);
    for (int i = 0; i < teams; ++i) {
      std::memset(&table[static_cast<std::size_t>(i)], 0, sizeof(TABLE_ROW));
      table[static_cast<std::size_t>(i)].club = i;
    }
    rows = table.data();
  }
  // This body runs before table and the base class are destroyed, so the base destructor finds a
  // null pointer and not the vector's storage.
  ~Division() override { rows = nullptr; }
  int team_standing(const CLUB*) override { return 0; }
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t) override {
    auto c = std::make_unique<STAGE_CALENDAR>();
    c->league = true;
    c->stage_code = stage_code;
    // One record is reused for all the rounds: the slots are filled once, every one an end marker
    // except the first, and the loop changes just the day and the year offset before each copy is
    // pushed.
    ROUND_RECORD r{};
    for (FEATURED_SLOT& s : r.slots) s.kind = FEATURED_END;
    r.slots[0] = {0, 6, 2, FEATURED_WITH_LIST};
    for (int k = 0; k < kRounds; ++k) {
      // Days run through the year's end: k = 20 gives 360 with offset 0, k = 21 gives 367, which
      // becomes day 2 with offset 1. make_season uses the same sum, so fixtures fall on these
      // days.
      r.day = static_cast<int16_t>((220 + 7 * k) % 365);
      r.year_offset = static_cast<int16_t>((220 + 7 * k) / 365);
      c->league_rounds.push_back(r);
    }
    return c;
  }
  std::vector<TABLE_ROW> table;
};

class Knockout : public CUP {
 public:
  int team_standing(const CLUB*) override { return 0; }
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t) override {
    auto c = std::make_unique<STAGE_CALENDAR>();
    c->stage_code = stage_code;
    for (int k = 0; k < 6; ++k) {
      CUP_ROUND r{};
      for (CUP_MATCH_MOVE& m : r.moves) m.news_kind = -1;
      // The codes run 10, 20, 30, 40 for the first four rounds, then jump to 120 and 130 for the
      // last two, which are also the ones with two legs. The last match day is 240 + 21 * 5 = 345,
      // so no round needs a year offset.
      r.round_code = static_cast<int16_t>(k < 4 ? 10 * (k + 1) : 120 + 10 * (k - 4));
      r.match_day = static_cast<int16_t>(240 + 21 * k);
      r.legs = static_cast<int8_t>(k >= 4 ? 2 : 1);
      r.days_between = 14;
      c->cup_rounds.push_back(r);
    }
    return c;
  }
};

class Competition : public COMP {
 public:
  bool has_team(const CLUB*) override { return false; }
  int team_standing(const CLUB*) override { return 0; }
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override {
    // A number outside the stages yields null. Inside the range the pointer is used unchecked, so
    // every slot below stage_capacity must hold a stage.
    return stage >= 0 && stage < stage_capacity ? stages[stage]->get_calendar(-1) : nullptr;
  }
};

// One nation with a league of 24 clubs, their grounds and squads.
void make_world() {
  set_message_box_sink(MessageBoxSink::log);
  reset_index_globals();
  current_date.set(220, 2001);
  allocate_table(db_continents, 1);
  db_continent_count = 1;
  allocate_table(db_nations, 1);
  db_nation_count = 1;
  db_nations[0].activity = NATION_SELECTED;
  allocate_table(db_cities, 1);
  db_city_count = 1;
  allocate_table(db_stadiums, kClubs);
  db_stadium_count = kClubs;
  db_club_count = kClubs + 2;
  allocate_table(db_clubs, db_club_count);
  for (int i = 0; i < db_club_count; ++i) {
    CLUB& c = db_clubs[i];
    // Filling with 0xFF makes each signed integer field -1, so a link that is not set below
    // doesn't point at record 0. Fields that need another value, such as linked_club_flag, must be
    // written after this.
    std::memset(&c, 0xFF, sizeof c);
    c.id = i;
    c.nation = 0;
    // The two clubs beyond the 24 have neither division nor stadium.
    c.division = i < kClubs ? 0 : -1;
    c.stadium = i < kClubs ? i : -1;
    c.reputation = 5000;
    c.linked_club_flag = 0;
    if (i < kClubs) db_stadiums[i].id = i;
  }
  db_comp_count = 1 + SPARE_COMP_RECORDS;
  allocate_table(db_comps, db_comp_count);
  for (int i = 0; i < db_comp_count; ++i) {
    db_comps[i].id = i;
    db_comps[i].nation = i == 0 ? 0 : -1;
    db_comps[i].continent = -1;
  }
  db_staff_count = db_player_count = kClubs * kSquad + HUMAN_SEATS;
  allocate_table(db_staff, db_staff_count);
  allocate_table(db_players, db_player_count);
  for (int i = 0; i < db_staff_count; ++i) {
    db_staff[i].id = i;
    // People are laid out club by club, 16 each: club 3 holds people 48 to 63. sheet_for computes
    // its people from this layout. The last HUMAN_SEATS records belong to no club.
    db_staff[i].club = i < kClubs * kSquad ? i / kSquad : -1;
    db_staff[i].player_data = i;
    db_staff[i].first_name = db_staff[i].second_name = db_staff[i].common_name = -1;
    db_staff[i].birth_date.set(100, 1970 + i % 15);
    db_players[i].id = i;
  }
}

// Every value is derived from the clubs and the round, so each run enters the same data. The
// record must be initialised first, because only some of its fields are set here.
MATCH_RECORD sheet_for(int home, int away, int round) {
  MATCH_RECORD m;
  init_match_record(m);
  m.attendance = 15000 + 100 * home + round;
  m.minute = 90;
  m.man_of_match = home * kSquad + round % kSquad;
  m.sheets[0].passes = 400;
  for (int side = 0; side < 2; ++side) {
    const int club = side == 0 ? home : away;
    m.sheets[side].yellow_cards = static_cast<uint8_t>((round + side) % 3);
    for (int s = 0; s < kSquad; ++s) {
      TEAM_SHEET_ENTRY& e = m.sheets[side].entries[s];
      // One number serves for both because make_world gives person i the player data i.
      e.person = e.player = club * kSquad + s;
      e.rating = static_cast<uint8_t>(5 + (s + round) % 5);
      e.passes = static_cast<uint8_t>(20 + s);
      e.passes_completed = static_cast<uint8_t>(15 + s);
      e.tackles = static_cast<uint8_t>(s % 4);
      e.runs = static_cast<uint8_t>(s % 3);
      e.shots = static_cast<uint8_t>(s % 2);
      e.goals = static_cast<uint8_t>(s == 9 && round % 3 == 0);
      // Starters keep the value from init_match_record. Substitutes up to index 13 come on at
      // minute 60 + s, so the last of them at 73, and indices 14 and 15 stay unused.
      if (s >= SHEET_STARTERS) e.minute_on = s < 14 ? static_cast<uint8_t>(60 + s) : SHEET_NEVER_ON;
    }
  }
  return m;
}

// The two vectors run in parallel: sheets[i] belongs to fixtures[i].
struct Season {
  std::vector<FIXTURE> fixtures;
  std::vector<MATCH_RECORD> sheets;
};

// A double round robin twice over: 46 rounds of 12 fixtures.
Season make_season() {
  Season season;
  for (int round = 0; round < kRounds; ++round)
    for (int k = 0; k < kClubs / 2; ++k) {
      const int a = (round + k) % (kClubs - 1);
      // Club 23 stays fixed and meets club round % 23, while the others pair up at equal distance
      // either side of that club. In round 0 the pairs are 0 and 23, 1 and 22, 2 and 21, so no
      // club plays twice in a round.
      const int b = k == 0 ? kClubs - 1 : (round + kClubs - 1 - k) % (kClubs - 1);
      // Round r + 23 repeats the pairs of round r, and as 23 is odd the parity flips and the
      // grounds swap: 23 is at home to 0 in round 0, and 0 to 23 in round 23.
      const int home = round % 2 ? a : b, away = round % 2 ? b : a;
      FIXTURE f = new_fixture();
      f.comp_id = 0;
      f.home_id = home;
      f.away_id = away;
      f.stadium_id = home;
      f.day = static_cast<int16_t>((220 + 7 * round) % 365);
      f.year = static_cast<int16_t>(2001 + (220 + 7 * round) / 365);
      f.round_index = static_cast<int16_t>(round);
      f.home_goals = static_cast<uint8_t>((home + round) % 4);
      f.away_goals = static_cast<uint8_t>((away + 2 * round) % 3);
      season.fixtures.push_back(f);
      season.sheets.push_back(sheet_for(home, away, round));
    }
  return season;
}

void BM_LeagueSeasonIntoStatistics(benchmark::State& state) {
  make_world();
  const Season season = make_season();
  Division league(kClubs);
  league.year = 2001;
  // The league sits in slot 0 to match its record_id, and the other slots are null. The global
  // borrows this local vector's storage, so it is cleared before the function returns.
  std::vector<COMP*> registry(static_cast<std::size_t>(db_comp_count), nullptr);
  registry[0] = &league;
  running_competitions = registry.data();
  running_competition_count = db_comp_count;
  for (auto _ : state) {
    // A new object each iteration keeps one season's totals from adding to the last, and its
    // construction and destruction are part of the measured time.
    COMP_STATS stats(&league);
    for (std::size_t i = 0; i < season.fixtures.size(); ++i)
      stats.add_fixture_result(&season.fixtures[i], &season.sheets[i], static_cast<int16_t>(i % 90),
                               static_cast<int16_t>(i % 80));
    benchmark::DoNotOptimize(stats.teams.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(season.fixtures.size()));
  // Seconds per fixture, shown with its prefix ("2.9u" is 2.9 microseconds).
  state.counters["per_fixture"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(season.fixtures.size()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  running_competitions = nullptr;
  running_competition_count = 0;
  free_world_database();
}
BENCHMARK(BM_LeagueSeasonIntoStatistics)->Unit(benchmark::kMillisecond);

void BM_FourStageCalendar(benchmark::State& state) {
  make_world();
  Competition comp;
  comp.record_id = 0;
  comp.year = 2001;
  Division first(kClubs), second(kClubs);
  first.stage_code = 1055;
  second.stage_code = 1056;
  Knockout cup_a, cup_b;
  cup_b.stage_code = 1074;
  // The stages describe 46 + 46 + 6 + 6 = 104 rounds between them.
  std::vector<COMP*> stages = {&first, &second, &cup_a, &cup_b};
  comp.stages = stages.data();
  comp.stage_capacity = 4;
  comp.last_stage = 3;
  std::size_t entries = 0;
  for (auto _ : state) {
    const std::vector<CALENDAR_ENTRY> calendar = comp.build_calendar();
    entries = calendar.size();
    benchmark::DoNotOptimize(calendar.data());
  }
  state.counters["entries"] = static_cast<double>(entries);
  // comp was declared first and so is destroyed last, after the vector and the stages it points
  // to. Clearing the pointer keeps its destructor from seeing them.
  comp.stages = nullptr;
  free_world_database();
}
BENCHMARK(BM_FourStageCalendar)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

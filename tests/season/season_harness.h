// Whole seasons in the test's own process, as the unattended season driver plays them:
// a new game of a built world with some nations selected, no human seat, every match a
// quick result of the engine, the day loop's three passes a day. The harness keeps the
// last table of every league edition it saw (so a season's final tables survive the
// season change), saves and reloads, and writes what it saw for review. The season
// driver's audit watches every game it plays: each broken invariant fails the test.
#pragma once
#include <gtest/gtest.h>

#include <strings.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "comp/comp.h"
#include "comp/comp_util.h"
#include "comp/key_nation.h"
#include "comp/league.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "database/nation.h"
#include "game/auto_setup.h"
#include "game/comp_creators.h"
#include "game/day_loop.h"
#include "game/game.h"
#include "game/game_flow.h"
#include "game/load_game.h"
#include "game/save_game.h"
#include "match/match_day.h"
#include "platform/backend.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "season_audit.h"
#include "support/boxes.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace season_harness {

// One league's table as it last stood in an edition.
struct TableRow {
  int32_t club;
  int played;
  int outcome;
  int points = 0;
  int goals_for = 0;
};
struct LeagueEdition {
  int32_t record = -1;
  int16_t year = 0;
  int16_t match_rounds = 0;
  std::vector<TableRow> rows;
  bool stages_complete = true;  // every stage up to the last one built is finished
  int stages_built = 0;
};
using Editions = std::map<std::pair<int32_t, int16_t>, LeagueEdition>;

inline KV3_MATCH_ENGINE* (*engine_start)(FIXTURE*, int, int, LLIST*) = nullptr;

// Every match of the game a quick result: the match day's engine calls with the start
// asking for one.
inline void force_quick_results() {
  match_day_engine = engine_match_day_calls();
  engine_start = match_day_engine.start;
  match_day_engine.start = [](FIXTURE* copy, int, int live, LLIST* incidents) {
    return engine_start(copy, 1, live, incidents);
  };
}

inline void release_engine() { match_day_engine = {}; }

// The nations whose codes are listed become selected (the first the start nation); every
// other nation is out of play.
inline bool select_nations(const std::vector<std::string>& codes) {
  start_nation = -1;
  for (int32_t n = 0; n < db_nation_count; ++n)
    db_nations[n].activity = static_cast<uint8_t>(db_nations[n].activity & ~(NATION_SELECTED | NATION_BACKGROUND));
  for (const std::string& code : codes) {
    bool found = false;
    for (int32_t n = 0; n < db_nation_count && !found; ++n)
      if (strncasecmp(db_nations[n].abbreviation, code.c_str(), sizeof db_nations[n].abbreviation) == 0) {
        db_nations[n].activity = static_cast<uint8_t>(db_nations[n].activity | NATION_SELECTED);
        if (start_nation < 0) start_nation = n;
        found = true;
      }
    if (!found) return false;
  }
  register_comp_hooks();
  return create_key_nation_table() != 0;
}

// The running top-level leagues of the nations in play.
inline std::vector<LEAGUE*> running_leagues() {
  std::vector<LEAGUE*> out;
  for (int32_t i = 0; running_competitions && i < running_competition_count; ++i) {
    auto* league = dynamic_cast<LEAGUE*>(running_competitions[i]);
    if (league && league->parent_stage == -1 && league->rows && league->team_count > 0) out.push_back(league);
  }
  return out;
}

inline void note_tables(Editions& editions) {
  for (LEAGUE* league : running_leagues()) {
    LeagueEdition e;
    e.record = league->record_id;
    e.year = league->year;
    e.match_rounds = league->match_rounds;
    for (int r = 0; r < league->team_count; ++r) {
      const TABLE_ROW& row = league->rows[r];
      e.rows.push_back({row.club, row.overall.played, row.outcome, row.overall.points, row.overall.goals_for});
    }
    for (int32_t s = 0; league->stages && s <= league->last_stage && s < league->stage_capacity; ++s) {
      COMP* stage = league->stages[s];
      ++e.stages_built;
      e.stages_complete = e.stages_complete && stage && stage->is_complete(0, 1);
    }
    editions[{e.record, e.year}] = std::move(e);
  }
}

// The audit's verdict on the game so far: each broken invariant is a failure of the test.
inline void expect_invariants(season::SeasonAudit& audit) {
  audit.finish();
  const std::vector<std::string> faults = audit.fault_lines();
  for (std::size_t i = 0; i < faults.size() && i < 40; ++i) ADD_FAILURE() << faults[i];
  EXPECT_EQ(faults.size(), 0u) << "broken invariants";
}

// A review of what a season test saw, beside the test program in the build, from
// whichever folder the program is run.
inline std::string review_path(const std::string& name) {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ((ec ? std::filesystem::path(".") : program.parent_path()) / name).string();
}

// A running game of the test: its folders, the data folder as the working folder, and
// the game freed afterwards.
class SeasonGame {
 public:
  SeasonGame() {
    select_backend(BackendKind::headless);
    previous_sink_ = message_box_sink();
    char here[4096];
    if (getcwd(here, sizeof here)) cwd_ = here;
    std::filesystem::create_directories(dir.file("temp"));
    std::filesystem::current_path(KV_DATA_BUILD);
    init_game("");
    destroy_game(0);
  }
  ~SeasonGame() {
    destroy_game(0);
    release_engine();
    shutdown_game();
    if (!cwd_.empty()) std::filesystem::current_path(cwd_);
    set_message_box_sink(previous_sink_);
    // The human turns the game played without go back as they were for the next test.
    human_turns = previous_turns_;
  }
  SeasonGame(const SeasonGame&) = delete;
  SeasonGame& operator=(const SeasonGame&) = delete;

  // A new game of the world with the nations; extra is the world's own set-up change
  // before the game is made (none: as built).
  template <class Change>
  bool start(const std::string& world, const std::vector<std::string>& codes, int32_t seed, Change extra) {
    if (!load_world_database(world.c_str())) return false;
    extra();
    if (!select_nations(codes)) return false;
    seed_random(seed);
    game_id = seed;
    human_turns = false;
    force_quick_results();
    if (!create_new_game()) return false;
    if (!holiday_manager_at.empty()) {
      CLUB* club = nullptr;
      for (int32_t c = 0; c < db_club_count && !club; ++c)
        if (holiday_manager_at == db_clubs[c].long_name) club = &db_clubs[c];
      if (!club || !seat_auto_setup_manager_at(club, manager_at_desk ? 0 : 1)) return false;
    }
    audit_ = std::make_unique<season::SeasonAudit>();
    day_loop_start(loop_);
    return true;
  }

  // Plays whole days until the date is reached, noting the tables after every day; `each`
  // looks at the game after each day. The audit then looks at the world.
  template <class Each>
  void play_until(const DATE& end, Each each) {
    while (current_date.is_after(end) == false && !current_date.same_day_as(end)) {
      for (int slot = 0; slot < 3; ++slot) day_loop_pass(loop_);
      note_tables(editions);
      if (audit_) audit_->after_day();
      each();
    }
    expect_invariants(*audit_);
  }
  void play_until(const DATE& end) {
    play_until(end, [] {});
  }

  // Saves into the test's folder, frees the game and loads it back.
  bool save_to(const std::string& path) { return save_game_data(path.c_str(), SAVE_KIND_GAME) == 1; }
  // The save keeps no generator position: the generator starts from the seed, as in a
  // program that loads the save first.
  bool load_from(const std::string& path, int32_t seed) {
    destroy_game(0);
    seed_random(seed);
    force_quick_results();
    // The loop's own state between passes carries on as it was.
    if (load_game_data(path.c_str()) != 1) return false;
    audit_ = std::make_unique<season::SeasonAudit>();
    return true;
  }

  // A file for review in the folder the test was started in.
  std::string review_path(const std::string& name) const { return season_harness::review_path(name); }

  Editions editions;
  TempDir dir;
  // The long name of a club whose seat a human takes on holiday in the new game (at his
  // desk with manager_at_desk); empty none.
  std::string holiday_manager_at;
  bool manager_at_desk = false;

 private:
  ScopedEnv prefs_{"KV3_PREFS", dir.path()};
  ScopedEnv temp_{"KV3_TEMP", dir.file("temp")};
  ScopedEnv headless_{"KV_HEADLESS", std::string("1")};
  ScopedEnv locale_{"LC_ALL", std::string("C")};
  DAY_LOOP_STATE loop_{};
  std::unique_ptr<season::SeasonAudit> audit_;
  std::string cwd_;
  MessageBoxSink previous_sink_;
  bool previous_turns_ = human_turns;
};

// Whether a row's outcome sends its club up a division.
inline bool moves_up(int outcome) { return outcome == ROW_PROMOTED || outcome == ROW_CHAMPIONS; }

// The clubs of an edition's table.
inline std::set<int32_t> clubs_of(const LeagueEdition& e) {
  std::set<int32_t> out;
  for (const TableRow& r : e.rows) out.insert(r.club);
  return out;
}

inline std::string club_name(int32_t club) {
  const CLUB* c = club_at(club);
  return c ? c->long_name : "(none)";
}

// One division of a nation's chain, top first: its size and games, the stages its edition
// builds (the play-offs), and how many clubs it sends down (from the last division, out of
// the tables).
struct Tier {
  const int32_t* record;
  int clubs, rounds, stages;
  int down_low, down_high;
};

// A chain's 2000 tables against its 2001 tables: each 2000 table complete with its stages
// played; as many clubs go up as come down; the 2001 tables of the same sizes hold the
// clubs that stayed, the relegated from above and the promoted from below, and the last
// one as many newcomers from outside the tables as it sent down.
inline void check_moves(const std::vector<Tier>& table, const Editions& editions) {
  std::set<int32_t> in_2000;
  for (const Tier& d : table) {
    const auto it = editions.find({*d.record, 2000});
    if (it == editions.end()) {
      ADD_FAILURE() << "no 2000 edition of " << comp_at(*d.record)->name;
      return;
    }
    const std::set<int32_t> clubs = clubs_of(it->second);
    in_2000.insert(clubs.begin(), clubs.end());
  }
  for (std::size_t i = 0; i < table.size(); ++i) {
    const Tier& d = table[i];
    SCOPED_TRACE(comp_at(*d.record)->name);
    const LeagueEdition& old = editions.at({*d.record, 2000});
    EXPECT_EQ(static_cast<int>(old.rows.size()), d.clubs);
    EXPECT_EQ(old.match_rounds, d.rounds);
    for (const TableRow& r : old.rows) EXPECT_EQ(r.played, d.rounds) << club_name(r.club);
    EXPECT_EQ(old.stages_built, d.stages);
    EXPECT_TRUE(old.stages_complete);
    const bool top = i == 0;
    int up = 0, down = 0;
    for (const TableRow& r : old.rows) {
      up += !top && moves_up(r.outcome);
      down += r.outcome == ROW_RELEGATED;
    }
    EXPECT_GE(down, d.down_low);
    EXPECT_LE(down, d.down_high);
    if (!top) {
      int above = 0;
      for (const TableRow& r : editions.at({*table[i - 1].record, 2000}).rows) above += r.outcome == ROW_RELEGATED;
      EXPECT_EQ(up, above) << "as many go up as come down";
    }
    std::set<int32_t> expected;
    for (const TableRow& r : old.rows)
      if (r.outcome != ROW_RELEGATED && (top || !moves_up(r.outcome))) expected.insert(r.club);
    if (!top)
      for (const TableRow& r : editions.at({*table[i - 1].record, 2000}).rows)
        if (r.outcome == ROW_RELEGATED) expected.insert(r.club);
    if (i + 1 < table.size())
      for (const TableRow& r : editions.at({*table[i + 1].record, 2000}).rows)
        if (moves_up(r.outcome)) expected.insert(r.club);
    const auto next = editions.find({*d.record, 2001});
    if (next == editions.end()) {
      ADD_FAILURE() << "no 2001 edition";
      continue;
    }
    const std::set<int32_t> now = clubs_of(next->second);
    EXPECT_EQ(static_cast<int>(now.size()), d.clubs);
    EXPECT_TRUE(std::includes(now.begin(), now.end(), expected.begin(), expected.end()));
    std::vector<int32_t> newcomers;
    std::set_difference(now.begin(), now.end(), expected.begin(), expected.end(), std::back_inserter(newcomers));
    EXPECT_EQ(static_cast<int>(newcomers.size()), i + 1 == table.size() ? down : 0);
    for (int32_t c : newcomers) EXPECT_EQ(in_2000.count(c), 0u) << club_name(c);
  }
}

// The tables two runs ended with are the same.
inline void expect_same_tables(const Editions& a, const Editions& b) {
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [key, e] : a) {
    const auto other = b.find(key);
    ASSERT_NE(other, b.end());
    ASSERT_EQ(e.rows.size(), other->second.rows.size());
    for (std::size_t r = 0; r < e.rows.size(); ++r) {
      EXPECT_EQ(e.rows[r].club, other->second.rows[r].club) << key.first << " " << key.second << " " << r;
      EXPECT_EQ(e.rows[r].played, other->second.rows[r].played);
      EXPECT_EQ(e.rows[r].outcome, other->second.rows[r].outcome);
    }
  }
}

// The tables and the winners of the competitions, for a reader.
inline void write_review(const std::string& path, const Editions& editions, const std::vector<int32_t>& cups) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return;
  for (const auto& [key, e] : editions) {
    const COMP_RECORD* rec = comp_at(e.record);
    std::fprintf(f, "%s %d (%d rounds%s)\n", rec ? rec->name : "?", e.year, e.match_rounds,
                 e.stages_built ? (e.stages_complete ? ", stages played" : ", stages open") : "");
    int p = 0;
    for (const TableRow& r : e.rows)
      std::fprintf(f, "  %2d %-32s %3d %4d\n", ++p, club_name(r.club).c_str(), r.played, r.outcome);
  }
  for (int32_t cup : cups) {
    for (int32_t i = 0; i < db_comp_history_count; ++i)
      if (db_comp_history[i].comp == cup && db_comp_history[i].season >= 2000) {
        const COMP_RECORD* rec = comp_at(cup);
        std::fprintf(f, "%s %d: %s, runners-up %s\n", rec ? rec->name : "?", +db_comp_history[i].season,
                     club_name(db_comp_history[i].clubs[0]).c_str(), club_name(db_comp_history[i].clubs[1]).c_str());
      }
  }
  std::fclose(f);
}

}  // namespace season_harness
